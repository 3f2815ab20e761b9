// Insects and their homes, each its own outline: beetles seen from above
// with jaws or a shield's shape, a mantis, a stick insect, a weevil, an
// earwig, a scarab with its ball, a pond skater, a leafcutter ant with its
// load, and a wasps' nest, a bug hotel, a honeycomb and an ant hill.

#include "art.h"
#include "face_drawings.h"
#include "face_nature_kit.h"
#include "shapes.h"

#include <array>
#include <cmath>
#include <vector>

namespace datagen::art
{

namespace
{

// Thin dark legs, each a polyline from the body outwards.
void legs(QPainter& p, std::initializer_list<std::initializer_list<QPointF>> each, double width = 1.3)
{
    // Each inner list is one leg, drawn as a single polyline in NatureInk at the given width (1.3
    // unless a caller passes another). Every caller draws legs before the body, so the body hides
    // the legs' inner ends and they seem to come out from under it.
    for (const auto& one : each)
        line(p, NatureInk, width, one);
}

// A stag beetle from above, its great antler jaws held open.
void stagBeetle(QPainter& p)
{
    const QColor shell(112, 52, 30), jaw(160, 84, 44);
    legs(p, {{{15, 16}, {8, 14}, {5, 10}},
             {{25, 16}, {32, 14}, {35, 10}},
             {{14, 24}, {7, 26}, {4, 30}},
             {{26, 24}, {33, 26}, {36, 30}},
             {{15, 31}, {10, 35}, {8, 39}},
             {{25, 31}, {30, 35}, {32, 39}}});
    // One jaw only, on the left of the centre line x = 20: a closed curve out to its tip at (10,
    // 0.5) and back, plus a small tooth triangle. simplified() merges the overlapping pieces into
    // one outline, so no seam shows where the tooth meets the jaw.
    QPainterPath jaws;
    jaws.moveTo(17, 10);
    jaws.cubicTo(11, 8, 8, 4, 10, 0.5);
    jaws.cubicTo(13, 4, 15, 5, 19, 7);
    jaws.closeSubpath();
    jaws.addPath(polygon({{12, 6}, {15, 5.5}, {14, 4}}));
    paintShape(p, bothSides(jaws).simplified(), jaw, 0.9);
    // The head goes on after the jaws so it covers their roots at (17, 10) and (19, 7). Head,
    // pronotum and wing cases follow in that order, each overlapping the one before.
    paintShape(p, ellipse(14, 6, 12, 7), shade(shell, 0.8), 0.9);
    QPainterPath pronotum;
    pronotum.addRoundedRect(QRectF(12, 11.5, 16, 7), 3, 3);
    paintShape(p, pronotum, shade(shell, 0.85), 0.9);
    const QPainterPath cases = smoothPath({{12, 19}, {20, 18.5}, {28, 19}, {28, 31}, {20, 38.5}, {12, 31}});
    paintShape(p, cases, shell, 1.0);
    // The seam between the wing cases runs from y 19 to 38, inside the cases' span of 18.5 to
    // 38.5, so it never pokes past their outline.
    p.setPen(QPen(shade(shell, 0.5), 0.9));
    p.drawLine(QPointF(20, 19), QPointF(20, 38));
}

// A shield bug from above: broad shoulders narrowing to a point, a pale
// triangle on its back.
void shieldBug(QPainter& p)
{
    const QColor shell(80, 150, 60), plate(190, 214, 90);
    // Legs first, as in the stag beetle, so the shield covers the points at x 12 to 15 and 25 to
    // 28 where they join.
    legs(p, {{{12, 17}, {6, 20}, {3, 26}},
             {{28, 17}, {34, 20}, {37, 26}},
             {{13, 24}, {7, 29}, {5, 35}},
             {{27, 24}, {33, 29}, {35, 35}},
             {{15, 29}, {11, 35}, {10, 39}},
             {{25, 29}, {29, 35}, {30, 39}}});
    line(p, NatureInk, 1.0, {QPointF(18, 6), QPointF(14, 1)});
    line(p, NatureInk, 1.0, {QPointF(22, 6), QPointF(26, 1)});
    paintShape(p, polygon({{16, 10}, {20, 4.5}, {24, 10}}), shade(shell, 0.75), 0.8);
    const QPainterPath shield = smoothPath({{5, 13}, {12, 9.5}, {28, 9.5}, {35, 13}, {31, 24}, {20, 37}, {9, 24}});
    paintShape(p, shield, shell, 1.0);
    // The pale triangle is drawn before the dark bar so the bar crosses over it. The bar spans the
    // full width, 0 to 40, so its ends reach the shield's edge wherever that lies.
    inside(p, shield, [&] {
        p.setBrush(plate);
        p.drawPath(polygon({{13, 17}, {27, 17}, {20, 31}}));
        p.setBrush(shade(shell, 0.7));
        p.drawRect(QRectF(0, 15.5, 40, 1.2));
    });
}

// A praying mantis side on, its spiked forelegs folded as if to pray.
void mantis(QPainter& p)
{
    const QColor skin(110, 176, 70);
    legs(p, {{{17, 25}, {13, 30}, {10, 38}}, {{20, 24}, {24, 31}, {22, 38}}, {{23, 21}, {29, 27}, {30, 38}}}, 1.2);
    // The abdomen is a single cubic from the tail at (2, 36) to the thorax at (22, 21). band()
    // gives it a thickness of 6.5, and it is united with the neck and the head polygon so the
    // three are painted as one outline.
    QPainterPath abdomen;
    abdomen.moveTo(2, 36);
    abdomen.cubicTo(6, 30, 14, 25, 22, 21);
    const QPainterPath body = band(abdomen, 6.5)
                                  .united(band(smoothPath({{21, 22}, {25, 15}, {28, 10}}, false), 3.2))
                                  .united(polygon({{26, 9}, {33, 5.5}, {36, 8}, {31, 13}}));
    paintShape(p, body, skin, 1.0);
    // A lighter stripe of width 3.4 along nearly the same line as the abdomen, painted on top to
    // give the body a highlight.
    paintShape(p, band(smoothPath({{5, 33}, {12, 27}, {21, 22}}, false), 3.4), shade(skin, 1.25), 0.7);
    // The raptor forelegs: up from the chest, folded back down.
    paintShape(p, band(smoothPath({{26, 14}, {33, 15}, {36, 20}}, false), 2.6), skin, 0.9);
    // The second segment starts at the first one's end near (36, 20) and runs back to (29, 16), so
    // the foreleg reads as folded.
    paintShape(p, band(smoothPath({{35.5, 20}, {31, 20}, {29, 16}}, false), 2), skin, 0.9);
    line(p, NatureInk, 0.8, {QPointF(33, 6), QPointF(31, 0.5)});
    line(p, NatureInk, 0.8, {QPointF(34, 6.5), QPointF(38, 1)});
    // The pen is cleared so the eye is a plain filled dot with no outline.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 100, 40));
    p.drawEllipse(QPointF(33.2, 7.5), 1.6, 1.6);
}

// A stick insect walking, long and thin as a twig, its front legs held
// straight out ahead.
void stickInsect(QPainter& p)
{
    const QColor bug(136, 150, 64);
    // Four legs, two pairs on each side of the body line y = 20. Each is three points smoothed and
    // thickened to 1.6, in a darker shade than the body.
    for (const auto& leg : {std::array{QPointF(13, 19), QPointF(9, 11), QPointF(5, 6)},
                            std::array{QPointF(13, 21), QPointF(9, 29), QPointF(5, 35)},
                            std::array{QPointF(20, 19), QPointF(19, 10), QPointF(15, 4)},
                            std::array{QPointF(20, 21), QPointF(19, 30), QPointF(15, 36)}})
        paintShape(p, band(smoothPath({leg[0], leg[1], leg[2]}, false), 1.6), shade(bug, 0.8), 0.6);
    paintShape(p, band(smoothPath({{27, 19.5}, {33, 18}, {39.5, 17.5}}, false), 1.6), shade(bug, 0.8), 0.6);
    paintShape(p, band(smoothPath({{27, 20.5}, {33, 22}, {39.5, 22.5}}, false), 1.6), shade(bug, 0.8), 0.6);
    const QPainterPath body =
        band(smoothPath({{0.5, 21}, {10, 20}, {22, 20}, {29, 20}}, false), 3.4).united(ellipse(26, 17.6, 5.6, 4.8));
    paintShape(p, body, bug, 0.9);
    // Six narrow bars at x = 3 + k·3.4, so from 3 to 20. Each is 5 tall (y 18 to 23), more than
    // the body's 3.4 thickness, so they always span the whole body from edge to edge.
    inside(p, body, [&] {
        p.setBrush(shade(bug, 0.7));
        for (int k = 0; k < 6; ++k)
            p.drawRect(QRectF(3 + k * 3.4, 18, 0.8, 5));
    });
    p.setPen(Qt::NoPen);
    p.setBrush(NatureInk);
    // The eye sits at (29.2, 19), inside the head ellipse, which spans x 26 to 31.6 and y 17.6 to
    // 22.4.
    p.drawEllipse(QPointF(29.2, 19), 1.0, 1.0);
}

// A weevil side on: a round humped back and a long snout with elbowed
// feelers.
void weevil(QPainter& p)
{
    const QColor shell(150, 96, 56);
    legs(p, {{{12, 28}, {9, 33}, {6, 38}}, {{18, 29}, {18, 34}, {16, 38}}, {{24, 27}, {27, 33}, {27, 38}}}, 1.6);
    const QPainterPath body = smoothPath({{2, 24}, {6, 13}, {16, 8}, {25, 11}, {29, 18}, {27, 27}, {16, 31}, {6, 30}});
    const QPainterPath head = ellipse(26, 15, 8, 9);
    const QPainterPath snout = band(smoothPath({{31, 19}, {35.5, 24}, {38, 32}}, false), 2.6);
    // Head and snout are painted before the body so the body's front covers the back of the head,
    // where the two overlap up to x = 29.
    paintShape(p, head.united(snout), shade(shell, 0.8), 0.9);
    paintShape(p, body, shell, 1.0);
    inside(p, body, [&] {
        p.setBrush(shade(shell, 0.7));
        // Three rows of five pits, each row 1.5 further right and 5 lower. Row 0 runs x 7 to 25 at
        // y 15, and row 2 runs x 10 to 28 at y 25, which follows the slope of the back.
        for (int row = 0; row < 3; ++row)
            for (int k = 0; k < 5; ++k)
                p.drawEllipse(QPointF(7 + k * 4.5 + row * 1.5, 15 + row * 5), 1.0, 1.0);
    });
    // The feeler goes from the snout back to the elbow at (32, 27.5), then down to (30, 33).
    line(p, NatureInk, 1.0, {QPointF(35.5, 25), QPointF(32, 27.5), QPointF(30, 33)});
    p.setPen(Qt::NoPen);
    p.setBrush(NatureInk);
    p.drawEllipse(QPointF(30.5, 17.5), 1.3, 1.3);
}

// An earwig from above: a long banded body ending in a pair of pincers.
void earwig(QPainter& p)
{
    const QColor shell(140, 70, 40), wings(200, 150, 90);
    legs(p, {{{17, 12}, {11, 10}, {8, 6}},
             {{23, 12}, {29, 10}, {32, 6}},
             {{17, 15}, {10, 17}, {6, 16}},
             {{23, 15}, {30, 17}, {34, 16}},
             {{17, 18}, {12, 23}, {9, 26}},
             {{23, 18}, {28, 23}, {31, 26}}});
    line(p, NatureInk, 0.9, {QPointF(18.5, 3), QPointF(14, 0.5), QPointF(9, 1)});
    line(p, NatureInk, 0.9, {QPointF(21.5, 3), QPointF(26, 0.5), QPointF(31, 1)});
    // The left pincer goes from its root at (18, 31) out to its tip at (15, 39.5). It is painted
    // before the body so the body's end at y 33 covers the root.
    QPainterPath pincer;
    pincer.moveTo(18, 31);
    pincer.cubicTo(13, 33, 12, 37, 15, 39.5);
    pincer.cubicTo(15, 36, 17, 34, 20, 33);
    pincer.closeSubpath();
    paintShape(p, bothSides(pincer), shade(shell, 0.7), 0.9);
    QPainterPath body;
    body.addRoundedRect(QRectF(16.5, 9, 7, 24), 3.4, 3.4);
    paintShape(p, body.united(ellipse(17, 1.5, 6, 7)), shell, 1.0);
    // The clip is the body alone, not the head. The wing patch and the five dark bands (y 19 to
    // 31, step 3) are drawn 8 wide, wider than the 7-wide body, so they meet both of its edges.
    inside(p, body, [&] {
        p.setBrush(wings);
        p.drawRect(QRectF(16, 10, 8, 7));
        p.setBrush(shade(shell, 0.7));
        for (int k = 0; k < 5; ++k)
            p.drawRect(QRectF(16, 19 + k * 3, 8, 0.9));
    });
}

// A scarab beetle rolling its ball of dung, head down, back legs on the ball.
void scarab(QPainter& p)
{
    const QColor shell(40, 96, 100), dung(150, 108, 66);
    // The ball is painted first because the beetle is in front of it. Its lumps are drawn only
    // within the ball.
    const QPainterPath ball = circle(QPointF(13, 22), 11.5);
    paintShape(p, ball, dung, 1.0);
    inside(p, ball, [&] {
        p.setBrush(shade(dung, 0.75));
        for (const QPointF& lump : {QPointF(8, 17), QPointF(16, 14), QPointF(12, 25), QPointF(19, 27), QPointF(6, 27)})
            p.drawEllipse(lump, 1.6, 1.2);
    });
    legs(p,
         {{{27, 18}, {24, 12}, {22, 11}},
          {{29, 20}, {25, 17}, {23, 19}},
          {{33, 27}, {34, 33}, {33, 38}},
          {{30, 26}, {29, 32}, {27, 38}}},
         1.6);
    // The beetle is drawn in its own frame, centred at (31, 23) and turned 55 degrees. With y
    // pointing down, its +x axis (where the head is) then points down and to the right. restore()
    // undoes the turn so nothing drawn after it is tilted.
    p.save();
    p.translate(31, 23);
    p.rotate(55);
    paintShape(p, ellipse(-7, -5.5, 14, 11), shell, 1.0);
    p.setPen(QPen(shade(shell, 0.5), 0.8));
    p.drawLine(QPointF(-6, 0), QPointF(6.5, 0));
    paintShape(p, ellipse(5.5, -3.5, 5, 7), shade(shell, 0.7), 0.8);
    paintShape(p, polygon({{9.5, -3}, {12, -1.5}, {12, 1.5}, {9.5, 3}}), shade(shell, 0.6), 0.6);
    p.restore();
}

// A pond skater resting on the water on its long legs, a ring round each
// foot.
void pondSkater(QPainter& p)
{
    const QColor water(110, 170, 220), bug(70, 60, 50);
    // With no brush the ellipses are bare rings: an outer ring 3.2 by 1.6 and a lighter inner one
    // half that size. They are drawn before the legs so each foot ends on top of its ripple. The
    // six centres are the same points as the six legs' last points, so a leg and its ring must be
    // moved together.
    p.setBrush(Qt::NoBrush);
    for (const QPointF& foot :
         {QPointF(3, 12), QPointF(37, 12), QPointF(6, 37), QPointF(34, 37), QPointF(13, 3), QPointF(27, 3)}) {
        p.setPen(QPen(water, 1.4));
        p.drawEllipse(foot, 3.2, 1.6);
        p.setPen(QPen(shade(water, 1.2), 1));
        p.drawEllipse(foot, 1.6, 0.8);
    }
    legs(p,
         {{{19, 16}, {10, 14}, {3, 12}},
          {{21, 16}, {30, 14}, {37, 12}},
          {{19, 24}, {12, 30}, {6, 37}},
          {{21, 24}, {28, 30}, {34, 37}},
          {{19, 10}, {15, 6}, {13, 3}},
          {{21, 10}, {25, 6}, {27, 3}}},
         1.3);
    QPainterPath body;
    body.addRoundedRect(QRectF(17.5, 8, 5, 22), 2.5, 2.5);
    paintShape(p, body, bug, 0.8);
    inside(p, body, [&] {
        p.setBrush(shade(bug, 1.6));
        p.drawRect(QRectF(19.4, 10, 1.2, 18));
    });
}

// A leafcutter ant carrying a piece of leaf many times its size over its
// head.
void leafcutter(QPainter& p)
{
    const QColor ant(120, 50, 30), green(80, 170, 60);
    legs(p, {{{14, 29}, {10, 33}, {7, 38}}, {{18, 30}, {18, 34}, {16, 38.5}}, {{23, 30}, {26, 34}, {27, 38.5}}}, 1.3);
    // The line from the head at (26, 26) ends at (27, 14), just under the leaf's stem point at
    // (27, 15). The leaf, painted next, covers its top.
    line(p, ant, 1.6, {QPointF(26, 26), QPointF(28, 19), QPointF(27, 14)});
    QPainterPath piece;
    piece.moveTo(27, 15);
    piece.lineTo(6, 2);
    piece.cubicTo(16, 0.5, 34, 1, 38, 8);
    piece.cubicTo(39.5, 12, 35, 16, 27, 15);
    piece.closeSubpath();
    paintShape(p, piece, green, 1.0);
    // The midrib runs from the stem point toward the far tip, with two side veins. The veins are
    // drawn only within the leaf.
    inside(p, piece, [&] {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(shade(green, 0.6), 1));
        p.drawLine(QPointF(27, 15), QPointF(14, 3));
        p.drawLine(QPointF(22, 10), QPointF(27, 2));
        p.drawLine(QPointF(17, 6), QPointF(20, 1));
    });
    // Three ellipses from left to right, united into one outline so no edges show where they
    // overlap. The eye at (25.5, 25.5) lies in the last one, which spans x 19 to 28.
    paintShape(p, ellipse(4, 25, 10, 8).united(ellipse(13, 26, 7, 5)).united(ellipse(19, 23, 9, 8)), ant, 1.0);
    p.setPen(Qt::NoPen);
    p.setBrush(NatureInk);
    p.drawEllipse(QPointF(25.5, 25.5), 1.1, 1.1);
}

// A paper wasps' nest hanging from a branch, its entrance underneath.
void waspNest(QPainter& p)
{
    const QColor paper(206, 192, 162), bark(110, 80, 50);
    // The branch is painted first so the nest's top point at y 4 hangs over it.
    paintShape(p, band(smoothPath({{0.5, 5}, {20, 3}, {39.5, 6}}, false), 3), bark, 0.8);
    const QPainterPath nest = smoothPath({{20, 4}, {31, 10}, {34, 22}, {28, 34}, {20, 38}, {12, 34}, {6, 22}, {9, 10}});
    paintShape(p, nest, paper, 1.0);
    inside(p, nest, [&] {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(shade(paper, 0.72), 1.4));
        // Six wavy lines at y = 11 + k·4.4, from 11 to 33. Each is five quadratic curves, starting
        // at x 4 and then stepping 6.5 up to x 36. The control point alternates 2.4 below (m even)
        // and 2.4 above, which makes the scallops. The lines run wider than the nest, from 6 to
        // 34, so they reach its edge on every row.
        for (int k = 0; k < 6; ++k) {
            QPainterPath scallop;
            const double y = 11 + k * 4.4;
            scallop.moveTo(4, y);
            for (int m = 0; m < 5; ++m)
                scallop.quadTo(7 + m * 6.5, y + (m % 2 ? -2.4 : 2.4), 10 + m * 6.5, y);
            p.drawPath(scallop);
        }
    });
    paintShape(p, ellipse(16.5, 32, 7, 4.4), QColor(50, 40, 30), 0.6);
}

// A bug hotel: a little wooden house filled with hollow canes, bark and
// drilled logs.
void bugHotel(QPainter& p)
{
    const QColor wood(178, 124, 72), roof(120, 70, 44);
    QPainterPath house;
    house.addRect(QRectF(6, 14, 28, 24));
    paintShape(p, house, wood, 1.0);
    // The lambda builds the inner rectangle (8.5 to 31.5 by 16 to 36) and runs at once. That
    // rectangle lies wholly inside the house (6 to 34 by 14 to 38), so the intersection is just
    // the rectangle. This leaves a wooden frame 2.5 wide at the sides and 2 at the top and bottom.
    inside(p, house.intersected([] {
        QPainterPath in;
        in.addRect(QRectF(8.5, 16, 23, 20));
        return in;
    }()),
           [&] {
               p.setBrush(QColor(90, 60, 36));
               p.drawRect(QRectF(8.5, 16, 23, 20));
               // Canes in the top half, a log with bored holes below.
               for (int row = 0; row < 2; ++row)
                   for (int k = 0; k < 5; ++k) {
                       // Odd rows move 2.3 to the right. Row 1's last cane, centred at x 31.5 with
                       // radius 2.2, reaches past the inner rectangle and is cut off at its edge.
                       const QPointF c(10.8 + k * 4.6 + (row % 2) * 2.3, 18.5 + row * 4.2);
                       p.setBrush(QColor(226, 196, 120));
                       p.drawEllipse(c, 2.2, 2.2);
                       p.setBrush(QColor(60, 40, 24));
                       p.drawEllipse(c, 1.0, 1.0);
                   }
               // The log covers y 27.5 to 36, below the lower canes, which end at 22.7 + 2.2 =
               // 24.9.
               p.setBrush(QColor(196, 150, 96));
               p.drawRect(QRectF(8.5, 27.5, 23, 8.5));
               p.setBrush(QColor(60, 40, 24));
               for (const QPointF& hole :
                    {QPointF(12, 30), QPointF(17, 33), QPointF(22, 30), QPointF(27, 33.5), QPointF(29, 29.5)})
                   p.drawEllipse(hole, 1.1, 1.1);
           });
    // The roof is a hollow inverted V: an outer edge from 2 to 38 with its apex at y 2, and an
    // inner edge from 6 to 34 with its apex at y 6. The gable between the inner edge and the house
    // top at y 14 is left empty.
    paintShape(p, polygon({{2, 16}, {20, 2}, {38, 16}, {34, 16}, {20, 6}, {6, 16}}), roof, 1.0);
}

// A piece of honeycomb: six-sided cells, some filled and capped.
void honeycomb(QPainter& p)
{
    const QColor wax(244, 190, 50), honey(214, 130, 20);
    // r is each cell's radius. Within a row, cells are w = r·√3 ≈ 9.01 apart, and rows are 1.5·r =
    // 7.8 apart.
    const double r = 5.2, w = r * std::sqrt(3.0);
    QPainterPath comb;
    std::vector<std::pair<QPointF, int>> cells;
    for (int row = -3; row <= 3; ++row)
        for (int k = -3; k <= 3; ++k) {
            // row % 2 is −1 for negative odd rows, which is still nonzero, so rows −1 and −3 get
            // the half-cell shift just like 1 and 3.
            const QPointF c(20 + k * w + (row % 2 ? w / 2 : 0), 20 + row * r * 1.5);
            // Keeps centres within an ellipse, with the vertical distance stretched by 1.1. Rows
            // ±3 (offset 23.4, stretched 25.7) drop out entirely. Rows ±2 (15.6, stretched 17.16)
            // keep only k = 0. Rows ±1 keep the four centres at −13.5, −4.5, 4.5 and 13.5. Row 0
            // keeps k = −1, 0 and 1, since k = ±2 lies 18 away. That is 13 cells in all.
            if (std::hypot(c.x() - 20, (c.y() - 20) * 1.1) > 17.5)
                continue;
            // A fixed pattern of shades. For the rows and columns that survive the cut, row·7 +
            // k·3 + 21 stays positive, so kind runs from 0 to 4. Kind 0 (the pale cells) falls at
            // row 1, k = −1 and at row 2, k = 0.
            cells.push_back({c, (row * 7 + k * 3 + 21) % 5});
            comb.addPath(regularPolygon(6, r, 0).translated(c));
        }
    // simplified() merges the touching hexagons, so the comb is painted as one outline rather than
    // one per cell.
    paintShape(p, comb.simplified(), wax, 1.0);
    for (const auto& [c, kind] : cells) {
        // The inner hexagon is 1.4 smaller than the cell (radius 3.8 against 5.2), leaving a wax
        // wall around each filling.
        const QPainterPath cell = regularPolygon(6, r - 1.4, 0).translated(c);
        p.setPen(Qt::NoPen);
        p.setBrush(kind == 0 ? QColor(252, 226, 140) : kind < 3 ? honey : shade(honey, 0.8));
        p.drawPath(cell);
    }
}

// An ant hill: a mound of earth, its entrance near the top and a few ants
// on their way in.
void antHill(QPainter& p)
{
    const QColor earth(176, 124, 70);
    const QPainterPath mound = smoothPath({{0.5, 37}, {6, 30}, {14, 15}, {20, 11}, {26, 15}, {34, 30}, {39.5, 37}});
    paintShape(p, mound, earth, 1.0);
    inside(p, mound, [&] {
        p.setBrush(shade(earth, 0.8));
        for (const QPointF& grain :
             {QPointF(10, 30), QPointF(16, 24), QPointF(25, 27), QPointF(30, 33), QPointF(20, 33), QPointF(22, 19)})
            p.drawEllipse(grain, 1.3, 1.0);
    });
    paintShape(p, ellipse(17, 13, 6, 3.6), QColor(50, 34, 20), 0.5);
    // Each ant is two crossed lines for legs with two filled ellipses on top for its body. The pen
    // is set for the legs and cleared before the body, so the body has no outline and covers the
    // crossing.
    for (const QPointF& ant : {QPointF(8, 31), QPointF(12, 24.5), QPointF(30, 28)}) {
        p.setPen(QPen(NatureInk, 0.7));
        p.drawLine(ant + QPointF(-1.8, -1.5), ant + QPointF(1.8, 1.5));
        p.drawLine(ant + QPointF(-1.8, 1.5), ant + QPointF(1.8, -1.5));
        p.setPen(Qt::NoPen);
        p.setBrush(NatureInk);
        p.drawEllipse(ant + QPointF(-1.6, 0), 1.1, 0.9);
        p.drawEllipse(ant + QPointF(1.2, 0), 1.4, 1.1);
    }
}

} // namespace

bool drawCrawler(QPainter& p, const QString& name)
{
    // The table is a function-local static, so it is built once, on the first call; C++ makes that
    // first initialisation thread-safe. The result is whatever drawNamed returns for the name.
    static const NamedDrawings all{
        {QStringLiteral("stagbeetle"), stagBeetle}, {QStringLiteral("shieldbug"), shieldBug},
        {QStringLiteral("mantis"), mantis},         {QStringLiteral("stickinsect"), stickInsect},
        {QStringLiteral("weevil"), weevil},         {QStringLiteral("earwig"), earwig},
        {QStringLiteral("scarab"), scarab},         {QStringLiteral("pondskater"), pondSkater},
        {QStringLiteral("leafcutter"), leafcutter}, {QStringLiteral("waspnest"), waspNest},
        {QStringLiteral("bughotel"), bugHotel},     {QStringLiteral("honeycomb"), honeycomb},
        {QStringLiteral("anthill"), antHill},
    };
    return drawNamed(all, p, name);
}

} // namespace datagen::art
