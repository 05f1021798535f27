import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The shared look of the pop-ups and of the login screen: a dimmed background and, in the
// chrome, a title window with a close box holding the pop-up's own content. Four states; the
// two "closed" ones hide the chrome. Texts are plain, never markup.
Item {
    id: skin
    property string titulo
    property bool fechavel: true
    property bool aberto: false
    property bool habilitado: true
    property real larguraJanela: Math.min(width - 32, 440)
    default property alias conteudo: contentGroup.data
    signal fechar()

    // "closed" and "disabledAndClosed" form the closed group: the chrome is hidden in both.
    state: aberto ? (habilitado ? "normal" : "disabled") : (habilitado ? "closed" : "disabledAndClosed")
    states: [
        State { name: "normal" },
        State { name: "disabled"; PropertyChanges { target: skin; opacity: 0.5 } },
        State { name: "closed"; PropertyChanges { target: chrome; opacity: 0; visible: false } },
        State {
            name: "disabledAndClosed"
            PropertyChanges { target: skin; opacity: 0.5 }
            PropertyChanges { target: chrome; opacity: 0; visible: false }
        }
    ]
    transitions: [
        Transition {
            to: "normal"
            SequentialAnimation {
                PropertyAction { target: chrome; property: "visible" }
                NumberAnimation { targets: [skin, chrome]; property: "opacity"; duration: 150 }
            }
        },
        Transition {
            to: "disabled"
            SequentialAnimation {
                PropertyAction { target: chrome; property: "visible" }
                NumberAnimation { targets: [skin, chrome]; property: "opacity"; duration: 150 }
            }
        },
        Transition {
            to: "closed"
            SequentialAnimation {
                NumberAnimation { targets: [skin, chrome]; property: "opacity"; duration: 150 }
                PropertyAction { target: chrome; property: "visible" }
            }
        },
        Transition {
            to: "disabledAndClosed"
            SequentialAnimation {
                NumberAnimation { targets: [skin, chrome]; property: "opacity"; duration: 150 }
                PropertyAction { target: chrome; property: "visible" }
            }
        }
    ]
    Component.onCompleted: aberto = true

    Rectangle {
        id: background
        anchors.fill: parent
        color: "#66000000"
        MouseArea { anchors.fill: parent } // the screen below takes no input
    }

    Item {
        id: chrome
        anchors.fill: parent
        Rectangle {
            id: janela
            anchors.centerIn: parent
            width: skin.larguraJanela
            height: barra.height + contentGroup.childrenRect.height + 32
            radius: 10
            color: "#FFFFFF"
            border.color: "#1B4F72"
            border.width: 1
            clip: true

            Rectangle {
                id: barra
                width: parent.width
                height: 52
                radius: 10
                color: "#1B4F72"
                Rectangle { width: parent.width; height: 10; anchors.bottom: parent.bottom; color: parent.color }
                Label {
                    anchors.left: parent.left
                    anchors.leftMargin: 16
                    anchors.right: fecharBox.left
                    anchors.verticalCenter: parent.verticalCenter
                    text: skin.titulo
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: "#FFFFFF"
                    font.pixelSize: 19
                    font.bold: true
                }
                ToolButton {
                    id: fecharBox
                    objectName: "fecharBox"
                    visible: skin.fechavel
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: 52
                    height: 52
                    contentItem: Label {
                        text: "✕"
                        color: "#FFFFFF"
                        font.pixelSize: 20
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                    background: Item {}
                    onClicked: skin.fechar()
                }
            }
            Item {
                id: contentGroup
                anchors.top: barra.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.margins: 16
                height: childrenRect.height
            }
        }
    }
}
