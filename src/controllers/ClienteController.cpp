/*
 * Builds the SQL for customers and their types, runs it on the base connection and keeps the rows
 * in list fields announced by signals. The filter builders return condition text together with its
 * bound values, and the queries place the company code ahead of those values to match their
 * placeholders. Customer lists pass through one setter that also drops any count still on its way.
 * Writes derive both their SQL and their values from one column list. The rest checks and formats
 * CPF and CNPJ numbers and turns customer rows into INSERT statements as text for export.
 */
#include "controllers/ClienteController.h"

#include "controllers/Dialeto.h"

#include <QMetaProperty>

namespace {

// One typed text is tried both as the start of the CPF/CNPJ and as the start of the customer code.
// The code is cast to text so that a prefix can match: 12 finds 12, 120 and 1234.
Filtro cpfOuCodigoComeca(const QString& texto) {
    const Filtro cpf = Filtro::comecaCom(QStringLiteral("C.CPFCGC"), texto);
    const Filtro cod = Filtro::comecaCom(QStringLiteral("CAST(C.CODCLI AS TEXT)"), texto);
    // The values are joined in the order of the two texts, because the placeholders are
    // positional.
    return Filtro(cpf.texto() + QStringLiteral(" OR ") + cod.texto(), cpf.valores + cod.valores);
}

// Named values of the record's fields, for the columns given.
QVariantMap nomeados(const Cliente& c, const QStringList& colunas) {
    // Each name in the list must be a property of Cliente as well as a column, since the value is
    // looked up by that name in the meta-object and bound under it.
    QVariantMap m;
    const QMetaObject& mo = Cliente::staticMetaObject;
    for (const QString& col : colunas)
        m.insert(col, mo.property(mo.indexOfProperty(col.toLatin1().constData())).readOnGadget(&c));
    return m;
}

// Check digit of CPF and CNPJ: the weighted sum of the leading digits, modulo 11, taken from 11,
// with 10 and 11 becoming 0. The weights decide how many digits are read, so the text must have at
// least that many. A sum of 156 leaves 2 and gives 9; a sum of 210 leaves 1, gives 10 and so 0.
int digitoModulo11(const QString& digitos, const QList<int>& pesos) {
    int soma = 0;
    for (qsizetype i = 0; i < pesos.size(); ++i)
        soma += digitos.at(i).digitValue() * pesos.at(i);
    const int d = 11 - soma % 11;
    return d >= 10 ? 0 : d;
}

} // namespace

Filtro ClienteController::filtroLista(const QString& nome, const QString& cpfOuCodigo,
                                      const QString& sitCli) {
    Filtro f =
        Filtro::junta({Filtro::contem(QStringLiteral("C.RAZCLI"), nome), cpfOuCodigoComeca(cpfOuCodigo)});
    // "T", which buscaSituacao returns for a text it does not recognise, means every situation and
    // adds no condition.
    if (sitCli != QLatin1String("T"))
        f.e(Filtro::comecaCom(QStringLiteral("C.SITCLI"), sitCli));
    return f;
}

// Unlike filtroLista, an empty field adds no condition here; with both empty the result is a
// default Filtro.
Filtro ClienteController::filtroBusca(const QString& cpfOuCodigo, const QString& nome) {
    Filtro f;
    if (!cpfOuCodigo.isEmpty())
        f.e(cpfOuCodigoComeca(cpfOuCodigo));
    if (!nome.isEmpty())
        f.e(Filtro::contem(QStringLiteral("C.RAZCLI"), nome));
    return f;
}

void ClienteController::getAll(int offset, int codEmp, const Filtro& condicao, Contagem contagem) {
    // The count ignores the city join on purpose: a customer without a city row is counted but
    // never listed. The texts stay null when a part is null, as the list rows expect. USING lets a
    // condition name CODCID without an alias, like every other customer column.
    const QString cond = condicao.texto();
    // Order matters: company, then the condition's values, then the offset appended in the call,
    // as the placeholders appear in the SQL.
    QVariantList valores{codEmp};
    valores += condicao.valores;
    // Both markers are filled by a single arg call, so a percent sign followed by a digit inside
    // the condition text is not taken for a marker. Ordering by code after name keeps customers of
    // the same name in a steady order from page to page.
    auto linhas = consulta<Cliente>(
        QStringLiteral("SELECT C.*, "
                       "C.CODCLI || ' - ' || C.RAZCLI AS LSTCLI, "
                       "SUBSTR(C.CODCLI || ' - ' || C.RAZCLI, 1, 35) || char(10) || CID.NOMCID || ' - ' || "
                       "CID.ESTCID AS LSTCLI2, "
                       "C.CPFCGC || '           ' || CID.NOMCID || ' - ' || CID.ESTCID AS LSTCLI3 "
                       "FROM F510CLI C INNER JOIN F510CID CID USING (CODCID) "
                       "WHERE C.CODEMP = ? AND %1 "
                       "ORDER BY C.RAZCLI, C.CODCLI LIMIT %2 OFFSET ?")
            .arg(cond, QString::number(TamanhoPagina)),
        valores + QVariantList{offset});
    // The count takes the page's values without the offset, which its SQL has no placeholder for.
    // guardaContada calls the setter before it asks for a deferred count; the other way round, the
    // setter would discard the count just requested.
    guardaContada(std::move(linhas), contagem, sqlContagem(condicao), valores, m_dataProvider,
                  [this](auto l) { setDataProvider(std::move(l)); });
}

QString ClienteController::sqlContagem(const Filtro& condicao) {
    return QStringLiteral("SELECT COUNT(*) FROM F510CLI C WHERE C.CODEMP = ? AND ") + condicao.texto();
}

// The customer is found by both codes together. The list is replaced even when nothing matches,
// and then becomes null. No city is joined, so only LSTCLI is built here.
void ClienteController::getCliente(int codEmp, int codCli, int codNov) {
    setDataProvider(consulta<Cliente>(QStringLiteral("SELECT C.*, C.CODCLI || ' - ' || C.RAZCLI AS LSTCLI "
                                                     "FROM F510CLI C WHERE C.CODEMP = ? AND C.CODCLI = ? "
                                                     "AND C.CODNOV = ?"),
                                      {codEmp, codCli, codNov}));
}

// Next CODNOV for this seller and company: a highest number of 7 gives 8, and no customers give 1
// through IFNULL. As a side effect the one-row result replaces the customer list.
int ClienteController::getId(int codVen, int codEmp) {
    auto linhas = consulta<Cliente>(
        QStringLiteral(
            "SELECT IFNULL(MAX(CODNOV), 0) + 1 AS CODNOV FROM F510CLI WHERE CODVEN = ? AND CODEMP = ?"),
        {codVen, codEmp});
    const int id = linhas ? linhas->first().CODNOV : 1;
    setDataProvider(std::move(linhas));
    return id;
}

// Only rows with CODCLI 0 count as holding a number, whatever their company or seller. With 5, 6
// and 8 held, asking for 5 yields the candidates 5, 6, 7 and 9, and the answer is 7. One past the
// highest held number is always a candidate, so a free one is always found.
int ClienteController::codNovLivre(int codNov) {
    // The first free number is the one asked for or one past a number already held.
    QSqlQuery q = executa(QStringLiteral(
                              "SELECT MIN(N) FROM (SELECT CAST(? AS INTEGER) AS N UNION ALL SELECT CODNOV + 1 FROM F510CLI "
                              "WHERE CODCLI = 0 AND CODNOV >= CAST(? AS INTEGER)) WHERE NOT EXISTS (SELECT 1 FROM F510CLI X "
                              "WHERE X.CODCLI = 0 AND X.CODNOV = N)"),
                          {codNov, codNov});
    return q.next() ? q.value(0).toInt() : codNov;
}

void ClienteController::getTipoCliente(int codEmp, const Filtro& condicao) {
    QVariantList valores{codEmp};
    valores += condicao.valores;
    setDataProviderTipo(consulta<TipoCliente>(QStringLiteral("SELECT * FROM F510TIP WHERE CODEMP = ? AND ") +
                                                  condicao.texto() + QStringLiteral(" ORDER BY rowid"),
                                              valores));
}

// The comparison is exact, including case; any other text gives "T", which filtroLista reads as no
// restriction.
QString ClienteController::buscaSituacao(const QString& situacao) {
    if (situacao == QLatin1String("ATIVO"))
        return QStringLiteral("A");
    if (situacao == QLatin1String("INATIVO"))
        return QStringLiteral("I");
    if (situacao == QLatin1String("BLOQUEADO"))
        return QStringLiteral("B");
    return QStringLiteral("T");
}

void ClienteController::incluiCliente(const Cliente& cliente) {
    static const QStringList colunas = {"CODNOV", "CODCLI", "CODEMP", "RAZCLI", "FANCLI", "ENDEND", "NUMEND",
                                        "BAIEND", "CEPEND", "CODCID", "DDAEND", "TEAEND", "TIPPES", "CPFCGC",
                                        "NUMIES", "CODTIP", "SITCLI", "LIMCRE", "ABTCLI", "ATRCLI", "EMIAVS",
                                        "CODTAB", "STUCLI", "CODVEN", "CODNOW", "FONEMB", "CNTEMB", "EMLEMB"};
    // The column names and the named placeholders come from the same list, so a column added there
    // reaches both the SQL and the bound values. The text is built once, on the first call.
    static const QString sql = QStringLiteral("INSERT INTO F510CLI (") + colunas.join(QLatin1Char(',')) +
                               QStringLiteral(") VALUES (:") + colunas.join(QStringLiteral(", :")) +
                               QLatin1Char(')');
    executa(sql, nomeados(cliente, colunas));
}

// CODEMP, CODVEN and CODNOW are not in the list, so an update leaves them as stored. When no row
// has the given pair of codes, nothing changes and no error is raised.
void ClienteController::alteraCliente(const Cliente& cliente) {
    static const QStringList colunas = {"RAZCLI", "FANCLI", "ENDEND", "NUMEND", "BAIEND", "CEPEND",
                                        "CODCID", "DDAEND", "TEAEND", "TIPPES", "CPFCGC", "NUMIES",
                                        "CODTIP", "SITCLI", "LIMCRE", "ABTCLI", "ATRCLI", "EMIAVS",
                                        "CODTAB", "STUCLI", "FONEMB", "CNTEMB", "EMLEMB"};
    static const QString sql = [] {
        QStringList sets;
        for (const QString& c : colunas)
            sets << c + QStringLiteral(" = :") + c;
        return QStringLiteral("UPDATE F510CLI SET ") + sets.join(QStringLiteral(", ")) +
               QStringLiteral(" WHERE CODCLI = :CODCLI AND CODNOV = :CODNOV");
    }();
    // The key columns are added only to the values: the WHERE clause needs them bound, but they
    // must not be among the columns being set.
    executa(sql, nomeados(cliente, colunas + QStringList{"CODCLI", "CODNOV"}));
}

// Any person type other than "F" is checked as a CNPJ. Up to two missing leading zeros are
// accepted and restored before the check: 1234567890 becomes 01234567890, whose first nine digits
// give 9 and then 0, matching its ending.
bool ClienteController::validaCPFCNPJ(const QString& tipoPessoa, const QString& numero) {
    QString d = getOnlyNumber(numero);
    if (tipoPessoa == QLatin1String("F")) {
        if (d.size() < 9 || d.size() > 11)
            return false;
        d = d.rightJustified(11, QLatin1Char('0'));
        const int d1 = digitoModulo11(d, {10, 9, 8, 7, 6, 5, 4, 3, 2});
        // The second digit is computed over the first check digit too, hence one more weight.
        const int d2 = digitoModulo11(d, {11, 10, 9, 8, 7, 6, 5, 4, 3, 2});
        return d.at(9).digitValue() == d1 && d.at(10).digitValue() == d2;
    }
    if (d.size() < 12 || d.size() > 14)
        return false;
    d = d.rightJustified(14, QLatin1Char('0'));
    const int d1 = digitoModulo11(d, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2});
    const int d2 = digitoModulo11(d, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2});
    return d.at(12).digitValue() == d1 && d.at(13).digitValue() == d2;
}

// Only places separators; it neither checks the length nor pads with zeros. For "F", 01234567890
// becomes 012.345.678-90. A type other than "F" or "J" gets the bare digits.
QString ClienteController::formataCPFCNPJ(const QString& tipoPessoa, const QString& numero) {
    const QString d = getOnlyNumber(numero);
    // No digits give no number at all, not a mask of separators the form would take as typed.
    if (d.isEmpty())
        return QString(QLatin1String(""));
    if (tipoPessoa == QLatin1String("F"))
        return d.mid(0, 3) + QLatin1Char('.') + d.mid(3, 3) + QLatin1Char('.') + d.mid(6, 3) +
               QLatin1Char('-') + d.mid(9, 5);
    if (tipoPessoa == QLatin1String("J"))
        return d.mid(0, 2) + QLatin1Char('.') + d.mid(2, 3) + QLatin1Char('.') + d.mid(5, 3) +
               QLatin1Char('/') + d.mid(8, 4) + QLatin1Char('-') + d.mid(12, 2);
    return d;
}

void ClienteController::getClienteExportacao(int codEmp) {
    using namespace Dialeto;
    const QString virgula = QStringLiteral(" || ',' || ");
    // The order must follow the column names in cabecalho one for one, since the generated INSERT
    // pairs them by position.
    const QStringList valores = {
        numero("?"),       numero("C.CODVEN"), texto("C.CODNOW"), numero("C.CODNOV"), numero("C.CODCLI"),
        texto("C.RAZCLI"), texto("C.FANCLI"),  texto("C.ENDEND"), texto("C.NUMEND"),  texto("C.BAIEND"),
        texto("C.CEPEND"), texto("C.DDAEND"),  texto("C.TEAEND"), texto("C.FONEMB"),  texto("C.CNTEMB"),
        texto("C.EMLEMB"), texto("C.CPFCGC"),  texto("C.NUMIES"), numero("C.CODTIP"), texto("C.STUCLI"),
        texto("C.OBSCLI"), numero("C.CODCID")};
    const QString cabecalho =
        QStringLiteral(
            "INSERT INTO F510CLI (CODEMP,CODVEN,CODNOW,CODNOV,CODCLI,RAZCLI,FANCLI,ENDEND,NUMEND,BAIEND,") +
        QString(38, QLatin1Char(' ')) +
        QStringLiteral(
            "CEPEND,DDAEND,TEAEND,FONEMB,CNTEMB,EMLEMB,CPFCGC,NUMIES,CODTIP,STUCLI,OBSCLI,CODCID)") +
        QString(3, QLatin1Char(' ')) + QStringLiteral("VALUES (");
    const QString sql =
        QStringLiteral("SELECT ") + literalSql(cabecalho) + QStringLiteral(" || ") + valores.join(virgula) +
        QStringLiteral(" || ')' AS TEXTO FROM F510CLI C WHERE C.CODEMP = ? AND C.STUCLI IN ('A', 'N') "
                       "ORDER BY C.rowid");
    // The company is bound twice: first as the value written into each generated line, then as the
    // row filter.
    setDataProviderGenerico(consulta<Generico>(sql, {codEmp, codEmp}));
}

void ClienteController::setDataProvider(std::optional<QList<Cliente>> l) {
    // A count still pending belongs to the previous list; left alive, it would write its number
    // into the NUMREG of the new rows.
    esqueceContagem();
    m_dataProvider = std::move(l);
    emit dataProviderChanged();
}

void ClienteController::setDataProviderTipo(std::optional<QList<TipoCliente>> l) {
    m_dataProviderTipo = std::move(l);
    emit dataProviderTipoChanged();
}
