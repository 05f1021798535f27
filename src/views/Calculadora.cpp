/*
 * Runs a calculator that works strictly from left to right, without operator precedence: 2 + 3 * 4
 * gives 20. Digits and the decimal comma build text in m_exibe; an operator sends that text
 * through aplica, which folds it into m_total using the operator pressed before it.
 * m_controleOperador marks that no entry is in progress, so the next digit starts a new number and
 * a second operator only replaces the first.
 */
#include "views/Calculadora.h"

#include "controllers/BaseController.h"
#include "platform/Formato.h"

#include <cmath>

namespace {
const QString igual = QStringLiteral("=");
const QString erro = QStringLiteral("Erro");
} // namespace

void Calculadora::digito(int d) {
    // The "0" that clear-all shows is replaced, not extended.
    if (m_controleOperador || m_exibe == QLatin1String("0"))
        m_exibe.clear();
    m_exibe += QString::number(d);
    m_controleOperador = false;
    emit alterado();
}

void Calculadora::btDecimal_clickHandler() {
    if (m_exibe.isEmpty() || m_controleOperador)
        m_exibe = QStringLiteral("0,");
    else
        m_exibe += QLatin1Char(',');
    m_controleOperador = false;
    emit alterado();
}

void Calculadora::aplica(const QString& op) {
    if (m_calculo.size() < 40)
        m_calculo += m_exibe + QLatin1Char(' ') + op;
    else
        m_calculo = m_exibe + QLatin1Char(' ') + op;
    const double v = Formato::numeroInicial(m_exibe);
    if (m_lastOperator.isEmpty() || m_lastOperator == igual)
        m_total = v;
    else if (m_lastOperator == QLatin1String("+"))
        m_total += v;
    else if (m_lastOperator == QLatin1String("-"))
        m_total -= v;
    else if (m_lastOperator == QLatin1String("*"))
        m_total *= v;
    else if (m_lastOperator == QLatin1String("/"))
        m_total /= v;
    m_lastOperator = op;
    m_controleOperador = true;
    if (!std::isfinite(m_total))
        return falhou();
    // Only the display is rounded; m_total keeps its full precision for an operator pressed next.
    m_exibe = Formato::decimal(m_arredonda->getValorArredondado(m_total, QStringLiteral("10")));
}

void Calculadora::falhou() {
    // A division by zero: the display says so and the next key starts over from nothing.
    m_total = 0;
    m_lastOperator.clear();
    m_calculo.clear();
    m_exibe = erro;
    m_controleOperador = true;
}

void Calculadora::operador(const QString& op) {
    if (!m_controleOperador) {
        aplica(op);
    } else if (op != igual) {
        // After a result the tape restarts from the display; the two blanks are there for the chop
        // below, so 5 becomes "5 +".
        if (m_lastOperator == igual)
            m_calculo = m_exibe + QStringLiteral("  ");
        m_calculo.chop(2);
        m_calculo += QLatin1Char(' ') + op;
        m_lastOperator = op;
    } else {
        // Equals right after an operator takes the display as the second operand too: 5 + = gives
        // 10.
        m_controleOperador = false;
        aplica(m_lastOperator);
        if (m_exibe != erro)
            m_lastOperator = igual;
    }
    emit alterado();
}

void Calculadora::btRes_clickHandler() {
    operador(igual);
    m_calculo.clear();
    emit alterado();
}

void Calculadora::btZera_clickHandler() {
    m_calculo.clear();
    m_exibe = QStringLiteral("0");
    m_controleOperador = false;
    m_total = 0;
    m_lastOperator.clear();
    emit alterado();
}

void Calculadora::btApaga_clickHandler() {
    m_exibe.clear();
    m_controleOperador = true;
    emit alterado();
}
