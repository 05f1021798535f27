// Applying one import step of 100,000 INSERT texts with the engine, against the sqlite3 shell
// running the same texts in one transaction on the same machine, both on a database with the
// application's own indexes. Prints both times and the ratio, for the price-table step (2) and
// the product step (5, whose table carries one of those indexes).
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

// Covers this process with its threads but not its children, so it suits motor and apiC, while
// shell needs cpuFilhos.
double cpuProprio() {
    return double(std::clock()) * 1000.0 / CLOCKS_PER_SEC;
}

// The system adds a child's time here once the child has ended and been waited for. A difference
// taken around the whole run of a process is therefore that process's user and system time. One
// second and 250,000 microseconds give 1250 ms.
double cpuFilhos() {
    rusage r{};
    getrusage(RUSAGE_CHILDREN, &r);
    return (r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1e3 + (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e3;
}

// The number goes to Importacao::aplica; the table name is joined into the DELETE that apiC and
// the shell script run first, so it must be the table that the step's texts insert into.
struct Passo {
    int numero;
    const char* tabela;
    const char* nome;
};
const Passo passoTabela{2, "F511TAB", "tabela de precos (passo 2)"};
const Passo passoProdutos{5, "F511PRO", "produtos (passo 5)"};

// Product rows as the server writes them, with descriptions that spread over the index.
QStringList textosProdutos(int n) {
    static const char* const nomes[] = {"AGUA MINERAL", "CERVEJA", "BISCOITO", "ARROZ", "SABAO EM PO", "CAFE"};
    QStringList r;
    r.reserve(n);
    // Each arg call fills the lowest marker still left, so the calls must stay in marker order.
    // For i = 1 the row has code 100002, CODCCU 20, description 'CERVEJA 7919 250ML', family 2 and
    // stock figure 1. Multiplying by 7919 keeps neighbouring codes apart in description order.
    for (int i = 0; i < n; ++i)
        r << QStringLiteral("INSERT INTO F511PRO (CODPRO, CODEMP, CODCCU, DESPRO, CODFAM, UNDPRO, DISPRO, DATALT, "
                            "FATPRO, MEDCAP, UN1PRO, UN2PRO, CMPLOG, ALTLOG, LRGLOG, VOLPRO, EMPMAX, CXSCAM, NUMEAN, "
                            "NUMDUN, PESPRO) VALUES (%1, 1, %2, '%3 %4 %5ML', %6, 'CX', %7, '2024-03-01', 12, "
                            "'12X350ML', 12, 1, 0.3, 0.2, 0.25, 0.015, 8, 40, '78900%1', '178900%1', 4.2)")
                 .arg(100001 + i)
                 .arg(10 * (1 + i % 3))
                 .arg(QLatin1String(nomes[(i * 7) % 6]))
                 .arg((i * 7919) % 100000)
                 .arg(200 + i % 7 * 50)
                 .arg(1 + i % 20)
                 .arg(i % 900);
    return r;
}

// Price-table rows as the server writes them: one INSERT per product and table.
QStringList textos(int n) {
    QStringList r;
    r.reserve(n);
    for (int i = 0; i < n; ++i) {
        // Each block of 20,000 rows is one table, so a table and product pair never repeats. Row
        // 20,000 is table 2, product 1, priced 10 + 1 + 1 = 12.00, with 12.60 as the second price.
        // The default 100,000 rows make five tables.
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

// Each run has its own temporary folder, so no run finds rows left by another. The folder is set
// before the controller is built, and the inner block destroys the controller before the setting
// is replaced and the folder removed.
Tempo motor(const QStringList& t, const Passo& passo) {
    QTemporaryDir dir;
    Armazenamento::definePasta(dir.path());
    Tempo r;
    {
        BaseController conexao;
        Importacao imp(conexao);
        // The step's result is a list of statement lists; here a single inner list holds the whole
        // set of texts.
        const QVariantList resultado{QVariant(t)};
        QElapsedTimer relogio;
        // Started after the controller and the importer exist, so opening the database is left out
        // of the time.
        relogio.start();
        const double c0 = cpuProprio();
        imp.aplica(passo.numero, resultado);
        r.cpu = cpuProprio() - c0;
        r.parede = relogio.nsecsElapsed() / 1e6;
    }
    Armazenamento::definePasta(QString());
    return r;
}

// The floor inside one process: the engine's C interface, UTF-8 texts, nothing around them.
Tempo apiC(const QStringList& t, const Passo& passo) {
    QTemporaryDir dir;
    Armazenamento::definePasta(dir.path());
    Tempo r;
    {
        BaseController conexao;
        sqlite3* h = conexao.handle();
        QElapsedTimer relogio;
        relogio.start();
        const double c0 = cpuProprio();
        // One explicit transaction surrounds the inserts, as in the shell's script. Without it
        // SQLite would commit each insert separately and the commits would dominate the time.
        sqlite3_exec(h, (QByteArray("BEGIN; DELETE FROM ") + passo.tabela + ";").constData(), nullptr, nullptr, nullptr);
        for (const QString& s : t) {
            const QByteArray u = s.toUtf8();
            sqlite3_stmt* st = nullptr;
            // Each text is compiled afresh, as the shell must do too. A failure is reported and
            // the loop goes on; the message is read before finalize, and finalizing a null
            // statement does nothing.
            if (sqlite3_prepare_v2(h, u.constData(), int(u.size()), &st, nullptr) != SQLITE_OK ||
                sqlite3_step(st) != SQLITE_DONE)
                std::fprintf(stderr, "falhou: %s\n", sqlite3_errmsg(h));
            sqlite3_finalize(st);
        }
        // The commit stays inside the timed part because it is where the changes are made durable,
        // and the other two ways pay for it as well.
        sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
        r.cpu = cpuProprio() - c0;
        r.parede = relogio.nsecsElapsed() / 1e6;
    }
    Armazenamento::definePasta(QString());
    return r;
}

Tempo shell(const QString& script) {
    QTemporaryDir dir;
    // The controller on the next line lives just long enough to prepare the database in this
    // folder, so its connection is closed before the shell starts.
    Armazenamento::definePasta(dir.path());
    { BaseController criaEsquema; }
    const QString banco = Armazenamento::caminhoBanco();
    QProcess p;
    p.setStandardInputFile(script);
    Tempo r;
    QElapsedTimer relogio;
    // The time includes starting the process and reading the script, which motor and apiC do not
    // have.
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
} // namespace

namespace {
void mede(const Passo& passo, const QStringList& t, int rodadas, bool soMotor, bool soGera) {
    QTemporaryDir dirScript;
    const QString script = dirScript.path() + QStringLiteral("/passo.sql");
    {
        // The script is written in each mode, so a profile of "gera" covers the same preparation
        // as one of "motor" and can be subtracted from it. The block closes the file before the
        // shell reads it.
        QFile f(script);
        if (!f.open(QIODevice::WriteOnly))
            return;
        f.write(QByteArray("BEGIN;\nDELETE FROM ") + passo.tabela + ";\n");
        for (const QString& s : t) {
            f.write(s.toUtf8());
            f.write(";\n");
        }
        f.write("COMMIT;\n");
    }
    if (soGera)
        return;
    if (soMotor) {
        for (int i = 0; i < rodadas; ++i)
            std::printf("motor: %.1f ms\n", motor(t, passo).parede);
        return;
    }
    QList<Tempo> tm, ts, tc;
    // The three ways take turns within a round, so a slow change in the machine's load falls on
    // them alike.
    for (int i = 0; i < rodadas; ++i) {
        tm << motor(t, passo);
        ts << shell(script);
        tc << apiC(t, passo);
    }
    // Sorts its own copy by the chosen field and takes the element at size / 2: the third of five,
    // or the upper middle one of four. It needs at least one round.
    auto mediana = [](QList<Tempo> l, double Tempo::*campo) {
        std::sort(l.begin(), l.end(),
                  [campo](const Tempo& a, const Tempo& b) { return a.*campo < b.*campo; });
        return l.at(l.size() / 2).*campo;
    };
    std::printf("%s: textos %d, rodadas %d (medianas; parede e processador; com os indices da aplicacao)\n",
                passo.nome, int(t.size()), rodadas);
    const struct {
        const char* nome;
        const QList<Tempo>& l;
    } linhas[] = {{"motor (Importacao::aplica)  ", tm},
                  {"sqlite3 (shell, 1 transação)", ts},
                  {"API C no processo (piso)    ", tc}};
    for (const auto& l : linhas) {
        // The two medians are chosen separately and may come from different rounds. At 500 ms,
        // 100,000 texts are shown as 200,000 per second.
        const double p = mediana(l.l, &Tempo::parede), c = mediana(l.l, &Tempo::cpu);
        std::printf("  %s %8.1f ms parede (%6.0f textos/s)  %8.1f ms processador\n", l.nome, p,
                    double(t.size()) / (p / 1000), c);
    }
    // These are ratios of medians, not medians of each round's ratio. The goal is printed for the
    // reader and does not affect the exit code.
    std::printf("  razão motor/shell: %.2fx parede, %.2fx processador (meta <= 1.20x)\n",
                mediana(tm, &Tempo::parede) / mediana(ts, &Tempo::parede),
                mediana(tm, &Tempo::cpu) / mediana(ts, &Tempo::cpu));
    std::printf("  razão motor/API C: %.2fx parede, %.2fx processador\n",
                mediana(tm, &Tempo::parede) / mediana(tc, &Tempo::parede),
                mediana(tm, &Tempo::cpu) / mediana(tc, &Tempo::cpu));
}
} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int n = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int rodadas = argc > 2 ? std::atoi(argv[2]) : 5;
    // Any other third argument, or none, runs the full comparison.
    const bool soMotor = argc > 3 && qstrcmp(argv[3], "motor") == 0;
    const bool soGera = argc > 3 && qstrcmp(argv[3], "gera") == 0;
    mede(passoTabela, textos(n), rodadas, soMotor, soGera);
    mede(passoProdutos, textosProdutos(n), rodadas, soMotor, soGera);
    return 0;
}
