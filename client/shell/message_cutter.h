#pragma once

// Cuts the byte stream that arrives from the game server into messages.
//
// The wire carries no length or end mark, and TCP may split one send over
// several arrivals or join several sends into one, so the client cannot take
// an arrival as a message. What it can rely on:
// - Fixed kinds have their table length (MsgPlayerJoined 34, ...);
//   MsgPlayerList is 2 + 32 x its count byte.
// - MsgLobbyState and MsgRoomTop10Flags end in a run of Top 10 digits that
//   may be longer than 24 (only the last 24 are read); the run ends at the
//   first byte that is not a digit (no kind byte is a digit), or when the
//   stream goes quiet.
// - Text kinds (MsgPlayerLeft, MsgChatLine, MsgPrivateMessage,
//   MsgChatLineAlt, MsgLobbyPlayerLeft, MsgShutdownNotice) have a fixed head
//   and then text that runs to where the next message begins. Texts and names
//   are bytes 32-255 (anything typed in any code page), so never a control
//   byte (0-31). Every kind below 32 is a control byte, and every kind from
//   128 up is followed by a sub-code below 32 (a colour class, a room, or a
//   code the client ignores). So a text can end only where a control byte q
//   stands: the next message begins at q, or at q - 1 when that byte is a
//   kind from 128 up and q its sub-code. A text whose head holds a name is
//   searched for its end only after the name.
// - MsgAccountResult is an answer: the caller says when an account operation
//   waits for one (setAwaitingAnswer), and a reading ends the wait itself
//   when it reads an account result or a lobby state. At any other time kind 1
//   begins no message.
//
// Where the bytes so far allow more than one cut, the cutter keeps every
// reading of the undecided stretch (at most MaxReadings), advances them all
// byte by byte, drops a reading as soon as a field refuses its byte, merges
// readings that have reached the same state (their futures are the same),
// and hands out the messages on which all live readings agree. The field
// checks that decide between readings are strict: digits fields hold digits,
// names and texts bytes 32-255, a player record's country is 0-230 and its
// absent flag 0 or 1, a room 1-24, a prize's place 1-11, every other
// sub-code but a count or a result code is below 32.
//
// A message whose start is settled (every other reading is gone) is taken or
// skipped whole by its kind's field widths: a field the strict check refuses
// no longer moves its end, and no message begins inside it (inside a name,
// say). Such a message is taken when the client has a rule for what it holds
// (a name with control bytes, digits with other characters, an absent flag of
// 7) and skipped whole when it holds a room outside 1-24, a place outside
// 1-11, or fewer than 24 Top 10 digits. In a settled text, a control byte at
// which no message head stands stays in the text (the chat log shows a line
// only up to its first byte outside 32-126).
//
// When the stream is quiet (no byte for QuietGapMs and the connection holds
// nothing unread: the caller checks both), open texts, Top 10 runs and
// skipped runs end at the end of what has arrived. A reading that is then complete wins over one
// still waiting for the rest of a fixed-length message only after HoldMs
// more of quiet; a split message whose rest comes in that time is read whole.
// Between complete readings the one whose first differing message ends
// earlier wins: a message at q - 1 over one at q.
//
// What a sender of chat text can still make of it: text of bytes 32-255 can
// never begin a message. Text holding raw control bytes, which only a changed
// client writes and the server relays unfiltered, can: a message of any kind
// at its end; a fixed-length message in its middle, when a forged text head
// follows it; any message past MaxTextLength, where the text is cut. The wire
// has no framing, so no reader can tell those bytes from the server's own.
//
// Bytes that cannot be placed (no message begins where one must) are skipped
// up to the next place where a message head with a valid sub-code stands;
// each skipped run and each message skipped whole is counted and kept for the
// caller to log. The work per byte is bounded by MaxReadings, and bytes held
// undecided by MaxUndecided.

#include "protocol.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quilmar::online
{

// Whether a message is long enough for every field its kind reads; shorter
// messages are dropped before they reach a handler.
bool serverMessageFits(std::string_view msg);

class MessageCutter
{
  public:
    // The quiet gap after which a text message at the end of what arrived is
    // taken as whole (when the connection holds nothing unread).
    static constexpr int QuietGapMs = 100;
    // How much longer a reading still waiting for the rest of a fixed-length
    // message holds a complete reading back once the stream is quiet.
    static constexpr int HoldMs = 1000;
    // A text (or a run of Top 10 digits) whose message reaches this length
    // ends here (the client sends at most 120 characters of chat; this bounds
    // what a faulty stream can make us hold).
    static constexpr std::size_t MaxTextLength = 4096;
    // At most this many readings of an undecided stretch are kept (the least
    // preferred go first), and a stretch longer than MaxUndecided bytes is
    // decided for the preferred reading.
    static constexpr std::size_t MaxReadings = 16;
    static constexpr std::size_t MaxUndecided = 16384;

    // A run of bytes that began no message, or a message skipped whole.
    struct Skip {
        std::size_t length = 0;
        std::uint8_t firstByte = 0;
        bool wholeMessage = false; // a message with a value the client refuses
    };

    // What a byte of a fixed field may hold (the cutter's own tables).
    enum class Field : std::uint8_t;

    MessageCutter();

    // Adds arrived bytes and appends every message now decided to `out`, in
    // the order they arrived.
    void feed(std::string_view bytes, std::vector<Message>& out);

    // Whether an account operation waits for its answer (from the sending of
    // MsgLogIn, MsgCreateAccount or MsgChangePassword on). Handing out an
    // account result or a lobby state ends the wait.
    void setAwaitingAnswer(bool awaiting);

    // How long the stream must stay quiet, counted from the last arrival,
    // before quietFor can decide more: QuietGapMs, QuietGapMs + HoldMs, or 0
    // when nothing waits for quiet.
    std::int64_t nextQuietStep() const;
    // The stream has been quiet for `quietMs` since the last arrival and the
    // connection holds nothing unread: open texts, Top 10 runs and skipped
    // runs end, and after the hold a complete reading wins over an incomplete one.
    void quietFor(std::int64_t quietMs, std::vector<Message>& out);

    // Forgets everything buffered (a new connection starts a new stream).
    void clear();

    // Bytes arrived but not handed out yet (held undecided, or incomplete).
    std::size_t buffered() const { return static_cast<std::size_t>(pos_ - base_); }
    // How many readings of the undecided stretch are live.
    std::size_t readingCount() const { return readings_.size(); }
    // How many bytes were skipped, and in how many runs, since the start.
    std::size_t droppedBytes() const { return dropped_; }
    std::size_t skipCount() const { return skipCount_; }
    // The skips made since the last call, oldest first.
    std::vector<Skip> takeSkips();

  private:
    enum class Phase : std::uint8_t {
        Start,       // between messages
        Header,      // the kind is read, its sub-code not yet
        Body,        // inside the fixed part of a message
        Run,         // inside the Top 10 digits that end the message
        Text,        // inside a text (or a name that runs to the end)
        TextControl, // a control byte in a text that may begin the next message
        Skip,        // inside a run of bytes that begin no message
        SkipKind,    // a kind byte in a skipped run that may begin a message
    };
    enum class Outcome : std::uint8_t { Taken, SkippedRun, SkippedMessage };

    // The end of one message or skipped run of a reading, not yet handed out.
    struct Cut {
        std::uint64_t end = 0;
        std::uint8_t firstByte = 0;
        Outcome outcome = Outcome::Taken;
        bool operator==(const Cut&) const = default;
    };

    // One way of reading the undecided stretch; every reading stands at pos_.
    struct Reading {
        std::vector<Cut> cuts;
        const Field* fields = nullptr; // Body: the open message's fields from position 3
        std::uint64_t start = 0;       // where the open message or skipped run began
        std::uint64_t freeUntil = 0;   // the bytes before this one it takes without a decision
        std::uint32_t length = 0;      // Body: the fixed part's length; Text: the head's
        std::uint32_t run = 0;         // Run: Top 10 characters read
        std::uint16_t field = 0;       // Body: the next byte's index in `fields`
        std::uint16_t period = 0;      // Body: `fields` repeats every `period` bytes (0: never)
        Phase phase = Phase::Start;
        std::uint8_t kind = 0;    // the open message's kind, or the skipped run's first byte
        std::uint8_t sub = 0;     // the open message's sub-code
        std::uint8_t pending = 0; // TextControl, SkipKind: the byte that may be a kind
        bool reject = false;      // the open message holds a value that skips it whole
        bool awaiting = false;    // an account operation waits for its answer
    };

    void step(std::uint8_t b, std::vector<Message>& out);
    // Takes at once the bytes that every reading takes without a decision
    // (text up to a control byte, digits in a digits field, ...).
    void jumpAhead(std::uint64_t end);
    std::uint64_t freeSpan(const Reading& r, std::uint64_t end) const;
    std::uint8_t byteAt(std::uint64_t at) const { return static_cast<std::uint8_t>(buffer_[at - bufferStart_]); }
    bool fits(const Reading& r, std::uint8_t b) const;
    void advance(Reading& r, std::uint8_t b);
    void beginAtPrevious(Reading& r, std::uint8_t kind, std::uint8_t sub);
    void openBody(Reading& r);
    void afterFixed(Reading& r, std::uint64_t end);
    void finish(Reading& r, std::uint64_t end);
    void endSkip(Reading& r, std::uint64_t end);
    void endOpenReadings();
    bool mayEndBeforeLast(const Reading& r, std::uint8_t b) const;
    bool preferred(const Reading& a, const Reading& b) const;
    std::size_t preferredOf(bool completeOnly) const;
    void keepOnly(std::size_t index);
    void mergeAndBound();
    void handOut(std::vector<Message>& out);
    void deliver(const Cut& cut, std::vector<Message>& out);
    void trim();

    std::vector<Reading> readings_;
    std::vector<Reading> spawned_;
    std::string buffer_; // the bytes from bufferStart_ on
    std::uint64_t bufferStart_ = 0;
    std::uint64_t base_ = 0;    // the first byte not handed out
    std::uint64_t pos_ = 0;     // the next byte to read
    std::uint8_t previous_ = 0; // the byte before pos_
    bool quietEnded_ = false;   // this quiet spell has ended the open texts
    std::size_t dropped_ = 0;
    std::size_t skipCount_ = 0;
    std::vector<Skip> skips_;
    bool changed_ = false; // a reading ended or began a message, or went: merge and hand out
};

} // namespace quilmar::online
