/*
 * Prepares the process for web views, and saves the first root window of a TrilhoVenda's engine as
 * a picture once its scene is up.
 */
#include "GravaTela.h"

#include "TrilhoVenda.h"

#include <QCoreApplication>
#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTest>
#include <QtWebView/QtWebView>
#include <unistd.h>

void GravaTela::preparaProcesso() {
    // The desktop web view is Chromium, whose sandbox refuses to start as root.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // Qt reads this attribute while the application object is built, so a later call would come
    // too late.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QtWebView::initialize();
}

QString GravaTela::pasta(int argc, char** argv) {
    const QString p = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("capturas");
    QDir().mkpath(p);
    return p;
}

bool GravaTela::grava(TrilhoVenda& tv, const QString& arquivo, int esperaMs) {
    if (esperaMs > 0)
        QTest::qWait(esperaMs);
    // No engine, no root object or a root that is not a window all give null, reported as
    // "falhou".
    auto* janela = tv.engine() ? qobject_cast<QQuickWindow*>(tv.engine()->rootObjects().value(0)) : nullptr;
    const bool ok = janela && janela->grabWindow().save(arquivo);
    qInfo("%s %s", ok ? "gravado" : "falhou", qPrintable(arquivo));
    return ok;
}
