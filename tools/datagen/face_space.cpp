// Space, each face its own outline rather than another disc: a black hole,
// a spiral galaxy, a constellation, a pulsar's beams, a double star, a
// wormhole; a lunar lander, a space shuttle, a rover, Sputnik, a space
// telescope's mirror, a helicopter on Mars, a capsule under its parachutes,
// a ray gun, a jetpack; a boot print and a flag on the moon, the earth
// rising over it, an observatory and an orrery.

#include "art.h"
#include "face_drawings.h"
#include "face_nature_kit.h"
#include "shapes.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <array>
#include <cmath>

namespace datagen::art
{

namespace
{

// Draws space things by name in a 40 by 40 unit box, each built from paths, gradients and
// clipping, from stars and a black hole to spacecraft and scenes on the moon. Each picture is a
// free function with only the painter as input, and drawSpaceThing maps a lowercase key to it
// through a NamedDrawings table passed to drawNamed. The helpers twinkle and glow are shared by
// several pictures. Most pictures change the painter's pen and brush without saving them, so each
// one sets the pen and brush it needs before it draws. The three that change the transform or clip
// (blackHole, galaxy, bootPrint) wrap that part in save and restore.
const QColor Silver(214, 218, 226);
const QColor Gold(236, 186, 60);
const QColor MoonGrey(176, 176, 184);

// A small four-pointed star.
void twinkle(QPainter& p, const QPointF& at, double r, const QColor& colour)
{
    // A four-pointed star whose inner points are 0.3 of its outer radius, built at the origin and
    // then moved to at.
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(starPath(4, r, r * 0.3).translated(at));
}

void glow(QPainter& p, const QPointF& at, double r, const QColor& colour)
{
    // The gradient fades from the full colour at the centre to the same colour with zero alpha at
    // radius r, so the glow blends into whatever lies beneath it.
    QRadialGradient g(at, r);
    g.setColorAt(0, colour);
    QColor edge = colour;
    edge.setAlpha(0);
    g.setColorAt(1, edge);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(at, r, r);
}

// A black hole: a glowing disc of gas seen edge on, bent over the top of
// the dark centre by its pull.
void blackHole(QPainter& p)
{
    const QPointF c(20, 20);
    // One gradient serves both passes over the disc, so the front and back halves match.
    QRadialGradient disc(c, 19);
    disc.setColorAt(0.35, QColor(255, 236, 150));
    disc.setColorAt(0.7, QColor(250, 140, 40));
    disc.setColorAt(1, QColor(180, 50, 10, 60));
    p.setPen(Qt::NoPen);
    p.setBrush(disc);
    // First pass: the whole disc, flat at 19.5 by 6.5 units, so it looks seen from the side.
    p.drawEllipse(c, 19.5, 6.5);
    p.setPen(QPen(QColor(255, 190, 90), 3));
    p.setBrush(Qt::NoBrush);
    // Qt measures arc angles in sixteenths of a degree, counterclockwise from three o'clock, so 20
    // to 160 degrees bends the light over the top of the hole.
    p.drawArc(QRectF(8, 8, 24, 24), 20 * 16, 140 * 16);
    p.setPen(QPen(QColor(255, 246, 200), 1.6));
    p.drawEllipse(c, 8.6, 8.6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(4, 4, 8));
    // The dark centre covers the middle of the disc and most of the bright ring, leaving a thin
    // bright edge.
    p.drawEllipse(c, 7.6, 7.6);
    p.save();
    // Second pass, clipped to the lower half of the canvas (y 20 and below): the near side of the
    // disc is painted again over the dark centre, while the far side stays hidden behind it.
    p.setClipRect(QRectF(0, 20, 40, 20));
    p.setBrush(disc);
    p.drawEllipse(c, 19.5, 6.5);
    p.restore();
}

// A spiral galaxy: two arms of stars wound round a bright core, tilted.
void galaxy(QPainter& p)
{
    p.save();
    // The painter is turned and squashed to 0.72 of its height, so the arms, drawn as circles in
    // their own frame, come out as a tilted oval.
    p.translate(20, 20);
    p.rotate(-25);
    p.scale(1, 0.72);
    for (int arm = 0; arm < 2; ++arm) {
        QPainterPath spine;
        // 61 points per arm; the angle runs from 0 to 1.6 pi (288 degrees) while the radius grows
        // from 3 to 22, and the second arm starts half a turn later.
        for (int k = 0; k <= 60; ++k) {
            const double t = k / 60.0, a = t * 1.6 * M_PI + arm * M_PI, r = 3 + t * 19;
            const QPointF at(std::cos(a) * r, std::sin(a) * r);
            if (k == 0)
                spine.moveTo(at);
            else
                spine.lineTo(at);
        }
        // The width falls from 4.8 at the core (t = 0) to 0.6 at the tip (t = 1), so each arm
        // tapers as it winds out.
        const QPainterPath body = tube(
            spine, [](double t) { return 4.2 * (1 - t) + 0.6; }, 60);
        QRadialGradient light(QPointF(0, 0), 22);
        light.setColorAt(0, QColor(255, 240, 210));
        light.setColorAt(0.45, QColor(210, 170, 255));
        light.setColorAt(1, QColor(120, 110, 240));
        p.setPen(Qt::NoPen);
        p.setBrush(light);
        p.drawPath(body);
    }
    // The core glow and the scattered stars are drawn after restore, so they stay round and are
    // not tilted.
    p.restore();
    glow(p, QPointF(20, 20), 8, QColor(255, 250, 230));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255));
    for (const QPointF& star : {QPointF(9, 9), QPointF(31, 31), QPointF(30, 12), QPointF(11, 29)})
        p.drawEllipse(star, 0.9, 0.9);
}

// The Plough: seven stars joined by lines.
void constellation(QPainter& p)
{
    const std::array<QPointF, 7> stars{QPointF(3, 11),  QPointF(11, 13), QPointF(18, 17), QPointF(24, 22),
                                       QPointF(26, 33), QPointF(37, 34), QPointF(37, 22)};
    p.setPen(QPen(QColor(150, 180, 240), 1.3));
    // Joins each star to the next, 0 to 1 through 5 to 6; the extra line from 6 back to 3 closes
    // the bowl made by stars 3 to 6.
    for (std::size_t k = 0; k + 1 < stars.size(); ++k)
        p.drawLine(stars[k], stars[k + 1]);
    p.drawLine(stars[6], stars[3]);
    // Glows and stars are drawn after all the lines so they sit on top of the line ends.
    for (const QPointF& star : stars) {
        glow(p, star, 5, QColor(255, 250, 210, 200));
        twinkle(p, star, 4.2, QColor(255, 252, 230));
    }
}

// A pulsar: a small bright star sweeping two beams of light.
void pulsar(QPainter& p)
{
    const QPointF c(20, 20);
    // s = 1 sends a beam up and to the right and s = -1 sends one down and to the left; each beam
    // is a triangle from the centre, lit brightest at the star and fading outward.
    for (int s : {-1, 1}) {
        QLinearGradient beam(c, c + QPointF(s * 18, -s * 18));
        beam.setColorAt(0, QColor(170, 230, 255, 240));
        beam.setColorAt(1, QColor(170, 230, 255, 40));
        p.setPen(Qt::NoPen);
        p.setBrush(beam);
        p.drawPolygon(QPolygonF({c, c + QPointF(s * 13, -s * 21), c + QPointF(s * 21, -s * 13)}));
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(120, 160, 255), 1.1));
    // For each width, one ellipse sits left of the centre and one right, each 0.8 times w tall and
    // centred on y 20, so they touch at the star and form a figure eight; w = 9 gives ellipses
    // from x 11 to 20 and from 20 to 29.
    for (double w : {9.0, 14.0}) {
        p.drawEllipse(QRectF(20 - w, 20 - w / 2.5, w, w / 1.25));
        p.drawEllipse(QRectF(20, 20 - w / 2.5, w, w / 1.25));
    }
    glow(p, c, 8, QColor(230, 246, 255));
    p.setBrush(Qt::white);
    p.drawEllipse(c, 3, 3);
}

// A double star: a great red star drawn out and losing a stream of gas to a
// small white one that spins it into a disc.
void binaryStar(QPainter& p)
{
    glow(p, QPointF(12, 24), 16, QColor(255, 120, 60, 200));
    // The giant is drawn out into a teardrop towards its companion.
    const QPainterPath giant = smoothPath({{24.5, 16}, {22, 27}, {14, 35}, {4, 32}, {2, 22}, {9, 14.5}, {17, 14}});
    QRadialGradient fire(QPointF(10, 24), 14);
    fire.setColorAt(0, QColor(255, 200, 120));
    fire.setColorAt(1, QColor(230, 80, 40));
    p.setPen(Qt::NoPen);
    p.setBrush(fire);
    p.drawPath(giant);
    // The stream curves from the giant's tip at (23,16) to the companion at (32,10.5).
    QPainterPath stream;
    stream.moveTo(23, 16);
    stream.cubicTo(26, 12, 29, 10.5, 32, 10.5);
    paintShape(p, band(stream, 2.4), QColor(255, 170, 90), 0);
    p.setBrush(QColor(200, 230, 255, 200));
    // The flattened pale ellipse is the disc of gas round the small star; its glow and the white
    // star itself are drawn over it.
    p.drawEllipse(QPointF(32, 10), 7, 2.6);
    glow(p, QPointF(32, 10), 5, QColor(230, 246, 255));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(32, 10), 2.2, 2.2);
}

// A wormhole: two funnels of bent space joined at their throats.
void wormhole(QPainter& p)
{
    const QColor grid(110, 220, 240);
    p.setBrush(Qt::NoBrush);
    // Six rings at t = 0, 0.2 up to 1; the half-width grows as 4 + 15t squared, from 4 at the
    // throat to 19 at the mouth, while the rings move out from y 17 to 2 above and from 23 to 38
    // below.
    for (int k = 0; k < 6; ++k) {
        const double t = k / 5.0;
        const double w = 4 + 15 * t * t;
        p.setPen(QPen(grid, 1.2));
        p.drawEllipse(QPointF(20, 20 - 3 - t * 15), w, w * 0.28);
        p.drawEllipse(QPointF(20, 20 + 3 + t * 15), w, w * 0.28);
    }
    p.setPen(QPen(grid, 1.2));
    // Four curves, one from each corner down into the throat, each ending 4 units from the centre
    // to meet the narrowest ring, whose half-width is 4.
    for (int s : {-1, 1})
        for (int side : {-1, 1}) {
            QPainterPath edge;
            edge.moveTo(20 + side * 19, 20 + s * 18);
            edge.cubicTo(20 + side * 7, 20 + s * 10, 20 + side * 4, 20 + s * 5, 20 + side * 4, 20);
            p.drawPath(edge);
        }
    glow(p, QPointF(20, 20), 5, QColor(255, 255, 255, 220));
}

// ---------------------------------------------------------------- craft

// A lunar lander: a gold-foiled base on four splayed legs, the crew's cabin
// on top.
void lunarLander(QPainter& p)
{
    p.setPen(QPen(QColor(200, 200, 206), 1.8, Qt::SolidLine, Qt::RoundCap));
    // The outer legs splay wider than the inner pair; the feet are drawn after the legs so they
    // cover the leg ends.
    for (const QLineF& leg :
         {QLineF(10, 25, 2, 36), QLineF(30, 25, 38, 36), QLineF(15, 27, 13, 37), QLineF(25, 27, 27, 37)})
        p.drawLine(leg);
    for (const QPointF& pad : {QPointF(2, 37), QPointF(38, 37), QPointF(13, 38), QPointF(27, 38)})
        paintShape(p, ellipse(pad.x() - 2.6, pad.y() - 1, 5.2, 2.2), Silver, 0.6);
    paintShape(p, polygon({{7, 18}, {33, 18}, {33, 27}, {7, 27}}), Gold, 1.0);
    // A panel in a shade of gold is painted down the middle of the base through inside.
    inside(p, polygon({{7, 18}, {33, 18}, {33, 27}, {7, 27}}), [&] {
        p.setBrush(shade(Gold, 0.75));
        p.drawRect(QRectF(16, 18, 8, 9));
    });
    // The cabin overlaps the top of the base, so it is drawn after it.
    const QPainterPath cabin = polygon({{10, 18}, {11, 9}, {16, 5}, {26, 5}, {30, 10}, {30, 18}});
    paintShape(p, cabin, Silver, 1.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 40));
    p.drawPolygon(QPolygonF({QPointF(14, 10), QPointF(17, 7.5), QPointF(19, 12)}));
    p.drawPolygon(QPolygonF({QPointF(26, 10), QPointF(23, 7.5), QPointF(21, 12)}));
    // The aerial ends in a small dish at the upper right.
    line(p, Silver, 1.2, {QPointF(28, 6), QPointF(32, 1.5)});
    paintShape(p, ellipse(30, 0.5, 5, 3), Silver, 0.5);
}

// A space shuttle seen from above: a white body on wide delta wings, black
// under its nose and along the wings' edges.
void shuttle(QPainter& p)
{
    const QColor white(246, 246, 244), black(30, 30, 34);
    // The wings go down before the body so the body covers their inner edges.
    const QPainterPath wings = polygon({{20, 12}, {24, 17}, {36, 33}, {36, 37}, {4, 37}, {4, 33}, {16, 17}});
    paintShape(p, wings, white, 1.0);
    // Two dark strips run along the front edge of each wing, from the nose corner out to the
    // wingtip.
    inside(p, wings, [&] {
        p.setBrush(black);
        p.drawPolygon(
            QPolygonF({QPointF(20, 12), QPointF(24, 17), QPointF(36, 33), QPointF(34, 33.5), QPointF(22, 18)}));
        p.drawPolygon(QPolygonF({QPointF(20, 12), QPointF(16, 17), QPointF(4, 33), QPointF(6, 33.5), QPointF(18, 18)}));
    });
    const QPainterPath body = smoothPath({{20, 1}, {24, 8}, {24.5, 36}, {20, 38.5}, {15.5, 36}, {16, 8}});
    paintShape(p, body, white, 1.0);
    // Through inside the black nose cap and the cockpit window sit on the body.
    inside(p, body, [&] {
        p.setBrush(black);
        p.drawPath(ellipse(15, 0, 10, 7));
        p.setBrush(QColor(60, 70, 90));
        p.drawRect(QRectF(17.5, 8.5, 5, 3));
    });
    // The tail fin drawn over the rear of the body.
    paintShape(p, polygon({{18, 31}, {22, 31}, {21, 38}, {19, 38}}), QColor(200, 200, 204), 0.6);
}

// A rover on Mars: a box on six wheels, a mast with its camera head and a
// dish.
void rover(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 100, 60));
    p.drawRect(QRectF(0, 35, 40, 5));
    // The zigzag links the front, middle and rear wheel hubs through two upper points, like a
    // rocker frame; the wheels are drawn afterwards over its ends.
    p.setPen(QPen(QColor(120, 124, 134), 1.8));
    p.drawLine(QPointF(6, 31), QPointF(14, 25));
    p.drawLine(QPointF(14, 25), QPointF(20, 31));
    p.drawLine(QPointF(20, 31), QPointF(27, 25));
    p.drawLine(QPointF(27, 25), QPointF(34, 31));
    for (double x : {6.0, 20.0, 34.0}) {
        paintShape(p, circle(QPointF(x, 31), 4.2), QColor(70, 70, 78), 0.8);
        paintShape(p, circle(QPointF(x, 31), 1.6), Silver, 0.4);
    }
    QPainterPath deck;
    deck.addRect(QRectF(7, 18, 26, 7));
    paintShape(p, deck, Silver, 1.0);
    paintShape(p, polygon({{26, 18}, {33, 18}, {35, 14}, {30, 12}}), QColor(190, 190, 198), 0.8);
    // The mast rises from the deck to the camera head at the top left; the lens dot sits on the
    // head's right side.
    line(p, Silver, 2, {QPointF(11, 18), QPointF(11, 6)});
    QPainterPath head;
    head.addRoundedRect(QRectF(7, 2, 9, 5), 1.5, 1.5);
    paintShape(p, head, Silver, 0.8);
    p.setBrush(QColor(30, 40, 60));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(14, 4.5), 1.2, 1.2);
    paintShape(p, ellipse(18, 11, 8, 4), QColor(236, 236, 240), 0.7);
}

// Sputnik: a polished ball trailing four long aerials.
void sputnik(QPainter& p)
{
    p.setPen(QPen(Silver, 1.4, Qt::SolidLine, Qt::RoundCap));
    // All four aerials start from one point inside the ball, which is drawn after them so only
    // their outer lengths show.
    for (const QLineF& aerial :
         {QLineF(22, 20, 1, 33), QLineF(22, 20, 4, 38), QLineF(22, 20, 9, 39.5), QLineF(22, 20, 0.5, 28)})
        p.drawLine(aerial);
    // The gradient's centre sits up and to the left of the ball's centre at (25,17), so the bright
    // spot is off-centre.
    QRadialGradient shine(QPointF(22, 14), 14);
    shine.setColorAt(0, QColor(255, 255, 255));
    shine.setColorAt(0.5, QColor(200, 206, 216));
    shine.setColorAt(1, QColor(120, 126, 140));
    p.setPen(QPen(QColor(90, 96, 110), 0.8));
    p.setBrush(shine);
    p.drawEllipse(QPointF(25, 17), 11, 11);
    p.setPen(QPen(QColor(150, 156, 170), 0.8));
    p.setBrush(Qt::NoBrush);
    // The lower half of an ellipse across the ball, 180 to 360 degrees, marks its seam.
    p.drawArc(QRectF(14, 12, 22, 10), 180 * 16, 180 * 16);
}

// A space telescope: a mirror of gold hexagons above its wide shield
// against the sun.
void spaceTelescope(QPainter& p)
{
    const QPainterPath shield = polygon({{2, 30}, {14, 24}, {38, 27}, {26, 36}});
    paintShape(p, shield, QColor(200, 170, 220), 1.0);
    inside(p, shield, [&] {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(150, 120, 180), 0.9));
        for (int k = 1; k < 4; ++k)
            p.drawLine(QPointF(2 + k * 3, 30 - k * 1.5), QPointF(26 + k * 3, 36 - k * 2.25));
    });
    line(p, Silver, 1.2, {QPointF(20, 27), QPointF(20, 22)});
    // w is the height of a hexagon of radius r; columns sit 0.87 of w apart and alternate columns
    // shift by half a row. With r = 3.4, w is about 5.9 and a column step about 5.1.
    const double r = 3.4, w = r * std::sqrt(3.0);
    QPainterPath mirror;
    // 18 cells: 4 in the middle column, 4 in each column beside it, 3 in each outer column; the
    // middle column has no cell at its centre, (0,0).
    const std::array<QPointF, 18> at{
        QPointF(0, -2),   QPointF(0, -1),   QPointF(0, 1),    QPointF(0, 2),    QPointF(-1, -1.5), QPointF(-1, -0.5),
        QPointF(-1, 0.5), QPointF(-1, 1.5), QPointF(1, -1.5), QPointF(1, -0.5), QPointF(1, 0.5),   QPointF(1, 1.5),
        QPointF(-2, -1),  QPointF(-2, 0),   QPointF(-2, 1),   QPointF(2, -1),   QPointF(2, 0),     QPointF(2, 1)};
    for (const QPointF& cell : at)
        mirror.addPath(regularPolygon(6, r - 0.35, M_PI / 6).translated(20 + cell.x() * w * 0.87, 12 + cell.y() * w));
    paintShape(p, mirror, Gold, 0.8);
    // The struts above hold a small disc at the top, facing the mirror.
    line(p, Silver, 1.1, {QPointF(11, 6), QPointF(20, 1), QPointF(29, 6)});
    p.setPen(Qt::NoPen);
    p.setBrush(Silver);
    p.drawEllipse(QPointF(20, 1.5), 1.4, 1.4);
}

// A little helicopter flying in the thin air of Mars: two long rotors one
// over the other, a box of a body on four thin legs, red dust below.
void marsHelicopter(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 100, 60, 160));
    // The dust below is half transparent, so it shades whatever lies under it.
    p.drawEllipse(QPointF(20, 37), 16, 2.6);
    line(p, Silver, 1.2, {QPointF(20, 5), QPointF(20, 20)});
    // Two rotor blades, one over the other, 38 units wide and 4 apart, both crossing the mast.
    for (double y : {7.0, 11.0})
        paintShape(p, ellipse(1, y - 1.3, 38, 2.6), QColor(200, 200, 206), 0.7);
    paintShape(p, circle(QPointF(20, 4.5), 2.2), Silver, 0.6);
    p.setPen(QPen(Silver, 1.3, Qt::SolidLine, Qt::RoundCap));
    // The legs are drawn before the body so it covers their tops.
    for (const QLineF& leg :
         {QLineF(15, 26, 7, 36), QLineF(25, 26, 33, 36), QLineF(18, 27, 15, 37), QLineF(22, 27, 25, 37)})
        p.drawLine(leg);
    QPainterPath body;
    body.addRoundedRect(QRectF(13, 18, 14, 10), 2, 2);
    paintShape(p, body, QColor(236, 226, 200), 1.0);
    paintShape(p, polygon({{16, 18}, {24, 18}, {26, 14}, {14, 14}}), QColor(60, 70, 110), 0.8);
}

// A capsule coming home under three striped parachutes.
void capsule(QPainter& p)
{
    const QColor orange(240, 120, 40), white(248, 246, 240);
    const std::array<QPointF, 3> tops{QPointF(8, 9), QPointF(20, 6), QPointF(32, 9)};
    p.setPen(QPen(QColor(200, 200, 210), 0.8));
    // Every canopy sends two lines to points 3 apart at the capsule's top; all the lines are drawn
    // before any canopy so the canopies cover their upper ends.
    for (const QPointF& top : tops) {
        p.drawLine(top + QPointF(-6, 1), QPointF(18.5, 29));
        p.drawLine(top + QPointF(6, 1), QPointF(21.5, 29));
    }
    for (const QPointF& top : tops) {
        QPainterPath canopy;
        canopy.moveTo(top + QPointF(-7, 2));
        // The two control points 9 units above the base pull the curve up into a dome about 7
        // units high.
        canopy.cubicTo(top + QPointF(-7, -7), top + QPointF(7, -7), top + QPointF(7, 2));
        canopy.closeSubpath();
        paintShape(p, canopy, white, 0.9);
        // Three stripes on each canopy, spaced out from its centre, with inside limiting them to
        // the canopy.
        inside(p, canopy, [&] {
            p.setBrush(orange);
            p.drawRect(QRectF(top.x() - 2, top.y() - 7, 4, 10));
            p.drawRect(QRectF(top.x() - 8, top.y() - 7, 3, 10));
            p.drawRect(QRectF(top.x() + 5, top.y() - 7, 3, 10));
        });
    }
    paintShape(p, polygon({{17, 29}, {23, 29}, {28, 38.5}, {12, 38.5}}), QColor(200, 200, 210), 1.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 44, 60));
    p.drawEllipse(QPointF(20, 33.5), 1.6, 1.6);
}

// A ray gun from the comics: a round body, rings down its barrel, fins.
void rayGun(QPainter& p)
{
    const QColor red(210, 50, 50);
    paintShape(p, polygon({{9, 22}, {16, 22}, {14, 37}, {6, 37}}), QColor(120, 60, 40), 1.0);
    // The two fins at the back are united into one shape so they share one gradient; the round
    // body drawn after covers their roots.
    paintShape(p, polygon({{8, 10}, {2, 4}, {4, 12}}).united(polygon({{8, 24}, {2, 30}, {4, 22}})), red, 0.9);
    paintShape(p, ellipse(3, 9, 17, 16), red, 1.0);
    QPainterPath barrel;
    barrel.addRoundedRect(QRectF(16, 14, 18, 6), 2, 2);
    paintShape(p, barrel, Silver, 1.0);
    // Three rings, taller than the barrel, spaced 5 apart along it.
    for (double x : {20.0, 25.0, 30.0})
        paintShape(p, ellipse(x, 11, 3, 12), Silver, 0.9);
    paintShape(p, polygon({{34, 13}, {39.5, 10}, {39.5, 24}, {34, 21}}), QColor(110, 230, 180), 0.9);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 220, 80));
    p.drawEllipse(QPointF(10, 17), 2.4, 2.4);
}

// A jetpack: two tanks on a harness, flames roaring from their nozzles.
void jetpack(QPainter& p)
{
    const QColor flame(255, 170, 50);
    for (double x : {12.0, 28.0}) {
        // For each tank, the flames come first, then the nozzle and the tank last, so each later
        // part covers the top of the one before; the inner, paler flame sits inside the outer one.
        paintShape(p, smoothPath({{x - 3.5, 29}, {x, 39.5}, {x + 3.5, 29}}), flame, 0.6);
        paintShape(p, smoothPath({{x - 1.6, 29}, {x, 35}, {x + 1.6, 29}}), QColor(255, 246, 190), 0);
        paintShape(p, polygon({{x - 3, 26}, {x + 3, 26}, {x + 4, 30}, {x - 4, 30}}), QColor(110, 110, 120), 0.8);
        QPainterPath tank;
        tank.addRoundedRect(QRectF(x - 5, 3, 10, 24), 5, 5);
        paintShape(p, tank, Silver, 1.0);
    }
    QPainterPath frame;
    frame.addRoundedRect(QRectF(15, 8, 10, 14), 2, 2);
    paintShape(p, frame, QColor(200, 60, 50), 1.0);
    p.setPen(QPen(QColor(60, 60, 70), 1.6));
    p.setBrush(Qt::NoBrush);
    // An arc from 0 to 180 degrees is the upper half of an ellipse, forming the carry handle above
    // the frame.
    p.drawArc(QRectF(14, 0.5, 12, 10), 0, 180 * 16);
}

// ---------------------------------------------------------------- on the moon

// A moonwalker's boot print in the dust, ribbed across its sole.
void bootPrint(QPainter& p)
{
    p.save();
    // The sole is built upright around the origin and then turned 20 degrees about the canvas
    // centre.
    p.translate(20, 20);
    p.rotate(20);
    const QPainterPath sole = smoothPath(
        {{0, -18}, {8, -14}, {8.5, -2}, {6, 6}, {7.5, 14}, {0, 19}, {-7.5, 14}, {-6, 6}, {-8.5, -2}, {-8, -14}});
    paintShape(p, sole, MoonGrey, 1.0);
    inside(p, sole, [&] {
        p.setBrush(shade(MoonGrey, 0.55));
        // 11 ribs 3.2 apart, from y -16 to 17.5; inside keeps them within the outline of the sole.
        for (int k = 0; k < 11; ++k)
            p.drawRect(QRectF(-10, -16 + k * 3.2, 20, 1.5));
    });
    p.restore();
}

// A flag planted in the grey ground of the moon.
void moonFlag(QPainter& p)
{
    QPainterPath ground;
    ground.moveTo(0, 40);
    ground.lineTo(0, 32);
    ground.quadTo(20, 27, 40, 32);
    ground.lineTo(40, 40);
    ground.closeSubpath();
    paintShape(p, ground, MoonGrey, 1.0);
    p.setPen(Qt::NoPen);
    p.setBrush(shade(MoonGrey, 0.7));
    // Two flat ellipses in a shade of moon grey stand for craters.
    p.drawEllipse(QPointF(30, 35), 4, 1.4);
    p.drawEllipse(QPointF(8, 36), 3, 1.1);
    line(p, Silver, 1.8, {QPointF(10, 31), QPointF(10, 3)});
    // The crossbar along the top holds the flag out from the pole.
    line(p, Silver, 1.4, {QPointF(10, 4), QPointF(34, 4)});
    QPainterPath flag;
    flag.addRect(QRectF(10.5, 4.5, 23, 15));
    p.setBrush(QColor(250, 250, 248));
    p.drawPath(flag);
    p.setBrush(QColor(200, 40, 50));
    // Four red stripes at y 4.5, 8.5, 12.5 and 16.5 on the white field; the blue corner is drawn
    // after them and covers the ends of the top two.
    for (int k = 0; k < 4; ++k)
        p.drawRect(QRectF(10.5, 4.5 + k * 4, 23, 2));
    p.setBrush(QColor(40, 60, 140));
    p.drawRect(QRectF(10.5, 4.5, 10, 8));
    line(p, QColor(90, 100, 120), 0.8,
         {QPointF(10.5, 4.5), QPointF(33.5, 4.5), QPointF(33.5, 19.5), QPointF(10.5, 19.5)});
}

// The earth rising over the moon's horizon.
void earthrise(QPainter& p)
{
    const QPainterPath earth = circle(QPointF(20, 21), 12);
    p.setPen(QPen(QColor(60, 110, 200), 0.8));
    p.setBrush(QColor(50, 110, 210));
    p.drawPath(earth);
    inside(p, earth, [&] {
        p.setBrush(QColor(80, 170, 80));
        p.drawPath(smoothPath({{12, 14}, {18, 11}, {22, 16}, {17, 22}, {12, 20}}));
        p.drawPath(smoothPath({{24, 20}, {30, 18}, {29, 26}, {25, 27}}));
        p.setBrush(QColor(255, 255, 255, 220));
        p.drawPath(smoothPath({{9, 24}, {16, 23}, {22, 26}, {15, 27}}));
        p.drawPath(smoothPath({{19, 9}, {27, 10}, {26, 12}, {20, 12}}));
        p.setBrush(QColor(0, 0, 20, 140));
        // The night side is the earth minus a circle shifted up and left, which leaves a dark
        // crescent on the lower right.
        p.drawPath(earth.subtracted(circle(QPointF(15, 16), 14)));
    });
    QPainterPath ground;
    ground.moveTo(0, 40);
    ground.lineTo(0, 27);
    // The horizon dips from y 27 at the edges to 24 in the middle; drawn after the earth, it hides
    // the lower part of the earth's disc, which reaches down to y 33.
    ground.quadTo(20, 21, 40, 27);
    ground.lineTo(40, 40);
    ground.closeSubpath();
    paintShape(p, ground, MoonGrey, 1.0);
    p.setPen(Qt::NoPen);
    p.setBrush(shade(MoonGrey, 0.7));
    for (const QPointF& crater : {QPointF(9, 31), QPointF(27, 34), QPointF(34, 29)})
        p.drawEllipse(crater, 3.6, 1.5);
}

// An observatory: a white dome with its shutter open and the telescope
// looking out at the stars.
void observatory(QPainter& p)
{
    const QColor white(240, 240, 236);
    twinkle(p, QPointF(33, 6), 3.6, QColor(255, 250, 210));
    twinkle(p, QPointF(7, 8), 2.6, QColor(255, 250, 210));
    QPainterPath building;
    building.addRect(QRectF(6, 24, 28, 14));
    paintShape(p, building, shade(white, 0.85), 1.0);
    QPainterPath dome;
    dome.moveTo(5, 25);
    // A negative sweep runs clockwise, so the arc goes from the left point (5,25) over the top to
    // the right point (35,25) and makes a half dome.
    dome.arcTo(QRectF(5, 9, 30, 32), 180, -180);
    dome.closeSubpath();
    paintShape(p, dome, white, 1.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 34, 50));
    // The dark slot is the open shutter, and the telescope tube leans out through it towards the
    // upper right.
    p.drawPolygon(QPolygonF({QPointF(18, 25), QPointF(17.5, 11), QPointF(22.5, 11), QPointF(22, 25)}));
    paintShape(p, polygon({{19, 19}, {27, 6}, {29.5, 7.5}, {21.5, 20.5}}), QColor(110, 120, 140), 0.8);
    p.setBrush(QColor(40, 40, 50));
    p.drawRect(QRectF(18, 30, 4, 8));
}

// An orrery: the sun as a brass ball on its stand, the planets held out on
// arms round it.
void orrery(QPainter& p)
{
    const QColor brass(214, 170, 80);
    paintShape(p, polygon({{14, 38.5}, {26, 38.5}, {23, 34}, {17, 34}}), brass, 0.9);
    line(p, brass, 2, {QPointF(20, 34), QPointF(20, 20)});
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(shade(brass, 0.85), 1.1));
    // Two flattened rings are the orbits; the arms drawn next hold a planet on each, and the third
    // planet at (36,14) has no arm.
    p.drawEllipse(QPointF(20, 20), 18.5, 6);
    p.drawEllipse(QPointF(20, 20), 11, 3.6);
    line(p, brass, 1.4, {QPointF(20, 20), QPointF(2.5, 18)});
    line(p, brass, 1.4, {QPointF(20, 20), QPointF(29, 22.5)});
    // The glow and the sun go on after the arms so they cover the arms' inner ends.
    glow(p, QPointF(20, 18), 9, QColor(255, 210, 90, 180));
    paintShape(p, circle(QPointF(20, 18), 5), QColor(250, 200, 50), 0.9);
    paintShape(p, circle(QPointF(2.5, 17), 2.6), QColor(80, 140, 220), 0.7);
    paintShape(p, circle(QPointF(29.5, 22.5), 2.2), QColor(220, 90, 60), 0.7);
    paintShape(p, circle(QPointF(36, 14), 1.8), QColor(200, 200, 200), 0.6);
}

} // namespace

bool drawSpaceThing(QPainter& p, const QString& name)
{
    // Built once on the first call as a function-local static, then reused; each key is a single
    // lowercase word.
    static const NamedDrawings all{
        {QStringLiteral("blackhole"), blackHole},
        {QStringLiteral("galaxy"), galaxy},
        {QStringLiteral("constellation"), constellation},
        {QStringLiteral("pulsar"), pulsar},
        {QStringLiteral("binarystar"), binaryStar},
        {QStringLiteral("wormhole"), wormhole},
        {QStringLiteral("lander"), lunarLander},
        {QStringLiteral("shuttle"), shuttle},
        {QStringLiteral("rover"), rover},
        {QStringLiteral("sputnik"), sputnik},
        {QStringLiteral("telescope"), spaceTelescope},
        {QStringLiteral("helicopter"), marsHelicopter},
        {QStringLiteral("capsule"), capsule},
        {QStringLiteral("raygun"), rayGun},
        {QStringLiteral("jetpack"), jetpack},
        {QStringLiteral("bootprint"), bootPrint},
        {QStringLiteral("moonflag"), moonFlag},
        {QStringLiteral("earthrise"), earthrise},
        {QStringLiteral("observatory"), observatory},
        {QStringLiteral("orrery"), orrery},
    };
    // Returns what drawNamed returns for this table, the painter and the name.
    return drawNamed(all, p, name);
}

} // namespace datagen::art
