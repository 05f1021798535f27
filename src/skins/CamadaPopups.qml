import QtQuick
import QtQuick.Controls
import TrilhoVenda

// Shows the pop-ups of the host, newest on top; the screen below takes no input. Each pop-up is
// the screen's width and height plus 10, placed at -5 on both axes.
Item {
    id: camada
    Repeater {
        model: Popups.itens
        delegate: Item {
            id: popup
            objectName: "popup"
            required property var modelData
            required property int index
            width: camada.width + 10
            height: camada.height + 10
            x: -5
            y: -5
            z: index
            MouseArea { anchors.fill: parent }
            Loader {
                anchors.fill: parent
                anchors.margins: 5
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
