/*
 * Builds both file paths on pasta(), so a folder given to definePasta moves the database and the
 * settings together from the next call on.
 */
#include "platform/Armazenamento.h"

#include <QDir>
#include <QStandardPaths>

namespace {
QString& pastaDefinida() {
    static QString p;
    return p;
}
} // namespace

QString Armazenamento::pasta() {
    QString p = pastaDefinida();
    if (p.isEmpty())
        p = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Creates missing parents too; an existing folder is left alone.
    QDir().mkpath(p);
    return p;
}

void Armazenamento::definePasta(const QString& p) { pastaDefinida() = p; }

QString Armazenamento::caminhoBanco() { return QDir(pasta()).filePath(QStringLiteral("MERCAVIA.db")); }

QString Armazenamento::caminhoConfiguracao() {
    return QDir(pasta()).filePath(QStringLiteral("forcadevenda.ini"));
}
