import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import TrilhoVenda
import "componentes"

TelaBase {
    id: pagina
    title: "Cadastro de Lembretes"
    readonly property var cores: pagina.tela ? pagina.tela.cores : ({})

    header: BarraAcoes {
        titulo: pagina.title
        onVoltar: pagina.tela.btVoltar_clickHandler()
        BotaoBarra {
            text: "⌂"
            dica: "Menu principal"
            onClicked: pagina.tela.btHome_clickHandler()
        }
        BotaoBarra {
            text: "Salvar"
            font.pixelSize: 16
            onClicked: pagina.tela.btSalvar_clickHandler()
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

            RowLayout {
                Layout.fillWidth: true
                spacing: 12
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 3
                    spacing: 2
                    Rotulo { text: "Data" }
                    CampoTexto {
                        id: datEve
                        objectName: "datEve"
                        Layout.fillWidth: true
                        placeholderText: "dd/mm/aaaa"
                        inputMethodHints: Qt.ImhDate
                        cor: pagina.cores.datEve || "#F1F2F3"
                        text: pagina.tela ? pagina.tela.datEve : ""
                        onTextEdited: pagina.tela.datEve = text
                    }
                }
                CampoEscolha {
                    id: hora
                    Layout.preferredWidth: 2
                    rotulo: "Hora"
                    texto: pagina.tela ? pagina.tela.horEve : ""
                    cor: pagina.cores.horEve || "#F1F2F3"
                    larguraPainel: 240
                    RowLayout {
                        Layout.fillWidth: true
                        ListaSpinner {
                            Layout.fillWidth: true
                            model: pagina.tela ? pagina.tela.horas : []
                            currentIndex: -1
                            onTocou: (indice) => pagina.tela.spinnerHora_changeHandler(indice)
                            onDuploToque: hora.fecha()
                        }
                        Label { text: ":"; font.pixelSize: 20 }
                        ListaSpinner {
                            Layout.fillWidth: true
                            model: pagina.tela ? pagina.tela.minutos : []
                            currentIndex: -1
                            onTocou: (indice) => pagina.tela.spinnerMinuto_changeHandler(indice)
                            onDuploToque: hora.fecha()
                        }
                    }
                }
            }
            Rotulo { text: "Título" }
            CampoTexto {
                objectName: "titEve"
                Layout.fillWidth: true
                cor: pagina.cores.titEve || "#F1F2F3"
                text: pagina.tela ? pagina.tela.titEve : ""
                onTextEdited: pagina.tela.titEve = text
            }
            Rotulo { text: "Descrição" }
            AreaTexto {
                objectName: "desEve"
                Layout.fillWidth: true
                Layout.preferredHeight: 140
                cor: pagina.cores.desEve || "#F1F2F3"
                text: pagina.tela ? pagina.tela.desEve : ""
                onTextChanged: if (pagina.tela && text !== pagina.tela.desEve) pagina.tela.desEve = text
            }
            CaixaMarcacao {
                text: "Lembrar antes do evento"
                checked: pagina.tela ? pagina.tela.ckLembrete : false
                onToggled: pagina.tela.ckLembrete_changeHandler(checked)
            }
            CampoEscolha {
                id: lembrete
                visible: pagina.tela ? pagina.tela.ckLembrete : false
                rotulo: "Antecedência"
                texto: pagina.tela ? pagina.tela.horLem : ""
                larguraPainel: 240
                ListaSpinner {
                    Layout.fillWidth: true
                    model: pagina.tela ? pagina.tela.lembretes : []
                    currentIndex: -1
                    onTocou: (indice) => pagina.tela.spinnerHoraLem_clickHandler(indice)
                    escolha: lembrete
                }
            }
        }
    }
}
