#pragma once

#include "client/rooms/room_level_rules.h"

#include <algorithm>
#include <initializer_list>

namespace quilmar
{

// A level drawn row by row ('#' a floor tile, anything else none) from
// column 3, row 1 of the board, with a tile on layer 1 on each floor tile of
// the rows listed in `raised`.
inline RoomLevel DrawnFloor(std::initializer_list<const char*> rows, std::initializer_list<int> raised = {})
{
    RoomLevel tiles, upper;
    int j = 0;
    for (const char* row : rows) {
        for (int i = 0; row[i] != '\0'; ++i)
            if (row[i] == '#') {
                tiles.push_back({3 + 2 * i, 1 + 2 * j, 0});
                if (std::find(raised.begin(), raised.end(), j) != raised.end())
                    upper.push_back({3 + 2 * i, 1 + 2 * j, 1});
            }
        ++j;
    }
    tiles.insert(tiles.end(), upper.begin(), upper.end());
    return tiles;
}

} // namespace quilmar
