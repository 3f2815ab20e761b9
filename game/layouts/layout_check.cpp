/*
 * Finds faults in a list of layout places and names them. CheckLayout counts each kind of fault
 * into LayoutFaults, and describe turns the counts into text such as "2 out of range, 1 off
 * screen", or "clean" when there are none.
 */
#include "layout_check.h"

#include <cstdlib>
#include <map>
#include <tuple>

namespace quilmar
{

std::string LayoutFaults::describe() const
{
    std::string text;
    auto add = [&](const char* what, int count) {
        if (count > 0)
            text += std::string(text.empty() ? "" : ", ") + std::to_string(count) + " " + what;
    };
    add("out of range", outOfRange);
    add("overlapping", overlapping);
    add("unsupported", unsupported);
    add("off screen", offScreen);
    if (wrongCount)
        text += std::string(text.empty() ? "" : ", ") + "wrong tile count";
    return text.empty() ? "clean" : text;
}

LayoutFaults CheckLayout(const LayoutPlaces& places, const BoardOrigin& origin, int expectedTiles)
{
    LayoutFaults faults;
    faults.wrongCount = static_cast<int>(places.size()) != expectedTiles;
    std::map<int, std::vector<LayoutPlace>> byLayer;
    for (const LayoutPlace& place : places) {
        // An out-of-range place is counted once and kept out of the position, overlap and support
        // checks.
        if (!PlaceInRange(place)) {
            ++faults.outOfRange;
            continue;
        }
        byLayer[place.Layer].push_back(place);
        const double left = TileLeft(origin, place.Col, place.Layer);
        const double top = TileTop(origin, place.Row, place.Layer);
        // The tile's 61-pixel square must lie wholly inside the 976 x 650 board.
        if (left < 0 || top < 0 || left + TileExtent > BoardWidth || top + TileExtent > BoardHeight)
            ++faults.offScreen;
    }
    auto overlaps = [](const LayoutPlace& a, const LayoutPlace& b) {
        // A tile spans two grid units each way, so tiles closer than 2 in both column and row
        // overlap.
        return std::abs(a.Col - b.Col) < 2 && std::abs(a.Row - b.Row) < 2;
    };
    for (const auto& [layer, tiles] : byLayer) {
        // Each pair is counted once, since j starts above i.
        for (std::size_t i = 0; i < tiles.size(); ++i)
            for (std::size_t j = i + 1; j < tiles.size(); ++j)
                if (overlaps(tiles[i], tiles[j]))
                    ++faults.overlapping;
        if (layer == 1)
            continue;
        const auto below = byLayer.find(layer - 1);
        for (const LayoutPlace& tile : tiles) {
            bool resting = false;
            // When the layer below holds no tile at all, every tile of this layer counts as
            // unsupported.
            if (below != byLayer.end())
                for (const LayoutPlace& under : below->second)
                    resting = resting || overlaps(tile, under);
            if (!resting)
                ++faults.unsupported;
        }
    }
    return faults;
}

} // namespace quilmar
