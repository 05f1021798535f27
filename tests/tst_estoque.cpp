/*
 * Runs the stock count controller against a test database and checks what it lists, stores and
 * deletes. Before each test a fresh environment, a fixed clock and the fixture rows are set up, so
 * tests can alter the table without affecting one another. Queries leave their result in the
 * controller, which the helpers turn into plain strings to compare: stock rows in one list, and
 * count dates in a generic list that the single-item lookup also overwrites. Deletions are checked
 * on the table itself, because the lists leave out rows whose product is gone.
 */
#include "AmbienteTeste.h"
#include "RelogioTeste.h"
#include "controllers/EstoqueController.h"

#include <QSignalSpy>
#include <QTest>

class TstEstoque : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<AmbienteTeste> amb;
    std::unique_ptr<EstoqueController> est;

    QStringList datas() const {
        QStringList r;
        // A query that finds nothing leaves the list null, not empty. Here both become an empty
        // result, so tests that care about the difference check the pointer themselves.
        if (est->dataProviderGenerico())
            for (const Generico& g : *est->dataProviderGenerico())
                r << g.DATA + QLatin1Char('|') + g.TEXTO;
        r.sort(); // the engine's own order is not part of the contract
        return r;
    }
    QStringList linhas() const {
        QStringList r;
        if (est->dataProvider())
            for (const Estoque& e : *est->dataProvider())
                r << QStringLiteral("%1|%2|%3|%4").arg(e.DATEST).arg(e.CODCCU).arg(e.LSTPRO).arg(e.LSTEST());
        return r;
    }
    QStringList tabela() {
        // Insertion order keeps the expected lists stable: deleting rows does not reorder the ones
        // that stay.
        return amb->linhas("SELECT CODCLI, CODPRO, CODCCU, DATEST FROM F511EST ORDER BY rowid");
    }

private slots:
    void init() {
        RelogioTeste::defineFuso("America/Sao_Paulo");
        RelogioTeste::defineLocal("2024-03-07T10:00:00");
        amb = std::make_unique<AmbienteTeste>();
        est = std::make_unique<EstoqueController>();
        // The controller is initialised once the environment exists, and cleanup releases the two
        // in reverse, so it never outlives the environment.
        est->OnPostConstruct();
        amb->carregaFixture("estoque.sql");
    }
    void cleanup() {
        est.reset();
        amb.reset();
    }

    void getDatasEstoque_umaVezPorContagem() {
        // Customer 101 has three rows on 2024-03-05 (product 100 in units 10 and 20, product 101
        // in unit 10), yet that date must come out once.
        est->getDatasEstoque(101);
        // The count whose only product disappeared is not listed.
        QCOMPARE(datas(), (QStringList{"2024-02-20|Data da contagem do estoque : 20/02/2024",
                                       "2024-03-05|Data da contagem do estoque : 05/03/2024"}));
        QCOMPARE(est->dataProviderGenerico()->first().DATAFORMATADA().size(), 10);
        est->getDatasEstoque(0);
        QCOMPARE(datas(), QStringList{"2024-03-07|Data da contagem do estoque : 07/03/2024"});
        est->getDatasEstoque(555);
        QVERIFY(!est->dataProviderGenerico());
    }

    void getEstoque_linhasDaContagem() {
        QSignalSpy sinal(est.get(), &EstoqueController::dataProviderChanged);
        est->getEstoque(101, EstoqueController::daData("2024-03-05"));
        // One query must announce its new list exactly once.
        QCOMPARE(sinal.count(), 1);
        QStringList l = linhas();
        l.sort();
        QCOMPARE(l, (QStringList{"2024-03-05|10|100 - REFRIGERANTE 2L|Qtde: 24   Data: 05/03/2024",
                                 "2024-03-05|10|101 - AGUA 500ML|Qtde: 0   Data: 05/03/2024",
                                 "2024-03-05|20|100 - REFRIGERANTE 2L CX|Qtde: 2,5   Data: 05/03/2024"}));
        // Without a condition every count of the customer, by date.
        est->getEstoque(101);
        // Four of the customer's five rows: three from 5 March and one from 20 February. The row
        // of product 999, from 10 January, is left out.
        QCOMPARE(est->dataProvider()->size(), 4);
        QCOMPARE(est->dataProvider()->first().DATEST, QStringLiteral("2024-02-20"));
        QCOMPARE(est->dataProvider()->first().QTDEST, 12.0);
        est->getEstoque(101, EstoqueController::daData("2024-01-10"));
        QVERIFY(!est->dataProvider());
        est->getEstoque(555);
        QVERIFY(!est->dataProvider());
    }

    void getEstoque_produtoSemDescricao() {
        // Product 102 is still listed, with nothing after the separator, whereas product 999 drops
        // out of the list altogether. The values are positional, so they depend on the table's
        // column order.
        amb->executaScript("INSERT INTO F511EST VALUES (103, 102, 1, 10, '2024-03-06', 1)");
        est->getEstoque(103);
        QCOMPARE(est->dataProvider()->first().LSTPRO, QStringLiteral("102 - "));
    }

    void getItemLista_data() {
        // The key is customer, product, company, unit and date, in the order getItemLista takes
        // them.
        QTest::addColumn<QStringList>("chave");
        QTest::addColumn<double>("quantos");
        QTest::newRow("na unidade 10") << QStringList{"101", "100", "1", "10", "2024-03-05"} << 1.0;
        QTest::newRow("na unidade 20") << QStringList{"101", "100", "1", "20", "2024-03-05"} << 1.0;
        QTest::newRow("outra data") << QStringList{"101", "100", "1", "10", "2024-02-20"} << 0.0;
        // Customer 101 has this same product, unit and date, so only the customer makes the result
        // zero.
        QTest::newRow("outro cliente") << QStringList{"102", "101", "1", "10", "2024-03-05"} << 0.0;
        QTest::newRow("produto sem cadastro ainda conta")
            << QStringList{"101", "999", "1", "10", "2024-01-10"} << 1.0;
    }
    void getItemLista() {
        QFETCH(QStringList, chave);
        QFETCH(double, quantos);
        QCOMPARE(est->getItemLista(chave[0], chave[1], chave[2], chave[3], chave[4]), quantos);
        // Even a count of zero leaves one row in the generic list, unlike a date search without
        // results, which leaves it null.
        QCOMPARE(est->dataProviderGenerico()->size(), 1);
        QCOMPARE(est->itemGenerico().VALOR, quantos);
    }

    void incluirEstoque_gravaORegistro() {
        Estoque e;
        e.CODCLI = 0;
        e.CODPRO = 100;
        e.CODEMP = 1;
        e.CODCCU = 10;
        e.setDATAEST(QStringLiteral("07/03/2024"));
        e.QTDEST = 1.75;
        QCOMPARE(e.DATEST, QStringLiteral("2024-03-07"));
        est->incluirEstoque(e);
        QCOMPARE(est->getItemLista("0", "100", "1", "10", "2024-03-07"), 1.0);
        // No date in this condition: it relies on the fixture having only product 101 for customer
        // 0.
        QCOMPARE(amb->valor("SELECT QTDEST FROM F511EST WHERE CODCLI = 0 AND CODPRO = 100").toDouble(), 1.75);
        // Device customers share code 0 and so one set of counts.
        est->getEstoque(0, EstoqueController::daData("2024-03-07"));
        QCOMPARE(est->dataProvider()->size(), 2);
    }

    void deletarAllEstoque_todaAContagem() {
        est->deletarAllEstoque(101, QStringLiteral("2024-03-05"));
        // The customer's other dates stay, and so does customer 102's count of the same day.
        QCOMPARE(tabela(), (QStringList{"101|101|10|2024-02-20", "101|999|10|2024-01-10",
                                        "0|101|10|2024-03-07", "102|100|10|2024-03-05"}));
        // A count with a vanished product goes only this way.
        est->deletarAllEstoque(101, QStringLiteral("2024-01-10"));
        QCOMPARE(amb->valor("SELECT COUNT(*) FROM F511EST WHERE CODPRO = 999").toInt(), 0);
        est->deletarAllEstoque(0, QStringLiteral("2024-03-07"));
        QCOMPARE(amb->valor("SELECT COUNT(*) FROM F511EST WHERE CODCLI = 0").toInt(), 0);
    }

    void deletarEstoque_umProdutoDeUmaUnidade() {
        est->getEstoque(101, EstoqueController::daData("2024-03-05"));
        // If no row matched, this would stay blank and the table comparison below would fail.
        Estoque alvo;
        for (const Estoque& e : *est->dataProvider())
            if (e.CODPRO == 100 && e.CODCCU == 20)
                alvo = e;
        est->deletarEstoque(alvo);
        // Product 100 stays in unit 10: the unit is part of what identifies the row to delete.
        QCOMPARE(tabela(),
                 (QStringList{"101|100|10|2024-03-05", "101|101|10|2024-03-05", "101|101|10|2024-02-20",
                              "101|999|10|2024-01-10", "0|101|10|2024-03-07", "102|100|10|2024-03-05"}));
        est->deletarEstoque(alvo); // already gone: nothing changes
        QCOMPARE(tabela().size(), 6);
    }

    void textosDaData_data() {
        QTest::addColumn<QString>("datest");
        QTest::addColumn<double>("qtd");
        QTest::addColumn<QString>("dataest");
        QTest::addColumn<QString>("lstest");
        QTest::newRow("inteiro") << "2024-03-05" << 24.0 << "05/03/2024"
                                 << "Qtde: 24   Data: 05/03/2024";
        QTest::newRow("fracao") << "2024-03-07" << 2.5 << "07/03/2024"
                                << "Qtde: 2,5   Data: 07/03/2024";
        // A whole number ending in zeros must keep them: 100 must not be shortened to 1 or written
        // with an exponent.
        QTest::newRow("centena") << "2024-12-31" << 100.0 << "31/12/2024"
                                 << "Qtde: 100   Data: 31/12/2024";
        QTest::newRow("sem data") << "" << 0.0 << ""
                                  << "Qtde: 0   Data: ";
        // A null date must give the same empty text as the empty one above.
        QTest::newRow("data nula") << QString() << 0.25 << ""
                                   << "Qtde: 0,25   Data: ";
    }
    void textosDaData() {
        QFETCH(QString, datest);
        QFETCH(double, qtd);
        QFETCH(QString, dataest);
        QFETCH(QString, lstest);
        Estoque e;
        e.DATEST = datest;
        e.QTDEST = qtd;
        QCOMPARE(e.DATAEST(), dataest);
        QCOMPARE(e.LSTEST(), lstest);
        // The displayed date must convert back to the stored form, 05/03/2024 to 2024-03-05. Rows
        // without a date skip this, so setting an empty date is not covered.
        if (!datest.isEmpty()) {
            Estoque volta;
            volta.setDATAEST(dataest);
            QCOMPARE(volta.DATEST, datest);
        }
    }

    void item_vazioAposConstrucao() {
        QCOMPARE(est->item().CODCLI, 0);
        QVERIFY(est->item().DATEST.isNull());
        // The fixture is already loaded here, so a null list shows that the controller queries
        // nothing until asked.
        QVERIFY(!est->dataProvider());
    }
};

QTEST_GUILESS_MAIN(TstEstoque)
#include "tst_estoque.moc"
