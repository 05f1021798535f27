import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import TrilhoVenda
import "componentes"

QuadroRelatorio {
    id: pagina
    title: "Pendências"

    RowLayout {
        Layout.fillWidth: true
        ColumnLayout {
            Layout.fillWidth: true
            Rotulo { text: "Data inicial" }
            CampoTexto {
                objectName: "datIni"
                Layout.fillWidth: true
                placeholderText: "dd/mm/aaaa"
                inputMethodHints: Qt.ImhDate
                text: pagina.tela ? pagina.tela.datIni : ""
                onTextEdited: pagina.tela.datIni = text
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            Rotulo { text: "Data final" }
            CampoTexto {
                objectName: "datFim"
                Layout.fillWidth: true
                placeholderText: "dd/mm/aaaa"
                inputMethodHints: Qt.ImhDate
                text: pagina.tela ? pagina.tela.datFim : ""
                onTextEdited: pagina.tela.datFim = text
            }
        }
    }
    RowLayout {
        Layout.fillWidth: true
        CaixaMarcacao {
            objectName: "ckEstoque"
            text: "Somente produtos com estoque"
            Layout.fillWidth: true
            checked: pagina.tela ? pagina.tela.ckEstoque : false
            onToggled: pagina.tela.ckEstoque = checked
        }
        BotaoPesquisar { onClicked: pagina.tela.btPesquisar_clickHandler() }
    }
}
