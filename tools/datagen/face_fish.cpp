// Fish and the creatures of the sea floor, each its own outline: a ray and a
// hammerhead seen from above, a flying fish, a lionfish, an ocean sunfish, a
// leaping salmon, a koi, a clownfish in its anemone, a betta, a moray in its
// hole; sardines in their tin, fish and chips, an angler's float and spoon
// and the landing net with the catch; a starfish, a sponge, a sea urchin, an
// anemone, a nautilus and a sea slug.

#include "art.h"
#include "face_drawings.h"
#include "face_nature_kit.h"

#include <cmath>

namespace datagen::art
{

namespace
{

// Draws each of a set of sea creatures and fishing scenes onto a QPainter, in a picture space
// whose outlines stay within about 0 to 40 on both axes. Each drawing works back to front: parts
// meant to sit behind, such as tails, fins, water, rock and handles, are painted first and then
// covered where the body overlaps them. Outlines come from the shared kit helpers and are filled
// with paintShape. Stripes, spots and meshes are drawn through inside() with the outline they
// belong to, so shapes such as full-height bars can reach past that outline. drawSwimmer is the
// only entry point and picks a drawing by its lowercase key.
const QColor Water(110, 170, 225);

// A fin as a fan of rays: filled between the root and the points, with the
// rays drawn over it.
void finFan(QPainter& p, const QPointF& root, std::initializer_list<QPointF> tips, const QColor& colour)
{
    // The path runs from the root through the tips in the order given and closes back to the root,
    // so tips must be listed around the fan or the fill crosses itself.
    QPainterPath fan;
    fan.moveTo(root);
    for (const QPointF& tip : tips)
        fan.lineTo(tip);
    fan.closeSubpath();
    paintShape(p, fan, colour, 0.8);
    // The rays are stroked after the fill so they lie on top of it, in a darker shade of the fin
    // colour.
    p.setPen(QPen(shade(colour, 0.55), 0.8));
    for (const QPointF& tip : tips)
        p.drawLine(root, tip);
}

// A stingray from above: a wide diamond of a body and a long whip of a tail.
void stingray(QPainter& p)
{
    const QColor skin(150, 120, 90);
    // The tail goes first so the body covers its root at (20, 26).
    paintShape(p, band(smoothPath({{20, 26}, {22, 33}, {27, 39.5}}, false), 1.8), shade(skin, 0.7), 0.6);
    // The diamond's points reach x 0.5 and 39.5 and y 3 and 29, so the ray fills the width of the
    // picture.
    const QPainterPath body =
        smoothPath({{20, 3}, {28, 9}, {39.5, 17}, {28, 24}, {20, 29}, {12, 24}, {0.5, 17}, {12, 9}});
    paintShape(p, body, skin, 1.0);
    inside(p, body, [&] {
        p.setBrush(QColor(90, 160, 210));
        for (const QPointF& spot : {QPointF(14, 13), QPointF(26, 13), QPointF(10, 18), QPointF(30, 18), QPointF(16, 21),
                                    QPointF(24, 21), QPointF(20, 16)})
            p.drawEllipse(spot, 1.5, 1.5);
    });
    // With s = -1 and 1 the eyes land at x 17 and 23, mirrored about the midline x = 20.
    for (int s : {-1, 1})
        eye(p, QPointF(20 + s * 3, 9), 0.6);
}

// A hammerhead shark from above: its head a wide bar with an eye at each end.
void hammerhead(QPainter& p)
{
    const QColor skin(120, 136, 156);
    QPainterPath fins;
    // The two side fins mirror each other about x = 20 (18 and 22, 5 and 35). The third polygon is
    // the tail.
    fins.addPath(polygon({{18, 15}, {5, 24}, {8, 25}, {19, 20}}));
    fins.addPath(polygon({{22, 15}, {35, 24}, {32, 25}, {21, 20}}));
    fins.addPath(polygon({{20, 32}, {14, 39.5}, {20, 36}, {26, 39.5}}));
    // simplified() merges the three fin subpaths into one outline, so they are filled and outlined
    // as one piece.
    paintShape(p, fins.simplified(), shade(skin, 0.8), 0.9);
    QPainterPath head;
    head.addRoundedRect(QRectF(3, 4, 34, 6.5), 3.2, 3.2);
    const QPainterPath body =
        smoothPath({{20, 6}, {24, 12}, {24.5, 22}, {22, 32}, {20, 36}, {18, 32}, {15.5, 22}, {16, 12}});
    // Uniting the head bar with the body gives a single outline, so no seam shows where the bar
    // crosses the body.
    paintShape(p, head.united(body), skin, 1.0);
    for (int s : {-1, 1}) {
        p.setPen(Qt::NoPen);
        p.setBrush(NatureInk);
        // The eyes land at x 4 and 36, just inside the bar's ends at 3 and 37.
        p.drawEllipse(QPointF(20 + s * 16, 7.2), 1.4, 1.4);
    }
}

// A flying fish gliding over the waves on its great wing-like fins.
void flyingFish(QPainter& p)
{
    const QColor skin(60, 110, 190), wing(200, 226, 246);
    p.setPen(Qt::NoPen);
    p.setBrush(Water);
    QPainterPath sea;
    sea.moveTo(0, 40);
    sea.lineTo(0, 35);
    // Each step spans 8 units, crest control 4 units in: k = 0 runs from (0, 35) to (8, 35) and k
    // = 4 ends at (40, 35), giving five waves.
    for (int k = 0; k < 5; ++k)
        sea.quadTo(4 + k * 8, 31, 8 + k * 8, 35);
    sea.lineTo(40, 40);
    p.drawPath(sea);
    // The upper wing is painted before the body so the body hides its root. The lower fin is
    // painted afterwards and overlaps the body.
    finFan(p, QPointF(17, 19), {{6, 3}, {13, 1}, {22, 3}, {26, 6}}, wing);
    const QPainterPath body = smoothPath({{3, 22}, {10, 17.5}, {22, 17}, {30, 19}, {33, 21}, {22, 25}, {10, 25}})
                                  .united(polygon({{31, 20}, {39.5, 14}, {36, 21}, {39.5, 28}}));
    paintShape(p, body, skin, 1.0);
    inside(p, body, [&] {
        p.setBrush(QColor(226, 234, 244));
        // The rectangle reaches far beyond the fish. Only the part inside the body shows, as a
        // pale belly from y 22 down.
        p.drawRect(QRectF(0, 22, 34, 6));
    });
    finFan(p, QPointF(18, 22), {{14, 31}, {21, 33}, {27, 29}}, wing);
    eye(p, QPointF(7.5, 20.5), 0.8);
}

// A lionfish: a fan of striped spines above and long feathery fins below.
void lionfish(QPainter& p)
{
    const QColor red(200, 70, 50), pale(250, 234, 220);
    for (int k = 0; k < 9; ++k) {
        // The nine spines fan over angles 0.95π to 1.75π, with roots stepping 1.4 apart from x 16
        // to 27.2 along y = 16.
        const double a = M_PI * (0.95 + k * 0.1);
        const QPointF root(16 + k * 1.4, 16);
        // Spines alternate between full red (odd k) and a darker red (even k), which gives the
        // striped look.
        p.setPen(QPen(k % 2 ? red : shade(red, 0.7), 1.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(root, root + QPointF(std::cos(a) * 4 + 4, std::sin(a) * 15));
    }
    for (int k = 0; k < 6; ++k) {
        const QPointF root(14, 23);
        // The six lower fins fan from the single root (14, 23). For k = 0 the angle is 0.55π and
        // the tip lands near (11.3, 37.8).
        const double a = M_PI * (0.55 + k * 0.09);
        const QPointF tip = root + QPointF(std::cos(a) * 17, std::sin(a) * 15);
        QPainterPath fin;
        fin.moveTo(root);
        // The control point sits 3 units right of the root-to-tip midpoint, so each fin bows the
        // same way.
        fin.quadTo((root + tip) / 2 + QPointF(3, 0), tip);
        paintShape(p, band(fin, 2.4), k % 2 ? pale : red, 0.6);
    }
    const QPainterPath body = smoothPath({{3, 19}, {11, 13}, {24, 14}, {31, 18}, {24, 24}, {11, 25}})
                                  .united(smoothPath({{30, 18}, {39, 12}, {37, 19}, {39, 25}}));
    paintShape(p, body, pale, 1.0);
    inside(p, body, [&] {
        p.setBrush(red);
        // Seven bands 2.2 wide, 4.4 apart, run from x 6 to 34.6. Their height of 10 to 26 covers
        // the whole body, which spans y 13 to 25.
        for (int k = 0; k < 7; ++k)
            p.drawRect(QRectF(6 + k * 4.4, 10, 2.2, 16));
    });
    eye(p, QPointF(8, 18), 0.8);
}

// An ocean sunfish: a great round body cut short behind, a tall fin above
// and one below, and a frilled rim where a tail should be.
void sunfish(QPainter& p)
{
    const QColor skin(150, 164, 180);
    QPainterPath fins;
    // The upper and lower fins mirror each other about y = 20.
    fins.addPath(polygon({{20, 10}, {29, 0.5}, {32.5, 1.5}, {30, 13}}));
    fins.addPath(polygon({{20, 30}, {29, 39.5}, {32.5, 38.5}, {30, 27}}));
    paintShape(p, fins, shade(skin, 0.55), 0.9);
    const QPainterPath body = smoothPath({{3, 20}, {7, 11}, {17, 8}, {28, 10}, {32, 20}, {28, 30}, {17, 32}, {7, 29}});
    QPainterPath frill;
    for (int k = 0; k < 6; ++k)
        frill.addEllipse(QPointF(31.5 + (k % 2), 10 + k * 4), 3.2, 2.6);
    // The frill is merged into one outline before it is united with the body, so rim and body fill
    // as one shape.
    paintShape(p, frill.simplified().united(body), skin, 1.0);
    inside(p, body, [&] {
        p.setBrush(shade(skin, 1.25));
        // A lighter ellipse limited to the body gives a pale belly below y 22.
        p.drawPath(ellipse(2, 22, 30, 16));
        p.setBrush(shade(skin, 0.85));
        for (const QPointF& spot : {QPointF(14, 14), QPointF(20, 18), QPointF(24, 12), QPointF(17, 25)})
            p.drawEllipse(spot, 1.6, 1.3);
    });
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 50, 60));
    // The mouth is painted after the body so it shows at the snout's tip.
    p.drawEllipse(QPointF(4, 20), 1.3, 1.6);
    eye(p, QPointF(9.5, 15.5), 0.8);
}

// A salmon leaping clear of the river, arched, spray falling from it.
void salmon(QPainter& p)
{
    const QColor skin(196, 96, 80), back(90, 100, 110);
    p.setPen(Qt::NoPen);
    p.setBrush(Water);
    QPainterPath river;
    river.moveTo(0, 40);
    river.lineTo(0, 34);
    river.quadTo(10, 30, 20, 34);
    river.quadTo(30, 38, 40, 33);
    river.lineTo(40, 40);
    p.drawPath(river);
    QPainterPath spine;
    spine.moveTo(5, 30);
    spine.cubicTo(10, 10, 28, 6, 35, 18);
    QPainterPath body = tube(spine, [](double t) {
                            // The sine argument starts at 0.08π, so at t = 0 the value is about
                            // 2.0. It peaks at about 6.1 near t = 0.4. min caps the argument at π,
                            // so from t ≈ 0.876 on the value stays at 0.7 instead of falling below
                            // it.
                            return 5.4 * std::sin(M_PI * std::min(1.0, 0.08 + t * 1.05)) + 0.7;
                        }).united(polygon({{34, 16}, {39.5, 22}, {36, 22.5}, {35, 27}}));
    paintShape(p, body, skin, 1.0);
    inside(p, body, [&] {
        p.setBrush(back);
        // The darker back is the spine's band shifted 1.2 left and 3.4 up. Only its overlap with
        // the body shows, along the upper edge.
        p.drawPath(band(spine.translated(-1.2, -3.4), 4.4));
        p.setBrush(QColor(50, 40, 40));
        // k from 3 to 8 places six spots at 30% to 80% of the way along the spine, each 2 units
        // above it.
        for (int k = 3; k < 9; ++k)
            p.drawEllipse(spine.pointAtPercent(k / 10.0) + QPointF(0, -2), 0.8, 0.8);
    });
    eye(p, QPointF(7.5, 25), 0.8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 230, 250));
    for (const QPointF& drop : {QPointF(3, 36), QPointF(9, 33), QPointF(12, 37), QPointF(38, 30)})
        p.drawEllipse(drop, 1.3, 1.6);
}

// A koi seen from above in its pond: white with red patches, fins spread.
void koi(QPainter& p)
{
    const QColor white(250, 248, 240), red(226, 80, 40);
    QPainterPath spine;
    spine.moveTo(20, 4);
    spine.cubicTo(26, 14, 14, 24, 22, 34);
    QPainterPath fins;
    fins.addPath(smoothPath({{19, 12}, {10, 13}, {7, 19}, {14, 17}}));
    fins.addPath(smoothPath({{23, 12}, {31, 11}, {34, 16}, {27, 16}}));
    // The tail fin is one of the fins painted before the body, so the body hides its root at (22,
    // 31).
    fins.addPath(smoothPath({{22, 31}, {14, 35}, {18, 39.5}, {22, 36}, {28, 39.5}, {28, 34}}));
    paintShape(p, fins, shade(white, 0.9), 0.9);
    // At t = 0 the value is about 4.1. It peaks near 6.4 at t ≈ 0.385 and falls to about 1.15 at t
    // = 1, so the head is broad and the tail narrow.
    const QPainterPath body = tube(spine, [](double t) { return 5.6 * std::sin(M_PI * (0.2 + t * 0.78)) + 0.8; });
    paintShape(p, body, white, 1.0);
    inside(p, body, [&] {
        p.setBrush(red);
        p.drawPath(ellipse(15, 2, 10, 7));
        p.drawPath(smoothPath({{19, 13}, {25, 14}, {22, 21}, {16, 19}}));
        p.drawPath(ellipse(18, 24, 7, 6));
    });
    for (int s : {-1, 1}) {
        p.setPen(Qt::NoPen);
        p.setBrush(NatureInk);
        // The eyes land at x 17.2 and 23.2, mirrored about the head's centre x ≈ 20.2.
        p.drawEllipse(QPointF(20.2 + s * 3, 6.5), 0.9, 0.9);
    }
}

// A clownfish peeping out of the waving arms of its anemone.
void clownfish(QPainter& p)
{
    const QColor orange(244, 120, 30), anemone(220, 120, 190);
    const QPainterPath body = smoothPath({{4, 15}, {12, 8}, {23, 9}, {29, 15}, {23, 21}, {12, 21}})
                                  .united(smoothPath({{28, 15}, {36, 9}, {34, 15}, {36, 21}}));
    paintShape(p, body, orange, 1.0);
    inside(p, body, [&] {
        p.setBrush(QColor(252, 252, 248));
        // The white bands run the full height and rely on inside() to keep only the parts within
        // the body.
        for (double x : {9.0, 18.0, 27.0})
            p.drawRect(QRectF(x, 0, 2.8, 40));
        p.setBrush(NatureInk);
        // Each thin black edge touches a white band. For the band at x 9, the left edge runs 8.3
        // to 9.0 and the right edge starts at 11.8, where the 2.8-wide band ends.
        for (double x : {8.3, 11.8, 17.3, 20.8, 26.3, 29.8})
            p.drawRect(QRectF(x, 0, 0.7, 40));
    });
    eye(p, QPointF(7, 13.5), 0.8);
    // The anemone arms are painted after the fish, so they lie over anything drawn before them.
    for (int k = 0; k < 9; ++k) {
        const double x = 2 + k * 4.5;
        QPainterPath arm;
        arm.moveTo(x, 39.5);
        // Each arm ends at x + 2 for odd k or x - 1 for even k, at a height of 22, 23.5 or 25 as k
        // % 3 cycles.
        arm.cubicTo(x - 2, 33, x + 3, 29, x + (k % 2 ? 2 : -1), 22 + (k % 3) * 1.5);
        paintShape(p, band(arm, 3.2), k % 2 ? anemone : shade(anemone, 0.85), 0.7);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 210, 240));
    // These knob centres repeat the arm-tip formula exactly, so changing one loop without the
    // other leaves the knobs off the tips.
    for (int k = 0; k < 9; ++k)
        p.drawEllipse(QPointF(2 + k * 4.5 + (k % 2 ? 2 : -1), 22 + (k % 3) * 1.5), 1.4, 1.4);
}

// A betta: a small body trailing a great veil of tail and fins.
void betta(QPainter& p)
{
    const QColor blue(70, 60, 190), veil(150, 70, 200);
    const QPainterPath fins =
        smoothPath({{16, 12}, {24, 2}, {36, 4}, {39.5, 18}, {37, 33}, {26, 39}, {15, 32}, {20, 21}});
    paintShape(p, fins, veil, 1.0);
    inside(p, fins, [&] {
        p.setPen(QPen(shade(veil, 0.6), 0.9));
        for (int k = 0; k < 9; ++k) {
            // Nine veins fan from (19, 20) over angles -0.45π to 0.43π, across the veil to its
            // right.
            const double a = -M_PI * 0.45 + k * M_PI * 0.11;
            p.drawLine(QPointF(19, 20), QPointF(19 + std::cos(a) * 24, 20 + std::sin(a) * 22));
        }
    });
    // The body is painted after the veil so it covers the veil's root.
    const QPainterPath body = smoothPath({{2, 19}, {9, 14}, {19, 15}, {24, 20}, {18, 24}, {8, 24}});
    paintShape(p, body, blue, 1.0);
    // The lower fin is painted after the body so it hangs over the body's underside.
    paintShape(p, smoothPath({{11, 22}, {15, 30}, {10, 33}, {9, 25}}), veil, 0.8);
    eye(p, QPointF(6, 18.3), 0.7);
}

// Sardines packed head to tail in an open tin, its lid rolled back on its key.
void sardineTin(QPainter& p)
{
    const QColor tin(196, 204, 214), fish(150, 170, 190);
    QPainterPath lid;
    // The lid path is built here but painted near the end, so it lies over the can and the fish.
    lid.moveTo(28, 4);
    lid.cubicTo(36, 4, 39.5, 9, 36, 12);
    lid.lineTo(28, 10);
    lid.closeSubpath();
    QPainterPath can;
    can.addRoundedRect(QRectF(1, 9, 38, 28), 7, 7);
    paintShape(p, can, tin, 1.0);
    QPainterPath well;
    well.addRoundedRect(QRectF(4, 12, 32, 22), 5, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 200, 120));
    p.drawPath(well);
    inside(p, well, [&] {
        for (int k = 0; k < 3; ++k) {
            // The three fish lie at y 13.5, 20.1 and 26.7, stepping 6.6 apart down the well.
            const double y = 13.5 + k * 6.6;
            const bool left = k % 2 == 0;
            QTransform flip;
            // Only the middle row (k = 1) is flipped, so neighbouring fish lie head to tail.
            // Translating by 40 and then scaling by -1 maps x to 40 - x, so the head point (3, y +
            // 3) lands at (37, y + 3).
            if (!left) {
                flip.translate(40, 0);
                flip.scale(-1, 1);
            }
            const QPainterPath one =
                flip.map(smoothPath({{3, y + 3}, {10, y}, {28, y + 0.5}, {35, y + 3}, {28, y + 5.5}, {10, y + 6}})
                             .united(polygon({{33, y + 3}, {38, y}, {38, y + 6}})));
            paintShape(p, one, fish, 0.8);
            p.setBrush(QColor(60, 80, 120));
            // The stripe and the eye go through the same flip as the body, so they stay on the
            // mirrored fish.
            p.drawPath(flip.map(ellipse(9, y + 0.5, 20, 2)));
            eye(p, flip.map(QPointF(7, y + 2.6)), 0.5);
        }
    });
    paintShape(p, lid, shade(tin, 0.9), 0.9);
    // The key is a short stroke painted last, at the top right corner of the lid.
    paintShape(p, band(smoothPath({{34, 6}, {37, 2}, {39.5, 1}}, false), 1.6), shade(tin, 0.7), 0.6);
}

// An angler's float riding on the water: red above, white below, ripples
// round it.
void fishingFloat(QPainter& p)
{
    p.setBrush(Qt::NoBrush);
    for (int k = 0; k < 3; ++k) {
        // The rings widen outward: horizontal radii 8, 13.5 and 19, vertical radii 2.6, 4.4 and
        // 6.2. Their shades step from 0.9 to 0.8, so each outer ring is darker.
        p.setPen(QPen(shade(Water, 0.9 - k * 0.05), 1.5));
        p.drawEllipse(QPointF(20, 31), 8 + k * 5.5, 2.6 + k * 1.8);
    }
    // The stick is painted before the body, so the body, which begins at y 8, hides the stick's
    // lower end.
    paintShape(p, band(smoothPath({{20, 2}, {20, 12}}, false), 2), QColor(240, 200, 40), 0.6);
    const QPainterPath bob = smoothPath({{20, 8}, {27, 17}, {24, 28}, {20, 32}, {16, 28}, {13, 17}});
    paintShape(p, bob, QColor(250, 248, 240), 1.0);
    inside(p, bob, [&] {
        p.setBrush(QColor(220, 40, 40));
        // The red rectangle covers the body down to y 19. The dark strip from 18.5 to 19.9
        // overlaps that edge, so no gap shows between red and white.
        p.drawRect(QRectF(0, 0, 40, 19));
        p.setBrush(QColor(30, 30, 30));
        p.drawRect(QRectF(0, 18.5, 40, 1.4));
    });
}

// A moray eel looking out of its hole in the rock, mouth open.
void moray(QPainter& p)
{
    const QColor skin(150, 156, 60), rock(150, 136, 120);
    const QPainterPath stone = smoothPath({{14, 39.5}, {17, 27}, {26, 21}, {36, 22}, {39.5, 30}, {39.5, 39.5}});
    paintShape(p, stone, rock, 1.0);
    // The dark hole spans x 23 to 34 and y 27 to 35, and the spine starts at (28, 31) inside it,
    // so the eel seems to come out of the hole.
    paintShape(p, ellipse(23, 27, 11, 8), QColor(40, 34, 30), 0.6);
    QPainterPath spine;
    spine.moveTo(28, 31);
    spine.cubicTo(22, 24, 10, 26, 9, 15);
    spine.lineTo(10, 8);
    // The eel is a band of width 8 along the spine, which curves out of the hole and then rises
    // straight to (10, 8) at the head.
    const QPainterPath body = band(spine, 8);
    paintShape(p, body, skin, 1.0);
    inside(p, body, [&] {
        p.setBrush(QColor(70, 80, 30));
        for (const QPointF& spot :
             {QPointF(22, 26), QPointF(16, 24), QPointF(12, 19), QPointF(19, 28.5), QPointF(11, 14)})
            p.drawEllipse(spot, 1.3, 1.1);
    });
    // The open jaws.
    paintShape(p, polygon({{6, 9}, {4.5, 2}, {10.5, 3}, {13, 8}}), skin, 0.9);
    // The lower jaw is painted after the upper one and overlaps it at the hinge point (6, 9).
    paintShape(p, polygon({{6, 9}, {1, 7}, {3, 11}, {9, 12}}), skin, 0.9);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 30, 40));
    // The inside of the mouth is painted after both jaws so it shows between them.
    p.drawPolygon(QPolygonF({QPointF(5.5, 4), QPointF(2, 8), QPointF(8, 9)}));
    eye(p, QPointF(10, 5), 0.7);
}

// A fishing spoon: a bright bent blade that wobbles through the water, a
// treble hook below it.
void spoonLure(QPainter& p)
{
    const QColor blade(230, 190, 70), hook(120, 124, 134);
    // The line runs down to the split ring drawn next, at (20, 5.5).
    line(p, QColor(90, 90, 100), 1, {QPointF(20, 0.5), QPointF(20, 4)});
    p.setPen(QPen(hook, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(20, 5.5), 1.8, 1.8);
    const QPainterPath spoon = smoothPath({{20, 7}, {26, 12}, {27, 22}, {20, 31}, {13, 22}, {14, 12}});
    paintShape(p, spoon, blade, 1.0);
    inside(p, spoon, [&] {
        p.setBrush(QColor(220, 50, 40));
        p.drawPath(smoothPath({{20, 20}, {25, 23}, {20, 30}, {15, 23}}));
        p.setBrush(QColor(255, 250, 220));
        p.drawEllipse(QPointF(17.5, 13), 2, 3);
    });
    p.setPen(QPen(hook, 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(20, 31), QPointF(20, 35));
    // For s = -1 and 1 the side barbs curl outward to about x 14.5 and 25.5. The middle barb (s =
    // 0) is pushed 3 to 4.5 units right, so it curls to one side and does not lie along the shank.
    for (int s : {-1, 0, 1}) {
        QPainterPath barb;
        barb.moveTo(20, 35);
        barb.quadTo(20 + s * 5, 35.5, 20 + s * 5.5 + (s == 0 ? 3 : 0), 39);
        barb.quadTo(20 + s * 7 + (s == 0 ? 4 : 0), 37, 20 + s * 6 + (s == 0 ? 4.5 : 0), 34.5);
        p.drawPath(barb);
    }
}

// Fish and chips wrapped in a paper cone, a wedge of lemon on top.
void fishAndChips(QPainter& p)
{
    const QColor batter(226, 160, 60), chip(246, 210, 110), paper(236, 232, 220);
    for (int k = 0; k < 5; ++k) {
        QPainterPath stick;
        // The stick is built around the origin so the rotation below turns it about its own anchor
        // before it is placed.
        stick.addRoundedRect(QRectF(-1.6, -9, 3.2, 14), 1, 1);
        QTransform t;
        t.translate(10 + k * 3.2, 17 - (k % 2) * 2);
        // The five angles are -20, -11, -2, 7 and 16 degrees. The x positions step from 10 to
        // 22.8, and heights alternate between 17 and 15.
        t.rotate(-20 + k * 9);
        paintShape(p, t.map(stick), chip, 0.6);
    }
    // The fish in batter is painted after the chips but before the cone.
    paintShape(p, smoothPath({{18, 18}, {22, 4}, {30, 1}, {34, 6}, {28, 18}}), batter, 1.0);
    // The cone is painted after the chips and the fish, so it hides their lower ends and they seem
    // to stand inside it.
    const QPainterPath cone = polygon({{2, 14}, {38, 14}, {22, 39.5}});
    paintShape(p, cone, paper, 1.0);
    inside(p, cone, [&] {
        p.setBrush(QColor(150, 150, 150));
        for (int k = 0; k < 4; ++k)
            p.drawRect(QRectF(8 + k * 1.5, 18 + k * 4, 22 - k * 4, 1));
    });
    // The lemon wedge is painted last so it sits on top.
    paintShape(p, polygon({{30, 10}, {38, 6}, {37, 13}}), QColor(250, 230, 60), 0.8);
}

// A landing net with the catch in it, its tail hanging over the rim.
void landingNet(QPainter& p)
{
    // The handle runs from the bottom-right corner up to the rim and is painted first, so
    // everything else lies over it.
    paintShape(p, band(smoothPath({{39.5, 39.5}, {27, 20}}, false), 2.6), QColor(150, 100, 50), 0.6);
    QPainterPath bag;
    bag.moveTo(3, 9);
    bag.cubicTo(2, 24, 10, 34, 16, 35);
    bag.cubicTo(23, 34, 27, 22, 27, 15);
    bag.closeSubpath();
    p.setPen(Qt::NoPen);
    // An alpha of 120 makes the bag a see-through white.
    p.setBrush(QColor(255, 255, 255, 120));
    p.drawPath(bag);
    // The fish's tail polygon reaches (30, 11) and up to y 7, outside the bag. The mesh limited to
    // the bag therefore crosses the body but not the tail, which hangs over the rim.
    const QPainterPath fish = smoothPath({{6, 20}, {12, 15}, {20, 17}, {24, 23}, {18, 28}, {10, 27}})
                                  .united(polygon({{20, 18}, {27, 7}, {30, 11}, {23, 20}}));
    paintShape(p, fish, QColor(110, 150, 90), 1.0);
    eye(p, QPointF(10, 21), 0.6);
    inside(p, bag, [&] {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(60, 70, 90), 0.8));
        for (int k = 0; k < 9; ++k) {
            // Each family has nine lines that drop 30 units and shift 12 across, one family
            // leaning each way, so together they form diamond mesh.
            p.drawLine(QPointF(-6 + k * 4, 8), QPointF(6 + k * 4, 38));
            p.drawLine(QPointF(30 - k * 4, 8), QPointF(18 - k * 4, 38));
        }
    });
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(60, 60, 70), 2.2));
    // The rim is drawn last so it covers the top edges of the mesh and the bag.
    p.drawEllipse(QRectF(2, 6, 26, 11));
}

// ---------------------------------------------------------------- the sea floor

// A starfish: five arms, studded.
void starfish(QPainter& p)
{
    const QColor skin(240, 130, 60);
    QPainterPath arms;
    for (int k = 0; k < 5; ++k) {
        // The first arm points straight up at -π/2, and each next arm is turned a further 72
        // degrees.
        const double a = -M_PI / 2 + k * 2 * M_PI / 5;
        QPainterPath arm;
        arm.moveTo(20, 21);
        arm.lineTo(20 + std::cos(a) * 14.5, 21 + std::sin(a) * 14.5);
        // Each arm is a band of width 9. The arms are united one by one, and the centre disc is
        // added after them to fill the join.
        arms = arms.united(band(arm, 9));
    }
    arms = arms.united(circle(QPointF(20, 21), 7));
    paintShape(p, arms, skin, 1.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(252, 226, 170));
    for (int k = 0; k < 5; ++k) {
        const double a = -M_PI / 2 + k * 2 * M_PI / 5;
        // Three studs sit 4.5, 9 and 13.5 out along each arm, within the arm's length of 14.5.
        for (int m = 1; m <= 3; ++m)
            p.drawEllipse(QPointF(20 + std::cos(a) * m * 4.5, 21 + std::sin(a) * m * 4.5), 1.2, 1.2);
    }
}

// A tube sponge: a cluster of hollow chimneys growing up from a rock.
void seaSponge(QPainter& p)
{
    const QColor skin(236, 190, 60), rock(140, 130, 120);
    paintShape(p, ellipse(2, 31, 36, 9), rock, 0.9);
    const struct {
        double x, top, w;
    } tubes[]{{4, 16, 9}, {13, 4, 10}, {24, 10, 9}, {31, 22, 7.5}};
    for (const auto& tube : tubes) {
        QPainterPath chimney;
        chimney.addRoundedRect(QRectF(tube.x, tube.top, tube.w, 35 - tube.top), tube.w / 2.4, tube.w / 2.4);
        paintShape(p, chimney, skin, 1.0);
        inside(p, chimney, [&] {
            p.setBrush(shade(skin, 0.8));
            // Pore rows start 7 below the top and repeat every 4 until y 33. fmod(y, 3) shifts
            // each row sideways: a tube with top 16 gets rows at 23, 27 and 31, shifted 2, 0 and
            // 1.
            for (double y = tube.top + 7; y < 33; y += 4)
                for (double x = tube.x + 2; x < tube.x + tube.w - 1; x += 3)
                    p.drawEllipse(QPointF(x + std::fmod(y, 3.0), y), 0.7, 0.7);
        });
        // The dark opening is painted last, just inside the tube's top edge.
        paintShape(p, ellipse(tube.x + 1.2, tube.top + 0.8, tube.w - 2.4, 3.6), shade(skin, 0.45), 0.4);
    }
}

// A sea urchin: a round shell bristling with long spines.
void seaUrchin(QPainter& p)
{
    const QColor spine(90, 40, 110), shell(150, 80, 170);
    for (int k = 0; k < 28; ++k) {
        // There are 28 spines. Odd ones are turned a further 0.05 radians and reach radius 19
        // instead of 15.
        const double a = k * 2 * M_PI / 28 + (k % 2) * 0.05;
        const double length = k % 2 ? 19 : 15;
        p.setPen(QPen(k % 2 ? spine : shade(spine, 1.4), 1.4, Qt::SolidLine, Qt::RoundCap));
        // Every spine starts at radius 6, inside the shell of radius 9 painted next, so the shell
        // hides all the roots.
        p.drawLine(QPointF(20, 21) + QPointF(std::cos(a), std::sin(a)) * 6,
                   QPointF(20, 21) + QPointF(std::cos(a), std::sin(a)) * length);
    }
    paintShape(p, circle(QPointF(20, 21), 9), shell, 1.0);
    p.setPen(Qt::NoPen);
    p.setBrush(shade(shell, 1.35));
    // Ten lighter bumps lie evenly on a circle of radius 5 inside the shell.
    for (int k = 0; k < 10; ++k) {
        const double a = k * 2 * M_PI / 10;
        p.drawEllipse(QPointF(20, 21) + QPointF(std::cos(a), std::sin(a)) * 5, 1, 1);
    }
}

// A sea anemone on its rock, a crown of thick arms waving.
void seaAnemone(QPainter& p)
{
    const QColor stem(60, 160, 120), arms(120, 220, 170);
    paintShape(p, ellipse(4, 33, 32, 7), QColor(140, 130, 120), 0.9);
    QPainterPath column;
    column.moveTo(12, 35);
    column.cubicTo(13, 26, 11, 22, 10, 18);
    column.lineTo(30, 18);
    column.cubicTo(29, 22, 27, 26, 28, 35);
    column.closeSubpath();
    paintShape(p, column, stem, 1.0);
    for (int k = 0; k < 11; ++k) {
        // The eleven arms span angles 1.05π to 1.95π, the upper half-turn, so all of them point
        // upward.
        const double a = M_PI * (1.05 + k * 0.09);
        // The roots lie on a flat ellipse 8 wide and 2 tall around the top of the column. The tips
        // lie on a wider ellipse, 19 across and 16 up.
        const QPointF root(20 + std::cos(a) * 8, 18 + std::sin(a) * 2);
        const QPointF tip = QPointF(20, 18) + QPointF(std::cos(a) * 19, std::sin(a) * 16);
        QPainterPath arm;
        arm.moveTo(root);
        // Even and odd arms bow 3 units in opposite directions.
        arm.quadTo((root + tip) / 2 + QPointF(k % 2 ? 3 : -3, 0), tip);
        paintShape(p, band(arm, 3.4), k % 2 ? arms : shade(arms, 0.85), 0.7);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(240, 120, 170));
        // Each knob is painted straight after its arm, so a later arm can cover an earlier knob.
        p.drawEllipse(tip, 1.5, 1.5);
    }
}

// A nautilus: a striped coiled shell, its tentacles reaching out of the mouth.
void nautilus(QPainter& p)
{
    const QColor shell(250, 240, 220), stripe(196, 96, 50);
    // The five tentacles start at (10, 24) inside the shell and are painted first, so the shell
    // hides their roots.
    for (int k = 0; k < 5; ++k) {
        QPainterPath arm;
        arm.moveTo(10, 24);
        arm.quadTo(4, 26 + k * 1.6, 0.5, 24 + k * 3.2);
        paintShape(p, band(arm, 1.6), QColor(220, 150, 120), 0.4);
    }
    const QPainterPath outline = circle(QPointF(22, 20), 16.5);
    paintShape(p, outline, shell, 1.0);
    inside(p, outline, [&] {
        p.setBrush(stripe);
        for (int k = 0; k < 9; ++k) {
            QPainterPath stroke;
            // The nine stripes start at -0.9π and step 0.36 radians. Each starts at radius 17,
            // just outside the outline of 16.5, and curves in to radius 6, turning 0.2 radians on
            // the way.
            const double a = -M_PI * 0.9 + k * 0.36;
            stroke.moveTo(QPointF(22, 20) + QPointF(std::cos(a), std::sin(a)) * 17);
            stroke.quadTo(QPointF(22, 20) + QPointF(std::cos(a + 0.4), std::sin(a + 0.4)) * 11,
                          QPointF(22, 20) + QPointF(std::cos(a + 0.2), std::sin(a + 0.2)) * 6);
            p.drawPath(band(stroke, 2.6));
        }
        // The mouth of the shell, where the animal sits.
        p.setBrush(QColor(160, 90, 70));
        // The mouth covers x 5 to 16 and y 16 to 31 of the shell, on the side where the tentacles
        // come out.
        p.drawPath(ellipse(5, 16, 11, 15));
        p.setBrush(shade(shell, 0.8));
        // The coil's centre is offset to (24, 20), 2 units right of the outline's centre.
        p.drawPath(circle(QPointF(24, 20), 3.5));
    });
    // The eye is painted after the shell so it lies over the mouth.
    eye(p, QPointF(10, 21), 0.8);
}

// A sea slug crawling: a soft body in bright colours, two horns on its
// head and a tuft of gills on its back.
void seaSlug(QPainter& p)
{
    const QColor body(120, 70, 200), trim(250, 170, 40);
    for (int k = 0; k < 7; ++k) {
        // The seven gills fan from (27, 20) over angles 1.1π to 1.88π and are painted before the
        // body, which hides their roots.
        const double a = M_PI * (1.1 + k * 0.13);
        QPainterPath gill;
        gill.moveTo(27, 20);
        gill.lineTo(QPointF(27, 20) + QPointF(std::cos(a) * 9, std::sin(a) * 11));
        paintShape(p, band(gill, 2.2), k % 2 ? trim : QColor(250, 240, 210), 0.5);
    }
    // The two horns rise from x 7 and 11 at y 22 to about y 10, leaning left. They are painted
    // before the body so it covers their bases.
    for (double x : {7.0, 11.0})
        paintShape(p, band(smoothPath({{x, 22}, {x - 1.5, 14}, {x - 3, 10}}, false), 2.4), trim, 0.7);
    const QPainterPath slug =
        smoothPath({{1, 31}, {3, 24}, {9, 19.5}, {20, 19}, {30, 20}, {36, 25}, {39.5, 33}, {30, 33.5}, {12, 33.5}});
    paintShape(p, slug, body, 1.0);
    inside(p, slug, [&] {
        p.setBrush(trim);
        // The trim band at y 31 to 34 shows only within the body, as a bright edge along the foot.
        p.drawRect(QRectF(0, 31, 40, 3));
        p.setBrush(QColor(250, 250, 250));
        for (const QPointF& spot :
             {QPointF(9, 25), QPointF(15, 23), QPointF(21, 25.5), QPointF(27, 23.5), QPointF(32, 27)})
            p.drawEllipse(spot, 1.3, 1.3);
    });
}

} // namespace

// Looks the name up in a table of keys and drawing functions and returns drawNamed's result. Each
// drawing in this file is listed once. Some keys differ from the function names, such as
// "sardines" for sardineTin and "float" for fishingFloat.
bool drawSwimmer(QPainter& p, const QString& name)
{
    // As a function-local static, the table is built once, on the first call, and is reused by
    // every later call.
    static const NamedDrawings all{
        {QStringLiteral("stingray"), stingray},     {QStringLiteral("hammerhead"), hammerhead},
        {QStringLiteral("flyingfish"), flyingFish}, {QStringLiteral("lionfish"), lionfish},
        {QStringLiteral("sunfish"), sunfish},       {QStringLiteral("moray"), moray},
        {QStringLiteral("salmon"), salmon},         {QStringLiteral("koi"), koi},
        {QStringLiteral("clownfish"), clownfish},   {QStringLiteral("betta"), betta},
        {QStringLiteral("sardines"), sardineTin},   {QStringLiteral("float"), fishingFloat},
        {QStringLiteral("lure"), spoonLure},        {QStringLiteral("fishandchips"), fishAndChips},
        {QStringLiteral("landingnet"), landingNet}, {QStringLiteral("starfish"), starfish},
        {QStringLiteral("sponge"), seaSponge},      {QStringLiteral("urchin"), seaUrchin},
        {QStringLiteral("anemone"), seaAnemone},    {QStringLiteral("nautilus"), nautilus},
        {QStringLiteral("seaslug"), seaSlug},
    };
    return drawNamed(all, p, name);
}

} // namespace datagen::art
