import QtQuick
import QtQuick.Controls

Page {
    property var tela
    title: "Login"
    Label {
        anchors.centerIn: parent
        text: "Força de Venda"
    }
}
