/*
 * Checks the client's message builders and the readers of server messages against expected byte
 * strings. Each message starts with a kind byte and a sub-code byte, then fixed-width fields.
 * Names are trimmed and padded or cut to 11 characters, passwords to 16, and numbers are written
 * as zero-padded decimal digits, with free text last. Builders are compared whole through the
 * parameterised ClientMessages suite and by length. Readers are fed complete, truncated and
 * over-long messages to fix how each field behaves past the end. Reader offsets count from 1, so
 * the first field after the header starts at 3.
 */
#include "client/shell/protocol.h"

#include "tests/client_support/hand_bytes.h"

#include <gtest/gtest.h>

// Every message kind against bytes written by hand from the message tables.

using namespace quilmar::online;
using quilmar::fixtures::bytes;

namespace
{

// One builder call, the bytes it must produce, and a label printed when they differ.
struct SentCase {
    const char* what;
    Message built;
    // Message is compared directly with this string, so the expected bytes include both header
    // bytes.
    std::string expected;
};

class ClientMessages : public ::testing::TestWithParam<SentCase>
{
};

TEST_P(ClientMessages, MatchTheHandWrittenBytes)
{
    const SentCase& c = GetParam();
    EXPECT_EQ(c.built, c.expected) << c.what;
}

// Traced cases: " Bob " trims to "Bob" and pads to 11, and "Abcdefghijklmnop" is cut to
// "Abcdefghijk". A 20-character password is cut to 16. buildLogIn without a version writes 19 as
// "00019", while 123456 keeps all six digits. buildGameWon(1234, 3) gives a four-digit score then
// a one-digit count, and 12345, 12 overflows both widths without cutting. A negative credit count
// is written as zeros. Chat text keeps its leading spaces, and empty text leaves only the name
// field.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, ClientMessages,
    ::testing::Values(
        SentCase{"create account", buildCreateAccount("Al-Bo", "secret", 230),
                 bytes({100, 1}) + "Al-Bo      " + "secret          " + bytes({230})},
        SentCase{"create account, first country, long name, 16-character password",
                 buildCreateAccount("Abcdefghijklmnop", "ABCDEFGHIJKLMNOP", 0),
                 bytes({100, 1}) + "Abcdefghijk" + "ABCDEFGHIJKLMNOP" + bytes({0})},
        SentCase{"change password", buildChangePassword("Bob", "old", "n3w-Pass"),
                 bytes({101, 1}) + "Bob        " + "old             " + "n3w-Pass        "},
        SentCase{"change password, passwords cut to 16",
                 buildChangePassword(" Bob ", "12345678901234567890", "abcdefghijklmnopq"),
                 bytes({101, 1}) + "Bob        " + "1234567890123456" + "abcdefghijklmnop"},
        SentCase{"log in: two letters, six letters", buildLogIn("ab", "secret"),
                 bytes({103, 1}) + "ab         " + "secret          " + "00019"},
        SentCase{"log in: trimmed name, wide version", buildLogIn("  Zed  ", "pw", 123456),
                 bytes({103, 1}) + "Zed        " + "pw              " + "123456"},
        SentCase{"change room from the lobby", buildChangeRoom(0, 7), bytes({104, 1, 0, 7})},
        SentCase{"change room back to the lobby", buildChangeRoom(24, 254), bytes({104, 1, 24, 254})},
        SentCase{"game won", buildGameWon(1234, 3), bytes({105, 1}) + "12343"},
        SentCase{"game won, small score", buildGameWon(7, 0), bytes({105, 1}) + "00070"},
        SentCase{"game won, digits wider than their fields", buildGameWon(12345, 12), bytes({105, 1}) + "1234512"},
        SentCase{"game ended", buildGameEnded(0), bytes({106, 1}) + "0000"},
        SentCase{"game ended, five digits", buildGameEnded(99999), bytes({106, 1}) + "99999"},
        SentCase{"credits spent", buildCreditsSpent(255), bytes({107, 1}) + "0255"},
        SentCase{"credits spent below zero keeps the field", buildCreditsSpent(-5), bytes({107, 1}) + "0000"},
        SentCase{"chat keeps the leading spaces of the text", buildChat("Bob", "  hi there"),
                 bytes({150, 2}) + "Bob        " + "  hi there"},
        SentCase{"chat with a long name and an empty text", buildChat("Bartholomew-Jones", ""),
                 bytes({150, 2}) + "Bartholomew"},
        SentCase{"whisper", buildWhisper("Bob", "Alice", "psst, room 4"),
                 bytes({151, 3}) + "Bob        " + "Alice      " + "psst, room 4"},
        SentCase{"lobby information request", buildLobbyInfoRequest(), bytes({200, 1})}));

// Fixed parts add up field by field: log in is 2 header bytes + 11 name + 16 password + 5 version
// digits = 34. Chat has 13 fixed bytes and whisper has 24, each followed by the text's own length.
TEST(ClientMessages, LengthsAreTheTablesLengths)
{
    EXPECT_EQ(buildCreateAccount("a", "b", 1).size(), 30u);
    EXPECT_EQ(buildChangePassword("a", "b", "c").size(), 45u);
    EXPECT_EQ(buildLogIn("a", "b").size(), 34u);
    EXPECT_EQ(buildChangeRoom(0, 1).size(), 4u);
    EXPECT_EQ(buildGameWon(1, 1).size(), 7u);
    EXPECT_EQ(buildGameEnded(1).size(), 6u);
    EXPECT_EQ(buildCreditsSpent(1).size(), 6u);
    EXPECT_EQ(buildChat("a", "xyz").size(), 13u + 3u);
    EXPECT_EQ(buildWhisper("a", "b", "xyz").size(), 24u + 3u);
    EXPECT_EQ(buildLobbyInfoRequest().size(), 2u);
}

TEST(ClientMessages, ChatLineRecordOfTheClientsOwnLines)
{
    // buildChatLine writes any kind and sub-code given, even 0, 0, using the server chat layout of
    // an 11-character name field followed by text.
    EXPECT_EQ(buildChatLine(0, 0, "SERVER", "You have lost connection to the Server."),
              bytes({0, 0}) + "SERVER     " + "You have lost connection to the Server.");
    EXPECT_EQ(buildChatLine(150, 1, "Info", "x"), bytes({150, 1}) + "Info       x");
}

// --- Field readers -------------------------------------------------------------

TEST(FieldReaders, DigitsReadExactlyTheirField)
{
    // Five four-character fields sit at 3, 7, 11, 15 and 19, then "99999" at 23 to 27, making the
    // message 27 bytes long.
    const std::string msg = bytes({5, 0}) + "0042" + " 7 1" + "12ab" + "ab12" + "-012" + "99999";
    EXPECT_EQ(readDigits(msg, 3, 4), 42);
    EXPECT_EQ(readDigits(msg, 7, 4), 71) << "blanks are skipped";
    EXPECT_EQ(readDigits(msg, 11, 4), 12) << "stops at a letter";
    EXPECT_EQ(readDigits(msg, 15, 4), 0) << "no digits first";
    EXPECT_EQ(readDigits(msg, 19, 4), 0) << "a sign ends the number";
    // Positions 23 to 26 hold "9999"; the fifth 9 at 27 lies outside the 4-wide field.
    EXPECT_EQ(readDigits(msg, 23, 4), 9999) << "a wider value is read to the field's width";
    // From 25 only 25 to 27 remain, so "999" is read and the width beyond the end adds nothing.
    EXPECT_EQ(readDigits(msg, 25, 6), 999) << "partly past the end";
    EXPECT_EQ(readDigits(msg, 40, 4), 0) << "wholly past the end";
    // Offset 0 lies before the first byte and yields 0, as does any read of an empty message.
    EXPECT_EQ(readDigits(msg, 0, 4), 0);
    EXPECT_EQ(readDigits("", 1, 4), 0);
}

TEST(FieldReaders, NamesBytesAndRest)
{
    // The name field spans 3 to 13, so the rest starts at 14; the message is 18 bytes, so 19 and
    // anything beyond give empty text.
    const std::string msg = bytes({150, 255}) + "Bob        " + "hello";
    EXPECT_EQ(readName(msg, 3), "Bob");
    // readNameField keeps all 11 characters with their padding, while readName trims them.
    EXPECT_EQ(readNameField(msg, 3), "Bob        ");
    EXPECT_EQ(readRest(msg, 14), "hello");
    EXPECT_EQ(readRest(msg, 19), "");
    EXPECT_EQ(readRest(msg, 99), "");
    EXPECT_EQ(readByte(msg, 2), 255);
    // The third argument is returned when the byte lies past the end.
    EXPECT_EQ(readByte(msg, 99, 7), 7);
    EXPECT_EQ(readName(bytes({3, 0}) + "Al", 3), "Al") << "a name cut by the message's end";
    EXPECT_EQ(readName(bytes({3, 0}), 3), "");
    // Header reads on messages too short for them give 0 instead of failing.
    EXPECT_EQ(messageKind(""), 0);
    EXPECT_EQ(messageSubCode(bytes({1})), 0);
}

TEST(FieldReaders, EncodingsTrimCutAndPad)
{
    // Spaces are trimmed before padding to 11, so an all-space name becomes empty and comes back
    // as 11 spaces.
    EXPECT_EQ(encodeName("  Al  "), "Al         ");
    EXPECT_EQ(encodeName("Abcdefghijklmnop"), "Abcdefghijk");
    EXPECT_EQ(encodeName("   "), "           ");
    EXPECT_EQ(encodePassword("ABCDEFGHIJKLMNOP"), "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(encodePadded("x", 25), "x" + std::string(24, ' '));
    // Zeros pad up to the width, but a wider number is never cut: 123456 at width 4 stays six
    // digits.
    EXPECT_EQ(encodeDigits(19, 5), "00019");
    EXPECT_EQ(encodeDigits(0, 1), "0");
    EXPECT_EQ(encodeDigits(123456, 4), "123456");
    EXPECT_EQ(trimSpaces("\t a \t"), "\t a \t") << "only spaces are trimmed";
}

// --- Server messages -------------------------------------------------------------

// A player record written out field by field: name, score, credits,
// experience, country byte, wins, absent byte.
const std::string alexander =
    std::string("Alexander  ") + "0123" + "0456" + "012345" + bytes({230}) + "00042" + bytes({1});
// Each record is 32 bytes: 11 name, 4 score, 4 credits, 6 experience, 1 country, 5 wins and 1
// absent. Bo fills every digit field to its largest value.
const std::string bo = std::string("Bo         ") + "9999" + "0000" + "999999" + bytes({0}) + "99999" + bytes({0});

// Checks every field, so a shifted offset anywhere in the record shows up.
void expectAlexander(const PlayerRecord& p)
{
    EXPECT_EQ(p.Name, "Alexander");
    EXPECT_EQ(p.Score, 123);
    EXPECT_EQ(p.Credits, 456);
    EXPECT_EQ(p.Experience, 12345);
    EXPECT_EQ(p.Country, 230);
    EXPECT_EQ(p.Wins, 42);
    EXPECT_EQ(p.Absent, 1);
}

TEST(ServerMessages, AccountResultCodeIsTheSubCode)
{
    // The account result is byte 2 as read; isSuccessCode accepts 70 and 255 but not 0 or 64.
    for (const int code : {0, 50, 57, 70, 75, 255})
        EXPECT_EQ(messageSubCode(bytes({1, code})), code);
    EXPECT_FALSE(isSuccessCode(0));
    EXPECT_FALSE(isSuccessCode(64));
    EXPECT_TRUE(isSuccessCode(70));
    EXPECT_TRUE(isSuccessCode(255));
}

TEST(ServerMessages, PlayerListAndJoinedPlayer)
{
    ASSERT_EQ(alexander.size(), 32u);
    const std::vector<PlayerRecord> list = readPlayerList(bytes({2, 2}) + alexander + bo);
    ASSERT_EQ(list.size(), 2u);
    expectAlexander(list[0]);
    EXPECT_EQ(list[1].Name, "Bo");
    EXPECT_EQ(list[1].Score, 9999);
    EXPECT_EQ(list[1].Experience, 999999);
    EXPECT_EQ(list[1].Wins, 99999);
    EXPECT_EQ(list[1].Absent, 0);

    EXPECT_TRUE(readPlayerList(bytes({2, 0})).empty());
    // A count of 3 with two whole records gives two, and a count of 1 stops after one despite the
    // bytes that follow. In the last case the second record is one byte short and is dropped.
    EXPECT_EQ(readPlayerList(bytes({2, 3}) + alexander + bo).size(), 2u) << "only whole records";
    EXPECT_EQ(readPlayerList(bytes({2, 1}) + alexander + bo).size(), 1u) << "the count decides";
    EXPECT_EQ(readPlayerList(bytes({2, 2}) + alexander + bo.substr(0, 31)).size(), 1u);

    expectAlexander(readPlayerJoined(bytes({4, 0}) + alexander));
    // Twenty bytes cover the name, score, credits and only the first experience digit "0".
    // Experience reads 0 and the missing country byte reads 0, so readPlayerJoined fills what it
    // can instead of refusing.
    const PlayerRecord cut = readPlayerJoined(bytes({4, 0}) + alexander.substr(0, 20));
    EXPECT_EQ(cut.Name, "Alexander");
    EXPECT_EQ(cut.Credits, 456);
    EXPECT_EQ(cut.Experience, 0);
    EXPECT_EQ(cut.Country, 0);
}

TEST(ServerMessages, NamedUpdates)
{
    // The name starts at 3 whatever the kind byte is, and the spaces around it are trimmed.
    EXPECT_EQ(readLeavingName(bytes({3, 0}) + "  Bob  "), "Bob");
    EXPECT_EQ(readLeavingName(bytes({215, 9}) + "Dana-Lee"), "Dana-Lee");
    EXPECT_EQ(readLeavingName(bytes({3, 0})), "");

    // Layout: 11-character name, 4-digit score, 4-digit credits, 6-digit experience.
    const PlayerStats stats = readPlayerStats(bytes({5, 0}) + "Carol      " + "0100" + "0020" + "123456");
    EXPECT_EQ(stats.Name, "Carol");
    EXPECT_EQ(stats.Score, 100);
    EXPECT_EQ(stats.Credits, 20);
    EXPECT_EQ(stats.Experience, 123456);

    const NamedNumber score = readPlayerScore(bytes({6, 0}) + "Carol      " + "0815");
    EXPECT_EQ(score.Name, "Carol");
    EXPECT_EQ(score.Value, 815);
    const NamedNumber credits = readPlayerCredits(bytes({7, 255}) + "Dan        " + "0007");
    EXPECT_EQ(credits.Name, "Dan");
    EXPECT_EQ(credits.Value, 7);
    // Wins are five digits, one wider than score or credits.
    const NamedNumber wins = readWinsUpdate(bytes({171, 0}) + "Eve        " + "01234");
    EXPECT_EQ(wins.Name, "Eve");
    EXPECT_EQ(wins.Value, 1234);
}

const std::string top10Digits = "100000000000000000000001";

TEST(ServerMessages, RoomTop10FlagsReadTheLast24Characters)
{
    ASSERT_EQ(top10Digits.size(), 24u);
    const auto flags = readTop10Flags(bytes({19, 0}) + top10Digits);
    ASSERT_TRUE(flags);
    EXPECT_EQ((*flags)[0], 1);
    EXPECT_EQ((*flags)[1], 0);
    EXPECT_EQ((*flags)[23], 1);

    // The flags are counted back from the end, so characters before the last 24 are skipped.
    const auto longer = readTop10Flags(bytes({19, 0}) + "ignored" + "010000000000000000000000");
    ASSERT_TRUE(longer);
    EXPECT_EQ((*longer)[0], 0);
    EXPECT_EQ((*longer)[1], 1);

    // Twenty-three digits are too few, and the result is empty rather than a partial list.
    EXPECT_FALSE(readTop10Flags(bytes({19, 0}) + top10Digits.substr(1)));
}

// One room record: reserved, experience, minutes, level, player count byte,
// Top 10 digit.
std::string roomRecord(const char* reserved, const char* experience, const char* minutes, const char* level, int count,
                       char top10)
{
    // Each room record is 16 bytes: 4 reserved, 2 experience, 4 minutes, 4 level, 1 count byte and
    // 1 Top 10 digit.
    return std::string(reserved) + experience + minutes + level + bytes({count}) + top10;
}

// Two header bytes + 24 rooms × 16 = 386, plus 24 trailing Top 10 digits = 410.
std::string lobbyState()
{
    std::string msg = bytes({20, 0});
    msg += roomRecord("1234", "05", "1440", "0001", 0, '1');
    for (int room = 2; room <= 23; ++room)
        msg += roomRecord("0000", "10", "0061", "0150", 3, '0');
    msg += roomRecord("0000", "99", "0001", "3000", 255, '0');
    return msg + top10Digits;
}

TEST(ServerMessages, LobbyState)
{
    const std::string msg = lobbyState();
    ASSERT_EQ(msg.size(), 410u);
    const auto rooms = readLobbyState(msg);
    ASSERT_TRUE(rooms);
    const RoomRecord& first = (*rooms)[0];
    EXPECT_EQ(first.Reserved, 1234);
    EXPECT_EQ(first.Experience, 5);
    EXPECT_EQ(first.Minutes, 1440);
    EXPECT_EQ(first.Level, 1);
    EXPECT_EQ(first.PlayerCount, 0);
    EXPECT_EQ(first.Top10, 1);
    EXPECT_EQ((*rooms)[1].Minutes, 61);
    EXPECT_EQ((*rooms)[1].PlayerCount, 3);
    const RoomRecord& last = (*rooms)[23];
    EXPECT_EQ(last.Experience, 99);
    EXPECT_EQ(last.Level, 3000);
    EXPECT_EQ(last.PlayerCount, 255);
    EXPECT_EQ(last.Top10, 1) << "the trailing digits replace the record's own";

    // A longer message keeps its rooms at 3 to 386 and its flags at the end.
    const auto longer = readLobbyState(msg.substr(0, 386) + "xyz" + "000000000000000000000011");
    ASSERT_TRUE(longer);
    // The trailing "…11" sets rooms 23 and 24 and clears room 1's own "1", while Reserved still
    // comes from the record.
    EXPECT_EQ((*longer)[0].Top10, 0);
    EXPECT_EQ((*longer)[22].Top10, 1);
    EXPECT_EQ((*longer)[0].Reserved, 1234);

    // 409 bytes is one short of the full 410, and nothing is returned.
    EXPECT_FALSE(readLobbyState(msg.substr(0, 409)));
}

TEST(ServerMessages, RoomResetTakesRooms1To24Only)
{
    // The room is the sub-code byte, followed by a 4-digit level and a 2-digit experience.
    const auto reset = readRoomReset(bytes({21, 24}) + "3000" + "99");
    ASSERT_TRUE(reset);
    EXPECT_EQ(reset->Room, 24);
    EXPECT_EQ(reset->Level, 3000);
    EXPECT_EQ(reset->Experience, 99);
    ASSERT_TRUE(readRoomReset(bytes({21, 1}) + "0001" + "00"));
    // Rooms outside 1 to 24 are refused whatever the fields hold.
    for (const int room : {0, 25, 255})
        EXPECT_FALSE(readRoomReset(bytes({21, room}) + "0001" + "05")) << room;
}

TEST(ServerMessages, RoomCounts)
{
    std::string msg = bytes({22, 0});
    // Each count is three digits; 999 and 256 exceed a byte and come back as 255.
    for (const char* count : {"000", "001", "100", "999", "255", "256"})
        msg += count;
    for (int room = 7; room <= 24; ++room)
        msg += "012";
    // Two header bytes + 24 rooms × 3 digits = 74.
    ASSERT_EQ(msg.size(), 74u);
    const auto counts = readRoomCounts(msg);
    EXPECT_EQ(counts[0], 0);
    EXPECT_EQ(counts[1], 1);
    EXPECT_EQ(counts[2], 100);
    EXPECT_EQ(counts[3], 255) << "999 players cannot be held in a byte";
    EXPECT_EQ(counts[4], 255);
    EXPECT_EQ(counts[5], 255);
    EXPECT_EQ(counts[23], 12);
    // Ten bytes cover only the first rooms, and room 24, beyond the end, reads 0.
    EXPECT_EQ(readRoomCounts(msg.substr(0, 10))[23], 0);
}

TEST(ServerMessages, ChatKinds)
{
    // Kinds 150, 151, 153 and 250 share one layout: colour class in the sub-code, then the
    // untrimmed name field and the untrimmed text.
    for (const int kind : {150, 151, 153, 250}) {
        const ChatFields line = readChatFields(bytes({kind, 2}) + "Fay        " + "  hello all");
        EXPECT_EQ(line.ColorClass, 2);
        EXPECT_EQ(line.NameField, "Fay        ");
        EXPECT_EQ(line.Text, "  hello all");
    }
    // Kind 152 carries a name and no text, and Text comes back empty.
    const ChatFields notOnline = readChatFields(bytes({152, 0}) + "Gus        ");
    EXPECT_EQ(notOnline.NameField, "Gus        ");
    EXPECT_EQ(notOnline.Text, "");

    // Only sub-code 1 means muted; 0 and 255 do not.
    EXPECT_TRUE(readMuteNotice(bytes({160, 1}) + "Hal        ").Muted);
    EXPECT_EQ(readMuteNotice(bytes({160, 1}) + "Hal        ").Name, "Hal");
    EXPECT_FALSE(readMuteNotice(bytes({160, 0}) + "Hal        ").Muted);
    EXPECT_FALSE(readMuteNotice(bytes({160, 255}) + "Hal        ").Muted);
}

TEST(ServerMessages, Top10PrizeAndClock)
{
    // The room is the sub-code, then a 4-digit credit total and two single bytes for credits won
    // and place.
    const Top10Prize prize = readTop10Prize(bytes({170, 7}) + "0150" + bytes({25, 3}));
    EXPECT_EQ(prize.Room, 7);
    EXPECT_EQ(prize.CreditTotal, 150);
    EXPECT_EQ(prize.CreditsWon, 25);
    EXPECT_EQ(prize.Place, 3);
    // With only two digits the total reads 12, and the two missing bytes read 0.
    const Top10Prize bare = readTop10Prize(bytes({170, 255}) + "12");
    EXPECT_EQ(bare.Room, 255);
    EXPECT_EQ(bare.CreditTotal, 12);
    EXPECT_EQ(bare.CreditsWon, 0);
    EXPECT_EQ(bare.Place, 0);

    // The clock is four digits from position 3, and a message without them gives 0.
    EXPECT_EQ(readClockSync(bytes({210, 0}) + "1400"), 1400);
    EXPECT_EQ(readClockSync(bytes({210, 0})), 0);
}

} // namespace
