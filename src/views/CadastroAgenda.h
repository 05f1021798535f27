/*
 * Exposes the agenda form's state to QML and declares its handlers. The properties that can change
 * share the single signal alterado(), so one emit refreshes them together. The pickers send
 * positions in the static lists rather than texts, while title and description go straight into
 * m_agenda.
 */
#pragma once
// The reminder form: date, time from hour and minute pickers, title, description and the
// reminder switch with its offset. Writes only after every check passed.
#include "models/Agenda.h"
#include "views/Tela.h"

#include <QStringList>
#include <QVariantMap>

class AgendaController;

class CadastroAgenda : public Tela {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString datEve READ datEve WRITE setDatEve NOTIFY alterado)
    Q_PROPERTY(QString horEve READ horEve NOTIFY alterado)
    Q_PROPERTY(QString titEve READ titEve WRITE setTitEve NOTIFY alterado)
    Q_PROPERTY(QString desEve READ desEve WRITE setDesEve NOTIFY alterado)
    Q_PROPERTY(bool ckLembrete READ ckLembrete NOTIFY alterado)
    Q_PROPERTY(QString horLem READ horLem NOTIFY alterado)
    // Tints by field: datEve, horEve, titEve, desEve.
    Q_PROPERTY(QVariantMap cores READ cores NOTIFY alterado)
    Q_PROPERTY(QString modo READ modo NOTIFY alterado)
    Q_PROPERTY(QStringList horas READ horas CONSTANT)
    Q_PROPERTY(QStringList minutos READ minutos CONSTANT)
    Q_PROPERTY(QStringList lembretes READ lembretes CONSTANT)
public:
    CadastroAgenda(Navigator& nav, const QVariant& dados, QObject* parent = nullptr);

    void inicializa() override;

    Q_INVOKABLE void spinnerHora_changeHandler(int indice);
    Q_INVOKABLE void spinnerMinuto_changeHandler(int indice);
    Q_INVOKABLE void ckLembrete_changeHandler(bool marcado);
    Q_INVOKABLE void spinnerHoraLem_clickHandler(int indice);
    Q_INVOKABLE void btSalvar_clickHandler();
    Q_INVOKABLE void btVoltar_clickHandler();
    Q_INVOKABLE void btHome_clickHandler();

    QString datEve() const { return m_datEve; }
    // Stores the raw text only; the record gets its date in btSalvar_clickHandler(), after the
    // check.
    void setDatEve(const QString& t) {
        m_datEve = t;
        emit alterado();
    }
    QString horEve() const { return m_agenda.HOREVE; }
    QString titEve() const { return m_agenda.TITEVE; }
    void setTitEve(const QString& t) {
        m_agenda.TITEVE = t;
        emit alterado();
    }
    QString desEve() const { return m_agenda.DESEVE; }
    void setDesEve(const QString& t) {
        m_agenda.DESEVE = t;
        emit alterado();
    }
    // Just the exact text "S" counts as on, so "N", empty and null read as off.
    bool ckLembrete() const { return m_agenda.CHKLEM == QLatin1String("S"); }
    QString horLem() const { return m_horLem; }
    QVariantMap cores() const { return m_cores; }
    // A field without an entry gives an empty text.
    QString cor(const QString& campo) const { return m_cores.value(campo).toString(); }
    QString modo() const { return m_modo; }
    static QStringList horas();
    static QStringList minutos();
    static QStringList lembretes();

    const Agenda& agenda() const { return m_agenda; }

signals:
    void alterado();

private:
    void defineHora();
    void voltaParaLista();

    AgendaController* m_ctrl;
    Agenda m_agenda;
    // "I" inserts on save; any other value updates, normally the "A" that inicializa() sets for an
    // existing event.
    QString m_modo;
    QString m_datEve;
    // The label on screen, such as "1 hora", while m_agenda.HORLEM holds the matching modifier,
    // such as "+1 hours".
    QString m_horLem;
    // The two halves of the time: each picker replaces its own and defineHora() writes both into
    // HOREVE.
    QString m_parteHora = QStringLiteral("0");
    QString m_parteMinuto = QStringLiteral("00");
    QVariantMap m_cores;
};
