#pragma once

// The tile sheets: 9 rows of 12 cells of 60 x 60 pixels, the 36 faces in their
// normal look (rows 0-2), hovered (rows 3-5) and selected (rows 6-8). Each
// cell is a block whose face stands up and right of its darker edge, so that
// tiles stacked a few pixels up-right read as layers.

#include <QImage>

namespace datagen::art {

constexpr int TileCell = 60;
constexpr int SheetColumns = 12;
constexpr int SheetRows = 9;
constexpr int FaceCount = 36;
constexpr int BuiltInTileSets = 72;

// The sheet of a built-in tile set, 1 to 72, or 0 for the letter sheet of the
// word game (faces 1-26 "A"-"Z", 27-31 "A E I O U", 32-36 "A E I S T").
QImage renderTileSheet(int tileSet);

// The face that stands for a tile set in the options panel's chooser.
int sampleFace(int tileSet);

} // namespace datagen::art
