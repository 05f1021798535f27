// Screenshots for reviewers (not a test): the login screen, the password-change pop-up and the
// main menu with a reminder in its banner, on a throw-away database. capturas <pasta>
#include "AmbienteTeste.h"
#include "GravaTela.h"
#include "RelogioTeste.h"
#include "TrilhoVenda.h"
#include "controllers/UsuarioController.h"
#include "platform/Aplicacao.h"
#include "platform/Popups.h"
#include "views/AlterarSenha.h"
#include "views/Login.h"

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTest>
#include <QtWebView/QtWebView>
#include <unistd.h>

int main(int argc, char** argv) {
    GravaTela::preparaProcesso();
    Aplicacao app(argc, argv);
    const QString pasta = GravaTela::pasta(argc, argv);

    // Comes before the database and application objects, so that the connections they open already
    // use the test clock.
    RelogioTeste::defineLocal(QStringLiteral("2024-03-07T10:00:00"));
    AmbienteTeste amb;
    TrilhoVenda tv;
    amb.carregaFixture(QStringLiteral("usuarios_login.sql"));
    amb.carregaFixture(QStringLiteral("agenda_eventos.sql"));
    // The password is stored in the form criptografar gives, to match the "1234" typed below.
    tv.usuarioController()->executa(
        QStringLiteral("UPDATE F599USU SET SENUSU = ?, EXPSEN = 'S' WHERE NOMUSU = 'MARIA'"),
        {UsuarioController::criptografar(QStringLiteral("1234"))});
    // At the fixed 10:00 both events, at 10:30 and 10:45, lie ahead and within the hour named in
    // '+1 hours'. Moving the clock means moving these rows too.
    tv.usuarioController()->executa(QStringLiteral(
        "INSERT INTO F510AGE (CODEVE, CODVEN, CODEMP, CODCCU, DATEVE, HOREVE, TITEVE, CHKLEM, HORLEM) VALUES "
        "(20, 150, 1, 10, '2024-03-07', '10:30', 'Visita ao Mercado São Jorge', 'S', '+1 hours'), "
        "(21, 150, 1, 10, '2024-03-07', '10:45', 'Ligar para o comprador', 'S', '+1 hours')"));
    tv.inicia();

    bool ok = true;
    auto* login = tv.navegador().atual<Login>();
    login->setSenUsu(QStringLiteral("1234"));
    ok &= GravaTela::grava(tv, pasta + QStringLiteral("/login.png"), 1500);

    login->btOk_clickHandler();
    auto* troca = qobject_cast<AlterarSenha*>(tv.popups().topo() ? tv.popups().topo()->tela.data() : nullptr);
    // The remaining steps all act on this pop-up, so another top pop-up, or none, ends the run.
    if (!troca)
        return 1;
    // First the current password is offered as the new one. The pop-up has to survive this
    // attempt, since troca is used again after the picture.
    troca->setSenUsu(QStringLiteral("1234"));
    troca->setConfSen(QStringLiteral("1234"));
    troca->btOk_clickHandler();
    ok &= GravaTela::grava(tv, pasta + QStringLiteral("/alterar-senha.png"), 800);

    troca->setSenUsu(QStringLiteral("4321"));
    troca->setConfSen(QStringLiteral("4321"));
    troca->btOk_clickHandler();
    // Lets the event loop run before the login screen is looked up again.
    QTest::qWait(100);
    tv.navegador().atual<Login>()->btOk_clickHandler();
    ok &= GravaTela::grava(tv, pasta + QStringLiteral("/menu-principal.png"), 5000);
    // &= still runs each capture after an earlier one failed; a single failure is enough for exit
    // code 1.
    return ok ? 0 : 1;
}
