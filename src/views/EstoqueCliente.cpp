/*
 * Edits the stock count of one customer on one date. inicializa must run first: it resolves the
 * customer and date from the screen's data and seeds m_pendente, the row under construction.
 * Choosing a product and typing a quantity fill that row; btIncluir stores it, while btRemover
 * deletes a stored row and loads it back into the form. Both then re-read the count through
 * recarregaContagem. Product searches go through m_paginas, which calls back leProdutos with the
 * start and filter it wants.
 */
#include "views/EstoqueCliente.h"

#include "controllers/ClienteController.h"
#include "controllers/EstoqueController.h"
#include "controllers/FamiliaController.h"
#include "controllers/ProdutoController.h"
#include "controllers/UsuarioController.h"
#include "platform/Filtro.h"
#include "platform/Formato.h"
#include "platform/Navigator.h"
#include "platform/Popups.h"

#include <cmath>

// m_sel and m_paginas are built from controllers set earlier in the list, which works because the
// members are declared in that order. The callback reads m_codEmp, m_codUsu and m_cliente when a
// page is fetched, so it can be created before inicializa fills them.
EstoqueCliente::EstoqueCliente(Navigator& nav, const QVariant& dados, QObject* parent)
    : Tela(nav, dados, parent)
    , m_estoque(controller<EstoqueController>())
    , m_produtos(controller<ProdutoController>())
    , m_familias(controller<FamiliaController>())
    , m_sel(m_familias)
    , m_paginas(m_produtos, [this](int inicio, const Filtro& f, Contagem c) { leProdutos(inicio, f, c); }) {
    // A reloaded count may put another row at the old index, so the selection is dropped before
    // the lists are announced.
    connect(m_estoque, &EstoqueController::dataProviderChanged, this, [this] {
        m_selecionado = -1;
        emit listasChanged();
        emit alterado();
    });
    connect(&m_paginas, &PaginasProdutos::mudou, this, &EstoqueCliente::listasChanged);
    connect(m_familias, &FamiliaController::dataProviderChanged, this, &EstoqueCliente::listasChanged);
    connect(m_familias, &FamiliaController::dataProviderGrupoChanged, this, &EstoqueCliente::listasChanged);
}

QVariantList EstoqueCliente::dataProvider() const {
    return m_estoque->dataProviderQml();
}
QVariantList EstoqueCliente::grupos() const {
    return m_familias->dataProviderGrupoQml();
}
QVariantList EstoqueCliente::familias() const {
    return m_familias->dataProviderQml();
}

// An index outside the current list, or no list at all, becomes -1, which btRemover treats as no
// selection.
void EstoqueCliente::setSelecionado(int i) {
    const auto& l = m_estoque->dataProvider();
    m_selecionado = (l && i >= 0 && i < l->size()) ? i : -1;
    emit alterado();
}

void EstoqueCliente::inicializa() {
    if (dados().isValid())
        m_ref = qvariant_cast<Generico>(dados());
    protegido([&] {
        int emp = 0;
        if (const Usuario* u = controller<UsuarioController>()->usuarioAtual()) {
            emp = u->CODEMP;
            m_codEmp = QString::number(u->CODEMP);
            m_codUsu = QString::number(u->CODUSU);
        }
        // NaN has no defined conversion to int, so it becomes code 0.
        const int codCli = std::isnan(m_ref.VALOR) ? 0 : int(m_ref.VALOR);
        auto* clientes = controller<ClienteController>();
        clientes->getAll(0, emp, ClienteController::porCodigo(codCli));
        // If the lookup yields no list, only the code is kept and the other customer fields stay
        // as they were.
        if (const auto& c = clientes->dataProvider())
            m_cliente = c->first();
        else
            m_cliente.CODCLI = codCli;
        m_titulo = QStringLiteral("Estoque do cliente nº ") + QString::number(m_cliente.CODCLI) +
                   QStringLiteral(" - ") + m_cliente.FANCLI;
        m_pendente = Estoque();
        m_pendente.CODCLI = m_cliente.CODCLI;
        m_pendente.DATEST = m_ref.DATA;
        m_pendente.QTDEST = 0;
        m_datEst = Generico::formataData(m_ref.DATA);
        recarregaContagem();
        emit alterado();
    });
}

void EstoqueCliente::recarregaContagem() {
    m_estoque->getEstoque(m_cliente.CODCLI, EstoqueController::daData(m_ref.DATA));
}

void EstoqueCliente::calloutbuttonProduto_openHandler() {
    protegido([&] {
        m_sel.abre(m_codEmp.toInt());
        emit alterado();
    });
}

// The products are searched again only if m_sel reports that the click calls for it; the tick
// boxes search without asking.
void EstoqueCliente::spinnerGrupo_clickHandler(int indice) {
    protegido([&] {
        if (m_sel.spinnerGrupo_click(m_codEmp.toInt(), indice))
            listaProdutos();
    });
}

void EstoqueCliente::ckGrupo_clickHandler(bool marcado) {
    protegido([&] {
        m_sel.ckGrupo_click(m_codEmp.toInt(), marcado);
        listaProdutos();
    });
}

void EstoqueCliente::spinnerFamilia_clickHandler(int indice) {
    protegido([&] {
        if (m_sel.spinnerFamilia_click(indice))
            listaProdutos();
    });
}

void EstoqueCliente::ckFamilia_clickHandler(bool marcado) {
    protegido([&] {
        m_sel.ckFamilia_click(m_codEmp.toInt(), marcado);
        listaProdutos();
    });
}

void EstoqueCliente::btListar_clickHandler() {
    protegido([&] { listaProdutos(); });
}

// As on the item screen, the picker shows its first page at once and the rest as it scrolls.
void EstoqueCliente::listaProdutos() {
    m_paginas.busca(m_sel.filtro(m_cliente.CODCLI));
    // A new search makes the old product index meaningless, so it goes back to the first row. The
    // product already picked stays in m_pendente.
    m_sel.iProduto = 0;
    emit alterado();
}

void EstoqueCliente::leProdutos(int inicio, const Filtro& filtro, Contagem contagem) {
    m_produtos->getAll(inicio, m_codEmp, m_codUsu, m_cliente.CODTAB, filtro, QStringLiteral("S"), QStringLiteral("N"),
                       QStringLiteral("0"), QStringLiteral("0"), QString::number(m_cliente.CODCLI), contagem);
}

void EstoqueCliente::maisProdutos() {
    m_paginas.mais();
}

void EstoqueCliente::zeraQuantidade() {
    m_pendente.QTDEST = 0;
    m_qtdEst = QStringLiteral("0");
    m_qtdValida = true;
}

void EstoqueCliente::spinnerProduto_clickHandler(int indice) {
    const auto& l = m_produtos->dataProvider();
    if (!l || indice < 0 || indice >= l->size())
        return;
    const Produto& p = l->at(indice);
    // A copy, because later searches may replace the list while lbQuantidade still needs this
    // product's FATPRO.
    m_produtoVo = p;
    m_sel.iProduto = indice;
    m_codPro = QString::number(p.CODPRO) + QStringLiteral(" - ") + p.DESPRO;
    m_pendente.CODPRO = p.CODPRO;
    m_pendente.CODEMP = p.CODEMP;
    m_pendente.CODCCU = p.CODCCU;
    // A quantity typed for the previous product must not carry over to this one.
    zeraQuantidade();
    emit alterado();
}

void EstoqueCliente::qtdEst_changeHandler(const QString& texto) {
    m_qtdEst = texto;
    // Brazilian users type a decimal comma; text that is no number, or a count below zero, is
    // refused when adding.
    const std::optional<double> q = Formato::leDecimal(texto);
    m_qtdValida = q.has_value() && *q >= 0;
    // Unreadable text leaves 0 in the row, which would look like a real count; m_qtdValida is what
    // stops it from being added.
    m_pendente.QTDEST = q.value_or(0);
    emit alterado();
}

void EstoqueCliente::lbQuantidade_clickHandler() {
    const double q = m_pendente.QTDEST;
    if (m_produtoVo && m_produtoVo->FATPRO > 0) {
        // With a package of 12, a quantity of 5 gives 5 + 12 - 5 = 12, and 12 gives 12 + 12 - 0 =
        // 24.
        const double fator = m_produtoVo->FATPRO;
        // The next whole number of packages strictly above the quantity.
        m_pendente.QTDEST = q + fator - std::fmod(q, fator);
    } else {
        // Without a package size there is nothing to step by, so the tap clears the quantity.
        m_pendente.QTDEST = 0;
    }
    m_qtdEst = Formato::decimal(m_pendente.QTDEST);
    m_qtdValida = true;
    emit alterado();
}

void EstoqueCliente::btIncluir_clickHandler() {
    // The text is checked as well as the code: an add clears m_codPro, but m_pendente still holds
    // the last product's code.
    if (m_codPro.isEmpty() || m_pendente.CODPRO == 0)
        return MyAlert::show(QStringLiteral("Informe o produto."), QStringLiteral("Erro"), this);
    if (!m_qtdValida)
        return MyAlert::show(QStringLiteral("Quantidade inválida. Informe um número, como 2,5."),
                             QStringLiteral("Erro"), this);
    protegido([&] {
        const double ja = m_estoque->getItemLista(
            QString::number(m_pendente.CODCLI), QString::number(m_pendente.CODPRO),
            QString::number(m_pendente.CODEMP), QString::number(m_pendente.CODCCU), m_pendente.DATEST);
        if (ja > 0)
            return MyAlert::show(QStringLiteral("Produto já cadastrado."), QStringLiteral("Erro"), this);
        m_estoque->incluirEstoque(m_pendente);
        recarregaContagem();
        m_codPro = QString(QLatin1String(""));
        zeraQuantidade();
        emit alterado();
    });
}

void EstoqueCliente::btRemover_clickHandler() {
    const auto& l = m_estoque->dataProvider();
    if (!l || m_selecionado < 0 || m_selecionado >= l->size())
        return MyAlert::show(QStringLiteral("Nenhum item selecionado"), QStringLiteral("Erro"), this);
    // Copied by value, since the reload below can replace the list this row sits in.
    const Estoque linha = l->at(m_selecionado);
    protegido([&] {
        m_pendente = linha;
        // The row leaves the count here, before any correction; it returns only if the user adds
        // it again.
        m_estoque->deletarEstoque(linha);
        recarregaContagem();
        // Fetches the product again for its FATPRO; if no list comes back, m_produtoVo is empty
        // and a quantity tap gives 0.
        m_produtos->getAll(0, m_codEmp, m_codUsu, m_cliente.CODTAB,
                           Filtro(QStringLiteral("P.CODPRO = ?"), {linha.CODPRO}), QStringLiteral("N"),
                           QStringLiteral("N"), QStringLiteral("0"), QStringLiteral("0"),
                           QString::number(m_cliente.CODCLI));
        const auto& p = m_produtos->dataProvider();
        m_produtoVo = p ? std::optional<Produto>(p->first()) : std::nullopt;
        m_codPro = linha.LSTPRO;
        m_qtdEst = Formato::decimal(linha.QTDEST);
        m_qtdValida = true;
        emit alterado();
    });
}

void EstoqueCliente::btVoltar_clickHandler() {
    navegador().pop();
}

void EstoqueCliente::btHome_clickHandler() {
    navegador().push(QStringLiteral("MenuPrincipal"));
}
