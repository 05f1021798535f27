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
    ToolTip.visible: dica !== "" && hovered
    ToolTip.text: dica
}
