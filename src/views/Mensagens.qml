import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import TrilhoVenda
import "componentes"
import "../ItemRenderer"

TelaBase {
    id: pagina
    title: "Mensagens"

    header: BarraAcoes {
        titulo: pagina.title
        onVoltar: pagina.tela.btVoltar_clickHandler()
        BotaoBarra {
            text: "+"
            font.pixelSize: 26
            dica: "Nova mensagem"
            onClicked: pagina.tela.btNovo_clickHandler()
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        TabBar {
            id: abas
            Layout.fillWidth: true
            // Finger-sized tabs.
            TabButton {
                text: "Recebidas (" + (pagina.tela ? pagina.tela.dataProviderRecebida.length : 0) + ")"
                implicitHeight: 48
                font.pixelSize: 16
            }
            TabButton {
                text: "Enviadas (" + (pagina.tela ? pagina.tela.dataProviderEnviada.length : 0) + ")"
                implicitHeight: 48
                font.pixelSize: 16
            }
        }

        StackLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: abas.currentIndex
            ListaPaginada {
                id: lstMsgRecebidas
                model: pagina.tela ? pagina.tela.dataProviderRecebida : []
                selecionado: pagina.tela ? pagina.tela.selRecebida : -1
                textoVazio: "Nenhuma mensagem recebida."
                delegate: MsgRecebidaItemRenderer {
                    onSelecionar: pagina.tela.selRecebida = index
                    onAbrir: {
                        pagina.tela.selRecebida = index
                        pagina.tela.btVisualizar_clickHandler()
                    }
                }
            }
            ListaPaginada {
                id: lstMsgEnviada
                model: pagina.tela ? pagina.tela.dataProviderEnviada : []
                selecionado: pagina.tela ? pagina.tela.selEnviada : -1
                textoVazio: "Nenhuma mensagem enviada."
                delegate: MsgEnviadaItemRenderer {
                    onSelecionar: pagina.tela.selEnviada = index
                    onAbrir: {
                        pagina.tela.selEnviada = index
                        pagina.tela.btVisualizar_clickHandler()
                    }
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
                    onClicked: pagina.tela.btDeletar_clickHandler()
                }
            }
        }
    }
}
