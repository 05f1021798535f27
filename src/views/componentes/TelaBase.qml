import QtQuick
import QtQuick.Controls

// The page of a screen: its class instance in `tela`, a light background.
Page {
    property var tela
    background: Rectangle { color: "#EEF2F5" }
}
