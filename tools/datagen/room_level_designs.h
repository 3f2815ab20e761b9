#pragma once

#include "client/rooms/room_level_rules.h"

#include <string>
#include <vector>

namespace datagen::rooms {

// One designed room level: its tiles in slot order (lower layers first),
// its name (at most 12 characters) and what it was designed from (for the
// generator's summary).
struct DesignedLevel {
    quilmar::RoomLevel tiles;
    std::string name;
    std::string design;
};

// The 3000 room levels, entry 0 being level 1; the same at every run. Every
// level passes CheckLevel and has a clearing order; no two names are alike.
// Throws std::runtime_error naming a level that could not be designed.
std::vector<DesignedLevel> DesignRoomLevels();

} // namespace datagen::rooms
