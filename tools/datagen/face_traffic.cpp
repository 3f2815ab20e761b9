/*
 * Draws each road sign and piece of street furniture by hand in a 40 x 40 design space, building
 * shapes from the helper geometry and filling them with paintShape, flat, text or an emoji
 * silhouette. Each drawing function paints back to front, so later shapes cover earlier ones;
 * posts come first and boards or globes go over their tops. Stripes inside a body are drawn
 * between save, setClipPath and restore, so they can overrun the body and still be trimmed to it.
 * drawRoadFace maps lowercase names to these functions and hands the lookup to drawNamed.
 */
#include "face_traffic.h"

#include "art.h"
#include "emoji.h"
#include "face_paint.h"
#include "shapes.h"

#include <QTransform>

#include <cmath>

namespace datagen::art
{

namespace
{

// The palette shared across the faces; one-off shades such as tyres, asphalt or orange bodies are
// written inline where they are used.
const QColor Red(200, 20, 30), White(250, 250, 250), Blue(20, 80, 190), Yellow(250, 200, 0), Ink(20, 20, 20),
    Green(0, 120, 60), Metal(120, 124, 130), Amber(255, 160, 20);

// Fills the glyph outline of t fitted into r, with no pen, so letters get no stroked edge.
void text(QPainter& p, const QString& t, const QRectF& r, const QColor& colour)
{
    // Clears any pen left by an earlier drawArc or drawEllipse, which would otherwise outline the
    // glyphs.
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(glyphPath(t, r, Sans));
}

void pole(QPainter& p, double x, double top, double width = 3, const QColor& colour = Metal)
{
    // The post always reaches the bottom edge at y 40, centred on x; pole(p, 20, 12, 3) spans x
    // 18.5 to 21.5 and y 12 to 40.
    paintShape(p, box(x - width / 2, top, width, 40 - top), colour, 0.5);
}

// The cuts of the signs alone, each filling the face.

void giveWay(QPainter& p)
{
    paintShape(p, polygon({QPointF(1, 3), QPointF(39, 3), QPointF(20, 38)}), Red, 0.8);
    // The white inner triangle leaves a red border that is 5 wide along the top and thicker toward
    // the point at y 38.
    flat(p, polygon({QPointF(9, 8), QPointF(31, 8), QPointF(20, 28)}), White);
}

// A warning triangle with a steam engine: a level crossing without gates.
void trainAhead(QPainter& p)
{
    paintShape(p, polygon({QPointF(20, 1), QPointF(39.5, 37), QPointF(0.5, 37)}), Red, 0.8);
    flat(p, polygon({QPointF(20, 9), QPointF(32.5, 32), QPointF(7.5, 32)}), White);
    // The engine silhouette sits in the lower, wider part of the white triangle, between y 17 and
    // 31.
    drawSilhouette(p, QString::fromUtf8("🚂"), QRectF(10.5, 17, 19, 14), Ink);
}

void roundabout(QPainter& p)
{
    paintShape(p, circle(QPointF(20, 20), 19.5), Blue, 0.8);
    p.setPen(QPen(White, 3.2));
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree: starting at 30 degrees and sweeping 300 leaves a
    // 60-degree gap around the 3 o'clock point.
    p.drawArc(QRectF(9, 9, 22, 22), 30 * 16, 300 * 16);
    // Three arrowheads are placed 120 degrees apart around the centre (20, 20); each spans y -14.5
    // to -5.5 relative to the centre, so it straddles the ring of radius 11.
    for (int k = 0; k < 3; ++k) {
        QTransform t;
        t.translate(20, 20);
        t.rotate(k * 120);
        flat(p, t.map(polygon({QPointF(5, -14.5), QPointF(13, -10.5), QPointF(5, -5.5)})), White);
    }
}

// A railroad crossing ahead: a yellow disc crossed, R beside R.
void railroad(QPainter& p)
{
    paintShape(p, circle(QPointF(20, 20), 19.5), Yellow, 1.4);
    p.setPen(QPen(Ink, 1.6));
    p.setBrush(Qt::NoBrush);
    // An ink ring of radius 17.5 just inside the yellow disc, which has radius 19.5.
    p.drawEllipse(QPointF(20, 20), 17.5, 17.5);
    // Flat caps stop the two diagonals exactly at (8, 8) to (32, 32) and (32, 8) to (8, 32),
    // inside the ring.
    flat(p, strokes({{QPointF(8, 8), QPointF(32, 32)}, {QPointF(32, 8), QPointF(8, 32)}}, 3.6, Qt::FlatCap), Ink);
    text(p, QStringLiteral("R"), QRectF(4.5, 15, 7, 10), Ink);
    text(p, QStringLiteral("R"), QRectF(28.5, 15, 7, 10), Ink);
}

void priorityRoad(QPainter& p)
{
    const QPainterPath d = fitPath(shapePath(Shape::Diamond), DesignBox);
    paintShape(p, d, White, 1.2);
    // Both diamonds come from the same shape; the yellow one fits DesignBox shrunk by 8 on every
    // side, leaving a white border.
    paintShape(p, fitPath(shapePath(Shape::Diamond), DesignBox.adjusted(8, 8, -8, -8)), Yellow, 0.8);
}

// A route shield: red crown over a blue field.
void routeShield(QPainter& p)
{
    QPainterPath s;
    s.moveTo(3, 5);
    // Two quadratic humps along the top edge meet at (20, 5), forming the shield's scalloped
    // crown.
    s.quadTo(11.5, 1, 20, 5);
    s.quadTo(28.5, 1, 37, 5);
    s.lineTo(38, 17);
    s.cubicTo(38, 29, 29, 35, 20, 39.5);
    s.cubicTo(11, 35, 2, 29, 2, 17);
    s.closeSubpath();
    paintShape(p, s, White, 0.8);
    const QPainterPath field = inset(s, 2.2);
    flat(p, field, Blue);
    // The red crown is the blue field clipped to the band y < 13, so it follows the field's curved
    // top and sides.
    flat(p, field.intersected(box(0, 0, 40, 13)), Red);
    text(p, QStringLiteral("66"), QRectF(9, 17, 22, 14), White);
}

// An upright white plate: the limit in large figures under two small words.
void limitPlate(QPainter& p)
{
    paintShape(p, box(8, 0.5, 24, 39, 2), White, 1.4);
    p.setPen(QPen(Ink, 1.2));
    p.setBrush(Qt::NoBrush);
    // The ink rule lies 2 units inside the plate's edges (x 10 to 30, y 2.5 to 37.5).
    p.drawRoundedRect(QRectF(10, 2.5, 20, 35), 1.5, 1.5);
    text(p, QStringLiteral("SPEED"), QRectF(12, 5, 16, 4.5), Ink);
    text(p, QStringLiteral("LIMIT"), QRectF(12, 11, 16, 4.5), Ink);
    text(p, QStringLiteral("55"), QRectF(11.5, 19, 17, 15), Ink);
}

// The no-passing pennant: a yellow flag pointing along the road.
void pennant(QPainter& p)
{
    // A triangle that points right, with its tip at x 39.5 and its base along x 1.
    paintShape(p, polygon({QPointF(1, 4), QPointF(39.5, 20), QPointF(1, 36)}), Yellow, 1.4);
    text(p, QStringLiteral("NO"), QRectF(4, 14, 14, 12), Ink);
}

// A flashing arrow board on its trailer, lamps in the shape of an arrow.
void arrowBoard(QPainter& p)
{
    // The trailer's post, bar and wheels are drawn before the board, so the board (y 1 to 20)
    // hides the top of the post (y 18 to 30).
    paintShape(p, box(18.5, 18, 3, 12), Metal, 0.5);
    paintShape(p, box(4, 27, 32, 6, 1), QColor(250, 120, 20), 0.7);
    paintShape(p, circle(QPointF(12, 35), 4), QColor(40, 40, 44), 0.5);
    paintShape(p, circle(QPointF(28, 35), 4), QColor(40, 40, 44), 0.5);
    paintShape(p, box(1, 1, 38, 19, 1.5), QColor(30, 30, 34), 0.7);
    p.setPen(Qt::NoPen);
    p.setBrush(Amber);
    // The shaft is six lamps at x 5, 9, 13, 17, 21 and 25, all on y 10.5.
    for (int k = 0; k < 6; ++k)
        p.drawEllipse(QPointF(5 + k * 4, 10.5), 1.5, 1.5);
    // Each step k puts one lamp above and one below the shaft, moving back from x 29: k = 3 gives
    // x 20 at y 3 and y 18, which forms the two arms of the head.
    for (int k = 1; k <= 3; ++k) {
        p.drawEllipse(QPointF(29 - k * 3, 10.5 - k * 2.5), 1.5, 1.5);
        p.drawEllipse(QPointF(29 - k * 3, 10.5 + k * 2.5), 1.5, 1.5);
    }
    // The lamp at x 33 is the arrow's tip, ahead of the head's arms.
    p.drawEllipse(QPointF(33, 10.5), 1.5, 1.5);
}

// A finger post: two arms pointing opposite ways.
void fingerPost(QPainter& p)
{
    pole(p, 20, 3, 3.4, White);
    paintShape(p, circle(QPointF(20, 3), 2.4), Red, 0.5);
    // The upper arm points left, with its tip at (1, 11); the lower arm mirrors it and points
    // right, with its tip at (39, 24).
    paintShape(p, polygon({QPointF(1, 11), QPointF(6, 6), QPointF(34, 6), QPointF(34, 16), QPointF(6, 16)}), White,
               1.2);
    paintShape(p, polygon({QPointF(39, 24), QPointF(34, 19), QPointF(6, 19), QPointF(6, 29), QPointF(34, 29)}), White,
               1.2);
    // Ink bars stand in for lettering on each arm.
    flat(p, box(9, 10, 21, 2), Ink);
    flat(p, box(10, 23, 21, 2), Ink);
}

// A gantry over the lanes, its green sign showing the way.
void gantry(QPainter& p)
{
    paintShape(p, box(1.5, 4, 3, 36), Metal, 0.5);
    paintShape(p, box(35.5, 4, 3, 36), Metal, 0.5);
    // The crossbeam joins the tops of the two legs at y 4 to 7.
    paintShape(p, box(1.5, 4, 37, 3), Metal, 0.5);
    paintShape(p, box(6, 8, 28, 19, 1.5), Green, 0.8);
    p.setPen(QPen(White, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(7.5, 9.5, 25, 16), 1, 1);
    // A white arrow points up, with its apex at (20, 11) and its stem ending at y 24, inside the
    // border.
    flat(p,
         polygon({QPointF(20, 11), QPointF(26, 17), QPointF(22, 17), QPointF(22, 24), QPointF(18, 24), QPointF(18, 17),
                  QPointF(14, 17)}),
         White);
}

// Street-name blades crossing on top of a post.
void streetBlades(QPainter& p)
{
    pole(p, 20, 12, 3);
    // Each blade is drawn around the origin and then moved into place; restore undoes the rotation
    // so the second blade is not turned by the first blade's -8 degrees.
    p.save();
    p.translate(20, 7);
    p.rotate(-8);
    paintShape(p, box(-19, -4.5, 38, 9, 1), Green, 0.7);
    text(p, QStringLiteral("MAIN"), QRectF(-12, -2.5, 24, 5), White);
    p.restore();
    p.save();
    p.translate(20, 17);
    p.rotate(12);
    paintShape(p, box(-12, -3.5, 24, 7, 1), Green, 0.7);
    text(p, QStringLiteral("ELM"), QRectF(-7, -2, 14, 4), White);
    p.restore();
}

// A zebra crossing's beacon: an amber globe on a striped pole.
void beacon(QPainter& p)
{
    const QPainterPath stick = box(17.5, 15, 5, 25);
    paintShape(p, stick, White, 0.6);
    p.save();
    p.setClipPath(stick);
    // Stripes start at y 15, 21, 27, 33 and 39; each is 6 wide against a 5-wide pole, and the clip
    // trims their sides and the last stripe's overrun past 40.
    for (double y = 15; y < 40; y += 6)
        flat(p, box(17, y, 6, 3), Ink);
    p.restore();
    // The globe is drawn after restore so it is not clipped; its bottom at y 17.5 covers the top
    // of the pole at y 15.
    paintShape(p, circle(QPointF(20, 9), 8.5), Amber, 0.8);
}

// A zebra crossing on the road, seen along it.
void zebra(QPainter& p)
{
    paintShape(p, polygon({QPointF(11, 1), QPointF(29, 1), QPointF(39.5, 39), QPointF(0.5, 39)}), QColor(70, 72, 78),
               0.6);
    for (int k = 0; k < 5; ++k) {
        // Each stripe runs from the far edge to the near edge; rows further from the centre start
        // lower and end lower, so they follow the road's perspective.
        const double top = 13 + k * 1.6, bottom = 33 + k * 0.6;
        // Spacing is 3.6 at the far edge and 6.6 at the near edge, so the stripes fan out: k = 0
        // runs from x 12.8 down to x 6.8, and k = 2 stays on x 20.
        const double x0 = 20 + (k - 2) * 3.6, x1 = 20 + (k - 2) * 6.6;
        flat(
            p,
            polygon({QPointF(x0 - 1.1, top), QPointF(x0 + 1.1, top), QPointF(x1 + 2, bottom), QPointF(x1 - 2, bottom)}),
            White);
    }
}

// A speed camera: a yellow box out on its arm.
void speedCamera(QPainter& p)
{
    pole(p, 30, 6, 3.4);
    // The camera box ends at x 28 and covers the top of the pole, which spans x 28.3 to 31.7 at y
    // 6.
    paintShape(p, box(3, 5, 25, 15, 1.5), Yellow, 0.9);
    paintShape(p, circle(QPointF(8.5, 12.5), 4.5), QColor(30, 30, 34), 0.6);
    // A small light disc offset up and to the left of the lens centre.
    flat(p, circle(QPointF(7.5, 11.5), 1.5), QColor(140, 170, 220));
    paintShape(p, box(15, 8, 10, 9, 1), QColor(230, 230, 236), 0.5);
}

// A parking meter: a domed head with its dial on a post.
void parkingMeter(QPainter& p)
{
    pole(p, 20, 24, 4, QColor(70, 74, 80));
    QPainterPath head;
    head.moveTo(9, 25);
    head.lineTo(9, 12);
    head.cubicTo(9, 0, 31, 0, 31, 12);
    head.lineTo(31, 25);
    head.closeSubpath();
    paintShape(p, head, QColor(60, 110, 170), 0.8);
    QPainterPath dial;
    dial.moveTo(12.5, 16);
    // Starting at 180 degrees and sweeping -180 traces the upper half of the ellipse from (12.5,
    // 16) over to (27.5, 16); closing the path along y 16 gives a half-dial.
    dial.arcTo(QRectF(12.5, 6, 15, 20), 180, -180);
    dial.closeSubpath();
    flat(p, dial, White);
    // The needle runs from the dial's centre (20, 16) up to the right.
    flat(p, strokes({{QPointF(20, 16), QPointF(24, 9.5)}}, 1.3), Red);
    flat(p, box(17, 19.5, 6, 1.6), Ink);
}

// A crossing patrol's sign: a small disc on a long staff.
void lollipop(QPainter& p)
{
    pole(p, 20, 20, 2.6, QColor(240, 240, 240));
    // The disc, centred at y 11 with radius 10.5, reaches y 21.5 and so covers the top of the
    // staff at y 20.
    paintShape(p, circle(QPointF(20, 11), 10.5), White, 0.8);
    p.setPen(QPen(Red, 2.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(20, 11), 8.6, 8.6);
    text(p, QStringLiteral("STOP"), QRectF(13, 8.5, 14, 5), Ink);
}

void cone(QPainter& p)
{
    const QPainterPath body = polygon({QPointF(18, 2), QPointF(22, 2), QPointF(30, 33), QPointF(10, 33)});
    paintShape(p, body, QColor(255, 100, 20), 0.8);
    p.save();
    // The white bands are 40 wide, and the clip cuts them to the slanted sides of the cone.
    p.setClipPath(body);
    flat(p, box(0, 12, 40, 4), White);
    flat(p, box(0, 21, 40, 4), White);
    p.restore();
    // The base is drawn after restore, unclipped, and covers the cone's foot, which ends at y 33.
    paintShape(p, polygon({QPointF(1, 39), QPointF(7, 32), QPointF(33, 32), QPointF(39, 39)}), QColor(40, 40, 44), 0.6);
}

// A level crossing's barrier arm across the road, its lamps on the post.
void crossingGate(QPainter& p)
{
    pole(p, 6, 6, 4, QColor(240, 240, 240));
    paintShape(p, box(1, 6, 10, 8, 1), QColor(30, 30, 34), 0.5);
    flat(p, circle(QPointF(3.8, 10), 2), Red);
    flat(p, circle(QPointF(8.2, 10), 2), Red);
    const QPainterPath arm = box(4, 20, 36, 6, 1);
    paintShape(p, arm, White, 0.7);
    p.save();
    p.setClipPath(arm);
    // Red blocks at x 10, 20 and 30 are taller than the arm (y 19 to 27 against 20 to 26), and the
    // clip trims them to the arm's rounded outline.
    for (double x = 10; x < 40; x += 10)
        flat(p, box(x, 19, 5, 8), Red);
    p.restore();
    // The pivot disc sits over the arm's left end, where the arm meets the post.
    paintShape(p, circle(QPointF(6, 23), 3), Metal, 0.5);
    paintShape(p, box(1, 37, 10, 3), Metal, 0.4);
}

// The three boards before a motorway exit: three, two and one bars.
void countdown(QPainter& p)
{
    for (int k = 0; k < 3; ++k) {
        // Boards start at x 1.5, 14.5 and 27.5, each 11 wide, leaving a gap of 2 between them.
        const double x = 1.5 + k * 13;
        paintShape(p, box(x, 2, 11, 33, 1), White, 0.7);
        p.save();
        // The clip is rebuilt for each board, so a bar can only cover its own board.
        p.setClipPath(box(x, 2, 11, 33, 1));
        // Board k gets 3 - k bars, which gives 3, 2 and 1. Each bar is 9 below the one before and
        // rises 6 from left to right.
        for (int b = 0; b < 3 - k; ++b)
            flat(p,
                 polygon({QPointF(x, 10 + b * 9), QPointF(x + 11, 4 + b * 9), QPointF(x + 11, 9 + b * 9),
                          QPointF(x, 15 + b * 9)}),
                 Red);
        p.restore();
        paintShape(p, box(x + 4.5, 35, 2, 5), Metal, 0.3);
    }
}

// A lit bollard in the middle of the road: keep left.
void keepLeft(QPainter& p)
{
    QPainterPath body;
    body.moveTo(10, 34);
    body.lineTo(10, 8);
    body.quadTo(20, 0, 30, 8);
    body.lineTo(30, 34);
    body.closeSubpath();
    paintShape(p, body, White, 0.8);
    paintShape(p, box(8, 33, 24, 6, 1), QColor(40, 40, 44), 0.5);
    paintShape(p, circle(QPointF(20, 19), 8), Blue, 0.6);
    // The shaft runs down and to the left, and the triangle's right angle at (14, 25) forms the
    // arrowhead at its lower-left end.
    flat(p, strokes({{QPointF(23.5, 15.5), QPointF(16.5, 22.5)}}, 2.4, Qt::FlatCap), White);
    flat(p, polygon({QPointF(14, 25), QPointF(14, 18), QPointF(21, 25)}), White);
}

// A speed hump across the road, striped to be seen.
void hump(QPainter& p)
{
    flat(p, box(0, 27, 40, 12, 1.5), QColor(70, 72, 78));
    QPainterPath h;
    h.moveTo(1, 31);
    // The cubic rises from the road at y 31 on both sides; closing the path draws the hump's base
    // straight along y 31.
    h.cubicTo(10, 10, 30, 10, 39, 31);
    h.closeSubpath();
    paintShape(p, h, Yellow, 0.9);
    p.save();
    p.setClipPath(h);
    // Slanted stripes start at x -4 so that the first one reaches the hump's left foot; the loop
    // stops after x 32, because the next start, 41, is off the face.
    for (double x = -4; x < 40; x += 9)
        flat(p, polygon({QPointF(x, 31), QPointF(x + 5, 10), QPointF(x + 9, 10), QPointF(x + 4, 31)}), Ink);
    p.restore();
}

// A chevron board at a sharp bend.
void chevrons(QPainter& p)
{
    // The posts are drawn first, so the red board covers their tops.
    paintShape(p, box(9, 28, 2.5, 12), Metal, 0.4);
    paintShape(p, box(28.5, 28, 2.5, 12), Metal, 0.4);
    paintShape(p, box(0.5, 7, 39, 22, 1.5), Red, 0.8);
    // The miter join keeps each chevron's point sharp, and the flat cap ends the arms exactly at y
    // 11 and y 25.
    p.setPen(QPen(White, 3.6, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    // The chevrons point left, with their apexes at x 7, 16 and 25.
    for (int k = 0; k < 3; ++k)
        p.drawPolyline(QPolygonF({QPointF(14 + k * 9, 11), QPointF(7 + k * 9, 18), QPointF(14 + k * 9, 25)}));
}

// An emergency telephone by the road.
void sosPhone(QPainter& p)
{
    QPainterPath pillar;
    pillar.moveTo(9, 39);
    pillar.lineTo(9, 6);
    pillar.quadTo(20, -1, 31, 6);
    pillar.lineTo(31, 39);
    pillar.closeSubpath();
    paintShape(p, pillar, QColor(250, 120, 20), 0.8);
    text(p, QStringLiteral("SOS"), QRectF(12, 6, 16, 6), White);
    paintShape(p, box(12, 15, 16, 18, 1.5), QColor(40, 40, 44), 0.5);
    drawSilhouette(p, QString::fromUtf8("📞"), QRectF(13.5, 17.5, 13, 13), White);
}

// A milestone: a short white stone with a red cap.
void milestone(QPainter& p)
{
    QPainterPath stone;
    stone.moveTo(4, 38);
    stone.lineTo(4, 18);
    stone.cubicTo(4, 4, 36, 4, 36, 18);
    stone.lineTo(36, 38);
    stone.closeSubpath();
    paintShape(p, stone, White, 0.9);
    p.save();
    p.setClipPath(stone);
    // Everything above y 16 is painted red, and the clip to the stone turns that band into a cap
    // following the curved top.
    flat(p, box(0, 0, 40, 16), Red);
    p.restore();
    text(p, QStringLiteral("12"), QRectF(11, 21, 18, 12), Ink);
}

// A blue street plate on a brick wall.
void wallPlate(QPainter& p)
{
    const QPainterPath wall = box(0.5, 0.5, 39, 39, 2);
    paintShape(p, wall, QColor(170, 80, 55), 0.6);
    p.save();
    p.setClipPath(wall);
    p.setPen(QPen(QColor(220, 200, 180), 1));
    for (int row = 0; row < 8; ++row) {
        const double y = row * 5;
        // Each course line is 5 below the last, from y 0 to y 35.
        p.drawLine(QPointF(0, y), QPointF(40, y));
        // Vertical joints are 10 apart and shift by 5 on odd rows (x 0, 10, and so on, then x 5,
        // 15, and so on), which gives the staggered brick bond.
        for (double x = (row % 2) * 5; x < 40; x += 10)
            p.drawLine(QPointF(x, y), QPointF(x, y + 5));
    }
    p.restore();
    // The plate is drawn after restore, so the mortar lines stop at its edge instead of crossing
    // it.
    paintShape(p, box(3, 12, 34, 16, 2), White, 0.7);
    flat(p, box(4.5, 13.5, 31, 13, 1.5), Blue);
    text(p, QStringLiteral("RUE"), QRectF(9, 16, 22, 7), White);
}

} // namespace

bool drawRoadFace(QPainter& p, const QString& name)
{
    // Built once on the first call and reused. Several keys differ from the function names, for
    // example "train" for trainAhead and "gate" for crossingGate.
    static const NamedDrawings faces{
        {QStringLiteral("giveway"), giveWay},       {QStringLiteral("train"), trainAhead},
        {QStringLiteral("roundabout"), roundabout}, {QStringLiteral("railroad"), railroad},
        {QStringLiteral("priority"), priorityRoad}, {QStringLiteral("route"), routeShield},
        {QStringLiteral("limitplate"), limitPlate}, {QStringLiteral("pennant"), pennant},
        {QStringLiteral("arrowboard"), arrowBoard}, {QStringLiteral("fingerpost"), fingerPost},
        {QStringLiteral("gantry"), gantry},         {QStringLiteral("blades"), streetBlades},
        {QStringLiteral("beacon"), beacon},         {QStringLiteral("zebra"), zebra},
        {QStringLiteral("camera"), speedCamera},    {QStringLiteral("meter"), parkingMeter},
        {QStringLiteral("lollipop"), lollipop},     {QStringLiteral("cone"), cone},
        {QStringLiteral("gate"), crossingGate},     {QStringLiteral("countdown"), countdown},
        {QStringLiteral("keepleft"), keepLeft},     {QStringLiteral("hump"), hump},
        {QStringLiteral("chevrons"), chevrons},     {QStringLiteral("sos"), sosPhone},
        {QStringLiteral("milestone"), milestone},   {QStringLiteral("wallplate"), wallPlate},
    };
    // Whether the name was found is whatever drawNamed reports for this table.
    return drawNamed(faces, p, name);
}

} // namespace datagen::art
