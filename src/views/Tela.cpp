/*
 * Gives screens their way to the container, the pop-ups and the navigator, and links a deferred
 * row count to a screen's paging.
 */
#include "views/Tela.h"

#include "platform/Navigator.h"
#include "platform/Popups.h"

Tela::Tela(Navigator& nav, const QVariant& dados, QObject* parent) : Pagina(dados, parent), m_nav(nav) {}

Container& Tela::container() const { return m_nav.container(); }

Popups& Tela::popups() const { return m_nav.popups(); }

void Tela::fecha() { m_nav.popups().fechaTela(this); }

void Tela::segueContagem(BaseController* loja, Paginador& pag, std::function<void()> carregaPagina,
                         std::function<void()> mudou) {
    // Using this as context ends the connection with the screen. pag is held by reference, so it
    // must live as long as the screen, as a member does.
    connect(loja, &BaseController::contagemPronta, this,
            [&pag, carregaPagina = std::move(carregaPagina), mudou = std::move(mudou)](int numReg) {
                // The count is recorded before mudou() so the label shows it; the page load comes
                // last.
                const bool carrega = pag.contou(numReg);
                mudou();
                if (carrega)
                    carregaPagina();
            });
}
