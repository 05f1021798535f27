/*
 * Exercises ItemController against a scripted SQLite database holding order items (F530IPF) and
 * their order headers (F530PDF). A test seeds rows with raw SQL, calls the controller, then checks
 * either the lists it publishes (the dataProvider family) or the table contents read back through
 * the test environment. The thread running through the write tests is that the header's TOTPDF and
 * TOTFLX must follow the items not marked for removal, inside the same transaction. Qt Test builds
 * a new environment and controller for each test function and each data row, so no case sees rows
 * left by another.
 */
#include "AmbienteTeste.h"
#include "RelogioTeste.h"
#include "controllers/ItemController.h"

#include <QSignalSpy>
#include <QTest>

namespace {
// An item row of order 7 of itens_base.sql; the caller adjusts what the case needs.
ItemPedido itemDe(int codPro, int codCcu, double qtd, double vlrUnt, double uso = 0) {
    // VLRTOT is derived here, so itemDe(300, 20, 2, 5, 0.5) carries a total of 10 and a flex of
    // 0.5. A caller that later changes QTDPRO or VLRUNT must set VLRTOT itself. PDFNOV "S" makes
    // the item an unsaved one, which deletaNaoSalvo would delete.
    ItemPedido i;
    i.CODEMP = 1;
    i.CODCCU = codCcu;
    i.CODPDF = 7;
    i.CODPRO = codPro;
    i.CODINT = 0;
    i.QTDPRO = qtd;
    i.VLRUNT = vlrUnt;
    i.VLRTOT = qtd * vlrUnt;
    i.USOFLX = uso;
    i.PRCVEN = vlrUnt;
    i.PRCTAB = vlrUnt;
    i.ITMPRM = QStringLiteral("N");
    i.PDFNOV = QStringLiteral("S");
    i.SITIPF = QStringLiteral("D");
    i.SITFLX = QStringLiteral("N");
    return i;
}

// The 24 values after VALUES are positional, so a test row has to follow this column order
// exactly. The last two are PDFNOV (unsaved) and DELITM (marked for removal), the flags most cases
// vary. Several rows can follow, separated by commas, and their insertion order is what the later
// ORDER BY rowid checks rely on.
const char* const kInsereItem = "INSERT INTO F530IPF (CODEMP, CODPDF, CODINT, CODPRO, CODCCU, CODPDV, "
                                "QTDPRO, VLRUNT, VLRTOT, USOFLX, QTDFAT, "
                                "VLRFAT, MAXDCT, PRCVEN, PRCTAB, VLRSTB, TABCOS, CODCOS, GERFLX, ITMPRM, "
                                "SITIPF, SITFLX, PDFNOV, DELITM) VALUES ";
} // namespace

// Qt Test runs the private slots as tests, calling init before and cleanup after each one, and
// once per row where a slot has a matching _data slot. Helpers such as totais therefore stay
// outside that section.
class TstItens : public QObject {
    Q_OBJECT
private:
    // Members are destroyed in reverse order of declaration, so keeping the controller after the
    // environment lets it go first even when cleanup has not run.
    std::unique_ptr<AmbienteTeste> amb;
    std::unique_ptr<ItemController> ic;

    // Joining in SQL makes SQLite turn the REAL columns into text, so whole amounts keep their
    // decimal: "9.0|0.9", not "9|0.9". The query does not filter by company, so a test with two
    // headers for the same order number has to read F530PDF itself, as marcarTodosIgnoraAEmpresa
    // does.
    QString totais(int codPdf = 7) {
        return amb
            ->valor(
                QStringLiteral("SELECT TOTPDF || '|' || TOTFLX FROM F530PDF WHERE CODPDF = %1").arg(codPdf))
            .toString();
    }

private slots:
    // The clock and time zone are fixed before anything else is built; the export test expects
    // '07032024,100000', the same moment as the one set here. The environment is created before
    // the controller, and the fixtures are loaded last, giving the header of order 7 that the
    // total checks read.
    void init() {
        RelogioTeste::defineFuso("America/Sao_Paulo");
        RelogioTeste::defineLocal("2024-03-07T10:00:00");
        amb = std::make_unique<AmbienteTeste>();
        ic = std::make_unique<ItemController>();
        ic->OnPostConstruct();
        amb->carregaFixture("usuario_padrao.sql");
        amb->carregaFixture("itens_base.sql");
    }
    // Reverse of init: the controller is released while the environment it worked on still exists.
    void cleanup() {
        ic.reset();
        amb.reset();
    }

    // The item's four lines, its figures as a person reads them: money with R$ and two decimals, a
    // unit price with its third decimal, quantities without ",0", thousands with a point.
    void listaTextoDeQuatroLinhas_data() {
        QTest::addColumn<QString>("valores");
        QTest::addColumn<QString>("texto");
        QTest::newRow("inteiros e fracoes")
            << "10, 2.5, 25, 0, 0, 0, 10, 2.5, 2.5, 1.25"
            << QStringLiteral("C.Custo: Bebidas\n"
                              "Qtde: 10 CX                      Valor Unitário: R$\u00A02,50\n"
                              "Qtde Faturado:  0            Sub.Tributária: R$\u00A01,25\n"
                              "Flex Utilizado: R$\u00A00,00          Total: R$\u00A025,00");
        // 1200.5 × 20.482 = 24588.641: the total is cut to cents in the text (24.588,64), while
        // the unit price keeps its third decimal.
        QTest::newRow("tres casas e milhar")
            << "1200.5, 20.482, 24588.641, 1234.5, 1.5, 0, 10, 20.482, 20.482, 0"
            << QStringLiteral("C.Custo: Bebidas\n"
                              "Qtde: 1.200,5 CX                 Valor Unitário: R$\u00A020,482\n"
                              "Qtde Faturado:  1,5          Sub.Tributária: R$\u00A00,00\n"
                              "Flex Utilizado: R$\u00A01.234,50      Total: R$\u00A024.588,64");
    }
    void listaTextoDeQuatroLinhas() {
        QFETCH(QString, valores);
        QFETCH(QString, texto);
        amb->executaScript(QString::fromLatin1(kInsereItem) + "(1, 7, 0, 100, 10, 0, " + valores +
                           ", 0, 3, 0, 'N', 'D', 'N', 'S', 'N')");
        // Created before the call, since a spy counts only signals emitted after it is attached.
        // One getAll must emit exactly one change.
        QSignalSpy spy(ic.get(), &ItemController::dataProviderChanged);
        ic->getAll(0, "1", "7", "0");
        QCOMPARE(spy.count(), 1);
        QVERIFY(ic->dataProvider().has_value());
        QCOMPARE(ic->dataProvider()->size(), 1);
        const ItemPedido& i = ic->dataProvider()->first();
        QCOMPARE(i.DESPRO, QStringLiteral("100 - Refrigerante 2L"));
        QCOMPARE(i.LSTITEM, texto);
        QCOMPARE(i.QTDPRO, valores.section(QLatin1Char(','), 0, 0).toDouble()); // the stored value as it is
        QCOMPARE(i.PDFNOV, QStringLiteral("S"));
    }

    // Just the first row qualifies; each of the others differs from it in one way that must hide
    // it, so a count above 1 means a condition was lost.
    void listaSoOsItensVisiveisDoPedido() {
        amb->executaScript(QString::fromLatin1(kInsereItem) +
                           "(1, 7, 0, 100, 10, 0, 1, 1, 1, 0, 0, 0, 0, 1, 1, 0, 0, 3, 0, 'N', 'D', 'N', 'N', "
                           "'N'),"
                           "(1, 7, 0, 200, 20, 0, 1, 1, 1, 0, 0, 0, 0, 1, 1, 0, 0, 3, 0, 'N', 'D', 'N', 'N', "
                           "'S')," // removed
                           "(1, 7, 0, 999, 10, 0, 1, 1, 1, 0, 0, 0, 0, 1, 1, 0, 0, 3, 0, 'N', 'D', 'N', 'N', "
                           "'N')," // unknown product
                           "(1, 7, 0, 100, 30, 0, 1, 1, 1, 0, 0, 0, 0, 1, 1, 0, 0, 3, 0, 'N', 'D', 'N', 'N', "
                           "'N')," // unknown cost centre
                           "(1, 7, 9, 300, 10, 0, 1, 1, 1, 0, 0, 0, 0, 1, 1, 0, 0, 3, 0, 'N', 'D', 'N', 'N', "
                           "'N')," // other CODINT
                           "(1, 8, 0, 300, 10, 0, 1, 1, 1, 0, 0, 0, 0, 1, 1, 0, 0, 3, 0, 'N', 'D', 'N', 'N', "
                           "'N')"); // other order
        ic->getAll(0, "1", "7", "0");
        QCOMPARE(ic->dataProvider()->size(), 1);
        QCOMPARE(ic->dataProvider()->first().CODPRO, 100);
        // A condition from the caller, bound.
        ic->getAll(0, "1", "7", "0", Filtro("I.CODCCU = ?", {20}));
        // The one row of cost centre 20 in this order is marked removed, so the extra condition
        // adds to the standing ones and does not replace them. An empty result is published as no
        // value, not as an empty list.
        QVERIFY(!ic->dataProvider().has_value());
    }

    // The first argument is a row offset, not a page number: 51 rows give 50 from offset 0 and one
    // from offset 50. The quantities run from 1 to 51, so finding 51.0 on the second page also
    // proves that the order is stable and no row is repeated or skipped.
    void listaPaginaDeCinquenta() {
        QString sql = QString::fromLatin1(kInsereItem);
        for (int n = 0; n < 51; ++n)
            sql += QStringLiteral("%1(1, 7, 0, 100, 10, 0, %2, 1, 1, 0, 0, 0, 0, 1, 1, 0, 0, 3, 0, 'N', 'D', "
                                  "'N', 'N', 'N')")
                       .arg(n ? "," : "")
                       .arg(n + 1);
        amb->executaScript(sql);
        ic->getAll(0, "1", "7", "0");
        QCOMPARE(ic->dataProvider()->size(), 50);
        ic->getAll(50, "1", "7", "0");
        QCOMPARE(ic->dataProvider()->size(), 1);
        QCOMPARE(ic->dataProvider()->first().QTDPRO, 51.0);
    }

    void produtoRepetido_data() {
        QTest::addColumn<QString>("delitm");
        QTest::addColumn<int>("ccu");
        QTest::addColumn<double>("contagem");
        QTest::newRow("mesmo produto sem marca conta") << "N" << 10 << 1.0;
        QTest::newRow("em outra unidade de negocio tambem conta") << "N" << 20 << 1.0;
        QTest::newRow("marcado para remover nao conta") << "S" << 10 << 0.0;
    }
    // The count comes back as a double and is also published as VALOR in dataProviderGenerico.
    // That list is checked before getItemLista is called again for product 200, because it must be
    // the result of the first call.
    void produtoRepetido() {
        QFETCH(QString, delitm);
        QFETCH(int, ccu);
        QFETCH(double, contagem);
        amb->executaScript(
            QString::fromLatin1(kInsereItem) +
            QStringLiteral(
                "(1, 7, 0, 100, %1, 0, 1, 1, 1, 0, 0, 0, 0, 1, 1, 0, 0, 3, 0, 'N', 'D', 'N', 'N', '%2')")
                .arg(ccu)
                .arg(delitm));
        QCOMPARE(ic->getItemLista("1", "7", "0", "100"), contagem);
        QCOMPARE(ic->dataProviderGenerico()->first().VALOR, contagem);
        QCOMPARE(ic->getItemLista("1", "7", "0", "200"), 0.0);
    }

    // Centre 10 has two items but appears once, and centre 20 disappears because its sole item is
    // marked removed. The total for centre 10 is 10.0015 + 5 = 15.0015, so an unsaved item (PDFNOV
    // 'S') counts as well. Centres and totals go to separate lists, dataProviderGenerico and
    // dataProviderGenerico2.
    void centrosDeCustoETotais() {
        amb->executaScript(
            QString::fromLatin1(kInsereItem) +
            "(1, 7, 0, 100, 10, 0, 1, 1, 10.0015, 0, 0, 0, 0, 1, 1, 0, 0, 3, 0, 'N', 'D', 'N', 'N', 'N'),"
            "(1, 7, 0, 300, 10, 0, 1, 1, 5, 0, 0, 0, 0, 1, 1, 0, 0, 3, 0, 'N', 'D', 'N', 'S', 'N'),"
            "(1, 7, 0, 200, 20, 0, 1, 1, 7, 0, 0, 0, 0, 1, 1, 0, 0, 3, 0, 'N', 'D', 'N', 'N', 'S')");
        ic->getCentroCustoItens("1", "7", "0");
        QCOMPARE(ic->dataProviderGenerico()->size(), 1);
        QCOMPARE(ic->dataProviderGenerico()->first().VALOR, 10.0);
        QCOMPARE(ic->dataProviderGenerico()->first().TEXTO, QStringLiteral("Bebidas"));
        ic->getTotalItensPorCentroCusto("1", "7", "0", "10");
        QCOMPARE(ic->dataProviderGenerico2()->first().TEXTO, QStringLiteral("10"));
        QCOMPARE(ic->dataProviderGenerico2()->first().VALOR, 15.0015); // not rounded
        ic->getTotalItensPorCentroCusto("1", "7", "0", "20");
        QVERIFY(!ic->dataProviderGenerico2().has_value());
        amb->executaScript("UPDATE F530IPF SET DELITM = 'S'");
        ic->getCentroCustoItens("1", "7", "0");
        QVERIFY(!ic->dataProviderGenerico().has_value());
    }

    void aliquotasArredondadas() {
        // These inserts name no columns and so depend on the column order of F511IMP. The figures
        // are picked to show rounding: 38.499 must come back as 38.5 and 12.004 as 12.0, while the
        // coefficient 0.12345678 keeps six decimals as 0.123457.
        amb->executaScript("INSERT INTO F511IMP VALUES (1, 10, 100, 'SP', 38.499, 12.004, 17, 0.12345678);"
                           "INSERT INTO F511IMP VALUES (1, 10, 100, 'RJ', 20, 18, 18, 1);");
        ic->getImposto("1", "10", "100", Filtro("ESTCID = ?", {"SP"}));
        QCOMPARE(ic->dataProviderImposto()->size(), 1);
        const Imposto& t = ic->dataProviderImposto()->first();
        QCOMPARE(t.ESTCID, QStringLiteral("SP"));
        QCOMPARE(t.ALISTR, 38.5);
        QCOMPARE(t.ALIICM, 12.0);
        QCOMPARE(t.ALIINA, 17.0);
        QCOMPARE(t.CFTICM, 0.123457);
        ic->getImposto("1", "10", "100");
        QCOMPARE(ic->dataProviderImposto()->size(), 2);
        ic->getImposto("1", "20", "100");
        QVERIFY(!ic->dataProviderImposto().has_value());
    }

    // Each sequence runs on order 7 with three saved items (1.004, 2.004 and 3, flex 0.3 each,
    // the first with a removal mark) and one unsaved item (4, flex 0.3).
    void totaisDoCabecalho_data() {
        // An entry in "itens" reads CODPRO|CODCCU|PDFNOV|DELITM. Marked items stay out of the
        // totals and unsaved ones count, so "total" gives 2.004 + 3 + 4 = 9.004, stored as 9.0,
        // with flex 3 × 0.3 = 0.9.
        QTest::addColumn<QStringList>("passos");
        QTest::addColumn<QString>("totais");
        QTest::addColumn<QStringList>("itens");
        const QStringList todos{"100|10|N|S", "200|20|N|N", "300|10|N|N", "100|20|S|N"};
        QTest::newRow("recalculo soma e arredonda depois") << QStringList{"total"} << "9.0|0.9" << todos;
        QTest::newRow("incluir eleva o total na hora")
            << QStringList{"total", "incluir"} << "19.0|1.4" << (QStringList(todos) << "300|20|S|N");
        // No "total" step comes first, so marking has to recompute the header by itself: 2.004 + 4
        // = 6.004, stored as 6.0, with flex 0.6.
        QTest::newRow("marcar um item baixa o total")
            << QStringList{"marcar"} << "6.0|0.6"
            << QStringList{"100|10|N|S", "200|20|N|N", "300|10|N|S", "100|20|S|N"};
        // This case shows that the sum is rounded, not the items: 1.004 + 2.004 + 3 + 4 = 10.008
        // gives 10.01, whereas items rounded to cents first would give 10.00.
        QTest::newRow("desmarcar devolve todos")
            << QStringList{"desmarcar"} << "10.01|1.2"
            << QStringList{"100|10|N|N", "200|20|N|N", "300|10|N|N", "100|20|S|N"};
        QTest::newRow("remover apaga so os marcados")
            << QStringList{"remover"} << "9.0|0.9" << QStringList{"200|20|N|N", "300|10|N|N", "100|20|S|N"};
        QTest::newRow("deletar nao salvos apaga os novos")
            << QStringList{"naoSalvo"} << "5.0|0.6" << QStringList{"100|10|N|S", "200|20|N|N", "300|10|N|N"};
        // The new item loses its unsaved flag but the header keeps its starting 0.0|0.0, so this
        // operation does not touch the totals.
        QTest::newRow("confirmar nao salvos nao mexe no total")
            << QStringList{"confirmar"} << "0.0|0.0"
            << QStringList{"100|10|N|S", "200|20|N|N", "300|10|N|N", "100|20|N|N"};
        QTest::newRow("marcar todos zera")
            << QStringList{"marcarTodos"} << "0.0|0.0"
            << QStringList{"100|10|N|S", "200|20|N|S", "300|10|N|S", "100|20|S|S"};
        // Unmarking does not remember earlier states: the first item, marked before the sequence
        // began, comes back too.
        QTest::newRow("marcar todos e desmarcar restaura")
            << QStringList{"marcarTodos", "desmarcar"} << "10.01|1.2"
            << QStringList{"100|10|N|N", "200|20|N|N", "300|10|N|N", "100|20|S|N"};
    }
    void totaisDoCabecalho() {
        QFETCH(QStringList, passos);
        QFETCH(QString, totais);
        QFETCH(QStringList, itens);
        amb->executaScript(
            QString::fromLatin1(kInsereItem) +
            "(1, 7, 0, 100, 10, 0, 1, 1.004, 1.004, 0.3, 0, 0, 0, 1, 1, 0, 0, 3, 0, 'N', 'D', 'N', 'N', 'S'),"
            "(1, 7, 0, 200, 20, 0, 1, 2.004, 2.004, 0.3, 0, 0, 0, 1, 1, 0, 0, 3, 0, 'N', 'D', 'N', 'N', 'N'),"
            "(1, 7, 0, 300, 10, 0, 1, 3, 3, 0.3, 0, 0, 0, 1, 1, 0, 0, 3, 0, 'N', 'D', 'N', 'N', 'N'),"
            "(1, 7, 0, 100, 20, 0, 1, 4, 4, 0.3, 0, 0, 0, 1, 1, 0, 0, 3, 0, 'N', 'D', 'N', 'S', 'N')");
        // The steps run in order on the same rows. An unknown name ends the test through QFAIL, so
        // a typing mistake in the data cannot pass as a step that did nothing.
        for (const QString& p : passos) {
            if (p == "total")
                ic->atualizaTotalPedido(1, 7, 0);
            else if (p == "incluir")
                ic->incluirItem(itemDe(300, 20, 2, 5, 0.5));
            else if (p == "marcar")
                ic->marcaRemoverItem(itemDe(300, 10, 1, 3));
            else if (p == "desmarcar")
                ic->desmarcaRemoverItem(1, 7, 0);
            else if (p == "remover")
                ic->removerItem(1, 7, 0);
            else if (p == "naoSalvo")
                ic->deletaNaoSalvo(1, 7, 0);
            else if (p == "confirmar")
                ic->atualizaNaoSalvo(1, 7, 0);
            else if (p == "marcarTodos")
                ic->marcaRemoverTodosItens(7, 0);
            else
                QFAIL("passo desconhecido");
        }
        // The fetched variable totais hides the method of the same name, hence the explicit this.
        QCOMPARE(this->totais(), totais);
        QCOMPARE(amb->linhas("SELECT CODPRO || '|' || CODCCU || '|' || PDFNOV || '|' || DELITM FROM F530IPF "
                             "ORDER BY rowid"),
                 itens);
    }

    // Gives the optional fields distinct values so that two swapped columns in the INSERT would
    // show. QTDFAT and VLRFAT are not set here and must be stored as 0, and DELITM must be stored
    // as "N". With separate columns, linhas prints whole numbers without a decimal ("3"), unlike
    // the amounts joined inside SQL ("2.0").
    void incluirGravaAsColunasDoRegistro() {
        ItemPedido i = itemDe(100, 10, 3, 2.5, 0.25);
        i.MAXDCT = 10;
        i.PRCTAB = 2.8;
        i.PRCVEN = 2.8;
        i.VLRSTB = 1.12;
        i.TABCOS = 2;
        i.CODCOS = 3;
        i.GERFLX = 0.05;
        i.CODPDV = 0;
        ic->incluirItem(i);
        QCOMPARE(
            amb->linhas(
                "SELECT CODEMP, CODCCU, CODPDF, CODPRO, CODINT, QTDPRO, VLRUNT, VLRTOT, USOFLX, QTDFAT, "
                "VLRFAT, "
                "MAXDCT, PRCVEN, PRCTAB, VLRSTB, TABCOS, CODCOS, GERFLX, ITMPRM, PDFNOV, CODPDV, SITIPF, "
                "SITFLX, DELITM FROM F530IPF"),
            QStringList{"1|10|7|100|0|3|2.5|7.5|0.25|0|0|10|2.8|2.8|1.12|2|3|0.05|N|S|0|D|N|N"});
        QCOMPARE(totais(), QStringLiteral("7.5|0.25"));
    }

    // The same product also sits in another cost centre and in another order; neither may be
    // marked. The header then holds just the item from centre 20, 2.0.
    void marcarUmItemSoAtingeAqueleItem() {
        amb->executaScript(
            QString::fromLatin1(kInsereItem) +
            "(1, 7, 0, 100, 10, 0, 1, 1, 1, 0, 0, 0, 0, 1, 1, 0, 0, 3, 0, 'N', 'D', 'N', 'N', 'N'),"
            "(1, 7, 0, 100, 20, 0, 1, 2, 2, 0, 0, 0, 0, 1, 1, 0, 0, 3, 0, 'N', 'D', 'N', 'N', 'N'),"
            "(1, 8, 0, 100, 10, 0, 1, 4, 4, 0, 0, 0, 0, 1, 1, 0, 0, 3, 0, 'N', 'D', 'N', 'N', 'N')");
        ic->marcaRemoverItem(itemDe(100, 10, 1, 1));
        QCOMPARE(amb->linhas("SELECT DELITM FROM F530IPF ORDER BY rowid"), (QStringList{"S", "N", "N"}));
        QCOMPARE(totais(), QStringLiteral("2.0|0.0"));
        // A product marked removed can be added again.
        QCOMPARE(ic->getItemLista("1", "7", "0", "100"), 1.0);
    }

    // marcaRemoverTodosItens takes an order number and a CODINT but no company, so items of
    // companies 1 and 2 are both marked and the row with CODINT 3 is left alone. The second header
    // starts at 2, so its 0.0 shows that the totals were rewritten for each company and not just
    // for the first.
    void marcarTodosIgnoraAEmpresa() {
        amb->executaScript(
            QString::fromLatin1(kInsereItem) +
            "(1, 7, 0, 100, 10, 0, 1, 1, 1, 0, 0, 0, 0, 1, 1, 0, 0, 3, 0, 'N', 'D', 'N', 'N', 'N'),"
            "(2, 7, 0, 100, 10, 0, 1, 2, 2, 0, 0, 0, 0, 1, 1, 0, 0, 3, 0, 'N', 'D', 'N', 'N', 'N'),"
            "(1, 7, 3, 100, 10, 0, 1, 4, 4, 0, 0, 0, 0, 1, 1, 0, 0, 3, 0, 'N', 'D', 'N', 'N', 'N');"
            "INSERT INTO F530PDF (CODINT, CODEMP, CODPDF, TOTPDF, TOTFLX, PDFNOV) VALUES (0, 2, 7, 2, 0, "
            "'N');");
        ic->marcaRemoverTodosItens(7, 0);
        QCOMPARE(amb->linhas("SELECT DELITM FROM F530IPF ORDER BY rowid"), (QStringList{"S", "S", "N"}));
        QCOMPARE(amb->linhas("SELECT CODEMP || '|' || TOTPDF FROM F530PDF WHERE CODPDF = 7 ORDER BY CODEMP"),
                 (QStringList{"1|0.0", "2|0.0"}));
        ic->getAll(0, "1", "7", "0");
        QVERIFY(!ic->dataProvider().has_value());
    }

    // Order 404 has no header. The item is still stored, the total update matches no row without
    // raising an error, and no header is created: the single one counted at the end comes from the
    // fixture.
    void escritaSemCabecalhoNaoFalha() {
        ItemPedido i = itemDe(100, 10, 1, 1);
        i.CODPDF = 404;
        ic->incluirItem(i);
        QCOMPARE(amb->valor("SELECT COUNT(*) FROM F530IPF WHERE CODPDF = 404").toInt(), 1);
        ic->removerItem(1, 404, 0);
        ic->atualizaTotalPedido(1, 404, 0);
        QCOMPARE(amb->valor("SELECT COUNT(*) FROM F530PDF").toInt(), 1);
    }

    // A failure while the header totals are written undoes the item change of the same write.
    void falhaNoTotalDesfazOsItens_data() {
        QTest::addColumn<QString>("operacao");
        QTest::newRow("incluir") << "incluir";
        QTest::newRow("marcar") << "marcar";
        QTest::newRow("marcar todos") << "marcarTodos";
        QTest::newRow("desmarcar") << "desmarcar";
        QTest::newRow("remover") << "remover";
        QTest::newRow("deletar nao salvos") << "naoSalvo";
    }
    void falhaNoTotalDesfazOsItens() {
        QFETCH(QString, operacao);
        // The two rows give every operation something to change: one is unsaved and unmarked, the
        // other saved and marked. The trigger fires per updated row, so it depends on the header
        // of order 7 existing. RAISE(ABORT) undoes just the failing UPDATE; the item change made
        // earlier is undone only if the controller rolls back its transaction.
        amb->executaScript(
            QString::fromLatin1(kInsereItem) +
            "(1, 7, 0, 100, 10, 0, 1, 1, 1, 0, 0, 0, 0, 1, 1, 0, 0, 3, 0, 'N', 'D', 'N', 'S', 'N'),"
            "(1, 7, 0, 200, 20, 0, 1, 2, 2, 0, 0, 0, 0, 1, 1, 0, 0, 3, 0, 'N', 'D', 'N', 'N', 'S');"
            "CREATE TRIGGER trava BEFORE UPDATE ON F530PDF BEGIN SELECT RAISE(ABORT, 'disco cheio'); END;");
        const QStringList antes =
            amb->linhas("SELECT CODPRO || '|' || PDFNOV || '|' || DELITM FROM F530IPF ORDER BY rowid");
        // The final branch takes any remaining name, so a new operation in the data needs a branch
        // of its own before it.
        if (operacao == "incluir")
            QVERIFY_THROWS_EXCEPTION(DbError, ic->incluirItem(itemDe(300, 10, 1, 1)));
        else if (operacao == "marcar")
            QVERIFY_THROWS_EXCEPTION(DbError, ic->marcaRemoverItem(itemDe(100, 10, 1, 1)));
        else if (operacao == "marcarTodos")
            QVERIFY_THROWS_EXCEPTION(DbError, ic->marcaRemoverTodosItens(7, 0));
        else if (operacao == "desmarcar")
            QVERIFY_THROWS_EXCEPTION(DbError, ic->desmarcaRemoverItem(1, 7, 0));
        else if (operacao == "remover")
            QVERIFY_THROWS_EXCEPTION(DbError, ic->removerItem(1, 7, 0));
        else
            QVERIFY_THROWS_EXCEPTION(DbError, ic->deletaNaoSalvo(1, 7, 0));
        QCOMPARE(amb->linhas("SELECT CODPRO || '|' || PDFNOV || '|' || DELITM FROM F530IPF ORDER BY rowid"),
                 antes);
        // A transaction left open would make the next write join it or fail. The trigger has to be
        // dropped before the new insert, since that also updates the header.
        QVERIFY(!ic->transacaoAberta());
        // The connection is usable afterwards.
        amb->executaScript("DROP TRIGGER trava");
        ic->incluirItem(itemDe(300, 10, 1, 1));
        QCOMPARE(amb->valor("SELECT COUNT(*) FROM F530IPF").toInt(), antes.size() + 1);
    }

    void copia_data() {
        QTest::addColumn<QString>("modo");
        QTest::addColumn<QStringList>("copias");
        // CODPRO|QTDPRO|VLRTOT|USOFLX|GERFLX|VLRUNT|VLRSTB|QTDFAT|VLRFAT|CODINT|CODPDV|PDFNOV|DELITM|SITIPF|SITFLX
        QTest::newRow("CT copia o pedido inteiro")
            << "CT"
            << QStringList{"100|10|25|3|0|2.5|4.25|0|0|0|0|S|N|D|N", "200|5|10|0|0.75|2|0|0|0|0|0|S|N|D|N",
                           "300|2|3|0|0|1.5|0.5|0|0|0|0|S|N|D|N"};
        // Pending is QTDPRO − QTDFAT, and the amounts that depend on quantity shrink with it.
        // Product 100: 10 − 4 = 6, total 6 × 2.5 = 15, flex 3 × 6/10 = 1.8. Product 200: 5 − 2 =
        // 3, GERFLX 0.75 × 3/5 = 0.45. VLRSTB stays at 4.25. Product 300 has 2 − 2 = 0 pending and
        // is left out.
        QTest::newRow("CP copia so o pendente")
            << "CP"
            << QStringList{"100|6|15|1.8|0|2.5|4.25|0|0|0|0|S|N|D|N", "200|3|6|0|0.45|2|0|0|0|0|0|S|N|D|N"};
        // Only "CT" selects the full copy; an unknown mode behaves like "CP".
        QTest::newRow("outro modo copia o pendente")
            << "XX"
            << QStringList{"100|6|15|1.8|0|2.5|4.25|0|0|0|0|S|N|D|N", "200|3|6|0|0.45|2|0|0|0|0|0|S|N|D|N"};
    }
    void copia() {
        QFETCH(QString, modo);
        QFETCH(QStringList, copias);
        // Server order 7/CODINT 31, partly invoiced; the third item fully invoiced and marked removed.
        amb->executaScript(
            QString::fromLatin1(kInsereItem) +
            "(1, 7, 31, 100, 10, 77, 10, 2.5, 25, 3, 4, 2.5, 10, 2.6, 2.7, 4.25, 2, 3, 0, 'N', 'F', 'S', "
            "'N', 'N'),"
            "(1, 7, 31, 200, 20, 78, 5, 2, 10, 0, 2, 2, 5, 2, 2, 0, 0, 4, 0.75, 'S', 'F', 'S', 'N', 'N'),"
            "(1, 7, 31, 300, 10, 79, 2, 1.5, 3, 0, 2, 1.5, 0, 1.5, 1.5, 0.5, 0, 3, 0, 'N', 'F', 'S', 'N', "
            "'S'),"
            "(1, 7, 0, 300, 10, 0, 9, 9, 81, 0, 0, 0, 0, 9, 9, 0, 0, 3, 0, 'N', 'D', 'N', 'N', 'N');"
            "INSERT INTO F530PDF (CODINT, CODEMP, CODPDF, TOTPDF, TOTFLX, PDFNOV) VALUES (0, 1, 12, 0, 0, "
            "'S');");
        // The arguments are company, source order, source CODINT, target order and mode. The
        // source row with CODINT 0 shares the order number but must not be copied. Copies start as
        // new items: CODINT, CODPDV and the invoiced figures go to 0, PDFNOV to "S", DELITM to
        // "N", SITIPF to "D" and SITFLX to "N", even for the item marked removed.
        ic->copiaItensPedido(1, 7, 31, 12, modo);
        QCOMPARE(amb->linhas("SELECT CODPRO, QTDPRO, VLRTOT, USOFLX, GERFLX, VLRUNT, VLRSTB, QTDFAT, VLRFAT, "
                             "CODINT, CODPDV, "
                             "PDFNOV, DELITM, SITIPF, SITFLX FROM F530IPF WHERE CODPDF = 12 ORDER BY rowid"),
                 copias);
        // Unchanged from the source: band, prices, commission code, promotion flag.
        QCOMPARE(
            amb->linhas("SELECT CODEMP, CODCCU, MAXDCT, PRCVEN, PRCTAB, TABCOS, CODCOS, ITMPRM FROM F530IPF "
                        "WHERE CODPDF = 12 AND CODPRO = 100"),
            QStringList{"1|10|10|2.6|2.7|2|3|N"});
        // The copy leaves the new header and the source alone.
        QCOMPARE(totais(12), QStringLiteral("0.0|0.0"));
        // Four rows: the three copied from and the CODINT 0 row.
        QCOMPARE(amb->valor("SELECT COUNT(*) FROM F530IPF WHERE CODPDF = 7").toInt(), 4);
    }

    void iconeDoItem_data() {
        // "D" and "E" share one icon, and a status outside the known letters, or an empty one,
        // yields an empty path rather than a default icon.
        QTest::addColumn<QString>("sitipf");
        QTest::addColumn<QString>("icone");
        QTest::newRow("digitado") << "D"
                                  << "assets/icons/item_E.png";
        QTest::newRow("enviado") << "E"
                                 << "assets/icons/item_E.png";
        QTest::newRow("faturado") << "F"
                                  << "assets/icons/item_F.png";
        QTest::newRow("cancelado") << "C"
                                   << "assets/icons/item_C.png";
        QTest::newRow("outra letra") << "X"
                                     << "";
        QTest::newRow("vazio") << ""
                               << "";
    }
    void iconeDoItem() {
        QFETCH(QString, sitipf);
        QFETCH(QString, icone);
        ItemPedido i;
        i.SITIPF = sitipf;
        QCOMPARE(i.IMGCCU(), icone);
    }

    // Each exportable item becomes the text of one INSERT. The comparison is exact, so the runs of
    // spaces in the fixed start count as well. Every value is quoted, which lets numbers use a
    // decimal comma without splitting the list, and a quote inside a name is doubled, as in 'Pão
    // D''Ouro'. The third text ends with '' for VLRSTB where the second has '0,0'.
    void exportacaoDosItens() {
        amb->carregaFixture("itens_exportacao.sql");
        ic->getItemExportacao("1");
        QVERIFY(ic->dataProviderGenerico().has_value());
        QStringList textos;
        for (const Generico& g : *ic->dataProviderGenerico())
            textos << g.TEXTO;
        const QString inicio = QStringLiteral("INSERT INTO F530IPF (CODEMP, CODCCU, CODPDF, CODPRO, CODINT,  "
                                              "                    DESPRO, UNDPRO, CODVEN, "
                                              "TABCOS, CODCOS,                      QTDPRO, VLRUNT, VLRTOT, "
                                              "USOFLX, QTDFAT,                      VLRFAT, "
                                              "FATPRO, MAXDCT, PRCVEN, PRCTAB,                      CODNOW, "
                                              "CODPDV, SITIPF, SITFLX, VLRSTB) VALUES (");
        QCOMPARE(textos.size(), 3);
        QCOMPARE(textos.at(0),
                 inicio +
                     QStringLiteral("'1','10','7','100','0','Refrigerante 2L','CX','150','2,0','3','2,5',"
                                    "'9,0','22,5','0,78','0,0','0,0','12','10,0','9,31','9,5',"
                                    "'07032024,100000','0','D','N','4,52')"));
        QCOMPARE(textos.at(1),
                 inicio + QStringLiteral("'1','20','7','200','0','Pão D''Ouro','UN','150','0,0','4','1,0',"
                                         "'3,25','3,25','0,0','0,0','0,0','1','5,0','3,25','3,25',"
                                         "'07032024,100000','0','D','N','0,0')"));
        QCOMPARE(textos.at(2),
                 inicio + QStringLiteral("'1','10','7','300','0','Água 500ml','PT','150','0,0','3','12,0',"
                                         "'1,5','18,0','0,0','0,0','0,0','6','0,0','1,5','1,5',"
                                         "'07032024,100000','0','D','N','')"));
        // Nothing of the tables changed while building them.
        QCOMPARE(amb->valor("SELECT COUNT(*) FROM F530IPF WHERE PDFNOV = 'S' OR DELITM = 'S'").toInt(), 2);
    }

    void exportacaoSemNadaParaEnviar_data() {
        QTest::addColumn<QString>("ajuste");
        // Each adjustment breaks one condition for an order whose single item could otherwise be
        // exported, touching in turn the header, the customer, the item and the product.
        QTest::newRow("orcamento") << "UPDATE F530PDF SET PDFORC = 'S' WHERE CODPDF = 7";
        QTest::newRow("pedido ja enviado") << "UPDATE F530PDF SET SITPDF = 'E' WHERE CODPDF = 7";
        QTest::newRow("cliente ausente: sem cabecalho, sem itens") << "DELETE FROM F510CLI";
        QTest::newRow("cliente de outra empresa") << "UPDATE F510CLI SET CODEMP = 2";
        QTest::newRow("item ja numerado pelo servidor") << "UPDATE F530IPF SET CODINT = 55";
        QTest::newRow("produto desconhecido") << "DELETE FROM F511PRO";
        // The order goes whole or waits whole: an item the device no longer knows holds the others.
        QTest::newRow("outro item com produto desconhecido")
            << "INSERT INTO F530IPF (CODEMP, CODPDF, CODINT, CODPRO, CODCCU, QTDPRO, PDFNOV) "
               "VALUES (1, 7, 0, 999, 10, 1, 'N')";
    }
    void exportacaoSemNadaParaEnviar() {
        QFETCH(QString, ajuste);
        // The adjustment is appended to the same script after the insert, because some of the
        // adjustments update the item row and would otherwise find nothing.
        amb->executaScript(
            QString::fromLatin1(kInsereItem) +
            "(1, 7, 0, 100, 10, 0, 1, 1, 1, 0, 0, 0, 0, 1, 1, 0, 0, 3, 0, 'N', 'D', 'N', 'N', 'N');" +
            ajuste);
        ic->getItemExportacao("1");
        QVERIFY(!ic->dataProviderGenerico().has_value());
    }

    // An item without a server number may hold NULL or '' in CODINT instead of 0; both must still
    // be exported. A plain comparison with 0 would drop them, as NULL = 0 is not true in SQL.
    // Asking for company 2 finds nothing and publishes no value.
    void exportacaoCodintVazioConta() {
        amb->executaScript(
            QString::fromLatin1(kInsereItem) +
            "(1, 7, NULL, 100, 10, 0, 1, 1, 1, 0, 0, 0, 0, 1, 1, 0, 0, 3, 0, 'N', 'D', 'N', 'N', 'N'),"
            "(1, 7, '', 200, 20, 0, 1, 1, 1, 0, 0, 0, 0, 1, 1, 0, 0, 3, 0, 'N', 'D', 'N', 'N', 'N')");
        ic->getItemExportacao("1");
        QCOMPARE(ic->dataProviderGenerico()->size(), 2);
        ic->getItemExportacao("2");
        QVERIFY(!ic->dataProviderGenerico().has_value());
    }
};

// Runs the class with a core application only, so no display is needed. Because the Q_OBJECT class
// lives in a .cpp, its moc output has to be included after the class definition.
QTEST_GUILESS_MAIN(TstItens)
#include "tst_itens.moc"
