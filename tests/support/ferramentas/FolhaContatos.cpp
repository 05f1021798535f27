// Puts every PNG of a folder, in name order, on one contact sheet: labelled thumbnails in a grid
// under a title line, so a person sees a whole run of screenshots at a glance.
//   folha_contatos <pasta> <folha.png> [colunas] [titulo]
// The sheet itself is left out when it lies in the folder. Pictures that cannot be read get a
// labelled empty frame, so none goes missing without a trace.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

namespace {
constexpr int kLargura = 240;   // of a thumbnail
constexpr int kMargem = 16;
constexpr int kRotulo = 36;     // room for two lines of label under a thumbnail
constexpr int kCabecalho = 56;

QFont fonte(int px, bool negrito = false) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(px);
    f.setBold(negrito);
    return f;
}
} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "uso: folha_contatos <pasta> <folha.png> [colunas] [titulo]\n");
        return 2;
    }
    const QDir pasta(args.at(1));
    const QFileInfo saida(args.at(2));
    const int colunas = qMax(1, args.size() > 3 ? args.at(3).toInt() : 4);
    const QString titulo = args.size() > 4 ? args.at(4) : pasta.dirName();

    QList<QFileInfo> fotos;
    for (const QFileInfo& f : pasta.entryInfoList({QStringLiteral("*.png")}, QDir::Files, QDir::Name))
        if (f.absoluteFilePath() != saida.absoluteFilePath())
            fotos << f;
    if (fotos.isEmpty()) {
        std::fprintf(stderr, "nenhuma imagem PNG em %s\n", qPrintable(pasta.path()));
        return 1;
    }

    // Thumbnails keep their shape; a row is as tall as its tallest.
    QList<QImage> miniaturas;
    for (const QFileInfo& f : fotos) {
        QImage img(f.absoluteFilePath());
        miniaturas << (img.isNull() ? QImage() : img.scaledToWidth(kLargura, Qt::SmoothTransformation));
    }
    const int linhas = (int(fotos.size()) + colunas - 1) / colunas;
    QList<int> alturas(linhas, 0);
    for (int i = 0; i < miniaturas.size(); ++i)
        alturas[i / colunas] = qMax(alturas[i / colunas], miniaturas[i].isNull() ? 0 : miniaturas[i].height());
    for (int& h : alturas)
        h = h > 0 ? h : kLargura;
    int altura = kCabecalho + kMargem;
    for (int h : alturas)
        altura += h + kRotulo + kMargem;
    const int largura = kMargem + colunas * (kLargura + kMargem);

    QImage folha(largura, altura, QImage::Format_RGB32);
    folha.fill(QColor(0xF2, 0xF3, 0xF4));
    QPainter p(&folha);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QColor(0x1B, 0x26, 0x31));
    p.setFont(fonte(22, true));
    p.drawText(QRect(kMargem, 0, largura - 2 * kMargem, kCabecalho), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("%1 — %2 telas").arg(titulo).arg(fotos.size()));

    int y = kCabecalho + kMargem;
    for (int i = 0; i < fotos.size(); ++i) {
        const int linha = i / colunas, coluna = i % colunas;
        if (coluna == 0 && linha > 0)
            y += alturas[linha - 1] + kRotulo + kMargem;
        const int x = kMargem + coluna * (kLargura + kMargem);
        const QImage& m = miniaturas[i];
        const QRect quadro(x, y, kLargura, m.isNull() ? alturas[linha] : m.height());
        p.fillRect(quadro, Qt::white);
        if (!m.isNull())
            p.drawImage(quadro.topLeft(), m);
        else {
            p.setFont(fonte(13));
            p.setPen(QColor(0xB0, 0x3A, 0x2E));
            p.drawText(quadro, Qt::AlignCenter, QStringLiteral("imagem ilegível"));
        }
        p.setPen(QColor(0xAE, 0xB6, 0xBF));
        p.drawRect(quadro.adjusted(0, 0, -1, -1));
        p.setPen(QColor(0x1B, 0x26, 0x31));
        p.setFont(fonte(13));
        p.drawText(QRect(x, quadro.bottom() + 4, kLargura, kRotulo - 4), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                   fotos[i].completeBaseName());
    }
    p.end();
    if (!folha.save(saida.absoluteFilePath())) {
        std::fprintf(stderr, "não foi possível gravar %s\n", qPrintable(saida.absoluteFilePath()));
        return 1;
    }
    std::printf("gravado %s (%lld imagens)\n", qPrintable(saida.absoluteFilePath()), qlonglong(fotos.size()));
    return 0;
}
