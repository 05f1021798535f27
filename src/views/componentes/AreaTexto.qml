import QtQuick
import QtQuick.Controls

// A multi-line text input with the form tint.
TextArea {
    id: area
    property string cor: "#F1F2F3"
    font.pixelSize: 16
    wrapMode: TextEdit.Wrap
    selectByMouse: true
    color: enabled ? "#1B2631" : "#6B747D"
    background: Rectangle {
        color: area.cor
        radius: 4
        border.width: area.activeFocus ? 2 : 1
        border.color: area.activeFocus ? "#1B4F72" : "#C9CDD2"
    }
}
