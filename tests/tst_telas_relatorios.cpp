// The report menu and the five tabular report screens driven through their classes on the
// report fixture (10/04/2014): defaults, input checks one at a time, not-found results, the
// web view's life (each search and each layout pass a new one, none after leaving), the PDF
// button and the save step, and the customer picker.
#include "DiscoTeste.h"
#include "controllers/ClienteController.h"
#include "controllers/RelatorioController.h"
#include "tst_telas_comum.h"
#include "views/Rel_Estoque.h"
#include "views/Rel_ImpPedido.h"
#include "views/Rel_Media.h"
#include "views/Rel_Pendencias.h"
#include "views/Rel_ResumoVendas.h"
#include "views/MenuPrincipal.h"
#include "views/Relatorios.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>
#include <QtWebView/QtWebView>

namespace {
// The clock most tests mount the screens with. The default period 04/2014 checked in
// resumo_mesComEsemMetas follows from it, and that month must stay without data in the fixture for
// the not-found check there to hold.
const char* kHoje = "2014-04-10T10:00:00";

// Five bytes are just enough to compare with "%PDF-". A file that cannot be opened gives an empty
// array, so a save that wrote nothing shows up as a failed comparison in the caller.
QByteArray inicio(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.read(5) : QByteArray();
}

// Customers whose code begins with 12 beside those of the fixture, one of them with a count.
const char* kClientes12 =
    "INSERT INTO F510CLI (CODNOV, CODCLI, CODEMP, RAZCLI, FANCLI, CPFCGC, CODCID, SITCLI, CODVEN) VALUES"
    " (0, 120, 1, 'ARMAZEM CENTO E VINTE', 'A120', '55666777000188', 1, 'A', 150),"
    " (0, 1234, 1, 'BAR MIL DUZENTOS', 'B1234', '66777888000199', 2, 'A', 150),"
    " (0, 812, 1, 'CASA OITO UM DOIS', 'C812', '77888999000100', 1, 'A', 150);"
    "INSERT INTO F511EST (CODCLI, CODPRO, CODEMP, CODCCU, DATEST, QTDEST) VALUES (1234, 100, 1, 10, '2014-03-02', 9);";
} // namespace

// The tests share no data: each slot mounts the bench afresh before it opens a screen, so they can
// run alone or in any order. Screens are driven by calling their click handlers directly, with no
// mouse events, and results are read back from the screen, the popups or the controllers. A slot
// whose name ends in _data supplies the rows for the slot of the same name.
class TstTelasRelatorios : public QObject {
    Q_OBJECT
private:
    // One bench for the whole class, mounted by each test that opens screens and taken down in
    // cleanup().
    BancadaTelas b;

    // Keeps the order of the controller's present list, so a comparison with the result checks the
    // sorting as well as the selection. No list at all reads as an empty one.
    QStringList codigosNoSeletor() {
        QStringList l;
        if (const auto& d = b.tv->clienteController()->dataProvider())
            for (const Cliente& c : *d)
                l << QString::number(c.CODCLI);
        return l;
    }
    // The picker handler takes a row, not a customer code, so tests translate through this. The
    // row holds only for the list loaded at that moment: after the search for "12" the list is
    // 120, 1234, 0, 12, 1200, so code 1234 gives 1. A code not listed, or no list, gives -1.
    int indiceDoCliente(int codCli) {
        const auto& d = b.tv->clienteController()->dataProvider();
        for (int i = 0; d && i < d->size(); ++i)
            if (d->at(i).CODCLI == codCli)
                return i;
        return -1;
    }

private slots:
    // Qt Test runs this after every test and every data row, also when a check failed or the row
    // was skipped and the slot returned early. Tests therefore need no teardown of their own.
    void cleanup() { b.desmonta(); }

    // Rows -1 and 6 lie just outside the valid entries 0 to 5 and must leave the menu itself on
    // screen.
    void menu_seisEntradasAbremSuasTelas_data() {
        QTest::addColumn<int>("indice");
        QTest::addColumn<QString>("tela");
        QTest::newRow("estoque") << 0 << "Rel_Estoque";
        QTest::newRow("pedido") << 1 << "Rel_ImpPedido";
        QTest::newRow("media") << 2 << "Rel_Media";
        QTest::newRow("metas") << 3 << "Rel_Metas";
        QTest::newRow("pendencias") << 4 << "Rel_Pendencias";
        QTest::newRow("resumo") << 5 << "Rel_ResumoVendas";
        QTest::newRow("nenhuma entrada") << -1 << "Relatorios";
        QTest::newRow("alem da lista") << 6 << "Relatorios";
    }
    void menu_seisEntradasAbremSuasTelas() {
        QFETCH(int, indice);
        QFETCH(QString, tela);
        b.monta({"relatorios.sql"}, kHoje);
        // The main menu has to lie beneath the report menu, because the last check goes back to it
        // from the two rows that open nothing.
        b.tv->navegador().inicia("MenuPrincipal");
        b.tv->navegador().atual<MenuPrincipal>()->btRelatorio_clickHandler();
        auto* m = b.tv->navegador().atual<Relatorios>();
        QVERIFY(m);
        QCOMPARE(m->RelatoriosList(),
                 (QStringList{"Estoque por Clientes", "Impressão de Pedido", "Média de Compra por Clientes",
                              "Objetivos de Venda", "Relatório de Pendências", "Resumo de Vendas"}));
        m->RelatoriosList_changeHandler(indice);
        QCOMPARE(b.nomeTela(), tela);
        b.popups().fechaTodos();
        // The current screen can be any of seven classes here, so the handler is called by name
        // through the meta-object. It must stay a slot or invokable: otherwise the call does
        // nothing and the comparison below fails.
        QMetaObject::invokeMethod(b.tv->navegador().telaAtual(), "btVoltar_clickHandler");
        // Back from a report leads to the report menu. For -1 and 6 the report menu was still the
        // current screen, so the same step leads one level higher.
        QCOMPARE(b.nomeTela(), indice >= 0 && indice < 6 ? QStringLiteral("Relatorios") : QStringLiteral("MenuPrincipal"));
    }

    // Mounted in March instead of on kHoje, so that defaults fixed to April could not pass. The
    // period is written as month and year, the pending dates as full days.
    void padroes_mesEDataDeHoje() {
        b.monta({"relatorios.sql"}, "2014-03-15T10:00:00");
        auto* r = b.abre<Rel_ResumoVendas>("Rel_ResumoVendas");
        QCOMPARE(r->periodo(), QStringLiteral("03/2014"));
        auto* p = b.abre<Rel_Pendencias>("Rel_Pendencias");
        QCOMPARE(p->datIni(), QStringLiteral("15/03/2014"));
        QCOMPARE(p->datFim(), QStringLiteral("15/03/2014"));
        QVERIFY(!p->temWebView());
    }

    void pedido_encontradoMostraCabecalhosETotaisESalva() {
        b.monta({"relatorios.sql"}, kHoje);
        auto* t = b.abre<Rel_ImpPedido>("Rel_ImpPedido");
        QVERIFY(!t->btPdfVisivel());
        t->setCodigo("21");
        t->btPesquisar_clickHandler();
        QCOMPARE(b.popups().quantidade(), 0);
        QVERIFY(t->temWebView());
        QVERIFY(t->btPdfVisivel());
        const QString doc = t->documento();
        QVERIFY(doc.contains("Impressão de Pedido de Venda"));
        QVERIFY(doc.contains("Pedido:     21"));
        // The apostrophe in the name may reach the document plain or as an HTML entity; both show
        // the same text.
        QVERIFY(doc.contains("Cliente:     5 - MERCADO D'AVILA LTDA") || doc.contains("Cliente:     5 - MERCADO D&#39;AVILA LTDA"));
        QVERIFY(doc.contains(" PRODUTO "));
        QVERIFY(doc.contains("Total Geral"));
        QVERIFY(doc.contains("Total Subs.Trib."));
        // The gap after R$ is a no-break space, so an ordinary one would not match. The angle
        // brackets on both sides pin the whole content of the element, not just part of a longer
        // amount.
        QVERIFY(doc.contains(QStringLiteral(">R$\u00A040,00<")));
        // Nothing in the document may run or lead away.
        QVERIFY(doc.contains("Content-Security-Policy"));
        // A policy given in a meta element does not cover content that precedes it, so its
        // position matters as much as its presence.
        QVERIFY(doc.indexOf("Content-Security-Policy") < doc.indexOf("<body>"));

        // Named after the order shown, whatever the field holds when the button is pressed, in
        // the folder the dialog proposes, which a fresh account does not have until then.
        DiscoTeste::CasaNova casa;
        // The order shown is still 21, since no new search follows. A file name taken from the
        // field would carry the path typed here.
        t->setCodigo("../../etc/21");
        QCOMPARE(t->nomePadrao(), QStringLiteral("pedido21.pdf"));
        const QString pasta = casa.pasta() + "/Documents/";
        // Has to come before pastaPdf(), since that call is what creates the folder.
        QVERIFY(!QFileInfo::exists(pasta));
        QCOMPARE(t->pastaPdf(), QUrl::fromLocalFile(pasta));
        QVERIFY(QFileInfo(pasta).isDir());
        t->salvaPdf(t->pastaPdf(), t->nomePadrao());
        QCOMPARE(inicio(pasta + "pedido21.pdf"), QByteArray("%PDF-"));
        QCOMPARE(b.tituloAlerta(), QStringLiteral("Informação"));
        QCOMPARE(b.alerta(), "PDF salvo em " + pasta + "pedido21.pdf.");
    }

    // A save that fails says so, naming the file, and leaves an older file as it was: a folder
    // typed that does not exist, a card with 512 bytes left, a full card.
    void pedido_salvarFalhaMostraErro_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("falha"); // 0 none, 1 size limit, 2 full card
        QTest::newRow("no such folder") << "nao/existe/pedido21.pdf" << 0;
        QTest::newRow("size limit") << "pedido21.pdf" << 1;
        QTest::newRow("full card") << "pedido21.pdf" << 2;
    }
    void pedido_salvarFalhaMostraErro() {
        QFETCH(QString, nome);
        QFETCH(int, falha);
        b.monta({"relatorios.sql"}, kHoje);
        auto* t = b.abre<Rel_ImpPedido>("Rel_ImpPedido");
        t->setCodigo("21");
        t->btPesquisar_clickHandler();
        DiscoTeste::CasaNova casa;
        const QString pasta = casa.pasta() + "/Documents/";
        std::unique_ptr<DiscoTeste::CartaoCheio> cartao;
        // The card is set up on the folder before anything is written there. Being declared after
        // casa, it is also destroyed before it. Where the system cannot provide such a card, the
        // row is skipped with the reason and does not count as failed.
        if (falha == 2) {
            cartao = std::make_unique<DiscoTeste::CartaoCheio>(pasta);
            if (!cartao->montado())
                QSKIP(qPrintable(cartao->motivo()));
        }
        // Needed before the older file is written, not just as a check: the call makes the folder,
        // and QFile does not create missing directories.
        QCOMPARE(t->pastaPdf(), QUrl::fromLocalFile(pasta));
        // 16 characters of header and 600 letters make 616 bytes. A save that emptied, shortened
        // or overwrote the file would be noticed in the full comparison at the end.
        const QByteArray antigo = "%PDF-1.3 antigo " + QByteArray(600, 'a');
        {
            // The inner scope closes the file, so its bytes are flushed before the card is filled
            // or the limit is set.
            QFile f(pasta + "pedido21.pdf");
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(antigo);
        }
        // Filled only now, because the older file itself needed room on the card.
        if (cartao)
            QVERIFY(cartao->enche());
        {
            // The limit object exists for the save alone. It is created after the older file,
            // whose 616 bytes exceed the 512 allowed, and is gone before the checks read the
            // folder.
            std::unique_ptr<DiscoTeste::LimiteTamanho> limite;
            if (falha == 1)
                limite = std::make_unique<DiscoTeste::LimiteTamanho>(512);
            t->salvaPdf(t->pastaPdf(), nome);
        }
        QCOMPARE(b.tituloAlerta(), QStringLiteral("Erro"));
        // The message carries the name as typed, subfolders included: the first row ends in
        // /Documents/nao/existe/pedido21.pdf.
        QCOMPARE(b.alerta(), "Não foi possível gravar o arquivo " + pasta + nome + ".");
        QFile f(pasta + "pedido21.pdf");
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), antigo);
        // A partial file left behind under a name that begins with pedido21 would make this list
        // longer than one entry.
        QCOMPARE(QDir(pasta).entryList({"pedido21*"}, QDir::Files | QDir::Hidden), QStringList{"pedido21.pdf"});
    }

    void pedido_vazioMantemRelatorioSemPdf() {
        b.monta({"relatorios.sql"}, kHoje);
        auto* t = b.abre<Rel_ImpPedido>("Rel_ImpPedido");
        t->setCodigo("21");
        t->btPesquisar_clickHandler();
        const QString doc = t->documento();
        // The version tells a web view that was kept from a new one showing the same text, which
        // the document alone could not.
        const int versao = t->versaoWebView();
        t->setCodigo("");
        t->btPesquisar_clickHandler();
        QCOMPARE(b.alerta(), QStringLiteral("Informe o nº do pedido."));
        QCOMPARE(b.tituloAlerta(), QStringLiteral("Erro"));
        QCOMPARE(b.popups().topo()->mensagem, QStringLiteral("Informe o nº do pedido.")); // no line breaking
        // The button goes away although the earlier report remains in view, so the two do not
        // follow each other.
        QVERIFY(!t->btPdfVisivel());
        // The report of the earlier search stays.
        QVERIFY(t->temWebView());
        QCOMPARE(t->versaoWebView(), versao);
        QCOMPARE(t->documento(), doc);
    }

    void pedido_desconhecidoEscondeRelatorioEPdf() {
        b.monta({"relatorios.sql"}, kHoje);
        auto* t = b.abre<Rel_ImpPedido>("Rel_ImpPedido");
        t->setCodigo("21");
        t->btPesquisar_clickHandler();
        const int versao = t->versaoWebView();
        t->setCodigo("9999");
        t->btPesquisar_clickHandler();
        QCOMPARE(b.alerta(), QStringLiteral("Pedido não encontrado."));
        QCOMPARE(b.tituloAlerta(), QStringLiteral("Informação"));
        QVERIFY(!t->btPdfVisivel());
        // A new, empty web view: the earlier report is gone.
        QVERIFY(t->temWebView());
        // Only growth is asked for here; the layout test is the one that pins a single step.
        QVERIFY(t->versaoWebView() > versao);
        QCOMPARE(t->documento(), QString());
        // The save step has nothing to write for the hidden button.
        QVERIFY(!b.tv->relatorioController()->dataProviderRelatorio());
    }

    void layout_redesenhaOMesmoRelatorio() {
        b.monta({"relatorios.sql"}, kHoje);
        auto* t = b.abre<Rel_ImpPedido>("Rel_ImpPedido");
        t->updateDisplayList(); // before any search: no web view to redo
        QVERIFY(!t->temWebView());
        t->setCodigo("21");
        t->btPesquisar_clickHandler();
        const QString doc = t->documento();
        const int versao = t->versaoWebView();
        t->updateDisplayList();
        // One layout pass makes exactly one new web view. The document must come out identical,
        // and the PDF button stays as the search left it.
        QCOMPARE(t->versaoWebView(), versao + 1);
        QCOMPARE(t->documento(), doc);
        QVERIFY(t->btPdfVisivel());
    }

    void sair_naoDeixaWebView_data() {
        QTest::addColumn<bool>("home");
        QTest::newRow("home") << true;
        QTest::newRow("voltar") << false;
    }
    void sair_naoDeixaWebView() {
        QFETCH(bool, home);
        b.monta({"relatorios.sql"}, kHoje);
        // Builds the stack main menu, report menu, report, so that home and back end on different
        // screens and cannot be mistaken for each other.
        b.tv->navegador().inicia("MenuPrincipal");
        b.tv->navegador().push("Relatorios");
        auto* t = b.abre<Rel_ImpPedido>("Rel_ImpPedido");
        t->setCodigo("21");
        t->btPesquisar_clickHandler();
        QVERIFY(t->temWebView());
        // Attached after the search, so the web view made by the search is not counted and the one
        // signal expected below belongs to leaving.
        QSignalSpy mudou(t, &TelaRelatorio::webViewChanged);
        if (home)
            t->btHome_clickHandler();
        else
            t->btVoltar_clickHandler();
        QCOMPARE(b.nomeTela(), home ? QStringLiteral("MenuPrincipal") : QStringLiteral("Relatorios"));
        QCOMPARE(mudou.count(), 1);
        QVERIFY(!t->temWebView());
    }

    void resumo_mesComEsemMetas() {
        b.monta({"relatorios.sql"}, kHoje);
        auto* t = b.abre<Rel_ResumoVendas>("Rel_ResumoVendas");
        QCOMPARE(t->periodo(), QStringLiteral("04/2014"));
        t->btPesquisar_clickHandler();
        QCOMPARE(b.alerta(), QStringLiteral("Dados não encontrados."));
        QCOMPARE(b.tituloAlerta(), QStringLiteral("Informação"));
        // With the first message closed, the count of 0 after the next search proves that the
        // search for January raised none.
        b.popups().fechaTodos();
        t->setPeriodo("01/2014");
        t->btPesquisar_clickHandler();
        QCOMPARE(b.popups().quantidade(), 0);
        QVERIFY(t->documento().contains("MARIA - 01/2014"));
        QVERIFY(t->documento().contains("VENDAS GERAL"));
        QVERIFY(t->documento().contains(" SALDO FLEX "));
        QVERIFY(!t->btPdfVisivel()); // no PDF for this report
        // An empty period is refused as an error, unlike a month without data, which is only
        // reported as information.
        t->setPeriodo("");
        t->btPesquisar_clickHandler();
        QCOMPARE(b.alerta(), QStringLiteral("Informe o período."));
        QCOMPARE(b.tituloAlerta(), QStringLiteral("Erro"));
    }

    // The first row leaves both dates empty and expects only the message about the initial one,
    // which fixes the order of the checks. The second fills the initial date so that the check of
    // the final one is reached.
    void pendencias_verificacoesEmOrdem_data() {
        QTest::addColumn<QString>("ini");
        QTest::addColumn<QString>("fim");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("sem inicial") << "" << "" << "Informe a data inicial.";
        QTest::newRow("sem final") << "01/04/2014" << "" << "Informe data final.";
    }
    void pendencias_verificacoesEmOrdem() {
        QFETCH(QString, ini);
        QFETCH(QString, fim);
        QFETCH(QString, mensagem);
        b.monta({"relatorios.sql"}, kHoje);
        auto* t = b.abre<Rel_Pendencias>("Rel_Pendencias");
        // Both fields open with today's date, so they have to be emptied explicitly for the checks
        // to apply.
        t->setDatIni(ini);
        t->setDatFim(fim);
        t->btPesquisar_clickHandler();
        QCOMPARE(b.alerta(), mensagem);
        QCOMPARE(b.tituloAlerta(), QStringLiteral("Erro"));
        // A refused search stops before any web view is made.
        QVERIFY(!t->temWebView());
    }

    void pendencias_caixaDeEstoque() {
        b.monta({"relatorios.sql"}, kHoje);
        auto* t = b.abre<Rel_Pendencias>("Rel_Pendencias");
        // On 02/04 only a product without stock is pending.
        t->setDatIni("02/04/2014");
        t->setDatFim("02/04/2014");
        t->btPesquisar_clickHandler();
        QCOMPARE(b.popups().quantidade(), 0);
        QVERIFY(t->documento().contains("ÁGUA MINERAL 500ML"));
        QVERIFY(t->documento().contains("Total Geral"));
        // Same day, same data: only the box differs, and it drops products without stock. The one
        // pending product goes, so the search ends as not found with an empty document.
        t->setCkEstoque(true);
        t->btPesquisar_clickHandler();
        QCOMPARE(b.alerta(), QStringLiteral("Dados não encontrados."));
        QCOMPARE(t->documento(), QString());
    }

    void seletor_buscaPorCodigoENome() {
        b.monta({"relatorios.sql"}, kHoje);
        // Added after mounting, since the script needs the fixture's tables to exist.
        b.amb->executaScript(kClientes12);
        auto* t = b.abre<Rel_Estoque>("Rel_Estoque");
        t->setSearchCPF("12");
        t->btListar_clickHandler();
        // CPF/CNPJ or code beginning with 12, by name: the device customer's CPF is 123...
        QCOMPARE(codigosNoSeletor(), (QStringList{"120", "1234", "0", "12", "1200"}));
        QCOMPARE(t->indiceCliente(), -1); // listed, nothing picked yet
        // The first field still holds "12", so both conditions apply together and the name narrows
        // the earlier five rows to two.
        t->setSearchDES("PADARIA");
        t->btListar_clickHandler();
        QCOMPARE(codigosNoSeletor(), (QStringList{"12", "1200"}));
        // A wildcard typed is a plain character.
        t->setSearchCPF("");
        t->setSearchDES("100%");
        t->btListar_clickHandler();
        QCOMPARE(codigosNoSeletor(), (QStringList{"30"}));
    }

    void seletor_abrirListaEnquantoNadaEscolhido() {
        b.monta({"relatorios.sql"}, kHoje);
        auto* t = b.abre<Rel_Estoque>("Rel_Estoque");
        // Loads a single row into the controller without going through the screen, so nothing
        // counts as chosen. Opening the picker must then replace that row by the full list.
        b.tv->clienteController()->getAll(0, 1, ClienteController::porCodigo(5));
        t->calloutbuttonCliente_openHandler();
        QCOMPARE(codigosNoSeletor().size(), 7); // every customer of the company, by name
        t->spinnerCliente_clickHandler(indiceDoCliente(5));
        QCOMPARE(t->codCli(), QStringLiteral("5 - MERCADO D'AVILA LTDA"));
        // Again a one-row list put in behind the screen's back. With a customer chosen, a reload
        // on opening would bring back seven rows, so finding just 12 shows that none happened.
        b.tv->clienteController()->getAll(0, 1, ClienteController::porCodigo(12));
        t->calloutbuttonCliente_openHandler(); // chosen: the list stays as it is
        QCOMPARE(codigosNoSeletor(), QStringList{"12"});
        // The list has one row, so the only valid index is 0. An index past the end must keep the
        // customer already chosen.
        t->spinnerCliente_clickHandler(5); // no such row: nothing changes
        QCOMPARE(t->codCli(), QStringLiteral("5 - MERCADO D'AVILA LTDA"));
    }

    void estoque_peloSeletorESalvo() {
        b.monta({"relatorios.sql"}, kHoje);
        b.amb->executaScript(kClientes12);
        auto* t = b.abre<Rel_Estoque>("Rel_Estoque");
        t->btPesquisar_clickHandler();
        QCOMPARE(b.alerta(), QStringLiteral("Informe o cliente."));
        QCOMPARE(b.tituloAlerta(), QStringLiteral("Erro"));
        QVERIFY(!t->btPdfVisivel());
        b.popups().fechaTodos();
        t->setSearchCPF("12");
        t->btListar_clickHandler();
        // Row 1 of the list for "12"; the text shown joins code and name.
        t->spinnerCliente_clickHandler(indiceDoCliente(1234));
        QCOMPARE(t->codCli(), QStringLiteral("1234 - BAR MIL DUZENTOS"));
        t->btPesquisar_clickHandler();
        QCOMPARE(b.popups().quantidade(), 0);
        QVERIFY(t->btPdfVisivel());
        QVERIFY(t->documento().contains("100 - REFRIGERANTE 2L"));
        QVERIFY(t->documento().contains("Cliente:     1234 - BAR MIL DUZENTOS"));
        QVERIFY(t->documento().contains("LightGray") || t->documento().contains("bgcolor=\"\""));
        {
            // The fresh home lasts only for this save. It has to be created before pastaPdf(),
            // because the proposed folder lies beneath it.
            DiscoTeste::CasaNova casa;
            QCOMPARE(t->nomePadrao(), QStringLiteral("estoque.pdf"));
            t->salvaPdf(t->pastaPdf(), t->nomePadrao());
            QCOMPARE(inicio(casa.pasta() + "/Documents/estoque.pdf"), QByteArray("%PDF-"));
            QCOMPARE(b.alerta(), "PDF salvo em " + casa.pasta() + "/Documents/estoque.pdf.");
            // Closed so that the message read after the next search cannot be this one.
            b.popups().fechaTodos();
        }
        // Another customer without counts replaces the report by an empty one.
        t->spinnerCliente_clickHandler(indiceDoCliente(120));
        t->btPesquisar_clickHandler();
        QCOMPARE(b.alerta(), QStringLiteral("Dados não encontrados."));
        QVERIFY(!t->btPdfVisivel());
        QCOMPARE(t->documento(), QString());
    }

    void media_verificacoesPeriodoESalvo() {
        b.monta({"relatorios.sql"}, kHoje);
        auto* t = b.abre<Rel_Media>("Rel_Media");
        QCOMPARE(t->TipoList(), (QStringList{"MENSAL - MÊS ANTERIOR", "MENSAL - 2 MESES ANTERIORES", "ULTIMOS 15 DIAS"}));
        // The type is chosen before the customer, so the customer is the only thing missing in the
        // first search.
        t->spinnerMedia_clickHandler(0);
        t->btPesquisar_clickHandler();
        QCOMPARE(b.alerta(), QStringLiteral("Informe o cliente.")); // the customer is checked first
        b.popups().fechaTodos();
        t->calloutbuttonCliente_openHandler();
        t->spinnerCliente_clickHandler(indiceDoCliente(5));
        // The type picked at the start has survived both the refused search and the choice of a
        // customer.
        QCOMPARE(t->tipMed(), QStringLiteral("MENSAL - MÊS ANTERIOR"));
        t->btPesquisar_clickHandler();
        QCOMPARE(b.popups().quantidade(), 0);
        QVERIFY(t->btPdfVisivel());
        QVERIFY(t->documento().contains("Média:       MENSAL - MÊS ANTERIOR"));
        QVERIFY(t->documento().contains(" QTDE.MENSAL "));
        // Created before pastaPdf() is called, so the PDF lands in the test's own home folder.
        DiscoTeste::CasaNova casa;
        QCOMPARE(t->nomePadrao(), QStringLiteral("media.pdf"));
        t->salvaPdf(t->pastaPdf(), t->nomePadrao());
        QCOMPARE(inicio(casa.pasta() + "/Documents/media.pdf"), QByteArray("%PDF-"));
        QCOMPARE(b.alerta(), "PDF salvo em " + casa.pasta() + "/Documents/media.pdf.");
    }

    void media_semPeriodo() {
        b.monta({"relatorios.sql"}, kHoje);
        auto* t = b.abre<Rel_Media>("Rel_Media");
        t->calloutbuttonCliente_openHandler();
        t->spinnerCliente_clickHandler(indiceDoCliente(5));
        // The customer is set, so the missing type is the one reason left to refuse the search.
        t->btPesquisar_clickHandler();
        QCOMPARE(b.alerta(), QStringLiteral("Informe o tipo da média."));
        QCOMPARE(b.tituloAlerta(), QStringLiteral("Erro"));
        QVERIFY(!t->btPdfVisivel());
        // The three types are rows 0 to 2, so 3 is the first index past the end and the type stays
        // empty.
        t->spinnerMedia_clickHandler(3); // not an entry
        QCOMPARE(t->tipMed(), QString());
    }

    // With a head present, the policy goes directly after its opening tag, ahead of the charset
    // element and anything else there, and the rest of the text is unchanged. A fragment without a
    // head gets the policy at its very front.
    void documentoInerte_politicaNaCabeca() {
        const QString d = TelaRelatorio::documentoInerte("<html><head><meta charset=\"utf-8\"></head><body>x</body></html>");
        QVERIFY(d.startsWith("<html><head><meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none';"));
        QVERIFY(d.endsWith("<meta charset=\"utf-8\"></head><body>x</body></html>"));
        QVERIFY(TelaRelatorio::documentoInerte("<p>x</p>").startsWith("<meta http-equiv=\"Content-Security-Policy\""));
    }
};

// Qt requires the shared OpenGL contexts attribute and the web view initialisation to come before
// the application object, so these lines must keep their order. The test object is created after
// the application and so is destroyed before it. The exit code is the result of qExec, 0 when no
// test failed.
int main(int argc, char** argv) {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QtWebView::initialize();
    QApplication app(argc, argv);
    TstTelasRelatorios t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_telas_relatorios.moc"
