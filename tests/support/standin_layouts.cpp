/*
 * Builds test boards without layout tables. Faces are dealt in a fixed cycle into the shuffle
 * order. BuildLayout then places tiles in that order as centred rectangles, one per layer, until
 * the layout's tile count is reached. placeTile sets a tile's tag, cell, pixel position, grid cell
 * and drawing order, and it is shared by both builders. HandLayouts skips the shuffle and puts its
 * listed tiles on images 1..n.
 */
#include "standin_layouts.h"

#include "common/tile_looks.h"

#include <algorithm>
#include <array>

namespace quilmar
{

namespace
{

// Board origin and grid unit in pixels, as the expansion-pack layouts use them.
constexpr double OriginX = 56.0;
constexpr double OriginY = 23.0;
constexpr double GridUnit = 30.49;
constexpr int LayerShift = 7;

struct Block {
    int width; // tiles
    int height;
};

// The block areas add up to the count. For 72 that is 40+18+8+6, and for the default 288 it is
// 112+84+60+24+8.
std::vector<Block> blocksFor(int count)
{
    switch (count) {
    case 72:
        return {{8, 5}, {6, 3}, {4, 2}, {3, 2}};
    case 144:
        return {{12, 6}, {10, 4}, {8, 3}, {4, 2}};
    case 216:
        return {{14, 8}, {12, 6}, {8, 3}, {4, 2}};
    default:
        return {{14, 8}, {12, 7}, {10, 6}, {8, 3}, {4, 2}};
    }
}

// Twelve layouts share a group. Layouts 1-12 give 0, 13 gives 1, and anything past 120 is clamped
// to 9.
int groupOf(int layoutNumber)
{
    return std::clamp((layoutNumber - 1) / 12, 0, 9);
}

// Faces cycle 1..FaceCount over the images, and each image is put back in its own order slot.
void resetFaces(BoardModel& board)
{
    for (int i = 1; i <= BoardModel::TileCount; ++i) {
        const int face = (i - 1) % FaceCount + 1;
        Tile& tile = board.imgTile[i];
        tile.Tag = TileTag::unplaced(face).text();
        tile.PictureCell = tileCell(face, TileLook::Normal);
        board.TileOrder[i] = static_cast<std::int16_t>(i);
    }
}

// Only the first count images are shown, capped at the board's tile count.
void showFirst(BoardModel& board, int count)
{
    for (int i = 1; i <= std::min(count, BoardModel::TileCount); ++i)
        board.imgTile[i].Visible = true;
}

} // namespace

void StandInLayouts::placeTile(BoardModel& board, int index, int face, int column, int row, int layer)
{
    if (!BoardModel::isTileIndex(index))
        return;
    Tile& tile = board.imgTile[index];
    tile.Tag = TileTag{face, column, row, layer}.text();
    tile.PictureCell = tileCell(face, TileLook::Normal);
    // Each layer above the first moves a tile 7 pixels right and up. For column 14, row 10, layer
    // 2, Left = 56+426.86-30+7 = 459.86 and Top = 23+304.9-30-7 = 290.9.
    const double shift = LayerShift * (layer - 1);
    tile.Left = static_cast<float>(OriginX + GridUnit * column - 30 + shift);
    tile.Top = static_cast<float>(OriginY + GridUnit * row - 30 - shift);
    board.Grid.set(column, row, layer, 1);
    board.bringToFront(index);
    ++board.TilesLeft;
}

QString StandInLayouts::LayoutName(int absoluteLayout) const
{
    // Numbers wrap every 120, with 120 and 240 both giving "Layout 120" and 121 giving "Layout 1".
    return QStringLiteral("Layout %1").arg(absoluteLayout % 120 == 0 ? 120 : absoluteLayout % 120);
}

int StandInLayouts::GetLayoutGroup(int layoutNumber) const
{
    return groupOf(layoutNumber);
}

int StandInLayouts::layoutTileCount(const CurrentLayout& layout) const
{
    // Every layout of sets above 2 counts 216 tiles, whatever its group.
    if (layout.LayoutSet > 2)
        return 216;
    static constexpr std::array<int, 10> counts = {72, 144, 144, 144, 144, 144, 216, 216, 216, 288};
    return counts[groupOf(layout.LayoutNumber)];
}

void StandInLayouts::ResetTileFaces(BoardModel& board)
{
    resetFaces(board);
}

bool StandInLayouts::BuildLayout(BoardModel& board, const CurrentLayout& layout)
{
    // TilesLeft restarts at zero because each placeTile call adds one.
    board.TilesLeft = 0;
    const int count = layoutTileCount(layout);
    int layer = 1;
    for (const Block& block : blocksFor(count)) {
        // Centred on column 14 and row 10, the middle of the board.
        const int firstColumn = 15 - block.width;
        const int firstRow = 11 - block.height;
        for (int r = 0; r < block.height; ++r)
            for (int c = 0; c < block.width; ++c) {
                // NextSlot goes on from where the caller left it. Building stops once it passes
                // the count, even in the middle of a block.
                if (board.NextSlot > count)
                    return true;
                // The image comes from the shuffled order and keeps its dealt face.
                const int index = board.TileOrder[board.NextSlot];
                placeTile(board, index, board.imgTile[index].face(), firstColumn + 2 * c, firstRow + 2 * r, layer);
                ++board.NextSlot;
            }
        ++layer;
    }
    return true;
}

void StandInLayouts::ShowLayoutTiles(BoardModel& board, const CurrentLayout& layout)
{
    showFirst(board, layoutTileCount(layout));
}

QString HandLayouts::LayoutName(int absoluteLayout) const
{
    return QStringLiteral("Hand %1").arg(absoluteLayout);
}

int HandLayouts::GetLayoutGroup(int layoutNumber) const
{
    return groupOf(layoutNumber);
}

void HandLayouts::ResetTileFaces(BoardModel& board)
{
    resetFaces(board);
}

bool HandLayouts::BuildLayout(BoardModel& board, const CurrentLayout&)
{
    board.TilesLeft = 0;
    for (std::size_t k = 0; k < tiles_.size() && k < BoardModel::TileCount; ++k) {
        const HandTile& t = tiles_[k];
        // Hand tile k goes to image k+1, and NextSlot advances once per tile so it matches what
        // was placed.
        StandInLayouts::placeTile(board, static_cast<int>(k) + 1, t.face, t.column, t.row, t.layer);
        ++board.NextSlot;
    }
    return true;
}

void HandLayouts::ShowLayoutTiles(BoardModel& board, const CurrentLayout&)
{
    showFirst(board, static_cast<int>(tiles_.size()));
}

} // namespace quilmar
