// The synchronisation pop-up at the real window, offscreen, with pointer input: on a fresh device
// a tap on the login's button opens it, the user types name, password and service into its
// fields (the password masked), a touch on "Atualização Completa" runs it against the test
// company server until it closes, and the login then opens the main menu.
#include "AmbienteTeste.h"
#include "EmpresaExemplo.h"
#include "Pessoa.h"
#include "RelogioTeste.h"
#include "ServidorEmpresa.h"
#include "TrilhoVenda.h"
#include "platform/Configuracao.h"
#include "platform/Popups.h"
#include "controllers/UsuarioController.h"
#include "views/AtualizaDadosPHP2.h"
#include "views/MenuPrincipal.h"

#include <QApplication>
#include <QDesktopServices>
#include <QPointingDevice>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtWebView/QtWebView>

// Catches the installer address instead of opening a browser.
class Abertas : public QObject {
    Q_OBJECT
public:
    // Holds the addresses in order of arrival. The test compares the whole list, so a second
    // opening would fail it as surely as a wrong address.
    QList<QUrl> urls;
public slots:
    // Has to stay a slot taking one QUrl, because QDesktopServices finds it by the name "abre" at
    // run time and not through a checked pointer.
    void abre(const QUrl& u) { urls << u; }
};

// A fresh device at 07/03/2024 10:00 whose default server is the sample company on loopback,
// with the application's window shown.
struct DispositivoNovo {
    struct Relogio {
        Relogio() {
            RelogioTeste::defineFuso("America/Sao_Paulo");
            RelogioTeste::defineLocal("2024-03-07T10:00:00");
        }
    } relogio;
    AmbienteTeste amb;
    ServidorEmpresa srv;
    EmpresaExemplo empresa;
    std::unique_ptr<TrilhoVenda> tv;
    QQuickWindow* w = nullptr;

    bool abre() {
        Configuracao::define(Configuracao::ServidorPadrao, QStringLiteral("127.0.0.1"));
        if (!QTest::qWaitFor([&] { return srv.escuta(QHostAddress(QStringLiteral("127.0.0.1"))); }, 30000))
            return false;
        srv.defineFonte([this](const QString& op, const QVariantList& a) { return empresa.responde(op, a); });
        tv = std::make_unique<TrilhoVenda>();
        tv->inicia();
        if (!QTest::qWaitFor([&] { return !tv->engine()->rootObjects().isEmpty(); }))
            return false;
        w = qobject_cast<QQuickWindow*>(tv->engine()->rootObjects().first());
        return w && QTest::qWaitForWindowExposed(w);
    }
};

class TstRedeSincronizacaoJanela : public QObject {
    Q_OBJECT
private:
    // Creating the device needs a running application object, so the test object may only be built
    // after the QApplication in main.
    QPointingDevice* toque = QTest::createTouchDevice();

    // Along the visual tree: the visible item of that name, the topmost (last drawn) first.
    static QQuickItem* acha(QQuickItem* raiz, const QString& nome) {
        const auto filhos = raiz->childItems();
        for (auto it = filhos.crbegin(); it != filhos.crend(); ++it)
            if ((*it)->isVisible())
                if (QQuickItem* r = acha(*it, nome))
                    return r;
        return raiz->objectName() == nome && raiz->isVisible() ? raiz : nullptr;
    }
    static QPoint centro(QQuickItem* i) {
        return i->mapToScene(QPointF(i->width() / 2, i->height() / 2)).toPoint();
    }
    // A new pop-up takes taps a moment after it shows, as a person sees it settle.
    static void esperaPopup(QQuickWindow* w) {
        QTRY_VERIFY(!acha(w->contentItem(), QStringLiteral("guardaToque")));
    }
    static void toca(QQuickWindow* w, QQuickItem* i) {
        esperaPopup(w);
        QTest::mouseClick(w, Qt::LeftButton, {}, centro(i));
        QTest::qWait(30);
    }
    void tocaComDedo(QQuickWindow* w, QQuickItem* i) {
        esperaPopup(w);
        QTest::touchEvent(w, toque).press(0, centro(i), w);
        QTest::touchEvent(w, toque).release(0, centro(i), w);
        QTest::qWait(30);
    }
    static void digita(QQuickWindow* w, QQuickItem* campo, const QString& texto) {
        toca(w, campo);
        for (QChar c : texto)
            QTest::keyClick(w, c.toLatin1());
    }
    // The pop-up's own layer item, where its controls live (the login has fields of the same names).
    static QQuickItem* camadaPopup(QQuickWindow* w) { return acha(w->contentItem(), QStringLiteral("popup")); }

private slots:
    void instalacaoNova_tocandoNaJanela() {
        DispositivoNovo d;
        QVERIFY2(d.abre(), qPrintable(d.srv.erro()));
        TrilhoVenda& tv = *d.tv;
        QQuickWindow* w = d.w;

        QQuickItem* entrar = nullptr;
        QTRY_VERIFY((entrar = acha(w->contentItem(), QStringLiteral("btOk"))));
        toca(w, entrar);
        QTRY_VERIFY(camadaPopup(w));
        auto* p = qobject_cast<AtualizaDadosPHP2*>(tv.popups().topo()->tela.data());
        QVERIFY(p);
        QQuickItem* camada = camadaPopup(w);
        QQuickItem* nomUsu = nullptr;
        QTRY_VERIFY((nomUsu = acha(camada, QStringLiteral("nomUsu"))));
        QQuickItem* senUsu = acha(camada, QStringLiteral("senUsu"));
        QQuickItem* gatWeb = acha(camada, QStringLiteral("gatWeb"));
        QVERIFY(senUsu && gatWeb);

        digita(w, nomUsu, EmpresaExemplo::nomeUsuario());
        digita(w, senUsu, EmpresaExemplo::senha());
        digita(w, gatWeb, EmpresaExemplo::servico());
        QCOMPARE(p->nomUsu(), EmpresaExemplo::nomeUsuario());
        QCOMPARE(p->senUsu(), EmpresaExemplo::senha());
        QCOMPARE(p->gatWeb(), EmpresaExemplo::servico());
        // The password is masked on the screen.
        QVERIFY(senUsu->property("displayText").toString() != EmpresaExemplo::senha());

        QPointer<AtualizaDadosPHP2> vivo(p);
        tocaComDedo(w, acha(camada, QStringLiteral("btOk")));
        QVERIFY(d.srv.operacoesChamadas().isEmpty() || d.srv.operacoesChamadas().first() == "atualizaUsuario");
        QTRY_VERIFY_WITH_TIMEOUT(!vivo, 30000);
        QCOMPARE(d.srv.operacoesChamadas().size(), 9);

        QQuickItem* nome = acha(w->contentItem(), QStringLiteral("nomUsu"));
        QQuickItem* senha = acha(w->contentItem(), QStringLiteral("senUsu"));
        QVERIFY(nome && senha);
        QCOMPARE(nome->property("text").toString(), EmpresaExemplo::nomeUsuario()); // typed in the pop-up
        digita(w, senha, EmpresaExemplo::senha());
        toca(w, acha(w->contentItem(), QStringLiteral("btOk")));
        QTRY_COMPARE(tv.navegador().nome(), QStringLiteral("MenuPrincipal"));
        QCOMPARE(tv.navegador().atual<MenuPrincipal>()->atlUsu(), QStringLiteral("07/03/2024  10:00"));
        tv.popups().fechaTodos();
    }

    // The two labels take taps: the wipe label (ADMIN only) asks first, the installer label opens
    // the configured address.
    void rotulos_tocados() {
        AmbienteTeste amb;
        Configuracao::define(Configuracao::EnderecoInstalador, QStringLiteral("http://127.0.0.1/x/instalar.apk"));
        TrilhoVenda tv;
        tv.inicia();
        QTRY_VERIFY(!tv.engine()->rootObjects().isEmpty());
        auto* w = qobject_cast<QQuickWindow*>(tv.engine()->rootObjects().first());
        QVERIFY(QTest::qWaitForWindowExposed(w));
        auto* uc = tv.usuarioController();
        // The user is written straight into the table in place of a synchronisation, and
        // getUsuario follows so that the controller can read the new row.
        uc->executa(QStringLiteral("INSERT INTO F599USU (CODUSU, CODEMP, NOMUSU, SENUSU, EXPSEN) VALUES (99999, 1, 'ADMIN', 'x', 'N')"));
        uc->getUsuario();
        QVERIFY(AtualizaDadosPHP2::show(tv.popups()));
        QTRY_VERIFY(camadaPopup(w));
        QQuickItem* limpar = nullptr;
        QTRY_VERIFY((limpar = acha(camadaPopup(w), QStringLiteral("btLimpar"))));
        tocaComDedo(w, limpar);
        QCOMPARE(tv.popups().topo()->tipo, Popups::Tipo::Confirmacao);
        // Dismissed without confirming, so the test can go on to the second label of the pop-up
        // beneath.
        tv.popups().cancelaTopo();

        Abertas abertas;
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &abertas, "abre");
        toca(w, acha(camadaPopup(w), QStringLiteral("lbAtualizar")));
        // The handler is a bare object pointer, so it is removed while abertas still exists.
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QCOMPARE(abertas.urls, QList<QUrl>{QUrl(QStringLiteral("http://127.0.0.1/x/instalar.apk"))});
        tv.popups().fechaTodos();
    }

    // With no installer address set, a tap on the installer label says so in an "Erro" alert
    // instead of doing nothing.
    void instalador_semEndereco_avisa() {
        AmbienteTeste amb;
        Configuracao::define(Configuracao::EnderecoInstalador, QString());
        TrilhoVenda tv;
        tv.inicia();
        QTRY_VERIFY(!tv.engine()->rootObjects().isEmpty());
        auto* w = qobject_cast<QQuickWindow*>(tv.engine()->rootObjects().first());
        QVERIFY(QTest::qWaitForWindowExposed(w));
        Pessoa pessoa(w, Pessoa::Ponteiro::Toque);
        QVERIFY(pessoa.espera(QStringLiteral("btOk"), 10000));
        QVERIFY(pessoa.toca(QStringLiteral("btOk")));
        QVERIFY(pessoa.espera(QStringLiteral("lbAtualizar"), 10000));
        Abertas abertas;
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &abertas, "abre");
        QVERIFY(pessoa.toca(QStringLiteral("lbAtualizar")));
        const bool viu = pessoa.esperaVer(QStringLiteral("O endereço do instalador não está configurado."));
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QVERIFY2(viu, qPrintable(pessoa.textos().join(QStringLiteral(" | "))));
        QVERIFY(pessoa.ve(QStringLiteral("Erro")));
        QVERIFY(abertas.urls.isEmpty());
        tv.popups().fechaTodos();
    }

    // A complete run started from the main menu: when the menu shows again it reads the date of
    // that run, not the previous one; the login before it shows the name typed in the pop-up.
    void menu_atualizacaoCompletaMostraANovaData_data() {
        QTest::addColumn<bool>("dedo");
        QTest::newRow("mouse") << false;
        QTest::newRow("dedo") << true;
    }
    void menu_atualizacaoCompletaMostraANovaData() {
        QFETCH(bool, dedo);
        DispositivoNovo d;
        QVERIFY2(d.abre(), qPrintable(d.srv.erro()));
        TrilhoVenda& tv = *d.tv;
        QQuickWindow* w = d.w;
        Pessoa p(w, dedo ? Pessoa::Ponteiro::Toque : Pessoa::Ponteiro::Mouse);
        const QString pasta = QStringLiteral("falhas-sincronizacao-janela");

        // The first run, from the login of a fresh device.
        QVERIFY(p.toca(QStringLiteral("Entrar")));
        QVERIFY(p.digita(QStringLiteral("nomUsu"), EmpresaExemplo::nomeUsuario()));
        QVERIFY(p.digita(QStringLiteral("senUsu"), EmpresaExemplo::senha()));
        QVERIFY(p.digita(QStringLiteral("gatWeb"), EmpresaExemplo::servico()));
        QVERIFY(p.toca(QStringLiteral("Atualização\nCompleta")));
        VE_NA_TELA(&p, pasta, p.some(QStringLiteral("Atualização de Dados"), 30000));
        VE_NA_TELA(&p, pasta, p.acha(QStringLiteral("nomUsu"))->property("text").toString() == EmpresaExemplo::nomeUsuario());
        QVERIFY(p.digita(QStringLiteral("senUsu"), EmpresaExemplo::senha()));
        QVERIFY(p.toca(QStringLiteral("Entrar")));
        VE_NA_TELA(&p, pasta, p.esperaVer(QStringLiteral("07/03/2024  10:00")));

        // The next morning, a complete run from the menu.
        RelogioTeste::defineLocal("2024-03-08T09:15:00");
        QVERIFY(p.toca(QStringLiteral("btAtualizar")));
        QVERIFY(p.toca(QStringLiteral("Atualização\nCompleta")));
        VE_NA_TELA(&p, pasta, p.some(QStringLiteral("Atualização de Dados"), 30000));
        VE_NA_TELA(&p, pasta, p.esperaVer(QStringLiteral("08/03/2024  09:15")));
        QCOMPARE(tv.popups().quantidade(), 0);
        tv.popups().fechaTodos();
    }
};

int main(int argc, char** argv) {
    // This attribute and the web view's initialisation both have to come before the application
    // object is constructed.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QtWebView::initialize();
    QApplication app(argc, argv);
    TstRedeSincronizacaoJanela t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_rede_sincronizacao_janela.moc"
