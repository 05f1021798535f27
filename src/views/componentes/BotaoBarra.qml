import QtQuick
import QtQuick.Controls

// A touch-sized button of the action bar, white on the bar's colour.
ToolButton {
    id: botao
    property string dica: ""
    implicitWidth: Math.max(48, implicitContentWidth + 16)
    implicitHeight: 48
    font.pixelSize: 20
    contentItem: Label {
        text: botao.text
        font: botao.font
        color: botao.enabled ? "white" : "#9FB8D3"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    // The bar's own ground, a darker shade while pressed: the style's light one would hide the
    // white caption.
    background: Rectangle {
        implicitWidth: 48
        implicitHeight: 48
        radius: 4
        color: botao.down || botao.checked ? "#123A57" : "transparent"
    }
    ToolTip.visible: dica !== "" && hovered
    ToolTip.text: dica
}
