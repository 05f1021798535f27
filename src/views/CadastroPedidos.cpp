/*
 * Runs the order form: it opens an order in one of four ways, keeps the header the user edits, and
 * checks, reprices and stores it. inicializa chooses the way in, and after that each handler
 * changes m_pedido and calls publica, which copies it into the shared m_registro and refreshes the
 * screen. Going to the items and saving both pass through atualizarPedido, which runs the checks
 * and the repricing under one savepoint. The CONTROLE_ fields remember the terms the items were
 * last priced with, and the INICIAL_ fields what deletaNaoSalvo puts back when the user leaves. A
 * header must be stored before its items, so new orders and pending copies are inserted before the
 * item screen opens.
 */
#include "views/CadastroPedidos.h"

#include "controllers/CidadeController.h"
#include "controllers/ClienteController.h"
#include "controllers/ItemController.h"
#include "controllers/PedidoController.h"
#include "controllers/TabelaController.h"
#include "controllers/UsuarioController.h"
#include "platform/Formato.h"
#include "platform/Navigator.h"
#include "platform/Popups.h"
#include "views/componentes/Cores.h"

namespace {
// These names must match the ones validaCampos passes to its falta helper. It resets the tints by
// walking this list, so a field tinted in error but absent here would stay tinted after being
// corrected.
const QStringList kTingidos{QStringLiteral("codCli"), QStringLiteral("codTra"), QStringLiteral("codOpe"),
                            QStringLiteral("conPgt")};
const QString kErro = QStringLiteral("Erro");
const QString kInfo = QStringLiteral("Informação");
const QString kCorrigidos =
    QStringLiteral("Alguns ITENS podem ter tido seus VALORES CORRIGIDOS.\nFavor verifique!");

void erro(const QString& m) {
    MyAlert::show(m, kErro, nullptr, false);
}
void info(const QString& m) {
    MyAlert::show(m, kInfo, nullptr, false);
}
// Gives 0 for empty or unreadable text, and reads with a decimal point whatever the device
// language: "12.5" gives 12.5, while "12,5" gives 0.
double numero(const QString& t) {
    return t.toDouble();
}
} // namespace

// The picker lists stay in the controllers and are not copied here. Their change signals are
// passed on as listasChanged, so a query run by a handler refreshes the pickers without further
// code.
CadastroPedidos::CadastroPedidos(Navigator& nav, const QVariant& dados, QObject* parent)
    : Tela(nav, dados, parent)
    , m_ped(controller<PedidoController>())
    , m_itens(controller<ItemController>())
    , m_cli(controller<ClienteController>()) {
    for (const QString& c : kTingidos)
        m_cores.insert(c, Cores::normal());
    connect(m_cli, &ClienteController::dataProviderChanged, this, &CadastroPedidos::listasChanged);
    connect(m_ped, &PedidoController::dataProviderTransacaoChanged, this, &CadastroPedidos::listasChanged);
    connect(m_ped, &PedidoController::dataProviderOperacaoChanged, this, &CadastroPedidos::listasChanged);
    connect(m_ped, &PedidoController::dataProviderCondicaoChanged, this, &CadastroPedidos::listasChanged);
}

QVariantList CadastroPedidos::clientes() const {
    return m_cli->dataProviderQml();
}
QVariantList CadastroPedidos::transacoes() const {
    return m_ped->dataProviderTransacaoQml();
}
QVariantList CadastroPedidos::operacoes() const {
    return m_ped->dataProviderOperacaoQml();
}
QVariantList CadastroPedidos::condicoes() const {
    return m_ped->dataProviderCondicaoQml();
}

// The names and descriptions come from the loaded objects (m_cliente, m_tabela, m_transacao and so
// on), not from the codes in m_pedido. Code that changes a code must load the matching object too,
// or the form goes on showing the old text.
QVariantMap CadastroPedidos::campos() const {
    return {{QStringLiteral("codPdf"), m_pedido.CODPDF ? QString::number(m_pedido.CODPDF) : QString()},
            {QStringLiteral("datPdf"), m_pedido.DATAPDF()},
            {QStringLiteral("sitPdf"), m_pedido.SITUACAO()},
            {QStringLiteral("codCli"), m_cliente.LSTCLI},
            {QStringLiteral("codCid"), m_cidade},
            {QStringLiteral("endEnd"), m_cliente.ENDEND},
            {QStringLiteral("numEnd"), m_cliente.NUMEND},
            {QStringLiteral("baiEnd"), m_cliente.BAIEND},
            {QStringLiteral("cepEnd"), m_cliente.CEPEND},
            {QStringLiteral("codTab"), m_tabela.DESTAB},
            {QStringLiteral("codTra"), m_transacao.DESTRA},
            {QStringLiteral("codOpe"), m_operacao.NOMOPE},
            {QStringLiteral("conPgt"), m_condicao.DESCON},
            {QStringLiteral("codVen"), m_vendedor},
            {QStringLiteral("venSub"), m_venSub},
            {QStringLiteral("motCan"), m_pedido.MOTCAN},
            {QStringLiteral("limCre"), Formato::moeda(m_cliente.LIMCRE)},
            {QStringLiteral("abtCli"), Formato::moeda(m_cliente.ABTCLI)},
            {QStringLiteral("atrCli"), Formato::moeda(m_cliente.ATRCLI)},
            {QStringLiteral("redCli"), m_cliente.REDECLI()},
            {QStringLiteral("totPdf"), Formato::moeda(m_pedido.TOTPDF)},
            {QStringLiteral("pedFlx"), Formato::moeda(m_pedido.TOTFLX)},
            {QStringLiteral("saldoGer"), Formato::moeda(m_saldoGer)},
            {QStringLiteral("saldoFlx"), Formato::moeda(m_saldoFlx)}};
}

// Only an order opened as stored (control "A") gets a colour; a new one, or a status outside the
// three tested, yields a null string.
QString CadastroPedidos::corSituacao() const {
    if (m_vControle != QLatin1String("A"))
        return QString();
    // "#7249" is the stored hex text of 0x007249, not a CSS short form.
    if (m_pedido.SITPDF == QLatin1String("C"))
        return QStringLiteral("#f42c2c");
    if (m_pedido.SITPDF == QLatin1String("F"))
        return QStringLiteral("#007249");
    if (m_pedido.SITPDF == QLatin1String("E"))
        return QStringLiteral("#1b1b4b");
    return QString();
}

void CadastroPedidos::defineCor(const QString& campo, bool emErro) {
    m_cores.insert(campo, emErro ? Cores::erro() : Cores::normal());
}

// Has to follow a change to m_pedido. Without it the record handed to the item screen keeps the
// older header and the form is not told to read its fields again.
void CadastroPedidos::publica() {
    if (m_registro)
        m_registro->define(m_pedido);
    emit alterado();
}

void CadastroPedidos::setObsPdf(const QString& t) {
    if (!m_editavel)
        return;
    m_pedido.OBSCLI = t;
    publica();
}

// ---- opening ----

void CadastroPedidos::inicializa() {
    // The type of the argument decides the way in. A plain Pedido is a stored order, a map holding
    // a RegistroObservavel is an order whose record already exists, a map holding a Pedido is a
    // copy, and anything else starts a new order.
    protegido([&] {
        if (const Usuario* u = controller<UsuarioController>()->usuarioAtual())
            m_usuario = *u;
        const QVariant d = dados();
        if (d.metaType() == QMetaType::fromType<Pedido>()) {
            m_registro = new RegistroObservavel(&navegador());
            m_registro->define(d.value<Pedido>());
            abreGravado(false);
        } else if (d.metaType() == QMetaType::fromType<QVariantMap>()) {
            const QVariantMap m = d.toMap();
            const QVariant p = m.value(QStringLiteral("pedido"));
            // A variant that holds a Pedido gives a null pointer here, which is how the copy
            // branch is reached. Reusing the record found keeps this form and the item screen on
            // the same object.
            if (auto* r = qobject_cast<RegistroObservavel*>(p.value<QObject*>())) {
                m_registro = r;
                abreGravado(m.value(QStringLiteral("retorno")).toBool());
            } else {
                m_registro = new RegistroObservavel(&navegador());
                m_registro->define(p.value<Pedido>());
                abreCopia(m.value(QStringLiteral("modo")).toString());
            }
        } else {
            m_registro = new RegistroObservavel(&navegador());
            abreNovo();
        }
        publica();
    });
    // Sent once at the end because opening can also set member objects and lists without a signal
    // of its own for each.
    emit listasChanged();
}

void CadastroPedidos::mostraSaldos() {
    m_saldoFlx = numero(m_ped->getSaldoFlx(emp(), s(m_usuario.CODVEN)));
}

void CadastroPedidos::abreNovo() {
    m_vControle = QStringLiteral("I");
    m_novo = QStringLiteral("S");
    Pedido p;
    p.DATPDF = m_ped->getData();
    p.CODPDF = m_ped->getCodPdf(s(m_usuario.CODVEN), emp());
    p.CODINT = 0;
    p.SITPDF = QStringLiteral("D");
    p.PDFORC = QStringLiteral("N");
    p.RETPDV = QStringLiteral("N");
    p.SITFLX = QStringLiteral("N");
    p.TOTFLX = 0;
    p.TOTPDF = 0;
    p.CODVEN = m_usuario.CODVEN;
    p.CODEMP = m_usuario.CODEMP;
    // -1 means that no customer was chosen. 0 cannot serve for that, since validaCampos accepts
    // CODCLI 0 together with a CODNOV other than 0.
    p.CODCLI = -1;
    m_pedido = p;
    m_venSubVisivel = false;
    // Empties the customer list in the controller, so the picker does not begin with the result of
    // an earlier search.
    m_cli->setDataProvider(std::nullopt);
    mostraSaldos();
}

// Loads what the codes of m_pedido point to. The customer comes first, because the price table and
// the city are looked up through his codes; if he is not found, an empty Cliente takes his place
// and the rest still runs.
void CadastroPedidos::carregaRelacionados() {
    m_cli->getCliente(m_usuario.CODEMP, m_pedido.CODCLI, m_pedido.CODNOV);
    if (const auto& l = m_cli->dataProvider()) {
        m_cliente = l->first();
    } else {
        m_cliente = Cliente();
        erro(QStringLiteral("O cliente deste pedido não está no aparelho."));
    }
    auto* tabelas = controller<TabelaController>();
    tabelas->getAll(m_usuario.CODEMP, TabelaController::porCodigo(m_cliente.CODTAB));
    m_tabela = tabelas->dataProvider() ? tabelas->dataProvider()->first() : Tabela();
    carregaTransacao(m_pedido.CODTRA);
    carregaOperacao(m_pedido.CODOPE);
    // Kept aside because carregaCondicao may set m_pedido.CODCON to 0. The message is then shown
    // only for an order that did have a condition: code 7 not found reports it, code 0 stays
    // silent.
    const int codCon = m_pedido.CODCON;
    if (!carregaCondicao(codCon) && codCon != 0)
        erro(QStringLiteral("A condição de pagamento deste pedido não é oferecida ao cliente."));
    m_cidade = controller<CidadeController>()->buscaCidade(m_cliente.CODCID);
}

// Looks up one transaction and leaves the controller's list holding just that result, which is why
// the picker queries again when it opens. If nothing is found, an order in status D loses its
// code, so validaCampos asks for it; in another status the stored code is kept.
void CadastroPedidos::carregaTransacao(int codTra) {
    m_ped->getTransacao(emp(), Filtro(QStringLiteral("CODTRA = ?"), {codTra}));
    const auto& l = m_ped->dataProviderTransacao();
    m_transacao = l ? l->first() : Transacao();
    if (!l && m_pedido.SITPDF == QLatin1String("D"))
        m_pedido.CODTRA = 0;
}

// Depends on m_pedido.CODCLI as well as on the code, so the customer must be set in m_pedido
// before this runs. A code not found is handled as in carregaTransacao.
void CadastroPedidos::carregaOperacao(int codOpe) {
    m_ped->getOperacao(emp(), s(m_pedido.CODCLI), Filtro(QStringLiteral("O.CODOPE = ?"), {codOpe}));
    const auto& l = m_ped->dataProviderOperacao();
    m_operacao = l ? l->first() : Operacao();
    if (!l && m_pedido.SITPDF == QLatin1String("D"))
        m_pedido.CODOPE = 0;
}

// Works like the two loaders above, but also tells the caller whether the condition was found,
// since CODCON may already have been cleared by then.
bool CadastroPedidos::carregaCondicao(int codCon) {
    m_ped->getCondicao(emp(), s(m_pedido.CODCLI), Filtro(QStringLiteral("P.CODCON = ?"), {codCon}));
    const auto& l = m_ped->dataProviderCondicao();
    m_condicao = l ? l->first() : Condicao();
    if (!l && m_pedido.SITPDF == QLatin1String("D"))
        m_pedido.CODCON = 0;
    return l.has_value();
}

// The customer's own seller, when he has one, replaces the seller of the order. VENSUB is a text
// code for which null and "0" both mean no substitute; both become null here. The two lookups
// share one list in the controller, so each name is taken before the next query.
void CadastroPedidos::mostraVendedores() {
    m_pedido.CODVEN = m_cliente.CODVEN ? m_cliente.CODVEN : m_pedido.CODVEN;
    m_ped->getVendedor(s(m_pedido.CODVEN));
    m_vendedor = m_ped->dataProviderVendedor() ? m_ped->dataProviderVendedor()->first().TEXTO : QString();
    if (!m_pedido.VENSUB.isNull() && m_pedido.VENSUB != QLatin1String("0")) {
        m_ped->getVendedor(m_pedido.VENSUB);
        m_venSub = m_ped->dataProviderVendedor() ? m_ped->dataProviderVendedor()->first().TEXTO : QString();
        m_venSubVisivel = true;
    } else {
        m_pedido.VENSUB = QString();
        m_venSub.clear();
        m_venSubVisivel = false;
    }
}

// Records the terms that precisaRepreco later compares with the current ones. It reads m_tabela
// and m_cliente, so carregaRelacionados must have run before it.
void CadastroPedidos::salvarControlePreco() {
    m_pedido.CONTROLE_RETPDV = m_pedido.RETPDV;
    m_pedido.CONTROLE_PDFORC = m_pedido.PDFORC;
    m_pedido.CONTROLE_CODOPE = m_pedido.CODOPE;
    m_pedido.CONTROLE_CODCON = m_pedido.CODCON;
    m_pedido.CONTROLE_CODTAB = m_tabela.CODTAB;
    m_pedido.CONTROLE_CODCID = m_cliente.CODCID;
}

// Takes the state that deletaNaoSalvo returns to. Call it after mostraVendedores, which may still
// change CODVEN and VENSUB, and before edits that abandoning should undo.
void CadastroPedidos::salvarInformacoesIniciais() {
    Pedido& p = m_pedido;
    p.INICIAL_CODCID = m_cliente.CODCID;
    p.INICIAL_CODTAB = m_cliente.CODTAB;
    p.INICIAL_CODCON = p.CODCON;
    p.INICIAL_CODOPE = p.CODOPE;
    p.INICIAL_PDFORC = p.PDFORC;
    p.INICIAL_RETPDV = p.RETPDV;
    p.INICIAL_CODCLI = p.CODCLI;
    p.INICIAL_CODNOV = p.CODNOV;
    p.INICIAL_NOWCLI = p.NOWCLI;
    p.INICIAL_CODTRA = p.CODTRA;
    p.INICIAL_OBSCLI = p.OBSCLI;
    p.INICIAL_CODVEN = p.CODVEN;
    p.INICIAL_VENSUB = p.VENSUB;
}

void CadastroPedidos::abreGravado(bool retorno) {
    m_vControle = QStringLiteral("A");
    m_pedido = m_registro->como<Pedido>();
    // Must precede the snapshots: it loads the customer and table they read, and may clear codes
    // that are no longer found.
    carregaRelacionados();
    m_novo = m_pedido.PDFNOV;
    // Both snapshots follow the way in, not the emptiness of a field: an order from the list has
    // neither; one back from the item screen keeps its initial one and is priced afresh.
    salvarControlePreco();
    mostraVendedores();
    // Status D is the only one that can be edited; the setters and pickers test this flag and
    // ignore input otherwise.
    m_editavel = m_pedido.SITPDF == QLatin1String("D");
    m_saldoGer = numero(m_ped->getSaldoFlxGerado(emp(), s(m_pedido.CODPDF), s(m_pedido.CODINT)));
    // Coming back from the items keeps the first snapshot, so leaving the form undoes everything
    // since the order was opened and not just the edits made after the return.
    if (!retorno)
        salvarInformacoesIniciais();
    mostraSaldos();
}

void CadastroPedidos::abreCopia(const QString& modo) {
    m_vControle = QStringLiteral("A");
    m_novo = QStringLiteral("S");
    m_pedido = m_registro->como<Pedido>();
    carregaRelacionados();
    mostraVendedores();
    // Keeps the key of the source order before the lines below give m_pedido a new one. Copying
    // from order 1041 to a new 1058 needs 1041 here to find the items, even if the copy is made
    // much later.
    m_copia = {true, m_pedido.CODPDF, m_pedido.CODINT, modo};
    m_pedido.DATPDF = m_ped->getData();
    m_pedido.CODPDF = m_ped->getCodPdf(s(m_usuario.CODVEN), emp());
    m_pedido.CODINT = 0;
    m_pedido.SITPDF = QStringLiteral("D");
    m_pedido.SITFLX = QStringLiteral("N");
    m_pedido.MOTCAN = QStringLiteral("");
    m_pedido.PDFNOV = QStringLiteral("S");
    // Mode CP takes the invoiced part off the total: 500.00 with 180.00 invoiced starts the copy
    // at 320.00. It uses the source key in m_copia, since m_pedido already carries the new one.
    if (modo == QLatin1String("CP")) {
        const double faturado = numero(m_ped->getTotalFaturado(emp(), s(m_copia.codPdf), s(m_copia.codInt)));
        m_pedido.TOTPDF = m_ped->getValorArredondado(m_pedido.TOTPDF - faturado);
    }
    // Items are copied only under a header that passed the checks, so a copy never leaves items
    // behind without one; an invalid copy waits for its fields and copies at the items or save.
    if (validaCampos())
        executaCopia();
    mostraSaldos();
}

// Inserts the header and then its items under one savepoint, and reprices them afterwards. If the
// header is not inserted it returns false with the copy still pending, so the next press on items
// or save tries again.
bool CadastroPedidos::executaCopia() {
    {
        BaseController::Salvamento copia(*m_ped, QStringLiteral("copia"));
        salvarInformacoesIniciais();
        m_pedido.PDFNOV = m_novo;
        m_pedido.CODNOW = m_ped->getCodNow();
        if (m_ped->incluiPedido(m_pedido) != 1)
            return false;
        m_itens->copiaItensPedido(m_pedido.CODEMP, m_copia.codPdf, m_copia.codInt, m_pedido.CODPDF,
                                  m_copia.modo);
        copia.confirma();
    }
    // Cleared only once the copy is confirmed; otherwise a later press would insert the same key a
    // second time.
    m_copia.pendente = false;
    salvarControlePreco();
    const QString estado = estadoDaCidade(m_cliente.CODCID);
    // Asked before reprecifica, because afterwards the items already carry the new prices. The
    // repricing runs whatever the answer; a result of 1 or more only decides whether the total is
    // read again and the user told.
    const double corrigir = m_itens->precisaAtualizarItens(
        emp(), s(m_pedido.CODPDF), s(m_pedido.CODINT), s(m_usuario.CODUSU), s(m_cliente.CODTAB),
        m_pedido.RETPDV, s(m_pedido.CODOPE), s(m_pedido.CODCON));
    reprecifica(m_cliente.CODTAB, m_pedido.RETPDV, m_pedido.CODOPE, m_pedido.CODCON, estado);
    if (corrigir >= 1) {
        m_pedido.TOTPDF = numero(m_ped->getTotalPedido(emp(), s(m_pedido.CODPDF), s(m_pedido.CODINT)));
        info(kCorrigidos);
    }
    m_pedido.TOTFLX =
        numero(m_ped->getSaldoFlxUtilizado(emp(), s(m_pedido.CODPDF), s(m_pedido.CODINT), m_copia.modo));
    m_saldoGer =
        numero(m_ped->getSaldoFlxGerado(emp(), s(m_pedido.CODPDF), s(m_pedido.CODINT), m_copia.modo));
    publica();
    return true;
}

QString CadastroPedidos::estadoDaCidade(int codCid) {
    auto* cidades = controller<CidadeController>();
    cidades->getAll(CidadeController::porCodigo(codCid));
    return cidades->dataProvider() ? cidades->dataProvider()->first().ESTCID : QStringLiteral("");
}

// Takes the terms as arguments instead of reading m_pedido, so the same call can price with the
// current terms or, when the order is abandoned, with the INICIAL_ ones.
void CadastroPedidos::reprecifica(int codTab, const QString& retPdv, int codOpe, int codCon,
                                  const QString& estado) {
    m_itens->atualizaRecalculoItens(emp(), s(m_pedido.CODPDF), s(m_pedido.CODINT), s(m_usuario.CODUSU),
                                    s(codTab), retPdv, s(codOpe), s(codCon), estado);
}

// ---- customer picker ----

void CadastroPedidos::calloutbuttonCliente_openHandler() {
    // Opening the picker searches by itself only while no numbered customer is shown; otherwise
    // the list stays as it is until the user asks for a search.
    if (!m_cliente.LSTCLI2.isEmpty() && m_cliente.CODCLI != 0)
        return;
    btListar_clickHandler();
}

void CadastroPedidos::btListar_clickHandler() {
    protegido([&] {
        m_cli->getAll(0, m_usuario.CODEMP, ClienteController::filtroBusca(m_searchCPF, m_searchDES));
    });
}

void CadastroPedidos::selecionaCliente(int indice) {
    const auto& l = m_cli->dataProvider();
    if (!m_editavel || !l || indice < 0 || indice >= l->size())
        return;
    const Cliente c = l->at(indice);
    // Tested before anything is assigned, so refusing a blocked customer leaves the previous
    // choice and its terms untouched.
    if (c.SITCLI == QLatin1String("B")) {
        info(QStringLiteral("Não é permitido emitir pedido!\nCliente BLOQUEADO."));
        return;
    }
    protegido([&] {
        m_cliente = c;
        if (c.EMIAVS == QLatin1String("S"))
            MyAlert::show(c.OBSCLI, kInfo, this);
        m_cidade = controller<CidadeController>()->buscaCidade(c.CODCID);
        auto* tabelas = controller<TabelaController>();
        tabelas->getAll(m_usuario.CODEMP, TabelaController::porCodigo(c.CODTAB));
        m_tabela = tabelas->dataProvider() ? tabelas->dataProvider()->first() : Tabela();
        m_pedido.CODCLI = c.CODCLI;
        m_pedido.CODNOV = c.CODNOV;
        m_pedido.NOWCLI = c.CODNOW;
        // When the customer belongs to another seller, the user is noted as substitute. With user
        // 7 and a customer of seller 12, VENSUB becomes "7" and mostraVendedores then sets CODVEN
        // to 12, so this line must come first.
        m_pedido.VENSUB = c.CODVEN != m_usuario.CODVEN ? s(m_usuario.CODVEN) : QString();
        mostraVendedores();
        defineCor(QStringLiteral("codCli"), false);

        m_ped->getTransacaoCliente(s(m_pedido.CODEMP), s(c.CODCLI), s(c.CODNOV));
        if (const auto& ultimo = m_ped->dataProviderTransacaoCli()) {
            const Pedido u = ultimo->first();
            for (const char* campo : {"codTra", "codOpe", "conPgt"})
                defineCor(QLatin1String(campo), false);
            // The terms of the customer's previous order are proposed. The codes are assigned
            // before the loaders run because a loader sets a code it cannot find back to 0;
            // assigned afterwards, the dead code would return.
            m_pedido.CODTRA = u.CODTRA;
            m_pedido.CODOPE = u.CODOPE;
            m_pedido.CODCON = u.CODCON;
            carregaTransacao(u.CODTRA);
            carregaOperacao(u.CODOPE);
            carregaCondicao(u.CODCON);
        } else {
            // A customer without a previous order starts with no terms, so those chosen for the
            // customer before him are not carried over.
            m_pedido.CODTRA = m_pedido.CODOPE = m_pedido.CODCON = 0;
            m_transacao = Transacao();
            m_operacao = Operacao();
            m_condicao = Condicao();
        }
        publica();
    });
}

// ---- transaction, operation, condition ----

void CadastroPedidos::calloutbuttonTransacao_openHandler() {
    // Queries without a code filter, replacing the single entry that carregaTransacao may have
    // left in the list.
    protegido([&] { m_ped->getTransacao(emp()); });
}

void CadastroPedidos::calloutbuttonOperacao_openHandler() {
    protegido([&] { m_ped->getOperacao(emp(), s(m_pedido.CODCLI)); });
}

void CadastroPedidos::calloutbuttonPagamento_openHandler() {
    protegido([&] { m_ped->getCondicao(emp(), s(m_pedido.CODCLI)); });
}

void CadastroPedidos::spinnerTransacao_clickHandler(int i) {
    // The index refers to the list the controller holds at this moment, so it is checked against
    // that list. The whole object is kept beside its code because validaCampos reads GERBON and
    // GERTIT from it.
    const auto& l = m_ped->dataProviderTransacao();
    if (!m_editavel || !l || i < 0 || i >= l->size())
        return;
    m_transacao = l->at(i);
    m_pedido.CODTRA = m_transacao.CODTRA;
    defineCor(QStringLiteral("codTra"), false);
    publica();
}

void CadastroPedidos::spinnerOperacao_clickHandler(int i) {
    const auto& l = m_ped->dataProviderOperacao();
    if (!m_editavel || !l || i < 0 || i >= l->size())
        return;
    m_operacao = l->at(i);
    m_pedido.CODOPE = m_operacao.CODOPE;
    defineCor(QStringLiteral("codOpe"), false);
    publica();
}

void CadastroPedidos::spinnerCondicao_clickHandler(int i) {
    const auto& l = m_ped->dataProviderCondicao();
    if (!m_editavel || !l || i < 0 || i >= l->size())
        return;
    m_condicao = l->at(i);
    m_pedido.CODCON = m_condicao.CODCON;
    defineCor(QStringLiteral("conPgt"), false);
    publica();
}

void CadastroPedidos::ckRetirar_changeHandler(bool marcado) {
    if (!m_editavel)
        return;
    m_pedido.RETPDV = marcado ? QStringLiteral("S") : QStringLiteral("N");
    publica();
}

void CadastroPedidos::ckOrcamento_changeHandler(bool marcado) {
    if (!m_editavel)
        return;
    m_pedido.PDFORC = marcado ? QStringLiteral("S") : QStringLiteral("N");
    publica();
}

// ---- validation and header insert ----

bool CadastroPedidos::validaCampos() {
    for (const QString& c : kTingidos)
        defineCor(c, false);
    QString msg;
    const auto falta = [&](bool faltando, const char* campo, const char* texto) {
        if (!faltando)
            return;
        msg += QString::fromUtf8(texto);
        defineCor(QLatin1String(campo), true);
    };
    // A customer counts as given with a CODCLI, or with CODCLI 0 and a CODNOV: 0 and 15 pass, 0
    // and 0 fail, and so does -1.
    falta(m_pedido.CODCLI == -1 || (m_pedido.CODCLI == 0 && m_pedido.CODNOV == 0), "codCli",
          "Informe o cliente!\n");
    falta(m_pedido.CODTRA == 0, "codTra", "Informe a transação!\n");
    falta(m_pedido.CODOPE == 0, "codOpe", "Informe a operação!\n");
    falta(m_pedido.CODCON == 0, "conPgt", "Informe a condição de pagamento!\n");
    bool ok = msg.isEmpty();
    if (!ok) {
        erro(msg);
    } else if (m_transacao.GERBON == QLatin1String("S") && m_condicao.SEMDBT != QLatin1String("S")) {
        erro(QStringLiteral("Esta transação NÃO GERA título.\nInforme uma condição de pagto. valida!"));
        defineCor(QStringLiteral("conPgt"), true);
        ok = false;
    } else if (m_transacao.GERTIT == QLatin1String("S") && m_condicao.SEMDBT == QLatin1String("S")) {
        erro(QStringLiteral("Esta transação GERA título.\nInforme uma condição de pagto. valida!"));
        defineCor(QStringLiteral("conPgt"), true);
        ok = false;
    }
    // Only tints changed here, so the screen is refreshed without writing the record as publica
    // would.
    emit alterado();
    return ok;
}

bool CadastroPedidos::salvarPedido() {
    if (!validaCampos())
        return false;
    salvarInformacoesIniciais();
    m_pedido.PDFNOV = m_novo;
    m_pedido.CODNOW = m_ped->getCodNow();
    m_ped->incluiPedido(m_pedido);
    // Inserted once: a second press must not insert the same key again.
    m_vControle = QStringLiteral("A");
    publica();
    return true;
}

// ---- items ----

void CadastroPedidos::abreItens() {
    m_itens->getAll(0, emp(), s(m_pedido.CODPDF), s(m_pedido.CODINT));
    // The order is handed over in the controller's list and in the shared record. publica must
    // come before the push, because the item screen receives the record object itself and would
    // otherwise find the older header in it.
    m_ped->setDataProvider(QList<Pedido>{m_pedido});
    publica();
    navegador().push(QStringLiteral("ItensPedido"), QVariant::fromValue<QObject*>(m_registro.data()));
}

void CadastroPedidos::btItens_clickHandler() {
    protegido([&] {
        // An order the server already has is only looked at: nothing of it is checked or rewritten.
        if (m_pedido.SITPDF != QLatin1String("D"))
            return abreItens();
        if (!validaCampos())
            return;
        if (m_copia.pendente) {
            if (!executaCopia())
                return;
            atualizarPedido();
        } else if (m_vControle == QLatin1String("I")) {
            if (!salvarPedido())
                return;
        } else {
            // The result does not hold back the item screen. An order stopped by the minimum, for
            // instance, shows its message and still opens its items, where amounts can be changed.
            atualizarPedido();
        }
        abreItens();
    });
}

void CadastroPedidos::btSalvar_clickHandler() {
    protegido([&] {
        if (!m_editavel)
            return;
        if (m_copia.pendente && (!validaCampos() || !executaCopia()))
            return;
        // Comes after the pending copy has run, because the copy is what brings the items in under
        // the new key.
        if (!itensCarregados()) {
            erro(QStringLiteral("Pedido não tem ITENS cadastrados.\nVerifique!"));
            return;
        }
        if (m_vControle == QLatin1String("I") && m_pedido.SITPDF == QLatin1String("D") && !salvarPedido())
            return;
        // Must come after salvarPedido, which writes m_novo into the inserted header.
        // atualizarPedido then stores "N", marking the order as no longer new.
        m_novo = QStringLiteral("N");
        // Encloses the savepoint that atualizarPedido confirms for itself, so the header, the
        // removal of marked items and the clearing of the unsaved mark stand or fall together.
        BaseController::Salvamento salvar(*m_ped, QStringLiteral("salvar"));
        if (!atualizarPedido())
            return;
        m_itens->removerItem(m_pedido.CODEMP, m_pedido.CODPDF, m_pedido.CODINT);
        m_itens->atualizaNaoSalvo(m_pedido.CODEMP, m_pedido.CODPDF, m_pedido.CODINT);
        salvar.confirma();
        navegador().push(QStringLiteral("Pedidos"));
    });
}

bool CadastroPedidos::itensCarregados() {
    m_itens->getAll(0, emp(), s(m_pedido.CODPDF), s(m_pedido.CODINT));
    return m_itens->dataProvider().has_value();
}

// Compares the given terms with the current ones. PDFORC counts in one direction only: going from
// "S" to "N" asks for new prices, going from "N" to "S" does not.
bool CadastroPedidos::precisaRepreco(const QString& retPdv, const QString& pdfOrc, int codOpe, int codCon,
                                     int codTab) const {
    return m_pedido.RETPDV != retPdv ||
           (pdfOrc == QLatin1String("S") && m_pedido.PDFORC == QLatin1String("N")) ||
           m_pedido.CODOPE != codOpe || m_pedido.CODCON != codCon || m_cliente.CODTAB != codTab;
}

// ---- save chain ----

bool CadastroPedidos::checaCentrosCusto() {
    m_itens->getCentroCustoItens(emp(), s(m_pedido.CODPDF), s(m_pedido.CODINT));
    const auto centros = m_itens->dataProviderGenerico().value_or(QList<Generico>());
    for (const Generico& cc : centros) {
        const QString ccu = PedidoController::textoNumero(cc.VALOR);
        // A result of 0 means the chosen operation does not serve this cost centre. The first such
        // centre stops the check, and its message lists the operations that would.
        if (m_ped->getOperacaoCentroCusto(emp(), ccu, s(m_pedido.CODOPE)) != 0)
            continue;
        erro(QStringLiteral("Operação inválida para os itens informados. Verifique!") +
             QStringLiteral("\n\nOperações validas:\n") +
             m_ped->getOperacaoCentroCustoDescricao(emp(), ccu, s(m_pedido.CODCLI)));
        return false;
    }
    return true;
}

// The minimum applies to each cost centre, not to the whole order. With a minimum of 100, centres
// of 60 and 140 fail although the order adds up to 200; exactly 100 passes, and a centre without a
// total counts as 0.
bool CadastroPedidos::checaPedidoMinimo() {
    m_itens->getCentroCustoItens(emp(), s(m_pedido.CODPDF), s(m_pedido.CODINT));
    const auto centros = m_itens->dataProviderGenerico().value_or(QList<Generico>());
    for (const Generico& cc : centros) {
        m_itens->getTotalItensPorCentroCusto(emp(), s(m_pedido.CODPDF), s(m_pedido.CODINT),
                                             PedidoController::textoNumero(cc.VALOR));
        const auto& t = m_itens->dataProviderGenerico2();
        const double soma = t ? t->first().VALOR : 0;
        if (m_ped->getValorArredondado(m_condicao.PDVMIN) > soma) {
            erro(QStringLiteral("Para esta condição de pagamento o PEDIDO MÍNIMO é de \n") +
                 PedidoController::textoNumero(m_condicao.PDVMIN) +
                 QStringLiteral(" por CENTRO DE CUSTO.\n\n") + cc.TEXTO + QStringLiteral(" = ") +
                 PedidoController::textoNumero(soma) + QStringLiteral("\nVerifique!"));
            return false;
        }
    }
    return true;
}

// May change the order as well as check it. For a customer in arrears, a blank password turns the
// order into a quotation, a valid one makes it a normal order and a wrong one stops the save; the
// credit limit is then not looked at.
bool CadastroPedidos::checaTitulosECredito() {
    if (m_cliente.ATRCLI > 0) {
        if (m_pedido.SITPDF != QLatin1String("D"))
            return true;
        const QString senha = BaseController::trim(m_senOrc);
        if (!senha.isEmpty() &&
            m_senOrc != PedidoController::validaSenha(m_pedido.DATAPDF(), m_pedido.CODPDF, m_pedido.CODVEN)) {
            erro(QStringLiteral("Senha de Liberação inválida!"));
            return false;
        }
        if (senha.isEmpty()) {
            m_pedido.PDFORC = QStringLiteral("S");
            info(QStringLiteral("Pedido salvo como ORÇAMENTO.\nCliente está com títulos em atraso!"));
        } else {
            m_pedido.PDFORC = QStringLiteral("N");
        }
        return true;
    }
    const double aberto = m_ped->getValorArredondado(m_cliente.ABTCLI);
    const double total = m_ped->getValorArredondado(m_pedido.TOTPDF);
    // Only a notice, the save goes on. With 800 open and an order of 250, 1050 exceeds a limit of
    // 1000 and the user is told; a sum of exactly 1000 says nothing.
    if (aberto + total > m_ped->getValorArredondado(m_cliente.LIMCRE))
        info(QStringLiteral(
            "Atenção : Com esse Pedido o cliente vai passar seu limite \nde crédito e o pedido "
            "poderá ser CANCELADO!"));
    return true;
}

// Reads the balance afresh, so a repricing done earlier in the chain is taken into account. A
// negative balance stops only an order that uses FLEX itself: with -12.50, TOTFLX 30 is refused
// and TOTFLX 0 passes.
bool CadastroPedidos::checaFlex() {
    const double saldo = numero(m_ped->getSaldoFlx(emp(), s(m_usuario.CODVEN)));
    if (m_pedido.TOTFLX > 0 && saldo < 0 && m_pedido.SITPDF == QLatin1String("D")) {
        erro(QStringLiteral(
                 "Alguns ITENS tiveram seus VALORES CORRIGIDOS.\nSaldo de FLEX insuficiente para SALVAR o "
                 "pedido.\nSaldo FLEX = ") +
             PedidoController::textoNumero(saldo) + QStringLiteral(". Verifique!"));
        return false;
    }
    return true;
}

// The order of the steps matters: the operation is checked before the items are priced with it,
// and the minimum, credit and FLEX checks come after, because they judge the new amounts.
bool CadastroPedidos::atualizarPedido() {
    if (!validaCampos())
        return false;
    // The savepoint takes back the database but not m_pedido. If an order of 300 is repriced to
    // 330 and then refused, these copies return the form to 300.
    const double totPdf = m_pedido.TOTPDF, totFlx = m_pedido.TOTFLX;
    // One savepoint: a check that stops the chain takes back the repricing with it.
    BaseController::Salvamento cadeia(*m_ped, QStringLiteral("cadeia"));
    const bool digitado = m_pedido.SITPDF == QLatin1String("D");
    bool ok = true;
    bool temItens = itensCarregados();
    bool repreco = false;
    if (temItens && digitado)
        ok = checaCentrosCusto();
    if (ok && temItens && digitado &&
        precisaRepreco(m_pedido.CONTROLE_RETPDV, m_pedido.CONTROLE_PDFORC, m_pedido.CONTROLE_CODOPE,
                       m_pedido.CONTROLE_CODCON, m_pedido.CONTROLE_CODTAB)) {
        reprecifica(m_cliente.CODTAB, m_pedido.RETPDV, m_pedido.CODOPE, m_pedido.CODCON,
                    estadoDaCidade(m_cliente.CODCID));
        repreco = true;
        m_pedido.TOTPDF = numero(m_ped->getValorPedido(emp(), s(m_pedido.CODPDF), s(m_pedido.CODINT)));
        m_pedido.TOTFLX = numero(m_ped->getSaldoFlxUtilizado(emp(), s(m_pedido.CODPDF), s(m_pedido.CODINT)));
    }
    if (ok) {
        m_pedido.PDFNOV = m_novo;
        // Loads the items again after a possible repricing. The minimum is tested here and not
        // sooner because a centre at 95 may reach a minimum of 100 only through its new prices.
        temItens = itensCarregados();
        if (temItens && digitado)
            ok = checaPedidoMinimo();
    }
    ok = ok && checaTitulosECredito() && checaFlex();
    if (ok && m_ped->atualizaPedido(m_pedido) != 1) {
        // An update that finds no header has saved nothing.
        erro(QStringLiteral("O pedido não foi encontrado no aparelho.\nNada foi salvo."));
        ok = false;
    }
    if (ok) {
        cadeia.confirma();
        // Told only now: a stop above takes the new prices back with the savepoint.
        if (repreco)
            info(kCorrigidos);
    } else {
        m_pedido.TOTPDF = totPdf;
        m_pedido.TOTFLX = totFlx;
    }
    publica();
    return ok;
}

// ---- abandon ----

void CadastroPedidos::deletaNaoSalvo() {
    Pedido& p = m_pedido;
    BaseController::Salvamento abandono(*m_ped, QStringLiteral("abandono"));
    m_itens->desmarcaRemoverItem(p.CODEMP, p.CODPDF, p.CODINT);
    m_itens->deletaNaoSalvo(p.CODEMP, p.CODPDF, p.CODINT);
    m_ped->deletaNaoSalvo();
    // Has to run before the fields below are restored. Once they equal the INICIAL_ values,
    // precisaRepreco would find no difference in them and the items could keep prices made for the
    // abandoned terms.
    if (itensCarregados() && precisaRepreco(p.INICIAL_RETPDV, p.INICIAL_PDFORC, p.INICIAL_CODOPE,
                                            p.INICIAL_CODCON, p.INICIAL_CODTAB))
        reprecifica(p.INICIAL_CODTAB, p.INICIAL_RETPDV, p.INICIAL_CODOPE, p.INICIAL_CODCON,
                    estadoDaCidade(p.INICIAL_CODCID));
    // Both totals are read back from the items after the repricing, as the snapshot holds no
    // amounts.
    p.TOTFLX = numero(m_ped->getSaldoFlxUtilizado(emp(), s(p.CODPDF), s(p.CODINT)));
    p.TOTPDF = numero(m_ped->getValorPedido(emp(), s(p.CODPDF), s(p.CODINT)));
    p.CODCON = p.INICIAL_CODCON;
    p.CODOPE = p.INICIAL_CODOPE;
    p.PDFORC = p.INICIAL_PDFORC;
    p.RETPDV = p.INICIAL_RETPDV;
    p.CODCLI = p.INICIAL_CODCLI;
    p.CODNOV = p.INICIAL_CODNOV;
    p.NOWCLI = p.INICIAL_NOWCLI;
    p.CODTRA = p.INICIAL_CODTRA;
    p.OBSCLI = p.INICIAL_OBSCLI;
    p.CODVEN = p.INICIAL_CODVEN;
    p.VENSUB = p.INICIAL_VENSUB;
    // A header deleted above (a new order or a copy) is simply not found here.
    m_ped->atualizaPedido(p);
    abandono.confirma();
    publica();
}

void CadastroPedidos::voltarPedido() {
    protegido([&] {
        // The clean-up comes before the navigation, so the order list opens on the restored data.
        deletaNaoSalvo();
        navegador().push(QStringLiteral("Pedidos"));
    });
}

void CadastroPedidos::voltarMenu() {
    protegido([&] {
        deletaNaoSalvo();
        navegador().push(QStringLiteral("MenuPrincipal"));
    });
}

void CadastroPedidos::btVoltar_clickHandler() {
    // An order outside status D has no edits to lose, so it leaves at once with no question and no
    // clean-up. For the others, the undo runs only in the callback of the confirmation.
    if (m_pedido.SITPDF != QLatin1String("D"))
        return navegador().push(QStringLiteral("Pedidos"));
    MyConfirmation::show(
        QStringLiteral("As alterações no pedido não serão salvas.\nDeseja realmente voltar?"),
        QStringLiteral("Confirmação"), this, [this] { voltarPedido(); });
}

void CadastroPedidos::btHome_clickHandler() {
    // Follows the same rule as btVoltar_clickHandler, with the main menu as destination.
    if (m_pedido.SITPDF != QLatin1String("D"))
        return navegador().push(QStringLiteral("MenuPrincipal"));
    MyConfirmation::show(
        QStringLiteral(
            "As alterações no pedido não serão salvas.\nDeseja realmente ir para o Menu Principal?"),
        QStringLiteral("Confirmação"), this, [this] { voltarMenu(); });
}
