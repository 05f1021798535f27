import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import TrilhoVenda
import "../skins"

// The password-change pop-up.
AlertaSkin {
    id: pagina
    property var tela
    titulo: "Alterar Senha"
    onFechar: if (tela) tela.fechar_clickHandler()
    Component.onCompleted: senUsu.forceActiveFocus()

    ColumnLayout {
        width: parent.width
        spacing: 10
        Label {
            text: "Sua senha expirou. Informe uma nova senha."
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 16
            Layout.fillWidth: true
        }
        Label { text: "Nova senha"; font.pixelSize: 15 }
        TextField {
            id: senUsu
            objectName: "senUsu"
            echoMode: TextInput.Password
            font.pixelSize: 17
            Layout.fillWidth: true
            Layout.preferredHeight: 48
            text: pagina.tela ? pagina.tela.senUsu : ""
            onTextEdited: if (pagina.tela) pagina.tela.senUsu = text
            onAccepted: confSen.forceActiveFocus()
        }
        Label { text: "Confirmação da senha"; font.pixelSize: 15 }
        TextField {
            id: confSen
            objectName: "confSen"
            echoMode: TextInput.Password
            font.pixelSize: 17
            Layout.fillWidth: true
            Layout.preferredHeight: 48
            text: pagina.tela ? pagina.tela.confSen : ""
            onTextEdited: if (pagina.tela) pagina.tela.confSen = text
            onAccepted: if (pagina.tela) pagina.tela.btOk_clickHandler()
        }
        Label {
            objectName: "msgErro"
            text: pagina.tela ? pagina.tela.msgErro : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: "#C0392B"
            font.pixelSize: 15
            visible: text !== ""
            Layout.fillWidth: true
        }
        Button {
            objectName: "btOk"
            text: "OK"
            highlighted: true
            font.pixelSize: 16
            Layout.alignment: Qt.AlignRight
            Layout.preferredWidth: 120
            Layout.preferredHeight: 48
            onClicked: if (pagina.tela) pagina.tela.btOk_clickHandler()
        }
    }
}
