#pragma once

// The drawing kit of the face drawings (face_drawings.cpp) shared with the
// drawings kept in files of their own (face_emblems.cpp, face_military.cpp),
// beside paintShape() and circle() of face_drawings.h: faces are designed in
// a 40 x 40 box at the origin, which drawFaceToken maps onto the face's
// picture box.

#include "face_drawings.h"

#include <QColor>
#include <QGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <utility>

namespace datagen::art
{

constexpr double Design = 40;
constexpr QRectF DesignBox(0, 0, Design, Design);

// The generator's sans-serif and Chinese faces.
extern const QString Sans;
extern const QString Han;

// "RRGGBB" as a colour.
QColor hex(const QString& text);

// The outline of a text in a bold (or regular) face of `family`, fitted into box.
QPainterPath glyphPath(const QString& text, const QRectF& box, const QString& family, bool bold = true);

// paintShape() with the light laid by `light`, a gradient from its bright to
// its dark side, whose colours this sets from `colour`.
void paintLit(QPainter& p, const QPainterPath& path, QGradient& light, const QColor& colour, double rim);

QPainterPath polygon(std::initializer_list<QPointF> points);
// Straight strokes of one width, each from its first point to its second, as
// a filled outline.
QPainterPath strokes(std::initializer_list<std::pair<QPointF, QPointF>> segments, double width,
                     Qt::PenCapStyle cap = Qt::RoundCap);
// A heater shield: straight top, sides curving to a point at the foot.
QPainterPath heaterShield(const QRectF& r);
// The path shrunk towards the centre of its box by `by` on every side.
QPainterPath inset(const QPainterPath& path, double by);
// A rectangle as a path (its corners rounded by `round` when above 0), and a
// path filled flat in one colour without an outline (face_landmarks.cpp).
QPainterPath box(double x, double y, double w, double h, double round = 0);
void flat(QPainter& p, const QPainterPath& path, const QColor& colour);

// Military insignia and the things of the services, face n of 180: five
// sets of 36, each its own kind (sleeve patches; medals with aircraft; badges
// of rank with ships; colours with the army's kit; badges of the arms of
// service); face_military.cpp. False for a number outside 1-180, or when the
// face would be blank (an emoji the font lacks).
bool militaryInsignia(QPainter& p, int n);

// An emoji in one colour, as a charge cut from enamelled metal: darkened
// where the emoji is dark, so its features still show, and lit from the
// upper left (face_heraldry.cpp).
void tintedEmoji(QPainter& p, const QString& emoji, const QRectF& box, const QColor& tincture);

// Draws one of the things of the armed services by its name (a ship, an
// aircraft, a vehicle, a piece of kit); false for a name it does not know
// (face_service.cpp).
bool drawServiceThing(QPainter& p, const QString& name);

// Draws one of the things the emoji font has no picture of (instruments and
// machines of music, a pharaoh's coffin) by its name; false for a name it
// does not know (face_things.cpp).
bool drawThing(QPainter& p, const QString& name);

// Draws the heraldic faces (face_heraldry.cpp) from a token's parts (kind
// first); false for a kind it does not know.
bool drawHeraldry(QPainter& p, const QStringList& part);

// Draws the faces of the kinds face_emblems.cpp holds, from a token's parts
// (kind first); false for a kind it does not know.
bool drawEmblem(QPainter& p, const QStringList& part);

} // namespace datagen::art
