import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qt.labs.folderlistmodel

// The save dialog of a printout, sized for a finger: the folder it saves in, the folders and
// PDF files there (a tap on a folder enters it, "Pasta acima" goes up, a tap on a file takes its
// name), the file name, "Cancelar" and "Salvar" (Return in the name saves too). Moving between
// folders never touches the name.
Popup {
    id: dialogo
    property string titulo: "Salvar PDF"
    property url pasta
    readonly property string nome: campoNome.text.trim()
    signal salvar(url pasta, string nome)

    function abre(pastaInicial, nomeInicial) {
        pasta = pastaInicial
        campoNome.text = nomeInicial
        open()
    }
    function confirma() {
        if (nome === "")
            return
        const p = pasta
        const n = nome
        close()
        salvar(p, n)
    }
    // The folder as a person reads it, ending in "/".
    function caminho(u) {
        const p = decodeURIComponent(u.toString().replace(/^file:\/\//, ""))
        return p.endsWith("/") ? p : p + "/"
    }

    parent: Overlay.overlay
    x: 8
    y: 8
    width: parent ? parent.width - 16 : 464
    height: parent ? parent.height - 16 : 784
    modal: true
    focus: true
    padding: 0
    closePolicy: Popup.CloseOnEscape
    onOpened: campoNome.forceActiveFocus()

    background: Rectangle {
        color: "#FFFFFF"
        radius: 10
        border.color: "#1B4F72"
    }

    FolderListModel {
        id: modelo
        folder: dialogo.pasta
        showDirsFirst: true
        showDotAndDotDot: false
        showHidden: false
        caseSensitive: false
        nameFilters: ["*.pdf"]
    }

    contentItem: ColumnLayout {
        spacing: 8

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 48
            color: "#1B4F72"
            radius: 10
            // Square below: only the dialog's top corners are round.
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: parent.radius; color: parent.color }
            Label {
                anchors.fill: parent
                anchors.leftMargin: 14
                verticalAlignment: Text.AlignVCenter
                text: dialogo.titulo
                color: "white"
                font.pixelSize: 18
                font.bold: true
                textFormat: Text.PlainText
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            spacing: 6
            Rotulo { text: "Pasta" }
            RowLayout {
                Layout.fillWidth: true
                Label {
                    objectName: "pastaDialogo"
                    Layout.fillWidth: true
                    text: dialogo.caminho(dialogo.pasta)
                    font.pixelSize: 15
                    color: "#1B2631"
                    wrapMode: Text.WrapAnywhere
                    maximumLineCount: 3
                    elide: Text.ElideLeft
                    textFormat: Text.PlainText
                }
                BotaoAcao {
                    objectName: "pastaAcima"
                    text: "Pasta acima"
                    enabled: modelo.parentFolder.toString() !== ""
                             && modelo.parentFolder.toString() !== dialogo.pasta.toString()
                    onClicked: dialogo.pasta = modelo.parentFolder
                }
            }
        }

        ListView {
            id: lista
            objectName: "listaPastas"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            clip: true
            currentIndex: -1
            boundsBehavior: Flickable.StopAtBounds
            model: modelo
            ScrollBar.vertical: ScrollBar {}
            delegate: LinhaLista {
                required property string fileName
                required property url fileUrl
                required property bool fileIsDir
                required property date fileModified
                selecionada: false
                implicitHeight: Math.max(56, implicitContentHeight + topPadding + bottomPadding)
                rotulo: fileIsDir ? fileName + "/" : fileName
                rotuloForte: fileIsDir
                mensagem: fileIsDir ? "Pasta" : Qt.formatDateTime(fileModified, "dd/MM/yyyy HH:mm")
                onSelecionar: {
                    if (fileIsDir)
                        dialogo.pasta = fileUrl
                    else
                        campoNome.text = fileName
                }
            }
            Label {
                anchors.centerIn: parent
                visible: lista.count === 0 && modelo.status === FolderListModel.Ready
                text: "Nenhum PDF nesta pasta."
                font.pixelSize: 14
                color: "#5B6670"
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            Layout.bottomMargin: 12
            spacing: 6
            Rotulo { text: "Nome do arquivo" }
            CampoTexto {
                id: campoNome
                objectName: "nomeArquivo"
                Layout.fillWidth: true
                inputMethodHints: Qt.ImhNoPredictiveText
                onAccepted: dialogo.confirma()
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 6
                spacing: 10
                BotaoAcao {
                    objectName: "cancelarDialogo"
                    Layout.fillWidth: true
                    text: "Cancelar"
                    onClicked: dialogo.close()
                }
                BotaoAcao {
                    objectName: "salvarDialogo"
                    Layout.fillWidth: true
                    text: "Salvar"
                    principal: true
                    enabled: dialogo.nome !== ""
                    onClicked: dialogo.confirma()
                }
            }
        }
    }
}
