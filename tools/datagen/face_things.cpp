// Things the emoji font has no picture of, each its own outline: the
// instruments and machines of music (a harp, a xylophone, a gramophone, a
// metronome) and a pharaoh's gilded coffin.

#include "art.h"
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

} // namespace

bool drawThing(QPainter& p, const QString& name)
{
    static const NamedDrawings all{
        {QStringLiteral("harp"), harp},
        {QStringLiteral("xylophone"), xylophone},
        {QStringLiteral("gramophone"), gramophone},
        {QStringLiteral("metronome"), metronome},
        {QStringLiteral("sarcophagus"), sarcophagus},
    };
    return drawNamed(all, p, name);
}

} // namespace datagen::art
