/*
 * Applies BoardGrid's free rule to the tile anchored at (x, y, z). Every neighbour is read through
 * at(), so cells beyond the grid count as empty.
 */
#include "board_grid.h"

namespace quilmar
{

bool BoardGrid::isFree(int x, int y, int z) const
{
    auto occupied = [&](int cx, int cy, int cz) { return at(cx, cy, cz) == 1; };

    bool left = false, right = false;
    for (int dy = -1; dy <= 1; ++dy) {
        left = left || occupied(x - 2, y + dy, z);
        right = right || occupied(x + 2, y + dy, z);
    }
    if (left && right)
        return false;

    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (occupied(x + dx, y + dy, z + 1))
                return false;
    return true;
}

} // namespace quilmar
