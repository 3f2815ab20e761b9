#pragma once

// The player list of the lobby or the room: the entries, sorted by score in a
// room and by first places in the lobby, and the pages of ten. One instance,
// part of the client's state.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace quilmar::online
{

inline constexpr int PlayerSlots = 1000;    // Players(1 to 1000)
inline constexpr int PlayerListSlots = 251; // the list uses slots 1-251
inline constexpr int PlayerRowsShown = 10;  // rows of a page
inline constexpr int PageBoxCount = 10;     // imgRoom_List(1 to 10)
inline constexpr int Top10Places = 10;

struct Player {
    std::string Name; // trimmed; "" marks a free slot
    std::int32_t Score = 0;
    std::int32_t Credits = 0;
    std::int32_t Experience = 0;
    std::uint8_t Country = 0;
    std::int32_t Wins = 0;
    std::uint8_t Absent = 0; // 1: a Top-10 entry of a player no longer in the room
};

struct PlayerListState {
    // Slots 1-1000 (index 0 unused and never written).
    std::vector<Player> Players = std::vector<Player>(PlayerSlots + 1);
    int PlayerListCount = 0;
    int OwnPage = 0;    // page of the own entry, 0 when not listed
    int ViewedPage = 0; // page shown
    std::int32_t OwnCredits = 0;
};

} // namespace quilmar::online
