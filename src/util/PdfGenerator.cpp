#include "util/PdfGenerator.h"

#include "platform/Formato.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <hpdf.h>
#include <iconv.h>
#include <vector>

namespace {

constexpr double kMm = 72.0 / 25.4;        // points per millimetre
constexpr double kLarguraMm = 11 * 25.4;   // tabloid
constexpr double kAlturaMm = 17 * 25.4;
// Leaves 431.8 - 10 = 421.8 mm as the lowest y that a row or a total line may reach.
constexpr double kMargemInferiorMm = 10;
constexpr double kTopoContinuacaoMm = 10;  // where a grid continues on a new page
constexpr double kLinhaMm = 6;             // row height, as the order's total lines assume
constexpr double kLinhaTextoMm = 4.5;      // baseline offset in a row, and line spacing in captions
constexpr double kFonte = 12;

struct Cor {
    double r, g, b;
};
const Cor kCinzaCabecalho{168 / 255.0, 168 / 255.0, 168 / 255.0};
const Cor kCinzaAlternado{211 / 255.0, 211 / 255.0, 211 / 255.0};

struct Coluna {
    QString titulo; // may hold a line feed: one caption line per part
    // The number handed to Relatorio::campo to get this column's text.
    int campo;
    double largura;
};

// Text in the core font's WinAnsi code page; what it cannot hold becomes "?".
QByteArray winAnsi(const QString& texto) {
    QByteArray entrada = texto.toUtf8();
    iconv_t cd = iconv_open("WINDOWS-1252//TRANSLIT", "UTF-8");
    // Without this converter the text falls back to Latin-1, which has fewer characters than the
    // Windows code page.
    if (cd == iconv_t(-1))
        return texto.toLatin1();
    // Four bytes for each input byte, plus a few, because transliteration may write several
    // characters for one.
    QByteArray saida(entrada.size() * 4 + 4, '\0');
    char* in = entrada.data();
    size_t inLeft = size_t(entrada.size());
    char* out = saida.data();
    size_t outLeft = size_t(saida.size());
    while (inLeft > 0) {
        // On failure iconv leaves the pointers at the character it could not convert, with all
        // before it already written, so the loop can mark that one and carry on.
        if (iconv(cd, &in, &inLeft, &out, &outLeft) == size_t(-1)) {
            if (outLeft == 0)
                break;
            // Skip one undecodable character (a whole UTF-8 sequence) and mark it.
            *out++ = '?';
            --outLeft;
            ++in;
            --inLeft;
            // Continuation bytes have the form 10xxxxxx. A three-byte character loses its first
            // byte above and the other two here, so it gives one "?" and not three.
            while (inLeft > 0 && (uchar(*in) & 0xC0) == 0x80) {
                ++in;
                --inLeft;
            }
        }
    }
    iconv_close(cd);
    saida.truncate(int(out - saida.data()));
    return saida;
}

// Only records the failure and returns to the library; dados is the address of m_erro given to
// HPDF_New.
void erroHpdf(HPDF_STATUS, HPDF_STATUS, void* dados) {
    *static_cast<bool*>(dados) = true;
}

// One document over libharu, in millimetres from the page's top left.
class Documento {
public:
    Documento() {
        m_pdf = HPDF_New(erroHpdf, &m_erro);
        if (!m_pdf) {
            m_erro = true;
            return;
        }
        m_fonte = HPDF_GetFont(m_pdf, "Helvetica", "WinAnsiEncoding");
        // A new document already has its first page, so callers add pages only from the second one
        // on.
        novaPagina();
    }
    ~Documento() {
        if (m_pdf)
            HPDF_Free(m_pdf);
    }
    // A copy would free the same m_pdf twice, and the library would go on writing errors to the
    // first object's flag.
    Documento(const Documento&) = delete;
    Documento& operator=(const Documento&) = delete;

    void novaPagina() {
        if (m_erro)
            return;
        m_pagina = HPDF_AddPage(m_pdf);
        HPDF_Page_SetWidth(m_pagina, HPDF_REAL(kLarguraMm * kMm));
        HPDF_Page_SetHeight(m_pagina, HPDF_REAL(kAlturaMm * kMm));
        // Line width, colours and font belong to the page in libharu, so they are set again for
        // each new one.
        HPDF_Page_SetLineWidth(m_pagina, 0.5);
        HPDF_Page_SetRGBStroke(m_pagina, 0, 0, 0);
        HPDF_Page_SetFontAndSize(m_pagina, m_fonte, kFonte);
    }

    // Text with its baseline at y; cut to fit largura when given.
    void texto(double x, double y, const QString& t, double largura = 0) {
        if (m_erro)
            return;
        QByteArray b = winAnsi(t);
        if (largura > 0 && !b.isEmpty()) {
            // Measures how many bytes fit in the width. The code page has one byte per character,
            // so cutting there cannot split one. A width of 0 means no limit.
            const HPDF_UINT cabe =
                HPDF_Page_MeasureText(m_pagina, b.constData(), HPDF_REAL(largura * kMm), HPDF_FALSE, nullptr);
            b.truncate(int(cabe));
        }
        // Text is painted in the fill colour, which celula may have left grey.
        HPDF_Page_SetRGBFill(m_pagina, 0, 0, 0);
        HPDF_Page_BeginText(m_pagina);
        // PDF counts y from the bottom of the page: y = 15 mm becomes 431.8 - 15 = 416.8 mm, about
        // 1181.5 points.
        HPDF_Page_TextOut(m_pagina, HPDF_REAL(x * kMm), HPDF_REAL((kAlturaMm - y) * kMm), b.constData());
        HPDF_Page_EndText(m_pagina);
    }

    void celula(double x, double y, double largura, double altura, const Cor* preenchimento) {
        if (m_erro)
            return;
        // Colours are set outside a path.
        if (preenchimento)
            HPDF_Page_SetRGBFill(m_pagina, HPDF_REAL(preenchimento->r), HPDF_REAL(preenchimento->g),
                                 HPDF_REAL(preenchimento->b));
        // The rectangle starts at its lower left corner, hence the height is subtracted too: a 6
        // mm cell at y = 17 starts 408.8 mm above the bottom. Draw the cell before its text, or
        // the fill covers it.
        HPDF_Page_Rectangle(m_pagina, HPDF_REAL(x * kMm), HPDF_REAL((kAlturaMm - y - altura) * kMm),
                            HPDF_REAL(largura * kMm), HPDF_REAL(altura * kMm));
        if (preenchimento)
            HPDF_Page_FillStroke(m_pagina);
        else
            HPDF_Page_Stroke(m_pagina);
    }

    QByteArray bytes() {
        if (m_erro || HPDF_SaveToStream(m_pdf) != HPDF_OK)
            return {};
        QByteArray r(int(HPDF_GetStreamSize(m_pdf)), '\0');
        HPDF_UINT32 tam = HPDF_UINT32(r.size());
        // A status other than OK is accepted when bytes did arrive; tam then holds the number
        // read, and the array is cut to it.
        if (HPDF_ReadFromStream(m_pdf, reinterpret_cast<HPDF_BYTE*>(r.data()), &tam) != HPDF_OK && tam == 0)
            return {};
        r.truncate(int(tam));
        return m_erro ? QByteArray() : r;
    }

private:
    HPDF_Doc m_pdf = nullptr;
    HPDF_Font m_fonte = nullptr;
    HPDF_Page m_pagina = nullptr;
    bool m_erro = false;
};

// The heading lines of a row from y 15 mm on, 5 mm apart; the y of the last one.
double cabecalho(Documento& doc, const QString& quebra) {
    // An empty heading still splits into one empty part, so the result is 15 at least. Three parts
    // are drawn at 15, 20 and 25, and 25 is returned.
    const QStringList partes = quebra.split(QStringLiteral("<br>"));
    double y = 15;
    for (qsizetype i = 0; i < partes.size(); ++i) {
        y = 15 + 5 * double(i);
        doc.texto(10, y, partes.at(i));
    }
    return y;
}

// The grid's header row at y; returns the y below it.
double linhaTitulos(Documento& doc, const std::vector<Coluna>& colunas, double y) {
    qsizetype linhas = 1;
    for (const Coluna& c : colunas)
        linhas = qMax(linhas, c.titulo.split(QLatin1Char('\n')).size());
    // All header cells take the height of the longest caption: 6 mm for one line, 10.5 mm for two.
    const double altura = kLinhaMm + double(linhas - 1) * kLinhaTextoMm;
    double x = 0;
    for (const Coluna& c : colunas) {
        doc.celula(x, y, c.largura, altura, &kCinzaCabecalho);
        const QStringList partes = c.titulo.split(QLatin1Char('\n'));
        // One millimetre is left free on each side of the cell, hence x + 1 and the width less 2.
        for (qsizetype i = 0; i < partes.size(); ++i)
            doc.texto(x + 1, y + kLinhaTextoMm + double(i) * kLinhaTextoMm, partes.at(i), c.largura - 2);
        x += c.largura;
    }
    return y + altura;
}

// The grid of the rows from y on, continued on new pages with its header row repeated; returns
// the y where it ends on its last page.
double grade(Documento& doc, const std::vector<Coluna>& colunas, const QList<Relatorio>& linhas, qsizetype de,
             qsizetype ate, double y, bool alterna) {
    // The header row is drawn even when de equals ate, so an empty report still shows its columns.
    y = linhaTitulos(doc, colunas, y);
    for (qsizetype i = de; i < ate; ++i) {
        // Tests the bottom of the row before drawing it: at y = 416 it would end at 422, past
        // 421.8, so it moves to a new page below a repeated header.
        if (y + kLinhaMm > kAlturaMm - kMargemInferiorMm) {
            doc.novaPagina();
            y = linhaTitulos(doc, colunas, kTopoContinuacaoMm);
        }
        // Counted from the first row of this grid and not from the page, so the second, fourth and
        // later even rows stay grey across page breaks.
        const bool cheia = alterna && (i - de) % 2 == 1;
        double x = 0;
        for (const Coluna& c : colunas) {
            doc.celula(x, y, c.largura, kLinhaMm, cheia ? &kCinzaAlternado : nullptr);
            doc.texto(x + 1, y + kLinhaTextoMm, linhas.at(i).campo(c.campo), c.largura - 2);
            x += c.largura;
        }
        y += kLinhaMm;
    }
    return y;
}

// A total of the rows as money; an absent total stays empty.
QString dinheiro(const QString& total) {
    bool ok = false;
    const double v = total.toDouble(&ok);
    return ok ? Formato::moeda(v) : total;
}

QByteArray relatorioSimples(const QList<Relatorio>& linhas, const std::vector<Coluna>& colunas, bool alterna) {
    Documento doc;
    // The heading comes from the first row alone. An empty list gives a page with a blank heading
    // and the header row.
    const QString quebra = linhas.isEmpty() ? QString() : linhas.first().QUEBRA;
    const double y = cabecalho(doc, quebra);
    grade(doc, colunas, linhas, 0, linhas.size(), y + 2, alterna);
    return doc.bytes();
}

} // namespace

QByteArray PdfGenerator::getPDFBytes(const QList<Relatorio>& linhas) {
    static const std::vector<Coluna> colunas{
        {QStringLiteral("PRODUTO"), 1, 25},  {QStringLiteral("DESCRIÇÃO"), 2, 125}, {QStringLiteral("UND."), 3, 20},
        {QStringLiteral("QTDE."), 4, 20},    {QStringLiteral("VL.UNIT."), 5, 20},   {QStringLiteral("TOT.ITEM"), 6, 25},
        {QStringLiteral("SUBS.TRIB."), 7, 27}};
    Documento doc;
    // Each order (one group) is printed on its own pages with its own totals.
    qsizetype de = 0;
    bool primeira = true;
    do {
        qsizetype ate = de + 1;
        while (ate < linhas.size() && linhas.at(ate).mesmoGrupo(linhas.at(de)))
            ++ate;
        if (!primeira)
            doc.novaPagina();
        primeira = false;
        const Relatorio vazio;
        const Relatorio& r = de < linhas.size() ? linhas.at(de) : vazio;
        const double yCab = cabecalho(doc, r.QUEBRA);
        const double fim = grade(doc, colunas, linhas, de, qMin(ate, linhas.size()), yCab + 2, false);
        // 13 mm below the grid: on a one-page grid the rows' y rule, (last heading) + 15 + (rows + 1) x 6.
        double y = fim + 13;
        if (y + 5 > kAlturaMm - kMargemInferiorMm) {
            doc.novaPagina();
            y = 15;
        }
        doc.texto(10, y, QStringLiteral("Total Geral:         ") + dinheiro(r.TOTAL1));
        doc.texto(10, y + 5, QStringLiteral("Total Subs.Trib.: ") + dinheiro(r.TOTAL2));
        de = ate;
    } while (de < linhas.size());
    return doc.bytes();
}

QByteArray PdfGenerator::getMediaBytes(const QList<Relatorio>& linhas) {
    static const std::vector<Coluna> colunas{{QStringLiteral("PRODUTO"), 1, 150},
                                             {QStringLiteral("QUANTIDADE"), 2, 50}};
    return relatorioSimples(linhas, colunas, false);
}

QByteArray PdfGenerator::getEstoqueBytes(const QList<Relatorio>& linhas) {
    static const std::vector<Coluna> colunas{
        {QStringLiteral("PRODUTO"), 1, 150},          {QStringLiteral("INICIO"), 2, 25},
        {QStringLiteral("FIM"), 3, 25},               {QStringLiteral("QTDE.\nESTOQUE"), 4, 25},
        {QStringLiteral("QTDE.\nCOMPRADO"), 5, 30}};
    // Passes true to shade alternate rows; the averages report above passes false.
    return relatorioSimples(linhas, colunas, true);
}

QString PdfGenerator::pastaPadrao(const QString& cartao) {
    const auto comBarra = [](const QString& p) { return p.endsWith(QLatin1Char('/')) ? p : p + QLatin1Char('/'); };
    const auto gravavel = [](const QString& p) {
        const QFileInfo f(p);
        return f.isDir() && f.isWritable();
    };
    if (gravavel(cartao))
        return comBarra(cartao);
    // A fresh account has no documents folder yet: the dialog must open on a folder that exists.
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!docs.isEmpty() && (gravavel(docs) || (QDir().mkpath(docs) && gravavel(docs))))
        return comBarra(docs);
    return comBarra(QDir::homePath());
}

QString PdfGenerator::nomePedido(const QString& codigoDigitado) {
    QString digitos;
    for (QChar c : codigoDigitado)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digitos.append(c);
    return QStringLiteral("pedido") + digitos + QStringLiteral(".pdf");
}

QString PdfGenerator::comExtensao(const QString& caminho) {
    // Compares only what follows the last dot, and case matters: "a.pdf" is kept, "a.b" becomes
    // "a.b.pdf" and "a.PDF" becomes "a.PDF.pdf".
    if (QFileInfo(caminho).suffix() == QLatin1String("pdf"))
        return caminho;
    return caminho + QStringLiteral(".pdf");
}

PdfGenerator::Gravacao PdfGenerator::salvar(const QString& caminho, const QByteArray& bytes) {
    Gravacao g;
    g.arquivo = comExtensao(caminho);
    if (bytes.isEmpty())
        return g;
    QSaveFile arquivo(g.arquivo);
    if (!arquivo.open(QIODevice::WriteOnly))
        return g;
    // A small document sits in the write buffer until the commit, and the commit renames the
    // temporary file into place even when that last flush failed (a full card, a size limit):
    // the flush is checked first.
    if (arquivo.write(bytes) != bytes.size() || !arquivo.flush() || arquivo.error() != QFileDevice::NoError) {
        arquivo.cancelWriting();
        return g;
    }
    g.ok = arquivo.commit();
    return g;
}
