// The shared list and spinner blocks under real pointer input, offscreen: a swipe to the left
// asks for the next page, to the right for the previous one, a vertical drag only scrolls; a
// tap on a spinner entry selects it and a double tap asks to close. Then each list screen in
// the application's own window, once with the mouse and once with touch: a tap on a row
// selects it and shows what the screen shows for it, a vertical drag scrolls, a swipe pages.
#include "Pessoa.h"
#include "controllers/PedidoController.h"
#include "platform/Formato.h"
#include "tst_janela_comum.h"
#include "views/Agendas.h"
#include "views/CadastroAgenda.h"
#include "views/CadastroClientes.h"
#include "views/CadastroPedidos.h"
#include "views/Clientes.h"
#include "views/Pedidos.h"
#include "views/Produtos.h"
#include "views/SenhaSupervisor.h"
#include "views/Tela.h"

#include <QApplication>
#include <QHash>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtQuickTest/quicktest.h>
#include <QtWebView/QtWebView>
#include <functional>

// Exercises the QML side with real press, move and release events in two separate setups.
// carrega() puts a small QML snippet in a bare window of its own, where arrasta() and Qt Test's
// mouse calls act on it. abreNaJanela() and abreMenu() bring up the application's window through
// the bench b, and j sends the gestures there by mouse or touch as j.toque says. Most checks on
// results wait, because scrolling, page changes and pop-ups finish after the gesture; cleanup()
// takes both setups down.
class TstTelasGestos : public QObject {
    Q_OBJECT
private:
    // These four belong to the snippet setup and are filled only by carrega(). Members are
    // destroyed in reverse order, so the window goes before the engine, and both before the
    // application object and its test environment; cleanup() keeps the same order.
    std::unique_ptr<AmbienteTeste> amb;
    std::unique_ptr<TrilhoVenda> tv;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> janela;

    // Returns null when the snippet does not compile or its root is not a QQuickItem, so callers
    // check the result before touching janela, which is then not created. The root is forced to
    // 400 by 600, and the fixed coordinates in the tests count on that size.
    QQuickItem* carrega(const QByteArray& qml) {
        amb = std::make_unique<AmbienteTeste>();
        tv = std::make_unique<TrilhoVenda>(false);
        engine = std::make_unique<QQmlEngine>();
        auto* c = new QQmlComponent(engine.get(), this);
        // The text has no file of its own, so it is given an address in the views folder; the
        // snippets' relative import of "componentes" is resolved against it.
        c->setData(qml, QUrl(QStringLiteral("qrc:/TrilhoVenda/views/teste.qml")));
        if (c->status() != QQmlComponent::Ready)
            qWarning() << c->errorString();
        auto* item = qobject_cast<QQuickItem*>(c->create());
        if (!item)
            return nullptr;
        janela = std::make_unique<QQuickWindow>();
        janela->resize(400, 600);
        // The visual parent is what puts the item in the window's scene; without it nothing would
        // be drawn or receive input.
        item->setParentItem(janela->contentItem());
        item->setSize(QSizeF(400, 600));
        janela->show();
        QTest::qWaitForWindowExposed(janela.get());
        return item;
    }
    // Moves in twelve steps of 10 ms, so the receiving item sees a drag and not a jump. From
    // (300,300) to (60,305) the first step reaches (280,300), and the twelfth lands exactly on the
    // end point, where the button is released.
    void arrasta(QPoint de, QPoint ate) {
        QTest::mousePress(janela.get(), Qt::LeftButton, {}, de);
        const int passos = 12;
        for (int i = 1; i <= passos; ++i) {
            QTest::mouseMove(janela.get(), de + (ate - de) * i / passos, 10);
        }
        QTest::mouseRelease(janela.get(), Qt::LeftButton, {}, ate, 10);
        QTest::qWait(50);
    }

    // ---- The application's own window ----
    BancadaTelas b;
    // Built from b, so b has to stay declared before it. It lives through all tests, and so does
    // the input mode last set in it.
    JanelaTeste j{b};

    QQuickWindow* jan() { return j.jan(); }
    // Opens a screen in the application's window over the given rows.
    template <class T> T* abreNaJanela(const QStringList& fixtures, const QString& sql, const QString& nome) {
        // A window that cannot be mounted and a screen that is never laid out both end in null, so
        // a single check in the caller covers them. Waiting for the layout matters because
        // gestures aim at the centres of items.
        if (!b.montaJanela(fixtures, sql))
            return nullptr;
        T* t = b.abre<T>(nome);
        return QQuickTest::qWaitForPolish(jan()) ? t : nullptr;
    }
    QQuickItem* vista() {
        // The shared list keeps its inner view under the object name "vista"; scroll position and
        // movement are read from that view.
        return JanelaTeste::acha(jan()->contentItem(),
                    [](QQuickItem* i) { return i->objectName() == QLatin1String("vista"); });
    }
    // A missing row reads as an empty caption, so a comparison fails cleanly instead of following
    // a null pointer.
    static QString rotulo(QQuickItem* l) { return l ? l->property("rotulo").toString() : QString(); }
    // A vertical drag scrolls without paging or selecting; a swipe to the left shows the next
    // page, to the right the previous one again.
    void arrastaEDesliza(QQuickItem* lista, QObject* tela) {
        // The list must start at the top of its first page, with enough rows to scroll and a
        // second page behind it. Caption and selection are noted here so that later steps can show
        // that both came back unchanged.
        const QString primeira = rotulo(j.linha(lista, 0));
        const int sel = tela->property("selecionado").toInt();
        const QPoint c = JanelaTeste::centro(lista);
        j.desliza(c + QPoint(0, 200), c - QPoint(0, 150));
        // The drag covers 350 pixels, but the list starts to follow only after a threshold and may
        // run on after the release. The check therefore waits for more than 100 and then for the
        // movement to end before it reads the selection.
        QTRY_VERIFY(lista->property("contentY").toDouble() > 100);
        QTRY_VERIFY(!lista->property("moving").toBool());
        QCOMPARE(tela->property("selecionado").toInt(), sel);
        // Back to the top: however far the flick ran on, a few drags down bring the first row back.
        for (int i = 0; i < 10 && lista->property("contentY").toDouble() > 0; ++i) {
            j.desliza(c - QPoint(0, 150), c + QPoint(0, 250));
            QTRY_VERIFY(!lista->property("moving").toBool());
        }
        // The loop above gives up after ten drags, so a list that never returns to the top fails
        // here. The swipes below also need this position, since they compare the first row.
        QCOMPARE(lista->property("contentY").toDouble(), 0.0);
        QCOMPARE(rotulo(j.linha(lista, 0)), primeira);
        QCOMPARE(tela->property("selecionado").toInt(), sel);
        j.desliza(c + QPoint(150, 0), c - QPoint(150, 0));
        QTRY_VERIFY(rotulo(j.linha(lista, 0)) != primeira);
        // While rows are being replaced, a missing row gives an empty caption, which also differs
        // from the first one; this check makes sure that a real row has appeared.
        QVERIFY(!rotulo(j.linha(lista, 0)).isEmpty());
        j.desliza(c - QPoint(150, 0), c + QPoint(150, 0));
        QTRY_COMPARE(rotulo(j.linha(lista, 0)), primeira);
    }

    // Each gesture once with the mouse, once with touch.
    static void entradas() {
        QTest::addColumn<bool>("comToque");
        QTest::newRow("mouse") << false;
        QTest::newRow("toque") << true;
    }

    // The colour most of an item's area shows: its background behind the caption.
    QColor fundo(QQuickItem* i) {
        const QImage img = jan()->grabWindow();
        // Cutting the area to the image keeps pixel() within range for items that stick out of the
        // window. QRect's right() and bottom() are inclusive, hence the <= in both loops.
        const QRect r = i->mapRectToScene(QRectF(0, 0, i->width(), i->height())).toRect() & img.rect();
        QHash<QRgb, int> conta;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                ++conta[img.pixel(x, y)];
        QRgb mais = 0;
        int n = -1;
        for (auto it = conta.cbegin(); it != conta.cend(); ++it)
            if (it.value() > n) {
                n = it.value();
                mais = it.key();
            }
        return QColor(mais);
    }

    // The visible item of the window with this object name.
    QQuickItem* porNome(const QString& nome) {
        return JanelaTeste::acha(jan()->contentItem(), [&](QQuickItem* i) { return i->objectName() == nome; });
    }
    // The visible item whose text begins with `inicio`.
    QQuickItem* comecaCom(const QString& inicio) {
        return JanelaTeste::acha(jan()->contentItem(), [&](QQuickItem* i) {
            // An item without a text property is ruled out first, since its missing value would
            // read as an empty string.
            return i->metaObject()->indexOfProperty("text") >= 0 && i->property("text").toString().startsWith(inicio);
        });
    }
    // The "Escolher" button of a picker field (by the field's object name).
    QQuickItem* escolher(const QString& campo) {
        QQuickItem* f = porNome(campo);
        return f ? JanelaTeste::acha(f, [](QQuickItem* i) {
            // The text alone could also fit a label inside the button; asking for larguraPainel as
            // well narrows the search to the item that has the panel width.
            return i->property("larguraPainel").isValid() && i->property("text").toString() == QLatin1String("Escolher");
        })
                 : nullptr;
    }
    // The main menu in the application's window, the user's rows given.
    void abreMenu(const QString& sql = {}) {
        // The window has to be requested before the bench is mounted. The extra script then runs
        // after the mount, when the tables exist, and before the user is read, so a changed right
        // is already in force when the menu is built.
        b.comJanela = true;
        b.monta({"telas_pedidos.sql"});
        if (!sql.isEmpty())
            b.amb->executaScript(sql);
        b.tv->usuarioController()->getUsuario(UsuarioController::somenteReais());
        b.tv->inicia();
        QVERIFY(jan() && QTest::qWaitForWindowExposed(jan()));
        // Clears whatever pop-ups the start has left open, which would otherwise lie over the menu
        // and take the first tap.
        b.popups().fechaTodos();
        b.tv->navegador().push(QStringLiteral("MenuPrincipal"));
        QVERIFY(QQuickTest::qWaitForPolish(jan()));
    }

private slots:
    // Runs after tests of either setup. Resetting an empty pointer does nothing, and b.desmonta()
    // is called even when only a snippet was loaded. The window goes first because it shows items
    // made by the engine.
    void cleanup() {
        janela.reset();
        engine.reset();
        tv.reset();
        amb.reset();
        b.desmonta();
    }

    // Qt Test pairs a slot ending in _data with the test of the same name, so entradas() makes the
    // test run twice, first with the mouse and then with touch.
    void produtos_linhaTocadaMostraOsPrecos_data() { entradas(); }
    void produtos_linhaTocadaMostraOsPrecos() {
        QFETCH(bool, comToque);
        // j keeps its mode from one test to the next, so the mode is set again before the first
        // gesture.
        j.toque = comToque;
        auto* t = abreNaJanela<Produtos>({"telas_produtos.sql"}, {}, QStringLiteral("Produtos"));
        QVERIFY(t);
        QQuickItem* lista = vista();
        QVERIFY(lista);
        const QString preco = Formato::preco(2.5);
        // The price must be absent before the tap; otherwise finding it afterwards would not show
        // that the tap brought it up.
        QVERIFY(!j.comTexto(preco));
        QCOMPARE(rotulo(j.linha(lista, 1)), QStringLiteral("PRODUTO 002"));
        j.toca(j.linha(lista, 1));
        QCOMPARE(t->selecionado(), 1);
        QVERIFY(j.linha(lista, 1)->property("selecionada").toBool());
        QVERIFY(j.comTexto(preco));
        QVERIFY(j.comTexto(QStringLiteral("LIMPEZA")));
        // Runs with row 1 selected, so the drags are also shown to leave an existing selection
        // alone. It comes last because its swipes replace the rows on show.
        arrastaEDesliza(lista, t);
    }

    void clientes_linhaTocadaAbreOCadastro_data() { entradas(); }
    void clientes_linhaTocadaAbreOCadastro() {
        QFETCH(bool, comToque);
        j.toque = comToque;
        // 60 customers: two pages.
        auto* t = abreNaJanela<Clientes>(
            {"cidades.sql"},
            QStringLiteral(
                "WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 60) "
                "INSERT INTO F510CLI (CODNOV, CODCLI, CODEMP, RAZCLI, CPFCGC, TIPPES, CODCID, SITCLI, "
                "CODVEN) "
                "SELECT 0, 1000 + I, 1, 'CLIENTE ' || SUBSTR('00' || I, -3), '', 'F', 1, 'A', 150 FROM N;"),
            QStringLiteral("Clientes"));
        QVERIFY(t);
        QQuickItem* lista = vista();
        QVERIFY(lista);
        // Both buttons are looked up once and kept, so the same items are seen disabled without a
        // selection and enabled after the tap.
        QQuickItem* abrir = j.comTexto(QStringLiteral("Abrir"));
        QQuickItem* estoque = j.comTexto(QStringLiteral("Estoque"));
        QVERIFY(abrir && estoque);
        QVERIFY(!abrir->isEnabled());
        QVERIFY(!estoque->isEnabled());
        arrastaEDesliza(lista, t);
        // The number is padded to three digits, so I = 3 gives CLIENTE 003 and order by name
        // equals order by number. Row 2 is the third customer, provided arrastaEDesliza() has
        // returned to the first page.
        QVERIFY(rotulo(j.linha(lista, 2)).contains(QLatin1String("CLIENTE 003")));
        j.toca(j.linha(lista, 2));
        QCOMPARE(t->selecionado(), 2);
        QVERIFY(abrir->isEnabled());
        QVERIFY(estoque->isEnabled());
        j.toca(abrir);
        QTRY_COMPARE(b.nomeTela(), QStringLiteral("CadastroClientes"));
        auto* cadastro = b.tv->navegador().atual<CadastroClientes>();
        QCOMPARE(cadastro->campos().value(QStringLiteral("RAZCLI")).toString(),
                 QStringLiteral("CLIENTE 003"));
        QTRY_VERIFY(j.comTexto(QStringLiteral("CLIENTE 003")));
    }

    void agendas_linhaTocadaAbreOLembrete_data() { entradas(); }
    void agendas_linhaTocadaAbreOLembrete() {
        QFETCH(bool, comToque);
        j.toque = comToque;
        // 60 reminders of the device's salesperson: two pages.
        auto* t = abreNaJanela<Agendas>(
            {},
            QStringLiteral(
                "WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 60) "
                "INSERT INTO F510AGE (CODEVE, CODVEN, CODEMP, CODCCU, DATEVE, HOREVE, TITEVE, DESEVE, "
                "CHKLEM, HORLEM) SELECT I, 150, 1, 10, DATE('2024-03-01', '+' || I || ' days'), "
                "'10:00', 'EVENTO ' || SUBSTR('00' || I, -3), 'Descrição ' || I, 'N', '' FROM N;"),
            QStringLiteral("Agendas"));
        QVERIFY(t);
        QQuickItem* lista = vista();
        QVERIFY(lista);
        arrastaEDesliza(lista, t);
        // The title is taken from the row itself, so the test does not depend on how the list
        // sorts the reminders; the form must then show that same title.
        const QString titulo = rotulo(j.linha(lista, 3));
        QVERIFY(titulo.startsWith(QLatin1String("EVENTO ")));
        j.toca(j.linha(lista, 3));
        QCOMPARE(t->selecionado(), 3);
        j.toca(j.comTexto(QStringLiteral("Abrir")));
        QTRY_COMPARE(b.nomeTela(), QStringLiteral("CadastroAgenda"));
        QCOMPARE(b.tv->navegador().atual<CadastroAgenda>()->titEve(), titulo);
        QTRY_VERIFY(j.comTexto(titulo));
    }

    // The spinners of a callout: a tap picks an entry, a vertical drag scrolls the entries.
    void spinners_tocaEArrasta_data() { entradas(); }
    // Twelve added tables, TABELA A to TABELA L, make the table spinner longer than its viewport.
    // The group spinner is only tapped, while the table spinner is dragged first and then tapped.
    void spinners_tocaEArrasta() {
        QFETCH(bool, comToque);
        j.toque = comToque;
        // Enough price tables that their spinner scrolls.
        auto* t = abreNaJanela<Produtos>(
            {"telas_produtos.sql"},
            QStringLiteral(
                "WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 12) "
                "INSERT INTO F511TAB (CODTAB, CODCCU, CODEMP, CODPRO, DESTAB, PRCVEN, SITALT, NOVPRV, "
                "MAXDCT, RJTTAB, CODCOS) SELECT 20 + I, 10, 1, 3001, 'TABELA ' || CHAR(64 + I), 1, "
                "'S', 1, 5, 0, 1 FROM N;"),
            QStringLiteral("Produtos"));
        QVERIFY(t);
        j.toca(j.comTexto(QStringLiteral("Filtro")));
        QQuickItem* casa = nullptr;
        // The assignment sits inside the waiting check, so the lookup is repeated until the
        // callout shows the entry, and the item found is kept for the tap.
        QTRY_VERIFY((casa = j.comTexto(QStringLiteral("CASA"))));
        QVERIFY(QQuickTest::qWaitForPolish(jan())); // the panel lays out its entries
        j.toca(casa);
        QCOMPARE(t->indiceGrupo(), 1);
        // An entry's parent is the view's content item, and the parent of that is the view; the
        // check below fails if the found item sits at another depth.
        QQuickItem* tabelas = j.comTexto(QStringLiteral("TABELA PADRAO"))->parentItem()->parentItem();
        QVERIFY(tabelas->inherits("QQuickListView"));
        const QPoint c = JanelaTeste::centro(tabelas);
        j.desliza(c + QPoint(0, 50), c - QPoint(0, 50));
        QTRY_VERIFY(tabelas->property("contentY").toDouble() > 40);
        QTRY_VERIFY(!tabelas->property("moving").toBool());
        // The entry now under the list's middle.
        QQuickItem* entrada = JanelaTeste::acha(tabelas, [&](QQuickItem* i) {
            return i->inherits("QQuickItemDelegate") && i->contains(i->mapFromScene(QPointF(c)));
        });
        QVERIFY(entrada);
        const QString nome = entrada->property("text").toString();
        j.toca(entrada);
        QCOMPARE(t->tabelaVo().DESTAB, nome);
        // An index above 1 shows that an entry further down was picked, as expected after
        // scrolling, and that the position was not counted from the top of the viewport.
        QVERIFY(t->indiceTabela() > 1);
    }

    // The bar's white captions keep a dark ground while pressed and while their callout is open.
    void barra_legendaBrancaSobreFundoEscuro_data() {
        QTest::addColumn<QString>("tela");
        QTest::addColumn<QString>("legenda");
        QTest::addColumn<bool>("solta");
        QTest::newRow("Filtro pressionado") << "Produtos"
                                            << "Filtro" << false;
        QTest::newRow("Filtro aberto") << "Produtos"
                                       << "Filtro" << true;
        QTest::newRow("Salvar pressionado") << "CadastroClientes"
                                            << "Salvar" << false;
    }
    void barra_legendaBrancaSobreFundoEscuro() {
        QFETCH(QString, tela);
        QFETCH(QString, legenda);
        QFETCH(bool, solta);
        // The data rows name different screens, so the base class Tela is enough here: only the
        // window is inspected.
        QVERIFY(abreNaJanela<Tela>({"telas_produtos.sql", "cidades.sql"}, {}, tela));
        QQuickItem* botao = j.comTexto(legenda);
        QVERIFY(botao);
        QVERIFY(fundo(botao).lightnessF() < 0.5);
        QTest::mousePress(jan(), Qt::LeftButton, {}, JanelaTeste::centro(botao));
        QTest::qWait(50);
        if (solta) {
            QTest::mouseRelease(jan(), Qt::LeftButton, {}, JanelaTeste::centro(botao));
            QTest::qWait(400); // the panel's opening transition
        }
        // With solta false the button is still held down at this point; with solta true it has
        // been released and its panel is open.
        QVERIFY2(fundo(botao).lightnessF() < 0.5, qPrintable(fundo(botao).name()));
        // The release is needed so that the mouse button is not still down in the next test. 300
        // pixels lower it is outside the button, so Salvar is not triggered.
        if (!solta)
            QTest::mouseRelease(jan(), Qt::LeftButton, {},
                                JanelaTeste::centro(botao) + QPoint(0, 300)); // let go elsewhere
        b.popups().fechaTodos();
    }

    // The horizontal swipes drift by 5 pixels vertically and the vertical drag by 5 sideways, so
    // the main direction has to decide. After the vertical drag the two counts together must still
    // be 2.
    void listaPaginada_gestos() {
        QQuickItem* lista = carrega("import QtQuick\nimport \"componentes\"\n"
                                    "ListaPaginada { model: 40; delegate: LinhaLista { required property int "
                                    "index; rotulo: 'Linha ' + index } }");
        QVERIFY(lista);
        QSignalSpy anterior(lista, SIGNAL(anterior()));
        QSignalSpy proxima(lista, SIGNAL(proxima()));
        arrasta({300, 300}, {60, 305});
        QCOMPARE(proxima.count(), 1);
        QCOMPARE(anterior.count(), 0);
        arrasta({60, 300}, {320, 295});
        QCOMPARE(anterior.count(), 1);
        arrasta({200, 500}, {205, 150}); // vertical: scrolls, no page move
        QCOMPARE(proxima.count() + anterior.count(), 2);
    }

    // The shared driver reads what shows: a row the list holds below its viewport and a label
    // under a pop-up are not read until the list is dragged to the row or the pop-up goes.
    void pessoa_leSoOQueSeVe() {
        QQuickItem* raiz = carrega("import QtQuick\nimport QtQuick.Controls\nimport \"componentes\"\n"
                                   "Item {\n"
                                   "  ListaPaginada { objectName: 'l'; width: 400; height: 300; model: 40\n"
                                   "    delegate: LinhaLista { required property int index; rotulo: 'Linha ' + index } }\n"
                                   "  Label { y: 400; text: 'Embaixo do aviso' }\n"
                                   "  Rectangle { objectName: 'aviso'; y: 320; width: 400; height: 280; visible: false\n"
                                   "    MouseArea { anchors.fill: parent }\n"
                                   "    Label { anchors.centerIn: parent; text: 'Aviso' } } }");
        QVERIFY(raiz);
        Pessoa p(janela.get());
        QQuickItem* vista = raiz->findChild<QQuickItem*>("l")->findChild<QQuickItem*>("vista");
        // A view normally creates few rows beyond its viewport. With 600 extra pixels, rows exist
        // below the list's 300 that are visible to Qt but not on show, which is the case under
        // test.
        vista->setProperty("cacheBuffer", 600); // rows made well past the viewport
        QVERIFY(QQuickTest::qWaitForPolish(janela.get()));
        QString abaixo;
        // Looks for a row that starts below 320, so it lies wholly under the list's bottom edge at
        // 300. isVisible() is true for it all the same, because clipping does not change that
        // flag.
        for (QQuickItem* f : vista->property("contentItem").value<QQuickItem*>()->childItems())
            if (abaixo.isEmpty() && f->isVisible() && f->mapToScene(QPointF(0, 0)).y() > 320)
                abaixo = f->property("rotulo").toString();
        QVERIFY(!abaixo.isEmpty());
        QVERIFY(p.textos().contains(QStringLiteral("Linha 0")));
        QVERIFY2(!p.textos().contains(abaixo), qPrintable(abaixo));
        // A wait of 0 asks for the answer as things stand now, so the refusal does not cost a
        // timeout.
        QVERIFY(!p.acha(abaixo) && !p.esperaInicio(abaixo, 0));
        QVERIFY(p.traz(abaixo, vista));
        QVERIFY(p.textos().contains(abaixo));

        QVERIFY(p.ve(QStringLiteral("Embaixo do aviso")));
        // The pop-up covers 320 to 600 and so hides the label at 400. That label keeps its visible
        // flag, so only a check for what lies on top can leave it out.
        raiz->findChild<QQuickItem*>("aviso")->setVisible(true);
        QVERIFY(p.ve(QStringLiteral("Aviso")));
        QVERIFY(!p.ve(QStringLiteral("Embaixo do aviso")));
        QVERIFY(!p.esperaInicio(QStringLiteral("Embaixo"), 0));
    }

    // The inner view's currentIndex must follow the screen's value and not lead it. A ListView may
    // move its index by itself when the model changes, so -1 is checked again after the new page,
    // and then 3 to show that the link still holds.
    void listaPaginada_selecaoSegueATela() {
        QQuickItem* raiz =
            carrega("import QtQuick\nimport \"componentes\"\n"
                    "Item { property int sel: -1; property var linhas: 5\n"
                    "  ListaPaginada { objectName: 'l'; anchors.fill: parent; model: parent.linhas; "
                    "selecionado: parent.sel\n"
                    "    delegate: LinhaLista { required property int index; rotulo: 'Linha ' + index } } }");
        QVERIFY(raiz);
        QObject* lista = raiz->findChild<QQuickItem*>("l")->findChild<QObject*>("vista");
        QCOMPARE(lista->property("currentIndex").toInt(), -1);
        raiz->setProperty("sel", 2);
        QCOMPARE(lista->property("currentIndex").toInt(), 2);
        raiz->setProperty("sel", -1);
        raiz->setProperty("linhas", 7); // a new page
        QCOMPARE(lista->property("currentIndex").toInt(), -1);
        raiz->setProperty("sel", 3);
        QCOMPARE(lista->property("currentIndex").toInt(), 3);
    }

    void listaSpinner_toqueEDuploToque() {
        QQuickItem* spinner = carrega("import QtQuick\nimport \"componentes\"\n"
                                      "ListaSpinner { model: ['ATIVO', 'INATIVO', 'BLOQUEADO'] }");
        QVERIFY(spinner);
        QSignalSpy tocou(spinner, SIGNAL(tocou(int)));
        QSignalSpy duplo(spinner, SIGNAL(duploToque(int)));
        QTest::mouseClick(janela.get(), Qt::LeftButton, {}, QPoint(50, 66)); // second entry (44 px each)
        QTRY_COMPARE(tocou.count(), 1);
        QCOMPARE(tocou.first().first().toInt(), 1);
        QCOMPARE(spinner->property("currentIndex").toInt(), 1);
        // Pauses for longer than the usual double-click interval, so the earlier click is not
        // counted as part of the double click that follows.
        QTest::qWait(600);
        // At 44 pixels an entry, y = 110 falls in the third one (110 / 44 = 2.5), hence index 2.
        QTest::mouseDClick(janela.get(), Qt::LeftButton, {}, QPoint(50, 110));
        QTRY_COMPARE(duplo.count(), 1);
        QCOMPARE(duplo.first().first().toInt(), 2);
    }

    // The spinner's currentIndex is bound to the screen's position. If a tap assigned the index
    // inside the spinner, the binding would be lost and setting pos back to 0 would no longer move
    // it; the last two lines check just that.
    void listaSpinner_posicaoDaTelaContinuaLigada() {
        QQuickItem* raiz = carrega("import QtQuick\nimport \"componentes\"\n"
                                   "Item { property int pos: 0\n"
                                   "  ListaSpinner { objectName: 's'; width: 300; height: 176; model: ['A', "
                                   "'B', 'C']; currentIndex: parent.pos\n"
                                   "    onTocou: (i) => parent.pos = i } }");
        QVERIFY(raiz);
        QObject* spinner = raiz->findChild<QObject*>("s");
        QTest::mouseClick(janela.get(), Qt::LeftButton, {}, QPoint(50, 110));
        QTRY_COMPARE(raiz->property("pos").toInt(), 2);
        QCOMPARE(spinner->property("currentIndex").toInt(), 2);
        raiz->setProperty("pos", 0); // the screen puts it back on its first entry
        QCOMPARE(spinner->property("currentIndex").toInt(), 0);
    }
    void pedidos_linhaTocadaMostraDetalhesEExclui_data() { entradas(); }
    void pedidos_linhaTocadaMostraDetalhesEExclui() {
        QFETCH(bool, comToque);
        j.toque = comToque;
        // 60 typed orders of today beside the fixture's: two pages.
        auto* t = abreNaJanela<Pedidos>(
            {"telas_pedidos.sql"},
            QStringLiteral("WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 60) "
                           "INSERT INTO F530PDF (CODINT, CODEMP, CODPDF, CODVEN, CODCLI, CODNOV, SITPDF, PDFORC, "
                           "TOTPDF, DATPDF, PDFNOV) SELECT 0, 1, 100 + I, 150, 5, 0, 'D', 'N', I, '2024-03-07', 'N' "
                           "FROM N;"),
            QStringLiteral("Pedidos"));
        QVERIFY(t);
        QTRY_COMPARE(t->lbPaginas(), QStringLiteral("1...2"));
        QQuickItem* lista = vista();
        QVERIFY(lista);
        QQuickItem* excluir = porNome(QStringLiteral("btDeletar"));
        QVERIFY(excluir && !excluir->isEnabled());
        const QPoint c = JanelaTeste::centro(lista);
        j.desliza(c + QPoint(150, 0), c - QPoint(150, 0));
        QTRY_COMPARE(t->lbPaginas(), QStringLiteral("2...2"));
        j.desliza(c - QPoint(150, 0), c + QPoint(150, 0));
        QTRY_COMPARE(t->lbPaginas(), QStringLiteral("1...2"));
        // The added orders run from 101 to 160 with totals 1 to 60, newest number first. Row 1 is
        // therefore order 159, and the total looked for after the tap is 59.
        QVERIFY(rotulo(j.linha(lista, 1)).startsWith(QLatin1String("Pedido: 159")));
        j.toca(j.linha(lista, 1));
        QCOMPARE(t->selecionado(), 1);
        QVERIFY(j.comTexto(Formato::moeda(59)));
        QVERIFY(excluir->isEnabled());
        j.toca(excluir);
        QCOMPARE(b.alerta(), QStringLiteral("Confirma a exclusão do pedido n°159?"));
        QTRY_VERIFY(j.comTexto(QStringLiteral("OK")));
        j.toca(j.comTexto(QStringLiteral("OK")));
        QTRY_COMPARE(b.popups().quantidade(), 0);
        // Checks the table as well as the list. The page must stay the first one, and order 158
        // moves up into row 1.
        QCOMPARE(b.amb->valor("SELECT COUNT(*) FROM F530PDF WHERE CODPDF = 159").toInt(), 0);
        QCOMPARE(t->paginador().inicio(), 0);
        QVERIFY(rotulo(j.linha(lista, 1)).startsWith(QLatin1String("Pedido: 158")));
    }

    void cadastroPedidos_doMenuAoCabecalhoGravado_data() { entradas(); }
    void cadastroPedidos_doMenuAoCabecalhoGravado() {
        QFETCH(bool, comToque);
        j.toque = comToque;
        abreMenu();
        j.toca(j.comTexto(QStringLiteral("Pedidos")));
        QTRY_COMPARE(b.nomeTela(), QStringLiteral("Pedidos"));
        QVERIFY(QQuickTest::qWaitForPolish(jan()));
        j.toca(porNome(QStringLiteral("btNovo")));
        QTRY_COMPARE(b.nomeTela(), QStringLiteral("CadastroPedidos"));
        QVERIFY(QQuickTest::qWaitForPolish(jan()));
        auto* t = b.tv->navegador().atual<CadastroPedidos>();
        j.toca(porNome(QStringLiteral("btItens")));
        QTRY_COMPARE(b.popups().quantidade(), 1);
        QVERIFY(b.alerta().startsWith(QLatin1String("Informe o cliente!")));
        j.toca(j.comTexto(QStringLiteral("OK")));
        QTRY_COMPARE(b.popups().quantidade(), 0);
        // The colour of a refused field sits on an inner item, the first child of the picker's
        // second child, so this lookup depends on the order of the component's children.
        QCOMPARE(fundo(porNome(QStringLiteral("codCli"))->childItems().value(1)->childItems().value(0)).name(),
                 QStringLiteral("#f48181"));

        j.toca(escolher(QStringLiteral("codCli")));
        QTRY_VERIFY(comecaCom(QStringLiteral("5 - Bar do Zé")));
        j.toca(comecaCom(QStringLiteral("5 - Bar do Zé")));
        QTRY_COMPARE(t->pedidoVo().CODCLI, 5);
        // Choosing the customer also fills in the operation, which the test never touches itself.
        QCOMPARE(t->campos().value("codOpe").toString(), QStringLiteral("Normal"));
        jan()->contentItem()->forceActiveFocus();
        QTest::keyClick(jan(), Qt::Key_Escape);
        QVERIFY(QQuickTest::qWaitForPolish(jan()));
        j.toca(porNome(QStringLiteral("ckRetirar")));
        QTRY_COMPARE(t->pedidoVo().RETPDV, QStringLiteral("S"));
        j.toca(porNome(QStringLiteral("btItens")));
        // The same button that was refused without a customer now saves the header. Order 24 must
        // carry S in both flags; the second comes from the ckRetirar box tapped just before.
        QTRY_COMPARE(b.amb->valor("SELECT PDFNOV || RETPDV FROM F530PDF WHERE CODPDF = 24").toString(),
                     QStringLiteral("SS"));
    }

    void senhaSupervisor_doMenuGeraOCodigo_data() { entradas(); }
    void senhaSupervisor_doMenuGeraOCodigo() {
        QFETCH(bool, comToque);
        j.toque = comToque;
        // The right is written before abreMenu() reads the user, so the menu offers the Supervisor
        // entry.
        abreMenu(QStringLiteral("UPDATE F599USU SET USASUP = 'S' WHERE CODUSU = 15;"));
        j.toca(j.comTexto(QStringLiteral("Supervisor")));
        QTRY_COMPARE(b.nomeTela(), QStringLiteral("SenhaSupervisor"));
        QVERIFY(QQuickTest::qWaitForPolish(jan()));
        auto* s = b.tv->navegador().atual<SenhaSupervisor>();
        QCOMPARE(s->datPdf(), QStringLiteral("07/03/2024"));
        j.toca(porNome(QStringLiteral("btSenha")));
        // Both fields are empty, so a single alert has to name both and no code is generated.
        QTRY_COMPARE(b.alerta(), QStringLiteral("Informe o CÓDIGO do pedido.\nInforme o VENDEDOR.\n"));
        j.toca(j.comTexto(QStringLiteral("OK")));
        QTRY_COMPARE(b.popups().quantidade(), 0);
        j.toca(porNome(QStringLiteral("codPdf")));
        // The tap before this gives the field the focus; without it the typed digits would not
        // reach codPdf.
        QTest::keyClick(jan(), '3');
        QTest::keyClick(jan(), '0');
        QCOMPARE(s->codPdf(), QStringLiteral("30"));
        j.toca(escolher(QStringLiteral("codVen")));
        QTRY_VERIFY(j.comTexto(QStringLiteral("150 - Maria")));
        j.toca(j.comTexto(QStringLiteral("150 - Maria")));
        // The screen keeps the picked entry as shown, number and name together, and not the bare
        // number.
        QTRY_COMPARE(s->codVen(), QStringLiteral("150 - Maria"));
        QTest::keyClick(jan(), Qt::Key_Escape);
        QVERIFY(QQuickTest::qWaitForPolish(jan()));
        j.toca(porNome(QStringLiteral("btSenha")));
        // Worked by hand for 07/03/2024, order 30, salesperson 150.
        QTRY_COMPARE(porNome(QStringLiteral("senPdf"))->property("text").toString(), QStringLiteral("2851943"));
    }
    void cadastroPedidos_deslizeParaAEsquerdaAbreOsItens_data() { entradas(); }
    void cadastroPedidos_deslizeParaAEsquerdaAbreOsItens() {
        QFETCH(bool, comToque);
        j.toque = comToque;
        auto* pedidos = abreNaJanela<Pedidos>({"telas_pedidos.sql"}, {}, QStringLiteral("Pedidos"));
        QVERIFY(pedidos);
        QQuickItem* linha = j.linha(vista(), 0);
        QVERIFY(rotulo(linha).startsWith(QLatin1String("Pedido: 7")));
        j.toca(linha);
        QTRY_COMPARE(pedidos->selecionado(), 0);
        j.toca(porNome(QStringLiteral("btVisualizar")));
        QTRY_COMPARE(b.nomeTela(), QStringLiteral("CadastroPedidos"));
        QCOMPARE(b.tv->navegador().atual<CadastroPedidos>()->pedidoVo().CODPDF, 7);
        QVERIFY(QQuickTest::qWaitForPolish(jan()));
        const QPoint c = JanelaTeste::centro(porNome(QStringLiteral("obsPdf")));
        // Goes up by 200 pixels, from 60 above the centre of the notes field to 260 above it, so a
        // drag that begins on an input field is covered too.
        j.desliza(c - QPoint(0, 60), c + QPoint(0, -260)); // a vertical drag only scrolls
        QCOMPARE(b.nomeTela(), QStringLiteral("CadastroPedidos"));
        // The swipe starts from the middle of the window and covers 300 pixels to the left; the
        // same gesture on a list asks for the next page, here it opens the order's items.
        const QPoint m(jan()->width() / 2, jan()->height() / 2);
        j.desliza(m + QPoint(150, 0), m - QPoint(150, 0));
        QTRY_COMPARE(b.nomeTela(), QStringLiteral("ItensPedido"));
    }
};

// Written out in place of the QTEST_MAIN macro because the shared OpenGL contexts and QtWebView
// have to be set up before the application object exists.
int main(int argc, char** argv) {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QtWebView::initialize();
    QApplication app(argc, argv);
    // Declared after app, so the test object and the windows and engine it still holds are
    // destroyed while the application object is alive.
    TstTelasGestos t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_telas_gestos.moc"
