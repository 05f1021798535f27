#pragma once
// The reads of a list that grow with the table (its count, the whole ordered list of a product
// query), on a read-only connection of their own in a worker thread, so that a screen shows its
// first page first. Lives in its worker thread; never touches the controllers or the screens.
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
