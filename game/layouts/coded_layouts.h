#pragma once

#include "game/layouts/layout_places.h"

#include <span>

namespace quilmar
{

// Twelve layouts of set "A" are part of the program rather than of its table
// file: 14, 15, 19, 25, 36, 39, 40, 43, 49, 53, 54 and 60, each 144 tiles
// placed run by run, layer by layer from the lowest.
bool IsCodedLayout(int layoutSet, int layoutNumber);

// The runs of a coded layout of set "A" in placement order; empty for any
// other layout number.
std::span<const LayoutRun> CodedLayoutRuns(int layoutNumber);

} // namespace quilmar
