import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import TrilhoVenda
import "componentes"
import "../ItemRenderer"

TelaBase {
    id: pagina
    title: "Informações Financeiras"

    header: BarraAcoes {
        titulo: pagina.title
        mostraPaginas: true
        paginas: pagina.tela ? pagina.tela.lbPaginas : ""
        menuPaginas: true
        onVoltar: pagina.tela.btVoltar_clickHandler()
        onAnterior: pagina.tela.paginaAnterior()
        onProxima: pagina.tela.proximaPagina()

        Callout {
            id: filtro
            text: "Filtro"
            naBarra: true
            larguraPainel: Math.min(pagina.width - 16, 360)
            onAbriu: pagina.tela.calloutFiltro_openHandler()
            Rotulo { text: "Cliente (nome)" }
            CampoTexto {
                Layout.fillWidth: true
                text: pagina.tela ? pagina.tela.searchNOM : ""
                onTextEdited: pagina.tela.searchNOM = text
            }
            Rotulo { text: "CPF/CNPJ ou código" }
            CampoTexto {
                Layout.fillWidth: true
                inputMethodHints: Qt.ImhPreferNumbers
                text: pagina.tela ? pagina.tela.searchCOD : ""
                onTextEdited: pagina.tela.searchCOD = text
            }
            RowLayout {
                ColumnLayout {
                    Rotulo { text: "Vencimento de" }
                    CampoTexto {
                        Layout.fillWidth: true
                        placeholderText: "dd/mm/aaaa"
                        inputMethodHints: Qt.ImhDate
                        text: pagina.tela ? pagina.tela.searchINI : ""
                        onTextEdited: pagina.tela.searchINI = text
                    }
                }
                ColumnLayout {
                    Rotulo { text: "Vencimento até" }
                    CampoTexto {
                        Layout.fillWidth: true
                        placeholderText: "dd/mm/aaaa"
                        inputMethodHints: Qt.ImhDate
                        text: pagina.tela ? pagina.tela.searchFIM : ""
                        onTextEdited: pagina.tela.searchFIM = text
                    }
                }
            }
            CaixaMarcacao {
                text: "Somente vencidos"
                checked: pagina.tela ? pagina.tela.ckVencidos : false
                onToggled: pagina.tela.ckVencidos = checked
            }
            BotaoAcao {
                text: "Filtrar"
                principal: true
                Layout.fillWidth: true
                onClicked: {
                    filtro.fecha()
                    pagina.tela.btFiltrar_clickHandler()
                }
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 52
            color: "#FFFFFF"
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 12
                Label {
                    text: "Ordenar por"
                    color: "#4A5560"
                }
                CaixaOpcoes {
                    id: ordem
                    objectName: "ordenacao"
                    Layout.fillWidth: true
                    model: pagina.tela ? pagina.tela.ordenacao : []
                    currentIndex: pagina.tela ? pagina.tela.indiceOrdenacao : -1
                    onActivated: (indice) => pagina.tela.ordenacao_changeHandler(indice)
                }
            }
        }

        ListaPaginada {
            id: lista
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: pagina.tela ? pagina.tela.dataProvider : []
            textoVazio: "Nenhum título encontrado."
            onAnterior: pagina.tela.paginaAnterior()
            onProxima: pagina.tela.proximaPagina()
            delegate: FinanceiroItemRenderer {}
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 52
            color: "#E6EDF5"
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 12
                Label {
                    text: "Total"
                    font.pixelSize: 16
                    font.bold: true
                    Layout.fillWidth: true
                }
                Label {
                    text: pagina.tela ? pagina.tela.lbTotal : ""
                    font.pixelSize: 18
                    font.bold: true
                    color: "#1B4F72"
                }
            }
        }
    }
}
