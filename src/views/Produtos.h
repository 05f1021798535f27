/*
 * Holds the filter choices, the paging state and the details of the tapped product for the page.
 * There are two layers of choice: m_grupoVo, m_familiaVo, m_tabelaVo and the search texts are what
 * the next filter will use, while m_tabela and m_where are what the present list was loaded with.
 * filtra() is the step that carries the first layer into the second. The page reads it all through
 * properties, with separate signals for the product list and the spinner lists.
 */
#pragma once
// The products screen: the products of a price table with their prices, 40 a page, a filter
// callout (description, code, group, family, table, changed lately) and the details of the
// tapped product. Only reads. Paging keeps the table and condition of the last load.
#include "models/Familia.h"
#include "models/Grupo.h"
#include "models/Produto.h"
#include "models/Tabela.h"
#include "platform/Filtro.h"
#include "views/Tela.h"
#include "views/componentes/Paginador.h"

#include <optional>

class ProdutoController;
class FamiliaController;
class TabelaController;

class Produtos : public Tela {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString lbPaginas READ lbPaginas NOTIFY alterado)
    Q_PROPERTY(QString searchDES READ searchDES WRITE setSearchDES NOTIFY alterado)
    Q_PROPERTY(QString searchCOD READ searchCOD WRITE setSearchCOD NOTIFY alterado)
    Q_PROPERTY(bool ckAlteracao READ ckAlteracao WRITE setCkAlteracao NOTIFY alterado)
    Q_PROPERTY(int indiceGrupo READ indiceGrupo NOTIFY alterado)
    Q_PROPERTY(int indiceFamilia READ indiceFamilia NOTIFY alterado)
    Q_PROPERTY(int indiceTabela READ indiceTabela NOTIFY alterado)
    Q_PROPERTY(QString famPro READ famPro NOTIFY alterado)
    Q_PROPERTY(QString estPro READ estPro NOTIFY alterado)
    Q_PROPERTY(QString prcTab READ prcTab NOTIFY alterado)
    Q_PROPERTY(QString datAlt READ datAlt NOTIFY alterado)
    Q_PROPERTY(QString novPrv READ novPrv NOTIFY alterado)
    Q_PROPERTY(QString desCos READ desCos NOTIFY alterado)
    Q_PROPERTY(bool temProduto READ temProduto NOTIFY alterado)
    Q_PROPERTY(int selecionado READ selecionado NOTIFY alterado)
    Q_PROPERTY(QVariantList dataProvider READ dataProvider NOTIFY dataProviderChanged)
    Q_PROPERTY(QVariantList grupos READ grupos NOTIFY listasChanged)
    Q_PROPERTY(QVariantList familias READ familias NOTIFY listasChanged)
    Q_PROPERTY(QVariantList tabelas READ tabelas NOTIFY listasChanged)
public:
    Produtos(Navigator& nav, const QVariant& dados, QObject* parent = nullptr);

    void inicializa() override;

    // Loads the three spinner lists again at each opening and resets their indexes, but does not
    // run the filter.
    Q_INVOKABLE void calloutFiltro_openHandler();
    Q_INVOKABLE void btFiltar_clickHandler();
    Q_INVOKABLE void spinnerGrupo_clickHandler(int indice);
    Q_INVOKABLE void spinnerFamilia_clickHandler(int indice);
    Q_INVOKABLE void spinnerTabela_clickHandler(int indice);
    Q_INVOKABLE void paginaAnterior();
    Q_INVOKABLE void proximaPagina();
    Q_INVOKABLE void lstProdutos_clickHandler(int indice);
    Q_INVOKABLE void btVoltar_clickHandler();

    QString lbPaginas() const { return m_pag.rotulo(); }
    QString searchDES() const { return m_des; }
    QString searchCOD() const { return m_cod; }
    bool ckAlteracao() const { return m_alteracao; }
    // Only stores the text; the list changes when a filter runs. The other setters do the same.
    void setSearchDES(const QString& t) {
        m_des = t;
        emit alterado();
    }
    void setSearchCOD(const QString& t) {
        m_cod = t;
        emit alterado();
    }
    void setCkAlteracao(bool v) {
        m_alteracao = v;
        emit alterado();
    }
    int indiceGrupo() const { return m_iGrupo; }
    int indiceFamilia() const { return m_iFamilia; }
    int indiceTabela() const { return m_iTabela; }
    QString famPro() const { return m_famPro; }
    QString estPro() const { return m_estPro; }
    QString prcTab() const { return m_prcTab; }
    QString datAlt() const { return m_datAlt; }
    QString novPrv() const { return m_novPrv; }
    QString desCos() const { return m_desCos; }
    // Turns true at the first tapped product and stays so, even after a reload has set selecionado
    // back to -1.
    bool temProduto() const { return m_produtoVo.has_value(); }
    int selecionado() const { return m_selecionado; }
    QVariantList dataProvider() const;
    QVariantList grupos() const;
    QVariantList familias() const;
    QVariantList tabelas() const;

    const Paginador& paginador() const { return m_pag; }
    // The table of the last load: none until a filter run (each product by its own unit's table).
    std::optional<int> tabela() const { return m_tabela; }
    const Grupo& grupoVo() const { return m_grupoVo; }
    const Familia& familiaVo() const { return m_familiaVo; }
    const Tabela& tabelaVo() const { return m_tabelaVo; }

signals:
    void alterado();
    void dataProviderChanged();
    // Kept apart from alterado, so that typing in a search field does not rebuild the spinner
    // lists.
    void listasChanged();

private:
    void filtra();
    // For page turns only: it keeps the pager's position, whereas filtra() resets it.
    void carregaPagina();
    void carrega(Contagem contagem);
    int numReg() const;

    ProdutoController* m_produtos;
    FamiliaController* m_familias;
    TabelaController* m_tabelas;
    // Kept as text because the product query takes text; the callout turns the company code back
    // into a number for its lists.
    QString m_codEmp = QStringLiteral("0");
    QString m_codUsu = QStringLiteral("0");
    Paginador m_pag{40};
    Filtro m_where;
    std::optional<int> m_tabela;
    Grupo m_grupoVo;
    Familia m_familiaVo;
    // The table chosen for the next filter. While its CODTAB is 0, filtra() uses table 1.
    Tabela m_tabelaVo;
    // Empty until the first tap, and a copy, so it does not depend on the controller's current
    // list.
    std::optional<Produto> m_produtoVo;
    // Positions in the spinner lists. m_iFamilia can also be -1, when the chosen group lacks the
    // chosen family.
    int m_iGrupo = 0, m_iFamilia = 0, m_iTabela = 0;
    int m_selecionado = -1;
    QString m_des, m_cod;
    // Limits the list to rows altered in the last five days, today included on top: on the 20th,
    // those dated the 15th or later.
    bool m_alteracao = false;
    // Detail texts already formatted for display by lstProdutos_clickHandler; a missing price is
    // an empty text.
    QString m_famPro, m_estPro, m_prcTab, m_datAlt, m_novPrv, m_desCos;
};
