/*
 * Reads stock counts joined to their products and writes them with plain inserts and deletes. The
 * two list queries share one join and each replaces a provider list. The writes set no list
 * themselves, so a caller has to read again to show a change. The insert and the single delete
 * take the identifying values from chave, so both address a row in the same way.
 */
#include "controllers/EstoqueController.h"

namespace {
// A count row is shown only while its product row exists.
const char* const kComProduto =
    "F511EST E INNER JOIN F511PRO P ON P.CODPRO = E.CODPRO AND P.CODEMP = E.CODEMP "
    "AND P.CODCCU = E.CODCCU";

QVariantMap chave(const Estoque& e) {
    return {{QStringLiteral("CODCLI"), e.CODCLI},
            {QStringLiteral("CODPRO"), e.CODPRO},
            {QStringLiteral("CODEMP"), e.CODEMP},
            {QStringLiteral("CODCCU"), e.CODCCU},
            {QStringLiteral("DATEST"), e.DATEST}};
}
} // namespace

void EstoqueController::OnPostConstruct() {
    setItem(Estoque());
}

void EstoqueController::getDatasEstoque(int codCli) {
    // DISTINCT folds the product rows of one day into one entry. A stored 2024-03-05 is shown as
    // 05/03/2024, while DATA keeps the stored form for use in daData.
    setDataProviderGenerico(consulta<Generico>(
        QStringLiteral(
            "SELECT DISTINCT 'Data da contagem do estoque : ' || IFNULL(SUBSTR(E.DATEST, 9, 2) || '/' || "
            "SUBSTR(E.DATEST, 6, 2) || '/' || SUBSTR(E.DATEST, 1, 4), '') AS TEXTO, E.DATEST AS DATA "
            "FROM %1 WHERE E.CODCLI = ?")
            .arg(QLatin1String(kComProduto)),
        {codCli}));
}

void EstoqueController::getEstoque(int codCli, const Filtro& condicao) {
    // The customer comes first because its mark stands before the condition's marks in the
    // statement.
    QVariantList valores{codCli};
    valores += condicao.valores;
    setDataProvider(consulta<Estoque>(
        QStringLiteral("SELECT E.*, E.CODPRO || ' - ' || IFNULL(P.DESPRO, '') AS LSTPRO FROM %1 "
                       "WHERE E.CODCLI = ? AND %2 ORDER BY E.DATEST")
            .arg(QLatin1String(kComProduto), condicao.texto()),
        valores));
}

double EstoqueController::getItemLista(const QString& codCli, const QString& codPro, const QString& codEmp,
                                       const QString& codCcu, const QString& datEst) {
    // Reads F511EST without the product join, so a row whose product has gone is still found here
    // although the lists hide it.
    return servicoUmValor(
               QStringLiteral("SELECT COUNT(*) AS VALOR FROM F511EST WHERE CODCLI = ? AND CODPRO = ? "
                              "AND CODEMP = ? AND CODCCU = ? AND DATEST = ?"),
               {codCli, codPro, codEmp, codCcu, datEst})
        .VALOR;
}

void EstoqueController::incluirEstoque(const Estoque& estoque) {
    QVariantMap v = chave(estoque);
    // The quantity is no part of the key, so it is added only for the insert.
    v.insert(QStringLiteral("QTDEST"), estoque.QTDEST);
    executa(QStringLiteral("INSERT INTO F511EST (CODCLI, CODPRO, CODEMP, CODCCU, DATEST, QTDEST) "
                           "VALUES (:CODCLI, :CODPRO, :CODEMP, :CODCCU, :DATEST, :QTDEST)"),
            v);
}

void EstoqueController::deletarAllEstoque(double codCli, const QString& datEst) {
    executa(QStringLiteral("DELETE FROM F511EST WHERE CODCLI = :CODCLI AND DATEST = :DATEST"),
            QVariantMap{{QStringLiteral("CODCLI"), codCli}, {QStringLiteral("DATEST"), datEst}});
}

void EstoqueController::deletarEstoque(const Estoque& estoque) {
    executa(
        QStringLiteral("DELETE FROM F511EST WHERE CODCLI = :CODCLI AND CODPRO = :CODPRO AND CODEMP = :CODEMP "
                       "AND CODCCU = :CODCCU AND DATEST = :DATEST"),
        chave(estoque));
}

void EstoqueController::setDataProvider(std::optional<QList<Estoque>> l) {
    m_dataProvider = std::move(l);
    emit dataProviderChanged();
}

void EstoqueController::setItem(const Estoque& e) {
    m_item = e;
    emit itemChanged();
}
