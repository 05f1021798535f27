import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import TrilhoVenda
import "componentes"

TelaBase {
    id: pagina
    title: "Relatórios"

    header: BarraAcoes {
        titulo: pagina.title
        onVoltar: pagina.tela.btVoltar_clickHandler()
    }

    ListView {
        id: relatoriosList
        objectName: "RelatoriosList"
        anchors.fill: parent
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        currentIndex: -1
        model: pagina.tela ? pagina.tela.RelatoriosList : []
        delegate: LinhaLista {
            required property var modelData
            required property int index
            objectName: "relatorio" + index
            rotulo: modelData
            icone: "assets/icons/Relatorio.png"
            iconeAntes: true
            onSelecionar: pagina.tela.RelatoriosList_changeHandler(index)
        }
    }
}
