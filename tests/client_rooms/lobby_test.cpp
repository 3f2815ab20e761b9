// The lobby rules: the lobby state and its updates, the clocks, the bars, the
// frame under the pointer, entering and leaving rooms with their delays, the
// full-room rule, a room reset, the controls' descriptions, and messages that
// are short or out of range.

#include "rooms_fakes.h"

#include <gtest/gtest.h>

#include <functional>

namespace quilmar::test
{
namespace
{

using online::rgb;

// A fresh RoomsRig per test drives online::Lobby; the tests read back what its fake shell, fake
// game, chat and state objects recorded.
class LobbyTest : public testing::Test
{
  protected:
    // A lobby of 24 rooms: room n plays level 100 n with 10 + n experience,
    // n players and 60 n minutes left; room 7 is full, room 8 full with the
    // player's Top-10 place.
    std::vector<RoomFields> rooms() const
    {
        // RoomFields are experience, minutes, level, players and the Top-10 flag. Room 5, for
        // example, gets experience 15, 300 minutes, level 500 and 5 players, which is why entering
        // it later shows "Level 5OO", "15" and "5H".
        std::vector<RoomFields> all;
        for (int n = 1; n <= 24; ++n)
            all.push_back({10 + n, 60 * n, 100 * n, n == 7 || n == 8 ? 100 : n, n == 8 ? 1 : 0});
        return all;
    }
    // Most tests call this first, so every room has a level, a clock and a count before anything
    // is entered or pressed.
    void arrive() { lobby.HandleLobbyState(lobbyStateMessage(rooms())); }
    const online::RoomCellScreen& cell(int room) const { return lobby.screen().Cells[room]; }

    RoomsRig rig;
    online::Lobby& lobby = rig.lobby;
};

TEST_F(LobbyTest, ALobbyStateDrawsEveryRoomAndShowsTheMainWindowOnce)
{
    // The full-screen step runs only when the shell reports full screen on, so the flag is set
    // before the first lobby state.
    rig.shell.fullScreenOn = true;
    arrive();
    EXPECT_EQ(cell(1).Name, "Level 1OO");
    EXPECT_EQ(cell(10).Exp, "2O");
    EXPECT_EQ(cell(24).Name, "Level 24OO");
    // Room 3 has 180 minutes, more than an hour, so the clock shows whole hours; room 1's 60
    // minutes are still shown as minutes, in red. Digits of zero are drawn as the letter O.
    EXPECT_EQ(cell(3).Clock, "3H");
    EXPECT_EQ(cell(1).Clock, "6OM");
    EXPECT_EQ(cell(1).ClockColor, rgb(255, 80, 80));
    // Up to 25 players the bar is exactly as wide as the count.
    EXPECT_EQ(cell(5).BarWidth, 5);
    EXPECT_EQ(cell(5).BarColor, rgb(225, 225, 0));
    EXPECT_EQ(cell(7).BarColor, rgb(225, 0, 0));
    EXPECT_EQ(cell(8).BarColor, rgb(225, 0, 0)); // the lobby's own drawing counts a Top-10 room as full too
    EXPECT_TRUE(cell(8).Top10Background);
    EXPECT_FALSE(cell(7).Top10Background);
    EXPECT_EQ(rig.shell.mainWindowShown, 1);
    EXPECT_EQ(rig.shell.connectChecks, 1);
    EXPECT_EQ(rig.shell.fullScreenEntered, 1);

    // A second full lobby state redraws the cells but must not show the main window's full-screen
    // step again; the state keeps FullScreenApplied so it runs once.
    arrive();
    EXPECT_EQ(rig.shell.fullScreenEntered, 1); // applied once a run
    EXPECT_EQ(rig.lobbyState.FullScreenApplied, 1);
}

TEST_F(LobbyTest, TheTrailingDigitsDecideTheTop10MarksNotTheRecordsOwn)
{
    // The message has a two-byte header, then the room records, then one trailing digit per room,
    // 24 in all with room 1 first. The record byte at offset 15 of room 1 and the matching
    // trailing digit are set to disagree.
    Message msg = lobbyStateMessage(rooms());
    msg[2 + 15] = '1';          // room 1's record says Top 10 ...
    msg[msg.size() - 24] = '0'; // ... its trailing digit says not
    lobby.HandleLobbyState(msg);
    EXPECT_EQ(rig.lobbyState.Rooms[1].Top10, 0);
    EXPECT_EQ(rig.lobbyState.Rooms[8].Top10, 1);
}

TEST_F(LobbyTest, AClockSyncCountsTheRoomsAnHourApartAroundTheDay)
{
    arrive();
    struct Case {
        int minutes;
        std::string clock;
        online::RgbColor color;
    };
    // Sixty minutes or less show minutes in red; from 61 the clock shows whole hours rounded down
    // in cyan, so 61 gives "1H" and 1400 gives "23H". Zero minutes still shows "OM".
    for (const Case& c :
         {Case{1400, "23H", rgb(0, 255, 255)}, Case{60, "6OM", rgb(255, 80, 80)}, Case{61, "1H", rgb(0, 255, 255)},
          Case{600, "1OH", rgb(0, 255, 255)}, Case{1440, "24H", rgb(0, 255, 255)}, Case{0, "OM", rgb(255, 80, 80)}}) {
        // The payload is room 1's minutes in four digits.
        lobby.HandleClockSync(fixtures::bytes({210, 1}) + digits(c.minutes, 4));
        EXPECT_EQ(cell(1).Clock, c.clock) << c.minutes;
        EXPECT_EQ(cell(1).ClockColor, c.color) << c.minutes;
    }
    // The other rooms follow an hour apart and wrap around the day. From 1400 for room 1, room 2
    // gets 1460 - 1440 = 20, room 3 gets 80, and room 24 gets 1400 + 23 * 60 = 2780 - 1440 = 1340.
    lobby.HandleClockSync(fixtures::bytes({210, 1}) + "1400");
    EXPECT_EQ(rig.lobbyState.Rooms[2].Minutes, 20);
    EXPECT_EQ(rig.lobbyState.Rooms[3].Minutes, 80);
    EXPECT_EQ(rig.lobbyState.Rooms[24].Minutes, 1340);
    EXPECT_EQ(cell(2).Clock, "2OM");
}

TEST_F(LobbyTest, BarsGrowAPixelPastTwentyFiveAndFiftyAndStopAtAFullRoom)
{
    struct Case {
        int players, width;
    };
    // Past 25 players one pixel is added, and past 50 a second one, so 26 gives 27 and 51 gives
    // 53. The width stops at 102, reached at 100 players, so 255 still gives 102.
    for (const Case c : {Case{0, 0}, Case{25, 25}, Case{26, 27}, Case{51, 53}, Case{100, 102}, Case{255, 102}})
        EXPECT_EQ(online::BarWidth(c.players), c.width) << c.players;
}

TEST_F(LobbyTest, RoomCountsRedrawOnlyTheBarsAndKeepAFullTop10RoomYellow)
{
    arrive();
    std::string counts;
    for (int n = 1; n <= 24; ++n)
        counts += digits(n == 8 ? 100 : n == 9 ? 999 : 40, 3);
    // The clock is changed and read before the counts arrive, so the final check proves a counts
    // message leaves the clocks as they were.
    lobby.HandleClockSync(fixtures::bytes({210, 1}) + "0030"); // clocks change ...
    const std::string clock = cell(1).Clock;
    lobby.HandleRoomCounts(fixtures::bytes({22, 1}) + counts);
    EXPECT_EQ(cell(1).BarWidth, 41);
    // Unlike the lobby-state drawing, the counts redraw keeps a full room that holds a Top-10
    // place yellow.
    EXPECT_EQ(cell(8).BarColor, rgb(225, 225, 0));
    EXPECT_EQ(cell(9).BarWidth, 102); // a count past the room's size shows a full bar
    EXPECT_EQ(cell(9).BarColor, rgb(225, 0, 0));
    EXPECT_EQ(cell(1).Clock, clock);
}

TEST_F(LobbyTest, EnteringRoomFiveAndLeavingSendTheRoomChangesWithTheirDelays)
{
    arrive();
    lobby.LobbyControlPressed(online::LobbyControl::Thumb, 5, online::ButtonLeft);
    ASSERT_EQ(rig.shell.sent.size(), 1u);
    // The last two bytes are the room left and the room entered; entering from the lobby sends 0
    // first.
    EXPECT_EQ(rig.shell.sent[0], fixtures::bytes({0x68, 0x01, 0x00, 0x05}));
    EXPECT_EQ(rig.lobbyState.CurrentRoom, 5);
    EXPECT_FALSE(lobby.screen().LobbyShown);
    EXPECT_EQ(rig.game.TileSetRoom, 5);
    EXPECT_EQ(rig.game.CurrentLevel, 500);
    EXPECT_EQ(lobby.screen().RoomName, "Level 5OO");
    EXPECT_EQ(lobby.screen().RoomExp, "15");
    EXPECT_EQ(lobby.screen().RoomNum, "5");
    EXPECT_EQ(lobby.screen().RoomClock, "5H");
    EXPECT_EQ(lobby.screen().RoomClockColor, rgb(0, 255, 255));
    // Entering a room presses the game's new-or-end button once with button 1.
    EXPECT_EQ(rig.game.newOrEndButtons, std::vector<int>({1}));
    EXPECT_TRUE(lobby.screen().ToLobbyDelayRunning);
    // The leave delay starts at once, yet the first room entered can be left while it runs.
    EXPECT_TRUE(lobby.screen().ToLobbyEnabled); // the first room can be left at once

    lobby.ToLobbyPressed(online::ButtonLeft);
    ASSERT_EQ(rig.shell.sent.size(), 2u);
    // Leaving sends the room number followed by 0xFE. Leaving also starts the lobby-info delay
    // once, stops the game, clears the selection and clears the board.
    EXPECT_EQ(rig.shell.sent[1], fixtures::bytes({0x68, 0x01, 0x05, 0xFE}));
    EXPECT_EQ(rig.shell.lobbyInfoDelays, 1);
    EXPECT_EQ(rig.lobbyState.CurrentRoom, 0);
    EXPECT_TRUE(lobby.screen().LobbyShown);
    EXPECT_EQ(rig.game.GameInProgress, 0);
    EXPECT_EQ(rig.game.IsTileSelected, 0);
    EXPECT_EQ(rig.game.cleared, 1);
    EXPECT_FALSE(lobby.screen().ToLobbyEnabled);

    // The room-entry delay blocks re-entry until tmrTo_Room_Delay_Timer fires.
    lobby.EnterRoom(6); // within the two seconds: ignored without a word
    EXPECT_EQ(rig.shell.sent.size(), 2u);
    EXPECT_EQ(rig.newestLine(), "");
    lobby.tmrTo_Room_Delay_Timer();
    lobby.EnterRoom(6);
    EXPECT_EQ(rig.shell.sent.back(), fixtures::bytes({0x68, 0x01, 0x00, 0x06}));

    // From the second room on, leaving is refused until tmrTo_Lobby_Delay_Timer fires. A right
    // press then only describes the button and sends nothing.
    lobby.ToLobbyPressed(online::ButtonLeft); // the second room can be left only after its delay
    EXPECT_EQ(rig.shell.sent.size(), 3u);
    lobby.tmrTo_Lobby_Delay_Timer();
    lobby.ToLobbyPressed(online::ButtonRight);
    EXPECT_EQ(rig.newestLine(), "Info: Go back to lobby");
    lobby.ToLobbyPressed(online::ButtonLeft);
    EXPECT_EQ(rig.shell.sent.back(), fixtures::bytes({0x68, 0x01, 0x06, 0xFE}));
}

TEST_F(LobbyTest, AFullRoomRefusesWithItsLineAndTheErrorSoundUnlessThePlayerHoldsATop10Place)
{
    arrive();
    // Room 7 holds 100 players without a Top-10 place, so entry is refused. Nothing is sent, the
    // room stays 0, and an info line and the Error sound are given.
    lobby.EnterRoom(7);
    EXPECT_TRUE(rig.shell.sent.empty());
    EXPECT_EQ(rig.newestLine(), "Info: Room is full");
    EXPECT_EQ(rig.shell.sounds, std::vector<std::string>({"Error"}));
    EXPECT_EQ(rig.lobbyState.CurrentRoom, 0);

    // Room 8 is just as full, but its Top-10 flag lets the player in.
    lobby.EnterRoom(8);
    EXPECT_EQ(rig.lobbyState.CurrentRoom, 8);
}

TEST_F(LobbyTest, EnteringAndLeavingClearTheChatLog)
{
    arrive();
    rig.chat.AddInfoLine("before");
    lobby.EnterRoom(2);
    EXPECT_EQ(rig.newestLine(), "");
    rig.chat.AddInfoLine("inside");
    lobby.ToLobbyPressed(online::ButtonLeft);
    EXPECT_EQ(rig.newestLine(), "");
}

TEST_F(LobbyTest, AResetOfTheCurrentRoomTellsThePlayerDisablesTheBoardAndClearsTheScores)
{
    arrive();
    lobby.EnterRoom(3);
    // The arguments after the score are credits, experience, country, wins and an absent flag;
    // Ann, Bob and Cid are marked absent.
    rig.players.HandlePlayerList(
        playerList({playerRecord("Ann", 90, 0, 0, 0, 0, 1), playerRecord("Bob", 80, 0, 0, 0, 0, 1),
                    playerRecord("Zarek", 70), playerRecord("Cid", 60, 0, 0, 0, 0, 1)}));
    // The header carries the room number, 3 here, followed by a four-digit level and a two-digit
    // experience.
    lobby.HandleRoomReset(fixtures::bytes({21, 3}) + "2750" + "45");
    EXPECT_EQ(rig.newestLine(), "Game: 24 hour challenge for this room is over!! Congratulations for all the Top 1O "
                                "players here Room will now be reset!");
    EXPECT_EQ(rig.shell.sounds.back(), "RoomReset");
    EXPECT_EQ(rig.game.CurrentLevel, 2750);
    EXPECT_TRUE(rig.game.disabled);
    EXPECT_EQ(lobby.screen().RoomName, "Level 275O");
    EXPECT_EQ(lobby.screen().RoomExp, "45");
    // The reset drops the absent entries and zeroes the score of the only one left.
    EXPECT_EQ(rig.listState.PlayerListCount, 1);
    EXPECT_EQ(rig.listState.Players[1].Name, "Zarek");
    EXPECT_EQ(rig.listState.Players[1].Score, 0);
    EXPECT_EQ(rig.lobbyState.Rooms[3].Minutes, 180); // the clock is not touched

    lobby.ToLobbyPressed(online::ButtonLeft);
    EXPECT_FALSE(rig.game.disabled); // leaving enables the board again
}

TEST_F(LobbyTest, AResetOfAnotherRoomChangesOnlyItsRecordWhileThePlayerIsInARoom)
{
    arrive();
    lobby.EnterRoom(3);
    const std::string shownName = cell(4).Name;
    // A reset of room 4 while the player is in room 3 stores the new level, but the lobby cell is
    // not redrawn and the player's board is left alone.
    lobby.HandleRoomReset(fixtures::bytes({21, 4}) + "0009" + "30");
    EXPECT_EQ(rig.lobbyState.Rooms[4].Level, 9);
    EXPECT_EQ(cell(4).Name, shownName);
    EXPECT_FALSE(rig.game.disabled);
    EXPECT_EQ(rig.game.CurrentLevel, 300);
}

TEST_F(LobbyTest, TheFrameFollowsThePointerInBlackOverAFullRoom)
{
    arrive();
    int changes = 0;
    // The callback counts redraws so the test can show that moving to another control of the same
    // room draws nothing.
    lobby.addOnChanged([&] { ++changes; });
    lobby.LobbyControlMoved(online::LobbyControl::Name, 3);
    EXPECT_TRUE(lobby.screen().CursorShown);
    EXPECT_EQ(lobby.screen().CursorRoom, 3);
    EXPECT_EQ(lobby.screen().CursorColor, rgb(255, 255, 255));
    lobby.LobbyControlMoved(online::LobbyControl::Bar, 3);
    EXPECT_EQ(changes, 1); // another control of the same room does not redraw the frame
    lobby.LobbyControlMoved(online::LobbyControl::Cursor, 7);
    // Room 7 is full, so the frame turns black over it; over other rooms it is white.
    EXPECT_EQ(lobby.screen().CursorColor, rgb(0, 0, 0));
    // The lobby panel passes room 0, and that hides the frame.
    lobby.LobbyControlMoved(online::LobbyControl::Panel, 0);
    EXPECT_FALSE(lobby.screen().CursorShown);
    lobby.LobbyControlMoved(online::LobbyControl::Clock, 2);
    lobby.ClearHover();
    EXPECT_FALSE(lobby.screen().CursorShown);
    // ClearHover hides the lobby frame and also clears the game's hover once.
    EXPECT_EQ(rig.game.hoverCleared, 1);
}

TEST_F(LobbyTest, RightPressesDescribeTheLobbysControls)
{
    using online::LobbyControl;
    arrive();
    struct Case {
        LobbyControl control;
        int room;
        std::string line;
    };
    for (const Case& c : {Case{LobbyControl::Thumb, 2, "Info: Marine Life Tile Set"},
                          Case{LobbyControl::Thumb, 24, "Info: Fashion Tile Set"},
                          Case{LobbyControl::RoomNumber, 1, "Info: Room number"},
                          Case{LobbyControl::Exp, 1, "Info: Experience points earned the next time you win this level"},
                          Case{LobbyControl::Name, 1, "Info: Name of current level being played in this room"},
                          Case{LobbyControl::Clock, 1, "Info: Time remaining before room resets with a new level"},
                          Case{LobbyControl::Bar, 20, "Info: Number of players in this game room is 2O"},
                          Case{LobbyControl::Panel, 0, "Info: Lobby containing rooms which you may choose from"},
                          Case{LobbyControl::ExitLobby, 0, "Info: Exit to Windows"}}) {
        lobby.LobbyControlPressed(c.control, c.room, online::ButtonRight);
        EXPECT_EQ(rig.newestLine(), c.line);
    }
    rig.chat.ClearChatLog();
    // A right press on the frame cursor writes no line, and button 0 does nothing at all.
    lobby.LobbyControlPressed(LobbyControl::Cursor, 1, online::ButtonRight);
    lobby.LobbyControlPressed(LobbyControl::Thumb, 1, 0); // a middle press does nothing
    EXPECT_EQ(rig.newestLine(), "");
    EXPECT_TRUE(rig.shell.sent.empty());
    lobby.LobbyControlPressed(LobbyControl::ExitLobby, 0, online::ButtonLeft);
    EXPECT_EQ(rig.shell.shutDowns, 1);
    // Tile sets are named for rooms 1 to 24; 25 gives an empty name.
    EXPECT_EQ(online::TileSetName(9), "Asia");
    EXPECT_EQ(online::TileSetName(25), "");
}

TEST_F(LobbyTest, ShortAndOutOfRangeMessagesAreDroppedOrClamped)
{
    arrive();
    const online::LobbyState before = rig.lobbyState;
    struct Case {
        const char* what;
        Message msg;
        void (online::Lobby::*handler)(const Message&);
    };
    const Message full = lobbyStateMessage(rooms());
    // Every case here is short or names a room outside 1 to 24. Each must leave every room's
    // level, count and Top-10 flag as they were.
    for (const Case& c :
         {Case{"short lobby state", full.substr(0, 409), &online::Lobby::HandleLobbyState},
          Case{"empty lobby state", fixtures::bytes({20}), &online::Lobby::HandleLobbyState},
          Case{"short Top-10 flags", fixtures::bytes({19, 1}) + "1111", &online::Lobby::HandleRoomTop10Flags},
          Case{"reset of room 0", fixtures::bytes({21, 0}) + "0005" + "10", &online::Lobby::HandleRoomReset},
          Case{"reset of room 25", fixtures::bytes({21, 25}) + "0005" + "10", &online::Lobby::HandleRoomReset},
          Case{"reset of room 255", fixtures::bytes({21, 255}) + "0005" + "10", &online::Lobby::HandleRoomReset},
          Case{"short room counts", fixtures::bytes({22, 1}) + "005", &online::Lobby::HandleRoomCounts}}) {
        // Not (lobby.*c.handler)(c.msg): GCC 12 under -fsanitize=vptr works
        // out the checked fixture pointer only on the branch for a virtual
        // member and reads it unset on the other.
        std::invoke(c.handler, lobby, c.msg);
        for (int n = 1; n <= 24; ++n) {
            EXPECT_EQ(rig.lobbyState.Rooms[n].Level, before.Rooms[n].Level) << c.what;
            EXPECT_EQ(rig.lobbyState.Rooms[n].PlayerCount, before.Rooms[n].PlayerCount) << c.what;
            EXPECT_EQ(rig.lobbyState.Rooms[n].Top10, before.Rooms[n].Top10) << c.what;
        }
    }
    // The dropped lobby states never reach the main-window step either, so it is still counted
    // once.
    EXPECT_EQ(rig.shell.mainWindowShown, 1);

    // Levels outside 1-3000 keep the room's level; minutes past a day show a day.
    std::vector<RoomFields> odd = rooms();
    // Levels 0 and 3001 fall outside 1 to 3000, and minutes of 9999 are more than a day.
    odd[0].level = 0;
    odd[1].level = 3001;
    odd[2].minutes = 9999;
    lobby.HandleLobbyState(lobbyStateMessage(odd));
    EXPECT_EQ(rig.lobbyState.Rooms[1].Level, 100);
    EXPECT_EQ(rig.lobbyState.Rooms[2].Level, 200);
    EXPECT_EQ(cell(3).Clock, "24H");
    // A reset with a level out of range keeps the old level 400 but still takes the new experience
    // of 10.
    lobby.HandleRoomReset(fixtures::bytes({21, 4}) + "9999" + "10");
    EXPECT_EQ(rig.lobbyState.Rooms[4].Level, 400);
    EXPECT_EQ(rig.lobbyState.Rooms[4].Experience, 10);
    lobby.HandleClockSync(fixtures::bytes({210, 1}) + "9999");
    EXPECT_EQ(cell(1).Clock, "24H");
}

TEST_F(LobbyTest, LobbyDeparturesAndCountsAreIgnoredInARoom)
{
    arrive();
    rig.players.HandlePlayerList(playerList({playerRecord("Zarek", 0), playerRecord("Ann", 0)}));
    lobby.EnterRoom(1);
    // Inside a room the lobby's departure and count messages are dropped. The departure is code
    // 215 with a bare name; the counts are 72 nines.
    lobby.HandleLobbyPlayerLeft(fixtures::bytes({215, 1}) + "Ann");
    lobby.HandleRoomCounts(fixtures::bytes({22, 1}) + std::string(72, '9'));
    EXPECT_EQ(rig.listState.PlayerListCount, 2);
    EXPECT_EQ(rig.lobbyState.Rooms[1].PlayerCount, 1);
    lobby.ToLobbyPressed(online::ButtonLeft);
    // Back in the lobby, the departure matches Ann in another letter case and with a trailing
    // space, so the list drops to one entry.
    lobby.HandleLobbyPlayerLeft(fixtures::bytes({215, 1}) + "ann ");
    EXPECT_EQ(rig.listState.PlayerListCount, 1);
}

} // namespace
} // namespace quilmar::test
