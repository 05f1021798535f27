#pragma once
// The local schema (version "1.0.2.1"): the 31 create statements in creation order and the 29
// tables that a rebuild drops, in drop order. F510AGE and F515CCU are never dropped.
#include <QStringList>

namespace Esquema {
const QStringList& criacao();      // one CREATE TABLE IF NOT EXISTS per table
const QStringList& tabelas();      // the 31 names, creation order
const QStringList& tabelasDescartaveis(); // the 29 names, drop order
} // namespace Esquema
