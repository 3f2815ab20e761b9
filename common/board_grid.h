#pragma once

#include <array>
#include <cstdint>

namespace quilmar
{

// The occupancy grid of a board in half-tile units: a tile anchored at
// (x, y, z) covers columns x, x+1 and rows y, y+1 of layer z. The anchor cell
// holds 1 while the tile is on the board; every other cell holds 0.
class BoardGrid
{
  public:
    static constexpr int MinColumn = -1, MaxColumn = 40;
    static constexpr int MinRow = -1, MaxRow = 40;
    static constexpr int MinLayer = 0, MaxLayer = 10;

    // Where a tile may be anchored so that every cell the free rule reads lies
    // inside the grid.
    static constexpr int MinAnchorColumn = 1, MaxAnchorColumn = 38;
    static constexpr int MinAnchorRow = 0, MaxAnchorRow = 39;
    static constexpr int MinAnchorLayer = 0, MaxAnchorLayer = 9;

    static constexpr bool inside(int x, int y, int z)
    {
        return x >= MinColumn && x <= MaxColumn && y >= MinRow && y <= MaxRow && z >= MinLayer && z <= MaxLayer;
    }
    static constexpr bool isAnchorPlace(int x, int y, int z)
    {
        return x >= MinAnchorColumn && x <= MaxAnchorColumn && y >= MinAnchorRow && y <= MaxAnchorRow &&
               z >= MinAnchorLayer && z <= MaxAnchorLayer;
    }

    // Reads a cell; a cell outside the grid reads as 0.
    std::int16_t at(int x, int y, int z) const { return inside(x, y, z) ? cells_[index(x, y, z)] : 0; }

    // Writes a cell; a write outside the grid is dropped rather than landing
    // in a neighbouring cell.
    void set(int x, int y, int z, std::int16_t value)
    {
        if (inside(x, y, z))
            cells_[index(x, y, z)] = value;
    }

    void clear() { cells_.fill(0); }

    // The free rule: a tile is blocked when a tile lies beside it on both the
    // left and the right (one row either way counts), or when any tile of the
    // layer above overlaps it. Only cells holding exactly 1 count; the tile's
    // own anchor is not part of the test.
    bool isFree(int x, int y, int z) const;

  private:
    static constexpr int Columns = MaxColumn - MinColumn + 1;
    static constexpr int Rows = MaxRow - MinRow + 1;
    static constexpr int Layers = MaxLayer - MinLayer + 1;
    static constexpr int index(int x, int y, int z)
    {
        return ((z - MinLayer) * Rows + (y - MinRow)) * Columns + (x - MinColumn);
    }

    std::array<std::int16_t, Columns * Rows * Layers> cells_{};
};

} // namespace quilmar
