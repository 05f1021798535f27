/*
 * Builds the SQL of a small or large sample company and plays the server that hands it out in
 * eight steps. tabelasDoPasso makes the rows of one step; passo shapes them as an answer,
 * comandosSql joins all steps into one script and linhasPorTabela counts them. The generated rows
 * follow from loop counters, with no randomness, and their dates are relative to the day the SQL
 * runs. m_recebidos is the shared state: responde hands it the exported commands, and steps 4, 6
 * and 7 add its rows to their own.
 */
#include "EmpresaExemplo.h"

#include "controllers/UsuarioController.h"

#include <utility>

namespace {
// A text as an SQL literal of the local dialect.
QString q(const QString& t) {
    // Each apostrophe is doubled before the quotes go round the text: BAR D'ÁGUA LTDA becomes 'BAR
    // D''ÁGUA LTDA'. Left single, it would end the literal inside the name. An empty text gives an
    // empty literal, not NULL.
    return QLatin1Char('\'') + QString(t).replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\'');
}

QString n(double v) {
    // QString::number ignores the system locale, so the decimal mark is a point on any machine; a
    // comma would split one value into two inside VALUES. 17 becomes 17.00.
    return QString::number(v, 'f', 2);
}

QString hoje(int dias) {
    // The result is an SQL expression and goes into a statement bare; through q() it would be
    // stored as plain text. Only the plus sign is added here, as a negative number brings its own
    // sign: -10 gives '-10 day' and 0 gives '+0 day'. The database works out the date when the
    // statement runs.
    return QStringLiteral("DATE('now', 'localtime', '%1%2 day')").arg(dias >= 0 ? "+" : "").arg(dias);
}

const char* const kCidades[] = {"SÃO PAULO", "CAMPINAS", "SANTOS",         "RIBEIRÃO PRETO", "SOROCABA",
                                "CURITIBA",  "LONDRINA", "BELO HORIZONTE", "UBERLÂNDIA",     "PORTO ALEGRE"};
// Entry k is the state of city k in the array above, so both need ten entries in the same order;
// step 1 takes the position modulo 10.
const char* const kEstados[] = {"SP", "SP", "SP", "SP", "SP", "PR", "PR", "MG", "MG", "RS"};
// Family f (1 to 5) is kFamilias[f - 1]; product p is in family 1 + p % 5 and named after it.
const char* const kFamilias[] = {"BEBIDAS", "LIMPEZA", "HIGIENE", "MERCEARIA", "FRIOS"};
// Order i takes entry i % 3 for its header and its items alike: order 1 is F, 2 is C and 3 is E.
// Step 4 fills MOTCAN for remainder 2, so C must stay last.
const char* const kSituacoes[] = {"E", "F", "C"};
} // namespace

// A password given here is taken as already scrambled and kept unchanged; an empty one makes the
// sample's own password go through criptografar. Either way m_senha is the form written to SENUSU
// and compared in responde.
EmpresaExemplo::EmpresaExemplo(bool grande, const QString& senhaEmbaralhada)
    : m_grande(grande)
    , m_senha(senhaEmbaralhada.isEmpty() ? UsuarioController::criptografar(senha()) : senhaEmbaralhada) {}

// Table 1 carries the unit's own number and the others count up from it, so numeroTabela(3) is
// kCentroCusto + 2. The price rows of step 2 and the customers of step 6 both get their code here,
// which keeps them joined.
int EmpresaExemplo::numeroTabela(int n) {
    return kCentroCusto + n - 1;
}

// No step contains these rows: comandosSql adds them, while the answers of passo and the totals of
// linhasPorTabela leave F511EST out. The suggested 11 is 10 counted + 2 bought - 1 left.
QStringList EmpresaExemplo::contagensDoAparelho() const {
    // Customer 2 bought 2 of product 9 two days ago (order 1); counted 10 twenty days ago and 1
    // today, so the next order suggests 11.
    QStringList r;
    for (const auto& [dias, qtd] : {std::pair{-20, 10}, std::pair{0, 1}})
        r << QStringLiteral("INSERT INTO F511EST (CODCLI, CODPRO, CODEMP, CODCCU, DATEST, QTDEST) VALUES "
                            "(2, 9, %1, %2, %3, %4)")
                 .arg(kEmpresa)
                 .arg(kCentroCusto)
                 .arg(hoje(dias))
                 .arg(qtd);
    return r;
}

// The commands keep the order of the steps and of the tables within each step. In step 6 the
// received changes therefore run after the customer rows they alter have been inserted.
QStringList EmpresaExemplo::comandosSql() const {
    QStringList r{comandoUsuario()};
    for (int p = 1; p <= 8; ++p)
        for (const Tabela& t : tabelasDoPasso(p))
            r += t.comandos;
    return r + contagensDoAparelho();
}

QString EmpresaExemplo::comandoUsuario() const {
    // arg() replaces only a % followed by a digit, so the %H:%M of STRFTIME reaches the database
    // whole. The three texts go in through a single call, which substitutes them together; a % and
    // digit inside one of them is not taken for another placeholder.
    return QStringLiteral(
               "INSERT INTO F599USU (CODUSU, CODEMP, CODCCU, CODVEN, CODSUP, NOMUSU, SENUSU, HSTSRV, DATATL, "
               "HORATL, ACRTAB, USASUP, SITUSU, DESRET, VERTBL, EXPSEN, EXPANT, SISATU, GATWEB) VALUES "
               "(%1, %2, %3, %4, 7, %5, %6, '127.0.0.1', DATE('now', 'localtime'), "
               "STRFTIME('%H:%M', 'now', 'localtime'), 0, 'S', 'A', 5, '1.0.2.1', 'N', 'N', 'S', %7)")
        .arg(kUsuario)
        .arg(kEmpresa)
        .arg(kCentroCusto)
        .arg(kVendedor)
        .arg(q(nomeUsuario()), q(m_senha), q(servico()));
}

QVariant EmpresaExemplo::resultado(const QString& operacao) const {
    if (operacao == QLatin1String("atualizaUsuario"))
        return QVariantList{comandoUsuario()};
    if (operacao == QLatin1String("comandoExporta"))
        return QStringLiteral("OK");
    // The position chooses the step, so this order must match the cases of tabelasDoPasso:
    // atualizaCliente is at index 5 and gets step 6, the F510CLI rows.
    static const char* const kOperacoes[] = {
        "atualizaCidade",  "atualizaTabelaVenda", "atualizaOperacaoCliente", "atualizaPedido",
        "atualizaProduto", "atualizaCliente",     "atualizaDados",           "atualizaRelatorio"};
    for (int i = 0; i < 8; ++i)
        if (operacao == QLatin1String(kOperacoes[i]))
            return passo(i + 1);
    // An invalid QVariant marks an operation not answered here. responde turns it into nullopt,
    // which keeps it apart from a known operation whose answer is empty.
    return QVariant();
}

std::optional<QVariant> EmpresaExemplo::responde(const QString& operacao, const QVariantList& argumentos) {
    // The export is taken in before the answer is made, so the steps asked for afterwards already
    // include its rows. With no arguments, value(0) gives an empty list of commands instead of
    // reading past the end.
    if (operacao == QLatin1String("comandoExporta"))
        m_recebidos.recebe(argumentos.value(0).toStringList());
    // A wrong name or password is answered with an empty list, a valid result without a user row,
    // and not with nullopt. The password is compared in its scrambled form. A missing argument
    // reads as empty text through value().
    if (operacao == QLatin1String("atualizaUsuario") &&
        (argumentos.value(0).toString() != nomeUsuario() || argumentos.value(1).toString() != m_senha))
        return QVariant(QVariantList{});
    const QVariant v = resultado(operacao);
    if (!v.isValid())
        return std::nullopt;
    return v;
}

QVariantList EmpresaExemplo::passo(int n) const {
    QVariantList r;
    // Each table becomes one element holding its own list of commands, so step 4 answers with two
    // lists, headers and items. The QVariant wrapper keeps them nested; a table without commands
    // still takes its place as an empty list.
    for (const Tabela& t : tabelasDoPasso(n))
        r.append(QVariant(t.comandos));
    return r;
}

// Tables of the same name add up, as F510CLI appears twice in step 6, and a command counts only
// when it starts with INSERT, so a change to an existing row adds nothing. Received inserts count
// too. Before any arrive, the four orders of the small company give 2 + 3 + 1 + 2 = 8 rows of
// F530IPF.
QMap<QString, int> EmpresaExemplo::linhasPorTabela() const {
    QMap<QString, int> r;
    // The user's row belongs to no step, so the loop below would miss it.
    r.insert(QStringLiteral("F599USU"), 1);
    for (int p = 1; p <= 8; ++p)
        for (const Tabela& t : tabelasDoPasso(p))
            for (const QString& c : t.comandos)
                r[t.nome] += c.startsWith(QLatin1String("INSERT"));
    return r;
}

// The rows are built afresh at each call, so a call after an export includes what was received. A
// number outside 1 to 8 gives an empty list.
QList<EmpresaExemplo::Tabela> EmpresaExemplo::tabelasDoPasso(int passo) const {
    // These sizes also bound the codes that rows refer to: customers are picked as 1 + i %
    // clientes and products modulo produtos, so they land on rows that steps 5 and 6 create.
    // contagensDoAparelho names customer 2 and product 9, which both sizes must keep.
    const int cidades = m_grande ? 5000 : 5;
    const int produtos = m_grande ? 8000 : 12;
    const int tabelas = m_grande ? 3 : 2;
    const int clientes = m_grande ? 3000 : 6;
    const int pedidos = m_grande ? 600 : 4;
    const int titulos = m_grande ? 6000 : 8;
    const int emp = kEmpresa, ccu = kCentroCusto, ven = kVendedor;

    auto nomeCidade = [](int i) {
        // Cities 1 to 10 have the bare names. From 11 on the names repeat with the city number
        // behind them, so no two are equal: city 16 has k = 5 and is CURITIBA 16.
        const int k = (i - 1) % 10;
        return i <= 10 ? QString::fromUtf8(kCidades[k])
                       : QStringLiteral("%1 %2").arg(QString::fromUtf8(kCidades[k])).arg(i);
    };

    QList<Tabela> r;
    switch (passo) {
    case 1: {
        Tabela t{QStringLiteral("F510CID"), {}};
        for (int i = 1; i <= cidades; ++i)
            t.comandos << QStringLiteral("INSERT INTO F510CID (CODCID, NOMCID, ESTCID) VALUES (%1, %2, %3)")
                              .arg(i)
                              .arg(q(nomeCidade(i)), q(QLatin1String(kEstados[(i - 1) % 10])));
        r << t;
        break;
    }
    case 2: {
        Tabela t{QStringLiteral("F511TAB"), {}};
        // The unit's own table carries its number (the opening product list reads it); the
        // others follow it.
        // Table 1 is the one a customer registered on the device starts with.
        for (int tab = 0; tab <= tabelas; ++tab)
            for (int p = 1; p <= produtos; ++p) {
                // Each table is 0.50 dearer than the one before: product 7 costs 17.00 in the
                // table with code 1, 17.50 in the unit's own and 18.00 in the next. Step 4 and the
                // promotions of step 7 repeat this formula with their own constants, so a change
                // here has to be carried over there.
                const double preco = 10.0 + (p % 50) + tab * 0.5;
                t.comandos << QStringLiteral(
                                  "INSERT INTO F511TAB (CODTAB, CODCCU, CODEMP, CODPRO, DESTAB, PRCVEN, "
                                  "DATALT, SITALT, NOVPRV, PDVMIN, DESCOS, MAXDCT, RJTTAB, CODCOS) VALUES "
                                  "(%1, %2, %3, %4, %5, %6, %7, 'N', %8, 100.00, 'FAIXA PADRÃO', %9, 0, 1)")
                                  .arg(tab == 0 ? 1 : numeroTabela(tab))
                                  .arg(ccu)
                                  .arg(emp)
                                  .arg(p)
                                  .arg(q(tab == 0   ? QStringLiteral("TABELA CLIENTES NOVOS")
                                         : tab == 1 ? QStringLiteral("TABELA PADRÃO")
                                                    : QStringLiteral("TABELA %1").arg(tab)),
                                       n(preco), hoje(-10), n(preco * 1.05), n(p % 3 == 0 ? 0 : 5));
            }
        r << t;
        break;
    }
    case 3: {
        // Counting from 0 makes one customer more than step 6 generates: the small company gets (6
        // + 1) x 2 = 14 rows.
        Tabela t{QStringLiteral("F510OPC"), {}};
        // Customer 0: the operations offered to customers registered on the device.
        for (int c = 0; c <= clientes; ++c)
            for (int ope = 1; ope <= 2; ++ope)
                t.comandos << QStringLiteral(
                                  "INSERT INTO F510OPC (CODCLI, CODOPE, CODEMP) VALUES (%1, %2, %3)")
                                  .arg(c)
                                  .arg(ope)
                                  .arg(emp);
        r << t;
        break;
    }
    case 4: {
        Tabela cab{QStringLiteral("F530PDF"), {}};
        Tabela itens{QStringLiteral("F530IPF"), {}};
        // Header and items of order i are tied by CODPDF i and CODINT 5000 + i. The items are made
        // first because the header's TOTPDF is their sum.
        for (int i = 1; i <= pedidos; ++i) {
            // Order 1 has two items in both company sizes. k = 1 gives product 1 + (7 + 1) = 9,
            // quantity 2 at 19.50, so 39.00; k = 2 gives product 10, quantity 4 at 20.50, so
            // 82.00; TOTPDF is 121.00. contagensDoAparelho relies on this purchase of product 9 by
            // customer 2.
            const int nItens = 1 + i % 3;
            double total = 0;
            for (int k = 1; k <= nItens; ++k) {
                const int pro = 1 + (i * 7 + k) % produtos;
                // This is the price of the unit's own table in step 2. It ends in .50 and the
                // quantity is even, so every item total is a whole number and rounding cannot part
                // the header from the sum of its items.
                const double qtd = k * 2.0, unit = 10.0 + (pro % 50) + 0.5;
                total += qtd * unit;
                // %7, %8 and %9 appear more than once, and arg() fills all places of a number
                // together: the quantity goes to QTDPRO and QTDFAT, the total to VLRTOT and
                // VLRFAT, the price to VLRUNT, PRCVEN and PRCTAB.
                itens.comandos
                    << QStringLiteral(
                           "INSERT INTO F530IPF (CODEMP, CODPDF, CODINT, CODPRO, CODCCU, CODPDV, "
                           "QTDPRO, VLRUNT, VLRTOT, USOFLX, QTDFAT, VLRFAT, MAXDCT, PRCVEN, PRCTAB, "
                           "VLRSTB, TABCOS, CODCOS, GERFLX, ITMPRM, SITIPF, SITFLX, PDFNOV, DELITM) "
                           "VALUES (%1, %2, %3, %4, %5, %6, %7, %8, %9, 0, %7, %9, 5, %8, %8, 0, 0, "
                           "1, 0, 'N', %10, 'N', 'N', 'N')")
                           .arg(emp)
                           .arg(i)
                           .arg(5000 + i)
                           .arg(pro)
                           .arg(ccu)
                           .arg(k)
                           .arg(n(qtd), n(unit), n(qtd * unit), q(QLatin1String(kSituacoes[i % 3])));
            }
            // %11 fills both DATFAT and DATENT, one day after DATPDF. Order 1 is dated two days
            // ago and these two yesterday; order 30, with remainder 0, has yesterday and today, so
            // no generated date lies ahead.
            cab.comandos
                << QStringLiteral(
                       "INSERT INTO F530PDF (CODINT, CODEMP, CODPDF, CODNOW, CODVEN, VENSUB, CODCLI, "
                       "CODNOV, NOWCLI, CODTRA, CODCON, CODOPE, TOTPDF, TOTFLX, OBSCLI, MOTCAN, SITPDF, "
                       "SITFLX, PDFORC, RETPDV, DATPDF, DATFAT, DATENT, PDFNOV) VALUES (%1, %2, %3, "
                       "'', %4, '', %5, 0, '', 1, 1, 1, %6, 0, %7, %8, %9, 'N', 'N', 'N', %10, %11, "
                       "%11, 'N')")
                       .arg(5000 + i)
                       .arg(emp)
                       .arg(i)
                       .arg(ven)
                       .arg(1 + i % clientes)
                       .arg(n(total), q(QStringLiteral("ENTREGAR PELA MANHÃ")),
                            q(i % 3 == 2 ? QStringLiteral("SEM ESTOQUE") : QString()),
                            q(QLatin1String(kSituacoes[i % 3])), hoje(-(i % 30) - 1), hoje(-(i % 30)));
        }
        cab.comandos += m_recebidos.pedidos();
        itens.comandos += m_recebidos.itens();
        r << cab << itens;
        break;
    }
    case 5: {
        Tabela t{QStringLiteral("F511PRO"), {}};
        // The codes are the product number padded with zeros to ten digits behind a prefix, which
        // gives NUMEAN 13 digits and NUMDUN 14 for every product: product 9 gets 7890000000009 and
        // 17890000000009.
        for (int p = 1; p <= produtos; ++p)
            t.comandos
                << QStringLiteral(
                       "INSERT INTO F511PRO (CODPRO, CODEMP, CODCCU, DESPRO, CODFAM, UNDPRO, DISPRO, "
                       "DATALT, FATPRO, MEDCAP, UN1PRO, UN2PRO, CMPLOG, ALTLOG, LRGLOG, VOLPRO, EMPMAX, "
                       "CXSCAM, NUMEAN, NUMDUN, PESPRO) VALUES (%1, %2, %3, %4, %5, 'CX', %6, %7, 12, "
                       "'1 L', 1, 12, 0.300, 0.250, 0.200, 0.015, 8, 40, %8, %9, 12.500)")
                       .arg(p)
                       .arg(emp)
                       .arg(ccu)
                       .arg(q(
                           QStringLiteral("PRODUTO %1 %2").arg(QString::fromLatin1(kFamilias[p % 5])).arg(p)))
                       .arg(1 + p % 5)
                       .arg(n(100 + p % 400), hoje(-5),
                            q(QStringLiteral("789%1").arg(p, 10, 10, QLatin1Char('0'))),
                            q(QStringLiteral("1789%1").arg(p, 10, 10, QLatin1Char('0'))));
        r << t;
        break;
    }
    case 6: {
        Tabela t{QStringLiteral("F510CLI"), {}};
        // Remainders of the customer number spread the cases. Every fourth customer has ABTCLI
        // 1200.00 and ATRCLI 350.00, and every fifth has SITCLI B, so customer 20 of the large
        // company has both. With two tables, odd customers get the second and even ones the unit's
        // own. CPFCGC grows by 100 per customer, so customer 2 has 11222333000300.
        for (int c = 1; c <= clientes; ++c) {
            // One name with an apostrophe, as the server writes it for this dialect.
            const QString razao =
                c == 2 ? QStringLiteral("BAR D'ÁGUA LTDA") : QStringLiteral("CLIENTE %1 LTDA").arg(c);
            t.comandos
                << QStringLiteral(
                       "INSERT INTO F510CLI (CODNOV, CODCLI, CODEMP, RAZCLI, FANCLI, CPFCGC, NUMIES, "
                       "CODTIP, TIPPES, ENDEND, NUMEND, CEPEND, BAIEND, DDAEND, TEAEND, FONEMB, CNTEMB, "
                       "EMLEMB, CODCID, LIMCRE, ABTCLI, ATRCLI, SITCLI, EMIAVS, OBSCLI, CODTAB, STUCLI, "
                       "CODVEN, CODNOW, REDE) VALUES (0, %1, %2, %3, %4, %5, 'ISENTO', 1, 'J', "
                       "'RUA DAS FLORES', %6, '01001000', 'CENTRO', '11', '33334444', '11999990000', "
                       "'COMPRAS', %7, %8, %9, %10, %11, %12, 'N', '', %13, '', %14, '', '')")
                       .arg(c)
                       .arg(emp)
                       .arg(q(razao), q(QStringLiteral("LOJA %1").arg(c)),
                            q(QStringLiteral("%1").arg(11222333000100LL + c * 100, 14, 10, QLatin1Char('0'))),
                            q(QString::number(c * 10)), q(QStringLiteral("compras%1@exemplo.com.br").arg(c)))
                       .arg(1 + (c - 1) % cidades)
                       .arg(n(5000), n(c % 4 == 0 ? 1200 : 0), n(c % 4 == 0 ? 350 : 0),
                            q(c % 5 == 0 ? QStringLiteral("B") : QStringLiteral("A")))
                       .arg(numeroTabela(1 + c % tabelas))
                       .arg(ven);
        }
        t.comandos += m_recebidos.clientes();
        // The changes the device sent to the company's own customers, over their rows.
        r << t << Tabela{QStringLiteral("F510CLI"), m_recebidos.alteracoesDeClientes()};
        break;
    }
    case 7: {
        // r is captured by reference, so each call appends its table at once, and the order of the
        // calls is the order in the answer of passo.
        auto tabela = [&](const char* nome, QStringList comandos) {
            r << Tabela{QString::fromLatin1(nome), comandos};
        };
        tabela("F510TIP",
               {QStringLiteral(
                    "INSERT INTO F510TIP (CODTIP, CODEMP, DESTIP, TEMCHK) VALUES (1, %1, 'JURÍDICA', 'S')")
                    .arg(emp),
                QStringLiteral(
                    "INSERT INTO F510TIP (CODTIP, CODEMP, DESTIP, TEMCHK) VALUES (2, %1, 'FÍSICA', 'N')")
                    .arg(emp)});
        QStringList cpc, imp, prm, trc, rpe;
        // Two general conditions for everyone; the longer term is exclusive, for customer 1 only.
        cpc << QStringLiteral("INSERT INTO F510CPC (CODCLI, CODCON, CODEMP) VALUES (1, 3, %1)").arg(emp);
        // Customer 1 ends up with conditions 1, 2 and 3 and the others with 1 and 2, which makes 1
        // + 6 x 2 = 13 rows in the small company.
        for (int c = 1; c <= clientes; ++c)
            for (int con = 1; con <= 2; ++con)
                cpc << QStringLiteral("INSERT INTO F510CPC (CODCLI, CODCON, CODEMP) VALUES (%1, %2, %3)")
                           .arg(c)
                           .arg(con)
                           .arg(emp);
        tabela("F510CPC", cpc);
        QStringList fam, gfa, ifa;
        // Products follow their family into the group: group 2 holds only family 5, so in the
        // small company it leads to products 4 and 9.
        for (int f = 1; f <= 5; ++f) {
            fam << QStringLiteral(
                       "INSERT INTO F511FAM (CODFAM, DESFAM, CODCCU, CODEMP) VALUES (%1, %2, %3, %4)")
                       .arg(f)
                       .arg(q(QString::fromLatin1(kFamilias[f - 1])))
                       .arg(ccu)
                       .arg(emp);
            ifa << QStringLiteral(
                       "INSERT INTO F511IFA (CODGFA, CODFAM, CODCCU, CODEMP) VALUES (%1, %2, %3, %4)")
                       .arg(f <= 4 ? 1 : 2) // only FRIOS is kept cold
                       .arg(f)
                       .arg(ccu)
                       .arg(emp);
        }
        gfa << QStringLiteral(
                   "INSERT INTO F511GFA (CODGFA, CODCCU, CODEMP, DESGFA) VALUES (1, %1, %2, 'SECOS')")
                   .arg(ccu)
                   .arg(emp)
            << QStringLiteral(
                   "INSERT INTO F511GFA (CODGFA, CODCCU, CODEMP, DESGFA) VALUES (2, %1, %2, 'REFRIGERADOS')")
                   .arg(ccu)
                   .arg(emp);
        tabela("F511FAM", fam);
        tabela("F511GFA", gfa);
        tabela("F511IFA", ifa);
        // All rows are for ESTCID SP. Every fourth product has ALISTR 30.00 and the rest 0.00, so
        // both cases occur even among twelve products.
        for (int p = 1; p <= produtos; ++p)
            imp << QStringLiteral(
                       "INSERT INTO F511IMP (CODEMP, CODCCU, CODPRO, ESTCID, ALISTR, ALIICM, ALIINA, CFTICM) "
                       "VALUES (%1, %2, %3, 'SP', %4, 18.00, 12.00, 0.350000)")
                       .arg(emp)
                       .arg(ccu)
                       .arg(p)
                       .arg(n(p % 4 == 0 ? 30 : 0));
        tabela("F511IMP", imp);
        // Products 1, 5, 9 and so on have a promotion that began three days ago and ends in 20, so
        // it is running on whatever day the SQL is executed. Its price is 1.00 below the unit's
        // own table: product 9 has 18.50 against 19.50.
        for (int p = 1; p <= produtos; p += 4)
            prm << QStringLiteral(
                       "INSERT INTO F511PRM (CODCCU, CODEMP, CODPRO, DATINI, DATFIM, PRZMAX, VLRPRM) VALUES "
                       "(%1, %2, %3, %4, %5, 28, %6)")
                       .arg(ccu)
                       .arg(emp)
                       .arg(p)
                       .arg(hoje(-3), hoje(20), n(9.5 + p % 50));
        tabela("F511PRM", prm);
        // The four rows share CODCOS 1, the code that the price rows of step 2 carry, and differ
        // by PCTDCT. PCTCOS falls as PCTDCT rises, from 5.00 at 0.00 to 1.50 at 8.00.
        tabela(
            "F512COS",
            {QStringLiteral("INSERT INTO F512COS (CODCOS, CODEMP, PCTDCT, PCTCOS) VALUES (1, %1, 0.00, 5.00)")
                 .arg(emp),
             QStringLiteral("INSERT INTO F512COS (CODCOS, CODEMP, PCTDCT, PCTCOS) VALUES (1, %1, 3.00, 4.00)")
                 .arg(emp),
             QStringLiteral("INSERT INTO F512COS (CODCOS, CODEMP, PCTDCT, PCTCOS) VALUES (1, %1, 5.00, 3.00)")
                 .arg(emp),
             QStringLiteral("INSERT INTO F512COS (CODCOS, CODEMP, PCTDCT, PCTCOS) VALUES (1, %1, 8.00, 1.50)")
                 .arg(emp)});
        tabela(
            "F512VEN",
            {QStringLiteral("INSERT INTO F512VEN (CODVEN, CODEMP, NOMVEN, CNTSAL) VALUES (%1, %2, 'JOANA "
                            "SILVA', 500.00)")
                 .arg(ven)
                 .arg(emp),
             QStringLiteral(
                 "INSERT INTO F512VEN (CODVEN, CODEMP, NOMVEN, CNTSAL) VALUES (151, %1, 'PEDRO SOUZA', 0.00)")
                 .arg(emp)});
        // Condition 3 is the one with TIPCON 'E', matching its single F510CPC row for customer 1.
        // PDVMIN rises from 0.00 to 300.00 and 800.00; order 1, with 121.00, reaches only the
        // first, which is the condition all generated orders use.
        tabela("F513CON",
               {QStringLiteral("INSERT INTO F513CON (CODCON, CODEMP, DESCON, TIPCON, PDVMIN, MAXDIA, SEMDBT) "
                               "VALUES (1, %1, 'À VISTA', 'N', 0.00, 0, 'N')")
                    .arg(emp),
                QStringLiteral("INSERT INTO F513CON (CODCON, CODEMP, DESCON, TIPCON, PDVMIN, MAXDIA, SEMDBT) "
                               "VALUES (2, %1, '28 DIAS', 'N', 300.00, 28, 'N')")
                    .arg(emp),
                QStringLiteral("INSERT INTO F513CON (CODCON, CODEMP, DESCON, TIPCON, PDVMIN, MAXDIA, SEMDBT) "
                               "VALUES (3, %1, '28/56 DIAS', 'E', 800.00, 56, 'S')")
                    .arg(emp)});
        QStringList des, ocu;
        // F513DES gets a row for each pair of operation and condition, 2 x 3 = 6, with PORDES 2.00
        // for condition 1 alone. F513OCU gets one per operation, so it stands outside the inner
        // loop.
        for (int ope = 1; ope <= 2; ++ope) {
            for (int con = 1; con <= 3; ++con)
                des << QStringLiteral(
                           "INSERT INTO F513DES (CODEMP, CODOPE, CODCON, PORDES) VALUES (%1, %2, %3, %4)")
                           .arg(emp)
                           .arg(ope)
                           .arg(con)
                           .arg(n(con == 1 ? 2 : 0));
            ocu << QStringLiteral("INSERT INTO F513OCU (CODOPE, CODCCU, CODEMP) VALUES (%1, %2, %3)")
                       .arg(ope)
                       .arg(ccu)
                       .arg(emp);
        }
        tabela("F513DES", des);
        tabela(
            "F513OPE",
            {QStringLiteral(
                 "INSERT INTO F513OPE (CODOPE, CODEMP, NOMOPE, TEMFLU) VALUES (1, %1, 'VENDA', 'N')")
                 .arg(emp),
             QStringLiteral(
                 "INSERT INTO F513OPE (CODOPE, CODEMP, NOMOPE, TEMFLU) VALUES (2, %1, 'VENDA COM ST', 'S')")
                 .arg(emp)});
        tabela("F513OCU", ocu);
        tabela("F513TRA", {QStringLiteral("INSERT INTO F513TRA (CODTRA, CODEMP, DESTRA, GERBON, DESFLX, "
                                          "GERTIT) VALUES (1, %1, 'VENDA NORMAL', 'N', 'S', 'S')")
                               .arg(emp),
                           QStringLiteral("INSERT INTO F513TRA (CODTRA, CODEMP, DESTRA, GERBON, DESFLX, "
                                          "GERTIT) VALUES (2, %1, 'BONIFICAÇÃO', 'S', 'N', 'N')")
                               .arg(emp)});
        tabela("F515CCU",
               {QStringLiteral("INSERT INTO F515CCU (CODCCU, CODEMP, DESCCU) VALUES (%1, %2, 'DISTRIBUIÇÃO')")
                    .arg(ccu)
                    .arg(emp)});
        for (int i = 1; i <= titulos; ++i) {
            // Some titles overdue, some due later.
            const int venc = (i % 4 == 0) ? -(i % 20) - 5 : (i % 30) + 1;
            // venc counts days from today and is never 0: every fourth title is 5 to 21 days late,
            // the others fall due in 1 to 30 days. Title 4 has -4 - 5 = -9, so DATEMI is 39 days
            // ago, DIAVCT is 9 and VLRTRC is 150 + 4 x 37.5 = 300.00. Title 1 falls due in 2 days
            // and has DIAVCT 0.
            trc << QStringLiteral(
                       "INSERT INTO F550TRC (CODEMP, CODCCU, CODPDV, NUMTRC, PARTRC, CODVEN, DATEMI, DATVCT, "
                       "VLRTRC, CODCLI, DIAVCT) VALUES (%1, %2, 1, %3, %4, %5, %6, %7, %8, %9, %10)")
                       .arg(emp)
                       .arg(ccu)
                       .arg(10000 + i)
                       .arg(q(QString::number(1 + i % 3)))
                       .arg(ven)
                       .arg(hoje(venc - 30), hoje(venc), n(150 + (i % 20) * 37.5))
                       .arg(1 + i % clientes)
                       .arg(venc < 0 ? -venc : 0);
        }
        tabela("F550TRC", trc);
        // Two messages the user received (one new, one read) and one the user sent to CARLOS.
        tabela("F599MDT", {QStringLiteral("INSERT INTO F599MDT (CODUSU, CODEMP, CODINT) VALUES (%1, %2, 1)")
                               .arg(kUsuario)
                               .arg(emp),
                           QStringLiteral("INSERT INTO F599MDT (CODUSU, CODEMP, CODINT) VALUES (%1, %2, 2)")
                               .arg(kUsuario)
                               .arg(emp),
                           QStringLiteral("INSERT INTO F599MDT (CODUSU, CODEMP, CODINT) VALUES (16, %1, 3)")
                               .arg(emp)});
        // These texts stand in the SQL without passing through q(), so the apostrophe of D''Água
        // is doubled by hand.
        tabela("F599MSG",
               {QStringLiteral("INSERT INTO F599MSG (CODINT, CODEMP, USUREM, TITMSG, DESMSG, DATMSG, SITMSG, "
                               "ENVMSG) VALUES (1, %1, 16, 'CAMPANHA', 'Nova campanha de bebidas a partir de "
                               "segunda.', %2, 'N', 'R')")
                    .arg(emp)
                    .arg(hoje(-2)),
                QStringLiteral(
                    "INSERT INTO F599MSG (CODINT, CODEMP, USUREM, TITMSG, DESMSG, DATMSG, SITMSG, ENVMSG) "
                    "VALUES (2, %1, 16, 'REUNIÃO', 'Reunião de vendas na sexta às 8h.', %2, 'L', 'R')")
                    .arg(emp)
                    .arg(hoje(-1)),
                QStringLiteral(
                    "INSERT INTO F599MSG (CODINT, CODEMP, USUREM, TITMSG, DESMSG, DATMSG, SITMSG, ENVMSG) "
                    "VALUES (3, %1, %2, 'PEDIDO URGENTE', 'O Bar D''Água pediu entrega amanhã.', %3, 'N', 'E')")
                    .arg(emp)
                    .arg(kUsuario)
                    .arg(hoje(-1))});
        // This has to come after both message tables were appended, because it looks them up in r
        // by name and would otherwise add nothing. The loop variable is a reference; with a copy
        // the received rows would be lost.
        for (Tabela& t : r) {
            if (t.nome == QLatin1String("F599MDT"))
                t.comandos += m_recebidos.destinatarios();
            else if (t.nome == QLatin1String("F599MSG"))
                t.comandos += m_recebidos.mensagens();
        }
        tabela("F599MSU", {QStringLiteral("INSERT INTO F599MSU (CODUSU, CODEMP, NOMUSU, CODCCU, CODSUP) "
                                          "VALUES (16, %1, 'CARLOS', %2, 7)")
                               .arg(emp)
                               .arg(ccu),
                           QStringLiteral("INSERT INTO F599MSU (CODUSU, CODEMP, NOMUSU, CODCCU, CODSUP) "
                                          "VALUES (7, %1, 'SUPERVISOR', %2, 7)")
                               .arg(emp)
                               .arg(ccu),
                           // The user too: the sent list names each message's sender.
                           QStringLiteral("INSERT INTO F599MSU (CODUSU, CODEMP, NOMUSU, CODCCU, CODSUP) "
                                          "VALUES (%1, %2, %3, %4, 7)")
                               .arg(kUsuario)
                               .arg(emp)
                               .arg(q(nomeUsuario()))
                               .arg(ccu)});
        // The quantity runs from 1 to 5 and the value is 12.345 times it, rounded by n(): row 1
        // has 2.00 and 24.69, for customer 2 and product 2, dated yesterday.
        for (int i = 1; i <= (m_grande ? 500 : 3); ++i)
            rpe << QStringLiteral(
                       "INSERT INTO F500RPE (CODEMP, CODCCU, CODVEN, CODCLI, CODPRO, QTDPEN, VLRPEN, DATPEN) "
                       "VALUES (%1, %2, %3, %4, %5, %6, %7, %8)")
                       .arg(emp)
                       .arg(ccu)
                       .arg(ven)
                       .arg(1 + i % clientes)
                       .arg(1 + i % produtos)
                       .arg(n(i % 5 + 1), n((i % 5 + 1) * 12.345), hoje(-(i % 15)));
        tabela("F500RPE", rpe);
        break;
    }
    case 8: {
        // Row m is the month m months back, so row 0 is the current one. 'start of month' stands
        // before the shift because SQLite rolls a missing day over: one month back from 31 March
        // would be 31 February, which lands in March again and would repeat that month. arg()
        // leaves %m/%Y alone, as no digit follows the %.
        Tabela t{QStringLiteral("F500RSV"), {}};
        // GERVEN, GERCLI and GERPRO grow with m yet stay below METVEN, METCLI and METPRO: the
        // oldest month, m = 11, has 46500.00 of 50000.00, 91.00 of 120.00 and 243.00 of 300.00.
        for (int m = 0; m < (m_grande ? 12 : 2); ++m)
            t.comandos
                << QStringLiteral(
                       "INSERT INTO F500RSV (CODEMP, CODVEN, NOMVEN, CODSUP, NOMSUP, MESMET, METVEN, GERVEN, "
                       "METCLI, GERCLI, METPRO, GERPRO, GERNOV, FLXDSP, FLXGER, SUBVEN, SUBCLI, GERDEZ, "
                       "GEREQP, METEQP, VLRCOS, DESDIF, GERDIF, METDIF) VALUES (%1, %2, 'JOANA SILVA', 7, "
                       "'SUPERVISOR', STRFTIME('%m/%Y', 'now', 'localtime', 'start of month', '-%3 month'), "
                       "50000.00, %4, 120.00, %5, 300.00, %6, 4.00, 500.00, 120.00, 0.00, 0.00, 0.00, "
                       "150000.00, 180000.00, 2100.00, 'MIX', 35.00, 40.00)")
                       .arg(emp)
                       .arg(ven)
                       .arg(m)
                       .arg(n(30000 + m * 1500), n(80 + m), n(210 + m * 3));
        r << t;
        break;
    }
    default:
        break;
    }
    return r;
}
