#pragma once
#include "controllers/BaseController.h"
#include "models/Meta.h"

class RelatorioController : public BaseController {
    Q_OBJECT
    QML_ANONYMOUS
public:
    using BaseController::BaseController;

    // Goals of the newest month of this company and salesperson (F500RSV), for the dashboard.
    // Each fills its list (null when no goal row); getComissao fills dataProviderGenerico.
    void getAll(const QString& codEmp, const QString& codVen);
    void getMensal(const QString& codEmp, const QString& codVen);
    void getDiferenciado(const QString& codEmp, const QString& codVen);
    void getDezena(const QString& codEmp, const QString& codVen);
    void getEquipe(const QString& codEmp, const QString& codVen);
    void getComissao(const QString& codEmp, const QString& codVen);

    using ListaMetas = std::optional<QList<Meta>>;
    const ListaMetas& dataProvider() const { return m_dataProvider; }
    const ListaMetas& dataProviderMensal() const { return m_dataProviderMensal; }
    const ListaMetas& dataProviderDif() const { return m_dataProviderDif; }
    const ListaMetas& dataProviderDez() const { return m_dataProviderDez; }
    const ListaMetas& dataProviderEquipe() const { return m_dataProviderEquipe; }

signals:
    void metasChanged();

private:
    // An achieved row and a remaining row per goal row, with the value under `campo`.
    ListaMetas fatias(const QString& campo, const QString& realizado, const QString& falta,
                      const QString& codEmp, const QString& codVen);

    ListaMetas m_dataProvider;
    ListaMetas m_dataProviderMensal;
    ListaMetas m_dataProviderDif;
    ListaMetas m_dataProviderDez;
    ListaMetas m_dataProviderEquipe;
};
