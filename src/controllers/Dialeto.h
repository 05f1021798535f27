#pragma once
// SQL building blocks for the statements sent to the company server, in its dialect: every value
// quoted with its apostrophes doubled, NULL as '', reals as the engine writes them with a decimal
// comma and never an exponent, dates as day/month/year; server expressions (sequences, SYSDATE)
// stand unquoted.
// Each function returns an SQL expression over a column (or any expression) of the local query,
// to be joined with || into the statement text. `data` repeats its expression: pass a column,
// not a "?" mark.
#include <QString>

namespace Dialeto {

// An SQL string literal holding the program's own text (never typed text).
inline QString literalSql(const QString& s) {
    QString r = s;
    r.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + r + QLatin1Char('\'');
}

// A text column: 'value' with apostrophes doubled; NULL gives ''.
inline QString texto(const QString& expr) {
    return QStringLiteral("'''' || REPLACE(IFNULL(%1, ''), '''', '''''') || ''''").arg(expr);
}

// A number column: the engine's own text of the stored value, decimal point as comma
// (100.0 gives '100,0', 12.5 gives '12,5', 7 gives '7'); NULL gives ''. A numeric column can
// still hold text the server sent, so apostrophes are doubled here too. The server reads no
// exponent: where the engine would write one (1e+20, 1e-05) the value is written out in full
// ('100000000000000000000,0', '0,00001'). That repeats the expression, so a bound value ("?"),
// which the program gives as a code, keeps the engine's text alone.
inline QString numero(const QString& expr) {
    const QString comoTexto =
        expr == QLatin1String("?")
            ? QStringLiteral("CAST(%1 AS TEXT)").arg(expr)
            : QStringLiteral("CASE WHEN TYPEOF(%1) = 'real' AND INSTR(CAST(%1 AS TEXT), 'e') > 0 THEN "
                             "CASE WHEN ABS(%1) >= 1 THEN PRINTF('%.1f', %1) "
                             "ELSE RTRIM(RTRIM(PRINTF('%.15f', %1), '0'), '.') END "
                             "ELSE CAST(%1 AS TEXT) END")
                  .arg(expr);
    return QStringLiteral("'''' || REPLACE(REPLACE(IFNULL(%1, ''), '.', ','), '''', '''''') || ''''")
        .arg(comoTexto);
}

// A date column stored as YYYY-MM-DD (a time after it is dropped): 'DD/MM/YYYY'; NULL, empty
// or anything that is not a real day gives ''. STRFTIME and DATE alone take 2024-02-30; a modifier
// makes DATE normalise it, so a real day is one that comes back unchanged.
inline QString data(const QString& expr) {
    return QStringLiteral("'''' || CASE WHEN DATE(SUBSTR(%1, 1, 10), '+0 days') = SUBSTR(%1, 1, 10) THEN "
                          "STRFTIME('%d/%m/%Y', SUBSTR(%1, 1, 10)) ELSE '' END || ''''")
        .arg(expr);
}

// A fixed value of the program, quoted for the server ('N', 'E').
inline QString constante(const QString& valor) {
    QString r = valor;
    r.replace(QLatin1Char('\''), QLatin1String("''"));
    return literalSql(QLatin1Char('\'') + r + QLatin1Char('\''));
}

// Expressions the server evaluates itself; written without apostrophes.
inline constexpr const char* SequenciaPedido = "SQCPDF1.NEXTVAL";
inline constexpr const char* SequenciaMensagem = "SQCMSG1.NEXTVAL";
inline constexpr const char* DataServidor = "SYSDATE";

inline QString servidor(const char* expressao) {
    return literalSql(QLatin1String(expressao));
}

} // namespace Dialeto
