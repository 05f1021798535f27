#pragma once
// Reads generated documents back the way a reader sees them: the HTML report's table through
// libxml2's HTML parser, a PDF's words with their boxes through poppler's pdftotext -bbox, and
// a PDF page as an image through pdftoppm.
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

namespace LeituraHtml {
struct Celula {
    QString texto;       // entities decoded; every <br> as a line feed
    int colspan = 1;
    QString alinhamento; // of the div
    QString fonte;       // face of the font element
    QString tamanho;     // size of the font element
    bool negrito = false;
};
struct Linha {
    bool temCor = false; // a bgcolor attribute is present
    QString cor;
    QList<Celula> celulas;
};
struct Documento {
    bool ok = false;
    QString titulo; // text of the first paragraph
    QString tituloFonte, tituloTamanho;
    bool tituloNegrito = false;
    int tabelas = 0;
    QList<Linha> linhas; // every tr of the document, in order
};
Documento le(const QString& html);
} // namespace LeituraHtml

namespace LeituraPdf {
struct Palavra {
    int pagina = 0;          // from 1
    double x0, y0, x1, y1;   // millimetres from the page's top left
    QString texto;
};
struct Documento {
    bool ok = false;
    QList<QSizeF> paginas;   // millimetres
    QList<Palavra> palavras;
    // The words of one page standing on the baseline y (their bottom, the descent, at most 1.5 mm
    // below it), left to right, joined by blanks.
    QString linhaEm(int pagina, double y) const;
    // The first word equal to texto (from a page on), or null.
    const Palavra* procura(const QString& texto, int dePagina = 1) const;
};
Documento le(const QByteArray& pdf);
// Page n (from 1) rendered at dpi.
QImage pagina(const QByteArray& pdf, int n, int dpi);
} // namespace LeituraPdf
