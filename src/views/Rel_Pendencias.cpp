/*
 * Lists pending items for the user's company between two dates, as an eight-column table with one
 * grand total. Both dates start as the controller's date, and the stock switch goes along with the
 * search.
 */
#include "views/Rel_Pendencias.h"

#include "controllers/RelatorioController.h"

void Rel_Pendencias::defaults() {
    m_datIni = m_datFim = Generico::formataData(relatorioController()->getData());
}

QString Rel_Pendencias::valida() {
    // Checked one at a time, start date first, so a single message appears.
    if (m_datIni.isEmpty())
        return QStringLiteral("Informe a data inicial.");
    if (m_datFim.isEmpty())
        return QStringLiteral("Informe data final.");
    return QString();
}

void Rel_Pendencias::consulta() {
    relatorioController()->getPendencias(QString::number(usuarioVo().CODEMP), m_datIni, m_datFim, m_ckEstoque);
}

TelaRelatorio::ArgumentosHtml Rel_Pendencias::formato() const {
    return {QStringLiteral("Pendências"),
            QStringLiteral(" CLIENTE , RAZÃO SOCIAL , PRODUTO , DESCRIÇÃO , UND. , ESTOQUE , QTDE. , VL.UNIT. "),
            QStringLiteral("8"), QStringLiteral("1"), {QStringLiteral("Total Geral")}, QStringLiteral("N")};
}
