#pragma once

// The small drawing kit that the drawings of living things, the sky and
// Easter share (face_drawings_nature.cpp and the face_*.cpp files of those
// sets), beside face_paint.h: all in the 40 x 40 design box.

#include "face_paint.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QString>

#include <functional>
#include <initializer_list>

namespace datagen::art
{

// Dark ink for eyes, legs and feelers, and a warm white.
inline const QColor NatureInk(32, 26, 22);
inline const QColor NatureCream(252, 246, 226);

QPainterPath ellipse(double x, double y, double w, double h);
// A line drawn as a filled band of `width`, round at its ends.
QPainterPath band(const QPainterPath& line, double width);
// A path and its mirror image about the box's upright middle.
QPainterPath bothSides(const QPainterPath& right);
// A path through the points, smoothed into curves (a closed outline when
// `closed`), for organic outlines given by a few points.
QPainterPath smoothPath(std::initializer_list<QPointF> points, bool closed = true);
// A body along a curved spine, `half(t)` wide on each side at the point a
// share t (0 to 1) of the way along it.
QPainterPath tube(const QPainterPath& spine, const std::function<double(double)>& half, int steps = 40);
// A leaf from one tip to the other, `width` across at its widest, with its
// midrib.
void leaf(QPainter& p, const QPointF& from, const QPointF& to, double width, const QColor& colour);
// Draws inside `clip` only, with no pen to start with.
void inside(QPainter& p, const QPainterPath& clip, const std::function<void()>& draw);
// A stroked polyline (legs, feelers, stems).
void line(QPainter& p, const QColor& colour, double width, std::initializer_list<QPointF> points);
// A round eye: white, a dark pupil.
void eye(QPainter& p, const QPointF& at, double size = 1.0);

// The families of drawings kept in files of their own, each looked up by a
// drawing's name; false for a name the family does not have.
bool drawPrehistoric(QPainter& p, const QString& name); // face_prehistoric.cpp
bool drawCrawler(QPainter& p, const QString& name);     // face_bugs.cpp
bool drawSwimmer(QPainter& p, const QString& name);     // face_fish.cpp
bool drawDogThing(QPainter& p, const QString& name);    // face_dogs.cpp
bool drawSpaceThing(QPainter& p, const QString& name);  // face_space.cpp
bool drawEasterThing(QPainter& p, const QString& name); // face_easter.cpp
bool drawSeaThing(QPainter& p, const QString& name);    // face_sea.cpp

} // namespace datagen::art
