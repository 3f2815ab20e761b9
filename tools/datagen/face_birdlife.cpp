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

// A hummingbird hovering at a red trumpet flower: a slim green body, its
// wings a blur above it, a long needle bill into the flower.
void hummingbird(QPainter& p)
{
    line(p, QColor(60, 140, 60), 2.4, {QPointF(36, 39), QPointF(33, 22)});
    paintShape(p, polygon({{27, 8}, {39, 4}, {38, 22}, {31, 23}}), QColor(220, 40, 60), 1.0);
    const QColor green(30, 160, 110);
    paintShape(p, smoothPath({{10, 20}, {4, 4}, {12, 2}, {18, 16}}), shade(green, 1.35), 0.8);
    paintShape(p, smoothPath({{2, 36}, {9, 24}, {17, 17}, {24, 16}, {23, 24}, {14, 29}}), green, 1.0);
    paintShape(p, circle(QPointF(22, 17), 5), green, 1.0);
    paintShape(p, ellipse(16, 19, 8, 5), QColor(200, 30, 90), 0);
    paintShape(p, strokes({{QPointF(26, 16), QPointF(33, 13)}}, 1.4), QColor(30, 30, 30), 0);
    eye(p, QPointF(23, 15.5), 0.7);
}

// A stork flying: a white body with black flight feathers, neck and legs
// stretched out, a baby's bundle hung from its red bill.
void stork(QPainter& p)
{
    const QColor white(248, 248, 244), black(30, 30, 36), red(220, 60, 40);
    line(p, red, 1.6, {QPointF(26, 18), QPointF(39, 21)});
    paintShape(p, polygon({{14, 16}, {24, 0}, {30, 2}, {24, 16}}), black, 0.8);
    paintShape(p, smoothPath({{8, 14}, {20, 13}, {28, 16}, {20, 20}, {8, 18}}), white, 1.0);
    paintShape(p, polygon({{14, 18}, {24, 18}, {22, 30}, {16, 32}}), black, 0.8);
    paintShape(p, band(smoothPath({{10, 15}, {5, 12}, {3, 9}}, false), 3), white, 0.6);
    paintShape(p, circle(QPointF(3, 8), 2.6), white, 0.6);
    paintShape(p, polygon({{1, 9}, {3, 10}, {-1, 20}}), red, 0.5);
    line(p, QColor(120, 100, 80), 0.9, {QPointF(0, 19), QPointF(0, 24)});
    paintShape(p, smoothPath({{-3, 24}, {5, 23}, {7, 32}, {1, 37}, {-4, 31}}).translated(3, 0), QColor(150, 200, 240),
               0.9);
    flat(p, circle(QPointF(4, 28), 2.2), QColor(240, 200, 170));
    eye(p, QPointF(3.5, 7.5), 0.5);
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

// A flock of geese in its V across the sky, each a bird with its wings
// raised.
void flock(QPainter& p)
{
    const QColor ink(40, 44, 56);
    for (int k = -2; k <= 2; ++k) {
        const QPointF at(30 - std::abs(k) * 10.0, 20 + k * 8.5);
        QPainterPath bird;
        bird.moveTo(at + QPointF(-7, -3));
        bird.quadTo(at + QPointF(-3, -4), at + QPointF(0, 0));
        bird.quadTo(at + QPointF(3, -4), at + QPointF(7, -3));
        paintShape(p, band(bird, 2.4).united(ellipse(at.x() - 2, at.y() - 1.5, 4, 3)), ink, 0.3);
    }
}

// A trail of a bird's three-toed tracks across the snow.
void tracks(QPainter& p)
{
    paintShape(p, box(1, 1, 38, 38, 6), QColor(230, 238, 248), 1.0);
    const QColor ink(70, 60, 90);
    for (const auto& [x, y] : {std::pair{11.0, 34.0}, std::pair{28.0, 22.0}, std::pair{13.0, 13.0}}) {
        for (const QPointF& toe : {QPointF(-6, -7), QPointF(0, -9), QPointF(6, -7)})
            paintShape(p, strokes({{QPointF(x, y), QPointF(x, y) + toe}}, 3), ink, 0);
        paintShape(p, strokes({{QPointF(x, y), QPointF(x, y + 4)}}, 3), ink, 0);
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
