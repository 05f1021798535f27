import QtQuick
import QtWebView

// The reminder banner: a web view showing the menu's marquee document.
WebView {
    id: banner
    property string documento
    Component.onCompleted: loadHtml(documento)
}
