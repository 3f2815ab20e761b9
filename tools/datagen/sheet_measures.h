#pragma once

// Measures of a written tile sheet that tell whether a player can pair its
// faces at a glance: how far apart two faces look at board size, how well a
// face's picture stands out from its block, whether the looks' frames stay
// clear of the pictures, and a signature that finds the same drawing on two
// sheets. They read only the sheet's pixels, so the generator and the tests
// measure the very files the programs load.

#include <QImage>
#include <QRectF>

#include <array>
#include <utility>
#include <vector>

namespace datagen::art
{

// A sheet's cells are 60 x 60, 12 to a row; the face of a block is `face`
// in the cell's own pixels.
struct SheetFaces {
    QImage sheet; // ARGB32
    QRectF face;
};

// The game's board face and the room board's, in a cell.
QRectF gameSheetFace();
QRectF roomSheetFace();

// Outer rim of the face, in pixels from its edge, that no face's picture may
// touch: the selection frame and the hover rim are drawn there.
constexpr double FrameBand = 2.6;

// The cell over a mid grey board, shrunk to 30 x 30 pixels, the size of a
// tile on a small window; one value per pixel and channel.
std::vector<int> smallFace(const SheetFaces& s, int cell);
// How many of the 900 pixels of two small faces differ clearly (by more
// than 48 in some channel): the difference a player sees at board size.
int smallFaceDistance(const std::vector<int>& a, const std::vector<int>& b);

// At 30 pixels a tile, faces of one set that differ in fewer than 45 of the
// 900 pixels were hard to pair by eye (two blue ensigns, Colombia and
// Ecuador, two crests of one outline in near colours); the closest pairs
// above it (the traditional set's one and two characters with their
// figures) read at a glance.
constexpr int LeastSmallFaceDistance = 45;

// The first two faces (1 to 36) of a sheet closer than that, or {0, 0}.
std::pair<int, int> alikeFaces(const SheetFaces& s);

// The picture of a cell's face against the block beneath it: the contrast
// ratio (as for text, 1 to 21) that the outer two pixels of the picture's
// outline reach against the block's colour there, taken at the 75th
// percentile so the soft edge pixels do not decide it.
// 0 when the face has no picture.
double outlineContrast(const SheetFaces& s, int cell);

// Which of a cell's 60 x 60 pixels belong to the face's picture: those that
// differ from the block, with the block-coloured parts they enclose (a white
// sail inside a red hull), row by row.
std::vector<bool> pictureMask(const SheetFaces& s, int cell);

// The largest difference (in any channel) between the frame band of two
// cells' faces: 0 when neither picture reaches into the band.
int frameBandDifference(const SheetFaces& s, int cellA, int cellB);

// A drawing's signature: the picture's pixels without the block and without
// the outline's outer two pixels (which follow the block's colour), on 12 x 12
// blocks, so the same drawing on any block gives nearly the same numbers.
using DrawingSignature = std::array<float, 12 * 12 * 4>;
DrawingSignature drawingSignature(const SheetFaces& s, int cell);
// True when two signatures are the same drawing.
bool sameDrawing(const DrawingSignature& a, const DrawingSignature& b);

} // namespace datagen::art
