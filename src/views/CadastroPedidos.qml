import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import TrilhoVenda
import "componentes"

TelaBase {
    id: pagina
    title: "Cadastro de Pedidos"
    readonly property var campos: pagina.tela ? pagina.tela.campos : ({})
    readonly property var cores: pagina.tela ? pagina.tela.cores : ({})
    readonly property bool livre: pagina.tela ? pagina.tela.editavel : false

    header: BarraAcoes {
        titulo: pagina.title
        onVoltar: pagina.tela.btVoltar_clickHandler()
        BotaoBarra {
            objectName: "btHome"
            text: "⌂"
            dica: "Menu principal"
            onClicked: pagina.tela.btHome_clickHandler()
        }
        BotaoBarra {
            objectName: "btItens"
            text: "Itens"
            font.pixelSize: 16
            onClicked: pagina.tela.btItens_clickHandler()
        }
        BotaoBarra {
            objectName: "btSalvar"
            text: "Salvar"
            font.pixelSize: 16
            visible: pagina.livre
            onClicked: pagina.tela.btSalvar_clickHandler()
        }
    }

    // A swipe to the left anywhere opens the items, as the items button does.
    DragHandler {
        id: arrasto
        target: null
        xAxis.enabled: true
        yAxis.enabled: false
        onActiveChanged: {
            if (!active && centroid.position.x - centroid.pressPosition.x < -80)
                pagina.tela.btItens_clickHandler()
        }
    }

    Flickable {
        anchors.fill: parent
        contentHeight: coluna.implicitHeight + 24
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: coluna
            x: 12
            y: 12
            width: parent.width - 24
            spacing: 6

            RowLayout {
                Layout.fillWidth: true
                ColumnLayout {
                    Rotulo { text: "Pedido" }
                    Label { objectName: "codPdf"; text: pagina.campos.codPdf || ""; font.pixelSize: 18; font.bold: true }
                }
                ColumnLayout {
                    Rotulo { text: "Data" }
                    Label { objectName: "datPdf"; text: pagina.campos.datPdf || ""; font.pixelSize: 16 }
                }
                ColumnLayout {
                    Rotulo { text: "Situação" }
                    Label {
                        objectName: "sitPdf"
                        text: pagina.campos.sitPdf || ""
                        font.pixelSize: 16
                        font.bold: true
                        color: pagina.tela && pagina.tela.corSituacao !== "" ? pagina.tela.corSituacao : "#1B2631"
                    }
                }
                Item { Layout.fillWidth: true }
                Label { text: pagina.campos.redCli || ""; font.bold: true; color: "#1B4F72" }
            }

            CampoEscolha {
                id: cliente
                objectName: "codCli"
                rotulo: "Cliente"
                texto: pagina.campos.codCli || ""
                cor: pagina.cores.codCli || "#F1F2F3"
                editavel: pagina.livre
                larguraPainel: Math.min(pagina.width - 24, 380)
                onAbriu: pagina.tela.calloutbuttonCliente_openHandler()
                Rotulo { text: "CPF/CNPJ ou código" }
                CampoTexto {
                    objectName: "searchCPF"
                    Layout.fillWidth: true
                    text: pagina.tela ? pagina.tela.searchCPF : ""
                    onTextEdited: pagina.tela.searchCPF = text
                }
                Rotulo { text: "Nome" }
                CampoTexto {
                    objectName: "searchDES"
                    Layout.fillWidth: true
                    text: pagina.tela ? pagina.tela.searchDES : ""
                    onTextEdited: pagina.tela.searchDES = text
                }
                BotaoAcao {
                    objectName: "btListar"
                    text: "Buscar"
                    Layout.fillWidth: true
                    onClicked: pagina.tela.btListar_clickHandler()
                }
                ListaSpinner {
                    objectName: "spinnerCliente"
                    Layout.fillWidth: true
                    papel: "LSTCLI2"
                    model: pagina.tela ? pagina.tela.clientes : []
                    onTocou: (indice) => pagina.tela.selecionaCliente(indice)
                    escolha: cliente
                }
            }
            Label { text: pagina.campos.codCid || ""; color: "#4A5560" }
            Label {
                text: [pagina.campos.endEnd, pagina.campos.numEnd, pagina.campos.baiEnd, pagina.campos.cepEnd]
                      .filter(function(t) { return t; }).join(", ")
                color: "#4A5560"
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
            }
            RowLayout {
                Layout.fillWidth: true
                Rotulo { text: "Tabela:" }
                Label { text: pagina.campos.codTab || ""; Layout.fillWidth: true }
            }
            GridLayout {
                columns: 3
                columnSpacing: 16 // the three amounts must not read as one
                Layout.fillWidth: true
                Rotulo { text: "Limite" }
                Rotulo { text: "Em aberto" }
                Rotulo { text: "Em atraso" }
                Label { text: pagina.campos.limCre || "" }
                Label { text: pagina.campos.abtCli || "" }
                Label { text: pagina.campos.atrCli || ""; color: "#B03A2E" }
            }

            CampoEscolha {
                id: transacao
                objectName: "codTra"
                rotulo: "Transação"
                texto: pagina.campos.codTra || ""
                cor: pagina.cores.codTra || "#F1F2F3"
                editavel: pagina.livre
                onAbriu: pagina.tela.calloutbuttonTransacao_openHandler()
                ListaSpinner {
                    objectName: "spinnerTransacao"
                    Layout.fillWidth: true
                    papel: "DESTRA"
                    model: pagina.tela ? pagina.tela.transacoes : []
                    onTocou: (indice) => pagina.tela.spinnerTransacao_clickHandler(indice)
                    escolha: transacao
                }
            }
            CampoEscolha {
                id: operacao
                objectName: "codOpe"
                rotulo: "Operação"
                texto: pagina.campos.codOpe || ""
                cor: pagina.cores.codOpe || "#F1F2F3"
                editavel: pagina.livre
                onAbriu: pagina.tela.calloutbuttonOperacao_openHandler()
                ListaSpinner {
                    objectName: "spinnerOperacao"
                    Layout.fillWidth: true
                    papel: "NOMOPE"
                    model: pagina.tela ? pagina.tela.operacoes : []
                    onTocou: (indice) => pagina.tela.spinnerOperacao_clickHandler(indice)
                    escolha: operacao
                }
            }
            CampoEscolha {
                id: condicao
                objectName: "conPgt"
                rotulo: "Condição de pagamento"
                texto: pagina.campos.conPgt || ""
                cor: pagina.cores.conPgt || "#F1F2F3"
                editavel: pagina.livre
                onAbriu: pagina.tela.calloutbuttonPagamento_openHandler()
                ListaSpinner {
                    objectName: "spinnerCondicao"
                    Layout.fillWidth: true
                    papel: "DESCON"
                    model: pagina.tela ? pagina.tela.condicoes : []
                    onTocou: (indice) => pagina.tela.spinnerCondicao_clickHandler(indice)
                    escolha: condicao
                }
            }
            RowLayout {
                CaixaMarcacao {
                    objectName: "ckRetirar"
                    text: "Retirar"
                    enabled: pagina.livre
                    checked: pagina.tela ? pagina.tela.ckRetirar : false
                    onToggled: pagina.tela.ckRetirar_changeHandler(checked)
                }
                CaixaMarcacao {
                    objectName: "ckOrcamento"
                    text: "Orçamento"
                    enabled: pagina.livre
                    checked: pagina.tela ? pagina.tela.ckOrcamento : false
                    onToggled: pagina.tela.ckOrcamento_changeHandler(checked)
                }
            }
            RowLayout {
                Layout.fillWidth: true
                Rotulo { text: "Vendedor:" }
                Label { text: pagina.campos.codVen || ""; Layout.fillWidth: true }
            }
            RowLayout {
                Layout.fillWidth: true
                visible: pagina.tela ? pagina.tela.venSubVisivel : false
                Rotulo { text: "Vendedor substituto:" }
                Label { text: pagina.campos.venSub || ""; Layout.fillWidth: true }
            }
            Rotulo { text: "Observação" }
            CampoTexto {
                objectName: "obsPdf"
                Layout.fillWidth: true
                enabled: pagina.livre
                text: pagina.tela ? pagina.tela.obsPdf : ""
                onTextEdited: pagina.tela.obsPdf = text
            }
            ColumnLayout {
                Layout.fillWidth: true
                visible: pagina.tela ? pagina.tela.motCanVisivel : false
                Rotulo { text: "Motivo do cancelamento" }
                Label { text: pagina.campos.motCan || ""; wrapMode: Text.WordWrap; Layout.fillWidth: true }
            }
            Rotulo { text: "Senha de liberação" }
            CampoTexto {
                objectName: "senOrc"
                Layout.fillWidth: true
                enabled: pagina.livre
                inputMethodHints: Qt.ImhDigitsOnly
                text: pagina.tela ? pagina.tela.senOrc : ""
                onTextEdited: pagina.tela.senOrc = text
            }
            GridLayout {
                columns: 4
                Layout.fillWidth: true
                Rotulo { text: "Total" }
                Label { objectName: "totPdf"; text: pagina.campos.totPdf || ""; font.bold: true }
                Rotulo { text: "Flex usado" }
                Label { text: pagina.campos.pedFlx || "" }
                Rotulo { text: "Flex gerado" }
                Label { text: pagina.campos.saldoGer || "" }
                Rotulo { text: "Saldo flex" }
                Label { text: pagina.campos.saldoFlx || "" }
            }
        }
    }
}
