import QtQuick
import QtQuick.Controls

// A check box a finger can hit: a full row high, with readable text.
CheckBox {
    implicitHeight: Math.max(48, implicitContentHeight + topPadding + bottomPadding)
    font.pixelSize: 16
}
