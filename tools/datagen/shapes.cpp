/*
 * Builds the filled symbol outlines named by Shape as QPainterPaths. Each builder works in unit
 * coordinates but makes its paths K times larger, through big, ellipse, rect, polygon and widen,
 * so that united, subtracted and simplified run on large curves. buildShape picks the builder for
 * one Shape. shapePath builds every shape once per thread, shrinks each with small, and hands out
 * copies from that cache. regularPolygon and starPath are the only builders that return unit-size
 * paths, so buildShape passes their results through big.
 */
#include "shapes.h"

#include <QPainterPathStroker>
#include <QPolygonF>
#include <QTransform>

#include <cmath>
#include <numbers>
#include <vector>

namespace datagen::art
{

namespace
{

constexpr double Pi = std::numbers::pi;

// Outlines are built K times larger than the unit square and shrunk at the
// end: the boolean operations flatten curves at a fixed tolerance, which at
// unit size would leave circles as octagons.
constexpr double K = 64;

// Scales a unit-size path up by K. Every builder returns paths at this size, so a unit-size path
// combined with one of them would sit in the wrong place and be 64 times too small.
QPainterPath big(const QPainterPath& path)
{
    return QTransform::fromScale(K, K).map(path);
}
// Undoes big. It is only applied once a shape is finished, in shapePath.
QPainterPath small(const QPainterPath& path)
{
    return QTransform::fromScale(1 / K, 1 / K).map(path);
}

// Turns an unscaled line into a filled outline at K scale. The width is multiplied by K along with
// the line: a width of 0.14 becomes a pen 8.96 units wide. simplified merges the overlapping
// stroke pieces at joins and crossings into one outline.
QPainterPath widen(const QPainterPath& line, double width, Qt::PenCapStyle cap = Qt::RoundCap)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width * K);
    stroker.setCapStyle(cap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(big(line)).simplified();
}

// Centre and radii are given in unit coordinates, and the result is already at K scale. rx and ry
// are radii, so ellipse(0, 0, 0.85, 0.85) spans -0.85 to 0.85.
QPainterPath ellipse(double cx, double cy, double rx, double ry)
{
    QPainterPath p;
    p.addEllipse(QPointF(cx * K, cy * K), rx * K, ry * K);
    return p;
}

QPainterPath rect(double x, double y, double w, double h)
{
    QPainterPath p;
    p.addRect(x * K, y * K, w * K, h * K);
    return p;
}

// The points are closed into one polygon first and then scaled, so callers give them in unit
// coordinates.
QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath p;
    p.addPolygon(QPolygonF(QList<QPointF>(points)));
    p.closeSubpath();
    return big(p);
}

// Because y grows downwards, the point is at the bottom (0, 0.9) and the notch at (0, -0.5). The
// third and fourth curves mirror the first two across x = 0.
QPainterPath heart()
{
    QPainterPath p;
    p.moveTo(0, 0.9);
    p.cubicTo(-0.6, 0.45, -1.05, 0.05, -0.95, -0.4);
    p.cubicTo(-0.85, -0.9, -0.2, -1.0, 0, -0.5);
    p.cubicTo(0.2, -1.0, 0.85, -0.9, 0.95, -0.4);
    p.cubicTo(1.05, 0.05, 0.6, 0.45, 0, 0.9);
    p.closeSubpath();
    return big(p);
}

// The tip is at the top (0, -0.95) and the round end at the bottom. The left side mirrors the
// right.
QPainterPath drop()
{
    QPainterPath p;
    p.moveTo(0, -0.95);
    p.cubicTo(0.25, -0.5, 0.7, -0.05, 0.7, 0.3);
    p.cubicTo(0.7, 0.7, 0.38, 0.95, 0, 0.95);
    p.cubicTo(-0.38, 0.95, -0.7, 0.7, -0.7, 0.3);
    p.cubicTo(-0.7, -0.05, -0.25, -0.5, 0, -0.95);
    p.closeSubpath();
    return big(p);
}

QPainterPath leaf()
{
    QPainterPath p;
    p.moveTo(-0.75, 0.75);
    p.cubicTo(-0.9, -0.2, -0.3, -0.85, 0.85, -0.85);
    p.cubicTo(0.85, 0.3, 0.2, 0.9, -0.75, 0.75);
    p.closeSubpath();
    // The outline must be at K scale before the subtraction, because widen returns its stroke at K
    // scale.
    p = big(p);
    // The vein is cut out so the leaf reads even in one flat colour.
    QPainterPath vein;
    // The vein starts past the stem corner at (-0.75, 0.75), so the cut runs right out through the
    // leaf's edge there.
    vein.moveTo(-0.85, 0.85);
    vein.lineTo(0.55, -0.55);
    return p.subtracted(widen(vein, 0.09));
}

QPainterPath cloud()
{
    QPainterPath p = ellipse(-0.45, 0.15, 0.45, 0.4);
    p = p.united(ellipse(0.1, -0.2, 0.55, 0.5));
    p = p.united(ellipse(0.55, 0.2, 0.4, 0.35));
    // The rectangle fills the space below and between the three puffs, spanning x -0.45 to 0.55
    // and y 0.1 to 0.55, to give the cloud a flat base.
    p = p.united(rect(-0.45, 0.1, 1.0, 0.45));
    return p.simplified();
}

QPainterPath sun()
{
    QPainterPath p = ellipse(0, 0, 0.5, 0.5);
    // Twelve rays, one every 30 degrees. Angles follow the same rule as regularPolygon: 0 is
    // straight up, and the angle turns clockwise on screen. Each ray's base corners sit at radius
    // 0.6, 0.13 rad either side of its tip at 0.98. Since the disc has radius 0.5, the rays stand
    // apart from it.
    for (int i = 0; i < 12; ++i) {
        const double a = i * Pi / 6, w = 0.13;
        const QPointF tip(std::sin(a) * 0.98, -std::cos(a) * 0.98);
        const QPointF l(std::sin(a - w) * 0.6, -std::cos(a - w) * 0.6),
            r(std::sin(a + w) * 0.6, -std::cos(a + w) * 0.6);
        p = p.united(polygon({l, tip, r}));
    }
    return p.simplified();
}

QPainterPath crescent()
{
    // The cut circle (radius 0.7, centred at 0.38, -0.22) takes away the upper right, leaving a
    // crescent that opens that way.
    return ellipse(0, 0, 0.85, 0.85).subtracted(ellipse(0.38, -0.22, 0.7, 0.7));
}

QPainterPath ring()
{
    // Leaves a band 0.35 wide.
    return ellipse(0, 0, 0.85, 0.85).subtracted(ellipse(0, 0, 0.5, 0.5));
}

QPainterPath spade()
{
    QTransform flip;
    flip.scale(1, -1);
    // Flipping y turns the heart's point upwards.
    QPainterPath p = flip.map(heart());
    QTransform t;
    // Qt applies the transform calls last-first, so the scale acts before the shift. The shift is
    // multiplied by K because the heart is already at K scale.
    t.translate(0, -0.15 * K);
    t.scale(0.95, 0.85);
    p = t.map(p);
    return p.united(polygon({{0, 0.2}, {-0.35, 0.95}, {0.35, 0.95}})).simplified();
}

QPainterPath club()
{
    // Three lobes of radius 0.37 in a triangle. The small disc at the origin fills the hollow
    // between them, and the triangle adds the stem.
    QPainterPath p = ellipse(0, -0.48, 0.37, 0.37);
    p = p.united(ellipse(-0.45, 0.12, 0.37, 0.37));
    p = p.united(ellipse(0.45, 0.12, 0.37, 0.37));
    p = p.united(ellipse(0, 0.0, 0.25, 0.25));
    p = p.united(polygon({{0, 0.1}, {-0.3, 0.95}, {0.3, 0.95}}));
    return p.simplified();
}

// Each petal is an upright ellipse from the origin up to y = -(reach + 0.1), turned about the
// origin by 360 / count degrees. For the clover, reach 0.9 gives centre -0.5 and radius 0.5, so
// each petal tip lands at -1.0.
QPainterPath petals(int count, double reach, double width, double centre)
{
    QPainterPath p = ellipse(0, 0, centre, centre);
    for (int i = 0; i < count; ++i) {
        QTransform t;
        t.rotate(360.0 * i / count);
        p = p.united(t.map(ellipse(0, -reach / 2 - 0.05, width, reach / 2 + 0.05)));
    }
    return p.simplified();
}

QPainterPath flower()
{
    // Petals with a hole round a separate heart, so two colours are not needed.
    QPainterPath p = petals(5, 0.95, 0.3, 0.3).subtracted(ellipse(0, 0, 0.27, 0.27));
    // The 0.27 hole and this 0.17 heart leave an empty ring 0.1 wide between heart and petals.
    return p.united(ellipse(0, 0, 0.17, 0.17));
}

QPainterPath lightning()
{
    return polygon({{0.2, -1.0}, {-0.55, 0.1}, {-0.05, 0.1}, {-0.3, 1.0}, {0.6, -0.2}, {0.08, -0.2}, {0.4, -1.0}});
}

QPainterPath snowflake()
{
    // Six arms, turned 60 degrees apart. Each arm is a spoke to 0.9 plus two branches from (0,
    // -0.5). moveTo starts each piece as its own subpath, so the stroker widens them as separate
    // round-capped lines.
    QPainterPath lines;
    for (int i = 0; i < 6; ++i) {
        QTransform t;
        t.rotate(60.0 * i);
        QPainterPath arm;
        arm.moveTo(0, 0);
        arm.lineTo(0, -0.9);
        arm.moveTo(0, -0.5);
        arm.lineTo(-0.25, -0.75);
        arm.moveTo(0, -0.5);
        arm.lineTo(0.25, -0.75);
        lines.addPath(t.map(arm));
    }
    return widen(lines, 0.14);
}

QPainterPath arrow()
{
    // The arrow points up. The tip is at (0, -0.95) and the shaft is 0.56 wide.
    return polygon(
        {{0, -0.95}, {0.75, -0.15}, {0.28, -0.15}, {0.28, 0.95}, {-0.28, 0.95}, {-0.28, -0.15}, {-0.75, -0.15}});
}

QPainterPath crown()
{
    QPainterPath p =
        polygon({{-0.9, 0.6}, {-0.95, -0.45}, {-0.45, 0.05}, {0, -0.7}, {0.45, 0.05}, {0.95, -0.45}, {0.9, 0.6}});
    // The band runs from y 0.65 to 0.9, while the points polygon ends at 0.6, so a strip 0.05 high
    // separates them.
    p = p.united(rect(-0.9, 0.65, 1.8, 0.25));
    for (double x : {-0.95, 0.0, 0.95})
        p = p.united(ellipse(x, x == 0 ? -0.72 : -0.5, 0.14, 0.14));
    return p.simplified();
}

QPainterPath bell()
{
    QPainterPath p;
    p.moveTo(-0.8, 0.6);
    p.cubicTo(-0.55, 0.4, -0.6, -0.75, 0, -0.75);
    p.cubicTo(0.6, -0.75, 0.55, 0.4, 0.8, 0.6);
    p.closeSubpath();
    // The clapper is added below the rim at y 0.78, and a knob on top at -0.82.
    p = big(p).united(ellipse(0, 0.78, 0.2, 0.18)).united(ellipse(0, -0.82, 0.13, 0.13));
    return p.simplified();
}

QPainterPath house()
{
    QPainterPath p =
        polygon({{0, -0.95}, {0.95, -0.05}, {0.7, -0.05}, {0.7, 0.9}, {-0.7, 0.9}, {-0.7, -0.05}, {-0.95, -0.05}});
    // The door reaches the base line at 0.9, so it opens through the bottom edge. The window is a
    // closed hole.
    return p.subtracted(rect(-0.2, 0.3, 0.4, 0.6)).subtracted(rect(0.3, 0.05, 0.25, 0.25));
}

QPainterPath tree()
{
    QPainterPath p = polygon({{0, -1.0},
                              {0.5, -0.4},
                              {0.3, -0.4},
                              {0.7, 0.15},
                              {0.45, 0.15},
                              {0.85, 0.65},
                              {-0.85, 0.65},
                              {-0.45, 0.15},
                              {-0.7, 0.15},
                              {-0.3, -0.4},
                              {-0.5, -0.4}});
    // The trunk starts at 0.6, inside the lowest tier, which ends at 0.65, so the union joins them
    // into one piece.
    return p.united(rect(-0.14, 0.6, 0.28, 0.38)).simplified();
}

QPainterPath fish()
{
    QPainterPath body;
    body.moveTo(-0.55, 0);
    body.cubicTo(-0.2, -0.65, 0.55, -0.6, 0.95, 0);
    body.cubicTo(0.55, 0.6, -0.2, 0.65, -0.55, 0);
    body.closeSubpath();
    // The tail starts at (-0.4, 0), inside the body, which begins at -0.55, so tail and body
    // merge. The eye is then cut out as a hole.
    QPainterPath p = big(body).united(polygon({{-0.4, 0}, {-0.95, -0.5}, {-0.8, 0}, {-0.95, 0.5}}));
    return p.subtracted(ellipse(0.52, -0.1, 0.09, 0.09)).simplified();
}

QPainterPath butterfly()
{
    QPainterPath p;
    // Each pass mirrors a large upper wing and a smaller lower wing through the sign of side.
    for (int side : {-1, 1}) {
        p = p.united(ellipse(side * 0.48, -0.3, 0.45, 0.5));
        p = p.united(ellipse(side * 0.38, 0.42, 0.32, 0.38));
    }
    p = p.united(ellipse(0, 0.05, 0.11, 0.7));
    QPainterPath feelers;
    feelers.moveTo(0, -0.55);
    feelers.lineTo(-0.3, -0.98);
    feelers.moveTo(0, -0.55);
    feelers.lineTo(0.3, -0.98);
    return p.united(widen(feelers, 0.07)).simplified();
}

QPainterPath egg()
{
    // The narrower upper ellipse, raised by 0.3, makes the top of the egg pointier than the
    // bottom.
    return ellipse(0, 0.1, 0.68, 0.88).united(ellipse(0, -0.2, 0.55, 0.7)).simplified();
}

QPainterPath shield()
{
    QPainterPath p;
    p.moveTo(-0.85, -0.9);
    p.lineTo(0.85, -0.9);
    p.lineTo(0.85, -0.1);
    p.cubicTo(0.85, 0.45, 0.4, 0.75, 0, 0.98);
    p.cubicTo(-0.4, 0.75, -0.85, 0.45, -0.85, -0.1);
    p.closeSubpath();
    return big(p);
}

QPainterPath note()
{
    QTransform t;
    // The head is built at the origin. Because the rotation is applied before the shift, it tilts
    // about its own centre and then moves to (-0.35, 0.62). The shift is in K units.
    t.translate(-0.35 * K, 0.62 * K);
    t.rotate(-25);
    QPainterPath p = t.map(ellipse(0, 0, 0.36, 0.25));
    p = p.united(rect(-0.08, -0.95, 0.14, 1.55));
    p = p.united(polygon({{-0.08, -0.95}, {0.6, -0.5}, {0.6, -0.2}, {-0.08, -0.6}}));
    return p.simplified();
}

QPainterPath eye()
{
    QPainterPath p;
    p.moveTo(-0.98, 0);
    p.cubicTo(-0.5, -0.7, 0.5, -0.7, 0.98, 0);
    p.cubicTo(0.5, 0.7, -0.5, 0.7, -0.98, 0);
    p.closeSubpath();
    // The 0.4 hole and the 0.22 pupil leave an open ring 0.18 wide around the pupil.
    return big(p).subtracted(ellipse(0, 0, 0.4, 0.4)).united(ellipse(0, 0, 0.22, 0.22));
}

QPainterPath spiral()
{
    QPainterPath line;
    line.moveTo(0, 0);
    // 120 steps of 0.11 rad end at 13.2 rad, about 2.1 turns. The radius grows by 0.068 per radian
    // from 0.03, ending at 0.03 + 13.2 × 0.068 ≈ 0.93.
    for (int i = 1; i <= 120; ++i) {
        const double a = i * 0.11, r = 0.03 + a * 0.068;
        line.lineTo(std::cos(a) * r, std::sin(a) * r);
    }
    return widen(line, 0.16);
}

QPainterPath hourglass()
{
    QPainterPath p = polygon({{-0.65, -0.8}, {0.65, -0.8}, {0.08, 0}, {0.65, 0.8}, {-0.65, 0.8}, {-0.08, 0}});
    // The waist is 0.16 wide. The two bars overlap the triangles' ends at ±0.8.
    return p.united(rect(-0.8, -0.98, 1.6, 0.2)).united(rect(-0.8, 0.78, 1.6, 0.2)).simplified();
}

QPainterPath chevron()
{
    QPainterPath p = polygon({{-0.9, -0.2}, {0, -0.95}, {0.9, -0.2}, {0.9, 0.15}, {0, -0.55}, {-0.9, 0.15}});
    QTransform down;
    down.translate(0, 0.8 * K);
    // The copy is moved 0.8 down in K units. Each chevron is 0.4 thick at x = 0 (from -0.95 to
    // -0.55), so the two stay apart.
    return p.united(down.map(p)).simplified();
}

QPainterPath planet()
{
    QPainterPath p = ellipse(0, 0, 0.55, 0.55);
    QTransform t;
    t.rotate(-20);
    const QPainterPath band = t.map(ellipse(0, 0, 1.0, 0.3).subtracted(ellipse(0, 0, 0.78, 0.17)));
    // The near half of the band passes in front of the globe.
    return p.subtracted(t.map(ellipse(0, 0, 0.86, 0.26)).subtracted(t.map(ellipse(0, -0.05, 0.8, 0.2))))
        .united(band)
        .simplified();
}

QPainterPath mushroom()
{
    QPainterPath cap;
    cap.moveTo(-0.95, 0.05);
    cap.cubicTo(-0.95, -0.95, 0.95, -0.95, 0.95, 0.05);
    cap.closeSubpath();
    // The cap is a closed arch over y 0.05, and the stem rectangle starts just above that line so
    // the two join. The spots are cut out as holes.
    QPainterPath p = big(cap).united(rect(-0.25, 0.0, 0.5, 0.9));
    return p.subtracted(ellipse(-0.4, -0.35, 0.13, 0.13)).subtracted(ellipse(0.3, -0.5, 0.12, 0.12)).simplified();
}

QPainterPath key()
{
    // The bow is a ring with a 0.2 hole. The shaft runs from it to x 0.95, and the two teeth hang
    // below the shaft.
    QPainterPath p = ellipse(-0.5, 0, 0.45, 0.45).subtracted(ellipse(-0.5, 0, 0.2, 0.2));
    p = p.united(rect(-0.1, -0.1, 1.05, 0.2));
    p = p.united(rect(0.55, 0.05, 0.15, 0.35)).united(rect(0.8, 0.05, 0.15, 0.28));
    return p.simplified();
}

QPainterPath anchor()
{
    QPainterPath lines;
    lines.moveTo(0, -0.55);
    lines.lineTo(0, 0.85);
    lines.moveTo(-0.45, -0.3);
    lines.lineTo(0.45, -0.3);
    lines.moveTo(-0.75, 0.25);
    lines.quadTo(-0.55, 0.9, 0, 0.88);
    lines.quadTo(0.55, 0.9, 0.75, 0.25);
    // The shank, stock and arms are stroked as lines. The top ring is added afterwards as a filled
    // ring.
    QPainterPath p = widen(lines, 0.17);
    p = p.united(ellipse(0, -0.75, 0.22, 0.22).subtracted(ellipse(0, -0.75, 0.1, 0.1)));
    return p.simplified();
}

QPainterPath wave()
{
    QPainterPath lines;
    // Three waves at y -0.5, 0 and 0.5. Each takes 36 steps of 0.05 from x -0.9 to 0.9, with an
    // amplitude of 0.16. sin(x × 1.6π) covers about 1.44 periods over that width of 1.8.
    for (double y : {-0.5, 0.0, 0.5}) {
        lines.moveTo(-0.9, y);
        for (int i = 1; i <= 36; ++i) {
            const double x = -0.9 + i * 0.05;
            lines.lineTo(x, y + std::sin(x * Pi * 1.6) * 0.16);
        }
    }
    return widen(lines, 0.16);
}

QPainterPath cup()
{
    QPainterPath bowl;
    bowl.moveTo(-0.75, -0.85);
    bowl.lineTo(0.75, -0.85);
    bowl.cubicTo(0.75, -0.1, 0.4, 0.15, 0, 0.15);
    bowl.cubicTo(-0.4, 0.15, -0.75, -0.1, -0.75, -0.85);
    bowl.closeSubpath();
    return big(bowl).united(rect(-0.1, 0.1, 0.2, 0.6)).united(ellipse(0, 0.78, 0.55, 0.17)).simplified();
}

QPainterPath shell()
{
    QPainterPath p;
    p.moveTo(0, 0.9);
    // Traces from the hinge at (0, 0.9) through 21 points of the upper half ellipse. The angle
    // runs from π to 2π, so sin stays negative. Closing the path returns to the hinge.
    for (int i = 0; i <= 20; ++i) {
        const double a = Pi + i * Pi / 20;
        p.lineTo(std::cos(a) * 0.95, -0.1 + std::sin(a) * 0.85);
    }
    p.closeSubpath();
    p = big(p);
    // Five grooves, at π + iπ/6 for i from 1 to 5, run from (0, 0.75) to just short of the rim.
    // Flat caps keep their ends square. No simplified follows, so the grooved outline is returned
    // as the subtractions left it.
    for (int i = 1; i < 6; ++i) {
        const double a = Pi + i * Pi / 6;
        QPainterPath groove;
        groove.moveTo(0, 0.75);
        groove.lineTo(std::cos(a) * 0.9, -0.1 + std::sin(a) * 0.8);
        p = p.subtracted(widen(groove, 0.07, Qt::FlatCap));
    }
    return p;
}

QPainterPath dome()
{
    QPainterPath p;
    p.moveTo(-0.9, 0.5);
    p.cubicTo(-0.9, -0.75, 0.9, -0.75, 0.9, 0.5);
    p.closeSubpath();
    // The base bar sits under the arch's edge at 0.5, and the thin spire rises from -0.95 into the
    // arch.
    return big(p).united(rect(-0.95, 0.5, 1.9, 0.25)).united(rect(-0.05, -0.95, 0.1, 0.4)).simplified();
}

QPainterPath tulip()
{
    QPainterPath head;
    head.moveTo(-0.55, -0.75);
    head.lineTo(-0.25, -0.45);
    head.lineTo(0, -0.85);
    head.lineTo(0.25, -0.45);
    head.lineTo(0.55, -0.75);
    head.cubicTo(0.65, 0.0, 0.35, 0.2, 0, 0.2);
    head.cubicTo(-0.35, 0.2, -0.65, 0.0, -0.55, -0.75);
    head.closeSubpath();
    QPainterPath stem;
    stem.moveTo(0, 0.15);
    stem.lineTo(0, 0.95);
    // The second subpath starts partway down the stem and bends out into the leaf. Both parts are
    // widened together.
    stem.moveTo(0, 0.7);
    stem.quadTo(0.45, 0.6, 0.6, 0.3);
    return big(head).united(widen(stem, 0.13)).simplified();
}

} // namespace

// Returns a unit-size path: corner i sits at angle turn + 2πi / corners, measured from straight up
// and turning clockwise on screen. For example, a hexagon with turn π/6 puts its first corner at
// 30 degrees, which gives it a flat top edge.
QPainterPath regularPolygon(int corners, double radius, double turn)
{
    QPolygonF poly;
    for (int i = 0; i < corners; ++i) {
        const double a = turn + 2 * Pi * i / corners;
        poly << QPointF(std::sin(a) * radius, -std::cos(a) * radius);
    }
    QPainterPath p;
    p.addPolygon(poly);
    p.closeSubpath();
    return p;
}

// Walks 2 × points corners, π / points apart, taking the outer radius on even steps and the inner
// radius on odd ones. Five points give ten corners, 36 degrees apart, with a tip first at the top.
QPainterPath starPath(int points, double outer, double inner, double turn)
{
    QPolygonF poly;
    for (int i = 0; i < points * 2; ++i) {
        const double a = turn + Pi * i / points, r = i % 2 ? inner : outer;
        poly << QPointF(std::sin(a) * r, -std::cos(a) * r);
    }
    QPainterPath p;
    p.addPolygon(poly);
    p.closeSubpath();
    return p;
}

namespace
{
QPainterPath buildShape(Shape shape)
{
    switch (shape) {
    case Shape::Circle:
        return ellipse(0, 0, 0.85, 0.85);
    case Shape::Square: {
        QPainterPath p;
        // The corner radii are absolute sizes here, so they are scaled by K like the rectangle
        // itself.
        p.addRoundedRect(-0.8 * K, -0.8 * K, 1.6 * K, 1.6 * K, 0.15 * K, 0.15 * K);
        return p;
    }
    case Shape::Triangle:
        return polygon({{0, -0.95}, {0.95, 0.75}, {-0.95, 0.75}});
    case Shape::Diamond:
        return polygon({{0, -1}, {0.72, 0}, {0, 1}, {-0.72, 0}});
    case Shape::Pentagon:
        return big(regularPolygon(5, 0.95));
    case Shape::Hexagon:
        return big(regularPolygon(6, 0.92, Pi / 6));
    case Shape::Octagon:
        return big(regularPolygon(8, 0.92, Pi / 8));
    case Shape::Star5:
        return big(starPath(5, 1.0, 0.42));
    case Shape::Star6:
        // Two triangles, the second turned by π so that it points down, united into a six-pointed
        // star.
        return big(regularPolygon(3, 0.95).united(regularPolygon(3, 0.95, Pi))).simplified();
    case Shape::Star8:
        // An 8-point star united with a 4-point star whose inner radius is deeper, at 0.25.
        return big(starPath(8, 1.0, 0.45).united(starPath(4, 1.0, 0.25))).simplified();
    case Shape::Heart:
        return heart();
    case Shape::Spade:
        return spade();
    case Shape::Club:
        return club();
    case Shape::Cross:
        return rect(-0.3, -0.9, 0.6, 1.8).united(rect(-0.9, -0.3, 1.8, 0.6)).simplified();
    case Shape::Saltire: {
        QTransform t;
        t.rotate(45);
        // The arms run ±1.1 along the axes. After the 45-degree turn, the corner (0.22, -1.1)
        // lands near (0.93, -0.62), so the whole saltire fits within ±1.
        return t.map(rect(-0.22, -1.1, 0.44, 2.2).united(rect(-1.1, -0.22, 2.2, 0.44))).simplified();
    }
    case Shape::Crescent:
        return crescent();
    case Shape::Ring:
        return ring();
    case Shape::Drop:
        return drop();
    case Shape::Leaf:
        return leaf();
    case Shape::Flower:
        return flower();
    case Shape::Clover:
        return petals(4, 0.9, 0.34, 0.2).united(rect(-0.05, 0.3, 0.1, 0.7)).simplified();
    case Shape::Sun:
        return sun();
    case Shape::Cloud:
        return cloud();
    case Shape::Lightning:
        return lightning();
    case Shape::Snowflake:
        return snowflake();
    case Shape::Arrow:
        return arrow();
    case Shape::Crown:
        return crown();
    case Shape::Bell:
        return bell();
    case Shape::House:
        return house();
    case Shape::Tree:
        return tree();
    case Shape::Fish:
        return fish();
    case Shape::Butterfly:
        return butterfly();
    case Shape::Egg:
        return egg();
    case Shape::Shield:
        return shield();
    case Shape::Note:
        return note();
    case Shape::Eye:
        return eye();
    case Shape::Spiral:
        return spiral();
    case Shape::Hourglass:
        return hourglass();
    case Shape::Chevron:
        return chevron();
    case Shape::Planet:
        return planet();
    case Shape::Mushroom:
        return mushroom();
    case Shape::Key:
        return key();
    case Shape::Anchor:
        return anchor();
    case Shape::Wave:
        return wave();
    case Shape::Cup:
        return cup();
    case Shape::Shell:
        return shell();
    case Shape::Dome:
        return dome();
    case Shape::Tulip:
        return tulip();
    }
    // Reached only for a value outside the listed cases. It gives a plain circle.
    return ellipse(0, 0, 0.85, 0.85);
}

} // namespace

QPainterPath shapePath(Shape shape)
{
    // Built once per thread: the boolean operations behind some outlines are
    // slow, and every sheet asks for the same few dozen shapes hundreds of
    // times. Not once for all threads: a path's bounds and drawing form are
    // filled lazily in the data its copies share.
    thread_local const std::vector<QPainterPath> built = [] {
        std::vector<QPainterPath> all;
        // Builds index s for Shape(s). This depends on Tulip being the last value and on the
        // values running from 0 without gaps.
        for (int s = 0; s <= int(Shape::Tulip); ++s)
            all.push_back(small(buildShape(Shape(s))));
        return all;
    }();
    // QPainterPath is implicitly shared, so the caller gets a cheap copy of the thread's cached
    // outline.
    return built[std::size_t(shape)];
}

} // namespace datagen::art
