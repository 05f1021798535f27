import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import TrilhoVenda
import "componentes"

QuadroRelatorio {
    id: pagina
    title: "Resumo de Vendas"

    Rotulo { text: "Período (mm/aaaa)" }
    RowLayout {
        Layout.fillWidth: true
        CampoTexto {
            objectName: "periodo"
            Layout.fillWidth: true
            placeholderText: "mm/aaaa"
            inputMethodHints: Qt.ImhPreferNumbers
            text: pagina.tela ? pagina.tela.periodo : ""
            onTextEdited: pagina.tela.periodo = text
        }
        BotaoPesquisar { onClicked: pagina.tela.btPesquisar_clickHandler() }
    }
}
