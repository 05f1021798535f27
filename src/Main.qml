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
}
