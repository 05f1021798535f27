import QtQuick
import "../views/componentes"

// One customer: code and legal name, then CPF/CNPJ and city in the message style.
LinhaLista {
    required property var modelData
    required property int index
    rotulo: modelData.LSTCLI || ""
    mensagem: modelData.LSTCLI3 || ""
}
