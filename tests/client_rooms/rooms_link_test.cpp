// The lobby, player list and chat behind the real server link, on a port
// driven by hand: what the server sends reaches the rules through the link's
// cutter and dispatch, and what the rules send leaves through the link.

#include "client/shell/server_link.h"
#include "rooms_fakes.h"
#include "tests/client_support/fake_tcp_port.h"
#include "tests/client_support/hand_bytes.h"
#include "tests/client_support/link_fakes.h"

#include <gtest/gtest.h>

namespace quilmar::test
{
namespace
{

using fixtures::wire;

// The shell as the program wires it to the link: sends and the two link
// timers go to the ServerLink; the rest is recorded.
class LinkedShell : public FakeClientShell
{
  public:
    void SendToServer(const Message& msg) override { link->SendToServer(msg); }
    void EnableConnectCheck() override { link->tmrConnect_Check.setEnabled(true); }
    void StartLobbyInfoDelay() override { link->tmrLobbyInfo_Delay.setEnabled(true); }
    online::ServerLink* link = nullptr;
};

class RoomsLinkTest : public testing::Test
{
  protected:
    RoomsLinkTest()
    {
        shell.link = &link;
        window.fields.txtMain_Name = "Zarek";
        window.fields.txtMain_Pass = "pw";
        link.ConnectToServer(online::PurposeLogIn);
        port.answerConnect(TcpPort::StatusConnected);
        link.tmrLobbyInfo_Delay.tick();
        port.sent.clear();
    }

    std::vector<RoomFields> lobbyRooms() const
    {
        std::vector<RoomFields> rooms(24);
        for (int n = 1; n <= 24; ++n)
            rooms[static_cast<std::size_t>(n - 1)] = {n, 30 * n, n, n};
        return rooms;
    }

    LinkedShell shell;
    FakeRoomGame game;
    online::LinkState linkState;
    online::ChatState chatState;
    online::PlayerListState listState;
    online::LobbyState lobbyState;
    online::OnlineRooms rooms{lobbyState, listState, chatState, game, shell};
    fixtures::FakeLinkWindow window;
    fixtures::FakeTcpPort port;
    online::ServerLink link{linkState, port, rooms, rooms, window, Timer::Mode::Manual, Timer::Mode::Manual};
};

TEST_F(RoomsLinkTest, ALobbyStateAndAChatLineInOneArrivalBothReachTheirHandlers)
{
    port.arrive(wire(lobbyStateMessage(lobbyRooms()) + chatLine(150, 2, "Ann", "hello") +
                     playerList({playerRecord("Zarek", 0, 12, 0, 3, 4)})));
    link.tmrQuietGap.tick(); // until then the chat line's text might hold the list's bytes
    EXPECT_EQ(rooms.lobby.screen().Cells[24].Name, "Level 24");
    EXPECT_EQ(rooms.lobby.screen().Cells[3].Clock, "1H");
    EXPECT_TRUE(link.tmrConnect_Check.isEnabled());
    EXPECT_EQ(shell.mainWindowShown, 1);
    EXPECT_EQ(rooms.chat.screen().Rows[1].Text, "     hello");
    EXPECT_EQ(listState.OwnCredits, 12);
    EXPECT_EQ(rooms.players.screen().Rows[1].Score, "4");
}

TEST_F(RoomsLinkTest, EnteringAndLeavingARoomGoOutThroughTheLinkWithTheDelayedLobbyRequest)
{
    port.arrive(wire(lobbyStateMessage(lobbyRooms())));
    link.tmrQuietGap.tick(); // the lobby's Top 10 digits end with the quiet gap
    rooms.lobby.EnterRoom(5);
    rooms.lobby.ToLobbyPressed(online::ButtonLeft);
    ASSERT_EQ(port.sent.size(), 2u);
    EXPECT_EQ(port.sent[0], wire(fixtures::bytes({0x68, 0x01, 0x00, 0x05})));
    EXPECT_EQ(port.sent[1], wire(fixtures::bytes({0x68, 0x01, 0x05, 0xFE})));
    EXPECT_TRUE(link.tmrLobbyInfo_Delay.isEnabled());
    link.tmrLobbyInfo_Delay.tick();
    ASSERT_EQ(port.sent.size(), 3u);
    EXPECT_EQ(port.sent[2], wire(fixtures::bytes({200, 1})));
}

TEST_F(RoomsLinkTest, ALostConnectionShowsTheServersRedLineWithItsSound)
{
    port.arrive(wire(lobbyStateMessage(lobbyRooms())));
    link.tmrQuietGap.tick(); // the lobby's Top 10 digits end with the quiet gap
    port.loseConnection();
    link.tmrConnect_Check.tick();
    EXPECT_EQ(rooms.chat.screen().Rows[3].Name, "SERVER: ");
    EXPECT_EQ(rooms.chat.screen().Rows[3].NameColor, online::rgb(255, 65, 0));
    EXPECT_EQ(shell.sounds, std::vector<std::string>({"Error"}));
}

} // namespace
} // namespace quilmar::test
