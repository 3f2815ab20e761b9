#pragma once

// The drawing kit of the face drawings (face_drawings.cpp) shared with the
// drawings kept in files of their own (face_emblems.cpp): faces are designed
// in a 40 x 40 box at the origin, which drawFaceToken maps onto the face's
// picture box.

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QStringList>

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

// A filled outline with a darker rim and a soft top light.
void paintShape(QPainter& p, const QPainterPath& path, const QColor& colour, double rim = 1.0);

QPainterPath circle(const QPointF& c, double r);

// Draws the faces of the kinds face_emblems.cpp holds, from a token's parts
// (kind first); false for a kind it does not know.
bool drawEmblem(QPainter& p, const QStringList& part);

} // namespace datagen::art
