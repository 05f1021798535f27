/*
 * Runs PedidoController against a test database and compares what it returns, what it publishes in
 * its lists and what it leaves in the tables. Most tests follow one path: SQL built by the helpers
 * or loaded from a fixture puts rows in, a controller call reads or changes them, and the result
 * is checked through dataProvider-style lists or by direct queries on the environment. A null
 * list, not an empty one, is how the controller reports that nothing was found. The environment
 * must exist before the controller and outlive it, and the clock is pinned before both. One long
 * test also drives ItemController, because order totals depend on both controllers writing to the
 * same tables.
 */
#include "AmbienteTeste.h"
#include "RelogioTeste.h"
#include "controllers/ItemController.h"
#include "controllers/PedidoController.h"
#include "models/RegistroObservavel.h"

#include <QSignalSpy>
#include <QTest>

namespace {
// One header row; NULL for an empty VENSUB.
QString cabecalho(int codint, int codemp, int codpdf, int codven, const QString& vensub, int codcli, int codnov,
                  const QString& datpdf, const QString& sit = "D", const QString& orc = "N",
                  const QString& nov = "N") {
    // Each single arg() call fills the lowest placeholder left, so the calls must stay in column
    // order. The last call fills %8 to %11 in one pass. Values are pasted in unescaped, so a text
    // passed here must not hold an apostrophe. Both totals start at 0, and columns not named stay
    // NULL.
    return QStringLiteral("INSERT INTO F530PDF (CODINT, CODEMP, CODPDF, CODVEN, VENSUB, CODCLI, CODNOV, DATPDF, "
                          "SITPDF, PDFORC, PDFNOV, SITFLX, TOTPDF, TOTFLX) VALUES (%1, %2, %3, %4, %5, %6, %7, "
                          "'%8', '%9', '%10', '%11', 'N', 0, 0);")
        .arg(codint)
        .arg(codemp)
        .arg(codpdf)
        .arg(codven)
        .arg(vensub.isEmpty() ? QStringLiteral("NULL") : QLatin1Char('\'') + vensub + QLatin1Char('\''))
        .arg(codcli)
        .arg(codnov)
        .arg(datpdf, sit, orc, nov);
}

// The key order differs from cabecalho: here it is company, order, internal code, there internal
// code, company, order. All are ints, so a swap compiles. itemSql(1, 7, 9, 1) is an item of order
// 7 with CODINT 9, not of order 9.
QString itemSql(int codemp, int codpdf, int codint, int codpro, const QString& pdfnov = "N",
                const QString& delitm = "N") {
    // CODCCU is fixed at 20 to match the kCatalogo rows; with another value the item would not
    // pair with them and the export tests would hold the order back.
    return QStringLiteral("INSERT INTO F530IPF (CODEMP, CODPDF, CODINT, CODPRO, CODCCU, QTDPRO, VLRUNT, VLRTOT, "
                          "USOFLX, GERFLX, QTDFAT, VLRFAT, SITIPF, SITFLX, PDFNOV, DELITM) VALUES "
                          "(%1, %2, %3, %4, 20, 1, 1, 1, 0, 0, 0, 0, 'D', 'N', '%5', '%6');")
        .arg(codemp)
        .arg(codpdf)
        .arg(codint)
        .arg(codpro)
        .arg(pdfnov, delitm);
}

// Spells runs of spaces as counts, so that the fixed-width gaps in expected texts can be read and
// checked.
QString brancos(int n) { return QString(n, u' '); }

// The catalogue rows of the products that itemSql's items name: an item goes out only with them.
const char* const kCatalogo = "INSERT INTO F511PRO (CODPRO, CODEMP, CODCCU) VALUES (1, 1, 20), (2, 1, 20), "
                              "(3, 1, 20), (1, 2, 20);";

// Flattens a list to "CODEMP/CODPDF/CODINT" keys so that content and order are compared at once. A
// null list and an empty one both give an empty result, so a test that must tell them apart checks
// has_value() itself.
QStringList codigos(const std::optional<QList<Pedido>>& l) {
    QStringList r;
    if (l)
        for (const Pedido& p : *l)
            r << QStringLiteral("%1/%2/%3").arg(p.CODEMP).arg(p.CODPDF).arg(p.CODINT);
    return r;
}

// A header as the header screen fills it for a typed order.
Pedido novoPedido(int codpdf) {
    // CODINT 0 with PDFNOV "S" describes an order typed here and not yet saved, the state that
    // deletaNaoSalvo later removes. Fields not set here keep the record's defaults; OBSCLI, for
    // one, stays null, which the observable-record test relies on.
    Pedido p;
    p.CODINT = 0;
    p.CODEMP = 1;
    p.CODPDF = codpdf;
    p.DATPDF = QStringLiteral("2024-03-07");
    p.CODCLI = 5;
    p.CODNOV = 0;
    p.CODTRA = 1;
    p.CODCON = 31;
    p.CODOPE = 11;
    p.SITPDF = QStringLiteral("D");
    p.CODVEN = 150;
    p.SITFLX = QStringLiteral("N");
    p.PDFORC = QStringLiteral("N");
    p.RETPDV = QStringLiteral("N");
    p.PDFNOV = QStringLiteral("S");
    p.CODNOW = QStringLiteral("07032024,100000");
    return p;
}
// The quantity is 1, so unit price and total are the same number and the sums in the tests can be
// followed by eye. CODINT is left at its default, which addresses the same items as the 0 that the
// cycle test passes to removerItem.
ItemPedido novoItem(int codpdf, int codpro, double vlrtot, double usoflx) {
    ItemPedido i;
    i.CODEMP = 1;
    i.CODCCU = 20;
    i.CODPDF = codpdf;
    i.CODPRO = codpro;
    i.QTDPRO = 1;
    i.VLRUNT = vlrtot;
    i.VLRTOT = vlrtot;
    i.USOFLX = usoflx;
    i.SITIPF = QStringLiteral("D");
    i.SITFLX = QStringLiteral("N");
    i.PDFNOV = QStringLiteral("S");
    return i;
}
} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data supplies the rows for
// the slot of the same name without that ending, which then runs once per row.
class TstPedidos : public QObject {
    Q_OBJECT
private:
    // Declared before the controller, so that even default destruction, which goes in reverse
    // order, releases the controller first.
    std::unique_ptr<AmbienteTeste> amb;
    std::unique_ptr<PedidoController> ctl;

private slots:
    // Runs before each test and again before each data row, so no row sees orders left by the one
    // before it.
    void init() {
        // Zone and local time are fixed before anything else is built, so that no code under test
        // can pick up the machine's own clock first.
        RelogioTeste::defineFuso("America/Sao_Paulo");
        RelogioTeste::defineLocal("2024-03-07T10:00:00");
        amb = std::make_unique<AmbienteTeste>();
        ctl = std::make_unique<PedidoController>();
        // The controller is built by hand here, so its post-construct step has to be called
        // explicitly before use.
        ctl->OnPostConstruct();
        amb->carregaFixture("pedidos_clientes.sql");
    }
    // Runs even after a failed comparison, because a failing QCOMPARE just returns from the test
    // slot. The controller goes first since it works on the database that the environment holds.
    void cleanup() {
        ctl.reset();
        amb.reset();
    }

    // ---- numbering ----

    void numeracao_data() {
        // The expected number is the highest one that counts plus 1, not the number of rows:
        // orders 2, 6, 7 and 11 give 12, and the gaps are not reused.
        QTest::addColumn<QString>("linhas");
        QTest::addColumn<int>("esperado");
        QTest::newRow("sem pedidos: primeiro e 1") << QString() << 1;
        QTest::newRow("pedido proprio") << cabecalho(0, 1, 4, 150, "", 5, 0, "2024-03-01") << 5;
        // Order 9 belongs to salesperson 200 but has 150 in VENSUB, so it counts for 150 and the
        // next number is 10 rather than 5.
        QTest::newRow("substituto conta") << cabecalho(0, 1, 4, 150, "", 5, 0, "2024-03-01") +
                                                 cabecalho(0, 1, 9, 200, "150", 6, 0, "2024-03-02")
                                          << 10;
        // Order 3 is another salesperson's and order 40 another company's; numbering runs per
        // company and salesperson, so neither moves it from 1.
        QTest::newRow("outro vendedor e outra empresa nao contam")
            << cabecalho(0, 1, 3, 200, "", 6, 0, "2024-03-01") + cabecalho(0, 2, 40, 150, "", 8, 0, "2024-03-01")
            << 1;
        // Leaving any of these kinds out would hand out a number already in use. Order 11 has a
        // customer code without a row, which shows that numbering must not depend on finding the
        // customer.
        QTest::newRow("orcamento, nao salvo, servidor e sem cliente contam")
            << cabecalho(0, 1, 2, 150, "", 5, 0, "2024-03-01", "D", "S") +
                   cabecalho(0, 1, 6, 150, "", 5, 0, "2024-03-01", "D", "N", "S") +
                   cabecalho(777, 1, 7, 150, "", 5, 0, "2024-03-01", "F") +
                   cabecalho(0, 1, 11, 150, "", 99, 0, "2024-03-01")
            << 12;
    }
    // The number comes back in three places that must agree: the return value, a one-row list and
    // item(). The change signal fires once, so a bound screen refreshes a single time.
    void numeracao() {
        QFETCH(QString, linhas);
        QFETCH(int, esperado);
        amb->executaScript(linhas);
        QSignalSpy spy(ctl.get(), &PedidoController::dataProviderChanged);
        QCOMPARE(ctl->getCodPdf("150", "1"), esperado);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(ctl->dataProvider()->size(), 1);
        QCOMPARE(ctl->dataProvider()->first().CODPDF, esperado);
        QCOMPARE(ctl->item().CODPDF, esperado);
    }

    void numeracao_condicaoDoChamador() {
        // The orders list asks whether an order has a pending item and reads above 1 as yes.
        amb->executaScript(cabecalho(0, 1, 4, 150, "", 5, 0, "2024-03-01") +
                           "INSERT INTO F530IPF (CODEMP, CODPDF, CODINT, CODPRO, QTDPRO, QTDFAT) VALUES (1, 4, 0, 1, 10, 4);");
        // The placeholders take their values in the order given: 4 goes to CODPDF and 0 to CODINT.
        // The condition names a fixed order instead of the row being numbered, so it is true or
        // false for the whole query.
        const Filtro pendente(QStringLiteral("EXISTS (SELECT 1 FROM F530IPF I WHERE I.CODPDF = ? AND I.CODINT = ? "
                                             "AND I.QTDPRO > I.QTDFAT)"),
                              {4, 0});
        // With 10 ordered and 4 invoiced the condition holds, the highest order is 4 and the
        // answer is 5. Once QTDFAT reaches 10 no row passes and the answer drops to 1, the value
        // for no orders, which is what the list reads as no.
        QCOMPARE(ctl->getCodPdf("150", "1", pendente), 5);
        amb->executaScript("UPDATE F530IPF SET QTDFAT = 10");
        QCOMPARE(ctl->getCodPdf("150", "1", pendente), 1);
    }

    // A number is not reserved when it is given out; it is worked out from the rows present.
    // Inserting the header is what takes it, and deleting the unsaved header frees it, so the
    // second round gets 1 again.
    void doisPedidosAbandonadosRecebemOMesmoNumero() {
        for (int vez = 0; vez < 2; ++vez) {
            const int n = ctl->getCodPdf("150", "1");
            QCOMPARE(n, 1);
            ctl->incluiPedido(novoPedido(n));
            QCOMPARE(ctl->getCodPdf("150", "1"), 2); // the unsaved header counts while it exists
            ctl->deletaNaoSalvo();
        }
        QCOMPARE(amb->valor("SELECT COUNT(*) FROM F530PDF").toInt(), 0);
    }

    // The whole edit of an order through both stores, as the header and item screens drive them.
    void cicloDeEdicao() {
        amb->carregaFixture("pedidos_referencia.sql");
        // Both controllers work on the same tables: items raise and lower the header's totals, and
        // the order controller reads them back from there.
        ItemController itens;
        itens.OnPostConstruct();
        // The totals are cast to text inside the query, so that 10 compares as "10.0" and does not
        // depend on how a number is formatted on the way out.
        const auto totais = [&] { return amb->linhas("SELECT CODPDF || ':' || CAST(TOTPDF AS TEXT) || ':' || "
                                                     "CAST(TOTFLX AS TEXT) || ':' || PDFNOV FROM F530PDF ORDER BY CODPDF"); };

        // New order: the header goes in unsaved, two items raise its totals at once.
        const int n = ctl->getCodPdf("150", "1");
        Pedido p = novoPedido(n);
        ctl->incluiPedido(p);
        itens.incluirItem(novoItem(n, 1, 10, 1));
        itens.incluirItem(novoItem(n, 2, 5.5, 0.5));
        // Totals follow each item at once: 10 + 5.5 gives 15.5. The flex used is 1 + 0.5, so a
        // balance of 1000 shows as 998.5 even though the order is still unsaved.
        QCOMPARE(ctl->getTotalPedido("1", QString::number(n), "0"), QStringLiteral("15.5"));
        QCOMPARE(ctl->getSaldoFlx("1", "150"), QStringLiteral("998.5"));

        // One removed, then saved: the removal lowers the totals and the save makes it final.
        itens.marcaRemoverItem(novoItem(n, 2, 5.5, 0.5));
        // Marking is enough to give the item's 0.5 back, although its row is still in the table
        // until removerItem runs.
        QCOMPARE(ctl->getSaldoFlx("1", "150"), QStringLiteral("999"));
        // atualizaPedido writes the totals held in the record, and p was filled before the items
        // existed. Without reading the current totals back first, saving would overwrite 10 and 1
        // with the old values.
        p.TOTPDF = ctl->getValorPedido("1", QString::number(n), "0").toDouble();
        p.TOTFLX = ctl->getSaldoFlxUtilizado("1", QString::number(n), "0").toDouble();
        p.PDFNOV = QStringLiteral("N");
        ctl->atualizaPedido(p);
        // The first call deletes the items marked for removal, the second clears the unsaved flag
        // on those that remain. Afterwards product 1 is left alone with both flags at N.
        itens.removerItem(1, n, 0);
        itens.atualizaNaoSalvo(1, n, 0);
        QCOMPARE(totais(), QStringList{"1:10.0:1.0:N"});
        QCOMPARE(amb->linhas("SELECT CODPRO || PDFNOV || DELITM FROM F530IPF"), QStringList{"1NN"});

        // A second new order abandoned: its header and items go, the saved order stays.
        const int m = ctl->getCodPdf("150", "1");
        // The saved order 1 counts, so the next number is 2.
        QCOMPARE(m, 2);
        ctl->incluiPedido(novoPedido(m));
        itens.incluirItem(novoItem(m, 3, 7, 0));
        // Abandoning an order goes through the items first and the header last: undo the removal
        // marks, drop the unsaved items, then drop the unsaved header. Order 1 has no unsaved flag
        // left, so none of the three touches it.
        itens.desmarcaRemoverItem(1, m, 0);
        itens.deletaNaoSalvo(1, m, 0);
        ctl->deletaNaoSalvo();
        QCOMPARE(totais(), QStringList{"1:10.0:1.0:N"});
        QCOMPARE(amb->valor("SELECT COUNT(*) FROM F530IPF").toInt(), 1);
        QCOMPARE(ctl->getCodPdf("150", "1"), 2);

        // The saved order edited again and left unsaved when the application stops:
        // the restart drops the added item and brings back the removed one.
        itens.incluirItem(novoItem(n, 4, 3, 0.25));
        itens.marcaRemoverItem(novoItem(n, 1, 10, 1));
        // Adding 3 and marking the item of 10 gives 10 + 3 - 10 = 3, and for flex 1 + 0.25 - 1 =
        // 0.25. The header itself stays at N, so the pending edit shows just in the items' flags
        // and in the changed totals.
        QCOMPARE(totais(), QStringList{"1:3.0:0.25:N"});
        // A second controller plays the restarted application. atualizaDB has to repair the totals
        // as well as the items, otherwise the header would stay at 3.0 and 0.25 while its only
        // item is worth 10 and 1.
        BaseController reinicio;
        reinicio.atualizaDB();
        QCOMPARE(totais(), QStringList{"1:10.0:1.0:N"});
        QCOMPARE(amb->linhas("SELECT CODPRO || PDFNOV || DELITM FROM F530IPF"), QStringList{"1NN"});
        QCOMPARE(ctl->getSaldoFlx("1", "150"), QStringLiteral("999"));
    }

    // ---- orders list ----

    void lista_linhasOrdemETextos() {
        amb->executaScript(cabecalho(0, 1, 12, 150, "", 5, 0, "2024-03-05") +
                           cabecalho(0, 1, 13, 200, "150", 6, 0, "2024-03-05") +
                           cabecalho(31, 1, 13, 200, "150", 6, 0, "2024-03-05", "E") +
                           cabecalho(0, 1, 9, 150, "", 9900001 - 9900001, 9900001, "2024-03-06") +
                           cabecalho(0, 1, 14, 200, "", 6, 0, "2024-03-07") +      // another salesperson
                           cabecalho(0, 1, 15, 150, "", 99, 0, "2024-03-07") +     // typed, no customer row
                           cabecalho(40, 1, 17, 150, "", 99, 0, "2024-03-07", "E") + // server's, no customer row
                           cabecalho(0, 2, 16, 150, "", 8, 0, "2024-03-07"));      // another company
        ctl->getAll(0, "150", "1");
        // The latest date comes first, then the higher order number, and for the same number
        // CODINT 31 comes before 0. Order 13 is listed for 150 through VENSUB. Order 17 has no
        // customer row either, but as a sent order it is left out, unlike the typed order 15.
        QCOMPARE(codigos(ctl->dataProvider()), (QStringList{"1/15/0", "1/9/0", "1/13/31", "1/13/0", "1/12/0"}));
        // A typed order whose customer is gone stays where the salesperson can open it and say so.
        QCOMPARE(ctl->dataProvider()->first().LSTCLI, QStringLiteral("CLIENTE NÃO ENCONTRADO - abra e escolha o cliente"));
        const Pedido& p = ctl->dataProvider()->last();
        QCOMPARE(p.LSTCLI, QStringLiteral("5 - Bar do Zé"));
        QCOMPARE(p.LSTPED, "Pedido: 12" + brancos(13) + "Data: 05/03/2024" + brancos(13) + "Cod.Interno: 0");
        QCOMPARE(ctl->dataProvider()->at(2).LSTPED,
                 "Pedido: 13" + brancos(13) + "Data: 05/03/2024" + brancos(13) + "Cod.Interno: 31");
        // Order 9 has CODCLI 0 and a filled CODNOV, the case of a customer not yet registered. It
        // is shown under a fixed label and not as a missing customer.
        QCOMPARE(ctl->dataProvider()->at(1).LSTCLI, QStringLiteral("0 - Cliente Novo"));
        // NUMREG repeats the total on each row, so a screen can read it from whichever row it has
        // at hand.
        for (const Pedido& r : *ctl->dataProvider())
            QCOMPARE(r.NUMREG, 5);
        QCOMPARE(p.DATAPDF(), QStringLiteral("05/03/2024"));
        QCOMPARE(p.SITUACAO(), QStringLiteral("Digitado"));
    }

    // A part the row lacks reads as empty; the rest of the text stays.
    void lista_parteNulaFicaVazia_data() {
        // The first column is an assignment pasted into an UPDATE, because cabecalho takes CODINT
        // as an int and quotes the date, so it cannot write NULL for either.
        QTest::addColumn<QString>("troca");
        QTest::addColumn<QString>("texto");
        QTest::newRow("sem codigo interno")
            << "CODINT = NULL" << "Pedido: 12" + brancos(13) + "Data: 05/03/2024" + brancos(13) + "Cod.Interno: ";
        QTest::newRow("sem data") << "DATPDF = NULL"
                                  << "Pedido: 12" + brancos(13) + "Data: " + brancos(13) + "Cod.Interno: 0";
    }
    void lista_parteNulaFicaVazia() {
        QFETCH(QString, troca);
        QFETCH(QString, texto);
        // The UPDATE has no WHERE clause; it relies on this one order being the only row in the
        // table.
        amb->executaScript(cabecalho(0, 1, 12, 150, "", 5, 0, "2024-03-05") + "UPDATE F530PDF SET " + troca + ";");
        ctl->getAll(0, "150", "1");
        QVERIFY(ctl->dataProvider());
        QCOMPARE(ctl->dataProvider()->first().LSTPED, texto);
    }

    void lista_contagemTestaAEmpresaDoCliente() {
        // An order of company 1 whose customer row says company 2 is listed but not counted.
        amb->executaScript(cabecalho(0, 1, 1, 150, "", 5, 0, "2024-03-05") +
                           cabecalho(0, 1, 2, 150, "", 8, 0, "2024-03-05"));
        ctl->getAll(0, "150", "1");
        QCOMPARE(codigos(ctl->dataProvider()), (QStringList{"1/2/0", "1/1/0"}));
        // Two rows are listed but NUMREG is 1: the list goes by the company of the order, the
        // count by the company of the customer. Code that pages by NUMREG must not assume that it
        // equals the number of rows.
        QCOMPARE(ctl->dataProvider()->first().NUMREG, 1);
    }

    void lista_paginas_data() {
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("linhas");
        QTest::addColumn<int>("primeiro");
        // A page holds 50 rows and the offset counts rows, not pages. Orders 1 to 120 share one
        // date and so run from 120 down: skipping 50 starts at 70, and skipping 100 starts at 20
        // with 20 rows left.
        QTest::newRow("primeira pagina") << 0 << 50 << 120;
        QTest::newRow("offset 50: linhas 51 a 100") << 50 << 50 << 70;
        QTest::newRow("ultima pagina") << 100 << 20 << 20;
        QTest::newRow("alem do fim: nulo") << 120 << 0 << 0;
    }
    void lista_paginas() {
        QFETCH(int, offset);
        QFETCH(int, linhas);
        QFETCH(int, primeiro);
        QString script;
        for (int n = 1; n <= 120; ++n)
            script += cabecalho(0, 1, n, 150, "", 5, 0, "2024-03-05");
        amb->executaScript(script);
        ctl->getAll(offset, "150", "1");
        // Past the end the list is null, so the test must return before the lines below
        // dereference it.
        if (linhas == 0) {
            QVERIFY(!ctl->dataProvider().has_value());
            return;
        }
        QCOMPARE(ctl->dataProvider()->size(), linhas);
        QCOMPARE(ctl->dataProvider()->first().CODPDF, primeiro);
        // The total is that of the whole query, 120, also on the last page with its 20 rows.
        QCOMPARE(ctl->dataProvider()->first().NUMREG, 120);
    }

    void lista_condicaoComValoresDigitados_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QStringList>("esperado");
        QTest::newRow("parte do nome") << "do Z" << QStringList{"1/1/0"};
        // A typed percent sign has to be matched as itself. Left as a wildcard it would change
        // which names the text finds.
        QTest::newRow("por cento digitado e literal") << "100%" << QStringList{"1/2/0"};
        QTest::newRow("apostrofo nao quebra a consulta") << "d'Z" << QStringList{};
        // As a wildcard the underscore would match the space in "Bar do Zé" and list order 1;
        // taken literally it matches nothing.
        QTest::newRow("sublinhado nao e curinga") << "Bar_do" << QStringList{};
    }
    void lista_condicaoComValoresDigitados() {
        QFETCH(QString, nome);
        QFETCH(QStringList, esperado);
        amb->executaScript(cabecalho(0, 1, 1, 150, "", 5, 0, "2024-03-05") +
                           cabecalho(0, 1, 2, 150, "", 6, 0, "2024-03-05") +
                           cabecalho(0, 1, 3, 150, "", 6, 0, "2024-03-04", "F"));
        // contem() builds the contains condition from the typed text and e() adds a second
        // condition that must hold as well. Order 3 has the same customer as order 2, but its
        // status F fails the second one.
        Filtro f = Filtro::contem(QStringLiteral("C.RAZCLI"), nome);
        f.e(Filtro(QStringLiteral("P.SITPDF = ?"), {QStringLiteral("D")}));
        ctl->getAll(0, "150", "1", f);
        QCOMPARE(codigos(ctl->dataProvider()), esperado);
        // The count must use the same filter as the rows. For an empty expectation the list may be
        // null, so first() is not touched.
        if (!esperado.isEmpty())
            QCOMPARE(ctl->dataProvider()->first().NUMREG, esperado.size());
    }

    // ---- writes ----

    void inclui_gravaAs24Colunas() {
        // Sets distinct values in most fields so that a column bound in the wrong position shows
        // up in the joined row below. OBSCLI carries an apostrophe to prove that text reaches the
        // table unchanged.
        Pedido p = novoPedido(7);
        p.NOWCLI = QStringLiteral("01032024,101010");
        p.TOTPDF = 150;
        p.TOTFLX = 2.5;
        p.OBSCLI = QStringLiteral("Entregar d'manhã");
        p.DATFAT = QStringLiteral("2024-03-08");
        p.VENSUB = QStringLiteral("200");
        p.CONTROLE_CODOPE = 99; // snapshots never reach the table
        p.INICIAL_OBSCLI = QStringLiteral("antes");
        ctl->incluiPedido(p);
        // MOTCAN and DATENT were never assigned and must be stored as NULL, not as empty text;
        // IFNULL makes the difference visible in the result.
        QCOMPARE(amb->linhas("SELECT CODINT, CODEMP, CODPDF, DATPDF, CODCLI, CODNOV, NOWCLI, CAST(TOTPDF AS TEXT), "
                             "CAST(TOTFLX AS TEXT), CODTRA, "
                             "CODCON, CODOPE, SITPDF, CODVEN, OBSCLI, IFNULL(MOTCAN, 'nulo'), SITFLX, DATFAT, "
                             "IFNULL(DATENT, 'nulo'), PDFORC, RETPDV, VENSUB, PDFNOV, CODNOW FROM F530PDF"),
                 QStringList{"0|1|7|2024-03-07|5|0|01032024,101010|150.0|2.5|1|31|11|D|150|Entregar d'manhã|nulo|N|"
                             "2024-03-08|nulo|N|N|200|S|07032024,100000"});
        // The order is found for 150 through CODVEN although VENSUB names 200. Reading it back
        // also shows the other half of the snapshot rule: CONTROLE_CODOPE returns as 0, not 99.
        ctl->getAll(0, "150", "1");
        const Pedido lido = ctl->dataProvider()->first();
        QCOMPARE(lido.OBSCLI, p.OBSCLI);
        QVERIFY(lido.MOTCAN.isNull());
        QCOMPARE(lido.TOTFLX, 2.5);
        QCOMPARE(lido.CONTROLE_CODOPE, 0);
    }

    void atualiza_naoMudaCodNowNemOutraChave() {
        ctl->incluiPedido(novoPedido(7));
        ctl->incluiPedido(novoPedido(8));
        // A second record with the same key as the stored order 7. Its changed CODNOW must be
        // ignored, so the row keeps the stamp it got on insert while flag, note and total take the
        // new values.
        Pedido p = novoPedido(7);
        p.CODNOW = QStringLiteral("outro");
        p.PDFNOV = QStringLiteral("N");
        p.OBSCLI = QStringLiteral("salvo");
        p.TOTPDF = 12.5;
        ctl->atualizaPedido(p);
        QCOMPARE(amb->linhas("SELECT CODPDF, CODNOW, PDFNOV, IFNULL(OBSCLI, ''), CAST(TOTPDF AS TEXT) FROM F530PDF "
                             "ORDER BY CODPDF"),
                 (QStringList{"7|07032024,100000|N|salvo|12.5", "8|07032024,100000|S||0.0"}));
        // The key is CODINT, CODEMP and CODPDF together. With CODINT 5 the update matches no row,
        // and it neither inserts one nor falls back to order 7 with CODINT 0.
        p.CODINT = 5; // no row has this key: nothing changes
        p.OBSCLI = QStringLiteral("fantasma");
        ctl->atualizaPedido(p);
        QCOMPARE(amb->valor("SELECT COUNT(*) FROM F530PDF WHERE OBSCLI = 'fantasma'").toInt(), 0);
    }

    void deleta_removeItensComQualquerMarca() {
        amb->executaScript(cabecalho(0, 1, 7, 150, "", 5, 0, "2024-03-05") +
                           cabecalho(9, 1, 7, 150, "", 5, 0, "2024-03-05", "E") + itemSql(1, 7, 0, 1) +
                           itemSql(1, 7, 0, 2, "S") + itemSql(1, 7, 0, 3, "N", "S") + itemSql(1, 7, 9, 1));
        // Two orders share number 7 and differ in CODINT. Deleting the one with 0 must take its
        // three items, whether unsaved, marked for removal or neither, and leave the header and
        // the item with CODINT 9.
        Pedido p = novoPedido(7);
        ctl->deletaPedido(p);
        QCOMPARE(amb->linhas("SELECT CODINT FROM F530PDF"), QStringList{"9"});
        QCOMPARE(amb->linhas("SELECT CODINT || '/' || CODPRO FROM F530IPF"), QStringList{"9/1"});
        ctl->deletaPedido(p); // already gone: nothing happens
    }

    void deleta_falhaNoCabecalhoMantemOsItens() {
        amb->executaScript(cabecalho(0, 1, 7, 150, "", 5, 0, "2024-03-05") + itemSql(1, 7, 0, 1) +
                           "CREATE TRIGGER trava BEFORE DELETE ON F530PDF BEGIN SELECT RAISE(ABORT, 'travado'); END;");
        // The trigger makes the header delete fail, so the whole deletion must be undone. If the
        // two deletes were not in one transaction, the order could be left without its items.
        QVERIFY_THROWS_EXCEPTION(DbError, ctl->deletaPedido(novoPedido(7)));
        QCOMPARE(amb->valor("SELECT COUNT(*) FROM F530IPF").toInt(), 1);
        // The transaction has to be closed on the error path too, so that the retry after the
        // trigger is dropped starts from a clear state.
        QVERIFY(!ctl->transacaoAberta());
        amb->executaScript("DROP TRIGGER trava");
        ctl->deletaPedido(novoPedido(7));
        QCOMPARE(amb->valor("SELECT COUNT(*) FROM F530IPF").toInt(), 0);
    }

    void deletaNaoSalvo_todosOsPedidosEEmpresas() {
        amb->executaScript(cabecalho(0, 1, 1, 150, "", 5, 0, "2024-03-05", "D", "N", "S") +
                           cabecalho(0, 2, 2, 150, "", 8, 0, "2024-03-05", "D", "S", "S") +
                           cabecalho(0, 1, 3, 150, "", 5, 0, "2024-03-05", "D", "N", "N") +
                           cabecalho(4, 1, 3, 150, "", 5, 0, "2024-03-05", "F", "N", "N"));
        // Takes no key: it deletes each header flagged as unsaved, here in both companies and also
        // the one with PDFORC "S". A caller must not use it while another unsaved order still
        // matters. The saved orders stay, whatever their status.
        ctl->deletaNaoSalvo();
        QCOMPARE(amb->linhas("SELECT CODINT || '/' || CODPDF FROM F530PDF ORDER BY CODINT"),
                 (QStringList{"0/3", "4/3"}));
    }

    void situacao_data() {
        QTest::addColumn<QString>("rotulo");
        QTest::addColumn<QString>("letra");
        QTest::newRow("Cancelado") << "Cancelado" << "C";
        QTest::newRow("Digitado") << "Digitado" << "D";
        QTest::newRow("Enviado") << "Enviado" << "E";
        QTest::newRow("Faturado") << "Faturado" << "F";
        QTest::newRow("TODOS") << "TODOS" << "T";
        QTest::newRow("outro texto") << "digitado" << "T";
    }
    void situacao() {
        QFETCH(QString, rotulo);
        QFETCH(QString, letra);
        QCOMPARE(PedidoController::getSituacao(rotulo), letra);
        // Labels with a letter of their own must also be offered in SituacaoList; those that map
        // to T are exempt, since free text lands there too.
        QVERIFY(ctl->SituacaoList().contains(rotulo) || letra == "T");
    }

    // ---- the record ----

    void registro_situacaoEIcone_data() {
        // PDFORC changes the icon just for status D. A cancelled order with PDFORC "S" keeps the
        // ordinary cancelled icon, and an unknown letter yields neither text nor icon.
        QTest::addColumn<QString>("sit");
        QTest::addColumn<QString>("orc");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("icone");
        QTest::newRow("digitado") << "D" << "N" << "Digitado" << "assets/icons/digitado.png";
        QTest::newRow("digitado orcamento") << "D" << "S" << "Digitado" << "assets/icons/digitadoOrc.png";
        QTest::newRow("digitado sem flag de orcamento") << "D" << "" << "Digitado" << "";
        QTest::newRow("enviado") << "E" << "N" << "Enviado" << "assets/icons/enviado.png";
        QTest::newRow("faturado") << "F" << "N" << "Faturado" << "assets/icons/faturado.png";
        QTest::newRow("cancelado") << "C" << "S" << "Cancelado" << "assets/icons/cancelado.png";
        QTest::newRow("letra desconhecida") << "X" << "N" << "" << "";
    }
    void registro_situacaoEIcone() {
        QFETCH(QString, sit);
        QFETCH(QString, orc);
        QFETCH(QString, texto);
        QFETCH(QString, icone);
        Pedido p;
        p.SITPDF = sit;
        p.PDFORC = orc;
        QCOMPARE(p.SITUACAO(), texto);
        QCOMPARE(p.IMGSIT(), icone);
    }

    void registro_datas_data() {
        QTest::addColumn<QString>("guardada");
        QTest::addColumn<QString>("vista");
        QTest::newRow("data comum") << "2024-03-07" << "07/03/2024";
        // Only the date part is shown; the time after it is dropped.
        QTest::newRow("data com hora") << "2024-12-31 10:00" << "31/12/2024";
        QTest::newRow("vazia") << "" << "";
        QTest::newRow("nula") << QString() << "";
    }
    void registro_datas() {
        QFETCH(QString, guardada);
        QFETCH(QString, vista);
        Pedido p;
        p.DATPDF = p.DATFAT = p.DATENT = guardada;
        QCOMPARE(p.DATAPDF(), vista);
        QCOMPARE(p.DATAFAT(), vista);
        QCOMPARE(p.DATAENT(), vista);
        // QCOMPARE treats a null QString and an empty one as equal, so this extra check is what
        // proves that a missing date comes back as empty text and not as null.
        QVERIFY(!p.DATAPDF().isNull());
    }

    void registro_atribuirDataGuardaAnoMesDia() {
        Pedido p;
        // The setters turn the displayed day/month/year into the stored year-month-day:
        // "07/03/2024" becomes "2024-03-07". The stored form matters because it sorts by date as
        // plain text. A null argument clears the field to null.
        p.setDATAPDF(QStringLiteral("07/03/2024"));
        p.setDATAFAT(QStringLiteral("31/12/2023"));
        QCOMPARE(p.DATPDF, QStringLiteral("2024-03-07"));
        QCOMPARE(p.DATFAT, QStringLiteral("2023-12-31"));
        p.setDATAENT(QString());
        QVERIFY(p.DATENT.isNull());
        // Through the meta-object, as a screen or QML would assign it.
        const QMetaProperty mp = Pedido::staticMetaObject.property(Pedido::staticMetaObject.indexOfProperty("DATAENT"));
        // writeOnGadget writes to a plain value that is not a QObject and returns false when the
        // property has no setter, so the check also proves that DATAENT is writable by name.
        QVERIFY(mp.writeOnGadget(&p, QStringLiteral("05/01/2025")));
        QCOMPARE(p.DATENT, QStringLiteral("2025-01-05"));
    }

    void registro_observavelAvisaCadaCampo() {
        RegistroObservavel obs;
        obs.define(novoPedido(7));
        // Attached after the first define(), so the notices from filling the record are not
        // counted.
        QSignalSpy campos(&obs, &RegistroObservavel::campoAlterado);
        QVERIFY(obs.define(QStringLiteral("CODCLI"), 6));
        // takeFirst() also removes the notice, so what remains in the spy belongs to the calls
        // that follow.
        QCOMPARE(campos.takeFirst().at(0).toString(), QStringLiteral("CODCLI"));
        QVERIFY(!obs.define(QStringLiteral("CODCLI"), 6)); // unchanged: no notice
        QVERIFY(obs.define(QStringLiteral("DATAPDF"), QStringLiteral("08/03/2024")));
        QStringList avisados;
        for (const auto& a : campos)
            avisados << a.at(0).toString();
        // DATAPDF is a view of DATPDF, so setting the view must also announce the stored field;
        // otherwise whatever is bound to DATPDF would keep showing the old date.
        QVERIFY(avisados.contains("DATPDF"));
        QCOMPARE(obs.como<Pedido>().DATPDF, QStringLiteral("2024-03-08"));
        campos.clear();
        Pedido outro = obs.como<Pedido>();
        outro.OBSCLI = QStringLiteral("");   // null to empty is a change
        outro.TOTPDF = 3;
        obs.define(outro);
        avisados.clear();
        for (const auto& a : campos)
            avisados << a.at(0).toString();
        // Replacing the whole record announces the fields that differ and no others. TOTPDF comes
        // before OBSCLI although they were assigned the other way round, so the notices do not
        // follow the order of assignment.
        QCOMPARE(avisados, (QStringList{"TOTPDF", "OBSCLI"}));
        // SITUACAO is derived from SITPDF and cannot be set, and NADA does not exist. Both return
        // false instead of failing.
        QVERIFY(!obs.define(QStringLiteral("SITUACAO"), QStringLiteral("x")));
        QVERIFY(!obs.define(QStringLiteral("NADA"), 1));
    }

    // ---- reference data ----

    void transacoes() {
        amb->carregaFixture("pedidos_referencia.sql");
        ctl->getTransacao("1");
        QCOMPARE(ctl->dataProviderTransacao()->size(), 2);
        ctl->getTransacao("1", Filtro(QStringLiteral(" CODTRA = ?"), {2}));
        QCOMPARE(ctl->dataProviderTransacao()->size(), 1);
        // This reference points into the controller's list and stops being valid when the next
        // getTransacao() replaces it, so its checks must stay above that call.
        const Transacao& t = ctl->dataProviderTransacao()->first();
        QCOMPARE(t.DESTRA, QStringLiteral("Bonificação"));
        QCOMPARE(t.GERBON + t.DESFLX + t.GERTIT, QStringLiteral("SNN"));
        ctl->getTransacao("3");
        QVERIFY(!ctl->dataProviderTransacao().has_value());
    }

    void escolhasDoUltimoPedido_data() {
        QTest::addColumn<QString>("linhas");
        QTest::addColumn<QStringList>("esperado");
        QTest::newRow("sem pedidos: nulo") << QString() << QStringList{};
        QTest::newRow("so um orcamento do mes passado")
            << cabecalho(0, 1, 1, 150, "", 5, 0, "2024-02-10", "D", "S") << QStringList{"11/1/31"};
        // The latest date for the customer is 2024-03-01, so orders 2 and 3 both count, whatever
        // their salesperson, status or time of day. Order 1 is older, order 4 is later but has
        // CODNOV 9, and order 5 belongs to company 2.
        QTest::newRow("todos os pedidos da data mais recente")
            << cabecalho(0, 1, 1, 150, "", 5, 0, "2024-02-10") + cabecalho(0, 1, 2, 200, "", 5, 0, "2024-03-01") +
                   cabecalho(0, 1, 3, 150, "", 5, 0, "2024-03-01 15:30", "F") +
                   cabecalho(0, 1, 4, 150, "", 5, 9, "2024-03-05") + cabecalho(0, 2, 5, 150, "", 5, 0, "2024-03-06")
            << QStringList{"12/2/32", "13/3/33"};
    }
    void escolhasDoUltimoPedido() {
        QFETCH(QString, linhas);
        QFETCH(QStringList, esperado);
        amb->executaScript(linhas);
        // Derives the three choices from the order number so that a result row names its order:
        // order 3 becomes 13/3/33.
        amb->executaScript("UPDATE F530PDF SET CODOPE = 10 + CODPDF, CODTRA = CODPDF, CODCON = 30 + CODPDF");
        ctl->getTransacaoCliente("1", "5", "0");
        QStringList r;
        if (ctl->dataProviderTransacaoCli())
            for (const Pedido& p : *ctl->dataProviderTransacaoCli())
                r << QStringLiteral("%1/%2/%3").arg(p.CODOPE).arg(p.CODTRA).arg(p.CODCON);
        // Sorted because the check is about which orders contribute, not about their order in the
        // list.
        r.sort();
        QCOMPARE(r, esperado);
        // The joined texts look the same for a null and an empty list, so this line pins down that
        // no match gives null.
        QCOMPARE(ctl->dataProviderTransacaoCli().has_value(), !esperado.isEmpty());
    }

    void operacoesDoCliente() {
        amb->carregaFixture("pedidos_referencia.sql");
        ctl->getOperacao("1", "5");
        QStringList nomes;
        for (const Operacao& o : *ctl->dataProviderOperacao())
            nomes << o.NOMOPE;
        // Compared without sorting, so the order of the list is part of what is tested.
        QCOMPARE(nomes, (QStringList{"A", "B", "C", "D", "E", "F"}));
        ctl->getOperacao("1", "5", Filtro(QStringLiteral(" CODOPE = ?"), {10}));
        QCOMPARE(ctl->dataProviderOperacao()->size(), 1);
        QCOMPARE(ctl->dataProviderOperacao()->first().TEMFLU, QStringLiteral("S"));
        ctl->getOperacao("1", "7"); // no links
        QVERIFY(!ctl->dataProviderOperacao().has_value());
        // Without a customer the result is null as well; it does not fall back to the operations
        // of the company.
        ctl->getOperacao("1");
        QVERIFY(!ctl->dataProviderOperacao().has_value());
    }

    void operacaoPorCentroDeCusto_data() {
        QTest::addColumn<QString>("ccu");
        QTest::addColumn<QString>("ope");
        QTest::addColumn<double>("valor");
        // The answer is 1.0 for allowed and 0.0 for not allowed. A refusal still publishes one row
        // with VALOR 0, so a reader of the list must look at the value and not at whether there is
        // a row.
        QTest::newRow("permitida") << "20" << "11" << 1.0;
        QTest::newRow("de outro centro") << "21" << "11" << 0.0;
        QTest::newRow("centro sem operacoes") << "99" << "11" << 0.0;
    }
    void operacaoPorCentroDeCusto() {
        QFETCH(QString, ccu);
        QFETCH(QString, ope);
        QFETCH(double, valor);
        amb->carregaFixture("pedidos_referencia.sql");
        QCOMPARE(ctl->getOperacaoCentroCusto("1", ccu, ope), valor);
        QCOMPARE(ctl->dataProviderGenerico()->size(), 1);
        QCOMPARE(ctl->dataProviderGenerico()->first().VALOR, valor);
    }

    void operacoesPermitidasComoTexto() {
        amb->carregaFixture("pedidos_referencia.sql");
        // The names are joined by commas with a line break after the third, and the comma before
        // the break stays. The list keeps one row per name, five here.
        QCOMPARE(ctl->getOperacaoCentroCustoDescricao("1", "20", "5"), QStringLiteral("A,B,C,\nD,E"));
        QCOMPARE(ctl->dataProviderGenerico()->size(), 5);
        QCOMPARE(ctl->getOperacaoCentroCustoDescricao("1", "21", "5"), QStringLiteral("F"));
        QCOMPARE(ctl->getOperacaoCentroCustoDescricao("1", "20", "6"), QStringLiteral("A"));
        // No row: "" and the list stays as it was.
        QCOMPARE(ctl->getOperacaoCentroCustoDescricao("1", "21", "6"), QStringLiteral(""));
        // The row still there is from the previous call for customer 6. After an empty answer the
        // list must not be read as the result of that call.
        QCOMPARE(ctl->dataProviderGenerico()->first().TEXTO, QStringLiteral("A"));
        // Operation 16 adds G to the text. The extra link (5, 11, 1) checks that a repeated link
        // does not repeat a name.
        amb->executaScript("INSERT INTO F513OPE VALUES (16, 1, 'G', 'N'); INSERT INTO F510OPC VALUES (5, 16, 1);"
                           "INSERT INTO F513OCU VALUES (16, 20, 1); INSERT INTO F510OPC VALUES (5, 11, 1);");
        QCOMPARE(ctl->getOperacaoCentroCustoDescricao("1", "20", "5"), QStringLiteral("A,B,C,\nD,E,G"));
    }

    void condicoesOferecidas_data() {
        QTest::addColumn<QString>("cliente");
        QTest::addColumn<QString>("extra");
        QTest::addColumn<QStringList>("esperado");
        // A customer with a link to an exclusive condition loses the general condition A and gets
        // B plus X. X appears once per link, so two links give it twice; a single link, in a later
        // row, gives it once.
        QTest::newRow("com exclusiva ligada duas vezes: sem titulo e exclusiva")
            << "5" << QString() << QStringList{"B", "X", "X"};
        QTest::newRow("sem ligacao exclusiva: todas as gerais") << "7" << QString() << QStringList{"A", "B"};
        QTest::newRow("ligacao a condicao geral nao e exclusiva") << "6" << QString() << QStringList{"A", "B"};
        QTest::newRow("exclusiva de uma vez") << "9" << "INSERT INTO F510CPC VALUES (9, 32, 1);"
                                              << QStringList{"B", "X"};
        QTest::newRow("cliente padrao") << "-1" << QString() << QStringList{"A", "B"};
    }
    void condicoesOferecidas() {
        QFETCH(QString, cliente);
        QFETCH(QString, extra);
        QFETCH(QStringList, esperado);
        amb->carregaFixture("pedidos_referencia.sql");
        amb->executaScript(extra);
        ctl->getCondicao("1", cliente);
        QStringList nomes;
        for (const Condicao& c : *ctl->dataProviderCondicao()) {
            nomes << c.DESCON;
            // TIPCON stays null in the offered rows even though the record has the field, so
            // callers cannot use it to tell exclusive conditions from general ones.
            QVERIFY(c.TIPCON.isNull());
            QCOMPARE(c.CODEMP, 1);
        }
        nomes.sort();
        QCOMPARE(nomes, esperado);
    }

    void condicaoEscolhidaPeloCodigo() {
        amb->carregaFixture("pedidos_referencia.sql");
        // The text is placed in the controller's own query, so the alias P must be the one that
        // query uses.
        const Filtro porCodigo(QStringLiteral(" P.CODCON = ?"), {32});
        ctl->getCondicao("1", "5", porCodigo);
        // Choosing by code does not remove the repetition: condition 32 is linked twice to
        // customer 5 and returns two rows, so callers take the first.
        QCOMPARE(ctl->dataProviderCondicao()->size(), 2);
        const Condicao& x = ctl->dataProviderCondicao()->first();
        QCOMPARE(x.DESCON, QStringLiteral("X"));
        QCOMPARE(x.MAXDIA, 60);
        ctl->getCondicao("1", "5", Filtro(QStringLiteral(" P.CODCON = ?"), {31}));
        QCOMPARE(ctl->dataProviderCondicao()->size(), 1);
        QCOMPARE(ctl->dataProviderCondicao()->first().PDVMIN, 50.5);
        QCOMPARE(ctl->dataProviderCondicao()->first().SEMDBT, QStringLiteral("S"));
        // Code 30 is not among the conditions offered to customer 5, so asking for it by code
        // gives null and does not bypass the offer.
        ctl->getCondicao("1", "5", Filtro(QStringLiteral(" P.CODCON = ?"), {30}));
        QVERIFY(!ctl->dataProviderCondicao().has_value());
    }

    void vendedores() {
        amb->carregaFixture("pedidos_referencia.sql");
        ctl->getVendedor("150");
        // Code 150 has two rows, and both are returned; here TEXTO is the bare name.
        QCOMPARE(ctl->dataProviderVendedor()->size(), 2);
        QCOMPARE(ctl->dataProviderVendedor()->first().TEXTO, QStringLiteral("Maria"));
        ctl->getVendedor("999");
        QVERIFY(!ctl->dataProviderVendedor().has_value());
        ctl->getTodosVendedores(Filtro::contem(QStringLiteral("NOMVEN"), QStringLiteral("a")).e(
            Filtro(QStringLiteral("CAST(CODVEN AS TEXT) LIKE ? || '%'"), {QStringLiteral("")})));
        QStringList r;
        for (const Generico& g : *ctl->dataProviderVendedor())
            r << QStringLiteral("%1=%2").arg(g.TEXTO).arg(g.VALOR);
        // Sorted by name, not by code, with the code put in front of the name in TEXTO and
        // repeated in VALOR. The two rows for 150 are kept here too.
        QCOMPARE(r, (QStringList{"200 - Ana=200", "300 - Carlos=300", "150 - Maria=150", "150 - Maria=150"}));
    }

    // ---- export ----

    void exportacao_textoExato() {
        amb->carregaFixture("pedidos_referencia.sql");
        amb->executaScript(
            "INSERT INTO F530PDF (CODINT, CODEMP, CODPDF, CODNOW, CODVEN, VENSUB, CODCLI, CODNOV, NOWCLI, CODTRA, "
            "CODCON, CODOPE, TOTPDF, TOTFLX, OBSCLI, MOTCAN, SITPDF, SITFLX, PDFORC, RETPDV, DATPDF, PDFNOV) VALUES "
            "(0, 1, 12, '05032024,093015', 150, NULL, 5, 0, NULL, 1, 31, 11, 150, 0, 'Entregar na loja d''Ana', "
            "NULL, 'D', 'N', 'N', 'S', '2024-03-05', 'N');");
        // Product 3 is in the order as unsaved and marked for removal. It is in the catalogue, so
        // it does not hold the order back, and three items still produce a single header row.
        amb->executaScript(kCatalogo + itemSql(1, 12, 0, 1) + itemSql(1, 12, 0, 2) + itemSql(1, 12, 0, 3, "S", "S"));
        ctl->getPedidoExportacao("1");
        QVERIFY(ctl->dataProviderGenerico().has_value());
        QCOMPARE(ctl->dataProviderGenerico()->size(), 1);
        // The text must match to the last space. CODINT 0 is replaced by the sequence call, the
        // apostrophe is doubled again because the text is itself SQL, NULL fields become empty
        // quotes, 150 is written with a decimal comma as 150,0, and the date is turned into
        // 05/03/2024.
        const QString esperado =
            "INSERT INTO F530PDF (CODINT, CODEMP, CODPDF, CODTAB, CODCLI, CODNOV, CODTRA, CODCON, CODOPE," +
            brancos(22) + "SITPDF, CODVEN, OBSCLI, MOTCAN, SITFLX, RETPDV, VENSUB, TOTPDF, TOTFLX, DATINS," +
            brancos(22) + "CODNOW, NOWCLI, DATPDF)" + brancos(57) + "VALUES (" + brancos(5) + "SQCPDF1.NEXTVAL" +
            brancos(3) +
            ",'1','12','3','5','0','1','31','11','D','150','Entregar na loja d''Ana','','N','S','','150,0','0,0',"
            "SYSDATE,'05032024,093015','','05/03/2024' )";
        QCOMPARE(ctl->dataProviderGenerico()->first().TEXTO, esperado);
    }

    void exportacao_quais_data() {
        QTest::addColumn<QString>("linhas");
        QTest::addColumn<QStringList>("pedidos");
        // One catalogued item for each of orders 1 to 3. Items whose header is not inserted in a
        // row of the table below add nothing to the export.
        const QString itens = itemSql(1, 1, 0, 1) + itemSql(1, 2, 0, 1) + itemSql(1, 3, 0, 1);
        QTest::newRow("orcamento nao exporta")
            << cabecalho(0, 1, 1, 150, "", 5, 0, "2024-03-05", "D", "S") + itens << QStringList{};
        QTest::newRow("enviado nao exporta")
            << cabecalho(0, 1, 1, 150, "", 5, 0, "2024-03-05", "E") + itens << QStringList{};
        QTest::newRow("sem itens nao exporta") << cabecalho(0, 1, 9, 150, "", 5, 0, "2024-03-05") << QStringList{};
        QTest::newRow("so itens do servidor nao exporta")
            << cabecalho(0, 1, 1, 150, "", 5, 0, "2024-03-05") + itemSql(1, 1, 44, 1) << QStringList{};
        QTest::newRow("cliente ausente nao exporta o cabecalho")
            << cabecalho(0, 1, 1, 150, "", 99, 0, "2024-03-05") + itens << QStringList{};
        // Customer 8 exists, but under company 2, so for an order of company 1 it counts the same
        // as a missing customer.
        QTest::newRow("cliente de outra empresa nao conta")
            << cabecalho(0, 1, 1, 150, "", 8, 0, "2024-03-05") + itens << QStringList{};
        QTest::newRow("outra empresa nao exporta")
            << cabecalho(0, 2, 2, 150, "", 8, 0, "2024-03-05") + itemSql(2, 2, 0, 1) << QStringList{};
        QTest::newRow("nao salvo e removido exportam")
            << cabecalho(0, 1, 1, 150, "", 5, 0, "2024-03-05", "D", "N", "S") + itemSql(1, 1, 0, 1, "S", "S")
            << QStringList{"'1'"};
        // A NULL CODINT on an item is treated like 0, so it still counts as an item of the typed
        // order.
        QTest::newRow("item com CODINT vazio conta")
            << cabecalho(0, 1, 3, 150, "", 6, 0, "2024-03-05") +
                   "INSERT INTO F530IPF (CODEMP, CODPDF, CODINT, CODPRO, CODCCU) VALUES (1, 3, NULL, 1, 20);"
            << QStringList{"'3'"};
        // An order goes whole or waits whole: one item out of the catalogue holds the whole order.
        QTest::newRow("item fora do catalogo segura o pedido")
            << cabecalho(0, 1, 1, 150, "", 5, 0, "2024-03-05") + itemSql(1, 1, 0, 1) + itemSql(1, 1, 0, 902) +
                   cabecalho(0, 1, 2, 150, "", 6, 0, "2024-03-05") + itemSql(1, 2, 0, 2)
            << QStringList{"'2'"};
        QTest::newRow("unico item fora do catalogo")
            << cabecalho(0, 1, 1, 150, "", 5, 0, "2024-03-05") + itemSql(1, 1, 0, 902) << QStringList{};
        // The item with CODINT 44 belongs to another order of the same number. Its product is
        // outside the catalogue, but it must not hold back the order with CODINT 0.
        QTest::newRow("item do servidor fora do catalogo nao segura")
            << cabecalho(0, 1, 1, 150, "", 5, 0, "2024-03-05") + itemSql(1, 1, 0, 1) + itemSql(1, 1, 44, 902)
            << QStringList{"'1'"};
        QTest::newRow("dois pedidos digitados")
            << cabecalho(0, 1, 1, 150, "", 5, 0, "2024-03-05") + cabecalho(0, 1, 2, 150, "", 6, 0, "2024-03-05") +
                   itens
            << QStringList{"'1'", "'2'"};
    }
    void exportacao_quais() {
        QFETCH(QString, linhas);
        QFETCH(QStringList, pedidos);
        amb->executaScript(kCatalogo + linhas);
        ctl->getPedidoExportacao("1");
        QStringList r;
        // After the sequence call and its three spaces the text goes on as ,'1','12',... so field
        // 0 is empty, field 1 is CODEMP and field 2 is CODPDF with its quotes. Commas in a later
        // note cannot shift these fields.
        if (ctl->dataProviderGenerico())
            for (const Generico& g : *ctl->dataProviderGenerico())
                r << g.TEXTO.section("SQCPDF1.NEXTVAL" + brancos(3), 1).section(QLatin1Char(','), 2, 2); // CODPDF
        r.sort();
        QCOMPARE(r, pedidos);
        QCOMPARE(ctl->dataProviderGenerico().has_value(), !pedidos.isEmpty());
    }

    void exportacao_dataInvalidaVaiVazia_data() {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("fim");
        QTest::newRow("data comum") << "2024-03-07" << ",'07/03/2024' )";
        QTest::newRow("vazia") << "" << ",'' )";
        QTest::newRow("nao e data") << "ontem" << ",'' )";
        // The date is checked against the calendar and not just by its shape: day 30 of February
        // is dropped, and 29 February passes in 2024 but not in 2023.
        QTest::newRow("dia que o mes nao tem") << "2024-02-30" << ",'' )";
        QTest::newRow("29 de fevereiro fora do bissexto") << "2023-02-29" << ",'' )";
        QTest::newRow("29 de fevereiro bissexto") << "2024-02-29" << ",'29/02/2024' )";
        QTest::newRow("mes 13") << "2024-13-01" << ",'' )";
    }
    void exportacao_dataInvalidaVaiVazia() {
        QFETCH(QString, data);
        QFETCH(QString, fim);
        amb->executaScript(kCatalogo + cabecalho(0, 1, 1, 150, "", 5, 0, data) + itemSql(1, 1, 0, 1));
        ctl->getPedidoExportacao("1");
        // The date is the last value of the statement, so comparing the ending is enough. The list
        // must also have a row, which shows that an invalid date leaves the value blank and does
        // not hold the order back.
        QVERIFY(ctl->dataProviderGenerico()->first().TEXTO.endsWith(fim));
    }
};

// Starts a QCoreApplication without a GUI, so the tests run without a display. The .moc include
// after it is required because a Q_OBJECT class is defined in this .cpp and its meta-object code
// has to be compiled along with it.
QTEST_GUILESS_MAIN(TstPedidos)
#include "tst_pedidos.moc"
