import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import TrilhoVenda
import "componentes"

QuadroRelatorio {
    id: pagina
    title: "Impressão de Pedido de Venda"

    Rotulo { text: "Nº do pedido" }
    RowLayout {
        Layout.fillWidth: true
        CampoTexto {
            id: codigo
            objectName: "codigo"
            Layout.fillWidth: true
            inputMethodHints: Qt.ImhDigitsOnly
            text: pagina.tela ? pagina.tela.codigo : ""
            onTextEdited: pagina.tela.codigo = text
            onAccepted: pagina.tela.btPesquisar_clickHandler()
        }
        BotaoPesquisar { onClicked: pagina.tela.btPesquisar_clickHandler() }
    }
}
