// Applying one import step of 100,000 INSERT texts with the engine, against the sqlite3 shell
// running the same texts in one transaction on the same machine. Prints both times and the ratio.
// Two steps: the price tables (step 2), and the orders (step 4) with typed orders of the
// device on the file, whose rows the engine compares before its commit.
// Usage: bench_importacao [texts] [rounds] [motor|gera]
//   motor: the engine alone, for a profiler; gera: only builds the texts (to subtract).
#include "sync/Importacao.h"
#include "controllers/BaseController.h"
#include "platform/Armazenamento.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <sqlite3.h>
#include <sys/resource.h>

namespace {
struct Tempo {
    double parede = 0; // ms
    double cpu = 0;    // ms of processor time, steadier on a busy machine
};

double cpuProprio() {
    return double(std::clock()) * 1000.0 / CLOCKS_PER_SEC;
}

double cpuFilhos() {
    rusage r{};
    getrusage(RUSAGE_CHILDREN, &r);
    return (r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1e3 + (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e3;
}

// Typed orders still on the device, with their items: what step 4 must leave as they are.
const int PedidosDoAparelho = 500;
void criaPedidosDoAparelho(BaseController& c) {
    c.executaComandoTransacao(QString(), QStringLiteral("I"));
    for (int p = 1; p <= PedidosDoAparelho; ++p) {
        c.executaComandoTransacao(
            QStringLiteral("INSERT INTO F530PDF (CODINT, CODEMP, CODPDF, CODVEN, CODCLI, CODNOV, SITPDF, PDFORC, "
                           "PDFNOV) VALUES (0, 1, %1, 150, %1, 0, 'D', 'N', 'N')")
                .arg(p));
        for (int i = 1; i <= 4; ++i)
            c.executaComandoTransacao(QStringLiteral("INSERT INTO F530IPF (CODEMP, CODPDF, CODINT, CODPRO, CODCCU, "
                                                     "QTDPRO, VLRUNT, VLRTOT, PDFNOV) VALUES (1, %1, 0, %2, 10, 3, "
                                                     "12.5, 37.5, 'N')")
                                          .arg(p)
                                          .arg(i));
    }
    c.executaComandoTransacao(QString(), QStringLiteral("F"));
}

// Step 4 as the server writes it: an order header and then four items, over and over.
QStringList textosPedidos(int n) {
    QStringList r;
    r.reserve(n);
    for (int i = 0; i < n; ++i) {
        const int pedido = 1 + i / 5, codint = 5000 + pedido;
        if (i % 5 == 0)
            r << QStringLiteral("INSERT INTO F530PDF (CODINT, CODEMP, CODPDF, CODVEN, CODCLI, CODNOV, CODTRA, CODCON, "
                                "CODOPE, TOTPDF, SITPDF, PDFORC, DATPDF, PDFNOV) VALUES (%1, 1, %2, 150, %3, 0, 1, 1, "
                                "1, 150.00, 'F', 'N', '2024-03-01', 'N')")
                     .arg(codint)
                     .arg(pedido)
                     .arg(1 + pedido % 300);
        else
            r << QStringLiteral("INSERT INTO F530IPF (CODEMP, CODPDF, CODINT, CODPRO, CODCCU, QTDPRO, VLRUNT, VLRTOT, "
                                "QTDFAT, VLRFAT, PDFNOV) VALUES (1, %1, %2, %3, 10, 3, 12.500, 37.500, 3, 37.50, 'N')")
                     .arg(pedido)
                     .arg(codint)
                     .arg(i % 5);
    }
    return r;
}

// Price-table rows as the server writes them: one INSERT per product and table.
QStringList textos(int n) {
    QStringList r;
    r.reserve(n);
    for (int i = 0; i < n; ++i) {
        const int tab = 1 + i / 20000, pro = 1 + i % 20000;
        const double preco = 10.0 + (pro % 50) + tab * 0.5;
        r << QStringLiteral("INSERT INTO F511TAB (CODTAB, CODCCU, CODEMP, CODPRO, DESTAB, PRCVEN, DATALT, "
                            "SITALT, NOVPRV, "
                            "PDVMIN, DESCOS, MAXDCT, RJTTAB, CODCOS) VALUES (%1, 10, 1, %2, 'TABELA %1', %3, "
                            "'2024-03-01', 'N', %4, 100.00, 'FAIXA PADRÃO', 5.00, 0, 1)")
                 .arg(tab)
                 .arg(pro)
                 .arg(QString::number(preco, 'f', 2), QString::number(preco * 1.05, 'f', 2));
    }
    return r;
}

Tempo motor(const QStringList& t, int passo) {
    QTemporaryDir dir;
    Armazenamento::definePasta(dir.path());
    Tempo r;
    {
        BaseController conexao;
        if (passo == 4)
            criaPedidosDoAparelho(conexao);
        Importacao imp(conexao);
        const QVariantList resultado{QVariant(t)};
        QElapsedTimer relogio;
        relogio.start();
        const double c0 = cpuProprio();
        imp.aplica(passo, resultado);
        r.cpu = cpuProprio() - c0;
        r.parede = relogio.nsecsElapsed() / 1e6;
    }
    Armazenamento::definePasta(QString());
    return r;
}

// The floor inside one process: the engine's C interface, UTF-8 texts, nothing around them.
// What the shell and the C interface run before the texts: the step's clearing.
const char* limpeza(int passo) {
    return passo == 4 ? "BEGIN; DELETE FROM F530IPF WHERE CODINT <> 0; DELETE FROM F530PDF WHERE CODINT <> 0;"
                      : "BEGIN; DELETE FROM F511TAB;";
}

Tempo apiC(const QStringList& t, int passo) {
    QTemporaryDir dir;
    Armazenamento::definePasta(dir.path());
    Tempo r;
    {
        BaseController conexao;
        if (passo == 4)
            criaPedidosDoAparelho(conexao);
        sqlite3* h = conexao.handle();
        QElapsedTimer relogio;
        relogio.start();
        const double c0 = cpuProprio();
        sqlite3_exec(h, limpeza(passo), nullptr, nullptr, nullptr);
        for (const QString& s : t) {
            const QByteArray u = s.toUtf8();
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(h, u.constData(), int(u.size()), &st, nullptr) != SQLITE_OK ||
                sqlite3_step(st) != SQLITE_DONE)
                std::fprintf(stderr, "falhou: %s\n", sqlite3_errmsg(h));
            sqlite3_finalize(st);
        }
        sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
        r.cpu = cpuProprio() - c0;
        r.parede = relogio.nsecsElapsed() / 1e6;
    }
    Armazenamento::definePasta(QString());
    return r;
}

Tempo shell(const QString& script, int passo) {
    QTemporaryDir dir;
    Armazenamento::definePasta(dir.path());
    {
        BaseController criaEsquema;
        if (passo == 4)
            criaPedidosDoAparelho(criaEsquema);
    }
    const QString banco = Armazenamento::caminhoBanco();
    QProcess p;
    p.setStandardInputFile(script);
    Tempo r;
    QElapsedTimer relogio;
    relogio.start();
    const double c0 = cpuFilhos();
    p.start(QStringLiteral("/usr/bin/sqlite3"), {QStringLiteral("-batch"), banco});
    p.waitForFinished(-1);
    r.parede = relogio.nsecsElapsed() / 1e6;
    r.cpu = cpuFilhos() - c0;
    if (p.exitCode() != 0)
        std::fprintf(stderr, "sqlite3: %s\n", p.readAllStandardError().constData());
    Armazenamento::definePasta(QString());
    return r;
}

// Writes the shell's script of the step and compares the three over the rounds.
int compara(const QStringList& t, int passo, int rodadas) {
    QTemporaryDir dirScript;
    const QString script = dirScript.path() + QStringLiteral("/passo.sql");
    {
        QFile f(script);
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        f.write(limpeza(passo));
        f.write("\n");
        for (const QString& s : t) {
            f.write(s.toUtf8());
            f.write(";\n");
        }
        f.write("COMMIT;\n");
    }
    QList<Tempo> tm, ts, tc;
    for (int i = 0; i < rodadas; ++i) {
        tm << motor(t, passo);
        ts << shell(script, passo);
        tc << apiC(t, passo);
    }
    auto mediana = [](QList<Tempo> l, double Tempo::*campo) {
        std::sort(l.begin(), l.end(),
                  [campo](const Tempo& a, const Tempo& b) { return a.*campo < b.*campo; });
        return l.at(l.size() / 2).*campo;
    };
    const qsizetype n = t.size();
    std::printf("passo %d, textos: %lld, rodadas: %d (medianas; parede e processador)%s\n", passo, qlonglong(n),
                rodadas, passo == 4 ? ", com os pedidos digitados do aparelho" : "");
    const struct {
        const char* nome;
        const QList<Tempo>& l;
    } linhas[] = {{"motor (Importacao::aplica)  ", tm},
                  {"sqlite3 (shell, 1 transação)", ts},
                  {"API C no processo (piso)    ", tc}};
    for (const auto& l : linhas) {
        const double p = mediana(l.l, &Tempo::parede), c = mediana(l.l, &Tempo::cpu);
        std::printf("%s %8.1f ms parede (%6.0f textos/s)  %8.1f ms processador\n", l.nome, p, n / (p / 1000),
                    c);
    }
    std::printf("razão motor/shell: %.2fx parede, %.2fx processador (meta <= 1.20x)\n",
                mediana(tm, &Tempo::parede) / mediana(ts, &Tempo::parede),
                mediana(tm, &Tempo::cpu) / mediana(ts, &Tempo::cpu));
    std::printf("razão motor/API C: %.2fx parede, %.2fx processador\n\n",
                mediana(tm, &Tempo::parede) / mediana(tc, &Tempo::parede),
                mediana(tm, &Tempo::cpu) / mediana(tc, &Tempo::cpu));
    return 0;
}
} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int n = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int rodadas = argc > 2 ? std::atoi(argv[2]) : 5;
    const QStringList t = textos(n);
    if (argc > 3 && qstrcmp(argv[3], "gera") == 0)
        return t.isEmpty();
    if (argc > 3 && qstrcmp(argv[3], "motor") == 0) {
        for (int i = 0; i < rodadas; ++i)
            std::printf("motor: %.1f ms\n", motor(t, 2).parede);
        return 0;
    }
    return compara(t, 2, rodadas) || compara(textosPedidos(n), 4, rodadas);
}
