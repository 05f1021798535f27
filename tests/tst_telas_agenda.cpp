// The reminder list and form driven through their classes: paging by swipes over 120 events,
// the date filter, delete, the form's defaults, pickers, checks and messages.
#include "controllers/AgendaController.h"
#include "tst_telas_comum.h"
#include "views/Agendas.h"
#include "views/CadastroAgenda.h"
#include "views/componentes/Cores.h"

#include <QTest>

// Each test builds its bench with monta(), directly or through formNovo(), puts rows into F510AGE
// by SQL before the list opens, and then calls the screens' handlers directly. Results are read
// back from three places: the bench's AgendaController through titulos(), the pop-ups, and the
// table itself. The expected dates all follow from the bench's fixed clock, 2024-03-07 10:00, so
// changing that clock changes the defaults checked here. cleanup() tears the bench down after each
// run, so no test depends on rows left by another.
class TstTelasAgenda : public QObject {
    Q_OBJECT
private:
    BancadaTelas b;

    // Titles of the page the controller holds now, not of the whole table. A controller with no
    // list gives an empty result, so a test that must tell "no list" from "empty list" has to look
    // at dataProvider() itself.
    QStringList titulos() {
        QStringList l;
        if (const auto& d = b.tv->agendaController()->dataProvider())
            for (const Agenda& a : *d)
                l << a.TITEVE;
        return l;
    }
    // Events of company 1, unit 10, salesperson 150 on the given dates (one each, titled by date).
    void eventos(const QStringList& datas) {
        // Numbering restarts at 1 on each call, so a second call within one test would reuse the
        // same event numbers.
        int n = 0;
        for (const QString& d : datas)
            b.amb->executaScript(
                QStringLiteral(
                    "INSERT INTO F510AGE VALUES (%1, 150, 1, 10, '%2', '09:00', '%2', 'D', 'S', '+1 hours')")
                    .arg(++n)
                    .arg(d));
    }
    // Event i falls i days after 2024-01-01, so date order and number order agree: EVENTO 1 is on
    // 2024-01-02 and EVENTO 120 on 2024-04-30. The reminder flag is 'N', so none of these rows
    // carries a reminder.
    void muitosEventos(int n) {
        b.amb->executaScript(
            QStringLiteral(
                "WITH RECURSIVE s(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM s WHERE i < %1) "
                "INSERT INTO F510AGE SELECT i, 150, 1, 10, DATE('2024-01-01', '+' || i || ' day'), '09:00', "
                "'EVENTO ' || i, 'D', 'N', '' FROM s;")
                .arg(n));
    }
    // The list is opened before the form because saving and going back are expected to land on
    // Agendas; with the form alone there would be no list beneath it.
    CadastroAgenda* formNovo() {
        b.monta();
        b.abre<Agendas>("Agendas");
        return b.abre<CadastroAgenda>("CadastroAgenda");
    }

private slots:
    // Qt Test calls this after each test and each data row, also when a QCOMPARE has returned
    // early, so a failed test cannot leave its pop-ups or database to the next.
    void cleanup() { b.desmonta(); }

    // With pages of 50, the 120 events split into 50, 50 and 20, and inicio() is the offset of the
    // first row shown: 0, 50, 100.
    void paginacao_120Lembretes() {
        b.monta();
        muitosEventos(120);
        auto* t = b.abre<Agendas>("Agendas");
        QCOMPARE(titulos().size(), 50);
        t->proximaPagina();
        QCOMPARE(t->inicio(), 50);
        QCOMPARE(titulos().first(), QStringLiteral("EVENTO 51"));
        t->proximaPagina();
        QCOMPARE(t->inicio(), 100);
        QCOMPARE(titulos().size(), 20);
        t->proximaPagina(); // the third page is the last: nothing happens
        QCOMPARE(t->inicio(), 100);
        QCOMPARE(titulos().size(), 20);
        t->paginaAnterior();
        t->paginaAnterior();
        t->paginaAnterior(); // stays on the first page
        QCOMPARE(t->inicio(), 0);
        QCOMPARE(titulos().first(), QStringLiteral("EVENTO 1"));
    }

    // With no rows the controller holds no list at all rather than an empty one, and paging
    // forward must leave the offset at 0.
    void paginacao_semEventos() {
        b.monta();
        auto* t = b.abre<Agendas>("Agendas");
        t->proximaPagina();
        QCOMPARE(t->inicio(), 0);
        QVERIFY(!b.tv->agendaController()->dataProvider());
    }

    void filtro_janelaPadraoEMarco() {
        b.monta();
        // The dates sit on both sides of each edge of March, leap day included, so a bound that is
        // off by one day shows up in the comparison.
        eventos({"2024-02-29", "2024-03-01", "2024-03-15", "2024-03-31", "2024-04-01"});
        auto* t = b.abre<Agendas>("Agendas");
        t->setSearchINI("01/01/1999");
        t->calloutFiltro_openHandler(); // over whatever was typed
        // The default window ends today and starts 30 days earlier: from 06/02 to 07/03 is 30 days
        // because February 2024 has 29.
        QCOMPARE(t->searchINI(), QStringLiteral("06/02/2024"));
        QCOMPARE(t->searchFIM(), QStringLiteral("07/03/2024"));
        t->setSearchINI("01/03/2024");
        t->setSearchFIM("31/03/2024");
        t->btFiltar_clickHandler();
        // Both bounds are inclusive: the events of the 1st and the 31st stay, those of 29/02 and
        // 01/04 drop out.
        QCOMPARE(titulos(), (QStringList{"2024-03-01", "2024-03-15", "2024-03-31"}));
        t->setSearchINI("15/03/2024");
        t->setSearchFIM("");
        t->btFiltar_clickHandler(); // built afresh: the earlier upper bound is gone
        QCOMPARE(titulos(), (QStringList{"2024-03-15", "2024-03-31", "2024-04-01"}));
    }

    // Each row breaks one bound and leaves the other empty, so the message has to name the right
    // field. The first is well formed but not in the calendar, the second is not a date at all.
    void filtro_dataInvalidaRecusada_data() {
        QTest::addColumn<QString>("ini");
        QTest::addColumn<QString>("fim");
        QTest::addColumn<QString>("campo");
        QTest::newRow("31 de abril") << "31/04/2024"
                                     << ""
                                     << "Data inicial";
        QTest::newRow("texto") << ""
                               << "amanha"
                               << "Data final";
    }
    void filtro_dataInvalidaRecusada() {
        QFETCH(QString, ini);
        QFETCH(QString, fim);
        QFETCH(QString, campo);
        b.monta();
        eventos({"2024-03-01", "2024-05-01"});
        auto* t = b.abre<Agendas>("Agendas");
        t->setSearchINI(ini);
        t->setSearchFIM(fim);
        t->btFiltar_clickHandler();
        QCOMPARE(b.tituloAlerta(), QStringLiteral("Erro"));
        QVERIFY2(b.alerta().contains(campo), qPrintable(b.alerta()));
        // A refused filter must leave the list and its condition as they were: both events still
        // shown, and the where clause still the neutral one that lets every row through.
        QCOMPARE(titulos().size(), 2);
        QCOMPARE(t->where().texto(), QStringLiteral("(1=1)"));
    }

    // The question is asked even with no row chosen, so the guard lies after the confirmation:
    // pressing OK must still leave the single row in the table.
    void excluir_semSelecaoPerguntaENaoFazNada() {
        b.monta();
        eventos({"2024-03-01"});
        auto* t = b.abre<Agendas>("Agendas");
        t->btExcluir_clickHandler();
        QCOMPARE(b.alerta(), QStringLiteral("Confirma a exclusão do evento?"));
        QCOMPARE(b.tituloAlerta(), QStringLiteral("Informação"));
        b.popups().okTopo();
        QCOMPARE(b.amb->valor("SELECT COUNT(*) FROM F510AGE").toInt(), 1);
    }

    void excluir_naSegundaPaginaVoltaAPrimeiraDoFiltro() {
        b.monta();
        muitosEventos(120); // EVENTO i on 2024-01-01 + i days: March holds events 60..90
        auto* t = b.abre<Agendas>("Agendas");
        t->setSearchINI("01/02/2024");
        t->setSearchFIM("31/05/2024");
        t->btFiltar_clickHandler();
        t->proximaPagina();
        QCOMPARE(t->inicio(), 50);
        t->setSelecionado(0);
        // The filter leaves events 31 to 120, 90 rows, so the second page starts at the 51st of
        // them, EVENTO 81.
        const QString alvo = titulos().first();
        t->btExcluir_clickHandler();
        b.popups().cancelaTopo(); // Cancel changes nothing
        QCOMPARE(b.amb->valor("SELECT COUNT(*) FROM F510AGE").toInt(), 120);
        // The row is chosen again, so the second attempt does not rest on the cancelled one having
        // kept the selection.
        t->setSelecionado(0);
        t->btExcluir_clickHandler();
        b.popups().okTopo();
        QCOMPARE(b.amb->valor("SELECT COUNT(*) FROM F510AGE").toInt(), 119);
        QCOMPARE(t->inicio(), 0);
        QCOMPARE(titulos().first(), QStringLiteral("EVENTO 31")); // 2024-02-01, the filter kept
        QVERIFY(!titulos().contains(alvo));
    }

    // The form tells its two modes apart by modo(): "I" for a new event, "A" for an existing one.
    // Visualizar without a selection must fall into the first.
    void abrir_semSelecaoComecaNovo() {
        b.monta();
        eventos({"2024-03-01"});
        auto* t = b.abre<Agendas>("Agendas");
        t->btVisualizar_clickHandler();
        QCOMPARE(b.nomeTela(), QStringLiteral("CadastroAgenda"));
        QCOMPARE(b.tv->navegador().atual<CadastroAgenda>()->modo(), QStringLiteral("I"));
    }

    // ---- form ----

    void novo_padroes() {
        b.monta();
        eventos({"2024-03-01"}); // number 1 of company 1, unit 10, salesperson 150 is taken
        b.abre<Agendas>("Agendas");
        auto* t = b.abre<CadastroAgenda>("CadastroAgenda");
        QCOMPARE(t->modo(), QStringLiteral("I"));
        const Agenda& a = t->agenda();
        // The number is the next one free after the existing event; the keys beside it come from
        // the current user and are not typed.
        QCOMPARE(a.CODEVE, 2);
        QCOMPARE(QString("%1/%2/%3").arg(a.CODEMP).arg(a.CODCCU).arg(a.CODVEN), QStringLiteral("1/10/150"));
        // The event object keeps the date as yyyy-MM-dd, the form shows dd/MM/yyyy. The same split
        // holds for the reminder: "+1 hours" is kept, "1 hora" is displayed.
        QCOMPARE(a.DATEVE, QStringLiteral("2024-03-07"));
        QCOMPARE(t->datEve(), QStringLiteral("07/03/2024"));
        QCOMPARE(t->horEve(), QStringLiteral("00:00"));
        QVERIFY(t->ckLembrete());
        QCOMPARE(a.HORLEM, QStringLiteral("+1 hours"));
        QCOMPARE(t->horLem(), QStringLiteral("1 hora"));
    }

    // Date and time already have defaults, so a form saved untouched lacks just the title and the
    // description. The messages come joined in one pop-up, one line for each missing field.
    void salvar_semDigitarPedeTituloEDescricao() {
        auto* t = formNovo();
        t->btSalvar_clickHandler();
        QCOMPARE(b.tituloAlerta(), QStringLiteral("Erro"));
        QCOMPARE(b.alerta(), QStringLiteral("Informe o Título do evento.\nInforme a Descrição do evento.\n"));
        QCOMPARE(t->cor("titEve"), Cores::erro());
        QCOMPARE(t->cor("desEve"), Cores::erro());
        QCOMPARE(t->cor("datEve"), Cores::normal());
        QCOMPARE(t->cor("horEve"), Cores::normal());
        QCOMPARE(b.amb->valor("SELECT COUNT(*) FROM F510AGE").toInt(), 0);
        QCOMPARE(b.nomeTela(), QStringLiteral("CadastroAgenda"));
    }

    void salvar_todasAsFaltasEmOrdem() {
        auto* t = formNovo();
        // Clearing the default date brings in its message, which goes first, before title and
        // description.
        t->setDatEve("");
        t->btSalvar_clickHandler();
        QCOMPARE(b.alerta(), QStringLiteral("Informe a Data do evento.\nInforme o Título do evento.\n"
                                            "Informe a Descrição do evento.\n"));
        QCOMPARE(t->cor("datEve"), Cores::erro());
        t->setTitEve("Visita");
        t->setDesEve("Levar tabela nova");
        t->setDatEve("07/03/2024");
        t->btSalvar_clickHandler(); // tints are reset first
        QCOMPARE(t->cor("datEve"), Cores::normal());
        QCOMPARE(t->cor("titEve"), Cores::normal());
    }

    // "7/3/2024" is a real day but is refused for its missing zeros: the field takes strictly two
    // digits for day and month.
    void salvar_dataInvalidaRecusada_data() {
        QTest::addColumn<QString>("data");
        QTest::newRow("30 de fevereiro") << "30/02/2024";
        QTest::newRow("sem zeros") << "7/3/2024";
        QTest::newRow("letras") << "hoje";
    }
    void salvar_dataInvalidaRecusada() {
        QFETCH(QString, data);
        auto* t = formNovo();
        t->setTitEve("Visita");
        t->setDesEve("D");
        t->setDatEve(data);
        t->btSalvar_clickHandler();
        QCOMPARE(b.tituloAlerta(), QStringLiteral("Erro"));
        QVERIFY2(b.alerta().contains(QStringLiteral("Data do evento")), qPrintable(b.alerta()));
        QCOMPARE(t->cor("datEve"), Cores::erro());
        QCOMPARE(b.amb->valor("SELECT COUNT(*) FROM F510AGE").toInt(), 0);
    }

    // Follows a new event all the way: pickers, insert, message, return to the list, refreshed
    // list, and finally the reminder query of the main menu.
    void salvar_novoGravaEApareceNoBanner() {
        auto* t = formNovo();
        t->setTitEve("Visita ao cliente");
        t->setDesEve("Levar catálogo");
        // The pickers pass a zero-based position, not the value: hours start at 01, so 9 is hour
        // 10, and minutes go in quarters, so 1 is 15.
        t->spinnerHora_changeHandler(9);   // 10
        t->spinnerMinuto_changeHandler(1); // 15
        QCOMPARE(t->horEve(), QStringLiteral("10:15"));
        t->btSalvar_clickHandler();
        QCOMPARE(b.tituloAlerta(), QStringLiteral("Informação"));
        QCOMPARE(b.alerta(), QStringLiteral("Inclusão realizada com sucesso!"));
        QCOMPARE(b.nomeTela(), QStringLiteral("Agendas"));
        QCOMPARE(b.amb->linhas("SELECT CODEVE, DATEVE, HOREVE, TITEVE, CHKLEM, HORLEM FROM F510AGE"),
                 QStringList{"1|2024-03-07|10:15|Visita ao cliente|S|+1 hours"});
        QCOMPARE(titulos(), QStringList{"Visita ao cliente"});
        // Due now (10:00, one hour before): the main menu's banner query finds it.
        AgendaController banner;
        // The event is at 10:15 and its reminder one hour earlier, 09:15; the bench clock at 10:00
        // lies between the two. A separate controller is used, so the result comes from the table
        // and not from the screen's own list.
        banner.getAlerta();
        QVERIFY(banner.dataProviderGenerico());
        QVERIFY(banner.dataProviderGenerico()->first().TEXTO.contains(QStringLiteral("Visita ao cliente")));
    }

    // -1 stands for a picker that was not touched. A missing minute reads "00" but a missing hour
    // reads a single "0", hence "09:00" against "0:15"; the last hour position, 23, gives "24:00"
    // and not "00:00".
    void horario_data() {
        QTest::addColumn<int>("hora");
        QTest::addColumn<int>("minuto");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("14 e depois 30") << 13 << 2 << "14:30";
        QTest::newRow("so minuto 15") << -1 << 1 << "0:15";
        QTest::newRow("so hora 09") << 8 << -1 << "09:00";
        QTest::newRow("hora 24") << 23 << -1 << "24:00";
    }
    void horario() {
        QFETCH(int, hora);
        QFETCH(int, minuto);
        QFETCH(QString, esperado);
        auto* t = formNovo();
        if (hora >= 0)
            t->spinnerHora_changeHandler(hora);
        if (minuto >= 0)
            t->spinnerMinuto_changeHandler(minuto);
        QCOMPARE(t->horEve(), esperado);
        QCOMPARE(t->agenda().HOREVE, esperado);
    }

    // The pickers do not start from the stored time: turning only the minute of an event at 14:30
    // to position 3 gives 0:45, the hour 14 being lost. The test holds this behaviour as it is, up
    // to the saved row.
    void alterar_evento_partesComecamDoZero() {
        b.monta();
        b.amb->executaScript(
            "INSERT INTO F510AGE VALUES (4, 150, 1, 10, '2024-03-20', '14:30', 'Reunião', 'Pauta', 'N', '')");
        auto* lista = b.abre<Agendas>("Agendas");
        lista->setSelecionado(0);
        lista->btVisualizar_clickHandler();
        auto* t = b.tv->navegador().atual<CadastroAgenda>();
        QCOMPARE(t->modo(), QStringLiteral("A"));
        QCOMPARE(t->datEve(), QStringLiteral("20/03/2024"));
        QCOMPARE(t->horEve(), QStringLiteral("14:30"));
        QVERIFY(!t->ckLembrete());
        t->spinnerMinuto_changeHandler(3);
        QCOMPARE(t->horEve(), QStringLiteral("0:45"));
        t->setDatEve("21/03/2024");
        t->btSalvar_clickHandler();
        QCOMPARE(b.alerta(), QStringLiteral("Alteração realizada com sucesso!"));
        QCOMPARE(b.amb->linhas("SELECT CODEVE, DATEVE, HOREVE FROM F510AGE"),
                 QStringList{"4|2024-03-21|0:45"});
    }

    void lembrete_desmarcarEMarcar() {
        auto* t = formNovo();
        // Unlike the hour picker of the event, this argument is not shifted by one: 3 means three
        // hours.
        t->spinnerHoraLem_clickHandler(3);
        QCOMPARE(t->horLem(), QStringLiteral("3 horas"));
        QCOMPARE(t->agenda().HORLEM, QStringLiteral("+3 hours"));
        t->ckLembrete_changeHandler(false);
        QCOMPARE(t->agenda().CHKLEM, QStringLiteral("N"));
        QCOMPARE(t->agenda().HORLEM, QString(""));
        QCOMPARE(t->horLem(), QString(""));
        // Ticking the box again brings back the default of one hour, not the three hours chosen
        // before it was unticked.
        t->ckLembrete_changeHandler(true);
        QCOMPARE(t->agenda().CHKLEM, QStringLiteral("S"));
        QCOMPARE(t->agenda().HORLEM, QStringLiteral("+1 hours"));
        QCOMPARE(t->horLem(), QStringLiteral("1 hora"));
    }

    void salvar_falhaAoGravar_semMensagemDeSucesso() {
        auto* t = formNovo();
        t->setTitEve("Visita");
        t->setDesEve("D");
        // The table is dropped once the form is open and filled, so the failure falls on the
        // insert and not on loading. The history is then cleared, so that what it holds afterwards
        // comes from this save alone.
        b.amb->executaScript("DROP TABLE F510AGE");
        b.popups().limpaHistorico();
        t->btSalvar_clickHandler();
        QCOMPARE(b.tituloAlerta(), QStringLiteral("Erro"));
        QVERIFY(!b.popups().historico().contains(QStringLiteral("Inclusão realizada com sucesso!")));
        // After a failed insert the form must stay open, so what was typed is not lost.
        QCOMPARE(b.nomeTela(), QStringLiteral("CadastroAgenda"));
    }

    // The form is filled well enough to pass the save's checks, so the empty table shows that
    // going back does not save.
    void voltar_naoGrava() {
        auto* t = formNovo();
        t->setTitEve("Nada");
        t->setDesEve("Nada");
        t->btVoltar_clickHandler();
        QCOMPARE(b.nomeTela(), QStringLiteral("Agendas"));
        QCOMPARE(b.amb->valor("SELECT COUNT(*) FROM F510AGE").toInt(), 0);
    }
};

// The class with Q_OBJECT lives in this .cpp, so the .moc include that follows is needed: without
// it the meta-object code would be missing at link time.
QTEST_MAIN(TstTelasAgenda)
#include "tst_telas_agenda.moc"
