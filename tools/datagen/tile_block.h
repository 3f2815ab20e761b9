#pragma once

// The block a face is drawn on: its place in the 60 x 60 cell, its edge and
// its three looks. The block's footprint (face and edge) is exactly as wide
// and as high as the board's step from one tile to the next, so neighbours
// touch whatever order they are drawn in; the edge below and left of the face
// is as deep as one layer's shift, so a tile stacked on another hides that
// tile's face and lines up with the faces of its neighbours.

#include <QColor>
#include <QPainter>
#include <QRectF>

namespace datagen::art
{

struct TileGeometry {
    QRectF block; // the footprint in the cell: face and edge
    double edge;  // depth of the edge, to the left of and below the face

    QRectF face() const
    {
        return QRectF(block.left() + edge, block.top(), block.width() - edge, block.height() - edge);
    }
    // Where a face's picture goes: the face less a margin for its rim.
    QRectF symbolBox() const;
};

// The game's board: neighbours 60.98 pixels apart, layers 7 pixels right and
// up; a tile image shows the cell stretched to 61 x 61, so the block fills
// the cell and its edge is 7 of those 61 pixels.
TileGeometry gameTileGeometry();
// The online client's room board: neighbours 54.98 pixels apart, layers 6
// pixels right and up, the cell shown as it is: the block takes the lower
// left 55 x 55 pixels, the rest of the cell stays see-through.
TileGeometry roomTileGeometry();

// The material of a tile set's blocks.
struct TileBody {
    QColor face;
    QColor faceLow;
    QColor side; // the back layer of the edge
    bool dark = false;
};

enum class Look { Normal, Hover, Selected };

// The block in its look, without the face's picture.
void drawBlock(QPainter& p, const TileGeometry& geometry, const TileBody& body, Look look);
// Laid over the face after its picture, so the whole tile reads as picked.
void drawSelection(QPainter& p, const TileGeometry& geometry, const TileBody& body);

} // namespace datagen::art
