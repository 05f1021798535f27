// The synchronisation pop-up against the test company server on loopback port 911, on the test
// clock: the opening rules, full and send-orders runs with their call sequences, the login's one
// transaction, the export list and its clearing, the gate, the fallback hosts, the retries, the
// coded failures, Cancel and replies that come too late.
#include "AmbienteTeste.h"
#include "EmpresaExemplo.h"
#include "RelogioTeste.h"
#include "ServidorEmpresa.h"
#include "TrilhoVenda.h"
#include "controllers/UsuarioController.h"
#include "platform/Configuracao.h"
#include "platform/Popups.h"
#include "sync/Sincronizacao.h"
#include "views/AtualizaDadosPHP2.h"
#include "views/Login.h"
#include "views/MenuPrincipal.h"

#include <QDesktopServices>
#include <QSignalSpy>
#include <QTest>

Q_DECLARE_METATYPE(ServidorEmpresa::Roteiro)

namespace {
const QStringList kPassos = {"atualizaCidade", "atualizaTabelaVenda", "atualizaOperacaoCliente", "atualizaPedido",
                             "atualizaProduto", "atualizaCliente",   "atualizaDados",            "atualizaRelatorio"};
const QStringList kReservas = {"127.0.0.2", "127.0.0.3", "127.0.0.4", "127.0.0.5"};

QString texto40(int n) {
    QString t;
    for (int i = 0; i < n; ++i)
        t.append(QChar(u'a' + i % 26));
    return t;
}

// Catches the installer address instead of opening a browser.
class Navegador : public QObject {
    Q_OBJECT
public:
    QList<QUrl> abertas;
public slots:
    void abre(const QUrl& u) { abertas << u; }
};
} // namespace

class TstRedeSincronizacao : public QObject {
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
    // Opens the pop-up as the main menu does (with a completion function counting its calls).
    AtualizaDadosPHP2* abre(int* conclusoes = nullptr) {
        auto* p = AtualizaDadosPHP2::show(popups(), [conclusoes] {
            if (conclusoes)
                ++*conclusoes;
        });
        return p;
    }
    // Waits until the run ends: the pop-up closed, or an alert above it.
    bool esperaFim(int ms = 30000) {
        return QTest::qWaitFor(
            [&] {
                const Popups::Item* t = popups().topo();
                return !popup() || (t && t->tipo != Popups::Tipo::Tela);
            },
            ms);
    }
    QString alerta() {
        const Popups::Item* t = popups().topo();
        return t && t->tipo == Popups::Tipo::Alerta ? t->mensagem : QString();
    }
    QString tituloAlerta() {
        const Popups::Item* t = popups().topo();
        return t ? t->titulo : QString();
    }
    // The device after a full run of the sample company (what a first synchronisation leaves).
    void sincronizado() {
        auto* p = abre();
        p->setNomUsu(EmpresaExemplo::nomeUsuario());
        p->setSenUsu(EmpresaExemplo::senha());
        p->setGatWeb(EmpresaExemplo::servico());
        p->btOk_clickHandler();
        QVERIFY(esperaFim());
        QVERIFY(!popup());
        srv->limpaChamadas();
        tv->usuarioController()->getUsuario(UsuarioController::somenteReais());
    }
    QStringList operacoes() { return srv->operacoesChamadas(); }
    int chamadasDe(const QString& op) { return int(operacoes().count(op)); }
    QStringList enderecosDe(const QString& op) {
        QStringList l;
        for (const auto& c : srv->chamadas())
            if (c.operacao == op)
                l << c.endereco;
        return l;
    }
    QString comandoUsuarioCom(const QString& de, const QString& para) {
        return empresa->comandoUsuario().replace(de, para);
    }

private slots:
    void init() {
        RelogioTeste::defineFuso("America/Sao_Paulo");
        RelogioTeste::defineLocal("2024-03-07T10:00:00");
        amb = std::make_unique<AmbienteTeste>();
        Configuracao::define(Configuracao::ServidorPadrao, QStringLiteral("127.0.0.1"));
        Configuracao::define(Configuracao::ServidoresReserva, kReservas);
        Configuracao::define(Configuracao::EnderecoInstalador,
                             QStringLiteral("http://127.0.0.1/instalador/instalar.apk"));
        srv = std::make_unique<ServidorEmpresa>();
        for (const QString& e : QStringList{"127.0.0.1"} + kReservas) {
            // Another program on this machine may still hold the port for a moment: wait for it.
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

    // ---- a fresh device ----

    void instalacaoNova_loginAbreASincronizacaoEDepoisEntra() {
        tv->inicia();
        auto* login = tv->navegador().atual<Login>();
        QVERIFY(login);
        login->btOk_clickHandler();
        auto* p = popup();
        QVERIFY(p);
        QVERIFY(!p->temConclusao());
        QVERIFY(p->status());
        QVERIFY(p->camposHabilitados());
        QVERIFY(!p->btEnviarHabilitado());
        QVERIFY(!p->btLimparVisivel());
        QCOMPARE(p->serWeb(), QStringLiteral("127.0.0.1"));

        p->setNomUsu(EmpresaExemplo::nomeUsuario());
        p->setSenUsu(EmpresaExemplo::senha());
        p->setGatWeb(EmpresaExemplo::servico());
        p->btOk_clickHandler();
        QCOMPARE(p->msgAtu(), QStringLiteral("Conectando ao servidor remoto ... 127.0.0.1"));
        QVERIFY(p->ocupado());
        QCOMPARE(p->larguraOcupado(), 106);
        QVERIFY(!p->btOkHabilitado());
        QVERIFY(p->btCancelaHabilitado());
        QVERIFY(esperaFim());
        QVERIFY2(!popup(), qPrintable(alerta()));

        QCOMPARE(operacoes(), QStringList{"atualizaUsuario"} + kPassos);
        const auto& login1 = srv->chamadas().first();
        QCOMPARE(login1.argumentos, (QVariantList{EmpresaExemplo::nomeUsuario(),
                                                  UsuarioController::criptografar(EmpresaExemplo::senha()), "", "N",
                                                  ""}));
        QCOMPARE(login1.origem, EmpresaExemplo::servico());
        const auto linhas = empresa->linhasPorTabela();
        for (auto it = linhas.cbegin(); it != linhas.cend(); ++it)
            if (it.key() != QLatin1String("F599USU"))
                QCOMPARE(amb->valor(QStringLiteral("SELECT COUNT(*) FROM ") + it.key()).toInt(), it.value());
        QCOMPARE(amb->linhas("SELECT CODUSU, NOMUSU, SISATU, DATATL FROM F599USU ORDER BY CODUSU"),
                 (QStringList{"15|JOANA|S|2024-03-07", "99999|ADMIN|S|NULL"}));

        login->setNomUsu(EmpresaExemplo::nomeUsuario());
        login->setSenUsu(EmpresaExemplo::senha());
        login->btOk_clickHandler();
        auto* menu = tv->navegador().atual<MenuPrincipal>();
        QVERIFY(menu);
        QCOMPARE(menu->atlUsu(), QStringLiteral("07/03/2024  10:00"));
    }
};

QTEST_MAIN(TstRedeSincronizacao)
#include "tst_rede_sincronizacao.moc"
