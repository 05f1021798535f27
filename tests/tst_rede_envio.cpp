// What a run sends, against the test company server on loopback port 911: an order goes whole or
// waits whole on the device (and the salesperson is told which and why), each user's messages go
// out in that user's own run under that user's code, the clearing after the server's "OK" and
// the mark of the sent messages survive a kill together (the application killed in a child
// process: this same program started with --filho), and the login's errors name the real fault.
#include "AmbienteTeste.h"
#include "EmpresaExemplo.h"
#include "PopupSincronizacao.h"
#include "RelogioTeste.h"
#include "ServidorEmpresa.h"
#include "TrilhoVenda.h"
#include "controllers/ItemController.h"
#include "controllers/MensagemController.h"
#include "controllers/PedidoController.h"
#include "controllers/UsuarioController.h"
#include "platform/Armazenamento.h"
#include "platform/Configuracao.h"
#include "platform/Popups.h"
#include "sync/Sincronizacao.h"
#include "views/AtualizaDadosPHP2.h"

#include <QApplication>
#include <QPointer>
#include <QProcess>
#include <QTest>
#include <csignal>
#include <cstring>
#include <sqlite3.h>

namespace {
const char* const kAgora = "2024-03-07T10:00:00";

// A typed order of the salesperson for a customer and products of the sample company.
QString pedido(int numero, int cliente, const QList<int>& produtos) {
    QString s = QStringLiteral(
                    "INSERT INTO F530PDF (CODINT, CODEMP, CODPDF, CODNOW, CODVEN, CODCLI, CODNOV, NOWCLI, CODTRA, "
                    "CODCON, CODOPE, TOTPDF, TOTFLX, OBSCLI, SITPDF, SITFLX, PDFORC, RETPDV, DATPDF, PDFNOV) VALUES "
                    "(0, 1, %1, '07032024,094000', 150, %2, 0, '', 1, 1, 1, 10, 0, 'PEDIDO %1', 'D', 'N', 'N', "
                    "'N', '2024-03-07', 'N');")
                    .arg(numero)
                    .arg(cliente);
    for (int p : produtos)
        s += QStringLiteral("INSERT INTO F530IPF (CODEMP, CODPDF, CODINT, CODPRO, CODCCU, CODPDV, QTDPRO, VLRUNT, "
                            "VLRTOT, USOFLX, QTDFAT, VLRFAT, SITIPF, SITFLX, PDFNOV, DELITM) VALUES "
                            "(1, %1, 0, %2, 10, 0, 1, 5, 5, 0, 0, 0, 'D', 'N', 'N', 'N');")
                 .arg(numero)
                 .arg(p);
    return s;
}

// A message written on the device by `autor` to `destinatario`, as the message form stores it.
QString mensagem(int numero, int autor, int destinatario, const QString& titulo) {
    return QStringLiteral("INSERT INTO F599MSG (CODINT, CODEMP, USUREM, TITMSG, DESMSG, DATMSG, SITMSG, ENVMSG) "
                          "VALUES (%1, 1, %2, '%3', 'texto', '2024-03-07', 'L', 'N');"
                          "INSERT INTO F599MDT (CODUSU, CODEMP, CODINT) VALUES (%4, 1, %1);")
        .arg(numero)
        .arg(autor)
        .arg(titulo)
        .arg(destinatario);
}

// The child: the application on the given storage folder sends the orders with the stored user,
// and is killed (by itself: SIGKILL, no clean-up of any kind) at the first change to `tabela`
// after the server's "OK".
const char* g_alvo = nullptr;
void aoMudar(void*, int, const char*, const char* tabela, sqlite3_int64) {
    if (g_alvo && std::strcmp(tabela, g_alvo) == 0)
        std::raise(SIGKILL);
}

int filho(const QString& pasta, const QByteArray& tabela) {
    RelogioTeste::instala();
    RelogioTeste::defineLocal(QString::fromLatin1(kAgora));
    Armazenamento::definePasta(pasta);
    TrilhoVenda tv(false);
    auto* uc = tv.usuarioController();
    uc->getUsuario(UsuarioController::somenteReais());
    AtualizaDadosPHP2* p = AtualizaDadosPHP2::show(tv.popups());
    if (!p)
        return 2;
    g_alvo = tabela.constData();
    sqlite3_update_hook(uc->handle(), aoMudar, nullptr);
    p->btEnviar_clickHandler();
    QPointer<AtualizaDadosPHP2> vivo(p);
    QTest::qWaitFor([&] { return !vivo; }, 60000);
    return 3; // never reached when the run gets to the clearing
}
} // namespace

class TstRedeEnvio : public QObject {
    Q_OBJECT
    std::unique_ptr<AmbienteTeste> amb;
    std::unique_ptr<ServidorEmpresa> srv;
    std::unique_ptr<EmpresaExemplo> empresa;
    std::unique_ptr<TrilhoVenda> tv;

    Popups& popups() { return tv->popups(); }
    AtualizaDadosPHP2* popup() { return PopupSincronizacao::aberto(popups()); }
    bool esperaFim(int ms = 30000) { return PopupSincronizacao::esperaFim(popups(), ms); }
    QString alerta() { return PopupSincronizacao::alerta(popups()); }
    QString tituloAlerta() { return PopupSincronizacao::titulo(popups()); }
    // A run as a salesperson who types name and password on a device (or as the stored user
    // when `nome` is empty); kind "T" or "P". Returns the alert it ended with, if any.
    QString corre(const QString& tipo, const QString& nome = QString()) {
        if (!nome.isEmpty())
            tv->usuarioController()->setDataProvider(std::nullopt);
        else
            tv->usuarioController()->getUsuario(UsuarioController::somenteReais());
        auto* p = AtualizaDadosPHP2::show(popups());
        if (!nome.isEmpty()) {
            p->setNomUsu(nome);
            p->setSenUsu(EmpresaExemplo::senha());
            p->setGatWeb(EmpresaExemplo::servico());
        }
        if (tipo == QLatin1String("T"))
            p->btOk_clickHandler();
        else
            p->btEnviar_clickHandler();
        if (!esperaFim())
            return QStringLiteral("a execução não terminou");
        if (popup())
            return QStringLiteral("falhou: ") + alerta();
        const QString a = alerta();
        popups().fechaTodos();
        return a;
    }
    // The statements of every export the server received, one list per export.
    QList<QStringList> exportacoes() {
        QList<QStringList> r;
        for (const auto& c : srv->chamadas())
            if (c.operacao == QLatin1String("comandoExporta"))
                r << c.argumentos.value(0).toStringList();
        return r;
    }
    static QStringList doPedido(const QStringList& textos, int numero) {
        QStringList r;
        const QString cabecalho = QStringLiteral("NEXTVAL   ,'1','%1',").arg(numero);
        const QString item = QStringLiteral("VALUES ('1','10','%1',").arg(numero);
        for (const QString& t : textos)
            if (t.startsWith(QLatin1String("INSERT INTO F530")) && (t.contains(cabecalho) || t.contains(item)))
                r << t.left(19);
        return r;
    }
    static QStringList mensagens(const QStringList& textos) {
        QStringList r;
        for (const QString& t : textos)
            if (t.startsWith(QLatin1String("INSERT INTO F599MSG")))
                r << t.section(QLatin1String("VALUES("), 1).section(QLatin1Char(','), 0, 2);
        return r;
    }

private slots:
    void init() {
        RelogioTeste::defineFuso("America/Sao_Paulo");
        RelogioTeste::defineLocal(kAgora);
        amb = std::make_unique<AmbienteTeste>();
        Configuracao::define(Configuracao::ServidorPadrao, QStringLiteral("127.0.0.1"));
        Configuracao::define(Configuracao::ServidoresReserva, QStringList{});
        srv = std::make_unique<ServidorEmpresa>();
        const bool ok = QTest::qWaitFor([&] { return srv->escuta(QHostAddress(QStringLiteral("127.0.0.1"))); }, 30000);
        QVERIFY2(ok, qPrintable(srv->erro()));
        empresa = std::make_unique<EmpresaExemplo>();
        // A second salesperson of the company, MARIA (user 16), with the same password.
        srv->defineFonte([this](const QString& op, const QVariantList& a) -> std::optional<QVariant> {
            if (op == QLatin1String("atualizaUsuario") && a.value(0).toString() == QLatin1String("MARIA"))
                return QVariant(QVariantList{empresa->comandoUsuario()
                                                 .replace(QLatin1String("VALUES (15, "), QLatin1String("VALUES (16, "))
                                                 .replace(QLatin1String("'JOANA'"), QLatin1String("'MARIA'"))});
            return empresa->responde(op, a);
        });
        tv = std::make_unique<TrilhoVenda>(false);
        QCOMPARE(corre(QStringLiteral("T"), EmpresaExemplo::nomeUsuario()), QString());
        srv->limpaChamadas();
    }
    void cleanup() { PopupSincronizacao::encerra(tv, srv, amb); }

    // 75 holds an item whose product left the catalogue, 76's customer is gone, 77 is whole:
    // only 77 goes; 75 and 76 stay typed, whole, in the orders list, and one alert says why.
    // Once the item is taken back, 75 goes whole with the next run, once.
    void pedidoIncompletoEsperaInteiro_data() {
        QTest::addColumn<QString>("tipo");
        QTest::newRow("enviar pedidos") << "P";
        QTest::newRow("atualizacao completa") << "T";
    }
    void pedidoIncompletoEsperaInteiro() {
        QFETCH(QString, tipo);
        amb->executaScript(pedido(75, 1, {1, 902}) + pedido(76, 777, {1}) + pedido(77, 2, {1, 2}));
        const QString aviso = corre(tipo);
        QCOMPARE(aviso, QStringLiteral("Pedidos não enviados, continuam no aparelho como digitados:\n"
                                       "Pedido 75: o produto 902 não está mais no catálogo.\n"
                                       "Pedido 76: o cliente não está no aparelho.\n"
                                       "Abra o pedido, corrija-o e envie-o na próxima atualização."));
        QCOMPARE(popups().historico().last(), aviso);
        QCOMPARE(exportacoes().size(), 1);
        const QStringList enviado = exportacoes().first();
        QCOMPARE(doPedido(enviado, 77), (QStringList{"INSERT INTO F530PDF", "INSERT INTO F530IPF", "INSERT INTO F530IPF"}));
        QCOMPARE(doPedido(enviado, 75), QStringList());
        QCOMPARE(doPedido(enviado, 76), QStringList());
        QCOMPARE(amb->linhas("SELECT CODPDF, CODPRO FROM F530IPF WHERE CODINT = 0 ORDER BY 1, 2"),
                 (QStringList{"75|1", "75|902", "76|1"}));
        auto* pc = tv->pedidoController();
        pc->getAll(0, QStringLiteral("150"), QStringLiteral("1"), Filtro(QStringLiteral("P.CODINT = 0")));
        QVERIFY(pc->dataProvider());
        QStringList listados;
        for (const Pedido& l : *pc->dataProvider())
            listados << QStringLiteral("%1 %2").arg(l.CODPDF).arg(l.SITPDF);
        QVERIFY2(listados.contains(QStringLiteral("75 ") + PedidoController::getSituacao(QStringLiteral("Digitado"))),
                 qPrintable(listados.join(", ")));

        // The salesperson takes the item back, as the items screen does, and sends again.
        ItemPedido item;
        item.CODEMP = 1;
        item.CODCCU = 10;
        item.CODPDF = 75;
        item.CODINT = 0;
        item.CODPRO = 902;
        tv->itemController()->marcaRemoverItem(item);
        tv->itemController()->removerItem(1, 75, 0);
        srv->limpaChamadas();
        QCOMPARE(corre(QStringLiteral("P")), QStringLiteral("Pedidos não enviados, continuam no aparelho como "
                                                             "digitados:\nPedido 76: o cliente não está no aparelho.\n"
                                                             "Abra o pedido, corrija-o e envie-o na próxima "
                                                             "atualização."));
        QCOMPARE(exportacoes().size(), 1);
        QCOMPARE(doPedido(exportacoes().first(), 75), (QStringList{"INSERT INTO F530PDF", "INSERT INTO F530IPF"}));
        QCOMPARE(doPedido(exportacoes().first(), 77), QStringList());
        QCOMPARE(amb->valor("SELECT COUNT(*) FROM F530PDF WHERE CODPDF = 75 AND CODINT = 0").toInt(), 0);
    }

    // Two salespeople on one device, each logging in by name: each one's message goes out in
    // that user's run, once, under that user's code; the other's waits, unsent, until then.
    void duasPessoasNoMesmoAparelho() {
        amb->executaScript(mensagem(50, 15, 16, "DA JOANA"));
        QCOMPARE(corre(QStringLiteral("T"), QStringLiteral("MARIA")), QString());
        QCOMPARE(amb->linhas("SELECT CODUSU FROM F599USU WHERE CODUSU <> 99999"), QStringList{"16"});
        amb->executaScript(mensagem(51, 16, 15, "DA MARIA"));
        QCOMPARE(amb->linhas("SELECT USUREM || ENVMSG FROM F599MSG WHERE ENVMSG = 'N' ORDER BY 1"),
                 (QStringList{"15N", "16N"}));
        QCOMPARE(corre(QStringLiteral("T"), EmpresaExemplo::nomeUsuario()), QString());
        QCOMPARE(corre(QStringLiteral("P"), QStringLiteral("MARIA")), QString());
        // Each one's sent list holds that user's own message, not the other's.
        auto* mc = tv->mensagemController();
        for (const char* usuario : {"15", "16"}) {
            mc->getMsgEnviada(QStringLiteral("1"), QLatin1String(usuario));
            QStringList titulos;
            if (mc->dataProviderEnviada())
                for (const Mensagem& m : *mc->dataProviderEnviada())
                    titulos << m.TITMSG;
            QCOMPARE(titulos.contains(QStringLiteral("DA MARIA")), qstrcmp(usuario, "16") == 0);
            QCOMPARE(titulos.contains(QStringLiteral("DA JOANA")), qstrcmp(usuario, "15") == 0);
        }
        // Nothing left to send; a last run of each sends nothing again.
        QCOMPARE(corre(QStringLiteral("T"), EmpresaExemplo::nomeUsuario()), QString());
        QCOMPARE(corre(QStringLiteral("P"), QStringLiteral("MARIA")), QString());

        QStringList enviadas;
        for (const QStringList& e : exportacoes())
            enviadas << mensagens(e).join(QLatin1Char(' '));
        QCOMPARE(enviadas, (QStringList{"'15','16','DA JOANA'", "'16','15','DA MARIA'"}));
        QCOMPARE(amb->valor("SELECT COUNT(*) FROM F599MSG WHERE ENVMSG = 'N'").toInt(), 0);
    }

    // Killed right after the server's "OK", while the device clears what was sent: the orders
    // sent and the messages sent go, or stay, together; whatever stayed goes in the next run
    // together, and then nothing is sent again.
    void mortaAoLimparOQueFoiEnviado_data() {
        QTest::addColumn<QByteArray>("tabela");
        QTest::newRow("ao apagar os itens") << QByteArray("F530IPF");
        QTest::newRow("ao marcar a mensagem") << QByteArray("F599MSG");
    }
    void mortaAoLimparOQueFoiEnviado() {
        QFETCH(QByteArray, tabela);
        amb->executaScript(pedido(80, 1, {1, 2}) + mensagem(60, 15, 16, "JUNTO"));
        tv.reset();
        QProcess app;
        app.setProcessChannelMode(QProcess::ForwardedChannels);
        app.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--filho"), amb->pasta(), QString::fromLatin1(tabela)});
        QVERIFY(app.waitForStarted());
        QVERIFY(QTest::qWaitFor([&] { return app.state() == QProcess::NotRunning; }, 60000));
        QCOMPARE(app.exitStatus(), QProcess::CrashExit);
        QCOMPARE(exportacoes().size(), 1);
        QCOMPARE(amb->valor("PRAGMA integrity_check").toString(), QStringLiteral("ok"));
        const bool pedidoFicou = amb->valor("SELECT COUNT(*) FROM F530PDF WHERE CODPDF = 80").toInt() == 1;
        const bool mensagemFicou = amb->valor("SELECT ENVMSG FROM F599MSG WHERE CODINT = 60").toString() == "N";
        QCOMPARE(mensagemFicou, pedidoFicou);

        tv = std::make_unique<TrilhoVenda>(false);
        srv->limpaChamadas();
        QCOMPARE(corre(QStringLiteral("P")), QString());
        QCOMPARE(corre(QStringLiteral("P")), QString());
        const QList<QStringList> depois = exportacoes();
        QCOMPARE(depois.size(), pedidoFicou ? 1 : 0);
        if (pedidoFicou) {
            QCOMPARE(doPedido(depois.first(), 80).size(), 3);
            QCOMPARE(mensagens(depois.first()), QStringList{"'15','16','JUNTO'"});
        }
    }

    // With no fallback host set (as shipped), a refused login names the server's own fault, and
    // the attempts end there; a fallback list with gaps passes over them.
    void loginRecusado_mostraAFalhaDoServidor_data() {
        QTest::addColumn<QStringList>("reservas");
        QTest::addColumn<QStringList>("enderecos");
        QTest::newRow("sem reservas") << QStringList{} << QStringList{"127.0.0.1"};
        QTest::newRow("reservas vazias") << QStringList{"", "", "", ""} << QStringList{"127.0.0.1"};
        QTest::newRow("reserva no meio") << QStringList{"", "127.0.0.1", ""} << QStringList{"127.0.0.1", "127.0.0.1"};
    }
    void loginRecusado_mostraAFalhaDoServidor() {
        QFETCH(QStringList, reservas);
        QFETCH(QStringList, enderecos);
        Configuracao::define(Configuracao::ServidoresReserva, reservas);
        srv->defineServico(QStringLiteral("servico-certo"));
        const QString r = corre(QStringLiteral("T"), EmpresaExemplo::nomeUsuario());
        QVERIFY2(r.startsWith(QStringLiteral("falhou: E011 - Erro ao BUSCAR Usuário.\nAtualização cancelada.\n\n")),
                 qPrintable(r));
        // The gateway's own fault for the wrong service, as it came from the host tried.
        QVERIFY2(QString(r).remove(QLatin1Char('\n')).endsWith(EmpresaExemplo::servico() + " service not found "),
                 qPrintable(r));
        QStringList chamados;
        for (const auto& c : srv->chamadas())
            chamados << c.endereco;
        QCOMPARE(chamados, enderecos);
        QCOMPARE(popup()->sincronizacao()->tentativaAtualizar(), Sincronizacao::kTentativas);
    }

    // A server's error text of megabytes reaches the alert cut to a readable length.
    void respostaEnormeDoServidor_eCortada() {
        amb->executaScript(pedido(81, 1, {1}));
        const QString enorme = QStringLiteral("<b>Fatal error</b>: ") + QString(2 << 20, QLatin1Char('x'));
        srv->programa(QStringLiteral("comandoExporta"), ServidorEmpresa::resultado(enorme));
        const QString r = corre(QStringLiteral("P"));
        QVERIFY2(r.startsWith(QStringLiteral("falhou: E010 - Erro ao EXPORTAR informações- WEBSERVICE\n\n")),
                 qPrintable(r.left(200)));
        QVERIFY2(r.size() < 1000, qPrintable(QString::number(r.size())));
        QVERIFY(r.contains(QStringLiteral("Fatal error")));
        QVERIFY(r.endsWith(QStringLiteral("...")));
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc == 4 && qstrcmp(argv[1], "--filho") == 0)
        return filho(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]));
    TstRedeEnvio t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_rede_envio.moc"
