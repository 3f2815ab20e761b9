#pragma once

// The room game's rules on a hand-written level, with a recording host and
// scripted randomness. With no numbers scripted every draw is 0, so the
// deal's shuffle leaves TileOrder as 1..288 and the k-th placed tile is
// image k with face ((k - 1) mod 36) + 1.

#include "room_game_fakes.h"

#include "client/rooms/room_game.h"
#include "common/random_range.h"
#include "tests/support/scripted_random.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace quilmar::testing_rooms
{

class RoomGameFixture : public testing::Test
{
  protected:
    static constexpr int Level = 5;
    static constexpr int Room = 3;

    // Deals `places` as level 5 in room 3 through the game button; `faces`,
    // when given, then replace the faces of images 1, 2, ... (the deal's own
    // faces otherwise), and the free pairs are counted again.
    void deal(const std::vector<Slot>& places, const std::vector<int>& faces = {})
    {
        writeLevel(state->Layouts, Level, places);
        state->CurrentLevel = Level;
        state->TileSetRoom = Room;
        game.NewOrEndGame(1);
        if (!faces.empty()) {
            for (std::size_t i = 0; i < faces.size(); ++i) {
                online::RoomTileImage& image = state->tile(static_cast<int>(i) + 1);
                image.Tag.face = faces[i];
                game.SetTilePicture(static_cast<int>(i) + 1, online::LookNormal);
            }
            game.CountFreePairs();
        }
        host.forget();
    }

    int look(int tile) const
    {
        const online::RoomTileImage& image = state->tile(tile);
        return image.PictureCell < 0 ? -1 : (image.PictureCell - (image.face() - 1)) / 36;
    }

    std::unique_ptr<online::RoomBoardState> state = std::make_unique<online::RoomBoardState>();
    RecordingRoomHost host;
    ScriptedRandom random;
    online::RoomGame game{*state, host, random};
};

} // namespace quilmar::testing_rooms
