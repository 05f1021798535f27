/*
 * Searches the salesperson's monthly summary for one period and shows it as five columns without
 * totals.
 */
#include "views/Rel_ResumoVendas.h"

#include "controllers/RelatorioController.h"

void Rel_ResumoVendas::defaults() {
    const QString hoje = relatorioController()->getData();
    // Relies on a date that starts with year, separator, month: "2024-03-05" gives "03" from
    // position 5 and "2024" from the left, hence "03/2024".
    m_periodo = hoje.mid(5, 2) + QLatin1Char('/') + hoje.left(4);
}

QString Rel_ResumoVendas::valida() {
    return m_periodo.isEmpty() ? QStringLiteral("Informe o período.") : QString();
}

void Rel_ResumoVendas::consulta() {
    relatorioController()->getResumoMensal(QString::number(usuarioVo().CODEMP), QString::number(usuarioVo().CODVEN),
                                           m_periodo);
}

TelaRelatorio::ArgumentosHtml Rel_ResumoVendas::formato() const {
    return {QStringLiteral("Resumo de Vendas"),
            QStringLiteral(" REFERENCIA , OBJETIVO , REALIZADO , SALDO FLEX , ACUM. FLEX "), QStringLiteral("5"),
            QStringLiteral("0"), {}, QStringLiteral("N")};
}
