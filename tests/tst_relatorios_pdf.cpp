/*
 * Checks the PDF reports end to end: the controller fills report rows from a test database,
 * PdfGenerator turns them into bytes, and LeituraPdf reads those bytes back as words with
 * positions in millimetres or as a page image. Layout tests compare text by page and baseline,
 * then sample pixels for fills and rules. Other tests build rows by hand, or exercise only file
 * naming, the default folder and saving, including saves that fail. The environment, popups and
 * controller are shared by all tests but rebuilt around each one, so no test sees another's rows
 * or files.
 */
#include "AmbienteTeste.h"
#include "DiscoTeste.h"
#include "LeituraDocumentos.h"
#include "RelogioTeste.h"
#include "controllers/RelatorioController.h"
#include "platform/Popups.h"
#include "util/PdfGenerator.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using Linhas = QList<Relatorio>;

namespace {

// Gives an empty array when the file can't be opened, so comparing the result with non-empty
// expected bytes also catches a missing file.
QByteArray leArquivo(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The file is closed, and so flushed, when f goes out of scope; the bytes are there for whatever
// the test does next. A failed QVERIFY leaves only this helper: the test is marked as failed but
// its caller carries on.
void grava(const QString& caminho, const QByteArray& b) {
    QFile f(caminho);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(b);
}

// The colour at a point of a page image, in millimetres.
QColor corEm(const QImage& img, double xMm, double yMm, int dpi) {
    // There are 25.4 mm to the inch, and the result is cut to a whole pixel: 120 mm at 100 dpi is
    // 472.4, so column 472. The dpi must be the one the image was rendered with.
    return img.pixelColor(int(xMm / 25.4 * dpi), int(yMm / 25.4 * dpi));
}

// Each channel may be off by 3 to allow for rendering. The levels used below are 168 (A8), 211
// (D3) and 255 for unfilled paper.
bool cinza(const QColor& c, int nivel) {
    return qAbs(c.red() - nivel) <= 3 && qAbs(c.green() - nivel) <= 3 && qAbs(c.blue() - nivel) <= 3;
}

// The y of the first dark pixel scanning down a column of the page from y0.
double primeiraLinhaEscura(const QImage& img, double xMm, double y0Mm, double y1Mm, int dpi) {
    // The threshold of 100 lets the scan pass over the grey fills (168 and 211) and stop at a
    // black rule. At 100 dpi one pixel is about 0.25 mm, hence the 0.5 mm tolerance in the
    // callers.
    for (int y = int(y0Mm / 25.4 * dpi); y <= int(y1Mm / 25.4 * dpi); ++y)
        if (img.pixelColor(int(xMm / 25.4 * dpi), y).lightness() < 100)
            return y * 25.4 / dpi;
    // No dark pixel in the range; -1 is far from every expected position, so the caller's check
    // fails.
    return -1;
}

} // namespace

// Qt Test runs each private slot as a test, apart from init, cleanup and the _data slots. A slot
// named like a test plus _data supplies its rows, and init and cleanup run around every row.
class TstRelatoriosPdf : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<AmbienteTeste> amb;
    std::unique_ptr<RelatorioController> rel;
    std::unique_ptr<Popups> popups;

    // Two orders carry the number 12, and the first three rows belong to the first of them. mid()
    // returns fewer rows when there are fewer, which is why pedido_posicoes checks the size first.
    Linhas pedido12SoDoDispositivo() {
        rel->getImpPedido("1", "12");
        return rel->dataProviderRelatorio()->mid(0, 3);
    }

    // Baseline of a text line: the bottom of its words less the font's descent (12 pt).
    static double base(const LeituraPdf::Palavra* p) { return p ? p->y1 - 0.9 : -1; }

private slots:
    void init() {
        // Time zone and clock are fixed before anything is built, so periods counted from today,
        // such as the previous month in media_doisClientes, don't depend on when or where the
        // tests run.
        RelogioTeste::defineFuso("America/Sao_Paulo");
        RelogioTeste::defineLocal("2014-04-10T10:00:00");
        amb = std::make_unique<AmbienteTeste>();
        popups = std::make_unique<Popups>(nullptr);
        rel = std::make_unique<RelatorioController>();
        rel->OnPostConstruct();
        amb->carregaFixture("relatorios.sql");
    }
    void cleanup() {
        // Released in the reverse order of init, so the environment outlives the controller and
        // the popups. Qt Test calls this after a failed test too.
        rel.reset();
        popups.reset();
        amb.reset();
    }

    // A three-item order: heading lines at 15, 20, 25, 30, the grid at 32, totals at 69 and 74.
    void pedido_posicoes() {
        const Linhas l = pedido12SoDoDispositivo();
        QCOMPARE(l.size(), 3);
        const QByteArray pdf = PdfGenerator::getPDFBytes(l);
        QVERIFY(pdf.startsWith("%PDF-"));
        const auto d = LeituraPdf::le(pdf);
        QVERIFY(d.ok);
        QCOMPARE(d.paginas.size(), 1);
        // The page is 11 x 17 inches, that is 279.4 x 431.8 mm.
        QVERIFY(qAbs(d.paginas[0].width() - 279.4) < 0.1);
        QVERIFY(qAbs(d.paginas[0].height() - 431.8) < 0.1);
        const QList<std::pair<double, QString>> linhas{
            {15, "Pedido: 12 Data: 08/04/2014"},
            {20, "Cliente: 5 - MERCADO D'AVILA LTDA"},
            {25, "Cidade: Campinas - SP"},
            {30, "Cond.Pagto.: 30 DIAS - NORMAL - VENDA"},
            {69, "Total Geral: R$ 62,50"},
            {74, "Total Subs.Trib.: R$ 1,10"}};
        for (const auto& [y, texto] : linhas)
            QCOMPARE(d.linhaEm(1, y), texto);
        for (const char* w : {"Pedido:", "Cliente:", "Cidade:", "Cond.Pagto.:"})
            QVERIFY(d.procura(w)->x0 > 9.9 && d.procura(w)->x0 < 10.1);
        // The totals' baselines and their nine and one blanks.
        QList<double> totais;
        // Only the exact word counts, so the caption TOT.ITEM stays out. The list follows the
        // order of the words in the document, with Total Geral first.
        for (const auto& w : d.palavras)
            if (w.texto == "Total")
                totais << base(&w);
        QCOMPARE(totais.size(), 2);
        QVERIFY(qAbs(totais[0] - 69) < 0.3);
        QVERIFY(qAbs(totais[1] - 74) < 0.3);
        // Grid: the caption row from 32 mm, in the grey A8A8A8, columns at 0, 25, 150, 170, ...
        QCOMPARE(d.linhaEm(1, 36.5), QStringLiteral("PRODUTO DESCRIÇÃO UND. QTDE. VL.UNIT. TOT.ITEM SUBS.TRIB."));
        // Left edges of the columns; the text starts 1 mm inside, so DESCRIÇÃO is expected at 26.
        const QList<std::pair<QString, double>> colunas{{"PRODUTO", 0},   {"DESCRIÇÃO", 25}, {"UND.", 150},
                                                        {"QTDE.", 170},   {"VL.UNIT.", 190}, {"TOT.ITEM", 210},
                                                        {"SUBS.TRIB.", 235}};
        for (const auto& [c, x] : colunas)
            QVERIFY2(qAbs(d.procura(c)->x0 - (x + 1)) < 0.2, qPrintable(c));
        // Rows are 6 mm high with the baseline 4.5 mm down. The caption row takes 32 to 38, so the
        // first item sits at 38 + 4.5 = 42.5 and the third at 50 + 4.5 = 54.5.
        QCOMPARE(d.linhaEm(1, 42.5), QStringLiteral("100 REFRIGERANTE 2L UN 10 5,50 55,00 1,10"));
        QCOMPARE(d.linhaEm(1, 54.5), QStringLiteral("200 SABÃO EM PÓ 1KG CX 2 12,345 24,69 2,47"));
        const int dpi = 100;
        const QImage img = LeituraPdf::pagina(pdf, 1, dpi);
        QVERIFY(!img.isNull());
        QVERIFY(qAbs(primeiraLinhaEscura(img, 100, 31, 34, dpi) - 32) < 0.5);
        // x = 120 lies in the wide description column, right of its text. The three heights fall
        // midway in the caption row and in the first two item rows; the second item row is sampled
        // because the stock report shades that one.
        QVERIFY(cinza(corEm(img, 120, 35, dpi), 168));
        QVERIFY(cinza(corEm(img, 120, 41, dpi), 255)); // rows not filled
        QVERIFY(cinza(corEm(img, 120, 47, dpi), 255));
        // The grid ends at 32 + 4 x 6 = 56.
        QVERIFY(qAbs(primeiraLinhaEscura(img, 120, 55, 60, dpi) - 56) < 0.5);
    }

    // Orders that share a number: each on its own page with its own heading and totals, also when
    // the second one (another salesperson's) has the first one's date and customer.
    void pedido_doisPedidosMesmoNumero_data() {
        QTest::addColumn<bool>("gemeos");
        QTest::newRow("outro cliente e data") << false;
        QTest::newRow("mesmo cabeçalho") << true;
    }
    void pedido_doisPedidosMesmoNumero() {
        QFETCH(bool, gemeos);
        // The script runs before the query. With the same date and customer both headings read
        // alike, so a page break decided by heading text alone would merge the two orders.
        if (gemeos)
            amb->executaScript("UPDATE F530PDF SET CODCLI = 5, DATPDF = '2014-04-08', CODVEN = 200 "
                               "WHERE CODINT = 5001;");
        rel->getImpPedido("1", "12");
        const auto d = LeituraPdf::le(PdfGenerator::getPDFBytes(*rel->dataProviderRelatorio()));
        QCOMPARE(d.paginas.size(), 2);
        QCOMPARE(d.linhaEm(1, 15), QStringLiteral("Pedido: 12 Data: 08/04/2014"));
        QCOMPARE(d.linhaEm(2, 15), gemeos ? QStringLiteral("Pedido: 12 Data: 08/04/2014")
                                          : QStringLiteral("Pedido: 12 Data: 15/03/2014"));
        QCOMPARE(d.linhaEm(2, 20), gemeos ? QStringLiteral("Cliente: 5 - MERCADO D'AVILA LTDA")
                                          : QStringLiteral("Cliente: 12 - PADARIA PÃO & CIA"));
        QCOMPARE(d.linhaEm(2, 25), gemeos ? QStringLiteral("Cidade: Campinas - SP")
                                          : QStringLiteral("Cidade: São José dos Campos - SP"));
        QCOMPARE(d.linhaEm(2, 42.5), QStringLiteral("100 REFRIGERANTE 2L UN 4 5,00 20,00 0,50"));
        // One item only: the grid ends at 32 + 2 x 6 = 44 and the total comes 13 mm below, at 57.
        // On page 1 the same sum is 56 + 13 = 69.
        QCOMPARE(d.linhaEm(2, 57), QStringLiteral("Total Geral: R$ 20,00"));
        QVERIFY(!d.linhaEm(1, 42.5).isEmpty());
        QCOMPARE(d.linhaEm(1, 69), QStringLiteral("Total Geral: R$ 62,50"));
    }

    // A grid longer than a page continues with its header row; the totals follow the last row.
    void pedido_longoContinua() {
        Linhas l;
        // 200 rows of 6 mm need 1200 mm, far more than one page. All share the same QUEBRA, so
        // they form a single order and any new page comes from lack of room.
        for (int i = 1; i <= 200; ++i) {
            Relatorio r;
            r.QUEBRA = QStringLiteral("Pedido:     77<br>Cliente: X<br>Cidade: Y<br>Cond.Pagto.: Z");
            r.CAMPO1 = QString::number(i);
            r.CAMPO2 = QStringLiteral("ITEM%1").arg(i);
            r.TOTAL1 = QStringLiteral("1234.5");
            r.TOTAL2 = QStringLiteral("0");
            l << r;
        }
        const auto d = LeituraPdf::le(PdfGenerator::getPDFBytes(l));
        QVERIFY(d.paginas.size() >= 2);
        const int ultima = int(d.paginas.size());
        QStringList itens;
        for (const auto& w : d.palavras)
            if (w.texto.startsWith("ITEM"))
                itens << w.texto;
        // A row lost or printed twice at a page break changes this count.
        QCOMPARE(itens.size(), 200);
        QCOMPARE(itens.first(), QStringLiteral("ITEM1"));
        QCOMPARE(itens.last(), QStringLiteral("ITEM200"));
        // Every row inside its page.
        for (const auto& w : d.palavras)
            QVERIFY(w.y1 < 431.8 - 9);
        for (int p = 2; p <= ultima; ++p) {
            const auto* cab = d.procura("DESCRIÇÃO", p);
            QVERIFY(cab && cab->pagina == p);
            QVERIFY(cab->y0 < 20);
        }
        const auto* ultimo = d.procura("ITEM200");
        const auto* total = d.procura("Geral:");
        QCOMPARE(total->pagina, ultimo->pagina);
        // From the last row's baseline there are 1.5 mm to the bottom of the grid, then 13 mm to
        // the total, the same spacing as on a single page: 54.5 + 1.5 + 13 = 69.
        QVERIFY(qAbs(base(total) - (base(ultimo) + 1.5 + 13)) < 0.3);
        // Every row carries TOTAL1 = 1234.5 and the page shows that same amount: the total is
        // taken from a row, not added up over the 200.
        QCOMPARE(d.linhaEm(total->pagina, base(total)), QStringLiteral("Total Geral: R$ 1.234,50"));
        // Continuation pages repeat the caption row but not the order's heading.
        QVERIFY(!d.procura("Pedido:", 2));
    }

    // Stock: two heading lines, the grid at 22 with two-line captions, every second row D3D3D3.
    void estoque_posicoesEPreenchimento() {
        // The grid starts 2 mm below the last heading baseline, here 20 + 2 = 22; the order has
        // four heading lines and starts at 30 + 2 = 32.
        rel->getRelEstoque(RelatorioController::condicaoCliente("MERCADO D'AVILA LTDA", "", "5"));
        const QByteArray pdf = PdfGenerator::getEstoqueBytes(*rel->dataProviderRelatorio());
        const auto d = LeituraPdf::le(pdf);
        QCOMPARE(d.paginas.size(), 1);
        QCOMPARE(d.linhaEm(1, 15), QStringLiteral("Cliente: 5 - MERCADO D'AVILA LTDA"));
        QCOMPARE(d.linhaEm(1, 20), QStringLiteral("Cidade: Campinas - SP"));
        QCOMPARE(d.linhaEm(1, 25), QString());
        QCOMPARE(d.linhaEm(1, 26.5), QStringLiteral("PRODUTO INICIO FIM QTDE. QTDE."));
        QCOMPARE(d.linhaEm(1, 31), QStringLiteral("ESTOQUE COMPRADO"));
        QVERIFY(qAbs(d.procura("ESTOQUE")->x0 - 201) < 0.2);
        QVERIFY(qAbs(d.procura("COMPRADO")->x0 - 226) < 0.2);
        // Header row 22 .. 32.5, rows of 6 mm below.
        QCOMPARE(d.linhaEm(1, 37), QStringLiteral("200 - SABÃO EM PÓ 1KG 05/03/2014 19/03/2014 24 5"));
        QCOMPARE(d.linhaEm(1, 43), QStringLiteral("200 - SABÃO EM PÓ 1KG 20/03/2014 31/03/2014 12,5 3"));
        QVERIFY(!d.procura("Total"));
        const int dpi = 100;
        const QImage img = LeituraPdf::pagina(pdf, 1, dpi);
        QVERIFY(qAbs(primeiraLinhaEscura(img, 100, 20.5, 24, dpi) - 22) < 0.5);
        QVERIFY(cinza(corEm(img, 120, 24, dpi), 168));
        // Midway in the first row (32.5 to 38.5), which stays white; the next sample is midway in
        // the second (38.5 to 44.5), which is shaded.
        QVERIFY(cinza(corEm(img, 120, 35.5, dpi), 255));
        QVERIFY(cinza(corEm(img, 120, 41.5, dpi), 211));
    }

    // Average of two customers: only the first row's heading; the grid holds both.
    void media_doisClientes() {
        const auto p = rel->periodoMedia(RelatorioController::kMesAnterior);
        rel->getRelMediaCliente(RelatorioController::condicaoCliente("PADARIA PÃO & CIA", "22333444000155", "12"),
                                p.primeiroDia, p.ultimoDia, p.divisor, p.rotulo);
        const auto d = LeituraPdf::le(PdfGenerator::getMediaBytes(*rel->dataProviderRelatorio()));
        QCOMPARE(d.linhaEm(1, 15), QStringLiteral("Cliente: 12 - PADARIA PÃO & CIA"));
        QCOMPARE(d.linhaEm(1, 20), QStringLiteral("Cidade: São José dos Campos - SP"));
        QCOMPARE(d.linhaEm(1, 25), QStringLiteral("Média: MENSAL - MÊS ANTERIOR"));
        // Three heading lines end at 25, so the grid starts at 27 and its captions sit at 27 + 4.5
        // = 31.5, with rows every 6 mm after that.
        QCOMPARE(d.linhaEm(1, 31.5), QStringLiteral("PRODUTO QUANTIDADE"));
        QCOMPARE(d.linhaEm(1, 37.5), QStringLiteral("100 - REFRIGERANTE 2L 4"));
        QCOMPARE(d.linhaEm(1, 43.5), QStringLiteral("200 - SABÃO EM PÓ 1KG 3"));
        QVERIFY(qAbs(d.procura("QUANTIDADE")->x0 - 151) < 0.2);
        QVERIFY(!d.procura("<FILIAL>"));
    }

    // An absent heading is one empty line at 15: the grid at 17. Text the code page cannot
    // hold is replaced, never dropped with what follows.
    void semCabecalhoETextoEstranho() {
        Relatorio r;
        // QUEBRA is left unset, which gives the absent heading. The euro sign must survive, each
        // of the two Japanese characters becomes one question mark, and the "ok" shows that the
        // text goes on after them.
        r.CAMPO1 = QStringLiteral("Ação €5 日本 ok");
        const auto d = LeituraPdf::le(PdfGenerator::getMediaBytes({r}));
        QCOMPARE(d.linhaEm(1, 21.5), QStringLiteral("PRODUTO QUANTIDADE"));
        QCOMPARE(d.linhaEm(1, 27.5), QStringLiteral("Ação €5 ?? ok"));
    }

    // ---- saving ----
    void comExtensao_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("fica");
        QTest::newRow("no extension") << "/x/pedido12" << "/x/pedido12.pdf";
        QTest::newRow("pdf") << "/x/pedido12.pdf" << "/x/pedido12.pdf";
        // Only a lower-case .pdf at the very end counts as the extension; any other ending is kept
        // and .pdf is added after it.
        QTest::newRow("upper case") << "/x/x.PDF" << "/x/x.PDF.pdf";
        QTest::newRow("other") << "/x/rel.txt" << "/x/rel.txt.pdf";
        QTest::newRow("dot in folder") << "/x.pdf/rel" << "/x.pdf/rel.pdf";
    }
    void comExtensao() {
        QFETCH(QString, nome);
        QFETCH(QString, fica);
        QCOMPARE(PdfGenerator::comExtensao(nome), fica);
    }

    // The folder a save proposes exists when it is proposed, on a fresh account too.
    void pastaPadrao_data() {
        QTest::addColumn<bool>("cartao");
        QTest::addColumn<QString>("documentos"); // what HOME/Documents is beforehand
        QTest::addColumn<QString>("fica");       // relative to HOME, or "cartao"
        QTest::newRow("card folder") << true << "" << "cartao";
        QTest::newRow("fresh account") << false << "" << "Documents/";
        QTest::newRow("documents exist") << false << "pasta" << "Documents/";
        QTest::newRow("documents cannot be made") << false << "arquivo" << "";
    }
    void pastaPadrao() {
        QFETCH(bool, cartao);
        QFETCH(QString, documentos);
        QFETCH(QString, fica);
        DiscoTeste::CasaNova casa;
        // The second form names a folder that doesn't exist, which forces the fallback:
        // HOME/Documents, or HOME itself when a plain file already holds the name Documents. Every
        // expected path ends in a slash, so a file name can be appended directly.
        const QString cartaoPasta = amb->pasta() + (cartao ? "/" : "/nao-existe/");
        if (documentos == "pasta")
            QVERIFY(QDir(casa.pasta()).mkdir("Documents"));
        else if (documentos == "arquivo")
            grava(casa.pasta() + "/Documents", "x");
        const QString esperada = fica == "cartao" ? cartaoPasta : casa.pasta() + "/" + fica;
        QCOMPARE(PdfGenerator::pastaPadrao(cartaoPasta), esperada);
        // Checked after the call, so on a fresh account it proves that pastaPadrao created
        // Documents. The missing card folder, in contrast, must not be created.
        QVERIFY(QFileInfo(esperada).isDir());
        QVERIFY(!QFileInfo::exists(amb->pasta() + "/nao-existe"));
    }

    void nomesPadrao() {
        // The blank, dash, letter, dots and slashes fall away and only 12 is left, so this order
        // number can't lead the name into another folder.
        QCOMPARE(PdfGenerator::nomePedido(" 12-a/../"), QStringLiteral("pedido12.pdf"));
        QCOMPARE(PdfGenerator::nomeEstoque(), QStringLiteral("estoque.pdf"));
        QCOMPARE(PdfGenerator::nomeMedia(), QStringLiteral("media.pdf"));
    }

    // The writer reports; it shows nothing (the screen does).
    void salvar_criaESubstitui() {
        const QString nome = amb->pasta() + "/pedido12";
        grava(nome + ".pdf", "antigo");
        const QByteArray pdf = PdfGenerator::getPDFBytes(pedido12SoDoDispositivo());
        const auto g = PdfGenerator::salvar(nome, pdf);
        QVERIFY(g.ok);
        // salvar adds the extension itself and reports the name really used, so the file replaced
        // is pedido12.pdf although the name passed had no ending.
        QCOMPARE(g.arquivo, nome + ".pdf");
        QCOMPARE(leArquivo(nome + ".pdf"), pdf);
        QCOMPARE(popups->quantidade(), 0);
        // Exactly one match: nothing temporary stays beside the saved file.
        QCOMPARE(QDir(amb->pasta()).entryList({"pedido12*"}, QDir::Files), QStringList{"pedido12.pdf"});
    }

    void salvar_falhaAoAbrir() {
        // The parent folder is missing and salvar is expected to fail rather than create it. The
        // result still carries the file name, so the caller can tell the user which file failed.
        const QString nome = amb->pasta() + "/sem-pasta/media.pdf";
        const auto g = PdfGenerator::salvar(nome, "%PDF-1.3 x");
        QVERIFY(!g.ok);
        QCOMPARE(g.arquivo, nome);
        QCOMPARE(popups->quantidade(), 0);
    }

    // A write that fails, half-way or at its very end, keeps the older file whole and leaves
    // nothing beside it: a document too large for what is left, and an ordinary small one (it
    // sits in the write buffer until the end) on a card with 512 bytes left or none at all.
    void salvar_falhaAoGravarMantemAntigo_data() {
        QTest::addColumn<bool>("grande");
        QTest::addColumn<bool>("cartaoCheio");
        QTest::newRow("large, size limit") << true << false;
        QTest::newRow("small, size limit") << false << false;
        QTest::newRow("small, full card") << false << true;
    }
    void salvar_falhaAoGravarMantemAntigo() {
        QFETCH(bool, grande);
        QFETCH(bool, cartaoCheio);
        const QByteArray pdf = grande ? QByteArray(256 * 1024, 'x') : PdfGenerator::getPDFBytes(pedido12SoDoDispositivo());
        QVERIFY(pdf.size() > 1024);
        // The bounds keep each row meaningful: more than 1024 bytes is sure to pass the 512-byte
        // limit, and less than 16 KiB lets a small document stay in the buffer until the end.
        QVERIFY(grande || pdf.size() < 16 * 1024);
        const QString pasta = amb->pasta() + "/cartao";
        std::unique_ptr<DiscoTeste::CartaoCheio> cartao;
        if (cartaoCheio) {
            cartao = std::make_unique<DiscoTeste::CartaoCheio>(pasta);
            // Where the small card can't be mounted, the row is skipped with the reason instead of
            // failing.
            if (!cartao->montado())
                QSKIP(qPrintable(cartao->motivo()));
        } else {
            QVERIFY(QDir().mkpath(pasta));
        }
        const QString nome = pasta + "/estoque.pdf";
        // 16 + 600 = 616 bytes, more than the 512-byte limit and in need of room on the card, so
        // the old file has to be written before the limit is set or the card is filled.
        const QByteArray antigo = "%PDF-1.3 antigo " + QByteArray(600, 'a');
        grava(nome, antigo);
        PdfGenerator::Gravacao g;
        if (cartaoCheio) {
            QVERIFY(cartao->enche());
            g = PdfGenerator::salvar(nome, pdf);
        } else {
            // 256 KiB against a 64 KiB limit breaks part-way through the writing. The limit object
            // lives only in this block, so the checks below run after it is gone.
            DiscoTeste::LimiteTamanho limite(grande ? 64 * 1024 : 512);
            QVERIFY(limite.ok());
            g = PdfGenerator::salvar(nome, pdf);
        }
        QVERIFY(!g.ok);
        QCOMPARE(g.arquivo, nome);
        QCOMPARE(leArquivo(nome), antigo);
        // Hidden files are listed as well, so a leftover temporary file with a leading dot would
        // only escape if its name didn't match; what must remain is the old file alone.
        QCOMPARE(QDir(pasta).entryList({"estoque*"}, QDir::Files | QDir::Hidden), QStringList{"estoque.pdf"});
    }
};

// Supplies main(). The class with Q_OBJECT is defined in this .cpp, so its moc output has to be
// included here, after the class.
QTEST_MAIN(TstRelatoriosPdf)
#include "tst_relatorios_pdf.moc"
