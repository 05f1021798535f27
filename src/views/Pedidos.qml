import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import TrilhoVenda
import "componentes"
import "../ItemRenderer"

TelaBase {
    id: pagina
    title: "Lista de Pedidos"
    readonly property var detalhes: pagina.tela ? pagina.tela.detalhes : ({})

    header: BarraAcoes {
        titulo: pagina.title
        mostraVoltar: false
        mostraPaginas: true
        paginas: pagina.tela ? pagina.tela.lbPaginas : ""
        menuPaginas: true
        onAnterior: pagina.tela.paginaAnterior()
        onProxima: pagina.tela.proximaPagina()

        BotaoBarra {
            text: "⌂"
            dica: "Menu principal"
            onClicked: pagina.tela.btHome_clickHandler()
        }
        Callout {
            id: filtro
            objectName: "filtro"
            text: "Filtro"
            naBarra: true
            larguraPainel: Math.min(pagina.width - 16, 360)
            onAbriu: pagina.tela.calloutFiltro_openHandler()
            Rotulo { text: "Número do pedido" }
            CampoTexto {
                Layout.fillWidth: true
                inputMethodHints: Qt.ImhDigitsOnly
                text: pagina.tela ? pagina.tela.searchCOD : ""
                onTextEdited: pagina.tela.searchCOD = text
            }
            Rotulo { text: "Cliente" }
            CampoTexto {
                Layout.fillWidth: true
                text: pagina.tela ? pagina.tela.searchCLI : ""
                onTextEdited: pagina.tela.searchCLI = text
            }
            RowLayout {
                Layout.fillWidth: true
                ColumnLayout {
                    Rotulo { text: "De" }
                    CampoTexto {
                        Layout.fillWidth: true
                        text: pagina.tela ? pagina.tela.searchINI : ""
                        onTextEdited: pagina.tela.searchINI = text
                    }
                }
                ColumnLayout {
                    Rotulo { text: "Até" }
                    CampoTexto {
                        Layout.fillWidth: true
                        text: pagina.tela ? pagina.tela.searchFIM : ""
                        onTextEdited: pagina.tela.searchFIM = text
                    }
                }
            }
            Rotulo { text: "Situação" }
            ListaSpinner {
                Layout.fillWidth: true
                implicitHeight: 132
                model: pagina.tela ? pagina.tela.situacoes : []
                currentIndex: pagina.tela ? pagina.tela.indiceSituacao : 0
                onTocou: (indice) => pagina.tela.spinnerSituacao_clickHandler(indice)
            }
            CaixaMarcacao {
                text: "Somente orçamentos"
                checked: pagina.tela ? pagina.tela.ckOrcamento : false
                onToggled: pagina.tela.ckOrcamento = checked
            }
            BotaoAcao {
                text: "Filtrar"
                principal: true
                Layout.fillWidth: true
                onClicked: {
                    filtro.fecha()
                    pagina.tela.btFiltar_clickHandler()
                }
            }
        }
        BotaoBarra {
            objectName: "btNovo"
            text: "+"
            font.pixelSize: 26
            dica: "Novo pedido"
            onClicked: pagina.tela.btNovo_clickHandler()
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ListaPaginada {
            id: lista
            objectName: "lstPedido"
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: pagina.tela ? pagina.tela.dataProvider : []
            selecionado: pagina.tela ? pagina.tela.selecionado : -1
            textoVazio: "Nenhum pedido encontrado."
            onAnterior: pagina.tela.paginaAnterior()
            onProxima: pagina.tela.proximaPagina()
            delegate: PedidoItemRenderer {
                onSelecionar: pagina.tela.selecionado = index
                onAbrir: {
                    pagina.tela.selecionado = index
                    pagina.tela.btVisualizar_clickHandler()
                }
            }
        }

        GridLayout {
            Layout.fillWidth: true
            Layout.margins: 8
            visible: pagina.tela ? pagina.tela.detalhesVisiveis : false
            columns: 4
            Rotulo { text: "Faturado em" }
            Label { text: pagina.detalhes.datFat || ""; Layout.fillWidth: true }
            Rotulo { text: "Total" }
            Label { text: pagina.detalhes.totPdf || ""; Layout.fillWidth: true }
            Rotulo { text: "Valor faturado" }
            Label { text: pagina.detalhes.totFat || "" }
            Rotulo { text: "Situação" }
            Label { text: pagina.detalhes.sitPdf || "" }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: botoes.implicitHeight + 16
            color: "#FFFFFF"
            Rectangle { width: parent.width; height: 1; color: "#C9CDD2" }
            RowLayout {
                id: botoes
                anchors.fill: parent
                anchors.margins: 8
                BotaoAcao {
                    objectName: "btVisualizar"
                    text: "Abrir"
                    Layout.fillWidth: true
                    enabled: pagina.tela ? pagina.tela.selecionado >= 0 : false
                    onClicked: pagina.tela.btVisualizar_clickHandler()
                }
                BotaoAcao {
                    objectName: "btCopiar"
                    text: "Copiar"
                    Layout.fillWidth: true
                    enabled: pagina.tela ? pagina.tela.selecionado >= 0 : false
                    onClicked: pagina.tela.btCopiar_clickHandler()
                }
                BotaoAcao {
                    objectName: "btDeletar"
                    text: "Excluir"
                    Layout.fillWidth: true
                    enabled: pagina.tela ? pagina.tela.podeDeletar : false
                    onClicked: pagina.tela.btDeletar_clickHandler()
                }
            }
        }
    }
}
