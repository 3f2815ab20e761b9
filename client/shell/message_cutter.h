#pragma once

// Cuts the byte stream that arrives from the game server into messages.
//
// The wire carries no length or end mark, and TCP may split one send over
// several arrivals or join several sends into one, so an arrival is not a
// message. The layouts of protocol.h say where a message ends:
// - Fixed kinds end after their fields (MsgPlayerList after 32 x its count).
//   Every byte of a fixed part must hold what its field holds (digits are
//   digits, a room is 1-24, a sub-code the client ignores is a control
//   byte): the server writes nothing else, so a message that does not is no
//   message here. A name is what a player typed: a changed client may have
//   put raw control bytes in it, which cost as in a text (below).
// - MsgLobbyState and MsgRoomTop10Flags end in a run of Top 10 digits, at
//   least 24; the run ends at the first byte that is no digit (no kind is a
//   digit), or when the stream goes quiet.
// - The text kinds end in a text that runs to where the next message begins.
//   Texts are bytes 32-255 (anything typed, in any code page). Every kind
//   below 32 is a control byte, and every kind from 128 up is followed by a
//   sub-code below 32. So a text can end only at a control byte q: the next
//   message begins at q, or at q - 1 when that byte is a kind from 128 up and
//   q its sub-code. A leaving player's name has 2 to 11 bytes.
//
// Where the bytes allow more than one reading, the cutter follows every
// reading at once, one byte at a time through one step function (take).
// From each reading a byte may lead to several: between messages, a kind
// begins a message there and is also skipped; in a text a control byte ends
// the text there (or one byte earlier) and is also kept raw in it. A reading
// whose byte breaks its message's layout goes. Readings that have come to the
// same state have the same future: the preferred one stays. The messages on
// which all live readings agree are handed out.
//
// The one order of preference, used wherever readings are compared:
// 1. The lower cost, the sum of what the reading takes on faith:
//    - 8 for each run of skipped bytes (bytes that begin no whole message,
//      or a message of a kind the client does not know), and 4 for each of
//      its bytes; 16 for a message cut off where the stream went quiet,
//      however long; 6 for an account result no operation awaits (dropped).
//    - 3 for each byte read where any byte, or any letter, may stand: a
//      name's bytes, a count, a country, a result code. Digits, places and
//      flags, which seldom come by chance, cost nothing, nor does a text:
//      of two readings the one whose bytes hold what their fields want wins
//      over one that explains them as names.
//    - 64 for a raw control byte kept in a text, and 256 for one in a name's
//      fixed field: a text keeps raw bytes only where the text after them is
//      long, and a message whose name holds one is skipped unless it is long
//      (a player list of two or more). Only a changed client writes them, and
//      the server relays them; such a client can end its own line with any
//      message it likes, which no reading can tell from the server's, so a
//      forged message read where it put one costs no one more than that.
//    Every server message holds a control byte in its first two, so a text
//    that ran on into the server's next message pays for it.
// 2. When the stream has gone quiet: a reading with its last message whole
//    before one still inside a message.
// 3. The reading listed first: a text that ends at a control byte before one
//    that ends one byte earlier, before one that keeps it raw; a message
//    begun at a byte before the byte skipped.
//
// A text keeps raw control bytes only in its first MaxRawTextLength bytes,
// at most MaxRawInText of them, and never one that with the letter before it
// is the head of a message from 128 up; past that a control byte ends it.
// A text that may keep them could also take in a fault after its end and a
// server message before it, where skipping the fault costs more: the bounds
// keep it from running on over a message and a fault. Past them, a changed
// client's raw bytes end its line, and what follows is read as messages or
// skipped.
//
// When the stream is quiet (no byte for QuietGapMs and the connection holds
// nothing unread: the caller checks both), open texts, Top 10 runs and
// skipped runs end at the end of what has arrived. When the preferred reading
// then has every message whole and costs less than any reading still inside a
// message, it is handed out. Else the cutter waits HoldMs more, then hands out
// the preferred reading, all of it or all but the message it is inside, which
// stays open with no clock bound: its rest is read whenever it comes, and must
// read as sent. Beside it stay the readings that agree with what went out
// (those inside a message of their own after it too: only bytes decide them),
// and a reading that starts where the bytes end, the open message cut off
// there: when the rest does not come and new messages do, they are read.
//
// A text whose last letter begins the message still open (ª, «, × and others
// are kinds) is handed out with that letter once the hold has passed; the
// open message may still take the letter when its rest comes. A chat line
// shows nothing past a byte above 126, so the letter changes nothing shown.
//
// Every skipped run and unasked answer is counted and kept for the caller to
// log. At most MaxReadings readings live (the least preferred go first), and
// at most MaxUndecided bytes wait undecided (then the preferred reading is
// taken): both bounds hold in every build. Should every reading break at one
// byte, the preferred one skips its open message and reads the byte anew.
//
// Every message handed out is of a kind the server sends, with every field
// its kind reads present (serverMessageFits holds): the caller dispatches it
// by its kind without walking it again.

#include "protocol.h"

#include <cstddef>
#include <cstdint>
#include <optional>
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
    // How much longer the cutter waits, after the gap, while a reading is
    // inside a message's fixed part, before the rest is handed out.
    static constexpr int HoldMs = 1000;
    // A text (or a run of Top 10 digits) whose message reaches this length
    // ends here: it bounds what a faulty stream can make us hold.
    static constexpr std::size_t MaxTextLength = 4096;
    // A control byte this far or further into a text always ends it, as does
    // one more than MaxRawInText of them.
    static constexpr std::size_t MaxRawTextLength = 32;
    static constexpr std::uint8_t MaxRawInText = 3;
    // At most this many readings are kept, and a stretch longer than
    // MaxUndecided bytes is decided for the preferred reading.
    static constexpr std::size_t MaxReadings = 16;
    static constexpr std::size_t MaxUndecided = 16384;

    // A stretch of bytes that was not handed out as a message.
    struct Skip {
        enum class Why : std::uint8_t {
            NoMessage, // bytes that began no whole message, or a message of a kind the client does not know
            Unasked,   // an account result while no account operation waited for one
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
    // before quietFor can decide more: QuietGapMs, QuietGapMs + HoldMs, or 0
    // when nothing waits for the clock (an open message waits for bytes).
    std::int64_t nextQuietStep() const;
    // The stream has been quiet for `quietMs` since the last arrival and the
    // connection holds nothing unread.
    void quietFor(std::int64_t quietMs, std::vector<Message>& out);

    // Forgets everything buffered (a new connection starts a new stream).
    void clear();

    // Bytes arrived but not handed out yet (held undecided, or an open message).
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
        Between, // the next byte begins a message, or is skipped (a skipped run is open when skipFrom is set)
        Header,  // the kind is read; the next byte is its sub-code
        Fixed,   // inside the fixed fields and records
        Digits,  // inside the Top 10 digits that end the message
        Text,    // inside the text (or the name) that runs to the message's end
    };
    enum class Outcome : std::uint8_t { Taken, Skipped, Unasked };

    // A message or skipped stretch of a reading, not handed out yet.
    struct Cut {
        std::uint64_t begin = 0;
        std::uint64_t end = 0;
        Outcome outcome = Outcome::Taken;
        bool text = false; // a message that ends in a text
        bool operator==(const Cut&) const = default;
    };

    static constexpr std::uint64_t NoPosition = ~std::uint64_t{0};

    // One way of reading the undecided stretch; every reading stands at pos_.
    struct Reading {
        std::vector<Cut> cuts;
        const KindRule* rule = nullptr;      // the open message's kind
        std::uint64_t start = 0;             // where the open message began
        std::uint64_t fixedEnd = 0;          // Fixed: where the fixed part ends
        std::uint64_t skipFrom = NoPosition; // Between: where the open skipped run began
        std::uint32_t cost = 0;
        Phase phase = Phase::Between;
        std::uint8_t kind = 0;
        std::uint8_t sub = 0;
        bool awaiting = false; // an account operation waits for its answer
        bool split = false;    // the open message was split by a quiet gap: its rest must read as sent
        std::uint8_t raw = 0;  // the raw control bytes the open message holds (each paid for)
    };

    bool plainStep(std::uint8_t b);
    void step(std::uint8_t b);
    void take(Reading r, std::uint8_t b);
    void keep(Reading&& r);
    void drop(Reading&& r);
    void between(Reading r, std::uint8_t b);
    void beginAt(Reading& r, std::uint64_t at) const;
    static bool textMayEnd(const Reading& r, std::uint64_t length);
    bool endsBeforeLetter(const Reading& r) const;
    void endBeforeLetter(Reading& r);
    void headerByte(Reading r, std::uint8_t b);
    void fixedByte(Reading r, std::uint8_t b);
    void digitByte(Reading r, std::uint8_t b);
    void textByte(Reading r, std::uint8_t b);
    void afterFixed(Reading& r);
    static void payRaw(Reading& r, std::uint32_t cost);
    bool fieldHolds(const Reading& r, std::uint8_t b) const;
    std::uint32_t fieldCost(const Reading& r) const;
    bool atLengthBound(const Reading& r) const;
    bool nameTooLong(const Reading& r) const;
    static std::uint32_t runCost(std::uint64_t length);
    void skipOne(Reading& r) const;
    void finish(Reading& r, std::uint64_t end);
    static void closeSkip(Reading& r, std::uint64_t end);
    std::uint64_t plainSpan(std::uint64_t end) const;
    void passPlain(std::uint64_t count);
    bool incomplete(const Reading& r) const;
    static bool sameState(const Reading& a, const Reading& b);
    static bool before(const Reading& a, std::size_t ia, const Reading& b, std::size_t ib);
    std::size_t preferred() const;
    void mergeAndBound();
    void handOut(std::vector<Message>& out);
    void deliver(const Cut& cut, std::vector<Message>& out);
    void trim();
    bool waitsForQuiet() const;
    void endOpenReadings();
    void settle(std::vector<Message>& out);
    void splitByQuiet();
    std::uint8_t byteAt(std::uint64_t at) const { return static_cast<std::uint8_t>(buffer_[at - bufferStart_]); }

    std::vector<Reading> readings_;
    std::vector<Reading> next_;
    std::optional<Reading> fallback_; // the preferred reading that broke at this byte
    std::vector<bool> gone_;
    std::vector<std::size_t> order_;
    std::string buffer_; // the bytes from bufferStart_ on
    std::uint64_t bufferStart_ = 0;
    std::uint64_t base_ = 0; // the first byte not handed out
    std::uint64_t pos_ = 0;  // the next byte to read
    // What the quiet since the last byte has decided: nothing yet, the gap
    // (open texts ended), or all it can (the rest waits for bytes).
    enum class Quiet : std::uint8_t { None, Gap, Settled };
    Quiet quiet_ = Quiet::None;
    std::size_t dropped_ = 0;
    std::size_t skipCount_ = 0;
    std::vector<Skip> skips_;
};

} // namespace quilmar::online
