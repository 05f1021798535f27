/*
 * Lists, numbers, writes, deletes and exports order headers (F530PDF), and reads the reference
 * lists, flex balances and totals that go with an order. Queries put their rows into lists through
 * setters that emit change signals; the single-figure queries run through umValor and return text.
 * Filter text is spliced into the SQL while its values are bound by position, so each value list
 * must follow the order of the markers. Shared condition builders decide both which orders are
 * exported and which getPedidosRetidos reports as held back.
 */
#include "controllers/PedidoController.h"

#include "controllers/Dialeto.h"

#include <QLocale>
#include <QSqlError>
#include <cmath>

namespace {
// Takes `a` by value so that a braced list can be passed and extended. The filter's values passed
// as `b` follow the fixed ones, as their markers do in the SQL.
QVariantList junta(QVariantList a, const QVariantList& b) {
    a += b;
    return a;
}

const QString kBlocoLista = QStringLiteral("             "); // 13 blanks between the pieces of LSTPED
} // namespace

void PedidoController::OnPostConstruct() {
    setItem(Pedido());
    m_itemPed = ItemPedido();
}

// ---- fields ----

void PedidoController::setDataProvider(std::optional<QList<Pedido>> l) {
    // Called in the setter, so it also runs when getCodPdf replaces the list outside the paging of
    // getAll.
    esqueceContagem();
    m_dataProvider = std::move(l);
    emit dataProviderChanged();
}
void PedidoController::setDataProvider2(std::optional<QList<SaldoFlx>> l) {
    m_dataProvider2 = std::move(l);
    emit dataProvider2Changed();
}
void PedidoController::setDataProviderTransacao(std::optional<QList<Transacao>> l) {
    m_dataProviderTransacao = std::move(l);
    emit dataProviderTransacaoChanged();
}
void PedidoController::setDataProviderTransacaoCli(std::optional<QList<Pedido>> l) {
    m_dataProviderTransacaoCli = std::move(l);
    emit dataProviderTransacaoCliChanged();
}
void PedidoController::setDataProviderOperacao(std::optional<QList<Operacao>> l) {
    m_dataProviderOperacao = std::move(l);
    emit dataProviderOperacaoChanged();
}
void PedidoController::setDataProviderCondicao(std::optional<QList<Condicao>> l) {
    m_dataProviderCondicao = std::move(l);
    emit dataProviderCondicaoChanged();
}
void PedidoController::setDataProviderVendedor(std::optional<QList<Generico>> l) {
    m_dataProviderVendedor = std::move(l);
    emit dataProviderVendedorChanged();
}
void PedidoController::setItem(const Pedido& p) {
    m_item = p;
    emit itemChanged();
}

QStringList PedidoController::SituacaoList() const {
    return {QStringLiteral("TODOS"), QStringLiteral("Cancelado"), QStringLiteral("Digitado"),
            QStringLiteral("Enviado"), QStringLiteral("Faturado")};
}

// ---- headers ----

namespace {
// An order is listed with its customer; one typed here is listed also when its customer row is
// gone (a customer sent and not brought back under a key it can be found by), so that it can
// still be opened, given a customer and sent.
const char* const kListado = "(C.rowid IS NOT NULL OR IFNULL(P.CODINT, 0) IN (0, ''))";
// Spliced between single quotes in the SQL of getAll, so an apostrophe in it would end the
// literal. It has a non-ASCII letter and therefore goes through fromUtf8, not QLatin1String.
const char* const kSemCliente = "CLIENTE NÃO ENCONTRADO - abra e escolha o cliente";
} // namespace

void PedidoController::getAll(int offset, const QString& codVen, const QString& codEmp, const Filtro& condicao,
                              Contagem contagem) {
    // The left join keeps an order whose customer is missing; C.rowid is then null and selects the
    // fallback text. The IFNULLs are needed because || with a null makes the whole text null.
    // CODPDF and CODINT settle the order within one date; without them a row could show up on two
    // pages or on none.
    const QString sql =
        QStringLiteral(
            "SELECT P.*, CASE WHEN C.rowid IS NULL THEN '%3' ELSE P.CODCLI || ' - ' || IFNULL(C.RAZCLI, '') END "
            "AS LSTCLI, "
            "'Pedido: ' || IFNULL(P.CODPDF, '') || '%1' || 'Data: ' || IFNULL(STRFTIME('%d/%m/%Y', P.DATPDF), '') || "
            "'%1' || 'Cod.Interno: ' || IFNULL(P.CODINT, '') AS LSTPED "
            "FROM F530PDF P LEFT JOIN F510CLI C ON C.CODCLI = P.CODCLI AND C.CODNOV = P.CODNOV "
            "WHERE P.CODEMP = ? AND (P.CODVEN = ? OR P.VENSUB = ?) AND %4 AND %2 "
            "ORDER BY P.DATPDF DESC, P.CODPDF DESC, P.CODINT DESC LIMIT ? OFFSET ?")
            .arg(kBlocoLista, condicao.texto(), QString::fromUtf8(kSemCliente), QLatin1String(kListado));
    // kListado stands before the filter but holds no marker, so the filter's values come straight
    // after the salesperson's, and page size and offset come last.
    QVariantList v = junta({codEmp, codVen, codVen}, condicao.valores);
    auto linhas = consulta<Pedido>(sql, v + QVariantList{tamanhoPagina, offset});
    guardaContada(std::move(linhas), contagem, sqlContagem(condicao), junta({codEmp, codEmp, codVen, codVen}, condicao.valores),
                  m_dataProvider,
                  [this](auto l) { setDataProvider(std::move(l)); });
}

// The joins and aliases are those of getAll, so the same filter text fits both. An order without a
// customer row is tested on its own company, as C.CODEMP is null there. The values are the company
// twice, the salesperson twice, then the filter's.
QString PedidoController::sqlContagem(const Filtro& condicao) {
    // NUMREG tests the company on the customer row, the rows on the order row: the list's own rule.
    return QStringLiteral("SELECT COUNT(*) FROM F530PDF P LEFT JOIN F510CLI C ON C.CODCLI = P.CODCLI AND C.CODNOV = P.CODNOV "
                          "WHERE (C.CODEMP = ? OR (C.rowid IS NULL AND P.CODEMP = ?)) "
                          "AND (P.CODVEN = ? OR P.VENSUB = ?) AND ") +
           QLatin1String(kListado) + QStringLiteral(" AND ") + condicao.texto();
}

// The next number is one above the highest where codVen is the salesperson or VENSUB: 41 gives 42,
// no orders give 1. It is not reserved, so two calls before an insert return the same number. The
// one-row result also replaces the order list and the current item.
int PedidoController::getCodPdf(const QString& codVen, const QString& codEmp, const Filtro& condicao) {
    auto linhas = consulta<Pedido>(
        QStringLiteral("SELECT IFNULL(MAX(P.CODPDF), 0) + 1 AS CODPDF FROM F530PDF P "
                       "WHERE (P.CODVEN = ? OR P.VENSUB = ?) AND P.CODEMP = ? AND %1")
            .arg(condicao.texto()),
        junta({codVen, codVen, codEmp}, condicao.valores));
    const Pedido linha = linhas ? linhas->first() : Pedido();
    setDataProvider(std::move(linhas));
    setItem(linha);
    return linha.CODPDF;
}

namespace {
// The 23 columns written by both insert and update (CODNOW is written once, at insert).
const char* const kColunas[] = {"CODINT", "CODEMP", "CODPDF", "DATPDF", "CODCLI", "CODNOV", "NOWCLI", "TOTPDF",
                                "TOTFLX", "CODTRA", "CODCON", "CODOPE", "SITPDF", "CODVEN", "OBSCLI", "MOTCAN",
                                "SITFLX", "DATFAT", "DATENT", "PDFORC", "RETPDV", "VENSUB", "PDFNOV"};

// Reads each column through the Pedido property of the same name, so both spellings must match
// exactly. A name without a property still compiles and yields an invalid value.
QVariantMap parametros(const Pedido& p) {
    QVariantMap m;
    for (const char* c : kColunas) {
        const QMetaProperty mp = Pedido::staticMetaObject.property(Pedido::staticMetaObject.indexOfProperty(c));
        m.insert(QLatin1String(c), mp.readOnGadget(&p));
    }
    return m;
}
} // namespace

int PedidoController::incluiPedido(const Pedido& p) {
    QStringList nomes, marcas;
    for (const char* c : kColunas) {
        nomes << QLatin1String(c);
        // The marker is the column name after a colon, the same key that parametros uses. Both
        // lists grow in step, so each column lines up with its value.
        marcas << QLatin1Char(':') + QLatin1String(c);
    }
    nomes << QStringLiteral("CODNOW");
    marcas << QStringLiteral(":CODNOW");
    QVariantMap m = parametros(p);
    m.insert(QStringLiteral("CODNOW"), p.CODNOW);
    return executa(QStringLiteral("INSERT INTO F530PDF (%1) VALUES (%2)").arg(nomes.join(u", "), marcas.join(u", ")), m)
        .numRowsAffected();
}

int PedidoController::atualizaPedido(const Pedido& p) {
    QStringList sets;
    for (const char* c : kColunas)
        sets << QLatin1String(c) + QStringLiteral(" = :") + QLatin1String(c);
    QVariantMap m = parametros(p);
    // SET also writes the key columns, so the WHERE has its own CHAVE_ names and no marker occurs
    // twice. Both sides come from the same object: this method cannot renumber an order, and a
    // Pedido whose key matches no row returns 0.
    m.insert(QStringLiteral("CHAVE_CODEMP"), p.CODEMP);
    m.insert(QStringLiteral("CHAVE_CODPDF"), p.CODPDF);
    m.insert(QStringLiteral("CHAVE_CODINT"), p.CODINT);
    return executa(QStringLiteral("UPDATE F530PDF SET %1 WHERE CODEMP = :CHAVE_CODEMP AND CODPDF = :CHAVE_CODPDF "
                                  "AND CODINT = :CHAVE_CODINT")
                       .arg(sets.join(u", ")),
                   m)
        .numRowsAffected();
}

int PedidoController::deletaPedido(const Pedido& p) {
    const QVariantList chave{p.CODEMP, p.CODPDF, p.CODINT};
    // Items and header go together: a failure in between must not leave a header without its items.
    Salvamento escrita(*this, QStringLiteral("pedido"));
    executa(QStringLiteral("DELETE FROM F530IPF WHERE CODEMP = ? AND CODPDF = ? AND CODINT = ?"), chave);
    // Only header rows are counted, so the result is 0 when there is no header, even if item rows
    // were deleted.
    const int n =
        executa(QStringLiteral("DELETE FROM F530PDF WHERE CODEMP = ? AND CODPDF = ? AND CODINT = ?"), chave)
            .numRowsAffected();
    // Reached only after both deletes, since an exception from either leaves the method earlier.
    escrita.confirma();
    return n;
}

int PedidoController::deletaNaoSalvo() {
    return executa(QStringLiteral("DELETE FROM F530PDF WHERE PDFNOV = 'S'")).numRowsAffected();
}

bool PedidoController::temItemPendente(int codPdf, int codInt) {
    // QTDPRO 10 with QTDFAT 4 counts as pending, 10 with 10 does not. A null in either makes the
    // comparison null, and the item is not counted.
    QSqlQuery q = executa(QStringLiteral("SELECT EXISTS (SELECT 1 FROM F530IPF WHERE CODPDF = ? AND CODINT = ? "
                                         "AND QTDPRO > QTDFAT)"),
                          {codPdf, codInt});
    return q.next() && q.value(0).toBool();
}

QString PedidoController::getSituacao(const QString& situacao) {
    if (situacao == QLatin1String("Cancelado"))
        return QStringLiteral("C");
    if (situacao == QLatin1String("Digitado"))
        return QStringLiteral("D");
    if (situacao == QLatin1String("Enviado"))
        return QStringLiteral("E");
    if (situacao == QLatin1String("Faturado"))
        return QStringLiteral("F");
    return QStringLiteral("T");
}

// ---- reference data ----

void PedidoController::getTransacao(const QString& codEmp, const Filtro& condicao) {
    setDataProviderTransacao(consulta<Transacao>(
        QStringLiteral("SELECT CODTRA, CODEMP, DESTRA, GERBON, DESFLX, GERTIT FROM F513TRA WHERE CODEMP = ? AND %1")
            .arg(condicao.texto()),
        junta({codEmp}, condicao.valores)));
}

void PedidoController::getTransacaoCliente(const QString& codEmp, const QString& codCli, const QString& codNov) {
    // DATE() drops the time of day, so orders from 09:00 and 17:00 of the customer's latest day
    // both come back and the list can hold several rows. Only the three selected codes are read
    // from the table.
    setDataProviderTransacaoCli(consulta<Pedido>(
        QStringLiteral("SELECT CODOPE, CODTRA, CODCON FROM F530PDF WHERE CODEMP = ? AND CODCLI = ? AND CODNOV = ? "
                       "AND DATE(DATPDF) = (SELECT MAX(DATE(DATPDF)) FROM F530PDF "
                       "WHERE CODEMP = ? AND CODCLI = ? AND CODNOV = ?)"),
        {codEmp, codCli, codNov, codEmp, codCli, codNov}));
}

void PedidoController::getOperacao(const QString& codEmp, const QString& codCli, const Filtro& condicao) {
    setDataProviderOperacao(consulta<Operacao>(
        QStringLiteral("SELECT O.CODOPE, O.CODEMP, O.NOMOPE, O.TEMFLU FROM F513OPE O WHERE O.CODEMP = ? "
                       "AND O.CODOPE IN (SELECT L.CODOPE FROM F510OPC L WHERE L.CODCLI = ? AND L.CODEMP = ?) "
                       "AND %1 ORDER BY O.NOMOPE")
            .arg(condicao.texto()),
        junta({codEmp, codCli, codEmp}, condicao.valores)));
}

double PedidoController::getOperacaoCentroCusto(const QString& codEmp, const QString& codCcu, const QString& codOpe) {
    return servicoUmValor(QStringLiteral("SELECT COUNT(*) AS VALOR FROM F513OCU "
                                         "WHERE CODEMP = ? AND CODCCU = ? AND CODOPE = ?"),
                          {codEmp, codCcu, codOpe})
        .VALOR;
}

QString PedidoController::getOperacaoCentroCustoDescricao(const QString& codEmp, const QString& codCcu,
                                                          const QString& codCli) {
    auto linhas = consulta<Generico>(
        QStringLiteral("SELECT DISTINCT O.NOMOPE AS TEXTO FROM F513OPE O "
                       "JOIN F510OPC L ON L.CODOPE = O.CODOPE AND L.CODEMP = O.CODEMP "
                       "WHERE L.CODCLI = ? AND O.CODOPE IN "
                       "(SELECT U.CODOPE FROM F513OCU U WHERE U.CODCCU = ? AND U.CODEMP = ?) "
                       "ORDER BY O.NOMOPE"),
        {codCli, codCcu, codEmp});
    // Returns before the setter below, so with no rows dataProviderGenerico keeps its previous
    // list.
    if (!linhas)
        return QStringLiteral("");
    QString texto;
    for (qsizetype i = 0; i < linhas->size(); ++i) {
        // The line break comes after every third name: A to E give "A,B,C,", a new line, then
        // "D,E".
        if (i > 0)
            texto += (i % 3 == 0) ? QStringLiteral(",\n") : QStringLiteral(",");
        texto += linhas->at(i).TEXTO;
    }
    setDataProviderGenerico(std::move(linhas));
    return texto;
}

void PedidoController::getCondicao(const QString& codEmp, const QString& codCli, const Filtro& condicao) {
    // A customer with an exclusive condition gets that one plus the general ones with SEMDBT 'S'.
    // A customer without one gets all general ones; those with SEMDBT 'S' are then in both of the
    // first two sets, and UNION keeps them once.
    const QString cond = condicao.texto();
    // (general without title UNION general when the customer has no exclusive one) UNION ALL exclusive:
    // the compound runs left to right, so only the first two sets lose their duplicates.
    const QString sql =
        QStringLiteral(
            "SELECT P.CODEMP, P.CODCON, P.DESCON, P.PDVMIN, P.MAXDIA, P.SEMDBT FROM F513CON P "
            "WHERE P.CODEMP = ? AND P.TIPCON = 'N' AND P.SEMDBT = 'S' AND %1 "
            "UNION "
            "SELECT P.CODEMP, P.CODCON, P.DESCON, P.PDVMIN, P.MAXDIA, P.SEMDBT FROM F513CON P "
            "WHERE P.CODEMP = ? AND P.TIPCON = 'N' AND NOT EXISTS (SELECT 1 FROM F510CPC L "
            "JOIN F513CON X ON X.CODCON = L.CODCON AND X.CODEMP = L.CODEMP "
            "WHERE L.CODEMP = ? AND L.CODCLI = ? AND X.TIPCON = 'E') AND %1 "
            "UNION ALL "
            "SELECT P.CODEMP, P.CODCON, X.DESCON, X.PDVMIN, X.MAXDIA, X.SEMDBT FROM F510CPC P "
            "JOIN F513CON X ON X.CODCON = P.CODCON AND X.CODEMP = P.CODEMP "
            "WHERE P.CODEMP = ? AND P.CODCLI = ? AND X.TIPCON = 'E' AND %1")
            .arg(cond);
    // The filter is spliced in three times, so its values are bound three times, each after the
    // markers of its own set. In the last set P is F510CPC instead of F513CON, so a filter may
    // only name columns that both tables have.
    QVariantList v = junta({codEmp}, condicao.valores);
    v = junta(junta(v, {codEmp, codEmp, codCli}), condicao.valores);
    v = junta(junta(v, {codEmp, codCli}), condicao.valores);
    setDataProviderCondicao(consulta<Condicao>(sql, v));
}

void PedidoController::getVendedor(const QString& codVen) {
    setDataProviderVendedor(
        consulta<Generico>(QStringLiteral("SELECT NOMVEN AS TEXTO FROM F512VEN WHERE CODVEN = ?"), {codVen}));
}

void PedidoController::getTodosVendedores(const Filtro& condicao) {
    // Shares its list with getVendedor, so the later call replaces the earlier result. TEXTO reads
    // like "12 - NAME", with the code alone in VALOR.
    setDataProviderVendedor(consulta<Generico>(
        QStringLiteral("SELECT CODVEN || ' - ' || IFNULL(NOMVEN, '') AS TEXTO, CODVEN AS VALOR FROM F512VEN "
                       "WHERE %1 ORDER BY NOMVEN")
            .arg(condicao.texto()),
        condicao.valores));
}

// ---- flex, totals, release code ----

QString PedidoController::textoNumero(double v) {
    // NaN comes from umValor when the query gave no row. Other values use as few digits as they
    // need and no exponent: 10.50 gives "10.5" and 3.0 gives "3".
    if (std::isnan(v))
        return QStringLiteral("NaN");
    // + 0.0 turns a rounded -0 into 0.
    return QString::number(v + 0.0, 'f', QLocale::FloatingPointShortest);
}

// The query must name its column SALDOFLX, the field read here. Each call also replaces
// dataProvider2, which therefore holds the last figure asked for, whichever method asked.
QString PedidoController::umValor(const QString& sql, const QVariantList& valores) {
    auto linhas = consulta<SaldoFlx>(sql, valores);
    const double v = linhas ? linhas->first().SALDOFLX : std::numeric_limits<double>::quiet_NaN();
    setDataProvider2(std::move(linhas));
    return textoNumero(v);
}

QString PedidoController::getSaldoFlx(const QString& codEmp, const QString& codVen) {
    // Only the order's own salesperson is charged; generated flex does not add to the balance.
    return umValor(QStringLiteral(
                       "SELECT ROUND(IFNULL(V.CNTSAL, 0) - IFNULL((SELECT SUM(I.USOFLX) FROM F530PDF P "
                       "JOIN F530IPF I ON I.CODEMP = P.CODEMP AND I.CODPDF = P.CODPDF AND I.CODINT = P.CODINT "
                       "WHERE P.CODEMP = V.CODEMP AND P.CODVEN = V.CODVEN AND I.SITFLX = 'N' AND P.SITFLX = 'N' "
                       "AND I.DELITM IS NOT 'S'), 0), 2) AS SALDOFLX "
                       "FROM F512VEN V WHERE V.CODEMP = ? AND V.CODVEN = ?"),
                   {codEmp, codVen});
}

// Sums one flex column over the order or, with `pendente`, only the share of the quantity not yet
// in QTDFAT: USOFLX 30, QTDPRO 10 and QTDFAT 4 give 30 / 10 * 6 = 18. `coluna` becomes part of the
// SQL, so it must be a fixed column name.
QString PedidoController::flexDoPedido(const QString& coluna, bool pendente, const QString& codEmp,
                                       const QString& codPdf, const QString& codInt) {
    const QString base = QStringLiteral("FROM F530IPF WHERE CODEMP = ? AND CODPDF = ? AND CODINT = ? "
                                        "AND DELITM IS NOT 'S'");
    // The * 1.0 forces a real division, because SQLite divides integers whole and 10 / 4 would
    // give 2. Each item is rounded before the sum, and the QTDPRO > QTDFAT test keeps out zero and
    // negative shares.
    const QString sql =
        pendente ? QStringLiteral("SELECT ROUND(IFNULL(SUM(ROUND(%1 * 1.0 / QTDPRO * (QTDPRO - QTDFAT), 2)), 0), 2) "
                                  "AS SALDOFLX %2 AND QTDPRO > QTDFAT")
                       .arg(coluna, base)
                 : QStringLiteral("SELECT ROUND(IFNULL(SUM(%1), 0), 2) AS SALDOFLX %2").arg(coluna, base);
    return umValor(sql, {codEmp, codPdf, codInt});
}

QString PedidoController::getSaldoFlxUtilizado(const QString& codEmp, const QString& codPdf, const QString& codInt,
                                               const QString& modo) {
    // Any mode except "N" means the pending share here, while getSaldoFlxGerado uses it only for
    // "CP". An empty mode therefore gives the pending share here and the full sum there.
    return flexDoPedido(QStringLiteral("USOFLX"), modo != QLatin1String("N"), codEmp, codPdf, codInt);
}

QString PedidoController::getSaldoFlxGerado(const QString& codEmp, const QString& codPdf, const QString& codInt,
                                            const QString& modo) {
    return flexDoPedido(QStringLiteral("GERFLX"), modo == QLatin1String("CP"), codEmp, codPdf, codInt);
}

QString PedidoController::getTotalPedido(const QString& codEmp, const QString& codPdf, const QString& codInt) {
    // A missing header or total reads as 0.
    return umValor(QStringLiteral("SELECT IFNULL((SELECT TOTPDF FROM F530PDF WHERE CODEMP = ? AND CODPDF = ? "
                                  "AND CODINT = ?), 0) AS SALDOFLX"),
                   {codEmp, codPdf, codInt});
}

QString PedidoController::getValorPedido(const QString& codEmp, const QString& codPdf, const QString& codInt) {
    return umValor(QStringLiteral("SELECT ROUND(IFNULL((SELECT TOTPDF FROM F530PDF WHERE CODEMP = ? AND CODPDF = ? "
                                  "AND CODINT = ?), 0), 2) AS SALDOFLX"),
                   {codEmp, codPdf, codInt});
}

QString PedidoController::getTotalFaturado(const QString& codEmp, const QString& codPdf, const QString& codInt) {
    // Two at 10.5 and one at 3 give "24"; an order without items gives "0".
    return umValor(QStringLiteral("SELECT ROUND(IFNULL(SUM(VLRFAT * QTDFAT), 0), 2) AS SALDOFLX FROM F530IPF "
                                  "WHERE CODEMP = ? AND CODPDF = ? AND CODINT = ?"),
                   {codEmp, codPdf, codInt});
}

namespace {
// A run of decimal digits read as a number; -1 when the text holds anything else.
qint64 digitos(const QString& t) {
    // An empty text is told apart from "00", which reads as 0, so a missing part of the date is
    // refused.
    if (t.isEmpty())
        return -1;
    qint64 n = 0;
    for (QChar c : t) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        n = n * 10 + (c.unicode() - '0');
    }
    return n;
}

// A whole, non-negative number of at most nine digits; -1 otherwise.
qint64 inteiro(double v) {
    // The finite test comes first and stops NaN and infinity; 12.5 fails the floor test. The upper
    // bound keeps primeiro in validaSenha at 14 digits or fewer, so that it and its reversed form
    // fit in 64 bits.
    if (!std::isfinite(v) || v < 0 || v > 999999999.0 || std::floor(v) != v)
        return -1;
    return static_cast<qint64>(v);
}
} // namespace

QString PedidoController::validaSenha(const QString& data, double codPdf, double codVen) {
    // The code only has to be the same wherever it is derived (header and supervisor screens);
    // without a usable date or numbers there is no code, and no typed text can match "".
    const qint64 dia = digitos(data.mid(0, 2));
    const qint64 mes = digitos(data.mid(3, 2));
    const qint64 ano = digitos(data.mid(6, 4));
    const qint64 pedido = inteiro(codPdf);
    const qint64 vendedor = inteiro(codVen);
    // The length test refuses a short year such as "05/03/24", whose "24" would pass as a number.
    // The separators are not compared, and text after the tenth character is ignored, so a date
    // with a time gives the same code as the date alone.
    if (data.size() < 10 || dia < 0 || mes < 0 || ano < 0 || pedido < 0 || vendedor < 0)
        return QStringLiteral("");
    // For "05/03/2024", order 10 and salesperson 3 this is 73490 + 8751 + 104729 = 186970, which
    // reversed reads as 79681. terceiro is 4965 + 344080 + 20105 + 186970 = 556120, and the code
    // is the sum of the three, 822771.
    const qint64 primeiro = pedido * 7349 + vendedor * 2917 + 104729;
    // Written backwards, the zeros that end up in front vanish when it is read back.
    const qint64 segundo = digitos(BaseController::reverseString(QString::number(primeiro)));
    const qint64 terceiro = dia * mes * 331 + (mes + 7) * ano * 17 + dia * 4021 + primeiro;
    return QString::number(primeiro + segundo + terceiro);
}

// ---- export ----

void PedidoController::getPedidoExportacao(const QString& codEmp) {
    // The query returns SQL as text, one INSERT per order. CODINT is filled by the sequence named
    // at the end, so it has no entry in `valores`.
    const QString colunas =
        QStringLiteral("INSERT INTO F530PDF (CODINT, CODEMP, CODPDF, CODTAB, CODCLI, CODNOV, CODTRA, CODCON, CODOPE,") +
        QString(22, u' ') +
        QStringLiteral("SITPDF, CODVEN, OBSCLI, MOTCAN, SITFLX, RETPDV, VENSUB, TOTPDF, TOTFLX, DATINS,") +
        QString(22, u' ') + QStringLiteral("CODNOW, NOWCLI, DATPDF)") + QString(57, u' ') +
        QStringLiteral("VALUES (") + QString(5, u' ') + QStringLiteral("SQCPDF1.NEXTVAL") + QString(3, u' ');
    // These follow the column list above from CODEMP onwards; a new column needs its entry at the
    // same place in both. '''D''' yields a quoted 'D' in the statement, while 'SYSDATE' yields the
    // bare word, which is evaluated where the statement runs. CODTAB is taken from the customer
    // row.
    const QStringList valores = {
        Dialeto::numero(QStringLiteral("P.CODEMP")),
        Dialeto::numero(QStringLiteral("P.CODPDF")),
        Dialeto::numero(QStringLiteral("C.CODTAB")),
        Dialeto::numero(QStringLiteral("P.CODCLI")),
        Dialeto::numero(QStringLiteral("P.CODNOV")),
        Dialeto::numero(QStringLiteral("P.CODTRA")),
        Dialeto::numero(QStringLiteral("P.CODCON")),
        Dialeto::numero(QStringLiteral("P.CODOPE")),
        QStringLiteral("'''D'''"),
        Dialeto::numero(QStringLiteral("P.CODVEN")),
        Dialeto::texto(QStringLiteral("P.OBSCLI")),
        Dialeto::texto(QStringLiteral("P.MOTCAN")),
        Dialeto::texto(QStringLiteral("P.SITFLX")),
        Dialeto::texto(QStringLiteral("P.RETPDV")),
        Dialeto::texto(QStringLiteral("P.VENSUB")),
        Dialeto::numero(QStringLiteral("P.TOTPDF")),
        Dialeto::numero(QStringLiteral("P.TOTFLX")),
        QStringLiteral("'SYSDATE'"),
        Dialeto::texto(QStringLiteral("P.CODNOW")),
        Dialeto::texto(QStringLiteral("P.NOWCLI")),
        Dialeto::data(QStringLiteral("P.DATPDF")),
    };
    QString texto = QLatin1Char('\'') + colunas + QLatin1Char('\'');
    for (const QString& v : valores)
        texto += QStringLiteral(" || ',' || ") + v;
    texto += QStringLiteral(" || ' )'");
    // DISTINCT merges equal statements when several customer rows match the order. Both texts go
    // into one arg call, so % signs inside the value expressions stay untouched.
    const QString sql =
        QStringLiteral("SELECT DISTINCT %1 AS TEXTO FROM F530PDF P "
                       "JOIN F510CLI C ON C.CODCLI = P.CODCLI AND C.CODNOV = P.CODNOV AND C.CODEMP = P.CODEMP "
                       "WHERE %2")
            .arg(texto, condicaoExportavel(QStringLiteral("P"), QStringLiteral("?")));
    setDataProviderGenerico(consulta<Generico>(sql, {codEmp}));
}

namespace {
// The items (selecting `colunas`) of the header `p` (matched on company and order number) still
// to send.
QString itemPendente(const QString& p, const QString& colunas = QStringLiteral("1")) {
    // The parentheses around the CODINT tests let callers append further AND terms, and those
    // terms refer to the item by the alias X.
    return QStringLiteral("SELECT %2 FROM F530IPF X WHERE X.CODEMP = %1.CODEMP AND X.CODPDF = %1.CODPDF "
                          "AND (X.CODINT IS NULL OR X.CODINT = 0 OR X.CODINT = '')")
        .arg(p, colunas);
}
// The product must match on code, CODCCU and company; the same code under another CODCCU does not
// count.
const char* const kSemProduto = "NOT EXISTS (SELECT 1 FROM F511PRO PR WHERE PR.CODPRO = X.CODPRO "
                                "AND PR.CODCCU = X.CODCCU AND PR.CODEMP = X.CODEMP)";
QString temCliente(const QString& p) {
    return QStringLiteral("EXISTS (SELECT 1 FROM F510CLI C2 WHERE C2.CODCLI = %1.CODCLI AND C2.CODNOV = %1.CODNOV "
                          "AND C2.CODEMP = %1.CODEMP)")
        .arg(p);
}
QString pedidoDigitado(const QString& p, const QString& empresa) {
    return QStringLiteral("%1.CODEMP = %2 AND %1.SITPDF = 'D' AND %1.PDFORC = 'N' AND EXISTS (%3)")
        .arg(p, empresa, itemPendente(p));
}
} // namespace

QString PedidoController::condicaoExportavel(const QString& p, const QString& empresa) {
    // One pending item without its product holds back the whole order, even if its other items are
    // complete. The outer parentheses make the NOT in getPedidosRetidos cover all the terms.
    return QStringLiteral("(%1 AND %2 AND NOT EXISTS (%3 AND %4))")
        .arg(pedidoDigitado(p, empresa), temCliente(p), itemPendente(p), QLatin1String(kSemProduto));
}

QList<PedidoController::PedidoRetido> PedidoController::getPedidosRetidos(const QString& codEmp) {
    // Picks the typed orders with pending items that condicaoExportavel refuses. That condition
    // gets P.CODEMP instead of a second "?", so the company is bound only once. The inner SELECT
    // sorts the distinct codes before GROUP_CONCAT joins them.
    QSqlQuery q = executa(
        QStringLiteral("SELECT P.CODPDF, CASE WHEN %1 THEN 0 ELSE 1 END, "
                       "(SELECT GROUP_CONCAT(CODPRO, ' ') FROM (%5 AND %2 ORDER BY X.CODPRO)) "
                       "FROM F530PDF P WHERE %3 AND NOT %4 ORDER BY P.CODPDF")
            .arg(temCliente(QStringLiteral("P")), QLatin1String(kSemProduto),
                 pedidoDigitado(QStringLiteral("P"), QStringLiteral("?")),
                 condicaoExportavel(QStringLiteral("P"), QStringLiteral("P.CODEMP")),
                 itemPendente(QStringLiteral("P"), QStringLiteral("DISTINCT X.CODPRO"))),
        {codEmp});
    QList<PedidoRetido> r;
    while (q.next()) {
        PedidoRetido p;
        p.CODPDF = q.value(0).toInt();
        p.semCliente = q.value(1).toInt() != 0;
        // Null, read as an empty text, when no product is missing and only the customer holds the
        // order back. Splitting an empty text would give a list with one empty entry, hence the
        // test. The split relies on product codes without blanks.
        const QString produtos = q.value(2).toString();
        if (!produtos.isEmpty())
            p.produtos = produtos.split(QLatin1Char(' '));
        r.append(p);
    }
    return r;
}
