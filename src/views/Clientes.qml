import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import TrilhoVenda
import "componentes"
import "../ItemRenderer"

TelaBase {
    id: pagina
    title: "Lista de Clientes"

    header: BarraAcoes {
        titulo: pagina.title
        mostraPaginas: true
        paginas: pagina.tela ? pagina.tela.lbPaginas : ""
        menuPaginas: true
        onVoltar: pagina.tela.btVoltar_clickHandler()
        onAnterior: pagina.tela.paginaAnterior()
        onProxima: pagina.tela.proximaPagina()

        Callout {
            id: filtro
            text: "Filtro"
            naBarra: true
            larguraPainel: Math.min(pagina.width - 16, 360)
            Rotulo { text: "Nome (razão social)" }
            CampoTexto {
                Layout.fillWidth: true
                text: pagina.tela ? pagina.tela.searchNOM : ""
                onTextEdited: pagina.tela.searchNOM = text
            }
            Rotulo { text: "CPF/CNPJ ou código" }
            CampoTexto {
                Layout.fillWidth: true
                inputMethodHints: Qt.ImhPreferNumbers
                text: pagina.tela ? pagina.tela.searchCOD : ""
                onTextEdited: pagina.tela.searchCOD = text
            }
            Rotulo { text: "Situação" }
            CaixaOpcoes {
                Layout.fillWidth: true
                model: pagina.tela ? pagina.tela.situacoes : []
                currentIndex: pagina.tela ? pagina.tela.indiceSituacao : 0
                onActivated: (indice) => pagina.tela.situacao_changeHandler(indice)
            }
            BotaoAcao {
                text: "Filtrar"
                principal: true
                Layout.fillWidth: true
                onClicked: {
                    filtro.fecha()
                    pagina.tela.btFiltrar_clickHandler()
                }
            }
        }
        BotaoBarra {
            text: "+"
            font.pixelSize: 26
            dica: "Novo cliente"
            onClicked: pagina.tela.btNovo_clickHandler()
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ListaPaginada {
            id: lista
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: pagina.tela ? pagina.tela.dataProvider : []
            selecionado: pagina.tela ? pagina.tela.selecionado : -1
            textoVazio: "Nenhum cliente encontrado."
            onAnterior: pagina.tela.paginaAnterior()
            onProxima: pagina.tela.proximaPagina()
            delegate: ClienteItemRenderer {
                onSelecionar: pagina.tela.selecionado = index
                onAbrir: {
                    pagina.tela.selecionado = index
                    pagina.tela.btAbrir_clickHandler()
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
                    enabled: pagina.tela ? pagina.tela.selecionado >= 0 : false
                    onClicked: pagina.tela.btAbrir_clickHandler()
                }
                BotaoAcao {
                    text: "Estoque"
                    Layout.fillWidth: true
                    enabled: pagina.tela ? pagina.tela.selecionado >= 0 : false
                    onClicked: pagina.tela.btEstoque_clickHandler()
                }
                BotaoAcao {
                    text: "Novo"
                    principal: true
                    Layout.fillWidth: true
                    onClicked: pagina.tela.btNovo_clickHandler()
                }
            }
        }
    }
}
