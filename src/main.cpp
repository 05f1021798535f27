#include "TrilhoVenda.h"
#include "platform/Aplicacao.h"

#include <QtQml/QQmlExtensionPlugin>
#include <QtWebView/QtWebView>
#include <unistd.h>

Q_IMPORT_QML_PLUGIN(TrilhoVendaPlugin)

int main(int argc, char** argv) {
    // The desktop web view is Chromium, whose sandbox refuses to start as root.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QtWebView::initialize();
    Aplicacao app(argc, argv);
    app.setOrganizationName(QStringLiteral("TrilhoVenda"));
    app.setApplicationName(QStringLiteral("ForcaDeVenda"));
    TrilhoVenda tv;
    tv.inicia();
    return app.exec();
}
