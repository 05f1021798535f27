#pragma once
// Base of every screen and pop-up class: a page of the stack that reaches the shared
// controllers through the container. Its .qml binds to it; no QML item is touched from here. Handlers that run statements go through protegido(), which shows any error in an
// "Erro" alert and keeps the application alive.
#include "Container.h"
#include "platform/Erros.h"
#include "platform/Pagina.h"
#include "views/componentes/Paginador.h"

#include <QtQml/qqmlregistration.h>

class Navigator;
class Popups;

class Tela : public Pagina {
    Q_OBJECT
    QML_ANONYMOUS
public:
    Tela(Navigator& nav, const QVariant& dados, QObject* parent = nullptr);

    Navigator& navegador() const { return m_nav; }
    Container& container() const;
    Popups& popups() const;
    template <class T> T* controller() const { return container().template get<T>(); }

    // For pop-up screens: closes this pop-up.
    Q_INVOKABLE void fecha();

protected:
    template <class F> void protegido(F&& f) { Erros::protege(std::forward<F>(f)); }
    // A list whose first page comes before its count: when the store brings the count, the page
    // label follows (mudou runs) and a next-page move asked meanwhile is loaded (carregaPagina).
    void segueContagem(BaseController* loja, Paginador& pag, std::function<void()> carregaPagina,
                       std::function<void()> mudou);

private:
    Navigator& m_nav;
};
