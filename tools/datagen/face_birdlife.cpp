// Birds of our own drawing that the emoji font lacks, each its own
// silhouette (a pelican with its pouch, a kiwi, a hummingbird at a flower,
// a stork in flight with its bundle), and the signs birds leave: a row of
// them on a wire, a flock in its V, tracks in the snow.

#include "art.h"
#include "face_drawings.h"
#include "face_kinds.h"
#include "face_nature_kit.h"

#include <cmath>
#include <tuple>
#include <utility>

namespace datagen::art
{

namespace
{

// A pelican standing, its great bill and pouch held out in front.
void pelican(QPainter& p)
{
    const QColor white(246, 244, 236), bill(240, 170, 50);
    line(p, QColor(220, 150, 60), 1.8, {QPointF(26, 30), QPointF(25, 39)});
    line(p, QColor(220, 150, 60), 1.8, {QPointF(31, 30), QPointF(32, 39)});
    paintShape(p, smoothPath({{18, 20}, {28, 15}, {39, 22}, {36, 31}, {24, 32}, {18, 27}}), white, 1.0);
    paintShape(p, band(smoothPath({{21, 22}, {19, 12}, {21, 6}}, false), 5), white, 0.8);
    paintShape(p, circle(QPointF(22, 6), 4.6), white, 1.0);
    paintShape(p, smoothPath({{19, 5}, {1, 8}, {3, 14}, {10, 20}, {18, 15}, {19, 9}}), bill, 1.0);
    eye(p, QPointF(23, 5), 0.7);
    paintShape(p, smoothPath({{28, 17}, {37, 21}, {33, 26}, {27, 22}}), QColor(60, 60, 66), 0.6);
}

// A kiwi: a round brown body without wings, a long bill to the ground.
void kiwi(QPainter& p)
{
    const QColor brown(130, 90, 50);
    line(p, QColor(190, 160, 110), 2, {QPointF(19, 30), QPointF(18, 37), QPointF(14, 38)});
    line(p, QColor(190, 160, 110), 2, {QPointF(25, 30), QPointF(26, 37), QPointF(30, 38)});
    paintShape(p, ellipse(12, 10, 27, 22), brown, 1.0);
    paintShape(p, circle(QPointF(12, 14), 6), brown, 1.0);
    paintShape(p, band(smoothPath({{8, 16}, {4, 26}, {1, 36}}, false), 2), QColor(220, 200, 150), 0.5);
    inside(p, ellipse(12, 10, 27, 22), [&] {
        p.setPen(QPen(shade(brown, 0.7), 0.8));
        for (double x = 16; x < 38; x += 4)
            p.drawLine(QPointF(x, 12), QPointF(x - 3, 30));
    });
    eye(p, QPointF(11, 12), 0.6);
}

// A hummingbird hovering at a red trumpet flower.
void hummingbird(QPainter& p)
{
    line(p, QColor(60, 140, 60), 2, {QPointF(37, 39), QPointF(34, 24)});
    paintShape(p, polygon({{30, 12}, {38, 10}, {37, 26}, {32, 26}}), QColor(220, 40, 60), 0.9);
    const QColor green(30, 160, 110);
    paintShape(p, polygon({{13, 18}, {8, 2}, {18, 14}}), shade(green, 1.2), 0.8);
    paintShape(p, polygon({{16, 18}, {26, 3}, {21, 18}}), shade(green, 1.1), 0.8);
    paintShape(p, smoothPath({{6, 22}, {14, 16}, {22, 18}, {20, 26}, {10, 30}, {2, 36}}), green, 1.0);
    paintShape(p, circle(QPointF(22, 17), 4), green, 0.9);
    paintShape(p, ellipse(18, 19, 6, 4), QColor(200, 30, 90), 0);
    line(p, QColor(30, 30, 30), 1.2, {QPointF(25, 16), QPointF(33, 15)});
    eye(p, QPointF(23, 16), 0.5);
}

// A stork flying, legs trailing, a baby's bundle hung from its bill.
void stork(QPainter& p)
{
    const QColor white(248, 248, 244), black(30, 30, 36), red(220, 60, 40);
    line(p, red, 1.2, {QPointF(28, 16), QPointF(39, 20)});
    paintShape(p, smoothPath({{14, 13}, {20, 2}, {30, 0}, {24, 10}, {20, 15}}), black, 0.8);
    paintShape(p, smoothPath({{10, 15}, {22, 12}, {32, 14}, {24, 18}, {10, 18}}), white, 1.0);
    paintShape(p, band(smoothPath({{6, 15}, {2, 12}}, false), 2.4), white, 0.6);
    line(p, red, 2, {QPointF(2, 12), QPointF(1, 22)});
    paintShape(p, smoothPath({{20, 17}, {28, 24}, {22, 28}, {17, 24}}), black, 0.8);
    line(p, QColor(120, 100, 80), 0.9, {QPointF(1, 22), QPointF(4, 26)});
    paintShape(p, smoothPath({{0, 26}, {9, 25}, {10, 34}, {4, 38}, {-1, 33}}), QColor(150, 200, 240), 0.9);
    flat(p, circle(QPointF(5, 30), 2.2), QColor(240, 200, 170));
}

// Three birds sitting on a wire between two poles.
void onWire(QPainter& p)
{
    line(p, QColor(60, 60, 66), 1.2, {QPointF(0, 24), QPointF(20, 27), QPointF(40, 24)});
    const QColor ink(46, 50, 70);
    for (const auto& [x, y, s] :
         {std::tuple{8.0, 25.0, 1.0}, std::tuple{20.0, 27.0, -1.0}, std::tuple{31.0, 25.0, 1.0}}) {
        paintShape(p,
                   smoothPath({{x - 4 * s, y - 3},
                               {x - 2 * s, y - 9},
                               {x + 3 * s, y - 9},
                               {x + 4 * s, y - 3},
                               {x + 1 * s, y + 1},
                               {x - 3 * s, y + 5}}),
                   ink, 0.8);
        paintShape(p, circle(QPointF(x + 2 * s, y - 11), 3.2), ink, 0.8);
        paintShape(p, polygon({{x + 4.5 * s, y - 12}, {x + 7.5 * s, y - 11}, {x + 4.5 * s, y - 10}}),
                   QColor(240, 170, 40), 0.4);
    }
}

// A flock of geese in its V across the sky.
void flock(QPainter& p)
{
    const QColor ink(40, 44, 56);
    const QPointF lead(30, 8);
    for (int k = -3; k <= 3; ++k) {
        const QPointF at = lead + QPointF(-std::abs(k) * 8.0, k * 8.0 + std::abs(k) * 1.0) + QPointF(0, 12);
        QPainterPath bird;
        bird.moveTo(at + QPointF(-5, -4));
        bird.quadTo(at + QPointF(-2, -1), at);
        bird.quadTo(at + QPointF(-2, 1), at + QPointF(-5, 4));
        bird.lineTo(at + QPointF(-3, 0));
        bird.closeSubpath();
        paintShape(p, band(bird, 2.2).united(circle(at + QPointF(1, 0), 1.6)), ink, 0.4);
    }
}

// A trail of a bird's three-toed tracks in the snow.
void tracks(QPainter& p)
{
    paintShape(p, box(1, 1, 38, 38, 6), QColor(236, 242, 250), 1.0);
    const QColor ink(80, 60, 50);
    for (const auto& [x, y] : {std::pair{10.0, 31.0}, std::pair{20.0, 21.0}, std::pair{30.0, 11.0}}) {
        for (const QPointF& toe : {QPointF(-5, -6), QPointF(0, -8), QPointF(5, -6)})
            paintShape(p, strokes({{QPointF(x, y), QPointF(x, y) + toe}}, 2.2), ink, 0);
        paintShape(p, strokes({{QPointF(x, y), QPointF(x, y + 5)}}, 2.2), ink, 0);
    }
}

} // namespace

bool drawBirdLife(QPainter& p, const QString& name)
{
    static const NamedDrawings all{
        {QStringLiteral("pelican"), pelican},
        {QStringLiteral("kiwi"), kiwi},
        {QStringLiteral("hummingbird"), hummingbird},
        {QStringLiteral("stork"), stork},
        {QStringLiteral("wire"), onWire},
        {QStringLiteral("flock"), flock},
        {QStringLiteral("tracks"), tracks},
    };
    return drawNamed(all, p, name);
}

} // namespace datagen::art
