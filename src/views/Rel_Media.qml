import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import TrilhoVenda
import "componentes"

QuadroRelatorio {
    id: pagina
    title: "Média de Compra por Cliente"

    SeletorCliente { objectName: "calloutbuttonCliente"; tela: pagina.tela }
    CampoEscolha {
        id: calloutbuttonMedia
        objectName: "calloutbuttonMedia"
        rotulo: "Tipo da média"
        texto: pagina.tela ? pagina.tela.tipMed : ""
        larguraPainel: 320
        ListaSpinner {
            objectName: "spinnerMedia"
            Layout.fillWidth: true
            implicitHeight: 140
            model: pagina.tela ? pagina.tela.TipoList : []
            currentIndex: pagina.tela ? pagina.tela.indiceMedia : -1
            indiceDaTela: true
            onTocou: (indice) => pagina.tela.spinnerMedia_clickHandler(indice)
            escolha: calloutbuttonMedia
        }
    }
    BotaoPesquisar {
        Layout.fillWidth: true
        onClicked: pagina.tela.btPesquisar_clickHandler()
    }
}
