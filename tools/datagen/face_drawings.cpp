/*
 * Draws the face of a tile from a token string. A token that does not begin with '#' is an emoji,
 * drawn with drawEmoji. A token that does begin with '#' is split on ':' into parts: the first
 * part names a drawing kind, and drawDrawing sends it to one of this file's drawings (mahjong
 * faces, text, stamps, plaques, patterns, birds and more) or hands it to drawing sets defined
 * elsewhere. All of these drawings are made in the design square DesignBox, and drawFaceToken maps
 * that square onto the caller's box. faceTokenDrawable tests a token by drawing it once into an
 * unseen image.
 */
#include "face_drawings.h"

#include "art.h"
#include "emoji.h"
#include "face_drawings_nature.h"
#include "face_kinds.h"
#include "face_paint.h"
#include "face_traffic.h"
#include "platform/drawn_font.h"
#include "shapes.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainterPathStroker>
#include <QRadialGradient>

#include <array>
#include <cmath>

namespace datagen::art
{

// Token colours are written as bare hex digits, so a '#' is put in front before QColor parses
// them. For example, "c81e1e" becomes "#c81e1e".
QColor hex(const QString& text)
{
    return QColor(QLatin1Char('#') + text);
}

// Lays out the text at the origin in drawnFont at size 100, then has fitPath place the outline in
// box. The value returned by lockFonts is held until the function returns, so it covers both the
// font lookup and the text layout.
QPainterPath glyphPath(const QString& text, const QRectF& box, const QString& family, bool bold)
{
    const auto fonts = lockFonts();
    QPainterPath path;
    path.addText(0, 0, quilmar::drawnFont(family, 100, bold), text);
    return fitPath(path, box);
}

const QString Sans = QStringLiteral("DejaVu Sans");
const QString Han = QStringLiteral("WenQuanYi Micro Hei");

// Sets three stops on the caller's gradient, changing it in place: a lighter shade (1.35) at 0,
// the colour itself at 0.5 and a darker shade (0.72) at 1. A rim of 0 or less draws no outline; a
// positive rim draws an outline of that width in shade 0.45.
void paintLit(QPainter& p, const QPainterPath& path, QGradient& light, const QColor& colour, double rim)
{
    light.setColorAt(0, shade(colour, 1.35));
    light.setColorAt(0.5, colour);
    light.setColorAt(1, shade(colour, 0.72));
    p.setPen(rim > 0 ? QPen(shade(colour, 0.45), rim) : Qt::NoPen);
    p.setBrush(light);
    p.drawPath(path);
}

// Lights each shape from its upper left. The radial gradient is centred 35% across and 30% down
// the shape's bounding box, with a radius of 0.9 times the longer side. For example, a box from
// (10,0) to (30,20) gives a centre of (17,6) and a radius of 18.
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
    // Cells are numbered 0 to 8 row by row, so a cell k sits in column k % 3 and row k / 3. For
    // example, five marks take the four corners and the centre. The count is clamped, so a count
    // below 0 gives no marks and a count above 9 gives all nine.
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
    // One stick of a bamboo face: its centre as fractions of the box, and its colour as an index
    // (0 green, 1 red, 2 blue) that picks among the three colours passed in.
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
    // The count is clamped to 1 to 9, so every call draws at least one stick.
    const std::vector<Stick>& sticks = layouts[std::clamp(n, 1, 9)];
    const bool threeRows = n == 7 || n == 9;
    // The single stick is as tall as the box. The layouts for seven and nine have three rows, so
    // their sticks are 0.3 of the height; every other layout has two rows of 0.44.
    const double h = n == 1 ? box.height() : box.height() * (threeRows ? 0.3 : 0.44);
    // The single stick is 11 wide. Eight has four sticks to a row, so its sticks are narrowed to
    // 5.6; every other count uses 6.4.
    const double w = n == 1 ? 11 : (n == 8 ? 5.6 : 6.4);
    for (const Stick& s : sticks) {
        const QPointF c(box.left() + s.x * box.width(), box.top() + s.y * box.height());
        QPainterPath stick;
        // A corner radius of half the width gives each stick round ends, and the white line drawn
        // across its middle marks the joint.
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
    // The face number counts from 1, giving i from 0. Indices 0 to 8 are circles, 9 to 17 bamboo,
    // 18 to 26 characters, 27 to 30 winds, 31 and 32 the red and green dragons, 33 the white
    // dragon, 34 the plum, and anything above that the chrysanthemum.
    const int i = face - 1;
    if (i >= 9 && i < 18) { // bamboo: sticks in columns and rows, as the tiles are laid out
        bamboo(p, i - 8, red, green, blue);
        return;
    }
    if (i < 18) { // circles
        // n is the number of marks. For example, face 5 gives i 4 and n 5, and each of the grid's
        // three columns is a third of the box wide.
        const int n = i % 9 + 1;
        const double cell = box.width() / 3;
        for (int k : countLayout(n)) {
            // Puts each mark at the centre of its grid cell.
            const QPointF c = box.topLeft() + QPointF(cell * (k % 3 + 0.5), cell * (k / 3 + 0.5));
            if (i < 9) {
                // A lone circle gets a radius of 1.4 cells, so it fills most of the tile; the
                // others get 0.44 cells, so they fit side by side in their cells.
                const double r = n == 1 ? cell * 1.4 : cell * 0.44;
                // The cells in the middle of each edge (odd k) are red. Of the rest, those in the
                // middle row are green and the others blue. A lone circle is all red.
                const QColor colour = n == 1 ? red : (k % 2 ? red : (k / 3 == 1 ? green : blue));
                paintShape(p, circle(c, r), colour);
                // A white ring at 0.55 of the radius, 0.22 of the radius thick, marks each disc as
                // a circle suit mark.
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
        // The numeral for one is a single flat stroke, so face 19 (i 18) gets a short box, 8 high
        // starting at y 6, where the other numerals get a box 20 high starting at the top.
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
        // i - 17 gives the figure printed on the tile. For example, face 19 has i 18 and prints
        // "1".
        p.drawPath(glyphPath(QString::number(i - 17), QRectF(2.3, 25.4, 9.2, 12.4), Sans, false));
    } else if (i < 31) { // winds
        // Faces 28 to 31 (i 27 to 30) take the four wind characters in order.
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
        // The blue frame is the ring between a rectangle inset by (5,1) and one inset by (10,6). A
        // half-opaque white line, one unit thick, runs inside that frame.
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
        // Both flowers lay out their petals around (20,17), starting straight up (k = 0) and going
        // clockwise. The plum has 5 large petals of radius 7.5 on a circle of radius 9; the
        // chrysanthemum has 12 small petals of radius 3.6 on a circle of radius 10.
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
        // The yellow centre is painted after the petals so that it covers their inner ends.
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
    // Every plate is measured in fractions of r, so one kind can be fitted to any box. A kind with
    // no branch of its own falls to the badge at the end.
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
        // The octagon and the star are built by shape helpers and then fitted into r with fitPath.
        path = fitPath(regularPolygon(8, 1, M_PI / 8), r);
    } else if (kind == QLatin1String("star")) {
        path = fitPath(starPath(8, 1, 0.78), r);
    } else if (kind == QLatin1String("wings")) {
        // The wings kind is an upright oval with a swept wing on each side. The loop runs s over
        // -1 and 1 to mirror one wing outline across the centre line, and each wing is united into
        // the path.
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
        // Each step is an eighth of the width. Every corner loses a two-step notch, so for a width
        // of 40 each step is 5 and the top edge runs from x + 10 to x + 30.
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
        // The top edge rises to a point at the centre and dips to 16% of the height a third of the
        // way in from each side. The sides run straight down to 55% of the height, then curve to a
        // point at the bottom.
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
    // Scales the plate by 0.84 about (20,20), the centre of a 40-unit design square, to draw a
    // second outline just inside the rim. For example, (0,0) maps to (3.2,3.2).
    inner.translate(20, 20);
    inner.scale(0.84, 0.84);
    inner.translate(-20, -20);
    p.drawPath(inner.map(plate));
    // The default content area is the plate's bounding box inset by 6. The triangle, diamond,
    // obelisk and cartouche narrow away from that box, so each gets a fixed area of its own.
    QRectF area = plate.boundingRect().adjusted(6, 6, -6, -6);
    if (kind == QLatin1String("triangle"))
        area = QRectF(9.5, 13, 21, 21);
    else if (kind == QLatin1String("diamond"))
        area = QRectF(9, 9, 22, 22);
    else if (kind == QLatin1String("obelisk"))
        area = QRectF(11, 10, 18, 26);
    else if (kind == QLatin1String("cartouche"))
        area = QRectF(9, 5, 22, 28);
    // Content that begins with '=' is drawn as text with the '=' removed. For example, "=A" draws
    // the letter A; anything else is taken as an emoji.
    if (content.startsWith(QLatin1Char('='))) {
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawPath(glyphPath(content.mid(1), area, Sans));
    } else {
        drawSilhouette(p, content, area, ink);
    }
}

// ---------------------------------------------------------------- scenes and motifs

// African patterns, six of them, each on a thing of its own outline, so
// no two read as one square of cloth in other colours: a kente strip with
// its fringe, a mud-cloth robe, a calabash bowl carved in zigzags, a house
// front painted in Ndebele blocks, a beaded panel of rings hung from its
// string, and a fan woven in triangles on its handle.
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
    // n runs from 1, so patterns 1 to 6 map to indices 0 to 5, and pattern 7 starts the cycle
    // again at 0.
    const int i = (n - 1) % 6;
    const auto& c = palettes[i];
    const QRectF r = DesignBox.adjusted(2, 2, -2, -2);
    const QColor rim = shade(c[0], 0.5);
    QPainterPath cloth;
    // The first switch builds each pattern's outline. It also draws whatever hangs outside the
    // outline before the clip is set: the fringe of threads below the strip, the string above the
    // beaded panel, and the fan's handle. The handle is drawn first so that the fan covers its top
    // end.
    switch (i) {
    case 0: // a woven strip, long and narrow, its threads hanging below
        cloth.addRect(QRectF(11, 1, 18, 33));
        p.setPen(QPen(c[0], 1.4, Qt::SolidLine, Qt::RoundCap));
        for (int k = 0; k < 7; ++k)
            p.drawLine(QPointF(12.5 + k * 2.5, 34), QPointF(12.5 + k * 2.5, 39));
        break;
    case 1: // a robe with wide sleeves
        cloth = polygon(
            {{1, 7}, {14, 3}, {20, 8}, {26, 3}, {39, 7}, {39, 19}, {29, 18}, {30, 39}, {10, 39}, {11, 18}, {1, 19}});
        break;
    case 2: // a calabash bowl, open side up
        cloth.moveTo(1, 12);
        cloth.lineTo(39, 12);
        cloth.cubicTo(39, 30, 30, 38, 20, 38);
        cloth.cubicTo(10, 38, 1, 30, 1, 12);
        cloth.closeSubpath();
        break;
    case 3: // a house front with a stepped top
        cloth = polygon({{3, 38}, {3, 11}, {9, 11}, {9, 5}, {31, 5}, {31, 11}, {37, 11}, {37, 38}});
        break;
    case 4: // a beaded panel, point down, on its string
        cloth = polygon({{2, 9}, {38, 9}, {20, 39}});
        p.setPen(QPen(QColor(30, 30, 30), 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF({QPointF(4, 9), QPointF(20, 1), QPointF(36, 9)}));
        break;
    default: // a fan on its handle
        cloth.moveTo(20, 25);
        // The arc's box is centred on (20,25) with radius 18. Starting at angle 0 and sweeping 180
        // degrees gives a half disc above y 25; the line to the arc's start and the closing line
        // then form its straight edge.
        cloth.arcTo(QRectF(2, 7, 36, 36), 0, 180);
        cloth.closeSubpath();
        paintShape(p, box(17.5, 24, 5, 15, 1.5), QColor(120, 70, 34), 0.8);
        break;
    }
    p.save();
    // The motif is clipped to the outline, so the second switch can draw whole rows and grids
    // without trimming them to each shape. Restoring afterwards lets the rim stroke lie across the
    // edge without being cut.
    p.setClipPath(cloth);
    p.fillRect(DesignBox, c[0]);
    p.setPen(Qt::NoPen);
    switch (i) {
    case 0: // kente: strips of blocks
        for (int s = 0; s < 4; ++s)
            for (int b = 0; b < 6; ++b) {
                p.setBrush((s + b) % 2 ? c[1] : c[2]);
                // Four columns 4.5 wide cover the strip's 18 units. Where (s + b) % 3 is 0, the
                // block is only 2.5 high, which leaves a band of the ground colour below it.
                p.drawRect(QRectF(11 + s * 4.5, 1 + b * 6, 4.5, (s + b) % 3 ? 6 : 2.5));
            }
        break;
    case 1: // mud cloth: crosses and dots
        p.setBrush(c[1]);
        for (int a = 0; a < 3; ++a)
            for (int b = 0; b < 3; ++b) {
                // A 3 x 3 grid of marks 12 apart: crosses where a + b is odd, dots where it is
                // even.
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
        for (int row = 0; row < 3; ++row) {
            QPolygonF z;
            // Ten points 4.5 apart cover x from 0 to 40.5, alternating 3 above and below the row's
            // line, which gives a zigzag.
            for (int k = 0; k <= 9; ++k)
                z << QPointF(k * 4.5, 17 + row * 8 + (k % 2 ? -3 : 3));
            p.setPen(QPen(row % 2 ? c[2] : c[1], 3, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
            p.drawPolyline(z);
        }
        break;
    case 3: // Ndebele blocks with black outlines, a dark doorway
        p.setPen(QPen(QColor(20, 20, 20), 2));
        // Three panels 9 wide on an 11-unit pitch, each with a diamond of the ground colour. The
        // doorway is drawn afterwards across the middle panel, so it lies on top of it.
        for (int k = 0; k < 3; ++k) {
            p.setBrush(k % 2 ? c[1] : c[2]);
            p.drawRect(QRectF(r.left() + 3 + k * 11, r.top() + 3, 9, 30));
            p.setBrush(c[0]);
            p.drawPolygon(QPolygonF(
                {QPointF(r.left() + 4 + k * 11, r.top() + 18), QPointF(r.left() + 7.5 + k * 11, r.top() + 11),
                 QPointF(r.left() + 11 + k * 11, r.top() + 18), QPointF(r.left() + 7.5 + k * 11, r.top() + 25)}));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 22, 16));
        p.drawRect(QRectF(16, 27, 8, 12));
        p.drawEllipse(QRectF(16, 23, 8, 8));
        break;
    case 4: // rings of beads
        // The rings are drawn from the largest (radius 20.4) inward, so each smaller disc covers
        // the middle of the one before it and leaves concentric bands of alternating colour.
        for (int k = 6; k >= 1; --k) {
            p.setBrush(k % 2 ? c[1] : c[2]);
            p.drawEllipse(QPointF(20, 19), k * 3.4, k * 3.4);
        }
        break;
    default: // triangles
        for (int a = 0; a < 4; ++a)
            for (int b = 0; b < 4; ++b) {
                p.setBrush((a + b) % 2 ? c[1] : c[2]);
                // A 4 x 4 grid of cells 9 wide, each holding an upward triangle, with the two
                // colours alternating in a checkerboard.
                const double x = r.left() + a * 9, y = r.top() + b * 9;
                p.drawPolygon(QPolygonF({QPointF(x, y + 9), QPointF(x + 4.5, y), QPointF(x + 9, y + 9)}));
            }
        break;
    }
    p.restore();
    p.setPen(QPen(rim, 1.2));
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
    // Draws a pyramid whose height is 1.1 times its half base. The right half is in the lit colour
    // and the left half darker.
    auto pyr = [&](double cx, double base, double half, const QColor& lit) {
        p.setBrush(lit);
        p.drawPolygon(QPolygonF({QPointF(cx, base - half * 1.1), QPointF(cx + half, base), QPointF(cx, base)}));
        p.setBrush(shade(lit, 0.7));
        p.drawPolygon(QPolygonF({QPointF(cx, base - half * 1.1), QPointF(cx, base), QPointF(cx - half, base)}));
    };
    const QColor stone = QColor(226, 180, 100);
    // The smaller pyramid is drawn first so that the larger one in front overlaps it. The strip of
    // sand drawn next covers both bases.
    pyr(26, 33, 10, shade(stone, 0.9));
    pyr(14, 34, 13, stone);
    p.setBrush(QColor(214, 170, 90));
    p.drawRect(QRectF(0, 33.5, 40, 7));
    // The clip is restored before the frame is stroked, so the outer half of the outline is not
    // cut away.
    p.restore();
    p.setPen(QPen(QColor(90, 60, 20), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(frame);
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

// Footwear of our own: a bunny slipper (1) and a diver's fin (2).
void shoe(QPainter& p, int n)
{
    QPainterPath upper;
    // Any n other than 1 draws the fin; drawDrawing passes only 1 or 2.
    switch (n) {
    case 1: { // a bunny slipper: a plush foot with long ears and a face
        const QColor plush(176, 204, 236), inner(240, 150, 180);
        // The ears are painted before the foot, so the foot covers their lower ends. Each ear gets
        // a pink inner ear inset by 2.
        for (double x : {22.0, 30.0}) {
            QPainterPath ear;
            ear.addEllipse(QRectF(x - 3.5, 2, 7, 17));
            paintShape(p, ear, plush, 1.0);
            flat(p, inset(ear, 2), inner);
        }
        upper.moveTo(2, 34);
        upper.cubicTo(2, 24, 12, 20, 24, 18);
        upper.cubicTo(34, 16, 39, 24, 38, 31);
        upper.lineTo(38, 34);
        upper.closeSubpath();
        paintShape(p, upper, plush, 1.0);
        paintShape(p, box(1, 33, 38, 4, 2), QColor(90, 110, 150), 0.8);
        flat(p, circle(QPointF(25, 24), 1.5), QColor(30, 30, 34));
        flat(p, circle(QPointF(33, 24), 1.5), QColor(30, 30, 34));
        flat(p, circle(QPointF(29, 28), 1.6), inner);
        break;
    }
    default: { // a diver's fin: the foot pocket and its long blade
        QPainterPath blade;
        blade.moveTo(13, 15);
        blade.lineTo(39, 5);
        blade.quadTo(36, 20, 39, 35);
        blade.lineTo(13, 27);
        blade.closeSubpath();
        paintShape(p, blade, QColor(30, 130, 220), 1.0);
        p.setPen(QPen(QColor(140, 200, 250), 1.4));
        p.drawLine(QPointF(15, 18), QPointF(37, 10));
        p.drawLine(QPointF(15, 24), QPointF(37, 30));
        // The foot pocket is painted last, so it covers the narrow end of the blade.
        QPainterPath pocket;
        pocket.addRoundedRect(QRectF(1, 13, 17, 16), 6, 6);
        paintShape(p, pocket, QColor(40, 40, 46), 1.0);
        paintShape(p, circle(QPointF(7, 21), 3.5), QColor(90, 90, 100), 0.5);
        break;
    }
    }
}

// A robin of our own: round body, orange breast, on its legs.
void robin(QPainter& p)
{
    const QColor body(120, 90, 60), breast(236, 110, 40), head(110, 84, 60), wing(90, 66, 46);
    QPainterPath tail, torso, front, cap, pinion, beak;
    tail.addPolygon(QPolygonF({QPointF(30, 22), QPointF(39, 30), QPointF(36, 33), QPointF(27, 27)}));
    torso.addEllipse(QRectF(8, 14, 24, 18));
    front.addEllipse(QRectF(8, 19, 14, 13));
    cap.addEllipse(QRectF(5, 6, 14, 14));
    pinion.addEllipse(QRectF(16, 17, 15, 9));
    beak.addPolygon(QPolygonF({QPointF(6, 11), QPointF(0, 14), QPointF(6, 15.5)}));
    paintShape(p, tail, shade(wing, 0.9), 1.0);
    paintShape(p, torso, body, 1.0);
    p.save();
    // The breast oval is clipped to the torso so its colour does not spill past the body's
    // outline. The wing and head are painted afterwards, over it.
    p.setClipPath(torso);
    paintShape(p, front, breast, 0);
    p.restore();
    paintShape(p, pinion, wing, 1.0);
    paintShape(p, cap, head, 1.0);
    paintShape(p, beak, QColor(240, 170, 40), 0.8);
    p.setPen(QPen(QColor(60, 50, 40), 1.2));
    p.drawLine(QPointF(15, 31), QPointF(15, 37));
    p.drawLine(QPointF(20, 31), QPointF(20, 37));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(QPointF(10, 11), 2.2, 2.2);
    p.setBrush(QColor(15, 15, 15));
    // The pupil sits 0.4 left of the white, turning the eye toward the beak.
    p.drawEllipse(QPointF(9.6, 11), 1.3, 1.3);
}

// A toucan on a branch: an upright black bird under its great bill.
void toucan(QPainter& p)
{
    paintShape(p, strokes({{QPointF(2, 33), QPointF(38, 31)}}, 3.4), QColor(120, 80, 40), 0.6);
    QPainterPath tail;
    tail.addPolygon(QPolygonF({QPointF(27, 28), QPointF(34, 39.5), QPointF(29, 39.5), QPointF(23, 30)}));
    paintShape(p, tail, QColor(30, 30, 34), 0.8);
    QPainterPath body;
    body.addEllipse(QRectF(17, 6, 15, 26));
    paintShape(p, body, QColor(30, 30, 34), 1.0);
    QPainterPath throat;
    throat.addEllipse(QRectF(16.5, 8, 9, 12));
    p.save();
    // The yellow throat and the red band below it are clipped to the black body, so they follow
    // its curve.
    p.setClipPath(body);
    paintShape(p, throat, QColor(250, 230, 120), 0);
    flat(p, box(15, 20, 12, 2.2), QColor(220, 40, 40));
    p.restore();
    QPainterPath bill;
    bill.moveTo(20, 8.5);
    bill.cubicTo(12, 5, 4, 7, 1, 13);
    bill.cubicTo(6, 14, 13, 15, 20, 15.5);
    bill.closeSubpath();
    paintShape(p, bill, QColor(250, 150, 20), 0.9);
    QPainterPath tip;
    // The bill's black tip follows the bill's own upper curve down to its point at (1,13).
    tip.moveTo(5, 8.6);
    tip.cubicTo(3, 9.8, 1.8, 11.2, 1, 13);
    tip.lineTo(5, 13.4);
    tip.closeSubpath();
    flat(p, tip, QColor(30, 30, 34));
    paintShape(p, circle(QPointF(23.5, 10.5), 2.6), QColor(90, 170, 230), 0.4);
    flat(p, circle(QPointF(23.3, 10.5), 1.2), QColor(10, 10, 10));
    paintShape(p, strokes({{QPointF(22, 31), QPointF(21, 34)}, {QPointF(26, 31), QPointF(26, 34)}}, 1.2),
               QColor(80, 110, 160), 0.3);
}

// A woodpecker clinging to a trunk, propped on its stiff tail.
void woodpecker(QPainter& p)
{
    const QPainterPath trunk = box(27, 0, 12, 40, 2);
    paintShape(p, trunk, QColor(140, 96, 56), 0.8);
    p.setPen(QPen(QColor(100, 66, 36), 1));
    for (double y : {7.0, 19.0, 31.0})
        p.drawLine(QPointF(30, y), QPointF(36, y + 3));
    paintShape(p, polygon({QPointF(18, 28), QPointF(27, 38), QPointF(24, 39), QPointF(15, 30)}), QColor(30, 30, 34),
               0.6);
    QPainterPath body;
    // The body is built around the origin so that the 14-degree turn tips it about its own centre
    // before it is moved to (19.5,20). The top of the body (0,-11) ends up about 2.7 to the left,
    // leaning away from the trunk.
    body.addEllipse(QRectF(-5.5, -11, 11, 22));
    QTransform lean;
    lean.translate(19.5, 20);
    lean.rotate(-14);
    body = lean.map(body);
    paintShape(p, body, QColor(30, 30, 34), 1.0);
    p.save();
    // The white belly patch and the spots are clipped to the tilted body so they take its outline.
    p.setClipPath(body);
    flat(p, box(10, 18, 8, 14), QColor(245, 245, 240));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(245, 245, 240));
    for (const QPointF& spot : {QPointF(20, 16), QPointF(22, 21), QPointF(20, 26), QPointF(23, 27)})
        p.drawEllipse(spot, 1.2, 1.2);
    p.restore();
    paintShape(p, circle(QPointF(20, 8), 6), QColor(30, 30, 34), 1.0);
    QPainterPath cheek;
    cheek.addEllipse(QRectF(15.5, 7.5, 7.5, 4));
    flat(p, cheek, QColor(245, 245, 240));
    QPainterPath crown;
    crown.moveTo(14, 7.5);
    crown.cubicTo(14, 0.5, 26, 0.5, 26, 7.5);
    crown.closeSubpath();
    paintShape(p, crown, QColor(220, 30, 40), 0.6);
    paintShape(p, polygon({QPointF(25, 7), QPointF(31.5, 8.5), QPointF(25, 10)}), QColor(70, 70, 76), 0.5);
    flat(p, circle(QPointF(22, 6.5), 1.5), QColor(250, 250, 250));
    flat(p, circle(QPointF(22.2, 6.5), 0.9), QColor(10, 10, 10));
    paintShape(p, strokes({{QPointF(23, 20), QPointF(27.5, 19)}, {QPointF(23, 25), QPointF(27.5, 25)}}, 1.2),
               QColor(90, 90, 96), 0.3);
}

// A hanging seed feeder: a clear tube of seed under its roof, two perches.
void seedFeeder(QPainter& p)
{
    p.setPen(QPen(QColor(110, 110, 116), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(20, 0), QPointF(20, 5));
    paintShape(p, polygon({QPointF(20, 3), QPointF(30, 9), QPointF(10, 9)}), QColor(40, 130, 70), 0.8);
    const QPainterPath tube = box(13, 9, 14, 25, 1.5);
    paintShape(p, tube, QColor(220, 236, 244), 0.8);
    p.save();
    // The seed and its specks are clipped to the tube, so they stay behind its glass.
    p.setClipPath(tube);
    flat(p, box(13, 15, 14, 19), QColor(214, 170, 90));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 80, 40));
    for (int k = 0; k < 14; ++k)
        p.drawEllipse(QPointF(14.5 + (k * 5) % 11, 17 + (k * 7) % 16), 0.9, 0.7);
    p.restore();
    paintShape(p, box(11, 33, 18, 4, 1.5), QColor(40, 130, 70), 0.8);
    paintShape(p, strokes({{QPointF(5, 28), QPointF(13, 28)}, {QPointF(27, 21), QPointF(35, 21)}}, 1.8),
               QColor(150, 150, 156), 0.4);
    flat(p, circle(QPointF(13, 28), 1.6), QColor(60, 60, 66));
    flat(p, circle(QPointF(27, 21), 1.6), QColor(60, 60, 66));
}

// A USB memory stick.
void memoryStick(QPainter& p)
{
    p.save();
    // Everything after this is drawn in a frame turned 35 degrees about the design centre, so the
    // stick's coordinates are those of an upright stick.
    p.translate(20, 20);
    p.rotate(-35);
    paintShape(p, box(-1, -18, 12, 11, 0.5), QColor(214, 218, 226), 0.8);
    flat(p, box(1.5, -15, 2.5, 2.5), QColor(90, 90, 96));
    flat(p, box(6, -15, 2.5, 2.5), QColor(90, 90, 96));
    paintShape(p, box(-4, -8, 18, 27, 3), QColor(40, 110, 200), 1.0);
    flat(p, box(0, 0, 10, 7, 1), QColor(250, 250, 250));
    flat(p, circle(QPointF(5, 13), 1.6), QColor(120, 230, 120));
    p.restore();
}

// The outline of a stamp's paper in the design box, by its shape's name:
// an upright oblong unless named, a triangle standing on its base or on its
// point, a wide oblong, a disc, a diamond, a hexagon, a heart; empty for a
// name of no shape.
QPainterPath stampPaper(const QString& shape)
{
    QPainterPath paper;
    // Pointed and curved shapes return their outline at once. The wide, round and oblong shapes
    // fill paper instead, and any other name leaves it empty.
    if (shape == QLatin1String("triangle"))
        return polygon({QPointF(20, 1), QPointF(39.5, 37), QPointF(0.5, 37)});
    if (shape == QLatin1String("pennant"))
        return polygon({QPointF(0.5, 3), QPointF(39.5, 3), QPointF(20, 39)});
    if (shape == QLatin1String("diamond"))
        return polygon({QPointF(20, 0.5), QPointF(39.5, 20), QPointF(20, 39.5), QPointF(0.5, 20)});
    if (shape == QLatin1String("hexagon"))
        return polygon(
            {QPointF(10, 2), QPointF(30, 2), QPointF(39.5, 20), QPointF(30, 38), QPointF(10, 38), QPointF(0.5, 20)});
    if (shape == QLatin1String("heart"))
        return fitPath(shapePath(Shape::Heart), QRectF(0.5, 1, 39, 38));
    if (shape == QLatin1String("wide"))
        paper.addRect(QRectF(0.5, 7, 39, 26));
    else if (shape == QLatin1String("round"))
        paper.addEllipse(QRectF(1, 1, 38, 38));
    else if (shape.isEmpty() || shape == QLatin1String("oblong"))
        paper.addRect(QRectF(3, 1, 34, 38));
    return paper;
}

// An emoji on a perforated stamp of one of stampPaper()'s shapes: holes
// evenly spaced round its edge, a printed field of the stamp's colour
// inside a white margin, the picture on it.
bool stamp(QPainter& p, const QColor& ground, const QString& emoji, const QString& shape)
{
    const QPainterPath edge = stampPaper(shape);
    if (edge.isEmpty())
        return false;
    QPainterPath paper = edge;
    // One hole for every 4.9 units of the edge's length. For example, the oblong 34 by 38 has a
    // perimeter of 144, which gives 29 holes. Each hole of radius 1.3 is centred on the edge, so
    // half of it bites into the paper.
    const int holes = int(edge.length() / 4.9);
    for (int k = 0; k < holes; ++k)
        paper = paper.subtracted(circle(edge.pointAtPercent(double(k) / holes), 1.3));
    p.setPen(QPen(QColor(120, 110, 100), 0.6));
    p.setBrush(QColor(252, 250, 242));
    p.drawPath(paper);
    p.setPen(Qt::NoPen);
    p.setBrush(ground);
    // Pointed shapes narrow toward their tips, so their printed field is inset further (6.5 rather
    // than 3.6), and the picture takes 0.6 rather than 0.78 of the field's shorter side.
    const bool pointed =
        shape == QLatin1String("triangle") || shape == QLatin1String("pennant") || shape == QLatin1String("heart");
    const QPainterPath field = inset(edge, pointed ? 6.5 : 3.6);
    p.drawPath(field);
    const QRectF r = field.boundingRect();
    const double side = std::min(r.width(), r.height()) * (pointed ? 0.6 : 0.78);
    QPointF centre = r.center();
    // A triangle is widest at its base, so the picture moves down by 18% of the field's height; a
    // pennant is widest at its top, so it moves up by the same amount.
    if (shape == QLatin1String("triangle"))
        centre.ry() += r.height() * 0.18;
    else if (shape == QLatin1String("pennant"))
        centre.ry() -= r.height() * 0.18;
    drawEmoji(p, emoji, QRectF(centre.x() - side / 2, centre.y() - side / 2, side, side));
    return true;
}

// A rubber stamp's print: the picture's outline in one ink.
bool inkStamp(QPainter& p, const QColor& ink, const QString& emoji)
{
    // The silhouette is drawn in every case. The result reports only whether an emoji image of
    // size 16 exists for the text.
    drawSilhouette(p, emoji, DesignBox.adjusted(2, 2, -2, -2), ink);
    return !emojiImage(emoji, 16).isNull();
}

void text(QPainter& p, const QString& t, const QColor& colour)
{
    const QRectF area = DesignBox.adjusted(2, 2, -2, -2);
    QPainterPath path = glyphPath(t, area, Sans);
    // A wide letter (W, M) fitted whole comes out lower than its neighbours
    // and reads as a small letter: letters and figures all stand the full
    // height, a wide one narrowed to fit.
    const QRectF r = path.boundingRect();
    // A single letter or digit that comes out shorter than the area is scaled up vertically only,
    // about the area's centre, until it fills the height. For example, a glyph 24 high in an area
    // 36 high is scaled by 1.5.
    if (t.size() == 1 && t[0].isLetterOrNumber() && r.height() > 0 && r.height() < area.height()) {
        QTransform stretch;
        stretch.translate(area.center().x(), area.center().y());
        stretch.scale(1, area.height() / r.height());
        stretch.translate(-r.center().x(), -r.center().y());
        path = stretch.map(path);
    }
    p.setPen(QPen(shade(colour, 0.5), 1.2));
    p.setBrush(colour);
    p.drawPath(path);
}

// A zero struck through, as on displays and terminals, so that it does not
// read as a 6, a 9 or the letter O at a glance.
void slashedZero(QPainter& p, const QColor& colour)
{
    // The zero is fitted into the same area as text() uses, so it matches the other characters in
    // size.
    const QPainterPath digit = glyphPath(QStringLiteral("0"), DesignBox.adjusted(2, 2, -2, -2), Sans);
    const QRectF r = digit.boundingRect();
    QPainterPath slash;
    slash.moveTo(r.left() + r.width() * 0.12, r.bottom() - r.height() * 0.12);
    slash.lineTo(r.right() - r.width() * 0.12, r.top() + r.height() * 0.12);
    QPainterPathStroker stroker;
    // The slash runs from lower left to upper right, inset by 12% at each end, and is stroked at
    // 26% of the digit's width. It is then cut to an oval one unit inside the digit's box, so its
    // ends stay within the zero's outer edge.
    stroker.setWidth(r.width() * 0.26);
    stroker.setCapStyle(Qt::FlatCap);
    p.setPen(QPen(shade(colour, 0.5), 1.2));
    p.setBrush(colour);
    // Uniting the slash with the digit and simplifying the result gives a single outline, so the
    // pen does not draw the slash's edges across the zero's stroke.
    p.drawPath(digit
                   .united(stroker.createStroke(slash).intersected([&] {
                       QPainterPath inside;
                       inside.addEllipse(r.adjusted(1, 1, -1, -1));
                       return inside;
                   }()))
                   .simplified());
}

// Draws a drawing token's parts (kind first) in the design box; false for a
// kind, or a name of the nature drawings, that no drawing has, so a mistyped
// token is refused rather than drawn as a blank face.
bool drawDrawing(QPainter& p, const QStringList& part)
{
    // Splitting a string always yields at least one part, so part[0] exists. The number defaults
    // to 1 when it is missing; a part that is not a number reads as 0.
    const QString& kind = part[0];
    const int n = part.size() > 1 ? part[1].toInt() : 1;
    // Kinds drawn here end at the final return true. Kinds handed to other files, and stamp and
    // inkstamp, return their callee's result. A kind with too few parts, a bird or shoe number out
    // of range, or a name not listed here falls through to drawEmblem with the whole part list.
    if (kind == QLatin1String("mj"))
        mahjong(p, n);
    else if (kind == QLatin1String("text") && part.size() > 2)
        text(p, part[1], hex(part[2]));
    else if (kind == QLatin1String("zero") && part.size() > 1)
        slashedZero(p, hex(part[1]));
    else if (kind == QLatin1String("han") && part.size() > 2) {
        p.setPen(QPen(shade(hex(part[2]), 0.5), 1.0));
        p.setBrush(hex(part[2]));
        p.drawPath(glyphPath(part[1], DesignBox.adjusted(2, 2, -2, -2), Han));
    } else if (kind == QLatin1String("stamp") && part.size() > 2)
        return stamp(p, hex(part[1]), part[2], part.value(3));
    else if (kind == QLatin1String("inkstamp") && part.size() > 2)
        return inkStamp(p, hex(part[1]), part[2]);
    else if (kind == QLatin1String("plaque") && part.size() > 4)
        plaque(p, part[1], hex(part[2]), hex(part[3]), part[4]);
    else if (kind == QLatin1String("pattern"))
        pattern(p, n);
    else if (kind == QLatin1String("pyramid"))
        pyramid(p);
    else if (kind == QLatin1String("road"))
        return drawRoadFace(p, part.value(1));
    else if (kind == QLatin1String("element"))
        element(p);
    else if (kind == QLatin1String("shoe") && n >= 1 && n <= 2)
        shoe(p, n);
    else if (kind == QLatin1String("bird") && n == 1)
        robin(p);
    else if (kind == QLatin1String("bird") && n == 2)
        toucan(p);
    else if (kind == QLatin1String("bird") && n == 3)
        woodpecker(p);
    else if (kind == QLatin1String("bird") && n == 4)
        seedFeeder(p);
    else if (kind == QLatin1String("usb"))
        memoryStick(p);
    else if (kind == QLatin1String("nature"))
        return drawNatureFace(p, part.value(1), part.value(2).toInt());
    else if (kind == QLatin1String("thing"))
        return drawThing(p, part.value(1));
    else if (kind == QLatin1String("mask"))
        return drawMask(p, part.value(1));
    else if (kind == QLatin1String("building"))
        return drawBuilding(p, part.value(1));
    else if (kind == QLatin1String("birdlife"))
        return drawBirdLife(p, part.value(1));
    else if (kind == QLatin1String("africa"))
        return drawAfricanArt(p, part.value(1));
    else
        return drawEmblem(p, part);
    return true;
}

} // namespace

bool faceTokenDrawable(const QString& token)
{
    // An emoji token is drawable when an emoji image of size 16 exists for it.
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
    // The save and restore keep the antialiasing hint and the transform from leaking into the
    // caller's painter.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (!token.startsWith(QLatin1Char('#'))) {
        drawEmoji(p, token, box);
        p.restore();
        return;
    }
    // Moves the origin to the box's corner, then scales by box size over Design, so the design
    // square fills the box. For example, a box 80 wide gets an x scale of 80 / Design. Passing
    // true combines this with the painter's current transform rather than replacing it.
    QTransform map;
    map.translate(box.left(), box.top());
    map.scale(box.width() / Design, box.height() / Design);
    p.setTransform(map, true);
    drawDrawing(p, token.mid(1).split(QLatin1Char(':')));
    p.restore();
}

bool drawNamed(const NamedDrawings& drawings, QPainter& p, const QString& name)
{
    // A name missing from the table draws nothing and returns false, so callers can refuse it.
    const auto found = drawings.find(name);
    if (found == drawings.end())
        return false;
    found->second(p);
    return true;
}

} // namespace datagen::art
