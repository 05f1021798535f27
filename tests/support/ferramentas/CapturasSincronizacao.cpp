// Screenshots for reviewers (not a test): the synchronisation pop-up idle over the login screen of
// a fresh device, busy with a progress text, and with an error alert, against the test company
// server on 127.0.0.1:911 (hold /tmp/porta911.lock). capturas_sincronizacao <pasta>
#include "AmbienteTeste.h"
#include "GravaTela.h"
#include "EmpresaExemplo.h"
#include "RelogioTeste.h"
#include "ServidorEmpresa.h"
#include "TrilhoVenda.h"
#include "platform/Aplicacao.h"
#include "platform/Configuracao.h"
#include "platform/Popups.h"
#include "views/AtualizaDadosPHP2.h"
#include "views/Login.h"

#include <QDir>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTest>
#include <QtWebView/QtWebView>
#include <unistd.h>

int main(int argc, char** argv) {
    GravaTela::preparaProcesso();
    Aplicacao app(argc, argv);
    const QString pasta = GravaTela::pasta(argc, argv);

    RelogioTeste::defineLocal(QStringLiteral("2024-03-07T10:00:00"));
    AmbienteTeste amb;
    Configuracao::define(Configuracao::ServidorPadrao, QStringLiteral("127.0.0.1"));
    ServidorEmpresa servidor;
    if (!QTest::qWaitFor([&] { return servidor.escuta(QHostAddress(QStringLiteral("127.0.0.1"))); }, 30000))
        return 1;
    EmpresaExemplo empresa;
    servidor.defineFonte([&](const QString& op, const QVariantList& a) { return empresa.responde(op, a); });

    TrilhoVenda tv;
    tv.inicia();
    tv.navegador().atual<Login>()->btOk_clickHandler(); // no user: the pop-up opens
    QPointer<AtualizaDadosPHP2> p = qobject_cast<AtualizaDadosPHP2*>(tv.popups().topo()->tela.data());
    if (!p)
        return 1;
    p->setNomUsu(EmpresaExemplo::nomeUsuario());
    p->setSenUsu(EmpresaExemplo::senha());
    p->setGatWeb(EmpresaExemplo::servico());
    bool ok = GravaTela::grava(tv, pasta + QStringLiteral("/sincronizacao.png"), 1500);

    servidor.programa(QStringLiteral("atualizaProduto"), ServidorEmpresa::atraso(4000));
    p->btOk_clickHandler();
    QTest::qWaitFor([&] { return p && p->msgAtu() == QLatin1String("Buscando os produtos ..."); }, 20000);
    ok &= GravaTela::grava(tv, pasta + QStringLiteral("/sincronizacao-ocupada.png"), 600);
    QTest::qWaitFor([&] { return !p; }, 20000);

    servidor.limpaRoteiros();
    servidor.programa(QStringLiteral("atualizaCidade"),
                      ServidorEmpresa::falha(QStringLiteral("sem cidades"), QStringLiteral("Server.Processing")));
    // Now the device has its user: the fields show the stored values.
    p = AtualizaDadosPHP2::show(tv.popups());
    p->btOk_clickHandler();
    QTest::qWaitFor([&] { return tv.popups().topo() && tv.popups().topo()->tipo == Popups::Tipo::Alerta; }, 20000);
    ok &= GravaTela::grava(tv, pasta + QStringLiteral("/sincronizacao-erro.png"), 800);
    tv.popups().fechaTodos();
    return ok ? 0 : 1;
}
