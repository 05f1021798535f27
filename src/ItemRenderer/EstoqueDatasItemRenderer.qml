import QtQuick
import "../views/componentes"

// One count date of a customer.
LinhaLista {
    required property var modelData
    required property int index
    rotulo: modelData.TEXTO || ""
}
