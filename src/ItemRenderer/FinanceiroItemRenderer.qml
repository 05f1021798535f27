import QtQuick
import "../views/componentes"

// One receivable title: overdue icon, the title line and the customer, order and date lines.
LinhaLista {
    required property var modelData
    required property int index
    rotulo: modelData.LSTTIT1 || ""
    mensagem: modelData.LSTTIT2 || ""
    icone: modelData.IMGSIT
    tamanhoIcone: 35
    iconeAntes: true
    reservaIcone: true
}
