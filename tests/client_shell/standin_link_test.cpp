#include "client/shell/server_link.h"

#include "tests/client_support/hand_bytes.h"
#include "tests/client_support/link_fakes.h"
#include "tests/client_support/server_kinds.h"
#include "tests/client_support/standin_server.h"

#include <gtest/gtest.h>

// The server link over a real loopback connection to the stand-in game
// server. The link's timers are ticked by hand, also the quiet gap that ends
// a text message: it is ticked once the server's script has run to its end
// and the client has read every byte of it, when the stream is quiet.

using namespace quilmar;
using namespace quilmar::online;
using fixtures::bytes;
using fixtures::handLobbyState;
using fixtures::logInBytes;
using fixtures::StandinGameServer;
using fixtures::waitUntil;
using fixtures::wire;

namespace
{

const std::string record =
    std::string("Ann        ") + "0000" + "0025" + "001500" + bytes({222}) + "00003" + bytes({0});

// The lobby with one Top 10 place.
std::string lobbyState()
{
    return handLobbyState("000000000000000000000001");
}

class StandinLinkTest : public ::testing::Test
{
  protected:
    StandinLinkTest()
    {
        EXPECT_TRUE(server.listenFor(port));
        fakes.window.fields.txtMain_Name = "Ann";
        fakes.window.fields.txtMain_Pass = "pass1234";
    }

    // Whether the server's script has ended and the client has read all of it.
    bool streamQuiet() const
    {
        return server.finished() && static_cast<qint64>(link.cutter().bytesRead()) == server.sentBytes();
    }
    // Lets the quiet gap (and a hold after it) run out, once the stream is quiet.
    void tickQuietTimers()
    {
        if (!streamQuiet())
            return;
        if (link.tmrQuietGap.isEnabled())
            link.tmrQuietGap.tick();
        else if (link.tmrQuietHold.isEnabled())
            link.tmrQuietHold.tick();
    }
    // Waits until the handlers have been called `count` times.
    bool waitCalls(std::size_t count)
    {
        return waitUntil(
            [&] {
                if (fakes.handlers.calls.size() < count)
                    tickQuietTimers();
                return fakes.handlers.calls.size() >= count;
            },
            10000);
    }
    // Waits until the stream is quiet and every message it holds has been
    // handed out: anything late would show now.
    bool settle()
    {
        if (!waitUntil([&] { return streamQuiet(); }, 10000))
            return false;
        for (int k = 0; k < 4 && (link.tmrQuietGap.isEnabled() || link.tmrQuietHold.isEnabled()); ++k)
            tickQuietTimers();
        return !link.tmrQuietGap.isEnabled() && !link.tmrQuietHold.isEnabled();
    }

    StandinGameServer server;
    SocketTcpPort port;
    fixtures::LinkFakes fakes;
    ServerLink link{fakes.state,        port, fakes.handlers, fakes.chat, fakes.window, Timer::Mode::Manual,
                    Timer::Mode::Manual};
};

TEST_F(StandinLinkTest, SeparateJoinedAndSplitMessagesReachTheirHandlersOnceInOrder)
{
    const std::string chat1 = bytes({150, 2}) + "Bob        " + "hi all";
    const std::string chat2 = bytes({153, 1}) + "Info       " + "second";
    const std::string list = bytes({2, 1}) + record;
    const std::string clock = bytes({210, 0}) + "1400";
    const std::string left = bytes({215, 0}) + "Bob";
    const std::string counts = bytes({22, 0}) + std::string(72, '1');
    const std::string lobby = lobbyState();
    const std::string reset = bytes({21, 5}) + "0150" + "12";
    server.expect(wire(logInBytes))
        .sendSeparately({wire(lobby), wire(list), wire(chat1)})
        .sendJoined({wire(clock), wire(chat2), wire(left), wire(counts)})
        .sendSplit(wire(lobby), {1, 2, 200, 409})
        .sendSplit(wire(chat1), {5, 14})
        .send(wire(reset));

    link.ConnectToServer(PurposeLogIn);
    ASSERT_TRUE(server.waitFinished()) << server.failures().join(QStringLiteral("; ")).toStdString();
    ASSERT_TRUE(waitCalls(10));
    EXPECT_EQ(fakes.handlers.names(),
              (std::vector<std::string>{"HandleLobbyState", "HandlePlayerList", "HandleChatLine", "HandleClockSync",
                                        "HandleChatLine", "HandleLobbyPlayerLeft", "HandleRoomCounts",
                                        "HandleLobbyState", "HandleChatLine", "HandleRoomReset"}));
    const auto& calls = fakes.handlers.calls;
    EXPECT_EQ(calls[0].msg, lobby);
    EXPECT_EQ(calls[2].msg, chat1);
    EXPECT_EQ(calls[4].msg, chat2);
    EXPECT_EQ(calls[5].msg, left);
    EXPECT_EQ(calls[7].msg, lobby);
    EXPECT_EQ(calls[8].msg, chat1);
    EXPECT_EQ(calls[9].msg, reset);
    EXPECT_EQ(fakes.chat.infoLines, std::vector<std::string>{HelpHintLine});
}

TEST_F(StandinLinkTest, UnknownKindsAndShortMessagesAreDroppedWithoutHarm)
{
    const std::string shortFlags = bytes({19, 0}) + "0101";
    const std::string clock = bytes({210, 0}) + "1400";
    const std::string reset = bytes({21, 5}) + "0150" + "12";
    server.expect(wire(logInBytes))
        .sendJoined({wire(bytes({1, 54})), wire(bytes({99, 9, 0, 3})), wire(clock), wire(bytes({1, 50}))})
        .pause(50)
        .sendJoined({wire(shortFlags), wire(reset)})
        .pause(50)
        .send(wire(bytes({0, 0, 0})))
        .pause(50)
        .send(wire(clock));

    link.ConnectToServer(PurposeLogIn);
    ASSERT_TRUE(server.waitFinished());
    ASSERT_TRUE(waitCalls(4));
    ASSERT_TRUE(settle()); // anything late would show now
    // The unknown and short ones, and an account result once the log-in is
    // answered, are skipped, never what follows them.
    EXPECT_EQ(fakes.handlers.calls, (std::vector<fixtures::RecordingHandlers::Call>{
                                        {"HandleAccountResult", bytes({54})},
                                        {"HandleClockSync", clock},
                                        {"HandleRoomReset", reset},
                                        {"HandleClockSync", clock},
                                    }));
    EXPECT_EQ(link.cutter().skipCount(), 4u);
    EXPECT_TRUE(port.isConnected());
}

TEST_F(StandinLinkTest, LobbyRequestFollowsTheLogInEvenAfterAFailureCode)
{
    server.expect(wire(logInBytes)).send(wire(bytes({1, 54}))).expect(wire(bytes({200, 1})));
    link.ConnectToServer(PurposeLogIn);
    ASSERT_TRUE(waitCalls(1));
    EXPECT_EQ(fakes.state.LastMsgCode, 54);
    EXPECT_FALSE(server.finished());
    link.tmrLobbyInfo_Delay.tick(); // two seconds after the connection was made
    ASSERT_TRUE(server.waitFinished()) << server.failures().join(QStringLiteral("; ")).toStdString();
    ASSERT_EQ(server.arrivals().size(), 2u);
    EXPECT_LE(server.arrivals()[0].ms, server.arrivals()[1].ms);
}

TEST_F(StandinLinkTest, RefusedConnectionGivesCode57)
{
    port.setRemotePort(fixtures::refusingPort());
    link.ConnectToServer(PurposeCreateAccount);
    EXPECT_TRUE(fakes.handlers.calls.empty()) << "the result comes as an event";
    ASSERT_TRUE(waitCalls(1));
    EXPECT_EQ(fakes.handlers.calls[0].handler, "HandleAccountResult");
    EXPECT_EQ(fakes.state.LastMsgCode, 57);
}

TEST_F(StandinLinkTest, UnusableHostNameGivesCode57)
{
    port.setRemoteHost(QString());
    link.ConnectToServer(PurposeLogIn);
    EXPECT_TRUE(fakes.handlers.calls.empty());
    ASSERT_TRUE(waitCalls(1));
    EXPECT_EQ(fakes.state.LastMsgCode, 57);
    EXPECT_FALSE(link.tmrLobbyInfo_Delay.isEnabled());
}

TEST_F(StandinLinkTest, ServerClosingAfterTheLobbyEndsTheClient)
{
    // The clock sync ends the lobby's Top 10 digits at once.
    server.expect(wire(logInBytes))
        .sendJoined({wire(lobbyState()), wire(bytes({210, 0}) + "1400")})
        .pause(100)
        .closeConnection();
    link.ConnectToServer(PurposeLogIn);
    ASSERT_TRUE(waitCalls(1));
    link.tmrConnect_Check.setEnabled(true); // as the lobby handler does
    link.tmrConnect_Check.tick();
    EXPECT_TRUE(fakes.chat.chatLines.empty());

    ASSERT_TRUE(waitUntil([&] { return !port.isConnected(); }));
    link.tmrConnect_Check.tick();
    ASSERT_EQ(fakes.chat.chatLines.size(), 1u);
    EXPECT_EQ(fakes.chat.chatLines[0], bytes({0, 0}) + "SERVER     You have lost connection to the Server.");
    EXPECT_TRUE(fakes.window.mainDisabled);
    link.tmrShutDown.tick();
    EXPECT_EQ(fakes.window.shutDowns, 1);
}

TEST_F(StandinLinkTest, EveryByteValuePassesUnchangedBothWays)
{
    QByteArray all;
    for (int code = 0; code <= 255; ++code)
        all.append(static_cast<char>(code));
    server.expect(all).send(all);
    QByteArray arrived;
    QObject::connect(&port, &TcpPort::dataArrived, [&](const QByteArray& data) { arrived += data; });
    QObject::connect(&port, &TcpPort::connectResult, [&](int status) {
        if (status == 0)
            port.send(all);
    });
    port.setConnected(true);
    ASSERT_TRUE(server.waitFinished());
    ASSERT_TRUE(waitUntil([&] { return arrived.size() >= all.size(); }));
    EXPECT_EQ(arrived, all);
}

TEST_F(StandinLinkTest, ClosingAndReconnectingStartsAFreshConnection)
{
    server.expect(wire(logInBytes)).send(wire(bytes({5, 0}) + "half"));
    link.ConnectToServer(PurposeLogIn);
    ASSERT_TRUE(server.waitFinished());
    ASSERT_TRUE(waitUntil([&] { return streamQuiet(); })); // the half message has arrived
    link.ConnectToServer(PurposeLogIn);                    // closes the open connection first
    ASSERT_TRUE(server.waitConnections(2));
    ASSERT_TRUE(server.waitFinished());
    port.setConnected(false);
    ASSERT_TRUE(waitUntil([&] { return !server.clientConnected(); }));
    EXPECT_TRUE(fakes.handlers.calls.empty()) << "the half message of the first connection is gone";
}

} // namespace
