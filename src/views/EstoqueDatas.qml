import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import TrilhoVenda
import "componentes"
import "../ItemRenderer"

TelaBase {
    id: pagina
    title: pagina.tela ? pagina.tela.titulo : "Estoque do cliente nº"

    header: BarraAcoes {
        titulo: pagina.title
        onVoltar: pagina.tela.btVoltar_clickHandler()
        BotaoBarra {
            text: "⌂"
            dica: "Menu principal"
            onClicked: pagina.tela.btHome_clickHandler()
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
            textoVazio: "Nenhuma contagem registrada."
            delegate: EstoqueDatasItemRenderer {
                onSelecionar: pagina.tela.lstDatas_clickHandler(index)
                onAbrir: {
                    pagina.tela.lstDatas_clickHandler(index)
                    pagina.tela.btVisualizar0_clickHandler()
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
                    onClicked: pagina.tela.btVisualizar0_clickHandler()
                }
                BotaoAcao {
                    text: "Excluir"
                    Layout.fillWidth: true
                    onClicked: pagina.tela.btDeletar_clickHandler()
                }
                BotaoAcao {
                    text: "Nova contagem"
                    principal: true
                    Layout.fillWidth: true
                    onClicked: pagina.tela.btNovo_clickHandler()
                }
            }
        }
    }
}
