#pragma once

// The lobby's state: the 24 rooms as the server last told them, the room the
// player is in and whether the saved full-screen choice has been applied. One
// instance, part of the client's state.

#include <array>
#include <cstdint>

namespace quilmar::online
{

inline constexpr int LobbyRoomCount = 24;
inline constexpr int RoomCapacity = 100; // a room with 100 players is full
inline constexpr int FirstLevel = 1;
inline constexpr int LastLevel = 3000;

struct Room {
    std::int16_t Reserved = 0;
    std::uint8_t Experience = 0; // points the next win of the room's level earns
    std::int16_t Minutes = 0;    // minutes left until the room's reset
    std::int16_t Level = 0;      // 1 to 3000
    std::uint8_t PlayerCount = 0;
    std::uint8_t Top10 = 0; // 1: the player holds a Top-10 place in the room
};

struct LobbyState {
    // Rooms 1-24 (index 0 unused); all zeros until the first lobby state.
    std::array<Room, LobbyRoomCount + 1> Rooms{};
    std::uint8_t CurrentRoom = 0; // 0 in the lobby, else the room the player is in
    std::uint8_t FullScreenApplied = 0;
};

} // namespace quilmar::online
