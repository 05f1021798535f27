// The customer list and form driven through their classes: paging and filter, the form's
// message lines in order with their tints, CPF punctuation, server and device customers, the
// pickers.
#include "controllers/CidadeController.h"
#include "controllers/ClienteController.h"
#include "tst_telas_comum.h"
#include "views/CadastroClientes.h"
#include "views/Clientes.h"
#include "views/componentes/Cores.h"

#include <QTest>

namespace {
using Campos = QList<QPair<QString, QString>>;
// The fields whose tint is checked after a refused save. The check walks this list rather than the
// expected reds, so a field wrongly turned red is caught as well; a field left out here would have
// neither state checked.
const QStringList tingidos{"RAZCLI", "CPFCGC", "NUMIES", "DDAEND", "TEAEND", "EMLEMB", "CODCID", "TIPPES"};
} // namespace
// QFETCH and addColumn pass the value through Qt's meta-type system, which needs the alias
// registered. The macro specialises a Qt template, so it has to stay at global scope, after the
// unnamed namespace has closed.
Q_DECLARE_METATYPE(Campos)

class TstTelasClientes : public QObject {
    Q_OBJECT
private:
    // One bench serves the whole class. monta() builds the application and database again for each
    // test, so no test may count on rows or screens left by another.
    BancadaTelas b;

    // Codes in the order of the list, deliberately unsorted, so that comparing them also checks
    // the order. A customer with CODCLI 0 is shown by its CODNOV: BAR DO ZE gives "101", MERCADO
    // NOVO LTDA gives "9900001". The result is empty when no list is loaded.
    QStringList codigos() {
        QStringList l;
        if (const auto& d = b.tv->clienteController()->dataProvider())
            for (const Cliente& c : *d)
                l << QString::number(c.CODCLI ? c.CODCLI : c.CODNOV);
        return l;
    }
    // A new-customer form opened from the customer list.
    CadastroClientes* novo(const QStringList& fixtures = {"cidades.sql", "clientes.sql"}) {
        // The rows have to be loaded before the form opens, because a new form takes its CODNOV on
        // opening. The list is pushed first so that a successful save or a return has "Clientes"
        // to go back to.
        b.monta(fixtures);
        b.abre<Clientes>("Clientes");
        return b.abre<CadastroClientes>("CadastroClientes");
    }
    // The form of the list row with this legal name.
    CadastroClientes* abreLinha(const QString& razao) {
        b.monta({"cidades.sql", "clientes.sql"});
        auto* lista = b.abre<Clientes>("Clientes");
        const auto& d = b.tv->clienteController()->dataProvider();
        // A name that no row has leaves the list without a selection, and the open button then
        // does nothing. If a name were repeated, the last match would be the one selected.
        for (int i = 0; i < d->size(); ++i)
            if (d->at(i).RAZCLI == razao)
                lista->setSelecionado(i);
        lista->btAbrir_clickHandler();
        return b.tv->navegador().atual<CadastroClientes>();
    }
    // Fills each field the save asks of a new customer, so a test that calls this can add one
    // change and know that nothing else stops the save. It can be called again on a form that is
    // already partly filled.
    static void preencheValido(CadastroClientes* t) {
        t->defineCampo("RAZCLI", "EMPORIO NOVO");
        t->defineCampo("CPFCGC", "52998224725");
        // The type click is what punctuates the number, so the digits are typed first: 52998224725
        // becomes 529.982.247-25.
        t->rbTipo_clickHandler("F");
        t->defineCampo("NUMIES", "ISENTO");
        t->defineCampo("DDAEND", "68");
        t->defineCampo("TEAEND", "3222-0001");
        t->defineCampo("EMLEMB", "contato@emporio.com");
        // Opening comes before the choice of state because it sets the state back to the company's
        // initial one, 23 for company 1. Opened afterwards, it would replace AC and the city
        // search would run on another state.
        t->calloutCidade_openHandler();
        t->spinnerEstado_clickHandler(0); // AC
        // Setting the text does not search; the button does. The index 0 picked next is a position
        // in the filtered list, so without the search it could be another city.
        t->setBuscaCidade("RIO");
        t->btBuscarCidade_clickHandler();
        t->spinnerCidade_clickHandler(0); // RIO BRANCO
    }

private slots:
    // Qt Test runs this after each test function and each data row, failed ones included. Pop-ups
    // are closed while the application still exists, and the application goes before the database
    // it uses.
    void cleanup() { b.desmonta(); }

    // ---- list ----

    void lista_filtroVazioListaTodosComRazao() {
        b.monta({"cidades.sql", "clientes.sql"});
        auto* t = b.abre<Clientes>("Clientes");
        // Server and device customers are mixed in one order: BAR DO ZE (101), MERCADO NOVO LTDA
        // (9900001) and PADARIA D'OURO (102) stand in alphabetical order, whichever side they came
        // from.
        QCOMPARE(codigos(), (QStringList{"101", "105", "9900007", "9900001", "102", "103"}));
        QTRY_COMPARE(t->lbPaginas(), QStringLiteral("1...1"));
        t->btFiltrar_clickHandler();
        QCOMPARE(codigos().size(), 6);
        t->situacao_changeHandler(2); // INATIVO, applied at once
        QCOMPARE(t->sitCli(), QStringLiteral("I"));
        QCOMPARE(codigos(), QStringList{"103"});
        // Unlike the situation, the name waits for the filter button. The situation stays at "I"
        // meanwhile, so both conditions apply. With no row found the label becomes empty instead
        // of showing a total of 0.
        t->setSearchNOM("zzz");
        t->btFiltrar_clickHandler();
        QTRY_COMPARE(t->lbPaginas(), QString(""));
        QCOMPARE(t->dataProvider().size(), 0);
    }

    void lista_paginacaoDe50() {
        b.monta({"cidades.sql"});
        // Makes 120 customers with codes 1001 to 1120. SUBSTR pads the number to three digits, 7
        // to '007' and 120 to '120', so order by name and order by code agree and the pages can be
        // checked by code: 50, 50 and 20 rows.
        b.amb->executaScript("WITH RECURSIVE s(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM s WHERE i < 120) "
                             "INSERT INTO F510CLI (CODNOV, CODCLI, CODEMP, RAZCLI, CPFCGC, CODCID) "
                             "SELECT 0, 1000 + i, 1, 'CLIENTE ' || SUBSTR('00' || i, -3), '1', 1 FROM s;");
        auto* t = b.abre<Clientes>("Clientes");
        QCOMPARE(codigos().size(), 50);
        // Compared at once and not with QTRY_COMPARE, because the label without a total exists
        // just until the event loop runs. A wait placed before this line would let the total
        // arrive and fail the test.
        QCOMPARE(t->lbPaginas(), QStringLiteral("1...")); // the count comes later
        QTRY_COMPARE(t->lbPaginas(), QStringLiteral("1...3"));
        t->proximaPagina();
        QTRY_COMPARE(t->lbPaginas(), QStringLiteral("2...3"));
        // The second page skips the first 50 rows, codes 1001 to 1050.
        QCOMPARE(codigos().first(), QStringLiteral("1051"));
        t->proximaPagina();
        QTRY_COMPARE(t->lbPaginas(), QStringLiteral("3...3"));
        QCOMPARE(codigos().size(), 20);
        // inicio() is a row offset, not a page number: page 3 starts at 2 x 50 = 100. A fourth
        // page would start at 150, beyond the 120 rows, so the offset and the 20 rows stay as they
        // are.
        t->proximaPagina(); // stops on the last page that has rows
        QCOMPARE(t->paginador().inicio(), 100);
        QCOMPARE(codigos().size(), 20);
        t->paginaAnterior();
        QTRY_COMPARE(t->lbPaginas(), QStringLiteral("2...3"));
    }

    void lista_abrirEEstoqueSemSelecaoNaoFazemNada() {
        b.monta({"cidades.sql", "clientes.sql"});
        auto* t = b.abre<Clientes>("Clientes");
        t->btAbrir_clickHandler();
        t->btEstoque_clickHandler();
        QCOMPARE(b.nomeTela(), QStringLiteral("Clientes"));
        // Position 0 is the first row of the list, customer 101. The same button that did nothing
        // without a selection now opens the form with that row's data.
        t->setSelecionado(0);
        t->btAbrir_clickHandler();
        QCOMPARE(b.nomeTela(), QStringLiteral("CadastroClientes"));
        QCOMPARE(b.tv->navegador().atual<CadastroClientes>()->clienteVO().CODCLI, 101);
    }

    // ---- form: the save's checks ----

    void salvar_mensagensEmOrdemComCores_data() {
        QTest::addColumn<Campos>("campos");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QStringList>("vermelhos");
        // With no type chosen, an empty number gives one line, "Informe o CPF/CNPJ.", and no line
        // about validity. The order of the messages is compared exactly, while the list of red
        // fields is just searched, so its order is free.
        QTest::newRow("nada digitado")
            << Campos{} << ""
            << "Informe a Razão Social.\nInforme o CPF/CNPJ.\nInforme pessoa Fisica/Juridica.\n"
               "Informe a Inscrição Estadual.\nInforme o DDD do telefone.\nInforme o telefone.\n"
               "Informe o email.\nInforme a cidade.\n"
            << QStringList{"RAZCLI", "CPFCGC", "TIPPES", "NUMIES", "DDAEND", "TEAEND", "EMLEMB", "CODCID"};
        // Once a type is chosen the number is also validated, and an empty one fails that too: two
        // lines for the single field CPFCGC, compared with one line in the row above.
        QTest::newRow("tipo sem CPF")
            << Campos{{"RAZCLI", "X"}, {"NUMIES", "1"}, {"DDAEND", "68"}, {"TEAEND", "1"}, {"EMLEMB", "a@b"}}
            << "F"
            << "Informe o CPF/CNPJ.\nCPF/CNPJ inválido.\nInforme a cidade.\n"
            << QStringList{"CPFCGC", "CODCID"};
        // Campos is a list of pairs and not a map so that a field can appear twice. CPFCGC is
        // typed and then erased, in that order, and has to end like a number that was never typed.
        QTest::newRow("CNPJ digitado e apagado")
            << Campos{{"RAZCLI", "X"},  {"CPFCGC", "1"}, {"CPFCGC", ""},   {"NUMIES", "1"},
                      {"DDAEND", "68"}, {"TEAEND", "1"}, {"EMLEMB", "a@b"}}
            << "J"
            << "Informe o CPF/CNPJ.\nCPF/CNPJ inválido.\nInforme a cidade.\n"
            << QStringList{"CPFCGC", "CODCID"};
        // Blanks count as not filled, for the name and for the telephone. The number has its 14
        // digits, but the check digits of 11222333/0001 are 81 and not 82, so it gets the validity
        // line without the "Informe" one.
        QTest::newRow("CNPJ com digito errado e brancos")
            << Campos{{"RAZCLI", "   "}, {"CPFCGC", "11222333000182"},
                      {"NUMIES", "1"},   {"DDAEND", "68"},
                      {"TEAEND", " "},   {"EMLEMB", "a@b"}}
            << "J"
            << "Informe a Razão Social.\nCPF/CNPJ inválido.\nInforme o telefone.\nInforme a cidade.\n"
            << QStringList{"RAZCLI", "CPFCGC", "TEAEND", "CODCID"};
    }
    void salvar_mensagensEmOrdemComCores() {
        QFETCH(Campos, campos);
        QFETCH(QString, tipo);
        QFETCH(QString, mensagem);
        QFETCH(QStringList, vermelhos);
        auto* t = novo();
        for (const auto& [c, v] : campos)
            t->defineCampo(c, v);
        if (!tipo.isEmpty())
            t->rbTipo_clickHandler(tipo);
        // Counted after the form is open and just before the click, so the comparison below shows
        // that a refused save inserts no row.
        const int antes = b.amb->valor("SELECT COUNT(*) FROM F510CLI").toInt();
        t->btSalvar_clickHandler();
        QCOMPARE(b.tituloAlerta(), QStringLiteral("Erro"));
        QCOMPARE(b.alerta(), mensagem); // one line per check, never wrapped
        for (const QString& c : tingidos)
            QVERIFY2(t->cor(c) == (vermelhos.contains(c) ? Cores::erro() : Cores::normal()), qPrintable(c));
        QCOMPARE(b.amb->valor("SELECT COUNT(*) FROM F510CLI").toInt(), antes);
        QCOMPARE(b.nomeTela(), QStringLiteral("CadastroClientes"));
    }

    void salvar_novoComCPFPontuado() {
        auto* t = novo({"cidades.sql"});
        QCOMPARE(t->clienteVO().CODNOV, 9900001); // the first device customer
        QCOMPARE(t->campos().value("SITUACAO").toString(), QStringLiteral("ATIVO"));
        t->defineCampo("CPFCGC", "52998224725");
        QVERIFY(t->rbTipo_clickHandler("F"));
        QCOMPARE(t->campos().value("CPFCGC").toString(), QStringLiteral("529.982.247-25"));
        // Types the bare digits again over the punctuated number and clicks the type again, so the
        // saved value shows that punctuating a second time gives the same text.
        preencheValido(t);
        t->btSalvar_clickHandler();
        QCOMPARE(b.tituloAlerta(), QStringLiteral("Informação"));
        QCOMPARE(b.alerta(), QStringLiteral("Inclusão realizada com sucesso!"));
        QCOMPARE(b.nomeTela(), QStringLiteral("Clientes"));
        // Several of these values were never typed: CODCLI 0, STUCLI N, SITCLI A, CODTAB 1 and
        // CODVEN 150 are filled in by the application. CODCID 1 is the RIO BRANCO picked in the
        // city spinner.
        QCOMPARE(
            b.amb->linhas(
                "SELECT CODNOV, CODCLI, CPFCGC, TIPPES, STUCLI, SITCLI, CODCID, CODTAB, CODVEN FROM F510CLI"),
            QStringList{"9900001|0|529.982.247-25|F|N|A|1|1|150"});
        // The list shows it.
        QCOMPARE(codigos(), QStringList{"9900001"});
    }

    void novo_numeraDepoisDoUltimoDoVendedor() {
        auto* t = novo();
        // The fixture's list also shows 9900007, yet the next number is 9900002: the highest
        // number on the device is not what counts.
        QCOMPARE(t->clienteVO().CODNOV, 9900002);
        // The bench's fixed clock, 2024-03-07 10:00:00, written as day, month and year, a comma,
        // then the time. Under another clock this value changes.
        QCOMPARE(t->clienteVO().CODNOW, QStringLiteral("07032024,100000"));
        QCOMPARE(t->vControle(), QStringLiteral("I"));
    }

    // The number is counted per salesperson, the key is not: a number another salesperson's
    // customer on this device already holds is skipped, and the new customer saves.
    void novo_pulaNumerosDeOutroVendedor_data() {
        QTest::addColumn<QString>("outros");
        QTest::addColumn<int>("numero");
        // Each pair is (CODNOV, CODVEN), and the current user is salesperson 150. With no customer
        // of their own the count starts at 9900001; 151 holds that number, so the next one is
        // given.
        QTest::newRow("o primeiro ja e de outro") << "(9900001, 151)" << 9900002;
        QTest::newRow("os dois seguintes sao de outros") << "(9900001, 151), (9900002, 152)" << 9900003;
        // Counting goes on from the user's own last number: 9900005 leads to 9900006, which 151
        // holds, so the result is 9900007.
        QTest::newRow("o seguinte ao ultimo proprio e de outro") << "(9900005, 150), (9900006, 151)" << 9900007;
        // The search stops at the first free number. 9900002 is taken although 9900003 is already
        // in use above it.
        QTest::newRow("um numero livre entre os de outros") << "(9900001, 151), (9900003, 151)" << 9900002;
    }
    void novo_pulaNumerosDeOutroVendedor() {
        QFETCH(QString, outros);
        QFETCH(int, numero);
        b.monta({"cidades.sql"});
        // column1 and column2 are the names SQLite gives to the columns of a VALUES list. The
        // row's text is pasted in as SQL, so it has to be a list of pairs in parentheses. This
        // runs before the form opens, which is why novo() is not used here.
        b.amb->executaScript("INSERT INTO F510CLI (CODNOV, CODVEN, CODCLI, CODEMP, RAZCLI, STUCLI) SELECT column1, "
                             "column2, 0, 1, 'DE OUTRO', 'N' FROM (VALUES " + outros + ")");
        b.abre<Clientes>("Clientes");
        auto* t = b.abre<CadastroClientes>("CadastroClientes");
        QCOMPARE(t->clienteVO().CODNOV, numero);
        preencheValido(t);
        t->btSalvar_clickHandler();
        QCOMPARE(b.alerta(), QStringLiteral("Inclusão realizada com sucesso!"));
        QCOMPARE(b.amb->valor(QStringLiteral("SELECT RAZCLI FROM F510CLI WHERE CODCLI = 0 AND CODNOV = %1").arg(numero))
                     .toString(),
                 QStringLiteral("EMPORIO NOVO"));
    }

    // A NUL or another control character typed or pasted into a field is not stored (it would
    // break the export statement); line feeds and tabs are.
    void salvar_textosSemCaracteresDeControle_data() {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("gravado");
        // The NUL is joined on as a QChar because a plain string literal converted to QString
        // would end at it.
        QTest::newRow("NUL") << QStringLiteral("EMPORIO") + QChar(0) + QStringLiteral("NOVO") << "EMPORIONOVO";
        // Just the control character goes. The printable rest of the escape sequence, "[0m", stays
        // in the text.
        QTest::newRow("ESC e BEL colados") << "\x1b[0mEMPORIO\aNOVO" << "[0mEMPORIONOVO";
        QTest::newRow("retorno de carro e DEL") << "EMPORIO\r NOVO\x7f" << "EMPORIO NOVO";
        QTest::newRow("controle C1") << QStringLiteral("EMPORIO") + QChar(0x85) + QStringLiteral(" NOVO") << "EMPORIO NOVO";
        QTest::newRow("quebra de linha e tabulacao ficam") << "EMPORIO\n\tNOVO" << "EMPORIO\n\tNOVO";
        QTest::newRow("so controle fica vazio") << QString(QChar(0)) << "";
    }
    void salvar_textosSemCaracteresDeControle() {
        QFETCH(QString, digitado);
        QFETCH(QString, gravado);
        auto* t = novo({"cidades.sql"});
        preencheValido(t);
        // These two fields are not required by the save, so even the row that is cleaned down to
        // nothing can be stored and read back.
        t->defineCampo("FANCLI", digitado);
        t->defineCampo("CNTEMB", digitado);
        t->btSalvar_clickHandler();
        QCOMPARE(b.alerta(), QStringLiteral("Inclusão realizada com sucesso!"));
        // In SQL, joining with NULL gives NULL, so a field stored as NULL would spoil the whole
        // row. The last row therefore expects "||text": empty strings, stored as text.
        QCOMPARE(b.amb->linhas("SELECT FANCLI || '|' || CNTEMB || '|' || typeof(FANCLI) FROM F510CLI"),
                 QStringList{gravado + "|" + gravado + "|text"});
    }

    void clienteDoServidor_salvaContatoSemCamposBloqueados() {
        // PADARIA D'OURO came from the server without CPF/CNPJ or state registration.
        auto* t = abreLinha("PADARIA D'OURO");
        QVERIFY(t->bloqueado());
        QCOMPARE(b.tituloAlerta(), QStringLiteral("Informação")); // its notice, shown on opening
        QCOMPARE(b.alerta(), QStringLiteral("Pagar so a vista"));
        // The notice is closed so that it does not stay on top; tituloAlerta() reads the pop-up
        // that is on top at that moment.
        b.popups().okTopo();
        t->defineCampo("RAZCLI", "OUTRO NOME"); // disabled: ignored
        t->btSalvar_clickHandler();
        // The missing CPF/CNPJ and state registration give no lines here, as those fields are
        // locked and the user could not fill them.
        QCOMPARE(b.alerta(), QStringLiteral("Informe o telefone.\nInforme o email.\n"));
        QCOMPARE(t->cor("CPFCGC"), Cores::normal());
        b.popups().okTopo();
        t->defineCampo("TEAEND", "3333-4444");
        t->defineCampo("EMLEMB", "padaria@ouro.com");
        t->btSalvar_clickHandler();
        QCOMPARE(b.alerta(), QStringLiteral("Alteração realizada com sucesso!"));
        // STUCLI is now A, the name shows that the ignored edit did not reach the table, and the
        // final 1 means CPFCGC is still NULL and was not turned into an empty text.
        QCOMPARE(b.amb->linhas(
                     "SELECT RAZCLI, TEAEND, EMLEMB, STUCLI, CPFCGC IS NULL FROM F510CLI WHERE CODCLI = 102"),
                 QStringList{"PADARIA D'OURO|3333-4444|padaria@ouro.com|A|1"});
    }

    void clienteDoServidor_passaASerAlterado() {
        auto* t = abreLinha("BAR DO ZE");
        QCOMPARE(t->campos().value("DESTIP").toString(), QStringLiteral("ATACADO"));
        QCOMPARE(t->campos().value("CIDADE").toString(), QStringLiteral("RIO BRANCO - AC"));
        QCOMPARE(t->campos().value("REDECLI").toString(), QStringLiteral("REDE"));
        t->defineCampo("CNTEMB", "JOSE");
        t->btSalvar_clickHandler();
        QCOMPARE(b.alerta(), QStringLiteral("Alteração realizada com sucesso!"));
        QCOMPARE(b.amb->valor("SELECT STUCLI || CNTEMB FROM F510CLI WHERE CODCLI = 101").toString(),
                 QStringLiteral("AJOSE"));
    }

    void clienteDoAparelho_mantemN() {
        auto* t = abreLinha("MERCADO NOVO LTDA");
        QVERIFY(!t->bloqueado());
        t->defineCampo("FANCLI", "NOVO MERCADO");
        t->btSalvar_clickHandler();
        QCOMPARE(b.alerta(), QStringLiteral("Alteração realizada com sucesso!"));
        // STUCLI joined to the name: "N" and "NOVO MERCADO". An edited device customer keeps N,
        // where an edited server customer turns to A.
        QCOMPARE(b.amb->valor("SELECT STUCLI || FANCLI FROM F510CLI WHERE CODNOV = 9900001").toString(),
                 QStringLiteral("NNOVO MERCADO"));
    }

    void falhaAoGravar_semMensagemDeSucesso() {
        auto* t = novo({"cidades.sql"});
        preencheValido(t);
        // The table is dropped after the form is open and filled, because opening it reads the
        // table to number the customer. This way the failure falls on the save itself.
        b.amb->executaScript("DROP TABLE F510CLI");
        // Cleared so that the search of the history below covers just the pop-ups raised by this
        // save.
        b.popups().limpaHistorico();
        t->btSalvar_clickHandler();
        QCOMPARE(b.tituloAlerta(), QStringLiteral("Erro"));
        QVERIFY(!b.popups().historico().contains(QStringLiteral("Inclusão realizada com sucesso!")));
        QCOMPARE(b.nomeTela(), QStringLiteral("CadastroClientes"));
    }

    void voltar_descartaEdicoes() {
        auto* t = abreLinha("BAR DO ZE");
        t->defineCampo("CNTEMB", "ALTERADO");
        t->btVoltar_clickHandler();
        QCOMPARE(b.nomeTela(), QStringLiteral("Clientes"));
        QCOMPARE(b.amb->valor("SELECT CNTEMB FROM F510CLI WHERE CODCLI = 101").toString(),
                 QStringLiteral("ZE"));
        // The loaded list is checked as well as the table: an edit made on the list's own object
        // would show there even though nothing was saved.
        QCOMPARE(b.tv->clienteController()->dataProvider()->first().CNTEMB, QStringLiteral("ZE"));
    }

    // ---- pickers ----

    void cidade_estadoInicialPorEmpresa_data() {
        QTest::addColumn<int>("empresa");
        QTest::addColumn<int>("estado");
        QTest::newRow("empresa 1") << 1 << 23;
        QTest::newRow("empresa 2") << 2 << 5;
        QTest::newRow("empresa 3 mantem") << 3 << 7;
    }
    void cidade_estadoInicialPorEmpresa() {
        QFETCH(int, empresa);
        QFETCH(int, estado);
        auto* t = novo();
        // The form that novo() opened belongs to the old company. The row is changed, the user is
        // loaded again because the screens work from the loaded user, and a second form is opened.
        b.amb->executaScript(QStringLiteral("UPDATE F599USU SET CODEMP = %1").arg(empresa));
        b.tv->usuarioController()->getUsuario(UsuarioController::somenteReais());
        t = b.abre<CadastroClientes>("CadastroClientes");
        // State 7 is chosen on purpose, being neither 23 nor 5: companies 1 and 2 have to replace
        // it on opening, and company 3 has to leave it alone.
        t->spinnerEstado_clickHandler(7);
        t->calloutCidade_openHandler();
        QCOMPARE(t->indiceEstado(), estado);
        QCOMPARE(t->indiceCidade(), -1); // listed, nothing picked yet
    }

    void cidade_buscaETapa() {
        auto* t = novo();
        t->spinnerEstado_clickHandler(0); // AC
        QCOMPARE(t->cidades().size(), 5); // by name, the unnamed one included
        // Typed in lower case, it still finds CAPIXABA, and cuts the five cities of the state down
        // to one. Even a single result has to be picked before the customer gets its code.
        t->setBuscaCidade("ca");
        t->btBuscarCidade_clickHandler();
        QCOMPARE(t->cidades().size(), 1);
        QCOMPARE(t->clienteVO().CODCID, 0); // selecting in the spinner changes nothing yet
        t->spinnerCidade_clickHandler(0);
        QCOMPARE(t->clienteVO().CODCID, 5);
        QCOMPARE(t->campos().value("CIDADE").toString(), QStringLiteral("CAPIXABA - AC"));
    }

    void tipoESituacao() {
        auto* t = novo();
        t->calloutTipo_openHandler();
        QCOMPARE(t->tipos().size(), 2);
        t->spinnerTipo_clickHandler(1); // stored order: VAREJO, ATACADO
        QCOMPARE(t->clienteVO().CODTIP, 1);
        QCOMPARE(t->campos().value("DESTIP").toString(), QStringLiteral("ATACADO"));
        // Position 2 is BLOQUEADO here, but INATIVO in the filter of the customer list. The two
        // spinners are ordered differently, so an index from one cannot be used in the other.
        t->spinnerSituacao_clickHandler(2);
        QCOMPARE(t->clienteVO().SITCLI, QStringLiteral("B"));
        QCOMPARE(t->campos().value("SITUACAO").toString(), QStringLiteral("BLOQUEADO"));
    }
};

QTEST_MAIN(TstTelasClientes)
#include "tst_telas_clientes.moc"
