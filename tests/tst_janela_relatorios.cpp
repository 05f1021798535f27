// The report screens at the real window, with mouse and touch input: main menu → "Relatórios"
// → "Impressão de Pedido" → a typed number → the order in the web view → PDF saved; the web view
// fits below the inputs, gives way to a pop-up, redraws on a resize and is gone after Home; the
// customer picker chooses by tap and closes by double tap.
#include "DiscoTeste.h"
#include "LeituraDocumentos.h"
#include "Pessoa.h"
#include "controllers/RelatorioController.h"
#include "tst_telas_comum.h"
#include "views/Rel_Estoque.h"
#include "views/Rel_ImpPedido.h"
#include "views/Rel_Media.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlExpression>
#include <QRegularExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQuickTest/quicktest.h>
#include <QtWebView/QtWebView>
#include <functional>

#define VE(cond) VE_NA_TELA(p, QStringLiteral("janela-relatorios"), cond)

class TstJanelaRelatorios : public QObject {
    Q_OBJECT
public:
    // Where the person saves: in the folder the dialog proposes, with one tap on "Salvar" or with
    // Return after typing the name without its extension; or in a folder reached by going up one
    // and tapping another.
    enum class Destino { Proposta, Enter, OutraPasta };
    Q_ENUM(Destino)

private:
    BancadaTelas b;
    QQuickWindow* janela = nullptr;
    bool toque = false;
    std::unique_ptr<Pessoa> p;
    std::unique_ptr<DiscoTeste::CasaNova> casa;

    static QQuickItem* acha(QQuickItem* raiz, const std::function<bool(QQuickItem*)>& f) {
        if (!raiz)
            return nullptr;
        if (raiz->isVisible() && f(raiz))
            return raiz;
        for (QQuickItem* c : raiz->childItems())
            if (QQuickItem* r = acha(c, f))
                return r;
        return nullptr;
    }
    QQuickItem* item(const QString& nome) {
        return acha(janela->contentItem(), [&](QQuickItem* i) { return i->objectName() == nome; });
    }
    // Any web view, shown or hidden.
    QQuickItem* webView() {
        std::function<QQuickItem*(QQuickItem*)> procura = [&](QQuickItem* i) -> QQuickItem* {
            if (i->objectName() == QLatin1String("myWebView"))
                return i;
            for (QQuickItem* c : i->childItems())
                if (QQuickItem* r = procura(c))
                    return r;
            return nullptr;
        };
        return procura(janela->contentItem());
    }
    static QPointingDevice* telaDeToque() {
        static QPointingDevice* d = QTest::createTouchDevice();
        return d;
    }
    void toca(QPoint p) {
        if (toque) {
            QTest::touchEvent(janela, telaDeToque()).press(0, p, janela);
            QTest::qWait(20);
            QTest::touchEvent(janela, telaDeToque()).release(0, p, janela);
        } else {
            QTest::mouseClick(janela, Qt::LeftButton, {}, p);
        }
        QTest::qWait(50);
    }
    // Where an item is shown is known once the window's layouts have run; a panel that has just
    // opened may not have had that pass yet on a loaded machine. A pop-up just opened takes taps
    // once its guard against a late second tap is gone.
    bool pronta() {
        return QQuickTest::qWaitForPolish(janela) &&
               QTest::qWaitFor([this] { return !item(QStringLiteral("guardaToque")); });
    }
    void toca(QQuickItem* i) {
        if (!i || !pronta())
            return QTest::qFail("nada a tocar", __FILE__, __LINE__);
        toca(i->mapToScene(QPointF(i->width() / 2, i->height() / 2)).toPoint());
    }
    void tocaDuasVezes(QQuickItem* i) {
        if (!i || !pronta())
            return QTest::qFail("nada a tocar", __FILE__, __LINE__);
        const QPoint p = i->mapToScene(QPointF(i->width() / 2, i->height() / 2)).toPoint();
        if (toque) {
            for (int n = 0; n < 2; ++n) {
                QTest::touchEvent(janela, telaDeToque()).press(0, p, janela);
                QTest::qWait(20);
                QTest::touchEvent(janela, telaDeToque()).release(0, p, janela);
                QTest::qWait(40);
            }
        } else {
            QTest::mouseDClick(janela, Qt::LeftButton, {}, p);
        }
        QTest::qWait(50);
    }
    void digita(const char* texto) {
        for (const char* c = texto; *c; ++c)
            QTest::keyClick(janela, *c);
    }
    // A value of the page (a JavaScript expression), read from the web view itself.
    QString daPagina(QQuickItem* web, const QString& expressao) {
        web->setProperty("lido", QString());
        web->setProperty("expressao", expressao);
        QQmlExpression e(qmlContext(web), web, "runJavaScript(expressao, function(r) { lido = '' + r })");
        e.evaluate();
        if (!QTest::qWaitFor([&] { return !web->property("lido").toString().isEmpty(); }, 10000))
            return QString();
        return web->property("lido").toString();
    }
    // The text the page shows.
    QString textoDaPagina(QQuickItem* web) { return daPagina(web, "document.body.innerText"); }
    // How the report lies in its web view.
    struct Medidas {
        QString texto;
        int largura = 0, larguraDocumento = 0, direitaDasCelulas = 0, alturaDocumento = 0, alturaJanela = 0;
        double menorFonte = 0;
        int palavrasPartidas = 0; // cells split inside a word (a date, a description)
        // Inside the window's 480 px, nothing beyond them, text of 12 px or more, every word of a cell whole.
        bool cabe() const {
            return largura == 480 && larguraDocumento <= largura && direitaDasCelulas <= largura && menorFonte >= 12 &&
                   palavrasPartidas == 0;
        }
    };
    Medidas mede(QQuickItem* web) {
        Medidas m;
        m.texto = daPagina(web,
            "(function() {"
            "  var direita = 0, fonte = 1000;"
            "  document.querySelectorAll('td').forEach(function(c) {"
            "    direita = Math.max(direita, c.getBoundingClientRect().right); });"
            "  document.querySelectorAll('font').forEach(function(f) {"
            "    fonte = Math.min(fonte, parseFloat(getComputedStyle(f).fontSize)); });"
            "  var partidas = 0;"
            // Each text of a cell on no more lines than it has words (a <br> starts a text of its own).
            "  var textos = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT), t;"
            "  while ((t = textos.nextNode())) {"
            "    if (!t.parentElement.closest('td') || !t.textContent.trim()) continue;"
            "    var r = document.createRange(); r.selectNodeContents(t);"
            "    var linhas = new Set(Array.from(r.getClientRects()).map(function(q) { return Math.round(q.top); }));"
            "    if (linhas.size > t.textContent.trim().split(/\\s+/).length) ++partidas; }"
            "  var d = document.documentElement;"
            "  return [window.innerWidth, d.scrollWidth, Math.ceil(direita), d.scrollHeight, window.innerHeight, fonte,"
            "          partidas].join(' ');"
            "})()");
        const QStringList v = m.texto.split(' ');
        if (v.size() != 7)
            return m;
        m.largura = v[0].toInt();
        m.larguraDocumento = v[1].toInt();
        m.direitaDasCelulas = v[2].toInt();
        m.alturaDocumento = v[3].toInt();
        m.alturaJanela = v[4].toInt();
        m.menorFonte = v[5].toDouble();
        m.palavrasPartidas = v[6].toInt();
        return m;
    }
    void abreJanela() {
        b.comJanela = true;
        b.monta({"relatorios.sql"}, "2014-04-10T10:00:00");
        b.tv->inicia();
        QTRY_VERIFY(!b.tv->engine()->rootObjects().isEmpty());
        janela = qobject_cast<QQuickWindow*>(b.tv->engine()->rootObjects().first());
        QVERIFY(QTest::qWaitForWindowExposed(janela));
        b.tv->navegador().inicia("MenuPrincipal");
        b.popups().fechaTodos();
        p = std::make_unique<Pessoa>(janela, toque ? Pessoa::Ponteiro::Toque : Pessoa::Ponteiro::Mouse);
        casa = std::make_unique<DiscoTeste::CasaNova>();
    }

    // The height of the control (button, field, row) a text belongs to.
    static qreal alturaDoControle(QQuickItem* i) {
        for (; i && !i->inherits("QQuickControl"); i = i->parentItem()) {}
        return i ? i->height() : 0;
    }

    // The report's PDF button, then the save dialog as a person uses it, on a fresh account (no
    // documents folder): it opens on that folder, made for it, with the report's file name; the
    // file is written where the person chose, an "Informação" alert names it, and it reads back
    // as the report's PDF. The web view gives way to the dialog and the alert.
    void salvaPeloDialogo(const QString& nome, Destino destino, const QString& textoDoPdf) {
        // Another folder, holding an earlier PDF.
        QVERIFY(QDir(casa->pasta()).mkdir("outra"));
        {
            QFile antigo(casa->pasta() + "/outra/antigo.pdf");
            QVERIFY(antigo.open(QIODevice::WriteOnly));
            antigo.write("%PDF-1.3");
            QVERIFY(antigo.flush());
            QVERIFY(antigo.setFileTime(QDateTime(QDate(2026, 12, 31), QTime(15, 40)), QFileDevice::FileModificationTime));
        }
        // More files than the list shows at once.
        for (int n = 1; n <= 20; ++n) {
            QFile f(casa->pasta() + QStringLiteral("/outra/z%1.pdf").arg(n, 2, 10, QLatin1Char('0')));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        VE(p->toca("btPdf"));
        VE(p->espera("Salvar PDF"));
        QTRY_VERIFY(!webView()->isVisible());
        const QString proposta = casa->pasta() + "/Documents/";
        VE(p->acha("pastaDialogo") && p->acha("pastaDialogo")->property("text").toString() == proposta);
        QVERIFY(QFileInfo(proposta).isDir());
        VE(p->acha("nomeArquivo") && p->acha("nomeArquivo")->property("text").toString() == nome + ".pdf");
        // Finger-sized: the rows, the field and the buttons.
        for (const char* rotulo : {"nomeArquivo", "Salvar", "Cancelar", "Pasta acima"})
            VE(alturaDoControle(p->acha(rotulo)) >= 44);
        // All of it in Portuguese.
        static const QRegularExpression ingles(QStringLiteral("\\b(File|Filter|Save|Cancel|Open|Folder|KiB|bytes)\\b"));
        for (const QString& t : p->textos())
            QVERIFY2(!ingles.match(t).hasMatch(), qPrintable(t));
        QString pasta = proposta;
        switch (destino) {
        case Destino::Proposta:
            VE(p->toca("Salvar"));
            break;
        case Destino::Enter:
            VE(p->digita("nomeArquivo", nome));
            p->tecla(Qt::Key_Return);
            break;
        case Destino::OutraPasta: {
            VE(p->toca("Pasta acima"));
            VE(p->esperaVer("Documents/"));
            VE(p->acha("pastaDialogo")->property("text").toString() == casa->pasta() + "/");
            VE(p->acha("nomeArquivo")->property("text").toString() == nome + ".pdf");
            VE(alturaDoControle(p->espera("outra/")) >= 44);
            VE(p->toca("outra/"));
            pasta = casa->pasta() + "/outra/";
            QTRY_COMPARE(p->acha("pastaDialogo")->property("text").toString(), pasta);
            // The earlier file with its date as read here.
            VE(alturaDoControle(p->espera("antigo.pdf")) >= 44);
            VE(p->ve("31/12/2026 15:40"));
            // The last file lies below the list's edge; a drag up the list brings it into view.
            VE(!p->acha("z20.pdf"));
            QQuickItem* lista = p->acha("listaPastas");
            VE(lista);
            const QRectF r = lista->mapRectToScene(QRectF(0, 0, lista->width(), lista->height()));
            for (int n = 0; n < 6 && !p->acha("z20.pdf"); ++n) {
                p->arrasta({r.center().x(), r.bottom() - 20}, {r.center().x(), r.top() + 20});
                Pessoa::aguarda(300);
            }
            VE(p->acha("z20.pdf"));
            VE(p->acha("nomeArquivo")->property("text").toString() == nome + ".pdf");
            VE(p->toca("Salvar"));
            break;
        }
        }
        const QString destinoArquivo = pasta + nome + ".pdf";
        VE(p->esperaVer("PDF salvo em " + destinoArquivo + "."));
        VE(p->ve("Informação"));
        VE(!p->acha("Salvar PDF"));
        QVERIFY(!webView()->isVisible());
        QFile f(destinoArquivo);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const auto lido = LeituraPdf::le(f.readAll());
        QVERIFY(lido.ok);
        QVERIFY2(lido.procura(textoDoPdf), qPrintable(textoDoPdf));
        VE(p->toca("OK"));
        QTRY_VERIFY(webView()->isVisible());
    }

private slots:
    void init() {}
    void cleanup() {
        p.reset();
        janela = nullptr;
        b.desmonta();
        casa.reset();
    }

    void pedidoDoMenuAoPdf_data() {
        QTest::addColumn<bool>("comToque");
        QTest::addColumn<Destino>("destino");
        QTest::newRow("mouse") << false << Destino::Proposta;
        QTest::newRow("toque") << true << Destino::OutraPasta;
        QTest::newRow("mouse, outra pasta") << false << Destino::OutraPasta;
        QTest::newRow("enter") << false << Destino::Enter;
    }
    void pedidoDoMenuAoPdf() {
        QFETCH(bool, comToque);
        QFETCH(Destino, destino);
        toque = comToque;
        abreJanela();
        QTRY_VERIFY(item("btRelatorio"));
        toca(item("btRelatorio"));
        QTRY_COMPARE(b.nomeTela(), QStringLiteral("Relatorios"));
        QTRY_VERIFY(item("relatorio1"));
        QCOMPARE(item("relatorio1")->property("rotulo").toString(), QStringLiteral("Impressão de Pedido"));
        toca(item("relatorio1"));
        QTRY_COMPARE(b.nomeTela(), QStringLiteral("Rel_ImpPedido"));
        auto* t = b.tv->navegador().atual<Rel_ImpPedido>();

        QTRY_VERIFY(item("codigo"));
        toca(item("codigo"));
        digita("21");
        QCOMPARE(t->codigo(), QStringLiteral("21"));
        QVERIFY(!item("btPdf"));
        toca(item("btPesquisar"));
        QTRY_VERIFY(webView());
        QQuickItem* web = webView();
        QTRY_VERIFY(web->property("carregou").toBool());
        const QString texto = textoDaPagina(web);
        QVERIFY2(texto.contains("Pedido: 21") || texto.contains("Pedido:     21"), qPrintable(texto));
        QVERIFY(texto.contains("REFRIGERANTE 2L"));
        QVERIFY(texto.contains("Total Geral"));

        // It takes the width and the room below the inputs, down to the window's bottom.
        QQuickItem* area = item("areaRelatorio");
        const QRectF r = web->mapRectToScene(QRectF(0, 0, web->width(), web->height()));
        QCOMPARE(r.width(), janela->width() * 1.0);
        QVERIFY(r.top() >= item("codigo")->mapToScene(QPointF(0, item("codigo")->height())).y());
        QCOMPARE(r.bottom(), janela->height() * 1.0);
        QCOMPARE(web->height(), area->height());

        // The PDF button opens the save dialog on the file named after the order; the web view
        // gives way to it and to the alert that names the file saved, until that closes.
        salvaPeloDialogo("pedido21", destino, "REFRIGERANTE");
        if (QTest::currentTestFailed())
            return;

        // An alert over the report: the person empties the number and searches again. The web
        // view is hidden until the alert's OK closes it.
        toca(item("codigo"));
        QTest::keyClick(janela, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(janela, Qt::Key_Backspace);
        toca(item("btPesquisar"));
        QTRY_VERIFY(item("popup"));
        QVERIFY(!webView()->isVisible());
        QTRY_COMPARE(item("mensagem") ? item("mensagem")->property("text").toString() : QString(),
                     QStringLiteral("Informe o nº do pedido."));
        toca(item("btOk"));
        QTRY_VERIFY(!item("popup"));
        QTRY_VERIFY(webView()->isVisible());

        // A resize draws the report again at the new size.
        const int versao = t->versaoWebView();
        janela->resize(600, 700);
        QTRY_VERIFY(t->versaoWebView() > versao);
        QTRY_COMPARE(webView()->width(), 600.0);
        QTRY_VERIFY(webView()->property("carregou").toBool());

        // Home: nothing of the report stays above the menu.
        toca(item("btHome"));
        QTRY_COMPARE(b.nomeTela(), QStringLiteral("MenuPrincipal"));
        QTRY_VERIFY(!webView());
    }

    // A report document runs no script and follows no link, even one a value slipped in.
    void documentoInerte_semScriptsNemLinks() {
        abreJanela();
        QQmlComponent c(b.tv->engine());
        c.setData("import QtQuick\nimport \"componentes\"\nWebRelatorio { width: 400; height: 300 }",
                  QUrl(QStringLiteral("qrc:/TrilhoVenda/views/teste.qml")));
        QVERIFY2(c.status() == QQmlComponent::Ready, qPrintable(c.errorString()));
        const QString doc = TelaRelatorio::documentoInerte(QStringLiteral(
            "<html><head><meta charset=\"utf-8\"></head><body><p id=\"p\">antes</p>"
            "<script>document.getElementById('p').textContent = 'executou'</script>"
            "<a id=\"l\" href=\"http://127.0.0.1:1/fora\">fora</a></body></html>"));
        QVariantMap props{{QStringLiteral("documento"), doc}};
        std::unique_ptr<QObject> o(c.createWithInitialProperties(props, qmlContext(janela->contentItem())));
        auto* web = qobject_cast<QQuickItem*>(o.get());
        QVERIFY(web);
        web->setParentItem(janela->contentItem());
        QTRY_VERIFY(web->property("carregou").toBool());
        const QString antes = web->property("url").toUrl().toString();
        QTRY_COMPARE(textoDaPagina(web).left(5), QStringLiteral("antes"));
        // A click on the link (the page's own pointer rule aside) leads nowhere.
        QQmlExpression e(qmlContext(web), web, "runJavaScript('document.getElementById(\"l\").click()')");
        e.evaluate();
        QTest::qWait(500);
        QTRY_COMPARE(web->property("url").toUrl().toString(), antes);
        QTRY_VERIFY(!web->property("loading").toBool());
        QVERIFY(textoDaPagina(web).startsWith("antes"));
    }

    // At a phone's 480 px the whole width of the order's table shows, without sideways
    // scrolling, in text still readable (12 px or more, every word of a cell whole), and a drag
    // scrolls the page instead of selecting its text.
    void relatorioCabeNaLarguraERolaArrastando_data() {
        QTest::addColumn<bool>("comToque");
        QTest::newRow("mouse") << false;
        QTest::newRow("toque") << true;
    }
    void relatorioCabeNaLarguraERolaArrastando() {
        QFETCH(bool, comToque);
        toque = comToque;
        abreJanela();
        QCOMPARE(janela->width(), 480);
        // An order long enough to run past the window.
        b.amb->executaScript(
            "INSERT INTO F530IPF (CODEMP, CODPDF, CODINT, CODPRO, CODCCU, QTDPRO, VLRUNT, VLRTOT, VLRSTB, PDFNOV, DELITM) "
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 60) "
            "SELECT 1, 21, 5003, 100 + i % 2, 10, i, 2.5, 2.5 * i, 0, 'N', 'N' "
            "FROM n");
        VE(p->toca("btRelatorio"));
        VE(p->toca("Impressão de Pedido"));
        VE(p->digita("codigo", "21"));
        VE(p->toca("btPesquisar"));
        QTRY_VERIFY(webView());
        QQuickItem* web = webView();
        QTRY_VERIFY_WITH_TIMEOUT(web->property("carregou").toBool(), 15000);
        QVERIFY(textoDaPagina(web).contains("Total Geral"));
        // Every cell ends inside the window, and nothing lies beyond it to scroll to.
        const Medidas m = mede(web);
        QVERIFY2(m.cabe(), qPrintable(m.texto));
        QVERIFY2(m.alturaDocumento > m.alturaJanela + 300, qPrintable(m.texto));

        // A drag up the page scrolls it down by about the drag, and selects nothing.
        QCOMPARE(daPagina(web, "window.scrollY"), QStringLiteral("0"));
        const QRectF r = web->mapRectToScene(QRectF(0, 0, web->width(), web->height()));
        p->arrasta(QPointF(r.center().x(), r.bottom() - 60), QPointF(r.center().x(), r.bottom() - 360));
        QTRY_VERIFY2(daPagina(web, "window.scrollY").toInt() >= 250, qPrintable(daPagina(web, "window.scrollY")));
        QCOMPARE(daPagina(web, "window.scrollX"), QStringLiteral("0"));
        QCOMPARE(daPagina(web, "'[' + window.getSelection().toString() + ']'"), QStringLiteral("[]"));
        // And back down.
        p->arrasta(QPointF(r.center().x(), r.top() + 60), QPointF(r.center().x(), r.top() + 460));
        QTRY_COMPARE(daPagina(web, "window.scrollY"), QStringLiteral("0"));

        // The widest report, eight columns, fits too.
        VE(p->toca("‹"));
        VE(p->toca("Relatório de Pendências"));
        VE(p->digita("datIni", "01/03/2014"));
        VE(p->toca("btPesquisar"));
        QTRY_VERIFY(webView() && webView()->property("carregou").toBool());
        QVERIFY(textoDaPagina(webView()).contains("RAZÃO SOCIAL"));
        const Medidas pend = mede(webView());
        QVERIFY2(pend.cabe(), qPrintable(pend.texto));
    }

    void seletorDeCliente_data() {
        QTest::addColumn<bool>("comToque");
        QTest::newRow("mouse") << false;
        QTest::newRow("toque") << true;
    }
    void seletorDeCliente() {
        QFETCH(bool, comToque);
        toque = comToque;
        abreJanela();
        b.tv->navegador().push("Rel_Estoque");
        auto* t = b.tv->navegador().atual<Rel_Estoque>();
        QTRY_VERIFY(item("calloutbuttonCliente"));
        QQuickItem* abrir = acha(item("calloutbuttonCliente"), [](QQuickItem* i) {
            return i->property("text").toString() == QLatin1String("Escolher");
        });
        QVERIFY(abrir);
        toca(abrir);
        QTRY_VERIFY(item("spinnerCliente"));
        QQuickItem* lista = item("spinnerCliente");
        QTRY_COMPARE(lista->property("count").toInt(), 7);
        toca(item("searchCPF"));
        digita("11");
        QCOMPARE(t->searchCPF(), QStringLiteral("11"));
        toca(item("btListar"));
        QTRY_COMPARE(lista->property("count").toInt(), 1);
        QQuickItem* linha = nullptr;
        QMetaObject::invokeMethod(lista, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, linha), Q_ARG(int, 0));
        QVERIFY(linha);
        toca(linha);
        QTRY_COMPARE(t->codCli(), QStringLiteral("5 - MERCADO D'AVILA LTDA"));
        QTest::qWait(600);
        tocaDuasVezes(linha);
        QTRY_VERIFY(!item("spinnerCliente"));
        toca(item("btPesquisar"));
        QTRY_VERIFY(webView());
        QTRY_VERIFY(webView()->property("carregou").toBool());
        QVERIFY(textoDaPagina(webView()).contains("SABÃO EM PÓ 1KG"));
        QTRY_VERIFY(item("btPdf"));
        // Picking again: the drop-down is not covered by the report.
        toca(abrir);
        QTRY_VERIFY(item("spinnerCliente"));
        QVERIFY(!webView()->isVisible());
        QMetaObject::invokeMethod(lista, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, linha), Q_ARG(int, 0));
        tocaDuasVezes(linha);
        QTRY_VERIFY(!item("spinnerCliente"));
        QTRY_VERIFY(webView()->isVisible());
        salvaPeloDialogo("estoque", comToque ? Destino::OutraPasta : Destino::Proposta, "SABÃO");
    }

    void seletorDaMedia_data() {
        QTest::addColumn<bool>("comToque");
        QTest::newRow("mouse") << false;
        QTest::newRow("toque") << true;
    }
    void seletorDaMedia() {
        QFETCH(bool, comToque);
        toque = comToque;
        abreJanela();
        b.tv->navegador().push("Rel_Media");
        auto* t = b.tv->navegador().atual<Rel_Media>();
        QTRY_VERIFY(item("calloutbuttonMedia"));
        QQuickItem* abrir = acha(item("calloutbuttonMedia"), [](QQuickItem* i) {
            return i->property("text").toString() == QLatin1String("Escolher");
        });
        toca(abrir);
        QTRY_VERIFY(item("spinnerMedia"));
        QQuickItem* lista = item("spinnerMedia");
        QTRY_COMPARE(lista->property("count").toInt(), 3);
        QQuickItem* linha = nullptr;
        QMetaObject::invokeMethod(lista, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, linha), Q_ARG(int, 2));
        QVERIFY(linha);
        toca(linha);
        QTRY_COMPARE(t->tipMed(), QStringLiteral("ULTIMOS 15 DIAS"));
        QTest::qWait(600);
        tocaDuasVezes(linha);
        QTRY_VERIFY(!item("spinnerMedia"));
        // The field shows the choice and cannot be typed into.
        QQuickItem* campo = acha(item("calloutbuttonMedia"), [](QQuickItem* i) {
            return i->property("readOnly").toBool();
        });
        QVERIFY(campo);
        QCOMPARE(campo->property("text").toString(), QStringLiteral("ULTIMOS 15 DIAS"));
        toca(item("btPesquisar"));
        QTRY_COMPARE(b.alerta(), QStringLiteral("Informe o cliente."));
        // The person closes the alert and picks the customer; the average report then saves as
        // PDF.
        QTRY_VERIFY(item("btOk"));
        toca(item("btOk"));
        QTRY_COMPARE(b.popups().quantidade(), 0);
        toca(acha(item("calloutbuttonCliente"), [](QQuickItem* i) {
            return i->property("text").toString() == QLatin1String("Escolher");
        }));
        QTRY_VERIFY(item("spinnerCliente"));
        toca(item("searchCPF"));
        digita("11");
        toca(item("btListar"));
        QQuickItem* clientes = item("spinnerCliente");
        QTRY_COMPARE(clientes->property("count").toInt(), 1);
        QQuickItem* cliente = nullptr;
        QMetaObject::invokeMethod(clientes, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, cliente), Q_ARG(int, 0));
        toca(cliente);
        QTRY_COMPARE(t->codCli(), QStringLiteral("5 - MERCADO D'AVILA LTDA"));
        QTest::qWait(600);
        tocaDuasVezes(cliente);
        QTRY_VERIFY(!item("spinnerCliente"));
        toca(item("btPesquisar"));
        QTRY_VERIFY(webView());
        QTRY_VERIFY(webView()->property("carregou").toBool());
        salvaPeloDialogo("media", Destino::Proposta, "PRODUTO");
    }
};

int main(int argc, char** argv) {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QtWebView::initialize();
    QApplication app(argc, argv);
    TstJanelaRelatorios t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_janela_relatorios.moc"
