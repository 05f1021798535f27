#pragma once
// Stock counts made at a customer (F511EST): the rows of one customer code and one count date.
// Counts are keyed by CODCLI alone, so the customers created on the device (all CODCLI 0) share
// one set of counts. Nothing here is sent to the server; the store checks nothing itself.
// Conditions of getEstoque are over the count rows, alias E.
#include "controllers/BaseController.h"
#include "models/Estoque.h"
#include "platform/Filtro.h"

class EstoqueController : public BaseController {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QVariantList dataProvider READ dataProviderQml NOTIFY dataProviderChanged)
    Q_PROPERTY(Estoque item READ item NOTIFY itemChanged)
public:
    using BaseController::BaseController;

    void OnPostConstruct() override;

    static Filtro daData(const QString& datEst) { return Filtro(QStringLiteral("E.DATEST = ?"), {datEst}); }

    // Count dates of the customer into dataProviderGenerico (TEXTO for the list, DATA the date).
    void getDatasEstoque(int codCli);
    void getEstoque(int codCli, const Filtro& condicao = Filtro());
    // Number of rows with these five values; above 0 means the product is already in the count.
    double getItemLista(const QString& codCli, const QString& codPro, const QString& codEmp,
                        const QString& codCcu, const QString& datEst);
    void incluirEstoque(const Estoque& estoque);
    void deletarAllEstoque(double codCli, const QString& datEst);
    void deletarEstoque(const Estoque& estoque);

    const std::optional<QList<Estoque>>& dataProvider() const { return m_dataProvider; }
    void setDataProvider(std::optional<QList<Estoque>> l);
    QVariantList dataProviderQml() const { return Registro::paraQml(m_dataProvider); }

    const Estoque& item() const { return m_item; }
    void setItem(const Estoque& e);

signals:
    void dataProviderChanged();
    void itemChanged();

private:
    std::optional<QList<Estoque>> m_dataProvider;
    Estoque m_item;
};
