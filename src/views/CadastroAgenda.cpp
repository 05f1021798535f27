/*
 * Edits one agenda event, new or existing, and writes it back through AgendaController. inicializa
 * picks the mode from the data the screen was opened with: "A" for an event passed in, "I" for a
 * blank one filled with defaults. The change handlers keep m_agenda and the shown texts in step
 * and emit alterado. btSalvar_clickHandler checks the fields, moves the date text into m_agenda,
 * and inserts or updates by mode. Saving and going back both end in voltaParaLista.
 */
#include "views/CadastroAgenda.h"

#include "controllers/AgendaController.h"
#include "controllers/UsuarioController.h"
#include "platform/Formato.h"
#include "platform/Navigator.h"
#include "platform/Popups.h"
#include "views/componentes/Cores.h"

namespace {
// These names are the keys of m_cores. A field that can be marked as wrong must be listed here, or
// its colour would not be reset before the next check.
const QStringList camposTingidos{QStringLiteral("datEve"), QStringLiteral("horEve"), QStringLiteral("titEve"),
                                 QStringLiteral("desEve")};
bool vazio(const QString& t) {
    return t.isEmpty();
}
} // namespace

CadastroAgenda::CadastroAgenda(Navigator& nav, const QVariant& dados, QObject* parent)
    : Tela(nav, dados, parent)
    , m_ctrl(controller<AgendaController>()) {
    for (const QString& c : camposTingidos)
        m_cores.insert(c, Cores::normal());
}

// Position matters, since the handler receives an index: 0 is "01", 8 is "09" and 23 is "24".
QStringList CadastroAgenda::horas() {
    QStringList l;
    for (int h = 1; h <= 24; ++h)
        l << QStringLiteral("%1").arg(h, 2, 10, QLatin1Char('0'));
    return l;
}

QStringList CadastroAgenda::minutos() {
    return {QStringLiteral("00"), QStringLiteral("15"), QStringLiteral("30"), QStringLiteral("45")};
}

// Keeps the order of Agenda::lembretes(), so spinnerHoraLem_clickHandler can look up an index in a
// fresh copy of this list.
QStringList CadastroAgenda::lembretes() {
    QStringList l;
    for (const auto& [rotulo, modificador] : Agenda::lembretes())
        l << rotulo;
    return l;
}

void CadastroAgenda::inicializa() {
    protegido([&] {
        if (dados().isValid()) {
            m_modo = QStringLiteral("A");
            m_agenda = qvariant_cast<Agenda>(dados());
            m_horLem = m_agenda.HORA();
        } else {
            m_modo = QStringLiteral("I");
            m_agenda = Agenda();
            if (const Usuario* u = controller<UsuarioController>()->usuarioAtual()) {
                m_agenda.CODEMP = u->CODEMP;
                m_agenda.CODCCU = u->CODCCU;
                m_agenda.CODVEN = u->CODVEN;
            }
            // The three codes must be in place before this call, as the event code is requested
            // with them.
            m_agenda.CODEVE =
                m_ctrl->getCodEve(QString::number(m_agenda.CODEMP), QString::number(m_agenda.CODCCU),
                                  QString::number(m_agenda.CODVEN));
            m_agenda.DATEVE = m_ctrl->getData();
            m_agenda.HOREVE = QStringLiteral("00:00");
            m_agenda.CHKLEM = QStringLiteral("S");
            // The modifier and the label in m_horLem describe the same reminder and must change
            // together; ckLembrete_changeHandler sets the same pair.
            m_agenda.HORLEM = QStringLiteral("+1 hours");
            m_horLem = QStringLiteral("1 hora");
        }
        // The date is edited as text in m_datEve and goes back into m_agenda once
        // btSalvar_clickHandler has accepted it.
        m_datEve = m_agenda.DATAEVE();
        emit alterado();
    });
}

// Rebuilds the whole time from both parts whichever of them changed: "09" and "15" give "09:15".
void CadastroAgenda::defineHora() {
    m_agenda.HOREVE = m_parteHora + QLatin1Char(':') + m_parteMinuto;
    emit alterado();
}

void CadastroAgenda::spinnerHora_changeHandler(int indice) {
    const QStringList h = horas();
    if (indice < 0 || indice >= h.size())
        return;
    m_parteHora = h.at(indice);
    defineHora();
}

void CadastroAgenda::spinnerMinuto_changeHandler(int indice) {
    const QStringList m = minutos();
    if (indice < 0 || indice >= m.size())
        return;
    m_parteMinuto = m.at(indice);
    defineHora();
}

// Unticking clears the modifier and the label along with the flag. Ticking again starts from one
// hour, not from the earlier choice.
void CadastroAgenda::ckLembrete_changeHandler(bool marcado) {
    if (marcado) {
        m_agenda.CHKLEM = QStringLiteral("S");
        m_agenda.HORLEM = QStringLiteral("+1 hours");
        m_horLem = QStringLiteral("1 hora");
    } else {
        m_agenda.CHKLEM = QStringLiteral("N");
        m_agenda.HORLEM = QString(QLatin1String(""));
        m_horLem = QString(QLatin1String(""));
    }
    emit alterado();
}

void CadastroAgenda::spinnerHoraLem_clickHandler(int indice) {
    const QStringList l = lembretes();
    if (indice < 0 || indice >= l.size())
        return;
    m_horLem = l.at(indice);
    // The picked label is translated into the modifier that the event stores; CHKLEM stays as it
    // is.
    m_agenda.HORLEM = AgendaController::getHorLem(m_horLem);
    emit alterado();
}

void CadastroAgenda::btSalvar_clickHandler() {
    // Fields corrected since the last attempt lose their mark here. All checks then run, so one
    // alert lists the problems together: with just title and description blank it has two lines.
    for (const QString& c : camposTingidos)
        m_cores.insert(c, Cores::normal());
    QString msg;
    auto marca = [&](const QString& linha, const QString& campo) {
        msg += linha;
        m_cores.insert(campo, Cores::erro());
    };
    // The date is checked on the text typed: an empty field is missing, and a text that names
    // no real day is refused instead of being stored by position.
    if (vazio(m_datEve))
        marca(QStringLiteral("Informe a Data do evento.\n"), QStringLiteral("datEve"));
    else if (!Formato::dataValida(m_datEve))
        marca(Formato::mensagemDataInvalida(QStringLiteral("Data do evento")) + QLatin1Char('\n'),
              QStringLiteral("datEve"));
    if (vazio(m_agenda.HOREVE))
        marca(QStringLiteral("Informe a Hora do evento.\n"), QStringLiteral("horEve"));
    if (vazio(m_agenda.TITEVE))
        marca(QStringLiteral("Informe o Título do evento.\n"), QStringLiteral("titEve"));
    if (vazio(m_agenda.DESEVE))
        marca(QStringLiteral("Informe a Descrição do evento.\n"), QStringLiteral("desEve"));
    // Signalled before the early return, so the new colours show on a refusal too.
    emit alterado();
    if (!msg.isEmpty()) {
        MyAlert::show(msg, QStringLiteral("Erro"), this, false);
        return;
    }
    m_agenda.setDATAEVE(m_datEve);
    // An exception from the insert or the update leaves the lambda at once, so neither the success
    // message nor the return to the list follows a failed write.
    protegido([&] {
        if (m_modo == QLatin1String("I")) {
            m_ctrl->incluirAgenda(m_agenda);
            MyAlert::show(QStringLiteral("Inclusão realizada com sucesso!"), QStringLiteral("Informação"),
                          this);
        } else {
            m_ctrl->alterarAgenda(m_agenda);
            MyAlert::show(QStringLiteral("Alteração realizada com sucesso!"), QStringLiteral("Informação"),
                          this);
        }
        voltaParaLista();
    });
}

// The reload comes before the pop so that the list is current when it shows again. If getAll
// throws, the pop is not reached.
void CadastroAgenda::voltaParaLista() {
    m_ctrl->getAll(0);
    navegador().pop();
}

void CadastroAgenda::btVoltar_clickHandler() {
    protegido([&] { voltaParaLista(); });
}

void CadastroAgenda::btHome_clickHandler() {
    navegador().push(QStringLiteral("MenuPrincipal"));
}
