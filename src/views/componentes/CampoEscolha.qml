import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A captioned display field set only through a picker: the text, tinted, and the callout
// button that opens the picker's panel (its contents are this item's children). A spinner whose
// `escolha` is this field closes the panel when an entry is tapped.
ColumnLayout {
    id: raiz
    property string rotulo
    property string texto
    property string cor: "#F1F2F3"
    property bool editavel: true
    property real larguraPainel: 320
    default property alias conteudo: botao.conteudo
    signal abriu()
    function fecha() { botao.fecha() }
    function escolheu() { botao.escolheu() }
    spacing: 2
    Layout.fillWidth: true
    Rotulo { text: raiz.rotulo }
    RowLayout {
        Layout.fillWidth: true
        CampoTexto {
            Layout.fillWidth: true
            readOnly: true
            enabled: raiz.editavel
            cor: raiz.cor
            text: raiz.texto
        }
        Callout {
            id: botao
            text: "Escolher"
            enabled: raiz.editavel
            larguraPainel: raiz.larguraPainel
            fechavel: true
            onAbriu: raiz.abriu()
        }
    }
}
