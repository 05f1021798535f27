/*
 * Opens the item screen for an order, fills its lists and totals, pages through them and leads
 * back to the header screen. inicializa must run first: it loads the customer and the payment
 * condition that later pricing and product queries rely on. Reads go through the controllers,
 * whose change signals are passed on as listasChanged, and the totals are written both to the
 * local m_pedidoVo and to the shared order object. The suggestion replaces the items, recalculates
 * them and reads the totals again.
 */
#include "views/ItensPedido.h"

#include "controllers/BaseController.h"
#include "controllers/CidadeController.h"
#include "controllers/ClienteController.h"
#include "controllers/FamiliaController.h"
#include "controllers/ItemController.h"
#include "controllers/PedidoController.h"
#include "controllers/ProdutoController.h"
#include "controllers/UsuarioController.h"
#include "models/RegistroObservavel.h"
#include "platform/Filtro.h"
#include "platform/Formato.h"
#include "platform/Navigator.h"
#include "platform/Popups.h"

#include <QVariantMap>
#include <cmath>
#include <utility>

namespace {
const QString erro = QStringLiteral("Erro");
const QString info = QStringLiteral("Informação");

// NaN marks a missing number and would spread through any sum it enters, so it counts as 0 here.
double semNulo(double v) {
    return std::isnan(v) ? 0 : v;
}
// The decimal text of the order queries, "NaN" when there is no value.
double numeroDe(const QString& texto) {
    bool ok = false;
    const double v = texto.toDouble(&ok);
    return ok ? v : std::numeric_limits<double>::quiet_NaN();
}
} // namespace

ItensPedido::ItensPedido(Navigator& nav, const QVariant& dados, QObject* parent)
    : Tela(nav, dados, parent)
    , m_base(controller<BaseController>())
    , m_itens(controller<ItemController>())
    , m_pedidos(controller<PedidoController>())
    , m_produtos(controller<ProdutoController>())
    , m_familias(controller<FamiliaController>())
    , m_clientes(controller<ClienteController>())
    , m_calculadora(controller<UsuarioController>())
    , m_sel(m_familias)
    , m_paginas(m_produtos, [this](int inicio, const Filtro& f, Contagem c) { leProdutos(inicio, f, c); }) {
    connect(m_itens, &ItemController::dataProviderChanged, this, [this] {
        // A reloaded list may hold another item at the same index, so the old choice must not
        // survive it.
        m_selecionado = -1;
        emit listasChanged();
        emit alterado();
    });
    connect(&m_paginas, &PaginasProdutos::mudou, this, &ItensPedido::listasChanged);
    connect(m_produtos, &ProdutoController::dataProviderComissaoChanged, this, &ItensPedido::listasChanged);
    connect(m_familias, &FamiliaController::dataProviderChanged, this, &ItensPedido::listasChanged);
    connect(m_familias, &FamiliaController::dataProviderGrupoChanged, this, &ItensPedido::listasChanged);
    // The cast gives null when dados carries no such object; the screen then works on m_pedidoVo
    // alone.
    m_pedido = qobject_cast<RegistroObservavel*>(dados.value<QObject*>());
}

QVariantList ItensPedido::dataProvider() const {
    return m_itens->dataProviderQml();
}
QVariantList ItensPedido::comissoes() const {
    return m_produtos->dataProviderComissaoQml();
}
QVariantList ItensPedido::grupos() const {
    return m_familias->dataProviderGrupoQml();
}
QVariantList ItensPedido::familias() const {
    return m_familias->dataProviderQml();
}

QString ItensPedido::iconePromocao() const {
    return m_promocaoAtiva ? QStringLiteral("assets/icons/promocao.png")
                           : QStringLiteral("assets/icons/promocaoInativa.png");
}

// Returns a copy, taken from the shared object while it exists. Changing the copy has no effect
// until it is written back with define.
Pedido ItensPedido::pedidoVo() const {
    return m_pedido ? m_pedido->como<Pedido>() : m_pedidoVo;
}

// An index outside the loaded page becomes -1, the value btRemover_clickHandler refuses as no
// selection.
void ItensPedido::setSelecionado(int i) {
    const auto& l = m_itens->dataProvider();
    m_selecionado = (l && i >= 0 && i < l->size()) ? i : -1;
    emit alterado();
}

double ItensPedido::r2(double v) const {
    return m_base->getValorArredondado(v, QStringLiteral("2"));
}
double ItensPedido::r3(double v) const {
    return m_base->getValorArredondado(v, QStringLiteral("3"));
}

void ItensPedido::recusa(const QString& mensagem, bool quebra) {
    MyAlert::show(mensagem, erro, this, quebra);
}

// ---- opening ----

void ItensPedido::inicializa() {
    marcaPromocao(false);
    if (const Usuario* u = controller<UsuarioController>()->usuarioAtual()) {
        m_codEmp = u->CODEMP;
        m_codUsu = u->CODUSU;
        m_codVen = u->CODVEN;
    }
    novoItem();
    m_prcPro = QStringLiteral("0,00");
    m_qtdPro = QStringLiteral("0");
    // The working copy is taken once here; from then on defineTotais keeps its totals equal to
    // those of the shared object.
    m_pedidoVo = pedidoVo();
    m_vTotal = m_pedidoVo.TOTPDF;
    protegido([&] {
        m_totPdf = Formato::preco(r3(m_vTotal));
        m_titulo = QStringLiteral("Itens do Pedido nº ") + QString::number(m_pedidoVo.CODPDF);

        m_clientes->getCliente(m_codEmp, m_pedidoVo.CODCLI, m_pedidoVo.CODNOV);
        const auto& c = m_clientes->dataProvider();
        // The return ends the whole loading block, so no later step runs with an empty customer.
        // The condition below is guarded in the same way.
        if (!c)
            return semRegistro(QStringLiteral("Cliente do pedido não encontrado."));
        m_clienteVo = c->first();

        m_pedidos->getCondicao(QString::number(m_pedidoVo.CODEMP), QString::number(m_pedidoVo.CODCLI),
                               Filtro(QStringLiteral("P.CODCON = ?"), {m_pedidoVo.CODCON}));
        const auto& cond = m_pedidos->dataProviderCondicao();
        if (!cond)
            return semRegistro(QStringLiteral("Condição de pagamento do pedido não encontrada."));
        m_condicaoVo = cond->first();

        // The condition is false for any row, so the product list starts empty until the picker
        // asks for one. The customer must be loaded by now, because its CODTAB goes into the
        // query.
        m_produtos->getAll(0, QString::number(m_codEmp), QString::number(m_codUsu), m_clienteVo.CODTAB,
                           Filtro(QStringLiteral("(1=0)")), QStringLiteral("N"));
        m_somenteVisualiza = m_pedidoVo.SITPDF != QLatin1String("D");
        // Back to the first page before recarregaItens, which reads the start row from m_pag.
        m_pag.reinicia();
        recarregaItens();
        atualizaFlex();
        m_sugestaoVisivel = m_itens->verificaSugestao(m_clienteVo.CODCLI) > 0;
    });
    emit alterado();
}

void ItensPedido::marcaPromocao(bool ativa) {
    m_promocaoAtiva = ativa;
}

void ItensPedido::novoItem() {
    m_itemVo = ItemPedido();
}

// These three texts are for display. btIncluir_clickHandler reads the balance again for its own
// check rather than parsing m_saldoFlx.
void ItensPedido::atualizaFlex() {
    const QString emp = QString::number(m_codEmp);
    const QString pdf = QString::number(m_pedidoVo.CODPDF);
    const QString cint = QString::number(m_pedidoVo.CODINT);
    m_saldoFlx = Formato::moeda(numeroDe(m_pedidos->getSaldoFlx(emp, QString::number(m_codVen))));
    m_pedFLx = Formato::moeda(numeroDe(m_pedidos->getSaldoFlxUtilizado(emp, pdf, cint)));
    m_saldoGer = Formato::moeda(numeroDe(m_pedidos->getSaldoFlxGerado(emp, pdf, cint)));
}

void ItensPedido::recarregaItens() {
    m_itens->getAll(m_pag.inicio(), QString::number(m_codEmp), QString::number(m_pedidoVo.CODPDF),
                    QString::number(m_pedidoVo.CODINT));
    const auto& l = m_itens->dataProvider();
    // The paginator learns the count from the first row, or gets -1 when the order has no items to
    // show.
    m_pag.carregou(l ? l->first().NUMREG : -1);
}

// The shown total is the stored header total, so it never drifts from what the list holds.
void ItensPedido::atualizaTotal() {
    // A total that cannot be read counts as 0, so m_vTotal stays a usable number for defineTotais.
    m_vTotal = semNulo(numeroDe(m_pedidos->getTotalPedido(
        QString::number(m_codEmp), QString::number(m_pedidoVo.CODPDF), QString::number(m_pedidoVo.CODINT))));
    m_totPdf = Formato::preco(r2(m_vTotal));
}

// Writes the totals to the local copy and to the shared object. The object is read again first, so
// only its two totals change and its other fields keep what they hold now.
void ItensPedido::defineTotais(double totPdf, double totFlx) {
    m_pedidoVo.TOTPDF = totPdf;
    m_pedidoVo.TOTFLX = totFlx;
    if (m_pedido) {
        Pedido p = m_pedido->como<Pedido>();
        p.TOTPDF = totPdf;
        p.TOTFLX = totFlx;
        m_pedido->define(p);
    }
}

// ---- product picker ----

void ItensPedido::calloutbuttonProduto_openHandler() {
    protegido([&] { m_sel.abre(m_codEmp); });
    emit alterado();
}

// The picker lists one page at once and its count off the screen's thread; the spinner asks for
// the later pages as it scrolls, so a large catalogue does not hold the screen.
void ItensPedido::listaProdutos() {
    // The customer goes into the filter along with the typed texts and choices that m_sel holds.
    // Errors are left to the callers, which run this inside protegido.
    m_paginas.busca(m_sel.filtro(m_clienteVo.CODCLI));
    m_sel.iProduto = 0;
    emit alterado();
}

// The page reader handed to m_paginas in the constructor. It prices products with the order's own
// terms (RETPDV, CODCON, CODOPE), so what the picker shows matches what the item will start from.
void ItensPedido::leProdutos(int inicio, const Filtro& filtro, Contagem contagem) {
    m_produtos->getAll(inicio, QString::number(m_codEmp), QString::number(m_codUsu), m_clienteVo.CODTAB, filtro,
                       QStringLiteral("S"), m_pedidoVo.RETPDV, QString::number(m_pedidoVo.CODCON),
                       QString::number(m_pedidoVo.CODOPE), QString::number(m_clienteVo.CODCLI), contagem);
}

void ItensPedido::maisProdutos() {
    m_paginas.mais();
}

void ItensPedido::ckGrupo_clickHandler(bool marcado) {
    protegido([&] {
        // The selector must take in the new state before listaProdutos builds the filter from it.
        m_sel.ckGrupo_click(m_codEmp, marcado);
        listaProdutos();
    });
}

void ItensPedido::spinnerGrupo_clickHandler(int indice) {
    protegido([&] {
        // A false answer from the selector means the list stays as it is and no query is made.
        if (m_sel.spinnerGrupo_click(m_codEmp, indice))
            listaProdutos();
    });
}

void ItensPedido::ckFamilia_clickHandler(bool marcado) {
    protegido([&] {
        m_sel.ckFamilia_click(m_codEmp, marcado);
        listaProdutos();
    });
}

void ItensPedido::spinnerFamilia_clickHandler(int indice) {
    protegido([&] {
        if (m_sel.spinnerFamilia_click(indice))
            listaProdutos();
    });
}

void ItensPedido::btListar_clickHandler() {
    protegido([&] { listaProdutos(); });
}

// ---- band picker ----

void ItensPedido::calloutbuttonTabela_openHandler() {
    protegido([&] {
        // Loads the bands of the product picked last. The item keeps its band until
        // spinnerComissao_clickHandler applies another.
        m_produtos->getComissao(QString::number(m_codEmp), QString::number(m_produtoVo.CODCOS));
        m_iComissao = 0;
    });
    emit alterado();
}

// ---- list paging, back ----

void ItensPedido::carregaPagina() {
    protegido([&] {
        // The same query as recarregaItens, but the paginator is told only whether the page came
        // back empty; the count is not set anew.
        m_itens->getAll(m_pag.inicio(), QString::number(m_codEmp), QString::number(m_pedidoVo.CODPDF),
                        QString::number(m_pedidoVo.CODINT));
        m_pag.paginou(!m_itens->dataProvider());
    });
    emit alterado();
}

void ItensPedido::paginaAnterior() {
    m_pag.anterior();
    carregaPagina();
}

void ItensPedido::proximaPagina() {
    const auto& l = m_itens->dataProvider();
    // Without a loaded row the count is given as -1; the page is loaded only if the paginator
    // accepts the step.
    if (m_pag.proxima(l ? l->first().NUMREG : -1))
        carregaPagina();
}

void ItensPedido::voltaAoCabecalho() {
    // The header takes a fresh pricing snapshot from the order it gets back.
    Pedido p = pedidoVo();
    // These six fields are emptied so that no earlier snapshot can be taken for a current one.
    p.CONTROLE_RETPDV = QString();
    p.CONTROLE_PDFORC = QString();
    p.CONTROLE_CODOPE = 0;
    p.CONTROLE_CODCON = 0;
    p.CONTROLE_CODTAB = 0;
    p.CONTROLE_CODCID = 0;
    if (m_pedido)
        m_pedido->define(p);
    // The controller and the shared object receive the same copy, so the header finds one state by
    // either path. "retorno" marks this as a return to an order already open.
    m_pedidos->setDataProvider(QList<Pedido>{p});
    navegador().push(QStringLiteral("CadastroPedidos"),
                     QVariantMap{{QStringLiteral("pedido"), QVariant::fromValue<QObject*>(m_pedido.data())},
                                 {QStringLiteral("retorno"), true}});
}

void ItensPedido::semRegistro(const QString& mensagem) {
    // The header read both rows just before; without them nothing here can be priced.
    recusa(mensagem);
    voltaAoCabecalho();
}

void ItensPedido::btVoltar_clickHandler() {
    protegido([&] { voltaAoCabecalho(); });
}

// ---- suggestion ----

void ItensPedido::lbSugestao_clickHandler() {
    protegido([&] {
        const QString emp = QString::number(m_codEmp);
        const QString pdf = QString::number(m_pedidoVo.CODPDF);
        const QString cint = QString::number(m_pedidoVo.CODINT);
        // Asked before the suggestion runs: afterwards the list could no longer show whether there
        // were older items to lose.
        if (m_itens->dataProvider())
            MyAlert::show(QStringLiteral("Os ITENS antigos foram APAGADOS!"), info, this, false);
        m_itens->sugestaoPedido(m_clienteVo.CODCLI, m_pedidoVo.CODPDF, m_pedidoVo.CODINT);
        // Reads both totals from the store. It runs once after the suggestion and again if the
        // recalculation had something to correct.
        const auto relerTotais = [&] {
            defineTotais(semNulo(numeroDe(m_pedidos->getTotalPedido(emp, pdf, cint))),
                         semNulo(numeroDe(m_pedidos->getSaldoFlxUtilizado(emp, pdf, cint))));
        };
        relerTotais();
        atualizaFlex();
        auto* cidades = controller<CidadeController>();
        cidades->getAll(CidadeController::porCodigo(m_clienteVo.CODCID));
        // Stays empty when the customer's city is not found; the recalculation then receives an
        // empty state.
        const QString estado = cidades->dataProvider() ? cidades->dataProvider()->first().ESTCID : QString();
        const QString usu = QString::number(m_codUsu);
        const QString tab = QString::number(m_clienteVo.CODTAB);
        const QString ope = QString::number(m_pedidoVo.CODOPE);
        const QString con = QString::number(m_pedidoVo.CODCON);
        // The answer is taken before atualizaRecalculoItens changes the items and is used after
        // it, to decide on the warning.
        const double corrigir =
            m_itens->precisaAtualizarItens(emp, pdf, cint, usu, tab, m_pedidoVo.RETPDV, ope, con);
        m_itens->atualizaRecalculoItens(emp, pdf, cint, usu, tab, m_pedidoVo.RETPDV, ope, con, estado);
        if (corrigir > 0) {
            relerTotais();
            MyAlert::show(
                QStringLiteral("Alguns ITENS podem ter tido seus VALORES CORRIGIDOS.\nFavor verifique!"),
                info, this, false);
        }
        // Only now is the list read, so it shows the recalculated items from the first page.
        m_pag.reinicia();
        recarregaItens();
        atualizaTotal();
        // m_vTotal was read just above; the flex total is passed back unchanged from the last
        // relerTotais.
        defineTotais(m_vTotal, m_pedidoVo.TOTFLX);
    });
    emit alterado();
}
