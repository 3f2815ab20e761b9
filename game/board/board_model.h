#pragma once

#include "common/board_grid.h"
#include "common/tile_tag.h"

#include <array>
#include <cstdint>
#include <string>

namespace quilmar
{

// One tile image of the board as the rules see it. The window mirrors these
// fields onto its imgTile controls; the rules never touch a widget.
struct Tile {
    std::string Tag = "0000000"; // its TileTag text
    bool Visible = false;
    float Left = 0.0f; // pixels within picBoard, as the builder computed them
    float Top = 0.0f;
    int PictureCell = -1; // the tile-sheet cell its picture shows; -1 none
    int DrawOrder = 0;    // higher is drawn over lower

    int face() const { return (Tag.size() >= 2) ? (Tag[0] - '0') * 10 + (Tag[1] - '0') : 0; }

    // The tag's fields; a tag that is not seven digits reads as all zeros,
    // which no rule takes for a tile on the board (column 0 is never an anchor).
    TileTag tag() const { return TileTag::parse(Tag).value_or(TileTag{}); }

    // Rewrites characters 1-2 (the face) and keeps the place.
    void setFace(int newFace)
    {
        if (newFace < 0 || newFace > 99 || Tag.size() != TileTag::Length)
            return;
        Tag[0] = static_cast<char>('0' + newFace / 10);
        Tag[1] = static_cast<char>('0' + newFace % 10);
    }
};

// The board model: the 289 tile images (element 0 is the scratch image that
// is never a tile), the occupancy grid, and the deal's placement order.
struct BoardModel {
    static constexpr int TileCount = 288;

    std::array<Tile, TileCount + 1> imgTile{};
    BoardGrid Grid;                                      // BoardGrid
    std::array<std::int16_t, TileCount + 1> TileOrder{}; // entries 1..288
    std::int16_t NextSlot = 1;
    std::int16_t TilesLeft = 0;
    int drawCounter = 0;

    // Brings a tile to the front of the board's drawing order.
    void bringToFront(int index) { imgTile[index].DrawOrder = ++drawCounter; }

    // Tile indices 1 to 288; element 0 is the scratch image.
    static constexpr bool isTileIndex(int index) { return index >= 1 && index <= TileCount; }

    // A tile is on the board while its image is visible and its anchor cell holds 1.
    bool onBoard(int index) const
    {
        if (!isTileIndex(index) || !imgTile[index].Visible)
            return false;
        const TileTag t = imgTile[index].tag();
        return Grid.at(t.column, t.row, t.layer) == 1;
    }
};

} // namespace quilmar
