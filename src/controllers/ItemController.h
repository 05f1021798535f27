#pragma once
// The order item store (table F530IPF): the item list of an order with its list text, the
// duplicate-product test, cost centres and their totals, tax rates, the header totals kept from
// the items, insert, the removal marks and their undo, the copy of an order's items, the unsaved
// rows of an edit, the repricing, the suggestion from stock counts and the item export statements.
// Every write that changes items and the header totals together runs in one transaction.
// It never shows a screen; database errors reach the caller as DbError.
#include "controllers/BaseController.h"
#include "models/Imposto.h"
#include "models/ItemPedido.h"
#include "platform/Filtro.h"

class ItemController : public BaseController {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QVariantList dataProvider READ dataProviderQml NOTIFY dataProviderChanged)
    Q_PROPERTY(QVariantList dataProviderImposto READ dataProviderImpostoQml NOTIFY dataProviderImpostoChanged)
    Q_PROPERTY(
        QVariantList dataProviderGenerico2 READ dataProviderGenerico2Qml NOTIFY dataProviderGenerico2Changed)
    Q_PROPERTY(
        QVariantList dataProviderRecalculo READ dataProviderRecalculoQml NOTIFY dataProviderRecalculoChanged)
    Q_PROPERTY(ItemPedido item READ item NOTIFY itemChanged)

public:
    using BaseController::BaseController;

    void OnPostConstruct() override;

    // ---- queries (order keys as text) ----
    void getAll(int offset, const QString& codEmp, const QString& codPdf, const QString& codInt,
                const Filtro& where = Filtro());
    double getItemLista(const QString& codEmp, const QString& codPdf, const QString& codInt,
                        const QString& codPro);
    void getCentroCustoItens(const QString& codEmp, const QString& codPdf, const QString& codInt);
    void getTotalItensPorCentroCusto(const QString& codEmp, const QString& codPdf, const QString& codInt,
                                     const QString& codCcu);
    void getImposto(const QString& codEmp, const QString& codCcu, const QString& codPro,
                    const Filtro& where = Filtro());

    // ---- writes (order keys as integers) ----
    void atualizaTotalPedido(int codEmp, int codPdf, int codInt);
    void incluirItem(const ItemPedido& item);
    void marcaRemoverItem(const ItemPedido& item);
    void marcaRemoverTodosItens(int codPdf, int codInt);
    void desmarcaRemoverItem(int codEmp, int codPdf, int codInt);
    void removerItem(int codEmp, int codPdf, int codInt);
    void copiaItensPedido(int codEmp, int codPdfOrigem, int codIntOrigem, int codPdfNovo,
                          const QString& modo);
    void deletaNaoSalvo(int codEmp, int codPdf, int codInt);
    void atualizaNaoSalvo(int codEmp, int codPdf, int codInt);

    // ---- repricing (all arguments as text) ----
    double precisaAtualizarItens(const QString& codEmp, const QString& codPdf, const QString& codInt,
                                 const QString& codUsu, const QString& codTab, const QString& retPdv,
                                 const QString& codOpe, const QString& codCon);
    void atualizaRecalculoItens(const QString& codEmp, const QString& codPdf, const QString& codInt,
                                const QString& codUsu, const QString& codTab, const QString& retPdv,
                                const QString& codOpe, const QString& codCon, const QString& estCid);

    // ---- suggestion from stock counts ----
    int verificaSugestao(int codCli);
    void sugestaoPedido(int codCli, int codPdf, int codInt);

    // ---- export statements for the server ----
    void getItemExportacao(const QString& codEmp);

    // ---- list fields ----
    const std::optional<QList<ItemPedido>>& dataProvider() const { return m_dataProvider; }
    void setDataProvider(std::optional<QList<ItemPedido>> l);
    const std::optional<QList<Imposto>>& dataProviderImposto() const { return m_dataProviderImposto; }
    void setDataProviderImposto(std::optional<QList<Imposto>> l);
    const std::optional<QList<Generico>>& dataProviderGenerico2() const { return m_dataProviderGenerico2; }
    void setDataProviderGenerico2(std::optional<QList<Generico>> l);
    const std::optional<QList<ItemPedido>>& dataProviderRecalculo() const { return m_dataProviderRecalculo; }
    void setDataProviderRecalculo(std::optional<QList<ItemPedido>> l);
    const ItemPedido& item() const { return m_item; }
    void setItem(const ItemPedido& i);

    QVariantList dataProviderQml() const { return Registro::paraQml(m_dataProvider); }
    QVariantList dataProviderImpostoQml() const { return Registro::paraQml(m_dataProviderImposto); }
    QVariantList dataProviderGenerico2Qml() const { return Registro::paraQml(m_dataProviderGenerico2); }
    QVariantList dataProviderRecalculoQml() const { return Registro::paraQml(m_dataProviderRecalculo); }

signals:
    void dataProviderChanged();
    void dataProviderImpostoChanged();
    void dataProviderGenerico2Changed();
    void dataProviderRecalculoChanged();
    void itemChanged();

private:
    void totaisSemTransacao(int codEmp, int codPdf, int codInt);

    std::optional<QList<ItemPedido>> m_dataProvider;
    std::optional<QList<Imposto>> m_dataProviderImposto;
    std::optional<QList<Generico>> m_dataProviderGenerico2;
    std::optional<QList<ItemPedido>> m_dataProviderRecalculo;
    ItemPedido m_item;
};
