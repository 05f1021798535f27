// The remoting client against the test company server on loopback port 911: the ten operations
// with their arguments and result shapes, every kind of transport trouble as a fault with a
// code and a detail, abandoned calls, and the fallback hosts 127.0.0.2 to 127.0.0.5.
#include "EmpresaExemplo.h"
#include "RespostasHostis.h"
#include "ServidorEmpresa.h"
#include "platform/remoting/ServicoSincronizacao.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <functional>

using Op = ServicoSincronizacao::Operacao;
// QFETCH and the data columns store their values through Qt's meta-type system, so the custom
// types used as columns are declared here, at global scope and ahead of their first use.
Q_DECLARE_METATYPE(ServicoSincronizacao::Operacao)
Q_DECLARE_METATYPE(ServidorEmpresa::Roteiro)
using Chamador = std::function<void(ServicoSincronizacao&)>;
// A row can carry a whole call as a function, which lets operations with different argument lists
// share a single test body.
Q_DECLARE_METATYPE(Chamador)

namespace {
const QString Servico = QStringLiteral("VendasSul");

// Appends each inner list as one element instead of joining them: listas({{"A"}}) is a list of
// length 1 whose element is the string list ("A"), and listas({}) is an empty list.
QVariantList listas(std::initializer_list<QStringList> l) {
    QVariantList v;
    for (const QStringList& i : l)
        v.append(i);
    return v;
}
} // namespace

// Qt Test runs the private slots as tests. A slot named with the suffix _data supplies the rows
// for the slot of the same name without it, and init and cleanup run around each row, not once per
// function.
class TstRedeRemoting : public QObject {
    Q_OBJECT
private:
    // Built anew by init and dropped by cleanup, so the recorded calls start from zero in each
    // row. The tests rely on this when they compare chamadas().size() with 1 or 2.
    std::unique_ptr<ServidorEmpresa> servidor;

    // How one call ended. If neither signal came, the defaults stay and falha.codigo holds the
    // marker that espera puts there.
    struct Fim {
        bool resultado = false;
        QVariant valor;
        FalhaRemota falha;
        Op op{};
        bool naThreadDaInterface = false;
    };
    // Waits for the one signal that ends the call.
    static Fim espera(ServicoSincronizacao& s, int ms = 10000) {
        // The callers start the call first and enter here afterwards, so the signal has to come
        // later, through the event loop. One emitted inside the call itself would be missed and
        // reported as no signal.
        Fim fim;
        int sinais = 0;
        // Connected without a context object, the lambda runs directly in whichever thread emits
        // the signal. That is what makes the thread comparison meaningful; a queued connection
        // would hide a signal sent from another thread.
        auto c1 = QObject::connect(&s, &ServicoSincronizacao::resultado, [&](Op op, const QVariant& v) {
            ++sinais;
            fim = {true, v, {}, op, QThread::currentThread() == qApp->thread()};
        });
        auto c2 = QObject::connect(&s, &ServicoSincronizacao::falha, [&](Op op, const FalhaRemota& f) {
            ++sinais;
            fim = {false, {}, f, op, QThread::currentThread() == qApp->thread()};
        });
        // qWaitFor keeps the event loop turning, which the network replies need. The default of
        // 10000 ms is shorter than the client's default limit of 30000 ms, so a test that expects
        // a time-out must lower that limit with setTempoLimite.
        const bool chegou = QTest::qWaitFor([&] { return sinais > 0; }, ms);
        // Both lambdas hold references to locals of this function while the service lives on. Left
        // connected, they would write to dead variables at the next signal, and some tests call
        // espera several times on one service.
        QObject::disconnect(c1);
        QObject::disconnect(c2);
        // A marker instead of an empty code, so that a failed check prints why it failed.
        // hostInvalido_ehFalha compares against this exact text.
        if (!chegou)
            fim.falha.codigo = QStringLiteral("(nenhum sinal)");
        return fim;
    }

private slots:
    void init() {
        servidor = std::make_unique<ServidorEmpresa>();
        // Another program on this machine may still hold the port for a moment: wait for it.
        const bool escutando = QTest::qWaitFor(
            [&] { return servidor->escuta(QHostAddress(QStringLiteral("127.0.0.1"))); }, 30000);
        // When this check fails, Qt Test does not run the test body, so no test goes on with a
        // server that is not listening.
        QVERIFY2(escutando, qPrintable(servidor->erro()));
    }
    void cleanup() { servidor.reset(); }

    void endpointDoHost() {
        QCOMPARE(ServicoSincronizacao::endpoint("10.0.0.7"),
                 QStringLiteral("http://10.0.0.7:911/brumaltenda/AMF/amfphp/gateway.php"));
        // Only the configuration is read here; no call is made, so the host name need not resolve.
        ServicoSincronizacao s("srv.exemplo", Servico);
        QCOMPARE(s.remoto()->destination(), QStringLiteral("amfphp"));
        QCOMPARE(s.remoto()->source(), Servico);
        QCOMPARE(s.remoto()->tempoLimite(), 30000);
    }

    // A row gives the call, the operation it must report, the arguments the server must see and
    // the reply it is told to send.
    void operacoes_data() {
        QTest::addColumn<Chamador>("chamada");
        QTest::addColumn<Op>("op");
        QTest::addColumn<QVariantList>("argumentos");
        QTest::addColumn<QVariant>("resposta");

        // Two inner lists of different lengths, 2 and 1, so that a reader which flattened or
        // regrouped them would be noticed. The second one carries accented text.
        const QVariant passo = listas({{"INSERT INTO T VALUES (1)", "INSERT INTO T VALUES (2)"},
                                       {QStringLiteral("INSERT INTO T VALUES ('SÃO PAULO')")}});
        // Five arguments go out and five are compared: the empty ones must keep their places.
        QTest::newRow("atualizaUsuario")
            << Chamador([](ServicoSincronizacao& s) { s.atualizaUsuario("JOAO", "x9!", "", "N", ""); })
            << Op::AtualizaUsuario << QVariantList{"JOAO", "x9!", "", "N", ""}
            << QVariant(QVariantList{"INSERT INTO F599USU (CODUSU, NOMUSU) VALUES (15, 'JOAO')"});
        // The commands travel as one argument. The expected argument list has length 1, and its
        // element is a list of two strings.
        QTest::newRow("comandoExporta")
            << Chamador([](ServicoSincronizacao& s) { s.comandoExporta({"INSERT INTO A VALUES (1)", "UPDATE B"}); })
            << Op::ComandoExporta << QVariantList{QVariantList{"INSERT INTO A VALUES (1)", "UPDATE B"}}
            << QVariant("OK");
        QTest::newRow("atualizaCidade") << Chamador([](ServicoSincronizacao& s) { s.atualizaCidade(); })
                                        << Op::AtualizaCidade << QVariantList{} << passo;
        QTest::newRow("atualizaTabelaVenda")
            << Chamador([](ServicoSincronizacao& s) { s.atualizaTabelaVenda("1", "150"); })
            << Op::AtualizaTabelaVenda << QVariantList{"1", "150"} << passo;
        QTest::newRow("atualizaOperacaoCliente")
            << Chamador([](ServicoSincronizacao& s) { s.atualizaOperacaoCliente("1", "150"); })
            << Op::AtualizaOperacaoCliente << QVariantList{"1", "150"} << passo;
        QTest::newRow("atualizaPedido") << Chamador([](ServicoSincronizacao& s) { s.atualizaPedido("2", "7"); })
                                        << Op::AtualizaPedido << QVariantList{"2", "7"} << passo;
        QTest::newRow("atualizaProduto") << Chamador([](ServicoSincronizacao& s) { s.atualizaProduto("1", "150"); })
                                         << Op::AtualizaProduto << QVariantList{"1", "150"} << passo;
        // An empty list is a valid result: the call must end in resultado and read back as zero
        // lists, not as a fault.
        QTest::newRow("atualizaCliente") << Chamador([](ServicoSincronizacao& s) { s.atualizaCliente("1", "150"); })
                                         << Op::AtualizaCliente << QVariantList{"1", "150"}
                                         << QVariant(QVariantList{});
        QTest::newRow("atualizaDados")
            << Chamador([](ServicoSincronizacao& s) { s.atualizaDados("1", "150", "15"); }) << Op::AtualizaDados
            << QVariantList{"1", "150", "15"} << passo;
        QTest::newRow("atualizaRelatorio")
            << Chamador([](ServicoSincronizacao& s) { s.atualizaRelatorio("1", "150"); }) << Op::AtualizaRelatorio
            << QVariantList{"1", "150"} << passo;
    }
    void operacoes() {
        QFETCH(Chamador, chamada);
        QFETCH(Op, op);
        QFETCH(QVariantList, argumentos);
        QFETCH(QVariant, resposta);
        // This name both selects the operation to program on the server and is compared below with
        // the name that arrived.
        const QString nome = ServicoSincronizacao::nome(op);
        // The reply is programmed before the call; without one the server would answer with a
        // fault, as semRoteiroNemFonte_ehFalhaDeMetodo shows.
        servidor->programa(nome, ServidorEmpresa::resultado(resposta));

        ServicoSincronizacao s("127.0.0.1", Servico);
        chamada(s);
        const Fim fim = espera(s);
        QVERIFY2(fim.resultado, qPrintable(fim.falha.codigo + " " + fim.falha.detalhe));
        QCOMPARE(fim.op, op);
        QVERIFY(fim.naThreadDaInterface);

        // The size is checked before first(), which must not be called on an empty list; a failed
        // QCOMPARE leaves the function at once.
        QCOMPARE(servidor->chamadas().size(), 1);
        const ServidorEmpresa::Chamada& c = servidor->chamadas().first();
        QCOMPARE(c.operacao, nome);
        QCOMPARE(c.origem, Servico);
        QCOMPARE(c.destino, QStringLiteral("amfphp"));
        QCOMPARE(c.argumentos, argumentos);

        // The shape each result is read in.
        switch (op) {
        // The user update answers with one flat list of commands, unlike the steps in the default
        // branch, which answer with a list of lists.
        case Op::AtualizaUsuario: {
            const auto l = ServicoSincronizacao::comoLista(fim.valor);
            QVERIFY(l);
            QCOMPARE(l->value(0).toString(), QStringLiteral("INSERT INTO F599USU (CODUSU, NOMUSU) VALUES (15, 'JOAO')"));
            break;
        }
        case Op::ComandoExporta: QCOMPARE(ServicoSincronizacao::comoTexto(fim.valor), QStringLiteral("OK")); break;
        // The other eight operations share the list-of-lists shape. On a mismatch comoListas
        // returns nothing and fills erro, which becomes the failure message.
        default: {
            QString erro;
            const auto l = ServicoSincronizacao::comoListas(fim.valor, &erro);
            QVERIFY2(l, qPrintable(erro));
            // The expected value is rebuilt from the row's own reply: passo becomes two string
            // lists of 2 and 1 commands, and the empty reply of atualizaCliente becomes an empty
            // list.
            QList<QStringList> esperado;
            for (const QVariant& v : resposta.toList())
                esperado.append(v.toStringList());
            QCOMPARE(*l, esperado);
        }
        }
    }

    // The gateway reads the body as AMF only under its content type; Portuguese text in the
    // arguments and in the result arrives as it was typed.
    void pedidoHttp_tipoETextoAcentuado() {
        servidor->programa("comandoExporta", ServidorEmpresa::resultado(QStringLiteral("Ação concluída")));
        ServicoSincronizacao s("127.0.0.1", Servico);
        const QStringList comandos{QStringLiteral("UPDATE F520CLI SET NOMCLI = 'JOSÉ DA CONCEIÇÃO'"),
                                   QStringLiteral("INSERT INTO F540MSG VALUES ('Atenção: São Paulo')")};
        s.comandoExporta(comandos);
        const Fim fim = espera(s);
        QVERIFY2(fim.resultado, qPrintable(fim.falha.codigo + " " + fim.falha.detalhe));
        QCOMPARE(ServicoSincronizacao::comoTexto(fim.valor), QStringLiteral("Ação concluída"));
        QCOMPARE(servidor->chamadas().size(), 1);
        const ServidorEmpresa::Chamada& c = servidor->chamadas().first();
        QCOMPARE(c.tipoConteudo, QByteArrayLiteral("application/x-amf"));
        // The explicit QVariant keeps the two commands together as a single argument that is
        // itself a list.
        QCOMPARE(c.argumentos, (QVariantList{QVariant(QVariantList(comandos.cbegin(), comandos.cend()))}));
    }

    // The body goes out in many pieces of the network stack's own size; all of it arrives once.
    void exportacaoGrande_chegaIntacta() {
        servidor->programa("comandoExporta", ServidorEmpresa::resultado("OK"));
        QStringList comandos;
        // arg replaces both places marked %1, so i = 7 gives (900, 7, 'Atenção nº 7'). As the
        // texts all differ, a lost, repeated or swapped piece of the body breaks the comparison.
        for (int i = 0; i < 30000; ++i)
            comandos.append(QStringLiteral("INSERT INTO F530IPF VALUES (900, %1, 'Atenção nº %1')").arg(i));
        ServicoSincronizacao s("127.0.0.1", Servico);
        s.comandoExporta(comandos);
        // Sending, decoding and recording 30000 commands takes longer than the other calls, hence
        // a wait of 30000 ms instead of the default.
        const Fim fim = espera(s, 30000);
        QVERIFY2(fim.resultado, qPrintable(fim.falha.codigo + " " + fim.falha.detalhe));
        QCOMPARE(servidor->chamadas().size(), 1);
        QCOMPARE(servidor->chamadas().first().argumentos,
                 (QVariantList{QVariant(QVariantList(comandos.cbegin(), comandos.cend()))}));
    }

    // Works on RemoteObject directly, without the service class, and keeps two calls in flight
    // together to show that each operation's outcome reaches its own signals.
    void operacaoNomeada_sinaisProprios() {
        servidor->programa("atualizaCidade", ServidorEmpresa::resultado(listas({{"A"}})));
        servidor->programa("atualizaProduto", ServidorEmpresa::falha("sem produtos"));
        RemoteObject ro;
        ro.setDestination("amfphp");
        ro.setSource(Servico);
        ro.setEndpoint(ServicoSincronizacao::endpoint("127.0.0.1"));
        // The spies attach to the object returned here, while envia goes through another lookup by
        // the same name further down. The test therefore depends on operacao returning the same
        // object for the same name.
        QSignalSpy cidadeOk(ro.operacao("atualizaCidade"), &OperacaoRemota::resultado);
        QSignalSpy cidadeFalha(ro.operacao("atualizaCidade"), &OperacaoRemota::falha);
        QSignalSpy produtoOk(ro.operacao("atualizaProduto"), &OperacaoRemota::resultado);
        QSignalSpy produtoFalha(ro.operacao("atualizaProduto"), &OperacaoRemota::falha);
        ro.operacao("atualizaCidade")->envia();
        ro.operacao("atualizaProduto")->envia({"1", "150"});
        // The sum reaches 2 once one call has succeeded and the other has failed, in whichever
        // order they end. The two spies for the opposite outcomes are then expected to be empty.
        QTRY_COMPARE_WITH_TIMEOUT(cidadeOk.size() + produtoFalha.size(), 2, 10000);
        QCOMPARE(cidadeFalha.size(), 0);
        QCOMPARE(produtoOk.size(), 0);
        // The first first() picks the emission and the second its first argument.
        QCOMPARE(ServicoSincronizacao::comoListas(cidadeOk.first().first()), (QList<QStringList>{{"A"}}));
        QCOMPARE(produtoFalha.first().first().value<FalhaRemota>().detalhe, QStringLiteral("sem produtos"));
        QCOMPARE(ro.emCurso(), 0);
    }

    // The detalhe column is a fragment looked up with contains, so a row need not repeat the whole
    // message; codigo must match exactly.
    void falhas_data() {
        QTest::addColumn<ServidorEmpresa::Roteiro>("roteiro");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("detalhe");
        // No code or detail is given here, so the fault is expected to carry the code "0" as text
        // and the message itself as its detail.
        QTest::newRow("falha do servico, codigo numerico")
            << ServidorEmpresa::falha("falha no servidor") << "0" << "falha no servidor";
        QTest::newRow("falha do servico com detalhe")
            << ServidorEmpresa::falha("falhou", "Server.Processing", "linha 12") << "Server.Processing" << "linha 12";
        QTest::newRow("HTTP 500") << ServidorEmpresa::http500() << FalhaRemota::StatusHttp << "HTTP 500";
        // The server waits 3000 ms while falhas lowers the client's limit to 500 ms, which the
        // message reports as 0.5 segundos.
        QTest::newRow("tempo esgotado") << ServidorEmpresa::atraso(3000, listas({})) << FalhaRemota::TempoEsgotado
                                        << "não respondeu em 0.5 segundos";
        QTest::newRow("conexao fechada") << ServidorEmpresa::fechaConexao() << FalhaRemota::ConexaoEncerrada
                                         << "encerrou a conexão";
        QTest::newRow("conexao reiniciada") << ServidorEmpresa::reiniciaConexao() << FalhaRemota::ConexaoEncerrada
                                            << "encerrou a conexão";
        QTest::newRow("lixo no lugar de AMF") << ServidorEmpresa::lixo() << FalhaRemota::RespostaInvalida
                                              << "Resposta AMF inválida no byte";
        // An empty body has the same code as garbage; the detail is what tells the two apart.
        QTest::newRow("corpo vazio") << ServidorEmpresa::lixo(QByteArray()) << FalhaRemota::RespostaInvalida
                                     << "Resposta vazia";
        QTest::newRow("AMF truncado")
            << ServidorEmpresa::lixo(QByteArray::fromHex("000000000001000b2f312f6f6e526573756c7400000000")) << FalhaRemota::RespostaInvalida
            << "excede";
        // This row and the next expect an oversized reply to be refused with the code used for
        // garbage, and they differ in the words of the detail.
        QTest::newRow("texto referenciado um milhao de vezes")
            << ServidorEmpresa::lixo(RespostasHostis::pacote(RespostasHostis::textoReferenciado(1 << 20, 1000000, 1000)))
            << FalhaRemota::RespostaInvalida << "se expande";
        QTest::newRow("objetos pequenos com os mesmos traits")
            << ServidorEmpresa::lixo(RespostasHostis::pacote(RespostasHostis::objetosComOsMesmosTraits(8 << 20)))
            << FalhaRemota::RespostaInvalida << "bytes decodificados";
    }
    void falhas() {
        QFETCH(ServidorEmpresa::Roteiro, roteiro);
        QFETCH(QString, codigo);
        QFETCH(QString, detalhe);
        servidor->programa("atualizaPedido", roteiro);
        ServicoSincronizacao s("127.0.0.1", Servico);
        // A short time-out only where the server is told to be late, so a busy machine cannot turn
        // another row into a time-out.
        if (roteiro.tipo == ServidorEmpresa::Tipo::Atraso)
            s.setTempoLimite(500);
        // espera stops listening after the first signal. These spies stay connected to the end, so
        // a second signal for the same call would show up in the final counts.
        QSignalSpy resultados(&s, &ServicoSincronizacao::resultado);
        QSignalSpy falhas(&s, &ServicoSincronizacao::falha);
        s.atualizaPedido("1", "150");
        const Fim fim = espera(s);
        QVERIFY(!fim.resultado);
        QCOMPARE(fim.op, Op::AtualizaPedido);
        QCOMPARE(fim.falha.codigo, codigo);
        QVERIFY2(fim.falha.detalhe.contains(detalhe), qPrintable(fim.falha.detalhe));
        QVERIFY(fim.naThreadDaInterface);
        // One request in all: whatever the kind of fault, the client must not have tried again on
        // its own.
        QCOMPARE(servidor->chamadas().size(), 1);
        if (roteiro.tipo == ServidorEmpresa::Tipo::Atraso) {
            // The late reply finds the call over: still one signal in all.
            QTest::qWait(roteiro.atrasoMs + 300);
        }
        // In the delayed row the call gave up after 500 ms and the wait above lasted 3300 ms more,
        // so the reply due at 3000 ms has already had its chance to raise a signal.
        QCOMPARE(resultados.size(), 0);
        QCOMPARE(falhas.size(), 1);
    }

    // A server may apply a request and then drop the connection before it replies: the call
    // ends in a fault and the request is never sent again behind the caller's back, neither on
    // a new connection nor on one kept open from an earlier reply.
    void conexaoCaiAposOPedido_chegaUmaVez_data() {
        QTest::addColumn<ServidorEmpresa::Roteiro>("roteiro");
        QTest::addColumn<bool>("conexaoMantida");
        QTest::newRow("fechada, conexao nova") << ServidorEmpresa::fechaConexao() << false;
        QTest::newRow("fechada, conexao mantida") << ServidorEmpresa::fechaConexao() << true;
        QTest::newRow("reiniciada, conexao nova") << ServidorEmpresa::reiniciaConexao() << false;
        QTest::newRow("reiniciada, conexao mantida") << ServidorEmpresa::reiniciaConexao() << true;
    }
    void conexaoCaiAposOPedido_chegaUmaVez() {
        QFETCH(ServidorEmpresa::Roteiro, roteiro);
        QFETCH(bool, conexaoMantida);
        // Decides whether the server leaves a connection open after a reply, which is what gives
        // the export an existing connection to go out on.
        servidor->mantemConexoes(conexaoMantida);
        servidor->programa("atualizaCidade", ServidorEmpresa::resultado(listas({{"A"}})));
        servidor->programa("comandoExporta", roteiro);
        ServicoSincronizacao s("127.0.0.1", Servico);
        QSignalSpy falhas(&s, &ServicoSincronizacao::falha);
        // The second round shows that the same service still works after a dropped connection and
        // that the fault count grows by exactly one per export.
        for (int vez = 1; vez <= 2; ++vez) {
            // A successful call comes first so that an idle connection is left open for the export
            // that follows.
            if (conexaoMantida) {
                s.atualizaCidade();
                const Fim ok = espera(s);
                QVERIFY2(ok.resultado, qPrintable(ok.falha.codigo + " " + ok.falha.detalhe));
            }
            // An insert makes repetition matter: sent twice, it would be applied twice on a real
            // database.
            s.comandoExporta({"INSERT INTO F530PDF VALUES (900)"});
            const Fim fim = espera(s);
            QVERIFY(!fim.resultado);
            QCOMPARE(fim.op, Op::ComandoExporta);
            QCOMPARE(fim.falha.codigo, QString::fromLatin1(FalhaRemota::ConexaoEncerrada));
            QVERIFY2(
                fim.falha.detalhe.startsWith(QStringLiteral("O servidor %1 encerrou a conexão sem responder.")
                                                 .arg(ServicoSincronizacao::endpoint("127.0.0.1"))),
                qPrintable(fim.falha.detalhe));
            // Qt's generic error text must not reach the user in place of the explanation.
            QVERIFY2(!fim.falha.detalhe.contains("Unknown error"), qPrintable(fim.falha.detalhe));
            QCOMPARE(falhas.size(), vez);
        }
        // Let anything queued in the network stack reach the server before counting.
        QTest::qWait(300);
        const QList<ServidorEmpresa::Chamada> chamadas = servidor->chamadas();
        QStringList esperado{"comandoExporta", "comandoExporta"};
        if (conexaoMantida)
            esperado = QStringList{"atualizaCidade", "comandoExporta", "atualizaCidade", "comandoExporta"};
        // The list holds the calls in order of arrival, so a resent export would appear as an
        // extra entry: two are expected with new connections, four with kept ones.
        QCOMPARE(servidor->operacoesChamadas(), esperado);
        if (conexaoMantida) {
            // Each export went out on the connection its successful call had left open.
            QCOMPARE(chamadas[1].conexao, chamadas[0].conexao);
            // Entries 2 and 3 are the second round. They are not compared with entry 1, whose
            // connection the server has dropped.
            QCOMPARE(chamadas[3].conexao, chamadas[2].conexao);
        }
        QCOMPARE(falhas.size(), 2);
    }

    void conexaoRecusada() {
        // Nothing listens on 127.0.0.9.
        ServicoSincronizacao s("127.0.0.9", Servico);
        s.atualizaUsuario("JOAO", "x", "", "N", "");
        const Fim fim = espera(s);
        QVERIFY(!fim.resultado);
        QCOMPARE(fim.falha.codigo, QString::fromLatin1(FalhaRemota::ConexaoRecusada));
        QVERIFY2(fim.falha.detalhe.contains("127.0.0.9"), qPrintable(fim.falha.detalhe));
    }

    // A fallback entry left blank or mistyped still ends in one fault, never a hang.
    void hostInvalido_ehFalha_data() {
        QTest::addColumn<QString>("host");
        QTest::newRow("vazio") << QString();
        QTest::newRow("com espaco") << QStringLiteral("srv exemplo");
    }
    void hostInvalido_ehFalha() {
        QFETCH(QString, host);
        ServicoSincronizacao s(host, Servico);
        QSignalSpy falhas(&s, &ServicoSincronizacao::falha);
        s.atualizaUsuario("JOAO", "x", "", "N", "");
        const Fim fim = espera(s);
        QVERIFY(!fim.resultado);
        // The rows leave the exact code open but exclude the marker, because espera fills it in on
        // a wait that runs out and a hang would otherwise pass as a non-empty code.
        QVERIFY2(!fim.falha.codigo.isEmpty() && fim.falha.codigo != "(nenhum sinal)", qPrintable(fim.falha.codigo));
        QVERIFY(!fim.falha.detalhe.isEmpty());
        QCOMPARE(falhas.size(), 1);
    }

    void servicoDesconhecido_ehFalhaDoGateway() {
        // Names the one service the server should know, so that a request for another source is
        // refused by the gateway itself.
        servidor->defineServico(Servico);
        ServicoSincronizacao s("127.0.0.1", "OutroServico");
        s.atualizaCidade();
        const Fim fim = espera(s);
        QVERIFY(!fim.resultado);
        QCOMPARE(fim.falha.codigo, QStringLiteral("0"));
        // The trailing space belongs to the expected text; removing it breaks the comparison.
        QCOMPARE(fim.falha.detalhe, QStringLiteral("OutroServico service not found "));
    }

    // With neither a programmed reply nor a source, the server still answers, with a fault that
    // names the operation.
    void semRoteiroNemFonte_ehFalhaDeMetodo() {
        ServicoSincronizacao s("127.0.0.1", Servico);
        s.atualizaRelatorio("1", "150");
        const Fim fim = espera(s);
        QVERIFY(!fim.resultado);
        QVERIFY(fim.falha.detalhe.contains("atualizaRelatorio"));
    }

    // The one-time replies are used up in the order they were added, and the source answers after
    // them. The three calls give "0" for the service fault, then the HTTP status code, then
    // "INSERT 1/150" built from the arguments.
    void fonteAlimentaOResultado_eRoteiroDeUmaVezVemAntes() {
        servidor->defineFonte([](const QString& op, const QVariantList& args) -> std::optional<QVariant> {
            if (op == "atualizaPedido")
                return listas({{"INSERT " + args.value(0).toString() + "/" + args.value(1).toString()}});
            // An empty optional says that the source has no result for this operation.
            return std::nullopt;
        });
        servidor->programaUmaVez("atualizaPedido", ServidorEmpresa::falha("ocupado"));
        servidor->programaUmaVez("atualizaPedido", ServidorEmpresa::http500());
        ServicoSincronizacao s("127.0.0.1", Servico);
        QStringList fins;
        for (int i = 0; i < 3; ++i) {
            s.atualizaPedido("1", "150");
            const Fim fim = espera(s);
            fins.append(fim.resultado ? ServicoSincronizacao::comoListas(fim.valor)->value(0).value(0)
                                      : fim.falha.codigo);
        }
        QCOMPARE(fins, (QStringList{"0", FalhaRemota::StatusHttp, "INSERT 1/150"}));
    }

    void empresaGrande_chegaIntacta() {
        const EmpresaExemplo empresa(true);
        // empresa is captured by reference and the server outlives this function, so no request
        // may still be pending when it returns. Waiting for the end of each call inside the loop
        // ensures that.
        servidor->defineFonte([&empresa](const QString& op, const QVariantList&) -> std::optional<QVariant> {
            return empresa.resultado(op);
        });
        ServicoSincronizacao s("127.0.0.1", Servico);
        // Step numbers start at 1 and the list at 0: step 2 is AtualizaTabelaVenda, step 5
        // AtualizaProduto and step 6 AtualizaCliente.
        for (int passo : {2, 5, 6}) {
            const Op op = QList<Op>{Op::AtualizaCidade, Op::AtualizaTabelaVenda, Op::AtualizaOperacaoCliente,
                                    Op::AtualizaPedido, Op::AtualizaProduto, Op::AtualizaCliente,
                                    Op::AtualizaDados, Op::AtualizaRelatorio}[passo - 1];
            s.chama(op, {"1", "150"});
            const Fim fim = espera(s);
            QVERIFY2(fim.resultado, qPrintable(fim.falha.detalhe));
            // Both sides go through comoListas, so the comparison is between the texts and not
            // between the variant types that hold them before and after the transfer.
            QCOMPARE(ServicoSincronizacao::comoListas(fim.valor), ServicoSincronizacao::comoListas(empresa.passo(passo)));
        }
    }

    void chamadaAbandonada_naoDaSinal() {
        servidor->programa("atualizaProduto", ServidorEmpresa::atraso(200, listas({{"X"}})));
        ServicoSincronizacao s("127.0.0.1", Servico);
        QSignalSpy resultados(&s, &ServicoSincronizacao::resultado);
        QSignalSpy falhas(&s, &ServicoSincronizacao::falha);
        const quint64 id = s.atualizaProduto("1", "150");
        // Waits until the server has recorded the request, so the call is abandoned while truly in
        // flight and not before it was sent.
        QTRY_COMPARE_WITH_TIMEOUT(servidor->chamadas().size(), 1, 10000);
        s.remoto()->abandona(id);
        QCOMPARE(s.remoto()->emCurso(), 0);
        // The reply is due after 200 ms; waiting 500 ms gives it time to arrive and be ignored.
        QTest::qWait(500);
        QCOMPARE(resultados.size() + falhas.size(), 0);

        // Destroying the remote object with a call in flight is safe and silent too.
        auto* outro = new ServicoSincronizacao("127.0.0.1", Servico);
        QSignalSpy r2(outro, &ServicoSincronizacao::resultado);
        outro->atualizaProduto("1", "150");
        // The server's count includes the abandoned call, so the second request brings it to 2.
        QTRY_COMPARE_WITH_TIMEOUT(servidor->chamadas().size(), 2, 10000);
        delete outro;
        QTest::qWait(500);
    }

    void ouvinteQueDestroiOObjeto_naoQuebra() {
        servidor->programa("atualizaCidade", ServidorEmpresa::resultado(listas({})));
        auto* s = new ServicoSincronizacao("127.0.0.1", Servico);
        bool chegou = false;
        // The context object lives in the same thread, so the lambda runs inside the emission and
        // deletes the service while its operation is still emitting. The client code must
        // therefore touch nothing of its own after this signal.
        connect(s->remoto()->operacao("atualizaCidade"), &OperacaoRemota::resultado, this, [&] {
            chegou = true;
            delete s;
        });
        s->atualizaCidade();
        QTRY_VERIFY_WITH_TIMEOUT(chegou, 10000);
    }

    void hostsReserva_data() {
        QTest::addColumn<QString>("host");
        for (const char* h : {"127.0.0.2", "127.0.0.3", "127.0.0.4", "127.0.0.5"})
            QTest::newRow(h) << QString::fromLatin1(h);
    }
    void hostsReserva() {
        QFETCH(QString, host);
        ServidorEmpresa reservas;
        // All four addresses listen in every row, beside the one init opened on 127.0.0.1. A call
        // sent to the wrong host would thus be answered too, and the recorded address is what
        // proves the right one was used.
        for (const char* h : {"127.0.0.2", "127.0.0.3", "127.0.0.4", "127.0.0.5"})
            QVERIFY2(reservas.escuta(QHostAddress(QString::fromLatin1(h))), qPrintable(reservas.erro()));
        reservas.programa("atualizaUsuario", ServidorEmpresa::resultado(QVariantList{"INSERT " + host}));
        ServicoSincronizacao s(host, Servico);
        s.atualizaUsuario("JOAO", "x", "", "N", "");
        const Fim fim = espera(s);
        QVERIFY2(fim.resultado, qPrintable(fim.falha.detalhe));
        QCOMPARE(ServicoSincronizacao::comoLista(fim.valor)->value(0).toString(), "INSERT " + host);
        QCOMPARE(reservas.chamadas().size(), 1);
        QCOMPARE(reservas.chamadas().first().endereco, host);
        // The main server must stay untouched: a call to a fallback host goes nowhere else.
        QCOMPARE(servidor->chamadas().size(), 0);
    }

    // The accepted shape is a list of lists whose items are text or null; the outer list may be
    // empty.
    void formas_data() {
        QTest::addColumn<QVariant>("resultado");
        QTest::addColumn<bool>("valido");
        QTest::newRow("lista vazia") << QVariant(QVariantList{}) << true;
        QTest::newRow("lista de listas com texto nulo") << QVariant(QVariantList{QVariantList{QVariant(), "A"}}) << true;
        QTest::newRow("texto") << QVariant("OK") << false;
        QTest::newRow("nulo") << QVariant() << false;
        // A flat list is what comoLista reads for the user update, yet comoListas must refuse it
        // instead of wrapping it.
        QTest::newRow("lista de textos") << QVariant(QVariantList{"INSERT"}) << false;
        QTest::newRow("mapa") << QVariant(QVariantMap{{"0", QVariantList{}}}) << false;
        // A number inside a command list is refused, not turned into text.
        QTest::newRow("comando que nao e texto") << QVariant(QVariantList{QVariantList{1.0}}) << false;
    }
    void formas() {
        QFETCH(QVariant, resultado);
        QFETCH(bool, valido);
        QString erro;
        const auto l = ServicoSincronizacao::comoListas(resultado, &erro);
        QCOMPARE(bool(l), valido);
        // The error text and the result must agree: a message exactly when the shape is refused,
        // none when it is accepted.
        QCOMPARE(erro.isEmpty(), valido);
    }
};

// Starts a QCoreApplication without a GUI, which supplies the event loop and the qApp used in
// espera. The moc file is included after it because a class with Q_OBJECT is defined in this
// source file and not in a header.
QTEST_GUILESS_MAIN(TstRedeRemoting)
#include "tst_rede_remoting.moc"
