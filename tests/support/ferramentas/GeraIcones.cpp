// Draws the application's icons (simple flat PNGs) into a folder: gera_icones <pasta>.
// Run by hand when an icon changes; the PNGs are committed under assets/icons.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <functional>

namespace {
// Paints a set of flat icons with QPainter and writes them as PNG files. A table pairs each file
// name with a drawing function, and main gives that function a fresh transparent square and saves
// the result. Coordinates are absolute pixels in this 96-pixel square, so changing the size would
// not scale the drawings. The small helpers leave their pen, brush or font set on the painter, so
// a drawing must set what it needs after calling one. Later shapes cover earlier ones, which is
// why the tile comes first.
constexpr int kLado = 96;

// The coloured tile, 88 pixels wide with a 4-pixel transparent border. It leaves the painter with
// no pen and with the tile colour as brush, so outlines drawn next need a pen, and closed shapes
// need NoBrush or a brush of their own.
void fundo(QPainter& p, const QColor& cor) {
    p.setPen(Qt::NoPen);
    p.setBrush(cor);
    p.drawRoundedRect(QRectF(4, 4, kLado - 8, kLado - 8), 20, 20);
}

// Round caps reach half the width past the end points: a 6-pixel line is 3 pixels longer at both
// ends, which counts when placing strokes near the edge of the tile.
QPen caneta(qreal w = 6, const QColor& c = Qt::white) {
    QPen pen(c, w);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// Centres the text on the whole square, so it lands on (48, 48), the centre of the tile too. If
// the font is not installed Qt substitutes another, and the glyphs then differ from machine to
// machine.
void letras(QPainter& p, const QString& t, const QColor& c = Qt::white, int px = 40) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(px);
    p.setFont(f);
    p.setPen(c);
    p.drawText(QRectF(0, 0, kLado, kLado), Qt::AlignCenter, t);
}

void pessoa(QPainter& p, QPointF c, qreal s, const QColor& cor = Qt::white) {
    p.setPen(Qt::NoPen);
    p.setBrush(cor);
    p.drawEllipse(QPointF(c.x(), c.y() - 14 * s), 11 * s, 11 * s);
    QPainterPath corpo;
    corpo.moveTo(c.x() - 22 * s, c.y() + 24 * s);
    // The control points stand right above the two ends, so the shoulders peak at 4.5 * s below c,
    // not at the control height. The head ends 3 * s above c, which leaves a gap of 7.5 * s
    // between them.
    corpo.cubicTo(c.x() - 22 * s, c.y() - 2 * s, c.x() + 22 * s, c.y() - 2 * s, c.x() + 22 * s,
                  c.y() + 24 * s);
    corpo.closeSubpath();
    p.drawPath(corpo);
}

// Replaces the caller's pen with the white 6-pixel one. The two points must differ, because the
// head takes its direction from the line between them.
void seta(QPainter& p, QPointF de, QPointF para) {
    p.setPen(caneta(6));
    p.drawLine(de, para);
    // Runs backwards, from the tip to the tail, so its copies start at the tip and keep it fixed
    // when shortened and turned. For an arrow from (26, 48) to (70, 48) the angle is 180, and the
    // strokes at 215 and 145 degrees end near (60, 55) and (60, 41).
    const QLineF l(para, de);
    QLineF a = l;
    a.setLength(12);
    a.setAngle(l.angle() + 35);
    QLineF b = l;
    b.setLength(12);
    b.setAngle(l.angle() - 35);
    p.drawLine(a);
    p.drawLine(b);
}

// Built on the first call and kept for the whole run. The first value of a pair becomes the file
// name, so a repeated name would overwrite the earlier icon.
const QList<std::pair<QString, std::function<void(QPainter&)>>>& icones() {
    static const QList<std::pair<QString, std::function<void(QPainter&)>>> l = {
        {"Cliente",
         [](QPainter& p) {
             fundo(p, "#2E86C1");
             pessoa(p, {48, 50}, 1.2);
         }},
        {"Produto",
         [](QPainter& p) {
             fundo(p, "#CA6F1E");
             p.setPen(caneta(5));
             p.setBrush(Qt::NoBrush);
             QPolygonF caixa({{48, 20}, {74, 32}, {74, 64}, {48, 76}, {22, 64}, {22, 32}});
             p.drawPolygon(caixa);
             // The two top edges meet the upright at (48, 44), which turns the hexagon into a box
             // seen from a corner.
             p.drawPolyline(QPolygonF({{22, 32}, {48, 44}, {74, 32}}));
             p.drawLine(QPointF(48, 44), QPointF(48, 76));
         }},
        {"Pedidos",
         [](QPainter& p) {
             fundo(p, "#239B56");
             p.setPen(Qt::NoPen);
             p.setBrush(Qt::white);
             p.drawRoundedRect(QRectF(26, 20, 44, 58), 5, 5);
             p.setBrush(QColor("#1D8348"));
             p.drawRoundedRect(QRectF(38, 15, 20, 10), 3, 3);
             // Lines in the tile colour look cut out of the white sheet; a new tile colour has to
             // be repeated here.
             p.setPen(caneta(4, QColor("#239B56")));
             for (int y : {38, 50, 62})
                 p.drawLine(QPointF(34, y), QPointF(62, y));
         }},
        {"Financeiro",
         [](QPainter& p) {
             fundo(p, "#117864");
             p.setPen(caneta(5));
             p.setBrush(Qt::NoBrush);
             p.drawEllipse(QPointF(48, 48), 28, 28);
             letras(p, QStringLiteral("$"), Qt::white, 38);
         }},
        {"Mensagem",
         [](QPainter& p) {
             fundo(p, "#7D3C98");
             p.setPen(caneta(5));
             p.setBrush(Qt::NoBrush);
             p.drawRoundedRect(QRectF(18, 28, 60, 42), 4, 4);
             p.drawPolyline(QPolygonF({{18, 30}, {48, 54}, {78, 30}}));
         }},
        {"agenda2",
         [](QPainter& p) {
             fundo(p, "#5D6D7E");
             p.setPen(Qt::NoPen);
             p.setBrush(Qt::white);
             p.drawRoundedRect(QRectF(20, 24, 56, 52), 6, 6);
             p.setBrush(QColor("#E74C3C"));
             p.drawRoundedRect(QRectF(20, 24, 56, 16), 6, 6);
             // Squares off the lower corners of the red band: the rounded shape spans y 24 to 40,
             // and this covers 32 to 40.
             p.drawRect(QRectF(20, 32, 56, 8));
             p.setBrush(QColor("#5D6D7E"));
             for (int i = 0; i < 3; ++i)
                 for (int j = 0; j < 2; ++j)
                     p.drawRect(QRectF(28 + i * 15, 46 + j * 14, 9, 8));
             p.setPen(caneta(5));
             p.drawLine(QPointF(34, 18), QPointF(34, 28));
             p.drawLine(QPointF(62, 18), QPointF(62, 28));
         }},
        {"Relatorio",
         [](QPainter& p) {
             fundo(p, "#148F77");
             p.setPen(Qt::NoPen);
             p.setBrush(Qt::white);
             // Top and height of the bars add up to 74 in all three cases, and the 4-pixel base
             // line centred on 76 begins exactly there.
             p.drawRect(QRectF(24, 50, 11, 24));
             p.drawRect(QRectF(42, 34, 11, 40));
             p.drawRect(QRectF(60, 22, 11, 52));
             p.setPen(caneta(4));
             p.drawLine(QPointF(20, 76), QPointF(76, 76));
         }},
        {"Supervisor",
         [](QPainter& p) {
             fundo(p, "#1C2833");
             QPainterPath escudo;
             escudo.moveTo(48, 16);
             escudo.lineTo(74, 26);
             // The two curves mirror each other around x = 48: 74 and 22 are 26 away, 64 and 32
             // are 16 away.
             escudo.cubicTo(74, 54, 64, 70, 48, 80);
             escudo.cubicTo(32, 70, 22, 54, 22, 26);
             escudo.closeSubpath();
             p.setPen(Qt::NoPen);
             p.setBrush(QColor("#F4D03F"));
             p.drawPath(escudo);
             p.setPen(caneta(6, QColor("#1C2833")));
             p.drawPolyline(QPolygonF({{36, 48}, {45, 57}, {61, 39}}));
         }},
        {"Atualizar",
         [](QPainter& p) {
             fundo(p, "#2874A6");
             p.setPen(caneta(6));
             p.setBrush(Qt::NoBrush);
             const QRectF r(24, 24, 48, 48);
             // drawArc counts in sixteenths of a degree, anticlockwise from three o'clock. The
             // arcs cover 30 to 180 and 210 to 360, leaving two 30-degree gaps.
             p.drawArc(r, 30 * 16, 150 * 16);
             p.drawArc(r, 210 * 16, 150 * 16);
             // The arrowheads sit where the arcs start. The second is the first turned by 180
             // degrees around (48, 48), so move both together.
             seta(p, {66, 30}, {70, 40});
             seta(p, {30, 66}, {26, 56});
         }},
        {"update",
         [](QPainter& p) {
             fundo(p, "#1E8449");
             p.setPen(caneta(6));
             p.setBrush(Qt::NoBrush);
             const QRectF r(24, 24, 48, 48);
             // Same arcs and arrowheads as "Atualizar" on another tile colour; a change of shape
             // has to be made in both.
             p.drawArc(r, 30 * 16, 150 * 16);
             p.drawArc(r, 210 * 16, 150 * 16);
             seta(p, {66, 30}, {70, 40});
             seta(p, {30, 66}, {26, 56});
         }},
        {"atualizaPedido",
         [](QPainter& p) {
             fundo(p, "#B9770E");
             p.setPen(caneta(5));
             p.setBrush(Qt::NoBrush);
             p.drawRect(QRectF(24, 22, 34, 44));
             p.drawLine(QPointF(31, 34), QPointF(51, 34));
             p.drawLine(QPointF(31, 44), QPointF(51, 44));
             seta(p, {50, 68}, {74, 68});
         }},
        {"cancela32",
         [](QPainter& p) {
             fundo(p, "#7B7D7D");
             p.setPen(caneta(8));
             p.drawLine(QPointF(32, 32), QPointF(64, 64));
             p.drawLine(QPointF(64, 32), QPointF(32, 64));
         }},
        {"login2",
         [](QPainter& p) {
             fundo(p, "#34495E");
             p.setPen(caneta(6));
             p.setBrush(Qt::NoBrush);
             // The upper half of an ellipse, ending at y = 34 on both sides, where the two
             // straight legs carry on down to the body at 42.
             p.drawArc(QRectF(34, 18, 28, 32), 0, 180 * 16);
             p.drawLine(QPointF(34, 34), QPointF(34, 42));
             p.drawLine(QPointF(62, 34), QPointF(62, 42));
             p.setPen(Qt::NoPen);
             p.setBrush(Qt::white);
             p.drawRoundedRect(QRectF(24, 42, 48, 36), 6, 6);
             // The keyhole uses the tile colour to look pierced through the white body.
             p.setBrush(QColor("#34495E"));
             p.drawEllipse(QPointF(48, 58), 5, 5);
             p.drawRect(QRectF(46, 58, 4, 11));
         }},
        {"alerta",
         [](QPainter& p) {
             p.setPen(Qt::NoPen);
             p.setBrush(QColor("#F1C40F"));
             // No tile here, so the area around the triangle stays transparent.
             p.drawPolygon(QPolygonF({{48, 10}, {88, 82}, {8, 82}}));
             letras(p, QStringLiteral("!"), QColor("#1C2833"), 44);
         }},
        // Order situations, items, messages and prices.
        {"digitado",
         [](QPainter& p) {
             fundo(p, "#2E86C1");
             letras(p, QStringLiteral("D"));
         }},
        {"digitadoOrc",
         [](QPainter& p) {
             fundo(p, "#AF7AC5");
             letras(p, QStringLiteral("O"));
         }},
        {"enviado",
         [](QPainter& p) {
             fundo(p, "#F39C12");
             seta(p, {26, 48}, {70, 48});
         }},
        {"faturado",
         [](QPainter& p) {
             fundo(p, "#239B56");
             p.setPen(caneta(8));
             p.drawPolyline(QPolygonF({{26, 50}, {42, 66}, {70, 32}}));
         }},
        {"cancelado",
         [](QPainter& p) {
             fundo(p, "#C0392B");
             p.setPen(caneta(8));
             p.drawLine(QPointF(30, 30), QPointF(66, 66));
             p.drawLine(QPointF(66, 30), QPointF(30, 66));
         }},
        {"item_C",
         [](QPainter& p) {
             fundo(p, "#C0392B");
             letras(p, QStringLiteral("C"));
         }},
        {"item_E",
         [](QPainter& p) {
             fundo(p, "#F39C12");
             letras(p, QStringLiteral("E"));
         }},
        {"item_F",
         [](QPainter& p) {
             fundo(p, "#239B56");
             letras(p, QStringLiteral("F"));
         }},
        {"msgLida",
         [](QPainter& p) {
             fundo(p, "#95A5A6");
             p.setPen(caneta(5));
             p.setBrush(Qt::NoBrush);
             p.drawRoundedRect(QRectF(18, 28, 60, 42), 4, 4);
             p.drawPolyline(QPolygonF({{18, 30}, {48, 54}, {78, 30}}));
         }},
        {"novaMsg",
         [](QPainter& p) {
             fundo(p, "#7D3C98");
             p.setPen(caneta(5));
             p.setBrush(Qt::NoBrush);
             p.drawRoundedRect(QRectF(14, 32, 56, 40), 4, 4);
             p.drawPolyline(QPolygonF({{14, 34}, {42, 56}, {70, 34}}));
             p.setPen(Qt::NoPen);
             // Painted last so that the badge overlaps the top right corner of the envelope, which
             // is smaller than in "Mensagem" and moved down to the left.
             p.setBrush(QColor("#E74C3C"));
             p.drawEllipse(QPointF(72, 26), 12, 12);
         }},
        {"precoAlterado",
         [](QPainter& p) {
             fundo(p, "#D35400");
             letras(p, QStringLiteral("$!"), Qt::white, 34);
         }},
        {"ultimoPreco",
         [](QPainter& p) {
             fundo(p, "#2471A3");
             letras(p, QStringLiteral("$"), Qt::white, 44);
         }},
        {"vencido",
         [](QPainter& p) {
             fundo(p, "#C0392B");
             p.setPen(caneta(5));
             p.setBrush(Qt::NoBrush);
             p.drawEllipse(QPointF(48, 48), 26, 26);
             // Both hands start at the centre of the circle and stay inside its radius of 26.
             p.drawLine(QPointF(48, 48), QPointF(48, 30));
             p.drawLine(QPointF(48, 48), QPointF(62, 56));
         }},
    };
    return l;
}
} // namespace

int main(int argc, char** argv) {
    // Needed although no window opens: drawing text uses the font database, which depends on the
    // application object.
    QGuiApplication app(argc, argv);
    // The default is relative to the working directory, so without an argument the tool has to be
    // started from the folder that holds assets.
    const QString pasta = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("assets/icons");
    QDir().mkpath(pasta);
    for (const auto& [nome, desenha] : icones()) {
        QImage img(kLado, kLado, QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined pixels; without the fill, leftovers would show around the
        // tile.
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        desenha(p);
        // Painting must be finished before the image is saved.
        p.end();
        // The extension selects the PNG format. The first failure ends the run, and icons already
        // written stay in the folder.
        if (!img.save(pasta + QLatin1Char('/') + nome + QStringLiteral(".png")))
            return 1;
    }
    return 0;
}
