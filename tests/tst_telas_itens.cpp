// The item screen driven through its class: the worked examples of the valuation (band price,
// price floor, tax substitution, package factor, flex, promotion), the entry checks, add and
// take-back, the list and totals, an order only viewed, back to the header, the suggestion,
// and the calculator of its action bar.
#include "controllers/FamiliaController.h"
#include "controllers/ItemController.h"
#include "controllers/PedidoController.h"
#include "controllers/ProdutoController.h"
#include "models/RegistroObservavel.h"
#include "platform/Formato.h"
#include "platform/Navigator.h"
#include "tst_telas_comum.h"
#include "views/CadastroPedidos.h"
#include "views/ItensPedido.h"
#include "views/componentes/ListaIncremental.h"

#include <QTest>

namespace {
// Stands in for the header screen and keeps the order as it was handed over, before a header
// would take its fresh pricing snapshot.
Pedido entregue;
// Screen registered in place of the real header by the test that checks the hand-over. Its
// constructor copies the order out of the holder into entregue, so the copy shows the order as it
// was when the next screen was built. If the map brings no holder under "pedido", entregue keeps
// whatever an earlier construction left there, because nothing resets it between tests.
class CabecalhoSubstituto : public Tela {
public:
    CabecalhoSubstituto(Navigator& nav, const QVariant& dados)
        : Tela(nav, dados) {
        // The value travels as a plain QObject*, so it is read back as that type and then cast.
        // qobject_cast gives null for a missing entry or another class, and the copy is then
        // skipped.
        if (auto* h = qobject_cast<RegistroObservavel*>(dados.toMap().value("pedido").value<QObject*>()))
            entregue = h->como<Pedido>();
    }
};
} // namespace

// Money as the screen shows it, with the locale's non-breaking space after the sign.
QString moeda(const char* texto) {
    return QString::fromUtf8(texto).replace(QLatin1Char(' '), QChar(0xA0));
}

// The tests share one pattern: abre() builds the database and opens the screen on an order,
// escolhe(), faixa() and inclui() drive it through the same handlers the interface calls, and the
// result is read from the screen, the controllers, the popup history and the table rows through
// itensGravados() and campo(). Nothing carries over in b or holder, since cleanup() runs after
// each test and after each data row. Functions ending in _data feed the test of the same name.
class TstTelasItens : public QObject {
    Q_OBJECT
private:
    // Shared bench: abre() sets it up through monta() and cleanup() takes it down, so its members
    // are for use between those two calls.
    BancadaTelas b;
    // The order object the open screen works on. Tests read it to see totals the screen wrote in
    // memory, apart from those in the database. This class never deletes it; cleanup() just drops
    // the pointer.
    RegistroObservavel* holder = nullptr;

    // Builds the order in memory as the header would have left it. The CONTROLE_ fields get fixed
    // non-empty values on purpose: the test of the way back checks that they come out cleared,
    // which would prove nothing if they started empty.
    Pedido pedido(int codPdf) {
        Pedido p;
        p.CODEMP = 1;
        p.CODPDF = codPdf;
        p.CODINT = 0;
        p.CODCLI = 5;
        p.CODNOV = 0;
        p.CODTRA = 1;
        p.CODCON = 6;
        p.CODOPE = 4;
        p.CODVEN = 150;
        p.RETPDV = QStringLiteral("N");
        p.PDFORC = QStringLiteral("N");
        p.SITPDF = QStringLiteral("D");
        p.SITFLX = QStringLiteral("N");
        p.CONTROLE_RETPDV = QStringLiteral("N");
        p.CONTROLE_PDFORC = QStringLiteral("N");
        p.CONTROLE_CODOPE = 4;
        p.CONTROLE_CODCON = 6;
        p.CONTROLE_CODTAB = 1;
        p.CONTROLE_CODCID = 1;
        // Five fields set above are overwritten from the stored order, so SQL passed to abre()
        // reaches the screen too. With CODCON changed to 9 in F530PDF the order opens with 9,
        // while CONTROLE_CODCON stays 6.
        const QString w =
            QStringLiteral(" FROM F530PDF WHERE CODEMP = 1 AND CODINT = 0 AND CODPDF = %1").arg(codPdf);
        p.SITPDF = b.amb->valor(QStringLiteral("SELECT SITPDF") + w).toString();
        p.TOTPDF = b.amb->valor(QStringLiteral("SELECT TOTPDF") + w).toDouble();
        p.CODCON = b.amb->valor(QStringLiteral("SELECT CODCON") + w).toInt();
        p.CODOPE = b.amb->valor(QStringLiteral("SELECT CODOPE") + w).toInt();
        p.CODCLI = b.amb->valor(QStringLiteral("SELECT CODCLI") + w).toInt();
        return p;
    }
    // The screen as the header opens it: the order in its holder, with SQL run first.
    ItensPedido* abre(int codPdf = 7, const QString& ajuste = {}) {
        // Order matters here: the fixture first, then the test's own SQL, then pedido(), which
        // reads the tables, and the screen last. SQL run after this point changes the database but
        // not the order already in the holder.
        b.monta({"telas_itens.sql"});
        if (!ajuste.isEmpty())
            b.amb->executaScript(ajuste);
        // The holder is kept in the member as well as passed to the screen, because the tests
        // later compare its totals and its identity with what comes back.
        holder = new RegistroObservavel(&b.tv->navegador());
        holder->define(pedido(codPdf));
        return b.abre<ItensPedido>(QStringLiteral("ItensPedido"), QVariant::fromValue<QObject*>(holder));
    }
    // Picks the first row of a search by description, so the text must bring the wanted product to
    // the top: "INTEGRAL" leads to product 400 and "REFRIGERANTE" to 100. The list is checked
    // before the pick because it is null until a search has run. QVERIFY in a helper marks the
    // test as failed but returns from the helper alone, and the caller goes on.
    void escolhe(ItensPedido* t, const QString& descricao) {
        t->calloutbuttonProduto_openHandler();
        t->setSearchDES(descricao);
        t->btListar_clickHandler();
        QVERIFY(b.tv->produtoController()->dataProvider());
        t->spinnerProduto_clickHandler(0);
    }
    // Chooses the discount band by its percentage rather than its position, so a test does not
    // depend on the order of the bands. The comparison of doubles is exact, which works for whole
    // values such as 5 and 10. A product must be picked first; with no list, or no band of that
    // percentage, the loop ends and the test is marked as failed.
    void faixa(ItensPedido* t, double pct) {
        t->calloutbuttonTabela_openHandler();
        const auto& l = b.tv->produtoController()->dataProviderComissao();
        for (int i = 0; l && i < l->size(); ++i)
            if (l->at(i).PCTDCT == pct)
                return t->spinnerComissao_clickHandler(i);
        QFAIL("faixa inexistente");
    }
    // Counts the stored rows of an order, including those marked as taken back, since DELITM is
    // not in the condition. Adding an item, taking it back and adding it again therefore gives 2,
    // while the screen lists 1.
    int itensGravados(int codPdf = 7) {
        return b.amb->valor(QStringLiteral("SELECT COUNT(*) FROM F530IPF WHERE CODPDF = %1").arg(codPdf))
            .toInt();
    }
    // Reads one column of a live item of order 7; rows with DELITM = 'S' are left out, unlike in
    // itensGravados(). The column name is put into the SQL text, so it can be an expression but
    // must come from the test itself.
    QString campo(const QString& coluna, int codPro) {
        return b.amb
            ->valor(QStringLiteral("SELECT %1 FROM F530IPF WHERE CODPDF = 7 AND DELITM = 'N' AND CODPRO = %2")
                        .arg(coluna)
                        .arg(codPro))
            .toString();
    }
    // Picks, sets band, price and quantity and adds.
    void inclui(ItensPedido* t, const QString& descricao, double pct, const QString& preco,
                const QString& qtd) {
        // The sequence is part of the helper's meaning. Choosing the band sets the price, so a
        // typed price has to come after it, and an empty preco keeps the band price: 9.5 at 5%.
        // The quantity goes last because its handler values the item again, price floor included,
        // before the add.
        escolhe(t, descricao);
        faixa(t, pct);
        if (!preco.isEmpty())
            t->prcPro_changeHandler(preco);
        t->qtdPro_changeHandler(qtd);
        t->btIncluir_clickHandler();
    }

private slots:
    // Qt Test calls this after each test function and each data row, also when one fails, so a
    // failed check does not leave its screen or database to the next. The pointer is cleared
    // before the bench goes down so that it never outlives what it points to.
    void cleanup() {
        holder = nullptr;
        b.desmonta();
    }

    // ---- opening ----

    void abertura_camposEListas() {
        auto* t = abre();
        QVERIFY(t);
        QCOMPARE(t->titulo(), QStringLiteral("Itens do Pedido nº 7"));
        QCOMPARE(t->prcPro(), QStringLiteral("0,00"));
        QCOMPARE(t->qtdPro(), QStringLiteral("0"));
        QVERIFY(!t->promocaoAtiva());
        QVERIFY(!t->somenteVisualiza());
        QVERIFY(t->sugestaoVisivel());
        // Both lists start as null, not as empty lists: no search has run yet and the order has no
        // items. Code that reads them has to test the pointer first.
        QVERIFY(!b.tv->produtoController()->dataProvider());
        QVERIFY(!b.tv->itemController()->dataProvider());
        QCOMPARE(t->saldoFlx(), moeda("R$ 1.000,00"));
        QCOMPARE(t->pedFLx(), moeda("R$ 0,00"));
        QCOMPARE(b.popups().quantidade(), 0);
    }

    void abertura_semClienteOuCondicao_data() {
        QTest::addColumn<QString>("ajuste");
        QTest::addColumn<QString>("mensagem");
        // Each row removes one record the order refers to before the screen opens, so the failure
        // happens while the screen is loading and not in a later handler.
        QTest::newRow("cliente apagado") << "DELETE FROM F510CLI"
                                         << "Cliente do pedido não encontrado.";
        QTest::newRow("condicao apagada") << "DELETE FROM F513CON WHERE CODCON = 6"
                                          << "Condição de pagamento do pedido não encontrada.";
    }
    void abertura_semClienteOuCondicao() {
        QFETCH(QString, ajuste);
        QFETCH(QString, mensagem);
        // The returned screen is ignored because opening fails and control goes back to the header
        // at once. The checks go to the popup history and the name of the current screen instead.
        abre(7, ajuste);
        // The header screen it goes back to may add its own notice.
        QCOMPARE(b.popups().historico().value(0), mensagem);
        // value(0) yields a default entry when the list is empty, so a missing popup shows up as a
        // failed comparison instead of an access out of range.
        QCOMPARE(b.popups().lista().value(0).titulo, QStringLiteral("Erro"));
        QCOMPARE(b.nomeTela(), QStringLiteral("CadastroPedidos"));
    }

    void pedidoFaturado_soALista() {
        auto* t = abre(8);
        // Order 8 already has items and opens for viewing, so the list and the total are filled by
        // the opening alone, with no handler called.
        QVERIFY(t->somenteVisualiza());
        QCOMPARE(b.tv->itemController()->dataProvider()->size(), 2);
        QCOMPARE(t->totPdf(), moeda("R$ 180,00"));
    }

    // ---- product pick and band price ----

    void escolha_ultimaCompra_data() {
        QTest::addColumn<QString>("descricao");
        QTest::addColumn<QString>("ultPro");
        QTest::addColumn<QString>("lbUltPrc");
        // The label holds two lines, quantity with unit and then the date, split by \n. A product
        // the client never bought leaves both texts empty instead of showing a zero price.
        QTest::newRow("comprado antes") << "REFRIGERANTE"
                                        << "R$\u00A010,00"
                                        << "12 UN\n05/03/2024";
        QTest::newRow("nunca comprado") << "INTEGRAL"
                                        << ""
                                        << "";
    }
    void escolha_ultimaCompra() {
        QFETCH(QString, descricao);
        QFETCH(QString, ultPro);
        QFETCH(QString, lbUltPrc);
        auto* t = abre();
        escolhe(t, descricao);
        QCOMPARE(t->ultPro(), ultPro);
        QCOMPARE(t->lbUltPrc(), lbUltPrc);
    }

    void faixa_precoDaFaixa_data() {
        QTest::addColumn<double>("pct");
        QTest::addColumn<double>("desconto");
        QTest::addColumn<QString>("prcPro");
        QTest::addColumn<QString>("desPro");
        // desconto is an amount of money and desPro a percentage. At 5% on a net price of 10 the
        // discount is 0.5 and the price 9.5; at 10% they are 1 and 9.
        QTest::newRow("liquido 10, faixa 5%") << 5.0 << 0.5 << "9,5"
                                              << "5";
        QTest::newRow("liquido 10, faixa 10%") << 10.0 << 1.0 << "9"
                                               << "10";
    }
    void faixa_precoDaFaixa() {
        QFETCH(double, pct);
        QFETCH(double, desconto);
        QFETCH(QString, prcPro);
        QFETCH(QString, desPro);
        auto* t = abre();
        escolhe(t, "REFRIGERANTE");
        QCOMPARE(t->prcPro(), QStringLiteral("10")); // the first band, 0%
        // Picking the product already applies the first band, so there is a price before any band
        // is chosen. The checks after faixa() then show a change from 10 and not a first fill.
        QCOMPARE(t->itemVo().TABCOS, 0.0);
        faixa(t, pct);
        QCOMPARE(t->desconto(), desconto);
        QCOMPARE(t->prcPro(), prcPro);
        QCOMPARE(t->desPro(), desPro);
        QCOMPARE(t->tabPro(), QString::number(pct));
        QCOMPARE(t->itemVo().VLRUNT, 10.0 - desconto); // the net price 10 less the band's discount
    }

    // ---- price floor ----

    void piso_data() {
        QTest::addColumn<QString>("produto");
        QTest::addColumn<QString>("preco");
        QTest::addColumn<bool>("corrigido");
        QTest::addColumn<double>("vlrunt");
        QTest::addColumn<QString>("desPro");
        QTest::addColumn<double>("tabcos");
        // The floor is the net price less the product's maximum discount: 10 less 10% is 9. A
        // price under it is raised to 9, the shown discount becomes 10 and the band moves to the
        // one at 10%.
        QTest::newRow("8.99 sobe para o piso 9") << "REFRIGERANTE"
                                                 << "8.99" << true << 9.0 << "10" << 10.0;
        QTest::newRow("0.001 abaixo do piso") << "REFRIGERANTE"
                                              << "8.999" << true << 9.0 << "10" << 10.0;
        // A price exactly on the floor is accepted as typed. The discount shows 10, as (10 - 9) /
        // 10, but the band stays at 0, because only a correction moves it.
        QTest::newRow("9 no piso passa com desconto 10") << "REFRIGERANTE"
                                                         << "9" << false << 9.0 << "10" << 0.0;
        // Maximum discount 7 and no band at 7: the floor 9.3, the band stays the first one.
        QTest::newRow("sem faixa no maximo: vai ao piso") << "CERVEJA"
                                                          << "9" << true << 9.3 << "7" << 0.0;
    }
    void piso() {
        QFETCH(QString, produto);
        QFETCH(QString, preco);
        QFETCH(bool, corrigido);
        QFETCH(double, vlrunt);
        QFETCH(QString, desPro);
        QFETCH(double, tabcos);
        auto* t = abre();
        escolhe(t, produto);
        // Typing the price stores it without testing the floor; the recalculation on the next line
        // does that. Without it a price of 8.99 would simply stay in the item.
        t->prcPro_changeHandler(preco);
        t->lbRecalcula_clickHandler();
        QCOMPARE(b.alerta(),
                 corrigido ? QStringLiteral("Desconto acima do PERMITIDO.\n Preço do item foi ajustado!")
                           : QString());
        QCOMPARE(t->itemVo().VLRUNT, vlrunt);
        QCOMPARE(t->desPro(), desPro);
        QCOMPARE(t->itemVo().TABCOS, tabcos);
    }

    // ---- tax substitution ----

    void substituicao_data() {
        QTest::addColumn<QString>("ajuste");
        QTest::addColumn<double>("vlrstb");
        // The tax is expected on one unit at 123.45. The other rows each take away one thing the
        // calculation needs, and the expected result is then zero, with the sale still going
        // through.
        QTest::newRow("123.45 a 0.95/12/38.5/17 da 15") << "" << 15.0;
        QTest::newRow("operacao sem fluxo") << "UPDATE F513OPE SET TEMFLU = 'N' WHERE CODOPE = 4" << 0.0;
        QTest::newRow("sem taxa para o estado") << "UPDATE F510CLI SET CODCID = 2" << 0.0;
        QTest::newRow("cidade do cliente ausente") << "UPDATE F510CLI SET CODCID = 99" << 0.0;
    }
    void substituicao() {
        QFETCH(QString, ajuste);
        QFETCH(double, vlrstb);
        auto* t = abre(7, ajuste);
        escolhe(t, "INTEGRAL");
        t->qtdPro_changeHandler("1");
        QCOMPARE(t->itemVo().VLRTOT, 123.45);
        // The tax is already in the item after the quantity change, and the value is checked again
        // in the stored row after the add. QCOMPARE on doubles allows a relative tolerance only,
        // so a row expecting 0.0 needs an exact zero.
        QCOMPARE(t->itemVo().VLRSTB, vlrstb);
        t->btIncluir_clickHandler();
        QCOMPARE(campo("VLRSTB", 400).toDouble(), vlrstb);
    }

    // ---- package factor ----

    void fator_arredondaQuantidade_data() {
        QTest::addColumn<QString>("produto");
        QTest::addColumn<QString>("qtd");
        QTest::addColumn<QString>("mostrada");
        // The button always goes to the next multiple above the present quantity, even if that is
        // already a multiple: 7 and 0 go up to 12 and 6, and 12 goes on to 18. With factor 0 the
        // only multiple is 0, so 12 becomes 0.
        QTest::newRow("fator 6: 7 vira 12") << "AGUA"
                                            << "7"
                                            << "12";
        QTest::newRow("fator 6: 12 vira 18") << "AGUA"
                                             << "12"
                                             << "18";
        QTest::newRow("fator 6: 0 vira 6") << "AGUA"
                                           << "0"
                                           << "6";
        QTest::newRow("fator 0 zera") << "INTEGRAL"
                                      << "12"
                                      << "0";
    }
    void fator_arredondaQuantidade() {
        QFETCH(QString, produto);
        QFETCH(QString, qtd);
        QFETCH(QString, mostrada);
        auto* t = abre();
        escolhe(t, produto);
        t->qtdPro_changeHandler(qtd);
        t->lbQtde_clickHandler();
        QCOMPARE(t->qtdPro(), mostrada);
        // The shown text and the number in the item must agree, since the add works from the item
        // and not from the field.
        QCOMPARE(t->itemVo().QTDPRO, mostrada.toDouble());
    }

    void fator_caixas() {
        auto* t = abre();
        escolhe(t, "AGUA");
        t->qtdPro_changeHandler("12");
        // With factor 6, 12 units are 12 / 6 = 2 boxes, and a box costs 6 x 10 = 60.
        QCOMPARE(t->lbQtdCx(), QStringLiteral("2 - CX"));
        QCOMPARE(t->lbValorCx(), QStringLiteral("R$\u00A060,00 - CX"));
    }

    // ---- entry checks ----

    void checagens_data() {
        QTest::addColumn<QString>("produto");
        QTest::addColumn<QString>("preco");
        QTest::addColumn<QString>("qtd");
        QTest::addColumn<QString>("mensagem");
        // The rows cover the checks of the add one at a time, with the other entries left valid.
        // An empty produto means nothing is picked, and an empty preco keeps the price that came
        // with the product.
        QTest::newRow("sem produto") << ""
                                     << ""
                                     << "6"
                                     << "Informe o produto.";
        QTest::newRow("quantidade 0") << "AGUA"
                                      << ""
                                      << "0"
                                      << "Informe a quantidade.";
        QTest::newRow("quantidade negativa") << "AGUA"
                                             << ""
                                             << "-6"
                                             << "Quantidade inválida.";
        QTest::newRow("preco 0") << "AGUA"
                                 << "0"
                                 << "6"
                                 << "Preço inválido.";
        // The add does not round to the factor: 13 is not a multiple of 6 and is refused, while 12
        // passes. Factor 1 asks for whole units, so 1.5 fails there, and factor 0 switches the
        // test off, so 1.5 is accepted.
        QTest::newRow("fator 6 recusa 13") << "AGUA"
                                           << ""
                                           << "13"
                                           << "Quantidade digitada inválida!\nFator do Produto : 6";
        QTest::newRow("fator 6 aceita 12") << "AGUA"
                                           << ""
                                           << "12"
                                           << "";
        QTest::newRow("fator 1 recusa 1.5") << "REFRIGERANTE"
                                            << ""
                                            << "1.5"
                                            << "Quantidade digitada inválida!\nFator do Produto : 1";
        QTest::newRow("fator 0 aceita 1.5") << "INTEGRAL"
                                            << ""
                                            << "1.5"
                                            << "";
        // With a comma the number is read as 12.5 and fails the factor test. If the text were cut
        // at the comma it would be 12, a valid multiple, and the item would be saved.
        QTest::newRow("12,5 fora do fator 6") << "AGUA"
                                              << ""
                                              << "12,5"
                                              << "Quantidade digitada inválida!\nFator do Produto : 6";
        QTest::newRow("fator 0 aceita 1,5") << "INTEGRAL"
                                            << ""
                                            << "1,5"
                                            << "";
    }
    void checagens() {
        QFETCH(QString, produto);
        QFETCH(QString, preco);
        QFETCH(QString, qtd);
        QFETCH(QString, mensagem);
        auto* t = abre();
        if (!produto.isEmpty())
            escolhe(t, produto);
        // The price typed last is not recalculated, so the add sees it as typed.
        t->qtdPro_changeHandler(qtd);
        if (!preco.isEmpty())
            t->prcPro_changeHandler(preco);
        // Typing can raise notices of its own, for instance for a negative quantity. Clearing the
        // history here makes the next check see just what the add says.
        b.popups().limpaHistorico();
        t->btIncluir_clickHandler();
        QCOMPARE(b.alerta(), mensagem);
        if (!mensagem.isEmpty()) {
            QCOMPARE(b.tituloAlerta(), QStringLiteral("Erro"));
            // A refused entry must leave no row behind, so the message alone is not enough. The
            // accepted rows check both the table and the list on the screen.
            QCOMPARE(itensGravados(), 0);
        } else {
            QCOMPARE(itensGravados(), 1);
            QCOMPARE(b.tv->itemController()->dataProvider()->size(), 1);
        }
    }

    void quantidadeComVirgula_gravaComoDigitada() {
        auto* t = abre();
        escolhe(t, "INTEGRAL");
        t->qtdPro_changeHandler("1,5");
        t->btIncluir_clickHandler();
        QCOMPARE(b.alerta(), QString());
        // The stored number is read back because a quantity cut to 1 would also be saved without
        // any message.
        QCOMPARE(campo("QTDPRO", 400).toDouble(), 1.5);
    }

    // Typed key by key into the quantity, price or discount field (net price 10): a comma or a
    // point is the decimal separator; what no field can mean is refused at its key, and the field
    // then shows the value still applied.
    void numeroDigitado_data() {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<double>("valor");
        QTest::addColumn<QString>("mostra");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("quantidade 1,5") << "qtdPro" << "1,5" << 1.5 << "1,5" << "";
        QTest::newRow("quantidade 12,25") << "qtdPro" << "12,25" << 12.25 << "12,25" << "";
        QTest::newRow("quantidade 1.5") << "qtdPro" << "1.5" << 1.5 << "1.5" << "";
        // The first nine digits are accepted one by one and give 999999999. From the tenth on each
        // longer text is refused, so the item and the field both stay at the nine-digit value.
        QTest::newRow("quantidade de vinte noves")
            << "qtdPro" << "99999999999999999999" << 999999999.0 << "999999999" << "Quantidade inválida.";
        // 2.75 is far below the floor of 9 and is still kept without a notice, since typing does
        // not apply the floor. That correction waits for a recalculation.
        QTest::newRow("preco 2,75") << "prcPro" << "2,75" << 2.75 << "2,75" << "";
        QTest::newRow("preco de dez digitos") << "prcPro" << "1234567890" << 123456789.0 << "123456789"
                                              << "Preço inválido.";
        // The discount is always taken from the net price, not from the price left by the key
        // before. Typing "10" passes through 1%, which gives 9.9, and then 10% gives 9.0; starting
        // from 9.9 would have given 8.91.
        QTest::newRow("desconto 10% do liquido") << "desPro" << "10" << 9.0 << "10" << "";
        QTest::newRow("desconto 0 volta ao liquido") << "desPro" << "0" << 10.0 << "0" << "";
        QTest::newRow("desconto 2,5") << "desPro" << "2,5" << 9.75 << "2,5" << "";
        // "1" and "10" are valid and bring the price to 9. "101" is refused, so the field goes
        // back to 10 and the price stays 9.
        QTest::newRow("desconto 101 fica em 10") << "desPro" << "101" << 9.0 << "10" << "Desconto inválido.";
    }
    void numeroDigitado() {
        QFETCH(QString, campo);
        QFETCH(QString, digitado);
        QFETCH(double, valor);
        QFETCH(QString, mostra);
        QFETCH(QString, mensagem);
        auto* t = abre();
        escolhe(t, "REFRIGERANTE");
        b.popups().limpaHistorico();
        // The handler gets the whole text so far at each key, as an input field would send it.
        // "1,5" arrives as "1", "1," and "1,5", so the unfinished "1," must pass without a
        // message.
        for (qsizetype k = 1; k <= digitado.size(); ++k) {
            const QString texto = digitado.left(k);
            if (campo == "qtdPro")
                t->qtdPro_changeHandler(texto);
            else if (campo == "prcPro")
                t->prcPro_changeHandler(texto);
            else
                t->desPro_changeHandler(texto);
        }
        QCOMPARE(b.alerta(), mensagem);
        if (campo == "qtdPro") {
            QCOMPARE(t->itemVo().QTDPRO, valor);
            QCOMPARE(t->qtdPro(), mostra);
        } else {
            QCOMPARE(t->itemVo().VLRUNT, valor);
            QCOMPARE(campo == "prcPro" ? t->prcPro() : t->desPro(), mostra);
        }
        // Typing alone must never save anything; rows are written by the add.
        QCOMPARE(itensGravados(), 0);
    }

    // ---- flex ----

    void flex_data() {
        QTest::addColumn<double>("saldo");
        QTest::addColumn<double>("pct");
        QTest::addColumn<QString>("preco");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<double>("usoflx");
        QTest::addColumn<double>("gerflx");
        // Flex is the distance from the band price times the quantity. At 5% the band price is
        // 9.5, so ten units at 9 use (9.5 - 9) x 10 = 5, and ten at 9.8 generate (9.8 - 9.5) x 10
        // = 3.
        QTest::newRow("9 abaixo da faixa 9.5 usa 5") << 1000.0 << 5.0 << "9"
                                                     << "" << 5.0 << 0.0;
        QTest::newRow("9.8 acima da faixa gera 3") << 1000.0 << 5.0 << "9.8"
                                                   << "" << 0.0 << 3.0;
        QTest::newRow("saldo 4.99 recusa o uso de 5")
            << 4.99 << 5.0 << "9"
            << "Saldo de FLEX insuficiente para SALVAR o item.\nSaldo FLEX = R$\u00A04,99. Verifique!" << 0.0 << 0.0;
        // Use equal to the balance is allowed. The row after it sells ten units at 9.499 in the
        // band of 0%, which uses (10 - 9.499) x 10 = 5.01 against a balance of 5, and is refused.
        QTest::newRow("uso igual ao saldo passa") << 5.0 << 5.0 << "9"
                                                  << "" << 5.0 << 0.0;
        QTest::newRow("0.01 acima do saldo recusa")
            << 5.0 << 0.0 << "9.499"
            << "Saldo de FLEX insuficiente para SALVAR o item.\nSaldo FLEX = R$\u00A05,00. Verifique!" << 0.0 << 0.0;
    }
    void flex() {
        QFETCH(double, saldo);
        QFETCH(double, pct);
        QFETCH(QString, preco);
        QFETCH(QString, mensagem);
        QFETCH(double, usoflx);
        QFETCH(double, gerflx);
        // The balance is changed before the screen opens because the screen reads it on opening.
        // The add that follows is then measured against this value.
        auto* t = abre(7, QStringLiteral("UPDATE F512VEN SET CNTSAL = %1").arg(saldo));
        b.popups().limpaHistorico();
        inclui(t, "REFRIGERANTE", pct, preco, "10");
        QCOMPARE(b.alerta(), mensagem);
        QCOMPARE(itensGravados(), mensagem.isEmpty() ? 1 : 0);
        if (mensagem.isEmpty()) {
            QCOMPARE(campo("USOFLX", 100).toDouble(), usoflx);
            QCOMPARE(campo("GERFLX", 100).toDouble(), gerflx);
            QCOMPARE(campo("PRCVEN", 100).toDouble(), 10.0);
            QCOMPARE(campo("PDFNOV", 100), QStringLiteral("S"));
            // The order in memory takes the flex used, not the flex generated: in the row that
            // generates 3 the expected total is 0.
            QCOMPARE(holder->como<Pedido>().TOTFLX, usoflx);
        } else {
            QCOMPARE(t->itemVo().CODPRO, 100); // the entry keeps its values
        }
    }

    void gravado_linhaCompleta() {
        auto* t = abre();
        inclui(t, "REFRIGERANTE", 5, "9.8", "10");
        // The columns are joined into one text so that a single comparison covers the whole row.
        // In SQL a NULL in a join with || makes the whole result NULL, so a column left unset also
        // fails here. The query does not name a product, and therefore relies on the order having
        // one item.
        QCOMPARE(
            b.amb
                ->valor(
                    "SELECT CODEMP || ';' || CODCCU || ';' || CODPDF || ';' || CODPRO || ';' || CODINT || "
                    "';' "
                    "|| QTDPRO || ';' || VLRUNT || ';' || VLRTOT || ';' || USOFLX || ';' || QTDFAT || ';' || "
                    "VLRFAT || ';' || MAXDCT || ';' || PRCVEN || ';' || PRCTAB || ';' || VLRSTB || ';' || "
                    "TABCOS || ';' || CODCOS || ';' || GERFLX || ';' || ITMPRM || ';' || PDFNOV || ';' || "
                    "CODPDV || ';' || SITIPF || ';' || SITFLX || ';' || DELITM FROM F530IPF WHERE CODPDF = 7")
                .toString(),
            QStringLiteral(
                "1;10;7;100;0;10.0;9.8;98.0;0.0;0.0;0.0;10.0;10.0;10.0;0.0;5.0;3;3.0;N;S;0;D;N;N"));
    }

    void semContaFlex_naoRecusa() {
        auto* t = abre(7, QStringLiteral("DELETE FROM F512VEN"));
        // With no account row there is no balance to compare with, and the add goes through. The
        // use is still worked out and stored: ten units at 9 against the band price of 10 give 10.
        inclui(t, "REFRIGERANTE", 0, "9", "10");
        QCOMPARE(itensGravados(), 1);
        QCOMPARE(campo("USOFLX", 100).toDouble(), 10.0);
    }

    // ---- promotion ----

    void promocao_data() {
        QTest::addColumn<int>("codCon");
        QTest::addColumn<QString>("preco");
        QTest::addColumn<bool>("botao");
        QTest::addColumn<QString>("itmprm");
        QTest::addColumn<double>("vlrunt");
        QTest::addColumn<QString>("mensagem");
        // A promotion needs both the exact promotional price and a payment condition whose MAXDIA
        // fits in PRZMAX. At 28 against 30 the price 7.5 is kept; one cent more, or a MAXDIA of
        // 35, sends the item down the normal path, where the floor raises it to 9.
        QTest::newRow("7.5 com MAXDIA 28 e PRZMAX 30") << 6 << "7.5" << true << "S" << 7.5 << "";
        QTest::newRow("7.51: caminho normal, piso")
            << 6 << "7.51" << true << "N" << 9.0
            << "Desconto acima do PERMITIDO.\n Preço do item foi ajustado!";
        QTest::newRow("MAXDIA 35: nunca promocao")
            << 9 << "7.5" << false << "N" << 9.0
            << "Desconto acima do PERMITIDO.\n Preço do item foi ajustado!";
    }
    void promocao() {
        QFETCH(int, codCon);
        QFETCH(QString, preco);
        QFETCH(bool, botao);
        QFETCH(QString, itmprm);
        QFETCH(double, vlrunt);
        QFETCH(QString, mensagem);
        auto* t = abre(7, QStringLiteral("UPDATE F530PDF SET CODCON = %1 WHERE CODPDF = 7").arg(codCon));
        escolhe(t, "UVA");
        QCOMPARE(t->promocaoAtiva(), botao);
        // The band of 10% is chosen on purpose before the promotional price. A promotional item is
        // stored with TABCOS 0, so the check below shows that the band was put back and not merely
        // left alone.
        faixa(t, 10);
        b.popups().limpaHistorico();
        t->prcPro_changeHandler(preco);
        // The quantity handler recalculates the item, and the floor notice comes from here, before
        // the add. The history is checked now and cleared again so that the add can be judged
        // separately.
        t->qtdPro_changeHandler("10");
        QCOMPARE(b.alerta(), mensagem);
        b.popups().limpaHistorico();
        t->btIncluir_clickHandler();
        QCOMPARE(itensGravados(), 1);
        QCOMPARE(campo("ITMPRM", 300), itmprm);
        QCOMPARE(campo("VLRUNT", 300).toDouble(), vlrunt);
        if (itmprm == QLatin1String("S")) {
            // No flex and the first band, though below the floor.
            QCOMPARE(campo("USOFLX", 300).toDouble(), 0.0);
            QCOMPARE(campo("GERFLX", 300).toDouble(), 0.0);
            QCOMPARE(campo("TABCOS", 300).toDouble(), 0.0);
            QCOMPARE(b.alerta(), QString());
        }
        QVERIFY(!t->promocaoAtiva()); // inactive after every add
    }

    void promocao_botao() {
        auto* t = abre();
        escolhe(t, "UVA");
        t->qtdPro_changeHandler("4");
        t->btPromocao_clickHandler();
        QCOMPARE(t->itemVo().ITMPRM, QStringLiteral("S"));
        // The button brings the promotional price with it: 4 x 7.5 = 30. The discount field shows
        // 0 even though 7.5 is below the normal price.
        QCOMPARE(t->itemVo().VLRTOT, 30.0);
        QCOMPARE(t->desPro(), QStringLiteral("0"));
    }

    // ---- add, take back, list and totals ----

    void duplicado_recusadoAteRetomado() {
        auto* t = abre();
        inclui(t, "REFRIGERANTE", 5, "", "10");
        QCOMPARE(itensGravados(), 1);
        QCOMPARE(t->totPdf(), moeda("R$ 95,00"));
        QCOMPARE(holder->como<Pedido>().TOTPDF, 95.0);
        // The second attempt differs in nothing, so the refusal can come only from the product
        // already being in the order. The row count and total must stay as they were.
        inclui(t, "REFRIGERANTE", 5, "", "10");
        QCOMPARE(b.alerta(), QStringLiteral("Produto já cadastrado para este pedido."));
        QCOMPARE(itensGravados(), 1);
        t->setSelecionado(0);
        t->btRemover_clickHandler();
        // Taking back the last live item turns the list into null again, the same state as in a
        // new order.
        QVERIFY(!b.tv->itemController()->dataProvider());
        QCOMPARE(t->totPdf(), moeda("R$ 0,00"));
        QCOMPARE(holder->como<Pedido>().TOTPDF, 0.0);
        t->btIncluir_clickHandler(); // the same values again
        // The row taken back remains in the table marked as deleted, so the new add makes a second
        // row. Only the new one counts in the list and in the total of 95. It also shows that the
        // duplicate check ignores deleted rows.
        QCOMPARE(itensGravados(), 2);
        QCOMPARE(b.tv->itemController()->dataProvider()->size(), 1);
        QCOMPARE(t->totPdf(), moeda("R$ 95,00"));
    }

    void retomada_mantemFaixaEPrecoAtual() {
        auto* t = abre();
        inclui(t, "REFRIGERANTE", 5, "", "10");
        // The price table changes while the item is in the order. Taking the item back must then
        // keep what was sold, the band and the price of 9.5, but read the present table price of
        // 11.
        b.amb->executaScript("UPDATE F511TAB SET PRCVEN = 11 WHERE CODPRO = 100");
        t->setSelecionado(0);
        t->btRemover_clickHandler();
        QCOMPARE(t->itemVo().CODCOS, 3);
        QCOMPARE(t->itemVo().TABCOS, 5.0);
        QCOMPARE(t->itemVo().MAXDCT, 10.0);
        QCOMPARE(t->itemVo().PRCTAB, 11.0);
        QCOMPARE(t->codPro(), QStringLiteral("100 - REFRIGERANTE 2L"));
        QCOMPARE(t->prcPro(), QStringLiteral("9,5"));
        QCOMPARE(t->qtdPro(), QStringLiteral("10"));
        QCOMPARE(t->tabPro(), QStringLiteral("5"));
        QCOMPARE(t->totPro(), QStringLiteral("R$\u00A095,00"));
        // The discount is worked out again on the new table price: (11 - 9.5) / 11 is 13.636...%,
        // shown as 13,64. On the old price it would have been 5.
        QCOMPARE(t->desPro(), QStringLiteral("13,64"));
        QCOMPARE(b.tv->produtoController()->dataProvider()->size(), 1);
    }

    void remover_semSelecao() {
        auto* t = abre();
        inclui(t, "REFRIGERANTE", 5, "", "10");
        // Adding an item does not select it, so the removal has nothing to work on. It must say so
        // and leave the list whole.
        t->btRemover_clickHandler();
        QCOMPARE(b.alerta(), QStringLiteral("Nenhum item selecionado"));
        QCOMPARE(b.tv->itemController()->dataProvider()->size(), 1);
    }

    void sessentaItens_todosAlcancaveis() {
        // Creates products 1001 to 1060 and one live item for each, at 1 x 2. The order's stored
        // total is set to 120 to match, because the screen starts from that total and does not add
        // up the items when it opens.
        auto* t = abre(
            7, "WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 60) "
               "INSERT INTO F511PRO (CODPRO, CODEMP, CODCCU, DESPRO, CODFAM, UNDPRO, DISPRO, FATPRO) "
               "SELECT 1000 + I, 1, 10, 'ITEM ' || I, 1, 'UN', 1, 0 FROM N; "
               "INSERT INTO F530IPF (CODEMP, CODPDF, CODINT, CODPRO, CODCCU, QTDPRO, VLRUNT, VLRTOT, "
               "USOFLX, GERFLX, SITIPF, SITFLX, PDFNOV, DELITM) SELECT 1, 7, 0, CODPRO, 10, 1, 2, 2, 0, 0, "
               "'D', 'N', 'S', 'N' FROM F511PRO WHERE CODPRO > 1000; "
               "UPDATE F530PDF SET TOTPDF = 120 WHERE CODPDF = 7");
        // A page holds 50 items, so 60 make two pages and the second has the remaining 10.
        QCOMPARE(b.tv->itemController()->dataProvider()->size(), 50);
        QCOMPARE(t->lbPaginas(), QStringLiteral("1...2"));
        t->proximaPagina();
        QCOMPARE(b.tv->itemController()->dataProvider()->size(), 10);
        QCOMPARE(t->lbPaginas(), QStringLiteral("2...2"));
        QCOMPARE(b.tv->itemController()->dataProvider()->last().CODPRO, 1060);
        // The selection is an index in the page on view, not in the whole order: 9 is the tenth
        // row of the second page, product 1060. Taking it back lowers the total from 120 to 118.
        t->setSelecionado(9);
        t->btRemover_clickHandler();
        QCOMPARE(t->totPdf(), moeda("R$ 118,00"));
        // NUMREG carries the count of the whole order in each row, so 59 is expected here although
        // the page itself holds fewer rows.
        QCOMPARE(b.tv->itemController()->dataProvider()->first().NUMREG, 59);
    }

    // ---- back to the header ----

    void voltar_entregaOPedidoSemInstantaneo() {
        auto* t = abre();
        inclui(t, "REFRIGERANTE", 5, "9", "10");
        // Registration is static and goes by name, so it affects every test in the process. The
        // real screen is registered again right after the click and ahead of the first check,
        // since a failing QCOMPARE leaves the function at once and would keep the substitute in
        // place for later tests.
        Navigator::registra<CabecalhoSubstituto>(QStringLiteral("CadastroPedidos"));
        t->btVoltar_clickHandler();
        Navigator::registra<CadastroPedidos>(QStringLiteral("CadastroPedidos"));
        QCOMPARE(b.nomeTela(), QStringLiteral("CadastroPedidos"));
        const QVariantMap m = b.tv->navegador().telaAtual()->dados().toMap();
        QCOMPARE(m.value("retorno").toBool(), true);
        // The very same holder has to come back, not a copy, so that the header goes on observing
        // the object the item screen updated.
        QCOMPARE(m.value("pedido").value<QObject*>(), holder);
        const Pedido p = entregue;
        // Ten units at 9 make 90, and the flex is 0.5 below the band price of 9.5 on each, 5 in
        // all.
        QCOMPARE(p.TOTPDF, 90.0);
        QCOMPARE(p.TOTFLX, 5.0);
        QVERIFY(p.CONTROLE_RETPDV.isNull());
        QVERIFY(p.CONTROLE_PDFORC.isNull());
        // pedido() filled these with 4, 6, 1 and 1, so fields left untouched would add up to 12.
        QCOMPARE(p.CONTROLE_CODOPE + p.CONTROLE_CODCON + p.CONTROLE_CODTAB + p.CONTROLE_CODCID, 0);
        // The list of orders must already show the new total on return. A stale list would still
        // carry the total from before the item was added.
        const auto& l = b.tv->pedidoController()->dataProvider();
        QVERIFY(l);
        QCOMPARE(l->size(), 1);
        QCOMPARE(l->first().CODPDF, 7);
        QCOMPARE(l->first().TOTPDF, 90.0);
    }

    void retomaOUnicoEVolta_cabecalhoRecebeTotaisBaixados() {
        auto* t = abre();
        inclui(t, "REFRIGERANTE", 5, "9", "10");
        t->setSelecionado(0);
        t->btRemover_clickHandler();
        t->btVoltar_clickHandler();
        const Pedido p = holder->como<Pedido>();
        // The item had raised the order to 90 with 5 of flex. Taking it back has to undo both in
        // the holder as well as in the tables, because the header works from the holder.
        QCOMPARE(p.TOTPDF, 0.0);
        QCOMPARE(p.TOTFLX, 0.0);
        QCOMPARE(b.amb->valor("SELECT DELITM FROM F530IPF WHERE CODPDF = 7").toString(), QStringLiteral("S"));
        QCOMPARE(b.amb->valor("SELECT TOTPDF FROM F530PDF WHERE CODPDF = 7").toDouble(), 0.0);
    }

    void gestos() {
        auto* t = abre();
        // The gestures are not symmetric: a swipe to the left does nothing here, while one to the
        // right goes back to the header.
        t->gestoEsquerda();
        QCOMPARE(b.nomeTela(), QStringLiteral("ItensPedido"));
        t->gestoDireita();
        QCOMPARE(b.nomeTela(), QStringLiteral("CadastroPedidos"));
    }

    // ---- picker ----

    void busca_data() {
        QTest::addColumn<QString>("ajuste");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("descricao");
        QTest::addColumn<bool>("ultimas");
        QTest::addColumn<QList<int>>("produtos");
        // Adds four products whose codes contain 12 and gives each a price row. 212 contains the
        // digits without starting with them, so it tells a prefix match from a match anywhere.
        const QString codigos = QStringLiteral(
            "INSERT INTO F511PRO (CODPRO, CODEMP, CODCCU, DESPRO, CODFAM, UNDPRO, DISPRO, FATPRO) "
            "SELECT C, 1, 10, 'CODIGO ' || C, 1, 'UN', 1, 0 FROM (SELECT 12 AS C UNION SELECT 120 UNION "
            "SELECT 1234 UNION SELECT 212); "
            "INSERT INTO F511TAB (CODTAB, CODCCU, CODEMP, CODPRO, DESTAB, PRCVEN, MAXDCT, RJTTAB, CODCOS) "
            "SELECT 1, 10, 1, CODPRO, 'Tabela 1', 1, 0, 0, 5 FROM F511PRO WHERE DESPRO LIKE 'CODIGO %';");
        QTest::newRow("codigo comeca com 12") << codigos << "12"
                                              << "" << false << QList<int>{12, 120, 1234};
        QTest::newRow("codigo comeca com 1") << ""
                                             << "1"
                                             << "" << false << QList<int>{100};
        QTest::newRow("descricao sem caixa") << ""
                                             << ""
                                             << "suco" << false << QList<int>{300, 400};
        // The percent sign is a wildcard in LIKE. Searched as plain text it matches no
        // description, so the expected list is empty; as a wildcard it would bring back every
        // product.
        QTest::newRow("curinga literal") << ""
                                         << ""
                                         << "%" << false << QList<int>{};
        QTest::newRow("ja comprados") << ""
                                      << ""
                                      << "" << true << QList<int>{100, 600};
    }
    void busca() {
        QFETCH(QString, ajuste);
        QFETCH(QString, codigo);
        QFETCH(QString, descricao);
        QFETCH(bool, ultimas);
        QFETCH(QList<int>, produtos);
        auto* t = abre(7, ajuste);
        t->calloutbuttonProduto_openHandler();
        t->setSearchCOD(codigo);
        t->setSearchDES(descricao);
        t->setCkUltPrc(ultimas);
        t->btListar_clickHandler();
        QList<int> l;
        // A search without results may leave the list null or empty, and both end as an empty l.
        // The codes are sorted before the comparison because this test is about which products are
        // found, not their order on the screen.
        if (const auto& d = b.tv->produtoController()->dataProvider())
            for (const Produto& p : *d)
                l << p.CODPRO;
        std::sort(l.begin(), l.end());
        QCOMPARE(l, produtos);
    }

    // More matches than a page: the first page comes before its count, a page asked for before
    // the count waits for it, and the spinner's list grows page by page to the last match.
    void buscaPorPaginas() {
        auto* t = abre(7, QString());
        // Loaded after the screen is open, which is enough because products are read when a search
        // runs and not on opening.
        b.amb->carregaFixture(QStringLiteral("itens_produtos_paginas.sql"));
        auto* produtos = b.tv->produtoController();
        ListaIncremental* lista = t->produtos();
        t->calloutbuttonProduto_openHandler();
        t->setSearchDES(QStringLiteral("produto"));
        t->btListar_clickHandler();
        const int pagina = ProdutoController::tamanhoPagina;
        QCOMPARE(lista->rowCount(), pagina);
        QVERIFY(lista->haMais());
        QCOMPARE(produtos->dataProvider()->size(), pagina);
        // Whether the count has arrived depends on the speed of the machine, so both cases are
        // handled. If it is pending, the request for more is held and the list must not grow yet;
        // otherwise the second page is fetched directly. Both ways lead to two pages.
        if (produtos->contagemPendente()) {
            t->maisProdutos();
            QCOMPARE(lista->rowCount(), pagina);
        } else {
            t->maisProdutos(); // the count came first on a fast machine
        }
        // This check runs the event loop while it waits, which lets the count arrive and release
        // the page held back. A plain QCOMPARE would look too early.
        QTRY_COMPARE(lista->rowCount(), 2 * pagina);
        t->maisProdutos();
        // The 95 matches are more than two pages and no more than three, so this request brings a
        // partly filled last page. The next one finds nothing left and must not repeat or drop
        // rows.
        QCOMPARE(lista->rowCount(), 95);
        QVERIFY(!lista->haMais());
        t->maisProdutos();
        QCOMPARE(lista->rowCount(), 95);
        const auto& l = produtos->dataProvider();
        QCOMPARE(l->size(), 95);
        // Consecutive codes from 1001 show that no row is lost or doubled where pages meet. NUMREG
        // must be 95 also in the rows of the first page, which were loaded before the count was
        // known, and the list shown must hold the same data as the controller.
        for (int k = 0; k < 95; ++k) {
            QCOMPARE(l->at(k).CODPRO, 1001 + k);
            QCOMPARE(l->at(k).NUMREG, 95);
            QCOMPARE(lista->data(lista->index(k), Qt::UserRole).value<Produto>().LSTPRO, l->at(k).LSTPRO);
        }
        // Index 94 lies in the last page, so the pick works on the grown list as a whole and not
        // on a page.
        t->spinnerProduto_clickHandler(94);
        QCOMPARE(t->codPro(), QStringLiteral("1095 - PRODUTO 095"));

        // A new search starts from its first page again; one that fits in a page has no more.
        t->setSearchDES(QStringLiteral("produto 09"));
        t->btListar_clickHandler();
        // "produto 09" matches PRODUTO 090 to 095, six rows. The earlier 95 must be gone and the
        // chosen index back at 0, or it would still point at row 94 of a list with six.
        QCOMPARE(lista->rowCount(), 6);
        QVERIFY(!lista->haMais());
        QCOMPARE(t->indiceProduto(), 0);
    }

    void busca_grupoEFamilia() {
        auto* t = abre();
        t->calloutbuttonProduto_openHandler();
        const auto& g = b.tv->familiaController()->dataProviderGrupo();
        QVERIFY(g);
        int casa = -1;
        // The group is looked up by its text so the test does not rely on its position in the
        // list.
        for (int i = 0; i < g->size(); ++i)
            if (g->at(i).DESGFA == QLatin1String("CASA"))
                casa = i;
        t->spinnerGrupo_clickHandler(casa);
        QVERIFY(t->ckGrupo());
        // Choosing the group already runs the search; btListar is not called in this test.
        QCOMPARE(b.tv->produtoController()->dataProvider()->size(), 1);
        QCOMPARE(b.tv->produtoController()->dataProvider()->first().CODPRO, 500);
        const auto& f = b.tv->familiaController()->dataProvider();
        QVERIFY(f);
        QCOMPARE(f->size(), 2); // "TODOS" and the group's one family
        t->spinnerFamilia_clickHandler(1);
        QVERIFY(t->ckFamilia());
        QCOMPARE(b.tv->produtoController()->dataProvider()->first().CODPRO, 500);
        // The family filter is released before the group one. With both open the search has no
        // condition left and brings six products instead of one.
        t->ckFamilia_clickHandler(false);
        t->ckGrupo_clickHandler(true); // back to "TODOS": no group condition
        QCOMPARE(b.tv->produtoController()->dataProvider()->size(), 6);
    }

    // ---- suggestion ----

    void sugestao_substituiItens() {
        auto* t = abre();
        // An item that the suggestion does not bring is added first. Finding only product 100
        // afterwards shows that the old item was replaced and not kept beside the new one.
        inclui(t, "INTEGRAL", 0, "", "1");
        b.popups().limpaHistorico();
        t->lbSugestao_clickHandler();
        QCOMPARE(b.popups().historico().first(), QStringLiteral("Os ITENS antigos foram APAGADOS!"));
        const auto& l = b.tv->itemController()->dataProvider();
        QVERIFY(l);
        QCOMPARE(l->size(), 1);
        QCOMPARE(l->first().CODPRO, 100);
        // The expected total is read from the stored order instead of being written out, so the
        // test is about agreement: table, holder and screen must show the same figure.
        const double total = b.amb->valor("SELECT TOTPDF FROM F530PDF WHERE CODPDF = 7").toDouble();
        QCOMPARE(holder->como<Pedido>().TOTPDF, total);
        QCOMPARE(t->vTotal(), total);
    }

    void sugestao_precoCorrigidoAvisa() {
        // The last purchase was sold far below today's floor: the suggested item gets repriced.
        auto* t = abre(7, "UPDATE F530IPF SET VLRUNT = 5 WHERE CODPDF = 8");
        t->lbSugestao_clickHandler();
        // The whole history is compared, so this must be the only notice. The order had no items
        // to erase, and therefore the message about erased items must not appear as well.
        QCOMPARE(b.popups().historico(),
                 QStringList{"Alguns ITENS podem ter tido seus VALORES CORRIGIDOS.\nFavor verifique!"});
        QCOMPARE(b.tituloAlerta(), QStringLiteral("Informação"));
        const ItemPedido i = b.tv->itemController()->dataProvider()->first();
        // The last purchase is set to 5, below the floor of 9. The suggestion may not copy that
        // price, so the item has to come out at 9 or more.
        QVERIFY(i.VLRUNT >= 9);
        const double total = b.amb->valor("SELECT TOTPDF FROM F530PDF WHERE CODPDF = 7").toDouble();
        QCOMPARE(holder->como<Pedido>().TOTPDF, total);
        QCOMPARE(t->totPdf(), Formato::preco(total));
    }

    void sugestao_semItensNaoAvisa() {
        auto* t = abre();
        t->lbSugestao_clickHandler();
        // Only the notice about erased items is ruled out here. The suggestion may still say
        // something else, and it must produce a list.
        QVERIFY(!b.popups().historico().contains(QStringLiteral("Os ITENS antigos foram APAGADOS!")));
        QVERIFY(b.tv->itemController()->dataProvider());
    }

    // ---- calculator ----

    void calculadora_data() {
        QTest::addColumn<QString>("teclas");
        QTest::addColumn<QString>("exibe");
        QTest::addColumn<QString>("fita");
        // In the key strings digits are digits, a point is the decimal key, = asks for the result,
        // Z clears everything, A clears the entry and other characters are operators. exibe is the
        // display and fita the tape above it, which is empty after a result.
        QTest::newRow("12 + 3 = 15") << "12+3="
                                     << "15"
                                     << "";
        QTest::newRow("fita enquanto digita") << "12+3"
                                              << "3"
                                              << "12 +";
        // Zero has to count as a real intermediate result: 5 x 0 gives 0 and 0 + 3 gives 3.
        // Treating 0 as "nothing entered yet" would lose the running value.
        QTest::newRow("5*0+3 = 3") << "5*0+3="
                                   << "3"
                                   << "";
        // A second operator with no number between replaces the first, so this is 7 - 2. With =
        // right after an operator, as in the next row, the number on the display serves as second
        // operand: 5 + 5 = 10.
        QTest::newRow("operador trocado") << "7+-2="
                                          << "5"
                                          << "";
        QTest::newRow("5+= da 10") << "5+="
                                   << "10"
                                   << "";
        QTest::newRow("1/3 com dez casas") << "1/3="
                                           << "0,3333333333"
                                           << "";
        // In binary floating point this sum is 0.30000000000000004; rounding to ten decimals
        // brings it to 0,3 on the display.
        QTest::newRow("0.1+0.2") << "0.1+0.2="
                                 << "0,3"
                                 << "";
        QTest::newRow("resultado e o primeiro operando") << "12+3=*2="
                                                         << "30"
                                                         << "";
        // The number read stops at the second comma and is 1,2, while the tape keeps the keys as
        // they were typed.
        QTest::newRow("duas virgulas le 1,2") << "1.2.3+"
                                              << "1,2"
                                              << "1,2,3 +";
        QTest::newRow("virgula inicial") << ".5+"
                                         << "0,5"
                                         << "0,5 +";
        // The running total passes 3333333, 6666666, 11111110 and 16666665 and ends at 16666671.
        // The tape is cut when it gets too long and begins again with the latest entry, but the
        // total keeps everything.
        QTest::newRow("fita longa recomeca") << "1111111+2222222+3333333+4444444+5555555+6+"
                                             << "16666671"
                                             << "6 +";
        QTest::newRow("divisao por zero") << "1/0="
                                          << "Erro"
                                          << "";
        // After an error the next digit starts a new calculation, so 7 + 1 gives 8 with nothing
        // left from the failed division.
        QTest::newRow("depois do erro, novo numero") << "1/0=7+1="
                                                     << "8"
                                                     << "";
        QTest::newRow("limpa tudo depois do erro") << "1/0=Z"
                                                   << "0"
                                                   << "";
        // Clearing the entry keeps the 9 and lets the next operator take the place of the plus: 9
        // - 4 = 5.
        QTest::newRow("limpa entrada troca o operador") << "9+A-4="
                                                        << "5"
                                                        << "";
    }
    void calculadora() {
        QFETCH(QString, teclas);
        QFETCH(QString, exibe);
        QFETCH(QString, fita);
        auto* t = abre();
        Calculadora* c = t->calculadora();
        for (QChar k : teclas) {
            if (k.isDigit())
                c->digito(k.digitValue());
            else if (k == QLatin1Char('.'))
                c->btDecimal_clickHandler();
            else if (k == QLatin1Char('='))
                c->btRes_clickHandler();
            else if (k == QLatin1Char('Z'))
                c->btZera_clickHandler();
            else if (k == QLatin1Char('A'))
                c->btApaga_clickHandler();
            else
                c->operador(QString(k));
        }
        QCOMPARE(c->lbExibe(), exibe);
        QCOMPARE(c->lbCalculo(), fita);
    }
};

QTEST_MAIN(TstTelasItens)
#include "tst_telas_itens.moc"
