/*
 * Reads pages of titles, their count and their total for one company under a caller's filter.
 * Page, count and total share one FROM and WHERE text, so they describe the same selection. Each
 * statement binds codEmp first and then the filter's values; the page adds the offset at the end.
 * getAll hands its rows to guardaContada together with the callbacks that fill dataProvider and
 * the total.
 */
#include "controllers/FinanceiroController.h"

#include "platform/Formato.h"

namespace {
// Rounding and conversion to text happen in the engine. An empty selection sums to null, which
// becomes 0 and comes out as "0.0", the same text getTotal falls back to.
const QString sqlTotal = QStringLiteral("CAST(ROUND(IFNULL(SUM(T.VLRTRC), 0), 2) AS TEXT)");
const QString juncao =
    QStringLiteral(" FROM F550TRC T INNER JOIN F510CLI C ON C.CODEMP = T.CODEMP AND C.CODCLI = T.CODCLI"
                   " WHERE T.CODEMP = ? AND ");
}

const QStringList& FinanceiroController::chavesOrdenacao() {
    static const QStringList l{QStringLiteral("C.RAZCLI"), QStringLiteral("T.DATEMI"),
                               QStringLiteral("T.DATVCT"), QStringLiteral("T.CODPDV")};
    return l;
}

void FinanceiroController::getAll(int offset, const QString& codEmp, const Filtro& condicao,
                                  const QString& orderBy, Contagem contagem) {
    const QString ordem = chavesOrdenacao().contains(orderBy) ? orderBy : QStringLiteral("T.DATVCT");
    const QString sql =
        QStringLiteral("SELECT T.*, C.RAZCLI, 0 AS TOTFIN,"
                       " 'Título: ' || T.NUMTRC || '/' || T.PARTRC || '             ' || 'Valor: ' AS LSTTIT1,"
                       " T.CODCLI || ' - ' || C.RAZCLI || char(10) || 'Pedido: ' || T.CODPDV || char(10) ||"
                       " 'Data Emissão: ' || strftime('%d/%m/%Y', T.DATEMI) || char(10) ||"
                       " 'Data Vencimento: ' || strftime('%d/%m/%Y', T.DATVCT) AS LSTTIT2") +
        juncao + condicao.texto() + QStringLiteral(" ORDER BY ") + ordem + QStringLiteral(" LIMIT 30 OFFSET ?");
    // Kept without the offset, because the count statement has no LIMIT and takes one value fewer.
    QVariantList valores{codEmp};
    valores += condicao.valores;
    auto linhas = consulta<Financeiro>(sql, valores + QVariantList{offset});
    if (linhas)
        for (Financeiro& f : *linhas)
            f.LSTTIT1 += Formato::moeda(f.VLRTRC);
    // Cleared first, so the previous selection's total does not linger while the new count is
    // pending; column 1 of the count row fills it.
    m_totalDaLista = QString();
    guardaContada(std::move(linhas), contagem, sqlContagem(condicao), valores, m_dataProvider,
                  [this](auto l) { setDataProvider(std::move(l)); },
                  [this](const QVariantList& linha) { m_totalDaLista = linha.value(1).toString(); });
}

QString FinanceiroController::sqlContagem(const Filtro& condicao) {
    // The total of the selection is summed on the same pass.
    return QStringLiteral("SELECT COUNT(*), ") + sqlTotal + juncao + condicao.texto();
}

QString FinanceiroController::getTotal(const QString& codEmp, const Filtro& condicao) {
    QVariantList valores{codEmp};
    valores += condicao.valores;
    QSqlQuery q = executa(QStringLiteral("SELECT ") + sqlTotal + juncao + condicao.texto(), valores);
    return q.next() ? q.value(0).toString() : QStringLiteral("0.0");
}

void FinanceiroController::setDataProvider(std::optional<QList<Financeiro>> l) {
    esqueceContagem();
    m_dataProvider = std::move(l);
    emit dataProviderChanged();
}
