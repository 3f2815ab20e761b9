#pragma once

#include "common/board_grid.h"

#include <cstdint>
#include <vector>

namespace quilmar
{

// Anchors of one level by grid cell, for the neighbour look-ups of the level
// checks, the search for a clearing order and the careful player: the tile
// number at each anchor, -1 where there is none.
class AnchorIndex
{
  public:
    int at(int x, int y, int z) const { return BoardGrid::inside(x, y, z) ? cells_[index(x, y, z)] : -1; }
    void set(int x, int y, int z, int tile)
    {
        if (BoardGrid::inside(x, y, z))
            cells_[index(x, y, z)] = static_cast<std::int16_t>(tile);
    }
    // Whether a tile of layer z covers any cell of the tile area at (x, y).
    bool overlapsAt(int x, int y, int z) const
    {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (at(x + dx, y + dy, z) >= 0)
                    return true;
        return false;
    }

  private:
    static constexpr int Columns = BoardGrid::MaxColumn - BoardGrid::MinColumn + 1;
    static constexpr int Rows = BoardGrid::MaxRow - BoardGrid::MinRow + 1;
    static constexpr int Layers = BoardGrid::MaxLayer - BoardGrid::MinLayer + 1;
    static constexpr int index(int x, int y, int z)
    {
        return ((z - BoardGrid::MinLayer) * Rows + (y - BoardGrid::MinRow)) * Columns + (x - BoardGrid::MinColumn);
    }
    std::vector<std::int16_t> cells_ = std::vector<std::int16_t>(Columns * Rows * Layers, -1);
};

} // namespace quilmar
