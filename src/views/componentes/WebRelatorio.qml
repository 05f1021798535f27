import QtQuick
import QtWebView

// The report document in a web view. The document itself can neither run a script nor hold a
// link; should anything still try to leave it, that load is stopped and the report put back.
WebView {
    id: web
    property string documento
    property bool carregou: false
    // What a test last read from the page.
    property string lido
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
}
