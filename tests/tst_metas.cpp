// The goal queries and the goals dashboard: which month is shown, the slices of each pie, the
// commission column, rounding of the figures and an empty goals table.
#include "controllers/RelatorioController.h"
#include "tst_telas_comum.h"
#include "views/Rel_Metas.h"
#include "Pessoa.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQuickTest/quicktest.h>
#include <functional>
#include <QtWebView/QtWebView>

namespace {
// A goal row of company 1 for the test user's salesperson 150 unless told otherwise.
QString meta(const QString& mes, const QString& valores = QStringLiteral("1000, 500, 300, 0, 0, 0, 0, 'LINHA X', 10, 40, 0"),
             int codVen = 150) {
    // The company is fixed at 1. "valores" must give eleven values in the order of the columns
    // from METVEN to GERCLI. The month is pasted in as SQL, so the caller writes the quotes, as in
    // "'03/2014'", or passes NULL without them.
    return QStringLiteral("INSERT INTO F500RSV (CODEMP, CODVEN, NOMVEN, CODSUP, MESMET, METVEN, GERVEN, GERDEZ, "
                          "METEQP, GEREQP, VLRCOS, GERDIF, DESDIF, METDIF, METCLI, GERCLI) VALUES (1, %1, 'MARIA', 7, %2, %3);")
        .arg(codVen)
        .arg(mes)
        .arg(valores);
}

// Turns a slice list into "label|value" texts that one QCOMPARE can check. Each pie's query leaves
// its amounts in a different field of Meta, so the caller names the field. A list that is not set
// gives an empty result.
QStringList fatias(const RelatorioController::ListaMetas& l, double Meta::*campo) {
    QStringList r;
    if (l)
        for (const Meta& m : *l)
            r << m.LSTTIP + QLatin1Char('|') + QString::number(m.*campo);
    // The labels keep the trailing space they come with, hence "TOTAL REALIZADO |125" in the
    // expected texts.
    return r;
}

// The counterpart of fatias() for what the screen hands to its charts, where each slice is a map
// with the keys "rotulo" and "valor".
QStringList desenho(const QVariantList& v) {
    QStringList r;
    for (const QVariant& f : v)
        r << f.toMap().value("rotulo").toString() + QLatin1Char('|') + f.toMap().value("valor").toString();
    return r;
}

// Depth-first search for a visible item. It walks childItems(), the visual tree, because items
// made by delegates need not be QObject children of the item they are drawn in. Returns null if
// nothing visible has the name, so callers can poll with it.
QQuickItem* procura(QQuickItem* raiz, const QString& nome) {
    if (!raiz)
        return nullptr;
    if (raiz->objectName() == nome && raiz->isVisible())
        return raiz;
    for (QQuickItem* c : raiz->childItems())
        if (QQuickItem* r = procura(c, nome))
            return r;
    return nullptr;
}
} // namespace

// One bench serves all the tests: each calls b.monta() itself, after choosing whether it wants a
// window, then inserts goals with meta() and asks for company "1" and salesperson "150". Some
// tests read the controller's lists, some the values of Rel_Metas, and the "janela" ones the items
// actually drawn.
class TstMetas : public QObject {
    Q_OBJECT
private:
    BancadaTelas b;
    // Goes through b.tv on each call, so it needs b.monta() first and no test holds a controller
    // from the one before.
    RelatorioController* ctrl() { return b.tv->relatorioController(); }

private slots:
    void cleanup() {
        b.desmonta();
        // The bench outlives the test, so a window asked for by janela_graficos would otherwise
        // carry over into the tests that follow.
        b.comJanela = false;
    }

    // Months compare as dates, over this salesperson's rows only; a month that is no date never wins.
    void mesMaisRecente_data() {
        QTest::addColumn<QStringList>("meses");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("11 e 12/2013") << QStringList{"'11/2013'", "'12/2013'"} << "12/2013";
        // Tells dates from text: as strings "12/2013" sorts after "01/2014", as months January
        // 2014 is the later one.
        QTest::newRow("virada do ano") << QStringList{"'11/2013'", "'12/2013'", "'01/2014'"} << "01/2014";
        // Both this month and the "1/2014" of the next row belong to a later year, yet neither is
        // a valid MM/yyyy date, so December 2013 must win.
        QTest::newRow("mes 13 nao conta") << QStringList{"'12/2013'", "'13/2014'"} << "12/2013";
        QTest::newRow("mes sem zero nao conta") << QStringList{"'12/2013'", "'1/2014'"} << "12/2013";
        QTest::newRow("mes nulo nao conta") << QStringList{"'12/2013'", "NULL"} << "12/2013";
    }
    void mesMaisRecente() {
        QFETCH(QStringList, meses);
        QFETCH(QString, esperado);
        b.monta();
        for (const QString& m : meses)
            b.amb->executaScript(meta(m));
        // A newer month of another salesperson and of another company hides nothing.
        b.amb->executaScript(meta("'06/2014'", "1, 1, 1, 1, 1, 1, 1, 'Y', 1, 1, 1", 151));
        // meta() always writes company 1, so the start of its value list is rewritten to get a row
        // of company 2 for the same salesperson.
        b.amb->executaScript(meta("'07/2014'", "1, 1, 1, 1, 1, 1, 1, 'Y', 1, 1, 1").replace("VALUES (1,", "VALUES (2,"));
        ctrl()->getAll("1", "150");
        QVERIFY(ctrl()->dataProvider());
        // The size shows that the older months are left out, not merely sorted behind the newest.
        QCOMPARE(ctrl()->dataProvider()->size(), 1);
        QCOMPARE(ctrl()->dataProvider()->first().MESMET, esperado);
        // The screen must come to the same month as the query called directly above.
        auto* t = b.abre<Rel_Metas>("Rel_Metas");
        QVERIFY(t->lbGeral().contains(esperado));
    }

    // Each pie: achieved then remaining; the remaining amount is held at 0 except for the team.
    void fatiasDasPizzas() {
        b.monta();
        // METVEN 100, GERVEN 125, GERDEZ 20, METEQP 100, GEREQP 125, VLRCOS 5, GERDIF 3.333, METDIF 10.
        b.amb->executaScript(meta("'03/2014'", "100, 125, 20, 100, 125, 5, 3.333, 'LINHA', 10, 0, 0"));
        ctrl()->getMensal("1", "150");
        ctrl()->getDiferenciado("1", "150");
        ctrl()->getDezena("1", "150");
        ctrl()->getEquipe("1", "150");
        // 100 - 125 gives -25, which is held at 0.
        QCOMPARE(fatias(ctrl()->dataProviderMensal(), &Meta::METVEN),
                 (QStringList{"TOTAL REALIZADO |125", "FALTA PARA O OBJETIVO |0"}));
        // 10 - 3.333 = 6.667, rounded to 6.67; the achieved amount itself is not rounded.
        QCOMPARE(fatias(ctrl()->dataProviderDif(), &Meta::METDIF),
                 (QStringList{"TOTAL REALIZADO |3.333", "FALTA PARA O OBJETIVO |6.67"}));
        // The goal for the ten days is a third of the monthly one: 100 / 3 - 20 = 13.33.
        QCOMPARE(fatias(ctrl()->dataProviderDez(), &Meta::GERDEZ),
                 (QStringList{"TOTAL REALIZADO |20", "FALTA PARA O OBJETIVO |13.33"}));
        // The same -25 as in the monthly pie, but here the sign is kept.
        QCOMPARE(fatias(ctrl()->dataProviderEquipe(), &Meta::METEQP),
                 (QStringList{"TOTAL REALIZADO |125", "FALTA PARA O OBJETIVO |-25"}));
    }

    // With METVEN and METDIF both NULL the remaining slice must still exist and read 0, so each
    // pie keeps its two entries.
    void fatiaComOperandoNulo_ehZero() {
        b.monta();
        b.amb->executaScript(meta("'03/2014'", "NULL, 50, 0, 0, 0, 0, 0, NULL, NULL, 0, 0"));
        ctrl()->getMensal("1", "150");
        ctrl()->getDiferenciado("1", "150");
        QCOMPARE(fatias(ctrl()->dataProviderMensal(), &Meta::METVEN),
                 (QStringList{"TOTAL REALIZADO |50", "FALTA PARA O OBJETIVO |0"}));
        QCOMPARE(fatias(ctrl()->dataProviderDif(), &Meta::METDIF),
                 (QStringList{"TOTAL REALIZADO |0", "FALTA PARA O OBJETIVO |0"}));
    }

    // The commission is VLRCOS as a percentage of GERVEN: 30 / 1000 x 100 = 3, and 10 / 300 x 100
    // = 3.333, rounded to 3.33. Nothing sold would mean dividing by zero and a NULL commission has
    // no value; both must give 0.
    void comissao_data() {
        QTest::addColumn<QString>("gerven");
        QTest::addColumn<QString>("vlrcos");
        QTest::addColumn<double>("esperado");
        QTest::newRow("3 por cento") << "1000" << "30" << 3.0;
        QTest::newRow("arredonda a 2 casas") << "300" << "10" << 3.33;
        QTest::newRow("nada vendido") << "0" << "30" << 0.0;
        QTest::newRow("comissao nula") << "1000" << "NULL" << 0.0;
    }
    void comissao() {
        QFETCH(QString, gerven);
        QFETCH(QString, vlrcos);
        QFETCH(double, esperado);
        b.monta();
        // The two figures are inserted as text, which lets a row pass NULL where the others pass a
        // number.
        b.amb->executaScript(meta("'03/2014'", QStringLiteral("1000, %1, 0, 0, 0, %2, 0, 'L', 0, 0, 0").arg(gerven, vlrcos)));
        ctrl()->getComissao("1", "150");
        QVERIFY(ctrl()->dataProviderGenerico());
        // QCOMPARE allows doubles a tiny relative difference, so 3.33 need not match to the last
        // bit, whereas an expected 0 must be exactly 0.
        QCOMPARE(ctrl()->dataProviderGenerico()->first().VALOR, esperado);
        // The unit travels in DATA and becomes the label of the commission column, seen as "%|2"
        // in painel_rotulosEGraficos.
        QCOMPARE(ctrl()->dataProviderGenerico()->first().DATA, QStringLiteral("%"));
    }

    void painel_rotulosEGraficos() {
        b.monta();
        // METVEN 150.5, GERVEN 125, GERDEZ 100, METEQP 100, GEREQP 125, VLRCOS 2.5, GERDIF 49.5, METDIF 80.
        b.amb->executaScript(meta("'03/2014'", "150.5, 125, 100, 100, 125, 2.5, 49.5, 'LINHA A&B', 80, 0, 0"));
        auto* t = b.abre<Rel_Metas>("Rel_Metas");
        QVERIFY(t);
        // The labels round to whole units and still print two decimals. 150.5 must become 151,
        // where rounding halves to even would give 150. The space after R$ is a no-break one.
        QCOMPARE(t->lbMetVen(), QStringLiteral("R$\u00A0151,00"));
        QCOMPARE(t->lbGerVen(), QStringLiteral("R$\u00A0125,00"));
        QCOMPARE(t->lbMetDif(), QStringLiteral("R$\u00A080,00"));
        QCOMPARE(t->lbGerDif(), QStringLiteral("R$\u00A050,00")); // halves away from zero
        QCOMPARE(t->lbDif(), QStringLiteral("LINHA A&B"));
        // The slices keep their cents, unlike the labels above: 150.5 - 125 = 25.5.
        QCOMPARE(desenho(t->GraficoMensal()), (QStringList{"TOTAL REALIZADO R$\u00A0125,00|125", "FALTA PARA O OBJETIVO R$\u00A025,50|25.5"}));
        // Achieved above the team goal: the slice is drawn empty, its label keeps -25.
        QCOMPARE(desenho(t->GraficoEquipe()), (QStringList{"TOTAL REALIZADO R$\u00A0125,00|125", "FALTA PARA O OBJETIVO R$\u00A0-25,00|0"}));
        // 2.5 / 125 x 100 = 2.
        QCOMPARE(desenho(t->GraficoComissao()), (QStringList{"%|2"}));
        QCOMPARE(b.popups().quantidade(), 0);
    }

    void painel_dezenaDeUmTercoDaMeta() {
        b.monta();
        b.amb->executaScript(meta("'03/2014'", "900, 0, 100, 0, 0, 0, 0, 'L', 0, 0, 0"));
        auto* t = b.abre<Rel_Metas>("Rel_Metas");
        // 900 / 3 = 300 for the ten days, less the 100 achieved, leaves 200.
        QCOMPARE(desenho(t->GraficoDez()), (QStringList{"TOTAL REALIZADO R$\u00A0100,00|100", "FALTA PARA O OBJETIVO R$\u00A0200,00|200"}));
    }

    void painel_semMetas_vazio() {
        b.monta();
        // Only another salesperson has goals.
        b.amb->executaScript(meta("'03/2014'", "900, 0, 100, 0, 0, 0, 0, 'L', 0, 0, 0", 151));
        auto* t = b.abre<Rel_Metas>("Rel_Metas");
        QVERIFY(t);
        QCOMPARE(b.nomeTela(), QStringLiteral("Rel_Metas"));
        // Without goals the lists are not set at all, rather than set and empty; the labels and
        // charts below must cope with that and stay blank.
        QVERIFY(!ctrl()->dataProvider());
        QVERIFY(!ctrl()->dataProviderMensal());
        QVERIFY(!ctrl()->dataProviderGenerico());
        for (const QString& r : {t->lbDif(), t->lbMetDif(), t->lbGerDif(), t->lbMetVen(), t->lbGerVen(), t->lbGeral()})
            QCOMPARE(r, QString());
        QVERIFY(t->GraficoMensal().isEmpty() && t->GraficoDif().isEmpty() && t->GraficoDez().isEmpty() &&
                t->GraficoEquipe().isEmpty() && t->GraficoComissao().isEmpty());
        // Having no goals is a normal state, so it must not raise a message.
        QCOMPARE(b.popups().quantidade(), 0);
    }

    // At the window: the pies hold their two slices, an empty table draws empty charts.
    void janela_graficos_data() {
        QTest::addColumn<bool>("comMetas");
        QTest::newRow("com metas") << true;
        QTest::newRow("tabela vazia") << false;
    }
    void janela_graficos() {
        QFETCH(bool, comMetas);
        // Has to be set before monta(), which builds the bench according to it.
        b.comJanela = true;
        b.monta();
        if (comMetas)
            b.amb->executaScript(meta("'03/2014'", "900, 300, 100, 100, 125, 2.5, 49.5, 'L', 80, 0, 0"));
        b.tv->inicia();
        // The QML root may appear only after some turns of the event loop, so this polls; first()
        // below needs a non-empty list.
        QTRY_VERIFY(!b.tv->engine()->rootObjects().isEmpty());
        auto* janela = qobject_cast<QQuickWindow*>(b.tv->engine()->rootObjects().first());
        b.popups().fechaTodos();
        // Goes straight to the menu, without a login, after clearing whatever pop-ups the start
        // left open.
        b.tv->navegador().inicia("MenuPrincipal");
        b.tv->navegador().push("Relatorios");
        QTRY_VERIFY(procura(janela->contentItem(), "relatorio3"));
        QQuickItem* entrada = procura(janela->contentItem(), "relatorio3");
        // The click point is 20 pixels from the left edge at half height, converted from the
        // entry's coordinates to the window's.
        QTest::mouseClick(janela, Qt::LeftButton, {}, entrada->mapToScene(QPointF(20, entrada->height() / 2)).toPoint());
        QTRY_COMPARE(b.nomeTela(), QStringLiteral("Rel_Metas"));
        for (const char* nome : {"GraficoMensal", "GraficoDif", "GraficoDez", "GraficoEquipe"}) {
            QQuickItem* g = nullptr;
            // The assignment is intended: the search is repeated on each poll, and g ends up as
            // the item found by the last one.
            QTRY_VERIFY((g = procura(janela->contentItem(), nome)));
            QObject* serie = g->property("serie").value<QObject*>();
            QVERIFY2(serie, nome);
            // Counts what the chart series really holds, so slices lost between the screen's list
            // and the drawing would show here.
            QCOMPARE(serie->property("count").toInt(), comMetas ? 2 : 0);
        }
    }

    // At a wide window the pies stand four in a row: each legend line still shows its whole label
    // with its figure inside its pie's panel, and the commission axis labels print their ticks
    // exactly (steps of whole numbers), at any scale the commission asks for.
    void janela_legendasInteirasEEixoExato_data() {
        QTest::addColumn<int>("largura");
        QTest::addColumn<QString>("vlrcos"); // commission = VLRCOS / 125 x 100
        QTest::addColumn<QStringList>("eixo");
        // The axis ends on a step beyond the commission: 2% runs to 10 in steps of 2, 12.5% to 15
        // in steps of 5, and 40%, though itself a tick, on to 50.
        const QStringList ate10{"0", "2", "4", "6", "8", "10"};
        QTest::newRow("1100 px, 2%") << 1100 << "2.5" << ate10;
        QTest::newRow("1400 px, 12.5%") << 1400 << "15.625" << QStringList{"0", "5", "10", "15"};
        QTest::newRow("1100 px, 40%") << 1100 << "50" << QStringList{"0", "10", "20", "30", "40", "50"};
        QTest::newRow("400 px, 2%") << 400 << "2.5" << ate10;
    }
    void janela_legendasInteirasEEixoExato() {
        QFETCH(int, largura);
        QFETCH(QString, vlrcos);
        QFETCH(QStringList, eixo);
        // Six-digit amounts with cents make the legend texts long, which is what strains the
        // layout. GERVEN stays at 125 because the commission of each row is worked out from it.
        QQuickWindow* janela = b.montaJanela({}, meta("'03/2014'", QStringLiteral("150000.5, 125, 100000.25, 100, 125, "
                                                                          "%1, 49.5, 'L', 80000.75, 0, 0")
                                                               .arg(vlrcos)));
        QVERIFY(janela);
        janela->resize(largura, 900);
        b.tv->navegador().inicia("MenuPrincipal");
        b.tv->navegador().push("Relatorios");
        Pessoa p(janela);
        QVERIFY(p.espera("relatorio3"));
        QVERIFY(p.toca("relatorio3"));
        QTRY_COMPARE(b.nomeTela(), QStringLiteral("Rel_Metas"));
        auto* t = b.tv->navegador().atual<Rel_Metas>();
        // Positions and text sizes are final only once the layout has been polished; measuring
        // earlier could read stale geometry.
        QVERIFY(QQuickTest::qWaitForPolish(janela));
        const QList<std::pair<const char*, QVariantList>> pizzas{{"GraficoMensal", t->GraficoMensal()},
                                                                 {"GraficoDif", t->GraficoDif()},
                                                                 {"GraficoDez", t->GraficoDez()},
                                                                 {"GraficoEquipe", t->GraficoEquipe()}};
        for (const auto& [nome, fatias] : pizzas) {
            QQuickItem* g = procura(janela->contentItem(), nome);
            QVERIFY2(g, nome);
            const QRectF painel = g->mapRectToScene(QRectF(0, 0, g->width(), g->height()));
            // Half a pixel of tolerance here and in the checks below absorbs fractional layout
            // positions.
            QVERIFY2(painel.right() <= largura + 0.5, nome);
            QStringList esperadas, vistas;
            for (const QVariant& f : fatias)
                esperadas << f.toMap().value("rotulo").toString();
            // A std::function, because the lambda calls itself. A failed check inside marks the
            // test as failed but returns from that call alone, so the walk through the other items
            // goes on.
            std::function<void(QQuickItem*)> junta = [&](QQuickItem* i) {
                if (!i->isVisible())
                    return;
                if (i->objectName() == QLatin1String("legenda")) {
                    vistas << i->property("text").toString();
                    const QRectF r = i->mapRectToScene(QRectF(0, 0, i->width(), i->height()));
                    const QString onde = QStringLiteral("%1 %2").arg(nome, i->property("text").toString());
                    QVERIFY2(painel.contains(r), qPrintable(onde));
                    QVERIFY2(!i->property("truncated").toBool(), qPrintable(onde));
                    // A text can spill over its box without being elided, and "truncated" does not
                    // report that, so the painted size is compared with the box as well.
                    QVERIFY2(i->property("contentWidth").toDouble() <= i->width() + 0.5, qPrintable(onde));
                    QVERIFY2(i->property("contentHeight").toDouble() <= i->height() + 0.5, qPrintable(onde));
                }
                for (QQuickItem* c : i->childItems())
                    junta(c);
            };
            junta(g);
            QCOMPARE(vistas, esperadas);
            // Needed besides the comparison above, which would also hold if both lists were empty.
            QCOMPARE(vistas.size(), 2);
        }
        QQuickItem* comissao = procura(janela->contentItem(), "GraficoComissao");
        QVERIFY(comissao);
        QObject* e = comissao->property("eixo").value<QObject*>();
        QVERIFY(e);
        // The labels the axis draws: its format applied to each of its evenly spaced ticks.
        const double min = e->property("min").toDouble(), max = e->property("max").toDouble();
        const int ticks = e->property("tickCount").toInt();
        // Kept in a variable because constData() points into it while the loop runs.
        const QByteArray formato = e->property("labelFormat").toString().toLatin1();
        QStringList rotulos;
        for (int i = 0; i < ticks; ++i) {
            // Multiplying before dividing keeps the sum in doubles: for 0 to 10 with 6 ticks, i =
            // 3 gives 10 x 3 / 5 = 6.
            const double v = min + (max - min) * i / (ticks - 1);
            const QString r = QString::asprintf(formato.constData(), v);
            // Reading the label back must give the tick itself. A tick at 2.5 printed without
            // decimals would come back as a whole number and fail.
            QCOMPARE(r.toDouble(), v);
            rotulos << r;
        }
        QCOMPARE(rotulos, eixo);
    }
};

// Written out instead of using QTEST_MAIN because the shared OpenGL contexts and
// QtWebView::initialize() have to be set up before the application object exists.
int main(int argc, char** argv) {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QtWebView::initialize();
    QApplication app(argc, argv);
    TstMetas t;
    // The exit code is the number of failed checks as counted by qExec, so 0 means success.
    return QTest::qExec(&t, argc, argv);
}
#include "tst_metas.moc"
