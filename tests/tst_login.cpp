// Users, the password scrambler, the login screen and the password-change pop-up.
#include "AmbienteTeste.h"
#include "RelogioTeste.h"
#include "TrilhoVenda.h"
#include "controllers/UsuarioController.h"
#include "platform/Configuracao.h"
#include "platform/Navigator.h"
#include "platform/Popups.h"
#include "views/AlterarSenha.h"
#include "views/Login.h"

#include <QFileInfo>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>

namespace {
// Stands in for the synchronisation pop-up, so the test sees when the login opens it.
class SincronizacaoDeTeste : public Tela {
public:
    using Tela::Tela;
};
const QString kSincronizacao = QStringLiteral("AtualizaDadosPHP2");
} // namespace

// Every test starts with a fresh environment from init, but the application exists only in those
// that build it, by iniciaLogin or directly. The scrambler and user store tests work on
// UsuarioController alone, so tv is null there and neither popups() nor popupSenha() may be
// called.
class TstLogin : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<AmbienteTeste> amb;
    // Declared after amb, so that even without cleanup the application is destroyed before the
    // environment whose database it uses.
    std::unique_ptr<TrilhoVenda> tv;

    // The application without a window, with MARIA's password "1234" (EXPSEN as given) and
    // ADMIN's the configured initial one, showing the login screen.
    Login* iniciaLogin(const QString& expsen = QStringLiteral("N")) {
        tv = std::make_unique<TrilhoVenda>(false);
        Navigator::registra<SincronizacaoDeTeste>(kSincronizacao);
        amb->carregaFixture("usuarios_login.sql");
        defineSenha(*tv->baseController(), QStringLiteral("MARIA"), QStringLiteral("1234"));
        defineSenha(*tv->baseController(), QStringLiteral("ADMIN"),
                    Configuracao::texto(Configuracao::SenhaAdmin));
        // Only MARIA's row (code 15) gets the flag; ADMIN keeps what the fixture gave.
        tv->baseController()->executa(QStringLiteral("UPDATE F599USU SET EXPSEN = ? WHERE CODUSU = 15"),
                                      {expsen});
        tv->inicia();
        return tv->navegador().atual<Login>();
    }
    Popups& popups() { return tv->popups(); }
    // Null means either that no pop-up is open or that the topmost one is of another type, so
    // tests check the pointer before they use it.
    AlterarSenha* popupSenha() {
        const Popups::Item* t = popups().topo();
        return t ? qobject_cast<AlterarSenha*>(t->tela.data()) : nullptr;
    }

    // Stores the scrambled form, since that is what the login compares. The form depends on the
    // alphabets in force at this moment. Both values are bound, so quotes in a scrambled password
    // do no harm, and a name without a row changes nothing and raises no error.
    static void defineSenha(BaseController& b, const QString& nome, const QString& plana) {
        b.executa(QStringLiteral("UPDATE F599USU SET SENUSU = ? WHERE NOMUSU = ?"),
                  {UsuarioController::criptografar(plana), nome});
    }

private slots:
    void init() {
        // The zone and the clock are fixed before the environment is built, so nothing created
        // afterwards sees the real time.
        RelogioTeste::defineFuso("America/Sao_Paulo");
        RelogioTeste::defineLocal("2024-03-07T10:00:00");
        amb = std::make_unique<AmbienteTeste>();
    }
    void cleanup() {
        // The application goes first, while the database it works on still exists.
        tv.reset();
        amb.reset();
    }

    // ---- scrambler ----

    void criptografar_data() {
        // Qt calls a _data function before init(), so the rows in this class are built without amb
        // or tv and use only literals and static calls.
        QTest::addColumn<QString>("plana");
        QTest::addColumn<QString>("cifrada");
        // Golden forms under the built-in alphabets.
        QTest::newRow("duas letras") << "ab"
                                     << "b-";
        // A change in an expected form here would mean that passwords already stored no longer
        // match what their users type.
        QTest::newRow("letras, simbolo e digitos") << "Senha#2024"
                                                   << "åTT(bfüzüc";
        QTest::newRow("maiusculas") << "MARIA"
                                    << "ëçò\\x";
        QTest::newRow("acentos e espaco") << QString::fromUtf8("çãõ É") << QString::fromUtf8("$Øiî`");
        QTest::newRow("vazio") << ""
                               << "";
    }
    void criptografar() {
        QFETCH(QString, plana);
        QFETCH(QString, cifrada);
        QCOMPARE(UsuarioController::criptografar(plana), cifrada);
        // The same method scrambles and restores: each character is swapped with its partner in a
        // paired alphabet, so applying it twice gives the input back. This holds only for
        // characters that lie in the alphabets.
        QCOMPARE(UsuarioController::criptografar(cifrada), plana); // the round trip
    }

    void criptografar_foraDosAlfabetos_data() {
        QTest::addColumn<QString>("senha");
        QTest::addColumn<QString>("equivalente");
        // "€" and "\t" lie in no alphabet: they add nothing, and what follows keeps its position.
        QTest::newRow("no meio, trocado por outro de fora") << QString::fromUtf8("ab€cd") << "ab\tcd";
        QTest::newRow("no meio, nao e o mesmo que sem ele") << QString::fromUtf8("ab€cd") << "ab€cd";
        // Nothing follows the outside character, so no position shifts and the result equals that
        // of "abc" alone.
        QTest::newRow("no fim, igual a sem ele") << QString::fromUtf8("abc€") << "abc";
        // With no character left to scramble, the result is the same as for an empty password.
        QTest::newRow("so caracteres de fora") << QString::fromUtf8("€\t") << "";
    }
    void criptografar_foraDosAlfabetos() {
        QFETCH(QString, senha);
        QFETCH(QString, equivalente);
        QCOMPARE(UsuarioController::criptografar(senha), UsuarioController::criptografar(equivalente));
    }

    void criptografar_foraDosAlfabetos_posicaoConta() {
        // The unit after an outside one is scrambled at its own input position (odd here), so the
        // form differs from that of the password without the outside unit.
        const QString com = UsuarioController::criptografar(QString::fromUtf8("a€c"));
        // Three units go in and two come out. Such a form cannot be turned back into the password,
        // so a login has to compare scrambled forms, not plain ones.
        QCOMPARE(com.size(), 2);
        // In "a€c" the letter c is the third unit, in "ac" the second. Neighbouring positions use
        // different alphabet pairs, so c comes out differently.
        QVERIFY(com != UsuarioController::criptografar(QStringLiteral("ac")));
        QCOMPARE(com.left(1), UsuarioController::criptografar(QStringLiteral("a")));
    }

    void criptografar_alfabetosDaConfiguracao() {
        // A configured set is accepted only when it is well formed: 39 characters in each alphabet
        // and none repeated. These four meet that, so they replace the built-in ones.
        Configuracao::define(Configuracao::Alfabeto1,
                             QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789.,;"));
        Configuracao::define(Configuracao::Alfabeto2,
                             QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ!@#$%&*()-_=+"));
        Configuracao::define(Configuracao::Alfabeto3,
                             QString::fromUtf8("àáâãäåçèéêëìíîïñòóôõöùúûüýÿ<>[]{}/?|~^\\"));
        Configuracao::define(Configuracao::Alfabeto4,
                             QString::fromUtf8("ÀÁÂÃÄÅÇÈÉÊËÌÍÎÏÑÒÓÔÕÖÙÚÛÜÝßæÆøØðÐþ:'\"` "));
        // Position 0 pairs alphabets 0-1, position 1 pairs 0-2, position 2 pairs 0-1 again.
        QCOMPARE(UsuarioController::criptografar(QStringLiteral("abc")), QString::fromUtf8("AáC"));
        QCOMPARE(UsuarioController::criptografar(QString::fromUtf8("AáC")), QStringLiteral("abc"));
        QCOMPARE(UsuarioController::alfabetos().at(3).size(), 39);
    }

    void criptografar_configuracaoMalFormadaUsaOsPadroes_data() {
        QTest::addColumn<QString>("alfabeto1");
        QTest::newRow("curto") << "abc";
        // This one has the right length of 39, so only the second "a", standing where "b" would
        // be, makes it unfit.
        QTest::newRow("repetido dentro") << "aacdefghijklmnopqrstuvwxyz0123456789.,;";
        QTest::newRow("em dois alfabetos") << "lbcdefghijklmnopqrstuvwxyz0123456789.,;";
    }
    void criptografar_configuracaoMalFormadaUsaOsPadroes() {
        QFETCH(QString, alfabeto1);
        // One bad alphabet is enough to drop the configured set; the other three are not touched
        // here.
        Configuracao::define(Configuracao::Alfabeto1, alfabeto1);
        // Has to come before the call that logs. Qt compares the text exactly and fails the test
        // if the warning never arrives, so this also proves that the fallback is reported.
        QTest::ignoreMessage(QtWarningMsg,
                             "alfabetos da senha mal formados na configuração; usando os padrões");
        // The same pair as the first golden row, which shows that the built-in alphabets are in
        // use again.
        QCOMPARE(UsuarioController::criptografar(QStringLiteral("ab")), QStringLiteral("b-"));
    }

    void alfabetosPadrao_bemFormados() {
        const QStringList a = UsuarioController::alfabetos();
        QCOMPARE(a.size(), 4);
        QSet<QChar> todos;
        for (const QString& s : a) {
            QCOMPARE(s.size(), 39);
            for (QChar c : s)
                todos.insert(c);
        }
        // The set reaches 156 only if no character occurs twice, within one alphabet or across
        // two. A repeated character would have two possible partners and the swap could no longer
        // be undone.
        QCOMPARE(todos.size(), 4 * 39);
        // Runs over printable ASCII, from the space to the tilde. A character missing from the
        // alphabets would be dropped from a password silently, so two different passwords could
        // get the same form.
        for (char c = 0x20; c < 0x7f; ++c)
            QVERIFY2(todos.contains(QLatin1Char(c)), qPrintable(QString(QLatin1Char(c))));
        // The login refuses an empty password before it looks at the user, so with an empty
        // initial one ADMIN could not get in.
        QVERIFY(!Configuracao::texto(Configuracao::SenhaAdmin).isEmpty());
    }

    // ---- the user record and store ----

    void dataatl_data() {
        QTest::addColumn<QString>("datatl");
        QTest::addColumn<QString>("horatl");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("data e hora") << "2024-03-07"
                                     << "15:45"
                                     << "07/03/2024  15:45";
        // The time appears once and without the seconds, even though the date column carries one
        // as well.
        QTest::newRow("data com hora junto") << "2024-03-07 15:45:10"
                                             << "15:45"
                                             << "07/03/2024  15:45";
        // The two separating spaces stay when there is no time.
        QTest::newRow("sem hora") << "2024-03-07" << QString() << "07/03/2024  ";
        // Without a date the time is dropped too. This row has a null date and the next an empty
        // one, and both give an empty text.
        QTest::newRow("sem data") << QString() << "15:45"
                                  << "";
        QTest::newRow("data vazia") << ""
                                    << "15:45"
                                    << "";
    }
    void dataatl() {
        QFETCH(QString, datatl);
        QFETCH(QString, horatl);
        QFETCH(QString, esperado);
        Usuario u;
        u.DATATL = datatl;
        u.HORATL = horatl;
        QCOMPARE(u.DATAATL(), esperado);
    }

    void getUsuario_condicoes() {
        UsuarioController uc;
        amb->carregaFixture("usuarios_login.sql");
        // One signal is expected for each getUsuario call, whether it finds somebody or not, hence
        // four at the end.
        QSignalSpy sinal(&uc, &UsuarioController::dataProviderChanged);
        uc.getUsuario();
        QCOMPARE(uc.dataProvider()->size(), 2);
        QCOMPARE(uc.usuarioAtual()->NOMUSU, QStringLiteral("MARIA")); // by code: 15 before 99999
        const Usuario& m = *uc.usuarioAtual();
        QCOMPARE(m.CODEMP, 1);
        QCOMPARE(m.CODVEN, 150);
        QCOMPARE(m.DESRET, 5.5);
        QCOMPARE(m.GATWEB, QStringLiteral("vendas"));
        // This reference and m are used only up to the next getUsuario, because that call replaces
        // the list.
        const Usuario& admin = uc.dataProvider()->at(1);
        QCOMPARE(admin.CODCCU, 0); // a null integer column gives 0
        // A null text column stays null, unlike the integer above, so a user without a password
        // can be told from one with an empty text.
        QVERIFY(admin.SENUSU.isNull());

        uc.getUsuario(UsuarioController::porNome(QStringLiteral("ADMIN")));
        QCOMPARE(uc.dataProvider()->size(), 1);
        QCOMPARE(uc.usuarioAtual()->CODUSU, 99999);

        // Names are compared with case. When nothing matches, the list has no value at all, rather
        // than being empty, and usuarioAtual() is null; callers have to test for that before
        // reading.
        uc.getUsuario(UsuarioController::porNome(QStringLiteral("maria")));
        QVERIFY(!uc.dataProvider().has_value());
        QCOMPARE(uc.usuarioAtual(), nullptr);

        // A typed name is a bound value: quotes and wildcards are plain characters.
        uc.getUsuario(UsuarioController::porNome(QStringLiteral("x' OR '1'='1")));
        QVERIFY(!uc.dataProvider().has_value());
        QCOMPARE(sinal.count(), 4);
    }

    void atualizaSenha_todasAsLinhasReais() {
        UsuarioController uc;
        amb->carregaFixture("usuarios_dois_reais.sql");
        const QString nova = UsuarioController::criptografar(QStringLiteral("n0va'senha"));
        // atualizaSenha takes the password already scrambled and stores it as it comes.
        uc.atualizaSenha(nova, QStringLiteral("MARIA"));
        // MARIA has a row in company 1 and another in company 2, and both change, because the
        // update goes by name. ADMIN's null password stays as it was.
        QCOMPARE(amb->linhas("SELECT CODUSU, CODEMP, SENUSU, EXPSEN FROM F599USU ORDER BY CODUSU, CODEMP"),
                 (QStringList{"15|1|" + nova + "|N", "15|2|" + nova + "|N", "99999|1|NULL|N"}));
        // No getUsuario is called here: atualizaSenha itself leaves the shared list holding the
        // rows of that name with their new values.
        QCOMPARE(uc.dataProvider()->size(), 2);
        QCOMPARE(uc.usuarioAtual()->SENUSU, nova);
        QCOMPARE(uc.usuarioAtual()->EXPSEN, QStringLiteral("N"));
    }

    // ---- login screen ----

    void login_ativacaoMostraOPrimeiroNome() {
        Login* l = iniciaLogin();
        QVERIFY(l);
        // The list comes ordered by code, so MARIA (15) is offered before ADMIN (99999). The
        // password is left for the user to type.
        QCOMPARE(l->nomUsu(), QStringLiteral("MARIA"));
        QCOMPARE(l->usuarioVo().CODUSU, 15);
        QVERIFY(l->senUsu().isEmpty());
        QCOMPARE(tv->usuarioController()->dataProvider()->size(), 2);
    }

    void login_criacaoLimpaEdicoesNaoSalvas() {
        tv = std::make_unique<TrilhoVenda>(false);
        amb->carregaFixture("usuarios_login.sql");
        // Inserted after the application object is built but before inicia(), since the clearing
        // happens while the login screen is created. The order marked 'S' in PDFNOV is the one
        // that has to go.
        amb->executaScript("INSERT INTO F530PDF (CODINT, CODEMP, CODPDF, PDFNOV) VALUES (0, 1, 1, 'S');"
                           "INSERT INTO F510CLI (CODNOV, CODCLI, RAZCLI) VALUES (0, 5, 'Bar');");
        tv->inicia();
        QCOMPARE(amb->valor("SELECT COUNT(*) FROM F530PDF").toInt(), 0);
        QCOMPARE(amb->valor("SELECT COUNT(*) FROM F510CLI").toInt(), 1); // no rebuild: right version
    }

    // A file the engine cannot read is left exactly as it is (its rows may be recoverable): the
    // login screen says, in one alert, that the device's database is damaged and where it lies,
    // and the application goes on answering.
    void login_bancoDanificado_avisaOndeEstaENaoMexeNoArquivo_data() {
        QTest::addColumn<bool>("paginaDanificada");
        QTest::addColumn<QString>("motor");
        QTest::newRow("arquivo que nao e um banco") << false << "file is not a database";
        QTest::newRow("pagina da tabela de usuarios danificada") << true << "database disk image is malformed";
    }
    void login_bancoDanificado_avisaOndeEstaENaoMexeNoArquivo() {
        QFETCH(bool, paginaDanificada);
        QFETCH(QString, motor);
        QFile arquivo(amb->caminhoBanco());
        if (paginaDanificada) {
            qint64 inicio = 0, tamanho = 0;
            {
                // The inner block ends the query and the controller before the file is opened for
                // raw writing, so no statement is still reading it.
                BaseController b;
                amb->carregaFixture("usuarios_login.sql");
                // This row lies in another table, whose pages stay readable. A start that still
                // changed healthy tables would show in the byte comparison at the end.
                b.executaComando("INSERT INTO F530PDF (CODINT, CODEMP, CODPDF, PDFNOV) VALUES (0, 1, 7, 'N')");
                QSqlQuery q = b.executa("SELECT rootpage, (SELECT page_size FROM pragma_page_size) FROM sqlite_master "
                                        "WHERE name = 'F599USU'");
                QVERIFY(q.next());
                tamanho = q.value(1).toLongLong();
                // SQLite numbers its pages from 1, so page n begins at (n - 1) * page size. With
                // 4096-byte pages, root page 5 would begin at byte 16384.
                inicio = (q.value(0).toLongLong() - 1) * tamanho;
            }
            // ReadWrite keeps the existing content, so only the one page is replaced.
            QVERIFY(arquivo.open(QIODevice::ReadWrite));
            QVERIFY(arquivo.seek(inicio));
            // The file header on page 1 stays intact, so the engine still accepts the file as a
            // database and fails only when it reads the user table.
            arquivo.write(QByteArray(int(tamanho), char(0xA5)));
            arquivo.close();
        } else {
            // WriteOnly truncates the file. What is written has no SQLite header, so the engine
            // rejects the file as a whole.
            QVERIFY(arquivo.open(QIODevice::WriteOnly));
            arquivo.write(QByteArray(8192, 'x'));
            arquivo.close();
        }
        auto conteudo = [&] {
            QFile f(amb->caminhoBanco());
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        // Taken before the application touches the file, as the reference for the final
        // comparison.
        const QByteArray original = conteudo();

        tv = std::make_unique<TrilhoVenda>(false);
        Navigator::registra<SincronizacaoDeTeste>(kSincronizacao);
        tv->inicia();
        QCOMPARE(tv->navegador().nome(), QStringLiteral("Login"));
        // Exactly one pop-up, and it is the alert. A failed read must not pass for a database
        // without users, which would open the synchronisation instead.
        QCOMPARE(popups().quantidade(), 1);
        QCOMPARE(popups().topo()->titulo, QStringLiteral("Erro"));
        // The engine's own text follows on a second line, so support can tell the two kinds of
        // damage apart.
        QCOMPARE(popups().topo()->mensagem,
                 QStringLiteral("O banco de dados do aparelho está danificado e não pôde ser lido. Nada foi apagado; "
                                "procure o suporte. Arquivo: ") +
                     amb->caminhoBanco() + QLatin1Char('\n') + motor);
        popups().okTopo();
        // Entering tries the file again and says the same; nothing more happens.
        Login* l = tv->navegador().atual<Login>();
        l->setNomUsu("MARIA");
        l->setSenUsu("1234");
        l->btOk_clickHandler();
        QCOMPARE(popups().quantidade(), 1);
        QVERIFY(popups().topo()->mensagem.startsWith(QStringLiteral("O banco de dados do aparelho está danificado")));
        QCOMPARE(tv->navegador().nome(), QStringLiteral("Login"));
        // The application is destroyed first, so anything it might write while closing is part of
        // the comparison too.
        tv.reset();
        QCOMPARE(conteudo(), original);
        // QFileInfo gives size 0 for a missing file as well, so either no journal or an empty one
        // is accepted.
        QVERIFY(QFileInfo(amb->caminhoBanco() + QStringLiteral("-journal")).size() == 0);
    }

    void login_semUsuarioReal_abreSincronizacaoSemOlharOsCampos() {
        tv = std::make_unique<TrilhoVenda>(false);
        Navigator::registra<SincronizacaoDeTeste>(kSincronizacao);
        tv->inicia();
        Login* l = tv->navegador().atual<Login>();
        QVERIFY(l->nomUsu().isEmpty());
        // Both fields are empty, yet no "Informe o usuário" appears: the check for a real user
        // comes before the field checks.
        l->btOk_clickHandler();
        QCOMPARE(popups().quantidade(), 1);
        QCOMPARE(popups().topo()->pagina, Navigator::paginaDe(kSincronizacao));
        // The history records alerts, so an empty one means that the synchronisation opened
        // without any message.
        QVERIFY(popups().historico().isEmpty());
        QCOMPARE(tv->navegador().nome(), QStringLiteral("Login"));
    }

    void login_somenteAdmin_mostraAdminEAbreSincronizacao() {
        tv = std::make_unique<TrilhoVenda>(false);
        Navigator::registra<SincronizacaoDeTeste>(kSincronizacao);
        tv->inicia();
        // ADMIN written by a synchronisation that brought no real user; the screen shows again.
        amb->carregaFixture("usuarios_somente_admin.sql");
        Login* l = tv->navegador().atual<Login>();
        // The screen was activated before ADMIN existed. Showing it again reads the users anew and
        // fills in the name.
        l->mostra();
        QCOMPARE(l->nomUsu(), QStringLiteral("ADMIN"));
        // Any password will do: while ADMIN is the only user, OK leads to the synchronisation and
        // the password is not compared.
        l->setSenUsu(QStringLiteral("qualquer"));
        l->btOk_clickHandler();
        QCOMPARE(popups().quantidade(), 1);
        QCOMPARE(popups().topo()->pagina, Navigator::paginaDe(kSincronizacao));
        QVERIFY(popups().historico().isEmpty());
    }

    void login_verificacoes_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("senha");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("foco");
        // With both fields empty only the name is reported, because it is checked first and the
        // first failure ends the attempt.
        QTest::newRow("nome vazio, senha vazia") << ""
                                                 << ""
                                                 << "Informe o usuário"
                                                 << "nomUsu";
        QTest::newRow("nome vazio, com senha") << ""
                                               << "1234"
                                               << "Informe o usuário"
                                               << "nomUsu";
        QTest::newRow("senha vazia") << "MARIA"
                                     << ""
                                     << "Informe a senha"
                                     << "senUsu";
        QTest::newRow("nome em minusculas") << "maria"
                                            << "1234"
                                            << "Usuário ou Senha inválido"
                                            << "";
        QTest::newRow("nome com branco no fim") << "MARIA "
                                                << "1234"
                                                << "Usuário ou Senha inválido"
                                                << "";
        QTest::newRow("senha errada") << "MARIA"
                                      << "4321"
                                      << "Usuário ou Senha inválido"
                                      << "";
        // The password is right for MARIA but is compared with ADMIN's own row, so it is refused
        // with the same message as an unknown name.
        QTest::newRow("senha de outro usuario") << "ADMIN"
                                                << "1234"
                                                << "Usuário ou Senha inválido"
                                                << "";
        QTest::newRow("nome com apostrofo") << "MARIA' OR '1'='1"
                                            << "1234"
                                            << "Usuário ou Senha inválido"
                                            << "";
    }
    void login_verificacoes() {
        QFETCH(QString, nome);
        QFETCH(QString, senha);
        QFETCH(QString, mensagem);
        QFETCH(QString, foco);
        Login* l = iniciaLogin();
        l->setNomUsu(nome);
        l->setSenUsu(senha);
        // Created after the fields are filled, so it counts only the focus requests caused by OK.
        QSignalSpy focoPedido(l, &Login::focoChanged);
        l->btOk_clickHandler();
        QCOMPARE(popups().historico(), QStringList{mensagem});
        QCOMPARE(popups().topo()->titulo, QStringLiteral("Erro"));
        QCOMPARE(popups().topo()->mensagem, "\n" + mensagem); // wrapped by the alert
        QCOMPARE(l->foco(), foco);
        // A missing field asks for the focus once and names itself. A refused pair does not ask
        // for it, so foco() stays empty.
        QCOMPARE(focoPedido.count(), foco.isEmpty() ? 0 : 1);
        QCOMPARE(tv->navegador().nome(), QStringLiteral("Login"));
        // A refused login leaves the shared list without a value, even when the name exists and
        // only the password is wrong, so no other screen can take that user as logged in.
        if (mensagem == QLatin1String("Usuário ou Senha inválido"))
            QVERIFY(!tv->usuarioController()->dataProvider().has_value());
    }

    void login_senhaCertaAbreOMenu_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("senha");
        QTest::addColumn<int>("codusu");
        QTest::newRow("vendedora") << "MARIA"
                                   << "1234" << 15;
        // iniciaLogin stores the scrambled form of this same configured value, so the row holds
        // whatever initial password is configured.
        QTest::newRow("ADMIN com a senha inicial configurada")
            << "ADMIN" << Configuracao::texto(Configuracao::SenhaAdmin) << 99999;
    }
    void login_senhaCertaAbreOMenu() {
        QFETCH(QString, nome);
        QFETCH(QString, senha);
        QFETCH(int, codusu);
        Login* l = iniciaLogin();
        l->setNomUsu(nome);
        l->setSenUsu(senha);
        l->btOk_clickHandler();
        // Checked before the page, so that a failed login prints the alerts it raised.
        QVERIFY2(popups().historico().isEmpty(), qPrintable(popups().historico().join('|')));
        QCOMPARE(tv->navegador().nome(), QStringLiteral("MenuPrincipal"));
        // Only the logged-in user's rows stay in the shared list.
        QCOMPARE(tv->usuarioController()->dataProvider()->size(), 1);
        QCOMPARE(tv->usuarioController()->usuarioAtual()->CODUSU, codusu);
    }

    void login_caracterForaDosAlfabetos() {
        Login* l = iniciaLogin();
        // Changed after the screen has loaded its users. The login succeeds all the same, so OK
        // reads the row again instead of trusting the earlier list. The form has three units, for
        // "1", "2" and "4", and the tab typed below holds the same place as "€".
        defineSenha(*tv->baseController(), QStringLiteral("MARIA"), QString::fromUtf8("12€4"));
        l->setNomUsu(QStringLiteral("MARIA"));
        l->setSenUsu(QStringLiteral("12\t4")); // another unit outside the alphabets
        l->btOk_clickHandler();
        QCOMPARE(tv->navegador().nome(), QStringLiteral("MenuPrincipal"));
    }

    void login_cancelaLimpaOsCampos() {
        Login* l = iniciaLogin();
        l->setSenUsu(QStringLiteral("1234"));
        l->btCancela_clickHandler();
        // Even the name that the activation filled in is cleared, and the focus goes back to it.
        QVERIFY(l->nomUsu().isEmpty());
        QVERIFY(l->senUsu().isEmpty());
        QCOMPARE(l->foco(), QStringLiteral("nomUsu"));
        QVERIFY(popups().historico().isEmpty());
    }

    void login_senhaExpirada_trocaELoga() {
        Login* l = iniciaLogin(QStringLiteral("S"));
        // The name is already there from the activation, so only the password is missing.
        l->setSenUsu(QStringLiteral("1234"));
        l->btOk_clickHandler();
        QCOMPARE(tv->navegador().nome(), QStringLiteral("Login"));
        QVERIFY(popupSenha());

        // The close box changes nothing: the password stays expired and OK opens the pop-up again.
        popups().fechaTopo();
        QCOMPARE(popups().quantidade(), 0);
        QCOMPARE(amb->valor("SELECT EXPSEN FROM F599USU WHERE CODUSU = 15").toString(), QStringLiteral("S"));
        // Pressed again without typing anything: closing the pop-up left both fields of the login
        // as they were.
        l->btOk_clickHandler();
        AlterarSenha* p = popupSenha();
        QVERIFY(p);

        p->setSenUsu(QStringLiteral("n0va"));
        p->setConfSen(QStringLiteral("n0va"));
        p->btOk_clickHandler();
        QCOMPARE(popups().quantidade(), 0);
        QCOMPARE(l->senUsu(), QStringLiteral("n0va")); // the new password, in plain form
        QCOMPARE(l->nomUsu(), QStringLiteral("MARIA"));
        QCOMPARE(tv->navegador().nome(), QStringLiteral("Login"));
        // Changing the password does not log in by itself. The login only receives the new text,
        // and the user has to press OK once more.
        l->btOk_clickHandler();
        QCOMPARE(tv->navegador().nome(), QStringLiteral("MenuPrincipal"));
        // Stored scrambled and no longer marked as expired, which is why the last OK passed
        // straight through to the menu.
        QCOMPARE(amb->linhas("SELECT SENUSU, EXPSEN FROM F599USU WHERE CODUSU = 15"),
                 QStringList{UsuarioController::criptografar("n0va") + "|N"});
    }

    // ---- password change ----

    void alterarSenha_mensagens_data() {
        QTest::addColumn<QString>("nova");
        QTest::addColumn<QString>("confirmacao");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("nova vazia") << ""
                                    << "x"
                                    << "Informe a nova senha!";
        // The checks run in a fixed order and stop at the first failure: new password,
        // confirmation, equality of the two, difference from the expired one. With both empty, the
        // new password is therefore the one reported.
        QTest::newRow("nova vazia e confirmacao vazia") << ""
                                                        << ""
                                                        << "Informe a nova senha!";
        QTest::newRow("confirmacao vazia") << "abc"
                                           << ""
                                           << "Informe a confirmação da senha!";
        QTest::newRow("diferentes") << "abc"
                                    << "abd"
                                    << "Confirmação de senha inválida!";
        // Reached only when both entries agree, since the mismatch check comes earlier.
        QTest::newRow("igual a expirada") << "1234"
                                          << "1234"
                                          << "A nova senha deve ser diferente da senha expirada!";
    }
    void alterarSenha_mensagens() {
        QFETCH(QString, nova);
        QFETCH(QString, confirmacao);
        QFETCH(QString, mensagem);
        Login* l = iniciaLogin(QStringLiteral("S"));
        l->setSenUsu(QStringLiteral("1234"));
        l->btOk_clickHandler();
        AlterarSenha* p = popupSenha();
        QVERIFY(p);
        p->setSenUsu(nova);
        p->setConfSen(confirmacao);
        p->btOk_clickHandler();
        QCOMPARE(p->msgErro(), mensagem);
        QCOMPARE(popups().quantidade(), 1); // still open, and no alert
        QVERIFY(popups().historico().isEmpty());
        // A refused change writes nothing: the old password and the flag both stay.
        QCOMPARE(amb->linhas("SELECT SENUSU, EXPSEN FROM F599USU WHERE CODUSU = 15"),
                 QStringList{UsuarioController::criptografar("1234") + "|S"});
        // The next try starts with an empty label.
        p->setSenUsu(QStringLiteral("nova"));
        p->setConfSen(QStringLiteral("nova"));
        // Installed just before the click, so the signal it sees comes from clearing the old
        // message. The count is a lower bound because only the clearing matters here.
        QSignalSpy rotulo(p, &AlterarSenha::msgErroChanged);
        p->btOk_clickHandler();
        QVERIFY(rotulo.count() >= 1);
        QCOMPARE(popups().quantidade(), 0);
    }

    void alterarSenha_semSenhaGuardada_contaComoVazia() {
        Login* l = iniciaLogin(QStringLiteral("S"));
        l->setSenUsu(QStringLiteral("1234"));
        l->btOk_clickHandler();
        amb->executaScript("UPDATE F599USU SET SENUSU = NULL");
        // The shared list still holds the old password, so the row is read again before the pop-up
        // works with it.
        tv->usuarioController()->getUsuario(UsuarioController::porNome(QStringLiteral("MARIA")));
        bool chamada = false;
        // A second pop-up, opened over the one from the expired login. The callback captures a
        // local by reference, which is sound because it runs inside the click below.
        AlterarSenha* p = AlterarSenha::show(popups(), [&] { chamada = true; });
        p->setSenUsu(QStringLiteral("abc"));
        p->setConfSen(QStringLiteral("abc"));
        p->btOk_clickHandler();
        // The callback runs only after a successful change. A null stored password therefore did
        // not block it, nor count as equal to the new one.
        QVERIFY(chamada);
        QCOMPARE(tv->usuarioController()->usuarioAtual()->SENUSU, UsuarioController::criptografar("abc"));
    }
};

// Starts a GUI application object, which the screens need even though no window is opened.
QTEST_MAIN(TstLogin)
#include "tst_login.moc"
