#pragma once

#include "client/rooms/room_level_rules.h"
#include "common/board_grid.h"

#include <string>
#include <vector>

namespace quilmar
{

// Plays a clearing order on the shared board grid, independently of the
// search that found it: every pair must be two different tiles still on the
// board and both free at that moment, and the order must take every tile.
// Returns what went wrong, or "" when the order clears the level.
inline std::string ReplayClearingOrder(const RoomLevel& tiles, const ClearingOrder& order)
{
    BoardGrid grid;
    std::vector<bool> onBoard(tiles.size(), true);
    for (const RoomTile& t : tiles)
        grid.set(t.x, t.y, t.z, 1);
    for (std::size_t step = 0; step < order.size(); ++step) {
        const auto [a, b] = order[step];
        const auto at = [&](int n) { return n >= 0 && n < static_cast<int>(tiles.size()) && onBoard[n]; };
        if (a == b || !at(a) || !at(b))
            return "step " + std::to_string(step) + " takes a tile that is not on the board";
        for (const int n : {a, b})
            if (!grid.isFree(tiles[n].x, tiles[n].y, tiles[n].z))
                return "step " + std::to_string(step) + " takes blocked tile " + std::to_string(n);
        for (const int n : {a, b}) {
            grid.set(tiles[n].x, tiles[n].y, tiles[n].z, 0);
            onBoard[n] = false;
        }
    }
    if (order.size() * 2 != tiles.size())
        return std::to_string(tiles.size() - order.size() * 2) + " tiles left";
    return "";
}

} // namespace quilmar
