#pragma once

#include "game/layouts/layout_builder.h"
#include "game/layouts/layout_places.h"

#include <string>
#include <vector>

namespace quilmar
{

// The board picture box the tiles are placed in, and the size of a tile
// image (61 x 61, the board's step between neighbours).
inline constexpr int BoardWidth = 976, BoardHeight = 650;
inline constexpr int TileExtent = 61;

// What is wrong with a layout, for the data generator and its tests. A
// dealt layout needs only the range check (the load refuses the rest); the
// shipped layouts keep all of these.
struct LayoutFaults {
    int outOfRange = 0;  // places outside columns 1-38, rows 0-39, layers 1-9
    int overlapping = 0; // two tiles of one layer closer than a tile apart
    int unsupported = 0; // tiles above layer 1 resting on no tile of the layer below
    int offScreen = 0;   // tiles not wholly on picBoard at the layout's origin
    bool wrongCount = false;
    bool clean() const { return !outOfRange && !overlapping && !unsupported && !offScreen && !wrongCount; }
    std::string describe() const;
};

LayoutFaults CheckLayout(const LayoutPlaces& places, const BoardOrigin& origin, int expectedTiles);

} // namespace quilmar
