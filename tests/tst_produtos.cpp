/*
 * Runs the product controller against a small fixture database and checks price, listing text,
 * order, row count, paging, filters, commission bands and last purchase prices. Before each test,
 * init() freezes the local clock and builds a new environment and controller, so tests share no
 * data and the expected promotions depend on the frozen day. Most tests are pairs: a _data slot
 * fills a table of cases, and the slot of the same name fetches one case, calls the controller and
 * reads the result from its dataProvider. An empty result is an absent list, not a list of size
 * zero, and several tests rely on that difference. A further group repeats queries on one
 * controller after a change of arguments, data or day, and compares the pages with those of a new
 * controller.
 */
#include "AmbienteTeste.h"
#include "GeradorCatalogo.h"
#include "RelogioTeste.h"
#include "controllers/ProdutoController.h"

#include <QMetaProperty>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <cmath>

namespace {
// An absent list and an empty one both come back as an empty result here, so tests that care about
// the difference also check has_value().
QList<int> codigos(const std::optional<QList<Produto>>& l) {
    QList<int> r;
    if (l)
        for (const Produto& p : *l)
            r << p.CODPRO;
    return r;
}

// "DATA|TEXTO|VALOR" of each last-price row.
QStringList precos(const std::optional<QList<Generico>>& l) {
    // QString::number drops trailing zeros, so a price of 11.0 reads "11" and 11.4 reads "11.4",
    // the form used in the expected rows.
    QStringList r;
    if (l)
        for (const Generico& g : *l)
            r << g.DATA + QLatin1Char('|') + g.TEXTO + QLatin1Char('|') + QString::number(g.VALOR);
    return r;
}

// One call of the product query with every argument.
struct Consulta {
    // The defaults describe a plain query: no pick-up, condition and operation "0", client "0".
    // Test cases copy it and change a few fields, so a new default reaches each of them.
    QString codEmp = QStringLiteral("1");
    QString codUsu = QStringLiteral("15");
    // Left empty, each unit is priced from its own table; a number prices all units from that one
    // table.
    std::optional<int> tabela;
    QString sql;
    QVariantList valores;
    QString retira = QStringLiteral("N");
    QString codCon = QStringLiteral("0");
    QString codOpe = QStringLiteral("0");
    QString codCli = QStringLiteral("0");
};

// Every field of a row as text (null text and NaN told apart), so listings compare as wholes.
QString linhaInteira(const Produto& p) {
    QStringList r;
    const QMetaObject& mo = Produto::staticMetaObject;
    // Starting at propertyOffset() skips inherited properties. A property added to Produto later
    // joins the comparison with no change here.
    for (int i = mo.propertyOffset(); i < mo.propertyCount(); ++i) {
        const QMetaProperty mp = mo.property(i);
        const QVariant v = mp.readOnGadget(&p);
        QString t;
        // Seventeen significant digits tell any two different doubles apart, so even a tiny
        // rounding difference between two listings shows. NaN is written as text and therefore
        // equals itself in the comparison, which a numeric == would deny.
        if (v.metaType().id() == QMetaType::Double)
            t = QString::number(v.toDouble(), 'g', 17);
        else if (v.metaType().id() == QMetaType::QString && v.toString().isNull())
            t = QStringLiteral("<nulo>");
        else
            t = v.toString();
        r << QLatin1String(mp.name()) + QLatin1Char('=') + t;
    }
    return r.join(QLatin1Char('|'));
}

// The pages of a query from offset 0 until the first empty one, each row in full.
QStringList paginasDe(ProdutoController& c, const Consulta& a) {
    QStringList r;
    // The loop ends only when the controller reports no list, so it depends on getAll() giving an
    // absent list past the last row. With 95 rows and pages of 40 it reads offsets 0, 40, 80 and
    // 120.
    for (int inicio = 0;; inicio += ProdutoController::tamanhoPagina) {
        c.getAll(inicio, a.codEmp, a.codUsu, a.tabela, Filtro(a.sql, a.valores), "S", a.retira, a.codCon, a.codOpe,
                 a.codCli);
        // The heading goes in before the check, so the empty last page leaves its mark too. Two
        // listings with the same rows but different page cuts compare as different.
        r << QStringLiteral("pagina %1").arg(inicio);
        if (!c.dataProvider())
            return r;
        for (const Produto& p : *c.dataProvider())
            r << linhaInteira(p);
    }
}
} // namespace
// Lets a whole query be a column of test data, for addColumn and QFETCH. It has to stand outside
// the unnamed namespace because the macro specializes a Qt template.
Q_DECLARE_METATYPE(Consulta)

class TstProdutos : public QObject {
    Q_OBJECT
private:
    // Declared before the controller, so it is also destroyed after it if cleanup() has not run.
    std::unique_ptr<AmbienteTeste> amb;
    std::unique_ptr<ProdutoController> pc;

    // The one row of a product in the unit-10 listing with the given pricing arguments.
    Produto produto(int codPro, const QString& retira = "N", const QString& codCon = "0", const QString& codOpe = "0",
                    const QString& codUsu = "15", std::optional<int> tabela = std::nullopt) {
        // The unit is fixed because a product can exist in several: 1006 has a row in unit 10 and
        // another in unit 20. A product with two running promotions, such as 1007, still gives two
        // rows and does not suit this helper.
        pc->getAll(0, "1", codUsu, tabela, Filtro("P.CODPRO = ? AND P.CODCCU = 10", {codPro}), "S", retira, codCon, codOpe);
        if (!pc->dataProvider() || pc->dataProvider()->size() != 1) {
            // QFAIL contains a bare return and cannot be used in a function that returns a value.
            // qFail records the failure but does not stop the test, so the caller goes on with a
            // default Produto and may report further mismatches.
            QTest::qFail(qPrintable(QStringLiteral("produto %1: uma linha esperada").arg(codPro)), __FILE__, __LINE__);
            return Produto();
        }
        return pc->dataProvider()->first();
    }

private slots:
    void init() {
        // Zone and time are set before anything is built. The expected values hang on this day:
        // promotions starting or ending around 2024-03-07, and the five-day window in filtros().
        // Tests that need another moment call defineLocal() again.
        RelogioTeste::defineFuso("America/Sao_Paulo");
        RelogioTeste::defineLocal("2024-03-07T10:00:00");
        amb = std::make_unique<AmbienteTeste>();
        pc = std::make_unique<ProdutoController>();
        amb->carregaFixture("usuario_padrao.sql");
        amb->carregaFixture("catalogo.sql");
        // A second user of company 1 without a pick-up discount.
        amb->executaScript("INSERT INTO F599USU (CODUSU, CODEMP, NOMUSU, DESRET) VALUES (16, 1, 'JOSE', NULL)");
    }
    void cleanup() {
        // Taken down in the reverse order of init(): first the controller, then the environment
        // created ahead of it.
        pc.reset();
        amb.reset();
    }

    // The net price is the table price reduced by the user's pick-up discount (DESRET) and by the
    // discount of the condition and operation pair (PORDES). A missing row, a null discount or an
    // unknown user counts as no discount and does not turn the price into null.
    void precoLiquido_data() {
        QTest::addColumn<int>("codPro");
        QTest::addColumn<QString>("retira");
        QTest::addColumn<QString>("codCon");
        QTest::addColumn<QString>("codOpe");
        QTest::addColumn<QString>("codUsu");
        QTest::addColumn<double>("prcven");
        // The discounts multiply, they are not added: 12.34 × 0.95 × 0.965 = 11.3127, stored as
        // 11.313. Adding them to 8.5 % would give 11.291.
        QTest::newRow("retirada com DESRET 5 e PORDES 3.5") << 1001 << "S" << "2" << "5" << "15" << 11.313;
        QTest::newRow("sem descontos") << 1001 << "N" << "0" << "0" << "15" << 12.34;
        QTest::newRow("preco 10 sem descontos") << 1002 << "N" << "0" << "0" << "15" << 10.0;
        // Without pick-up only the 3.5 % remains: 12.34 × 0.965 = 11.9081, hence 11.908.
        QTest::newRow("retirada N ignora DESRET 5") << 1001 << "N" << "2" << "5" << "15" << 11.908;
        // Only a capital S switches the pick-up discount on; any looser comparison would give
        // 11.723 here.
        QTest::newRow("retirada s minusculo nao vale") << 1001 << "s" << "0" << "0" << "15" << 12.34;
        QTest::newRow("retirada com DESRET nulo") << 1001 << "S" << "0" << "0" << "16" << 12.34;
        QTest::newRow("retirada de usuario inexistente") << 1001 << "S" << "0" << "0" << "404" << 12.34;
        // 12.34 × 0.95 = 11.723. The next two cases expect the same price, since neither pair 9/9
        // nor pair 2/6 adds a discount.
        QTest::newRow("so retirada") << 1001 << "S" << "0" << "0" << "15" << 11.723;
        QTest::newRow("par sem linha em F513DES") << 1001 << "S" << "9" << "9" << "15" << 11.723;
        QTest::newRow("PORDES nulo") << 1001 << "S" << "2" << "6" << "15" << 11.723;
        QTest::newRow("arredondado a 3 casas no fim") << 1007 << "S" << "2" << "5" << "15" << 4.813;
    }
    void precoLiquido() {
        QFETCH(int, codPro);
        QFETCH(QString, retira);
        QFETCH(QString, codCon);
        QFETCH(QString, codOpe);
        QFETCH(QString, codUsu);
        QFETCH(double, prcven);
        pc->getAll(0, "1", codUsu, std::nullopt, Filtro("P.CODPRO = ?", {codPro}), "S", retira, codCon, codOpe);
        QVERIFY(pc->dataProvider());
        // Product 1007 comes twice, once for each running promotion, and both rows must carry the
        // same net price, so the promotion does not enter PRCVEN.
        for (const Produto& p : *pc->dataProvider())
            QCOMPARE(p.PRCVEN, prcven);
        // The table price is the stored one, before any discount.
        QCOMPARE(amb->valor(QStringLiteral("SELECT PRCVEN FROM F511TAB WHERE CODTAB = 10 AND CODPRO = %1").arg(codPro)).toDouble(),
                 pc->dataProvider()->first().PRCTAB);
    }

    // The listing text joins code, description, price and stock. The price uses a decimal comma
    // and at least two decimals, but keeps a third when there is one (11,313); the stock shows no
    // needless decimals. The space after R$ is the no-break U+00A0, so an ordinary space would
    // fail the comparison.
    void textoDaLista_data() {
        QTest::addColumn<int>("codPro");
        QTest::addColumn<QString>("retira");
        QTest::addColumn<QString>("lstpro");
        QTest::newRow("preco liquido 11,313")
            << 1001 << "S" << QStringLiteral("1001 - AGUA MINERAL 500ML\nPreço: R$\u00A011,313               Qtde.Estoque.:25");
        QTest::newRow("real inteiro sem ,0")
            << 1002 << "N" << QStringLiteral("1002 - CERVEJA PILSEN LATA 350ML\nPreço: R$\u00A010,00               Qtde.Estoque.:100");
        // The limit of 59 covers the code as well: "1008 - " takes 7 characters, which leaves 52
        // of the 70 in the description.
        QTest::newRow("descricao de 70 caracteres cortada em 59")
            << 1008 << "N"
            << QStringLiteral("1008 - REFRIGERANTE GUARANA ZERO ACUCAR GARRAFA PET RETORNA\nPreço: R$\u00A031,90               Qtde.Estoque.:5");
        QTest::newRow("estoque fracionado")
            << 1003 << "N" << QStringLiteral("1003 - CERVEJA ESCURA LONG NECK\nPreço: R$\u00A015,50               Qtde.Estoque.:8,5");
        // A null stock makes the whole text null, as SQL concatenation does, even though code,
        // description and price are known.
        QTest::newRow("estoque nulo anula o texto") << 1012 << "N" << QString();
    }
    void textoDaLista() {
        QFETCH(int, codPro);
        QFETCH(QString, retira);
        QFETCH(QString, lstpro);
        const bool retirada = retira == "S";
        // Condition 2 and operation 5 go with the pick-up, so the first case shows the twice
        // discounted 11,313 from precoLiquido().
        const Produto p = produto(codPro, retira, retirada ? "2" : "0", retirada ? "5" : "0");
        QCOMPARE(p.LSTPRO, lstpro);
        // Qt treats a null QString and an empty one as equal, so the comparison above would accept
        // either. This line tells them apart.
        QCOMPARE(p.LSTPRO.isNull(), lstpro.isNull());
    }

    // Product 1001 covers a row with its fields filled and 1003 the one with gaps. Names and types
    // of the fields are checked together, which catches a column read into its neighbour.
    void registroCompleto() {
        const Produto p = produto(1001);
        QCOMPARE(p.CODEMP, 1);
        QCOMPARE(p.CODFAM, 1);
        QCOMPARE(p.DESFAM, QStringLiteral("REFRIGERANTES E AGUAS"));
        QCOMPARE(p.CODCCU, 10);
        QCOMPARE(p.DESPRO, QStringLiteral("AGUA MINERAL 500ML"));
        QCOMPARE(p.UNDPRO, QStringLiteral("CX"));
        QCOMPARE(p.PRCTAB, 12.34);
        QCOMPARE(p.NOVPRV, 13.0);
        QCOMPARE(p.SITALT, QStringLiteral("N"));
        QCOMPARE(p.RJTTAB, 0.0);
        QCOMPARE(p.DATALT, QStringLiteral("2024-03-02"));
        QCOMPARE(p.DISPRO, 25.0);
        QCOMPARE(p.FATPRO, 12);
        QCOMPARE(p.DESCOS, QStringLiteral("COMISSAO PADRAO"));
        QCOMPARE(p.CODCOS, 1);
        QCOMPARE(p.MEDCAP, QStringLiteral("12X500ML"));
        QCOMPARE(p.NUMEAN, QStringLiteral("7890000010010"));
        QCOMPARE(p.NUMDUN, QStringLiteral("17890000010017"));
        QCOMPARE(p.UN1PRO, 12.0);
        QCOMPARE(p.CMPLOG, 0.3);
        QCOMPARE(p.VOLPRO, 0.015);
        QCOMPARE(p.EMPMAX, 8.0);
        QCOMPARE(p.CXSCAM, 40.0);
        QCOMPARE(p.PESPRO, 6.4);
        QCOMPARE(p.IMGPRC, QStringLiteral(""));
        // DATALT keeps the stored year-month-day text, while DATA() gives the same day as
        // day/month/year for display.
        QCOMPARE(p.DATA(), QStringLiteral("02/03/2024"));
        QCOMPARE(p.IMGSIT(), QStringLiteral("assets/icons/precoAlterado.png"));
        const Produto q = produto(1003);
        QCOMPARE(q.DATA(), QStringLiteral(""));
        QCOMPARE(q.IMGSIT(), QStringLiteral(""));
        // Missing values keep their absence: a null text stays null and a null number becomes NaN,
        // not 0, so a missing measure cannot pass for a real zero.
        QVERIFY(q.DESCOS.isNull());
        QVERIFY(std::isnan(q.CMPLOG));
        QCOMPARE(q.RJTTAB, -1.0);
    }

    // setDATA() is the inverse of DATA(): it takes day/month/year and stores year-month-day. An
    // empty entry clears DATALT to null, not to an empty text.
    void dataDigitadaGuardaAnoMesDia() {
        Produto p;
        p.setDATA("15/03/2024");
        QCOMPARE(p.DATALT, QStringLiteral("2024-03-15"));
        QCOMPARE(p.DATA(), QStringLiteral("15/03/2024"));
        p.setDATA("");
        QVERIFY(p.DATALT.isNull());
        QCOMPARE(p.DATA(), QStringLiteral(""));
    }

    void ordemPorDescricaoEContagem() {
        // The spy is connected before the call, and one getAll() must announce its result exactly
        // once.
        QSignalSpy spy(pc.get(), &ProdutoController::dataProviderChanged);
        pc->getAll(0, "1", "15", std::nullopt, Filtro("P.CODCCU = ?", {10}), "N");
        QCOMPARE(spy.count(), 1);
        // Byte order: capitals, then small letters, then accented letters. 1004 (family in no group)
        // and 1005 (band code without bands) are not listed but are counted; the family in two
        // groups (1002, 1003) gives one row; 1007 has two promotions running.
        QCOMPARE(codigos(pc->dataProvider()), (QList<int>{1001, 1003, 1002, 1007, 1007, 1012, 1008, 1006, 1010, 1011}));
        // NUMREG counts products, not rows. The ten rows hold nine different products, because
        // 1007 appears twice; adding the unlisted 1004 and 1005 gives 11.
        for (const Produto& p : *pc->dataProvider())
            QCOMPARE(p.NUMREG, 11);
        QCOMPARE(pc->dataProvider()->last().DESPRO, QStringLiteral("ÁGUA TÔNICA 350ML"));
    }

    // Choosing a table filters as well as prices: a product of a unit with no row in that table is
    // neither listed nor counted. With table 20, product 1001 of unit 10 costs 20 instead of
    // 12.34, and 1006 of unit 10 drops out, so the count falls from 4 to 3.
    void seletorDeTabela_data() {
        QTest::addColumn<std::optional<int>>("tabela");
        QTest::addColumn<QStringList>("linhas");
        QTest::addColumn<int>("numreg");
        QTest::newRow("tabela da propria unidade")
            << std::optional<int>() << QStringList{"1001/10 12.34", "2001/20 3.456", "1006/10 8", "1006/20 8.8"} << 4;
        QTest::newRow("tabela 20 para todas as unidades")
            << std::optional<int>(20) << QStringList{"1001/10 20", "2001/20 3.456", "1006/20 8.8"} << 3;
        QTest::newRow("tabela 10") << std::optional<int>(10) << QStringList{"1001/10 12.34", "1006/10 8"} << 2;
        QTest::newRow("tabela sem linhas") << std::optional<int>(99) << QStringList{} << 0;
    }
    void seletorDeTabela() {
        QFETCH(std::optional<int>, tabela);
        QFETCH(QStringList, linhas);
        QFETCH(int, numreg);
        pc->getAll(0, "1", "15", tabela, Filtro("P.CODPRO IN (?, ?, ?)", {1001, 2001, 1006}), "N");
        QStringList lidas;
        if (pc->dataProvider())
            for (const Produto& p : *pc->dataProvider()) {
                lidas << QStringLiteral("%1/%2 %3").arg(p.CODPRO).arg(p.CODCCU).arg(p.PRCTAB);
                QCOMPARE(p.NUMREG, numreg);
            }
        QCOMPARE(lidas, linhas);
        QCOMPARE(pc->dataProvider().has_value(), !linhas.isEmpty());
    }

    // Table 30 lists 95 products, which makes two full pages of 40 and a last one of 15. Offset 95
    // is the first position past the end and must give an absent list.
    void paginacao_data() {
        QTest::addColumn<int>("inicio");
        QTest::addColumn<int>("linhas");
        QTest::addColumn<QString>("primeiro");
        QTest::newRow("primeira pagina") << 0 << 40 << "LIMPEZA 001";
        QTest::newRow("segunda pagina") << 40 << 40 << "LIMPEZA 041";
        QTest::newRow("ultima pagina") << 80 << 15 << "LIMPEZA 081";
        QTest::newRow("alem do fim") << 95 << 0 << "";
    }
    void paginacao() {
        QFETCH(int, inicio);
        QFETCH(int, linhas);
        QFETCH(QString, primeiro);
        pc->getAll(inicio, "1", "15", 30);
        if (linhas == 0) {
            QVERIFY(!pc->dataProvider().has_value());
            return;
        }
        QCOMPARE(pc->dataProvider()->size(), linhas);
        QCOMPARE(pc->dataProvider()->first().DESPRO, primeiro);
        // Each page carries the total of the whole query, not its own size, so the last page of 15
        // rows still says 95.
        for (const Produto& p : *pc->dataProvider())
            QCOMPARE(p.NUMREG, 95);
        // Unpaged, the offset is not used.
        pc->getAll(inicio, "1", "15", 30, Filtro(), "N");
        QCOMPARE(pc->dataProvider()->size(), 95);
    }

    // The expected values describe page 0 after the change. An empty "primeiro" means that nothing
    // may be listed at all, and the price and count columns of that case are then not read.
    void paginasLembradasSeguemOBanco_data() {
        QTest::addColumn<QString>("mudanca");
        QTest::addColumn<bool>("pelaPropriaConexao");
        QTest::addColumn<QString>("primeiro");
        QTest::addColumn<double>("preco");
        QTest::addColumn<int>("numreg");
        QTest::newRow("outra conexao apaga um produto")
            << "DELETE FROM F511PRO WHERE CODPRO = 3001" << false << "LIMPEZA 002" << 2.5 << 94;
        QTest::newRow("esta conexao apaga um produto")
            << "DELETE FROM F511PRO WHERE CODPRO = 3001" << true << "LIMPEZA 002" << 2.5 << 94;
        QTest::newRow("outra conexao muda um preco")
            << "UPDATE F511TAB SET PRCVEN = 3 WHERE CODPRO = 3001" << false << "LIMPEZA 001" << 3.0 << 95;
        QTest::newRow("outra conexao tira a familia do grupo")
            << "DELETE FROM F511IFA WHERE CODCCU = 30" << false << "" << 0.0 << 0;
    }
    void paginasLembradasSeguemOBanco() {
        QFETCH(QString, mudanca);
        QFETCH(bool, pelaPropriaConexao);
        QFETCH(QString, primeiro);
        QFETCH(double, preco);
        QFETCH(int, numreg);
        // Two pages are read first so that the controller has something to remember when the data
        // changes. Without these calls the read after the change would prove nothing about stale
        // pages.
        pc->getAll(0, "1", "15", 30);
        pc->getAll(40, "1", "15", 30);
        QCOMPARE(pc->dataProvider()->first().DESPRO, QStringLiteral("LIMPEZA 041"));
        // The change goes either through the controller's own connection or through the
        // environment, since noticing one kind does not imply noticing the other.
        if (pelaPropriaConexao)
            pc->executaComando(mudanca);
        else
            amb->executaScript(mudanca);
        pc->getAll(0, "1", "15", 30);
        if (primeiro.isEmpty()) {
            QVERIFY(!pc->dataProvider().has_value());
            return;
        }
        QCOMPARE(pc->dataProvider()->first().DESPRO, primeiro);
        QCOMPARE(pc->dataProvider()->first().PRCTAB, preco);
        QCOMPARE(pc->dataProvider()->first().NUMREG, numreg);
    }

    // Arguments and data stay the same and only the clock passes midnight. The promotion of 1002
    // ends on the 7th, so a page remembered at 23:50 must not be reused at 00:10.
    void paginaDepoisDaMeiaNoite() {
        RelogioTeste::defineLocal("2024-03-07T23:50:00");
        QCOMPARE(produto(1002).VLRPRM, 9.5);
        RelogioTeste::defineLocal("2024-03-08T00:10:00");
        QCOMPARE(produto(1002).VLRPRM, 0.0);
    }

    void paginasJuntasSaoALista_data() {
        QTest::addColumn<std::optional<int>>("tabela");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QVariantList>("valores");
        QTest::newRow("tabela da unidade, sem filtro") << std::optional<int>() << "" << QVariantList{};
        QTest::newRow("tabela 20") << std::optional<int>(20) << "" << QVariantList{};
        QTest::newRow("filtro no grupo") << std::optional<int>() << "I.CODGFA IN (?, ?)" << QVariantList{1, 4};
    }
    // Compares the unpaged listing with the pages laid end to end. A sort order that left ties
    // open could repeat a row at a page edge or lose one, and this would show it.
    void paginasJuntasSaoALista() {
        QFETCH(std::optional<int>, tabela);
        QFETCH(QString, sql);
        QFETCH(QVariantList, valores);
        // The two texts go into one arg() call, which fills both places at once, so a percent sign
        // inside LSTPRO is not taken for a placeholder.
        auto linha = [](const Produto& p) {
            return QStringLiteral("%1/%2 %3 %4 %5 %6 %7 %8")
                .arg(p.CODPRO).arg(p.CODCCU).arg(p.PRCVEN).arg(p.MAXDCT).arg(p.VLRPRM).arg(p.NUMREG).arg(p.LSTPRO, p.IMGPRC);
        };
        pc->getAll(0, "1", "15", tabela, Filtro(sql, valores), "N", "S", "2", "5", "500");
        QStringList inteira;
        for (const Produto& p : *pc->dataProvider())
            inteira << linha(p);
        QStringList paginas;
        // The bound runs one page past the end, so surplus rows there would be noticed: a list of
        // 95 also reads offset 120, and one of exactly 80 also reads offset 80. The step of 40 has
        // to equal the controller's page size.
        for (int inicio = 0; inicio < inteira.size() + 40; inicio += 40) {
            pc->getAll(inicio, "1", "15", tabela, Filtro(sql, valores), "S", "S", "2", "5", "500");
            if (pc->dataProvider())
                for (const Produto& p : *pc->dataProvider())
                    paginas << linha(p);
        }
        QCOMPARE(paginas, inteira);
    }

    void paginasLembradasIguaisAsLidasDoZero_data() {
        // "depois" runs right after "antes" on the same controller; a controller of its own, which
        // remembers nothing, must list exactly the same pages.
        QTest::addColumn<Consulta>("antes");
        // The queries are built as a chain of copies, so a pair mostly differs in one argument,
        // such as user, client, operation, table, company or filter value. If the controller
        // overlooked that argument when reusing pages, "depois" would show the rows of "antes".
        QTest::addColumn<Consulta>("depois");
        Consulta base;
        Consulta retirada = base;
        retirada.retira = "S";
        retirada.codCon = "2";
        retirada.codOpe = "5";
        Consulta semDesret = retirada;
        semDesret.codUsu = "16";
        Consulta cliente = retirada;
        cliente.codCli = "500";
        Consulta pordesNulo = retirada;
        pordesNulo.codOpe = "6";
        Consulta tabela30 = cliente;
        tabela30.tabela = 30;
        Consulta outraEmpresa = tabela30;
        outraEmpresa.codEmp = "2";
        Consulta tabela20Grupo = cliente;
        tabela20Grupo.tabela = 20;
        tabela20Grupo.sql = "I.CODGFA IN (?, ?)";
        tabela20Grupo.valores = {1, 3};
        Consulta unidade10 = cliente;
        unidade10.sql = "P.CODCCU = ?";
        unidade10.valores = {10};
        Consulta unidade20 = unidade10;
        unidade20.valores = {20};
        Consulta codigoInteiro = base;
        codigoInteiro.sql = "CAST(P.CODPRO AS TEXT) LIKE ? || '%'";
        codigoInteiro.valores = {300};
        // 300 and 300.0 are equal as numbers, but SQLite joins them to the pattern as '300%' and
        // '300.0%'. The first matches codes such as 3001, the second no whole-number code, so the
        // type of a filter value matters as well as its value.
        Consulta codigoReal = codigoInteiro;
        codigoReal.valores = {300.0};
        Consulta medcapNulo = base;
        medcapNulo.sql = "P.MEDCAP IS ?";
        medcapNulo.valores = {QString()};
        // A null QString and an empty one are equal to Qt, while IS separates NULL from ''. Both
        // orders are tried below, because a mix-up could hide in one of them.
        Consulta medcapVazio = medcapNulo;
        medcapVazio.valores = {QString("")};
        QTest::newRow("com retirada depois de sem") << base << retirada;
        QTest::newRow("sem retirada depois de com") << retirada << base;
        QTest::newRow("outro usuario") << retirada << semDesret;
        QTest::newRow("outro cliente") << retirada << cliente;
        QTest::newRow("cliente 0 depois de cliente 500") << cliente << retirada;
        QTest::newRow("outra operacao") << retirada << pordesNulo;
        QTest::newRow("outra tabela") << cliente << tabela30;
        QTest::newRow("tabela da unidade depois da tabela 30") << tabela30 << cliente;
        QTest::newRow("outra empresa") << tabela30 << outraEmpresa;
        QTest::newRow("empresa de volta") << outraEmpresa << tabela30;
        QTest::newRow("filtro no grupo") << cliente << tabela20Grupo;
        QTest::newRow("mesmo filtro, outro valor") << unidade10 << unidade20;
        QTest::newRow("numero inteiro depois de real") << codigoReal << codigoInteiro;
        QTest::newRow("numero real depois de inteiro") << codigoInteiro << codigoReal;
        QTest::newRow("texto vazio depois de nulo") << medcapNulo << medcapVazio;
        QTest::newRow("texto nulo depois de vazio") << medcapVazio << medcapNulo;
    }
    void paginasLembradasIguaisAsLidasDoZero() {
        QFETCH(Consulta, antes);
        QFETCH(Consulta, depois);
        // The result is dropped on purpose; the call is there to fill the controller's memory with
        // the first query.
        paginasDe(*pc, antes);
        const QStringList lembradas = paginasDe(*pc, depois);
        ProdutoController novo;
        QCOMPARE(lembradas, paginasDe(novo, depois));
    }

    // "como" names the path of the change: the controller's connection, the environment, a
    // transaction or savepoint that is undone, or a new day. Apart from the undone ones, each case
    // has to alter the listing, since the test also demands that the pages differ from before.
    void paginasLembradasDepoisDeMudancas_data() {
        QTest::addColumn<QString>("como");
        QTest::addColumn<QString>("mudanca");
        QTest::newRow("esta conexao muda um preco") << "propria" << "UPDATE F511TAB SET PRCVEN = 3 WHERE CODPRO = 3001";
        QTest::newRow("esta conexao apaga uma faixa")
            << "propria" << "DELETE FROM F512COS WHERE CODCOS = 1 AND PCTDCT = 10";
        QTest::newRow("outra conexao muda uma faixa")
            << "outra" << "UPDATE F512COS SET PCTDCT = 12 WHERE CODCOS = 1 AND PCTDCT = 10";
        // Both promotions cover the 7th, so 3042 goes from one row to two and the rows after it
        // move one place, across page edges too.
        QTest::newRow("outra conexao lanca uma promocao")
            << "outra" << "INSERT INTO F511PRM VALUES (30, 1, 3042, '2024-03-07', '2024-03-07', 10, 2), "
                          "(30, 1, 3042, '2024-03-01', '2024-03-09', 12, 2.2)";
        // The new description sorts after the other LIMPEZA names, so the product moves from the
        // first place to the last and each page changes.
        QTest::newRow("outra conexao renomeia um produto")
            << "outra" << "UPDATE F511PRO SET DESPRO = 'LIMPEZA 100' WHERE CODPRO = 3001";
        // Delete and refill happen in one transaction and keep a price just for even codes. The
        // controller has to see the finished import as one change that alters prices and the
        // number of rows.
        QTest::newRow("importacao troca a tabela de precos")
            << "outra" << "BEGIN; DELETE FROM F511TAB WHERE CODTAB = 30; "
                          "INSERT INTO F511TAB (CODTAB, CODCCU, CODEMP, CODPRO, PRCVEN, MAXDCT, CODCOS) "
                          "SELECT 30, 30, 1, CODPRO, 1.75, 0, 1 FROM F511PRO WHERE CODCCU = 30 AND CODPRO % 2 = 0; COMMIT";
        // Dropping and recreating the table changes the schema as well as the data, and a table
        // made by CREATE TABLE AS SELECT has no primary key in SQLite. The listing must come out
        // right on the new table, now without 3040.
        QTest::newRow("importacao recria a tabela de produtos")
            << "outra" << "CREATE TABLE P2 AS SELECT * FROM F511PRO WHERE CODPRO <> 3040; DROP TABLE F511PRO; "
                          "CREATE TABLE F511PRO AS SELECT * FROM P2; DROP TABLE P2";
        QTest::newRow("outra conexao muda o desconto de retirada") << "outra" << "UPDATE F599USU SET DESRET = 7.5";
        QTest::newRow("transacao desta conexao desfeita") << "desfeita" << "DELETE FROM F511PRO WHERE CODPRO = 3001";
        QTest::newRow("ponto de salvamento desfeito") << "savepoint" << "DELETE FROM F511PRO WHERE CODPRO = 3001";
        QTest::newRow("novo dia") << "dia" << "INSERT INTO F511PRM VALUES (30, 1, 3001, '2024-03-08', '2024-03-08', 5, 1)";
    }
    void paginasLembradasDepoisDeMudancas() {
        QFETCH(QString, como);
        QFETCH(QString, mudanca);
        Consulta a;
        a.tabela = 30;
        a.retira = "S";
        a.codCon = "2";
        a.codOpe = "5";
        a.codCli = "500";
        // One product takes its maximum discount from the bands.
        amb->executaScript("UPDATE F511TAB SET MAXDCT = 0 WHERE CODTAB = 30 AND CODPRO = 3050");
        // Besides being the reference, this call fills the memory that the change below has to
        // make outdated.
        const QStringList antes = paginasDe(*pc, a);
        if (como == "propria") {
            pc->executaComando(mudanca);
        } else if (como == "outra") {
            amb->executaScript(mudanca);
        } else if (como == "desfeita" || como == "savepoint") {
            // Read inside the transaction, where this connection sees its own change; then undone.
            pc->executaComandoTransacao("", "I");
            if (como == "savepoint")
                pc->executaComandoTransacao("SAVEPOINT S1");
            pc->executaComandoTransacao(mudanca);
            // This read may leave pages with the uncommitted deletion in the controller's memory.
            // They must not outlive the rollback that follows.
            QVERIFY(paginasDe(*pc, a) != antes);
            if (como == "savepoint") {
                // Rolling back to the savepoint leaves the transaction open, so the old pages must
                // return before it ends and without any commit to signal it.
                pc->executaComandoTransacao("ROLLBACK TO S1");
                QCOMPARE(paginasDe(*pc, a), antes);
            }
            // Closing with "E" discards the changes made since "I": in the "desfeita" case nothing
            // else brings product 3001 back. The branch then returns, because the common checks
            // below expect a listing that differs.
            pc->executaComandoTransacao("", "E");
            QCOMPARE(paginasDe(*pc, a), antes);
            return;
        } else if (como == "dia") {
            amb->executaScript(mudanca);
            QCOMPARE(paginasDe(*pc, a), antes); // a promotion of tomorrow
            // Read a second time after the insert, so the data is already known and unchanged.
            // Only the date moves in the next step, which isolates the effect of the new day.
            const QStringList hoje = paginasDe(*pc, a);
            RelogioTeste::defineLocal("2024-03-08T00:05:00");
            QVERIFY(paginasDe(*pc, a) != hoje);
        }
        // The controller that has lived through the change and one that starts empty must agree
        // row by row. The inequality comes first so that a change without effect cannot pass as a
        // success.
        const QStringList lembradas = paginasDe(*pc, a);
        QVERIFY(lembradas != antes);
        ProdutoController novo;
        QCOMPARE(lembradas, paginasDe(novo, a));
    }

    // A 0 in the price table means "take the highest band", whatever the stored order of the
    // bands: both 0, 5, 10 and 10, 0 give 10. Another value is used as it stands, and null stays
    // null instead of falling back to the bands.
    void descontoMaximo_data() {
        QTest::addColumn<int>("codPro");
        QTest::addColumn<double>("maxdct");
        QTest::newRow("tabela 0 com faixas 0, 5 e 10") << 1001 << 10.0;
        QTest::newRow("tabela 0, faixas guardadas 10 e 0") << 1006 << 10.0;
        QTest::newRow("valor da tabela") << 1002 << 7.5;
        QTest::newRow("nulo na tabela fica nulo") << 1003 << qQNaN();
    }
    void descontoMaximo() {
        QFETCH(int, codPro);
        QFETCH(double, maxdct);
        const double lido = produto(codPro).MAXDCT;
        if (std::isnan(maxdct))
            QVERIFY(std::isnan(lido));
        else
            QCOMPARE(lido, maxdct);
    }

    // The expected list holds pairs of term and price, one pair for each row. Both end days count,
    // so a promotion from yesterday to today still runs. Without one the product keeps its row
    // with 0 and 0, and two running promotions give two rows: 14 days at 5 and 21 days at 4.9.
    void promocoes_data() {
        QTest::addColumn<int>("codPro");
        QTest::addColumn<QList<double>>("prazoEPreco");
        QTest::newRow("de ontem ate hoje vale") << 1002 << QList<double>{28, 9.5};
        QTest::newRow("terminou ontem, outra comeca amanha") << 1003 << QList<double>{0, 0};
        QTest::newRow("sem promocao") << 1001 << QList<double>{0, 0};
        QTest::newRow("duas no mesmo dia: uma linha cada") << 1007 << QList<double>{14, 5, 21, 4.9};
    }
    void promocoes() {
        QFETCH(int, codPro);
        QFETCH(QList<double>, prazoEPreco);
        pc->getAll(0, "1", "15", std::nullopt, Filtro("P.CODPRO = ?", {codPro}));
        QList<double> lidos;
        for (const Produto& p : *pc->dataProvider())
            lidos << p.PRZMAX << p.VLRPRM;
        QCOMPARE(lidos, prazoEPreco);
    }

    void promocaoDependeDoDiaLocal() {
        // 01:00 UTC on the 8th is still the 7th in Sao Paulo: the promotion ending on the 7th runs.
        RelogioTeste::defineLocal("2024-03-07T22:00:00");
        QCOMPARE(produto(1002).VLRPRM, 9.5);
        RelogioTeste::defineLocal("2024-03-08T00:30:00");
        // At 00:30 local time the day has changed: the promotion of 1003 that starts on the 8th
        // now applies, and the one of 1002 has ended.
        QCOMPARE(produto(1003).VLRPRM, 13.0);
        pc->getAll(0, "1", "15", std::nullopt, Filtro("P.CODPRO = ?", {1002}));
        QCOMPARE(pc->dataProvider()->first().VLRPRM, 0.0);
    }

    void naoListados_data() {
        QTest::addColumn<int>("codPro");
        QTest::newRow("familia fora de qualquer grupo") << 1004;
        QTest::newRow("codigo de faixa sem faixas da empresa") << 1005;
    }
    void naoListados() {
        QFETCH(int, codPro);
        // A product that is listed comes first, so the controller holds a list. The final check
        // then proves that the empty query cleared it, not merely that it had never been filled.
        pc->getAll(0, "1", "15", std::nullopt, Filtro("P.CODPRO = ?", {1001}));
        QVERIFY(pc->dataProvider());
        pc->getAll(0, "1", "15", std::nullopt, Filtro("P.CODPRO = ?", {codPro}));
        QVERIFY(!pc->dataProvider().has_value());
    }

    // Conditions on group (I) and family (F) narrow the rows but leave NUMREG alone, while those
    // on product (P) and price table (T) narrow both. For the same two beers, filtering by
    // F.DESFAM keeps the count of 11 and by P.CODFAM brings it to 2. Aliases in small letters must
    // follow the same rule.
    void filtros_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QVariantList>("valores");
        QTest::addColumn<QList<int>>("produtos");
        QTest::addColumn<int>("numreg");
        QTest::newRow("grupo nao reduz a contagem")
            << "I.CODGFA = ? AND P.CODCCU = ?" << QVariantList{2, 10} << QList<int>{1003, 1002} << 11;
        QTest::newRow("grupo com a familia em dois grupos")
            << "I.CODGFA = ? AND P.CODCCU = ? AND P.CODFAM = ?" << QVariantList{1, 10, 2} << QList<int>{1003, 1002} << 2;
        QTest::newRow("familia pelo alias F")
            << "F.DESFAM = ? AND P.CODCCU = ?" << QVariantList{"CERVEJAS", 10} << QList<int>{1003, 1002} << 11;
        QTest::newRow("grupo e familia com aliases em minusculas")
            << "i.CODGFA = ? AND f.DESFAM = ? AND P.CODCCU = ?" << QVariantList{2, "CERVEJAS", 10}
            << QList<int>{1003, 1002} << 11;
        QTest::newRow("familia do produto") << "P.CODFAM = ? AND P.CODCCU = ?" << QVariantList{2, 10}
                                            << QList<int>{1003, 1002} << 2;
        QTest::newRow("descricao com apostrofo")
            << "P.DESPRO LIKE ? ESCAPE '\\'" << QVariantList{"%d'ouro%"} << QList<int>{2001} << 1;
        // With the clock at 2024-03-07 the limit is 2024-03-02, exactly the DATALT of product
        // 1001, so the case also checks that the limit itself is included.
        QTest::newRow("alteracao recente da tabela")
            << "DATE(T.DATALT) >= DATE('now', '-5 day')" << QVariantList{} << QList<int>{1001} << 1;
        QTest::newRow("(1=0) esvazia") << "(1=0)" << QVariantList{} << QList<int>{} << 0;
    }
    void filtros() {
        QFETCH(QString, sql);
        QFETCH(QVariantList, valores);
        QFETCH(QList<int>, produtos);
        QFETCH(int, numreg);
        pc->getAll(0, "1", "15", std::nullopt, Filtro(sql, valores), "N");
        QCOMPARE(codigos(pc->dataProvider()), produtos);
        if (pc->dataProvider())
            for (const Produto& p : *pc->dataProvider())
                QCOMPARE(p.NUMREG, numreg);
    }

    void textoDigitadoNuncaVaiParaOComando() {
        // Filtro::contem() looks for the typed text literally: "%" is a percent sign, not a
        // wildcard, and finds nothing. Case is ignored, so "limpeza 09" finds the six names from
        // 090 to 095.
        pc->getAll(0, "1", "15", 30, Filtro::contem("P.DESPRO", "%"));
        QVERIFY(!pc->dataProvider().has_value());
        pc->getAll(0, "1", "15", 30, Filtro::contem("P.DESPRO", "limpeza 09"));
        QCOMPARE(pc->dataProvider()->size(), 6);
        QCOMPARE(pc->dataProvider()->first().NUMREG, 6);
        // The quotes in company and user stay part of the values. No company has such a code, so
        // nothing is listed, and the count below shows that the product table kept its 108 rows.
        pc->getAll(0, "1' OR '1'='1", "15', 'S", 30);
        QVERIFY(!pc->dataProvider().has_value());
        QCOMPARE(amb->valor("SELECT COUNT(*) FROM F511PRO").toInt(), 108);
    }

    // The mark looks at the chosen client's purchases in a broad way: an unsaved order and an
    // order of another company both count, a bonus alone does not. Client 0 has no mark, even for
    // a product that others bought. ultimoPreco() is stricter and gives no price for 1003 or 1008.
    void compradoAntes_data() {
        QTest::addColumn<QString>("cliente");
        QTest::addColumn<int>("codPro");
        QTest::addColumn<bool>("marca");
        QTest::newRow("pedido normal") << "500" << 1001 << true;
        QTest::newRow("so em bonificacao") << "500" << 1002 << false;
        QTest::newRow("pedido nao salvo conta") << "500" << 1003 << true;
        QTest::newRow("pedido de outra empresa conta") << "500" << 1008 << true;
        QTest::newRow("so cliente do aparelho comprou") << "500" << 1007 << false;
        QTest::newRow("cliente 0") << "0" << 1007 << false;
        QTest::newRow("cliente 0, produto de todos") << "0" << 1001 << false;
        QTest::newRow("cliente que nao comprou") << "501" << 1001 << false;
    }
    void compradoAntes() {
        QFETCH(QString, cliente);
        QFETCH(int, codPro);
        QFETCH(bool, marca);
        pc->getAll(0, "1", "15", std::nullopt, Filtro("P.CODPRO = ?", {codPro}), "N", "N", "0", "0", cliente);
        for (const Produto& p : *pc->dataProvider())
            QCOMPARE(p.IMGPRC, marca ? QStringLiteral("assets/icons/ultimoPreco.png") : QStringLiteral(""));
    }

    void catalogoGerado() {
        // The benchmark catalogue keeps the cases that cost: rows left out yet counted, several
        // tables per product, running promotions, purchases that set the bought-before mark.
        pc.reset();
        // Released before the new one is built; a plain assignment would construct the second
        // environment while the first still exists. The fixtures of init() are not loaded again,
        // so the generated catalogue stands alone.
        amb.reset();
        amb = std::make_unique<AmbienteTeste>();
        pc = std::make_unique<ProdutoController>();
        GeradorCatalogo gerador;
        gerador.produtos = 600;
        gerador.gera(pc->handle());
        // 600 products with a price in three tables each make 1800 rows.
        QCOMPARE(amb->valor("SELECT COUNT(*) FROM F511TAB").toInt(), 1800);
        pc->getAll(0, "1", "15");
        QCOMPARE(pc->dataProvider()->size(), 40);
        QCOMPARE(pc->dataProvider()->first().NUMREG, 600);
        pc->getAll(0, "1", "15", 20, Filtro(), "N", "S", "2", "1", "3");
        // A reference to the controller's own list, so no other getAll() may run while it is in
        // use.
        const QList<Produto>& todos = *pc->dataProvider();
        QVERIFY(todos.size() > 450 && todos.size() < 600);
        QVERIFY(std::any_of(todos.begin(), todos.end(), [](const Produto& p) { return p.VLRPRM > 0; }));
        QVERIFY(std::any_of(todos.begin(), todos.end(), [](const Produto& p) { return !p.IMGPRC.isEmpty(); }));
        // Pick-up and operation discounts are both asked for, so a net price equal to the table
        // price would mean that the generated data lacks them.
        QVERIFY(std::all_of(todos.begin(), todos.end(), [](const Produto& p) { return p.PRCVEN < p.PRCTAB; }));
    }

    // Bands come back in stored order, 10 before 0 for code 2, so a caller that needs the highest
    // must look for it. Both company and code have to match: code 3 has a band in company 2 and
    // none in company 1.
    void faixasDeComissao_data() {
        QTest::addColumn<QString>("codEmp");
        QTest::addColumn<QString>("codCos");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QVariantList>("valores");
        QTest::addColumn<QList<double>>("descontos");
        QTest::newRow("todas as faixas") << "1" << "1" << "" << QVariantList{} << QList<double>{0, 5, 10};
        QTest::newRow("ordem guardada, sem ordenar") << "1" << "2" << "" << QVariantList{} << QList<double>{10, 0};
        QTest::newRow("faixa do desconto maximo") << "1" << "1" << "PCTDCT = ?" << QVariantList{10.0} << QList<double>{10};
        QTest::newRow("lista vazia") << "1" << "0" << "(1=0)" << QVariantList{} << QList<double>{};
        QTest::newRow("faixa so de outra empresa") << "1" << "3" << "" << QVariantList{} << QList<double>{};
        QTest::newRow("outra empresa") << "2" << "3" << "" << QVariantList{} << QList<double>{5};
    }
    void faixasDeComissao() {
        QFETCH(QString, codEmp);
        QFETCH(QString, codCos);
        QFETCH(QString, sql);
        QFETCH(QVariantList, valores);
        QFETCH(QList<double>, descontos);
        QSignalSpy spy(pc.get(), &ProdutoController::dataProviderComissaoChanged);
        pc->getComissao(codEmp, codCos, Filtro(sql, valores));
        QCOMPARE(spy.count(), 1);
        QList<double> lidos;
        if (pc->dataProviderComissao())
            for (const Comissao& c : *pc->dataProviderComissao()) {
                QCOMPARE(c.CODCOS, codCos.toInt());
                QCOMPARE(c.CODEMP, codEmp.toInt());
                lidos << c.PCTDCT;
            }
        QCOMPARE(lidos, descontos);
        QCOMPARE(pc->dataProviderComissao().has_value(), !descontos.isEmpty());
        // Only the unfiltered list of code 1 starts with the 0 % band, whose commission is 3. The
        // filtered case starts with the 10 % band and is left out.
        if (codCos == "1" && sql.isEmpty())
            QCOMPARE(pc->dataProviderComissao()->first().PCTCOS, 3.0);
    }

    // Only the latest purchase date counts, with one row for each quantity bought that day,
    // smallest first. Bonuses, unsaved orders and other companies give no price. For 1006 the last
    // purchase was in unit 20, so a query for unit 10 finds nothing.
    void ultimoPreco_data() {
        QTest::addColumn<QString>("codEmp");
        QTest::addColumn<QString>("codCli");
        QTest::addColumn<QString>("codPro");
        QTest::addColumn<QString>("codCcu");
        QTest::addColumn<QStringList>("linhas");
        QTest::newRow("duas quantidades na ultima data, a menor primeiro")
            << "1" << "500" << "1001" << "10" << QStringList{"2024-03-05|12 CX|11.4", "2024-03-05|24 CX|11"};
        QTest::newRow("so em bonificacao") << "1" << "500" << "1002" << "10" << QStringList{};
        QTest::newRow("so em pedido nao salvo") << "1" << "500" << "1003" << "10" << QStringList{};
        QTest::newRow("ultima compra em outra unidade") << "1" << "500" << "1006" << "10" << QStringList{};
        QTest::newRow("na unidade da ultima compra") << "1" << "500" << "1006" << "20" << QStringList{"2024-03-04|5 UN|8.8"};
        QTest::newRow("comprado so em outra empresa") << "1" << "500" << "1008" << "10" << QStringList{};
        QTest::newRow("cliente que nunca comprou") << "1" << "501" << "1001" << "10" << QStringList{};
    }
    void ultimoPreco() {
        QFETCH(QString, codEmp);
        QFETCH(QString, codCli);
        QFETCH(QString, codPro);
        QFETCH(QString, codCcu);
        QFETCH(QStringList, linhas);
        // A blank row is put in beforehand so that the cases without a price prove getUltPreco()
        // clears an earlier result. An untouched list would otherwise look like a correct empty
        // one.
        pc->setDataProviderGenerico(QList<Generico>{Generico()});
        pc->getUltPreco(codEmp, codCli, codPro, codCcu);
        QCOMPARE(precos(pc->dataProviderGenerico()), linhas);
        QCOMPARE(pc->dataProviderGenerico().has_value(), !linhas.isEmpty());
    }
};

// Runs on a QCoreApplication, so no display is needed. The moc include has to follow because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TstProdutos)
#include "tst_produtos.moc"
