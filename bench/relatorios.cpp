// Reports on the large sample company: the printout of an order of 1,000 items (query, HTML
// document, PDF) and the average-purchase report of a customer with 5 years of weekly orders,
// each query against the sqlite3 shell running the very same statement (bound values expanded)
// on the same database file. Prints the times and the ratio of the queries.
// Usage: bench_relatorios [rounds]
#include "EmpresaExemplo.h"
#include "controllers/RelatorioController.h"
#include "platform/Armazenamento.h"
#include "sync/Importacao.h"
#include "util/PdfGenerator.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <sqlite3.h>

namespace {

// The generated orders take the numbers 700000 to 703859, so this number stays clear of them and
// the printout finds just the 1,000 items.
const int kPedido = 990001;
const int kCliente = 2; // "BAR D'ÁGUA LTDA"

// The first failing statement ends the process, so times are not taken on half-built data. The
// message is allocated by SQLite and has to go back through sqlite3_free.
void exec(sqlite3* h, const QString& sql) {
    char* erro = nullptr;
    if (sqlite3_exec(h, sql.toUtf8().constData(), nullptr, nullptr, &erro) != SQLITE_OK) {
        std::fprintf(stderr, "sqlite: %s\n", erro);
        sqlite3_free(erro);
        std::exit(1);
    }
}

// The order of 1,000 items, 5 years of weekly orders of 20 items for one customer, and a year
// of monthly orders of 10 items for 300 other customers.
void acrescentaPedidos(sqlite3* h) {
    // One transaction spans all 3,861 orders, two statements each. Without it SQLite would commit
    // every insert on its own, which is far slower.
    exec(h, QStringLiteral("BEGIN"));
    // The date goes in unquoted, as SQL text, so callers must pass an expression such as
    // DATE('now', 'localtime') and not a plain date.
    auto cabecalho = [&](int codint, int pdf, int cli, const QString& data) {
        exec(h, QStringLiteral("INSERT INTO F530PDF (CODINT, CODEMP, CODPDF, CODVEN, CODCLI, CODNOV, CODTRA, "
                               "CODCON, CODOPE, SITPDF, PDFORC, PDFNOV, DATPDF) VALUES (%1, 1, %2, 150, %3, 0, 1, "
                               "1, 1, 'F', 'N', 'N', %4)")
                    .arg(codint)
                    .arg(pdf)
                    .arg(cli)
                    .arg(data));
    };
    // The recursive query counts i from 0 to n - 1 and derives each item from it. With primeiro =
    // 11 and i = 3, the product is 1 + (11 + 111) % 8000 = 123, the quantity 4, the unit price
    // 13.5 and the total 54. Since 37 and 8000 share no factor, the products within an order do
    // not repeat.
    auto itens = [&](int codint, int pdf, int n, int primeiro) {
        // The space after the modulo sign matters: written as i %3, it would be a place marker for
        // QString::arg and receive codint.
        exec(h, QStringLiteral("WITH RECURSIVE K(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM K WHERE i + 1 < %1) "
                               "INSERT INTO F530IPF (CODEMP, CODPDF, CODINT, CODPRO, CODCCU, CODPDV, QTDPRO, VLRUNT, "
                               "VLRTOT, VLRSTB, PDFNOV, DELITM) SELECT 1, %2, %3, 1 + (%4 + i * 37) % 8000, 10, i + 1, "
                               "1 + i % 7, 10.5 + i % 13, (1 + i % 7) * (10.5 + i % 13), 0.35 * (i % 3), 'N', 'N' "
                               "FROM K")
                    .arg(n)
                    .arg(pdf)
                    .arg(codint)
                    .arg(primeiro));
    };
    cabecalho(900000, kPedido, kCliente, QStringLiteral("DATE('now', 'localtime')"));
    itens(900000, kPedido, 1000, 0);
    // Both counters run on through the two loops, so weekly and monthly orders never share a
    // number: the weekly ones end at 700259 and the monthly ones start at 700260.
    int codint = 910000, pdf = 700000;
    for (int semana = 0; semana < 5 * 52; ++semana, ++codint, ++pdf) {
        // Week 0 is dated today and week 3 is 21 days back; the last, week 259, is 1,813 days
        // back.
        cabecalho(codint, pdf, kCliente, QStringLiteral("DATE('now', 'localtime', '-%1 day')").arg(semana * 7));
        itens(codint, pdf, 20, semana * 11);
    }
    for (int cli = 100; cli < 400; ++cli)
        for (int mes = 0; mes < 12; ++mes, ++codint, ++pdf) {
            cabecalho(codint, pdf, cli, QStringLiteral("DATE('now', 'localtime', '-%1 month')").arg(mes));
            itens(codint, pdf, 10, cli + mes);
        }
    exec(h, QStringLiteral("COMMIT"));
}

// The last statement the controller ran that reads the order items, with its values expanded.
QString g_ultimo;
// SQLite calls this as a statement starts, with the prepared statement in p. Each match overwrites
// g_ultimo, so the caller must copy it before anything else reads the items. The expanded text is
// null when memory runs out or the length limit is passed, and then the earlier value stays.
int rastreia(unsigned, void*, void* p, void*) {
    char* sql = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(p));
    if (sql) {
        const QString s = QString::fromUtf8(sql);
        if (s.contains(QLatin1String("F530IPF")))
            g_ultimo = s;
        sqlite3_free(sql);
    }
    return 0;
}

// Returns the median, so one slow round does not shift the result. For an even count it takes the
// upper of the two middle values: with 10 rounds, the sixth smallest. At least one round is
// required, or the index would fall outside the vector.
double mediaMs(int rodadas, const std::function<void()>& f) {
    std::vector<double> t;
    for (int i = 0; i < rodadas; ++i) {
        QElapsedTimer r;
        r.start();
        f();
        t.push_back(r.nsecsElapsed() / 1e6);
    }
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

// The shell running the statement `vezes` times in one process, its output discarded.
double shellMs(const QString& banco, const QString& sql, int vezes) {
    QTemporaryDir dir;
    const QString script = dir.path() + QStringLiteral("/q.sql");
    QFile f(script);
    if (!f.open(QIODevice::WriteOnly))
        std::exit(1);
    // The shell still steps through all the rows, but neither a terminal nor a pipe slows it down.
    f.write(".output /dev/null\n");
    // With vezes = 0 the script holds only the output line, which is how the cost of starting the
    // process is measured.
    for (int i = 0; i < vezes; ++i)
        f.write((sql + QStringLiteral(";\n")).toUtf8());
    f.close();
    QProcess p;
    p.setStandardInputFile(script);
    QElapsedTimer r;
    // The clock starts before the process does, so launch and exit are included; shellPorConsulta
    // subtracts them.
    r.start();
    p.start(QStringLiteral("/usr/bin/sqlite3"), {QStringLiteral("-batch"), banco});
    // The -1 removes the default limit of 30 seconds, which a slow statement repeated many times
    // could exceed.
    p.waitForFinished(-1);
    const double ms = r.nsecsElapsed() / 1e6;
    if (p.exitCode() != 0) {
        std::fprintf(stderr, "sqlite3: %s\n", p.readAllStandardError().constData());
        std::exit(1);
    }
    return ms;
}

// Per statement: the process with the statements less the process without them, best of three.
double shellPorConsulta(const QString& banco, const QString& sql, int vezes) {
    // If 10 statements take 52 ms and the empty script 2 ms, the result is (52 - 2) / 10 = 5 ms.
    // Each attempt measures its own empty run, so both figures come from similar machine
    // conditions.
    double melhor = 1e300;
    for (int i = 0; i < 3; ++i)
        melhor = std::min(melhor, (shellMs(banco, sql, vezes) - shellMs(banco, QString(), 0)) / vezes);
    return melhor;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Text that is not a number becomes 0 in atoi and is raised to 1, which keeps mediaMs and the
    // division in shellPorConsulta valid. The same count sets how often the shell repeats each
    // statement.
    const int rodadas = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    QTemporaryDir dir;
    Armazenamento::definePasta(dir.path());
    RelatorioController rel;
    rel.OnPostConstruct();
    {
        // The user comes first, then steps 1 to 8 in order. The block releases the sample data and
        // the importer before any timing starts.
        EmpresaExemplo empresa(true);
        Importacao imp(rel);
        imp.aplicaUsuario(empresa.comandoUsuario());
        for (int p = 1; p <= 8; ++p)
            imp.aplica(p, empresa.passo(p));
    }
    // These rows are committed before the shell runs, so its separate process can read them from
    // the file.
    acrescentaPedidos(rel.handle());
    const QString banco = Armazenamento::caminhoBanco();
    // Installed after the load, so the import and the generated inserts never reach the callback.
    // It stays active during the timed rounds.
    sqlite3_trace_v2(rel.handle(), SQLITE_TRACE_STMT, rastreia, nullptr);

    // Order printout.
    rel.getImpPedido(QStringLiteral("1"), QString::number(kPedido));
    // The untimed call above supplies the statement text and also warms the cache for the rounds
    // that follow.
    const QString sqlPedido = g_ultimo;
    std::printf("order printout: %lld rows\n", (long long)rel.dataProviderRelatorio()->size());
    const double tPedido = mediaMs(rodadas, [&] { rel.getImpPedido(QStringLiteral("1"), QString::number(kPedido)); });
    QString html;
    // Formats the rows left by the last getImpPedido round, so the query is not part of this time.
    // The last document is kept to print its size.
    const double tHtml = mediaMs(rodadas, [&] {
        html = rel.toHTML(QStringLiteral("Impressão de Pedido de Venda"),
                          QStringLiteral(" PRODUTO , DESCRIÇÃO , UND. , QTDE. , VL.UNIT. , TOT.ITEM , SUBS.TRIB. "),
                          QStringLiteral("7"), *rel.dataProviderRelatorio(), QStringLiteral("2"),
                          {QStringLiteral("Total Geral"), QStringLiteral("Total Subs.Trib.")});
    });
    QByteArray pdf;
    const double tPdf = mediaMs(rodadas, [&] { pdf = PdfGenerator::getPDFBytes(*rel.dataProviderRelatorio()); });
    const double sPedido = shellPorConsulta(banco, sqlPedido, rodadas);

    // Average purchase of the customer with 5 years of orders.
    const auto periodo = rel.periodoMedia(RelatorioController::kDoisMesesAnteriores);
    const Filtro cond = RelatorioController::condicaoCliente(QStringLiteral("BAR D'ÁGUA LTDA"),
                                                             QStringLiteral("11222333000300"), QString::number(kCliente));
    // One lambda serves both the capturing call and the timed rounds, so the shell receives the
    // same condition and period that are measured here.
    auto media = [&] {
        rel.getRelMediaCliente(cond, periodo.primeiroDia, periodo.ultimoDia, periodo.divisor, periodo.rotulo);
    };
    media();
    // Copied before the count below, which also names F530IPF and would replace g_ultimo.
    const QString sqlMedia = g_ultimo;
    // The generated orders alone account for 6,200 items: 1,000 from the large order and 260 x 20
    // from the weekly ones.
    QSqlQuery itensCliente = rel.executa(QStringLiteral(
        "SELECT COUNT(*) FROM F530IPF I JOIN F530PDF P ON P.CODINT = I.CODINT AND P.CODPDF = I.CODPDF "
        "WHERE P.CODCLI = ?"), {kCliente});
    itensCliente.next();
    std::printf("average report: %lld rows from %lld items of the customer\n",
                (long long)(rel.dataProviderRelatorio() ? rel.dataProviderRelatorio()->size() : 0),
                itensCliente.value(0).toLongLong());
    const double tMedia = mediaMs(rodadas, media);
    const double sMedia = shellPorConsulta(banco, sqlMedia, rodadas);

    // The application's figures are medians, while the shell's are the best of three attempts
    // divided by the repetitions.
    std::printf("\n%-44s %10s\n", "step (median of rounds)", "ms");
    std::printf("%-44s %10.2f\n", "getImpPedido, 1,000 items", tPedido);
    std::printf("%-44s %10.2f  (%lld bytes)\n", "toHTML", tHtml, (long long)html.toUtf8().size());
    std::printf("%-44s %10.2f  (%lld bytes)\n", "getPDFBytes", tPdf, (long long)pdf.size());
    std::printf("%-44s %10.2f\n", "printout total", tPedido + tHtml + tPdf);
    std::printf("%-44s %10.2f\n", "sqlite3 shell, same order statement", sPedido);
    // Above 1 the controller is slower than the shell: 6 ms against 4 ms prints 1.50 x.
    std::printf("%-44s %10.2f x\n", "ratio getImpPedido / shell", tPedido / sPedido);
    std::printf("%-44s %10.2f\n", "getRelMediaCliente, 5 years of orders", tMedia);
    std::printf("%-44s %10.2f\n", "sqlite3 shell, same average statement", sMedia);
    std::printf("%-44s %10.2f x\n", "ratio getRelMediaCliente / shell", tMedia / sMedia);
    Armazenamento::definePasta(QString());
    return 0;
}
