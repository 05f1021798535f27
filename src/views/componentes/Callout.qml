import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A callout drop-down: a button that opens a panel below itself holding the screen's inputs
// and spinner lists. The screen's handler for the opening runs through `abriu`. While it is open
// the screen below takes no tap: a tap outside only closes it.
Button {
    id: botao
    property real larguraPainel: 320
    property bool naBarra: false
    // A picker: a close button at the panel's top, and a choice made closes it (escolheu).
    property bool fechavel: false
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
    function fecha() {
        fechaDepois.stop()
        painel.close()
    }
    // A choice was made: closes once a double tap can no longer follow, so the second tap of one
    // still lands on the list and not on what the panel covered.
    function escolheu() { fechaDepois.restart() }
    Timer {
        id: fechaDepois
        interval: Qt.styleHints.mouseDoubleClickInterval
        onTriggered: painel.close()
    }

    Popup {
        id: painel
        y: botao.height
        width: botao.larguraPainel
        margins: 4
        padding: 12
        modal: true
        dim: false
        focus: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        onClosed: {
            fechaDepois.stop()
            botao.fechou()
        }
        background: Rectangle {
            color: "#FFFFFF"
            radius: 6
            border.color: "#B8C2CC"
        }
        // Tall contents scroll inside the panel instead of running off the screen.
        height: Math.min(implicitHeight, (Overlay.overlay ? Overlay.overlay.height : 800) - 72)
        contentItem: ColumnLayout {
            spacing: 4
            Button {
                objectName: "btFechar"
                visible: botao.fechavel
                text: "Fechar"
                flat: true
                font.pixelSize: 15
                Layout.alignment: Qt.AlignRight
                Layout.preferredHeight: 48
                Layout.preferredWidth: 96
                onClicked: botao.fecha()
            }
            Flickable {
                clip: true
                Layout.fillWidth: true
                Layout.fillHeight: true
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
}
