import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The action bar of a screen: back button, title, page label, the screen's own buttons and,
// for paged lists, the view menu with the previous-page and next-page entries.
ToolBar {
    id: barra
    property string titulo: ""
    property string paginas: ""
    property bool mostraPaginas: false
    property bool mostraVoltar: true
    property bool menuPaginas: false
    default property alias acoes: extras.data
    signal voltar()
    signal anterior()
    signal proxima()

    implicitHeight: 56
    background: Rectangle { color: "#1B4F72" }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 4
        anchors.rightMargin: 4
        spacing: 2
        BotaoBarra {
            visible: barra.mostraVoltar
            text: "‹"
            font.pixelSize: 30
            dica: "Voltar"
            onClicked: barra.voltar()
        }
        Label {
            text: barra.titulo
            color: "white"
            font.pixelSize: 18
            font.bold: true
            // A long title shrinks a little before it is cut.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 14
            elide: Text.ElideRight
            textFormat: Text.PlainText
            Layout.fillWidth: true
            Layout.leftMargin: barra.mostraVoltar ? 0 : 8
            Layout.rightMargin: 8 // keeps a long title off the page label
        }
        Label {
            visible: barra.mostraPaginas
            text: barra.paginas
            color: "white"
            font.pixelSize: 15
            textFormat: Text.PlainText
            Layout.rightMargin: 4
        }
        RowLayout {
            id: extras
            spacing: 2
        }
        BotaoBarra {
            visible: barra.menuPaginas
            text: "⋮"
            dica: "Páginas"
            onClicked: menuVisao.open()
            Menu {
                id: menuVisao
                y: parent.height
                // Rows a finger can hit.
                MenuItem { text: "Página anterior"; implicitHeight: 48; font.pixelSize: 16; onTriggered: barra.anterior() }
                MenuItem { text: "Próxima página"; implicitHeight: 48; font.pixelSize: 16; onTriggered: barra.proxima() }
            }
        }
    }
}
