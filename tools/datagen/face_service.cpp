// The things of the armed services drawn as side or top views, each its own
// silhouette: ships, aircraft, vehicles and guns, and the kit a soldier or a
// sailor carries and wears. A few flat colours with a light across them.

#include "art.h"
#include "face_paint.h"
#include "shapes.h"

#include <QLinearGradient>

#include <cmath>

namespace datagen::art
{

namespace
{

// Draws military and naval things by name, each in a 40 by 40 unit box, from a shared palette of
// flat colours. Almost every shape goes through lit, which sets a diagonal gradient across the
// shape's bounds and hands it to paintLit with a rim value. drawServiceThing matches the exact
// name in one chain of tests, paints that picture and returns true. It returns false for any name
// it does not know. Shapes are painted back to front, so each later call covers the ones before
// it, and the order of calls inside each branch is part of the picture.
const QColor Hull(118, 128, 140);
const QColor Deck(84, 92, 104);
const QColor Drab(98, 110, 62);
const QColor DarkDrab(64, 72, 40);
const QColor AirGrey(150, 162, 176);
const QColor Black(34, 34, 38);
const QColor Red(190, 30, 36);
const QColor White(246, 246, 242);
const QColor Brass(214, 168, 60);
const QColor Leather(140, 90, 50);

// Runs the gradient from the top-left to the bottom-right corner of the path's bounding box, so
// each shape gets the same diagonal light whatever its size or position; rim defaults to 0.8 and
// small details pass lower values.
void lit(QPainter& p, const QPainterPath& path, const QColor& colour, double rim = 0.8)
{
    const QRectF r = path.boundingRect();
    QLinearGradient g(r.topLeft(), r.bottomRight());
    paintLit(p, path, g, colour, rim);
}

// Wraps an ellipse set in its bounding rectangle as a path, so it can be lit, united, subtracted
// or mapped through a transform like the other shapes.
QPainterPath oval(double x, double y, double w, double h)
{
    QPainterPath path;
    path.addEllipse(QRectF(x, y, w, h));
    return path;
}

// A ship's hull from the side: a sheer line, a raked bow on the right.
QPainterPath hull(double top, double bottom)
{
    // The deck edge rises by 2 units towards the bow; for example hull(22, 30) gives corners
    // (1,22), (39,20), (33,30) and (4,30).
    return polygon({QPointF(1, top), QPointF(39, top - 2), QPointF(33, bottom), QPointF(4, bottom)});
}

// The hub is drawn second at 0.45 of the tyre's radius, so it sits over the tyre's centre.
void wheelAt(QPainter& p, const QPointF& c, double r)
{
    lit(p, circle(c, r), Black, 0.5);
    lit(p, circle(c, r * 0.45), QColor(150, 150, 150), 0.3);
}

} // namespace

// Names must match exactly, spaces and apostrophes included; an unknown name draws nothing and
// returns false, so the caller can try another set of drawings.
bool drawServiceThing(QPainter& p, const QString& name)
{
    if (name == QLatin1String("battleship")) {
        // The mast is drawn first so the superstructure below covers its foot.
        lit(p, strokes({{QPointF(22, 8), QPointF(22, 18)}}, 1.4), Deck, 0.3);
        lit(p, polygon({QPointF(16, 21), QPointF(17, 13), QPointF(26, 13), QPointF(28, 21)}), Hull);
        lit(p, box(19, 10, 5, 4), Hull, 0.5);
        // Two turrets, one forward and one aft; the barrel points outward from the middle, so x =
        // 7 gives a barrel from (7,19.5) to (0,18) and x = 32 gives one to (39,18).
        for (double x : {7.0, 32.0}) {
            lit(p, box(x - 3, 18, 7, 4, 1.5), Deck, 0.5);
            lit(p, strokes({{QPointF(x, 19.5), QPointF(x + (x < 20 ? -7 : 7), 18)}}, 1.3), Deck, 0.3);
        }
        // The hull goes on after the turrets so it hides their lower edges, which run down to y
        // 22.
        lit(p, hull(22, 30), Hull);
        p.setPen(Qt::NoPen);
        p.setBrush(Red);
        // A red stripe over the hull's lower part at the waterline, painted flat with no gradient.
        p.drawRect(QRectF(4.5, 28, 29, 2));
        return true;
    }
    if (name == QLatin1String("carrier")) { // from above, its flight deck on the slant
        // Qt applies the later rotate to points first, so the deck is laid out around the origin,
        // turned 40 degrees and then moved to the centre at (20,20).
        QTransform t;
        t.translate(20, 20);
        t.rotate(-40);
        const QPainterPath deck = polygon({QPointF(-21, -4), QPointF(14, -5), QPointF(21, 0), QPointF(14, 5),
                                           QPointF(-4, 6), QPointF(-12, 10), QPointF(-21, 7)});
        lit(p, t.map(deck), Deck);
        lit(p, t.map(box(-2, 6, 9, 3.5, 1)), Hull, 0.4);
        // The centre line and the angled landing line are drawn through the same transform, so
        // they follow the slanted deck.
        p.setPen(QPen(White, 0.8, Qt::DashLine));
        p.drawLine(t.map(QPointF(-19, 1)), t.map(QPointF(17, 0)));
        p.drawLine(t.map(QPointF(-19, 6)), t.map(QPointF(-2, 0)));
        // Two parked aircraft as small triangles pointing towards the bow, each built relative to
        // its own anchor point.
        for (const QPointF& at : {QPointF(-14, -1.5), QPointF(-6, -2)})
            lit(p, t.map(polygon({at + QPointF(3, 0), at + QPointF(-2, -2.2), at + QPointF(-2, 2.2)})),
                QColor(200, 204, 210), 0.2);
        return true;
    }
    if (name == QLatin1String("submarine")) {
        // The periscope and its head are drawn before the tower, so the tower covers their lower
        // end.
        lit(p, strokes({{QPointF(18, 6), QPointF(18, 12)}, {QPointF(18, 6), QPointF(21, 6)}}, 1.2), Black, 0.2);
        lit(p, polygon({QPointF(15, 20), QPointF(16, 12), QPointF(24, 12), QPointF(26, 20)}), QColor(60, 66, 76));
        // The long oval hull goes over the tower's foot; the tail fin at x 0 to 2 sticks out past
        // the oval's left end.
        lit(p, oval(1, 18, 38, 12), QColor(60, 66, 76));
        lit(p, polygon({QPointF(2, 24), QPointF(0, 18), QPointF(0, 30)}), QColor(60, 66, 76), 0.5);
        p.setPen(QPen(QColor(110, 150, 190), 1.2));
        // A flat line below the hull stands for the water's surface.
        p.drawLine(QPointF(0, 34), QPointF(40, 34));
        return true;
    }
    if (name == QLatin1String("sailing warship")) {
        // The masts are drawn first so the sails, and then the hull whose top lies at y 20 to 22,
        // cover them.
        for (double x : {10.0, 20.0, 30.0})
            lit(p, strokes({{QPointF(x, 2), QPointF(x, 24)}}, 1.2), Leather, 0.2);
        for (double x : {10.0, 20.0, 30.0})
            for (double y : {4.0, 12.0}) {
                QPainterPath sail;
                sail.moveTo(x - 5, y);
                sail.lineTo(x + 5, y);
                sail.quadTo(x + 6, y + 4, x + 5, y + 7);
                sail.lineTo(x - 5, y + 7);
                sail.quadTo(x - 4, y + 4, x - 5, y);
                lit(p, sail, White, 0.5);
            }
        QPainterPath body = polygon({QPointF(0, 22), QPointF(40, 20), QPointF(35, 33), QPointF(4, 33)});
        lit(p, body, QColor(110, 70, 40));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(240, 200, 80));
        p.drawRect(QRectF(3, 25, 33, 3));
        p.setBrush(Black);
        // Seven gunports spaced 4.3 apart; the last one runs from x 30.8 to 32.8, inside the
        // yellow stripe that ends at 36.
        for (int k = 0; k < 7; ++k)
            p.drawRect(QRectF(5 + k * 4.3, 25.5, 2, 2));
        return true;
    }
    if (name == QLatin1String("torpedo")) {
        QTransform t;
        t.translate(20, 20);
        t.rotate(-35);
        // The box squares off the middle of the oval, leaving the body with round ends.
        QPainterPath body = oval(-18, -4.5, 34, 9).united(box(-12, -4.5, 24, 9));
        lit(p, t.map(body), QColor(70, 80, 96));
        // The tail fin at the right end is drawn after the body so it covers the body's edge; the
        // red oval at the left end is the nose.
        lit(p, t.map(polygon({QPointF(15, 0), QPointF(20, -6), QPointF(20, 6)})), Brass, 0.5);
        lit(p, t.map(oval(-19, -4.5, 8, 9)), Red, 0.5);
        return true;
    }
    if (name == QLatin1String("sea mine")) {
        lit(p, strokes({{QPointF(20, 30), QPointF(20, 40)}}, 1.4), Black, 0.2);
        // Eight spikes at 45 degree steps, each 17 units long from the centre; the body of radius
        // 12.5 drawn after them leaves only their outer 4.5 units showing.
        for (int k = 0; k < 8; ++k) {
            const double a = k * M_PI / 4;
            lit(p, strokes({{QPointF(20, 17), QPointF(20 + 17 * std::cos(a), 17 + 17 * std::sin(a))}}, 2.6), Black,
                0.3);
        }
        lit(p, circle(QPointF(20, 17), 12.5), QColor(56, 60, 66));
        return true;
    }
    if (name == QLatin1String("lighthouse")) {
        QPainterPath tower = polygon({QPointF(14, 12), QPointF(26, 12), QPointF(29, 38), QPointF(11, 38)});
        lit(p, tower, White);
        // The clip limits the red bands, which are drawn the full canvas wide, to the tower's
        // outline; restore removes the clip again before the lantern is drawn.
        p.save();
        p.setClipPath(tower, Qt::IntersectClip);
        p.setPen(Qt::NoPen);
        p.setBrush(Red);
        p.drawRect(QRectF(0, 16, 40, 5));
        p.drawRect(QRectF(0, 26, 40, 5));
        p.restore();
        lit(p, box(15, 5, 10, 7), QColor(250, 220, 90), 0.6);
        lit(p, polygon({QPointF(13, 6), QPointF(20, 0), QPointF(27, 6)}), Red, 0.6);
        // The gallery is drawn last so it covers the join between the tower and the lantern.
        lit(p, box(12, 11, 16, 2), Black, 0.3);
        return true;
    }
    if (name == QLatin1String("ship's wheel")) {
        QPainterPath spokes;
        // The eight spokes are united into one path so a single gradient lights them all, and they
        // reach radius 19, out past the rim.
        for (int k = 0; k < 8; ++k) {
            const double a = k * M_PI / 4;
            spokes =
                spokes.united(strokes({{QPointF(20, 20), QPointF(20 + 19 * std::cos(a), 20 + 19 * std::sin(a))}}, 3.2));
        }
        lit(p, spokes, QColor(150, 96, 50), 0.6);
        // The rim is a ring between radius 10 and 13, made by subtracting the inner circle from
        // the outer one.
        lit(p, circle(QPointF(20, 20), 13).subtracted(circle(QPointF(20, 20), 10)), QColor(120, 76, 40));
        lit(p, circle(QPointF(20, 20), 4), Brass, 0.5);
        return true;
    }
    if (name == QLatin1String("sailor's cap")) {
        // The ribbons are drawn before the cap so the band covers where they start.
        lit(p, strokes({{QPointF(28, 24), QPointF(34, 38)}, {QPointF(31, 24), QPointF(38, 36)}}, 2.2), Black, 0.3);
        lit(p, oval(2, 8, 36, 14), White);
        lit(p, box(7, 18, 26, 9, 2), QColor(30, 36, 60));
        p.setPen(Qt::NoPen);
        p.setBrush(Brass);
        p.drawRect(QRectF(12, 21, 16, 2.4));
        return true;
    }
    if (name == QLatin1String("diving helmet")) {
        lit(p, box(6, 30, 28, 9, 2), Brass);
        lit(p, circle(QPointF(20, 19), 15), QColor(200, 120, 60));
        for (const QPointF& c : {QPointF(20, 19), QPointF(8, 19), QPointF(32, 19)}) {
            // The exact compare is safe here because the centres are literal values; the front
            // port gets radius 7 and the two side ports 3.5, and the glass inside each is 1.8
            // smaller.
            const double r = c.x() == 20 ? 7 : 3.5;
            lit(p, circle(c, r), Brass, 0.5);
            lit(p, circle(c, r - 1.8), QColor(40, 60, 80), 0.3);
        }
        return true;
    }
    if (name == QLatin1String("bosun's call")) {
        QPainterPath pipe;
        pipe.moveTo(3, 12);
        pipe.quadTo(20, 14, 28, 26);
        // The stroker turns the open curve into a closed outline 3.6 wide, so lit can fill it like
        // any other shape.
        QPainterPathStroker stroker;
        stroker.setWidth(3.6);
        lit(p, stroker.createStroke(pipe), QColor(200, 204, 210), 0.5);
        lit(p, circle(QPointF(30, 28), 6.5), QColor(200, 204, 210));
        lit(p, strokes({{QPointF(12, 14), QPointF(14, 26)}}, 2), QColor(200, 204, 210), 0.4);
        QPainterPath chain;
        chain.moveTo(14, 26);
        chain.quadTo(16, 38, 34, 37);
        p.setPen(QPen(Brass, 1.2, Qt::DotLine));
        // With no brush, drawPath traces only the dotted chain and does not fill the area under
        // the curve.
        p.setBrush(Qt::NoBrush);
        p.drawPath(chain);
        return true;
    }
    if (name == QLatin1String("depth charge")) {
        // The rounded body is drawn before the lighter top oval, which then sits over its upper
        // edge.
        lit(p, box(9, 6, 22, 28, 3), QColor(80, 90, 100));
        lit(p, oval(9, 2, 22, 8), QColor(110, 120, 130));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(240, 200, 60));
        p.drawRect(QRectF(9, 14, 22, 3));
        p.drawRect(QRectF(9, 25, 22, 3));
        lit(p, circle(QPointF(20, 6), 2.2), Black, 0.3);
        return true;
    }
    // ---------------------------------------------------------------- aircraft
    if (name == QLatin1String("jet fighter")) { // from above, a delta
        // The outline is mirrored about x = 20, from the nose at (20,0) out to the wingtips at x 2
        // and 38 and back in to the tail.
        QPainterPath jet = polygon({QPointF(20, 0), QPointF(23, 10), QPointF(38, 30), QPointF(23, 31), QPointF(26, 38),
                                    QPointF(14, 38), QPointF(17, 31), QPointF(2, 30), QPointF(17, 10)});
        lit(p, jet, AirGrey);
        lit(p, oval(18.3, 7, 3.4, 8), QColor(60, 110, 160), 0.3);
        return true;
    }
    if (name == QLatin1String("bomber")) { // from above, long straight wings and four engines
        lit(p, box(1, 14, 38, 6, 2.5), AirGrey);
        lit(p, box(11, 33, 18, 4, 1.5), AirGrey);
        lit(p, box(17.5, 1, 5, 38, 2.5), AirGrey);
        // Four engines along the wing, two on each side of the fuselage; each sits at y 11 to 16
        // and covers the wing's front edge.
        for (double x : {6.0, 12.0, 28.0, 34.0})
            lit(p, box(x - 1.5, 11, 3, 5, 1), QColor(90, 96, 106), 0.3);
        return true;
    }
    if (name == QLatin1String("biplane")) {
        lit(p, box(2, 8, 36, 3.5, 1.5), QColor(200, 60, 40));
        lit(p, box(4, 24, 32, 3.5, 1.5), QColor(200, 60, 40));
        p.setPen(QPen(Black, 0.8));
        // Struts between the upper and lower wings, drawn before the engine so it covers the
        // middle of the picture.
        for (double x : {9.0, 31.0})
            p.drawLine(QPointF(x, 11), QPointF(x, 24));
        lit(p, circle(QPointF(20, 18), 7.5), QColor(220, 200, 150));
        lit(p, circle(QPointF(20, 18), 2.2), Black, 0.3);
        // The propeller is a thin upright bar across the engine's centre, seen from the front.
        lit(p, strokes({{QPointF(20, 8), QPointF(20, 28)}}, 1.6), QColor(120, 90, 60), 0.3);
        wheelAt(p, QPointF(12, 35), 3.5);
        wheelAt(p, QPointF(28, 35), 3.5);
        p.setPen(QPen(Black, 1));
        p.drawLine(QPointF(14, 27), QPointF(12, 33));
        p.drawLine(QPointF(26, 27), QPointF(28, 33));
        return true;
    }
    if (name == QLatin1String("airship")) {
        // The two tail fins are drawn before the envelope so it covers their roots and only their
        // tips show at the left.
        lit(p, polygon({QPointF(4, 20), QPointF(0, 10), QPointF(7, 16)}), QColor(140, 140, 150), 0.5);
        lit(p, polygon({QPointF(4, 20), QPointF(0, 30), QPointF(7, 24)}), QColor(140, 140, 150), 0.5);
        lit(p, oval(2, 8, 37, 23), QColor(200, 204, 212));
        p.setPen(QPen(QColor(150, 156, 166), 0.6));
        // Three lines across the envelope mark its panels.
        for (double x : {12.0, 20.0, 28.0})
            p.drawLine(QPointF(x, 9), QPointF(x, 30));
        lit(p, box(17, 30, 10, 4, 1.5), Black, 0.4);
        return true;
    }
    if (name == QLatin1String("propeller")) {
        QPainterPath blades;
        // Three blades at 120 degree steps, turned a further 10 degrees; each oval runs from the
        // hub at the origin out to 20 units, then the transform moves it to (20,20).
        for (int k = 0; k < 3; ++k) {
            QTransform t;
            t.translate(20, 20);
            t.rotate(k * 120 + 10);
            blades = blades.united(t.map(oval(-3.5, -20, 7, 20)));
        }
        lit(p, blades, QColor(120, 90, 60));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(240, 200, 60));
        // The same transforms are built again so each yellow tip lines up with the end of its
        // blade.
        for (int k = 0; k < 3; ++k) {
            QTransform t;
            t.translate(20, 20);
            t.rotate(k * 120 + 10);
            p.drawPath(t.map(box(-3, -19, 6, 3)));
        }
        lit(p, circle(QPointF(20, 20), 5), QColor(180, 184, 190), 0.5);
        return true;
    }
    if (name == QLatin1String("drone")) { // four rotors from above
        // The crossed arms are drawn first so the rotors cover their ends and the body covers
        // their middle.
        lit(p, strokes({{QPointF(8, 8), QPointF(32, 32)}, {QPointF(32, 8), QPointF(8, 32)}}, 3), Black, 0.4);
        for (const QPointF& c : {QPointF(8, 8), QPointF(32, 8), QPointF(8, 32), QPointF(32, 32)}) {
            // Alpha 220 makes the rotor discs a little see-through, so the arms show faintly
            // beneath them.
            lit(p, circle(c, 7), QColor(170, 176, 186, 220), 0.4);
            lit(p, circle(c, 1.8), Black, 0.2);
        }
        lit(p, box(14, 14, 12, 12, 3), QColor(70, 76, 86));
        return true;
    }
    if (name == QLatin1String("windsock")) {
        lit(p, strokes({{QPointF(6, 2), QPointF(6, 40)}}, 2), QColor(120, 124, 130), 0.3);
        QPainterPath sock = polygon({QPointF(7, 4), QPointF(38, 10), QPointF(38, 16), QPointF(7, 18)});
        lit(p, sock, QColor(250, 120, 30));
        p.save();
        // As with the lighthouse, the clip keeps the full-height white bands inside the sock, and
        // restore removes it.
        p.setClipPath(sock, Qt::IntersectClip);
        p.setPen(Qt::NoPen);
        p.setBrush(White);
        p.drawRect(QRectF(15, 0, 6, 40));
        p.drawRect(QRectF(27, 0, 5, 40));
        p.restore();
        return true;
    }
    // ---------------------------------------------------------------- land
    if (name == QLatin1String("tank")) {
        // The gun barrel is drawn first so the turret covers its root.
        lit(p, strokes({{QPointF(20, 14), QPointF(39, 12)}}, 2.2), DarkDrab, 0.3);
        lit(p, polygon({QPointF(10, 20), QPointF(13, 11), QPointF(26, 11), QPointF(29, 20)}), Drab);
        lit(p, polygon({QPointF(1, 21), QPointF(39, 21), QPointF(36, 26), QPointF(4, 26)}), Drab);
        QPainterPath track;
        // A corner radius of half the 11-unit height gives the track fully round ends.
        track.addRoundedRect(QRectF(2, 25, 36, 11), 5.5, 5.5);
        lit(p, track, QColor(50, 52, 46));
        // Five road wheels 6 apart, centred from x 8 to 32.
        for (int k = 0; k < 5; ++k)
            lit(p, circle(QPointF(8 + k * 6, 30.5), 2.6), QColor(120, 126, 110), 0.3);
        return true;
    }
    if (name == QLatin1String("field gun")) {
        // The trail goes down to the ground at the back and the barrel rises to the upper right;
        // both are drawn before the shield and the wheel that cover their joins.
        lit(p, strokes({{QPointF(18, 26), QPointF(2, 38)}}, 3), DarkDrab, 0.4);
        lit(p, strokes({{QPointF(16, 24), QPointF(39, 6)}}, 3.4), DarkDrab, 0.4);
        lit(p, polygon({QPointF(13, 16), QPointF(24, 12), QPointF(26, 26), QPointF(14, 28)}), Drab);
        lit(p, circle(QPointF(21, 30), 8.5), QColor(60, 54, 40));
        lit(p, circle(QPointF(21, 30), 3), QColor(150, 140, 110), 0.3);
        return true;
    }
    if (name == QLatin1String("bearskin")) {
        QPainterPath fur;
        fur.moveTo(9, 33);
        // Two cubic curves build a tall dome from (9,33) up to the top at (20,1) and back down to
        // (31,33); closeSubpath joins the base.
        fur.cubicTo(5, 14, 10, 1, 20, 1);
        fur.cubicTo(30, 1, 35, 14, 31, 33);
        fur.closeSubpath();
        lit(p, fur, QColor(30, 28, 30));
        lit(p, box(10, 32, 20, 3, 1), Brass, 0.4);
        // The chin strap is two lines that meet at (20,39), below the brass band.
        lit(p, strokes({{QPointF(11, 34), QPointF(20, 39)}, {QPointF(29, 34), QPointF(20, 39)}}, 1.2), Brass, 0.2);
        lit(p, oval(27, 12, 5, 11), Red, 0.4);
        return true;
    }
    if (name == QLatin1String("peaked cap")) {
        lit(p, oval(2, 6, 36, 16), QColor(60, 72, 50));
        lit(p, box(7, 16, 26, 10, 2), QColor(60, 72, 50));
        lit(p, box(7, 19, 26, 4), Red, 0.3);
        QPainterPath peak;
        peak.moveTo(8, 26);
        peak.quadTo(20, 36, 32, 26);
        peak.closeSubpath();
        lit(p, peak, Black);
        // A five-pointed star scaled to fit an 8 by 8 square on the front of the crown.
        lit(p, fitPath(starPath(5, 1, 0.45), QRectF(16, 9, 8, 8)), Brass, 0.4);
        return true;
    }
    if (name == QLatin1String("gas mask")) {
        QPainterPath face;
        // Four cubic curves go round the face from the top centre, wider at the cheeks and
        // narrowing to the chin at y 32.
        face.moveTo(20, 1);
        face.cubicTo(33, 1, 37, 12, 35, 22);
        face.cubicTo(33, 30, 26, 32, 20, 32);
        face.cubicTo(14, 32, 7, 30, 5, 22);
        face.cubicTo(3, 12, 7, 1, 20, 1);
        lit(p, face, QColor(80, 92, 60));
        for (double x : {13.0, 27.0}) {
            lit(p, circle(QPointF(x, 14), 5.2), QColor(40, 40, 44), 0.5);
            lit(p, circle(QPointF(x, 14), 3.6), QColor(150, 190, 210), 0.3);
        }
        lit(p, box(14, 26, 12, 13, 3), QColor(70, 72, 76));
        p.setPen(QPen(QColor(40, 40, 44), 0.8));
        // The three lines across the filter mark its ribs.
        for (double y : {30.0, 33.0, 36.0})
            p.drawLine(QPointF(15, y), QPointF(25, y));
        return true;
    }
    if (name == QLatin1String("sandbags")) { // a wall of them, laid like bricks
        // Odd rows hold 3 bags shifted by half a bag (5 units), even rows hold 4, so the joins
        // alternate like bricks; rows rise 8.5 units each from y 30, and row 1 has bags at x 6, 16
        // and 26.
        for (int row = 0; row < 4; ++row)
            for (int k = 0; k < 4 - (row % 2); ++k) {
                const double x = 1 + k * 10 + (row % 2) * 5, y = 30 - row * 8.5;
                lit(p, box(x, y, 9.6, 8.4, 3.5), QColor(196, 176, 130), 0.6);
            }
        return true;
    }
    if (name == QLatin1String("dog tags")) {
        QPainterPath chain;
        chain.moveTo(8, 1);
        chain.quadTo(12, 24, 18, 22);
        // The second moveTo starts a separate subpath, so the two halves of the chain meet at the
        // tags without a line joining their tops.
        chain.moveTo(32, 1);
        chain.quadTo(28, 20, 22, 22);
        p.setPen(QPen(QColor(140, 144, 150), 1.2, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawPath(chain);
        QTransform t;
        t.translate(20, 30);
        t.rotate(-14);
        lit(p, t.map(box(-7, -8, 14, 18, 4)), QColor(190, 196, 204));
        // The rotate and translate are added to the transform of the first tag, so the second tag
        // ends up turned 12 degrees and moved 3 and 2 units in that turned frame, lying over the
        // first.
        t.rotate(26);
        t.translate(3, 2);
        lit(p, t.map(box(-7, -8, 14, 18, 4)), QColor(206, 212, 220));
        return true;
    }
    if (name == QLatin1String("binoculars")) {
        // Each barrel has its eyepiece at the top and a bluish lens at the bottom; the bridge is
        // drawn last across the gap between them.
        for (double x : {4.0, 24.0}) {
            lit(p, box(x, 12, 12, 25, 3), Black);
            lit(p, box(x + 1.5, 4, 9, 10, 2), QColor(70, 74, 80));
            lit(p, oval(x + 1, 30, 10, 6), QColor(80, 120, 160), 0.3);
        }
        lit(p, box(15, 14, 10, 6, 1), QColor(70, 74, 80));
        return true;
    }
    if (name == QLatin1String("grenade")) {
        // The lever, the fuse head and the pull ring are drawn before the body, so the body's top
        // covers where they join it.
        lit(p, strokes({{QPointF(22, 6), QPointF(32, 22)}}, 3), QColor(120, 124, 130), 0.4);
        lit(p, box(16, 3, 9, 7, 1.5), QColor(120, 124, 130));
        lit(p, circle(QPointF(14, 6), 3.5).subtracted(circle(QPointF(14, 6), 2)), QColor(160, 164, 170), 0.3);
        lit(p, oval(7, 9, 26, 30), QColor(80, 100, 50));
        p.setPen(QPen(QColor(50, 62, 30), 1.0));
        // The crossing lines mark the segments of the body.
        for (double y : {17.0, 24.0, 31.0})
            p.drawLine(QPointF(8, y), QPointF(32, y));
        for (double x : {15.0, 25.0})
            p.drawLine(QPointF(x, 10), QPointF(x, 38));
        return true;
    }
    // No name matched, so nothing has been drawn.
    return false;
}

} // namespace datagen::art
