#pragma once

#include "client/rooms/room_level_rules.h"

#include <string>
#include <vector>

namespace datagen::rooms
{

// One designed room level: its tiles in slot order (lower layers first),
// its name (at most 12 characters), what it was designed from and how many
// Shuffles the simple player needed to clear its check deal (for the
// generator's summary).
struct DesignedLevel {
    quilmar::RoomLevel tiles;
    std::string name;
    std::string design;
    int checkShuffles = 0;
};

// The 3000 room levels, entry 0 being level 1; the same at every run. Every
// level fills all 288 slots, passes CheckLevel, has a clearing order, and a
// deal of it with a seed of its own is cleared by the simple player with a
// few Shuffles at most; no two names are alike.
// Throws std::runtime_error naming a level that could not be designed.
std::vector<DesignedLevel> DesignRoomLevels();

} // namespace datagen::rooms
