/*
 * Tests ServerLink against a fake TCP port whose connect results, arrivals and connection ends are
 * driven by hand. All link timers are in manual mode, so a timer fires only when a test calls
 * tick() on it. Each fixture builds fresh fakes for state, handlers, chat and window, fills the
 * window's text fields, and hands them all to the link. Tests feed wire bytes through port.arrive
 * or call DispatchMessage directly, then check which handlers ran with which bytes, what went out
 * in port.sent, and which timers are enabled. Several tests run many cases on one fixture, so they
 * clear recorded calls or sent bytes between cases.
 */
#include "client/shell/server_link.h"

#include "tests/client_support/fake_tcp_port.h"
#include "tests/client_support/hand_bytes.h"
#include "tests/client_support/link_fakes.h"
#include "tests/client_support/server_kinds.h"

#include <gtest/gtest.h>

#include <functional>

// The server link on a port driven by hand, with its timers ticked by hand.

using namespace quilmar;
using namespace quilmar::online;
using fixtures::bytes;
using fixtures::wire;

namespace
{

class ServerLinkTest : public ::testing::Test
{
  protected:
    // Fills the fields the first messages read. The new password has 17 letters, while the
    // expected change-password message carries only the first 16, so that case also checks the
    // cut.
    ServerLinkTest()
    {
        fakes.window.fields.txtMain_Name = "ab";
        fakes.window.fields.txtMain_Pass = "secret";
        fakes.window.fields.txtCreate_Name = "New-Guy";
        fakes.window.fields.txtCreate_Pass = "pw";
        fakes.window.fields.cboCountry = 230;
        fakes.window.fields.txtChange_Name = "Bob";
        fakes.window.fields.txtChange_Pass = "old";
        fakes.window.fields.txtChange_New = "ABCDEFGHIJKLMNOPQ";
    }

    // Starts a connect and answers it at once as connected, so the link sends the purpose's first
    // message right away. A second call on the same fixture starts a fresh connection, which the
    // multi-case tests rely on.
    void connectFor(std::int32_t purpose)
    {
        link.ConnectToServer(purpose);
        port.answerConnect(TcpPort::StatusConnected);
    }

    fixtures::LinkFakes fakes;
    fixtures::FakeTcpPort port;
    // The two Manual modes keep the link's timers from running on their own. Tests advance them
    // only through tick(), which makes the timings exact and repeatable.
    ServerLink link{fakes.state,        port, fakes.handlers, fakes.chat, fakes.window, Timer::Mode::Manual,
                    Timer::Mode::Manual};
};

// Before any connect result, the link only records the purpose (PurposeCreateAccount is stored as
// 3), shows the connecting panel once and starts one attempt on the port.
TEST_F(ServerLinkTest, ConnectShowsTheConnectingPanelAndStartsAnAttempt)
{
    link.ConnectToServer(PurposeCreateAccount);
    EXPECT_EQ(fakes.window.connectingShown, 1);
    EXPECT_EQ(fakes.state.ConnectPurpose, 3);
    EXPECT_EQ(port.attempts, 1);
    EXPECT_TRUE(port.sent.empty()) << "nothing goes out before the connect result";
}

// One case: a purpose and the exact bytes that must be the only message sent once the connection
// is made.
struct FirstMessage {
    std::int32_t purpose;
    std::string expected;
};

TEST_F(ServerLinkTest, ConnectResultSendsThePurposesFirstMessage)
{
    // Each message is a kind byte, code 1, the name padded to 11 characters, the password padded
    // to 16, then a tail for the purpose. For example "ab" becomes "ab" plus 9 spaces, and the
    // country value 230 goes out as a single byte.
    const FirstMessage cases[] = {
        {PurposeLogIn, bytes({103, 1}) + "ab         " + "secret          " + "00019"},
        {PurposeCreateAccount, bytes({100, 1}) + "New-Guy    " + "pw              " + bytes({230})},
        {PurposeChangePassword, bytes({101, 1}) + "Bob        " + "old             " + "ABCDEFGHIJKLMNOP"},
    };
    // The cases share one port, so sent is cleared first. The size check proves that exactly one
    // message goes out per connect.
    for (const FirstMessage& c : cases) {
        port.sent.clear();
        connectFor(c.purpose);
        ASSERT_EQ(port.sent.size(), 1u) << c.purpose;
        EXPECT_EQ(port.sent[0], wire(c.expected)) << c.purpose;
    }
}

// A log-in connect writes the help hint and arms a 2000 ms lobby delay. An account result arriving
// first does not cancel the lobby request.
TEST_F(ServerLinkTest, LogInConnectionAsksForTheLobbyTwoSecondsLaterEvenAfterAFailureCode)
{
    connectFor(PurposeLogIn);
    EXPECT_EQ(fakes.chat.infoLines, std::vector<std::string>{HelpHintLine});
    EXPECT_TRUE(link.tmrLobbyInfo_Delay.isEnabled());
    EXPECT_EQ(link.tmrLobbyInfo_Delay.interval(), 2000);

    // The account result handler gets only the bytes after the kind byte, here the single code
    // byte 54.
    port.arrive(wire(bytes({1, 54}))); // wrong password
    ASSERT_EQ(fakes.handlers.calls.size(), 1u);
    EXPECT_EQ(fakes.handlers.calls[0].msg, bytes({54}));

    // The first tick sends the lobby request {200, 1} as the second message and disables the
    // timer. The second tick then finds nothing to send.
    link.tmrLobbyInfo_Delay.tick();
    ASSERT_EQ(port.sent.size(), 2u);
    EXPECT_EQ(port.sent[1], wire(bytes({200, 1})));
    EXPECT_FALSE(link.tmrLobbyInfo_Delay.isEnabled()) << "it asks once";
    link.tmrLobbyInfo_Delay.tick();
    EXPECT_EQ(port.sent.size(), 2u);
}

// Two account operations in a row: neither arms the lobby delay or writes the help hint.
TEST_F(ServerLinkTest, AccountOperationsDoNotAskForTheLobby)
{
    connectFor(PurposeCreateAccount);
    connectFor(PurposeChangePassword);
    EXPECT_FALSE(link.tmrLobbyInfo_Delay.isEnabled());
    EXPECT_TRUE(fakes.chat.infoLines.empty());
}

// Every failing connect status ends the same way: one HandleAccountResult call with LastMsgCode
// 57, nothing sent, and no lobby request.
TEST_F(ServerLinkTest, ConnectFailureGivesCode57)
{
    for (const int status : {TcpPort::StatusRefused, TcpPort::StatusHostNotFound, TcpPort::StatusFailed}) {
        fakes.handlers.calls.clear();
        link.ConnectToServer(PurposeCreateAccount);
        port.answerConnect(status);
        ASSERT_EQ(fakes.handlers.calls.size(), 1u);
        EXPECT_EQ(fakes.handlers.calls[0].handler, "HandleAccountResult");
        EXPECT_EQ(fakes.state.LastMsgCode, 57);
        EXPECT_TRUE(port.sent.empty());
        EXPECT_FALSE(link.tmrLobbyInfo_Delay.isEnabled());
    }
}

// After a connect, tmrAnswerWait runs for 30000 ms. A server end before the answer and an expired
// wait both produce code 57, close the port once and stop both timers.
TEST_F(ServerLinkTest, AConnectionThatEndsOrStaysSilentBeforeItsAnswerGivesCode57AndIsClosed)
{
    struct Case {
        const char* what;
        std::int32_t purpose;
        bool ends; // the server ends the connection; otherwise no answer comes in time
    };
    for (const Case c :
         {Case{"log-in ended", PurposeLogIn, true}, Case{"creation ended", PurposeCreateAccount, true},
          Case{"change ended", PurposeChangePassword, true}, Case{"log-in unanswered", PurposeLogIn, false},
          Case{"creation unanswered", PurposeCreateAccount, false}}) {
        SCOPED_TRACE(c.what);
        fakes.handlers.calls.clear();
        connectFor(c.purpose);
        ASSERT_TRUE(link.tmrAnswerWait.isEnabled());
        EXPECT_EQ(link.tmrAnswerWait.interval(), 30000);
        // Closes are counted relative to this case, because all cases share one port.
        const int closesBefore = port.closes;
        if (c.ends)
            port.endConnection();
        else
            link.tmrAnswerWait.tick();
        ASSERT_EQ(fakes.handlers.names(), std::vector<std::string>{"HandleAccountResult"});
        EXPECT_EQ(fakes.state.LastMsgCode, 57);
        EXPECT_EQ(port.closes, closesBefore + 1);
        EXPECT_FALSE(link.tmrAnswerWait.isEnabled());
        EXPECT_FALSE(link.tmrLobbyInfo_Delay.isEnabled()) << "no lobby request on a dead connection";
    }
}

// Once the answer has come, whether an account result or a lobby state for a log-in, the wait
// stops. A later end then adds no second handler call and no code 57.
TEST_F(ServerLinkTest, AnAnsweredConnectionMayEndAndACancelledOneIsNotWaitedFor)
{
    struct Case {
        const char* what;
        std::string answer;
    };
    const std::string lobby = fixtures::handLobbyState();
    for (const Case& c : {Case{"account result", bytes({1, 54})}, Case{"lobby state", lobby}}) {
        SCOPED_TRACE(c.what);
        fakes.handlers.calls.clear();
        connectFor(PurposeLogIn);
        port.arrive(wire(c.answer));
        link.tmrQuietGap.tick(); // the lobby's Top 10 digits might go on until then
        EXPECT_FALSE(link.tmrAnswerWait.isEnabled());
        port.endConnection();
        EXPECT_EQ(fakes.handlers.calls.size(), 1u) << "the answer alone";
        EXPECT_NE(fakes.state.LastMsgCode, 57);
    }
    // Other messages before the answer do not end the wait.
    connectFor(PurposeLogIn);
    // A chat line and a clock sync before the answer are handled but leave the wait running.
    port.arrive(wire(bytes({150, 2}) + "Ann        " + "hi"));
    port.arrive(wire(bytes({210, 0}) + "1400"));
    EXPECT_TRUE(link.tmrAnswerWait.isEnabled());

    fakes.handlers.calls.clear();
    // Cancelling disconnects the port and stops the wait, so a later tick of the wait timer calls
    // no handler.
    link.CancelConnection();
    EXPECT_FALSE(port.isConnected());
    EXPECT_FALSE(link.tmrAnswerWait.isEnabled());
    link.tmrAnswerWait.tick();
    EXPECT_TRUE(fakes.handlers.calls.empty());
}

TEST_F(ServerLinkTest, TheProtocolTimersArePrecise)
{
    // A coarse timer may fire 5 % early: a lobby request 0.1 s early.
    for (const Timer* timer : {&link.tmrLobbyInfo_Delay, &link.tmrConnect_Check, &link.tmrShutDown})
        EXPECT_EQ(timer->timerType(), Qt::PreciseTimer) << timer->interval();
    // The three protocol intervals: lobby request delay 2000 ms, connection check 5000 ms,
    // shutdown 3500 ms.
    EXPECT_EQ(link.tmrLobbyInfo_Delay.interval(), 2000);
    EXPECT_EQ(link.tmrConnect_Check.interval(), 5000);
    EXPECT_EQ(link.tmrShutDown.interval(), 3500);
}

// A player record built by the fixture. It is the body of the player-list and add-or-update
// messages in the table below.
const std::string record = fixtures::handPlayerRecord();

// A whole message and the handler names, in order, it must call.
struct Dispatched {
    std::string msg;
    std::vector<std::string> handlers;
};

// Every known kind must call exactly its handlers, in order, once. All of them get the whole
// message except HandleAccountResult, which gets only its code, and ShowPlayerList, which is not
// checked. Both Last variables take the first two bytes.
TEST_F(ServerLinkTest, EveryKindReachesItsHandlerOnce)
{
    const std::string lobby = fixtures::handLobbyState(std::string(24, '1'));
    // Room counts: two head bytes, then three digits for each of 24 rooms, 74 bytes in all.
    std::string counts = bytes({22, 0});
    for (int room = 1; room <= 24; ++room)
        counts += "007";
    const Dispatched table[] = {
        {bytes({1, 255}), {"HandleAccountResult"}},
        {bytes({2, 1}) + record, {"HandlePlayerList"}},
        {bytes({3, 0}) + "Bob", {"HandlePlayerLeft"}},
        {bytes({4, 0}) + record, {"AddOrUpdatePlayer", "ShowPlayerList"}},
        {bytes({5, 0}) + "Carol      " + "0100" + "0020" + "123456", {"HandlePlayerStats"}},
        {bytes({6, 0}) + "Carol      " + "0815", {"HandleScoreUpdate"}},
        {bytes({7, 0}) + "Dan        " + "0007", {"HandleCreditsUpdate"}},
        {bytes({19, 0}) + std::string(24, '0'), {"HandleRoomTop10Flags"}},
        {lobby, {"HandleLobbyState"}},
        {bytes({21, 5}) + "0150" + "12", {"HandleRoomReset"}},
        {counts, {"HandleRoomCounts"}},
        {bytes({150, 2}) + "Fay        " + "hello", {"HandleChatLine"}},
        {bytes({151, 0}) + "Gus        " + "psst", {"HandlePrivateMessage"}},
        {bytes({152, 0}) + "Hal        ", {"HandleNotOnline"}},
        {bytes({153, 1}) + "Ivy        " + "alt", {"HandleChatLine"}},
        {bytes({160, 1}) + "Jon        ", {"HandleMuteNotice"}},
        {bytes({170, 7}) + "0150" + bytes({25, 3}), {"HandleTop10Prize"}},
        {bytes({171, 0}) + "Kim        " + "01234", {"HandleWinsUpdate"}},
        {bytes({210, 0}) + "1400", {"HandleClockSync"}},
        {bytes({215, 0}) + "Lou", {"HandleLobbyPlayerLeft"}},
    };
    connectFor(PurposeLogIn); // the account result answers it
    // The same connection takes every message. The account result comes first in the table and is
    // the log-in's answer, so it is handled.
    for (const Dispatched& d : table) {
        fakes.handlers.calls.clear();
        port.arrive(wire(d.msg));
        link.tmrQuietGap.tick(); // ends the text kinds
        // The kind is read as unsigned char, so kinds such as 150 or 210 compare as positive ints.
        const int kind = static_cast<unsigned char>(d.msg[0]);
        EXPECT_EQ(fakes.handlers.names(), d.handlers) << kind;
        for (const auto& call : fakes.handlers.calls) {
            if (call.handler != "HandleAccountResult" && call.handler != "ShowPlayerList") {
                EXPECT_EQ(call.msg, d.msg) << kind << " gets the whole message";
            }
        }
        EXPECT_EQ(fakes.state.LastMsgKind, kind);
        EXPECT_EQ(fakes.state.LastMsgCode, static_cast<unsigned char>(d.msg[1]));
    }
    EXPECT_TRUE(fakes.chat.chatLines.empty());
    EXPECT_FALSE(fakes.window.mainDisabled);
}

// Messages given to DispatchMessage directly: an unknown kind, short or miscounted bodies of known
// kinds, a short shutdown notice, a lone byte and an empty string. None calls a handler, writes
// chat or starts the shutdown timer.
TEST_F(ServerLinkTest, UnknownAndShortMessagesReachNoHandler)
{
    link.DispatchMessage(bytes({99, 7}) + "junk");
    EXPECT_EQ(fakes.state.LastMsgKind, 99) << "the two variables keep what was read";
    EXPECT_EQ(fakes.state.LastMsgCode, 7);
    link.DispatchMessage(bytes({20, 0}) + std::string(100, '0'));
    link.DispatchMessage(bytes({2, 3}) + record);
    link.DispatchMessage(bytes({19, 0}) + "0101");
    link.DispatchMessage(bytes({250, 0}) + "SERV");
    link.DispatchMessage(bytes({1}));
    link.DispatchMessage("");
    EXPECT_TRUE(fakes.handlers.calls.empty());
    EXPECT_TRUE(fakes.chat.chatLines.empty());
    EXPECT_EQ(link.tmrShutDown.isEnabled(), false);

    // Through the port: bytes of no known kind are skipped to the next
    // message; nothing else of the arrival is lost.
    const std::string clock = bytes({210, 0}) + "1400";
    // One arrival holds an account result with code 73, three bytes of no known kind, a clock sync
    // and a second account result. The skip count of 2 covers the unknown run and the second
    // result; the clock syncs on either side still arrive.
    connectFor(PurposeCreateAccount);
    port.arrive(wire(bytes({1, 73}) + bytes({0, 9, 99}) + clock + bytes({1, 50})));
    port.arrive(wire(clock));
    EXPECT_EQ(fakes.handlers.calls,
              (std::vector<fixtures::RecordingHandlers::Call>{
                  {"HandleAccountResult", bytes({73})}, {"HandleClockSync", clock}, {"HandleClockSync", clock}}));
    EXPECT_EQ(link.cutter().skipCount(), 2u) << "and a second account result is no answer";
}

// A result arriving with no open operation, or after the answer, an end, a cancel or an expired
// wait, is dropped. The clock sync after it in the same arrival still reaches its handler. Code 0
// is taken like any other code.
TEST_F(ServerLinkTest, AnAccountResultCountsOnlyWhileTheOperationWaitsForIt)
{
    const std::string clock = bytes({210, 0}) + "1400";
    const std::string lobby = fixtures::handLobbyState();
    struct Case {
        const char* what;
        std::function<void()> before; // what happens before the result arrives
        int code;
        bool taken;
    };
    const Case cases[] = {
        {"not connected", [] {}, 64, false},
        {"connected, sent", [&] { connectFor(PurposeLogIn); }, 64, true},
        {"code 0", [&] { connectFor(PurposeChangePassword); }, 0, true},
        {"answered by a lobby",
         [&] {
             connectFor(PurposeLogIn);
             port.arrive(wire(lobby + clock));
         },
         64, false},
        {"answered before",
         [&] {
             connectFor(PurposeLogIn);
             port.arrive(wire(bytes({1, 54})));
         },
         64, false},
        {"connection ended",
         [&] {
             connectFor(PurposeLogIn);
             port.endConnection();
         },
         64, false},
        {"cancelled",
         [&] {
             connectFor(PurposeCreateAccount);
             link.CancelConnection();
         },
         64, false},
        {"unanswered in time",
         [&] {
             connectFor(PurposeCreateAccount);
             link.tmrAnswerWait.tick();
         },
         64, false},
    };
    // The cases share the fixture and run in order. Each before() sets up its own connection
    // state, and the "not connected" case runs first on the fresh link.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.before();
        fakes.handlers.calls.clear();
        // The code goes out as one byte, so the handler's message must equal that single byte.
        const char code = static_cast<char>(c.code);
        port.arrive(wire(bytes({1}) + code + clock));
        std::vector<std::string> expected;
        if (c.taken)
            expected.push_back("HandleAccountResult");
        expected.push_back("HandleClockSync");
        EXPECT_EQ(fakes.handlers.names(), expected);
        if (c.taken) {
            EXPECT_EQ(fakes.handlers.calls[0].msg, std::string(1, code)) << "the code it read";
        }
    }
}

// A chat line split over two arrivals reaches no handler until the quiet gap ticks. It then
// arrives once, with both parts joined, and the gap timer stops.
TEST_F(ServerLinkTest, TextMessageAloneWaitsForTheQuietGap)
{
    port.arrive(wire(bytes({150, 2}) + "Fay        " + "hel"));
    port.arrive(wire("lo"));
    EXPECT_TRUE(fakes.handlers.calls.empty());
    EXPECT_TRUE(link.tmrQuietGap.isEnabled());
    link.tmrQuietGap.tick();
    ASSERT_EQ(fakes.handlers.calls.size(), 1u);
    EXPECT_EQ(fakes.handlers.calls[0].msg, bytes({150, 2}) + "Fay        hello");
    EXPECT_FALSE(link.tmrQuietGap.isEnabled());

    // Two fixed messages after it end it without waiting (after one, the
    // text might still hold that message's bytes, forged by a changed client).
    port.arrive(wire(bytes({3, 0}) + "Bob" + bytes({210, 0}) + "1400" + bytes({21, 5}) + "0150" + "12"));
    // A player left, a clock sync and a room reset end the pending line without waiting, and all
    // four handlers run in arrival order.
    EXPECT_EQ(fakes.handlers.names(),
              (std::vector<std::string>{"HandleChatLine", "HandlePlayerLeft", "HandleClockSync", "HandleRoomReset"}));
    EXPECT_FALSE(link.tmrQuietGap.isEnabled());

    // One fixed message of a kind below 32 after a text waits for the next
    // bytes, or the gap: a changed client may have written its two control
    // bytes into the text.
    fakes.handlers.calls.clear();
    // Player left (kind 3) and room reset (kind 21) both sit below 32, so they are held until the
    // gap tick.
    port.arrive(wire(bytes({3, 0}) + "Bob" + bytes({21, 5}) + "0150" + "12"));
    EXPECT_TRUE(fakes.handlers.calls.empty());
    ASSERT_TRUE(link.tmrQuietGap.isEnabled());
    link.tmrQuietGap.tick();
    EXPECT_EQ(fakes.handlers.names(), (std::vector<std::string>{"HandlePlayerLeft", "HandleRoomReset"}));

    // One of a kind from 128 up ends it at once: a text keeps no control byte
    // that with the letter before it is such a message's head.
    fakes.handlers.calls.clear();
    // A clock sync (kind 210) after the player left releases both at once, and no gap is left
    // running.
    port.arrive(wire(bytes({3, 0}) + "Bob" + bytes({210, 0}) + "1400"));
    EXPECT_EQ(fakes.handlers.names(), (std::vector<std::string>{"HandlePlayerLeft", "HandleClockSync"}));
    EXPECT_FALSE(link.tmrQuietGap.isEnabled());
}

TEST_F(ServerLinkTest, AShortLineThatMayAlsoBeginAPlayerListComesAtTheQuietGap)
{
    // "k" in the same read as the line before it: its class 2 is also the
    // kind of a player list, whose count and names any bytes fill; two whole
    // lines read more of the bytes as sent, so nothing waits for the hold.
    const std::string first = bytes({150, 2}) + "Fay        " + "hello";
    const std::string second = bytes({150, 2}) + "Ann        " + "k";
    // Both lines come in one arrival and are held together. At the gap tick they come out in
    // order, and no 1000 ms hold is started for them.
    port.arrive(wire(first + second));
    EXPECT_TRUE(fakes.handlers.calls.empty());
    link.tmrQuietGap.tick();
    EXPECT_EQ(fakes.handlers.calls, fixtures::handlerCallsFor({first, second}));
    EXPECT_FALSE(link.tmrQuietHold.isEnabled());
}

TEST_F(ServerLinkTest, ALineEndingInAKindLetterWaitsForTheHoldAndBytesInTheHoldEndIt)
{
    // "Ò" is also the kind of a clock sync whose rest may be late: the line
    // waits for the hold, and what comes in the hold settles it at once.
    const std::string line = bytes({150, 2}) + "Fay        " + "hola " + bytes({210});
    // The line's last byte is 210. After the gap tick it is held for 1000 ms, and no handler runs
    // yet.
    port.arrive(wire(line));
    link.tmrQuietGap.tick();
    EXPECT_TRUE(fakes.handlers.calls.empty());
    ASSERT_TRUE(link.tmrQuietHold.isEnabled());
    EXPECT_EQ(link.tmrQuietHold.interval(), 1000);
    // The clock sync's remaining bytes in the hold split the line: the line without its last byte
    // goes out, then a whole clock sync.
    port.arrive(wire(bytes({0}) + "1400"));
    EXPECT_FALSE(link.tmrQuietHold.isEnabled());
    EXPECT_EQ(fakes.handlers.calls,
              fixtures::handlerCallsFor({line.substr(0, line.size() - 1), bytes({210, 0}) + "1400"}));

    // With nothing in the hold the line goes out with its letter, which the
    // clock sync may still take when its rest comes.
    fakes.handlers.calls.clear();
    // Same line again: this time the hold runs out empty, so the line goes out whole, still ending
    // in 210.
    port.arrive(wire(line));
    link.tmrQuietGap.tick();
    link.tmrQuietHold.tick();
    EXPECT_EQ(fakes.handlers.calls, fixtures::handlerCallsFor({line}));
    EXPECT_FALSE(link.tmrQuietHold.isEnabled());
}

// Stats bytes cut short on the first connection are dropped when reconnecting. The next {1, 64} is
// then read as an account result, not as more stats.
TEST_F(ServerLinkTest, ANewConnectionForgetsTheHalfMessageOfTheOld)
{
    connectFor(PurposeLogIn);
    port.arrive(wire(bytes({5, 0}) + "Caro"));
    connectFor(PurposeLogIn);
    port.arrive(wire(bytes({1, 64})));
    EXPECT_EQ(fakes.handlers.names(), std::vector<std::string>{"HandleAccountResult"});
}

// A lobby handler that lets pending events run, during which more data arrives.
class ReentrantHandlers final : public ServerMessageHandlers
{
  public:
    // Records the call, then runs onLobby while the handler is still active, so data arrives in
    // the middle of dispatch.
    void HandleLobbyState(const Message&) override
    {
        seen.push_back("lobby");
        if (onLobby)
            onLobby();
    }
    void HandleClockSync(const Message&) override { seen.push_back("clock"); }
    // substr(13) drops the two head bytes and the 11-character name, keeping only the chat text.
    void HandleChatLine(const Message& m) override { seen.push_back(m.substr(13)); }

    // Set by the test to push an arrival through the port during HandleLobbyState.
    std::function<void()> onLobby;
    std::vector<std::string> seen;
};

// Data that arrives while the lobby handler runs is dispatched only after the messages already
// read. The order stays lobby, first, clock, later, clock.
TEST(ServerLinkOrder, DataArrivingInsideAHandlerWaitsItsTurn)
{
    fixtures::LinkFakes fakes;
    fixtures::FakeTcpPort port;
    ReentrantHandlers handlers;
    ServerLink link(fakes.state, port, handlers, fakes.chat, fakes.window, Timer::Mode::Manual, Timer::Mode::Manual);
    // Kind 20 with a 408-digit body, the length this test uses for a whole lobby state.
    std::string lobby = bytes({20, 0}) + std::string(408, '0');
    const std::string clock = bytes({210, 0}) + "1400";
    // Each chat line is followed by a clock sync, which ends its text at once because the sync's
    // kind is from 128 up.
    handlers.onLobby = [&] { port.arrive(wire(bytes({150, 2}) + "Ann        " + "later" + clock)); };
    port.arrive(wire(lobby + bytes({150, 2}) + "Ann        " + "first" + clock));
    link.tmrQuietGap.tick();
    EXPECT_EQ(handlers.seen, (std::vector<std::string>{"lobby", "first", "clock", "later", "clock"}));
}

// While the port is connected, a connection-check tick does nothing. After the connection is lost,
// one tick writes a SERVER chat line, disables the main window, stops the check and arms a 3500 ms
// shutdown. The window shuts down only when that timer ticks.
TEST_F(ServerLinkTest, LostConnectionAfterTheLobbyEndsTheClient)
{
    connectFor(PurposeLogIn);
    link.tmrConnect_Check.setEnabled(true); // as the lobby handler does
    link.tmrConnect_Check.tick();
    EXPECT_TRUE(fakes.chat.chatLines.empty()) << "still connected: nothing";
    EXPECT_FALSE(fakes.window.mainDisabled);

    port.loseConnection();
    link.tmrConnect_Check.tick();
    ASSERT_EQ(fakes.chat.chatLines.size(), 1u);
    // Two zero head bytes, then "SERVER" padded to 11 characters, then the text.
    EXPECT_EQ(fakes.chat.chatLines[0], bytes({0, 0}) + "SERVER     " + "You have lost connection to the Server.");
    EXPECT_TRUE(fakes.window.mainDisabled);
    EXPECT_FALSE(link.tmrConnect_Check.isEnabled());
    EXPECT_TRUE(link.tmrShutDown.isEnabled());
    EXPECT_EQ(link.tmrShutDown.interval(), 3500);
    EXPECT_EQ(fakes.window.shutDowns, 0);

    link.tmrShutDown.tick();
    EXPECT_EQ(fakes.window.shutDowns, 1);
}

// A shutdown notice goes whole to the chat, not to a handler. It disables the main window and arms
// the shutdown timer, while the clock sync after it is still handled.
TEST_F(ServerLinkTest, ShutdownNoticeShowsItsLineAndEndsTheClient)
{
    const std::string notice = bytes({250, 0}) + "Admin      " + "Server going down for maintenance";
    port.arrive(wire(notice + bytes({210, 0}) + "1400"));
    link.tmrQuietGap.tick(); // the notice's text might have held the clock sync's bytes
    ASSERT_EQ(fakes.chat.chatLines.size(), 1u);
    EXPECT_EQ(fakes.chat.chatLines[0], notice);
    EXPECT_TRUE(fakes.window.mainDisabled);
    EXPECT_TRUE(link.tmrShutDown.isEnabled());
    EXPECT_EQ(fakes.handlers.names(), std::vector<std::string>{"HandleClockSync"});
    link.tmrShutDown.tick();
    EXPECT_EQ(fakes.window.shutDowns, 1);
}

// A send while not connected is dropped without error. Once connected, all 256 byte values go out
// unchanged. Index 1 is used because index 0 holds the create-account first message.
TEST_F(ServerLinkTest, SendGoesOutUnchangedAndAFailedSendIsIgnored)
{
    link.SendToServer(bytes({104, 1, 0, 7}));
    EXPECT_TRUE(port.sent.empty()) << "not connected: the message is lost";
    connectFor(PurposeCreateAccount);
    std::string all;
    for (int code = 0; code <= 255; ++code)
        all += static_cast<char>(code);
    link.SendToServer(all);
    ASSERT_EQ(port.sent.size(), 2u);
    EXPECT_EQ(port.sent[1], wire(all));
}

} // namespace
