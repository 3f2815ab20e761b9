#pragma once

// A recording host for the room game, and hand-made levels: the rules and
// the room view are driven against these without a server or a chat.

#include "client/rooms/room_game.h"
#include "client/rooms/room_game_host.h"

#include <optional>
#include <string>
#include <vector>

namespace quilmar::testing_rooms
{

using quilmar::online::Message;

class RecordingRoomHost final : public quilmar::online::RoomGameHost
{
  public:
    void SendToServer(const Message& msg) override { sent.push_back(msg); }
    void AddGameLine(const std::string& text) override { gameLines.push_back(text); }
    void AddInfoLine(const std::string& text) override { infoLines.push_back(text); }
    void PlaySoundEffect(const std::string& name) override { sounds.push_back(name); }
    int OwnCredits() const override { return credits; }
    void SetOwnCredits(int value) override { credits = value; }
    std::optional<int> ListedOwnScore() const override { return listedScore; }
    int RoomExperience() const override { return experience; }
    void SetRoomExperience(int value) override
    {
        experience = value;
        ++experienceShown;
    }
    void HideLobbyCursor() override { ++lobbyCursorHidden; }

    void forget()
    {
        sent.clear();
        gameLines.clear();
        infoLines.clear();
        sounds.clear();
    }

    std::vector<Message> sent;
    std::vector<std::string> gameLines;
    std::vector<std::string> infoLines;
    std::vector<std::string> sounds;
    int credits = 0;
    std::optional<int> listedScore;
    int experience = 0;
    int experienceShown = 0;
    int lobbyCursorHidden = 0;
};

// One slot of a hand-written level: column, row and layer in the layout
// file's bytes (x = 0 leaves the slot empty).
struct Slot {
    int x = 0;
    int y = 0;
    int z = 0;
};

// Writes level L of the layouts: the places in order, the rest empty.
inline void writeLevel(quilmar::RoomLayouts& layouts, int L, const std::vector<Slot>& places)
{
    const std::size_t first = static_cast<std::size_t>(L - 1) * quilmar::RoomLevelBytes;
    std::fill_n(layouts.LayoutData.begin() + static_cast<std::ptrdiff_t>(first), quilmar::RoomLevelBytes, 0);
    std::size_t at = first;
    for (const Slot& s : places) {
        layouts.LayoutData[at++] = static_cast<std::uint8_t>(s.x);
        layouts.LayoutData[at++] = static_cast<std::uint8_t>(s.y);
        layouts.LayoutData[at++] = static_cast<std::uint8_t>(s.z);
    }
}

// A row of tiles on layer 0, each a whole tile apart from the next (only the
// two ends are free while the row is longer than two).
inline std::vector<Slot> tileRow(int count, int row = 10, int firstColumn = 2)
{
    std::vector<Slot> places;
    for (int i = 0; i < count; ++i)
        places.push_back({firstColumn + 2 * i, row, 0});
    return places;
}

// Tiles that are all free: each alone, two columns of gap on each side.
inline std::vector<Slot> spacedTiles(int count, int row = 10)
{
    std::vector<Slot> places;
    for (int i = 0; i < count; ++i)
        places.push_back({2 + 4 * (i % 9), row + 4 * (i / 9), 0});
    return places;
}

} // namespace quilmar::testing_rooms
