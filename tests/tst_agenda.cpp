// The agenda store: list, numbering, writes, reminder offsets and the reminders due now.
#include "AmbienteTeste.h"
#include "RelogioTeste.h"
#include "controllers/AgendaController.h"

#include <QSignalSpy>
#include <QTest>

// Runs the agenda controller against a fresh test database and a fixed clock, and compares what it
// lists, numbers, writes and reminds of with literal values. Qt Test calls init() and cleanup()
// around each test function and each data row, so no event or clock change passes from one case to
// the next. Rows get in through a SQL fixture, a script or the controller's own insert. Results
// are read back from the controller's two optional lists or straight from the F510AGE table. The
// reminder tests depend on order: the event is stored first, then the clock is set, then
// getAlerta() is asked.
class TstAgenda : public QObject {
    Q_OBJECT
private:
    // Owned per test: init() fills it and cleanup() empties it, so the helpers below may be called
    // only from inside a test function.
    std::unique_ptr<AmbienteTeste> amb;

    // Stores one event through a controller of its own, so the controller under test has to find
    // it in the database and not in its own state. Salesperson 150, company 1 and centre 10 are
    // the same for every event made here.
    void evento(const QString& data, const QString& hora, const QString& chk, const QString& lem,
                const QString& titulo = QStringLiteral("Visita")) {
        AgendaController a;
        Agenda e;
        // MAX over an empty table is NULL, hence the IFNULL: the first event gets 1. The number is
        // taken over the whole table, so several calls in one test never collide.
        e.CODEVE = amb->valor("SELECT IFNULL(MAX(CODEVE), 0) + 1 FROM F510AGE").toInt();
        e.CODVEN = 150;
        e.CODEMP = 1;
        e.CODCCU = 10;
        e.DATEVE = data;
        e.HOREVE = hora;
        e.TITEVE = titulo;
        e.CHKLEM = chk;
        e.HORLEM = lem;
        a.incluirAgenda(e);
    }

    // Asks for the reminders due at the current test clock and returns their texts in the
    // controller's order, which the callers compare too. No reminder due means an optional without
    // a value, and this gives an empty list for it.
    QStringList textosDevidos(AgendaController& a) {
        a.getAlerta();
        QStringList r;
        if (a.dataProviderGenerico())
            for (const Generico& g : *a.dataProviderGenerico())
                r << g.TEXTO;
        return r;
    }

private slots:
    // Every case starts at 10:00 on 7 March 2024, São Paulo time. The expected reminders of the
    // tests that don't move the clock are worked out from that moment.
    void init() {
        RelogioTeste::defineFuso("America/Sao_Paulo");
        RelogioTeste::defineLocal("2024-03-07T10:00:00");
        amb = std::make_unique<AmbienteTeste>();
    }
    void cleanup() { amb.reset(); }

    // With no rows both lists must be without a value, which callers have to tell apart from a
    // list of size zero.
    void getAll_semEventosENulo() {
        AgendaController a;
        a.OnPostConstruct();
        // The spy is attached after OnPostConstruct(), so it counts just what getAll() emits.
        QSignalSpy sinal(&a, &AgendaController::dataProviderChanged);
        a.getAll(0);
        QVERIFY(!a.dataProvider().has_value());
        // The change is signalled once even though nothing was found; without it a view would keep
        // showing the previous list.
        QCOMPARE(sinal.count(), 1);
        a.getAlerta();
        QVERIFY(!a.dataProviderGenerico().has_value());
    }

    // Each line joins the number, the display date and NUMREG. The order expected is by date, not
    // by number (2, 7, 1, 3), and NUMREG repeats the total of 4 on every row.
    void getAll_listaTodosPorData() {
        AgendaController a;
        amb->carregaFixture("agenda_eventos.sql");
        a.getAll(0);
        QVERIFY(a.dataProvider());
        QStringList l;
        for (const Agenda& e : *a.dataProvider())
            l << QString::number(e.CODEVE) + "|" + e.LSTDAT + "|" + QString::number(e.NUMREG);
        // Every event on the device, also another salesperson's.
        QCOMPARE(l, (QStringList{"2|28/02/2024    09:00|4", "7|01/03/2024    11:00|4",
                                 "1|05/03/2024    14:30|4", "3|10/03/2024    08:15|4"}));
        // Index 2 is event 1, the third by date. It has a reminder, so HORA() gives the label and
        // IMGLEM() the icon; event 2, at index 0, must give an empty icon path.
        const Agenda& primeiro = a.dataProvider()->at(2);
        QCOMPARE(primeiro.TITEVE, QStringLiteral("Visita Bar Central"));
        QCOMPARE(primeiro.DESEVE, QStringLiteral("Levar tabela"));
        QCOMPARE(primeiro.HORA(), QStringLiteral("1 hora"));
        QCOMPARE(primeiro.IMGLEM(), QStringLiteral("assets/icons/alerta.png"));
        QCOMPARE(a.dataProvider()->at(0).IMGLEM(), QString(""));
    }

    void getAll_condicaoEPaginas() {
        AgendaController a;
        // 120 events over 120 days from 2024-01-01.
        amb->executaScript(
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 119) "
            "INSERT INTO F510AGE (CODEVE, CODVEN, CODEMP, CODCCU, DATEVE, HOREVE, TITEVE, CHKLEM, HORLEM) "
            "SELECT i + 1, 150, 1, 10, DATE('2024-01-01', '+' || i || ' day'), '10:00', 'E' || i, 'N', '' "
            "FROM n;");
        // The argument is the number of rows to skip, not a page number. Skipping 100 of 120
        // leaves 20, and the first is 100 days after 1 January: 10 April, as 2024 is a leap year.
        a.getAll(100);
        QCOMPARE(a.dataProvider()->size(), 20);
        QCOMPARE(a.dataProvider()->first().DATEVE, QStringLiteral("2024-04-10"));
        // NUMREG counts all the matching events, not the 20 of this page, so a caller can work out
        // how many pages there are.
        QCOMPARE(a.dataProvider()->first().NUMREG, 120);
        a.getAll(50);
        // 70 events remain after the first 50, but a page stops at 50 rows.
        QCOMPARE(a.dataProvider()->size(), 50);
        QCOMPARE(a.dataProvider()->first().DATEVE, QStringLiteral("2024-02-20"));

        // A date range with bound bounds; the count follows the filter.
        a.getAll(0, Filtro(QStringLiteral("DATE(A.DATEVE) BETWEEN DATE(?) AND DATE(?)"),
                           {QStringLiteral("2024-02-01"), QStringLiteral("2024-02-10")}));
        // Both ends of the range count: 1 to 10 February gives ten events, one a day, and NUMREG
        // drops from 120 to 10 with the filter.
        QCOMPARE(a.dataProvider()->size(), 10);
        QCOMPARE(a.dataProvider()->first().NUMREG, 10);
        // Skipping past the last of the 120 events gives no value, the same result as an empty
        // table.
        a.getAll(200);
        QVERIFY(!a.dataProvider().has_value());
    }

    // Numbers run separately for each company, centre and salesperson. The fixture holds events 1,
    // 2, 3 and 7: salesperson 150 goes on at 4 and 151 at 8, and a combination with no events
    // starts at 1.
    void getCodEve_porEmpresaCentroEVendedor_data() {
        QTest::addColumn<QString>("emp");
        QTest::addColumn<QString>("ccu");
        QTest::addColumn<QString>("ven");
        QTest::addColumn<int>("esperado");
        QTest::newRow("vendedor com eventos") << "1"
                                              << "10"
                                              << "150" << 4;
        QTest::newRow("outro vendedor") << "1"
                                        << "10"
                                        << "151" << 8;
        QTest::newRow("primeiro do vendedor") << "1"
                                              << "10"
                                              << "152" << 1;
        // Same salesperson as in the first row, but another company: the events of company 1 must
        // not count, so numbering starts again.
        QTest::newRow("outra empresa") << "2"
                                       << "10"
                                       << "150" << 1;
        QTest::newRow("outro centro") << "1"
                                      << "11"
                                      << "150" << 1;
    }
    // The next number comes back in three places that must agree: the return value, item() and a
    // list holding a single row. The call therefore replaces whatever the list showed before.
    void getCodEve_porEmpresaCentroEVendedor() {
        QFETCH(QString, emp);
        QFETCH(QString, ccu);
        QFETCH(QString, ven);
        QFETCH(int, esperado);
        AgendaController a;
        amb->carregaFixture("agenda_eventos.sql");
        QCOMPARE(a.getCodEve(emp, ccu, ven), esperado);
        QCOMPARE(a.item().CODEVE, esperado);
        QCOMPARE(a.dataProvider()->size(), 1);
    }

    // Insert, update and delete, each checked by reading the table directly, so that an error in
    // the controller's own reading can't hide one in its writing. Number 4 is free in the fixture.
    void gravacoes() {
        AgendaController a;
        amb->carregaFixture("agenda_eventos.sql");
        Agenda e;
        e.CODEVE = 4;
        e.CODVEN = 150;
        e.CODEMP = 1;
        e.CODCCU = 10;
        // The setter takes the day/month/year form and stores the ISO one: the row below must hold
        // 2024-03-15, the form the date comparisons in the queries work on.
        e.setDATAEVE(QStringLiteral("15/03/2024"));
        e.HOREVE = QStringLiteral("16:00");
        // The apostrophe and the semicolon must arrive in the column as plain text. The percent
        // sign and underscore of the description, wildcards in a LIKE, must come back unchanged as
        // well.
        e.TITEVE = QStringLiteral("D'Ávila; DROP TABLE F510AGE");
        e.DESEVE = QStringLiteral("100% certo_");
        e.CHKLEM = QStringLiteral("S");
        e.HORLEM = AgendaController::getHorLem(QStringLiteral("2 horas"));
        a.incluirAgenda(e);
        QCOMPARE(
            amb->linhas("SELECT * FROM F510AGE WHERE CODEVE = 4"),
            QStringList{"4|150|1|10|2024-03-15|16:00|D'Ávila; DROP TABLE F510AGE|100% certo_|S|+2 hours"});

        // The key fields stay as they were, so the update finds the same row; the title and both
        // reminder columns change.
        e.TITEVE = QStringLiteral("Novo título");
        e.CHKLEM = QStringLiteral("N");
        // Turning the reminder off has to clear the stored offset too: the row read back ends in
        // an empty column.
        e.HORLEM = QString("");
        a.alterarAgenda(e);
        QCOMPARE(amb->linhas("SELECT TITEVE, CHKLEM, HORLEM FROM F510AGE WHERE CODEVE = 4"),
                 QStringList{"Novo título|N|"});

        // Same number, other salesperson: a different row, untouched by the first one's writes.
        Agenda outro = e;
        // The salesperson is part of the key. Number 4 now exists for both 150 and 151, and
        // deleting the event of 150 must leave the other one.
        outro.CODVEN = 151;
        a.incluirAgenda(outro);
        a.deletarAgenda(e);
        QCOMPARE(amb->linhas("SELECT CODEVE, CODVEN FROM F510AGE WHERE CODEVE = 4"), QStringList{"4|151"});
        // The four events of the fixture plus the one of salesperson 151.
        QCOMPARE(amb->valor("SELECT COUNT(*) FROM F510AGE").toInt(), 5);
    }

    // Pairs of screen label and stored SQLite date modifier. The match is exact: "1 Hora" with a
    // capital is not a known label and gives an empty modifier, the same as no reminder.
    void lembretes_data() {
        QTest::addColumn<QString>("rotulo");
        QTest::addColumn<QString>("modificador");
        QTest::newRow("30 minutos") << "30 minutos"
                                    << "+30 minutes";
        QTest::newRow("1 hora") << "1 hora"
                                << "+1 hours";
        QTest::newRow("2 horas") << "2 horas"
                                 << "+2 hours";
        QTest::newRow("3 horas") << "3 horas"
                                 << "+3 hours";
        QTest::newRow("vazio") << ""
                               << "";
        QTest::newRow("outro texto") << "1 Hora"
                                     << "";
    }
    // Checks both directions, label to modifier and back. An unknown label doesn't survive the
    // trip: its modifier is empty, so HORA() must give an empty text and not the label.
    void lembretes() {
        QFETCH(QString, rotulo);
        QFETCH(QString, modificador);
        QCOMPARE(AgendaController::getHorLem(rotulo), modificador);
        Agenda e;
        e.HORLEM = modificador;
        QCOMPARE(e.HORA(), modificador.isEmpty() ? QString("") : rotulo);
    }

    // DATEVE holds the ISO date and DATAEVE() is a view of it in day/month/year. An event without
    // a date shows an empty text, not a malformed date.
    void dataeve() {
        Agenda e;
        QCOMPARE(e.DATAEVE(), QString(""));
        e.DATEVE = QStringLiteral("2024-03-05");
        QCOMPARE(e.DATAEVE(), QStringLiteral("05/03/2024"));
        e.setDATAEVE(QStringLiteral("31/12/2025"));
        QCOMPARE(e.DATEVE, QStringLiteral("2025-12-31"));
    }

    // A reminder is due from its offset before the event until ten minutes after it, both ends
    // included. For 10:00 with one hour that is 09:00:00 to 10:10:00, so the rows stand on each
    // edge and one second outside it.
    void getAlerta_janela_data() {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("hora");
        QTest::addColumn<QString>("chk");
        QTest::addColumn<QString>("lem");
        QTest::addColumn<QString>("agora");
        QTest::addColumn<bool>("devido");
        const QString d = QStringLiteral("2024-03-07");
        QTest::newRow("10:00 +1h, 08:59:59: antes") << d << "10:00"
                                                    << "S"
                                                    << "+1 hours"
                                                    << "2024-03-07T08:59:59" << false;
        QTest::newRow("10:00 +1h, 09:00:00: inicio") << d << "10:00"
                                                     << "S"
                                                     << "+1 hours"
                                                     << "2024-03-07T09:00:00" << true;
        QTest::newRow("10:00 +1h, 10:00: na hora") << d << "10:00"
                                                   << "S"
                                                   << "+1 hours"
                                                   << "2024-03-07T10:00:00" << true;
        QTest::newRow("10:00 +1h, 10:10:00: fim") << d << "10:00"
                                                  << "S"
                                                  << "+1 hours"
                                                  << "2024-03-07T10:10:00" << true;
        QTest::newRow("10:00 +1h, 10:10:01: depois") << d << "10:00"
                                                     << "S"
                                                     << "+1 hours"
                                                     << "2024-03-07T10:10:01" << false;
        // 09:30 would fall inside the window on the event's own day; one day later it must not, so
        // the date takes part in the comparison and not just the time.
        QTest::newRow("10:00 +1h, outro dia") << d << "10:00"
                                              << "S"
                                              << "+1 hours"
                                              << "2024-03-08T09:30:00" << false;
        QTest::newRow("23:55 +30min, 23:24:59") << d << "23:55"
                                                << "S"
                                                << "+30 minutes"
                                                << "2024-03-07T23:24:59" << false;
        QTest::newRow("23:55 +30min, 23:25") << d << "23:55"
                                             << "S"
                                             << "+30 minutes"
                                             << "2024-03-07T23:25:00" << true;
        // The window crosses midnight: 23:55 plus ten minutes ends at 00:05:00 on the 8th.
        // Comparing times of day alone would lose this case.
        QTest::newRow("23:55 +30min, 00:05 do dia seguinte") << d << "23:55"
                                                             << "S"
                                                             << "+30 minutes"
                                                             << "2024-03-08T00:05:00" << true;
        QTest::newRow("23:55 +30min, 00:05:01") << d << "23:55"
                                                << "S"
                                                << "+30 minutes"
                                                << "2024-03-08T00:05:01" << false;
        // 24:00 stands for the midnight that ends the event's date. With 30 minutes' notice the
        // window runs from 23:30 on the 7th to 00:10 on the 8th.
        QTest::newRow("24:00 +30min, 23:30 do dia") << d << "24:00"
                                                    << "S"
                                                    << "+30 minutes"
                                                    << "2024-03-07T23:30:00" << true;
        QTest::newRow("24:00 +30min, meia-noite seguinte") << d << "24:00"
                                                           << "S"
                                                           << "+30 minutes"
                                                           << "2024-03-08T00:10:00" << true;
        // The other reading of 24:00, the midnight that starts the day, must not be due.
        QTest::newRow("24:00 +30min, inicio do dia") << d << "24:00"
                                                     << "S"
                                                     << "+30 minutes"
                                                     << "2024-03-07T00:00:00" << false;
        QTest::newRow("3 horas") << d << "10:00"
                                 << "S"
                                 << "+3 hours"
                                 << "2024-03-07T07:00:00" << true;
        // The time is inside the window, so the flag alone decides; the next row does the same for
        // an empty offset at the very moment of the event.
        QTest::newRow("CHKLEM N nunca") << d << "10:00"
                                        << "N"
                                        << "+1 hours"
                                        << "2024-03-07T09:30:00" << false;
        QTest::newRow("HORLEM vazio nunca") << d << "10:00"
                                            << "S"
                                            << ""
                                            << "2024-03-07T10:00:00" << false;
        // 00:10 is inside the window that 00:15 would have, but SQLite's date functions need a
        // two-digit hour, so "0:15" gives no moment and is never due.
        QTest::newRow("hora de um digito nunca") << d << "0:15"
                                                 << "S"
                                                 << "+30 minutes"
                                                 << "2024-03-07T00:10:00" << false;
    }
    // The event is stored while the clock still shows 10:00 and the clock moves afterwards, so
    // what is due depends on the moment of getAlerta(), not on that of the insert.
    void getAlerta_janela() {
        QFETCH(QString, data);
        QFETCH(QString, hora);
        QFETCH(QString, chk);
        QFETCH(QString, lem);
        QFETCH(QString, agora);
        QFETCH(bool, devido);
        AgendaController a;
        evento(data, hora, chk, lem);
        RelogioTeste::defineLocal(agora);
        a.getAlerta();
        QCOMPARE(a.dataProviderGenerico().has_value(), devido);
        if (devido) {
            const Generico& g = a.dataProviderGenerico()->first();
            // The text carries the hour as stored, the title and five non-breaking spaces at the
            // end. DATA must stay empty.
            QCOMPARE(g.TEXTO, "*** " + hora + "   Visita&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;");
            QVERIFY(g.DATA.isEmpty());
        }
    }

    // At 10:00 both of today's events are due, and they are inserted latest first so that the
    // expected order can come only from sorting by moment. Yesterday's window closed at 10:10 on
    // the 6th.
    void getAlerta_doisDevidosPorMomento() {
        AgendaController a;
        evento("2024-03-07", "10:30", "S", "+1 hours", "Segundo");
        evento("2024-03-07", "09:55", "S", "+30 minutes", "Primeiro");
        evento("2024-03-06", "10:00", "S", "+1 hours", "Ontem");
        QCOMPARE(textosDevidos(a), (QStringList{"*** 09:55   Primeiro&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;",
                                                "*** 10:30   Segundo&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;"}));
        // A one-digit hour still lists.
        evento("2024-03-07", "0:15", "S", "+3 hours", "Cedo");
        a.getAll(0);
        // The list shows all four events, including yesterday's and the one whose hour no reminder
        // can use.
        QCOMPARE(a.dataProvider()->size(), 4);
    }

    // The reminder text is shown as markup, so a typed title must be escaped before the
    // non-breaking spaces are added. Escaping afterwards would turn those into visible text. The
    // apostrophe stays as typed.
    void getAlerta_textoDigitadoNaoViraMarcacao() {
        AgendaController a;
        evento("2024-03-07", "10:00", "S", "+1 hours", "<script>alert(1)</script> & <b>\"Sr.\" D'Ávila</b>");
        QCOMPARE(
            textosDevidos(a),
            QStringList{"*** 10:00   &lt;script&gt;alert(1)&lt;/script&gt; &amp; &lt;b&gt;&quot;Sr.&quot; "
                        "D'Ávila&lt;/b&gt;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;"});
    }
};

// The class with Q_OBJECT lives in this source file, so the generated moc file has to be included
// after it.
QTEST_MAIN(TstAgenda)
#include "tst_agenda.moc"
