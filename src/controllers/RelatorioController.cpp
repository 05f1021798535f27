/*
 * Runs the SQLite report queries and shapes each result into rows of generic text fields (CAMPO1
 * onwards, with QUEBRA as the heading text). Each get method builds its SQL, binds the values in
 * the order of the question marks, formats the figure columns and passes the list to the setter,
 * so a new report takes the place of the last one. The average report is fed from outside: its
 * dates, divisor and label are the ones periodoMedia yields, and its customer condition the one
 * condicaoCliente builds. The HTML step works from the rows handed to it, not from the held list.
 */
#include "controllers/RelatorioController.h"

#include "models/Cliente.h"
#include "platform/Formato.h"
#include "util/RelatorioHtml.h"

// These texts are both what the picker offers and what periodoMedia compares, letter for letter,
// so a label stored or typed elsewhere must match exactly.
const QString RelatorioController::kMesAnterior = QStringLiteral("MENSAL - MÊS ANTERIOR");
const QString RelatorioController::kDoisMesesAnteriores = QStringLiteral("MENSAL - 2 MESES ANTERIORES");
const QString RelatorioController::kUltimos15Dias = QStringLiteral("ULTIMOS 15 DIAS");

namespace {

// dd/mm/yyyy typed by position into the stored YYYY-MM-DD form; nothing is validated.
QString dataGravada(const QString& ddmmaaaa) {
    // "05/03/2024" gives "2024", "03" and "05", joined as "2024-03-05". Positions are fixed, so
    // day and month need their leading zero; an empty text gives "--". In the stored form, text
    // order is date order, which is what lets the queries compare dates with BETWEEN.
    return ddmmaaaa.mid(6, 4) + QLatin1Char('-') + ddmmaaaa.mid(3, 2) + QLatin1Char('-') + ddmmaaaa.left(2);
}

// A stored date column as day/month/year, in SQL.
QString dataExibida(const QString& coluna) {
    // SQL substr counts from 1: in "2024-03-05 14:30" position 9 holds the day, 6 the month and 1
    // the year, and the time is dropped. A null column makes the whole expression null, along with
    // any text it is joined to by ||.
    return QStringLiteral("substr(%1, 9, 2) || '/' || substr(%1, 6, 2) || '/' || substr(%1, 1, 4)").arg(coluna);
}

// The figures of a report's columns as a person reads them: the rows only feed the document and
// its printout. Money goes without its sign, which the column's heading gives and the printout's
// narrow columns have no room for. A cell that holds no number (absent, empty) stays as it is.
using Forma = QString (*)(double);
// Pairs the number in a CAMPO name with the function that formats that column: {6, quantidade}
// means CAMPO6 shown as a quantity.
struct ColunaNumerica {
    int campo;
    Forma forma;
};
// The field is chosen by number at run time, so it is written through Qt's property system: 6
// becomes "CAMPO6", looked up by name in the gadget's meta-object. The row is changed in place.
void formataCampo(Relatorio& r, int campo, Forma forma) {
    const QMetaProperty p =
        Relatorio::staticMetaObject.property(Relatorio::staticMetaObject.indexOfProperty(
            QStringLiteral("CAMPO%1").arg(campo).toLatin1().constData()));
    bool ok = false;
    const double v = r.campo(campo).toDouble(&ok);
    if (ok)
        p.writeOnGadget(&r, forma(v));
}
// Takes the list by value, formats it in place and hands it back, so a call can stand between
// consulta and the setter. A null list passes through as null and keeps its meaning of nothing
// found.
std::optional<QList<Relatorio>> formatado(std::optional<QList<Relatorio>> l,
                                          std::initializer_list<ColunaNumerica> colunas) {
    if (l)
        for (Relatorio& r : *l)
            for (const ColunaNumerica& c : colunas)
                formataCampo(r, c.campo, c.forma);
    return l;
}
// This and the next two functions give the Formato calls the one-argument shape that Forma
// requires; numero, for instance, needs its number of decimals fixed here.
QString unitario(double v) {
    return Formato::valor(v);
}
QString monetario(double v) {
    return Formato::numero(v, 2);
}
QString quantidade(double v) {
    return Formato::quantidade(v);
}

} // namespace

void RelatorioController::setDataProviderRelatorio(std::optional<QList<Relatorio>> l) {
    m_dataProviderRelatorio = std::move(l);
    // Emitted after the new list is in place, so a reader woken by the signal sees the new rows.
    // It fires on every call, also when the list is null or equal to the old one.
    emit dataProviderRelatorioChanged();
}

// The dates are worked out by SQLite, with one fixed pair of expressions per label. The label
// itself is only compared and never enters the SQL text.
RelatorioController::PeriodoMedia RelatorioController::periodoMedia(const QString& rotulo) {
    PeriodoMedia p;
    QString ini, fim, div;
    if (rotulo == kMesAnterior) {
        // Modifiers apply from left to right: 2024-05-15 goes to 2024-05-01, then to 2024-04-01.
        // Going to the first of the month before stepping back matters, because a month taken off
        // the 31st can land on a day that does not exist and roll forward. The end is the day
        // before this month's first, 2024-04-30, whatever the month's length.
        ini = QStringLiteral("date('now', 'localtime', 'start of month', '-1 month')");
        fim = QStringLiteral("date('now', 'localtime', 'start of month', '-1 day')");
        div = QStringLiteral("1");
    } else if (rotulo == kDoisMesesAnteriores) {
        // On 2024-05-15 this covers 2024-03-01 to 2024-04-30, two whole months, so the divisor 2
        // turns the sum into a monthly average.
        ini = QStringLiteral("date('now', 'localtime', 'start of month', '-2 month')");
        fim = QStringLiteral("date('now', 'localtime', 'start of month', '-1 day')");
        div = QStringLiteral("2");
    } else if (rotulo == kUltimos15Dias) {
        // Counts back from today rather than from a month's start: on 2024-05-15 it begins at
        // 2024-04-30. With divisor 1 the report shows the plain sum of the period.
        ini = QStringLiteral("date('now', 'localtime', '-15 day')");
        fim = QStringLiteral("date('now', 'localtime')");
        div = QStringLiteral("1");
    } else {
        return p;
    }
    QSqlQuery q = executa(QStringLiteral("SELECT %1, %2").arg(ini, fim));
    if (!q.next())
        return p;
    // Set only once a row has been read, so an unknown label or a query without a result leaves
    // the period invalid with empty dates.
    p.valido = true;
    p.primeiroDia = q.value(0).toString();
    p.ultimoDia = q.value(1).toString();
    p.divisor = div;
    p.rotulo = rotulo;
    return p;
}

Filtro RelatorioController::condicaoCliente(const QString& razCli, const QString& cpfCgc, const QString& codCli) {
    // "SILVA", "123" and "45" bind as %SILVA%, 123% and 45%, in the order of the question marks.
    // The parentheses keep the OR together when a query adds its own AND after this text. An empty
    // value leaves a bare %, which matches any value that is not null.
    return Filtro(QStringLiteral("C.RAZCLI LIKE ? ESCAPE '\\' AND (C.CPFCGC LIKE ? ESCAPE '\\' OR "
                                 "CAST(C.CODCLI AS TEXT) LIKE ? ESCAPE '\\')"),
                  {QStringLiteral("%") + Filtro::escapaLike(razCli) + QStringLiteral("%"),
                   Filtro::escapaLike(cpfCgc) + QStringLiteral("%"),
                   Filtro::escapaLike(codCli) + QStringLiteral("%")});
}

Filtro RelatorioController::condicaoCliente(const Cliente& cliente) {
    return condicaoCliente(cliente.RAZCLI, cliente.CPFCGC, QString::number(cliente.CODCLI));
}

// Cutting DATPEN to ten characters keeps the last day whole: with its time, "2024-03-05 14:30"
// would sort after "2024-03-05" and fall out of the range. The totals are joined with IS so that a
// null cost centre or salesperson still finds its total. Rows of 3 at 10.50 and 2 at 4.00 give
// 39.50, repeated on each row of that group.
void RelatorioController::getPendencias(const QString& codEmp, const QString& datIni, const QString& datFim,
                                        bool somenteComEstoque) {
    // The total sums every pending row of the range per company, cost centre and salesperson,
    // whatever the joins and the stock filter keep.
    const QString sql = QStringLiteral(
        "WITH TOT AS (SELECT CODEMP, CODCCU, CODVEN, ROUND(SUM(QTDPEN * VLRPEN), 2) AS TOTAL "
        "  FROM F500RPE WHERE substr(DATPEN, 1, 10) BETWEEN ? AND ? GROUP BY CODEMP, CODCCU, CODVEN) "
        "SELECT P.CODCLI AS CAMPO1, C.RAZCLI AS CAMPO2, P.CODPRO AS CAMPO3, R.DESPRO AS CAMPO4, "
        "R.UNDPRO AS CAMPO5, R.DISPRO AS CAMPO6, P.QTDPEN AS CAMPO7, P.VLRPEN AS CAMPO8, "
        "%1 AS QUEBRA, TOT.TOTAL AS TOTAL1 "
        "FROM F500RPE P "
        "JOIN F510CLI C ON C.CODCLI = P.CODCLI "
        "JOIN F511PRO R ON R.CODEMP = P.CODEMP AND R.CODCCU = P.CODCCU AND R.CODPRO = P.CODPRO "
        "LEFT JOIN TOT ON TOT.CODEMP IS P.CODEMP AND TOT.CODCCU IS P.CODCCU AND TOT.CODVEN IS P.CODVEN "
        "WHERE P.CODEMP = ? AND substr(P.DATPEN, 1, 10) BETWEEN ? AND ? %2"
        "ORDER BY P.DATPEN DESC, P.CODCLI, P.CODPRO")
                            .arg(dataExibida(QStringLiteral("P.DATPEN")),
                                 somenteComEstoque ? QStringLiteral("AND R.DISPRO > 0 ") : QString());
    // The range is bound twice, once for the totals and once for the listed rows; both must stay
    // the same or the total would cover other days than the list.
    const QString ini = dataGravada(datIni), fim = dataGravada(datFim);
    setDataProviderRelatorio(formatado(consulta<Relatorio>(sql, QVariantList{ini, fim, codEmp, ini, fim}),
                                       {{6, quantidade}, {7, quantidade}, {8, unitario}}));
}

// The DELITM test stands in both the totals and the item list, and the two must agree or the
// totals would not match the printed items. IS NOT 'S' also keeps items whose DELITM is null,
// which <> would drop. With items of 10 and 20 in one cost centre and 5 in another, the first two
// rows carry TOTAL1 30 and the third 5.
void RelatorioController::getImpPedido(const QString& codEmp, const QString& codPdf) {
    // Each order (its whole key) is its own group, also when two orders share number, date,
    // customer and condition; removal-marked items are neither printed nor totalled.
    // Totals per cost centre of the order.
    const QString sql = QStringLiteral(
        "WITH TOT AS (SELECT CODEMP, CODCCU, CODPDF, CODINT, ROUND(SUM(VLRTOT), 2) AS T1, "
        "  ROUND(SUM(VLRSTB), 2) AS T2 FROM F530IPF "
        "  WHERE CODEMP = ? AND CODPDF = ? AND DELITM IS NOT 'S' GROUP BY CODEMP, CODCCU, CODPDF, CODINT) "
        "SELECT 'Pedido:     ' || P.CODPDF || '         Data: ' || %1 || "
        "'<br>Cliente:     ' || C.CODCLI || ' - ' || IFNULL(C.RAZCLI, '') || "
        "'<br>Cidade:     ' || IFNULL(D.NOMCID, '') || ' - ' || IFNULL(D.ESTCID, '') || "
        "'<br>Cond.Pagto.: ' || IFNULL(N.DESCON, '') || ' - ' || IFNULL(O.NOMOPE, '') || ' - ' || "
        "IFNULL(T.DESTRA, '') AS QUEBRA, "
        "I.CODPRO AS CAMPO1, R.DESPRO AS CAMPO2, R.UNDPRO AS CAMPO3, I.QTDPRO AS CAMPO4, I.VLRUNT AS CAMPO5, "
        "I.VLRTOT AS CAMPO6, I.VLRSTB AS CAMPO7, TOT.T1 AS TOTAL1, TOT.T2 AS TOTAL2, "
        "P.CODEMP || '/' || P.CODPDF || '/' || P.CODINT AS GRUPO "
        "FROM F530PDF P "
        "JOIN F530IPF I ON I.CODEMP = P.CODEMP AND I.CODINT = P.CODINT AND I.CODPDF = P.CODPDF "
        "JOIN F510CLI C ON C.CODEMP = P.CODEMP AND C.CODCLI = P.CODCLI AND C.CODNOV = P.CODNOV "
        "JOIN F510CID D ON D.CODCID = C.CODCID "
        "JOIN F513CON N ON N.CODCON = P.CODCON "
        "JOIN F513OPE O ON O.CODOPE = P.CODOPE "
        "JOIN F513TRA T ON T.CODTRA = P.CODTRA "
        "JOIN F511PRO R ON R.CODPRO = I.CODPRO AND R.CODEMP = I.CODEMP AND R.CODCCU = I.CODCCU "
        "LEFT JOIN TOT ON TOT.CODEMP = I.CODEMP AND TOT.CODCCU IS I.CODCCU AND TOT.CODPDF = I.CODPDF "
        "  AND TOT.CODINT = I.CODINT "
        "WHERE P.CODEMP = ? AND P.CODPDF = ? AND I.DELITM IS NOT 'S' "
        "ORDER BY P.CODINT, I.rowid")
                            .arg(dataExibida(QStringLiteral("P.DATPDF")));
    setDataProviderRelatorio(formatado(consulta<Relatorio>(sql, QVariantList{codEmp, codPdf, codEmp, codPdf}),
                                       {{4, quantidade}, {5, unitario}, {6, monetario}, {7, monetario}}));
}

void RelatorioController::getResumoMensal(const QString& codEmp, const QString& codVen, const QString& mesMet) {
    static const char* const kLinhas[] = {
        "1, 'VENDAS GERAL', METVEN, GERVEN, FLXDSP, FLXGER",
        "2, DESDIF, METDIF, GERDIF, 0, 0",
        "3, 'CLIENTES GERAL', METCLI, GERCLI, 0, 0",
        "4, 'CLIENTES NOVOS', 0, GERNOV, 0, 0",
        "5, 'VENDAS SUB.', 0, SUBVEN, 0, 0",
        "6, 'CLIENTES SUB.', 0, SUBCLI, 0, 0",
        "7, 'MIX PRODUTOS(%)', METPRO, GERPRO, 0, 0",
    };
    QStringList partes;
    for (const char* l : kLinhas)
        partes << QStringLiteral("SELECT NOMVEN || ' - ' || MESMET AS QUEBRA, %1 FROM G").arg(QLatin1String(l));
    // Column names come from the first selection of the union.
    partes[0].replace(QStringLiteral("1, 'VENDAS GERAL', METVEN, GERVEN, FLXDSP, FLXGER"),
                      QStringLiteral("'1' AS ORDEM, 'VENDAS GERAL' AS CAMPO1, METVEN AS CAMPO2, GERVEN AS CAMPO3, "
                                     "FLXDSP AS CAMPO4, FLXGER AS CAMPO5"));
    const QString sql = QStringLiteral("WITH G AS (SELECT * FROM F500RSV WHERE CODVEN = ? AND CODEMP = ? AND "
                                       "MESMET = ?) SELECT * FROM (") +
                        partes.join(QStringLiteral(" UNION ")) +
                        QStringLiteral(") ORDER BY QUEBRA, CAST(ORDEM AS INTEGER)");
    // Sales lines (1, 2, 5) are money; customers, new customers and the mix are counts.
    auto linhas = consulta<Relatorio>(sql, QVariantList{codVen, codEmp, mesMet});
    if (linhas)
        for (Relatorio& r : *linhas) {
            const bool dinheiro = QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("5")}
                                      .contains(r.ORDEM.trimmed());
            for (int c = 2; c <= 5; ++c)
                formataCampo(r, c, dinheiro ? monetario : quantidade);
        }
    setDataProviderRelatorio(std::move(linhas));
}

// The condition names alias C, so F510CLI is joined inside the grouped subquery, and again outside
// to fetch the name and city. The divisor arrives as text and is cast to REAL, since whole numbers
// would divide without a fraction: 45 units over 2 months give 22.5, shown as 23.
void RelatorioController::getRelMediaCliente(const Filtro& condicaoCliente, const QString& primeiroDia,
                                             const QString& ultimoDia, const QString& divisor,
                                             const QString& rotulo) {
    // One pass over the purchases up to the last day: those before the first day list their
    // product with 0. Orders belong to a customer by the whole key; the customer comes first.
    const QString sql = QStringLiteral(
        "SELECT V.CODPRO || ' - ' || IFNULL(V.DESPRO, '') AS CAMPO1, "
        "ROUND(V.QTD / CAST(? AS REAL)) AS CAMPO2, "
        "'Cliente:     ' || C.CODCLI || ' - ' || IFNULL(C.RAZCLI, '') || "
        "'<br>Cidade:      ' || IFNULL(D.NOMCID, '') || ' - ' || IFNULL(D.ESTCID, '') || "
        "'<br>Média:       ' || ? AS QUEBRA "
        "FROM (SELECT I.CODPRO, I.CODCCU, R.DESPRO, P.CODEMP, P.CODCLI, P.CODNOV, "
        "        SUM(CASE WHEN P.DATPDF >= ? THEN I.QTDPRO ELSE 0 END) AS QTD "
        "      FROM F530PDF P "
        "      JOIN F530IPF I ON I.CODPDF = P.CODPDF AND I.CODEMP = P.CODEMP AND I.CODINT = P.CODINT "
        "      JOIN F513TRA T ON T.CODTRA = P.CODTRA AND T.CODEMP = P.CODEMP AND T.GERBON = 'N' "
        "      JOIN F511PRO R ON R.CODPRO = I.CODPRO AND R.CODCCU = I.CODCCU AND R.CODEMP = I.CODEMP "
        "      JOIN F510CLI C ON C.CODEMP = P.CODEMP AND C.CODCLI = P.CODCLI AND C.CODNOV = P.CODNOV "
        "      WHERE %1 AND P.DATPDF <= ? "
        "      GROUP BY I.CODPRO, I.CODCCU, R.DESPRO, P.CODEMP, P.CODCLI, P.CODNOV) V "
        "JOIN F510CLI C ON C.CODEMP = V.CODEMP AND C.CODCLI = V.CODCLI AND C.CODNOV = V.CODNOV "
        "JOIN F510CID D ON D.CODCID = C.CODCID "
        "ORDER BY C.CODCLI, C.CODNOV, V.CODPRO, V.CODCCU, V.DESPRO")
                            .arg(condicaoCliente.texto());
    // The values follow the question marks through the text: divisor and label in the outer
    // selection, then the first day, the condition's own values and the last day. Moving a clause
    // in the SQL means moving its value here.
    setDataProviderRelatorio(formatado(
        consulta<Relatorio>(sql, QVariantList{divisor, rotulo, primeiroDia} + condicaoCliente.valores +
                                     QVariantList{ultimoDia}),
        {{2, quantidade}}));
}

// A count's period ends the day before the next count of the same customer code and product, or at
// its month's end when there is none. Counts on 2024-03-05 and 2024-03-20 cover 03-05 to 03-19 and
// 03-20 to 03-31. The texts go in through a single arg call, so a percent sign followed by a digit
// in the condition is not taken for a marker.
void RelatorioController::getRelEstoque(const Filtro& condicaoCliente) {
    // A period runs from its count date through its end date, both included. Counts are keyed by
    // CODCLI alone; the purchases are those of the row's customer by the whole key.
    const QString sql = QStringLiteral(
        "WITH E AS (SELECT E.*, C.CODNOV AS CLINOV, C.CODEMP AS CLIEMP, C.RAZCLI, D.NOMCID, D.ESTCID, R.DESPRO, "
        "    IFNULL((SELECT date(MIN(X.DATEST), '-1 day') FROM F511EST X WHERE X.CODCLI = E.CODCLI "
        "      AND X.CODPRO = E.CODPRO AND X.CODCCU = E.CODCCU AND X.CODEMP = E.CODEMP AND X.DATEST > E.DATEST), "
        "      date(E.DATEST, 'start of month', '+1 month', '-1 day')) AS DATFIM "
        "  FROM F511EST E "
        "  JOIN F510CLI C ON C.CODCLI = E.CODCLI "
        "  JOIN F510CID D ON D.CODCID = C.CODCID "
        "  JOIN F511PRO R ON R.CODPRO = E.CODPRO AND R.CODCCU = E.CODCCU AND R.CODEMP = E.CODEMP "
        "  WHERE %1) "
        "SELECT E.CODPRO || ' - ' || IFNULL(E.DESPRO, '') AS CAMPO1, %2 AS CAMPO2, %3 AS CAMPO3, "
        "E.QTDEST AS CAMPO4, "
        "IFNULL((SELECT SUM(I.QTDPRO) FROM F530PDF P "
        "  JOIN F530IPF I ON I.CODPDF = P.CODPDF AND I.CODEMP = P.CODEMP AND I.CODINT = P.CODINT "
        "  JOIN F513TRA T ON T.CODTRA = P.CODTRA AND T.CODEMP = P.CODEMP "
        "  WHERE P.CODEMP = E.CLIEMP AND P.CODCLI = E.CODCLI AND P.CODNOV = E.CLINOV "
        "    AND I.CODEMP = E.CODEMP AND I.CODPRO = E.CODPRO AND I.CODCCU = E.CODCCU "
        "    AND T.GERBON = 'N' AND I.PDFNOV = 'N' AND I.DELITM = 'N' "
        "    AND P.DATPDF >= E.DATEST AND P.DATPDF <= E.DATFIM), 0) AS CAMPO5, "
        "'Cliente:     ' || E.CODCLI || ' - ' || IFNULL(E.RAZCLI, '') || "
        "'<br>Cidade:     ' || IFNULL(E.NOMCID, '') || ' - ' || IFNULL(E.ESTCID, '') AS QUEBRA "
        "FROM E ORDER BY E.CODCLI, E.CLINOV, CAMPO1, E.DATFIM")
                            .arg(condicaoCliente.texto(), dataExibida(QStringLiteral("E.DATEST")),
                                 dataExibida(QStringLiteral("E.DATFIM")));
    // CAMPO2 and CAMPO3 already hold dates as text, so only the counted and the purchased
    // quantities are formatted.
    setDataProviderRelatorio(
        formatado(consulta<Relatorio>(sql, condicaoCliente.valores), {{4, quantidade}, {5, quantidade}}));
}

QString RelatorioController::toHTML(const QString& titulo, const QString& colunas, const QString& numColunas,
                                    const QList<Relatorio>& linhas, const QString& numTotais,
                                    const QStringList& rotulosTotais, const QString& zebrado) {
    // The rounding is a member of the controller, so it is lent to the HTML builder as a lambda
    // holding this; it must not be called after the controller is gone.
    return RelatorioHtml::toHTML(titulo, colunas, numColunas, linhas, numTotais, rotulosTotais, zebrado,
                                 [this](double v) { return getValorArredondado(v, QStringLiteral("2")); });
}
