#include "client/shell/message_cutter.h"

#include "tests/client_support/hand_bytes.h"

#include <gtest/gtest.h>

#include <random>

using namespace quilmar::online;
using quilmar::fixtures::bytes;

namespace
{

const std::string record = std::string("Alexander  ") + "0123" + "0456" + "012345" + bytes({12}) + "00042" + bytes({0});

// One whole message of every server kind, written from the tables.
std::vector<std::string> everyServerKind()
{
    std::string lobby = bytes({20, 0});
    for (int room = 1; room <= 24; ++room)
        lobby += std::string("0000") + "05" + "1440" + "0001" + bytes({room}) + "0";
    lobby += std::string(24, '0');
    std::string counts = bytes({22, 0});
    for (int room = 1; room <= 24; ++room)
        counts += "007";
    return {
        bytes({1, 54}),
        bytes({2, 2}) + record + record,
        bytes({2, 0}),
        bytes({3, 0}) + "Bob",
        bytes({4, 0}) + record,
        bytes({5, 0}) + "Carol      " + "0100" + "0020" + "123456",
        bytes({6, 0}) + "Carol      " + "0815",
        bytes({7, 0}) + "Dan        " + "0007",
        bytes({19, 0}) + std::string(23, '0') + "1",
        lobby,
        bytes({21, 5}) + "0150" + "12",
        counts,
        bytes({150, 2}) + "Fay        " + "hello all",
        bytes({151, 0}) + "Gus        " + "psst",
        bytes({152, 0}) + "Hal        ",
        bytes({153, 1}) + "Ivy        " + "alt line",
        bytes({160, 1}) + "Jon        ",
        bytes({170, 7}) + "0150" + bytes({25, 3}),
        bytes({171, 0}) + "Kim        " + "01234",
        bytes({210, 0}) + "1400",
        bytes({215, 0}) + "Lou",
        bytes({250, 0}) + "SERVER     " + "Going down",
    };
}

std::vector<Message> feedWhole(MessageCutter& cutter, const std::string& stream)
{
    std::vector<Message> out;
    cutter.feed(stream, out);
    if (cutter.awaitingTextEnd())
        cutter.endQuietGap(out);
    return out;
}

TEST(MessageCutter, EveryKindAloneIsOneMessage)
{
    for (const std::string& msg : everyServerKind()) {
        MessageCutter cutter;
        std::vector<Message> out;
        cutter.feed(msg, out);
        const bool text = serverFrame(static_cast<std::uint8_t>(msg[0])).rule == FrameRule::Text;
        EXPECT_EQ(cutter.awaitingTextEnd(), text) << int(std::uint8_t(msg[0]));
        if (text) {
            EXPECT_TRUE(out.empty()) << "a text message waits for the quiet gap";
            cutter.endQuietGap(out);
        }
        ASSERT_EQ(out.size(), 1u) << int(std::uint8_t(msg[0]));
        EXPECT_EQ(out[0], msg);
        EXPECT_EQ(cutter.buffered(), 0u);
        EXPECT_TRUE(serverMessageFits(out[0])) << int(std::uint8_t(msg[0]));
    }
}

TEST(MessageCutter, JoinedAndSplitStreamsGiveTheSameMessages)
{
    const std::vector<std::string> messages = everyServerKind();
    std::string stream;
    for (const std::string& msg : messages)
        stream += msg;

    MessageCutter whole;
    EXPECT_EQ(feedWhole(whole, stream), messages);

    MessageCutter byteByByte;
    std::vector<Message> out;
    for (const char c : stream)
        byteByByte.feed(std::string_view(&c, 1), out);
    byteByByte.endQuietGap(out);
    EXPECT_EQ(out, messages);

    std::mt19937 random(12);
    for (int round = 0; round < 50; ++round) {
        MessageCutter cutter;
        std::vector<Message> got;
        for (std::size_t at = 0; at < stream.size();) {
            const std::size_t piece = std::uniform_int_distribution<std::size_t>(1, 500)(random);
            cutter.feed(std::string_view(stream).substr(at, piece), got);
            at += piece;
        }
        cutter.endQuietGap(got);
        ASSERT_EQ(got, messages) << "round " << round;
    }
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

TEST(MessageCutter, UnknownKindDropsWhatIsBuffered)
{
    MessageCutter cutter;
    std::vector<Message> out;
    cutter.feed(bytes({1, 73}) + bytes({99, 1, 2, 3}) + bytes({1, 50}), out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0], bytes({1, 73}));
    EXPECT_EQ(cutter.buffered(), 0u);
    EXPECT_EQ(cutter.droppedBytes(), 6u);
    // The next arrival starts afresh.
    cutter.feed(bytes({1, 64}), out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[1], bytes({1, 64}));
}

TEST(MessageCutter, TextEndsWhereTheNextMessageBegins)
{
    const std::string chat = bytes({150, 2}) + "Fay        " + "hi";
    const std::string left = bytes({3, 0}) + "Bob";
    const std::string result = bytes({1, 70});
    MessageCutter cutter;
    std::vector<Message> out;
    cutter.feed(chat + left + result, out);
    EXPECT_EQ(out, (std::vector<Message>{chat, left, result}));
    EXPECT_FALSE(cutter.awaitingTextEnd());
}

TEST(MessageCutter, TypedLatin1LettersStayInTheChatText)
{
    // "ú" is 250 (the shut-down notice's kind), "ª" 170, "–" 150: followed by
    // more typed text they cannot begin a message.
    const std::string chat = bytes({150, 2}) + "Fay        " + "caf" + bytes({233}) + " " + bytes({250}) +
                             "SERVER     bye" + bytes({170}) + "x" + bytes({150}) + "-";
    const std::string notice = bytes({250, 0}) + "SERVER     " + "real";
    MessageCutter cutter;
    std::vector<Message> out;
    cutter.feed(chat + notice, out);
    cutter.endQuietGap(out);
    EXPECT_EQ(out, (std::vector<Message>{chat, notice}));
}

TEST(MessageCutter, HighKindAtTheEndWaitsForItsSubCode)
{
    const std::string chat = bytes({150, 2}) + "Fay        " + "hi";
    MessageCutter cutter;
    std::vector<Message> out;
    cutter.feed(chat + bytes({250}), out);
    EXPECT_TRUE(out.empty());
    EXPECT_TRUE(cutter.awaitingTextEnd());
    cutter.feed(bytes({0}) + "SERVER     " + "x", out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0], chat);
    cutter.endQuietGap(out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[1], bytes({250, 0}) + "SERVER     x");

    // The same byte followed by typed text was part of the line.
    MessageCutter typed;
    std::vector<Message> got;
    typed.feed(chat + bytes({250}), got);
    typed.feed("s", got);
    typed.endQuietGap(got);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], chat + bytes({250}) + "s");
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
