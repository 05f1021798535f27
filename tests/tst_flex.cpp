/*
 * Checks the flex balance of a salesperson, the flex and totals of one order, and the release code
 * worked out by the order controller. Small SQL builders add headers and items on top of a fixture
 * loaded again for each test; the controller's answers are texts, compared as written and in
 * several tests read back as numbers. The balance and flex queries leave their row in
 * dataProvider2, which the next query replaces, so it has to be read right after the call it
 * belongs to. The number format and the release code are static functions and need no rows.
 */
#include "AmbienteTeste.h"
#include "RelogioTeste.h"
#include "controllers/PedidoController.h"

#include <QLocale>
#include <QTest>
#include <cmath>

namespace {
// Items get company 1, CODINT 0 and product 9, so several items of one order differ just in
// amounts and the removal mark. arg() writes doubles with a decimal point whatever the locale, as
// SQL needs. The removal mark is quoted here, so this builder can't write a null one.
QString item(int codpdf, double qtdpro, double qtdfat, double usoflx, double gerflx, const QString& delitm = "N",
             double vlrfat = 0) {
    return QStringLiteral("INSERT INTO F530IPF (CODEMP, CODPDF, CODINT, CODPRO, QTDPRO, QTDFAT, USOFLX, GERFLX, "
                          "VLRFAT, SITFLX, PDFNOV, DELITM) VALUES (1, %1, 0, 9, %2, %3, %4, %5, %6, 'N', 'N', '%7');")
        .arg(codpdf)
        .arg(qtdpro)
        .arg(qtdfat)
        .arg(usoflx)
        .arg(gerflx)
        .arg(vlrfat)
        .arg(delitm);
}

// vensub is pasted in without quotes: pass "'150'" with its own quotes for a substitute, or leave
// NULL.
QString cabecalho(int codpdf, int codven, const QString& vensub = "NULL", int codemp = 1, int codint = 0) {
    return QStringLiteral("INSERT INTO F530PDF (CODINT, CODEMP, CODPDF, CODVEN, VENSUB, CODCLI, CODNOV, SITPDF, "
                          "PDFORC, SITFLX, PDFNOV) VALUES (%1, %2, %3, %4, %5, 5, 0, 'D', 'N', 'N', 'N');")
        .arg(codint)
        .arg(codemp)
        .arg(codpdf)
        .arg(codven)
        .arg(vensub);
}

// What the screens do with the text: read it back in the C locale.
double lido(const QString& texto) {
    bool ok = false;
    const double v = QLocale::c().toDouble(texto, &ok);
    // Infinity is neither NaN nor equal to a finite balance, so a text that can't be read fails
    // both branches of saldo.
    return ok ? v : std::numeric_limits<double>::infinity();
}
} // namespace

class TstFlex : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<AmbienteTeste> amb;
    std::unique_ptr<PedidoController> ctl;

private slots:
    void init() {
        RelogioTeste::defineFuso("America/Sao_Paulo");
        RelogioTeste::defineLocal("2024-03-07T10:00:00");
        amb = std::make_unique<AmbienteTeste>();
        ctl = std::make_unique<PedidoController>();
        // Called by hand and before the fixture loads, so nothing it does can rely on the
        // fixture's orders.
        ctl->OnPostConstruct();
        amb->carregaFixture("pedidos_flex.sql");
    }
    void cleanup() {
        ctl.reset();
        amb.reset();
    }

    void saldo_data() {
        QTest::addColumn<QString>("extra");
        QTest::addColumn<QString>("vendedor");
        QTest::addColumn<QString>("esperado");
        // The account of 150 holds 1000; order 1 uses 150 and order 2 uses 49.5, which leaves
        // 800.5. The rows below work from this: without order 2 the balance is 850, without order
        // 1 it is 950.5.
        QTest::newRow("1000 - (150 + 49,5), gerado nao soma") << QString() << "150" << "800.5";
        QTest::newRow("item marcado removido deixa de contar")
            << "UPDATE F530IPF SET DELITM = 'S' WHERE CODPDF = 2;" << "150" << "850";
        // The item of order 2 still counts when flagged as new, and the added one takes 0.5 more:
        // 1000 - 150 - 49.5 - 0.5 = 800.
        QTest::newRow("item novo nao salvo conta")
            << "UPDATE F530IPF SET PDFNOV = 'S' WHERE CODPDF = 2;" + item(1, 1, 0, 0.5, 0) << "150" << "800";
        QTest::newRow("marca de remocao nula conta") << "UPDATE F530IPF SET DELITM = NULL WHERE CODPDF = 2;"
                                                     << "150" << "800.5";
        QTest::newRow("orcamento usa flex como pedido") << "UPDATE F530PDF SET PDFORC = 'S' WHERE CODPDF = 2;"
                                                        << "150" << "800.5";
        QTest::newRow("pedido do servidor em qualquer situacao conta")
            << cabecalho(3, 150, "NULL", 1, 77) + "UPDATE F530PDF SET SITPDF = 'F' WHERE CODPDF = 3;" +
                   "INSERT INTO F530IPF (CODEMP, CODPDF, CODINT, CODPRO, USOFLX, SITFLX, DELITM) "
                   "VALUES (1, 3, 77, 1, 0.5, 'N', 'N');"
            << "150" << "800";
        QTest::newRow("como substituto nao baixa o saldo")
            << cabecalho(3, 200, "'150'") + item(3, 1, 0, 70, 0) << "150" << "800.5";
        // The same data as the row above, asked for the seller in CODVEN: 500 less the 70 used.
        QTest::newRow("o titular do pedido substituido e cobrado")
            << cabecalho(3, 200, "'150'") + item(3, 1, 0, 70, 0) << "200" << "430";
        QTest::newRow("item com flex acertado nao conta") << "UPDATE F530IPF SET SITFLX = 'S' WHERE CODPDF = 2;"
                                                          << "150" << "850";
        QTest::newRow("cabecalho com flex acertado nao conta")
            << "UPDATE F530PDF SET SITFLX = 'S' WHERE CODPDF = 1;" << "150" << "950.5";
        QTest::newRow("outra empresa nao conta") << cabecalho(3, 150, "NULL", 2) +
                                                        "INSERT INTO F530IPF (CODEMP, CODPDF, CODINT, CODPRO, "
                                                        "USOFLX, SITFLX, DELITM) VALUES (2, 3, 0, 1, 9, 'N', 'N');"
                                                 << "150" << "800.5";
        QTest::newRow("conta nula vale 0") << cabecalho(3, 300) + item(3, 1, 0, 10.25, 0) << "300" << "-10.25";
        // Unlike the null account above, which counts as 0, a seller with no account row has no
        // balance to subtract from. The text is NaN and dataProvider2 holds no value.
        QTest::newRow("sem conta de flex: nao e numero") << QString() << "999" << "NaN";
    }
    void saldo() {
        QFETCH(QString, extra);
        QFETCH(QString, vendedor);
        QFETCH(QString, esperado);
        amb->executaScript(extra);
        const QString r = ctl->getSaldoFlx("1", vendedor);
        QCOMPARE(r, esperado);
        if (esperado == "NaN") {
            QVERIFY(std::isnan(lido(r)));
            QVERIFY(!ctl->dataProvider2().has_value());
            // No comparison against it holds, so no flex check refuses.
            QVERIFY(!(lido(r) < 0) && !(lido(r) >= 0));
        } else {
            QCOMPARE(lido(r), ctl->dataProvider2()->first().SALDOFLX);
        }
    }

    void flexDoPedido_data() {
        QTest::addColumn<QString>("itens");
        QTest::addColumn<QString>("modo");
        QTest::addColumn<QString>("usado");
        QTest::addColumn<QString>("gerado");
        // 10 ordered, 4 invoiced, flex 3 used and 1 generated; a fully invoiced item; a removed one.
        const QString parcial =
            item(5, 10, 4, 3, 1) + item(5, 2, 2, 1, 5) + item(5, 5, 0, 0.5, 0.5, "S");
        // N adds the stored figures: used 3 + 1 = 4, generated 1 + 5 = 6. The pending modes scale
        // by the part not yet invoiced: 3 x 6/10 = 1.8 used and 1 x 6/10 = 0.6 generated, and the
        // fully invoiced item adds 0. CT scales the used flex alone, CP both. The removed item
        // stays out in each mode.
        QTest::newRow("parcial, sem copia: somas simples") << parcial << "N" << "4" << "6";
        QTest::newRow("parcial, copia CT: usado pendente, gerado simples") << parcial << "CT" << "1.8" << "6";
        QTest::newRow("parcial, copia CP: ambos pendentes") << parcial << "CP" << "1.8" << "0.6";
        const QString semFaturar = item(5, 3, 0, 1.25, 0.125) + item(5, 7, 0, 2.333, 1);
        // With nothing invoiced the pending part is the whole, so the modes agree. Used is 1.25 +
        // 2.333 = 3.583, so 3.58; generated is 0.125 + 1 = 1.125, so 1.13. Rounding each item
        // first gives 1.25 + 2.33 and 0.13 + 1, the same texts.
        QTest::newRow("nada faturado, N") << semFaturar << "N" << "3.58" << "1.13";
        QTest::newRow("nada faturado, CT: igual a N") << semFaturar << "CT" << "3.58" << "1.13";
        QTest::newRow("nada faturado, CP: arredonda item a item") << semFaturar << "CP" << "3.58" << "1.13";
        QTest::newRow("pedido sem itens") << QString() << "CP" << "0" << "0";
    }
    void flexDoPedido() {
        QFETCH(QString, itens);
        QFETCH(QString, modo);
        QFETCH(QString, usado);
        QFETCH(QString, gerado);
        amb->executaScript(cabecalho(5, 150) + itens);
        QCOMPARE(ctl->getSaldoFlxUtilizado("1", "5", "0", modo), usado);
        // The sum comes back as a single row. The next call overwrites it, so the row read at the
        // end belongs to the generated flex.
        QCOMPARE(ctl->dataProvider2()->size(), 1);
        QCOMPARE(ctl->getSaldoFlxGerado("1", "5", "0", modo), gerado);
        QCOMPARE(lido(gerado), ctl->dataProvider2()->first().SALDOFLX);
    }

    void flexDoPedido_modoPadraoESomaArredondadaNoFim() {
        amb->executaScript(cabecalho(5, 150) + item(5, 1, 0, 0.004, 0) + item(5, 1, 0, 0.004, 0));
        // Without a mode the sum is rounded once: 0.004 + 0.004 = 0.008 becomes 0.01. CT rounds
        // each item first, so both become 0.00 and the result is 0.
        QCOMPARE(ctl->getSaldoFlxUtilizado("1", "5", "0"), QStringLiteral("0.01"));
        QCOMPARE(ctl->getSaldoFlxUtilizado("1", "5", "0", "CT"), QStringLiteral("0"));
        QCOMPARE(ctl->getSaldoFlxUtilizado("1", "1", "0"), QStringLiteral("150"));
        QCOMPARE(ctl->getSaldoFlxGerado("1", "1", "0"), QStringLiteral("30"));
        QCOMPARE(ctl->getSaldoFlxUtilizado("1", "1", "9"), QStringLiteral("0"));
    }

    void totais_data() {
        QTest::addColumn<QString>("totpdf");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("valor");
        QTest::newRow("como guardado e arredondado") << "10.456" << "10.456" << "10.46";
        QTest::newRow("inteiro") << "150" << "150" << "150";
        QTest::newRow("total nulo") << "NULL" << "0" << "0";
    }
    void totais() {
        QFETCH(QString, totpdf);
        QFETCH(QString, total);
        QFETCH(QString, valor);
        // The amount is pasted in as SQL, so the word NULL becomes a real null, which both getters
        // read as 0.
        amb->executaScript(cabecalho(5, 150) + "UPDATE F530PDF SET TOTPDF = " + totpdf + " WHERE CODPDF = 5;");
        QCOMPARE(ctl->getTotalPedido("1", "5", "0"), total);
        QCOMPARE(ctl->getValorPedido("1", "5", "0"), valor);
        QCOMPARE(ctl->getValorPedido("1", "5", "1"), QStringLiteral("0")); // no such header
    }

    void totalFaturado_data() {
        QTest::addColumn<QString>("itens");
        QTest::addColumn<QString>("esperado");
        // The invoiced quantity times VLRFAT, added up. The second item is marked as removed and
        // still counts, unlike in the flex sums.
        QTest::newRow("2 x 3 + 1,5 x 1") << item(5, 3, 3, 0, 0, "N", 2) + item(5, 1, 1, 0, 0, "S", 1.5) << "7.5";
        QTest::newRow("sem valores faturados") << item(5, 3, 0, 0, 0) << "0";
        QTest::newRow("sem itens") << QString() << "0";
        // 3 x 0.3333 = 0.9999 rounds to 1; rounding the price first would give 0.99.
        QTest::newRow("arredonda a soma") << item(5, 3, 3, 0, 0, "N", 0.3333) << "1";
    }
    void totalFaturado() {
        QFETCH(QString, itens);
        QFETCH(QString, esperado);
        amb->executaScript(cabecalho(5, 150) + itens);
        QCOMPARE(ctl->getTotalFaturado("1", "5", "0"), esperado);
    }

    // The text has a point, no trailing zeros, no exponent and no minus sign on zero, and must
    // read back as the same number.
    void textoDecimal_data() {
        QTest::addColumn<double>("valor");
        QTest::addColumn<QString>("texto");
        QTest::newRow("meio") << 800.5 << "800.5";
        QTest::newRow("inteiro sem casas") << 1000.0 << "1000";
        QTest::newRow("grande sem expoente") << 12345678.25 << "12345678.25";
        QTest::newRow("menos zero") << -0.0 << "0";
        QTest::newRow("negativo") << -10.25 << "-10.25";
        QTest::newRow("nao numero") << std::numeric_limits<double>::quiet_NaN() << "NaN";
    }
    void textoDecimal() {
        QFETCH(double, valor);
        QFETCH(QString, texto);
        QCOMPARE(PedidoController::textoNumero(valor), texto);
        if (!std::isnan(valor))
            QCOMPARE(lido(texto), valor);
    }

    // ---- release code ----

    // Worked by hand: first = order x 7349 + salesperson x 2917 + 104729; second = first's digits
    // backwards; third = day x month x 331 + (month + 7) x year x 17 + day x 4021 + first.
    void senha_data() {
        // The first number of the first row is 12 x 7349 + 150 x 2917 + 104729 = 88188 + 437550 +
        // 104729 = 630467. The largest code, 56981001180887, is below 2^53, up to which a double
        // holds whole numbers exactly.
        QTest::addColumn<QString>("data");
        QTest::addColumn<double>("pedido");
        QTest::addColumn<double>("vendedor");
        QTest::addColumn<QString>("codigo");
        // 630467 + 764036 + (6951 + 344080 + 28147 + 630467)
        QTest::newRow("pedido comum") << "07/03/2024" << 12.0 << 150.0 << "2404148";
        // 762749 + 947267 + (6951 + 344080 + 28147 + 762749): the supervisor's example
        QTest::newRow("pedido 30 de hoje") << "07/03/2024" << 30.0 << 150.0 << "2851943";
        // 762749 + 947267 + (4965 + 344080 + 20105 + 762749): only the day differs
        QTest::newRow("outro dia") << "05/03/2024" << 30.0 << 150.0 << "2841915";
        // 114995 + 599411 + (1655 + 275264 + 20105 + 114995)
        QTest::newRow("zeros a esquerda na data") << "05/01/2024" << 1.0 << 1.0 << "1126425";
        // 129580 backwards is 085921: the zero in front vanishes.
        // 129580 + 85921 + (123132 + 677977 + 124651 + 129580)
        QTest::newRow("zero que vai para a frente some") << "31/12/2099" << 1.0 << 6.0 << "1270841";
        // 104729 + 927401 + 104729
        QTest::newRow("tudo zero") << "00/00/0000" << 0.0 << 0.0 << "1136859";
        // 10266000094463 + 36449000066201 + 10266001020223
        QTest::newRow("maiores aceitos") << "31/12/2099" << 999999999.0 << 999999999.0 << "56981001180887";
    }
    void senha() {
        QFETCH(QString, data);
        QFETCH(double, pedido);
        QFETCH(double, vendedor);
        QFETCH(QString, codigo);
        QCOMPARE(PedidoController::validaSenha(data, pedido, vendedor), codigo);
    }

    void senha_semCodigo_data() {
        // Numbers must be whole, not negative and not too large: 999999999 passes above and 1e10
        // is refused here. The date must be digits in the dd/mm/yyyy places. " 7/03/2024" has the
        // right length and still fails, while 00/00/0000 passes above, so the form is checked and
        // not the calendar. A refusal is an empty text.
        QTest::addColumn<QString>("data");
        QTest::addColumn<double>("pedido");
        QTest::addColumn<double>("vendedor");
        QTest::newRow("numero do pedido nao e numero") << "07/03/2024" << std::nan("") << 150.0;
        QTest::newRow("vendedor negativo") << "07/03/2024" << 12.0 << -1.0;
        QTest::newRow("pedido com casas") << "07/03/2024" << 12.5 << 150.0;
        QTest::newRow("pedido grande demais") << "07/03/2024" << 1e10 << 150.0;
        QTest::newRow("data curta") << "7/3/2024" << 12.0 << 150.0;
        QTest::newRow("data vazia") << "" << 12.0 << 150.0;
        QTest::newRow("data com letras") << "aa/03/2024" << 12.0 << 150.0;
        QTest::newRow("data com branco") << " 7/03/2024" << 12.0 << 150.0;
    }
    void senha_semCodigo() {
        QFETCH(QString, data);
        QFETCH(double, pedido);
        QFETCH(double, vendedor);
        QCOMPARE(PedidoController::validaSenha(data, pedido, vendedor), QStringLiteral(""));
    }
};

QTEST_GUILESS_MAIN(TstFlex)
#include "tst_flex.moc"
