// A full synchronisation run of the large sample company over loopback, from the full-run
// button to the pop-up's completion, against the sqlite3 shell running the same statements
// (servidor_empresa --grande --sql --transacoes: the eight steps in eight transactions). Prints
// both times, their ratio and the longest time the event loop was blocked during the run.
// The company server runs as its own process, so its work is not counted as the device's.
// Port 911: run it as  flock /tmp/porta911.lock build/bench_sincronizacao [rodadas]
#include "AmbienteTeste.h"
#include "EmpresaExemplo.h"
#include "TrilhoVenda.h"
#include "controllers/Esquema.h"
#include "controllers/UsuarioController.h"
#include "platform/Configuracao.h"
#include "platform/Popups.h"
#include "sync/Importacao.h"
#include "sync/Sincronizacao.h"
#include "views/AtualizaDadosPHP2.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <sqlite3.h>

namespace {
struct Rodada {
    double totalMs = 0;
    double maiorBloqueioMs = 0;
    double esperaMs = 0; // login, export and the eight calls, until each result is decoded
    double aplicaMs = 0; // the login step and the eight imports
    QString faseDoMaior; // the progress line shown when the longest block ended
    double comandoLentoMs = 0;
    QString comandoLento;
    bool ok = false;
};

struct Lento {
    qint64 ns = 0;
    QString sql;
    static int perfil(unsigned, void* ctx, void* p, void* x) {
        auto* l = static_cast<Lento*>(ctx);
        const qint64 ns = *static_cast<qint64*>(x);
        if (ns > l->ns) {
            l->ns = ns;
            l->sql = QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt*>(p)));
        }
        return 0;
    }
};

Rodada rodada() {
    Rodada r;
    AmbienteTeste amb;
    Configuracao::define(Configuracao::ServidorPadrao, QStringLiteral("127.0.0.1"));
    TrilhoVenda tv(false);
    QPointer<AtualizaDadosPHP2> p = AtualizaDadosPHP2::show(tv.popups());
    p->setNomUsu(EmpresaExemplo::nomeUsuario());
    p->setSenUsu(EmpresaExemplo::senha());
    p->setGatWeb(EmpresaExemplo::servico());

    // A timer that should fire every millisecond: the widest gap between two ticks is the
    // longest the loop could not answer.
    QElapsedTimer passo;
    qint64 maior = 0;
    QString fase, faseDoMaior;
    QTimer tique;
    tique.setInterval(1);
    QObject::connect(&tique, &QTimer::timeout, [&] {
        if (passo.nsecsElapsed() > maior) {
            maior = passo.nsecsElapsed();
            faseDoMaior = fase;
        }
        passo.restart();
    });
    QElapsedTimer total;
    // Time spent waiting for the server (call to result) and applying results (result to next call).
    double espera = 0, aplica = 0, marco = 0;
    bool esperando = true;
    QObject::connect(p->sincronizacao(), &Sincronizacao::progresso, [&](const QString& t) {
        const double agora = total.nsecsElapsed() / 1e6;
        fase = t;
        const bool chamada = t.startsWith(QLatin1String("Buscando")) || t.startsWith(QLatin1String("Exportando"));
        const bool salvando = t.startsWith(QLatin1String("Salvando"));
        if (chamada || salvando) {
            (esperando ? espera : aplica) += agora - marco;
            marco = agora;
            esperando = chamada;
        }
    });
    // Each slice of an import step, to tell a slow slice (or commit) from a slow decode.
    if (auto* imp = p->sincronizacao()->findChild<Importacao*>())
        QObject::connect(imp, &Importacao::andamento, [&](int n, qsizetype feitos, qsizetype de) {
            fase = QStringLiteral("etapa %1, %2 de %3 comandos").arg(n).arg(feitos).arg(de);
        });
    // The slowest single statement on the run's connection (COMMIT included), from the engine.
    Lento lento;
    sqlite3_trace_v2(tv.usuarioController()->handle(), SQLITE_TRACE_PROFILE, &Lento::perfil, &lento);
    total.start();
    passo.start();
    tique.start();
    p->btOk_clickHandler();
    const bool fim = QTest::qWaitFor(
        [&] { return !p || (tv.popups().topo() && tv.popups().topo()->tipo != Popups::Tipo::Tela); }, 600000);
    r.totalMs = total.nsecsElapsed() / 1e6;
    aplica += r.totalMs - marco;
    r.esperaMs = espera;
    r.aplicaMs = aplica;
    tique.stop();
    r.maiorBloqueioMs = maior / 1e6;
    r.faseDoMaior = faseDoMaior;
    r.comandoLentoMs = lento.ns / 1e6;
    r.comandoLento = lento.sql.left(60);
    sqlite3_trace_v2(tv.usuarioController()->handle(), 0, nullptr, nullptr);
    r.ok = fim && !p;
    if (!r.ok)
        std::fprintf(stderr, "a rodada terminou em erro: %s\n",
                     tv.popups().topo() ? qPrintable(tv.popups().topo()->mensagem) : "sem resposta");
    tv.popups().fechaTodos();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return r;
}

double shell(const QString& servidor, const QString& pasta) {
    QProcess gera;
    gera.start(servidor, {QStringLiteral("--grande"), QStringLiteral("--sql"), QStringLiteral("--transacoes")});
    gera.waitForFinished(600000);
    QFile f(pasta + QStringLiteral("/etapas.sql"));
    if (!f.open(QIODevice::WriteOnly))
        return -1;
    f.write(gera.readAllStandardOutput());
    f.close();
    const QString banco = pasta + QStringLiteral("/shell.db");
    QFile::remove(banco);
    QProcess esquema;
    esquema.start(QStringLiteral("sqlite3"), {banco});
    esquema.waitForStarted();
    for (const QString& c : Esquema::criacao())
        esquema.write((c + QStringLiteral(";\n")).toUtf8());
    esquema.closeWriteChannel();
    esquema.waitForFinished();
    QProcess roda;
    roda.setStandardInputFile(f.fileName());
    QElapsedTimer t;
    t.start();
    roda.start(QStringLiteral("sqlite3"), {banco});
    roda.waitForFinished(600000);
    return t.nsecsElapsed() / 1e6;
}
} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rodadas = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const QString servidor = QCoreApplication::applicationDirPath() + QStringLiteral("/servidor_empresa");

    QProcess empresa;
    empresa.start(servidor, {QStringLiteral("--grande"), QStringLiteral("--servico"), EmpresaExemplo::servico()});
    if (!empresa.waitForStarted() ||
        !QTest::qWaitFor([&] { return empresa.canReadLine() || empresa.state() != QProcess::Running; }, 30000) ||
        !empresa.readLine().startsWith("Escutando")) {
        std::fprintf(stderr, "o servidor da empresa não escutou (porta 911 ocupada?)\n");
        return 1;
    }

    double melhorTotal = 1e18, maiorBloqueio = 0;
    for (int i = 0; i < rodadas; ++i) {
        const Rodada r = rodada();
        if (!r.ok)
            return 1;
        std::printf("rodada %d: %.0f ms (à espera do servidor %.0f ms, aplicando %.0f ms), maior bloqueio %.1f ms (em \"%s\"); "
                    "comando mais lento %.1f ms (%s)\n",
                    i + 1, r.totalMs, r.esperaMs, r.aplicaMs, r.maiorBloqueioMs, qPrintable(r.faseDoMaior),
                    r.comandoLentoMs, qPrintable(r.comandoLento));
        melhorTotal = std::min(melhorTotal, r.totalMs);
        maiorBloqueio = std::max(maiorBloqueio, r.maiorBloqueioMs);
    }
    empresa.kill();
    empresa.waitForFinished();

    QTemporaryDir pasta;
    double melhorShell = 1e18;
    for (int i = 0; i < rodadas; ++i)
        melhorShell = std::min(melhorShell, shell(servidor, pasta.path()));

    const auto linhas = EmpresaExemplo(true).linhasPorTabela();
    int total = 0;
    for (int n : linhas)
        total += n;
    std::printf("empresa grande: %d linhas em %lld tabelas\n", total, static_cast<long long>(linhas.size()));
    std::printf("sincronização completa (botão até o fim, melhor de %d): %.0f ms\n", rodadas, melhorTotal);
    std::printf("sqlite3, os mesmos comandos em oito transações (melhor de %d): %.0f ms\n", rodadas, melhorShell);
    std::printf("razão: %.2fx (meta <= 1.5x)\n", melhorTotal / melhorShell);
    std::printf("maior bloqueio do laço de eventos: %.1f ms (meta <= 50 ms)\n", maiorBloqueio);
    return 0;
}
