import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import TrilhoVenda
import "componentes"

TelaBase {
    id: pagina
    title: "Cadastro de Clientes"
    readonly property bool livre: pagina.tela ? !pagina.tela.bloqueado : true
    readonly property var campos: pagina.tela ? pagina.tela.campos : ({})
    readonly property var cores: pagina.tela ? pagina.tela.cores : ({})

    header: BarraAcoes {
        titulo: pagina.title
        onVoltar: pagina.tela.btVoltar_clickHandler()
        BotaoBarra {
            text: "⌂"
            dica: "Menu principal"
            onClicked: pagina.tela.btHome_clickHandler()
        }
        BotaoBarra {
            text: "Salvar"
            font.pixelSize: 16
            onClicked: pagina.tela.btSalvar_clickHandler()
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
            spacing: 8

            RowLayout {
                Layout.fillWidth: true
                ColumnLayout {
                    spacing: 2
                    Rotulo { text: "Código" }
                    CampoTexto {
                        implicitWidth: 110
                        readOnly: true
                        enabled: false
                        text: pagina.campos.CODCLI || ""
                    }
                }
                Item { Layout.fillWidth: true }
                Label {
                    text: pagina.campos.REDECLI || ""
                    visible: text !== ""
                    font.bold: true
                    color: "#1B4F72"
                }
            }
            CampoForm { tela: pagina.tela; campo: "RAZCLI"; rotulo: "Razão social"; editavel: pagina.livre }
            CampoForm { tela: pagina.tela; campo: "FANCLI"; rotulo: "Nome fantasia"; editavel: pagina.livre }
            CampoForm { tela: pagina.tela; campo: "CPFCGC"; rotulo: "CPF/CNPJ"; editavel: pagina.livre; dicas: Qt.ImhPreferNumbers }
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: pessoa.implicitHeight + 8
                radius: 4
                color: pagina.cores.TIPPES || "#F1F2F3"
                RowLayout {
                    id: pessoa
                    anchors.fill: parent
                    anchors.margins: 4
                    BotaoOpcao {
                        text: "Pessoa física"
                        enabled: pagina.livre
                        checked: pagina.tela ? pagina.tela.tipPes === "F" : false
                        onClicked: pagina.tela.rbTipo_clickHandler("F")
                    }
                    BotaoOpcao {
                        text: "Pessoa jurídica"
                        enabled: pagina.livre
                        checked: pagina.tela ? pagina.tela.tipPes === "J" : false
                        onClicked: pagina.tela.rbTipo_clickHandler("J")
                    }
                }
            }
            CampoForm { tela: pagina.tela; campo: "NUMIES"; rotulo: "Inscrição estadual"; editavel: pagina.livre }
            CampoEscolha {
                id: situacao
                rotulo: "Situação"
                texto: pagina.campos.SITUACAO || ""
                editavel: pagina.livre
                ListaSpinner {
                    Layout.fillWidth: true
                    implicitHeight: 132
                    model: pagina.tela ? pagina.tela.situacoes : []
                    onTocou: (indice) => pagina.tela.spinnerSituacao_clickHandler(indice)
                    escolha: situacao
                }
            }
            CampoEscolha {
                id: tipo
                rotulo: "Tipo de cliente"
                texto: pagina.campos.DESTIP || ""
                editavel: pagina.livre
                onAbriu: pagina.tela.calloutTipo_openHandler()
                ListaSpinner {
                    Layout.fillWidth: true
                    papel: "DESTIP"
                    model: pagina.tela ? pagina.tela.tipos : []
                    onTocou: (indice) => pagina.tela.spinnerTipo_clickHandler(indice)
                    escolha: tipo
                }
            }
            CampoForm { tela: pagina.tela; campo: "ENDEND"; rotulo: "Endereço"; editavel: pagina.livre }
            RowLayout {
                Layout.fillWidth: true
                CampoForm { tela: pagina.tela; campo: "NUMEND"; rotulo: "Número"; editavel: pagina.livre; Layout.preferredWidth: 1 }
                CampoForm { tela: pagina.tela; campo: "CEPEND"; rotulo: "CEP"; editavel: pagina.livre; dicas: Qt.ImhDigitsOnly; Layout.preferredWidth: 1 }
            }
            CampoForm { tela: pagina.tela; campo: "BAIEND"; rotulo: "Bairro"; editavel: pagina.livre }
            CampoEscolha {
                id: cidade
                rotulo: "Cidade"
                texto: pagina.campos.CIDADE || ""
                cor: pagina.cores.CODCID || "#F1F2F3"
                editavel: pagina.livre
                larguraPainel: Math.min(pagina.width - 16, 360)
                onAbriu: pagina.tela.calloutCidade_openHandler()
                RowLayout {
                    Layout.fillWidth: true
                    ColumnLayout {
                        Rotulo { text: "UF" }
                        ListaSpinner {
                            implicitWidth: 72
                            implicitHeight: 176
                            model: pagina.tela ? pagina.tela.estados : []
                            currentIndex: pagina.tela ? pagina.tela.indiceEstado : -1
                            onTocou: (indice) => pagina.tela.spinnerEstado_clickHandler(indice)
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        Rotulo { text: "Cidade" }
                        RowLayout {
                            Layout.fillWidth: true
                            CampoTexto {
                                Layout.fillWidth: true
                                placeholderText: "Início do nome"
                                text: pagina.tela ? pagina.tela.buscaCidade : ""
                                onTextEdited: pagina.tela.buscaCidade = text
                            }
                            BotaoAcao {
                                text: "Buscar"
                                onClicked: pagina.tela.btBuscarCidade_clickHandler()
                            }
                        }
                        ListaSpinner {
                            Layout.fillWidth: true
                            implicitHeight: 124
                            papel: "NOMCID"
                            model: pagina.tela ? pagina.tela.cidades : []
                            currentIndex: pagina.tela ? pagina.tela.indiceCidade : -1
                            indiceDaTela: true
                            onTocou: (indice) => pagina.tela.spinnerCidade_clickHandler(indice)
                            escolha: cidade
                        }
                    }
                }
            }
            RowLayout {
                Layout.fillWidth: true
                CampoForm { tela: pagina.tela; campo: "DDAEND"; rotulo: "DDD"; dicas: Qt.ImhDigitsOnly; Layout.preferredWidth: 1 }
                CampoForm { tela: pagina.tela; campo: "TEAEND"; rotulo: "Telefone"; dicas: Qt.ImhDialableCharactersOnly; Layout.preferredWidth: 3 }
            }
            CampoForm { tela: pagina.tela; campo: "FONEMB"; rotulo: "Outro telefone"; dicas: Qt.ImhDialableCharactersOnly }
            CampoForm { tela: pagina.tela; campo: "CNTEMB"; rotulo: "Contato" }
            CampoForm { tela: pagina.tela; campo: "EMLEMB"; rotulo: "E-mail"; dicas: Qt.ImhEmailCharactersOnly }
            GridLayout {
                Layout.fillWidth: true
                columns: 3
                columnSpacing: 16 // the three amounts must not read as one
                Rotulo { text: "Limite de crédito" }
                Rotulo { text: "Em aberto" }
                Rotulo { text: "Em atraso" }
                Label { text: pagina.campos.LIMCRE || ""; font.bold: true }
                Label { text: pagina.campos.ABTCLI || ""; font.bold: true }
                Label { text: pagina.campos.ATRCLI || ""; font.bold: true; color: "#B03A2E" }
            }
        }
    }
}
