#include "face_drawings.h"

#include "art.h"
#include "emoji.h"
#include "face_drawings_nature.h"
#include "face_paint.h"
#include "shapes.h"

#include <QFont>
#include <QLinearGradient>
#include <QRadialGradient>

#include <array>
#include <cmath>

namespace datagen::art
{

QColor hex(const QString& text)
{
    return QColor(QLatin1Char('#') + text);
}

QPainterPath glyphPath(const QString& text, const QRectF& box, const QString& family, bool bold)
{
    const auto fonts = lockFonts();
    QFont font(family);
    font.setPixelSize(100);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    QPainterPath path;
    path.addText(0, 0, font, text);
    return fitPath(path, box);
}

const QString Sans = QStringLiteral("DejaVu Sans");
const QString Han = QStringLiteral("WenQuanYi Micro Hei");

void paintLit(QPainter& p, const QPainterPath& path, QGradient& light, const QColor& colour, double rim)
{
    light.setColorAt(0, shade(colour, 1.35));
    light.setColorAt(0.5, colour);
    light.setColorAt(1, shade(colour, 0.72));
    p.setPen(rim > 0 ? QPen(shade(colour, 0.45), rim) : Qt::NoPen);
    p.setBrush(light);
    p.drawPath(path);
}

void paintShape(QPainter& p, const QPainterPath& path, const QColor& colour, double rim)
{
    const QRectF r = path.boundingRect();
    QRadialGradient g(r.left() + r.width() * 0.35, r.top() + r.height() * 0.3, std::max(r.width(), r.height()) * 0.9);
    paintLit(p, path, g, colour, rim);
}

QPainterPath circle(const QPointF& c, double r)
{
    QPainterPath path;
    path.addEllipse(c, r, r);
    return path;
}

namespace
{

// ---------------------------------------------------------------- the traditional set

// Places of one to nine marks on a 3 x 3 grid, as on dice.
const std::vector<int>& countLayout(int count)
{
    static const std::array<std::vector<int>, 10> layouts{{{},
                                                           {4},
                                                           {0, 8},
                                                           {0, 4, 8},
                                                           {0, 2, 6, 8},
                                                           {0, 2, 4, 6, 8},
                                                           {0, 2, 3, 5, 6, 8},
                                                           {0, 2, 3, 4, 5, 6, 8},
                                                           {0, 1, 2, 3, 5, 6, 7, 8},
                                                           {0, 1, 2, 3, 4, 5, 6, 7, 8}}};
    return layouts[std::clamp(count, 0, 9)];
}

// Bamboo sticks: each count its own arrangement of columns and rows (two
// stacked, three in a triangle, a square of four, six in three columns,
// eight in four), so no two counts share an outline at board size.
void bamboo(QPainter& p, int n, const QColor& red, const QColor& green, const QColor& blue)
{
    struct Stick {
        double x, y; // centre, in fractions of the box
        int colour;  // 0 green, 1 red, 2 blue
    };
    static const std::array<std::vector<Stick>, 10> layouts{{
        {},
        {{0.5, 0.5, 0}},
        {{0.5, 0.25, 0}, {0.5, 0.75, 2}},
        {{0.5, 0.25, 0}, {0.25, 0.75, 2}, {0.75, 0.75, 2}},
        {{0.25, 0.25, 0}, {0.75, 0.25, 2}, {0.25, 0.75, 2}, {0.75, 0.75, 0}},
        {{0.2, 0.25, 0}, {0.8, 0.25, 2}, {0.5, 0.5, 1}, {0.2, 0.75, 2}, {0.8, 0.75, 0}},
        {{0.2, 0.25, 0}, {0.5, 0.25, 0}, {0.8, 0.25, 0}, {0.2, 0.75, 2}, {0.5, 0.75, 2}, {0.8, 0.75, 2}},
        {{0.5, 0.17, 1}, {0.2, 0.5, 0}, {0.5, 0.5, 0}, {0.8, 0.5, 0}, {0.2, 0.83, 2}, {0.5, 0.83, 2}, {0.8, 0.83, 2}},
        {{0.14, 0.25, 0},
         {0.38, 0.25, 0},
         {0.62, 0.25, 0},
         {0.86, 0.25, 0},
         {0.14, 0.75, 2},
         {0.38, 0.75, 2},
         {0.62, 0.75, 2},
         {0.86, 0.75, 2}},
        {{0.2, 0.17, 0},
         {0.5, 0.17, 1},
         {0.8, 0.17, 2},
         {0.2, 0.5, 0},
         {0.5, 0.5, 1},
         {0.8, 0.5, 2},
         {0.2, 0.83, 0},
         {0.5, 0.83, 1},
         {0.8, 0.83, 2}},
    }};
    const QRectF box = DesignBox;
    const std::vector<Stick>& sticks = layouts[std::clamp(n, 1, 9)];
    const bool threeRows = n == 7 || n == 9;
    const double h = n == 1 ? box.height() : box.height() * (threeRows ? 0.3 : 0.44);
    const double w = n == 1 ? 11 : (n == 8 ? 5.6 : 6.4);
    for (const Stick& s : sticks) {
        const QPointF c(box.left() + s.x * box.width(), box.top() + s.y * box.height());
        QPainterPath stick;
        stick.addRoundedRect(QRectF(c.x() - w / 2, c.y() - h / 2, w, h), w / 2, w / 2);
        paintShape(p, stick, s.colour == 1 ? red : s.colour == 2 ? blue : green);
        p.setPen(QPen(QColor(255, 255, 255, 150), 1.0));
        p.drawLine(QPointF(c.x() - w / 2, c.y()), QPointF(c.x() + w / 2, c.y()));
    }
}

void mahjong(QPainter& p, int face)
{
    const QColor red(200, 30, 30), green(20, 130, 50), blue(30, 60, 180), ink(25, 25, 30);
    const QRectF box = DesignBox;
    const int i = face - 1;
    if (i >= 9 && i < 18) { // bamboo: sticks in columns and rows, as the tiles are laid out
        bamboo(p, i - 8, red, green, blue);
        return;
    }
    if (i < 18) { // circles
        const int n = i % 9 + 1;
        const double cell = box.width() / 3;
        for (int k : countLayout(n)) {
            const QPointF c = box.topLeft() + QPointF(cell * (k % 3 + 0.5), cell * (k / 3 + 0.5));
            if (i < 9) {
                const double r = n == 1 ? cell * 1.4 : cell * 0.44;
                const QColor colour = n == 1 ? red : (k % 2 ? red : (k / 3 == 1 ? green : blue));
                paintShape(p, circle(c, r), colour);
                p.setPen(QPen(QColor(255, 255, 255, 200), r * 0.22));
                p.setBrush(Qt::NoBrush);
                p.drawEllipse(c, r * 0.55, r * 0.55);
            } else {
                const double h = n == 1 ? box.height() : cell * 0.94, w = n == 1 ? cell * 0.8 : cell * 0.46;
                QPainterPath stick;
                stick.addRoundedRect(QRectF(c.x() - w / 2, c.y() - h / 2, w, h), w / 2, w / 2);
                paintShape(p, stick, k == 4 && n % 2 ? red : green);
                p.setPen(QPen(QColor(255, 255, 255, 150), 1.0));
                p.drawLine(QPointF(c.x() - w / 2, c.y()), QPointF(c.x() + w / 2, c.y()));
            }
        }
        return;
    }
    p.setPen(Qt::NoPen);
    if (i < 27) { // characters: the numeral over "ten thousand"
        static const QString numerals = QStringLiteral("一二三四五六七八九");
        p.setBrush(blue);
        p.drawPath(glyphPath(numerals.mid(i - 18, 1), QRectF(3, i == 18 ? 6 : 0, 34, i == 18 ? 8 : 20), Han));
        p.setBrush(red);
        p.drawPath(glyphPath(QStringLiteral("萬"), QRectF(15, 22, 25, 18), Han));
        // The figure in the corner, as modern sets print it for new players:
        // in regular weight on a light tag, so the face's outline runs round
        // the tag and leaves the holes of 6, 8 and 9 open at board size.
        QPainterPath tag;
        tag.addRoundedRect(QRectF(0.4, 23.4, 13, 16.4), 2.5, 2.5);
        p.setBrush(QColor(255, 253, 246));
        p.drawPath(tag);
        p.setBrush(QColor(20, 20, 24));
        p.drawPath(glyphPath(QString::number(i - 17), QRectF(2.3, 25.4, 9.2, 12.4), Sans, false));
    } else if (i < 31) { // winds
        static const QString winds = QStringLiteral("東南西北");
        p.setBrush(ink);
        p.drawPath(glyphPath(winds.mid(i - 27, 1), box.adjusted(2, 2, -2, -2), Han));
    } else if (i == 31) {
        p.setBrush(red);
        p.drawPath(glyphPath(QStringLiteral("中"), box.adjusted(3, 1, -3, -1), Han));
    } else if (i == 32) {
        p.setBrush(green);
        p.drawPath(glyphPath(QStringLiteral("發"), box.adjusted(2, 1, -2, -1), Han));
    } else if (i == 33) { // the white dragon: a blue frame
        QPainterPath frame;
        frame.addRect(box.adjusted(5, 1, -5, -1));
        QPainterPath in;
        in.addRect(box.adjusted(10, 6, -10, -6));
        p.setBrush(blue);
        p.drawPath(frame.subtracted(in));
        p.setBrush(QColor(255, 255, 255, 160));
        p.drawPath([&] {
            QPainterPath s;
            s.addRect(box.adjusted(7, 3, -7, -3));
            return s.subtracted([&] {
                QPainterPath t;
                t.addRect(box.adjusted(8, 4, -8, -4));
                return t;
            }());
        }());
    } else { // a plum blossom and a chrysanthemum
        const bool plum = i == 34;
        const QColor petal = plum ? QColor(226, 70, 140) : QColor(236, 150, 20);
        const int petals = plum ? 5 : 12;
        for (int k = 0; k < petals; ++k) {
            const double a = k * 2 * M_PI / petals;
            const QPointF c(20 + std::sin(a) * (plum ? 9 : 10), 17 - std::cos(a) * (plum ? 9 : 10));
            QPainterPath leaf;
            leaf.addEllipse(c, plum ? 7.5 : 3.6, plum ? 7.5 : 3.6);
            paintShape(p, leaf, petal, 0.6);
        }
        paintShape(p, circle(QPointF(20, 17), 4.5), QColor(250, 210, 60), 0.6);
        p.setPen(QPen(green, 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(20, 28), QPointF(20, 39));
        p.setPen(Qt::NoPen);
        p.setBrush(red);
        p.drawPath(glyphPath(plum ? QStringLiteral("梅") : QStringLiteral("菊"), QRectF(27, 28, 12, 12), Han));
    }
}

// ---------------------------------------------------------------- plates and frames

QPainterPath platePath(const QString& kind, const QRectF& r)
{
    QPainterPath path;
    const double x = r.left(), y = r.top(), w = r.width(), h = r.height();
    if (kind == QLatin1String("cartouche")) {
        path.addRoundedRect(QRectF(x + w * 0.14, y, w * 0.72, h * 0.9), w * 0.36, w * 0.3);
        path.addRect(QRectF(x + w * 0.12, y + h * 0.88, w * 0.76, h * 0.12));
    } else if (kind == QLatin1String("tablet")) {
        path.addRoundedRect(r.adjusted(1, 3, -1, -3), 3, 3);
    } else if (kind == QLatin1String("obelisk")) {
        path.addPolygon(
            QPolygonF({QPointF(x + w * 0.5, y), QPointF(x + w * 0.72, y + h * 0.16), QPointF(x + w * 0.8, y + h),
                       QPointF(x + w * 0.2, y + h), QPointF(x + w * 0.28, y + h * 0.16)}));
    } else if (kind == QLatin1String("round")) {
        path.addEllipse(r);
    } else if (kind == QLatin1String("shield")) {
        path = fitPath(shapePath(Shape::Shield), r);
    } else if (kind == QLatin1String("diamond")) {
        path = fitPath(shapePath(Shape::Diamond), r);
    } else if (kind == QLatin1String("triangle")) {
        path.addPolygon(QPolygonF({QPointF(x + w / 2, y + 1), QPointF(x + w, y + h - 3), QPointF(x, y + h - 3)}));
    } else if (kind == QLatin1String("octagon")) {
        path = fitPath(regularPolygon(8, 1, M_PI / 8), r);
    } else if (kind == QLatin1String("star")) {
        path = fitPath(starPath(8, 1, 0.78), r);
    } else if (kind == QLatin1String("wings")) {
        path.addEllipse(QRectF(x + w * 0.22, y + h * 0.14, w * 0.56, h * 0.72));
        for (int s : {-1, 1}) {
            QPainterPath wing;
            const double cx = x + w / 2;
            wing.moveTo(cx + s * w * 0.2, y + h * 0.3);
            wing.cubicTo(cx + s * w * 0.45, y + h * 0.12, cx + s * w * 0.5, y + h * 0.2, cx + s * w * 0.5,
                         y + h * 0.34);
            wing.lineTo(cx + s * w * 0.22, y + h * 0.62);
            wing.closeSubpath();
            path = path.united(wing);
        }
    } else if (kind == QLatin1String("stepped")) {
        QPolygonF steps;
        const double s = w / 8;
        steps << QPointF(x + 2 * s, y) << QPointF(x + 6 * s, y) << QPointF(x + 6 * s, y + s)
              << QPointF(x + 7 * s, y + s) << QPointF(x + 7 * s, y + 2 * s) << QPointF(x + w, y + 2 * s)
              << QPointF(x + w, y + h - 2 * s) << QPointF(x + 7 * s, y + h - 2 * s) << QPointF(x + 7 * s, y + h - s)
              << QPointF(x + 6 * s, y + h - s) << QPointF(x + 6 * s, y + h) << QPointF(x + 2 * s, y + h)
              << QPointF(x + 2 * s, y + h - s) << QPointF(x + s, y + h - s) << QPointF(x + s, y + h - 2 * s)
              << QPointF(x, y + h - 2 * s) << QPointF(x, y + 2 * s) << QPointF(x + s, y + 2 * s)
              << QPointF(x + s, y + s) << QPointF(x + 2 * s, y + s);
        path.addPolygon(steps);
        path.closeSubpath();
    } else { // badge: a shield with a notched top
        path.moveTo(x + w * 0.1, y + h * 0.08);
        path.lineTo(x + w * 0.35, y + h * 0.16);
        path.lineTo(x + w * 0.5, y);
        path.lineTo(x + w * 0.65, y + h * 0.16);
        path.lineTo(x + w * 0.9, y + h * 0.08);
        path.lineTo(x + w * 0.9, y + h * 0.55);
        path.quadTo(x + w * 0.88, y + h * 0.85, x + w * 0.5, y + h);
        path.quadTo(x + w * 0.12, y + h * 0.85, x + w * 0.1, y + h * 0.55);
        path.closeSubpath();
    }
    return path;
}

// Content on a plate: an emoji's silhouette, or "=T", a text.
void plaque(QPainter& p, const QString& kind, const QColor& ground, const QColor& ink, const QString& content)
{
    const QPainterPath plate = platePath(kind, DesignBox);
    paintShape(p, plate, ground, 1.3);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(mix(ink, ground, 0.35), 1.2));
    QTransform inner;
    inner.translate(20, 20);
    inner.scale(0.84, 0.84);
    inner.translate(-20, -20);
    p.drawPath(inner.map(plate));
    QRectF area = plate.boundingRect().adjusted(6, 6, -6, -6);
    if (kind == QLatin1String("triangle"))
        area = QRectF(9.5, 13, 21, 21);
    else if (kind == QLatin1String("diamond"))
        area = QRectF(9, 9, 22, 22);
    else if (kind == QLatin1String("obelisk"))
        area = QRectF(11, 10, 18, 26);
    else if (kind == QLatin1String("cartouche"))
        area = QRectF(9, 5, 22, 28);
    if (content.startsWith(QLatin1Char('='))) {
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawPath(glyphPath(content.mid(1), area, Sans));
    } else {
        drawSilhouette(p, content, area, ink);
    }
}

// ---------------------------------------------------------------- scenes and motifs

// Twelve hues for drawn motifs that must all differ.
const std::array<QColor, 12> Hues{QColor(214, 40, 40),  QColor(247, 127, 0),   QColor(232, 190, 20),
                                  QColor(106, 170, 30), QColor(20, 140, 70),   QColor(0, 160, 160),
                                  QColor(40, 150, 230), QColor(30, 60, 190),   QColor(110, 50, 170),
                                  QColor(200, 50, 170), QColor(250, 130, 170), QColor(130, 80, 40)};

// African cloth patterns, six of them: kente strips, mud-cloth marks,
// zigzags, Ndebele blocks, rings and triangles.
void pattern(QPainter& p, int n)
{
    static const std::array<std::array<QColor, 3>, 6> palettes{{
        {QColor(230, 180, 20), QColor(20, 120, 60), QColor(200, 40, 30)},
        {QColor(60, 40, 25), QColor(240, 230, 210), QColor(60, 40, 25)},
        {QColor(20, 70, 160), QColor(250, 200, 30), QColor(200, 40, 30)},
        {QColor(180, 90, 40), QColor(30, 25, 20), QColor(240, 220, 180)},
        {QColor(240, 240, 240), QColor(20, 20, 20), QColor(220, 50, 40)},
        {QColor(120, 30, 60), QColor(250, 170, 40), QColor(40, 120, 110)},
    }};
    const int i = (n - 1) % 6;
    const auto& c = palettes[i];
    const QRectF r = DesignBox.adjusted(2, 2, -2, -2);
    QPainterPath cloth;
    cloth.addRoundedRect(r, 3, 3);
    p.save();
    p.setClipPath(cloth);
    p.fillRect(r, c[0]);
    p.setPen(Qt::NoPen);
    switch (i) {
    case 0: // kente: strips of blocks
        for (int s = 0; s < 4; ++s)
            for (int b = 0; b < 6; ++b) {
                p.setBrush((s + b) % 2 ? c[1] : c[2]);
                p.drawRect(QRectF(r.left() + s * 9, r.top() + b * 6, 9, (s + b) % 3 ? 6 : 2.5));
            }
        break;
    case 1: // mud cloth: crosses and dots
        p.setBrush(c[1]);
        for (int a = 0; a < 3; ++a)
            for (int b = 0; b < 3; ++b) {
                const QPointF at(r.left() + 6 + a * 12, r.top() + 6 + b * 12);
                if ((a + b) % 2) {
                    p.drawRect(QRectF(at.x() - 4, at.y() - 1, 8, 2));
                    p.drawRect(QRectF(at.x() - 1, at.y() - 4, 2, 8));
                } else {
                    p.drawEllipse(at, 2.5, 2.5);
                }
            }
        break;
    case 2: // zigzags
        p.setPen(QPen(c[1], 3, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        for (int row = 0; row < 4; ++row) {
            QPolygonF z;
            for (int k = 0; k <= 8; ++k)
                z << QPointF(r.left() + k * 4.5, r.top() + 5 + row * 9 + (k % 2 ? -3 : 3));
            p.setPen(QPen(row % 2 ? c[2] : c[1], 3, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
            p.drawPolyline(z);
        }
        break;
    case 3: // Ndebele blocks with black outlines
        p.setPen(QPen(QColor(20, 20, 20), 2));
        for (int k = 0; k < 3; ++k) {
            p.setBrush(k % 2 ? c[1] : c[2]);
            p.drawRect(QRectF(r.left() + 3 + k * 11, r.top() + 3, 9, 30));
            p.setBrush(c[0]);
            p.drawPolygon(QPolygonF(
                {QPointF(r.left() + 4 + k * 11, r.top() + 18), QPointF(r.left() + 7.5 + k * 11, r.top() + 11),
                 QPointF(r.left() + 11 + k * 11, r.top() + 18), QPointF(r.left() + 7.5 + k * 11, r.top() + 25)}));
        }
        break;
    case 4: // concentric rings, a shield-like sun
        for (int k = 5; k >= 1; --k) {
            p.setBrush(k % 2 ? c[1] : c[2]);
            p.drawEllipse(r.center(), k * 3.4, k * 3.4);
        }
        break;
    default: // triangles
        for (int a = 0; a < 4; ++a)
            for (int b = 0; b < 4; ++b) {
                p.setBrush((a + b) % 2 ? c[1] : c[2]);
                const double x = r.left() + a * 9, y = r.top() + b * 9;
                p.drawPolygon(QPolygonF({QPointF(x, y + 9), QPointF(x + 4.5, y), QPointF(x + 9, y + 9)}));
            }
        break;
    }
    p.restore();
    p.setPen(QPen(shade(c[0], 0.5), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(cloth);
}

void pyramid(QPainter& p)
{
    QPainterPath frame;
    frame.addRoundedRect(DesignBox.adjusted(0, 3, 0, -3), 3, 3);
    p.save();
    p.setClipPath(frame);
    QLinearGradient sky(0, 0, 0, 40);
    sky.setColorAt(0, QColor(110, 180, 240));
    sky.setColorAt(1, QColor(250, 220, 150));
    p.fillRect(DesignBox, sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 230, 90));
    p.drawEllipse(QPointF(8, 10), 3.5, 3.5);
    auto pyr = [&](double cx, double base, double half, const QColor& lit) {
        p.setBrush(lit);
        p.drawPolygon(QPolygonF({QPointF(cx, base - half * 1.1), QPointF(cx + half, base), QPointF(cx, base)}));
        p.setBrush(shade(lit, 0.7));
        p.drawPolygon(QPolygonF({QPointF(cx, base - half * 1.1), QPointF(cx, base), QPointF(cx - half, base)}));
    };
    const QColor stone = QColor(226, 180, 100);
    pyr(26, 33, 10, shade(stone, 0.9));
    pyr(14, 34, 13, stone);
    p.setBrush(QColor(214, 170, 90));
    p.drawRect(QRectF(0, 33.5, 40, 7));
    p.restore();
    p.setPen(QPen(QColor(90, 60, 20), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(frame);
}

// Drawn road signs the emoji font lacks.
void roadSign(QPainter& p, int n)
{
    const QColor red(210, 20, 30), white(250, 250, 250), blue(20, 80, 190), yellow(250, 200, 0), ink(20, 20, 20);
    const QPointF c(20, 20);
    auto ringed = [&](const QString& text) {
        paintShape(p, circle(c, 19), red, 0.8);
        p.setPen(Qt::NoPen);
        p.setBrush(white);
        p.drawEllipse(c, 14, 14);
        p.setBrush(ink);
        p.drawPath(glyphPath(text, QRectF(9, 12, 22, 16), Sans));
    };
    switch ((n - 1) % 10) {
    case 0:
        ringed(QStringLiteral("30"));
        break;
    case 1: { // minimum speed: white on blue
        paintShape(p, circle(c, 19), blue, 0.8);
        p.setPen(Qt::NoPen);
        p.setBrush(white);
        p.drawPath(glyphPath(QStringLiteral("50"), QRectF(8, 11, 24, 18), Sans));
        break;
    }
    case 2: { // end of a limit: grey figures struck through
        paintShape(p, circle(c, 19), white, 1.6);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(120, 120, 120));
        p.drawPath(glyphPath(QStringLiteral("80"), QRectF(9, 12, 22, 16), Sans));
        p.setPen(QPen(ink, 3));
        p.drawLine(QPointF(8, 32), QPointF(32, 8));
        break;
    }
    case 3: { // give way
        QPainterPath t;
        t.addPolygon(QPolygonF({QPointF(1, 4), QPointF(39, 4), QPointF(20, 37)}));
        t.closeSubpath();
        paintShape(p, t, red, 0.8);
        QPainterPath in;
        in.addPolygon(QPolygonF({QPointF(9, 9), QPointF(31, 9), QPointF(20, 28)}));
        in.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(white);
        p.drawPath(in);
        break;
    }
    case 4: { // roundabout
        paintShape(p, circle(c, 19), blue, 0.8);
        p.setPen(QPen(white, 3));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(10, 10, 20, 20), 30 * 16, 300 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(white);
        for (int k = 0; k < 3; ++k) {
            QTransform t;
            t.translate(20, 20);
            t.rotate(k * 120);
            p.drawPath(t.map([] {
                QPainterPath a;
                a.addPolygon(QPolygonF({QPointF(6, -13), QPointF(12, -10), QPointF(6, -6)}));
                return a;
            }()));
        }
        break;
    }
    case 5: { // priority road
        const QPainterPath d = fitPath(shapePath(Shape::Diamond), DesignBox);
        paintShape(p, d, white, 0.8);
        p.setPen(Qt::NoPen);
        p.setBrush(yellow);
        p.drawPath(fitPath(shapePath(Shape::Diamond), DesignBox.adjusted(9, 9, -9, -9)));
        break;
    }
    case 6: { // one way
        QPainterPath plate;
        plate.addRoundedRect(QRectF(1, 10, 38, 20), 2, 2);
        paintShape(p, plate, blue, 0.8);
        p.setPen(Qt::NoPen);
        p.setBrush(white);
        p.drawPath(fitPath(shapePath(Shape::Arrow), QRectF(5, 13, 30, 14)));
        break;
    }
    case 7: { // dead end
        QPainterPath plate;
        plate.addRoundedRect(QRectF(3, 3, 34, 34), 3, 3);
        paintShape(p, plate, blue, 0.8);
        p.setPen(Qt::NoPen);
        p.setBrush(white);
        p.drawRect(QRectF(16, 12, 8, 22));
        p.setBrush(red);
        p.drawRect(QRectF(10, 8, 20, 5));
        break;
    }
    case 8: { // no overtaking: two cars in a ring
        paintShape(p, circle(c, 19), red, 0.8);
        p.setPen(Qt::NoPen);
        p.setBrush(white);
        p.drawEllipse(c, 14, 14);
        p.setBrush(red);
        p.drawRoundedRect(QRectF(9, 15, 9, 12), 2, 2);
        p.setBrush(ink);
        p.drawRoundedRect(QRectF(22, 15, 9, 12), 2, 2);
        break;
    }
    default: { // end of restrictions
        paintShape(p, circle(c, 19), white, 1.6);
        p.setPen(QPen(ink, 1.2));
        for (int k = -2; k <= 2; ++k)
            p.drawLine(QPointF(9 + k * 2.5, 31 + k * 2.5), QPointF(31 + k * 2.5, 9 + k * 2.5));
        break;
    }
    }
}

// The alchemists' sign of fire: a triangle pointing up. (Their other
// elements are this triangle turned or barred, one drawing to a player, so
// the set shows fire alone.)
void element(QPainter& p)
{
    p.setPen(QPen(QColor(230, 60, 40), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(QPolygonF({QPointF(20, 3), QPointF(37, 35), QPointF(3, 35)}));
}

// Shoes of our own: a trainer, a boot, a high heel and a sandal, six of each
// kind in colours two steps apart on the wheel of twelve.
void shoe(QPainter& p, int n)
{
    const bool dotted = n > 24; // faces past 24: the kind again, dotted
    const int i = (n - 1) % 24, kind = i % 4, hue = (i / 4 * 2 + kind + (dotted ? 6 : 0)) % 12;
    const QColor colour = Hues[hue], trim = hue == 2 || hue == 10 ? QColor(60, 40, 30) : QColor(250, 248, 240);
    QPainterPath upper, sole;
    switch (kind) {
    case 0: // trainer
        upper.moveTo(3, 30);
        upper.lineTo(5, 18);
        upper.lineTo(15, 16);
        upper.lineTo(22, 22);
        upper.cubicTo(30, 23, 37, 25, 37, 30);
        upper.closeSubpath();
        sole.addRoundedRect(QRectF(2, 29, 36, 5), 2, 2);
        break;
    case 1: // boot
        upper.moveTo(8, 4);
        upper.lineTo(21, 4);
        upper.lineTo(21, 22);
        upper.cubicTo(30, 23, 36, 26, 36, 31);
        upper.lineTo(6, 31);
        upper.closeSubpath();
        sole.addRect(QRectF(5, 30, 32, 5));
        break;
    case 2: // high heel
        upper.moveTo(3, 11);
        upper.cubicTo(11, 10, 14, 23, 24, 22);
        upper.cubicTo(33, 22, 38, 26, 38, 32);
        upper.lineTo(21, 33);
        upper.cubicTo(14, 32, 11, 25, 8, 25);
        upper.closeSubpath();
        sole.addRect(QRectF(3, 21, 5, 14));
        break;
    default: // sandal: straps over a sole
        upper.addRoundedRect(QRectF(8, 18, 7, 12), 2, 2);
        upper.addRoundedRect(QRectF(19, 20, 7, 10), 2, 2);
        upper.addRoundedRect(QRectF(28, 22, 6, 8), 2, 2);
        sole.addRoundedRect(QRectF(3, 29, 35, 5), 2.5, 2.5);
        break;
    }
    paintShape(p, sole, kind == 3 ? shade(colour, 0.55) : trim, 1.0);
    paintShape(p, upper, colour, 1.0);
    if (dotted) {
        p.save();
        p.setClipPath(upper);
        p.setPen(Qt::NoPen);
        p.setBrush(trim);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 9; ++x)
                p.drawEllipse(QPointF(2 + x * 4.5 + (y % 2) * 2.2, 3 + y * 4.5), 1.3, 1.3);
        p.restore();
    } else if (kind == 0) {
        p.setPen(QPen(trim, 1.6));
        p.drawLine(QPointF(12, 22), QPointF(17, 20));
        p.drawLine(QPointF(13, 25), QPointF(19, 23));
    }
}

// Songbirds of our own, each in a real species' colours (robin, blue jay,
// cardinal, goldfinch and twelve more), facing alternately left and right.
void songbird(QPainter& p, int n)
{
    struct Plumage {
        QColor body, breast, head, wing;
    };
    static const std::array<Plumage, 16> kinds{{
        {QColor(120, 90, 60), QColor(236, 110, 40), QColor(110, 84, 60), QColor(90, 66, 46)},     // robin
        {QColor(60, 120, 210), QColor(240, 240, 244), QColor(70, 130, 220), QColor(30, 70, 170)}, // blue jay
        {QColor(210, 30, 30), QColor(220, 40, 40), QColor(200, 20, 20), QColor(160, 20, 20)},     // cardinal
        {QColor(250, 214, 30), QColor(252, 230, 80), QColor(30, 30, 30), QColor(30, 30, 30)},     // goldfinch
        {QColor(70, 120, 220), QColor(226, 130, 60), QColor(70, 120, 220), QColor(50, 90, 190)},  // bluebird
        {QColor(30, 30, 34), QColor(246, 246, 246), QColor(30, 30, 34), QColor(40, 60, 120)},     // magpie
        {QColor(34, 30, 30), QColor(250, 210, 40), QColor(250, 210, 40), QColor(24, 22, 22)}, // yellow-headed blackbird
        {QColor(120, 124, 134), QColor(230, 110, 120), QColor(30, 30, 34), QColor(60, 60, 66)},      // bullfinch
        {QColor(252, 236, 60), QColor(252, 244, 120), QColor(252, 236, 60), QColor(230, 200, 40)},   // canary
        {QColor(110, 140, 70), QColor(240, 210, 40), QColor(30, 30, 34), QColor(90, 120, 150)},      // great tit
        {QColor(244, 244, 240), QColor(250, 250, 248), QColor(244, 244, 240), QColor(40, 40, 44)},   // snow bunting
        {QColor(30, 40, 90), QColor(246, 240, 230), QColor(200, 50, 40), QColor(20, 30, 70)},        // swallow
        {QColor(240, 130, 20), QColor(250, 160, 40), QColor(30, 30, 30), QColor(30, 30, 30)},        // oriole
        {QColor(60, 180, 70), QColor(140, 220, 90), QColor(60, 180, 70), QColor(30, 130, 50)},       // parakeet
        {QColor(230, 110, 170), QColor(246, 170, 200), QColor(230, 110, 170), QColor(190, 70, 130)}, // rosy finch
        {QColor(90, 70, 130), QColor(170, 140, 210), QColor(60, 40, 100), QColor(60, 50, 110)},      // purple martin
    }};
    const int i = (n - 1) % 16;
    const Plumage& k = kinds[i];
    QTransform flip;
    if (i % 2) {
        flip.translate(40, 0);
        flip.scale(-1, 1);
    }
    auto path = [&](const QPainterPath& q) { return flip.map(q); };
    QPainterPath tail, body, breast, head, wing, beak;
    tail.addPolygon(QPolygonF({QPointF(30, 22), QPointF(39, 30), QPointF(36, 33), QPointF(27, 27)}));
    body.addEllipse(QRectF(8, 14, 24, 18));
    breast.addEllipse(QRectF(8, 19, 14, 13));
    head.addEllipse(QRectF(5, 6, 14, 14));
    wing.addEllipse(QRectF(16, 17, 15, 9));
    beak.addPolygon(QPolygonF({QPointF(6, 11), QPointF(0, 14), QPointF(6, 15.5)}));
    paintShape(p, path(tail), shade(k.wing, 0.9), 1.0);
    paintShape(p, path(body), k.body, 1.0);
    p.save();
    p.setClipPath(path(body));
    paintShape(p, path(breast), k.breast, 0);
    p.restore();
    paintShape(p, path(wing), k.wing, 1.0);
    paintShape(p, path(head), k.head, 1.0);
    paintShape(p, path(beak), QColor(240, 170, 40), 0.8);
    p.setPen(QPen(QColor(60, 50, 40), 1.2));
    for (double x : {15.0, 20.0}) {
        QPainterPath leg;
        leg.moveTo(x, 31);
        leg.lineTo(x, 37);
        p.drawPath(path(leg));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(flip.map(QPointF(10, 11)), 2.2, 2.2);
    p.setBrush(QColor(15, 15, 15));
    p.drawEllipse(flip.map(QPointF(9.6, 11)), 1.3, 1.3);
}

// An emoji on a perforated stamp.
void stamp(QPainter& p, const QColor& ground, const QString& emoji)
{
    QPainterPath paper;
    paper.addRect(QRectF(3, 1, 34, 38));
    for (int k = 0; k < 8; ++k) {
        paper =
            paper.subtracted(circle(QPointF(3, 3 + k * 4.9), 1.3)).subtracted(circle(QPointF(37, 3 + k * 4.9), 1.3));
        if (k < 7)
            paper = paper.subtracted(circle(QPointF(5.5 + k * 4.9, 1), 1.3))
                        .subtracted(circle(QPointF(5.5 + k * 4.9, 39), 1.3));
    }
    p.setPen(QPen(QColor(120, 110, 100), 0.6));
    p.setBrush(QColor(252, 250, 242));
    p.drawPath(paper);
    p.setPen(Qt::NoPen);
    p.setBrush(ground);
    p.drawRect(QRectF(6.5, 4.5, 27, 31));
    drawEmoji(p, emoji, QRectF(8, 7, 24, 24));
}

void text(QPainter& p, const QString& t, const QColor& colour)
{
    const QPainterPath path = glyphPath(t, DesignBox.adjusted(2, 2, -2, -2), Sans);
    p.setPen(QPen(shade(colour, 0.5), 1.2));
    p.setBrush(colour);
    p.drawPath(path);
}

// Draws a drawing token's parts (kind first) in the design box; false for a
// kind, or a name of the nature drawings, that no drawing has, so a mistyped
// token is refused rather than drawn as a blank face.
bool drawDrawing(QPainter& p, const QStringList& part)
{
    const QString& kind = part[0];
    const int n = part.size() > 1 ? part[1].toInt() : 1;
    if (kind == QLatin1String("mj"))
        mahjong(p, n);
    else if (kind == QLatin1String("text") && part.size() > 2)
        text(p, part[1], hex(part[2]));
    else if (kind == QLatin1String("han") && part.size() > 2) {
        p.setPen(QPen(shade(hex(part[2]), 0.5), 1.0));
        p.setBrush(hex(part[2]));
        p.drawPath(glyphPath(part[1], DesignBox.adjusted(2, 2, -2, -2), Han));
    } else if (kind == QLatin1String("stamp") && part.size() > 2)
        stamp(p, hex(part[1]), part[2]);
    else if (kind == QLatin1String("plaque") && part.size() > 4)
        plaque(p, part[1], hex(part[2]), hex(part[3]), part[4]);
    else if (kind == QLatin1String("pattern"))
        pattern(p, n);
    else if (kind == QLatin1String("pyramid"))
        pyramid(p);
    else if (kind == QLatin1String("sign"))
        roadSign(p, n);
    else if (kind == QLatin1String("element"))
        element(p);
    else if (kind == QLatin1String("shoe"))
        shoe(p, n);
    else if (kind == QLatin1String("bird"))
        songbird(p, n);
    else if (kind == QLatin1String("nature"))
        return drawNatureFace(p, part.value(1), part.value(2).toInt());
    else
        return drawEmblem(p, part);
    return true;
}

} // namespace

bool faceTokenDrawable(const QString& token)
{
    if (!token.startsWith(QLatin1Char('#')))
        return !emojiImage(token, 16).isNull();
    // A drawing is known by drawing it once, out of sight.
    QImage scratch(DesignBox.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    scratch.fill(Qt::transparent);
    QPainter p(&scratch);
    return drawDrawing(p, token.mid(1).split(QLatin1Char(':')));
}

void drawFaceToken(QPainter& p, const QString& token, const QRectF& box, const TileBody& body)
{
    (void)body;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (!token.startsWith(QLatin1Char('#'))) {
        drawEmoji(p, token, box);
        p.restore();
        return;
    }
    QTransform map;
    map.translate(box.left(), box.top());
    map.scale(box.width() / Design, box.height() / Design);
    p.setTransform(map, true);
    drawDrawing(p, token.mid(1).split(QLatin1Char(':')));
    p.restore();
}

} // namespace datagen::art
