/*
 * Hooks into Qt's message handler and keeps the warnings that concern QML or scripts.
 */
#include "AvisosQml.h"

namespace {
QtMessageHandler s_anterior = nullptr;
bool s_instalado = false;

void captura(QtMsgType tipo, const QMessageLogContext& ctx, const QString& msg) {
    if (AvisosQml::eAviso(tipo, ctx, msg))
        AvisosQml::lista() << msg;
    if (s_anterior)
        s_anterior(tipo, ctx, msg);
}
} // namespace

bool AvisosQml::eAviso(QtMsgType tipo, const QMessageLogContext& ctx, const QString& msg) {
    const bool qml = ctx.category && (qstrncmp(ctx.category, "qml", 3) == 0 || qstrncmp(ctx.category, "js", 2) == 0);
    // A plain category still counts when the text names a .qml file.
    return tipo != QtDebugMsg && tipo != QtInfoMsg && (qml || msg.contains(QLatin1String(".qml")));
}

void AvisosQml::instala() {
    // A second installation would make captura() its own predecessor and recurse without end.
    if (s_instalado)
        return;
    s_instalado = true;
    s_anterior = qInstallMessageHandler(captura);
}

QStringList& AvisosQml::lista() {
    static QStringList l;
    return l;
}
