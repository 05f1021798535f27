/*
 * Checks the order suggestion of ItemController on a database filled from fixtures. A data row may
 * first change the stock counts or purchases by script; then verificaSugestao counts the lines to
 * expect and sugestaoPedido writes them into order 7. Suggested lines carry PDFNOV 'S' and the
 * order's former items are marked with DELITM 'S' instead of being deleted, which lets the later
 * tests abandon a suggestion or roll back a failed one.
 */
#include "AmbienteTeste.h"
#include "RelogioTeste.h"
#include "controllers/ItemController.h"

#include <QTest>

namespace {
// An order of customer 5 dated `data` with one item of product 100.
QString pedido(int codPdf, const QString& data, double qtd, int codTra = 1, const QString& pdfnov = "N",
               const QString& delitm = "N") {
    // Each arg call fills the lowest-numbered marker left, wherever it occurs, so %1 and %4 serve
    // several places. The unit price is 7: a quantity of 5 is stored with total 35. pdfnov and
    // delitm affect the item alone; the order itself is always written as saved.
    return QStringLiteral(
               "INSERT INTO F530PDF (CODINT, CODEMP, CODPDF, CODCLI, CODNOV, CODTRA, SITPDF, PDFORC, PDFNOV, "
               "DATPDF) VALUES (0, 1, %1, 5, 0, %2, 'D', 'N', 'N', '%3');"
               "INSERT INTO F530IPF (CODEMP, CODPDF, CODINT, CODPRO, CODCCU, QTDPRO, VLRUNT, VLRTOT, PDFNOV, "
               "DELITM) VALUES (1, %1, 0, 100, 10, %4, 7, 7 * %4, '%5', '%6');")
        .arg(codPdf)
        .arg(codTra)
        .arg(data)
        .arg(qtd)
        .arg(pdfnov, delitm);
}
} // namespace

// The fixtures are loaded anew before every data row, so an adjustment script never reaches the
// next case.
class TstSugestao : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<AmbienteTeste> amb;
    std::unique_ptr<ItemController> ic;

    // Reads the unsaved lines of order 7 in the order of insertion, which matters when there is
    // more than one. Quantities and totals come out as decimals, such as 18.0.
    QStringList sugeridos() {
        return amb->linhas(
            "SELECT CODEMP || ';' || CODCCU || ';' || CODPRO || ';' || CODINT || ';' || QTDPRO || ';' || "
            "VLRTOT FROM F530IPF WHERE CODPDF = 7 AND PDFNOV = 'S' ORDER BY rowid");
    }

private slots:
    void init() {
        RelogioTeste::defineFuso("America/Sao_Paulo");
        // Later than the last count (1 March) and than the orders of 5 March, so a suggestion made
        // now counts as ordered after that count.
        RelogioTeste::defineLocal("2024-03-07T10:00:00");
        amb = std::make_unique<AmbienteTeste>();
        ic = std::make_unique<ItemController>();
        ic->OnPostConstruct();
        amb->carregaFixture("usuario_padrao.sql");
        amb->carregaFixture("itens_base.sql");
        amb->carregaFixture("itens_sugestao.sql");
    }
    void cleanup() {
        ic.reset();
        amb.reset();
    }

    // Base: counts 10, 4 and 6; purchases 20 (10 Jan) and 14 (10 Feb): periods 30 and 18,
    // level 24, latest count 6, suggestion 18.
    void sugestao_data() {
        // SQL run before the suggestion; empty leaves the fixtures as they are.
        QTest::addColumn<QString>("ajuste");
        QTest::addColumn<QStringList>("itens"); // CODEMP;CODCCU;CODPRO;CODINT;QTDPRO;VLRTOT of the suggestion
        // A period is worth its opening count plus its purchases: 10 + 20 = 30 and 4 + 14 = 18.
        // Their average of 24 less the latest count of 6 gives 18, and at the last purchase price
        // of 9 the total is 162.
        const QStringList base{"1;10;100;0;18.0;162.0"};
        QTest::newRow("base: 18") << "" << base;
        // The day before the next count still closes the earlier period: (35 + 18) / 2 - 6 = 20.5.
        QTest::newRow("compra na vespera da contagem entra no periodo anterior")
            << pedido(3, "2024-01-31", 5) << QStringList{"1;10;100;0;21.0;189.0"};
        // It falls in the period that the next count starts: (30 + 23) / 2 - 6 = 20.5.
        QTest::newRow("compra no dia da contagem seguinte entra no periodo dela")
            << pedido(3, "2024-02-01", 5) << QStringList{"1;10;100;0;21.0;189.0"};
        // Bonus, unsaved and removed purchases add nothing to a period, so these three cases keep
        // the base result.
        QTest::newRow("compra bonificada fica fora do periodo") << pedido(3, "2024-01-15", 6, 2) << base;
        QTest::newRow("compra nao salva fica fora do periodo") << pedido(3, "2024-01-15", 6, 1, "S") << base;
        QTest::newRow("compra removida fica fora do periodo")
            << pedido(3, "2024-01-15", 6, 1, "N", "S") << base;
        // (36 + 18) / 2 - 6 = 21. The price stays 9, since the fixture's purchase of 10 February
        // is later than this one.
        QTest::newRow("compra salva no periodo entra")
            << pedido(3, "2024-01-15", 6) << QStringList{"1;10;100;0;21.0;189.0"};
        // A saved sale is also the latest purchase, whose unit price (7) the suggestion takes.
        QTest::newRow("pedido desde a ultima contagem reduz a 13")
            << pedido(3, "2024-03-05", 5) << QStringList{"1;10;100;0;13.0;91.0"};
        // Any order since the latest count lowers the suggestion, 18 - 5 = 13, even if unsaved,
        // bonus or removed. Such an order does not supply the price, though, so the total is 13 x
        // 9 = 117.
        QTest::newRow("mesmo nao salvo")
            << pedido(3, "2024-03-05", 5, 1, "S") << QStringList{"1;10;100;0;13.0;117.0"};
        QTest::newRow("mesmo bonificado")
            << pedido(3, "2024-03-05", 5, 2) << QStringList{"1;10;100;0;13.0;117.0"};
        QTest::newRow("mesmo marcado removido")
            << pedido(3, "2024-03-05", 5, 1, "N", "S") << QStringList{"1;10;100;0;13.0;117.0"};
        // A period needs a later count to close it; with one count left there is no average to
        // work from.
        QTest::newRow("contagem unica: sem periodo")
            << "DELETE FROM F511EST WHERE DATEST < '2024-03-01'" << QStringList();
        QTest::newRow("produto nunca comprado")
            << "DELETE FROM F530IPF WHERE CODPDF IN (1, 2)" << QStringList();
        QTest::newRow("cliente sem cidade") << "DELETE FROM F510CID" << QStringList();
        QTest::newRow("produto ausente na empresa da contagem")
            << "UPDATE F511EST SET CODEMP = 2" << QStringList();
        // The foreign count closes the first period before the purchase of 10 January, which
        // leaves its opening 10: (10 + 18) / 2 - 6 = 8. The 99 itself does not enter the average.
        QTest::newRow("contagem de outra empresa encerra o periodo")
            << "INSERT INTO F511EST VALUES (5, 100, 2, 10, '2024-01-05', 99)"
            << QStringList{"1;10;100;0;8.0;72.0"};
        // Changing the latest count leaves the level at 24, as that count opens no finished
        // period: 24 - 11.5 = 12.5, and halves round up.
        QTest::newRow("12.5 arredonda para 13")
            << "UPDATE F511EST SET QTDEST = 11.5 WHERE DATEST = '2024-03-01'"
            << QStringList{"1;10;100;0;13.0;117.0"};
        QTest::newRow("12.4 arredonda para 12")
            << "UPDATE F511EST SET QTDEST = 11.6 WHERE DATEST = '2024-03-01'"
            << QStringList{"1;10;100;0;12.0;108.0"};
        // The need is tested before it is rounded: 0.4 is above zero, so a line is written
        // although its quantity becomes 0. A need of exactly zero, as in the next case, writes
        // none.
        QTest::newRow("0.4 insere quantidade 0")
            << "UPDATE F511EST SET QTDEST = 23.6 WHERE DATEST = '2024-03-01'"
            << QStringList{"1;10;100;0;0.0;0.0"};
        QTest::newRow("nada a repor")
            << "UPDATE F511EST SET QTDEST = 24 WHERE DATEST = '2024-03-01'" << QStringList();
        // Each count on the last date yields its own line with the full 18; the quantity is not
        // shared between them.
        QTest::newRow("duas contagens na ultima data: duas linhas")
            << "INSERT INTO F511EST VALUES (5, 100, 1, 10, '2024-03-01', 6)"
            << QStringList{"1;10;100;0;18.0;162.0", "1;10;100;0;18.0;162.0"};
        QTest::newRow("outro cliente nao conta") << "UPDATE F511EST SET CODCLI = 6" << QStringList();
        // The purchases, their orders and their transaction all in company 2: the item still goes to 1.
        QTest::newRow("compras de outra empresa: item na empresa 1")
            << "INSERT INTO F513TRA VALUES (3, 2, 'Venda', 'N', 'N', 'S');"
               "UPDATE F530PDF SET CODEMP = 2, CODTRA = 3 WHERE CODPDF IN (1, 2);"
               "UPDATE F530IPF SET CODEMP = 2 WHERE CODPDF IN (1, 2)"
            << base;
    }
    void sugestao() {
        QFETCH(QString, ajuste);
        QFETCH(QStringList, itens);
        if (!ajuste.isEmpty())
            amb->executaScript(ajuste);
        // Must come before sugestaoPedido, whose own lines would count as ordered and change the
        // result. The number is both returned and left in the generic data provider.
        QCOMPARE(ic->verificaSugestao(5), itens.size());
        QCOMPARE(ic->dataProviderGenerico()->first().VALOR, double(itens.size()));
        ic->sugestaoPedido(5, 7, 0);
        QCOMPARE(sugeridos(), itens);
        // The order's old item is only marked.
        QCOMPARE(amb->valor("SELECT DELITM FROM F530IPF WHERE CODPDF = 7 AND CODPRO = 300").toString(),
                 QStringLiteral("S"));
    }

    void sugestaoUsaAUltimaCompra() {
        ic->sugestaoPedido(5, 7, 0);
        // Quantity and total are computed, 18 x 9 = 162, and USOFLX, QTDFAT and VLRFAT start at
        // zero. In SQL, joining with a NULL gives NULL, so one unset column would spoil the entire
        // line and fail the comparison.
        QCOMPARE(
            amb->linhas(
                "SELECT CODEMP || ';' || CODPDF || ';' || CODINT || ';' || QTDPRO || ';' || VLRUNT || ';' || "
                "VLRTOT || ';' || USOFLX || ';' || QTDFAT || ';' || VLRFAT || ';' || MAXDCT || ';' || PRCVEN "
                "|| ';' || PRCTAB || ';' || VLRSTB || ';' || TABCOS || ';' || CODCOS || ';' || GERFLX || ';' "
                "|| ITMPRM || ';' || PDFNOV || ';' || CODPDV || ';' || SITIPF || ';' || SITFLX || ';' || "
                "DELITM FROM F530IPF WHERE PDFNOV = 'S'"),
            QStringList{"1;7;0;18.0;9.0;162.0;0.0;0.0;0.0;10.0;9.31;9.5;2.1;2.0;3;0.4;N;S;0;D;N;N"});
        // TOTPDF from the suggestion; TOTFLX as the marking left it.
        QCOMPARE(amb->valor("SELECT TOTPDF || ';' || TOTFLX FROM F530PDF WHERE CODPDF = 7").toString(),
                 QStringLiteral("162.0;0.0"));
    }

    void segundaRodadaSugereMenos() {
        ic->sugestaoPedido(5, 7, 0);
        // The first suggestion, now in this very order (dated after the latest count), counts as ordered.
        QCOMPARE(ic->verificaSugestao(5), 0);
        ic->sugestaoPedido(5, 7, 0);
        // The second run withdraws the first suggestion and adds nothing, which leaves no item in
        // force and a total of zero.
        QCOMPARE(amb->valor("SELECT COUNT(*) FROM F530IPF WHERE CODPDF = 7 AND DELITM = 'N'").toInt(), 0);
        QCOMPARE(amb->valor("SELECT TOTPDF FROM F530PDF WHERE CODPDF = 7").toDouble(), 0.0);
    }

    void abandonarDevolveOsItensAntigos() {
        ic->sugestaoPedido(5, 7, 0);
        // Abandoning takes two steps: the mark is lifted from the old item, then the unsaved lines
        // are deleted. The totals return to their values from before the suggestion.
        ic->desmarcaRemoverItem(1, 7, 0);
        ic->deletaNaoSalvo(1, 7, 0);
        QCOMPARE(amb->linhas("SELECT CODPRO || ';' || DELITM FROM F530IPF WHERE CODPDF = 7"),
                 QStringList{"300;N"});
        QCOMPARE(amb->valor("SELECT TOTPDF || ';' || TOTFLX FROM F530PDF WHERE CODPDF = 7").toString(),
                 QStringLiteral("3.0;0.5"));
    }

    void falhaDesfazASugestaoInteira() {
        // The trigger makes every insert of an item fail. The old item's mark and the order's
        // totals must then be as before, which shows that marking and inserting share one
        // transaction.
        amb->executaScript(
            "CREATE TRIGGER trava BEFORE INSERT ON F530IPF BEGIN SELECT RAISE(ABORT, 'disco cheio'); END;");
        QVERIFY_THROWS_EXCEPTION(DbError, ic->sugestaoPedido(5, 7, 0));
        QCOMPARE(amb->linhas("SELECT CODPRO || ';' || DELITM FROM F530IPF WHERE CODPDF = 7"),
                 QStringList{"300;N"});
        QCOMPARE(amb->valor("SELECT TOTPDF || ';' || TOTFLX FROM F530PDF WHERE CODPDF = 7").toString(),
                 QStringLiteral("3.0;0.5"));
        // A transaction left open would take in whatever the controller did next.
        QVERIFY(!ic->transacaoAberta());
    }
};

// These tests need a database but no window, so an application without a GUI is enough.
QTEST_GUILESS_MAIN(TstSugestao)
#include "tst_sugestao.moc"
