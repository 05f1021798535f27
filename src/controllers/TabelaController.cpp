/*
 * Queries one company's price tables, narrowed by the caller's condition, and publishes the result
 * through the setter, whose signal tells bound views to reread it.
 */
#include "controllers/TabelaController.h"

void TabelaController::getAll(int codEmp, const Filtro& condicao) {
    // The company goes first because its placeholder precedes the condition's.
    QVariantList valores{codEmp};
    valores += condicao.valores;
    setDataProvider(consulta<Tabela>(
        QStringLiteral("SELECT T.CODTAB, T.CODEMP, T.DESTAB FROM F511TAB T WHERE T.CODEMP = ? AND ") +
            condicao.texto() +
            QStringLiteral(" GROUP BY T.CODTAB, T.CODEMP, T.DESTAB ORDER BY T.DESTAB DESC"),
        valores));
}

void TabelaController::setDataProvider(std::optional<QList<Tabela>> l) {
    m_dataProvider = std::move(l);
    emit dataProviderChanged();
}
