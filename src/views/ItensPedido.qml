import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import TrilhoVenda
import "componentes"
import "../ItemRenderer"

TelaBase {
    id: pagina
    title: pagina.tela ? pagina.tela.titulo : "Itens do Pedido"
    readonly property bool digitado: pagina.tela ? !pagina.tela.somenteVisualiza : false

    header: BarraAcoes {
        titulo: pagina.title
        mostraPaginas: true
        paginas: pagina.tela ? pagina.tela.lbPaginas : ""
        menuPaginas: true
        onVoltar: pagina.tela.btVoltar_clickHandler()
        onAnterior: pagina.tela.paginaAnterior()
        onProxima: pagina.tela.proximaPagina()

        Callout {
            id: calculadora
            objectName: "calculadora"
            text: "Calc."
            naBarra: true
            larguraPainel: Math.min(pagina.width - 16, 300)
            property var calc: pagina.tela ? pagina.tela.calculadora : null
            Label {
                objectName: "lbCalculo"
                Layout.fillWidth: true
                text: calculadora.calc ? calculadora.calc.lbCalculo : ""
                horizontalAlignment: Text.AlignRight
                color: "#5B6670"
                font.pixelSize: 13
                elide: Text.ElideLeft
            }
            Label {
                objectName: "lbExibe"
                Layout.fillWidth: true
                text: calculadora.calc ? calculadora.calc.lbExibe : ""
                horizontalAlignment: Text.AlignRight
                font.pixelSize: 26
                font.bold: true
                elide: Text.ElideLeft
                background: Rectangle { color: "#F1F2F3"; radius: 4 }
                padding: 6
            }
            GridLayout {
                Layout.fillWidth: true
                columns: 4
                columnSpacing: 4
                rowSpacing: 4
                Repeater {
                    model: ["7", "8", "9", "/", "4", "5", "6", "*", "1", "2", "3", "-", "0", ",", "=", "+", "C", "CE"]
                    delegate: Button {
                        required property string modelData
                        objectName: "tecla" + modelData
                        text: modelData
                        font.pixelSize: 18
                        Layout.fillWidth: true
                        Layout.columnSpan: modelData === "C" || modelData === "CE" ? 2 : 1
                        implicitHeight: 46
                        onClicked: {
                            const c = calculadora.calc
                            if (modelData >= "0" && modelData <= "9")
                                c.digito(Number(modelData))
                            else if (modelData === ",")
                                c.btDecimal_clickHandler()
                            else if (modelData === "=")
                                c.btRes_clickHandler()
                            else if (modelData === "C")
                                c.btZera_clickHandler()
                            else if (modelData === "CE")
                                c.btApaga_clickHandler()
                            else
                                c.operador(modelData)
                        }
                    }
                }
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: entrada.implicitHeight + 12
            color: "#FFFFFF"
            // A swipe to the right over the entry rows goes back, as over the list.
            DragHandler {
                target: null
                yAxis.enabled: false
                onActiveChanged: if (!active && translation.x > 60) pagina.tela.gestoDireita()
            }
            ColumnLayout {
                id: entrada
                x: 8
                y: 6
                width: parent.width - 16
                spacing: 4

                RowLayout {
                    id: gSeleciona
                    visible: pagina.digitado
                    Layout.fillWidth: true
                    CampoTexto {
                        objectName: "codPro"
                        Layout.fillWidth: true
                        readOnly: true
                        text: pagina.tela ? pagina.tela.codPro : ""
                        placeholderText: "Escolha um produto"
                        font.pixelSize: 14
                    }
                    Callout {
                        id: calloutbuttonProduto
                        objectName: "calloutbuttonProduto"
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
                                    objectName: "searchCOD"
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
                                    objectName: "searchDES"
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
                                    implicitHeight: 100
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
                                    implicitHeight: 100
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
                                objectName: "btListar"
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
                            delegate: ItensPedidoInnerClass0 {
                                selecionada: ListView.isCurrentItem
                                onSelecionar: pagina.tela.spinnerProduto_clickHandler(index)
                                onAbrir: calloutbuttonProduto.fecha()
                            }
                        }
                    }
                    Callout {
                        id: calloutbuttonTabela
                        objectName: "calloutbuttonTabela"
                        text: "Faixa"
                        fechavel: true
                        larguraPainel: Math.min(pagina.width - 24, 340) // room for a whole band caption
                        onAbriu: pagina.tela.calloutbuttonTabela_openHandler()
                        ListaSpinner {
                            objectName: "spinnerComissao"
                            Layout.fillWidth: true
                            implicitHeight: 180
                            model: pagina.tela ? pagina.tela.comissoes : []
                            currentIndex: pagina.tela ? pagina.tela.indiceComissao : -1
                            delegate: ItemDelegate {
                                required property var modelData
                                required property int index
                                width: ListView.view.width
                                height: 44
                                text: "Desconto " + Formato.quantidade(modelData.PCTDCT) + "%  ·  comissão "
                                      + Formato.quantidade(modelData.PCTCOS) + "%"
                                font.pixelSize: 14
                                background: Item {}
                                onClicked: {
                                    pagina.tela.spinnerComissao_clickHandler(index)
                                    ListView.view.currentIndex = index
                                    calloutbuttonTabela.escolheu()
                                }
                                onDoubleClicked: calloutbuttonTabela.fecha()
                            }
                        }
                    }
                }

                RowLayout {
                    id: hGroup1
                    visible: pagina.digitado
                    Layout.fillWidth: true
                    ColumnLayout {
                        spacing: 1
                        Rotulo { text: "Preço" }
                        CampoTexto {
                            objectName: "prcPro"
                            Layout.preferredWidth: 96
                            inputMethodHints: Qt.ImhFormattedNumbersOnly
                            validator: RegularExpressionValidator { regularExpression: /[0-9]*[.,]?[0-9]*/ }
                            text: pagina.tela ? pagina.tela.prcPro : ""
                            onTextEdited: pagina.tela.prcPro_changeHandler(text)
                        }
                    }
                    ColumnLayout {
                        spacing: 1
                        Rotulo { text: "Faixa %" }
                        CampoTexto {
                            objectName: "tabPro"
                            Layout.preferredWidth: 64
                            readOnly: true
                            text: pagina.tela ? pagina.tela.tabPro : ""
                        }
                    }
                    ColumnLayout {
                        spacing: 1
                        Rotulo { text: "Desc. %" }
                        CampoTexto {
                            objectName: "desPro"
                            Layout.preferredWidth: 72
                            inputMethodHints: Qt.ImhFormattedNumbersOnly
                            validator: RegularExpressionValidator { regularExpression: /[0-9]*[.,]?[0-9]*/ }
                            text: pagina.tela ? pagina.tela.desPro : ""
                            onTextEdited: pagina.tela.desPro_changeHandler(text)
                        }
                    }
                    Item { Layout.fillWidth: true }
                    ToolButton {
                        objectName: "btPromocao"
                        enabled: pagina.tela ? pagina.tela.promocaoAtiva : false
                        icon.source: pagina.tela ? "qrc:/TrilhoVenda/" + pagina.tela.iconePromocao : ""
                        icon.color: "transparent"
                        icon.width: 32
                        icon.height: 32
                        implicitWidth: 48
                        implicitHeight: 48
                        ToolTip.visible: hovered
                        ToolTip.text: "Preço de promoção"
                        onClicked: pagina.tela.btPromocao_clickHandler()
                    }
                }

                RowLayout {
                    id: hGroup2
                    visible: pagina.digitado
                    Layout.fillWidth: true
                    ColumnLayout {
                        spacing: 1
                        Label {
                            objectName: "lbQtde"
                            // Tapping the caption raises the quantity to the next whole package.
                            text: "Qtde (+1 emb.)"
                            font.pixelSize: 13
                            color: "#1B4F72"
                            font.underline: true
                            TapHandler { onTapped: pagina.tela.lbQtde_clickHandler() }
                        }
                        CampoTexto {
                            objectName: "qtdPro"
                            Layout.preferredWidth: 96
                            inputMethodHints: Qt.ImhFormattedNumbersOnly
                            validator: RegularExpressionValidator { regularExpression: /[0-9]*[.,]?[0-9]*/ }
                            text: pagina.tela ? pagina.tela.qtdPro : ""
                            onTextEdited: pagina.tela.qtdPro_changeHandler(text)
                        }
                    }
                    ColumnLayout {
                        spacing: 1
                        Label {
                            text: "Total (recalcular)"
                            font.pixelSize: 13
                            color: "#1B4F72"
                            font.underline: true
                            TapHandler { onTapped: pagina.tela.lbRecalcula_clickHandler() }
                        }
                        CampoTexto {
                            objectName: "totPro"
                            Layout.fillWidth: true
                            readOnly: true
                            text: pagina.tela ? pagina.tela.totPro : ""
                        }
                    }
                    ColumnLayout {
                        spacing: 1
                        Label {
                            objectName: "lbQtdCx"
                            text: pagina.tela ? pagina.tela.lbQtdCx : ""
                            font.pixelSize: 13
                        }
                        Label {
                            objectName: "lbValorCx"
                            text: pagina.tela ? pagina.tela.lbValorCx : ""
                            font.pixelSize: 13
                        }
                    }
                }

                RowLayout {
                    id: hGroup3
                    visible: pagina.digitado
                    Layout.fillWidth: true
                    ColumnLayout {
                        spacing: 1
                        Layout.fillWidth: true
                        Label {
                            objectName: "lbUltPrc"
                            text: "Último preço: " + (pagina.tela ? pagina.tela.ultPro : "")
                            font.pixelSize: 13
                            color: "#1B4F72"
                            font.underline: true
                            TapHandler { onTapped: pagina.tela.lbUltPrc_clickHandler() }
                        }
                        Label {
                            text: pagina.tela ? pagina.tela.lbUltPrc : ""
                            font.pixelSize: 12
                            color: "#5B6670"
                            visible: text !== ""
                        }
                        Label {
                            objectName: "lbSugestao"
                            visible: pagina.tela ? pagina.tela.sugestaoVisivel : false
                            text: "Sugestão de pedido"
                            font.pixelSize: 13
                            font.bold: true
                            color: "#B9770E"
                            font.underline: true
                            TapHandler { onTapped: pagina.tela.lbSugestao_clickHandler() }
                        }
                    }
                    BotaoAcao {
                        objectName: "btIncluir"
                        text: "+ Incluir"
                        principal: true
                        onClicked: pagina.tela.btIncluir_clickHandler()
                    }
                    BotaoAcao {
                        objectName: "btRemover"
                        text: "− Remover"
                        onClicked: pagina.tela.btRemover_clickHandler()
                    }
                }

                GridLayout {
                    Layout.fillWidth: true
                    columns: 4
                    columnSpacing: 6
                    rowSpacing: 0
                    Rotulo { text: "Total" }
                    Rotulo { text: "Saldo flex" }
                    Rotulo { text: "Flex pedido" }
                    Rotulo { text: "Flex gerado" }
                    Label { objectName: "totPdf"; text: pagina.tela ? pagina.tela.totPdf : ""; font.bold: true; font.pixelSize: 14 }
                    Label { objectName: "saldoFlx"; text: pagina.tela ? pagina.tela.saldoFlx : ""; font.pixelSize: 13 }
                    Label { objectName: "pedFLx"; text: pagina.tela ? pagina.tela.pedFLx : ""; font.pixelSize: 13 }
                    Label { objectName: "saldoGer"; text: pagina.tela ? pagina.tela.saldoGer : ""; font.pixelSize: 13 }
                }
            }
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: "#C9CDD2" }
        }

        ListaPaginada {
            id: lstPedido
            objectName: "lstPedido"
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: pagina.tela ? pagina.tela.dataProvider : []
            selecionado: pagina.tela ? pagina.tela.selecionado : -1
            textoVazio: "Nenhum item no pedido."
            // A swipe to the right goes back to the header; pages move through the view menu.
            onAnterior: pagina.tela.gestoDireita()
            onProxima: pagina.tela.gestoEsquerda()
            delegate: ItemPedItemRenderer {
                onSelecionar: pagina.tela.selecionado = index
            }
        }
    }
}
