import QtQuick
import "../views/componentes"

// One product of the item screen's product picker: code, description, net price and stock,
// with the bought-before mark.
LinhaLista {
    required property var modelData
    required property int index
    rotulo: modelData.LSTPRO || ""
    icone: modelData.IMGPRC || ""
    tamanhoIcone: 24
    padding: 6
    tamanhoRotulo: 14
    rotuloForte: false
}
