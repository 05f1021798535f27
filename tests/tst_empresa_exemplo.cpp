// The sample company a new user tries: a database seeded from `servidor_empresa --sql` logs in
// as its user, and the screens find what they show (products with prices, families that match
// the names, received messages, receivables due and not yet due, a stock suggestion). And the
// sample server itself, as the README has a person run it: what "Enviar Pedidos" sends it comes
// back as the company's.
#include "AmbienteTeste.h"
#include "EmpresaExemplo.h"
#include "Pessoa.h"
#include "TrilhoVenda.h"
#include "controllers/FinanceiroController.h"
#include "controllers/ItemController.h"
#include "controllers/ProdutoController.h"
#include "views/InfoFinanc.h"
#include "views/Login.h"
#include "views/Mensagens.h"
#include "views/Produtos.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>
#include <QtWebView/QtWebView>

#define VE(cond) VE_NA_TELA(p, QDir::currentPath(), cond)

class TstEmpresaExemplo : public QObject {
    Q_OBJECT
    std::unique_ptr<AmbienteTeste> amb;
    std::unique_ptr<TrilhoVenda> tv;
    std::unique_ptr<Pessoa> p;

    // The app's first start makes its schema; the statements printed by the server go in after.
    bool semeia() {
        {
            TrilhoVenda primeira(false);
            primeira.inicia();
        }
        QProcess p;
        p.start(QCoreApplication::applicationDirPath() + QStringLiteral("/servidor_empresa"),
                {QStringLiteral("--sql")});
        if (!p.waitForFinished(60000) || p.exitCode() != 0)
            return false;
        amb->executaScript(QString::fromUtf8(p.readAllStandardOutput()));
        return true;
    }
    // The app started again on the seeded database, logged in as the sample user.
    bool entra() {
        tv = std::make_unique<TrilhoVenda>(false);
        tv->inicia();
        Login* l = tv->navegador().atual<Login>();
        if (!l)
            return false;
        l->setNomUsu(EmpresaExemplo::nomeUsuario());
        l->setSenUsu(EmpresaExemplo::senha());
        l->btOk_clickHandler();
        tv->popups().fechaTodos();
        return tv->navegador().nome() == QLatin1String("MenuPrincipal");
    }

    // The app at its phone-sized window, logged in by typing the sample user.
    bool entraNaJanela(Pessoa::Ponteiro ponteiro) {
        p.reset();
        tv = std::make_unique<TrilhoVenda>();
        tv->inicia();
        auto* janela = qobject_cast<QQuickWindow*>(tv->engine()->rootObjects().value(0));
        if (!janela)
            return false;
        janela->resize(480, 800);
        if (!QTest::qWaitForWindowExposed(janela))
            return false;
        p = std::make_unique<Pessoa>(janela, ponteiro);
        return p->digita(QStringLiteral("nomUsu"), EmpresaExemplo::nomeUsuario()) &&
               p->digita(QStringLiteral("senUsu"), EmpresaExemplo::senha()) && p->toca(QStringLiteral("btOk")) &&
               p->espera(QStringLiteral("btPedido"), 8000);
    }

private slots:
    void init() {
        amb = std::make_unique<AmbienteTeste>();
        QVERIFY(semeia());
    }
    void cleanup() {
        p.reset();
        if (tv)
            tv->popups().fechaTodos();
        tv.reset();
        amb.reset();
    }

    void bancoSemeado_entraSemReconstruir() {
        const int produtos = amb->valor(QStringLiteral("SELECT COUNT(*) FROM F511PRO")).toInt();
        QVERIFY(produtos > 0);
        QVERIFY(entra());
        QCOMPARE(amb->valor(QStringLiteral("SELECT COUNT(*) FROM F511PRO")).toInt(), produtos);
    }

    void produtos_abremComPrecosEFamiliasDoNome() {
        QVERIFY(entra());
        tv->navegador().push(QStringLiteral("Produtos"));
        auto* t = tv->navegador().atual<Produtos>();
        const auto& l = tv->produtoController()->dataProvider();
        QVERIFY(l && !l->isEmpty());
        QCOMPARE(l->size(), amb->valor(QStringLiteral("SELECT COUNT(*) FROM F511PRO")).toInt());
        for (const Produto& p : *l)
            QVERIFY2(p.DESPRO.contains(p.DESFAM) && !p.DESFAM.isEmpty(), qPrintable(p.DESPRO + " / " + p.DESFAM));
        t->lstProdutos_clickHandler(0);
        QVERIFY(!t->prcTab().isEmpty());
    }

    void mensagens_recebidasEEnviadas() {
        QVERIFY(entra());
        tv->navegador().push(QStringLiteral("Mensagens"));
        auto* t = tv->navegador().atual<Mensagens>();
        QCOMPARE(t->dataProviderRecebida().size(), 2);
        QCOMPARE(t->dataProviderEnviada().size(), 1);
    }

    void titulos_vencidosEAVencer() {
        QVERIFY(entra());
        tv->navegador().push(QStringLiteral("InfoFinanc"));
        const auto& l = tv->financeiroController()->dataProvider();
        QVERIFY(l);
        int vencidos = 0;
        for (const Financeiro& f : *l)
            vencidos += f.DIAVCT > 0;
        QVERIFY(vencidos > 0);
        QVERIFY(vencidos < l->size());
    }

    void contagens_daoSugestao() {
        QVERIFY(entra());
        QVERIFY(tv->itemController()->verificaSugestao(2) > 0);
    }

    // What the company sends back of an export, as the device holds it after steps 4, 6 and 7.
    // The export is the send-orders run's own list (new customer, order with three items,
    // message, final status); the customer and the order come again, as from a device whose run
    // broke after the export, with a change of one of the company's customers.
    void exportacao_voltaComAsChavesDaEmpresa_data() {
        QTest::addColumn<QString>("consulta");
        QTest::addColumn<QStringList>("esperado");
        QTest::newRow("cliente novo, uma vez, com o código da empresa e o carimbo do aparelho")
            << "SELECT CODCLI, CODNOV, CODNOW, RAZCLI, FANCLI, CPFCGC, TIPPES, CODTAB, CODCID, CODVEN, STUCLI "
               "FROM F510CLI WHERE RAZCLI LIKE 'MERCADO%'"
            << QStringList{"100001|0|07032024,093000|MERCADO D'ÁGUA LTDA|D'ÁGUA|11.222.333/0001-81|J|1|2|150|NULL"};
        QTest::newRow("pedido, uma vez, com o número da empresa, situação E e o cliente da empresa")
            << "SELECT CODINT, CODPDF, CODCLI, CODNOV, SITPDF, PDFORC, PDFNOV, TOTPDF, TOTFLX, DATPDF, OBSCLI, "
               "MOTCAN, CODNOW, NOWCLI FROM F530PDF WHERE CODPDF = 900"
            << QStringList{"900001|900|100001|0|E|N|N|63.5|0.5|2024-03-07|ENTREGAR PELA MANHÃ|NULL|"
                           "07032024,094000|07032024,093000"};
        QTest::newRow("itens do pedido, uma vez cada, com seus números")
            << "SELECT CODINT, CODPRO, QTDPRO, VLRUNT, VLRTOT, USOFLX, MAXDCT, PRCVEN, VLRSTB, SITIPF, DELITM "
               "FROM F530IPF WHERE CODPDF = 900 ORDER BY CODPRO"
            << QStringList{"900001|1|2|11.5|23|0.5|5|12|0|E|N", "900001|2|1|12.5|12.5|0|5|12.5|1.25|E|N",
                           "900001|3|2|14|28|0|0|14|NULL|E|N"};
        QTest::newRow("mensagem, uma vez, entre as enviadas, ao seu destinatário")
            << "SELECT M.CODINT, M.USUREM, M.TITMSG, M.DESMSG, M.SITMSG, M.ENVMSG, D.CODUSU FROM F599MSG M "
               "JOIN F599MDT D ON D.CODINT = M.CODINT AND D.CODEMP = M.CODEMP WHERE M.TITMSG = 'CLIENTE NOVO'"
            << QStringList{"9001|15|CLIENTE NOVO|Cadastrei o D'ÁGUA hoje, pedido 900.|N|E|16"};
        QTest::newRow("cliente da empresa alterado: o que mudou, o resto como a empresa tem")
            << "SELECT CODCLI, RAZCLI, FONEMB, LIMCRE, CODTAB, SITCLI, STUCLI FROM F510CLI WHERE CODCLI = 3"
            << QStringList{"3|CLIENTE 3 COMÉRCIO LTDA|11988887777|5000|11|A|"};
        QTest::newRow("nada mais voltou")
            << "SELECT (SELECT COUNT(*) FROM F510CLI), (SELECT COUNT(*) FROM F530PDF), (SELECT COUNT(*) FROM F530IPF), "
               "(SELECT COUNT(*) FROM F599MSG)"
            << QStringList{"7|5|11|4"};
    }
    void exportacao_voltaComAsChavesDaEmpresa() {
        QFETCH(QString, consulta);
        QFETCH(QStringList, esperado);
        const QStringList exportados =
            AmbienteTeste::lerArquivo(QStringLiteral(TESTS_DATA_DIR "/sincronizacao_exportacao.golden"))
                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        const QString alterado = QStringLiteral(
            "INSERT INTO F510CLI (CODEMP,CODVEN,CODNOW,CODNOV,CODCLI,RAZCLI,FONEMB,STUCLI,CODCID) VALUES "
            "('1','150','','0','3','CLIENTE 3 COMÉRCIO LTDA','11988887777','A','3')");
        EmpresaExemplo empresa;
        QCOMPARE(empresa.responde(QStringLiteral("comandoExporta"), {exportados}), QVariant(QStringLiteral("OK")));
        QStringList denovo = exportados.filter(QRegularExpression(QStringLiteral("^INSERT INTO F5[13]")));
        denovo.insert(1, alterado);
        QCOMPARE(empresa.responde(QStringLiteral("comandoExporta"), {denovo}), QVariant(QStringLiteral("OK")));
        // The tables those steps clear, then their statements, as the import runs them.
        amb->executaScript(QStringLiteral(
            "DELETE FROM F530IPF; DELETE FROM F530PDF; DELETE FROM F510CLI; DELETE FROM F599MSG; DELETE FROM F599MDT;"));
        for (int passo : {4, 6, 7})
            for (const QVariant& lista : empresa.passo(passo))
                for (const QString& c : lista.toStringList())
                    // Of step 7 only its message tables.
                    if (passo != 7 || c.startsWith(QLatin1String("INSERT INTO F599MSG")) ||
                        c.startsWith(QLatin1String("INSERT INTO F599MDT")))
                        amb->executaScript(c);
        QCOMPARE(amb->linhas(consulta), esperado);
    }

    void enviarPedidos_oServidorDevolveOPedidoEOClienteComoDaEmpresa_data() {
        QTest::addColumn<Pessoa::Ponteiro>("ponteiro");
        QTest::newRow("mouse") << Pessoa::Ponteiro::Mouse;
        QTest::newRow("toque") << Pessoa::Ponteiro::Toque;
    }
    void enviarPedidos_oServidorDevolveOPedidoEOClienteComoDaEmpresa() {
        QFETCH(Pessoa::Ponteiro, ponteiro);
        // Typed on the device today: a new customer, an order for it with three items, a message.
        amb->carregaFixture(QStringLiteral("sincronizacao_exportacao.sql"));
        amb->executaScript(QStringLiteral("UPDATE F530PDF SET DATPDF = DATE('now', 'localtime') WHERE CODPDF = 900"));
        QProcess servidor;
        servidor.setProcessChannelMode(QProcess::MergedChannels);
        // The port is shared on this machine: another program may hold it for a while.
        const bool escuta = QTest::qWaitFor(
            [&] {
                servidor.start(QCoreApplication::applicationDirPath() + QStringLiteral("/servidor_empresa"));
                if (!servidor.waitForStarted())
                    return false;
                (void)QTest::qWaitFor([&] { return servidor.state() != QProcess::Running ||
                                             servidor.peek(1 << 20).contains("Usuário"); }, 10000);
                return servidor.state() == QProcess::Running;
            },
            60000);
        QVERIFY(escuta);
        QByteArray saida = servidor.readAll();
        // It says what it serves and nothing about a web engine it has no use for.
        QVERIFY2(saida.startsWith("Escutando em http://127.0.0.1:911/"), saida.constData());

        QVERIFY(entraNaJanela(ponteiro));
        VE(p->toca(QStringLiteral("btAtualizar")));
        VE(p->toca(QStringLiteral("btEnviar")));
        VE(p->some(QStringLiteral("gatWeb"), 60000));
        saida += servidor.readAll();
        QVERIFY2(saida.contains("comandoExporta") && saida.contains("atualizaCliente"), saida.constData());

        // The next day: the order is in the list under the company's number, for the customer
        // the company now keeps, and its printout finds it.
        QVERIFY(entraNaJanela(ponteiro));
        VE(p->toca(QStringLiteral("btPedido")));
        VE(p->esperaInicio(QStringLiteral("Pedido: 900")));
        VE(p->esperaVer(QStringLiteral("Cod.Interno: %1").arg(RecebidosEmpresa::kPrimeiroPedido)));
        VE(p->toca(QStringLiteral("⌂")));
        VE(p->toca(QStringLiteral("btRelatorio")));
        VE(p->toca(QStringLiteral("Impressão de Pedido")));
        VE(p->digita(QStringLiteral("codigo"), QStringLiteral("900")));
        VE(p->toca(QStringLiteral("btPesquisar")));
        VE(p->espera(QStringLiteral("btPdf"), 15000));
        VE(!p->ve(QStringLiteral("Pedido não encontrado.")));
        servidor.terminate();
        QVERIFY(servidor.waitForFinished(10000));
        QVERIFY2(!saida.contains("WebEngine"), saida.constData());
    }
};

int main(int argc, char** argv) {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QtWebView::initialize();
    QApplication app(argc, argv);
    TstEmpresaExemplo t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_empresa_exemplo.moc"
