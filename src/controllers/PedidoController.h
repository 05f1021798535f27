#pragma once
// The order header store and the order reference data: the paged orders list, numbering, the
// header writes and the discard of unsaved headers, the transactions, operations, payment
// conditions and salespeople offered to an order, the flex balance and order totals (as decimal
// text, C locale), the release code, and the header export statements. It never shows a screen
// and never writes the reference tables, which only the synchronisation fills.
#include "controllers/BaseController.h"
#include "models/Condicao.h"
#include "models/ItemPedido.h"
#include "models/Operacao.h"
#include "models/Pedido.h"
#include "models/SaldoFlx.h"
#include "models/Transacao.h"
#include "platform/Filtro.h"

#include <QStringList>

class PedidoController : public BaseController {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QVariantList dataProvider READ dataProviderQml NOTIFY dataProviderChanged)
    Q_PROPERTY(QVariantList dataProvider2 READ dataProvider2Qml NOTIFY dataProvider2Changed)
    Q_PROPERTY(QVariantList dataProviderTransacao READ dataProviderTransacaoQml NOTIFY dataProviderTransacaoChanged)
    Q_PROPERTY(QVariantList dataProviderTransacaoCli READ dataProviderTransacaoCliQml NOTIFY dataProviderTransacaoCliChanged)
    Q_PROPERTY(QVariantList dataProviderOperacao READ dataProviderOperacaoQml NOTIFY dataProviderOperacaoChanged)
    Q_PROPERTY(QVariantList dataProviderCondicao READ dataProviderCondicaoQml NOTIFY dataProviderCondicaoChanged)
    Q_PROPERTY(QVariantList dataProviderVendedor READ dataProviderVendedorQml NOTIFY dataProviderVendedorChanged)
    Q_PROPERTY(Pedido item READ item NOTIFY itemChanged)
    Q_PROPERTY(QStringList SituacaoList READ SituacaoList CONSTANT)

public:
    using BaseController::BaseController;
    void OnPostConstruct() override;

    static constexpr int tamanhoPagina = 50;

    // ---- headers ----
    void getAll(int offset, const QString& codVen, const QString& codEmp, const Filtro& condicao = Filtro(),
                Contagem contagem = Contagem::Imediata);
    // The count behind NUMREG of getAll, over the values company twice, salesperson twice and the
    // condition's.
    static QString sqlContagem(const Filtro& condicao);
    int getCodPdf(const QString& codVen, const QString& codEmp, const Filtro& condicao = Filtro());
    // The header writes give the number of header rows they changed.
    int incluiPedido(const Pedido& p);
    int atualizaPedido(const Pedido& p);
    int deletaPedido(const Pedido& p);
    int deletaNaoSalvo();
    static QString getSituacao(const QString& situacao);
    // Whether the order has an item ordered beyond what was invoiced.
    bool temItemPendente(int codPdf, int codInt);

    // ---- reference data ----
    void getTransacao(const QString& codEmp, const Filtro& condicao = Filtro());
    void getTransacaoCliente(const QString& codEmp, const QString& codCli, const QString& codNov);
    void getOperacao(const QString& codEmp, const QString& codCli = QStringLiteral("-1"),
                     const Filtro& condicao = Filtro());
    double getOperacaoCentroCusto(const QString& codEmp, const QString& codCcu, const QString& codOpe);
    QString getOperacaoCentroCustoDescricao(const QString& codEmp, const QString& codCcu, const QString& codCli);
    void getCondicao(const QString& codEmp, const QString& codCli = QStringLiteral("-1"),
                     const Filtro& condicao = Filtro());
    void getVendedor(const QString& codVen);
    void getTodosVendedores(const Filtro& condicao = Filtro());

    // ---- flex, totals, release code (decimal text; "NaN" when there is no value) ----
    QString getSaldoFlx(const QString& codEmp, const QString& codVen);
    QString getSaldoFlxUtilizado(const QString& codEmp, const QString& codPdf, const QString& codInt,
                                 const QString& modo = QStringLiteral("N"));
    QString getSaldoFlxGerado(const QString& codEmp, const QString& codPdf, const QString& codInt,
                              const QString& modo = QStringLiteral("N"));
    QString getTotalPedido(const QString& codEmp, const QString& codPdf, const QString& codInt);
    QString getValorPedido(const QString& codEmp, const QString& codPdf, const QString& codInt);
    QString getTotalFaturado(const QString& codEmp, const QString& codPdf, const QString& codInt);
    static QString validaSenha(const QString& data, double codPdf, double codVen);

    // ---- export ----
    void getPedidoExportacao(const QString& codEmp);
    // The condition, over the header alias `p`, of a typed order that goes to the server: of the
    // company `empresa` (an SQL expression: a bound "?" or a number), typed, not a quote, with an
    // item still to send, its customer's row on the device and every item still to send with its
    // product's row. An order goes whole or waits whole: the header, its items and the clearing
    // after the server's answer all take this one condition.
    static QString condicaoExportavel(const QString& p, const QString& empresa);
    // The typed orders of the company that the export leaves on the device, by order number, and
    // why: the customer's row is missing, or the products (codes) of items still to send are.
    struct PedidoRetido {
        int CODPDF = 0;
        bool semCliente = false;
        QStringList produtos;
    };
    QList<PedidoRetido> getPedidosRetidos(const QString& codEmp);

    // Decimal text of a number as the callers read it back (C locale, no grouping).
    static QString textoNumero(double v);

    // ---- fields ----
    const std::optional<QList<Pedido>>& dataProvider() const { return m_dataProvider; }
    void setDataProvider(std::optional<QList<Pedido>> l);
    const std::optional<QList<SaldoFlx>>& dataProvider2() const { return m_dataProvider2; }
    void setDataProvider2(std::optional<QList<SaldoFlx>> l);
    const std::optional<QList<Transacao>>& dataProviderTransacao() const { return m_dataProviderTransacao; }
    void setDataProviderTransacao(std::optional<QList<Transacao>> l);
    const std::optional<QList<Pedido>>& dataProviderTransacaoCli() const { return m_dataProviderTransacaoCli; }
    void setDataProviderTransacaoCli(std::optional<QList<Pedido>> l);
    const std::optional<QList<Operacao>>& dataProviderOperacao() const { return m_dataProviderOperacao; }
    void setDataProviderOperacao(std::optional<QList<Operacao>> l);
    const std::optional<QList<Condicao>>& dataProviderCondicao() const { return m_dataProviderCondicao; }
    void setDataProviderCondicao(std::optional<QList<Condicao>> l);
    const std::optional<QList<Generico>>& dataProviderVendedor() const { return m_dataProviderVendedor; }
    void setDataProviderVendedor(std::optional<QList<Generico>> l);
    const Pedido& item() const { return m_item; }
    void setItem(const Pedido& p);
    ItemPedido& itemPed() { return m_itemPed; }
    QStringList SituacaoList() const;

    QVariantList dataProviderQml() const { return Registro::paraQml(m_dataProvider); }
    QVariantList dataProvider2Qml() const { return Registro::paraQml(m_dataProvider2); }
    QVariantList dataProviderTransacaoQml() const { return Registro::paraQml(m_dataProviderTransacao); }
    QVariantList dataProviderTransacaoCliQml() const { return Registro::paraQml(m_dataProviderTransacaoCli); }
    QVariantList dataProviderOperacaoQml() const { return Registro::paraQml(m_dataProviderOperacao); }
    QVariantList dataProviderCondicaoQml() const { return Registro::paraQml(m_dataProviderCondicao); }
    QVariantList dataProviderVendedorQml() const { return Registro::paraQml(m_dataProviderVendedor); }

signals:
    void dataProviderChanged();
    void dataProvider2Changed();
    void dataProviderTransacaoChanged();
    void dataProviderTransacaoCliChanged();
    void dataProviderOperacaoChanged();
    void dataProviderCondicaoChanged();
    void dataProviderVendedorChanged();
    void itemChanged();

private:
    QString umValor(const QString& sql, const QVariantList& valores);
    QString flexDoPedido(const QString& coluna, bool pendente, const QString& codEmp, const QString& codPdf,
                         const QString& codInt);

    std::optional<QList<Pedido>> m_dataProvider;
    std::optional<QList<SaldoFlx>> m_dataProvider2;
    std::optional<QList<Transacao>> m_dataProviderTransacao;
    std::optional<QList<Pedido>> m_dataProviderTransacaoCli;
    std::optional<QList<Operacao>> m_dataProviderOperacao;
    std::optional<QList<Condicao>> m_dataProviderCondicao;
    std::optional<QList<Generico>> m_dataProviderVendedor;
    Pedido m_item;
    ItemPedido m_itemPed;
};
