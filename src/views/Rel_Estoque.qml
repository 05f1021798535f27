import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import TrilhoVenda
import "componentes"

QuadroRelatorio {
    id: pagina
    title: "Estoque por Cliente"

    SeletorCliente { objectName: "calloutbuttonCliente"; tela: pagina.tela }
    BotaoPesquisar {
        Layout.fillWidth: true
        onClicked: pagina.tela.btPesquisar_clickHandler()
    }
}
