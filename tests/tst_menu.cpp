// The main menu: labels, access rules with their refusals, the password test, the one timer and
// the reminder banner.
#include "AmbienteTeste.h"
#include "RelogioTeste.h"
#include "TrilhoVenda.h"
#include "controllers/AgendaController.h"
#include "controllers/UsuarioController.h"
#include "platform/Navigator.h"
#include "platform/Popups.h"
#include "views/AlterarSenha.h"
#include "views/Login.h"
#include "views/MenuPrincipal.h"

#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

namespace {
// Stands in for the area screens, so the test sees which one the menu opens.
class AreaDeTeste : public Tela {
public:
    using Tela::Tela;
};
// Names under which entra() registers AreaDeTeste; regrasDeAcesso compares them with the
// navigator's current name. "Login" and "MenuPrincipal" are absent because those two screens must
// stay the real ones.
const QStringList kAreas = {"Clientes",  "Produtos", "Pedidos",    "InfoFinanc",
                            "Mensagens", "Agendas",  "Relatorios", "SenhaSupervisor"};
} // namespace

// Each test, and each row of a data-driven test, runs between its own init() and cleanup(), with a
// new environment and the clock at the same minute. A test calls entra() to get from the fixture
// to a logged-in menu, then presses buttons through their handlers and reads the result from the
// pop-up history, the navigator and the menu's timer and banner.
class TstMenu : public QObject {
    Q_OBJECT
private:
    // Declared before tv so that implicit destruction, which runs in reverse, also drops tv first,
    // as cleanup() does.
    std::unique_ptr<AmbienteTeste> amb;
    std::unique_ptr<TrilhoVenda> tv;

    // Logs MARIA in (the fixture's row, with the given changes) and returns the menu.
    MenuPrincipal* entra(const QString& ajuste = QString()) {
        tv = std::make_unique<TrilhoVenda>(false);
        for (const QString& a : kAreas)
            Navigator::registra<AreaDeTeste>(a);
        amb->carregaFixture("usuarios_login.sql");
        // The login compares against the stored form of the password, so the row gets
        // criptografar("1234") and the text typed below is the plain "1234". User 15 is the row
        // the other scripts change too.
        tv->baseController()->executa(QStringLiteral("UPDATE F599USU SET SENUSU = ? WHERE CODUSU = 15"),
                                      {UsuarioController::criptografar(QStringLiteral("1234"))});
        // The adjustment comes after the fixture and the password, so it wins over both, and
        // before the login, so the user row the menu works with already carries it.
        if (!ajuste.isEmpty())
            amb->executaScript(ajuste);
        // The navigator has its Login screen once inicia() has run, so atual<Login>() must follow
        // it.
        tv->inicia();
        Login* l = tv->navegador().atual<Login>();
        l->setSenUsu(QStringLiteral("1234"));
        l->btOk_clickHandler();
        return tv->navegador().atual<MenuPrincipal>();
    }
    // Adds one reminder for salesperson 150 with a lead time of one hour, by default on the day
    // init() sets the clock to. CODEVE is the highest number plus one, or 1 in an empty table. The
    // texts are placed between single quotes, so a title given here must not contain one.
    void lembrete(const QString& hora, const QString& titulo,
                  const QString& data = QStringLiteral("2024-03-07")) {
        BaseController esquema; // the schema, when no controller has made it yet
        amb->executaScript(
            QStringLiteral("INSERT INTO F510AGE (CODEVE, CODVEN, CODEMP, CODCCU, DATEVE, HOREVE, TITEVE, "
                           "CHKLEM, HORLEM) VALUES ((SELECT IFNULL(MAX(CODEVE), 0) + 1 FROM F510AGE), "
                           "150, 1, 10, '%1', '%2', '%3', 'S', '+1 hours')")
                .arg(data, hora, titulo));
    }
    Popups& popups() { return tv->popups(); }
    // Looks at the topmost pop-up alone: an empty stack, or another kind of pop-up on top, gives
    // false even if a password pop-up lies beneath.
    bool senhaAberta() {
        return popups().topo() && qobject_cast<AlterarSenha*>(popups().topo()->tela.data());
    }
    // Objects released with deleteLater() live until the event loop handles their DeferredDelete
    // event. No loop runs inside a test function, so this delivers those events at once, for all
    // receivers.
    static void descartaAdiados() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

private slots:
    // The dates in the tests are chosen against this instant: with 10:00 on 7 March, the 6th is
    // yesterday, and a 10:30 reminder with one hour's lead is already due.
    void init() {
        RelogioTeste::defineFuso("America/Sao_Paulo");
        RelogioTeste::defineLocal("2024-03-07T10:00:00");
        amb = std::make_unique<AmbienteTeste>();
    }
    void cleanup() {
        tv.reset();
        amb.reset();
    }

    // Checks the labels taken from the fixture's unadjusted row. The date and the time are
    // separated by two spaces, and a plain login must leave no message behind.
    void rotulos() {
        MenuPrincipal* m = entra();
        QVERIFY(m);
        QCOMPARE(m->nomUsu(), QStringLiteral("MARIA"));
        QCOMPARE(m->atlUsu(), QStringLiteral("06/03/2024  18:30"));
        QVERIFY(popups().historico().isEmpty());
    }

    // An empty "recusa" means the button must open "area"; otherwise the message must appear and
    // the menu must stay, so "area" is left empty.
    void regrasDeAcesso_data() {
        QTest::addColumn<QString>("ajuste");
        QTest::addColumn<QString>("botao");
        QTest::addColumn<QString>("recusa");
        QTest::addColumn<QString>("area");
        // The two dates sit on either side of the limit: a bare date of yesterday passes, while
        // 23:59:59 of the day before, one second before yesterday began, is already expired.
        const QString ontem = "UPDATE F599USU SET DATATL = '2024-03-06' WHERE CODUSU = 15";
        const QString anteontem = "UPDATE F599USU SET DATATL = '2024-03-05 23:59:59' WHERE CODUSU = 15";
        // A missing update date does not count as expired: the NULL rows below open both Pedidos
        // and InfoFinanc.
        const QString semData = "UPDATE F599USU SET DATATL = NULL WHERE CODUSU = 15";
        const QString pedidos = "Não é permitido acessar os Pedidos.\nAtualização EXPIRADA.";
        const QString financ = "Não é permitido acessar as Info.Financ.\nAtualização EXPIRADA.";
        QTest::newRow("pedidos, ontem") << ontem << "btPedido"
                                        << ""
                                        << "Pedidos";
        QTest::newRow("pedidos, anteontem") << anteontem << "btPedido" << pedidos << "";
        QTest::newRow("pedidos, sem data") << semData << "btPedido"
                                           << ""
                                           << "Pedidos";
        QTest::newRow("financeiro, ontem") << ontem << "btFinanceiro"
                                           << ""
                                           << "InfoFinanc";
        QTest::newRow("financeiro, anteontem") << anteontem << "btFinanceiro" << financ << "";
        QTest::newRow("financeiro, sem data") << semData << "btFinanceiro"
                                              << ""
                                              << "InfoFinanc";
        // No WHERE here, so MARIA's row is changed along with the others. The exact capital 'S'
        // opens the area; 'N', NULL and a small 's' all end in the same refusal.
        QTest::newRow("supervisor, USASUP S") << "UPDATE F599USU SET USASUP = 'S'"
                                              << "btSupervisor"
                                              << ""
                                              << "SenhaSupervisor";
        QTest::newRow("supervisor, USASUP N") << "UPDATE F599USU SET USASUP = 'N'"
                                              << "btSupervisor"
                                              << "Acesso negado."
                                              << "";
        QTest::newRow("supervisor, USASUP nulo") << "UPDATE F599USU SET USASUP = NULL"
                                                 << "btSupervisor"
                                                 << "Acesso negado."
                                                 << "";
        QTest::newRow("supervisor, USASUP s minusculo") << "UPDATE F599USU SET USASUP = 's'"
                                                        << "btSupervisor"
                                                        << "Acesso negado."
                                                        << "";
        // From here on the expired date is used on purpose: these buttons must work with it, which
        // shows that the update rule binds just the orders and the finance area.
        QTest::newRow("clientes") << anteontem << "btCliente"
                                  << ""
                                  << "Clientes";
        QTest::newRow("produtos") << anteontem << "btProduto"
                                  << ""
                                  << "Produtos";
        QTest::newRow("mensagens") << anteontem << "btMensagem"
                                   << ""
                                   << "Mensagens";
        QTest::newRow("relatorios") << anteontem << "btRelatorio"
                                    << ""
                                    << "Relatorios";
        QTest::newRow("agenda") << anteontem << "btAgenda"
                                << ""
                                << "Agendas";
        QTest::newRow("sair") << anteontem << "btLogar"
                              << ""
                              << "Login";
    }
    void regrasDeAcesso() {
        QFETCH(QString, ajuste);
        QFETCH(QString, botao);
        QFETCH(QString, recusa);
        QFETCH(QString, area);
        MenuPrincipal* m = entra(ajuste);
        // The handler is found by name at run time, so renaming one in the menu breaks this line
        // as a failed test, not as a compile error. "btPedido" becomes "btPedido_clickHandler".
        QVERIFY(QMetaObject::invokeMethod(m, qPrintable(botao + "_clickHandler")));
        if (recusa.isEmpty()) {
            // If an unexpected message came up, its text is printed with the failure.
            QVERIFY2(popups().historico().isEmpty(), qPrintable(popups().historico().join('|')));
            QCOMPARE(tv->navegador().nome(), area);
        } else {
            // Comparing the whole history also rules out a second message after the refusal.
            QCOMPARE(popups().historico(), QStringList{recusa});
            QCOMPARE(popups().topo()->titulo, QStringLiteral("Informação"));
            QCOMPARE(popups().topo()->mensagem, recusa); // no line breaking
            QCOMPARE(tv->navegador().nome(), QStringLiteral("MenuPrincipal"));
            // A refusal leaves the banner off and the timer stopped.
            QVERIFY(!m->timer()->isActive());
            QVERIFY(!m->bannerVisivel());
        }
    }

    // With an expired password seven buttons must ask for a new one and stay on the menu; the
    // agenda, the logout and the synchronisation button must still do their own work.
    void senhaExpirada_botoes_data() {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<bool>("pedeSenha");
        QTest::addColumn<QString>("area");
        for (const char* b : {"btCliente", "btProduto", "btPedido", "btFinanceiro", "btMensagem",
                              "btRelatorio", "btSupervisor"})
            QTest::newRow(b) << b << true << "MenuPrincipal";
        QTest::newRow("btAgenda") << "btAgenda" << false << "Agendas";
        QTest::newRow("btLogar") << "btLogar" << false << "Login";
        // The area is the menu in this row as well, so what tells it apart from the rows above is
        // that no password pop-up opens.
        QTest::newRow("btAtualizar") << "btAtualizar" << false << "MenuPrincipal";
    }
    void senhaExpirada_botoes() {
        QFETCH(QString, botao);
        QFETCH(bool, pedeSenha);
        QFETCH(QString, area);
        MenuPrincipal* m = entra();
        // The expiry arrives later (as with a synchronisation): the menu's own user row says so.
        amb->executaScript("UPDATE F599USU SET EXPSEN = 'S', DATATL = '2024-03-01'");
        // The UPDATE changes the table alone; this query refills the controller's list, from which
        // OnInit takes the menu's user. The update date is six days old too, so btPedido and
        // btFinanceiro would be refused if the password were not tested first.
        tv->usuarioController()->getUsuario(UsuarioController::porNome(QStringLiteral("MARIA")));
        QPointer<MenuPrincipal> menu(m);
        {
            // OnInit itself opens the pop-up; close it to test the buttons.
            m->OnInit(nullptr);
            QVERIFY(senhaAberta());
            // Without closing it, senhaAberta() below would report the pop-up of OnInit and not
            // that of the button.
            popups().fechaTopo();
        }
        QVERIFY(QMetaObject::invokeMethod(m, qPrintable(botao + "_clickHandler")));
        QCOMPARE(senhaAberta(), pedeSenha);
        QCOMPARE(tv->navegador().nome(), area);
        QVERIFY(popups().historico().isEmpty()); // the password test comes before every refusal
        if (pedeSenha) {
            // OnInit had started the timer again, so finding it stopped shows that the button's
            // password test did it.
            QVERIFY(!m->timer()->isActive());
            QVERIFY(!m->bannerVisivel());
        }
    }

    // The reminder is stored before the login so that there is a banner to lose and to get back.
    // The path is: expiry, a button that asks, a cancelled pop-up, a second button, and a
    // confirmed change.
    void senhaExpirada_trocaReiniciaOMenu() {
        lembrete("10:30", "Visita");
        MenuPrincipal* m = entra();
        amb->executaScript("UPDATE F599USU SET EXPSEN = 'S'");
        tv->usuarioController()->getUsuario(UsuarioController::porNome(QStringLiteral("MARIA")));
        m->OnInit(nullptr);
        popups().fechaTopo();
        m->btCliente_clickHandler();
        QVERIFY(senhaAberta());
        QVERIFY(!m->timer()->isActive());
        QVERIFY(!m->bannerVisivel());

        // The close box: banner and timer stay off.
        popups().fechaTopo();
        QVERIFY(!m->timer()->isActive());
        QVERIFY(!m->bannerVisivel());

        m->btProduto_clickHandler();
        auto* p = qobject_cast<AlterarSenha*>(popups().topo()->tela.data());
        // Follows the present timer through the change: the pointer turns null once that object is
        // destroyed, which proves that the restart made a new one and did not start the old one
        // again.
        QPointer<QTimer> antigo(m->timer());
        p->setSenUsu(QStringLiteral("n0va"));
        p->setConfSen(QStringLiteral("n0va"));
        p->btOk_clickHandler();
        // Initialised again: banner back, exactly one running timer; the button must be pressed again.
        QCOMPARE(popups().quantidade(), 0);
        QCOMPARE(tv->navegador().nome(), QStringLiteral("MenuPrincipal"));
        QVERIFY(m->bannerVisivel());
        QVERIFY(m->timer()->isActive());
        QVERIFY(antigo.isNull());
        QCOMPARE(m->usuarioVo().EXPSEN, QStringLiteral("N"));
        // The first press was spent on the password pop-up; with EXPSEN now 'N', the same button
        // opens its area.
        m->btProduto_clickHandler();
        QCOMPARE(tv->navegador().nome(), QStringLiteral("Produtos"));
    }

    // Covers the expiry found by OnInit itself. Unlike a button press, it must not hold back the
    // banner and the timer, and a change confirmed on top of them must not leave a second timer
    // behind.
    void senhaExpiradaNaInicializacao_bannerPorCima() {
        lembrete("10:30", "Visita");
        MenuPrincipal* m = entra();
        amb->executaScript("UPDATE F599USU SET EXPSEN = 'S'");
        tv->usuarioController()->getUsuario(UsuarioController::porNome(QStringLiteral("MARIA")));
        m->OnInit(nullptr);
        // The pop-up opened first, then the banner and the timer started all the same.
        QVERIFY(senhaAberta());
        QVERIFY(m->bannerVisivel());
        QVERIFY(m->timer()->isActive());
        auto* p = qobject_cast<AlterarSenha*>(popups().topo()->tela.data());
        p->setSenUsu(QStringLiteral("n0va"));
        p->setConfSen(QStringLiteral("n0va"));
        p->btOk_clickHandler();
        // The menu's own timer is not among its QObject children, so it is counted apart. A timer
        // left over as a child would make the sum 2.
        QCOMPARE(m->findChildren<QTimer*>().size() + (m->timer() ? 1 : 0), 1);
        QVERIFY(m->timer()->isActive());
    }

    void temporizador_umSo() {
        MenuPrincipal* m = entra();
        QTimer* t = m->timer();
        QVERIFY(t);
        QVERIFY(t->isActive());
        // In milliseconds: one tick every 20 seconds, repeating, since it is not single-shot.
        QCOMPARE(t->interval(), 20000);
        QVERIFY(!t->isSingleShot());
        QPointer<QTimer> primeiro(t);
        m->OnInit(nullptr);
        m->OnInit(nullptr);
        // Null after two more calls of OnInit: the first timer was destroyed, so repeated
        // initialisation cannot pile up ticks.
        QVERIFY(primeiro.isNull());
        QVERIFY(m->timer()->isActive());
        QCOMPARE(m->findChildren<QTimer*>().size(), 0); // the one timer is the menu's own member

        // The synchronisation button stops it and leaves the banner as it is.
        lembrete("10:30", "Visita");
        // The reminder was added after the login, so the menu must be initialised again, or tick,
        // before it shows a banner.
        m->OnInit(nullptr);
        m->btAtualizar_clickHandler();
        QVERIFY(!m->timer()->isActive());
        QVERIFY(m->bannerVisivel());
    }

    // The titles carry markup characters and the later reminder is inserted first, so the expected
    // file fixes both how such characters are written and the order of the lines.
    void banner_documento() {
        lembrete("10:30", "Visita <b>Bar</b> & Cia");
        lembrete("10:05", "Ligar");
        MenuPrincipal* m = entra();
        QVERIFY(m->bannerVisivel());
        // Only the expected text is trimmed, which forgives a final newline in the file; white
        // space around the menu's own document would still count as a difference.
        const QString golden =
            AmbienteTeste::lerArquivo(QStringLiteral(TESTS_DATA_DIR "/agenda_banner.html")).trimmed();
        // On a difference the document goes into the build folder, to be read and, if right,
        // copied over the expected file by hand.
        if (m->html() != golden) {
            QFile f(QStringLiteral(TESTS_BUILD_DIR "/agenda_banner.html.atual"));
            if (f.open(QIODevice::WriteOnly))
                f.write(m->html().toUtf8());
        }
        // Must stay after the block that writes the file, because a failed QCOMPARE leaves the
        // function at once.
        QCOMPARE(m->html(), golden);
        // The menu's reminder controller is its own: the shared one's list is untouched.
        QVERIFY(m->agendaController() != tv->agendaController());
        QVERIFY(!tv->agendaController()->dataProviderGenerico().has_value());
    }

    void banner_ciclo() {
        lembrete("10:30", "Visita");
        MenuPrincipal* m = entra();
        // Connected after the login, so the banner's first appearance is not counted. The two
        // signals expected below are the replacement by atualizaAlerta() and the removal by the
        // tick; exibeAlerta() adds none.
        QSignalSpy mudou(m, &MenuPrincipal::bannerChanged);
        QVERIFY(m->bannerVisivel());
        const int v = m->versaoBanner();

        // A tick with reminders due replaces the web view by a new one.
        m->atualizaAlerta();
        QVERIFY(m->bannerVisivel());
        QCOMPARE(m->versaoBanner(), v + 1);

        // exibeAlerta with nothing due leaves the banner on screen ...
        RelogioTeste::defineLocal("2024-03-07T10:40:01");
        // It is now 10 minutes and 1 second past the 10:30 reminder, which is no longer due.
        m->exibeAlerta();
        QVERIFY(m->bannerVisivel());
        QCOMPARE(m->versaoBanner(), v + 1);
        // ... a tick removes it.
        QVERIFY(QMetaObject::invokeMethod(m->timer(), "timeout"));
        QVERIFY(!m->bannerVisivel());
        QCOMPARE(mudou.count(), 2);

        // A reminder that becomes due shows at the next tick.
        lembrete("11:30", "Almoço");
        // The clock goes back to exactly one hour before 11:30, the first instant covered by the
        // reminder's lead time.
        RelogioTeste::defineLocal("2024-03-07T10:30:00");
        // Emitting the signal by name makes the tick happen now, without waiting 20 seconds.
        QVERIFY(QMetaObject::invokeMethod(m->timer(), "timeout"));
        QVERIFY(m->bannerVisivel());
        QVERIFY(m->html().contains("*** 11:30   Almoço&nbsp;"));
    }

    void semLembretes_semBanner() {
        MenuPrincipal* m = entra();
        QVERIFY(!m->bannerVisivel());
        QVERIFY(m->html().isEmpty());
    }

    void sair_semBannerESemTemporizador() {
        lembrete("10:30", "Visita");
        MenuPrincipal* m = entra();
        QPointer<MenuPrincipal> menu(m);
        // Menu and timer are watched through QPointer because logging out only schedules their
        // deletion: the checks on banner and timer need both still alive, so they must come before
        // descartaAdiados().
        QPointer<QTimer> t(m->timer());
        m->btLogar_clickHandler();
        QVERIFY(!m->bannerVisivel());
        QVERIFY(!t->isActive());
        descartaAdiados();
        QVERIFY(menu.isNull());
        QVERIFY(t.isNull());
        QCOMPARE(tv->navegador().nome(), QStringLiteral("Login"));
        QCOMPARE(tv->navegador().atual<Login>()->nomUsu(), QStringLiteral("MARIA"));
        QCOMPARE(tv->usuarioController()->dataProvider()->size(), 2); // all rows again
    }

    void listaDeUsuariosNula_menuVazio() {
        MenuPrincipal* m = entra();
        // No list at all, as opposed to an empty one. The menu must then blank its labels without
        // a message, and the supervisor button must refuse as it does for a user without the
        // right.
        tv->usuarioController()->setDataProvider(std::nullopt);
        m->OnInit(nullptr);
        QVERIFY(m->nomUsu().isEmpty());
        QVERIFY(m->atlUsu().isEmpty());
        QVERIFY(popups().historico().isEmpty());
        m->btSupervisor_clickHandler();
        QCOMPARE(popups().historico(), QStringList{"Acesso negado."});
    }
};

// Generates main() with the application object. The moc file has to be included below because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TstMenu)
#include "tst_menu.moc"
