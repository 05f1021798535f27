import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import TrilhoVenda
import "componentes"
import "../ItemRenderer"

TelaBase {
    id: pagina
    title: pagina.tela ? pagina.tela.titulo : "Estoque do cliente nº"

    header: BarraAcoes {
        titulo: pagina.title
        onVoltar: pagina.tela.btVoltar_clickHandler()
        BotaoBarra {
            text: "⌂"
            dica: "Menu principal"
            onClicked: pagina.tela.btHome_clickHandler()
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: entrada.implicitHeight + 20
            color: "#FFFFFF"
            ColumnLayout {
                id: entrada
                x: 10
                y: 10
                width: parent.width - 20
                spacing: 6
                RowLayout {
                    Layout.fillWidth: true
                    Rotulo { text: "Contagem de" }
                    Label {
                        text: pagina.tela ? pagina.tela.datEst : ""
                        font.bold: true
                        Layout.fillWidth: true
                    }
                }
                Rotulo { text: "Produto" }
                RowLayout {
                    Layout.fillWidth: true
                    CampoTexto {
                        Layout.fillWidth: true
                        readOnly: true
                        text: pagina.tela ? pagina.tela.codPro : ""
                        placeholderText: "Escolha um produto"
                    }
                    Callout {
                        id: calloutbuttonProduto
                        text: "Produtos"
                        larguraPainel: Math.min(pagina.width - 16, 380)
                        onAbriu: pagina.tela.calloutbuttonProduto_openHandler()
                        RowLayout {
                            Layout.fillWidth: true
                            ColumnLayout {
                                Layout.preferredWidth: 1
                                Layout.fillWidth: true
                                Rotulo { text: "Código" }
                                CampoTexto {
                                    Layout.fillWidth: true
                                    inputMethodHints: Qt.ImhDigitsOnly
                                    text: pagina.tela ? pagina.tela.searchCOD : ""
                                    onTextEdited: pagina.tela.searchCOD = text
                                }
                            }
                            ColumnLayout {
                                Layout.preferredWidth: 2
                                Layout.fillWidth: true
                                Rotulo { text: "Descrição" }
                                CampoTexto {
                                    Layout.fillWidth: true
                                    text: pagina.tela ? pagina.tela.searchDES : ""
                                    onTextEdited: pagina.tela.searchDES = text
                                }
                            }
                        }
                        RowLayout {
                            Layout.fillWidth: true
                            ColumnLayout {
                                Layout.preferredWidth: 1
                                Layout.fillWidth: true
                                CaixaMarcacao {
                                    text: "Grupo"
                                    checked: pagina.tela ? pagina.tela.ckGrupo : false
                                    onToggled: pagina.tela.ckGrupo_clickHandler(checked)
                                }
                                ListaSpinner {
                                    Layout.fillWidth: true
                                    implicitHeight: 110
                                    papel: "DESGFA"
                                    model: pagina.tela ? pagina.tela.grupos : []
                                    currentIndex: pagina.tela ? pagina.tela.indiceGrupo : -1
                                    onTocou: (indice) => pagina.tela.spinnerGrupo_clickHandler(indice)
                                }
                            }
                            ColumnLayout {
                                Layout.preferredWidth: 1
                                Layout.fillWidth: true
                                CaixaMarcacao {
                                    text: "Família"
                                    checked: pagina.tela ? pagina.tela.ckFamilia : false
                                    onToggled: pagina.tela.ckFamilia_clickHandler(checked)
                                }
                                ListaSpinner {
                                    Layout.fillWidth: true
                                    implicitHeight: 110
                                    papel: "DESFAM"
                                    model: pagina.tela ? pagina.tela.familias : []
                                    currentIndex: pagina.tela ? pagina.tela.indiceFamilia : -1
                                    onTocou: (indice) => pagina.tela.spinnerFamilia_clickHandler(indice)
                                }
                            }
                        }
                        RowLayout {
                            Layout.fillWidth: true
                            CaixaMarcacao {
                                text: "Já comprados"
                                Layout.fillWidth: true
                                checked: pagina.tela ? pagina.tela.ckUltPrc : false
                                onToggled: pagina.tela.ckUltPrc = checked
                            }
                            BotaoAcao {
                                text: "Listar"
                                principal: true
                                onClicked: pagina.tela.btListar_clickHandler()
                            }
                        }
                        ListaSpinner {
                            id: spinnerProduto
                            objectName: "spinnerProduto"
                            Layout.fillWidth: true
                            implicitHeight: 200
                            model: pagina.tela ? pagina.tela.produtos : []
                            currentIndex: pagina.tela ? pagina.tela.indiceProduto : -1
                            onAtYEndChanged: if (atYEnd && count > 0) pagina.tela.maisProdutos()
                            delegate: EstoqueClienteInnerClass0 {
                                selecionada: ListView.isCurrentItem
                                onSelecionar: pagina.tela.spinnerProduto_clickHandler(index)
                                onAbrir: calloutbuttonProduto.fecha()
                            }
                        }
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        Label {
                            // Tapping the caption raises the quantity to the next whole package.
                            text: "Quantidade  (toque: +1 embalagem)"
                            font.pixelSize: 13
                            color: "#1B4F72"
                            font.underline: true
                            TapHandler { onTapped: pagina.tela.lbQuantidade_clickHandler() }
                        }
                        CampoTexto {
                            Layout.fillWidth: true
                            inputMethodHints: Qt.ImhFormattedNumbersOnly
                            text: pagina.tela ? pagina.tela.qtdEst : "0"
                            onTextEdited: pagina.tela.qtdEst_changeHandler(text)
                        }
                    }
                    BotaoAcao {
                        text: "Incluir"
                        principal: true
                        Layout.alignment: Qt.AlignBottom
                        onClicked: pagina.tela.btIncluir_clickHandler()
                    }
                    BotaoAcao {
                        text: "Remover"
                        Layout.alignment: Qt.AlignBottom
                        onClicked: pagina.tela.btRemover_clickHandler()
                    }
                }
            }
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: "#C9CDD2" }
        }

        ListaPaginada {
            id: lstEstoque
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: pagina.tela ? pagina.tela.dataProvider : []
            selecionado: pagina.tela ? pagina.tela.selecionado : -1
            textoVazio: "Nenhum produto contado."
            delegate: EstoqueRenderer {
                onSelecionar: pagina.tela.selecionado = index
            }
        }
    }
}
