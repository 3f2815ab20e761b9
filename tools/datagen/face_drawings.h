#pragma once

// Draws one face token of a tile theme into the face's picture box: an emoji
// in colour, or one of our own drawings:
//   #mj:N                  the traditional set's face N (1-36)
//   #text:T:RRGGBB         a letter, number or sign T in a bold face
//   #zero:RRGGBB           a zero struck through
//   #han:C:RRGGBB          a Chinese character C in a bold face
//   #plaque:S:BG:INK:C     content C on a plate of shape S (cartouche, tablet,
//                          obelisk, round, shield, diamond, triangle, octagon,
//                          star, wings, stepped, badge) in colour BG; C is an
//                          emoji drawn as a silhouette in INK, or "=T", a text
//   #stamp:RRGGBB:E[:SHAPE]  emoji E on a perforated stamp of that colour,
//                          an upright oblong unless SHAPE names another
//                          (triangle, pennant, wide, round, diamond, hexagon,
//                          heart)
//   #inkstamp:RRGGBB:E     a rubber stamp's print of emoji E in that ink
//   #pattern:N #shoe:N #bird:N   drawn motifs and things
//   #usb                   a memory stick
//   #road:NAME             a sign or a street thing of the road (face_traffic.h)
//   #nature:NAME[:V]       living things, space and Easter, and what goes with
//                          them (face_drawings_nature.h)
//   #thing:NAME            a thing the font has no picture of (face_things.cpp)
// and the kinds of face_emblems.cpp:
//   #framed:N:RRGGBB:E     emoji E in a picture frame of cut N (0-35)
//   #dusk:N                an evening scene against the setting sun (1-36,
//                          face_sunsets.h)
//   #service:NAME          a thing of the armed services or of the air (a
//                          ship, an aircraft, a windsock; face_service.cpp)
//   #carved:N:STONE:INK:E  emoji E carved in a plaque of outline N (0-11)
//   #hazard:N              a warning sign or a thing that warns (1-28)
//   #craft:N               an African craft (1-9)
// and of face_landmarks.cpp:
//   #landmark:NAME         a building of history or of every day
// and of face_heraldry.cpp:
//   #crest:N               a charge of arms, each its own figure (1-36)
//   #shield:N              a shield of its own outline (1-36)
// and of face_military.cpp:
//   #insignia:N            military insignia (1-180, five sets of 36)
// and the families of face_kinds.h (#mask, #building, #birdlife, #africa).

#include "tile_block.h"

#include <QPainter>
#include <QRectF>
#include <QString>

#include <map>

namespace datagen::art
{

// The drawings of one family (a file of them) by their token names.
using NamedDrawings = std::map<QString, void (*)(QPainter&)>;
// Draws `name` of `drawings`; false when the family has no drawing of that name.
bool drawNamed(const NamedDrawings& drawings, QPainter& p, const QString& name);

void drawFaceToken(QPainter& p, const QString& token, const QRectF& box, const TileBody& body);

// True when the token names a drawing or an emoji the font has.
bool faceTokenDrawable(const QString& token);

// For the drawings, in their 40 x 40 design box: a filled outline with a
// darker rim (none when rim is 0) and a soft top light, and a circle.
void paintShape(QPainter& p, const QPainterPath& path, const QColor& colour, double rim = 1.0);
QPainterPath circle(const QPointF& c, double r);

} // namespace datagen::art
