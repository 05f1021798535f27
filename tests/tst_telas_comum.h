#pragma once
// The bench of the screen tests: the application without its window, a fixed clock, the
// device's user loaded as the current user, and helpers to open a screen and read pop-ups.
#include "AmbienteTeste.h"
#include "RelogioTeste.h"
#include "TrilhoVenda.h"
#include "controllers/UsuarioController.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QStringList>
#include <QTest>
#include <memory>

struct BancadaTelas {
    std::unique_ptr<AmbienteTeste> amb;
    std::unique_ptr<TrilhoVenda> tv;
    // With the QML shell: the screens shown in a real window for pointer input.
    bool comJanela = false;

    void monta(const QStringList& fixtures = {}, const char* agora = "2024-03-07T10:00:00") {
        desmonta();
        RelogioTeste::defineFuso("America/Sao_Paulo");
        RelogioTeste::defineLocal(QString::fromLatin1(agora));
        amb = std::make_unique<AmbienteTeste>();
        tv = std::make_unique<TrilhoVenda>(comJanela);
        amb->carregaFixture(QStringLiteral("usuario_padrao.sql"));
        for (const QString& f : fixtures)
            amb->carregaFixture(f);
        tv->usuarioController()->getUsuario(UsuarioController::somenteReais());
    }
    void desmonta() {
        if (tv)
            tv->popups().fechaTodos();
        tv.reset();
        amb.reset();
    }

    // The application in its own window over the given rows and an extra script, shown, with no
    // pop-up open; null when the window did not show.
    QQuickWindow* montaJanela(const QStringList& fixtures, const QString& sql = {}) {
        comJanela = true;
        monta(fixtures);
        if (!sql.isEmpty())
            amb->executaScript(sql);
        tv->inicia();
        auto* w = qobject_cast<QQuickWindow*>(tv->engine()->rootObjects().value(0));
        if (!w || !QTest::qWaitForWindowExposed(w))
            return nullptr;
        popups().fechaTodos();
        return w;
    }

    template <class T> T* abre(const QString& nome, const QVariant& dados = {}) {
        tv->navegador().push(nome, dados);
        return tv->navegador().atual<T>();
    }
    Popups& popups() { return tv->popups(); }
    QString nomeTela() { return tv->navegador().nome(); }
    // The text of the last pop-up shown, before any line breaking; "" when none was.
    QString alerta() {
        const QStringList& h = tv->popups().historico();
        return h.isEmpty() ? QString() : h.last();
    }
    // The title of the top pop-up, "" when none is open.
    QString tituloAlerta() {
        const Popups::Item* i = tv->popups().topo();
        return i ? i->titulo : QString();
    }
};
