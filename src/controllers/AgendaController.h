#pragma once
// The agenda store (F510AGE): the paged event list, event numbering, insert, update, delete,
// and the reminders due now for the main menu's banner. Events never leave the device.
// The main menu builds its own instance so that its banner never replaces the screens' lists.
#include "controllers/BaseController.h"
#include "models/Agenda.h"
#include "platform/Filtro.h"

class AgendaController : public BaseController {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QVariantList dataProvider READ dataProviderQml NOTIFY dataProviderChanged)
    Q_PROPERTY(Agenda item READ item NOTIFY itemChanged)
public:
    using BaseController::BaseController;
    void OnPostConstruct() override;

    static constexpr int TamanhoPagina = 50;

    // One page of events, by date, into dataProvider; the condition is over the alias A.
    void getAll(int offset, const Filtro& condicao = Filtro());
    // Next event number of a company, cost centre and salesperson (1 for the first).
    int getCodEve(const QString& codEmp, const QString& codCcu, const QString& codVen);
    // The reminders due now into dataProviderGenerico, each TEXTO a banner fragment; null if none.
    void getAlerta();
    void incluirAgenda(const Agenda& agenda);
    void alterarAgenda(const Agenda& agenda);
    void deletarAgenda(const Agenda& agenda);
    static QString getHorLem(const QString& rotulo) { return Agenda::modificadorDe(rotulo); }

    // The banner fragment of one due reminder; the typed texts are escaped, never markup.
    static QString fragmentoAlerta(const QString& horEve, const QString& titEve);

    const std::optional<QList<Agenda>>& dataProvider() const { return m_dataProvider; }
    void setDataProvider(std::optional<QList<Agenda>> l);
    QVariantList dataProviderQml() const { return Registro::paraQml(m_dataProvider); }
    const Agenda& item() const { return m_item; }
    void setItem(const Agenda& a);

signals:
    void dataProviderChanged();
    void itemChanged();

private:
    static QVariantMap chave(const Agenda& a);
    static QVariantMap valores(const Agenda& a); // the key and every written column
    std::optional<QList<Agenda>> m_dataProvider;
    Agenda m_item;
};
