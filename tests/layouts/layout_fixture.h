#pragma once

#include "game/layouts/layout_group.h"
#include "game/layouts/layout_places.h"
#include "game/layouts/layout_tables.h"

#include <vector>

namespace quilmar::testing
{

// A layout of `tiles` distinct in-range places: rows of fourteen, ten rows a
// layer. `shift` moves every tile so two layouts can be told apart.
inline LayoutPlaces gridLayout(int tiles, int shift = 0)
{
    LayoutPlaces places;
    for (int i = 0; i < tiles; ++i)
        places.push_back({1 + 2 * (i % 14) + shift, 2 * ((i / 14) % 10), 1 + i / 140});
    return places;
}

// One set's layouts, entry 0 unused, each with its group's tile count (216
// for a pack set).
inline std::vector<LayoutPlaces> gridSet(bool pack, int shift = 0)
{
    std::vector<LayoutPlaces> layouts(LayoutsPerSet + 1);
    for (int layout = 1; layout <= LayoutsPerSet; ++layout)
        layouts[layout] = gridLayout(pack ? 216 : GroupTileCount(GetLayoutGroup(layout)), shift);
    return layouts;
}

} // namespace quilmar::testing
