#include "controllers/ProdutoController.h"

#include <QRegularExpression>

namespace {

// Whether a condition reads the family (F) or group membership (I) aliases.
bool usaAlias(const Filtro& f, QLatin1Char alias) {
    static const QRegularExpression reF(QStringLiteral("(^|[^A-Za-z0-9_.])F\\."));
    static const QRegularExpression reI(QStringLiteral("(^|[^A-Za-z0-9_.])I\\."));
    return (alias == QLatin1Char('F') ? reF : reI).match(f.sql).hasMatch();
}

// The price-table row of a product row: the given table, or the table numbered like the row's
// own business unit.
QString condicaoTabela(std::optional<int> tabela, QVariantList& valores) {
    if (!tabela)
        return QStringLiteral("T.CODTAB = T.CODCCU");
    valores << *tabela;
    return QStringLiteral("T.CODTAB = ?");
}

const QString juncaoTabela = QStringLiteral(
    "JOIN F511TAB T ON T.CODEMP = P.CODEMP AND T.CODCCU = P.CODCCU AND T.CODPRO = P.CODPRO ");

} // namespace

void ProdutoController::setDataProvider(std::optional<QList<Produto>> l) {
    m_dataProvider = std::move(l);
    emit dataProviderChanged();
}

void ProdutoController::setDataProviderComissao(std::optional<QList<Comissao>> l) {
    m_dataProviderComissao = std::move(l);
    emit dataProviderComissaoChanged();
}

void ProdutoController::getAll(int inicio, const QString& codEmp, const QString& codUsu, std::optional<int> tabela,
                               const Filtro& filtro, const QString& paginado, const QString& retira,
                               const QString& codCon, const QString& codOpe, const QString& codCli) {
    QVariantList valores;

    // The bought-before mark: the customer's product codes are gathered once per statement.
    QString sql = QStringLiteral(
        "SELECT P.CODEMP, P.CODFAM, F.DESFAM, P.CODCCU, P.CODPRO, P.DESPRO, P.UNDPRO, T.PRCVEN AS PRCTAB, "
        "T.NOVPRV, T.SITALT, T.RJTTAB, T.DATALT, P.DISPRO, P.FATPRO, T.DESCOS, "
        "CASE WHEN T.MAXDCT = 0 THEN K.PCTDCT ELSE T.MAXDCT END AS MAXDCT, T.CODCOS, K.PRZMAX, K.VLRPRM, "
        "P.MEDCAP, P.NUMEAN, P.NUMDUN, P.UN1PRO, P.UN2PRO, P.CMPLOG, P.ALTLOG, P.LRGLOG, P.VOLPRO, P.EMPMAX, "
        "P.CXSCAM, P.PESPRO, "
        "ROUND(T.PRCVEN * X.RET * X.OPE, 3) AS PRCVEN, "
        "CASE WHEN P.DESPRO IS NULL OR T.PRCVEN IS NULL OR P.DISPRO IS NULL THEN NULL ELSE "
        "SUBSTR(IFNULL(P.CODPRO, '') || ' - ' || P.DESPRO, 1, 59) || CHAR(10) || 'Preço: ' || "
        "ROUND(T.PRCVEN * X.RET * X.OPE, 3) || '               Qtde.Estoque.:' || P.DISPRO END AS LSTPRO, "
        "CASE WHEN X.CLI > 0 AND P.CODPRO IN (SELECT IT.CODPRO FROM F530IPF IT "
        "JOIN F530PDF D ON D.CODPDF = IT.CODPDF AND D.CODEMP = IT.CODEMP AND D.CODINT = IT.CODINT "
        "JOIN F513TRA TR ON TR.CODTRA = D.CODTRA AND TR.CODEMP = D.CODEMP "
        "WHERE D.CODCLI = ? AND TR.GERBON = 'N') THEN 'assets/icons/ultimoPreco.png' ELSE '' END AS IMGPRC "
        "FROM (");
    valores << codCli;

    // The page itself carries only keys, so that the sort over the whole catalogue stays narrow.
    // Every listed row pairs one product row with one table row (the table key is fixed by the
    // product row), so only today's promotions can repeat a product; duplicates of a whole row
    // can only come from identical promotions, merged in R. Group membership is a test, not a
    // join, for the same reason.
    sql += QStringLiteral(
        "SELECT P.rowid AS RP, T.rowid AS RT, P.DESPRO AS DESPRO, P.CODPRO AS CODPRO, P.CODCCU AS CODCCU, "
        "C.PCTDCT AS PCTDCT, IFNULL(R.PRZMAX, 0) AS PRZMAX, IFNULL(R.VLRPRM, 0) AS VLRPRM "
        "FROM F511PRO P ") +
           juncaoTabela +
           QStringLiteral(
               "JOIN F511FAM F ON F.CODFAM = P.CODFAM AND F.CODCCU = P.CODCCU AND F.CODEMP = P.CODEMP "
               "JOIN (SELECT CODEMP, CODCOS, MAX(PCTDCT) AS PCTDCT FROM F512COS GROUP BY CODEMP, CODCOS) C "
               "ON C.CODCOS = T.CODCOS AND C.CODEMP = T.CODEMP "
               "LEFT JOIN (SELECT DISTINCT CODEMP, CODCCU, CODPRO, IFNULL(PRZMAX, 0) AS PRZMAX, "
               "IFNULL(VLRPRM, 0) AS VLRPRM FROM F511PRM "
               "WHERE DATE(DATINI) <= DATE('now', 'localtime') AND DATE(DATFIM) >= DATE('now', 'localtime')) R "
               "ON R.CODEMP = T.CODEMP AND R.CODCCU = T.CODCCU AND R.CODPRO = T.CODPRO "
               "WHERE P.CODEMP = ? AND ");
    valores << codEmp;
    sql += condicaoTabela(tabela, valores);
    const bool filtroNoGrupo = usaAlias(filtro, QLatin1Char('I'));
    if (!filtroNoGrupo) {
        sql += QStringLiteral(" AND ") + filtro.texto();
        valores += filtro.valores;
    }
    sql += QStringLiteral(" AND EXISTS (SELECT 1 FROM F511IFA I WHERE I.CODEMP = F.CODEMP AND I.CODCCU = F.CODCCU "
                          "AND I.CODFAM = F.CODFAM");
    if (filtroNoGrupo) {
        sql += QStringLiteral(" AND ") + filtro.texto();
        valores += filtro.valores;
    }
    sql += QStringLiteral(") ORDER BY P.DESPRO, P.CODPRO, P.CODCCU, PRZMAX, VLRPRM");
    if (paginado == QLatin1String("S")) {
        sql += QStringLiteral(" LIMIT %1 OFFSET ?").arg(tamanhoPagina);
        valores << inicio;
    }

    sql += QStringLiteral(
        ") K "
        "JOIN F511PRO P ON P.rowid = K.RP "
        "JOIN F511TAB T ON T.rowid = K.RT "
        "JOIN F511FAM F ON F.CODFAM = P.CODFAM AND F.CODCCU = P.CODCCU AND F.CODEMP = P.CODEMP "
        "CROSS JOIN (SELECT "
        "1 - IFNULL(CASE WHEN ? = 'S' THEN (SELECT CAST(U.DESRET AS REAL) FROM F599USU U WHERE U.CODUSU = ? "
        "ORDER BY U.rowid LIMIT 1) END, 0) / 100.0 AS RET, "
        "1 - IFNULL((SELECT CAST(D.PORDES AS REAL) FROM F513DES D WHERE D.CODCON = ? AND D.CODOPE = ? "
        "AND D.CODEMP = ?), 0) / 100.0 AS OPE, "
        "CAST(? AS INTEGER) AS CLI) X "
        "ORDER BY K.DESPRO, K.CODPRO, K.CODCCU, K.PRZMAX, K.VLRPRM");
    valores << retira << codUsu << codCon << codOpe << codEmp << codCli;

    auto linhas = consulta<Produto>(sql, valores);
    if (linhas) {
        const int total = contaRegistros(codEmp, tabela, filtro, linhas->first());
        for (Produto& p : *linhas)
            p.NUMREG = total;
    }
    setDataProvider(std::move(linhas));
}

// The paging count: product rows of the company with their row of the selected table that
// satisfy the condition, whatever their family, groups, bands or promotions. Where the condition
// reads the family or group aliases, those stand for the listed row's own family and its groups.
int ProdutoController::contaRegistros(const QString& codEmp, std::optional<int> tabela, const Filtro& filtro,
                                      const Produto& primeiro) {
    QVariantList valores;
    QString sql;
    if (usaAlias(filtro, QLatin1Char('F')) || usaAlias(filtro, QLatin1Char('I'))) {
        sql = QStringLiteral(
            "SELECT COUNT(DISTINCT P.rowid) FROM F511FAM F "
            "JOIN F511IFA I ON I.CODEMP = F.CODEMP AND I.CODCCU = F.CODCCU AND I.CODFAM = F.CODFAM "
            "CROSS JOIN F511PRO P ") +
              juncaoTabela +
              QStringLiteral("WHERE F.CODEMP = ? AND F.CODCCU = ? AND F.CODFAM = ? AND P.CODEMP = ? AND ");
        valores << primeiro.CODEMP << primeiro.CODCCU << primeiro.CODFAM << codEmp;
    } else {
        sql = QStringLiteral("SELECT COUNT(*) FROM F511PRO P ") + juncaoTabela + QStringLiteral("WHERE P.CODEMP = ? AND ");
        valores << codEmp;
    }
    sql += condicaoTabela(tabela, valores) + QStringLiteral(" AND ") + filtro.texto();
    valores += filtro.valores;
    QSqlQuery q = executa(sql, valores);
    return q.next() ? q.value(0).toInt() : 0;
}

void ProdutoController::getComissao(const QString& codEmp, const QString& codCos, const Filtro& filtro) {
    // Stored order: the first band of a product is the first one the synchronisation delivered.
    QVariantList valores{codEmp, codCos};
    valores += filtro.valores;
    setDataProviderComissao(consulta<Comissao>(
        QStringLiteral("SELECT CODCOS, CODEMP, PCTDCT, PCTCOS FROM F512COS WHERE CODEMP = ? AND CODCOS = ? AND ") +
            filtro.texto() + QStringLiteral(" ORDER BY rowid"),
        valores));
}

void ProdutoController::getUltPreco(const QString& codEmp, const QString& codCli, const QString& codPro,
                                    const QString& codCcu) {
    // Saved, not removed lines of the customer's orders outside bonus transactions.
    const QString juncoes = QStringLiteral(
        "FROM F530IPF IT "
        "JOIN F530PDF D ON D.CODPDF = IT.CODPDF AND D.CODEMP = IT.CODEMP AND D.CODINT = IT.CODINT "
        "JOIN F513TRA TR ON TR.CODTRA = D.CODTRA AND TR.CODEMP = D.CODEMP ");
    const QString condicoes = QStringLiteral(
        "WHERE IT.CODPRO = ? AND IT.DELITM = 'N' AND IT.PDFNOV = 'N' AND D.CODEMP = ? AND D.CODCLI = ? "
        "AND TR.GERBON = 'N' ");
    // The latest date is taken over every business unit; the rows are those of the one asked.
    const QString sql =
        QStringLiteral("SELECT D.DATPDF AS DATA, IFNULL(CAST(IT.QTDPRO AS TEXT), '') || ' ' || IFNULL(P.UNDPRO, '') "
                       "AS TEXTO, MAX(IT.VLRUNT) AS VALOR ") +
        juncoes + QStringLiteral("JOIN F511PRO P ON P.CODPRO = IT.CODPRO AND P.CODCCU = IT.CODCCU ") + condicoes +
        QStringLiteral("AND IT.CODCCU = ? AND D.DATPDF = (SELECT MAX(D.DATPDF) ") + juncoes + condicoes +
        QStringLiteral(") GROUP BY D.DATPDF, IT.CODPRO, IT.QTDPRO ORDER BY IT.QTDPRO");
    setDataProviderGenerico(consulta<Generico>(sql, {codPro, codEmp, codCli, codCcu, codPro, codEmp, codCli}));
}
