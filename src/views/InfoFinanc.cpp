/*
 * Turns the typed filter into query conditions, loads the rows page by page through
 * FinanceiroController and keeps the page label, the total and the sort key in step with them.
 * inicializa and filtra load from the first row and set the total anew, while paging repeats the
 * last accepted filter and key held in m_where and m_orderBy. Those first loads ask for a deferred
 * count, so the total may still be pending when they return.
 */
#include "views/InfoFinanc.h"

#include "controllers/FinanceiroController.h"
#include "controllers/UsuarioController.h"
#include "models/Generico.h"
#include "platform/Formato.h"
#include "platform/Navigator.h"
#include "platform/Popups.h"

InfoFinanc::InfoFinanc(Navigator& nav, const QVariant& dados, QObject* parent)
    : Tela(nav, dados, parent)
    , m_ctrl(controller<FinanceiroController>()) {
    connect(m_ctrl, &FinanceiroController::dataProviderChanged, this, &InfoFinanc::dataProviderChanged);
    // The first callback reloads the current page, the second refreshes the total label; the
    // second is what can fill a label that mostraTotal left empty.
    segueContagem(m_ctrl, m_pag, [this] { carregaPagina(); }, [this] {
        mostraTotal();
        emit alterado();
    });
}

QStringList InfoFinanc::ordenacao() {
    return {QStringLiteral("CLIENTE"), QStringLiteral("DATA EMISSÃO"), QStringLiteral("DATA VENCIMENTO"),
            QStringLiteral("PEDIDO")};
}

// Gives -1 when the key in force is not in the controller's list. The labels of ordenacao() and
// the keys of chavesOrdenacao() share one index, so both lists must keep the same order.
int InfoFinanc::indiceOrdenacao() const {
    return int(FinanceiroController::chavesOrdenacao().indexOf(m_orderBy));
}

QVariantList InfoFinanc::dataProvider() const {
    return m_ctrl->dataProviderQml();
}

// The count travels on the rows themselves, so the first one is enough; -1 says there was no row
// to read it from.
int InfoFinanc::numReg() const {
    const auto& l = m_ctrl->dataProvider();
    return l ? l->first().NUMREG : -1;
}

void InfoFinanc::inicializa() {
    protegido([&] {
        const Usuario* u = controller<UsuarioController>()->usuarioAtual();
        m_codEmp = u ? QString::number(u->CODEMP) : QStringLiteral("0");
        // The first page comes in the store's own order (due date); later loads use the screen's key.
        m_ctrl->getAll(0, m_codEmp, Filtro(), QStringLiteral("T.DATVCT"), Contagem::Adiada);
        mostraTotal();
        m_pag.carregou(numReg(), m_ctrl->contagemPendente());
        emit alterado();
    });
}

void InfoFinanc::mostraTotal() {
    // After a load from the first row: no row means no title in the selection; otherwise the total
    // comes with the count, and the label waits empty for it.
    if (!m_ctrl->dataProvider())
        m_lbTotal = Formato::moeda(0);
    else if (!m_ctrl->totalDaLista().isNull())
        m_lbTotal = Formato::moeda(m_ctrl->totalDaLista().toDouble());
    else if (m_ctrl->contagemPendente())
        m_lbTotal = QString(QLatin1String(""));
}

void InfoFinanc::calloutFiltro_openHandler() {
    // Replaces the dates typed before but loads nothing: the window takes effect when filtra runs.
    protegido([&] {
        m_ini = Generico::formataData(m_ctrl->getData(QStringLiteral("-30")));
        m_fim = Generico::formataData(m_ctrl->getData());
        emit alterado();
    });
}

void InfoFinanc::btFiltrar_clickHandler() {
    filtra();
}

void InfoFinanc::ordenacao_changeHandler(int indice) {
    const QStringList& chaves = FinanceiroController::chavesOrdenacao();
    if (indice < 0 || indice >= chaves.size())
        return;
    // A refused filter keeps the former key too, so later pages follow the order of the first.
    if (!datasValidas()) {
        // The notification makes the selector read indiceOrdenacao again, which still answers with
        // the former key.
        emit alterado();
        return;
    }
    m_orderBy = chaves.at(indice);
    emit alterado();
    filtra();
}

bool InfoFinanc::datasValidas() {
    // A typed date that names no real day is refused rather than compared as odd text.
    if (!m_ini.isEmpty() && !Formato::dataValida(m_ini)) {
        MyAlert::show(Formato::mensagemDataInvalida(QStringLiteral("Vencimento de")), QStringLiteral("Erro"),
                      this, false);
        return false;
    }
    if (!m_fim.isEmpty() && !Formato::dataValida(m_fim)) {
        MyAlert::show(Formato::mensagemDataInvalida(QStringLiteral("Vencimento até")), QStringLiteral("Erro"),
                      this, false);
        return false;
    }
    return true;
}

void InfoFinanc::filtra() {
    if (!datasValidas())
        return;
    Filtro f = Filtro::contem(QStringLiteral("C.RAZCLI"), m_nome);
    // A typed 12 becomes "12%" and matches codes that begin with 12. The escaping pairs with the
    // ESCAPE clause below, so a typed % or _ counts as a plain character.
    const QString prefixo = Filtro::escapaLike(m_codigo) + QLatin1Char('%');
    f.e(Filtro(QStringLiteral("C.CPFCGC LIKE ? ESCAPE '\\' OR C.CODCLI LIKE ? ESCAPE '\\'"),
               {prefixo, prefixo}));
    // Both ends are inclusive and either may be left out. DATE() drops the time of day, so a title
    // due late on the last day still falls inside.
    if (!m_ini.isEmpty())
        f.e(Filtro(QStringLiteral("DATE(T.DATVCT) >= ?"), {Formato::dataIso(m_ini)}));
    if (!m_fim.isEmpty())
        f.e(Filtro(QStringLiteral("DATE(T.DATVCT) <= ?"), {Formato::dataIso(m_fim)}));
    if (m_vencidos)
        f.e(Filtro(QStringLiteral("T.DIAVCT > 0")));
    protegido([&] {
        // Stored after the dates have passed, so a refused filter leaves the pages on the former
        // one. The paginator goes back to the start before inicio() is read for the load.
        m_where = f;
        m_pag.reinicia();
        m_ctrl->getAll(m_pag.inicio(), m_codEmp, m_where, m_orderBy, Contagem::Adiada);
        mostraTotal();
        m_pag.carregou(numReg(), m_ctrl->contagemPendente());
        emit alterado();
    });
}

void InfoFinanc::carregaPagina() {
    protegido([&] {
        m_ctrl->getAll(m_pag.inicio(), m_codEmp, m_where, m_orderBy, m_pag.contagemDaPagina());
        m_pag.paginou(!m_ctrl->dataProvider());
        emit alterado();
    });
}

void InfoFinanc::paginaAnterior() {
    m_pag.anterior();
    carregaPagina();
}

void InfoFinanc::proximaPagina() {
    if (m_pag.proxima(numReg()))
        carregaPagina();
}

void InfoFinanc::btVoltar_clickHandler() {
    navegador().push(QStringLiteral("MenuPrincipal"));
}
