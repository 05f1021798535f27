/*
 * Checks the lists that the city, family and price-table style lookups hand to the screens, by
 * running real queries against a database that is set up anew for each test. A test loads a
 * fixture or a short script, asks a controller for a list, flattens the result with an overload of
 * nomes and compares it with literal strings, so content and order are checked together. A lookup
 * that finds nothing must leave a null optional, not an empty list.
 */
#include "AmbienteTeste.h"
#include "RelogioTeste.h"
#include "controllers/CidadeController.h"
#include "controllers/FamiliaController.h"
#include "controllers/TabelaController.h"
#include "Container.h"

#include <QSignalSpy>
#include <QTest>

// QTest::addColumn and QFETCH carry a Filtro inside a QVariant, which needs this declaration.
Q_DECLARE_METATYPE(Filtro)

namespace {
// A null optional and an empty list both come out as an empty QStringList, so tests that care
// about the difference also check has_value(). A city without a name keeps the separator: "6 ".
QStringList nomes(const std::optional<QList<Cidade>>& l) {
    QStringList r;
    if (l)
        for (const Cidade& c : *l)
            r << QString::number(c.CODCID) + QLatin1Char(' ') + c.NOMCID;
    return r;
}
// The description is substituted last because arg() would replace a marker such as %1 found in
// text inserted earlier.
QStringList nomes(const std::optional<QList<Familia>>& l) {
    QStringList r;
    if (l)
        for (const Familia& f : *l)
            r << QStringLiteral("%1/%2/%3/%4").arg(f.CODFAM).arg(f.CODCCU).arg(f.CODEMP).arg(f.DESFAM);
    return r;
}
QStringList nomes(const std::optional<QList<Grupo>>& l) {
    QStringList r;
    if (l)
        for (const Grupo& g : *l)
            r << QStringLiteral("%1/%2/%3/%4").arg(g.CODGFA).arg(g.CODCCU).arg(g.CODEMP).arg(g.DESGFA);
    return r;
}
// Here CODEMP comes before CODCCU, unlike the two overloads above: "2/1/0/TABELA B" is CODEMP 1
// and CODCCU 0.
QStringList nomes(const std::optional<QList<Tabela>>& l) {
    QStringList r;
    if (l)
        for (const Tabela& t : *l)
            r << QStringLiteral("%1/%2/%3/%4").arg(t.CODTAB).arg(t.CODEMP).arg(t.CODCCU).arg(t.DESTAB);
    return r;
}
} // namespace

class TstLookups : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<AmbienteTeste> amb;

private slots:
    // QTest runs this before each test function and again for each data row, so no row sees what
    // another one wrote.
    void init() {
        RelogioTeste::defineFuso("America/Sao_Paulo");
        RelogioTeste::defineLocal("2024-03-07T10:00:00");
        amb = std::make_unique<AmbienteTeste>();
    }
    void cleanup() { amb.reset(); }

    void cidades_listaInicialDoAcre() {
        { BaseController b; }
        // The data must be in place before the Container exists, because the test reads the
        // controller's first list without calling getAll.
        amb->carregaFixture("cidades.sql");
        Container c;
        QCOMPARE(nomes(c.get<CidadeController>()->dataProvider()),
                 (QStringList{"6 ", "5 CAPIXABA", "2 CRUZEIRO DO SUL", "1 RIO BRANCO", "4 XAPURI"}));
    }

    // The only city is in AM, so the initial list for AC has to be null.
    void cidades_semAcreListaNula() {
        { BaseController b; }
        amb->executaScript("INSERT INTO F510CID VALUES (3, 'MANAUS', 'AM')");
        Container c;
        QVERIFY(!c.get<CidadeController>()->dataProvider());
    }

    void cidades_bancoSemTabelaNaoImpedeInicio() {
        { BaseController b; }
        // With the table gone the initial query cannot succeed; building the controller must
        // survive that and leave the list null.
        amb->executaScript("DROP TABLE F510CID");
        Container c;
        QVERIFY(!c.get<CidadeController>()->dataProvider());
    }

    void cidades_getAll_data() {
        QTest::addColumn<Filtro>("filtro");
        QTest::addColumn<QStringList>("esperado");
        QTest::newRow("de um estado") << CidadeController::porEstado("AM") << QStringList{"3 MANAUS"};
        QTest::newRow("nome comeca com")
            << CidadeController::porEstadoENome("AC", "c") << QStringList{"5 CAPIXABA", "2 CRUZEIRO DO SUL"};
        // An empty prefix still demands a name: city 6, present in the initial list as "6 ", drops
        // out here.
        QTest::newRow("nome vazio: toda cidade com nome")
            << CidadeController::porEstadoENome("AC", "")
            << QStringList{"5 CAPIXABA", "2 CRUZEIRO DO SUL", "1 RIO BRANCO", "4 XAPURI"};
        // If the underscore worked as a LIKE wildcard, "_APIXABA" would match CAPIXABA; the
        // expected empty list shows that it is escaped.
        QTest::newRow("curinga digitado e literal")
            << CidadeController::porEstadoENome("AC", "_APIXABA") << QStringList{};
        QTest::newRow("por codigo") << CidadeController::porCodigo(4) << QStringList{"4 XAPURI"};
        QTest::newRow("codigo inexistente") << CidadeController::porCodigo(99) << QStringList{};
    }
    void cidades_getAll() {
        QFETCH(Filtro, filtro);
        QFETCH(QStringList, esperado);
        CidadeController cid;
        amb->carregaFixture("cidades.sql");
        // The spy is attached just before getAll, so the count covers this call alone: one signal,
        // even when nothing is found.
        QSignalSpy sinal(&cid, &CidadeController::dataProviderChanged);
        cid.getAll(filtro);
        QCOMPARE(sinal.count(), 1);
        QCOMPARE(nomes(cid.dataProvider()), esperado);
        QCOMPARE(cid.dataProvider().has_value(), !esperado.isEmpty());
    }

    // A miss returns an empty string and leaves the five loaded cities alone, while a hit replaces
    // the list with the single city found.
    void cidades_buscaCidade() {
        CidadeController cid;
        amb->carregaFixture("cidades.sql");
        cid.getAll();
        QCOMPARE(cid.buscaCidade(99), QString(""));
        // QString compares null and empty as equal, so the check above cannot tell them apart.
        QVERIFY(!cid.buscaCidade(99).isNull());
        QCOMPARE(cid.dataProvider()->size(), 5);
        QCOMPARE(cid.buscaCidade(3), QStringLiteral("MANAUS - AM"));
        QCOMPARE(nomes(cid.dataProvider()), QStringList{"3 MANAUS"});
        QCOMPARE(cid.dataProvider()->first().ESTCID, QStringLiteral("AM"));
    }

    void familias_data() {
        QTest::addColumn<int>("empresa");
        QTest::addColumn<Filtro>("filtro");
        QTest::addColumn<QStringList>("esperado");
        QTest::newRow("so as que estao em grupo, uma vez por unidade")
            << 1 << Filtro()
            << QStringList{"0/0/0/TODOS", "2/10/1/AGUAS", "1/20/1/BISCOITOS", "1/10/1/REFRIGERANTES"};
        QTest::newRow("de um grupo") << 1 << FamiliaController::doGrupo(1)
                                     << QStringList{"0/0/0/TODOS", "2/10/1/AGUAS", "1/10/1/REFRIGERANTES"};
        QTest::newRow("grupo sem membros: nula") << 1 << FamiliaController::doGrupo(4) << QStringList{};
        QTest::newRow("familias fora de grupos: nula, sem TODOS") << 3 << Filtro() << QStringList{};
        QTest::newRow("outra empresa") << 2 << Filtro() << QStringList{"0/0/0/TODOS", "1/10/2/OUTRA EMPRESA"};
    }
    void familias() {
        QFETCH(int, empresa);
        QFETCH(Filtro, filtro);
        QFETCH(QStringList, esperado);
        FamiliaController fam;
        amb->carregaFixture("lookups.sql");
        QSignalSpy sinal(&fam, &FamiliaController::dataProviderChanged);
        fam.getAll(empresa, filtro);
        QCOMPARE(sinal.count(), 1);
        QCOMPARE(nomes(fam.dataProvider()), esperado);
        QCOMPARE(fam.dataProvider().has_value(), !esperado.isEmpty());
    }

    // Group 4 is listed although it has no members; asking for its families gives a null list
    // instead.
    void grupos() {
        FamiliaController fam;
        amb->carregaFixture("lookups.sql");
        fam.getAllGrupo(1);
        QCOMPARE(nomes(fam.dataProviderGrupo()),
                 (QStringList{"0/0/0/TODOS", "3/20/1/ALIMENTOS", "1/10/1/BEBIDAS", "2/10/1/PROMOCIONAIS",
                              "4/10/1/VAZIO"}));
        fam.getAllGrupo(3);
        QVERIFY(!fam.dataProviderGrupo());
        // Each call builds a fresh entry, whatever a screen did to the last one.
        fam.getAllGrupo(2);
        QCOMPARE(nomes(fam.dataProviderGrupo()), (QStringList{"0/0/0/TODOS", "1/10/2/OUTRA EMPRESA"}));
    }

    void tabelas() {
        TabelaController tab;
        amb->carregaFixture("lookups.sql");
        tab.getAll(1);
        QCOMPARE(nomes(tab.dataProvider()),
                 (QStringList{"2/1/0/TABELA B ATACADO", "2/1/0/TABELA B", "1/1/0/TABELA A"}));
        tab.getAll(1, TabelaController::porCodigo(1));
        QCOMPARE(nomes(tab.dataProvider()), QStringList{"1/1/0/TABELA A"});
        // Table 3 belongs to company 2, so the filter must narrow the company condition and not
        // replace it.
        tab.getAll(1, Filtro(QStringLiteral("CODTAB = ?"), {3}));
        QVERIFY(!tab.dataProvider());
        tab.getAll(2);
        QCOMPARE(nomes(tab.dataProvider()), QStringList{"3/2/0/TABELA Z"});
    }
};

QTEST_GUILESS_MAIN(TstLookups)
#include "tst_lookups.moc"
