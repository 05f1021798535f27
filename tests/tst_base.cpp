/*
 * Exercises BaseController against a real SQLite file: how the schema is created, rebuilt and
 * dropped, the cleaning of unsaved edits, transactions, and the helpers for dates, rounding, text
 * and row mapping. Each test gets a new AmbienteTeste from init() and loses it in cleanup(), so
 * nothing carries over from one test to the next. Building the first BaseController creates the
 * file and its tables, so a controller has to exist before amb can run fixtures or scripts on
 * them. The tests then act through the controller and look at the outcome through amb, which reads
 * over a connection of its own and therefore sees committed data. Dates depend on the clock and
 * time zone that init() fixes, unless a test sets another time.
 */
#include "AmbienteTeste.h"
#include "RelogioTeste.h"
#include "controllers/BaseController.h"
#include "controllers/Esquema.h"
#include "models/Agenda.h"
#include "models/Cidade.h"
#include "models/Cliente.h"
#include "models/Condicao.h"
#include "models/Estoque.h"
#include "models/Familia.h"
#include "models/Financeiro.h"
#include "models/Generico.h"
#include "models/Grupo.h"
#include "models/Imposto.h"
#include "models/ItemPedido.h"
#include "models/Mensagem.h"
#include "models/MensagemDst.h"
#include "models/MensagemUsu.h"
#include "models/Operacao.h"
#include "models/Pedido.h"
#include "models/Produto.h"
#include "models/Tabela.h"
#include "models/TipoCliente.h"
#include "models/Transacao.h"
#include "models/Usuario.h"
#include "platform/Erros.h"
#include "platform/Popups.h"

#include <QFileInfo>
#include <QTest>
#include <cmath>
#include <functional>
#include <sqlite3.h>

// Lets a column of a test table hold a std::function, so that each row of
// textosVaziosENulosVoltamComoEstao can carry the template instance it has to run.
Q_DECLARE_METATYPE(std::function<void()>)

class TstBase : public QObject {
    Q_OBJECT
private:
    // Lives for one test: init() makes it and cleanup() drops it. Controllers that are locals of a
    // test are gone before cleanup() runs, so their connections close before the environment goes.
    std::unique_ptr<AmbienteTeste> amb;

    // A database that already has the schema and the given user rows.
    std::unique_ptr<BaseController> comUsuario(const QString& vertbl, const QString& sisatu) {
        // The controller comes first because its constructor creates the tables that the fixture
        // fills.
        auto b = std::make_unique<BaseController>();
        amb->carregaFixture("usuario_padrao.sql");
        // The version and flag go to user 15 alone; the fixture's other row stays as loaded.
        amb->executaScript(QStringLiteral("UPDATE F599USU SET VERTBL = '%1', SISATU = '%2' WHERE CODUSU = 15")
                               .arg(vertbl, sisatu));
        return b;
    }

    // One line per table in creation order: each column with its declared type as written,
    // its place in the primary key and its default.
    QStringList layoutDoBanco() {
        // For F510CID the line reads "F510CID: CODCID INTEGER pk1, NOMCID text, ESTCID text".
        // SQLite numbers key columns from 1 and gives 0 to the others, so pk > 0 picks the key. A
        // column without a default has a NULL dflt_value, which turns the whole concatenation into
        // NULL; IFNULL makes that an empty string, or the entire column would vanish from the
        // line.
        QStringList r;
        for (const QString& t : amb->linhas("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid")) {
            const QStringList cols = amb->linhas(
                QStringLiteral("SELECT name || ' ' || type || CASE WHEN pk > 0 THEN ' pk' || pk ELSE '' END || "
                               "IFNULL(' default ' || dflt_value, '') FROM pragma_table_info('%1') ORDER BY cid")
                    .arg(t));
            r << t + QStringLiteral(": ") + cols.join(QStringLiteral(", "));
        }
        return r;
    }
    // Skipping empty parts keeps the line end at the close of the file from becoming an extra,
    // empty entry in the expected list.
    static QStringList golden(const QString& nome) {
        return AmbienteTeste::lerArquivo(QStringLiteral(TESTS_DATA_DIR "/") + nome).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // Callback for sqlite3_trace_v2. With SQLITE_TRACE_STMT the third argument is the prepared
    // statement about to run, and sqlite3_sql gives its text as it was prepared. ctx is the
    // caller's QStringList, which must outlive the tracing.
    static int registraComando(unsigned, void* ctx, void* stmt, void*) {
        static_cast<QStringList*>(ctx)->append(QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt*>(stmt))));
        return 0;
    }

    // Every text field of a record type read from a row that holds '' in some and NULL in the
    // others (then the other way round) and bound back into a table: each keeps what it held.
    // Fields that show another field in another form (dates as dd/mm/yyyy) are left out: they
    // hold no column of their own.
    template <class T> static void textosVoltamComoEstao() {
        // Works from the Qt meta-object, so a text property added to a record type is covered
        // without a change here. It is static and takes nothing, which lets each instance be
        // stored as a plain std::function<void()>.
        BaseController b;
        QStringList colunas;
        QList<QMetaProperty> campos;
        const QMetaObject& mo = T::staticMetaObject;
        for (int i = 0; i < mo.propertyCount(); ++i) {
            const QMetaProperty p = mo.property(i);
            // A new object for each property, so a value written through one property cannot show
            // up when another is read.
            T sonda;
            // The property must give back the very text written to it. One that is computed from
            // another field, or that reshapes its input, does not return "x" and is passed over.
            if (p.isWritable() && p.metaType().id() == QMetaType::QString &&
                p.writeOnGadget(&sonda, QStringLiteral("x")) && p.readOnGadget(&sonda).toString() == u"x") {
                colunas << QString::fromLatin1(p.name());
                campos << p;
            }
        }
        QVERIFY(!colunas.isEmpty());
        // The columns have no declared type, so SQLite stores what is bound without converting it.
        // A TEMP table belongs to this connection alone and disappears with b, leaving the real
        // schema untouched.
        b.executa(QStringLiteral("CREATE TEMP TABLE volta (") + colunas.join(QLatin1Char(',')) +
                  QLatin1Char(')'));
        // In turn 0 the fields at even places hold '' and those at odd places NULL; turn 1 swaps
        // them. Each field thus meets both cases, and neighbours differ, so a value that lands in
        // the wrong field is noticed.
        for (int turno = 0; turno < 2; ++turno) {
            QStringList selecao, marcas;
            // Each literal gets its column's name with AS, because rows are mapped to fields by
            // name and not by position.
            for (int i = 0; i < colunas.size(); ++i)
                selecao << ((i + turno) % 2 ? QStringLiteral("NULL AS ") : QStringLiteral("'' AS ")) +
                               colunas[i];
            const auto linhas = b.consulta<T>(QStringLiteral("SELECT ") + selecao.join(QStringLiteral(", ")));
            QVERIFY(linhas && linhas->size() == 1);
            QVariantList valores;
            for (int i = 0; i < campos.size(); ++i) {
                const QString v = campos[i].readOnGadget(&linhas->first()).toString();
                // isEmpty() is true for a null string as well as an empty one, so isNull() has to
                // tell which of the two arrived.
                QVERIFY2(v.isEmpty() && v.isNull() == bool((i + turno) % 2), qPrintable(colunas[i]));
                valores << v;
                marcas << QStringLiteral("?");
            }
            // Leaves the table with just the row of this turn, which the first() below depends on.
            b.executa(QStringLiteral("DELETE FROM volta"));
            b.executa(QStringLiteral("INSERT INTO volta VALUES (") + marcas.join(QLatin1Char(',')) +
                          QLatin1Char(')'),
                      valores);
            // quote() turns a NULL into the word NULL and an empty text into two quote marks. The
            // difference is then visible in the text itself and does not rest on the row mapping
            // that is under test.
            for (int i = 0; i < colunas.size(); ++i)
                QVERIFY2(b.consulta<Generico>(
                              QStringLiteral("SELECT quote(%1) AS TEXTO FROM volta").arg(colunas[i]))
                                 ->first()
                                 .TEXTO == ((i + turno) % 2 ? QStringLiteral("NULL") : QStringLiteral("''")),
                         qPrintable(colunas[i]));
        }
    }

private slots:
    // Qt Test calls this before every test function and, where there is a data table, before every
    // row of it. Even rows of one test therefore start without a database file, at 10:00 on 7
    // March 2024 in Sao Paulo.
    void init() {
        RelogioTeste::defineFuso("America/Sao_Paulo");
        RelogioTeste::defineLocal("2024-03-07T10:00:00");
        amb = std::make_unique<AmbienteTeste>();
    }
    // Runs after a failed test too, so a failure leaves no environment behind for the next one.
    void cleanup() { amb.reset(); }

    void instalacaoNova_criaAs31Tabelas() {
        // Pins down that the constructor makes the file: it is absent before the controller is
        // built and there right after.
        QVERIFY(!QFileInfo::exists(amb->caminhoBanco()));
        BaseController b;
        QVERIFY(QFileInfo::exists(amb->caminhoBanco()));
        // Sorted by rowid, the catalogue lists tables as they were created, so both the set of
        // names and their order must match Esquema::tabelas().
        QCOMPARE(amb->linhas("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid"),
                 Esquema::tabelas());
        // Declared types and the one default as written.
        QCOMPARE(amb->linhas("SELECT type || ' ' || dflt_value FROM pragma_table_info('F530IPF') WHERE name = 'DELITM'"),
                 QStringList{"CHAR 'N'"});
        QCOMPARE(amb->valor("SELECT sql FROM sqlite_master WHERE name = 'F510CID'").toString(),
                 QStringLiteral("CREATE TABLE F510CID (CODCID INTEGER PRIMARY KEY, NOMCID text, ESTCID text)"));
        // pk holds a column's place in the key, so this checks the order of the key columns and
        // not just which ones take part.
        QCOMPARE(amb->linhas("SELECT name FROM pragma_table_info('F530PDF') WHERE pk > 0 ORDER BY pk"),
                 (QStringList{"CODINT", "CODEMP", "CODPDF"}));
        QCOMPARE(amb->valor("SELECT COUNT(*) FROM pragma_table_info('F500RSV')").toInt(), 24);
        // Login's check finds no real user and rebuilds again, harmlessly.
        b.createDB();
        QCOMPARE(amb->valor("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table'").toInt(), 31);
    }

    void layoutDasTabelas_data() {
        QTest::addColumn<bool>("reconstruido");
        QTest::newRow("instalacao nova") << false;
        QTest::newRow("depois de uma reconstrucao") << true;
    }
    void layoutDasTabelas() {
        QFETCH(bool, reconstruido);
        BaseController b;
        if (reconstruido)
            b.createDB();
        // Letter case of a declared type carries no meaning, and engine versions report it differently.
        auto maiusculas = [](QStringList l) {
            for (QString& s : l)
                s = s.toUpper();
            return l;
        };
        // The table names and columns are compared as whole lines, so a column that moved, changed
        // type or lost its default fails just as a missing one does.
        QStringList atual = maiusculas(layoutDoBanco());
        QStringList esperado = maiusculas(golden("esquema_tabelas.golden"));
        if (reconstruido) {
            // The two kept tables keep their first place in the catalogue.
            atual.sort();
            esperado.sort();
        }
        QCOMPARE(atual, esperado);
    }

    void descarteNaOrdemCertaMantemAgendaECentros() {
        BaseController b;
        QStringList comandos;
        // Tracing belongs to one connection. Hooked to the controller's own handle, it records
        // what dropDB() runs and none of the queries made through amb.
        sqlite3_trace_v2(b.handle(), SQLITE_TRACE_STMT, &TstBase::registraComando, &comandos);
        b.dropDB();
        // Tracing has to stop here: comandos is declared after b and so is destroyed before it,
        // and a statement run while b closes would otherwise write to a dead list.
        sqlite3_trace_v2(b.handle(), 0, nullptr, nullptr);
        QStringList esperado;
        for (const QString& t : golden("esquema_descarte.golden"))
            esperado << QStringLiteral("DROP TABLE IF EXISTS ") + t;
        // The match is exact, in order and in number. A dropDB() that also ran some other
        // statement, even a BEGIN, would fail here.
        QCOMPARE(comandos, esperado);
        QCOMPARE(amb->linhas("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"),
                 (QStringList{"F510AGE", "F515CCU"}));
    }

    void esquema_chavesERegrasDoMotor() {
        BaseController b;
        // Leaves DELITM out on purpose, so the N read back can come from nowhere but the column's
        // default.
        amb->executaScript("INSERT INTO F530IPF (CODEMP, CODPDF) VALUES (1, 1)");
        QCOMPARE(amb->valor("SELECT DELITM FROM F530IPF").toString(), QStringLiteral("N"));
        // Each text is a table with its key column and is put whole into the INSERT. The first
        // insert of 7 has to pass and the second has to break the key, so a table that lost its
        // primary key is caught.
        for (const char* t : {"F510CID (CODCID)", "F513TRA (CODTRA)", "F513OPE (CODOPE)", "F513CON (CODCON)",
                              "F515CCU (CODCCU)"}) {
            b.executaComando(QStringLiteral("INSERT INTO %1 VALUES (7)").arg(QLatin1String(t)));
            QVERIFY_THROWS_EXCEPTION(DbError, b.executaComando(QStringLiteral("INSERT INTO %1 VALUES (7)").arg(QLatin1String(t))));
        }
        // Five decimals go in and must come out: the column itself does not round, so rounding is
        // up to the code that writes totals.
        b.executaComando("INSERT INTO F530PDF (CODINT, CODEMP, CODPDF, TOTPDF) VALUES (0, 1, 9, 1.23456)");
        QCOMPARE(amb->valor("SELECT TOTPDF FROM F530PDF WHERE CODPDF = 9").toDouble(), 1.23456);
        // The date must remain text, whatever type the column declares, since dates are compared
        // and cut as yyyy-mm-dd strings.
        b.executaComando("INSERT INTO F511PRM (DATINI) VALUES ('2024-03-07')");
        QCOMPARE(amb->valor("SELECT typeof(DATINI) FROM F511PRM").toString(), QStringLiteral("text"));
    }

    void reconstrucao_data() {
        QTest::addColumn<QString>("vertbl");
        QTest::addColumn<QString>("sisatu");
        QTest::addColumn<bool>("reconstroi");
        QTest::newRow("versao certa e S: nada muda") << "1.0.2.1" << "S" << false;
        QTest::newRow("versao certa e N: reconstroi") << "1.0.2.1" << "N" << true;
        QTest::newRow("outra versao") << "1.0.2.0" << "S" << true;
        QTest::newRow("versao vazia") << "" << "S" << true;
    }
    void reconstrucao() {
        QFETCH(QString, vertbl);
        QFETCH(QString, sisatu);
        QFETCH(bool, reconstroi);
        auto b = comUsuario(vertbl, sisatu);
        // Beside what the server sent (and sends again), what only the device holds: a typed order
        // and a quote with their items, customers created and changed here, an unsent message
        // with its recipient, a stock count; and the server rows the next export reads for them.
        amb->executaScript(
            "INSERT INTO F510AGE (CODEVE, CODVEN, CODEMP, CODCCU, TITEVE) VALUES (1, 150, 1, 10, 'Visita');"
            "INSERT INTO F515CCU VALUES (10, 1, 'Bebidas');"
            "INSERT INTO F510CLI (CODNOV, CODCLI, CODEMP, RAZCLI, STUCLI) VALUES (0, 5, 1, 'Bar', NULL),"
            " (0, 6, 1, 'Bar do pedido', NULL), (9900001, 0, 1, 'Novo', 'N'), (0, 7, 1, 'Mudado', 'A');"
            "INSERT INTO F511EST (CODCLI, CODPRO, QTDEST) VALUES (5, 1, 3);"
            "INSERT INTO F511PRO (CODPRO, CODEMP, CODCCU, DESPRO) VALUES (1, 1, 10, 'Do item'), (2, 1, 10, 'Outro');"
            "INSERT INTO F530PDF (CODINT, CODEMP, CODPDF, CODCLI, CODNOV, PDFORC, SITPDF, PDFNOV) VALUES"
            " (0, 1, 1, 6, 0, 'N', 'D', 'N'), (0, 1, 2, 0, 9900001, 'S', 'D', 'N'), (77, 1, 3, 5, 0, 'N', 'F', 'N');"
            "INSERT INTO F530IPF (CODEMP, CODPDF, CODINT, CODPRO, CODCCU, QTDPRO, PDFNOV) VALUES"
            " (1, 1, 0, 1, 10, 2, 'N'), (1, 2, 0, 1, 10, 1, 'N'), (1, 3, 77, 2, 10, 5, 'N');"
            "INSERT INTO F599MSG (CODINT, CODEMP, USUREM, TITMSG, ENVMSG) VALUES (500, 1, 15, 'Minha', 'N'),"
            " (501, 1, 16, 'Recebida', 'R'), (502, 1, 15, 'Enviada', 'E');"
            "INSERT INTO F599MDT (CODUSU, CODEMP, CODINT) VALUES (16, 1, 500), (15, 1, 501), (16, 1, 502);");
        // The order of these queries is the order of the entries in guardado below; a query added
        // here needs its entry at the same place there. Each has an ORDER BY where several rows
        // can come back, as the comparison is on text.
        const QStringList consultas = {
            "SELECT CODEVE FROM F510AGE", "SELECT CODCCU FROM F515CCU",
            "SELECT CODNOV || '/' || CODCLI FROM F510CLI ORDER BY CODCLI, CODNOV",
            "SELECT CODPRO FROM F511PRO ORDER BY CODPRO", "SELECT CODCLI || '/' || QTDEST FROM F511EST",
            "SELECT CODINT || '/' || CODPDF FROM F530PDF ORDER BY CODPDF",
            "SELECT CODINT || '/' || CODPDF || '/' || QTDPRO FROM F530IPF ORDER BY CODPDF",
            "SELECT CODINT FROM F599MSG ORDER BY CODINT", "SELECT CODINT FROM F599MDT ORDER BY CODINT",
            "SELECT COUNT(*) FROM F599USU"};
        // Gives one string per query, its rows joined by a space, so the state before and after
        // compares as a whole.
        auto estado = [&] {
            QStringList r;
            for (const QString& c : consultas)
                r << amb->linhas(c).join(QLatin1Char(' '));
            return r;
        };
        const QStringList antes = estado();
        b->createDB();
        QCOMPARE(amb->valor("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table'").toInt(), 31);
        // Orders 1 and 2 have CODINT 0 and stay with their items; order 3 has 77 and goes.
        // Customer 9900001 stays for STUCLI N, 7 for A, and 6 because order 1 needs it, while 5
        // goes although its stock count 5/3.0 stays. Product 1 is in a kept item, product 2 just
        // in order 3. Of the messages, 500 with ENVMSG N stays with its recipient. The user rows
        // all go, which gives the final 0.
        const QStringList guardado = {"1", "10", "9900001/0 0/6 0/7", "1", "5/3.0", "0/1 0/2", "0/1/2.0 0/2/1.0",
                                      "500", "500", "0"};
        QCOMPARE(estado(), reconstroi ? guardado : antes);
        // The version read from the user row is still reported after a rebuild, though that row
        // has been deleted by then.
        QCOMPARE(b->verNova(), vertbl);
    }

    // A file from an older version: its tables may lack columns of today's layout or hold some it
    // no longer has. What is carried keeps the columns both layouts have.
    void reconstrucao_arquivoAntigoLevaAsColunasQueAindaExistem() {
        {
            // Built and destroyed at once: this leaves a file with today's tables and closes its
            // connection, so the script below can swap in old layouts before another controller
            // opens the file.
            BaseController b;
        }
        amb->executaScript(
            "DROP TABLE F530PDF; CREATE TABLE F530PDF (CODINT INTEGER, CODEMP INTEGER, CODPDF INTEGER, "
            "CODCLI INTEGER, CODNOV INTEGER, OBSCLI TEXT, SITPDF TEXT, PDFORC TEXT, ANTIGA TEXT);"
            "INSERT INTO F530PDF VALUES (0, 1, 900, 0, 9900001, 'ENTREGAR CEDO', 'D', 'N', 'x');"
            "DROP TABLE F510CLI; CREATE TABLE F510CLI (CODNOV INTEGER, CODCLI INTEGER, CODEMP INTEGER, RAZCLI text, STUCLI TEXT);"
            "INSERT INTO F510CLI VALUES (9900001, 0, 1, 'MERCADO NOVO', 'N');");
        amb->carregaFixture("usuario_padrao.sql");
        // Any version other than the current one makes createDB() rebuild, so SISATU can stay as
        // the fixture has it.
        amb->executaScript("UPDATE F599USU SET VERTBL = '1.0.1.9'");
        BaseController b;
        b.createDB();
        // OBSCLI exists in both layouts and keeps its text. PDFNOV is missing from the old table,
        // so it comes out NULL and not as a made-up value; quote() makes that NULL readable in the
        // joined line.
        QCOMPARE(amb->linhas("SELECT CODINT, CODPDF, CODCLI, CODNOV, OBSCLI, SITPDF, PDFORC, quote(PDFNOV) FROM F530PDF"),
                 QStringList{"0|900|0|9900001|ENTREGAR CEDO|D|N|NULL"});
        QCOMPARE(amb->linhas("SELECT CODNOV, RAZCLI, STUCLI, quote(CODNOW) FROM F510CLI"),
                 QStringList{"9900001|MERCADO NOVO|N|NULL"});
        // With ANTIGA gone and all 24 columns present, the table must have been created anew and
        // filled, not merely kept or altered.
        QCOMPARE(amb->valor("SELECT COUNT(*) FROM pragma_table_info('F530PDF') WHERE name = 'ANTIGA'").toInt(), 0);
        QCOMPARE(amb->valor("SELECT COUNT(*) FROM pragma_table_info('F530PDF')").toInt(), 24);
        QCOMPARE(amb->valor("SELECT COUNT(*) FROM sqlite_temp_master").toInt(), 0);
    }

    // A file so old that its user table or its orders lack a column this version reads is still
    // rebuilt (what it cannot tell apart goes, what it can is kept), never left failing at start.
    void reconstrucao_leiauteSemAsColunasLidas_data() {
        QTest::addColumn<QString>("antigo");
        QTest::addColumn<QStringList>("pedidos");
        // No version can be read from this user table, yet the rebuild has to go ahead. The orders
        // table has today's layout, so order 900 is recognised by its CODINT of 0 and kept.
        QTest::newRow("usuarios sem versao")
            << "DROP TABLE F599USU; CREATE TABLE F599USU (CODUSU INTEGER, NOMUSU TEXT);"
               "INSERT INTO F599USU VALUES (15, 'JOANA');"
               "INSERT INTO F530PDF (CODEMP, CODPDF, CODINT, SITPDF, PDFORC) VALUES (1, 900, 0, 'D', 'N');"
            << QStringList{"900"};
        // Without CODINT an order still on the device cannot be told from one the server knows, so
        // order 900 is dropped. Customer 9900001 is marked by its own STUCLI N and stays.
        QTest::newRow("pedidos sem numero interno")
            << "UPDATE F599USU SET VERTBL = '1.0.1.9';"
               "DROP TABLE F530PDF; CREATE TABLE F530PDF (CODEMP INTEGER, CODPDF INTEGER, SITPDF TEXT);"
               "INSERT INTO F530PDF VALUES (1, 900, 'D');"
               "INSERT INTO F510CLI (CODNOV, CODCLI, CODEMP, RAZCLI, STUCLI) VALUES (9900001, 0, 1, 'NOVO', 'N');"
            << QStringList{};
    }
    void reconstrucao_leiauteSemAsColunasLidas() {
        QFETCH(QString, antigo);
        QFETCH(QStringList, pedidos);
        {
            BaseController b;
        }
        // The fixture goes in before the row's script, because that script updates or replaces the
        // user table which the fixture fills.
        amb->carregaFixture("usuario_padrao.sql");
        amb->executaScript(antigo);
        BaseController b;
        b.createDB();
        QCOMPARE(amb->valor("SELECT COUNT(*) FROM F599USU").toInt(), 0);
        QCOMPARE(amb->valor("SELECT COUNT(*) FROM pragma_table_info('F599USU') WHERE name = 'VERTBL'").toInt(), 1);
        QCOMPARE(amb->linhas("SELECT CODPDF FROM F530PDF"), pedidos);
        // currentDataTag() returns a const char*. Wrapping the literal in QByteArray compares the
        // characters; two bare pointers would be compared by address.
        if (QTest::currentDataTag() == QByteArray("pedidos sem numero interno"))
            QCOMPARE(amb->linhas("SELECT RAZCLI FROM F510CLI"), QStringList{"NOVO"});
    }

    void reconstrucao_falhaNoMeioMantemOEsquema() {
        // Version 0 is not the current one, so createDB() does start a rebuild and reaches the
        // drops.
        auto b = comUsuario("0", "S");
        amb->executaScript("INSERT INTO F510CLI (CODNOV, CODCLI, RAZCLI) VALUES (0, 5, 'Bar');"
                           // A view under the name of the last table to drop makes that drop fail.
                           "DROP TABLE F511EST; CREATE VIEW F511EST AS SELECT 1;");
        QVERIFY_THROWS_EXCEPTION(DbError, b->createDB());
        // By the time the drop of F511EST fails, the drops before it have run. That the customer
        // and both user rows are still found shows that none of those drops was committed.
        QCOMPARE(amb->valor("SELECT COUNT(*) FROM F510CLI").toInt(), 1);
        QCOMPARE(amb->valor("SELECT COUNT(*) FROM F599USU").toInt(), 2);
    }

    // What reaches the top-level handler from the engine reads as a Portuguese sentence for its
    // kind, the engine's own text on the line below, whole (no line breaking).
    void erroDoBanco_fraseEmPortuguesEOTextoDoMotor_data() {
        QTest::addColumn<QString>("antes");
        QTest::addColumn<QString>("comando");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("chave repetida") << "INSERT INTO F510CID VALUES (7, 'A', 'AC')" << "INSERT INTO F510CID VALUES (7, 'B', 'AC')"
                                        << "Nada foi gravado: já existe um registro com a mesma chave, ou um valor não é "
                                           "aceito.\nUNIQUE constraint failed: F510CID.CODCID";
        // query_only makes this one connection refuse writes and leaves the file as it is. The
        // setup command therefore has to run on the same controller as the command that fails.
        QTest::newRow("somente leitura") << "PRAGMA query_only = 1" << "INSERT INTO F510CID VALUES (8, 'B', 'AC')"
                                         << "Nada foi gravado: o banco de dados do aparelho está somente para leitura."
                                            "\nattempt to write a readonly database";
        // The empty setup command is fine, as executaComando() does nothing with an empty text.
        QTest::newRow("outro erro do motor") << "" << "SELECT * FROM NADA"
                                             << "Erro no banco de dados do aparelho.\nno such table: NADA";
    }
    void erroDoBanco_fraseEmPortuguesEOTextoDoMotor() {
        QFETCH(QString, antes);
        QFETCH(QString, comando);
        QFETCH(QString, esperado);
        // Never handed to Erros::protege, yet the message is read from it afterwards, so it has to
        // exist before the failing call.
        Popups popups(nullptr);
        BaseController b;
        b.executaComando(antes);
        // protege() returns false when the function it runs throws; the error goes no further and
        // ends up as the popup checked below.
        QVERIFY(!Erros::protege([&] { b.executaComando(comando); }));
        QCOMPARE(popups.quantidade(), 1);
        QCOMPARE(popups.topo()->titulo, QStringLiteral("Erro"));
        QCOMPARE(popups.topo()->mensagem, esperado);
        // A failure the application words itself stays as it is.
        popups.fechaTodos();
        Erros::protege([] { throw DbError(QStringLiteral("Uma importação está em andamento."), QString()); });
        QCOMPARE(popups.topo()->mensagem, QStringLiteral("Uma importação está em andamento."));
    }

    void doisUsuariosReais_oPrimeiroDecide() {
        BaseController b;
        amb->executaScript("INSERT INTO F599USU (CODUSU, CODEMP, VERTBL, SISATU) VALUES (50, 1, '0.9', 'S');"
                           "INSERT INTO F599USU (CODUSU, CODEMP, VERTBL, SISATU) VALUES (2, 1, '1.0.2.1', 'S');"
                           "INSERT INTO F599USU (CODUSU, CODEMP, VERTBL, SISATU) VALUES (99999, 1, '1.0.2.1', 'S');");
        QCOMPARE(b.getVersao(), QStringLiteral("0.9"));
        // Two rows for three users: 99999 is left out of the result, and itemGenerico() is the
        // first row of what remains.
        QCOMPARE(b.dataProviderGenerico()->size(), 2);
        QCOMPARE(b.itemGenerico().TEXTO, QStringLiteral("0.9"));
        // With 99999 alone in the table the query finds nobody, and that shows as null strings and
        // a result without a value, not as an empty version.
        amb->executaScript("DELETE FROM F599USU WHERE CODUSU <> 99999");
        QVERIFY(b.getVersao().isNull());
        QVERIFY(b.getAtualizacao().isNull());
        QVERIFY(!b.dataProviderGenerico().has_value());
    }

    void limpezaDeEdicoesNaoSalvas() {
        BaseController b;
        // Saved orders 1 (company 1) and 2 (company 2), each with a saved item, an item added in an
        // unsaved edit and a saved item marked removed; order 3 created in an unsaved edit.
        amb->executaScript(R"(
            INSERT INTO F530PDF (CODINT, CODEMP, CODPDF, TOTPDF, TOTFLX, PDFNOV) VALUES (0, 1, 1, 999, 999, 'N');
            INSERT INTO F530PDF (CODINT, CODEMP, CODPDF, TOTPDF, TOTFLX, PDFNOV) VALUES (0, 2, 2, 999, 999, 'N');
            INSERT INTO F530PDF (CODINT, CODEMP, CODPDF, TOTPDF, TOTFLX, PDFNOV) VALUES (0, 1, 3, 5, 0, 'S');
            INSERT INTO F530IPF (CODEMP, CODPDF, CODINT, CODPRO, VLRTOT, USOFLX, PDFNOV, DELITM) VALUES
              (1, 1, 0, 10, 10.005, 0.333, 'N', 'N'),
              (1, 1, 0, 11, 20, 1, 'S', 'N'),
              (1, 1, 0, 12, 5.5, 0.5, 'N', 'S'),
              (2, 2, 0, 10, 10, 0, 'N', 'N'),
              (2, 2, 0, 11, 20, 0, 'S', 'N'),
              (2, 2, 0, 12, 5, 0, 'N', 'S'),
              (1, 3, 0, 10, 5, 0, 'S', 'N');
        )");
        // Item 11 of order 1 was added in an unsaved edit and goes; item 12 loses its removal mark
        // and counts again. The totals become 10.005 + 5.5 = 15.505, rounded to 15.51, and 0.333 +
        // 0.5 = 0.833, rounded to 0.83. Order 2, of company 2, has its items cleaned the same way
        // but keeps its totals of 999. Order 3 disappears together with its item.
        b.atualizaDB();
        QCOMPARE(amb->linhas("SELECT CODEMP || ',' || CODPDF || ',' || TOTPDF || ',' || TOTFLX FROM F530PDF ORDER BY CODPDF"),
                 (QStringList{"1,1,15.51,0.83", "2,2,999.0,999.0"}));
        QCOMPARE(amb->linhas("SELECT CODEMP || ',' || CODPRO || ',' || DELITM FROM F530IPF ORDER BY CODEMP, CODPRO"),
                 (QStringList{"1,10,N", "1,12,N", "2,10,N", "2,12,N"}));
    }

    void transacoes() {
        BaseController b;
        BaseController outra;
        // Counts over amb's connection, which does not see what b has yet to commit. That is how
        // the checks below tell a pending row from a saved one.
        auto conta = [&] { return amb->valor("SELECT COUNT(*) FROM F510CID").toInt(); };
        b.executaComandoTransacao("INSERT INTO F510CID VALUES (1, 'A', 'SP')", "I");
        b.executaComandoTransacao("INSERT INTO F510CID VALUES (2, 'B', 'SP')", "F"); // runs, commits nothing
        QVERIFY(b.transacaoAberta());
        QCOMPARE(conta(), 0);
        // An empty text with F is what commits; now both pending rows become visible to the other
        // connection.
        b.executaComandoTransacao("", "F");
        QVERIFY(!b.transacaoAberta());
        QCOMPARE(conta(), 2);

        // Row 3 is begun and then undone by E, so the count stays at 2.
        b.executaComandoTransacao("INSERT INTO F510CID VALUES (3, 'C', 'SP')", "I");
        b.executaComandoTransacao("", "E");
        QCOMPARE(conta(), 2);

        // "I" rolls back an open transaction before it begins anew.
        b.executaComandoTransacao("INSERT INTO F510CID VALUES (4, 'D', 'SP')", "I");
        b.executaComandoTransacao("", "I");
        b.executaComandoTransacao("", "F");
        QCOMPARE(conta(), 2);

        // No transaction open: "F" and "E" with an empty text do nothing.
        b.executaComandoTransacao("", "F");
        b.executaComandoTransacao("", "E");
        b.executaComandoTransacao("", "X");

        // An error reaches the caller and the transaction stays open until "E".
        b.executaComandoTransacao("INSERT INTO F510CID VALUES (5, 'E', 'SP')", "I");
        // Key 1 was committed earlier, so this insert fails. No mode is given, so it runs inside
        // the transaction that row 5 opened.
        QVERIFY_THROWS_EXCEPTION(DbError, b.executaComandoTransacao("INSERT INTO F510CID VALUES (1, 'dup', 'SP')"));
        QVERIFY(b.transacaoAberta());
        // Ending with E undoes row 5 as well, although its own insert had succeeded.
        b.executaComandoTransacao("", "E");
        QCOMPARE(conta(), 2);

        // Empty and null commands are ignored without an error, which callers with nothing to run
        // can count on.
        b.executaComando("");
        b.executaComando(QString());
        QVERIFY_THROWS_EXCEPTION(DbError, outra.executaComando("SELECT * FROM NAO_EXISTE"));
    }

    void getData_data() {
        QTest::addColumn<QString>("agora");
        QTest::addColumn<QString>("dias");
        QTest::addColumn<QString>("esperado");
        // 2024 is a leap year: seven days back from 7 March is 29 February, and 23 more make 6
        // February.
        QTest::newRow("-30 em 7 de marco") << "2024-03-07T10:00:00" << "-30" << "2024-02-06";
        QTest::newRow("padrao") << "2024-03-07T10:00:00" << "-0" << "2024-03-07";
        QTest::newRow("+1") << "2024-03-07T10:00:00" << "+1" << "2024-03-08";
        // 01:30 UTC on the 8th is still the 7th in Sao Paulo.
        QTest::newRow("data local, nao UTC") << "2024-03-07T22:30:00" << "-0" << "2024-03-07";
        // SQLite's date function yields NULL for a modifier it does not understand, so the caller
        // gets an empty date and no exception.
        QTest::newRow("invalido") << "2024-03-07T10:00:00" << "abc" << QString();
    }
    void getData() {
        QFETCH(QString, agora);
        QFETCH(QString, dias);
        QFETCH(QString, esperado);
        RelogioTeste::defineLocal(agora);
        BaseController b;
        QCOMPARE(b.getData(dias), esperado);
        // The answer is also left in the controller's generic row, and there is exactly one such
        // row even for the modifier that gives no date.
        QCOMPARE(b.itemGenerico().DATA, esperado);
        QCOMPARE(b.dataProviderGenerico()->size(), 1);
    }

    void getDataPadraoEcodNow() {
        // Day, month, hour, minute and second are all single digits, so a part written without its
        // leading zero would change the expected 07032024,090503.
        RelogioTeste::defineLocal("2024-03-07T09:05:03");
        BaseController b;
        QCOMPARE(b.getData(), QStringLiteral("2024-03-07"));
        QCOMPARE(b.getCodNow(), QStringLiteral("07032024,090503"));
    }

    void arredondamento_data() {
        QTest::addColumn<double>("valor");
        QTest::addColumn<QString>("casas");
        QTest::addColumn<double>("esperado");
        // The double nearest to 2.675 lies slightly below it, so rounding the binary value
        // strictly would give 2.67. The expected 2.68 is what a person reckons from the decimal
        // digits.
        QTest::newRow("2.675 a 2 casas") << 2.675 << "2" << 2.68;
        QTest::newRow("meio para longe do zero") << -2.5 << "0" << -3.0;
        // 9.3125 is exact in binary, so this is a true half and must go up to 9.313.
        QTest::newRow("3 casas") << 9.3125 << "3" << 9.313;
        QTest::newRow("inteiro fica real") << 7.0 << "2" << 7.0;
        QTest::newRow("10 casas") << 1.0 / 3.0 << "10" << 0.3333333333;
    }
    void arredondamento() {
        QFETCH(double, valor);
        QFETCH(QString, casas);
        QFETCH(double, esperado);
        BaseController b;
        // QCOMPARE allows doubles a tiny relative difference, about one part in 10^12, which is
        // still fine enough to tell 0.3333333333 from an unrounded third.
        QCOMPARE(b.getValorArredondado(valor, casas), esperado);
        QCOMPARE(b.itemGenerico().VALOR, esperado);
    }

    void arredondamento_naoFinito() {
        BaseController b;
        // NaN is not equal to itself, so these results are checked with std::isnan. An infinite
        // input gives NaN too.
        QVERIFY(std::isnan(b.getValorArredondado(std::nan(""))));
        QVERIFY(std::isnan(b.getValorArredondado(1.0 / 0.0)));
        // The row of the last call is replaced, not left from the call before.
        QCOMPARE(b.getValorArredondado(2.0), 2.0);
        // Comes right after a call that returned 2.0, so a controller that kept its old row when
        // there is no number would show 2.0 here.
        QVERIFY(std::isnan(b.getValorArredondado(std::nan(""))));
        QVERIFY(std::isnan(b.itemGenerico().VALOR));
        QVERIFY(b.dataProviderGenerico() && b.dataProviderGenerico()->size() == 1);
        QVERIFY(std::isnan(b.dataProviderGenerico()->first().VALOR));
        // A places count is bound, never spliced.
        QCOMPARE(b.getValorArredondado(1.25, "1); DROP TABLE F510CID; --"), 1.3);
        // The result 1.3 comes from the leading 1 of that text, taken as one decimal place. The
        // rest of the text was never run as SQL, so the table is still there.
        QCOMPARE(amb->valor("SELECT COUNT(*) FROM sqlite_master WHERE name = 'F510CID'").toInt(), 1);
    }

    void sistemaAtualizado_data() {
        QTest::addColumn<QVariant>("datatl");
        QTest::addColumn<double>("esperado");
        // Today is 7 March under the fixed clock. The 6th and 7th count as up to date and the 5th
        // does not; a time after the date makes no difference.
        QTest::newRow("ontem") << QVariant("2024-03-06") << 1.0;
        QTest::newRow("ontem com hora") << QVariant("2024-03-06 23:00:00") << 1.0;
        QTest::newRow("hoje") << QVariant("2024-03-07") << 1.0;
        QTest::newRow("anteontem") << QVariant("2024-03-05") << 0.0;
        // A missing or unreadable date counts as up to date, so the answer is 1 and not 0.
        QTest::newRow("nulo") << QVariant() << 1.0;
        QTest::newRow("nao e data") << QVariant("ontem") << 1.0;
    }
    void sistemaAtualizado() {
        QFETCH(QVariant, datatl);
        QFETCH(double, esperado);
        BaseController b;
        amb->carregaFixture("usuario_padrao.sql");
        // A null needs its own statement: put into the quoted form it would be stored as an empty
        // text, which is another case.
        amb->executaScript(datatl.isNull() ? QStringLiteral("UPDATE F599USU SET DATATL = NULL")
                                           : QStringLiteral("UPDATE F599USU SET DATATL = '%1'").arg(datatl.toString()));
        QCOMPARE(b.getSistemaAtualizado("1", "15"), esperado);
        // A user who does not exist gets the same answer as one without a date.
        QCOMPARE(b.getSistemaAtualizado("1", "404"), 1.0);
    }

    void funcoesDeTexto_data() {
        QTest::addColumn<QString>("funcao");
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("trim palavra") << "trim" << "  casa  " << "casa";
        QTest::newRow("trim so brancos") << "trim" << " \t \n" << "";
        QTest::newRow("trim nulo") << "trim" << QString() << "";
        // trim() takes the euro sign for a blank and removes it with the space after it, while the
        // no-break space in the next row is kept.
        QTest::newRow("trim euro") << "trim" << QString::fromUtf8("\u20AC casa") << "casa";
        QTest::newRow("trim nbsp fica") << "trim" << QString::fromUtf8("\u00A0casa") << QString::fromUtf8("\u00A0casa");
        QTest::newRow("ltrim") << "ltrim" << "  a b  " << "a b  ";
        QTest::newRow("rtrim") << "rtrim" << "  a b  " << "  a b";
        QTest::newRow("so numeros") << "getOnlyNumber" << "A-1.2/3" << "123";
        QTest::newRow("so numeros nulo") << "getOnlyNumber" << QString() << "";
        QTest::newRow("reverte") << "reverseString" << "abc" << "cba";
        QTest::newRow("reverte vazio") << "reverseString" << "" << "";
        QTest::newRow("reverte nulo") << "reverseString" << QString() << "";
        QTest::newRow("ltrim nulo") << "ltrim" << QString() << "";
        QTest::newRow("rtrim so brancos") << "rtrim" << "   " << "";
        QTest::newRow("so numeros vazio") << "getOnlyNumber" << "" << "";
    }
    void funcoesDeTexto() {
        QFETCH(QString, funcao);
        QFETCH(QString, entrada);
        QFETCH(QString, esperado);
        QString r;
        // The last branch takes any name not listed before it, so a new function needs a branch of
        // its own or its rows would test reverseString.
        if (funcao == "trim") r = BaseController::trim(entrada);
        else if (funcao == "ltrim") r = BaseController::ltrim(entrada);
        else if (funcao == "rtrim") r = BaseController::rtrim(entrada);
        else if (funcao == "getOnlyNumber") r = BaseController::getOnlyNumber(entrada);
        else r = BaseController::reverseString(entrada);
        // QCOMPARE finds a null and an empty string equal, so this line alone would let a null
        // result through.
        QCOMPARE(r, esperado);
        QVERIFY(!r.isNull()); // bound into a statement, a null would be NULL instead of ''

    }

    void mapeamentoPorNomeDeColuna_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("data");
        QTest::addColumn<double>("valor");
        QTest::addColumn<QString>("texto");
        // NaN is what VALOR holds when no number was read, so in this table it stands for a field
        // left at its default.
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("nulos ficam no padrao") << "SELECT NULL AS DATA, NULL AS VALOR, NULL AS TEXTO" << QString()
                                               << nan << QString();
        QTest::newRow("inteiro em numero") << "SELECT 7 AS VALOR" << QString() << 7.0 << QString();
        // A whole real becomes text without an exponent and without a trailing .0, so it can be
        // shown or put into a statement as it is.
        QTest::newRow("real em texto por extenso") << "SELECT 100000.0 AS TEXTO" << QString() << nan << "100000";
        QTest::newRow("real pequeno em texto") << "SELECT 0.0001 AS TEXTO" << QString() << nan << "0.0001";
        QTest::newRow("real com casas em texto") << "SELECT 1234.5 AS TEXTO" << QString() << nan << "1234.5";
        QTest::newRow("inteiro em texto") << "SELECT 42 AS DATA" << "42" << nan << QString();
        QTest::newRow("texto numerico em numero") << "SELECT '12.5' AS VALOR" << QString() << 12.5 << QString();
        QTest::newRow("coluna sem campo ignorada") << "SELECT 'x' AS OUTRA, 'a' AS TEXTO" << QString() << nan << "a";
    }
    void mapeamentoPorNomeDeColuna() {
        QFETCH(QString, sql);
        QFETCH(QString, data);
        QFETCH(double, valor);
        QFETCH(QString, texto);
        BaseController b;
        const auto linhas = b.consulta<Generico>(sql);
        QVERIFY(linhas && linhas->size() == 1);
        const Generico& g = linhas->first();
        // Nullness is compared apart from the value, since QCOMPARE would accept an empty text
        // where a null is expected.
        QCOMPARE(g.DATA.isNull(), data.isNull());
        QCOMPARE(g.DATA, data);
        if (std::isnan(valor))
            QVERIFY(std::isnan(g.VALOR));
        else
            QCOMPARE(g.VALOR, valor);
        QCOMPARE(g.TEXTO.isNull(), texto.isNull());
        QCOMPARE(g.TEXTO, texto);
    }

    void textosVaziosENulosVoltamComoEstao_data() {
        QTest::addColumn<std::function<void()>>("verifica");
        // A record type is checked only if it has a row here, so a new one needs its include and a
        // row.
        QTest::newRow("Agenda") << std::function<void()>(textosVoltamComoEstao<Agenda>);
        QTest::newRow("Cidade") << std::function<void()>(textosVoltamComoEstao<Cidade>);
        QTest::newRow("Cliente") << std::function<void()>(textosVoltamComoEstao<Cliente>);
        QTest::newRow("Condicao") << std::function<void()>(textosVoltamComoEstao<Condicao>);
        QTest::newRow("Estoque") << std::function<void()>(textosVoltamComoEstao<Estoque>);
        QTest::newRow("Familia") << std::function<void()>(textosVoltamComoEstao<Familia>);
        QTest::newRow("Financeiro") << std::function<void()>(textosVoltamComoEstao<Financeiro>);
        QTest::newRow("Generico") << std::function<void()>(textosVoltamComoEstao<Generico>);
        QTest::newRow("Grupo") << std::function<void()>(textosVoltamComoEstao<Grupo>);
        QTest::newRow("Imposto") << std::function<void()>(textosVoltamComoEstao<Imposto>);
        QTest::newRow("ItemPedido") << std::function<void()>(textosVoltamComoEstao<ItemPedido>);
        QTest::newRow("Mensagem") << std::function<void()>(textosVoltamComoEstao<Mensagem>);
        QTest::newRow("MensagemDst") << std::function<void()>(textosVoltamComoEstao<MensagemDst>);
        QTest::newRow("MensagemUsu") << std::function<void()>(textosVoltamComoEstao<MensagemUsu>);
        QTest::newRow("Operacao") << std::function<void()>(textosVoltamComoEstao<Operacao>);
        QTest::newRow("Pedido") << std::function<void()>(textosVoltamComoEstao<Pedido>);
        QTest::newRow("Produto") << std::function<void()>(textosVoltamComoEstao<Produto>);
        QTest::newRow("Tabela") << std::function<void()>(textosVoltamComoEstao<Tabela>);
        QTest::newRow("TipoCliente") << std::function<void()>(textosVoltamComoEstao<TipoCliente>);
        QTest::newRow("Transacao") << std::function<void()>(textosVoltamComoEstao<Transacao>);
        QTest::newRow("Usuario") << std::function<void()>(textosVoltamComoEstao<Usuario>);
    }
    void textosVaziosENulosVoltamComoEstao() {
        QFETCH(std::function<void()>, verifica);
        // A failing QVERIFY in the template returns from the template alone, so this call stays
        // last and nothing runs on after a failure.
        verifica();
    }

    void dataFormatada() {
        Generico g;
        QCOMPARE(g.DATAFORMATADA(), QString());
        g.DATA = "2024-03-07";
        QCOMPARE(g.DATAFORMATADA(), QStringLiteral("07/03/2024"));
        // A time after the date is dropped from the formatted text, and an unset date gives an
        // empty one.
        g.DATA = "2024-03-07 10:30";
        QCOMPARE(g.DATAFORMATADA(), QStringLiteral("07/03/2024"));
        // A new record starts with NaN and not 0, which lets callers tell a missing number from a
        // zero.
        QVERIFY(std::isnan(g.VALOR));
    }

    void conexaoFechadaAoDestruir() {
        // Compared with the count at the start and not with zero, as other connections may be
        // open, such as the one amb reads through.
        const int antes = QSqlDatabase::connectionNames().size();
        // getData() makes each controller use its connection, and twenty rounds would leave twenty
        // names behind if the destructor did not remove them.
        for (int i = 0; i < 20; ++i) {
            BaseController b;
            b.getData();
        }
        QCOMPARE(QSqlDatabase::connectionNames().size(), antes);
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc include after it is
// required because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TstBase)
#include "tst_base.moc"
