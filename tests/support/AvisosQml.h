#pragma once
// The QML and script warnings a test run printed, so a test can fail on any of them. The handler
// passes every message on to the one installed before it.
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace AvisosQml {
// A warning of the QML engine or of a script (a binding, a handler, a .qml file).
bool eAviso(QtMsgType tipo, const QMessageLogContext& ctx, const QString& msg);
// Starts collecting; idempotent.
void instala();
// What was collected so far; the caller may clear it.
QStringList& lista();
} // namespace AvisosQml
