import QtQuick
import "../views/componentes"

// One product: description, code in the message style, the price-changed icon.
LinhaLista {
    required property var modelData
    required property int index
    rotulo: modelData.DESPRO || ""
    mensagem: modelData.CODPRO !== undefined ? String(modelData.CODPRO) : ""
    icone: modelData.IMGSIT
    tamanhoIcone: 30
}
