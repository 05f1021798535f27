import QtQuick
import "../views/componentes"

// One event: title, date and time in the message style, the reminder icon when it is on.
LinhaLista {
    required property var modelData
    required property int index
    rotulo: modelData.TITEVE || ""
    mensagem: modelData.LSTDAT || ""
    icone: modelData.IMGLEM
    tamanhoIcone: 30
}
