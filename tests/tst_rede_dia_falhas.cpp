// A salesperson's day when things go wrong, at the real window: the application itself, offscreen,
// on a fresh storage folder, against the test company server scripted to fail. The connection
// drops during the products step, the server refuses the export, and the application is killed
// (SIGKILL, in a child process: this same program started with --filho) while an import step
// runs: waiting for its reply, or at a known point of its write. Every check of a screen reads what a person sees; the database is read only to check
// what the screen cannot show.
#include "AmbienteTeste.h"
#include "AvisosQml.h"
#include "EmpresaExemplo.h"
#include "Pessoa.h"
#include "PopupSincronizacao.h"
#include "RelogioTeste.h"
#include "ServidorEmpresa.h"
#include "TrilhoVenda.h"
#include "controllers/UsuarioController.h"
#include "platform/Armazenamento.h"
#include "platform/Popups.h"
#include "sync/Importacao.h"
#include "sync/Sincronizacao.h"
#include "views/AtualizaDadosPHP2.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTest>
#include <QtWebView/QtWebView>
#include <csignal>
#include <cstdio>

namespace {

QString pastaFotos() {
    const QString p = qEnvironmentVariable("DIA_FOTOS");
    return p.isEmpty() ? QStringLiteral("dia-falhas") : p;
}

// The fixed day of both processes: the child reads it from the environment.
const char* const kAgora = "DIA_FALHAS_AGORA";

QQuickWindow* janelaDe(TrilhoVenda& tv) {
    return tv.engine()->rootObjects().isEmpty() ? nullptr
                                                : qobject_cast<QQuickWindow*>(tv.engine()->rootObjects().first());
}

// A typed order of the salesperson for a customer of the company: two items, nothing sent yet.
QString pedidoDigitado(int numero) {
    return QStringLiteral(
               "INSERT INTO F530PDF (CODINT, CODEMP, CODPDF, CODNOW, CODVEN, VENSUB, CODCLI, CODNOV, NOWCLI, "
               "CODTRA, CODCON, CODOPE, TOTPDF, TOTFLX, OBSCLI, SITPDF, SITFLX, PDFORC, RETPDV, DATPDF, DATENT, "
               "PDFNOV) VALUES (0, 1, %1, '07032024,094000', 150, NULL, 1, 0, '', 1, 1, 1, 35.5, 0, "
               "'PEDIDO %1', 'D', 'N', 'N', 'N', DATE('now'), DATE('now', '+1 day'), 'N');"
               "INSERT INTO F530IPF (CODEMP, CODPDF, CODINT, CODPRO, CODCCU, CODPDV, QTDPRO, VLRUNT, VLRTOT, "
               "USOFLX, QTDFAT, VLRFAT, MAXDCT, PRCVEN, PRCTAB, VLRSTB, TABCOS, CODCOS, GERFLX, ITMPRM, SITIPF, "
               "SITFLX, PDFNOV, DELITM) VALUES "
               "(1, %1, 0, 1, 10, 0, 2, 11.5, 23, 0, 0, 0, 5, 11.5, 11.5, 0, 0, 1, 0, 'N', 'D', 'N', 'N', 'N'),"
               "(1, %1, 0, 2, 10, 0, 1, 12.5, 12.5, 0, 0, 0, 5, 12.5, 12.5, 0, 0, 1, 0, 'N', 'D', 'N', 'N', 'N');")
        .arg(numero);
}

// The child: the application on the given storage folder; the salesperson logs in and starts a
// full run; every progress line she sees is written to stdout until the parent kills it. With
// `gravando` it kills itself inside the products step's transaction, once the step has cleared
// the products and written part of the new ones: it writes where it stood first.
int filho(const QString& pasta, bool gravando) {
    qInstallMessageHandler([](QtMsgType tipo, const QMessageLogContext& ctx, const QString& msg) {
        if (AvisosQml::eAviso(tipo, ctx, msg))
            std::fprintf(stdout, "AVISO: %s\n", qPrintable(msg));
        std::fflush(stdout);
    });
    RelogioTeste::instala();
    RelogioTeste::defineLocal(qEnvironmentVariable(kAgora));
    Armazenamento::definePasta(pasta);
    TrilhoVenda tv;
    tv.inicia();
    if (!QTest::qWaitFor([&] { return janelaDe(tv) != nullptr; }, 10000))
        return 2;
    janelaDe(tv)->resize(600, 980);
    if (!QTest::qWaitForWindowExposed(janelaDe(tv)))
        return 2;
    Pessoa p(janelaDe(tv));
    if (!p.espera(QStringLiteral("nomUsu"), 10000) ||
        !p.digita(QStringLiteral("nomUsu"), EmpresaExemplo::nomeUsuario()) ||
        !p.digita(QStringLiteral("senUsu"), EmpresaExemplo::senha()) || !p.toca(QStringLiteral("btOk")) ||
        !p.espera(QStringLiteral("btAtualizar"), 10000) || !p.toca(QStringLiteral("btAtualizar")) ||
        !p.espera(QStringLiteral("btEnviar"), 10000))
        return 3;
    Importacao* imp = nullptr;
    if (auto* t = PopupSincronizacao::aberto(tv.popups()))
        imp = t->sincronizacao()->findChild<Importacao*>();
    if (!imp)
        return 3;
    if (gravando)
        QObject::connect(imp, &Importacao::andamento, [&tv](int passo, qsizetype feitos, qsizetype total) {
            if (passo != 5 || feitos == 0 || feitos >= total)
                return;
            QSqlQuery q(tv.usuarioController()->sqlConn());
            const qlonglong produtos = q.exec(QStringLiteral("SELECT COUNT(*) FROM F511PRO")) && q.next()
                                           ? q.value(0).toLongLong()
                                           : -1;
            std::fprintf(stdout, "gravando: %lld de %lld, transação %s, produtos %lld\n", qlonglong(feitos),
                         qlonglong(total), tv.usuarioController()->transacaoAberta() ? "S" : "N", produtos);
            std::fflush(stdout);
            std::raise(SIGKILL);
        });
    if (!p.toca(QStringLiteral("btOk")))
        return 3;
    QString ultimo;
    QDeadlineTimer prazo(120000);
    while (!prazo.hasExpired()) {
        QQuickItem* linha = p.acha(QStringLiteral("msgAtu"));
        const QString texto = linha ? linha->property("text").toString() : QString();
        if (texto != ultimo) {
            ultimo = texto;
            std::fprintf(stdout, "progresso: %s\n", qPrintable(texto));
            std::fflush(stdout);
        }
        Pessoa::aguarda(10);
    }
    return 4; // never reached: the parent kills it first
}
} // namespace

#define VE(cond) VE_NA_TELA(p, pastaFotos(), cond)

class TstRedeDiaFalhas : public QObject {
    Q_OBJECT
    std::unique_ptr<AmbienteTeste> amb;
    std::unique_ptr<ServidorEmpresa> servidor;
    std::unique_ptr<EmpresaExemplo> empresa;
    std::unique_ptr<TrilhoVenda> tv;
    std::unique_ptr<Pessoa> p;
    QString m_agora;
    int m_foto = 0;

    void foto(const QString& nome) {
        p->aguarda(150);
        VE(p->foto(pastaFotos(), QStringLiteral("%1-%2.png").arg(++m_foto, 2, 10, QLatin1Char('0')).arg(nome)));
    }
    void iniciaApp() {
        tv = std::make_unique<TrilhoVenda>();
        tv->inicia();
        QTRY_VERIFY(janelaDe(*tv));
        janelaDe(*tv)->resize(600, 980);
        QVERIFY(QTest::qWaitForWindowExposed(janelaDe(*tv)));
        p = std::make_unique<Pessoa>(janelaDe(*tv));
        p->aguarda(300);
    }
    void fechaApp() {
        p.reset();
        tv.reset();
        Pessoa::aguarda(100);
    }
    void entra() {
        VE(p->espera(QStringLiteral("nomUsu")));
        VE(p->digita(QStringLiteral("nomUsu"), EmpresaExemplo::nomeUsuario()));
        VE(p->digita(QStringLiteral("senUsu"), EmpresaExemplo::senha()));
        VE(p->toca(QStringLiteral("btOk")));
        VE(p->espera(QStringLiteral("btAtualizar"), 8000));
    }
    // From the main menu: the pop-up of a known user, its fields filled in from the device.
    void abreSincronizacao() {
        VE(p->toca(QStringLiteral("btAtualizar")));
        VE(p->espera(QStringLiteral("btEnviar"), 8000));
    }
    // "Atualização Completa" in the open pop-up; the run ends when the pop-up closes.
    void atualizacaoCompleta() {
        VE(p->toca(QStringLiteral("btOk")));
        VE(p->some(QStringLiteral("btEnviar"), 60000));
        VE(p->espera(QStringLiteral("btAtualizar")));
    }
    // The run ends in the alert whose text holds `codigo`: its whole text, as the person reads it.
    QString alertaDoErro(const QString& codigo) {
        if (!p->esperaVer(codigo + QStringLiteral(" - "), 60000))
            return QString();
        const QStringList t = p->textos();
        const auto it = std::find_if(t.begin(), t.end(), [&](const QString& s) { return s.contains(codigo); });
        return *it;
    }
    void fechaAlertaECancela() {
        VE(p->toca(QStringLiteral("OK")));
        VE(p->toca(QStringLiteral("btCancela")));
        VE(p->some(QStringLiteral("btEnviar")));
        VE(p->espera(QStringLiteral("btAtualizar")));
    }
    QStringList produtos() { return amb->linhas(QStringLiteral("SELECT * FROM F511PRO ORDER BY CODEMP, CODPRO")); }
    int linhasDoPedido(int numero) {
        return amb->valor(QStringLiteral("SELECT (SELECT COUNT(*) FROM F530PDF WHERE CODPDF = %1 AND CODINT = 0) + "
                                         "(SELECT COUNT(*) FROM F530IPF WHERE CODPDF = %1 AND CODINT = 0)")
                              .arg(numero))
            .toInt();
    }
    // The statements of the order in the exports the server recorded since the last limpaChamadas.
    QStringList exportadoDoPedido(int numero) {
        QStringList r;
        const QString valor = QStringLiteral(",'%1',").arg(numero);
        for (const auto& c : servidor->chamadas())
            if (c.operacao == QLatin1String("comandoExporta"))
                for (const QString& s : c.argumentos.value(0).toStringList())
                    if (s.contains(valor))
                        r << s.left(19);
        return r;
    }
    int chamadasDe(const QString& operacao) { return servidor->operacoesChamadas().count(operacao); }

private slots:
    void initTestCase() {
        AvisosQml::instala();
        m_agora = QDateTime::currentDateTime().toString(Qt::ISODate);
        qputenv(kAgora, m_agora.toUtf8());
        RelogioTeste::defineLocal(m_agora);
        amb = std::make_unique<AmbienteTeste>();
        empresa = std::make_unique<EmpresaExemplo>();
        servidor = std::make_unique<ServidorEmpresa>();
        const bool escutando = QTest::qWaitFor(
            [&] { return servidor->escuta(QHostAddress(QStringLiteral("127.0.0.1"))); }, 30000);
        QVERIFY2(escutando, qPrintable(servidor->erro()));
        servidor->defineFonte([this](const QString& op, const QVariantList& args) {
            return empresa->responde(op, args);
        });
        iniciaApp();
        // A fresh install: the first full run from the login, then the main menu.
        VE(p->espera(QStringLiteral("btOk")));
        VE(p->toca(QStringLiteral("btOk")));
        VE(p->espera(QStringLiteral("gatWeb"), 8000));
        VE(p->digita(QStringLiteral("nomUsu"), EmpresaExemplo::nomeUsuario()));
        VE(p->digita(QStringLiteral("senUsu"), EmpresaExemplo::senha()));
        VE(p->digita(QStringLiteral("serWeb"), QStringLiteral("127.0.0.1")));
        VE(p->digita(QStringLiteral("gatWeb"), EmpresaExemplo::servico()));
        VE(p->toca(QStringLiteral("btOk")));
        VE(p->some(QStringLiteral("gatWeb"), 60000));
        entra();
        foto(QStringLiteral("menu"));
    }
    void init() {
        servidor->limpaRoteiros();
        servidor->limpaChamadas();
    }
    // A failed check may leave the pop-up open: the next case starts from the main menu.
    void cleanup() {
        if (p)
            p->usa(Pessoa::Ponteiro::Mouse);
        if (!p || !p->acha(QStringLiteral("btEnviar")))
            return;
        while (p->toca(QStringLiteral("OK")))
            Pessoa::aguarda(100);
        p->toca(QStringLiteral("btCancela"));
        p->some(QStringLiteral("btEnviar"));
    }
    void cleanupTestCase() {
        fechaApp();
        servidor.reset();
        amb.reset();
        QVERIFY2(AvisosQml::lista().isEmpty(), qPrintable(AvisosQml::lista().join('\n')));
    }

    // The connection drops at every call of the products step: four retries, then "E015". The
    // server had accepted the export before the steps began, so the order went with it and left
    // the device; the products stay as they were, and the next run sends nothing twice.
    void conexaoCaiNosProdutos_E015() {
        amb->executaScript(pedidoDigitado(9001));
        const QStringList antes = produtos();
        QVERIFY(!antes.isEmpty());
        servidor->programa(QStringLiteral("atualizaProduto"), ServidorEmpresa::fechaConexao());

        abreSincronizacao();
        VE(p->toca(QStringLiteral("btOk")));
        const QString alerta = alertaDoErro(QStringLiteral("E015"));
        VE(alerta.startsWith(QStringLiteral("E015 - Erro ao BUSCAR produtos.\nTentativas excedidas.Atualização cancelada.")));
        foto(QStringLiteral("E015"));
        // The first call and four retries, each reaching the server once.
        QCOMPARE(chamadasDe(QStringLiteral("atualizaProduto")), 1 + 4);
        QCOMPARE(chamadasDe(QStringLiteral("atualizaCliente")), 0);
        QCOMPARE(produtos(), antes);
        QCOMPARE(exportadoDoPedido(9001),
                 QStringList({QStringLiteral("INSERT INTO F530PDF"), QStringLiteral("INSERT INTO F530IPF"),
                              QStringLiteral("INSERT INTO F530IPF")}));
        QCOMPARE(linhasDoPedido(9001), 0);

        // The pop-up is idle again: the person taps the full run once more, the line is back.
        servidor->limpaRoteiros();
        servidor->limpaChamadas();
        VE(p->toca(QStringLiteral("OK")));
        VE(p->some(QStringLiteral("E015 - "), 3000));
        atualizacaoCompleta();
        QCOMPARE(chamadasDe(QStringLiteral("atualizaRelatorio")), 1);
        QCOMPARE(exportadoDoPedido(9001), QStringList());
        QCOMPARE(produtos(), antes); // the same company sends the same products
        QCOMPARE(amb->valor(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
        foto(QStringLiteral("menu-depois-E015"));
    }

    // The server answers the export with an error text: "E010" with that text, and nothing leaves
    // the device; once the server accepts, the next run sends the order and it goes.
    void servidorRecusaExportacao_E010() {
        amb->executaScript(pedidoDigitado(9002));
        const QString resposta = QStringLiteral("ERRO: tabela F530PDF bloqueada por outro processo");
        servidor->programa(QStringLiteral("comandoExporta"), ServidorEmpresa::resultado(resposta));

        // With a finger this time.
        p->usa(Pessoa::Ponteiro::Toque);
        abreSincronizacao();
        VE(p->toca(QStringLiteral("btOk")));
        const QString alerta = alertaDoErro(QStringLiteral("E010"));
        VE(alerta.startsWith(QStringLiteral("E010 - Erro ao EXPORTAR informações- WEBSERVICE\n\n")));
        VE(alerta.simplified().remove(QLatin1Char(' ')).contains(QString(resposta).remove(QLatin1Char(' '))));
        foto(QStringLiteral("E010"));
        QCOMPARE(chamadasDe(QStringLiteral("atualizaCidade")), 0);
        QCOMPARE(linhasDoPedido(9002), 3);
        fechaAlertaECancela();

        servidor->limpaRoteiros();
        servidor->limpaChamadas();
        abreSincronizacao();
        atualizacaoCompleta();
        QCOMPARE(exportadoDoPedido(9002),
                 QStringList({QStringLiteral("INSERT INTO F530PDF"), QStringLiteral("INSERT INTO F530IPF"),
                              QStringLiteral("INSERT INTO F530IPF")}));
        QCOMPARE(linhasDoPedido(9002), 0);
        p->usa(Pessoa::Ponteiro::Mouse);
    }

    // The application is killed while the products step runs: waiting for its reply, or inside
    // its transaction once it has cleared the products and written part of the new ones. The
    // export had been accepted and the order left the device before the steps began; the
    // database opens whole with the products as they were, and a full run in a freshly started
    // application completes without sending anything twice.
    void aplicacaoMortaNaImportacao_data() {
        QTest::addColumn<bool>("gravando");
        QTest::newRow("esperando o passo") << false;
        QTest::newRow("gravando o passo") << true;
    }
    void aplicacaoMortaNaImportacao() {
        QFETCH(bool, gravando);
        const int numero = gravando ? 9004 : 9003;
        amb->executaScript(pedidoDigitado(numero));
        const QStringList antes = produtos();
        const int grande = EmpresaExemplo(true).passo(5).value(0).toList().size();
        if (gravando)
            servidor->programaUmaVez(QStringLiteral("atualizaProduto"),
                                     ServidorEmpresa::resultado(EmpresaExemplo(true).resultado(QStringLiteral("atualizaProduto"))));
        else
            servidor->programaUmaVez(QStringLiteral("atualizaProduto"), ServidorEmpresa::atraso(20000));
        fechaApp();

        QProcess app;
        app.setProcessChannelMode(QProcess::SeparateChannels);
        QByteArray saida;
        const QByteArray alvo = gravando ? "gravando: " : "progresso: Buscando os produtos ...";
        app.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--filho"), amb->pasta(), gravando ? QStringLiteral("gravando") : QString()});
        QVERIFY(app.waitForStarted());
        const bool chegou = QTest::qWaitFor(
            [&] {
                saida += app.readAllStandardOutput();
                return saida.contains(alvo) && chamadasDe(QStringLiteral("atualizaProduto")) == 1;
            },
            60000);
        if (!gravando)
            app.kill(); // SIGKILL
        // It may have ended by itself while the events were read.
        const bool acabou = app.state() == QProcess::NotRunning || app.waitForFinished(10000);
        saida += app.readAllStandardOutput();
        QVERIFY2(acabou, saida.constData());
        QVERIFY2(chegou, saida.constData());
        QCOMPARE(app.exitStatus(), QProcess::CrashExit);
        QVERIFY2(!saida.contains("AVISO:"), saida.constData());
        if (gravando) {
            // Where it died: the old products deleted and some new ones written, in the open
            // transaction.
            const auto m = QRegularExpression(QStringLiteral(R"(gravando: (\d+) de (\d+), transação (\w), produtos (\d+))"))
                               .match(QString::fromUtf8(saida));
            QVERIFY2(m.hasMatch(), saida.constData());
            const int feitos = m.captured(1).toInt();
            QVERIFY2(feitos > 0 && feitos < grande, saida.constData());
            QCOMPARE(m.captured(2).toInt(), grande);
            QCOMPARE(m.captured(3), QStringLiteral("S"));
            QCOMPARE(m.captured(4).toInt(), feitos);
        }

        QCOMPARE(amb->valor(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
        QCOMPARE(produtos(), antes);
        QCOMPARE(exportadoDoPedido(numero),
                 QStringList({QStringLiteral("INSERT INTO F530PDF"), QStringLiteral("INSERT INTO F530IPF"),
                              QStringLiteral("INSERT INTO F530IPF")}));
        QCOMPARE(linhasDoPedido(numero), 0);

        servidor->limpaRoteiros();
        servidor->limpaChamadas();
        iniciaApp();
        entra();
        abreSincronizacao();
        atualizacaoCompleta();
        QCOMPARE(chamadasDe(QStringLiteral("atualizaRelatorio")), 1);
        QCOMPARE(exportadoDoPedido(numero), QStringList());
        QCOMPARE(linhasDoPedido(numero), 0);
        QCOMPARE(produtos(), antes);
        QCOMPARE(amb->valor(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    }
};

int main(int argc, char** argv) {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QtWebView::initialize();
    QApplication app(argc, argv);
    if (argc >= 3 && qstrcmp(argv[1], "--filho") == 0)
        return filho(QString::fromLocal8Bit(argv[2]), argc >= 4 && qstrcmp(argv[3], "gravando") == 0);
    TstRedeDiaFalhas t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_rede_dia_falhas.moc"
