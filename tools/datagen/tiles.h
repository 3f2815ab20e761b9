#pragma once

#include <QDir>

namespace datagen {

// "\DATA\TS0000" (letters) and "\DATA\TS0001" to "\DATA\TS0072": 720 x 540, 9 x 12 cells.
bool writeTileSheets(const QDir& gameDir);
// "\DATA\BD0001" to "\DATA\BD0072": 976 x 650.
bool writeBackgrounds(const QDir& gameDir);

} // namespace datagen
