import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import TrilhoVenda

// The main menu. The reminder banner is not part of this page: the application window shows it
// above everything while this screen's banner is on (see Main.qml).
Page {
    id: pagina
    property var tela
    title: "Força de Venda"

    background: Rectangle { color: "#EEF2F5" }

    header: ToolBar {
        height: 70
        background: Rectangle { color: "#1B4F72" }
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 16
            spacing: 8
            ColumnLayout {
                spacing: 2
                Layout.fillWidth: true
                Label {
                    text: "Força de Venda"
                    color: "#FFFFFF"
                    font.pixelSize: 21
                    font.bold: true
                }
                Label {
                    objectName: "nomUsu"
                    text: pagina.tela ? pagina.tela.nomUsu : ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: "#D6EAF8"
                    font.pixelSize: 14
                    Layout.fillWidth: true
                }
            }
            ToolButton {
                objectName: "btLogar"
                Layout.preferredWidth: 64
                Layout.fillHeight: true
                display: AbstractButton.TextUnderIcon
                icon.source: "qrc:/TrilhoVenda/assets/icons/login2.png"
                icon.color: "transparent"
                icon.width: 30
                icon.height: 30
                text: "Sair"
                font.pixelSize: 12
                palette.buttonText: "#FFFFFF"
                onClicked: if (pagina.tela) pagina.tela.btLogar_clickHandler()
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 12
        // Room for the banner, which floats from y 70 to 103 of the window.
        anchors.topMargin: 44
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            Label {
                text: "Última atualização:"
                color: "#566573"
                font.pixelSize: 14
            }
            Label {
                objectName: "atlUsu"
                text: pagina.tela ? pagina.tela.atlUsu : ""
                textFormat: Text.PlainText
                color: "#1B2631"
                font.pixelSize: 14
                font.bold: true
                Layout.fillWidth: true
            }
        }

        GridLayout {
            id: grade
            columns: pagina.width > pagina.height ? 5 : 3
            rowSpacing: 10
            columnSpacing: 10
            Layout.fillWidth: true
            Layout.fillHeight: true

            Repeater {
                model: [
                    { nome: "btCliente", icone: "Cliente", texto: "Clientes" },
                    { nome: "btProduto", icone: "Produto", texto: "Produtos" },
                    { nome: "btPedido", icone: "Pedidos", texto: "Pedidos" },
                    { nome: "btFinanceiro", icone: "Financeiro", texto: "Info. Financ." },
                    { nome: "btMensagem", icone: "Mensagem", texto: "Mensagens" },
                    { nome: "btAgenda", icone: "agenda2", texto: "Agenda" },
                    { nome: "btRelatorio", icone: "Relatorio", texto: "Relatórios" },
                    { nome: "btSupervisor", icone: "Supervisor", texto: "Supervisor" },
                    { nome: "btAtualizar", icone: "Atualizar", texto: "Atualizar" }
                ]
                delegate: Button {
                    required property var modelData
                    objectName: modelData.nome
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.minimumHeight: 88
                    Layout.preferredWidth: 1
                    display: AbstractButton.TextUnderIcon
                    icon.source: "qrc:/TrilhoVenda/assets/icons/" + modelData.icone + ".png"
                    icon.color: "transparent"
                    icon.width: 44
                    icon.height: 44
                    text: modelData.texto
                    font.pixelSize: 15
                    background: Rectangle {
                        radius: 10
                        color: parent.down ? "#D4E6F1" : "#FFFFFF"
                        border.color: "#AEB6BF"
                        border.width: 1
                    }
                    onClicked: if (pagina.tela) pagina.tela[modelData.nome + "_clickHandler"]()
                }
            }
        }
    }
}
