/*
 * Holds the state of the reminder list and the handlers its QML view calls. The view writes the
 * dates and the selection through properties, and the handlers turn them into loads or into
 * navigation. The controller owns the rows, so dataProvider is fetched from it on each read rather
 * than stored here.
 */
#pragma once
// The reminder list: every event on the device, 50 a page by date, paged by swipes alone
// (no page label), with a date-range filter; opens, starts and deletes events.
#include "platform/Filtro.h"
#include "views/Tela.h"
#include "views/componentes/Paginador.h"

class AgendaController;

class Agendas : public Tela {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString searchINI READ searchINI WRITE setSearchINI NOTIFY alterado)
    Q_PROPERTY(QString searchFIM READ searchFIM WRITE setSearchFIM NOTIFY alterado)
    Q_PROPERTY(int selecionado READ selecionado WRITE setSelecionado NOTIFY alterado)
    Q_PROPERTY(QVariantList dataProvider READ dataProvider NOTIFY dataProviderChanged)
public:
    Agendas(Navigator& nav, const QVariant& dados, QObject* parent = nullptr);

    void inicializa() override;

    Q_INVOKABLE void calloutFiltro_openHandler();
    Q_INVOKABLE void btFiltar_clickHandler();
    Q_INVOKABLE void btVisualizar_clickHandler();
    Q_INVOKABLE void btExcluir_clickHandler();
    Q_INVOKABLE void btNovo_clickHandler();
    Q_INVOKABLE void btVoltar_clickHandler();
    Q_INVOKABLE void paginaAnterior();
    Q_INVOKABLE void proximaPagina();

    QString searchINI() const { return m_ini; }
    QString searchFIM() const { return m_fim; }
    void setSearchINI(const QString& t) {
        m_ini = t;
        emit alterado();
    }
    void setSearchFIM(const QString& t) {
        m_fim = t;
        emit alterado();
    }
    int selecionado() const { return m_selecionado; }
    void setSelecionado(int i);
    QVariantList dataProvider() const;

    int inicio() const { return m_pag.inicio(); }
    const Filtro& where() const { return m_where; }

signals:
    // Shared by both dates and the selection, so one emission makes bindings on all three read
    // their values again.
    void alterado();
    void dataProviderChanged();

private:
    void carrega();
    int numReg() const;

    AgendaController* m_ctrl;
    Paginador m_pag{50};
    // The filter in force, used again by paging and by the reload after a deletion.
    Filtro m_where;
    // Dates as shown in the filter fields; they may differ from m_where until the filter is
    // applied.
    QString m_ini, m_fim;
    // Index into the loaded list, not into the whole result; -1 means nothing is selected.
    int m_selecionado = -1;
};
