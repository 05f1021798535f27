import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import TrilhoVenda
import "../skins"

// The login screen, in the look of the pop-ups.
Page {
    id: pagina
    property var tela
    title: "Força de Venda"

    background: Rectangle {
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#2E86C1" }
            GradientStop { position: 1.0; color: "#1B4F72" }
        }
    }

    // The field the screen names, else the first one still empty.
    function focaCampo() {
        const foco = pagina.tela ? pagina.tela.foco : ""
        if (foco === "senUsu" || (foco === "" && nomUsu.text !== ""))
            senUsu.forceActiveFocus()
        else
            nomUsu.forceActiveFocus()
    }
    Component.onCompleted: focaCampo()

    Connections {
        target: pagina.tela
        function onFocoChanged() { pagina.focaCampo() }
    }
    // The last pop-up closed (an alert, the synchronisation): the focus comes back to the field.
    Connections {
        target: Popups
        function onItensChanged() {
            if (Popups.quantidade === 0)
                pagina.focaCampo()
        }
    }

    AlertaSkin {
        anchors.fill: parent
        titulo: "Força de Venda"
        fechavel: false

        ColumnLayout {
            width: parent.width
            spacing: 10
            Image {
                source: "qrc:/TrilhoVenda/assets/icons/login2.png"
                sourceSize.width: 72
                sourceSize.height: 72
                Layout.alignment: Qt.AlignHCenter
            }
            Label { text: "Usuário"; font.pixelSize: 15 }
            TextField {
                id: nomUsu
                objectName: "nomUsu"
                font.pixelSize: 17
                placeholderText: "Nome do usuário"
                inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                Layout.fillWidth: true
                Layout.preferredHeight: 48
                text: pagina.tela ? pagina.tela.nomUsu : ""
                onTextEdited: if (pagina.tela) pagina.tela.nomUsu = text
                onAccepted: senUsu.forceActiveFocus()
            }
            Label { text: "Senha"; font.pixelSize: 15 }
            TextField {
                id: senUsu
                objectName: "senUsu"
                font.pixelSize: 17
                echoMode: TextInput.Password
                placeholderText: "Senha"
                Layout.fillWidth: true
                Layout.preferredHeight: 48
                text: pagina.tela ? pagina.tela.senUsu : ""
                onTextEdited: if (pagina.tela) pagina.tela.senUsu = text
                onAccepted: if (pagina.tela) pagina.tela.btOk_clickHandler()
            }
            RowLayout {
                Layout.alignment: Qt.AlignRight
                Layout.topMargin: 6
                spacing: 12
                Button {
                    objectName: "btCancela"
                    text: "Cancelar"
                    font.pixelSize: 16
                    Layout.preferredWidth: 120
                    Layout.preferredHeight: 48
                    onClicked: if (pagina.tela) pagina.tela.btCancela_clickHandler()
                }
                Button {
                    objectName: "btOk"
                    text: "Entrar"
                    highlighted: true
                    font.pixelSize: 16
                    Layout.preferredWidth: 120
                    Layout.preferredHeight: 48
                    onClicked: if (pagina.tela) pagina.tela.btOk_clickHandler()
                }
            }
        }
    }
}
