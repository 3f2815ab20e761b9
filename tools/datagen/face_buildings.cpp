// Buildings of town and country the emoji font lacks, each its own
// silhouette: grain silos, an observatory, a house on stilts, a terrace of
// houses, a power station's cooling towers, a bandstand and a fire station.

#include "art.h"
#include "face_drawings.h"
#include "face_kinds.h"
#include "face_nature_kit.h"

#include <tuple>
#include <utility>

namespace datagen::art
{

namespace
{

const QColor Pane(120, 180, 220), Dark(50, 44, 40);

// Two grain silos under their domes, a lean-to between them.
void silos(QPainter& p)
{
    const QColor metal(196, 200, 206), roof(150, 60, 40);
    paintShape(p, polygon({{15, 39}, {15, 22}, {26, 16}, {26, 39}}), roof, 0.9);
    for (const auto& [x, w, top] : {std::tuple{3.0, 12.0, 8.0}, std::tuple{25.0, 13.0, 3.0}}) {
        paintShape(p, box(x, top + w / 2, w, 39 - top - w / 2), metal, 1.0);
        QPainterPath dome;
        dome.moveTo(x, top + w / 2);
        dome.arcTo(QRectF(x, top, w, w), 180, -180);
        dome.closeSubpath();
        paintShape(p, dome, shade(metal, 0.85), 1.0);
        p.setPen(QPen(shade(metal, 0.7), 0.8));
        for (double y = top + w / 2 + 4; y < 38; y += 4)
            p.drawLine(QPointF(x, y), QPointF(x + w, y));
    }
}

// An observatory: a white dome with its open slit and telescope, on a round
// drum.
void observatory(QPainter& p)
{
    paintShape(p, box(6, 24, 28, 15), QColor(200, 190, 170), 1.0);
    flat(p, box(17, 30, 6, 9), Dark);
    QPainterPath dome;
    dome.moveTo(3, 25);
    dome.arcTo(QRectF(3, 3, 34, 44), 180, -180);
    dome.closeSubpath();
    paintShape(p, dome, QColor(236, 238, 242), 1.2);
    flat(p, polygon({{17, 4}, {23, 4}, {24, 25}, {16, 25}}), QColor(30, 40, 70));
    paintShape(p, strokes({{QPointF(20, 18), QPointF(29, 2)}}, 3.6), QColor(170, 170, 180), 0.6);
}

// A house on stilts over water, a ladder down to the water.
void stiltHouse(QPainter& p)
{
    flat(p, box(0, 33, 40, 7), QColor(70, 140, 200));
    for (double x : {7.0, 16.0, 25.0, 33.0})
        paintShape(p, box(x, 18, 2.2, 20), QColor(110, 70, 40), 0.5);
    paintShape(p, box(5, 15, 31, 5), QColor(150, 100, 56), 0.8);
    paintShape(p, box(8, 8, 25, 8), QColor(200, 150, 90), 0.8);
    paintShape(p, polygon({{2, 10}, {20, 0}, {38, 10}}), QColor(210, 180, 90), 1.0);
    flat(p, box(17, 10, 6, 6), Dark);
    p.setPen(QPen(QColor(110, 70, 40), 1.1));
    p.drawLine(QPointF(36, 20), QPointF(39, 34));
}

// A terrace of three tall houses, each its own colour and gable.
void terrace(QPainter& p)
{
    const QColor walls[3] = {QColor(220, 90, 70), QColor(240, 200, 80), QColor(90, 150, 200)};
    for (int k = 0; k < 3; ++k) {
        const double x = 1 + k * 12.7, top = k == 1 ? 4 : 9;
        paintShape(p, polygon({{x, 39}, {x, top + 6}, {x + 6.3, top}, {x + 12.6, top + 6}, {x + 12.6, 39}}), walls[k],
                   0.9);
        for (double y = top + 9; y < 32; y += 8)
            flat(p, box(x + 3.5, y, 5.6, 5), Pane);
        flat(p, box(x + 4.5, 33, 3.6, 6), Dark);
    }
}

// A power station: two cooling towers with their steam, and a low hall.
void coolingTowers(QPainter& p)
{
    p.setPen(Qt::NoPen);
    for (const QPointF& c : {QPointF(12, 6), QPointF(18, 3), QPointF(29, 9)})
        paintShape(p, circle(c, 5), QColor(236, 240, 244), 0.6);
    for (const auto& [x, w] : {std::pair{2.0, 18.0}, std::pair{19.0, 16.0}}) {
        QPainterPath tower;
        tower.moveTo(x + w * 0.15, 10);
        tower.lineTo(x + w * 0.85, 10);
        tower.quadTo(x + w * 0.62, 24, x + w, 39);
        tower.lineTo(x, 39);
        tower.quadTo(x + w * 0.38, 24, x + w * 0.15, 10);
        paintShape(p, tower, QColor(176, 176, 170), 1.0);
    }
    paintShape(p, box(30, 26, 9, 13), QColor(190, 80, 60), 0.8);
}

// A bandstand: a round roof on slender posts over a raised floor.
void bandstand(QPainter& p)
{
    const QColor green(40, 120, 80), white(246, 246, 240);
    paintShape(p, box(3, 32, 34, 6, 1), QColor(190, 170, 140), 0.9);
    for (double x : {5.0, 14.0, 24.0, 33.0})
        paintShape(p, box(x, 16, 2, 16), white, 0.5);
    p.setPen(QPen(white, 1.2));
    p.drawLine(QPointF(5, 27), QPointF(35, 27));
    paintShape(p, polygon({{1, 17}, {20, 4}, {39, 17}}), green, 1.0);
    paintShape(p, box(2, 16, 36, 3), shade(green, 0.8), 0.6);
    paintShape(p, circle(QPointF(20, 3), 2), QColor(230, 180, 40), 0.4);
}

// A fire station: two red doors under a brick front, its hose tower.
void fireStation(QPainter& p)
{
    const QColor brick(170, 70, 50);
    paintShape(p, box(27, 2, 10, 37), shade(brick, 0.9), 1.0);
    flat(p, box(29.5, 6, 5, 6), Pane);
    paintShape(p, box(2, 14, 27, 25), brick, 1.0);
    paintShape(p, box(1, 11, 29, 4), QColor(230, 226, 216), 0.6);
    for (double x : {4.0, 16.0}) {
        paintShape(p, box(x, 22, 10, 17), QColor(220, 40, 40), 0.8);
        p.setPen(QPen(QColor(150, 20, 20), 0.8));
        for (double y = 26; y < 38; y += 4)
            p.drawLine(QPointF(x, y), QPointF(x + 10, y));
    }
    flat(p, box(11, 16, 9, 4), QColor(250, 220, 60));
}

} // namespace

bool drawBuilding(QPainter& p, const QString& name)
{
    static const NamedDrawings all{
        {QStringLiteral("silos"), silos},
        {QStringLiteral("observatory"), observatory},
        {QStringLiteral("stilthouse"), stiltHouse},
        {QStringLiteral("terrace"), terrace},
        {QStringLiteral("powerstation"), coolingTowers},
        {QStringLiteral("bandstand"), bandstand},
        {QStringLiteral("firestation"), fireStation},
    };
    return drawNamed(all, p, name);
}

} // namespace datagen::art
