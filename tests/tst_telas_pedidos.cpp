// The order header, the orders list and the supervisor screen driven through their classes on
// a small fixture: the header's checks and tints, numbering and dates, the save chain's stops
// and notices, the abandon, the locked orders, the copies, the list's paging and filters, and
// the release code from the supervisor screen to the header.
#include "controllers/ItemController.h"
#include "controllers/PedidoController.h"
#include "platform/Formato.h"
#include "tst_telas_comum.h"
#include "views/CadastroPedidos.h"
#include "views/ItensPedido.h"
#include "views/Pedidos.h"
#include "views/SenhaSupervisor.h"
#include "views/componentes/Cores.h"

#include <QTest>

// Drives the order screens through their public handlers, as a user's taps would, and checks the
// alerts, the current screen and the rows left in the database. Each test builds the bench with a
// fixed clock, alters rows by SQL if it needs to, then opens a screen and acts on it. The helpers
// lead to the two common starting points, a stored order and a new order with its four choices
// made, and read back headers and items as text. Cleanup takes the bench down, so nothing passes
// from one test or data row to the next. SQL changes must come after the bench is built and before
// the screen that reads them opens.
class TstTelasPedidos : public QObject {
    Q_OBJECT
private:
    // The bench is shared by all tests but is only usable between monta and the cleanup slot.
    BancadaTelas b;

    // The default clock is part of the expected results: order dates, the CODNOW stamp and the
    // worked release code all rest on 7 March 2024 at 10:00.
    void monta(const char* agora = "2024-03-07T10:00:00") { b.monta({"telas_pedidos.sql"}, agora); }
    // The stored order with this number, as the list hands it over.
    CadastroPedidos* abreGravado(int codPdf) {
        // Goes through the list rather than opening the header directly, so that going back from
        // the header lands on the list. The start date is set far back because by default the list
        // shows the current day alone.
        auto* lista = b.abre<Pedidos>("Pedidos");
        lista->setSearchINI("01/01/2000");
        lista->btFiltar_clickHandler();
        // Must be read after the filter has run. The holder is null when nothing matches, hence
        // the test on d in the loop.
        const auto& d = b.tv->pedidoController()->dataProvider();
        for (int i = 0; d && i < d->size(); ++i)
            if (d->at(i).CODPDF == codPdf)
                lista->setSelecionado(i);
        // Shows whichever row is selected, so the number asked for has to exist in the fixture or
        // have been inserted before this helper is called.
        lista->btVisualizar_clickHandler();
        return b.tv->navegador().atual<CadastroPedidos>();
    }
    // A new order with customer, transaction, operation and condition picked by their codes.
    CadastroPedidos* novoCom(int codCli, int codTra, int codOpe, int codCon) {
        // Starts from the list for the same reason as abreGravado. The customer is chosen before
        // the rest because the operation list stays null until there is one. The customer's code
        // goes in the CPF search field, and row 0 is then taken as the match.
        b.abre<Pedidos>("Pedidos")->btNovo_clickHandler();
        auto* t = b.tv->navegador().atual<CadastroPedidos>();
        t->setSearchCPF(QString::number(codCli));
        t->btListar_clickHandler();
        t->selecionaCliente(0);
        // Comes last so that these choices replace the ones that picking a customer brings over
        // from that customer's latest order.
        escolhe(t, codTra, codOpe, codCon);
        return t;
    }
    // Turns codes into list positions, since the handlers take an index. Each list is opened
    // before it is read because the open handler is what loads it. A code that is not offered is
    // passed over silently and the earlier choice stays, so a wrong code shows up only in the
    // later checks.
    void escolhe(CadastroPedidos* t, int codTra, int codOpe, int codCon) {
        auto* pc = b.tv->pedidoController();
        t->calloutbuttonTransacao_openHandler();
        for (int i = 0; i < pc->dataProviderTransacao()->size(); ++i)
            if (pc->dataProviderTransacao()->at(i).CODTRA == codTra)
                t->spinnerTransacao_clickHandler(i);
        t->calloutbuttonOperacao_openHandler();
        for (int i = 0; i < pc->dataProviderOperacao()->size(); ++i)
            if (pc->dataProviderOperacao()->at(i).CODOPE == codOpe)
                t->spinnerOperacao_clickHandler(i);
        t->calloutbuttonPagamento_openHandler();
        for (int i = 0; i < pc->dataProviderCondicao()->size(); ++i)
            if (pc->dataProviderCondicao()->at(i).CODCON == codCon)
                t->spinnerCondicao_clickHandler(i);
    }
    // A stored typed order 30 of this customer and condition, with one item per (cost centre, total).
    void gravado30(int codCli, int codCon, const QList<QPair<int, double>>& itens, double usoFlx = 0) {
        // The header total is summed from the items so that the two agree when the save chain
        // compares or reprices. Flex use is written in full to the header and to each item, so
        // pass it with a single item.
        double total = 0;
        for (const auto& i : itens)
            total += i.second;
        // The row is typed (SITPDF 'D'), already saved (PDFNOV 'N'), not a budget, and dated on
        // the default clock's day, so it opens for editing and appears in today's list.
        b.amb->executaScript(QStringLiteral("INSERT INTO F530PDF (CODINT, CODEMP, CODPDF, CODNOW, CODVEN, "
                                            "CODCLI, CODNOV, CODTRA, CODCON, CODOPE, "
                                            "TOTPDF, TOTFLX, OBSCLI, SITPDF, SITFLX, PDFORC, RETPDV, DATPDF, "
                                            "PDFNOV) VALUES (0, 1, 30, '', 150, %1, 0, "
                                            "1, %2, 4, %3, %4, '', 'D', 'N', 'N', 'N', '2024-03-07', 'N');")
                                 .arg(codCli)
                                 .arg(codCon)
                                 .arg(total)
                                 .arg(usoFlx));
        // Quantity is fixed at 1, so the unit price equals the line total and the one argument %3
        // fills the unit, total, sale and table price columns. Cost centre 10 gets product 100 and
        // any other gets product 200.
        for (const auto& i : itens)
            b.amb->executaScript(
                QStringLiteral(
                    "INSERT INTO F530IPF (CODEMP, CODPDF, CODINT, CODPRO, CODCCU, CODPDV, QTDPRO, VLRUNT, "
                    "VLRTOT, USOFLX, QTDFAT, VLRFAT, MAXDCT, PRCVEN, PRCTAB, VLRSTB, TABCOS, CODCOS, GERFLX, "
                    "ITMPRM, SITIPF, SITFLX, PDFNOV, DELITM) VALUES (1, 30, 0, %1, %2, 0, 1, %3, %3, %4, 0, "
                    "0, 0, %3, %3, 0, 0, 3, 0, 'N', 'D', 'N', 'N', 'N');")
                    .arg(i.first == 10 ? 100 : 200)
                    .arg(i.first)
                    .arg(i.second)
                    .arg(usoFlx));
    }
    // Returns operation, budget flag, unsaved flag and total, joined by semicolons. Callers pick
    // parts by position, for example section 2 for PDFNOV, so the order must not change. A missing
    // row gives an empty string, which is how the tests prove a header was deleted or never
    // written.
    QString cabecalho(int codPdf) {
        return b.amb
            ->valor(QStringLiteral(
                        "SELECT CODOPE || ';' || PDFORC || ';' || PDFNOV || ';' || TOTPDF FROM F530PDF "
                        "WHERE CODPDF = %1")
                        .arg(codPdf))
            .toString();
    }
    // One string per item with its columns joined by bars, such as 100|9.5|10|60|S|N. Ordering by
    // rowid keeps two snapshots comparable line by line. Rows flagged DELITM are included, so an
    // empty list means the rows are really gone.
    QStringList itens(int codPdf) {
        return b.amb->linhas(
            QStringLiteral("SELECT CODPRO, PRCVEN, VLRUNT, VLRTOT, PDFNOV, DELITM FROM F530IPF "
                           "WHERE CODPDF = %1 ORDER BY rowid")
                .arg(codPdf));
    }
    // Tests clear this list just before the step they check, so that comparing the whole list also
    // proves that no extra notice was raised.
    const QStringList& historico() { return b.popups().historico(); }
    // From the item screen back to a header built afresh with the same order.
    CadastroPedidos* voltaDosItens() {
        // Any header pointer the caller held before belongs to the earlier screen, so the caller
        // must go on with the one returned here.
        auto* itens = b.tv->navegador().atual<ItensPedido>();
        // Null here means the item screen never opened, for instance because the chain stopped.
        // Callers check it with QVERIFY and so fail cleanly instead of crashing.
        if (!itens)
            return nullptr;
        itens->btVoltar_clickHandler();
        return b.tv->navegador().atual<CadastroPedidos>();
    }

private slots:
    // Qt Test runs this after every test function and after every data row, also when a check
    // failed part way, which is why each test calls monta itself.
    void cleanup() { b.desmonta(); }

    // ---- header: opening ----

    void novo_umAlertaComQuatroLinhasEQuatroCores() {
        // All four missing choices have to come in a single alert, in screen order, each with its
        // own line break.
        monta();
        b.abre<Pedidos>("Pedidos")->btNovo_clickHandler();
        auto* t = b.tv->navegador().atual<CadastroPedidos>();
        QCOMPARE(t->campos().value("sitPdf").toString(), QStringLiteral("Digitado"));
        QVERIFY(!t->venSubVisivel());
        t->btItens_clickHandler();
        QCOMPARE(b.popups().quantidade(), 1);
        QCOMPARE(b.alerta(), QStringLiteral("Informe o cliente!\nInforme a transação!\nInforme a operação!\n"
                                            "Informe a condição de pagamento!\n"));
        QCOMPARE(b.tituloAlerta(), QStringLiteral("Erro"));
        // The field names are those of the screen, so the payment condition is conPgt here
        // although the order keeps it in CODCON.
        for (const char* c : {"codCli", "codTra", "codOpe", "conPgt"})
            QCOMPARE(t->cor(c), Cores::erro());
        // A refused header must not leave an unsaved row behind, since that row would take up an
        // order number.
        QCOMPARE(b.amb->valor("SELECT COUNT(*) FROM F530PDF WHERE PDFNOV = 'S'").toInt(), 0);
        QCOMPARE(b.nomeTela(), QStringLiteral("CadastroPedidos"));
    }

    // The next number is the highest in use plus one: an empty table gives 1, and 23 gives 24. The
    // last row sets the clock late in the evening, where taking the date in UTC instead of local
    // time could give the 8th.
    void novo_numeroEData_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("agora");
        QTest::addColumn<int>("numero");
        QTest::addColumn<QString>("data");
        QTest::newRow("primeiro pedido") << "DELETE FROM F530PDF;"
                                         << "2024-03-07T10:00:00" << 1 << "07/03/2024";
        QTest::newRow("depois do 23") << ""
                                      << "2024-03-07T10:00:00" << 24 << "07/03/2024";
        // Order 40 belongs to salesperson 200 but has 150 as substitute. It still counts for 150,
        // so the next number is 41 and not 24.
        QTest::newRow("substituto conta") << "INSERT INTO F530PDF (CODINT, CODEMP, CODPDF, CODVEN, VENSUB, "
                                             "CODCLI, CODNOV, SITPDF, DATPDF, PDFNOV) "
                                             "VALUES (0, 1, 40, 200, '150', 8, 0, 'D', '2024-03-01', 'N');"
                                          << "2024-03-07T10:00:00" << 41 << "07/03/2024";
        QTest::newRow("23h30 locais") << ""
                                      << "2024-03-07T23:30:00" << 24 << "07/03/2024";
    }
    // The script runs before the screen opens because number and date are already set by the time
    // the header is on screen.
    void novo_numeroEData() {
        QFETCH(QString, script);
        QFETCH(QString, agora);
        // The temporary byte array lives until the end of this statement, so its pointer is valid
        // for the whole call to monta but must not be kept beyond it.
        monta(agora.toLatin1().constData());
        if (!script.isEmpty())
            b.amb->executaScript(script);
        auto* t = b.abre<CadastroPedidos>("CadastroPedidos");
        QFETCH(int, numero);
        QFETCH(QString, data);
        QCOMPARE(t->pedidoVo().CODPDF, numero);
        QCOMPARE(t->campos().value("datPdf").toString(), data);
        QCOMPARE(t->pedidoVo().CODCLI, -1);
        QCOMPARE(t->vControle(), QStringLiteral("I"));
    }

    // Picks three customers in a row on one header: an ordinary one, a blocked one and one served
    // as a substitute. The order of the steps matters, because the refusal is proved by the first
    // customer staying in place.
    void cliente_bloqueadoRecusadoEAvisoEVendedorSubstituto() {
        monta();
        auto* t = b.abre<CadastroPedidos>("CadastroPedidos");
        t->calloutbuttonOperacao_openHandler();
        QVERIFY(!b.tv->pedidoController()->dataProviderOperacao()); // nothing before a customer
        t->setSearchCPF("5");
        t->btListar_clickHandler();
        t->selecionaCliente(0);
        QCOMPARE(t->pedidoVo().CODCLI, 5);
        QCOMPARE(t->pedidoVo().CODTRA, 1); // from order 7, the latest of the customer
        QCOMPARE(t->pedidoVo().CODOPE, 4);
        QCOMPARE(t->campos().value("conPgt").toString(), QStringLiteral("A vista"));
        QCOMPARE(t->campos().value("codCid").toString(), QStringLiteral("SAO PAULO - SP"));
        QCOMPARE(t->campos().value("redCli").toString(), QStringLiteral("REDE"));
        QVERIFY(!t->venSubVisivel());
        b.popups().limpaHistorico();

        // The code search is emptied so that only the name search decides what row 0 is.
        t->setSearchCPF("");
        t->setSearchDES("Bloq");
        t->btListar_clickHandler();
        t->selecionaCliente(0);
        QCOMPARE(historico(), QStringList{"Não é permitido emitir pedido!\nCliente BLOQUEADO."});
        // Both the order and the customer object must still hold 5. If only one were rolled back,
        // the later checks would use one customer's rules on another's order.
        QCOMPARE(t->pedidoVo().CODCLI, 5);
        QCOMPARE(t->clienteVo().CODCLI, 5);
        // The refusal is closed so that the next alert read is the new customer's notice.
        b.popups().fechaTodos();

        t->setSearchDES("Ana");
        t->btListar_clickHandler();
        t->selecionaCliente(0);
        // This text is only a notice: unlike the blocked customer, customer 8 is accepted and the
        // order changes to it.
        QCOMPARE(b.alerta(), QStringLiteral("Cobrar na entrega"));
        QCOMPARE(t->pedidoVo().CODCLI, 8);
        // The order goes to the customer's own salesperson, 200, while 150 moves to the substitute
        // field. That field is text and CODVEN is a number, hence the different comparisons.
        QCOMPARE(t->pedidoVo().CODVEN, 200);
        QCOMPARE(t->pedidoVo().VENSUB, QStringLiteral("150"));
        QVERIFY(t->venSubVisivel());
        QCOMPARE(t->campos().value("venSub").toString(), QStringLiteral("Maria"));
        // Transaction and condition fall back to 0, so nothing chosen for customer 5 leaks into
        // the order of customer 8.
        QCOMPARE(t->pedidoVo().CODTRA, 0); // no order of this customer on the device
        QCOMPARE(t->pedidoVo().CODCON, 0);
    }

    // The condition must fit the transaction in both directions: one that generates no title
    // cannot take a debit condition, and one that does needs it. Transaction 1 with condition 6 is
    // the accepted pair.
    void validacao_transacaoECondicao_data() {
        QTest::addColumn<int>("codTra");
        QTest::addColumn<int>("codCon");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("bonificacao com debito")
            << 2 << 6 << "Esta transação NÃO GERA título.\nInforme uma condição de pagto. valida!";
        QTest::newRow("titulo sem debito")
            << 3 << 8 << "Esta transação GERA título.\nInforme uma condição de pagto. valida!";
        QTest::newRow("valida") << 1 << 6 << "";
    }
    void validacao_transacaoECondicao() {
        QFETCH(int, codTra);
        QFETCH(int, codCon);
        QFETCH(QString, mensagem);
        monta();
        // Customer 5 suits this test because choosing it raises no notice, so the valid row can
        // expect an empty alert.
        auto* t = novoCom(5, codTra, 4, codCon);
        b.popups().limpaHistorico();
        QCOMPARE(t->validaCampos(), mensagem.isEmpty());
        QCOMPARE(b.alerta(), mensagem);
        // The tint follows the result: the condition field turns to the error colour only when the
        // pair is refused.
        QCOMPARE(t->cor("conPgt"), mensagem.isEmpty() ? Cores::normal() : Cores::erro());
    }

    // Opening the items of a new order already writes its header, flagged PDFNOV 'S' until the
    // real save.
    void itens_novoGravaCabecalhoNaoSalvo() {
        monta();
        auto* t = novoCom(5, 1, 4, 6);
        t->setObsPdf("Portão azul");
        t->btItens_clickHandler();
        // CODNOW is the fixed clock written as day, month and year, a comma, then hours, minutes
        // and seconds: 7 March 2024 at 10:00:00 gives 07032024,100000.
        QCOMPARE(
            b.amb->valor("SELECT PDFNOV || ';' || CODNOW || ';' || OBSCLI FROM F530PDF WHERE CODPDF = 24")
                .toString(),
            QStringLiteral("S;07032024,100000;Portão azul"));
        QCOMPARE(b.nomeTela(), QStringLiteral("ItensPedido"));
        // The item screen works on the one holder, and the header built on its return keeps the
        // initial snapshot taken when the edit began.
        QCOMPARE(b.tv->pedidoController()->dataProvider()->size(), 1);
        auto* volta = voltaDosItens();
        QVERIFY(volta);
        QCOMPARE(volta->pedidoVo().CODPDF, 24);
        // These initial values are what an abandon goes back to, so they must survive the trip
        // through the item screen and not be taken again from the current state.
        QCOMPARE(volta->pedidoVo().INICIAL_CODOPE, 4);
        QCOMPARE(volta->pedidoVo().INICIAL_CODTAB, 1);
        QCOMPARE(volta->pedidoVo().OBSCLI, QStringLiteral("Portão azul"));
        // Although its row now exists, the order must still count as new; otherwise an abandon
        // would restore it instead of deleting it.
        QCOMPARE(volta->novo(), QStringLiteral("S"));
    }

    // One order in each situation that is past typing, with the tint its situation is shown in.
    void gravado_situacoesNaoDigitadasSoSeVeem_data() {
        QTest::addColumn<int>("codPdf");
        QTest::addColumn<QString>("cor");
        QTest::newRow("enviado") << 20 << "#1b1b4b";
        QTest::newRow("faturado") << 21 << "#007249";
        QTest::newRow("cancelado") << 22 << "#f42c2c";
    }
    // Tries each way of changing a locked order and compares the stored rows with snapshots taken
    // before the screen opened.
    void gravado_situacoesNaoDigitadasSoSeVeem() {
        QFETCH(int, codPdf);
        QFETCH(QString, cor);
        monta();
        const QString antes = cabecalho(codPdf);
        const QStringList itensAntes = itens(codPdf);
        auto* t = abreGravado(codPdf);
        QVERIFY(!t->editavel());
        QCOMPARE(t->corSituacao(), cor);
        // Order 22 is the cancelled one, and the cancel reason shows for it alone.
        QCOMPARE(t->motCanVisivel(), codPdf == 22);
        // Both setters are called as if the fields were enabled, because the lock has to hold in
        // the class itself and not just in the look of the screen.
        t->ckOrcamento_changeHandler(true);
        t->setObsPdf("mudado");
        QCOMPARE(t->pedidoVo().PDFORC, QStringLiteral("N"));
        // Pressing save leaves the order and the screen as they were. The items button still opens
        // the item screen for reading, and neither may write anything.
        t->btSalvar_clickHandler();
        t->btItens_clickHandler();
        QCOMPARE(b.nomeTela(), QStringLiteral("ItensPedido"));
        QCOMPARE(cabecalho(codPdf), antes);
        QCOMPARE(itens(codPdf), itensAntes);
        t = voltaDosItens();
        // The header built on the way back must work out the lock again from the order it
        // receives.
        QVERIFY(t && !t->editavel());
        QCOMPARE(cabecalho(codPdf), antes);
        t->btVoltar_clickHandler(); // no question, nothing undone
        QCOMPARE(b.nomeTela(), QStringLiteral("Pedidos"));
        QCOMPARE(cabecalho(codPdf), antes);
    }

    // Each row breaks one reference of order 7: the customer is removed from the device, or the
    // condition is changed to 99, which is not on offer.
    void gravado_semClienteOuCondicaoAvisaSemQuebrar_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("cliente fora do aparelho") << "DELETE FROM F510CLI WHERE CODCLI = 5;"
                                                  << "O cliente deste pedido não está no aparelho.";
        QTest::newRow("condição não oferecida")
            << "UPDATE F530PDF SET CODCON = 99 WHERE CODPDF = 7;"
            << "A condição de pagamento deste pedido não é oferecida ao cliente.";
    }
    void gravado_semClienteOuCondicaoAvisaSemQuebrar() {
        QFETCH(QString, sql);
        QFETCH(QString, mensagem);
        monta();
        auto* lista = b.abre<Pedidos>("Pedidos");
        // Row 0 is order 7, the only one dated on the clock's day, so the default filter is
        // enough.
        lista->setSelecionado(0);
        // A copy taken before the script runs. The header is opened with this copy, as if the data
        // had changed after the list was loaded.
        Pedido p = lista->pedidoVo();
        QCOMPARE(p.CODPDF, 7);
        b.amb->executaScript(sql);
        // The SQL changes only the stored row, so the copy has to get the same condition by hand.
        if (sql.contains("CODCON"))
            p.CODCON = 99;
        b.popups().limpaHistorico();
        auto* c = b.abre<CadastroPedidos>("CadastroPedidos", QVariant::fromValue(p));
        QVERIFY(c);
        // value(0) gives an empty string when there was no notice, so the comparison fails with a
        // readable message instead of asserting on an empty list.
        QCOMPARE(historico().value(0), mensagem);
        QCOMPARE(b.tituloAlerta(), QStringLiteral("Erro"));
        if (sql.contains("CODCON")) {
            QCOMPARE(c->pedidoVo().CODCON, 0); // a typed order asks for it again
            b.popups().fechaTodos();
            c->btSalvar_clickHandler();
            QCOMPARE(b.alerta(), QStringLiteral("Informe a condição de pagamento!\n"));
        }
    }

    // ---- save chain ----

    void salvar_pedidoMinimo_data() {
        QTest::addColumn<double>("total");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("499.99 para")
            << 499.99
            << "Para esta condição de pagamento o PEDIDO MÍNIMO é de \n500 por CENTRO DE CUSTO.\n\n"
               "Bebidas = 499.99\nVerifique!";
        QTest::newRow("500 passa") << 500.0 << "";
    }
    void salvar_pedidoMinimo() {
        QFETCH(double, total);
        QFETCH(QString, mensagem);
        monta();
        // The credit limit is raised well out of reach so that its warning cannot get into the
        // history compared below.
        b.amb->executaScript("UPDATE F510CLI SET LIMCRE = 100000 WHERE CODCLI = 5;");
        // Condition 7 is the one that carries the minimum. The other save tests use condition 6,
        // where an order of 20 can be saved.
        gravado30(5, 7, {{10, total}});
        auto* t = abreGravado(30);
        b.popups().limpaHistorico();
        t->btSalvar_clickHandler();
        if (mensagem.isEmpty()) {
            QCOMPARE(b.nomeTela(), QStringLiteral("Pedidos"));
            QVERIFY(historico().isEmpty());
        } else {
            QCOMPARE(historico(), QStringList{mensagem});
            QCOMPARE(b.nomeTela(), QStringLiteral("CadastroPedidos"));
        }
    }

    // The customer already owes 90, so an order of 20 makes 110. A limit of 100 is passed and
    // warned about, while a limit of exactly 110 is reached but not passed.
    void salvar_limiteDeCredito_data() {
        QTest::addColumn<int>("limite");
        QTest::addColumn<bool>("avisa");
        QTest::newRow("90 + 20 passa de 100") << 100 << true;
        QTest::newRow("limite 110") << 110 << false;
    }
    void salvar_limiteDeCredito() {
        QFETCH(int, limite);
        QFETCH(bool, avisa);
        monta();
        b.amb->executaScript(QStringLiteral("UPDATE F510CLI SET LIMCRE = %1 WHERE CODCLI = 5;").arg(limite));
        gravado30(5, 6, {{10, 20}});
        auto* t = abreGravado(30);
        b.popups().limpaHistorico();
        t->btSalvar_clickHandler();
        // Looks for this one warning instead of comparing the whole history, so other notices do
        // not disturb the test.
        QCOMPARE(
            historico().contains("Atenção : Com esse Pedido o cliente vai passar seu limite \nde crédito e o "
                                 "pedido poderá ser CANCELADO!"),
            avisa);
        // The same for both rows: going over the limit warns but does not stop the save.
        QCOMPARE(b.nomeTela(), QStringLiteral("Pedidos"));
    }

    // The item is in cost centre 20, for which operation 9 is not allowed. Eight operations are,
    // so the message breaks them into lines of 3, 3 and 2, with a comma at each line end except
    // the last.
    void salvar_operacoesValidasTresPorLinha() {
        monta();
        gravado30(5, 6, {{20, 50}});
        // Changed by SQL because gravado30 always writes operation 4.
        b.amb->executaScript("UPDATE F530PDF SET CODOPE = 9 WHERE CODPDF = 30;");
        auto* t = abreGravado(30);
        b.popups().limpaHistorico();
        t->btSalvar_clickHandler();
        QCOMPARE(historico(),
                 QStringList{"Operação inválida para os itens informados. Verifique!\n\nOperações validas:\n"
                             "Normal,Op1,Op2,\nOp3,Op4,Op5,\nOp6,Op7"});
    }

    // The code is compared as exact text, so a blank on either side or a leading zero makes it
    // wrong even where the number would be equal. A field with nothing but blanks counts as no
    // code, and the order is then saved as a budget. The right code saves a real order even when
    // the budget box was ticked.
    void salvar_titulosEmAtraso_data() {
        QTest::addColumn<QString>("senha"); // "certa" stands for the derived code
        QTest::addColumn<bool>("orcamentoMarcado");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("pdfOrc"); // "" when nothing is saved
        QTest::newRow("sem senha vira orçamento")
            << "" << false << "Pedido salvo como ORÇAMENTO.\nCliente está com títulos em atraso!"
            << "S";
        QTest::newRow("senha errada") << "123" << false << "Senha de Liberação inválida!"
                                      << "";
        QTest::newRow("certa com branco") << "certa " << false << "Senha de Liberação inválida!"
                                          << "";
        QTest::newRow("branco antes da certa") << " certa" << false << "Senha de Liberação inválida!"
                                               << "";
        QTest::newRow("zero antes da certa") << "0certa" << false << "Senha de Liberação inválida!"
                                             << "";
        QTest::newRow("só brancos vira orçamento")
            << "   " << false << "Pedido salvo como ORÇAMENTO.\nCliente está com títulos em atraso!"
            << "S";
        QTest::newRow("certa salva pedido mesmo marcado") << "certa" << true << ""
                                                          << "N";
    }
    // Takes the code from the supervisor screen and types it into the header, so the test fails if
    // the two screens ever derive it differently.
    void salvar_titulosEmAtraso() {
        QFETCH(QString, senha);
        QFETCH(bool, orcamentoMarcado);
        QFETCH(QString, mensagem);
        QFETCH(QString, pdfOrc);
        monta();
        // Customer 6 is the one with overdue titles, which is what makes the chain ask for the
        // code.
        gravado30(6, 6, {{10, 20}});
        // The supervisor reads the code for order 30 of salesperson 150 dated today.
        b.abre<Pedidos>("Pedidos");
        auto* sup = b.abre<SenhaSupervisor>("SenhaSupervisor");
        // The date is left at its default, today, which matches the date gravado30 stores. Order,
        // date and salesperson must agree on both sides for the code to be accepted.
        sup->setCodPdf("30");
        sup->btListar_clickHandler();
        // Position 2 is Maria, salesperson 150, who owns order 30.
        sup->spinnerVendedor_clickHandler(2); // by name: Ana, Carlos, Maria
        sup->btSenha_clickHandler();
        const QString codigo = sup->senPdf();
        QCOMPARE(codigo, QStringLiteral("2851943")); // worked by hand for 07/03/2024, 30, 150
        auto* t = abreGravado(30);
        t->ckOrcamento_changeHandler(orcamentoMarcado);
        // Works on a copy because replace changes the string in place. The row "0certa" becomes
        // 02851943, and rows without the word go in as they are.
        t->setSenOrc(QString(senha).replace("certa", codigo));
        b.popups().limpaHistorico();
        t->btSalvar_clickHandler();
        QCOMPARE(historico(), mensagem.isEmpty() ? QStringList{} : QStringList{mensagem});
        // An empty expected flag means the save was refused, so the header has to stay open for
        // another try.
        if (pdfOrc.isEmpty()) {
            QCOMPARE(b.nomeTela(), QStringLiteral("CadastroPedidos"));
        } else {
            QCOMPARE(b.nomeTela(), QStringLiteral("Pedidos"));
            // Operation 4, the expected budget flag, saved, total 20. For the budget rows this
            // reads 4;S;N;20.0.
            QCOMPARE(cabecalho(30), QStringLiteral("4;%1;N;20.0").arg(pdfOrc));
        }
    }

    // A negative balance alone does not block a save; only an order that uses flex is stopped by
    // it.
    void salvar_saldoFlexNegativo_data() {
        QTest::addColumn<double>("uso");
        QTest::addColumn<bool>("salva");
        QTest::newRow("usa flex") << 5.0 << false;
        QTest::newRow("sem flex") << 0.0 << true;
    }
    void salvar_saldoFlexNegativo() {
        QFETCH(double, uso);
        QFETCH(bool, salva);
        monta();
        // The balance starts at -10, and the raised credit limit keeps that warning out of the
        // history.
        b.amb->executaScript("UPDATE F512VEN SET CNTSAL = -10 WHERE CODVEN = 150 AND CODEMP = 1;"
                             "UPDATE F510CLI SET LIMCRE = 100000 WHERE CODCLI = 5;");
        gravado30(5, 6, {{10, 20}}, uso);
        auto* t = abreGravado(30);
        b.popups().limpaHistorico();
        t->btSalvar_clickHandler();
        QCOMPARE(b.nomeTela(), salva ? QStringLiteral("Pedidos") : QStringLiteral("CadastroPedidos"));
        // The message gives the balance after this order: -10 less the 5 it uses is -15.
        if (!salva)
            QCOMPARE(historico(),
                     QStringList{"Alguns ITENS tiveram seus VALORES CORRIGIDOS.\nSaldo de FLEX insuficiente "
                                 "para SALVAR o pedido.\nSaldo FLEX = -15. Verifique!"});
    }

    // The row of order 7 stays in the table and is only flagged as deleted. The chain must count
    // live items, not rows.
    void salvar_semItens() {
        monta();
        b.amb->executaScript("UPDATE F530IPF SET DELITM = 'S' WHERE CODPDF = 7;");
        auto* t = abreGravado(7);
        b.popups().limpaHistorico();
        t->btSalvar_clickHandler();
        QCOMPARE(historico(), QStringList{"Pedido não tem ITENS cadastrados.\nVerifique!"});
    }

    // A chain stopped after it repriced leaves the items as they were before it began, and the
    // repricing notice is given only for prices that stay.
    void salvar_paradaDesfazRepreco_data() {
        QTest::addColumn<int>("saldo");
        QTest::addColumn<bool>("salva");
        QTest::newRow("flex insuficiente") << -100 << false;
        QTest::newRow("flex suficiente salva") << 1000 << true;
    }
    // Both rows change the operation of order 7 from 4 to 9, which makes the save reprice the
    // items. Only the flex balance decides whether the new prices are kept.
    void salvar_paradaDesfazRepreco() {
        QFETCH(int, saldo);
        QFETCH(bool, salva);
        monta();
        b.amb->executaScript(QStringLiteral("UPDATE F512VEN SET CNTSAL = %1 WHERE CODVEN = 150 AND CODEMP = 1;"
                                            "UPDATE F510CLI SET LIMCRE = 100000 WHERE CODCLI = 5;")
                                 .arg(saldo));
        // Sold below the band price that operation 9 gives: it uses flex there.
        b.amb->executaScript("UPDATE F530IPF SET VLRUNT = 9, VLRTOT = 90 WHERE CODPDF = 7;"
                             "UPDATE F530PDF SET TOTPDF = 90 WHERE CODPDF = 7;");
        // Taken after the price was lowered to 9, so it holds the state that a stopped save has to
        // bring back.
        const QStringList antes = itens(7);
        auto* t = abreGravado(7);
        escolhe(t, 1, 9, 6);
        b.popups().limpaHistorico();
        t->btSalvar_clickHandler();
        if (!salva) {
            QCOMPARE(historico().size(), 1);
            // The flex message begins "Alguns ITENS tiveram" and the repricing notice "Alguns
            // ITENS podem", so this start tells them apart. With one entry in the history, the
            // repricing notice cannot have been given.
            QVERIFY(historico().first().startsWith("Alguns ITENS tiveram"));
            QCOMPARE(itens(7), antes);
            // The header keeps operation 4 and total 90: the new choice lives only on the screen
            // until the whole chain has passed.
            QCOMPARE(cabecalho(7), QStringLiteral("4;N;N;90.0"));
            return;
        }
        QCOMPARE(historico(),
                 QStringList{"Alguns ITENS podem ter tido seus VALORES CORRIGIDOS.\nFavor verifique!"});
        QCOMPARE(b.nomeTela(), QStringLiteral("Pedidos"));
        // The saved branch only asks that the prices moved, since the exact band price is not what
        // this test is about.
        QVERIFY(itens(7) != antes);
        QCOMPARE(cabecalho(7).section(';', 0, 0), QStringLiteral("9"));
    }

    // ---- abandon ----

    void abandono_restauraCabecalhoERepreca() {
        // The abandon has to undo rows that were already written, because going to the items
        // stored the new operation and the new prices.
        monta();
        const QStringList antes = itens(7);
        auto* t = abreGravado(7);
        escolhe(t, 1, 9, 6);
        t->setObsPdf("outra");
        t->btItens_clickHandler(); // the chain reprices for operation 9 and stores the header
        QCOMPARE(cabecalho(7).section(';', 0, 0), QStringLiteral("9"));
        QVERIFY(itens(7) != antes);
        // Clears what the chain raised, so that the alert read further down is the abandon
        // question.
        b.popups().fechaTodos();
        t = voltaDosItens();
        QVERIFY(t);
        // The two snapshots part here: the initial operation stays at 4, where the edit began,
        // while the control one has followed the repricing to 9.
        QCOMPARE(t->pedidoVo().INICIAL_CODOPE, 4);
        QCOMPARE(t->pedidoVo().CONTROLE_CODOPE, 9);
        t->btVoltar_clickHandler();
        QCOMPARE(b.alerta(),
                 QStringLiteral("As alterações no pedido não serão salvas.\nDeseja realmente voltar?"));
        // Nothing is undone before this confirmation; pressing back only asks.
        b.popups().okTopo();
        QCOMPARE(b.nomeTela(), QStringLiteral("Pedidos"));
        // Prices must come back exactly, not just the operation, so the whole item snapshot is
        // compared.
        QCOMPARE(itens(7), antes);
        // The observation is checked as well, because it was changed together with the operation
        // and must return to its stored text.
        QCOMPARE(b.amb->valor("SELECT CODOPE || ';' || OBSCLI FROM F530PDF WHERE CODPDF = 7").toString(),
                 QStringLiteral("4;Entregar cedo"));
    }

    // A new order has no earlier state to return to, so its abandon deletes the header and the
    // items.
    void abandono_novoApagaCabecalhoEItens() {
        monta();
        auto* t = novoCom(5, 1, 4, 6);
        t->btItens_clickHandler();
        t = voltaDosItens();
        QVERIFY(t);
        // Stands in for an item added on the item screen: it has number 24 and the unsaved flag,
        // like the header written a moment before.
        b.tv->itemController()->executaComando("INSERT INTO F530IPF (CODEMP, CODPDF, CODINT, CODPRO, CODCCU, "
                                               "QTDPRO, VLRUNT, VLRTOT, PDFNOV, DELITM) "
                                               "VALUES (1, 24, 0, 100, 10, 1, 10, 10, 'S', 'N')");
        // Leaves by the home button, which must ask the same question and clean up as back does
        // but end on the main menu.
        t->btHome_clickHandler();
        b.popups().okTopo();
        QCOMPARE(b.nomeTela(), QStringLiteral("MenuPrincipal"));
        QVERIFY(cabecalho(24).isEmpty());
        QVERIFY(itens(24).isEmpty());
    }

    // ---- copies ----

    void copia_pendentesAbreComSaldo() {
        monta();
        // Mode CP copies only what is still pending. Order 21 is worth 100 with 40 invoiced, so
        // the copy is worth 60.
        auto* t = b.abre<CadastroPedidos>(
            "CadastroPedidos",
            QVariantMap{{"pedido", QVariant::fromValue(abreGravado(21)->pedidoVo())}, {"modo", "CP"}});
        QCOMPARE(t->pedidoVo().CODPDF, 24);
        QCOMPARE(t->pedidoVo().TOTPDF, 60.0);
        // The source is invoiced, but its copy starts as typed and can be edited.
        QCOMPARE(t->pedidoVo().SITPDF, QStringLiteral("D"));
        // At a unit value of 10, a total of 60 is the pending part only. The item is stored at
        // once under the new number and flagged unsaved, like its header.
        QCOMPARE(itens(24), QStringList{"100|9.5|10|60|S|N"});
        QCOMPARE(cabecalho(24), QStringLiteral("4;N;S;60.0"));
    }

    // Order 23 has a transaction and a condition that do not fit together, so its full copy cannot
    // be completed when the header opens.
    void copia_invalidaNaoDeixaItens() {
        monta();
        // Kept by value because opening the next screen replaces the header it came from.
        const Pedido origem = abreGravado(23)->pedidoVo();
        b.popups().limpaHistorico();
        auto* t = b.abre<CadastroPedidos>(
            "CadastroPedidos", QVariantMap{{"pedido", QVariant::fromValue(origem)}, {"modo", "CT"}});
        QCOMPARE(historico(),
                 QStringList{"Esta transação NÃO GERA título.\nInforme uma condição de pagto. valida!"});
        // The copy is held back and not dropped, and nothing is written under number 24 in the
        // meantime.
        QVERIFY(t->copiaPendente());
        QVERIFY(itens(24).isEmpty());
        QVERIFY(cabecalho(24).isEmpty());
        // A new order started now does not inherit anything.
        b.popups().fechaTodos();
        // Corrects the same header with a valid set of choices. Going to the items then carries
        // out the pending copy, which is why exactly one item and an unsaved header appear under
        // 24.
        escolhe(t, 1, 4, 6);
        t->btItens_clickHandler();
        QCOMPARE(itens(24).size(), 1);
        QCOMPARE(cabecalho(24).section(';', 2, 2), QStringLiteral("S"));
    }

    // ---- orders list ----

    void lista_paginas_data() {
        QTest::addColumn<int>("pedidos");
        QTest::addColumn<QStringList>("rotulos");
        QTest::newRow("120") << 120 << QStringList{"1...3", "2...3", "3...3", "3...3"};
        QTest::newRow("100") << 100 << QStringList{"1...2", "2...2", "2...2"};
    }
    void lista_paginas() {
        QFETCH(int, pedidos);
        QFETCH(QStringList, rotulos);
        monta();
        // The recursive query numbers the orders from 1 up to the amount asked for, all dated on
        // the clock's day so that the default filter shows them.
        b.amb->executaScript(
            QStringLiteral("DELETE FROM F530PDF; WITH RECURSIVE s(i) AS (SELECT 1 UNION ALL SELECT "
                           "i + 1 FROM s WHERE i < %1) INSERT INTO F530PDF (CODINT, CODEMP, CODPDF, "
                           "CODVEN, CODCLI, CODNOV, SITPDF, PDFORC, DATPDF, PDFNOV) SELECT 0, 1, i, 150, "
                           "5, 0, 'D', 'N', '2024-03-07', 'N' FROM s;")
                .arg(pedidos));
        auto* t = b.abre<Pedidos>("Pedidos");
        QTRY_COMPARE(t->lbPaginas(), rotulos.first()); // the count comes after the first page
        for (int i = 1; i < rotulos.size(); ++i) {
            t->proximaPagina();
            QCOMPARE(t->lbPaginas(), rotulos.at(i));
        }
        // Integer division gives the first row of the last page: 119 / 50 * 50 is 100 for 120
        // orders, and 99 / 50 * 50 is 50 for 100.
        QCOMPARE(t->paginador().inicio(), (pedidos - 1) / 50 * 50);
        // A delete on the last page reloads the first page and counts the pages again.
        t->setSelecionado(0);
        t->btDeletar_clickHandler();
        b.popups().okTopo();
        QCOMPARE(t->paginador().inicio(), 0);
        // Waits with QTRY because the count arrives later through the event loop. One order less
        // leaves 119 or 99, which still fill 3 and 2 pages.
        QTRY_COMPARE(t->lbPaginas(), QStringLiteral("1...%1").arg(Paginador::paginas(pedidos - 1, 50)));
        // On the first page, going back must have no effect.
        t->paginaAnterior();
        QCOMPARE(t->lbPaginas(), QStringLiteral("1...%1").arg(Paginador::paginas(pedidos - 1, 50)));
    }

    // The number filter matches by prefix, so 12 finds 1 + 10 + 100 = 111 orders.
    void lista_numeroComeca() {
        monta();
        b.amb->executaScript(
            "DELETE FROM F530PDF; WITH RECURSIVE s(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM s "
            "WHERE i < 1300) INSERT INTO F530PDF (CODINT, CODEMP, CODPDF, CODVEN, CODCLI, CODNOV, "
            "SITPDF, PDFORC, DATPDF, PDFNOV) SELECT 0, 1, i, 150, 5, 0, 'D', 'N', '2024-03-07', 'N' "
            "FROM s;");
        auto* t = b.abre<Pedidos>("Pedidos");
        t->setSearchCOD("12");
        t->btFiltar_clickHandler();
        // 12, 120 to 129 and 1200 to 1299: pages of 50, 50 and 11.
        QTRY_COMPARE(t->lbPaginas(), QStringLiteral("1...3"));
        t->proximaPagina();
        t->proximaPagina();
        QCOMPARE(b.tv->pedidoController()->dataProvider()->size(), 11);
        // The lowest match comes last on the last page, so orders of the same day end with the
        // smallest number.
        QCOMPARE(b.tv->pedidoController()->dataProvider()->last().CODPDF, 12);
        // The percent sign must be taken as text, not as an SQL wildcard. As a wildcard it would
        // find every number starting with 1; as text it finds none and the holder is null.
        t->setSearchCOD("1%");
        t->btFiltar_clickHandler();
        QVERIFY(!b.tv->pedidoController()->dataProvider());
    }

    void lista_datasPadraoLocaisE31Dias() {
        monta("2024-03-07T22:30:00"); // already the 8th in UTC
        // The two orders are put on either side of the range's first day: 5 February falls just
        // outside and 6 February just inside.
        b.amb->executaScript("UPDATE F530PDF SET DATPDF = '2024-02-05' WHERE CODPDF = 22;"
                             "UPDATE F530PDF SET DATPDF = '2024-02-06' WHERE CODPDF = 23;");
        auto* t = b.abre<Pedidos>("Pedidos");
        QCOMPARE(b.tv->pedidoController()->dataProvider()->size(), 1); // order 7, dated today locally
        t->calloutFiltro_openHandler();
        // The range is 31 days with both ends counted. February 2024 has 29 days, so the 6th to
        // the 29th gives 24 and March adds 7.
        QCOMPARE(t->searchINI(), QStringLiteral("06/02/2024"));
        QCOMPARE(t->searchFIM(), QStringLiteral("07/03/2024"));
        t->btFiltar_clickHandler();
        QStringList numeros;
        for (const Pedido& p : *b.tv->pedidoController()->dataProvider())
            numeros << QString::number(p.CODPDF);
        // Order 22, one day too old, is missing. The numbers are compared in the order the list
        // shows them.
        QCOMPARE(numeros, (QStringList{"7", "20", "21", "23"}));
    }

    void lista_dataInvalidaRecusada() {
        monta();
        auto* t = b.abre<Pedidos>("Pedidos");
        // A well-formed date that does not exist. It must be refused with the field's label in the
        // message, not rolled over into March.
        t->setSearchFIM("31/02/2024");
        t->btFiltar_clickHandler();
        QVERIFY(b.alerta().contains("\"Data final\""));
        QCOMPARE(b.tituloAlerta(), QStringLiteral("Erro"));
    }

    void lista_faturadoFiltraJaEExcluirSoDigitado() {
        monta();
        auto* t = b.abre<Pedidos>("Pedidos");
        t->setSearchINI("01/01/2024");
        // No filter button is pressed after this: choosing a situation reloads the list by itself.
        t->spinnerSituacao_clickHandler(4);
        QCOMPARE(t->sitPed(), QStringLiteral("F"));
        QCOMPARE(b.tv->pedidoController()->dataProvider()->size(), 1);
        t->setSelecionado(0);
        QVERIFY(!t->podeDeletar());
        QCOMPARE(t->detalhes().value("totFat").toString(), Formato::moeda(40));
        // For an invoiced order the delete does nothing at all, so not even the question appears.
        t->btDeletar_clickHandler();
        QCOMPARE(b.popups().quantidade(), 0);

        t->spinnerSituacao_clickHandler(2); // Digitado
        t->setSelecionado(0);
        QVERIFY(t->podeDeletar());
        t->btDeletar_clickHandler();
        QCOMPARE(b.alerta(), QStringLiteral("Confirma a exclusão do pedido n°7?"));
        b.popups().okTopo();
        QVERIFY(cabecalho(7).isEmpty());
        // The items must go with their header, or they would turn up again under a number that is
        // used a second time.
        QVERIFY(itens(7).isEmpty());
        QCOMPARE(t->paginador().inicio(), 0);
        QCOMPARE(t->lbPaginas(), QString(""));
    }

    // Sent, invoiced and cancelled orders with a pending balance get the second question; typed
    // ones and other situations are copied whole. Cancelling that question is an answer and copies
    // everything, while closing it drops the copy.
    void lista_copiaPergunta_data() {
        QTest::addColumn<int>("codPdf");
        QTest::addColumn<QString>("situacao"); // "" as stored
        QTest::addColumn<int>("segunda");      // -1 no second question; 0 cancel; 1 OK; 2 closed
        QTest::addColumn<QString>("modo");     // "" nothing pushed
        QTest::newRow("digitado copia inteiro") << 7 << "" << -1 << "CT";
        QTest::newRow("faturado pendente ok") << 21 << "" << 1 << "CP";
        QTest::newRow("faturado pendente cancela") << 21 << "" << 0 << "CT";
        QTest::newRow("faturado pendente fechado") << 21 << "" << 2 << "";
        QTest::newRow("enviado pendente ok") << 21 << "E" << 1 << "CP";
        QTest::newRow("cancelado pendente ok") << 21 << "C" << 1 << "CP";
        QTest::newRow("outra situação copia inteiro") << 21 << "L" << -1 << "CT";
    }
    void lista_copiaPergunta() {
        QFETCH(int, codPdf);
        QFETCH(QString, situacao);
        QFETCH(int, segunda);
        QFETCH(QString, modo);
        monta();
        // Order 21 is reused for the other situations because it already has a pending balance of
        // 60; only its situation needs to change.
        if (!situacao.isEmpty())
            b.amb->executaScript(QStringLiteral("UPDATE F530PDF SET SITPDF = '%1' WHERE CODPDF = %2;")
                                     .arg(situacao)
                                     .arg(codPdf));
        auto* t = b.abre<Pedidos>("Pedidos");
        t->setSearchINI("01/01/2024");
        t->btFiltar_clickHandler();
        const auto& d = b.tv->pedidoController()->dataProvider();
        for (int i = 0; i < d->size(); ++i)
            if (d->at(i).CODPDF == codPdf)
                t->setSelecionado(i);
        t->btCopiar_clickHandler();
        QCOMPARE(b.alerta(), codPdf == 7
                                 ? QStringLiteral("Deseja realizar CÓPIA do pedido n°7\nValor: 95?")
                                 : QStringLiteral("Deseja realizar CÓPIA do pedido n°21\nValor: 100?"));
        // Answers the first question. The second, if there is one, opens only after this.
        b.popups().okTopo();
        if (segunda >= 0) {
            QVERIFY(b.alerta().startsWith("Deseja copiar SOMENTE ITENS NA PENDENCIA ?"));
            if (segunda == 1)
                b.popups().okTopo();
            else if (segunda == 0)
                b.popups().cancelaTopo();
            else
                b.popups().fechaTopo();
        }
        if (modo.isEmpty()) {
            QCOMPARE(b.nomeTela(), QStringLiteral("Pedidos"));
            return;
        }
        // Copying may leave notices open, so they are closed before the header is inspected.
        b.popups().fechaTodos();
        auto* c = b.tv->navegador().atual<CadastroPedidos>();
        QVERIFY(c);
        // The total shows which copy was made: 60 for the pending items alone, 95 or 100 for the
        // whole of order 7 or 21.
        QCOMPARE(c->pedidoVo().TOTPDF, modo == "CP" ? 60.0 : (codPdf == 7 ? 95.0 : 100.0));
    }

    // ---- supervisor ----

    void supervisor_dataDeHojeEFaltas() {
        // The date starts filled in and so keeps its normal tint, while order and salesperson are
        // reported together and no code is produced.
        monta();
        auto* s = b.abre<SenhaSupervisor>("SenhaSupervisor");
        QCOMPARE(s->datPdf(), QStringLiteral("07/03/2024"));
        s->btSenha_clickHandler();
        QCOMPARE(b.alerta(), QStringLiteral("Informe o CÓDIGO do pedido.\nInforme o VENDEDOR.\n"));
        QCOMPARE(s->cor("codPdf"), Cores::erro());
        QCOMPARE(s->cor("codVen"), Cores::erro());
        QCOMPARE(s->cor("datPdf"), Cores::normal());
        QVERIFY(s->senPdf().isEmpty());
    }

    // Leading zeros in the date or the order number make no difference, as the code is worked from
    // the values. A letter anywhere is refused, so "30a" is not read as 30. An expected text that
    // begins with a quote marks a refusal.
    void supervisor_codigo_data() {
        QTest::addColumn<QString>("pedido");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("resultado"); // the code, or the text the refusal contains
        const QString certo = QStringLiteral("2841915"); // worked by hand for 05/03/2024, 30, 150
        QTest::newRow("com zeros") << "30"
                                   << "05/03/2024" << certo;
        QTest::newRow("sem zeros") << "30"
                                   << "5/3/2024" << certo;
        QTest::newRow("pedido com zeros à esquerda") << "030"
                                                    << "05/03/2024" << certo;
        QTest::newRow("pedido com letra") << "30a"
                                          << "05/03/2024"
                                          << "\"Pedido\"";
        QTest::newRow("data com letra") << "30"
                                        << "05/0x/2024"
                                        << "\"Data do pedido\"";
    }
    void supervisor_codigo() {
        QFETCH(QString, pedido);
        QFETCH(QString, data);
        QFETCH(QString, resultado);
        monta();
        auto* s = b.abre<SenhaSupervisor>("SenhaSupervisor");
        // The search leaves Maria in row 0, so the index differs from the 2 that she has in the
        // full list.
        s->setSearchNOM("Mar");
        s->btListar_clickHandler();
        s->spinnerVendedor_clickHandler(0);
        QCOMPARE(s->codVen(), QStringLiteral("150 - Maria"));
        s->setCodPdf(pedido);
        s->setDatPdf(data);
        s->btSenha_clickHandler();
        if (resultado.startsWith('"')) {
            QVERIFY(b.alerta().contains(resultado));
            QCOMPARE(b.tituloAlerta(), QStringLiteral("Erro"));
            // A refused entry must not leave a code on display that could be read out for the
            // wrong order.
            QVERIFY(s->senPdf().isEmpty());
        } else {
            QCOMPARE(s->senPdf(), resultado);
        }
    }

    void supervisor_vendedoresDeTodasAsEmpresas() {
        monta();
        auto* s = b.abre<SenhaSupervisor>("SenhaSupervisor");
        // Opened without a search text, so the list holds all salespeople. They come sorted by
        // name and not by code, which is what the fixed index in the overdue titles test relies
        // on.
        s->calloutbuttonVendedor_openHandler();
        QStringList nomes;
        for (const QVariant& v : s->vendedores())
            nomes << v.value<Generico>().TEXTO;
        QCOMPARE(nomes, (QStringList{"200 - Ana", "300 - Carlos", "150 - Maria"}));
    }
};

// Supplies main with a Qt application and runs the private slots in turn, feeding each from the
// slot of the same name ending in _data. The moc include below is needed because the Q_OBJECT
// class is defined in a source file and not in a header.
QTEST_MAIN(TstTelasPedidos)
#include "tst_telas_pedidos.moc"
