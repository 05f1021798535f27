/*
 * Adds a choice of averaging period to a customer report. The chosen label is checked by valida(),
 * then turned by consulta() into the dates and divisor the query needs.
 */
#include "views/Rel_Media.h"

#include "controllers/RelatorioController.h"
#include "util/PdfGenerator.h"

QStringList Rel_Media::TipoList() {
    return RelatorioController::tiposMedia();
}

QString Rel_Media::nomePadrao() const {
    return PdfGenerator::nomeMedia();
}

// The index refers to TipoList(), so the spinner must show that list in the same order. An index
// outside it leaves the choice unchanged.
void Rel_Media::spinnerMedia_clickHandler(int indice) {
    const QStringList l = TipoList();
    if (indice < 0 || indice >= l.size())
        return;
    m_tipMed = l.at(indice);
    emit alterado();
}

// The customer is checked first, so when both are missing only the customer message appears.
QString Rel_Media::valida() {
    const QString cliente = validaCliente();
    if (!cliente.isEmpty())
        return cliente;
    return m_tipMed.isEmpty() ? QStringLiteral("Informe o tipo da média.") : QString();
}

// The label is the key to the period: periodoMedia() gives its first day, last day, divisor and
// caption.
void Rel_Media::consulta() {
    const RelatorioController::PeriodoMedia p = relatorioController()->periodoMedia(m_tipMed);
    relatorioController()->getRelMediaCliente(RelatorioController::condicaoCliente(clienteVo()), p.primeiroDia,
                                              p.ultimoDia, p.divisor, p.rotulo);
}

TelaRelatorio::ArgumentosHtml Rel_Media::formato() const {
    return {QStringLiteral("Média de compra por Cliente"), QStringLiteral(" PRODUTO , QTDE.MENSAL "),
            QStringLiteral("2"), QStringLiteral("0"), {}, QStringLiteral("N")};
}

QByteArray Rel_Media::pdf(const QList<Relatorio>& linhas) const {
    return PdfGenerator::getMediaBytes(linhas);
}
