/*
 * Builds the report as one string by joining pieces of markup, with toHTML deciding which piece
 * comes next as it walks the rows in the order given. Values pass through escapa or escapaQuebra
 * before celula, which inserts what it receives as it stands. The pieces depend on their order:
 * geraCabecalhoRel leaves the table, body and html elements open, and toHTML closes them after the
 * last row.
 */
#include "util/RelatorioHtml.h"

#include "platform/Formato.h"

namespace {

const QString kBr = QStringLiteral("<br>");

// The html argument goes in unescaped, so callers must escape values first. A colspan of zero or
// less writes a cell without the attribute.
QString celula(const QString& alinhamento, const QString& html, int colspan = 0) {
    QString td = colspan > 0 ? QStringLiteral("<td colspan=\"%1\">").arg(colspan) : QStringLiteral("<td>");
    return td + QStringLiteral("<div align=\"") + alinhamento +
           QStringLiteral("\"><font size=\"2\" face=\"Courier New\">") + html + QStringLiteral("</font></div></td>");
}

} // namespace

QString RelatorioHtml::escapa(const QString& texto) {
    return texto.toHtmlEscaped();
}

// Splits before escaping, because escaping the whole text would turn the markers themselves into
// visible text: "A & B<br>C" becomes "A &amp; B<br>C". Only the exact lower-case marker counts.
QString RelatorioHtml::escapaQuebra(const QString& quebra) {
    QStringList partes = quebra.split(kBr);
    for (QString& p : partes)
        p = escapa(p);
    return partes.join(kBr);
}

QString RelatorioHtml::geraCabecalhoRel(const QString& titulo) {
    return QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body>"
                          "<p align=\"center\"><font size=\"6\" face=\"Courier New\"><b>") +
           escapa(titulo) + QStringLiteral("</b></font></p><table border=\"1\" align=\"center\">");
}

QString RelatorioHtml::geraCabecalhoQuebra(int numColunas, const QString& quebra) {
    return QStringLiteral("<tr bgcolor=\"#d84141\">") +
           celula(QStringLiteral("right"), QStringLiteral(" <b>") + escapaQuebra(quebra) + QStringLiteral("</b><br>"),
                  numColunas) +
           QStringLiteral("</tr>");
}

QString RelatorioHtml::geraCabecalhoColunas(const QString& colunas) {
    QString r = QStringLiteral("<tr bgcolor=\"gray\">");
    // A comma always starts a new cell, so a caption cannot contain one; spaces around it are
    // kept.
    for (const QString& c : colunas.split(QLatin1Char(',')))
        r += celula(QStringLiteral("center"), escapa(c));
    return r + QStringLiteral("</tr>");
}

QString RelatorioHtml::geraCorpoRelatorio(int numColunas, const Relatorio& linha, const QString& cor) {
    QString r = QStringLiteral("<tr bgcolor=\"") + cor + QStringLiteral("\">");
    // Fields are numbered from 1, as Relatorio::campo expects here.
    for (int i = 1; i <= numColunas; ++i)
        r += celula(QStringLiteral("center"), escapa(linha.campo(i)));
    return r + QStringLiteral("</tr>");
}

QString RelatorioHtml::geraTotal(int numColunas, int numTotais, const QStringList& rotulosTotais,
                                 const Relatorio& ultima, const Arredonda& arredonda) {
    QString r;
    // At most three totals are written, whatever count is asked for.
    for (int i = 1; i <= qMin(numTotais, 3); ++i) {
        const QString bruto = ultima.total(i);
        QString valor;
        bool ok = false;
        // Parses with a point as decimal separator: "1234.5" is rounded and shown as money, while
        // "1.234,50" fails to parse and is printed unchanged.
        const double v = bruto.toDouble(&ok);
        if (ok)
            valor = Formato::moeda(arredonda ? arredonda(v) : v);
        else
            valor = bruto; // absent or empty stays empty
        r += QStringLiteral("<tr bgcolor=\"#CDBA96\">") +
             celula(QStringLiteral("right"), escapa(rotulosTotais.value(i - 1)), numColunas - 2) +
             celula(QStringLiteral("right"), escapa(valor), numColunas) + QStringLiteral("</tr>");
    }
    return r;
}

QString RelatorioHtml::toHTML(const QString& titulo, const QString& colunas, const QString& numColunas,
                              const QList<Relatorio>& linhas, const QString& numTotais,
                              const QStringList& rotulosTotais, const QString& zebrado, const Arredonda& arredonda) {
    const int n = numColunas.toInt();
    const bool listrado = zebrado == QLatin1String("S");
    QString html = geraCabecalhoRel(titulo);
    QString cor = QStringLiteral("LightGray");
    const bool comTotais = numTotais != QLatin1String("0");
    Relatorio anterior;
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        const Relatorio& l = linhas.at(i);
        if (i == 0 || !l.mesmoGrupo(linhas.at(i - 1))) {
            // A group of a record of its own (an order) closes with that record's totals.
            if (i > 0 && comTotais && !linhas.at(i - 1).GRUPO.isNull())
                html += geraTotal(n, numTotais.toInt(), rotulosTotais, linhas.at(i - 1), arredonda);
            html += geraCabecalhoQuebra(n, l.QUEBRA);
            html += geraCabecalhoColunas(colunas);
        }
        // The colour flips when CAMPO1 changes, and a new group does not reset it. Values A, A, B
        // give plain, plain, LightGray, as the first change flips the initial LightGray off.
        if (listrado && !Relatorio::mesmoTexto(l.CAMPO1, anterior.CAMPO1))
            cor = cor.isEmpty() ? QStringLiteral("LightGray") : QString(QLatin1String(""));
        else if (!listrado)
            cor = QString(QLatin1String(""));
        html += geraCorpoRelatorio(n, l, cor);
        anterior = l;
    }
    // The loop closes a group only on meeting the next one, so the last group gets its totals
    // here, with or without a GRUPO.
    if (comTotais && !linhas.isEmpty())
        html += geraTotal(n, numTotais.toInt(), rotulosTotais, linhas.last(), arredonda);
    return html + QStringLiteral("</table></body></html>");
}
