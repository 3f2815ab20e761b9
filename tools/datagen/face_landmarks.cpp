/*
 * Draws landmarks, old and new, as small pictures on coordinates that run from 0 to 40, each
 * picture a function of its own. The path builders near the top (box, roundArch, pointedArch,
 * onion, merlons) only return shapes. flat and line fill or stroke them unlit, while paintShape
 * gives the lit solids. Each landmark paints back to front, so later parts cover earlier ones, and
 * wraps any clip or transform in save and restore; the pen and brush set by flat and line stay set
 * afterwards. drawLandmark looks a name up in the table that landmarks() builds once.
 */
#include "face_landmarks.h"

#include "art.h"
#include "face_paint.h"

#include <QPainterPath>

#include <cmath>

namespace datagen::art
{

// The corners are rounded only when round is above zero; zero or less gives a plain rectangle.
QPainterPath box(double x, double y, double w, double h, double round)
{
    QPainterPath path;
    if (round > 0)
        path.addRoundedRect(QRectF(x, y, w, h), round, round);
    else
        path.addRect(QRectF(x, y, w, h));
    return path;
}

// Fills without a pen, so the shape keeps its exact outline. The NoPen and the brush stay set on
// the painter for the calls after it.
void flat(QPainter& p, const QPainterPath& path, const QColor& colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(path);
}

namespace
{

// Stones, roofs and glass: a few flat colours, mid tones that stand out from
// the light blocks these sets use, each lit by paintShape().
const QColor Sandstone(204, 172, 112), Limestone(214, 200, 168), Granite(150, 146, 136), Marble(232, 228, 214),
    Brick(168, 70, 48), Slate(74, 82, 98), Copper(64, 140, 120), Gold(226, 172, 40), Opening(54, 44, 38),
    Grass(104, 150, 76), Water(70, 136, 200), Wood(140, 94, 54);

// A doorway or an arcade's opening: straight sides under a round top.
QPainterPath roundArch(double x, double top, double w, double bottom)
{
    // The straight sides end at top + w/2, where the semicircle in the w-wide square begins. For
    // example, roundArch(14, 16, 12, 39) rises from 39 to 22 and peaks at 16.
    QPainterPath path;
    path.moveTo(x, bottom);
    path.lineTo(x, top + w / 2);
    // The arc starts at the square's left end, 180 degrees, and sweeps −180 through the top to its
    // right end.
    path.arcTo(QRectF(x, top, w, w), 180, -180);
    path.lineTo(x + w, bottom);
    path.closeSubpath();
    return path;
}

// A Gothic opening: straight sides under a pointed top.
QPainterPath pointedArch(double x, double top, double w, double bottom)
{
    QPainterPath path;
    path.moveTo(x, bottom);
    // The sides rise to 0.8 w below the top, and two quadratics meet at the apex in the middle.
    // With w = 7 and top 28, as in the cathedral's door, the sides end at 33.6.
    path.lineTo(x, top + w * 0.8);
    path.quadTo(x, top + w * 0.15, x + w / 2, top);
    path.quadTo(x + w, top + w * 0.15, x + w, top + w * 0.8);
    path.lineTo(x + w, bottom);
    path.closeSubpath();
    return path;
}

// An onion dome standing on `base`, `w` wide and `h` high, with its spike.
QPainterPath onion(double cx, double base, double w, double h)
{
    // The foot is 0.64 w wide. The control points swing out to 0.8 w from the centre, so the bulge
    // is wider than the foot, and both curves meet at the tip, h above the base.
    QPainterPath path;
    path.moveTo(cx - w * 0.32, base);
    path.cubicTo(cx - w * 0.8, base - h * 0.3, cx - w * 0.45, base - h * 0.72, cx, base - h);
    path.cubicTo(cx + w * 0.45, base - h * 0.72, cx + w * 0.8, base - h * 0.3, cx + w * 0.32, base);
    path.closeSubpath();
    return path;
}

void line(QPainter& p, const QPointF& a, const QPointF& b, const QColor& colour, double width)
{
    // Flat caps end the stroke exactly at a and b. The brush is cleared, and the pen stays set
    // after the call.
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    p.drawLine(a, b);
}

// Battlements along a wall's top edge from x0 to x1: merlons `w` wide.
QPainterPath merlons(double x0, double x1, double top, double w, double h)
{
    QPainterPath path;
    // Merlons start at x0 and repeat every 2w, leaving gaps of w between them. The 0.01 still
    // admits a merlon whose edge lands just past x1 through rounding. merlons(14, 29, 8.5, 2.1,
    // 2.8) gives four, at 14, 18.2, 22.4 and 26.6.
    for (double x = x0; x + w <= x1 + 0.01; x += w * 2)
        path.addRect(QRectF(x, top, w, h));
    return path;
}

// ---------------------------------------------------------------- history

void pyramids(QPainter& p)
{
    // Paints one pyramid lit whole, then lays a translucent dark triangle from the apex over the
    // right part of the base for the shaded face. That triangle's inner corner lies 0.15 of the
    // half-width right of the apex.
    auto pyramid = [&](double apex, double top, double half, const QColor& stone) {
        const QPainterPath whole = polygon({QPointF(apex, top), QPointF(apex + half, 36), QPointF(apex - half, 36)});
        paintShape(p, whole, stone, 0.8);
        flat(p, polygon({QPointF(apex, top), QPointF(apex + half, 36), QPointF(apex + half * 0.15, 36)}),
             QColor(60, 30, 0, 70));
    };
    // The far pyramid, smaller and slightly darker, goes first, so the near one covers its left
    // side.
    pyramid(30, 15, 10.5, shade(Sandstone, 0.92));
    pyramid(16, 4, 16, Sandstone);
    // A strip of sand along the foot, over both bases.
    paintShape(p, box(0, 35.5, 40, 3.5), QColor(222, 196, 140), 0.5);
}

void stepPyramid(QPainter& p)
{
    const QColor stone(172, 164, 132);
    for (int k = 0; k < 5; ++k) {
        // Five tiers, each 6.5 narrower and 5.2 high: widths 38, 31.5, 25, 18.5 and 12, with tops
        // from 32.8 up to 12, each 3% darker than the one below.
        const double w = 38 - k * 6.5, y = 38 - (k + 1) * 5.2;
        paintShape(p, box(20 - w / 2, y, w, 5.2), shade(stone, 1 - k * 0.03), 0.7);
    }
    // A lighter stair up the middle, with tread lines every 1.6 units.
    flat(p, box(17, 12, 6, 26), shade(stone, 1.25));
    for (double y = 13; y < 38; y += 1.6)
        line(p, QPointF(17, y), QPointF(23, y), shade(stone, 0.7), 0.45);
    // The shrine on top, with its cap and a dark doorway.
    paintShape(p, box(13, 4, 14, 8.5), shade(stone, 0.95), 0.7);
    paintShape(p, box(12, 2, 16, 2.6), shade(stone, 0.75), 0.6);
    flat(p, box(18, 7, 4, 5.5), Opening);
}

void colosseum(QPainter& p)
{
    // The outer wall steps down from left to right through tops at 8, 13, 18 and 23, showing the
    // tiers from the side.
    const QPainterPath wall =
        polygon({QPointF(2, 37), QPointF(2, 8), QPointF(22, 8), QPointF(22, 13), QPointF(27, 13), QPointF(27, 18),
                 QPointF(32, 18), QPointF(32, 23), QPointF(38, 23), QPointF(38, 37)});
    paintShape(p, wall, QColor(212, 186, 136), 0.8);
    // Each row's arches stop at limit, so they stay inside the lower part of the stepped wall.
    struct Row {
        double top, limit;
    };
    for (const Row& row : {Row{10.5, 21}, Row{19, 31}, Row{27.5, 37}}) {
        // Arches 4.2 wide every 5.9 units, for as long as the arch ends by limit. The top row,
        // with limit 21, gets three, at 3.8, 9.7 and 15.6; the middle row gets four and the bottom
        // row five.
        for (double x = 3.8; x + 4.2 <= row.limit; x += 5.9)
            flat(p, roundArch(x, row.top, 4.2, row.top + 6.5), Opening);
        // A cornice line under each row of arches.
        line(p, QPointF(2, row.top + 7.3), QPointF(row.limit, row.top + 7.3), QColor(150, 120, 80), 0.8);
    }
}

void leaningTower(QPainter& p)
{
    p.save();
    // The painter moves to the tower's foot at (19, 37.5) and turns 8 degrees, so a tower drawn
    // upward from the origin leans about its foot.
    p.translate(19, 37.5);
    p.rotate(8);
    paintShape(p, box(-6, -30, 12, 30), Marble, 0.9);
    paintShape(p, box(-4.5, -35, 9, 5.2), Marble, 0.8);
    // Six galleries 4.8 apart, each with a cornice line and windows every 3 units.
    for (int k = 0; k < 6; ++k) {
        const double y = -29 + k * 4.8;
        line(p, QPointF(-6, y), QPointF(6, y), QColor(150, 140, 120), 0.7);
        for (double x = -4.5; x < 5; x += 3)
            flat(p, box(x, y + 1.2, 1.4, 2.6), QColor(120, 110, 96));
    }
    // The transform is restored before the grass, so the ground stays level.
    p.restore();
    paintShape(p, box(6, 36.5, 26, 2.8), Grass, 0.5);
}

void clockTower(QPainter& p)
{
    paintShape(p, box(14.5, 16, 11, 23.5), Sandstone, 0.8);
    // Three dark recesses run down the shaft below the clock stage.
    for (double x : {16.5, 19.3, 22.1})
        flat(p, box(x, 19, 1.4, 18), shade(Sandstone, 0.6));
    paintShape(p, box(13, 7.5, 14, 10), shade(Sandstone, 1.05), 0.8);
    // A light clock face with two hands from its centre, then a slate spire and a gold finial.
    paintShape(p, circle(QPointF(20, 12.5), 4.6), QColor(248, 244, 228), 0.8);
    line(p, QPointF(20, 12.5), QPointF(20, 9.4), Opening, 0.9);
    line(p, QPointF(20, 12.5), QPointF(22.4, 13.6), Opening, 0.9);
    paintShape(p, polygon({QPointF(13.5, 7.8), QPointF(20, 0), QPointF(26.5, 7.8)}), Slate, 0.7);
    flat(p, box(19.4, 0, 1.2, 2), Gold);
}

void eiffelTower(QPainter& p)
{
    // The outline sweeps up both legs to a top 2.8 wide at y 3. A single quadratic cuts the arch
    // between the legs.
    QPainterPath tower;
    tower.moveTo(3, 39);
    tower.cubicTo(10, 30, 16.5, 18, 18.6, 3);
    tower.lineTo(21.4, 3);
    tower.cubicTo(23.5, 18, 30, 30, 37, 39);
    tower.lineTo(29, 39);
    tower.quadTo(20, 25, 11, 39);
    tower.closeSubpath();
    const QColor iron(128, 92, 58);
    paintShape(p, tower, iron, 0.7);
    p.save();
    // Diagonal lattice lines every 3 units, lighter than the iron, are clipped to the outline;
    // restore ends the clip before the platforms are drawn.
    p.setClipPath(tower);
    for (double y = 6; y < 39; y += 3)
        line(p, QPointF(0, y), QPointF(40, y + 3), shade(iron, 1.35), 0.45);
    p.restore();
    // Two platforms across the tower, then the mast.
    paintShape(p, box(9, 27, 22, 2.4), shade(iron, 0.8), 0.5);
    paintShape(p, box(14, 15, 12, 2), shade(iron, 0.8), 0.5);
    flat(p, box(19.3, 0, 1.4, 4), shade(iron, 0.7));
}

void windmill(QPainter& p)
{
    paintShape(p, polygon({QPointF(12, 39), QPointF(15, 15), QPointF(25, 15), QPointF(28, 39)}), QColor(232, 220, 190),
               0.8);
    // A round-arched door and a small window in the tapering body.
    flat(p, roundArch(17.8, 31, 4.4, 39), Opening);
    flat(p, box(18.5, 21, 3, 3.5), Opening);
    QPainterPath cap;
    cap.moveTo(13.5, 16.5);
    cap.quadTo(20, 6, 26.5, 16.5);
    cap.closeSubpath();
    paintShape(p, cap, QColor(150, 62, 42), 0.7);
    // Each of the four sails is drawn in its own frame about the hub, turned 35 + 90k degrees.
    // Each has a cloth panel beside the arm from 2.5 out, lattice lines every 3 units, and the
    // stock along the arm's axis on top.
    const QPointF hub(20, 12.5);
    for (int k = 0; k < 4; ++k) {
        p.save();
        p.translate(hub);
        p.rotate(35 + k * 90);
        paintShape(p, box(2.5, 0.4, 15.5, 4.8), QColor(240, 234, 216), 0.7);
        p.setPen(QPen(Wood, 0.6));
        for (double x = 5.5; x < 18; x += 3)
            p.drawLine(QPointF(x, 0.4), QPointF(x, 5.2));
        paintShape(p, box(0, -0.7, 18, 1.4), Wood, 0.4);
        p.restore();
    }
    // The hub goes last, over the inner ends of all four stocks.
    paintShape(p, circle(hub, 1.8), Opening, 0.5);
}

void lighthouse(QPainter& p)
{
    // The two beams are one path, each narrowing to the lamp at x 16 and 24. They go first, so the
    // tower and lamp cover their inner ends.
    QPainterPath beam = polygon({QPointF(16, 7), QPointF(0, 2.5), QPointF(0, 11.5)});
    beam.addPath(polygon({QPointF(24, 7), QPointF(40, 2.5), QPointF(40, 11.5)}));
    flat(p, beam, QColor(255, 214, 80, 170));
    QPainterPath rock;
    rock.moveTo(6, 40);
    rock.cubicTo(7, 34, 12, 33, 20, 34);
    rock.cubicTo(28, 33, 33, 34, 34, 40);
    rock.closeSubpath();
    paintShape(p, rock, Granite, 0.6);
    const QPainterPath tower = polygon({QPointF(13.5, 36), QPointF(16, 12), QPointF(24, 12), QPointF(26.5, 36)});
    paintShape(p, tower, QColor(246, 244, 238), 0.8);
    p.save();
    p.setClipPath(tower);
    // Two red bands clipped to the tapering tower, so their ends follow its sides.
    for (double y : {14.5, 24.5})
        flat(p, box(10, y, 20, 5), QColor(200, 40, 40));
    p.restore();
    paintShape(p, box(14, 10, 12, 2.4), Slate, 0.5);
    // The lamp room, its glazing bar, then the red cap.
    paintShape(p, box(16.5, 4.5, 7, 5.8), QColor(255, 222, 100), 0.6);
    line(p, QPointF(20, 4.5), QPointF(20, 10.3), Slate, 0.7);
    QPainterPath dome;
    dome.moveTo(15.8, 5);
    dome.quadTo(20, -1.5, 24.2, 5);
    dome.closeSubpath();
    paintShape(p, dome, QColor(200, 40, 40), 0.6);
    flat(p, roundArch(18.6, 29, 2.8, 36), Opening);
}

void pagoda(QPainter& p)
{
    const QColor wall(178, 46, 36), roof(40, 92, 88);
    paintShape(p, box(5, 37, 30, 2.6), Limestone, 0.5);
    // Five storeys. The roof narrows by 5 and rises by 6.6 per storey, and the wall under each
    // roof is 12 narrower than it. The bottom storey has a wall 24 wide from y 33 to 37.2, under
    // eaves from x 2 to 38.
    for (int k = 0; k < 5; ++k) {
        const double rw = 36 - k * 5, bw = rw - 12, yb = 37.2 - k * 6.6;
        paintShape(p, box(20 - bw / 2, yb - 4.2, bw, 4.2), wall, 0.5);
        const double l = 20 - rw / 2, r = 20 + rw / 2;
        // Each eave turns up at its two tips and is drawn after its own wall. The next storey's
        // wall, drawn later, covers the middle of this eave's top edge.
        QPainterPath eaves;
        eaves.moveTo(l, yb - 5.6);
        eaves.quadTo(l + 1.5, yb - 3.7, l + 4, yb - 3.9);
        eaves.lineTo(r - 4, yb - 3.9);
        eaves.quadTo(r - 1.5, yb - 3.7, r, yb - 5.6);
        eaves.lineTo(r - 5, yb - 7);
        eaves.lineTo(l + 5, yb - 7);
        eaves.closeSubpath();
        paintShape(p, eaves, roof, 0.6);
    }
    // A gold finial with two rings on the top roof.
    paintShape(p, strokes({{QPointF(20, 0.5), QPointF(20, 5)}}, 1.4), Gold, 0.4);
    for (double y : {1.8, 3.4})
        flat(p, box(18.6, y, 2.8, 0.7), Gold);
}

void onionDomes(QPainter& p)
{
    const QColor brick(176, 66, 48);
    // Fills the dome, then draws slanted stripes 3.2 apart, clipped to it. Each stripe leans right
    // by 0.8 of the box height, so they start one box height to the left of the box to leave no
    // unstriped corner at its lower left.
    auto striped = [&](const QPainterPath& dome, const QColor& a, const QColor& b) {
        paintShape(p, dome, a, 0.7);
        p.save();
        p.setClipPath(dome);
        const QRectF r = dome.boundingRect();
        p.setPen(QPen(b, 1.6));
        for (double x = r.left() - r.height(); x < r.right(); x += 3.2)
            p.drawLine(QPointF(x, r.bottom()), QPointF(x + r.height() * 0.8, r.top()));
        p.restore();
    };
    // The lower hall with four arched openings, then the central tower with its copper spire and a
    // small gold onion.
    paintShape(p, box(4, 28, 32, 11), brick, 0.7);
    for (double x : {7.5, 15.0, 22.5, 30.0})
        flat(p, roundArch(x, 31, 2.6, 39), QColor(250, 240, 220));
    paintShape(p, box(16.5, 12, 7, 17), brick, 0.7);
    paintShape(p, polygon({QPointF(16, 12.5), QPointF(20, 3), QPointF(24, 12.5)}), Copper, 0.6);
    paintShape(p, onion(20, 3.5, 4, 3.5), Gold, 0.5);
    // Drums under the two side domes. The striped domes then sit on them, red and white on the
    // left and green and gold on the right, with gold spikes on their tips.
    for (double cx : {9.0, 31.0})
        paintShape(p, box(cx - 3.5, 19, 7, 10), brick, 0.7);
    striped(onion(9, 19.5, 11, 13), QColor(214, 40, 40), QColor(250, 244, 230));
    striped(onion(31, 19.5, 11, 13), QColor(40, 140, 80), QColor(250, 210, 60));
    flat(p, box(8.5, 3.5, 1, 3.5), Gold);
    flat(p, box(30.5, 3.5, 1, 3.5), Gold);
}

void greatWall(QPainter& p)
{
    // The hills go first, so the wall and its tower stand in front of them.
    QPainterPath hills;
    hills.moveTo(0, 26);
    hills.quadTo(9, 12, 18, 22);
    hills.quadTo(27, 12, 40, 18);
    hills.lineTo(40, 40);
    hills.lineTo(0, 40);
    hills.closeSubpath();
    paintShape(p, hills, Grass, 0.6);
    const QColor stone(196, 176, 136);
    // The wall is a band whose top edge runs from (0, 33) up to (22, 26) and down to (40, 29).
    QPainterPath wall =
        polygon({QPointF(0, 33), QPointF(22, 26), QPointF(40, 29), QPointF(40, 35), QPointF(22, 32), QPointF(0, 39)});
    paintShape(p, wall, stone, 0.7);
    // The crenels of the left run sit on that edge, which falls 7 units over 22. At x = 12 the top
    // is at about 29.2.
    for (double x = 1; x < 21; x += 3.2) {
        const double y = 33 - x * 7.0 / 22;
        flat(p, box(x, y - 2, 1.7, 2.3), shade(stone, 0.82));
    }
    // On the right run the edge drops back 3 units over 18 from x 22.
    for (double x = 24; x < 40; x += 3.2) {
        const double y = 26 + (x - 22) * 3.0 / 18;
        flat(p, box(x, y - 2, 1.7, 2.3), shade(stone, 0.82));
    }
    // The watchtower stands over the wall, with merlons and two arched windows.
    paintShape(p, box(14, 11, 15, 19), stone, 0.8);
    paintShape(p, merlons(14, 29, 8.5, 2.1, 2.8), stone, 0.5);
    flat(p, roundArch(16.5, 15, 3.2, 21), Opening);
    flat(p, roundArch(23.3, 15, 3.2, 21), Opening);
}

void stonehenge(QPainter& p)
{
    QPainterPath ground;
    // The ground ellipse runs past both sides of the box, so its edge curves only gently across
    // it.
    ground.addEllipse(QRectF(-4, 33, 48, 10));
    paintShape(p, ground, Grass, 0.5);
    // Every stone is a rounded granite rectangle painted in call order, so each lintel drawn after
    // its uprights lies on top of them.
    auto stone = [&](double x, double y, double w, double h) {
        QPainterPath s;
        s.addRoundedRect(QRectF(x, y, w, h), 1.2, 1.2);
        paintShape(p, s, Granite, 0.8);
    };
    // The large trilithon: two uprights and their lintel.
    stone(12, 12, 5.5, 25);
    stone(22.5, 12, 5.5, 25);
    stone(10.5, 8, 19, 5);
    // A smaller trilithon at the left and a single upright at the right.
    stone(1, 20, 4.5, 17);
    stone(7.5, 20, 4.5, 17);
    stone(0, 16.5, 13, 4.3);
    stone(28.5, 21, 4.5, 16);
    p.save();
    // A leaning stone, turned −14 degrees about its foot at (36, 37) and drawn upward from the
    // origin.
    p.translate(36, 37);
    p.rotate(-14);
    stone(-2.5, -16, 4.5, 16);
    p.restore();
    // A fallen stone lying along the ground.
    stone(30, 33.5, 10, 3.8);
}

// A stone bridge of one broad arch over a canal, its arcade roofed on top.
void archBridge(QPainter& p)
{
    const QColor stone(222, 208, 176);
    paintShape(p, box(0, 32, 40, 8), Water, 0.4);
    QPainterPath bridge;
    // The deck curves up between the banks, and the inner quadratic from (33, 33) back to (7, 33)
    // cuts the arch's opening out of the same path.
    bridge.moveTo(0, 33);
    bridge.lineTo(0, 24);
    bridge.quadTo(20, 14, 40, 24);
    bridge.lineTo(40, 33);
    bridge.lineTo(33, 33);
    bridge.quadTo(20, 18, 7, 33);
    bridge.closeSubpath();
    paintShape(p, bridge, stone, 0.8);
    // The roofed arcade on top has openings every 4.4 units and a tiled gable above it.
    paintShape(p, box(9, 11, 22, 9), stone, 0.7);
    for (double x = 11.5; x < 29; x += 4.4)
        flat(p, roundArch(x, 13, 2.6, 19.5), Opening);
    paintShape(p, polygon({QPointF(7.5, 11.5), QPointF(20, 5), QPointF(32.5, 11.5)}), QColor(176, 84, 56), 0.6);
    // A small ledge at each end of the bridge.
    paintShape(p, box(3, 22.5, 6, 2), shade(stone, 0.85), 0.4);
    paintShape(p, box(31, 22.5, 6, 2), shade(stone, 0.85), 0.4);
}

void triumphalArch(QPainter& p)
{
    const QColor stone(210, 192, 152);
    // The body, the attic and a darker cornice between them, then the central arch, 12 wide.
    paintShape(p, box(4, 10, 32, 29), stone, 0.9);
    paintShape(p, box(6, 3.5, 28, 6.8), stone, 0.8);
    paintShape(p, box(3, 9.2, 34, 2.2), shade(stone, 0.8), 0.5);
    flat(p, roundArch(14, 16, 12, 39), Opening);
    // On each side, a recessed panel above and a taller one below, both darker than the stone.
    for (double x : {6.5, 28.5}) {
        flat(p, box(x, 14, 5, 8), shade(stone, 0.78));
        flat(p, box(x, 26, 5, 10), shade(stone, 0.86));
    }
}

void aqueduct(QPainter& p)
{
    const QColor stone(198, 156, 104);
    // Three tall arches are subtracted from the wall rather than painted dark, so whatever lies
    // behind shows through them.
    QPainterPath wall = box(0, 5, 40, 34);
    for (double x : {2.5, 15.0, 27.5})
        wall = wall.subtracted(roundArch(x, 20, 10, 40));
    paintShape(p, wall, stone, 0.8);
    // The upper tier of five small arches, 5 wide every 7.6 units, is painted as dark openings.
    for (double x = 1.6; x < 39; x += 7.6)
        flat(p, roundArch(x, 9, 5, 17.5), Opening);
    // The water channel along the top, and a string course between the tiers.
    paintShape(p, box(0, 3.2, 40, 2.6), shade(stone, 0.85), 0.5);
    line(p, QPointF(0, 19), QPointF(40, 19), shade(stone, 0.7), 0.8);
}

void cathedral(QPainter& p)
{
    const QColor stone(176, 168, 152);
    // Two towers with slate spires and lancet windows; the nave front between them is drawn after,
    // over their inner edges.
    for (double x : {5.0, 26.0}) {
        paintShape(p, box(x, 10, 9, 29), stone, 0.8);
        paintShape(p, polygon({QPointF(x - 0.5, 10.5), QPointF(x + 4.5, 0), QPointF(x + 9.5, 10.5)}), Slate, 0.6);
        flat(p, pointedArch(x + 3.3, 14, 2.4, 23), Opening);
    }
    paintShape(p, polygon({QPointF(14, 39), QPointF(14, 16), QPointF(20, 9), QPointF(26, 16), QPointF(26, 39)}), stone,
               0.8);
    // The rose window: four lines through its centre at 45-degree steps give eight spokes.
    paintShape(p, circle(QPointF(20, 20.5), 3.8), QColor(60, 90, 170), 0.7);
    p.setPen(QPen(stone, 0.6));
    for (int k = 0; k < 4; ++k) {
        const double a = k * M_PI / 4;
        p.drawLine(QPointF(20 - 3.8 * std::cos(a), 20.5 - 3.8 * std::sin(a)),
                   QPointF(20 + 3.8 * std::cos(a), 20.5 + 3.8 * std::sin(a)));
    }
    flat(p, pointedArch(16.5, 28, 7, 39), Opening);
}

void stupa(QPainter& p)
{
    const QColor white(244, 240, 228);
    // Prayer-flag strings run from the spire at (20, 5) out to both lower corners.
    p.setPen(QPen(QColor(120, 110, 100), 0.5));
    p.drawLine(QPointF(20, 5), QPointF(1, 30));
    p.drawLine(QPointF(20, 5), QPointF(39, 30));
    static const QColor flags[] = {QColor(30, 90, 200), QColor(250, 250, 250), QColor(220, 40, 40), QColor(40, 160, 70),
                                   QColor(250, 200, 0)};
    // Five flags along each string, at t from 0.3 to 0.9 of its length. The right string takes the
    // colours in reverse order, so the two sides mirror each other. The first left flag sits at x
    // 13.3, y 12.5.
    for (int k = 0; k < 5; ++k) {
        const double t = 0.3 + k * 0.15;
        flat(p, box(20 - 19 * t - 1, 5 + 25 * t, 2, 2.2), flags[k]);
        flat(p, box(20 + 19 * t - 1, 5 + 25 * t, 2, 2.2), flags[4 - k]);
    }
    // Two terraces, then the dome drawn over the upper one.
    paintShape(p, box(3, 34, 34, 5), white, 0.7);
    paintShape(p, box(6.5, 30.5, 27, 3.8), white, 0.7);
    QPainterPath dome;
    dome.moveTo(8, 31);
    dome.cubicTo(8, 15.5, 32, 15.5, 32, 31);
    dome.closeSubpath();
    paintShape(p, dome, white, 0.8);
    // The gold block above the dome with two dark marks, then the tapering spire.
    paintShape(p, box(15.5, 14.5, 9, 5.5), Gold, 0.6);
    flat(p, box(16.8, 16.2, 2.6, 1.3), Opening);
    flat(p, box(20.6, 16.2, 2.6, 1.3), Opening);
    paintShape(p, polygon({QPointF(16.8, 14.8), QPointF(19, 4), QPointF(21, 4), QPointF(23.2, 14.8)}), Gold, 0.6);
    // Rings across the spire every 2.2 units, and the tip on top.
    for (double y = 6.5; y < 14; y += 2.2)
        line(p, QPointF(16, y), QPointF(24, y), shade(Gold, 0.6), 0.5);
    paintShape(p, polygon({QPointF(17, 4.4), QPointF(20, 0.5), QPointF(23, 4.4)}), Gold, 0.5);
}

void towerBridge(QPainter& p)
{
    const QColor stone(204, 194, 170), blue(110, 160, 206);
    paintShape(p, box(0, 34, 40, 6), Water, 0.4);
    // Two curves in one path, each a separate subpath begun by moveTo, rising from the banks to
    // the towers.
    QPainterPath chains;
    chains.moveTo(0, 22);
    chains.quadTo(4, 21, 6, 13);
    chains.moveTo(40, 22);
    chains.quadTo(36, 21, 34, 13);
    p.setPen(QPen(blue, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(chains);
    // The lower deck and the upper walkway.
    paintShape(p, box(0, 24, 40, 2.6), blue, 0.5);
    paintShape(p, box(13, 9.5, 14, 3.6), blue, 0.5);
    // Two towers with slate roofs, each with a pointed arch at the deck and a window above.
    for (double x : {6.0, 26.0}) {
        paintShape(p, box(x, 8, 8, 27), stone, 0.8);
        paintShape(p, polygon({QPointF(x - 0.5, 8.5), QPointF(x + 4, 1.5), QPointF(x + 8.5, 8.5)}), Slate, 0.6);
        flat(p, pointedArch(x + 2.5, 27.5, 3, 34.5), Opening);
        flat(p, pointedArch(x + 2.8, 13.5, 2.4, 20), Opening);
    }
}

void pueblo(QPainter& p)
{
    const QColor adobe(196, 138, 92);
    // Two rails leaning 1 unit right at the top, with rungs every 2.2 units. The pen stays set
    // after the call.
    auto ladder = [&](double x, double top, double bottom) {
        p.setPen(QPen(Wood, 0.9, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(x, bottom), QPointF(x + 1, top));
        p.drawLine(QPointF(x + 3.4, bottom), QPointF(x + 4.4, top));
        for (double y = top + 1.5; y < bottom; y += 2.2)
            p.drawLine(QPointF(x + 0.2, y), QPointF(x + 4.2, y));
    };
    struct Block {
        double x, y, w, h;
    };
    // Three blocks, from the widest at the bottom to the narrowest on top, each with beam ends
    // every 4 units under its top edge.
    for (const Block& b : {Block{1, 26, 38, 13}, Block{3, 16.5, 25, 10}, Block{6, 8, 13, 9}}) {
        paintShape(p, box(b.x, b.y, b.w, b.h), adobe, 0.8);
        for (double x = b.x + 1.5; x < b.x + b.w - 1; x += 4)
            flat(p, box(x, b.y + 1, 1.3, 1.1), shade(Wood, 0.8));
    }
    for (const Block& door : {Block{5, 31, 3.4, 5}, Block{15, 31, 3.4, 5}, Block{9, 20, 3, 4.5}, Block{21, 20, 3, 4.5},
                              Block{11, 11.5, 3, 4}})
        flat(p, box(door.x, door.y, door.w, door.h), Opening);
    // Ladders up to the second and third terraces.
    ladder(30, 19, 27);
    ladder(21, 3.5, 17);
}

// An open-air theatre of the Greeks seen from its stage: tiers of seats
// rising in a fan, wider at the top than at the orchestra.
void theatre(QPainter& p)
{
    const QColor stone(196, 180, 146);
    // Gives the two ends of a row of seats. At t = 0 the top row spans x 1 to 39 at y 7; at t = 1
    // the front row spans 11 to 29 at y 29.
    auto tierEdge = [](double t) { // t = 0 at the top row, 1 at the orchestra
        return std::pair{QPointF(1 + t * 10, 7 + t * 22), QPointF(39 - t * 10, 7 + t * 22)};
    };
    QPainterPath bowl;
    const auto [topLeft, topRight] = tierEdge(0);
    const auto [lowLeft, lowRight] = tierEdge(1);
    // The bowl's sides run from the front row to the top row. The back edge curves up towards (20,
    // 1), and the front edge curves towards (20, 25).
    bowl.moveTo(lowLeft);
    bowl.lineTo(topLeft);
    bowl.quadTo(20, 1, topRight.x(), topRight.y());
    bowl.lineTo(lowRight);
    bowl.quadTo(20, 25, lowLeft.x(), lowLeft.y());
    bowl.closeSubpath();
    paintShape(p, bowl, stone, 0.8);
    p.save();
    p.setClipPath(bowl);
    p.setPen(QPen(shade(stone, 0.62), 0.8));
    p.setBrush(Qt::NoBrush);
    // Seven row lines at t = k/8. Each bows up less the lower it is, with its control point 6 −
    // 0.5k above its ends.
    for (int k = 1; k < 8; ++k) {
        const auto [l, r] = tierEdge(k / 8.0);
        QPainterPath row;
        row.moveTo(l);
        row.quadTo(20, l.y() - 6 + k * 0.5, r.x(), r.y());
        p.drawPath(row);
    }
    // Four aisles run from near the orchestra to the top edge. Their offsets grow from 0.45 to 1.3
    // times the base value, so they fan out.
    for (double x : {-14.0, -6.0, 6.0, 14.0})
        p.drawLine(QPointF(20 + x * 0.45, 29), QPointF(20 + x * 1.3, 2));
    p.restore();
    // The orchestra, then the stage front with its arches.
    QPainterPath orchestra;
    orchestra.addEllipse(QPointF(20, 30), 9, 3.2);
    paintShape(p, orchestra, QColor(226, 214, 186), 0.6);
    paintShape(p, box(6, 32.5, 28, 6), shade(stone, 0.92), 0.7);
    for (double x = 9; x < 31; x += 5)
        flat(p, roundArch(x, 34, 2.2, 38.5), Opening);
}

void operaHouse(QPainter& p)
{
    const QColor shell(246, 244, 236), rib(170, 166, 156);
    paintShape(p, box(0, 35, 40, 5), Water, 0.4);
    paintShape(p, box(2, 29.5, 36, 5.8), QColor(196, 150, 128), 0.7);
    struct Sail {
        double x, w, tip;
    };
    // The four shells are drawn in list order, each over the one before. The last, whose tip is
    // highest at 5, comes out in front.
    for (const Sail& s : {Sail{2, 9, 16}, Sail{28, 7, 20}, Sail{20, 11, 11}, Sail{9, 14, 5}}) {
        QPainterPath sail;
        // Each shell rises from its foot at x on the podium to a tip w across, then falls steeply
        // to a back foot 2.5 beyond.
        sail.moveTo(s.x, 30);
        sail.quadTo(s.x + s.w * 0.2, s.tip + 5, s.x + s.w, s.tip);
        sail.quadTo(s.x + s.w + 1.6, s.tip + 9, s.x + s.w + 2.5, 30);
        sail.closeSubpath();
        paintShape(p, sail, shell, 0.9);
        p.setPen(QPen(rib, 0.5));
        p.setBrush(Qt::NoBrush);
        // Two ribs per shell, from 0.4 and 0.7 of the way across its foot up to its tip.
        for (double t : {0.4, 0.7}) {
            QPainterPath r;
            r.moveTo(s.x + s.w * t, 30);
            r.quadTo(s.x + s.w * (t + 0.1), s.tip + 8, s.x + s.w, s.tip + 0.5);
            p.drawPath(r);
        }
    }
}

void canalHouse(QPainter& p)
{
    // The stepped gable narrows from 22 wide in three steps to a top 5 wide.
    const QPainterPath house =
        polygon({QPointF(9, 39), QPointF(9, 14), QPointF(12, 14), QPointF(12, 10), QPointF(15, 10), QPointF(15, 6),
                 QPointF(17.5, 6), QPointF(17.5, 2.5), QPointF(22.5, 2.5), QPointF(22.5, 6), QPointF(25, 6),
                 QPointF(25, 10), QPointF(28, 10), QPointF(28, 14), QPointF(31, 14), QPointF(31, 39)});
    paintShape(p, house, Brick, 0.8);
    // A window: a light frame 0.6 wider all round, dark glass, and a light transom at half height.
    auto window = [&](double x, double y, double w, double h) {
        flat(p, box(x - 0.6, y - 0.6, w + 1.2, h + 1.2), QColor(246, 242, 232));
        flat(p, box(x, y, w, h), QColor(50, 60, 80));
        line(p, QPointF(x, y + h / 2), QPointF(x + w, y + h / 2), QColor(246, 242, 232), 0.5);
    };
    // Two floors of three windows, one in the gable, and two beside the green door.
    for (double y : {16.0, 23.0})
        for (double x : {12.0, 18.5, 25.0})
            window(x, y, 3, 4.5);
    window(18.5, 8, 3, 3.6);
    window(12, 30, 3, 4.5);
    window(25, 30, 3, 4.5);
    flat(p, box(18, 31, 4, 8), QColor(40, 80, 60));
}

void waterMill(QPainter& p)
{
    // The stream goes first, so the wheel's lower paddles dip in front of it.
    QPainterPath stream;
    stream.moveTo(14, 35);
    stream.quadTo(27, 33, 40, 35);
    stream.lineTo(40, 40);
    stream.lineTo(14, 40);
    stream.closeSubpath();
    paintShape(p, stream, Water, 0.4);
    // The mill house with its roof, a round-arched door and a window.
    paintShape(p, box(3, 18, 20, 20), QColor(196, 184, 160), 0.8);
    paintShape(p, polygon({QPointF(1, 19.5), QPointF(13, 7.5), QPointF(25, 19.5)}), QColor(150, 62, 42), 0.7);
    flat(p, roundArch(6.5, 27, 5, 38), Opening);
    flat(p, box(15, 23, 4, 4), Opening);
    // The wheel is a rim from radius 8.2 to 10 about the hub at (29, 26).
    const QPointF hub(29, 26);
    paintShape(p, circle(hub, 10).subtracted(circle(hub, 8.2)), Wood, 0.6);
    // Twelve paddles every 30 degrees, each drawn in a frame moved to the rim and turned to point
    // along its radius.
    for (int k = 0; k < 12; ++k) {
        const double a = k * M_PI / 6;
        const QPointF at(hub.x() + 10 * std::cos(a), hub.y() + 10 * std::sin(a));
        p.save();
        p.translate(at);
        p.rotate(a * 180 / M_PI);
        flat(p, box(-0.5, -1.6, 2.6, 3.2), shade(Wood, 0.8));
        p.restore();
        // Every third paddle gets a spoke, four in all, each turned 0.26 radians ahead so the
        // spokes fall between paddles.
        if (k % 3 == 0)
            line(p, hub, QPointF(hub.x() + 8.4 * std::cos(a + 0.26), hub.y() + 8.4 * std::sin(a + 0.26)), Wood, 1.2);
    }
    paintShape(p, circle(hub, 1.8), shade(Wood, 0.7), 0.4);
}

void domedCathedral(QPainter& p)
{
    const QColor terracotta(198, 96, 58), white(232, 228, 212), green(70, 120, 90);
    // The campanile at the left, then the nave front with round-arched windows every 6 units and a
    // green string course, then the drum with three round windows.
    paintShape(p, box(2, 9, 6, 30), white, 0.7);
    paintShape(p, box(1.5, 7.5, 7, 2), green, 0.4);
    flat(p, pointedArch(3.8, 12, 2.4, 18), Opening);
    paintShape(p, box(8, 25, 31, 14), white, 0.8);
    for (double x = 11; x < 37; x += 6)
        flat(p, roundArch(x, 29, 2.6, 35), Opening);
    line(p, QPointF(8, 27), QPointF(39, 27), green, 0.8);
    paintShape(p, box(13, 17, 18, 8.5), white, 0.7);
    for (double x : {16.0, 21.0, 26.0})
        paintShape(p, circle(QPointF(x, 21), 1.3), Opening, 0.3);
    // The dome over the drum, white ribs from its top, and a lantern.
    QPainterPath dome;
    dome.moveTo(13, 17.5);
    dome.cubicTo(13.5, 9, 17.5, 5, 22, 4.5);
    dome.cubicTo(26.5, 5, 30.5, 9, 31, 17.5);
    dome.closeSubpath();
    paintShape(p, dome, terracotta, 0.8);
    p.setPen(QPen(white, 0.8));
    p.setBrush(Qt::NoBrush);
    // Three ribs in one path, each a subpath started from the top by moveTo.
    QPainterPath ribs;
    ribs.moveTo(22, 4.5);
    ribs.quadTo(17, 8, 16.5, 17.5);
    ribs.moveTo(22, 4.5);
    ribs.lineTo(22, 17.5);
    ribs.moveTo(22, 4.5);
    ribs.quadTo(27, 8, 27.5, 17.5);
    p.drawPath(ribs);
    paintShape(p, box(20.5, 1, 3, 4), white, 0.5);
}

void angkor(QPainter& p)
{
    const QColor stone(162, 146, 114);
    // One tower with a fixed bottom at 33. Its sides are straight for the lower 30% of its height,
    // then curve in to the tip at top; tower(20, 2, 9) has h = 31, so its sides are straight from
    // 33 up to 23.7. Horizontal tiers every 2.4 units are clipped to it.
    auto tower = [&](double cx, double top, double w) {
        const double bottom = 33, h = bottom - top;
        QPainterPath t;
        t.moveTo(cx - w / 2, bottom);
        t.lineTo(cx - w / 2, bottom - h * 0.3);
        t.cubicTo(cx - w / 2, top + h * 0.25, cx - w * 0.15, top, cx, top);
        t.cubicTo(cx + w * 0.15, top, cx + w / 2, top + h * 0.25, cx + w / 2, bottom - h * 0.3);
        t.lineTo(cx + w / 2, bottom);
        t.closeSubpath();
        paintShape(p, t, stone, 0.7);
        p.save();
        p.setClipPath(t);
        for (double y = top + 3; y < bottom - 2; y += 2.4)
            line(p, QPointF(cx - w, y), QPointF(cx + w, y), shade(stone, 0.68), 0.5);
        p.restore();
    };
    // The low outer towers first and the tallest in the middle last, so each inner tower covers
    // the one beside it.
    tower(4, 20, 6);
    tower(36, 20, 6);
    tower(11.5, 12, 7.5);
    tower(28.5, 12, 7.5);
    tower(20, 2, 9);
    // The terrace covers the towers' feet from 31 down and carries a row of dark openings every 4
    // units.
    paintShape(p, box(0, 31, 40, 8), shade(stone, 1.05), 0.8);
    for (double x = 2; x < 39; x += 4)
        flat(p, box(x, 33.5, 2, 3.5), Opening);
}

void obelisk(QPainter& p)
{
    const QColor granite(184, 116, 96);
    // Two plinths, the tapering shaft and its gold cap.
    paintShape(p, box(11, 35, 18, 4), Limestone, 0.6);
    paintShape(p, box(13.5, 32, 13, 3.2), Limestone, 0.6);
    paintShape(p, polygon({QPointF(16, 32), QPointF(17.5, 7.5), QPointF(22.5, 7.5), QPointF(24, 32)}), granite, 0.8);
    paintShape(p, polygon({QPointF(17.3, 7.8), QPointF(20, 1), QPointF(22.7, 7.8)}), Gold, 0.6);
    // Two columns of dark marks down the face, the right-hand marks set 1 unit lower.
    for (double y = 11; y < 30; y += 3.4) {
        flat(p, box(18.6, y, 1.2, 1.8), shade(granite, 0.55));
        flat(p, box(20.6, y + 1, 1.2, 1.2), shade(granite, 0.55));
    }
}

void ruins(QPainter& p)
{
    paintShape(p, box(1, 35.5, 38, 3.5), Limestone, 0.6);
    paintShape(p, box(3, 32.5, 34, 3.2), Limestone, 0.6);
    // A broken column gets a jagged top. Each column gets three flutes, 1.25 apart, and only whole
    // columns get a capital.
    auto column = [&](double x, double top, bool broken) {
        QPainterPath c;
        if (broken) {
            c = polygon({QPointF(x, 32.5), QPointF(x, top + 1.5), QPointF(x + 1.5, top), QPointF(x + 3, top + 1.8),
                         QPointF(x + 5, top + 0.5), QPointF(x + 5, 32.5)});
        } else {
            c = box(x, top, 5, 32.5 - top);
        }
        paintShape(p, c, Marble, 0.8);
        for (double fx = x + 1.25; fx < x + 5; fx += 1.25)
            line(p, QPointF(fx, top + 2), QPointF(fx, 32), QColor(180, 172, 150), 0.4);
        if (!broken)
            paintShape(p, box(x - 1, top - 1.6, 7, 1.8), Marble, 0.6);
    };
    // Two whole columns under the lintel, then two broken ones, shorter the further right they
    // stand.
    column(4, 11, false);
    column(13, 11, false);
    column(22, 19, true);
    column(31, 26, true);
    // The lintel spans the whole columns from x 2 to 20, with a line along it.
    paintShape(p, box(2, 6, 18, 3.6), Marble, 0.7);
    flat(p, box(2, 7.6, 18, 0.6), QColor(180, 172, 150));
}

// ---------------------------------------------------------------- today

void igloo(QPainter& p)
{
    const QColor ice(204, 224, 240), joint(110, 146, 180);
    // The dome of ice blocks goes first, then the joints between the blocks are clipped to it.
    QPainterPath dome;
    dome.moveTo(2, 35);
    dome.cubicTo(2, 9, 38, 9, 38, 35);
    dome.closeSubpath();
    paintShape(p, dome, ice, 0.8);
    p.save();
    p.setClipPath(dome);
    p.setPen(QPen(joint, 0.7));
    // Five courses of blocks, from y 30 upwards. Vertical joints 7 apart run 5 units down from
    // each course line, shifted half a block on odd rows so the joints alternate.
    for (int row = 0; row < 5; ++row) {
        const double y = 30 - row * 5;
        p.drawLine(QPointF(0, y), QPointF(40, y));
        for (double x = (row % 2) * 3.5; x < 40; x += 7)
            p.drawLine(QPointF(x, y), QPointF(x, y + 5));
    }
    p.restore();
    // The entrance tunnel, its dark door, then the snow along the ground.
    QPainterPath tunnel;
    tunnel.moveTo(13, 35);
    tunnel.cubicTo(13, 23, 27, 23, 27, 35);
    tunnel.closeSubpath();
    paintShape(p, tunnel, ice, 0.8);
    QPainterPath door;
    door.moveTo(16.5, 35);
    door.cubicTo(16.5, 27.5, 23.5, 27.5, 23.5, 35);
    door.closeSubpath();
    flat(p, door, QColor(40, 60, 90));
    paintShape(p, box(0, 34.5, 40, 3.5), QColor(236, 244, 250), 0.5);
}

void barn(QPainter& p)
{
    const QColor red(178, 40, 36), white(248, 244, 236);
    // The silo goes first, so the barn covers its left side.
    paintShape(p, box(31, 11, 7.5, 28), QColor(170, 176, 184), 0.7);
    QPainterPath cap;
    cap.moveTo(30.5, 11.5);
    cap.quadTo(34.75, 4.5, 39, 11.5);
    cap.closeSubpath();
    paintShape(p, cap, QColor(130, 136, 146), 0.6);
    // The gambrel roof and the walls in one outline, with white trim following the roof line.
    const QPainterPath body = polygon({QPointF(2, 39), QPointF(2, 20), QPointF(7, 12), QPointF(17, 6.5),
                                       QPointF(27, 12), QPointF(32, 20), QPointF(32, 39)});
    paintShape(p, body, red, 0.8);
    p.setPen(QPen(white, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(
        QPolygonF({QPointF(2.5, 20), QPointF(7.3, 12.5), QPointF(17, 7.3), QPointF(26.7, 12.5), QPointF(31.5, 20)}));
    // The hayloft door.
    flat(p, box(13.5, 13, 7, 5.5), white);
    flat(p, box(14.5, 14, 5, 3.5), Opening);
    // The big door: a white frame, a red panel inset 1.2 on the top and sides, and white braces
    // corner to corner and down the middle.
    const QRectF door(9.5, 24, 15, 15);
    flat(p, box(door.x(), door.y(), door.width(), door.height()), white);
    flat(p, box(door.x() + 1.2, door.y() + 1.2, door.width() - 2.4, door.height() - 1.2), red);
    p.setPen(QPen(white, 1.1));
    p.drawLine(door.topLeft() + QPointF(1.2, 1.2), door.bottomRight() - QPointF(1.2, 0));
    p.drawLine(door.topRight() + QPointF(-1.2, 1.2), door.bottomLeft() + QPointF(1.2, 0));
    p.drawLine(QPointF(door.center().x(), door.top()), QPointF(door.center().x(), door.bottom()));
}

void steppedTower(QPainter& p)
{
    const QColor steel(140, 152, 170);
    struct Step {
        double x, y, w;
    };
    QPainterPath tower;
    // The four setbacks, each running down to the ground at 39, and the mast are united into one
    // outline, so they are painted as one solid.
    for (const Step& s : {Step{7, 27, 26}, Step{10.5, 17, 19}, Step{13.5, 9.5, 13}, Step{16.5, 5, 7}})
        tower = tower.united(box(s.x, s.y, s.w, 39 - s.y));
    tower = tower.united(strokes({{QPointF(20, 0), QPointF(20, 5)}}, 1.2, Qt::FlatCap));
    paintShape(p, tower, steel, 0.8);
    p.save();
    p.setClipPath(tower);
    // Window bands every 2.6 units, clipped to the tower.
    for (double x = 8.7; x < 32; x += 2.6)
        line(p, QPointF(x, 6), QPointF(x, 39), QColor(70, 86, 110), 0.9);
    p.restore();
}

void waterTower(QPainter& p)
{
    const QColor steel(120, 132, 150), tank(196, 206, 216);
    // Four legs in one stroked path, the outer two splayed out towards the ground.
    paintShape(p,
               strokes({{QPointF(11, 21), QPointF(7, 39)},
                        {QPointF(29, 21), QPointF(33, 39)},
                        {QPointF(17, 21), QPointF(16, 39)},
                        {QPointF(23, 21), QPointF(24, 39)}},
                       1.6, Qt::FlatCap),
               steel, 0.4);
    p.setPen(QPen(steel, 0.7));
    // Cross braces between the legs at two heights.
    for (double y : {25.0, 32.0}) {
        p.drawLine(QPointF(10, y), QPointF(30, y + 6));
        p.drawLine(QPointF(30, y), QPointF(10, y + 6));
    }
    QPainterPath body;
    // The tank, its seam, the conical roof and the balcony.
    body.addRoundedRect(QRectF(7, 9, 26, 13), 3, 3);
    paintShape(p, body, tank, 0.8);
    line(p, QPointF(7.5, 15.5), QPointF(32.5, 15.5), steel, 0.7);
    paintShape(p, polygon({QPointF(6, 10), QPointF(20, 1.5), QPointF(34, 10)}), steel, 0.7);
    paintShape(p, box(6, 21, 28, 1.6), steel, 0.4);
}

void greenhouse(QPainter& p)
{
    const QColor frame(56, 110, 72), glass(186, 222, 226);
    // The glass house, with a rounded roof rising to 5.
    QPainterPath house;
    house.moveTo(3, 39);
    house.lineTo(3, 20);
    house.quadTo(3, 6, 20, 5);
    house.quadTo(37, 6, 37, 20);
    house.lineTo(37, 39);
    house.closeSubpath();
    paintShape(p, house, glass, 0.9);
    p.save();
    p.setClipPath(house);
    // A translucent white slant across the glass, then the frame bars, all clipped to the house.
    flat(p, polygon({QPointF(8, 39), QPointF(18, 8), QPointF(22, 8), QPointF(12, 39)}), QColor(255, 255, 255, 120));
    p.setPen(QPen(frame, 1.1));
    for (double x = 9.5; x < 37; x += 6.5)
        p.drawLine(QPointF(x, 0), QPointF(x, 39));
    p.drawLine(QPointF(0, 22), QPointF(40, 22));
    p.drawLine(QPointF(0, 31), QPointF(40, 31));
    p.restore();
    // The door, the sill and two bushes.
    flat(p, box(16.5, 28, 7, 11), QColor(90, 140, 100));
    paintShape(p, box(1, 37, 38, 2.6), frame, 0.4);
    for (double x : {7.0, 30.0})
        paintShape(p, circle(QPointF(x, 34), 2.6), QColor(70, 150, 60), 0.5);
}

void treehouse(QPainter& p)
{
    const QColor leaves(70, 140, 60), bark(110, 74, 44);
    // The trunk goes first, so the crown covers its top.
    paintShape(p, polygon({QPointF(16, 39), QPointF(18, 14), QPointF(22, 14), QPointF(24, 39)}), bark, 0.6);
    QPainterPath crown;
    // Five circles united into one crown.
    for (const QPointF& c : {QPointF(11, 12), QPointF(20, 8), QPointF(29, 12), QPointF(8, 20), QPointF(32, 20)})
        crown = crown.united(circle(c, 7.5));
    paintShape(p, crown, leaves, 0.8);
    // The cabin in front of the crown, with plank lines every 2.2 units, then its roof, window and
    // door.
    paintShape(p, box(10, 22, 20, 9), QColor(196, 148, 92), 0.8);
    p.setPen(QPen(shade(Wood, 0.8), 0.5));
    for (double y = 24.2; y < 31; y += 2.2)
        p.drawLine(QPointF(10, y), QPointF(30, y));
    paintShape(p, polygon({QPointF(8, 22.5), QPointF(20, 14.5), QPointF(32, 22.5)}), QColor(184, 52, 40), 0.7);
    flat(p, box(13, 25, 4, 3.6), Opening);
    flat(p, box(22, 25, 3.6, 6), Opening);
    // The ladder's rails lean from x 26 and 29.5 at y 31 to 28 and 31.5 at y 39. Each rung shifts
    // 0.25 to the right per unit down, so it meets both rails.
    p.setPen(QPen(Wood, 0.9, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(26, 31), QPointF(28, 39));
    p.drawLine(QPointF(29.5, 31), QPointF(31.5, 39));
    for (double y = 33; y < 39; y += 2)
        p.drawLine(QPointF(26.4 + (y - 31) * 0.25, y), QPointF(29.9 + (y - 31) * 0.25, y));
}

// The table is built on the first call and kept. Each key is the name callers pass, which is not
// always the function's own name: "skyscraper" draws steppedTower and "dome" draws domedCathedral.
const NamedDrawings& landmarks()
{
    static const NamedDrawings all{
        {QStringLiteral("pyramids"), pyramids},
        {QStringLiteral("steppyramid"), stepPyramid},
        {QStringLiteral("colosseum"), colosseum},
        {QStringLiteral("leaningtower"), leaningTower},
        {QStringLiteral("clocktower"), clockTower},
        {QStringLiteral("eiffeltower"), eiffelTower},
        {QStringLiteral("windmill"), windmill},
        {QStringLiteral("lighthouse"), lighthouse},
        {QStringLiteral("pagoda"), pagoda},
        {QStringLiteral("onions"), onionDomes},
        {QStringLiteral("greatwall"), greatWall},
        {QStringLiteral("stonehenge"), stonehenge},
        {QStringLiteral("arch"), triumphalArch},
        {QStringLiteral("bridge"), archBridge},
        {QStringLiteral("aqueduct"), aqueduct},
        {QStringLiteral("cathedral"), cathedral},
        {QStringLiteral("stupa"), stupa},
        {QStringLiteral("towerbridge"), towerBridge},
        {QStringLiteral("pueblo"), pueblo},
        {QStringLiteral("theatre"), theatre},
        {QStringLiteral("operahouse"), operaHouse},
        {QStringLiteral("canalhouse"), canalHouse},
        {QStringLiteral("watermill"), waterMill},
        {QStringLiteral("dome"), domedCathedral},
        {QStringLiteral("angkor"), angkor},
        {QStringLiteral("obelisk"), obelisk},
        {QStringLiteral("ruins"), ruins},
        {QStringLiteral("igloo"), igloo},
        {QStringLiteral("barn"), barn},
        {QStringLiteral("skyscraper"), steppedTower},
        {QStringLiteral("watertower"), waterTower},
        {QStringLiteral("greenhouse"), greenhouse},
        {QStringLiteral("treehouse"), treehouse},
    };
    return all;
}

} // namespace

// Returns what drawNamed reports for name against this table.
bool drawLandmark(QPainter& p, const QString& name)
{
    return drawNamed(landmarks(), p, name);
}

} // namespace datagen::art
