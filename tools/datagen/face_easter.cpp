// Easter eggs, each shown a way of its own (alone, in a cup, tied with a
// bow, dipped in dye, on a jeweller's stand, with a bunny's ears, on a
// spoon, in the grass, on a branch, rolling down a hill, in their box,
// waiting for paint, in a wreath, in a sweet jar, in a basket, in a flower
// pot, in a hand, at the end of a bunny's tracks, two together), and the
// things of Easter the font has no picture of: a hot cross bun, a palm
// cross, a daffodil, pussy willow and an Easter bonnet.

#include "art.h"
#include "face_drawings.h"
#include "face_nature_kit.h"
#include "shapes.h"

#include <QRadialGradient>

#include <array>
#include <cmath>

namespace datagen::art
{

namespace
{

// Straw colours the basket and its handle; Grass colours the grass, the hill, the wreath's leaves
// and the flower pot's leaves.
const QColor Straw(176, 120, 56);
const QColor Grass(70, 160, 60);

// Returns the egg outline fitted to `box` and turned by `angle` degrees about the box's centre.
// The translate pair around rotate() makes the turn pivot on that centre; without it the egg would
// swing about the origin and leave its box.
QPainterPath eggPath(const QRectF& box, double angle = 0)
{
    const QPainterPath egg = fitPath(shapePath(Shape::Egg), box);
    QTransform turn;
    turn.translate(box.center().x(), box.center().y());
    turn.rotate(angle);
    turn.translate(-box.center().x(), -box.center().y());
    return turn.map(egg);
}

// The painted decorations, over an upright egg's box `r`.
enum class Paint { Rings, Zigzags, Dots, Band, Checks, Stars, Hearts, Waves, Flower, Diamonds, Spots, Stripes };

// Paints one decoration in `ink` with every position a fraction of `r`, so the same pattern scales
// to any egg size. It sets no clip, so it relies on the caller to clip to the egg outline. Pen and
// brush changes here persist after return; egg() wraps the call in save()/restore() so they do not
// leak.
void eggPaint(QPainter& p, const QRectF& r, Paint paint, const QColor& ink)
{
    const double x = r.left(), y = r.top(), w = r.width(), h = r.height();
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    switch (paint) {
    // Three bands, each 0.12 of the height, starting at 0.20, 0.46 and 0.72. For h = 38 the bands
    // start 7.6, 17.48 and 27.36 below the top and are 4.56 tall.
    case Paint::Rings:
        for (int k = 0; k < 3; ++k)
            p.drawRect(QRectF(x, y + h * (0.2 + 0.26 * k), w, h * 0.12));
        break;
    // Three upright stripes, each 0.16 wide, at 0.12, 0.42 and 0.72. The last one ends at 0.88, so
    // the margins on both sides match.
    case Paint::Stripes:
        for (int k = 0; k < 3; ++k)
            p.drawRect(QRectF(x + w * (0.12 + 0.3 * k), y, w * 0.16, h));
        break;
    // Two zigzag lines, at 0.36 and 0.66 of the height, each made of six segments. Odd-numbered
    // points are raised by 0.1 of the height. The lines are stroked with a round-capped pen rather
    // than filled, so the brush is cleared.
    case Paint::Zigzags: {
        QPainterPath z;
        for (double yy : {0.36, 0.66}) {
            z.moveTo(x, y + h * yy);
            for (int k = 1; k <= 6; ++k)
                z.lineTo(x + k * w / 6, y + h * yy + (k % 2 ? -h * 0.1 : 0));
        }
        p.setPen(QPen(ink, w * 0.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(z);
        break;
    }
    // A 4 by 5 grid of dots in which odd rows are shifted half a column. With k = 0 and m = 1, x
    // is (0 + 0.25 + 0.5) * w / 4 = 0.1875w. The shifted last column sits at 0.9375w and relies on
    // the egg clip to trim it.
    case Paint::Dots:
        for (int k = 0; k < 4; ++k)
            for (int m = 0; m < 5; ++m)
                p.drawEllipse(QPointF(x + (k + 0.25 + (m % 2) * 0.5) * w / 4, y + (m + 0.5) * h / 5), w * 0.075,
                              w * 0.075);
        break;
    case Paint::Band:
        p.drawRect(QRectF(x, y + h * 0.4, w, h * 0.24));
        break;
    // A checkerboard over a 4 by 5 grid. Only cells where k + m is odd are filled, which gives 10
    // of the 20 cells.
    case Paint::Checks:
        for (int k = 0; k < 4; ++k)
            for (int m = 0; m < 5; ++m)
                if ((k + m) % 2)
                    p.drawRect(QRectF(x + k * w / 4, y + m * h / 5, w / 4, h / 5));
        break;
    // Three stars, each half the width and 0.24 of the height, stacked at 0.12, 0.40 and 0.68 down
    // the egg.
    case Paint::Stars:
        for (int k = 0; k < 3; ++k)
            p.drawPath(
                fitPath(shapePath(Shape::Star5), QRectF(x + w * 0.25, y + h * (0.12 + 0.28 * k), w * 0.5, h * 0.24)));
        break;
    // Two hearts side by side, each 0.4 wide, starting at 0.08 and 0.52, so the pair spans 0.08 to
    // 0.92.
    case Paint::Hearts:
        for (int k = 0; k < 2; ++k)
            p.drawPath(
                fitPath(shapePath(Shape::Heart), QRectF(x + w * (0.08 + 0.44 * k), y + h * 0.42, w * 0.4, h * 0.24)));
        break;
    // Three wavy lines, each of 12 segments. sin(k * pi / 3) repeats every six segments, so each
    // line makes two full waves across with an amplitude of 0.05 of the height.
    case Paint::Waves: {
        QPainterPath wave;
        for (double yy : {0.3, 0.55, 0.8}) {
            wave.moveTo(x, y + h * yy);
            for (int k = 1; k <= 12; ++k)
                wave.lineTo(x + k * w / 12, y + h * yy + std::sin(k * M_PI / 3) * h * 0.05);
        }
        p.setPen(QPen(ink, w * 0.09, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(wave);
        break;
    }
    // Six petals at 60 degree steps around a point at half the width and 0.55 of the height. Both
    // offsets use the width, so the flower stays round on a tall egg.
    case Paint::Flower:
        for (int k = 0; k < 6; ++k) {
            const double a = k * M_PI / 3;
            p.drawEllipse(QPointF(x + w / 2 + std::cos(a) * w * 0.2, y + h * 0.55 + std::sin(a) * w * 0.2), w * 0.13,
                          w * 0.13);
        }
        break;
    // Three diamonds centred at 0.17, 0.50 and 0.83 of the width. Each is 0.32 of the width across
    // and 0.4 of the height tall.
    case Paint::Diamonds:
        for (int k = 0; k < 3; ++k) {
            const double cx = x + w * (0.17 + 0.33 * k), cy = y + h * 0.52;
            p.drawPath(polygon({QPointF(cx, cy - h * 0.2), QPointF(cx + w * 0.16, cy), QPointF(cx, cy + h * 0.2),
                                QPointF(cx - w * 0.16, cy)}));
        }
        break;
    // Three fixed spots, each with radius 0.17 of the width, placed at fractions of the box.
    case Paint::Spots:
        for (const QPointF& c : {QPointF(0.3, 0.35), QPointF(0.7, 0.5), QPointF(0.35, 0.75)})
            p.drawEllipse(QPointF(x + c.x() * w, y + c.y() * h), w * 0.17, w * 0.17);
        break;
    }
}

// A painted egg standing in `box`, turned by `angle`: its ground, its
// decoration, a shine and a rim.
void egg(QPainter& p, const QRectF& box, Paint paint, const QColor& ground, const QColor& ink, double angle = 0)
{
    // `shape` is the turned outline and is used for the clip, the ground and the rim. `r` is the
    // unturned box of the same fitted egg, so eggPaint can lay its pattern out upright.
    const QPainterPath shape = eggPath(box, angle);
    const QRectF r = fitPath(shapePath(Shape::Egg), box).boundingRect();
    p.save();
    // IntersectClip keeps any clip the caller already set. dyeBowl depends on this: its submerged
    // copy is limited to both the egg and the area below the dye line.
    p.setClipPath(shape, Qt::IntersectClip);
    p.fillRect(shape.boundingRect(), ground);
    // Rotating the painter by the same angle about the same centre as eggPath makes the upright
    // pattern in `r` line up with the turned outline.
    p.translate(box.center());
    p.rotate(angle);
    p.translate(-box.center());
    eggPaint(p, r, paint, ink);
    // restore() drops the clip, the rotation, and the pen and brush that eggPaint set before the
    // shine and rim are drawn.
    p.restore();
    // The gradient sits in upright coordinates and is not turned with the egg, so the highlight
    // stays toward the top left of the box. It fades from translucent white to clear by halfway,
    // then to a translucent dark at the edge, and this brush is laid over the whole painted egg.
    QRadialGradient shine(r.left() + r.width() * 0.32, r.top() + r.height() * 0.28, r.width() * 0.9);
    shine.setColorAt(0, QColor(255, 255, 255, 110));
    shine.setColorAt(0.5, QColor(255, 255, 255, 0));
    shine.setColorAt(1, QColor(0, 0, 0, 70));
    p.setPen(QPen(shade(ground, 0.45), 0.9));
    p.setBrush(shine);
    p.drawPath(shape);
}

// ---------------------------------------------------------------- eggs

void standingEgg(QPainter& p)
{
    egg(p, QRectF(7, 1, 26, 38), Paint::Zigzags, QColor(40, 90, 200), QColor(250, 214, 60));
}

void eggCup(QPainter& p)
{
    // The egg is drawn first so the cup, painted afterwards, hides its lower part.
    egg(p, QRectF(9.5, 0, 21, 30), Paint::Dots, QColor(240, 110, 150), QColor(255, 246, 220));
    // The cup's rim runs across y = 22 from x = 7 to 33 and curves down to a stem between x = 17
    // and 23. The foot spans x = 10 to 30, and the last quadTo ends back at the starting point.
    QPainterPath cup;
    cup.moveTo(7, 22);
    cup.lineTo(33, 22);
    cup.quadTo(32, 31, 23, 33);
    cup.lineTo(23, 35.5);
    cup.lineTo(30, 35.5);
    cup.lineTo(30, 39.5);
    cup.lineTo(10, 39.5);
    cup.lineTo(10, 35.5);
    cup.lineTo(17, 35.5);
    cup.lineTo(17, 33);
    cup.quadTo(8, 31, 7, 22);
    paintShape(p, cup, QColor(250, 212, 60), 0.9);
}

// Wrapped like a present: a ribbon round it and a bow on top.
void bowEgg(QPainter& p)
{
    const QColor ribbon(210, 30, 60);
    const QRectF box(8, 11, 24, 28.5);
    egg(p, box, Paint::Dots, QColor(90, 190, 200), QColor(250, 250, 240));
    p.save();
    // Clipping to the egg outline keeps the 4-wide ribbon strip at x = 18 to 22 on the egg.
    // restore() then lifts the clip so the bow loops can rise above it.
    p.setClipPath(eggPath(box));
    p.setPen(Qt::NoPen);
    p.setBrush(ribbon);
    p.drawRect(QRectF(18, 0, 4, 40));
    p.restore();
    // s = -1 and s = 1 mirror one loop to the left and right. Both loops start and end at the knot
    // point (20, 11), and the knot circle is drawn last to cover where they meet.
    for (int s : {-1, 1}) {
        QPainterPath loop;
        loop.moveTo(20, 11);
        loop.cubicTo(20 + s * 6, 1, 20 + s * 16, 3, 20 + s * 12, 11);
        loop.cubicTo(20 + s * 9, 14, 20 + s * 4, 13, 20, 11);
        paintShape(p, loop, ribbon, 0.8);
    }
    paintShape(p, circle(QPointF(20, 10.5), 2.6), shade(ribbon, 0.8), 0.6);
}

// Two eggs leaning on each other.
void twoEggs(QPainter& p)
{
    // The left egg leans -14 degrees. The right egg, drawn second, leans 12 degrees and overlaps
    // it.
    egg(p, QRectF(0.5, 10, 21, 29.5), Paint::Stripes, QColor(250, 200, 50), QColor(200, 60, 40), -14);
    egg(p, QRectF(17, 2, 23, 34), Paint::Rings, QColor(120, 60, 170), QColor(250, 240, 250), 12);
}

// An egg being dyed: lowered on a wire dipper into a bowl of colour.
void dyeBowl(QPainter& p)
{
    const QColor dye(150, 60, 200);
    QPainterPath bowl;
    bowl.moveTo(2, 22);
    bowl.lineTo(38, 22);
    bowl.cubicTo(37, 33, 30, 38, 20, 38);
    bowl.cubicTo(10, 38, 3, 33, 2, 22);
    bowl.closeSubpath();
    paintShape(p, bowl, QColor(250, 250, 246), 1.0);
    egg(p, QRectF(12, 8, 16, 22), Paint::Band, QColor(250, 180, 210), dye, 20);
    p.setPen(QPen(QColor(150, 150, 160), 1.4));
    p.setBrush(Qt::NoBrush);
    // Qt arc angles are in sixteenths of a degree and run counter-clockwise from three o'clock.
    // The 140 degree sweep from 200 to 340 degrees is the lower part of the circle, cradling the
    // egg from below.
    p.drawArc(QRectF(12, 14, 16, 16), 200 * 16, 140 * 16);
    p.drawLine(QPointF(27, 20), QPointF(36, 2));
    paintShape(p, ellipse(4, 20, 32, 5), dye, 0.8);
    p.save();
    p.setClipRect(QRectF(0, 22.5, 40, 18));
    egg(p, QRectF(12, 8, 16, 22), Paint::Band, shade(dye, 1.1), shade(dye, 0.7), 20);
    p.restore();
    // Restroking the bowl's near rim at y = 22.5 marks the edge where the dyed copy of the egg
    // begins.
    p.setPen(QPen(QColor(250, 250, 246), 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(2, 22.5), QPointF(38, 22.5));
}

// A jeweller's egg: jewelled bands, a little crown, a gilt stand.
void jewelledEgg(QPainter& p)
{
    const QColor gold(226, 178, 60);
    // Three legs stroked 2.4 wide from the shared point (20, 27) are united with the cup ellipse
    // and the base ellipse. simplified() then lets the stand paint as one outline without inner
    // edges.
    const QPainterPath stand = strokes({{QPointF(20, 27), QPointF(11, 39)},
                                        {QPointF(20, 27), QPointF(29, 39)},
                                        {QPointF(20, 27), QPointF(20, 39)}},
                                       2.4)
                                   .united(ellipse(14, 25, 12, 5))
                                   .united(ellipse(8, 37.5, 24, 2.5));
    paintShape(p, stand.simplified(), gold, 0.7);
    egg(p, QRectF(10.5, 5, 19, 26), Paint::Diamonds, QColor(180, 30, 60), QColor(250, 236, 180));
    // The two gold bands at y = 13 and y = 24 are full-width lines clipped to the egg, so they end
    // exactly at its outline.
    p.save();
    p.setClipPath(eggPath(QRectF(10.5, 5, 19, 26)));
    p.setPen(QPen(gold, 1.4));
    p.drawLine(QPointF(0, 13), QPointF(40, 13));
    p.drawLine(QPointF(0, 24), QPointF(40, 24));
    p.restore();
    paintShape(p, fitPath(shapePath(Shape::Crown), QRectF(14, 0, 12, 7)), gold, 0.6);
}

// An egg with a bunny's long ears and face.
void bunnyEgg(QPainter& p)
{
    // The ears are drawn before the egg so the egg covers their bases. Each ear is turned 14
    // degrees outward about a point 6 to either side of x = 20, and the pink inner ear uses the
    // same transform so it stays centred in the ear.
    for (int s : {-1, 1}) {
        QTransform t;
        t.translate(20 + s * 6, 12);
        t.rotate(s * 14);
        const QPainterPath ear = t.map(ellipse(-3.8, -12, 7.6, 19));
        paintShape(p, ear, QColor(246, 244, 238), 0.8);
        paintShape(p, t.map(ellipse(-1.8, -9.5, 3.6, 14)), QColor(246, 170, 190), 0);
    }
    egg(p, QRectF(8, 9, 24, 30.5), Paint::Band, QColor(246, 244, 238), QColor(140, 200, 250));
    p.setPen(Qt::NoPen);
    p.setBrush(NatureInk);
    p.drawEllipse(QPointF(16, 19), 1.4, 1.6);
    p.drawEllipse(QPointF(24, 19), 1.4, 1.6);
    p.setBrush(QColor(240, 120, 150));
    p.drawEllipse(QPointF(20, 22.5), 1.8, 1.3);
}

// An egg carried on a spoon, as in the race.
void spoonRace(QPainter& p)
{
    // The spoon's bowl ellipse is united with a 3-wide stroked handle so it paints as one shape,
    // with the egg resting on top.
    QPainterPath spoon = ellipse(13, 25, 24, 10);
    spoon = spoon.united(strokes({{QPointF(1, 37), QPointF(15, 31)}}, 3));
    paintShape(p, spoon, QColor(200, 200, 206), 0.8);
    egg(p, QRectF(15, 2, 20, 29), Paint::Hearts, QColor(250, 170, 200), QColor(200, 30, 80));
}

// An egg hidden in long grass for the hunt.
void grassEgg(QPainter& p)
{
    egg(p, QRectF(9, 3, 22, 31), Paint::Waves, QColor(250, 150, 40), QColor(120, 40, 140));
    // The grass is a zigzag with points every 4 units. Even points sit at y = 35, and odd points
    // rise to 22 + (k % 3) * 2; for example k = 1 gives 24, k = 3 gives 22 and k = 5 gives 26. It
    // is drawn after the egg so the blades hide its base.
    QPainterPath grass;
    grass.moveTo(0, 40);
    for (int k = 0; k <= 10; ++k)
        grass.lineTo(k * 4, k % 2 ? 22 + (k % 3) * 2 : 35);
    grass.lineTo(40, 40);
    grass.closeSubpath();
    paintShape(p, grass, Grass, 0.7);
}

// Small eggs hanging from the twigs of a branch in a pot.
void eggTree(QPainter& p)
{
    const QColor twig(110, 74, 44);
    paintShape(p, polygon({{13, 32}, {27, 32}, {25, 39.5}, {15, 39.5}}), QColor(90, 140, 200), 0.9);
    line(p, twig, 2.2, {QPointF(20, 33), QPointF(20, 18), QPointF(12, 6)});
    line(p, twig, 1.8, {QPointF(20, 20), QPointF(30, 6)});
    line(p, twig, 1.5, {QPointF(20, 24), QPointF(5, 16)});
    line(p, twig, 1.5, {QPointF(20, 22), QPointF(36, 17)});
    // Each egg hangs 3 units below its hook on a short thread. Its 7 by 10 box is centred on the
    // hook's x.
    const struct {
        QPointF hook;
        QColor colour;
    } eggs[]{{{10, 9}, QColor(240, 80, 80)},
             {{29, 8}, QColor(250, 200, 50)},
             {{7, 17}, QColor(80, 170, 240)},
             {{33, 18}, QColor(150, 90, 200)}};
    for (const auto& hung : eggs) {
        line(p, QColor(60, 60, 60), 0.7, {hung.hook, hung.hook + QPointF(0, 3)});
        egg(p, QRectF(hung.hook.x() - 3.5, hung.hook.y() + 3, 7, 10), Paint::Band, hung.colour, NatureCream);
    }
}

// An egg rolling down a green slope.
void hillRoll(QPainter& p)
{
    QPainterPath hill;
    // The slope falls from (0, 12) on the left to (40, 36) on the right. The two grey strokes at
    // the upper left trail behind the egg, which is turned 50 degrees as though rolling.
    hill.moveTo(0, 12);
    hill.quadTo(18, 18, 40, 36);
    hill.lineTo(40, 40);
    hill.lineTo(0, 40);
    hill.closeSubpath();
    paintShape(p, hill, Grass, 0.9);
    paintShape(p, strokes({{QPointF(3, 6), QPointF(10, 8)}, {QPointF(1, 11), QPointF(7, 12)}}, 1.6),
               QColor(120, 120, 130), 0);
    egg(p, QRectF(16, 5, 17, 23), Paint::Checks, QColor(250, 220, 60), QColor(40, 120, 200), 50);
}

// A box of six eggs, its lid up.
void eggBox(QPainter& p)
{
    const QColor card(200, 190, 170);
    // The lid is drawn first so it stands behind the eggs.
    paintShape(p, polygon({{4, 18}, {36, 18}, {33, 4}, {7, 4}}), shade(card, 0.9), 1.0);
    const std::array<QColor, 6> colours{QColor(240, 80, 80),  QColor(250, 200, 50), QColor(80, 170, 240),
                                        QColor(150, 90, 200), QColor(90, 190, 110), QColor(250, 140, 180)};
    for (int k = 0; k < 6; ++k) {
        // row = k / 3 and col = k % 3 place two rows of three. The back row is drawn first, and
        // the front row sits 1.5 right and 5 lower. For example, k = 4 is row 1, col 1, with its
        // box at (17.5, 17).
        const int row = k / 3, col = k % 3;
        egg(p, QRectF(6 + col * 10 + row * 1.5, 12 + row * 5, 9, 11), Paint::Dots, colours[std::size_t(k)],
            NatureCream);
    }
    // The tray is painted over the eggs and its top edge is at y = 24, so only the eggs' upper
    // parts show. Each quadTo dips toward y = 29 to form a cup, ending at x = 14, 26 and 38.
    QPainterPath tray;
    tray.moveTo(2, 24);
    for (int k = 0; k < 3; ++k)
        tray.quadTo(7 + k * 12, 29, 14 + k * 12, 24);
    tray.lineTo(38, 24);
    tray.lineTo(35, 37);
    tray.lineTo(5, 37);
    tray.closeSubpath();
    paintShape(p, tray, card, 1.0);
}

// An egg being painted: three pots of paint before it, a brush in one.
void paintingEgg(QPainter& p)
{
    egg(p, QRectF(9, 1, 22, 27), Paint::Flower, QColor(250, 244, 230), QColor(230, 60, 100));
    const std::array<QColor, 3> paints{QColor(230, 60, 100), QColor(40, 110, 220), QColor(250, 200, 40)};
    for (int k = 0; k < 3; ++k) {
        // The pots sit at x = 2, 15 and 28, each 10 wide. An ellipse across each top shows the
        // paint, in the same colour order as `paints`.
        const double x = 2 + k * 13;
        QPainterPath pot;
        pot.addRoundedRect(QRectF(x, 29, 10, 10), 2, 2);
        paintShape(p, pot, QColor(240, 240, 236), 0.9);
        paintShape(p, ellipse(x + 1, 28, 8, 3.4), paints[std::size_t(k)], 0.6);
    }
    paintShape(p, strokes({{QPointF(32, 30), QPointF(38, 12)}}, 2.4), QColor(200, 140, 60), 0.7);
    paintShape(p, smoothPath({{36.5, 13}, {38, 8}, {39.5, 13}}), QColor(60, 60, 70), 0.5);
}

// A spring wreath: a ring of leaves with small eggs tucked in.
void wreath(QPainter& p)
{
    const QPointF c(20, 20);
    // Fourteen leaves ring a circle of radius 14 around (20, 20). Each leaf runs 9 units along the
    // tangent (-sin a, cos a) through its point, alternating between two shades of green.
    for (int k = 0; k < 14; ++k) {
        const double a = k * 2 * M_PI / 14;
        const QPointF at = c + QPointF(std::cos(a), std::sin(a)) * 14;
        leaf(p, at - QPointF(-std::sin(a), std::cos(a)) * 4.5, at + QPointF(-std::sin(a), std::cos(a)) * 4.5, 4.5,
             k % 2 ? Grass : shade(Grass, 0.8));
    }
    const std::array<QColor, 5> colours{QColor(240, 80, 80), QColor(250, 200, 50), QColor(80, 170, 240),
                                        QColor(150, 90, 200), QColor(250, 140, 180)};
    for (int k = 0; k < 5; ++k) {
        // Five eggs start at the top (a = -pi/2) and are spaced 72 degrees apart. Turning each by
        // a in degrees plus 90 points its long axis along the radius: the top egg gets 0 degrees
        // and stays upright, and the next gets 72 degrees.
        const double a = -M_PI / 2 + k * 2 * M_PI / 5;
        const QPointF at = c + QPointF(std::cos(a), std::sin(a)) * 14;
        egg(p, QRectF(at.x() - 3.8, at.y() - 5, 7.6, 10), Paint::Band, colours[std::size_t(k)], NatureCream,
            a * 180 / M_PI + 90);
    }
}

// A sweet jar full of little sugar eggs.
void sweetJar(QPainter& p)
{
    QPainterPath jar;
    jar.addRoundedRect(QRectF(6, 9, 28, 30), 6, 6);
    p.setPen(QPen(QColor(120, 150, 170), 1.4));
    // The glass fill has alpha 170, so the jar reads as clear. The eggs are drawn after it and the
    // lid last.
    p.setBrush(QColor(220, 236, 246, 170));
    p.drawPath(jar);
    inside(p, jar, [&] {
        const std::array<QColor, 5> colours{QColor(240, 80, 80), QColor(250, 200, 50), QColor(80, 170, 240),
                                            QColor(150, 90, 200), QColor(250, 140, 180)};
        int n = 0;
        for (int row = 0; row < 5; ++row)
            for (int k = 0; k < 5; ++k) {
                // There are 25 sugar eggs in five rows of five, rising from y = 36 in steps of
                // 4.6, with odd rows shifted 2.8. These are plain filled outlines rather than
                // egg() drawings, and their colours cycle through the five entries by n % 5.
                const QPointF at(9 + k * 5.6 + (row % 2) * 2.8, 36 - row * 4.6);
                p.setBrush(colours[std::size_t(n++ % 5)]);
                p.setPen(QPen(QColor(60, 60, 70, 120), 0.5));
                // Because k and row are never negative, the % result lies in 0 to 59, giving a
                // fixed tilt from -30 to 29 degrees. For example, k = 1 and row = 2 give 83 % 60 -
                // 30 = -7.
                p.drawPath(eggPath(QRectF(at.x() - 2.3, at.y() - 3, 4.6, 6), (k * 37 + row * 23) % 60 - 30));
            }
    });
    QPainterPath lid;
    lid.addRoundedRect(QRectF(9, 3, 22, 7), 2, 2);
    paintShape(p, lid, QColor(220, 60, 80), 0.9);
}

// A wicker basket of eggs, with its handle.
void basket(QPainter& p)
{
    // The handle is drawn first so it passes behind the eggs and the basket body.
    paintShape(p, band(smoothPath({{5, 22}, {8, 3}, {32, 3}, {35, 22}}, false), 2.6), Straw, 0.6);
    egg(p, QRectF(7, 9, 13, 17), Paint::Stripes, QColor(80, 170, 240), NatureCream, -15);
    egg(p, QRectF(20, 8, 13, 18), Paint::Spots, QColor(250, 140, 180), NatureCream, 12);
    // The middle egg is drawn last among the eggs, so it sits in front of the two turned ones.
    egg(p, QRectF(14, 12, 12, 15), Paint::Rings, QColor(250, 200, 50), QColor(200, 60, 40));
    QPainterPath body;
    body.moveTo(2, 22);
    body.lineTo(38, 22);
    body.lineTo(33, 38.5);
    body.lineTo(7, 38.5);
    body.closeSubpath();
    // The body covers everything below y = 22, so only the eggs' tops show above the rim.
    paintShape(p, body, Straw, 1.0);
    inside(p, body, [&] {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(shade(Straw, 0.6), 1));
        for (int k = 0; k < 4; ++k)
            p.drawLine(QPointF(0, 25.5 + k * 3.6), QPointF(40, 25.5 + k * 3.6));
        // The weave's slanted lines start 3.8 apart at the top and end 3.2 apart at the bottom, so
        // they draw in like the tapering sides. For example, k = 9 runs from x = 37.2 to x = 34.8.
        for (int k = 0; k < 10; ++k)
            p.drawLine(QPointF(3 + k * 3.8, 22), QPointF(6 + k * 3.2, 39));
    });
}

// An egg hidden in a flower pot among the leaves.
void flowerPot(QPainter& p)
{
    leaf(p, QPointF(18, 20), QPointF(5, 6), 7, Grass);
    leaf(p, QPointF(22, 20), QPointF(36, 8), 7, shade(Grass, 0.85));
    egg(p, QRectF(12, 4, 16, 22), Paint::Checks, QColor(150, 90, 200), QColor(250, 230, 120));
    // The pot and then its wider rim (x = 4 to 36, against the pot's 6 to 34) are painted over the
    // egg's lower part, so the egg seems to sit in the soil.
    const QPainterPath pot = polygon({{6, 20}, {34, 20}, {30, 39.5}, {10, 39.5}});
    paintShape(p, pot, QColor(200, 100, 60), 1.0);
    QPainterPath rim;
    rim.addRoundedRect(QRectF(4, 18, 32, 6), 1.5, 1.5);
    paintShape(p, rim, QColor(214, 116, 72), 0.9);
}

// A hand holding out a painted egg.
void eggInHand(QPainter& p)
{
    const QColor skin(240, 192, 152);
    egg(p, QRectF(11, 2, 18, 25), Paint::Spots, QColor(60, 170, 120), QColor(250, 236, 120), 8);
    // The hand is painted after the egg and covers its base. The two lines drawn within it are
    // finger creases.
    const QPainterPath hand = smoothPath(
        {{1, 28}, {8, 22}, {18, 24}, {28, 21}, {36, 18}, {39.5, 21}, {34, 27}, {38, 31}, {30, 36}, {14, 38}, {3, 36}});
    paintShape(p, hand, skin, 1.0);
    inside(p, hand, [&] {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(shade(skin, 0.7), 0.9));
        p.drawLine(QPointF(22, 27), QPointF(35, 24.5));
        p.drawLine(QPointF(21, 31), QPointF(36, 29));
    });
}

// A bunny's tracks across the lawn, to the egg it left.
void bunnyTracks(QPainter& p)
{
    const QColor print(120, 90, 70);
    // There are three sets of prints going up and to the right, at (5, 36), (13.5, 28.5) and (22,
    // 21). Each set has two long prints side by side and two small ones 4.5 above. The egg sits at
    // the end of the trail.
    for (int k = 0; k < 3; ++k) {
        const QPointF at(5 + k * 8.5, 36 - k * 7.5);
        p.setPen(Qt::NoPen);
        p.setBrush(print);
        p.drawEllipse(at + QPointF(-1.6, 0), 1.5, 2.6);
        p.drawEllipse(at + QPointF(1.6, 0), 1.5, 2.6);
        p.drawEllipse(at + QPointF(-3.6, -4.5), 1.3, 1.6);
        p.drawEllipse(at + QPointF(3.6, -4.5), 1.3, 1.6);
    }
    egg(p, QRectF(24, 1, 15, 21), Paint::Stars, QColor(220, 50, 60), QColor(255, 240, 150), 15);
}

// ---------------------------------------------------------------- more of Easter

// A hot cross bun from above: glazed, a white cross, currants.
void hotCrossBun(QPainter& p)
{
    const QPainterPath bun =
        smoothPath({{20, 3}, {33, 7}, {37.5, 20}, {33, 33}, {20, 37.5}, {7, 33}, {2.5, 20}, {7, 7}});
    paintShape(p, bun, QColor(204, 134, 60), 1.0);
    // The currants are drawn before the cross, so the cross strips cover any currant beneath them.
    inside(p, bun, [&] {
        p.setBrush(QColor(90, 50, 30));
        for (const QPointF& currant : {QPointF(12, 12), QPointF(28, 12), QPointF(12, 28), QPointF(29, 28),
                                       QPointF(8, 19), QPointF(31, 22), QPointF(23, 31), QPointF(16, 7)})
            p.drawEllipse(currant, 1.3, 1.1);
        p.setBrush(QColor(252, 246, 230));
        p.drawRect(QRectF(0, 17.5, 40, 4.4));
        p.drawRect(QRectF(17.8, 0, 4.4, 40));
    });
}

// A cross folded from a strip of palm leaf.
void palmCross(QPainter& p)
{
    const QColor palm(214, 190, 110);
    QPainterPath cross;
    cross.addRoundedRect(QRectF(16, 1, 8, 38.5), 2, 2);
    cross.addRoundedRect(QRectF(5, 10, 30, 8), 2, 2);
    // The simplified union is painted so the overlap shows no inner edge, while the lambda is
    // given the unsimplified `cross`. The short slanted lines mark folds, and the centre line runs
    // the length of the upright.
    paintShape(p, cross.simplified(), palm, 1.0);
    inside(p, cross, [&] {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(shade(palm, 0.7), 0.9));
        for (double y : {5.0, 24.0, 30.0, 35.0})
            p.drawLine(QPointF(16, y), QPointF(24, y + 2));
        for (double x : {9.0, 29.0})
            p.drawLine(QPointF(x, 10), QPointF(x + 2, 18));
        p.drawLine(QPointF(20, 1), QPointF(20, 39));
    });
}

// A daffodil: a yellow trumpet in a star of paler petals, on its stem.
void daffodil(QPainter& p)
{
    line(p, QColor(60, 140, 60), 2.4, {QPointF(22, 39.5), QPointF(22, 22), QPointF(18, 17)});
    leaf(p, QPointF(24, 39.5), QPointF(34, 18), 4, QColor(70, 150, 60));
    QPainterPath petals;
    // Each petal is one pointed smoothPath, turned in 60 degree steps about (16, 15). The six
    // petals are simplified into a single star outline.
    for (int k = 0; k < 6; ++k) {
        QTransform t;
        t.translate(16, 15);
        t.rotate(k * 60);
        petals.addPath(t.map(smoothPath({{0, 0}, {4, -5}, {0, -13}, {-4, -5}})));
    }
    paintShape(p, petals.simplified(), QColor(252, 236, 120), 0.9);
    // The trumpet is an ellipse united with a four-sided flare toward the right. The ellipse
    // painted last at x = 23 to 28 is its open mouth.
    paintShape(p, ellipse(10.5, 10.5, 11, 9).united(polygon({{14, 11}, {26, 7}, {26, 19}, {14, 19}})),
               QColor(246, 170, 30), 0.9);
    paintShape(p, ellipse(23, 6.5, 5, 13), QColor(250, 190, 40), 0.9);
}

// Pussy willow: a twig of soft grey catkins, brought in at Easter.
void pussyWillow(QPainter& p)
{
    const QColor twig(110, 70, 40), catkin(214, 214, 206);
    QPainterPath stem;
    stem.moveTo(8, 39.5);
    stem.cubicTo(14, 28, 20, 16, 32, 1);
    p.setPen(QPen(twig, 2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(stem);
    line(p, twig, 1.6, {QPointF(15, 25), QPointF(6, 15), QPointF(4, 8)});
    // Each catkin is an ellipse turned about its own point by the paired angle. A small brown
    // triangle is placed at its back end (negative x) in the same turned frame.
    for (const auto& [at, angle] :
         {std::pair{QPointF(11, 31), 40.0}, std::pair{QPointF(18, 21), 50.0}, std::pair{QPointF(24, 12), 55.0},
          std::pair{QPointF(30, 4), 60.0}, std::pair{QPointF(8, 18), -45.0}, std::pair{QPointF(5, 9), -20.0},
          std::pair{QPointF(21, 26), 120.0}, std::pair{QPointF(27, 17), 125.0}}) {
        QTransform t;
        t.translate(at.x(), at.y());
        t.rotate(angle);
        paintShape(p, t.map(ellipse(-3, -2.3, 7, 4.6)), catkin, 0.8);
        paintShape(p, t.map(polygon({{-3.5, -1.4}, {-1.5, 0}, {-3.5, 1.4}})), QColor(150, 80, 50), 0.4);
    }
}

// An Easter bonnet: a straw hat with a ribbon and spring flowers.
void bonnet(QPainter& p)
{
    const QColor hat(240, 214, 140), ribbon(150, 90, 200);
    paintShape(p, ellipse(1, 20, 38, 14), hat, 1.0);
    QPainterPath crown;
    crown.moveTo(9, 27);
    // closeSubpath() joins the curve back across y = 27, so the crown is a closed dome sitting on
    // the brim ellipse.
    crown.cubicTo(8, 10, 32, 10, 31, 27);
    crown.closeSubpath();
    paintShape(p, crown, shade(hat, 1.05), 1.0);
    inside(p, crown, [&] {
        p.setBrush(ribbon);
        p.drawRect(QRectF(0, 20, 40, 5));
    });
    // The ribbon's tail hangs from the right of the crown down past the brim.
    paintShape(p, smoothPath({{30, 24}, {36, 30}, {33, 39}, {30, 30}}), ribbon, 0.7);
    for (const auto& [at, colour] :
         {std::pair{QPointF(12, 19), QColor(250, 120, 150)}, std::pair{QPointF(17, 17), QColor(252, 236, 120)},
          std::pair{QPointF(22, 18.5), QColor(250, 250, 250)}}) {
        // Each flower has five petals of radius 1.7, set 2 units from its centre at 72 degree
        // steps, with a small centre painted on top.
        for (int k = 0; k < 5; ++k) {
            const double a = k * 2 * M_PI / 5;
            paintShape(p, circle(at + QPointF(std::cos(a), std::sin(a)) * 2, 1.7), colour, 0.4);
        }
        paintShape(p, circle(at, 1.2), QColor(240, 170, 40), 0);
    }
}

} // namespace

bool drawEasterThing(QPainter& p, const QString& name)
{
    // The table is a function-local static, so it is built once on the first call and reused after
    // that. Each lowercase name maps to one drawing function above.
    static const NamedDrawings all{
        {QStringLiteral("egg"), standingEgg},         {QStringLiteral("eggcup"), eggCup},
        {QStringLiteral("bowegg"), bowEgg},           {QStringLiteral("twoeggs"), twoEggs},
        {QStringLiteral("dyebowl"), dyeBowl},         {QStringLiteral("jewelledegg"), jewelledEgg},
        {QStringLiteral("bunnyegg"), bunnyEgg},       {QStringLiteral("spoonrace"), spoonRace},
        {QStringLiteral("grassegg"), grassEgg},       {QStringLiteral("eggtree"), eggTree},
        {QStringLiteral("hillroll"), hillRoll},       {QStringLiteral("eggbox"), eggBox},
        {QStringLiteral("paintingegg"), paintingEgg}, {QStringLiteral("wreath"), wreath},
        {QStringLiteral("sweetjar"), sweetJar},       {QStringLiteral("basket"), basket},
        {QStringLiteral("flowerpot"), flowerPot},     {QStringLiteral("egginhand"), eggInHand},
        {QStringLiteral("bunnytracks"), bunnyTracks}, {QStringLiteral("hotcrossbun"), hotCrossBun},
        {QStringLiteral("palmcross"), palmCross},     {QStringLiteral("daffodil"), daffodil},
        {QStringLiteral("pussywillow"), pussyWillow}, {QStringLiteral("bonnet"), bonnet},
    };
    // The result is whatever drawNamed returns for this table and name.
    return drawNamed(all, p, name);
}

} // namespace datagen::art
