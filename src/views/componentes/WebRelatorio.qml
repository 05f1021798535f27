import QtQuick
import QtWebView

// The report document in a web view. The document itself can neither run a script nor hold a
// link; should anything still try to leave it, that load is stopped and the report put back.
// A drag scrolls the page, with the mouse as with a finger: the page takes no press of its own,
// so a drag never selects its text.
WebView {
    id: web
    property string documento
    property bool carregou: false
    // What a test last read from the page, and the expression it read.
    property string lido
    property string expressao
    onLoadingChanged: function(pedido) {
        const url = pedido.url.toString()
        if (pedido.status === WebView.LoadStartedStatus && url !== "" && !url.startsWith("data:")
                && !url.startsWith("about:")) {
            web.stop()
            Qt.callLater(function() { web.loadHtml(web.documento) })
        }
        else if (pedido.status === WebView.LoadSucceededStatus)
            web.carregou = true
    }
    Component.onCompleted: if (documento !== "") loadHtml(documento)

    MouseArea {
        objectName: "arrastoRelatorio"
        anchors.fill: parent
        z: 1
        preventStealing: true
        property point anterior
        onPressed: function(m) { anterior = Qt.point(m.x, m.y) }
        onPositionChanged: function(m) {
            const dx = Math.round(anterior.x - m.x)
            const dy = Math.round(anterior.y - m.y)
            if (dx === 0 && dy === 0)
                return
            anterior = Qt.point(anterior.x - dx, anterior.y - dy)
            web.runJavaScript("window.scrollBy(" + dx + "," + dy + ")")
        }
    }
}
