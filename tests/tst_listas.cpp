// The paged lists at catalogue scale: the application's own indexes (made at every opening and
// after a rebuild, beside the 31 tables), the plans of the list queries and of their counts (no
// scan of a large table; the item screen's picker too), and counts that come after the rows, off
// the calling thread.
#include "AmbienteTeste.h"
#include "GeradorCatalogo.h"
#include "RelogioTeste.h"
#include "controllers/ClienteController.h"
#include "controllers/Esquema.h"
#include "controllers/FinanceiroController.h"
#include "controllers/PedidoController.h"
#include "controllers/ProdutoController.h"
#include "views/componentes/SeletorProduto.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <array>
#include <functional>
#include <sqlite3.h>

namespace {
using Acao = std::function<void(ProdutoController&, ClienteController&, PedidoController&, FinanceiroController&)>;

// The four stores of paged lists.
struct Lojas {
    // The numbers taken by loja() and primeira() follow this order, 0 to 3, and the data rows of
    // contagemChegaDepois use them, so a store moved or inserted here has to be matched in both
    // methods and in those rows.
    ProdutoController p;
    ClienteController c;
    PedidoController pe;
    FinanceiroController f;
    // Hands the store out as its base class, which is where the contagemPronta signal and
    // contagemPendente() are declared. The array is a temporary, but the pointers in it lead to
    // members and stay good as long as this Lojas does. The index is not checked: i must be 0 to
    // 3.
    BaseController* loja(int i) { return std::array<BaseController*, 4>{&p, &c, &pe, &f}[std::size_t(i)]; }
    // NUMREG of row 0 of a store's list and how many rows it holds.
    QPair<int, int> primeira(int i) {
        // A generic lambda because each store keeps its own row type. A store with no list gives
        // (-2, 0), which a test asking for a count above zero rejects. A list that exists is taken
        // to hold at least one row, since first() needs one.
        auto de = [](const auto& l) { return l ? qMakePair(l->first().NUMREG, int(l->size())) : qMakePair(-2, 0); };
        switch (i) {
        case 0: return de(p.dataProvider());
        case 1: return de(c.dataProvider());
        case 2: return de(pe.dataProvider());
        default: return de(f.dataProvider());
        }
    }
};
using AcaoContada = std::function<void(Lojas&, Contagem)>;
} // namespace
// QTest keeps column values in its data table by metatype, so these function types must be
// declared before addColumn and QFETCH can use them. The macro specialises a Qt template and so
// has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(Acao)
Q_DECLARE_METATYPE(AcaoContada)

class TstListas : public QObject {
    Q_OBJECT
private:
    // Made anew for each test. The controllers are locals of the tests, so they are gone before
    // cleanup() releases it.
    std::unique_ptr<AmbienteTeste> amb;

    // Fills the database through the handle of a controller that lives only for this call. Tests
    // lean on these sizes: the page test needs more than two pages of products, and
    // soAUltimaContagemChega needs customer numbers that reach 19 but stay below 100.
    void geraCatalogo() {
        BaseController b;
        GeradorCatalogo g;
        g.produtos = 300;
        g.clientes = 40;
        g.pedidos = 120;
        g.itensPorPedido = 3;
        g.titulos = 150;
        g.gera(b.handle());
    }
    QStringList indicesDoBanco() {
        // In LIKE a bare underscore matches any character, hence the escape. The prefix also
        // leaves out the sqlite_autoindex entries that SQLite makes for keys.
        return amb->linhas("SELECT name FROM sqlite_master WHERE type = 'index' AND name LIKE 'FV\\_%' ESCAPE '\\' "
                           "ORDER BY name");
    }
    static QStringList indicesEsperados() {
        QStringList r;
        for (const Esquema::Indice& i : Esquema::indices())
            r << i.nome;
        // Sorted to match the ORDER BY of indicesDoBanco(), so the order of declaration in Esquema
        // does not matter.
        r.sort();
        return r;
    }
    // Callback for sqlite3_trace_v2, static because SQLite takes a plain function pointer. For
    // SQLITE_TRACE_STMT the third argument is the prepared statement. Its expanded text has the
    // bound values written in, so it can be run again under EXPLAIN with nothing to bind. SQLite
    // allocates that text, and it must go back through sqlite3_free.
    static int registra(unsigned, void* ctx, void* stmt, void*) {
        char* sql = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(stmt));
        static_cast<QStringList*>(ctx)->append(QString::fromUtf8(sql));
        sqlite3_free(sql);
        return 0;
    }

private slots:
    void init() {
        RelogioTeste::defineFuso("America/Sao_Paulo");
        // Fixes the day that the tests compare with. At 10:00 in São Paulo it is 13:00 UTC, so the
        // local and the UTC date are both 2024-03-07.
        RelogioTeste::defineLocal("2024-03-07T10:00:00");
        amb = std::make_unique<AmbienteTeste>();
    }
    void cleanup() { amb.reset(); }

    void indicesNumBancoNovo() {
        BaseController b;
        QCOMPARE(indicesDoBanco(), indicesEsperados());
        // sqlite_master also lists SQLite's own tables, so something like ANALYZE, which adds
        // sqlite_stat1, would change this number just as a new application table would.
        QCOMPARE(amb->valor("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table'").toInt(), 31);
    }

    void indicesNumBancoAntigo() {
        // A file made before the indexes existed gets them when a connection opens it.
        { BaseController b; }
        for (const QString& n : indicesEsperados())
            amb->executaScript("DROP INDEX " + n);
        // Shows that the drops worked; otherwise the last comparison could pass on indexes left
        // from the first opening.
        QVERIFY(indicesDoBanco().isEmpty());
        BaseController b;
        QCOMPARE(indicesDoBanco(), indicesEsperados());
    }

    void indicesDepoisDaReconstrucao() {
        auto b = std::make_unique<BaseController>();
        amb->carregaFixture("usuario_padrao.sql");
        // This flag is what leads createDB() to rebuild. The user row loaded just before serves as
        // the witness: it is gone once the tables have been made again.
        amb->executaScript("UPDATE F599USU SET SISATU = 'N'");
        b->createDB();
        QCOMPARE(amb->valor("SELECT COUNT(*) FROM F599USU").toInt(), 0); // it did rebuild
        QCOMPARE(indicesDoBanco(), indicesEsperados());
        // Comparing names, not just a count, also catches a table left over from the rebuild or
        // one swapped for another.
        QStringList tabelas = Esquema::tabelas();
        tabelas.sort();
        QCOMPARE(amb->linhas("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"), tabelas);
    }

    void indiceQueNaoPodeSerCriadoNaoImpedeAAbertura() {
        { BaseController b; }
        // A table that lost a column the index needs (a layout of the server's making).
        amb->executaScript("DROP INDEX FV_F511PRM_PRODUTO; DROP TABLE F511PRM; CREATE TABLE F511PRM (CODCCU INTEGER)");
        // Must be registered before the opening that warns. It also acts as a check: QTest fails
        // the test if the expected message never comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("indices nao criados"));
        BaseController b;
        // Reading the date proves that the connection still answers queries after the index
        // failed.
        QCOMPARE(b.getData(), QStringLiteral("2024-03-07"));
        QVERIFY(!indicesDoBanco().contains("FV_F511PRM_PRODUTO"));
    }

    // Each row holds a call, the indexes its plans must mention and the names that must not be
    // scanned. The call is only stored here and runs later, in planosUsamOsIndices().
    void planosUsamOsIndices_data() {
        QTest::addColumn<Acao>("acao");
        QTest::addColumn<QStringList>("indices");
        QTest::addColumn<QStringList>("semVarredura");
        // Both aliases and table names are listed, because a plan shows the alias where the query
        // gives one and the table name where it does not.
        const QStringList produtos{"P", "T", "F511PRO", "F511TAB"};
        QTest::newRow("produtos: abertura")
            << Acao([](auto& p, auto&, auto&, auto&) { p.getAll(0, "1", "15"); })
            << QStringList{"FV_F511PRO_DESPRO", "FV_F511IFA_FAMILIA"} << (produtos + QStringList{"I", "F511IFA"});
        QTest::newRow("produtos: tabela 20, descricao")
            << Acao([](auto& p, auto&, auto&, auto&) { p.getAll(0, "1", "15", 20, Filtro::contem("P.DESPRO", "a")); })
            << QStringList{"FV_F511PRO_DESPRO"} << produtos;
        QTest::newRow("produtos: grupo")
            << Acao([](auto& p, auto&, auto&, auto&) { p.getAll(0, "1", "15", 20, Filtro("I.CODGFA = ?", {4})); })
            << QStringList{"FV_F511PRO_DESPRO"} << (produtos + QStringList{"I", "F511IFA"});
        // Passing a customer brings orders, order items and F511PRM into the query, so their
        // indexes are required and their aliases join the names that may not be scanned.
        QTest::newRow("produtos: tela de itens com cliente")
            << Acao([](auto& p, auto&, auto&, auto&) {
                   p.getAll(0, "1", "15", 20, Filtro::contem("P.DESPRO", "a"), "S", "S", "2", "1", "7");
               })
            << QStringList{"FV_F511PRO_DESPRO", "FV_F530PDF_CLIENTE", "FV_F530IPF_PEDIDO", "FV_F511PRM_PRODUTO"}
            << (produtos + QStringList{"IT", "D", "R", "F530PDF", "F530IPF", "F511PRM"});
        // The item screen's picker: its conditions, its first page and the next one as it scrolls.
        const QStringList itens = produtos + QStringList{"IT", "D", "R", "EPD", "EIT", "F530PDF", "F530IPF", "F511PRM"};
        // Builds a call from a function that sets the picker's fields and a starting row. The
        // conditions come from SeletorProduto itself, so the plans examined are those of the real
        // filter. Both values are captured by copy because the call outlives this function.
        const auto seletor = [](auto prepara, int inicio) {
            return Acao([prepara, inicio](auto& p, auto&, auto&, auto&) {
                SeletorProduto s(nullptr);
                prepara(s);
                // The first page counts at once, so the count's plan is examined too. A later page
                // passes a count it already has; the 1 is no true total, which is harmless because
                // only the plans are looked at.
                p.getAll(inicio, "1", "15", 20, s.filtro(7), "S", "S", "2", "1", "7",
                         inicio ? Contagem::sabida(1) : Contagem(Contagem::Imediata));
            });
        };
        const QStringList indicesItens{"FV_F511PRO_DESPRO", "FV_F530PDF_CLIENTE", "FV_F530IPF_PEDIDO",
                                       "FV_F511PRM_PRODUTO"};
        QTest::newRow("itens: nada digitado") << seletor([](SeletorProduto&) {}, 0) << indicesItens << itens;
        QTest::newRow("itens: descricao, pagina seguinte")
            << seletor([](SeletorProduto& s) { s.searchDES = "cerveja"; }, 40) << indicesItens << itens;
        QTest::newRow("itens: codigo") << seletor([](SeletorProduto& s) { s.searchCOD = "1000"; }, 0)
                                       << indicesItens << itens;
        QTest::newRow("itens: descricao e grupo")
            << seletor(
                   [](SeletorProduto& s) {
                       s.searchDES = "a";
                       s.ckGrupo = true;
                       s.grupoVo.CODGFA = 4;
                   },
                   0)
            << indicesItens << (itens + QStringList{"I", "F511IFA"});
        // A customer's few purchases are reached by the product key, not by walking the whole
        // description index ("!": an index no plan may use).
        QTest::newRow("itens: ja comprados")
            << seletor([](SeletorProduto& s) { s.ckUltPrc = true; }, 0)
            << QStringList{"sqlite_autoindex_F511PRO_1", "!FV_F511PRO_DESPRO", "FV_F530PDF_CLIENTE",
                           "FV_F530IPF_PEDIDO", "FV_F511PRM_PRODUTO"}
            << itens;
        // No index is named here: the row only demands that none of the product tables is scanned.
        QTest::newRow("produtos: um produto pelo codigo")
            << Acao([](auto& p, auto&, auto&, auto&) {
                   p.getAll(0, "1", "15", 20, Filtro("P.CODPRO = ?", {100005}), "N", "S", "2", "1");
               })
            << QStringList{} << produtos;
        const QStringList clientes{"C", "F510CLI"};
        QTest::newRow("clientes: abertura") << Acao([](auto&, auto& c, auto&, auto&) { c.getAll(0, 1); })
                                            << QStringList{"FV_F510CLI_RAZCLI"} << clientes;
        QTest::newRow("clientes: filtro")
            << Acao([](auto&, auto& c, auto&, auto&) { c.getAll(50, 1, ClienteController::filtroLista("1", "", "A")); })
            << QStringList{"FV_F510CLI_RAZCLI"} << clientes;
        // SQLite can narrow by DATE(P.DATPDF) only through an index on that same expression; an
        // index on the bare column would not serve this condition.
        QTest::newRow("pedidos: de hoje")
            << Acao([](auto&, auto&, auto& p, auto&) { p.getAll(0, "150", "1", Filtro("DATE(P.DATPDF) = DATE('now')")); })
            << QStringList{"FV_F530PDF_DATA"} << QStringList{"P", "C", "F530PDF", "F510CLI"};
        const QStringList titulos{"T", "C", "F550TRC", "F510CLI"};
        // Pairs each sort key of the titles with the index that must appear in its plan. For
        // C.RAZCLI that index belongs to the customers' table, not to the titles'.
        const char* const chaves[][2] = {{"T.DATVCT", "FV_F550TRC_DATVCT"},
                                         {"T.DATEMI", "FV_F550TRC_DATEMI"},
                                         {"T.CODPDV", "FV_F550TRC_CODPDV"},
                                         {"C.RAZCLI", "FV_F510CLI_RAZCLI"}};
        for (const auto& k : chaves) {
            // A QString of its own, captured by value, since the lambda runs after this function
            // has returned.
            const QString chave = QLatin1String(k[0]);
            QTest::addRow("titulos: ordem %s", k[0])
                << Acao([chave](auto&, auto&, auto&, auto& f) { f.getAll(0, "1", Filtro(), chave); })
                << QStringList{QLatin1String(k[1])} << titulos;
        }
        QTest::newRow("titulos: total")
            << Acao([](auto&, auto&, auto&, auto& f) { f.getTotal("1", Filtro("T.DIAVCT > 0")); })
            << QStringList{"FV_F510CLI_CODCLI"} << titulos;
    }
    // Records the SQL that the call really runs, asks SQLite for the plan of each statement
    // through the test environment, and searches the joined plans for required indexes, forbidden
    // indexes and scans.
    void planosUsamOsIndices() {
        QFETCH(Acao, acao);
        QFETCH(QStringList, indices);
        QFETCH(QStringList, semVarredura);
        geraCatalogo();
        ProdutoController p;
        ClienteController c;
        PedidoController pe;
        FinanceiroController f;
        // Every statement of the call, counts included, as the engine ran it.
        QStringList comandos;
        // Attached after the controllers are built, so the statements of their opening are not
        // recorded, and to all four, since the row decides which one works.
        for (BaseController* b : std::initializer_list<BaseController*>{&p, &c, &pe, &f})
            sqlite3_trace_v2(b->handle(), SQLITE_TRACE_STMT, &TstListas::registra, &comandos);
        acao(p, c, pe, f);
        // Tracing must stop here: comandos is declared after the controllers and so dies before
        // them, and a statement run while they close would otherwise write to a destroyed list.
        for (BaseController* b : std::initializer_list<BaseController*>{&p, &c, &pe, &f})
            sqlite3_trace_v2(b->handle(), 0, nullptr, nullptr);
        // With no statement recorded, the checks for scans and for forbidden indexes would pass
        // without having looked at anything.
        QVERIFY(!comandos.isEmpty());
        QStringList planos;
        for (const QString& sql : comandos) {
            // Their text is all SQL comment, so there would be nothing left for EXPLAIN to work
            // on.
            if (sql.startsWith(QLatin1String("--"))) // inner statements of pragma functions
                continue;
            QStringList linhas;
            try {
                linhas = amb->linhas("EXPLAIN QUERY PLAN " + sql);
            } catch (const std::exception& e) {
                QFAIL(qPrintable(QString::fromLocal8Bit(e.what()) + ": " + sql));
            }
            // A plan row reads id, parent, an unused column and the detail. From "4|0|0|SEARCH P
            // USING INDEX X" this keeps "SEARCH P USING INDEX X"; taking everything from field 3
            // on also preserves a bar inside the detail.
            for (const QString& linha : linhas)
                planos << linha.section(QLatin1Char('|'), 3);
        }
        const QString todos = planos.join(QLatin1Char('\n'));
        for (const QString& i : indices) {
            // The word boundaries make the name match whole: an underscore counts as a letter of
            // the word, so a longer index name that merely starts the same way does not satisfy
            // the check.
            if (i.startsWith(QLatin1Char('!')))
                QVERIFY2(!todos.contains(QRegularExpression("\\b" + i.mid(1) + "\\b")),
                         qPrintable(i.mid(1) + " usado em:\n" + todos));
            else
                QVERIFY2(todos.contains(QRegularExpression("\\b" + i + "\\b")), qPrintable(i + " fora de:\n" + todos));
        }
        // A full walk along an index is refused too: "SCAN P USING INDEX ..." matches for the
        // alias P, while "SEARCH P USING INDEX ..." passes. The boundary keeps P from matching a
        // longer alias such as PE.
        for (const QString& alias : semVarredura)
            QVERIFY2(!todos.contains(QRegularExpression("(^|\\n)SCAN " + alias + "\\b")),
                     qPrintable("varre " + alias + ":\n" + todos));
    }

    void contagemChegaDepois_data() {
        QTest::addColumn<AcaoContada>("acao");
        QTest::addColumn<int>("loja");
        QTest::newRow("produtos") << AcaoContada([](Lojas& l, Contagem m) {
            l.p.getAll(0, "1", "15", 20, Filtro::contem("P.DESPRO", "a"), "S", "N", "0", "0", "0", m);
        }) << 0;
        QTest::newRow("produtos, grupo") << AcaoContada([](Lojas& l, Contagem m) {
            l.p.getAll(0, "1", "15", std::nullopt, Filtro("I.CODGFA = ?", {4}), "S", "N", "0", "0", "0", m);
        }) << 0;
        QTest::newRow("clientes") << AcaoContada([](Lojas& l, Contagem m) {
            l.c.getAll(0, 1, ClienteController::filtroLista("1", "", "T"), m);
        }) << 1;
        QTest::newRow("pedidos") << AcaoContada([](Lojas& l, Contagem m) {
            l.pe.getAll(0, "150", "1", Filtro("DATE(P.DATPDF) >= DATE('now', '-30 day')"), m);
        }) << 2;
        QTest::newRow("titulos") << AcaoContada([](Lojas& l, Contagem m) {
            l.f.getAll(0, "1", Filtro("T.DIAVCT > 0"), "C.RAZCLI", m);
        }) << 3;
    }
    // Runs the same call on two sets of stores: one counts at once and supplies the expected
    // values, the other defers the count and is checked before and after the signal.
    void contagemChegaDepois() {
        QFETCH(AcaoContada, acao);
        QFETCH(int, loja);
        geraCatalogo();
        Lojas imediata;
        acao(imediata, Contagem::Imediata);
        const int esperado = imediata.primeira(loja).first;
        // Rejects both an empty result and the -2 that primeira() gives for a missing list.
        QVERIFY(esperado > 0);

        Lojas l;
        // The spy has to exist before the call, or an early signal would be missed.
        QSignalSpy pronta(l.loja(loja), &BaseController::contagemPronta);
        acao(l, Contagem::Adiada);
        // Checked before wait() runs the event loop: the rows are already there, as many as in the
        // immediate read, and NUMREG holds the pending marker in place of a total.
        QVERIFY(l.loja(loja)->contagemPendente());
        QCOMPARE(l.primeira(loja).first, int(BaseController::ContagemPendente));
        QCOMPARE(l.primeira(loja).second, imediata.primeira(loja).second);
        QVERIFY(pronta.wait());
        QCOMPARE(pronta.size(), 1);
        QCOMPARE(pronta.first().first().toInt(), esperado);
        QVERIFY(!l.loja(loja)->contagemPendente());
        QCOMPARE(l.primeira(loja).first, esperado); // the rows carry it too

        // A count the caller already has is not read again.
        QSignalSpy outra(l.loja(loja), &BaseController::contagemPronta);
        // The count is wrong on purpose. If the true one were 40, the rows must show 47; a store
        // that counted again would show 40.
        acao(l, Contagem::sabida(esperado + 7));
        QCOMPARE(l.primeira(loja).first, esperado + 7);
        QVERIFY(!l.loja(loja)->contagemPendente());
    }

    void paginasDaTelaIguaisAsLidasDoZero() {
        // The screen's way: the first page with its count later, then page moves with that count,
        // cut from the ordered list once the worker has read it; before and after a change made
        // by another connection, the same pages as a store that reads everything at once.
        geraCatalogo();
        const Filtro f = Filtro::contem("P.DESPRO", "a");
        // Walks the whole list page by page and turns every row into text, so two stores can be
        // compared with one QCOMPARE. With tela false each page counts for itself.
        auto paginas = [&](ProdutoController& c, bool tela) {
            QStringList r;
            // -1 means that the count is not known yet and lets the first page through. After that
            // n sets the end: a count of 90 with pages of 40 would give the starts 0, 40 and 80.
            int n = -1;
            for (int inicio = 0; n < 0 || inicio < n; inicio += ProdutoController::tamanhoPagina) {
                const Contagem modo = !tela ? Contagem(Contagem::Imediata)
                                      : inicio == 0 ? Contagem(Contagem::Adiada)
                                                    : Contagem::sabida(n);
                QSignalSpy pronta(&c, &BaseController::contagemPronta);
                c.getAll(inicio, "1", "15", 20, f, "S", "S", "2", "1", "7", modo);
                // A store without a list has no rows to read a count from, so the walk ends with
                // what it has gathered.
                if (!c.dataProvider())
                    break;
                if (c.contagemPendente()) {
                    // The marker texts returned on a timeout equal no real row, so the comparison
                    // in the caller fails and shows which wait ran out.
                    if (!pronta.wait())
                        return QStringList{"sem contagem"};
                    // and the ordered list after it
                    if (!QTest::qWaitFor([&] { return c.paginasLembradas(); }))
                        return QStringList{"sem lista"};
                }
                n = c.dataProvider()->first().NUMREG;
                // NUMREG is part of the text, so a wrong total on any page shows up as a
                // difference. The two text fields go in through a single arg() call, which keeps a
                // percent sign inside one from being read as a placeholder.
                for (const Produto& p : *c.dataProvider())
                    r << QStringLiteral("%1/%2 %3 %4 %5 %6 %7 %8")
                             .arg(p.CODPRO).arg(p.CODCCU).arg(p.PRCVEN).arg(p.MAXDCT).arg(p.VLRPRM).arg(p.NUMREG)
                             .arg(p.LSTPRO, p.IMGPRC);
            }
            return r;
        };
        ProdutoController tela;
        const QStringList antes = paginas(tela, true);
        // More than two full pages means at least three reads, so there are pages that start from
        // a known count and not just the first one.
        QVERIFY(antes.size() > 2 * ProdutoController::tamanhoPagina);
        {
            ProdutoController doZero;
            QCOMPARE(antes, paginas(doZero, false));
        }
        // Changes prices inside the pages and also the number of rows, so neither the remembered
        // order nor the old total may survive.
        amb->executaScript("UPDATE F511TAB SET PRCVEN = PRCVEN + 1 WHERE CODTAB = 20 AND CODPRO % 7 = 0; "
                           "DELETE FROM F511PRO WHERE CODPRO % 11 = 0");
        // The same store is used again on purpose, since it still remembers the list read before
        // the change; a new one would have nothing stale to discard.
        const QStringList depois = paginas(tela, true);
        // If the change had not altered the pages, the final comparison would prove nothing about
        // stale data.
        QVERIFY(depois != antes);
        ProdutoController doZero;
        QCOMPARE(depois, paginas(doZero, false));
    }

    // Two deferred counts are asked for in a row, and the first signal to arrive must belong to
    // the second request: it carries 11, not the size of the unfiltered list.
    void soAUltimaContagemChega() {
        geraCatalogo();
        Lojas l;
        QSignalSpy pronta(&l.c, &BaseController::contagemPronta);
        l.c.getAll(0, 1, Filtro(), Contagem::Adiada);
        l.c.getAll(0, 1, ClienteController::filtroLista("CLIENTE 1", "", "T"), Contagem::Adiada);
        QVERIFY(pronta.wait());
        QCOMPARE(pronta.first().first().toInt(), 11); // CLIENTE 1, 10..19
        // Another list in its place, read without a count: nothing is announced for it later.
        l.c.getAll(0, 1, Filtro(), Contagem::Adiada);
        // Replaces the list while the count asked for just before is still due. The pending state
        // must end at once, no signal may follow within 300 ms, and NUMREG stays 0 because this
        // read makes no count.
        l.c.getCliente(1, 1, 0);
        QVERIFY(!l.c.contagemPendente());
        QVERIFY(!pronta.wait(300));
        QCOMPARE(l.c.dataProvider()->first().NUMREG, 0);
    }

    void dentroDeUmaTransacaoContaNaHora() {
        // The worker would not see rows this connection has not committed.
        geraCatalogo();
        Lojas l;
        // "I" opens a transaction on the store's own connection and "E" below closes it; the
        // delete between them is visible to this connection alone.
        l.c.executaComandoTransacao("", "I");
        l.c.executaComandoTransacao("DELETE FROM F510CLI WHERE CODCLI > 5");
        // Asks for a deferred count but must get an immediate one. The 5 in NUMREG covers
        // customers 1 to 5, so the count has seen the uncommitted delete.
        l.c.getAll(0, 1, Filtro(), Contagem::Adiada);
        QVERIFY(!l.c.contagemPendente());
        QCOMPARE(l.c.dataProvider()->first().NUMREG, 5);
        l.c.executaComandoTransacao("", "E");
    }
};

// Provides a QCoreApplication without any GUI, which is enough for the event loop that
// QSignalSpy::wait() and qWaitFor() run.
QTEST_GUILESS_MAIN(TstListas)
#include "tst_listas.moc"
