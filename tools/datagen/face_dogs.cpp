// Dogs of many shapes and what a dog's life needs: a dachshund, a Scottish
// terrier, a greyhound at full stretch, a sitting Dalmatian, a corgi seen
// from behind, a bulldog, a shepherd's head, one rolling on its back, one
// bowing to play, one in a bath and one in a vet's cone; a kennel, a collar,
// a fire hydrant, a whistle, a bag of biscuits and a chewed slipper; a lead,
// a dog's bed and the gate's warning of a dog.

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

const QColor Nose(34, 28, 28);

QPainterPath limb(std::initializer_list<QPointF> joints, double width)
{
    return band(smoothPath(joints, false), width);
}

void dot(QPainter& p, const QPointF& at, double r, const QColor& colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(at, r, r);
}

// A dachshund: a long low body on short legs, a long nose and floppy ears.
void dachshund(QPainter& p)
{
    const QColor coat(176, 92, 44);
    paintShape(p, limb({{11, 25}, {10, 32}}, 3.4).united(limb({{27, 25}, {28, 32}}, 3.4)), shade(coat, 0.72), 0.9);
    paintShape(p, limb({{7, 18}, {3, 14}, {1, 10}}, 2.2), coat, 0.8);
    const QPainterPath body =
        smoothPath({{5, 18}, {12, 14.5}, {26, 14.5}, {31, 17}, {32, 24}, {26, 27}, {12, 27}, {5, 24}})
            .united(limb({{8, 25}, {8, 32.5}}, 3.6))
            .united(limb({{30, 25}, {30.5, 32.5}}, 3.6))
            .united(smoothPath({{28, 16}, {31, 9}, {35, 7.5}, {39.5, 11}, {38.5, 13.5}, {33, 14.5}, {31, 19}}));
    paintShape(p, body, coat, 1.0);
    paintShape(p, smoothPath({{32, 8.5}, {29, 10}, {28.5, 17}, {31.5, 16}, {33.5, 11}}), shade(coat, 0.7), 0.8);
    dot(p, QPointF(39, 11.6), 1.4, Nose);
    eye(p, QPointF(35, 9.8), 0.6);
}

// A Scottish terrier: a black block of a dog with pricked ears, a beard, a
// fringe of coat to the ground and its tail up.
void scottie(QPainter& p)
{
    const QColor coat(44, 44, 52);
    paintShape(p, limb({{7, 13}, {5, 7}, {5, 3}}, 3), coat, 0.8);
    QPainterPath body;
    body.moveTo(6, 13);
    body.lineTo(26, 11.5);
    body.lineTo(31, 16);
    body.lineTo(32, 28);
    for (int k = 0; k < 7; ++k)
        body.lineTo(30 - k * 3.6, k % 2 ? 30 : 27.5);
    body.lineTo(5, 27);
    body.closeSubpath();
    body = body.united(limb({{10, 27}, {10, 34}}, 4.4)).united(limb({{27, 27}, {27, 34}}, 4.4));
    QPainterPath head;
    head.moveTo(25, 7);
    head.lineTo(26, 0.5);
    head.lineTo(29.5, 5);
    head.lineTo(31, 0.5);
    head.lineTo(33.5, 6);
    head.lineTo(39.5, 10);
    head.lineTo(39, 14);
    for (int k = 0; k < 4; ++k)
        head.lineTo(37.5 - k * 2.2, k % 2 ? 17.5 : 20);
    head.lineTo(28, 17);
    head.closeSubpath();
    paintShape(p, body.united(head), coat, 1.0);
    paintShape(p, band(smoothPath({{27.5, 14}, {29.5, 19}}, false), 2.6), QColor(200, 40, 50), 0.6);
    dot(p, QPointF(39.2, 11.6), 1.2, QColor(10, 10, 12));
    eye(p, QPointF(33, 8.5), 0.55);
}

// A greyhound at full stretch: a deep chest, a narrow waist, all four legs
// flung out.
void greyhound(QPainter& p)
{
    const QColor coat(150, 150, 164);
    paintShape(p, limb({{25, 21}, {31, 27}, {37, 29}}, 2.8).united(limb({{11, 20}, {7, 28}, {2, 33}}, 3)),
               shade(coat, 0.72), 0.8);
    paintShape(p, limb({{7, 15}, {3, 18}, {0.5, 24}}, 2), coat, 0.7);
    const QPainterPath body =
        smoothPath(
            {{5, 12}, {14, 13}, {22, 9.5}, {29, 10}, {32, 17}, {27, 23.5}, {20, 22}, {14, 19.5}, {9, 21}, {4, 17}})
            .united(limb({{27, 19}, {33, 24}, {39.5, 24}}, 3))
            .united(limb({{9, 18}, {4, 24}, {0.5, 28}}, 3.2))
            .united(smoothPath({{26, 12}, {30, 5}, {34, 3.5}, {39.5, 7}, {39, 9}, {33, 10}, {30, 15}}));
    paintShape(p, body, coat, 1.0);
    paintShape(p, polygon({{31.5, 4}, {28, 2.5}, {30, 7}}), shade(coat, 0.7), 0.6);
    dot(p, QPointF(39.2, 7.5), 1.1, Nose);
    eye(p, QPointF(34.5, 5.6), 0.55);
}

// A Dalmatian sitting up: white with black spots, one ear flopped over.
void dalmatian(QPainter& p)
{
    const QColor coat(246, 244, 236), spot(30, 30, 34);
    paintShape(p, limb({{7, 35}, {3, 33}, {0.5, 29}}, 2.2), coat, 0.8);
    const QPainterPath body =
        smoothPath({{6, 30}, {9, 20}, {17, 14}, {24, 10}, {28, 14}, {28, 26}, {26, 37.5}, {8, 37.5}})
            .united(limb({{25, 20}, {25, 37.5}}, 3.6))
            .united(smoothPath({{21, 9}, {24, 3}, {31, 2}, {38.5, 7}, {38, 10}, {31, 12}, {26, 14}}));
    paintShape(p, body, coat, 1.0);
    inside(p, body, [&] {
        p.setBrush(spot);
        for (const QPointF& s : {QPointF(11, 24), QPointF(15, 19), QPointF(19, 24), QPointF(14, 30), QPointF(21, 16),
                                 QPointF(26, 23), QPointF(21, 31), QPointF(10, 33), QPointF(29, 6), QPointF(34, 4)})
            p.drawEllipse(s, 1.5, 1.3);
    });
    paintShape(p, smoothPath({{25, 3.5}, {21, 5}, {21.5, 12}, {25, 10}}), spot, 0.7);
    dot(p, QPointF(38.3, 8.2), 1.3, Nose);
    eye(p, QPointF(31, 5.5), 0.55);
}

// A corgi walking away: a fox's ears, a round white rump and short legs.
void corgi(QPainter& p)
{
    const QColor coat(226, 140, 60), white(252, 248, 238);
    paintShape(p, limb({{13, 32}, {13, 38}}, 4.4).united(limb({{27, 32}, {27, 38}}, 4.4)), shade(coat, 0.85), 0.9);
    const QPainterPath ears = polygon({{13, 9}, {10, 0.5}, {18, 5}}).united(polygon({{27, 9}, {30, 0.5}, {22, 5}}));
    paintShape(p, ears, coat, 0.9);
    paintShape(p, polygon({{13.5, 7}, {12, 3}, {16, 5.5}}).united(polygon({{26.5, 7}, {28, 3}, {24, 5.5}})),
               QColor(240, 170, 160), 0);
    paintShape(p, circle(QPointF(20, 10), 6.5), coat, 1.0);
    const QPainterPath body =
        smoothPath({{20, 13}, {29, 16}, {34, 25}, {31, 33}, {20, 35.5}, {9, 33}, {6, 25}, {11, 16}});
    paintShape(p, body, coat, 1.0);
    QPainterPath rump;
    rump.moveTo(20, 25);
    rump.cubicTo(16, 18, 7, 22, 9, 29);
    rump.cubicTo(11, 34, 17, 35, 20, 33);
    rump.cubicTo(23, 35, 29, 34, 31, 29);
    rump.cubicTo(33, 22, 24, 18, 20, 25);
    paintShape(p, rump, white, 0.8);
}

// A bulldog sitting square on: a broad wrinkled head, an undershot jaw and
// bowed front legs.
void bulldog(QPainter& p)
{
    const QColor coat(214, 164, 104), white(250, 244, 232);
    const QPainterPath body = smoothPath({{8, 22}, {32, 22}, {35, 34}, {31, 38.5}, {9, 38.5}, {5, 34}});
    paintShape(p, body, coat, 1.0);
    paintShape(p, limb({{14, 26}, {12, 32}, {13, 38.5}}, 5).united(limb({{26, 26}, {28, 32}, {27, 38.5}}, 5)), white,
               0.9);
    paintShape(p, polygon({{8, 8}, {3, 3}, {12, 3.5}}).united(polygon({{32, 8}, {37, 3}, {28, 3.5}})), shade(coat, 0.6),
               0.8);
    const QPainterPath head =
        smoothPath({{5, 12}, {10, 4}, {20, 3}, {30, 4}, {35, 12}, {36, 19}, {30, 25}, {20, 26}, {10, 25}, {4, 19}});
    paintShape(p, head, coat, 1.0);
    inside(p, head, [&] {
        p.setBrush(white);
        p.drawPath(smoothPath({{20, 10}, {29, 15}, {31, 22}, {20, 27}, {9, 22}, {11, 15}}));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(shade(coat, 0.55), 1.1));
        p.drawArc(QRectF(12, 5, 16, 8), 30 * 16, 120 * 16);
        p.drawLine(QPointF(20, 6), QPointF(20, 10));
    });
    paintShape(p, ellipse(15.5, 13, 9, 5.5), Nose, 0.6);
    // The undershot jaw with its two teeth.
    paintShape(p, smoothPath({{12, 21}, {20, 19.5}, {28, 21}, {25, 24.5}, {15, 24.5}}), QColor(120, 40, 50), 0.8);
    dot(p, QPointF(15.5, 20.5), 1.2, white);
    dot(p, QPointF(24.5, 20.5), 1.2, white);
    eye(p, QPointF(12.5, 11), 0.6);
    eye(p, QPointF(27.5, 11), 0.6);
}

// A shepherd dog's head side on: a tall pricked ear, a long muzzle, a dark
// saddle of coat.
void shepherd(QPainter& p)
{
    const QColor coat(206, 146, 70), saddle(44, 36, 30);
    const QPainterPath head = smoothPath({{4, 39.5},
                                          {5, 24},
                                          {9, 14},
                                          {16, 9},
                                          {24, 11},
                                          {33, 15},
                                          {39.5, 19},
                                          {38.5, 23},
                                          {30, 25},
                                          {22, 28},
                                          {20, 39.5}});
    paintShape(p, polygon({{9, 15}, {10, 0.5}, {19, 10}}), saddle, 0.9);
    paintShape(p, head, coat, 1.0);
    inside(p, head, [&] {
        p.setBrush(saddle);
        p.drawPath(smoothPath({{2, 22}, {10, 11}, {20, 9}, {22, 14}, {14, 22}, {8, 34}, {2, 38}}));
        p.drawPath(smoothPath({{32, 14}, {40, 18}, {40, 26}, {32, 24}}));
    });
    paintShape(p, polygon({{11, 12}, {11.5, 4}, {16, 10}}), QColor(220, 150, 140), 0);
    dot(p, QPointF(38.6, 19.8), 1.7, Nose);
    eye(p, QPointF(24, 15), 0.65);
}

// A dog rolling on its back, paws in the air, tongue out.
void bellyUp(QPainter& p)
{
    const QColor coat(214, 160, 96), belly(250, 214, 196);
    for (const auto& leg : {std::array{QPointF(7, 22), QPointF(4, 14), QPointF(7, 8)},
                            std::array{QPointF(12, 21), QPointF(13, 12), QPointF(10, 6)},
                            std::array{QPointF(20, 21), QPointF(20, 12), QPointF(23, 6.5)},
                            std::array{QPointF(25, 22), QPointF(28, 14), QPointF(31, 10)}}) {
        paintShape(p, limb({leg[0], leg[1], leg[2]}, 4.4), coat, 0.9);
        paintShape(p, circle(leg[2], 2.6), belly, 0.7);
    }
    paintShape(p, limb({{3, 28}, {1, 33}}, 2.6), coat, 0.8);
    const QPainterPath body =
        smoothPath({{1, 26}, {6, 19.5}, {18, 18}, {28, 20}, {31, 28}, {25, 33}, {14, 34}, {4, 32}});
    paintShape(p, body, coat, 1.0);
    inside(p, body, [&] {
        p.setBrush(belly);
        p.drawPath(ellipse(6, 16, 20, 10));
    });
    const QPainterPath head = smoothPath({{26, 22}, {33, 19}, {39.5, 23}, {39, 31}, {33, 34}, {27, 31}});
    paintShape(p, head, coat, 1.0);
    paintShape(p, smoothPath({{33, 19.5}, {37, 13}, {39.5, 15}, {38, 21}}), shade(coat, 0.7), 0.8);
    paintShape(p, smoothPath({{30, 32}, {33, 33}, {32.5, 39}, {29.5, 39.5}, {29, 36}}), QColor(236, 100, 120), 0.6);
    dot(p, QPointF(29.5, 31), 1.5, Nose);
    eye(p, QPointF(34, 26), 0.6);
}

// A dog in a bath, foam on its head, bubbles floating up.
void bathDog(QPainter& p)
{
    const QColor coat(150, 100, 60), tub(244, 246, 250), foam(255, 255, 255);
    paintShape(p, smoothPath({{20, 6}, {27, 9}, {27.5, 16}, {20, 20}, {12.5, 16}, {13, 9}}), coat, 1.0);
    for (int s : {-1, 1})
        paintShape(p, smoothPath({{20 + s * 6.0, 9}, {20 + s * 10.0, 11}, {20 + s * 9.5, 18}, {20 + s * 6.5, 15}}),
                   shade(coat, 0.75), 0.8);
    for (const QPointF& b : {QPointF(16, 6), QPointF(20, 4.5), QPointF(24, 6)})
        paintShape(p, circle(b, 3), foam, 0.7);
    dot(p, QPointF(20, 15), 1.4, Nose);
    eye(p, QPointF(17.2, 11.5), 0.55);
    eye(p, QPointF(22.8, 11.5), 0.55);
    QPainterPath bath;
    bath.moveTo(2, 19);
    bath.lineTo(38, 19);
    bath.cubicTo(38, 30, 32, 33, 20, 33);
    bath.cubicTo(8, 33, 2, 30, 2, 19);
    bath.closeSubpath();
    paintShape(p, limb({{8, 31}, {6, 37}}, 2.6).united(limb({{32, 31}, {34, 37}}, 2.6)), QColor(220, 180, 60), 0.7);
    paintShape(p, bath, tub, 1.0);
    for (const QPointF& b : {QPointF(5, 18), QPointF(10, 17), QPointF(29, 17.5), QPointF(34, 18), QPointF(8, 12),
                             QPointF(33, 10), QPointF(36, 5)})
        paintShape(p, circle(b, b.y() < 15 ? 1.8 : 2.8), foam, 0.6);
}

// A dog in a vet's cone after a visit, looking out of the wide end.
void coneDog(QPainter& p)
{
    const QColor coat(190, 120, 70);
    paintShape(p, smoothPath({{2, 30}, {4, 18}, {10, 12}, {16, 20}, {14, 32}, {6, 38}}), coat, 1.0);
    const QPainterPath head =
        smoothPath({{11, 15}, {18, 11}, {26, 13}, {33, 17}, {34, 21}, {27, 24}, {18, 26}, {12, 23}});
    paintShape(p, head, coat, 1.0);
    paintShape(p, smoothPath({{16, 12}, {12, 14}, {13, 23}, {17, 20}}), shade(coat, 0.7), 0.8);
    dot(p, QPointF(33.5, 18.5), 1.4, Nose);
    eye(p, QPointF(24, 16), 0.6);
    QPainterPath cone;
    cone.moveTo(10, 11);
    cone.lineTo(38, 1);
    cone.lineTo(38, 39);
    cone.lineTo(10, 28);
    cone.closeSubpath();
    p.setPen(QPen(QColor(90, 120, 150), 1.4));
    p.setBrush(QColor(210, 230, 246, 150));
    p.drawPath(cone);
    p.setPen(QPen(QColor(90, 120, 150), 2.6));
    p.drawLine(QPointF(38, 1), QPointF(38, 39));
    p.setPen(QPen(QColor(240, 200, 60), 1.8));
    p.drawLine(QPointF(10, 11), QPointF(10, 28));
}

// A dog bowing to play: chest to the ground, rump and tail up.
void playBow(QPainter& p)
{
    const QColor coat(120, 80, 50), light(236, 214, 180);
    paintShape(p, limb({{25, 14}, {24, 22}, {25, 29}}, 3.4), shade(coat, 0.72), 0.9);
    paintShape(p, limb({{30, 11}, {35, 5}, {37, 1}}, 2.6), coat, 0.8);
    const QPainterPath body = smoothPath({{6, 27}, {14, 20}, {24, 12}, {31, 11}, {32, 18}, {26, 23}, {16, 30}, {8, 32}})
                                  .united(limb({{29, 16}, {30, 24}, {31, 30}}, 3.8))
                                  .united(limb({{10, 31}, {4, 33}, {0.5, 33}}, 3.4))
                                  .united(smoothPath({{3, 26}, {6, 18}, {11, 17}, {14, 22}, {12, 28}, {6, 29}}));
    paintShape(p, body, coat, 1.0);
    inside(p, body, [&] {
        p.setBrush(light);
        p.drawPath(ellipse(1, 23, 9, 8));
    });
    paintShape(p, smoothPath({{7, 18}, {11, 17.5}, {13, 25}, {10, 24}}), shade(coat, 0.65), 0.8);
    dot(p, QPointF(2.2, 25.5), 1.3, Nose);
    eye(p, QPointF(6.5, 21), 0.55);
}

// ---------------------------------------------------------------- what a dog needs

// A kennel: a wooden house with a red roof, an arched door and a bone over it.
void kennel(QPainter& p)
{
    const QColor wood(206, 156, 96), roof(192, 52, 40);
    QPainterPath walls;
    walls.addRect(QRectF(6, 15, 28, 23));
    paintShape(p, walls, wood, 1.0);
    inside(p, walls, [&] {
        p.setBrush(shade(wood, 0.8));
        for (int k = 0; k < 5; ++k)
            p.drawRect(QRectF(6, 19 + k * 4.4, 28, 0.8));
    });
    QPainterPath door;
    door.moveTo(13, 38);
    door.lineTo(13, 27);
    door.arcTo(QRectF(13, 21, 14, 12), 180, -180);
    door.lineTo(27, 38);
    door.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 28, 20));
    p.drawPath(door);
    paintShape(p,
               polygon({{1, 17}, {20, 1.5}, {39, 17}, {35, 17}, {20, 6}, {5, 17}})
                   .united(polygon({{5, 17}, {20, 6}, {35, 17}})),
               roof, 1.0);
    QPainterPath bone = band(smoothPath({{16, 13}, {24, 13}}, false), 2.2);
    for (const QPointF& knob : {QPointF(15.5, 12), QPointF(15.5, 14), QPointF(24.5, 12), QPointF(24.5, 14)})
        bone = bone.united(circle(knob, 1.4));
    paintShape(p, bone, NatureCream, 0.6);
}

// A red collar with a buckle, studs and a round tag with a paw on it.
void collar(QPainter& p)
{
    const QColor leather(200, 40, 50), gold(236, 186, 60);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(shade(leather, 0.5), 7.4));
    p.drawEllipse(QRectF(4, 4, 32, 20));
    p.setPen(QPen(leather, 5.6));
    p.drawEllipse(QRectF(4, 4, 32, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 230, 236));
    for (int k = 0; k < 7; ++k) {
        const double a = M_PI * (0.15 + k * 0.12);
        p.drawEllipse(QPointF(20 - std::cos(a) * 16, 14 - std::sin(a) * 10), 1.1, 1.1);
    }
    QPainterPath buckle;
    buckle.addRect(QRectF(1, 9, 6, 9));
    p.setPen(QPen(QColor(150, 150, 160), 1.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(buckle);
    line(p, QColor(150, 150, 160), 1.6, {QPointF(20, 23.5), QPointF(20, 27)});
    paintShape(p, circle(QPointF(20, 32), 7), gold, 1.0);
    p.setPen(Qt::NoPen);
    p.setBrush(shade(gold, 0.55));
    p.drawEllipse(QPointF(20, 33.5), 2.6, 2.2);
    for (const QPointF& toe : {QPointF(16.6, 30), QPointF(18.8, 28.4), QPointF(21.2, 28.4), QPointF(23.4, 30)})
        p.drawEllipse(toe, 1.1, 1.3);
}

// A fire hydrant: a red post with a domed cap and two outlets.
void hydrant(QPainter& p)
{
    const QColor red(212, 44, 40);
    QPainterPath hydrant;
    hydrant.addRoundedRect(QRectF(12, 13, 16, 22), 2, 2);
    hydrant.addRoundedRect(QRectF(8, 33, 24, 5.5), 1.5, 1.5);
    hydrant.addRoundedRect(QRectF(5, 18, 8, 7), 1.5, 1.5);
    hydrant.addRoundedRect(QRectF(27, 18, 8, 7), 1.5, 1.5);
    hydrant.addRoundedRect(QRectF(10, 11, 20, 4), 1.5, 1.5);
    hydrant.addPath(ellipse(12, 4, 16, 14).intersected([] {
        QPainterPath top;
        top.addRect(QRectF(0, 0, 40, 12));
        return top;
    }()));
    hydrant.addRoundedRect(QRectF(17.5, 1, 5, 4.5), 1, 1);
    paintShape(p, hydrant.simplified(), red, 1.0);
    p.setPen(Qt::NoPen);
    p.setBrush(shade(red, 0.6));
    p.drawEllipse(QPointF(6.5, 21.5), 1.5, 2.2);
    p.drawEllipse(QPointF(33.5, 21.5), 1.5, 2.2);
    p.setBrush(QColor(250, 250, 245));
    p.drawRect(QRectF(12, 27, 16, 2));
}

// A silver whistle, its cord trailing down from the ring.
void whistle(QPainter& p)
{
    const QColor metal(196, 202, 212);
    p.setPen(QPen(QColor(40, 110, 200), 2));
    p.setBrush(Qt::NoBrush);
    QPainterPath cord;
    cord.moveTo(5, 20);
    cord.cubicTo(1, 28, 6, 34, 12, 36);
    cord.cubicTo(20, 38.5, 30, 37, 39, 33);
    p.drawPath(cord);
    p.setPen(QPen(shade(metal, 0.6), 1.8));
    p.drawEllipse(QPointF(5, 18), 2.8, 2.8);
    QPainterPath body = circle(QPointF(15, 20), 9.5);
    QPainterPath mouth;
    mouth.addRoundedRect(QRectF(15, 10.5, 24, 8.5), 2, 2);
    body = body.united(mouth);
    paintShape(p, body, metal, 1.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 48));
    p.drawRect(QRectF(20, 10.5, 5, 2.6));
    p.setBrush(shade(metal, 1.3));
    p.drawEllipse(QPointF(12, 17), 3, 2.2);
}

// A bag of dog biscuits, its top rolled down, a bone on its label and a few
// biscuits spilled in front.
void biscuitBag(QPainter& p)
{
    const QColor paper(220, 186, 120), label(200, 52, 44);
    QPainterPath bag;
    bag.moveTo(7, 6);
    bag.lineTo(33, 6);
    bag.lineTo(35, 37);
    bag.lineTo(5, 37);
    bag.closeSubpath();
    paintShape(p, bag, paper, 1.0);
    QPainterPath fold;
    fold.addRect(QRectF(6, 4, 28, 6));
    paintShape(p, fold, shade(paper, 0.85), 0.9);
    paintShape(p, ellipse(9, 14, 22, 16), label, 0.9);
    QPainterPath bone = band(smoothPath({{15, 22}, {25, 22}}, false), 2.6);
    for (const QPointF& knob : {QPointF(14.3, 20.8), QPointF(14.3, 23.2), QPointF(25.7, 20.8), QPointF(25.7, 23.2)})
        bone = bone.united(circle(knob, 1.7));
    paintShape(p, bone, NatureCream, 0.6);
    for (const QPointF& biscuit : {QPointF(30, 37), QPointF(35, 36), QPointF(37.5, 38.5)})
        paintShape(p, circle(biscuit, 2.3), QColor(160, 100, 50), 0.6);
}

// A slipper the dog got at: a soft blue slipper with bites out of its toe.
void chewedSlipper(QPainter& p)
{
    const QColor plush(90, 120, 210), sole(236, 214, 180);
    QPainterPath upper = smoothPath({{3, 31}, {4, 21}, {11, 18}, {20, 19}, {30, 17}, {37.5, 22}, {39.5, 31}});
    QPainterPath bites;
    for (const QPointF& c : {QPointF(29, 16.5), QPointF(34, 18)})
        bites.addEllipse(c, 3, 3);
    upper = upper.subtracted(bites);
    paintShape(p, upper, plush, 1.0);
    inside(p, upper, [&] {
        p.setBrush(NatureCream);
        for (const QPointF& c : {QPointF(29, 16.5), QPointF(34, 18)})
            p.drawEllipse(c, 3.9, 3.9);
        p.setBrush(shade(plush, 0.7));
        p.drawPath(ellipse(5, 18, 15, 6));
    });
    paintShape(p, band(smoothPath({{4, 21}, {12, 19.5}, {20, 20}}, false), 3), QColor(252, 252, 252), 0.7);
    QPainterPath base;
    base.addRoundedRect(QRectF(1.5, 30, 38.5, 5), 2.5, 2.5);
    paintShape(p, base, sole, 1.0);
}

// A lead: the loop of its handle, the strap coiling down, and its clip.
void lead(QPainter& p)
{
    const QColor strap(220, 50, 60), metal(170, 176, 186);
    const QPainterPath handle = band(smoothPath({{9, 12}, {5, 5}, {11, 1.5}, {16, 6}, {14, 12}}, false), 3.2);
    const QPainterPath run =
        band(smoothPath({{11.5, 12}, {13, 20}, {24, 17}, {32, 22}, {26, 29}, {17, 27}, {20, 33}}, false), 3.2);
    paintShape(p, handle.united(run), strap, 0.9);
    paintShape(p, box(18, 32, 5, 3.5, 1), metal, 0.7);
    paintShape(p, band(smoothPath({{20.5, 35}, {22.5, 38.5}, {25.5, 36}}, false), 1.6), metal, 0.6);
}

// A dog's bed: a wicker basket with a high round back and a low front, a
// red cushion in it and a bone on the cushion.
void dogBed(QPainter& p)
{
    const QColor wicker(196, 136, 64), cushion(214, 52, 52);
    QPainterPath back;
    back.moveTo(2, 30);
    back.cubicTo(2, 10, 10, 4, 20, 4);
    back.cubicTo(30, 4, 38, 10, 38, 30);
    back.closeSubpath();
    paintShape(p, back, wicker, 1.0);
    inside(p, back, [&] {
        p.setPen(QPen(shade(wicker, 0.7), 1.1));
        for (int k = 0; k < 4; ++k)
            p.drawArc(QRectF(2 + k * 4.5, 4 + k * 4.5, 36 - k * 9, 52 - k * 9), 0, 180 * 16);
    });
    paintShape(p, ellipse(7, 19, 26, 12), cushion, 0.8);
    const QPainterPath bone = band(smoothPath({{14, 24}, {26, 23}}, false), 2.6)
                                  .united(circle(QPointF(13.5, 22.4), 2))
                                  .united(circle(QPointF(14.2, 25.6), 2))
                                  .united(circle(QPointF(26.4, 21.5), 2))
                                  .united(circle(QPointF(26.8, 24.7), 2));
    paintShape(p, bone, NatureCream, 0.7);
    paintShape(p, box(1, 27, 38, 10, 4), wicker, 1.0);
    p.setPen(QPen(shade(wicker, 0.7), 1.1));
    for (int k = 1; k < 7; ++k)
        p.drawLine(QPointF(1 + k * 5.4, 28), QPointF(1 + k * 5.4, 36));
}

// The plate on a gate that warns of the dog: a yellow diamond, a black rim
// and a dog's outline.
void dogWarning(QPainter& p)
{
    const QPainterPath plate = polygon({{20, 1}, {39, 20}, {20, 39}, {1, 20}});
    paintShape(p, plate, QColor(250, 204, 40), 1.0);
    p.setPen(QPen(NatureInk, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(inset(plate, 2.6));
    drawSilhouette(p, QString::fromUtf8("🐕"), QRectF(9.5, 11, 21, 18), NatureInk);
}

} // namespace

bool drawDogThing(QPainter& p, const QString& name)
{
    static const NamedDrawings all{
        {QStringLiteral("dachshund"), dachshund},   {QStringLiteral("scottie"), scottie},
        {QStringLiteral("greyhound"), greyhound},   {QStringLiteral("dalmatian"), dalmatian},
        {QStringLiteral("corgi"), corgi},           {QStringLiteral("bulldog"), bulldog},
        {QStringLiteral("shepherd"), shepherd},     {QStringLiteral("bellyup"), bellyUp},
        {QStringLiteral("bathdog"), bathDog},       {QStringLiteral("playbow"), playBow},
        {QStringLiteral("conedog"), coneDog},       {QStringLiteral("kennel"), kennel},
        {QStringLiteral("collar"), collar},         {QStringLiteral("hydrant"), hydrant},
        {QStringLiteral("whistle"), whistle},       {QStringLiteral("biscuits"), biscuitBag},
        {QStringLiteral("slipper"), chewedSlipper}, {QStringLiteral("lead"), lead},
        {QStringLiteral("dogbed"), dogBed},         {QStringLiteral("beware"), dogWarning},
    };
    return drawNamed(all, p, name);
}

} // namespace datagen::art
