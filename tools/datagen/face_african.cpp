// African crafts and art of our own drawing, each its own outline: an
// Ethiopian hand cross, a rock painting of hunters and an eland, a talking
// drum and a thumb piano; and the baobab of the savanna.

#include "art.h"
#include "face_drawings.h"
#include "face_kinds.h"
#include "face_nature_kit.h"

#include <cmath>

namespace datagen::art
{

namespace
{

// An Ethiopian hand cross of brass: a cross of flared arms pierced in a
// lattice, knobs at the arms' corners, on a short shaft over its base.
void handCross(QPainter& p)
{
    const QColor brass(214, 168, 60);
    const QPointF c(20, 14);
    QPainterPath head =
        polygon({{c.x() - 2.5, c.y()}, {c.x() - 6, c.y() - 13}, {c.x() + 6, c.y() - 13}, {c.x() + 2.5, c.y()}});
    head = head.united(
        polygon({{c.x(), c.y() - 2.5}, {c.x() - 15, c.y() - 7}, {c.x() - 15, c.y() + 7}, {c.x(), c.y() + 2.5}}));
    head = head.united(
        polygon({{c.x(), c.y() - 2.5}, {c.x() + 15, c.y() - 7}, {c.x() + 15, c.y() + 7}, {c.x(), c.y() + 2.5}}));
    head = head.united(circle(c, 5));
    for (const QPointF& knob :
         {QPointF(14, 1), QPointF(26, 1), QPointF(5, 7), QPointF(5, 21), QPointF(35, 7), QPointF(35, 21)})
        head = head.united(circle(knob, 1.8));
    const QPainterPath shaft = box(17.5, 18, 5, 15, 1).united(polygon({{12, 39}, {15, 33}, {25, 33}, {28, 39}}));
    QPainterPath holes;
    for (const QPointF& at : {QPointF(20, 6), QPointF(11, 14), QPointF(29, 14), QPointF(20, 14)})
        holes.addEllipse(at, 1.5, 1.5);
    paintShape(p, head.united(shaft).subtracted(holes), brass, 1.0);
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

// A talking drum: an hourglass of wood laced end to end with cords, lying
// as it is held under the arm, and its hooked stick.
void talkingDrum(QPainter& p)
{
    const QColor wood(150, 86, 40), hide(240, 226, 196), cord(70, 46, 30);
    paintShape(p, polygon({{6, 10}, {20, 18}, {34, 10}, {34, 34}, {20, 26}, {6, 34}}), wood, 1.0);
    p.setPen(QPen(cord, 1.0));
    for (int k = 0; k < 7; ++k) {
        const double y = 9 + k * 4.2;
        p.drawLine(QPointF(5, y), QPointF(35, 35.2 - y + 8));
    }
    paintShape(p, ellipse(2, 8, 7, 28), hide, 0.9);
    paintShape(p, ellipse(31, 8, 7, 28), hide, 0.9);
    paintShape(p, band(smoothPath({{26, 1.5}, {30, 3}, {33, 1}, {38, 7}}, false), 2.2), cord, 0.5);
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

// A baobab: a huge bottle of a trunk, grey and smooth, and short bare
// branches like roots in the air with a few tufts of leaves.
void baobab(QPainter& p)
{
    const QColor bark(150, 128, 112), leaves(92, 140, 60);
    for (const QPointF& tuft : {QPointF(7, 8), QPointF(15, 4.5), QPointF(26, 4.5), QPointF(33.5, 8.5), QPointF(20, 7)})
        paintShape(p, ellipse(tuft.x() - 5.5, tuft.y() - 3.5, 11, 7), leaves, 0.8);
    const QPainterPath branches = band(smoothPath({{8, 9}, {12, 13}, {16, 15}}, false), 2.6)
                                      .united(band(smoothPath({{15, 6}, {17, 11}, {18, 15}}, false), 2.4))
                                      .united(band(smoothPath({{26, 6}, {23.5, 11}, {22, 15}}, false), 2.4))
                                      .united(band(smoothPath({{33, 10}, {28, 13}, {24, 15}}, false), 2.6))
                                      .united(band(smoothPath({{20, 8}, {20, 15}}, false), 2.4));
    const QPainterPath trunk =
        smoothPath({{14, 15}, {26, 15}, {30, 24}, {31, 35}, {27, 38.5}, {13, 38.5}, {9, 35}, {10, 24}});
    paintShape(p, branches.united(trunk), bark, 1.0);
    p.setPen(QPen(shade(bark, 0.7), 0.9));
    p.setBrush(Qt::NoBrush);
    p.drawPath(smoothPath({{16, 20}, {15, 28}, {16, 36}}, false));
    p.drawPath(smoothPath({{24, 21}, {25.5, 29}, {24.5, 36}}, false));
}

} // namespace

bool drawAfricanArt(QPainter& p, const QString& name)
{
    static const NamedDrawings all{
        {QStringLiteral("cross"), handCross},         {QStringLiteral("rockart"), rockArt},
        {QStringLiteral("talkingdrum"), talkingDrum}, {QStringLiteral("thumbpiano"), thumbPiano},
        {QStringLiteral("baobab"), baobab},
    };
    return drawNamed(all, p, name);
}

} // namespace datagen::art
