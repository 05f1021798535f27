#pragma once
// The synchronisation pop-up as the run tests watch it in the pop-up layer: the open pop-up, the
// end of a run (the pop-up closed, or an alert above it) and the alert on top.
#include "AmbienteTeste.h"
#include "ServidorEmpresa.h"
#include "TrilhoVenda.h"
#include "platform/Popups.h"
#include "sync/Sincronizacao.h"
#include "views/AtualizaDadosPHP2.h"

#include <QCoreApplication>
#include <QTest>
#include <memory>

namespace PopupSincronizacao {

inline AtualizaDadosPHP2* aberto(Popups& popups) {
    for (const Popups::Item& i : popups.lista())
        if (auto* t = qobject_cast<AtualizaDadosPHP2*>(i.tela.data()))
            return t;
    return nullptr;
}

inline bool esperaFim(Popups& popups, int ms = 30000) {
    return QTest::qWaitFor(
        [&] {
            const Popups::Item* t = popups.topo();
            return !aberto(popups) || (t && t->tipo != Popups::Tipo::Tela);
        },
        ms);
}

inline QString alerta(Popups& popups) {
    const Popups::Item* t = popups.topo();
    return t && t->tipo == Popups::Tipo::Alerta ? t->mensagem : QString();
}

inline QString titulo(Popups& popups) {
    const Popups::Item* t = popups.topo();
    return t ? t->titulo : QString();
}

// At the end of a test: the run in the pop-up forgotten, every pop-up closed.
inline void fechaTudo(Popups& popups) {
    if (auto* p = aberto(popups))
        p->sincronizacao()->cancela();
    popups.fechaTodos();
}

// The end of a run test: the application first (its pop-ups closed and its deferred deletions
// run while the server and the storage still stand), then the server, then the storage.
inline void encerra(std::unique_ptr<TrilhoVenda>& tv, std::unique_ptr<ServidorEmpresa>& srv,
                    std::unique_ptr<AmbienteTeste>& amb) {
    if (tv)
        fechaTudo(tv->popups());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    tv.reset();
    srv.reset();
    amb.reset();
}

} // namespace PopupSincronizacao
