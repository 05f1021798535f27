// The alert and confirmation pop-ups: line breaking, callbacks, stacking, and that the window
// really shows what the host holds.
#include "AmbienteTeste.h"
#include "AvisosQml.h"
#include "RelogioTeste.h"
#include "TrilhoVenda.h"
#include "controllers/UsuarioController.h"
#include "views/Login.h"
#include "views/MenuPrincipal.h"
#include "platform/Navigator.h"
#include "platform/Popups.h"
#include "views/Tela.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtWebView/QtWebView>

namespace {
// A pop-up screen that closes itself while it is being created.
class FechaAoCriar : public Tela {
public:
    using Tela::Tela;
    // Static because the pop-up host builds the screen from its registered name and the test never
    // holds the instance. It keeps its value between data rows, so the test zeroes it before each
    // use.
    static inline int mostradas = 0;
    void inicializa() override { fecha(); }
    void mostra() override { ++mostradas; }
};
} // namespace

// QtTest runs each private slot as a test, except that initTestCase, init and cleanup are hooks
// and a slot ending in _data supplies the rows for its namesake. Some tests drive only the pop-up
// stack through TrilhoVenda, while the janela tests also start the QML window and compare its
// items with that stack.
class TstPopups : public QObject {
    Q_OBJECT
private:
    // Rebuilt by init and dropped by cleanup around every data row, so fixtures loaded by one test
    // do not rest on an object left by another.
    std::unique_ptr<AmbienteTeste> amb;

    // Depth-first search that returns the first visible item with the given objectName, or null.
    // Because hidden items do not match, the same call can wait for an item to appear and,
    // negated, for it to go away.
    static QQuickItem* procura(QQuickItem* raiz, const QString& nome) {
        if (!raiz)
            return nullptr;
        if (raiz->objectName() == nome && raiz->isVisible())
            return raiz;
        for (QQuickItem* c : raiz->childItems())
            if (QQuickItem* r = procura(c, nome))
                return r;
        return nullptr;
    }
    // Collects every visible match, parent before children and siblings in childItems order. The
    // stacking test relies on that order when it takes index 0 as the older pop-up.
    static QList<QQuickItem*> todos(QQuickItem* raiz, const QString& nome) {
        QList<QQuickItem*> l;
        if (!raiz)
            return l;
        if (raiz->objectName() == nome && raiz->isVisible())
            l << raiz;
        for (QQuickItem* c : raiz->childItems())
            l += todos(c, nome);
        return l;
    }

private slots:
    void initTestCase() { AvisosQml::instala(); }
    // Messages gathered by an earlier test must go first, since the window tests fail on any entry
    // left in this list.
    void init() {
        AvisosQml::lista().clear();
        amb = std::make_unique<AmbienteTeste>();
    }
    void cleanup() { amb.reset(); }

    // With wrapping on, a line feed goes in front of each block of 40 UTF-16 units, so even a
    // short message gains a leading one and an empty message gains none. For example, 41 units
    // become a line feed, 40 units, another line feed and the last unit.
    void quebraDeLinhas_data() {
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<bool>("quebra");
        QTest::addColumn<QString>("mostrada");
        const QString q40(40, QLatin1Char('a'));
        QTest::newRow("vazia") << "" << true << "";
        QTest::newRow("curta") << "Informe a senha" << true << "\nInforme a senha";
        // The boundary case: a full block of 40 must not be followed by an extra empty line.
        QTest::newRow("exatamente 40") << q40 << true << "\n" + q40;
        QTest::newRow("41 unidades") << q40 + "b" << true << "\n" + q40 + "\nb";
        QTest::newRow("81 unidades") << q40 + q40 + "c" << true << "\n" + q40 + "\n" + q40 + "\nc";
        // The cut ignores word limits: the 40th unit is the first letter of "atualizar", so the
        // rest of the word starts the next line.
        QTest::newRow("quebra no meio da palavra")
            << "Não é permitido acessar os Pedidos sem atualizar" << true
            << "\nNão é permitido acessar os Pedidos sem a\ntualizar";
        // 39 letters plus the message's own line feed fill the first block. The inserted break
        // then follows directly, which gives two line feeds in a row.
        QTest::newRow("line feed conta como unidade")
            << QString(39, 'a') + "\nbc" << true << "\n" + QString(39, 'a') + "\n\nbc";
        QTest::newRow("sem quebra") << "Não é permitido acessar os Pedidos.\nAtualização EXPIRADA." << false
                                    << "Não é permitido acessar os Pedidos.\nAtualização EXPIRADA.";
    }
    void quebraDeLinhas() {
        QFETCH(QString, mensagem);
        QFETCH(bool, quebra);
        QFETCH(QString, mostrada);
        TrilhoVenda tv(false);
        MyAlert::show(mensagem, QStringLiteral("Erro"), nullptr, quebra);
        // Checked before topo() is dereferenced; a failed QCOMPARE leaves the function at once.
        QCOMPARE(tv.popups().quantidade(), 1);
        QCOMPARE(tv.popups().topo()->mensagem, mostrada);
        QCOMPARE(tv.popups().topo()->titulo, QStringLiteral("Erro"));
        tv.popups().okTopo();
        QCOMPARE(tv.popups().quantidade(), 0);
    }

    void confirmacao_botoes_data() {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<bool>("comCancelar");
        QTest::addColumn<QString>("chamadas");
        QTest::newRow("OK") << "ok" << true << "ok";
        QTest::newRow("Cancelar com funcao") << "cancela" << true << "nao";
        QTest::newRow("Cancelar sem funcao so fecha") << "cancela" << false << "";
        QTest::newRow("caixa de fechar nao chama nada") << "fecha" << true << "";
    }
    void confirmacao_botoes() {
        QFETCH(QString, botao);
        QFETCH(bool, comCancelar);
        QFETCH(QString, chamadas);
        TrilhoVenda tv(false);
        QStringList feitas;
        // Stays an empty std::function when comCancelar is false, which is how the "Cancelar sem
        // funcao" row shows that cancelling without a callback merely closes the pop-up.
        std::function<void()> fNo;
        if (comCancelar)
            fNo = [&] { feitas << "nao"; };
        MyConfirmation::show(
            QStringLiteral("Excluir o lembrete?"), QStringLiteral("Informação"), nullptr,
            [&] { feitas << "ok"; }, fNo);
        QCOMPARE(tv.popups().topo()->mensagem, QStringLiteral("Excluir o lembrete?")); // never wrapped
        if (botao == "ok")
            tv.popups().okTopo();
        else if (botao == "cancela")
            tv.popups().cancelaTopo();
        else
            tv.popups().fechaTopo();
        // Joining the calls checks their number as well as their kind: a callback run twice would
        // give "ok,ok" and fail.
        QCOMPARE(feitas.join(','), chamadas);
        QCOMPARE(tv.popups().quantidade(), 0);
    }

    void telaQueSeFechaAoCriar_data() {
        QTest::addColumn<bool>("alertaAbaixo");
        QTest::newRow("sozinha") << false;
        QTest::newRow("sobre um alerta") << true;
    }
    void telaQueSeFechaAoCriar() {
        QFETCH(bool, alertaAbaixo);
        TrilhoVenda tv(false);
        Navigator::registra<FechaAoCriar>(QStringLiteral("FechaAoCriar"));
        FechaAoCriar::mostradas = 0;
        if (alertaAbaixo)
            MyAlert::show(QStringLiteral("Antes"), QStringLiteral("Informação"));
        tv.popups().abreTela(QStringLiteral("FechaAoCriar"));
        // Closed already: it is not shown, and whatever lay below stays as it was.
        QCOMPARE(FechaAoCriar::mostradas, 0);
        // An alert opened beforehand must survive, so the self-closing screen may remove only
        // itself and never just the top entry.
        QCOMPARE(tv.popups().quantidade(), alertaAbaixo ? 1 : 0);
        if (alertaAbaixo)
            QCOMPARE(tv.popups().topo()->mensagem, QStringLiteral("\nAntes"));
    }

    void confirmacao_okAbreOutroPopup() {
        TrilhoVenda tv(false);
        MyConfirmation::show(QStringLiteral("Enviar?"), QStringLiteral("Confirmação"), nullptr,
                             [] { MyAlert::show(QStringLiteral("Enviado"), QStringLiteral("Informação")); });
        // The callback runs while the confirmation is still on the stack, so by the time the
        // confirmation closes it is no longer on top. Closing whatever is on top would remove the
        // new alert instead, which the title check below would catch.
        tv.popups().okTopo();
        // The new alert opened, then the confirmation closed under it.
        QCOMPARE(tv.popups().quantidade(), 1);
        QCOMPARE(tv.popups().topo()->titulo, QStringLiteral("Informação"));
        QCOMPARE(tv.popups().topo()->mensagem, QStringLiteral("\nEnviado"));
    }

    void janela_mostraOsPopupsEmPilha() {
        TrilhoVenda tv;
        tv.inicia();
        // The QTRY macros keep the event loop running while they poll, which QML needs to load and
        // to create or remove items.
        QTRY_VERIFY(!tv.engine()->rootObjects().isEmpty());
        auto* janela = qobject_cast<QQuickWindow*>(tv.engine()->rootObjects().first());
        QVERIFY(janela);
        QQuickItem* raiz = janela->contentItem();

        MyAlert::show(QStringLiteral("Primeiro"), QStringLiteral("Erro"));
        QTRY_VERIFY(procura(raiz, "mensagem"));
        QCOMPARE(procura(raiz, "mensagem")->property("text").toString(), QStringLiteral("\nPrimeiro"));
        tv.popups().okTopo();
        QTRY_VERIFY(!procura(raiz, "mensagem"));

        // A later pop-up shows too, and one opened over another lies above it.
        MyConfirmation::show(QStringLiteral("Segundo"), QStringLiteral("Confirmação"), nullptr, [] {});
        MyAlert::show(QStringLiteral("Terceiro"), QStringLiteral("Informação"));
        QTRY_COMPARE(todos(raiz, "mensagem").size(), 2);
        QList<QQuickItem*> msgs = todos(raiz, "mensagem");
        // No leading line feed here, because confirmations are shown unwrapped, unlike the alert
        // in the next check.
        QCOMPARE(msgs.at(0)->property("text").toString(), QStringLiteral("Segundo"));
        QCOMPARE(msgs.at(1)->property("text").toString(), QStringLiteral("\nTerceiro"));
        // Each pop-up covers the screen with 5 units to spare on every side; the newest on top.
        const QList<QQuickItem*> popups = todos(raiz, "popup");
        QCOMPARE(popups.size(), 2);
        for (QQuickItem* p : popups) {
            QCOMPARE(p->x(), -5.0);
            QCOMPARE(p->y(), -5.0);
            // The extra 10 is the 5 units on both sides: in a window 400 wide, a pop-up runs from
            // -5 to 405.
            QCOMPARE(p->width(), janela->width() + 10.0);
            QCOMPARE(p->height(), janela->height() + 10.0);
        }
        QVERIFY(popups.at(1)->z() > popups.at(0)->z());
        tv.popups().fechaTodos();
        QTRY_COMPARE(todos(raiz, "mensagem").size(), 0);
        QVERIFY2(AvisosQml::lista().isEmpty(), qPrintable(AvisosQml::lista().join('\n')));
    }

    void janela_bannerFlutuaAcimaDeTudo() {
        RelogioTeste::defineFuso("America/Sao_Paulo");
        // The clock is fixed before the application object is built. The event inserted below is
        // on this same date at 10:30, half an hour ahead, so the banner does not depend on the day
        // the test runs.
        RelogioTeste::defineLocal("2024-03-07T10:00:00");
        TrilhoVenda tv;
        amb->carregaFixture("usuarios_login.sql");
        amb->carregaFixture("agenda_eventos.sql");
        // The password is stored in the form criptografar returns, while the login screen is later
        // given the plain "1234".
        tv.usuarioController()->executa(
            QStringLiteral("UPDATE F599USU SET SENUSU = ?, EXPSEN = 'S' WHERE CODUSU = 15"),
            {UsuarioController::criptografar(QStringLiteral("1234"))});
        tv.usuarioController()->executa(QStringLiteral(
            "INSERT INTO F510AGE (CODEVE, CODVEN, CODEMP, CODCCU, DATEVE, HOREVE, TITEVE, CHKLEM, HORLEM) "
            "VALUES (9, 150, 1, 10, '2024-03-07', '10:30', 'Visita', 'S', '+1 hours')"));
        tv.inicia();
        QTRY_VERIFY(!tv.engine()->rootObjects().isEmpty());
        auto* janela = qobject_cast<QQuickWindow*>(tv.engine()->rootObjects().first());
        QQuickItem* raiz = janela->contentItem();
        QVERIFY(!procura(raiz, "banner"));

        // Expired at login: the login screen changes it first, then the menu opens with the banner.
        Login* l = tv.navegador().atual<Login>();
        l->setSenUsu(QStringLiteral("1234"));
        l->btOk_clickHandler();
        tv.popups().fechaTodos();
        // Clears the expired mark directly in the database, so the second click on the same login
        // screen goes through to the menu.
        tv.usuarioController()->executa(QStringLiteral("UPDATE F599USU SET EXPSEN = 'N'"));
        l->btOk_clickHandler();
        auto* m = tv.navegador().atual<MenuPrincipal>();
        QVERIFY(m && m->bannerVisivel());
        QTRY_VERIFY(procura(raiz, "banner"));
        QQuickItem* b = procura(raiz, "banner");
        QCOMPARE(b->x(), 0.0);
        QCOMPARE(b->y(), 70.0);
        QCOMPARE(b->width(), janela->width());
        QCOMPARE(b->height(), 33.0);
        QCOMPARE(b->property("documento").toString(), m->html());
        // Above the pop-ups: it is drawn after the pop-up layer.
        MyAlert::show(QStringLiteral("Aviso"), QStringLiteral("Informação"));
        QTRY_VERIFY(procura(raiz, "popup"));
        // z orders only items that share a parent. This confirms that the banner is a sibling of
        // the layer holding the pop-ups, without which the z check that follows would say nothing
        // about what covers what.
        QVERIFY(b->parentItem() == procura(raiz, "popup")->parentItem()->parentItem());
        QVERIFY(b->z() > 0);
        tv.popups().fechaTodos();

        // Logging out leaves no banner.
        m->btLogar_clickHandler();
        QTRY_VERIFY(!procura(raiz, "banner"));
        QCOMPARE(tv.navegador().nome(), QStringLiteral("Login"));
        QVERIFY2(AvisosQml::lista().isEmpty(), qPrintable(AvisosQml::lista().join('\n')));
    }

    // The two flags act independently: habilitado alone decides the opacity, 1.0 or 0.5, and
    // aberto alone decides whether the chrome is visible. The four rows cover every combination.
    void skin_estados_data() {
        QTest::addColumn<bool>("aberto");
        QTest::addColumn<bool>("habilitado");
        QTest::addColumn<QString>("estado");
        QTest::addColumn<double>("opacidade");
        QTest::addColumn<bool>("chromeVisivel");
        QTest::newRow("normal") << true << true << "normal" << 1.0 << true;
        QTest::newRow("disabled") << true << false << "disabled" << 0.5 << true;
        QTest::newRow("closed") << false << true << "closed" << 1.0 << false;
        QTest::newRow("disabledAndClosed") << false << false << "disabledAndClosed" << 0.5 << false;
    }
    void skin_estados() {
        QFETCH(bool, aberto);
        QFETCH(bool, habilitado);
        QFETCH(QString, estado);
        QFETCH(double, opacidade);
        QFETCH(bool, chromeVisivel);
        QQmlEngine engine;
        QQmlComponent c(&engine, QUrl(QStringLiteral("qrc:/TrilhoVenda/skins/AlertaSkin.qml")));
        // Declared after the engine, so the created object is destroyed before the engine it
        // depends on.
        std::unique_ptr<QObject> o(c.create());
        QVERIFY2(o, qPrintable(c.errorString()));
        auto* skin = qobject_cast<QQuickItem*>(o.get());
        skin->setProperty("habilitado", habilitado);
        skin->setProperty("aberto", aberto);
        QCOMPARE(skin->state(), estado);
        // The chrome is found by position, as the second child, so reordering the children in the
        // skin breaks this test. value() gives null when there is no such child, which the next
        // check catches.
        QQuickItem* chrome = skin->childItems().value(1);
        QVERIFY(chrome);
        // Polled rather than compared once, so a change that takes some time to settle still
        // passes.
        QTRY_COMPARE(skin->opacity(), opacidade);
        QTRY_COMPARE(chrome->isVisible(), chromeVisivel);
    }
};

int main(int argc, char** argv) {
    // Both this attribute and QtWebView::initialize() have to come before the QApplication is
    // constructed.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QtWebView::initialize();
    QApplication app(argc, argv);
    TstPopups t;
    // qExec returns the number of failed tests, so the process exits with 0 only when all pass.
    return QTest::qExec(&t, argc, argv);
}
#include "tst_popups.moc"
