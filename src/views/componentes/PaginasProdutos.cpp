#include "views/componentes/PaginasProdutos.h"

#include "controllers/ProdutoController.h"
#include "platform/Erros.h"

#include <QScopeGuard>
#include <utility>

PaginasProdutos::PaginasProdutos(ProdutoController* produtos, Leitura le, QObject* parent)
    : QObject(parent)
    , m_produtos(produtos)
    , m_le(std::move(le)) {
    connect(m_produtos, &ProdutoController::dataProviderChanged, this, &PaginasProdutos::produtosMudaram);
    connect(m_produtos, &BaseController::contagemPronta, this, &PaginasProdutos::produtosContados);
}

void PaginasProdutos::busca(const Filtro& filtro) {
    m_filtro = filtro;
    m_buscaPaginada = true;
    const auto fim = qScopeGuard([&] { m_buscaPaginada = false; });
    m_le(0, m_filtro, Contagem::Adiada);
}

void PaginasProdutos::produtosMudaram() {
    if (m_acrescentando)
        return;
    const auto& l = m_produtos->dataProvider();
    const bool paginada = std::exchange(m_buscaPaginada, false);
    m_maisPedido = false;
    // The count cannot say where the list ends (it may count products that are not listed, and
    // a product with two promotions is listed twice), so a short page does.
    m_lista.define(m_produtos->dataProviderQml(), paginada && l && l->size() == ProdutoController::tamanhoPagina);
    emit mudou();
}

void PaginasProdutos::produtosContados() {
    if (std::exchange(m_maisPedido, false))
        mais();
}

void PaginasProdutos::mais() {
    const auto& l = m_produtos->dataProvider();
    if (!l || !m_lista.haMais())
        return;
    // The page waits for the count, which comes within a moment, so that the count of the list
    // is not asked for again.
    if (m_produtos->contagemPendente()) {
        m_maisPedido = true;
        return;
    }
    QList<Produto> todas = *l;
    const int total = todas.first().NUMREG;
    Erros::protege([&] {
        m_acrescentando = true;
        const auto fim = qScopeGuard([&] { m_acrescentando = false; });
        m_le(int(todas.size()), m_filtro, Contagem::sabida(total));
        const std::optional<QList<Produto>> pagina = m_produtos->dataProvider();
        if (pagina)
            todas += *pagina;
        const bool haMais = pagina && pagina->size() == ProdutoController::tamanhoPagina;
        m_produtos->setDataProvider(std::move(todas));
        m_lista.acrescenta(Registro::paraQml(pagina), haMais);
    });
}
