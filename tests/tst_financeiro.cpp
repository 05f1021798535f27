// The receivables store: list texts, count, paging, sort keys and the total.
#include "AmbienteTeste.h"
#include "RelogioTeste.h"
#include "controllers/FinanceiroController.h"

#include <QSignalSpy>
#include <QTest>

// The clock is fixed and a new environment and store are made for each test, so the rows and the
// loaded page of one test can't reach the next.
class TstFinanceiro : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<AmbienteTeste> amb;
    std::unique_ptr<FinanceiroController> ctrl;

    // Reads whichever page the last getAll left in the store. With no page it gives an empty list,
    // so a mismatch shows up in the comparison.
    QStringList numeros() const {
        QStringList l;
        if (ctrl->dataProvider())
            for (const Financeiro& f : *ctrl->dataProvider())
                l << QString::number(f.NUMTRC);
        return l;
    }

    // n titles of customer 101, numbered 1..n, due on consecutive days from 2024-01-01, value 1.50 each.
    void muitosTitulos(int n) {
        // The counter starts at 1, so n must be at least 1. Title i falls due i days after 1
        // January: title 1 on 2 January, title 31 on 1 February, so the order by due date is also
        // the order by number. The customer row is needed because the list leaves out titles
        // without one.
        amb->executaScript(
            QStringLiteral("INSERT INTO F510CLI (CODNOV, CODCLI, CODEMP, RAZCLI, CPFCGC, CODCID) VALUES (0, "
                           "101, 1, 'ALFA', '1', 1);"
                           "WITH RECURSIVE s(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM s WHERE i < %1) "
                           "INSERT INTO F550TRC (CODEMP, CODCCU, CODPDV, NUMTRC, PARTRC, CODVEN, DATEMI, "
                           "DATVCT, VLRTRC, CODCLI, DIAVCT) "
                           "SELECT 1, 10, 1000 + i, i, '1', 150, '2024-01-01', DATE('2024-01-01', '+' || i "
                           "|| ' day'), 1.5, 101, 0 FROM s;")
                .arg(n));
    }

private slots:
    void init() {
        RelogioTeste::defineFuso("America/Sao_Paulo");
        RelogioTeste::defineLocal("2024-03-07T10:00:00");
        amb = std::make_unique<AmbienteTeste>();
        ctrl = std::make_unique<FinanceiroController>();
    }
    // The reverse of init: the store goes while its environment still exists.
    void cleanup() {
        ctrl.reset();
        amb.reset();
    }

    void getAll_textosDaLista() {
        amb->carregaFixture("financeiro_titulos.sql");
        ctrl->getAll(0, "1", Filtro(QStringLiteral("T.NUMTRC = ?"), {1}));
        QVERIFY(ctrl->dataProvider());
        const Financeiro f = ctrl->dataProvider()->first();
        // The instalment keeps its leading zero; the value reads as money.
        QCOMPARE(f.LSTTIT1, QStringLiteral("Título: 1/01             Valor: R$\u00A0100,00"));
        QCOMPARE(
            f.LSTTIT2,
            QStringLiteral(
                "101 - ALFA COMERCIO\nPedido: 500\nData Emissão: 10/01/2024\nData Vencimento: 06/02/2024"));
        QCOMPARE(f.RAZCLI, QStringLiteral("ALFA COMERCIO"));
        // The list rows leave TOTFIN at 0; the sum is asked for separately through getTotal.
        QCOMPARE(f.TOTFIN, 0.0);
        QCOMPARE(f.NUMREG, 1);
        QCOMPARE(f.PARTRC, 1);
        QCOMPARE(f.DATAVCT(), QStringLiteral("06/02/2024"));
    }

    void getAll_somenteDaEmpresaEComCliente() {
        amb->carregaFixture("financeiro_titulos.sql");
        ctrl->getAll(0, "1");
        // The title of customer 999 (no customer row) and the one of company 2 stay out; by due date.
        QCOMPARE(numeros(), (QStringList{"2", "1", "3", "4"}));
        QCOMPARE(ctrl->dataProvider()->first().NUMREG, 4);
        // 100.00 for title 1 and 30.10 for titles 3 and 4 together leave 50.25 for title 2.
        QCOMPARE(ctrl->getTotal("1"), QStringLiteral("180.35"));
        ctrl->getAll(0, "2");
        QCOMPARE(numeros(), QStringList{"6"});
    }

    void getAll_ordenacao_data() {
        QTest::addColumn<QString>("chave");
        QTest::addColumn<QStringList>("ordem");
        QTest::newRow("cliente") << "C.RAZCLI" << QStringList{"1", "2", "3", "4"};
        QTest::newRow("pedido") << "T.CODPDV" << QStringList{"3", "1", "2", "4"};
        QTest::newRow("vencimento") << "T.DATVCT" << QStringList{"2", "1", "3", "4"};
        QTest::newRow("emissao") << "T.DATEMI" << QStringList{"2", "1", "3", "4"};
        // Anything else is never put into the statement: the due date is used.
        QTest::newRow("chave desconhecida")
            << "T.NUMTRC; DROP TABLE F550TRC" << QStringList{"2", "1", "3", "4"};
    }
    void getAll_ordenacao() {
        QFETCH(QString, chave);
        QFETCH(QStringList, ordem);
        amb->carregaFixture("financeiro_titulos.sql");
        ctrl->getAll(0, "1", Filtro(), chave);
        QStringList l = numeros();
        // Titles 1 and 2 share one customer, 3 and 4 another. Sorting each half on its own removes
        // the order of ties but still fails if a title lands in the wrong half.
        if (chave == "C.RAZCLI") // ties of one customer come in the engine's order
            std::sort(l.begin(), l.begin() + 2), std::sort(l.begin() + 2, l.end());
        QCOMPARE(l, ordem);
        // Six rows still in the table show that the DROP TABLE in the unknown key was not run.
        QCOMPARE(amb->valor("SELECT COUNT(*) FROM F550TRC").toInt(), 6);
    }

    void getAll_paginasDe30() {
        muitosTitulos(31);
        ctrl->getAll(0, "1");
        QCOMPARE(ctrl->dataProvider()->size(), 30);
        QCOMPARE(ctrl->dataProvider()->first().NUMREG, 31);
        // The first argument is a row offset, not a page number: 30 skips the first 30 titles.
        // NUMREG stays 31, the size of the selection.
        ctrl->getAll(30, "1");
        QCOMPARE(numeros(), QStringList{"31"});
        QCOMPARE(ctrl->dataProvider()->first().NUMREG, 31);
        // Made after the earlier loads, so it counts the last one alone. A load past the end drops
        // the page and still signals once.
        QSignalSpy spy(ctrl.get(), &FinanceiroController::dataProviderChanged);
        ctrl->getAll(60, "1");
        QVERIFY(!ctrl->dataProvider());
        QCOMPARE(spy.count(), 1);
    }

    // 31 x 1.50 = 46.5 and 3 x 1.50 = 4.5. The text drops a second decimal that is zero but keeps
    // the first, so an empty selection reads 0.0.
    void getTotal_daSelecaoInteira() {
        muitosTitulos(31);
        // The whole selection, not a page; the engine rounds to 2 places.
        QCOMPARE(ctrl->getTotal("1"), QStringLiteral("46.5"));
        QCOMPARE(ctrl->getTotal("1", Filtro(QStringLiteral("T.NUMTRC <= ?"), {3})), QStringLiteral("4.5"));
        QCOMPARE(ctrl->getTotal("1", Filtro(QStringLiteral("T.NUMTRC > ?"), {99})), QStringLiteral("0.0"));
        QCOMPARE(ctrl->getTotal("7"), QStringLiteral("0.0"));
    }

    void condicao_valoresLigados() {
        amb->carregaFixture("financeiro_titulos.sql");
        // A typed "%" is a plain character, not a wildcard.
        ctrl->getAll(0, "1", Filtro::contem(QStringLiteral("C.RAZCLI"), QStringLiteral("50%")));
        QCOMPARE(numeros(), (QStringList{"3", "4"}));
        QCOMPARE(ctrl->dataProvider()->first().NUMREG, 2);
        // As a wildcard "A%" would match ALFA COMERCIO; as plain text it matches no name, so there
        // is no page.
        ctrl->getAll(0, "1", Filtro::contem(QStringLiteral("C.RAZCLI"), QStringLiteral("A%")));
        QVERIFY(!ctrl->dataProvider());
        QCOMPARE(ctrl->getTotal("1", Filtro::contem(QStringLiteral("C.RAZCLI"), QStringLiteral("50%"))),
                 QStringLiteral("30.1"));
    }

    void imgsit_data() {
        QTest::addColumn<int>("diavct");
        QTest::addColumn<QString>("icone");
        // A positive DIAVCT counts days past due and gives the icon; zero and negative values
        // leave the path empty.
        QTest::newRow("vencido 1 dia") << 1 << "assets/icons/vencido.png";
        QTest::newRow("vence hoje") << 0 << "";
        QTest::newRow("a vencer") << -3 << "";
    }
    void imgsit() {
        QFETCH(int, diavct);
        QFETCH(QString, icone);
        Financeiro f;
        f.DIAVCT = diavct;
        QCOMPARE(f.IMGSIT(), icone);
    }

    void datavct_escritaPorPosicao() {
        Financeiro f;
        QCOMPARE(f.DATAVCT(), QString(""));
        f.setDATAVCT(QStringLiteral("06/02/2024"));
        QCOMPARE(f.DATVCT, QStringLiteral("2024-02-06"));
        // The setter cuts by position: year from index 6, month from 3, day from 0. With a
        // one-digit day and month the cuts give "24", "/2" and "6/", which are joined unchecked,
        // so callers must pass two-digit fields.
        f.setDATAVCT(QStringLiteral("6/2/2024"));
        QCOMPARE(f.DATVCT, QStringLiteral("24-/2-6/"));
    }
};

QTEST_GUILESS_MAIN(TstFinanceiro)
#include "tst_financeiro.moc"
