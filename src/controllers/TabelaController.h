#pragma once
// Price tables as pickers list them: one entry per code and name, names from Z to A.
// F511TAB holds one row per table and product, so the query groups them. Conditions may use T.
#include "controllers/BaseController.h"
#include "models/Tabela.h"
#include "platform/Filtro.h"

class TabelaController : public BaseController {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QVariantList dataProvider READ dataProviderQml NOTIFY dataProviderChanged)
public:
    using BaseController::BaseController;

    static Filtro porCodigo(int codTab) { return Filtro(QStringLiteral("T.CODTAB = ?"), {codTab}); }

    void getAll(int codEmp, const Filtro& condicao = Filtro());

    const std::optional<QList<Tabela>>& dataProvider() const { return m_dataProvider; }
    void setDataProvider(std::optional<QList<Tabela>> l);
    QVariantList dataProviderQml() const { return Registro::paraQml(m_dataProvider); }

signals:
    void dataProviderChanged();

private:
    std::optional<QList<Tabela>> m_dataProvider;
};
