// African crafts and art of our own drawing, each its own outline: a hide
// shield with its spear, a rock painting of hunters and an eland, a carved
// headrest and a thumb piano.

#include "art.h"
#include "face_drawings.h"
#include "face_kinds.h"
#include "face_nature_kit.h"

#include <cmath>

namespace datagen::art
{

namespace
{

// A tall oval shield of hide, patched dark and light, its spear behind it.
void hideShield(QPainter& p)
{
    paintShape(p, strokes({{QPointF(6, 39), QPointF(34, 3)}}, 1.8), QColor(120, 80, 40), 0.5);
    paintShape(p, polygon({{34, 3}, {36, 0}, {37, 6}, {32, 8}}), QColor(190, 196, 204), 0.6);
    const QPainterPath hide = ellipse(10, 2, 20, 36);
    paintShape(p, hide, QColor(246, 238, 220), 1.2);
    inside(p, hide, [&] {
        p.setBrush(QColor(60, 40, 30));
        p.drawEllipse(QRectF(4, 6, 12, 10));
        p.drawEllipse(QRectF(22, 20, 12, 12));
        p.drawEllipse(QRectF(12, 30, 8, 8));
    });
    paintShape(p, box(18.8, 2, 2.4, 36, 1), QColor(150, 100, 50), 0.5);
}

// A rock painting: hunters with bows and an eland in red ochre on stone.
void rockArt(QPainter& p)
{
    const QPainterPath rock = smoothPath({{4, 6}, {20, 2}, {36, 5}, {39, 22}, {34, 37}, {14, 38}, {2, 30}, {1, 16}});
    paintShape(p, rock, QColor(214, 190, 150), 1.0);
    const QColor ochre(170, 50, 30);
    paintShape(p, ellipse(14, 21, 18, 8), ochre, 0);
    paintShape(p,
               strokes({{QPointF(16, 27), QPointF(15, 34)},
                        {QPointF(19, 27), QPointF(19, 34)},
                        {QPointF(27, 27), QPointF(28, 34)},
                        {QPointF(30, 27), QPointF(31, 34)},
                        {QPointF(30, 23), QPointF(34, 17)}},
                       1.6),
               ochre, 0);
    paintShape(p, ellipse(32, 14, 5, 4), ochre, 0);
    for (double x : {7.0, 13.0}) {
        paintShape(p,
                   strokes({{QPointF(x, 8), QPointF(x - 1, 16)},
                            {QPointF(x - 1, 16), QPointF(x - 4, 21)},
                            {QPointF(x - 1, 16), QPointF(x + 2, 21)},
                            {QPointF(x, 10), QPointF(x + 4, 13)}},
                           1.4),
                   ochre, 0);
        flat(p, circle(QPointF(x, 6.5), 1.6), ochre);
    }
}

// A carved headrest: a curved rest on a pierced pillar over its foot.
void headrest(QPainter& p)
{
    const QColor wood(96, 56, 30);
    QPainterPath rest;
    rest.moveTo(2, 6);
    rest.quadTo(20, 18, 38, 6);
    rest.lineTo(38, 11);
    rest.quadTo(20, 23, 2, 11);
    rest.closeSubpath();
    QPainterPath pillar = polygon({{14, 15}, {26, 15}, {23, 33}, {17, 33}});
    pillar = pillar.subtracted(ellipse(17.5, 20, 5, 8));
    QPainterPath foot;
    foot.addRoundedRect(QRectF(6, 32, 28, 6), 2, 2);
    paintShape(p, rest.united(pillar).united(foot), wood, 1.0);
    p.setPen(QPen(QColor(220, 180, 110), 0.9));
    for (double x : {9.0, 15.0, 25.0, 31.0})
        p.drawLine(QPointF(x, 35), QPointF(x + 2, 35));
}

// A thumb piano: metal keys of many lengths on a wooden board and its
// round gourd.
void thumbPiano(QPainter& p)
{
    paintShape(p, circle(QPointF(20, 26), 13), QColor(200, 140, 60), 1.0);
    paintShape(p, box(8, 6, 24, 30, 3), QColor(140, 86, 40), 1.0);
    paintShape(p, box(9, 19, 22, 2.6, 1), QColor(80, 60, 40), 0.5);
    for (int k = 0; k < 8; ++k) {
        const double len = 13 - std::abs(k - 3.5) * 2.4;
        paintShape(p, box(10 + k * 2.6, 20 - len, 1.7, len + 9, 0.8), QColor(214, 218, 224), 0.4);
    }
    flat(p, circle(QPointF(20, 30), 2.4), QColor(50, 30, 20));
}

} // namespace

bool drawAfricanArt(QPainter& p, const QString& name)
{
    static const NamedDrawings all{
        {QStringLiteral("shield"), hideShield},
        {QStringLiteral("rockart"), rockArt},
        {QStringLiteral("headrest"), headrest},
        {QStringLiteral("thumbpiano"), thumbPiano},
    };
    return drawNamed(all, p, name);
}

} // namespace datagen::art
