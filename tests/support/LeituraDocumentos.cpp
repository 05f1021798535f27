/*
 * Turns HTML text and PDF bytes into plain values that outlive the parser or tool they came from.
 * For HTML, le() parses in memory and percorre() walks the tree, handing the title paragraph and
 * the cells to leConteudo() for their text and style. For a PDF, the bytes go to a file in a
 * temporary folder, an outside program reads it, and its output comes back as word boxes or as an
 * image. The calls share no state and can come in any order; failures show as ok left false or as
 * a null image.
 */
#include "LeituraDocumentos.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QFile>
#include <libxml/HTMLparser.h>
#include <libxml/tree.h>

namespace {

QString texto(const xmlChar* t) {
    return t ? QString::fromUtf8(reinterpret_cast<const char*>(t)) : QString();
}

// xmlGetProp() returns a copy that the caller must free, so the text is converted first.
// `presente` tells an attribute that is there but empty from one that is missing.
QString atributo(xmlNode* n, const char* nome, bool* presente = nullptr) {
    xmlChar* v = xmlGetProp(n, reinterpret_cast<const xmlChar*>(nome));
    if (presente)
        *presente = v != nullptr;
    QString r = texto(v);
    xmlFree(v);
    return r;
}

bool nomeDe(xmlNode* n, const char* nome) {
    return n->type == XML_ELEMENT_NODE && xmlStrcasecmp(n->name, reinterpret_cast<const xmlChar*>(nome)) == 0;
}

// Goes depth first, so the text keeps document order. Style is kept per cell, not per run: the
// last div or font met wins, and one b anywhere makes the whole cell bold. "<b>A</b><br>B" gives
// "A", a line feed and "B", with negrito true.
void leConteudo(xmlNode* n, LeituraHtml::Celula& c) {
    for (xmlNode* f = n->children; f; f = f->next) {
        if (f->type == XML_TEXT_NODE) {
            c.texto += texto(f->content);
        } else if (nomeDe(f, "br")) {
            c.texto += QLatin1Char('\n');
        } else if (f->type == XML_ELEMENT_NODE) {
            if (nomeDe(f, "div"))
                c.alinhamento = atributo(f, "align");
            if (nomeDe(f, "font")) {
                c.fonte = atributo(f, "face");
                c.tamanho = atributo(f, "size");
            }
            if (nomeDe(f, "b"))
                c.negrito = true;
            leConteudo(f, c);
        }
    }
}

// Siblings are taken by the loop and children by recursion. A tr is consumed whole, so a table
// nested in a cell adds its text to that cell but neither its rows nor a count.
void percorre(xmlNode* n, LeituraHtml::Documento& d) {
    for (; n; n = n->next) {
        if (nomeDe(n, "table"))
            ++d.tabelas;
        // A paragraph without any text or break leaves the title null, so the next one is tried.
        if (nomeDe(n, "p") && d.titulo.isNull()) {
            LeituraHtml::Celula c;
            leConteudo(n, c);
            d.titulo = c.texto;
            d.tituloFonte = c.fonte;
            d.tituloTamanho = c.tamanho;
            d.tituloNegrito = c.negrito;
            continue;
        }
        if (nomeDe(n, "tr")) {
            LeituraHtml::Linha l;
            l.cor = atributo(n, "bgcolor", &l.temCor);
            for (xmlNode* td = n->children; td; td = td->next) {
                if (!nomeDe(td, "td"))
                    continue;
                LeituraHtml::Celula c;
                bool tem = false;
                const QString span = atributo(td, "colspan", &tem);
                // A missing colspan means 1, as in HTML; one that is not a number becomes 0.
                c.colspan = tem ? span.toInt() : 1;
                leConteudo(td, c);
                l.celulas << c;
            }
            d.linhas << l;
            continue;
        }
        percorre(n->children, d);
    }
}

} // namespace

LeituraHtml::Documento LeituraHtml::le(const QString& html) {
    Documento d;
    const QByteArray b = html.toUtf8();
    // The encoding is named to match toUtf8(), whatever charset the document declares.
    htmlDocPtr doc = htmlReadMemory(b.constData(), int(b.size()), nullptr, "UTF-8",
                                    HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET);
    if (!doc)
        return d;
    // A document without a root gives null here, which percorre() takes as nothing to walk.
    percorre(xmlDocGetRootElement(doc), d);
    xmlFreeDoc(doc);
    d.ok = true;
    return d;
}

namespace {
// PDF points are 1/72 inch: an A4 width of 595.28 points becomes 210 mm.
constexpr double kPtMm = 25.4 / 72.0;
}

// y grows downwards, so for y = 100 a word whose box ends between 100 and 101.5 belongs to the
// line. Words are joined in the order they were read.
QString LeituraPdf::Documento::linhaEm(int pagina, double y) const {
    QStringList r;
    for (const Palavra& p : palavras)
        if (p.pagina == pagina && p.y1 >= y && p.y1 <= y + 1.5)
            r << p.texto;
    return r.join(QLatin1Char(' '));
}

// The pointer leads into `palavras`, so it holds only while this document lives and its list is
// unchanged.
const LeituraPdf::Palavra* LeituraPdf::Documento::procura(const QString& texto, int dePagina) const {
    for (const Palavra& p : palavras)
        if (p.pagina >= dePagina && p.texto == texto)
            return &p;
    return nullptr;
}

LeituraPdf::Documento LeituraPdf::le(const QByteArray& pdf) {
    Documento d;
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("d.pdf")));
    if (!f.open(QIODevice::WriteOnly) || f.write(pdf) != pdf.size())
        return d;
    // Closing flushes the buffer; the other process would otherwise find a file cut short.
    f.close();
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                          f.fileName(), QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return d;
    QXmlStreamReader x(p.readAllStandardOutput());
    // Words lie inside their page element, so the count of pages opened so far is the number of
    // the word's page.
    int pagina = 0;
    while (!x.atEnd()) {
        if (x.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto a = x.attributes();
        if (x.name() == QLatin1String("page")) {
            ++pagina;
            d.paginas << QSizeF(a.value(QLatin1String("width")).toDouble() * kPtMm,
                                a.value(QLatin1String("height")).toDouble() * kPtMm);
        } else if (x.name() == QLatin1String("word")) {
            Palavra w;
            w.pagina = pagina;
            w.x0 = a.value(QLatin1String("xMin")).toDouble() * kPtMm;
            w.y0 = a.value(QLatin1String("yMin")).toDouble() * kPtMm;
            w.x1 = a.value(QLatin1String("xMax")).toDouble() * kPtMm;
            w.y1 = a.value(QLatin1String("yMax")).toDouble() * kPtMm;
            // This moves the reader on to the word's end tag, so the attributes are taken before
            // it.
            w.texto = x.readElementText();
            d.palavras << w;
        }
    }
    // Output that breaks off or holds no page is a failure, though what was read until then stays
    // in the lists.
    d.ok = !x.hasError() && pagina > 0;
    return d;
}

QImage LeituraPdf::pagina(const QByteArray& pdf, int n, int dpi) {
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("d.pdf")));
    if (!f.open(QIODevice::WriteOnly) || f.write(pdf) != pdf.size())
        return {};
    f.close();
    const QString base = dir.filePath(QStringLiteral("p"));
    QProcess p;
    // The first and last page are both n, and -singlefile keeps the page number out of the file
    // name, so the result is exactly the base name plus ".png".
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
                                         QStringLiteral("-f"), QString::number(n), QStringLiteral("-l"),
                                         QString::number(n), QStringLiteral("-singlefile"), f.fileName(), base});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    return QImage(base + QStringLiteral(".png"));
}
