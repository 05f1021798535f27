/*
 * Checks how the rows of one order are repriced when its price conditions change, and the test
 * that tells beforehand whether any row needs it. Each case starts from a new database and
 * controller, adjusts the fixture rows with SQL, calls the controller, and then reads the item
 * columns and order totals back as text. The main table of cases first runs the need test, which
 * must write nothing, and then the repricing on the same rows. The other cases cover rows that
 * take no part, rows that share a product, and a failure halfway, which must leave the rows as
 * they were. The clock and time zone are fixed so results do not depend on the machine.
 */
#include "AmbienteTeste.h"
#include "RelogioTeste.h"
#include "controllers/ItemController.h"

#include <QTest>

class TstRecalculo : public QObject {
    Q_OBJECT
private:
    // Declared before the controller, so it is also destroyed after it, matching the order in
    // cleanup().
    std::unique_ptr<AmbienteTeste> amb;
    std::unique_ptr<ItemController> ic;

    // The caller's usual arguments: user 15, table 1, operation 4, condition 6, state SP.
    double precisa(const QString& retPdv = "N", const QString& codOpe = "4") {
        // The first three values match CODEMP 1, CODPDF 7 and CODINT 0 of the rows the tests
        // insert. The result is the number of rows below their minimum price, returned as a
        // double.
        return ic->precisaAtualizarItens("1", "7", "0", "15", "1", retPdv, codOpe, "6");
    }
    void recalcula(const QString& retPdv = "N", const QString& codOpe = "4", const QString& estCid = "SP") {
        ic->atualizaRecalculoItens("1", "7", "0", "15", "1", retPdv, codOpe, "6", estCid);
    }
    // The repriced columns of the order's rows, in the engine's own number text.
    QStringList colunas() {
        // Rows come in insertion order, so expected lists can name them by position. In SQLite,
        // joining with a NULL gives NULL, so a single empty column blanks the whole row's text
        // instead of just its own place.
        return amb->linhas(
            "SELECT CODPRO || ';' || CODCCU || ';' || VLRUNT || ';' || VLRTOT || ';' || PRCVEN || ';' || "
            "USOFLX || ';' || GERFLX || ';' || VLRSTB FROM F530IPF WHERE CODPDF = 7 ORDER BY rowid");
    }
    QString totais() {
        return amb->valor("SELECT TOTPDF || ';' || TOTFLX FROM F530PDF WHERE CODPDF = 7").toString();
    }

private slots:
    // Runs before every test function and every data row, so no case sees another's changes. The
    // clock is set before anything is built, and the controller is ready before the fixtures go
    // in.
    void init() {
        RelogioTeste::defineFuso("America/Sao_Paulo");
        RelogioTeste::defineLocal("2024-03-07T10:00:00");
        amb = std::make_unique<AmbienteTeste>();
        ic = std::make_unique<ItemController>();
        ic->OnPostConstruct();
        amb->carregaFixture("usuario_padrao.sql");
        amb->carregaFixture("itens_base.sql");
        amb->carregaFixture("itens_preco.sql");
    }
    void cleanup() {
        // The controller goes first, while the database environment it worked on still exists.
        ic.reset();
        amb.reset();
    }

    // List price 10, PORDES 5 (net 9.5), TABCOS 2 (band 9.31), band maximum 10 (floor 8.55),
    // 10 units, ALIICM 18 and ALIINA 17 for SP.
    void recalculo_data() {
        // The expected figures follow from the prices above. Net 10 less 5% is 9.5; the band price
        // is 9.5 less 2%, 9.31; the floor is 9.5 less 10%, 8.55. At 9.00 for 10 units, USOFLX is
        // (9.31 - 9.00) * 10 = 3.1, and VLRSTB is 90 * 1.18 * 0.17 = 18.05.
        QTest::addColumn<double>("vlrunt");
        QTest::addColumn<QString>("ajuste");
        QTest::addColumn<QString>("retpdv");
        QTest::addColumn<QString>("codope");
        QTest::addColumn<QString>("estcid");
        QTest::addColumn<QString>("linha"); // CODPRO;CODCCU;VLRUNT;VLRTOT;PRCVEN;USOFLX;GERFLX;VLRSTB
        QTest::addColumn<double>("abaixo"); // need test count
        QTest::addColumn<QString>("totais");
        QTest::newRow("base: 9.00 acima do piso fica")
            << 9.0 << ""
            << "N"
            << "4"
            << "SP"
            << "100;10;9.0;90.0;9.31;3.1;0.0;18.05" << 0.0 << "90.0;3.1";
        // The price is raised to the floor before the rest is worked out: the total is 85.5 and
        // USOFLX is (9.31 - 8.55) * 10 = 7.6.
        QTest::newRow("8.00 abaixo do piso sobe a 8.55")
            << 8.0 << ""
            << "N"
            << "4"
            << "SP"
            << "100;10;8.55;85.5;9.31;7.6;0.0;17.15" << 1.0 << "85.5;7.6";
        // Above the band price the difference goes to GERFLX, (9.50 - 9.31) * 10 = 1.9. TOTFLX
        // stays 0, so it does not take in the flex generated.
        QTest::newRow("9.50 acima da faixa gera flex")
            << 9.5 << ""
            << "N"
            << "4"
            << "SP"
            << "100;10;9.5;95.0;9.31;0.0;1.9;19.06" << 0.0 << "95.0;0.0";
        QTest::newRow("no preco da faixa nem usa nem gera")
            << 9.31 << ""
            << "N"
            << "4"
            << "SP"
            << "100;10;9.31;93.1;9.31;0.0;0.0;18.68" << 0.0 << "93.1;0.0";
        // The limit itself is allowed: a price equal to the floor is not counted as below it.
        QTest::newRow("no piso fica no piso") << 8.55 << ""
                                              << "N"
                                              << "4"
                                              << "SP"
                                              << "100;10;8.55;85.5;9.31;7.6;0.0;17.15" << 0.0 << "85.5;7.6";
        // The extra 3% comes off the net price: 9.5 * 0.97 = 9.215, and the band price becomes
        // 9.215 * 0.98 = 9.031. USOFLX falls to 0.31 for the 10 units.
        QTest::newRow("retirada S com DESRET 3: liquido 9.215")
            << 9.0 << "UPDATE F599USU SET DESRET = 3 WHERE CODUSU = 15"
            << "S"
            << "4"
            << "SP"
            << "100;10;9.0;90.0;9.031;0.31;0.0;18.05" << 0.0 << "90.0;0.31";
        QTest::newRow("retirada N ignora o DESRET")
            << 9.0 << "UPDATE F599USU SET DESRET = 3 WHERE CODUSU = 15"
            << "N"
            << "4"
            << "SP"
            << "100;10;9.0;90.0;9.31;3.1;0.0;18.05" << 0.0 << "90.0;3.1";
        QTest::newRow("retirada S sem linha do usuario conta 0")
            << 9.0 << "DELETE FROM F599USU WHERE CODUSU = 15"
            << "S"
            << "4"
            << "SP"
            << "100;10;9.0;90.0;9.31;3.1;0.0;18.05" << 0.0 << "90.0;3.1";
        // Without the 5% the net price is 10, so the band price is 9.8 and the floor 9. The typed
        // 8.50 rises to 9.00 and uses (9.8 - 9.0) * 10 = 8.0.
        QTest::newRow("operacao sem desconto: liquido 10, piso 9")
            << 8.5 << ""
            << "N"
            << "9"
            << "SP"
            << "100;10;9.0;90.0;9.8;8.0;0.0;18.05" << 1.0 << "90.0;8.0";
        QTest::newRow("sem aliquota para o estado: VLRSTB 0")
            << 9.0 << "UPDATE F513OPE SET TEMFLU = 'S'"
            << "N"
            << "4"
            << "RJ"
            << "100;10;9.0;90.0;9.31;3.1;0.0;0.0" << 0.0 << "90.0;3.1";
        QTest::newRow("aliquota vazia: VLRSTB 0") << 9.0 << "UPDATE F511IMP SET ALIINA = NULL"
                                                  << "N"
                                                  << "4"
                                                  << "SP"
                                                  << "100;10;9.0;90.0;9.31;3.1;0.0;0.0" << 0.0 << "90.0;3.1";
        // The two calls take their maximum from different places. With 5% the need test sees a
        // floor of 9.5 * 0.95 = 9.025 and counts 9.00, while the repricing still works with 10%
        // and its floor of 8.55.
        QTest::newRow("MAXDCT 5 da tabela: o teste conta, o recalculo mantem 9.00")
            << 9.0 << "UPDATE F511TAB SET MAXDCT = 5"
            << "N"
            << "4"
            << "SP"
            << "100;10;9.0;90.0;9.31;3.1;0.0;18.05" << 1.0 << "90.0;3.1";
        // Only the count depends on the price table's maximum: with NULL there it is 0, yet the
        // repricing still raises 8.00 to 8.55.
        QTest::newRow("tabela sem MAXDCT nunca conta")
            << 8.0 << "UPDATE F511TAB SET MAXDCT = NULL"
            << "N"
            << "4"
            << "SP"
            << "100;10;8.55;85.5;9.31;7.6;0.0;17.15" << 0.0 << "85.5;7.6";
        // Removal affects only the totals: the row is counted and repriced like the others, but
        // the order sums to zero.
        QTest::newRow("item marcado removido e recalculado mas fica fora do total")
            << 8.0 << "UPDATE F530IPF SET DELITM = 'S'"
            << "N"
            << "4"
            << "SP"
            << "100;10;8.55;85.5;9.31;7.6;0.0;17.15" << 1.0 << "0.0;0.0";
        QTest::newRow("item nao salvo tambem e recalculado")
            << 8.0 << "UPDATE F530IPF SET PDFNOV = 'S'"
            << "N"
            << "4"
            << "SP"
            << "100;10;8.55;85.5;9.31;7.6;0.0;17.15" << 1.0 << "85.5;7.6";
    }
    void recalculo() {
        QFETCH(double, vlrunt);
        QFETCH(QString, ajuste);
        QFETCH(QString, retpdv);
        QFETCH(QString, codope);
        QFETCH(QString, estcid);
        QFETCH(QString, linha);
        QFETCH(double, abaixo);
        QFETCH(QString, totais);
        // Operation 4 is added first because some adjustments update it. Both %1 places take the
        // same price, so the total agrees with the 10 units before the adjustment runs.
        amb->executaScript(
            QStringLiteral("INSERT INTO F513OPE (CODOPE, CODEMP, NOMOPE, TEMFLU) VALUES (4, 1, 'Venda', 'N');"
                           "UPDATE F530IPF SET VLRUNT = %1, VLRTOT = 10 * %1")
                .arg(vlrunt));
        if (!ajuste.isEmpty())
            amb->executaScript(ajuste);

        // The need test writes nothing.
        const QStringList antes = colunas();
        QCOMPARE(precisa(retpdv, codope), abaixo);
        // The count is also published as a list of one entry, which must agree with the returned
        // value.
        QCOMPARE(ic->dataProviderGenerico()->size(), 1);
        QCOMPARE(ic->dataProviderGenerico()->first().VALOR, abaixo);
        QCOMPARE(colunas(), antes);

        recalcula(retpdv, codope, estcid);
        QCOMPARE(colunas(), QStringList{linha});
        // The fetched column hides the method of the same name, so the method needs this-> to be
        // reached.
        QCOMPARE(this->totais(), totais);
        // The repricing leaves the need test's list alone.
        QCOMPARE(ic->dataProviderGenerico()->first().VALOR, abaixo);
        QVERIFY(ic->dataProviderRecalculo().has_value());
        QCOMPARE(ic->dataProviderRecalculo()->size(), 1);
        const ItemPedido& r = ic->dataProviderRecalculo()->first();
        QCOMPARE(r.CODPRO, 100);
        QCOMPARE(r.CODCCU, 10);
        QCOMPARE(r.CODPDF, 7);
        // After the run, item() holds the last repriced row, which here is the only one.
        QCOMPARE(ic->item().VLRUNT, r.VLRUNT);
        // Untouched columns.
        QCOMPARE(
            amb->linhas(
                "SELECT QTDPRO || ';' || PRCTAB || ';' || MAXDCT || ';' || TABCOS || ';' || CODCOS || ';' || "
                "ITMPRM FROM F530IPF"),
            QStringList{"10.0;9.5;10.0;2.0;3;N"});
    }

    void semItensParticipantesNadaMuda_data() {
        // Each adjustment breaks one link between the item, its price row and its commission band,
        // so the row no longer takes part.
        QTest::addColumn<QString>("ajuste");
        QTest::newRow("produto fora da tabela") << "DELETE FROM F511TAB";
        QTest::newRow("codigo de comissao sem faixa") << "DELETE FROM F512COS";
        QTest::newRow("faixa de outra empresa") << "UPDATE F512COS SET CODEMP = 2";
        QTest::newRow("outra tabela de precos") << "UPDATE F511TAB SET CODTAB = 2";
    }
    void semItensParticipantesNadaMuda() {
        QFETCH(QString, ajuste);
        // The row is priced below the floor, so it would change if it took part. The totals 999
        // and 9 match no sum of the rows, so recomputing them would show.
        amb->executaScript(
            "UPDATE F530IPF SET VLRUNT = 8, VLRTOT = 80; UPDATE F530PDF SET TOTPDF = 999, TOTFLX = 9;" +
            ajuste);
        const QStringList antes = colunas();
        QCOMPARE(precisa(), 0.0);
        recalcula();
        QCOMPARE(colunas(), antes);
        QCOMPARE(totais(), QStringLiteral("999.0;9.0"));
        // With nothing repriced the list is left without a value, which differs from an empty
        // list.
        QVERIFY(!ic->dataProviderRecalculo().has_value());
    }

    void soOsItensComPrecoMudam() {
        // A second item whose product has no price row keeps every value.
        amb->executaScript(
            "INSERT INTO F530IPF (CODEMP, CODPDF, CODINT, CODPRO, CODCCU, QTDPRO, VLRUNT, VLRTOT, USOFLX, "
            "PRCVEN, VLRSTB, TABCOS, GERFLX, DELITM) VALUES (1, 7, 0, 300, 10, 2, 1.5, 3, 0.4, 1.6, 0.2, 0, "
            "0, 'N');"
            "UPDATE F530IPF SET VLRUNT = 8 WHERE CODPRO = 100");
        recalcula();
        QCOMPARE(colunas(),
                 (QStringList{"100;10;8.55;85.5;9.31;7.6;0.0;17.15", "300;10;1.5;3.0;1.6;0.4;0.0;0.2"}));
        // The totals cover the untouched row too: 85.5 + 3.0 = 88.5 and 7.6 + 0.4 = 8.0.
        QCOMPARE(totais(), QStringLiteral("88.5;8.0"));
    }

    void mesmoProdutoEmDuasUnidadesNaoSeSobrepoe() {
        // Product 100 also sold by cost centre 20 at list price 20, band 0: each row keeps its own result.
        amb->executaScript(
            "INSERT INTO F515CCU VALUES (30, 1, 'Outra');"
            "INSERT INTO F511PRO (CODPRO, CODEMP, CODCCU, DESPRO) VALUES (100, 1, 20, 'Refrigerante 2L');"
            "INSERT INTO F511TAB (CODTAB, CODCCU, CODEMP, CODPRO, PRCVEN, MAXDCT, CODCOS) "
            "VALUES (1, 20, 1, 100, 20, 10, 3);"
            "INSERT INTO F530IPF (CODEMP, CODPDF, CODINT, CODPRO, CODCCU, QTDPRO, VLRUNT, VLRTOT, TABCOS, "
            "DELITM) VALUES (1, 7, 0, 100, 20, 1, 19, 19, 0, 'N');");
        recalcula();
        // The second row's net price is 20 less 5%, 19, and with band 0 that is also its band
        // price, so it neither uses nor generates flex. Matching by product alone would mix the
        // two rows.
        QCOMPARE(colunas(),
                 (QStringList{"100;10;9.0;90.0;9.31;3.1;0.0;18.05", "100;20;19.0;19.0;19.0;0.0;0.0;0.0"}));
        QCOMPARE(ic->dataProviderRecalculo()->size(), 2);
        QCOMPARE(ic->item().CODCCU, 20);
    }

    void mesmoProdutoComEMarcadoRemovido() {
        // Two rows of product 100 in one cost centre, one marked removed, at different prices.
        amb->executaScript(
            "INSERT INTO F530IPF (CODEMP, CODPDF, CODINT, CODPRO, CODCCU, QTDPRO, VLRUNT, VLRTOT, TABCOS, "
            "DELITM) VALUES (1, 7, 0, 100, 10, 1, 8, 8, 2, 'S');");
        recalcula();
        // Product and cost centre are equal here, so only the row itself tells them apart. The
        // second has one unit: 8.55 in total, 9.31 - 8.55 = 0.76 of flex, and 8.55 * 1.18 * 0.17 =
        // 1.72.
        QCOMPARE(colunas(),
                 (QStringList{"100;10;9.0;90.0;9.31;3.1;0.0;18.05", "100;10;8.55;8.55;9.31;0.76;0.0;1.72"}));
        QCOMPARE(totais(), QStringLiteral("90.0;3.1"));
    }

    void falhaNoTotalDesfazORecalculo() {
        // The price of 8 guarantees that there is a change to undo, since it would rise to 8.55.
        // The trigger makes the update of the order's totals fail.
        amb->executaScript(
            "UPDATE F530IPF SET VLRUNT = 8;"
            "CREATE TRIGGER trava BEFORE UPDATE ON F530PDF BEGIN SELECT RAISE(ABORT, 'disco cheio'); END;");
        const QStringList antes = colunas();
        QVERIFY_THROWS_EXCEPTION(DbError, recalcula());
        QCOMPARE(colunas(), antes);
        // The failed run must also close its transaction, or later work on the same connection
        // would fall inside it.
        QVERIFY(!ic->transacaoAberta());
    }
};

// The cases use only controllers and the database, so a QCoreApplication without a display is
// enough.
QTEST_GUILESS_MAIN(TstRecalculo)
#include "tst_recalculo.moc"
