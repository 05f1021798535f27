import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import TrilhoVenda

// The title window of MyAlert (one button) and MyConfirmation (OK and Cancel).
AlertaSkin {
    id: janela
    property var item
    titulo: item ? item.titulo : ""
    onFechar: Popups.fecha(janela.item.id)
    // The keyboard leaves the screen below: Enter presses OK.
    Component.onCompleted: btOk.forceActiveFocus()
    Keys.onReturnPressed: btOk.clicked()
    Keys.onEnterPressed: btOk.clicked()

    ColumnLayout {
        width: parent.width
        spacing: 16
        Label {
            objectName: "mensagem"
            text: janela.item ? janela.item.mensagem : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 17
            Layout.fillWidth: true
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: 12
            Button {
                objectName: "btCancel"
                visible: janela.item && janela.item.tipo === "confirmacao"
                text: "Cancelar"
                font.pixelSize: 16
                Layout.preferredHeight: 48
                Layout.preferredWidth: 120
                onClicked: Popups.cancela(janela.item.id)
            }
            Button {
                id: btOk
                objectName: "btOk"
                text: "OK"
                highlighted: true
                font.pixelSize: 16
                Layout.preferredHeight: 48
                Layout.preferredWidth: 120
                onClicked: Popups.ok(janela.item.id)
            }
        }
    }
}
