#pragma once
// The sample company: for each remote operation of the company server, the result that server
// sends, as decoded values (texts, lists of lists of statement texts in the local dialect and
// schema). The test company server serves it; the import tests apply it directly.
// Small or large by a flag; the same flag always gives the same rows. Dates are written as the
// engine's own DATE('now', ...) so the rows are current whenever they are applied.
// Like a company, it keeps what a device exports to it (its answer to "comandoExporta") and
// sends it back from then on: the orders in step 4, the customers in step 6, the messages in
// step 7, under the company's own keys.
#include "RecebidosEmpresa.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

class EmpresaExemplo {
public:
    // The user row carries senha() scrambled with the configured alphabets, unless another
    // scrambled text is given (a server that stores a different password).
    explicit EmpresaExemplo(bool grande = false, const QString& senhaEmbaralhada = QString());

    static constexpr int kEmpresa = 1;
    static constexpr int kVendedor = 150;
    static constexpr int kUsuario = 15;
    static constexpr int kCentroCusto = 10;
    static QString nomeUsuario() { return QStringLiteral("JOANA"); }
    static QString senha() { return QStringLiteral("1234"); }
    static QString servico() { return QStringLiteral("vendas"); }

    bool grande() const { return m_grande; }
    const QString& senhaEmbaralhada() const { return m_senha; }

    // The result of an operation by name ("atualizaUsuario", "comandoExporta", "atualizaCidade",
    // ...): a list of one statement for the login, "OK" for the export, a list of lists of
    // statements for the eight import steps; an invalid QVariant for an unknown name.
    QVariant resultado(const QString& operacao) const;
    // The company server's answer to a call: the login checked against the sample user and
    // password as the server does (an empty list otherwise), an export kept; nullopt for an
    // unknown operation.
    std::optional<QVariant> responde(const QString& operacao, const QVariantList& argumentos);
    // The login statement (element 0 of the login result).
    QString comandoUsuario() const;
    // The result of import step 1 to 8, one inner list per table.
    QVariantList passo(int n) const;

    // The number of the n-th price table (from 1): the unit's own table is numbered like the unit.
    static int numeroTabela(int n);
    // A stock count history of the device's own (no step brings counts): two counts of one
    // product of customer 2 around an order of it, which give a suggestion.
    QStringList contagensDoAparelho() const;
    // Everything a database needs to be the sample company's device after a first
    // synchronisation: the login row, the statements of the eight steps, the device's counts.
    QStringList comandosSql() const;

    // Rows each table holds after a full import (the login and the eight steps).
    QMap<QString, int> linhasPorTabela() const;

private:
    struct Tabela {
        QString nome;
        QStringList comandos;
    };
    QList<Tabela> tabelasDoPasso(int n) const;

    bool m_grande;
    QString m_senha;
    RecebidosEmpresa m_recebidos;
};
