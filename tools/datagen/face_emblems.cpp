// Faces drawn from a frame, a plate or a sign whose outline is the face's
// shape (portraits in frames of many cuts, carved plaques, warning signs),
// and things told apart by their silhouettes (sunsets).

#include "art.h"
#include "emoji.h"
#include "face_paint.h"
#include "shapes.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <array>
#include <cmath>

namespace datagen::art
{

QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(points));
    path.closeSubpath();
    return path;
}

QPainterPath strokes(std::initializer_list<std::pair<QPointF, QPointF>> segments, double width, Qt::PenCapStyle cap)
{
    QPainterPath line;
    for (const auto& [from, to] : segments) {
        line.moveTo(from);
        line.lineTo(to);
    }
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(cap);
    return stroker.createStroke(line);
}

QPainterPath inset(const QPainterPath& path, double by)
{
    const QRectF r = path.boundingRect();
    QTransform t;
    t.translate(r.center().x(), r.center().y());
    t.scale((r.width() - 2 * by) / r.width(), (r.height() - 2 * by) / r.height());
    t.translate(-r.center().x(), -r.center().y());
    return t.map(path);
}

QPainterPath heaterShield(const QRectF& r)
{
    const double x = r.left(), y = r.top(), w = r.width(), h = r.height();
    QPainterPath path;
    path.moveTo(x, y);
    path.lineTo(x + w, y);
    path.lineTo(x + w, y + h * 0.47);
    path.quadTo(x + w * 0.97, y + h * 0.84, x + w / 2, y + h);
    path.quadTo(x + w * 0.03, y + h * 0.84, x, y + h * 0.47);
    path.closeSubpath();
    return path;
}

namespace
{

// ---------------------------------------------------------------- portraits

// The outer edge of a picture frame of cut `cut` (0-17); for the cuts with
// something beyond the frame (a locket's chain, an easel's legs, a ribbon)
// that part as `extra`, and for those whose picture fills only a part of
// the frame (a mirror's glass, a triptych's middle panel) that part as
// `window`.
QPainterPath frameCut(int cut, QPainterPath& extra, QPainterPath& window)
{
    QPainterPath path;
    switch (cut) {
    case 0: // oval
        path.addEllipse(QRectF(4, 0, 32, 40));
        break;
    case 1: // round
        path.addEllipse(QRectF(1, 1, 38, 38));
        break;
    case 2: // upright rectangle
        path.addRect(QRectF(5, 1, 30, 38));
        break;
    case 3: // a narrow round-topped arch
        path.moveTo(8, 40);
        path.lineTo(8, 12);
        path.arcTo(QRectF(8, 0, 24, 24), 180, -180);
        path.lineTo(32, 40);
        path.closeSubpath();
        break;
    case 4: // a lancet: a pointed arch over low sides
        path.moveTo(4, 40);
        path.lineTo(4, 22);
        path.quadTo(5, 6, 20, 0);
        path.quadTo(35, 6, 36, 22);
        path.lineTo(36, 40);
        path.closeSubpath();
        break;
    case 5: // a hand mirror
        path.addEllipse(QRectF(7, 0, 26, 28));
        path.addRoundedRect(QRectF(17.5, 26, 5, 14), 2, 2);
        path = path.simplified();
        window.addEllipse(QRectF(7, 0, 26, 28));
        break;
    case 6: { // an instant photograph, tilted, with its broad lower margin
        QTransform tilt;
        tilt.translate(20, 20);
        tilt.rotate(-14);
        tilt.translate(-20, -20);
        path.addRect(QRectF(6, 3, 28, 34));
        path = tilt.map(path);
        window.addRect(QRectF(9, 6, 22, 22));
        window = tilt.map(window);
        break;
    }
    case 7: // lozenge
        path = polygon({QPointF(20, 0), QPointF(39, 20), QPointF(20, 40), QPointF(1, 20)});
        break;
    case 8:
        path = heaterShield(QRectF(3, 2, 34, 38));
        break;
    case 9: // quatrefoil
        for (const QPointF& c : {QPointF(20, 9), QPointF(31, 20), QPointF(20, 31), QPointF(9, 20)})
            path = path.united(circle(c, 9));
        path = path.united(circle(QPointF(20, 20), 9));
        break;
    case 10: // a locket on its chain
        path.addEllipse(QRectF(5, 10, 30, 30));
        extra.addEllipse(QRectF(16.5, 4.5, 7, 7));
        extra = extra.subtracted(circle(QPointF(20, 8), 2))
                    .united(strokes({{QPointF(19, 5), QPointF(7, 0)}, {QPointF(21, 5), QPointF(33, 0)}}, 1.6));
        break;
    case 11: // heart
        path = fitPath(shapePath(Shape::Heart), DesignBox.adjusted(0, 1, 0, -1));
        break;
    case 12: { // a small picture on an easel
        path.addRect(QRectF(7, 2, 26, 26));
        window = path;
        extra = strokes(
            {{QPointF(12, 26), QPointF(7, 40)}, {QPointF(28, 26), QPointF(33, 40)}, {QPointF(20, 26), QPointF(20, 38)}},
            2.4);
        extra.addRect(QRectF(5, 27.5, 30, 2.6));
        break;
    }
    case 13: // hanging from a ribbon with a bow
        path.addRect(QRectF(3, 16, 34, 24));
        extra.addRect(QRectF(18.5, 3, 3, 14));
        extra = extra.united(fitPath(shapePath(Shape::Butterfly), QRectF(13, 0, 14, 7)));
        break;
    case 14: // a cameo with a bow on top
        path.addEllipse(QRectF(6, 8, 28, 32));
        extra = fitPath(shapePath(Shape::Butterfly), QRectF(10, 0, 20, 11));
        break;
    case 15: // under a pediment, as a temple's window
        path = polygon({QPointF(0, 13), QPointF(20, 1), QPointF(40, 13)});
        window.addRect(QRectF(5, 12, 30, 28));
        path = path.united(window);
        break;
    case 16: // a wide landscape frame
        path.addRect(QRectF(0, 7, 40, 26));
        break;
    default: // a sunburst round a small round frame
        path = fitPath(starPath(14, 1, 0.56), DesignBox.adjusted(0.5, 0.5, -0.5, -0.5));
        break;
    }
    return path;
}

// A sitter in a frame: the frame's cut gives the face its outline, and the
// two sitters of each cut stand in a light and a dark frame.
void portrait(QPainter& p, int cut, const QColor& ground, const QString& emoji)
{
    static const std::array<QColor, 2> materials{QColor(222, 178, 64), QColor(92, 54, 30)};
    static const std::array<QColor, 2> papers{QColor(246, 244, 236), QColor(40, 40, 44)};
    const QColor frame = (cut % 18 == 6 ? papers : materials)[(cut / 18) % 2];
    QPainterPath extra, window;
    const QPainterPath outer = frameCut(cut % 18, extra, window);
    if (!extra.isEmpty())
        paintShape(p, extra, shade(frame, 0.9), 0.6);
    paintShape(p, outer, frame, 0.8);
    if (cut % 18 == 17)
        window = circle(QPointF(20, 20), 13.5);
    const QPainterPath inner = inset(window.isEmpty() ? outer : window, 3.2);
    QRadialGradient wall(inner.boundingRect().center().x(), inner.boundingRect().top() + 6, 24);
    wall.setColorAt(0, shade(ground, 1.3));
    wall.setColorAt(1, shade(ground, 0.7));
    p.setPen(QPen(shade(frame, 0.55), 0.7));
    p.setBrush(wall);
    p.drawPath(inner);
    p.save();
    p.setClipPath(inner, Qt::IntersectClip);
    const QRectF r = inner.boundingRect();
    // Head and shoulders: the picture fills the frame's width and sinks to
    // its lower edge.
    const double side = std::min(r.width(), r.height() * 0.94);
    drawEmoji(p, emoji, QRectF(r.center().x() - side / 2, r.bottom() - side * 0.98, side, side));
    p.restore();
}

// ---------------------------------------------------------------- sunsets

// Where the land or the sea meets the sky, and what it is.
enum class Ground { None, Sea, Land, Hill, Dunes, Peaks };

struct SunsetScene {
    const char* figure; // an emoji drawn as a silhouette, or "" for none
    QRectF at;          // where the figure stands
    QPointF sun;        // the sun's centre
    double radius;
    Ground ground;
};

// Six evening skies, each the sun's colour from its top to its lower edge
// and the colour of the land against it.
struct Dusk {
    QColor top, low, land;
};

// A silhouette against the setting sun: 36 scenes, each with its own figure
// and its own place of the sun, in six evening skies.
void sunsetScene(QPainter& p, int n)
{
    static const std::array<Dusk, 6> skies{{
        {QColor(255, 214, 60), QColor(240, 120, 20), QColor(70, 30, 20)},  // golden
        {QColor(255, 160, 150), QColor(220, 50, 120), QColor(60, 20, 60)}, // pink
        {QColor(255, 190, 40), QColor(210, 30, 20), QColor(40, 14, 14)},   // fire
        {QColor(236, 170, 236), QColor(130, 80, 200), QColor(40, 24, 70)}, // lilac
        {QColor(255, 220, 90), QColor(240, 90, 50), QColor(20, 50, 60)},   // amber over the sea
        {QColor(255, 150, 90), QColor(180, 20, 60), QColor(50, 16, 30)},   // blood orange
    }};
    // Emoji lists: clang-format measures their width differently on each pass.
    // clang-format off
    static const std::array<SunsetScene, 36> scenes{{
        {"🌴", QRectF(0, 4, 24, 30), QPointF(27, 21), 11, Ground::Sea},
        {"⛵", QRectF(9, 4, 22, 28), QPointF(20, 31), 15, Ground::Sea},
        {"🐪", QRectF(4, 12, 32, 22), QPointF(20, 16), 14, Ground::Dunes},
        {"🗼", QRectF(13, 0, 16, 33), QPointF(9, 15), 8, Ground::Land},
        {"🦒", QRectF(14, 1, 24, 32), QPointF(14, 19), 13, Ground::Land},
        {"🚁", QRectF(1, 4, 30, 20), QPointF(29, 26), 9, Ground::Land},
        {"🦩", QRectF(15, 1, 24, 37), QPointF(11, 14), 10, Ground::Sea},
        {"🐘", QRectF(1, 9, 29, 24), QPointF(31, 11), 8, Ground::Land},
        {"🏰", QRectF(13, 7, 26, 25), QPointF(12, 19), 11, Ground::Hill},
        {"⛪", QRectF(15, 4, 22, 28), QPointF(9, 11), 7, Ground::Hill},
        {"🌵", QRectF(19, 4, 20, 30), QPointF(13, 18), 12, Ground::Dunes},
        {"🐈", QRectF(14, 11, 24, 22), QPointF(10, 13), 9, Ground::Land},
        {"🚀", QRectF(2, 1, 22, 24), QPointF(26, 25), 13, Ground::None},
        {"✈️", QRectF(2, 9, 36, 20), QPointF(20, 20), 17, Ground::None},
        {"🚣", QRectF(6, 4, 26, 28), QPointF(31, 11), 8, Ground::Sea},
        {"🦌", QRectF(2, 2, 26, 31), QPointF(28, 19), 10, Ground::Hill},
        {"🐄", QRectF(1, 11, 30, 22), QPointF(30, 12), 9, Ground::Hill},
        {"🏛️", QRectF(2, 11, 28, 22), QPointF(30, 12), 8, Ground::Land},
        {"🦖", QRectF(1, 5, 30, 28), QPointF(31, 9), 7, Ground::Land},
        {"🗽", QRectF(5, 0, 18, 33), QPointF(27, 21), 11, Ground::Sea},
        {"🐬", QRectF(2, 12, 34, 21), QPointF(15, 11), 9, Ground::Sea},
        {"🦙", QRectF(1, 9, 23, 23), QPointF(29, 14), 10, Ground::Hill},
        {"🌲", QRectF(0, 5, 16, 28), QPointF(27, 16), 10, Ground::Land},
        {"🌳", QRectF(12, 0, 28, 31), QPointF(9, 24), 8, Ground::Hill},
        {"⛩️", QRectF(3, 6, 26, 27), QPointF(27, 15), 12, Ground::Sea},
        {"🦅", QRectF(2, 2, 24, 18), QPointF(25, 24), 13, Ground::Sea},
        {"🚂", QRectF(1, 15, 36, 18), QPointF(28, 11), 10, Ground::Land},
        {"🦢", QRectF(13, 6, 24, 28), QPointF(11, 15), 9, Ground::Sea},
        {"🦘", QRectF(4, 3, 24, 30), QPointF(29, 25), 9, Ground::Dunes},
        {"🚜", QRectF(12, 11, 27, 22), QPointF(11, 11), 10, Ground::Land},
        {"🏯", QRectF(8, 1, 24, 32), QPointF(20, 19), 18, Ground::Land},
        {"🪁", QRectF(18, 1, 20, 22), QPointF(12, 21), 10, Ground::Hill},
        {"🚢", QRectF(1, 13, 27, 20), QPointF(30, 14), 9, Ground::Sea},
        {"🐎", QRectF(1, 8, 32, 26), QPointF(31, 9), 8, Ground::Dunes},
        {"🦕", QRectF(4, 8, 34, 25), QPointF(13, 12), 10, Ground::Land},
        {"", QRectF(), QPointF(20, 22), 10, Ground::Peaks},
    }};
    // clang-format on
    const int i = (n - 1) % 36;
    const Dusk& sky = skies[i % 6];
    const SunsetScene& scene = scenes[i];
    const double horizon = 32;

    QLinearGradient glow(scene.sun.x(), scene.sun.y() - scene.radius, scene.sun.x(), scene.sun.y() + scene.radius);
    glow.setColorAt(0, sky.top);
    glow.setColorAt(1, sky.low);
    QPainterPath sun = circle(scene.sun, scene.radius);
    if (i % 3 == 1) // the lower half cut in bands, as the sun sinks through haze
        for (int k = 0; k < 3; ++k) {
            QPainterPath band;
            const double y = scene.sun.y() + scene.radius * (0.2 + 0.27 * k);
            band.addRect(QRectF(0, y, Design, 0.9 + 0.5 * k));
            sun = sun.subtracted(band);
        }
    if (scene.ground != Ground::None)
        sun = sun.intersected([&] {
            QPainterPath sky;
            sky.addRect(QRectF(0, 0, Design, horizon + 1));
            return sky;
        }());
    p.setPen(QPen(shade(sky.low, 0.7), 0.7));
    p.setBrush(glow);
    p.drawPath(sun);

    QPainterPath land;
    switch (scene.ground) {
    case Ground::None:
        break;
    case Ground::Sea: {
        QPainterPath sea;
        sea.addRect(QRectF(0, horizon, Design, Design - horizon));
        p.setPen(Qt::NoPen);
        p.setBrush(mix(sky.land, sky.low, 0.35));
        p.drawPath(sea);
        // The sun's path on the water.
        p.setBrush(sky.top);
        for (int k = 0; k < 3; ++k) {
            const double w = scene.radius * (1.3 - 0.35 * k);
            p.drawRect(QRectF(scene.sun.x() - w / 2, horizon + 1.5 + k * 2.2, w, 1.1));
        }
        break;
    }
    case Ground::Land:
        land.addRect(QRectF(0, horizon + 1, Design, Design - horizon - 1));
        break;
    case Ground::Hill:
        land.moveTo(0, Design);
        land.lineTo(0, horizon);
        land.cubicTo(10, horizon - 6, 24, horizon - 6, Design, horizon + 2);
        land.lineTo(Design, Design);
        land.closeSubpath();
        break;
    case Ground::Dunes:
        land.moveTo(0, Design);
        land.lineTo(0, horizon - 1);
        land.cubicTo(8, horizon - 5, 14, horizon + 2, 22, horizon);
        land.cubicTo(30, horizon - 3, 36, horizon - 3, Design, horizon + 1);
        land.lineTo(Design, Design);
        land.closeSubpath();
        break;
    case Ground::Peaks:
        land = polygon({QPointF(0, Design), QPointF(0, 26), QPointF(8, 16), QPointF(14, 24), QPointF(22, 11),
                        QPointF(31, 25), QPointF(36, 20), QPointF(Design, 24), QPointF(Design, Design)});
        break;
    }
    p.setPen(Qt::NoPen);
    p.setBrush(sky.land);
    p.drawPath(land);
    if (*scene.figure)
        drawSilhouette(p, QString::fromUtf8(scene.figure), scene.at, sky.land);
}

// ---------------------------------------------------------------- Meso deco

// Twelve outlines of carved stone from the old Americas: a stepped block, a
// T-shaped window, the cross of the four directions, a stela, a stepped
// pyramid, a sun with its rays, a round shield hung with feathers, a
// feather fan, a corbel arch, a ball-court ring, a day-sign cartouche on
// its feet and a stepped fret.
QPainterPath mesoOutline(int cut)
{
    QPainterPath path;
    switch (cut % 12) {
    case 0: // a block with stepped corners
        path = polygon({QPointF(10, 1),  QPointF(30, 1),  QPointF(30, 5),  QPointF(35, 5),  QPointF(35, 10),
                        QPointF(39, 10), QPointF(39, 30), QPointF(35, 30), QPointF(35, 35), QPointF(30, 35),
                        QPointF(30, 39), QPointF(10, 39), QPointF(10, 35), QPointF(5, 35),  QPointF(5, 30),
                        QPointF(1, 30),  QPointF(1, 10),  QPointF(5, 10),  QPointF(5, 5),   QPointF(10, 5)});
        break;
    case 1: // a T-shaped window
        path = polygon({QPointF(1, 2), QPointF(39, 2), QPointF(39, 16), QPointF(29, 16), QPointF(29, 39),
                        QPointF(11, 39), QPointF(11, 16), QPointF(1, 16)});
        break;
    case 2: // the cross of the four directions
        path = polygon({QPointF(13, 1), QPointF(27, 1), QPointF(27, 13), QPointF(39, 13), QPointF(39, 27),
                        QPointF(27, 27), QPointF(27, 39), QPointF(13, 39), QPointF(13, 27), QPointF(1, 27),
                        QPointF(1, 13), QPointF(13, 13)});
        break;
    case 3: // a stela
        path.moveTo(9, 40);
        path.lineTo(9, 8);
        path.quadTo(9, 1, 20, 1);
        path.quadTo(31, 1, 31, 8);
        path.lineTo(31, 40);
        path.closeSubpath();
        break;
    case 4: // a stepped pyramid with its shrine
        path = polygon({QPointF(0, 40),  QPointF(0, 33),  QPointF(4, 33),  QPointF(4, 26),  QPointF(8, 26),
                        QPointF(8, 19),  QPointF(12, 19), QPointF(12, 12), QPointF(14, 12), QPointF(14, 3),
                        QPointF(26, 3),  QPointF(26, 12), QPointF(28, 12), QPointF(28, 19), QPointF(32, 19),
                        QPointF(32, 26), QPointF(36, 26), QPointF(36, 33), QPointF(40, 33), QPointF(40, 40)});
        break;
    case 5: // a sun with its rays
        path = fitPath(starPath(8, 1, 0.66, M_PI / 8), DesignBox);
        break;
    case 6: // a round shield hung with feathers
        path.addEllipse(QRectF(5, 0, 30, 30));
        for (int k = 0; k < 4; ++k) {
            QPainterPath feather;
            feather.addEllipse(QRectF(7.5 + k * 7, 24, 4.5, 16));
            path = path.united(feather);
        }
        break;
    case 7: // a fan of feathers
        for (int k = 0; k < 7; ++k) {
            QTransform t;
            t.translate(20, 38);
            t.rotate(-72 + k * 24);
            QPainterPath feather;
            feather.addEllipse(QRectF(-4.5, -37, 9, 30));
            path = path.united(t.map(feather));
        }
        path.addEllipse(QRectF(13, 30, 14, 10));
        path = path.simplified();
        break;
    case 8: // a corbel arch
        path =
            polygon({QPointF(2, 40), QPointF(2, 22), QPointF(12, 2), QPointF(28, 2), QPointF(38, 22), QPointF(38, 40)});
        break;
    case 9: // a ball-court ring
        path.addEllipse(QRectF(1, 1, 38, 38));
        path = path.subtracted(circle(QPointF(20, 20), 8));
        break;
    case 10: // a day-sign cartouche on three feet
        path.addRoundedRect(QRectF(4, 2, 32, 28), 8, 8);
        for (int k = 0; k < 3; ++k)
            path.addRect(QRectF(7 + k * 10.5, 29, 5, 10));
        path = path.simplified();
        break;
    default: // a stepped fret
        path = polygon({QPointF(1, 39), QPointF(1, 1), QPointF(39, 1), QPointF(39, 26), QPointF(27, 26),
                        QPointF(27, 14), QPointF(14, 14), QPointF(14, 39)});
        break;
    }
    return path;
}

// A carved plaque: the outline in its stone, a cut line inside it and an
// emoji's silhouette carved in the second colour.
void mesoPlaque(QPainter& p, int cut, const QColor& stone, const QColor& ink, const QString& emoji)
{
    const QPainterPath outline = mesoOutline(cut);
    paintShape(p, outline, stone, 1.2);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(mix(ink, stone, 0.4), 1.1));
    p.drawPath(inset(outline, 3));
    static const std::array<QRectF, 12> areas{
        QRectF(9, 9, 22, 22),   QRectF(13, 5, 14, 24),      QRectF(13, 13, 14, 14), QRectF(12, 8, 16, 26),
        QRectF(14, 20, 12, 14), QRectF(12, 12, 16, 16),     QRectF(10, 5, 20, 19),  QRectF(13, 12, 14, 16),
        QRectF(10, 14, 20, 22), QRectF(14.5, 14.5, 11, 11), QRectF(9, 6, 22, 20),   QRectF(4, 4, 32, 8)};
    const int k = cut % 12;
    if (k == 9) { // the ring's carving runs round it
        drawSilhouette(p, emoji, QRectF(3, 3, 13, 13), ink);
        drawSilhouette(p, emoji, QRectF(24, 24, 13, 13), ink);
        return;
    }
    drawSilhouette(p, emoji, areas[k], ink);
}

// ---------------------------------------------------------------- African crafts

// Things made by hand across Africa, each its own outline: an Ashanti stool,
// an akuaba doll, a djembe drum, a Zulu cowhide shield with its spear, a
// kora and a Maasai beaded collar.
void africanCraft(QPainter& p, int n)
{
    const QColor wood(120, 70, 34), darkWood(60, 38, 24), hide(240, 226, 196), ink(30, 22, 16);
    switch ((n - 1) % 6) {
    case 0: { // a stool: a curved seat on openwork pillars and a broad foot
        QPainterPath seat;
        seat.moveTo(2, 7);
        seat.quadTo(20, 18, 38, 7);
        seat.lineTo(38, 12);
        seat.quadTo(20, 23, 2, 12);
        seat.closeSubpath();
        QPainterPath pillars;
        pillars.addRect(QRectF(16, 17, 8, 16));
        pillars.addRect(QRectF(7, 14, 4, 19));
        pillars.addRect(QRectF(29, 14, 4, 19));
        QPainterPath foot;
        foot.addRoundedRect(QRectF(4, 32, 32, 6), 2, 2);
        paintShape(p, pillars, shade(wood, 0.85), 0.9);
        paintShape(p, foot, wood, 1.0);
        paintShape(p, seat, wood, 1.0);
        p.setPen(QPen(shade(wood, 1.5), 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(20, 19), QPointF(20, 31));
        break;
    }
    case 1: { // an akuaba doll: a flat round head, ringed neck, arms out
        const QPainterPath body = polygon({QPointF(17, 20), QPointF(23, 20), QPointF(25, 38), QPointF(15, 38)})
                                      .united(strokes({{QPointF(8, 26), QPointF(32, 26)}}, 3.6));
        paintShape(p, body, darkWood, 1.0);
        QPainterPath head;
        head.addEllipse(QRectF(9, 1, 22, 19));
        paintShape(p, head, darkWood, 1.0);
        p.setPen(QPen(QColor(210, 170, 110), 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(13, 7, 6, 4), 0, 180 * 16);
        p.drawArc(QRectF(21, 7, 6, 4), 0, 180 * 16);
        p.drawLine(QPointF(20, 10), QPointF(20, 15));
        p.setPen(Qt::NoPen);
        static const std::array<QColor, 3> beads{QColor(220, 40, 40), QColor(250, 250, 240), QColor(40, 90, 200)};
        for (int k = 0; k < 7; ++k) {
            p.setBrush(beads[std::size_t(k % 3)]);
            p.drawEllipse(QPointF(15 + k * 1.7, 21.5 + std::abs(k - 3) * -0.4), 1.1, 1.1);
        }
        break;
    }
    case 2: { // a djembe: a goblet drum laced with rope
        QPainterPath shell;
        shell.moveTo(8, 6);
        shell.lineTo(32, 6);
        shell.cubicTo(32, 16, 25, 20, 24, 25);
        shell.lineTo(29, 38);
        shell.lineTo(11, 38);
        shell.lineTo(16, 25);
        shell.cubicTo(15, 20, 8, 16, 8, 6);
        shell.closeSubpath();
        paintShape(p, shell, QColor(170, 80, 30), 1.0);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(250, 236, 190), 1.4));
        QPolygonF zig;
        for (int k = 0; k <= 8; ++k)
            zig << QPointF(9 + k * 2.75, k % 2 ? 8.5 : 18.5 - std::abs(k - 4) * 0.3);
        p.drawPolyline(zig);
        p.setPen(QPen(ink, 1.6));
        p.drawLine(QPointF(11.5, 30), QPointF(28.5, 30));
        QPainterPath skin;
        skin.addEllipse(QRectF(7, 3, 26, 6));
        paintShape(p, skin, hide, 1.0);
        break;
    }
    case 3: { // a cowhide shield, its stick showing at both ends, and a spear
        p.setPen(QPen(darkWood, 1.8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(4, 39), QPointF(33, 6));
        paintShape(p, polygon({QPointF(33, 6), QPointF(39, 0), QPointF(36, 7), QPointF(34, 9)}), QColor(190, 190, 196),
                   0.6);
        paintShape(p, strokes({{QPointF(20, 0), QPointF(20, 40)}}, 2.2), darkWood, 0.5);
        QPainterPath shield;
        shield.addEllipse(QRectF(11, 3, 18, 34));
        paintShape(p, shield, hide, 1.0);
        p.save();
        p.setClipPath(shield);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawEllipse(QRectF(9, 4, 9, 9));
        p.drawEllipse(QRectF(22, 12, 9, 8));
        p.drawEllipse(QRectF(12, 27, 8, 10));
        p.setBrush(hide);
        for (int k = 0; k < 5; ++k)
            p.drawRect(QRectF(17.5, 10 + k * 4.6, 5, 2.2));
        p.restore();
        p.setPen(QPen(ink, 1.0));
        for (int k = 0; k < 5; ++k)
            p.drawLine(QPointF(17.5, 12.2 + k * 4.6), QPointF(22.5, 12.2 + k * 4.6));
        break;
    }
    case 4: { // a kora: a calabash with a hide face, a long neck and its strings
        paintShape(p, strokes({{QPointF(20, 1), QPointF(20, 34)}}, 3), darkWood, 0.6);
        QPainterPath gourd;
        gourd.addEllipse(QRectF(5, 17, 30, 22));
        paintShape(p, gourd, QColor(200, 120, 40), 1.0);
        QPainterPath face;
        face.addEllipse(QRectF(10, 20, 20, 16));
        paintShape(p, face, hide, 0.8);
        p.setPen(QPen(darkWood, 0.7));
        for (int k = 0; k < 6; ++k) {
            const double x = 13 + k * 2.8;
            p.drawLine(QPointF(x, 32), QPointF(k < 3 ? 18.5 : 21.5, 3 + k * 2));
        }
        paintShape(p, strokes({{QPointF(14, 27), QPointF(26, 27)}}, 2), darkWood, 0.5);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 230, 160));
        for (int k = 0; k < 4; ++k)
            p.drawEllipse(QPointF(20, 4 + k * 3.5), 2.2, 1);
        break;
    }
    default: { // a beaded collar: rings of coloured beads, a fringe below
        p.setPen(QPen(ink, 0.9));
        for (int k = 0; k < 9; ++k) {
            const double x = 8 + k * 3;
            p.drawLine(QPointF(x, 30), QPointF(x, 38 - std::abs(k - 4) * 1.2));
        }
        static const std::array<QColor, 5> rings{QColor(220, 40, 40), QColor(250, 250, 244), QColor(40, 90, 200),
                                                 QColor(250, 170, 30), QColor(30, 130, 60)};
        p.setPen(Qt::NoPen);
        for (int k = 0; k < 9; ++k) {
            p.setBrush(rings[std::size_t(k % 5)]);
            p.drawEllipse(QPointF(8 + k * 3, 38 - std::abs(k - 4) * 1.2), 1.2, 1.2);
        }
        for (int r = 0; r < 5; ++r) {
            const double outer = 18 - r * 2.4;
            QPainterPath band = circle(QPointF(20, 16), outer).subtracted(circle(QPointF(20, 16), outer - 2.4));
            p.setPen(Qt::NoPen);
            p.setBrush(rings[std::size_t(r)]);
            p.drawPath(band);
            p.setBrush(ink);
            for (int k = 0; k < 12; k += 2) {
                const double a = k * M_PI / 6 + r;
                p.drawEllipse(QPointF(20 + std::cos(a) * (outer - 1.2), 16 + std::sin(a) * (outer - 1.2)), 0.9, 0.9);
            }
        }
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(ink, 0.8));
        p.drawEllipse(QPointF(20, 16), 18, 18);
        p.drawEllipse(QPointF(20, 16), 6, 6);
        break;
    }
    }
}

// ---------------------------------------------------------------- warning signs

enum class SignCut { Triangle, GiveWay, Diamond, Octagon, Round, Square, Landscape, Upright, Pentagon };
// How a sign stands: alone, on a post, over a plate, on a handle.
enum class Mount { Alone, Post, Plate, Handle };

// The outline of a sign of cut `cut` in `r`.
QPainterPath signPath(SignCut cut, const QRectF& r)
{
    const double x = r.left(), y = r.top(), w = r.width(), h = r.height();
    QPainterPath path;
    switch (cut) {
    case SignCut::Triangle:
        path = polygon({QPointF(x + w / 2, y), QPointF(x + w, y + h), QPointF(x, y + h)});
        break;
    case SignCut::GiveWay:
        path = polygon({QPointF(x, y), QPointF(x + w, y), QPointF(x + w / 2, y + h)});
        break;
    case SignCut::Diamond:
        path = polygon(
            {QPointF(x + w / 2, y), QPointF(x + w, y + h / 2), QPointF(x + w / 2, y + h), QPointF(x, y + h / 2)});
        break;
    case SignCut::Octagon:
        path = fitPath(regularPolygon(8, 1, M_PI / 8), r);
        break;
    case SignCut::Round:
        path.addEllipse(r);
        break;
    case SignCut::Square:
        path.addRoundedRect(r, w * 0.12, w * 0.12);
        break;
    case SignCut::Landscape:
    case SignCut::Upright:
        path.addRoundedRect(r, 1.5, 1.5);
        break;
    case SignCut::Pentagon:
        path = polygon({QPointF(x + w / 2, y), QPointF(x + w, y + h * 0.42), QPointF(x + w, y + h), QPointF(x, y + h),
                        QPointF(x, y + h * 0.42)});
        break;
    }
    return path;
}

// Where a sign's pictogram goes: inside its border, low in a triangle,
// high in a give-way sign.
QRectF signArea(SignCut cut, const QRectF& r)
{
    const double w = r.width(), h = r.height();
    switch (cut) {
    case SignCut::Triangle:
        return QRectF(r.left() + w * 0.27, r.top() + h * 0.36, w * 0.46, h * 0.5);
    case SignCut::GiveWay:
        return QRectF(r.left() + w * 0.32, r.top() + h * 0.14, w * 0.36, h * 0.36);
    case SignCut::Diamond:
        return QRectF(r.left() + w * 0.27, r.top() + h * 0.27, w * 0.46, h * 0.46);
    case SignCut::Pentagon:
        return QRectF(r.left() + w * 0.17, r.top() + h * 0.38, w * 0.66, h * 0.52);
    default:
        return r.adjusted(w * 0.18, h * 0.18, -w * 0.18, -h * 0.18);
    }
}

// A sign's picture: an emoji's silhouette, "=TEXT", a slashed silhouette
// ("/" first), or one of the drawn marks "#bar", "#trefoil", "#cross",
// "#curve", "#bolt", "#children" and "#none".
void signContent(QPainter& p, const QString& content, const QRectF& area, const QColor& ink, const QColor& slash)
{
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    const QPointF c = area.center();
    const double w = area.width(), h = area.height();
    if (content == QLatin1String("#none")) {
    } else if (content == QLatin1String("#bar")) {
        p.drawRect(QRectF(area.left() - w * 0.1, c.y() - h * 0.13, w * 1.2, h * 0.26));
    } else if (content == QLatin1String("#trefoil")) {
        for (int k = 0; k < 3; ++k) {
            QPainterPath blade;
            blade.moveTo(c);
            blade.arcTo(QRectF(c.x() - w * 0.5, c.y() - h * 0.5, w, h), 60 + k * 120, 60);
            blade.closeSubpath();
            p.drawPath(blade.subtracted(circle(c, w * 0.16)));
        }
        p.drawEllipse(c, w * 0.1, w * 0.1);
    } else if (content == QLatin1String("#bolt")) {
        p.drawPath(fitPath(shapePath(Shape::Lightning), area));
    } else if (content == QLatin1String("#children")) { // a grown-up leading a child
        drawSilhouette(p, QString::fromUtf8("🚶"), QRectF(area.left(), area.top(), w * 0.55, h), ink);
        drawSilhouette(p, QString::fromUtf8("🚶"),
                       QRectF(area.left() + w * 0.5, area.top() + h * 0.35, w * 0.45, h * 0.65), ink);
    } else if (content == QLatin1String("#cross")) {
        p.drawRect(QRectF(c.x() - w * 0.15, area.top(), w * 0.3, h));
        p.drawRect(QRectF(area.left(), c.y() - h * 0.15, w, h * 0.3));
    } else if (content == QLatin1String("#curve")) {
        QPainterPath bend;
        bend.moveTo(c.x() - w * 0.15, area.bottom());
        bend.lineTo(c.x() - w * 0.15, c.y());
        bend.quadTo(c.x() - w * 0.15, area.top() + h * 0.22, c.x() + w * 0.2, area.top() + h * 0.22);
        QPainterPathStroker stroker;
        stroker.setWidth(w * 0.2);
        p.drawPath(stroker.createStroke(bend));
        p.drawPath(
            polygon({QPointF(c.x() + w * 0.12, area.top() - h * 0.05), QPointF(area.right(), area.top() + h * 0.22),
                     QPointF(c.x() + w * 0.12, area.top() + h * 0.49)}));
    } else if (content.startsWith(QLatin1Char('='))) {
        p.drawPath(glyphPath(content.mid(1), area, Sans));
    } else if (content.startsWith(QLatin1Char('/'))) {
        drawSilhouette(p, content.mid(1), area.adjusted(w * 0.1, h * 0.1, -w * 0.1, -h * 0.1), ink);
        p.setPen(QPen(slash, w * 0.13, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(area.left() - w * 0.1, area.top() - h * 0.1),
                   QPointF(area.right() + w * 0.1, area.bottom() + h * 0.1));
    } else {
        drawSilhouette(p, content, area, ink);
    }
}

// A shape in `ground` with slanting stripes of `stripe`, `step` apart, as
// on barriers and hazard tape.
void slantStriped(QPainter& p, const QPainterPath& shape, const QColor& ground, const QColor& stripe, double step)
{
    paintShape(p, shape, ground, 0.8);
    p.save();
    p.setClipPath(shape, Qt::IntersectClip);
    p.setPen(QPen(stripe, step * 0.55));
    for (double x = -Design; x < Design; x += step)
        p.drawLine(QPointF(x, Design), QPointF(x + Design * 0.6, 0));
    p.restore();
}

struct HazardSign {
    SignCut cut;
    Mount mount;
    const char* field;
    const char* border;
    const char* ink;
    const char* content;
    const char* plate; // the plate's text, for signs over a plate
};

// A sign of any cut, alone or mounted: the border, the field inside it, the
// picture, and the post, plate or handle.
void drawSign(QPainter& p, const HazardSign& sign)
{
    const QColor field = hex(QLatin1String(sign.field)), border = hex(QLatin1String(sign.border)),
                 ink = hex(QLatin1String(sign.ink)), grey(120, 124, 130);
    QRectF r = DesignBox.adjusted(1, 1, -1, -1);
    if (sign.cut == SignCut::Landscape)
        r = QRectF(0, 7, 40, 26);
    else if (sign.cut == SignCut::Upright)
        r = QRectF(7, 0, 26, 40);
    switch (sign.mount) {
    case Mount::Alone:
        break;
    case Mount::Post:
        paintShape(p, strokes({{QPointF(20, 22), QPointF(20, 40)}}, 3, Qt::FlatCap), grey, 0.6);
        r = QRectF(6, 0, 28, 27);
        break;
    case Mount::Plate:
        r = QRectF(5, 0, 30, 25);
        break;
    case Mount::Handle:
        paintShape(p, strokes({{QPointF(20, 22), QPointF(20, 40)}}, 4, Qt::RoundCap), QColor(90, 60, 40), 0.6);
        r = QRectF(7, 0, 26, 26);
        break;
    }
    const QPainterPath outer = signPath(sign.cut, r);
    paintShape(p, outer, border, 0.8);
    // The field inside the border: the outline shrunk about its centre of
    // mass (a triangle's lies a third of the way up).
    const bool triangle = sign.cut == SignCut::Triangle || sign.cut == SignCut::GiveWay;
    const double by = triangle ? 0.62 : 0.8;
    const QPointF centre(r.center().x(), sign.cut == SignCut::Triangle  ? r.top() + r.height() * 2 / 3
                                         : sign.cut == SignCut::GiveWay ? r.top() + r.height() / 3
                                                                        : r.center().y());
    QTransform shrink;
    shrink.translate(centre.x(), centre.y());
    shrink.scale(by, by);
    shrink.translate(-centre.x(), -centre.y());
    if (field != border) {
        p.setPen(Qt::NoPen);
        p.setBrush(field);
        p.drawPath(shrink.map(outer));
    }
    signContent(p, QString::fromUtf8(sign.content), signArea(sign.cut, r), ink, border);
    if (sign.mount == Mount::Plate) {
        QPainterPath plate;
        plate.addRoundedRect(QRectF(7, 28, 26, 11), 1.5, 1.5);
        paintShape(p, plate, QColor(250, 250, 248), 0.8);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(20, 20, 20));
        p.drawPath(glyphPath(QString::fromUtf8(sign.plate), QRectF(10, 30, 20, 7), Sans));
    }
}

// Warning signs of the road, the works and the factory: signs of many cuts
// (triangles, give-way, diamonds, octagons, discs, squares, placards) alone
// or on posts, plates and handles, and the things that warn without a sign.
void hazard(QPainter& p, int n)
{
    using C = SignCut;
    using M = Mount;
    // Emoji lists: clang-format measures their width differently on each pass.
    // clang-format off
    static const std::array<HazardSign, 24> signs{{
        {C::Triangle, M::Alone, "ffd000", "111111", "111111", "=!", ""},
        {C::Triangle, M::Alone, "ffffff", "c1121f", "111111", "🦌", ""},
        {C::Triangle, M::Post, "ffffff", "c1121f", "111111", "🐄", ""},
        {C::Triangle, M::Post, "111111", "ffd000", "ffd000", "#bolt", ""},
        {C::Triangle, M::Plate, "ffffff", "c1121f", "111111", "#children", "200 m"},
        {C::Triangle, M::Plate, "ffd000", "111111", "111111", "❄️", "ICE"},
        {C::GiveWay, M::Alone, "ffffff", "c1121f", "111111", "#none", ""},
        {C::GiveWay, M::Post, "ffd000", "c1121f", "c1121f", "=!", ""},
        {C::Diamond, M::Alone, "ffc300", "111111", "111111", "#curve", ""},
        {C::Diamond, M::Alone, "ffc300", "111111", "111111", "🚜", ""},
        {C::Diamond, M::Post, "ff8c00", "111111", "111111", "👷", ""},
        {C::Diamond, M::Post, "111111", "ffc300", "ffc300", "🦆", ""},
        {C::Octagon, M::Alone, "c1121f", "ffffff", "ffffff", "=STOP", ""},
        {C::Octagon, M::Handle, "c1121f", "ffffff", "ffffff", "✋", ""},
        {C::Round, M::Alone, "c1121f", "c1121f", "ffffff", "#bar", ""},
        {C::Round, M::Alone, "ffffff", "c1121f", "111111", "/🚬", ""},
        {C::Round, M::Post, "ffffff", "c1121f", "111111", "=30", ""},
        {C::Round, M::Post, "1d4ed8", "c1121f", "1d4ed8", "#none", ""},
        {C::Square, M::Alone, "ffd000", "111111", "111111", "#trefoil", ""},
        {C::Square, M::Alone, "2b9348", "ffffff", "ffffff", "#cross", ""},
        {C::Upright, M::Alone, "2b9348", "2b9348", "ffffff", "🏃", ""},
        {C::Upright, M::Alone, "c1121f", "c1121f", "ffffff", "🧯", ""},
        {C::Pentagon, M::Alone, "c6e03a", "111111", "111111", "#children", ""},
        {C::Landscape, M::Alone, "ffd000", "111111", "111111", "=CAUTION", ""},
    }};
    // clang-format on
    const int i = (n - 1) % 36;
    if (i < int(signs.size())) {
        drawSign(p, signs[i]);
        return;
    }
    const QColor red(193, 18, 31), white(255, 255, 255), yellow(255, 208, 0), black(17, 17, 17);
    switch (i - int(signs.size())) {
    case 0: { // a danger placard: the red oval on its black band
        QPainterPath board;
        board.addRoundedRect(QRectF(0, 6, 40, 28), 1.5, 1.5);
        paintShape(p, board, white, 0.8);
        p.setPen(Qt::NoPen);
        p.setBrush(black);
        p.drawRect(QRectF(1, 7, 38, 13));
        p.setBrush(red);
        p.drawEllipse(QRectF(4, 8.5, 32, 10));
        p.setBrush(white);
        p.drawPath(glyphPath(QStringLiteral("DANGER"), QRectF(8, 10.5, 24, 6), Sans));
        p.setBrush(black);
        p.drawPath(glyphPath(QStringLiteral("KEEP OUT"), QRectF(5, 23, 30, 7), Sans));
        break;
    }
    case 1: { // a railway crossing's crossbuck
        for (double angle : {40.0, -40.0}) {
            QTransform t;
            t.translate(20, 17);
            t.rotate(angle);
            QPainterPath arm;
            arm.addRect(QRectF(-19, -3.6, 38, 7.2));
            arm = t.map(arm);
            paintShape(p, arm, red, 0.8);
            QPainterPath in;
            in.addRect(QRectF(-17.5, -2.1, 35, 4.2));
            p.setPen(Qt::NoPen);
            p.setBrush(white);
            p.drawPath(t.map(in));
        }
        paintShape(p, strokes({{QPointF(20, 30), QPointF(20, 40)}}, 3, Qt::FlatCap), QColor(120, 124, 130), 0.6);
        break;
    }
    case 2: { // a traffic cone
        QPainterPath cone = polygon({QPointF(17, 1), QPointF(23, 1), QPointF(32, 34), QPointF(8, 34)});
        paintShape(p, cone, QColor(255, 110, 20), 0.8);
        p.setPen(Qt::NoPen);
        p.setBrush(white);
        p.save();
        p.setClipPath(cone, Qt::IntersectClip);
        p.drawRect(QRectF(0, 10, 40, 5));
        p.drawRect(QRectF(0, 21, 40, 5));
        p.restore();
        QPainterPath base;
        base.addRoundedRect(QRectF(3, 33, 34, 6), 1.5, 1.5);
        paintShape(p, base, QColor(230, 90, 10), 0.8);
        break;
    }
    case 3: { // a road barrier on its legs
        paintShape(p,
                   strokes({{QPointF(8, 20), QPointF(3, 40)},
                            {QPointF(8, 20), QPointF(13, 40)},
                            {QPointF(32, 20), QPointF(27, 40)},
                            {QPointF(32, 20), QPointF(37, 40)}},
                           2.2),
                   QColor(120, 124, 130), 0.5);
        QPainterPath beam;
        beam.addRect(QRectF(0, 12, 40, 10));
        slantStriped(p, beam, white, red, 8);
        paintShape(p, circle(QPointF(20, 6), 4.5), QColor(255, 170, 0), 0.8);
        break;
    }
    case 4: { // a wet-floor stand
        QPainterPath stand = polygon({QPointF(14, 1), QPointF(26, 1), QPointF(35, 40), QPointF(5, 40)});
        paintShape(p, stand, yellow, 0.9);
        signContent(p, QStringLiteral("=!"), QRectF(15, 6, 10, 12), black, black);
        drawSilhouette(p, QString::fromUtf8("🤸"), QRectF(10, 20, 20, 17), black);
        break;
    }
    case 5: { // a red flag on its pole
        paintShape(p, strokes({{QPointF(8, 1), QPointF(8, 40)}}, 2.4), QColor(110, 80, 50), 0.5);
        QPainterPath flag;
        flag.moveTo(9, 2);
        flag.cubicTo(18, -1, 26, 7, 38, 3);
        flag.lineTo(38, 21);
        flag.cubicTo(26, 25, 18, 17, 9, 20);
        flag.closeSubpath();
        paintShape(p, flag, red, 0.8);
        break;
    }
    case 6: { // a detour arrow: yellow chevrons on black
        QPainterPath arrow = polygon({QPointF(0, 10), QPointF(26, 10), QPointF(26, 2), QPointF(40, 20), QPointF(26, 38),
                                      QPointF(26, 30), QPointF(0, 30)});
        paintShape(p, arrow, black, 0.8);
        p.setPen(QPen(yellow, 3, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        p.setBrush(Qt::NoBrush);
        for (int k = 0; k < 3; ++k)
            p.drawPolyline(QPolygonF({QPointF(3 + k * 8, 14), QPointF(8 + k * 8, 20), QPointF(3 + k * 8, 26)}));
        break;
    }
    case 7: { // a band of hazard tape across the face
        QTransform t;
        t.translate(20, 20);
        t.rotate(30);
        QPainterPath band;
        band.addRect(QRectF(-24, -7, 48, 14));
        band = t.map(band).intersected([] {
            QPainterPath face;
            face.addRect(DesignBox);
            return face;
        }());
        slantStriped(p, band, yellow, black, 7);
        break;
    }
    case 8: { // a breakdown triangle on its feet
        QPainterPath tri = polygon({QPointF(20, 0), QPointF(38, 32), QPointF(2, 32)});
        tri = tri.subtracted(polygon({QPointF(20, 11), QPointF(29, 27), QPointF(11, 27)}));
        paintShape(p, strokes({{QPointF(8, 32), QPointF(3, 39)}, {QPointF(32, 32), QPointF(37, 39)}}, 2.2),
                   QColor(90, 90, 96), 0.5);
        paintShape(p, tri, red, 0.8);
        break;
    }
    case 9: { // two signs on one post: no overtaking over a warning
        paintShape(p, strokes({{QPointF(20, 14), QPointF(20, 40)}}, 3, Qt::FlatCap), QColor(120, 124, 130), 0.6);
        paintShape(p, circle(QPointF(20, 8), 8), red, 0.8);
        p.setPen(Qt::NoPen);
        p.setBrush(white);
        p.drawEllipse(QPointF(20, 8), 5.6, 5.6);
        p.setBrush(black);
        p.drawRect(QRectF(16, 6, 8, 4));
        QPainterPath tri = polygon({QPointF(20, 18), QPointF(31, 35), QPointF(9, 35)});
        paintShape(p, tri, red, 0.8);
        p.setBrush(white);
        p.drawPath(polygon({QPointF(20, 22.5), QPointF(27, 33), QPointF(13, 33)}));
        break;
    }
    case 10:
        drawEmoji(p, QString::fromUtf8("☠️"), DesignBox.adjusted(1, 2, -1, -2));
        break;
    default:
        drawEmoji(p, QString::fromUtf8("🚨"), DesignBox.adjusted(1, 2, -1, -2));
        break;
    }
}

} // namespace

bool drawEmblem(QPainter& p, const QStringList& part)
{
    const QString& kind = part[0];
    const int n = part.value(1).toInt();
    if (kind == QLatin1String("framed") && part.size() > 3)
        portrait(p, n, hex(part[2]), part[3]);
    else if (kind == QLatin1String("carved") && part.size() > 4)
        mesoPlaque(p, n, hex(part[2]), hex(part[3]), part[4]);
    else if (kind == QLatin1String("hazard"))
        hazard(p, n);
    else if (kind == QLatin1String("insignia"))
        militaryInsignia(p, n);
    else if (kind == QLatin1String("dusk"))
        sunsetScene(p, n);
    else if (kind == QLatin1String("craft"))
        africanCraft(p, n);
    else
        return false;
    return true;
}

} // namespace datagen::art
