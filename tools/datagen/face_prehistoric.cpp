// Dinosaurs and the other animals of their age, side on, each its own body
// plan (plates, a frill, a sail, a crest, wings, a fish's shape, a club),
// and what they left: a footprint, a skull, an ammonite, a gnat in amber
// and a trilobite.

#include "art.h"
#include "face_drawings.h"
#include "face_nature_kit.h"

#include <QRadialGradient>

#include <cmath>

namespace datagen::art
{

namespace
{

// A leg or an arm: a band from hip to foot, the far one in a darker shade.
QPainterPath limb(std::initializer_list<QPointF> joints, double width)
{
    // The joints are smoothed into an open curve (the false) and thickened to `width` by band().
    // The colour, and so any darker shade for a far limb, is picked by each caller when it paints
    // the result.
    return band(smoothPath(joints, false), width);
}

// A pale disc of radius 1.7 with an ink pupil of radius 1.0 on top, which leaves a 0.7-wide ring
// around the pupil. It leaves the painter with no pen and the ink brush, which is harmless because
// each drawing calls it last.
void skinEye(QPainter& p, const QPointF& at)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 250, 220));
    p.drawEllipse(at, 1.7, 1.7);
    p.setBrush(NatureInk);
    p.drawEllipse(at, 1.0, 1.0);
}

// A stegosaur: a row of great plates along its arched back and spikes at
// the end of its tail.
void stegosaur(QPainter& p)
{
    const QColor skin(214, 130, 60), plate(186, 64, 44);
    // The far legs come first, in a shade of 0.7, so that the body painted later covers their tops
    // and only their lower parts show behind the near legs.
    paintShape(p, limb({{13, 26}, {11, 32}, {12, 37}}, 4.4).united(limb({{27, 25}, {26, 31}, {27, 36}}, 3.4)),
               shade(skin, 0.7), 0.9);
    QPainterPath plates;
    // Each entry gives a plate's centre x, its base y, its height and its width.
    const struct {
        double x, y, h, w;
    } row[]{{6, 21, 6, 4}, {10, 17, 9, 5}, {15, 14, 11, 6}, {21, 14, 11, 6}, {26.5, 17, 8, 5}, {30.5, 20, 5, 4}};
    // Each plate is a five-point outline. Its two base corners sit 2 below y, where the back will
    // hide them, and its tip is at (x + 0.5, y - h). For example, {15, 14, 11, 6} gives a base
    // from (12, 16) to (18, 16) and a tip at (15.5, 3).
    for (const auto& plateAt : row)
        plates.addPath(polygon({{plateAt.x - plateAt.w / 2, plateAt.y + 2},
                                {plateAt.x - plateAt.w * 0.45, plateAt.y - plateAt.h * 0.55},
                                {plateAt.x + 0.5, plateAt.y - plateAt.h},
                                {plateAt.x + plateAt.w * 0.55, plateAt.y - plateAt.h * 0.45},
                                {plateAt.x + plateAt.w / 2, plateAt.y + 2}}));
    // simplified() merges the overlapping plates into one outline, so the rim is drawn only around
    // the outer edge of the row and not between plates.
    paintShape(p, plates.simplified(), plate, 0.9);
    // The tail spikes are painted before the body, so the body covers their roots at x 4 to 6.
    paintShape(p, strokes({{QPointF(4, 24), QPointF(0.5, 19)}, {QPointF(6, 23.5), QPointF(4, 17.5)}}, 1.6), NatureCream,
               0.6);
    // The near legs are united with the body so that one rim runs around all of them.
    const QPainterPath body = smoothPath({{1, 24.5},
                                          {7, 21},
                                          {14, 17},
                                          {21, 16},
                                          {28, 19},
                                          {33, 22.5},
                                          {37, 22.5},
                                          {39.5, 25},
                                          {36.5, 27.5},
                                          {30, 28},
                                          {21, 30.5},
                                          {11, 28.5},
                                          {5, 26.5}})
                                  .united(limb({{16, 26}, {15, 32}, {16, 37}}, 5))
                                  .united(limb({{30, 26}, {31, 31}, {30.5, 36}}, 3.6));
    paintShape(p, body, skin, 1.0);
    skinEye(p, QPointF(36, 24));
}

// A triceratops: a bony frill behind its head, two long horns over its eyes
// and one on its nose.
void triceratops(QPainter& p)
{
    const QColor skin(110, 140, 176), frill(226, 170, 90);
    paintShape(p, limb({{8, 27}, {7, 37}}, 4.2).united(limb({{21, 27}, {20, 37}}, 4.2)), shade(skin, 0.7), 0.9);
    const QPainterPath body =
        smoothPath({{0.5, 23}, {6, 18}, {14, 15}, {22, 16}, {27, 22}, {26, 29}, {16, 31}, {6, 29}})
            .united(limb({{11, 27}, {11, 37}}, 4.6))
            .united(limb({{23, 27}, {24, 37}}, 4.6));
    paintShape(p, body, skin, 1.0);
    // The frill is painted after the body but before the head, so the head covers the frill's
    // base.
    paintShape(p, smoothPath({{20, 21}, {19, 12}, {24, 5}, {31, 5}, {33, 12}, {29, 20}}), frill, 1.0);
    // inside() gets the same frill outline that was just painted, so the darker knobs belong to
    // the frill's shape.
    inside(p, smoothPath({{20, 21}, {19, 12}, {24, 5}, {31, 5}, {33, 12}, {29, 20}}), [&] {
        p.setBrush(shade(frill, 0.75));
        for (const QPointF& knob : {QPointF(21, 9), QPointF(26, 6), QPointF(31, 8)})
            p.drawEllipse(knob, 1.6, 1.6);
    });
    // The short band united under the head is part of the same outline, so it takes no rim of its
    // own where it joins the head.
    const QPainterPath head = smoothPath({{25, 16}, {31, 14}, {36, 17}, {39.5, 23}, {36, 26}, {30, 26}, {25, 23}})
                                  .united(limb({{26, 22}, {27, 29}}, 4));
    paintShape(p, head, skin, 1.0);
    const QColor horn(246, 238, 214);
    // The brow horn is a long, thin triangle whose tip is at (39.5, 7), near the top right of the
    // box. The nose horn and the dark beak at the snout come after it.
    paintShape(p, polygon({{30, 16}, {39.5, 7}, {32.5, 17.5}}), horn, 0.8);
    paintShape(p, polygon({{35.5, 20}, {38, 15}, {38, 20.5}}), horn, 0.8);
    paintShape(p, polygon({{37, 22}, {40, 24.5}, {37.5, 25.5}}), shade(skin, 0.6), 0.6);
    skinEye(p, QPointF(32, 19.5));
}

// A pterosaur gliding overhead: wings spread from long fingers, a crest at
// the back of its head and a long beak.
void pterosaur(QPainter& p)
{
    const QColor skin(176, 92, 62), membrane(222, 150, 110);
    QPainterPath wing;
    wing.moveTo(19, 15);
    wing.cubicTo(14, 10, 8, 7, 3, 8);
    wing.lineTo(0, 12);
    wing.cubicTo(5, 14, 8, 18, 9, 24);
    wing.cubicTo(12, 21, 16, 22, 19, 26);
    wing.closeSubpath();
    // The ribs below come in pairs reflected about x = 20, matching the two wings: (19, 16) to (1,
    // 10) pairs with (21, 16) to (39, 10).
    const QPainterPath wings = bothSides(wing);
    paintShape(p, wings, membrane, 1.0);
    inside(p, wings, [&] {
        p.setPen(QPen(shade(membrane, 0.7), 0.9));
        for (const QLineF& rib :
             {QLineF(19, 16, 1, 10), QLineF(21, 16, 39, 10), QLineF(16, 17, 9, 23), QLineF(24, 17, 31, 23)})
            p.drawLine(rib);
    });
    // The legs are painted before the body so the body covers their tops.
    paintShape(p, limb({{18, 25}, {16, 33}}, 1.8).united(limb({{22, 25}, {24, 33}}, 1.8)), shade(skin, 0.7), 0.7);
    paintShape(p, ellipse(16.5, 12, 7, 16), skin, 1.0);
    // The head turned to the side: crest back, beak forward.
    const QPainterPath head = polygon({{20, 13}, {9, 2}, {13, 2}, {22, 8}, {36, 12}, {23, 14.5}});
    paintShape(p, head, skin, 1.0);
    skinEye(p, QPointF(22, 10.5));
}

// An ankylosaur: a low body under armour with spikes along its sides and a
// club at the end of its tail.
void ankylosaur(QPainter& p)
{
    const QColor skin(150, 128, 80), armour(112, 92, 58);
    paintShape(p, limb({{10, 27}, {10, 35}}, 4).united(limb({{25, 27}, {25, 35}}, 4)), shade(skin, 0.7), 0.9);
    // The tail band runs from the body out to a club ellipse that starts at x = -0.5, just past
    // the left edge of the box. Both are in the armour colour and painted before the body, so the
    // body hides the tail's root.
    paintShape(p, band(smoothPath({{8, 24}, {3, 25}, {1, 24}}, false), 3).united(ellipse(-0.5, 19.5, 7.5, 8)), armour,
               0.9);
    QPainterPath spikes;
    // There are six spikes, at x = 8, 12.6 and so on up to 31. Each is a triangle pointing down
    // from y = 25 to y = 31, and it is painted before the body, so only the tips below the body's
    // lower edge show.
    for (int k = 0; k < 6; ++k) {
        const double x = 8 + k * 4.6;
        spikes.addPath(polygon({{x - 2, 25}, {x - 0.5, 31}, {x + 2, 25}}));
    }
    paintShape(p, spikes.simplified(), NatureCream, 0.7);
    const QPainterPath body = smoothPath({{5, 25},
                                          {9, 17},
                                          {19, 13.5},
                                          {29, 16},
                                          {33, 21},
                                          {37, 21},
                                          {39.5, 24},
                                          {37, 27},
                                          {30, 28},
                                          {18, 28.5},
                                          {8, 28}})
                                  .united(limb({{13, 27}, {13, 36}}, 4.6))
                                  .united(limb({{28, 27}, {28.5, 36}}, 4.6));
    paintShape(p, body, skin, 1.0);
    inside(p, body, [&] {
        p.setBrush(armour);
        // There are two staggered rows of scutes. The first has five at y = 18.5 from x = 11 to
        // 29.4. The second has four at y = 23, each moved right by 2.3, so they sit between the
        // scutes above.
        for (int row = 0; row < 2; ++row)
            for (int k = 0; k < 5 - row; ++k)
                p.drawEllipse(QPointF(11 + k * 4.6 + row * 2.3, 18.5 + row * 4.5), 1.7, 1.4);
    });
    QPainterPath ridge;
    for (int k = 0; k < 5; ++k) {
        const double x = 10 + k * 4.5;
        // The spike tops follow a curve that is highest (smallest y, 14.5) at x = 19 and drops
        // away on both sides, so the row follows the arched back. At x = 10 the top is 14.5 +
        // (9/11)² × 4 ≈ 17.2.
        const double top = 14.5 + std::pow((x - 19) / 11, 2) * 4;
        ridge.addPath(polygon({{x - 1.8, top + 2}, {x, top - 3.5}, {x + 1.8, top + 2}}));
    }
    // These spikes are painted after the body, so they stand on top of its back.
    paintShape(p, ridge.simplified(), NatureCream, 0.7);
    skinEye(p, QPointF(35.5, 23));
}

// A spinosaur: a tall sail of spines along its back, a long snout.
void spinosaur(QPainter& p)
{
    const QColor skin(70, 132, 90), sail(230, 120, 60);
    paintShape(p, limb({{14, 26}, {12, 32}, {15, 37}}, 3.8), shade(skin, 0.7), 0.9);
    // The sail is painted before the body, so the body's back covers the sail's lower edge.
    const QPainterPath sailPath = smoothPath({{7, 22}, {10, 9}, {18, 3}, {26, 6}, {30, 19}});
    paintShape(p, sailPath, sail, 1.0);
    inside(p, sailPath, [&] {
        p.setPen(QPen(shade(sail, 0.6), 1.0));
        // There are six spines. Their bases are spaced 3.6 apart at y = 20 and their tops 3.8
        // apart at y = 2, so the first one leans left (10 to 9) and the last stands upright (28 to
        // 28).
        for (int k = 0; k < 6; ++k)
            p.drawLine(QPointF(10 + k * 3.6, 20), QPointF(9 + k * 3.8, 2));
    });
    // The body outline takes in the near hind leg and a second, thin limb of width 2.2, all under
    // one rim.
    const QPainterPath body = smoothPath({{0.5, 21},
                                          {8, 19},
                                          {18, 17},
                                          {27, 18},
                                          {31, 19},
                                          {39.5, 20.5},
                                          {39, 22.5},
                                          {32, 23.5},
                                          {27, 27},
                                          {18, 29},
                                          {9, 25}})
                                  .united(limb({{18, 26}, {17, 32}, {20, 37}}, 4.6))
                                  .united(limb({{27, 25}, {29, 30}, {31, 31}}, 2.2));
    paintShape(p, body, skin, 1.0);
    skinEye(p, QPointF(31, 20.5));
}

// A parasaurolophus: a long hollow crest sweeping back from its head.
void parasaurolophus(QPainter& p)
{
    const QColor skin(160, 44, 40), crest(244, 196, 60);
    paintShape(p, limb({{12, 26}, {11, 37}}, 4).united(limb({{25, 26}, {27, 36}}, 2.8)), shade(skin, 0.7), 0.9);
    // The crest band runs back from (30, 12) to (10, 1.5). It is painted before the body, so the
    // head covers its root.
    paintShape(p, band(smoothPath({{30, 12}, {20, 5}, {10, 1.5}}, false), 3.6), crest, 0.9);
    const QPainterPath body = smoothPath({{0.5, 26},
                                          {9, 19},
                                          {18, 17},
                                          {24, 16},
                                          {28, 11},
                                          {33, 8.5},
                                          {38.5, 12},
                                          {37, 14},
                                          {32, 14},
                                          {29, 22},
                                          {24, 28},
                                          {14, 30},
                                          {7, 27.5}})
                                  .united(limb({{15, 26}, {14, 32}, {16, 37}}, 5))
                                  .united(limb({{26, 25}, {29, 31}, {29, 36}}, 3));
    paintShape(p, body, skin, 1.0);
    inside(p, body, [&] {
        p.setBrush(shade(skin, 0.75));
        // Four darker marks along the back, each 4.5 to the right of the one before and 0.4
        // higher.
        for (int k = 0; k < 4; ++k)
            p.drawEllipse(QPointF(10 + k * 4.5, 20 - k * 0.4), 1.4, 2.4);
    });
    skinEye(p, QPointF(33, 11));
}

// An ichthyosaur: a fish-shaped reptile of the seas with a long toothed
// snout, a great eye, a fin on its back and an upright tail.
void ichthyosaur(QPainter& p)
{
    const QColor skin(80, 124, 168), belly(214, 226, 234);
    QPainterPath fins;
    // Both fins are painted first and darker, so the body covers where they join it.
    fins.addPath(smoothPath({{19, 24}, {24, 29}, {22, 35}, {17, 29}}));
    fins.addPath(smoothPath({{9, 24}, {11, 28}, {8, 31}, {6, 27}}));
    paintShape(p, fins, shade(skin, 0.75), 0.9);
    const QPainterPath tail = smoothPath({{6, 21}, {2, 9}, {0.5, 7}, {3, 15}, {4, 22}, {1, 33}, {3, 33}, {7, 24}});
    // The body, the back fin (the triangle peaking at (19, 6)) and the tail are united into one
    // outline, so a single rim runs around the whole animal.
    const QPainterPath body =
        smoothPath(
            {{4, 21}, {10, 16}, {20, 13}, {27, 14}, {31, 17}, {39.5, 20}, {31, 21.5}, {28, 24}, {18, 26}, {9, 24.5}})
            .united(polygon({{15, 14}, {19, 6}, {22, 14}}))
            .united(tail);
    paintShape(p, body, skin, 1.0);
    inside(p, body, [&] {
        p.setBrush(belly);
        p.drawPath(smoothPath({{6, 23}, {16, 21}, {28, 20.5}, {39, 20.5}, {28, 25}, {14, 27}}));
        p.setBrush(NatureCream);
        // Four cream teeth along the snout, at x = 31, 33, 35 and 37, each a small triangle
        // hanging down to y = 21.3.
        for (int k = 0; k < 4; ++k)
            p.drawPolygon(QPolygonF({QPointF(31 + k * 2, 19.6), QPointF(32 + k * 2, 21.3), QPointF(33 + k * 2, 19.8)}));
    });
    // This uses the shared eye() helper with a size of 1.05 rather than skinEye(), to give the
    // large eye.
    eye(p, QPointF(27, 17.3), 1.05);
}

// A tyrannosaur's fossil skull side on: great openings in the bone and a
// row of teeth in each jaw.
void fossilSkull(QPainter& p)
{
    const QColor bone(232, 216, 182), hollow(84, 62, 42);
    const QPainterPath jaw = smoothPath({{8, 25}, {22, 26.5}, {34, 26}, {31, 30}, {20, 33}, {10, 31}});
    QPainterPath lowerTeeth, upperTeeth;
    // There are six teeth in each jaw, placed at x = 15, 18.6 and so on up to 33. A lower tooth
    // spans x ± 1.2 and points up to y = 23.5. An upper tooth spans x + 0.6 to x + 3 and points
    // down to y = 26.5, so its tip at x + 1.8 falls halfway between two lower teeth.
    for (int k = 0; k < 6; ++k) {
        const double x = 15 + k * 3.6;
        lowerTeeth.addPath(polygon({{x - 1.2, 27}, {x, 23.5}, {x + 1.2, 27}}));
        upperTeeth.addPath(polygon({{x + 0.6, 22.5}, {x + 1.8, 26.5}, {x + 3, 22.5}}));
    }
    // The lower teeth are united with the jaw and share its bone colour and rim. The upper teeth
    // are painted next, and then the skull covers their bases above y ≈ 23.
    paintShape(p, jaw.united(lowerTeeth.simplified()), bone, 1.0);
    paintShape(p, upperTeeth.simplified(), NatureCream, 0.7);
    const QPainterPath skull = smoothPath(
        {{2, 17}, {6, 8}, {14, 5}, {24, 8}, {33, 12}, {38.5, 16}, {38.5, 21}, {33, 23}, {20, 23.5}, {9, 24}, {3, 23}});
    paintShape(p, skull, bone, 1.0);
    inside(p, skull, [&] {
        // Four dark openings are painted inside the skull outline.
        p.setBrush(hollow);
        p.drawPath(ellipse(12, 9, 6.5, 8));
        p.drawPath(smoothPath({{20, 12.5}, {27, 13}, {29, 17}, {24, 20}, {19, 18}}));
        p.drawPath(ellipse(33.5, 15, 3, 2.6));
        p.drawPath(ellipse(5, 12, 4.5, 7));
    });
}

// A drop of amber with a gnat caught in it since the dinosaurs' day: a
// rounded golden stone, lit through, the insect dark inside it.
void amber(QPainter& p)
{
    QPainterPath stone;
    // The four cubics form a drop with its point at (20, 0.5) and its rounded base touching y =
    // 39.5.
    stone.moveTo(20, 0.5);
    stone.cubicTo(26, 9, 37.5, 16, 37.5, 26);
    stone.cubicTo(37.5, 34, 29, 39.5, 20, 39.5);
    stone.cubicTo(11, 39.5, 2.5, 34, 2.5, 26);
    stone.cubicTo(2.5, 16, 14, 9, 20, 0.5);
    paintShape(p, stone, QColor(196, 96, 8), 1.1);
    inside(p, stone, [&] {
        // The glow is fully opaque at (18, 24) and fades to transparent at radius 15, so it
        // lightens the middle of the stone.
        QRadialGradient glow(QPointF(18, 24), 15);
        glow.setColorAt(0, QColor(255, 200, 80));
        glow.setColorAt(1, QColor(255, 200, 80, 0));
        p.setBrush(glow);
        p.drawEllipse(QPointF(18, 24), 15, 15);
    });
    const QColor insect(60, 30, 8);
    // Legs, then the wings held back, then the body and the head.
    line(p, insect, 0.9, {{19, 28}, {14, 31}, {12, 35}});
    line(p, insect, 0.9, {{21, 29}, {20, 34}, {21, 37}});
    line(p, insect, 0.9, {{22, 28}, {27, 31}, {30, 35}});
    line(p, insect, 0.9, {{18, 25}, {12, 23}, {9, 26}});
    // The wings are semi-transparent (alpha 200) and painted before the body, so the body shows
    // whole on top of them.
    paintShape(p, ellipse(21, 16, 6, 12), QColor(250, 236, 190, 200), 0.5);
    paintShape(p, ellipse(13, 18, 6, 11), QColor(250, 236, 190, 200), 0.5);
    paintShape(p, ellipse(17, 23, 6, 11), insect, 0);
    paintShape(p, circle(QPointF(20, 22), 2.6), insect, 0);
    line(p, insect, 0.8, {{21, 20}, {26, 16}});
    // A pale, nearly opaque band with no rim runs along the upper left of the stone, painted last
    // so it lies over the insect.
    paintShape(p, band(smoothPath({{8, 22}, {11, 15}, {16, 9}}, false), 2.2), QColor(255, 250, 230, 220), 0);
}

// A dinosaur's footprint: three long toes with claws.
void footprint(QPainter& p)
{
    const QColor print(150, 100, 58);
    // The same three tips are used twice: once for the toes and once for the claw dots.
    const std::initializer_list<QPointF> tips{{6, 5}, {20, 1.5}, {34, 5}};
    QPainterPath foot = ellipse(12, 22, 16, 15);
    // Each toe is a straight line from the heel point (20, 27) to its tip, thickened to 8. It is
    // united with the heel ellipse so the whole print is one outline under one rim.
    for (const QPointF& tip : tips) {
        QPainterPath toe;
        toe.moveTo(20, 27);
        toe.lineTo(tip);
        foot = foot.united(band(toe, 8));
    }
    paintShape(p, foot, print, 1.0);
    inside(p, foot, [&] {
        p.setBrush(shade(print, 0.7));
        p.drawPath(ellipse(15, 25, 10, 9));
    });
    p.setPen(Qt::NoPen);
    p.setBrush(shade(print, 0.45));
    // Each claw is pulled 3% of the way from its tip towards (20, 20). For example, the middle tip
    // (20, 1.5) becomes (20, 2.055), which keeps the dot within the rounded end of its toe.
    for (const QPointF& tip : tips)
        p.drawEllipse(tip + (QPointF(20, 20) - tip) * 0.03, 2.4, 2.4);
}

// An ammonite: a coiled, ribbed shell turned to stone.
void ammonite(QPainter& p)
{
    const QColor shell(206, 170, 118), rib(128, 90, 52);
    const QPointF c(20, 20);
    const QPainterPath outline = circle(c, 18.5);
    paintShape(p, outline, shell, 1.0);
    inside(p, outline, [&] {
        p.setBrush(Qt::NoBrush);
        // The coil: a spiral from the rim to the centre.
        QPainterPath spiral;
        for (int k = 0; k <= 160; ++k) {
            // The spiral has 161 points. As t goes from 0 to 1, the angle covers three full turns
            // and the radius shrinks by a factor of 0.42 per turn: 18, then 7.56, then 3.18, and
            // finally about 1.33 at the end.
            const double t = k / 160.0, a = t * 3 * 2 * M_PI, r = 18 * std::pow(0.42, t * 3);
            const QPointF at = c + QPointF(std::cos(a) * r, std::sin(a) * r);
            if (k == 0)
                spiral.moveTo(at);
            else
                spiral.lineTo(at);
        }
        p.setPen(QPen(rib, 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(spiral);
        // Ribs across each whorl.
        p.setPen(QPen(rib, 1.1, Qt::SolidLine, Qt::RoundCap));
        // There is one rib every 20°, for up to two turns. `outer` is the spiral's radius at that
        // angle, and `inner` is the radius one turn further in, so each rib spans one whorl. It is
        // trimmed by 5% at the inner end and 3% at the outer end so it stays off the spiral line.
        for (int k = 0; k < 36; ++k) {
            const double a = k * 2 * M_PI / 18;
            const double outer = 18 * std::pow(0.42, a / (2 * M_PI)), inner = outer * 0.42;
            if (outer < 3)
                break;
            p.drawLine(c + QPointF(std::cos(a), std::sin(a)) * inner * 1.05,
                       c + QPointF(std::cos(a), std::sin(a)) * outer * 0.97);
        }
    });
}

// A trilobite fossil seen from above: a half-moon head with its eyes, a
// body of many ribs in three lobes, a small tail shield.
void trilobite(QPainter& p)
{
    const QColor shell(96, 84, 70), rib(58, 50, 42);
    const QPainterPath body =
        smoothPath({{20, 2}, {31, 6}, {35, 13}, {31, 24}, {26, 35}, {20, 38.5}, {14, 35}, {9, 24}, {5, 13}, {9, 6}});
    paintShape(p, body, shell, 1.1);
    inside(p, body, [&] {
        p.setPen(QPen(rib, 1.3));
        // Eight ribs, 2.8 apart from y = 15, are drawn across the full width, from x = 2 to 38,
        // inside the body outline.
        for (int k = 0; k < 8; ++k) {
            const double y = 15 + k * 2.8;
            p.drawLine(QPointF(2, y), QPointF(38, y));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(shade(shell, 1.25));
        // The lighter middle lobe is drawn over the ribs, so they show only on the two side lobes.
        p.drawPath(ellipse(16.5, 12, 7, 25));
        p.setBrush(rib);
        // A dark rounded bar at y = 12.5 runs across the body under the head.
        p.drawPath(box(4, 12.5, 32, 2, 1));
    });
    paintShape(p, ellipse(15.5, 4, 9, 9), shade(shell, 1.2), 0.7);
    // The two eyes mirror each other about x = 20.
    for (const QPointF& eye : {QPointF(11.5, 9), QPointF(28.5, 9)})
        paintShape(p, circle(eye, 2), rib, 0.4);
}

} // namespace

bool drawPrehistoric(QPainter& p, const QString& name)
{
    // The table is a function-local static, so it is built once, on the first call. Its keys are
    // lower-case names without spaces, for example "fossilskull".
    static const NamedDrawings all{
        {QStringLiteral("stegosaur"), stegosaur},
        {QStringLiteral("triceratops"), triceratops},
        {QStringLiteral("pterosaur"), pterosaur},
        {QStringLiteral("ankylosaur"), ankylosaur},
        {QStringLiteral("spinosaur"), spinosaur},
        {QStringLiteral("parasaurolophus"), parasaurolophus},
        {QStringLiteral("ichthyosaur"), ichthyosaur},
        {QStringLiteral("fossilskull"), fossilSkull},
        {QStringLiteral("amber"), amber},
        {QStringLiteral("footprint"), footprint},
        {QStringLiteral("ammonite"), ammonite},
        {QStringLiteral("trilobite"), trilobite},
    };
    // The table, the painter and the name are passed to drawNamed(), and its result is returned as
    // this function's result.
    return drawNamed(all, p, name);
}

} // namespace datagen::art
