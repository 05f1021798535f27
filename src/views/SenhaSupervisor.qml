import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import TrilhoVenda
import "componentes"

TelaBase {
    id: pagina
    title: "Gerar senha para Liberação de Pedido"
    readonly property var cores: pagina.tela ? pagina.tela.cores : ({})

    header: BarraAcoes {
        titulo: pagina.title
        onVoltar: pagina.tela.btVoltar_clickHandler()
    }

    ColumnLayout {
        x: 12
        y: 12
        width: parent.width - 24
        spacing: 8

        Rotulo { text: "Pedido" }
        CampoTexto {
            objectName: "codPdf"
            Layout.fillWidth: true
            inputMethodHints: Qt.ImhDigitsOnly
            cor: pagina.cores.codPdf || "#F1F2F3"
            text: pagina.tela ? pagina.tela.codPdf : ""
            onTextEdited: pagina.tela.codPdf = text
        }
        CampoEscolha {
            id: vendedor
            objectName: "codVen"
            rotulo: "Vendedor"
            texto: pagina.tela ? pagina.tela.codVen : ""
            cor: pagina.cores.codVen || "#F1F2F3"
            onAbriu: pagina.tela.calloutbuttonVendedor_openHandler()
            Rotulo { text: "Código" }
            CampoTexto {
                Layout.fillWidth: true
                text: pagina.tela ? pagina.tela.searchCOD : ""
                onTextEdited: pagina.tela.searchCOD = text
            }
            Rotulo { text: "Nome" }
            CampoTexto {
                Layout.fillWidth: true
                text: pagina.tela ? pagina.tela.searchNOM : ""
                onTextEdited: pagina.tela.searchNOM = text
            }
            BotaoAcao {
                text: "Buscar"
                Layout.fillWidth: true
                onClicked: pagina.tela.btListar_clickHandler()
            }
            ListaSpinner {
                Layout.fillWidth: true
                papel: "TEXTO"
                model: pagina.tela ? pagina.tela.vendedores : []
                onTocou: (indice) => pagina.tela.spinnerVendedor_clickHandler(indice)
                escolha: vendedor
            }
        }
        Rotulo { text: "Data do pedido" }
        CampoTexto {
            objectName: "datPdf"
            Layout.fillWidth: true
            cor: pagina.cores.datPdf || "#F1F2F3"
            text: pagina.tela ? pagina.tela.datPdf : ""
            onTextEdited: pagina.tela.datPdf = text
        }
        BotaoAcao {
            objectName: "btSenha"
            text: "Gerar senha"
            principal: true
            Layout.fillWidth: true
            onClicked: pagina.tela.btSenha_clickHandler()
        }
        Rotulo { text: "Senha de liberação" }
        Label {
            objectName: "senPdf"
            text: pagina.tela ? pagina.tela.senPdf : ""
            font.pixelSize: 28
            font.bold: true
            color: "#1B4F72"
        }
    }
}
