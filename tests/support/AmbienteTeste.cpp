/*
 * Gives one test its own temporary folder, clock and database connection. The constructor points
 * Armazenamento at the folder; conexao() opens the database on first use, and the script and query
 * helpers all go through it. A failing SQL statement ends in a std::runtime_error. The folder
 * setting is static, so two instances must not overlap.
 */
#include "AmbienteTeste.h"

#include "RelogioTeste.h"
#include "platform/Armazenamento.h"

#include <QFile>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <sqlite3.h>

namespace {
int s_contador = 0;
}

AmbienteTeste::AmbienteTeste() : m_dir(std::make_unique<QTemporaryDir>()) {
    RelogioTeste::instala();
    Armazenamento::definePasta(m_dir->path());
    // Qt keeps connections in one process-wide list by name, so each instance needs its own.
    m_nomeConexao = QStringLiteral("ambiente-teste-%1").arg(++s_contador);
}

AmbienteTeste::~AmbienteTeste() {
    if (m_db.isValid()) {
        m_db.close();
        // removeDatabase() wants no handle left on the connection, so the member is emptied first.
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_nomeConexao);
    }
    Armazenamento::definePasta(QString());
}

QString AmbienteTeste::caminhoBanco() const { return Armazenamento::caminhoBanco(); }

QSqlDatabase& AmbienteTeste::conexao() {
    if (!m_db.isValid()) {
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_nomeConexao);
        m_db.setDatabaseName(caminhoBanco());
    }
    if (!m_db.isOpen() && !m_db.open())
        qFatal("fixture: cannot open %s", qPrintable(caminhoBanco()));
    return m_db;
}

QString AmbienteTeste::lerArquivo(const QString& caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("fixture: cannot read %s", qPrintable(caminho));
    return QString::fromUtf8(f.readAll());
}

void AmbienteTeste::carregaFixture(const QString& nome) {
    executaScript(lerArquivo(QStringLiteral(TESTS_DATA_DIR "/") + nome));
}

void AmbienteTeste::executaScript(const QString& sql) {
    QSqlDatabase& db = conexao();
    // The driver hands out its sqlite3 pointer inside a QVariant. sqlite3_exec runs a whole
    // script, where QSqlQuery takes one statement.
    sqlite3* h = *static_cast<sqlite3* const*>(db.driver()->handle().constData());
    char* erro = nullptr;
    if (sqlite3_exec(h, sql.toUtf8().constData(), nullptr, nullptr, &erro) != SQLITE_OK) {
        const QString msg = QString::fromUtf8(erro ? erro : "?");
        // The message is copied above, so SQLite's buffer can go.
        sqlite3_free(erro);
        QTest::qFail(qPrintable(QStringLiteral("fixture: ") + msg), __FILE__, __LINE__);
        throw std::runtime_error(msg.toStdString());
    }
}

QVariant AmbienteTeste::valor(const QString& sql) {
    QSqlQuery q(conexao());
    if (!q.exec(sql))
        throw std::runtime_error(q.lastError().text().toStdString());
    return q.next() ? q.value(0) : QVariant();
}

QStringList AmbienteTeste::linhas(const QString& sql) {
    QSqlQuery q(conexao());
    if (!q.exec(sql))
        throw std::runtime_error(q.lastError().text().toStdString());
    QStringList r;
    while (q.next()) {
        QStringList campos;
        // NULL is spelled out to tell it from an empty text.
        for (int i = 0; i < q.record().count(); ++i)
            campos << (q.value(i).isNull() ? QStringLiteral("NULL") : q.value(i).toString());
        r << campos.join(QLatin1Char('|'));
    }
    return r;
}
