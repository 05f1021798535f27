/*
 * Drives MensagemController against a database filled from one fixture and compares both its
 * result lists and the rows it leaves behind. A message is sent under a number taken from getId,
 * which writes one F599MSG row and a F599MDT row per recipient, all or nothing. The sent, received
 * and export queries then read those tables back into separate lists, and a list without rows has
 * no value instead of being empty. The clock is fixed in init because the stored date depends on
 * it.
 */
#include "AmbienteTeste.h"
#include "RelogioTeste.h"
#include "controllers/MensagemController.h"

#include <QSignalSpy>
#include <QTest>

// Lets Filtro travel through a test data column. It has to stand at global scope and before the
// first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(Filtro)

class TstMensagens : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<AmbienteTeste> amb;
    std::unique_ptr<MensagemController> msg;

    // A list without a value and an empty one give the same result here, so tests that care about
    // the difference look at the list itself.
    static QStringList resumo(const std::optional<QList<Mensagem>>& l) {
        QStringList r;
        if (l)
            for (const Mensagem& m : *l)
                r << QString::number(m.CODINT);
        return r;
    }

    // Only the code matters for writing, since F599MDT stores no name; the failure test gives all
    // its recipients the same one.
    static MensagemUsu usu(int cod, const char* nome) {
        MensagemUsu u;
        u.CODUSU = cod;
        u.NOMUSU = QString::fromUtf8(nome);
        return u;
    }

    // A message from MARIA (15) in company 1, not yet exported. The date is left unset on purpose:
    // enviarMensagem fills it in.
    Mensagem nova(int codInt, const QString& titulo, const QString& corpo) {
        Mensagem m;
        m.CODINT = codInt;
        m.CODEMP = 1;
        m.USUREM = 15;
        m.TITMSG = titulo;
        m.DESMSG = corpo;
        m.SITMSG = QStringLiteral("L");
        m.ENVMSG = QStringLiteral("N");
        return m;
    }

private slots:
    void init() {
        RelogioTeste::defineFuso("America/Sao_Paulo");
        RelogioTeste::defineLocal("2024-03-07T10:00:00");
        amb = std::make_unique<AmbienteTeste>();
        msg = std::make_unique<MensagemController>();
        // Called by hand, as nothing else in these tests does it, and before the controller is
        // first used.
        msg->OnPostConstruct();
        amb->carregaFixture("mensagens.sql");
    }
    void cleanup() {
        // The controller goes before the environment that holds its database.
        msg.reset();
        amb.reset();
    }

    void getId_proximoNumero() {
        // The next number is one above the highest of that company: 500 gives 501 in company 1,
        // company 2 has its own sequence, and company 3, without messages, starts at 1. The number
        // is also left in item(), ready for a new message.
        QCOMPARE(msg->getId("1"), 501);
        QCOMPARE(msg->item().CODINT, 501);
        QCOMPARE(msg->dataProvider()->size(), 1);
        QCOMPARE(msg->getId("2"), 701);
        QCOMPARE(msg->getId("3"), 1);
        QCOMPARE(msg->item().CODINT, 1);
    }

    void getMsgRecebida_listaETextos() {
        QSignalSpy sinal(msg.get(), &MensagemController::dataProviderRecebidaChanged);
        msg->getMsgRecebida("1");
        QCOMPARE(sinal.count(), 1);
        // Newest first; the message whose sender has no user row is not listed.
        QCOMPARE(resumo(msg->dataProviderRecebida()), (QStringList{"498", "500", "497"}));
        const Mensagem& visita = msg->dataProviderRecebida()->at(0);
        QCOMPARE(visita.NOMUSU, QStringLiteral("ANA"));
        QCOMPARE(visita.LSTINF, QStringLiteral("Visita"));
        QCOMPARE(visita.LSTMSG,
                 QStringLiteral("05/03/2024 - ") + visita.DESMSG.left(90) + QStringLiteral("..."));
        // The date and its separator take 13 characters, then come the first 90 of the body and
        // three dots, 106 in all.
        QCOMPARE(visita.LSTMSG.size(), 13 + 90 + 3);
        QCOMPARE(visita.IMGSIT(), QStringLiteral("assets/icons/msgLida.png"));
        const Mensagem& meta = msg->dataProviderRecebida()->at(1);
        // The dots are added to short bodies too. This one already ends in a full stop, hence four
        // in a row.
        QCOMPARE(meta.LSTMSG, QStringLiteral("01/03/2024 - Vinte caracteres ok...."));
        QCOMPARE(meta.IMGSIT(), QStringLiteral("assets/icons/novaMsg.png"));
        QVERIFY(msg->dataProviderRecebida()->at(2).LSTMSG.isNull());
        // The filter is a piece of SQL that uses the query's own alias M. Message 498 is marked
        // 'L' and drops out.
        msg->getMsgRecebida("1", Filtro(QStringLiteral("M.SITMSG <> 'L'")));
        QCOMPARE(resumo(msg->dataProviderRecebida()), (QStringList{"500", "497"}));
        msg->getMsgRecebida("3");
        QVERIFY(!msg->dataProviderRecebida());
    }

    void enviarMensagem_gravaComDataUtc_data() {
        QTest::addColumn<QString>("agoraLocal");
        QTest::addColumn<QString>("datmsg");
        QTest::newRow("de manha: mesmo dia") << "2024-03-07T10:00:00"
                                             << "2024-03-07";
        // São Paulo is three hours behind UTC, so 22:30 on the 7th is 01:30 on the 8th, and the
        // 8th is what gets stored. At 10:00 it is 13:00 UTC, still the same day.
        QTest::newRow("perto da meia-noite: ja e amanha em UTC") << "2024-03-07T22:30:00"
                                                                 << "2024-03-08";
    }
    void enviarMensagem_gravaComDataUtc() {
        QFETCH(QString, agoraLocal);
        QFETCH(QString, datmsg);
        RelogioTeste::defineLocal(agoraLocal);
        const int id = msg->getId("1");
        msg->enviarMensagem(nova(id, "Reunião", "Amanhã às 8h"), {usu(17, "ANA"), usu(16, "JOAO")});
        QCOMPARE(
            amb->linhas("SELECT CODINT, CODEMP, USUREM, TITMSG, DESMSG, DATMSG, SITMSG, ENVMSG FROM F599MSG "
                        "WHERE CODINT = 501"),
            QStringList{QStringLiteral("501|1|15|Reunião|Amanhã às 8h|%1|L|N").arg(datmsg)});
        // Sorting by rowid shows the order of insertion, which is the order of the recipient list
        // and not that of the codes.
        QCOMPARE(amb->linhas("SELECT CODUSU, CODEMP, CODINT FROM F599MDT WHERE CODINT = 501 ORDER BY rowid"),
                 (QStringList{"17|1|501", "16|1|501"}));
        msg->getMsgEnviada("1", "15");
        QCOMPARE(resumo(msg->dataProviderEnviada()), (QStringList{"501", "400"}));
        // Rebuilds the displayed date from the stored one: "2024-03-08" is cut into 08, 03 and
        // 2024 and becomes "08/03/2024".
        QCOMPARE(msg->dataProviderEnviada()->first().LSTMSG,
                 datmsg.mid(8, 2) + "/" + datmsg.mid(5, 2) + "/" + datmsg.left(4) + " - Amanhã às 8h...");
        QCOMPARE(msg->dataProviderEnviada()->first().NOMUSU, QStringLiteral("MARIA"));
    }

    void enviarMensagem_falhaNaoGravaNada_data() {
        QTest::addColumn<int>("codInt");
        QTest::addColumn<QList<int>>("destinatarios");
        QTest::addColumn<int>("recusado");
        // The second 17 fails after the message and two recipients have been written, so those
        // rows have to be undone as well. A zero in the last column means that no trigger is
        // needed to cause the failure.
        QTest::newRow("destinatario repetido") << 501 << QList<int>{17, 16, 17} << 0;
        QTest::newRow("terceiro destinatario recusado") << 501 << QList<int>{17, 16, 18} << 18;
        QTest::newRow("primeiro destinatario recusado") << 501 << QList<int>{18, 16} << 18;
        // Here the message row itself collides with an existing one, before any recipient is
        // written.
        QTest::newRow("numero ja usado") << 500 << QList<int>{17} << 0;
    }
    void enviarMensagem_falhaNaoGravaNada() {
        QFETCH(int, codInt);
        QFETCH(QList<int>, destinatarios);
        QFETCH(int, recusado);
        // In SQLite, RAISE(ABORT) undoes only the statement that failed and leaves the transaction
        // open. The rows written earlier vanish only if enviarMensagem rolls back itself.
        if (recusado)
            amb->executaScript(QStringLiteral("CREATE TRIGGER recusa BEFORE INSERT ON F599MDT "
                                              "WHEN NEW.CODUSU = %1 BEGIN SELECT RAISE(ABORT, 'recusado'); END")
                                   .arg(recusado));
        // Both tables in one snapshot. The recipient rows are padded with empty texts to the nine
        // columns that the union needs, and the sort makes two snapshots comparable.
        const QString todas = QStringLiteral("SELECT 'M', CODINT, CODEMP, USUREM, TITMSG, DESMSG, DATMSG, "
                                             "SITMSG, ENVMSG FROM F599MSG UNION ALL SELECT 'D', CODUSU, "
                                             "CODEMP, CODINT, '', '', '', '', '' FROM F599MDT ORDER BY 1, 2, 3, 4");
        const QStringList antes = amb->linhas(todas);
        QList<MensagemUsu> lista;
        for (int cod : destinatarios)
            lista << usu(cod, "X");
        QVERIFY_THROWS_EXCEPTION(DbError, msg->enviarMensagem(nova(codInt, "Título", "Corpo"), lista));
        QCOMPARE(amb->linhas(todas), antes);
        // A transaction left open would swallow the next send, which would then count as part of
        // it and not be committed.
        QVERIFY(!msg->transacaoAberta());
        // Written again under the next free number, it goes through whole.
        if (recusado)
            amb->executaScript("DROP TRIGGER recusa");
        // Still 501: the failed attempt left no row that would push the number up.
        const int id = msg->getId("1");
        QCOMPARE(id, 501);
        msg->enviarMensagem(nova(id, "Título", "Corpo"), {usu(17, "ANA"), usu(16, "JOAO")});
        QCOMPARE(amb->linhas("SELECT CODUSU FROM F599MDT WHERE CODINT = 501 ORDER BY rowid"),
                 (QStringList{"17", "16"}));
        msg->getMensagemExportacao("1", "15");
        // One text for each of the two recipients, so no remains of the failed attempt are
        // exported.
        QCOMPARE(msg->dataProviderGenerico()->size(), 2);
    }

    void enviarMensagem_dentroDeTransacaoDoChamador() {
        // Inside a transaction already open on the connection, the write belongs to it.
        msg->executaComandoTransacao(QString(), QStringLiteral("I"));
        msg->enviarMensagem(nova(501, "T", "C"), {usu(17, "ANA")});
        // enviarMensagem must not commit what it did not open. The caller's rollback can then
        // still remove both the message and its recipients.
        QVERIFY(msg->transacaoAberta());
        msg->executaComandoTransacao(QString(), QStringLiteral("E"));
        QCOMPARE(amb->valor("SELECT COUNT(*) FROM F599MSG WHERE CODINT = 501").toInt(), 0);
        QCOMPARE(amb->valor("SELECT COUNT(*) FROM F599MDT WHERE CODINT = 501").toInt(), 0);
    }

    void getMsgEnviada_soDoUsuario() {
        msg->getMsgEnviada("1", "16");
        QVERIFY(!msg->dataProviderEnviada());
        // A writer without a user row of his own sees nothing, but his message is still exported.
        Mensagem m = nova(501, "T", "C");
        // Code 44 has no user row. The sent list needs one for the name, while the export goes by
        // the sender's code alone.
        m.USUREM = 44;
        msg->enviarMensagem(m, {usu(16, "JOAO")});
        msg->getMsgEnviada("1", "44");
        QVERIFY(!msg->dataProviderEnviada());
        msg->getMensagemExportacao("1", "44");
        QCOMPARE(msg->dataProviderGenerico()->size(), 1);
    }

    void exportacao_umaPorDestinatario() {
        msg->enviarMensagem(nova(501, "Pedido d'água", "Linha 1\nLinha 2, com 'aspas'"),
                            {usu(17, "ANA"), usu(16, "JOAO"), usu(18, "PEDRO")});
        // A message without recipients is stored but yields no export text, because the export
        // makes one per recipient.
        msg->enviarMensagem(nova(502, "Sem destinatário", "nada"), {});
        // Written by another user of the device: it waits for its writer's own export.
        Mensagem outra = nova(503, "Aviso", "Ok");
        outra.USUREM = 16;
        msg->enviarMensagem(outra, {usu(15, "MARIA")});
        msg->getMensagemExportacao("1", "15");
        QStringList textos;
        for (const Generico& g : *msg->dataProviderGenerico())
            textos << g.TEXTO;
        const QString inicio = QStringLiteral(
            "INSERT INTO F599MSG (USUREM,USUDES,TITMSG,DESMSG,CODEMP,SITMSG,ENVMSG,CODINT)VALUES(");
        // Apostrophes are doubled for the SQL literal and the line break stays as it is. The local
        // number 501 does not appear: the sequence of the receiving database supplies its own.
        // SITMSG and ENVMSG go out as 'N' and 'E', not as the 'L' and 'N' stored here.
        QCOMPARE(textos, (QStringList{inicio + "'15','17','Pedido d''água','Linha 1\nLinha 2, com "
                                               "''aspas''','1','N','E',SQCMSG1.NEXTVAL)",
                                      inicio + "'15','16','Pedido d''água','Linha 1\nLinha 2, com "
                                               "''aspas''','1','N','E',SQCMSG1.NEXTVAL)",
                                      inicio + "'15','18','Pedido d''água','Linha 1\nLinha 2, com "
                                               "''aspas''','1','N','E',SQCMSG1.NEXTVAL)"}));
        msg->getMensagemExportacao("1", "16");
        QCOMPARE(msg->dataProviderGenerico()->size(), 1);
        QCOMPARE(msg->dataProviderGenerico()->first().TEXTO,
                 inicio + "'16','15','Aviso','Ok','1','N','E',SQCMSG1.NEXTVAL)");
        // Nothing unsent in company 2; received and returned messages are never exported.
        msg->getMensagemExportacao("2", "19");
        QVERIFY(!msg->dataProviderGenerico());
    }

    void exportacao_semNadaNula() {
        msg->getMensagemExportacao("1", "15");
        // The fixture does hold a message sent by user 15, number 400, but it is not waiting for
        // export.
        QVERIFY(!msg->dataProviderGenerico());
    }

    void getUsuMsg_data() {
        QTest::addColumn<QString>("centro");
        QTest::addColumn<Filtro>("filtro");
        QTest::addColumn<QStringList>("esperado");
        QTest::newRow("do centro, por nome, sem o codigo 0")
            << "10" << Filtro() << QStringList{"17 ANA", "16 JOAO", "15 MARIA"};
        QTest::newRow("outro centro") << "20" << Filtro() << QStringList{"18 PEDRO"};
        // nomeComeca is static, so it can be called here, before init has created msg.
        QTest::newRow("nome comeca com, sem caixa")
            << "10" << MensagemController::nomeComeca("jo") << QStringList{"16 JOAO"};
        QTest::newRow("comeco vazio: todos")
            << "10" << MensagemController::nomeComeca("") << QStringList{"17 ANA", "16 JOAO", "15 MARIA"};
        // As a wildcard, "%A" would also find ANA and MARIA. Taken literally, no name begins with
        // it.
        QTest::newRow("curinga digitado e literal")
            << "10" << MensagemController::nomeComeca("%A") << QStringList{};
        QTest::newRow("centro sem ninguem") << "30" << Filtro() << QStringList{};
    }
    void getUsuMsg() {
        QFETCH(QString, centro);
        QFETCH(Filtro, filtro);
        QFETCH(QStringList, esperado);
        msg->getUsuMsg("1", centro, filtro);
        QStringList r;
        if (msg->dataProviderUsuMsg())
            for (const MensagemUsu& u : *msg->dataProviderUsuMsg())
                r << QString::number(u.CODUSU) + " " + u.NOMUSU;
        QCOMPARE(r, esperado);
        // When nobody is found the list has no value, so a caller has to test it before going
        // through it.
        QCOMPARE(msg->dataProviderUsuMsg().has_value(), !esperado.isEmpty());
    }

    void getDstMsg_porNome() {
        msg->getDstMsg("1", "400");
        QStringList r;
        for (const MensagemDst& d : *msg->dataProviderDstMsg())
            r << QStringLiteral("%1|%2|%3|%4").arg(d.CODUSU).arg(d.CODEMP).arg(d.CODINT).arg(d.NOMUSU);
        // Sorted by name, so ANA (17) comes before JOAO (16).
        QCOMPARE(r, (QStringList{"17|1|400|ANA", "16|1|400|JOAO"}));
        msg->getDstMsg("1", "498");
        QVERIFY(!msg->dataProviderDstMsg());
    }

    void exibirDestinatarioMsg() {
        // The break stands between the names and not after the last one, so a single name comes
        // back unchanged.
        QCOMPARE(
            MensagemController::exibirDestinatarioMsg({usu(17, "ANA"), usu(16, "JOAO"), usu(15, "MARIA")}),
            QStringLiteral("ANA\nJOAO\nMARIA"));
        QCOMPARE(MensagemController::exibirDestinatarioMsg({usu(17, "ANA")}), QStringLiteral("ANA"));
        QCOMPARE(MensagemController::exibirDestinatarioMsg({}), QString(""));
    }

    void atualizaMsgLida_eDeleta() {
        const QStringList antes = amb->linhas("SELECT * FROM F599MSG ORDER BY CODEMP, CODINT");
        // A number that does not exist changes no row and raises no error, for marking as read and
        // for deleting alike.
        msg->atualizaMsgLida("1", "9999");
        msg->deletaMsg("1", "9999");
        // The number alone does not identify a message; the company has to match too.
        msg->atualizaMsgLida("2", "500"); // right number, wrong company
        QCOMPARE(amb->linhas("SELECT * FROM F599MSG ORDER BY CODEMP, CODINT"), antes);

        msg->atualizaMsgLida("1", "500");
        QCOMPARE(amb->valor("SELECT SITMSG FROM F599MSG WHERE CODINT = 500").toString(), QStringLiteral("L"));
        msg->deletaMsg("1", "400");
        QCOMPARE(amb->valor("SELECT COUNT(*) FROM F599MSG WHERE CODINT = 400").toInt(), 0);
        // Deleting 400 also removed its recipients 17 and 16. The only row left belongs to message
        // 500.
        QCOMPARE(amb->linhas("SELECT CODUSU || '/' || CODINT FROM F599MDT ORDER BY rowid"),
                 QStringList{"15/500"});
    }

    void item_vazioAposConstrucao() {
        // Before the first getId the item is blank and the list has no value, even though the
        // fixture is already loaded.
        QCOMPARE(msg->item().CODINT, 0);
        QVERIFY(msg->item().TITMSG.isNull());
        QVERIFY(!msg->dataProvider());
    }
};

// No screen is involved, so an application object without GUI is enough.
QTEST_GUILESS_MAIN(TstMensagens)
#include "tst_mensagens.moc"
