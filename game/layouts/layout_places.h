#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace quilmar
{

// One tile place of a layout: grid column and row in half-tile units, layer
// from 1 at the bottom.
struct LayoutPlace {
    int Col = 0;
    int Row = 0;
    int Layer = 0;
    friend bool operator==(const LayoutPlace&, const LayoutPlace&) = default;
};
using LayoutPlaces = std::vector<LayoutPlace>;

// A run of Count tiles on one row and layer, at columns Col, Col + 2, ...;
// placed by one PlaceTileRow call. A table layout is a run of 1 per triple.
struct LayoutRun {
    std::int8_t Col = 0;
    std::int8_t Row = 0;
    std::int8_t Layer = 0;
    std::int8_t Count = 0;
};

// The tile places of runs, in placement order.
LayoutPlaces ExpandRuns(std::span<const LayoutRun> runs);

// The places where the anchor of a tile may lie so that every cell the free
// rule reads stays inside BoardGrid and the tag's fields keep their widths:
// columns 1-38, rows 0-39, layers 1-9.
inline constexpr int MinLayoutColumn = 1, MaxLayoutColumn = 38;
inline constexpr int MinLayoutRow = 0, MaxLayoutRow = 39;
inline constexpr int MinLayoutLayer = 1, MaxLayoutLayer = 9;

constexpr bool PlaceInRange(int col, int row, int layer)
{
    return col >= MinLayoutColumn && col <= MaxLayoutColumn && row >= MinLayoutRow && row <= MaxLayoutRow &&
           layer >= MinLayoutLayer && layer <= MaxLayoutLayer;
}
constexpr bool PlaceInRange(const LayoutPlace& place)
{
    return PlaceInRange(place.Col, place.Row, place.Layer);
}

} // namespace quilmar
