#pragma once

// Families of face drawings kept in files of their own, each looked up by a
// drawing's name in the 40 x 40 design box; false for a name the family
// does not have:
//   #mask:NAME      masks worn at carnival, on the stage and for protection
//                   (face_masks.cpp)
//   #building:NAME  buildings of town and country (face_buildings.cpp)
//   #birdlife:NAME  birds and the signs they leave (face_birdlife.cpp)
//   #africa:NAME    African crafts and art (face_african.cpp)

#include <QPainter>
#include <QString>

namespace datagen::art
{

bool drawMask(QPainter& p, const QString& name);
bool drawBuilding(QPainter& p, const QString& name);
bool drawBirdLife(QPainter& p, const QString& name);
bool drawAfricanArt(QPainter& p, const QString& name);

} // namespace datagen::art
