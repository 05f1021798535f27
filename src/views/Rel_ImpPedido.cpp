/*
 * Supplies the order printout's check, query, layout and PDF to the base search flow. The typed
 * number drives the query, while the PDF name uses the number of the last search that found rows.
 */
#include "views/Rel_ImpPedido.h"

#include "controllers/RelatorioController.h"
#include "util/PdfGenerator.h"

QString Rel_ImpPedido::nomePadrao() const {
    return PdfGenerator::nomePedido(m_pesquisado);
}

// Only an empty field is refused; other text reaches the query as typed.
QString Rel_ImpPedido::valida() {
    return m_codigo.isEmpty() ? QStringLiteral("Informe o nº do pedido.") : QString();
}

void Rel_ImpPedido::consulta() {
    relatorioController()->getImpPedido(QString::number(usuarioVo().CODEMP), m_codigo);
}

// Seven captions go with the count "7", and two total labels with the "2"; change each pair
// together.
TelaRelatorio::ArgumentosHtml Rel_ImpPedido::formato() const {
    return {QStringLiteral("Impressão de Pedido de Venda"),
            QStringLiteral(" PRODUTO , DESCRIÇÃO , UND. , QTDE. , VL.UNIT. , TOT.ITEM , SUBS.TRIB. "),
            QStringLiteral("7"),
            QStringLiteral("2"),
            {QStringLiteral("Total Geral"), QStringLiteral("Total Subs.Trib.")},
            QStringLiteral("N")};
}

QByteArray Rel_ImpPedido::pdf(const QList<Relatorio>& linhas) const {
    return PdfGenerator::getPDFBytes(linhas);
}
