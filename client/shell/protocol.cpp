/*
 * Builds client messages and reads server messages, each a string whose first byte is the message
 * kind and whose second is a sub-code, chat class or count, followed by fixed-width fields at
 * 1-based positions. Outgoing names and passwords are trimmed and space-padded to their width, and
 * numbers are zero-padded. Every read goes through `field`, which cuts at the message's end, so a
 * short message yields empty text, zero or a fallback byte instead of reading past it. Record
 * readers add each field's position from the Fields tables to the record's start. The
 * static_asserts tie the length constants to the layout table, and serverMessageFits compares a
 * message against that table.
 */
#include "protocol.h"

#include <algorithm>

namespace quilmar::online
{

namespace
{

// Byte values above 127 keep their bits as a negative `char`, so the kind and sub-code bytes
// survive the round trip through `readByte`.
char rawChar(std::uint8_t byte)
{
    return static_cast<char>(byte);
}

// The characters of the field at 1-based `position`, `width` long, cut at the
// message's end.
std::string_view field(std::string_view msg, int position, int width)
{
    if (position < 1 || width <= 0)
        return {};
    // Example: a 10-character message with position 9 and width 5 gives start 8, and substr
    // returns only the 2 characters that remain.
    const auto start = static_cast<std::size_t>(position - 1);
    if (start >= msg.size())
        return {};
    return msg.substr(start, static_cast<std::size_t>(width));
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n';
}

int digitValue(char c)
{
    return c >= '0' && c <= '9' ? c - '0' : -1;
}

} // namespace

// Only the space character is trimmed, not tabs. Text that is empty or all spaces gives an empty
// string.
std::string trimSpaces(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

std::string encodePadded(std::string_view text, int width)
{
    std::string value = trimSpaces(text);
    // `resize` either cuts a longer value to `width` or pads it with spaces, so the field is
    // always exactly `width` long; a negative width gives an empty field.
    value.resize(static_cast<std::size_t>(std::max(width, 0)), ' ');
    return value;
}

std::string encodeName(std::string_view name)
{
    return encodePadded(name, NameWidth);
}

std::string encodePassword(std::string_view password)
{
    return encodePadded(password, PasswordWidth);
}

std::string encodeDigits(long long value, int width)
{
    // Negative values are written as 0. A value with more digits than `width` is not cut, so 42 at
    // width 4 gives "0042", but 123456 gives all six digits and lengthens the message.
    std::string digits = std::to_string(std::max(value, 0LL));
    if (static_cast<int>(digits.size()) < width)
        digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    return digits;
}

std::uint8_t messageKind(std::string_view msg)
{
    return readByte(msg, 1);
}

std::uint8_t messageSubCode(std::string_view msg)
{
    return readByte(msg, 2);
}

std::uint8_t readByte(std::string_view msg, int position, std::uint8_t fallback)
{
    const std::string_view at = field(msg, position, 1);
    // A position past the message's end gives `fallback`, not zero.
    return at.empty() ? fallback : static_cast<std::uint8_t>(at.front());
}

int readDigits(std::string_view msg, int position, int width)
{
    int value = 0;
    // Blanks are skipped anywhere in the field, and the first other non-digit ends the number. So
    // " 42" and "4 2" both read 42, "12x4" reads 12, and an empty or cut-off field reads 0.
    for (const char c : field(msg, position, width)) {
        if (isBlank(c))
            continue;
        const int digit = digitValue(c);
        if (digit < 0)
            break;
        value = value * 10 + digit; // at most six digits wide: no overflow
    }
    return value;
}

std::string readNameField(std::string_view msg, int position)
{
    // The padding is kept, unlike in readName.
    return std::string(field(msg, position, NameWidth));
}

std::string readName(std::string_view msg, int position)
{
    return trimSpaces(field(msg, position, NameWidth));
}

std::string readRest(std::string_view msg, int position)
{
    if (position < 1 || static_cast<std::size_t>(position - 1) >= msg.size())
        return {};
    return std::string(msg.substr(static_cast<std::size_t>(position - 1)));
}

namespace
{

// A field of the record that begins at `recordAt` (the record's position 1).
int digitsAt(std::string_view msg, int recordAt, const Field& field)
{
    // Example: for a record starting at position 3, a field at record position 5 is read at
    // message position 3 - 1 + 5 = 7.
    return readDigits(msg, recordAt - 1 + field.position, field.width);
}

std::uint8_t byteAt(std::string_view msg, int recordAt, const Field& field)
{
    return readByte(msg, recordAt - 1 + field.position);
}

int digitsAt(std::string_view msg, const Field& field)
{
    return digitsAt(msg, 1, field);
}

} // namespace

PlayerRecord readPlayerRecord(std::string_view msg, int position)
{
    using F = PlayerRecordFields;
    PlayerRecord record;
    record.Name = readName(msg, position - 1 + F::Name.position);
    record.Score = digitsAt(msg, position, F::Score);
    record.Credits = digitsAt(msg, position, F::Credits);
    record.Experience = digitsAt(msg, position, F::Experience);
    record.Country = byteAt(msg, position, F::Country);
    record.Wins = digitsAt(msg, position, F::Wins);
    record.Absent = byteAt(msg, position, F::Absent);
    return record;
}

RoomRecord readRoomRecord(std::string_view msg, int position)
{
    using F = RoomRecordFields;
    RoomRecord room;
    room.Reserved = digitsAt(msg, position, F::Reserved);
    room.Experience = digitsAt(msg, position, F::Experience);
    room.Minutes = digitsAt(msg, position, F::Minutes);
    room.Level = digitsAt(msg, position, F::Level);
    room.PlayerCount = byteAt(msg, position, F::PlayerCount);
    // The Top10 value read here is overwritten by readLobbyState with the trailing flags.
    room.Top10 = static_cast<std::uint8_t>(digitsAt(msg, position, F::Top10));
    return room;
}

Message buildCreateAccount(std::string_view name, std::string_view password, std::uint8_t country)
{
    Message msg{rawChar(MsgCreateAccount), rawChar(SubCodeFixed)};
    msg += encodeName(name);
    msg += encodePassword(password);
    msg += rawChar(country);
    return msg;
}

Message buildChangePassword(std::string_view name, std::string_view oldPassword, std::string_view newPassword)
{
    Message msg{rawChar(MsgChangePassword), rawChar(SubCodeFixed)};
    msg += encodeName(name);
    msg += encodePassword(oldPassword);
    msg += encodePassword(newPassword);
    return msg;
}

Message buildLogIn(std::string_view name, std::string_view password, int clientVersion)
{
    Message msg{rawChar(MsgLogIn), rawChar(SubCodeFixed)};
    msg += encodeName(name);
    msg += encodePassword(password);
    // The version is sent as five zero-padded digits.
    msg += encodeDigits(clientVersion, 5);
    return msg;
}

Message buildChangeRoom(std::uint8_t roomLeft, std::uint8_t roomEntered)
{
    return Message{rawChar(MsgChangeRoom), rawChar(SubCodeFixed), rawChar(roomLeft), rawChar(roomEntered)};
}

namespace
{

// A client message of the fixed sub-code and one digits field.
Message digitsMessage(std::uint8_t kind, int value, int width)
{
    Message msg{rawChar(kind), rawChar(SubCodeFixed)};
    msg += encodeDigits(value, width);
    return msg;
}

} // namespace

Message buildGameWon(int score, int creditsWon)
{
    // The score takes four digits and the credits won take one more, so a credits value of 10 or
    // more widens the message.
    return digitsMessage(MsgGameWon, score, 4) + encodeDigits(creditsWon, 1);
}

Message buildGameEnded(int score)
{
    return digitsMessage(MsgGameEnded, score, 4);
}

Message buildCreditsSpent(int creditsLeft)
{
    return digitsMessage(MsgCreditsSpent, creditsLeft, 4);
}

Message buildChat(std::string_view ownName, std::string_view text)
{
    return buildChatLine(MsgChat, ChatClassPublic, ownName, text);
}

Message buildWhisper(std::string_view ownName, std::string_view target, std::string_view text)
{
    // Instead of the fixed sub-code, the second byte is the private chat class, followed by the
    // sender's and the target's padded names.
    Message msg{rawChar(MsgWhisper), rawChar(ChatClassPrivate)};
    msg += encodeName(ownName);
    msg += encodeName(target);
    msg += text;
    return msg;
}

Message buildLobbyInfoRequest()
{
    return Message{rawChar(MsgLobbyInfoRequest), rawChar(SubCodeFixed)};
}

Message buildChatLine(std::uint8_t kind, std::uint8_t colorClass, std::string_view name, std::string_view text)
{
    Message msg{rawChar(kind), rawChar(colorClass)};
    msg += encodeName(name);
    msg += text;
    return msg;
}

std::vector<PlayerRecord> readPlayerList(std::string_view msg)
{
    const int announced = messageSubCode(msg);
    // The sub-code announces the number of records, but only records that lie whole after the two
    // header bytes are read. The smaller of the two counts wins, so a cut message never yields a
    // partial record.
    const int present = msg.size() > 2 ? static_cast<int>(msg.size() - 2) / PlayerRecordLength : 0;
    const int count = std::min(announced, present);
    std::vector<PlayerRecord> records;
    records.reserve(static_cast<std::size_t>(count));
    for (int i = 1; i <= count; ++i)
        records.push_back(readPlayerRecord(msg, PlayerRecordLength * (i - 1) + 3));
    return records;
}

PlayerRecord readPlayerJoined(std::string_view msg)
{
    return readPlayerRecord(msg, 3);
}

std::string readLeavingName(std::string_view msg)
{
    return trimSpaces(readRest(msg, 3));
}

PlayerStats readPlayerStats(std::string_view msg)
{
    using F = MessageFields;
    return {readName(msg, F::Name.position), digitsAt(msg, F::StatsScore), digitsAt(msg, F::StatsCredits),
            digitsAt(msg, F::StatsExperience)};
}

NamedNumber readPlayerScore(std::string_view msg)
{
    return {readName(msg, MessageFields::Name.position), digitsAt(msg, MessageFields::Value)};
}

NamedNumber readPlayerCredits(std::string_view msg)
{
    return {readName(msg, MessageFields::Name.position), digitsAt(msg, MessageFields::Value)};
}

NamedNumber readWinsUpdate(std::string_view msg)
{
    return {readName(msg, MessageFields::Name.position), digitsAt(msg, MessageFields::Wins)};
}

std::optional<Top10Flags> readTop10Flags(std::string_view msg)
{
    if (static_cast<int>(msg.size()) < RoomTop10FlagsMinLength)
        return std::nullopt;
    // The flags are the message's last Top10DigitsLength characters, one digit per room. Example:
    // with a 50-character message and a length of 5, they begin at position 46.
    const int first = static_cast<int>(msg.size()) - Top10DigitsLength + 1;
    Top10Flags flags{};
    for (int n = 0; n < RoomCount; ++n)
        flags[static_cast<std::size_t>(n)] = static_cast<std::uint8_t>(readDigits(msg, first + n, 1));
    return flags;
}

std::optional<LobbyRooms> readLobbyState(std::string_view msg)
{
    if (static_cast<int>(msg.size()) < LobbyStateLength)
        return std::nullopt;
    const std::optional<Top10Flags> top10 = readTop10Flags(msg);
    LobbyRooms rooms{};
    for (int n = 0; n < RoomCount; ++n) {
        RoomRecord& room = rooms[static_cast<std::size_t>(n)];
        room = readRoomRecord(msg, RoomRecordLength * n + 3);
        // `top10` is dereferenced without a check, which holds only while LobbyStateLength is not
        // below RoomTop10FlagsMinLength.
        room.Top10 = (*top10)[static_cast<std::size_t>(n)];
    }
    return rooms;
}

std::optional<RoomReset> readRoomReset(std::string_view msg)
{
    // Here the sub-code is the room number, and anything outside 1 to RoomCount yields no reset.
    const int room = messageSubCode(msg);
    if (room < 1 || room > RoomCount)
        return std::nullopt;
    return RoomReset{room, digitsAt(msg, MessageFields::ResetLevel), digitsAt(msg, MessageFields::ResetExperience)};
}

std::array<int, RoomCount> readRoomCounts(std::string_view msg)
{
    constexpr int MaxCount = 255;
    std::array<int, RoomCount> counts{};
    // Each room's count has its own field in layouts::RoomCounts and is capped at 255.
    for (int n = 1; n <= RoomCount; ++n)
        counts[static_cast<std::size_t>(n - 1)] =
            std::min(digitsAt(msg, layouts::RoomCounts[static_cast<std::size_t>(n - 1)]), MaxCount);
    return counts;
}

ChatFields readChatFields(std::string_view msg)
{
    // The sub-code is returned as the line's class, the name with its padding, and the text as
    // everything from TextAt to the end.
    return {messageSubCode(msg), readNameField(msg, MessageFields::Name.position),
            readRest(msg, MessageFields::TextAt)};
}

MuteNotice readMuteNotice(std::string_view msg)
{
    // The flag is true only for sub-code 1, and every other value reads as false.
    return {messageSubCode(msg) == 1, readName(msg, MessageFields::Name.position)};
}

Top10Prize readTop10Prize(std::string_view msg)
{
    using F = MessageFields;
    // The credit total is read as digits, while the credits won and the place are taken as single
    // raw bytes.
    return {messageSubCode(msg), digitsAt(msg, F::PrizeCreditTotal), byteAt(msg, 1, F::PrizeCreditsWon),
            byteAt(msg, 1, F::PrizePlace)};
}

int readClockSync(std::string_view msg)
{
    return digitsAt(msg, MessageFields::ClockMinutes);
}

// The message lengths the other parts use are the table's.
static_assert(serverLayout(MsgPlayerJoined)->fixedLength(0) == PlayerJoinedLength);
static_assert(serverLayout(MsgPlayerStats)->fixedLength(0) == PlayerStatsLength);
static_assert(serverLayout(MsgPlayerScore)->fixedLength(0) == PlayerScoreLength);
static_assert(serverLayout(MsgPlayerCredits)->fixedLength(0) == PlayerCreditsLength);
static_assert(serverLayout(MsgLobbyState)->leastLength(0) == LobbyStateLength);
static_assert(serverLayout(MsgRoomTop10Flags)->leastLength(0) == RoomTop10FlagsMinLength);
static_assert(serverLayout(MsgRoomReset)->fixedLength(1) == RoomResetLength);
static_assert(serverLayout(MsgRoomCounts)->fixedLength(0) == RoomCountsLength);
static_assert(serverLayout(MsgChatLine)->fixedLength(0) == ChatHeadLength);
static_assert(serverLayout(MsgNotOnline)->fixedLength(0) == NotOnlineLength);
static_assert(serverLayout(MsgMuteNotice)->fixedLength(0) == MuteNoticeLength);
static_assert(serverLayout(MsgTop10Prize)->fixedLength(1) == Top10PrizeLength);
static_assert(serverLayout(MsgWinsUpdate)->fixedLength(0) == WinsUpdateLength);
static_assert(serverLayout(MsgClockSync)->fixedLength(0) == ClockSyncLength);
static_assert(serverLayout(MsgAccountResult)->fixedLength(0) == AccountResultLength);
static_assert(serverLayout(MsgPlayerList)->fixedLength(3) == 2 + 3 * PlayerRecordLength);

bool serverMessageFits(std::string_view msg)
{
    // A message shorter than 2 characters, or of a kind with no layout, does not fit. Otherwise it
    // fits when it is at least the least length that its sub-code allows.
    if (msg.size() < 2)
        return false;
    const ServerLayout* layout = serverLayout(messageKind(msg));
    return layout != nullptr && msg.size() >= static_cast<std::size_t>(layout->leastLength(messageSubCode(msg)));
}

} // namespace quilmar::online
