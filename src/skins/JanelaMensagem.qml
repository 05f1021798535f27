import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import TrilhoVenda

// The title window of MyAlert and MyConfirmation.
Item {
    id: janela
    property var item
    Rectangle {
        anchors.centerIn: parent
        width: Math.min(parent.width - 40, 420)
        height: coluna.implicitHeight + 24
        radius: 6
        color: "#FFFFFF"
        ColumnLayout {
            id: coluna
            anchors.fill: parent
            anchors.margins: 12
            RowLayout {
                Label {
                    text: janela.item ? janela.item.titulo : ""
                    font.bold: true
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                }
                ToolButton { text: "✕"; onClicked: Popups.fecha(janela.item.id) }
            }
            Label {
                text: janela.item ? janela.item.mensagem : ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            RowLayout {
                Layout.alignment: Qt.AlignRight
                Button {
                    text: "OK"
                    onClicked: Popups.ok(janela.item.id)
                }
                Button {
                    visible: janela.item && janela.item.tipo === "confirmacao"
                    text: "Cancelar"
                    onClicked: Popups.cancela(janela.item.id)
                }
            }
        }
    }
}
