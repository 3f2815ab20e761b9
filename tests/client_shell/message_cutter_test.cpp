#include "client/shell/message_cutter.h"

#include "tests/client_support/hand_bytes.h"
#include "tests/client_support/server_kinds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace quilmar::online;
using quilmar::fixtures::bytes;

namespace
{

using quilmar::fixtures::everyServerKind;

const std::string record = quilmar::fixtures::handPlayerRecord();

// The stream made of these messages, in order.
std::string joined(const std::vector<std::string>& messages)
{
    std::string stream;
    for (const std::string& msg : messages)
        stream += msg;
    return stream;
}

// Feeds the pieces in order, then lets the stream go quiet.
std::vector<Message> cutPieces(MessageCutter& cutter, const std::vector<std::string_view>& pieces)
{
    std::vector<Message> out;
    for (const std::string_view piece : pieces)
        cutter.feed(piece, out);
    cutter.endQuietGap(out);
    return out;
}

std::vector<Message> cutWhole(const std::string& stream)
{
    MessageCutter cutter;
    auto out = cutPieces(cutter, {stream});
    EXPECT_EQ(cutter.skipCount(), 0u);
    EXPECT_EQ(cutter.buffered(), 0u);
    return out;
}

TEST(MessageCutter, EveryKindAloneIsOneMessage)
{
    for (const std::string& msg : everyServerKind()) {
        const int kind = static_cast<std::uint8_t>(msg[0]);
        MessageCutter cutter;
        std::vector<Message> out;
        cutter.feed(msg, out);
        const bool text = isServerTextKind(static_cast<std::uint8_t>(kind));
        EXPECT_EQ(cutter.awaitingTextEnd(), text) << kind;
        if (text) {
            EXPECT_TRUE(out.empty()) << "a text message waits for the quiet gap";
            cutter.endQuietGap(out);
        }
        ASSERT_EQ(out.size(), 1u) << kind;
        EXPECT_EQ(out[0], msg);
        EXPECT_EQ(cutter.buffered(), 0u);
        EXPECT_EQ(cutter.skipCount(), 0u) << kind;
        EXPECT_TRUE(serverMessageFits(out[0])) << kind;
    }
}

TEST(MessageCutter, SplitAtEveryByteAndJoinedInAnyBurstEachMessageComesOnceAndWhole)
{
    const std::vector<std::string> messages = everyServerKind();
    const std::string stream = joined(messages);
    EXPECT_EQ(cutWhole(stream), messages);

    for (std::size_t cutAt = 1; cutAt < stream.size(); ++cutAt) {
        MessageCutter cutter;
        const std::string_view s(stream);
        ASSERT_EQ(cutPieces(cutter, {s.substr(0, cutAt), s.substr(cutAt)}), messages) << "cut at " << cutAt;
        EXPECT_EQ(cutter.skipCount(), 0u);
    }

    MessageCutter byteByByte;
    std::vector<std::string_view> single;
    for (std::size_t at = 0; at < stream.size(); ++at)
        single.push_back(std::string_view(stream).substr(at, 1));
    EXPECT_EQ(cutPieces(byteByByte, single), messages);

    std::mt19937 random(12);
    for (int round = 0; round < 200; ++round) {
        // The kinds in a shuffled order, in random bursts.
        std::vector<std::string> shuffled = messages;
        std::shuffle(shuffled.begin(), shuffled.end(), random);
        const std::string burst = joined(shuffled);
        std::vector<std::string_view> pieces;
        for (std::size_t at = 0; at < burst.size();) {
            const std::size_t piece = std::uniform_int_distribution<std::size_t>(1, 500)(random);
            pieces.push_back(std::string_view(burst).substr(at, piece));
            at += piece;
        }
        MessageCutter cutter;
        ASSERT_EQ(cutPieces(cutter, pieces), shuffled) << "round " << round;
        EXPECT_EQ(cutter.skipCount(), 0u);
    }
}

TEST(MessageCutter, AnyLetterOrSignInAChatLineStaysInItAndTheNextMessageIsTaken)
{
    // Every byte 128-255 (Latin-1 and Windows letters and signs, among them
    // the kinds 150-153, 160, 170, 171, 210, 215 and 250), at the end of the
    // line and in the middle, in public, alternative and private lines,
    // followed at once by each kind.
    const std::vector<std::string> next = everyServerKind();
    for (const int kind : {150, 151, 153}) {
        for (int letter = 128; letter <= 255; ++letter) {
            for (const std::string& text :
                 {"hola t" + bytes({letter}), "2" + bytes({letter}) + "3 " + bytes({letter})}) {
                const std::string line = bytes({kind, kind == 151 ? 0 : 2}) + "Fay        " + text;
                for (const std::string& following : next) {
                    const std::vector<Message> expected{line, following};
                    ASSERT_EQ(cutWhole(line + following), expected)
                        << kind << " " << letter << " then " << int(std::uint8_t(following[0]));
                }
            }
        }
    }
}

TEST(MessageCutter, TextOfPrintableAndHighBytesNeverBeginsAMessage)
{
    // Random lines of the bytes a player can type in any code page (32-255),
    // each followed by a random kind: every line and message comes whole.
    const std::vector<std::string> kinds = everyServerKind();
    std::mt19937 random(20);
    std::uniform_int_distribution<int> typed(32, 255);
    std::uniform_int_distribution<std::size_t> length(0, 120);
    std::uniform_int_distribution<std::size_t> pick(0, kinds.size() - 1);
    std::vector<std::string> messages;
    for (int n = 0; n < 3000; ++n) {
        std::string text;
        for (std::size_t i = length(random); i > 0; --i)
            text.push_back(static_cast<char>(typed(random)));
        messages.push_back(bytes({n % 2 ? 150 : 151, n % 2 ? 2 : 0}) + "Gus        " + text);
        messages.push_back(kinds[pick(random)]);
    }
    EXPECT_EQ(cutWhole(joined(messages)), messages);
}

TEST(MessageCutter, ControlBytesThatBeginNoValidMessageStayInTheText)
{
    const std::string head = bytes({150, 2}) + "Fay        ";
    const std::string result = bytes({1, 70});
    const std::vector<std::string> texts = {
        "a" + bytes({21, 5}) + "00x1",       // a room reset with a letter in its level
        "a" + bytes({21, 30}) + "000199",    // room 30
        "a" + bytes({3, 0, 0}) + "x",        // a player leaving whose name starts with a control byte
        bytes({9}) + "tab" + bytes({10}),    // tab and newline
        "a" + bytes({1, 5}) + "b",           // a result code below 32
        "a" + bytes({20, 0}) + "0000",       // a lobby cut short by the next message
        bytes({250, 64}) + "SERVER     bye", // a letter after the kind
    };
    for (const std::string& text : texts) {
        const std::vector<Message> expected{head + text, result};
        EXPECT_EQ(cutWhole(head + text + result), expected) << text;
    }
}

TEST(MessageCutter, AQuietGapEndsTheLastTextWhereTheNextMessageBegins)
{
    const std::string line = bytes({150, 2}) + "Fay        " + "hola t" + bytes({250});
    struct Case {
        std::string following;
        bool waits; // undecided until the quiet gap
    };
    const Case cases[] = {
        {bytes({1, 64}), true}, // ú, 1, 64 could still begin a shut-down notice
        {bytes({3, 0}) + "Bob", false},   {bytes({150, 2}) + "Ann        " + "hi", false},
        {bytes({215, 0}) + "Bob", false}, {"", false},
    };
    for (const Case& c : cases) {
        MessageCutter cutter;
        std::vector<Message> out;
        cutter.feed(line + c.following, out);
        if (c.waits)
            EXPECT_TRUE(out.empty()) << "nothing is decided before the gap";
        EXPECT_TRUE(cutter.awaitingTextEnd());
        cutter.endQuietGap(out);
        std::vector<Message> expected{line};
        if (!c.following.empty())
            expected.push_back(c.following);
        EXPECT_EQ(out, expected) << int(std::uint8_t(c.following[0]));
        EXPECT_EQ(cutter.buffered(), 0u);
    }

    // A line with an empty text could still be the start of a player list
    // (2, 'A', ...): the gap does not guess, the next message settles it.
    const std::string empty = bytes({150, 2}) + "Ann        ";
    MessageCutter cutter;
    std::vector<Message> out;
    cutter.feed(line + empty, out);
    cutter.endQuietGap(out);
    EXPECT_TRUE(out.empty());
    cutter.feed(bytes({1, 70}), out);
    EXPECT_EQ(out, (std::vector<Message>{line, empty, bytes({1, 70})}));
}

TEST(MessageCutter, IncompleteMessageWaitsForItsRest)
{
    MessageCutter cutter;
    std::vector<Message> out;
    const std::string stats = bytes({5, 0}) + "Carol      " + "0100" + "0020" + "123456";
    cutter.feed(stats.substr(0, 20), out);
    EXPECT_FALSE(cutter.awaitingTextEnd());
    cutter.endQuietGap(out);
    EXPECT_TRUE(out.empty()) << "a quiet gap does not end a fixed message";
    cutter.feed(stats.substr(20), out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0], stats);

    out.clear();
    cutter.feed(bytes({2}), out);
    cutter.feed(bytes({1}) + record.substr(0, 31), out);
    EXPECT_TRUE(out.empty());
    cutter.feed(record.substr(31), out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].size(), 34u);
}

TEST(MessageCutter, BytesThatBeginNoMessageAreSkippedToTheNextWholeOne)
{
    struct Case {
        std::string stream;
        std::vector<Message> expected;
        std::vector<std::size_t> skips; // the length of each skipped run
    };
    const std::string chat = bytes({150, 2}) + "Fay        " + "hi";
    const Case cases[] = {
        {bytes({1, 73}) + bytes({99}) + "abc" + bytes({1, 50}), {bytes({1, 73}), bytes({1, 50})}, {4}},
        {"junk" + chat, {chat}, {4}},
        {bytes({1, 73}) + bytes({0, 0, 0}) + bytes({6, 0}) + "Carol      " + "08x5" + bytes({1, 54}) + "zz" + chat,
         {bytes({1, 73}), bytes({1, 54}), chat},
         {20, 2}},
        {bytes({250}) + "letters" + bytes({210, 0}) + "1400", {bytes({210, 0}) + "1400"}, {8}},
        // A name runs into a control byte that begins nothing: no name.
        {bytes({3, 1}) + "2" + bytes({19, 0}) + "0101" + bytes({1, 64}), {bytes({1, 50}), bytes({1, 64})}, {1, 6}},
    };
    for (const Case& c : cases) {
        MessageCutter cutter;
        EXPECT_EQ(cutPieces(cutter, {c.stream}), c.expected);
        std::vector<std::size_t> skips;
        for (const MessageCutter::Skip& skip : cutter.takeSkips())
            skips.push_back(skip.length);
        EXPECT_EQ(skips, c.skips);
        EXPECT_EQ(cutter.skipCount(), c.skips.size());
        EXPECT_TRUE(cutter.takeSkips().empty()) << "each skip is handed over once";
    }
}

TEST(MessageCutter, ALobbyStateLongerThan410KeepsItsRestAndWhatFollows)
{
    const std::string lobby = everyServerKind()[9];
    ASSERT_EQ(lobby.size(), 410u);
    const std::string longer = lobby + "000000000000000000000001"; // more Top 10 digits
    const std::string chat = bytes({150, 2}) + "Fay        " + "hi";
    const std::vector<Message> expected{longer, chat, bytes({1, 70})};
    EXPECT_EQ(cutWhole(longer + chat + bytes({1, 70})), expected);
}

TEST(MessageCutter, EndlessTextIsCut)
{
    MessageCutter cutter;
    std::vector<Message> out;
    const std::string head = bytes({150, 2}) + "Fay        ";
    cutter.feed(head + std::string(MessageCutter::MaxTextLength * 2, 'a'), out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].size(), MessageCutter::MaxTextLength);
    EXPECT_EQ(cutter.buffered(), 0u) << "the rest begins no known kind";
    EXPECT_EQ(cutter.skipCount(), 1u);
}

TEST(MessageCutter, ClearStartsANewStream)
{
    MessageCutter cutter;
    std::vector<Message> out;
    cutter.feed(bytes({5, 0}) + "Car", out);
    cutter.clear();
    cutter.feed(bytes({1, 57}), out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0], bytes({1, 57}));
}

TEST(MessageCutter, ShortMessagesDoNotFit)
{
    EXPECT_FALSE(serverMessageFits(""));
    EXPECT_FALSE(serverMessageFits(bytes({1})));
    EXPECT_FALSE(serverMessageFits(bytes({99, 0})));
    EXPECT_FALSE(serverMessageFits(bytes({2, 1}) + "short"));
    EXPECT_FALSE(serverMessageFits(bytes({19, 0}) + "0101"));
    EXPECT_FALSE(serverMessageFits(bytes({150, 2}) + "Fay"));
    EXPECT_FALSE(serverMessageFits(bytes({20, 0}) + std::string(400, '0')));
    EXPECT_TRUE(serverMessageFits(bytes({3, 0})));
    EXPECT_TRUE(serverMessageFits(bytes({150, 2}) + "Fay        "));
}

} // namespace
