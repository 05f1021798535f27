// What the salesperson typed reaches the company server once, through what may happen between
// two runs: a start that rebuilds the database (an older file, or a run that stored another
// version and was then refused its export), and a run that sends a new customer and brings it
// back under the server's key while a quote for it stays on the device. Against the test company
// server on loopback port 911, on the test clock.
#include "AmbienteTeste.h"
#include "EmpresaExemplo.h"
#include "RelogioTeste.h"
#include "ServidorEmpresa.h"
#include "TrilhoVenda.h"
#include "controllers/PedidoController.h"
#include "controllers/UsuarioController.h"
#include "platform/Configuracao.h"
#include "platform/Popups.h"
#include "sync/Sincronizacao.h"
#include "views/AtualizaDadosPHP2.h"
#include "views/Login.h"

#include <QTest>

namespace {
const QStringList kReservas = {"127.0.0.2", "127.0.0.3", "127.0.0.4", "127.0.0.5"};
// The rows of the export fixture, as the device holds them.
const QStringList kDigitado = {
    "SELECT CODNOV || '/' || RAZCLI FROM F510CLI WHERE STUCLI IN ('A', 'N')",
    "SELECT CODPDF || '/' || TOTPDF FROM F530PDF WHERE CODINT = 0",
    "SELECT CODPDF || '/' || CODPRO || '/' || QTDPRO FROM F530IPF WHERE CODINT = 0 ORDER BY CODPRO",
    "SELECT CODINT || '/' || TITMSG FROM F599MSG WHERE ENVMSG = 'N'",
    "SELECT CODINT || '/' || CODUSU FROM F599MDT WHERE CODINT = 500"};
} // namespace

class TstRedeTrabalhoDigitado : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<AmbienteTeste> amb;
    std::unique_ptr<ServidorEmpresa> srv;
    std::unique_ptr<EmpresaExemplo> empresa;
    std::unique_ptr<TrilhoVenda> tv;

    Popups& popups() { return tv->popups(); }
    AtualizaDadosPHP2* popup() {
        for (const Popups::Item& i : popups().lista())
            if (auto* t = qobject_cast<AtualizaDadosPHP2*>(i.tela.data()))
                return t;
        return nullptr;
    }
    bool esperaFim() {
        return QTest::qWaitFor(
            [&] {
                const Popups::Item* t = popups().topo();
                return !popup() || (t && t->tipo != Popups::Tipo::Tela);
            },
            30000);
    }
    QString alerta() {
        const Popups::Item* t = popups().topo();
        return t && t->tipo == Popups::Tipo::Alerta ? t->mensagem : QString();
    }
    // A full run from a pop-up opened as the device opens it (by the login, or by the menu).
    void rodaCompleta(AtualizaDadosPHP2* p) {
        QVERIFY(p);
        if (p->camposHabilitados()) {
            p->setNomUsu(EmpresaExemplo::nomeUsuario());
            p->setSenUsu(EmpresaExemplo::senha());
            p->setGatWeb(EmpresaExemplo::servico());
        }
        p->btOk_clickHandler();
        QVERIFY(esperaFim());
    }
    void sincronizado() {
        rodaCompleta(AtualizaDadosPHP2::show(popups(), [] {}));
        QVERIFY2(!popup(), qPrintable(alerta()));
        srv->limpaChamadas();
        tv->usuarioController()->getUsuario(UsuarioController::somenteReais());
    }
    // The application stops and starts again on the same files.
    void reinicia() {
        if (auto* p = popup())
            p->sincronizacao()->cancela();
        popups().fechaTodos();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        tv.reset();
        tv = std::make_unique<TrilhoVenda>(false);
        tv->inicia();
    }
    QStringList exportacoes() {
        QStringList l;
        for (const auto& c : srv->chamadas())
            if (c.operacao == QLatin1String("comandoExporta"))
                l << c.argumentos.value(0).toStringList().join(QLatin1Char('\n')) + QLatin1Char('\n');
        return l;
    }
    QStringList digitado() {
        QStringList r;
        for (const QString& c : kDigitado)
            r << amb->linhas(c).join(QLatin1Char(' '));
        return r;
    }

private slots:
    void init() {
        RelogioTeste::defineFuso("America/Sao_Paulo");
        RelogioTeste::defineLocal("2024-03-07T10:00:00");
        amb = std::make_unique<AmbienteTeste>();
        Configuracao::define(Configuracao::ServidorPadrao, QStringLiteral("127.0.0.1"));
        Configuracao::define(Configuracao::ServidoresReserva, kReservas);
        srv = std::make_unique<ServidorEmpresa>();
        for (const QString& e : QStringList{"127.0.0.1"} + kReservas) {
            const bool ok = QTest::qWaitFor([&] { return srv->escuta(QHostAddress(e)); }, 30000);
            QVERIFY2(ok, qPrintable(srv->erro()));
        }
        empresa = std::make_unique<EmpresaExemplo>();
        srv->defineFonte([this](const QString& op, const QVariantList& a) { return empresa->responde(op, a); });
        tv = std::make_unique<TrilhoVenda>(false);
    }
    void cleanup() {
        if (auto* p = popup())
            p->sincronizacao()->cancela();
        if (tv)
            popups().fechaTodos();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        tv.reset();
        srv.reset();
        amb.reset();
    }

    // A new customer, an order for it with three items and a message, typed after a run; then a
    // start that rebuilds the database. The rebuild keeps them, the login opens the
    // synchronisation (the user rows are not kept), and its export carries each of them once.
    void reconstrucao_oDigitadoChegaNaProximaExportacao_data() {
        QTest::addColumn<QString>("causa");
        QTest::newRow("arquivo de uma versao antiga") << "antigo";
        QTest::newRow("outra versao gravada e exportacao recusada (E010)") << "E010";
        QTest::newRow("outra versao gravada e exportacao em falha (E020)") << "E020";
    }
    void reconstrucao_oDigitadoChegaNaProximaExportacao() {
        QFETCH(QString, causa);
        sincronizado();
        amb->carregaFixture("sincronizacao_exportacao.sql");
        const QStringList typed = digitado();
        QVERIFY(!typed.contains(QString()));
        if (causa == QLatin1String("antigo")) {
            amb->executaScript("UPDATE F599USU SET VERTBL = '1.0.1.9'");
        } else {
            srv->programaUmaVez("atualizaUsuario", ServidorEmpresa::resultado(QVariantList{
                                                       empresa->comandoUsuario().replace("'1.0.2.1'", "'1.0.3.0'")}));
            srv->programaUmaVez("comandoExporta",
                                causa == QLatin1String("E010")
                                    ? ServidorEmpresa::resultado(QStringLiteral("ERRO: tabela bloqueada"))
                                    : ServidorEmpresa::falha("falhou", QStringLiteral("Server.Processing")));
            rodaCompleta(AtualizaDadosPHP2::show(popups(), [] {}));
            QVERIFY2(alerta().startsWith(causa), qPrintable(alerta()));
            QCOMPARE(amb->valor("SELECT VERTBL FROM F599USU WHERE CODUSU = 15").toString(), QStringLiteral("1.0.3.0"));
            srv->limpaChamadas();
        }

        reinicia();
        QCOMPARE(amb->valor("SELECT COUNT(*) FROM F599USU").toInt(), 0);
        QCOMPARE(digitado(), typed);
        auto* login = tv->navegador().atual<Login>();
        QVERIFY(login);
        login->btOk_clickHandler();
        rodaCompleta(popup());
        QVERIFY2(!popup(), qPrintable(alerta()));

        QCOMPARE(exportacoes(),
                 QStringList{AmbienteTeste::lerArquivo(QStringLiteral(TESTS_DATA_DIR "/sincronizacao_exportacao.golden"))});
        QCOMPARE(amb->valor("SELECT COUNT(*) FROM F530PDF WHERE CODPDF = 900").toInt(), 0);
    }

    // A quote for a customer typed on the device: the run sends the customer and the server's
    // customer step brings it back under the server's key. The quote stays listed; where the
    // server's copy carries the quote's creation stamp, the quote takes that customer.
    void orcamentoDeClienteNovo_ficaNaListaESegueOCliente_data() {
        QTest::addColumn<QString>("carimbo");
        QTest::addColumn<QString>("chave");
        QTest::addColumn<QString>("lista");
        QTest::newRow("copia do servidor com o carimbo") << "07032024,093000" << "4321/0"
                                                         << "4321 - MERCADO D'ÁGUA LTDA";
        QTest::newRow("copia do servidor sem o carimbo")
            << "" << "0/9900001" << "CLIENTE NÃO ENCONTRADO - abra e escolha o cliente";
    }
    void orcamentoDeClienteNovo_ficaNaListaESegueOCliente() {
        QFETCH(QString, carimbo);
        QFETCH(QString, chave);
        QFETCH(QString, lista);
        sincronizado();
        amb->carregaFixture("sincronizacao_exportacao.sql");
        amb->executaScript("UPDATE F530PDF SET PDFORC = 'S' WHERE CODPDF = 900; DELETE FROM F599MSG; DELETE FROM F599MDT;");
        QVariantList clientes = empresa->passo(6);
        clientes << QVariant(QStringList{
            QStringLiteral("INSERT INTO F510CLI (CODNOV, CODCLI, CODEMP, RAZCLI, CODCID, CODTAB, SITCLI, CODVEN, CODNOW) "
                           "VALUES (0, 4321, 1, 'MERCADO D''ÁGUA LTDA', 2, 1, 'A', 150, '%1')")
                .arg(carimbo)});
        srv->programa("atualizaCliente", ServidorEmpresa::resultado(clientes));
        auto* p = AtualizaDadosPHP2::show(popups(), [] {});
        p->btEnviar_clickHandler();
        QVERIFY(esperaFim());
        QVERIFY2(!popup(), qPrintable(alerta()));
        QCOMPARE(exportacoes().size(), 1);
        QCOMPARE(exportacoes().first().count(QStringLiteral("INSERT INTO F510CLI")), 1);

        QCOMPARE(amb->linhas("SELECT CODCLI || '/' || CODNOV FROM F530PDF WHERE CODPDF = 900"), QStringList{chave});
        QCOMPARE(amb->valor("SELECT COUNT(*) FROM F530IPF WHERE CODPDF = 900").toInt(), 3);
        auto* ped = tv->pedidoController();
        ped->getAll(0, QStringLiteral("150"), QStringLiteral("1"));
        QVERIFY(ped->dataProvider());
        QStringList listados;
        for (const Pedido& r : *ped->dataProvider())
            if (r.CODPDF == 900)
                listados << r.LSTCLI;
        QCOMPARE(listados, QStringList{lista});

        // Nothing of it goes out again.
        srv->limpaChamadas();
        p = AtualizaDadosPHP2::show(popups(), [] {});
        p->btEnviar_clickHandler();
        QVERIFY(esperaFim());
        QVERIFY2(!popup(), qPrintable(alerta()));
        QCOMPARE(exportacoes(), QStringList{});
    }
};

QTEST_MAIN(TstRedeTrabalhoDigitado)
#include "tst_rede_trabalho_digitado.moc"
