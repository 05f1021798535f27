import QtQuick
import QtQuick.Controls

// A radio button a finger can hit: a full row high, with readable text.
RadioButton {
    implicitHeight: Math.max(48, implicitContentHeight + topPadding + bottomPadding)
    font.pixelSize: 16
}
