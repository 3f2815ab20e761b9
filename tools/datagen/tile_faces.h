#pragma once

// The tile sheets: 9 rows of 12 cells of 60 x 60 pixels, the 36 faces in their
// normal look (rows 0-2), hovered (rows 3-5) and selected (rows 6-8), each
// face on a block (tile_block.h) and drawn from its tile set's theme
// (tile_themes.h).

#include "tile_block.h"
#include "tile_themes.h"

#include <QImage>

namespace datagen::art
{

constexpr int TileCell = 60;
constexpr int SheetColumns = 12;
constexpr int SheetRows = 9;
constexpr int BuiltInTileSets = 72;

// Draw tile sheet for set N, for the game's board: 0 is the letter sheet of
// the word game (faces 1-26 "A"-"Z", 27-31 "A E I O U", 32-36 "A E I S T"),
// 1 to 72 the built-in sets by their names, and a set above 72 (an expansion
// pack's) takes the theme of built-in set (N - 73) mod 72 + 1. Each face
// that draws an emoji the font does not set as one picture adds a line to
// `splitFaces` (emoji.h): such a face is refused.
QImage renderTileSheet(int tileSet, QStringList* splitFaces = nullptr);

// The sheet of any theme, fitted to a board's geometry.
QImage renderTileSheet(const TileTheme& theme, const TileGeometry& geometry, QStringList* splitFaces = nullptr);

// One face of a theme on its block in the normal look, in a transparent
// square of `size` pixels laid out by `geometry` (a thumbnail).
QImage renderTile(const TileTheme& theme, int face, const TileGeometry& geometry, int size);

// The face that stands for a tile set in the choosers.
int sampleFace(int tileSet);
int sampleFace(const TileTheme& theme);

} // namespace datagen::art
