import QtQuick
import "../views/componentes"

// One counted product: code and description, quantity and date in the message style.
LinhaLista {
    required property var modelData
    required property int index
    rotulo: modelData.LSTPRO || ""
    mensagem: modelData.LSTEST || ""
}
