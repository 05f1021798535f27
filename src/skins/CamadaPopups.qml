import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import TrilhoVenda

// Shows the pop-ups of the host, newest on top; the screen below takes no input.
Item {
    id: camada
    Repeater {
        model: Popups.itens
        delegate: Item {
            id: popup
            required property var modelData
            width: camada.width + 10
            height: camada.height + 10
            x: -5
            y: -5
            z: index
            required property int index
            MouseArea { anchors.fill: parent }
            Rectangle { anchors.fill: parent; color: "#80000000" }
            Loader {
                anchors.fill: parent
                Component.onCompleted: {
                    if (popup.modelData.tipo === "tela")
                        setSource(popup.modelData.pagina, { "tela": popup.modelData.tela })
                    else
                        setSource("JanelaMensagem.qml", { "item": popup.modelData })
                }
            }
        }
    }
}
