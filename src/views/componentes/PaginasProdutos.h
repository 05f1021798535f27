#pragma once
// The product picker's rows as the person scrolls: a search lists its first page at once, with
// its count off the screen's thread, and the view asks for each later page when it reaches its
// end. The order-item and stock-count screens share it; each gives the product query with its
// own pricing arguments. Any other list of the product store (a product taken back, another
// screen's list) is shown whole.
#include "controllers/BaseController.h"
#include "platform/Filtro.h"
#include "views/componentes/ListaIncremental.h"

#include <QObject>
#include <functional>

class ProdutoController;

class PaginasProdutos : public QObject {
    Q_OBJECT
public:
    // Reads the products of `filtro` from `inicio` into the store's list, one page at most.
    using Leitura = std::function<void(int inicio, const Filtro& filtro, Contagem contagem)>;

    PaginasProdutos(ProdutoController* produtos, Leitura le, QObject* parent = nullptr);

    ListaIncremental* modelo() { return &m_lista; }
    // A new search: its first page.
    void busca(const Filtro& filtro);
    // The view reached its end: the next page, once the count is known.
    void mais();

signals:
    void mudou();

private:
    void produtosMudaram();
    void produtosContados();

    ProdutoController* m_produtos;
    Leitura m_le;
    ListaIncremental m_lista;
    Filtro m_filtro;              // later pages come from the condition of the last search
    bool m_buscaPaginada = false; // the list being loaded is the picker's first page
    bool m_acrescentando = false; // a later page is being loaded and appended
    bool m_maisPedido = false;    // the view reached the end before the count came
};
