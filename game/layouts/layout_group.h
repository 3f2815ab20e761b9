#pragma once

#include "game/layouts/layout_state.h"

#include <cstdint>

namespace quilmar
{

// The group of a layout number within a set: (Layout - 1) div 12 for 1 to
// 120, else 0. The one home of this rule; the play, layouts and records code
// all classify layouts through it.
std::int16_t GetLayoutGroup(std::int32_t Layout);

// Whether a set is an expansion pack's (every layout has 216 tiles there).
constexpr bool IsPackSet(int layoutSet)
{
    return layoutSet >= BuiltInSets;
}

// Tiles of a layout: 72 / 144 / 216 / 288 by group in the built-in sets, 216
// for every layout of a pack set. This is the count that is shuffled, placed
// and shown.
int LayoutTileCount(int layoutSet, std::int32_t layoutNumber);
inline int LayoutTileCount(const LayoutState& state)
{
    return LayoutTileCount(state.LayoutSet, state.LayoutNumber);
}

// Tiles of every layout of a built-in group (0-9).
int GroupTileCount(int group);

// LayoutSet x 120 + LayoutNumber: the index of names, origins, won and lost
// counts. 0 when the pair lies outside sets 0-24 and layouts 1-120, so a
// caller never indexes past the 3000 entries.
int AbsoluteLayoutNumber(int layoutSet, std::int32_t layoutNumber);
inline int AbsoluteLayoutNumber(const LayoutState& state)
{
    return AbsoluteLayoutNumber(state.LayoutSet, state.LayoutNumber);
}

} // namespace quilmar
