// The shared list and spinner blocks under real pointer input, offscreen: a swipe to the left
// asks for the next page, to the right for the previous one, a vertical drag only scrolls; a
// tap on a spinner entry selects it and a double tap asks to close.
#include "AmbienteTeste.h"
#include "TrilhoVenda.h"

#include <QApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtWebView/QtWebView>

class TstTelasGestos : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<AmbienteTeste> amb;
    std::unique_ptr<TrilhoVenda> tv;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> janela;

    QQuickItem* carrega(const QByteArray& qml) {
        auto* c = new QQmlComponent(engine.get(), this);
        c->setData(qml, QUrl(QStringLiteral("qrc:/TrilhoVenda/views/teste.qml")));
        if (c->status() != QQmlComponent::Ready)
            qWarning() << c->errorString();
        auto* item = qobject_cast<QQuickItem*>(c->create());
        if (!item)
            return nullptr;
        janela = std::make_unique<QQuickWindow>();
        janela->resize(400, 600);
        item->setParentItem(janela->contentItem());
        item->setSize(QSizeF(400, 600));
        janela->show();
        QTest::qWaitForWindowExposed(janela.get());
        return item;
    }
    void arrasta(QPoint de, QPoint ate) {
        QTest::mousePress(janela.get(), Qt::LeftButton, {}, de);
        const int passos = 12;
        for (int i = 1; i <= passos; ++i) {
            QTest::mouseMove(janela.get(), de + (ate - de) * i / passos, 10);
        }
        QTest::mouseRelease(janela.get(), Qt::LeftButton, {}, ate, 10);
        QTest::qWait(50);
    }

private slots:
    void init() {
        amb = std::make_unique<AmbienteTeste>();
        tv = std::make_unique<TrilhoVenda>(false);
        engine = std::make_unique<QQmlEngine>();
    }
    void cleanup() {
        janela.reset();
        engine.reset();
        tv.reset();
        amb.reset();
    }

    void listaPaginada_gestos() {
        QQuickItem* lista = carrega("import QtQuick\nimport \"componentes\"\n"
                                    "ListaPaginada { model: 40; delegate: LinhaLista { required property int "
                                    "index; rotulo: 'Linha ' + index } }");
        QVERIFY(lista);
        QSignalSpy anterior(lista, SIGNAL(anterior()));
        QSignalSpy proxima(lista, SIGNAL(proxima()));
        arrasta({300, 300}, {60, 305});
        QCOMPARE(proxima.count(), 1);
        QCOMPARE(anterior.count(), 0);
        arrasta({60, 300}, {320, 295});
        QCOMPARE(anterior.count(), 1);
        arrasta({200, 500}, {205, 150}); // vertical: scrolls, no page move
        QCOMPARE(proxima.count() + anterior.count(), 2);
    }

    void listaPaginada_selecaoSegueATela() {
        QQuickItem* raiz =
            carrega("import QtQuick\nimport \"componentes\"\n"
                    "Item { property int sel: -1; property var linhas: 5\n"
                    "  ListaPaginada { objectName: 'l'; anchors.fill: parent; model: parent.linhas; "
                    "selecionado: parent.sel\n"
                    "    delegate: LinhaLista { required property int index; rotulo: 'Linha ' + index } } }");
        QVERIFY(raiz);
        QObject* lista = raiz->findChild<QQuickItem*>("l")->findChild<QObject*>("vista");
        QCOMPARE(lista->property("currentIndex").toInt(), -1);
        raiz->setProperty("sel", 2);
        QCOMPARE(lista->property("currentIndex").toInt(), 2);
        raiz->setProperty("sel", -1);
        raiz->setProperty("linhas", 7); // a new page
        QCOMPARE(lista->property("currentIndex").toInt(), -1);
        raiz->setProperty("sel", 3);
        QCOMPARE(lista->property("currentIndex").toInt(), 3);
    }

    void listaSpinner_toqueEDuploToque() {
        QQuickItem* spinner = carrega("import QtQuick\nimport \"componentes\"\n"
                                      "ListaSpinner { model: ['ATIVO', 'INATIVO', 'BLOQUEADO'] }");
        QVERIFY(spinner);
        QSignalSpy tocou(spinner, SIGNAL(tocou(int)));
        QSignalSpy duplo(spinner, SIGNAL(duploToque(int)));
        QTest::mouseClick(janela.get(), Qt::LeftButton, {}, QPoint(50, 66)); // second entry (44 px each)
        QTRY_COMPARE(tocou.count(), 1);
        QCOMPARE(tocou.first().first().toInt(), 1);
        QCOMPARE(spinner->property("currentIndex").toInt(), 1);
        QTest::qWait(600);
        QTest::mouseDClick(janela.get(), Qt::LeftButton, {}, QPoint(50, 110));
        QTRY_COMPARE(duplo.count(), 1);
        QCOMPARE(duplo.first().first().toInt(), 2);
    }

    void listaSpinner_posicaoDaTelaContinuaLigada() {
        QQuickItem* raiz = carrega("import QtQuick\nimport \"componentes\"\n"
                                   "Item { property int pos: 0\n"
                                   "  ListaSpinner { objectName: 's'; width: 300; height: 176; model: ['A', "
                                   "'B', 'C']; currentIndex: parent.pos\n"
                                   "    onTocou: (i) => parent.pos = i } }");
        QVERIFY(raiz);
        QObject* spinner = raiz->findChild<QObject*>("s");
        QTest::mouseClick(janela.get(), Qt::LeftButton, {}, QPoint(50, 110));
        QTRY_COMPARE(raiz->property("pos").toInt(), 2);
        QCOMPARE(spinner->property("currentIndex").toInt(), 2);
        raiz->setProperty("pos", 0); // the screen puts it back on its first entry
        QCOMPARE(spinner->property("currentIndex").toInt(), 0);
    }
};

int main(int argc, char** argv) {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QtWebView::initialize();
    QApplication app(argc, argv);
    TstTelasGestos t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_telas_gestos.moc"
