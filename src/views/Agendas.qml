import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import TrilhoVenda
import "componentes"
import "../ItemRenderer"

TelaBase {
    id: pagina
    title: "Lembretes"

    header: BarraAcoes {
        titulo: pagina.title
        onVoltar: pagina.tela.btVoltar_clickHandler()

        Callout {
            id: filtro
            text: "Filtro"
            naBarra: true
            larguraPainel: Math.min(pagina.width - 16, 340)
            onAbriu: pagina.tela.calloutFiltro_openHandler()
            Rotulo { text: "Data inicial" }
            CampoTexto {
                Layout.fillWidth: true
                placeholderText: "dd/mm/aaaa"
                inputMethodHints: Qt.ImhDate
                text: pagina.tela ? pagina.tela.searchINI : ""
                onTextEdited: pagina.tela.searchINI = text
            }
            Rotulo { text: "Data final" }
            CampoTexto {
                Layout.fillWidth: true
                placeholderText: "dd/mm/aaaa"
                inputMethodHints: Qt.ImhDate
                text: pagina.tela ? pagina.tela.searchFIM : ""
                onTextEdited: pagina.tela.searchFIM = text
            }
            BotaoAcao {
                text: "Filtrar"
                principal: true
                Layout.fillWidth: true
                onClicked: {
                    filtro.fecha()
                    pagina.tela.btFiltar_clickHandler()
                }
            }
        }
        BotaoBarra {
            text: "+"
            font.pixelSize: 26
            dica: "Novo lembrete"
            onClicked: pagina.tela.btNovo_clickHandler()
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ListaPaginada {
            id: lstAgenda
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: pagina.tela ? pagina.tela.dataProvider : []
            selecionado: pagina.tela ? pagina.tela.selecionado : -1
            textoVazio: "Nenhum lembrete."
            onAnterior: pagina.tela.paginaAnterior()
            onProxima: pagina.tela.proximaPagina()
            delegate: AgendaItemRenderer {
                onSelecionar: pagina.tela.selecionado = index
                onAbrir: {
                    pagina.tela.selecionado = index
                    pagina.tela.btVisualizar_clickHandler()
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: botoes.implicitHeight + 16
            color: "#FFFFFF"
            Rectangle { width: parent.width; height: 1; color: "#C9CDD2" }
            RowLayout {
                id: botoes
                anchors.fill: parent
                anchors.margins: 8
                BotaoAcao {
                    text: "Abrir"
                    Layout.fillWidth: true
                    onClicked: pagina.tela.btVisualizar_clickHandler()
                }
                BotaoAcao {
                    text: "Excluir"
                    Layout.fillWidth: true
                    onClicked: pagina.tela.btExcluir_clickHandler()
                }
            }
        }
    }
}
