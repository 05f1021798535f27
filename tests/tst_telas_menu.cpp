// Every area screen of this set opens from its main-menu button.
#include "tst_telas_comum.h"
#include "views/MenuPrincipal.h"

#include <QTest>

// Runs one data-driven case per menu button: a row pairs the name of a handler on MenuPrincipal
// with the screen name that must be current after it runs. The bench is mounted in the test body
// and taken down in cleanup, so a failed row leaves nothing mounted for the next.
class TstTelasMenu : public QObject {
    Q_OBJECT
private:
    BancadaTelas b;

private slots:
    void cleanup() { b.desmonta(); }

    void botaoAbreATela_data() {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<QString>("tela");
        QTest::newRow("clientes") << "btCliente_clickHandler"
                                  << "Clientes";
        QTest::newRow("produtos") << "btProduto_clickHandler"
                                  << "Produtos";
        QTest::newRow("financeiro") << "btFinanceiro_clickHandler"
                                    << "InfoFinanc";
        QTest::newRow("mensagens") << "btMensagem_clickHandler"
                                   << "Mensagens";
        QTest::newRow("agenda") << "btAgenda_clickHandler"
                                << "Agendas";
    }
    void botaoAbreATela() {
        QFETCH(QString, botao);
        QFETCH(QString, tela);
        b.monta();
        auto* menu = b.abre<MenuPrincipal>("MenuPrincipal");
        QVERIFY(menu);
        // The handler is found by its name at run time, so a renamed one fails here and not in the
        // build.
        QVERIFY(QMetaObject::invokeMethod(menu, botao.toLatin1().constData()));
        QCOMPARE(b.nomeTela(), tela);
        QCOMPARE(b.popups().quantidade(), 0);
    }
};

QTEST_MAIN(TstTelasMenu)
#include "tst_telas_menu.moc"
