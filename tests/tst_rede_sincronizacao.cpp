// The synchronisation pop-up against the test company server on loopback port 911, on the test
// clock: the opening rules, full and send-orders runs with their call sequences, the login's one
// transaction, the export list and its clearing, the gate, the fallback hosts, the retries, the
// coded failures, Cancel and replies that come too late.
#include "AmbienteTeste.h"
#include "EmpresaExemplo.h"
#include "PopupSincronizacao.h"
#include "RelogioTeste.h"
#include "ServidorEmpresa.h"
#include "TrilhoVenda.h"
#include "controllers/PedidoController.h"
#include "controllers/UsuarioController.h"
#include "platform/Configuracao.h"
#include "platform/Popups.h"
#include "sync/Importacao.h"
#include "sync/Sincronizacao.h"
#include "views/AtualizaDadosPHP2.h"
#include "views/Login.h"
#include "views/MenuPrincipal.h"

#include <QDesktopServices>
#include <QPointer>
#include <QSqlError>
#include <QSqlQuery>
#include <QSignalSpy>
#include <QTest>

Q_DECLARE_METATYPE(ServidorEmpresa::Roteiro)

namespace {
// Operations of a full run in calling order, after the login and the optional export. The position
// counts: the progress texts number the steps 1 to 8 in this order, so atualizaPedido is step 4
// and atualizaCliente step 6, the two steps a send-orders run makes.
const QStringList kPassos = {"atualizaCidade", "atualizaTabelaVenda", "atualizaOperacaoCliente", "atualizaPedido",
                             "atualizaProduto", "atualizaCliente",   "atualizaDados",            "atualizaRelatorio"};
// Hosts the login falls back to, in the order they are tried after 127.0.0.1. init() makes the
// test server listen on each of them, so a call's address tells which host the run had reached.
const QStringList kReservas = {"127.0.0.2", "127.0.0.3", "127.0.0.4", "127.0.0.5"};
// The rows of the export fixture that only the device holds.
const QStringList kDigitado = {
    "SELECT CODNOV || '/' || RAZCLI FROM F510CLI WHERE STUCLI IN ('A', 'N')",
    "SELECT CODPDF || '/' || TOTPDF FROM F530PDF WHERE CODINT = 0",
    "SELECT CODPDF || '/' || CODPRO || '/' || QTDPRO FROM F530IPF WHERE CODINT = 0 ORDER BY CODPRO",
    "SELECT CODINT || '/' || TITMSG FROM F599MSG WHERE ENVMSG = 'N'",
    "SELECT CODINT || '/' || CODUSU FROM F599MDT WHERE CODINT = 500"};

// Builds a text of n characters, n being any length, that repeats the alphabet. Neighbouring
// characters differ, so a cut one place off changes the expected text: the character at index 40
// is 'o' (40 % 26 = 14) and the one at index 50 is 'y'.
QString texto40(int n) {
    QString t;
    for (int i = 0; i < n; ++i)
        t.append(QChar(u'a' + i % 26));
    return t;
}

// Catches the installer address instead of opening a browser.
class Navegador : public QObject {
    Q_OBJECT
public:
    QList<QUrl> abertas;
public slots:
    // Has to be a slot taking one QUrl, because QDesktopServices finds the handler by its name,
    // "abre", at run time.
    void abre(const QUrl& u) { abertas << u; }
};
} // namespace

// Each test drives the real pop-up through its handlers, lets the event loop run until the pop-up
// closes or shows an alert, then compares three things: the calls the server recorded, the rows
// left in the database and the texts shown. A closed pop-up means the run succeeded; a failed run
// leaves it open under an alert. Tests that need a real user start with sincronizado(), and server
// misbehaviour is programmed before the button is pressed.
class TstRedeSincronizacao : public QObject {
    Q_OBJECT
private:
    // init() builds a new set of these for each test. The server's answers come from empresa
    // through a lambda that reads this member at call time, so empresa has to exist whenever the
    // server may be asked something.
    std::unique_ptr<AmbienteTeste> amb;
    std::unique_ptr<ServidorEmpresa> srv;
    std::unique_ptr<EmpresaExemplo> empresa;
    std::unique_ptr<TrilhoVenda> tv;

    // Asks tv each time instead of keeping a reference, since reinicia() replaces tv and its
    // pop-ups with it.
    Popups& popups() { return tv->popups(); }
    // Null once the pop-up has closed. The tests use that as the sign of success and print
    // alerta() when it is still open, so a failure shows the run's own error text.
    AtualizaDadosPHP2* popup() { return PopupSincronizacao::aberto(popups()); }
    // Opens the pop-up as the main menu does (with a completion function counting its calls).
    AtualizaDadosPHP2* abre(int* conclusoes = nullptr) {
        // The lambda keeps the caller's pointer, so the counter must live until the pop-up has
        // finished. With the default null pointer the pop-up still has a completion function, but
        // nothing is counted.
        auto* p = AtualizaDadosPHP2::show(popups(), [conclusoes] {
            if (conclusoes)
                ++*conclusoes;
        });
        return p;
    }
    // Waits until the run ends: the pop-up closed, or an alert above it.
    bool esperaFim(int ms = 30000) { return PopupSincronizacao::esperaFim(popups(), ms); }
    QString alerta() { return PopupSincronizacao::alerta(popups()); }
    QString tituloAlerta() { return PopupSincronizacao::titulo(popups()); }
    // The device after a full run of the sample company (what a first synchronisation leaves).
    void sincronizado() {
        // Goes through the pop-up rather than filling tables directly, so the state left behind is
        // what the application itself writes. On return the call list is empty and the real user
        // is loaded, so the next pop-up opens with a known user.
        auto* p = abre();
        p->setNomUsu(EmpresaExemplo::nomeUsuario());
        p->setSenUsu(EmpresaExemplo::senha());
        p->setGatWeb(EmpresaExemplo::servico());
        p->btOk_clickHandler();
        QVERIFY(esperaFim());
        QVERIFY(!popup());
        // Without this the calls of the preparing run would stand in front of those a test
        // compares, and chamadas().first() would be the wrong login.
        srv->limpaChamadas();
        // Reloads the users from the database into the controller, because the pop-up takes its
        // opening state from the controller's current user.
        tv->usuarioController()->getUsuario(UsuarioController::somenteReais());
    }
    QStringList operacoes() { return srv->operacoesChamadas(); }
    UsuarioController* uc() { return tv->usuarioController(); }
    // The cast to int lets QCOMPARE take the count beside plain literals, as it wants both sides
    // to have one type.
    int chamadasDe(const QString& op) { return int(operacoes().count(op)); }
    // Keeps one entry per call, repeated hosts included, so the list shows both how many attempts
    // were made and where each one went.
    QStringList enderecosDe(const QString& op) {
        QStringList l;
        for (const auto& c : srv->chamadas())
            if (c.operacao == op)
                l << c.endereco;
        return l;
    }
    QString comandoUsuarioCom(const QString& de, const QString& para) {
        // A text that does not occur leaves the command unchanged and the server would then send
        // the normal user. The searched text must therefore match the sample command exactly,
        // quotes and spaces included.
        return empresa->comandoUsuario().replace(de, para);
    }
    // The application stops and starts again on the same files.
    void reinicia() {
        // Pop-ups are closed and their pending deleteLater() calls carried out while the old
        // application still exists, so that none of them is destroyed after the objects it refers
        // to.
        PopupSincronizacao::fechaTudo(popups());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The old application goes first. Assigning the new one directly would construct it while
        // the old one was still alive and working on the same files. The environment and the
        // server are left alone, so the database and the programmed answers survive the restart.
        tv.reset();
        tv = std::make_unique<TrilhoVenda>(false);
        tv->inicia();
    }
    // Each export list the server received, one text per list.
    QStringList exportacoes() {
        // The line feed after the last statement makes each text directly comparable with the
        // golden file, which ends the same way. An empty result means the export operation was not
        // called at all, not that an empty list was sent.
        QStringList l;
        for (const auto& c : srv->chamadas())
            if (c.operacao == QLatin1String("comandoExporta"))
                l << c.argumentos.value(0).toStringList().join(QLatin1Char('\n')) + QLatin1Char('\n');
        return l;
    }
    // Gives one text per query of kDigitado, always in the same positions, so two snapshots can be
    // compared whole. A query without rows gives an empty text, which is how a caller can tell
    // that the fixture filled every one of them.
    QStringList digitado() {
        QStringList r;
        for (const QString& c : kDigitado)
            r << amb->linhas(c).join(QLatin1Char(' '));
        return r;
    }

private slots:
    // QTest runs this before each test function and again before each data row, so no row sees the
    // database, scripts or calls of another.
    void init() {
        RelogioTeste::defineFuso("America/Sao_Paulo");
        // The fixed time is what later comparisons rely on: a full run stores 2024-03-07 in
        // DATATL, and the menu shows 07/03/2024  10:00.
        RelogioTeste::defineLocal("2024-03-07T10:00:00");
        amb = std::make_unique<AmbienteTeste>();
        // The default host is the one the pop-up shows when there is no real user. It and the
        // reserves are loopback addresses, so neither the first attempt nor a fallback leaves this
        // machine.
        Configuracao::define(Configuracao::ServidorPadrao, QStringLiteral("127.0.0.1"));
        Configuracao::define(Configuracao::ServidoresReserva, kReservas);
        Configuracao::define(Configuracao::EnderecoInstalador,
                             QStringLiteral("http://127.0.0.1/instalador/instalar.apk"));
        srv = std::make_unique<ServidorEmpresa>();
        for (const QString& e : QStringList{"127.0.0.1"} + kReservas) {
            // Another program on this machine may still hold the port for a moment: wait for it.
            const bool ok = QTest::qWaitFor([&] { return srv->escuta(QHostAddress(e)); }, 30000);
            QVERIFY2(ok, qPrintable(srv->erro()));
        }
        empresa = std::make_unique<EmpresaExemplo>();
        // The ordinary source of replies. Tests put scripts over it with programa(), which goes on
        // answering, or programaUmaVez(), which answers one call and then gives way to the next
        // script or to this source.
        srv->defineFonte([this](const QString& op, const QVariantList& a) { return empresa->responde(op, a); });
        // Built but not started. Most tests open the pop-up directly; those that need the login or
        // the menu on screen call inicia() themselves.
        tv = std::make_unique<TrilhoVenda>(false);
    }
    // QTest also calls this after a failed test, so a run cut short by a failed check is still
    // closed down before the next init() wants the same port.
    void cleanup() { PopupSincronizacao::encerra(tv, srv, amb); }

    // ---- a fresh device ----

    void instalacaoNova_loginAbreASincronizacaoEDepoisEntra() {
        tv->inicia();
        auto* login = tv->navegador().atual<Login>();
        QVERIFY(login);
        login->btOk_clickHandler();
        auto* p = popup();
        QVERIFY(p);
        QVERIFY(p->temConclusao()); // it brings the typed name back to the login
        QVERIFY(p->status());
        QVERIFY(p->camposHabilitados());
        QVERIFY(!p->btEnviarHabilitado());
        QVERIFY(!p->btLimparVisivel());
        QCOMPARE(p->serWeb(), QStringLiteral("127.0.0.1"));

        p->setNomUsu(EmpresaExemplo::nomeUsuario());
        p->setSenUsu(EmpresaExemplo::senha());
        p->setGatWeb(EmpresaExemplo::servico());
        p->btOk_clickHandler();
        // These checks come before the event loop runs again, so they show what the handler does
        // by itself: the message, the busy sign and the locked OK button are there before any
        // reply can arrive. Cancel has to stay usable.
        QCOMPARE(p->msgAtu(), QStringLiteral("Conectando ao servidor remoto ... 127.0.0.1"));
        QVERIFY(p->ocupado());
        QCOMPARE(p->larguraOcupado(), 106);
        QVERIFY(!p->btOkHabilitado());
        QVERIFY(p->btCancelaHabilitado());
        QVERIFY(esperaFim());
        QVERIFY2(!popup(), qPrintable(alerta()));

        QCOMPARE(operacoes(), QStringList{"atualizaUsuario"} + kPassos);
        const auto& login1 = srv->chamadas().first();
        // The password travels scrambled, never as typed. The last three values are empty, "N" and
        // empty because no user is stored yet; abertura() shows what they become for a known user.
        QCOMPARE(login1.argumentos, (QVariantList{EmpresaExemplo::nomeUsuario(),
                                                  UsuarioController::criptografar(EmpresaExemplo::senha()), "", "N",
                                                  ""}));
        QCOMPARE(login1.origem, EmpresaExemplo::servico());
        const auto linhas = empresa->linhasPorTabela();
        // F599USU is left out because the device holds a row there that the server did not send:
        // ADMIN, beside the downloaded user. The two rows are compared by name below, where only
        // the real user carries a synchronisation date.
        for (auto it = linhas.cbegin(); it != linhas.cend(); ++it)
            if (it.key() != QLatin1String("F599USU"))
                QCOMPARE(amb->valor(QStringLiteral("SELECT COUNT(*) FROM ") + it.key()).toInt(), it.value());
        QCOMPARE(amb->linhas("SELECT CODUSU, NOMUSU, SISATU, DATATL FROM F599USU ORDER BY CODUSU"),
                 (QStringList{"15|JOANA|S|2024-03-07", "99999|ADMIN|S|NULL"}));

        // The completion function brought back the name but not the password, so the password has
        // to be typed again before the login goes through.
        QCOMPARE(login->nomUsu(), EmpresaExemplo::nomeUsuario());
        login->setSenUsu(EmpresaExemplo::senha());
        login->btOk_clickHandler();
        auto* menu = tv->navegador().atual<MenuPrincipal>();
        QVERIFY(menu);
        QCOMPARE(menu->atlUsu(), QStringLiteral("07/03/2024  10:00"));
    }

    // ---- opening ----

    void abertura_data() {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<bool>("status");
        QTest::addColumn<bool>("limpar");
        QTest::addColumn<QString>("servidor");
        // The status column stands for an open form: name and password can be edited, and sending
        // orders alone is blocked. ADMIN gets the same open form as no user at all, plus the wipe
        // label; only a real user has the host stored in the row.
        QTest::newRow("sem usuario") << "" << true << false << "127.0.0.1";
        QTest::newRow("ADMIN") << "ADMIN" << true << true << "127.0.0.1";
        QTest::newRow("usuario real") << "JOANA" << false << false << "127.0.0.9";
    }
    // Checks the opening state for each kind of user and then completes a run from it, because the
    // state also decides what the login sends.
    void abertura() {
        QFETCH(QString, usuario);
        QFETCH(bool, status);
        QFETCH(bool, limpar);
        QFETCH(QString, servidor);
        sincronizado();
        auto* uc = tv->usuarioController();
        // The server host stored in the user rows differs from the default one.
        uc->executaComando(QStringLiteral("UPDATE F599USU SET HSTSRV = '127.0.0.9', EXPANT = 'S'"));
        if (usuario.isEmpty())
            uc->setDataProvider(std::nullopt);
        else
            uc->getUsuario(UsuarioController::porNome(usuario));
        auto* p = abre();
        QCOMPARE(p->status(), status);
        QCOMPARE(p->camposHabilitados(), status);
        QCOMPARE(p->btEnviarHabilitado(), !status);
        QVERIFY(p->btOkHabilitado());
        QCOMPARE(p->btLimparVisivel(), limpar);
        QCOMPARE(p->serWeb(), servidor);
        QCOMPARE(p->nomUsu(), usuario);
        QVERIFY(!p->ocupado());
        QCOMPARE(p->larguraOcupado(), 0);

        // The stored values sent with the login, and the password as sent.
        const QString senhaGuardada = amb->valor("SELECT SENUSU FROM F599USU WHERE CODUSU = 15").toString();
        p->setNomUsu(EmpresaExemplo::nomeUsuario());
        // With a real user the password is left as the pop-up filled it in, so that the stored one
        // is what goes out.
        if (status)
            p->setSenUsu(EmpresaExemplo::senha());
        p->setSerWeb(QStringLiteral("127.0.0.1"));
        p->setGatWeb(EmpresaExemplo::servico());
        p->btOk_clickHandler();
        QVERIFY(esperaFim());
        QVERIFY2(!popup(), qPrintable(alerta()));
        // An open form sends the typed password scrambled and nothing stored. A real user sends
        // the stored password in both places, unscrambled again, followed by "S" and the user
        // code: JOANA, stored, stored, S, 15.
        const QVariantList esperado = status
            ? QVariantList{"JOANA", UsuarioController::criptografar(EmpresaExemplo::senha()), "", "N", ""}
            : QVariantList{"JOANA", senhaGuardada, senhaGuardada, "S", "15"};
        QCOMPARE(srv->chamadas().first().argumentos, esperado);
    }

    void campos_vaziosPedemNomeESenha_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("senha");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("foco");
        QTest::newRow("sem nome") << "" << "1234" << "Informe o usuário" << "nomUsu";
        QTest::newRow("sem senha") << "JOANA" << "" << "Informe a senha" << "senUsu";
    }
    // A missing name or password stops the run before it starts: the alert appears, the focus
    // moves to the empty field and OK stays enabled for another try.
    void campos_vaziosPedemNomeESenha() {
        QFETCH(QString, nome);
        QFETCH(QString, senha);
        QFETCH(QString, mensagem);
        QFETCH(QString, foco);
        auto* p = abre();
        p->setNomUsu(nome);
        p->setSenUsu(senha);
        p->btOk_clickHandler();
        // The history keeps the message as it was given, while the alert on screen holds it after
        // line wrapping, hence the two different comparisons.
        QCOMPARE(popups().historico().value(0), mensagem);
        QCOMPARE(alerta(), Popups::quebraLinhas(mensagem));
        QCOMPARE(p->foco(), foco);
        QVERIFY(p->btOkHabilitado());
        // Lets the event loop run for a moment, so that a call sent by mistake would have reached
        // the server before the list is checked.
        QTest::qWait(50);
        QVERIFY(srv->chamadas().isEmpty());
    }

    // ---- call sequences ----

    void sequencia_data() {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<bool>("exporta");
        QTest::addColumn<QStringList>("operacoes");
        // The export stands between login and imports: the server must have the typed data before
        // its copy replaces the tables. With nothing typed the operation is left out altogether,
        // not sent with an empty list.
        QTest::newRow("completa sem exportar") << "T" << false << QStringList{"atualizaUsuario"} + kPassos;
        QTest::newRow("completa exportando")
            << "T" << true << QStringList{"atualizaUsuario", "comandoExporta"} + kPassos;
        QTest::newRow("pedidos sem exportar")
            << "P" << false << QStringList{"atualizaUsuario", "atualizaPedido", "atualizaCliente"};
        QTest::newRow("pedidos exportando")
            << "P" << true << QStringList{"atualizaUsuario", "comandoExporta", "atualizaPedido", "atualizaCliente"};
    }
    // Runs both buttons with and without typed data, and checks the order of the calls, their
    // arguments and that the completion function ran exactly once.
    void sequencia() {
        QFETCH(QString, tipo);
        QFETCH(bool, exporta);
        QFETCH(QStringList, operacoes);
        sincronizado();
        if (exporta)
            amb->carregaFixture("sincronizacao_exportacao.sql");
        int conclusoes = 0;
        auto* p = abre(&conclusoes);
        QVERIFY(!p->status());
        if (tipo == "T")
            p->btOk_clickHandler();
        else
            p->btEnviar_clickHandler();
        QVERIFY(esperaFim());
        QVERIFY2(!popup(), qPrintable(alerta()));
        QCOMPARE(conclusoes, 1);
        // The expected list fetched above hides the method of the same name, so this-> is needed
        // to reach the calls made.
        QCOMPARE(this->operacoes(), operacoes);
        // Arguments of the steps: company, salesperson (and the user for the other data).
        for (const auto& c : srv->chamadas()) {
            // The two special cases must be tested before the general one, since kPassos contains
            // them as well. The cities take no arguments and atualizaDados adds the user code. The
            // login and the export match no branch and pass through unchecked here.
            if (c.operacao == "atualizaCidade")
                QCOMPARE(c.argumentos, QVariantList{});
            else if (c.operacao == "atualizaDados")
                QCOMPARE(c.argumentos, (QVariantList{"1", "150", "15"}));
            else if (kPassos.contains(c.operacao))
                QCOMPARE(c.argumentos, (QVariantList{"1", "150"}));
        }
    }

    void progresso_data() {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QStringList>("textos");
        const QStringList inicio = {"Conectando ao servidor remoto ... 127.0.0.1", "Exportando dados ...",
                                    "Aguarde atualizando banco de dados ..."};
        // Each step shows two texts, one while fetching and one while saving. The closing empty
        // text is expected too, because the message is cleared when the run ends.
        QTest::newRow("completa") << "T"
                                  << inicio + QStringList{"Buscando as cidades ...",
                                                          "Salvando no banco de dados 1...",
                                                          "Buscando a Tabela de Vendas ...",
                                                          "Salvando no banco de dados 2...",
                                                          "Buscando as Op.Cliente ...",
                                                          "Salvando no banco de dados 3...",
                                                          "Buscando os pedidos ...",
                                                          "Salvando no banco de dados 4...",
                                                          "Buscando os produtos ...",
                                                          "Salvando no banco de dados 5...",
                                                          "Buscando os clientes ...",
                                                          "Salvando no banco de dados 6...",
                                                          "Buscando dados ...",
                                                          "Salvando no banco de dados 7...",
                                                          "Buscando os relatórios ...",
                                                          "Salvando no banco de dados 8...",
                                                          ""};
        // The saving texts keep the numbers of the full run, so this short run shows 4 and then 6,
        // not 1 and 2.
        QTest::newRow("pedidos") << "P"
                                 << inicio + QStringList{"Buscando os pedidos ...", "Salvando no banco de dados 4...",
                                                         "Buscando os clientes ...", "Salvando no banco de dados 6...",
                                                         ""};
    }
    void progresso() {
        QFETCH(QString, tipo);
        QFETCH(QStringList, textos);
        sincronizado();
        amb->carregaFixture("sincronizacao_exportacao.sql");
        auto* p = abre();
        QStringList vistos;
        // Connected once the pop-up is open, so texts set while opening are not collected. Reading
        // msgAtu() inside the handler records each change in order, including those that are on
        // screen for only an instant.
        connect(p, &AtualizaDadosPHP2::msgAtuChanged, this, [&] { vistos << p->msgAtu(); });
        if (tipo == "T")
            p->btOk_clickHandler();
        else
            p->btEnviar_clickHandler();
        QVERIFY(esperaFim());
        QVERIFY2(!popup(), qPrintable(alerta()));
        QCOMPARE(vistos, textos);
    }

    // ---- the export ----

    void exportacao_listaIgualAoArquivoEDepoisSomeDoAparelho() {
        sincronizado();
        amb->carregaFixture("sincronizacao_exportacao.sql");
        auto* p = abre();
        p->btEnviar_clickHandler();
        QVERIFY(esperaFim());
        QVERIFY2(!popup(), qPrintable(alerta()));

        const QString golden = QStringLiteral(TESTS_DATA_DIR "/sincronizacao_exportacao.golden");
        QList<ServidorEmpresa::Chamada> exportacoes;
        for (const auto& c : srv->chamadas())
            if (c.operacao == "comandoExporta")
                exportacoes << c;
        QCOMPARE(exportacoes.size(), 1);
        QCOMPARE(exportacoes.first().argumentos.size(), 1);
        const QString texto = exportacoes.first().argumentos.first().toStringList().join(QLatin1Char('\n')) + '\n';
        const QString esperado = AmbienteTeste::lerArquivo(golden);
        // The received text is written beside the golden file before the comparison, because
        // QCOMPARE leaves the function when it fails. The two files can then be compared directly;
        // a matching run writes nothing.
        if (texto != esperado) {
            QFile f(golden + QStringLiteral(".actual"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(texto.toUtf8());
        }
        QCOMPARE(texto, esperado);
        // The final status statement closes the list.
        QCOMPARE(exportacoes.first().argumentos.first().toStringList().last(),
                 QStringLiteral("UPDATE F530PDF SET SITPDF = 'L' WHERE CODEMP = 1 AND (CODVEN = 150 OR VENSUB = 150) "
                                "AND CODNOV = 0 AND SITPDF = 'D'"));
        // Customers with these two states are the ones typed or changed on the device, so none may
        // remain once the export has been accepted.
        QCOMPARE(amb->valor("SELECT COUNT(*) FROM F510CLI WHERE STUCLI IN ('A', 'N')").toInt(), 0);
        // The typed order is gone; what the device holds now is the company's copy of it.
        QCOMPARE(amb->linhas("SELECT CODINT, SITPDF FROM F530PDF WHERE CODPDF = 900"),
                 QStringList{QStringLiteral("%1|E").arg(RecebidosEmpresa::kPrimeiroPedido)});
        QCOMPARE(amb->valor("SELECT COUNT(*) FROM F530IPF WHERE CODPDF = 900 AND CODINT = 0").toInt(), 0);
    }

    // Builds the list straight from the controllers, with no pop-up and no call. Right after a
    // full run it must be empty; sequencia() covers the other half, that no export operation is
    // then called.
    void exportacao_semNadaNaoChamaOServidor() {
        sincronizado();
        QVERIFY(Sincronizacao({tv->usuarioController(), tv->clienteController(), tv->pedidoController(),
                               tv->itemController(), tv->mensagemController()})
                    .listaExportacao(*tv->usuarioController()->usuarioAtual())
                    .isEmpty());
    }

    // The export call itself succeeds here, but its text reports an error. That counts as a
    // refusal: the run stops with E010, the pop-up stays open and usable, and the typed rows are
    // not cleared.
    void exportacao_respostaDiferenteDeOk_E010() {
        sincronizado();
        amb->carregaFixture("sincronizacao_exportacao.sql");
        const QString resposta = QStringLiteral("ERRO: a tabela F530PDF está bloqueada por outro processo da empresa");
        srv->programa("comandoExporta", ServidorEmpresa::resultado(resposta));
        auto* p = abre();
        p->btOk_clickHandler();
        QVERIFY(esperaFim());
        QCOMPARE(alerta(), QStringLiteral("E010 - Erro ao EXPORTAR informações- WEBSERVICE\n\n") +
                               Sincronizacao::quebra(resposta));
        QCOMPARE(tituloAlerta(), QStringLiteral("Erro"));
        QVERIFY(popup());
        QVERIFY(p->btOkHabilitado());
        QVERIFY(!p->ocupado());
        QCOMPARE(p->msgAtu(), QString());
        // Nothing was accepted: the typed data stays for the next run.
        QCOMPARE(amb->valor("SELECT COUNT(*) FROM F530PDF WHERE CODPDF = 900").toInt(), 1);
    }

    // Here the call fails instead of returning a text, which gives E020 and not E010. Unlike the
    // import steps, the export is not tried again, and no import follows it.
    void exportacao_falhaNaoRepete_E020() {
        sincronizado();
        amb->carregaFixture("sincronizacao_exportacao.sql");
        srv->programa("comandoExporta", ServidorEmpresa::falha("falhou", QStringLiteral("Server.Processing.Export.Failed.Again")));
        auto* p = abre();
        p->btOk_clickHandler();
        QVERIFY(esperaFim());
        QCOMPARE(alerta(), QStringLiteral("E020 - Erro ao EXPORTAR informações.\nAtualização cancelada.\n\n") +
                               Sincronizacao::quebra(QStringLiteral("Server.Processing.Export.Failed.Again")));
        QCOMPARE(chamadasDe("comandoExporta"), 1);
        QCOMPARE(operacoes().last(), QStringLiteral("comandoExporta"));
    }

    // A server that drops the connection after reading a request may already have applied it:
    // one tap sends the export once and each import attempt goes out once, on new connections
    // and on ones kept open by the calls before; the typed orders stay for the next run.
    void conexaoCaiAposOPedido_cadaTentativaChegaUmaVez_data() {
        QTest::addColumn<bool>("conexoesMantidas");
        QTest::addColumn<QString>("operacao");
        QTest::addColumn<int>("tentativas");
        QTest::addColumn<QString>("texto");
        for (bool mantidas : {false, true}) {
            const char* sufixo = mantidas ? ", conexoes mantidas" : ", uma conexao por chamada";
            QTest::addRow("exportacao%s", sufixo)
                << mantidas << "comandoExporta" << 1
                << "E020 - Erro ao EXPORTAR informações.\nAtualização cancelada.";
            // An import step may be repeated, as it only reads from the server: one call and four
            // retries make the five expected here. The export row above expects a single call.
            QTest::addRow("pedidos%s", sufixo)
                << mantidas << "atualizaPedido" << 5
                << "E018 - Erro ao BUSCAR pedidos.\nTentativas excedidas.Atualização cancelada.";
        }
    }
    void conexaoCaiAposOPedido_cadaTentativaChegaUmaVez() {
        QFETCH(bool, conexoesMantidas);
        QFETCH(QString, operacao);
        QFETCH(int, tentativas);
        QFETCH(QString, texto);
        // Set before the preparing run, so that in the export case its calls have already left
        // connections open when the drop happens.
        srv->mantemConexoes(conexoesMantidas);
        const bool exportacao = operacao == QLatin1String("comandoExporta");
        if (exportacao) {
            // Only the export case needs a synchronised device with typed rows. The import case
            // starts on an empty one, which is why it types the name and password further down.
            sincronizado();
            amb->carregaFixture("sincronizacao_exportacao.sql");
        }
        srv->programa(operacao, ServidorEmpresa::fechaConexao());
        auto* p = abre();
        if (!exportacao) {
            p->setNomUsu("JOANA");
            p->setSenUsu("1234");
        }
        p->btOk_clickHandler();
        QVERIFY(esperaFim());
        QVERIFY2(alerta().startsWith(texto), qPrintable(alerta()));
        QVERIFY2(alerta().contains(FalhaRemota::ConexaoEncerrada), qPrintable(alerta()));
        QCOMPARE(chamadasDe(operacao), tentativas);
        QCOMPARE(operacoes().last(), operacao);
        if (exportacao)
            QCOMPARE(amb->valor("SELECT COUNT(*) FROM F530PDF WHERE CODPDF = 900").toInt(), 1);
    }

    // ---- the login step ----

    void login_listaVazia_nadaMuda() {
        sincronizado();
        const QStringList antes = amb->linhas("SELECT * FROM F599USU ORDER BY CODUSU");
        // The stored password is no longer the server's.
        uc()->executaComando("UPDATE F599USU SET SENUSU = 'outra' WHERE CODUSU = 15");
        // The pop-up sends the password held by the controller, so the changed row has to be
        // loaded before the pop-up opens.
        uc()->getUsuario(UsuarioController::somenteReais());
        const QStringList antes2 = amb->linhas("SELECT * FROM F599USU ORDER BY CODUSU");
        auto* p = abre();
        p->btOk_clickHandler();
        QVERIFY(esperaFim());
        QCOMPARE(popups().historico().last(), QStringLiteral("Usuário ou Senha inválido."));
        QCOMPARE(tituloAlerta(), QStringLiteral("Erro"));
        QCOMPARE(operacoes(), QStringList{"atualizaUsuario"});
        QCOMPARE(amb->linhas("SELECT * FROM F599USU ORDER BY CODUSU"), antes2);
        // Makes sure the UPDATE really changed a row; otherwise the comparison before it would
        // hold without a wrong password having been sent.
        QVERIFY(antes != antes2);
    }

    // A text starting with an error, in the place of the user commands, is shown to the user and
    // not executed, so the table stays empty.
    void login_textoDeErroDoServidor() {
        srv->programa("atualizaUsuario", ServidorEmpresa::resultado(QVariantList{"ERRO: usuário bloqueado"}));
        auto* p = abre();
        p->setNomUsu("JOANA");
        p->setSenUsu("1234");
        p->btOk_clickHandler();
        QVERIFY(esperaFim());
        QCOMPARE(popups().historico().last(), QStringLiteral("Erro ao buscar usuário.ERRO: usuário bloqueado"));
        QCOMPARE(amb->valor("SELECT COUNT(*) FROM F599USU").toInt(), 0);
    }

    // The server returns a user whose password is not the one sent. The login's changes are undone
    // as a whole: the rows are the same as before, the current user is still 15 and no later
    // operation is called.
    void login_outraSenha_E001_mantemOsUsuarios() {
        sincronizado();
        const QStringList antes = amb->linhas("SELECT * FROM F599USU ORDER BY CODUSU");
        srv->programa("atualizaUsuario",
                      ServidorEmpresa::resultado(QVariantList{comandoUsuarioCom(
                          empresa->senhaEmbaralhada(), UsuarioController::criptografar("9999"))}));
        auto* p = abre();
        p->btOk_clickHandler();
        QVERIFY(esperaFim());
        QVERIFY(alerta().startsWith(QStringLiteral("E001 - Erro ao IMPORTAR Usuario.Atualização cancelada.\n\n")));
        QCOMPARE(tituloAlerta(), QStringLiteral("Erro"));
        // Shown as built: 50 characters, a line feed, the next 60.
        QCOMPARE(alerta(), Sincronizacao::mensagemE001(QStringLiteral(
                               "O usuário devolvido pelo servidor não tem o nome e a senha enviados.")));
        QCOMPARE(amb->linhas("SELECT * FROM F599USU ORDER BY CODUSU"), antes);
        QCOMPARE(tv->usuarioController()->usuarioAtual()->CODUSU, 15);
        QCOMPARE(operacoes(), QStringList{"atualizaUsuario"});
        QVERIFY(p->btOkHabilitado());
    }

    // A statement the login does not accept is rejected instead of run. The customer table still
    // having rows shows that the DROP did not take effect.
    void login_comandoRecusado_E001() {
        sincronizado();
        const QStringList antes = amb->linhas("SELECT * FROM F599USU ORDER BY CODUSU");
        srv->programa("atualizaUsuario", ServidorEmpresa::resultado(QVariantList{"DROP TABLE F510CLI"}));
        auto* p = abre();
        p->btOk_clickHandler();
        QVERIFY(esperaFim());
        QVERIFY(alerta().startsWith(QStringLiteral("E001 - ")));
        QCOMPARE(amb->linhas("SELECT * FROM F599USU ORDER BY CODUSU"), antes);
        QVERIFY(amb->valor("SELECT COUNT(*) FROM F510CLI").toInt() > 0);
    }

    void mensagemE001_cortaEm50E60_data() {
        QTest::addColumn<QString>("descricao");
        QTest::addColumn<QString>("detalhe");
        QTest::newRow("curta") << "falhou" << "falhou\n";
        // Of the 130 characters, the first 50 and the next 60 are shown, and the last 20 are
        // dropped. A short text such as "falhou" still gets the line feed after it.
        QTest::newRow("longa") << texto40(130) << texto40(130).left(50) + "\n" + texto40(130).mid(50, 60);
    }
    void mensagemE001_cortaEm50E60() {
        QFETCH(QString, descricao);
        QFETCH(QString, detalhe);
        QCOMPARE(Sincronizacao::mensagemE001(descricao),
                 QStringLiteral("E001 - Erro ao IMPORTAR Usuario.Atualização cancelada.\n\n") + detalhe);
    }

    void quebra_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("quebrado");
        QTest::newRow("vazio") << "" << "";
        QTest::newRow("curto") << "abc" << "\nabc";
        QTest::newRow("40") << texto40(40) << "\n" + texto40(40);
        // A line feed goes before each block of 40, not between blocks. So 40 characters give one
        // line and 41 give two, the second holding only "o"; an empty text gets no line feed at
        // all.
        QTest::newRow("41") << texto40(41) << "\n" + texto40(40) + "\n" + texto40(41).mid(40);
    }
    void quebra() {
        QFETCH(QString, texto);
        QFETCH(QString, quebrado);
        QCOMPARE(Sincronizacao::quebra(texto), quebrado);
    }

    // ---- the gate ----

    void usuarioInativo_apagaEConcluiSemImportar() {
        sincronizado();
        amb->carregaFixture("sincronizacao_exportacao.sql");
        srv->programa("atualizaUsuario",
                      ServidorEmpresa::resultado(QVariantList{comandoUsuarioCom("'S', 'A', 5", "'S', 'I', 5")}));
        int conclusoes = 0;
        auto* p = abre(&conclusoes);
        p->btOk_clickHandler();
        QVERIFY(esperaFim());
        QVERIFY2(!popup(), qPrintable(alerta()));
        QCOMPARE(conclusoes, 1);
        QCOMPARE(operacoes(), (QStringList{"atualizaUsuario", "comandoExporta"}));
        for (const QString& t : {"F510CID", "F511TAB", "F511PRO", "F510CLI", "F530PDF", "F500RSV"})
            QCOMPARE(amb->valor(QStringLiteral("SELECT COUNT(*) FROM ") + t).toInt(), 0);
        // The user rows outlive this wipe: the real user and ADMIN are both still there.
        QCOMPARE(amb->valor("SELECT COUNT(*) FROM F599USU").toInt(), 2);
    }

    // The expected version arrives with the user, and it is checked after the export. Typed data
    // therefore gets out even when the application is of another version; what is refused is the
    // import.
    void versaoErrada_marcaReconstrucaoENaoReenvia() {
        sincronizado();
        amb->carregaFixture("sincronizacao_exportacao.sql");
        // Programmed for one call only, so the second run further down receives the normal version
        // and can finish.
        srv->programaUmaVez("atualizaUsuario",
                            ServidorEmpresa::resultado(QVariantList{comandoUsuarioCom("'1.0.2.1'", "'1.0.3.0'")}));
        auto* p = abre();
        p->btOk_clickHandler();
        QVERIFY(esperaFim());
        QCOMPARE(alerta(), QStringLiteral("Versão do sistema incorreta!\nVersão esperada: 1.0.3.0"));
        QCOMPARE(tituloAlerta(), QStringLiteral("Erro"));
        // DISTINCT returning a single N means every user row was marked, ADMIN's included.
        QCOMPARE(amb->linhas("SELECT DISTINCT SISATU FROM F599USU"), QStringList{"N"});
        QCOMPARE(operacoes(), (QStringList{"atualizaUsuario", "comandoExporta"}));
        // What the server accepted is gone at once: a second run has nothing to send again.
        QCOMPARE(amb->valor("SELECT COUNT(*) FROM F530PDF WHERE CODPDF = 900").toInt(), 0);
        // The alert has to be closed first, because esperaFim() ends as soon as an alert stands
        // above the pop-up and would otherwise return at once for the second run.
        popups().okTopo();
        srv->limpaChamadas();
        p->btOk_clickHandler();
        QVERIFY(esperaFim());
        QVERIFY2(!popup(), qPrintable(alerta()));
        QCOMPARE(chamadasDe("comandoExporta"), 0);
    }

    // ---- freshness ----

    void enviarPedidos_mantemADataDaUltimaCompleta() {
        sincronizado();
        // The stamp is older than the test clock on purpose: if the run wrote a new one, the date
        // would read 2024-03-07 and the comparison would fail.
        uc()->executaComando("UPDATE F599USU SET DATATL = '2024-03-01', HORATL = '08:15' WHERE CODUSU = 15");
        uc()->getUsuario(UsuarioController::somenteReais());
        auto* p = abre();
        p->btEnviar_clickHandler();
        QVERIFY(esperaFim());
        QVERIFY2(!popup(), qPrintable(alerta()));
        QCOMPARE(amb->linhas("SELECT DATATL, HORATL FROM F599USU WHERE CODUSU = 15"), QStringList{"2024-03-01|08:15"});
    }

    void completaQueFalha_naoContaComoAtualizada() {
        sincronizado();
        uc()->executaComando("UPDATE F599USU SET DATATL = '2024-03-01', HORATL = '08:15' WHERE CODUSU = 15");
        uc()->getUsuario(UsuarioController::somenteReais());
        // The table does not exist, so the statement fails while step 5 writes. The run has then
        // fetched the data but cannot store it, which is an import error (E006) rather than a
        // fetch error.
        srv->programa("atualizaProduto", ServidorEmpresa::resultado(QVariantList{QStringList{"INSERT INTO NADA VALUES (1)"}}));
        auto* p = abre();
        p->btOk_clickHandler();
        QVERIFY(esperaFim());
        QVERIFY(alerta().startsWith(QStringLiteral("\nE006 - Erro ao IMPORTAR produto.Atualiza")));
        QCOMPARE(amb->linhas("SELECT DATATL, HORATL FROM F599USU WHERE CODUSU = 15"), QStringList{"2024-03-01|08:15"});
        // Steps 1 to 4 stay as imported; products as before the run.
        QCOMPARE(amb->valor("SELECT COUNT(*) FROM F511PRO").toInt(), empresa->linhasPorTabela().value("F511PRO"));
    }

    // ---- fallback hosts and retries ----

    void login_falhaEmTodosOsServidores_E011() {
        const QString detalhe = QStringLiteral("O servidor da empresa recusou a conexão por excesso de usuários conectados");
        srv->programa("atualizaUsuario", ServidorEmpresa::falha("recusado", 0.0, detalhe));
        auto* p = abre();
        p->setNomUsu("JOANA");
        p->setSenUsu("1234");
        QStringList progresso;
        // Two sources are gathered in one list: what the synchronisation reports and the
        // connection texts the pop-up sets. The filter used later keeps the latter, whose last
        // entry must name the last reserve.
        connect(p->sincronizacao(), &Sincronizacao::progresso, this, [&](const QString& t) { progresso << t; });
        connect(p, &AtualizaDadosPHP2::msgAtuChanged, this, [&] {
            if (p->msgAtu().startsWith("Conectando"))
                progresso << p->msgAtu();
        });
        p->btOk_clickHandler();
        QVERIFY(esperaFim());
        QCOMPARE(enderecosDe("atualizaUsuario"), QStringList{"127.0.0.1"} + kReservas);
        QCOMPARE(alerta(), QStringLiteral("E011 - Erro ao BUSCAR Usuário.\nAtualização cancelada.\n\n") +
                               Sincronizacao::quebra(detalhe));
        QCOMPARE(progresso.filter("Conectando").last(), QStringLiteral("Conectando ao servidor remoto ... 127.0.0.5"));
        QCOMPARE(p->sincronizacao()->tentativaAtualizar(), 4);
        QVERIFY(p->btOkHabilitado());
    }

    void login_noSegundoReserva_passo1TemSoTresChamadas_E012() {
        srv->programaUmaVez("atualizaUsuario", ServidorEmpresa::falha("fora"));
        srv->programaUmaVez("atualizaUsuario", ServidorEmpresa::falha("fora"));
        srv->programa("atualizaCidade", ServidorEmpresa::falha("sem cidades", QStringLiteral("Server.Cidades")));
        auto* p = abre();
        p->setNomUsu("JOANA");
        p->setSenUsu("1234");
        p->btOk_clickHandler();
        QVERIFY(esperaFim());
        QCOMPARE(enderecosDe("atualizaUsuario"), (QStringList{"127.0.0.1", "127.0.0.2", "127.0.0.3"}));
        QCOMPARE(enderecosDe("atualizaCidade"), (QStringList{"127.0.0.3", "127.0.0.3", "127.0.0.3"}));
        QCOMPARE(alerta(),
                 QStringLiteral("E012 - Erro ao BUSCAR cidades.\nTentativas excedidas.Atualização cancelada.\n\n") +
                     Sincronizacao::quebra("Server.Cidades"));
    }

    // A step that succeeds sets the counter back to 0. The cities need three calls, yet the price
    // table still gets its full five; had the two failures been carried over, it would have got
    // only three. An HTTP 500 counts as a failed call like any other.
    void passo_duasFalhasEDepoisSucesso_zeraOContador() {
        srv->programaUmaVez("atualizaCidade", ServidorEmpresa::falha("x"));
        srv->programaUmaVez("atualizaCidade", ServidorEmpresa::http500());
        srv->programa("atualizaTabelaVenda", ServidorEmpresa::falha("x", QStringLiteral("Server.Tabela")));
        auto* p = abre();
        p->setNomUsu("JOANA");
        p->setSenUsu("1234");
        QStringList progresso;
        connect(p->sincronizacao(), &Sincronizacao::progresso, this, [&](const QString& t) { progresso << t; });
        p->btOk_clickHandler();
        QVERIFY(esperaFim());
        QCOMPARE(chamadasDe("atualizaCidade"), 3);
        QCOMPARE(chamadasDe("atualizaTabelaVenda"), 5);
        QCOMPARE(amb->valor("SELECT COUNT(*) FROM F510CID").toInt(), empresa->linhasPorTabela().value("F510CID"));
        QCOMPARE(alerta(),
                 QStringLiteral("E013 - Erro ao BUSCAR tabela venda.\nTentativas excedidas.Atualização cancelada.\n\n") +
                     Sincronizacao::quebra("Server.Tabela"));
        // Each retry announces itself, but the fifth failure does not: it raises the alert. That
        // is why five calls leave only four texts.
        QCOMPARE(progresso.filter("Tentativa"),
                 (QStringList{"Recebendo cidades ... Tentativa 1", "Recebendo cidades ... Tentativa 2",
                              "Recebendo tabela venda ... Tentativa 1", "Recebendo tabela venda ... Tentativa 2",
                              "Recebendo tabela venda ... Tentativa 3", "Recebendo tabela venda ... Tentativa 4"}));
        // A new run starts from 0 again and has every retry.
        srv->limpaChamadas();
        // Removes the lasting failure of atualizaTabelaVenda, which would otherwise stop the new
        // run as well.
        srv->limpaRoteiros();
        popups().okTopo();
        p->btOk_clickHandler();
        QVERIFY(esperaFim());
        QVERIFY2(!popup(), qPrintable(alerta()));
    }

    void passo_falhasDeCadaEtapa_data() {
        QTest::addColumn<QString>("operacao");
        QTest::addColumn<QString>("texto");
        QTest::newRow("pedidos") << "atualizaPedido" << "E018 - Erro ao BUSCAR pedidos.";
        QTest::newRow("clientes") << "atualizaCliente" << "E016 - Erro ao BUSCAR clientes.";
        QTest::newRow("dados") << "atualizaDados" << "E017 - Erro ao BUSCAR dados.";
        QTest::newRow("relatorios") << "atualizaRelatorio" << "E019 - Erro ao BUSCAR info.Rel.";
    }
    // The steps not named in the rows answer normally, so the run gets as far as the failing one.
    // That operation is called five times and must also be the last one called.
    void passo_falhasDeCadaEtapa() {
        QFETCH(QString, operacao);
        QFETCH(QString, texto);
        srv->programa(operacao, ServidorEmpresa::falha("x", QStringLiteral("Codigo")));
        auto* p = abre();
        p->setNomUsu("JOANA");
        p->setSenUsu("1234");
        p->btOk_clickHandler();
        QVERIFY(esperaFim());
        // Two of the three line feeds belong to the message; the third is the one quebra() puts
        // before its first block.
        QCOMPARE(alerta(), texto + QStringLiteral("\nTentativas excedidas.Atualização cancelada.\n\n\nCodigo"));
        QCOMPARE(chamadasDe(operacao), 5);
        QCOMPARE(operacoes().last(), operacao);
    }

    void passo_resultadoMalFormado_data() {
        QTest::addColumn<QString>("operacao");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("quebraLinhas");
        QTest::newRow("cidades, texto curto") << "atualizaCidade" << "E002 - Erro ao IMPORTAR cidades.Atualização cancelada." << false;
        QTest::newRow("produtos, com quebra") << "atualizaProduto" << "E006 - Erro ao IMPORTAR produto.Atualização cancelada." << true;
    }
    // The reply arrives but is a text where a list is expected. Trying again would not help, so
    // the step fails on its first call with an import code instead of a fetch code.
    void passo_resultadoMalFormado() {
        QFETCH(QString, operacao);
        QFETCH(QString, texto);
        QFETCH(bool, quebraLinhas);
        srv->programa(operacao, ServidorEmpresa::resultado(QStringLiteral("não é lista")));
        auto* p = abre();
        p->setNomUsu("JOANA");
        p->setSenUsu("1234");
        p->btOk_clickHandler();
        QVERIFY(esperaFim());
        const QString mensagem = texto + QStringLiteral("\n\nO resultado da importação não é uma lista.\n");
        QCOMPARE(popups().historico().last(), mensagem);
        // The alert for the cities shows the message untouched, while the one for the products
        // shows it wrapped. The history has the unwrapped message in both cases.
        QCOMPARE(alerta(), quebraLinhas ? Popups::quebraLinhas(mensagem) : mensagem);
        QCOMPARE(chamadasDe(operacao), 1);
    }

    // ---- Cancel and late replies ----

    void cancela_duranteUmPassoEOResultadoChegaDepois() {
        srv->programa("atualizaCidade", ServidorEmpresa::atraso(600));
        int conclusoes = 0;
        auto* p = abre(&conclusoes);
        p->setNomUsu("JOANA");
        p->setSenUsu("1234");
        p->btOk_clickHandler();
        QVERIFY(QTest::qWaitFor([&] { return chamadasDe("atualizaCidade") == 1; }, 10000));
        QCOMPARE(p->msgAtu(), QStringLiteral("Buscando as cidades ..."));
        p->btCancela_clickHandler();
        QCOMPARE(conclusoes, 1);
        // Twice the programmed delay, so the reply has had time to arrive before the database is
        // checked.
        QTest::qWait(1200);
        QVERIFY(!popup());
        QCOMPARE(amb->valor("SELECT COUNT(*) FROM F510CID").toInt(), 0);
        QCOMPARE(operacoes(), (QStringList{"atualizaUsuario", "atualizaCidade"}));
        // Cancel reloaded the list by the name typed.
        QCOMPARE(tv->usuarioController()->usuarioAtual()->NOMUSU, QStringLiteral("JOANA"));
    }

    // Cancel while step 1 writes inside its transaction: once the run has ended, the cities on the
    // application's own connection (the one holding the step's transaction) are the old ones,
    // and no later step was called.
    void cancela_duranteAImportacaoDesfazOPasso() {
        sincronizado();
        // Counts all cities and those named 'C', the name given only to the new ones. The text
        // "n|0" means old rows alone, and "n|n" means new rows alone.
        const QString cidadesSql = QStringLiteral("SELECT COUNT(*), SUM(NOMCID = 'C') FROM F510CID");
        // Runs on the application's own connection, because rows inside an open transaction cannot
        // be seen from another one. A failing query returns its error text, which then shows up in
        // the comparison.
        auto naAplicacao = [this](const QString& sql) {
            QSqlQuery q(uc()->sqlConn());
            return q.exec(sql) && q.next() ? q.value(0).toString() + '|' + q.value(1).toString() : q.lastError().text();
        };
        const QString antes = naAplicacao(cidadesSql);
        QCOMPARE(antes, QStringLiteral("%1|0").arg(empresa->linhasPorTabela().value("F510CID")));
        QStringList muitas;
        // Enough statements to keep the step writing for a while, so that Cancel can fall in the
        // middle of it.
        for (int i = 1; i <= 20000; ++i)
            muitas << QStringLiteral("INSERT INTO F510CID (CODCID, NOMCID, ESTCID) VALUES (%1, 'C', 'SP')").arg(i);
        srv->programa("atualizaCidade", ServidorEmpresa::resultado(QVariantList{muitas}));
        auto* p = abre();
        // A QPointer turns null when the object is destroyed, so the wait after Cancel can ask
        // about the import even if closing the pop-up has already deleted it.
        QPointer<Importacao> imp = p->sincronizacao()->findChild<Importacao*>();
        QVERIFY(imp);
        QString durante;
        connect(imp, &Importacao::andamento, this, [&](int passo, qsizetype feitos, qsizetype total) {
            // Takes one snapshot only, at the first report from step 1 with some but not all
            // statements done and the transaction still open.
            if (passo == 1 && feitos > 0 && feitos < total && durante.isEmpty() && uc()->transacaoAberta())
                durante = naAplicacao(cidadesSql);
        });
        p->btOk_clickHandler();
        // A snapshot in which both numbers agree, such as "500|500", shows that the old cities
        // were already removed inside the transaction. The rollback therefore has to bring them
        // back as well as drop the new ones.
        QVERIFY(QTest::qWaitFor([&] { return !durante.isEmpty(); }, 20000));
        // Part of the new cities are written, in the transaction this connection holds.
        QVERIFY2(durante.section('|', 0, 0) == durante.section('|', 1, 1) && durante != QLatin1String("0|0"),
                 qPrintable(durante));
        p->btCancela_clickHandler();
        // The pop-up closes before the import has necessarily stopped. Waiting also for the import
        // and the transaction to end keeps the final count from being read ahead of the rollback.
        QVERIFY(QTest::qWaitFor([&] { return !popup() && (!imp || !imp->emAndamento()) && !uc()->transacaoAberta(); },
                                60000));
        QCOMPARE(naAplicacao(cidadesSql), antes);
        QCOMPARE(operacoes(), (QStringList{"atualizaUsuario", "atualizaCidade"}));
    }

    // The login reply belongs to a remote object that has been replaced in the meantime. It is
    // dropped entirely: no user is stored, and the pop-up stays busy because that reply may not
    // end the run either.
    void resultadoDeObjetoRemotoAntigo_eIgnorado() {
        srv->programaUmaVez("atualizaUsuario", ServidorEmpresa::atraso(500));
        auto* p = abre();
        p->setNomUsu("JOANA");
        p->setSenUsu("1234");
        p->btOk_clickHandler();
        QVERIFY(QTest::qWaitFor([&] { return chamadasDe("atualizaUsuario") == 1; }, 10000));
        // A new remote object replaces the one whose reply is still on its way.
        p->criaObjetoRemoto(QStringLiteral("127.0.0.1"));
        QTest::qWait(900);
        QCOMPARE(amb->valor("SELECT COUNT(*) FROM F599USU").toInt(), 0);
        QVERIFY(p->ocupado());
    }

    // ---- typed work through a rebuild and a customer sent ----

    // A new customer, an order for it with three items and a message, typed after a run; then a
    // start that rebuilds the database. The rebuild keeps them, the login opens the
    // synchronisation (the user rows are not kept), and its export carries each of them once.
    void reconstrucao_oDigitadoChegaNaProximaExportacao_data() {
        QTest::addColumn<QString>("causa");
        QTest::newRow("arquivo de uma versao antiga") << "antigo";
        QTest::newRow("outra versao gravada e exportacao recusada (E010)") << "E010";
        QTest::newRow("outra versao gravada e exportacao em falha (E020)") << "E020";
    }
    void reconstrucao_oDigitadoChegaNaProximaExportacao() {
        QFETCH(QString, causa);
        sincronizado();
        amb->carregaFixture("sincronizacao_exportacao.sql");
        const QStringList antes = digitado();
        // Every query must have found rows, or the equality after the restart would also hold for
        // data that was never there.
        QVERIFY(!antes.contains(QString()));
        if (causa == QLatin1String("antigo")) {
            // Changes the version in the file directly, so the next start finds a database written
            // by an older version.
            amb->executaScript("UPDATE F599USU SET VERTBL = '1.0.1.9'");
        } else {
            srv->programaUmaVez("atualizaUsuario", ServidorEmpresa::resultado(QVariantList{
                                                       comandoUsuarioCom("'1.0.2.1'", "'1.0.3.0'")}));
            srv->programaUmaVez("comandoExporta",
                                causa == QLatin1String("E010")
                                    ? ServidorEmpresa::resultado(QStringLiteral("ERRO: tabela bloqueada"))
                                    : ServidorEmpresa::falha("falhou", QStringLiteral("Server.Processing")));
            abre()->btOk_clickHandler();
            QVERIFY(esperaFim());
            QVERIFY2(alerta().startsWith(causa), qPrintable(alerta()));
            QCOMPARE(amb->valor("SELECT VERTBL FROM F599USU WHERE CODUSU = 15").toString(), QStringLiteral("1.0.3.0"));
            srv->limpaChamadas();
        }

        reinicia();
        // An empty user table is the evidence that the rebuild took place, and the reason the
        // login opens the synchronisation again.
        QCOMPARE(amb->valor("SELECT COUNT(*) FROM F599USU").toInt(), 0);
        QCOMPARE(digitado(), antes);
        auto* login = tv->navegador().atual<Login>();
        QVERIFY(login);
        login->btOk_clickHandler();
        QVERIFY(popup());
        popup()->setNomUsu(EmpresaExemplo::nomeUsuario());
        popup()->setSenUsu(EmpresaExemplo::senha());
        popup()->setGatWeb(EmpresaExemplo::servico());
        popup()->btOk_clickHandler();
        QVERIFY(esperaFim());
        QVERIFY2(!popup(), qPrintable(alerta()));

        // Comparing with a list of one element checks two things: the export was sent once, and it
        // is identical to that of a device that was never rebuilt.
        QCOMPARE(exportacoes(),
                 QStringList{AmbienteTeste::lerArquivo(QStringLiteral(TESTS_DATA_DIR "/sincronizacao_exportacao.golden"))});
        // The typed order is gone; what the device holds now is the company's copy of it.
        QCOMPARE(amb->linhas("SELECT CODINT, SITPDF FROM F530PDF WHERE CODPDF = 900"),
                 QStringList{QStringLiteral("%1|E").arg(RecebidosEmpresa::kPrimeiroPedido)});
    }

    // A quote for a customer typed on the device: the run sends the customer and the server's
    // customer step brings it back under the server's key. The quote stays listed; where the
    // server's copy carries the quote's creation stamp, the quote takes that customer.
    void orcamentoDeClienteNovo_ficaNaListaESegueOCliente_data() {
        QTest::addColumn<QString>("carimbo");
        QTest::addColumn<QString>("chave");
        QTest::addColumn<QString>("lista");
        // The key is CODCLI/CODNOV. With the stamp the quote moves from the device's own number to
        // customer 4321; without it the quote keeps 0/9900001, and the list shows a hint in place
        // of a name.
        QTest::newRow("copia do servidor com o carimbo") << "07032024,093000" << "4321/0"
                                                         << "4321 - MERCADO D'ÁGUA LTDA";
        QTest::newRow("copia do servidor sem o carimbo")
            << "" << "0/9900001" << "CLIENTE NÃO ENCONTRADO - abra e escolha o cliente";
    }
    void orcamentoDeClienteNovo_ficaNaListaESegueOCliente() {
        QFETCH(QString, carimbo);
        QFETCH(QString, chave);
        QFETCH(QString, lista);
        sincronizado();
        amb->carregaFixture("sincronizacao_exportacao.sql");
        // Turns the fixture's order into a quote and removes the messages, leaving the new
        // customer as the thing to be sent.
        amb->executaScript("UPDATE F530PDF SET PDFORC = 'S' WHERE CODPDF = 900; DELETE FROM F599MSG; DELETE FROM F599MDT;");
        // Step 6 is the customers. The company's usual answer is kept and one more block is added,
        // so the run imports its normal customers together with the server's copy of the new one.
        QVariantList clientes = empresa->passo(6);
        clientes << QVariant(QStringList{
            QStringLiteral("INSERT INTO F510CLI (CODNOV, CODCLI, CODEMP, RAZCLI, CODCID, CODTAB, SITCLI, CODVEN, CODNOW) "
                           "VALUES (0, 4321, 1, 'MERCADO D''ÁGUA LTDA', 2, 1, 'A', 150, '%1')")
                .arg(carimbo)});
        srv->programa("atualizaCliente", ServidorEmpresa::resultado(clientes));
        auto* p = abre();
        p->btEnviar_clickHandler();
        QVERIFY(esperaFim());
        QVERIFY2(!popup(), qPrintable(alerta()));
        QCOMPARE(exportacoes().size(), 1);
        QCOMPARE(exportacoes().first().count(QStringLiteral("INSERT INTO F510CLI")), 1);

        QCOMPARE(amb->linhas("SELECT CODCLI || '/' || CODNOV FROM F530PDF WHERE CODPDF = 900"), QStringList{chave});
        // The three items must stay with the quote whichever customer key it ends up with.
        QCOMPARE(amb->valor("SELECT COUNT(*) FROM F530IPF WHERE CODPDF = 900").toInt(), 3);
        auto* ped = tv->pedidoController();
        ped->getAll(0, QStringLiteral("150"), QStringLiteral("1"));
        QVERIFY(ped->dataProvider());
        QStringList listados;
        for (const Pedido& r : *ped->dataProvider())
            if (r.CODPDF == 900)
                listados << r.LSTCLI;
        QCOMPARE(listados, QStringList{lista});

        // Nothing of it goes out again.
        srv->limpaChamadas();
        p = abre();
        p->btEnviar_clickHandler();
        QVERIFY(esperaFim());
        QVERIFY2(!popup(), qPrintable(alerta()));
        QCOMPARE(exportacoes(), QStringList{});
    }

    // ---- the two labels ----

    void limpar_pedeConfirmacaoEApaga() {
        sincronizado();
        amb->carregaFixture("sincronizacao_exportacao.sql");
        // The wipe label is shown to ADMIN only, so that user has to be the current one before the
        // pop-up opens.
        tv->usuarioController()->getUsuario(UsuarioController::porNome("ADMIN"));
        auto* p = abre();
        QVERIFY(p->btLimparVisivel());
        p->btLimpar_clickHandler();
        QCOMPARE(popups().topo()->tipo, Popups::Tipo::Confirmacao);
        QCOMPARE(popups().topo()->mensagem,
                 QStringLiteral("Todos os dados do aparelho serão apagados, inclusive pedidos ainda não enviados. Continuar?"));
        // Refusing the confirmation must leave the data alone, which the city count shows before
        // the same label is tapped again and accepted.
        popups().cancelaTopo();
        QVERIFY(amb->valor("SELECT COUNT(*) FROM F510CID").toInt() > 0);
        p->btLimpar_clickHandler();
        popups().okTopo();
        QCOMPARE(alerta(), QStringLiteral("Banco de dados deletado!"));
        QCOMPARE(tituloAlerta(), QStringLiteral("Informação"));
        QCOMPARE(amb->valor("SELECT COUNT(*) FROM F510CID").toInt(), 0);
        // The user rows go as well, unlike the wipe for an inactive user, which keeps them. The
        // pop-up stays open afterwards, so a new synchronisation can start from it.
        QCOMPARE(amb->valor("SELECT COUNT(*) FROM F599USU").toInt(), 0);
        // Unlike a rebuild at start, the wipe keeps nothing typed: the confirmation said so.
        QCOMPARE(amb->valor("SELECT COUNT(*) FROM F530PDF").toInt() + amb->valor("SELECT COUNT(*) FROM F510CLI").toInt(), 0);
        QVERIFY(popup());
    }

    void instalador_abreOEnderecoConfigurado() {
        Navegador n;
        // Sends every http address opened by the application to the object above instead of a
        // browser.
        QDesktopServices::setUrlHandler("http", &n, "abre");
        auto* p = abre();
        p->lbAtualizar_clickHandler();
        // Undone before the comparison, since a failing QCOMPARE returns at once and the handler
        // would then outlive the local object it points to.
        QDesktopServices::unsetUrlHandler("http");
        QCOMPARE(n.abertas, QList<QUrl>{QUrl("http://127.0.0.1/instalador/instalar.apk")});
    }

    // ---- the main menu ----

    void menu_atualizarParaOTimerEReiniciaAoFim() {
        sincronizado();
        tv->inicia();
        // Puts the menu on screen directly; the stored user from the preparing run makes the login
        // unnecessary here.
        tv->navegador().push("MenuPrincipal");
        auto* menu = tv->navegador().atual<MenuPrincipal>();
        QVERIFY(menu->timer()->isActive());
        menu->btAtualizar_clickHandler();
        QVERIFY(!menu->timer()->isActive());
        auto* p = popup();
        QVERIFY(p);
        QVERIFY(p->temConclusao());
        p->btOk_clickHandler();
        QVERIFY(esperaFim());
        QVERIFY2(!popup(), qPrintable(alerta()));
        QVERIFY(menu->timer()->isActive());
        QCOMPARE(menu->atlUsu(), QStringLiteral("07/03/2024  10:00"));
    }
};

QTEST_MAIN(TstRedeSincronizacao)
#include "tst_rede_sincronizacao.moc"
