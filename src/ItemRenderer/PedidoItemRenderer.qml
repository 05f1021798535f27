import QtQuick
import "../views/componentes"

// One order: number, date and internal code, then the customer in the message style, and the
// icon of its situation (typed quotes have their own).
LinhaLista {
    required property var modelData
    required property int index
    rotulo: modelData.LSTPED || ""
    mensagem: modelData.LSTCLI || ""
    icone: modelData.IMGSIT || ""
    tamanhoIcone: 30
}
