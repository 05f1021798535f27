// The message list and form driven through their classes: the two lists and their single
// selection, viewing (read mark, recipients), choosing recipients, the send checks and writing.
#include "controllers/MensagemController.h"
#include "tst_telas_comum.h"
#include "views/CadastroMensagens.h"
#include "views/Mensagens.h"
#include "views/componentes/Cores.h"

#include <QTest>

// Drives the message list and form by calling their click handlers directly, then checks the
// result in the controller's lists, the popups and the database rows. Every test begins with
// lista() or with nova(), which goes through lista(), so each one starts from a bench freshly
// loaded with mensagens.sql. The ids and counts expected below, such as six rows in F599MSG, rest
// on that script. The bench b is the one shared member, and cleanup() dismantles it between tests.
class TstTelasMensagens : public QObject {
    Q_OBJECT
private:
    BancadaTelas b;

    // An absent list and an empty one both come out as an empty result, so a comparison cannot
    // tell them apart.
    QStringList numeros(const std::optional<QList<Mensagem>>& l) {
        QStringList r;
        if (l)
            for (const Mensagem& m : *l)
                r << QString::number(m.CODINT);
        return r;
    }
    QStringList enviadas() { return numeros(b.tv->mensagemController()->dataProviderEnviada()); }
    QStringList recebidas() { return numeros(b.tv->mensagemController()->dataProviderRecebida()); }
    // Finds the row by id, so tests do not depend on the sort order: 500 gives row 1 in the
    // starting list 498, 500, 497. Gives -1 when the id is absent.
    int indiceRecebida(int codInt) { return int(recebidas().indexOf(QString::number(codInt))); }
    Mensagens* lista() {
        b.monta({"mensagens.sql"});
        return b.abre<Mensagens>("Mensagens");
    }
    // Reaches the form through the list's own button, so the list lies behind it for the tests
    // that go back.
    CadastroMensagens* nova() {
        lista()->btNovo_clickHandler();
        return b.tv->navegador().atual<CadastroMensagens>();
    }
    // Gives the row that spinnerUsuario_clickHandler expects. It reads the controller's current
    // user list, so the tests open the callout first; with no list or no match it gives -1.
    int indiceUsuario(const QString& nome) {
        const auto& l = b.tv->mensagemController()->dataProviderUsuMsg();
        for (int i = 0; l && i < l->size(); ++i)
            if (l->at(i).NOMUSU == nome)
                return i;
        return -1;
    }

private slots:
    // Qt Test runs this after each test and each data row, even when a failed QCOMPARE has left
    // the test early.
    void cleanup() { b.desmonta(); }

    void lista_enviadasERecebidas() {
        auto* t = lista();
        QCOMPARE(enviadas(), QStringList{"400"});
        QCOMPARE(recebidas(), (QStringList{"498", "500", "497"}));
        t->setSelEnviada(0);
        t->setSelRecebida(1);
        QCOMPARE(t->selEnviada(), -1); // one selection across both lists
        // Repeated in the other direction, since each list has to clear the other's selection.
        t->setSelEnviada(0);
        QCOMPARE(t->selRecebida(), -1);
    }

    void abrir_semSelecaoEscreveNova() {
        auto* t = lista();
        t->btVisualizar_clickHandler();
        auto* f = b.tv->navegador().atual<CadastroMensagens>();
        QVERIFY(f->novo());
        QCOMPARE(f->usuRem(), QStringLiteral("MARIA"));
        // One past 500, the highest id in the two lists; the form holds this number before
        // anything is saved.
        QCOMPARE(f->msgVo().CODINT, 501);
        QCOMPARE(f->msgVo().SITMSG + f->msgVo().ENVMSG, QStringLiteral("LN"));
        QCOMPARE(f->msgVo().USUREM, 15);
    }

    void abrir_recebidaNaoLidaMarcaLida() {
        auto* t = lista();
        t->setSelRecebida(indiceRecebida(500));
        t->btVisualizar_clickHandler();
        auto* f = b.tv->navegador().atual<CadastroMensagens>();
        QVERIFY(!f->novo());
        QCOMPARE(f->usuRem(), QStringLiteral("JOAO"));
        QCOMPARE(f->titMsg(), QStringLiteral("Meta de março"));
        QCOMPARE(f->usuDst(), QStringLiteral("MARIA"));
        // The read mark must reach the table as soon as the message is opened, before going back.
        QCOMPARE(b.amb->valor("SELECT SITMSG FROM F599MSG WHERE CODINT = 500").toString(),
                 QStringLiteral("L"));
        f->setTitMsg("mudou"); // read-only
        QCOMPARE(f->titMsg(), QStringLiteral("Meta de março"));
        f->btVoltar_clickHandler();
        const auto& r = b.tv->mensagemController()->dataProviderRecebida();
        // The row is looked up again after the return, and its icon must now reflect the read
        // mark.
        QCOMPARE(r->at(indiceRecebida(500)).IMGSIT(), QStringLiteral("assets/icons/msgLida.png"));
    }

    void abrir_enviadaMostraDestinatariosPorNome() {
        auto* t = lista();
        t->setSelEnviada(0);
        t->btVisualizar_clickHandler();
        auto* f = b.tv->navegador().atual<CadastroMensagens>();
        QCOMPARE(f->usuDst(), QStringLiteral("ANA\nJOAO"));
        QCOMPARE(f->arrayUsuarios().size(), 2);
    }

    void abrir_recebidaSemDestinatariosMostraOUsuario() {
        auto* t = lista();
        t->setSelRecebida(indiceRecebida(498));
        t->btVisualizar_clickHandler();
        QCOMPARE(b.tv->navegador().atual<CadastroMensagens>()->usuDst(), QStringLiteral("MARIA"));
    }

    void excluir() {
        auto* t = lista();
        t->btDeletar_clickHandler();
        QCOMPARE(b.alerta(), QStringLiteral("Confirma a exclusão da mensagem?"));
        QCOMPARE(b.tituloAlerta(), QStringLiteral("Informação"));
        // The question appears even with no selection, so it is the confirmation that must cope
        // with it.
        b.popups().okTopo(); // nothing selected: nothing happens
        QCOMPARE(b.amb->valor("SELECT COUNT(*) FROM F599MSG").toInt(), 6);
        t->setSelRecebida(indiceRecebida(500));
        t->btDeletar_clickHandler();
        b.popups().cancelaTopo();
        QCOMPARE(b.amb->valor("SELECT COUNT(*) FROM F599MSG").toInt(), 6);
        // The row is not selected again: cancelling has to keep the selection, or this second
        // attempt would delete nothing.
        t->btDeletar_clickHandler();
        b.popups().okTopo();
        QCOMPARE(recebidas(), (QStringList{"498", "497"}));
        // The recipient rows must go together with their message.
        QCOMPARE(b.amb->valor("SELECT COUNT(*) FROM F599MDT WHERE CODINT = 500").toInt(), 0);
    }

    void destinatarios_repetidoRecusado() {
        auto* f = nova();
        f->calloutButtonAdd_openHandler();
        QCOMPARE(f->usuarios().size(), 3); // ANA, JOAO, MARIA of cost centre 10
        f->spinnerUsuario_clickHandler(indiceUsuario("JOAO"));
        f->spinnerUsuario_clickHandler(indiceUsuario("JOAO"));
        QCOMPARE(b.alerta(), QStringLiteral("Usuário já selecionado!"));
        QCOMPARE(b.tituloAlerta(), QStringLiteral("Erro"));
        QCOMPARE(f->usuDst(), QStringLiteral("JOAO"));
        f->spinnerUsuario_clickHandler(indiceUsuario("ANA"));
        QCOMPARE(f->usuDst(), QStringLiteral("JOAO\nANA")); // in the order chosen
        // The index counts within the chosen recipients, not the user list: row 0 of JOAO, ANA is
        // JOAO, so ANA remains.
        f->spinnerUsuarioRemove_clickHandler(0);
        QCOMPARE(f->usuDst(), QStringLiteral("ANA"));
        f->btRemoveAll_clickHandler();
        QCOMPARE(f->usuDst(), QString(""));
        QVERIFY(f->arrayUsuarios().isEmpty());
    }

    void destinatarios_todosEDepoisQualquerUmERepetido() {
        auto* f = nova();
        // Works without opening the callout; it is opened afterwards only so that indiceUsuario()
        // has a list to search.
        f->btAddAll_clickHandler();
        QCOMPARE(f->usuDst(), QStringLiteral("ANA\nJOAO\nMARIA"));
        f->calloutButtonAdd_openHandler();
        for (const char* nome : {"ANA", "JOAO", "MARIA"}) {
            // Without this, the alert left by the previous name could satisfy the check for the
            // next one.
            b.popups().limpaHistorico();
            f->spinnerUsuario_clickHandler(indiceUsuario(nome));
            QCOMPARE(b.alerta(), QStringLiteral("Usuário já selecionado!"));
        }
    }

    void busca_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("quantos");
        QTest::newRow("inicio do nome sem caixa") << "jo" << 1;
        QTest::newRow("so brancos lista todos") << "   " << 3;
        // Were the percent sign treated as a wildcard, this row would list all three users instead
        // of none.
        QTest::newRow("curinga literal") << "%" << 0;
    }
    void busca() {
        QFETCH(QString, texto);
        QFETCH(int, quantos);
        auto* f = nova();
        // Opening already lists three users, so the rows expecting 1 and 0 prove that the search
        // narrowed the list.
        f->calloutButtonAdd_openHandler();
        f->setSearchDES(texto);
        f->btListar_clickHandler();
        QCOMPARE(f->usuarios().size(), quantos);
    }

    void enviar_semNadaTresLinhasETresCores() {
        auto* f = nova();
        // A title made only of blanks counts as missing.
        f->setTitMsg("   ");
        f->btEnviar_clickHandler();
        QCOMPARE(b.tituloAlerta(), QStringLiteral("Erro"));
        QCOMPARE(
            b.alerta(),
            QStringLiteral("Informe o destinatário.\nInforme o título.\nInforme o corpo da mensagem.\n"));
        for (const char* c : {"usuDst", "titMsg", "desMsg"})
            QCOMPARE(f->cor(c), Cores::erro());
        QCOMPARE(b.amb->valor("SELECT COUNT(*) FROM F599MSG").toInt(), 6);
        QCOMPARE(b.nomeTela(), QStringLiteral("CadastroMensagens"));
    }

    void enviar_gravaEVoltaParaALista() {
        auto* f = nova();
        f->calloutButtonAdd_openHandler();
        f->spinnerUsuario_clickHandler(indiceUsuario("JOAO"));
        f->spinnerUsuario_clickHandler(indiceUsuario("ANA"));
        f->setTitMsg(" Reunião ");
        f->setDesMsg("Amanhã às 9h.");
        f->btEnviar_clickHandler();
        QCOMPARE(b.tituloAlerta(), QStringLiteral("Informação"));
        QCOMPARE(b.alerta(), QStringLiteral("Mensagem enviada com sucesso!"));
        QCOMPARE(b.nomeTela(), QStringLiteral("Mensagens"));
        // The title keeps its outer spaces: blanks matter to the check for a missing title but are
        // not trimmed on saving.
        QCOMPARE(b.amb->linhas("SELECT CODINT, CODEMP, USUREM, TITMSG, DESMSG, SITMSG, ENVMSG FROM F599MSG "
                               "WHERE CODINT = 501"),
                 QStringList{"501|1|15| Reunião |Amanhã às 9h.|L|N"});
        // Sorting by rowid follows the order of insertion, so this checks the sequence in which
        // recipients were written as well as who they are.
        QCOMPARE(b.amb->linhas("SELECT CODUSU FROM F599MDT WHERE CODINT = 501 ORDER BY rowid"),
                 (QStringList{"16", "17"}));
        QVERIFY(enviadas().contains("501"));
    }

    void enviar_falhaAoGravar_semMensagemDeSucesso() {
        auto* f = nova();
        f->btAddAll_clickHandler();
        f->setTitMsg("T");
        f->setDesMsg("D");
        // Dropped only once the form is complete, so the send checks pass and the failure comes
        // from writing the recipients.
        b.amb->executaScript("DROP TABLE F599MDT");
        b.popups().limpaHistorico();
        f->btEnviar_clickHandler();
        QCOMPARE(b.tituloAlerta(), QStringLiteral("Erro"));
        QVERIFY(!b.popups().historico().contains(QStringLiteral("Mensagem enviada com sucesso!")));
        QCOMPARE(b.nomeTela(), QStringLiteral("CadastroMensagens"));
        // Still six: the message row must not survive when its recipients cannot be stored.
        QCOMPARE(b.amb->valor("SELECT COUNT(*) FROM F599MSG").toInt(), 6);
    }

    void voltar_naoGrava() {
        auto* f = nova();
        // The form is filled in completely, so a missing field cannot be the reason why nothing is
        // saved.
        f->btAddAll_clickHandler();
        f->setTitMsg("T");
        f->setDesMsg("D");
        f->btVoltar_clickHandler();
        QCOMPARE(b.amb->valor("SELECT COUNT(*) FROM F599MSG").toInt(), 6);
    }
};

// Supplies main(). The .moc include after it is needed because a class with Q_OBJECT is defined in
// a source file rather than a header.
QTEST_MAIN(TstTelasMensagens)
#include "tst_telas_mensagens.moc"
