#pragma once
// Counts for the list screens on a connection of its own, in a worker thread: a count over every
// matching row grows with the table, so a screen shows its first page first and the count when
// it arrives. Lives in its worker thread; never touches the controllers or the screens.
#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

class Contador : public QObject {
    Q_OBJECT
public:
    explicit Contador(QString caminhoBanco);
    ~Contador() override;

    // Runs a query of one row (a count, and what else the list needs summed with it) and gives
    // its values, or none without a row; false with the engine's message in erro when it fails.
    // Only in the worker thread.
    bool conta(const QString& sql, const QVariantList& valores, QVariantList& linha, QString& erro);

    // The worker's own connection, opened on first use (check isOpen()). Only in the worker thread.
    QSqlDatabase& conexao();

private:
    QString m_caminho;
    QString m_nome;
    QSqlDatabase m_db;
};
