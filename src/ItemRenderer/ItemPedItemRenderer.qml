import QtQuick
import "../views/componentes"

// One item of an order: product code and description, the item's figures in the message
// style, and the icon of the item's situation.
LinhaLista {
    required property var modelData
    required property int index
    rotulo: modelData.DESPRO || ""
    mensagem: modelData.LSTITEM || ""
    icone: modelData.IMGCCU || ""
    tamanhoIcone: 27
}
