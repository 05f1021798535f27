// Screenshots for reviewers (not a test): the customer, product, receivables, reminder, order,
// order-item, stock-count and message screens, each on its own throw-away database with sample
// rows; the "exemplo-" ones on the sample company as `servidor_empresa --sql` seeds it, a row
// tapped with a real mouse click.
// capturas_telas <pasta>
#include "AmbienteTeste.h"
#include "GravaTela.h"
#include "EmpresaExemplo.h"
#include "RelogioTeste.h"
#include "TrilhoVenda.h"
#include "controllers/ClienteController.h"
#include "controllers/EstoqueController.h"
#include "controllers/MensagemController.h"
#include "controllers/PedidoController.h"
#include "controllers/UsuarioController.h"
#include "platform/Aplicacao.h"
#include "views/Agendas.h"
#include "views/CadastroClientes.h"
#include "views/Clientes.h"
#include "views/EstoqueDatas.h"
#include "views/ItensPedido.h"
#include "models/RegistroObservavel.h"
#include "views/Mensagens.h"
#include "views/Pedidos.h"
#include "views/SenhaSupervisor.h"
#include "views/Produtos.h"

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtWebView/QtWebView>
#include <functional>
#include <unistd.h>

namespace {
// One picture and the data it needs. captura() applies the members in the order fixtures, sql,
// monta, so each step can build on the one before.
struct Cena {
    QString arquivo;
    QStringList fixtures;
    // Runs after the fixtures and may therefore change their rows, as the PDFNOV update of
    // itens-pedido-produtos.png does to order 7. Empty runs nothing.
    QString sql;
    // Drives the screens after start-up and after its pop-ups were closed. What it leaves open is
    // what the picture shows.
    std::function<void(TrilhoVenda&)> monta;
    // On the sample company (its own user) instead of the fixtures' device user.
    bool exemplo = false;
};

// Builds a separate environment and app for each scene, so rows and selections do not carry over
// to the next one. amb is declared before tv and so outlives it. Returns whether the picture was
// written.
bool captura(const QString& pasta, const Cena& c) {
    AmbienteTeste amb;
    TrilhoVenda tv;
    if (c.exemplo)
        amb.executaScript(EmpresaExemplo().comandosSql().join(QStringLiteral(";\n")));
    else
        amb.carregaFixture(QStringLiteral("usuario_padrao.sql"));
    // These are loaded in list order, on top of either user; the sample company scenes leave the
    // list empty.
    for (const QString& f : c.fixtures)
        amb.carregaFixture(f);
    if (!c.sql.isEmpty())
        amb.executaScript(c.sql);
    // The user row has to be in the database by now, whether it came from usuario_padrao.sql or
    // from the sample company.
    tv.usuarioController()->getUsuario(UsuarioController::somenteReais());
    tv.inicia();
    QTest::qWait(300);
    // The wait before this lets start-up pop-ups appear, so that they are closed here and do not
    // cover the screen of the scene.
    tv.popups().fechaTodos();
    c.monta(tv);
    // Gives pushes, callouts and clicks made by monta time to be drawn before the picture is
    // taken.
    QTest::qWait(700);
    const bool ok = GravaTela::grava(tv, pasta + QLatin1Char('/') + c.arquivo);
    tv.popups().fechaTodos();
    return ok;
}

// Opens the customer list and selects the row whose RAZCLI is exactly razao, upper and lower case
// included. An unknown name or a null list selects nothing. Clientes stays the current screen,
// which callers rely on when they fetch it again to press its buttons.
void abreLinha(TrilhoVenda& tv, const QString& razao) {
    tv.navegador().push(QStringLiteral("Clientes"));
    auto* lista = tv.navegador().atual<Clientes>();
    const auto& d = tv.clienteController()->dataProvider();
    for (int i = 0; d && i < d->size(); ++i)
        if (d->at(i).RAZCLI == razao)
            lista->setSelecionado(i);
}

// Depth-first search by objectName that tests a parent before its children. A hidden item hides
// its whole branch from the search, so a list of a covered screen is not returned. Gives nullptr
// when nothing matches.
QQuickItem* achaVisivel(QQuickItem* i, const QString& nome) {
    if (!i->isVisible())
        return nullptr;
    if (i->objectName() == nome)
        return i;
    for (QQuickItem* f : i->childItems())
        if (QQuickItem* r = achaVisivel(f, nome))
            return r;
    return nullptr;
}

// A mouse click on the n-th row of the list shown.
void tocaLinha(TrilhoVenda& tv, int n) {
    auto* janela = qobject_cast<QQuickWindow*>(tv.engine()->rootObjects().value(0));
    // Lets the screen just pushed be laid out; before that the rows may not exist or have their
    // final place.
    QTest::qWait(200);
    QQuickItem* lista = achaVisivel(janela->contentItem(), QStringLiteral("vista"));
    QQuickItem* linha = nullptr;
    // itemAtIndex counts from 0, so tocaLinha(tv, 2) means the third row. It gives null for a row
    // the view has not created, and linha also stays null when no list was found; in both cases no
    // click is sent.
    if (lista)
        QMetaObject::invokeMethod(lista, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, linha), Q_ARG(int, n));
    if (linha)
        QTest::mouseClick(janela, Qt::LeftButton, {},
                          linha->mapToScene(QPointF(linha->width() / 2, linha->height() / 2)).toPoint());
}

// Opens the n-th visible callout button of the current screen captioned `texto`.
bool abreCallout(QQuickItem* item, const QString& texto, int& n) {
    // Hidden branches are left out and so do not use up a count: n runs over the buttons that can
    // be seen, in the order of the item tree.
    if (!item->isVisible())
        return false;
    // The countdown stands last in the condition, so only a button that passes both other tests
    // lowers n. Because n is a reference, the whole recursion shares one counter: with n = 2 the
    // first match leaves 1, the second leaves 0 and the third is taken.
    if (item->property("larguraPainel").isValid() && item->property("text").toString() == texto && n-- == 0) {
        // Emits the signal directly, without a pointer position, so the button need not be
        // scrolled into view.
        QMetaObject::invokeMethod(item, "clicked");
        return true;
    }
    for (QQuickItem* filho : item->childItems())
        if (abreCallout(filho, texto, n))
            return true;
    return false;
}
// Opens the n-th picker of the current screen with a real mouse click on its "Escolher".
bool tocaEscolher(QQuickItem* item, int& n, QQuickWindow* janela) {
    if (!item->isVisible())
        return false;
    // Counts as abreCallout() does, from 0 and only over matching buttons. The difference is the
    // click below, which travels through the window's mouse handling instead of calling the
    // signal.
    if (item->property("larguraPainel").isValid() && item->property("text").toString() == QLatin1String("Escolher") &&
        n-- == 0) {
        // mouseClick expects window coordinates, so the middle of the button is mapped from its
        // own: for a button 80 wide and 40 high, the point (40, 20) is mapped.
        QTest::mouseClick(janela, Qt::LeftButton, {},
                          item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
        return true;
    }
    for (QQuickItem* filho : item->childItems())
        if (tocaEscolher(filho, n, janela))
            return true;
    return false;
}
// Takes n by value; this copy is the counter the recursive search counts down. Waits by itself, so
// a scene can call it straight after a push.
void tocaEscolher(TrilhoVenda& tv, int n) {
    auto* janela = qobject_cast<QQuickWindow*>(tv.engine()->rootObjects().value(0));
    QTest::qWait(200);
    tocaEscolher(janela->contentItem(), n, janela);
}
// n is 0 for the first matching button and is counted down in this copy. There is no wait here,
// unlike in tocaEscolher() and rolaAoFim(), so scenes wait 200 ms themselves after opening a
// screen, or its buttons might not be there yet.
void abreCallout(TrilhoVenda& tv, const QString& texto, int n = 0) {
    auto* janela = qobject_cast<QQuickWindow*>(tv.engine()->rootObjects().value(0));
    abreCallout(janela->contentItem(), texto, n);
}
// Scrolls the first visible flickable of the current screen to its end.
bool rolaAoFim(QQuickItem* item) {
    if (!item->isVisible())
        return false;
    // inherits() compares class names along the base classes, so list views match as well. The
    // parent is tested first, which makes the outermost flickable the one that scrolls.
    if (item->inherits("QQuickFlickable")) {
        // The last scroll position is the content height less the visible height: 1500 in a view
        // of 600 gives 900. Content of 400 would give -200, which qMax raises to 0 so that a short
        // page stays at its top.
        item->setProperty("contentY", qMax(0.0, item->property("contentHeight").toReal() - item->height()));
        return true;
    }
    for (QQuickItem* filho : item->childItems())
        if (rolaAoFim(filho))
            return true;
    return false;
}
// The wait comes first because the content height is only right once the screen has been laid out.
void rolaAoFim(TrilhoVenda& tv) {
    auto* janela = qobject_cast<QQuickWindow*>(tv.engine()->rootObjects().value(0));
    QTest::qWait(200);
    rolaAoFim(janela->contentItem());
}
// The item screen of order 7 of the item-screen sample, as the header screen opens it.
ItensPedido* abreItens(TrilhoVenda& tv) {
    // Fills in the order header by hand instead of going through the header screen. CODEMP 1 and
    // CODPDF 7 must stay as they are: itensDoPedido and itensComFiguras insert their rows under
    // these keys.
    Pedido p;
    p.CODEMP = 1;
    p.CODPDF = 7;
    p.CODCLI = 5;
    p.CODTRA = 1;
    p.CODCON = 6;
    p.CODOPE = 4;
    p.CODVEN = 150;
    p.SITPDF = QStringLiteral("D");
    p.RETPDV = QStringLiteral("N");
    p.PDFORC = QStringLiteral("N");
    // The navigator is the parent and deletes the holder, so it lives on after this function
    // returns, while the item screen uses it.
    auto* holder = new RegistroObservavel(&tv.navegador());
    holder->define(p);
    // Asks for the total with the same company and order numbers as set above. The item rows must
    // be in the database by then, which holds because captura() runs the scene's sql before monta.
    p.TOTPDF = tv.pedidoController()->getTotalPedido(QStringLiteral("1"), QStringLiteral("7"), QStringLiteral("0")).toDouble();
    // The second call hands over the record again, now with its total.
    holder->define(p);
    // The variant is made to hold a plain QObject*, not the derived pointer type, which fromValue
    // would otherwise store.
    tv.navegador().push(QStringLiteral("ItensPedido"), QVariant::fromValue<QObject*>(holder));
    return tv.navegador().atual<ItensPedido>();
}

// The figures agree with each other and should be changed together. VLRTOT is QTDPRO times VLRUNT:
// 10 x 9.5 = 95, 2 x 123.45 = 246.9 and 12 x 9 = 108, which add up to the TOTPDF of 449.9. TOTFLX
// 12 is the sum of USOFLX, from the third row alone. VLRSTB is not part of the total.
const QString itensDoPedido = QStringLiteral(
    "INSERT INTO F530IPF (CODEMP, CODPDF, CODINT, CODPRO, CODCCU, CODPDV, QTDPRO, VLRUNT, VLRTOT, USOFLX, QTDFAT, "
    "VLRFAT, MAXDCT, PRCVEN, PRCTAB, VLRSTB, TABCOS, CODCOS, GERFLX, ITMPRM, SITIPF, SITFLX, PDFNOV, DELITM) VALUES "
    "(1, 7, 0, 100, 10, 0, 10, 9.5, 95, 0, 0, 0, 10, 10, 10, 0, 5, 3, 0, 'N', 'D', 'N', 'N', 'N'), "
    "(1, 7, 0, 400, 10, 0, 2, 123.45, 246.9, 0, 0, 0, 0, 123.45, 123.45, 30.01, 0, 5, 0, 'N', 'D', 'N', 'N', 'N'), "
    "(1, 7, 0, 600, 10, 0, 12, 9, 108, 12, 0, 0, 10, 10, 10, 0, 0, 3, 0, 'N', 'D', 'N', 'N', 'N'); "
    "UPDATE F530PDF SET TOTPDF = 449.9, TOTFLX = 12, PDFNOV = 'N' WHERE CODPDF = 7;");

// Figures of every kind in the item rows: a unit price of three decimals, thousands, a fraction.
const QString itensComFiguras = QStringLiteral(
    "INSERT INTO F530IPF (CODEMP, CODPDF, CODINT, CODPRO, CODCCU, CODPDV, QTDPRO, VLRUNT, VLRTOT, USOFLX, QTDFAT, "
    "VLRFAT, MAXDCT, PRCVEN, PRCTAB, VLRSTB, TABCOS, CODCOS, GERFLX, ITMPRM, SITIPF, SITFLX, PDFNOV, DELITM) VALUES "
    "(1, 7, 0, 100, 10, 0, 12, 20.482, 245.784, 0, 0, 0, 10, 20.482, 20.482, 0, 0, 3, 0, 'N', 'D', 'N', 'N', 'N'), "
    "(1, 7, 0, 400, 10, 0, 1.5, 123.45, 185.175, 0, 0, 0, 0, 123.45, 123.45, 30.01, 0, 5, 0, 'N', 'D', 'N', 'N', "
    "'N'), "
    "(1, 7, 0, 600, 10, 0, 1200, 9.5, 11400, 120.5, 0, 0, 10, 10, 10, 0, 0, 3, 0, 'N', 'D', 'N', 'N', 'N'); "
    "UPDATE F530PDF SET TOTPDF = 11830.96, TOTFLX = 120.5, PDFNOV = 'N' WHERE CODPDF = 7;");
} // namespace

// Runs the scenes one after another in a single process and reports through the exit code whether
// each picture was written. The clock is set before the first scene opens its database, so it is
// in place for the first connection.
int main(int argc, char** argv) {
    GravaTela::preparaProcesso();
    Aplicacao app(argc, argv);
    const QString pasta = GravaTela::pasta(argc, argv);
    RelogioTeste::defineLocal(QStringLiteral("2024-03-07T10:00:00"));

    // The insert names no columns, so the values have to follow the column order of F510AGE. The
    // dates fit the clock set above: the first event is at 10:30 on the same day, half an hour
    // ahead, the others one and four days later.
    const QString eventos = QStringLiteral(
        "INSERT INTO F510AGE VALUES (1, 150, 1, 10, '2024-03-07', '10:30', 'Visita ao Bar do Zé', 'Levar a "
        "tabela nova', 'S', '+1 hours'),"
        "(2, 150, 1, 10, '2024-03-08', '14:00', 'Reunião de vendas', 'Metas de março', 'N', ''),"
        "(3, 150, 1, 10, '2024-03-11', '09:15', 'Entrega de amostras', 'Mercado Novo', 'S', '+30 minutes');");
    // Each entry gives file, fixtures, sql, monta and, for the sample company, a closing true;
    // where that is left out, exemplo stays false and the device user is loaded.
    const QList<Cena> cenas{
        {"exemplo-produtos.png",
         {},
         {},
         [](TrilhoVenda& tv) { tv.navegador().push(QStringLiteral("Produtos")); },
         true},
        {"exemplo-produto-tocado.png",
         {},
         {},
         [](TrilhoVenda& tv) {
             tv.navegador().push(QStringLiteral("Produtos"));
             // Index 2 is the third row. tocaLinha() waits for the layout itself, so no wait is
             // needed after the push.
             tocaLinha(tv, 2);
         },
         true},
        {"exemplo-mensagens.png",
         {},
         {},
         [](TrilhoVenda& tv) { tv.navegador().push(QStringLiteral("Mensagens")); },
         true},
        {"produtos.png",
         {"telas_produtos.sql"},
         {},
         [](TrilhoVenda& tv) {
             tv.navegador().push(QStringLiteral("Produtos"));
             tv.navegador().atual<Produtos>()->lstProdutos_clickHandler(0);
         }},
        {"produtos-filtro.png",
         {"telas_produtos.sql"},
         {},
         [](TrilhoVenda& tv) {
             tv.navegador().push(QStringLiteral("Produtos"));
             QTest::qWait(200);
             abreCallout(tv, QStringLiteral("Filtro"));
         }},
        {"info-financ-filtro.png",
         {"financeiro_titulos.sql"},
         {},
         [](TrilhoVenda& tv) {
             tv.navegador().push(QStringLiteral("InfoFinanc"));
             QTest::qWait(200);
             abreCallout(tv, QStringLiteral("Filtro"));
         }},
        {"clientes-filtro.png",
         {"cidades.sql", "clientes.sql"},
         {},
         [](TrilhoVenda& tv) {
             tv.navegador().push(QStringLiteral("Clientes"));
             QTest::qWait(200);
             abreCallout(tv, QStringLiteral("Filtro"));
         }},
        {"cadastro-clientes-cidade.png",
         {"cidades.sql", "clientes.sql"},
         // The picker opens on SC for the company 1 user: give that state cities to list.
         QStringLiteral("INSERT INTO F510CID (CODCID, NOMCID, ESTCID) VALUES"
                        " (20, 'FLORIANOPOLIS', 'SC'), (21, 'BLUMENAU', 'SC'), (22, 'JOINVILLE', 'SC')"),
         [](TrilhoVenda& tv) {
             tv.navegador().push(QStringLiteral("CadastroClientes"));
             QTest::qWait(200);
             // The 2 picks the third visible button captioned "Escolher". Adding or moving a
             // picker on this screen changes which one opens.
             abreCallout(tv, QStringLiteral("Escolher"), 2);
         }},
        {"clientes.png",
         {"cidades.sql", "clientes.sql"},
         {},
         [](TrilhoVenda& tv) { abreLinha(tv, "BAR DO ZE"); }},
        {"cadastro-clientes.png",
         {"cidades.sql", "clientes.sql"},
         {},
         [](TrilhoVenda& tv) {
             abreLinha(tv, "BAR DO ZE");
             // The button handler works on the selected customer, so abreLinha() has to come
             // first.
             tv.navegador().atual<Clientes>()->btAbrir_clickHandler();
         }},
        {"cadastro-clientes-fim.png",
         {"cidades.sql", "clientes.sql"},
         {},
         [](TrilhoVenda& tv) {
             abreLinha(tv, "BAR DO ZE");
             tv.navegador().atual<Clientes>()->btAbrir_clickHandler();
             rolaAoFim(tv);
         }},
        {"cadastro-clientes-faltas.png",
         {"cidades.sql", "clientes.sql"},
         {},
         [](TrilhoVenda& tv) {
             tv.navegador().push(QStringLiteral("CadastroClientes"));
             // Presses save on a new form in which nothing was filled in. The handler is found by
             // name through the meta-object, so the screen has to keep it invokable under this
             // name.
             QMetaObject::invokeMethod(tv.navegador().tela(), "btSalvar_clickHandler");
         }},
        {"info-financ.png",
         {"financeiro_titulos.sql"},
         {},
         [](TrilhoVenda& tv) { tv.navegador().push(QStringLiteral("InfoFinanc")); }},
        {"agendas.png", {}, eventos, [](TrilhoVenda& tv) { tv.navegador().push(QStringLiteral("Agendas")); }},
        {"agendas-filtro.png",
         {},
         eventos,
         [](TrilhoVenda& tv) {
             tv.navegador().push(QStringLiteral("Agendas"));
             QTest::qWait(200);
             abreCallout(tv, QStringLiteral("Filtro"));
         }},
        {"cadastro-agenda.png",
         {},
         eventos,
         [](TrilhoVenda& tv) {
             tv.navegador().push(QStringLiteral("Agendas"));
             auto* a = tv.navegador().atual<Agendas>();
             // The selection has to be made before the button is pressed, since the handler opens
             // the selected event.
             a->setSelecionado(0);
             a->btVisualizar_clickHandler();
         }},
        {"cadastro-agenda-hora.png",
         {},
         eventos,
         [](TrilhoVenda& tv) {
             tv.navegador().push(QStringLiteral("Agendas"));
             auto* a = tv.navegador().atual<Agendas>();
             a->setSelecionado(0);
             a->btVisualizar_clickHandler();
             QTest::qWait(200);
             abreCallout(tv, QStringLiteral("Escolher"));
         }},
        {"cadastro-pedidos-cliente.png",
         {"telas_pedidos.sql"},
         {},
         [](TrilhoVenda& tv) {
             tv.navegador().push(QStringLiteral("CadastroPedidos"));
             QTest::qWait(200);
             abreCallout(tv, QStringLiteral("Escolher"));
         }},
        // A picker as a tap opens it: its close button, nothing chosen yet.
        {"cadastro-pedidos-condicao.png",
         {"telas_pedidos.sql"},
         {},
         [](TrilhoVenda& tv) {
             tv.navegador().push(QStringLiteral("CadastroPedidos"));
             // Counted from 0, so this is the fourth picker of the screen.
             tocaEscolher(tv, 3);
         }},
        {"cadastro-pedidos-fim.png",
         {"telas_pedidos.sql"},
         {},
         [](TrilhoVenda& tv) {
             tv.navegador().push(QStringLiteral("CadastroPedidos"));
             rolaAoFim(tv);
         }},
        {"estoque-datas.png",
         {"telas_estoque.sql"},
         {},
         [](TrilhoVenda& tv) {
             abreLinha(tv, "BAR DO ZE");
             tv.navegador().atual<Clientes>()->btEstoque_clickHandler();
         }},
        {"estoque-cliente.png",
         {"telas_estoque.sql"},
         {},
         [](TrilhoVenda& tv) {
             abreLinha(tv, "BAR DO ZE");
             tv.navegador().atual<Clientes>()->btEstoque_clickHandler();
             // The stock button has moved the navigator on, so the current screen is now
             // EstoqueDatas and no longer Clientes. A date has to be chosen there before its view
             // button is pressed.
             auto* d = tv.navegador().atual<EstoqueDatas>();
             d->lstDatas_clickHandler(0);
             d->btVisualizar0_clickHandler();
         }},
        {"pedidos.png",
         {"telas_pedidos.sql"},
         {},
         [](TrilhoVenda& tv) {
             tv.navegador().push(QStringLiteral("Pedidos"));
             auto* p = tv.navegador().atual<Pedidos>();
             // The start date is set and the filter applied before a row is selected, because the
             // index 2 counts in the list as filtered from 01/03/2024.
             p->setSearchINI(QStringLiteral("01/03/2024"));
             p->btFiltar_clickHandler();
             p->setSelecionado(2);
         }},
        {"pedidos-filtro.png",
         {"telas_pedidos.sql"},
         {},
         [](TrilhoVenda& tv) {
             tv.navegador().push(QStringLiteral("Pedidos"));
             QTest::qWait(200);
             abreCallout(tv, QStringLiteral("Filtro"));
         }},
        {"cadastro-pedidos-novo.png",
         {"telas_pedidos.sql"},
         {},
         [](TrilhoVenda& tv) {
             tv.navegador().push(QStringLiteral("CadastroPedidos"));
             // Called by name because this program does not include the header of the order form.
             // The form is still new and empty when the items button is pressed.
             QMetaObject::invokeMethod(tv.navegador().tela(), "btItens_clickHandler");
         }},
        {"cadastro-pedidos-gravado.png",
         {"telas_pedidos.sql"},
         {},
         [](TrilhoVenda& tv) {
             tv.navegador().push(QStringLiteral("Pedidos"));
             auto* p = tv.navegador().atual<Pedidos>();
             p->setSelecionado(0);
             p->btVisualizar_clickHandler();
         }},
        {"cadastro-pedidos-faturado.png",
         {"telas_pedidos.sql"},
         {},
         [](TrilhoVenda& tv) {
             tv.navegador().push(QStringLiteral("Pedidos"));
             auto* p = tv.navegador().atual<Pedidos>();
             // The situation is chosen first: row 0 below is then taken from the list for that
             // choice.
             p->spinnerSituacao_clickHandler(4);
             p->setSelecionado(0);
             p->btVisualizar_clickHandler();
         }},
        {"senha-supervisor.png",
         {"telas_pedidos.sql"},
         {},
         [](TrilhoVenda& tv) {
             tv.navegador().push(QStringLiteral("SenhaSupervisor"));
             auto* s = tv.navegador().atual<SenhaSupervisor>();
             // The steps build on each other: the order number is set before listing, and the
             // seller, third in the list, is chosen before the password is asked for.
             s->setCodPdf(QStringLiteral("30"));
             s->btListar_clickHandler();
             s->spinnerVendedor_clickHandler(2);
             s->btSenha_clickHandler();
         }},
        {"mensagens.png",
         {"mensagens.sql"},
         {},
         [](TrilhoVenda& tv) { tv.navegador().push(QStringLiteral("Mensagens")); }},
        {"cadastro-mensagens.png",
         {"mensagens.sql"},
         {},
         [](TrilhoVenda& tv) {
             tv.navegador().push(QStringLiteral("Mensagens"));
             auto* m = tv.navegador().atual<Mensagens>();
             // Selects in the list of sent messages, whose first row is index 0, before the view
             // button is pressed.
             m->setSelEnviada(0);
             m->btVisualizar_clickHandler();
         }},
        {"cadastro-mensagens-nova.png",
         {"mensagens.sql"},
         {},
         [](TrilhoVenda& tv) { tv.navegador().push(QStringLiteral("CadastroMensagens")); }},
        {"mensagens-enviadas.png",
         {"mensagens.sql"},
         {},
         [](TrilhoVenda& tv) {
             tv.navegador().push(QStringLiteral("Mensagens"));
             auto* janela = qobject_cast<QQuickWindow*>(tv.engine()->rootObjects().value(0));
             QTest::qWait(200);
             // A std::function and not auto, because the lambda calls itself and needs a name with
             // a known type. It captures itself by reference, which holds as it is only used
             // inside this scene.
             std::function<QQuickItem*(QQuickItem*)> aba = [&](QQuickItem* i) -> QQuickItem* {
                 // Compares only the beginning, so a caption that goes on after this word is still
                 // found.
                 if (i->property("text").toString().startsWith(QLatin1String("Enviadas")))
                     return i;
                 for (QQuickItem* f : i->childItems())
                     if (QQuickItem* r = aba(f))
                         return r;
                 return nullptr;
             };
             if (QQuickItem* b = aba(janela->contentItem()))
                 QTest::mouseClick(janela, Qt::LeftButton, {},
                                   b->mapToScene(QPointF(b->width() / 2, b->height() / 2)).toPoint());
         }},
        {"cadastro-mensagens-destinatarios.png",
         {"mensagens.sql"},
         {},
         [](TrilhoVenda& tv) {
             tv.navegador().push(QStringLiteral("CadastroMensagens"));
             QTest::qWait(200);
             abreCallout(tv, QStringLiteral("Adicionar"));
         }},
        {"itens-pedido-produtos.png",
         {"telas_itens.sql"},
         QStringLiteral("UPDATE F530PDF SET PDFNOV = 'N' WHERE CODPDF = 7"),
         [](TrilhoVenda& tv) {
             ItensPedido* t = abreItens(tv);
             QTest::qWait(200);
             // The callout is opened first, then the search runs, so the picture shows the panel
             // with its results.
             abreCallout(tv, QStringLiteral("Produtos"));
             t->setSearchDES(QStringLiteral("a"));
             t->btListar_clickHandler();
         }},
        {"itens-pedido.png",
         {"telas_itens.sql"},
         itensDoPedido,
         [](TrilhoVenda& tv) {
             ItensPedido* t = abreItens(tv);
             // The search has to be listed before product 0 can be picked from it, and the
             // quantity is entered for the product picked. The last step selects the second item
             // row of the order, as the index counts from 0.
             t->setSearchDES(QStringLiteral("REFRIGERANTE"));
             t->btListar_clickHandler();
             t->spinnerProduto_clickHandler(0);
             t->qtdPro_changeHandler(QStringLiteral("6"));
             t->setSelecionado(1);
         }},
        {"itens-pedido-figuras.png",
         {"telas_itens.sql"},
         itensComFiguras,
         [](TrilhoVenda& tv) {
             // The rows of itensComFiguras add up as 245.784 + 185.175 + 11400 = 11830.959, stored
             // in TOTPDF as 11830.96. The quantity typed below uses the decimal comma, as a user
             // would enter it.
             ItensPedido* t = abreItens(tv);
             t->setSearchDES(QStringLiteral("AGUA"));
             t->btListar_clickHandler();
             t->spinnerProduto_clickHandler(0);
             t->qtdPro_changeHandler(QStringLiteral("1,5"));
         }},
        {"itens-pedido-faixa.png",
         {"telas_itens.sql"},
         itensDoPedido,
         [](TrilhoVenda& tv) {
             ItensPedido* t = abreItens(tv);
             t->setSearchDES(QStringLiteral("REFRIGERANTE"));
             t->btListar_clickHandler();
             // The product is picked before the "Faixa" callout is opened, so the panel is shown
             // with a product chosen.
             t->spinnerProduto_clickHandler(0);
             QTest::qWait(200);
             abreCallout(tv, QStringLiteral("Faixa"));
         }},
        {"itens-pedido-calculadora.png",
         {"telas_itens.sql"},
         itensDoPedido,
         [](TrilhoVenda& tv) {
             ItensPedido* t = abreItens(tv);
             QTest::qWait(200);
             abreCallout(tv, QStringLiteral("Calc."));
             Calculadora* c = t->calculadora();
             // Keys in 12 + 3 * 2, where the first two digits form one number. No equals key
             // follows, so the picture shows a calculation still in progress.
             c->digito(1);
             c->digito(2);
             c->operador(QStringLiteral("+"));
             c->digito(3);
             c->operador(QStringLiteral("*"));
             c->digito(2);
         }},
    };
    bool ok = true;
    for (const Cena& c : cenas)
        ok &= captura(pasta, c);
    return ok ? 0 : 1;
}
