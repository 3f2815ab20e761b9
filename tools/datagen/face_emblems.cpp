// Faces drawn from a frame, a plate or a sign whose outline is the face's
// shape (portraits in frames of many cuts), and scenes told apart by their
// silhouettes (sunsets).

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

namespace
{

QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(points));
    path.closeSubpath();
    return path;
}

// Straight strokes of one width, each from its first point to its second, as
// a filled outline.
QPainterPath strokes(std::initializer_list<std::pair<QPointF, QPointF>> segments, double width,
                     Qt::PenCapStyle cap = Qt::RoundCap)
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

// The path shrunk towards the centre of its box by `by` on every side.
QPainterPath inset(const QPainterPath& path, double by)
{
    const QRectF r = path.boundingRect();
    QTransform t;
    t.translate(r.center().x(), r.center().y());
    t.scale((r.width() - 2 * by) / r.width(), (r.height() - 2 * by) / r.height());
    t.translate(-r.center().x(), -r.center().y());
    return t.map(path);
}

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
    case 8: // shield
        path.moveTo(3, 2);
        path.lineTo(37, 2);
        path.lineTo(37, 20);
        path.quadTo(36, 34, 20, 40);
        path.quadTo(4, 34, 3, 20);
        path.closeSubpath();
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
    p.setClipPath(inner);
    const QRectF r = inner.boundingRect();
    // Head and shoulders: the picture fills the frame's width and sinks to
    // its lower edge.
    const double side = std::min(r.width(), r.height() * 0.94);
    drawEmoji(p, emoji, QRectF(r.center().x() - side / 2, r.bottom() - side * 0.98, side, side));
    p.restore();
}

// ---------------------------------------------------------------- sunsets

// Where the land or the sea meets the sky, and what it is.
enum class Ground { None, Sea, Land, Hill, Dunes, Island, Peaks };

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
        {"🕌", QRectF(4, 8, 32, 25), QPointF(20, 9), 9, Ground::Land},
        {"🏰", QRectF(13, 7, 26, 25), QPointF(12, 19), 11, Ground::Hill},
        {"⛪", QRectF(15, 4, 22, 28), QPointF(9, 11), 7, Ground::Hill},
        {"🌵", QRectF(19, 4, 20, 30), QPointF(13, 18), 12, Ground::Dunes},
        {"🎡", QRectF(11, 3, 28, 30), QPointF(8, 9), 7, Ground::Land},
        {"🚀", QRectF(2, 1, 22, 24), QPointF(26, 25), 13, Ground::None},
        {"✈️", QRectF(2, 9, 36, 20), QPointF(20, 20), 17, Ground::None},
        {"🚣", QRectF(6, 4, 26, 28), QPointF(31, 11), 8, Ground::Sea},
        {"🦌", QRectF(2, 2, 26, 31), QPointF(28, 19), 10, Ground::Hill},
        {"🏇", QRectF(2, 6, 28, 27), QPointF(28, 13), 10, Ground::Land},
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
        {"🗿", QRectF(20, 5, 18, 28), QPointF(10, 12), 9, Ground::Hill},
        {"🦘", QRectF(4, 3, 24, 30), QPointF(29, 25), 9, Ground::Dunes},
        {"🚜", QRectF(12, 11, 27, 22), QPointF(11, 11), 10, Ground::Land},
        {"🏯", QRectF(8, 1, 24, 32), QPointF(20, 19), 18, Ground::Land},
        {"🚴", QRectF(2, 7, 28, 25), QPointF(30, 24), 10, Ground::Hill},
        {"🧘", QRectF(16, 9, 18, 20), QPointF(12, 15), 11, Ground::Island},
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
    case Ground::Island: {
        QPainterPath sea;
        sea.addRect(QRectF(0, horizon + 2, Design, Design - horizon - 2));
        p.setPen(Qt::NoPen);
        p.setBrush(mix(sky.land, sky.low, 0.35));
        p.drawPath(sea);
        land.addEllipse(QRectF(6, horizon - 4, 28, 9));
        break;
    }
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

} // namespace

bool drawEmblem(QPainter& p, const QStringList& part)
{
    const QString& kind = part[0];
    if (kind == QLatin1String("framed") && part.size() > 3) {
        portrait(p, part[1].toInt(), hex(part[2]), part[3]);
        return true;
    }
    if (kind == QLatin1String("dusk") && part.size() > 1) {
        sunsetScene(p, part[1].toInt());
        return true;
    }
    return false;
}

} // namespace datagen::art
