// One page of the product list (40 rows with net prices) on a generated catalogue of 10,000 and
// of 100,000 products, in the ways the screens ask for it. Prints the median time of each and
// the ratio between the two sizes. Sizes can be given on the command line.
#include "AmbienteTeste.h"
#include "GeradorCatalogo.h"
#include "controllers/ProdutoController.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// The second argument of roda is the number of products, from which some cases work out a code or
// a start row.
struct Caso {
    const char* nome;
    bool listaNova; // the database changes before each run, so nothing remembered can serve
    std::function<void(ProdutoController&, int)> roda;
};

// The vector comes by value, so the measured order is kept by the caller. At least one time is
// required.
double mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::vector<int> tamanhos;
    for (int i = 1; i < argc; ++i)
        tamanhos.push_back(QByteArray(argv[i]).toInt());
    if (tamanhos.size() != 2)
        tamanhos = {10000, 100000};
    const int repeticoes = 9;

    // Used by the page-1 case and by both remembered-list cases, which must ask for the same list
    // to find it again.
    const Filtro vazio = Filtro::contem("P.DESPRO", "");
    // The last two cases leave the database alone, so after their first call the runs can read a
    // remembered list. The middle page starts at half the products rounded down to a multiple of
    // 40: 10,000 give row 5000, while 1,000 give row 480, not 500.
    const std::vector<Caso> casos = {
        {"abertura: pagina 1, tabela da unidade", true, [](ProdutoController& c, int) { c.getAll(0, "1", "15"); }},
        {"filtro vazio, tabela 20: pagina 1", true, [&](ProdutoController& c, int) { c.getAll(0, "1", "15", 20, vazio); }},
        {"filtro por descricao e grupo: pagina 1", true,
         [](ProdutoController& c, int) {
             c.getAll(0, "1", "15", 20, Filtro::junta({Filtro::contem("P.DESPRO", "cerveja"), Filtro("I.CODGFA = ?", {4})}));
         }},
        {"tela de itens, com retirada e cliente: pagina 1", true,
         [](ProdutoController& c, int) { c.getAll(0, "1", "15", 20, Filtro::contem("P.DESPRO", "a"), "S", "S", "2", "1", "7"); }},
        {"item retomado (P.CODPRO = ?)", true,
         [](ProdutoController& c, int n) {
             // Picks a code halfway along: 105001 for 10,000 products, 150001 for 100,000.
             c.getAll(0, "1", "15", 20, Filtro("P.CODPRO = ?", {100001 + n / 2}), "N", "S", "2", "1");
         }},
        {"pagina seguinte (lista lembrada)", false, [&](ProdutoController& c, int) { c.getAll(40, "1", "15", 20, vazio); }},
        {"pagina do meio (lista lembrada)", false,
         [&](ProdutoController& c, int n) { c.getAll((n / 2 / 40) * 40, "1", "15", 20, vazio); }},
    };

    std::vector<std::vector<double>> tempos(casos.size());
    for (int n : tamanhos) {
        AmbienteTeste amb;
        ProdutoController pc;
        QElapsedTimer t;
        t.start();
        GeradorCatalogo gerador;
        gerador.produtos = n;
        // The catalogue is written through the same controller that is then measured, so
        // generation and queries share one connection.
        gerador.gera(pc.handle());
        std::printf("%d produtos gerados em %.0f ms\n", n, double(t.elapsed()));
        // FV_BENCH_COPIA=<folder> keeps a copy of each generated database, to study its plans.
        if (const QByteArray pasta = qgetenv("FV_BENCH_COPIA"); !pasta.isEmpty())
            QFile::copy(amb.caminhoBanco(), QString::fromLocal8Bit(pasta) + QStringLiteral("/catalogo-%1.db").arg(n));
        for (std::size_t k = 0; k < casos.size(); ++k) {
            // Untimed first call; it warms the connection and, for the remembered-list cases,
            // fills the list.
            casos[k].roda(pc, n);
            std::vector<double> v;
            for (int r = 0; r < repeticoes; ++r) {
                if (casos[k].listaNova)
                    amb.executaScript(QStringLiteral("UPDATE F599USU SET HORATL = '%1' WHERE CODUSU = 99999").arg(r));
                // Restarted after the change is committed, so the figure is the query's alone.
                t.restart();
                casos[k].roda(pc, n);
                v.push_back(double(t.nsecsElapsed()) / 1e6);
            }
            // A missing list counts as 0 rows, and that 0 also keeps the next line from reading
            // the first row of an absent or empty list.
            const int linhas = pc.dataProvider() ? int(pc.dataProvider()->size()) : 0;
            const int numreg = linhas ? pc.dataProvider()->first().NUMREG : 0;
            tempos[k].push_back(mediana(v));
            std::printf("  %-50s %8.2f ms  (%d linhas, NUMREG %d)\n", casos[k].nome, tempos[k].back(), linhas, numreg);
        }
    }
    // Relies on the sizes having been given as smaller, then larger: the second median is divided
    // by the first, so 2 ms and 3 ms print x1.50.
    std::printf("\nrazao %d / %d produtos:\n", tamanhos[1], tamanhos[0]);
    for (std::size_t k = 0; k < casos.size(); ++k)
        std::printf("  %-50s %8.2f ms -> %8.2f ms  x%.2f\n", casos[k].nome, tempos[k][0], tempos[k][1],
                    tempos[k][1] / tempos[k][0]);
    return 0;
}
