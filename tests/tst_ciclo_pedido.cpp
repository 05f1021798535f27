/*
 * Checks what a sequence of PedidoController and ItemController calls leaves in the tables F530PDF
 * and F530IPF. Each test gets a fixed clock, a fresh AmbienteTeste and new controllers from init,
 * then acts through the controllers and reads the rows back through amb, so the checks see only
 * what reached the store. Two flags carry the cycle: PDFNOV is S until a save turns it to N, and
 * DELITM marks an item for removal. Item writes and marks also move the header's totals, which is
 * why most tests compare header and items in pairs.
 */
#include "AmbienteTeste.h"
#include "RelogioTeste.h"
#include "Container.h"
#include "controllers/ClienteController.h"
#include "controllers/ItemController.h"
#include "controllers/PedidoController.h"

#include <QTest>

// The whole edit cycle of an order at store level, as the header and item screens drive it:
// a new header and its items, removal marks, save, abandon and the start-up clean-up.
class TstCicloPedido : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<AmbienteTeste> amb;
    std::unique_ptr<PedidoController> pc;
    std::unique_ptr<ItemController> ic;

    // The number is asked for before the insert and only the insert takes it, so two calls in a
    // row give 8 and then 9. PDFNOV starts as S, which makes the header one that deletaNaoSalvo
    // removes.
    Pedido novoPedido() {
        Pedido p;
        p.CODINT = 0;
        p.CODEMP = 1;
        p.CODPDF = pc->getCodPdf("150", "1");
        p.DATPDF = QStringLiteral("2024-03-07");
        p.CODCLI = 5;
        p.CODNOV = 0;
        p.CODVEN = 150;
        p.CODTRA = 1;
        p.CODCON = 6;
        p.CODOPE = 4;
        p.SITPDF = QStringLiteral("D");
        p.SITFLX = QStringLiteral("N");
        p.PDFORC = QStringLiteral("N");
        p.RETPDV = QStringLiteral("N");
        p.PDFNOV = QStringLiteral("S");
        p.CODNOW = pc->getCodNow();
        pc->incluiPedido(p);
        return p;
    }
    // Copies the order's three key fields, so p must already have its number. The total is
    // derived: 10 units at 2.5 give VLRTOT 25, and uso is what the header adds up in TOTFLX.
    ItemPedido item(const Pedido& p, int codPro, int codCcu, double qtd, double vlrUnt, double uso) {
        ItemPedido i;
        i.CODEMP = p.CODEMP;
        i.CODPDF = p.CODPDF;
        i.CODINT = p.CODINT;
        i.CODPRO = codPro;
        i.CODCCU = codCcu;
        i.QTDPRO = qtd;
        i.VLRUNT = vlrUnt;
        i.VLRTOT = qtd * vlrUnt;
        i.USOFLX = uso;
        i.PRCTAB = vlrUnt;
        i.PRCVEN = vlrUnt;
        i.ITMPRM = QStringLiteral("N");
        i.PDFNOV = QStringLiteral("S");
        i.SITIPF = QStringLiteral("D");
        i.SITFLX = QStringLiteral("N");
        return i;
    }
    // In SQL a NULL operand makes the whole concatenation NULL, so a null result means either no
    // such header or a NULL in one of the three columns.
    QString cabecalho(int codPdf) {
        return amb
            ->valor(QStringLiteral(
                        "SELECT TOTPDF || ';' || TOTFLX || ';' || PDFNOV FROM F530PDF WHERE CODPDF = %1")
                        .arg(codPdf))
            .toString();
    }
    // Ordered by rowid, so the expected lists follow the order in which the items were stored.
    QStringList itens(int codPdf) {
        return amb->linhas(
            QStringLiteral("SELECT CODPRO || ';' || PDFNOV || ';' || DELITM FROM F530IPF WHERE CODPDF = %1 "
                           "ORDER BY rowid")
                .arg(codPdf));
    }
    // The save of the header screen: the header written with the items' totals, then the
    // removed items deleted and the unsaved ones confirmed.
    void salva(Pedido& p) {
        // p is taken by reference and keeps PDFNOV N and the new total, so a later atualizaPedido
        // with the same object does not turn the header back to unsaved.
        p.PDFNOV = QStringLiteral("N");
        p.TOTPDF = pc->getValorPedido("1", QString::number(p.CODPDF), "0").toDouble();
        pc->atualizaPedido(p);
        ic->removerItem(p.CODEMP, p.CODPDF, p.CODINT);
        ic->atualizaNaoSalvo(p.CODEMP, p.CODPDF, p.CODINT);
    }
    // Marks are lifted first so that saved items survive, then the unsaved items go, including one
    // that was also marked. The last call takes no key: it deletes every header still at PDFNOV S,
    // not just this one.
    void abandona(const Pedido& p) {
        ic->desmarcaRemoverItem(p.CODEMP, p.CODPDF, p.CODINT);
        ic->deletaNaoSalvo(p.CODEMP, p.CODPDF, p.CODINT);
        pc->deletaNaoSalvo();
    }

private slots:
    void init() {
        RelogioTeste::defineFuso("America/Sao_Paulo");
        RelogioTeste::defineLocal("2024-03-07T10:00:00");
        // The environment comes before the controllers and the fixtures after them. cleanup
        // releases in the opposite order, so no controller outlives the environment.
        amb = std::make_unique<AmbienteTeste>();
        pc = std::make_unique<PedidoController>();
        pc->OnPostConstruct();
        ic = std::make_unique<ItemController>();
        ic->OnPostConstruct();
        amb->carregaFixture("usuario_padrao.sql");
        amb->carregaFixture("itens_base.sql");
    }
    void cleanup() {
        ic.reset();
        pc.reset();
        amb.reset();
    }

    void novoPedidoComDoisItensESalvar() {
        Pedido p = novoPedido();
        QCOMPARE(p.CODPDF, 8);
        QCOMPARE(cabecalho(8), QStringLiteral("0.0;0.0;S"));
        ic->incluirItem(item(p, 100, 10, 10, 2.5, 1.5));
        QCOMPARE(cabecalho(8), QStringLiteral("25.0;1.5;S"));
        ic->incluirItem(item(p, 200, 20, 4, 2.5, 0));
        QCOMPARE(cabecalho(8), QStringLiteral("35.0;1.5;S"));

        ic->getAll(0, "1", "8", "0");
        ic->marcaRemoverItem(ic->dataProvider()->first());
        // The mark alone changes the totals, before the row is deleted: 35 - 25 = 10 and 1.5 - 1.5
        // = 0.
        QCOMPARE(cabecalho(8), QStringLiteral("10.0;0.0;S"));
        salva(p);
        QCOMPARE(cabecalho(8), QStringLiteral("10.0;0.0;N"));
        QCOMPARE(itens(8), QStringList{"200;N;N"});

        // A restart keeps a saved order as it is.
        BaseController().atualizaDB();
        QCOMPARE(cabecalho(8), QStringLiteral("10.0;0.0;N"));
        QCOMPARE(itens(8), QStringList{"200;N;N"});
    }

    void abandonarPedidoNovoApagaCabecalhoEItens() {
        Pedido p = novoPedido();
        ic->incluirItem(item(p, 100, 10, 10, 2.5, 1.5));
        ic->incluirItem(item(p, 200, 20, 4, 2.5, 0));
        ic->marcaRemoverItem(item(p, 200, 20, 4, 2.5, 0));
        abandona(p);
        QVERIFY(cabecalho(8).isNull());
        QVERIFY(itens(8).isEmpty());
        // The saved order of the fixture stays; the abandoned number is handed out again.
        QCOMPARE(amb->valor("SELECT COUNT(*) FROM F530PDF WHERE CODPDF = 7").toInt(), 1);
        QCOMPARE(pc->getCodPdf("150", "1"), 8);
    }

    void abandonarPedidoSalvoDevolveOQueEleTinha() {
        Pedido p = novoPedido();
        ic->incluirItem(item(p, 100, 10, 10, 2.5, 1.5));
        salva(p);
        ic->incluirItem(item(p, 200, 20, 4, 2.5, 0));
        ic->incluirItem(item(p, 300, 10, 6, 1, 0));
        ic->marcaRemoverItem(item(p, 100, 10, 10, 2.5, 1.5));
        // 25 saved + 10 + 6 added - 25 marked = 16. PDFNOV stays N because editing the items of a
        // saved order does not make its header unsaved again.
        QCOMPARE(cabecalho(8), QStringLiteral("16.0;0.0;N"));
        abandona(p);
        QCOMPARE(itens(8), QStringList{"100;N;N"});
        QCOMPARE(cabecalho(8), QStringLiteral("25.0;1.5;N"));
    }

    void reinicioDescartaEdicoesNaoSalvas() {
        Pedido p = novoPedido();
        ic->incluirItem(item(p, 100, 10, 10, 2.5, 1.5));
        ic->incluirItem(item(p, 200, 20, 4, 2.5, 0));
        salva(p);
        // An edit of the saved order left unfinished: one item added, one marked removed...
        ic->incluirItem(item(p, 300, 10, 6, 1, 0));
        ic->marcaRemoverItem(item(p, 100, 10, 10, 2.5, 1.5));
        QCOMPARE(cabecalho(8), QStringLiteral("16.0;0.0;N"));
        // ...and a new order never saved.
        Pedido q = novoPedido();
        QCOMPARE(q.CODPDF, 9);
        ic->incluirItem(item(q, 100, 10, 1, 2.5, 0));

        // Stands for the restart. Order 8 goes back to its saved items, 25 + 10 = 35, while order
        // 9 disappears with its item because its header was never saved.
        BaseController().atualizaDB();
        QCOMPARE(itens(8), (QStringList{"100;N;N", "200;N;N"}));
        QCOMPARE(cabecalho(8), QStringLiteral("35.0;1.5;N"));
        QVERIFY(cabecalho(9).isNull());
        QVERIFY(itens(9).isEmpty());
    }

    // On one connection a transaction spans both stores: the header update no longer waits on
    // the items' open transaction, and a roll back takes back header and items together.
    void umaConexaoParaCabecalhoEItens() {
        ic->usaConexaoDe(*pc);
        QVERIFY(ic->mesmaConexao(*pc));
        Pedido p = novoPedido();
        {
            // Leaves the block without confirma, so its destructor rolls back. The header itself
            // was inserted before this point and therefore remains.
            BaseController::Salvamento edicao(*ic, QStringLiteral("edicao"));
            ic->incluirItem(item(p, 100, 10, 10, 2.5, 1.5));
            p.OBSCLI = QStringLiteral("dentro");
            QCOMPARE(pc->atualizaPedido(p), 1);
            QCOMPARE(cabecalho(8), QStringLiteral("0.0;0.0;S")); // other connections see nothing yet
        }
        QVERIFY(itens(8).isEmpty());
        QVERIFY(amb->valor("SELECT OBSCLI FROM F530PDF WHERE CODPDF = 8").toString().isEmpty());

        // Opened on pc this time, where the first was opened on ic; with one shared connection
        // either covers both stores. p still holds OBSCLI "dentro" in memory, so the update writes
        // it again.
        BaseController::Salvamento edicao(*pc, QStringLiteral("edicao"));
        ic->incluirItem(item(p, 100, 10, 10, 2.5, 1.5));
        QCOMPARE(pc->atualizaPedido(p), 1);
        edicao.confirma();
        // confirma ends the transaction only. The item keeps PDFNOV S, since atualizaNaoSalvo was
        // not called.
        QCOMPARE(itens(8), QStringList{"100;S;N"});
        QCOMPARE(amb->valor("SELECT OBSCLI FROM F530PDF WHERE CODPDF = 8").toString(), QStringLiteral("dentro"));
    }

    void containerDaUmaConexaoAsDuasLojas() {
        Container c;
        QVERIFY(c.get<ItemController>()->mesmaConexao(*c.get<PedidoController>()));
        QVERIFY(!c.get<ClienteController>()->mesmaConexao(*c.get<PedidoController>()));
    }

    void conexaoCompartilhadaSobreviveAoDono() {
        ic->usaConexaoDe(*pc);
        // ic must keep the borrowed connection usable after the controller it came from is gone;
        // getCodNow then returns the fixed clock as day, month, year and time.
        pc.reset();
        QCOMPARE(ic->getCodNow(), QStringLiteral("07032024,100000"));
        pc = std::make_unique<PedidoController>();
    }

    void escritasDoCabecalhoDizemQuantasLinhasMudaram() {
        Pedido p = novoPedido();
        QCOMPARE(pc->atualizaPedido(p), 1);
        Pedido outro = p;
        outro.CODPDF = 99;
        QCOMPARE(pc->atualizaPedido(outro), 0);
        QCOMPARE(pc->deletaPedido(outro), 0);
        novoPedido();
        // Counts the two headers made here and not order 7 of the fixture. The second call finds
        // nothing, and p is already gone when deletaPedido looks for it.
        QCOMPARE(pc->deletaNaoSalvo(), 2);
        QCOMPARE(pc->deletaNaoSalvo(), 0);
        QCOMPARE(pc->deletaPedido(p), 0);
    }
};

QTEST_GUILESS_MAIN(TstCicloPedido)
#include "tst_ciclo_pedido.moc"
