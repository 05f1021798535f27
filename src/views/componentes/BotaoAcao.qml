import QtQuick
import QtQuick.Controls

// A touch-sized button of a screen's button row.
Button {
    id: botao
    property bool principal: false
    implicitHeight: 48
    font.pixelSize: 15
    highlighted: principal
}
