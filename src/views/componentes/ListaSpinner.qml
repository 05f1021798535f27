import QtQuick
import QtQuick.Controls

// A spinner list inside a callout: shows a few entries around the selected one; a tap selects
// an entry (tocou), a double tap asks to close the callout (duploToque). Nothing shows as
// selected until an entry is tapped or the screen says which one is.
ListView {
    id: spinner
    // The field of each entry to show; empty for lists of plain texts.
    property string papel: ""
    // The picker this list completes (a CampoEscolha or a Callout): a tap closes it.
    property var escolha: null
    // The screen binds currentIndex to the entry it keeps; otherwise a picker's list starts
    // every new model with nothing chosen (the view alone would mark its first entry).
    property bool indiceDaTela: false
    signal tocou(int indice)
    signal duploToque(int indice)

    implicitWidth: 260
    implicitHeight: 176
    clip: true
    currentIndex: -1
    onModelChanged: if (escolha && !indiceDaTela) currentIndex = -1
    highlightMoveDuration: 0
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}
    highlight: Rectangle { color: "#CFE0F3"; radius: 4 }

    delegate: ItemDelegate {
        required property var modelData
        required property int index
        width: ListView.view.width
        // Two-line entries (a name and its city) grow instead of being cut.
        height: Math.max(44, implicitHeight)
        text: spinner.papel === "" ? String(modelData) : String(modelData[spinner.papel] === undefined ? "" : modelData[spinner.papel])
        font.pixelSize: 15
        background: Item {}
        onClicked: {
            // The handler may close the picker and take this list with it: keep a reference
            // that turns null instead of a name that no longer resolves.
            const lista = spinner
            const campo = lista.escolha
            lista.tocou(index)
            // A screen that keeps the position moves it in its handler (the binding then holds);
            // otherwise the tapped entry shows as selected.
            if (lista && lista.currentIndex !== index)
                lista.currentIndex = index
            if (campo)
                campo.escolheu()
        }
        onDoubleClicked: {
            const campo = spinner.escolha
            spinner.duploToque(index)
            if (campo)
                campo.fecha()
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.color: "#C9CDD2"
        radius: 4
    }
}
