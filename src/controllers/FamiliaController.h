#pragma once
// Product families and their groups, read only. Both lists begin with a synthetic "TODOS" entry
// (all codes 0, meaning no filter) whenever the query found rows, and are null otherwise.
// Family conditions may use F (F511FAM) and I (F511IFA); group conditions G (F511GFA).
#include "controllers/BaseController.h"
#include "models/Familia.h"
#include "models/Grupo.h"
#include "platform/Filtro.h"

class FamiliaController : public BaseController {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QVariantList dataProvider READ dataProviderQml NOTIFY dataProviderChanged)
    Q_PROPERTY(QVariantList dataProviderGrupo READ dataProviderGrupoQml NOTIFY dataProviderGrupoChanged)
public:
    using BaseController::BaseController;

    static Filtro doGrupo(int codGfa) { return Filtro(QStringLiteral("I.CODGFA = ?"), {codGfa}); }

    // Families of the company that belong to at least one group, each once per business unit.
    void getAll(int codEmp, const Filtro& condicao = Filtro());
    void getAllGrupo(int codEmp, const Filtro& condicao = Filtro());

    const std::optional<QList<Familia>>& dataProvider() const { return m_dataProvider; }
    void setDataProvider(std::optional<QList<Familia>> l);
    QVariantList dataProviderQml() const { return Registro::paraQml(m_dataProvider); }

    const std::optional<QList<Grupo>>& dataProviderGrupo() const { return m_dataProviderGrupo; }
    void setDataProviderGrupo(std::optional<QList<Grupo>> l);
    QVariantList dataProviderGrupoQml() const { return Registro::paraQml(m_dataProviderGrupo); }

signals:
    void dataProviderChanged();
    void dataProviderGrupoChanged();

private:
    std::optional<QList<Familia>> m_dataProvider;
    std::optional<QList<Grupo>> m_dataProviderGrupo;
};
