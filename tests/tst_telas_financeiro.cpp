// The receivables screen driven through its class: first page, filter window, total, sort
// choice, paging rules and refused dates.
#include "controllers/FinanceiroController.h"
#include "platform/Formato.h"
#include "tst_telas_comum.h"
#include "views/InfoFinanc.h"

#include <QTest>

// Drives InfoFinanc and its FinanceiroController against a database that the bench b sets up anew
// in each test. A test mounts the bench, opens the screen, sets its search fields and calls its
// handlers directly, with no pointer input. It then reads the titles from the controller and the
// labels and sort state from the screen. The rows are there as soon as a handler returns, while
// the page count and the total arrive later, so those labels are mostly checked with waiting
// macros.
class TstTelasFinanceiro : public QObject {
    Q_OBJECT
private:
    // One bench serves the whole test object: monta() fills it at the start of a test and
    // cleanup() empties it, so no test may count on rows or screens left by another.
    BancadaTelas b;

    // Takes the titles from the controller's current page, not from the drawn list, and keeps
    // their order, so one comparison checks content and sort together. A null provider gives an
    // empty list, which lets the case without matches compare against an empty QStringList.
    QStringList numeros() {
        QStringList l;
        if (const auto& d = b.tv->financeiroController()->dataProvider())
            for (const Financeiro& f : *d)
                l << QString::number(f.NUMTRC);
        return l;
    }
    // Needs a mounted bench. Title i is due i days before 07/03/2024 and is worth 1.25, all for
    // one customer; with n = 31 the oldest is due on 05/02/2024 and the sum is 38.75. The seed row
    // of the recursion comes out whatever n is, so n = 0 would still insert one title.
    void muitosTitulos(int n) {
        b.amb->executaScript(
            QStringLiteral("INSERT INTO F510CLI (CODNOV, CODCLI, CODEMP, RAZCLI, CPFCGC, CODCID) VALUES (0, "
                           "101, 1, 'ALFA', '1', 1);"
                           "WITH RECURSIVE s(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM s WHERE i < %1) "
                           "INSERT INTO F550TRC (CODEMP, CODCCU, CODPDV, NUMTRC, PARTRC, CODVEN, DATEMI, "
                           "DATVCT, VLRTRC, CODCLI, DIAVCT) "
                           "SELECT 1, 10, 1000 + i, i, '1', 150, '2024-01-01', DATE('2024-03-07', '-' || i "
                           "|| ' day'), 1.25, 101, i FROM s;")
                .arg(n));
    }

private slots:
    // Qt Test calls this after each test function and after each data row, also when a check has
    // failed, so every row of the data-driven tests starts from a fresh monta().
    void cleanup() { b.desmonta(); }

    void inicio_primeiraPaginaPorVencimentoETotal() {
        b.monta({"financeiro_titulos.sql"});
        auto* t = b.abre<InfoFinanc>("InfoFinanc");
        QVERIFY(t);
        QCOMPARE(numeros(), (QStringList{"2", "1", "3", "4"}));
        QTRY_COMPARE(t->lbPaginas(), QStringLiteral("1...1"));
        QTRY_COMPARE(t->lbTotal(), Formato::moeda(180.35));
        // The sort choice already stands on the order number, yet the first page came by due date
        // (2, 1, 3, 4). The choice only shows in the rows once a filter is applied, as
        // filtroPadrao_ultimos30Dias sees with 3 before 1.
        QCOMPARE(t->orderBy(), QStringLiteral("T.CODPDV"));
        QCOMPARE(t->indiceOrdenacao(), 3);
    }

    void filtroPadrao_ultimos30Dias() {
        b.monta({"financeiro_titulos.sql"});
        auto* t = b.abre<InfoFinanc>("InfoFinanc");
        t->setSearchINI("01/01/2000");
        // Opening the callout overwrites the typed 01/01/2000 with a window ending today and
        // starting 30 days earlier. The expected dates are constants, so the test relies on the
        // bench's today being 07/03/2024: 23 days back to 29/02... reaches 06/02/2024 after 30.
        t->calloutFiltro_openHandler();
        QCOMPARE(t->searchINI(), QStringLiteral("06/02/2024"));
        QCOMPARE(t->searchFIM(), QStringLiteral("07/03/2024"));
        t->btFiltrar_clickHandler();
        // Due from 06/02 to 07/03, every customer, in the screen's order (order number).
        QCOMPARE(numeros(), (QStringList{"3", "1"}));
        QTRY_COMPARE(t->lbTotal(), Formato::moeda(110.10));
        QTRY_COMPARE(t->lbPaginas(), QStringLiteral("1...1"));
        QCOMPARE(b.popups().quantidade(), 0);
    }

    // Titles 1 and 2 add up to 150.25 and titles 3 and 4 to 30.10, so a row that lets everything
    // through expects 180.35. The due dates are not set here and the callout is not opened, so no
    // 30-day window narrows the result.
    void filtro_nomeCodigoEVencidos_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<bool>("vencidos");
        QTest::addColumn<QStringList>("titulos");
        QTest::addColumn<double>("total");
        QTest::newRow("tudo vazio") << ""
                                    << "" << false << QStringList{"3", "1", "2", "4"} << 180.35;
        QTest::newRow("parte do nome, sem caixa") << "alfa"
                                                  << "" << false << QStringList{"1", "2"} << 150.25;
        // In an SQL LIKE pattern a bare percent sign matches anything; here it must be looked for
        // as a character of the name, which leaves titles 3 and 4.
        QTest::newRow("porcentagem digitada e literal") << "50%"
                                                        << "" << false << QStringList{"3", "4"} << 30.10;
        QTest::newRow("inicio do codigo") << ""
                                          << "10" << false << QStringList{"3", "1", "2", "4"} << 180.35;
        QTest::newRow("inicio do CPF") << ""
                                       << "111.444" << false << QStringList{"3", "4"} << 30.10;
        // Title 3 lies inside the window of 06/02 to 07/03 used by filtroPadrao_ultimos30Dias and
        // still does not count as overdue here, so being due by today is not enough.
        QTest::newRow("somente vencidos") << ""
                                          << "" << true << QStringList{"1", "2"} << 150.25;
        QTest::newRow("nada") << "ZZZ"
                              << "" << false << QStringList{} << 0.0;
    }
    void filtro_nomeCodigoEVencidos() {
        QFETCH(QString, nome);
        QFETCH(QString, codigo);
        QFETCH(bool, vencidos);
        QFETCH(QStringList, titulos);
        QFETCH(double, total);
        b.monta({"financeiro_titulos.sql"});
        auto* t = b.abre<InfoFinanc>("InfoFinanc");
        t->setSearchNOM(nome);
        t->setSearchCOD(codigo);
        t->setCkVencidos(vencidos);
        t->btFiltrar_clickHandler();
        QCOMPARE(numeros(), titulos);
        QTRY_COMPARE(t->lbTotal(), Formato::moeda(total));
        // Without matches the page label is empty while the total still shows a formatted zero.
        QTRY_COMPARE(t->lbPaginas(), titulos.isEmpty() ? QString("") : QStringLiteral("1...1"));
    }

    // A page holds 30 titles, so 31 make two pages and the second starts at offset 30 with a
    // single title. The label counts pages from 1, while inicio() is the zero-based offset of the
    // page's first row.
    void paginacao_31Titulos() {
        b.monta();
        muitosTitulos(31);
        auto* t = b.abre<InfoFinanc>("InfoFinanc");
        QCOMPARE(numeros().size(), 30);
        // Both labels are read with QCOMPARE, which does not run the event loop; a waiting check
        // placed before them would let the count arrive first.
        QCOMPARE(t->lbPaginas(), QStringLiteral("1...")); // the count comes later, and the total with it
        QCOMPARE(t->lbTotal(), QString(""));
        QTRY_COMPARE(t->lbPaginas(), QStringLiteral("1...2"));
        t->proximaPagina();
        QTRY_COMPARE(t->lbPaginas(), QStringLiteral("2...2"));
        QCOMPARE(numeros().size(), 1);
        QCOMPARE(t->paginador().inicio(), 30);
        t->proximaPagina(); // the last page: nothing happens
        QTRY_COMPARE(t->lbPaginas(), QStringLiteral("2...2"));
        QCOMPARE(t->paginador().inicio(), 30);
        t->paginaAnterior();
        QTRY_COMPARE(t->lbPaginas(), QStringLiteral("1...2"));
        QCOMPARE(numeros().size(), 30);
        t->paginaAnterior(); // the first page shows itself again
        QTRY_COMPARE(t->lbPaginas(), QStringLiteral("1...2"));
        QCOMPARE(t->paginador().inicio(), 0);
    }

    void total_cobreOFiltroInteiro() {
        b.monta();
        muitosTitulos(31);
        auto* t = b.abre<InfoFinanc>("InfoFinanc");
        // 31 titles at 1.25 make 38.75, whereas the first page alone would make 37.50. Every one
        // of them is due before 07/03/2024, so the overdue filter below keeps the same sum.
        QTRY_COMPARE(t->lbTotal(), Formato::moeda(38.75));
        t->setCkVencidos(true);
        t->btFiltrar_clickHandler();
        t->proximaPagina(); // made once the count is known
        // The page change was asked for before the count was in, so the single title of page two
        // has to be waited for.
        QTRY_COMPARE(numeros().size(), 1);
        QTRY_COMPARE(t->lbTotal(), Formato::moeda(38.75)); // every title of the filter, not the page
    }

    // Choosing a sort entry also applies the search fields as they stand, without a tap on the
    // filter button: "beta" leaves titles 3 and 4, already in due-date order.
    void ordenacao_aplicaOFiltroNaHora() {
        b.monta({"financeiro_titulos.sql"});
        auto* t = b.abre<InfoFinanc>("InfoFinanc");
        t->setSearchNOM("beta");
        t->ordenacao_changeHandler(2); // DATA VENCIMENTO
        QCOMPARE(t->orderBy(), QStringLiteral("T.DATVCT"));
        QCOMPARE(numeros(), (QStringList{"3", "4"}));
        t->setSearchNOM("");
        t->ordenacao_changeHandler(0); // CLIENTE
        QCOMPARE(t->orderBy(), QStringLiteral("C.RAZCLI"));
        QCOMPARE(numeros().mid(0, 2).size(), 2);
        // Titles 1 and 2 share a customer, so sorting by name leaves their mutual order open; the
        // check accepts either order.
        QVERIFY(numeros().mid(0, 2).contains("1") && numeros().mid(0, 2).contains("2"));
        t->ordenacao_changeHandler(9); // no such entry: nothing changes
        QCOMPARE(t->orderBy(), QStringLiteral("C.RAZCLI"));
    }

    void listaVazia_rotuloVazioETotalZero() {
        b.monta();
        auto* t = b.abre<InfoFinanc>("InfoFinanc");
        QTRY_COMPARE(t->lbPaginas(), QString(""));
        QTRY_COMPARE(t->lbTotal(), Formato::moeda(0));
        t->proximaPagina();
        QCOMPARE(t->paginador().inicio(), 0);
        // An empty result leaves the controller with a null provider, not with an empty list, so
        // readers must test it first as numeros() does.
        QVERIFY(!b.tv->financeiroController()->dataProvider());
    }

    // The refused forms are dates missing from the calendar, digits without slashes and a date
    // with short parts. Each row fills one field and names the caption that the alert must
    // contain.
    void dataInvalida_recusada_data() {
        QTest::addColumn<QString>("ini");
        QTest::addColumn<QString>("fim");
        QTest::addColumn<QString>("campo");
        QTest::newRow("30 de fevereiro") << "30/02/2024"
                                         << ""
                                         << "Vencimento de";
        QTest::newRow("mes 13") << ""
                                << "01/13/2024"
                                << "Vencimento até";
        QTest::newRow("sem barras") << "06022024"
                                    << ""
                                    << "Vencimento de";
        QTest::newRow("ano curto") << ""
                                   << "6/2/24"
                                   << "Vencimento até";
    }
    void dataInvalida_recusada() {
        QFETCH(QString, ini);
        QFETCH(QString, fim);
        QFETCH(QString, campo);
        b.monta({"financeiro_titulos.sql"});
        auto* t = b.abre<InfoFinanc>("InfoFinanc");
        // The name is valid on its own: had the filter been applied in part, the list would show
        // only titles 1 and 2. One bad date must therefore hold back the whole filter.
        t->setSearchNOM("alfa");
        t->setSearchINI(ini);
        t->setSearchFIM(fim);
        t->btFiltrar_clickHandler();
        QCOMPARE(b.tituloAlerta(), QStringLiteral("Erro"));
        QVERIFY2(b.alerta().contains(campo), qPrintable(b.alerta()));
        // Nothing filtered: the first page and total stay as they were.
        QCOMPARE(numeros(), (QStringList{"2", "1", "3", "4"}));
        QTRY_COMPARE(t->lbTotal(), Formato::moeda(180.35));
        QCOMPARE(t->where().texto(), QStringLiteral("(1=1)"));
    }

    // April has 30 days, so the filter behind the sort change is refused. Key and index must then
    // stay as a pair, or the next page would be cut from a different order than the page on show.
    void dataInvalida_ordenacaoMantemAChave() {
        b.monta({"financeiro_titulos.sql"});
        auto* t = b.abre<InfoFinanc>("InfoFinanc");
        t->setSearchINI("31/04/2024");
        t->ordenacao_changeHandler(0); // CLIENTE
        QCOMPARE(b.tituloAlerta(), QStringLiteral("Erro"));
        QVERIFY2(b.alerta().contains("Vencimento de"), qPrintable(b.alerta()));
        // The list was not reloaded, so the key it pages by stays the former one.
        QCOMPARE(t->orderBy(), QStringLiteral("T.CODPDV"));
        QCOMPARE(t->indiceOrdenacao(), 3);
        QCOMPARE(t->where().texto(), QStringLiteral("(1=1)"));
    }

    void voltar_abreNovoMenu() {
        b.monta();
        auto* t = b.abre<InfoFinanc>("InfoFinanc");
        t->btVoltar_clickHandler();
        QCOMPARE(b.nomeTela(), QStringLiteral("MenuPrincipal"));
        // Going back pushes a new menu on top and leaves InfoFinanc underneath it in the stack.
        QCOMPARE(b.tv->navegador().pilha(), (QStringList{"InfoFinanc", "MenuPrincipal"}));
    }
};

// Supplies main(). The class is declared in this source file, so the generated moc code has to be
// included below it.
QTEST_MAIN(TstTelasFinanceiro)
#include "tst_telas_financeiro.moc"
