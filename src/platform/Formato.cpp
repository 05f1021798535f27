/*
 * Formats numbers, money and dates for display in Brazilian Portuguese and parses what the user
 * types back into values. The display methods treat NaN as 0 before any rounding. The parsing ones
 * accept a comma or a point as the decimal mark and signal refusal with an empty optional, except
 * numeroInicial, which answers 0.
 */
#include "platform/Formato.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <cmath>

namespace {
const QLocale& ptBR() {
    static const QLocale l(QStringLiteral("pt_BR"));
    return l;
}
} // namespace

QString Formato::moeda(double valor) {
    if (std::isnan(valor))
        valor = 0;
    return ptBR().toCurrencyString(valor, QStringLiteral("R$"), 2);
}

QString Formato::preco(double valor) {
    if (std::isnan(valor))
        valor = 0;
    // Counts thousandths to decide on the third decimal: 11.313 gives 11313, whose last digit 3
    // asks for three decimals, while 11.31 gives 11310 and keeps two.
    const qint64 milesimos = qRound64(valor * 1000);
    return ptBR().toCurrencyString(valor, QStringLiteral("R$"), milesimos % 10 ? 3 : 2);
}

QString Formato::valor(double valor) {
    if (std::isnan(valor))
        valor = 0;
    const qint64 milesimos = qRound64(valor * 1000);
    return ptBR().toString(valor, 'f', milesimos % 10 ? 3 : 2);
}

QString Formato::numero(double valor, int casas) {
    if (std::isnan(valor))
        valor = 0;
    return ptBR().toString(valor, 'f', casas);
}

QString Formato::simples(double valor) {
    if (std::isnan(valor))
        valor = 0;
    // 'f', not 'g': a million units reads 1000000, never 1e+06; + 0.0 turns -0 into 0.
    return QString::number(valor + 0.0, 'f', QLocale::FloatingPointShortest);
}

double Formato::numeroInicial(const QString& texto) {
    static const QRegularExpression inicio(QStringLiteral("^\\s*[+-]?(\\d+[.,]?\\d*|[.,]\\d+)"));
    const QRegularExpressionMatch m = inicio.match(texto);
    if (!m.hasMatch())
        return 0;
    QString n = m.captured(0).trimmed();
    // There is no notion of grouping here: "1.234,50" matches only as far as "1.234" and gives
    // 1.234.
    n.replace(QLatin1Char(','), QLatin1Char('.'));
    if (n.endsWith(QLatin1Char('.')))
        n.chop(1);
    const double v = QLocale::c().toDouble(n);
    // A run of digits too long for a double must not leak out as infinity.
    return std::isfinite(v) ? v : 0;
}

std::optional<double> Formato::numeroDigitado(const QString& texto) {
    static const QRegularExpression inteiro(QStringLiteral("^\\s*[+-]?0*(\\d*)"));
    // Judged on the digits as typed: twenty nines would read back as a rounded 1e+20.
    if (inteiro.match(texto).captured(1).size() > 9)
        return std::nullopt;
    const double v = numeroInicial(texto);
    // Still needed after the digit count: 999999999.99999999999 has nine whole digits but rounds
    // to 1e9. Written as a negation so that NaN would be refused too.
    if (!(std::fabs(v) < MaximoDigitado))
        return std::nullopt;
    return v;
}

QString Formato::quantidade(double valor) {
    if (std::isnan(valor))
        valor = 0;
    // Rounded to the thousandth first, so that 0.1 + 0.2 reads 0,3; + 0.0 turns -0 into 0.
    const double v = (std::fabs(valor) < 1e12 ? double(qRound64(valor * 1000)) / 1000 : valor) + 0.0;
    return ptBR().toString(v, 'f', QLocale::FloatingPointShortest);
}

QString Formato::decimal(double valor) {
    QString t = simples(valor);
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    return t;
}

std::optional<double> Formato::leDecimal(const QString& texto) {
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return 0.0;
    static const QRegularExpression forma(QStringLiteral("^[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)$"));
    // The pattern is anchored at both ends, so "2,5x" is refused here, while numeroInicial would
    // read it as 2.5.
    if (!forma.match(t).hasMatch())
        return std::nullopt;
    QString c = t;
    c.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = QLocale::c().toDouble(c, &ok);
    if (!ok || !(std::fabs(v) < MaximoDigitado))
        return std::nullopt;
    return v;
}

bool Formato::dataValida(const QString& texto) {
    static const QRegularExpression forma(QStringLiteral("^\\d{2}/\\d{2}/\\d{4}$"));
    if (!forma.match(texto).hasMatch())
        return false;
    // The pattern checks only the shape; the calendar decides the rest, so 30/02/2024 passes the
    // first test and fails here.
    return QDate::fromString(texto, QStringLiteral("dd/MM/yyyy")).isValid();
}

QString Formato::dataIso(const QString& texto) {
    // Cuts by position without checking, so the text must have passed dataValida: "07/03/2024"
    // becomes "2024-03-07".
    return texto.mid(6, 4) + QLatin1Char('-') + texto.mid(3, 2) + QLatin1Char('-') + texto.mid(0, 2);
}

QString Formato::mensagemDataInvalida(const QString& campo) {
    return QStringLiteral("Data inválida em \"%1\".\nInforme a data como dia/mês/ano (ex.: 07/03/2024).")
        .arg(campo);
}
