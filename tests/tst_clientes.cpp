/*
 * Runs the customer controller and the SQL text builders of Dialeto against a database rebuilt
 * from fixtures for each test, with the clock held still. Tests act through cli and read the
 * outcome from its dataProvider lists, while amb reaches the same rows with plain SQL to prepare
 * data or check what was stored. A query that finds nothing leaves a null provider, not an empty
 * list, so tests check the pointer where no rows are expected. Qt Test calls a _data function
 * before init, so those functions may use only static members: cli and amb are null then.
 */
#include "AmbienteTeste.h"
#include "RelogioTeste.h"
#include "controllers/ClienteController.h"
#include "controllers/Dialeto.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

// addColumn and QFETCH carry values through the meta-type system, so Filtro has to be known there
// before getAll_filtros_data can use it as a column.
Q_DECLARE_METATYPE(Filtro)

class TstClientes : public QObject {
    Q_OBJECT
private:
    // amb is declared before cli so that implicit destruction also takes the controller down
    // first, the order that cleanup follows explicitly.
    std::unique_ptr<AmbienteTeste> amb;
    std::unique_ptr<ClienteController> cli;

    // Reduces the current customer list to one code per row, in list order, so that a single
    // comparison covers both selection and sorting. CODNOV wins when it is not zero, otherwise
    // CODCLI is used: the fixture's device customer gives "9900001", a server customer with CODNOV
    // 0 gives "101". A null provider gives an empty list, which is how the filter cases express
    // "nothing found".
    QStringList codigos() const {
        QStringList r;
        if (cli->dataProvider())
            for (const Cliente& c : *cli->dataProvider())
                r << QString::number(c.CODNOV ? c.CODNOV : c.CODCLI);
        return r;
    }

    // Compares with a golden file of tests/data; on a difference the actual text is written
    // beside the build's working folder as <name>.actual.
    static bool igualAoGolden(const QString& atual, const QString& nome) {
        // TESTS_DATA_DIR is joined to "/" at compile time, so the build must define it as a string
        // literal. The comparison is on the whole text, including the final line break.
        const QString esperado = AmbienteTeste::lerArquivo(QStringLiteral(TESTS_DATA_DIR "/") + nome);
        if (atual == esperado)
            return true;
        // The golden file itself is never rewritten here; accepting a new result means copying the
        // .actual file over it by hand.
        QFile f(QDir::current().filePath(nome + QStringLiteral(".actual")));
        if (f.open(QIODevice::WriteOnly))
            f.write(atual.toUtf8());
        // Printed whether or not the .actual file could be opened, so the difference shows up in
        // the test log in either case.
        qWarning().noquote() << "esperado:\n" << esperado << "\nobtido:\n" << atual;
        return false;
    }

    // Builds a valid customer of company 1 and salesperson 150 that collides with no fixture row,
    // since 9900002 is the next free CODNOV there. Several tests compare these values literally,
    // in the export text and in SQL, so a change here has to be carried into them. CODCLI is left
    // alone and appears as '0' in the export.
    Cliente novoCliente() {
        Cliente c;
        c.CODNOV = 9900002;
        c.CODEMP = 1;
        c.RAZCLI = QStringLiteral("CHURRASCARIA SÃO JOÃO");
        c.FANCLI = QStringLiteral("SÃO JOÃO");
        // Kept with its punctuation: the export test expects the same dots and hyphen in the
        // statement.
        c.CPFCGC = QStringLiteral("012.345.678-90");
        c.TIPPES = QStringLiteral("F");
        c.ENDEND = QStringLiteral("RUA C");
        c.NUMEND = QStringLiteral("55");
        c.CODCID = 2;
        c.SITCLI = QStringLiteral("A");
        c.EMIAVS = QStringLiteral("N");
        c.CODTAB = 1;
        c.STUCLI = QStringLiteral("N");
        c.CODVEN = 150;
        // Matches the instant that init fixes, 2024-03-07 10:00:00, written as day, month and
        // year, a comma, then the time.
        c.CODNOW = QStringLiteral("07032024,100000");
        c.LIMCRE = 100;
        // 12.5, like 100 above, has an exact binary form, so the SQL equality in incluiEAltera
        // holds without a tolerance.
        c.ABTCLI = 12.5;
        // OBSCLI and REDE are filled on purpose: incluiEAltera expects both columns to be NULL
        // after the insert, which would prove nothing if they were empty here.
        c.OBSCLI = QStringLiteral("nunca gravado");
        c.REDE = QStringLiteral("S");
        return c;
    }

private slots:
    // Qt Test runs this before each test function and again before each data row, so no row sees
    // what an earlier one stored.
    void init() {
        // The zone goes first because the local time set next only denotes a definite instant once
        // the zone is known. Both precede the environment and the controller, so neither is
        // created under the real clock.
        RelogioTeste::defineFuso("America/Sao_Paulo");
        RelogioTeste::defineLocal("2024-03-07T10:00:00");
        amb = std::make_unique<AmbienteTeste>();
        cli = std::make_unique<ClienteController>();
        amb->carregaFixture("cidades.sql");
        amb->carregaFixture("clientes.sql");
    }
    // The controller goes before the environment because it works on the database that the
    // environment sets up.
    void cleanup() {
        cli.reset();
        amb.reset();
    }

    // Joins the exported statements, one per line, and compares them with the golden file, so the
    // number of statements, their order and each character count.
    void exportacao_textoExato() {
        cli->getClienteExportacao(1);
        QVERIFY(cli->dataProviderGenerico());
        QString atual;
        for (const Generico& g : *cli->dataProviderGenerico())
            atual += g.TEXTO + QLatin1Char('\n');
        QVERIFY(igualAoGolden(atual, QStringLiteral("clientes_exportacao.golden")));
    }

    void exportacao_outraEmpresaENada() {
        cli->getClienteExportacao(2);
        QCOMPARE(cli->dataProviderGenerico()->size(), 1);
        // Checks only the start of the values: company 2, salesperson 150, an empty stamp, CODNOV
        // 0 and CODCLI 201.
        QVERIFY(cli->dataProviderGenerico()->first().TEXTO.contains(
            QLatin1String("VALUES ('2','150','','0','201',")));
        // Company 3 has no customers, so the provider that the previous call filled must be null
        // again; stale statements would fail here.
        cli->getClienteExportacao(3);
        QVERIFY(!cli->dataProviderGenerico());
    }

    void exportacao_clienteIncluidoAqui() {
        // What the form stores is what the server receives, apostrophes doubled and NULLs as ''.
        Cliente c = novoCliente();
        c.RAZCLI = QStringLiteral("BAR 'DO' CANTO");
        c.FANCLI = QString();
        // Empties the table first, so the one exported statement can only come from the customer
        // included next.
        amb->executaScript("DELETE FROM F510CLI");
        cli->incluiCliente(c);
        cli->getClienteExportacao(1);
        QCOMPARE(cli->dataProviderGenerico()->size(), 1);
        const QString texto = cli->dataProviderGenerico()->first().TEXTO;
        // endsWith leaves the column list at the front of the statement to the golden test. The
        // null FANCLI must come out as '' and RAZCLI with each apostrophe doubled. On failure the
        // whole statement is printed.
        QVERIFY2(texto.endsWith(QLatin1String("VALUES ('1','150','07032024,100000','9900002','0',"
                                              "'BAR ''DO'' CANTO','','RUA C','55','','','','','','','',"
                                              "'012.345.678-90','','0','N','','2')")),
                 qPrintable(texto));
    }

    // The server's dialect, value by value, over stored values of the local engine.
    void dialeto_data() {
        // expressao holds a piece of SQL, not a value: each builder wraps its argument in SQL that
        // the local engine evaluates. esperado is the resulting text, with the quotes that belong
        // to it.
        QTest::addColumn<QString>("expressao");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("real 100") << Dialeto::numero("LIMCRE") << "'100,0'";
        QTest::newRow("real 12.5") << Dialeto::numero("ABTCLI") << "'12,5'";
        // An integer gets no decimal part, while a real keeps one even when whole: CODCLI gives
        // '101' but LIMCRE gives '100,0'.
        QTest::newRow("inteiro") << Dialeto::numero("CODCLI") << "'101'";
        QTest::newRow("numero NULL") << Dialeto::numero("NULL") << "''";
        // The engine would write 1.0e+20, 1.0e+15 and 1.0e-05; the server reads no exponent.
        QTest::newRow("real 1e20 por extenso") << Dialeto::numero("1e20") << "'100000000000000000000,0'";
        QTest::newRow("real 1e15 por extenso") << Dialeto::numero("1e15") << "'1000000000000000,0'";
        QTest::newRow("real negativo grande") << Dialeto::numero("-2.5e16") << "'-25000000000000000,0'";
        QTest::newRow("real 0.00001 por extenso") << Dialeto::numero("0.00001") << "'0,00001'";
        QTest::newRow("real abaixo do exponente") << Dialeto::numero("123456789012.5") << "'123456789012,5'";
        // The SQL literal '1''2.5' is the text 1'2.5, so both rules apply to one value: the
        // apostrophe is doubled and the point becomes a comma.
        QTest::newRow("numero guardado como texto com apostrofo")
            << Dialeto::numero("'1''2.5'") << "'1''2,5'";
        QTest::newRow("texto com apostrofo")
            << Dialeto::texto("(SELECT RAZCLI FROM F510CLI WHERE CODCLI = 102)") << "'PADARIA D''OURO'";
        QTest::newRow("texto NULL") << Dialeto::texto("OBSCLI") << "''";
        QTest::newRow("data") << Dialeto::data("'2024-03-07'") << "'07/03/2024'";
        QTest::newRow("data vazia") << Dialeto::data("''") << "''";
        QTest::newRow("data NULL") << Dialeto::data("NULL") << "''";
        // 30 February has the shape of a date but is not one; it must give '' and not roll over
        // into March.
        QTest::newRow("data que nao existe") << Dialeto::data("'2024-02-30'") << "''";
        QTest::newRow("texto que nao e data") << Dialeto::data("'ontem'") << "''";
        QTest::newRow("data com hora") << Dialeto::data("'2024-03-07 10:30:00'") << "'07/03/2024'";
        QTest::newRow("constante") << Dialeto::constante("N") << "'N'";
        // Unlike the other blocks, servidor yields text without quotes, because the server must
        // evaluate it as an expression and not store it as a string.
        QTest::newRow("sequencia sem aspas")
            << Dialeto::servidor(Dialeto::SequenciaMensagem) << "SQCMSG1.NEXTVAL";
        QTest::newRow("data do servidor") << Dialeto::servidor(Dialeto::DataServidor) << "SYSDATE";
    }
    // Evaluates the expression on the row of customer 101, which supplies the columns LIMCRE,
    // ABTCLI, CODCLI and OBSCLI named by the data rows.
    void dialeto() {
        QFETCH(QString, expressao);
        QFETCH(QString, esperado);
        const QVariant v = amb->valor(QStringLiteral("SELECT ") + expressao +
                                      QStringLiteral(" FROM F510CLI WHERE CODCLI = 101"));
        // A NULL result would turn into an empty string here, whereas the NULL rows expect two
        // apostrophes. A builder that let NULL through would therefore fail.
        QCOMPARE(v.toString(), esperado);
    }

    void dialeto_instrucaoCompleta() {
        // A statement joined from the blocks, with the four cases of the dialect in one text.
        const QString sql =
            QStringLiteral("SELECT 'INSERT INTO T (A,B,C,D,E) VALUES (' || %1 || ',' || %2 || ',' || %3 "
                           "|| ',' || %4 || ',' || %5 || ')' FROM F510CLI C "
                           "JOIN (SELECT '2024-03-07' AS DATPDF) D WHERE C.CODCLI = 102")
                .arg(Dialeto::texto("C.RAZCLI"), Dialeto::texto("C.FANCLI"), Dialeto::numero("C.LIMCRE"),
                     Dialeto::numero("12.5"), Dialeto::data("D.DATPDF"));
        // Gives customer 102 a known limit before the query runs; the block then yields '100,0'.
        // Its missing FANCLI supplies the '' case.
        amb->executaScript("UPDATE F510CLI SET LIMCRE = 100 WHERE CODCLI = 102");
        QCOMPARE(amb->valor(sql).toString(),
                 QStringLiteral(
                     "INSERT INTO T (A,B,C,D,E) VALUES ('PADARIA D''OURO','','100,0','12,5','07/03/2024')"));
    }

    // Cases for the check digits and the accepted lengths. Punctuation is ignored, a CPF may lack
    // up to two leading zeros and a CNPJ likewise, and types other than "F" are tested as CNPJ.
    void validaCPFCNPJ_data() {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<bool>("valido");
        QTest::newRow("CPF valido pontuado") << "F"
                                             << "529.982.247-25" << true;
        QTest::newRow("CPF valido so digitos") << "F"
                                               << "52998224725" << true;
        // The valid number ends in 25. Changing one check digit at a time, to 24 here and to 15
        // below, shows that both are verified.
        QTest::newRow("CPF segundo digito errado") << "F"
                                                   << "529.982.247-24" << false;
        QTest::newRow("CPF primeiro digito errado") << "F"
                                                    << "529.982.247-15" << false;
        // Padded to 01234567890. The weighted sum of the first nine digits is 156, remainder 2 by
        // 11, so the first check digit is 9; the second sum is 210, remainder 1, which gives 0.
        QTest::newRow("CPF de 10 digitos completado com zero") << "F"
                                                               << "1234567890" << true;
        QTest::newRow("CPF de 9 digitos completado com zeros") << "F"
                                                               << "123456797" << true;
        QTest::newRow("CPF de 8 digitos") << "F"
                                          << "12345679" << false;
        QTest::newRow("CPF de 12 digitos") << "F"
                                           << "529982247250" << false;
        // Repeated digits satisfy the check-digit arithmetic, and the method is expected to accept
        // them without a special case.
        QTest::newRow("CPF todo igual passa") << "F"
                                              << "111.111.111-11" << true;
        QTest::newRow("CPF de zeros passa") << "F"
                                            << "000.000.000-00" << true;
        QTest::newRow("CNPJ valido pontuado") << "J"
                                              << "11.222.333/0001-81" << true;
        QTest::newRow("CNPJ digito errado") << "J"
                                            << "11.222.333/0001-82" << false;
        QTest::newRow("CNPJ primeiro digito errado") << "J"
                                                     << "11.222.333/0001-71" << false;
        // Becomes 01234567000195 once a leading zero restores the 14 digits.
        QTest::newRow("CNPJ de 13 digitos completado") << "J"
                                                       << "1234567000195" << true;
        QTest::newRow("CNPJ de 12 digitos completado") << "J"
                                                       << "123456000149" << true;
        QTest::newRow("CNPJ de 11 digitos") << "J"
                                            << "52998224725" << false;
        QTest::newRow("CNPJ de 15 digitos") << "J"
                                            << "112223330001810" << false;
        QTest::newRow("tipo vazio testa como CNPJ") << ""
                                                    << "11222333000181" << true;
        QTest::newRow("tipo vazio com CPF") << ""
                                            << "52998224725" << false;
        QTest::newRow("tipo nulo testa como CNPJ") << QString() << "11.222.333/0001-81" << true;
        QTest::newRow("outro tipo testa como CNPJ") << "X"
                                                    << "11222333000181" << true;
        QTest::newRow("sem digitos CPF") << "F"
                                         << "abc.def" << false;
        QTest::newRow("sem digitos CNPJ") << "J"
                                          << "" << false;
        QTest::newRow("texto nulo") << "F" << QString() << false;
    }
    void validaCPFCNPJ() {
        QFETCH(QString, tipo);
        QFETCH(QString, numero);
        QFETCH(bool, valido);
        QCOMPARE(ClienteController::validaCPFCNPJ(tipo, numero), valido);
    }

    // Formatting neither validates nor pads: digits are cut into groups from the left, so a short
    // number yields shifted or empty groups.
    void formataCPFCNPJ_data() {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("formatado");
        QTest::newRow("CPF de 11 digitos") << "F"
                                           << "52998224725"
                                           << "529.982.247-25";
        QTest::newRow("CPF ja pontuado") << "F"
                                         << "529.982.247-25"
                                         << "529.982.247-25";
        // Without the leading zero the groups move: 1234567890 gives 123.456.789-0, although
        // validaCPFCNPJ completes the same digits with a zero.
        QTest::newRow("CPF de 10 digitos sem zero") << "F"
                                                    << "1234567890"
                                                    << "123.456.789-0";
        QTest::newRow("CPF curto") << "F"
                                   << "1234"
                                   << "123.4.-";
        // The limit is 14 digits even for a CPF: of 15 digits, nine fill the groups, five (01234)
        // follow the hyphen and the last one is dropped.
        QTest::newRow("CPF longo perde o excesso") << "F"
                                                   << "123456789012345"
                                                   << "123.456.789-01234";
        QTest::newRow("CNPJ de 14 digitos") << "J"
                                            << "11222333000181"
                                            << "11.222.333/0001-81";
        QTest::newRow("CNPJ de 13 digitos") << "J"
                                            << "1234567000195"
                                            << "12.345.670/0019-5";
        QTest::newRow("CNPJ longo perde o excesso") << "J"
                                                    << "112223330001819"
                                                    << "11.222.333/0001-81";
        // With no digits the result is empty, not a row of separators.
        QTest::newRow("sem digitos CPF") << "F"
                                         << ""
                                         << "";
        QTest::newRow("sem digitos CNPJ") << "J"
                                          << "x"
                                          << "";
        QTest::newRow("outro tipo so digitos") << ""
                                               << "11.222.333/0001-81"
                                               << "11222333000181";
    }
    void formataCPFCNPJ() {
        QFETCH(QString, tipo);
        QFETCH(QString, numero);
        QFETCH(QString, formatado);
        QCOMPARE(ClienteController::formataCPFCNPJ(tipo, numero), formatado);
    }

    // Starts from an empty table to show that numbering begins at 1 and afterwards continues from
    // the stored customer. getId also publishes its result as a single customer in dataProvider,
    // so both ways of reading it are checked.
    void getId_numeracaoLocal() {
        amb->executaScript("DELETE FROM F510CLI");
        QCOMPARE(cli->getId(150, 1), 1);
        QCOMPARE(cli->dataProvider()->size(), 1);
        QCOMPARE(cli->dataProvider()->first().CODNOV, 1);
        // The form raises a result below 9900001 to it and stores the customer.
        Cliente c = novoCliente();
        // getId gives 1 on the empty table, so qMax yields 9900001; once that is stored, the next
        // number is 9900002.
        c.CODNOV = qMax(cli->getId(150, 1), 9900001);
        cli->incluiCliente(c);
        QCOMPARE(cli->getId(150, 1), 9900002);
        QCOMPARE(cli->dataProvider()->first().CODNOV, 9900002);
        // Another salesperson and another company number on their own.
        QCOMPARE(cli->getId(151, 1), 1);
        QCOMPARE(cli->getId(150, 2), 1);
    }

    void getId_comFixture() {
        // Server customers have CODNOV 0; the salesperson's device customer is 9900001.
        QCOMPARE(cli->getId(150, 1), 9900002);
        QCOMPARE(cli->getId(151, 1), 9900008);
    }

    void getAll_paginaOrdemETextos() {
        // The spy must exist before getAll, since it records only later emissions; one load has to
        // notify exactly once.
        QSignalSpy sinal(cli.get(), &ClienteController::dataProviderChanged);
        cli->getAll(0, 1);
        QCOMPARE(sinal.count(), 1);
        // Capitals sort before small letters; the customer without a city row is not listed.
        QCOMPARE(codigos(), (QStringList{"101", "105", "9900007", "9900001", "102", "103"}));
        const QList<Cliente>& l = *cli->dataProvider();
        // NUMREG repeats the total on each row. It is 7 although six rows are listed, because the
        // count includes the customer without a city row.
        for (const Cliente& c : l)
            QCOMPARE(c.NUMREG, 7);
        const Cliente& bar = l.at(0);
        QCOMPARE(bar.LSTCLI, QStringLiteral("101 - BAR DO ZE"));
        QCOMPARE(bar.LSTCLI2, QStringLiteral("101 - BAR DO ZE\nRIO BRANCO - AC"));
        QCOMPARE(bar.LSTCLI3, QStringLiteral("529.982.247-25           RIO BRANCO - AC"));
        QCOMPARE(bar.LIMCRE, 100.0);
        QCOMPARE(bar.ABTCLI, 12.5);
        QCOMPARE(bar.REDECLI(), QStringLiteral("REDE"));
        QCOMPARE(bar.SITUACAO(), QStringLiteral("ATIVO"));
        const Cliente& longo = l.at(1);
        QCOMPARE(longo.LSTCLI, QStringLiteral("105 - DISTRIBUIDORA DE BEBIDAS GELADAS DO NORTE"));
        // The first line is shortened to 35 characters, counting "105 - ", while LSTCLI keeps the
        // full name. The city stays whole on its own line.
        QCOMPARE(longo.LSTCLI2, QStringLiteral("105 - DISTRIBUIDORA DE BEBIDAS GELA\nMANAUS - AM"));
        const Cliente& padaria = l.at(4);
        QCOMPARE(padaria.RAZCLI, QStringLiteral("PADARIA D'OURO"));
        // isNull is needed here because QCOMPARE treats a null and an empty QString as equal.
        QVERIFY(padaria.LSTCLI3.isNull());
        QVERIFY(padaria.FANCLI.isNull());
        QCOMPARE(padaria.SITUACAO(), QStringLiteral("BLOQUEADO"));
        QCOMPARE(padaria.REDECLI(), QString(""));
        QCOMPARE(l.at(5).SITUACAO(), QStringLiteral("INATIVO"));
    }

    void getAll_paginasDe50() {
        // Adds 60 customers named CLIENTE 001 to CLIENTE 060, all in city 1 so that they pass the
        // city join. With the fixture that makes 67 counted and 66 listed.
        amb->executaScript("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 60) "
                           "INSERT INTO F510CLI (CODNOV, CODCLI, CODEMP, RAZCLI, CODCID, CODVEN) "
                           "SELECT 0, 1000 + i, 1, printf('CLIENTE %03d', i), 1, 150 FROM n");
        cli->getAll(0, 1);
        QCOMPARE(cli->dataProvider()->size(), 50);
        QCOMPARE(cli->dataProvider()->first().NUMREG, 67);
        // BAR DO ZE sorts first, so the first page ends at CLIENTE 049 and the second starts at
        // CLIENTE 050.
        QCOMPARE(cli->dataProvider()->at(1).RAZCLI, QStringLiteral("CLIENTE 001"));
        // The first argument is a row offset, not a page number: 50 leaves 66 - 50 = 16 rows, and
        // 100 lies past the end.
        cli->getAll(50, 1);
        QCOMPARE(cli->dataProvider()->size(), 16);
        QCOMPARE(cli->dataProvider()->first().NUMREG, 67);
        QCOMPARE(cli->dataProvider()->first().RAZCLI, QStringLiteral("CLIENTE 050"));
        cli->getAll(100, 1);
        QVERIFY(!cli->dataProvider());
    }

    // Expected codes and totals for the filter builders. The argument order differs: filtroLista
    // takes the name first, then code or document, then situation, whereas filtroBusca takes code
    // or document first and then the name.
    void getAll_filtros_data() {
        QTest::addColumn<Filtro>("filtro");
        QTest::addColumn<QStringList>("esperados");
        QTest::addColumn<int>("numreg");
        using C = ClienteController;
        QTest::newRow("lista vazia: todos com razao social")
            << C::filtroLista("", "", "T") << QStringList{"101", "105", "9900007", "9900001", "102", "103"}
            << 7;
        QTest::newRow("lista por nome sem caixa")
            << C::filtroLista("padaria", "", "T") << QStringList{"102"} << 1;
        QTest::newRow("lista nome com apostrofo")
            << C::filtroLista("D'OU", "", "T") << QStringList{"102"} << 1;
        // Matches 101 to 105. Customer 104 has no city row, so four are listed but five counted.
        QTest::newRow("lista por codigo")
            << C::filtroLista("", "10", "T") << QStringList{"101", "105", "102", "103"} << 5;
        QTest::newRow("lista por CPF") << C::filtroLista("", "529.", "T") << QStringList{"101"} << 1;
        QTest::newRow("lista situacao B") << C::filtroLista("", "", "B") << QStringList{"102"} << 1;
        QTest::newRow("lista curinga digitado e literal")
            << C::filtroLista("%", "", "T") << QStringList{} << 0;
        // As a LIKE wildcard the underscore would match the space in BAR DO ZE; an empty result
        // shows that it is taken literally.
        QTest::newRow("lista sublinhado digitado e literal")
            << C::filtroLista("BAR_DO", "", "T") << QStringList{} << 0;
        QTest::newRow("busca sem nada")
            << C::filtroBusca("", "") << QStringList{"101", "105", "9900007", "9900001", "102", "103"} << 7;
        // Both conditions must hold: "10" alone would match several codes, and "bar" leaves only
        // 101.
        QTest::newRow("busca codigo e nome") << C::filtroBusca("10", "bar") << QStringList{"101"} << 1;
        QTest::newRow("busca CNPJ") << C::filtroBusca("11.222", "") << QStringList{"9900001"} << 1;
        QTest::newRow("contagem") << C::porCodigo(103) << QStringList{"103"} << 1;
        QTest::newRow("sem cidade: contado, nao listado") << C::porCodigo(104) << QStringList{} << 0;
        // The city table has a CODCID too, so the bare name would be ambiguous if the filter were
        // applied over the joined tables. The value 3 is bound to the placeholder.
        QTest::newRow("coluna sem apelido que a cidade tambem tem")
            << Filtro(QStringLiteral("CODCID = ?"), {3}) << QStringList{"105"} << 1;
    }
    void getAll_filtros() {
        QFETCH(Filtro, filtro);
        QFETCH(QStringList, esperados);
        QFETCH(int, numreg);
        cli->getAll(0, 1, filtro);
        QCOMPARE(codigos(), esperados);
        // With no rows there is no customer to carry the total, so numreg goes unchecked in the
        // cases that expect an empty list.
        if (cli->dataProvider())
            QCOMPARE(cli->dataProvider()->first().NUMREG, numreg);
    }

    void getAll_outraEmpresa() {
        cli->getAll(0, 2);
        QCOMPARE(codigos(), QStringList{"201"});
        cli->getAll(0, 3);
        QVERIFY(!cli->dataProvider());
    }

    void getCliente_porChave() {
        // The arguments are company, CODCLI and CODNOV; a device customer is found with CODCLI 0
        // and a server customer with CODNOV 0.
        cli->getCliente(1, 0, 9900001);
        QCOMPARE(cli->dataProvider()->size(), 1);
        const Cliente c = cli->dataProvider()->first();
        QCOMPARE(c.RAZCLI, QStringLiteral("MERCADO NOVO LTDA"));
        QCOMPARE(c.LSTCLI, QStringLiteral("0 - MERCADO NOVO LTDA"));
        // The lookup by key fills LSTCLI but not the two city texts or the total, which belong to
        // getAll.
        QVERIFY(c.LSTCLI2.isNull());
        QVERIFY(c.LSTCLI3.isNull());
        QCOMPARE(c.NUMREG, 0);
        QCOMPARE(c.CODNOW, QStringLiteral("07032024,100000"));
        // Customer 104, which getAll leaves out for lack of a city row, is still found by key.
        cli->getCliente(1, 104, 0);
        QCOMPARE(cli->dataProvider()->first().CODCID, 999);
        // The company is part of the key: 101 exists in company 1 but not in company 2.
        cli->getCliente(2, 101, 0);
        QVERIFY(!cli->dataProvider());
    }

    // Inserts a customer, reads it back, changes it and checks the row with direct SQL, so that an
    // error shared by the controller's writing and reading cannot hide itself.
    void incluiEAltera() {
        Cliente c = novoCliente();
        cli->incluiCliente(c);
        QCOMPARE(
            amb->valor(
                   "SELECT COUNT(*) FROM F510CLI WHERE CODNOV = 9900002 AND OBSCLI IS NULL AND REDE IS NULL "
                   "AND BAIEND IS NULL AND TIPPES = 'F' AND LIMCRE = 100 AND ABTCLI = 12.5")
                .toInt(),
            1);
        cli->getCliente(1, 0, 9900002);
        Cliente lido = cli->dataProvider()->first();
        QCOMPARE(lido.RAZCLI, c.RAZCLI);
        QCOMPARE(lido.CODCID, 2);
        QCOMPARE(lido.CODNOW, c.CODNOW);

        // The update leaves company, salesperson, stamp, notice and network as they were.
        lido.RAZCLI = QStringLiteral("CHURRASCARIA D'ÁGUA");
        lido.FANCLI = QString();
        // The update must still reach the row with this changed company, so CODEMP cannot be part
        // of the condition that alteraCliente uses to find it.
        lido.CODEMP = 9;
        lido.CODVEN = 9;
        lido.CODNOW = QStringLiteral("outro");
        lido.OBSCLI = QStringLiteral("outra");
        lido.REDE = QStringLiteral("S");
        lido.EMLEMB = QStringLiteral("a@b.c");
        lido.ATRCLI = 7.25;
        cli->alteraCliente(lido);
        // IFNULL makes NULL visible as "nulo", which sets it apart from an empty text; the null
        // FANCLI must be stored as NULL.
        QCOMPARE(amb->linhas(
                     "SELECT CODEMP, CODVEN, CODNOW, IFNULL(OBSCLI, 'nulo'), IFNULL(REDE, 'nulo'), RAZCLI, "
                     "IFNULL(FANCLI, 'nulo'), EMLEMB, ATRCLI FROM F510CLI WHERE CODNOV = 9900002"),
                 QStringList{"1|150|07032024,100000|nulo|nulo|CHURRASCARIA D'ÁGUA|nulo|a@b.c|7.25"});
        // Only the keyed row changes.
        QCOMPARE(amb->valor("SELECT RAZCLI FROM F510CLI WHERE CODNOV = 9900001").toString(),
                 QStringLiteral("MERCADO NOVO LTDA"));
    }

    // A repeated key must raise DbError and leave the existing row as it was, so the insert may
    // neither replace nor merge.
    void incluiChaveRepetida_falha() {
        Cliente c = novoCliente();
        c.CODNOV = 9900001;
        QVERIFY_THROWS_EXCEPTION(DbError, cli->incluiCliente(c));
        QCOMPARE(amb->valor("SELECT RAZCLI FROM F510CLI WHERE CODNOV = 9900001").toString(),
                 QStringLiteral("MERCADO NOVO LTDA"));
    }

    void getTipoCliente_ordemGravada() {
        cli->getTipoCliente(1);
        QCOMPARE(cli->dataProviderTipo()->size(), 2);
        // VAREJO comes before ATACADO, the type with CODTIP 1, so the list is not sorted by
        // description.
        QCOMPARE(cli->dataProviderTipo()->at(0).DESTIP, QStringLiteral("VAREJO"));
        QCOMPARE(cli->dataProviderTipo()->at(1).CODTIP, 1);
        cli->getTipoCliente(1, ClienteController::porTipo(1));
        QCOMPARE(cli->dataProviderTipo()->size(), 1);
        QCOMPARE(cli->dataProviderTipo()->first().DESTIP, QStringLiteral("ATACADO"));
        cli->getTipoCliente(1, ClienteController::porTipo(5));
        QVERIFY(!cli->dataProviderTipo());
    }

    void buscaSituacao_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("letra");
        QTest::newRow("ativo") << "ATIVO"
                               << "A";
        QTest::newRow("inativo") << "INATIVO"
                                 << "I";
        QTest::newRow("bloqueado") << "BLOQUEADO"
                                   << "B";
        QTest::newRow("todos") << "TODOS"
                               << "T";
        // The match is case-sensitive, and unknown text falls back to "T", the letter with which
        // filtroLista applies no situation filter.
        QTest::newRow("outro") << "ativo"
                               << "T";
    }
    void buscaSituacao() {
        QFETCH(QString, texto);
        QFETCH(QString, letra);
        QCOMPARE(ClienteController::buscaSituacao(texto), letra);
        QCOMPARE(cli->SituacaoList(), (QStringList{"TODOS", "ATIVO", "INATIVO", "BLOQUEADO"}));
    }
};

// Creates a QCoreApplication, so the tests run without a display. The .moc include after it is
// needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TstClientes)
#include "tst_clientes.moc"
