import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import TrilhoVenda
import "componentes"

TelaBase {
    id: pagina
    title: "Mensagens"
    readonly property bool novo: pagina.tela ? pagina.tela.novo : true
    readonly property var cores: pagina.tela ? pagina.tela.cores : ({})

    header: BarraAcoes {
        titulo: pagina.title
        onVoltar: pagina.tela.btVoltar_clickHandler()
        BotaoBarra {
            text: "⌂"
            dica: "Menu principal"
            onClicked: pagina.tela.btHome_clickHandler()
        }
    }

    Flickable {
        anchors.fill: parent
        contentHeight: coluna.implicitHeight + 24
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: coluna
            x: 12
            y: 12
            width: parent.width - 24
            spacing: 8

            Rotulo { text: "De" }
            Label {
                text: pagina.tela ? pagina.tela.usuRem : ""
                textFormat: Text.PlainText
                font.pixelSize: 16
                font.bold: true
            }
            Rotulo { text: "Para" }
            AreaTexto {
                Layout.fillWidth: true
                Layout.minimumHeight: 48
                readOnly: true
                cor: pagina.cores.usuDst || "#F1F2F3"
                text: pagina.tela ? pagina.tela.usuDst : ""
                placeholderText: pagina.novo ? "Escolha os destinatários" : ""
            }
            RowLayout {
                id: vBotoes
                visible: pagina.novo
                Layout.fillWidth: true
                Callout {
                    id: calloutButtonAdd
                    text: "Adicionar"
                    Layout.fillWidth: true
                    larguraPainel: Math.min(pagina.width - 16, 340)
                    onAbriu: pagina.tela.calloutButtonAdd_openHandler()
                    RowLayout {
                        Layout.fillWidth: true
                        CampoTexto {
                            Layout.fillWidth: true
                            placeholderText: "Início do nome"
                            text: pagina.tela ? pagina.tela.searchDES : ""
                            onTextEdited: pagina.tela.searchDES = text
                        }
                        BotaoAcao {
                            text: "Buscar"
                            onClicked: pagina.tela.btListar_clickHandler()
                        }
                    }
                    ListaSpinner {
                        Layout.fillWidth: true
                        implicitHeight: 220
                        papel: "NOMUSU"
                        currentIndex: -1
                        model: pagina.tela ? pagina.tela.usuarios : []
                        onTocou: (indice) => pagina.tela.spinnerUsuario_clickHandler(indice)
                        onDuploToque: calloutButtonAdd.fecha()
                    }
                }
                BotaoAcao {
                    text: "Todos"
                    Layout.fillWidth: true
                    onClicked: pagina.tela.btAddAll_clickHandler()
                }
                Callout {
                    id: calloutButtonRemove
                    text: "Remover"
                    Layout.fillWidth: true
                    larguraPainel: Math.min(pagina.width - 16, 300)
                    ListaSpinner {
                        Layout.fillWidth: true
                        implicitHeight: 220
                        papel: "NOMUSU"
                        currentIndex: -1
                        model: pagina.tela ? pagina.tela.destinatarios : []
                        onTocou: (indice) => pagina.tela.spinnerUsuarioRemove_clickHandler(indice)
                        onDuploToque: calloutButtonRemove.fecha()
                    }
                }
                BotaoAcao {
                    text: "Nenhum"
                    Layout.fillWidth: true
                    onClicked: pagina.tela.btRemoveAll_clickHandler()
                }
            }
            Rotulo { text: "Título" }
            CampoTexto {
                objectName: "titMsg"
                Layout.fillWidth: true
                readOnly: !pagina.novo
                cor: pagina.cores.titMsg || "#F1F2F3"
                text: pagina.tela ? pagina.tela.titMsg : ""
                onTextEdited: pagina.tela.titMsg = text
            }
            Rotulo { text: "Mensagem" }
            AreaTexto {
                objectName: "desMsg"
                Layout.fillWidth: true
                Layout.preferredHeight: 200
                readOnly: !pagina.novo
                cor: pagina.cores.desMsg || "#F1F2F3"
                text: pagina.tela ? pagina.tela.desMsg : ""
                onTextChanged: if (pagina.tela && pagina.novo && text !== pagina.tela.desMsg) pagina.tela.desMsg = text
            }
            BotaoAcao {
                id: btEnviar
                visible: pagina.novo
                text: "Enviar"
                principal: true
                Layout.fillWidth: true
                onClicked: pagina.tela.btEnviar_clickHandler()
            }
        }
    }
}
