#pragma once
// Real pointer input on the application's own window, for the screen tests that drive a page
// as a person does: find items by text or name, tap, drag and type, with the mouse or with
// touch (toque). The window belongs to the bench's TrilhoVenda built with its QML shell.
#include "tst_telas_comum.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQuickTest/quicktest.h>
#include <functional>

struct JanelaTeste {
    BancadaTelas& b;
    bool toque = false;

    QQuickWindow* jan() const { return qobject_cast<QQuickWindow*>(b.tv->engine()->rootObjects().value(0)); }
    // The window's layouts have run: items stand where they are shown and lists hold their rows.
    // A loaded machine may not have run that pass yet when a screen or panel has just opened.
    // A pop-up just opened takes taps once its guard against a late second tap is gone.
    bool pronta() const {
        return QQuickTest::qWaitForPolish(jan()) && QTest::qWaitFor([this] { return !porNome(QStringLiteral("guardaToque")); });
    }

    static QQuickItem* acha(QQuickItem* i, const std::function<bool(QQuickItem*)>& casa) {
        if (!i || !i->isVisible())
            return nullptr;
        if (casa(i))
            return i;
        for (QQuickItem* f : i->childItems())
            if (QQuickItem* r = acha(f, casa))
                return r;
        return nullptr;
    }
    // The visible item of the window (pop-ups included) whose text is `texto`.
    QQuickItem* comTexto(const QString& texto) const {
        return acha(jan()->contentItem(), [&](QQuickItem* i) {
            return i->metaObject()->indexOfProperty("text") >= 0 && i->property("text").toString() == texto;
        });
    }
    QQuickItem* porNome(const QString& nome) const {
        return acha(jan()->contentItem(), [&](QQuickItem* i) { return i->objectName() == nome; });
    }
    static QPoint centro(QQuickItem* i) {
        return i->mapToScene(QPointF(i->width() / 2, i->height() / 2)).toPoint();
    }
    // The n-th row of a list view, at its place in the window.
    static QQuickItem* linha(QQuickItem* lista, int n) {
        if (!lista || !QQuickTest::qWaitForPolish(lista->window()))
            return nullptr;
        QQuickItem* l = nullptr;
        QMetaObject::invokeMethod(lista, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, l), Q_ARG(int, n));
        return l;
    }
    static QPointingDevice* telaDeToque() {
        static QPointingDevice* d = QTest::createTouchDevice();
        return d;
    }
    void pressiona(QPoint p) {
        if (toque)
            QTest::touchEvent(jan(), telaDeToque()).press(0, p, jan());
        else
            QTest::mousePress(jan(), Qt::LeftButton, {}, p);
    }
    void move(QPoint p) {
        if (toque)
            QTest::touchEvent(jan(), telaDeToque()).move(0, p, jan());
        else
            QTest::mouseMove(jan(), p);
    }
    void solta(QPoint p) {
        if (toque)
            QTest::touchEvent(jan(), telaDeToque()).release(0, p, jan());
        else
            QTest::mouseRelease(jan(), Qt::LeftButton, {}, p);
    }
    void toca(QPoint p) {
        pressiona(p);
        QTest::qWait(20);
        solta(p);
        QTest::qWait(60);
    }
    void toca(QQuickItem* i) {
        if (!i || !pronta())
            return QTest::qFail("nada a tocar", __FILE__, __LINE__);
        toca(centro(i));
    }
    void desliza(QPoint de, QPoint ate) {
        pressiona(de);
        const int passos = 12;
        for (int i = 1; i <= passos; ++i) {
            QTest::qWait(10);
            move(de + (ate - de) * i / passos);
        }
        QTest::qWait(10);
        solta(ate);
        QTest::qWait(60);
    }
    // Taps a text field and types into it, replacing what it held.
    void digita(QQuickItem* campo, const QString& texto) {
        if (!campo)
            return QTest::qFail("campo ausente", __FILE__, __LINE__);
        toca(campo);
        QTest::keyClick(jan(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(jan(), Qt::Key_Backspace);
        for (QChar c : texto)
            QTest::keyClick(jan(), c.toLatin1());
        QTest::qWait(30);
    }
};
