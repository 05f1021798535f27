// The item screen in the application's window under real pointer input, once with the mouse
// and once with touch: pick a product by part of its description, tap a band, type a quantity,
// add, take the item back; a search of 95 products scrolls to the last of them; an order of 60
// items pages to all of them; an invoiced order shows only its list.
#include "controllers/ItemController.h"
#include "controllers/ProdutoController.h"
#include "models/RegistroObservavel.h"
#include "platform/Navigator.h"
#include "tst_janela_comum.h"
#include "views/EstoqueCliente.h"
#include "views/ItensPedido.h"

#include <QApplication>
#include <QTest>
#include <QtWebView/QtWebView>

// Drives the item screen, and at the end the stock-count screen, by taps, drags and keys, and
// checks the result in the view's getters, in the QML items' properties and in the database.
// `abre` builds the bench, starts the application and opens the screen for one order; the tests
// then find items through `j`, and `cleanup` takes the bench down after each test or data row. One
// object runs the whole set, so `b` and `j` are shared and a test must build its bench before it
// touches either. Rows and panels arrive some time after a tap, so most lookups that follow one
// are polled.
class TstJanelaItens : public QObject {
    Q_OBJECT
private:
    BancadaTelas b;
    // Only the bench is given, so `toque` starts false (mouse). It keeps the last value a test
    // gave it, as the same object serves the whole run. `j` holds a reference to `b`, which is
    // declared first and so outlives it.
    JanelaTeste j{b};

    // Opens the item screen on a stored order and returns its view, or null when the window is
    // missing or doesn't get exposed. Callers check the pointer with QVERIFY before they use it.
    ItensPedido* abre(int codPdf, const QString& sql = {}) {
        b.comJanela = true;
        b.monta({"telas_itens.sql"});
        // The start-up discards unsaved headers: order 7 counts as saved before, its items come after.
        b.amb->executaScript(QStringLiteral("UPDATE F530PDF SET PDFNOV = 'N' WHERE CODPDF = 7;"));
        b.tv->inicia();
        // Pointer events need a window that is really on the screen, so nothing is tapped before
        // it is exposed. The null test comes first because the wait needs a window.
        if (!j.jan() || !QTest::qWaitForWindowExposed(j.jan()))
            return nullptr;
        b.popups().fechaTodos();
        // `sql` runs after the start, so its rows aren't there yet when inicia() discards unsaved
        // data, and before the screen opens, so the list finds them.
        if (!sql.isEmpty())
            b.amb->executaScript(sql);
        Pedido p;
        p.CODEMP = 1;
        p.CODPDF = codPdf;
        p.CODCLI = 5;
        p.CODTRA = 1;
        p.CODCON = 6;
        p.CODOPE = 4;
        p.CODVEN = 150;
        p.RETPDV = QStringLiteral("N");
        // The status is read from the stored row rather than fixed here, so orders 7 and 8 each
        // reach the screen in their own state.
        p.SITPDF = b.amb->valor(QStringLiteral("SELECT SITPDF FROM F530PDF WHERE CODPDF = %1").arg(codPdf))
                       .toString();
        // The header travels inside a heap object that outlives this function. It is wrapped
        // explicitly as a plain QObject*, so that is the type the variant holds.
        auto* holder = new RegistroObservavel(&b.tv->navegador());
        holder->define(p);
        auto* t = b.abre<ItensPedido>(QStringLiteral("ItensPedido"), QVariant::fromValue<QObject*>(holder));
        // Waits up to 100 x 20 ms = 2 s for the list to show. It is a plain loop because the QTRY
        // macros return without a value, which a function returning a pointer doesn't allow.
        for (int k = 0; k < 100 && !j.porNome(QStringLiteral("lstPedido")); ++k)
            QTest::qWait(20);
        return t;
    }
    // The list view is the descendant named "vista" inside lstPedido. It is looked up anew at each
    // call, so no pointer goes stale between screens; lstPedido must be visible when this is
    // called.
    QQuickItem* lista() { return j.porNome(QStringLiteral("lstPedido"))->findChild<QQuickItem*>("vista"); }
    // Counts the rows in the view's model, also those scrolled out of sight, so it tells how many
    // were loaded and not how many fit.
    int linhas() { return lista()->property("count").toInt(); }
    // Drags the content up by 240 pixels at a time, at most 12 times, until the view reports its
    // end. A failure here is recorded but leaves only this method; the test goes on.
    void rolaAteOFim() {
        const QPoint c = JanelaTeste::centro(lista());
        for (int k = 0; k < 12 && !lista()->property("atYEnd").toBool(); ++k) {
            j.desliza(c + QPoint(0, 120), c - QPoint(0, 120));
            // The list may glide on after the release. The next press would then catch the moving
            // list instead of starting a fresh drag.
            QTRY_VERIFY(!lista()->property("moving").toBool());
        }
        QVERIFY(lista()->property("atYEnd").toBool());
    }

    // Opens the product picker, types a description and taps "Listar": the product spinner.
    QQuickItem* busca(const QString& descricao) {
        QQuickItem* produtosBt = nullptr;
        // The macro's bare `return` would not compile in a function that returns a pointer, so it
        // stands in a lambda called at once. On a timeout the failure is recorded and the code
        // runs on with a null item, which `toca` reports as well.
        [&] { QTRY_VERIFY((produtosBt = j.comTexto(QStringLiteral("Produtos")))); }();
        j.toca(produtosBt);
        QQuickItem* campo = nullptr;
        [&] { QTRY_VERIFY((campo = j.porNome(QStringLiteral("searchDES")))); }();
        [&] { QVERIFY(j.pronta()); }();
        j.digita(campo, descricao);
        j.toca(j.porNome(QStringLiteral("btListar")));
        // The rows may not be in yet: callers poll the spinner's `count` before they ask for a
        // row.
        return j.porNome(QStringLiteral("spinnerProduto"));
    }

    // Picks the only product a search finds, by a tap on its row, and closes the picker.
    void escolhe(const QString& descricao) {
        QQuickItem* produtos = busca(descricao);
        [&] { QTRY_COMPARE(produtos->property("count").toInt(), 1); }();
        QQuickItem* linha = nullptr;
        [&] { QTRY_VERIFY((linha = JanelaTeste::linha(produtos, 0))); }();
        j.toca(linha);
        // The picker stays open after a row is tapped, so it has to be closed before the fields of
        // the screen can be used.
        QTest::keyClick(j.jan(), Qt::Key_Escape);
        [&] { QVERIFY(j.pronta()); }();
    }
    // Taps a field, selects what it holds and types over it (an emptied quantity shows 0).
    void digitaPorCima(const char* nome, const QString& texto) {
        j.toca(j.porNome(QString::fromLatin1(nome)));
        // Unlike JanelaTeste::digita, no Backspace is sent: the first key replaces the selection,
        // so the field isn't empty in between and no 0 gets mixed with the typed digits.
        QTest::keyClick(j.jan(), Qt::Key_A, Qt::ControlModifier);
        // Characters are sent one by one as Latin-1, so `texto` must stay within that set;
        // anything outside it turns into a null character.
        for (QChar c : texto)
            QTest::keyClick(j.jan(), c.toLatin1());
        QTest::qWait(30);
    }
    // Reads what the field shows, which can differ from the value the view holds. The item must be
    // visible, as the search skips hidden ones.
    QString textoDe(const char* nome) { return j.porNome(QString::fromLatin1(nome))->property("text").toString(); }

    // The two rows shared by the `_data` slots below. It stands outside the slots, so Qt Test
    // doesn't run it as a test.
    static void entradas() {
        QTest::addColumn<bool>("comToque");
        QTest::newRow("mouse") << false;
        QTest::newRow("toque") << true;
    }

private slots:
    // Qt Test calls this after each data row, also after a failed one, so the next row starts from
    // a bench built anew.
    void cleanup() { b.desmonta(); }

    void escolheFaixaQuantidadeIncluiERetoma_data() { entradas(); }
    void escolheFaixaQuantidadeIncluiERetoma() {
        QFETCH(bool, comToque);
        j.toque = comToque;
        auto* t = abre(7);
        QVERIFY(t);
        QCOMPARE(linhas(), 0);

        // "frige" stands in the middle of "REFRIGERANTE" and in the other case, so the search has
        // to match inside the description and ignore case.
        QQuickItem* produtos = busca(QStringLiteral("frige"));
        QCOMPARE(t->searchDES(), QStringLiteral("frige"));
        QTRY_COMPARE(produtos->property("count").toInt(), 1);
        QQuickItem* linha = nullptr;
        QTRY_VERIFY((linha = JanelaTeste::linha(produtos, 0)));
        j.toca(linha);
        QCOMPARE(t->codPro(), QStringLiteral("100 - REFRIGERANTE 2L"));
        QTRY_VERIFY(j.comTexto(QStringLiteral("100 - REFRIGERANTE 2L")));
        QTest::keyClick(j.jan(), Qt::Key_Escape); // closes the picker
        QVERIFY(j.pronta());

        j.toca(j.comTexto(QStringLiteral("Faixa")));
        QQuickItem* faixa = nullptr;
        // The search compares the whole text, so the double spaces around the dot must be typed
        // exactly as the band shows them.
        QTRY_VERIFY((faixa = j.comTexto(QStringLiteral("Desconto 5%  ·  comissão 3%"))));
        QVERIFY(j.pronta());
        j.toca(faixa);
        QCOMPARE(t->tabPro(), QStringLiteral("5"));
        // 5% off the product's price of 10 gives 9,5, shown with a decimal comma and no trailing
        // zero.
        QCOMPARE(t->prcPro(), QStringLiteral("9,5"));
        QTest::keyClick(j.jan(), Qt::Key_Escape);
        QVERIFY(j.pronta());

        j.digita(j.porNome(QStringLiteral("qtdPro")), QStringLiteral("10"));
        QCOMPARE(t->itemVo().QTDPRO, 10.0);
        // 10 x 9,5 = 95. The blank after R$ is a no-break space (U+00A0); an ordinary one would
        // not compare equal.
        QTRY_COMPARE(j.porNome(QStringLiteral("totPro"))->property("text").toString(), QStringLiteral("R$\u00A095,00"));

        j.toca(j.comTexto(QStringLiteral("+ Incluir")));
        QTRY_COMPARE(linhas(), 1);
        QCOMPARE(b.amb->valor("SELECT COUNT(*) FROM F530IPF WHERE CODPDF = 7 AND DELITM = 'N'").toInt(), 1);
        QCOMPARE(JanelaTeste::linha(lista(), 0)->property("rotulo").toString(),
                 QStringLiteral("100 - REFRIGERANTE 2L"));
        // Adding empties the form, which makes the refilled fields checked after the removal
        // meaningful.
        QCOMPARE(t->codPro(), QString());

        // The row must be selected first, as the removal acts on the selected item.
        j.toca(JanelaTeste::linha(lista(), 0));
        QCOMPARE(t->selecionado(), 0);
        j.toca(j.comTexto(QStringLiteral("− Remover")));
        QTRY_COMPARE(linhas(), 0);
        QCOMPARE(t->codPro(), QStringLiteral("100 - REFRIGERANTE 2L"));
        QCOMPARE(t->qtdPro(), QStringLiteral("10"));
        // Removing keeps the database row and marks it 'S' in DELITM, which is why the count after
        // the add looked for 'N'.
        QCOMPARE(b.amb->valor("SELECT DELITM FROM F530IPF WHERE CODPDF = 7").toString(), QStringLiteral("S"));
    }

    void sessentaItensTodosVisiveis_data() { entradas(); }
    void sessentaItensTodosVisiveis() {
        QFETCH(bool, comToque);
        j.toque = comToque;
        // Makes products 1001 to 1060, named ITEM 1 to ITEM 60, and puts each on order 7 with
        // quantity 1 at 2. The second insert takes all products above 1000, so the fixture must
        // have none there.
        auto* t = abre(
            7, "WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 60) "
               "INSERT INTO F511PRO (CODPRO, CODEMP, CODCCU, DESPRO, CODFAM, UNDPRO, DISPRO, FATPRO) "
               "SELECT 1000 + I, 1, 10, 'ITEM ' || I, 1, 'UN', 1, 0 FROM N; "
               "INSERT INTO F530IPF (CODEMP, CODPDF, CODINT, CODPRO, CODCCU, QTDPRO, VLRUNT, VLRTOT, "
               "USOFLX, GERFLX, SITIPF, SITFLX, PDFNOV, DELITM) SELECT 1, 7, 0, CODPRO, 10, 1, 2, 2, 0, 0, "
               "'D', 'N', 'S', 'N' FROM F511PRO WHERE CODPRO > 1000;");
        QVERIFY(t);
        // A page holds 50 rows, so the 60 items split into 50 and 10, and the page label reads
        // "1...2".
        QTRY_COMPARE(linhas(), 50);
        QCOMPARE(j.comTexto(QStringLiteral("1...2")) != nullptr, true);
        // The list scrolls down to its 50th row.
        rolaAteOFim();
        // A list view creates items only for rows in or near the visible part, so row 49 can be
        // asked for once the list is at its end. Indexes start at 0: row 49 is product 1000 + 50.
        QTRY_VERIFY(JanelaTeste::linha(lista(), 49));
        QCOMPARE(JanelaTeste::linha(lista(), 49)->property("rotulo").toString(),
                 QStringLiteral("1050 - ITEM 50"));
        j.toca(j.comTexto(QStringLiteral("⋮")));
        QQuickItem* proxima = nullptr;
        QTRY_VERIFY((proxima = j.comTexto(QStringLiteral("Próxima página"))));
        QVERIFY(j.pronta());
        j.toca(proxima);
        // The second page replaces the first instead of being appended: 10 rows, not 60. Its last
        // row, index 9, is product 1060.
        QTRY_COMPARE(linhas(), 10);
        QCOMPARE(t->lbPaginas(), QStringLiteral("2...2"));
        rolaAteOFim();
        QTRY_VERIFY(JanelaTeste::linha(lista(), 9));
        QCOMPARE(JanelaTeste::linha(lista(), 9)->property("rotulo").toString(),
                 QStringLiteral("1060 - ITEM 60"));
    }

    // A search with more products than one page: the spinner shows the first page at once and
    // the later ones as it is scrolled, down to the last product, which can be picked.
    void seletorRolaAlemDaPrimeiraPagina_data() { entradas(); }
    void seletorRolaAlemDaPrimeiraPagina() {
        QFETCH(bool, comToque);
        j.toque = comToque;
        auto* t = abre(7);
        QVERIFY(t);
        // The products are loaded with the screen already open; the search that follows reads
        // them.
        b.amb->carregaFixture(QStringLiteral("itens_produtos_paginas.sql"));
        QQuickItem* spinner = busca(QStringLiteral("produto"));
        QTRY_COMPARE(spinner->property("count").toInt(), ProdutoController::tamanhoPagina);
        QTRY_VERIFY(!b.tv->produtoController()->contagemPendente());
        // Compared again once no count is pending, to show that its end brought in no further page
        // without scrolling.
        QCOMPARE(spinner->property("count").toInt(), ProdutoController::tamanhoPagina);
        QTRY_VERIFY(JanelaTeste::linha(spinner, 0));
        QCOMPARE(JanelaTeste::linha(spinner, 0)->property("rotulo").toString(),
                 QStringLiteral("1001 - PRODUTO 001\nPreço: R$\u00A02,00               Qtde.Estoque.:1"));

        const QPoint c = JanelaTeste::centro(spinner);
        // Being at the end isn't enough to stop: the view is also there at the bottom of a loaded
        // page, before the next one is appended. So the loop needs both the end and all 95 rows,
        // and gives up after 60 drags.
        for (int k = 0;
             k < 60 && !(spinner->property("atYEnd").toBool() && spinner->property("count").toInt() == 95);
             ++k) {
            j.desliza(c + QPoint(0, 70), c - QPoint(0, 70));
            QTRY_VERIFY(!spinner->property("moving").toBool());
        }
        QCOMPARE(spinner->property("count").toInt(), 95);
        QVERIFY(spinner->property("atYEnd").toBool());
        QQuickItem* ultima = nullptr;
        QTRY_VERIFY((ultima = JanelaTeste::linha(spinner, 94)));
        QCOMPARE(ultima->property("rotulo").toString(),
                 QStringLiteral("1095 - PRODUTO 095\nPreço: R$\u00A02,00               Qtde.Estoque.:95"));
        j.toca(ultima);
        QCOMPARE(t->codPro(), QStringLiteral("1095 - PRODUTO 095"));
        QCOMPARE(t->indiceProduto(), 94);
        // Every row came once, in the list's order.
        const auto& l = b.tv->produtoController()->dataProvider();
        QVERIFY(l);
        QCOMPARE(l->size(), 95);
        // Row k must hold product 1001 + k. A row repeated or skipped where two pages meet would
        // shift all rows after it and fail here.
        for (int k = 0; k < 95; ++k)
            QCOMPARE(l->at(k).CODPRO, 1001 + k);
    }

    // Typed as a Brazilian types them: the discount "101" keeps the 10 % of its second key and
    // the field shows 10 again; the quantity "1,5" is one and a half, stored and listed so.
    void numerosDigitadosComVirgula_data() { entradas(); }
    void numerosDigitadosComVirgula() {
        QFETCH(bool, comToque);
        j.toque = comToque;
        auto* t = abre(7);
        QVERIFY(t);
        escolhe(QStringLiteral("frige"));
        QCOMPARE(textoDe("prcPro"), QStringLiteral("10"));
        j.digita(j.porNome(QStringLiteral("desPro")), QStringLiteral("101"));
        QTRY_COMPARE(b.alerta(), QStringLiteral("Desconto inválido."));
        // The keys pass through 1, 10 and 101. At 10 the unit price became 10 x 0.9 = 9; the
        // refused 101 leaves it there.
        QCOMPARE(t->itemVo().VLRUNT, 9.0);
        QTRY_COMPARE(textoDe("desPro"), QStringLiteral("10"));
        QQuickItem* ok = nullptr;
        QTRY_VERIFY((ok = j.comTexto(QStringLiteral("OK"))));
        j.toca(ok);
        // The alert has to be gone before the next search, whose taps go to the screen beneath it.
        QTRY_VERIFY(!j.comTexto(QStringLiteral("Desconto inválido.")));

        escolhe(QStringLiteral("integral"));
        QCOMPARE(t->codPro(), QStringLiteral("400 - SUCO INTEGRAL"));
        digitaPorCima("qtdPro", QStringLiteral("1,5"));
        QCOMPARE(textoDe("qtdPro"), QStringLiteral("1,5"));
        QCOMPARE(t->itemVo().QTDPRO, 1.5);
        // The product is 185.175, shown rounded to two decimals as 185,18.
        QTRY_COMPARE(textoDe("totPro"), QStringLiteral("R$\u00A0185,18")); // 1.5 x 123.45
        j.toca(j.comTexto(QStringLiteral("+ Incluir")));
        QTRY_COMPARE(linhas(), 1);
        QCOMPARE(b.amb->valor("SELECT QTDPRO FROM F530IPF WHERE CODPDF = 7 AND CODPRO = 400").toDouble(), 1.5);
        // The row's second text carries the figures. If one is missing, the whole text is printed
        // with the failure.
        const QString figuras = JanelaTeste::linha(lista(), 0)->property("mensagem").toString();
        QVERIFY2(figuras.contains(QStringLiteral("Qtde: 1,5 UN")), qPrintable(figuras));
        QVERIFY2(figuras.contains(QStringLiteral("Valor Unitário: R$\u00A0123,45")), qPrintable(figuras));
        QVERIFY2(figuras.contains(QStringLiteral("Total: R$\u00A0185,18")), qPrintable(figuras));
    }

    // The rows are awaited first, so the absences are checked on a screen that is built. Hidden
    // items count as absent, since the search skips them.
    void pedidoFaturadoSoALista() {
        auto* t = abre(8);
        QVERIFY(t);
        QTRY_COMPARE(linhas(), 2);
        QVERIFY(!j.comTexto(QStringLiteral("Produtos")));
        QVERIFY(!j.comTexto(QStringLiteral("+ Incluir")));
        QVERIFY(!j.porNome(QStringLiteral("qtdPro")));
        QVERIFY(j.porNome(QStringLiteral("totPdf")));
    }

    void deslizeParaADireitaVolta() {
        auto* t = abre(7);
        QVERIFY(t);
        const QPoint c = JanelaTeste::centro(lista());
        j.desliza(c + QPoint(120, 0), c - QPoint(120, 0)); // to the left: nothing
        // Compared at once, after the short wait that ends `desliza`, as there is no change to
        // wait for.
        QCOMPARE(b.nomeTela(), QStringLiteral("ItensPedido"));
        j.desliza(c - QPoint(120, 0), c + QPoint(120, 0));
        QTRY_COMPARE(b.nomeTela(), QStringLiteral("CadastroPedidos"));
    }

    void calculadoraPorToques() {
        auto* t = abre(7);
        QVERIFY(t);
        j.toca(j.comTexto(QStringLiteral("Calc.")));
        QQuickItem* um = nullptr;
        QTRY_VERIFY((um = j.porNome(QStringLiteral("tecla1"))));
        QVERIFY(j.pronta());
        // 12 + 3 = 15. The names are put together from the key's sign, and `toca` waits for the
        // layout before each tap.
        for (const char* k : {"tecla1", "tecla2", "tecla+", "tecla3", "tecla="})
            j.toca(j.porNome(QString::fromLatin1(k)));
        QCOMPARE(t->calculadora()->lbExibe(), QStringLiteral("15"));
        QCOMPARE(j.porNome(QStringLiteral("lbExibe"))->property("text").toString(), QStringLiteral("15"));
    }

    // The stock-count screen shares the picker: at a catalogue of more than two pages it shows
    // one page at once and the rest as it is scrolled, down to the last product, which is picked.
    void estoqueSeletorPorPaginas_data() { entradas(); }
    void estoqueSeletorPorPaginas() {
        QFETCH(bool, comToque);
        j.toque = comToque;
        // `abre` doesn't fit here, as this screen takes no order. The SQL adds products 3001 to
        // 3095 and a price row in table 10 for each, and goes in as the bench is built.
        QVERIFY(b.montaJanela({"telas_estoque.sql"}, QStringLiteral(
            "WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 95) "
            "INSERT INTO F511PRO (CODPRO, CODEMP, CODCCU, DESPRO, CODFAM, UNDPRO, DISPRO, FATPRO) "
            "SELECT 3000 + I, 1, 10, PRINTF('PRODUTO %03d', I), 1, 'UN', I, 0 FROM N; "
            "INSERT INTO F511TAB (CODTAB, CODCCU, CODEMP, CODPRO, DESTAB, PRCVEN, SITALT, NOVPRV, MAXDCT, RJTTAB, "
            "CODCOS) SELECT 10, 10, 1, CODPRO, 'TABELA', 2, 'S', 2, 5, 0, 1 FROM F511PRO WHERE CODPRO > 3000;")));
        Generico contagem;
        contagem.VALOR = 101;
        contagem.DATA = QStringLiteral("2024-03-01");
        auto* t = b.abre<EstoqueCliente>(QStringLiteral("EstoqueCliente"), QVariant::fromValue(contagem));
        QVERIFY(t);
        QQuickItem* produtosBt = nullptr;
        QTRY_VERIFY((produtosBt = j.comTexto(QStringLiteral("Produtos"))));
        j.toca(produtosBt);
        QQuickItem* listar = nullptr;
        QTRY_VERIFY((listar = j.comTexto(QStringLiteral("Listar"))));
        // No description is typed, so the list also holds the fixture's own products.
        j.toca(listar);
        QQuickItem* spinner = j.porNome(QStringLiteral("spinnerProduto"));
        QVERIFY(spinner);
        const int pagina = ProdutoController::tamanhoPagina;
        QTRY_COMPARE(spinner->property("count").toInt(), pagina);
        QTRY_VERIFY(!b.tv->produtoController()->contagemPendente());
        QCOMPARE(spinner->property("count").toInt(), pagina);

        const QPoint c = JanelaTeste::centro(spinner);
        for (int k = 0;
             k < 60 && !(spinner->property("atYEnd").toBool() && spinner->property("count").toInt() == 99); ++k) {
            j.desliza(c + QPoint(0, 70), c - QPoint(0, 70));
            QTRY_VERIFY(!spinner->property("moving").toBool());
        }
        QCOMPARE(spinner->property("count").toInt(), 99); // the fixture's 4 rows of table 10 and the 95
        QVERIFY(spinner->property("atYEnd").toBool());
        QQuickItem* ultima = nullptr;
        // With 99 rows the last index is 98, and the added products end the list with 3095.
        QTRY_VERIFY((ultima = JanelaTeste::linha(spinner, 98)));
        j.toca(ultima);
        QCOMPARE(t->codPro(), QStringLiteral("3095 - PRODUTO 095"));
        QCOMPARE(t->indiceProduto(), 98);
    }
};

// Written out instead of QTEST_MAIN because the attribute and QtWebView::initialize() must come
// before the application object. The exit code is 0 only when no test failed.
int main(int argc, char** argv) {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QtWebView::initialize();
    QApplication app(argc, argv);
    TstJanelaItens t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_janela_itens.moc"
