import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import TrilhoVenda

// The page of a tabular report screen: action bar (back, PDF when offered, home), the screen's
// inputs with the search button, and below them the report's web view, which takes the width and
// the height left. The web view is hidden while a pop-up or the save dialog is open, since a
// native web view would float above them (so it is while a drop-down is open); each new version of it is a new web view.
TelaBase {
    id: quadro
    default property alias entradas: campos.data
    // A drop-down or dialog of this window is open (they live in the window's overlay).
    readonly property bool painelAberto: Overlay.overlay !== null && Overlay.overlay.visibleChildren.length > 0

    header: BarraAcoes {
        titulo: quadro.title
        onVoltar: quadro.tela.btVoltar_clickHandler()
        BotaoBarra {
            objectName: "btPdf"
            visible: quadro.tela ? quadro.tela.temPdf && quadro.tela.btPdfVisivel : false
            text: "PDF"
            font.pixelSize: 15
            dica: "Salvar PDF"
            onClicked: dialogo.abre(quadro.tela.pastaPdf(), quadro.tela.nomePadrao)
        }
        BotaoBarra {
            objectName: "btHome"
            text: "⌂"
            dica: "Menu principal"
            onClicked: quadro.tela.btHome_clickHandler()
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: campos.implicitHeight + 20
            color: "#FFFFFF"
            ColumnLayout {
                id: campos
                x: 10
                y: 10
                width: parent.width - 20
                spacing: 6
            }
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: "#C9CDD2" }
        }

        Item {
            id: area
            objectName: "areaRelatorio"
            Layout.fillWidth: true
            Layout.fillHeight: true
            onWidthChanged: if (quadro.tela) quadro.tela.updateDisplayList()
            onHeightChanged: if (quadro.tela) quadro.tela.updateDisplayList()

            Repeater {
                model: quadro.tela && quadro.tela.temWebView ? [quadro.tela.versaoWebView] : []
                delegate: WebRelatorio {
                    objectName: "myWebView"
                    width: area.width
                    height: area.height
                    visible: Popups.quantidade === 0 && !dialogo.visible && !quadro.painelAberto
                    documento: quadro.tela ? quadro.tela.documento : ""
                }
            }
        }
    }

    DialogoSalvar {
        id: dialogo
        objectName: "dialogoPdf"
        titulo: "Salvar PDF"
        onSalvar: function(pasta, nome) { quadro.tela.salvaPdf(pasta, nome) }
    }
}
