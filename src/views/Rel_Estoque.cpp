/*
 * Supplies the stock report's query, table layout and PDF to the search flow of its base class,
 * which calls valida(), consulta() and formato() in that order.
 */
#include "views/Rel_Estoque.h"

#include "controllers/RelatorioController.h"
#include "util/PdfGenerator.h"

QString Rel_Estoque::nomePadrao() const {
    return PdfGenerator::nomeEstoque();
}

void Rel_Estoque::consulta() {
    relatorioController()->getRelEstoque(RelatorioController::condicaoCliente(clienteVo()));
}

// The column count of 5 must match the five comma-separated captions; this report has no totals.
TelaRelatorio::ArgumentosHtml Rel_Estoque::formato() const {
    return {QStringLiteral("Estoque por Cliente"),
            QStringLiteral(" PRODUTO , INICIO , FIM , QTDE.ESTOQUE, QTDE.COMPRADO "),
            QStringLiteral("5"),
            QStringLiteral("0"),
            {},
            QStringLiteral("S")};
}

QByteArray Rel_Estoque::pdf(const QList<Relatorio>& linhas) const {
    return PdfGenerator::getEstoqueBytes(linhas);
}
