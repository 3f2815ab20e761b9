#pragma once

#include "client/rooms/room_level_rules.h"

#include <string>
#include <vector>

namespace datagen::rooms
{

// One designed room level: its tiles in slot order (lower layers first),
// its name (at most 12 characters), what it was designed from, how many
// Shuffles the simple player needed to clear its check deal, how many of
// its deals the careful player cleared without one and how many faces show
// at the deal (for the generator's summary).
struct DesignedLevel {
    quilmar::RoomLevel tiles;
    std::string name;
    std::string design;
    int checkShuffles = 0;
    int carefulDealsCleared = 0;
    int carefulDeals = 0;
    int facesInView = 0;
    int redesigns = 0; // designs refused as a repeat, a near twin or one more level on a floor used up
};

struct RoomLevelSet {
    std::vector<DesignedLevel> levels;
    double twinCheckSeconds = 0; // spent comparing levels for near twins
};

// The 3000 room levels, entry 0 being level 1; the same at every run. Every
// level fills all 288 slots, passes CheckLevel, has no stray stack and a
// clearing order, a deal of it with a seed of its own is cleared by the
// simple player with a few Shuffles at most, and the careful player who sees
// only the faces in view clears most of its deals without a Shuffle. No two
// levels look alike, moved or mirrored, no two share more than
// MostSharedTiles tiles lined up by their outlines, no floor outline stands
// under more than MostLevelsOfOneFloor levels, no two read as one design
// (LevelView::looksLike; all in room_level_twins.h), no shape is drawn for
// more than MostLevelsOfOneShape levels, no two names are alike, and a name
// says what the floor shows or names no shape (LevelOutlineNouns).
// Throws std::runtime_error naming a level that could not be designed.
RoomLevelSet DesignRoomLevels();

// A shape that suits the board (broad, with many faces in view) would win
// most plans it meets and come back level after level, each a little moved,
// stretched or raised otherwise: a player who meets a zigzag or a crown
// again and again sees one design. No shape (a picture or a figure, however
// many times it stands side by side) is drawn for more than this many
// levels; the organic shapes and the letters are each a shape of their own.
inline constexpr int MostLevelsOfOneShape = 60;

} // namespace datagen::rooms
