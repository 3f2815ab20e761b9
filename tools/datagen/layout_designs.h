#pragma once

#include "game/layouts/layout_places.h"

#include <string>
#include <vector>

namespace datagen::layouts
{

// One designed layout: its tiles in placement order (lowest layer first),
// the origin code that centres it on the board, and its name.
struct DesignedLayout {
    quilmar::LayoutPlaces places;
    std::string origin; // "XXYY"
    std::string name;
};

// The three built-in sets, designed once per run and the same every run:
// entry [set][layout], layout 1-120 (entry 0 unused). Every layout has its
// group's tile count, lies on the board at its origin, keeps one layer's
// tiles apart, rests every upper tile on the layer below and is symmetric.
// Set "A"'s coded layouts carry their own runs expanded (the table entries
// the game never reads) and a centring origin.
const std::vector<std::vector<DesignedLayout>>& BuiltInLayouts();

// The layouts of the test expansion pack: 120 layouts of 216 tiles each,
// placed at the pack origin.
const std::vector<DesignedLayout>& TestPackLayouts();

} // namespace datagen::layouts
