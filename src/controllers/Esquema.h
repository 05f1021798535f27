#pragma once
// The local schema (version "1.0.2.1"): the 31 create statements in creation order and the 29
// tables that a rebuild drops, in drop order. F510AGE and F515CCU are never dropped.
#include <QStringList>

namespace Esquema {
const QStringList& criacao();      // one CREATE TABLE IF NOT EXISTS per table
const QStringList& tabelas();      // the 31 names, creation order
const QStringList& tabelasDescartaveis(); // the 29 names, drop order

// What a rebuild carries over from a dropped table into its new layout: the rows that exist only
// on the device and have not reached the server (typed orders and quotes with their items,
// customers created or changed here, unsent messages with their recipients, stock counts), and
// the server rows the next export reads to write them out (the customers of those orders, the
// products of their items). A row qualifies by its own condition on the old table or by the
// condition on the rows already carried of another table (read from the copy named copia()).
struct Guarda {
    QString tabela;
    QString condicao;       // over the old table's own columns; empty: none
    QString dependencia;    // a table carried before this one; empty: none
    QString viaDependencia; // over the old table's columns; %1 stands for the dependency's copy
};
const QList<Guarda>& guardadas(); // in the order they are carried
QString copia(const QString& tabela); // the temporary table holding the carried rows

// The application's own indexes, for its list queries. They are no part of the server's layout:
// each is created if missing whenever a connection opens and after a rebuild, and a table that
// is created again without them gets them at the next opening.
struct Indice {
    QString tabela;
    QString nome;
    QString sql; // CREATE INDEX IF NOT EXISTS ...
};
const QList<Indice>& indices();
} // namespace Esquema
