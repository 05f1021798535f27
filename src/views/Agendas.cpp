/*
 * Runs the list of agenda events: filtering, paging, selecting, deleting and opening
 * CadastroAgenda. The controller holds the rows, while the screen keeps the applied filter, the
 * page position and the selected index. Every load passes that filter and position to getAll, so
 * paging stays within the filter last applied.
 */
#include "views/Agendas.h"

#include "controllers/AgendaController.h"
#include "models/Generico.h"
#include "platform/Formato.h"
#include "platform/Navigator.h"
#include "platform/Popups.h"

#include <QPointer>

Agendas::Agendas(Navigator& nav, const QVariant& dados, QObject* parent)
    : Tela(nav, dados, parent)
    , m_ctrl(controller<AgendaController>()) {
    // The selection is an index into the list just replaced, so it is dropped before the view is
    // told to read again.
    connect(m_ctrl, &AgendaController::dataProviderChanged, this, [this] {
        m_selecionado = -1;
        emit dataProviderChanged();
        emit alterado();
    });
}

QVariantList Agendas::dataProvider() const {
    return m_ctrl->dataProviderQml();
}

int Agendas::numReg() const {
    const auto& l = m_ctrl->dataProvider();
    return l ? l->first().NUMREG : -1;
}

void Agendas::setSelecionado(int i) {
    const auto& l = m_ctrl->dataProvider();
    // An index outside the current list, or any index when there is no list, is stored as -1,
    // meaning nothing selected.
    m_selecionado = (l && i >= 0 && i < l->size()) ? i : -1;
    emit alterado();
}

void Agendas::inicializa() {
    m_where = Filtro();
    m_pag.reinicia();
    carrega();
}

void Agendas::carrega() {
    protegido([&] { m_ctrl->getAll(m_pag.inicio(), m_where); });
}

// Opening the filter overwrites both date fields with fresh defaults; the list keeps its filter
// until btFiltar_clickHandler runs.
void Agendas::calloutFiltro_openHandler() {
    protegido([&] {
        m_ini = Generico::formataData(m_ctrl->getData(QStringLiteral("-30")));
        m_fim = Generico::formataData(m_ctrl->getData());
        emit alterado();
    });
}

void Agendas::btFiltar_clickHandler() {
    // A typed date that names no real day is refused rather than compared as odd text.
    if (!m_ini.isEmpty() && !Formato::dataValida(m_ini))
        return MyAlert::show(Formato::mensagemDataInvalida(QStringLiteral("Data inicial")),
                             QStringLiteral("Erro"), this, false);
    if (!m_fim.isEmpty() && !Formato::dataValida(m_fim))
        return MyAlert::show(Formato::mensagemDataInvalida(QStringLiteral("Data final")),
                             QStringLiteral("Erro"), this, false);
    // An empty date adds no condition, so leaving both empty lists everything. DATE() drops the
    // time of day, which keeps an event at 18:00 on the final date inside the range.
    Filtro f;
    if (!m_ini.isEmpty())
        f.e(Filtro(QStringLiteral("DATE(A.DATEVE) >= ?"), {Formato::dataIso(m_ini)}));
    if (!m_fim.isEmpty())
        f.e(Filtro(QStringLiteral("DATE(A.DATEVE) <= ?"), {Formato::dataIso(m_fim)}));
    // Reached only once both dates passed, so a refused date leaves the previous filter in force.
    // Paging restarts because the old position belonged to another result.
    m_where = f;
    m_pag.reinicia();
    carrega();
}

void Agendas::paginaAnterior() {
    m_pag.anterior();
    carrega();
}

void Agendas::proximaPagina() {
    // Reloads only if the pager accepts the move, judged from the NUMREG of the first row, or -1
    // without a list.
    if (m_pag.proxima(numReg()))
        carrega();
}

void Agendas::btVisualizar_clickHandler() {
    const auto& l = m_ctrl->dataProvider();
    // Without a valid selection this opens the same empty form as btNovo_clickHandler.
    if (l && m_selecionado >= 0 && m_selecionado < l->size())
        navegador().push(QStringLiteral("CadastroAgenda"), QVariant::fromValue(l->at(m_selecionado)));
    else
        navegador().push(QStringLiteral("CadastroAgenda"));
}

void Agendas::btExcluir_clickHandler() {
    // The answer arrives later, when the screen may already be destroyed; the guarded pointer then
    // reads null.
    QPointer<Agendas> self(this);
    MyConfirmation::show(QStringLiteral("Confirma a exclusão do evento?"), QStringLiteral("Informação"), this,
                         [self] {
                             if (!self)
                                 return;
                             const auto& l = self->m_ctrl->dataProvider();
                             // The selection is read when the user confirms, so it is checked
                             // against the list as it is by then.
                             if (!l || self->m_selecionado < 0 || self->m_selecionado >= l->size())
                                 return;
                             // Copied, because the reload below may replace the list this row
                             // lives in.
                             const Agenda alvo = l->at(self->m_selecionado);
                             self->protegido([&] {
                                 // An exception from the deletion leaves the block at once,
                                 // skipping the page reset and the reload.
                                 self->m_ctrl->deletarAgenda(alvo);
                                 self->m_pag.reinicia();
                                 self->m_ctrl->getAll(self->m_pag.inicio(), self->m_where);
                             });
                         });
}

void Agendas::btNovo_clickHandler() {
    navegador().push(QStringLiteral("CadastroAgenda"));
}

void Agendas::btVoltar_clickHandler() {
    navegador().pop();
}
