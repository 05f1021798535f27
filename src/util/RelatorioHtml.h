#pragma once
// The HTML document of a report: a title, then one bordered table in which every group of rows
// (consecutive rows with the same QUEBRA and GRUPO) opens with a heading row and a row of captions,
// then one row per report row (optionally striped by runs of equal CAMPO1) and the total rows: at
// the end, and also after every group whose rows carry a GRUPO (a record with totals of its own).
// Every value is escaped; only the "<br>" markers of QUEBRA become line breaks. No state.
#include "models/Relatorio.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace RelatorioHtml {

// Rounds a total to 2 places (the controller passes the engine's rounding).
using Arredonda = std::function<double(double)>;

// titulo; captions separated by ","; numColunas N; rows in display order; numTotais K ("0": no
// total rows); labels of the total rows; zebrado "S" stripes the rows.
QString toHTML(const QString& titulo, const QString& colunas, const QString& numColunas,
               const QList<Relatorio>& linhas, const QString& numTotais, const QStringList& rotulosTotais,
               const QString& zebrado, const Arredonda& arredonda);

QString geraCabecalhoRel(const QString& titulo);
QString geraCabecalhoQuebra(int numColunas, const QString& quebra);
QString geraCabecalhoColunas(const QString& colunas);
QString geraCorpoRelatorio(int numColunas, const Relatorio& linha, const QString& cor);
QString geraTotal(int numColunas, int numTotais, const QStringList& rotulosTotais, const Relatorio& ultima,
                  const Arredonda& arredonda);

// Text for the document: escaped; QUEBRA keeps its "<br>" markers as line breaks.
QString escapa(const QString& texto);
QString escapaQuebra(const QString& quebra);

} // namespace RelatorioHtml
