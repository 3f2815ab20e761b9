#include "tile_faces.h"

#include "art.h"
#include "shapes.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <set>
#include <vector>

namespace datagen::art {

namespace {

// ---------------------------------------------------------------- the block

// The face of the block in its 60 x 60 cell; the edge lies below and to the
// left of it, EdgeDepth pixels deep.
const QRectF FaceRect(6.5, 0.5, 52.5, 52.5);
constexpr double EdgeDepth = 6;
constexpr double Corner = 6;
// Where a face's symbol goes, and the corner left free for its group pips.
const QRectF SymbolBox(13.5, 8.5, 40, 40);

struct TileBody {
    QColor face;
    QColor faceLow;
    QColor side;
    bool dark = false;
};

const std::array<TileBody, 18> Bodies{{
    {{250, 244, 225}, {232, 220, 192}, {190, 160, 110}}, // ivory
    {{253, 253, 251}, {226, 230, 236}, {140, 150, 168}}, // porcelain
    {{216, 238, 214}, {178, 214, 184}, {60, 120, 80}},   // jade
    {{226, 238, 252}, {188, 210, 236}, {70, 100, 155}},  // pale blue
    {{252, 230, 232}, {236, 198, 206}, {165, 85, 105}},  // rose
    {{242, 224, 182}, {220, 194, 146}, {150, 110, 60}},  // sandstone
    {{230, 230, 226}, {198, 198, 194}, {100, 100, 104}}, // grey stone
    {{46, 58, 104}, {26, 34, 70}, {12, 16, 38}, true},   // night blue
    {{156, 34, 34}, {112, 20, 22}, {58, 10, 10}, true},  // red lacquer
    {{54, 54, 58}, {30, 30, 33}, {8, 8, 10}, true},      // black lacquer
    {{226, 190, 134}, {198, 152, 98}, {112, 72, 36}},    // wood
    {{214, 242, 238}, {172, 222, 214}, {36, 115, 115}},  // mint
    {{236, 228, 250}, {208, 194, 236}, {104, 76, 146}},  // lavender
    {{244, 230, 198}, {222, 200, 158}, {134, 96, 56}},   // parchment
    {{204, 208, 168}, {172, 178, 132}, {74, 84, 46}},    // olive drab
    {{48, 90, 68}, {30, 64, 48}, {14, 34, 24}, true},    // chalkboard
    {{253, 246, 204}, {240, 226, 158}, {186, 146, 36}},  // butter
    {{255, 230, 196}, {246, 184, 164}, {150, 74, 66}},   // sunset
}};

enum class Look { Normal, Hover, Selected };

double hueOf(const QColor& c) { return c.hsvHueF() * 360; }

// The selection tint must stand out from the body: gold on blue or dark
// bodies, blue on the others.
QColor selectionTint(const TileBody& body)
{
    const double h = hueOf(body.face);
    const bool bluish = body.face.saturation() > 25 && h > 170 && h < 280;
    return body.dark || bluish ? QColor(255, 186, 0) : QColor(30, 110, 255);
}

QPainterPath facePath()
{
    QPainterPath p;
    p.addRoundedRect(FaceRect, Corner, Corner);
    return p;
}

// The face swept down-left over `depth` pixels: the block seen from above right.
QPainterPath sweptFace(double depth)
{
    const QPainterPath face = facePath();
    const double k = Corner * (1 - std::sqrt(0.5));
    const QPointF a(FaceRect.left() + k, FaceRect.top() + k), b(FaceRect.right() - k, FaceRect.bottom() - k);
    const QPointF v(-depth, depth);
    QPainterPath band;
    band.addPolygon(QPolygonF({a, b, b + v, a + v}));
    band.closeSubpath();
    return face.united(face.translated(v)).united(band).simplified();
}

void drawBody(QPainter& p, const TileBody& body, Look look)
{
    static const QPainterPath block = sweptFace(EdgeDepth);
    static const QPainterPath frontLayer = sweptFace(EdgeDepth / 2);
    static const QPainterPath face = facePath();

    QColor faceTop = body.face, faceLow = body.faceLow, side = body.side;
    if (look == Look::Hover) {
        const QColor warm(255, 250, 214);
        const double t = body.dark ? 0.2 : 0.55;
        faceTop = mix(faceTop, warm, t);
        faceLow = mix(faceLow, warm, t);
        side = shade(side, 1.2);
    } else if (look == Look::Selected) {
        side = mix(side, selectionTint(body), 0.35);
    }

    p.setPen(Qt::NoPen);
    QLinearGradient edge(0, 0, 0, TileCell);
    edge.setColorAt(0, shade(side, 1.25));
    edge.setColorAt(1, shade(side, 0.7));
    p.setBrush(edge);
    p.drawPath(block);
    // The face material shows as a thin layer above the darker back.
    p.setBrush(mix(faceLow, side, 0.45));
    p.drawPath(frontLayer);

    QLinearGradient g(FaceRect.topRight(), FaceRect.bottomLeft());
    g.setColorAt(0, faceTop);
    g.setColorAt(1, faceLow);
    p.setBrush(g);
    p.drawPath(face);

    // Bevel: light along the top and right, shadowed along the bottom and left.
    QLinearGradient bevel(FaceRect.topRight(), FaceRect.bottomLeft());
    bevel.setColorAt(0, QColor(255, 255, 255, body.dark ? 90 : 200));
    bevel.setColorAt(0.5, QColor(255, 255, 255, 0));
    bevel.setColorAt(1, QColor(0, 0, 0, 70));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(bevel), 1.6));
    p.drawRoundedRect(FaceRect.adjusted(1.3, 1.3, -1.3, -1.3), Corner - 1.3, Corner - 1.3);

    p.setPen(QPen(shade(side, 0.55), 1.0));
    p.drawPath(block);
    p.setPen(QPen(QColor(0, 0, 0, 60), 0.8));
    p.drawPath(face);

    if (look == Look::Hover) {
        // A light rim: white on dark blocks, where the selection is golden.
        p.setPen(QPen(body.dark ? QColor(255, 255, 255, 220) : QColor(255, 196, 40, 230), 2.2));
        p.drawRoundedRect(FaceRect.adjusted(1.6, 1.6, -1.6, -1.6), Corner - 1.6, Corner - 1.6);
    }
}

// Laid over the face after its symbol, so the whole tile reads as picked.
void drawSelection(QPainter& p, const TileBody& body)
{
    const QColor tint = selectionTint(body);
    QColor wash = tint;
    wash.setAlpha(body.dark ? 120 : 78);
    p.setPen(Qt::NoPen);
    p.setBrush(wash);
    p.drawRoundedRect(FaceRect, Corner, Corner);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(tint, 3.0));
    p.drawRoundedRect(FaceRect.adjusted(1.5, 1.5, -1.5, -1.5), Corner - 1.5, Corner - 1.5);
}

// ---------------------------------------------------------------- symbols

enum class Fill { Solid, Gradient, Outline, Striped, Inset, Emboss };

QPainterPath scaledAbout(const QPainterPath& path, double factor)
{
    const QPointF c = path.boundingRect().center();
    QTransform t;
    t.translate(c.x(), c.y());
    t.scale(factor, factor);
    t.translate(-c.x(), -c.y());
    return t.map(path);
}

void paintPath(QPainter& p, const QPainterPath& path, const QColor& colour, Fill fill, const TileBody& body)
{
    const QColor ink = body.dark ? shade(colour, 0.45) : shade(colour, 0.5);
    const QRectF r = path.boundingRect();
    switch (fill) {
    case Fill::Solid:
        p.setPen(QPen(ink, 1.1));
        p.setBrush(colour);
        p.drawPath(path);
        break;
    case Fill::Gradient: {
        QRadialGradient g(r.left() + r.width() * 0.35, r.top() + r.height() * 0.3, std::max(r.width(), r.height()) * 0.85);
        g.setColorAt(0, shade(colour, 1.55));
        g.setColorAt(0.45, colour);
        g.setColorAt(1, shade(colour, 0.6));
        p.setPen(QPen(ink, 1.0));
        p.setBrush(g);
        p.drawPath(path);
        break;
    }
    case Fill::Outline: {
        QColor inside = colour;
        inside.setAlpha(60);
        p.setBrush(inside);
        p.setPen(QPen(colour, 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(scaledAbout(path, 0.92));
        break;
    }
    case Fill::Striped: {
        p.setPen(Qt::NoPen);
        p.setBrush(shade(colour, 1.6));
        p.drawPath(path);
        p.save();
        p.setClipPath(path, Qt::IntersectClip);
        p.setPen(QPen(colour, 2.6));
        for (double x = r.left() - r.height(); x < r.right(); x += 5.2)
            p.drawLine(QPointF(x, r.bottom()), QPointF(x + r.height(), r.top()));
        p.restore();
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(ink, 1.4));
        p.drawPath(path);
        break;
    }
    case Fill::Inset:
        p.setPen(QPen(ink, 1.0));
        p.setBrush(colour);
        p.drawPath(path);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 170));
        p.drawPath(scaledAbout(path, 0.5));
        break;
    case Fill::Emboss:
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, body.dark ? 150 : 90));
        p.drawPath(path.translated(-1.4, 1.4));
        p.setBrush(QColor(255, 255, 255, 160));
        p.drawPath(path.translated(0.7, -0.7));
        p.setBrush(colour);
        p.drawPath(path);
        break;
    }
}

// Up to three pips in the free corner of the face: the face's group.
void drawPips(QPainter& p, int count, const QColor& colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    for (int i = 0; i < count; ++i)
        p.drawEllipse(QPointF(12.0 + i * 5.0, 5.2), 1.9, 1.9);
}

// ---------------------------------------------------------------- families

enum class Family { Shapes, ColourChart, Mahjong, Flags, Shields, Badges, Runes, Letters, Signs, Eggs, Pips };

using S = Shape;
const std::array<std::array<Shape, 12>, 13> ShapeLists{{
    {S::Circle, S::Square, S::Triangle, S::Diamond, S::Pentagon, S::Hexagon, S::Star5, S::Cross, S::Heart, S::Crescent, S::Ring, S::Octagon},
    {S::Fish, S::Drop, S::Star5, S::Shell, S::Wave, S::Anchor, S::Ring, S::Spiral, S::Crescent, S::Circle, S::Leaf, S::Diamond},
    {S::Leaf, S::Flower, S::Clover, S::Tree, S::Mushroom, S::Sun, S::Drop, S::Tulip, S::Butterfly, S::Crescent, S::Star5, S::Snowflake},
    {S::Sun, S::Crescent, S::Star5, S::Star6, S::Star8, S::Planet, S::Ring, S::Cloud, S::Lightning, S::Snowflake, S::Spiral, S::Eye},
    {S::Spade, S::Heart, S::Club, S::Diamond, S::Star5, S::Crown, S::Ring, S::Bell, S::Key, S::Cup, S::Shield, S::Cross},
    {S::House, S::Dome, S::Bell, S::Key, S::Cup, S::Hourglass, S::Tree, S::Crown, S::Square, S::Triangle, S::Arrow, S::Chevron},
    {S::Note, S::Bell, S::Eye, S::Lightning, S::Arrow, S::Ring, S::Star8, S::Heart, S::Wave, S::Spiral, S::Diamond, S::Cloud},
    {S::Butterfly, S::Leaf, S::Flower, S::Drop, S::Egg, S::Clover, S::Sun, S::Heart, S::Mushroom, S::Spiral, S::Tulip, S::Crescent},
    {S::Cup, S::Egg, S::Mushroom, S::Leaf, S::Drop, S::Fish, S::Heart, S::Clover, S::Triangle, S::Star5, S::Crescent, S::Circle},
    {S::Sun, S::Cloud, S::Drop, S::Lightning, S::Snowflake, S::Crescent, S::Wave, S::Star5, S::Spiral, S::Ring, S::Arrow, S::Planet},
    {S::Tree, S::Star5, S::Bell, S::Snowflake, S::Heart, S::Crescent, S::Crown, S::Circle, S::Star8, S::Ring, S::Drop, S::Cup},
    {S::Arrow, S::Chevron, S::Key, S::Hourglass, S::Anchor, S::Lightning, S::Cross, S::Saltire, S::Bell, S::Star5, S::Hexagon, S::Triangle},
    {S::Heart, S::Diamond, S::Crown, S::Ring, S::Bell, S::Flower, S::Star5, S::Butterfly, S::Tulip, S::Drop, S::Eye, S::Shell},
}};

struct Palette {
    std::array<QColor, 3> group;
};

const std::array<Palette, 11> Palettes{{
    {{QColor(200, 30, 30), QColor(20, 130, 50), QColor(30, 60, 180)}},
    {{QColor(130, 40, 160), QColor(0, 128, 128), QColor(232, 110, 0)}},
    {{QColor(160, 60, 30), QColor(96, 110, 16), QColor(46, 78, 112)}},
    {{QColor(226, 50, 136), QColor(24, 146, 220), QColor(84, 164, 16)}},
    {{QColor(20, 40, 124), QColor(184, 20, 50), QColor(206, 150, 0)}},
    {{QColor(10, 70, 152), QColor(0, 138, 108), QColor(238, 96, 64)}},
    {{QColor(28, 112, 40), QColor(214, 140, 8), QColor(134, 20, 52)}},
    {{QColor(28, 28, 30), QColor(192, 20, 20), QColor(20, 60, 164)}},
    {{QColor(255, 222, 60), QColor(80, 222, 255), QColor(255, 110, 200)}},
    {{QColor(242, 192, 60), QColor(214, 219, 230), QColor(236, 130, 70)}},
    {{QColor(140, 242, 170), QColor(255, 170, 120), QColor(204, 160, 255)}},
}};

const std::array<std::array<Fill, 3>, 7> FillSets{{
    {Fill::Gradient, Fill::Gradient, Fill::Gradient},
    {Fill::Solid, Fill::Outline, Fill::Striped},
    {Fill::Gradient, Fill::Inset, Fill::Outline},
    {Fill::Solid, Fill::Solid, Fill::Solid},
    {Fill::Emboss, Fill::Emboss, Fill::Emboss},
    {Fill::Striped, Fill::Gradient, Fill::Inset},
    {Fill::Inset, Fill::Inset, Fill::Inset},
}};

struct SetArt {
    Family family;
    int variant; // shape list, sign kind, or badge outline
    int body;
    int palette;
    int fills;
};

// One entry per built-in tile set, in the order of their names in the
// options panel ("Classic", "Marine Life", ...), drawn to suit the name.
const std::array<SetArt, BuiltInTileSets> SetArts{{
    {Family::Mahjong, 0, 0, 0, 0},      // Classic
    {Family::Shapes, 1, 3, 5, 0},       // Marine Life
    {Family::Shapes, 2, 0, 6, 1},       // Nature
    {Family::Flags, 0, 1, 0, 0},        // World Flags
    {Family::Runes, 0, 7, 9, 0},        // Astrology
    {Family::Shapes, 3, 9, 8, 0},       // Space
    {Family::Runes, 1, 5, 4, 3},        // Egyptian
    {Family::Shapes, 4, 13, 4, 2},      // MediEval Fantasy
    {Family::Runes, 2, 2, 2, 3},        // Meso Deco
    {Family::Mahjong, 1, 2, 6, 0},      // Asia
    {Family::Shapes, 6, 1, 3, 1},       // Communication
    {Family::Signs, 0, 6, 0, 0},        // Traffic Signs
    {Family::Shapes, 5, 6, 2, 4},       // Buildings
    {Family::Shapes, 7, 16, 6, 5},      // Bugs
    {Family::Shapes, 6, 9, 9, 0},       // Music
    {Family::Runes, 3, 13, 7, 0},       // Alchemy
    {Family::Runes, 4, 8, 9, 3},        // Chinese Zodiac
    {Family::Shapes, 0, 10, 2, 3},      // Africa
    {Family::ColourChart, 0, 1, 0, 0},  // Colors
    {Family::Shapes, 8, 16, 3, 0},      // Food
    {Family::Letters, 0, 0, 0, 0},      // Alphanumeric
    {Family::Shapes, 11, 6, 7, 2},      // Tools
    {Family::Shields, 0, 13, 0, 0},     // Crests
    {Family::Signs, 1, 16, 0, 0},       // Warning Signs
    {Family::Shapes, 0, 10, 1, 6},      // Dogs
    {Family::Shapes, 12, 4, 1, 5},      // Fashion
    {Family::Pips, 0, 15, 10, 0},       // School
    {Family::Shapes, 0, 1, 3, 0},       // Sports
    {Family::Shapes, 1, 11, 4, 1},      // Fish
    {Family::Shapes, 5, 0, 1, 0},       // Home
    {Family::Runes, 5, 1, 7, 0},        // Japan
    {Family::Shapes, 2, 14, 2, 4},      // Dinosaur
    {Family::Shapes, 3, 3, 6, 5},       // Birds
    {Family::Shapes, 4, 16, 3, 1},      // Circus
    {Family::Shapes, 7, 5, 2, 3},       // Wild Animals
    {Family::Shapes, 10, 1, 6, 0},      // Christmas
    {Family::Badges, 0, 14, 6, 0},      // Military Crests 1
    {Family::Badges, 1, 6, 4, 0},       // Military Crests 2
    {Family::Badges, 2, 5, 2, 0},       // Military Crests 3
    {Family::Badges, 3, 0, 5, 0},       // Military Crests 4
    {Family::Badges, 4, 13, 7, 0},      // Military Crests 5
    {Family::Flags, 1, 1, 0, 0},        // Country Flags (A-C)
    {Family::Flags, 2, 0, 0, 0},        // Country Flags (C-G)
    {Family::Flags, 3, 6, 0, 0},        // Country Flags (G-L)
    {Family::Flags, 4, 3, 0, 0},        // Country Flags (L-N)
    {Family::Flags, 5, 11, 0, 0},       // Country Flags (N-S)
    {Family::Flags, 6, 13, 0, 0},       // Country Flags (S-Z)
    {Family::Runes, 6, 9, 8, 0},        // Computers
    {Family::Shapes, 7, 11, 1, 0},      // Butterflies
    {Family::Shapes, 9, 3, 5, 2},       // Weather
    {Family::Runes, 7, 10, 2, 3},       // African Art
    {Family::Shapes, 3, 12, 1, 1},      // Science
    {Family::Shapes, 2, 4, 3, 0},       // Flowers
    {Family::Mahjong, 2, 13, 4, 0},     // China
    {Family::Shapes, 11, 3, 4, 4},      // Aircraft
    {Family::Shields, 1, 6, 0, 0},      // Shields
    {Family::Shapes, 12, 13, 7, 2},     // Portraits
    {Family::Shapes, 5, 5, 2, 5},       // Buildings Historical
    {Family::Shapes, 2, 16, 6, 6},      // Country
    {Family::Badges, 5, 1, 0, 0},       // Fire and Police
    {Family::Shapes, 0, 16, 3, 2},      // Cartoon Stamps
    {Family::Runes, 8, 1, 4, 0},        // Faith
    {Family::Eggs, 0, 11, 3, 0},        // Easter Eggs
    {Family::Shapes, 4, 12, 2, 6},      // Footwear
    {Family::Letters, 1, 6, 7, 0},      // Business Equipment
    {Family::Shapes, 4, 1, 7, 3},       // Leisure Games
    {Family::Shapes, 12, 9, 10, 2},     // Masks
    {Family::Shapes, 9, 17, 5, 0},      // Scenery
    {Family::Runes, 9, 4, 1, 0},        // Sign Language
    {Family::Shapes, 3, 17, 4, 5},      // Sunsets
    {Family::Shapes, 2, 2, 6, 4},       // Trees
    {Family::Shapes, 11, 0, 1, 5},      // Vehicles
}};

using FaceArt = std::function<void(QPainter&, int face)>;

// Places of one to nine marks on a 3 x 3 grid, numbered row by row, as on dice.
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

// Faces 1-36: shape f mod 12 of the list, in the colour and fill of group f / 12.
FaceArt shapesArt(const SetArt& art, const TileBody& body)
{
    const auto& shapes = ShapeLists[art.variant];
    const Palette& palette = Palettes[art.palette];
    const auto& fills = FillSets[art.fills];
    return [=](QPainter& p, int face) {
        const int i = face - 1, group = i / 12;
        const QPainterPath path = fitPath(shapePath(shapes[i % 12]), SymbolBox.adjusted(1, 1, -1, -1));
        paintPath(p, path, palette.group[group], fills[group], body);
        drawPips(p, group + 1, palette.group[group]);
    };
}

// Twelve clear hues in three shapes: the colour is what tells faces apart.
FaceArt colourChartArt(const TileBody& body)
{
    static const std::array<QColor, 12> hues{QColor(220, 20, 30),  QColor(245, 120, 0),  QColor(240, 200, 0),
                                             QColor(130, 200, 20), QColor(20, 140, 40),  QColor(0, 170, 160),
                                             QColor(40, 190, 240), QColor(20, 70, 200),  QColor(90, 40, 170),
                                             QColor(200, 40, 220), QColor(255, 140, 180), QColor(120, 70, 30)};
    static const std::array<Shape, 3> shapes{Shape::Circle, Shape::Square, Shape::Star5};
    return [=](QPainter& p, int face) {
        const int i = face - 1;
        const QPainterPath path = fitPath(shapePath(shapes[i / 12]), SymbolBox.adjusted(2, 2, -2, -2));
        paintPath(p, path, hues[i % 12], Fill::Gradient, body);
        drawPips(p, i / 12 + 1, QColor(90, 90, 90));
    };
}

// The classic sets: nine dots, nine bamboos, nine numerals, four winds, three
// dragons and two flowers.
FaceArt mahjongArt(const SetArt& art, const TileBody& body)
{
    const Palette& palette = Palettes[art.palette];
    return [=](QPainter& p, int face) {
        const QColor red = palette.group[0], green = palette.group[1], blue = palette.group[2];
        const QRectF box = SymbolBox;
        const int i = face - 1;
        if (i < 18) {
            const int n = i % 9 + 1;
            const double cell = box.width() / 3;
            for (int k : countLayout(n)) {
                const QPointF c = box.topLeft() + QPointF(cell * (k % 3 + 0.5), cell * (k / 3 + 0.5));
                if (i < 9) {
                    const double r = n == 1 ? cell * 1.4 : cell * 0.44;
                    const QColor colour = n == 1 ? red : (k % 2 ? red : (k / 3 == 1 ? green : blue));
                    QPainterPath dot;
                    dot.addEllipse(c, r, r);
                    paintPath(p, dot, colour, Fill::Gradient, body);
                    p.setPen(QPen(QColor(255, 255, 255, 200), r * 0.22));
                    p.setBrush(Qt::NoBrush);
                    p.drawEllipse(c, r * 0.55, r * 0.55);
                } else {
                    const double h = n == 1 ? box.height() : cell * 0.94, w = n == 1 ? cell * 0.8 : cell * 0.46;
                    QPainterPath stick;
                    stick.addRoundedRect(QRectF(c.x() - w / 2, c.y() - h / 2, w, h), w / 2, w / 2);
                    paintPath(p, stick, k == 4 && n % 2 ? red : green, Fill::Gradient, body);
                    p.setPen(QPen(QColor(255, 255, 255, 150), 1.0));
                    p.drawLine(QPointF(c.x() - w / 2, c.y()), QPointF(c.x() + w / 2, c.y()));
                }
            }
        } else if (i < 27) {
            const QPainterPath digit = textPath(QString::number(i - 17), QRectF(box.left() + 6, box.top() - 2, box.width() - 12, 21));
            paintPath(p, digit, blue, Fill::Solid, body);
            // The same mark under every numeral, like the character for "ten thousand".
            QPainterPath mark;
            const double x = box.left() + 8, y = box.top() + 24, w = box.width() - 16;
            mark.moveTo(x, y);
            mark.lineTo(x + w, y);
            mark.moveTo(x + w * 0.3, y - 3);
            mark.lineTo(x + w * 0.3, y + 14);
            mark.moveTo(x + w * 0.7, y - 3);
            mark.lineTo(x + w * 0.7, y + 14);
            mark.moveTo(x + 2, y + 7);
            mark.lineTo(x + w - 2, y + 7);
            mark.moveTo(x + w * 0.2, y + 16);
            mark.lineTo(x + w * 0.5, y + 10);
            mark.lineTo(x + w * 0.85, y + 16);
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(red, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPath(mark);
        } else if (i < 31) {
            static const char* winds[] = {"E", "S", "W", "N"};
            const int w = i - 27;
            const QPainterPath letter = textPath(QString::fromLatin1(winds[w]), box.adjusted(6, 4, -6, -6));
            paintPath(p, letter, body.dark ? QColor(235, 235, 235) : QColor(30, 30, 36), Fill::Solid, body);
            // A small arrow points the way the wind blows from.
            static const double turns[] = {90, 180, 270, 0};
            QTransform t;
            t.translate(box.right() - 4, box.top() + 2);
            t.rotate(turns[w]);
            t.scale(5, 5);
            paintPath(p, t.map(shapePath(Shape::Arrow)), red, Fill::Solid, body);
        } else if (i < 34) {
            const int d = i - 31;
            if (d == 0) {
                paintPath(p, fitPath(shapePath(Shape::Star8), box), red, Fill::Gradient, body);
            } else if (d == 1) {
                paintPath(p, fitPath(shapePath(Shape::Spiral), box.adjusted(2, 2, -2, -2)), green, Fill::Solid, body);
            } else {
                QPainterPath frame;
                frame.addRect(box.adjusted(3, 1, -3, -1));
                frame = frame.subtracted([&] {
                    QPainterPath in;
                    in.addRect(box.adjusted(8, 6, -8, -6));
                    return in;
                }());
                paintPath(p, frame, blue, Fill::Striped, body);
            }
        } else {
            const Shape s = i == 34 ? Shape::Flower : Shape::Tulip;
            paintPath(p, fitPath(shapePath(s), box.adjusted(2, 2, -2, -2)), i == 34 ? QColor(226, 70, 140) : QColor(236, 120, 20),
                      Fill::Gradient, body);
        }
    };
}

// Flags: twelve layouts in colours drawn for this set, never twice the same.
FaceArt flagsArt(const SetArt& art, const TileBody& body)
{
    static const std::array<QColor, 8> flagColours{QColor(206, 17, 38), QColor(250, 250, 250), QColor(0, 56, 168),
                                                   QColor(0, 122, 61),  QColor(252, 209, 22),  QColor(20, 20, 20),
                                                   QColor(255, 130, 0), QColor(80, 170, 230)};
    struct Flag {
        int layout;
        std::array<int, 3> colours;
    };
    std::vector<Flag> flags;
    std::set<std::tuple<int, int, int, int>> seen;
    Xorshift rng(0xF1A6u + std::uint32_t(art.variant) * 7919u);
    while (flags.size() < FaceCount) {
        Flag f{int(flags.size()) % 12, {rng.range(0, 7), rng.range(0, 7), rng.range(0, 7)}};
        if (f.colours[0] == f.colours[1] || f.colours[1] == f.colours[2] || f.colours[0] == f.colours[2])
            continue;
        // Only some layouts show a third colour; the others must differ in the first two.
        const bool threeColours = f.layout == 0 || f.layout == 1 || f.layout == 5 || f.layout == 8 || f.layout == 9;
        if (!seen.insert({f.layout, f.colours[0], f.colours[1], threeColours ? f.colours[2] : -1}).second)
            continue;
        flags.push_back(f);
    }
    return [=](QPainter& p, int face) {
        const Flag& f = flags[face - 1];
        const QColor a = flagColours[f.colours[0]], b = flagColours[f.colours[1]], c = flagColours[f.colours[2]];
        const QRectF r(SymbolBox.left(), SymbolBox.top() + 7, SymbolBox.width(), 27);
        p.save();
        QPainterPath cloth;
        cloth.addRect(r);
        p.setClipPath(cloth);
        p.setPen(Qt::NoPen);
        const double x = r.left(), y = r.top(), w = r.width(), h = r.height();
        auto fill = [&](const QRectF& area, const QColor& colour) { p.fillRect(area, colour); };
        switch (f.layout) {
        case 0: fill({x, y, w, h / 3}, a); fill({x, y + h / 3, w, h / 3}, b); fill({x, y + 2 * h / 3, w, h / 3}, c); break;
        case 1: fill({x, y, w / 3, h}, a); fill({x + w / 3, y, w / 3, h}, b); fill({x + 2 * w / 3, y, w / 3, h}, c); break;
        case 2: fill({x, y, w, h / 2}, a); fill({x, y + h / 2, w, h / 2}, b); break;
        case 3: fill(r, a); fill({x + w * 0.28, y, w * 0.14, h}, b); fill({x, y + h * 0.42, w, h * 0.16}, b); break;
        case 4: fill(r, a); p.setBrush(b); p.drawEllipse(QPointF(x + w / 2, y + h / 2), h * 0.3, h * 0.3); break;
        case 5:
            fill(r, a);
            for (int k = 1; k < 7; k += 2)
                fill({x, y + k * h / 7, w, h / 7}, b);
            fill({x, y, w * 0.42, h * 4 / 7}, c);
            p.setBrush(b);
            p.drawPath(fitPath(shapePath(Shape::Star5), {x + w * 0.08, y + h * 0.06, w * 0.26, h * 0.45}));
            break;
        case 6:
            fill(r, a);
            p.setPen(QPen(b, h * 0.2));
            p.drawLine(r.topLeft(), r.bottomRight());
            p.drawLine(r.bottomLeft(), r.topRight());
            break;
        case 7: fill(r, a); p.setBrush(b); p.drawPolygon(QPolygonF({r.topRight(), r.bottomRight(), r.bottomLeft()})); break;
        case 8:
            fill({x, y, w, h / 2}, a);
            fill({x, y + h / 2, w, h / 2}, b);
            p.setBrush(c);
            p.drawPolygon(QPolygonF({r.topLeft(), QPointF(x + w * 0.45, y + h / 2), r.bottomLeft()}));
            break;
        case 9:
            fill(r, a);
            fill(r.adjusted(4, 4, -4, -4), b);
            p.setBrush(c);
            p.drawPath(fitPath(shapePath(Shape::Star5), r.adjusted(w * 0.32, 6, -w * 0.32, -6)));
            break;
        case 10: fill(r, a); fill({x, y, w / 2, h / 2}, b); fill({x + w / 2, y + h / 2, w / 2, h / 2}, b); break;
        default:
            fill(r, a);
            p.setBrush(b);
            p.drawPath(fitPath(shapePath(Shape::Crescent), QRectF(x + w * 0.25, y + h * 0.2, h * 0.6, h * 0.6)));
            p.drawPath(fitPath(shapePath(Shape::Star5), QRectF(x + w * 0.52, y + h * 0.35, h * 0.3, h * 0.3)));
            break;
        }
        p.restore();
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(body.dark ? QColor(220, 220, 220) : QColor(40, 40, 40), 1.0));
        p.drawRect(r);
        drawPips(p, (face - 1) / 12 + 1, body.dark ? QColor(220, 220, 220) : QColor(90, 90, 90));
    };
}

QPainterPath shieldOutline(int kind, const QRectF& box)
{
    switch (kind % 5) {
    case 1: return fitPath(shapePath(Shape::Circle), box);
    case 2: return fitPath(regularPolygon(5, 1, 0), box);
    case 3: return fitPath(regularPolygon(6, 1, 0), box);
    case 4: return fitPath(shapePath(Shape::Diamond), box);
    default: return fitPath(shapePath(Shape::Shield), box);
    }
}

// Heraldic shields: twelve divisions in the tinctures of the face's group,
// with a charge on the third group.
FaceArt shieldsArt(const SetArt& art, const TileBody& body)
{
    static const std::array<std::array<QColor, 3>, 2> tinctures{{
        {QColor(190, 20, 30), QColor(20, 50, 150), QColor(20, 110, 40)},
        {QColor(110, 30, 120), QColor(20, 20, 20), QColor(190, 90, 10)},
    }};
    const auto& ground = tinctures[art.variant % 2];
    return [=](QPainter& p, int face) {
        const int i = face - 1, group = i / 12, division = i % 12;
        const QColor field = ground[group];
        const QColor metal = (division + group) % 2 ? QColor(250, 206, 40) : QColor(245, 245, 245);
        const QPainterPath shield = fitPath(shapePath(Shape::Shield), SymbolBox.adjusted(2, 0, -2, 0));
        const QRectF r = shield.boundingRect();
        p.save();
        p.setClipPath(shield);
        p.fillRect(r, field);
        p.setPen(Qt::NoPen);
        p.setBrush(metal);
        const double x = r.left(), y = r.top(), w = r.width(), h = r.height();
        switch (division) {
        case 0: p.drawRect(QRectF(x + w / 2, y, w / 2, h)); break;
        case 1: p.drawRect(QRectF(x, y + h * 0.45, w, h)); break;
        case 2: p.drawPolygon(QPolygonF({QPointF(x, y), QPointF(x + w, y + h), QPointF(x, y + h)})); break;
        case 3: p.drawRect(QRectF(x, y, w / 2, h * 0.45)); p.drawRect(QRectF(x + w / 2, y + h * 0.45, w / 2, h)); break;
        case 4: p.drawPolygon(QPolygonF({QPointF(x, y + h * 0.85), QPointF(x + w / 2, y + h * 0.3), QPointF(x + w, y + h * 0.85), QPointF(x + w, y + h * 0.6), QPointF(x + w / 2, y + h * 0.05), QPointF(x, y + h * 0.6)})); break;
        case 5: p.drawRect(QRectF(x + w * 0.38, y, w * 0.24, h)); p.drawRect(QRectF(x, y + h * 0.32, w, h * 0.22)); break;
        case 6: p.setPen(QPen(metal, w * 0.2)); p.drawLine(QPointF(x, y), QPointF(x + w, y + h)); p.drawLine(QPointF(x + w, y), QPointF(x, y + h)); break;
        case 7: p.drawRect(QRectF(x + w * 0.36, y, w * 0.28, h)); break;
        case 8: p.drawRect(QRectF(x, y + h * 0.33, w, h * 0.24)); break;
        case 9: p.drawRect(QRectF(x, y, w, h * 0.3)); break;
        case 10: for (int k = 0; k < 4; ++k) p.drawRect(QRectF(x + k * w / 4, y, w / 8, h)); break;
        default: for (int k = 0; k < 4; ++k) for (int m = 0; m < 5; ++m) if ((k + m) % 2) p.drawRect(QRectF(x + k * w / 4, y + m * h / 5, w / 4, h / 5)); break;
        }
        p.restore();
        if (group == 2) {
            p.setPen(QPen(QColor(60, 40, 0), 0.8));
            p.setBrush(QColor(255, 214, 40));
            p.drawPath(fitPath(shapePath(Shape::Star5), QRectF(r.center().x() - 6, r.center().y() - 8, 12, 12)));
        }
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(body.dark ? QColor(230, 230, 230) : QColor(50, 40, 30), 1.4));
        p.drawPath(shield);
        drawPips(p, group + 1, field);
    };
}

// Rank badges: one to three stars over one of four emblems (chevrons, crossed
// bars, two bars, a diamond), in three ground colours; the outline differs
// from set to set.
FaceArt badgesArt(const SetArt& art, const TileBody& body)
{
    const Palette& palette = Palettes[art.palette];
    return [=](QPainter& p, int face) {
        const int i = face - 1, group = i / 12, emblem = i % 4, stars = i % 12 / 4 + 1;
        const QPainterPath outline = shieldOutline(art.variant, SymbolBox.adjusted(0, 0, 0, 0));
        paintPath(p, outline, palette.group[group], Fill::Gradient, body);
        const QRectF r = outline.boundingRect();
        const QColor gold(252, 214, 64), rim(70, 50, 0);
        p.setPen(QPen(rim, 0.7));
        p.setBrush(gold);
        const double starSize = stars == 3 ? 9.5 : 11;
        for (int s = 0; s < stars; ++s) {
            const double cx = r.center().x() + (s - (stars - 1) / 2.0) * (starSize + 0.5);
            p.drawPath(fitPath(shapePath(Shape::Star5), QRectF(cx - starSize / 2, r.top() + r.height() * 0.12, starSize, starSize)));
        }
        const QRectF low(r.center().x() - 11, r.top() + r.height() * 0.46, 22, r.height() * 0.34);
        QPainterPath mark;
        switch (emblem) {
        case 0:
            for (int c = 0; c < 2; ++c) {
                mark.moveTo(low.left(), low.top() + 7 + c * 6.5);
                mark.lineTo(low.center().x(), low.top() + c * 6.5);
                mark.lineTo(low.right(), low.top() + 7 + c * 6.5);
            }
            break;
        case 1:
            mark.moveTo(low.topLeft());
            mark.lineTo(low.bottomRight());
            mark.moveTo(low.topRight());
            mark.lineTo(low.bottomLeft());
            break;
        case 2:
            for (int c = 0; c < 2; ++c) {
                mark.moveTo(low.left(), low.top() + 3 + c * 7);
                mark.lineTo(low.right(), low.top() + 3 + c * 7);
            }
            break;
        default: {
            const QPainterPath diamond = fitPath(shapePath(Shape::Diamond), low);
            p.drawPath(diamond);
            break;
        }
        }
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(rim, 5.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        p.drawPath(mark);
        p.setPen(QPen(gold, 3.4, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        p.drawPath(mark);
        drawPips(p, group + 1, palette.group[group]);
    };
}

// Glyphs of our own: three to five strokes between the points of a 3 x 3
// lattice, thirty-six different ones per set.
FaceArt runesArt(const SetArt& art, const TileBody& body)
{
    struct Edge {
        int a, b;
    };
    std::vector<Edge> edges;
    for (int a = 0; a < 9; ++a)
        for (int b = a + 1; b < 9; ++b) {
            const int dx = std::abs(a % 3 - b % 3), dy = std::abs(a / 3 - b / 3);
            if (dx <= 1 && dy <= 1)
                edges.push_back({a, b});
        }
    Xorshift rng(0x5EED00u + std::uint32_t(art.variant) * 104729u);
    std::vector<std::uint32_t> glyphs;
    std::set<std::uint32_t> seen;
    while (glyphs.size() < FaceCount) {
        const int strokes = rng.range(3, 5);
        std::uint32_t mask = 0;
        int touched = 1 << rng.range(0, 8);
        // Grow a connected figure stroke by stroke.
        for (int s = 0, tries = 0; s < strokes && tries < 200; ++tries) {
            const int e = rng.range(0, int(edges.size()) - 1);
            if (mask & (1u << e))
                continue;
            if (!(touched & (1 << edges[e].a)) && !(touched & (1 << edges[e].b)))
                continue;
            mask |= 1u << e;
            touched |= (1 << edges[e].a) | (1 << edges[e].b);
            ++s;
        }
        if (seen.insert(mask).second)
            glyphs.push_back(mask);
    }
    const Palette& palette = Palettes[art.palette];
    const bool square = art.variant % 3 == 2 || art.variant == 6;
    const double width = 5.0 + (art.variant % 4) * 0.4;
    return [=](QPainter& p, int face) {
        const int i = face - 1, group = i / 12;
        const QRectF box = SymbolBox.adjusted(6, 5, -6, -5);
        auto point = [&](int k) { return QPointF(box.left() + box.width() * (k % 3) / 2, box.top() + box.height() * (k / 3) / 2); };
        QPainterPath glyph;
        for (std::size_t e = 0; e < edges.size(); ++e)
            if (glyphs[i] & (1u << e)) {
                glyph.moveTo(point(edges[e].a));
                glyph.lineTo(point(edges[e].b));
            }
        const QColor colour = palette.group[group];
        p.setBrush(Qt::NoBrush);
        if (group == 1) {
            p.setPen(QPen(colour, 1.4));
            p.drawEllipse(SymbolBox.center(), 19, 19);
        } else if (group == 2) {
            p.setPen(QPen(colour, 1.4));
            p.drawRoundedRect(SymbolBox.adjusted(2, 2, -2, -2), 4, 4);
        }
        const Qt::PenCapStyle cap = square ? Qt::SquareCap : Qt::RoundCap;
        const Qt::PenJoinStyle join = square ? Qt::MiterJoin : Qt::RoundJoin;
        p.setPen(QPen(body.dark ? QColor(0, 0, 0, 120) : QColor(0, 0, 0, 50), width, Qt::SolidLine, cap, join));
        p.drawPath(glyph.translated(-0.8, 0.8));
        p.setPen(QPen(colour, width, Qt::SolidLine, cap, join));
        p.drawPath(glyph);
        drawPips(p, group + 1, colour);
    };
}

// Letters and digits: "A" to "Z" then "0" to "9", or the other way round.
FaceArt lettersArt(const SetArt& art, const TileBody& body)
{
    const Palette& palette = Palettes[art.palette];
    const bool digitsFirst = art.variant == 1;
    return [=](QPainter& p, int face) {
        const int i = face - 1;
        const int k = digitsFirst ? (i + 26) % 36 : i;
        const QString text = k < 26 ? QString(QChar('A' + k)) : QString::number(k - 26);
        const int group = i / 12;
        paintPath(p, textPath(text, SymbolBox.adjusted(5, 3, -5, -3), digitsFirst), palette.group[group],
                  digitsFirst ? Fill::Solid : Fill::Gradient, body);
        drawPips(p, group + 1, palette.group[group]);
    };
}

// Road signs: twelve symbols on three kinds of plate.
FaceArt signsArt(const SetArt& art, const TileBody& body)
{
    return [=](QPainter& p, int face) {
        const int i = face - 1, group = i / 12, symbol = i % 12;
        const QRectF box = SymbolBox.adjusted(1, 1, -1, -1);
        QPainterPath plate;
        QColor plateColour, rim, ink = QColor(20, 20, 20);
        QRectF inner = box.adjusted(10, 10, -10, -10);
        const bool warning = art.variant == 1;
        switch (group) {
        case 0:
            plate = warning ? fitPath(shapePath(Shape::Diamond), box) : fitPath(shapePath(Shape::Circle), box);
            plateColour = warning ? QColor(250, 200, 0) : QColor(250, 250, 250);
            rim = warning ? QColor(20, 20, 20) : QColor(210, 20, 30);
            inner = box.adjusted(11, 11, -11, -11);
            break;
        case 1:
            plate = fitPath(shapePath(Shape::Triangle), box);
            plateColour = warning ? QColor(255, 140, 0) : QColor(250, 250, 250);
            rim = warning ? QColor(20, 20, 20) : QColor(210, 20, 30);
            inner = box.adjusted(12, 15, -12, -5);
            break;
        default:
            if (warning) {
                plate.addRoundedRect(box.adjusted(2, 2, -2, -2), 4, 4);
                plateColour = QColor(20, 120, 60);
            } else {
                plate = fitPath(shapePath(Shape::Circle), box);
                plateColour = QColor(20, 80, 190);
            }
            rim = QColor(250, 250, 250);
            ink = QColor(250, 250, 250);
            break;
        }
        p.setPen(QPen(rim, 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(plateColour);
        p.drawPath(scaledAbout(plate, 0.93));
        static const std::array<Shape, 12> symbols{Shape::Arrow, Shape::Arrow, Shape::Arrow, Shape::Arrow, Shape::Lightning, Shape::Cross,
                                                    Shape::Saltire, Shape::Star5, Shape::Chevron, Shape::Drop, Shape::Snowflake, Shape::House};
        QTransform turn;
        turn.rotate(symbol < 4 ? symbol * 90.0 : 0);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawPath(fitPath(turn.map(shapePath(symbols[symbol])), inner.adjusted(-2, -2, 2, 2)));
        drawPips(p, group + 1, body.dark ? QColor(230, 230, 230) : QColor(80, 80, 80));
    };
}

// Painted eggs: twelve patterns on three colour pairs.
FaceArt eggsArt(const TileBody& body)
{
    static const std::array<std::pair<QColor, QColor>, 3> pairs{{
        {QColor(250, 150, 190), QColor(150, 30, 110)},
        {QColor(150, 210, 250), QColor(20, 70, 170)},
        {QColor(250, 226, 110), QColor(40, 140, 50)},
    }};
    return [=](QPainter& p, int face) {
        const int i = face - 1, group = i / 12, pattern = i % 12;
        const auto& [ground, ink] = pairs[group];
        const QPainterPath egg = fitPath(shapePath(Shape::Egg), SymbolBox.adjusted(3, 0, -3, 0));
        const QRectF r = egg.boundingRect();
        p.save();
        p.setClipPath(egg);
        p.fillRect(r, ground);
        p.setPen(QPen(ink, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(ink);
        const double x = r.left(), y = r.top(), w = r.width(), h = r.height();
        switch (pattern) {
        case 0: for (int k = 1; k < 5; ++k) p.drawLine(QPointF(x, y + k * h / 5), QPointF(x + w, y + k * h / 5)); break;
        case 1: for (int k = 1; k < 5; ++k) p.drawLine(QPointF(x + k * w / 5, y), QPointF(x + k * w / 5, y + h)); break;
        case 2: {
            QPainterPath z;
            for (double yy : {h * 0.35, h * 0.65}) {
                z.moveTo(x, y + yy);
                for (int k = 1; k <= 8; ++k)
                    z.lineTo(x + k * w / 8, y + yy + (k % 2 ? -4 : 0));
            }
            p.setBrush(Qt::NoBrush);
            p.drawPath(z);
            break;
        }
        case 3: p.setPen(Qt::NoPen); for (int k = 0; k < 4; ++k) for (int m = 0; m < 5; ++m) p.drawEllipse(QPointF(x + (k + 0.5 + (m % 2) * 0.5) * w / 4, y + (m + 0.5) * h / 5), 2.3, 2.3); break;
        case 4: p.setPen(Qt::NoPen); p.drawRect(QRectF(x, y + h * 0.4, w, h * 0.22)); break;
        case 5: p.setPen(Qt::NoPen); p.drawRect(QRectF(x, y + h / 2, w, h / 2)); break;
        case 6: for (double k = -h; k < w; k += 6) p.drawLine(QPointF(x + k, y + h), QPointF(x + k + h, y)); break;
        case 7: p.setPen(Qt::NoPen); for (int k = 0; k < 4; ++k) for (int m = 0; m < 6; ++m) if ((k + m) % 2) p.drawRect(QRectF(x + k * w / 4, y + m * h / 6, w / 4, h / 6)); break;
        case 8: p.setPen(Qt::NoPen); for (int k = 0; k < 3; ++k) p.drawPath(fitPath(shapePath(Shape::Star5), QRectF(x + w / 2 - 5, y + 5 + k * h / 3.2, 10, 10))); break;
        case 9: p.setPen(Qt::NoPen); for (int k = 0; k < 3; ++k) p.drawPath(fitPath(shapePath(Shape::Heart), QRectF(x + 3 + k * (w - 6) / 3, y + h * 0.42, (w - 6) / 3 - 1, 9))); break;
        case 10: {
            QPainterPath wv;
            for (double yy : {h * 0.3, h * 0.55, h * 0.8}) {
                wv.moveTo(x, y + yy);
                for (int k = 1; k <= 16; ++k)
                    wv.lineTo(x + k * w / 16, y + yy + std::sin(k * 0.8) * 2.5);
            }
            p.setBrush(Qt::NoBrush);
            p.drawPath(wv);
            break;
        }
        default: p.setPen(Qt::NoPen); p.drawEllipse(QPointF(x + w / 2, y + h * 0.55), w * 0.28, w * 0.28); p.setBrush(ground); p.drawEllipse(QPointF(x + w / 2, y + h * 0.55), w * 0.14, w * 0.14); break;
        }
        p.restore();
        QRadialGradient shine(r.left() + r.width() * 0.32, r.top() + r.height() * 0.28, r.width() * 0.9);
        shine.setColorAt(0, QColor(255, 255, 255, 120));
        shine.setColorAt(0.5, QColor(255, 255, 255, 0));
        shine.setColorAt(1, QColor(0, 0, 0, 70));
        p.setPen(QPen(shade(ink, 0.8), 1.0));
        p.setBrush(shine);
        p.drawPath(egg);
        drawPips(p, group + 1, ink);
        (void)body;
    };
}

// Counting pips, one to nine, in four colours and four pip shapes.
FaceArt pipsArt(const SetArt& art, const TileBody& body)
{
    const Palette& palette = Palettes[art.palette];
    return [=](QPainter& p, int face) {
        const int i = face - 1, n = i % 9 + 1, group = i / 9;
        const QColor colour = group < 3 ? palette.group[group] : (body.dark ? QColor(245, 245, 245) : QColor(40, 40, 40));
        static const std::array<Shape, 4> pipShapes{Shape::Circle, Shape::Square, Shape::Diamond, Shape::Star5};
        const double cell = SymbolBox.width() / 3;
        for (int k : countLayout(n)) {
            const QPointF c = SymbolBox.topLeft() + QPointF(cell * (k % 3 + 0.5), cell * (k / 3 + 0.5));
            const double size = n == 1 ? 24 : 13;
            paintPath(p, fitPath(shapePath(pipShapes[group]), QRectF(c.x() - size / 2, c.y() - size / 2, size, size)), colour,
                      Fill::Solid, body);
        }
    };
}

// The letter sheet of the word game.
FaceArt wisdomArt(const TileBody& body)
{
    return [=](QPainter& p, int face) {
        static const char vowels[] = "AEIOU", extra[] = "AEIST";
        QChar letter;
        QColor ink;
        if (face <= 26) {
            letter = QChar('A' + face - 1);
            ink = QColor(24, 40, 110);
        } else if (face <= 31) {
            letter = QChar(vowels[face - 27]);
            ink = QColor(150, 20, 30);
        } else {
            letter = QChar(extra[face - 32]);
            ink = QColor(20, 110, 50);
        }
        const QPainterPath glyph = textPath(QString(letter), SymbolBox.adjusted(3, 1, -3, -1));
        paintPath(p, glyph, ink, Fill::Solid, body);
    };
}

} // namespace

int sampleFace(int tileSet)
{
    if (tileSet < 1 || tileSet > BuiltInTileSets)
        return 1;
    switch (SetArts[tileSet - 1].family) {
    case Family::Mahjong: return 5;
    case Family::Flags: return 1 + SetArts[tileSet - 1].variant * 5 % 12;
    case Family::Shields: return 5;
    case Family::Badges: return 9;
    case Family::Runes: return 13;
    case Family::ColourChart: return 25;
    case Family::Pips: return 5;
    default: return 1;
    }
}

QImage renderTileSheet(int tileSet)
{
    SetArt art{Family::Letters, 0, 0, 0, 0};
    if (tileSet >= 1 && tileSet <= BuiltInTileSets)
        art = SetArts[tileSet - 1];
    const TileBody& body = Bodies[art.body];

    FaceArt faceArt;
    if (tileSet == 0) {
        faceArt = wisdomArt(body);
    } else {
        switch (art.family) {
        case Family::Shapes: faceArt = shapesArt(art, body); break;
        case Family::ColourChart: faceArt = colourChartArt(body); break;
        case Family::Mahjong: faceArt = mahjongArt(art, body); break;
        case Family::Flags: faceArt = flagsArt(art, body); break;
        case Family::Shields: faceArt = shieldsArt(art, body); break;
        case Family::Badges: faceArt = badgesArt(art, body); break;
        case Family::Runes: faceArt = runesArt(art, body); break;
        case Family::Letters: faceArt = lettersArt(art, body); break;
        case Family::Signs: faceArt = signsArt(art, body); break;
        case Family::Eggs: faceArt = eggsArt(body); break;
        case Family::Pips: faceArt = pipsArt(art, body); break;
        }
    }

    QImage sheet(SheetColumns * TileCell, SheetRows * TileCell, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::transparent);
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing);
    for (int cell = 0; cell < SheetColumns * SheetRows; ++cell) {
        const int face = cell % FaceCount + 1;
        const Look look = Look(cell / FaceCount);
        p.save();
        p.translate((cell % SheetColumns) * TileCell, (cell / SheetColumns) * TileCell);
        drawBody(p, body, look);
        p.save();
        p.setClipRect(FaceRect.adjusted(1, 1, -1, -1));
        faceArt(p, face);
        p.restore();
        if (look == Look::Selected)
            drawSelection(p, body);
        p.restore();
    }
    p.end();
    return sheet.convertToFormat(QImage::Format_ARGB32);
}

} // namespace datagen::art
