/*
 * One class whose work is split in two: loading, paging and navigation are defined in
 * ItensPedido.cpp, valuation and entry in ItensPedidoValor.cpp. Both halves share m_itemVo, which
 * holds the numbers of the item being entered, while the text members hold what the fields show. A
 * handler changes the numbers, runs the valuation where needed, rewrites the texts and emits
 * alterado so that the bound properties are read again. inicializa has to come before the
 * handlers, since the prices depend on the customer and condition it loads.
 */
#pragma once
// The item screen of an order: the product picker, the band picker, the entry of one item with
// its valuation (band price, discount, price floor, promotion, package factor, tax substitution,
// flex), add and take-back, the order's item list with its total and flex figures, the order
// suggestion and the calculator. Items are written only as unsaved edits; the header screen
// saves or abandons them. It works on the order object the header screen handed over
// (a RegistroObservavel holding a Pedido) and hands the same object back.
#include "models/Cliente.h"
#include "models/Comissao.h"
#include "models/Condicao.h"
#include "models/Generico.h"
#include "models/ItemPedido.h"
#include "models/Pedido.h"
#include "models/Produto.h"
#include "views/Calculadora.h"
#include "views/Tela.h"
#include "views/componentes/ListaIncremental.h"
#include "views/componentes/PaginasProdutos.h"
#include "views/componentes/Paginador.h"
#include "views/componentes/SeletorProduto.h"

#include <QPointer>
#include <optional>

class BaseController;
class ClienteController;
class FamiliaController;
class ItemController;
class PedidoController;
class ProdutoController;
class RegistroObservavel;

// The controllers are reached through plain pointers and are not deleted here; the selector, the
// paginators and the calculator are members and end with the screen.
class ItensPedido : public Tela {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString titulo READ titulo NOTIFY alterado)
    Q_PROPERTY(QString codPro READ codPro NOTIFY alterado)
    Q_PROPERTY(QString prcPro READ prcPro NOTIFY alterado)
    Q_PROPERTY(QString tabPro READ tabPro NOTIFY alterado)
    Q_PROPERTY(QString desPro READ desPro NOTIFY alterado)
    Q_PROPERTY(QString qtdPro READ qtdPro NOTIFY alterado)
    Q_PROPERTY(QString totPro READ totPro NOTIFY alterado)
    Q_PROPERTY(QString ultPro READ ultPro NOTIFY alterado)
    Q_PROPERTY(QString lbUltPrc READ lbUltPrc NOTIFY alterado)
    Q_PROPERTY(QString lbQtdCx READ lbQtdCx NOTIFY alterado)
    Q_PROPERTY(QString lbValorCx READ lbValorCx NOTIFY alterado)
    Q_PROPERTY(bool promocaoAtiva READ promocaoAtiva NOTIFY alterado)
    Q_PROPERTY(QString iconePromocao READ iconePromocao NOTIFY alterado)
    Q_PROPERTY(QString totPdf READ totPdf NOTIFY alterado)
    Q_PROPERTY(QString saldoFlx READ saldoFlx NOTIFY alterado)
    Q_PROPERTY(QString pedFLx READ pedFLx NOTIFY alterado)
    Q_PROPERTY(QString saldoGer READ saldoGer NOTIFY alterado)
    Q_PROPERTY(bool sugestaoVisivel READ sugestaoVisivel NOTIFY alterado)
    Q_PROPERTY(bool somenteVisualiza READ somenteVisualiza NOTIFY alterado)
    Q_PROPERTY(QString lbPaginas READ lbPaginas NOTIFY alterado)
    Q_PROPERTY(QString searchCOD READ searchCOD WRITE setSearchCOD NOTIFY alterado)
    Q_PROPERTY(QString searchDES READ searchDES WRITE setSearchDES NOTIFY alterado)
    Q_PROPERTY(bool ckGrupo READ ckGrupo NOTIFY alterado)
    Q_PROPERTY(bool ckFamilia READ ckFamilia NOTIFY alterado)
    Q_PROPERTY(bool ckUltPrc READ ckUltPrc WRITE setCkUltPrc NOTIFY alterado)
    Q_PROPERTY(int indiceGrupo READ indiceGrupo NOTIFY alterado)
    Q_PROPERTY(int indiceFamilia READ indiceFamilia NOTIFY alterado)
    Q_PROPERTY(int indiceProduto READ indiceProduto NOTIFY alterado)
    Q_PROPERTY(int indiceComissao READ indiceComissao NOTIFY alterado)
    Q_PROPERTY(int selecionado READ selecionado WRITE setSelecionado NOTIFY alterado)
    Q_PROPERTY(QVariantList dataProvider READ dataProvider NOTIFY listasChanged)
    Q_PROPERTY(ListaIncremental* produtos READ produtos CONSTANT)
    Q_PROPERTY(QVariantList comissoes READ comissoes NOTIFY listasChanged)
    Q_PROPERTY(QVariantList grupos READ grupos NOTIFY listasChanged)
    Q_PROPERTY(QVariantList familias READ familias NOTIFY listasChanged)
    Q_PROPERTY(Calculadora* calculadora READ calculadora CONSTANT)
public:
    ItensPedido(Navigator& nav, const QVariant& dados, QObject* parent = nullptr);

    // Applies to the order's item list. The product picker has its own paging in m_paginas.
    static constexpr int tamanhoPagina = 50;

    // Loads the order's customer and payment condition, and goes back to the header when either is
    // missing.
    void inicializa() override;

    // ---- product picker ----
    Q_INVOKABLE void calloutbuttonProduto_openHandler();
    Q_INVOKABLE void ckGrupo_clickHandler(bool marcado);
    Q_INVOKABLE void spinnerGrupo_clickHandler(int indice);
    Q_INVOKABLE void ckFamilia_clickHandler(bool marcado);
    Q_INVOKABLE void spinnerFamilia_clickHandler(int indice);
    Q_INVOKABLE void btListar_clickHandler();
    // Starts a new valuation from the chosen product, at quantity 0 and with its first band; an
    // index outside the list is ignored.
    Q_INVOKABLE void spinnerProduto_clickHandler(int indice);
    // The next page of the picker's list, as the spinner scrolls to its end.
    Q_INVOKABLE void maisProdutos();
    // ---- band picker ----
    Q_INVOKABLE void calloutbuttonTabela_openHandler();
    // Puts the chosen band on the item; an index outside the loaded bands is ignored.
    Q_INVOKABLE void spinnerComissao_clickHandler(int indice);
    // ---- entry ----
    Q_INVOKABLE void prcPro_changeHandler(const QString& texto);
    Q_INVOKABLE void qtdPro_changeHandler(const QString& texto);
    // Typing a price or a discount changes the unit price but not the total, which waits for the
    // next calculaSubTotal. Typing a quantity runs that valuation at once.
    Q_INVOKABLE void desPro_changeHandler(const QString& texto);
    // Rounds the quantity up to whole packages; a quantity that is already whole gains one package
    // more.
    Q_INVOKABLE void lbQtde_clickHandler();
    // Runs the full valuation on the values already typed, price floor and promotion included.
    Q_INVOKABLE void lbRecalcula_clickHandler();
    Q_INVOKABLE void btPromocao_clickHandler();
    Q_INVOKABLE void lbUltPrc_clickHandler();
    Q_INVOKABLE void btIncluir_clickHandler();
    // Takes the selected item out of the list and puts it back into the entry fields for editing.
    Q_INVOKABLE void btRemover_clickHandler();
    // ---- list, suggestion, back ----
    Q_INVOKABLE void paginaAnterior();
    Q_INVOKABLE void proximaPagina();
    Q_INVOKABLE void lbSugestao_clickHandler();
    Q_INVOKABLE void btVoltar_clickHandler();
    Q_INVOKABLE void gestoDireita() { btVoltar_clickHandler(); }
    // The left gesture has no effect on this screen.
    Q_INVOKABLE void gestoEsquerda() {}

    // ---- valuation ----
    void calculaValorTabela();
    // Central step of the valuation: decides between promotion, price floor and plain price, and
    // refreshes total and tax in each case. Refuses when no product is chosen.
    void calculaSubTotal();
    // Works from VLRTOT, so the item's total must be set before it is called.
    void calculaSubTributaria();
    // Reads the quantity and unit price as they stand, so it has to run again after either
    // changes.
    void exibeValorFator();

    QString titulo() const { return m_titulo; }
    QString codPro() const { return m_codPro; }
    QString prcPro() const { return m_prcPro; }
    QString tabPro() const { return m_tabPro; }
    QString desPro() const { return m_desPro; }
    QString qtdPro() const { return m_qtdPro; }
    QString totPro() const { return m_totPro; }
    QString ultPro() const { return m_ultPro; }
    QString lbUltPrc() const { return m_lbUltPrc; }
    QString lbQtdCx() const { return m_lbQtdCx; }
    QString lbValorCx() const { return m_lbValorCx; }
    bool promocaoAtiva() const { return m_promocaoAtiva; }
    QString iconePromocao() const;
    QString totPdf() const { return m_totPdf; }
    QString saldoFlx() const { return m_saldoFlx; }
    QString pedFLx() const { return m_pedFLx; }
    QString saldoGer() const { return m_saldoGer; }
    bool sugestaoVisivel() const { return m_sugestaoVisivel; }
    bool somenteVisualiza() const { return m_somenteVisualiza; }
    QString lbPaginas() const { return m_pag.rotulo(); }
    QString searchCOD() const { return m_sel.searchCOD; }
    QString searchDES() const { return m_sel.searchDES; }
    // Typing only stores the text and notifies; the product list is queried when listaProdutos
    // runs.
    void setSearchCOD(const QString& t) {
        m_sel.searchCOD = t;
        emit alterado();
    }
    void setSearchDES(const QString& t) {
        m_sel.searchDES = t;
        emit alterado();
    }
    bool ckGrupo() const { return m_sel.ckGrupo; }
    bool ckFamilia() const { return m_sel.ckFamilia; }
    bool ckUltPrc() const { return m_sel.ckUltPrc; }
    void setCkUltPrc(bool v) {
        m_sel.ckUltPrc = v;
        emit alterado();
    }
    int indiceGrupo() const { return m_sel.iGrupo; }
    int indiceFamilia() const { return m_sel.iFamilia; }
    int indiceProduto() const { return m_sel.iProduto; }
    int indiceComissao() const { return m_iComissao; }
    int selecionado() const { return m_selecionado; }
    void setSelecionado(int i);
    QVariantList dataProvider() const;
    // The property is CONSTANT because the model object stays the same while its rows change. It
    // belongs to m_paginas.
    ListaIncremental* produtos() { return m_paginas.modelo(); }
    QVariantList comissoes() const;
    QVariantList grupos() const;
    QVariantList familias() const;
    // Points at a member, so it is valid only while the screen exists.
    Calculadora* calculadora() { return &m_calculadora; }

    // The valuation state, for the screen's tests.
    const ItemPedido& itemVo() const { return m_itemVo; }
    const Produto& produtoVo() const { return m_produtoVo; }
    const Comissao& comissaoVo() const { return m_comissaoVo; }
    double desconto() const { return m_desconto; }
    double vTotal() const { return m_vTotal; }
    // Returns a copy; changes to the order's totals go through defineTotais.
    Pedido pedidoVo() const;
    const Paginador& paginador() const { return m_pag; }

signals:
    // Covers the single values. The lists have their own signal, so a keystroke does not make the
    // views read whole lists again.
    void alterado();
    void listasChanged();

private:
    double r2(double v) const;
    double r3(double v) const;
    double precoLiquido() const;
    // The lowest unit price the product's maximum discount allows.
    double pisoPreco() const;
    // True only while the entered price equals the promotion price and the payment condition fits
    // the promotion.
    bool promocaoAplica() const;
    // Changes only the mark behind the icon, not the item or its price.
    void marcaPromocao(bool ativa);
    void aplicaPrecoBanda(double preco);
    void carregaUltimaCompra(int codPro, int codCcu);
    void novoItem();
    void atualizaFlex();
    void recarregaItens();
    // Reads the total from the store, so it belongs after the write that changed the items.
    void atualizaTotal();
    void carregaPagina();
    void defineTotais(double totPdf, double totFlx);
    void listaProdutos();
    void leProdutos(int inicio, const Filtro& filtro, Contagem contagem);
    void voltaAoCabecalho();
    void semRegistro(const QString& mensagem);
    void recusa(const QString& mensagem, bool quebra = true);

    // Members are initialised in this order. m_sel takes m_familias and m_paginas takes
    // m_produtos, so the controllers must stay declared above them.
    BaseController* m_base;
    ItemController* m_itens;
    PedidoController* m_pedidos;
    ProdutoController* m_produtos;
    FamiliaController* m_familias;
    ClienteController* m_clientes;
    // Becomes null by itself if the shared order object is destroyed, which is why it is tested
    // before each write.
    QPointer<RegistroObservavel> m_pedido;
    Calculadora m_calculadora;
    SeletorProduto m_sel;
    PaginasProdutos m_paginas;
    Paginador m_pag{tamanhoPagina};

    int m_codEmp = 0;
    int m_codUsu = 0;
    int m_codVen = 0;
    Pedido m_pedidoVo;
    Cliente m_clienteVo;
    Condicao m_condicaoVo;
    ItemPedido m_itemVo;
    Produto m_produtoVo;
    Comissao m_comissaoVo;
    // An amount of money after calculaValorTabela, a percentage after the plain path of
    // calculaSubTotal. Check which one ran last before using it.
    double m_desconto = 0;
    double m_vTotal = 0;

    QString m_titulo = QStringLiteral("Itens do Pedido");
    // Display texts, not a source for calculations. Two of them also serve as flags when empty:
    // m_tabPro in spinnerComissao_clickHandler and m_ultPro in lbUltPrc_clickHandler.
    QString m_codPro, m_prcPro, m_tabPro, m_desPro, m_qtdPro, m_totPro, m_ultPro, m_lbUltPrc;
    double m_ultimoPreco = 0; // the price m_ultPro shows
    QString m_lbQtdCx, m_lbValorCx;
    QString m_totPdf, m_saldoFlx, m_pedFLx, m_saldoGer;
    bool m_promocaoAtiva = false;
    bool m_sugestaoVisivel = false;
    bool m_somenteVisualiza = false;
    int m_iComissao = 0;
    // An index into the loaded page, not into the whole order; -1 means no selection.
    int m_selecionado = -1;
};
