#pragma once
// Per-test surroundings: a fresh private storage folder (so "MERCAVIA.db" starts missing),
// the test clock installed, and helpers to load SQL fixtures and to read the database directly.
#include <QSqlDatabase>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>
#include <memory>

class AmbienteTeste {
public:
    AmbienteTeste();
    ~AmbienteTeste();

    QString pasta() const { return m_dir->path(); }
    QString caminhoBanco() const;

    // Runs an SQL script (several statements) from tests/data/<nome> or from text.
    void carregaFixture(const QString& nome);
    void executaScript(const QString& sql);
    // One value of a query on a private connection (QVariant() when no row).
    QVariant valor(const QString& sql);
    // All rows of a query as "a|b|c" texts, for compact comparisons.
    QStringList linhas(const QString& sql);

    static QString lerArquivo(const QString& caminho);

private:
    QSqlDatabase& conexao();
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_nomeConexao;
    QSqlDatabase m_db;
};
