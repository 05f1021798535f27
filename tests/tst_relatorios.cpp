/*
 * Drives RelatorioController against a small fixture database and compares the rows it publishes,
 * and the HTML that toHTML builds from rows, with literal expected text. init sets the clock to
 * 10/04/2014 10:00 in São Paulo and loads the same fixture for each data row, so the figures in
 * the _data tables hold only for that date and fixture. The query tests call a report method, read
 * the result through dp() and flatten it with campos, quebras and totais into string lists. The
 * toHTML tests mostly build their rows with linha, then read the page back with LeituraHtml and
 * look at rows, cells and colours. toHTML_doPedido joins both halves by handing the rows of a real
 * query to toHTML.
 */
#include "AmbienteTeste.h"
#include "LeituraDocumentos.h"
#include "RelogioTeste.h"
#include "controllers/RelatorioController.h"
#include "models/Cliente.h"

#include <QSignalSpy>
#include <QTest>

using Linhas = QList<Relatorio>;

namespace {

// Qt compares a null QString and an empty one as equal, so a plain QCOMPARE could not tell an
// absent field from a blank one. Null becomes a visible mark here and an empty string stays empty.
QString v(const QString& s) {
    return s.isNull() ? QStringLiteral("∅") : s;
}

// The first n fields of each row, "|" between them.
QStringList campos(const std::optional<Linhas>& l, int n) {
    // An absent optional gives an empty list, the same as no rows. Tests that care about the
    // difference look at bool(dp()) as well.
    QStringList r;
    if (l)
        for (const Relatorio& x : *l) {
            QStringList c;
            // campo counts its fields from 1, so i runs from 1 up to and including n.
            for (int i = 1; i <= n; ++i)
                c << v(x.campo(i));
            r << c.join(QLatin1Char('|'));
        }
    return r;
}

// The group headings in order, one per run of equal QUEBRA.
QStringList quebras(const std::optional<Linhas>& l) {
    // Only neighbouring rows are compared, so X, Y, X gives three headings and rows that are not
    // kept together by group show up as a repeated heading. The comparison goes through v, which
    // keeps a null heading apart from an empty one.
    QStringList r;
    if (l)
        for (const Relatorio& x : *l)
            if (r.isEmpty() || r.last() != v(x.QUEBRA))
                r << v(x.QUEBRA);
    return r;
}

// Gives one "TOTAL1/TOTAL2" entry per row, not per group. The controller repeats a group's total
// on each of its rows, so the expected lists repeat it too.
QStringList totais(const std::optional<Linhas>& l) {
    QStringList r;
    if (l)
        for (const Relatorio& x : *l)
            r << v(x.TOTAL1) + QLatin1Char('/') + v(x.TOTAL2);
    return r;
}

// Fields not passed in stay null, c2 included, which is how the HTML tests obtain an absent field.
Relatorio linha(const QString& quebra, const QString& c1, const QString& c2 = QString()) {
    Relatorio r;
    r.QUEBRA = quebra;
    r.CAMPO1 = c1;
    r.CAMPO2 = c2;
    return r;
}

// The comparison is exact, so the padding blanks after each caption are part of the expected
// value.
const QString kPedido0 = QStringLiteral(
    "Pedido:     12         Data: 08/04/2014<br>Cliente:     5 - MERCADO D'AVILA LTDA<br>"
    "Cidade:     Campinas - SP<br>Cond.Pagto.: 30 DIAS - NORMAL - VENDA");
// Heading of the order stored under CODINT 5001. It shares number 12 with the order above but has
// another customer and date, until toHTML_doPedido makes them equal.
const QString kPedido5001 = QStringLiteral(
    "Pedido:     12         Data: 15/03/2014<br>Cliente:     12 - PADARIA PÃO & CIA<br>"
    "Cidade:     São José dos Campos - SP<br>Cond.Pagto.: 30 DIAS - NORMAL - VENDA");

// The third line carries the period's label, not its dates. The customer name goes in as it is,
// "<FILIAL>" included, because the rows hold raw text and escaping is left to toHTML.
QString cabecalhoMedia(const QString& cliente, const QString& cidade, const QString& periodo) {
    return QStringLiteral("Cliente:     ") + cliente + QStringLiteral("<br>Cidade:      ") + cidade +
           QStringLiteral("<br>Média:       ") + periodo;
}

} // namespace

// Qt Test calls init and cleanup around each data row, not just around each function. A row may
// therefore change the database or the clock without affecting the next one.
class TstRelatorios : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<AmbienteTeste> amb;
    std::unique_ptr<RelatorioController> rel;

    // Absent when the last query found nothing, so it must be tested before it is dereferenced.
    const std::optional<Linhas>& dp() const { return rel->dataProviderRelatorio(); }

private slots:
    void init() {
        RelogioTeste::defineFuso("America/Sao_Paulo");
        // Expected periods follow from this date: the previous month is March 2014, and fifteen
        // days back is 26/03/2014.
        RelogioTeste::defineLocal("2014-04-10T10:00:00");
        amb = std::make_unique<AmbienteTeste>();
        rel = std::make_unique<RelatorioController>();
        // make_unique only runs the constructor, so the post-construct hook has to be called by
        // hand before a report is asked for.
        rel->OnPostConstruct();
        amb->carregaFixture("relatorios.sql");
    }
    void cleanup() {
        // The controller goes first, so that it never outlives the environment it was created in.
        rel.reset();
        amb.reset();
    }

    // ---- order printout ----
    void getImpPedido_data() {
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QStringList>("linhas");
        QTest::addColumn<QStringList>("cabecalhos");
        QTest::addColumn<QStringList>("tots");
        // The rows use decimal commas while the totals further down are plain numbers with a
        // point. For the first two rows 10 x 5,50 = 55,00 and 3 x 2,50 = 7,50 give 62.5; product
        // 200 gives 2 x 12,345 = 24.69 on its own; the last row, from the second order, gives 4 x
        // 5,00 = 20.
        const QStringList doze{"100|REFRIGERANTE 2L|UN|10|5,50|55,00|1,10", "101|ÁGUA MINERAL 500ML|UN|3|2,50|7,50|0,00",
                               "200|SABÃO EM PÓ 1KG|CX|2|12,345|24,69|2,47", "100|REFRIGERANTE 2L|UN|4|5,00|20,00|0,50"};
        // Two orders share number 12: each its own group, totals per order and cost centre; the
        // removal-marked item is neither listed nor totalled.
        QTest::newRow("two orders, one number")
            << "12" << doze << QStringList{kPedido0, kPedido5001}
            << QStringList{"62.5/1.1", "62.5/1.1", "24.69/2.47", "20/0.5"};
        QTest::newRow("compared as a number") << "0012" << doze << QStringList{kPedido0, kPedido5001}
                                              << QStringList{"62.5/1.1", "62.5/1.1", "24.69/2.47", "20/0.5"};
        QTest::newRow("unknown number") << "99" << QStringList{} << QStringList{} << QStringList{};
        // The text must be a number as a whole: the leading 12 is not picked out, or the two
        // orders above would appear.
        QTest::newRow("not a number") << "12abc" << QStringList{} << QStringList{} << QStringList{};
        // The empty heading list means "not compared" here, not "no headings", because
        // getImpPedido skips that check when the list is empty. Quantities of 40 at price 0,00
        // give totals of 0, not absent ones.
        QTest::newRow("bonus order still printed") << "25" << QStringList{"100|REFRIGERANTE 2L|UN|40|0,00|0,00|0,00",
                                                                          "200|SABÃO EM PÓ 1KG|CX|40|0,00|0,00|0,00"}
                                                   << QStringList{} << QStringList{"0/0", "0/0"};
    }
    void getImpPedido() {
        QFETCH(QString, numero);
        QFETCH(QStringList, linhas);
        QFETCH(QStringList, cabecalhos);
        QFETCH(QStringList, tots);
        // Created before the query so that it catches the signal. Exactly one is expected for "99"
        // and "12abc" too, where no row is found.
        QSignalSpy sinal(rel.get(), &RelatorioController::dataProviderRelatorioChanged);
        rel->getImpPedido("1", numero);
        QCOMPARE(sinal.count(), 1);
        QCOMPARE(campos(dp(), 7), linhas);
        if (!cabecalhos.isEmpty())
            QCOMPARE(quebras(dp()), cabecalhos);
        QCOMPARE(totais(dp()), tots);
        // With no rows the provider must be absent, not an empty list. campos alone would accept
        // either.
        QCOMPARE(bool(dp()), !linhas.isEmpty());
    }

    void getImpPedido_outraEmpresa() {
        // Order 12 exists for company 1, as the rows above show, so the number alone must not
        // select it.
        rel->getImpPedido("2", "12");
        QVERIFY(!dp());
    }

    // Customers created on the device never receive each other's orders.
    void getImpPedido_clienteDoDispositivo() {
        // Device customers share CODCLI 0. Matching an order to its customer by that code alone
        // would pair it with each of them and repeat the item, so a single row is expected.
        rel->getImpPedido("1", "31");
        QCOMPARE(campos(dp(), 4), QStringList{"100|REFRIGERANTE 2L|UN|4"});
        // dp() can be dereferenced here because a failed QCOMPARE above would already have left
        // the function.
        QVERIFY(dp()->first().QUEBRA.contains(QStringLiteral("Cliente:     0 - CLIENTE NOVO DOIS<br>")));
    }

    // ---- pending items ----
    void getPendencias_data() {
        QTest::addColumn<QString>("ini");
        QTest::addColumn<QString>("fim");
        QTest::addColumn<bool>("estoque");
        QTest::addColumn<QStringList>("linhas");
        // Layout: the eight fields joined by "|", then "#", the date used as heading, "#" and
        // TOTAL1. The last three fields are stock, pending quantity and unit price, so 4 x 12,345
        // = 49.38.
        const QString l3 = "5|MERCADO D'AVILA LTDA|200|SABÃO EM PÓ 1KG|CX|8|4|12,345#03/04/2014#49.38";
        const QString l2 = "12|PADARIA PÃO & CIA|101|ÁGUA MINERAL 500ML|UN|0|10|1,00#02/04/2014#10";
        // The three rows of 01/04 add up to 11 + 7,50 + 5 = 23.5, yet each shows 30.5. The other 7
        // belongs to the row of the unknown customer, which is totalled but not listed.
        const QString l1a = "5|MERCADO D'AVILA LTDA|100|REFRIGERANTE 2L|UN|50|2|5,50#01/04/2014#30.5";
        const QString l1b = "5|MERCADO D'AVILA LTDA|101|ÁGUA MINERAL 500ML|UN|0|3|2,50#01/04/2014#30.5";
        const QString l1c = "12|PADARIA PÃO & CIA|100|REFRIGERANTE 2L|UN|50|1|5,00#01/04/2014#30.5";
        // Newest date first, then customer and product; the total of cost centre 10 and
        // salesperson 150 counts the row of the unknown customer 999 too.
        QTest::newRow("range") << "01/04/2014" << "05/04/2014" << false << QStringList{l3, l2, l1a, l1b, l1c};
        // The stock filter drops products without stock and keeps the total.
        QTest::newRow("with stock") << "01/04/2014" << "05/04/2014" << true << QStringList{l3, l1a, l1c};
        // Works only if both ends of the range are included and a time stored after the date is
        // ignored.
        QTest::newRow("one day, date part of a stamp") << "03/04/2014" << "03/04/2014" << false << QStringList{l3};
        // The ends are not swapped: a reversed range finds nothing.
        QTest::newRow("first after last") << "05/04/2014" << "01/04/2014" << false << QStringList{};
        // The dates are expected as dd/mm/yyyy. The year-first form is not accepted as an
        // alternative and finds nothing.
        QTest::newRow("stored form typed") << "2014-04-01" << "2014-04-05" << false << QStringList{};
    }
    void getPendencias() {
        QFETCH(QString, ini);
        QFETCH(QString, fim);
        QFETCH(bool, estoque);
        QFETCH(QStringList, linhas);
        rel->getPendencias("1", ini, fim, estoque);
        // Flattened here instead of with campos, since heading and total belong to the expected
        // text. The fields are joined without v, so an absent field would read like an empty one.
        QStringList r;
        if (dp())
            for (const Relatorio& x : *dp())
                r << QStringList{x.CAMPO1, x.CAMPO2, x.CAMPO3, x.CAMPO4, x.CAMPO5, x.CAMPO6, x.CAMPO7, x.CAMPO8}.join('|') +
                         '#' + x.QUEBRA + '#' + x.TOTAL1;
        QCOMPARE(r, linhas);
        QCOMPARE(bool(dp()), !linhas.isEmpty());
    }

    // ---- monthly summary ----
    void getResumoMensal_data() {
        QTest::addColumn<QString>("vendedor");
        QTest::addColumn<QString>("mes");
        QTest::addColumn<QStringList>("linhas");
        // Layout: ORDEM, then CAMPO1 to CAMPO5. CAMPO1 is the caption of the line and the other
        // four are its figures: two decimals for money, whole numbers for customer counts.
        QTest::newRow("11/2013") << "150" << "11/2013"
                                 << QStringList{"1|VENDAS GERAL|50.000,00|42.000,50|300,00|120,25",
                                                "2|LINHA PREMIUM|6.000,00|5.200,00|0,00|0,00",
                                                "3|CLIENTES GERAL|80|65|0|0",
                                                "4|CLIENTES NOVOS|0|4|0|0",
                                                "5|VENDAS SUB.|0,00|1.500,00|0,00|0,00",
                                                "6|CLIENTES SUB.|0|3|0|0",
                                                "7|MIX PRODUTOS(%)|40|32,5|0|0"};
        // A NULL DESDIF leaves line 2's CAMPO1 absent.
        QTest::newRow("12/2013, no differentiated line")
            << "150" << "12/2013"
            << QStringList{"1|VENDAS GERAL|55.000,00|61.000,00|350,00|410,00", "2|∅|6.500,00|7.000,00|0,00|0,00",
                           "3|CLIENTES GERAL|80|82|0|0", "4|CLIENTES NOVOS|0|6|0|0", "5|VENDAS SUB.|0,00|0,00|0,00|0,00",
                           "6|CLIENTES SUB.|0|0|0|0",
                           "7|MIX PRODUTOS(%)|40|41|0|0"};
        // The month is matched as text, so a missing leading zero finds nothing even though the
        // number is the same.
        QTest::newRow("5/2013 is not 05/2013") << "150" << "5/2013" << QStringList{};
        QTest::newRow("1/2014 is not 01/2014") << "150" << "1/2014" << QStringList{};
        QTest::newRow("other salesperson") << "151" << "11/2013" << QStringList{};
    }
    void getResumoMensal() {
        QFETCH(QString, vendedor);
        QFETCH(QString, mes);
        QFETCH(QStringList, linhas);
        rel->getResumoMensal("1", vendedor, mes);
        QStringList r;
        // ORDEM is put in front because campos reads only the numbered fields. A one-row list is
        // passed so that first() is this row's text.
        if (dp())
            for (const Relatorio& x : *dp())
                r << v(x.ORDEM) + '|' + campos(Linhas{x}, 5).first();
        QCOMPARE(r, linhas);
        // quebras returns one entry only if all the lines of the month carry the same heading,
        // made of the salesperson's name and the month as it was asked for.
        if (dp())
            QCOMPARE(quebras(dp()), QStringList{"MARIA - " + mes});
    }

    // ---- periods of the average report ----
    void periodoMedia_data() {
        QTest::addColumn<QString>("agora");
        QTest::addColumn<QString>("rotulo");
        // Layout: first day, last day and divisor, joined by "|". An empty text stands for a label
        // that gives no valid period.
        QTest::addColumn<QString>("periodo");
        // The divisor is the number of months averaged over: 1 here and 2 for the two-month label.
        // The 15-day label also has 1, so its report shows plain sums.
        QTest::newRow("previous month") << "2014-04-10T10:00:00" << RelatorioController::kMesAnterior
                                        << "2014-03-01|2014-03-31|1";
        QTest::newRow("two months") << "2014-04-10T10:00:00" << RelatorioController::kDoisMesesAnteriores
                                    << "2014-02-01|2014-03-31|2";
        // Today minus 15 up to today: 16 calendar days.
        QTest::newRow("15 days") << "2014-04-10T10:00:00" << RelatorioController::kUltimos15Dias
                                 << "2014-03-26|2014-04-10|1";
        // From January the two months reach back into the previous year: 01/11/2013 to 31/12/2013.
        QTest::newRow("across a year") << "2014-01-05T10:00:00" << RelatorioController::kDoisMesesAnteriores
                                       << "2013-11-01|2013-12-31|2";
        // 22:30 on 31/03 local is already 01/04 in UTC: the local date rules.
        QTest::newRow("local, not UTC") << "2014-03-31T22:30:00" << RelatorioController::kMesAnterior
                                        << "2014-02-01|2014-02-28|1";
        // 31/03 minus 15 is 16/03. Counting from the UTC date would give 17/03 to 01/04 instead.
        QTest::newRow("local 15 days") << "2014-03-31T22:30:00" << RelatorioController::kUltimos15Dias
                                       << "2014-03-16|2014-03-31|1";
        QTest::newRow("unknown label") << "2014-04-10T10:00:00" << "SEMANAL" << "";
    }
    void periodoMedia() {
        QFETCH(QString, agora);
        QFETCH(QString, rotulo);
        QFETCH(QString, periodo);
        // Replaces the time set by init and must come before periodoMedia, which works out its
        // days from the current date.
        RelogioTeste::defineLocal(agora);
        const auto p = rel->periodoMedia(rotulo);
        QCOMPARE(p.valido, !periodo.isEmpty());
        // The days, divisor and label are compared only for a valid period; for an unknown label
        // nothing is expected of them.
        if (p.valido) {
            QCOMPARE(p.primeiroDia + '|' + p.ultimoDia + '|' + p.divisor, periodo);
            QCOMPARE(p.rotulo, rotulo);
        }
    }

    // ---- average purchase ----
    void getRelMediaCliente_data() {
        QTest::addColumn<QStringList>("cliente"); // RAZCLI, CPFCGC, CODCLI of the chosen customer
        QTest::addColumn<QString>("rotulo");
        QTest::addColumn<QStringList>("linhas");
        QTest::addColumn<QStringList>("cabecalhos");
        // The three values become the patterns of condicaoCliente: name anywhere, the other two as
        // prefixes.
        const QStringList davila{"MERCADO D'AVILA LTDA", "11222333000181", "5"};
        const QString cliDavila = "5 - MERCADO D'AVILA LTDA", cidCampinas = "Campinas - SP";
        // Feb 7 + Mar 8 = 15 units over 2 months: 8; product 300 bought only before: 0; the bonus
        // order and the April order do not count; unsaved and removal-marked items do.
        QTest::newRow("two months")
            << davila << RelatorioController::kDoisMesesAnteriores
            << QStringList{"100 - REFRIGERANTE 2L|8", "101 - ÁGUA MINERAL 500ML|26", "200 - SABÃO EM PÓ 1KG|154",
                           "300 - PRODUTO ANTIGO|0"}
            << QStringList{cabecalhoMedia(cliDavila, cidCampinas, RelatorioController::kDoisMesesAnteriores)};
        // With divisor 1 the March units show undivided: 52 and 308. Over two months the same
        // products show 26 and 154, half of that. Product 300 stays listed with 0 because the
        // customer bought it at an earlier time.
        QTest::newRow("previous month")
            << davila << RelatorioController::kMesAnterior
            << QStringList{"100 - REFRIGERANTE 2L|8", "101 - ÁGUA MINERAL 500ML|52", "200 - SABÃO EM PÓ 1KG|308",
                           "300 - PRODUTO ANTIGO|0"}
            << QStringList{cabecalhoMedia(cliDavila, cidCampinas, RelatorioController::kMesAnterior)};
        // 26/03 (today minus 15) counts, 25/03 does not; divisor 1. Product 200: 31/03 and 08/04.
        QTest::newRow("15 days")
            << davila << RelatorioController::kUltimos15Dias
            << QStringList{"100 - REFRIGERANTE 2L|10", "100 - REFRIGERANTE 2L CX|1", "101 - ÁGUA MINERAL 500ML|5",
                           "200 - SABÃO EM PÓ 1KG|5", "300 - PRODUTO ANTIGO|0"}
            << QStringList{cabecalhoMedia(cliDavila, cidCampinas, RelatorioController::kUltimos15Dias)};
        // The device customers (both CODCLI 0) each keep their own orders: 6, not 10 or 20.
        QTest::newRow("device customer")
            << QStringList{"CLIENTE NOVO UM", "12345678909", "0"} << RelatorioController::kMesAnterior
            << QStringList{"100 - REFRIGERANTE 2L|6"}
            << QStringList{cabecalhoMedia("0 - CLIENTE NOVO UM", cidCampinas, RelatorioController::kMesAnterior)};
        // A name that contains the chosen one and a code that begins with it: reported too, each
        // customer under one heading.
        QTest::newRow("two customers, customer first")
            << QStringList{"PADARIA PÃO & CIA", "22333444000155", "12"} << RelatorioController::kMesAnterior
            << QStringList{"100 - REFRIGERANTE 2L|4", "200 - SABÃO EM PÓ 1KG|3"}
            << QStringList{cabecalhoMedia("12 - PADARIA PÃO & CIA", "São José dos Campos - SP",
                                          RelatorioController::kMesAnterior),
                           cabecalhoMedia("1200 - PADARIA PÃO & CIA <FILIAL>", "São José dos Campos - SP",
                                          RelatorioController::kMesAnterior)};
        // "%" in the chosen name is literal: "LOJA 1005 BOA" (code 300) is not selected.
        QTest::newRow("wildcards literal")
            << QStringList{"LOJA 100% BOA", "33444555000177", "30"} << RelatorioController::kMesAnterior
            << QStringList{"100 - REFRIGERANTE 2L|2"}
            << QStringList{cabecalhoMedia("30 - LOJA 100% BOA", cidCampinas, RelatorioController::kMesAnterior)};
        // In LIKE a bare "_" stands for any one character, so this name would match "LOJA 100%
        // BOA", which has the same code 30. The empty result shows it is taken literally.
        QTest::newRow("underscore literal")
            << QStringList{"LOJA 100_ BOA", "", "30"} << RelatorioController::kMesAnterior << QStringList{}
            << QStringList{};
        // Code 5 exists, but the name fits nobody. The conditions must all hold, so a matching
        // code alone selects no customer.
        QTest::newRow("nobody") << QStringList{"NINGUEM", "", "5"} << RelatorioController::kMesAnterior
                                << QStringList{} << QStringList{};
    }
    void getRelMediaCliente() {
        QFETCH(QStringList, cliente);
        QFETCH(QString, rotulo);
        QFETCH(QStringList, linhas);
        QFETCH(QStringList, cabecalhos);
        // The period comes from the controller itself, so the rows expected below depend on the
        // clock set in init as well as on the fixture.
        const auto p = rel->periodoMedia(rotulo);
        QVERIFY(p.valido);
        rel->getRelMediaCliente(RelatorioController::condicaoCliente(cliente[0], cliente[1], cliente[2]),
                                p.primeiroDia, p.ultimoDia, p.divisor, p.rotulo);
        QCOMPARE(campos(dp(), 2), linhas);
        QCOMPARE(quebras(dp()), cabecalhos);
    }

    void condicaoCliente_deUmCliente() {
        Cliente c;
        c.RAZCLI = QStringLiteral("MERCADO D'AVILA LTDA");
        c.CPFCGC = QStringLiteral("11222333000181");
        c.CODCLI = 5;
        const Filtro f = RelatorioController::condicaoCliente(c);
        // The name may match anywhere, while document and code match as prefixes. "12%" therefore
        // also selects code 1200, which is why the average report can return two customers. An
        // empty document becomes "%" and narrows nothing.
        QCOMPARE(f.valores, (QVariantList{"%MERCADO D'AVILA LTDA%", "11222333000181%", "5%"}));
        // The name travels as a bound value and must not appear in the SQL text, where the
        // apostrophe of D'AVILA would end the string literal.
        QVERIFY(!f.sql.contains(QStringLiteral("AVILA")));
    }

    // ---- stock per customer ----
    void getRelEstoque_data() {
        QTest::addColumn<QStringList>("cliente");
        // Layout: product, first day, last day, quantity counted, quantity bought. A period starts
        // on the day of its count and ends the day before the next count of that product, as with
        // 05/03 to 19/03 before the count of 20/03.
        QTest::addColumn<QStringList>("linhas");
        QTest::addColumn<QStringList>("cabecalhos");
        // Periods 05/03-19/03 and 20/03-31/03, both ends included: the order of 19/03 (5) and the
        // one of 31/03 (3) count; the bonus order, the unsaved and the removal-marked items do not.
        QTest::newRow("two counts")
            << QStringList{"MERCADO D'AVILA LTDA", "11222333000181", "5"}
            << QStringList{"200 - SABÃO EM PÓ 1KG|05/03/2014|19/03/2014|24|5",
                           "200 - SABÃO EM PÓ 1KG|20/03/2014|31/03/2014|12,5|3"}
            << QStringList{"Cliente:     5 - MERCADO D'AVILA LTDA<br>Cidade:     Campinas - SP"};
        // The shared count of the device customers, with the purchases of the chosen one only.
        QTest::newRow("device customer")
            << QStringList{"CLIENTE NOVO UM", "12345678909", "0"}
            << QStringList{"100 - REFRIGERANTE 2L|01/03/2014|31/03/2014|6|6"}
            << QStringList{"Cliente:     0 - CLIENTE NOVO UM<br>Cidade:     Campinas - SP"};
        // This customer did buy in March, as the average report shows, but rows come from counts:
        // purchases without a count give no row.
        QTest::newRow("no counts") << QStringList{"PADARIA PÃO & CIA", "22333444000155", "12"} << QStringList{}
                                   << QStringList{};
    }
    void getRelEstoque() {
        QFETCH(QStringList, cliente);
        QFETCH(QStringList, linhas);
        QFETCH(QStringList, cabecalhos);
        // No dates are passed, unlike the average report, because the periods are derived from the
        // counts themselves.
        rel->getRelEstoque(RelatorioController::condicaoCliente(cliente[0], cliente[1], cliente[2]));
        QCOMPARE(campos(dp(), 5), linhas);
        QCOMPARE(quebras(dp()), cabecalhos);
    }

    // Two counts on consecutive days: the first period is its own day.
    void getRelEstoque_diasSeguidos() {
        // The first count is followed by another a day later, so its period starts and ends on
        // 10/03. The order added for that day must fall inside it with its 7 units and must not
        // leak into the second period. PDFNOV and DELITM are 'N' so that the item is counted.
        amb->executaScript("INSERT INTO F511EST VALUES (5, 100, 1, 10, '2014-03-10', 1), (5, 100, 1, 10, '2014-03-11', 2);"
                           "INSERT INTO F530PDF (CODINT, CODEMP, CODPDF, CODVEN, CODCLI, CODNOV, CODTRA, CODCON, CODOPE, "
                           "DATPDF) VALUES (6000, 1, 60, 150, 5, 0, 1, 1, 1, '2014-03-10');"
                           "INSERT INTO F530IPF (CODEMP, CODPDF, CODINT, CODPRO, CODCCU, QTDPRO, PDFNOV, DELITM) "
                           "VALUES (1, 60, 6000, 100, 10, 7, 'N', 'N');");
        rel->getRelEstoque(RelatorioController::condicaoCliente("MERCADO D'AVILA LTDA", "", "5"));
        // Only the first two rows are compared, since the fixture's own counts of product 200 for
        // this customer come after them. The 8 units of the second period come from the fixture's
        // orders.
        QCOMPARE(campos(dp(), 5).mid(0, 2), (QStringList{"100 - REFRIGERANTE 2L|10/03/2014|10/03/2014|1|7",
                                                         "100 - REFRIGERANTE 2L|11/03/2014|31/03/2014|2|8"}));
    }

    // ---- HTML ----
    void toHTML_estrutura_data() {
        // "∅" stands for a null heading and is turned back into one before the rows are built,
        // while "" stays an empty heading.
        QTest::addColumn<QStringList>("quebrasLinhas");
        QTest::addColumn<QStringList>("tipos"); // H heading, C captions, B body
        QTest::newRow("one group") << QStringList{"X", "X", "X"} << QStringList{"H", "C", "B", "B", "B"};
        QTest::newRow("alternating, a value comes back")
            << QStringList{"X", "Y", "X"} << QStringList{"H", "C", "B", "H", "C", "B", "H", "C", "B"};
        // Null and empty are different groups, so null, null, empty, null opens three groups and
        // not one.
        QTest::newRow("absent heading equals only absent")
            << QStringList{"∅", "∅", "", "∅"} << QStringList{"H", "C", "B", "B", "H", "C", "B", "H", "C", "B"};
    }
    void toHTML_estrutura() {
        QFETCH(QStringList, quebrasLinhas);
        QFETCH(QStringList, tipos);
        Linhas l;
        for (const QString& q : quebrasLinhas)
            l << linha(q == "∅" ? QString() : q, "a", "b");
        // Captions arrive as one text separated by commas, and the number of columns is given as
        // text.
        const auto d = LeituraHtml::le(rel->toHTML("Título", " A , B ", "2", l));
        QVERIFY(d.ok);
        QCOMPARE(d.tabelas, 1);
        // Rows are told apart by colour alone: the heading and caption colours are fixed, and
        // anything else counts as body. Changing either colour in toHTML breaks this mapping.
        QStringList r;
        for (const auto& x : d.linhas)
            r << (x.cor == "#d84141" ? "H" : x.cor == "gray" ? "C" : "B");
        QCOMPARE(r, tipos);
        // Heading: one cell over N columns, bold, right-aligned; captions kept with their blanks.
        QCOMPARE(d.linhas[0].celulas.size(), 1);
        // The heading cell spans the two columns asked for, so the figure follows the column count
        // given to toHTML.
        QCOMPARE(d.linhas[0].celulas[0].colspan, 2);
        QVERIFY(d.linhas[0].celulas[0].negrito);
        QCOMPARE(d.linhas[0].celulas[0].alinhamento, QStringLiteral("right"));
        QCOMPARE(d.linhas[1].celulas.size(), 2);
        QCOMPARE(d.linhas[1].celulas[0].texto, QStringLiteral(" A "));
        QCOMPARE(d.linhas[1].celulas[1].texto, QStringLiteral(" B "));
        QCOMPARE(d.linhas[1].celulas[0].alinhamento, QStringLiteral("center"));
        QCOMPARE(d.linhas[2].celulas[0].fonte, QStringLiteral("Courier New"));
        QCOMPARE(d.linhas[2].celulas[0].tamanho, QStringLiteral("2"));
        QCOMPARE(d.titulo, QStringLiteral("Título"));
        QCOMPARE(d.tituloTamanho, QStringLiteral("6"));
        QVERIFY(d.tituloNegrito);
    }

    void toHTML_listras_data() {
        QTest::addColumn<QStringList>("c1");
        QTest::addColumn<QString>("zebrado");
        QTest::addColumn<QStringList>("cores");
        // The stripe flips when CAMPO1 changes, not on each row: A, A stay plain, B, B turn grey,
        // and the A that returns is plain again.
        QTest::newRow("A,A,B,B,A") << QStringList{"A", "A", "B", "B", "A"} << "S"
                                   << QStringList{"", "", "LightGray", "LightGray", ""};
        QTest::newRow("not striped") << QStringList{"A", "B", "C"} << "N" << QStringList{"", "", ""};
        QTest::newRow("lower-case s is not S") << QStringList{"A", "B"} << "s" << QStringList{"", ""};
    }
    void toHTML_listras() {
        QFETCH(QStringList, c1);
        QFETCH(QString, zebrado);
        QFETCH(QStringList, cores);
        Linhas l;
        for (const QString& c : c1)
            l << linha("X", c);
        // "0" and the empty list switch the total rows off, so that only body rows follow the
        // captions.
        const auto d = LeituraHtml::le(rel->toHTML("T", "P", "1", l, "0", {}, zebrado));
        QStringList r;
        // All rows share heading "X", so there is a single group and its heading and captions are
        // the first two rows to skip.
        for (const auto& x : d.linhas.mid(2)) {
            // Must hold for the plain rows too, whose cor is an empty string.
            QVERIFY(x.temCor);
            r << x.cor;
        }
        QCOMPARE(r, cores);
    }

    void toHTML_totais_data() {
        QTest::addColumn<QString>("total1");
        QTest::addColumn<QString>("mostra");
        // Rounded to two decimals: 12.567 becomes 12,57. The blank after "R$" is a non-breaking
        // space, so an ordinary one would not compare equal.
        QTest::newRow("12.567") << "12.567" << "R$\u00A012,57";
        QTest::newRow("10") << "10" << "R$\u00A010,00";
        QTest::newRow("12.5") << "12.50" << "R$\u00A012,50";
        QTest::newRow("milhar") << "1234.5" << "R$\u00A01.234,50";
        // An absent total leaves its cell empty and is not shown as zero.
        QTest::newRow("absent") << QString() << "";
    }
    void toHTML_totais() {
        QFETCH(QString, total1);
        QFETCH(QString, mostra);
        Relatorio a = linha("X", "1"), b = linha("X", "2");
        // A decoy: the totals are taken from the last row of the group, so 999 must not be
        // printed.
        a.TOTAL1 = QStringLiteral("999");
        b.TOTAL1 = total1;
        b.TOTAL2 = QStringLiteral("3.456");
        const auto d = LeituraHtml::le(
            rel->toHTML("T", "1,2,3,4,5,6,7", "7", {a, b}, "2", {"Total Geral", "Total Subs.Trib."}));
        // One heading, one caption row, two body rows and two total rows, which puts the totals at
        // index 4 and 5.
        QCOMPARE(d.linhas.size(), 6);
        // The values of the last row; label cells span N-2, value cells N.
        for (int i = 0; i < 2; ++i) {
            const auto& t = d.linhas[4 + i];
            QCOMPARE(t.cor, QStringLiteral("#CDBA96"));
            QCOMPARE(t.celulas.size(), 2);
            QCOMPARE(t.celulas[0].colspan, 5);
            QCOMPARE(t.celulas[1].colspan, 7);
            QCOMPARE(t.celulas[0].alinhamento, QStringLiteral("right"));
            QCOMPARE(t.celulas[1].alinhamento, QStringLiteral("right"));
        }
        QCOMPARE(d.linhas[4].celulas[0].texto, QStringLiteral("Total Geral"));
        QCOMPARE(d.linhas[4].celulas[1].texto, mostra);
        QCOMPARE(d.linhas[5].celulas[0].texto, QStringLiteral("Total Subs.Trib."));
        QCOMPARE(d.linhas[5].celulas[1].texto, QStringLiteral("R$\u00A03,46"));
        // K = "0": no total rows.
        QCOMPARE(LeituraHtml::le(rel->toHTML("T", "1", "7", {a, b})).linhas.size(), 4);
    }

    void toHTML_campoAusente() {
        Relatorio r = linha("X", "1", "2");
        // CAMPO6 is the one field left null, with filled fields on both sides of it.
        r.CAMPO3 = r.CAMPO4 = r.CAMPO5 = r.CAMPO7 = r.CAMPO8 = QStringLiteral("z");
        const auto d = LeituraHtml::le(rel->toHTML("T", "1,2,3,4,5,6,7,8", "8", {r}));
        // The absent field still needs its own cell. Without it the fields after it would slide
        // one column to the left, under the wrong captions.
        QCOMPARE(d.linhas[2].celulas.size(), 8);
        QCOMPARE(d.linhas[2].celulas[5].texto, QString(""));
        QCOMPARE(d.linhas[2].celulas[6].texto, QStringLiteral("z"));
    }

    // Values show as typed; only the <br> markers of the heading break lines.
    void toHTML_escapa() {
        // Mixes the one tag that is a real marker, <br>, with text that only looks like markup and
        // must reach the reader unchanged.
        Relatorio r = linha("Cliente:     12 - PÃO & CIA <FILIAL><br>Cidade: <script>x</script>", "A&B <i>", "1<2");
        const QString html = rel->toHTML("R&D <b>", "P&Q,<x>", "2", {r});
        // Looked up in the raw page, because once the page is parsed the escaped text reads as the
        // original tag again.
        QVERIFY(!html.contains(QStringLiteral("<script>")));
        QVERIFY(!html.contains(QStringLiteral("<i>")));
        const auto d = LeituraHtml::le(html);
        QCOMPARE(d.titulo, QStringLiteral("R&D <b>"));
        // toHTML puts a blank before the heading and a line break after it, so a single <br> in
        // the row reads back as two line breaks.
        QCOMPARE(d.linhas[0].celulas[0].texto,
                 QStringLiteral(" Cliente:     12 - PÃO & CIA <FILIAL>\nCidade: <script>x</script>\n"));
        // The caption text is split at the comma first, and each part shows its special characters
        // as typed.
        QCOMPARE(d.linhas[1].celulas[0].texto, QStringLiteral("P&Q"));
        QCOMPARE(d.linhas[1].celulas[1].texto, QStringLiteral("<x>"));
        QCOMPARE(d.linhas[2].celulas[0].texto, QStringLiteral("A&B <i>"));
        QCOMPARE(d.linhas[2].celulas[1].texto, QStringLiteral("1<2"));
    }

    // The report screens pass the query's rows straight on. Two orders with one number are two
    // groups, each closed by its own totals (its last row's), also when the second order has the
    // first one's date and customer (another salesperson's order), so that the headings read alike.
    void toHTML_doPedido_data() {
        QTest::addColumn<bool>("gemeos");
        QTest::newRow("outro cliente e data") << false;
        QTest::newRow("mesmo cabeçalho") << true;
    }
    void toHTML_doPedido() {
        QFETCH(bool, gemeos);
        // Gives order 5001 the customer and date of the other order 12, but another salesperson.
        // The printed headings become identical while the orders stay distinct.
        if (gemeos)
            amb->executaScript("UPDATE F530PDF SET CODCLI = 5, DATPDF = '2014-04-08', CODVEN = 200 "
                               "WHERE CODINT = 5001;");
        rel->getImpPedido("1", "12");
        const auto d = LeituraHtml::le(rel->toHTML("Impressão de Pedido de Venda",
                                                   " PRODUTO , DESCRIÇÃO , UND. , QTDE. , VL.UNIT. , TOT.ITEM , SUBS.TRIB. ",
                                                   "7", *dp(), "2", {"Total Geral", "Total Subs.Trib."}));
        QStringList cores;
        for (const auto& x : d.linhas)
            cores << x.cor;
        // First group: heading, captions, three items and two totals, index 0 to 6. Second group:
        // heading, captions, one item and two totals, index 7 to 11. This order is the same in
        // both cases, so equal heading texts must not merge the orders.
        QCOMPARE(cores, (QStringList{"#d84141", "gray", "", "", "", "#CDBA96", "#CDBA96", "#d84141", "gray", "",
                                     "#CDBA96", "#CDBA96"}));
        // Three <br> markers inside the heading plus the line break toHTML adds at the end.
        QCOMPARE(d.linhas[0].celulas[0].texto.count('\n'), 4);
        QCOMPARE(d.linhas[7].celulas[0].texto == d.linhas[0].celulas[0].texto, gemeos);
        QStringList totaisVistos;
        // The two total rows of each group, at the positions given by the colours above.
        for (int i : {5, 6, 10, 11})
            totaisVistos << d.linhas[i].celulas[0].texto + "=" + d.linhas[i].celulas[1].texto;
        // The first order closes with 24,69, the total carried by its last row, product 200. The
        // 62.5 carried by its first two rows is not printed and not added.
        QCOMPARE(totaisVistos, (QStringList{"Total Geral=R$\u00A024,69", "Total Subs.Trib.=R$\u00A02,47",
                                            "Total Geral=R$\u00A020,00", "Total Subs.Trib.=R$\u00A00,50"}));
        // The unit price is already formatted by the query, and toHTML passes it through without
        // formatting it again.
        QCOMPARE(d.linhas[2].celulas[4].texto, QStringLiteral("5,50"));
    }
};

// Runs on a QCoreApplication without a GUI, so nothing in these tests may need a window or a
// screen.
QTEST_GUILESS_MAIN(TstRelatorios)
#include "tst_relatorios.moc"
