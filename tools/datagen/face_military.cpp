// Military insignia and the things of the services in five sets of 36, each
// set its own kind of thing and each face its own outline: embroidered
// sleeve patches of fifteen cuts and of their emblems' own outlines; medals
// and decorations with the aircraft of the air arm; badges of rank with the
// navy's ships and gear; colours and standards with the army's kit and
// vehicles; and the metal badges of the arms of service.

#include "art.h"
#include "emoji.h"
#include "face_paint.h"
#include "shapes.h"

#include <QLinearGradient>

#include <array>
#include <cmath>

namespace datagen::art
{

namespace
{

const QColor Gold(232, 185, 35);
const QColor Silver(206, 210, 216);
const QColor Bronze(190, 120, 55);
const QColor Navy(24, 40, 96);
const QColor Scarlet(190, 24, 36);
const QColor Olive(84, 96, 50);
const QColor Ink(26, 26, 30);
const QColor Cream(246, 240, 222);

// Whether the emoji font has a picture for `emoji`: a face drawn from one it
// lacks would be blank.
bool known(const QString& emoji)
{
    return !emojiImage(emoji, 8).isNull();
}

// The thing named at `i` of a list, drawn; false past the list's end, so a
// set that counts more faces than its lists hold is refused.
bool drawnThing(QPainter& p, const QStringList& names, int i)
{
    return i < names.size() && drawServiceThing(p, names[i]);
}

// A shape turned by `angle` degrees about `centre`.
QPainterPath turned(const QPainterPath& path, double angle, const QPointF& centre)
{
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.rotate(angle);
    t.translate(-centre.x(), -centre.y());
    return t.map(path);
}

// Metal: a filled outline with a bright and a dark side.
void paintMetal(QPainter& p, const QPainterPath& path, const QColor& metal, double rim = 0.8)
{
    const QRectF r = path.boundingRect();
    QLinearGradient g(r.topLeft(), r.bottomRight());
    paintLit(p, path, g, metal, rim);
}

// A five-pointed star, point up, of radius r.
QPainterPath star(const QPointF& c, double r)
{
    return fitPath(starPath(5, 1, 0.42), QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r));
}

// ---------------------------------------------------------------- sleeve patches

// The fifteen cuts of a sleeve patch.
QPainterPath patchCut(int cut)
{
    QPainterPath path;
    switch (cut % 15) {
    case 0:
        path = heaterShield(QRectF(3, 1, 34, 38));
        break;
    case 1:
        path.addEllipse(QRectF(1, 1, 38, 38));
        break;
    case 2:
        path.addEllipse(QRectF(7, 0, 26, 40));
        break;
    case 3: // an arrowhead
        path = polygon(
            {QPointF(20, 0), QPointF(35, 26), QPointF(31, 40), QPointF(20, 34), QPointF(9, 40), QPointF(5, 26)});
        break;
    case 4: // a spade
        path.moveTo(20, 40);
        path.cubicTo(8, 30, 2, 22, 3, 13);
        path.cubicTo(4, 3, 14, 0, 20, 0);
        path.cubicTo(26, 0, 36, 3, 37, 13);
        path.cubicTo(38, 22, 32, 30, 20, 40);
        break;
    case 5:
        path = fitPath(regularPolygon(6, 1, 0), DesignBox);
        break;
    case 6:
        path = polygon({QPointF(20, 0), QPointF(38, 20), QPointF(20, 40), QPointF(2, 20)});
        break;
    case 7:
        path.addRoundedRect(QRectF(3, 5, 34, 30), 6, 6);
        break;
    case 8: // a keystone
        path = polygon({QPointF(1, 3), QPointF(39, 3), QPointF(31, 37), QPointF(9, 37)});
        break;
    case 9: // a triangle, point down
        path = polygon({QPointF(1, 3), QPointF(39, 3), QPointF(20, 39)});
        break;
    case 10: // a disc under an arched tab
        path.addEllipse(QRectF(6, 10, 28, 28));
        path.moveTo(3, 13);
        path.arcTo(QRectF(3, 0, 34, 26), 180, -180);
        path.lineTo(31, 13);
        path.arcTo(QRectF(9, 6, 22, 16), 0, 180);
        path.closeSubpath();
        path = path.simplified();
        break;
    case 11: // a square under a straight tab
        path.addRect(QRectF(6, 14, 28, 25));
        path.addRect(QRectF(2, 1, 36, 9));
        break;
    case 12:
        path = fitPath(starPath(5, 1, 0.5), DesignBox);
        break;
    case 13: // a cross with splayed arms
        path =
            polygon({QPointF(14, 0), QPointF(26, 0), QPointF(22, 14), QPointF(26, 18), QPointF(40, 14), QPointF(40, 26),
                     QPointF(26, 22), QPointF(22, 26), QPointF(26, 40), QPointF(14, 40), QPointF(18, 26),
                     QPointF(14, 22), QPointF(0, 26), QPointF(0, 14), QPointF(14, 18), QPointF(18, 14)});
        break;
    default: // a wide oval
        path.addEllipse(QRectF(0, 8, 40, 24));
        break;
    }
    return path;
}

// Where a patch's charge goes.
QRectF patchCharge(int cut)
{
    static const std::array<QRectF, 15> areas{{
        QRectF(10, 6, 20, 20),
        QRectF(9, 9, 22, 22),
        QRectF(12, 9, 16, 22),
        QRectF(12, 12, 16, 16),
        QRectF(11, 7, 18, 18),
        QRectF(11, 10, 18, 20),
        QRectF(13, 13, 14, 14),
        QRectF(10, 10, 20, 20),
        QRectF(10, 8, 20, 20),
        QRectF(12, 6, 16, 16),
        QRectF(12, 16, 16, 16),
        QRectF(11, 17, 18, 19),
        QRectF(14, 14, 12, 12),
        QRectF(13, 13, 14, 14),
        QRectF(12, 11, 16, 18),
    }};
    return areas[std::size_t(cut % 15)];
}

// An embroidered patch: a stitched rim, a field and a charge, on fifteen
// cuts of their own; then patches cut to their emblem's own outline, with a
// merrowed edge all round it.
bool sleevePatch(QPainter& p, int i)
{
    constexpr int Cuts = 15;
    if (i < Cuts) {
        // Emoji lists: clang-format measures their width differently on each pass.
        // clang-format off
        static const QStringList charges = QString::fromUtf8(
            "🦅 🐺 🐻 🐗 🦁 🐂 🐉 ⚓ 🦈 🚁 🪂 🐎 🏰 🔥 ⚔️").split(QLatin1Char(' '));
        // clang-format on
        static const std::array<QColor, 6> fields{Navy, Scarlet, Olive, QColor(20, 90, 70), QColor(90, 30, 100), Ink};
        const int cut = i;
        const QColor charge = i % 3 == 1 ? Silver : Gold;
        const QPainterPath outline = patchCut(cut);
        paintShape(p, outline, Gold, 0.8);
        p.setPen(Qt::NoPen);
        p.setBrush(fields[std::size_t(i) % fields.size()]);
        p.drawPath(inset(outline, 2.4));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(shade(Gold, 0.7), 0.5, Qt::DashLine));
        p.drawPath(inset(outline, 1.2));
        drawSilhouette(p, charges[i], patchCharge(cut), charge);
        return known(charges[i]);
    }
    // clang-format off
    static const QStringList shapes = QString::fromUtf8(
        "⚡ 🏔️ 🔥 💀 🍁 🌵 ✈️ 🐆 🦬 💥 🦖 🐢 🐙 🦇 🕷️ 🦈 🌋 🦘 🐫 🦀 🐧").split(QLatin1Char(' '));
    // clang-format on
    static const std::array<QColor, 7> fields{QColor(240, 200, 60),  QColor(150, 200, 230), QColor(250, 150, 50),
                                              QColor(170, 210, 130), QColor(236, 230, 210), QColor(230, 90, 80),
                                              QColor(200, 170, 230)};
    static const std::array<QColor, 3> edges{Navy, Ink, QColor(120, 20, 30)};
    const int k = i - Cuts;
    if (k >= shapes.size())
        return false;
    const QString emblem = shapes[k];
    const QRectF box = DesignBox.adjusted(3.5, 3.5, -3.5, -3.5);
    const QColor edge = edges[std::size_t(k) % edges.size()];
    for (int step = 0; step < 16; ++step) {
        const double a = step * M_PI / 8;
        drawSilhouette(p, emblem, box.translated(2.6 * std::cos(a), 2.6 * std::sin(a)), edge);
    }
    tintedEmoji(p, emblem, box, fields[std::size_t(k) % fields.size()]);
    return known(emblem);
}

// ---------------------------------------------------------------- medals and decorations

const QColor Purple(110, 30, 110);
const QColor Green(30, 110, 60);
const QColor Blue(60, 150, 210);
const QColor Leaf(70, 130, 60);

// A ribbon of three stripes across its width: its ground, a broad middle
// band and a narrow centre line.
void stripedRibbon(QPainter& p, const QPainterPath& band, const std::array<QColor, 3>& stripes)
{
    const QRectF across = band.boundingRect();
    paintShape(p, band, stripes[0], 0.7);
    p.save();
    p.setClipPath(band, Qt::IntersectClip);
    p.setPen(Qt::NoPen);
    p.setBrush(stripes[1]);
    p.drawRect(QRectF(across.left() + across.width() * 0.3, across.top(), across.width() * 0.4, across.height()));
    p.setBrush(stripes[2]);
    p.drawRect(
        QRectF(across.center().x() - across.width() * 0.07, across.top(), across.width() * 0.14, across.height()));
    p.restore();
}

// A cross whose straight arms widen to their ends, `r` from its centre to
// each end.
QPainterPath crossPattee(const QPointF& c, double r)
{
    const double n = r * 0.2, w = r * 0.55;
    return polygon({c + QPointF(-n, -n), c + QPointF(-w, -r), c + QPointF(w, -r), c + QPointF(n, -n),
                    c + QPointF(r, -w), c + QPointF(r, w), c + QPointF(n, n), c + QPointF(w, r), c + QPointF(-w, r),
                    c + QPointF(-n, n), c + QPointF(-r, w), c + QPointF(-r, -w)});
}

// A Maltese cross in `r`: four arms, each with a notch at its end.
QPainterPath malteseCross(const QRectF& r)
{
    const QPainterPath arm = polygon({QPointF(0, -0.1), QPointF(-0.45, -1), QPointF(0, -0.72), QPointF(0.45, -1)});
    QPainterPath path;
    for (int k = 0; k < 4; ++k)
        path = path.united(turned(arm, k * 90, QPointF(0, 0)));
    return fitPath(path, r);
}

// The first half of the decorations: medals on their ribbons, each ribbon
// worn its own way and each medal its own outline, and the orders' stars,
// collars and ribbons.
bool medal(QPainter& p, int i)
{
    switch (i) {
    case 0: { // a round medal with an eagle, on a short ribbon under its brooch bar
        stripedRibbon(p, box(13, 0, 14, 12), {Scarlet, Cream, Navy});
        paintMetal(p, box(11, 10.5, 18, 2.6), Gold, 0.5);
        paintMetal(p, circle(QPointF(20, 26.8), 12.6), Gold);
        const QString eagle = QString::fromUtf8("🦅");
        drawSilhouette(p, eagle, QRectF(11, 18, 18, 17), shade(Gold, 0.5));
        return known(eagle);
    }
    case 1: { // a white Maltese cross under a ribbon folded to a point
        stripedRibbon(p, polygon({QPointF(11, 0), QPointF(29, 0), QPointF(29, 7), QPointF(20, 14), QPointF(11, 7)}),
                      {Green, Gold, Green});
        const QPainterPath cross = malteseCross(QRectF(6, 12, 28, 28));
        paintMetal(p, cross, Gold);
        paintShape(p, inset(cross, 2.2), Cream, 0);
        paintShape(p, circle(QPointF(20, 26), 3.6), Scarlet, 0.5);
        return true;
    }
    case 2: { // a star on a neck ribbon
        paintShape(p, strokes({{QPointF(3, 0), QPointF(17, 14)}, {QPointF(37, 0), QPointF(23, 14)}}, 5.5), Blue, 0.7);
        paintShape(p, box(15, 11, 10, 6, 1.5), Blue, 0.7);
        const QPainterPath s = fitPath(starPath(5, 1, 0.42), QRectF(5, 15, 30, 25));
        paintMetal(p, s, Gold);
        paintShape(p, circle(s.boundingRect().center() + QPointF(0, 1.6), 3.6), Green, 0.5);
        return true;
    }
    case 3: { // a purple heart hung from a bow
        for (int side : {-1, 1})
            paintShape(p, polygon({QPointF(20, 5.5), QPointF(20 + side * 15, 0), QPointF(20 + side * 15, 11)}), Purple,
                       0.7);
        paintShape(p, box(16.5, 2, 7, 7, 1.5), shade(Purple, 1.3), 0.6);
        const QPainterPath heart = fitPath(shapePath(Shape::Heart), QRectF(5, 12, 30, 28));
        paintMetal(p, heart, Gold);
        paintShape(p, inset(heart, 2.6), Purple, 0);
        return true;
    }
    case 4: { // a black cross, its arms widening to their ends, with a silver edge
        const QPainterPath cross = crossPattee(QPointF(20, 21.5), 17.5);
        p.setPen(QPen(shade(Silver, 0.5), 1.4));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(20, 2.6), 2, 2);
        paintMetal(p, cross, Silver);
        paintShape(p, inset(cross, 2.4), Ink, 0);
        return true;
    }
    case 5: { // four medals of their own shapes on one brooch bar
        static const std::array<std::array<QColor, 3>, 4> ribbons{{
            {Scarlet, Cream, Navy},
            {Green, Gold, Green},
            {Purple, Cream, Purple},
            {Blue, Cream, Scarlet},
        }};
        for (int k = 0; k < 4; ++k) {
            const double x = 2.5 + k * 9;
            stripedRibbon(p, box(x, 4, 8, 15), ribbons[std::size_t(k)]);
            const QPointF c(x + 4, 24);
            QPainterPath body;
            if (k == 0)
                body = circle(c, 4.6);
            else if (k == 1)
                body = crossPattee(c, 5);
            else if (k == 2)
                body = star(c, 5.4);
            else
                body = polygon({c + QPointF(0, -5.5), c + QPointF(4, 0), c + QPointF(0, 5.5), c + QPointF(-4, 0)});
            paintMetal(p, body, k % 2 ? Silver : k ? Bronze : Gold, 0.6);
        }
        paintMetal(p, box(1.5, 2, 37, 3.2, 1), Gold, 0.5);
        return true;
    }
    case 6: { // an order's breast star
        QPainterPath rays;
        for (int k = 0; k < 8; ++k) {
            QTransform t;
            t.translate(20, 20);
            t.rotate(k * 45);
            rays = rays.united(t.map(polygon({QPointF(0, -19.5), QPointF(4.5, -5), QPointF(-4.5, -5)})));
        }
        paintMetal(p, rays, Silver);
        paintShape(p, circle(QPointF(20, 20), 7.5), Scarlet, 0.6);
        paintMetal(p, circle(QPointF(20, 20), 4), Gold, 0.4);
        return true;
    }
    case 7: { // a rack of ribbons, three rows of three
        static const std::array<QColor, 9> colours{Scarlet, Navy, Green, Gold, Cream, Purple, QColor(240, 130, 30),
                                                   Blue,    Ink};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) {
                paintShape(p, box(2 + c * 12.2, 8 + r * 8.6, 11.6, 7.6), colours[std::size_t((r * 3 + c) * 4 % 9)],
                           0.5);
                p.setPen(Qt::NoPen);
                p.setBrush(colours[std::size_t((r * 3 + c) * 4 % 9 + 3) % 9]);
                p.drawRect(QRectF(6.5 + c * 12.2, 8 + r * 8.6, 2.6, 7.6));
            }
        return true;
    }
    default: { // an order's collar: a chain of links and its badge
        QPainterPath links;
        for (int k = 0; k < 9; ++k) {
            const double a = M_PI * (1.05 - k * 0.1375);
            links = links.united(circle(QPointF(20 + 17 * std::cos(a), 4 + 14 * std::sin(a)), 2.6));
        }
        paintMetal(p, links, Gold, 0.5);
        paintMetal(p, crossPattee(QPointF(20, 30.5), 8.5), Gold);
        paintShape(p, circle(QPointF(20, 30.5), 2.6), Scarlet, 0.4);
        return true;
    }
    }
}

// The second half: the dress of ceremony and the tokens of honour, each
// its own outline.
void honour(QPainter& p, int i)
{
    switch (i) {
    case 0: { // a gilt gorget on its cords, a crowned star on it
        for (double x : {4.0, 36.0})
            paintShape(p, strokes({{QPointF(x, 0), QPointF(x, 8)}}, 1.6), Navy, 0.4);
        const QPainterPath plate = circle(QPointF(20, 16), 19).subtracted(circle(QPointF(20, 6), 17));
        paintMetal(p, plate, Gold);
        paintMetal(p, star(QPointF(20, 28.5), 4.4), Silver, 0.5);
        for (double x : {4.5, 35.5})
            paintShape(p, circle(QPointF(x, 8.5), 3.2), Navy, 0.6);
        return;
    }
    case 1: { // a sword of honour, point up, with its knot
        QPainterPath cord;
        cord.moveTo(21, 31);
        cord.cubicTo(27, 31, 30, 32, 29, 35);
        QPainterPathStroker stroker;
        stroker.setWidth(1.4);
        paintMetal(p, stroker.createStroke(cord), Gold, 0.3);
        paintMetal(p, polygon({QPointF(27, 34.5), QPointF(31, 34.5), QPointF(32.5, 40), QPointF(25.5, 40)}), Gold, 0.5);
        const QPainterPath blade =
            polygon({QPointF(17.6, 28), QPointF(17.6, 6.5), QPointF(20, 0.8), QPointF(22.4, 6.5), QPointF(22.4, 28)});
        paintMetal(p, blade, Silver);
        paintShape(p, strokes({{QPointF(20, 7), QPointF(20, 26)}}, 0.8), shade(Silver, 0.6), 0);
        paintShape(p, box(18, 30, 4, 7.5, 1), Ink, 0.4);
        paintMetal(
            p,
            box(8.5, 27, 23, 3.6, 1.5).united(circle(QPointF(8.5, 28.8), 2.4)).united(circle(QPointF(31.5, 28.8), 2.4)),
            Gold, 0.6);
        paintMetal(p, circle(QPointF(20, 38.2), 2), Gold, 0.5);
        return;
    }
    case 2: { // a plumed helmet, seen from the side
        QPainterPath plume;
        plume.moveTo(13, 10);
        plume.cubicTo(19, 1, 33, 1, 38, 12);
        plume.cubicTo(39.5, 20, 38.5, 30, 37, 38);
        plume.lineTo(32.5, 38);
        plume.cubicTo(33.5, 28, 33, 18, 28, 13);
        plume.cubicTo(24, 10, 18, 10.5, 13, 10);
        plume.closeSubpath();
        paintShape(p, plume, Scarlet, 0.7);
        QPainterPath skull;
        skull.moveTo(7, 31);
        skull.cubicTo(6, 18, 12, 11, 20, 11);
        skull.cubicTo(28, 11, 33, 18, 32, 29);
        skull.lineTo(35, 34);
        skull.lineTo(27, 33);
        skull.lineTo(12, 33);
        skull.lineTo(2, 35);
        skull.closeSubpath();
        paintMetal(p, skull, Silver);
        QPainterPath comb;
        comb.moveTo(9, 18);
        comb.cubicTo(12, 8, 26, 6, 31, 17);
        QPainterPathStroker stroker;
        stroker.setWidth(3.2);
        paintMetal(p, stroker.createStroke(comb), Gold, 0.5);
        paintMetal(p, star(QPointF(19, 23), 5), Gold, 0.5);
        paintMetal(p, strokes({{QPointF(21, 30), QPointF(17, 39)}}, 2.2), Gold, 0.4);
        return;
    }
    case 3: { // a laurel wreath tied with a ribbon
        QPainterPath leaves;
        for (int side : {-1, 1})
            for (int k = 0; k < 8; ++k) {
                const double t = 0.5 + k * 0.3;
                for (int layer : {-1, 1}) {
                    const double r = 14 + layer * 2.2;
                    QTransform at;
                    at.translate(20 + side * r * std::sin(t), 20 + r * std::cos(t));
                    at.rotate(-side * t * 180 / M_PI + side * layer * 30);
                    QPainterPath leaf;
                    leaf.addEllipse(QRectF(-4.5, -1.9, 9, 3.8));
                    leaves = leaves.united(at.map(leaf));
                }
            }
        paintShape(p, leaves, Leaf, 0.6);
        for (int side : {-1, 1}) {
            paintShape(p, polygon({QPointF(20, 34), QPointF(20 + side * 7, 40), QPointF(20 + side * 3, 40)}), Scarlet,
                       0.5);
            paintShape(p, polygon({QPointF(20, 34), QPointF(20 + side * 8, 30.5), QPointF(20 + side * 8, 37.5)}),
                       Scarlet, 0.5);
        }
        paintShape(p, circle(QPointF(20, 34), 2.2), shade(Scarlet, 0.8), 0.4);
        return;
    }
    case 4: { // a rosette of pleated ribbon with its two tails
        for (int side : {-1, 1})
            paintShape(p,
                       polygon({QPointF(20 - side * 3, 20), QPointF(20 + side * 9, 39.5), QPointF(20 + side * 6, 36.5),
                                QPointF(20 + side * 3, 39.5), QPointF(20 - side * 2, 23)}),
                       Scarlet, 0.6);
        paintShape(p, fitPath(starPath(28, 1, 0.88), QRectF(4, 1, 32, 32)), Navy, 0.6);
        paintShape(p, circle(QPointF(20, 17), 10.5), Cream, 0.4);
        paintShape(p, circle(QPointF(20, 17), 6.5), Scarlet, 0.4);
        paintMetal(p, circle(QPointF(20, 17), 2.6), Gold, 0.4);
        return;
    }
    case 5: { // a regiment's crest: a crown over a garter with a star, a scroll below
        paintMetal(p, fitPath(shapePath(Shape::Crown), QRectF(11, 0.5, 18, 10)), Gold, 0.6);
        QPainterPath garter;
        garter.addEllipse(QRectF(8, 9.5, 24, 23));
        paintShape(p, garter, Navy, 0.8);
        QPainterPath field;
        field.addEllipse(QRectF(12.5, 14, 15, 14));
        paintShape(p, field, Scarlet, 0.5);
        paintMetal(p, star(QPointF(20, 21.3), 5.2), Gold, 0.4);
        for (int side : {-1, 1})
            paintShape(
                p,
                polygon({QPointF(20 + side * 12, 31), QPointF(20 + side * 19, 30.5), QPointF(20 + side * 16.5, 34.5),
                         QPointF(20 + side * 19, 38.5), QPointF(20 + side * 12, 38)}),
                shade(Cream, 0.8), 0.6);
        paintShape(p, box(7, 30, 26, 7), Cream, 0.7);
        return;
    }
    case 6: { // a field marshal's baton
        p.save();
        QTransform t;
        t.translate(20, 20);
        t.rotate(-45);
        p.setTransform(t, true);
        paintShape(p, box(-18, -5.2, 36, 10.4, 2), Scarlet, 0.8);
        for (double x : {-9.0, 0.0, 9.0})
            paintMetal(p, star(QPointF(x, 0), 3.6), Gold, 0.4);
        for (double x : {-23.0, 17.0})
            paintMetal(p, box(x, -6.2, 6, 12.4, 2), Gold, 0.6);
        p.restore();
        return;
    }
    case 7: { // a flier's wings with a crowned badge
        for (int side : {-1, 1}) {
            const auto at = [side](double x, double y) { return QPointF(20 + side * x, y); };
            const QPainterPath wing = polygon({at(4, 15), at(12, 12), at(20, 6.5), at(18.5, 13), at(14.5, 15.5),
                                               at(16, 19), at(11, 21), at(12, 25), at(5, 28)});
            paintMetal(p, wing, Silver);
            paintShape(p, strokes({{at(7, 18.5), at(16, 14)}, {at(7, 23.5), at(12, 21)}}, 0.8), shade(Silver, 0.6), 0);
        }
        paintShape(p, circle(QPointF(20, 21), 7), Navy, 0.6);
        p.setPen(QPen(Gold, 1.4));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(20, 21), 5.2, 5.2);
        paintMetal(p, fitPath(shapePath(Shape::Crown), QRectF(14, 6, 12, 8)), Gold, 0.5);
        return;
    }
    case 8: { // a medal in its open case
        paintShape(p, polygon({QPointF(6, 2), QPointF(34, 2), QPointF(37, 16), QPointF(3, 16)}), Navy, 0.8);
        paintShape(p, polygon({QPointF(9, 5), QPointF(31, 5), QPointF(33, 13.5), QPointF(7, 13.5)}), Cream, 0.4);
        paintShape(p, box(2, 17, 36, 21, 2), Navy, 0.8);
        paintShape(p, box(5, 20, 30, 15, 1), Scarlet, 0.4);
        stripedRibbon(p, box(16, 20, 8, 6.5), {Green, Gold, Green});
        paintMetal(p, circle(QPointF(20, 30), 4.6), Gold, 0.6);
        return;
    }
    case 9: { // a cuirass: a breastplate with its brass shoulder scales
        for (double x : {11.0, 29.0})
            paintMetal(p, strokes({{QPointF(x, 0.5), QPointF(x, 7)}}, 3.6, Qt::FlatCap), Gold, 0.5);
        QPainterPath plate;
        plate.moveTo(14, 4);
        plate.quadTo(20, 11, 26, 4);
        plate.lineTo(33, 6);
        plate.cubicTo(36, 12, 35, 20, 31, 26);
        plate.lineTo(34, 38);
        plate.lineTo(6, 38);
        plate.lineTo(9, 26);
        plate.cubicTo(5, 20, 4, 12, 7, 6);
        plate.closeSubpath();
        paintMetal(p, plate, Silver);
        paintShape(p, strokes({{QPointF(20, 10), QPointF(20, 35)}}, 0.9), shade(Silver, 0.6), 0);
        paintMetal(p, box(8, 25.5, 24, 3, 1), Gold, 0.4);
        for (double x : {9.0, 31.0})
            paintMetal(p, circle(QPointF(x, 10), 1.4), Gold, 0.3);
        return;
    }
    case 10: { // a remembrance poppy with its leaf
        paintShape(p, strokes({{QPointF(21, 26), QPointF(28, 39)}}, 2.2), Leaf, 0.4);
        QTransform at;
        at.translate(31, 32);
        at.rotate(-35);
        QPainterPath leaf;
        leaf.addEllipse(QRectF(-6, -2.6, 12, 5.2));
        paintShape(p, at.map(leaf), Leaf, 0.5);
        QPainterPath petals;
        for (int k = 0; k < 4; ++k) {
            const double a = M_PI / 4 + k * M_PI / 2;
            petals = petals.united(circle(QPointF(19 + 7.5 * std::cos(a), 17 + 7.5 * std::sin(a)), 9));
        }
        paintShape(p, petals, Scarlet, 0.8);
        paintShape(p, circle(QPointF(19, 17), 5), Ink, 0);
        paintShape(p, circle(QPointF(19, 17), 1.8), Leaf, 0);
        return;
    }
    default: { // a shako with its plate and plume
        paintShape(p, polygon({QPointF(11, 8), QPointF(29, 8), QPointF(27, 33), QPointF(13, 33)}), Ink, 0.6);
        QPainterPath peak;
        peak.moveTo(12, 32);
        peak.quadTo(20, 35, 28, 32);
        peak.lineTo(31, 35);
        peak.quadTo(20, 40, 7, 36);
        peak.closeSubpath();
        paintShape(p, peak, Ink, 0.6);
        paintMetal(p, box(10.5, 7, 19, 3, 1), Gold, 0.4);
        QPainterPath plume;
        plume.addEllipse(QRectF(16.5, 0, 7, 9));
        paintShape(p, plume, Cream, 0.6);
        paintMetal(p, fitPath(starPath(8, 1, 0.55), QRectF(13.5, 14, 13, 13)), Gold, 0.5);
        QPainterPath chain;
        chain.moveTo(13, 27);
        chain.quadTo(20, 31, 27, 27);
        QPainterPathStroker stroker;
        stroker.setWidth(1.4);
        paintMetal(p, stroker.createStroke(chain), Gold, 0.3);
        return;
    }
    }
}

// Medals and decorations, each its own outline: medals on ribbons worn five
// ways, an order's star, collar and ribbons, the dress of ceremony and the
// tokens of honour; and the aircraft of the air arm, drawn and in its grey.
bool decoration(QPainter& p, int i)
{
    constexpr int Medals = 9, Honours = 12;
    // Emoji lists: clang-format measures their width differently on each pass.
    // clang-format off
    static const QStringList tokens = QString::fromUtf8("📜 🏆").split(QLatin1Char(' '));
    static const QStringList aircraft = QString::fromUtf8("✈️ 🚀 🚁 🪂 🛰️ 🎈").split(QLatin1Char(' '));
    static const QStringList drawn = QStringLiteral("jet fighter|bomber|biplane|airship|propeller|drone|windsock")
        .split(QLatin1Char('|'));
    // clang-format on
    if (i < Medals)
        return medal(p, i);
    i -= Medals;
    if (i < Honours) {
        honour(p, i);
        return true;
    }
    i -= Honours;
    if (i < int(tokens.size())) {
        drawEmoji(p, tokens[i], DesignBox.adjusted(2, 1, -2, -1));
        return known(tokens[i]);
    }
    i -= int(tokens.size());
    if (i < int(aircraft.size())) {
        tintedEmoji(p, aircraft[i], DesignBox.adjusted(2, 2, -2, -2), QColor(120, 150, 190));
        return known(aircraft[i]);
    }
    return drawnThing(p, drawn, i - int(aircraft.size()));
}

// ---------------------------------------------------------------- badges of rank

// A chevron of the badges of rank, its point up, centred at x = 20 with its
// point at y.
QPainterPath chevron(double y, double width = 30, double depth = 9, double thickness = 3.2)
{
    QPainterPath line;
    line.moveTo(20 - width / 2, y + depth);
    line.lineTo(20, y);
    line.lineTo(20 + width / 2, y + depth);
    QPainterPathStroker stroker;
    stroker.setWidth(thickness);
    stroker.setJoinStyle(Qt::MiterJoin);
    stroker.setCapStyle(Qt::FlatCap);
    return stroker.createStroke(line);
}

// A rocker: the arc under the chevrons of the senior ranks.
QPainterPath rocker(double y, double thickness = 3.2)
{
    QPainterPath line;
    line.moveTo(5, y - 5);
    line.quadTo(20, y + 5, 35, y - 5);
    QPainterPathStroker stroker;
    stroker.setWidth(thickness);
    stroker.setCapStyle(Qt::FlatCap);
    return stroker.createStroke(line);
}

// Badges of rank, one of each kind: chevrons over rockers, bars, a leaf, an
// eagle, a star, a ring of stars, service stripes, a crown, a sword and baton in a
// wreath, a cuff ring, a shoulder board and wings; and the epaulette, the
// collar's gorget patch and the aiguillette of officers.
void rankBadge(QPainter& p, int i)
{
    if (i == 12) { // an epaulette with its fringe
        QPainterPath fringe;
        for (int k = 0; k < 8; ++k)
            fringe.addRoundedRect(QRectF(5 + k * 3.9, 22, 2.6, 16), 1.2, 1.2);
        paintMetal(p, fringe, Gold, 0.4);
        QPainterPath strap;
        strap.moveTo(3, 24);
        strap.quadTo(3, 14, 14, 12);
        strap.lineTo(16, 2);
        strap.lineTo(24, 2);
        strap.lineTo(26, 12);
        strap.quadTo(37, 14, 37, 24);
        strap.closeSubpath();
        paintShape(p, strap, Navy, 0.8);
        paintMetal(p, circle(QPointF(20, 5), 2.2), Gold, 0.4);
        paintMetal(p, star(QPointF(20, 18), 4.5), Silver, 0.4);
        return;
    }
    if (i == 13) { // a collar's two lapels, each with its red gorget patch and button
        for (int side : {-1, 1}) {
            const auto at = [side](double x, double y) { return QPointF(20 + side * x, y); };
            paintShape(p, polygon({at(1, 6), at(19, 1), at(19, 24), at(1, 38)}), QColor(150, 140, 100), 0.8);
            paintShape(p, polygon({at(5, 9), at(16, 6), at(16, 22), at(5, 27)}), Scarlet, 0.6);
            paintMetal(p, strokes({{at(7, 15), at(14, 13)}}, 1.8), Gold, 0.3);
            paintMetal(p, circle(at(11, 21), 2.2), Gold, 0.4);
        }
        return;
    }
    if (i == 14) { // an aiguillette: braided cords in loops, with their tips
        QPainterPath cords;
        cords.moveTo(4, 3);
        cords.cubicTo(2, 26, 18, 34, 30, 20);
        cords.moveTo(8, 3);
        cords.cubicTo(10, 20, 20, 24, 34, 8);
        QPainterPathStroker stroker;
        stroker.setWidth(2.6);
        paintMetal(p, stroker.createStroke(cords), Gold, 0.5);
        for (const QPointF& tip : {QPointF(31, 26), QPointF(36, 14)})
            paintMetal(p, polygon({tip + QPointF(-2, -4), tip + QPointF(2, -4), tip + QPointF(0, 8)}), Silver, 0.4);
        return;
    }
    QPainterPath mark;
    QColor colour = Gold;
    QPainterPath extra; // drawn under the mark, in its own colour
    QColor extraColour = Navy;
    switch (i) {
    case 0: // three chevrons over three rockers
        for (int k = 0; k < 3; ++k)
            mark = mark.united(chevron(k * 5.2)).united(rocker(24 + k * 4.8));
        break;
    case 1: // a captain's two bars
        mark.addRoundedRect(QRectF(8, 2, 9, 36), 2, 2);
        mark.addRoundedRect(QRectF(23, 2, 9, 36), 2, 2);
        mark.addRect(QRectF(16, 8, 8, 2.5));
        mark.addRect(QRectF(16, 29.5, 8, 2.5));
        break;
    case 2: // an oak leaf
        mark = fitPath(shapePath(Shape::Leaf), QRectF(5, 1, 30, 38));
        break;
    case 3:
        break; // the eagle, drawn below
    case 4:    // a general's star
        mark = star(QPointF(20, 20), 15);
        colour = Silver;
        break;
    case 5: // five stars in a ring
        for (int k = 0; k < 5; ++k) {
            const double a = -M_PI / 2 + k * 2 * M_PI / 5;
            mark = mark.united(star(QPointF(20 + 13 * std::cos(a), 21 + 13 * std::sin(a)), 6));
        }
        break;
    case 6: // service stripes: four bars on the slant across a cuff, each for
        // years served (a pip, the other star of rank, beside the general's
        // star would be one star to a glance)
        extra = box(2, 4, 36, 32, 3);
        extraColour = Olive;
        for (int k = 0; k < 4; ++k)
            mark = mark.united(strokes({{QPointF(5 + k * 8, 32), QPointF(13 + k * 8, 8)}}, 3.6, Qt::FlatCap));
        break;
    case 7:
        mark = fitPath(shapePath(Shape::Crown), QRectF(3, 5, 34, 30));
        break;
    case 8: // a sword and a baton crossed in a wreath
        mark =
            strokes({{QPointF(9, 33), QPointF(31, 7)}}, 3.2).united(strokes({{QPointF(9, 7), QPointF(31, 33)}}, 4.2));
        extra.addEllipse(QRectF(2, 2, 36, 36));
        extra = extra.subtracted(circle(QPointF(20, 20), 13));
        extraColour = QColor(60, 130, 60);
        break;
    case 9: { // a cuff ring and its curl
        mark.addRect(QRectF(1, 32, 38, 4));
        mark = mark.united([&] {
            QPainterPath curl;
            curl.addEllipse(QRectF(11, 13.5, 18, 14));
            return curl.subtracted(circle(QPointF(20, 20.5), 4.2));
        }());
        break;
    }
    case 10: // a shoulder board with two stars
        extra = polygon({QPointF(10, 40), QPointF(10, 8), QPointF(20, 0), QPointF(30, 8), QPointF(30, 40)});
        extraColour = Navy;
        mark = star(QPointF(20, 17), 6).united(star(QPointF(20, 31), 6));
        colour = Silver;
        break;
    default: // a pilot's wings round a shield, drawn below
        break;
    }
    if (!extra.isEmpty())
        paintShape(p, extra, extraColour, 0.8);
    if (!mark.isEmpty())
        paintMetal(p, mark.simplified(), colour);
    if (i == 11) {
        const QString wing = QString::fromUtf8("🪽");
        drawSilhouette(p, wing, QRectF(21, 8, 19, 19), Silver);
        p.save();
        p.translate(Design, 0);
        p.scale(-1, 1);
        drawSilhouette(p, wing, QRectF(21, 8, 19, 19), Silver);
        p.restore();
        paintMetal(p, fitPath(shapePath(Shape::Shield), QRectF(14, 8, 12, 18)), Silver);
    } else if (i == 3)
        drawSilhouette(p, QString::fromUtf8("🦅"), QRectF(1, 3, 38, 34), Silver);
}

// ---------------------------------------------------------------- colours and standards

// The cloth of a flag in `r` with one of twelve designs.
void flagDesign(QPainter& p, const QPainterPath& cloth, const QRectF& r, int design, const std::array<QColor, 3>& c)
{
    paintShape(p, cloth, c[0], 0.8);
    p.save();
    p.setClipPath(cloth, Qt::IntersectClip);
    p.setPen(Qt::NoPen);
    const double x = r.left(), y = r.top(), w = r.width(), h = r.height();
    switch (design % 12) {
    case 0: // three bands across
        p.setBrush(c[1]);
        p.drawRect(QRectF(x, y + h / 3, w, h / 3));
        break;
    case 1: // a cross
        p.setBrush(c[1]);
        p.drawRect(QRectF(x + w * 0.3, y, w * 0.18, h));
        p.drawRect(QRectF(x, y + h * 0.41, w, h * 0.18));
        break;
    case 2: // a saltire
        p.setPen(QPen(c[1], h * 0.2));
        p.drawLine(r.topLeft(), r.bottomRight());
        p.drawLine(r.bottomLeft(), r.topRight());
        break;
    case 3: // quartered
        p.setBrush(c[1]);
        p.drawRect(QRectF(x, y, w / 2, h / 2));
        p.drawRect(QRectF(x + w / 2, y + h / 2, w / 2, h / 2));
        break;
    case 4: // a charge on the field
        drawSilhouette(p, QString::fromUtf8("🦅"), QRectF(x + w * 0.2, y + h * 0.15, w * 0.6, h * 0.7), c[1]);
        break;
    case 5: // bands along the hoist
        p.setBrush(c[1]);
        p.drawRect(QRectF(x + w / 3, y, w / 3, h));
        break;
    case 6: // a canton
        p.setBrush(c[1]);
        p.drawRect(QRectF(x, y, w * 0.45, h * 0.5));
        break;
    case 7: // a disc
        p.setBrush(c[1]);
        p.drawEllipse(QPointF(x + w * 0.45, y + h / 2), h * 0.28, h * 0.28);
        break;
    case 8: // a diagonal band
        p.setPen(QPen(c[1], h * 0.3));
        p.drawLine(r.bottomLeft(), r.topRight());
        break;
    case 9: // a chevron from the hoist
        p.setBrush(c[1]);
        p.drawPath(polygon({r.topLeft(), QPointF(x + w * 0.5, y + h / 2), r.bottomLeft()}));
        break;
    case 10: // stripes
        p.setBrush(c[1]);
        for (int k = 0; k < 5; k += 2)
            p.drawRect(QRectF(x, y + k * h / 5, w, h / 5));
        break;
    default: // a star
        p.setBrush(c[1]);
        p.drawPath(star(QPointF(x + w * 0.45, y + h / 2), h * 0.36));
        break;
    }
    p.restore();
}

// Colours and standards of eight cuts (a flag, a swallow-tailed guidon, a
// pennant, a long streamer, a banner hung from a crossbar, a standard with
// an eagle above it, two crossed flags, two flags on one mast), cut `i`
// (0-5, 7 and 10) with a design of its own.
void standard(QPainter& p, int i)
{
    static const std::array<std::array<QColor, 3>, 6> colours{{
        {Scarlet, Cream, Gold},
        {Navy, Gold, Scarlet},
        {QColor(30, 110, 60), Cream, Gold},
        {Cream, Scarlet, Navy},
        {QColor(240, 190, 40), Ink, Scarlet},
        {QColor(110, 30, 110), Gold, Cream},
    }};
    const int cut = i, design = (cut * 5) % 12;
    const auto& c = colours[(i * 7) % 6];
    const QColor pole(110, 80, 50);
    auto poleAt = [&](double x, double top = 0) {
        paintShape(p, strokes({{QPointF(x, top), QPointF(x, 40)}}, 2.2), pole, 0.5);
        paintMetal(p, circle(QPointF(x, top + 1), 2), Gold, 0.4);
    };
    QPainterPath cloth;
    QRectF r;
    switch (cut) {
    case 0: // a flag
        poleAt(3);
        r = QRectF(4, 3, 34, 22);
        cloth.addRect(r);
        break;
    case 1: // a swallow-tailed guidon
        poleAt(3);
        r = QRectF(4, 3, 34, 22);
        cloth = polygon({QPointF(4, 3), QPointF(38, 3), QPointF(28, 14), QPointF(38, 25), QPointF(4, 25)});
        break;
    case 2: // a pennant
        poleAt(3);
        r = QRectF(4, 3, 35, 24);
        cloth = polygon({QPointF(4, 3), QPointF(39, 15), QPointF(4, 27)});
        break;
    case 3: { // a long forked streamer
        poleAt(3);
        r = QRectF(4, 3, 36, 12);
        cloth.moveTo(4, 3);
        cloth.cubicTo(18, 1, 28, 9, 40, 6);
        cloth.lineTo(32, 11);
        cloth.lineTo(40, 16);
        cloth.cubicTo(28, 19, 18, 13, 4, 15);
        cloth.closeSubpath();
        break;
    }
    case 4: // a banner hung from a crossbar, three tails
        poleAt(20, 0);
        paintShape(p, strokes({{QPointF(5, 5), QPointF(35, 5)}}, 2), pole, 0.5);
        r = QRectF(7, 5, 26, 30);
        cloth = polygon({QPointF(7, 5), QPointF(33, 5), QPointF(33, 35), QPointF(29, 30), QPointF(24, 35),
                         QPointF(20, 30), QPointF(16, 35), QPointF(11, 30), QPointF(7, 35)});
        break;
    case 5: // a standard: a square cloth under a crossbar and an eagle
        poleAt(20, 10);
        drawSilhouette(p, QString::fromUtf8("🦅"), QRectF(11, 0, 18, 11), Gold);
        paintShape(p, strokes({{QPointF(9, 12), QPointF(31, 12)}}, 2), Gold, 0.5);
        r = QRectF(10, 12, 20, 18);
        cloth.addRect(r);
        break;
    case 7: { // two flags crossed: oblong, pointed or forked
        const int cloth = i % 3;
        for (int side : {-1, 1}) {
            QTransform t;
            t.translate(20, 24);
            t.rotate(side * 32);
            t.translate(-20, -24);
            paintShape(p, t.map(strokes({{QPointF(20, 3), QPointF(20, 44)}}, 2)), pole, 0.5);
            const double x0 = 20, dir = side;
            QPainterPath flag;
            if (cloth == 0)
                flag =
                    polygon({QPointF(x0, 3), QPointF(x0 + dir * 19, 3), QPointF(x0 + dir * 19, 17), QPointF(x0, 17)});
            else if (cloth == 1)
                flag = polygon({QPointF(x0, 3), QPointF(x0 + dir * 21, 10), QPointF(x0, 17)});
            else
                flag = polygon({QPointF(x0, 3), QPointF(x0 + dir * 19, 3), QPointF(x0 + dir * 12, 10),
                                QPointF(x0 + dir * 19, 17), QPointF(x0, 17)});
            p.save();
            p.setTransform(t, true);
            flagDesign(p, flag, flag.boundingRect(), design + (side > 0 ? 6 : 0), c);
            p.restore();
        }
        return;
    }
    default: { // two signal flags on one mast
        poleAt(20);
        QPainterPath upper, lower;
        upper.addRect(QRectF(21, 2, 16, 13));
        lower = polygon({QPointF(21, 19), QPointF(37, 19), QPointF(29, 25.5), QPointF(37, 32), QPointF(21, 32)});
        flagDesign(p, upper, QRectF(21, 2, 16, 13), design, c);
        flagDesign(p, lower, QRectF(21, 19, 16, 13), design + 5, c);
        return;
    }
    }
    flagDesign(p, cloth, r, design, c);
}

// The colours of eight cuts, each once, and the kit, the vehicles and the
// music of the army: helmets and caps, a tank and a field gun, drums and
// bugles.
bool armyThing(QPainter& p, int i)
{
    static const std::array<int, 8> cuts{0, 1, 2, 3, 4, 5, 7, 10};
    // Emoji lists: clang-format measures their width differently on each pass.
    // clang-format off
    static const QStringList kit = QString::fromUtf8("🪖 🥾 🎒 ⛺ 🥁 📯 🎺 🔦 🗺️ 📻 🧥 🎯 ⛏️ 🎖️ 🪂 🥫").split(QLatin1Char(' '));
    static const QStringList vehicles = QString::fromUtf8("🚚 🏍️ 🚁").split(QLatin1Char(' '));
    static const QStringList drawn = QStringLiteral(
        "tank|field gun|bearskin|peaked cap|gas mask|sandbags|dog tags|binoculars|grenade").split(QLatin1Char('|'));
    // clang-format on
    if (i < int(cuts.size())) {
        standard(p, cuts[std::size_t(i)]);
        return true;
    }
    i -= int(cuts.size());
    if (i < int(kit.size())) {
        drawEmoji(p, kit[i], DesignBox.adjusted(2, 2, -2, -2));
        return known(kit[i]);
    }
    i -= int(kit.size());
    if (i < int(vehicles.size())) {
        tintedEmoji(p, vehicles[i], DesignBox.adjusted(1, 3, -1, -3), QColor(120, 134, 76));
        return known(vehicles[i]);
    }
    return drawnThing(p, drawn, i - int(vehicles.size()));
}

// The navy: its ranks' badges, its ships and the things of a sailor's trade.
bool naval(QPainter& p, int i)
{
    // Emoji lists: clang-format measures their width differently on each pass.
    // clang-format off
    static const QStringList things = QString::fromUtf8("⚓ 🛟 🧭 🔭 🌊 🚤 🔔 🪢 🪝").split(QLatin1Char(' '));
    static const QStringList drawn = QStringLiteral(
        "battleship|carrier|submarine|sailing warship|torpedo|sea mine|lighthouse|ship's wheel|sailor's cap|"
        "diving helmet|bosun's call|depth charge").split(QLatin1Char('|'));
    // clang-format on
    constexpr int Ranks = 15;
    if (i < Ranks) {
        rankBadge(p, i);
        return true;
    }
    i -= Ranks;
    if (i < int(things.size())) {
        drawEmoji(p, things[i], DesignBox.adjusted(2, 2, -2, -2));
        return known(things[i]);
    }
    return drawnThing(p, drawn, i - int(things.size()));
}

// ---------------------------------------------------------------- badges of the arms of service

// The metal badges of the arms and services: weapons crossed, a sword in a
// wreath and emblems alone, in gold and silver.
bool armsBadge(QPainter& p, int i)
{
    // Emoji lists: clang-format measures their width differently on each pass.
    // clang-format off
    static const QStringList alone = QString::fromUtf8(
        "⚡ ⚓ ⚕️ 🪂 🚀 🪖 👑 ⭐ 🦅 🔱 ⚜️ ⚙️ 📯 ✈️ 🐴 🛡️ 🦇 ⚖️ 🎺 🔔 🚁 ☠️ 🔥 🦂 🦬 🌲 📡 🦈 🌙")
        .split(QLatin1Char(' '));
    // Things that lie on the slant, each crossed with its mirror image.
    static const QStringList crossed = QString::fromUtf8("🗡️ 🪶 🗝️ 🏹 ⛏️ 🔧").split(QLatin1Char(' '));
    // clang-format on
    const QColor metal = i % 2 ? Silver : Gold;
    if (i < int(crossed.size())) { // two of one thing crossed
        drawSilhouette(p, crossed[i], DesignBox.adjusted(1, 1, -1, -1), metal);
        p.save();
        p.translate(Design, 0);
        p.scale(-1, 1);
        drawSilhouette(p, crossed[i], DesignBox.adjusted(1, 1, -1, -1), shade(metal, 0.85));
        p.restore();
        return known(crossed[i]);
    }
    if (i == int(crossed.size())) { // a sword in a laurel wreath
        QPainterPath wreath;
        for (int k = 0; k < 9; ++k)
            for (int side : {-1, 1}) {
                const double a = M_PI * (0.62 + k * 0.1);
                QTransform t;
                t.translate(20 + side * 17 * std::cos(a), 22 + 16 * std::sin(a));
                t.rotate(side * (a * 180 / M_PI + 90));
                QPainterPath leaf;
                leaf.addEllipse(QRectF(-1.8, -4, 3.6, 8));
                wreath = wreath.united(t.map(leaf));
            }
        paintMetal(p, wreath, i % 2 ? Gold : Silver, 0.5);
        drawSilhouette(p, QString::fromUtf8("🗡️"), QRectF(10, 6, 20, 24), metal);
        return true;
    }
    const int k = i - int(crossed.size()) - 1;
    if (k >= alone.size())
        return false;
    drawSilhouette(p, alone[k], DesignBox.adjusted(2, 2, -2, -2), metal);
    return known(alone[k]);
}

} // namespace

bool militaryInsignia(QPainter& p, int n)
{
    if (n < 1 || n > 180)
        return false;
    const int set = (n - 1) / 36, k = (n - 1) % 36;
    switch (set) {
    case 0:
        return sleevePatch(p, k);
    case 1:
        return decoration(p, k);
    case 2:
        return naval(p, k);
    case 3:
        return armyThing(p, k);
    default:
        return armsBadge(p, k);
    }
}

} // namespace datagen::art
