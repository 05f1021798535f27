// A whole order at the application's window under real pointer input, once with the mouse and
// once with touch: from the main menu to the orders list, a new order, the customer picked, two
// items added on the item screen, back to the header and saved; the order is then in the list
// as typed and among the statements the next synchronisation sends. A stored order of a customer
// with overdue titles is saved with the release code as a person types it.
#include "Pessoa.h"
#include "controllers/ItemController.h"
#include "controllers/PedidoController.h"
#include "tst_janela_comum.h"
#include "views/CadastroPedidos.h"
#include "views/ItensPedido.h"
#include "views/Pedidos.h"

#include <QApplication>
#include <QTest>
#include <QtWebView/QtWebView>

// Takes orders through several screens in one go and then compares what was stored and what would
// be sent, text by text. The small lookups `texto`, `nome` and `comeca` poll through `espera`, so
// a step can name an item of a screen that is still opening. The longest test runs from the menu
// to the export statements, with `incluiItem` doing the work on the item screen; the others cover
// the release code and the height of the customer rows. Each test builds and starts its own bench,
// and `cleanup` takes it down again.
class TstJanelaPedidos : public QObject {
    Q_OBJECT
private:
    BancadaTelas b;
    JanelaTeste j{b};

    // Repeats a lookup for up to 150 x 20 ms = 3 s and returns null if nothing turned up. A null
    // handed to `j.toca` is recorded there as a failure, so callers can pass the result straight
    // on.
    QQuickItem* espera(const std::function<QQuickItem*()>& acha) {
        QQuickItem* i = nullptr;
        for (int k = 0; k < 150 && !(i = acha()); ++k)
            QTest::qWait(20);
        return i;
    }
    QQuickItem* texto(const QString& t) {
        return espera([&] { return j.comTexto(t); });
    }
    QQuickItem* nome(const QString& n) {
        return espera([&] { return j.porNome(n); });
    }
    // Matches by the start of the text, for rows that go on with more, such as a customer's city
    // on a second line. JanelaTeste::comTexto would need the whole text.
    QQuickItem* comeca(const QString& inicio) {
        return espera([&] {
            return JanelaTeste::acha(j.jan()->contentItem(), [&](QQuickItem* i) {
                return i->metaObject()->indexOfProperty("text") >= 0 &&
                       i->property("text").toString().startsWith(inicio);
            });
        });
    }
    // The wait lets the screen under the panel settle before the next tap. A failed check leaves
    // only this method, and the caller goes on.
    void fechaPainel() {
        QTest::keyClick(j.jan(), Qt::Key_Escape);
        QVERIFY(j.pronta());
    }
    // On the item screen: a product found by part of its name, a band, a quantity, added.
    void incluiItem(ItensPedido* t, const QString& busca, const QString& produto, const char* quantidade,
                    int linhasDepois) {
        // `busca` must be narrow enough to find a single product, as the first row is taken once
        // the count is 1. `linhasDepois` is the length of the whole order after the add, not the
        // number of rows added.
        j.toca(texto(QStringLiteral("Produtos")));
        QQuickItem* campo = nome(QStringLiteral("searchDES"));
        QVERIFY(j.pronta());
        j.digita(campo, busca);
        j.toca(j.porNome(QStringLiteral("btListar")));
        QQuickItem* produtos = j.porNome(QStringLiteral("spinnerProduto"));
        QTRY_COMPARE(produtos->property("count").toInt(), 1);
        QQuickItem* linha = nullptr;
        QTRY_VERIFY((linha = JanelaTeste::linha(produtos, 0)));
        j.toca(linha);
        // The choice must have reached the view before the panel closes and the band is opened for
        // that product.
        QTRY_COMPARE(t->codPro(), produto);
        fechaPainel();
        j.toca(texto(QStringLiteral("Faixa")));
        QVERIFY(j.pronta());
        j.toca(texto(QStringLiteral("Desconto 5%  ·  comissão 3%")));
        fechaPainel();
        j.digita(j.porNome(QStringLiteral("qtdPro")), QString::fromLatin1(quantidade));
        j.toca(texto(QStringLiteral("+ Incluir")));
        // Both the list and its inner view must exist here: their pointers are used without a
        // check, as the item screen was already open.
        QQuickItem* lista = j.porNome(QStringLiteral("lstPedido"))->findChild<QQuickItem*>("vista");
        QTRY_COMPARE(lista->property("count").toInt(), linhasDepois);
    }

private slots:
    void cleanup() { b.desmonta(); }

    // These rows also serve seletorDeClienteMostraAsDuasLinhas, so a column added here reaches
    // that test too.
    void doMenuAoPedidoSalvo_data() {
        QTest::addColumn<bool>("comToque");
        QTest::newRow("mouse") << false;
        QTest::newRow("toque") << true;
    }
    void doMenuAoPedidoSalvo() {
        QFETCH(bool, comToque);
        j.toque = comToque;
        b.comJanela = true;
        b.monta({"telas_pedidos.sql"});
        b.amb->executaScript("UPDATE F510CLI SET LIMCRE = 100000 WHERE CODCLI = 5;");
        b.tv->inicia();
        QVERIFY(j.jan() && QTest::qWaitForWindowExposed(j.jan()));
        b.popups().fechaTodos();
        b.tv->navegador().push(QStringLiteral("MenuPrincipal"));

        j.toca(texto(QStringLiteral("Pedidos")));
        QTRY_COMPARE(b.nomeTela(), QStringLiteral("Pedidos"));
        j.toca(nome(QStringLiteral("btNovo")));
        QTRY_COMPARE(b.nomeTela(), QStringLiteral("CadastroPedidos"));
        QVERIFY(j.pronta());

        QQuickItem* cliente = nome(QStringLiteral("codCli"));
        QVERIFY(cliente);
        // The customer field is made of several items. The part to tap is known by having a
        // `larguraPainel` property and the text "Escolher"; asking an item for a property it lacks
        // gives an invalid variant, so other items are passed over. The search stays inside
        // `codCli`, so a similar button elsewhere isn't hit.
        j.toca(JanelaTeste::acha(cliente, [](QQuickItem* i) {
            return i->property("larguraPainel").isValid() &&
                   i->property("text").toString() == QLatin1String("Escolher");
        }));
        QVERIFY(j.pronta());
        j.toca(comeca(QStringLiteral("5 - Bar do Zé")));
        auto* cab = b.tv->navegador().atual<CadastroPedidos>();
        // The header must hold the customer before the panel is closed and the items are opened.
        QTRY_COMPARE(cab->pedidoVo().CODCLI, 5);
        fechaPainel();
        j.toca(nome(QStringLiteral("btItens")));
        QTRY_COMPARE(b.nomeTela(), QStringLiteral("ItensPedido"));
        auto* itens = b.tv->navegador().atual<ItensPedido>();
        // `incluiItem` works on the list straight away, so it has to be visible first.
        QVERIFY(nome(QStringLiteral("lstPedido")));

        incluiItem(itens, QStringLiteral("Refri"), QStringLiteral("100 - Refrigerante 2L"), "10", 1);
        incluiItem(itens, QStringLiteral("Sab"), QStringLiteral("200 - Sabão"), "4", 2);

        QQuickItem* lista = j.porNome(QStringLiteral("lstPedido"))->findChild<QQuickItem*>("vista");
        const QPoint c = JanelaTeste::centro(lista);
        // A drag of 240 pixels to the right leaves the item screen and goes back to the header.
        j.desliza(c - QPoint(120, 0), c + QPoint(120, 0));
        QTRY_COMPARE(b.nomeTela(), QStringLiteral("CadastroPedidos"));
        QVERIFY(j.pronta());
        // The navigator is asked again for the screen now in front, so the check doesn't rest on
        // the pointer taken before the item screen was opened.
        cab = b.tv->navegador().atual<CadastroPedidos>();
        QCOMPARE(cab->pedidoVo().CODPDF, 24);
        // The total was made on the item screen; a value above zero here shows that it came back
        // to the header.
        QVERIFY(cab->pedidoVo().TOTPDF > 0);

        j.toca(nome(QStringLiteral("btSalvar")));
        QTRY_COMPARE(b.nomeTela(), QStringLiteral("Pedidos"));
        // Three columns joined into one text: status D, no longer new (N) and not a quote (N). In
        // SQL a NULL in one of them makes the whole text NULL, so that fails as well.
        QCOMPARE(b.amb->valor("SELECT SITPDF || PDFNOV || PDFORC FROM F530PDF WHERE CODPDF = 24").toString(),
                 QStringLiteral("DNN"));
        // The items must have lost their "new" mark together with the header, hence an N after
        // each product code.
        QCOMPARE(b.amb->linhas("SELECT CODPRO || PDFNOV FROM F530IPF WHERE CODPDF = 24 ORDER BY CODPRO"),
                 (QStringList{"100N", "200N"}));
        QTRY_VERIFY(comeca(QStringLiteral("Pedido: 24")));
        auto* pedidos = b.tv->navegador().atual<Pedidos>();
        const auto& linhas = b.tv->pedidoController()->dataProvider();
        // The new order must stand first in the list. The pointer is tested before it is used,
        // since the list may be absent.
        QVERIFY(linhas && linhas->first().CODPDF == 24);
        QCOMPARE(linhas->first().IMGSIT(), QStringLiteral("assets/icons/digitado.png"));
        QVERIFY(pedidos);

        // The next synchronisation sends the new order's header, numbered 24 and stamped at the
        // clock's instant, beside the fixture's order 7, and its two items as typed: 10 at the 5%
        // band of 10.00 and 4 at the 5% band of 5.00, 95 + 19, no flex.
        const QString b22(22, u' ');
        // The statement is compared as a whole, so the runs of 22, 57 and 5 blanks count as much
        // as the values. Quantities and amounts are quoted with a decimal comma; SQCPDF1.NEXTVAL
        // and SYSDATE stand without quotes, so the database that runs the statement works them
        // out.
        const QString novoCabecalho =
            QStringLiteral("INSERT INTO F530PDF (CODINT, CODEMP, CODPDF, CODTAB, CODCLI, CODNOV, CODTRA, CODCON, CODOPE,") +
            b22 + QStringLiteral("SITPDF, CODVEN, OBSCLI, MOTCAN, SITFLX, RETPDV, VENSUB, TOTPDF, TOTFLX, DATINS,") + b22 +
            QStringLiteral("CODNOW, NOWCLI, DATPDF)") + QString(57, u' ') + QStringLiteral("VALUES (") + QString(5, u' ') +
            QStringLiteral("SQCPDF1.NEXTVAL   ,'1','24','1','5','0','1','6','4','D','150','','','N','N','','114,0','0,0',"
                           "SYSDATE,'07032024,100000','','07/03/2024' )");
        // Both items share this column list, so a change in the exported columns is made once here
        // and then in the two value lists.
        const QString colunasItem = QStringLiteral("INSERT INTO F530IPF (CODEMP, CODCCU, CODPDF, CODPRO, CODINT,") + b22 +
                                    QStringLiteral("DESPRO, UNDPRO, CODVEN, TABCOS, CODCOS,") + b22 +
                                    QStringLiteral("QTDPRO, VLRUNT, VLRTOT, USOFLX, QTDFAT,") + b22 +
                                    QStringLiteral("VLRFAT, FATPRO, MAXDCT, PRCVEN, PRCTAB,") + b22 +
                                    QStringLiteral("CODNOW, CODPDV, SITIPF, SITFLX, VLRSTB) VALUES (");
        // First item: 10 x 9,5 = 95,0. Second: 5,0 less 5% is 4,75, and 4 x 4,75 = 19,0. Whole
        // numbers keep one decimal, while 4,75 keeps both of its own.
        const QStringList novosItens{
            colunasItem + QStringLiteral("'1','10','24','100','0','Refrigerante 2L','CX','150','5,0','3','10,0','9,5',"
                                         "'95,0','0,0','0,0','0,0','1','10,0','10,0','10,0','07032024,100000','0','D',"
                                         "'N','0,0')"),
            colunasItem + QStringLiteral("'1','20','24','200','0','Sabão','UN','150','5,0','3','4,0','4,75','19,0','0,0',"
                                         "'0,0','0,0','1','10,0','5,0','5,0','07032024,100000','0','D','N','0,0')"),
        };
        // An absent list becomes an empty one, so the size checks below report it instead of the
        // test reading a missing value.
        const auto textos = [](const std::optional<QList<Generico>>& l) {
            QStringList r;
            for (const Generico& g : l.value_or(QList<Generico>()))
                r << g.TEXTO;
            return r;
        };
        b.tv->pedidoController()->getPedidoExportacao(QStringLiteral("1"));
        // Read after the export call, which fills this list.
        const QStringList cabecalhos = textos(b.tv->pedidoController()->dataProviderGenerico());
        // The fixture's order 7 and the new order 24. The new one is looked for anywhere in the
        // list, so the test doesn't depend on the order of the statements.
        QCOMPARE(cabecalhos.size(), 2);
        QVERIFY2(cabecalhos.contains(novoCabecalho), qPrintable(cabecalhos.join('\n')));
        b.tv->itemController()->getItemExportacao(QStringLiteral("1"));
        const QStringList itensEnviados = textos(b.tv->itemController()->dataProviderGenerico());
        // The two new items and one that the fixture already had waiting.
        QCOMPARE(itensEnviados.size(), 3);
        for (const QString& i : novosItens)
            QVERIFY2(itensEnviados.contains(i), qPrintable(itensEnviados.join('\n')));
    }

    // A customer with overdue titles: the order is saved as an order only with its release code
    // typed exactly; with a blank or a zero in front it is refused, with none it becomes a quote.
    void senhaDeLiberacaoDigitada_data() {
        // An empty `aviso` means that no message is expected, and then the test doesn't look for
        // an OK button either.
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("aviso");
        QTest::addColumn<QString>("orcamento"); // "" when nothing is saved
        // Order 7 of 07/03/2024, salesperson 150: 593722 + 227395 + (6951 + 344080 + 28147 + 593722).
        QTest::newRow("exata") << "1794017" << "" << "N";
        // As a number this equals the right code, and so does the one with a zero in front. Both
        // must be refused, so the comparison has to be made on the text as typed.
        QTest::newRow("branco antes") << " 1794017" << "Senha de Liberação inválida!" << "";
        QTest::newRow("zero antes") << "01794017" << "Senha de Liberação inválida!" << "";
        QTest::newRow("outra") << "1794018" << "Senha de Liberação inválida!" << "";
        // Leaving the code out isn't an error: a message tells that the order was stored as a
        // quote, and PDFORC turns to S.
        QTest::newRow("nenhuma") << "" << "Pedido salvo como ORÇAMENTO." << "S";
    }
    void senhaDeLiberacaoDigitada() {
        QFETCH(QString, digitado);
        QFETCH(QString, aviso);
        QFETCH(QString, orcamento);
        QVERIFY(b.montaJanela({"telas_pedidos.sql"}, QStringLiteral("UPDATE F510CLI SET ATRCLI = 50 WHERE CODCLI = 5;")));
        b.tv->navegador().push(QStringLiteral("MenuPrincipal"));
        // Pessoa is given just the window, so the mouse or touch setting in `j` isn't handed on to
        // it.
        Pessoa p(j.jan());
        QVERIFY(p.toca(QStringLiteral("Pedidos")));
        QQuickItem* linha = p.esperaInicio(QStringLiteral("Pedido: 7"));
        QVERIFY(linha);
        p.toca(linha);
        QVERIFY(p.toca(QStringLiteral("btVisualizar")));
        QVERIFY(p.espera(QStringLiteral("Cadastro de Pedidos")));
        QVERIFY(p.traz(QStringLiteral("senOrc")));
        // With no code to type, the field is left untouched rather than typed into with an empty
        // text.
        if (!digitado.isEmpty())
            QVERIFY(p.digita(QStringLiteral("senOrc"), digitado));
        QVERIFY(p.toca(QStringLiteral("btSalvar")));
        // A refusal and the notice about the quote both end with OK, and the message must be
        // closed before the screen behind it is checked.
        if (!aviso.isEmpty()) {
            QVERIFY2(p.esperaVer(aviso), qPrintable(p.textos().join(" | ")));
            QVERIFY(p.toca(QStringLiteral("OK")));
        }
        // A refusal leaves the person on the form, and the stored order keeps its N, so nothing of
        // the attempt was written to that column. A save, as an order or as a quote, goes back to
        // the list.
        if (orcamento.isEmpty()) {
            QVERIFY(p.espera(QStringLiteral("Cadastro de Pedidos")));
            QCOMPARE(b.amb->valor("SELECT PDFORC FROM F530PDF WHERE CODPDF = 7").toString(), QStringLiteral("N"));
        } else {
            QVERIFY2(p.espera(QStringLiteral("Lista de Pedidos")), qPrintable(p.textos().join(" | ")));
            QCOMPARE(b.amb->valor("SELECT PDFORC FROM F530PDF WHERE CODPDF = 7").toString(), orcamento);
        }
    }

    // The customer picker's rows carry the name and, on a second line, the city: a person must
    // read both, so each row is as tall as its text.
    void seletorDeClienteMostraAsDuasLinhas_data() { doMenuAoPedidoSalvo_data(); }
    void seletorDeClienteMostraAsDuasLinhas() {
        QFETCH(bool, comToque);
        j.toque = comToque;
        b.comJanela = true;
        b.monta({"telas_pedidos.sql"});
        b.tv->inicia();
        QVERIFY(j.jan() && QTest::qWaitForWindowExposed(j.jan()));
        b.popups().fechaTodos();
        b.tv->navegador().push(QStringLiteral("MenuPrincipal"));
        j.toca(texto(QStringLiteral("Pedidos")));
        QTRY_COMPARE(b.nomeTela(), QStringLiteral("Pedidos"));
        j.toca(nome(QStringLiteral("btNovo")));
        QTRY_COMPARE(b.nomeTela(), QStringLiteral("CadastroPedidos"));
        QTest::qWait(100);
        j.toca(JanelaTeste::acha(nome(QStringLiteral("codCli")), [](QQuickItem* i) {
            return i->property("larguraPainel").isValid() && i->property("text").toString() == QLatin1String("Escolher");
        }));
        // The picker is opened but nothing is chosen: the test needs just its first row.
        QQuickItem* lista = nome(QStringLiteral("spinnerCliente"));
        QVERIFY(lista);
        QQuickItem* linha = nullptr;
        QTRY_VERIFY((linha = JanelaTeste::linha(lista, 0)));
        // Makes sure that the row really has two lines; with a single one the height check below
        // would prove little.
        QVERIFY(linha->property("text").toString().contains(QLatin1Char('\n')));
        auto* texto = linha->property("contentItem").value<QQuickItem*>();
        QVERIFY(texto);
        // implicitHeight is what the text needs for all its lines, height is what the row gives
        // it. If the second is smaller, the city line is cut off or runs into the next row.
        QVERIFY2(texto->height() >= texto->implicitHeight(),
                 qPrintable(QStringLiteral("%1 < %2").arg(texto->height()).arg(texto->implicitHeight())));
    }
};

// The attribute and the web view set-up must precede the QApplication, and the test object comes
// after it because its tests open windows.
int main(int argc, char** argv) {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QtWebView::initialize();
    QApplication app(argc, argv);
    TstJanelaPedidos t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_janela_pedidos.moc"
