#pragma once

#include "game/shell/shell_state.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace quilmar
{

// The constant tables that start-up fills once and nothing changes later.

// InitNameTables: TileSetName(0..71) and BackgroundName(0..71), the names of
// the 72 built-in tile sets (three chooser pages of 24) and backgrounds.
// Pack entries of TileSetName, filled earlier, are left alone.
void InitNameTables(std::span<std::string, ShellState::TileSetNameCount> TileSetName,
                    std::span<std::string, ShellState::BackgroundNameCount> BackgroundName);

// "Jan" to "Dec" at 1 to 12; entry 0 empty.
using MonthNameTable = std::array<std::string, 13>;
MonthNameTable makeMonthNames();

// The profile graph's colour of player slots 0 to 10, as 0xRRGGBB.
using GraphColorTable = std::array<std::uint32_t, 11>;
GraphColorTable makeGraphColors();

// Points of a high-score place: RankPointBase(class 1..4, place 1..10), with
// m = 3, 5, 7, 9 for the classes: place 1 is worth 15 m, place p is m (11 - p).
std::int16_t RankPointBase(int layoutClass, int place);

// RankPoints(layout 0..120, place 0..10): for layouts 1-12, 13-72, 73-108 and
// 109-120 (classes 1 to 4) the class's points; row and column 0 stay 0.
using RankPointTable = std::array<std::array<std::int16_t, 11>, 121>;
RankPointTable makeRankPoints();

} // namespace quilmar
