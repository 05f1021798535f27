/*
 * Runs the common course of a report: validate, query, show the rows as an HTML page, and offer
 * them as a PDF. Derived classes supply the check, the query, the table layout and the PDF bytes.
 * btPesquisar_clickHandler() calls them in a fixed order and keeps its own copy of the rows. The
 * web view is described by a document, a presence flag and a version number, and webViewChanged
 * tells the page when to rebuild or drop it.
 */
#include "views/TelaRelatorio.h"

#include "controllers/RelatorioController.h"
#include "controllers/UsuarioController.h"
#include "platform/Navigator.h"
#include "platform/Popups.h"
#include "util/PdfGenerator.h"

#include <QDir>
#include <QUrl>

TelaRelatorio::TelaRelatorio(Navigator& nav, const QVariant& dados, QObject* parent)
    : Tela(nav, dados, parent)
    , m_relatorioController(controller<RelatorioController>())
    , m_usuarioController(controller<UsuarioController>()) {}

TelaRelatorio::~TelaRelatorio() = default;

// The user is copied, with a default Usuario when nobody is logged in. It is set before
// defaults(), so an override can rely on it.
void TelaRelatorio::inicializa() {
    protegido([&] {
        const Usuario* u = m_usuarioController->usuarioAtual();
        m_usuarioVo = u ? *u : Usuario();
        defaults();
        emit alterado();
    });
}

QString TelaRelatorio::documentoInerte(const QString& html) {
    // Values are escaped by the writer already; the policy and the style make sure that even so
    // nothing in the page can run or lead away from it.
    const QString politica =
        QStringLiteral("<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; "
                       "style-src 'unsafe-inline'; form-action 'none'\">"
                       "<style>a{pointer-events:none;cursor:default;}"
                       // On a phone the table keeps to the window's width: the document's own
                       // narrow face (a missing one falls back to a wider serif), a cell's text
                       // wrapping inside it, a word broken only where it must, the captions' words
                       // whole while the width allows.
                       "body{margin:4px;}table{max-width:100%;border-collapse:collapse;}"
                       "td{padding:2px;overflow-wrap:break-word;}"
                       "@media (max-width:600px){font{font-family:'Courier New',monospace;}"
                       "font[size=\"2\"]{font-size:12px;}font[size=\"6\"]{font-size:24px;}}"
                       "@media (min-width:440px){tr[bgcolor=\"gray\"] td{overflow-wrap:normal;}}"
                       "</style>");
    QString doc = html;
    // The policy goes right after the opening tag, whose six characters explain the + 6, so it
    // precedes the rest of the head. The search is case-sensitive; a document without that exact
    // tag gets the policy at its very beginning.
    const int cabeca = doc.indexOf(QLatin1String("<head>"));
    if (cabeca >= 0)
        doc.insert(cabeca + 6, politica);
    else
        doc.prepend(politica);
    return doc;
}

// Takes away the PDF button but leaves the document already on screen in place.
void TelaRelatorio::recusa(const QString& mensagem) {
    escondePdf();
    MyAlert::show(mensagem, QStringLiteral("Erro"), this, false);
}

void TelaRelatorio::escondePdf() {
    m_btPdf = false;
    emit alterado();
}

// A refused check ends here, before any query. An error in the query skips the remaining steps, so
// the earlier document stays.
void TelaRelatorio::btPesquisar_clickHandler() {
    const QString erro = valida();
    if (!erro.isEmpty())
        return recusa(erro);
    protegido([&] {
        consulta();
        const auto& linhas = m_relatorioController->dataProviderRelatorio();
        // The controller is shared and its list can be replaced, so the rows are copied;
        // updateDisplayList() can then redraw them without a new query.
        m_linhas = linhas ? *linhas : QList<Relatorio>();
        // encontrou() runs only when rows came back, so what a derived class records there belongs
        // to a successful search.
        if (!m_linhas.isEmpty())
            encontrou();
        criaWebView();
        m_btPdf = temPdf() && !m_linhas.isEmpty();
        emit alterado();
        if (m_linhas.isEmpty())
            MyAlert::show(naoEncontrado(), QStringLiteral("Informação"), this, false);
    });
}

// With no rows the document is emptied, yet the web view still counts as present and shows a blank
// page.
void TelaRelatorio::criaWebView() {
    // A new web view replaces the old one: the page builds one per version.
    if (m_linhas.isEmpty()) {
        m_documento.clear();
    } else {
        const ArgumentosHtml f = formato();
        m_documento = documentoInerte(m_relatorioController->toHTML(f.titulo, f.colunas, f.numColunas, m_linhas,
                                                                    f.numTotais, f.rotulosTotais, f.zebrado));
    }
    m_temWebView = true;
    // The version must grow even when the document text is the same, because the page builds a new
    // view for each version.
    ++m_versaoWebView;
    emit webViewChanged();
}

// Does nothing, and sends no signal, when there is no web view. The rows and the version stay as
// they are.
void TelaRelatorio::descartaWebView() {
    if (!m_temWebView)
        return;
    m_temWebView = false;
    m_documento.clear();
    emit webViewChanged();
}

// Redraws the rows of the last search in a new web view; before the first search, or after a
// discard, there is nothing to redraw.
void TelaRelatorio::updateDisplayList() {
    if (!m_temWebView)
        return;
    protegido([&] { criaWebView(); });
}

// The web view is dropped before navigation starts, here and in btHome_clickHandler().
void TelaRelatorio::btVoltar_clickHandler() {
    descartaWebView();
    navegador().pop();
}

void TelaRelatorio::btHome_clickHandler() {
    descartaWebView();
    navegador().push(QStringLiteral("MenuPrincipal"));
}

QUrl TelaRelatorio::pastaPdf() const {
    return QUrl::fromLocalFile(PdfGenerator::pastaPadrao());
}

void TelaRelatorio::salvaPdf(const QUrl& pasta, const QString& nome) {
    // Returns without a message when the report has no PDF, the folder is not a local path, or the
    // name is blank.
    if (!temPdf() || !pasta.isLocalFile() || nome.trimmed().isEmpty())
        return;
    protegido([&] {
        const auto& linhas = m_relatorioController->dataProviderRelatorio();
        if (!linhas)
            return;
        const PdfGenerator::Gravacao g =
            PdfGenerator::salvar(QDir(pasta.toLocalFile()).filePath(nome.trimmed()), pdf(*linhas));
        // Both messages show the path reported by salvar(), not the one asked for, written with
        // the platform's separators.
        const QString arquivo = QDir::toNativeSeparators(g.arquivo);
        if (g.ok)
            MyAlert::show(QStringLiteral("PDF salvo em %1.").arg(arquivo), QStringLiteral("Informação"), this, false);
        else
            MyAlert::show(QStringLiteral("Não foi possível gravar o arquivo %1.").arg(arquivo), QStringLiteral("Erro"),
                          this, false);
    });
}
