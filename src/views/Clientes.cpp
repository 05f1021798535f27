/*
 * Runs each query of the customer list through one controller and keeps the page position in
 * m_pag. A new filter goes back to the start, while paging reuses the stored filter. The row total
 * comes with the loaded rows, so each load must finish before the paginator is told about it.
 * Opening a form or the stock counts hands over the selected row itself.
 */
#include "views/Clientes.h"

#include "controllers/ClienteController.h"
#include "controllers/UsuarioController.h"
#include "platform/Navigator.h"

Clientes::Clientes(Navigator& nav, const QVariant& dados, QObject* parent)
    : Tela(nav, dados, parent)
    , m_ctrl(controller<ClienteController>()) {
    // A reload replaces the rows, so an index kept from the old list could point at another
    // customer.
    connect(m_ctrl, &ClienteController::dataProviderChanged, this, [this] {
        m_selecionado = -1;
        emit dataProviderChanged();
        emit alterado();
    });
    segueContagem(m_ctrl, m_pag, [this] { carregaPagina(); }, [this] { emit alterado(); });
}

QStringList Clientes::situacoes() {
    return ClienteController::SituacaoList();
}

QVariantList Clientes::dataProvider() const {
    return m_ctrl->dataProviderQml();
}

// The total is read from the first row of the loaded page; -1 stands for no rows loaded.
int Clientes::numReg() const {
    const auto& l = m_ctrl->dataProvider();
    return l ? l->first().NUMREG : -1;
}

// An index outside the loaded rows clears the selection instead of being kept.
void Clientes::setSelecionado(int i) {
    const auto& l = m_ctrl->dataProvider();
    m_selecionado = (l && i >= 0 && i < l->size()) ? i : -1;
    emit alterado();
}

QVariant Clientes::linhaSelecionada() const {
    const auto& l = m_ctrl->dataProvider();
    if (!l || m_selecionado < 0 || m_selecionado >= l->size())
        return {};
    // The variant holds its own copy of the row, so a later reload here does not change what the
    // next screen received.
    return QVariant::fromValue(l->at(m_selecionado));
}

void Clientes::inicializa() {
    protegido([&] {
        if (const Usuario* u = controller<UsuarioController>()->usuarioAtual())
            m_codEmp = u->CODEMP;
        m_ctrl->getAll(0, m_codEmp, Filtro(), Contagem::Adiada);
        m_pag.carregou(numReg(), m_ctrl->contagemPendente());
        emit alterado();
    });
}

void Clientes::btFiltrar_clickHandler() {
    filtra();
}

void Clientes::situacao_changeHandler(int indice) {
    const QStringList s = situacoes();
    if (indice < 0 || indice >= s.size())
        return;
    m_iSituacao = indice;
    m_sitCli = ClienteController::buscaSituacao(s.at(indice));
    filtra();
}

void Clientes::filtra() {
    protegido([&] {
        m_where = ClienteController::filtroLista(m_nome, m_codigo, m_sitCli);
        // The restart must come before inicio() is read, or the new filter would be queried at the
        // old page's offset.
        m_pag.reinicia();
        m_ctrl->getAll(m_pag.inicio(), m_codEmp, m_where, Contagem::Adiada);
        m_pag.carregou(numReg(), m_ctrl->contagemPendente());
        emit alterado();
    });
}

void Clientes::carregaPagina() {
    protegido([&] {
        m_ctrl->getAll(m_pag.inicio(), m_codEmp, m_where, m_pag.contagemDaPagina());
        // The paginator is told whether the page came back without rows.
        m_pag.paginou(!m_ctrl->dataProvider());
        emit alterado();
    });
}

void Clientes::paginaAnterior() {
    m_pag.anterior();
    carregaPagina();
}

void Clientes::proximaPagina() {
    if (m_pag.proxima(numReg()))
        carregaPagina();
}

void Clientes::btNovo_clickHandler() {
    navegador().push(QStringLiteral("CadastroClientes"));
}

void Clientes::btAbrir_clickHandler() {
    const QVariant linha = linhaSelecionada();
    if (linha.isValid())
        navegador().push(QStringLiteral("CadastroClientes"), linha);
}

void Clientes::btEstoque_clickHandler() {
    const QVariant linha = linhaSelecionada();
    if (linha.isValid())
        navegador().push(QStringLiteral("EstoqueDatas"), linha);
}

void Clientes::btVoltar_clickHandler() {
    navegador().pop();
}
