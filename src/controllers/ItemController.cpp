/*
 * Reads and writes the item rows of an order (F530IPF) and keeps the totals in its header
 * (F530PDF) in step. Queries fill data providers whose setters emit a change signal. Writers such
 * as incluirItem or removerItem open a Salvamento, change rows, recompute the header from the rows
 * with DELITM 'N' and then call confirma(). Two flags steer a row's life: DELITM 'S' marks it
 * removed but keeps it, and PDFNOV 'S' marks it as not yet saved. Repricing and suggestion do
 * their arithmetic in SQL, on the shared texts precoLiquido() and sugestoes().
 */
#include "controllers/ItemController.h"

#include "controllers/Dialeto.h"
#include "controllers/PedidoController.h"
#include "platform/Formato.h"

#include <QSqlRecord>

namespace {

// A piece of a list line followed by `brancos` blanks and cut to `largura` characters, so
// that the next piece starts in its column whenever the first is short enough.
QString coluna(const QString& texto, int brancos, int largura) {
    // The result is exactly largura characters long once the text has at least largura - brancos
    // of them. With 23 and 33 a text of 10 characters gives 33, one of 12 gives 35 and is cut to
    // 33, and one of 40 loses its last 7. Raising largura without brancos lets short texts end
    // before the column.
    return (texto + QString(brancos, QLatin1Char(' '))).left(largura);
}

// The four lines of an item in the list, its figures as a person reads them.
QString textoDaLista(const ItemPedido& i, const QString& centroCusto) {
    const QChar linha = QLatin1Char('\n');
    return QStringLiteral("C.Custo: ") + centroCusto + linha +
           coluna(QStringLiteral("Qtde: ") + Formato::quantidade(i.QTDPRO) + QLatin1Char(' ') + i.UNDPRO.trimmed(),
                  23, 33) +
           QStringLiteral("Valor Unitário: ") + Formato::preco(i.VLRUNT) + linha +
           coluna(QStringLiteral("Qtde Faturado:  ") + Formato::quantidade(i.QTDFAT), 29, 29) +
           QStringLiteral("Sub.Tributária: ") + Formato::moeda(i.VLRSTB) + linha +
           coluna(QStringLiteral("Flex Utilizado: ") + Formato::moeda(i.USOFLX), 29, 33) +
           QStringLiteral("Total: ") + Formato::moeda(i.VLRTOT);
}

// The header totals recomputed from its items not marked removed; the WHERE is the caller's.
const QString kTotaisDoCabecalho = QStringLiteral(
    "UPDATE F530PDF SET "
    "TOTPDF = ROUND(IFNULL((SELECT SUM(I.VLRTOT) FROM F530IPF I WHERE I.CODEMP = F530PDF.CODEMP "
    "AND I.CODPDF = F530PDF.CODPDF AND I.CODINT = F530PDF.CODINT AND I.DELITM = 'N'), 0), 2), "
    "TOTFLX = ROUND(IFNULL((SELECT SUM(I.USOFLX) FROM F530IPF I WHERE I.CODEMP = F530PDF.CODEMP "
    "AND I.CODPDF = F530PDF.CODPDF AND I.CODINT = F530PDF.CODINT AND I.DELITM = 'N'), 0), 2) ");

// This names a whole order, not one item: a statement using it touches all the order's rows unless
// the caller appends a further condition, as the callers below do with DELITM or PDFNOV.
const QString kChaveItem = QStringLiteral(" WHERE CODEMP = ? AND CODPDF = ? AND CODINT = ?");

// Net price of every product of one price table that has commission bands: list price less the
// pick-up discount (only for orders picked up) and the operation/condition discount, one rounding.
QString precoLiquido() {
    // A list of WITH members without the word WITH, so a caller can append its own member or go
    // straight to SELECT. With PRCVEN 100, DESRET 5 and PORDES 10, PRCLIQ is 100 * 0.95 * 0.90 =
    // 85.5. A missing discount row counts as 0, but a product whose CODCOS has no band drops out
    // through the inner join. Dividing by 100.0 keeps the division real when a percentage is
    // stored as an integer.
    return QStringLiteral(
        "FAIXA AS (SELECT CODEMP, CODCOS, MAX(PCTDCT) AS MAXFAI FROM F512COS GROUP BY CODEMP, CODCOS), "
        "PARAM AS (SELECT CASE WHEN :RETPDV = 'S' THEN IFNULL((SELECT U.DESRET FROM F599USU U "
        "WHERE U.CODUSU = :CODUSU ORDER BY U.rowid LIMIT 1), 0) ELSE 0 END AS DESRET, "
        ":CODOPE AS CODOPE, :CODCON AS CODCON), "
        "PRECO AS (SELECT T.CODEMP, T.CODCCU, T.CODPRO, T.MAXDCT, F.MAXFAI, "
        "ROUND(T.PRCVEN * (1 - PA.DESRET / 100.0) * (1 - IFNULL((SELECT D.PORDES FROM F513DES D "
        "WHERE D.CODEMP = T.CODEMP AND D.CODOPE = PA.CODOPE AND D.CODCON = PA.CODCON), 0) / 100.0), 3) AS "
        "PRCLIQ "
        "FROM F511TAB T JOIN FAIXA F ON F.CODEMP = T.CODEMP AND F.CODCOS = T.CODCOS CROSS JOIN PARAM PA "
        "WHERE T.CODTAB = :CODTAB AND T.PRCVEN IS NOT NULL) ");
}

QVariantMap parametrosPreco(const QString& codEmp, const QString& codPdf, const QString& codInt,
                            const QString& codUsu, const QString& codTab, const QString& retPdv,
                            const QString& codOpe, const QString& codCon) {
    // One map serves both precoLiquido() and the item selection its callers append. A placeholder
    // added to either text needs its value here, or from the caller, as :ESTCID gets it.
    return {{QStringLiteral(":CODEMP"), codEmp}, {QStringLiteral(":CODPDF"), codPdf},
            {QStringLiteral(":CODINT"), codInt}, {QStringLiteral(":CODUSU"), codUsu},
            {QStringLiteral(":CODTAB"), codTab}, {QStringLiteral(":RETPDV"), retPdv},
            {QStringLiteral(":CODOPE"), codOpe}, {QStringLiteral(":CODCON"), codCon}};
}

// The suggestion rows of one customer (bound once, as the first value). Customers are matched on
// CODCLI alone throughout; only a count's product is looked up in the count's company.
QString sugestoes() {
    // The level to keep is the average, over closed periods, of the counted stock plus what was
    // bought until the next count. Take counts of 10, 4 and 6, with 20 bought after the first and
    // 16 after the second: MEDIA is (36 + 14) / 2 = 25. The last count opens no closed period; its
    // 6, plus purchases from its date on, is subtracted, so QTDSUG is 19 if nothing was bought
    // since. A product counted on one date only, or without a row in COMPRA, yields no suggestion.
    // Prices come from the latest purchase, the higher rowid deciding on equal dates.
    return QStringLiteral(
        "WITH PARAM AS (SELECT ? AS CODCLI), "
        "CONTAGEM AS (SELECT E.CODCLI, E.CODPRO, E.CODCCU, E.DATEST, E.QTDEST, PR.DESPRO FROM F511EST E "
        "JOIN F511PRO PR ON PR.CODPRO = E.CODPRO AND PR.CODCCU = E.CODCCU AND PR.CODEMP = E.CODEMP "
        "WHERE E.CODCLI = (SELECT CODCLI FROM PARAM) AND EXISTS (SELECT 1 FROM F510CLI C "
        "JOIN F510CID CI ON CI.CODCID = C.CODCID WHERE C.CODCLI = E.CODCLI)), "
        "COMPRA AS (SELECT I.rowid AS RID, P.DATPDF, I.CODPRO, I.CODCCU, I.QTDPRO, I.VLRUNT, I.MAXDCT, "
        "I.PRCVEN, I.PRCTAB, I.VLRSTB, I.TABCOS, I.CODCOS, I.GERFLX, I.ITMPRM FROM F530PDF P "
        "JOIN F530IPF I ON I.CODEMP = P.CODEMP AND I.CODPDF = P.CODPDF AND I.CODINT = P.CODINT "
        "JOIN F513TRA T ON T.CODTRA = P.CODTRA AND T.CODEMP = P.CODEMP "
        "WHERE P.CODCLI = (SELECT CODCLI FROM PARAM) AND I.DELITM = 'N' AND I.PDFNOV = 'N' AND T.GERBON = "
        "'N'), "
        // A period runs from a count up to, not including, the next count date, so the day
        // before the next count still belongs to it.
        "PERIODO AS (SELECT C.*, DATE((SELECT MIN(E2.DATEST) FROM F511EST E2 WHERE E2.CODCLI = C.CODCLI "
        "AND E2.CODPRO = C.CODPRO AND E2.CODCCU = C.CODCCU AND E2.DATEST > C.DATEST)) AS FIMPER "
        "FROM CONTAGEM C), "
        "COMPRADO AS (SELECT PE.*, IFNULL((SELECT SUM(CO.QTDPRO) FROM COMPRA CO WHERE CO.CODPRO = PE.CODPRO "
        "AND CO.CODCCU = PE.CODCCU AND CO.DATPDF >= PE.DATEST AND CO.DATPDF < PE.FIMPER), 0) AS QTDCOM "
        "FROM PERIODO PE WHERE PE.FIMPER IS NOT NULL), "
        "NIVEL AS (SELECT CODCLI, CODPRO, CODCCU, DESPRO, (SUM(QTDCOM) + IFNULL(SUM(QTDEST), 0)) * 1.0 / "
        "COUNT(*) "
        "AS MEDIA FROM COMPRADO GROUP BY CODCLI, CODPRO, CODCCU, DESPRO), "
        "ULTIMA AS (SELECT C.* FROM CONTAGEM C WHERE C.DATEST = (SELECT MAX(C2.DATEST) FROM CONTAGEM C2 "
        "WHERE C2.CODPRO = C.CODPRO AND C2.CODCCU = C.CODCCU)), "
        "ULTCOMPRA AS (SELECT CO.*, ROW_NUMBER() OVER (PARTITION BY CO.CODPRO, CO.CODCCU "
        "ORDER BY CO.DATPDF DESC, CO.RID DESC) AS ORDEM FROM COMPRA CO), "
        "SUGESTAO AS (SELECT N.CODPRO, N.CODCCU, N.DESPRO, "
        "N.MEDIA - (IFNULL(U.QTDEST, 0) + IFNULL((SELECT SUM(I.QTDPRO) FROM F530PDF P JOIN F530IPF I "
        "ON I.CODEMP = P.CODEMP AND I.CODPDF = P.CODPDF AND I.CODINT = P.CODINT WHERE P.CODCLI = N.CODCLI "
        "AND I.CODPRO = N.CODPRO AND I.CODCCU = N.CODCCU AND P.DATPDF >= U.DATEST), 0)) AS QTDSUG, "
        "UC.VLRUNT, UC.MAXDCT, UC.PRCVEN, UC.PRCTAB, UC.VLRSTB, UC.TABCOS, UC.CODCOS, UC.GERFLX, UC.ITMPRM "
        "FROM NIVEL N JOIN ULTIMA U ON U.CODPRO = N.CODPRO AND U.CODCCU = N.CODCCU "
        "JOIN ULTCOMPRA UC ON UC.CODPRO = N.CODPRO AND UC.CODCCU = N.CODCCU AND UC.ORDEM = 1) ");
}

} // namespace

void ItemController::OnPostConstruct() {
    // Goes through the setter, so itemChanged is emitted for the blank item too.
    setItem(ItemPedido());
}

// ---- list fields ----

void ItemController::setDataProvider(std::optional<QList<ItemPedido>> l) {
    // Like the other setters here, it replaces the member before emitting, so a slot that reads
    // the provider gets the new list. There is no comparison with the old value: reading the same
    // rows again still notifies.
    m_dataProvider = std::move(l);
    emit dataProviderChanged();
}

void ItemController::setDataProviderImposto(std::optional<QList<Imposto>> l) {
    m_dataProviderImposto = std::move(l);
    emit dataProviderImpostoChanged();
}

void ItemController::setDataProviderGenerico2(std::optional<QList<Generico>> l) {
    m_dataProviderGenerico2 = std::move(l);
    emit dataProviderGenerico2Changed();
}

void ItemController::setDataProviderRecalculo(std::optional<QList<ItemPedido>> l) {
    m_dataProviderRecalculo = std::move(l);
    emit dataProviderRecalculoChanged();
}

void ItemController::setItem(const ItemPedido& i) {
    m_item = i;
    emit itemChanged();
}

// ---- queries ----

void ItemController::getAll(int offset, const QString& codEmp, const QString& codPdf, const QString& codInt,
                            const Filtro& where) {
    // LSTITEM comes with the cost centre's description and leaves with the whole text.
    const QString sql =
        QStringLiteral(
            "SELECT I.*, I.CODPRO || ' - ' || IFNULL(PR.DESPRO, '') AS DESPRO, PR.UNDPRO AS UNDPRO, "
            "C.DESCCU AS LSTITEM, COUNT(*) OVER () AS NUMREG "
            "FROM F530IPF I "
            "JOIN F511PRO PR ON PR.CODEMP = I.CODEMP AND PR.CODCCU = I.CODCCU AND PR.CODPRO = I.CODPRO "
            "JOIN F515CCU C ON C.CODCCU = I.CODCCU AND C.CODEMP = I.CODEMP "
            "WHERE I.CODEMP = ? AND I.CODPDF = ? AND I.CODINT = ? AND I.DELITM = 'N' AND ") +
        where.texto() + QStringLiteral(" ORDER BY I.rowid LIMIT 50 OFFSET ?");
    // The order must follow the question marks in the text: the order's key, the filter's values,
    // then the offset. The filter text stands right after an AND, so it has to be a complete
    // condition even when nothing is filtered. NUMREG is a window count taken before LIMIT, so
    // each row of a page carries the full number of matches; a page past the end has no row and
    // thus no count.
    QVariantList valores{codEmp, codPdf, codInt};
    valores += where.valores;
    valores << offset;
    auto linhas = consulta<ItemPedido>(sql, valores);
    // LSTITEM is input and output here: textoDaLista reads the cost centre's description from it
    // and builds the whole text before the assignment replaces it. Running this twice over the
    // same row would nest the old text inside the new one.
    if (linhas)
        for (ItemPedido& i : *linhas)
            i.LSTITEM = textoDaLista(i, i.LSTITEM);
    setDataProvider(std::move(linhas));
}

double ItemController::getItemLista(const QString& codEmp, const QString& codPdf, const QString& codInt,
                                    const QString& codPro) {
    // Counts the product's rows in all cost centres of the order, so the result can exceed 1. Rows
    // marked removed do not count, which means a product that was only marked reads as absent. The
    // count is a double because it travels in Generico's VALOR.
    return servicoUmValor(
               QStringLiteral("SELECT COUNT(*) AS VALOR FROM F530IPF WHERE CODEMP = ? AND CODPDF = ? "
                              "AND CODINT = ? AND CODPRO = ? AND DELITM = 'N'"),
               {codEmp, codPdf, codInt, codPro})
        .VALOR;
}

void ItemController::getCentroCustoItens(const QString& codEmp, const QString& codPdf,
                                         const QString& codInt) {
    // Gives one row per cost centre, however many items it has. MIN(I.rowid) orders the centres by
    // their earliest item rather than by code or name.
    setDataProviderGenerico(consulta<Generico>(
        QStringLiteral("SELECT I.CODCCU AS VALOR, C.DESCCU AS TEXTO FROM F530IPF I "
                       "JOIN F515CCU C ON C.CODCCU = I.CODCCU AND C.CODEMP = I.CODEMP "
                       "WHERE I.CODEMP = ? AND I.CODPDF = ? AND I.CODINT = ? AND I.DELITM = 'N' "
                       "GROUP BY I.CODCCU, C.DESCCU ORDER BY MIN(I.rowid)"),
        {codEmp, codPdf, codInt}));
}

void ItemController::getTotalItensPorCentroCusto(const QString& codEmp, const QString& codPdf,
                                                 const QString& codInt, const QString& codCcu) {
    // With GROUP BY, a cost centre without remaining items gives no row at all, whereas a plain
    // SUM would give one row holding null. The sum is not rounded here.
    setDataProviderGenerico2(consulta<Generico>(
        QStringLiteral("SELECT CODCCU AS TEXTO, SUM(VLRTOT) AS VALOR FROM F530IPF "
                       "WHERE CODEMP = ? AND CODPDF = ? AND CODINT = ? AND CODCCU = ? AND DELITM = 'N' "
                       "GROUP BY CODCCU"),
        {codEmp, codPdf, codInt, codCcu}));
}

void ItemController::getImposto(const QString& codEmp, const QString& codCcu, const QString& codPro,
                                const Filtro& where) {
    // Filter values come last because the filter's text closes the WHERE. The rounding below
    // applies to what is listed; atualizaRecalculoItens reads ALIICM and ALIINA from F511IMP
    // itself, unrounded.
    QVariantList valores{codEmp, codCcu, codPro};
    valores += where.valores;
    setDataProviderImposto(consulta<Imposto>(
        QStringLiteral("SELECT CODEMP, CODCCU, CODPRO, ESTCID, ROUND(ALISTR, 2) AS ALISTR, "
                       "ROUND(ALIICM, 2) AS ALIICM, ROUND(ALIINA, 2) AS ALIINA, ROUND(CFTICM, 6) AS CFTICM "
                       "FROM F511IMP WHERE CODEMP = ? AND CODCCU = ? AND CODPRO = ? AND ") +
            where.texto(),
        valores));
}

// ---- writes ----

void ItemController::totaisSemTransacao(int codEmp, int codPdf, int codInt) {
    // Opens no Salvamento, so callers must run it inside theirs, after changing rows and before
    // confirma(). Items of 10.00 and 5.50 with DELITM 'N' and one of 3.00 with 'S' give TOTPDF
    // 15.5; with no remaining item both totals become 0, not null. If the order has no header row,
    // nothing is updated.
    executa(kTotaisDoCabecalho + QStringLiteral("WHERE CODEMP = ? AND CODPDF = ? AND CODINT = ?"),
            QVariantList{codEmp, codPdf, codInt});
}

void ItemController::atualizaTotalPedido(int codEmp, int codPdf, int codInt) {
    // For callers that changed items by a path that leaves the header alone, such as
    // copiaItensPedido. A single UPDATE needs no Salvamento to be atomic.
    totaisSemTransacao(codEmp, codPdf, codInt);
}

void ItemController::incluirItem(const ItemPedido& i) {
    // The insert and the header update belong together: confirma() comes after both, so a header
    // total is not confirmed without its item.
    Salvamento escrita(*this, QStringLiteral("itens"));
    // VLRTOT, VLRSTB and the flex values are stored as the caller computed them; nothing is
    // derived here. DELITM is not in the list and takes the table's default, while the totals
    // below count only rows holding 'N'.
    executa(
        QStringLiteral(
            "INSERT INTO F530IPF (CODEMP, CODCCU, CODPDF, CODPRO, CODINT, QTDPRO, VLRUNT, VLRTOT, USOFLX, "
            "QTDFAT, VLRFAT, MAXDCT, PRCVEN, PRCTAB, VLRSTB, TABCOS, CODCOS, GERFLX, ITMPRM, PDFNOV, CODPDV, "
            "SITIPF, SITFLX) VALUES (:CODEMP, :CODCCU, :CODPDF, :CODPRO, :CODINT, :QTDPRO, :VLRUNT, :VLRTOT, "
            ":USOFLX, :QTDFAT, :VLRFAT, :MAXDCT, :PRCVEN, :PRCTAB, :VLRSTB, :TABCOS, :CODCOS, :GERFLX, "
            ":ITMPRM, :PDFNOV, :CODPDV, :SITIPF, :SITFLX)"),
        QVariantMap{{QStringLiteral("CODEMP"), i.CODEMP}, {QStringLiteral("CODCCU"), i.CODCCU},
                    {QStringLiteral("CODPDF"), i.CODPDF}, {QStringLiteral("CODPRO"), i.CODPRO},
                    {QStringLiteral("CODINT"), i.CODINT}, {QStringLiteral("QTDPRO"), i.QTDPRO},
                    {QStringLiteral("VLRUNT"), i.VLRUNT}, {QStringLiteral("VLRTOT"), i.VLRTOT},
                    {QStringLiteral("USOFLX"), i.USOFLX}, {QStringLiteral("QTDFAT"), i.QTDFAT},
                    {QStringLiteral("VLRFAT"), i.VLRFAT}, {QStringLiteral("MAXDCT"), i.MAXDCT},
                    {QStringLiteral("PRCVEN"), i.PRCVEN}, {QStringLiteral("PRCTAB"), i.PRCTAB},
                    {QStringLiteral("VLRSTB"), i.VLRSTB}, {QStringLiteral("TABCOS"), i.TABCOS},
                    {QStringLiteral("CODCOS"), i.CODCOS}, {QStringLiteral("GERFLX"), i.GERFLX},
                    {QStringLiteral("ITMPRM"), i.ITMPRM}, {QStringLiteral("PDFNOV"), i.PDFNOV},
                    {QStringLiteral("CODPDV"), i.CODPDV}, {QStringLiteral("SITIPF"), i.SITIPF},
                    {QStringLiteral("SITFLX"), i.SITFLX}});
    totaisSemTransacao(i.CODEMP, i.CODPDF, i.CODINT);
    escrita.confirma();
}

void ItemController::marcaRemoverItem(const ItemPedido& i) {
    Salvamento escrita(*this, QStringLiteral("itens"));
    // The row stays in the table, so desmarcaRemoverItem can bring it back until removerItem
    // deletes it. CODCCU is part of the condition because one product may stand in several cost
    // centres of an order; without it all of them would be marked.
    executa(QStringLiteral("UPDATE F530IPF SET DELITM = 'S' WHERE CODEMP = :CODEMP AND CODCCU = :CODCCU "
                           "AND CODPDF = :CODPDF AND CODINT = :CODINT AND CODPRO = :CODPRO"),
            QVariantMap{{QStringLiteral("CODEMP"), i.CODEMP},
                        {QStringLiteral("CODCCU"), i.CODCCU},
                        {QStringLiteral("CODPDF"), i.CODPDF},
                        {QStringLiteral("CODINT"), i.CODINT},
                        {QStringLiteral("CODPRO"), i.CODPRO}});
    totaisSemTransacao(i.CODEMP, i.CODPDF, i.CODINT);
    escrita.confirma();
}

void ItemController::marcaRemoverTodosItens(int codPdf, int codInt) {
    // By order number and CODINT alone, whatever the company, as the suggestion relies on.
    Salvamento escrita(*this, QStringLiteral("itens"));
    executa(QStringLiteral("UPDATE F530IPF SET DELITM = 'S' WHERE CODPDF = ? AND CODINT = ?"),
            QVariantList{codPdf, codInt});
    // The condition leaves out the company just as the marking did. totaisSemTransacao handles one
    // company and would leave the other headers with their old totals. The subqueries still tie
    // each header to the items of its own company.
    executa(kTotaisDoCabecalho + QStringLiteral("WHERE CODPDF = ? AND CODINT = ?"),
            QVariantList{codPdf, codInt});
    escrita.confirma();
}

void ItemController::desmarcaRemoverItem(int codEmp, int codPdf, int codInt) {
    Salvamento escrita(*this, QStringLiteral("itens"));
    // Restores all marked rows of the order at once, whether they were marked singly or by
    // marcaRemoverTodosItens; there is no way here to restore just one.
    executa(QStringLiteral("UPDATE F530IPF SET DELITM = 'N'") + kChaveItem +
                QStringLiteral(" AND DELITM = 'S'"),
            QVariantList{codEmp, codPdf, codInt});
    totaisSemTransacao(codEmp, codPdf, codInt);
    escrita.confirma();
}

void ItemController::removerItem(int codEmp, int codPdf, int codInt) {
    Salvamento escrita(*this, QStringLiteral("itens"));
    // This is the point of no return: rows marked earlier are deleted, and desmarcaRemoverItem
    // finds nothing to restore afterwards. Marked rows were already outside the totals, so the
    // update that follows normally leaves the header's figures as they were.
    executa(QStringLiteral("DELETE FROM F530IPF") + kChaveItem + QStringLiteral(" AND DELITM = 'S'"),
            QVariantList{codEmp, codPdf, codInt});
    totaisSemTransacao(codEmp, codPdf, codInt);
    escrita.confirma();
}

void ItemController::deletaNaoSalvo(int codEmp, int codPdf, int codInt) {
    Salvamento escrita(*this, QStringLiteral("itens"));
    // Drops the rows added since the last save, whatever their DELITM. incluirItem had already
    // added them to the header, so the totals must be recomputed: with a saved item of 10 and a
    // new one of 5, TOTPDF goes from 15 back to 10.
    executa(QStringLiteral("DELETE FROM F530IPF") + kChaveItem + QStringLiteral(" AND PDFNOV = 'S'"),
            QVariantList{codEmp, codPdf, codInt});
    totaisSemTransacao(codEmp, codPdf, codInt);
    escrita.confirma();
}

void ItemController::atualizaNaoSalvo(int codEmp, int codPdf, int codInt) {
    // Once PDFNOV is 'N' the rows are out of deletaNaoSalvo's reach, and they begin to count as
    // purchases in sugestoes(), whose COMPRA reads only such rows. No amount changes, so the
    // header needs no update.
    executa(QStringLiteral("UPDATE F530IPF SET PDFNOV = 'N'") + kChaveItem +
                QStringLiteral(" AND PDFNOV = 'S'"),
            QVariantList{codEmp, codPdf, codInt});
}

void ItemController::copiaItensPedido(int codEmp, int codPdfOrigem, int codIntOrigem, int codPdfNovo,
                                      const QString& modo) {
    // Only "CT" copies the full quantities; any other mode copies what is pending. With QTDPRO 10,
    // QTDFAT 4, VLRUNT 2.5 and USOFLX 3, the pending copy has quantity 6, total 15 and flex 3 / 10
    // * 6 = 1.8.
    const bool todos = modo == QLatin1String("CT");
    // Pending quantities: what is left to invoice, its total and the flex in proportion.
    const QString valores = todos ? QStringLiteral("QTDPRO, VLRTOT, USOFLX, GERFLX")
                                  : QStringLiteral("QTDPRO - QTDFAT, ROUND((QTDPRO - QTDFAT) * VLRUNT, 3), "
                                                   "ROUND(USOFLX / QTDPRO * (QTDPRO - QTDFAT), 2), "
                                                   "ROUND(GERFLX / QTDPRO * (QTDPRO - QTDFAT), 2)");
    // The four expressions in valores must stay in the order of the last four columns named.
    // Copies start afresh: CODINT 0, nothing invoiced, no CODPDV, and PDFNOV 'S', so
    // deletaNaoSalvo can discard them. In pending mode, fully invoiced rows are skipped, which
    // also keeps a zero QTDPRO with nothing invoiced out of the division. Ordering by rowid keeps
    // the items in their original sequence, since getAll lists by rowid. The header totals are not
    // touched.
    executa(QStringLiteral(
                "INSERT INTO F530IPF (CODEMP, CODCCU, CODPRO, CODPDF, CODINT, QTDFAT, VLRFAT, PDFNOV, "
                "CODPDV, SITIPF, SITFLX, VLRUNT, MAXDCT, PRCVEN, PRCTAB, VLRSTB, TABCOS, CODCOS, ITMPRM, "
                "QTDPRO, VLRTOT, USOFLX, GERFLX) "
                "SELECT CODEMP, CODCCU, CODPRO, ?, 0, 0, 0, 'S', 0, 'D', 'N', VLRUNT, MAXDCT, PRCVEN, "
                "PRCTAB, VLRSTB, TABCOS, CODCOS, ITMPRM, ") +
                valores + QStringLiteral(" FROM F530IPF WHERE CODEMP = ? AND CODPDF = ? AND CODINT = ?") +
                (todos ? QString() : QStringLiteral(" AND QTDPRO > QTDFAT")) +
                QStringLiteral(" ORDER BY rowid"),
            QVariantList{codPdfNovo, codEmp, codPdfOrigem, codIntOrigem});
}

// ---- repricing ----

double ItemController::precisaAtualizarItens(const QString& codEmp, const QString& codPdf,
                                             const QString& codInt, const QString& codUsu,
                                             const QString& codTab, const QString& retPdv,
                                             const QString& codOpe, const QString& codCon) {
    // The need test measures against the table row's own maximum discount, not the band maximum.
    QSqlQuery q =
        executa(QStringLiteral("WITH ") + precoLiquido() +
                    QStringLiteral(
                        "SELECT COUNT(*) AS VALOR FROM F530IPF I "
                        "JOIN PRECO P ON P.CODEMP = I.CODEMP AND P.CODCCU = I.CODCCU AND P.CODPRO = I.CODPRO "
                        "WHERE I.CODEMP = :CODEMP AND I.CODPDF = :CODPDF AND I.CODINT = :CODINT "
                        "AND I.VLRUNT < ROUND(P.PRCLIQ * (1 - P.MAXDCT / 100.0), 3)"),
                parametrosPreco(codEmp, codPdf, codInt, codUsu, codTab, retPdv, codOpe, codCon));
    // VALOR counts the items priced below their floor. With PRCLIQ 85.5 and MAXDCT 10 the floor is
    // 76.95, so an item at 76.94 counts and one at 76.95 does not.
    auto linhas = Registro::lista(Registro::mapeia<Generico>(q));
    // Copied before the list is moved into the provider on the next line; reading linhas after
    // that move would not give the row.
    const Generico primeiro = linhas ? linhas->first() : Generico();
    setDataProviderGenerico(std::move(linhas));
    setItemGenerico(primeiro);
    return primeiro.VALOR;
}

void ItemController::atualizaRecalculoItens(const QString& codEmp, const QString& codPdf,
                                            const QString& codInt, const QString& codUsu,
                                            const QString& codTab, const QString& retPdv,
                                            const QString& codOpe, const QString& codCon,
                                            const QString& estCid) {
    QVariantMap parametros = parametrosPreco(codEmp, codPdf, codInt, codUsu, codTab, retPdv, codOpe, codCon);
    // precoLiquido() does not use this name, so the shared map lacks it. It sits in the ON clause
    // of the LEFT JOIN: moved to the WHERE, it would drop items without an F511IMP row, which now
    // stay with VLRSTB 0.
    parametros.insert(QStringLiteral(":ESTCID"), estCid);
    // A price below PISO is raised to it and other prices stay, so repricing does not lower one.
    // With PRCLIQ 85.5, TABCOS 10, MAXFAI 20, quantity 2 and an old price of 60: PRCFAI is 76.95,
    // PISO and the new price 68.4, VLRTOT 136.8. The new price is 8.55 under PRCFAI, so USOFLX is
    // 17.1 and GERFLX 0; above PRCFAI it would be the reverse. With ALIICM 10 and ALIINA 5, VLRSTB
    // is 136.8 * 1.1 = 150.48, of which 5% gives 7.52.
    QSqlQuery q = executa(
        QStringLiteral("WITH ") + precoLiquido() +
            QStringLiteral(
                ", CALC AS (SELECT I.rowid AS RID, I.CODEMP, I.CODCCU, I.CODPDF, I.CODINT, I.CODPRO, "
                "I.DELITM, "
                "I.QTDPRO AS QTD, I.VLRUNT AS VLRANT, X.ALIICM, X.ALIINA, "
                "ROUND(P.PRCLIQ * (1 - I.TABCOS / 100.0), 3) AS PRCFAI, "
                "ROUND(P.PRCLIQ * (1 - P.MAXFAI / 100.0), 3) AS PISO "
                "FROM F530IPF I "
                "JOIN PRECO P ON P.CODEMP = I.CODEMP AND P.CODCCU = I.CODCCU AND P.CODPRO = I.CODPRO "
                "LEFT JOIN F511IMP X ON X.CODEMP = I.CODEMP AND X.CODCCU = I.CODCCU AND X.CODPRO = I.CODPRO "
                "AND X.ESTCID = :ESTCID "
                "WHERE I.CODEMP = :CODEMP AND I.CODPDF = :CODPDF AND I.CODINT = :CODINT), "
                "NOVO AS (SELECT CALC.*, CASE WHEN VLRANT < PISO THEN PISO ELSE VLRANT END AS VLRNOV FROM "
                "CALC) "
                "SELECT RID, CODEMP, CODCCU, CODPDF, CODINT, CODPRO, DELITM, PRCFAI AS PRCVEN, VLRNOV AS "
                "VLRUNT, "
                "QTD * VLRNOV AS VLRTOT, "
                "CASE WHEN PRCFAI < VLRNOV THEN ROUND((VLRNOV - PRCFAI) * QTD, 2) ELSE 0 END AS GERFLX, "
                "CASE WHEN PRCFAI > VLRNOV THEN ROUND((PRCFAI - VLRNOV) * QTD, 2) ELSE 0 END AS USOFLX, "
                "IFNULL(ROUND(ROUND(VLRNOV * QTD * (1 + ALIICM / 100.0), 2) * ALIINA / 100.0, 2), 0) AS "
                "VLRSTB "
                "FROM NOVO ORDER BY RID"),
        parametros);

    // Each computed row is written back to the very row it came from (by rowid): two rows of one
    // product in different cost centres must not overwrite each other.
    struct Escrita {
        // Kept as the QVariant the engine returned and bound back unchanged.
        QVariant rid;
        // The values for one UPDATE in the order of its question marks: those of novos, then the
        // rowid.
        QVariantList valores;
    };
    QList<ItemPedido> calculados;
    QList<Escrita> escritas;
    std::vector<Registro::Coluna> cols;
    // The order must match the SET list of the UPDATE below. The values are bound by position, so
    // swapping two names here would silently store one figure in the other's column.
    static const char* const novos[] = {"PRCVEN", "VLRUNT", "VLRTOT", "GERFLX", "USOFLX", "VLRSTB"};
    while (q.next()) {
        // The match between columns and properties is worked out once, on the first row, and
        // reused, since all rows of a result share the same columns.
        if (calculados.isEmpty())
            cols = Registro::colunas(ItemPedido::staticMetaObject, q.record());
        // Only properties that the query returns are filled. The quantity, for one, is used in the
        // calculation but not selected, so QTDPRO keeps its default in the published rows; they
        // are not complete items to be written back whole.
        ItemPedido r;
        for (const Registro::Coluna& c : cols)
            Registro::atribui(&r, c.propriedade, q.value(c.indice));
        Escrita e{q.value(QStringLiteral("RID")), {}};
        for (const char* n : novos)
            e.valores << q.value(QLatin1String(n));
        // Goes last because the rowid is the final placeholder, in the WHERE.
        e.valores << e.rid;
        calculados << r;
        escritas << e;
    }
    // All rows are in memory by now. Closing the query first means the updates do not run under an
    // open read of the same table.
    q.finish();
    // Published before the early return, so a recalculation that matched nothing also replaces the
    // list of the previous one.
    setDataProviderRecalculo(Registro::lista(calculados));
    // Without rows no Salvamento is opened, and the header and the current item stay as they were.
    if (escritas.isEmpty())
        return;

    Salvamento escrita(*this, QStringLiteral("itens"));
    for (const Escrita& e : escritas)
        executa(
            QStringLiteral("UPDATE F530IPF SET PRCVEN = ?, VLRUNT = ?, VLRTOT = ?, GERFLX = ?, USOFLX = ?, "
                           "VLRSTB = ? WHERE rowid = ?"),
            e.valores);
    // The same update as totaisSemTransacao, which takes integers; the codes here are strings and
    // are bound as they came. It has to follow the loop, because it sums the VLRTOT and USOFLX
    // just written.
    executa(kTotaisDoCabecalho + QStringLiteral("WHERE CODEMP = ? AND CODPDF = ? AND CODINT = ?"),
            QVariantList{codEmp, codPdf, codInt});
    escrita.confirma();
    // last() needs a non-empty list. The early return covers that, since calculados and escritas
    // grow together. The item shown is the one with the highest rowid, with only the recalculated
    // properties filled.
    setItem(calculados.last());
}

// ---- suggestion ----

int ItemController::verificaSugestao(int codCli) {
    // Runs the same text and the same QTDSUG > 0 test as sugestaoPedido, but writes nothing. An
    // order with all its products at or above their average level gives 0.
    QSqlQuery q =
        executa(sugestoes() + QStringLiteral("SELECT COUNT(*) AS VALOR FROM SUGESTAO WHERE QTDSUG > 0"),
                QVariantList{codCli});
    auto linhas = Registro::lista(Registro::mapeia<Generico>(q));
    // As in precisaAtualizarItens, the row is copied out before the list is moved away.
    const Generico primeiro = linhas ? linhas->first() : Generico();
    setDataProviderGenerico(std::move(linhas));
    setItemGenerico(primeiro);
    return static_cast<int>(primeiro.VALOR);
}

void ItemController::sugestaoPedido(int codCli, int codPdf, int codInt) {
    // marcaRemoverTodosItens opens its own Salvamento inside this one, so the two must be able to
    // nest.
    Salvamento escrita(*this, QStringLiteral("itens"));
    // Has to come before the insert: run afterwards, it would mark the suggested rows as removed
    // too. It also takes the order's current items out of COMPRA, which reads only DELITM 'N', so
    // their prices do not feed the suggestion. In the insert, the quantity is rounded before it is
    // multiplied: 18.6 at 2.5 gives quantity 19 and VLRTOT 47.5, so the two agree.
    marcaRemoverTodosItens(codPdf, codInt);
    // The suggested items always go to company 1: the system's own rule.
    executa(sugestoes() +
                QStringLiteral(
                    "INSERT INTO F530IPF (CODEMP, CODCCU, CODPRO, CODPDF, CODINT, QTDPRO, VLRUNT, VLRTOT, "
                    "USOFLX, QTDFAT, VLRFAT, MAXDCT, PRCVEN, PRCTAB, VLRSTB, TABCOS, CODCOS, GERFLX, ITMPRM, "
                    "PDFNOV, CODPDV, SITIPF, SITFLX) "
                    "SELECT 1, CODCCU, CODPRO, ?, ?, ROUND(QTDSUG), VLRUNT, ROUND(QTDSUG) * VLRUNT, 0, 0, "
                    "0, MAXDCT, PRCVEN, PRCTAB, VLRSTB, TABCOS, CODCOS, GERFLX, ITMPRM, 'S', 0, 'D', 'N' "
                    "FROM SUGESTAO WHERE QTDSUG > 0"),
            QVariantList{codCli, codPdf, codInt});
    // Sums without comparing companies, unlike kTotaisDoCabecalho: the new rows belong to company
    // 1, and a header of another company would otherwise get 0. TOTFLX needs no update, because
    // the marking step set it to 0 and the new rows have USOFLX 0.
    executa(QStringLiteral(
                "UPDATE F530PDF SET TOTPDF = ROUND(IFNULL((SELECT SUM(I.VLRTOT) FROM F530IPF I "
                "WHERE I.CODPDF = F530PDF.CODPDF AND I.CODINT = F530PDF.CODINT AND I.DELITM = 'N'), 0), 2) "
                "WHERE CODPDF = ? AND CODINT = ?"),
            QVariantList{codPdf, codInt});
    escrita.confirma();
}

// ---- export ----

void ItemController::getItemExportacao(const QString& codEmp) {
    using namespace Dialeto;
    // This is SQL source, not output: placed between two column expressions, it makes the engine
    // write a comma between their values.
    const QString virgula = QStringLiteral(" || ',' || ");
    // Each entry fills the column at the same position in cabeca, 25 in both, so one cannot be
    // changed without the other. SITIPF and SITFLX are taken from the order's header P, not from
    // the item's own columns, and CODINT, CODVEN and CODNOW come from the header as well.
    const QStringList valores{numero(QStringLiteral("I.CODEMP")),  numero(QStringLiteral("I.CODCCU")),
                              numero(QStringLiteral("I.CODPDF")),  numero(QStringLiteral("I.CODPRO")),
                              numero(QStringLiteral("P.CODINT")),  texto(QStringLiteral("PR.DESPRO")),
                              texto(QStringLiteral("PR.UNDPRO")),  numero(QStringLiteral("P.CODVEN")),
                              numero(QStringLiteral("I.TABCOS")),  numero(QStringLiteral("I.CODCOS")),
                              numero(QStringLiteral("I.QTDPRO")),  numero(QStringLiteral("I.VLRUNT")),
                              numero(QStringLiteral("I.VLRTOT")),  numero(QStringLiteral("I.USOFLX")),
                              numero(QStringLiteral("I.QTDFAT")),  numero(QStringLiteral("I.VLRFAT")),
                              numero(QStringLiteral("PR.FATPRO")), numero(QStringLiteral("I.MAXDCT")),
                              numero(QStringLiteral("I.PRCVEN")),  numero(QStringLiteral("I.PRCTAB")),
                              texto(QStringLiteral("P.CODNOW")),   numero(QStringLiteral("I.CODPDV")),
                              texto(QStringLiteral("P.SITPDF")),   texto(QStringLiteral("P.SITFLX")),
                              numero(QStringLiteral("I.VLRSTB"))};
    const QString b22(22, QLatin1Char(' '));
    // The result is one complete INSERT statement per item, returned as TEXTO. This text is placed
    // between single quotes in the SELECT below, so an apostrophe in it would end the literal
    // early. Only items whose CODINT is 0, empty or null are exported. The single bound value,
    // codEmp, fills the question mark handed to condicaoExportavel; a further placeholder would
    // need its value in the same position.
    const QString cabeca = QStringLiteral("INSERT INTO F530IPF (CODEMP, CODCCU, CODPDF, CODPRO, CODINT,") +
                           b22 + QStringLiteral("DESPRO, UNDPRO, CODVEN, TABCOS, CODCOS,") + b22 +
                           QStringLiteral("QTDPRO, VLRUNT, VLRTOT, USOFLX, QTDFAT,") + b22 +
                           QStringLiteral("VLRFAT, FATPRO, MAXDCT, PRCVEN, PRCTAB,") + b22 +
                           QStringLiteral("CODNOW, CODPDV, SITIPF, SITFLX, VLRSTB) VALUES (");
    // Items go out only with their order's header statement: the server must never receive
    // items of an order it does not get, nor an order without some of its items.
    setDataProviderGenerico(consulta<Generico>(
        QStringLiteral("SELECT '") + cabeca + QStringLiteral("' || ") + valores.join(virgula) +
            QStringLiteral(
                " || ')' AS TEXTO FROM F530IPF I "
                "JOIN F511PRO PR ON PR.CODPRO = I.CODPRO AND PR.CODCCU = I.CODCCU AND PR.CODEMP = I.CODEMP "
                "JOIN F530PDF P ON P.CODEMP = I.CODEMP AND P.CODPDF = I.CODPDF "
                "WHERE IFNULL(I.CODINT, '') IN (0, '') AND ") +
            PedidoController::condicaoExportavel(QStringLiteral("P"), QStringLiteral("?")) +
            QStringLiteral(" ORDER BY P.CODPDF, P.CODINT, I.rowid"),
        {codEmp}));
}
