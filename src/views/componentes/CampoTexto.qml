import QtQuick
import QtQuick.Controls

// A text input with a caption and the form tint: "#F1F2F3" in order, "#F48181" in error.
TextField {
    id: campo
    property string cor: "#F1F2F3"
    implicitHeight: 48
    font.pixelSize: 16
    selectByMouse: true
    color: enabled ? "#1B2631" : "#6B747D"
    background: Rectangle {
        color: campo.cor
        radius: 4
        border.width: campo.activeFocus ? 2 : 1
        border.color: campo.activeFocus ? "#1B4F72" : "#C9CDD2"
        opacity: campo.enabled ? 1 : 0.7
    }
}
