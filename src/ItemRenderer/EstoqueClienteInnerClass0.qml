import QtQuick
import "../views/componentes"

// One product of the count's product picker, with the bought-before mark.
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
