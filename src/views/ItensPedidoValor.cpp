// The valuation of the item being entered on the item screen: pick, band price, recalculation
// with the price floor and the promotion, tax substitution, boxes text, quantity round-up, the
// typed values and taps, add with its checks and flex, and the take-back for editing.
#include "controllers/BaseController.h"
#include "controllers/CidadeController.h"
#include "controllers/ItemController.h"
#include "controllers/PedidoController.h"
#include "controllers/ProdutoController.h"
#include "platform/Filtro.h"
#include "platform/Formato.h"
#include "platform/Popups.h"
#include "views/ItensPedido.h"

#include <cmath>

namespace {
const QString erro = QStringLiteral("Erro");
double semNulo(double v) {
    return std::isnan(v) ? 0 : v;
}
// The text of an entry field: a decimal comma, as the person types it back.
QString texto(double v) {
    return Formato::decimal(v);
}
} // namespace

// A product without a price counts as 0, so the calculations built on it stay numbers.
double ItensPedido::precoLiquido() const {
    return semNulo(m_produtoVo.PRCVEN);
}

// A net price of 10 with a maximum discount of 15 gives a floor of 8.5. Without a maximum discount
// the floor is the net price itself, so no reduction passes.
double ItensPedido::pisoPreco() const {
    return r3(precoLiquido() * (1 - semNulo(m_produtoVo.MAXDCT) / 100));
}

// Three things must hold: the product has a promotion price, the item is being sold at exactly
// that price, and the condition's MAXDIA does not exceed the product's PRZMAX. A missing promotion
// price fails the first test.
bool ItensPedido::promocaoAplica() const {
    // Compared at 3 places, as prices are kept, so a typed 7.5 meets a stored 7.5 exactly.
    return m_produtoVo.VLRPRM > 0 && r3(m_itemVo.VLRUNT) == r3(m_produtoVo.VLRPRM) &&
           m_condicaoVo.MAXDIA <= m_produtoVo.PRZMAX;
}

void ItensPedido::carregaUltimaCompra(int codPro, int codCcu) {
    m_produtos->getUltPreco(QString::number(m_codEmp), QString::number(m_clienteVo.CODCLI),
                            QString::number(codPro), QString::number(codCcu));
    const auto& l = m_produtos->dataProviderGenerico();
    if (l) {
        const Generico g = l->first();
        m_lbUltPrc = g.TEXTO + QLatin1Char('\n') + g.DATAFORMATADA();
        // The number is kept beside its text, so a tap on the last price need not parse formatted
        // money.
        m_ultimoPreco = r3(semNulo(g.VALOR));
        m_ultPro = Formato::preco(m_ultimoPreco);
    } else {
        // Never bought: both last-price fields stay empty.
        m_lbUltPrc = QString(QLatin1String(""));
        m_ultPro = QString(QLatin1String(""));
    }
}

void ItensPedido::spinnerProduto_clickHandler(int indice) {
    const auto& l = m_produtos->dataProvider();
    if (!l || indice < 0 || indice >= l->size())
        return;
    // A copy, so the steps below do not depend on the controller's list staying as it is.
    const Produto p = l->at(indice);
    protegido([&] {
        m_produtoVo = p;
        m_sel.iProduto = indice;
        m_produtos->getComissao(QString::number(m_codEmp), QString::number(p.CODCOS));
        const auto& bandas = m_produtos->dataProviderComissao();
        // The first band is the default; without bands an empty one takes its place and its
        // missing percentage counts as 0.
        m_comissaoVo = bandas ? bandas->first() : Comissao();
        m_iComissao = 0;
        carregaUltimaCompra(p.CODPRO, p.CODCCU);
        m_itemVo.CODPRO = p.CODPRO;
        m_itemVo.CODCCU = p.CODCCU;
        // Marks the product as eligible only. The item still starts at the net price until
        // btPromocao_clickHandler applies the promotion price.
        marcaPromocao(p.VLRPRM > 0 && m_condicaoVo.MAXDIA <= p.PRZMAX);
        // The three prices start equal. PRCTAB then stays as the reference from which bands and
        // discounts are measured, while VLRUNT follows what is typed or chosen.
        m_itemVo.PRCTAB = m_itemVo.PRCVEN = m_itemVo.VLRUNT = precoLiquido();
        m_itemVo.MAXDCT = semNulo(p.RJTTAB) < 0 ? 0 : semNulo(p.MAXDCT);
        m_itemVo.CODCOS = m_comissaoVo.CODCOS;
        m_itemVo.TABCOS = semNulo(m_comissaoVo.PCTDCT);
        // With no quantity yet, calculaValorTabela takes the branch of aplicaPrecoBanda that
        // clears the total, the tax and the quantity text of the former item.
        m_itemVo.QTDPRO = 0;
        m_codPro = QString::number(p.CODPRO) + QStringLiteral(" - ") + p.DESPRO;
        m_prcPro = texto(r3(m_itemVo.VLRUNT));
        m_tabPro = QStringLiteral("0");
        m_desPro = QStringLiteral("0,00");
        calculaValorTabela();
        exibeValorFator();
    });
    emit alterado();
}

// Sets both prices of the item to the given one and brings total and tax in line. Callers pass a
// value already rounded to 3 places.
void ItensPedido::aplicaPrecoBanda(double preco) {
    m_itemVo.PRCVEN = preco;
    m_itemVo.VLRUNT = preco;
    m_prcPro = texto(preco);
    if (m_itemVo.QTDPRO > 0) {
        // Not rounded: the band price times the quantity is stored as it comes.
        m_itemVo.VLRTOT = m_itemVo.PRCVEN * m_itemVo.QTDPRO;
        m_totPro = Formato::moeda(m_itemVo.VLRTOT);
        calculaSubTributaria();
    } else {
        m_itemVo.VLRTOT = 0;
        m_qtdPro = QStringLiteral("0");
        m_itemVo.VLRSTB = 0;
        m_totPro = QStringLiteral("0");
    }
}

// A table price of 20 with a band of 5 gives a discount of 1 and a price of 19; a negative
// percentage raises the price instead, so -5 gives 21. The result replaces any price typed before.
void ItensPedido::calculaValorTabela() {
    const double pct = semNulo(m_comissaoVo.PCTDCT);
    m_desconto = r3(m_itemVo.PRCTAB * pct / 100);
    m_desPro = texto(r2(pct));
    aplicaPrecoBanda(r3(m_itemVo.PRCTAB - m_desconto));
}

// Settles the unit price, then takes one of three paths: promotion, price below the floor, or
// plain price. The promotion is tested first, so a promotion price under the floor is not lifted
// to it.
void ItensPedido::calculaSubTotal() {
    if (m_itemVo.CODPRO == 0)
        return recusa(QStringLiteral("Informe o produto!"));
    // A negative or missing price ends up as 0 and falls through to the floor check below.
    if (m_itemVo.VLRUNT > 0) {
        m_prcPro = texto(r3(m_itemVo.VLRUNT));
    } else {
        m_itemVo.VLRUNT = 0;
        m_prcPro = QStringLiteral("0,00");
    }
    exibeValorFator();
    if (promocaoAplica()) {
        m_itemVo.ITMPRM = QStringLiteral("S");
        m_desPro = QStringLiteral("0");
        m_itemVo.VLRTOT = r3(m_itemVo.VLRUNT * m_itemVo.QTDPRO);
        m_totPro = Formato::moeda(m_itemVo.VLRTOT);
        // A promotion neither uses nor generates flex. btIncluir_clickHandler relies on these
        // zeros and skips its own flex calculation for such an item.
        m_itemVo.GERFLX = 0;
        m_itemVo.USOFLX = 0;
        m_produtos->getComissao(QString::number(m_codEmp), QString::number(m_produtoVo.CODCOS));
        const auto& bandas = m_produtos->dataProviderComissao();
        // The item goes back to the product's first band, whichever was chosen before.
        m_comissaoVo = bandas ? bandas->first() : Comissao();
        m_itemVo.CODCOS = m_comissaoVo.CODCOS;
        m_itemVo.TABCOS = semNulo(m_comissaoVo.PCTDCT);
        m_tabPro = texto(m_itemVo.TABCOS);
        calculaSubTributaria();
        return;
    }
    m_itemVo.ITMPRM = QStringLiteral("N");
    // A table price of 20 sold at 18.5 gives 7.5 percent. A zero table price skips the division,
    // and a price above the table gives a negative figure, shown as "0".
    m_desconto = m_itemVo.PRCTAB != 0 ? r2((m_itemVo.PRCTAB - m_itemVo.VLRUNT) * 100 / m_itemVo.PRCTAB) : 0;
    m_desPro = m_desconto >= 0 ? texto(m_desconto) : QStringLiteral("0");
    const double piso = pisoPreco();
    // Both sides are rounded to 3 places, so a price exactly at the floor is accepted.
    if (r3(m_itemVo.VLRUNT) < piso) {
        recusa(QStringLiteral("Desconto acima do PERMITIDO.\n Preço do item foi ajustado!"), false);
        const double maximo = semNulo(m_produtoVo.MAXDCT);
        m_produtos->getComissao(QString::number(m_codEmp), QString::number(m_produtoVo.CODCOS),
                                Filtro(QStringLiteral("PCTDCT = ?"), {maximo}));
        // A band exactly at the maximum discount takes over the item, and calculaValorTabela
        // derives the new price from it.
        if (const auto& bandas = m_produtos->dataProviderComissao()) {
            m_comissaoVo = bandas->first();
            m_itemVo.CODCOS = m_comissaoVo.CODCOS;
            m_itemVo.TABCOS = semNulo(m_comissaoVo.PCTDCT);
            m_tabPro = texto(m_itemVo.TABCOS);
            calculaValorTabela();
        } else {
            // No band sits exactly at the maximum discount: the price goes to the floor and
            // the item keeps its band.
            m_desconto = r3(m_itemVo.PRCTAB - piso);
            m_desPro = texto(r2(maximo));
            aplicaPrecoBanda(piso);
        }
    } else if (m_itemVo.QTDPRO > 0) {
        m_itemVo.VLRTOT = r3(m_itemVo.VLRUNT * m_itemVo.QTDPRO);
        m_totPro = Formato::moeda(m_itemVo.VLRTOT);
        calculaSubTributaria();
    } else {
        // Without a quantity there is nothing to total or tax; clearing both keeps the amounts of
        // a former quantity from remaining.
        m_itemVo.VLRTOT = 0;
        m_qtdPro = QStringLiteral("0");
        m_itemVo.VLRSTB = 0;
        m_totPro = QStringLiteral("0");
    }
}

void ItensPedido::calculaSubTributaria() {
    const QString emp = QString::number(m_codEmp);
    auto* cidades = controller<CidadeController>();
    // Stays empty when the customer's city is not found, and the test below then gives no tax
    // whatever the tax query returned.
    QString estado;
    if (!cidades->buscaCidade(m_clienteVo.CODCID).isEmpty() && cidades->dataProvider())
        estado = cidades->dataProvider()->first().ESTCID;
    m_pedidos->getOperacao(emp, QString::number(m_pedidoVo.CODCLI),
                           Filtro(QStringLiteral("O.CODOPE = ?"), {m_pedidoVo.CODOPE}));
    const auto& ope = m_pedidos->dataProviderOperacao();
    const bool temFluxo = ope && ope->first().TEMFLU == QLatin1String("S");
    m_itens->getImposto(emp, QString::number(m_itemVo.CODCCU), QString::number(m_itemVo.CODPRO),
                        Filtro(QStringLiteral("ESTCID = ?"), {estado}));
    const auto& imp = m_itens->dataProviderImposto();
    // Tax is due only with a known state, a tax row for it, an operation marked "S" in TEMFLU and
    // a positive ALISTR. Otherwise the old amount is cleared.
    if (!estado.isEmpty() && imp && temFluxo && imp->first().ALISTR > 0) {
        const Imposto& i = imp->first();
        // Example: a total of 100, CFTICM 1, ALIICM 12, ALISTR 40 and ALIINA 18 give an own tax of
        // 12, a base of 140, a substitute tax of 25.20 and so 13.20 in VLRSTB. Each step is
        // rounded before the next uses it.
        const double proprio = r2(m_itemVo.VLRTOT * i.CFTICM * i.ALIICM / 100);
        const double base = r3(m_itemVo.VLRTOT * (1 + i.ALISTR / 100));
        const double substituto = r2(base * i.ALIINA / 100);
        m_itemVo.VLRSTB = r2(substituto - proprio);
    } else {
        m_itemVo.VLRSTB = 0;
    }
}

void ItensPedido::exibeValorFator() {
    const int fator = m_produtoVo.FATPRO;
    if (fator <= 1)
        return;
    // With a factor of 12, a quantity of 24 shows as 2 boxes and a unit price of 2.50 as 30.00 a
    // box.
    m_lbQtdCx = Formato::quantidade(r2(m_itemVo.QTDPRO / fator)) + QStringLiteral(" - CX");
    m_lbValorCx = Formato::moeda(r2(m_itemVo.VLRUNT * fator)) + QStringLiteral(" - CX");
}

void ItensPedido::lbQtde_clickHandler() {
    protegido([&] {
        const double fator = m_produtoVo.FATPRO;
        const double q = m_itemVo.QTDPRO;
        // With a factor of 12, a quantity of 10 becomes 12. A remainder of 0 still adds a full
        // package, so 0 becomes 12 and 12 becomes 24. Without a factor the quantity goes to 0.
        m_itemVo.QTDPRO = fator > 0 ? q + fator - std::fmod(q, fator) : 0;
        m_qtdPro = texto(m_itemVo.QTDPRO);
        calculaSubTotal();
    });
    emit alterado();
}

// A refused keystroke leaves the field with the text of the value still applied.
void ItensPedido::prcPro_changeHandler(const QString& t) {
    const std::optional<double> v = Formato::numeroDigitado(t);
    if (!v) {
        emit alterado();
        return recusa(QStringLiteral("Preço inválido."));
    }
    m_prcPro = t;
    // The floor is not checked while typing, so a 1 on the way to 15 is not lifted; that waits for
    // the next calculaSubTotal.
    m_itemVo.VLRUNT = *v;
    protegido([&] { exibeValorFator(); });
    emit alterado();
}

void ItensPedido::qtdPro_changeHandler(const QString& t) {
    const std::optional<double> v = Formato::numeroDigitado(t);
    if (!v) {
        emit alterado();
        return recusa(QStringLiteral("Quantidade inválida."));
    }
    m_qtdPro = t;
    m_itemVo.QTDPRO = *v;
    protegido([&] {
        calculaSubTotal();
        // Runs again because calculaSubTotal refreshes the box texts before it may raise the price
        // to the floor; the second call shows the final price.
        exibeValorFator();
    });
    emit alterado();
}

void ItensPedido::desPro_changeHandler(const QString& t) {
    const std::optional<double> d = Formato::numeroDigitado(t);
    // Zero and 100 are both accepted; text that is no number is refused like a value out of range.
    if (!d || *d < 0 || *d > 100) {
        emit alterado();
        return recusa(QStringLiteral("Desconto inválido."));
    }
    m_desPro = t;
    const double liquido = precoLiquido();
    // Counted from the net price, not from the price in force, so retyping does not stack
    // discounts: with a net price of 50, typing 1 and then 10 ends at 45.
    m_itemVo.VLRUNT = *d > 0 ? liquido - liquido * *d / 100 : liquido;
    emit alterado();
}

void ItensPedido::spinnerComissao_clickHandler(int indice) {
    const auto& l = m_produtos->dataProviderComissao();
    if (!l || indice < 0 || indice >= l->size())
        return;
    const Comissao c = l->at(indice);
    protegido([&] {
        m_comissaoVo = c;
        m_iComissao = indice;
        m_itemVo.CODCOS = c.CODCOS;
        m_itemVo.TABCOS = semNulo(c.PCTDCT);
        if (m_tabPro.isEmpty() || semNulo(c.PCTDCT) != 0)
            calculaValorTabela();
        // Written last, because the test above needs to know whether the field was still empty.
        m_tabPro = texto(semNulo(c.PCTDCT));
    });
    emit alterado();
}

// Only proposes the promotion price. calculaSubTotal decides again, and if the payment condition
// does not fit it sets ITMPRM back to "N" and treats the price as an ordinary one, floor included.
void ItensPedido::btPromocao_clickHandler() {
    m_itemVo.VLRUNT = m_produtoVo.VLRPRM;
    m_itemVo.ITMPRM = QStringLiteral("S");
    protegido([&] { calculaSubTotal(); });
    emit alterado();
}

void ItensPedido::lbUltPrc_clickHandler() {
    // Nothing shown, nothing to take: a cleared label gives no price.
    m_itemVo.VLRUNT = m_ultPro.isEmpty() ? 0 : m_ultimoPreco;
    protegido([&] { calculaSubTotal(); });
    emit alterado();
}

void ItensPedido::lbRecalcula_clickHandler() {
    protegido([&] { calculaSubTotal(); });
    emit alterado();
}

void ItensPedido::btIncluir_clickHandler() {
    protegido([&] {
        const QString emp = QString::number(m_codEmp);
        // Read from the store at the moment of adding, so the check uses the current balance. ok
        // stays false when the answer is no number.
        const QString saldoTexto = m_pedidos->getSaldoFlx(emp, QString::number(m_codVen));
        bool ok = false;
        const double saldo = saldoTexto.toDouble(&ok);
        const int fator = m_produtoVo.FATPRO;
        // One product may appear once in an order; changing it goes through take-back and a new
        // add.
        if (m_itens->getItemLista(emp, QString::number(m_pedidoVo.CODPDF), QString::number(m_pedidoVo.CODINT),
                                  QString::number(m_itemVo.CODPRO)) > 0)
            return recusa(QStringLiteral("Produto já cadastrado para este pedido."));
        if (m_itemVo.CODPRO == 0)
            return recusa(QStringLiteral("Informe o produto."));
        if (m_itemVo.QTDPRO == 0)
            return recusa(QStringLiteral("Informe a quantidade."));
        // A negative quantity would turn used flex into generated flex.
        if (m_itemVo.QTDPRO < 0)
            return recusa(QStringLiteral("Quantidade inválida."));
        // Written as a negation so that a missing price, which compares false with everything, is
        // refused too.
        if (!(m_itemVo.VLRUNT > 0))
            return recusa(QStringLiteral("Preço inválido."));
        // With a factor of 12, a quantity of 30 leaves 6 and is refused, while 36 passes. A factor
        // of 0 skips the check.
        if (fator > 0 && std::fmod(m_itemVo.QTDPRO, fator) > 0)
            return recusa(QStringLiteral("Quantidade digitada inválida!\nFator do Produto : ") +
                              QString::number(fator),
                          false);

        m_itemVo.CODEMP = m_codEmp;
        m_itemVo.CODPDF = m_pedidoVo.CODPDF;
        m_itemVo.CODINT = m_pedidoVo.CODINT;
        m_itemVo.QTDFAT = 0;
        m_itemVo.VLRFAT = 0;
        m_itemVo.VLRSTB = 0;
        m_itemVo.PDFNOV = QStringLiteral("S");
        m_itemVo.SITFLX = QStringLiteral("N");
        m_itemVo.SITIPF = QStringLiteral("D");
        m_itemVo.CODPDV = 0;
        // A price or discount typed since the last valuation has not reached the total yet, so the
        // item is valued once more before flex is derived from it. This also fills in the tax
        // cleared above.
        calculaSubTotal();

        if (!promocaoAplica()) {
            // The band price is the dividing line. With a table price of 20 and a band of 5 it is
            // 19: ten units sold at 18 use 10 of flex, and ten sold at 20 generate 10.
            const double banda = r3(m_itemVo.PRCTAB * (1 - m_itemVo.TABCOS / 100));
            if (r3(m_itemVo.PRCTAB * (1 - m_itemVo.TABCOS / 100) - m_itemVo.VLRUNT) > 0) {
                m_itemVo.USOFLX = r2((banda - m_itemVo.VLRUNT) * m_itemVo.QTDPRO);
                m_itemVo.GERFLX = 0;
            } else {
                m_itemVo.GERFLX = r2((m_itemVo.VLRUNT - banda) * m_itemVo.QTDPRO);
                m_itemVo.USOFLX = 0;
            }
        }
        // No flex account means no balance, and then nothing is refused for flex.
        if (ok && m_itemVo.USOFLX > 0 && m_itemVo.USOFLX > saldo) {
            recusa(QStringLiteral("Saldo de FLEX insuficiente para SALVAR o item.\nSaldo FLEX = ") +
                       Formato::moeda(saldo) + QStringLiteral(". Verifique!"),
                   false);
        } else {
            // Valuation may have left the band price here; the stored item carries the table
            // price, and the agreed price stays in VLRUNT.
            m_itemVo.PRCVEN = m_itemVo.PRCTAB;
            m_itens->incluirItem(m_itemVo);
            // The total is read after the item is stored, so it includes it, and before
            // defineTotais, which passes it on to the order.
            atualizaTotal();
            m_pag.reinicia();
            recarregaItens();
            defineTotais(m_vTotal, r2(m_pedidoVo.TOTFLX) + r2(m_itemVo.USOFLX));
            // Must follow defineTotais, which still needs the flex of the item just added.
            novoItem();
            m_codPro = QString(QLatin1String(""));
            m_prcPro = QStringLiteral("0,00");
            m_qtdPro = QStringLiteral("0");
            m_tabPro = m_desPro = m_ultPro = m_lbUltPrc = m_totPro = QString(QLatin1String(""));
        }
        // Reached after a flex refusal as well; the entry then keeps its values, so the person can
        // correct the price or quantity and try again.
        atualizaFlex();
        marcaPromocao(false);
    });
    emit alterado();
}

void ItensPedido::btRemover_clickHandler() {
    const auto& l = m_itens->dataProvider();
    if (!l || m_selecionado < 0 || m_selecionado >= l->size())
        return recusa(QStringLiteral("Nenhum item selecionado"));
    // A copy is needed: recarregaItens replaces the list this row comes from, and that reload also
    // clears the selection.
    const ItemPedido linha = l->at(m_selecionado);
    protegido([&] {
        m_itemVo = linha;
        m_itens->marcaRemoverItem(linha);
        atualizaTotal();
        m_pag.reinicia();
        recarregaItens();
        // The counterpart of the add: the flex this item used is given back to the order's flex
        // total.
        defineTotais(m_vTotal, r2(m_pedidoVo.TOTFLX) - r2(linha.USOFLX));

        // Loads this one product with the order's terms, so the valuation has its current price,
        // factor and promotion again.
        m_produtos->getAll(0, QString::number(m_codEmp), QString::number(m_codUsu), m_clienteVo.CODTAB,
                           Filtro(QStringLiteral("P.CODPRO = ?"), {linha.CODPRO}), QStringLiteral("N"),
                           m_pedidoVo.RETPDV, QString::number(m_pedidoVo.CODCON),
                           QString::number(m_pedidoVo.CODOPE), QString::number(m_clienteVo.CODCLI));
        m_sel.iProduto = 0;
        if (const auto& p = m_produtos->dataProvider()) {
            m_produtoVo = p->first();
            marcaPromocao(m_produtoVo.VLRPRM > 0 && m_condicaoVo.MAXDIA <= m_produtoVo.PRZMAX);
            // The band and maximum discount stay as stored; the net price is today's.
            m_itemVo.PRCTAB = precoLiquido();
        } else {
            // The product is no longer offered under these terms. An empty one replaces it, so no
            // figures of the product picked before are applied to this item, and PRCTAB keeps its
            // stored value.
            m_produtoVo = Produto();
            marcaPromocao(false);
        }
        const double liquido = r2(precoLiquido());
        m_codPro = linha.DESPRO;
        m_prcPro = texto(r3(m_itemVo.VLRUNT));
        m_qtdPro = texto(r2(m_itemVo.QTDPRO));
        m_tabPro = texto(m_itemVo.TABCOS);
        m_totPro = Formato::moeda(m_itemVo.VLRTOT);
        // Shows the discount against today's net price: an item at 9 with a net price of 10 gives
        // 10 percent. Without a net price the field shows 0 instead of dividing by it.
        m_desPro = texto(liquido != 0 ? r2((1 - r3(m_itemVo.VLRUNT) / liquido) * 100) : 0);
        carregaUltimaCompra(linha.CODPRO, linha.CODCCU);
        atualizaFlex();
    });
    emit alterado();
}
