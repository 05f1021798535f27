import QtQuick
import QtQuick.Controls
import TrilhoVenda

ApplicationWindow {
    id: janela
    visible: true
    width: 480
    height: 800
    title: "Força de Venda"

    // The device's Back key does nothing anywhere.
    onClosing: (close) => { if (Qt.platform.os === "android") close.accepted = false }

    Loader {
        id: pagina
        anchors.fill: parent
        focus: true
        Keys.onBackPressed: (event) => { event.accepted = true }
        Keys.onReleased: (event) => { if (event.key === Qt.Key_Back) event.accepted = true }
        function carrega() {
            if (Navigator.pagina.toString() === "")
                return
            setSource(Navigator.pagina, { "tela": Navigator.tela })
        }
        Connections {
            target: Navigator
            function onTelaChanged() { pagina.carrega() }
        }
        Component.onCompleted: carrega()
    }

    CamadaPopups {
        anchors.fill: parent
    }

    // The main menu's reminder banner floats above every screen and pop-up. Each new version is
    // a new web view; none while the screen shown has no banner on.
    Repeater {
        model: Navigator.tela && Navigator.tela.bannerVisivel === true ? [Navigator.tela.versaoBanner] : []
        delegate: BannerAlerta {
            objectName: "banner"
            x: 0
            y: 70
            z: 1000
            width: janela.width
            height: 33
            documento: Navigator.tela ? Navigator.tela.html : ""
        }
    }
}
