import QtQuick
import QtQuick.Controls

// The caption above a form field.
Label {
    font.pixelSize: 13
    color: "#4A5560"
    textFormat: Text.PlainText
}
