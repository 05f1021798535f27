import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A callout drop-down: a button that opens a panel below itself holding the screen's inputs
// and spinner lists. The screen's handler for the opening runs through `abriu`.
Button {
    id: botao
    property real larguraPainel: 320
    property bool naBarra: false
    default property alias conteudo: corpo.data
    signal abriu()
    signal fechou()

    implicitHeight: 48
    font.pixelSize: naBarra ? 16 : 15
    flat: naBarra
    contentItem: Label {
        text: botao.text
        font: botao.font
        // Greyed when disabled, as the style's own buttons are: a locked picker must not look live.
        color: botao.naBarra ? "white" : (botao.enabled ? "#1B2631" : "#9AA4AE")
        opacity: botao.naBarra && !botao.enabled ? 0.5 : 1
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    // Its own ground in both places: on the bar a darker shade while pressed or open (the style's
    // light one would hide the white caption), elsewhere a light button.
    background: Rectangle {
        implicitWidth: 64
        implicitHeight: 40
        radius: 4
        color: botao.naBarra ? (botao.down || painel.opened ? "#123A57" : "transparent")
                             : (botao.down || painel.opened ? "#DCE3EA" : (botao.enabled ? "#F3F5F7" : "#F8F9FA"))
        border.color: botao.naBarra ? "transparent" : (botao.enabled ? "#B8C2CC" : "#DDE2E7")
    }
    onClicked: {
        painel.open()
        abriu()
    }
    function fecha() { painel.close() }

    Popup {
        id: painel
        y: botao.height
        width: botao.larguraPainel
        margins: 4
        padding: 12
        modal: false
        focus: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent
        onClosed: botao.fechou()
        background: Rectangle {
            color: "#FFFFFF"
            radius: 6
            border.color: "#B8C2CC"
        }
        // Tall contents scroll inside the panel instead of running off the screen.
        height: Math.min(implicitHeight, (Overlay.overlay ? Overlay.overlay.height : 800) - 72)
        contentItem: Flickable {
            clip: true
            implicitHeight: corpo.implicitHeight
            contentHeight: corpo.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            ColumnLayout {
                id: corpo
                width: painel.availableWidth
                spacing: 8
            }
        }
    }
}
