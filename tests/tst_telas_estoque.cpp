// The stock-count screens driven through their classes: the date list of a customer, the
// count screen's product picker, quantity rules with a package factor, add and remove.
#include "controllers/ClienteController.h"
#include "controllers/EstoqueController.h"
#include "controllers/FamiliaController.h"
#include "controllers/ProdutoController.h"
#include "tst_telas_comum.h"
#include "views/Clientes.h"
#include "views/EstoqueCliente.h"
#include "views/EstoqueDatas.h"

#include <QTest>

// Tests reach their screen much as a user does: customer list, dates, then the count. The helpers
// come in two kinds: datas(), contados() and produtos() return sorted text for comparing, while
// the index helpers return real row positions for the click handlers. The two must not be mixed,
// since a position in sorted text is not a row on the screen.
class TstTelasEstoque : public QObject {
    Q_OBJECT
private:
    // Built again by monta() for each test, so counts added or removed in one test are not seen by
    // the next.
    BancadaTelas b;

    // The date screen of the customer list row with this legal name, reached from the list.
    EstoqueDatas* datasDe(const QString& razao, const char* agora = "2024-03-07T10:00:00") {
        // The clock is set here, before any screen opens, because a new count takes its date from
        // it.
        b.monta({"telas_estoque.sql"}, agora);
        auto* lista = b.abre<Clientes>("Clientes");
        const auto& d = b.tv->clienteController()->dataProvider();
        // If no row has the name, nothing is selected and the stock button stays on the customer
        // list.
        for (int i = 0; i < d->size(); ++i)
            if (d->at(i).RAZCLI == razao)
                lista->setSelecionado(i);
        lista->btEstoque_clickHandler();
        return b.tv->navegador().atual<EstoqueDatas>();
    }
    QStringList datas() {
        QStringList l;
        if (const auto& d = b.tv->estoqueController()->dataProviderGenerico())
            for (const Generico& g : *d)
                l << g.DATA;
        // Sorted because the tests do not fix the screen's order. The dates are year-month-day
        // text, so sorting them as text also puts them in time order.
        l.sort();
        return l;
    }
    // The position in the controller's own order, as lstDatas_clickHandler() takes it. Returns -1
    // when the date is absent or no list is loaded.
    int indiceData(const QString& data) {
        const auto& l = b.tv->estoqueController()->dataProviderGenerico();
        for (int i = 0; l && i < l->size(); ++i)
            if (l->at(i).DATA == data)
                return i;
        return -1;
    }
    // Each row becomes product/unit=quantity, such as "1001/10=24" or "2001/10=2.5"; whole
    // quantities come out without a decimal part. Sorted as text, so the expected lists have to be
    // written in that order.
    QStringList contados() {
        QStringList l;
        if (const auto& d = b.tv->estoqueController()->dataProvider())
            for (const Estoque& e : *d)
                l << QStringLiteral("%1/%2=%3").arg(e.CODPRO).arg(e.CODCCU).arg(e.QTDEST);
        l.sort();
        return l;
    }
    // The products offered by the picker, not the ones counted. The unit is part of the text
    // because one product can be listed twice, as 1001/10 and 1001/20.
    QStringList produtos() {
        QStringList l;
        if (const auto& d = b.tv->produtoController()->dataProvider())
            for (const Produto& p : *d)
                l << QStringLiteral("%1/%2").arg(p.CODPRO).arg(p.CODCCU);
        l.sort();
        return l;
    }
    // Searches what the picker lists at the moment, so a filter changes the answer and -1 is
    // returned before anything is listed. Product 1001 exists in units 10 and 20, hence the second
    // key.
    int indiceProduto(int codPro, int codCcu = 10) {
        const auto& d = b.tv->produtoController()->dataProvider();
        for (int i = 0; d && i < d->size(); ++i)
            if (d->at(i).CODPRO == codPro && d->at(i).CODCCU == codCcu)
                return i;
        return -1;
    }
    // The count of customer 101 on the given date, with every product of its table listed.
    EstoqueCliente* contagem(const QString& data) {
        // Works for dates that already have a count, 2024-03-01 and 2024-03-05 in the fixture. For
        // another date indiceData() gives -1 and no count would be opened.
        auto* d = datasDe("BAR DO ZE");
        d->lstDatas_clickHandler(indiceData(data));
        d->btVisualizar0_clickHandler();
        auto* t = b.tv->navegador().atual<EstoqueCliente>();
        // Opening the picker and listing come before any product is chosen, because
        // spinnerProduto_clickHandler() takes a position in that list.
        t->calloutbuttonProduto_openHandler();
        t->btListar_clickHandler();
        return t;
    }
    // Looks at the product alone and returns the first match. In a count that holds the same
    // product in two units, it cannot tell them apart.
    int linhaContada(int codPro) {
        const auto& d = b.tv->estoqueController()->dataProvider();
        for (int i = 0; d && i < d->size(); ++i)
            if (d->at(i).CODPRO == codPro)
                return i;
        return -1;
    }

private slots:
    // Runs after each test and data row, also after a failure, so an open confirmation is closed
    // before the application is destroyed.
    void cleanup() { b.desmonta(); }

    // ---- dates ----

    void datas_tituloEListaDoCliente() {
        auto* d = datasDe("BAR DO ZE");
        QCOMPARE(d->titulo(), QStringLiteral("Estoque do cliente nº 101 - ZE BAR"));
        QCOMPARE(datas(), (QStringList{"2024-03-01", "2024-03-05"}));
        // The reference carries the customer's code in its numeric field, a double, hence 101.0.
        QCOMPARE(d->referencia().VALOR, 101.0);
    }

    void datas_semFantasiaTerminaEmTraco() {
        auto* d = datasDe("SEM FANTASIA LTDA");
        // Customer 102 has no trade name. The title does not fall back on the legal name; it keeps
        // the dash and the space after it.
        QCOMPARE(d->titulo(), QStringLiteral("Estoque do cliente nº 102 - "));
        QVERIFY(d->dataProvider().isEmpty());
    }

    void datas_semClienteSoVoltaEInicio() {
        b.monta({"telas_estoque.sql"});
        // Opened directly, with no customer passed. The title then has no number, and the new and
        // open buttons leave the user on this screen.
        auto* d = b.abre<EstoqueDatas>("EstoqueDatas");
        QCOMPARE(d->titulo(), QStringLiteral("Estoque do cliente nº"));
        d->btNovo_clickHandler();
        d->btVisualizar0_clickHandler();
        QCOMPARE(b.nomeTela(), QStringLiteral("EstoqueDatas"));
        d->btHome_clickHandler();
        QCOMPARE(b.nomeTela(), QStringLiteral("MenuPrincipal"));
    }

    void datas_abrirSoComDataEscolhida() {
        auto* d = datasDe("BAR DO ZE");
        d->btVisualizar0_clickHandler(); // no date chosen yet
        QCOMPARE(b.nomeTela(), QStringLiteral("EstoqueDatas"));
        d->lstDatas_clickHandler(indiceData("2024-03-01"));
        d->btVisualizar0_clickHandler();
        auto* t = b.tv->navegador().atual<EstoqueCliente>();
        QVERIFY(t);
        QCOMPARE(t->titulo(), QStringLiteral("Estoque do cliente nº 101 - ZE BAR"));
        // The screen shows day/month/year, while the count keeps 2024-03-01 as its date.
        QCOMPARE(t->datEst(), QStringLiteral("01/03/2024"));
        QCOMPARE(contados(), (QStringList{"1001/10=24", "2001/10=2.5"}));
    }

    void novaContagem_deHojeOuAExistente_data() {
        QTest::addColumn<QString>("agora");
        QTest::addColumn<QStringList>("linhas");
        // The bench's clock decides the case. On the 7th the customer has no count, so an empty
        // one starts; on the 5th there is one already, and the same button opens it with its row
        // instead of starting a second.
        QTest::newRow("dia sem contagem") << "2024-03-07T10:00:00" << QStringList{};
        QTest::newRow("dia que ja tem contagem") << "2024-03-05T10:00:00" << QStringList{"1002/10=3"};
    }
    void novaContagem_deHojeOuAExistente() {
        QFETCH(QString, agora);
        QFETCH(QStringList, linhas);
        // The temporary byte array lives until the end of this whole statement, so the pointer
        // stays valid while datasDe() uses it. Keeping the pointer in a variable first would leave
        // it dangling.
        auto* d = datasDe("BAR DO ZE", agora.toLatin1().constData());
        d->btNovo_clickHandler();
        auto* t = b.tv->navegador().atual<EstoqueCliente>();
        QVERIFY(t);
        QCOMPARE(t->pendente().DATEST, agora.left(10));
        QCOMPARE(contados(), linhas);
    }

    void excluirContagem_confirmaEApaga() {
        auto* d = datasDe("BAR DO ZE");
        d->btDeletar_clickHandler(); // nothing selected: not even asked
        QCOMPARE(b.popups().quantidade(), 0);
        d->lstDatas_clickHandler(0);
        // Position 0 may be either date, as the screen's order is not fixed by these tests, so the
        // chosen date is read back before it is deleted.
        const QString alvo = d->referencia().DATA;
        d->btDeletar_clickHandler();
        QCOMPARE(b.alerta(), QStringLiteral("Confirma a exclusão?"));
        QCOMPARE(b.tituloAlerta(), QStringLiteral("Confirmação"));
        b.popups().cancelaTopo();
        QCOMPARE(datas().size(), 2);
        // The date is not chosen again: cancelling keeps the selection, so the second click asks
        // once more.
        d->btDeletar_clickHandler();
        b.popups().okTopo();
        QCOMPARE(datas().size(), 1);
        QVERIFY(!datas().contains(alvo));
        // Checks the table as well as the list: the deletion removes the rows of the customer for
        // that date, not just the entry on the screen.
        QCOMPARE(
            b.amb
                ->valor(QStringLiteral("SELECT COUNT(*) FROM F511EST WHERE CODCLI = 101 AND DATEST = '%1'")
                            .arg(alvo))
                .toInt(),
            0);
    }

    void clienteDoAparelho_compartilhaOCodigo0() {
        auto* d = datasDe("BBB DO APARELHO");
        // Customers created on the device have customer code 0, and counts are found by that code,
        // so this customer sees the dates of code 0 whichever of them they were made for.
        QCOMPARE(datas(), QStringList{"2024-03-02"});
        d->lstDatas_clickHandler(0);
        d->btVisualizar0_clickHandler();
        auto* t = b.tv->navegador().atual<EstoqueCliente>();
        // The first customer of code 0 by name gives the title.
        QCOMPARE(t->titulo(), QStringLiteral("Estoque do cliente nº 0 - AAA"));
        QCOMPARE(contados(), QStringList{"1001/10=1"});
    }

    // ---- the count ----

    void quantidade_toqueSobeParaEmbalagemInteira_data() {
        QTest::addColumn<int>("produto");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("mostrado");
        QTest::addColumn<double>("quantidade");
        // A tap goes to the next multiple above the quantity and never stays where it is. With a
        // factor of 12: 0, 5 and 2.5 go to 12, while 12 and 13 go to 24.
        QTest::newRow("fator 12, de 0") << 1001 << ""
                                        << "12" << 12.0;
        QTest::newRow("fator 12, de 5") << 1001 << "5"
                                        << "12" << 12.0;
        QTest::newRow("fator 12, multiplo exato ganha mais uma") << 1001 << "12"
                                                                 << "24" << 24.0;
        QTest::newRow("fator 12, de 13") << 1001 << "13"
                                         << "24" << 24.0;
        QTest::newRow("fator 12, virgula decimal") << 1001 << "2,5"
                                                   << "12" << 12.0;
        // With a factor of 0 there is no multiple to go up to, so the typed 7 becomes 0.
        QTest::newRow("fator 0 zera") << 1002 << "7"
                                      << "0" << 0.0;
        // Product 0 means that the test chooses none. Without a product there is no factor, and
        // the result is again 0.
        QTest::newRow("sem produto zera") << 0 << "7"
                                          << "0" << 0.0;
    }
    void quantidade_toqueSobeParaEmbalagemInteira() {
        QFETCH(int, produto);
        QFETCH(QString, digitado);
        QFETCH(QString, mostrado);
        QFETCH(double, quantidade);
        auto* t = contagem("2024-03-05");
        // The product is chosen before the quantity is typed, because choosing one sets the
        // quantity back to 0. In the other order each row would start from 0.
        if (produto)
            t->spinnerProduto_clickHandler(indiceProduto(produto));
        if (!digitado.isEmpty())
            t->qtdEst_changeHandler(digitado);
        t->lbQuantidade_clickHandler();
        QCOMPARE(t->qtdEst(), mostrado);
        QCOMPARE(t->pendente().QTDEST, quantidade);
    }

    void quantidade_digitadaAntesDoProdutoZera() {
        auto* t = contagem("2024-03-05");
        t->qtdEst_changeHandler("5");
        t->spinnerProduto_clickHandler(indiceProduto(1001));
        // The pending number and the text on screen are both checked, since they are held
        // separately and have to be reset together.
        QCOMPARE(t->pendente().QTDEST, 0.0);
        QCOMPARE(t->qtdEst(), QStringLiteral("0"));
        QCOMPARE(t->codPro(), QStringLiteral("1001 - AGUA MINERAL 500ML"));
    }

    void incluir_recusasEmOrdem() {
        auto* t = contagem("2024-03-01");
        // The checks run in the order product, quantity, repeated product. Each step below clears
        // the cause of the one before, so the next message can appear.
        t->btIncluir_clickHandler();
        QCOMPARE(b.tituloAlerta(), QStringLiteral("Erro"));
        QCOMPARE(b.alerta(), QStringLiteral("Informe o produto."));
        t->spinnerProduto_clickHandler(indiceProduto(1002));
        t->qtdEst_changeHandler("dois");
        t->btIncluir_clickHandler();
        QCOMPARE(b.tituloAlerta(), QStringLiteral("Erro"));
        QVERIFY2(b.alerta().startsWith(QStringLiteral("Quantidade inválida")), qPrintable(b.alerta()));
        // Choosing another product also replaces the unreadable "dois" with 0, which is a valid
        // quantity. That is what lets this attempt get as far as the check for a repeated product.
        t->spinnerProduto_clickHandler(indiceProduto(1001)); // already in this count
        t->btIncluir_clickHandler();
        QCOMPARE(b.alerta(), QStringLiteral("Produto já cadastrado."));
        QCOMPARE(contados(), (QStringList{"1001/10=24", "2001/10=2.5"}));
    }

    void incluir_quantidadeRecusada_data() {
        QTest::addColumn<QString>("digitado");
        QTest::newRow("texto") << "dois";
        QTest::newRow("negativa") << "-3";
        QTest::newRow("negativa com virgula") << "-0,5";
        // Twenty digits are more than a 64-bit integer can hold, while the next row would fit in
        // 32 bits. Both are refused, so the limit is on the quantity itself and not on the type.
        QTest::newRow("vinte noves") << "99999999999999999999";
        QTest::newRow("um bilhao") << "1000000000";
    }
    void incluir_quantidadeRecusada() {
        QFETCH(QString, digitado);
        auto* t = contagem("2024-03-01");
        // Product 1002 is not in this count yet, so neither a missing nor a repeated product can
        // be the reason for the refusal.
        t->spinnerProduto_clickHandler(indiceProduto(1002));
        t->qtdEst_changeHandler(digitado);
        t->btIncluir_clickHandler();
        QCOMPARE(b.tituloAlerta(), QStringLiteral("Erro"));
        QVERIFY2(b.alerta().startsWith(QStringLiteral("Quantidade inválida")), qPrintable(b.alerta()));
        QCOMPARE(contados(), (QStringList{"1001/10=24", "2001/10=2.5"}));
    }

    void incluir_gravaComVirgulaDecimal() {
        auto* t = contagem("2024-03-01");
        t->spinnerProduto_clickHandler(indiceProduto(1001, 20)); // same product, other unit: another row
        // Blanks around the number are dropped and the comma is read as the decimal mark, which
        // gives 2.5.
        t->qtdEst_changeHandler(" 2,5 ");
        t->btIncluir_clickHandler();
        // A successful inclusion shows no message. What tells the user is the new row and the
        // emptied product and quantity fields.
        QCOMPARE(b.popups().quantidade(), 0);
        QCOMPARE(contados(), (QStringList{"1001/10=24", "1001/20=2.5", "2001/10=2.5"}));
        QCOMPARE(t->codPro(), QString(""));
        QCOMPARE(t->qtdEst(), QStringLiteral("0"));
        t->spinnerProduto_clickHandler(indiceProduto(1002));
        t->btIncluir_clickHandler(); // a quantity of 0 is accepted
        QVERIFY(contados().contains("1002/10=0"));
    }

    void remover_semSelecao() {
        auto* t = contagem("2024-03-01");
        t->btRemover_clickHandler();
        QCOMPARE(b.alerta(), QStringLiteral("Nenhum item selecionado"));
        QCOMPARE(b.tituloAlerta(), QStringLiteral("Erro"));
    }

    void remover_eIncluirDeNovoComOutraQuantidade() {
        auto* t = contagem("2024-03-01");
        t->setSelecionado(linhaContada(1001));
        t->btRemover_clickHandler();
        QCOMPARE(contados(), QStringList{"2001/10=2.5"});
        // Removing a row puts its product and quantity back into the fields, so a count is
        // corrected by removing, changing and including again.
        QCOMPARE(t->codPro(), QStringLiteral("1001 - AGUA MINERAL 500ML"));
        QCOMPARE(t->qtdEst(), QStringLiteral("24"));
        // The text alone is not enough: the package factor comes from the product object, and
        // without it the tap below would give 0 instead of 36.
        QVERIFY(t->produtoVo().has_value());
        t->lbQuantidade_clickHandler(); // the chosen product is back: 24 becomes 36
        QCOMPARE(t->qtdEst(), QStringLiteral("36"));
        t->btIncluir_clickHandler();
        QCOMPARE(contados(), (QStringList{"1001/10=36", "2001/10=2.5"}));
    }

    void remover_oUltimoFazAContagemSumir() {
        auto* t = contagem("2024-03-05");
        // This count has a single row, 1002/10, so position 0 is both its first and its last. A
        // date exists just as long as it has rows, which is why going back no longer lists
        // 2024-03-05.
        t->setSelecionado(0);
        t->btRemover_clickHandler();
        QCOMPARE(contados(), QStringList{});
        t->btVoltar_clickHandler();
        QCOMPARE(b.nomeTela(), QStringLiteral("EstoqueDatas"));
        QCOMPARE(datas(), QStringList{"2024-03-01"});
    }

    void listar_filtros_data() {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("descricao");
        QTest::addColumn<bool>("comprados");
        QTest::addColumn<QStringList>("esperado");
        QTest::newRow("tudo") << ""
                              << "" << false << QStringList{"1001/10", "1001/20", "1002/10", "2001/10"};
        // The code is compared as text from its beginning: "100" finds 1001 and 1002 but not 2001.
        QTest::newRow("inicio do codigo") << "100"
                                          << "" << false << QStringList{"1001/10", "1001/20", "1002/10"};
        // Typed in lower case, and a part of the description is enough.
        QTest::newRow("parte da descricao") << ""
                                            << "deter" << false << QStringList{"2001/10"};
        // With both texts empty, the tick box alone does the filtering. Product 1001 stays in both
        // of its units.
        QTest::newRow("comprados antes, sem bonificacao") << ""
                                                          << "" << true << QStringList{"1001/10", "1001/20"};
    }
    void listar_filtros() {
        QFETCH(QString, codigo);
        QFETCH(QString, descricao);
        QFETCH(bool, comprados);
        QFETCH(QStringList, esperado);
        // The picker has already listed everything at this point, so the comparison shows that a
        // new listing replaces the old one and does not add to it.
        auto* t = contagem("2024-03-01");
        t->setSearchCOD(codigo);
        t->setSearchDES(descricao);
        t->setCkUltPrc(comprados);
        t->btListar_clickHandler();
        QCOMPARE(produtos(), esperado);
    }

    void listar_grupoEFamilia() {
        auto* t = contagem("2024-03-01");
        QCOMPARE(t->grupos().size(), 3); // TODOS, CASA, FRIOS
        // Choosing a group does three things at once, with no click on the list button: it ticks
        // the box, filters the products and cuts the families down to those of the group.
        t->spinnerGrupo_clickHandler(1); // CASA
        QVERIFY(t->ckGrupo());
        QCOMPARE(produtos(), QStringList{"2001/10"});
        QCOMPARE(t->familias().size(), 2); // TODOS and LIMPEZA
        t->ckGrupo_clickHandler(false);
        QCOMPARE(t->indiceGrupo(), 0);
        QCOMPARE(produtos().size(), 4);
        t->spinnerFamilia_clickHandler(1);
        QVERIFY(t->ckFamilia());
        QVERIFY(produtos().size() < 4);
    }

    void grupoSemFamilias_voltarATodosRestauraAsFamilias() {
        auto* t = contagem("2024-03-01");
        b.amb->executaScript("INSERT INTO F511GFA (CODGFA, CODCCU, CODEMP, DESGFA) VALUES (3, 10, 1, 'VAZIO');");
        // The controller keeps the groups it has loaded. Emptying them makes the next opening of
        // the picker read the table again and find VAZIO.
        b.tv->familiaController()->setDataProviderGrupo(std::nullopt);
        t->calloutbuttonProduto_openHandler();
        QCOMPARE(t->grupos().size(), 4); // TODOS, CASA, FRIOS, VAZIO
        t->spinnerGrupo_clickHandler(3);
        QVERIFY(t->familias().isEmpty());
        QCOMPARE(produtos(), QStringList{});
        t->ckGrupo_clickHandler(false);
        QCOMPARE(t->familias().size(), 4); // TODOS and the three families again
        t->spinnerGrupo_clickHandler(0); // TODOS: no group filter any more
        QCOMPARE(produtos().size(), 4);
    }

    void semGruposNemFamilias_listarFuncionaSemEscolha() {
        auto* t = contagem("2024-03-01");
        b.amb->executaScript("DELETE FROM F511GFA; DELETE FROM F511FAM;");
        // Both kept lists are emptied, families and groups, or the picker would still offer what
        // was loaded before the rows were deleted.
        b.tv->familiaController()->setDataProvider(std::nullopt);
        b.tv->familiaController()->setDataProviderGrupo(std::nullopt);
        t->calloutbuttonProduto_openHandler();
        QVERIFY(t->grupos().isEmpty());
        QVERIFY(t->familias().isEmpty());
        // Position 0 does not exist in an empty list. This click and the two ticks after it have
        // to pass without an error, and the listing below has to run without a pop-up.
        t->spinnerGrupo_clickHandler(0); // nothing to choose
        t->ckGrupo_clickHandler(true);
        t->ckFamilia_clickHandler(true);
        t->setSearchCOD("1001");
        t->btListar_clickHandler();
        QCOMPARE(b.popups().quantidade(), 0);
        QCOMPARE(produtos(), QStringList{}); // a product whose family is in no group is never listed
    }

    void clienteQueNuncaComprou_nadaComprado() {
        auto* d = datasDe("SEM FANTASIA LTDA");
        // This customer has no dates to choose, so the count is reached through the new button,
        // for the day of the bench's clock.
        d->btNovo_clickHandler();
        auto* t = b.tv->navegador().atual<EstoqueCliente>();
        // For a customer who has bought nothing, the filter has to give an empty list; having no
        // purchases must not be taken as having no filter.
        t->setCkUltPrc(true);
        t->btListar_clickHandler();
        QCOMPARE(produtos(), QStringList{});
    }
};

// Supplies main() and runs the private slots as tests; functions ending in _data feed rows to the
// test of the same name. The moc include has to follow because the Q_OBJECT class is declared in a
// .cpp file.
QTEST_MAIN(TstTelasEstoque)
#include "tst_telas_estoque.moc"
