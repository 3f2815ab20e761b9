// The lobby and the real room game joined through their bridge: entering a
// room deals its level, a reset of the room disables the board until the
// game button, leaving clears it, and the room game's wins reach the lobby's
// experience and the player list's credits.

#include "client/rooms/room_game_bridge.h"
#include "room_game_fakes.h"
#include "rooms_fakes.h"

#include "common/random_range.h"
#include "tests/support/scripted_random.h"

#include <gtest/gtest.h>

#include <memory>

namespace quilmar::test
{
namespace
{

class LobbyRoomGameTest : public testing::Test
{
  protected:
    LobbyRoomGameTest()
    {
        bridge.attach(game, rooms);
        board->Layouts.LevelName[300] = "Pyramid";
        testing_rooms::writeLevel(board->Layouts, 300, testing_rooms::spacedTiles(4));
        std::vector<RoomFields> all(24);
        all[2] = {12, 500, 300, 4};
        rooms.lobby.HandleLobbyState(lobbyStateMessage(all));
    }

    int tilesShown() const
    {
        int shown = 0;
        for (int i = 1; i <= online::RoomBoardState::TileCount; ++i)
            shown += board->tile(i).Visible ? 1 : 0;
        return shown;
    }

    FakeClientShell shell;
    online::RoomGameBridge bridge{shell};
    std::unique_ptr<online::RoomBoardState> board = std::make_unique<online::RoomBoardState>();
    ScriptedRandom random;
    online::RoomGame game{*board, bridge, random};
    online::LobbyState lobbyState;
    online::PlayerListState listState;
    online::ChatState chatState;
    online::OnlineRooms rooms{lobbyState, listState, chatState, bridge, shell};
};

TEST_F(LobbyRoomGameTest, EnteringARoomDealsItsLevelAndLeavingClearsTheBoard)
{
    rooms.lobby.EnterRoom(3);
    EXPECT_EQ(board->CurrentLevel, 300);
    EXPECT_EQ(board->TileSetRoom, 3);
    EXPECT_EQ(board->GameInProgress, 1);
    EXPECT_EQ(tilesShown(), 4);
    EXPECT_EQ(rooms.lobby.screen().RoomName, "Pyramid");

    rooms.lobby.ToLobbyPressed(online::ButtonLeft);
    EXPECT_EQ(board->GameInProgress, 0);
    EXPECT_EQ(tilesShown(), 0);
    EXPECT_EQ(shell.sent.size(), 2u); // the two room changes; a dropped game sends no score
}

TEST_F(LobbyRoomGameTest, AResetOfTheRoomDisablesTheBoardUntilTheGameButton)
{
    rooms.lobby.EnterRoom(3);
    rooms.lobby.HandleRoomReset(fixtures::bytes({21, 3}) + "0300" + "20");
    EXPECT_TRUE(game.boardDisabled());
    EXPECT_EQ(tilesShown(), 4); // the tiles stay, taking no clicks
    game.NewOrEndGame(online::ButtonLeft);
    EXPECT_FALSE(game.boardDisabled());
}

TEST_F(LobbyRoomGameTest, TheRoomGameReadsAndChangesTheLobbysExperienceAndTheOwnCredits)
{
    rooms.players.HandlePlayerList(playerList({playerRecord("Zarek", 77, 6)}));
    rooms.lobby.EnterRoom(3);
    EXPECT_EQ(bridge.RoomExperience(), 12);
    bridge.SetRoomExperience(7);
    EXPECT_EQ(rooms.lobby.screen().RoomExp, "7");
    EXPECT_EQ(lobbyState.Rooms[3].Experience, 7);
    EXPECT_EQ(bridge.OwnCredits(), 6);
    bridge.SetOwnCredits(5);
    EXPECT_EQ(listState.OwnCredits, 5);
    EXPECT_EQ(bridge.ListedOwnScore(), 77);
    shell.ownName = "zarek"; // the listed score needs the exact name
    EXPECT_EQ(bridge.ListedOwnScore(), std::nullopt);
}

TEST_F(LobbyRoomGameTest, TheRoomGamesPointerHidesTheLobbyCursorOnlyInTheLobby)
{
    rooms.lobby.MoveLobbyCursor(4);
    game.ClearHover();
    EXPECT_FALSE(rooms.lobby.screen().CursorShown);
    EXPECT_EQ(bridge.LevelName(0), "");
    EXPECT_EQ(bridge.LevelName(3001), "");
}

} // namespace
} // namespace quilmar::test
