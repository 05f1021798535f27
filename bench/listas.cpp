// The first page of each paged list on generated data at two sizes (by default 10,000 and
// 100,000 products, with 2,000 and 20,000 customers, 5,000 and 50,000 orders, 6,000 and 60,000
// receivable titles): the time until the rows are there and the time until their count is,
// as the screens ask for them (the count off the calling thread), the ratio between the two
// sizes, and later pages of a remembered product list. Medians of several runs; before each
// run another connection commits a change, so nothing remembered can serve.
// Usage: bench_listas [escala-menor escala-maior] (defaults 1 10); FV_BENCH_COPIA=<folder>
// keeps a copy of each generated database.
#include "AmbienteTeste.h"
#include "GeradorCatalogo.h"
#include "controllers/ClienteController.h"
#include "controllers/FinanceiroController.h"
#include "controllers/PedidoController.h"
#include "controllers/ProdutoController.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// One set of controllers serves all the cases of a scale, so what one case leaves remembered in a
// controller is still there for the next. The order of the cases therefore matters to those that
// do not ask for a new list.
struct Controladores {
    ProdutoController produtos;
    ClienteController clientes;
    PedidoController pedidos;
    FinanceiroController financeiro;
};

// One timed query with the means to read its outcome. roda starts it, while linhas and numreg are
// called after the last run and read whatever list the controller then holds.
struct Caso {
    const char* nome;
    bool listaNova; // another connection commits before each run, so nothing remembered serves
    // Runs the query; returns the controller whose count may be on its way and the rows' count.
    std::function<BaseController*(Controladores&, int escala, Contagem)> roda;
    std::function<int(Controladores&)> linhas;
    std::function<int(Controladores&)> numreg;
};

// Takes its own copy to sort, so the caller's order is kept. The vector must not be empty. With
// nine times it returns index 4, the fifth smallest; with an even number it would be the upper of
// the two middle ones.
double mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// A controller without a list counts as 0 rows.
template <class T> int tamanho(const std::optional<QList<T>>& l) {
    return l ? int(l->size()) : 0;
}
// The total is read from the first row, so a list that is present must have at least one row; an
// absent list gives 0.
template <class T> int numregDe(const std::optional<QList<T>>& l) {
    return l ? l->first().NUMREG : 0;
}

// Wraps a product query as a Caso. f is copied into the lambda because the case outlives this
// call, and the controller is returned as its base so that main can wait for its count whatever
// the list.
Caso produto(const char* nome, bool nova, std::function<void(ProdutoController&, int, Contagem)> f) {
    return {nome, nova,
            [f](Controladores& c, int e, Contagem m) {
                f(c.produtos, e, m);
                return &c.produtos;
            },
            [](Controladores& c) { return tamanho(c.produtos.dataProvider()); },
            [](Controladores& c) { return numregDe(c.produtos.dataProvider()); }};
}

} // namespace

// Generates a database for each scale, runs every case on it and keeps the two medians of each
// (rows, count), then prints how they grew from the first scale to the second.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::vector<int> escalas;
    for (int i = 1; i < argc; ++i)
        escalas.push_back(QByteArray(argv[i]).toInt());
    // The closing table compares exactly two scales, so any other number of arguments falls back
    // to 1 and 10.
    if (escalas.size() != 2)
        escalas = {1, 10};
    const int repeticoes = 9;

    // Lambdas below that capture by reference read this object at each run, so it must live as
    // long as casos does.
    const Filtro vazio = Filtro::contem("P.DESPRO", "");
    const std::vector<Caso> casos = {
        produto("produtos: abertura, tabela da unidade", true,
                [](ProdutoController& c, int, Contagem m) { c.getAll(0, "1", "15", std::nullopt, Filtro(), "S", "N", "0", "0", "0", m); }),
        produto("produtos: filtro vazio, tabela 20", true,
                [&](ProdutoController& c, int, Contagem m) { c.getAll(0, "1", "15", 20, vazio, "S", "N", "0", "0", "0", m); }),
        // The stock-count screen's picker with nothing typed: the customer's table, no pricing.
        produto("produtos: contagem de estoque, nada digitado", true,
                [](ProdutoController& c, int, Contagem m) { c.getAll(0, "1", "15", 20, Filtro(), "S", "N", "0", "0", "7", m); }),
        produto("produtos: descricao e grupo", true,
                [](ProdutoController& c, int, Contagem m) {
                    c.getAll(0, "1", "15", 20,
                             Filtro::junta({Filtro::contem("P.DESPRO", "cerveja"), Filtro("I.CODGFA = ?", {4})}), "S",
                             "N", "0", "0", "0", m);
                }),
        produto("produtos: tela de itens, retirada e cliente", true,
                [](ProdutoController& c, int, Contagem m) {
                    c.getAll(0, "1", "15", 20, Filtro::contem("P.DESPRO", "a"), "S", "S", "2", "1", "7", m);
                }),
        // The item screen takes a product back with its count at once.
        produto("produtos: um produto pelo codigo", true,
                [](ProdutoController& c, int e, Contagem) {
                    // The product asked for moves with the scale: 105001 at scale 1, 150001 at
                    // scale 10. The Contagem given by main is ignored here.
                    c.getAll(0, "1", "15", 20, Filtro("P.CODPRO = ?", {100001 + e * 5000}), "N", "S", "2", "1");
                }),
        // Page moves of the screen: the count of the load is kept, nothing remembered is read.
        produto("produtos: pagina 11 da tela (contagem sabida)", true,
                [&](ProdutoController& c, int, Contagem) {
                    // Offset 400 with 40 rows a page skips ten pages. The 1 is a fixed figure, not
                    // a count taken from a load.
                    c.getAll(400, "1", "15", 20, vazio, "S", "N", "0", "0", "0", Contagem::sabida(1));
                }),
        produto("produtos: pagina do meio da tela (contagem sabida)", true,
                [&](ProdutoController& c, int e, Contagem) {
                    // Half of the 10000 * e products, as a multiple of the page size: scale 1
                    // gives offset 5000 (page 126), scale 10 gives 50000 (page 1251).
                    c.getAll(e * 5000 / 40 * 40, "1", "15", 20, vazio, "S", "N", "0", "0", "0", Contagem::sabida(1));
                }),
        // The screen's way to a later page: the first page with its count later, the ordered list
        // read by the worker after the count, then the page cut from it.
        produto("produtos: pagina do meio da tela (lista do trabalhador)", false,
                [&](ProdutoController& c, int e, Contagem) {
                    // Main's untimed first call normally takes this branch, so the timed runs find
                    // the list remembered and measure only the cut of the page. It works because
                    // this case has listaNova false: no commit comes between its runs.
                    if (!c.paginasLembradas()) {
                        QElapsedTimer t;
                        t.start();
                        c.getAll(0, "1", "15", 20, vazio, "S", "N", "0", "0", "0", Contagem::Adiada);
                        // The worker hands its results over as queued calls to this thread, so
                        // events must be processed here or they would not arrive.
                        // WaitForMoreEvents sleeps between them, and the loop ends only when the
                        // pages are remembered.
                        while (!c.paginasLembradas())
                            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
                        // The clock started before page 1 was requested, so this time covers that
                        // page and its count as well as the ordered list.
                        std::printf("  (lista ordenada lida pelo trabalhador em %.0f ms depois da pagina 1)\n",
                                    double(t.elapsed()));
                    }
                    c.getAll(e * 5000 / 40 * 40, "1", "15", 20, vazio, "S", "N", "0", "0", "0", Contagem::sabida(1));
                }),
        produto("produtos: pagina seguinte (lista lembrada)", false,
                [&](ProdutoController& c, int, Contagem) { c.getAll(40, "1", "15", 20, vazio); }),
        produto("produtos: pagina do meio (lista lembrada)", false,
                [&](ProdutoController& c, int e, Contagem) { c.getAll(e * 5000 / 40 * 40, "1", "15", 20, vazio); }),
        {"clientes: abertura", true,
         [](Controladores& c, int, Contagem m) {
             c.clientes.getAll(0, 1, Filtro(), m);
             return &c.clientes;
         },
         [](Controladores& c) { return tamanho(c.clientes.dataProvider()); },
         [](Controladores& c) { return numregDe(c.clientes.dataProvider()); }},
        {"clientes: filtro por nome", true,
         [](Controladores& c, int, Contagem m) {
             c.clientes.getAll(0, 1, ClienteController::filtroLista("1", "", "T"), m);
             return &c.clientes;
         },
         [](Controladores& c) { return tamanho(c.clientes.dataProvider()); },
         [](Controladores& c) { return numregDe(c.clientes.dataProvider()); }},
        {"pedidos: abertura (data de hoje)", true,
         [](Controladores& c, int, Contagem m) {
             // DATE() drops the time of day, so an order matches whatever its hour.
             c.pedidos.getAll(0, "150", "1", Filtro("DATE(P.DATPDF) = DATE('now')"), m);
             return &c.pedidos;
         },
         [](Controladores& c) { return tamanho(c.pedidos.dataProvider()); },
         [](Controladores& c) { return numregDe(c.pedidos.dataProvider()); }},
        {"pedidos: filtro de 30 dias", true,
         [](Controladores& c, int, Contagem m) {
             // The '%' pattern lets any code through, so the dates do the narrowing. Both ends are
             // included: run on 31 March, it takes 1 to 31 March, 31 days.
             c.pedidos.getAll(0, "150", "1",
                              Filtro("CAST(P.CODPDF AS TEXT) LIKE ? AND DATE(P.DATPDF) >= DATE('now', '-30 day') "
                                     "AND DATE(P.DATPDF) <= DATE('now')",
                                     {"%"}),
                              m);
             return &c.pedidos;
         },
         [](Controladores& c) { return tamanho(c.pedidos.dataProvider()); },
         [](Controladores& c) { return numregDe(c.pedidos.dataProvider()); }},
        // The count of the titles carries their total, which the screen shows with it.
        {"titulos: abertura (vencimento)", true,
         [](Controladores& c, int, Contagem m) {
             c.financeiro.getAll(0, "1", Filtro(), "T.DATVCT", m);
             return &c.financeiro;
         },
         [](Controladores& c) { return tamanho(c.financeiro.dataProvider()); },
         [](Controladores& c) { return numregDe(c.financeiro.dataProvider()); }},
        {"titulos: filtro, ordem por cliente", true,
         [](Controladores& c, int, Contagem m) {
             // The '%' patterns make the engine evaluate the typed-text conditions while hardly
             // narrowing the list. The other half of the case is the order, by a column of the
             // customer instead of the due date.
             c.financeiro.getAll(0, "1",
                                 Filtro::junta({Filtro::contem("C.RAZCLI", ""),
                                                Filtro("C.CPFCGC LIKE ? ESCAPE '\\' OR C.CODCLI LIKE ? ESCAPE '\\'",
                                                       {"%", "%"})}),
                                 "C.RAZCLI", m);
             return &c.financeiro;
         },
         [](Controladores& c) { return tamanho(c.financeiro.dataProvider()); },
         [](Controladores& c) { return numregDe(c.financeiro.dataProvider()); }},
    };

    // Indexed by case, then by the position of the scale in escalas: [k][0] is the first scale,
    // [k][1] the second.
    std::vector<std::vector<double>> linhasT(casos.size()), contaT(casos.size());
    for (int e : escalas) {
        // Declared before the controllers of this scale, so it is destroyed after they have closed
        // their connections to its database.
        AmbienteTeste amb;
        QElapsedTimer t;
        t.start();
        {
            // Lives only in this block: its constructor opens the database, the generator writes
            // through its handle, and its connection is closed before the file is copied or any
            // case is timed.
            ProdutoController base;
            GeradorCatalogo gerador;
            gerador.produtos = 10000 * e;
            gerador.clientes = 2000 * e;
            gerador.pedidos = 5000 * e;
            // The same at both scales, so the number of orders grows but not their size.
            gerador.itensPorPedido = 4;
            gerador.titulos = 6000 * e;
            gerador.gera(base.handle());
        }
        std::printf("escala %d: %d produtos, %d clientes, %d pedidos, %d titulos gerados em %.0f ms\n", e,
                    10000 * e, 2000 * e, 5000 * e, 6000 * e, double(t.elapsed()));
        // The copy is taken before the timed controllers open the file. QFile::copy does not
        // overwrite, so a listas-1.db already in the folder stays as it was.
        if (const QByteArray pasta = qgetenv("FV_BENCH_COPIA"); !pasta.isEmpty())
            QFile::copy(amb.caminhoBanco(), QString::fromLocal8Bit(pasta) + QStringLiteral("/listas-%1.db").arg(e));
        Controladores c;
        for (std::size_t k = 0; k < casos.size(); ++k) {
            // An untimed run first, so that one-off costs stay out of the medians and the cases on
            // a remembered list have it loaded before the clock starts.
            casos[k].roda(c, e, Contagem::Imediata);
            std::vector<double> vl, vc;
            for (int r = 0; r < repeticoes; ++r) {
                // Done before the clock restarts, so the commit is not timed. The run number makes
                // each statement write a text different from the one before.
                if (casos[k].listaNova)
                    amb.executaScript(QStringLiteral("UPDATE F599USU SET HORATL = '%1' WHERE CODUSU = 99999").arg(r));
                t.restart();
                BaseController* ctrl = casos[k].roda(c, e, Contagem::Adiada);
                // getAll has returned with its rows by now; only the count may still be on its
                // way.
                vl.push_back(double(t.nsecsElapsed()) / 1e6);
                // Waiting is conditional because no signal would come for a count already known or
                // made on the spot, as contaAdiado does inside an open transaction. Connecting
                // after the check misses nothing: the worker's result is a queued call, which runs
                // only once exec() turns the loop.
                if (ctrl && ctrl->contagemPendente()) {
                    QEventLoop espera;
                    QObject::connect(ctrl, &BaseController::contagemPronta, &espera, &QEventLoop::quit);
                    espera.exec();
                }
                // Measured from the same start as the rows, so it includes their time; with no
                // count pending the two are nearly equal.
                vc.push_back(double(t.nsecsElapsed()) / 1e6);
            }
            linhasT[k].push_back(mediana(vl));
            contaT[k].push_back(mediana(vc));
            // The row count and NUMREG come from the last run, read after its count arrived.
            std::printf("  %-46s linhas %8.2f ms  contagem %8.2f ms  (%d linhas, NUMREG %d)\n", casos[k].nome,
                        linhasT[k].back(), contaT[k].back(), casos[k].linhas(c), casos[k].numreg(c));
        }
    }
    // With the default scales the data grows tenfold: a ratio near x1 means a cost that does not
    // depend on size, near x10 one that grows in step with it. For example, 2.00 -> 3.00 ms prints
    // x1.50.
    std::printf("\nrazao escala %d / escala %d (linhas; contagem):\n", escalas[1], escalas[0]);
    for (std::size_t k = 0; k < casos.size(); ++k)
        std::printf("  %-46s %7.2f -> %7.2f ms  x%.2f;  %7.2f -> %7.2f ms  x%.2f\n", casos[k].nome, linhasT[k][0],
                    linhasT[k][1], linhasT[k][1] / linhasT[k][0], contaT[k][0], contaT[k][1],
                    contaT[k][1] / contaT[k][0]);
    return 0;
}
