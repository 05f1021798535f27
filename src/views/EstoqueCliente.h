/*
 * Declares the screen object that QML binds to while a stock count is entered. Its working state
 * is split in three: m_pendente is the row being built, m_sel holds the picker's search state, and
 * m_produtoVo keeps the product behind the row for its package size. QML reads texts and indexes
 * through the getters and changes them through the setters and invokable handlers. alterado
 * announces the single values and listasChanged the count, group and family lists, so a change
 * that touches both has to emit both.
 */
#pragma once
// One stock count (one customer, one date): picks products of the customer's price table,
// takes the quantity found (decimal comma accepted; a tap raises it to whole packages), adds
// the product to the count and takes a counted product back out for correction.
#include "models/Cliente.h"
#include "models/Estoque.h"
#include "models/Familia.h"
#include "models/Generico.h"
#include "models/Grupo.h"
#include "models/Produto.h"
#include "views/Tela.h"
#include "views/componentes/PaginasProdutos.h"
#include "views/componentes/SeletorProduto.h"

#include <optional>

class EstoqueController;
class ProdutoController;
class FamiliaController;

class EstoqueCliente : public Tela {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString titulo READ titulo NOTIFY alterado)
    Q_PROPERTY(QString codPro READ codPro NOTIFY alterado)
    Q_PROPERTY(QString qtdEst READ qtdEst NOTIFY alterado)
    Q_PROPERTY(QString datEst READ datEst NOTIFY alterado)
    Q_PROPERTY(QString searchCOD READ searchCOD WRITE setSearchCOD NOTIFY alterado)
    Q_PROPERTY(QString searchDES READ searchDES WRITE setSearchDES NOTIFY alterado)
    Q_PROPERTY(bool ckGrupo READ ckGrupo NOTIFY alterado)
    Q_PROPERTY(bool ckFamilia READ ckFamilia NOTIFY alterado)
    Q_PROPERTY(bool ckUltPrc READ ckUltPrc WRITE setCkUltPrc NOTIFY alterado)
    Q_PROPERTY(int indiceGrupo READ indiceGrupo NOTIFY alterado)
    Q_PROPERTY(int indiceFamilia READ indiceFamilia NOTIFY alterado)
    Q_PROPERTY(int indiceProduto READ indiceProduto NOTIFY alterado)
    Q_PROPERTY(int selecionado READ selecionado WRITE setSelecionado NOTIFY alterado)
    Q_PROPERTY(QVariantList dataProvider READ dataProvider NOTIFY listasChanged)
    Q_PROPERTY(ListaIncremental* produtos READ produtos CONSTANT)
    Q_PROPERTY(QVariantList grupos READ grupos NOTIFY listasChanged)
    Q_PROPERTY(QVariantList familias READ familias NOTIFY listasChanged)
public:
    EstoqueCliente(Navigator& nav, const QVariant& dados, QObject* parent = nullptr);

    void inicializa() override;

    Q_INVOKABLE void calloutbuttonProduto_openHandler();
    Q_INVOKABLE void spinnerGrupo_clickHandler(int indice);
    Q_INVOKABLE void ckGrupo_clickHandler(bool marcado);
    Q_INVOKABLE void spinnerFamilia_clickHandler(int indice);
    Q_INVOKABLE void ckFamilia_clickHandler(bool marcado);
    Q_INVOKABLE void btListar_clickHandler();
    Q_INVOKABLE void spinnerProduto_clickHandler(int indice);
    // The picker's list reached its end: the next page of the search.
    Q_INVOKABLE void maisProdutos();
    // Takes the raw text, so a half-typed number stays on display as typed while the parsed value
    // goes to m_pendente.
    Q_INVOKABLE void qtdEst_changeHandler(const QString& texto);
    Q_INVOKABLE void lbQuantidade_clickHandler();
    Q_INVOKABLE void btIncluir_clickHandler();
    Q_INVOKABLE void btRemover_clickHandler();
    Q_INVOKABLE void btVoltar_clickHandler();
    Q_INVOKABLE void btHome_clickHandler();

    QString titulo() const { return m_titulo; }
    QString codPro() const { return m_codPro; }
    QString qtdEst() const { return m_qtdEst; }
    QString datEst() const { return m_datEst; }
    QString searchCOD() const { return m_sel.searchCOD; }
    QString searchDES() const { return m_sel.searchDES; }
    // Stores the text only; the search runs when a listing is asked for, not at each keystroke.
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
    int selecionado() const { return m_selecionado; }
    void setSelecionado(int i);
    QVariantList dataProvider() const;
    // The property is CONSTANT, so QML is not told of a change: m_paginas has to hand out the same
    // model for the life of the screen.
    ListaIncremental* produtos() { return m_paginas.modelo(); }
    QVariantList grupos() const;
    QVariantList familias() const;

    const Estoque& pendente() const { return m_pendente; }
    const std::optional<Produto>& produtoVo() const { return m_produtoVo; }
    const Cliente& cliente() const { return m_cliente; }

signals:
    void alterado();
    void listasChanged();

private:
    void listaProdutos();
    void leProdutos(int inicio, const Filtro& filtro, Contagem contagem);
    void recarregaContagem();
    void zeraQuantidade();

    EstoqueController* m_estoque;
    ProdutoController* m_produtos;
    FamiliaController* m_familias;
    // Kept as text because the product query takes them that way; both stay "0" when there is no
    // current user.
    QString m_codEmp = QStringLiteral("0");
    QString m_codUsu = QStringLiteral("0");
    // Taken from the screen's data in inicializa: VALOR carries the customer code and DATA the
    // count date.
    Generico m_ref;
    Cliente m_cliente;
    Estoque m_pendente;
    // Empty until a product is picked, and again when the product of a removed row is not found.
    std::optional<Produto> m_produtoVo;
    // m_sel and m_paginas must stay below the controllers: members are initialised in declaration
    // order, and each of these two takes a controller.
    SeletorProduto m_sel;
    PaginasProdutos m_paginas;
    QString m_titulo = QStringLiteral("Estoque do cliente nº");
    // m_qtdEst, m_qtdValida and m_pendente.QTDEST describe one quantity; code that sets one must
    // keep the other two in step.
    QString m_codPro, m_qtdEst = QStringLiteral("0"), m_datEst;
    bool m_qtdValida = true;
    // -1 means that no row is selected; it returns to that whenever the count list changes.
    int m_selecionado = -1;
};
