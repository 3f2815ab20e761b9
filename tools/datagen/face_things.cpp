// Things the emoji font has no picture of, each its own outline: the
// instruments and machines of music (a harp, a xylophone, a gramophone, a
// metronome, a music stand, a tuning fork), a pharaoh's gilded coffin, the
// sign of the fish, prayer flags, a weather vane, and the shoemaker's
// things: a shoehorn, a shoe's sole, a shoe box, a shoemaker's sign and a
// pair of trainers hung over a wire.

#include "art.h"
#include "emoji.h"
#include "face_drawings.h"
#include "face_nature_kit.h"

#include <array>
#include <cmath>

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
    };
    return drawNamed(all, p, name);
}

} // namespace datagen::art
