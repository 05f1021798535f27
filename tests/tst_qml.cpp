// Starts the application offscreen, shows every registered screen once and compiles every QML
// file of the module; any QML warning or error fails the test.
#include "AmbienteTeste.h"
#include "AvisosQml.h"
#include "TrilhoVenda.h"
#include "controllers/UsuarioController.h"

#include <QQuickWindow>

#include <QApplication>
#include <QDirIterator>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QTest>
#include <QtQuickTest/quicktest.h>
#include <QtWebView/QtWebView>

namespace {
} // namespace

// AvisosQml::lista() is one list for the whole run: the first test reads what has gathered since
// the handler was installed, while todasAsTelasCarregam empties it before each screen. The tests
// build AmbienteTeste before TrilhoVenda; locals are destroyed in reverse order, so the
// application goes away before its environment does.
class TstQml : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the tests, so warnings printed while the first application loads its QML
    // are already collected.
    void initTestCase() { AvisosQml::instala(); }

    void appInicia_criaBancoEMostraLogin() {
        AmbienteTeste amb;
        TrilhoVenda tv;
        tv.inicia();
        QTRY_VERIFY(!tv.engine()->rootObjects().isEmpty());
        QCOMPARE(tv.navegador().nome(), QStringLiteral("Login"));
        QCOMPARE(amb.valor("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table'").toInt(), 31);
        // Every column with its declared type, key place and default, as the layout lists them.
        QStringList layout;
        // Builds one line per table, such as "T: A INTEGER PK1 DEFAULT 0, B TEXT". The pk value is
        // the column's place in the key, counted from 1, and 0 means outside the key. Ordering by
        // cid makes a changed column order fail as well.
        for (const QString& t : amb.linhas("SELECT name FROM sqlite_master WHERE type = 'table'"))
            layout << (t + QStringLiteral(": ") +
                       amb.linhas(QStringLiteral("SELECT name || ' ' || type || CASE WHEN pk > 0 THEN ' pk' || pk "
                                                 "ELSE '' END || IFNULL(' default ' || dflt_value, '') "
                                                 "FROM pragma_table_info('%1') ORDER BY cid")
                                      .arg(t))
                           .join(QStringLiteral(", ")))
                          .toUpper();
        // Both sides are upper-cased, so letter case in names and types does not count; the final
        // newline leaves no empty entry.
        QStringList esperado =
            AmbienteTeste::lerArquivo(QStringLiteral(TESTS_DATA_DIR "/esquema_tabelas.golden")).toUpper().split('\n', Qt::SkipEmptyParts);
        // sqlite_master gives no promised order, so both lists are sorted and only the order of
        // columns matters, not that of tables.
        layout.sort();
        esperado.sort();
        QCOMPARE(layout, esperado);
        // Gives the event loop time to deliver warnings that come after the first frame.
        QTest::qWait(50);
        QVERIFY2(AvisosQml::lista().isEmpty(), qPrintable(AvisosQml::lista().join('\n')));
    }

    void todasAsTelasCarregam() {
        AmbienteTeste amb;
        TrilhoVenda tv;
        tv.inicia();
        QTRY_VERIFY(!tv.engine()->rootObjects().isEmpty());
        for (const QString& nome : Navigator::registradas()) {
            // Emptied per screen so that a failure names the screen that caused it. This also
            // drops the start-up warnings, which the first test checks.
            AvisosQml::lista().clear();
            tv.navegador().push(nome);
            QTest::qWait(30);
            // Closes what the screen opened so it does not stay over the next one; warnings raised
            // by the closing still count for this screen.
            tv.popups().fechaTodos();
            QVERIFY2(AvisosQml::lista().isEmpty(), qPrintable(nome + ": " + AvisosQml::lista().join('\n')));
        }
    }

    // A refused typed date names its field; the screen must show a caption of that name.
    void camposNomeadosNasRecusasTemRotulo_data() {
        QTest::addColumn<QString>("tela");
        QTest::addColumn<QString>("campo");
        QTest::newRow("lembretes, de") << "Agendas" << "Data inicial";
        QTest::newRow("lembretes, ate") << "Agendas" << "Data final";
        QTest::newRow("titulos, vencimento de") << "InfoFinanc" << "Vencimento de";
        QTest::newRow("titulos, vencimento ate") << "InfoFinanc" << "Vencimento até";
    }
    void camposNomeadosNasRecusasTemRotulo() {
        QFETCH(QString, tela);
        QFETCH(QString, campo);
        AmbienteTeste amb;
        TrilhoVenda tv;
        tv.inicia();
        QTRY_VERIFY(!tv.engine()->rootObjects().isEmpty());
        tv.navegador().push(tela);
        QTest::qWait(30);
        tv.popups().fechaTodos();
        QStringList textos;
        // Hidden items count too, and the caption must match the whole text, accents included.
        for (QObject* raiz : tv.engine()->rootObjects())
            for (QObject* o : raiz->findChildren<QObject*>())
                if (o->metaObject()->indexOfProperty("text") >= 0)
                    textos << o->property("text").toString();
        QVERIFY2(textos.contains(campo), qPrintable(campo));
    }

    // The product list at the real window: the page label shows the page count once it is known,
    // and a swipe made with the pointer moves to the next page.
    void listaDeProdutosNaJanela() {
        AmbienteTeste amb;
        TrilhoVenda tv;
        tv.inicia();
        QTRY_VERIFY(!tv.engine()->rootObjects().isEmpty());
        // The rows are written straight to the database after the start, so getUsuario below has
        // the controller read the user from there.
        amb.carregaFixture(QStringLiteral("usuario_padrao.sql"));
        amb.carregaFixture(QStringLiteral("telas_produtos.sql"));
        tv.usuarioController()->getUsuario(UsuarioController::somenteReais());
        auto* janela = qobject_cast<QQuickWindow*>(tv.engine()->rootObjects().first());
        QVERIFY(janela);
        QVERIFY(QTest::qWaitForWindowExposed(janela));
        // Collects only visible texts, since a label left on a hidden item would satisfy the page
        // checks too early.
        auto textos = [&] {
            QStringList r;
            for (QObject* o : janela->findChildren<QObject*>())
                if (o->metaObject()->indexOfProperty("text") >= 0 && o->property("visible").toBool())
                    r << o->property("text").toString();
            return r;
        };
        tv.navegador().push(QStringLiteral("Produtos"));
        QTRY_VERIFY2(textos().contains(QStringLiteral("1...3")), qPrintable(textos().join('|')));
        // The label can show before the list is laid out under the swipe.
        QVERIFY(QQuickTest::qWaitForPolish(janela));
        const QPoint meio(janela->width() / 2, janela->height() / 2);
        QTest::mousePress(janela, Qt::LeftButton, {}, meio + QPoint(120, 0));
        // Twelve steps of 20 pixels, 10 ms apart: i = 1 gives +100, i = 6 the centre, i = 12 gives
        // -120. A single jump would not resemble a drag.
        for (int i = 1; i <= 12; ++i)
            QTest::mouseMove(janela, meio + QPoint(120 - 240 * i / 12, 0), 10);
        QTest::mouseRelease(janela, Qt::LeftButton, {}, meio + QPoint(-120, 0), 10);
        QTRY_VERIFY2(textos().contains(QStringLiteral("2...3")), qPrintable(textos().join('|')));
        // A finger swipe to the right: back to the first page.
        static QPointingDevice* toque = QTest::createTouchDevice();
        // The sequence returned by touchEvent sends its points when the statement ends. Point id 0
        // must stay the same from press to release to count as one finger.
        QTest::touchEvent(janela, toque).press(0, meio + QPoint(-120, 0));
        for (int i = 1; i <= 12; ++i) {
            QTest::touchEvent(janela, toque).move(0, meio + QPoint(-120 + 240 * i / 12, 0));
            QTest::qWait(10);
        }
        QTest::touchEvent(janela, toque).release(0, meio + QPoint(120, 0));
        QTRY_VERIFY2(textos().contains(QStringLiteral("1...3")), qPrintable(textos().join('|')));
    }

    void todosOsArquivosQmlCompilam() {
        AmbienteTeste amb;
        TrilhoVenda tv(false);
        QQmlEngine engine;
        QDirIterator it(QStringLiteral(":/TrilhoVenda"), {QStringLiteral("*.qml")}, QDir::Files,
                        QDirIterator::Subdirectories);
        int n = 0;
        while (it.hasNext()) {
            const QString arq = it.next();
            // The iterator yields paths such as ":/TrilhoVenda/X.qml"; the prefix turns them into
            // "qrc:/TrilhoVenda/X.qml". The component is compiled but never created, so its
            // bindings do not run here.
            QQmlComponent c(&engine, QUrl(QStringLiteral("qrc") + arq));
            QVERIFY2(c.status() == QQmlComponent::Ready, qPrintable(arq + ": " + c.errorString()));
            ++n;
        }
        // Without this, a wrong resource path would find no files and the test would pass having
        // checked nothing.
        QVERIFY(n > 0);
    }
};

int main(int argc, char** argv) {
    // Both this attribute and QtWebView::initialize() must come before the application object is
    // built, which is why main is written out instead of using QTEST_MAIN.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QtWebView::initialize();
    QApplication app(argc, argv);
    TstQml t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_qml.moc"
