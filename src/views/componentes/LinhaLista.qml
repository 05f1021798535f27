import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// One row of a list: a label, an optional message line in the smaller message style and an
// optional icon (a path under the application's icons). Tap selects, double tap opens.
ItemDelegate {
    id: linha
    property string rotulo: ""
    property string mensagem: ""
    property string icone: ""
    property int tamanhoIcone: 30
    property bool selecionada: ListView.isCurrentItem
    property bool iconeAntes: false
    // Keeps the icon's room when it is empty, so the texts of all rows line up.
    property bool reservaIcone: false
    property int tamanhoRotulo: 16
    property bool rotuloForte: true
    signal selecionar()
    signal abrir()

    width: ListView.view ? ListView.view.width : implicitWidth
    padding: 10
    onClicked: selecionar()
    onDoubleClicked: abrir()

    background: Rectangle {
        color: linha.selecionada ? "#CFE0F3" : (linha.down ? "#E8EEF5" : "#FFFFFF")
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: "#E1E4E8"
        }
    }

    contentItem: RowLayout {
        spacing: 10
        layoutDirection: linha.iconeAntes ? Qt.RightToLeft : Qt.LeftToRight
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Label {
                text: linha.rotulo
                font.pixelSize: linha.tamanhoRotulo
                font.bold: linha.rotuloForte
                color: "#1B2631"
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                Layout.fillWidth: true
            }
            Label {
                // messageStyle
                visible: linha.mensagem !== ""
                text: linha.mensagem
                font.pixelSize: 13
                color: "#5B6670"
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                Layout.fillWidth: true
            }
        }
        Image {
            visible: linha.icone !== "" || linha.reservaIcone
            source: linha.icone !== "" ? "qrc:/TrilhoVenda/" + linha.icone : ""
            sourceSize.width: linha.tamanhoIcone
            sourceSize.height: linha.tamanhoIcone
            Layout.preferredWidth: linha.tamanhoIcone
            Layout.preferredHeight: linha.tamanhoIcone
        }
    }
}
