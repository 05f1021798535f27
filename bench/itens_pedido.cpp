// The item screen's product search on a generated catalogue of 10,000 and of 100,000 products:
// the condition the screen's picker builds (typed description, code, group, bought-before box),
// priced as the screen prices it (the customer's table, pick-up, payment condition, operation and
// customer). The screen lists every match at once; each case is also timed for its first page of
// 40, as the product benchmark measures the other lists. Prints the median time of each and the
// ratio between the two sizes. Sizes can be given on the command line.
#include "AmbienteTeste.h"
#include "GeradorCatalogo.h"
#include "controllers/ProdutoController.h"
#include "views/componentes/SeletorProduto.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

struct Caso {
    const char* nome;
    std::function<void(SeletorProduto&)> prepara;
};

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
    const int cliente = 7;

    const std::vector<Caso> casos = {
        {"nada digitado (catalogo todo)", [](SeletorProduto&) {}},
        {"descricao 'cerveja'", [](SeletorProduto& s) { s.searchDES = QStringLiteral("cerveja"); }},
        {"descricao 'serra azul zero'",
         [](SeletorProduto& s) { s.searchDES = QStringLiteral("serra azul zero"); }},
        {"codigo comecando por 1000", [](SeletorProduto& s) { s.searchCOD = QStringLiteral("1000"); }},
        {"descricao 'a' e grupo 4",
         [](SeletorProduto& s) {
             s.searchDES = QStringLiteral("a");
             s.ckGrupo = true;
             s.grupoVo.CODGFA = 4;
         }},
        {"ja comprados pelo cliente", [](SeletorProduto& s) { s.ckUltPrc = true; }},
    };

    struct Medida {
        double tudo, pagina;
        int linhas;
    };
    std::vector<std::vector<Medida>> medidas(casos.size());
    for (int n : tamanhos) {
        AmbienteTeste amb;
        ProdutoController pc;
        QElapsedTimer t;
        t.start();
        GeradorCatalogo gerador;
        gerador.produtos = n;
        gerador.gera(pc.handle());
        std::printf("%d produtos gerados em %.0f ms\n", n, double(t.elapsed()));
        for (std::size_t k = 0; k < casos.size(); ++k) {
            SeletorProduto sel(nullptr);
            casos[k].prepara(sel);
            const Filtro f = sel.filtro(cliente);
            auto busca = [&](const QString& paginado) {
                pc.getAll(0, "1", "15", 20, f, paginado, "S", "2", "1", QString::number(cliente));
            };
            std::vector<double> tudo, pagina;
            busca("N");
            for (int r = 0; r < repeticoes; ++r) {
                // A change of the database before each run, so nothing remembered can serve.
                amb.executaScript(
                    QStringLiteral("UPDATE F599USU SET HORATL = '%1' WHERE CODUSU = 99999").arg(r));
                t.restart();
                busca("N");
                tudo.push_back(double(t.nsecsElapsed()) / 1e6);
                amb.executaScript(
                    QStringLiteral("UPDATE F599USU SET HORATL = 'p%1' WHERE CODUSU = 99999").arg(r));
                t.restart();
                busca("S");
                pagina.push_back(double(t.nsecsElapsed()) / 1e6);
            }
            busca("N");
            const int linhas = pc.dataProvider() ? int(pc.dataProvider()->size()) : 0;
            medidas[k].push_back({mediana(tudo), mediana(pagina), linhas});
            std::printf("  %-32s lista inteira %8.2f ms (%6d linhas)   primeira pagina %8.2f ms\n",
                        casos[k].nome, medidas[k].back().tudo, linhas, medidas[k].back().pagina);
        }
    }
    std::printf("\nrazao %d / %d produtos:\n", tamanhos[1], tamanhos[0]);
    for (std::size_t k = 0; k < casos.size(); ++k)
        std::printf("  %-32s lista inteira x%.2f   primeira pagina x%.2f\n", casos[k].nome,
                    medidas[k][1].tudo / medidas[k][0].tudo, medidas[k][1].pagina / medidas[k][0].pagina);
    return 0;
}
