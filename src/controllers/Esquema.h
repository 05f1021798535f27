#pragma once
// The local schema (version "1.0.2.1"): the 31 create statements in creation order and the 29
// tables that a rebuild drops, in drop order. F510AGE and F515CCU are never dropped.
#include <QStringList>

namespace Esquema {
const QStringList& criacao();      // one CREATE TABLE IF NOT EXISTS per table
const QStringList& tabelas();      // the 31 names, creation order
const QStringList& tabelasDescartaveis(); // the 29 names, drop order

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
