/*
 * Builds small path and paint helpers in the 40 x 40 design box: ellipses, stroked bands,
 * left-right mirrored shapes, smoothed outlines through a few points and variable-width tubes
 * along a spine, plus helpers that paint leaves, clipped drawings, polylines and eyes. The path
 * builders return new QPainterPath values and take no painter. The painting helpers set pen and
 * brush on the painter they are given, and only inside restores the painter's state afterwards.
 */
#include "face_nature_kit.h"

#include "art.h"
#include "face_drawings.h"

#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>
#include <vector>

namespace datagen::art
{

QPainterPath ellipse(double x, double y, double w, double h)
{
    QPainterPath path;
    path.addEllipse(QRectF(x, y, w, h));
    return path;
}

QPainterPath band(const QPainterPath& line, double width)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(line);
}

QPainterPath bothSides(const QPainterPath& right)
{
    QTransform mirror;
    // Mirrors about x = 20: a point at x maps to 40 - x, so x = 30 lands on 10.
    mirror.translate(40, 0);
    mirror.scale(-1, 1);
    return right.united(mirror.map(right));
}

QPainterPath smoothPath(std::initializer_list<QPointF> points, bool closed)
{
    const std::vector<QPointF> at(points);
    const int n = int(at.size());
    QPainterPath path;
    if (n < 2)
        return path;
    // Catmull-Rom through the points, as cubic pieces: each piece leaves a
    // point along the line from its neighbour before to its neighbour after.
    auto point = [&](int k) {
        if (closed)
            return at[std::size_t((k % n + n) % n)];
        // Open paths repeat their end points, so the first and last pieces take their tangent from
        // one side only.
        return at[std::size_t(std::clamp(k, 0, n - 1))];
    };
    path.moveTo(at[0]);
    // A closed outline needs n pieces, the last one joining back to at[0]; an open path needs n -
    // 1.
    const int pieces = closed ? n : n - 1;
    for (int k = 0; k < pieces; ++k) {
        const QPointF p0 = point(k - 1), p1 = point(k), p2 = point(k + 1), p3 = point(k + 2);
        // Control points p1 + (p2 - p0)/6 and p2 - (p3 - p1)/6 are the uniform Catmull-Rom
        // tangents, half the neighbour difference, written in Bézier form.
        path.cubicTo(p1 + (p2 - p0) / 6, p2 - (p3 - p1) / 6, p2);
    }
    if (closed)
        path.closeSubpath();
    return path;
}

QPainterPath tube(const QPainterPath& spine, const std::function<double(double)>& half, int steps)
{
    std::vector<QPointF> left, right;
    for (int k = 0; k <= steps; ++k) {
        // steps must be at least 1, since t divides by it.
        const double t = double(k) / steps;
        const QPointF at = spine.pointAtPercent(t);
        const double a = spine.angleAtPercent(t) * M_PI / 180;
        // angleAtPercent counts anticlockwise with y up; the normal in the
        // box's y-down frame:
        const QPointF normal(-std::sin(a), -std::cos(a));
        left.push_back(at + normal * half(t));
        right.push_back(at - normal * half(t));
    }
    QPainterPath body;
    body.moveTo(left.front());
    for (std::size_t k = 1; k < left.size(); ++k)
        body.lineTo(left[k]);
    // The left edge runs forward and the right edge runs backward, so the outline goes round the
    // body without crossing itself.
    for (std::size_t k = right.size(); k-- > 0;)
        body.lineTo(right[k]);
    body.closeSubpath();
    return body;
}

void leaf(QPainter& p, const QPointF& from, const QPointF& to, double width, const QColor& colour)
{
    const QPointF along = to - from;
    const double length = std::hypot(along.x(), along.y());
    // across is perpendicular to along and scaled to 0.66 × width. Each cubic bulges to 0.75 of
    // its control offset at its middle, so the blade reaches about width/2 on each side.
    const QPointF across = QPointF(-along.y(), along.x()) * (width * 0.66 / length);
    QPainterPath blade;
    blade.moveTo(from);
    blade.cubicTo(from + along * 0.3 + across, from + along * 0.7 + across, to);
    blade.cubicTo(from + along * 0.7 - across, from + along * 0.3 - across, from);
    paintShape(p, blade, colour, 1.0);
    p.setPen(QPen(shade(colour, 0.6), 1.1));
    // The midrib stops 4% short of from and 8% short of to, so it stays inside the blade's tips.
    p.drawLine(from + along * 0.04, to - along * 0.08);
}

void inside(QPainter& p, const QPainterPath& clip, const std::function<void()>& draw)
{
    p.save();
    // IntersectClip narrows any clip already set instead of replacing it, and restore brings the
    // old clip back.
    p.setClipPath(clip, Qt::IntersectClip);
    p.setPen(Qt::NoPen);
    draw();
    p.restore();
}

void line(QPainter& p, const QColor& colour, double width, std::initializer_list<QPointF> points)
{
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF(points));
}

void eye(QPainter& p, const QPointF& at, double size)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(at, 2.2 * size, 2.2 * size);
    p.setBrush(NatureInk);
    p.drawPath(circle(at, 1.5 * size));
}

} // namespace datagen::art
