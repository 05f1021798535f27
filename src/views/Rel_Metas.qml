import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtCharts
import TrilhoVenda
import "componentes"

TelaBase {
    id: pagina
    title: "Objetivos de Venda"

    header: BarraAcoes {
        titulo: pagina.title
        onVoltar: pagina.tela.btVoltar_clickHandler()
        BotaoBarra {
            text: "⌂"
            dica: "Menu principal"
            onClicked: pagina.tela.btHome_clickHandler()
        }
    }

    // The two fill colours: achieved, remaining.
    readonly property var cores: ["#1E8449", "#E67E22"]

    // A pie with its own legend at the foot of the chart: one line per slice, wrapped rather
    // than cut, so every figure stays whole however narrow the column is.
    component Pizza: ChartView {
        id: grafico
        property string titulo
        property var fatias: []
        property alias serie: serie
        title: titulo
        titleFont.pixelSize: 13
        antialiasing: true
        animationOptions: ChartView.SeriesAnimations
        legend.visible: false
        margins.top: 0
        margins.bottom: legenda.height + 12
        margins.left: 0
        margins.right: 0
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.preferredHeight: 210 + legenda.height
        Layout.alignment: Qt.AlignTop
        PieSeries {
            id: serie
            objectName: "serie"
            size: 0.8
        }
        Column {
            id: legenda
            x: 16
            width: grafico.width - 32
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 14
            spacing: 2
            Repeater {
                model: grafico.fatias
                Row {
                    required property var modelData
                    required property int index
                    spacing: 6
                    Rectangle {
                        y: 3
                        width: 10
                        height: 10
                        color: pagina.cores[index % 2]
                    }
                    Label {
                        objectName: "legenda"
                        width: legenda.width - 16
                        text: modelData.rotulo
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.pixelSize: 11
                    }
                }
            }
        }
        function preenche() {
            serie.clear()
            for (let i = 0; i < fatias.length; ++i) {
                const f = serie.append(fatias[i].rotulo, fatias[i].valor)
                f.color = pagina.cores[i % 2]
            }
        }
        onFatiasChanged: preenche()
        Component.onCompleted: preenche()
    }

    component Valor: RowLayout {
        property string rotulo
        property string valor
        Layout.fillWidth: true
        Rotulo { text: parent.rotulo; Layout.fillWidth: true }
        Label {
            text: parent.valor
            textFormat: Text.PlainText
            font.pixelSize: 16
            font.bold: true
            color: "#1B2631"
        }
    }

    Flickable {
        anchors.fill: parent
        contentHeight: corpo.implicitHeight + 20
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: corpo
            x: 10
            y: 10
            width: parent.width - 20
            spacing: 6

            Label {
                objectName: "lbGeral"
                text: pagina.tela ? pagina.tela.lbGeral : ""
                textFormat: Text.PlainText
                font.pixelSize: 17
                font.bold: true
                color: "#1B4F72"
            }
            GridLayout {
                columns: 2
                columnSpacing: 16
                Layout.fillWidth: true
                Valor { objectName: "lbMetVen"; rotulo: "Objetivo de vendas"; valor: pagina.tela ? pagina.tela.lbMetVen : "" }
                Valor { objectName: "lbGerVen"; rotulo: "Realizado"; valor: pagina.tela ? pagina.tela.lbGerVen : "" }
                Valor { objectName: "lbMetDif"; rotulo: "Objetivo diferenciado"; valor: pagina.tela ? pagina.tela.lbMetDif : "" }
                Valor { objectName: "lbGerDif"; rotulo: "Realizado"; valor: pagina.tela ? pagina.tela.lbGerDif : "" }
            }
            RowLayout {
                Rotulo { text: "Linha diferenciada" }
                Label {
                    objectName: "lbDif"
                    text: pagina.tela ? pagina.tela.lbDif : ""
                    textFormat: Text.PlainText
                    font.bold: true
                    Layout.fillWidth: true
                    elide: Text.ElideRight
                }
            }
            GridLayout {
                columns: pagina.width >= 1100 ? 4 : pagina.width >= 620 ? 2 : 1
                columnSpacing: 4
                rowSpacing: 4
                Layout.fillWidth: true
                Pizza { objectName: "GraficoMensal"; titulo: "Mensal"; fatias: pagina.tela ? pagina.tela.GraficoMensal : [] }
                Pizza { objectName: "GraficoDif"; titulo: "Diferenciado"; fatias: pagina.tela ? pagina.tela.GraficoDif : [] }
                Pizza { objectName: "GraficoDez"; titulo: "Dezena"; fatias: pagina.tela ? pagina.tela.GraficoDez : [] }
                Pizza { objectName: "GraficoEquipe"; titulo: "Equipe"; fatias: pagina.tela ? pagina.tela.GraficoEquipe : [] }
            }
            ChartView {
                id: comissao
                objectName: "GraficoComissao"
                property var colunas: pagina.tela ? pagina.tela.GraficoComissao : []
                property alias eixo: eixoY
                title: "Comissão (% do realizado)"
                titleFont.pixelSize: 13
                antialiasing: true
                animationOptions: ChartView.SeriesAnimations
                legend.visible: false
                Layout.fillWidth: true
                Layout.preferredHeight: 240
                BarSeries {
                    id: barras
                    labelsVisible: true
                    axisX: BarCategoryAxis { id: categorias }
                    axisY: ValueAxis { id: eixoY; min: 0; max: 10; tickCount: 6; labelFormat: "%.0f" }
                }
                // A scale from 0 whose ticks stand a whole step of 1, 2 or 5 times a power of ten
                // apart, at most six steps, so that every tick label prints its value exactly.
                function escala(maior) {
                    const alto = Math.ceil(maior * 1.2)
                    const topo = isFinite(alto) ? Math.max(10, alto) : 10
                    for (let potencia = 1; ; potencia *= 10) {
                        for (const m of [1, 2, 5]) {
                            const passo = m * potencia
                            const passos = Math.ceil(topo / passo)
                            if (passos <= 6)
                                return { max: passos * passo, ticks: passos + 1 }
                        }
                    }
                }
                function preenche() {
                    barras.clear()
                    const rotulos = []
                    const valores = []
                    let maior = 0
                    for (let i = 0; i < colunas.length; ++i) {
                        rotulos.push(colunas[i].rotulo)
                        valores.push(colunas[i].valor)
                        maior = Math.max(maior, colunas[i].valor)
                    }
                    categorias.categories = rotulos
                    const e = escala(maior)
                    eixoY.max = e.max
                    eixoY.tickCount = e.ticks
                    if (valores.length > 0) {
                        const b = barras.append("Comissão", valores)
                        b.color = pagina.cores[0]
                    }
                }
                onColunasChanged: preenche()
                Component.onCompleted: preenche()
            }
        }
    }
}
