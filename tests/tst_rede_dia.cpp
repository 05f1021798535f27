// A salesperson's day at the real window: the application itself, offscreen, on a fresh storage
// folder, with the test company server serving the sample company. Everything is done with
// pointer and key events; the screen classes are never called. Each step checks what the
// screen shows and saves a picture of it (in $DIA_FOTOS or the build folder's dia/).
#include "AmbienteTeste.h"
#include "AvisosQml.h"
#include "DiscoTeste.h"
#include "EmpresaExemplo.h"
#include "Pessoa.h"
#include "RelogioTeste.h"
#include "ServidorEmpresa.h"
#include "TrilhoVenda.h"
#include "controllers/ClienteController.h"
#include "controllers/ItemController.h"
#include "controllers/MensagemController.h"
#include "controllers/PedidoController.h"
#include "controllers/UsuarioController.h"

#include <QFile>
#include <QProcess>
#include <QQmlContext>
#include <QQmlExpression>

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtWebView/QtWebView>

namespace {

// The fallback is a relative path, so it lands under the directory the test runs from.
QString pastaFotos() {
    const QString p = qEnvironmentVariable("DIA_FOTOS");
    return p.isEmpty() ? QStringLiteral("dia") : p;
}
} // namespace

// Uses the member p by name, so it works only inside the class and after iniciaApp() has created
// it.
#define VE(cond) VE_NA_TELA(p, pastaFotos(), cond)

class TstRedeDia : public QObject {
    Q_OBJECT
    std::unique_ptr<AmbienteTeste> amb;
    std::unique_ptr<ServidorEmpresa> servidor;
    std::unique_ptr<EmpresaExemplo> empresa;
    std::unique_ptr<TrilhoVenda> tv;
    std::unique_ptr<Pessoa> p;
    int m_foto = 0;
    QDate m_hoje; // the day of the test clock, which stands at 10:00:00 local time

    // Null while the engine has no root object, because value(0) then gives a null pointer;
    // iniciaApp() polls on that.
    QQuickWindow* janela() { return qobject_cast<QQuickWindow*>(tv->engine()->rootObjects().value(0)); }

    // The short wait lets transitions finish before the picture. The number is padded to two
    // digits, so the first one is "01-login-novo.png".
    void foto(const QString& nome) {
        p->aguarda(150);
        VE(p->foto(pastaFotos(), QStringLiteral("%1-%2.png").arg(++m_foto, 2, 10, QLatin1Char('0')).arg(nome)));
    }
    // Closes the alert on top with its OK button, after checking its text.
    void confirmaAlerta(const QString& trecho) {
        VE(p->esperaVer(trecho));
        VE(p->toca(QStringLiteral("OK")));
        // Waiting for the alert to go keeps the next tap from landing on it.
        VE(p->some(trecho));
    }
    // Home when the screen has it, else back, until the main menu shows.
    void voltaAoMenu() {
        // The button btCliente marks the main menu, so nothing is tapped when it is already there.
        // The limit of six rounds stops the loop if the menu is never reached, and the check after
        // it then reports the failure.
        for (int i = 0; i < 6 && !p->acha(QStringLiteral("btCliente")); ++i) {
            // A false result from the home tap leads to the back arrow. The result of that second
            // tap is ignored, since the loop condition looks at the screen again.
            if (!p->toca(p->acha(QStringLiteral("⌂"))))
                p->toca(p->acha(QStringLiteral("‹")));
            p->aguarda(250);
        }
        VE(p->espera(QStringLiteral("btCliente")));
    }
    // The order matters: the window exists only after the start, its size is set before anything
    // is located on it, and it must be exposed before pointer events are sent to it.
    void iniciaApp() {
        tv = std::make_unique<TrilhoVenda>();
        tv->inicia();
        QTRY_VERIFY(janela());
        janela()->resize(600, 980);
        QVERIFY(QTest::qWaitForWindowExposed(janela()));
        p = std::make_unique<Pessoa>(janela());
        p->aguarda(300);
    }

private slots:
    void initTestCase() {
        AvisosQml::instala();
        m_hoje = QDate::currentDate();
        RelogioTeste::defineLocal(m_hoje.toString(Qt::ISODate) + QStringLiteral("T10:00:00"));
        amb = std::make_unique<AmbienteTeste>();
        empresa = std::make_unique<EmpresaExemplo>();
        servidor = std::make_unique<ServidorEmpresa>();
        const bool escutando = QTest::qWaitFor(
            [&] { return servidor->escuta(QHostAddress(QStringLiteral("127.0.0.1"))); }, 30000);
        QVERIFY2(escutando, qPrintable(servidor->erro()));
        servidor->defineFonte([this](const QString& op, const QVariantList& args) { return empresa->responde(op, args); });
        iniciaApp();
    }
    void cleanupTestCase() {
        p.reset();
        tv.reset();
        servidor.reset();
        amb.reset();
        QVERIFY2(AvisosQml::lista().isEmpty(), qPrintable(AvisosQml::lista().join('\n')));
    }

    // Goes through the first synchronisation with the login fields left empty. The pop-up and the
    // login screen both have nomUsu, senUsu and btOk, so the field gatWeb is what shows whether
    // the pop-up is open.
    void primeiraSincronizacao() {
        // A fresh install has no user: logging in opens the synchronisation pop-up.
        VE(p->espera(QStringLiteral("btOk")));
        foto(QStringLiteral("login-novo"));
        VE(p->toca(QStringLiteral("btOk")));
        VE(p->espera(QStringLiteral("gatWeb"), 8000));
        foto(QStringLiteral("sincronizacao"));
        VE(p->digita(QStringLiteral("nomUsu"), EmpresaExemplo::nomeUsuario()));
        VE(p->digita(QStringLiteral("senUsu"), EmpresaExemplo::senha()));
        VE(p->digita(QStringLiteral("serWeb"), QStringLiteral("127.0.0.1")));
        VE(p->digita(QStringLiteral("gatWeb"), EmpresaExemplo::servico()));
        VE(p->toca(QStringLiteral("btOk")));
        // The pop-up closes by itself when the run ends, so its disappearance is the signal to go
        // on; a run that stops with an error would leave it there until the timeout.
        VE(p->some(QStringLiteral("gatWeb"), 60000));
        // Confirms at the server that the run took place, since a closed pop-up alone does not
        // prove it.
        QVERIFY(servidor->operacoesChamadas().contains(QStringLiteral("atualizaRelatorio")));
        // ADMIN is left out, so the value read must be the user that came from the company.
        QCOMPARE(amb->valor("SELECT NOMUSU FROM F599USU WHERE NOMUSU <> 'ADMIN'").toString(), EmpresaExemplo::nomeUsuario());
    }

    // Logs in with the user that the synchronisation has just stored; before that step the same
    // button only opened the pop-up.
    void entra() {
        VE(p->espera(QStringLiteral("nomUsu")));
        foto(QStringLiteral("login"));
        VE(p->digita(QStringLiteral("nomUsu"), EmpresaExemplo::nomeUsuario()));
        VE(p->digita(QStringLiteral("senUsu"), EmpresaExemplo::senha()));
        VE(p->toca(QStringLiteral("btOk")));
        VE(p->espera(QStringLiteral("btCliente"), 8000));
        foto(QStringLiteral("menu"));
        // The synchronisation of the first step was today's.
        VE(p->esperaVer(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"))));
    }

    void lembrete() {
        VE(p->toca(QStringLiteral("btAgenda")));
        VE(p->toca(QStringLiteral("+")));
        VE(p->digita(QStringLiteral("datEve"), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"))));
        // "Escolher" is a caption shared by several pickers, so the button is found by the label
        // beside it.
        VE(p->toca(p->junto(QStringLiteral("Hora"), QStringLiteral("Escolher"))));
        // The hour may lie outside the visible part of the list; the entry "01" tells which list
        // to scroll.
        QQuickItem* hora = p->traz(QStringLiteral("10"), p->acha(QStringLiteral("01")));
        VE(hora);
        p->toca(hora);
        VE(p->toca(QStringLiteral("30")));
        // The first tap selects the minutes and the double tap accepts the choice.
        p->tocaDuplo(p->acha(QStringLiteral("30")));
        // "45" is another entry of the minute list, so once it is gone the picker has closed.
        VE(p->some(QStringLiteral("45")));
        VE(p->digita(QStringLiteral("titEve"), QStringLiteral("Visita ao Mercado do Dia")));
        VE(p->digita(QStringLiteral("desEve"), QStringLiteral("Levar a tabela nova")));
        // A new reminder reminds an hour before unless told otherwise.
        VE(p->ve(QStringLiteral("1 hora")));
        foto(QStringLiteral("lembrete"));
        VE(p->toca(QStringLiteral("Salvar")));
        confirmaAlerta(QStringLiteral("Inclusão realizada com sucesso!"));
        VE(p->esperaVer(QStringLiteral("Visita ao Mercado do Dia")));
        foto(QStringLiteral("agenda"));
        voltaAoMenu();
        // Due within the hour: the menu's banner names it.
        QQuickItem* banner = p->espera(QStringLiteral("banner"));
        VE(banner);
        // The text is read from the banner's property rather than searched for on the screen, and
        // polled because it may be filled in after the banner appears.
        QTRY_VERIFY(banner->property("documento").toString().contains(QStringLiteral("Visita ao Mercado do Dia")));
        VE(banner->property("documento").toString().contains(QStringLiteral("10:30")));
        foto(QStringLiteral("menu-lembrete"));
    }

    void cadastraCliente() {
        VE(p->toca(QStringLiteral("btCliente")));
        VE(p->toca(QStringLiteral("Novo")));
        VE(p->digita(QStringLiteral("RAZCLI"), QStringLiteral("MERCADO DO DIA LTDA")));
        VE(p->digita(QStringLiteral("FANCLI"), QStringLiteral("MERCADO DO DIA")));
        // A wrong check digit first: the form refuses it.
        VE(p->digita(QStringLiteral("CPFCGC"), QStringLiteral("11144477700")));
        VE(p->toca(QStringLiteral("Pessoa física")));
        VE(p->digita(QStringLiteral("NUMIES"), QStringLiteral("ISENTO")));
        // Fields further down are scrolled into view before they are typed in; the two calls below
        // go on in stages until the city field can be reached.
        VE(p->traz(QStringLiteral("EMLEMB")));
        VE(p->digita(QStringLiteral("DDAEND"), QStringLiteral("11")));
        VE(p->digita(QStringLiteral("TEAEND"), QStringLiteral("33334444")));
        VE(p->digita(QStringLiteral("EMLEMB"), QStringLiteral("compras@mercadododia.com.br")));
        VE(p->traz(QStringLiteral("BAIEND")));
        VE(p->traz(QStringLiteral("Cidade")));
        QQuickItem* escolher = p->junto(QStringLiteral("Cidade"), QStringLiteral("Escolher"));
        QVERIFY(escolher);
        p->toca(escolher);
        foto(QStringLiteral("cliente-escolher"));
        QQuickItem* uf = p->acha(QStringLiteral("SC"));
        QVERIFY(uf);
        // The list of states opens with SC in view, and that entry is the handle for scrolling to
        // SP.
        QQuickItem* sp = p->traz(QStringLiteral("SP"), uf);
        QVERIFY(sp);
        p->toca(sp);
        foto(QStringLiteral("cliente-uf"));
        VE(p->toca(QStringLiteral("CAMPINAS")));
        foto(QStringLiteral("cliente-cidade"));
        // Accepts the city and closes the picker, which the disappearance of "Buscar" confirms.
        p->tocaDuplo(p->acha(QStringLiteral("CAMPINAS")));
        VE(p->some(QStringLiteral("Buscar")));
        p->aguarda(200);
        VE(p->toca(QStringLiteral("Salvar")));
        VE(p->esperaVer(QStringLiteral("CPF/CNPJ inválido.")));
        foto(QStringLiteral("cliente-cpf-invalido"));
        VE(p->toca(QStringLiteral("OK")));
        VE(p->some(QStringLiteral("CPF/CNPJ inválido.")));

        // Corrects only the last two digits. For 111444777 the first weighted sum is 162, which
        // leaves 8 over 11 and gives 11 - 8 = 3; the second is 204, which leaves 6 and gives 5.
        // The valid ending is therefore 35, not 00.
        VE(p->digita(QStringLiteral("CPFCGC"), QStringLiteral("11144477735")));
        VE(p->toca(QStringLiteral("Pessoa física")));
        VE(p->toca(QStringLiteral("Salvar")));
        confirmaAlerta(QStringLiteral("Inclusão realizada com sucesso!"));
        VE(p->esperaVer(QStringLiteral("MERCADO DO DIA LTDA")));
        foto(QStringLiteral("clientes"));
        // STUCLI 'N' is the mark by which enviaPedidos() later finds this customer to send.
        QCOMPARE(amb->valor("SELECT COUNT(*) FROM F510CLI WHERE RAZCLI = 'MERCADO DO DIA LTDA' AND STUCLI = 'N'").toInt(), 1);
    }

    // Opens the picker of a form field (its "Escolher" button) and taps the entry `entrada`.
    void escolhe(const QString& campo, const QString& entrada) {
        QQuickItem* c = p->traz(campo);
        VE(c);
        // Looks only inside this field, because the other fields of the form have a button with
        // the same caption.
        VE(p->toca(p->dentro(c, QStringLiteral("Escolher"))));
        QQuickItem* e = p->espera(entrada);
        VE(e);
        p->tocaDuplo(e);
        p->aguarda(300);
    }

    // Makes an order for the customer registered before, with two items, and saves it. The items
    // are entered on their own screen, and a swipe brings back the header where the save button
    // is.
    void fazPedido() {
        voltaAoMenu();
        VE(p->toca(QStringLiteral("btPedido")));
        VE(p->toca(QStringLiteral("btNovo")));
        VE(p->espera(QStringLiteral("Cadastro de Pedidos")));
        QQuickItem* cli = p->traz(QStringLiteral("codCli"));
        VE(p->toca(p->dentro(cli, QStringLiteral("Escolher"))));
        VE(p->digita(QStringLiteral("searchDES"), QStringLiteral("MERCADO")));
        VE(p->toca(QStringLiteral("btListar")));
        // The customer is listed under code 0, since its own code comes only from the company.
        QQuickItem* linha = p->esperaInicio(QStringLiteral("0 - MERCADO DO DIA LTDA"));
        foto(QStringLiteral("pedido-cliente"));
        VE(linha);
        p->tocaDuplo(linha);
        VE(p->some(QStringLiteral("btListar")));
        // A new customer has no earlier order to take the terms from.
        escolhe(QStringLiteral("codTra"), QStringLiteral("VENDA NORMAL"));
        escolhe(QStringLiteral("codOpe"), QStringLiteral("VENDA"));
        escolhe(QStringLiteral("conPgt"), QStringLiteral("28 DIAS"));
        foto(QStringLiteral("pedido-novo"));
        VE(p->toca(QStringLiteral("btItens")));
        VE(p->esperaInicio(QStringLiteral("Itens do Pedido")));

        incluiItem(QStringLiteral("BEBIDAS 5"), QStringLiteral("Desconto 5%  ·  comissão 3%"), {}, QStringLiteral("24"));
        // The second at 3% off the first band's price: below it, so it uses flex.
        incluiItem(QStringLiteral("HIGIENE 12"), QStringLiteral("Desconto 0%  ·  comissão 5%"), QStringLiteral("3"),
                   QStringLiteral("12"));
        foto(QStringLiteral("itens"));
        // The second item is priced below its band, so the order's flex can no longer read zero.
        VE(p->acha(QStringLiteral("pedFLx")) && p->acha(QStringLiteral("pedFLx"))->property("text").toString() != QStringLiteral("R$ 0,00"));
        QQuickItem* lista = p->acha(QStringLiteral("lstPedido"));
        VE(lista);
        // The swipe is the way back to the header, so this also checks the gesture between the two
        // pages.
        p->passaDedo(lista, +1); // to the right: back to the header
        VE(p->espera(QStringLiteral("btSalvar")));
        foto(QStringLiteral("pedido-com-itens"));
        VE(p->toca(QStringLiteral("btSalvar")));
        // The save may warn (credit, for a customer without a limit): each notice is read and closed.
        for (int i = 0; i < 4 && !p->espera(QStringLiteral("Lista de Pedidos"), 1500); ++i) {
            foto(QStringLiteral("pedido-aviso"));
            VE(p->toca(QStringLiteral("OK")));
        }
        VE(p->espera(QStringLiteral("Lista de Pedidos")));
        VE(p->esperaInicio(QStringLiteral("Pedido: ")));
        foto(QStringLiteral("pedidos"));
        // CODINT 0 marks an order the company has not numbered yet, and CODCLI 0 is the new
        // customer. PDFNOV 'N' shows that the order was really saved.
        QCOMPARE(amb->valor("SELECT COUNT(*) FROM F530PDF WHERE CODINT = 0 AND SITPDF = 'D' AND PDFNOV = 'N' "
                            "AND CODCLI = 0").toInt(), 1);
        // The join uses both CODPDF and CODINT, because the device's number alone could match an
        // order that came from the company.
        QCOMPARE(amb->valor("SELECT COUNT(*) FROM F530IPF I JOIN F530PDF P ON P.CODPDF = I.CODPDF AND P.CODINT = 0 "
                            "AND I.CODINT = 0 WHERE P.CODCLI = 0 AND I.PDFNOV = 'N'").toInt(), 2);
        QVERIFY(amb->valor("SELECT SUM(USOFLX) FROM F530IPF WHERE CODINT = 0").toDouble() > 0);
    }

    // On the item screen: a product by part of its description, a band, maybe a discount, a
    // quantity, added.
    void incluiItem(const QString& busca, const QString& faixa, const QString& desconto, const QString& quantidade) {
        VE(p->toca(QStringLiteral("calloutbuttonProduto")));
        VE(p->digita(QStringLiteral("searchDES"), busca));
        VE(p->toca(QStringLiteral("btListar")));
        QList<QQuickItem*> produtos;
        // The search fills the list after a delay, so it is polled for about three seconds (100
        // times 30 ms). The assignment inside the condition keeps the rows for use below.
        for (int i = 0; i < 100 && (produtos = p->linhas(p->acha(QStringLiteral("spinnerProduto")))).isEmpty(); ++i)
            p->aguarda(30);
        foto(QStringLiteral("itens-produtos"));
        VE(!produtos.isEmpty());
        p->tocaDuplo(produtos.first());
        p->aguarda(300);
        VE(p->some(QStringLiteral("btListar")));
        VE(p->toca(QStringLiteral("calloutbuttonTabela")));
        QQuickItem* f = p->espera(faixa);
        VE(f);
        p->tocaDuplo(f);
        p->aguarda(300);
        if (!desconto.isEmpty())
            VE(p->digita(QStringLiteral("desPro"), desconto + QLatin1Char('\n')));
        VE(p->digita(QStringLiteral("qtdPro"), quantidade + QLatin1Char('\n')));
        VE(p->toca(QStringLiteral("btIncluir")));
        p->aguarda(300);
    }

    void escreveMensagem() {
        voltaAoMenu();
        VE(p->toca(QStringLiteral("btMensagem")));
        VE(p->toca(QStringLiteral("+")));
        VE(p->toca(QStringLiteral("Adicionar")));
        VE(p->espera(QStringLiteral("CARLOS")));
        p->tocaDuplo(p->acha(QStringLiteral("CARLOS")));
        VE(p->some(QStringLiteral("Buscar")));
        VE(p->digita(QStringLiteral("titMsg"), QStringLiteral("Pedido do Mercado do Dia")));
        VE(p->digita(QStringLiteral("desMsg"), QStringLiteral("Cliente novo em Campinas, pedido hoje.")));
        foto(QStringLiteral("mensagem-nova"));
        VE(p->toca(QStringLiteral("Enviar")));
        confirmaAlerta(QStringLiteral("Mensagem enviada com sucesso!"));
        // The caption carries the count, so 2 means that the new message joined one that was
        // already there.
        VE(p->toca(QStringLiteral("Enviadas (2)")));
        VE(p->esperaVer(QStringLiteral("Pedido do Mercado do Dia")));
        foto(QStringLiteral("mensagens"));
        QCOMPARE(amb->valor("SELECT COUNT(*) FROM F599MSG WHERE TITMSG = 'Pedido do Mercado do Dia'").toInt(), 1);
    }

    // A device row as the company sends it back once it has it: its own keys, the rest as sent.
    QStringList devolvidos(const QString& tabela, const QString& onde, const QMap<QString, QString>& trocas) {
        // Uses a query to write INSERT statements. A column with an exchanged value becomes a
        // fixed SQL string, and any other goes through quote(), which keeps NULL, numbers and text
        // with apostrophes exact. The column names are read from the table itself, so both lists
        // agree in order.
        const QStringList colunas =
            amb->linhas(QStringLiteral("SELECT name FROM pragma_table_info('%1')").arg(tabela));
        QStringList valores;
        for (const QString& c : colunas)
            valores << (trocas.contains(c) ? QStringLiteral("'%1'").arg(trocas.value(c)) : QStringLiteral("quote(%1)").arg(c));
        // All four places are filled in one arg() call, so a percent sign inside an inserted text
        // is not taken for another place.
        return amb->linhas(QStringLiteral("SELECT 'INSERT INTO %1 (%2) VALUES (' || %3 || ')' FROM %1 WHERE %4")
                               .arg(tabela, colunas.join(QLatin1Char(',')), valores.join(QStringLiteral(" || ',' || ")), onde));
    }

    void enviaPedidos() {
        voltaAoMenu();
        // What the company must receive: the customer, the order and its two items and the
        // message, as the day typed them, then the closing status update. Every device row was
        // stamped at the test clock's instant; the order is dated today.
        const QString carimbo = m_hoje.toString(QStringLiteral("ddMMyyyy")) + QStringLiteral(",100000");
        const QString hoje = m_hoje.toString(QStringLiteral("dd/MM/yyyy"));
        const QString b22(22, u' ');
        const QString colunasItem = QStringLiteral("INSERT INTO F530IPF (CODEMP, CODCCU, CODPDF, CODPRO, CODINT,") +
                                    b22 + QStringLiteral("DESPRO, UNDPRO, CODVEN, TABCOS, CODCOS,") + b22 +
                                    QStringLiteral("QTDPRO, VLRUNT, VLRTOT, USOFLX, QTDFAT,") + b22 +
                                    QStringLiteral("VLRFAT, FATPRO, MAXDCT, PRCVEN, PRCTAB,") + b22 +
                                    QStringLiteral("CODNOW, CODPDV, SITIPF, SITFLX, VLRSTB) VALUES (");
        const QStringList esperado{
            // Device customer 9900001 of salesperson 150, in Campinas (city 2), no type chosen;
            // the CPF typed bare goes out punctuated.
            QStringLiteral("INSERT INTO F510CLI (CODEMP,CODVEN,CODNOW,CODNOV,CODCLI,RAZCLI,FANCLI,ENDEND,NUMEND,BAIEND,") +
                QString(38, u' ') +
                QStringLiteral("CEPEND,DDAEND,TEAEND,FONEMB,CNTEMB,EMLEMB,CPFCGC,NUMIES,CODTIP,STUCLI,OBSCLI,CODCID)   "
                               "VALUES ('1','150','%1','9900001','0','MERCADO DO DIA LTDA','MERCADO DO DIA','','','',"
                               "'','11','33334444','','','compras@mercadododia.com.br','111.444.777-35','ISENTO','0',"
                               "'N','','2')")
                    .arg(carimbo),
            // Order 5 of that customer on the new customers' table 1: VENDA NORMAL (1), 28 DIAS
            // (2), VENDA (1); total 342 + 256.08, flex used 7.92.
            QStringLiteral("INSERT INTO F530PDF (CODINT, CODEMP, CODPDF, CODTAB, CODCLI, CODNOV, CODTRA, CODCON, CODOPE,") +
                b22 + QStringLiteral("SITPDF, CODVEN, OBSCLI, MOTCAN, SITFLX, RETPDV, VENSUB, TOTPDF, TOTFLX, DATINS,") +
                b22 + QStringLiteral("CODNOW, NOWCLI, DATPDF)") + QString(57, u' ') + QStringLiteral("VALUES (") +
                QString(5, u' ') + QStringLiteral("SQCPDF1.NEXTVAL") + QString(3, u' ') +
                QStringLiteral(",'1','5','1','0','9900001','1','2','1','D','150','','','N','N','','598,08','7,92',"
                               "SYSDATE,'%1','%1','%2' )")
                    .arg(carimbo, hoje),
            // 24 of product 5 at its 5% band of 15.00: 14.25 each, 342 in all, no flex; stored
            // at the net price 15.00, maximum discount 5.
            colunasItem + QStringLiteral("'1','10','5','5','0','PRODUTO BEBIDAS 5','CX','150','5,0','1','24,0','14,25',"
                                         "'342,0','0,0','0,0','0,0','12','5,0','15,0','15,0','%1','0','D','N','0,0')")
                              .arg(carimbo),
            // 12 of product 12 at 3% off its 0% band of 22.00: 21.34 each, 256.08 in all, flex
            // used 0.66 x 12; its table has no maximum, so the bands' largest, 8, stands.
            colunasItem + QStringLiteral("'1','10','5','12','0','PRODUTO HIGIENE 12','CX','150','0,0','1','12,0','21,34',"
                                         "'256,08','7,92','0,0','0,0','12','8,0','22,0','22,0','%1','0','D','N','0,0')")
                              .arg(carimbo),
            // From user 15 to CARLOS (16).
            QStringLiteral("INSERT INTO F599MSG (USUREM,USUDES,TITMSG,DESMSG,CODEMP,SITMSG,ENVMSG,CODINT)VALUES('15','16',"
                           "'Pedido do Mercado do Dia','Cliente novo em Campinas, pedido hoje.','1','N','E',"
                           "SQCMSG1.NEXTVAL)"),
            QStringLiteral("UPDATE F530PDF SET SITPDF = 'L' WHERE CODEMP = 1 AND (CODVEN = 150 OR VENSUB = 150) AND "
                           "CODNOV = 0 AND SITPDF = 'D'"),
        };
        // The company keeps the new customer as its customer 900 and the order as its 9001, and
        // sends both back in steps 4 and 6.
        const QMap<QString, QString> chaves{{"CODCLI", "900"}, {"CODNOV", "0"}};
        QMap<QString, QString> pedido = chaves;
        pedido.insert(QStringLiteral("CODINT"), QStringLiteral("9001"));
        pedido.insert(QStringLiteral("SITPDF"), QStringLiteral("''E''"));
        pedido.insert(QStringLiteral("PDFNOV"), QStringLiteral("''N''"));
        QMap<QString, QString> item{{"CODINT", "9001"}, {"PDFNOV", "''N''"}};
        QMap<QString, QString> cliente = chaves;
        cliente.insert(QStringLiteral("STUCLI"), QStringLiteral("''''"));
        QVariantList passo4 = empresa->passo(4);
        passo4 << QVariant(devolvidos(QStringLiteral("F530PDF"), QStringLiteral("CODINT = 0"), pedido) +
                           devolvidos(QStringLiteral("F530IPF"), QStringLiteral("CODINT = 0"), item));
        QVariantList passo6 = empresa->passo(6);
        passo6 << QVariant(devolvidos(QStringLiteral("F510CLI"), QStringLiteral("STUCLI = 'N'"), cliente));
        servidor->programa(QStringLiteral("atualizaPedido"), ServidorEmpresa::resultado(passo4));
        servidor->programa(QStringLiteral("atualizaCliente"), ServidorEmpresa::resultado(passo6));
        servidor->limpaChamadas();

        VE(p->toca(QStringLiteral("btAtualizar")));
        VE(p->espera(QStringLiteral("btEnviar")));
        foto(QStringLiteral("enviar-pedidos"));
        VE(p->digita(QStringLiteral("senUsu"), EmpresaExemplo::senha()));
        VE(p->toca(QStringLiteral("btEnviar")));
        VE(p->some(QStringLiteral("gatWeb"), 60000));
        servidor->limpaRoteiros();

        QList<ServidorEmpresa::Chamada> exportacoes;
        for (const auto& c : servidor->chamadas())
            if (c.operacao == QLatin1String("comandoExporta"))
                exportacoes << c;
        QCOMPARE(exportacoes.size(), 1);
        // Statement by statement, each in full on a difference.
        const QStringList enviado = exportacoes.first().argumentos.value(0).toStringList();
        for (qsizetype i = 0; i < std::max(enviado.size(), esperado.size()); ++i)
            QVERIFY2(enviado.value(i) == esperado.value(i),
                     qPrintable(QStringLiteral("%1\nenviado:  %2\nesperado: %3").arg(i).arg(enviado.value(i), esperado.value(i))));
        QCOMPARE(servidor->operacoesChamadas(),
                 (QStringList{"atualizaUsuario", "comandoExporta", "atualizaPedido", "atualizaCliente"}));
        // Sent, so gone from the device: the typed order and the new customer.
        QCOMPARE(amb->valor("SELECT COUNT(*) FROM F530PDF WHERE CODINT = 0").toInt(), 0);
        QCOMPARE(amb->valor("SELECT COUNT(*) FROM F510CLI WHERE STUCLI IN ('N', 'A')").toInt(), 0);
        // The message stays in the sent list, and no later run sends it again.
        QCOMPARE(amb->valor("SELECT COUNT(*) FROM F599MSG WHERE ENVMSG = 'N'").toInt(), 0);

        VE(p->toca(QStringLiteral("btPedido")));
        VE(p->espera(QStringLiteral("Lista de Pedidos")));
        VE(p->esperaInicio(QStringLiteral("Pedido: 5")));
        foto(QStringLiteral("pedidos-devolvidos"));
    }

    // The text the report's web view shows.
    QString textoDaPagina(QQuickItem* web) {
        // Emptied first, so that text from an earlier call cannot be taken for the answer to this
        // one.
        web->setProperty("lido", QString());
        QQmlExpression e(qmlContext(web), web,
                         "runJavaScript('document.body.innerText', function(r) { lido = '' + r })");
        // Only starts the script: the answer arrives later through the callback, which stores it
        // as text in lido. If nothing arrives within 10 seconds, the method returns an empty
        // string and the caller's text check fails.
        e.evaluate();
        if (!QTest::qWaitFor([&] { return !web->property("lido").toString().isEmpty(); }, 10000))
            return QString();
        return web->property("lido").toString();
    }

    void imprimePedido() {
        voltaAoMenu();
        VE(p->toca(QStringLiteral("btRelatorio")));
        VE(p->toca(QStringLiteral("Impressão de Pedido")));
        VE(p->digita(QStringLiteral("codigo"), QStringLiteral("5")));
        VE(p->toca(QStringLiteral("btPesquisar")));
        QQuickItem* web = p->espera(QStringLiteral("myWebView"), 15000);
        VE(web);
        QTRY_VERIFY_WITH_TIMEOUT(web->property("carregou").toBool(), 20000);
        const QString texto = textoDaPagina(web);
        QVERIFY2(texto.contains(QStringLiteral("PRODUTO BEBIDAS 5")) && texto.contains(QStringLiteral("PRODUTO HIGIENE 12")),
                 qPrintable(texto));
        QVERIFY(texto.contains(QStringLiteral("Total Geral")));
        foto(QStringLiteral("impressao-pedido"));

        // On an account that has never saved a file: the dialog proposes the documents folder,
        // made for it, and the order's name; one tap on "Salvar" writes it there.
        DiscoTeste::CasaNova casa;
        VE(p->toca(QStringLiteral("btPdf")));
        VE(p->espera(QStringLiteral("Salvar PDF")));
        const QString destino = casa.pasta() + QStringLiteral("/Documents/pedido5.pdf");
        QQuickItem* nome = p->acha(QStringLiteral("nomeArquivo"));
        VE(nome && nome->property("text").toString() == QStringLiteral("pedido5.pdf"));
        foto(QStringLiteral("salvar-pdf"));
        VE(p->toca(QStringLiteral("Salvar")));
        VE(p->esperaVer(QStringLiteral("PDF salvo em %1.").arg(destino)));
        QVERIFY(QFile::exists(destino));
        QProcess pdf;
        pdf.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), destino, QStringLiteral("-")});
        QVERIFY(pdf.waitForFinished(20000));
        const QString lido = QString::fromUtf8(pdf.readAllStandardOutput());
        QVERIFY2(lido.contains(QStringLiteral("PRODUTO BEBIDAS 5")) && lido.contains(QStringLiteral("PRODUTO HIGIENE 12")),
                 qPrintable(lido));
        QVERIFY2(lido.contains(QStringLiteral("598")), qPrintable(lido));
        foto(QStringLiteral("pdf-salvo"));
        confirmaAlerta(QStringLiteral("PDF salvo em"));
    }

    void saiEEntraDeNovo() {
        voltaAoMenu();
        VE(p->toca(QStringLiteral("btLogar")));
        VE(p->espera(QStringLiteral("btOk")));
        // Only the password is typed, so the login screen must still hold the user's name.
        VE(p->digita(QStringLiteral("senUsu"), EmpresaExemplo::senha()));
        VE(p->toca(QStringLiteral("btOk")));
        VE(p->espera(QStringLiteral("btCliente"), 8000));
        // What was typed earlier is where it should be: the reminder, the order (now the
        // company's), the message among the sent ones.
        VE(p->toca(QStringLiteral("btAgenda")));
        VE(p->esperaVer(QStringLiteral("Visita ao Mercado do Dia")));
        voltaAoMenu();
        VE(p->toca(QStringLiteral("btPedido")));
        VE(p->esperaInicio(QStringLiteral("Pedido: 5")));
        voltaAoMenu();
        VE(p->toca(QStringLiteral("btMensagem")));
        VE(p->toca(QStringLiteral("Enviadas (2)")));
        VE(p->esperaVer(QStringLiteral("Pedido do Mercado do Dia")));
        foto(QStringLiteral("fim-do-dia"));
    }
};

int main(int argc, char** argv) {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QtWebView::initialize();
    // Built before the test object and so destroyed after it, since windows and items need the
    // application for as long as they exist.
    QApplication app(argc, argv);
    TstRedeDia t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_rede_dia.moc"
