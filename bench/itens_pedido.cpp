// The item screen's product search on a generated catalogue of 10,000 and of 100,000 products:
// the condition the screen's picker builds (typed description, code, group, bought-before box),
// priced as the screen prices it (the customer's table, pick-up, payment condition, operation and
// customer). The picker shows a first page of 40 at once with its count coming later off the
// screen's thread, and reads the next page when the spinner is scrolled to its end; each case is
// timed for those (time to the rows, time to the count, the next page) and, for comparison, for
// the whole list read at once and the first page with its count on the calling thread. Prints
// the median time of each and the ratio between the two sizes. Sizes can be given on the command
// line.
#include "AmbienteTeste.h"
#include "GeradorCatalogo.h"
#include "controllers/ProdutoController.h"
#include "views/componentes/SeletorProduto.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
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
        double tudo, pagina, linhas, contagem, seguinte;
        int total, numReg;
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
        int mudanca = 0;
        // A change of the database before each run, so nothing remembered can serve.
        auto muda = [&] {
            amb.executaScript(
                QStringLiteral("UPDATE F599USU SET HORATL = '%1' WHERE CODUSU = 99999").arg(++mudanca));
        };
        for (std::size_t k = 0; k < casos.size(); ++k) {
            SeletorProduto sel(nullptr);
            casos[k].prepara(sel);
            const Filtro f = sel.filtro(cliente);
            auto busca = [&](int inicio, const QString& paginado, Contagem contagem) {
                pc.getAll(inicio, "1", "15", 20, f, paginado, "S", "2", "1", QString::number(cliente),
                          contagem);
            };
            std::vector<double> tudo, pagina, linhas, contagem, seguinte;
            int numReg = 0;
            busca(0, "N", Contagem::Imediata);
            const int total = pc.dataProvider() ? int(pc.dataProvider()->size()) : 0;
            for (int r = 0; r < repeticoes; ++r) {
                muda();
                t.restart();
                busca(0, "N", Contagem::Imediata);
                tudo.push_back(double(t.nsecsElapsed()) / 1e6);
                muda();
                t.restart();
                busca(0, "S", Contagem::Imediata);
                pagina.push_back(double(t.nsecsElapsed()) / 1e6);
                // The screen's way: rows at once, the count on the worker, then the next page.
                muda();
                t.restart();
                busca(0, "S", Contagem::Adiada);
                linhas.push_back(double(t.nsecsElapsed()) / 1e6);
                if (pc.contagemPendente()) {
                    QEventLoop espera;
                    QObject::connect(&pc, &BaseController::contagemPronta, &espera, &QEventLoop::quit);
                    espera.exec();
                }
                contagem.push_back(double(t.nsecsElapsed()) / 1e6);
                numReg = pc.dataProvider() ? pc.dataProvider()->first().NUMREG : 0;
                t.restart();
                busca(ProdutoController::tamanhoPagina, "S", Contagem::sabida(numReg));
                seguinte.push_back(double(t.nsecsElapsed()) / 1e6);
            }
            medidas[k].push_back({mediana(tudo), mediana(pagina), mediana(linhas), mediana(contagem),
                                  mediana(seguinte), total, numReg});
            const Medida& m = medidas[k].back();
            std::printf("  %-32s (%6d linhas, NUMREG %6d)  seletor: linhas %7.2f ms  contagem %7.2f ms  "
                        "pagina seguinte %7.2f ms"
                        "   antes: lista inteira %8.2f ms  primeira pagina contada na hora %7.2f ms\n",
                        casos[k].nome, m.total, m.numReg, m.linhas, m.contagem, m.seguinte, m.tudo, m.pagina);
        }
    }
    std::printf("\nrazao %d / %d produtos:\n", tamanhos[1], tamanhos[0]);
    for (std::size_t k = 0; k < casos.size(); ++k) {
        const Medida& a = medidas[k][0];
        const Medida& b = medidas[k][1];
        std::printf(
            "  %-32s seletor: linhas %6.2f -> %6.2f ms x%.2f  contagem %7.2f -> %7.2f ms x%.2f  "
            "pagina seguinte %6.2f -> %6.2f ms x%.2f   antes: lista inteira x%.2f  primeira pagina x%.2f\n",
            casos[k].nome, a.linhas, b.linhas, b.linhas / a.linhas, a.contagem, b.contagem,
            b.contagem / a.contagem, a.seguinte, b.seguinte, b.seguinte / a.seguinte, b.tudo / a.tudo,
            b.pagina / a.pagina);
    }
    return 0;
}
