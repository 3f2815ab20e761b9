// Things the emoji font has no picture of, each its own outline: the
// instruments and machines of music (a harp, a xylophone, a gramophone, a
// metronome, a music stand, a tuning fork), a pharaoh's gilded coffin, the
// sign of the fish, prayer flags; the shoemaker's things (a shoehorn, a
// shoe's sole, a shoe box, a shoemaker's sign, a pair of trainers hung over
// a wire, a tin of polish, a shoe rack, a foot measure), a baby's booties
// and a curl-toed slipper; the weather's instruments and sights (a weather
// vane, an anemometer, a barometer, a rain gauge, a weather balloon,
// icicles, hail, a puddle in the rain, a tree in a gale); a watering can; a
// hot-air balloon and a paper plane; a hockey goalkeeper's mask; and a
// dinosaur's fossil tooth.

#include "art.h"
#include "emoji.h"
#include "face_drawings.h"
#include "face_nature_kit.h"

#include <array>
#include <cmath>
#include <tuple>

namespace datagen::art
{

namespace
{

const QColor Walnut(120, 70, 34);
const QColor Brass(214, 162, 44);
const QColor Lapis(30, 62, 150);

// A concert harp: its column, the curved neck and the slanting soundboard
// hold the strings in a triangle, which is what a player knows it by.
void harp(QPainter& p)
{
    const QColor wood(156, 92, 36);
    const QPainterPath soundboard = band(smoothPath({{11, 36}, {22, 24}, {33, 11}}, false), 4.2);
    const QPainterPath neck = band(smoothPath({{8, 6}, {15, 2.5}, {22, 7}, {29, 7.5}, {34, 5}}, false), 3.4);
    p.setPen(QPen(QColor(110, 80, 40), 0.7));
    // Strings from the neck down to the soundboard, longest beside the column.
    static const std::array<double, 7> tops{4.5, 4, 5, 7, 8.5, 9, 8.5};
    for (std::size_t k = 0; k < tops.size(); ++k) {
        const double x = 11.5 + double(k) * 3.2;
        p.drawLine(QPointF(x, tops[k]), QPointF(x, 36 - (x - 11) * (25.0 / 22)));
    }
    paintShape(p, soundboard, wood, 0.9);
    paintShape(p, band(smoothPath({{7, 37}, {6.5, 22}, {8, 6}}, false), 3.6), Brass, 0.9);
    paintShape(p, neck, wood, 0.9);
    paintShape(p, box(3.5, 35.5, 13, 4, 1.5), Brass, 0.8);
    paintShape(p, circle(QPointF(8, 5.5), 2.6), Brass, 0.7);
}

// A xylophone: bars of graded length in the colours of a child's toy on two
// rails, and a pair of beaters.
void xylophone(QPainter& p)
{
    static const std::array<QColor, 6> bars{QColor(220, 40, 40), QColor(245, 140, 20), QColor(250, 210, 40),
                                            QColor(60, 170, 70), QColor(40, 110, 210), QColor(130, 60, 180)};
    paintShape(p, band(smoothPath({{2, 11}, {38, 18}}, false), 2.6), Walnut, 0.7);
    paintShape(p, band(smoothPath({{2, 31}, {38, 26}}, false), 2.6), Walnut, 0.7);
    for (int k = 0; k < 6; ++k) {
        const double top = 5 + k * 2.4, bottom = 37 - k * 2.0;
        paintShape(p, box(3 + k * 5.6, top, 4.6, bottom - top, 1.2), bars[std::size_t(k)], 0.8);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 50, 40));
        p.drawEllipse(QPointF(5.3 + k * 5.6, top + 2.2), 0.8, 0.8);
        p.drawEllipse(QPointF(5.3 + k * 5.6, bottom - 2.2), 0.8, 0.8);
    }
    for (const auto& [from, to] :
         {std::pair{QPointF(39, 3), QPointF(29, 13)}, std::pair{QPointF(39, 10), QPointF(31, 20)}}) {
        paintShape(p, band(smoothPath({from, to}, false), 1.4), QColor(232, 206, 160), 0.6);
        paintShape(p, circle(to, 2.6), QColor(250, 250, 246), 0.8);
    }
}

// A gramophone: a wooden box with its record, and the great brass horn that
// opens above it like a flower.
void gramophone(QPainter& p)
{
    paintShape(p, box(2, 28, 26, 10.5, 1.5), Walnut, 1.0);
    paintShape(p, box(4, 30.5, 22, 1.6, 0.5), shade(Walnut, 1.35), 0);
    paintShape(p, ellipse(3, 24.5, 24, 5), QColor(30, 30, 34), 0.8);
    paintShape(p, ellipse(12.5, 26, 5, 2), QColor(210, 50, 50), 0);
    // The neck of the horn rising from the back of the box, widening to the
    // bell that faces the listener.
    paintShape(p, band(smoothPath({{24, 27}, {27, 22}, {24, 17}}, false), 2.4), shade(Brass, 0.8), 0.7);
    QPainterPath cone;
    cone.moveTo(22.5, 18);
    cone.quadTo(21, 14, 11, 4);
    cone.lineTo(36, 17);
    cone.quadTo(29, 17, 26, 19);
    cone.closeSubpath();
    paintShape(p, cone, Brass, 1.0);
    QPainterPath mouth;
    mouth.addEllipse(QRectF(-14, -5.5, 28, 11));
    QTransform t;
    t.translate(24.5, 9.5);
    t.rotate(27);
    paintShape(p, t.map(mouth), shade(Brass, 1.1), 1.0);
    paintShape(p, t.map(inset(mouth, 2.4)), QColor(96, 60, 16), 0);
    paintShape(p, t.map(inset(mouth, 6)), QColor(50, 30, 8), 0);
}

// A metronome: a tall wooden pyramid with its face open, the pendulum swung
// out to one side with its weight.
void metronome(QPainter& p)
{
    const QPainterPath body = polygon({QPointF(9, 38.5), QPointF(31, 38.5), QPointF(24.5, 5), QPointF(15.5, 5)});
    paintShape(p, body, Walnut, 1.0);
    paintShape(p, polygon({QPointF(14, 33), QPointF(26, 33), QPointF(22.5, 10), QPointF(17.5, 10)}),
               QColor(246, 236, 206), 0.6);
    p.setPen(QPen(QColor(120, 100, 70), 0.6));
    for (int k = 0; k < 6; ++k)
        p.drawLine(QPointF(17.6 + k * 0.1, 13 + k * 3.5), QPointF(19.2, 13 + k * 3.5));
    paintShape(p, box(7, 35, 26, 4, 1), shade(Walnut, 0.8), 0.8);
    // The pendulum, pivoted low, swung to the right past the top.
    paintShape(p, band(smoothPath({{20, 32}, {33, 1.5}}, false), 1.4), QColor(200, 200, 206), 0.6);
    paintShape(p, polygon({QPointF(25.5, 12), QPointF(31, 14.5), QPointF(29.5, 19), QPointF(24, 16.5)}), Brass, 0.8);
    paintShape(p, circle(QPointF(20, 32), 1.6), Brass, 0.5);
}

// A pharaoh's coffin standing upright: the gold face under the striped
// headcloth, the arms crossed on the breast and the body banded in lapis
// and gold, in the outline of a wrapped body.
void sarcophagus(QPainter& p)
{
    const QPainterPath coffin = smoothPath({{20, 0.8},
                                            {27, 2.5},
                                            {30, 9},
                                            {33.5, 17},
                                            {31, 24},
                                            {27.5, 32},
                                            {27.5, 37},
                                            {25, 39.5},
                                            {15, 39.5},
                                            {12.5, 37},
                                            {12.5, 32},
                                            {9, 24},
                                            {6.5, 17},
                                            {10, 9},
                                            {13, 2.5}});
    paintShape(p, coffin, Lapis, 1.1);
    inside(p, coffin, [&] {
        // The headcloth's stripes and the bands of the body.
        p.setBrush(Brass);
        for (int k = 0; k < 7; ++k)
            p.drawRect(QRectF(6 + k * 4.2, 0, 2.1, 19));
        for (double y : {26.5, 31.0, 35.5})
            p.drawRect(QRectF(0, y, 40, 1.8));
    });
    // The collar, the crossed arms and the face.
    paintShape(p, smoothPath({{9, 18}, {20, 23}, {31, 18}, {28, 15}, {20, 18}, {12, 15}}), QColor(200, 60, 40), 0.6);
    paintShape(p, strokes({{QPointF(12, 19), QPointF(26, 24.5)}, {QPointF(28, 19), QPointF(14, 24.5)}}, 2.6),
               QColor(232, 186, 70), 0.6);
    paintShape(p, ellipse(15, 4, 10, 12), QColor(236, 190, 70), 0.8);
    paintShape(p, box(18.8, 15, 2.4, 4, 0.6), Lapis, 0.4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 30));
    p.drawEllipse(QPointF(17.6, 9), 1.2, 0.8);
    p.drawEllipse(QPointF(22.4, 9), 1.2, 0.8);
}

// A weather vane: a cockerel over the arrow that turns with the wind, on a
// mast with the arms of the four quarters, black iron against the sky.
void weatherVane(QPainter& p)
{
    const QColor iron(36, 36, 44);
    paintShape(p, strokes({{QPointF(20, 13), QPointF(20, 39)}, {QPointF(5, 28), QPointF(35, 28)}}, 2.2), iron, 0.4);
    for (const QPointF& end : {QPointF(5, 28), QPointF(35, 28), QPointF(20, 39)})
        paintShape(p, circle(end, 2.2), Brass, 0.6);
    // The arrow: a head to the left, a tail of two feathers to the right.
    paintShape(p, strokes({{QPointF(6, 15), QPointF(33, 15)}}, 2.0), iron, 0.4);
    paintShape(p, polygon({{1, 15}, {9, 10}, {9, 20}}), iron, 0.4);
    paintShape(p, polygon({{30, 15}, {39, 9}, {39, 21}, {35, 15}}), iron, 0.4);
    drawSilhouette(p, QString::fromUtf8("🐓"), QRectF(9, 0, 20, 14), iron);
    paintShape(p, circle(QPointF(20, 15), 2.2), Brass, 0.6);
}

// A shoehorn: a broad scooped blade at the foot narrowing to a long
// handle with a ring to hang it by, standing slantwise.
void shoehorn(QPainter& p)
{
    const QColor metal(200, 60, 50);
    const QPainterPath blade = tube(smoothPath({{12, 39}, {15, 28}, {21, 16}, {28, 6}}, false),
                                    [](double t) { return t < 0.45 ? 8.0 - 6.0 * t : 5.3 - 3.2 * (t - 0.45); });
    paintShape(p, blade.united(circle(QPointF(30, 4.5), 4.2)), metal, 1.0);
    // The scoop's hollow, lighter, and the hole of the ring.
    p.setPen(Qt::NoPen);
    p.setBrush(shade(metal, 1.35));
    p.drawPath(tube(smoothPath({{13, 37}, {15, 30}, {18, 24}}, false), [](double t) { return 4.0 - 2.5 * t; }));
    p.setBrush(QColor(250, 244, 225));
    p.drawEllipse(QPointF(30, 4.5), 1.8, 1.8);
}

// The sole of a shoe seen from below: the tread of the forefoot and the
// heel, a bare waist between them.
void shoeSole(QPainter& p)
{
    const QPainterPath sole = smoothPath({{20, 1.5},
                                          {28, 5},
                                          {29.5, 14},
                                          {26, 22},
                                          {26.5, 31},
                                          {21, 38.5},
                                          {14.5, 36},
                                          {14, 26},
                                          {12, 18},
                                          {11, 9},
                                          {14, 3}});
    paintShape(p, sole, QColor(60, 56, 52), 1.0);
    inside(p, sole, [&] {
        p.setPen(QPen(QColor(150, 142, 132), 1.6));
        for (int k = 0; k < 6; ++k)
            p.drawLine(QPointF(8, 6 + k * 3.0), QPointF(32, 3 + k * 3.0));
        for (int k = 0; k < 3; ++k)
            p.drawLine(QPointF(8, 29 + k * 3.0), QPointF(32, 27 + k * 3.0));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(170, 110, 60));
        p.drawRect(QRectF(8, 20.5, 24, 4));
    });
}

// A shoe box, open, a red shoe standing up out of its tissue and the lid
// leaning on its side.
void shoeBox(QPainter& p)
{
    paintShape(p, polygon({{28, 38}, {33, 8}, {39, 9}, {39, 38}}), QColor(214, 120, 40), 0.8);
    QPainterPath shoe;
    shoe.moveTo(4, 24);
    shoe.cubicTo(4, 14, 10, 9, 15, 11);
    shoe.cubicTo(18, 13, 18, 18, 24, 19);
    shoe.cubicTo(29, 19, 31, 21, 31, 24);
    shoe.closeSubpath();
    paintShape(p, polygon({{2, 24}, {5, 18}, {27, 17}, {33, 24}}), QColor(250, 246, 236), 0.6);
    paintShape(p, shoe, QColor(210, 36, 40), 1.0);
    paintShape(p, box(1, 23, 32, 16, 1), QColor(246, 168, 72), 1.0);
    paintShape(p, box(1, 23, 32, 4), QColor(214, 120, 40), 0.6);
}

// A shoemaker's sign: a gilded boot hanging from an iron bracket on the
// wall by two short chains.
void cobblersSign(QPainter& p)
{
    const QColor iron(40, 40, 46), gold(226, 172, 48);
    paintShape(p, box(2, 2, 3, 26, 1), iron, 0.4);
    paintShape(p, strokes({{QPointF(4, 5), QPointF(37, 5)}, {QPointF(4, 17), QPointF(17, 5)}}, 2.2), iron, 0.4);
    p.setPen(QPen(iron, 1.1));
    p.drawLine(QPointF(14, 5), QPointF(14, 13));
    p.drawLine(QPointF(31, 5), QPointF(31, 13));
    QPainterPath boot;
    boot.moveTo(12, 13);
    boot.lineTo(26, 13);
    boot.lineTo(26, 28);
    boot.cubicTo(31, 28, 37, 30, 37, 36);
    boot.lineTo(37, 38.5);
    boot.lineTo(11, 38.5);
    boot.lineTo(11, 33);
    boot.cubicTo(13, 28, 12, 20, 12, 13);
    boot.closeSubpath();
    paintShape(p, boot, gold, 1.1);
    p.setPen(QPen(shade(gold, 0.6), 1.0));
    p.drawLine(QPointF(12, 17), QPointF(26, 17));
    p.drawLine(QPointF(11.5, 35), QPointF(37, 35));
}

// A pair of trainers hung over a wire by their tied laces, one lower
// than the other, toes down.
void hungTrainers(QPainter& p)
{
    const QColor canvas(214, 48, 52), sole(250, 250, 246), lace(250, 250, 246);
    paintShape(p, strokes({{QPointF(0, 4), QPointF(40, 4)}}, 1.4), QColor(50, 50, 56), 0.3);
    p.setPen(QPen(shade(lace, 0.75), 1.2));
    p.drawLine(QPointF(20, 4), QPointF(9, 12));
    p.drawLine(QPointF(20, 4), QPointF(28, 18));
    for (int k = 0; k < 2; ++k) {
        const double x = k ? 20 : 1, y = k ? 17 : 11;
        p.save();
        p.translate(x, y);
        p.scale(1.25, 1.2);
        p.translate(-x, -y);
        // Hanging by the heel: the ankle at the top, the toe at the foot.
        QPainterPath shoe;
        shoe.moveTo(x + 3, y);
        shoe.lineTo(x + 13, y);
        shoe.cubicTo(x + 13, y + 6, x + 15, y + 10, x + 15, y + 15);
        shoe.cubicTo(x + 15, y + 19, x + 11, y + 20, x + 8, y + 19);
        shoe.cubicTo(x + 3, y + 17, x + 2, y + 10, x + 3, y);
        shoe.closeSubpath();
        paintShape(p, shoe, canvas, 1.0);
        paintShape(p, band(smoothPath({{x + 14.2, y + 2}, {x + 15, y + 12}, {x + 12, y + 19.2}}, false), 2.6), sole,
                   0.6);
        p.setPen(QPen(lace, 1.0));
        for (int r = 0; r < 3; ++r)
            p.drawLine(QPointF(x + 5, y + 3 + r * 3), QPointF(x + 10, y + 3 + r * 3));
        p.restore();
    }
}

// The sign of the fish of the early Christians: two arcs from its nose that
// cross to make its tail, drawn in one stroke of gold.
void ichthys(QPainter& p)
{
    QPainterPath fish;
    fish.moveTo(38, 20);
    fish.cubicTo(28, 4, 12, 8, 3, 31);
    fish.moveTo(38, 20);
    fish.cubicTo(28, 36, 12, 32, 3, 9);
    paintShape(p, QPainterPathStroker(QPen(Qt::black, 4.2, Qt::SolidLine, Qt::RoundCap)).createStroke(fish),
               QColor(196, 140, 30), 1.0);
    paintShape(p, circle(QPointF(30, 17), 1.8), QColor(90, 60, 20), 0.3);
}

// A music stand: a sheet of music on the tilted desk, a stem and three
// splayed feet.
void musicStand(QPainter& p)
{
    const QColor iron(40, 40, 48), paper(252, 250, 240);
    paintShape(p,
               strokes({{QPointF(20, 20), QPointF(20, 33)},
                        {QPointF(20, 33), QPointF(8, 39)},
                        {QPointF(20, 33), QPointF(32, 39)},
                        {QPointF(20, 33), QPointF(20, 39)}},
                       2.2),
               iron, 0.4);
    paintShape(p, polygon({{3, 3}, {37, 3}, {39, 22}, {1, 22}}), iron, 0.8);
    paintShape(p, polygon({{6, 1}, {34, 1}, {35.5, 19}, {4.5, 19}}), paper, 0.8);
    p.setPen(QPen(QColor(60, 60, 70), 0.8));
    for (int staff = 0; staff < 2; ++staff)
        for (int k = 0; k < 3; ++k) {
            const double y = 4.5 + staff * 7.5 + k * 1.6;
            p.drawLine(QPointF(7, y), QPointF(33.5, y));
        }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 36));
    for (const QPointF& note : {QPointF(11, 7), QPointF(17, 5.5), QPointF(24, 14), QPointF(29, 12.5)})
        p.drawEllipse(note, 1.5, 1.1);
}

// A tuning fork: two long tines from a rounded crook on its stem, the
// stem's ball at the foot.
void tuningFork(QPainter& p)
{
    const QColor steel(176, 184, 198);
    QPainterPath fork;
    fork.moveTo(13, 2);
    fork.lineTo(13, 22);
    fork.cubicTo(13, 28, 27, 28, 27, 22);
    fork.lineTo(27, 2);
    fork.moveTo(20, 27);
    fork.lineTo(20, 35);
    paintShape(p, QPainterPathStroker(QPen(Qt::black, 4.2, Qt::SolidLine, Qt::FlatCap)).createStroke(fork), steel, 1.0);
    paintShape(p, circle(QPointF(20, 36), 3), steel, 1.0);
    // Its sound.
    p.setPen(QPen(QColor(70, 120, 200), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (int k = 0; k < 2; ++k) {
        p.drawArc(QRectF(2 - k * 3, 3 - k * 2, 8 + k * 6, 12 + k * 4), 110 * 16, 140 * 16);
        p.drawArc(QRectF(30 - k * 3, 3 - k * 2, 8 + k * 6, 12 + k * 4), -70 * 16, 140 * 16);
    }
}

// Prayer flags of the Himalaya: a string slung across the face, and on it
// square flags of blue, white, red, green and yellow.
void prayerFlags(QPainter& p)
{
    static const QColor colours[] = {QColor(40, 90, 200), QColor(250, 250, 246), QColor(214, 50, 50),
                                     QColor(40, 150, 70), QColor(246, 200, 40)};
    QPainterPath string;
    string.moveTo(0, 6);
    string.quadTo(20, 18, 40, 6);
    p.setPen(QPen(QColor(70, 60, 50), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(string);
    for (int k = 0; k < 5; ++k) {
        const double t = (k + 0.5) / 5.0;
        const QPointF top = string.pointAtPercent(t);
        const double tilt = (t - 0.5) * 22;
        p.save();
        p.translate(top);
        p.rotate(tilt);
        paintShape(p, box(-3.6, 0, 7.2, 15 + (k % 2) * 3), colours[k], 0.8);
        p.restore();
    }
}

// A tin of shoe polish, open, its lid leaning behind it and a shine on the
// black wax, and a brush lying before it.
void polishTin(QPainter& p)
{
    const QColor tin(226, 178, 52), label(200, 40, 40);
    paintShape(p, ellipse(6, 2, 28, 16), tin, 1.0);
    paintShape(p, ellipse(10, 4.5, 20, 11), label, 0.6);
    paintShape(p, box(3, 20, 34, 9).united(ellipse(3, 23, 34, 12)), tin, 1.0);
    paintShape(p, ellipse(3, 15, 34, 11), shade(tin, 1.15), 1.0);
    paintShape(p, ellipse(6, 17, 28, 7), QColor(30, 26, 24), 0.5);
    paintShape(p, ellipse(13, 18, 9, 2.6), QColor(150, 150, 156), 0);
    paintShape(p, box(9, 30, 4, 6).united(box(15, 30, 4, 6)).united(box(21, 30, 4, 6)), label, 0);
}

// A slipper of the bazaar: red and gold, its toe drawn out and curled up
// into a spiral over the foot.
void curlySlipper(QPainter& p)
{
    const QColor red(196, 30, 46), gold(236, 184, 40);
    QPainterPath slipper;
    slipper.moveTo(2, 37);
    slipper.lineTo(3, 19);
    slipper.cubicTo(8, 18, 11, 24, 18, 25);
    slipper.cubicTo(25, 26, 29, 22, 31, 15);
    slipper.lineTo(37.5, 17);
    slipper.cubicTo(38, 31, 31, 37, 22, 37);
    slipper.closeSubpath();
    paintShape(p, slipper, red, 1.0);
    QPainterPath curl;
    curl.moveTo(34.5, 16);
    curl.cubicTo(37, 6, 30, 1.5, 25, 5);
    curl.cubicTo(21, 8, 24, 13, 28.5, 11);
    paintShape(p, QPainterPathStroker(QPen(Qt::black, 3.6, Qt::SolidLine, Qt::RoundCap)).createStroke(curl), red, 0.9);
    paintShape(p, box(2, 33.5, 30, 3.5, 1.5), gold, 0.6);
    line(p, gold, 1.8, {QPointF(6, 28), QPointF(13, 30), QPointF(21, 30.5), QPointF(29, 27), QPointF(34, 20)});
    paintShape(p, circle(QPointF(28.5, 11), 1.9), gold, 0.4);
}

// An anemometer: three cups on arms spun by the wind, on a mast.
void anemometer(QPainter& p)
{
    const QColor mast(60, 64, 76), cup(224, 44, 44);
    paintShape(p, box(18.6, 12, 2.8, 28), mast, 0.5);
    paintShape(
        p,
        strokes(
            {{QPointF(20, 12), QPointF(6, 15)}, {QPointF(20, 12), QPointF(34, 15)}, {QPointF(20, 12), QPointF(24, 5)}},
            1.8),
        mast, 0.4);
    // Each cup round, its hollow turned from the wind on the one side.
    for (const auto& [at, r, hollow] : {std::tuple{QPointF(6, 15), 5.6, -1.6}, std::tuple{QPointF(34, 15), 5.6, 1.6},
                                        std::tuple{QPointF(24, 5), 4.4, 1.2}}) {
        paintShape(p, circle(at, r), cup, 0.9);
        paintShape(p, circle(at + QPointF(hollow, 0), r * 0.62), shade(cup, 0.5), 0.3);
    }
    paintShape(p, circle(QPointF(20, 12), 2.8), mast, 0.5);
}

// A barometer: a round case and its dial, rain in blue on the left, fair
// weather in yellow on the right, the needle between them.
void barometer(QPainter& p)
{
    paintShape(p, circle(QPointF(20, 20), 18.5), Walnut, 1.0);
    paintShape(p, circle(QPointF(20, 20), 14.5), QColor(250, 246, 232), 0.8);
    QPainterPath rain, fair;
    rain.moveTo(20, 20);
    rain.arcTo(QRectF(7, 7, 26, 26), 100, 100);
    rain.closeSubpath();
    fair.moveTo(20, 20);
    fair.arcTo(QRectF(7, 7, 26, 26), -20, 100);
    fair.closeSubpath();
    paintShape(p, rain.subtracted(circle(QPointF(20, 20), 8)), QColor(60, 120, 220), 0);
    paintShape(p, fair.subtracted(circle(QPointF(20, 20), 8)), QColor(250, 196, 30), 0);
    paintShape(p, band(smoothPath({{20, 20}, {29, 10}}, false), 1.6), QColor(30, 30, 36), 0.3);
    paintShape(p, circle(QPointF(20, 20), 2.4), Brass, 0.5);
}

// A hot-air balloon: a striped envelope narrowing to its mouth, the
// ropes and the wicker basket under it.
void hotAirBalloon(QPainter& p)
{
    const QPainterPath envelope =
        smoothPath({{20, 1}, {32, 5}, {35, 15}, {29, 25}, {24, 29}, {16, 29}, {11, 25}, {5, 15}, {8, 5}});
    paintShape(p, envelope, QColor(230, 46, 46), 1.0);
    inside(p, envelope, [&] {
        p.setBrush(QColor(250, 204, 40));
        p.drawRect(QRectF(12, 0, 5, 30));
        p.drawRect(QRectF(23, 0, 5, 30));
    });
    p.setPen(QPen(QColor(90, 60, 30), 1.0));
    p.drawLine(QPointF(16, 29), QPointF(16.5, 33));
    p.drawLine(QPointF(24, 29), QPointF(23.5, 33));
    paintShape(p, box(14.5, 32.5, 11, 6.5, 1), QColor(170, 110, 50), 0.9);
}

// A paper plane on its climb, its folds showing, and the dashes of its
// flight behind it.
void paperPlane(QPainter& p)
{
    paintShape(p, polygon({{2, 30}, {38, 6}, {16, 36}}), QColor(250, 250, 246), 1.0);
    paintShape(p, polygon({{16, 36}, {38, 6}, {19, 27}}), QColor(196, 206, 220), 0.8);
    paintShape(p, polygon({{19, 27}, {38, 6}, {22, 38}}), QColor(150, 164, 184), 0.8);
}

// A goalkeeper's mask in ice hockey: a white shell over the face, two eye
// holes, rows of breathing holes and the team's dark blue chevrons (not
// red: the wrestler's mask is red and white).
void hockeyMask(QPainter& p)
{
    const QPainterPath shell = smoothPath({{20, 1}, {31, 4}, {34, 16}, {30, 31}, {20, 39}, {10, 31}, {6, 16}, {9, 4}});
    paintShape(p, shell, QColor(248, 248, 244), 1.1);
    inside(p, shell, [&] {
        p.setBrush(QColor(30, 50, 120));
        p.drawPath(
            polygon({{4, 8}, {14, 3}, {20, 12}, {26, 3}, {36, 8}, {36, 11}, {26, 7}, {20, 16}, {14, 7}, {4, 11}}));
    });
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 36));
    p.drawPath(ellipse(10, 15, 8, 5).united(ellipse(22, 15, 8, 5)));
    for (int row = 0; row < 3; ++row)
        for (int k = -2 + (row == 2); k <= 2 - (row == 2); ++k)
            p.drawEllipse(QPointF(20 + k * 3.2, 25 + row * 3.8), 0.9, 0.9);
}

// A tooth of a meat-eating dinosaur dug from the rock: a long curved blade,
// brown with age, its back edge saw-toothed, on a label of its find.
void fossilTooth(QPainter& p)
{
    const QColor bone(170, 120, 70);
    const QPainterPath tooth = tube(smoothPath({{21, 35}, {22.5, 25}, {20.5, 14}, {12, 3}}, false),
                                    [](double t) { return 8.5 * (1 - t) + 0.6; });
    paintShape(p, tooth, bone, 1.0);
    // The saw of its back edge, from the root up to the tip.
    p.setPen(QPen(shade(bone, 0.55), 1.0));
    for (int k = 0; k < 6; ++k) {
        const double y = 29 - k * 4.0;
        const double x = 27.5 - k * 1.3 - (k > 3 ? (k - 3) * 1.8 : 0);
        p.drawLine(QPointF(x, y), QPointF(x - 2.2, y - 0.6));
    }
    paintShape(p, box(8, 33, 24, 6, 1), shade(bone, 0.6), 0.8);
}

// Icicles hanging from a snowy eave, long and short, in the cold blue of
// ice.
void icicles(QPainter& p)
{
    const QColor ice(150, 206, 240);
    static const std::array<std::pair<double, double>, 6> hanging{
        {{4.5, 30}, {10.5, 20}, {16.5, 38}, {23, 24}, {29, 34}, {35, 18}}};
    for (const auto& [x, length] : hanging) {
        paintShape(p, smoothPath({{x - 3, 8}, {x + 3, 8}, {x + 0.6, length - 2}, {x, length}, {x - 0.6, length - 2}}),
                   ice, 0.8);
        paintShape(p, box(x - 1.6, 9, 1.1, (length - 9) * 0.55, 0.5), QColor(236, 248, 255), 0);
    }
    paintShape(p, box(0, 2, 40, 6, 2), QColor(120, 84, 60), 0.8);
    paintShape(p, smoothPath({{0, 1}, {10, -1}, {22, 0.5}, {34, -1}, {40, 1}, {40, 5}, {0, 5}}), QColor(252, 252, 252),
               0.8);
}

// A tree in a gale: its trunk and crown bent over, leaves torn off and the
// streaks of the wind.
void windTree(QPainter& p)
{
    const QColor leafGreen(70, 150, 60), bark(120, 80, 44);
    paintShape(
        p, tube(smoothPath({{12, 39}, {13, 28}, {18, 18}, {26, 12}}, false), [](double t) { return 3.0 - 1.6 * t; }),
        bark, 0.8);
    paintShape(p, smoothPath({{14, 16}, {22, 6}, {34, 5}, {39, 12}, {34, 20}, {22, 22}}), leafGreen, 1.0);
    paintShape(p, ellipse(21, 9, 9, 6), shade(leafGreen, 1.25), 0);
    for (const QPointF& at : {QPointF(36, 26), QPointF(31, 31), QPointF(37, 34)})
        paintShape(p, ellipse(at.x() - 2, at.y() - 1.2, 4, 2.4), leafGreen, 0.5);
    p.setPen(QPen(QColor(90, 130, 190), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(1, 6), QPointF(11, 6));
    p.drawLine(QPointF(2, 12), QPointF(10, 12));
    p.drawLine(QPointF(18, 30), QPointF(28, 30));
}

// A weather balloon on its way up: a great white sphere, its cord and the
// orange box of instruments and radio that it carries.
void weatherBalloon(QPainter& p)
{
    paintShape(p, circle(QPointF(20, 13), 12), QColor(252, 252, 250), 1.0);
    paintShape(p, ellipse(13, 5, 6, 5), QColor(220, 230, 240), 0);
    paintShape(p, polygon({{18, 24}, {22, 24}, {21, 27}, {19, 27}}), QColor(220, 220, 220), 0.6);
    p.setPen(QPen(QColor(70, 70, 76), 0.9));
    p.drawLine(QPointF(20, 27), QPointF(20, 31));
    paintShape(p, box(15, 31, 10, 8, 1), QColor(246, 130, 30), 0.9);
    paintShape(p, box(17, 33, 6, 2.2, 0.5), QColor(250, 250, 246), 0);
}

// Hail: white stones of ice lying on the grass, more falling.
void hail(QPainter& p)
{
    const QColor ice(240, 246, 252), dash(110, 150, 200);
    paintShape(p, box(0, 34, 40, 6), QColor(96, 150, 80), 0.6);
    p.setPen(QPen(dash, 1.4, Qt::SolidLine, Qt::RoundCap));
    for (const QPointF& at : {QPointF(12, 3), QPointF(28, 1), QPointF(36, 12), QPointF(4, 14)})
        p.drawLine(at, at + QPointF(-1.5, 4));
    for (const auto& [at, r] :
         {std::pair{QPointF(8, 29), 5.0}, std::pair{QPointF(20, 31), 4.2}, std::pair{QPointF(31, 28.5), 5.2},
          std::pair{QPointF(14, 17), 4.4}, std::pair{QPointF(27, 13), 4.6}, std::pair{QPointF(7, 6), 3.6}})
        paintShape(p, circle(at, r), ice, 1.0);
}

// A puddle in the rain: drops falling into it and the rings they spread.
void puddle(QPainter& p)
{
    const QColor water(60, 130, 220), drop(40, 110, 210);
    paintShape(p, smoothPath({{3, 30}, {10, 24}, {22, 23.5}, {35, 25}, {38, 31}, {30, 37}, {14, 37.5}, {4, 35}}), water,
               1.0);
    p.setPen(QPen(QColor(200, 228, 252), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(14, 30), 6, 2.6);
    p.drawEllipse(QPointF(14, 30), 2.6, 1.1);
    p.drawEllipse(QPointF(28, 31), 5, 2.2);
    for (const QPointF& at : {QPointF(9, 6), QPointF(21, 3), QPointF(32, 9), QPointF(15, 15), QPointF(27, 17)})
        paintShape(p,
                   smoothPath({{at.x(), at.y() - 3.6},
                               {at.x() + 2.2, at.y() + 0.6},
                               {at.x(), at.y() + 2.4},
                               {at.x() - 2.2, at.y() + 0.6}}),
                   drop, 0.6);
}

// A rain gauge staked in the grass: a clear tube under its funnel, the
// rain caught in it in blue against the marks of its scale.
void rainGauge(QPainter& p)
{
    paintShape(p, box(0, 35, 40, 5), QColor(96, 150, 80), 0.5);
    paintShape(p, box(15.5, 30, 9, 8, 1), QColor(70, 74, 86), 0.6);
    paintShape(p, box(14, 8, 12, 26, 2), QColor(236, 244, 250), 1.0);
    paintShape(p, box(15.2, 20, 9.6, 12.8, 1.4), QColor(60, 130, 220), 0);
    p.setPen(QPen(QColor(200, 40, 40), 0.9));
    for (int k = 0; k < 6; ++k)
        p.drawLine(QPointF(14, 11 + k * 3.8), QPointF(17.5 - (k % 2) * 1.2, 11 + k * 3.8));
    paintShape(p, polygon({{8, 2}, {32, 2}, {26, 9}, {14, 9}}), QColor(226, 60, 50), 0.9);
    for (const QPointF& at : {QPointF(5, 9), QPointF(34, 14)})
        paintShape(p,
                   smoothPath({{at.x(), at.y() - 3},
                               {at.x() + 1.8, at.y() + 0.5},
                               {at.x(), at.y() + 2},
                               {at.x() - 1.8, at.y() + 0.5}}),
                   QColor(40, 110, 210), 0.5);
}

// A watering can: a green body, the long spout rising to its rose and the
// arched handle over the top, water sprinkling from the rose.
void wateringCan(QPainter& p)
{
    const QColor can(46, 150, 90);
    paintShape(p, band(smoothPath({{20, 22}, {29, 14}, {33, 11}}, false), 3.0), can, 0.8);
    paintShape(p, polygon({{30.5, 12.5}, {35, 6.5}, {39, 10}, {34.5, 15.5}}), shade(can, 0.8), 0.8);
    paintShape(p, band(smoothPath({{5, 20}, {8, 9}, {15, 8}, {17, 16}}, false), 3.0), shade(can, 0.85), 0.8);
    paintShape(p, box(2, 16, 20, 20, 3), can, 1.0);
    paintShape(p, box(2, 21, 20, 3), shade(can, 1.3), 0);
    p.setPen(QPen(QColor(60, 130, 220), 1.4, Qt::SolidLine, Qt::RoundCap));
    for (const QPointF& at : {QPointF(35, 17), QPointF(38, 15.5), QPointF(33, 21), QPointF(37.5, 21)})
        p.drawLine(at, at + QPointF(0.6, 2.6));
}

// A low side view of a shoe for the rack: its upper in `colour` on a
// pale sole, the toe to the right.
void smallShoe(QPainter& p, double x, double y, const QColor& colour)
{
    QPainterPath shoe;
    shoe.moveTo(x, y);
    shoe.lineTo(x, y - 10);
    shoe.lineTo(x + 6, y - 10);
    shoe.cubicTo(x + 7, y - 5, x + 12, y - 6, x + 15, y - 2.5);
    shoe.lineTo(x + 15, y);
    shoe.closeSubpath();
    paintShape(p, shoe, colour, 0.8);
    paintShape(p, box(x - 0.5, y - 2, 16, 2.4, 1), QColor(250, 248, 240), 0.5);
}

// A shoe rack: two wooden shelves on their legs and four pairs' shoes in
// four colours standing on them.
void shoeRack(QPainter& p)
{
    const QColor wood(150, 96, 48);
    paintShape(p, box(1, 2, 3, 37, 1).united(box(36, 2, 3, 37, 1)), shade(wood, 0.8), 0.8);
    paintShape(p, box(1, 18, 38, 3.4, 1).united(box(1, 34, 38, 3.4, 1)), wood, 0.9);
    smallShoe(p, 4, 18, QColor(210, 40, 40));
    smallShoe(p, 20, 18, QColor(40, 100, 210));
    smallShoe(p, 4, 34, QColor(40, 40, 44));
    smallShoe(p, 20, 34, QColor(246, 180, 30));
}

// A baby's booties, a knitted pair in blue and deep pink (darker than the
// pale socks of the set), each tied with a ribbon round its ankle.
void booties(QPainter& p)
{
    for (int k = 0; k < 2; ++k) {
        const double x = k ? 19 : 2, y = k ? 8 : 15;
        const QColor wool = k ? QColor(216, 70, 140) : QColor(56, 110, 210);
        QPainterPath bootie;
        bootie.moveTo(x + 2, y);
        bootie.lineTo(x + 11, y);
        bootie.lineTo(x + 11, y + 10);
        bootie.cubicTo(x + 16, y + 10, x + 19, y + 13, x + 19, y + 17);
        bootie.cubicTo(x + 19, y + 21, x + 14, y + 22, x + 9, y + 22);
        bootie.cubicTo(x + 3, y + 22, x + 1, y + 19, x + 1, y + 15);
        bootie.closeSubpath();
        paintShape(p, bootie, wool, 1.0);
        paintShape(p, box(x + 0.5, y - 1, 12, 4, 1.5), shade(wool, 1.2), 0.7);
        paintShape(p, ellipse(x + 9, y + 7, 5, 3), QColor(250, 250, 250), 0.5);
        paintShape(p, ellipse(x + 12.5, y + 6.5, 4, 4.4), QColor(250, 250, 250), 0.5);
    }
}

// A shop's foot measure: a metal plate with its scale of sizes along the
// side and a foot drawn on it, the sliding bar at the toe.
void footMeasure(QPainter& p)
{
    paintShape(p, box(5, 1, 30, 38, 3), QColor(176, 184, 196), 1.0);
    paintShape(p, box(8, 4, 24, 32, 2), QColor(250, 250, 246), 0.5);
    p.setPen(QPen(QColor(30, 30, 36), 1.0));
    for (int k = 0; k < 9; ++k)
        p.drawLine(QPointF(8, 6 + k * 3.4), QPointF(k % 2 ? 10.5 : 12.5, 6 + k * 3.4));
    const QColor skin(220, 130, 90);
    paintShape(p,
               smoothPath({{22, 10},
                           {28, 12},
                           {29, 19},
                           {27, 26},
                           {27.5, 31},
                           {23, 35},
                           {18.5, 32},
                           {18.5, 24},
                           {16.5, 16},
                           {17, 11}}),
               skin, 0.8);
    for (const auto& [at, r] :
         {std::pair{QPointF(17.5, 7.5), 2.2}, std::pair{QPointF(21.3, 6.2), 1.7}, std::pair{QPointF(24.6, 6.8), 1.5},
          std::pair{QPointF(27.4, 8.2), 1.3}, std::pair{QPointF(29.6, 10.2), 1.1}})
        paintShape(p, circle(at, r), skin, 0.5);
    paintShape(p, box(14, 34.5, 18, 3.5, 1.2), QColor(40, 40, 46), 0.6);
}

} // namespace

bool drawThing(QPainter& p, const QString& name)
{
    static const NamedDrawings all{
        {QStringLiteral("harp"), harp},
        {QStringLiteral("xylophone"), xylophone},
        {QStringLiteral("gramophone"), gramophone},
        {QStringLiteral("metronome"), metronome},
        {QStringLiteral("sarcophagus"), sarcophagus},
        {QStringLiteral("weathervane"), weatherVane},
        {QStringLiteral("shoehorn"), shoehorn},
        {QStringLiteral("sole"), shoeSole},
        {QStringLiteral("shoebox"), shoeBox},
        {QStringLiteral("cobblerssign"), cobblersSign},
        {QStringLiteral("hungtrainers"), hungTrainers},
        {QStringLiteral("ichthys"), ichthys},
        {QStringLiteral("prayerflags"), prayerFlags},
        {QStringLiteral("musicstand"), musicStand},
        {QStringLiteral("tuningfork"), tuningFork},
        {QStringLiteral("polish"), polishTin},
        {QStringLiteral("curlyslipper"), curlySlipper},
        {QStringLiteral("anemometer"), anemometer},
        {QStringLiteral("barometer"), barometer},
        {QStringLiteral("hotairballoon"), hotAirBalloon},
        {QStringLiteral("paperplane"), paperPlane},
        {QStringLiteral("hockeymask"), hockeyMask},
        {QStringLiteral("fossiltooth"), fossilTooth},
        {QStringLiteral("icicles"), icicles},
        {QStringLiteral("windtree"), windTree},
        {QStringLiteral("weatherballoon"), weatherBalloon},
        {QStringLiteral("hail"), hail},
        {QStringLiteral("puddle"), puddle},
        {QStringLiteral("raingauge"), rainGauge},
        {QStringLiteral("wateringcan"), wateringCan},
        {QStringLiteral("shoerack"), shoeRack},
        {QStringLiteral("booties"), booties},
        {QStringLiteral("footmeasure"), footMeasure},
    };
    return drawNamed(all, p, name);
}

} // namespace datagen::art
