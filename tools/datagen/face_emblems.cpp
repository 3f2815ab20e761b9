// Faces drawn from a frame, a plate or a sign whose outline is the face's
// shape (portraits in frames of many cuts, carved plaques, warning signs).

#include "art.h"
#include "emoji.h"
#include "face_landmarks.h"
#include "face_paint.h"
#include "face_sunsets.h"
#include "shapes.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <array>
#include <cmath>
#include <vector>

namespace datagen::art
{

QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(points));
    path.closeSubpath();
    return path;
}

QPainterPath strokes(std::initializer_list<std::pair<QPointF, QPointF>> segments, double width, Qt::PenCapStyle cap)
{
    QPainterPath line;
    for (const auto& [from, to] : segments) {
        line.moveTo(from);
        line.lineTo(to);
    }
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(cap);
    return stroker.createStroke(line);
}

QPainterPath inset(const QPainterPath& path, double by)
{
    const QRectF r = path.boundingRect();
    QTransform t;
    t.translate(r.center().x(), r.center().y());
    t.scale((r.width() - 2 * by) / r.width(), (r.height() - 2 * by) / r.height());
    t.translate(-r.center().x(), -r.center().y());
    return t.map(path);
}

QPainterPath heaterShield(const QRectF& r)
{
    const double x = r.left(), y = r.top(), w = r.width(), h = r.height();
    QPainterPath path;
    path.moveTo(x, y);
    path.lineTo(x + w, y);
    path.lineTo(x + w, y + h * 0.47);
    path.quadTo(x + w * 0.97, y + h * 0.84, x + w / 2, y + h);
    path.quadTo(x + w * 0.03, y + h * 0.84, x, y + h * 0.47);
    path.closeSubpath();
    return path;
}

namespace
{

// ---------------------------------------------------------------- portraits

// A picture frame's parts: its outline `outer` in the frame's material, what
// stands behind it (a chain, an easel's legs, a mast) and what lies over it
// (knobs, text lines), and the `window` the sitter shows in (the
// outline shrunk when empty); a frame of its own material (a photograph's
// paper, a film's black, a palette's wood) says so.
struct FrameCut {
    QPainterPath outer, behind, over, window;
    QColor material, overColour;                  // when not the frame's own
    std::vector<std::pair<QPointF, QColor>> dabs; // spots of paint
};

const QColor Paper(246, 244, 236);

// Frame cut `cut` (0-35): every cut its own outline, so no two portraits
// share a frame whoever sits in them.
FrameCut frameCut(int cut)
{
    FrameCut f;
    QPainterPath& path = f.outer;
    switch (cut) {
    case 0: // a tall oval
        path.addEllipse(QRectF(7, 0, 26, 40));
        break;
    case 1: // round
        path.addEllipse(QRectF(1, 1, 38, 38));
        break;
    case 2: // upright rectangle
        path.addRect(QRectF(5, 1, 30, 38));
        break;
    case 3: // a narrow round-topped arch
        path.moveTo(8, 40);
        path.lineTo(8, 12);
        path.arcTo(QRectF(8, 0, 24, 24), 180, -180);
        path.lineTo(32, 40);
        path.closeSubpath();
        break;
    case 4: // a lancet: a pointed arch over low sides
        path.moveTo(4, 40);
        path.lineTo(4, 22);
        path.quadTo(5, 6, 20, 0);
        path.quadTo(35, 6, 36, 22);
        path.lineTo(36, 40);
        path.closeSubpath();
        break;
    case 5: // a hand mirror
        path.addEllipse(QRectF(7, 0, 26, 28));
        path.addRoundedRect(QRectF(17.5, 26, 5, 14), 2, 2);
        path = path.simplified();
        f.window.addEllipse(QRectF(7, 0, 26, 28));
        break;
    case 6: { // an instant photograph, tilted, with its broad lower margin
        QTransform tilt;
        tilt.translate(20, 20);
        tilt.rotate(-14);
        tilt.translate(-20, -20);
        path.addRect(QRectF(6, 3, 28, 34));
        path = tilt.map(path);
        f.window.addRect(QRectF(9, 6, 22, 22));
        f.window = tilt.map(f.window);
        f.material = Paper;
        break;
    }
    case 7: // lozenge
        path = polygon({QPointF(20, 0), QPointF(39, 20), QPointF(20, 40), QPointF(1, 20)});
        break;
    case 8:
        path = heaterShield(QRectF(3, 2, 34, 38));
        break;
    case 9: // quatrefoil
        for (const QPointF& c : {QPointF(20, 9), QPointF(31, 20), QPointF(20, 31), QPointF(9, 20)})
            path = path.united(circle(c, 9));
        path = path.united(circle(QPointF(20, 20), 9));
        break;
    case 10: // a locket on its chain
        path.addEllipse(QRectF(5, 10, 30, 30));
        f.behind.addEllipse(QRectF(16, 3.5, 8, 8));
        f.behind = f.behind.subtracted(circle(QPointF(20, 7.5), 2.2))
                       .united(strokes({{QPointF(18, 4.5), QPointF(4, 0)}, {QPointF(22, 4.5), QPointF(36, 0)}}, 2.2));
        break;
    case 11: // heart
        path = fitPath(shapePath(Shape::Heart), DesignBox.adjusted(0, 1, 0, -1));
        break;
    case 12: { // a small picture on an easel
        path.addRect(QRectF(7, 2, 26, 26));
        f.window = path;
        f.behind = strokes(
            {{QPointF(12, 26), QPointF(7, 40)}, {QPointF(28, 26), QPointF(33, 40)}, {QPointF(20, 26), QPointF(20, 38)}},
            2.4);
        f.behind.addRect(QRectF(5, 27.5, 30, 2.6));
        break;
    }
    case 13: // hanging from a ribbon with a bow
        path.addRect(QRectF(3, 16, 34, 24));
        f.behind.addRect(QRectF(18.5, 3, 3, 14));
        f.behind = f.behind.united(fitPath(shapePath(Shape::Butterfly), QRectF(13, 0, 14, 7)));
        break;
    case 14: // a lunette: a half disc over its sill
        path.moveTo(1, 33);
        path.arcTo(QRectF(1, 3, 38, 60), 180, -180);
        path.closeSubpath();
        f.behind = box(0, 32, 40, 5);
        break;
    case 15: // under a pediment, as a temple's window
        path = polygon({QPointF(0, 13), QPointF(20, 1), QPointF(40, 13)});
        f.window.addRect(QRectF(5, 12, 30, 28));
        path = path.united(f.window);
        break;
    case 16: // a wide landscape frame
        path.addRect(QRectF(0, 7, 40, 26));
        break;
    case 17: // a sunburst round a small round frame
        path = fitPath(starPath(14, 1, 0.56), DesignBox.adjusted(0.5, 0.5, -0.5, -0.5));
        f.window = circle(QPointF(20, 20), 13.5);
        break;
    case 18: // a five-pointed star
        path = fitPath(starPath(5, 1, 0.52), DesignBox);
        f.window = circle(QPointF(20, 22), 10.5);
        break;
    case 19: // a hexagon standing on a point
        path = fitPath(regularPolygon(6, 1), QRectF(2, 0, 36, 40));
        break;
    case 20: // an ogee arch: an onion-pointed top over straight sides
        path.moveTo(6, 40);
        path.lineTo(6, 19);
        path.cubicTo(6, 9, 18, 10, 20, 0);
        path.cubicTo(22, 10, 34, 9, 34, 19);
        path.lineTo(34, 40);
        path.closeSubpath();
        f.window.addRect(QRectF(9, 14, 22, 26));
        break;
    case 21: // an old television on its foot, antennae raised
        path.addRoundedRect(QRectF(2, 9, 36, 25), 3.5, 3.5);
        f.window.addRoundedRect(QRectF(5, 12, 24, 19), 3, 3);
        f.behind = strokes({{QPointF(20, 9), QPointF(10, 0)}, {QPointF(20, 9), QPointF(31, 1)}}, 1.4)
                       .united(box(8, 33, 24, 5));
        f.over = circle(QPointF(33.5, 16), 1.8).united(circle(QPointF(33.5, 22), 1.8));
        break;
    case 22: // a window thrown open, its shutters out to the sides
        path.addRect(QRectF(10, 4, 20, 30));
        f.window.addRect(QRectF(12.5, 6.5, 15, 25));
        f.behind = polygon({QPointF(1, 7), QPointF(10, 4), QPointF(10, 34), QPointF(1, 31)})
                       .united(polygon({QPointF(39, 7), QPointF(30, 4), QPointF(30, 34), QPointF(39, 31)}))
                       .united(box(7, 34, 26, 3.5));
        for (double y = 9; y < 31; y += 3.5)
            f.over.addPath(
                strokes({{QPointF(2, y), QPointF(9, y - 1.2)}, {QPointF(38, y), QPointF(31, y - 1.2)}}, 0.8));
        break;
    case 23: // a speech bubble
        path.addRoundedRect(QRectF(1, 3, 38, 28), 9, 9);
        path = path.united(polygon({QPointF(8, 28), QPointF(5, 39), QPointF(17, 29)}));
        f.window.addRoundedRect(QRectF(5, 6.5, 30, 21), 6.5, 6.5);
        f.material = Paper;
        break;
    case 24: // a pennant on its staff
        f.behind = strokes({{QPointF(3, 1), QPointF(3, 40)}}, 2.2);
        path = polygon({QPointF(4, 3), QPointF(39, 16), QPointF(4, 29)});
        f.window = circle(QPointF(14, 16), 8);
        break;
    case 25: // a butterfly, the portrait between its wings (a keyhole read as the narrow arch at a glance)
        path = fitPath(shapePath(Shape::Butterfly), DesignBox.adjusted(0, 3, 0, -3));
        f.window = circle(QPointF(20, 20), 9.5);
        break;
    case 26: { // a painter's palette, the portrait painted on it among the paints
        QPainterPath palette;
        palette.moveTo(20, 3);
        palette.cubicTo(34, 3, 40, 12, 39, 21);
        palette.cubicTo(38, 31, 30, 38, 20, 37);
        palette.cubicTo(12, 36, 14, 29, 9, 28);
        palette.cubicTo(3, 27, 1, 22, 2, 16);
        palette.cubicTo(3, 8, 10, 3, 20, 3);
        palette.closeSubpath();
        path = palette.subtracted(circle(QPointF(8.5, 20), 2.8));
        f.window = circle(QPointF(25, 20), 11);
        f.material = QColor(206, 160, 104);
        f.dabs = {{QPointF(11, 10), QColor(220, 40, 40)},
                  {QPointF(18, 7.5), QColor(250, 200, 30)},
                  {QPointF(6, 13.5), QColor(40, 110, 210)}};
        break;
    }
    case 27: // a triangle on its base
        path = polygon({QPointF(20, 0), QPointF(39, 38), QPointF(1, 38)});
        f.window = polygon({QPointF(20, 10), QPointF(32.5, 35), QPointF(7.5, 35)});
        break;
    case 28: // an open book, the portrait on its right-hand page
        path =
            polygon({QPointF(0, 9), QPointF(20, 12), QPointF(40, 9), QPointF(40, 35), QPointF(20, 38), QPointF(0, 35)});
        f.window = polygon({QPointF(21.5, 13.5), QPointF(37.5, 11), QPointF(37.5, 32.5), QPointF(21.5, 35.5)});
        for (double y = 15; y < 33; y += 3.4)
            f.over.addPath(strokes({{QPointF(4, y - 1.5), QPointF(17, y + 0.4)}}, 0.9));
        f.material = Paper;
        f.overColour = QColor(150, 150, 150);
        break;
    case 29: // a cheval glass: an oval swung between two posts on feet
        path.addEllipse(QRectF(10, 3, 20, 30));
        f.behind = strokes({{QPointF(7, 6), QPointF(7, 38)},
                            {QPointF(33, 6), QPointF(33, 38)},
                            {QPointF(2, 38.5), QPointF(12, 38.5)},
                            {QPointF(28, 38.5), QPointF(38, 38.5)},
                            {QPointF(7, 18), QPointF(11, 18)},
                            {QPointF(29, 18), QPointF(33, 18)}},
                           2.2);
        break;
    case 30: { // a strip of film running across the face
        QTransform t;
        t.translate(20, 20);
        t.rotate(-28);
        QPainterPath strip;
        strip.addRect(QRectF(-30, -13, 60, 26));
        for (double x = -28; x < 29; x += 4.5)
            strip = strip.subtracted(box(x, -11.6, 2.2, 2.2)).subtracted(box(x, 9.4, 2.2, 2.2));
        path = t.map(strip).intersected(box(0, 0, 40, 40));
        f.window = t.map(box(-8.5, -7.5, 17, 15));
        f.over = t.map(box(-28, -7.5, 16, 15).united(box(12, -7.5, 16, 15))).intersected(box(0, 0, 40, 40));
        f.material = QColor(40, 38, 42);
        f.overColour = QColor(120, 110, 100);
        break;
    }
    case 31: { // a porcelain vase with the portrait on a medallion
        path.moveTo(14, 1);
        path.lineTo(26, 1);
        path.lineTo(25, 3);
        path.cubicTo(24, 7, 37, 10, 37, 22);
        path.cubicTo(37, 30, 31, 34, 27, 35);
        path.lineTo(29, 39.5);
        path.lineTo(11, 39.5);
        path.lineTo(13, 35);
        path.cubicTo(9, 34, 3, 30, 3, 22);
        path.cubicTo(3, 10, 16, 7, 15, 3);
        path.closeSubpath();
        f.window = circle(QPointF(20, 21), 9.5);
        f.material = QColor(236, 240, 246);
        f.over = box(14, 4, 12, 1.6).united(box(12, 34, 16, 1.4));
        f.overColour = QColor(40, 80, 160);
        break;
    }
    case 32: // a screen on its stand, as on a call
        path.addRoundedRect(QRectF(1, 3, 38, 26), 2, 2);
        f.window.addRect(QRectF(4, 6, 32, 20));
        f.behind = box(17.5, 28, 5, 7).united(box(10, 34.5, 20, 3.5));
        f.material = QColor(52, 54, 60);
        break;
    case 33: // a hanging scroll between its rods, on its cord
        path.addRect(QRectF(11, 6, 18, 30));
        f.window.addRect(QRectF(13, 11, 14, 20));
        f.behind = strokes({{QPointF(13, 5), QPointF(20, 0.5)}, {QPointF(27, 5), QPointF(20, 0.5)}}, 0.9)
                       .united(box(8, 4, 24, 2.6))
                       .united(box(8, 35, 24, 3));
        f.material = Paper;
        break;
    case 34: // a snow globe on its base
        path = circle(QPointF(20, 16), 15);
        f.behind = polygon({QPointF(9, 27), QPointF(31, 27), QPointF(35, 39), QPointF(5, 39)});
        break;
    default: { // a folding fan, the portrait painted on its leaf
        const QPointF pivot(20, 38);
        constexpr double Outer = 26, Inner = 10, From = 38, Sweep = 104;
        auto at = [&](double degrees, double radius) {
            const double a = degrees * M_PI / 180;
            return QPointF(pivot.x() + radius * std::cos(a), pivot.y() - radius * std::sin(a));
        };
        path.moveTo(at(From, Outer));
        path.arcTo(QRectF(pivot.x() - Outer, pivot.y() - Outer, 2 * Outer, 2 * Outer), From, Sweep);
        path.lineTo(at(From + Sweep, Inner));
        path.arcTo(QRectF(pivot.x() - Inner, pivot.y() - Inner, 2 * Inner, 2 * Inner), From + Sweep, -Sweep);
        path.closeSubpath();
        f.window = circle(at(90, (Outer + Inner) / 2), 7.5);
        for (int k = 0; k <= 6; ++k)
            f.behind.addPath(strokes({{pivot, at(From + Sweep * k / 6, Inner + 1)}}, 1.2));
        f.behind = f.behind.united(circle(pivot, 1.8));
        break;
    }
    }
    return f;
}

// A sitter in a frame: the frame's cut gives the face its outline; gilt and
// dark wooden frames in turn.
void portrait(QPainter& p, int cut, const QColor& ground, const QString& emoji)
{
    static const std::array<QColor, 2> materials{QColor(222, 178, 64), QColor(92, 54, 30)};
    const FrameCut f = frameCut(cut % 36);
    const QColor frame = f.material.isValid() ? f.material : materials[std::size_t(cut % 2)];
    if (!f.behind.isEmpty())
        paintShape(p, f.behind, f.material.isValid() ? QColor(120, 80, 46) : shade(frame, 0.9), 0.6);
    paintShape(p, f.outer, frame, 0.8);
    for (const auto& [at, paint] : f.dabs)
        paintShape(p, circle(at, 2.4), paint, 0.4);
    const QPainterPath inner = f.window.isEmpty() ? inset(f.outer, 3.2) : f.window;
    QRadialGradient wall(inner.boundingRect().center().x(), inner.boundingRect().top() + 6, 24);
    wall.setColorAt(0, shade(ground, 1.3));
    wall.setColorAt(1, shade(ground, 0.7));
    p.setPen(QPen(shade(frame, 0.55), 0.7));
    p.setBrush(wall);
    p.drawPath(inner);
    p.save();
    p.setClipPath(inner, Qt::IntersectClip);
    const QRectF r = inner.boundingRect();
    // Head and shoulders: the picture fills the frame's width and sinks to
    // its lower edge.
    const double side = std::min(r.width(), r.height() * 0.94);
    drawEmoji(p, emoji, QRectF(r.center().x() - side / 2, r.bottom() - side * 0.98, side, side));
    p.restore();
    if (!f.over.isEmpty())
        paintShape(p, f.over, f.overColour.isValid() ? f.overColour : shade(frame, 0.8), 0.4);
}

// ---------------------------------------------------------------- Meso deco

// Twelve outlines of carved stone from the old Americas: a stepped block, a
// T-shaped window, the cross of the four directions, a stela, a stepped
// pyramid, a sun with its rays, a round shield hung with feathers, a
// feather fan, a corbel arch, a ball-court ring, a lozenge notched at its
// waist and a stepped fret.
QPainterPath mesoOutline(int cut)
{
    QPainterPath path;
    switch (cut % 12) {
    case 0: // a block with stepped corners
        path = polygon({QPointF(10, 1),  QPointF(30, 1),  QPointF(30, 5),  QPointF(35, 5),  QPointF(35, 10),
                        QPointF(39, 10), QPointF(39, 30), QPointF(35, 30), QPointF(35, 35), QPointF(30, 35),
                        QPointF(30, 39), QPointF(10, 39), QPointF(10, 35), QPointF(5, 35),  QPointF(5, 30),
                        QPointF(1, 30),  QPointF(1, 10),  QPointF(5, 10),  QPointF(5, 5),   QPointF(10, 5)});
        break;
    case 1: // a T-shaped window
        path = polygon({QPointF(1, 2), QPointF(39, 2), QPointF(39, 16), QPointF(29, 16), QPointF(29, 39),
                        QPointF(11, 39), QPointF(11, 16), QPointF(1, 16)});
        break;
    case 2: // the cross of the four directions
        path = polygon({QPointF(13, 1), QPointF(27, 1), QPointF(27, 13), QPointF(39, 13), QPointF(39, 27),
                        QPointF(27, 27), QPointF(27, 39), QPointF(13, 39), QPointF(13, 27), QPointF(1, 27),
                        QPointF(1, 13), QPointF(13, 13)});
        break;
    case 3: // a stela
        path.moveTo(9, 40);
        path.lineTo(9, 8);
        path.quadTo(9, 1, 20, 1);
        path.quadTo(31, 1, 31, 8);
        path.lineTo(31, 40);
        path.closeSubpath();
        break;
    case 4: // a stepped pyramid with its shrine
        path = polygon({QPointF(0, 40),  QPointF(0, 33),  QPointF(4, 33),  QPointF(4, 26),  QPointF(8, 26),
                        QPointF(8, 19),  QPointF(12, 19), QPointF(12, 12), QPointF(14, 12), QPointF(14, 3),
                        QPointF(26, 3),  QPointF(26, 12), QPointF(28, 12), QPointF(28, 19), QPointF(32, 19),
                        QPointF(32, 26), QPointF(36, 26), QPointF(36, 33), QPointF(40, 33), QPointF(40, 40)});
        break;
    case 5: // a sun with its rays
        path = fitPath(starPath(8, 1, 0.66, M_PI / 8), DesignBox);
        break;
    case 6: // a round shield hung with feathers
        path.addEllipse(QRectF(5, 0, 30, 30));
        for (int k = 0; k < 4; ++k) {
            QPainterPath feather;
            feather.addEllipse(QRectF(7.5 + k * 7, 24, 4.5, 16));
            path = path.united(feather);
        }
        break;
    case 7: // a fan of feathers
        for (int k = 0; k < 7; ++k) {
            QTransform t;
            t.translate(20, 38);
            t.rotate(-72 + k * 24);
            QPainterPath feather;
            feather.addEllipse(QRectF(-4.5, -37, 9, 30));
            path = path.united(t.map(feather));
        }
        path.addEllipse(QRectF(13, 30, 14, 10));
        path = path.simplified();
        break;
    case 8: // a corbel arch
        path =
            polygon({QPointF(2, 40), QPointF(2, 22), QPointF(12, 2), QPointF(28, 2), QPointF(38, 22), QPointF(38, 40)});
        break;
    case 9: // a ball-court ring
        path.addEllipse(QRectF(1, 1, 38, 38));
        path = path.subtracted(circle(QPointF(20, 20), 8));
        break;
    case 10: // a lozenge standing on its point, notched at its waist
        path = polygon({QPointF(20, 0), QPointF(33, 13), QPointF(37, 13), QPointF(40, 20), QPointF(37, 27),
                        QPointF(33, 27), QPointF(20, 40), QPointF(7, 27), QPointF(3, 27), QPointF(0, 20),
                        QPointF(3, 13), QPointF(7, 13)});
        break;
    default: // a stepped fret
        path = polygon({QPointF(1, 39), QPointF(1, 1), QPointF(39, 1), QPointF(39, 26), QPointF(27, 26),
                        QPointF(27, 14), QPointF(14, 14), QPointF(14, 39)});
        break;
    }
    return path;
}

// A carved plaque: the outline in its stone, a cut line inside it and an
// emoji's silhouette carved deep in the second colour, as large as the
// outline allows, so the carving reads at play size too.
bool mesoPlaque(QPainter& p, int cut, const QColor& stone, const QColor& ink, const QString& emoji)
{
    if (cut < 0 || cut > 11)
        return false;
    const QPainterPath outline = mesoOutline(cut);
    paintShape(p, outline, stone, 1.2);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(mix(ink, stone, 0.55), 0.8));
    p.drawPath(inset(outline, 2.6));
    static const std::array<QRectF, 12> areas{
        QRectF(6, 6, 28, 28),   QRectF(11, 5, 18, 32),      QRectF(11, 11, 18, 18), QRectF(11, 6, 18, 30),
        QRectF(10, 17, 20, 21), QRectF(9, 9, 22, 22),       QRectF(8, 3, 24, 24),   QRectF(11, 11, 18, 20),
        QRectF(8, 12, 24, 26),  QRectF(14.5, 14.5, 11, 11), QRectF(10, 10, 20, 20), QRectF(4, 3, 32, 10)};
    if (cut == 9) { // the ring's carving runs round it
        drawSilhouette(p, emoji, QRectF(2, 2, 15, 15), ink);
        drawSilhouette(p, emoji, QRectF(23, 23, 15, 15), ink);
    } else {
        drawSilhouette(p, emoji, areas[std::size_t(cut)], ink);
    }
    // A carving the emoji font lacks would leave the plaque bare.
    return !emojiImage(emoji, 8).isNull();
}

// ---------------------------------------------------------------- African crafts

// Things made by hand across Africa, each its own outline: an Ashanti stool,
// an akuaba doll, a djembe drum, a Zulu cowhide shield with its spear, a
// kora, a carved mask, a painted water pot, a Benin bronze head and a Maasai
// beaded collar.
void africanCraft(QPainter& p, int n)
{
    const QColor wood(120, 70, 34), darkWood(60, 38, 24), hide(240, 226, 196), ink(30, 22, 16);
    switch ((n - 1) % 9) {
    case 0: { // a stool: a curved seat on openwork pillars and a broad foot
        QPainterPath seat;
        seat.moveTo(2, 7);
        seat.quadTo(20, 18, 38, 7);
        seat.lineTo(38, 12);
        seat.quadTo(20, 23, 2, 12);
        seat.closeSubpath();
        QPainterPath pillars;
        pillars.addRect(QRectF(16, 17, 8, 16));
        pillars.addRect(QRectF(7, 14, 4, 19));
        pillars.addRect(QRectF(29, 14, 4, 19));
        QPainterPath foot;
        foot.addRoundedRect(QRectF(4, 32, 32, 6), 2, 2);
        paintShape(p, pillars, shade(wood, 0.85), 0.9);
        paintShape(p, foot, wood, 1.0);
        paintShape(p, seat, wood, 1.0);
        p.setPen(QPen(shade(wood, 1.5), 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(20, 19), QPointF(20, 31));
        break;
    }
    case 1: { // an akuaba doll: a flat round head, ringed neck, arms out
        const QPainterPath body = polygon({QPointF(17, 20), QPointF(23, 20), QPointF(25, 38), QPointF(15, 38)})
                                      .united(strokes({{QPointF(8, 26), QPointF(32, 26)}}, 3.6));
        paintShape(p, body, darkWood, 1.0);
        QPainterPath head;
        head.addEllipse(QRectF(9, 1, 22, 19));
        paintShape(p, head, darkWood, 1.0);
        p.setPen(QPen(QColor(210, 170, 110), 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(13, 7, 6, 4), 0, 180 * 16);
        p.drawArc(QRectF(21, 7, 6, 4), 0, 180 * 16);
        p.drawLine(QPointF(20, 10), QPointF(20, 15));
        p.setPen(Qt::NoPen);
        static const std::array<QColor, 3> beads{QColor(220, 40, 40), QColor(250, 250, 240), QColor(40, 90, 200)};
        for (int k = 0; k < 7; ++k) {
            p.setBrush(beads[std::size_t(k % 3)]);
            p.drawEllipse(QPointF(15 + k * 1.7, 21.5 + std::abs(k - 3) * -0.4), 1.1, 1.1);
        }
        break;
    }
    case 2: { // a djembe: a goblet drum laced with rope
        QPainterPath shell;
        shell.moveTo(8, 6);
        shell.lineTo(32, 6);
        shell.cubicTo(32, 16, 25, 20, 24, 25);
        shell.lineTo(29, 38);
        shell.lineTo(11, 38);
        shell.lineTo(16, 25);
        shell.cubicTo(15, 20, 8, 16, 8, 6);
        shell.closeSubpath();
        paintShape(p, shell, QColor(170, 80, 30), 1.0);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(250, 236, 190), 1.4));
        QPolygonF zig;
        for (int k = 0; k <= 8; ++k)
            zig << QPointF(9 + k * 2.75, k % 2 ? 8.5 : 18.5 - std::abs(k - 4) * 0.3);
        p.drawPolyline(zig);
        p.setPen(QPen(ink, 1.6));
        p.drawLine(QPointF(11.5, 30), QPointF(28.5, 30));
        QPainterPath skin;
        skin.addEllipse(QRectF(7, 3, 26, 6));
        paintShape(p, skin, hide, 1.0);
        break;
    }
    case 3: { // a cowhide shield, its stick showing at both ends, and a spear
        p.setPen(QPen(darkWood, 1.8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(4, 39), QPointF(33, 6));
        paintShape(p, polygon({QPointF(33, 6), QPointF(39, 0), QPointF(36, 7), QPointF(34, 9)}), QColor(190, 190, 196),
                   0.6);
        paintShape(p, strokes({{QPointF(20, 0), QPointF(20, 40)}}, 2.2), darkWood, 0.5);
        QPainterPath shield;
        shield.addEllipse(QRectF(11, 3, 18, 34));
        paintShape(p, shield, hide, 1.0);
        p.save();
        p.setClipPath(shield);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawEllipse(QRectF(9, 4, 9, 9));
        p.drawEllipse(QRectF(22, 12, 9, 8));
        p.drawEllipse(QRectF(12, 27, 8, 10));
        p.setBrush(hide);
        for (int k = 0; k < 5; ++k)
            p.drawRect(QRectF(17.5, 10 + k * 4.6, 5, 2.2));
        p.restore();
        p.setPen(QPen(ink, 1.0));
        for (int k = 0; k < 5; ++k)
            p.drawLine(QPointF(17.5, 12.2 + k * 4.6), QPointF(22.5, 12.2 + k * 4.6));
        break;
    }
    case 4: { // a kora: a calabash with a hide face, a long neck and its strings
        paintShape(p, strokes({{QPointF(20, 1), QPointF(20, 34)}}, 3), darkWood, 0.6);
        QPainterPath gourd;
        gourd.addEllipse(QRectF(5, 17, 30, 22));
        paintShape(p, gourd, QColor(200, 120, 40), 1.0);
        QPainterPath face;
        face.addEllipse(QRectF(10, 20, 20, 16));
        paintShape(p, face, hide, 0.8);
        p.setPen(QPen(darkWood, 0.7));
        for (int k = 0; k < 6; ++k) {
            const double x = 13 + k * 2.8;
            p.drawLine(QPointF(x, 32), QPointF(k < 3 ? 18.5 : 21.5, 3 + k * 2));
        }
        paintShape(p, strokes({{QPointF(14, 27), QPointF(26, 27)}}, 2), darkWood, 0.5);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 230, 160));
        for (int k = 0; k < 4; ++k)
            p.drawEllipse(QPointF(20, 4 + k * 3.5), 2.2, 1);
        break;
    }
    case 6: { // a carved mask: a long face whitened with kaolin, a raffia fringe
        p.setPen(QPen(QColor(196, 160, 90), 1.1));
        for (int k = 0; k < 7; ++k) {
            const double y = 12 + k * 3.6;
            p.drawLine(QPointF(11, y), QPointF(3, y + 4));
            p.drawLine(QPointF(29, y), QPointF(37, y + 4));
        }
        QPainterPath mask;
        mask.moveTo(20, 1);
        mask.cubicTo(29, 1, 31, 10, 30, 20);
        mask.cubicTo(29, 30, 24, 37, 20, 39.5);
        mask.cubicTo(16, 37, 11, 30, 10, 20);
        mask.cubicTo(9, 10, 11, 1, 20, 1);
        mask.closeSubpath();
        paintShape(p, mask, darkWood, 0.8);
        QPainterPath face; // the heart-shaped hollow of the face
        face.moveTo(20, 9);
        face.cubicTo(24, 4, 29, 8, 28, 16);
        face.cubicTo(27, 25, 23, 33, 20, 36);
        face.cubicTo(17, 33, 13, 25, 12, 16);
        face.cubicTo(11, 8, 16, 4, 20, 9);
        face.closeSubpath();
        paintShape(p, face, QColor(236, 228, 210), 0.5);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawEllipse(QPointF(16.3, 17), 2.6, 1);
        p.drawEllipse(QPointF(23.7, 17), 2.6, 1);
        p.drawRect(QRectF(19.3, 14, 1.4, 12));
        p.drawEllipse(QPointF(20, 30), 1.8, 1.1);
        break;
    }
    case 7: { // a water pot: a round body, a short flared neck, a painted band
        const QColor clay(168, 84, 46);
        QPainterPath pot;
        pot.moveTo(13, 3);
        pot.lineTo(27, 3);
        pot.lineTo(25, 9);
        pot.cubicTo(37, 12, 40, 22, 36, 30);
        pot.cubicTo(32, 38, 8, 38, 4, 30);
        pot.cubicTo(0, 22, 3, 12, 15, 9);
        pot.closeSubpath();
        paintShape(p, pot, clay, 0.8);
        p.save();
        p.setClipPath(pot);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawRect(QRectF(0, 14, 40, 7));
        p.setBrush(QColor(240, 226, 196));
        for (double x = 2; x < 38; x += 4)
            p.drawPolygon(QPolygonF({QPointF(x, 20.5), QPointF(x + 2, 15), QPointF(x + 4, 20.5)}));
        p.restore();
        paintShape(p, box(12, 2, 16, 2.6), shade(clay, 0.8), 0.5);
        break;
    }
    case 8: { // a bronze head: a beaded cap, a face, a tall collar of rings
        const QColor bronze(156, 104, 52);
        QPainterPath collar = polygon({QPointF(12.5, 25), QPointF(27.5, 25), QPointF(31, 39.5), QPointF(9, 39.5)});
        paintShape(p, collar, bronze, 0.8);
        p.setPen(QPen(shade(bronze, 0.55), 0.8));
        for (double y = 27; y < 39; y += 2.2)
            p.drawLine(QPointF(12.5 - (y - 25) * 0.25, y), QPointF(27.5 + (y - 25) * 0.25, y));
        QPainterPath head;
        head.addEllipse(QRectF(12, 7, 16, 22));
        paintShape(p, head, bronze, 0.8);
        QPainterPath cap;
        cap.moveTo(11, 15);
        cap.cubicTo(10, 2, 30, 2, 29, 15);
        cap.closeSubpath();
        paintShape(p, cap, shade(bronze, 0.85), 0.7);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(232, 196, 120));
        for (int row = 0; row < 3; ++row)
            for (int k = 0; k < 5; ++k)
                p.drawEllipse(QPointF(14 + k * 3 + (row % 2) * 1.5, 7 + row * 2.6), 0.8, 0.8);
        for (double y = 15; y < 27; y += 2.4) {
            p.drawEllipse(QPointF(10.8, y), 0.9, 0.9);
            p.drawEllipse(QPointF(29.2, y), 0.9, 0.9);
        }
        p.setBrush(ink);
        p.drawEllipse(QPointF(17, 17.5), 1.8, 0.8);
        p.drawEllipse(QPointF(23, 17.5), 1.8, 0.8);
        p.drawEllipse(QPointF(20, 25), 2.2, 0.9);
        break;
    }
    default: { // a beaded collar: rings of coloured beads, a fringe below
        p.setPen(QPen(ink, 0.9));
        for (int k = 0; k < 9; ++k) {
            const double x = 8 + k * 3;
            p.drawLine(QPointF(x, 30), QPointF(x, 38 - std::abs(k - 4) * 1.2));
        }
        static const std::array<QColor, 5> rings{QColor(220, 40, 40), QColor(250, 250, 244), QColor(40, 90, 200),
                                                 QColor(250, 170, 30), QColor(30, 130, 60)};
        p.setPen(Qt::NoPen);
        for (int k = 0; k < 9; ++k) {
            p.setBrush(rings[std::size_t(k % 5)]);
            p.drawEllipse(QPointF(8 + k * 3, 38 - std::abs(k - 4) * 1.2), 1.2, 1.2);
        }
        for (int r = 0; r < 5; ++r) {
            const double outer = 18 - r * 2.4;
            QPainterPath band = circle(QPointF(20, 16), outer).subtracted(circle(QPointF(20, 16), outer - 2.4));
            p.setPen(Qt::NoPen);
            p.setBrush(rings[std::size_t(r)]);
            p.drawPath(band);
            p.setBrush(ink);
            for (int k = 0; k < 12; k += 2) {
                const double a = k * M_PI / 6 + r;
                p.drawEllipse(QPointF(20 + std::cos(a) * (outer - 1.2), 16 + std::sin(a) * (outer - 1.2)), 0.9, 0.9);
            }
        }
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(ink, 0.8));
        p.drawEllipse(QPointF(20, 16), 18, 18);
        p.drawEllipse(QPointF(20, 16), 6, 6);
        break;
    }
    }
}

// ---------------------------------------------------------------- warning signs

enum class SignCut { Triangle, GiveWay, Diamond, Octagon, Round, Square, Landscape, Upright, Pentagon };
// How a sign stands: alone, on a post, or hung from the ceiling by two cords.
enum class Mount { Alone, Post, Hung };

// The outline of a sign of cut `cut` in `r`.
QPainterPath signPath(SignCut cut, const QRectF& r)
{
    const double x = r.left(), y = r.top(), w = r.width(), h = r.height();
    QPainterPath path;
    switch (cut) {
    case SignCut::Triangle:
        path = polygon({QPointF(x + w / 2, y), QPointF(x + w, y + h), QPointF(x, y + h)});
        break;
    case SignCut::GiveWay:
        path = polygon({QPointF(x, y), QPointF(x + w, y), QPointF(x + w / 2, y + h)});
        break;
    case SignCut::Diamond:
        path = polygon(
            {QPointF(x + w / 2, y), QPointF(x + w, y + h / 2), QPointF(x + w / 2, y + h), QPointF(x, y + h / 2)});
        break;
    case SignCut::Octagon:
        path = fitPath(regularPolygon(8, 1, M_PI / 8), r);
        break;
    case SignCut::Round:
        path.addEllipse(r);
        break;
    case SignCut::Square:
        path.addRoundedRect(r, w * 0.12, w * 0.12);
        break;
    case SignCut::Landscape:
    case SignCut::Upright:
        path.addRoundedRect(r, 1.5, 1.5);
        break;
    case SignCut::Pentagon:
        path = polygon({QPointF(x + w / 2, y), QPointF(x + w, y + h * 0.42), QPointF(x + w, y + h), QPointF(x, y + h),
                        QPointF(x, y + h * 0.42)});
        break;
    }
    return path;
}

// Where a sign's pictogram goes: inside its border, low in a triangle,
// high in a give-way sign.
QRectF signArea(SignCut cut, const QRectF& r)
{
    const double w = r.width(), h = r.height();
    switch (cut) {
    case SignCut::Triangle:
        return QRectF(r.left() + w * 0.27, r.top() + h * 0.36, w * 0.46, h * 0.5);
    case SignCut::GiveWay:
        return QRectF(r.left() + w * 0.32, r.top() + h * 0.14, w * 0.36, h * 0.36);
    case SignCut::Diamond:
        return QRectF(r.left() + w * 0.27, r.top() + h * 0.27, w * 0.46, h * 0.46);
    case SignCut::Pentagon:
        return QRectF(r.left() + w * 0.17, r.top() + h * 0.38, w * 0.66, h * 0.52);
    default:
        return r.adjusted(w * 0.18, h * 0.18, -w * 0.18, -h * 0.18);
    }
}

// A sign's picture: an emoji's silhouette, "=TEXT", a slashed silhouette
// ("/" first), or one of the drawn marks "#bar", "#trefoil", "#curve",
// "#children", "#exit" and "#none".
void signContent(QPainter& p, const QString& content, const QRectF& area, const QColor& ink, const QColor& slash)
{
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    const QPointF c = area.center();
    const double w = area.width(), h = area.height();
    if (content == QLatin1String("#none")) {
    } else if (content == QLatin1String("#bar")) {
        p.drawRect(QRectF(area.left() - w * 0.1, c.y() - h * 0.13, w * 1.2, h * 0.26));
    } else if (content == QLatin1String("#trefoil")) {
        for (int k = 0; k < 3; ++k) {
            QPainterPath blade;
            blade.moveTo(c);
            blade.arcTo(QRectF(c.x() - w * 0.5, c.y() - h * 0.5, w, h), 60 + k * 120, 60);
            blade.closeSubpath();
            p.drawPath(blade.subtracted(circle(c, w * 0.16)));
        }
        p.drawEllipse(c, w * 0.1, w * 0.1);
    } else if (content == QLatin1String("#children")) { // a grown-up leading a child
        drawSilhouette(p, QString::fromUtf8("🚶"), QRectF(area.left(), area.top(), w * 0.55, h), ink);
        drawSilhouette(p, QString::fromUtf8("🚶"),
                       QRectF(area.left() + w * 0.5, area.top() + h * 0.35, w * 0.45, h * 0.65), ink);
    } else if (content == QLatin1String("#exit")) { // a runner making for a door, an arrow beside
        p.drawRect(QRectF(area.left() + w * 0.02, area.top(), w * 0.26, h));
        drawSilhouette(p, QString::fromUtf8("🏃"), QRectF(area.left() + w * 0.3, area.top(), w * 0.36, h), ink);
        p.drawPath(polygon(
            {QPointF(area.right() - w * 0.3, c.y() - h * 0.14), QPointF(area.right() - w * 0.14, c.y() - h * 0.14),
             QPointF(area.right() - w * 0.14, c.y() - h * 0.34), QPointF(area.right(), c.y()),
             QPointF(area.right() - w * 0.14, c.y() + h * 0.34), QPointF(area.right() - w * 0.14, c.y() + h * 0.14),
             QPointF(area.right() - w * 0.3, c.y() + h * 0.14)}));
    } else if (content == QLatin1String("#curve")) {
        QPainterPath bend;
        bend.moveTo(c.x() - w * 0.15, area.bottom());
        bend.lineTo(c.x() - w * 0.15, c.y());
        bend.quadTo(c.x() - w * 0.15, area.top() + h * 0.22, c.x() + w * 0.2, area.top() + h * 0.22);
        QPainterPathStroker stroker;
        stroker.setWidth(w * 0.2);
        p.drawPath(stroker.createStroke(bend));
        p.drawPath(
            polygon({QPointF(c.x() + w * 0.12, area.top() - h * 0.05), QPointF(area.right(), area.top() + h * 0.22),
                     QPointF(c.x() + w * 0.12, area.top() + h * 0.49)}));
    } else if (content.startsWith(QLatin1Char('='))) {
        p.drawPath(glyphPath(content.mid(1), area, Sans));
    } else if (content.startsWith(QLatin1Char('/'))) {
        drawSilhouette(p, content.mid(1), area.adjusted(w * 0.1, h * 0.1, -w * 0.1, -h * 0.1), ink);
        p.setPen(QPen(slash, w * 0.13, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(area.left() - w * 0.1, area.top() - h * 0.1),
                   QPointF(area.right() + w * 0.1, area.bottom() + h * 0.1));
    } else {
        drawSilhouette(p, content, area, ink);
    }
}

// A shape in `ground` with slanting stripes of `stripe`, `step` apart, as
// on barriers and hazard tape.
void slantStriped(QPainter& p, const QPainterPath& shape, const QColor& ground, const QColor& stripe, double step)
{
    paintShape(p, shape, ground, 0.8);
    p.save();
    p.setClipPath(shape, Qt::IntersectClip);
    p.setPen(QPen(stripe, step * 0.55));
    for (double x = -Design; x < Design; x += step)
        p.drawLine(QPointF(x, Design), QPointF(x + Design * 0.6, 0));
    p.restore();
}

struct HazardSign {
    SignCut cut;
    Mount mount;
    const char* field;
    const char* border;
    const char* ink;
    const char* content;
};

// A sign of any cut, alone, on a post or hung: the border, the field inside
// it, the picture, and the post or the cords.
void drawSign(QPainter& p, const HazardSign& sign)
{
    const QColor field = hex(QLatin1String(sign.field)), border = hex(QLatin1String(sign.border)),
                 ink = hex(QLatin1String(sign.ink)), grey(120, 124, 130);
    QRectF r = DesignBox.adjusted(1, 1, -1, -1);
    if (sign.cut == SignCut::Landscape)
        r = QRectF(0, 7, 40, 26);
    else if (sign.cut == SignCut::Upright)
        r = QRectF(7, 0, 26, 40);
    switch (sign.mount) {
    case Mount::Alone:
        break;
    case Mount::Post:
        paintShape(p, strokes({{QPointF(20, 22), QPointF(20, 40)}}, 3, Qt::FlatCap), grey, 0.6);
        r = QRectF(6, 0, 28, 27);
        break;
    case Mount::Hung:
        paintShape(p, strokes({{QPointF(9, 1.5), QPointF(9, 14)}, {QPointF(31, 1.5), QPointF(31, 14)}}, 1, Qt::FlatCap),
                   grey, 0.3);
        paintShape(p, strokes({{QPointF(4, 1.2), QPointF(36, 1.2)}}, 2.2, Qt::FlatCap), grey, 0.5);
        r = QRectF(0, 13, 40, 20);
        break;
    }
    const QPainterPath outer = signPath(sign.cut, r);
    paintShape(p, outer, border, 0.8);
    // The field inside the border: the outline shrunk about its centre of
    // mass (a triangle's lies a third of the way up).
    const bool triangle = sign.cut == SignCut::Triangle || sign.cut == SignCut::GiveWay;
    const double by = triangle ? 0.62 : 0.8;
    const QPointF centre(r.center().x(), sign.cut == SignCut::Triangle  ? r.top() + r.height() * 2 / 3
                                         : sign.cut == SignCut::GiveWay ? r.top() + r.height() / 3
                                                                        : r.center().y());
    QTransform shrink;
    shrink.translate(centre.x(), centre.y());
    shrink.scale(by, by);
    shrink.translate(-centre.x(), -centre.y());
    if (field != border) {
        p.setPen(Qt::NoPen);
        p.setBrush(field);
        p.drawPath(shrink.map(outer));
    }
    signContent(p, QString::fromUtf8(sign.content), signArea(sign.cut, r), ink, border);
}

// Warning signs of the road, the works and the factory, each cut on a post
// or alone no more than once (triangles, a give-way sign, diamonds, an
// octagon, discs, a square, placards), and the things that warn without a
// sign: tapes, cones, barriers, flags, a siren, a signal, a beacon, a
// whistle.
void hazard(QPainter& p, int n)
{
    using C = SignCut;
    using M = Mount;
    // Emoji lists: clang-format measures their width differently on each pass.
    // clang-format off
    static const std::array<HazardSign, 12> signs{{
        {C::Triangle, M::Alone, "ffd000", "111111", "111111", "=!"},
        {C::Triangle, M::Post, "ffffff", "c1121f", "111111", "🦌"},
        {C::GiveWay, M::Alone, "ffffff", "c1121f", "111111", "#none"},
        {C::Diamond, M::Alone, "ffc300", "111111", "111111", "#curve"},
        {C::Diamond, M::Post, "ff8c00", "111111", "111111", "🚜"},
        {C::Octagon, M::Alone, "c1121f", "ffffff", "ffffff", "=STOP"},
        {C::Round, M::Alone, "c1121f", "c1121f", "ffffff", "#bar"},
        {C::Round, M::Post, "ffffff", "c1121f", "111111", "/🔥"},
        {C::Square, M::Alone, "ffd000", "111111", "111111", "#trefoil"},
        {C::Upright, M::Alone, "c1121f", "c1121f", "ffffff", "🧯"},
        {C::Landscape, M::Hung, "2b9348", "2b9348", "ffffff", "#exit"},
        {C::Pentagon, M::Alone, "c6e03a", "111111", "111111", "#children"},
    }};
    // clang-format on
    const int i = (n - 1) % 28;
    if (i < int(signs.size())) {
        drawSign(p, signs[i]);
        return;
    }
    const QColor red(193, 18, 31), white(255, 255, 255), yellow(255, 208, 0), black(17, 17, 17), metal(120, 124, 130);
    switch (i - int(signs.size())) {
    case 0: { // a danger placard: the red oval on its black band
        QPainterPath board;
        board.addRoundedRect(QRectF(0, 6, 40, 28), 1.5, 1.5);
        paintShape(p, board, white, 0.8);
        p.setPen(Qt::NoPen);
        p.setBrush(black);
        p.drawRect(QRectF(1, 7, 38, 13));
        p.setBrush(red);
        p.drawEllipse(QRectF(4, 8.5, 32, 10));
        p.setBrush(white);
        p.drawPath(glyphPath(QStringLiteral("DANGER"), QRectF(8, 10.5, 24, 6), Sans));
        p.setBrush(black);
        p.drawPath(glyphPath(QStringLiteral("KEEP OUT"), QRectF(5, 23, 30, 7), Sans));
        break;
    }
    case 1: { // a railway crossing's crossbuck
        for (double angle : {40.0, -40.0}) {
            QTransform t;
            t.translate(20, 17);
            t.rotate(angle);
            QPainterPath arm;
            arm.addRect(QRectF(-19, -3.6, 38, 7.2));
            arm = t.map(arm);
            paintShape(p, arm, red, 0.8);
            QPainterPath in;
            in.addRect(QRectF(-17.5, -2.1, 35, 4.2));
            p.setPen(Qt::NoPen);
            p.setBrush(white);
            p.drawPath(t.map(in));
        }
        paintShape(p, strokes({{QPointF(20, 30), QPointF(20, 40)}}, 3, Qt::FlatCap), metal, 0.6);
        break;
    }
    case 2: { // a traffic cone
        QPainterPath cone = polygon({QPointF(17, 1), QPointF(23, 1), QPointF(32, 34), QPointF(8, 34)});
        paintShape(p, cone, QColor(255, 110, 20), 0.8);
        p.setPen(Qt::NoPen);
        p.setBrush(white);
        p.save();
        p.setClipPath(cone, Qt::IntersectClip);
        p.drawRect(QRectF(0, 10, 40, 5));
        p.drawRect(QRectF(0, 21, 40, 5));
        p.restore();
        QPainterPath base;
        base.addRoundedRect(QRectF(3, 33, 34, 6), 1.5, 1.5);
        paintShape(p, base, QColor(230, 90, 10), 0.8);
        break;
    }
    case 3: { // a road barrier on its legs
        paintShape(p,
                   strokes({{QPointF(8, 20), QPointF(3, 40)},
                            {QPointF(8, 20), QPointF(13, 40)},
                            {QPointF(32, 20), QPointF(27, 40)},
                            {QPointF(32, 20), QPointF(37, 40)}},
                           2.2),
                   metal, 0.5);
        QPainterPath beam;
        beam.addRect(QRectF(0, 12, 40, 10));
        slantStriped(p, beam, white, red, 8);
        paintShape(p, circle(QPointF(20, 6), 4.5), QColor(255, 170, 0), 0.8);
        break;
    }
    case 4: { // a wet-floor stand: a folding board with a figure slipping
        QPainterPath stand = polygon({QPointF(14, 1), QPointF(26, 1), QPointF(35, 40), QPointF(5, 40)});
        paintShape(p, stand, yellow, 0.9);
        paintShape(p, box(15.5, 3, 9, 2.6), black, 0.3);
        drawSilhouette(p, QString::fromUtf8("🤸"), QRectF(8.5, 10, 23, 25), black);
        break;
    }
    case 5: { // a red flag on its pole
        paintShape(p, strokes({{QPointF(8, 1), QPointF(8, 40)}}, 2.4), QColor(110, 80, 50), 0.5);
        QPainterPath flag;
        flag.moveTo(9, 2);
        flag.cubicTo(18, -1, 26, 7, 38, 3);
        flag.lineTo(38, 21);
        flag.cubicTo(26, 25, 18, 17, 9, 20);
        flag.closeSubpath();
        paintShape(p, flag, red, 0.8);
        break;
    }
    case 6: { // a detour arrow: yellow chevrons on black
        QPainterPath arrow = polygon({QPointF(0, 10), QPointF(26, 10), QPointF(26, 2), QPointF(40, 20), QPointF(26, 38),
                                      QPointF(26, 30), QPointF(0, 30)});
        paintShape(p, arrow, black, 0.8);
        p.setPen(QPen(yellow, 3, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        p.setBrush(Qt::NoBrush);
        for (int k = 0; k < 3; ++k)
            p.drawPolyline(QPolygonF({QPointF(3 + k * 8, 14), QPointF(8 + k * 8, 20), QPointF(3 + k * 8, 26)}));
        break;
    }
    case 7: { // a band of hazard tape across the face
        QTransform t;
        t.translate(20, 20);
        t.rotate(30);
        QPainterPath band;
        band.addRect(QRectF(-24, -7, 48, 14));
        band = t.map(band).intersected([] {
            QPainterPath face;
            face.addRect(DesignBox);
            return face;
        }());
        slantStriped(p, band, yellow, black, 7);
        break;
    }
    case 8: { // two signs on one post: no overtaking over a warning
        paintShape(p, strokes({{QPointF(20, 14), QPointF(20, 40)}}, 3, Qt::FlatCap), metal, 0.6);
        paintShape(p, circle(QPointF(20, 8), 8), red, 0.8);
        p.setPen(Qt::NoPen);
        p.setBrush(white);
        p.drawEllipse(QPointF(20, 8), 5.6, 5.6);
        p.setBrush(black);
        p.drawRect(QRectF(16, 6, 8, 4));
        QPainterPath tri = polygon({QPointF(20, 18), QPointF(31, 35), QPointF(9, 35)});
        paintShape(p, tri, red, 0.8);
        p.setBrush(white);
        p.drawPath(polygon({QPointF(20, 22.5), QPointF(27, 33), QPointF(13, 33)}));
        break;
    }
    case 9: { // a referee's whistle on its cord
        p.setPen(QPen(QColor(40, 90, 180), 1.4));
        p.setBrush(Qt::NoBrush);
        QPainterPath cord;
        cord.moveTo(33, 10);
        cord.cubicTo(38, 2, 30, -2, 24, 4);
        p.drawPath(cord);
        const QPainterPath body =
            circle(QPointF(24, 25), 11).united(box(2, 14, 22, 8.5)).subtracted(box(15, 12.5, 5.5, 3));
        paintShape(p, body, QColor(210, 44, 40), 0.8);
        paintShape(p, circle(QPointF(33, 12), 3.2).subtracted(circle(QPointF(33, 12), 1.6)), metal, 0.4);
        paintShape(p, circle(QPointF(24, 25), 4.5), shade(QColor(210, 44, 40), 0.7), 0.4);
        break;
    }
    case 10: { // a windsock on its mast
        paintShape(p, strokes({{QPointF(5, 2), QPointF(5, 40)}}, 2.4, Qt::FlatCap), metal, 0.5);
        QPainterPath sock = polygon({QPointF(6, 4), QPointF(38, 11), QPointF(38, 17), QPointF(6, 18)});
        paintShape(p, sock, white, 0.8);
        p.save();
        p.setClipPath(sock);
        for (int k = 0; k < 5; k += 2)
            flat(p, box(6 + k * 6.4, 0, 6.4, 40), QColor(255, 100, 20));
        p.restore();
        paintShape(p, circle(QPointF(5, 2), 1.6), metal, 0.4);
        break;
    }
    case 11: { // a railway signal: its arm raised beside the post, its lamps below
        paintShape(p, box(22, 3, 3, 37), QColor(60, 62, 66), 0.5);
        p.save();
        p.translate(23.5, 8);
        p.rotate(-12);
        paintShape(p, box(-22, -2.8, 22, 5.6), red, 0.7);
        flat(p, box(-19, -1, 4, 2), white);
        p.restore();
        paintShape(p, box(25, 13, 8, 13), QColor(40, 40, 44), 0.5);
        paintShape(p, circle(QPointF(29, 16.5), 2.2), QColor(230, 40, 40), 0.3);
        paintShape(p, circle(QPointF(29, 22.5), 2.2), QColor(40, 200, 90), 0.3);
        paintShape(p, box(17, 37, 13, 3), metal, 0.4);
        break;
    }
    case 12: { // an air-raid siren on a pole: a drum with two flared horns
        paintShape(p, strokes({{QPointF(20, 18), QPointF(20, 40)}}, 3, Qt::FlatCap), metal, 0.6);
        const QColor body(214, 180, 40);
        paintShape(p, polygon({QPointF(1, 4), QPointF(13, 8), QPointF(13, 15), QPointF(1, 19)}), body, 0.7);
        paintShape(p, polygon({QPointF(39, 4), QPointF(27, 8), QPointF(27, 15), QPointF(39, 19)}), body, 0.7);
        flat(p, box(1.5, 6, 1.4, 11), QColor(60, 50, 30));
        flat(p, box(37.1, 6, 1.4, 11), QColor(60, 50, 30));
        paintShape(p, box(12, 5, 16, 14), shade(body, 0.9), 0.7);
        QPainterPath cap;
        cap.moveTo(12, 5.5);
        cap.quadTo(20, -1, 28, 5.5);
        cap.closeSubpath();
        paintShape(p, cap, shade(body, 0.8), 0.6);
        for (double x : {15.0, 18.5, 22.0, 25.5})
            flat(p, box(x - 0.6, 8, 1.2, 8), QColor(60, 50, 30));
        break;
    }
    case 13: { // a beacon: a fire in an iron basket on a pole, lit to warn
        paintShape(p, strokes({{QPointF(20, 19), QPointF(20, 38)}}, 2.8, Qt::FlatCap), QColor(110, 80, 50), 0.5);
        paintShape(p, box(13, 37, 14, 2.6), metal, 0.4);
        auto flame = [&](double cx, double base, double w, double h, const QColor& colour) {
            QPainterPath tongue;
            tongue.moveTo(cx - w / 2, base);
            tongue.cubicTo(cx - w / 2, base - h * 0.55, cx - w * 0.05, base - h * 0.6, cx + w * 0.1, base - h);
            tongue.cubicTo(cx + w * 0.3, base - h * 0.55, cx + w / 2, base - h * 0.45, cx + w / 2, base);
            tongue.closeSubpath();
            paintShape(p, tongue, colour, 0.4);
        };
        flame(20, 13, 22, 13.5, QColor(240, 90, 20));
        flame(14, 13, 9, 10, QColor(250, 150, 30));
        flame(26, 13, 9, 11, QColor(250, 150, 30));
        flame(20, 13, 7, 7, QColor(255, 220, 80));
        const QPainterPath basket = polygon({QPointF(10, 11), QPointF(30, 11), QPointF(25, 20), QPointF(15, 20)});
        paintShape(p, basket, QColor(60, 60, 64), 0.6);
        p.setPen(QPen(QColor(150, 150, 156), 0.7));
        for (double x = 14; x < 28; x += 3.2)
            p.drawLine(QPointF(x, 11.5), QPointF(20 + (x - 20) * 0.55, 19.5));
        break;
    }
    case 14: { // a bollard with its reflective bands
        QPainterPath post;
        post.addRoundedRect(QRectF(14.5, 2, 11, 33), 5, 5);
        paintShape(p, post, white, 0.8);
        p.save();
        p.setClipPath(post);
        flat(p, box(10, 7, 20, 4), red);
        flat(p, box(10, 15, 20, 4), red);
        p.restore();
        paintShape(p, box(11.5, 34, 17, 5), QColor(40, 40, 44), 0.5);
        break;
    }
    default: { // a lifeguard's tower: a hut on stilts, a flag on its roof
        const QColor wood(150, 104, 60);
        paintShape(p,
                   strokes({{QPointF(11, 22), QPointF(6, 40)},
                            {QPointF(29, 22), QPointF(34, 40)},
                            {QPointF(8.5, 31), QPointF(31.5, 31)}},
                           2, Qt::FlatCap),
                   wood, 0.4);
        p.setPen(QPen(wood, 1));
        for (double y = 26; y < 40; y += 3)
            p.drawLine(QPointF(16, y), QPointF(24, y));
        p.drawLine(QPointF(16, 23), QPointF(16, 40));
        p.drawLine(QPointF(24, 23), QPointF(24, 40));
        paintShape(p, box(8, 12, 24, 11), white, 0.8);
        p.save();
        p.setClipPath(box(8, 12, 24, 11));
        for (double x = 10; x < 32; x += 8)
            flat(p, box(x, 12, 4, 11), red);
        p.restore();
        flat(p, box(12, 14.5, 16, 4), QColor(50, 70, 100));
        paintShape(p, polygon({QPointF(5, 12.5), QPointF(20, 6), QPointF(35, 12.5)}), red, 0.7);
        paintShape(p, strokes({{QPointF(20, 0.5), QPointF(20, 7)}}, 1, Qt::FlatCap), metal, 0.3);
        paintShape(p, polygon({QPointF(20.5, 0.5), QPointF(28, 2.5), QPointF(20.5, 4.5)}), yellow, 0.4);
        break;
    }
    }
}

} // namespace

bool drawEmblem(QPainter& p, const QStringList& part)
{
    const QString& kind = part[0];
    const int n = part.value(1).toInt();
    if (kind == QLatin1String("framed") && part.size() > 3)
        portrait(p, n, hex(part[2]), part[3]);
    else if (kind == QLatin1String("carved") && part.size() > 4)
        return mesoPlaque(p, n, hex(part[2]), hex(part[3]), part[4]);
    else if (kind == QLatin1String("hazard"))
        hazard(p, n);
    else if (kind == QLatin1String("insignia"))
        return militaryInsignia(p, n);
    else if (kind == QLatin1String("dusk"))
        return sunsetScene(p, n);
    else if (kind == QLatin1String("service"))
        return drawServiceThing(p, part.value(1));
    else if (kind == QLatin1String("craft"))
        africanCraft(p, n);
    else if (kind == QLatin1String("landmark"))
        return drawLandmark(p, part.value(1));
    else
        return drawHeraldry(p, part);
    return true;
}

} // namespace datagen::art
