// The sample company a new user tries: a database seeded from `servidor_empresa --sql` logs in
// as its user, and the screens find what they show (products with prices, families that match
// the names, received messages, receivables due and not yet due, a stock suggestion).
#include "AmbienteTeste.h"
#include "EmpresaExemplo.h"
#include "TrilhoVenda.h"
#include "controllers/FinanceiroController.h"
#include "controllers/ItemController.h"
#include "controllers/ProdutoController.h"
#include "views/InfoFinanc.h"
#include "views/Login.h"
#include "views/Mensagens.h"
#include "views/Produtos.h"

#include <QApplication>
#include <QProcess>
#include <QTest>
#include <QtWebView/QtWebView>

class TstEmpresaExemplo : public QObject {
    Q_OBJECT
    std::unique_ptr<AmbienteTeste> amb;
    std::unique_ptr<TrilhoVenda> tv;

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

private slots:
    void init() {
        amb = std::make_unique<AmbienteTeste>();
        QVERIFY(semeia());
    }
    void cleanup() {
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
};

int main(int argc, char** argv) {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QtWebView::initialize();
    QApplication app(argc, argv);
    TstEmpresaExemplo t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_empresa_exemplo.moc"
