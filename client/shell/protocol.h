#pragma once

// What travels on the one TCP connection between the online client and the
// game server: the message kinds, the field encodings, the two records
// carried inside messages, a builder for every message the client sends and
// a reader for every message the server sends.
//
// A message is a `Message` (std::string) whose chars are single bytes in the
// Latin-1 code page: each char is one raw byte 0-255, read through
// `static_cast<unsigned char>`. The whole client passes messages in this form;
// the forms turn text into QString (QString::fromLatin1) only to show it.
//
// Positions are counted from 1, as the message layouts give them: position 1
// is the kind, position 2 the sub-code, fields follow from position 3. Every
// reader here checks the message's bounds: a field that lies wholly or partly
// past the end reads as what is there (a missing name as empty, missing digits
// as 0, a missing byte as the caller's fallback); nothing is indexed past the
// end. Plain C++: no Qt.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quilmar::online
{

using Message = std::string;

// --- The connection ----------------------------------------------------------

inline constexpr int GameServerPort = 1965;
// The client's own version, sent in MsgLogIn and compared with the update
// server's required version.
inline constexpr int ClientVersion = 19;

// --- Message kinds (position 1) ----------------------------------------------

// Client to server.
inline constexpr std::uint8_t MsgCreateAccount = 100;
inline constexpr std::uint8_t MsgChangePassword = 101;
inline constexpr std::uint8_t MsgLogIn = 103;
inline constexpr std::uint8_t MsgChangeRoom = 104;
inline constexpr std::uint8_t MsgGameWon = 105;
inline constexpr std::uint8_t MsgGameEnded = 106;
inline constexpr std::uint8_t MsgCreditsSpent = 107;
inline constexpr std::uint8_t MsgChat = 150;
inline constexpr std::uint8_t MsgWhisper = 151;
inline constexpr std::uint8_t MsgLobbyInfoRequest = 200;

// Server to client.
inline constexpr std::uint8_t MsgAccountResult = 1;
inline constexpr std::uint8_t MsgPlayerList = 2;
inline constexpr std::uint8_t MsgPlayerLeft = 3;
inline constexpr std::uint8_t MsgPlayerJoined = 4;
inline constexpr std::uint8_t MsgPlayerStats = 5;
inline constexpr std::uint8_t MsgPlayerScore = 6;
inline constexpr std::uint8_t MsgPlayerCredits = 7;
inline constexpr std::uint8_t MsgRoomTop10Flags = 19;
inline constexpr std::uint8_t MsgLobbyState = 20;
inline constexpr std::uint8_t MsgRoomReset = 21;
inline constexpr std::uint8_t MsgRoomCounts = 22;
inline constexpr std::uint8_t MsgChatLine = 150;
inline constexpr std::uint8_t MsgPrivateMessage = 151;
inline constexpr std::uint8_t MsgNotOnline = 152;
inline constexpr std::uint8_t MsgChatLineAlt = 153;
inline constexpr std::uint8_t MsgMuteNotice = 160;
inline constexpr std::uint8_t MsgTop10Prize = 170;
inline constexpr std::uint8_t MsgWinsUpdate = 171;
inline constexpr std::uint8_t MsgClockSync = 210;
inline constexpr std::uint8_t MsgLobbyPlayerLeft = 215;
inline constexpr std::uint8_t MsgShutdownNotice = 250;

// The fixed sub-code of most client messages.
inline constexpr std::uint8_t SubCodeFixed = 1;
// MsgChangeRoom: the room field of the lobby when leaving it, and the "room
// entered" value that means back to the lobby.
inline constexpr std::uint8_t RoomLobby = 0;
inline constexpr std::uint8_t RoomBackToLobby = 254;
inline constexpr int RoomCount = 24;
// Country numbers run 0 to CountryCount - 1 (the country list's order).
inline constexpr int CountryCount = 231;

// --- Field widths and message lengths -----------------------------------------

inline constexpr int NameWidth = 11;
inline constexpr int PasswordWidth = 16;
inline constexpr int PlayerRecordLength = 32;
inline constexpr int RoomRecordLength = 16;
inline constexpr int Top10DigitsLength = RoomCount; // one digit a room, at the message's end

// Server messages of fixed length.
inline constexpr int AccountResultLength = 2;
inline constexpr int PlayerJoinedLength = 2 + PlayerRecordLength; // 34
inline constexpr int PlayerStatsLength = 27;
inline constexpr int PlayerScoreLength = 17;
inline constexpr int PlayerCreditsLength = 17;
inline constexpr int LobbyStateLength = 2 + RoomCount * RoomRecordLength + Top10DigitsLength; // 410
inline constexpr int RoomResetLength = 8;
inline constexpr int RoomCountsLength = 2 + 3 * RoomCount; // 74
inline constexpr int NotOnlineLength = 13;
inline constexpr int MuteNoticeLength = 13;
inline constexpr int Top10PrizeLength = 8;
inline constexpr int WinsUpdateLength = 18;
inline constexpr int ClockSyncLength = 6;
// Server messages that carry a name field and then text: their length is this
// head plus the text.
inline constexpr int ChatHeadLength = 2 + NameWidth; // 13
// The shortest MsgRoomTop10Flags: the header and the 24 digits.
inline constexpr int RoomTop10FlagsMinLength = 2 + Top10DigitsLength; // 26

// --- Result codes of MsgAccountResult (its sub-code) ------------------------------

inline constexpr std::uint8_t ResultLogInNoAccount = 50;
inline constexpr std::uint8_t ResultChangeNoAccount = 52;
inline constexpr std::uint8_t ResultNameNotAvailable = 53;
inline constexpr std::uint8_t ResultWrongPassword = 54;
inline constexpr std::uint8_t ResultWrongOldPassword = 56;
inline constexpr std::uint8_t ResultConnectionFailed = 57; // set by the client itself
inline constexpr std::uint8_t ResultClientOutOfDate = 63;
inline constexpr std::uint8_t ResultAlreadyLoggedIn = 64;
inline constexpr std::uint8_t ResultPasswordChanged = 70;
inline constexpr std::uint8_t ResultAccountCreated = 73;
inline constexpr std::uint8_t ResultPasswordChangeDone = 75;
// Codes below this are failures (error panel), from it up successes.
inline constexpr std::uint8_t FirstSuccessCode = 70;

inline constexpr bool isSuccessCode(std::uint8_t code)
{
    return code >= FirstSuccessCode;
}

// --- ChatColorClass (sub-code of the chat kinds) -----------------------------------

inline constexpr std::uint8_t ChatClassAlert = 0;   // red, with the "Error" sound
inline constexpr std::uint8_t ChatClassInfo = 1;    // information and game lines
inline constexpr std::uint8_t ChatClassPublic = 2;  // public chat
inline constexpr std::uint8_t ChatClassPrivate = 3; // private lines

// --- Field encodings -----------------------------------------------------------

// Removes the spaces at both ends (and only spaces).
std::string trimSpaces(std::string_view text);

// A name field: the trimmed name, cut to 11 characters and filled with spaces
// on the right to 11.
std::string encodeName(std::string_view name);
// A password field: the same rule at 16 characters.
std::string encodePassword(std::string_view password);
// The same rule at any width (the saved log-in file keeps 25).
std::string encodePadded(std::string_view text, int width);
// A digits field: the value in decimal with leading zeros to `width` digits; a
// value with more digits keeps all of them. The fields hold counts, scores and
// credits, which are never negative: a negative value is written as 0, so the
// field keeps its width and the message its layout.
std::string encodeDigits(long long value, int width);

// The kind (position 1) and sub-code (position 2) of a message; 0 when absent.
std::uint8_t messageKind(std::string_view msg);
std::uint8_t messageSubCode(std::string_view msg);

// The raw byte at `position`, or `fallback` when the message is shorter.
std::uint8_t readByte(std::string_view msg, int position, std::uint8_t fallback = 0);
// The `width` characters at `position` read as a decimal number: blanks are
// skipped, reading stops at the first character that cannot continue the
// number, and a field without digits (or past the end) reads as 0. The
// fields hold digits only, so a sign ends the number and no field reads
// negative.
int readDigits(std::string_view msg, int position, int width);
// The 11-character name field at `position` as it stands (padding kept; what
// lies past the end is left out).
std::string readNameField(std::string_view msg, int position);
// The same field trimmed: the bare name.
std::string readName(std::string_view msg, int position);
// Every character from `position` to the end (empty when none).
std::string readRest(std::string_view msg, int position);

// --- Where the fields of the server's messages stand -----------------------------
//
// One table gives, for every server kind, how its sub-code reads, each field's
// position, width and bytes, the records it repeats and what runs to its end.
// The readers below take their positions from it and the message cutter its
// checks of every byte, so a field is moved in this one place.

// What the bytes of a field hold when the server sends them as the tables
// give them (what a reader makes of other bytes is the reader's own rule).
enum class FieldBytes : std::uint8_t {
    Any,     // any byte: a player count, the credits of a prize
    Digits,  // '0' to '9'
    Name,    // a name's bytes: 32 to 255 (anything typed, in any code page)
    Country, // a country number: 0 to CountryCount - 1
    Flag,    // the absent flag: 0 or 1
    Place,   // a Top 10 place: 1 to 10, or 11, which the prize line shows without a suffix
};

// The first byte of a name or a text: below it are the control bytes, which
// no one types.
inline constexpr std::uint8_t FirstTextByte = 32;
inline constexpr std::uint8_t LastPrizePlace = 11;

constexpr bool fieldHolds(FieldBytes bytes, std::uint8_t b)
{
    switch (bytes) {
    case FieldBytes::Any:
        return true;
    case FieldBytes::Digits:
        return b >= '0' && b <= '9';
    case FieldBytes::Name:
        return b >= FirstTextByte;
    case FieldBytes::Country:
        return b < CountryCount;
    case FieldBytes::Flag:
        return b <= 1;
    case FieldBytes::Place:
        return b >= 1 && b <= LastPrizePlace;
    }
    return false;
}

// A field: its first position (from 1, within its message or its record), its
// width and what its bytes hold.
struct Field {
    int position = 0;
    int width = 0;
    FieldBytes bytes = FieldBytes::Any;
};

// PlayerRecord, 32 characters.
struct PlayerRecordFields {
    static constexpr Field Name{1, NameWidth, FieldBytes::Name};
    static constexpr Field Score{12, 4, FieldBytes::Digits};
    static constexpr Field Credits{16, 4, FieldBytes::Digits};
    static constexpr Field Experience{20, 6, FieldBytes::Digits};
    static constexpr Field Country{26, 1, FieldBytes::Country};
    static constexpr Field Wins{27, 5, FieldBytes::Digits};
    static constexpr Field Absent{32, 1, FieldBytes::Flag};
};
inline constexpr std::array<Field, 7> PlayerRecordLayout = {
    PlayerRecordFields::Name,    PlayerRecordFields::Score, PlayerRecordFields::Credits, PlayerRecordFields::Experience,
    PlayerRecordFields::Country, PlayerRecordFields::Wins,  PlayerRecordFields::Absent};

// RoomRecord, 16 characters.
struct RoomRecordFields {
    static constexpr Field Reserved{1, 4, FieldBytes::Digits};
    static constexpr Field Experience{5, 2, FieldBytes::Digits};
    static constexpr Field Minutes{7, 4, FieldBytes::Digits};
    static constexpr Field Level{11, 4, FieldBytes::Digits};
    static constexpr Field PlayerCount{15, 1, FieldBytes::Any};
    static constexpr Field Top10{16, 1, FieldBytes::Digits};
};
inline constexpr std::array<Field, 6> RoomRecordLayout = {RoomRecordFields::Reserved,    RoomRecordFields::Experience,
                                                          RoomRecordFields::Minutes,     RoomRecordFields::Level,
                                                          RoomRecordFields::PlayerCount, RoomRecordFields::Top10};

// The fields of the server's messages, at their positions in the message.
struct MessageFields {
    // The name of the player and chat kinds, and the text after it.
    static constexpr Field Name{3, NameWidth, FieldBytes::Name};
    static constexpr int TextAt = 3 + NameWidth; // 14
    // MsgPlayerStats.
    static constexpr Field StatsScore{14, 4, FieldBytes::Digits};
    static constexpr Field StatsCredits{18, 4, FieldBytes::Digits};
    static constexpr Field StatsExperience{22, 6, FieldBytes::Digits};
    // MsgPlayerScore and MsgPlayerCredits: the score or the credits.
    static constexpr Field Value{14, 4, FieldBytes::Digits};
    // MsgWinsUpdate.
    static constexpr Field Wins{14, 5, FieldBytes::Digits};
    // MsgRoomReset.
    static constexpr Field ResetLevel{3, 4, FieldBytes::Digits};
    static constexpr Field ResetExperience{7, 2, FieldBytes::Digits};
    // MsgRoomCounts: room i's count is field i - 1 (3 digits at position 3i).
    static constexpr int RoomCountWidth = 3;
    // MsgTop10Prize.
    static constexpr Field PrizeCreditTotal{3, 4, FieldBytes::Digits};
    static constexpr Field PrizeCreditsWon{7, 1, FieldBytes::Any};
    static constexpr Field PrizePlace{8, 1, FieldBytes::Place};
    // MsgClockSync: the minutes left for room 1.
    static constexpr Field ClockMinutes{3, 4, FieldBytes::Digits};
};

// How a server kind's sub-code (position 2) reads.
enum class SubCodeRule : std::uint8_t {
    Control, // a colour class, a flag or a code the client ignores: a control byte as the server sends it
    Room,    // a room, 1 to 24
    Any,     // a count of records or a result code
};

// What follows the fixed part of a server message.
enum class MessageTail : std::uint8_t {
    None,
    Text,        // a text (or a name) that runs to the message's end
    Top10Digits, // the Top 10 digits, at least 24, of which the last 24 are read
};

// A server kind's layout: its sub-code, its fields from position 3 (in order,
// one after the other), then `recordCount` records of `record` (-1: as many as
// the sub-code says), then its tail.
struct ServerLayout {
    SubCodeRule sub = SubCodeRule::Control;
    std::span<const Field> fields;
    std::span<const Field> record;
    int recordLength = 0;
    int recordCount = 0;
    MessageTail tail = MessageTail::None;
    // The shortest text the server sends: the name of a player who leaves
    // has 2 characters or more, as every account name.
    int leastText = 0;
    // The longest: such a name has 11 at most; 0 for a chat text, which the
    // cutter bounds by its own MaxTextLength.
    int mostText = 0;

    constexpr int fieldsLength() const { return fields.empty() ? 0 : fields.back().position + fields.back().width - 3; }
    // The length of the message up to its tail (the header included).
    constexpr int fixedLength(std::uint8_t subCode) const
    {
        return 2 + fieldsLength() + recordLength * (recordCount < 0 ? int{subCode} : recordCount);
    }
    // The shortest whole message: the fixed part and, for the Top 10 digits, 24 of them.
    constexpr int leastLength(std::uint8_t subCode) const
    {
        return fixedLength(subCode) + (tail == MessageTail::Top10Digits ? Top10DigitsLength : 0);
    }
};

namespace layouts
{
inline constexpr std::array<Field, 1> NameOnly = {MessageFields::Name};
inline constexpr std::array<Field, 4> PlayerStats = {MessageFields::Name, MessageFields::StatsScore,
                                                     MessageFields::StatsCredits, MessageFields::StatsExperience};
inline constexpr std::array<Field, 2> NamedValue = {MessageFields::Name, MessageFields::Value};
inline constexpr std::array<Field, 2> WinsUpdate = {MessageFields::Name, MessageFields::Wins};
inline constexpr std::array<Field, 2> RoomReset = {MessageFields::ResetLevel, MessageFields::ResetExperience};
inline constexpr std::array<Field, RoomCount> RoomCounts = [] {
    std::array<Field, RoomCount> counts{};
    for (int room = 1; room <= RoomCount; ++room)
        counts[static_cast<std::size_t>(room - 1)] = {3 * room, MessageFields::RoomCountWidth, FieldBytes::Digits};
    return counts;
}();
inline constexpr std::array<Field, 3> Top10Prize = {MessageFields::PrizeCreditTotal, MessageFields::PrizeCreditsWon,
                                                    MessageFields::PrizePlace};
inline constexpr std::array<Field, 1> ClockSync = {MessageFields::ClockMinutes};
inline constexpr ServerLayout AccountResultKind{SubCodeRule::Any, {}, {}, 0, 0, MessageTail::None};
inline constexpr ServerLayout PlayerListKind{SubCodeRule::Any,   {}, PlayerRecordLayout,
                                             PlayerRecordLength, -1, MessageTail::None};
inline constexpr ServerLayout LeavingKind{SubCodeRule::Control, {}, {}, 0, 0, MessageTail::Text, 2, NameWidth};
inline constexpr ServerLayout PlayerJoinedKind{SubCodeRule::Control, {}, PlayerRecordLayout,
                                               PlayerRecordLength,   1,  MessageTail::None};
inline constexpr ServerLayout PlayerStatsKind{SubCodeRule::Control, layouts::PlayerStats, {}, 0, 0, MessageTail::None};
inline constexpr ServerLayout NamedValueKind{SubCodeRule::Control, layouts::NamedValue, {}, 0, 0, MessageTail::None};
inline constexpr ServerLayout Top10FlagsKind{SubCodeRule::Control, {}, {}, 0, 0, MessageTail::Top10Digits};
inline constexpr ServerLayout LobbyStateKind{SubCodeRule::Control, {},        RoomRecordLayout,
                                             RoomRecordLength,     RoomCount, MessageTail::Top10Digits};
inline constexpr ServerLayout RoomResetKind{SubCodeRule::Room, layouts::RoomReset, {}, 0, 0, MessageTail::None};
inline constexpr ServerLayout RoomCountsKind{SubCodeRule::Control, layouts::RoomCounts, {}, 0, 0, MessageTail::None};
inline constexpr ServerLayout ChatLineKind{SubCodeRule::Control, layouts::NameOnly, {}, 0, 0, MessageTail::Text};
inline constexpr ServerLayout NameOnlyKind{SubCodeRule::Control, layouts::NameOnly, {}, 0, 0, MessageTail::None};
inline constexpr ServerLayout Top10PrizeKind{SubCodeRule::Room, layouts::Top10Prize, {}, 0, 0, MessageTail::None};
inline constexpr ServerLayout WinsUpdateKind{SubCodeRule::Control, layouts::WinsUpdate, {}, 0, 0, MessageTail::None};
inline constexpr ServerLayout ClockSyncKind{SubCodeRule::Control, layouts::ClockSync, {}, 0, 0, MessageTail::None};
} // namespace layouts

// Every kind the server sends, with its layout.
struct ServerKind {
    std::uint8_t kind = 0;
    const ServerLayout* layout = nullptr;
};
inline constexpr auto ServerKinds = std::to_array<ServerKind>({
    {MsgAccountResult, &layouts::AccountResultKind}, {MsgPlayerList, &layouts::PlayerListKind},
    {MsgPlayerLeft, &layouts::LeavingKind},          {MsgLobbyPlayerLeft, &layouts::LeavingKind},
    {MsgPlayerJoined, &layouts::PlayerJoinedKind},   {MsgPlayerStats, &layouts::PlayerStatsKind},
    {MsgPlayerScore, &layouts::NamedValueKind},      {MsgPlayerCredits, &layouts::NamedValueKind},
    {MsgRoomTop10Flags, &layouts::Top10FlagsKind},   {MsgLobbyState, &layouts::LobbyStateKind},
    {MsgRoomReset, &layouts::RoomResetKind},         {MsgRoomCounts, &layouts::RoomCountsKind},
    {MsgChatLine, &layouts::ChatLineKind},           {MsgPrivateMessage, &layouts::ChatLineKind},
    {MsgChatLineAlt, &layouts::ChatLineKind},        {MsgShutdownNotice, &layouts::ChatLineKind},
    {MsgNotOnline, &layouts::NameOnlyKind},          {MsgMuteNotice, &layouts::NameOnlyKind},
    {MsgTop10Prize, &layouts::Top10PrizeKind},       {MsgWinsUpdate, &layouts::WinsUpdateKind},
    {MsgClockSync, &layouts::ClockSyncKind},
});

// The longest fixed part of any kind after its header: the cutter's tables of
// what each byte holds are this long, so a new kind never outgrows them.
inline constexpr int LongestFields = [] {
    int longest = 0;
    for (const ServerKind& kind : ServerKinds)
        longest = kind.layout->fieldsLength() > longest ? kind.layout->fieldsLength() : longest;
    return longest;
}();

// Whether a message of this kind answers the account operation the client
// waits on (log-in, new account, new password): the result, or the lobby
// that a log-in opens.
constexpr bool answersAccountOperation(std::uint8_t kind)
{
    return kind == MsgAccountResult || kind == MsgLobbyState;
}

// Tables built from ServerKinds are filled by kind, never by asking whether an
// address is null: GCC does not fold that comparison in a constant expression
// when it may not assume objects have non-null addresses (as under
// -fsanitize=null).
inline constexpr std::array<const ServerLayout*, 256> ServerLayoutByKind = [] {
    std::array<const ServerLayout*, 256> byKind{};
    std::array<bool, 256> seen{};
    for (const ServerKind& entry : ServerKinds) {
        if (seen[entry.kind])
            throw "a kind is listed twice"; // not a constant expression: stops the build
        seen[entry.kind] = true;
        byKind[entry.kind] = entry.layout;
    }
    return byKind;
}();

// The layout of every kind the server sends; nullptr for any other byte (a
// kind the client does not know, which it drops).
constexpr const ServerLayout* serverLayout(std::uint8_t kind)
{
    return ServerLayoutByKind[kind];
}

// Whether the sub-code is one the kind's server sends (a control byte for
// the kinds that ignore it, a room 1-24, any count or result code).
constexpr bool subCodeHolds(SubCodeRule rule, std::uint8_t sub)
{
    switch (rule) {
    case SubCodeRule::Control:
        return sub < FirstTextByte;
    case SubCodeRule::Room:
        return sub >= 1 && sub <= RoomCount;
    case SubCodeRule::Any:
        return true;
    }
    return false;
}

// Whether a message is of a kind the server sends and long enough for every
// field that kind reads; shorter messages are dropped before they reach a
// handler.
bool serverMessageFits(std::string_view msg);

// --- Records inside messages ----------------------------------------------------

// One player-list entry (32 characters).
struct PlayerRecord {
    std::string Name; // trimmed
    int Score = 0;    // best score on the room's level (lobby lists show Wins instead)
    int Credits = 0;
    int Experience = 0;
    std::uint8_t Country = 0; // 0-based country number; the server sends 0 to 230
    int Wins = 0;             // number of first places
    std::uint8_t Absent = 0;  // 1 = a Top 10 entry of a player no longer in the room
};

// The player record whose first character is at `position`.
PlayerRecord readPlayerRecord(std::string_view msg, int position);

// One room of the lobby (16 characters).
struct RoomRecord {
    int Reserved = 0;
    int Experience = 0; // points for the next win (two digits)
    int Minutes = 0;    // minutes left until the room resets
    int Level = 0;      // the server sends 1 to 3000; the layout lookup must still refuse others
    std::uint8_t PlayerCount = 0;
    std::uint8_t Top10 = 0; // one digit
};

RoomRecord readRoomRecord(std::string_view msg, int position);

// --- Builders: client to server ------------------------------------------------

Message buildCreateAccount(std::string_view name, std::string_view password, std::uint8_t country);
Message buildChangePassword(std::string_view name, std::string_view oldPassword, std::string_view newPassword);
Message buildLogIn(std::string_view name, std::string_view password, int clientVersion = ClientVersion);
Message buildChangeRoom(std::uint8_t roomLeft, std::uint8_t roomEntered);
Message buildGameWon(int score, int creditsWon);
Message buildGameEnded(int score);
Message buildCreditsSpent(int creditsLeft);
// The text goes as typed (leading spaces kept), after the 11-character name.
Message buildChat(std::string_view ownName, std::string_view text);
Message buildWhisper(std::string_view ownName, std::string_view target, std::string_view text);
Message buildLobbyInfoRequest();

// A chat line record, the shape of the server's chat kinds and of the
// client's own chat log lines: kind, colour class, the 11-character name
// field, the text.
Message buildChatLine(std::uint8_t kind, std::uint8_t colorClass, std::string_view name, std::string_view text);

// --- Readers: server to client --------------------------------------------------
//
// Each takes the whole message, kind byte first. A reader that returns an
// optional refuses a message it cannot read sensibly (the caller then drops
// the message); the others read a short message with the fallbacks above.

// MsgPlayerList: its count byte says how many records follow; only the
// records wholly present are returned.
std::vector<PlayerRecord> readPlayerList(std::string_view msg);
// MsgPlayerJoined.
PlayerRecord readPlayerJoined(std::string_view msg);
// MsgPlayerLeft and MsgLobbyPlayerLeft: the name from position 3, trimmed.
std::string readLeavingName(std::string_view msg);

struct PlayerStats {
    std::string Name;
    int Score = 0;
    int Credits = 0;
    int Experience = 0;
};
// MsgPlayerStats.
PlayerStats readPlayerStats(std::string_view msg);

struct NamedNumber {
    std::string Name;
    int Value = 0;
};
// MsgPlayerScore (score), MsgPlayerCredits (credits) and MsgWinsUpdate (first
// places): a name and one digits field.
NamedNumber readPlayerScore(std::string_view msg);
NamedNumber readPlayerCredits(std::string_view msg);
NamedNumber readWinsUpdate(std::string_view msg);

using Top10Flags = std::array<std::uint8_t, RoomCount>; // index 0 = room 1

// MsgRoomTop10Flags (and the tail of MsgLobbyState): one digit a room in the
// message's last 24 characters; refused when the message is shorter than the
// header and the 24 digits.
std::optional<Top10Flags> readTop10Flags(std::string_view msg);

using LobbyRooms = std::array<RoomRecord, RoomCount>; // index 0 = room 1

// MsgLobbyState: the 24 room records from position 3, each room's Top10 taken
// from the message's last 24 characters (they replace the records' own
// digit). Refused when shorter than its 410 characters.
std::optional<LobbyRooms> readLobbyState(std::string_view msg);

struct RoomReset {
    int Room = 0; // 1 to 24
    int Level = 0;
    int Experience = 0;
};
// MsgRoomReset; refused for a room outside 1 to 24.
std::optional<RoomReset> readRoomReset(std::string_view msg);

// MsgRoomCounts: room i's count at position 3i, three digits; a count above
// 255 (a room holds at most 100) reads as 255.
std::array<int, RoomCount> readRoomCounts(std::string_view msg);

// The chat kinds (MsgChatLine, MsgChatLineAlt, MsgPrivateMessage,
// MsgNotOnline, MsgShutdownNotice): colour class, name field, text.
struct ChatFields {
    std::uint8_t ColorClass = 0;
    std::string NameField; // the 11 characters as sent
    std::string Text;      // from position 14
};
ChatFields readChatFields(std::string_view msg);

struct MuteNotice {
    bool Muted = false; // sub-code 1
    std::string Name;
};
MuteNotice readMuteNotice(std::string_view msg);

struct Top10Prize {
    int Room = 0;        // the sub-code
    int CreditTotal = 0; // the player's new credit total
    int CreditsWon = 0;  // byte 7
    int Place = 0;       // byte 8
};
Top10Prize readTop10Prize(std::string_view msg);

// MsgClockSync: the minutes left for room 1.
int readClockSync(std::string_view msg);

} // namespace quilmar::online
