// The goal queries of RelatorioController.
#include "controllers/RelatorioController.h"

namespace {
// The month of a goal row as the date of its first day; NULL when MESMET names no real month.
const QString mesDe = QStringLiteral("date(substr(%1MESMET, 4, 4) || '-' || substr(%1MESMET, 1, 2) || '-01')");

// The goal rows of the newest month of this company and salesperson, as the table S. The newest
// month is taken over this salesperson's own rows: another one's newer month must not hide it.
QString metasDoMes() {
    return QStringLiteral("(SELECT R.* FROM F500RSV R WHERE R.CODEMP = :EMP AND R.CODVEN = :VEN AND ") +
           mesDe.arg(QStringLiteral("R.")) +
           QStringLiteral(" = (SELECT MAX(") + mesDe.arg(QStringLiteral("M.")) +
           QStringLiteral(") FROM F500RSV M WHERE M.CODEMP = :EMP AND M.CODVEN = :VEN)) S");
}

QVariantMap codigos(const QString& codEmp, const QString& codVen) {
    return {{QStringLiteral(":EMP"), codEmp}, {QStringLiteral(":VEN"), codVen}};
}

const QString positivo = QStringLiteral("CASE WHEN ROUND(%1, 2) > 0 THEN ROUND(%1, 2) ELSE 0 END");
} // namespace

void RelatorioController::getAll(const QString& codEmp, const QString& codVen) {
    m_dataProvider = consulta<Meta>(QStringLiteral("SELECT S.* FROM ") + metasDoMes() +
                                        QStringLiteral(" ORDER BY S.CODSUP"),
                                    codigos(codEmp, codVen));
    emit metasChanged();
}

RelatorioController::ListaMetas RelatorioController::fatias(const QString& campo, const QString& realizado,
                                                            const QString& falta, const QString& codEmp,
                                                            const QString& codVen) {
    const QString colunas = QStringLiteral("S.CODEMP, S.CODVEN, S.NOMVEN, S.CODSUP, S.NOMSUP, S.MESMET, ");
    return consulta<Meta>(QStringLiteral("SELECT * FROM (SELECT ") + colunas +
                              QStringLiteral("'TOTAL REALIZADO ' AS LSTTIP, ") + realizado +
                              QStringLiteral(" AS ") + campo + QStringLiteral(", 1 AS ORD FROM ") +
                              metasDoMes() + QStringLiteral(" UNION ALL SELECT ") + colunas +
                              QStringLiteral("'FALTA PARA O OBJETIVO ' AS LSTTIP, ") + falta +
                              QStringLiteral(" AS ") + campo + QStringLiteral(", 2 AS ORD FROM ") +
                              metasDoMes() + QStringLiteral(") ORDER BY CODSUP, ORD"),
                          codigos(codEmp, codVen));
}

void RelatorioController::getMensal(const QString& codEmp, const QString& codVen) {
    m_dataProviderMensal = fatias(QStringLiteral("METVEN"), QStringLiteral("S.GERVEN"),
                                  positivo.arg(QStringLiteral("S.METVEN - S.GERVEN")), codEmp, codVen);
    emit metasChanged();
}

void RelatorioController::getDiferenciado(const QString& codEmp, const QString& codVen) {
    m_dataProviderDif = fatias(QStringLiteral("METDIF"), QStringLiteral("S.GERDIF"),
                               positivo.arg(QStringLiteral("S.METDIF - S.GERDIF")), codEmp, codVen);
    emit metasChanged();
}

void RelatorioController::getDezena(const QString& codEmp, const QString& codVen) {
    // The ten-day goal is a third of the month's.
    m_dataProviderDez = fatias(QStringLiteral("GERDEZ"), QStringLiteral("S.GERDEZ"),
                               positivo.arg(QStringLiteral("S.METVEN / 3.0 - S.GERDEZ")), codEmp, codVen);
    emit metasChanged();
}

void RelatorioController::getEquipe(const QString& codEmp, const QString& codVen) {
    // Not held at 0: a team above its goal has a negative remainder.
    m_dataProviderEquipe = fatias(QStringLiteral("METEQP"), QStringLiteral("S.GEREQP"),
                                  QStringLiteral("ROUND(S.METEQP - S.GEREQP, 2)"), codEmp, codVen);
    emit metasChanged();
}

void RelatorioController::getComissao(const QString& codEmp, const QString& codVen) {
    setDataProviderGenerico(consulta<Generico>(
        QStringLiteral("SELECT CASE WHEN S.GERVEN > 0 THEN IFNULL(ROUND(S.VLRCOS / S.GERVEN * 100, 2), 0)"
                       " ELSE 0 END AS VALOR, '%' AS DATA FROM ") +
            metasDoMes() + QStringLiteral(" ORDER BY S.CODSUP"),
        codigos(codEmp, codVen)));
}
