import QtQuick
import QtQuick.Controls

// A list of rows that pages by swipes: a swipe to the right asks for the previous page, a
// swipe to the left for the next. A tap selects a row, a double tap opens it. The screen
// decides what each request does (the paging rules live in its class).
Item {
    id: raiz
    property alias model: lista.model
    property alias delegate: lista.delegate
    // The screen's selection (-1 for none); the highlighted row always follows it, also after
    // the view resets its current row on a new page.
    property int selecionado: -1
    property alias count: lista.count
    property string textoVazio: "Nenhum registro."
    signal anterior()
    signal proxima()
    signal selecionou(int indice)
    signal abriu(int indice)

    ListView {
        id: lista
        objectName: "vista"
        anchors.fill: parent
        clip: true
        currentIndex: raiz.selecionado
        onCurrentIndexChanged: {
            if (currentIndex !== raiz.selecionado)
                currentIndex = Qt.binding(function() { return raiz.selecionado })
        }
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
    }

    Label {
        anchors.centerIn: parent
        visible: lista.count === 0 && raiz.textoVazio !== ""
        text: raiz.textoVazio
        color: "#8A9099"
        font.pixelSize: 15
    }

    // Horizontal swipes over the list. The handler sits on the list's own parent, so a press
    // reaches the rows and the list first (tap, vertical flick); it only takes the pointer
    // over once a drag runs sideways past the threshold.
    DragHandler {
        target: null
        yAxis.enabled: false
        onActiveChanged: {
            if (active)
                return
            if (translation.x > 60)
                raiz.anterior()
            else if (translation.x < -60)
                raiz.proxima()
        }
    }
}
