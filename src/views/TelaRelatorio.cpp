/*
 * Runs a report screen from input check to document and PDF. A search goes through valida(),
 * consulta(), a copy of the controller's rows, encontrou() when there are any, and criaWebView(),
 * which uses formato() to build the HTML. Subclasses fill in these steps, and the page follows
 * through alterado and webViewChanged.
 */
#include "views/TelaRelatorio.h"

#include "controllers/RelatorioController.h"
#include "controllers/UsuarioController.h"
#include "platform/Navigator.h"
#include "platform/Popups.h"
#include "util/PdfGenerator.h"

#include <QUrl>

TelaRelatorio::TelaRelatorio(Navigator& nav, const QVariant& dados, QObject* parent)
    : Tela(nav, dados, parent)
    , m_relatorioController(controller<RelatorioController>())
    , m_usuarioController(controller<UsuarioController>()) {}

TelaRelatorio::~TelaRelatorio() = default;

void TelaRelatorio::inicializa() {
    protegido([&] {
        const Usuario* u = m_usuarioController->usuarioAtual();
        // Copied before defaults() so that the hook can read usuarioVo(); without a current user a
        // default Usuario stands in.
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
                       "<style>a{pointer-events:none;cursor:default;}</style>");
    QString doc = html;
    // The policy lands right behind the tag, whose length is 6: found at position 6, it is
    // inserted at 12. Without the tag it goes in front of the whole text.
    const int cabeca = doc.indexOf(QLatin1String("<head>"));
    if (cabeca >= 0)
        doc.insert(cabeca + 6, politica);
    else
        doc.prepend(politica);
    return doc;
}

// Hides the PDF button but leaves the previous document in place.
void TelaRelatorio::recusa(const QString& mensagem) {
    escondePdf();
    MyAlert::show(mensagem, QStringLiteral("Erro"), this, false);
}

void TelaRelatorio::escondePdf() {
    m_btPdf = false;
    emit alterado();
}

void TelaRelatorio::btPesquisar_clickHandler() {
    const QString erro = valida();
    if (!erro.isEmpty())
        return recusa(erro);
    protegido([&] {
        consulta();
        const auto& linhas = m_relatorioController->dataProviderRelatorio();
        // The screen keeps its own copy, so a layout pass can rebuild the document without
        // searching again.
        m_linhas = linhas ? *linhas : QList<Relatorio>();
        if (!m_linhas.isEmpty())
            encontrou();
        criaWebView();
        m_btPdf = temPdf() && !m_linhas.isEmpty();
        emit alterado();
        if (m_linhas.isEmpty())
            MyAlert::show(naoEncontrado(), QStringLiteral("Informação"), this, false);
    });
}

void TelaRelatorio::criaWebView() {
    // A new web view replaces the old one: the page builds one per version.
    if (m_linhas.isEmpty()) {
        // An empty result still creates a web view, only with a blank document.
        m_documento.clear();
    } else {
        const ArgumentosHtml f = formato();
        m_documento = documentoInerte(m_relatorioController->toHTML(f.titulo, f.colunas, f.numColunas, m_linhas,
                                                                    f.numTotais, f.rotulosTotais, f.zebrado));
    }
    m_temWebView = true;
    // The rising number lets the page tell a rebuilt view from the old one even when the text is
    // equal.
    ++m_versaoWebView;
    emit webViewChanged();
}

void TelaRelatorio::descartaWebView() {
    if (!m_temWebView)
        return;
    m_temWebView = false;
    m_documento.clear();
    emit webViewChanged();
}

void TelaRelatorio::updateDisplayList() {
    // Before the first search, or once the view was discarded on leaving, there is nothing to
    // rebuild.
    if (!m_temWebView)
        return;
    protegido([&] { criaWebView(); });
}

void TelaRelatorio::btVoltar_clickHandler() {
    descartaWebView();
    navegador().pop();
}

void TelaRelatorio::btHome_clickHandler() {
    descartaWebView();
    navegador().push(QStringLiteral("MenuPrincipal"));
}

void TelaRelatorio::salvaPdf(const QUrl& arquivo) {
    // A URL that is not a local file is passed on as its full text, because toLocalFile() would
    // give an empty path for it.
    salvaPdfEm(arquivo.isLocalFile() ? arquivo.toLocalFile() : arquivo.toString());
}

void TelaRelatorio::salvaPdfEm(const QString& caminho) {
    if (!temPdf() || caminho.isEmpty())
        return;
    protegido([&] {
        // The rows in the shared controller at this moment, as the save step asks.
        const auto& linhas = m_relatorioController->dataProviderRelatorio();
        if (!linhas)
            return;
        PdfGenerator::salvar(caminho, pdf(*linhas));
    });
}
