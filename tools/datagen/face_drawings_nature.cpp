/*
 * Draws the nature family of face drawings (butterflies and moths with their plants and scenes,
 * small creatures, fish, birds and shoes), each in the 40 x 40 design units the header gives for
 * these drawings. drawNatureFace looks a name up in a static map built on first use and passes the
 * variant to that entry; only "wings" and "shoe" read it. If the map has no such name, it asks the
 * other nature families in turn. Many scenes reuse lepidopteran through smallButterfly, which
 * scales, turns and places the 40-unit butterfly. Within each drawing, later calls paint over
 * earlier ones, so the order of steps sets what lies in front.
 */
#include "face_drawings_nature.h"

#include "art.h"
#include "face_drawings.h"
#include "face_nature_kit.h"
#include "face_paint.h"

#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRadialGradient>

#include <array>
#include <cmath>
#include <functional>
#include <map>

namespace datagen::art
{

namespace
{

// Shared dark ink for outlines, antennae, eyespot rings and veins; Cream is the pale tone used for
// spots, a pupil, petals and a sole.
const QColor Ink(32, 26, 22);
const QColor Cream(252, 246, 226);

// ---------------------------------------------------------------- butterflies and moths

// The right-hand wings (fore and hind) of five spread outlines, the body on
// x = 20: round, pointed, swallowtail, a moth at rest, a hawk moth.
std::pair<QPainterPath, QPainterPath> wings(int outline)
{
    // Every outline starts on x = 20, so closeSubpath brings the wing's root back onto the body
    // line. For outlines 0, 1, 2 and 4 the hind wing starts where the fore wing ends (y 21, 21, 19
    // and 19), so the two wings meet without a gap. Any outline other than 0 to 3 takes the hawk
    // moth of the default case.
    QPainterPath fore, hind;
    switch (outline) {
    case 0: // round wings, like a blue or a fritillary
        fore.moveTo(20, 19);
        fore.cubicTo(26, 3, 38, 3, 37, 15);
        fore.cubicTo(36, 19, 28, 21, 20, 21);
        hind.moveTo(20, 21);
        hind.cubicTo(30, 21, 36, 28, 32, 34);
        hind.cubicTo(28, 38, 22, 32, 20, 24);
        break;
    case 1: // pointed fore wings, like a monarch
        fore.moveTo(20, 19);
        fore.lineTo(26, 8);
        fore.cubicTo(32, 3, 39, 3, 39, 6);
        fore.cubicTo(37, 14, 30, 20, 20, 21);
        hind.moveTo(20, 21);
        hind.cubicTo(29, 20, 33, 26, 30, 31);
        hind.cubicTo(26, 34, 22, 30, 20, 24);
        break;
    case 2: // a swallowtail: tails on the hind wings
        fore.moveTo(20, 17);
        fore.cubicTo(25, 2, 38, 1, 38, 8);
        fore.cubicTo(37, 14, 29, 18, 20, 19);
        hind.moveTo(20, 19);
        hind.cubicTo(30, 19, 34, 25, 31, 29);
        hind.lineTo(31, 39);
        hind.lineTo(28, 39);
        hind.lineTo(27, 30);
        hind.cubicTo(24, 30, 21, 27, 20, 22);
        break;
    // Outline 3 is almost all fore wing, reaching from y 9 to 32. Its hind wing is only a small
    // triangle between y 30 and 34.
    case 3: // a moth at rest: wings swept back into a broad arrowhead
        fore.moveTo(20, 9);
        fore.lineTo(38, 31);
        fore.cubicTo(34, 36, 26, 35, 20, 32);
        hind.moveTo(20, 30);
        hind.lineTo(24, 33);
        hind.lineTo(20, 34);
        break;
    default: // a hawk moth: long narrow wings, a small hind wing
        fore.moveTo(20, 13);
        fore.lineTo(39, 22);
        fore.lineTo(37, 26);
        fore.lineTo(20, 19);
        hind.moveTo(20, 19);
        hind.lineTo(30, 26);
        hind.cubicTo(27, 29, 22, 28, 20, 25);
        break;
    }
    fore.closeSubpath();
    hind.closeSubpath();
    return {fore, hind};
}

// Wing colours: eyespots on a light wing (pattern 0), dark veins and a
// white-dotted dark margin on a bright one (1), or a cabbage white's white
// wings with dark tips and spots (2).
void lepidopteran(QPainter& p, int outline, int pattern)
{
    // Ground colours are indexed by outline, so outline must be 0 to 4 here. For example, outline
    // 1 with pattern 1 takes bright[1], (220, 50, 40).
    static const std::array<QColor, 5> light{QColor(250, 222, 80), QColor(130, 190, 245), QColor(246, 240, 216),
                                             QColor(200, 200, 190), QColor(170, 220, 120)};
    static const std::array<QColor, 5> bright{QColor(240, 120, 30), QColor(220, 50, 40), QColor(30, 110, 210),
                                              QColor(150, 60, 170), QColor(236, 150, 30)};
    // The right-hand halves from wings are handed to bothSides, and its results are the shapes
    // painted and drawn through below.
    const auto [foreRight, hindRight] = wings(outline);
    const QPainterPath fore = bothSides(foreRight), hind = bothSides(hindRight);
    // Pattern 0 picks from light and 1 from bright, and any other value gets one off-white
    // whatever the outline. For example, outline 3 with pattern 0 gives the grey (200, 200, 190).
    const QColor wing = pattern == 0   ? light[std::size_t(outline)]
                        : pattern == 1 ? bright[std::size_t(outline)]
                                       : QColor(250, 250, 244);
    // Outlines 3 and 4 are the moths: they get the thicker antenna pen, no clubs, and a wider
    // brown body.
    const bool moth = outline >= 3;
    // Antennae: feathered on moths, clubbed on butterflies.
    p.setPen(QPen(Ink, moth ? 1.6 : 0.9, Qt::SolidLine, Qt::RoundCap));
    // The antennae root where that outline's fore wing starts on x = 20: 9 for the resting moth
    // and 13 for the hawk moth. Outlines 0 and 1 start at 19 and the swallowtail at 17, and all
    // three use 17. The body rectangle below also starts from top, one unit higher.
    const double top = outline == 3 ? 9 : outline == 4 ? 13 : 17;
    // Antennae are drawn before the wings so the wings cover their roots. Each reaches 6 across
    // and 8 up, for example from (20, 17) to (14, 9).
    p.drawLine(QPointF(20, top), QPointF(14, top - 8));
    p.drawLine(QPointF(20, top), QPointF(26, top - 8));
    if (!moth) {
        p.setBrush(Ink);
        p.drawEllipse(QPointF(14, top - 8), 1.2, 1.2);
        p.drawEllipse(QPointF(26, top - 8), 1.2, 1.2);
    }
    // The hind wings go first, a step darker (0.85), so the fore wings painted next overlap them
    // at the join.
    paintShape(p, hind, shade(wing, 0.85), 1.0);
    paintShape(p, fore, wing, 1.0);
    if (pattern == 0) {
        // Eyespots: a dark ring round a light pupil, one on each wing.
        for (int s : {-1, 1}) {
            // The eyespot's place depends on the outline. The resting moth has it low at (12, 26)
            // and (28, 26), the hawk moth at (10, 20) and (30, 20), and the butterflies high on
            // the fore wing at (9.5, 11) and (30.5, 11).
            const QPointF eye(20 + s * (outline == 3   ? 8
                                        : outline == 4 ? 10
                                                       : 10.5),
                              outline == 3   ? 26
                              : outline == 4 ? 20
                                             : 11);
            p.setPen(Qt::NoPen);
            p.setBrush(Ink);
            // Three nested discs: ink of radius 4.2, off-white of 2.2 and a blue centre of 1.1.
            // They leave a 2-unit dark ring and a 1.1-unit light ring.
            p.drawEllipse(eye, 4.2, 4.2);
            p.setBrush(QColor(250, 250, 245));
            p.drawEllipse(eye, 2.2, 2.2);
            p.setBrush(QColor(40, 100, 200));
            p.drawEllipse(eye, 1.1, 1.1);
        }
    } else if (pattern == 2) {
        // A cabbage white's dark wing tips and two dark spots on each fore wing.
        inside(p, fore, [&] {
            p.setBrush(QColor(40, 36, 36));
            for (int s : {-1, 1}) {
                // The tips are 6 by 5 ellipses centred at (4, 4) and (36, 4). The spots mirror
                // (10, 11) and (13, 15) about x = 20, for example (7, 15) and (33, 15).
                p.drawEllipse(QPointF(20 + s * 16, 4), 6, 5);
                for (const QPointF& dot : {QPointF(10, 11), QPointF(13, 15)})
                    p.drawEllipse(QPointF(20 + s * dot.x(), dot.y()), 1.6, 1.6);
            }
        });
    } else {
        // Dark veins and a dark margin with white dots.
        inside(p, fore.united(hind), [&] {
            p.setBrush(Qt::NoBrush);
            // The 3.2-wide stroke along both outlines makes the dark margin. The veins then run as
            // 1.1-wide lines from (20, 20) to mirrored ends, for example (4, 6) and (36, 6).
            p.setPen(QPen(Ink, 3.2));
            p.drawPath(fore);
            p.drawPath(hind);
            p.setPen(QPen(Ink, 1.1));
            for (int s : {-1, 1})
                for (const QPointF& end : {QPointF(16, 6), QPointF(18, 14), QPointF(12, 22), QPointF(10, 30)})
                    p.drawLine(QPointF(20, 20), QPointF(20 + s * end.x(), end.y()));
            p.setPen(Qt::NoPen);
            // White dots go in the margin by mirroring four points about x = 20; (17, 6) gives (3,
            // 6) and (37, 6).
            p.setBrush(QColor(252, 252, 248));
            for (int s : {-1, 1})
                for (const QPointF& dot : {QPointF(17, 6), QPointF(18.5, 10), QPointF(12, 33), QPointF(15, 29)})
                    p.drawEllipse(QPointF(20 + s * dot.x(), dot.y()), 0.9, 0.9);
        });
    }
    QPainterPath body;
    // The body is centred on x = 20 at both widths (17.6 + 4.8 / 2 and 18.6 + 2.8 / 2), and is
    // drawn last so it covers the wing roots. The resting moth's body is 24 long, from 8 to 32, to
    // span its longer join.
    body.addRoundedRect(QRectF(moth ? 17.6 : 18.6, top - 1, moth ? 4.8 : 2.8, outline == 3 ? 24 : 20), 2, 2);
    paintShape(p, body, moth ? QColor(110, 80, 50) : Ink, 0.6);
}

// A butterfly side on with its wings closed over its back, filling the
// face as a tall sail, an eyespot on its under wing, its body and feelers
// along the foot.
void foldedButterfly(QPainter& p)
{
    // As in lepidopteran, the hind wing is painted first and a shade darker (0.8), then the fore
    // wing, whose top reaches (36, 1) so the sail fills nearly the whole height.
    const QColor wing(246, 160, 40);
    const QPainterPath hind = smoothPath({{8, 33}, {4, 22}, {10, 14}, {22, 18}, {24, 32}});
    QPainterPath fore;
    fore.moveTo(12, 33);
    fore.cubicTo(4, 20, 14, 2, 36, 1);
    fore.cubicTo(37, 14, 34, 26, 28, 33);
    fore.closeSubpath();
    paintShape(p, hind, shade(wing, 0.8), 1.2);
    paintShape(p, fore, wing, 1.2);
    inside(p, fore, [&] {
        p.setBrush(Ink);
        // The dark wing tip and the eyespot (an ink disc of 5 with a cream pupil of 2.4) are drawn
        // through inside() on the fore wing outline.
        p.drawPolygon(QPolygonF({QPointF(30, 0), QPointF(40, 0), QPointF(40, 12), QPointF(34, 8)}));
        p.drawEllipse(QPointF(22, 17), 5, 5);
        p.setBrush(Cream);
        p.drawEllipse(QPointF(22, 17), 2.4, 2.4);
    });
    // The body lies along the foot, two feelers run up to the right from about (31, 33), and a
    // green ground line crosses at y = 39.
    paintShape(p, box(6, 32, 26, 4, 2), Ink, 0.6);
    line(p, Ink, 1.1, {QPointF(31, 33), QPointF(38, 26)});
    line(p, Ink, 1.1, {QPointF(31, 34), QPointF(39, 31)});
    line(p, QColor(60, 130, 50), 2.4, {QPointF(2, 39), QPointF(38, 39)});
}

// A woolly bear caterpillar crawling along a twig: bristles all round,
// pale spots on brown.
void woollyBear(QPainter& p)
{
    // The twig goes first so the caterpillar covers it.
    line(p, QColor(110, 80, 50), 2.6, {QPointF(1, 34), QPointF(39, 34)});
    const QColor skin(160, 110, 70);
    p.setPen(QPen(QColor(70, 40, 20), 1.1));
    // Bristles for all seven segments are drawn before any segment body. Each 9-unit bristle is
    // then covered near its root by the 4.4 body, so only its outer part fans out around the edge.
    for (int k = 0; k < 7; ++k) {
        // Segment centres step 4.4 to the right from x = 6 and rise and fall with sin(0.9 k) * 3,
        // so the body waves. k = 0 is at (6, 26), k = 2 at about (14.8, 23.1) and k = 6 at about
        // (32.4, 28.3).
        const QPointF c(6 + k * 4.4, 26 - std::sin(k * 0.9) * 3);
        for (int a = 0; a < 7; ++a) {
            // Angles run from 1.1 pi to 1.88 pi in steps of 0.13 pi (198 to about 338 degrees).
            // With y growing downwards their sines are negative, so every bristle points upward
            // and outward.
            const double angle = M_PI * (1.1 + a * 0.13);
            p.drawLine(c, c + QPointF(std::cos(angle) * 9, std::sin(angle) * 9));
        }
    }
    for (int k = 0; k < 7; ++k) {
        const QPointF c(6 + k * 4.4, 26 - std::sin(k * 0.9) * 3);
        // The last segment, k = 6, is drawn larger (5.2 against 4.4).
        QPainterPath segment = circle(c, k == 6 ? 5.2 : 4.4);
        paintShape(p, segment, skin, 0.8);
        inside(p, segment, [&] {
            p.setBrush(Cream);
            // A cream spot 1.5 above each centre, drawn through inside() on that segment.
            p.drawEllipse(c + QPointF(0, -1.5), 1.6, 1.6);
        });
    }
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    p.drawEllipse(QPointF(34.5, 21.5), 1.2, 1.2);
    line(p, Ink, 0.9, {QPointF(33, 18), QPointF(32, 13)});
    line(p, Ink, 0.9, {QPointF(36, 18), QPointF(38, 13)});
}

// A monarch caterpillar on a milkweed leaf: a fat body banded in black,
// yellow and white, feelers at both ends.
void monarchLarva(QPainter& p)
{
    // The leaf goes first, then the body, a band built from a curve running from (5, 26) to (35,
    // 14) and painted white.
    leaf(p, QPointF(1, 38), QPointF(39, 22), 14, QColor(60, 150, 60));
    const QPainterPath body = band(smoothPath({{5, 26}, {14, 20}, {26, 20}, {35, 14}}, false), 10);
    paintShape(p, body, QColor(250, 250, 240), 1.0);
    inside(p, body, [&] {
        // Each 4.4-unit period from x = 2 paints black over its first 2.2 and yellow over the next
        // 1.1, leaving the white ground in the last 1.1. For k = 0 that is black 2 to 4.2, yellow
        // 4.2 to 5.3 and white 5.3 to 6.4. Eight periods reach x = 37.2, past the body's far end.
        for (int k = 0; k < 8; ++k) {
            p.setBrush(Ink);
            p.drawRect(QRectF(2 + k * 4.4, 0, 2.2, 40));
            p.setBrush(QColor(250, 210, 30));
            p.drawRect(QRectF(4.2 + k * 4.4, 0, 1.1, 40));
        }
    });
    // Two feelers at the head end (upper right) and one at the tail (lower left), drawn after the
    // body so they lie on top.
    line(p, Ink, 1.4, {QPointF(34, 11), QPointF(33, 3)});
    line(p, Ink, 1.4, {QPointF(37, 13), QPointF(39, 6)});
    line(p, Ink, 1.4, {QPointF(4, 24), QPointF(1, 17)});
}

// A chrysalis hanging from a twig: jade with a gold band.
void chrysalis(QPainter& p)
{
    // The twig runs nearly level across the top, and a short stalk at x = 20 carries the pod down
    // to its tip at y 8.
    line(p, QColor(110, 80, 50), 2.6, {QPointF(2, 4), QPointF(38, 6)});
    line(p, QColor(90, 70, 50), 1.2, {QPointF(20, 5), QPointF(20, 9)});
    QPainterPath pod;
    pod.moveTo(20, 8);
    // The pod is two mirrored cubics about x = 20 from (20, 8) to (20, 38). It is widest, about
    // 8.25 either side, near y 21.5 (t = 0.5).
    pod.cubicTo(31, 12, 31, 30, 20, 38);
    pod.cubicTo(9, 30, 9, 12, 20, 8);
    paintShape(p, pod, QColor(90, 190, 120), 1.0);
    inside(p, pod, [&] {
        p.setBrush(QColor(240, 200, 40));
        // The gold band runs from y 17 to 19.6, and its four black dots sit on its middle line,
        // 18.3.
        p.drawRect(QRectF(8, 17, 24, 2.6));
        p.setBrush(QColor(20, 20, 20));
        for (double x : {14.0, 18.0, 22.0, 26.0})
            p.drawEllipse(QPointF(x, 18.3), 0.8, 0.8);
    });
}

// A butterfly net: a hoop, its mesh bag and a long handle.
void butterflyNet(QPainter& p)
{
    // The handle is drawn first so the bag and hoop lie over its top end at (19, 17).
    line(p, QColor(150, 100, 50), 2.6, {QPointF(2, 38), QPointF(19, 17)});
    QPainterPath bag;
    bag.moveTo(16, 12);
    bag.cubicTo(18, 26, 30, 38, 34, 34);
    bag.cubicTo(38, 30, 36, 16, 36, 12);
    bag.closeSubpath();
    p.setPen(Qt::NoPen);
    // The bag is a translucent white (alpha 170), so the handle shows faintly through it.
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawPath(bag);
    inside(p, bag, [&] {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(110, 110, 120), 0.7));
        // Two sets of parallel diagonals 3 apart, one leaning right and one left by 12 over a
        // 30-unit drop, cross to make the mesh. They overrun the bag and are drawn through
        // inside() on it.
        for (int k = 0; k < 9; ++k) {
            p.drawLine(QPointF(12 + k * 3, 10), QPointF(12 + k * 3 + 12, 40));
            p.drawLine(QPointF(40 - k * 3, 10), QPointF(28 - k * 3, 40));
        }
    });
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(60, 60, 70), 2.2));
    // The hoop, 22 by 10 from (15, 6), is drawn last with a 2.2 pen so it covers the bag's open
    // top at y 12 and the mesh ends.
    p.drawEllipse(QRectF(15, 6, 22, 10));
}

// Butterfly eggs seen close up: three tall ribbed eggs standing on a leaf.
void eggsOnLeaf(QPainter& p)
{
    // Each egg is 8 wide and 24 tall from (x, y). The middle egg (x = 16) starts at y 4 and the
    // outer two at y 10, so the middle one stands higher; the first spans 6 to 14 across and 10 to
    // 34 down.
    leaf(p, QPointF(1, 36), QPointF(39, 30), 16, QColor(70, 150, 60));
    for (double x : {6.0, 16.0, 26.0}) {
        const double y = x == 16 ? 4 : 10;
        const QPainterPath egg =
            smoothPath({{x + 4, y}, {x + 8, y + 10}, {x + 7, y + 22}, {x + 4, y + 24}, {x + 1, y + 22}, {x, y + 10}});
        paintShape(p, egg, QColor(250, 236, 150), 1.2);
        inside(p, egg, [&] {
            p.setPen(QPen(QColor(200, 170, 70), 0.9));
            // Three ribs at x + 2, x + 4 and x + 6 run the egg's full height, drawn through
            // inside() on the egg.
            for (double dx : {2.0, 4.0, 6.0})
                p.drawLine(QPointF(x + dx, y), QPointF(x + dx, y + 24));
        });
    }
}

// Plants butterflies visit: a thistle, a buddleia spike, bluebells.
void thistle(QPainter& p)
{
    // The stem and two leaves come before the head, so the cup (y 14 to 27) covers the stem's top
    // at y 22.
    line(p, QColor(60, 130, 60), 2.4, {QPointF(20, 39), QPointF(20, 22)});
    paintShape(p, polygon({{6, 34}, {20, 28}, {12, 38}}), QColor(70, 140, 70), 0.8);
    paintShape(p, polygon({{34, 30}, {20, 30}, {30, 37}}), QColor(70, 140, 70), 0.8);
    QPainterPath cup = ellipse(12, 14, 16, 13);
    paintShape(p, cup, QColor(90, 150, 80), 1.0);
    inside(p, cup, [&] {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(40, 90, 40), 1));
        // Crossed bract lines slant 3 across the cup's 13-unit height, one set from x 12 and a
        // mirrored set from x 28, drawn through inside() on the cup.
        for (int k = 0; k < 6; ++k) {
            p.drawLine(QPointF(12 + k * 3, 14), QPointF(15 + k * 3, 27));
            p.drawLine(QPointF(28 - k * 3, 14), QPointF(25 - k * 3, 27));
        }
    });
    p.setPen(QPen(QColor(170, 60, 190), 1.6, Qt::SolidLine, Qt::RoundCap));
    // Eleven florets fan from (20, 15), with a = (k - 5) * 0.14 running from -0.7 to 0.7 radians.
    // Each tip lies 14 sin(a) across and 13 cos(a) up, so k = 0 reaches about (11, 5.1) and k = 5
    // goes straight up to (20, 2).
    for (int k = 0; k < 11; ++k) {
        const double a = (k - 5) * 0.14;
        p.drawLine(QPointF(20, 15), QPointF(20 + std::sin(a) * 14, 15 - std::cos(a) * 13));
    }
}

void buddleia(QPainter& p)
{
    line(p, QColor(60, 130, 60), 2.2, {QPointF(10, 4), QPointF(28, 39)});
    paintShape(p, polygon({{22, 30}, {36, 24}, {26, 34}}), QColor(70, 140, 70), 0.8);
    for (int k = 0; k < 26; ++k) {
        // t runs from 0 to 1 over the 26 florets, so along goes from 6 to 28 and spread tapers
        // from 8.5 to 1.5. The spike is therefore widest at its upper end and narrows down the
        // stem.
        const double t = k / 25.0, along = 6 + t * 22, spread = 7 * (1 - t) + 1.5;
        // The side value runs -1, 0, 1, -0.5, 0.5 for k = 0 to 4 and then repeats, scattering
        // florets across the spike in a fixed order.
        const double side = ((k * 7) % 5 - 2) / 2.0;
        // along times (0.42, 0.85) runs roughly down the stem's slope, and side * spread times
        // (0.9, -0.4) runs roughly across it. k = 0 lands at about (2.9, 14.5).
        const QPointF c(8 + along * 0.42 + side * spread * 0.9, 6 + along * 0.85 - side * spread * 0.4);
        // Every third floret (k divisible by 3) takes the lighter lilac; the rest take the darker
        // purple.
        paintShape(p, circle(c, 2.1), (k % 3) ? QColor(150, 80, 200) : QColor(200, 140, 240), 0.5);
    }
}

// Bluebells: a curved stem hung with bells, leaves at its foot.
void bluebells(QPainter& p)
{
    const QColor bell(90, 100, 220), stem(70, 140, 60);
    // Two leaves rise from the foot, the second a shade darker. The arched stem is stroked after
    // them, from (10, 39.5) over to (36, 6).
    leaf(p, QPointF(8, 39.5), QPointF(3, 20), 5, stem);
    leaf(p, QPointF(12, 39.5), QPointF(22, 24), 5, shade(stem, 0.85));
    QPainterPath arch;
    arch.moveTo(10, 39.5);
    arch.cubicTo(9, 20, 18, 4, 36, 6);
    p.setPen(QPen(stem, 2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arch);
    for (int k = 0; k < 5; ++k) {
        // pointAtPercent measures along the path's length, so the bells hang at 35, 50, 65, 80 and
        // 95 percent of the arch.
        const QPointF at = arch.pointAtPercent(0.35 + k * 0.15);
        line(p, stem, 1, {at, at + QPointF(0.5, 3)});
        QPainterPath flower;
        // Each bell hangs 3 below its point on a short stalk. It runs from -2.6..2.6 at the top to
        // -4.4..4.6 at its mouth 11.5 below, so it opens downward.
        flower.moveTo(at + QPointF(-2.6, 3));
        flower.cubicTo(at + QPointF(-3.4, 8), at + QPointF(-3.6, 10), at + QPointF(-4.4, 11.5));
        flower.lineTo(at + QPointF(4.6, 11.5));
        flower.cubicTo(at + QPointF(3.6, 10), at + QPointF(3.4, 8), at + QPointF(2.6, 3));
        flower.closeSubpath();
        // Odd k take the base blue and even k the lighter 1.15 shade, so the colours alternate
        // along the stem.
        paintShape(p, flower, k % 2 ? bell : shade(bell, 1.15), 0.7);
    }
}

// A butterfly on a daisy, and two small butterflies in flight.
void onFlower(QPainter& p)
{
    line(p, QColor(60, 130, 60), 2.4, {QPointF(20, 39), QPointF(20, 28)});
    // Ten petals, each an ellipse reaching 7 up from the origin, are moved to the centre (20, 28)
    // and turned 36 degrees apart to fill the circle. The yellow disc painted next covers their
    // roots.
    for (int k = 0; k < 10; ++k) {
        QPainterPath petal = ellipse(-2.4, -7, 4.8, 7);
        QTransform t;
        t.translate(20, 28);
        t.rotate(k * 36);
        paintShape(p, t.map(petal), Cream, 0.6);
    }
    paintShape(p, circle(QPointF(20, 28), 3.2), QColor(240, 180, 30), 0.6);
    // The butterfly is lepidopteran scaled by 0.55 after a shift to (9, -1), so its design box
    // becomes 22 units, from (9, -1) to (31, 21). save and restore keep this transform from later
    // drawing.
    p.save();
    p.translate(9, -1);
    p.scale(0.55, 0.55);
    lepidopteran(p, 1, 1);
    p.restore();
}

void butterflyPair(QPainter& p)
{
    // Two butterflies each take 0.56 of the design (22.4 units). The first, round with eyespots,
    // starts at (-1, -1); the second, a bright swallowtail, runs from (18, 17) to about (40.4,
    // 39.4).
    p.save();
    p.translate(-1, -1);
    p.scale(0.56, 0.56);
    lepidopteran(p, 0, 0);
    p.restore();
    p.save();
    p.translate(18, 17);
    p.scale(0.56, 0.56);
    lepidopteran(p, 2, 1);
    p.restore();
}

// A small butterfly of `outline` and `pattern`, `size` units across, its
// middle at `at`, turned by `angle` degrees.
void smallButterfly(QPainter& p, const QPointF& at, double size, int outline, int pattern, double angle = 0)
{
    // The steps act on a design point last first. translate(-20, -20) brings the design centre to
    // the origin, the scale shrinks it to size, rotate turns it, and translate(at) moves it to at.
    // With size 20 (scale 0.5), the design point (40, 20) lands 10 right of at before turning.
    p.save();
    p.translate(at);
    p.rotate(angle);
    p.scale(size / 40, size / 40);
    p.translate(-20, -20);
    lepidopteran(p, outline, pattern);
    p.restore();
}

// A monarch on its long flight south, over the globe.
void migration(QPainter& p)
{
    // The globe uses a plain pen and brush rather than paintShape, and the two land masses are
    // drawn through inside() on it.
    const QPainterPath globe = circle(QPointF(20, 23), 16);
    p.setPen(QPen(QColor(40, 80, 150), 1));
    p.setBrush(QColor(90, 150, 220));
    p.drawPath(globe);
    inside(p, globe, [&] {
        p.setBrush(QColor(90, 170, 80));
        p.drawPath(smoothPath({{6, 14}, {14, 10}, {22, 14}, {20, 24}, {15, 30}, {12, 24}, {7, 22}}));
        p.drawPath(smoothPath({{20, 30}, {26, 29}, {27, 37}, {22, 39}}));
    });
    // A dashed white route curves from (12, 12) to (23, 33). Then comes a 20-unit butterfly at
    // (27, 8), outline 0 with pattern 1, orange from bright[0], turned 15 degrees.
    p.setPen(QPen(QColor(255, 255, 255), 1.3, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    QPainterPath route;
    route.moveTo(12, 12);
    route.cubicTo(16, 20, 18, 26, 23, 33);
    p.drawPath(route);
    smallButterfly(p, QPointF(27, 8), 20, 0, 1, 15);
}

// A collector's case: a butterfly pinned on card under glass, in a wooden
// frame, its label below.
void displayCase(QPainter& p)
{
    // The frame goes first, then the card 3.5 in from it on every side (5.5 to 34.5 across, 6.5 to
    // 33.5 down), leaving a 3.5-wide wooden border.
    QPainterPath frame;
    frame.addRect(QRectF(2, 3, 36, 34));
    paintShape(p, frame, QColor(150, 96, 50), 1.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(248, 244, 232));
    p.drawRect(QRectF(5.5, 6.5, 29, 27));
    // The butterfly, 25 across and centred at (20, 18), is followed by a red pinhead at (20, 13)
    // and a label strip from (13, 29) to (27, 32).
    smallButterfly(p, QPointF(20, 18), 25, 0, 0);
    p.setBrush(QColor(200, 40, 40));
    p.drawEllipse(QPointF(20, 13), 1.2, 1.2);
    p.setBrush(QColor(220, 210, 180));
    p.drawRect(QRectF(13, 29, 14, 3));
    p.setBrush(QColor(255, 255, 255, 60));
    // The glare is a faint white triangle (alpha 60) in the card's top-left corner. It is drawn
    // last so it lies over everything.
    p.drawPolygon(QPolygonF({QPointF(5.5, 6.5), QPointF(16, 6.5), QPointF(5.5, 20)}));
}

// Moths drawn to a lantern burning by a door.
void lanternMoths(QPainter& p)
{
    // An iron bracket runs down from (3, 2) to (3, 10), then out to the lantern's top at (13, 10).
    const QColor iron(50, 50, 56), glow(255, 220, 110);
    line(p, iron, 2.2, {QPointF(3, 2), QPointF(3, 10), QPointF(13, 10)});
    // The halo fades from alpha 220 at the centre to nothing at radius 13. It is drawn before the
    // lantern so it lies behind it.
    QRadialGradient halo(QPointF(13, 24), 13);
    halo.setColorAt(0, QColor(255, 240, 170, 220));
    halo.setColorAt(1, QColor(255, 240, 170, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(QPointF(13, 24), 13, 13);
    paintShape(p, polygon({{7, 14}, {13, 9}, {19, 14}}), iron, 0.8);
    QPainterPath glass;
    glass.addRect(QRectF(8, 14, 10, 15));
    paintShape(p, glass, glow, 0.8);
    // The glass is painted, then its frame and a middle bar at x = 13 are stroked with no brush so
    // the glow shows between them.
    p.setPen(QPen(iron, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(8, 14, 10, 15));
    p.drawLine(QPointF(13, 14), QPointF(13, 29));
    paintShape(p, polygon({{7, 29}, {19, 29}, {16, 32}, {10, 32}}), iron, 0.8);
    // Two resting moths (outline 3), one with eyespots and one veined, are turned opposite ways.
    smallButterfly(p, QPointF(30, 9), 17, 3, 0, 20);
    smallButterfly(p, QPointF(29, 30), 15, 3, 1, -30);
}

// A butterfly feeder: a big orange half on its dish, a butterfly come to
// sip at it.
void feeder(QPainter& p)
{
    // arcTo's rect is centred at (20, 30) with radii 17 and 20. Starting at 180 degrees, at (3,
    // 30), and sweeping -180, the arc runs over the top at (20, 10) to (37, 30). Closing the path
    // gives the cut face along y = 30.
    QPainterPath half;
    half.moveTo(3, 30);
    half.arcTo(QRectF(3, 10, 34, 40), 180, -180);
    half.closeSubpath();
    paintShape(p, half, QColor(246, 140, 20), 1.0);
    // The flesh comes from inset(half, 2.4) and is painted with flat in a paler orange over the
    // half.
    const QPainterPath flesh = inset(half, 2.4);
    flat(p, flesh, QColor(252, 196, 80));
    p.setPen(QPen(QColor(254, 240, 200), 1.2));
    // Five segment lines go out at 30, 60, 90, 120 and 150 degrees from (20, 30) to an ellipse of
    // radii 16 and 18. k = 3 goes straight up to (20, 12), and k = 1 goes to about (33.9, 21).
    for (int k = 1; k < 6; ++k)
        p.drawLine(QPointF(20, 30), QPointF(20 + 16 * std::cos(M_PI * k / 6), 30 - 18 * std::sin(M_PI * k / 6)));
    p.setPen(Qt::NoPen);
    QPainterPath dish;
    // The dish is flat along y = 30 and curves down to 39. It is painted after the orange so it
    // covers the half's base.
    dish.moveTo(1, 30);
    dish.lineTo(39, 30);
    dish.quadTo(35, 39, 20, 39);
    dish.quadTo(5, 39, 1, 30);
    paintShape(p, dish, QColor(60, 120, 190), 1.0);
    // A bright swallowtail (outline 2, pattern 1), 20 across, sits over the top of the half at
    // (20, 6).
    smallButterfly(p, QPointF(20, 6), 20, 2, 1, 0);
}

// A glasshouse where butterflies are kept, green with plants inside.
void butterflyHouse(QPainter& p)
{
    const QColor frame(246, 246, 240), pane(170, 214, 236);
    // A five-sided house with walls from y 38 up to 18 and a ridge at (20, 4).
    QPainterPath house = polygon({{3, 38}, {3, 18}, {20, 4}, {37, 18}, {37, 38}});
    paintShape(p, house, pane, 1.0);
    // Bushes and glazing bars (verticals at 11.5, 20 and 28.5, horizontals at 20 and 29) are drawn
    // through inside() on the house. The bars span the full box.
    inside(p, house, [&] {
        p.setBrush(QColor(70, 150, 70));
        for (const QPointF& bush : {QPointF(8, 36), QPointF(16, 34), QPointF(27, 35), QPointF(34, 37)})
            p.drawEllipse(bush, 6, 5);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(frame, 1.6));
        for (double x : {11.5, 20.0, 28.5})
            p.drawLine(QPointF(x, 0), QPointF(x, 40));
        p.drawLine(QPointF(0, 20), QPointF(40, 20));
        p.drawLine(QPointF(0, 29), QPointF(40, 29));
    });
    // The outline is stroked last, 2.4 wide with round caps and joins in the frame colour, over
    // the pane edges and the bar ends.
    p.setPen(QPen(frame, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(house);
    // A 15-unit swallowtail with eyespots sits high at (20, 16), and a 10-unit round butterfly
    // sits lower right, turned -20 degrees.
    smallButterfly(p, QPointF(20, 16), 15, 2, 0, 0);
    smallButterfly(p, QPointF(29, 25), 10, 0, 1, -20);
}

// A woollen jumper with moth holes in it, and the moth.
void jumper(QPainter& p)
{
    const QColor wool(196, 52, 60);
    // Thirteen points trace the jumper clockwise from the left of the neck. They take in the V at
    // (20, 8), the right sleeve out to (39, 12) and back by its cuff at (36, 24) to (31, 21), and
    // the hem at y 38, with the left side mirroring the right about x = 20.
    QPainterPath body = polygon({{12, 4},
                                 {16, 4},
                                 {20, 8},
                                 {24, 4},
                                 {28, 4},
                                 {39, 12},
                                 {36, 24},
                                 {31, 21},
                                 {31, 38},
                                 {9, 38},
                                 {9, 21},
                                 {4, 24},
                                 {1, 12}});
    // Three ellipses, 2.2 by 1.8, are cut out of the body with subtracted, so the background shows
    // through them.
    QPainterPath holes;
    for (const QPointF& hole : {QPointF(15, 21), QPointF(25, 27), QPointF(18, 31)})
        holes.addEllipse(hole, 2.2, 1.8);
    paintShape(p, body.subtracted(holes), wool, 1.0);
    inside(p, body.subtracted(holes), [&] {
        // Two welt stripes sit at the hem (y 34 and 36.3, 1.4 high) and four ribs at x 11, 16, 21
        // and 26 run from y 10 to 32. All use a darker 0.75 shade and are drawn through inside()
        // on the holed body.
        p.setBrush(shade(wool, 0.75));
        p.drawRect(QRectF(0, 34, 40, 1.4));
        p.drawRect(QRectF(0, 36.3, 40, 1.4));
        for (int k = 0; k < 4; ++k)
            p.drawRect(QRectF(11 + k * 5, 10, 1, 22));
    });
    // The moth is a 15-unit resting moth (outline 3) with eyespots, turned 15 degrees.
    smallButterfly(p, QPointF(27, 15), 15, 3, 0, 15);
}

// A coneflower: pink petals hanging back from a raised spiny cone.
void coneflower(QPainter& p)
{
    const QColor petal(226, 110, 170), cone(170, 86, 30);
    // The stem and leaf go first, and the petals and then the cone cover the stem's top at y 18.
    paintShape(p, band(smoothPath({{20, 18}, {21, 29}, {19, 39.5}}, false), 2.2), QColor(60, 130, 60), 0.7);
    leaf(p, QPointF(20, 32), QPointF(33, 26), 6, QColor(70, 140, 60));
    for (int k = 0; k < 9; ++k) {
        // a steps from 0.08 pi to 0.92 pi in 0.105 pi. Roots sit 7 cos(a) across on y 16; tips sit
        // 18 cos(a) across and 9 + 4 sin(a) - 2 |cos(a)| below 16. k = 4 (90 degrees) runs from
        // (20, 16) to (20, 29), and k = 0 from about (26.8, 16) to (37.4, 24.1).
        const double a = M_PI * (0.08 + k * 0.105);
        const QPointF root(20 + std::cos(a) * 7, 16);
        const QPointF tip(20 + std::cos(a) * 18, 16 + 9 + std::sin(a) * 4 - std::abs(std::cos(a)) * 2);
        QPainterPath one;
        one.moveTo(root);
        // Each petal bows 2 upward at its middle and becomes a band around that curve. Odd k take
        // the base pink and even k a shade darker.
        one.quadTo((root + tip) / 2 + QPointF(0, -2), tip);
        paintShape(p, band(one, 3.6), k % 2 ? petal : shade(petal, 0.88), 0.7);
    }
    // The cone is painted after all the petals so it hides their roots along y 16.
    const QPainterPath head = smoothPath({{12, 17}, {14, 9}, {20, 6}, {26, 9}, {28, 17}});
    paintShape(p, head, cone, 1.0);
    inside(p, head, [&] {
        p.setBrush(QColor(240, 150, 40));
        // Twelve spines sit in three rows of four. Column k % 4 steps 4 from x 14, row k / 4 steps
        // 3 from y 9.5, and the middle row shifts 2 right, so k = 5 is at (20, 12.5).
        for (int k = 0; k < 12; ++k)
            p.drawEllipse(QPointF(14 + (k % 4) * 4 + (k / 4 % 2) * 2, 9.5 + (k / 4) * 3), 0.9, 0.9);
    });
}

// An open hand with a butterfly resting on one finger.
void handButterfly(QPainter& p)
{
    const QColor skin(240, 192, 152);
    // Twenty points run up from the wrist, round the thumb near (3, 18) and over four fingertips,
    // the highest at y 11, then back down the right side to the wrist at 39.5.
    QPainterPath hand = smoothPath({{7, 39.5}, {8, 30},  {5, 24},  {3, 18},  {6, 17},  {11, 23},  {13, 22},
                                    {14, 12},  {17, 12}, {18, 21}, {20, 11}, {23, 11}, {23, 21},  {26, 13},
                                    {29, 14},  {28, 23}, {31, 18}, {34, 19}, {30, 30}, {26, 39.5}});
    paintShape(p, hand, skin, 1.0);
    inside(p, hand, [&] {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(shade(skin, 0.7), 0.9));
        // drawArc takes angles in sixteenths of a degree. The crease starts at 200 degrees and
        // spans 140, the lower part of the 16 by 8 ellipse at (11, 26).
        p.drawArc(QRectF(11, 26, 16, 8), 200 * 16, 140 * 16);
    });
    // The butterfly, 19 across with eyespots, sits just above the tallest fingertip at (21, 8).
    smallButterfly(p, QPointF(21, 8), 19, 1, 0, 0);
}

// A moth flying across the full moon.
void moonMoth(QPainter& p)
{
    QRadialGradient light(QPointF(17, 17), 19);
    light.setColorAt(0, QColor(255, 252, 220));
    light.setColorAt(1, QColor(236, 222, 150));
    // The crescent is the circle of 18.5 at (20, 20) minus a circle of 15 at (29, 14), leaving the
    // lit limb lower left. Its radial light is centred at (17, 17).
    QPainterPath moon = circle(QPointF(20, 20), 18.5).subtracted(circle(QPointF(29, 14), 15));
    p.setPen(QPen(QColor(170, 150, 80), 0.9));
    p.setBrush(light);
    p.drawPath(moon);
    // The moth uses smallButterfly's steps with scale 0.55, centred at (23, 23) and turned -15
    // degrees. Instead of calling lepidopteran, it paints the resting moth's wings as one united
    // dark silhouette.
    p.save();
    p.translate(23, 23);
    p.rotate(-15);
    p.scale(0.55, 0.55);
    p.translate(-20, -20);
    const auto [fore, hind] = wings(3);
    const QPainterPath both = bothSides(fore).united(bothSides(hind));
    paintShape(p, both, QColor(70, 60, 56), 1.0);
    // The antennae are 2 wide in design units, about 1.1 after scaling. The body is drawn last,
    // centred on x = 20 from y 8 to 32.
    line(p, Ink, 2, {QPointF(20, 9), QPointF(13, 1)});
    line(p, Ink, 2, {QPointF(20, 9), QPointF(27, 1)});
    QPainterPath body;
    body.addRoundedRect(QRectF(17.5, 8, 5, 24), 2.5, 2.5);
    paintShape(p, body, QColor(40, 34, 30), 0.6);
    p.restore();
}

// A butterfly cake: a cupcake whose top is cut into two wings set in cream.
void butterflyCake(QPainter& p)
{
    const QColor paper(240, 150, 190), sponge(236, 196, 120), cream(252, 248, 236);
    // The paper case comes first, with pleats drawn through inside(), then the sponge dome and the
    // cream, each lying on the one before.
    QPainterPath cup = polygon({{6, 24}, {34, 24}, {30, 39}, {10, 39}});
    paintShape(p, cup, paper, 1.0);
    inside(p, cup, [&] {
        p.setBrush(shade(paper, 0.8));
        for (int k = 0; k < 7; ++k)
            p.drawRect(QRectF(7 + k * 4, 24, 1.2, 16));
    });
    paintShape(p, smoothPath({{4, 25}, {8, 18}, {20, 15}, {32, 18}, {36, 25}}), sponge, 1.0);
    paintShape(p, smoothPath({{12, 21}, {15, 15}, {20, 13}, {25, 15}, {28, 21}}), cream, 1.0);
    // The two wings mirror each other. For s = -1 the arc on the rect at (5, 2) starts at 30
    // degrees and sweeps +180; for s = 1 the rect at (21, 2) starts at 150 and sweeps -180. Each
    // starts 1 across the middle (x 21 and 19), so the halves overlap at x = 20.
    for (int s : {-1, 1}) {
        QPainterPath wing;
        wing.moveTo(20 - s * 1, 16);
        wing.arcTo(QRectF(s < 0 ? 5 : 21, 2, 14, 16), s < 0 ? 30 : 150, s < 0 ? 180 : -180);
        wing.closeSubpath();
        paintShape(p, wing, sponge, 1.0);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    // Six sugar dots in white (alpha 200), then the red cherry at (20, 12) on top between the
    // wings.
    for (const QPointF& sugar :
         {QPointF(10, 8), QPointF(13, 6), QPointF(27, 6), QPointF(30, 9), QPointF(12, 11), QPointF(28, 12)})
        p.drawEllipse(sugar, 0.8, 0.8);
    paintShape(p, circle(QPointF(20, 12), 2.2), QColor(200, 30, 50), 0.6);
}

// A pot of marigolds on the sill, a cabbage white come to them.
void marigoldPot(QPainter& p)
{
    const QColor stem(70, 140, 60);
    // Three stems run from the pot's top middle (20, 28) to the heads. The same three head points
    // are reused below so each flower sits on its stem's end.
    for (const QPointF& top : {QPointF(11, 15), QPointF(20, 12), QPointF(29, 16)})
        line(p, stem, 1.8, {QPointF(20, 28), top});
    leaf(p, QPointF(18, 26), QPointF(7, 21), 5, stem);
    leaf(p, QPointF(22, 26), QPointF(33, 22), 5, shade(stem, 0.85));
    for (const QPointF& top : {QPointF(11, 15), QPointF(20, 12), QPointF(29, 16)}) {
        // Eight petal discs of radius 2 sit every 45 degrees, 3 from the head's centre. A darker
        // centre disc of 2.4 then covers their inner edges.
        for (int k = 0; k < 8; ++k) {
            const double a = k * M_PI / 4;
            paintShape(p, circle(top + QPointF(std::cos(a), std::sin(a)) * 3, 2), QColor(246, 150, 30), 0.4);
        }
        paintShape(p, circle(top, 2.4), QColor(220, 100, 20), 0.4);
    }
    // The pot and then its rim are painted after the flowers, so they cover the stems' roots at y
    // 28.
    const QPainterPath pot = polygon({{9, 28}, {31, 28}, {28, 39.5}, {12, 39.5}});
    paintShape(p, pot, QColor(200, 100, 60), 1.0);
    QPainterPath rim;
    rim.addRoundedRect(QRectF(7, 26, 26, 5), 1.5, 1.5);
    paintShape(p, rim, QColor(214, 116, 72), 0.9);
    // Pattern 2 makes this a cabbage white, 15 across and turned 20 degrees.
    smallButterfly(p, QPointF(29, 5), 15, 0, 2, 20);
}

// A dandelion clock, its seeds drifting off, a butterfly on the stem.
void dandelionClock(QPainter& p)
{
    // The stem ends at (16, 16), just under the clock's centre (16, 13).
    line(p, QColor(90, 150, 70), 2, {QPointF(16, 39.5), QPointF(17, 30), QPointF(16, 16)});
    p.setPen(QPen(QColor(200, 200, 190), 0.8));
    // Thirty stalks, 11.5 long, go out every 12 degrees. The tufts are drawn in a second loop over
    // the same tips so no stalk lies over a tuft, and the brown centre of 2.2 covers the common
    // root.
    for (int k = 0; k < 30; ++k) {
        const double a = k * 2 * M_PI / 30;
        const QPointF tip = QPointF(16, 13) + QPointF(std::cos(a), std::sin(a)) * 11.5;
        p.drawLine(QPointF(16, 13), tip);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255));
    for (int k = 0; k < 30; ++k) {
        const double a = k * 2 * M_PI / 30;
        p.drawEllipse(QPointF(16, 13) + QPointF(std::cos(a), std::sin(a)) * 11.5, 1.7, 1.7);
    }
    p.setBrush(QColor(150, 130, 90));
    p.drawEllipse(QPointF(16, 13), 2.2, 2.2);
    // Two loose seeds drift at the right, each with a stalk 2 left and 3 down from its white tuft.
    for (const QPointF& seed : {QPointF(33, 5), QPointF(36, 12)}) {
        line(p, QColor(200, 200, 190), 0.8, {seed, seed + QPointF(-2, 3)});
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(seed, 1.8, 1.8);
    }
    smallButterfly(p, QPointF(29, 29), 16, 2, 0, -20);
}

// A birdbath in the garden, a butterfly drinking at its rim.
void birdbath(QPainter& p)
{
    const QColor stone(190, 186, 176);
    QPainterPath bath;
    // The bowl, the pedestal (16 to 24 across, 24 to 35 down) and the base are added into one
    // path. simplified merges their overlaps so paintShape fills one outline.
    bath.moveTo(2, 17);
    bath.lineTo(38, 17);
    bath.quadTo(34, 25, 20, 25);
    bath.quadTo(6, 25, 2, 17);
    bath.addRect(QRectF(16, 24, 8, 11));
    bath.addRoundedRect(QRectF(9, 34, 22, 5), 2, 2);
    paintShape(p, bath.simplified(), stone, 1.0);
    // The water is a flat blue ellipse, 32 by 5, across the bowl's top from y 15 to 20.
    paintShape(p, ellipse(4, 15, 32, 5), QColor(120, 180, 230), 0.8);
    smallButterfly(p, QPointF(27, 8), 19, 0, 0, 10);
}

// A slice of watermelon left out in the sun, a butterfly come to sip.
void melonSlice(QPainter& p)
{
    QPainterPath slice;
    // From 180 degrees, a +180 sweep on the 38-unit circle goes through the bottom, (20, 39), to
    // (39, 20). Closing gives the lower half-disc with its cut edge along y = 20.
    slice.moveTo(1, 20);
    slice.arcTo(QRectF(1, 1, 38, 38), 180, 180);
    slice.closeSubpath();
    paintShape(p, slice, QColor(60, 150, 60), 1.0);
    // The rind is painted first, then inset(slice, 2) in pale cream and inset(slice, 3.4) in red,
    // as three nested fills.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 246, 220));
    p.drawPath(inset(slice, 2));
    p.setBrush(QColor(230, 60, 70));
    p.drawPath(inset(slice, 3.4));
    p.setBrush(QColor(30, 24, 24));
    // Seven seeds, ellipses 0.9 by 1.4, are spread over the red.
    for (const QPointF& seed : {QPointF(11, 26), QPointF(17, 30), QPointF(23, 30), QPointF(29, 26), QPointF(20, 25),
                                QPointF(14, 22.5), QPointF(26, 22.5)})
        p.drawEllipse(seed, 0.9, 1.4);
    smallButterfly(p, QPointF(20, 11), 20, 2, 1, 0);
}

// A trumpet flower with a butterfly at its mouth, sipping.
void trumpetFlower(QPainter& p)
{
    const QColor petal(244, 120, 40);
    // The stem bends up from (2, 39) to the flower's base at (12, 26), with a leaf off it at (6,
    // 33).
    line(p, QColor(70, 130, 60), 2.2, {QPointF(2, 39), QPointF(8, 30), QPointF(12, 26)});
    leaf(p, QPointF(6, 33), QPointF(1, 22), 5, QColor(70, 140, 60));
    QPainterPath trumpet;
    // The tube runs from near (10, 27) up and out to the mouth between (25, 10) and (38, 17). The
    // lip, a shade lighter (1.1), is painted over that end, and the dark throat at (32, 12) goes
    // on top.
    trumpet.moveTo(10, 27);
    trumpet.cubicTo(16, 23, 22, 18, 25, 10);
    trumpet.cubicTo(29, 9, 36, 12, 38, 17);
    trumpet.cubicTo(31, 20, 24, 26, 13, 30);
    trumpet.closeSubpath();
    paintShape(p, trumpet, petal, 1.0);
    paintShape(p, smoothPath({{24, 9}, {30, 6}, {38, 10}, {39.5, 17}, {35, 18}, {30, 14}}), shade(petal, 1.1), 1.0);
    p.setPen(Qt::NoPen);
    p.setBrush(shade(petal, 0.6));
    p.drawEllipse(QPointF(32, 12), 3, 2.2);
    // A swallowtail with eyespots, 18 across and turned -25 degrees, hangs at (13, 12) before the
    // mouth.
    smallButterfly(p, QPointF(13, 12), 18, 2, 0, -25);
}

// ---------------------------------------------------------------- small creatures

// A blue dragonfly seen from above with its clear wings spread.
void dragonfly(QPainter& p)
{
    const QColor body(40, 120, 220);
    // Four translucent wings (alpha 200), each 18 by 5, are drawn first so the body lies over
    // them. The left ones run from x 1 to 19 and the right ones from 21 to 39, the fore pair at y
    // 10 and the hind pair at y 16.
    for (int s : {-1, 1})
        for (int k = 0; k < 2; ++k) {
            QPainterPath wing = ellipse(20 + (s < 0 ? -19 : 1), 10 + k * 6, 18, 5);
            p.setPen(QPen(QColor(90, 100, 120), 0.8));
            p.setBrush(QColor(220, 235, 250, 200));
            p.drawPath(wing);
        }
    QPainterPath tail;
    tail.addRoundedRect(QRectF(18.6, 14, 2.8, 25), 1.4, 1.4);
    paintShape(p, tail, body, 0.6);
    // Six dark rings, every 3.8 from y 17, are drawn through inside() on the tail. The thorax and
    // then the darker head are painted over its top end.
    inside(p, tail, [&] {
        p.setBrush(Ink);
        for (int k = 0; k < 6; ++k)
            p.drawRect(QRectF(18, 17 + k * 3.8, 4, 0.9));
    });
    paintShape(p, ellipse(17, 9, 6, 8), body, 0.8);
    paintShape(p, ellipse(16, 4, 8, 6), shade(body, 0.8), 0.8);
}

// A centipede winding across, legs along both sides.
void centipede(QPainter& p)
{
    QPainterPath spine;
    // The spine is one cubic from the tail at (4, 34) to the head at (36, 8); legs and segments
    // are placed along it by fraction of length.
    spine.moveTo(4, 34);
    spine.cubicTo(12, 18, 26, 38, 36, 8);
    p.setPen(QPen(QColor(120, 60, 30), 0.9));
    // angleAtPercent counts degrees anticlockwise, so adding 90 gives the normal, and the sine is
    // negated for screen y. Each leg is one 10-unit line centred on its point, so it shows on both
    // sides. Legs run for k = 1 to 13, skipping both ends.
    for (int k = 1; k < 14; ++k) {
        const double t = k / 14.0;
        const QPointF c = spine.pointAtPercent(t);
        const double a = (spine.angleAtPercent(t) + 90) * M_PI / 180;
        const QPointF leg(std::cos(a) * 5, -std::sin(a) * 5);
        p.drawLine(c - leg, c + leg);
    }
    // Fourteen discs of 2.6 run from t = 0 to t = 1 in steps of 1/13 and cover the legs' middles.
    // k = 13 lands on the head at (36, 8) and is darker.
    for (int k = 0; k < 14; ++k)
        paintShape(p, circle(spine.pointAtPercent(k / 13.0), 2.6), k == 13 ? QColor(90, 40, 20) : QColor(200, 100, 40),
                   0.6);
    line(p, Ink, 0.8, {QPointF(36, 8), QPointF(33, 2)});
    line(p, Ink, 0.8, {QPointF(36, 8), QPointF(39, 3)});
}

// A woodlouse from above: an oval of grey plates.
void woodlouse(QPainter& p)
{
    // The legs and antennae go before the shell so it covers their inner ends: seven pairs every
    // 3.6 from y 11, each reaching 6 out and 2 down.
    QPainterPath shell = ellipse(9, 6, 22, 30);
    p.setPen(QPen(QColor(60, 60, 70), 1));
    for (int k = 0; k < 7; ++k) {
        const double y = 11 + k * 3.6;
        p.drawLine(QPointF(10, y), QPointF(4, y + 2));
        p.drawLine(QPointF(30, y), QPointF(36, y + 2));
    }
    line(p, QColor(60, 60, 70), 1, {QPointF(16, 7), QPointF(10, 1)});
    line(p, QColor(60, 60, 70), 1, {QPointF(24, 7), QPointF(30, 1)});
    paintShape(p, shell, QColor(150, 150, 160), 1.0);
    inside(p, shell, [&] {
        p.setBrush(QColor(80, 80, 92));
        // Eight dark plate lines, 1.1 high and every 3.6 from y 9, are drawn through inside() on
        // the shell.
        for (int k = 0; k < 8; ++k)
            p.drawRect(QRectF(8, 9 + k * 3.6, 24, 1.1));
    });
}

// A rhinoceros beetle side on, facing left: a great horn curving up from
// its head, a small one on its back.
void rhinocerosBeetle(QPainter& p)
{
    // The legs come first, each a polyline of hip, knee and foot unpacked by a structured binding
    // from a three-point array, so the body painted later hides the hips.
    const QColor shell(120, 56, 26), dark(50, 26, 16);
    p.setPen(QPen(dark, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    for (const auto& [hip, knee, foot] : {std::array{QPointF(14, 27), QPointF(10, 32), QPointF(6, 38)},
                                          std::array{QPointF(21, 29), QPointF(20, 34), QPointF(22, 38)},
                                          std::array{QPointF(28, 28), QPointF(33, 32), QPointF(37, 38)}})
        p.drawPolyline(QPolygonF({hip, knee, foot}));
    // The horn curves up from the head at (7, 24), through a control point left of the box (x =
    // -1), to its tip at (4, 3). It then returns down its inner side to (12, 20).
    QPainterPath horn;
    horn.moveTo(7, 24);
    horn.quadTo(-1, 16, 4, 3);
    horn.lineTo(7, 5);
    horn.quadTo(5, 15, 12, 20);
    horn.closeSubpath();
    paintShape(p, horn, dark, 0.8);
    paintShape(p, ellipse(4, 19, 10, 9), dark, 0.8);
    // The thorax is an ellipse united with a triangle that peaks at (14, 9), the small horn, in a
    // darker 0.7 shade.
    paintShape(p, polygon({{11, 17}, {14, 9}, {17, 16}}).united(ellipse(9, 13, 12, 15)), shade(shell, 0.7), 0.9);
    // The wing cases, x 17 to 39, are painted after the thorax, with a seam line from (18, 15) to
    // (38, 19).
    const QPainterPath cases = ellipse(17, 11, 22, 19);
    paintShape(p, cases, shell, 1.0);
    line(p, shade(shell, 0.5), 0.9, {QPointF(18, 15), QPointF(38, 19)});
}

// A firefly: a dark beetle whose tail glows.
void firefly(QPainter& p)
{
    // The glow is centred on the tail at (20, 30) and fades from near opaque, through alpha 160 at
    // half radius, to nothing at 12. It is drawn first so the beetle lies over it.
    QRadialGradient glow(20, 30, 12);
    glow.setColorAt(0, QColor(255, 250, 150, 240));
    glow.setColorAt(0.5, QColor(250, 230, 60, 160));
    glow.setColorAt(1, QColor(250, 230, 60, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QPointF(20, 30), 12, 10);
    paintShape(p, ellipse(15, 24, 10, 12), QColor(250, 236, 90), 0.8);
    // Two mirrored wing cases run out from the middle line x = 20, 7 and 6 aside. They lie over
    // the glowing abdomen and under the red head.
    for (int s : {-1, 1})
        paintShape(p, polygon({{20, 10}, {20 + s * 7.0, 12}, {20 + s * 6.0, 28}, {20, 26}}), QColor(50, 44, 40), 0.8);
    paintShape(p, ellipse(16, 5, 8, 7), QColor(230, 90, 60), 0.8);
    line(p, Ink, 0.9, {QPointF(18, 6), QPointF(13, 1)});
    line(p, Ink, 0.9, {QPointF(22, 6), QPointF(27, 1)});
}

// ---------------------------------------------------------------- fish

// A flatfish lying on the sand, both eyes on top, a fringe of fin.
void flatfish(QPainter& p)
{
    // The fin is an ellipse joined with a tail triangle, and simplified makes them one outline.
    // The smaller body painted over it leaves 3 of fin showing all round.
    QPainterPath fin = ellipse(2, 10, 32, 22);
    fin.addPath(polygon({{31, 21}, {39, 14}, {39, 28}}));
    paintShape(p, fin.simplified(), QColor(190, 150, 100), 0.8);
    QPainterPath body = ellipse(5, 13, 26, 16);
    paintShape(p, body, QColor(170, 130, 80), 1.0);
    inside(p, body, [&] {
        p.setBrush(QColor(236, 120, 40));
        for (const QPointF& c : {QPointF(14, 20), QPointF(20, 17), QPointF(21, 24), QPointF(26, 20), QPointF(15, 26)})
            p.drawEllipse(c, 1.8, 1.8);
    });
    eye(p, QPointF(9, 17));
    eye(p, QPointF(11, 22));
}

// A swordfish: a long bill and a crescent tail.
void swordfish(QPainter& p)
{
    // One path gives bill, body and tail. The bill runs (0, 19) to (10, 18), the back to (31, 18),
    // then the upper tail point (37, 9), the notch (35, 20), the lower point (38, 31), and the
    // belly back to (10, 20).
    QPainterPath body;
    body.moveTo(0, 19);
    body.lineTo(10, 18);
    body.cubicTo(16, 12, 26, 13, 31, 18);
    body.lineTo(37, 9);
    body.lineTo(35, 20);
    body.lineTo(38, 31);
    body.lineTo(31, 22);
    body.cubicTo(26, 26, 16, 26, 10, 20);
    body.closeSubpath();
    // The dorsal fin is painted before the body so the body covers its base. The pale belly band
    // is drawn through inside() on the body.
    paintShape(p, polygon({{15, 14}, {19, 4}, {22, 15}}), QColor(30, 60, 120), 0.8);
    paintShape(p, body, QColor(50, 90, 160), 1.0);
    inside(p, body, [&] {
        p.setBrush(QColor(220, 230, 240));
        p.drawRect(QRectF(8, 20.5, 26, 6));
    });
    eye(p, QPointF(13.5, 18));
}

// A seahorse, curled tail and snout.
void seahorse(QPainter& p)
{
    // The spine runs from the head at (22, 6) down the back and curls into the tail, ending inside
    // the curl at (23, 32). band turns it into a body, which is united with the snout out to x 3
    // and with the head ellipse.
    QPainterPath spine;
    spine.moveTo(22, 6);
    spine.cubicTo(30, 12, 28, 22, 20, 26);
    spine.cubicTo(14, 30, 18, 38, 24, 36);
    spine.cubicTo(27, 35, 26, 31, 23, 32);
    QPainterPath body = band(spine, 6);
    body = body.united(polygon({{14, 6}, {3, 8}, {3, 11}, {15, 11}})).united(ellipse(13, 2, 12, 10));
    paintShape(p, body.simplified(), QColor(240, 150, 40), 1.0);
    // The eight bands, 1 high every 3 from y 12, are drawn through inside() on the unsimplified
    // union.
    inside(p, body, [&] {
        p.setBrush(QColor(150, 70, 20));
        for (int k = 0; k < 8; ++k)
            p.drawRect(QRectF(16, 12 + k * 3, 16, 1));
    });
    paintShape(p, polygon({{26, 14}, {33, 16}, {27, 22}}), QColor(250, 210, 120), 0.6);
    eye(p, QPointF(18, 6.5));
}

// A catfish with long whiskers.
void catfish(QPainter& p)
{
    QPainterPath body;
    // Body and forked tail are one path: the nose at (4, 20), the tail tips at (39, 11) and (38,
    // 29), and the tail roots at (30, 17) and (30, 23).
    body.moveTo(4, 20);
    body.cubicTo(6, 12, 20, 12, 30, 17);
    body.lineTo(39, 11);
    body.lineTo(38, 29);
    body.lineTo(30, 23);
    body.cubicTo(20, 28, 6, 28, 4, 20);
    body.closeSubpath();
    paintShape(p, body, QColor(120, 110, 100), 1.0);
    inside(p, body, [&] {
        p.setBrush(QColor(230, 220, 200));
        p.drawRect(QRectF(0, 22, 40, 8));
    });
    // Three whiskers come from the mouth, two trailing down and one up, and the eye goes last.
    line(p, Ink, 1, {QPointF(5, 21), QPointF(1, 30)});
    line(p, Ink, 1, {QPointF(6, 22), QPointF(4, 34)});
    line(p, Ink, 1, {QPointF(5, 18), QPointF(0, 12)});
    eye(p, QPointF(10, 18));
}

// What is left after a feast: the fish's bones.
void fishbone(QPainter& p)
{
    // The head and tail are plain triangles painted first. The spine and ribs are merged with
    // united so they paint as one outline.
    paintShape(p, polygon({{2, 20}, {12, 12}, {14, 28}}), QColor(240, 236, 224), 1.0);
    paintShape(p, polygon({{31, 20}, {39, 12}, {37, 20}, {39, 28}}), QColor(240, 236, 224), 1.0);
    QPainterPath spine;
    spine.moveTo(12, 20);
    spine.lineTo(33, 20);
    QPainterPath bones = band(spine, 2.4);
    // Five ribs sit 3.6 apart, from x 16 to 30.4, each curving from y 11 through the spine to y 29
    // and bowing right.
    for (int k = 0; k < 5; ++k) {
        QPainterPath rib;
        rib.moveTo(16 + k * 3.6, 11);
        rib.quadTo(18 + k * 3.6, 20, 16 + k * 3.6, 29);
        bones = bones.united(band(rib, 1.6));
    }
    paintShape(p, bones, QColor(240, 236, 224), 0.9);
    eye(p, QPointF(7.5, 18.5));
}

// A round bowl of water with a goldfish in it.
void fishBowl(QPainter& p)
{
    // The water is the bowl circle cut to its part below y = 14 by intersecting it with a
    // rectangle.
    QPainterPath bowl = circle(QPointF(20, 22), 17);
    QPainterPath water;
    water.addRect(QRectF(0, 14, 40, 30));
    water = water.intersected(bowl);
    // The glass is drawn translucent (alpha 120), then the water over its lower part, then the
    // goldfish (an ellipse united with a tail triangle) and its eye.
    p.setPen(QPen(QColor(90, 120, 150), 1.4));
    p.setBrush(QColor(230, 240, 250, 120));
    p.drawPath(bowl);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 170, 230, 200));
    p.drawPath(water);
    paintShape(p, ellipse(12, 21, 12, 8).united(polygon({{23, 25}, {29, 20}, {29, 30}})), QColor(250, 140, 20), 0.8);
    eye(p, QPointF(15, 24));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(90, 120, 150), 2));
    // The rim is a line across at y 7, two below the circle's top at y 5.
    p.drawLine(QPointF(9, 7), QPointF(31, 7));
}

// An anglerfish: a wide mouth of teeth and a glowing lure.
void anglerfish(QPainter& p)
{
    // The body and the tail triangle are united and simplified into one outline.
    QPainterPath body = ellipse(6, 12, 28, 24).united(polygon({{32, 24}, {39, 17}, {39, 31}}));
    paintShape(p, body.simplified(), QColor(70, 60, 80), 1.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 240, 230));
    // The mouth is a pale quadrilateral. Four body-coloured triangles, 3.5 apart, hang from its
    // top edge at y 24 and split the pale into teeth.
    p.drawPolygon(QPolygonF({QPointF(6, 24), QPointF(22, 24), QPointF(20, 32), QPointF(8, 30)}));
    p.setBrush(QColor(70, 60, 80));
    for (int k = 0; k < 4; ++k)
        p.drawPolygon(QPolygonF({QPointF(8 + k * 3.5, 24), QPointF(10 + k * 3.5, 24), QPointF(9 + k * 3.5, 27.5)}));
    // The rod rises from (18, 13) to (14, 3) and bends back to (7, 4). Its lure is a radial
    // gradient of radius 5 at (7, 5), pale yellow fading to nothing.
    line(p, QColor(90, 80, 100), 1.4, {QPointF(18, 13), QPointF(14, 3), QPointF(7, 4)});
    QRadialGradient glow(7, 5, 5);
    glow.setColorAt(0, QColor(255, 255, 200));
    glow.setColorAt(1, QColor(250, 230, 60, 0));
    p.setBrush(glow);
    p.drawEllipse(QPointF(7, 5), 5, 5);
    eye(p, QPointF(16, 19));
}

// A shoal of three small fish.
void shoal(QPainter& p)
{
    // Each fish is a 14 by 8 ellipse united with a tail triangle from x + 13 to x + 19, so it
    // spans 19 units. The three stagger at (4, 4), (16, 15) and (4, 26), and each eye sits 3.5 in
    // and down.
    for (const QPointF& at : {QPointF(4, 4), QPointF(16, 15), QPointF(4, 26)}) {
        paintShape(p,
                   ellipse(at.x(), at.y(), 14, 8)
                       .united(polygon({{at.x() + 13, at.y() + 4}, {at.x() + 19, at.y()}, {at.x() + 19, at.y() + 8}})),
                   QColor(60, 170, 200), 0.8);
        eye(p, at + QPointF(3.5, 3.5));
    }
}

// ---------------------------------------------------------------- birds

// A gull gliding: white body, grey wings bent at the wrist, black tips.
void gull(QPainter& p)
{
    // A single wing outline on the left runs from the body at (20, 22) up to the wrist at (11,
    // 12), out to the tip at (1, 16) and back by (10, 17) and (17, 26). bothSides gives the shape
    // that is painted.
    QPainterPath wing;
    wing.moveTo(20, 22);
    wing.lineTo(11, 12);
    wing.lineTo(1, 16);
    wing.lineTo(10, 17);
    wing.lineTo(17, 26);
    wing.closeSubpath();
    const QPainterPath both = bothSides(wing);
    paintShape(p, both, QColor(170, 180, 190), 1.0);
    inside(p, both, [&] {
        // Dark rectangles at x 0 to 6 and 34 to 40 are drawn through inside() on the wings.
        p.setBrush(Ink);
        p.drawRect(QRectF(0, 10, 6, 10));
        p.drawRect(QRectF(34, 10, 6, 10));
    });
    // The body, the tail and then the yellow beak are painted over the wings' roots.
    paintShape(p, ellipse(15, 18, 10, 16), QColor(250, 250, 250), 1.0);
    paintShape(p, polygon({{18, 33}, {22, 33}, {20, 38}}), QColor(240, 240, 240), 0.8);
    paintShape(p, polygon({{18.5, 18}, {21.5, 18}, {20, 14}}), QColor(250, 200, 40), 0.6);
}

// A swallow darting: swept wings, a long forked tail, a red throat.
void swallow(QPainter& p)
{
    QPainterPath body = ellipse(11, 14, 16, 9);
    // The body ellipse is united with two tail streamers reaching x 39 and two swept wings, one up
    // to (22, 2) and one down to (24, 37). simplified makes them one dark outline.
    body = body.united(polygon({{24, 17}, {39, 12}, {30, 19}}))
               .united(polygon({{24, 20}, {39, 27}, {30, 21}}))
               .united(polygon({{16, 16}, {22, 2}, {25, 4}, {21, 17}}))
               .united(polygon({{16, 21}, {24, 37}, {26, 35}, {21, 20}}));
    paintShape(p, body.simplified(), QColor(30, 40, 90), 1.0);
    paintShape(p, ellipse(6, 14, 9, 8), QColor(30, 40, 90), 1.0);
    // The throat and belly use rim 0, so paintShape gives them no darker rim.
    paintShape(p, ellipse(8, 18, 6, 4), QColor(200, 60, 40), 0);
    paintShape(p, ellipse(12, 19, 10, 4), QColor(246, 240, 230), 0);
    paintShape(p, polygon({{6, 17}, {1, 18.5}, {6, 19.5}}), QColor(30, 30, 30), 0.4);
    eye(p, QPointF(9, 16.5));
}

// A heron standing in water on long legs.
void heron(QPainter& p)
{
    // The water goes first, then the two legs from y 24 down into it, so the body painted next
    // covers their tops.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 170, 220, 180));
    p.drawRect(QRectF(0, 34, 40, 6));
    line(p, QColor(200, 160, 60), 1.3, {QPointF(21, 24), QPointF(20, 37)});
    line(p, QColor(200, 160, 60), 1.3, {QPointF(24, 24), QPointF(26, 37)});
    QPainterPath neck;
    neck.moveTo(18, 18);
    neck.cubicTo(12, 14, 18, 8, 14, 5);
    // The body ellipse, neck band, head and a tail triangle are united and simplified into one
    // grey outline.
    QPainterPath bird = ellipse(16, 14, 20, 12).united(band(neck, 3.4)).united(ellipse(10, 2, 7, 6));
    bird = bird.united(polygon({{33, 18}, {39, 26}, {31, 23}}));
    paintShape(p, bird.simplified(), QColor(150, 160, 175), 1.0);
    paintShape(p, polygon({{11, 4}, {1, 6}, {11, 7}}), QColor(230, 180, 40), 0.6);
    // The beak points left to x 1, and the dark crest line runs right from the head to (19, 1).
    line(p, Ink, 1.2, {QPointF(13, 3), QPointF(19, 1)});
    eye(p, QPointF(13, 4.5));
}

// A nest box on a post.
void nestBox(QPainter& p)
{
    // The post goes first, then the box, the roof over its top, the hole at (20, 19) and a perch
    // below it from y 26 to 29.
    line(p, QColor(110, 80, 50), 3.4, {QPointF(20, 30), QPointF(20, 40)});
    paintShape(p, polygon({{8, 14}, {20, 4}, {32, 14}, {32, 32}, {8, 32}}), QColor(210, 150, 80), 1.0);
    paintShape(p, polygon({{4, 16}, {20, 2}, {36, 16}, {33, 17}, {20, 6}, {7, 17}}), QColor(170, 50, 40), 1.0);
    paintShape(p, circle(QPointF(20, 19), 4), QColor(40, 30, 20), 0.6);
    line(p, QColor(110, 80, 50), 1.6, {QPointF(20, 26), QPointF(20, 29)});
}

// A birdcage with a canary inside.
void birdcage(QPainter& p)
{
    // Straight sides run from y 36 up to 16 under a domed top whose highest point is about y 5.5.
    QPainterPath cage;
    cage.moveTo(6, 36);
    cage.lineTo(6, 16);
    cage.cubicTo(6, 2, 34, 2, 34, 16);
    cage.lineTo(34, 36);
    cage.closeSubpath();
    p.setPen(Qt::NoPen);
    // The fill is translucent (alpha 90), and the canary is painted before the bars so they run
    // across it.
    p.setBrush(QColor(255, 255, 255, 90));
    p.drawPath(cage);
    paintShape(p, ellipse(14, 18, 12, 9).united(circle(QPointF(16, 17), 4)), QColor(250, 220, 40), 0.8);
    eye(p, QPointF(15, 16));
    inside(p, cage, [&] {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(170, 130, 40), 1));
        // Eight bars, every 3.8 from x 7, run the full height and are drawn through inside() on
        // the cage. The outline, tray and ring at (20, 3) follow.
        for (int k = 0; k < 8; ++k)
            p.drawLine(QPointF(7 + k * 3.8, 0), QPointF(7 + k * 3.8, 40));
    });
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(170, 130, 40), 1.6));
    p.drawPath(cage);
    paintShape(p, ellipse(3, 34, 34, 5), QColor(170, 130, 40), 0.8);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(170, 130, 40), 1.6));
    p.drawEllipse(QPointF(20, 3), 2.4, 2.4);
}

// ---------------------------------------------------------------- shoes

// Shoes of more kinds: a clog, a high-top, a horseshoe, a slipper, a
// football boot, a cowboy boot, a snowshoe.
void moreShoes(QPainter& p, int kind)
{
    // Kinds 0 to 4 and 6 have their own cases; 5 and any other value fall to the default and draw
    // the cowboy boot.
    switch (kind) {
    case 0: { // a wooden clog with an upturned toe
        QPainterPath clog;
        clog.moveTo(3, 30);
        clog.cubicTo(3, 20, 12, 17, 20, 19);
        clog.cubicTo(28, 20, 34, 22, 39, 16);
        clog.cubicTo(39, 28, 34, 34, 24, 34);
        clog.lineTo(6, 34);
        clog.closeSubpath();
        paintShape(p, clog, QColor(236, 196, 110), 1.0);
        paintShape(p, ellipse(6, 19, 13, 6), QColor(120, 80, 40), 0.6);
        line(p, QColor(60, 110, 200), 1.4, {QPointF(24, 26), QPointF(28, 23), QPointF(32, 26)});
        break;
    }
    case 1: { // a high-top trainer: a tall ankle and a thick white sole
        QPainterPath upper;
        upper.moveTo(5, 31);
        upper.lineTo(6, 6);
        upper.lineTo(17, 6);
        upper.lineTo(20, 20);
        upper.cubicTo(30, 21, 37, 24, 37, 31);
        upper.closeSubpath();
        paintShape(p, upper, QColor(200, 40, 50), 1.0);
        // The ankle patch goes on the upper, then the cream sole over its foot and two short lace
        // lines.
        paintShape(p, circle(QPointF(11, 16), 3.4), Cream, 0.6);
        QPainterPath sole;
        sole.addRoundedRect(QRectF(3, 30, 36, 6), 2, 2);
        paintShape(p, sole, Cream, 1.0);
        line(p, Cream, 1.2, {QPointF(16, 10), QPointF(19, 10)});
        line(p, Cream, 1.2, {QPointF(17, 14), QPointF(20, 14)});
        break;
    }
    case 2: { // a horseshoe, nailed to a hoof
        QPainterPath shoe;
        shoe.moveTo(9, 37);
        shoe.lineTo(7, 20);
        shoe.cubicTo(6, 4, 34, 4, 33, 20);
        shoe.lineTo(31, 37);
        shoe.lineTo(25, 37);
        shoe.lineTo(27, 20);
        shoe.cubicTo(28, 11, 12, 11, 13, 20);
        shoe.lineTo(15, 37);
        shoe.closeSubpath();
        paintShape(p, shoe, QColor(150, 155, 165), 1.0);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 40, 46));
        // Six nail holes, three on each arm, mirror about x = 20.
        for (const QPointF& hole :
             {QPointF(10, 30), QPointF(9.6, 23), QPointF(11, 15), QPointF(30, 30), QPointF(30.4, 23), QPointF(29, 15)})
            p.drawEllipse(hole, 1.1, 1.1);
        break;
    }
    case 3: { // a fluffy slipper with a pompom
        QPainterPath slipper;
        slipper.moveTo(2, 30);
        slipper.cubicTo(2, 22, 10, 20, 20, 22);
        slipper.cubicTo(32, 18, 39, 24, 39, 30);
        slipper.lineTo(39, 33);
        slipper.lineTo(2, 33);
        slipper.closeSubpath();
        paintShape(p, slipper, QColor(240, 150, 190), 1.0);
        // Nine pompom discs of 2.4 sit on a circle of 4 about (28, 20), at k * 0.7 radians, so
        // they cover 0 to 5.6 of the full 6.28.
        for (int k = 0; k < 9; ++k)
            paintShape(p, circle(QPointF(28 + std::cos(k * 0.7) * 4, 20 + std::sin(k * 0.7) * 4), 2.4),
                       QColor(252, 230, 240), 0.4);
        break;
    }
    case 4: { // a football boot: black with studs underneath
        QPainterPath upper;
        upper.moveTo(3, 28);
        upper.lineTo(5, 14);
        upper.lineTo(15, 13);
        upper.lineTo(21, 19);
        upper.cubicTo(31, 20, 38, 23, 38, 28);
        upper.closeSubpath();
        paintShape(p, upper, QColor(30, 30, 34), 1.0);
        line(p, QColor(250, 250, 250), 1.6, {QPointF(9, 27), QPointF(16, 17)});
        line(p, QColor(250, 250, 250), 1.6, {QPointF(13, 27), QPointF(20, 18)});
        paintShape(p, ellipse(2, 27, 37, 4), QColor(240, 240, 240), 0.8);
        // At each of five x positions a stud hangs below the sole, narrowing from y 30.5 to 35.
        for (double x : {6.0, 12.0, 24.0, 30.0, 35.0})
            paintShape(p, polygon({{x - 1.5, 30.5}, {x + 1.5, 30.5}, {x + 0.8, 35}, {x - 0.8, 35}}),
                       QColor(200, 200, 200), 0.6);
        break;
    }
    case 6: { // a snowshoe: a wide frame laced across
        // The frame is an ellipse with a tail. The laced part is an ellipse 3 in from it on every
        // side, filled and crossed by diagonals drawn through inside().
        QPainterPath frame = ellipse(9, 2, 22, 30).united(polygon({{17, 30}, {23, 30}, {20, 39}}));
        paintShape(p, frame, QColor(150, 100, 50), 1.0);
        const QPainterPath lattice = ellipse(12, 5, 16, 24);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(240, 230, 210));
        p.drawPath(lattice);
        inside(p, lattice, [&] {
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(QColor(110, 70, 40), 0.9));
            for (int k = 0; k < 8; ++k) {
                p.drawLine(QPointF(6 + k * 4, 2), QPointF(6 + k * 4 + 12, 32));
                p.drawLine(QPointF(34 - k * 4, 2), QPointF(22 - k * 4, 32));
            }
        });
        // A dark ellipse across the middle marks the binding.
        paintShape(p, ellipse(14, 12, 12, 6), QColor(60, 60, 70), 0.6);
        break;
    }
    default: { // a cowboy boot: a tall stitched shaft, a pointed toe, a heel
        QPainterPath boot;
        boot.moveTo(9, 2);
        boot.lineTo(23, 2);
        boot.lineTo(22, 22);
        boot.cubicTo(30, 23, 36, 28, 40, 33);
        boot.lineTo(14, 33);
        boot.lineTo(14, 37);
        boot.lineTo(8, 37);
        boot.lineTo(8, 22);
        boot.closeSubpath();
        paintShape(p, boot, QColor(150, 90, 40), 1.0);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(250, 220, 150), 1.2));
        // The stitching is an arch from 0 to 180 degrees of a 10-unit circle (angles in
        // sixteenths) and a line down its middle.
        p.drawArc(QRectF(11, 6, 10, 10), 0, 180 * 16);
        p.drawLine(QPointF(16, 8), QPointF(16, 18));
        break;
    }
    }
}

// ---------------------------------------------------------------- the dispatch

using Drawing = std::function<void(QPainter&, int)>;

// As a function-local static the map is built once, on the first call, and shared after. Each
// lambda fits a drawing to the Drawing signature and ignores the int where there are no variants.
const std::map<QString, Drawing>& drawings()
{
    // For "wings", v / 2 % 5 picks the outline and v % 2 the pattern, so variants 0 to 9 give each
    // outline with patterns 0 and 1. For example, v = 7 gives outline 3 with pattern 1, and v = 10
    // wraps back to outline 0. Pattern 2 is reached only through smallButterfly. For "shoe" the
    // variant is the kind.
    static const std::map<QString, Drawing> all{
        {QStringLiteral("wings"), [](QPainter& p, int v) { lepidopteran(p, v / 2 % 5, v % 2); }},
        {QStringLiteral("folded"), [](QPainter& p, int) { foldedButterfly(p); }},
        {QStringLiteral("woollybear"), [](QPainter& p, int) { woollyBear(p); }},
        {QStringLiteral("monarchlarva"), [](QPainter& p, int) { monarchLarva(p); }},
        {QStringLiteral("chrysalis"), [](QPainter& p, int) { chrysalis(p); }},
        {QStringLiteral("net"), [](QPainter& p, int) { butterflyNet(p); }},
        {QStringLiteral("eggs"), [](QPainter& p, int) { eggsOnLeaf(p); }},
        {QStringLiteral("thistle"), [](QPainter& p, int) { thistle(p); }},
        {QStringLiteral("buddleia"), [](QPainter& p, int) { buddleia(p); }},
        {QStringLiteral("bluebells"), [](QPainter& p, int) { bluebells(p); }},
        {QStringLiteral("onflower"), [](QPainter& p, int) { onFlower(p); }},
        {QStringLiteral("pair"), [](QPainter& p, int) { butterflyPair(p); }},
        {QStringLiteral("migration"), [](QPainter& p, int) { migration(p); }},
        {QStringLiteral("case"), [](QPainter& p, int) { displayCase(p); }},
        {QStringLiteral("lantern"), [](QPainter& p, int) { lanternMoths(p); }},
        {QStringLiteral("feeder"), [](QPainter& p, int) { feeder(p); }},
        {QStringLiteral("glasshouse"), [](QPainter& p, int) { butterflyHouse(p); }},
        {QStringLiteral("jumper"), [](QPainter& p, int) { jumper(p); }},
        {QStringLiteral("coneflower"), [](QPainter& p, int) { coneflower(p); }},
        {QStringLiteral("hand"), [](QPainter& p, int) { handButterfly(p); }},
        {QStringLiteral("moonmoth"), [](QPainter& p, int) { moonMoth(p); }},
        {QStringLiteral("cake"), [](QPainter& p, int) { butterflyCake(p); }},
        {QStringLiteral("marigolds"), [](QPainter& p, int) { marigoldPot(p); }},
        {QStringLiteral("dandelion"), [](QPainter& p, int) { dandelionClock(p); }},
        {QStringLiteral("birdbath"), [](QPainter& p, int) { birdbath(p); }},
        {QStringLiteral("melon"), [](QPainter& p, int) { melonSlice(p); }},
        {QStringLiteral("trumpet"), [](QPainter& p, int) { trumpetFlower(p); }},
        {QStringLiteral("dragonfly"), [](QPainter& p, int) { dragonfly(p); }},
        {QStringLiteral("centipede"), [](QPainter& p, int) { centipede(p); }},
        {QStringLiteral("woodlouse"), [](QPainter& p, int) { woodlouse(p); }},
        {QStringLiteral("firefly"), [](QPainter& p, int) { firefly(p); }},
        {QStringLiteral("rhinoceros"), [](QPainter& p, int) { rhinocerosBeetle(p); }},
        {QStringLiteral("flatfish"), [](QPainter& p, int) { flatfish(p); }},
        {QStringLiteral("swordfish"), [](QPainter& p, int) { swordfish(p); }},
        {QStringLiteral("seahorse"), [](QPainter& p, int) { seahorse(p); }},
        {QStringLiteral("catfish"), [](QPainter& p, int) { catfish(p); }},
        {QStringLiteral("fishbone"), [](QPainter& p, int) { fishbone(p); }},
        {QStringLiteral("fishbowl"), [](QPainter& p, int) { fishBowl(p); }},
        {QStringLiteral("anglerfish"), [](QPainter& p, int) { anglerfish(p); }},
        {QStringLiteral("shoal"), [](QPainter& p, int) { shoal(p); }},
        {QStringLiteral("gull"), [](QPainter& p, int) { gull(p); }},
        {QStringLiteral("swallow"), [](QPainter& p, int) { swallow(p); }},
        {QStringLiteral("heron"), [](QPainter& p, int) { heron(p); }},
        {QStringLiteral("nestbox"), [](QPainter& p, int) { nestBox(p); }},
        {QStringLiteral("birdcage"), [](QPainter& p, int) { birdcage(p); }},
        {QStringLiteral("shoe"), [](QPainter& p, int v) { moreShoes(p, v); }},
    };
    return all;
}

} // namespace

// Names in this map win: the variant goes to that entry and the result is true. Otherwise the
// other families are asked in the written order, and || stops at the first that draws the name, so
// a name found in two of them is drawn by the earlier one. They get no variant, and false means
// none knows the name.
bool drawNatureFace(QPainter& p, const QString& name, int variant)
{
    // drawings() returns the same static map each time, so comparing with a second call's end()
    // matches this find.
    const auto found = drawings().find(name);
    if (found == drawings().end())
        return drawPrehistoric(p, name) || drawCrawler(p, name) || drawSwimmer(p, name) || drawDogThing(p, name) ||
               drawSpaceThing(p, name) || drawEasterThing(p, name) || drawSeaThing(p, name);
    found->second(p, variant);
    return true;
}

} // namespace datagen::art
