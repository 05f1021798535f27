/*
 * Keeps what the orders page shows and what its next query needs. The search setters only store a
 * value and emit alterado; the query waits until a handler calls filtra(), which checks the fields
 * and builds m_where from them. m_selecionado is the key to the row details: while it is -1, the
 * order and details still held belong to an earlier selection.
 */
#pragma once
// The orders list: the salesperson's orders (as holder or substitute) 50 a page, newest first,
// today's by default, with a filter by number, customer, dates, situation and quotes; shows the
// details of the tapped row and opens, copies (whole or pending items) or deletes typed orders.
#include "models/Pedido.h"
#include "platform/Filtro.h"
#include "views/Tela.h"
#include "views/componentes/Paginador.h"

#include <QStringList>

class PedidoController;

class Pedidos : public Tela {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString lbPaginas READ lbPaginas NOTIFY alterado)
    Q_PROPERTY(QString searchCOD READ searchCOD WRITE setSearchCOD NOTIFY alterado)
    Q_PROPERTY(QString searchCLI READ searchCLI WRITE setSearchCLI NOTIFY alterado)
    Q_PROPERTY(QString searchINI READ searchINI WRITE setSearchINI NOTIFY alterado)
    Q_PROPERTY(QString searchFIM READ searchFIM WRITE setSearchFIM NOTIFY alterado)
    Q_PROPERTY(bool ckOrcamento READ ckOrcamento WRITE setCkOrcamento NOTIFY alterado)
    Q_PROPERTY(QStringList situacoes READ situacoes CONSTANT)
    Q_PROPERTY(int indiceSituacao READ indiceSituacao NOTIFY alterado)
    Q_PROPERTY(int selecionado READ selecionado WRITE setSelecionado NOTIFY alterado)
    Q_PROPERTY(bool detalhesVisiveis READ detalhesVisiveis NOTIFY alterado)
    Q_PROPERTY(bool podeDeletar READ podeDeletar NOTIFY alterado)
    Q_PROPERTY(QVariantMap detalhes READ detalhes NOTIFY alterado)
    Q_PROPERTY(QVariantList dataProvider READ dataProvider NOTIFY dataProviderChanged)
public:
    Pedidos(Navigator& nav, const QVariant& dados, QObject* parent = nullptr);

    void inicializa() override;

    Q_INVOKABLE void calloutFiltro_openHandler();
    Q_INVOKABLE void btFiltar_clickHandler();
    Q_INVOKABLE void spinnerSituacao_clickHandler(int indice);
    Q_INVOKABLE void paginaAnterior();
    Q_INVOKABLE void proximaPagina();
    Q_INVOKABLE void btNovo_clickHandler();
    Q_INVOKABLE void btVisualizar_clickHandler();
    Q_INVOKABLE void btCopiar_clickHandler();
    Q_INVOKABLE void btDeletar_clickHandler();
    Q_INVOKABLE void btHome_clickHandler();

    QString lbPaginas() const { return m_pag.rotulo(); }
    QString searchCOD() const { return m_cod; }
    // Stores the text as typed and does not reload the list. The other search setters work the
    // same way.
    void setSearchCOD(const QString& t) {
        m_cod = t;
        emit alterado();
    }
    QString searchCLI() const { return m_cliente; }
    void setSearchCLI(const QString& t) {
        m_cliente = t;
        emit alterado();
    }
    QString searchINI() const { return m_ini; }
    void setSearchINI(const QString& t) {
        m_ini = t;
        emit alterado();
    }
    QString searchFIM() const { return m_fim; }
    void setSearchFIM(const QString& t) {
        m_fim = t;
        emit alterado();
    }
    bool ckOrcamento() const { return m_orcamento; }
    void setCkOrcamento(bool b) {
        m_orcamento = b;
        emit alterado();
    }
    // Declared CONSTANT for QML, which may read it once and never again, so the list must not
    // change while the screen lives.
    QStringList situacoes() const;
    int indiceSituacao() const { return m_iSituacao; }
    int selecionado() const { return m_selecionado; }
    // Also the write side of the selecionado property: writing an index outside the list reads
    // back as -1.
    void setSelecionado(int i);
    bool detalhesVisiveis() const { return m_selecionado >= 0; }
    // The same two conditions that btDeletar_clickHandler checks; keep them in step, or the page
    // will offer a deletion that does nothing.
    bool podeDeletar() const { return m_selecionado >= 0 && m_pedidoVo.SITPDF == QLatin1String("D"); }
    QVariantMap detalhes() const { return m_detalhes; }
    QVariantList dataProvider() const;

    const Paginador& paginador() const { return m_pag; }
    const QString& sitPed() const { return m_sitPed; }
    const Pedido& pedidoVo() const { return m_pedidoVo; }

signals:
    // One signal serves nearly all the properties, so each emission makes the page read its bound
    // values again. The list has its own signal, which spares it a rebuild at each typed letter.
    void alterado();
    void dataProviderChanged();

private:
    void filtra();
    // true returns to the first page and counts again; false loads the page m_pag now points to.
    void carrega(bool doInicio);
    int numReg() const;
    void copia(const QString& modo);

    PedidoController* m_ctrl;
    // Both codes stay 0 until inicializa() finds a current user.
    int m_codEmp = 0;
    int m_codVen = 0;
    Paginador m_pag{50};
    // The condition of the last load, which can differ from the search fields below while they are
    // being edited.
    Filtro m_where;
    QString m_sitPed = QStringLiteral("T");
    QString m_cod, m_cliente, m_ini, m_fim;
    bool m_orcamento = false;
    int m_iSituacao = 0;
    int m_selecionado = -1;
    // Meaningful only while m_selecionado is 0 or more; a reload does not clear it.
    Pedido m_pedidoVo;
    QVariantMap m_detalhes;
};
