#pragma once

// Cuts the byte stream that arrives from the game server into messages.
//
// The wire carries no length or end mark, and TCP may split one send over
// several arrivals or join several sends into one, so an arrival is not a
// message. The layouts of protocol.h say where a message ends:
// - Fixed kinds end after their fields (MsgPlayerList after 32 x its count).
// - MsgLobbyState and MsgRoomTop10Flags end in a run of Top 10 digits that
//   may be longer than 24; it ends at the first byte that is no digit (no
//   kind is a digit), or when the stream goes quiet.
// - The text kinds (MsgPlayerLeft, MsgChatLine, MsgPrivateMessage,
//   MsgChatLineAlt, MsgLobbyPlayerLeft, MsgShutdownNotice) end in a text that
//   runs to where the next message begins. Texts and names are bytes 32-255
//   (anything typed, in any code page), never a control byte (0-31). Every
//   kind below 32 is a control byte, and every kind from 128 up is followed
//   by a sub-code below 32 (a colour class, a room, a flag or a code the
//   client ignores). So a text can end only at a control byte q: the next
//   message begins at q, or at q - 1 when that byte is a kind from 128 up
//   and q its sub-code. Text of bytes 32-255 never begins a message.
// - Between messages every byte begins one. A kind the client does not know
//   takes the next byte as its sub-code, and its message runs to the next
//   place where a head stands (a known kind and a sub-code it takes); it is
//   dropped without effect. A known kind from 128 up whose next byte is a
//   letter was itself a letter: the bytes from it to the next head are
//   skipped.
// - MsgAccountResult is always a message of two bytes. While an account
//   operation waits for its answer (setAwaitingAnswer) it is that answer and
//   ends the wait (as a lobby state does); at any other time it is dropped
//   as unasked.
//
// Where the bytes allow more than one reading, the cutter keeps every
// reading (at most MaxReadings), takes each byte in each through one step
// function (take: each phase's rule in one place), merges readings that
// have come to the same state (their futures are the same; the preferred one
// stays), and hands out the messages on which all live readings agree. A
// text keeps a control byte also where a message could begin at it, as a
// reading of its own, so a message right after a text is handed out only
// when what follows shows how the text ends, or at the quiet gap.
//
// One order of preference decides between readings, wherever it is needed:
// 1. Fewer skipped bytes: a reading that skips bytes (or a message of an
//    unknown kind, or a message whose room, place or Top 10 digits the client
//    refuses) never wins over one that skips none.
// 2. Fewer doubts, of three sorts counted together: a raw control byte kept
//    inside a text (only a changed client writes one, and the server relays
//    it); a 1 read as the sub-code of a letter that ended a text (the 1 may
//    begin an account result, asked for or not: an unasked answer never
//    turns the letter before it into a kind while the reading that drops it
//    stands); an odd value taken by its field's width (a name with a control
//    byte, digits with another character, a country above 230, an absent
//    flag above 1, a sub-code of 32 or more that the kind ignores, a leaving
//    name shorter than any account's). So a reading that keeps a raw control
//    byte in a text never wins over one that keeps none and takes every
//    field as sent.
// 3. Fewer odd values.
// 4. The earlier end, at the first message where the readings differ (a
//    message at q - 1 over one at q).
// Readings go as soon as the bytes have decided against them (pruneAfter):
// one whose message head inside a text, or after a skipped run, does not
// stand; one that took a byte only by a field's width, or began a skip, once
// another reading with fewer skipped bytes and doubts has read every byte as
// sent since, or has read a whole fixed-length message after a standing
// head since; and a text that holds bytes of a message another reading with
// fewer doubts has read whole, once a head stood after that message and a
// whole fixed-length message was read as sent after it.
//
// When the stream is quiet (no byte for QuietGapMs and the connection holds
// nothing unread: the caller checks both), open texts, Top 10 runs and
// skipped runs end at the end of what has arrived; a reading still inside a
// fixed part is incomplete. The preferred complete reading then wins over
// the preferred incomplete one QuietGapMs + HoldMs after the last byte; or
// QuietGapMs + SplitWaitMs after it, when the incomplete one skips fewer
// bytes, or keeps fewer raw control bytes, odd values and unasked answers
// (a server's mistake is no reason to cut a split message short), or as
// many and fewer doubts: a split message waits that long for its rest, and
// no longer.
//
// A text that ends in a letter that is also a kind (among them ú, ×, «, ª)
// waits for the hold at the end of a quiet stream, since the letter may be
// the first byte of a message whose rest is still on its way. After the
// hold the line is handed out with its letter, and until SplitWaitMs has
// passed the letter may still begin that message when its rest comes: the
// line is never lost, and neither is the message (a chat line shows nothing
// past a byte above 126, so the letter changes nothing shown).
//
// What a sender of chat text can make of it: text of bytes 32-255 never
// begins a message. Text holding raw control bytes, which only a changed
// client writes and the server relays unfiltered, can forge messages in
// these places only: at the text's end (before the server's next message);
// a text message anywhere in it (whose text then takes the rest); a
// fixed-length message in its middle when a forged text head follows it, or
// two or more of them in a row (a whole fixed-length message after another
// one is what the server's own stream looks like, and a text that keeps both
// would swallow every message after a text up to a kind the client does not
// know); and past MaxTextLength, where the text is cut. Anywhere else, forged
// bytes are followed by text that no message takes, and the text keeps them.
// The wire has no framing, so no reader can tell those bytes from the
// server's own.
//
// Every skipped run, unknown kind, message skipped whole and unasked answer
// is counted and kept for the caller to log. The work per byte is bounded by
// MaxReadings, and the bytes held undecided by MaxUndecided.
//
// Every message handed out is of a kind the server sends, with every field
// its kind reads present (serverMessageFits holds): the caller dispatches it
// by its kind without walking it again.

#include "protocol.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quilmar::online
{

class MessageCutter
{
  public:
    // The quiet gap after which a text message at the end of what arrived is
    // taken as whole (when the connection holds nothing unread).
    static constexpr int QuietGapMs = 100;
    // How much longer a complete reading waits for an incomplete one that is
    // preferred no more than it (the letter at a text's end).
    static constexpr int HoldMs = 1000;
    // How much longer a complete reading waits for an incomplete one that is
    // preferred over it: the most a split message waits for its rest.
    static constexpr int SplitWaitMs = 10000;
    // A text (or a run of Top 10 digits) whose message reaches this length
    // ends here (the client sends at most 120 characters of chat; this bounds
    // what a faulty stream can make us hold).
    static constexpr std::size_t MaxTextLength = 4096;
    // At most this many readings of an undecided stretch are kept (the least
    // preferred go first), and a stretch longer than MaxUndecided bytes is
    // decided for the preferred reading.
    static constexpr std::size_t MaxReadings = 16;
    static constexpr std::size_t MaxUndecided = 16384;

    // A stretch of bytes that was not handed out as a message.
    struct Skip {
        enum class Why : std::uint8_t {
            NoMessage,    // bytes that began no message, or a message of a kind the client does not know
            RefusedValue, // a message with a room, place or Top 10 digits the client refuses
            Unasked,      // an account result while no account operation waited for one
        };
        std::size_t length = 0;
        std::uint8_t firstByte = 0;
        Why why = Why::NoMessage;
        bool operator==(const Skip&) const = default;
    };

    MessageCutter();

    // Adds arrived bytes and appends every message now decided to `out`, in
    // the order they arrived.
    void feed(std::string_view bytes, std::vector<Message>& out);

    // Whether an account operation waits for its answer (from the sending of
    // MsgLogIn, MsgCreateAccount or MsgChangePassword on). Handing out an
    // account result or a lobby state ends the wait.
    void setAwaitingAnswer(bool awaiting);

    // How long the stream must stay quiet, counted from the last arrival,
    // before quietFor can decide more: QuietGapMs, QuietGapMs + HoldMs,
    // QuietGapMs + SplitWaitMs, or 0 when nothing waits for quiet.
    std::int64_t nextQuietStep() const;
    // The stream has been quiet for `quietMs` since the last arrival and the
    // connection holds nothing unread: open texts, Top 10 runs and skipped
    // runs end, and once the hold or the wait has passed a complete reading
    // wins over an incomplete one.
    void quietFor(std::int64_t quietMs, std::vector<Message>& out);

    // Forgets everything buffered (a new connection starts a new stream).
    void clear();

    // Bytes arrived but not handed out yet (held undecided, or incomplete).
    std::size_t buffered() const { return static_cast<std::size_t>(pos_ - base_); }
    // Every byte read since the start of the stream.
    std::uint64_t bytesRead() const { return pos_; }
    // How many readings of the undecided stretch are live.
    std::size_t readingCount() const { return readings_.size(); }
    // How many bytes were not handed out, and in how many stretches, since the start.
    std::size_t droppedBytes() const { return dropped_; }
    std::size_t skipCount() const { return skipCount_; }
    // The skips made since the last call, oldest first.
    std::vector<Skip> takeSkips();

    struct KindRule; // a kind's layout as the cutter checks it, byte by byte

  private:
    enum class Phase : std::uint8_t {
        Start,    // between messages: the next byte begins one
        Header,   // the kind is read; the next byte is its sub-code
        Body,     // inside the fixed fields and records
        Digits,   // inside the Top 10 digits that end the message
        Text,     // inside the text (or the name) that runs to the message's end
        Skip,     // inside bytes that begin no message, or a message of an unknown kind
        SkipKind, // a kind in a skipped run: a message begins at it if its sub-code follows
    };
    enum class Outcome : std::uint8_t { Taken, Skipped, Refused, Unasked };
    // How a reading took a byte.
    enum class Took : std::uint8_t {
        AsSent,  // as the server sends it (a raw control byte kept in a text included)
        ByWidth, // only by its field's width or its text's bound: it lives on only as the preferred reading
        Refused, // a message head that had to stand did not: the reading goes
    };

    // The end of one message or skipped stretch of a reading, not yet handed out.
    struct Cut {
        std::uint64_t begin = 0;
        std::uint64_t end = 0;
        std::uint8_t firstByte = 0;
        Outcome outcome = Outcome::Taken;
        std::uint64_t textFrom = ~std::uint64_t{0}; // a text message: where its text began
        bool operator==(const Cut&) const = default;
    };

    // One way of reading the undecided stretch; every reading stands at pos_.
    struct Reading {
        std::vector<Cut> cuts;
        const KindRule* rule = nullptr; // the open message's kind; nullptr for a kind the client does not know
        std::uint64_t start = 0;        // where the open message or skipped run began
        std::uint64_t tailFrom = 0;     // Text, Digits: where the text or the Top 10 digits began
        std::uint64_t plainUntil = 0;   // the bytes before this one change nothing but the position
        // The order of preference: skipped bytes (without an open skip), doubts, odd values.
        std::uint32_t skipped = 0;
        std::uint32_t doubts = 0;
        std::uint32_t odd = 0;
        std::uint32_t rawKept = 0;     // of the doubts, the raw control bytes kept in texts
        std::uint32_t unasked = 0;     // account results that no operation awaited
        std::uint64_t lastDoubtAt = 0; // one past the last byte that added a doubt or began a skip (0: none)
        std::uint64_t widthSince = ~std::uint64_t{0}; // the first byte it took by width (~0: none)
        Phase phase = Phase::Start;
        std::uint8_t kind = 0;    // the open message's kind, or the skipped run's first byte
        std::uint8_t sub = 0;     // the open message's sub-code
        std::uint8_t pending = 0; // SkipKind: the kind that may begin a message
        bool reject = false;      // the open message holds a value that skips it whole
        bool mustStand = false;   // Header: a head inside a text or after a skip, which must stand
        bool lent = false;        // the open message begins at the last letter of a text already handed out
        bool awaiting = false;    // an account operation waits for its answer
        // The open message's head stood right after a message that began here
        // (else ~0).
        std::uint64_t before = ~std::uint64_t{0};
        // This byte ended such a message, read as sent: the message before it
        // lies from stoodAfter to stoodTo (else ~0).
        std::uint64_t stoodAfter = ~std::uint64_t{0};
        std::uint64_t stoodTo = 0;
    };

    void jumpAhead(std::uint64_t end);
    std::uint64_t plainSpan(const Reading& r, std::uint64_t end) const;
    bool plainByte(const Reading& r, std::uint64_t at, std::uint8_t b) const;
    void step(std::uint8_t b, std::vector<Message>& out);
    Took take(Reading& r, std::uint8_t b);
    Took takeSubCode(Reading& r, std::uint8_t b);
    Took takeInBody(Reading& r, std::uint8_t b);
    Took takeInDigits(Reading& r, std::uint8_t b);
    Took takeInText(Reading& r, std::uint8_t b);
    void textMayEnd(const Reading& r, std::uint8_t b);
    Reading& spawn(const Reading& from);
    void retire(Reading& r);
    void begin(Reading& r, std::uint8_t kind, std::uint64_t at, bool mustStand);
    void openBody(Reading& r);
    void afterFixed(Reading& r);
    void finish(Reading& r, std::uint64_t end);
    void endSkip(Reading& r, std::uint64_t end);
    bool letterKindBefore(const Reading& r, std::uint64_t at) const;
    void endOpenReadings();
    struct QuietDecision {
        std::size_t complete; // the preferred complete reading (readings_.size(): none)
        std::size_t waiting;  // the preferred incomplete one (readings_.size(): none)
        std::int64_t deadline;
        bool hold; // the deadline is the hold, not the split wait
    };
    QuietDecision quietDecision() const;
    bool lend(Reading& r, const Reading& winner) const;
    void pruneAfter(const std::vector<Took>& took);
    static bool openSkip(const Reading& r);
    std::uint32_t skippedNow(const Reading& r) const;
    void doubt(Reading& r, std::uint32_t& count) const;
    void reject(Reading& r) const;
    int compareDoubts(const Reading& a, const Reading& b) const;
    int compareCost(const Reading& a, const Reading& b) const;
    bool preferred(const Reading& a, const Reading& b) const;
    std::size_t preferredOf(bool complete) const;
    void keepOnly(std::size_t index);
    void mergeAndBound();
    void handOut(std::vector<Message>& out);
    void deliver(const Cut& cut, std::vector<Message>& out);
    void trim();
    std::uint8_t byteAt(std::uint64_t at) const { return static_cast<std::uint8_t>(buffer_[at - bufferStart_]); }

    std::vector<Reading> readings_;
    std::vector<Reading> spawned_;
    std::vector<Reading> spare_; // readings gone, kept for the room of their cuts
    std::vector<Took> took_;
    std::string buffer_; // the bytes from bufferStart_ on
    std::uint64_t bufferStart_ = 0;
    std::uint64_t base_ = 0;  // the first byte not handed out
    std::uint64_t pos_ = 0;   // the next byte to read
    bool quietEnded_ = false; // this quiet spell has ended the open texts
    std::size_t dropped_ = 0;
    std::size_t skipCount_ = 0;
    std::vector<Skip> skips_;
    bool changed_ = false; // a reading ended or began a message, or came or went: merge and hand out
};

} // namespace quilmar::online
