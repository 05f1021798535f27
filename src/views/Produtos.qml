import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import TrilhoVenda
import "componentes"
import "../ItemRenderer"

TelaBase {
    id: pagina
    title: "Lista de Produtos"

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
            larguraPainel: Math.min(pagina.width - 16, 380)
            onAbriu: pagina.tela.calloutFiltro_openHandler()
            Rotulo { text: "Descrição" }
            CampoTexto {
                Layout.fillWidth: true
                text: pagina.tela ? pagina.tela.searchDES : ""
                onTextEdited: pagina.tela.searchDES = text
            }
            Rotulo { text: "Código" }
            CampoTexto {
                Layout.fillWidth: true
                inputMethodHints: Qt.ImhDigitsOnly
                text: pagina.tela ? pagina.tela.searchCOD : ""
                onTextEdited: pagina.tela.searchCOD = text
            }
            RowLayout {
                spacing: 8
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Rotulo { text: "Grupo" }
                    ListaSpinner {
                        Layout.fillWidth: true
                        implicitHeight: 132
                        papel: "DESGFA"
                        model: pagina.tela ? pagina.tela.grupos : []
                        currentIndex: pagina.tela ? pagina.tela.indiceGrupo : -1
                        onTocou: (indice) => pagina.tela.spinnerGrupo_clickHandler(indice)
                        onDuploToque: filtro.fecha()
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Rotulo { text: "Família" }
                    ListaSpinner {
                        Layout.fillWidth: true
                        implicitHeight: 132
                        papel: "DESFAM"
                        model: pagina.tela ? pagina.tela.familias : []
                        currentIndex: pagina.tela ? pagina.tela.indiceFamilia : -1
                        onTocou: (indice) => pagina.tela.spinnerFamilia_clickHandler(indice)
                        onDuploToque: filtro.fecha()
                    }
                }
            }
            Rotulo { text: "Tabela de preço" }
            ListaSpinner {
                Layout.fillWidth: true
                implicitHeight: 132
                papel: "DESTAB"
                model: pagina.tela ? pagina.tela.tabelas : []
                currentIndex: pagina.tela ? pagina.tela.indiceTabela : -1
                onTocou: (indice) => pagina.tela.spinnerTabela_clickHandler(indice)
                onDuploToque: filtro.fecha()
            }
            CaixaMarcacao {
                text: "Alterados nos últimos 5 dias"
                checked: pagina.tela ? pagina.tela.ckAlteracao : false
                onToggled: pagina.tela.ckAlteracao = checked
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
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ListaPaginada {
            id: lista
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: pagina.tela ? pagina.tela.dataProvider : []
            selecionado: pagina.tela ? pagina.tela.selecionado : -1
            textoVazio: "Nenhum produto encontrado."
            onAnterior: pagina.tela.paginaAnterior()
            onProxima: pagina.tela.proximaPagina()
            delegate: ProdutoItemRenderer {
                onSelecionar: pagina.tela.lstProdutos_clickHandler(index)
            }
        }

        Rectangle {
            Layout.fillWidth: true
            visible: pagina.tela ? pagina.tela.temProduto : false
            implicitHeight: detalhes.implicitHeight + 20
            color: "#FFFFFF"
            Rectangle { width: parent.width; height: 1; color: "#C9CDD2" }
            GridLayout {
                id: detalhes
                anchors.fill: parent
                anchors.margins: 10
                columns: 2
                columnSpacing: 12
                rowSpacing: 4
                Rotulo { text: "Família" }
                Label { text: pagina.tela ? pagina.tela.famPro : ""; textFormat: Text.PlainText; elide: Text.ElideRight; Layout.fillWidth: true }
                Rotulo { text: "Estoque" }
                Label { text: pagina.tela ? pagina.tela.estPro : ""; textFormat: Text.PlainText }
                Rotulo { text: "Preço" }
                Label { text: pagina.tela ? pagina.tela.prcTab : ""; font.bold: true; color: "#1B4F72" }
                Rotulo { text: "Alteração da tabela" }
                Label { text: pagina.tela ? pagina.tela.datAlt : "" }
                Rotulo { text: "Novo preço" }
                Label { text: pagina.tela ? pagina.tela.novPrv : "" }
                Rotulo { text: "Comissão" }
                Label { text: pagina.tela ? pagina.tela.desCos : ""; textFormat: Text.PlainText; elide: Text.ElideRight; Layout.fillWidth: true }
            }
        }
    }
}
