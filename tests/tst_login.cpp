// Users, the password scrambler, the login screen and the password-change pop-up.
#include "AmbienteTeste.h"
#include "RelogioTeste.h"
#include "TrilhoVenda.h"
#include "controllers/UsuarioController.h"
#include "platform/Configuracao.h"

#include <QSignalSpy>
#include <QTest>

class TstLogin : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<AmbienteTeste> amb;

    static void defineSenha(BaseController& b, const QString& nome, const QString& plana) {
        b.executa(QStringLiteral("UPDATE F599USU SET SENUSU = ? WHERE NOMUSU = ?"),
                  {UsuarioController::criptografar(plana), nome});
    }

private slots:
    void init() {
        RelogioTeste::defineFuso("America/Sao_Paulo");
        RelogioTeste::defineLocal("2024-03-07T10:00:00");
        amb = std::make_unique<AmbienteTeste>();
    }
    void cleanup() { amb.reset(); }

    // ---- scrambler ----

    void criptografar_data() {
        QTest::addColumn<QString>("plana");
        QTest::addColumn<QString>("cifrada");
        // Golden forms under the built-in alphabets.
        QTest::newRow("duas letras") << "ab" << "b-";
        QTest::newRow("letras, simbolo e digitos") << "Senha#2024" << "åTT(bfüzüc";
        QTest::newRow("maiusculas") << "MARIA" << "ëçò\\x";
        QTest::newRow("acentos e espaco") << QString::fromUtf8("çãõ É") << QString::fromUtf8("$Øiî`");
        QTest::newRow("vazio") << "" << "";
    }
    void criptografar() {
        QFETCH(QString, plana);
        QFETCH(QString, cifrada);
        QCOMPARE(UsuarioController::criptografar(plana), cifrada);
        QCOMPARE(UsuarioController::criptografar(cifrada), plana); // the round trip
    }

    void criptografar_foraDosAlfabetos_data() {
        QTest::addColumn<QString>("senha");
        QTest::addColumn<QString>("equivalente");
        // "€" and "\t" lie in no alphabet: they add nothing, and what follows keeps its position.
        QTest::newRow("no meio, trocado por outro de fora") << QString::fromUtf8("ab€cd") << "ab\tcd";
        QTest::newRow("no meio, nao e o mesmo que sem ele") << QString::fromUtf8("ab€cd") << "ab€cd";
        QTest::newRow("no fim, igual a sem ele") << QString::fromUtf8("abc€") << "abc";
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
        QCOMPARE(com.size(), 2);
        QVERIFY(com != UsuarioController::criptografar(QStringLiteral("ac")));
        QCOMPARE(com.left(1), UsuarioController::criptografar(QStringLiteral("a")));
    }

    void criptografar_alfabetosDaConfiguracao() {
        Configuracao::define(Configuracao::Alfabeto1, QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789.,;"));
        Configuracao::define(Configuracao::Alfabeto2, QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ!@#$%&*()-_=+"));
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
        QTest::newRow("repetido dentro") << "aacdefghijklmnopqrstuvwxyz0123456789.,;";
        QTest::newRow("em dois alfabetos") << "lbcdefghijklmnopqrstuvwxyz0123456789.,;";
    }
    void criptografar_configuracaoMalFormadaUsaOsPadroes() {
        QFETCH(QString, alfabeto1);
        Configuracao::define(Configuracao::Alfabeto1, alfabeto1);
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
        QCOMPARE(todos.size(), 4 * 39);
        for (char c = 0x20; c < 0x7f; ++c)
            QVERIFY2(todos.contains(QLatin1Char(c)), qPrintable(QString(QLatin1Char(c))));
        QVERIFY(!Configuracao::texto(Configuracao::SenhaAdmin).isEmpty());
    }

    // ---- the user record and store ----

    void dataatl_data() {
        QTest::addColumn<QString>("datatl");
        QTest::addColumn<QString>("horatl");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("data e hora") << "2024-03-07" << "15:45" << "07/03/2024  15:45";
        QTest::newRow("data com hora junto") << "2024-03-07 15:45:10" << "15:45" << "07/03/2024  15:45";
        QTest::newRow("sem hora") << "2024-03-07" << QString() << "07/03/2024  ";
        QTest::newRow("sem data") << QString() << "15:45" << "";
        QTest::newRow("data vazia") << "" << "15:45" << "";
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
        QSignalSpy sinal(&uc, &UsuarioController::dataProviderChanged);
        uc.getUsuario();
        QCOMPARE(uc.dataProvider()->size(), 2);
        QCOMPARE(uc.usuarioAtual()->NOMUSU, QStringLiteral("MARIA")); // by code: 15 before 99999
        const Usuario& m = *uc.usuarioAtual();
        QCOMPARE(m.CODEMP, 1);
        QCOMPARE(m.CODVEN, 150);
        QCOMPARE(m.DESRET, 5.5);
        QCOMPARE(m.GATWEB, QStringLiteral("vendas"));
        const Usuario& admin = uc.dataProvider()->at(1);
        QCOMPARE(admin.CODCCU, 0); // a null integer column gives 0
        QVERIFY(admin.SENUSU.isNull());

        uc.getUsuario(UsuarioController::porNome(QStringLiteral("ADMIN")));
        QCOMPARE(uc.dataProvider()->size(), 1);
        QCOMPARE(uc.usuarioAtual()->CODUSU, 99999);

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
        uc.atualizaSenha(nova, QStringLiteral("MARIA"));
        QCOMPARE(amb->linhas("SELECT CODUSU, CODEMP, SENUSU, EXPSEN FROM F599USU ORDER BY CODUSU, CODEMP"),
                 (QStringList{"15|1|" + nova + "|N", "15|2|" + nova + "|N", "99999|1|NULL|N"}));
        QCOMPARE(uc.dataProvider()->size(), 2);
        QCOMPARE(uc.usuarioAtual()->SENUSU, nova);
        QCOMPARE(uc.usuarioAtual()->EXPSEN, QStringLiteral("N"));
    }
};

QTEST_MAIN(TstLogin)
#include "tst_login.moc"
