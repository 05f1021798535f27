import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import TrilhoVenda
import "../skins"

// The synchronisation pop-up: credentials, server, the two runs, Cancel and the progress line.
AlertaSkin {
    id: pagina
    property var tela
    titulo: "Atualização de Dados"
    fechavel: false
    larguraJanela: Math.min(width - 24, 520)

    function focaCampo() {
        if (pagina.tela && pagina.tela.foco === "senUsu")
            senUsu.forceActiveFocus()
        else
            nomUsu.forceActiveFocus()
    }
    Connections {
        target: pagina.tela
        function onFocoChanged() { pagina.focaCampo() }
    }
    // An alert over this pop-up closed: the field it named has the focus again.
    Connections {
        target: Popups
        function onItensChanged() {
            const itens = Popups.itens
            if (pagina.tela && pagina.tela.foco !== "" && itens.length > 0
                    && itens[itens.length - 1].tela === pagina.tela)
                pagina.focaCampo()
        }
    }

    ColumnLayout {
        width: parent.width
        spacing: 6
        Label { text: "Usuário"; font.pixelSize: 15 }
        TextField {
            id: nomUsu
            objectName: "nomUsu"
            font.pixelSize: 17
            enabled: pagina.tela ? pagina.tela.camposHabilitados : false
            inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
            Layout.fillWidth: true
            Layout.preferredHeight: 46
            text: pagina.tela ? pagina.tela.nomUsu : ""
            onTextEdited: if (pagina.tela) pagina.tela.nomUsu = text
            onAccepted: senUsu.forceActiveFocus()
        }
        Label { text: "Senha"; font.pixelSize: 15 }
        TextField {
            id: senUsu
            objectName: "senUsu"
            font.pixelSize: 17
            echoMode: TextInput.Password
            enabled: pagina.tela ? pagina.tela.camposHabilitados : false
            Layout.fillWidth: true
            Layout.preferredHeight: 46
            text: pagina.tela ? pagina.tela.senUsu : ""
            onTextEdited: if (pagina.tela) pagina.tela.senUsu = text
            onAccepted: serWeb.forceActiveFocus()
        }
        Label { text: "Servidor"; font.pixelSize: 15 }
        TextField {
            id: serWeb
            objectName: "serWeb"
            font.pixelSize: 17
            enabled: pagina.tela ? pagina.tela.camposHabilitados : false
            inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText | Qt.ImhUrlCharactersOnly
            Layout.fillWidth: true
            Layout.preferredHeight: 46
            text: pagina.tela ? pagina.tela.serWeb : ""
            onTextEdited: if (pagina.tela) pagina.tela.serWeb = text
            onAccepted: gatWeb.forceActiveFocus()
        }
        Label { text: "Serviço"; font.pixelSize: 15 }
        TextField {
            id: gatWeb
            objectName: "gatWeb"
            font.pixelSize: 17
            enabled: pagina.tela ? pagina.tela.camposHabilitados : false
            inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
            Layout.fillWidth: true
            Layout.preferredHeight: 46
            text: pagina.tela ? pagina.tela.gatWeb : ""
            onTextEdited: if (pagina.tela) pagina.tela.gatWeb = text
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 6
            spacing: 8
            Button {
                objectName: "btOk"
                text: pagina.tela ? pagina.tela.btOkLabel : ""
                icon.source: "qrc:/TrilhoVenda/assets/icons/update.png"
                icon.color: "transparent"
                enabled: pagina.tela ? pagina.tela.btOkHabilitado : false
                highlighted: true
                font.pixelSize: 14
                Layout.fillWidth: true
                Layout.preferredHeight: 60
                onClicked: if (pagina.tela) pagina.tela.btOk_clickHandler()
            }
            Button {
                objectName: "btEnviar"
                text: pagina.tela ? pagina.tela.btEnviarLabel : ""
                icon.source: "qrc:/TrilhoVenda/assets/icons/atualizaPedido.png"
                icon.color: "transparent"
                enabled: pagina.tela ? pagina.tela.btEnviarHabilitado : false
                font.pixelSize: 14
                Layout.fillWidth: true
                Layout.preferredHeight: 60
                onClicked: if (pagina.tela) pagina.tela.btEnviar_clickHandler()
            }
            Button {
                objectName: "btCancela"
                text: "Cancelar"
                icon.source: "qrc:/TrilhoVenda/assets/icons/cancela32.png"
                icon.color: "transparent"
                enabled: pagina.tela ? pagina.tela.btCancelaHabilitado : false
                font.pixelSize: 14
                Layout.fillWidth: true
                Layout.preferredHeight: 60
                onClicked: if (pagina.tela) pagina.tela.btCancela_clickHandler()
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 48
            spacing: 8
            BusyIndicator {
                objectName: "bsAtualiza"
                running: visible
                visible: pagina.tela ? pagina.tela.ocupado : false
                Layout.preferredWidth: pagina.tela ? pagina.tela.larguraOcupado : 0
                Layout.preferredHeight: 44
            }
            Label {
                objectName: "msgAtu"
                text: pagina.tela ? pagina.tela.msgAtu : ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 15
                Layout.fillWidth: true
            }
        }
        Label {
            objectName: "btLimpar"
            visible: pagina.tela ? pagina.tela.btLimparVisivel : false
            text: "Apagar banco de dados"
            color: "#C0392B"
            font.pixelSize: 15
            font.underline: true
            Layout.preferredHeight: 36
            verticalAlignment: Text.AlignVCenter
            TapHandler { onTapped: if (pagina.tela) pagina.tela.btLimpar_clickHandler() }
        }
        Label {
            objectName: "lbAtualizar"
            text: "Baixar nova versão do aplicativo"
            color: "#1B4F72"
            font.pixelSize: 15
            font.underline: true
            Layout.preferredHeight: 36
            verticalAlignment: Text.AlignVCenter
            TapHandler { onTapped: if (pagina.tela) pagina.tela.lbAtualizar_clickHandler() }
        }
    }
}
