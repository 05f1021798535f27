/*
 * Runs one-row queries over a read-only SQLite connection that is made on first use and kept for
 * later calls. conta passes through conexao each time, so an open that failed is tried again at
 * the next count.
 */
#include "controllers/Contador.h"

#include <QAtomicInt>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

Contador::Contador(QString caminhoBanco) : m_caminho(std::move(caminhoBanco)) {}

Contador::~Contador() {
    if (m_nome.isEmpty())
        return;
    if (m_db.isOpen())
        m_db.close();
    // The member handle has to be emptied before removeDatabase, because Qt expects no
    // QSqlDatabase object to refer to a connection that is being removed.
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_nome);
}

QSqlDatabase& Contador::conexao() {
    if (!m_db.isValid()) {
        static QAtomicInt contador;
        // The shared counter gives each instance its own connection name; addDatabase with a name
        // already in use would replace the other instance's connection.
        m_nome = QStringLiteral("fv-contagem-%1").arg(contador.fetchAndAddRelaxed(1));
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_nome);
        m_db.setDatabaseName(m_caminho);
        // Only reads: a count never takes a write lock nor creates a missing file.
        m_db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    }
    if (!m_db.isOpen())
        m_db.open();
    return m_db;
}

bool Contador::conta(const QString& sql, const QVariantList& valores, QVariantList& linha, QString& erro) {
    if (!conexao().isOpen()) {
        erro = m_db.lastError().text();
        return false;
    }
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    if (!q.prepare(sql)) {
        erro = q.lastError().databaseText();
        return false;
    }
    for (int i = 0; i < valores.size(); ++i)
        q.bindValue(i, valores.at(i));
    if (!q.exec()) {
        erro = q.lastError().databaseText();
        return false;
    }
    linha.clear();
    if (q.next())
        for (int i = 0; i < q.record().count(); ++i)
            linha << q.value(i);
    return true;
}
