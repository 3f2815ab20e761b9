#pragma once

#include <cstdint>

namespace quilmar
{

// Layouts in a set: the absolute layout number is LayoutSet x LayoutsPerSet +
// LayoutNumber.
inline constexpr int LayoutsPerSet = 120;

// The layout being played, as the board knows it: its set and its number in
// the set. The layouts subsystem's state (LayoutState) is built on it with
// the tables, names and random modes; the board reads these two, and a deal
// in a random mode chooses the number.
struct CurrentLayout {
    std::int16_t LayoutSet = 0;    // 0-2 built in, pack k is k + 2
    std::int32_t LayoutNumber = 1; // 1 to 120 within the set
};

} // namespace quilmar
