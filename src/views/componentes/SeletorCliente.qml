import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import TrilhoVenda

// The customer picker of the customer reports: the chosen customer's list text and the
// drop-down with the CPF/CNPJ-or-code and name inputs, the list button and the customer list
// (a tap chooses and closes).
CampoEscolha {
    id: seletor
    property var tela
    rotulo: "Cliente"
    texto: tela ? tela.codCli : ""
    larguraPainel: 360
    onAbriu: tela.calloutbuttonCliente_openHandler()

    Rotulo { text: "CPF/CNPJ ou código" }
    CampoTexto {
        objectName: "searchCPF"
        Layout.fillWidth: true
        inputMethodHints: Qt.ImhPreferNumbers
        text: seletor.tela ? seletor.tela.searchCPF : ""
        onTextEdited: seletor.tela.searchCPF = text
    }
    Rotulo { text: "Nome" }
    CampoTexto {
        objectName: "searchDES"
        Layout.fillWidth: true
        text: seletor.tela ? seletor.tela.searchDES : ""
        onTextEdited: seletor.tela.searchDES = text
    }
    BotaoAcao {
        objectName: "btListar"
        text: "Listar"
        principal: true
        Layout.fillWidth: true
        onClicked: seletor.tela.btListar_clickHandler()
    }
    ListaSpinner {
        objectName: "spinnerCliente"
        Layout.fillWidth: true
        implicitHeight: 220
        papel: "LSTCLI"
        model: seletor.tela ? seletor.tela.clientes : []
        currentIndex: seletor.tela ? seletor.tela.indiceCliente : -1
        indiceDaTela: true
        onTocou: (indice) => seletor.tela.spinnerCliente_clickHandler(indice)
        escolha: seletor
    }
}
