import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A captioned, tinted form field bound to one field of the screen: `campo` names it in the
// screen's `campos` and `cores` maps; typing calls the screen's defineCampo.
ColumnLayout {
    id: raiz
    property var tela
    property string campo
    property string rotulo
    property string cor: tela && tela.cores[campo] !== undefined ? tela.cores[campo] : "#F1F2F3"
    property bool editavel: true
    property int dicas: Qt.ImhNone
    spacing: 2
    Layout.fillWidth: true
    Rotulo { text: raiz.rotulo }
    CampoTexto {
        objectName: raiz.campo
        Layout.fillWidth: true
        cor: raiz.cor
        enabled: raiz.editavel
        inputMethodHints: raiz.dicas
        text: raiz.tela && raiz.tela.campos[raiz.campo] !== undefined ? raiz.tela.campos[raiz.campo] : ""
        onTextEdited: raiz.tela.defineCampo(raiz.campo, text)
    }
}
