// Masks of our own drawing, each its own outline at play size: masks worn
// at carnival and on the stage, masks of old cultures, and masks that
// protect (from gas, sparks, blades, dust and germs). None is an animal's
// face: a set of masks shows things worn over a face, not the faces of
// creatures.

#include "art.h"
#include "face_drawings.h"
#include "face_kinds.h"
#include "face_nature_kit.h"

#include <cmath>

namespace datagen::art
{

namespace
{

const QColor Hole(28, 24, 30);

void holes(QPainter& p, std::initializer_list<QPainterPath> shapes, const QColor& colour = Hole)
{
    for (const QPainterPath& shape : shapes)
        flat(p, shape, colour);
}

// A black domino mask across the eyes, its ties fluttering at the sides.
void domino(QPainter& p)
{
    const QColor black(34, 32, 44);
    paintShape(p, band(smoothPath({{6, 19}, {1, 24}, {3, 30}}, false), 2.4), black, 0.6);
    paintShape(p, band(smoothPath({{34, 19}, {39, 15}, {37, 9}}, false), 2.4), black, 0.6);
    QPainterPath mask =
        smoothPath({{3, 16}, {12, 12}, {20, 15}, {28, 12}, {37, 16}, {35, 25}, {26, 27}, {20, 23}, {14, 27}, {5, 25}});
    mask = mask.subtracted(ellipse(8, 16, 8, 6)).subtracted(ellipse(24, 16, 8, 6));
    paintShape(p, mask, black, 0.8);
}

// A Venetian eye mask of gold on a stick, a plume of feathers at its side.
void venetian(QPainter& p)
{
    const QColor gold(226, 172, 40), plume(150, 40, 140);
    line(p, QColor(120, 70, 40), 2.2, {QPointF(9, 26), QPointF(4, 39)});
    for (int k = 0; k < 3; ++k) {
        p.save();
        p.translate(29, 17);
        p.rotate(-30 + k * 25);
        paintShape(p, ellipse(-3, -17, 6, 17), k == 1 ? shade(plume, 1.3) : plume, 0.6);
        p.restore();
    }
    QPainterPath mask =
        smoothPath({{2, 20}, {10, 15}, {19, 18}, {28, 15}, {35, 20}, {31, 30}, {23, 31}, {19, 27}, {15, 31}, {7, 30}});
    mask = mask.subtracted(ellipse(7, 20, 8, 5)).subtracted(ellipse(22, 20, 8, 5));
    paintShape(p, mask, gold, 0.9);
}

// A plague doctor's mask side on: a long white beak, a round glass eye,
// under a dark hood.
void plagueDoctor(QPainter& p)
{
    paintShape(p, smoothPath({{22, 2}, {35, 6}, {39, 20}, {36, 36}, {24, 39}, {20, 24}}), QColor(60, 46, 40), 0.8);
    const QPainterPath beak = smoothPath({{28, 12}, {18, 14}, {8, 24}, {1, 36}, {12, 31}, {24, 28}, {30, 22}});
    paintShape(p, beak, QColor(240, 232, 212), 1.0);
    paintShape(p, circle(QPointF(25, 16), 4.6), QColor(170, 120, 40), 0.8);
    flat(p, circle(QPointF(25, 16), 3), QColor(40, 70, 90));
    line(p, QColor(120, 100, 80), 1, {QPointF(12, 24), QPointF(22, 27)});
}

// A gas mask: rubber over the face, two round eyepieces, a canister.
void gasMask(QPainter& p)
{
    const QColor rubber(80, 96, 70);
    paintShape(p, band(smoothPath({{6, 12}, {3, 22}, {8, 30}}, false), 2.4), shade(rubber, 0.7), 0.5);
    paintShape(p, band(smoothPath({{34, 12}, {37, 22}, {32, 30}}, false), 2.4), shade(rubber, 0.7), 0.5);
    paintShape(p, smoothPath({{20, 2}, {33, 7}, {34, 20}, {27, 30}, {13, 30}, {6, 20}, {7, 7}}), rubber, 1.0);
    for (double x : {13.5, 26.5}) {
        paintShape(p, circle(QPointF(x, 14), 5.4), QColor(40, 40, 44), 0.6);
        paintShape(p, circle(QPointF(x, 14), 3.8), QColor(120, 190, 220), 0.4);
    }
    paintShape(p, box(13, 27, 14, 12, 3), QColor(150, 150, 140), 0.9);
    for (double y : {30.0, 33.0, 36.0})
        flat(p, box(14.5, y, 11, 1), QColor(90, 90, 84));
}

// A fencing mask: a dark mesh front and a white bib below it.
void fencing(QPainter& p)
{
    paintShape(p, polygon({{9, 28}, {31, 28}, {36, 39}, {4, 39}}), QColor(248, 248, 244), 1.0);
    const QPainterPath mesh = smoothPath({{20, 1}, {32, 5}, {34, 18}, {29, 30}, {11, 30}, {6, 18}, {8, 5}});
    paintShape(p, mesh, QColor(50, 54, 60), 1.0);
    inside(p, mesh, [&] {
        p.setPen(QPen(QColor(150, 156, 166), 0.7));
        for (double x = 4; x < 36; x += 2.6)
            p.drawLine(QPointF(x, 0), QPointF(x, 32));
        for (double y = 2; y < 32; y += 2.6)
            p.drawLine(QPointF(0, y), QPointF(40, y));
    });
}

// A welder's helmet in safety yellow with its dark window.
void welder(QPainter& p)
{
    const QPainterPath shell = smoothPath({{20, 1}, {34, 5}, {37, 20}, {33, 37}, {7, 37}, {3, 20}, {6, 5}});
    paintShape(p, shell, QColor(240, 190, 30), 1.0);
    paintShape(p, box(7, 13, 26, 10, 1.5), QColor(30, 40, 36), 0.8);
    flat(p, box(9, 15, 22, 6), QColor(40, 110, 70));
    for (double x : {12.0, 20.0, 28.0})
        flat(p, circle(QPointF(x, 30), 1.3), shade(QColor(240, 190, 30), 0.6));
}

// A long carved mask of dark wood, narrow eyes, white painted lines.
void longMask(QPainter& p)
{
    const QPainterPath face = smoothPath({{20, 1}, {28, 7}, {29, 22}, {25, 35}, {20, 39}, {15, 35}, {11, 22}, {12, 7}});
    paintShape(p, face, QColor(110, 62, 34), 1.0);
    holes(p, {ellipse(13.5, 14, 5, 2.2), ellipse(21.5, 14, 5, 2.2), ellipse(17, 29, 6, 3)});
    paintShape(p, box(18.8, 15, 2.4, 10, 1), QColor(140, 84, 46), 0.5);
    p.setPen(QPen(QColor(244, 236, 214), 1.1));
    p.setBrush(Qt::NoBrush);
    for (double y : {6.0, 8.5})
        p.drawLine(QPointF(15, y), QPointF(25, y));
    p.drawLine(QPointF(13, 19), QPointF(16, 24));
    p.drawLine(QPointF(27, 19), QPointF(24, 24));
}

// A tiki mask: a tall block of carved wood, big ringed eyes and a wide
// mouth, a crest of spikes on top.
void tiki(QPainter& p)
{
    const QColor wood(170, 110, 60);
    QPainterPath crest;
    crest.moveTo(8, 10);
    for (int k = 0; k <= 6; ++k)
        crest.lineTo(8 + k * 4, k % 2 ? 1 : 7);
    crest.lineTo(32, 10);
    crest.closeSubpath();
    paintShape(p, crest.united(box(8, 8, 24, 31, 2)), wood, 1.0);
    for (double x : {14.0, 26.0}) {
        paintShape(p, circle(QPointF(x, 17), 4.6), QColor(250, 244, 226), 0.8);
        flat(p, circle(QPointF(x, 17), 2.2), Hole);
    }
    paintShape(p, box(17.5, 19, 5, 7, 2), shade(wood, 0.8), 0.6);
    flat(p, box(11, 28, 18, 7, 3), Hole);
    for (double x : {13.0, 17.0, 21.0, 25.0})
        flat(p, box(x, 28, 2.6, 2.6), QColor(250, 244, 226));
}

// A Noh mask: a white face under black hair parted in the middle, small
// eyes, high brows and red lips.
void noh(QPainter& p)
{
    const QPainterPath face = smoothPath({{20, 2}, {31, 7}, {32, 22}, {27, 35}, {20, 38}, {13, 35}, {8, 22}, {9, 7}});
    paintShape(p, face, QColor(250, 246, 236), 1.1);
    inside(p, face, [&] {
        p.setBrush(QColor(24, 22, 26));
        p.drawPath(smoothPath({{20, 0}, {33, 4}, {32, 12}, {26, 8}, {20, 5}, {14, 8}, {8, 12}, {7, 4}}));
    });
    holes(p, {ellipse(12.5, 18, 5, 2), ellipse(22.5, 18, 5, 2)});
    flat(p, ellipse(13, 12.5, 4, 2), QColor(60, 60, 60));
    flat(p, ellipse(23, 12.5, 4, 2), QColor(60, 60, 60));
    flat(p, ellipse(16.5, 29, 7, 3), QColor(200, 30, 40));
}

// A white half mask over one side of the face, one eye hole.
void halfMask(QPainter& p)
{
    QPainterPath half = smoothPath({{20, 2}, {30, 5}, {34, 18}, {31, 32}, {22, 37}, {20, 30}, {21, 20}, {19, 10}});
    half = half.subtracted(ellipse(23, 13, 8, 5));
    paintShape(p, half, QColor(248, 246, 240), 1.2);
    line(p, QColor(40, 40, 48), 1.3, {QPointF(21, 7), QPointF(4, 13)});
    line(p, QColor(40, 40, 48), 1.3, {QPointF(21, 25), QPointF(4, 22)});
}

// A gold funerary mask: the face under a striped headcloth that falls to
// the shoulders, a plaited beard below.
void funerary(QPainter& p)
{
    const QColor gold(230, 180, 50), blue(30, 60, 140);
    const QPainterPath cloth = polygon({{10, 3}, {30, 3}, {38, 34}, {2, 34}});
    paintShape(p, cloth, gold, 1.0);
    inside(p, cloth, [&] {
        p.setBrush(blue);
        for (double y = 6; y < 36; y += 4)
            p.drawRect(QRectF(0, y, 40, 1.8));
    });
    paintShape(p, smoothPath({{20, 6}, {28, 10}, {28, 24}, {20, 31}, {12, 24}, {12, 10}}), gold, 0.9);
    paintShape(p, box(17.5, 30, 5, 9, 2), blue, 0.6);
    holes(p, {ellipse(14, 15, 5, 2.2), ellipse(21, 15, 5, 2.2)}, QColor(20, 30, 60));
    line(p, blue, 1.2, {QPointF(13, 13), QPointF(19, 13)});
    line(p, blue, 1.2, {QPointF(21, 13), QPointF(27, 13)});
}

// A wrestler's mask: a red hood with white flames round the eyes and the
// mouth, laced at the back.
void luchador(QPainter& p)
{
    const QColor red(200, 30, 40), flame(250, 250, 250);
    const QPainterPath hood = smoothPath({{20, 1}, {34, 7}, {36, 22}, {30, 34}, {20, 38}, {10, 34}, {4, 22}, {6, 7}});
    paintShape(p, hood, red, 1.0);
    for (int s : {-1, 1}) {
        QPainterPath f = smoothPath({{20 + s * 2.0, 19},
                                     {20 + s * 5.0, 11},
                                     {20 + s * 8.0, 14},
                                     {20 + s * 11.0, 8},
                                     {20 + s * 14.0, 15},
                                     {20 + s * 12.0, 22},
                                     {20 + s * 6.0, 22}});
        paintShape(p, f, flame, 0.6);
        flat(p, ellipse(20 + s * 8.5 - 3, 15.5, 6, 4), Hole);
    }
    paintShape(p, ellipse(13, 24, 14, 10), flame, 0.6);
    flat(p, ellipse(16, 27, 8, 4.5), Hole);
    paintShape(p, polygon({{17, 2}, {23, 2}, {20, 9}}), QColor(250, 210, 40), 0.5);
}

// A jade mosaic mask: green tiles in a face with ear flaps, white shell eyes.
void mosaic(QPainter& p)
{
    const QPainterPath face = polygon({{8, 3},
                                       {32, 3},
                                       {32, 10},
                                       {38, 12},
                                       {37, 24},
                                       {32, 25},
                                       {29, 37},
                                       {11, 37},
                                       {8, 25},
                                       {3, 24},
                                       {2, 12},
                                       {8, 10}});
    paintShape(p, face, QColor(40, 160, 130), 1.0);
    inside(p, face, [&] {
        p.setPen(QPen(QColor(20, 90, 80), 0.8));
        p.setBrush(Qt::NoBrush);
        for (double x = 0; x < 40; x += 4.5)
            p.drawLine(QPointF(x, 0), QPointF(x + 2, 40));
        for (double y = 1; y < 40; y += 4.5)
            p.drawLine(QPointF(0, y), QPointF(40, y + 1));
    });
    for (double x : {11.0, 22.0}) {
        paintShape(p, ellipse(x, 13, 7, 5), QColor(250, 248, 240), 0.6);
        flat(p, circle(QPointF(x + 3.5, 15.5), 1.6), Hole);
    }
    paintShape(p, ellipse(14, 27, 12, 5), QColor(250, 248, 240), 0.6);
}

// An oxygen mask: a green cup on its elastic, its tube curling away.
void oxygen(QPainter& p)
{
    paintShape(p, band(smoothPath({{18, 24}, {22, 32}, {32, 29}, {35, 35}, {28, 39}}, false), 3.6),
               QColor(40, 150, 100), 0.8);
    line(p, QColor(30, 90, 60), 1.6, {QPointF(8, 9), QPointF(2, 15), QPointF(4, 24)});
    line(p, QColor(30, 90, 60), 1.6, {QPointF(28, 9), QPointF(36, 11), QPointF(37, 20)});
    const QPainterPath cup = smoothPath({{18, 2}, {30, 12}, {28, 24}, {18, 27}, {8, 24}, {6, 12}});
    paintShape(p, cup, QColor(80, 200, 150), 1.3);
    paintShape(p, ellipse(13, 17, 10, 6), QColor(30, 110, 80), 0.6);
}

// A dust mask: a white cup over nose and mouth, its orange valve, its band
// round the head.
void dustMask(QPainter& p)
{
    line(p, QColor(60, 110, 190), 2, {QPointF(8, 14), QPointF(3, 10), QPointF(2, 20), QPointF(8, 26)});
    line(p, QColor(60, 110, 190), 2, {QPointF(32, 14), QPointF(37, 10), QPointF(38, 20), QPointF(32, 26)});
    const QPainterPath cup = smoothPath({{20, 6}, {33, 14}, {32, 30}, {20, 38}, {8, 30}, {7, 14}});
    paintShape(p, cup, QColor(246, 246, 242), 1.3);
    line(p, QColor(170, 170, 176), 1, {QPointF(20, 7), QPointF(20, 37)});
    paintShape(p, circle(QPointF(20, 25), 5.5), QColor(240, 120, 40), 0.8);
    flat(p, circle(QPointF(20, 25), 2), QColor(150, 60, 20));
}

// A surgeon's mask: pleated blue cloth and its ear loops.
void surgical(QPainter& p)
{
    const QColor blue(110, 180, 230);
    p.setPen(QPen(shade(blue, 0.7), 1.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(0.5, 13, 9, 14));
    p.drawEllipse(QRectF(30.5, 13, 9, 14));
    const QPainterPath cloth = smoothPath({{6, 11}, {20, 8}, {34, 11}, {35, 27}, {20, 33}, {5, 27}}, true);
    paintShape(p, cloth, blue, 1.2);
    p.setPen(QPen(shade(blue, 0.7), 1.2));
    for (double y : {16.0, 21.0, 26.0})
        p.drawLine(QPointF(8, y), QPointF(32, y));
}

} // namespace

bool drawMask(QPainter& p, const QString& name)
{
    static const NamedDrawings all{
        {QStringLiteral("domino"), domino},
        {QStringLiteral("venetian"), venetian},
        {QStringLiteral("plague"), plagueDoctor},
        {QStringLiteral("gas"), gasMask},
        {QStringLiteral("fencing"), fencing},
        {QStringLiteral("welder"), welder},
        {QStringLiteral("long"), longMask},
        {QStringLiteral("tiki"), tiki},
        {QStringLiteral("noh"), noh},
        {QStringLiteral("half"), halfMask},
        {QStringLiteral("funerary"), funerary},
        {QStringLiteral("luchador"), luchador},
        {QStringLiteral("mosaic"), mosaic},
        {QStringLiteral("oxygen"), oxygen},
        {QStringLiteral("dust"), dustMask},
        {QStringLiteral("surgical"), surgical},
    };
    return drawNamed(all, p, name);
}

} // namespace datagen::art
