// Evening scenes: what a player names at a glance when the sun goes down
// behind it. The figures stand dark against the sun, so each must be told by
// its outline alone: landmarks and things drawn large, animals and trees by
// their profiles, and each scene keeps its own ground and its own place of
// the sun.

#include "face_sunsets.h"

#include "art.h"
#include "emoji.h"
#include "face_landmarks.h"
#include "face_paint.h"

#include <QImage>
#include <QLinearGradient>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>

namespace datagen::art
{

namespace
{

// An evening sky: the sun's colour from its top to its lower edge, and the
// colour of the land against it.
struct Sky {
    QColor top, low, land;
};

const std::array<Sky, 6> Skies{{
    {QColor(255, 214, 60), QColor(240, 120, 20), QColor(70, 30, 20)},  // golden
    {QColor(255, 170, 150), QColor(220, 50, 120), QColor(60, 20, 60)}, // pink
    {QColor(255, 190, 40), QColor(210, 30, 20), QColor(40, 14, 14)},   // fire
    {QColor(240, 180, 236), QColor(130, 80, 200), QColor(40, 24, 70)}, // lilac
    {QColor(255, 220, 90), QColor(240, 90, 50), QColor(20, 46, 60)},   // amber over the sea
    {QColor(255, 160, 90), QColor(180, 20, 60), QColor(50, 16, 30)},   // blood orange
}};

QPainterPath rectPath(double x, double y, double w, double h)
{
    QPainterPath path;
    path.addRect(QRectF(x, y, w, h));
    return path;
}

// The sun, cut off below `horizon` when it sinks behind the sea or the land,
// and in bands when it sinks through haze.
void sun(QPainter& p, const QPointF& c, double r, const Sky& sky, double horizon = Design, bool hazy = false)
{
    QLinearGradient glow(c.x(), c.y() - r, c.x(), c.y() + r);
    glow.setColorAt(0, sky.top);
    glow.setColorAt(1, sky.low);
    QPainterPath disc = circle(c, r);
    if (hazy)
        for (int k = 0; k < 3; ++k)
            disc = disc.subtracted(rectPath(0, c.y() + r * (0.25 + 0.25 * k), Design, 0.8 + 0.5 * k));
    disc = disc.intersected(rectPath(0, 0, Design, horizon));
    p.setPen(QPen(shade(sky.low, 0.75), 0.6));
    p.setBrush(glow);
    p.drawPath(disc);
}

// Water from the horizon down, between x0 and x1, with the sun's path on it
// below `sunX`.
void water(QPainter& p, double horizon, const Sky& sky, double sunX, double sunR, double x0 = 0, double x1 = Design)
{
    flat(p, rectPath(x0, horizon, x1 - x0, Design - horizon), mix(sky.land, sky.low, 0.3));
    for (int k = 0; k < 3; ++k) {
        const double w = sunR * (1.4 - 0.4 * k);
        flat(p, rectPath(sunX - w / 2, horizon + 1.6 + k * 2.3, w, 1.1), sky.top);
    }
}

// How a drawing of the design box is laid into a scene.
enum class Lit {
    Silhouette, // filled with one colour: the figure dark against the sky
    Dusk,       // in its own colours dimmed and warmed by the evening light,
                // for buildings whose windows, arches and faces tell them
};

// A drawing of the design box, lit as `lit` says with `colour`, fitted into
// `box` (its proportions kept, standing on the box's foot, centred across).
void drawLit(QPainter& p, const QRectF& box, Lit lit, const QColor& colour, const std::function<bool(QPainter&)>& draw,
             bool* drawn)
{
    constexpr int Side = 240;
    QImage picture(Side, Side, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter q(&picture);
        q.setRenderHint(QPainter::Antialiasing);
        q.scale(Side / Design, Side / Design);
        *drawn = draw(q) && *drawn;
    }
    const QImage shape = picture;
    {
        QPainter q(&picture);
        q.setCompositionMode(lit == Lit::Silhouette ? QPainter::CompositionMode_SourceIn
                                                    : QPainter::CompositionMode_Multiply);
        q.fillRect(picture.rect(), colour);
        // The multiplied fill also covers what the drawing left clear.
        q.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        q.drawImage(0, 0, shape);
    }
    QRect used;
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x)
            if (qAlpha(picture.pixel(x, y)) > 8)
                used = used.united(QRect(x, y, 1, 1));
    if (used.isEmpty()) {
        *drawn = false;
        return;
    }
    const double scale = std::min(box.width() / used.width(), box.height() / used.height());
    const QSizeF size(used.width() * scale, used.height() * scale);
    const QRectF at(box.center().x() - size.width() / 2, box.bottom() - size.height(), size.width(), size.height());
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const double device = std::hypot(p.transform().m11(), p.transform().m12());
    const QSize pixels(std::max(1, int(std::lround(size.width() * device))),
                       std::max(1, int(std::lround(size.height() * device))));
    p.drawImage(at, picture.copy(used).scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    p.restore();
}

// The evening light on a building in its own colours.
const QColor Evening(214, 128, 112);

void landmark(QPainter& p, const char* name, const QRectF& box, const QColor& colour, bool* drawn, Lit lit = Lit::Dusk)
{
    drawLit(
        p, box, lit, lit == Lit::Dusk ? Evening : colour,
        [&](QPainter& q) { return drawLandmark(q, QString::fromLatin1(name)); }, drawn);
}

void thing(QPainter& p, const char* name, const QRectF& box, const QColor& colour, bool* drawn)
{
    drawLit(
        p, box, Lit::Silhouette, colour, [&](QPainter& q) { return drawServiceThing(q, QString::fromLatin1(name)); },
        drawn);
}

void figure(QPainter& p, const char* emoji, const QRectF& box, const QColor& colour, bool* drawn,
            Lit lit = Lit::Silhouette)
{
    const QString e = QString::fromUtf8(emoji);
    drawLit(
        p, box, lit, lit == Lit::Dusk ? Evening : colour,
        [&](QPainter& q) {
            drawEmoji(q, e, DesignBox);
            return !emojiImage(e, 8).isNull();
        },
        drawn);
}

// A bird in flight as seen from afar: two wings beating.
QPainterPath bird(const QPointF& c, double span)
{
    QPainterPath wings;
    wings.moveTo(c.x() - span / 2, c.y() - span * 0.15);
    wings.quadTo(c.x() - span / 4, c.y() - span * 0.35, c.x(), c.y() + span * 0.05);
    wings.quadTo(c.x() + span / 4, c.y() - span * 0.35, c.x() + span / 2, c.y() - span * 0.15);
    wings.quadTo(c.x() + span / 4, c.y() - span * 0.12, c.x(), c.y() + span * 0.25);
    wings.quadTo(c.x() - span / 4, c.y() - span * 0.12, c.x() - span / 2, c.y() - span * 0.15);
    return wings;
}

// A wind turbine: its mast from the foot up and three blades at `turn`
// degrees.
QPainterPath turbine(const QPointF& foot, double height, double turn)
{
    const QPointF hub(foot.x(), foot.y() - height);
    QPainterPath shape = polygon({QPointF(foot.x() - 0.9, foot.y()), QPointF(hub.x() - 0.45, hub.y()),
                                  QPointF(hub.x() + 0.45, hub.y()), QPointF(foot.x() + 0.9, foot.y())});
    for (int k = 0; k < 3; ++k) {
        QTransform t;
        t.translate(hub.x(), hub.y());
        t.rotate(turn + k * 120);
        shape = shape.united(t.map(polygon({QPointF(-0.9, 0), QPointF(0, -height * 0.62), QPointF(0.9, 0)})));
    }
    return shape.united(circle(hub, 1.3));
}

// The scenes that are the sun and one figure before it, the sea below them
// when `sea` is not 0 (where the water begins).
enum class Source { Landmark, Emoji };
struct FigureScene {
    int sky;
    QPointF sun;
    double radius;
    double sea;
    bool hazy;
    Source source;
    const char* name;
    QRectF box;
    Lit lit;
};

// Emoji lists: clang-format measures their width differently on each pass.
// clang-format off
const std::map<int, FigureScene>& figureScenes()
{
    static const std::map<int, FigureScene> scenes{
        // the pyramids
        {5, {0, QPointF(30, 9), 7, 0, false, Source::Landmark, "pyramids", QRectF(0, 12, 40, 26), Lit::Dusk}},
        // the Eiffel Tower
        {9, {1, QPointF(29, 27), 9, 0, false, Source::Landmark, "eiffeltower", QRectF(0, 0, 34, 39), Lit::Silhouette}},
        // a clock tower
        {10, {4, QPointF(10, 27), 8, 0, false, Source::Landmark, "clocktower", QRectF(17, 0, 18, 39), Lit::Dusk}},
        // a pagoda
        {11, {2, QPointF(32, 9), 6.5, 0, false, Source::Landmark, "pagoda", QRectF(3, 3, 30, 35), Lit::Silhouette}},
        // a giraffe
        {13, {5, QPointF(10, 26), 9, 0, false, Source::Emoji, "🦒", QRectF(13, 0, 27, 39), Lit::Silhouette}},
        // a flamingo in the lagoon
        {14, {1, QPointF(28, 31), 10, 31, false, Source::Emoji, "🦩", QRectF(2, 1, 22, 37), Lit::Silhouette}},
        // a kangaroo before the whole sun
        {16, {2, QPointF(20, 19), 17, 0, true, Source::Emoji, "🦘", QRectF(8, 6, 26, 33), Lit::Silhouette}},
        // a helicopter
        {20, {5, QPointF(10, 11), 8, 0, false, Source::Emoji, "🚁", QRectF(5, 11, 34, 24), Lit::Silhouette}},
        // a shrine's gate standing in the sea, the sun in it
        {22, {2, QPointF(20, 17), 7, 30, false, Source::Emoji, "⛩️", QRectF(2, 5, 36, 30), Lit::Silhouette}},
        // a Ferris wheel
        {23, {3, QPointF(31, 9), 7, 0, false, Source::Emoji, "🎡", QRectF(1, 4, 31, 35), Lit::Dusk}},
        // a bridge of two towers over the river
        {30, {5, QPointF(20, 17), 8, 33, false, Source::Landmark, "towerbridge", QRectF(0, 2, 40, 32), Lit::Dusk}},
        // the leaning tower
        {31, {2, QPointF(11, 12), 8, 0, false, Source::Landmark, "leaningtower", QRectF(14, 1, 24, 38), Lit::Dusk}},
        // onion domes
        {32, {3, QPointF(32, 29), 7, 0, false, Source::Landmark, "onions", QRectF(0, 1, 31, 38), Lit::Dusk}},
        // the Colosseum
        {33, {1, QPointF(20, 10), 8, 0, false, Source::Landmark, "colosseum", QRectF(0, 15, 40, 23), Lit::Dusk}},
    };
    return scenes;
}
// clang-format on

bool figureScene(QPainter& p, const FigureScene& f)
{
    const Sky& s = Skies[std::size_t(f.sky)];
    sun(p, f.sun, f.radius, s, f.sea > 0 ? f.sea : Design, f.hazy);
    if (f.sea > 0)
        water(p, f.sea, s, f.sun.x(), f.radius);
    bool drawn = true;
    if (f.source == Source::Landmark)
        landmark(p, f.name, f.box, s.land, &drawn, f.lit);
    else
        figure(p, f.name, f.box, s.land, &drawn, f.lit);
    return drawn;
}

bool scene(QPainter& p, int n)
{
    const auto simple = figureScenes().find(n);
    if (simple != figureScenes().end())
        return figureScene(p, simple->second);
    bool drawn = true;
    switch (n) {
    case 1: { // a sailboat on the sea, the sun half gone
        const Sky& s = Skies[4];
        sun(p, QPointF(26, 28), 12, s, 28);
        water(p, 28, s, 26, 12);
        flat(p,
             polygon({QPointF(3, 28), QPointF(24, 28), QPointF(21, 33), QPointF(6, 33)})
                 .united(rectPath(13.3, 3, 1.4, 26))
                 .united(polygon({QPointF(15.2, 4), QPointF(15.2, 26.5), QPointF(25, 26.5)}))
                 .united(polygon({QPointF(12.8, 8), QPointF(12.8, 26.5), QPointF(4, 26.5)})),
             s.land);
        break;
    }
    case 2: { // a palm on an island
        const Sky& s = Skies[0];
        sun(p, QPointF(29, 14), 9, s, Design, true);
        water(p, 34, s, 29, 9);
        flat(p, QPainterPath(circle(QPointF(13, 44), 13)), s.land);
        figure(p, "🌴", QRectF(0, 1, 26, 33), s.land, &drawn);
        break;
    }
    case 3: { // a lighthouse on its rock, its beams across the sky
        const Sky& s = Skies[1];
        sun(p, QPointF(8, 24), 7, s, 32);
        water(p, 32, s, 8, 7);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 236, 150));
        p.drawPolygon(QPolygonF({QPointF(24, 7.5), QPointF(2, 2), QPointF(2, 12)}));
        p.drawPolygon(QPolygonF({QPointF(26, 7.5), QPointF(40, 3), QPointF(40, 11)}));
        flat(p,
             polygon(
                 {QPointF(13, 40), QPointF(15, 32), QPointF(21, 28), QPointF(31, 29), QPointF(37, 34), QPointF(38, 40)})
                 .united(polygon({QPointF(20.5, 30), QPointF(22, 12), QPointF(28, 12), QPointF(29.5, 30)}))
                 .united(rectPath(19.5, 11, 11, 2))
                 .united(rectPath(21.5, 4, 7, 1.2))
                 .united(rectPath(22, 4, 1, 7))
                 .united(rectPath(27, 4, 1, 7))
                 .united(polygon({QPointF(21, 4.5), QPointF(25, 0.5), QPointF(29, 4.5)})),
             s.land);
        flat(p, rectPath(23, 5.2, 4, 5.8), QColor(255, 236, 150));
        break;
    }
    case 4: { // a windmill on its hill before a great sun
        const Sky& s = Skies[2];
        sun(p, QPointF(22, 17), 15, s);
        flat(p, QPainterPath(circle(QPointF(20, 58), 24)), s.land);
        landmark(p, "windmill", QRectF(5, 1, 30, 36), s.land, &drawn, Lit::Silhouette);
        break;
    }
    case 6: { // a camel on the crest of a dune
        const Sky& s = Skies[2];
        sun(p, QPointF(11, 12), 9, s);
        QPainterPath dune;
        dune.moveTo(0, 40);
        dune.lineTo(0, 36);
        dune.cubicTo(10, 30, 24, 29, 40, 35);
        dune.lineTo(40, 40);
        dune.closeSubpath();
        flat(p, dune, s.land);
        figure(p, "🐪", QRectF(9, 5, 31, 28), s.land, &drawn, Lit::Dusk);
        break;
    }
    case 7: { // a city's towers across the bay, their windows lit
        const Sky& s = Skies[3];
        sun(p, QPointF(20, 22), 11, s);
        water(p, 32, s, 20, 11);
        QPainterPath towers;
        const std::array<std::array<double, 3>, 7> blocks{
            {{1, 20, 6}, {7, 12, 5}, {12, 23, 6}, {18, 7, 5}, {23, 17, 7}, {30, 11, 4}, {34, 21, 5}}};
        for (const auto& b : blocks)
            towers = towers.united(rectPath(b[0], b[1], b[2], 32 - b[1]));
        towers = towers.united(rectPath(20.2, 1, 0.8, 7))
                     .united(polygon({QPointF(7, 12), QPointF(9.5, 7), QPointF(12, 12)}));
        flat(p, towers, s.land);
        for (const auto& b : blocks)
            for (double y = b[1] + 3; y < 30; y += 5)
                flat(p, rectPath(b[0] + 1.5, y, 1.4, 1.4), QColor(255, 214, 90));
        break;
    }
    case 8: { // the sun between two snow-capped peaks
        const Sky& s = Skies[5];
        sun(p, QPointF(20, 21), 8, s);
        flat(p,
             polygon({QPointF(0, 38), QPointF(0, 29), QPointF(10, 8), QPointF(18, 26), QPointF(21, 23), QPointF(24, 26),
                      QPointF(31, 5), QPointF(40, 26), QPointF(40, 38)}),
             s.land);
        flat(p, polygon({QPointF(10, 8), QPointF(13.2, 14.8), QPointF(11, 13), QPointF(8.4, 15), QPointF(6.8, 14.5)}),
             QColor(250, 232, 236));
        flat(p, polygon({QPointF(31, 5), QPointF(34.6, 12.4), QPointF(32, 11), QPointF(29.5, 13), QPointF(28, 12.5)}),
             QColor(250, 232, 236));
        break;
    }
    case 12: { // a cactus in the desert
        const Sky& s = Skies[0];
        sun(p, QPointF(13, 21), 12, s, Design, true);
        flat(p, polygon({QPointF(0, 40), QPointF(0, 35), QPointF(14, 34), QPointF(40, 36), QPointF(40, 40)}), s.land);
        figure(p, "🌵", QRectF(18, 3, 21, 33), s.land, &drawn);
        break;
    }
    case 15: { // a flat-topped acacia on the savanna
        const Sky& s = Skies[0];
        sun(p, QPointF(29, 27), 9, s, 34);
        QPainterPath tree = rectPath(0, 34, 40, 3);
        QPainterPath trunk;
        trunk.moveTo(15, 35);
        trunk.cubicTo(16, 26, 13, 20, 8, 14);
        trunk.lineTo(10, 13);
        trunk.cubicTo(14, 17, 17, 20, 18, 22);
        trunk.cubicTo(20, 18, 24, 15, 29, 13);
        trunk.lineTo(30, 14.5);
        trunk.cubicTo(24, 18, 20, 24, 19, 35);
        trunk.closeSubpath();
        QPainterPath crown;
        crown.addEllipse(QRectF(1, 7, 22, 8));
        crown.addEllipse(QRectF(14, 6, 24, 8.5));
        crown.addEllipse(QRectF(8, 4, 20, 6));
        flat(p, tree.united(trunk).united(crown.simplified()), s.land);
        break;
    }
    case 17: { // a horse galloping over the dunes
        const Sky& s = Skies[3];
        sun(p, QPointF(31, 27), 8, s);
        flat(p, polygon({QPointF(0, 40), QPointF(0, 34), QPointF(20, 33), QPointF(40, 36), QPointF(40, 40)}), s.land);
        figure(p, "🐎", QRectF(0, 3, 31, 31), s.land, &drawn);
        break;
    }
    case 18: { // an airship over the hills
        const Sky& s = Skies[4];
        sun(p, QPointF(22, 31), 11, s, 34);
        QPainterPath hills;
        hills.moveTo(0, 40);
        hills.lineTo(0, 33);
        hills.quadTo(10, 28, 20, 34);
        hills.quadTo(30, 30, 40, 33);
        hills.lineTo(40, 40);
        hills.closeSubpath();
        flat(p, hills, s.land);
        thing(p, "airship", QRectF(1, 2, 36, 19), s.land, &drawn);
        break;
    }
    case 19: { // an airliner across the sun, its trail behind
        const Sky& s = Skies[0];
        sun(p, QPointF(22, 23), 13, s);
        p.setPen(QPen(QColor(255, 250, 235), 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(0, 36), QPointF(16, 22));
        figure(p, "✈️", QRectF(12, 2, 27, 27), s.land, &drawn);
        break;
    }
    case 21: { // a pier on its legs running out to sea, a lamp at its end
        const Sky& s = Skies[5];
        sun(p, QPointF(13, 22), 10, s, 30);
        water(p, 30, s, 13, 10);
        QPainterPath pier = polygon({QPointF(0, 24), QPointF(40, 27), QPointF(40, 29.5), QPointF(0, 27.5)});
        for (double x = 3; x < 40; x += 7)
            pier = pier.united(rectPath(x, 26, 1.6, 13));
        pier = pier.united(rectPath(33, 12, 1.2, 15)).united(QPainterPath(circle(QPointF(33.6, 12), 2)));
        for (double x : {4.0, 11.0, 18.0, 25.0})
            pier = pier.united(rectPath(x, 20.5 + x * 0.075, 1, 4.5));
        pier = pier.united(polygon({QPointF(4, 21), QPointF(26, 22.6), QPointF(26, 23.6), QPointF(4, 22)}));
        flat(p, pier, s.land);
        flat(p, circle(QPointF(33.6, 12), 1.1), QColor(255, 236, 150));
        break;
    }
    case 24: { // a stone head of Easter Island on its hill
        const Sky& s = Skies[4];
        sun(p, QPointF(11, 14), 9, s);
        flat(p, QPainterPath(circle(QPointF(28, 58), 24)), s.land);
        figure(p, "🗿", QRectF(16, 3, 22, 33), s.land, &drawn, Lit::Dusk);
        break;
    }
    case 25: { // a tent and its campfire
        const Sky& s = Skies[5];
        sun(p, QPointF(31, 30), 7, s, 34);
        flat(p, rectPath(0, 34, 40, 3), s.land);
        flat(p,
             polygon({QPointF(1, 35), QPointF(12, 12), QPointF(23, 35)})
                 .subtracted(polygon({QPointF(9, 35), QPointF(12, 24), QPointF(15, 35)})),
             s.land);
        flat(p, strokes({{QPointF(25, 36), QPointF(33, 32)}, {QPointF(25, 32), QPointF(33, 36)}}, 1.6), s.land);
        QPainterPath flame;
        flame.moveTo(29, 33);
        flame.cubicTo(24, 29, 28, 25, 29, 19);
        flame.cubicTo(31, 24, 34, 28, 29, 33);
        flat(p, flame, QColor(255, 130, 20));
        flat(p, circle(QPointF(29, 30.5), 1.8), QColor(255, 230, 90));
        break;
    }
    case 26: { // a hot-air balloon rising in the evening
        const Sky& s = Skies[3];
        sun(p, QPointF(30, 30), 8, s);
        QPainterPath envelope;
        envelope.moveTo(14, 27);
        envelope.cubicTo(4, 20, 3, 2, 17, 1.5);
        envelope.cubicTo(31, 2, 30, 20, 20, 27);
        envelope.closeSubpath();
        flat(p, envelope, QColor(210, 60, 70));
        p.save();
        p.setClipPath(envelope);
        for (double x : {8.0, 16.0, 24.0})
            flat(p, rectPath(x, 0, 3, 30), QColor(250, 200, 60));
        p.restore();
        p.setPen(QPen(s.land, 0.6));
        p.drawLine(QPointF(14, 27), QPointF(15, 32));
        p.drawLine(QPointF(20, 27), QPointF(19, 32));
        flat(p, rectPath(14.2, 32, 5.6, 4), s.land);
        break;
    }
    case 27: { // a dolphin leaping from the sea
        const Sky& s = Skies[4];
        sun(p, QPointF(11, 30), 9, s, 30);
        water(p, 30, s, 11, 9);
        figure(p, "🐬", QRectF(15, 2, 24, 24), s.land, &drawn);
        flat(p, QPainterPath(circle(QPointF(31, 30), 2.2)).united(circle(QPointF(35, 29.5), 1.5)), s.top);
        break;
    }
    case 28: { // a whale's tail rising from the sea
        const Sky& s = Skies[3];
        sun(p, QPointF(29, 13), 8, s);
        water(p, 29, s, 29, 8);
        QPainterPath tail;
        tail.moveTo(15, 31);
        tail.cubicTo(16, 24, 18, 20, 17, 16);
        tail.cubicTo(12, 15, 6, 10, 3, 3);
        tail.cubicTo(8, 6, 14, 7, 19, 12);
        tail.cubicTo(24, 7, 30, 6, 35, 3);
        tail.cubicTo(32, 10, 26, 15, 21, 16);
        tail.cubicTo(20, 20, 22, 24, 23, 31);
        tail.closeSubpath();
        flat(p, tail, s.land);
        break;
    }
    case 29: { // a liner steaming over the sea
        const Sky& s = Skies[0];
        sun(p, QPointF(11, 20), 9, s, 31);
        water(p, 31, s, 11, 9);
        flat(p,
             polygon({QPointF(1, 24), QPointF(39, 24), QPointF(35, 31), QPointF(4, 31)})
                 .united(rectPath(7, 19, 26, 5.5))
                 .united(rectPath(10, 15, 19, 4.5))
                 .united(polygon({QPointF(13, 15), QPointF(14, 7), QPointF(18, 7), QPointF(18, 15)}))
                 .united(polygon({QPointF(21, 15), QPointF(22, 7), QPointF(26, 7), QPointF(26, 15)})),
             s.land);
        for (double x = 9; x < 32; x += 3)
            flat(p, circle(QPointF(x, 21.5), 0.7), QColor(255, 214, 90));
        break;
    }
    case 34: { // the road home, straight to the sun
        const Sky& s = Skies[0];
        sun(p, QPointF(20, 22), 11, s, 24);
        flat(p, rectPath(0, 24, 40, 16), mix(s.land, QColor(120, 90, 40), 0.4));
        flat(p, polygon({QPointF(18.5, 24), QPointF(21.5, 24), QPointF(36, 40), QPointF(4, 40)}), s.land);
        for (int k = 0; k < 3; ++k) {
            const double y = 26 + k * 4.6, h = 1.6 + k * 0.9, w = 0.6 + k * 0.5;
            flat(p,
                 polygon({QPointF(20 - w / 2, y), QPointF(20 + w / 2, y), QPointF(20 + w * 0.7, y + h),
                          QPointF(20 - w * 0.7, y + h)}),
                 QColor(255, 214, 90));
        }
        break;
    }
    case 35: { // geese flying home over the reeds
        const Sky& s = Skies[4];
        sun(p, QPointF(24, 25), 12, s, 35);
        flat(p, rectPath(0, 35, 40, 3), s.land);
        for (double x : {3.0, 6.0, 9.0, 33.0, 36.0})
            flat(p, strokes({{QPointF(x, 36), QPointF(x + 0.8, 27 + std::fmod(x, 4))}}, 0.9), s.land);
        const std::array<QPointF, 5> flock{
            {QPointF(20, 6), QPointF(12, 11), QPointF(28, 11), QPointF(5, 16), QPointF(35, 16)}};
        for (const QPointF& at : flock)
            flat(p, bird(at, 10), s.land);
        break;
    }
    case 36: { // wind turbines on the hills
        const Sky& s = Skies[2];
        sun(p, QPointF(12, 22), 10, s);
        QPainterPath hills;
        hills.moveTo(0, 40);
        hills.lineTo(0, 34);
        hills.quadTo(14, 28, 26, 32);
        hills.quadTo(34, 34, 40, 31);
        hills.lineTo(40, 40);
        hills.closeSubpath();
        flat(p,
             hills.united(turbine(QPointF(9, 32), 20, 10))
                 .united(turbine(QPointF(22, 31), 24, 50))
                 .united(turbine(QPointF(34, 32), 15, 80)),
             s.land);
        break;
    }
    default:
        return false;
    }
    return drawn;
}

} // namespace

bool sunsetScene(QPainter& p, int n)
{
    return scene(p, n);
}

} // namespace datagen::art
