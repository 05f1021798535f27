import QtQuick
import QtQuick.Controls
import TrilhoVenda

// Shows the pop-ups of the host, newest on top; the screen below takes no input. Each pop-up is
// the screen's width and height plus 10, placed at -5 on both axes. A pop-up keeps its page while
// others open and close above it (its fields keep their focus and state), and takes no tap until
// a double tap can no longer follow: the second tap of one aimed at the screen below would
// otherwise land on the new pop-up's buttons.
Item {
    id: camada

    ListModel { id: abertos }

    function dados(pid) {
        const itens = Popups.itens
        for (let k = 0; k < itens.length; ++k)
            if (itens[k].id === pid)
                return itens[k]
        return null
    }
    // Pop-ups only open on top, so the host's order is the model's order.
    function sincroniza() {
        for (let k = abertos.count - 1; k >= 0; --k)
            if (dados(abertos.get(k).pid) === null)
                abertos.remove(k)
        const itens = Popups.itens
        for (let k = abertos.count; k < itens.length; ++k)
            abertos.append({ "pid": itens[k].id })
    }
    Connections {
        target: Popups
        function onItensChanged() { camada.sincroniza() }
    }
    Component.onCompleted: sincroniza()

    Repeater {
        model: abertos
        delegate: Item {
            id: popup
            objectName: "popup"
            required property int pid
            required property int index
            readonly property var modelData: camada.dados(pid)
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
            MouseArea {
                objectName: "guardaToque"
                anchors.fill: parent
                visible: guarda.running
            }
            Timer {
                id: guarda
                interval: Qt.styleHints.mouseDoubleClickInterval
                running: true
            }
        }
    }
}
