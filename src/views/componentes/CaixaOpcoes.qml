import QtQuick
import QtQuick.Controls

// A drop-down box of plain texts whose box and rows a finger can hit.
ComboBox {
    id: caixa
    implicitHeight: 48
    font.pixelSize: 16
    delegate: ItemDelegate {
        required property var modelData
        required property int index
        width: ListView.view ? ListView.view.width : caixa.width
        height: 48
        text: String(modelData)
        font: caixa.font
        highlighted: caixa.highlightedIndex === index
    }
}
