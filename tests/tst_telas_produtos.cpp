// The products screen driven through its class: paging over 95 products, the filter callout
// and its spinners, the table kept while paging, and the detail labels.
#include "controllers/FamiliaController.h"
#include "controllers/ProdutoController.h"
#include "platform/Formato.h"
#include "tst_telas_comum.h"
#include "views/Produtos.h"

#include <QTest>
#include <limits>

// Drives the Products screen by calling its handlers directly, then checks its labels, its paging
// state and the rows left in the product controller's data provider. Each screen test goes through
// abre(), which loads the SQL script under a fixed clock and opens the screen, and cleanup() takes
// the bench down again. Rows are compared right after a handler returns, while page labels are
// mostly awaited with QTRY_COMPARE, because the count behind them arrives through the event loop.
// The closing tests call Formato alone and never mount the bench.
class TstTelasProdutos : public QObject {
    Q_OBJECT
private:
    // One bench serves the whole run, since QTest calls every slot on the same object; only
    // cleanup() separates one test's state from the next.
    BancadaTelas b;

    // Reads the rows from the controller, not from the screen. A null provider gives an empty
    // list, the same as a search that finds nothing.
    QStringList codigos() {
        QStringList l;
        if (const auto& d = b.tv->produtoController()->dataProvider())
            for (const Produto& p : *d)
                l << QString::number(p.CODPRO);
        return l;
    }
    // The bench must be mounted before the screen opens, because opening already loads the first
    // page. The clock is a parameter for the test that depends on the current day.
    Produtos* abre(const char* agora = "2024-03-07T10:00:00") {
        b.monta({"telas_produtos.sql"}, agora);
        return b.abre<Produtos>("Produtos");
    }

private slots:
    // QTest runs this after each slot and each data row, even a failed one. It also follows the
    // Formato tests, so desmonta() gets called with no monta() before it.
    void cleanup() { b.desmonta(); }

    // With 40 rows a page, 95 products make pages at offsets 0, 40 and 80, the last one holding 15
    // rows.
    void paginacao_95Produtos() {
        auto* t = abre();
        QTRY_COMPARE(t->lbPaginas(), QStringLiteral("1...3"));
        QCOMPARE(codigos().size(), 40);
        QCOMPARE(codigos().first(), QStringLiteral("3001"));
        t->proximaPagina();
        QTRY_COMPARE(t->lbPaginas(), QStringLiteral("2...3"));
        // Offset 40 counted from code 3001 gives 3041, and the page ends at 3080.
        QCOMPARE(codigos().first(), QStringLiteral("3041"));
        QCOMPARE(codigos().last(), QStringLiteral("3080"));
        t->proximaPagina();
        QTRY_COMPARE(t->lbPaginas(), QStringLiteral("3...3"));
        QCOMPARE(codigos().size(), 15);
        QCOMPARE(codigos().last(), QStringLiteral("3095"));
        t->proximaPagina(); // past the last page: nothing happens
        QTRY_COMPARE(t->lbPaginas(), QStringLiteral("3...3"));
        // inicio() is a row offset counted from zero, not a page number; a step past the end would
        // have made it 120.
        QCOMPARE(t->paginador().inicio(), 80);
        QCOMPARE(codigos().size(), 15);
        t->paginaAnterior();
        QTRY_COMPARE(t->lbPaginas(), QStringLiteral("2...3"));
        QCOMPARE(codigos().first(), QStringLiteral("3041"));
        // The first call goes from offset 40 to 0; the second has nothing before it and must stay
        // at 0.
        t->paginaAnterior();
        t->paginaAnterior(); // the first page shows itself again
        QTRY_COMPARE(t->lbPaginas(), QStringLiteral("1...3"));
        QCOMPARE(codigos().first(), QStringLiteral("3001"));
    }

    // An empty tabela() is the state the screen opens in. The first product's price tells the
    // cases apart: 2.5 from table 10, 99.0 from table 1.
    void paginacao_mantemATabelaDaAbertura() {
        auto* t = abre();
        t->proximaPagina();
        // Still each product by its own unit's table (10), never table 1's prices.
        QVERIFY(!t->tabela().has_value());
        QCOMPARE(b.tv->produtoController()->dataProvider()->first().PRCVEN, 2.5);
    }

    // The checks up to the first QTRY_COMPARE must not let the event loop run, or the count would
    // arrive and the waiting state could no longer be seen. Plain QCOMPARE keeps it that way.
    void rotulo_paginaAntesDaContagem() {
        // The first page shows before its count, which arrives through the event loop.
        auto* t = abre();
        QCOMPARE(codigos().size(), 40);
        QCOMPARE(t->lbPaginas(), QStringLiteral("1..."));
        QVERIFY(t->paginador().contando());
        t->proximaPagina(); // asked before the count: made once it is known
        // The offset has not moved yet: the request is kept and carried out when the count
        // arrives, which the next line waits for.
        QCOMPARE(t->paginador().inicio(), 0);
        QTRY_COMPARE(t->lbPaginas(), QStringLiteral("2...3"));
        QCOMPARE(codigos().first(), QStringLiteral("3041"));
        // A filter starts over with its own count.
        t->setSearchDES("produto 00");
        t->btFiltar_clickHandler();
        // The total disappears from the label at once, so the old count of 3 pages is not shown
        // beside the filtered rows.
        QCOMPARE(t->lbPaginas(), QStringLiteral("1..."));
        QTRY_COMPARE(t->lbPaginas(), QStringLiteral("1...1"));
        QCOMPARE(codigos().size(), 9);
        t->proximaPagina(); // one page: nothing happens
        QCOMPARE(t->paginador().inicio(), 0);
        QCOMPARE(t->lbPaginas(), QStringLiteral("1...1"));
    }

    // The callout is never opened here, so no table has been chosen when the filter runs and it
    // falls back to table 1.
    void filtro_semTabelaEscolhidaUsaATabela1() {
        auto* t = abre();
        t->btFiltar_clickHandler();
        // Comparing with a filled optional checks both that a table is now set and which one it
        // is.
        QCOMPARE(t->tabela(), std::optional<int>(1));
        QCOMPARE(b.tv->produtoController()->dataProvider()->first().PRCVEN, 99.0);
        t->proximaPagina();
        QCOMPARE(b.tv->produtoController()->dataProvider()->first().PRCVEN, 99.0);
        QTRY_COMPARE(t->lbPaginas(), QStringLiteral("2...3"));
    }

    // Opening the callout fills the lists and selects the first table, so the filter then uses
    // table 10 instead of falling back to table 1.
    void callout_carregaListasEEscolheAPrimeiraTabela() {
        auto* t = abre();
        t->calloutFiltro_openHandler();
        QCOMPARE(t->grupos().size(), 3); // TODOS, CASA, PESSOAL
        QCOMPARE(t->familias().size(), 3);
        QCOMPARE(t->tabelaVo().CODTAB, 10); // names from Z to A: TABELA PADRAO first
        QCOMPARE(t->indiceGrupo(), 0);
        t->btFiltar_clickHandler();
        QCOMPARE(t->tabela(), std::optional<int>(10));
        QCOMPARE(b.tv->produtoController()->dataProvider()->first().PRCVEN, 2.5);
        // The argument is a position in the list, not a CODTAB. It is 1 here because TABELA
        // ATACADO comes second, and its code happens to be 1 as well.
        t->spinnerTabela_clickHandler(1); // TABELA ATACADO, filtered at once
        QCOMPARE(t->tabela(), std::optional<int>(1));
        QCOMPARE(b.tv->produtoController()->dataProvider()->first().PRCVEN, 99.0);
    }

    void callout_semTabelasMantemAEscolha() {
        auto* t = abre();
        // The tables are deleted after the screen opens and before the callout loads its lists, so
        // the callout finds none to select.
        b.amb->executaScript("DELETE FROM F511TAB");
        t->calloutFiltro_openHandler();
        QCOMPARE(t->tabelaVo().CODTAB, 0);
        t->btFiltar_clickHandler();
        QCOMPARE(t->tabela(), std::optional<int>(1));
        // With no products found the label is empty, not "1...0".
        QTRY_COMPARE(t->lbPaginas(), QString(""));
    }

    void spinners_grupoEFamilia() {
        auto* t = abre();
        t->calloutFiltro_openHandler();
        t->spinnerGrupo_clickHandler(2); // PESSOAL
        QCOMPARE(t->grupoVo().DESGFA, QStringLiteral("PESSOAL"));
        // Families narrowed to the group; the chosen family stays as it was.
        QCOMPARE(t->familias().size(), 2);
        QCOMPARE(t->familiaVo().CODFAM, 0);
        QCOMPARE(codigos().size(), 15);
        QCOMPARE(codigos().first(), QStringLiteral("3081"));
        t->spinnerFamilia_clickHandler(1); // HIGIENE
        QCOMPARE(t->familiaVo().DESFAM, QStringLiteral("HIGIENE"));
        QCOMPARE(codigos().size(), 15);
        QTRY_COMPARE(t->lbPaginas(), QStringLiteral("1...1"));
        t->spinnerGrupo_clickHandler(0); // TODOS: every family again, the family under the spinner
        QCOMPARE(t->familias().size(), 3);
        QCOMPARE(t->familiaVo().CODFAM, 0);
        QTRY_COMPARE(t->lbPaginas(), QStringLiteral("1...3"));
    }

    void spinners_grupoMarcaAFamiliaQueFica_data() {
        QTest::addColumn<int>("familia");
        QTest::addColumn<QString>("desFam");
        QTest::addColumn<int>("indice");
        QTest::newRow("familia do grupo") << 1 << "HIGIENE" << 1;
        // LIMPEZA is not among the families of PESSOAL, so the filter keeps it while the spinner
        // marks nothing, hence -1.
        QTest::newRow("familia fora do grupo") << 2 << "LIMPEZA" << -1;
        QTest::newRow("todas") << 0 << "TODOS" << 0;
    }
    void spinners_grupoMarcaAFamiliaQueFica() {
        QFETCH(int, familia);
        QFETCH(QString, desFam);
        QFETCH(int, indice);
        auto* t = abre();
        t->calloutFiltro_openHandler();
        t->spinnerFamilia_clickHandler(familia);
        t->spinnerGrupo_clickHandler(2); // PESSOAL: TODOS, HIGIENE
        QCOMPARE(t->familiaVo().DESFAM, desFam);
        // The family spinner marks the family the filter still uses, not another one.
        QCOMPARE(t->indiceFamilia(), indice);
    }

    void filtro_descricaoECodigo_data() {
        QTest::addColumn<QString>("descricao");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QStringList>("produtos");
        QTest::addColumn<QString>("rotulo");
        QTest::newRow("parte da descricao sem caixa")
            << "duto 09"
            << "" << QStringList{"3090", "3091", "3092", "3093", "3094", "3095"} << "1...1";
        // The spaces around the code are ignored, and the code must match whole.
        QTest::newRow("codigo exato") << ""
                                      << " 3005 " << QStringList{"3005"} << "1...1";
        // A code that is not a number finds nothing; it is neither dropped from the filter nor cut
        // down to 30.
        QTest::newRow("codigo que nao e numero") << ""
                                                 << "30x" << QStringList{} << "";
        // In SQL LIKE a bare underscore matches any single character, so without escaping this
        // search would return products instead of none.
        QTest::newRow("curinga digitado e literal") << "_"
                                                    << "" << QStringList{} << "";
    }
    void filtro_descricaoECodigo() {
        QFETCH(QString, descricao);
        QFETCH(QString, codigo);
        QFETCH(QStringList, produtos);
        QFETCH(QString, rotulo);
        auto* t = abre();
        t->setSearchDES(descricao);
        t->setSearchCOD(codigo);
        t->btFiltar_clickHandler();
        QCOMPARE(codigos(), produtos);
        QTRY_COMPARE(t->lbPaginas(), rotulo);
        t->proximaPagina();
        // With one page or none there is no next page, so the offset stays at 0.
        QCOMPARE(t->paginador().inicio(), 0);
    }

    // The window reaches back 5 days from the local 7 March, to 2 March. Counted from the UTC
    // date, 8 March, product 3001 would be 6 days old and drop out.
    void alteradosRecentemente_pelaDataLocal() {
        // 22:30 in São Paulo is already the 8th in UTC; the window still counts local days.
        auto* t = abre("2024-03-07T22:30:00");
        t->calloutFiltro_openHandler(); // table 10, whose rows carry the change dates
        t->setCkAlteracao(true);
        t->btFiltar_clickHandler();
        QCOMPARE(codigos(), QStringList{"3001"}); // 5 days before today; 3002 (6 days) is not
    }

    // The argument is the row's position in the page shown, and the labels are filled from that
    // row.
    void detalhes_doProdutoTocado() {
        auto* t = abre();
        t->lstProdutos_clickHandler(0);
        QCOMPARE(t->famPro(), QStringLiteral("LIMPEZA"));
        QCOMPARE(t->estPro(), QStringLiteral("25 - CX"));
        // The expected text comes from the same formatter, so this checks which price is shown;
        // formatos_ptBR checks how it is written.
        QCOMPARE(t->prcTab(), Formato::preco(2.5));
        QCOMPARE(t->datAlt(), QStringLiteral("02/03/2024"));
        QCOMPARE(t->novPrv(), Formato::preco(2.75));
        QCOMPARE(t->desCos(), QStringLiteral("COMISSAO 3%"));
        // The first row left text in these labels, so this also proves that a row without the
        // values clears them.
        t->lstProdutos_clickHandler(2); // no change date, no commission text
        QCOMPARE(t->datAlt(), QString(""));
        QCOMPARE(t->desCos(), QString(""));
        // QCOMPARE treats a null QString and an empty one as equal, so the label being non-null
        // needs its own check.
        QVERIFY(!t->desCos().isNull());
    }

    // moeda() rounds to two decimals, while preco() shows a third when there is one: 11.313 gives
    // 11,31 and 11,313. Both put a no-break space after R$, so an ordinary space in the expected
    // text would fail.
    void formatos_ptBR_data() {
        QTest::addColumn<double>("valor");
        QTest::addColumn<QString>("moeda");
        QTest::addColumn<QString>("preco");
        QTest::newRow("inteiro") << 2.0 << QString::fromUtf8("R$\u00a02,00")
                                 << QString::fromUtf8("R$\u00a02,00");
        QTest::newRow("milhar") << 1234.5 << QString::fromUtf8("R$\u00a01.234,50")
                                << QString::fromUtf8("R$\u00a01.234,50");
        QTest::newRow("tres casas") << 11.313 << QString::fromUtf8("R$\u00a011,31")
                                    << QString::fromUtf8("R$\u00a011,313");
    }
    void formatos_ptBR() {
        QFETCH(double, valor);
        QFETCH(QString, moeda);
        QFETCH(QString, preco);
        QCOMPARE(Formato::moeda(valor), moeda);
        QCOMPARE(Formato::preco(valor), preco);
    }

    // What a person reads of a quantity (or a percentage) and of a price under a heading that
    // names it: grouping point, decimal comma, no ",0" on a whole quantity.
    void formatos_leitura_data() {
        QTest::addColumn<double>("valor");
        QTest::addColumn<QString>("quantidade");
        QTest::addColumn<QString>("semSinal");
        QTest::newRow("inteiro") << 110.0 << "110" << "110,00";
        QTest::newRow("fracao") << 1.5 << "1,5" << "1,50";
        QTest::newRow("milhar") << 1234.5 << "1.234,5" << "1.234,50";
        QTest::newRow("preco de tres casas") << 20.482 << "20,482" << "20,482";
        QTest::newRow("um milhao") << 1000000.0 << "1.000.000" << "1.000.000,00";
        // The sum is 0.30000000000000004 as a double; the formatters must round that tail away,
        // not print it.
        QTest::newRow("soma inexata") << 0.1 + 0.2 << "0,3" << "0,30";
        // The literal is a real negative zero, and its sign must not reach the text.
        QTest::newRow("menos zero") << -0.0 << "0" << "0,00";
        QTest::newRow("negativo") << -25.0 << "-25" << "-25,00";
    }
    void formatos_leitura() {
        QFETCH(double, valor);
        QFETCH(QString, quantidade);
        QFETCH(QString, semSinal);
        QCOMPARE(Formato::quantidade(valor), quantidade);
        QCOMPARE(Formato::valor(valor), semSinal);
    }

    // A typed number: a comma or a point is the decimal separator; the lenient reading of a field
    // being typed takes the leading number, the strict one the whole text; beyond nine whole
    // digits neither means anything (NaN: refused).
    void numerosDigitados_data() {
        // NaN stands for an empty optional in the table, so refusals fit in a double column. This
        // relies on QCOMPARE taking two NaNs as equal, which == does not.
        const double recusado = std::numeric_limits<double>::quiet_NaN();
        QTest::addColumn<QString>("texto");
        QTest::addColumn<double>("inicial");
        QTest::addColumn<double>("digitado");
        QTest::addColumn<double>("estrito");
        QTest::newRow("1,5") << "1,5" << 1.5 << 1.5 << 1.5;
        QTest::newRow("12,25") << "12,25" << 12.25 << 12.25 << 12.25;
        QTest::newRow("1.5") << "1.5" << 1.5 << 1.5 << 1.5;
        QTest::newRow("virgula no fim") << "12," << 12.0 << 12.0 << 12.0;
        QTest::newRow("virgula no inicio") << ",5" << 0.5 << 0.5 << 0.5;
        QTest::newRow("texto depois") << "1,5abc" << 1.5 << 1.5 << recusado;
        // The second separator ends the leading number, so the lenient readings give 1.2 and the
        // strict one refuses the text.
        QTest::newRow("dois separadores") << "1.2.3" << 1.2 << 1.2 << recusado;
        QTest::newRow("sem numero") << "abc" << 0.0 << 0.0 << recusado;
        // Empty text counts as zero even in the strict reading, unlike text with no number in it.
        QTest::newRow("vazio") << "" << 0.0 << 0.0 << 0.0;
        // The letter e is ordinary text here: the lenient readings stop at 1 and never reach
        // 100000.
        QTest::newRow("sem expoente") << "1e5" << 1.0 << 1.0 << recusado;
        QTest::newRow("nove digitos") << "999999999" << 999999999.0 << 999999999.0 << 999999999.0;
        // Leading zeros do not count towards the nine digits: eleven are typed before the comma,
        // but the whole part is just 1.
        QTest::newRow("zeros a esquerda") << "00000000001,5" << 1.5 << 1.5 << 1.5;
        // numeroInicial() has no digit limit and returns the value; the limit belongs to
        // numeroDigitado() and leDecimal().
        QTest::newRow("dez digitos") << "1234567890" << 1234567890.0 << recusado << recusado;
        QTest::newRow("vinte noves") << "99999999999999999999" << 1e20 << recusado << recusado;
    }
    void numerosDigitados() {
        QFETCH(QString, texto);
        QFETCH(double, inicial);
        QFETCH(double, digitado);
        QFETCH(double, estrito);
        const auto comoNumero = [](std::optional<double> v) {
            return v.value_or(std::numeric_limits<double>::quiet_NaN());
        };
        QCOMPARE(Formato::numeroInicial(texto), inicial);
        QCOMPARE(comoNumero(Formato::numeroDigitado(texto)), digitado);
        QCOMPARE(comoNumero(Formato::leDecimal(texto)), estrito);
    }

    // decimal() writes neither exponent nor grouping point, so a million is 1000000, where
    // quantidade() gives 1.000.000. QString::number() with its defaults would give 1e+06 for it
    // and 1e-05 for the last row.
    void decimal_semExpoente_data() {
        QTest::addColumn<double>("valor");
        QTest::addColumn<QString>("texto");
        QTest::newRow("inteiro") << 25.0 << "25";
        QTest::newRow("virgula") << 2.5 << "2,5";
        QTest::newRow("um milhao") << 1000000.0 << "1000000";
        QTest::newRow("milhao e meio") << 1500000.0 << "1500000";
        QTest::newRow("centesimo de milesimo") << 0.00001 << "0,00001";
    }
    void decimal_semExpoente() {
        QFETCH(double, valor);
        QFETCH(QString, texto);
        QCOMPARE(Formato::decimal(valor), texto);
    }
};

// Supplies main(), which runs the private slots in the order they are declared. The .moc include
// after it is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TstTelasProdutos)
#include "tst_telas_produtos.moc"
