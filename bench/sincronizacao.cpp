// A full synchronisation run of the large sample company over loopback, from the full-run
// button to the pop-up's completion, against the sqlite3 shell running the same statements
// (servidor_empresa --grande --sql --transacoes: the eight steps in eight transactions), on the
// device's tables and indexes. Prints
// both times, their ratio and the longest time the event loop was blocked during the run.
// The company server runs as its own process; the time it reports for building and encoding
// its replies (which a real gateway spends too, and the device only waits through) is printed
// apart, with the run's time less it: the device's side.
// Port 911: run it as  flock /tmp/porta911.lock build/bench_sincronizacao [rodadas]
#include "AmbienteTeste.h"
#include "EmpresaExemplo.h"
#include "TrilhoVenda.h"
#include "controllers/Esquema.h"
#include "platform/Configuracao.h"
#include "platform/Popups.h"
#include "sync/Sincronizacao.h"
#include "views/AtualizaDadosPHP2.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>

namespace {
// Processor times, steadier than the wall clock on a busy machine.
double cpuProprio() { return double(std::clock()) * 1000.0 / CLOCKS_PER_SEC; }

double cpuFilhos() {
    rusage r{};
    getrusage(RUSAGE_CHILDREN, &r);
    return (r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1e3 + (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e3;
}

struct Tempo {
    double parede = 0;
    double cpu = 0;
};

struct Rodada {
    double totalMs = 0;
    double maiorBloqueioMs = 0;
    double esperaMs = 0; // login, export and the eight calls, until each result is decoded
    double aplicaMs = 0; // the login step and the eight imports
    double servidorMs = 0; // the server's own time for the replies of this run, as it reports it
    double cpuMs = 0;      // the device's processor time over the run, all its threads
    bool ok = false;
};

// The server's lines "Respondida <operação> em <ms> ms" since the last read.
double tempoServidor(QProcess& empresa) {
    while (empresa.waitForReadyRead(50)) {
    }
    double ms = 0;
    for (const QByteArray& l : empresa.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> p = l.trimmed().split(' ');
        if (p.size() == 5 && p[0] == "Respondida" && p[2] == "em")
            ms += p[3].toDouble();
    }
    return ms;
}

Rodada rodada(QProcess& empresa) {
    tempoServidor(empresa);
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
    QTimer tique;
    tique.setInterval(1);
    // The run is waited for in a plain event loop, as the application's own: QTest::qWaitFor
    // sleeps 10 ms whenever a pass finds nothing to do, which would add its naps to the run.
    QEventLoop laco;
    const auto acabou = [&] {
        return !p || (tv.popups().topo() && tv.popups().topo()->tipo != Popups::Tipo::Tela);
    };
    QObject::connect(&tique, &QTimer::timeout, [&] {
        maior = std::max(maior, passo.nsecsElapsed());
        passo.restart();
        if (acabou())
            laco.quit();
    });
    QTimer limite;
    limite.setSingleShot(true);
    QObject::connect(&limite, &QTimer::timeout, &laco, &QEventLoop::quit);
    QElapsedTimer total;
    // Time spent waiting for the server (call to result) and applying results (result to next call).
    double espera = 0, aplica = 0, marco = 0;
    bool esperando = true;
    QObject::connect(p->sincronizacao(), &Sincronizacao::progresso, [&](const QString& t) {
        const double agora = total.nsecsElapsed() / 1e6;
        const bool chamada = t.startsWith(QLatin1String("Buscando")) || t.startsWith(QLatin1String("Exportando"));
        const bool salvando = t.startsWith(QLatin1String("Salvando"));
        if (chamada || salvando) {
            (esperando ? espera : aplica) += agora - marco;
            marco = agora;
            esperando = chamada;
        }
    });
    const double cpu0 = cpuProprio();
    total.start();
    passo.start();
    tique.start();
    limite.start(600000);
    p->btOk_clickHandler();
    if (!acabou())
        laco.exec();
    const bool fim = acabou();
    r.totalMs = total.nsecsElapsed() / 1e6;
    r.cpuMs = cpuProprio() - cpu0;
    aplica += r.totalMs - marco;
    r.esperaMs = espera;
    r.aplicaMs = aplica;
    tique.stop();
    r.maiorBloqueioMs = maior / 1e6;
    r.ok = fim && !p;
    if (!r.ok)
        std::fprintf(stderr, "a rodada terminou em erro: %s\n",
                     tv.popups().topo() ? qPrintable(tv.popups().topo()->mensagem) : "sem resposta");
    tv.popups().fechaTodos();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    r.servidorMs = tempoServidor(empresa);
    return r;
}

Tempo shell(const QString& servidor, const QString& pasta) {
    QProcess gera;
    gera.start(servidor, {QStringLiteral("--grande"), QStringLiteral("--sql"), QStringLiteral("--transacoes")});
    gera.waitForFinished(600000);
    QFile f(pasta + QStringLiteral("/etapas.sql"));
    if (!f.open(QIODevice::WriteOnly))
        return {-1, -1};
    f.write(gera.readAllStandardOutput());
    f.close();
    const QString banco = pasta + QStringLiteral("/shell.db");
    QFile::remove(banco);
    QProcess esquema;
    esquema.start(QStringLiteral("sqlite3"), {banco});
    esquema.waitForStarted();
    // The device's schema whole: its tables and the indexes that every insert also keeps.
    for (const QString& c : Esquema::criacao())
        esquema.write((c + QStringLiteral(";\n")).toUtf8());
    for (const Esquema::Indice& i : Esquema::indices())
        esquema.write((i.sql + QStringLiteral(";\n")).toUtf8());
    esquema.closeWriteChannel();
    esquema.waitForFinished();
    QProcess roda;
    roda.setStandardInputFile(f.fileName());
    const double c0 = cpuFilhos();
    QElapsedTimer t;
    t.start();
    roda.start(QStringLiteral("sqlite3"), {banco});
    roda.waitForFinished(600000);
    return {t.nsecsElapsed() / 1e6, cpuFilhos() - c0};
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

    double melhorTotal = 1e18, melhorCpu = 1e18, melhorAparelho = 1e18, servidorDoMelhor = 0, maiorBloqueio = 0;
    for (int i = 0; i < rodadas; ++i) {
        const Rodada r = rodada(empresa);
        if (!r.ok)
            return 1;
        std::printf("rodada %d: %.0f ms (à espera do servidor %.0f ms, dos quais %.0f ms do próprio servidor; "
                    "aplicando %.0f ms), processador %.0f ms, maior bloqueio %.1f ms\n",
                    i + 1, r.totalMs, r.esperaMs, r.servidorMs, r.aplicaMs, r.cpuMs, r.maiorBloqueioMs);
        if (r.totalMs < melhorTotal) {
            melhorTotal = r.totalMs;
            servidorDoMelhor = r.servidorMs;
        }
        melhorAparelho = std::min(melhorAparelho, r.totalMs - r.servidorMs);
        melhorCpu = std::min(melhorCpu, r.cpuMs);
        maiorBloqueio = std::max(maiorBloqueio, r.maiorBloqueioMs);
    }
    empresa.kill();
    empresa.waitForFinished();

    QTemporaryDir pasta;
    double melhorShell = 1e18, melhorCpuShell = 1e18;
    for (int i = 0; i < rodadas; ++i) {
        const Tempo t = shell(servidor, pasta.path());
        melhorShell = std::min(melhorShell, t.parede);
        melhorCpuShell = std::min(melhorCpuShell, t.cpu);
    }

    const auto linhas = EmpresaExemplo(true).linhasPorTabela();
    int total = 0;
    for (int n : linhas)
        total += n;
    std::printf("empresa grande: %d linhas em %lld tabelas\n", total, static_cast<long long>(linhas.size()));
    std::printf("sincronização completa (botão até o fim, melhor de %d): %.0f ms\n", rodadas, melhorTotal);
    std::printf("sqlite3, os mesmos comandos em oito transações (melhor de %d): %.0f ms\n", rodadas, melhorShell);
    std::printf("razão: %.2fx (meta <= 1.5x)\n", melhorTotal / melhorShell);
    std::printf("processador: aparelho %.0f ms, sqlite3 %.0f ms, razão %.2fx\n", melhorCpu, melhorCpuShell,
                melhorCpu / melhorCpuShell);
    std::printf("tempo do próprio servidor nessa rodada: %.0f ms\n", servidorDoMelhor);
    std::printf("lado do aparelho (rodada menos o tempo do servidor, melhor de %d): %.0f ms, razão %.2fx\n",
                rodadas, melhorAparelho, melhorAparelho / melhorShell);
    std::printf("maior bloqueio do laço de eventos: %.1f ms (meta <= 50 ms)\n", maiorBloqueio);
    return 0;
}
