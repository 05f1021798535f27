/*
 * Lists orders page by page under a filter and opens, copies or deletes the selected one.
 * inicializa() and filtra() build m_where and call carrega(true); paging calls carrega(false),
 * which reuses the same m_where with the position held in m_pag. The controller owns the rows, and
 * its dataProviderChanged signal clears the selection. The button handlers work on m_pedidoVo, the
 * copy that setSelecionado() takes of the chosen row.
 */
#include "views/Pedidos.h"

#include "controllers/PedidoController.h"
#include "controllers/UsuarioController.h"
#include "platform/Formato.h"
#include "platform/Navigator.h"
#include "platform/Popups.h"

Pedidos::Pedidos(Navigator& nav, const QVariant& dados, QObject* parent)
    : Tela(nav, dados, parent)
    , m_ctrl(controller<PedidoController>()) {
    connect(m_ctrl, &PedidoController::dataProviderChanged, this, [this] {
        // The index points into the list that was just replaced; kept, it would mark a different
        // order.
        m_selecionado = -1;
        emit dataProviderChanged();
        emit alterado();
    });
    segueContagem(
        m_ctrl, m_pag, [this] { protegido([&] { carrega(false); }); }, [this] { emit alterado(); });
}

QStringList Pedidos::situacoes() const {
    return m_ctrl->SituacaoList();
}

QVariantList Pedidos::dataProvider() const {
    return m_ctrl->dataProviderQml();
}

int Pedidos::numReg() const {
    const auto& l = m_ctrl->dataProvider();
    // The total travels in the rows themselves, so the first one is enough. -1 means that there is
    // no list, as distinct from a count.
    return l ? l->first().NUMREG : -1;
}

void Pedidos::inicializa() {
    protegido([&] {
        // Without a current user the two codes keep the values they had, and the query still runs
        // with them.
        if (const Usuario* u = controller<UsuarioController>()->usuarioAtual()) {
            m_codEmp = u->CODEMP;
            m_codVen = u->CODVEN;
        }
        // Today is the device's local day, as every date the device writes.
        m_where = Filtro(QStringLiteral("DATE(P.DATPDF) = DATE('now', 'localtime')"));
        carrega(true);
    });
}

void Pedidos::carrega(bool doInicio) {
    // The position must be reset before getAll() reads m_pag.inicio(), or a new filter would open
    // at the old filter's page.
    if (doInicio)
        m_pag.reinicia();
    // The first page shows at once; its count follows from the store (segueContagem).
    m_ctrl->getAll(m_pag.inicio(), QString::number(m_codVen), QString::number(m_codEmp), m_where,
                   doInicio ? Contagem(Contagem::Adiada) : m_pag.contagemDaPagina());
    // After a fresh load the pager takes the row count and whether it is still pending; after a
    // page change it only needs to know whether the page came back without a list.
    if (doInicio)
        m_pag.carregou(numReg(), m_ctrl->contagemPendente());
    else
        m_pag.paginou(!m_ctrl->dataProvider());
    emit alterado();
}

void Pedidos::calloutFiltro_openHandler() {
    protegido([&] {
        // Only blank dates are filled, so what the user typed survives reopening the panel.
        // Nothing is reloaded here, but the filled dates count in the next filtra(), including one
        // started by the status spinner.
        if (m_ini.isEmpty())
            m_ini = Pedido::paraDiaMesAno(m_ctrl->getData(QStringLiteral("-30")));
        if (m_fim.isEmpty())
            m_fim = Pedido::paraDiaMesAno(m_ctrl->getData());
        emit alterado();
    });
}

void Pedidos::spinnerSituacao_clickHandler(int indice) {
    const QStringList s = situacoes();
    // The index comes from the page and may be outside the list, for instance -1; the current
    // status and filter then stay as they are.
    if (indice < 0 || indice >= s.size())
        return;
    m_iSituacao = indice;
    m_sitPed = PedidoController::getSituacao(s.at(indice));
    filtra();
}

void Pedidos::btFiltar_clickHandler() {
    filtra();
}

void Pedidos::filtra() {
    // Both dates are checked before m_where is touched, so an invalid one leaves the current list
    // and its filter in place. A blank date is valid and means no limit on that side.
    const QString ini = m_ini.trimmed(), fim = m_fim.trimmed();
    if (!ini.isEmpty() && !Formato::dataValida(ini))
        return MyAlert::show(Formato::mensagemDataInvalida(QStringLiteral("Data inicial")),
                             QStringLiteral("Erro"), this, false);
    if (!fim.isEmpty() && !Formato::dataValida(fim))
        return MyAlert::show(Formato::mensagemDataInvalida(QStringLiteral("Data final")),
                             QStringLiteral("Erro"), this, false);
    // The order number is compared as text so that a partial number can match: 12 finds 12, 120
    // and 1234.
    Filtro f = Filtro::comecaCom(QStringLiteral("CAST(P.CODPDF AS TEXT)"), m_cod);
    if (!m_cliente.isEmpty())
        f.e(Filtro::contem(QStringLiteral("C.RAZCLI"), m_cliente));
    if (!ini.isEmpty())
        f.e(Filtro(QStringLiteral("DATE(P.DATPDF) >= DATE(?)"), {Formato::dataIso(ini)}));
    // DATE() drops the time of day on both sides, so an order entered at 18:30 on the final day is
    // still included.
    if (!fim.isEmpty())
        f.e(Filtro(QStringLiteral("DATE(P.DATPDF) <= DATE(?)"), {Formato::dataIso(fim)}));
    // T stands for no restriction by status; other codes are compared with SITPDF.
    if (m_sitPed != QLatin1String("T"))
        f.e(Filtro(QStringLiteral("P.SITPDF = ?"), {m_sitPed}));
    if (m_orcamento)
        f.e(Filtro(QStringLiteral("P.PDFORC = 'S'")));
    m_where = f;
    protegido([&] { carrega(true); });
}

void Pedidos::paginaAnterior() {
    m_pag.anterior();
    protegido([&] { carrega(false); });
}

void Pedidos::proximaPagina() {
    // Unlike paginaAnterior(), which reloads on each call, this one queries only when the pager
    // accepts the step for the current count.
    if (m_pag.proxima(numReg()))
        protegido([&] { carrega(false); });
}

void Pedidos::setSelecionado(int i) {
    const auto& l = m_ctrl->dataProvider();
    // With three rows, 0 to 2 are accepted; -1 or 3 clears the selection. m_pedidoVo keeps its
    // last order in that case, which is why the handlers test m_selecionado first.
    if (!l || i < 0 || i >= l->size()) {
        m_selecionado = -1;
        emit alterado();
        return;
    }
    m_selecionado = i;
    m_pedidoVo = l->at(i);
    protegido([&] {
        const double faturado =
            m_ctrl
                ->getTotalFaturado(QString::number(m_codEmp), QString::number(m_pedidoVo.CODPDF),
                                   QString::number(m_pedidoVo.CODINT))
                .toDouble();
        m_detalhes = {{QStringLiteral("datFat"), m_pedidoVo.DATAFAT()},
                      {QStringLiteral("totPdf"), Formato::moeda(m_pedidoVo.TOTPDF)},
                      {QStringLiteral("totFat"), Formato::moeda(faturado)},
                      {QStringLiteral("sitPdf"), m_pedidoVo.SITUACAO()}};
    });
    emit alterado();
}

void Pedidos::btNovo_clickHandler() {
    navegador().push(QStringLiteral("CadastroPedidos"));
}

void Pedidos::btVisualizar_clickHandler() {
    if (m_selecionado >= 0)
        navegador().push(QStringLiteral("CadastroPedidos"), QVariant::fromValue(m_pedidoVo));
}

void Pedidos::btHome_clickHandler() {
    navegador().push(QStringLiteral("MenuPrincipal"));
}

void Pedidos::copia(const QString& modo) {
    // The order goes in a map together with the mode, whereas btVisualizar_clickHandler() passes
    // the order alone; the receiving screen can tell a copy from a view by that.
    navegador().push(QStringLiteral("CadastroPedidos"),
                     QVariantMap{{QStringLiteral("pedido"), QVariant::fromValue(m_pedidoVo)},
                                 {QStringLiteral("modo"), modo}});
}

void Pedidos::btCopiar_clickHandler() {
    if (m_selecionado < 0)
        return;
    const Pedido p = m_pedidoVo;
    MyConfirmation::show(
        QStringLiteral("Deseja realizar CÓPIA do pedido n°") + QString::number(p.CODPDF) +
            QStringLiteral("\nValor: ") + PedidoController::textoNumero(p.TOTPDF) + QStringLiteral("?"),
        QStringLiteral("Confirmação"), this, [this, p] {
            bool pendente = false;
            protegido([&] { pendente = m_ctrl->temItemPendente(p.CODPDF, p.CODINT); });
            static const QStringList comPendencia{QStringLiteral("E"), QStringLiteral("F"), QStringLiteral("C")};
            // Two conditions lead to the second question: pending items and status E, F or C.
            // There, yes copies with CP and no with CT. An order in status D goes straight to CT,
            // even with pending items.
            if (pendente && comPendencia.contains(p.SITPDF)) {
                // Closing this question without a button copies nothing.
                MyConfirmation::show(
                    QStringLiteral("Deseja copiar SOMENTE ITENS NA PENDENCIA ?\nCaso escolha NÃO o "
                                   "pedido INTEIRO será copiado!"),
                    QStringLiteral("Confirmação"), this, [this] { copia(QStringLiteral("CP")); },
                    [this] { copia(QStringLiteral("CT")); });
                return;
            }
            copia(QStringLiteral("CT"));
        });
}

void Pedidos::btDeletar_clickHandler() {
    if (m_selecionado < 0 || m_pedidoVo.SITPDF != QLatin1String("D"))
        return;
    const Pedido p = m_pedidoVo;
    MyConfirmation::show(QStringLiteral("Confirma a exclusão do pedido n°") + QString::number(p.CODPDF) +
                             QStringLiteral("?"),
                         QStringLiteral("Confirmação"), this, [this, p] {
                             // Checked again: only a typed order is ever deleted on the device.
                             if (p.SITPDF != QLatin1String("D"))
                                 return;
                             // Both steps share one protected block: if the deletion throws, the
                             // reload is skipped. The reload starts from the first page because
                             // the row count has changed.
                             protegido([&] {
                                 m_ctrl->deletaPedido(p);
                                 carrega(true);
                             });
                         });
}
