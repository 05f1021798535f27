import QtQuick
import "../views/componentes"

// One received message: title, date and start of the body, read or unread icon.
LinhaLista {
    required property var modelData
    required property int index
    rotulo: modelData.LSTINF || ""
    mensagem: modelData.LSTMSG || ""
    icone: modelData.IMGSIT
    tamanhoIcone: 35
}
