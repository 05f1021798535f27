/*
 * Loads a server's company into the device's database and checks what is written, refused and
 * undone. A step result is a list of lists of SQL texts; the step clears the server's rows from
 * its tables, runs the texts in order in one transaction, and commits whole or leaves the database
 * as it was. aplica() does this in one call, inicia() in slices on the event loop with signals for
 * the outcome. Typed orders, new customers and unsent messages must outlive the server's texts.
 * The import shares one connection with the tests, so a transaction left open would show.
 */
#include "AmbienteTeste.h"
#include "EmpresaExemplo.h"
#include "RelogioTeste.h"
#include "controllers/BaseController.h"
#include "controllers/Esquema.h"
#include "controllers/UsuarioController.h"
#include "platform/DbError.h"
#include "sync/Confinamento.h"
#include "sync/Importacao.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

// The helpers turn database state into string lists, so a test can take a snapshot, run a step and
// compare the two.
class TstImportacao : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<AmbienteTeste> amb;
    std::unique_ptr<BaseController> conexao;
    // Holds a reference to the connection, so it is declared after it and reset before it in
    // cleanup.
    std::unique_ptr<Importacao> imp;

    // Sorts by the first three columns, so the table needs at least three, and rows equal in all
    // of them have no fixed order. Each row comes back as one text with "|" between the values.
    QStringList tabelaInteira(const QString& tabela) {
        return amb->linhas(QStringLiteral("SELECT * FROM %1 ORDER BY 1, 2, 3").arg(tabela));
    }
    int conta(const QString& tabela) {
        return amb->valor(QStringLiteral("SELECT COUNT(*) FROM ") + tabela).toInt();
    }
    // Keys alone, as company|order|CODINT. CODINT is 0 for an order typed on the device and the
    // server's number otherwise, so "1|60|800" is a server order and "1|70|0" is the device's own.
    QStringList pedidos() {
        return amb->linhas("SELECT CODEMP, CODPDF, CODINT FROM F530PDF ORDER BY CODEMP, CODPDF, CODINT");
    }
    QStringList itens() {
        return amb->linhas(
            "SELECT CODEMP, CODPDF, CODINT, CODPRO FROM F530IPF ORDER BY CODEMP, CODPDF, CODINT, CODPRO");
    }
    // The text reads CODNOV|CODCLI|CODEMP but the sort starts with the company, so "9900002|0|2"
    // of company 2 comes after the customers of company 1.
    QStringList clientes() {
        return amb->linhas("SELECT CODNOV, CODCLI, CODEMP FROM F510CLI ORDER BY CODEMP, CODNOV, CODCLI");
    }

    // Runs a step and returns the failure code, empty when it committed.
    QString aplica(int passo, const QVariant& resultado, QString* descricao = nullptr) {
        // FalhaImportacao alone becomes a code here; an exception of another type goes on to the
        // test and fails it. descricao is written just on failure, so after a commit it keeps the
        // caller's text.
        try {
            imp->aplica(passo, resultado);
            return QString();
        } catch (const FalhaImportacao& f) {
            if (descricao)
                *descricao = f.descricao();
            return f.codigo();
        }
    }
    // Wraps the texts once more, because a step expects a list of lists even when there is one
    // list.
    static QVariantList umaLista(const QStringList& textos) { return QVariantList{QVariant(textos)}; }

    // Every value of the rows, with its storage class (quote() tells 1, 1.0 and '1' apart).
    QStringList exatas(const QString& tabela, const QString& condicao) {
        // The column names come from the table itself, so a new column is compared without a
        // change here. quote() also turns a null into the word NULL; without it one null would
        // make the whole joined text null and hide the other columns.
        QStringList valores;
        for (const QString& c :
             amb->linhas(QStringLiteral("SELECT name FROM pragma_table_info('%1') ORDER BY cid").arg(tabela)))
            valores << QStringLiteral("quote(%1)").arg(c);
        return amb->linhas(QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY 1")
                               .arg(valores.join(QStringLiteral(" || '|' || ")), tabela, condicao));
    }
    // The rows that belong to the device: typed orders and quotes with their items, and the
    // customers created or changed on the device.
    QStringList linhasDoAparelho() {
        // IFNULL and the pair (0, '') take a null, a zero and an empty CODINT alike as typed on
        // the device. For customers, STUCLI 'N' marks a new one and 'A' a changed one.
        return exatas("F530PDF", "IFNULL(CODINT, 0) IN (0, '')") + exatas("F530IPF", "IFNULL(CODINT, 0) IN (0, '')") +
               exatas("F510CLI", "STUCLI IN ('A', 'N')");
    }

private slots:
    // The clock is set before the objects are made, because step 7 and the user's row depend on
    // the current date.
    void init() {
        RelogioTeste::defineFuso("America/Sao_Paulo");
        RelogioTeste::defineLocal("2024-03-07T10:00:00");
        amb = std::make_unique<AmbienteTeste>();
        conexao = std::make_unique<BaseController>();
        imp = std::make_unique<Importacao>(*conexao);
    }
    void cleanup() {
        imp.reset();
        conexao.reset();
        amb.reset();
    }

    // The error code runs one ahead of the step: step 1 fails with E002 and step 8 with E009. The
    // texts are compared letter by letter, including the missing space after the full stop.
    void passos_textosDoSistema_data() {
        QTest::addColumn<int>("passo");
        QTest::addColumn<QString>("operacao");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("texto");
        QTest::newRow("1 cidades") << 1 << "atualizaCidade"
                                   << "E002"
                                   << "E002 - Erro ao IMPORTAR cidades.Atualização cancelada.";
        QTest::newRow("2 tabela") << 2 << "atualizaTabelaVenda"
                                  << "E003"
                                  << "E003 - Erro ao IMPORTAR tabela.Atualização cancelada.";
        QTest::newRow("3 operacao") << 3 << "atualizaOperacaoCliente"
                                    << "E004"
                                    << "E004 - Erro ao IMPORTAR operacao.Atualização cancelada.";
        QTest::newRow("4 pedidos") << 4 << "atualizaPedido"
                                   << "E005"
                                   << "E005 - Erro ao IMPORTAR pedidos.Atualização cancelada.";
        QTest::newRow("5 produto") << 5 << "atualizaProduto"
                                   << "E006"
                                   << "E006 - Erro ao IMPORTAR produto.Atualização cancelada.";
        QTest::newRow("6 clientes") << 6 << "atualizaCliente"
                                    << "E007"
                                    << "E007 - Erro ao IMPORTAR clientes.Atualização cancelada.";
        QTest::newRow("7 dados") << 7 << "atualizaDados"
                                 << "E008"
                                 << "E008 - Erro ao IMPORTAR dados.Atualização cancelada.";
        QTest::newRow("8 relatorio") << 8 << "atualizaRelatorio"
                                     << "E009"
                                     << "E009 - Erro ao IMPORTAR info.rel.Atualização cancelada.";
    }
    void passos_textosDoSistema() {
        QFETCH(int, passo);
        QFETCH(QString, operacao);
        QFETCH(QString, codigo);
        QFETCH(QString, texto);
        // These are static functions, so the texts can be had without a running import.
        QCOMPARE(Importacao::operacao(passo), operacao);
        QCOMPARE(Importacao::codigoErro(passo), codigo);
        QCOMPARE(Importacao::textoErro(passo), texto);
        QCOMPARE(Importacao::textoProgresso(passo),
                 QStringLiteral("Salvando no banco de dados %1...").arg(passo));
    }

    // The engine's description goes in two pieces: the first 50 characters, a line break, then at
    // most 60 more. Of the 115 characters here the last five, "resto", are dropped.
    void mensagemFalha_corta50e60() {
        const QString longa =
            QString(50, QLatin1Char('a')) + QString(60, QLatin1Char('b')) + QStringLiteral("resto");
        QCOMPARE(Importacao::mensagemFalha(5, longa),
                 QStringLiteral("E006 - Erro ao IMPORTAR produto.Atualização cancelada.\n\n") +
                     QString(50, QLatin1Char('a')) + QLatin1Char('\n') + QString(60, QLatin1Char('b')));
        // The line break after the first piece stays even when there is nothing for the second.
        QCOMPARE(Importacao::mensagemFalha(1, QStringLiteral("curta")),
                 QStringLiteral("E002 - Erro ao IMPORTAR cidades.Atualização cancelada.\n\ncurta\n"));
    }

    void importacaoCompleta_preencheTodasAsTabelas() {
        EmpresaExemplo empresa;
        // Made before the user command, so the count of eight further down also shows that this
        // command reports no progress.
        QSignalSpy progresso(imp.get(), &Importacao::progresso);
        // The user's row has its own entry point and belongs to none of the eight steps.
        imp->aplicaUsuario(empresa.comandoUsuario());
        for (int p = 1; p <= 8; ++p)
            QCOMPARE(aplica(p, empresa.resultado(Importacao::operacao(p))), QString());

        const QMap<QString, int> esperado = empresa.linhasPorTabela();
        // Goes through the schema rather than the sample's map, so a table that no step fills
        // can't go unnoticed.
        for (const QString& t : Esquema::tabelas()) {
            if (t == QLatin1String("F510AGE") || t == QLatin1String("F511EST")) {
                // The device's own tables: no step writes them.
                QVERIFY2(!esperado.contains(t), qPrintable(t));
                continue;
            }
            // value() gives 0 for a table missing from the map. Without this check an empty table
            // would match that 0 and pass.
            QVERIFY2(esperado.value(t) > 0, qPrintable(t));
            QCOMPARE(conta(t), esperado.value(t));
        }
        QCOMPARE(progresso.size(), 8);
        for (int p = 1; p <= 8; ++p)
            QCOMPARE(progresso.at(p - 1).at(0).toString(),
                     QStringLiteral("Salvando no banco de dados %1...").arg(p));
        QVERIFY(!conexao->transacaoAberta());
        // The server's texts as written: an apostrophe, accents, and dates of the device's clock.
        QCOMPARE(amb->valor("SELECT RAZCLI FROM F510CLI WHERE CODCLI = 2").toString(),
                 QStringLiteral("BAR D'ÁGUA LTDA"));
        QCOMPARE(amb->valor("SELECT NOMCID FROM F510CID WHERE CODCID = 1").toString(),
                 QStringLiteral("SÃO PAULO"));
        // The date and hour are those set in init, and the password is stored scrambled.
        QCOMPARE(
            amb->linhas("SELECT NOMUSU, SENUSU, DATATL, HORATL, SITUSU, VERTBL FROM F599USU"),
            QStringList{"JOANA|" + UsuarioController::criptografar("1234") + "|2024-03-07|10:00|A|1.0.2.1"});
        // The login compares the scrambled typed password with the stored one.
        QCOMPARE(UsuarioController::criptografar(amb->valor("SELECT SENUSU FROM F599USU").toString()),
                 EmpresaExemplo::senha());
        // The month set in init and the one before it, as month/year text.
        QCOMPARE(amb->linhas("SELECT DISTINCT MESMET FROM F500RSV ORDER BY MESMET"),
                 (QStringList{"02/2024", "03/2024"}));
    }

    void importacaoCompleta_empresaGrande() {
        EmpresaExemplo empresa(true);
        imp->aplicaUsuario(empresa.comandoUsuario());
        for (int p = 1; p <= 8; ++p)
            QCOMPARE(aplica(p, empresa.resultado(Importacao::operacao(p))), QString());
        const QMap<QString, int> esperado = empresa.linhasPorTabela();
        // Guards the test itself: with a small sample it would prove nothing about large results.
        QVERIFY(esperado.value("F511TAB") >= 20000);
        for (auto it = esperado.cbegin(); it != esperado.cend(); ++it)
            QCOMPARE(conta(it.key()), it.value());
    }

    // Steps are separate transactions. A failure in the fifth must undo that step and leave the
    // four before it committed.
    void falhaNoPasso5_mantemProdutosEPassosAnteriores() {
        amb->carregaFixture("importacao_dispositivo.sql");
        // Taken before the failing step, to compare rows and not just their number.
        const QStringList produtosAntes = tabelaInteira("F511PRO");
        EmpresaExemplo empresa;
        for (int p = 1; p <= 4; ++p)
            QCOMPARE(aplica(p, empresa.passo(p)), QString());

        QStringList produtos = empresa.passo(5).at(0).toStringList();
        // The copy of the second text becomes the fourth, so the clearing and three texts have
        // already run when the key clashes. There is then real work to undo.
        produtos.insert(3, produtos.at(1)); // the same key twice: the engine refuses the second
        QString descricao;
        QCOMPARE(aplica(5, umaLista(produtos), &descricao), QStringLiteral("E006"));
        // The engine's own message is passed on, so a failure can be traced to its table.
        QVERIFY2(descricao.startsWith("UNIQUE constraint failed: F511PRO"), qPrintable(descricao));

        // Both the clearing of the table and the inserts before the clash are undone.
        QCOMPARE(tabelaInteira("F511PRO"), produtosAntes);
        QVERIFY(!conexao->transacaoAberta());
        const QMap<QString, int> esperado = empresa.linhasPorTabela();
        for (const char* t : {"F510CID", "F511TAB", "F510OPC"})
            QCOMPARE(conta(t), esperado.value(t));
        // The sample numbers its server orders from 5000, which tells them from the fixture's
        // order 800 and from typed orders with 0.
        QCOMPARE(amb->valor("SELECT COUNT(*) FROM F530PDF WHERE CODINT >= 5000").toInt(),
                 esperado.value("F530PDF"));
        // City 99 came with the fixture. Its absence shows that the clearing done by step 1 was
        // kept.
        QCOMPARE(amb->valor("SELECT COUNT(*) FROM F510CID WHERE CODCID = 99").toInt(), 0);
    }

    void passo4_orcamentoFicaPedidoSubstituido() {
        amb->carregaFixture("importacao_dispositivo.sql");
        const QString servidor =
            QStringLiteral("INSERT INTO F530PDF (CODINT, CODEMP, CODPDF, CODVEN, CODCLI, CODNOV, SITPDF, "
                           "PDFORC) VALUES (801, 1, 60, 150, 6, 0, 'F', 'N')");
        const QString item = QStringLiteral("INSERT INTO F530IPF (CODEMP, CODPDF, CODINT, CODPRO, CODCCU, "
                                            "QTDPRO) VALUES (1, 60, 801, 901, 10, 9)");
        // Two lists, orders first and items second, as they run in that order.
        QCOMPARE(aplica(4, QVariantList{QVariant(QStringList{servidor}), QVariant(QStringList{item})}),
                 QString());
        // The quote 70 and the typed orders still on the device stay; the server's order 60 is replaced.
        QCOMPARE(pedidos(), (QStringList{"1|60|801", "1|70|0", "1|71|0", "1|72|0", "1|73|0", "2|74|0"}));
        // Order 72 is missing here because the fixture gives it no items.
        QCOMPARE(itens(), (QStringList{"1|60|801|901", "1|70|0|900", "1|70|0|901", "1|71|0|900", "1|71|0|901",
                                       "1|73|0|900", "2|74|0|900"}));
    }

    // The statements below write to tables that belong to the step, so a check on table names
    // would let them through. What stops them is that the device's own rows differ afterwards.
    // Most start with a valid server row, so the refusal also has a good insert to undo.
    void aparelho_foraDoAlcanceDoServidor_data() {
        QTest::addColumn<int>("passo");
        QTest::addColumn<QStringList>("textos");
        QTest::addColumn<QString>("tabela");
        const QString pedido = QStringLiteral(
            "INSERT INTO F530PDF (CODINT, CODEMP, CODPDF, CODVEN, CODCLI, CODNOV, SITPDF, PDFORC) "
            "VALUES (801, 1, 60, 150, 6, 0, 'F', 'N')");
        const QString cliente = QStringLiteral(
            "INSERT INTO F510CLI (CODNOV, CODCLI, CODEMP, RAZCLI, STUCLI) VALUES (0, 8, 1, 'CLIENTE 8', '')");
        QTest::newRow("apaga os pedidos digitados") << 4 << QStringList{pedido, "DELETE FROM F530PDF WHERE CODINT = 0"}
                                                    << "F530PDF";
        QTest::newRow("multiplica as quantidades")
            << 4 << QStringList{pedido, "UPDATE F530IPF SET QTDPRO = QTDPRO * 100 WHERE CODINT = 0"} << "F530IPF";
        QTest::newRow("marca os digitados como enviados")
            << 4 << QStringList{pedido, "UPDATE F530PDF SET SITPDF = 'E' WHERE CODINT = 0 AND SITPDF = 'D'"}
            << "F530PDF";
        // REPLACE deletes the row with the same key before it inserts, so the quote would vanish
        // without a DELETE in the text.
        QTest::newRow("insert or replace sobre um orcamento")
            << 4
            << QStringList{pedido, "INSERT OR REPLACE INTO F530PDF (CODINT, CODEMP, CODPDF, CODVEN, CODCLI, CODNOV, "
                                   "SITPDF, PDFORC, PDFNOV) VALUES (0, 1, 70, 150, 1, 0, 'D', 'N', 'N')"}
            << "F530PDF";
        QTest::newRow("pedido digitado novo com item")
            << 4
            << QStringList{pedido,
                           "INSERT INTO F530PDF (CODINT, CODEMP, CODPDF, CODVEN, CODCLI, CODNOV, SITPDF, PDFORC, "
                           "PDFNOV) VALUES (0, 1, 90, 150, 6, 0, 'D', 'N', 'N')",
                           "INSERT INTO F530IPF (CODEMP, CODPDF, CODINT, CODPRO, CODCCU, QTDPRO, PDFNOV) VALUES "
                           "(1, 90, 0, 900, 10, 50, 'N')"}
            << "F530PDF";
        // The order came from the server in the text before; setting CODINT to 0 would pass it off
        // as typed on the device.
        QTest::newRow("pedido do servidor vira digitado")
            << 4 << QStringList{pedido, "UPDATE F530PDF SET CODINT = 0, SITPDF = 'D' WHERE CODINT = 801"} << "F530PDF";
        // Order 72 stands on the device without items, and this would give it one.
        QTest::newRow("item sem pedido no aparelho")
            << 4 << QStringList{"INSERT INTO F530IPF (CODEMP, CODPDF, CODINT, CODPRO) VALUES (1, 72, 0, 900)"}
            << "F530IPF";
        QTest::newRow("apaga os clientes novos") << 6 << QStringList{cliente, "DELETE FROM F510CLI WHERE STUCLI = 'N'"}
                                                 << "F510CLI";
        QTest::newRow("replace sobre um cliente novo")
            << 6
            << QStringList{cliente, "INSERT OR REPLACE INTO F510CLI (CODNOV, CODCLI, CODEMP, RAZCLI) VALUES (9900001, "
                                    "0, 1, 'OUTRO')"}
            << "F510CLI";
        // Moving the key onto a new customer's key makes REPLACE delete that customer, though the
        // text is an UPDATE of a server row.
        QTest::newRow("update or replace move a chave para um cliente novo")
            << 6 << QStringList{cliente, "UPDATE OR REPLACE F510CLI SET CODNOV = 9900001, CODCLI = 0 WHERE CODCLI = 8"}
            << "F510CLI";
        QTest::newRow("cria um cliente novo")
            << 6
            << QStringList{cliente, "INSERT INTO F510CLI (CODNOV, CODCLI, CODEMP, STUCLI) VALUES (9900009, 0, 1, 'N')"}
            << "F510CLI";
        // Clearing the mark would make a new customer look like one of the server's.
        QTest::newRow("desmarca um cliente novo")
            << 6 << QStringList{cliente, "UPDATE F510CLI SET STUCLI = NULL WHERE STUCLI = 'N'"} << "F510CLI";
        QTest::newRow("cliente do servidor vira alterado")
            << 6 << QStringList{cliente, "UPDATE F510CLI SET STUCLI = 'A' WHERE CODCLI = 8"} << "F510CLI";
    }
    void aparelho_foraDoAlcanceDoServidor() {
        QFETCH(int, passo);
        QFETCH(QStringList, textos);
        QFETCH(QString, tabela);
        amb->carregaFixture("importacao_dispositivo.sql");
        // Taken with the storage class of each value, so a change from 1 to '1' would count as a
        // change too.
        const QStringList aparelho = linhasDoAparelho();
        // What the clearing keeps: customers changed on the device go with step 6, as before.
        auto queFicam = [&] {
            return exatas("F530PDF", "IFNULL(CODINT, 0) IN (0, '')") +
                   exatas("F530IPF", "IFNULL(CODINT, 0) IN (0, '')") + exatas("F510CLI", "STUCLI = 'N'");
        };
        // A narrower set than the snapshot above: a successful step 6 may replace changed
        // customers, but not new ones.
        const QStringList ficam = queFicam();
        const QStringList pedidosAntes = pedidos(), itensAntes = itens(), clientesAntes = clientes();

        QString descricao;
        QCOMPARE(aplica(passo, umaLista(textos), &descricao), Importacao::codigoErro(passo));
        // The message names the table whose device rows were touched.
        QVERIFY2(descricao.contains("linhas do aparelho em " + tabela), qPrintable(descricao));
        QVERIFY(!conexao->transacaoAberta());
        // Includes the changed customers, because a refused step must leave them as well.
        QCOMPARE(linhasDoAparelho(), aparelho);
        // Rolled back whole: the server's rows from before the step are there too.
        QCOMPARE(pedidos(), pedidosAntes);
        QCOMPARE(itens(), itensAntes);
        QCOMPARE(clientes(), clientesAntes);

        // The company's own step still replaces the server's rows around the device's.
        EmpresaExemplo empresa;
        // A refused step leaves nothing behind that blocks the next one: the same step now
        // succeeds with the sample company.
        QCOMPARE(aplica(passo, empresa.passo(passo)), QString());
        QCOMPARE(queFicam(), ficam);
        const QString servidor = passo == 4 ? QStringLiteral("F530PDF") : QStringLiteral("F510CLI");
        // Selects the server's share of the table: orders with a number of their own, or customers
        // without a mark.
        const QString doServidor = passo == 4 ? QStringLiteral("CODINT <> 0") : QStringLiteral("STUCLI = ''");
        QCOMPARE(amb->valor(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(servidor, doServidor)).toInt(),
                 empresa.linhasPorTabela().value(servidor));
        // The server row that came with the fixture must be gone, which shows that the step
        // replaces rows and doesn't just add to them.
        const QString antigo = passo == 4 ? QStringLiteral("SELECT COUNT(*) FROM F530PDF WHERE CODINT = 800")
                                          : QStringLiteral("SELECT COUNT(*) FROM F510CLI WHERE RAZCLI = 'CLIENTE DO SERVIDOR'");
        QCOMPARE(amb->valor(antigo).toInt(), 0);
    }

    // Texts that would take a long time, much memory or much disk within one statement.
    void limites_textoCaro_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("motivo");
        // Values of 100 million bytes are refused for their size, before the recursion can add up
        // its 15 rows.
        QTest::newRow("recursiva de blobs grandes") << "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 "
                                                       "FROM c WHERE x < 15) SELECT sum(length(randomblob(100000000))) "
                                                       "FROM c"
                                                    << "too big";
        // A blob of 1,000,000 bytes passes the size limit, but 100,000 of them add up to 100 GB of
        // random data. Size alone wouldn't stop this text, so the time limit has to.
        QTest::newRow("recursiva de blobs que cabem")
            << "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 100000) "
               "SELECT sum(length(randomblob(1000000))) FROM c"
            << "limite de tempo de 50 ms";
        QTest::newRow("blob aleatorio enorme") << "SELECT length(randomblob(600000000))"
                                               << "too big";
        // Each hex text would have 999,999,998 characters, just under SQLite's default limit of
        // one billion, so the step needs a lower limit of its own.
        QTest::newRow("hex de blobs vazios") << "SELECT max(hex(zeroblob(499999999)), hex(zeroblob(499999999)), "
                                                "hex(zeroblob(499999999)), hex(zeroblob(499999999)))"
                                             << "too big";
        // hex writes two characters per byte: 600,000 bytes fit, their 1,200,000 characters don't.
        // With the blobs of 1,000,000 bytes that pass above, this puts the limit between the two
        // figures.
        QTest::newRow("hex que passa do limite") << "SELECT length(hex(zeroblob(600000)))"
                                                 << "too big";
        QTest::newRow("insert de blob enorme")
            << "INSERT INTO F510CID (CODCID, NOMCID) VALUES (5, zeroblob(600000000))"
            << "too big";
        // 500,000 bytes become 1,000,000 zeros in hex, and replacing each with "xx" would double
        // that to 2,000,000 characters.
        QTest::newRow("texto enorme") << "INSERT INTO F510CID (CODCID, NOMCID) VALUES (5, replace(hex(zeroblob(500000)), '0', 'xx'))"
                                      << "too big";
    }
    void limites_textoCaro() {
        QFETCH(QString, texto);
        QFETCH(QString, motivo);
        amb->carregaFixture("importacao_dispositivo.sql");
        // The page count shows whether the database file has grown; a costly text must not leave
        // it larger after the rollback.
        const int paginas = amb->valor("PRAGMA page_count").toInt();
        QString descricao;
        // A valid insert goes first, so the check on the city table also covers a row that was
        // already written.
        QCOMPARE(aplica(1, umaLista({"INSERT INTO F510CID (CODCID, NOMCID) VALUES (1, 'NOVA')", texto}), &descricao),
                 QStringLiteral("E002"));
        QVERIFY2(descricao.contains(motivo), qPrintable(descricao));
        QCOMPARE(tabelaInteira("F510CID"), QStringList{"99|CIDADE ANTIGA|SP"});
        QCOMPARE(amb->valor("PRAGMA page_count").toInt(), paginas);
        // The limits hold only while the step runs.
        QSqlQuery q = conexao->executa("SELECT length(zeroblob(2000000))");
        // Two million bytes are over the limit of a step, so this passes because the limit was
        // lifted afterwards.
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 2000000);
        // A value of a real size passes.
        QCOMPARE(aplica(1, umaLista({"INSERT INTO F510CID (CODCID, NOMCID) VALUES (1, hex(zeroblob(50000)))"})),
                 QString());
    }

    // Measures how long the event loop is held up while a step with slow texts runs in slices. A
    // slice of 25 ms plus a text that overruns by 50 ms gives 75 ms, under the 100 ms asked for at
    // the end.
    void passoEmFatias_textosLentosNaoTravamOLaco() {
        // Each text takes a few milliseconds; the last one runs until its time limit stops it.
        QStringList textos(200, QStringLiteral("SELECT length(randomblob(1000000))"));
        textos << "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 100000) "
                  "SELECT sum(length(randomblob(1000000))) FROM c";
        QSignalSpy falhou(imp.get(), &Importacao::passoFalhou);
        QElapsedTimer relogio;
        // ultimo is the time of the last beat; maiorIntervalo keeps the longest gap between two
        // beats.
        qint64 ultimo = 0, maiorIntervalo = 0;
        QTimer batida;
        // A timer of 1 ms acts as a heartbeat. It can fire just when the loop is free, so a long
        // gap means that a slice held the loop.
        batida.setInterval(1);
        connect(&batida, &QTimer::timeout, this, [&] {
            maiorIntervalo = qMax(maiorIntervalo, relogio.elapsed() - ultimo);
            ultimo = relogio.elapsed();
        });
        QVERIFY(imp->inicia(1, umaLista(textos)));
        // Started after inicia(), which runs no text itself, and before the heartbeat, whose
        // handler reads it.
        relogio.start();
        batida.start();
        QVERIFY(falhou.wait(60000));
        batida.stop();
        QCOMPARE(falhou.at(0).at(1).toString(), QStringLiteral("E002"));
        // The last text must be the one that fails, by time; the 200 before it stay within their
        // limits.
        QVERIFY2(falhou.at(0).at(2).toString().contains("limite de tempo"), qPrintable(falhou.at(0).at(2).toString()));
        // A generous bound: slices aim at 25 ms and a text may overrun by its 50 ms limit.
        QVERIFY2(maiorIntervalo < 100, qPrintable(QString::number(maiorIntervalo)));
    }

    // Old events and stock counts are removed by two different rules. Events count 90 days back
    // from the local day; counts go 90 days back from the first of the month in UTC. A date that
    // can't be read as year-month-day keeps its row.
    void passo7_idadeDaAgendaEDaContagem_data() {
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("coluna");
        QTest::addColumn<QString>("data");
        QTest::addColumn<bool>("fica");
        // 7 March 2024 10:00 in São Paulo: 90 days before is 8 December 2023.
        QTest::newRow("evento de 91 dias sai") << "F510AGE"
                                               << "DATEVE"
                                               << "2023-12-07" << false;
        QTest::newRow("evento de 90 dias fica") << "F510AGE"
                                                << "DATEVE"
                                                << "2023-12-08" << true;
        // The hour plays no part: one minute before midnight on the 91st day still counts as that
        // day.
        QTest::newRow("evento com hora, 91 dias, sai") << "F510AGE"
                                                       << "DATEVE"
                                                       << "2023-12-07 23:59" << false;
        QTest::newRow("evento de hoje fica") << "F510AGE"
                                             << "DATEVE"
                                             << "2024-03-07" << true;
        QTest::newRow("evento com data invalida fica") << "F510AGE"
                                                       << "DATEVE"
                                                       << "07/12/2023" << true;
        // SQLite would carry 30 February over to 2 March 2023, which is old enough to go. The row
        // stays because the day doesn't exist.
        QTest::newRow("evento em dia inexistente fica") << "F510AGE"
                                                        << "DATEVE"
                                                        << "2023-02-30" << true;
        // 29 February is a real day in 2020, so this row isn't taken for an invalid date and goes
        // by its age.
        QTest::newRow("evento em 29 de fevereiro de 2020 sai") << "F510AGE"
                                                               << "DATEVE"
                                                               << "2020-02-29" << false;
        // SQLite's date functions read a bare number as a Julian day, and 2400000 falls in the
        // 19th century. The row must stay, as the text isn't a date.
        QTest::newRow("evento com numero fica") << "F510AGE"
                                                << "DATEVE"
                                                << "2400000" << true;
        // 1 March 2024 00:00 UTC less 90 days is 2 December 2023 00:00 UTC, 1 December 21:00 local.
        QTest::newRow("contagem de 1 de dezembro fica") << "F511EST"
                                                        << "DATEST"
                                                        << "2023-12-01" << true;
        QTest::newRow("contagem de 30 de novembro sai") << "F511EST"
                                                        << "DATEST"
                                                        << "2023-11-30" << false;
        // April has 30 days. Carried over to 1 May 2023 it would be old enough to go, yet it
        // stays.
        QTest::newRow("contagem em dia inexistente fica") << "F511EST"
                                                          << "DATEST"
                                                          << "2023-04-31" << true;
        QTest::newRow("contagem sem data fica") << "F511EST"
                                                << "DATEST"
                                                << "" << true;
    }
    void passo7_idadeDaAgendaEDaContagem() {
        QFETCH(QString, tabela);
        QFETCH(QString, coluna);
        QFETCH(QString, data);
        QFETCH(bool, fica);
        amb->executaScript(
            QStringLiteral("INSERT INTO %1 (CODEMP, %2) VALUES (1, '%3')").arg(tabela, coluna, data));
        // An empty list is enough: the removal by age is the step's own work and needs no text
        // from the server.
        QCOMPARE(aplica(7, QVariantList{}), QString());
        QCOMPARE(conta(tabela), fica ? 1 : 0);
    }

    // At this hour the local month and the UTC month differ, so the test tells which of them
    // counts.
    void passo7_contagemContaDoMesUtc() {
        // 31 March 22:00 in São Paulo is already 1 April in UTC: 90 days before 1 April 00:00 UTC
        // is 2 January 00:00 UTC, 1 January 21:00 local.
        RelogioTeste::defineLocal("2024-03-31T22:00:00");
        amb->executaScript(
            "INSERT INTO F511EST (CODCLI, CODPRO, CODEMP, DATEST) VALUES (1, 1, 1, '2024-01-01');"
            "INSERT INTO F511EST (CODCLI, CODPRO, CODEMP, DATEST) VALUES (1, 1, 1, '2023-12-31');");
        QCOMPARE(aplica(7, QVariantList{}), QString());
        // With the local month, March, the limit would fall on 1 December 2023 and both rows would
        // stay. April in UTC removes the one of 31 December.
        QCOMPARE(amb->linhas("SELECT DATEST FROM F511EST"), QStringList{"2024-01-01"});
    }

    // An empty list is a valid answer that means no rows, so the step clears its tables and
    // commits. A result that is missing altogether is refused further down.
    void resultadoVazio_esvaziaAsTabelasDoPasso() {
        amb->carregaFixture("importacao_dispositivo.sql");
        QCOMPARE(aplica(1, QVariantList{}), QString());
        QCOMPARE(conta("F510CID"), 0);
        // An empty string list is accepted as well as an empty variant list.
        QCOMPARE(aplica(5, QStringList{}), QString());
        QCOMPARE(conta("F511PRO"), 0);
    }

    void resultado_listasEmOrdemTextosVaziosIgnorados() {
        // Each list runs in order: the second one changes what the first inserted.
        const QVariantList resultado{
            QVariant(QVariantList{
                QStringLiteral("INSERT INTO F510CID (CODCID, NOMCID, ESTCID) VALUES (1, 'A', 'SP')"),
                QVariant(), QString(), QStringLiteral("")}),
            QVariant(QStringList{QStringLiteral("UPDATE F510CID SET NOMCID = NOMCID || 'B' WHERE CODCID = 1"),
                                 QString()}),
            QVariant(QVariantList{}),
            QVariant(QVariantList{QStringLiteral("UPDATE F510CID SET NOMCID = NOMCID || 'C'")})};
        QCOMPARE(aplica(1, resultado), QString());
        // A from the first list, B from the second and C from the last: one letter out of place
        // would show a wrong order. The nulls and empty texts in between did nothing.
        QCOMPARE(amb->linhas("SELECT NOMCID FROM F510CID"), QStringList{"ABC"});
    }

    // A malformed answer must not be taken for an empty one, or an error text from the server
    // would clear the table.
    void resultadoForaDoFormato_falhaEMantemAsLinhas_data() {
        QTest::addColumn<QVariant>("resultado");
        QTest::newRow("nenhum resultado") << QVariant();
        QTest::newRow("um texto") << QVariant(QStringLiteral("ERRO: consulta falhou"));
        QTest::newRow("um numero") << QVariant(3);
        QTest::newRow("um objeto") << QVariant(QVariantMap{{"0", QVariantList{}}});
        // One level of lists is missing here: the text stands where a list of texts is expected.
        QTest::newRow("lista de textos, nao de listas")
            << QVariant(QVariantList{QStringLiteral("INSERT INTO F510CID (CODCID) VALUES (1)")});
        QTest::newRow("lista de textos simples")
            << QVariant(QStringList{QStringLiteral("INSERT INTO F510CID (CODCID) VALUES (1)")});
        // The first list is valid and the second is a null. A null in the place of a list is
        // refused, while a null among the texts of a list is skipped.
        QTest::newRow("segunda lista nao e lista") << QVariant(QVariantList{
            QVariantList{QStringLiteral("INSERT INTO F510CID (CODCID) VALUES (1)")}, QVariant()});
        // Values are not converted: a number where a text belongs is an error.
        QTest::newRow("numero no lugar de um texto") << QVariant(QVariantList{QVariantList{QVariant(42)}});
        QTest::newRow("lista no lugar de um texto") << QVariant(QVariantList{QVariantList{QVariantList{}}});
    }
    void resultadoForaDoFormato_falhaEMantemAsLinhas() {
        QFETCH(QVariant, resultado);
        amb->carregaFixture("importacao_dispositivo.sql");
        QCOMPARE(aplica(1, resultado), QStringLiteral("E002"));
        // Whether the failure comes before or after the clearing, the fixture's city must still be
        // there.
        QCOMPARE(tabelaInteira("F510CID"), QStringList{"99|CIDADE ANTIGA|SP"});
        QVERIFY(!conexao->transacaoAberta());
    }

    // Each row pairs one text with a part of the message that refuses it. Some are stopped by the
    // kind of statement, some by the table or function they touch, and some by a limit while they
    // run.
    void confinamento_recusa_data() {
        QTest::addColumn<int>("passo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("motivo");
        // The process number in the name keeps two runs at the same time apart. The file must not
        // exist at the end.
        const QString alvo =
            QDir::tempPath() +
            QStringLiteral("/importacao-anexo-%1.db").arg(QCoreApplication::applicationPid());
        QTest::newRow("ATTACH") << 1 << QStringLiteral("ATTACH DATABASE '%1' AS fora").arg(alvo) << "ATTACH";
        QTest::newRow("DETACH") << 1 << "DETACH DATABASE fora"
                                << "DETACH";
        QTest::newRow("PRAGMA") << 1 << "PRAGMA writable_schema = ON"
                                << "PRAGMA";
        QTest::newRow("PRAGMA de leitura") << 1 << "PRAGMA table_info(F510CID)"
                                           << "PRAGMA";
        // A step may change the rows of its table, not the table itself.
        QTest::newRow("DROP da propria tabela") << 1 << "DROP TABLE F510CID"
                                                << "DROP";
        QTest::newRow("DROP de outra tabela") << 1 << "DROP TABLE IF EXISTS F511PRO"
                                              << "DROP";
        QTest::newRow("CREATE TABLE") << 1 << "CREATE TABLE X (A)"
                                      << "CREATE";
        QTest::newRow("CREATE TEMP TABLE") << 1 << "CREATE TEMP TABLE X (A)"
                                           << "CREATE";
        QTest::newRow("CREATE INDEX") << 1 << "CREATE INDEX IX ON F510CID (NOMCID)"
                                      << "CREATE";
        QTest::newRow("ALTER TABLE") << 1 << "ALTER TABLE F510CID ADD COLUMN X TEXT"
                                     << "ALTER TABLE";
        QTest::newRow("CREATE TRIGGER")
            << 1 << "CREATE TRIGGER T AFTER INSERT ON F510CID BEGIN DELETE FROM F599USU; END"
            << "CREATE TRIGGER";
        // A commit from a text would make half a step permanent and leave the rest outside the
        // transaction.
        QTest::newRow("COMMIT") << 1 << "COMMIT"
                                << "importação: COMMIT";
        QTest::newRow("ROLLBACK") << 1 << "ROLLBACK"
                                  << "importação: ROLLBACK";
        QTest::newRow("BEGIN") << 1 << "BEGIN"
                               << "importação: BEGIN";
        QTest::newRow("SAVEPOINT") << 1 << "SAVEPOINT s"
                                   << "SAVEPOINT";
        QTest::newRow("RELEASE") << 1 << "RELEASE s"
                                 << "importação: RELEASE";
        // The table belongs to step 5. The same text would be allowed there, so the list of tables
        // depends on the step.
        QTest::newRow("insert em tabela de outro passo")
            << 1 << "INSERT INTO F511PRO (CODPRO, CODEMP, CODCCU) VALUES (1, 1, 1)"
            << "INSERT F511PRO";
        QTest::newRow("update dos usuarios") << 1 << "UPDATE F599USU SET SENUSU = 'x'"
                                             << "UPDATE F599USU";
        // Step 7 removes old events with a statement of its own, but a server text may not touch
        // that table.
        QTest::newRow("delete da agenda no passo 7") << 7 << "DELETE FROM F510AGE"
                                                     << "DELETE F510AGE";
        QTest::newRow("insert no catalogo") << 1 << "INSERT INTO sqlite_master VALUES (1,2,3,4,5)"
                                            << "INSERT sqlite_master";
        QTest::newRow("load_extension") << 1 << "SELECT load_extension('/tmp/x.so')"
                                        << "função load_extension";
        QTest::newRow("fts3_tokenizer")
            << 1 << "INSERT INTO F510CID (CODCID, NOMCID) VALUES (4, HEX(fts3_tokenizer('simple')))"
            << "função fts3_tokenizer";
        // The first command is allowed, but the text is refused as a whole.
        QTest::newRow("segundo comando")
            << 1 << "INSERT INTO F510CID (CODCID) VALUES (2); DELETE FROM F511PRO"
            << "Mais de um comando";
        QTest::newRow("segundo comando igual")
            << 1 << "INSERT INTO F510CID (CODCID) VALUES (2);INSERT INTO F510CID (CODCID) VALUES (3)"
            << "Mais de um comando";
        QTest::newRow("attach em minusculas")
            << 1 << QStringLiteral("attach database '%1' as fora").arg(alvo) << "ATTACH";
        // SQLite has no authorizer action for VACUUM, so it has to be recognised by the kind of
        // statement.
        QTest::newRow("VACUUM") << 1 << "VACUUM"
                                << "importação: VACUUM";
        // This form would write a copy of the whole database to a file.
        QTest::newRow("VACUUM INTO") << 1 << QStringLiteral("VACUUM INTO '%1'").arg(alvo)
                                     << "importação: VACUUM";
        QTest::newRow("ANALYZE") << 1 << "ANALYZE"
                                 << "não permitido";
        QTest::newRow("REINDEX") << 1 << "REINDEX"
                                 << "importação: REINDEX";
        // With no index to rebuild, the engine has nothing to ask the authorizer about, so the
        // check on the kind of statement must catch it.
        QTest::newRow("REINDEX de uma tabela sem indice") << 1 << "reindex F510CID"
                                                          << "importação: REINDEX";
        // Comments and line breaks in front are skipped when the kind of statement is worked out.
        QTest::newRow("REINDEX depois de comentarios") << 1 << "/* manutencao */ -- x\n REINDEX"
                                                       << "importação: REINDEX";
        QTest::newRow("EXPLAIN") << 1 << "EXPLAIN DELETE FROM F510CID"
                                 << "importação: EXPLAIN";
        QTest::newRow("CREATE TEMP VIEW") << 1 << "CREATE TEMP VIEW V AS SELECT * FROM F511PRO"
                                          << "CREATE";
        // The engine reports a REPLACE as an insert, which is why the message says INSERT.
        QTest::newRow("replace em tabela de outro passo")
            << 1 << "REPLACE INTO F511PRO (CODPRO, CODEMP, CODCCU) VALUES (900, 1, 10)"
            << "INSERT F511PRO";
        // The text starts with WITH, so its first word says nothing about the write. The engine
        // still names the DELETE and its table.
        QTest::newRow("with delete em tabela de outro passo")
            << 1 << "WITH X AS (SELECT 1) DELETE FROM F511PRO WHERE 1 IN (SELECT * FROM X)"
            << "DELETE F511PRO";
        // Reading the step's own table doesn't help: the table that is written decides.
        QTest::newRow("update com subconsulta em outra tabela")
            << 1 << "UPDATE F511PRO SET DESPRO = (SELECT NOMCID FROM F510CID LIMIT 1)"
            << "UPDATE F511PRO";
        QTest::newRow("segundo comando depois de comentario")
            << 1 << "INSERT INTO F510CID (CODCID) VALUES (2); /* fim */ DELETE FROM F511PRO"
            << "Mais de um comando";
        // Even a comment after the semicolon counts as a second command; blanks in that place are
        // accepted further down.
        QTest::newRow("comentario depois do ponto e virgula")
            << 1 << "DELETE FROM F510CID; -- fim"
            << "Mais de um comando";
        QTest::newRow("segundo comando depois de comentario de linha")
            << 1 << "INSERT INTO F510CID (CODCID) VALUES (2); -- fim\nDELETE FROM F511PRO"
            << "Mais de um comando";
        QTest::newRow("comentario antes do comando") << 1 << "-- limpeza\nDELETE FROM F511PRO"
                                                     << "DELETE F511PRO";
        // The expected text is just the function's name.
        QTest::newRow("writefile") << 1 << QStringLiteral("SELECT writefile('%1', 'x')").arg(alvo)
                                   << "writefile";
        QTest::newRow("readfile")
            << 1 << "INSERT INTO F510CID (CODCID, NOMCID) VALUES (3, readfile('/etc/hostname'))"
            << "readfile";
        QTest::newRow("delete da contagem no passo 7") << 7 << "DELETE FROM F511EST"
                                                       << "DELETE F511EST";
        // Customers belong to step 6, so step 4 can't add them even though it brings their orders.
        QTest::newRow("insert de cliente no passo 4")
            << 4 << "INSERT INTO F510CLI (CODNOV, CODCLI, CODEMP) VALUES (0, 99, 1)"
            << "INSERT F510CLI";
        // The recursion has no end, so the engine must be interrupted while it inserts. Counting
        // from 1000 avoids a clash with city 1, which would stop it with another error.
        QTest::newRow("consulta sem fim") << 1
                                          << "WITH RECURSIVE c(x) AS (SELECT 1000 UNION ALL SELECT x + 1 "
                                             "FROM c) INSERT INTO F510CID (CODCID) SELECT x FROM c"
                                          << "Comando interrompido por exceder o limite";
        QTest::newRow("pragma como tabela") << 1 << "SELECT * FROM pragma_table_info('F510CID')"
                                            << "PRAGMA ou tabela virtual";
    }
    void confinamento_recusa() {
        QFETCH(int, passo);
        QFETCH(QString, texto);
        QFETCH(QString, motivo);
        amb->carregaFixture("importacao_dispositivo.sql");
        // Dated on the day set in init, so the removal by age in step 7 keeps the row. If it goes,
        // a server text took it.
        amb->executaScript("INSERT INTO F510AGE (CODEVE, CODVEN, CODEMP, CODCCU, DATEVE) VALUES (1, 150, 1, "
                           "10, '2024-03-07')");
        // Includes the SQL of each object, so an altered table shows as well as a new or dropped
        // one.
        const QStringList esquema = amb->linhas(
            "SELECT type || ' ' || name || ' ' || IFNULL(sql, '') FROM sqlite_master ORDER BY name");
        const QStringList produtos = tabelaInteira("F511PRO");

        amb->executaScript(
            "INSERT INTO F511EST (CODCLI, CODPRO, CODEMP, DATEST) VALUES (1, 900, 1, '2024-03-07')");
        const QStringList clientesAntes = clientes();

        // A good text for a table of the step in question. It runs before the refused one, so the
        // rollback has something to undo; on its own it runs again at the end to show that the
        // step still works.
        const QString valido =
            passo == 1 ? QStringLiteral("INSERT INTO F510CID (CODCID, NOMCID) VALUES (1, 'NOVA')")
            : passo == 4
                ? QStringLiteral("INSERT INTO F530PDF (CODINT, CODEMP, CODPDF, PDFORC) VALUES (1, 1, 1, 'N')")
                : QStringLiteral("INSERT INTO F510TIP (CODTIP, CODEMP) VALUES (1, 1)");
        QString descricao;
        // The code depends on the step alone, not on the reason for the refusal.
        QCOMPARE(aplica(passo, umaLista({valido, texto}), &descricao), Importacao::codigoErro(passo));
        QVERIFY2(descricao.contains(motivo), qPrintable(descricao));

        QVERIFY(!conexao->transacaoAberta());
        QCOMPARE(tabelaInteira("F510CID"), QStringList{"99|CIDADE ANTIGA|SP"});
        QCOMPARE(tabelaInteira("F511PRO"), produtos);
        QCOMPARE(conta("F510AGE"), 1);
        QCOMPARE(conta("F511EST"), 1);
        QCOMPARE(clientes(), clientesAntes);
        QCOMPARE(amb->linhas(
                     "SELECT type || ' ' || name || ' ' || IFNULL(sql, '') FROM sqlite_master ORDER BY name"),
                 esquema);
        {
            // Counts the attached databases, so an ATTACH that got through would give 2. The
            // braces end the query before the DROP TABLE below, which SQLite refuses while a read
            // on the connection is open.
            QSqlQuery bancos = conexao->executa("SELECT COUNT(*) FROM pragma_database_list");
            QVERIFY(bancos.next());
            QCOMPARE(bancos.value(0).toInt(), 1);
        }
        // Neither an ATTACH nor a VACUUM INTO may have created the file.
        QVERIFY(!QFileInfo::exists(
            QDir::tempPath() +
            QStringLiteral("/importacao-anexo-%1.db").arg(QCoreApplication::applicationPid())));

        // The cage lives only while the step runs: the connection's own statements are free again.
        conexao->executaComando("CREATE TEMP TABLE livre (A)");
        // Dropping a table is refused inside a step and works here, and it leaves nothing behind
        // for the step that follows.
        conexao->executaComando("DROP TABLE livre");
        // And the next step runs normally.
        QCOMPARE(aplica(passo, umaLista({valido})), QString());
    }

    // The authorizer on its own, behind the check of the statement's kind: what it refuses at
    // prepare time, before anything runs.
    void confinamento_autorizadorRecusa_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("recusa");
        QTest::newRow("attach") << "attach database ':memory:' as fora"
                                << "ATTACH";
        QTest::newRow("detach") << "DETACH DATABASE fora"
                                << "DETACH";
        QTest::newRow("pragma") << "PRAGMA writable_schema = ON"
                                << "PRAGMA writable_schema";
        // The expected text is the first action the engine asks about. For DROP TABLE that is
        // deleting a row of the schema table, not the drop itself.
        QTest::newRow("drop") << "DROP TABLE F511PRO"
                              << "DELETE sqlite_master";
        // A temporary table is written to the schema table of the temporary database, so that name
        // appears.
        QTest::newRow("create temp table") << "CREATE TEMP TABLE X (A)"
                                           << "INSERT sqlite_temp_master";
        QTest::newRow("create trigger")
            << "CREATE TRIGGER T AFTER INSERT ON F510CID BEGIN DELETE FROM F599USU; END"
            << "CREATE TRIGGER";
        QTest::newRow("alter table") << "ALTER TABLE F510CID ADD COLUMN X TEXT"
                                     << "ALTER TABLE";
        // BEGIN, COMMIT and ROLLBACK share one action in the engine, so they can't be told apart
        // in the refusal.
        QTest::newRow("commit") << "COMMIT"
                                << "BEGIN/COMMIT/ROLLBACK";
        QTest::newRow("rollback") << "ROLLBACK"
                                  << "BEGIN/COMMIT/ROLLBACK";
        QTest::newRow("savepoint") << "SAVEPOINT s"
                                   << "SAVEPOINT";
        // RELEASE reaches the authorizer as a savepoint action.
        QTest::newRow("release") << "RELEASE s"
                                 << "SAVEPOINT";
        QTest::newRow("analyze") << "ANALYZE F511PRO"
                                 << "ANALYZE";
        // Names the index that the engine made for the table's key, so there is something to
        // rebuild and the authorizer is asked.
        QTest::newRow("reindex de um indice") << "REINDEX sqlite_autoindex_F511PRO_1"
                                              << "REINDEX";
        QTest::newRow("insert em outra tabela") << "INSERT INTO F511PRO (CODPRO) VALUES (1)"
                                                << "INSERT F511PRO";
    }
    void confinamento_autorizadorRecusa() {
        QFETCH(QString, texto);
        QFETCH(QString, recusa);
        amb->carregaFixture("importacao_dispositivo.sql");
        const QStringList esquema = amb->linhas("SELECT name FROM sqlite_master ORDER BY name");
        // "I" opens a transaction, "F" commits it and "E" rolls it back. One has to be open here,
        // as it would be during a step.
        conexao->executaComandoTransacao(QString(), "I");
        {
            // Both objects live in this block alone, so the rollback after it is not held back by
            // them.
            Confinamento jaula(conexao->handle(), {QStringLiteral("F510CID")}, false);
            Confinamento::TextoServidor servidor(jaula);
            QVERIFY_THROWS_EXCEPTION(DbError, conexao->executaComandoTransacao(texto));
            // Keeps what was refused, so a message can name it.
            QCOMPARE(jaula.recusa(), recusa);
        }
        // A refused COMMIT or ROLLBACK was not carried out, so the transaction is still open.
        QVERIFY(conexao->transacaoAberta());
        conexao->executaComandoTransacao(QString(), "E");
        QCOMPARE(amb->linhas("SELECT name FROM sqlite_master ORDER BY name"), esquema);
        // The fixture has two products, and neither the DROP nor the insert has changed that.
        QCOMPARE(conta("F511PRO"), 2);
    }

    // The counterpart of the refusals: what a server text may do. City 99 is in none of the
    // expected lists, because the step clears the table before the texts run.
    void confinamento_permite_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("cidades");
        QTest::newRow("insert com ponto e virgula final")
            << "INSERT INTO F510CID (CODCID, NOMCID, ESTCID) VALUES (1, 'A', 'SP');" << QStringList{"1|A|SP"};
        // Reading is free: the limits on tables hold for writing. Product 900 becomes city 900.
        QTest::newRow("insert lendo outra tabela") << "INSERT INTO F510CID (CODCID, NOMCID, ESTCID) SELECT "
                                                      "CODPRO, DESPRO, 'SP' FROM F511PRO WHERE CODPRO = 900"
                                                   << QStringList{"900|PRODUTO ANTIGO A|SP"};
        QTest::newRow("insert or replace")
            << "INSERT OR REPLACE INTO F510CID (CODCID, NOMCID, ESTCID) VALUES (1, 'B', 'RJ')"
            << QStringList{"1|B|RJ"};
        // Table names are compared without regard to case, as SQL does.
        QTest::newRow("nome da tabela em minusculas")
            << "insert into f510cid (codcid, nomcid, estcid) values (1, 'c', 'MG')" << QStringList{"1|c|MG"};
        // The engine's "now" follows the clock set in init, so the result is fixed.
        QTest::newRow("insert com funcoes de data") << "INSERT INTO F510CID (CODCID, NOMCID, ESTCID) VALUES "
                                                       "(1, DATE('now', 'localtime'), UPPER('sp'))"
                                                    << QStringList{"1|2024-03-07|SP"};
        // A query by itself is accepted and its rows are ignored. The table ends up empty because
        // of the clearing.
        QTest::newRow("consulta sozinha") << "SELECT COUNT(*) FROM F599USU" << QStringList{};
        // Blanks and line breaks after the semicolon are no second command, unlike a comment in
        // that place.
        QTest::newRow("acentos e brancos depois do ponto e virgula")
            << QStringLiteral("INSERT INTO F510CID (CODCID, NOMCID, ESTCID) VALUES (2, 'SÃO JOSÉ', 'SP');  \n\t")
            << QStringList{QStringLiteral("2|SÃO JOSÉ|SP")};
    }
    void confinamento_permite() {
        QFETCH(QString, texto);
        QFETCH(QStringList, cidades);
        amb->carregaFixture("importacao_dispositivo.sql");
        QCOMPARE(aplica(1, umaLista({texto})), QString());
        QCOMPARE(tabelaInteira("F510CID"), cidades);
    }

    // Two inserts, a change to the second and the removal of the first leave one row, which shows
    // that the texts see each other's work.
    void confinamento_updateEDeleteNaPropriaTabela() {
        const QStringList textos{
            QStringLiteral("INSERT INTO F510CID (CODCID, NOMCID, ESTCID) VALUES (1, 'A', 'SP')"),
            QStringLiteral("INSERT INTO F510CID (CODCID, NOMCID, ESTCID) VALUES (2, 'B', 'SP')"),
            QStringLiteral("UPDATE F510CID SET ESTCID = 'PR' WHERE CODCID = 2"),
            QStringLiteral("DELETE FROM F510CID WHERE CODCID = 1")};
        QCOMPARE(aplica(1, umaLista(textos)), QString());
        QCOMPARE(tabelaInteira("F510CID"), QStringList{"2|B|PR"});
    }

    void motorDoQt_recusaDoisComandosNumTexto() {
        // The connection's own path refuses a second statement before running the first.
        amb->carregaFixture("importacao_dispositivo.sql");
        conexao->executaComandoTransacao(QString(), "I");
        QVERIFY_THROWS_EXCEPTION(
            DbError, conexao->executaComandoTransacao(
                         "INSERT INTO F510CID (CODCID) VALUES (1); INSERT INTO F510CID (CODCID) VALUES (2)"));
        // A comment after the semicolon is refused here too, so the step's own check is no
        // stricter than the connection.
        QVERIFY_THROWS_EXCEPTION(DbError, conexao->executaComandoTransacao("DELETE FROM F510CID; -- fim"));
        // Commits on purpose: had part of a refused text run, the commit would keep it and the
        // next line would show it.
        conexao->executaComandoTransacao(QString(), "F");
        QCOMPARE(tabelaInteira("F510CID"), QStringList{"99|CIDADE ANTIGA|SP"});
        // The same holds for the path without a transaction.
        QVERIFY_THROWS_EXCEPTION(DbError,
                                 conexao->executaComando("DELETE FROM F510CID; DELETE FROM F511PRO"));
        QCOMPARE(conta("F510CID"), 1);
        QCOMPARE(conta("F511PRO"), 2);
    }

    // The user command runs under its own limit, which leaves the users' table alone open to it.
    void comandoDoUsuario_soNaTabelaDeUsuarios_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("aceito");
        QTest::newRow("insert do usuario") << EmpresaExemplo().comandoUsuario() << true;
        // Step 1 accepts this insert; the user command doesn't, since cities aren't its table.
        QTest::newRow("insert de cidade") << "INSERT INTO F510CID (CODCID) VALUES (5)" << false;
        QTest::newRow("drop dos usuarios") << "DROP TABLE F599USU" << false;
        QTest::newRow("attach") << "ATTACH DATABASE ':memory:' AS x" << false;
        // The first command is valid for this table, yet the pair is refused and the user isn't
        // stored.
        QTest::newRow("dois comandos")
            << "INSERT INTO F599USU (CODUSU, CODEMP) VALUES (1, 1); DELETE FROM F510CID" << false;
        QTest::newRow("vacuum") << "VACUUM" << false;
        QTest::newRow("vacuum into um arquivo") << QStringLiteral("VACUUM INTO '%1/importacao-copia-%2.db'")
                                                       .arg(QDir::tempPath())
                                                       .arg(QCoreApplication::applicationPid())
                                                << false;
        QTest::newRow("reindex") << "REINDEX" << false;
        QTest::newRow("reindex de uma tabela sem indice") << "REINDEX F510CID" << false;
        QTest::newRow("analyze") << "ANALYZE" << false;
        QTest::newRow("create temp table") << "CREATE TEMP TABLE X (A)" << false;
        // The value 7 would stay in the file, so the test reads it back and expects 0.
        QTest::newRow("pragma de escrita") << "PRAGMA user_version = 7" << false;
        QTest::newRow("begin") << "BEGIN" << false;
    }
    void comandoDoUsuario_soNaTabelaDeUsuarios() {
        QFETCH(QString, texto);
        QFETCH(bool, aceito);
        amb->carregaFixture("importacao_dispositivo.sql");
        bool ok = true;
        try {
            // This call has no step number, so a refusal arrives as a DbError and not as one of
            // the step codes.
            imp->aplicaUsuario(texto);
        } catch (const DbError&) {
            ok = false;
        }
        QCOMPARE(ok, aceito);
        QVERIFY(!QFileInfo::exists(QStringLiteral("%1/importacao-copia-%2.db")
                                       .arg(QDir::tempPath())
                                       .arg(QCoreApplication::applicationPid())));
        QCOMPARE(amb->valor("PRAGMA user_version").toInt(), 0);
        // The fixture holds no users, so one row means accepted and none means refused or undone.
        QCOMPARE(conta("F599USU"), aceito ? 1 : 0);
        QCOMPARE(tabelaInteira("F510CID"), QStringList{"99|CIDADE ANTIGA|SP"});
        QVERIFY(!conexao->transacaoAberta());
    }

    void deletaDadosNovos_soOQueAExportacaoLevou() {
        amb->carregaFixture("importacao_dispositivo.sql");
        // Company 1 and user 15. What is removed must match what the export sends, or an order
        // would be lost before it reached the server.
        imp->deletaDadosNovos("1", "15");
        QVERIFY(!conexao->transacaoAberta());
        // Gone: 71 (exported) with its items, 72 (no item). Stay: the quote, the server's order,
        // 73 (its customer row is missing, so it was not exported) and 74 (another company).
        QCOMPARE(pedidos(), (QStringList{"1|60|800", "1|70|0", "1|73|0", "2|74|0"}));
        // The two items of order 71 have gone with it; the items of the orders that stay are
        // untouched.
        QCOMPARE(itens(),
                 (QStringList{"1|60|800|900", "1|70|0|900", "1|70|0|901", "1|73|0|900", "2|74|0|900"}));
        // The company's new and changed customers were exported; the other company's were not.
        QCOMPARE(clientes(), (QStringList{"0|1|1", "0|6|1", "9900002|0|2"}));
    }

    // After the server's "OK": an order goes whole or waits whole, and the exported messages of
    // the user who ran the export are marked sent in the same transaction; nothing else is touched.
    void deletaDadosNovos_pedidoInteiroEMensagensDoUsuario() {
        amb->carregaFixture("importacao_dispositivo.sql");
        amb->executaScript(
            // 75: items 900 and 902, and 902 is no longer in the catalogue.
            "INSERT INTO F530PDF (CODINT, CODEMP, CODPDF, CODVEN, CODCLI, CODNOV, SITPDF, PDFORC, PDFNOV) "
            "VALUES (0, 1, 75, 150, 6, 0, 'D', 'N', 'N');"
            "INSERT INTO F530IPF (CODEMP, CODPDF, CODINT, CODPRO, CODCCU, QTDPRO, PDFNOV) VALUES "
            "(1, 75, 0, 900, 10, 1, 'N'), (1, 75, 0, 902, 10, 1, 'N');"
            // 500: the user's, with a recipient; 501: another user's; 502: no recipient;
            // 503: another company; 504: already sent.
            "INSERT INTO F599MSG (CODINT, CODEMP, USUREM, TITMSG, DESMSG, SITMSG, ENVMSG) VALUES "
            "(500, 1, 15, 'A', 'a', 'L', 'N'), (501, 1, 16, 'B', 'b', 'L', 'N'), (502, 1, 15, 'C', 'c', 'L', 'N'), "
            "(503, 2, 15, 'D', 'd', 'L', 'N'), (504, 1, 15, 'E', 'e', 'L', 'E');"
            "INSERT INTO F599MDT (CODUSU, CODEMP, CODINT) VALUES (16, 1, 500), (15, 1, 501), (16, 2, 503), "
            "(16, 1, 504);");
        imp->deletaDadosNovos("1", "15");
        // Order 75 waits because one of its two items has no product. Removing the order on the
        // strength of item 900 would lose item 902.
        QCOMPARE(pedidos(), (QStringList{"1|60|800", "1|70|0", "1|73|0", "1|75|0", "2|74|0"}));
        // The item that could have been sent stays as well, so the order isn't split.
        QCOMPARE(amb->linhas("SELECT CODPRO FROM F530IPF WHERE CODPDF = 75 ORDER BY 1"), (QStringList{"900", "902"}));
        // Just 500 changes to E: it is the user's, of the right company, has a recipient and
        // wasn't sent before. 504 was E already.
        QCOMPARE(amb->linhas("SELECT CODINT || ENVMSG FROM F599MSG ORDER BY CODINT"),
                 (QStringList{"500E", "501N", "502N", "503N", "504E"}));
        // The user code must be a plain number. Taken as SQL, this text would match the messages
        // of other users.
        QVERIFY_THROWS_EXCEPTION(DbError, imp->deletaDadosNovos("1", "15 OR 1=1"));
        // 501, 502 and 503 are still waiting, so the refused call marked nothing.
        QCOMPARE(amb->valor("SELECT COUNT(*) FROM F599MSG WHERE ENVMSG = 'N'").toInt(), 3);
    }

    // Step 7 replaces the messages but keeps those not yet sent, with their recipients, out of
    // the reach of the server's texts; one whose number a server message took gets the next one.
    void passo7_mantemAsMensagensNaoEnviadas() {
        // 3 and 4 are unsent (N), 5 is sent (E) and 6 was received (R). The recipients of 3 are 15
        // and 17, that of 4 is 16.
        amb->executaScript(
            "INSERT INTO F599MSG (CODINT, CODEMP, USUREM, TITMSG, DESMSG, SITMSG, ENVMSG) VALUES "
            "(3, 1, 16, 'DA COLEGA', 'x', 'L', 'N'), (4, 1, 15, 'PROPRIA', 'y', 'L', 'N'), "
            "(5, 1, 15, 'ENVIADA', 'z', 'L', 'E'), (6, 1, 15, 'RECEBIDA', 'w', 'N', 'R');"
            "INSERT INTO F599MDT (CODUSU, CODEMP, CODINT) VALUES (15, 1, 3), (17, 1, 3), (16, 1, 4), (16, 1, 5);");
        // The server takes number 3 for a message of its own, then tries to change the unsent
        // messages and to remove the recipient of message 4.
        QCOMPARE(aplica(7, umaLista({"INSERT INTO F599MSG (CODINT, CODEMP, USUREM, TITMSG, ENVMSG) "
                                     "VALUES (3, 1, 16, 'DO SERVIDOR', 'R')",
                                     "INSERT INTO F599MDT (CODUSU, CODEMP, CODINT) VALUES (15, 1, 3)",
                                     "UPDATE F599MSG SET TITMSG = 'ALTERADA' WHERE ENVMSG = 'N'",
                                     "DELETE FROM F599MDT WHERE CODUSU = 16"})),
                 QString());
        // Messages 5 and 6 went with the clearing, so the highest number left is 4 and the
        // colleague's message moves from 3 to 5 with both recipients. Message 4 keeps its title
        // and recipient despite the texts. The LEFT JOIN would still show a message that had lost
        // its recipients.
        QCOMPARE(amb->linhas("SELECT M.CODINT, M.USUREM, M.TITMSG, M.ENVMSG, GROUP_CONCAT(D.CODUSU) FROM F599MSG M "
                             "LEFT JOIN F599MDT D ON D.CODEMP = M.CODEMP AND D.CODINT = M.CODINT "
                             "GROUP BY M.CODINT ORDER BY M.CODINT"),
                 (QStringList{"3|16|DO SERVIDOR|R|15", "4|15|PROPRIA|N|16", "5|16|DA COLEGA|N|15,17"}));
        // The wipe of an inactive user (who had nothing to export) keeps them too.
        imp->limpaUsuarioInativo("1", "99");
        QCOMPARE(amb->linhas("SELECT CODINT || TITMSG FROM F599MSG WHERE ENVMSG = 'N' ORDER BY 1"),
                 (QStringList{"4PROPRIA", "5DA COLEGA"}));
        // One recipient of message 4 and two of message 5; that of the server's message went with
        // it.
        QCOMPARE(conta("F599MDT"), 3);
    }

    void deletaDadosNovos_nadaATirar() {
        // A quote and an order that came from the server: neither is something the export sends,
        // so both must stay.
        amb->executaScript(
            "INSERT INTO F530PDF (CODINT, CODEMP, CODPDF, SITPDF, PDFORC) VALUES (0, 1, 5, 'D', 'S');"
            "INSERT INTO F530PDF (CODINT, CODEMP, CODPDF, SITPDF, PDFORC) VALUES (900, 1, 6, 'C', 'N');");
        imp->deletaDadosNovos("1", "15");
        QCOMPARE(pedidos(), (QStringList{"1|5|0", "1|6|900"}));
        // The company code must be a plain number too, and the refusal comes without a change to
        // the orders.
        QVERIFY_THROWS_EXCEPTION(DbError, imp->deletaDadosNovos("1 OR 1=1", "15"));
        QCOMPARE(pedidos(), (QStringList{"1|5|0", "1|6|900"}));
    }

    void execucao_depoisDaExportacaoOPedidoPendenteSobrevive() {
        // The gate clears what was exported, then the orders and the customers come back.
        amb->carregaFixture("importacao_dispositivo.sql");
        EmpresaExemplo empresa;
        // Has to come before the steps: steps 4 and 6 keep typed orders and new customers, so
        // without it the exported ones would remain beside the server's copies.
        imp->deletaDadosNovos("1", "15");
        QCOMPARE(aplica(4, empresa.passo(4)), QString());
        QCOMPARE(aplica(6, empresa.passo(6)), QString());
        QCOMPARE(amb->linhas("SELECT CODEMP, CODPDF FROM F530PDF WHERE CODINT = 0 ORDER BY 1, 2"),
                 (QStringList{"1|70", "1|73", "2|74"}));
        QCOMPARE(amb->valor("SELECT COUNT(*) FROM F530PDF WHERE CODINT >= 5000").toInt(),
                 empresa.linhasPorTabela().value("F530PDF"));
        // With the quantities, to show that the waiting items were kept as they were and not
        // brought back with other values.
        QCOMPARE(amb->linhas("SELECT CODPDF, QTDPRO FROM F530IPF WHERE CODINT = 0 ORDER BY 1, 2"),
                 (QStringList{"70|1", "70|2", "73|6", "74|7"}));
        // Server customers replaced; the other company's new customer is still waiting for its export.
        QCOMPARE(amb->linhas("SELECT CODNOV, CODCLI, CODEMP FROM F510CLI WHERE CODNOV <> 0"),
                 QStringList{"9900002|0|2"});
        // Customers with CODNOV 0 now number as many as the sample holds, so those of the fixture
        // were replaced.
        QCOMPARE(amb->valor("SELECT COUNT(*) FROM F510CLI WHERE CODNOV = 0").toInt(),
                 empresa.linhasPorTabela().value("F510CLI"));
    }

    void usuarioInativo_apagaTudoMenosOQueFica() {
        amb->carregaFixture("importacao_dispositivo.sql");
        EmpresaExemplo empresa;
        imp->aplicaUsuario(empresa.comandoUsuario());
        for (int p = 1; p <= 8; ++p)
            QCOMPARE(aplica(p, empresa.passo(p)), QString());
        // Added after the eight steps, since step 7 would already have removed the old ones. One
        // event and one count are recent, the others about a year old.
        amb->executaScript(
            "INSERT INTO F510AGE (CODEVE, CODVEN, CODEMP, CODCCU, DATEVE) VALUES (1, 150, 1, 10, "
            "'2024-03-01');"
            "INSERT INTO F510AGE (CODEVE, CODVEN, CODEMP, CODCCU, DATEVE) VALUES (2, 150, 1, 10, "
            "'2023-01-01');"
            "INSERT INTO F511EST (CODCLI, CODPRO, CODEMP, DATEST) VALUES (1, 1, 1, '2024-02-20');"
            "INSERT INTO F511EST (CODCLI, CODPRO, CODEMP, DATEST) VALUES (1, 1, 1, '2023-02-20');");

        imp->limpaUsuarioInativo("1", "15");
        QVERIFY(!conexao->transacaoAberta());
        // Orders, items and customers are left out of this loop because the device's own rows stay
        // in them; they are checked by key below.
        for (int p = 1; p <= 8; ++p)
            for (const QString& t : Importacao::tabelas(p))
                if (t != QLatin1String("F530PDF") && t != QLatin1String("F530IPF") &&
                    t != QLatin1String("F510CLI"))
                    QCOMPARE(conta(t), 0);
        // The user's row stays even though the data goes.
        QCOMPARE(conta("F599USU"), 1);
        // 71's products went with step 5, so no export could have sent it: it stays whole.
        QCOMPARE(pedidos(), (QStringList{"1|70|0", "1|71|0", "1|73|0", "2|74|0"}));
        // Order 72 had no items and is gone, while 71 keeps both of its items.
        QCOMPARE(itens(), (QStringList{"1|70|0|900", "1|70|0|901", "1|71|0|900", "1|71|0|901", "1|73|0|900",
                                       "2|74|0|900"}));
        // The new customer of company 2 is still waiting for its own export.
        QCOMPARE(clientes(), QStringList{"9900002|0|2"});
        // The wipe applies the same age limits as step 7: the recent event and the recent count
        // survive.
        QCOMPARE(amb->linhas("SELECT CODEVE FROM F510AGE"), QStringList{"1"});
        QCOMPARE(amb->linhas("SELECT DATEST FROM F511EST"), QStringList{"2024-02-20"});
    }

    void passoEmFatias_concluiSemBloquear() {
        amb->carregaFixture("importacao_dispositivo.sql");
        EmpresaExemplo grande(true);
        // The price table of the large sample, with at least 20,000 rows, gives the step enough
        // work for several slices.
        const QVariant resultado = grande.passo(2);
        QSignalSpy concluido(imp.get(), &Importacao::passoConcluido);
        QSignalSpy falhou(imp.get(), &Importacao::passoFalhou);
        QSignalSpy progresso(imp.get(), &Importacao::progresso);
        QVERIFY(imp->inicia(2, resultado));
        // Nothing runs inside the call; a second step is refused while this one runs.
        QVERIFY(!conexao->transacaoAberta());
        // While a step runs each entry point refuses in its own way: inicia() returns false,
        // aplica() throws the step's failure, and deletaDadosNovos() throws a DbError.
        QVERIFY(!imp->inicia(3, QVariantList{}));
        QVERIFY_THROWS_EXCEPTION(FalhaImportacao, imp->aplica(3, QVariantList{}));
        QVERIFY_THROWS_EXCEPTION(DbError, imp->deletaDadosNovos("1", "15"));
        QVERIFY(concluido.wait(60000));
        QCOMPARE(concluido.at(0).at(0).toInt(), 2);
        QCOMPARE(falhou.size(), 0);
        // One message, for step 2: the refused attempts at step 3 reported no progress.
        QCOMPARE(progresso.size(), 1);
        QCOMPARE(progresso.at(0).at(0).toString(), QStringLiteral("Salvando no banco de dados 2..."));
        QCOMPARE(conta("F511TAB"), grande.linhasPorTabela().value("F511TAB"));
        QVERIFY(!conexao->transacaoAberta());
        QVERIFY(!imp->emAndamento());
    }

    // A bad result is not refused by the return value: inicia() still answers true, and the
    // failure comes later as a signal. A caller then has one place to handle failures.
    void passoEmFatias_resultadoInvalidoFalhaPeloLaco() {
        amb->carregaFixture("importacao_dispositivo.sql");
        QSignalSpy falhou(imp.get(), &Importacao::passoFalhou);
        QVERIFY(imp->inicia(1, QVariant(QStringLiteral("ERRO"))));
        // Nothing has been sent yet, so a caller may still connect to the signal after inicia()
        // returns.
        QCOMPARE(falhou.size(), 0);
        QVERIFY(falhou.wait(5000));
        QCOMPARE(falhou.at(0).at(0).toInt(), 1);
        QCOMPARE(falhou.at(0).at(1).toString(), QStringLiteral("E002"));
        QCOMPARE(conta("F510CID"), 1);
    }

    void passoEmFatias_interrompido_data() {
        QTest::addColumn<QString>("como");
        QTest::newRow("cancela do motor") << "cancela";
        QTest::newRow("outro desfaz a transacao") << "E";
        QTest::newRow("outro confirma a transacao") << "F";
        QTest::newRow("outro abre outra transacao") << "I";
        QTest::newRow("motor destruido") << "destroi";
    }
    void passoEmFatias_interrompido() {
        QFETCH(QString, como);
        amb->carregaFixture("importacao_dispositivo.sql");
        // An old row in the table of step 2. The step clears it first, so finding it again at the
        // end proves that the clearing was undone.
        amb->executaScript(
            "INSERT INTO F511TAB (CODTAB, CODCCU, CODEMP, CODPRO, DESTAB) VALUES (9, 10, 1, 900, 'ANTIGA')");
        EmpresaExemplo grande(true);
        QSignalSpy concluido(imp.get(), &Importacao::passoConcluido);
        QSignalSpy falhou(imp.get(), &Importacao::passoFalhou);
        bool interrompeu = false;
        // Breaks in at the first report that shows work still to do, when the transaction is open
        // and part of the rows are written.
        connect(imp.get(), &Importacao::andamento, this, [&](int, qsizetype feitos, qsizetype total) {
            if (interrompeu || feitos >= total)
                return;
            // Set before acting, so a further report doesn't interrupt a second time.
            interrompeu = true;
            if (como == QLatin1String("cancela"))
                imp->cancela();
            else if (como == QLatin1String("destroi"))
                QTimer::singleShot(0, this, [&] { imp.reset(); });
            else
                try {
                    // Runs in the middle of the step's transaction. The call may throw, and the
                    // exception must not pass through the signal that led here.
                    conexao->executaComandoTransacao(QString(), como);
                } catch (const DbError&) {
                    // The refused commit.
                }
        });
        QVERIFY(imp->inicia(2, grande.passo(2)));
        // Destroying the import is left to a timer, because an object can't be deleted while it is
        // sending its own signal. That is why the wait also accepts an import that no longer
        // exists.
        QTRY_VERIFY_WITH_TIMEOUT(!imp || !imp->emAndamento(), 60000);
        // If the step ended in one slice nothing was interrupted, and the checks below would say
        // nothing.
        if (!interrompeu)
            QSKIP("the step finished in one slice on this machine");
        QCOMPARE(concluido.size(), 0);
        // Interference with the transaction is reported as a failure of step 2. A cancel or a
        // destroyed import is the caller's own doing and sends neither signal.
        const bool esperaFalha =
            como == QLatin1String("E") || como == QLatin1String("F") || como == QLatin1String("I");
        QCOMPARE(falhou.size(), esperaFalha ? 1 : 0);
        if (esperaFalha)
            QCOMPARE(falhou.at(0).at(1).toString(), QStringLiteral("E003"));
        // A transaction may still be open after the interruption; it is rolled back so that the
        // query below reads settled rows.
        if (conexao->transacaoAberta())
            conexao->executaComandoTransacao(QString(), "E");
        // Never a part of a step: a commit from outside is turned into a rollback.
        QCOMPARE(amb->linhas("SELECT CODTAB, DESTAB FROM F511TAB"), QStringList{"9|ANTIGA"});
    }
};

// Creates the application object whose event loop the sliced steps, the timers and the signal
// waits depend on.
QTEST_MAIN(TstImportacao)
#include "tst_importacao.moc"
