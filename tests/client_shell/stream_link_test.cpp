// The received stream through the real link over a real loopback socket,
// against the stand-in game server: messages split at every byte, joined in
// bursts, chat lines holding any letter, a client too busy to read in time,
// floods, bytes that begin no message, and the ways a stream was once read
// wrongly. Every timer of the link, the quiet gap among them, is ticked by
// hand once the client has read every byte the server wrote.

#include "client/shell/server_link.h"

#include "tests/client_support/hand_bytes.h"
#include "tests/client_support/link_fakes.h"
#include "tests/client_support/server_kinds.h"
#include "tests/client_support/server_stream.h"
#include "tests/client_support/standin_server.h"

#include <gtest/gtest.h>

#include <random>

using namespace quilmar;
using namespace quilmar::online;
using fixtures::bytes;
using fixtures::handlerCallsFor;
using fixtures::joined;
using fixtures::kindsAfterTheAnswer;
using fixtures::logInBytes;
using fixtures::StandinGameServer;
using fixtures::waitUntil;
using fixtures::wire;
using Calls = std::vector<fixtures::RecordingHandlers::Call>;

namespace
{

const std::string answer = bytes({1, 54}); // the log-in's answer, before anything else
// A last fixed message: nothing waits for the quiet gap but a text before it.
const std::string endMark = bytes({22, 0}) + std::string(3 * RoomCount, '9');

std::size_t shutdownNotices(const std::vector<std::string>& messages)
{
    return static_cast<std::size_t>(std::count_if(messages.begin(), messages.end(), [](const std::string& m) {
        return static_cast<unsigned char>(m[0]) == MsgShutdownNotice;
    }));
}

// The link on a real socket to the stand-in, with the recording fakes (or
// other handlers), every timer ticked by hand.
class StreamLink
{
  public:
    explicit StreamLink(ServerMessageHandlers* handlers = nullptr)
        : link(fakes.state, port, handlers ? *handlers : fakes.handlers, fakes.chat, fakes.window, Timer::Mode::Manual,
               Timer::Mode::Manual)
    {
        EXPECT_TRUE(server.listenFor(port));
        fakes.window.fields.txtMain_Name = "Ann";
        fakes.window.fields.txtMain_Pass = "pass1234";
    }

    // Waits until the client has read every byte the server has written
    // (bytes of no message included).
    bool readAll(int timeoutMs = 30000)
    {
        return waitUntil([&] { return static_cast<qint64>(link.cutter().bytesRead()) == server.sentBytes(); },
                         timeoutMs);
    }

    // The stream goes quiet: the quiet gap and every hold after it pass.
    void quiet()
    {
        if (link.tmrQuietGap.isEnabled())
            link.tmrQuietGap.tick();
        while (link.tmrQuietHold.isEnabled())
            link.tmrQuietHold.tick();
    }

    // Runs the server's script to its end; once the client has read all of
    // it, the stream goes quiet. Nothing more can reach a handler then.
    void runToTheEnd(int timeoutMs = 60000)
    {
        link.ConnectToServer(PurposeLogIn);
        ASSERT_TRUE(server.waitFinished(timeoutMs)) << server.failures().join(QStringLiteral("; ")).toStdString();
        ASSERT_TRUE(readAll(timeoutMs)) << link.cutter().bytesRead() << " of " << server.sentBytes();
        quiet();
    }

    StandinGameServer server;
    SocketTcpPort port;
    fixtures::LinkFakes fakes;
    ServerLink link;
};

class StreamLinkTest : public ::testing::Test
{
  protected:
    fixtures::RecordingHandlers& handlers() { return rig.fakes.handlers; }

    StreamLink rig;
};

TEST_F(StreamLinkTest, EveryMessageSplitAtEveryByteOrJoinedInAnyBurstArrivesOnceAndWhole)
{
    const std::vector<std::string> kinds = kindsAfterTheAnswer();
    std::vector<std::string> expected{answer};
    rig.server.expect(wire(logInBytes)).send(wire(answer));
    // Each kind in pieces of one byte, 1 ms apart: split at every byte.
    for (const std::string& msg : kinds) {
        std::vector<int> cuts;
        for (int at = 1; at < static_cast<int>(msg.size()); ++at)
            cuts.push_back(at);
        rig.server.sendSplit(wire(msg), cuts, 1);
        expected.push_back(msg);
    }
    // All kinds in one write, then shuffled and cut into random bursts.
    std::vector<QByteArray> all;
    for (const std::string& msg : kinds)
        all.push_back(wire(msg));
    rig.server.sendJoined(all);
    expected.insert(expected.end(), kinds.begin(), kinds.end());
    std::mt19937 random(3);
    for (int round = 0; round < 10; ++round) {
        std::vector<std::string> shuffled = kinds;
        std::shuffle(shuffled.begin(), shuffled.end(), random);
        const std::string stream = joined(shuffled);
        std::vector<int> cuts;
        for (int at = std::uniform_int_distribution<int>(1, 300)(random); at < static_cast<int>(stream.size());
             at += std::uniform_int_distribution<int>(1, 300)(random))
            cuts.push_back(at);
        rig.server.sendSplit(wire(stream), cuts, 1);
        expected.insert(expected.end(), shuffled.begin(), shuffled.end());
    }
    rig.server.send(wire(endMark));
    expected.push_back(endMark);

    rig.runToTheEnd();
    EXPECT_EQ(handlers().calls, handlerCallsFor(expected));
    EXPECT_EQ(rig.fakes.chat.chatLines.size(), shutdownNotices(expected));
    EXPECT_EQ(rig.link.cutter().skipCount(), 0u);
    EXPECT_EQ(rig.link.cutter().buffered(), 0u);
}

TEST_F(StreamLinkTest, AChatOrWhisperLineWithAnyLetterIsOneLineAndTheNextMessageIsHandled)
{
    // Every byte 128-255 at the end and in the middle of public and private
    // lines, each followed in the same write by another kind.
    const std::vector<std::string> kinds = kindsAfterTheAnswer();
    std::vector<std::string> expected{answer};
    rig.server.expect(wire(logInBytes)).send(wire(answer));
    std::size_t next = 0;
    for (int letter = 128; letter <= 255; ++letter) {
        for (const int kind : {150, 151}) {
            for (const std::string& text : {"hola t" + bytes({letter}), "2" + bytes({letter}) + "3"}) {
                const std::string line = bytes({kind, kind == 150 ? 2 : 0}) + "Fay        " + text;
                const std::string& following = kinds[next++ % kinds.size()];
                rig.server.sendJoined({wire(line), wire(following)});
                expected.push_back(line);
                expected.push_back(following);
            }
        }
    }
    rig.server.send(wire(endMark));
    expected.push_back(endMark);

    rig.runToTheEnd();
    EXPECT_EQ(handlers().calls, handlerCallsFor(expected));
    EXPECT_EQ(rig.fakes.chat.chatLines.size(), shutdownNotices(expected)) << "only the real notices";
    EXPECT_EQ(rig.link.cutter().skipCount(), 0u);
}

TEST_F(StreamLinkTest, ATextWhoseRestWaitsUnreadInTheSocketIsNotCutByTheQuietGap)
{
    // The quiet gap runs out while the client is busy and the rest of the
    // line already waits in its socket: the link reads it before deciding.
    const std::string head = bytes({151, 0}) + "Gus        " + "hola t";
    const std::string rest = bytes({250}) + " and the rest of a private line";
    const std::string chat = bytes({150, 2}) + "Fay        " + "next";
    const std::string reset = bytes({21, 5}) + "0150" + "12";
    rig.server.expect(wire(logInBytes)).send(wire(head));
    rig.link.ConnectToServer(PurposeLogIn);
    ASSERT_TRUE(rig.server.waitFinished());
    ASSERT_TRUE(rig.readAll());
    ASSERT_TRUE(rig.link.tmrQuietGap.isEnabled());

    ASSERT_TRUE(rig.server.writeNow(wire(rest + chat + reset)));
    ASSERT_TRUE(rig.server.waitAcknowledged(rig.server.sentBytes())) << "in the client's socket, unread";
    rig.link.tmrQuietGap.tick();
    EXPECT_EQ(rig.link.cutter().bytesRead(), (head + rest + chat + reset).size()) << "read before deciding";
    rig.quiet();
    EXPECT_EQ(handlers().calls, handlerCallsFor({head + rest, chat, reset}));
    EXPECT_EQ(rig.link.cutter().skipCount(), 0u);
}

TEST_F(StreamLinkTest, BytesThatBeginNoMessageAreSkippedToTheNextOne)
{
    const std::string clock = bytes({210, 0}) + "1400";
    const std::string reset = bytes({21, 5}) + "0150" + "12";
    const std::string resetOfRoom0 = bytes({21, 0}) + "0150" + "12"; // no such room
    rig.server.expect(wire(logInBytes))
        .sendJoined({wire(answer), wire("junk"), wire(clock), wire(bytes({0, 0, 99})), wire(reset)})
        .sendJoined({wire(resetOfRoom0), wire(endMark)});
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type == QtWarningMsg)
                warnings << text;
        });
    rig.runToTheEnd();
    qInstallMessageHandler(previous);
    EXPECT_EQ(handlers().calls, handlerCallsFor({answer, clock, reset, endMark}));
    EXPECT_EQ(rig.link.cutter().skipCount(), 3u);
    EXPECT_EQ(rig.link.cutter().droppedBytes(), 4u + 3u + resetOfRoom0.size());
    // Every skip is logged, with how much it left out.
    ASSERT_EQ(warnings.size(), 3);
    EXPECT_TRUE(warnings[0].startsWith(QStringLiteral("server link: skipped 4 bytes from a byte 106 ")));
    EXPECT_TRUE(warnings[1].startsWith(QStringLiteral("server link: skipped 3 bytes from a byte 0 ")));
    EXPECT_TRUE(warnings[2].startsWith(QStringLiteral("server link: skipped 8 bytes from a byte 21 ")));
    EXPECT_TRUE(warnings[2].contains(QStringLiteral("(3 skips, 15 bytes in all)")));
}

// Streams that a cutter deciding on the bytes alone, or on the first reading
// that ends a message, read wrongly. Each comes in writes cut where given;
// where a stall is asked for, the client reads what came and the quiet gap
// passes before the rest is written.
TEST(StreamCases, MessagesThatOnlyTheFieldWidthsTheOrderAndTheAwaitedAnswerPlaceArriveWhole)
{
    struct Write {
        std::string bytes;
        std::vector<int> cuts{};
        bool stallAfter = false; // the stream stays quiet past the quiet gap and the hold
    };
    struct Case {
        const char* what;
        std::vector<Write> writes;
        std::vector<std::string> expected;
        std::size_t skips = 0;
    };
    const std::string chat = bytes({150, 2}) + "Fay        " + "bye";
    const std::string next = bytes({150, 2}) + "Ann        " + "ok";
    const std::string mira = bytes({150, 2}) + "Mira       ";
    const std::string record = fixtures::handPlayerRecord();
    // A stored name holding a forged room reset (control bytes 21, 5).
    const std::string name = "Ev" + bytes({21, 5}) + "0150" + "12" + " ";
    const std::string joinedPlayer = bytes({4, 0}) + name + record.substr(NameWidth);
    const std::string prize = bytes({170, 7}) + "0150" + bytes({25, 11});
    const std::string lobby = fixtures::handLobbyState() + "000000000000000000000001"; // 24 digits more
    const std::string leaver = bytes({215, 1}) + "Lou";
    const Case cases[] = {
        {"an answer of code 0, and no second one",
         {{bytes({1, 0}) + bytes({1, 70}) + endMark}},
         {bytes({1, 0}), endMark},
         1},
        {"a prize for place 11", {{answer + prize + endMark}}, {answer, prize, endMark}},
        // A stored name holding control bytes: its message is skipped, and a
        // message a changed client put in it may act, as one it put at the
        // end of its own line always does; the next message is read.
        {"a name holding control bytes",
         {{answer + chat + joinedPlayer + endMark}},
         {answer, chat, bytes({21, 5}) + "0150" + "12", endMark},
         2},
        {"a lobby of more than 410 bytes split at 410", {{lobby + endMark, {410}}}, {lobby, endMark}},
        {"a lobby of more than 410 bytes split at 420", {{lobby + endMark, {420, 433}}}, {lobby, endMark}},
        {"a lobby leaver with sub-code 1 split after its first letter, before the answer",
         {{chat + leaver, {static_cast<int>(chat.size()) + 3}}, {answer + endMark}},
         {chat, leaver, answer, endMark}},
        // A room reset in the middle of a chat line, then a line's worth of
        // text: the line stays whole.
        {"a room reset forged inside a chat line",
         {{answer + mira + "mira " + bytes({21, 5}) + "0008" + "16" + " ok, see you all tonight at the usual table" +
           next}},
         {answer, mira + "mira " + bytes({21, 5}) + "0008" + "16" + " ok, see you all tonight at the usual table",
          next}},
        // A room reset whose kind comes with a chat line, its rest after a stall.
        {"a room reset split after its kind by a stall",
         {{answer + mira + "hola ta" + bytes({21}), {}, true}, {bytes({5}) + "0107" + "11" + next}},
         {answer, mira + "hola ta", bytes({21, 5}) + "0107" + "11", next}},
        // An account result no operation awaits, after a line ending in a
        // letter that is a kind: dropped, and the letter stays the line's.
        {"an unasked answer after a letter",
         {{answer + mira + "t" + bytes({250}) + bytes({1, 0}) + next}},
         {answer, mira + "t" + bytes({250}), next},
         1},
        // A kind the client does not know: what follows it is read at the next head.
        {"a kind the client does not know",
         {{answer + bytes({255, 2}) + "Pedro      hello" + next}},
         {answer, next},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StreamLink rig;
        // The first write comes from the script; the others once the client
        // has read what came before.
        rig.server.expect(wire(logInBytes)).sendSplit(wire(c.writes.front().bytes), c.writes.front().cuts, 1);
        rig.link.ConnectToServer(PurposeLogIn);
        ASSERT_TRUE(rig.server.waitFinished());
        for (std::size_t n = 0; n < c.writes.size(); ++n) {
            const Write& write = c.writes[n];
            if (n > 0) {
                ASSERT_TRUE(rig.server.writeNow(wire(write.bytes)));
            }
            ASSERT_TRUE(rig.readAll());
            if (write.stallAfter) {
                ASSERT_TRUE(rig.link.tmrQuietGap.isEnabled());
                rig.link.tmrQuietGap.tick();
                ASSERT_TRUE(rig.link.tmrQuietHold.isEnabled());
                rig.link.tmrQuietHold.tick();
                EXPECT_FALSE(rig.link.tmrQuietHold.isEnabled())
                    << "a split message waits for its rest with no clock bound";
            }
        }
        rig.quiet();
        EXPECT_EQ(rig.fakes.handlers.calls, handlerCallsFor(c.expected));
        EXPECT_EQ(rig.link.cutter().skipCount(), c.skips);
        EXPECT_FALSE(rig.fakes.window.mainDisabled) << "no shut-down notice";
    }
}

TEST_F(StreamLinkTest, AShortChatLineAfterAnotherTextReachesTheChatAfterTheQuietGapAndTheHold)
{
    // Each pair in one write, then quiet: the second line might also begin a
    // player list still on its way, which holds both for the hold at most.
    const std::string first = bytes({150, 2}) + "Fay        " + "hello";
    const std::vector<std::string> seconds = {
        bytes({150, 2}) + "Ann        ",
        bytes({153, 2}) + "Ann        " + "2000",
        bytes({151, 2}) + "Gus        " + "k",
        bytes({150, 2}) + "Ann        " + "x 12",
    };
    rig.server.expect(wire(logInBytes)).send(wire(answer));
    rig.link.ConnectToServer(PurposeLogIn);
    ASSERT_TRUE(rig.server.waitFinished());
    ASSERT_TRUE(rig.readAll());
    std::vector<std::string> expected{answer};
    for (const std::string& second : seconds) {
        SCOPED_TRACE(second);
        ASSERT_TRUE(rig.server.writeNow(wire(first + second)));
        ASSERT_TRUE(rig.readAll());
        const std::size_t before = handlers().calls.size();
        rig.link.tmrQuietGap.tick();
        if (handlers().calls.size() == before) {
            // Both wait for the hold, and no longer.
            ASSERT_TRUE(rig.link.tmrQuietHold.isEnabled());
            EXPECT_EQ(rig.link.tmrQuietHold.interval(), MessageCutter::HoldMs);
            rig.link.tmrQuietHold.tick();
        }
        expected.push_back(first);
        expected.push_back(second);
        EXPECT_EQ(handlers().calls, handlerCallsFor(expected));
        EXPECT_FALSE(rig.link.tmrQuietHold.isEnabled());
    }
    EXPECT_EQ(rig.link.cutter().buffered(), 0u);
}

// Counts chat lines and checks that they come in order and whole.
class FloodHandlers final : public ServerMessageHandlers
{
  public:
    void HandleChatLine(const Message& m) override
    {
        if (m.size() != lineLength || m.compare(13, 8, number(lines)) != 0)
            ++broken;
        ++lines;
        bytesSeen += m.size();
    }
    void HandleRoomCounts(const Message&) override { ++ends; }
    void HandleClockSync(const Message&) override { ++clocks; }

    static std::string number(long long n)
    {
        std::string digits = std::to_string(n);
        return std::string(8 - digits.size(), '0') + digits;
    }

    std::size_t lineLength = 0;
    long long lines = 0;
    long long broken = 0;
    long long bytesSeen = 0;
    int ends = 0;
    int clocks = 0;
};

// Chat lines numbered from 0, each `length` bytes, letters of every code
// page among them; every 1000th line a clock sync behind it.
std::string floodOf(long long count, std::size_t length)
{
    const std::string letters = bytes({250, 215, 171, 170, 210, 160, 150, 151, 152, 153, 233, 241});
    std::string flood;
    flood.reserve(static_cast<std::size_t>(count) * (length + 1));
    for (long long n = 0; n < count; ++n) {
        std::string line = bytes({150, 2}) + "Flood      " + FloodHandlers::number(n) + " ";
        while (line.size() < length)
            line += letters[static_cast<std::size_t>(n + static_cast<long long>(line.size())) % letters.size()];
        flood += line;
        if (n % 1000 == 999)
            flood += bytes({210, 0}) + "1400";
    }
    return flood;
}

TEST(StreamFlood, FiftyMegabytesOfChatAndTwentyThousandLinesInOneBurstLoseNothing)
{
    struct Case {
        long long lines;
        std::size_t length;
    };
    const Case cases[] = {
        {20000, 60},                     // 20,000 lines in one burst
        {50LL * 1000 * 1000 / 100, 100}, // 50 MB of chat
    };
    for (const Case& c : cases) {
        FloodHandlers handlers;
        handlers.lineLength = c.length;
        StreamLink rig(&handlers);
        rig.server.expect(wire(logInBytes)).send(wire(floodOf(c.lines, c.length) + endMark));
        rig.runToTheEnd(120000);
        EXPECT_EQ(handlers.ends, 1);
        EXPECT_EQ(handlers.lines, c.lines);
        EXPECT_EQ(handlers.broken, 0);
        EXPECT_EQ(handlers.clocks, c.lines / 1000);
        EXPECT_EQ(handlers.bytesSeen, c.lines * static_cast<long long>(c.length));
        EXPECT_EQ(rig.link.cutter().skipCount(), 0u);
    }
}

} // namespace

namespace
{

// The stream stays quiet for `ms` once the client has read every byte: the
// link's quiet gap and each hold after it run out as far as `ms` reaches.
void quietFor(StreamLink& rig, int ms)
{
    int told = 0;
    if (rig.link.tmrQuietGap.isEnabled() && MessageCutter::QuietGapMs <= ms) {
        rig.link.tmrQuietGap.tick();
        told = MessageCutter::QuietGapMs;
    }
    while (rig.link.tmrQuietHold.isEnabled() && told + rig.link.tmrQuietHold.interval() <= ms) {
        told += rig.link.tmrQuietHold.interval();
        rig.link.tmrQuietHold.tick();
    }
}

// The calls as "handler: bytes", one a line, for a failure's report.
std::string describe(const Calls& calls)
{
    std::string out;
    for (const auto& call : calls)
        out += "\n  " + call.handler + ": " + fixtures::hexBytes(call.msg, 24);
    return out;
}

std::string chatLine(const std::string& name, const std::string& text)
{
    std::string field = name;
    field.resize(NameWidth, ' ');
    return bytes({150, 2}) + field + text;
}

// Faults between the server's messages, and a changed client's text: each
// write comes once the client has read what came before, and the stream
// then stays quiet as long as given. The messages listed arrive, exactly
// and in order, and nothing else but what the case allows.
TEST(StreamFaults, TheServersMessagesAfterAFaultOrAChangedTextArriveAndNothingIsForged)
{
    struct Write {
        std::string bytes;
        int quietMs = 0; // after it
    };
    struct Case {
        std::string what;
        std::vector<Write> writes;
        // The messages that must arrive, after the answer.
        std::vector<std::string> expected;
        // Messages that may arrive as well (the fault's own, or the changed
        // text's), before the first expected one.
        std::vector<std::string> mayComeFirst{};
        // A message that may arrive with one byte more (a letter it took).
        std::string mayTakeALetter{};
    };
    const std::string ana = chatLine("Ana", "hi all");
    const std::string bob = chatLine("Bob", "hello");
    const std::string cid = chatLine("Cid", "who is up for room 7");
    std::string counts = bytes({22, 0});
    for (int room = 1; room <= RoomCount; ++room)
        counts += "003";
    const std::string joinedPlayer = bytes({4, 0}) + fixtures::handPlayerRecord();
    const std::string reset = bytes({21, 5}) + "0088" + "19";
    const std::string pedro = bytes({150, 2}) + "Pedro      hello there";
    const std::string prize = bytes({170, 21}) + "4984" + bytes({0x2B, 5});
    const std::string evil = bytes({150, 2}) + "Evil       hi" + bytes({3});
    const std::string seeYou = chatLine("Fay", "see you x");
    const std::string leaver = bytes({215, 1, 0xAF, 0xA0});
    std::string list = bytes({2, 33});
    for (int n = 0; n < 33; ++n)
        list += fixtures::handPlayerRecord();

    std::vector<Case> cases = {
        {"a joined player's record one byte 0 too long, then chat lines after quiet",
         {{joinedPlayer + bytes({0}), 1500}, {ana, 1500}, {bob, 12000}, {cid, 300}, {counts, 0}},
         {ana, bob, cid, counts},
         {joinedPlayer}},
        {"a room reset cut after two digits, then 12 s quiet",
         {{bytes({21, 5, '0', '1'}), 12000}, {ana, 0}, {reset, 0}, {bob, 0}},
         {ana, reset, bob}},
        {"a player list head cut off, then 12 s quiet",
         {{bytes({2, 2}), 12000}, {ana, 0}, {reset, 0}, {bob, 0}},
         {ana, reset, bob}},
        {"a changed text ending in a raw kind, then a room reset",
         {{evil, 0}, {reset + cid, 0}},
         {reset, cid},
         {evil, evil.substr(0, evil.size() - 1)}},
        {"a lobby leaver of a two-byte name after a line, then a list of 33",
         {{seeYou + leaver, 0}, {list, 0}, {cid, 0}},
         {seeYou, leaver, list, cid}},
        {"a lobby leaver of a two-byte name and a list of 33 in one write",
         {{seeYou + leaver + list + cid, 0}},
         {seeYou, leaver, list, cid}},
    };
    // A prize's kind byte right after a line, its rest after a long quiet.
    for (const int quietMs : {10500, 15000, 60000}) {
        cases.push_back({"a prize split after its kind byte by " + std::to_string(quietMs) + " ms after a line",
                         {{pedro + bytes({170}), quietMs}, {prize.substr(1), 0}, {ana, 0}, {bob, 0}},
                         {pedro, prize, ana, bob},
                         {},
                         pedro});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StreamLink rig;
        rig.server.expect(wire(logInBytes)).send(wire(answer));
        rig.link.ConnectToServer(PurposeLogIn);
        ASSERT_TRUE(rig.server.waitFinished());
        ASSERT_TRUE(rig.readAll());
        for (const Write& write : c.writes) {
            ASSERT_TRUE(rig.server.writeNow(wire(write.bytes)));
            ASSERT_TRUE(rig.readAll());
            quietFor(rig, write.quietMs);
        }
        quietFor(rig, 60000);
        EXPECT_EQ(rig.link.cutter().buffered(), 0u);

        // The answer, then what the case allows first, then exactly the expected messages.
        const Calls& calls = rig.fakes.handlers.calls;
        const Calls head = handlerCallsFor({answer});
        Calls tail = handlerCallsFor(c.expected);
        if (calls.size() < head.size() + tail.size()) {
            ADD_FAILURE() << "too few calls:" << describe(calls);
            continue;
        }
        EXPECT_EQ(Calls(calls.begin(), calls.begin() + static_cast<std::ptrdiff_t>(head.size())), head);
        Calls got(calls.end() - static_cast<std::ptrdiff_t>(tail.size()), calls.end());
        if (!c.mayTakeALetter.empty() && got != tail) {
            // The line may have taken the kind byte of the message after it.
            std::vector<std::string> lent = c.expected;
            for (std::size_t i = 0; i + 1 < lent.size(); ++i)
                if (lent[i] == c.mayTakeALetter)
                    lent[i] += lent[i + 1].substr(0, 1);
            tail = handlerCallsFor(lent);
        }
        EXPECT_EQ(got, tail) << "the calls:" << describe(calls) << "\nthe last ones expected:" << describe(tail);
        std::vector<Calls> allowed;
        for (const std::string& msg : c.mayComeFirst)
            allowed.push_back(handlerCallsFor({msg}));
        for (auto call = calls.begin() + static_cast<std::ptrdiff_t>(head.size());
             call < calls.end() - static_cast<std::ptrdiff_t>(tail.size()); ++call) {
            bool known = false;
            for (const Calls& a : allowed)
                known = known || std::find(a.begin(), a.end(), *call) != a.end();
            EXPECT_TRUE(known) << "forged: " << describe({*call});
        }
        EXPECT_FALSE(rig.fakes.window.mainDisabled) << "no shut-down notice";
    }
}

} // namespace
