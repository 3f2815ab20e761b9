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
//   takes the next byte as its sub-code, and its bytes are skipped up to the
//   next head (a known kind and a sub-code it takes). A known kind from 128
//   up whose next byte is a letter was itself a letter: the bytes from it to
//   the next head are skipped.
// - MsgAccountResult is always a message of two bytes. While an account
//   operation waits for its answer (setAwaitingAnswer) it is that answer; at
//   any other time it is dropped as unasked. Handing out an answer
//   (answersAccountOperation) ends the wait.
//
// Where the bytes allow more than one reading, the cutter keeps every
// reading (at most MaxReadings), takes each byte in each through one step
// function (take: each phase's rule in one place), merges readings that
// have come to the same state (their futures are the same; the preferred one
// stays), and hands out the stretches on which all live readings agree. A
// text keeps a control byte also where a message could begin at it, as a
// reading of its own, so a message right after a text is handed out only
// when what follows shows how the text ends, or at the quiet gap.
//
// Getting over a fault: where a message takes a byte only by its field's
// width (a digit field with a letter, a name with a control byte, a room or
// place out of range), a reading of its own skips from that message's first
// byte instead. A head found in a skipped run is read strictly: every byte
// as sent, or that reading goes; the run also goes on past it, as another
// reading, until a head after the run has been read whole, which ends every
// other reading of that run.
//
// The order of preference, written once (compare):
// 1. The lighter weight. A fault weighs FaultWeight: a skipped run, a
//    message of an unknown kind, a message whose room, place or Top 10
//    digits the client refuses. An odd value weighs OddWeight: a field
//    taken by width, a sub-code the kind ignores of 32 or more, a control
//    byte in the name of a player who leaves (a text that runs on past a
//    head), a leaving name shorter than any account's. A doubt weighs
//    DoubtWeight: a raw control byte kept in a chat text (only a changed
//    client writes one, and the server relays it) or in a fixed name field.
//    An account result no operation awaits and the bytes of a message cut
//    off by quiet weigh nothing.
// 2. Fewer skipped bytes (a run still open counted).
// 3. Fewer odd values.
// 4. At the first stretch where the readings differ: the earlier end; then
//    the earlier outcome (a message taken, refused, skipped, unasked, cut off).
// 5. The reading that has ended more stretches.
// The bytes decide against a reading (dropDecided) when a head or field that
// had to stand did not; when it weighs FaultWeight or more than the lightest
// reading; when a head after its skipped run has been read whole; and when
// it is a text keeping raw control bytes while a reading no heavier has
// read two whole messages as sent from the first of those bytes on (the
// server's own stream looks like that). The preferred reading always stays.
//
// Quiet (no byte for QuietGapMs and the connection holds nothing unread: the
// caller checks both): texts, Top 10 runs and skipped runs end at the end of
// what arrived. A message still incomplete is cut off: one reading drops its
// bytes, and, where it took every byte so far as sent, another waits for its
// rest, which must then read as sent to its last byte. A text that ends in a
// letter that is also a kind from 128 up (among them ú, ×, «, ª) also ends
// one byte earlier, in a reading whose message begins at that letter.
// QuietGapMs + HoldMs after the last byte the order of preference decides:
// the preferred complete reading wins and its stretches are handed out. Where
// the preferred reading of all is still inside a message, the winner is the
// preferred of the readings that drop that message or keep its first letter
// in a text, and the readings inside a message that the winner drops (or
// whose letter it keeps) wait beside it with no clock bound: the next bytes
// decide, and until then only that message's bytes are held. A text whose
// last letter may begin a message is handed out with the letter after the
// hold; the message, when its rest comes, is handed out too (a chat line
// shows nothing past a byte above 126, so the letter changes nothing shown).
//
// What a sender of chat text can make of it: text of bytes 32-255 never
// begins a message. Text holding raw control bytes, which only a changed
// client writes and the server relays unfiltered, may keep them or lose them:
// where the raw bytes and what follows read as messages at less weight than
// the text that keeps them (at its end, before the server's next message; a
// text message anywhere in it; fixed-length messages followed by a forged
// text head or by another whole message; past MaxTextLength, where the text
// is cut), those messages are forged. The server's next message is read
// either way. The wire has no framing, so no reader can tell those bytes
// from the server's own.
//
// Every skipped run, unknown kind, message skipped whole, unasked answer
// and cut-off message is counted and kept for the caller to log. The work
// per byte is bounded by MaxReadings, and the bytes held undecided by
// MaxUndecided; every bound is checked in every build.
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
    // How much longer the readings that still disagree wait for more bytes
    // before the order of preference decides between them.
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

    // What a reading pays for each sort of trouble (the order of preference
    // adds them up): a fault, an odd value, a doubt. A reading that weighs a
    // fault more than the lightest one goes.
    static constexpr std::uint32_t FaultWeight = 4;
    static constexpr std::uint32_t OddWeight = 2;
    static constexpr std::uint32_t DoubtWeight = 1;

    // A stretch of bytes that was not handed out as a message.
    struct Skip {
        enum class Why : std::uint8_t {
            NoMessage,    // bytes that began no message, or a message of a kind the client does not know
            RefusedValue, // a message with a room, place or Top 10 digits the client refuses
            Unasked,      // an account result while no account operation waited for one
            CutOff,       // the start of a message whose rest, after a quiet spell, did not read as sent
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
    // answer (answersAccountOperation) ends the wait.
    void setAwaitingAnswer(bool awaiting);

    // How long the stream must stay quiet, counted from the last arrival,
    // before quietFor can decide more: QuietGapMs, QuietGapMs + HoldMs, or 0
    // when nothing waits for quiet.
    std::int64_t nextQuietStep() const;
    // The stream has been quiet for `quietMs` since the last arrival and the
    // connection holds nothing unread: at the quiet gap open texts, Top 10
    // runs and skipped runs end and a message still incomplete may be cut
    // off; once the hold has passed the order of preference decides.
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
    // How a stretch ended; where two readings end alike, the earlier outcome here is preferred.
    enum class Outcome : std::uint8_t { Taken, Refused, Skipped, Unasked, CutOff };
    // How a reading took a byte.
    enum class Took : std::uint8_t {
        AsSent,  // as the server sends it (a raw control byte kept in a text included)
        ByWidth, // only by its field's width, or the reading began to skip
        Refused, // a message head or field that had to stand did not: the reading goes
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
        // A head read after a skipped run: where that run began (else ~0).
        std::uint64_t resyncFrom = ~std::uint64_t{0};
        // The first raw control byte kept in a text not handed out yet (else ~0).
        std::uint64_t rawFrom = ~std::uint64_t{0};
        // One past the last byte that made the reading heavier (0: none).
        std::uint64_t heavierAt = 0;
        // The order of preference: weight, then skipped bytes (an open skip
        // included), then odd values.
        std::uint32_t weight = 0;
        std::uint32_t skipped = 0;
        std::uint32_t odd = 0;
        Phase phase = Phase::Start;
        std::uint8_t kind = 0;     // the open message's kind, or the skipped run's first byte
        std::uint8_t sub = 0;      // the open message's sub-code
        std::uint8_t pending = 0;  // SkipKind: the kind that may begin a message
        bool reject = false;       // the open message holds a value that skips it whole
        bool mustStand = false;    // Header: a head inside a text or after a skip, whose sub-code must stand
        bool strict = false;       // every byte of the open message must read as sent
        bool oddInMessage = false; // the open message has taken a byte by width
        bool lent = false;         // the open message begins at the last letter of a text already handed out
        bool awaiting = false;     // an account operation waits for its answer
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
    bool letterKindBefore(const Reading& r, std::uint64_t at) const;
    Reading& spawn(const Reading& from);
    void retire(Reading& r);
    void begin(Reading& r, std::uint8_t kind, std::uint64_t at, bool mustStand);
    void openBody(Reading& r);
    void afterFixed(Reading& r);
    void finish(Reading& r, std::uint64_t end);
    void endSkip(Reading& r, std::uint64_t end);
    void skipFrom(Reading& r, std::uint8_t b);
    void spawnSkip(const Reading& r, std::uint8_t b);
    void cutOff(Reading& r);
    void addOdd(Reading& r, std::uint32_t weight = OddWeight);
    void addDoubt(Reading& r);
    void reject(Reading& r);
    void dropDecided();
    void endOpenReadings();
    void decideAtHold();
    bool dropsOpenBytes(const Reading& complete, const Reading& open) const;
    bool lendsLetter(const Reading& r, const Reading& winner) const;
    static bool openSkip(const Reading& r);
    std::uint32_t skippedNow(const Reading& r) const;
    int compare(const Reading& a, const Reading& b) const;
    bool preferred(const Reading& a, const Reading& b) const { return compare(a, b) < 0; }
    std::size_t preferredOf(bool complete) const;
    void keepOnly(std::size_t index);
    void mergeAndBound();
    void handOut(std::vector<Message>& out);
    void deliver(const Cut& cut, std::vector<Message>& out);
    void trim();
    std::uint8_t byteAt(std::uint64_t at) const { return static_cast<std::uint8_t>(buffer_[at - bufferStart_]); }

    // A head after a skipped run that has been read whole: the run began at
    // `run`, the head at `head`.
    struct Resynced {
        std::uint64_t run = 0;
        std::uint64_t head = 0;
    };

    std::vector<Reading> readings_;
    std::vector<Reading> spawned_;
    std::vector<Reading> spare_; // readings gone, kept for the room of their cuts
    std::vector<Took> took_;
    std::vector<Resynced> resynced_;
    std::string buffer_; // the bytes from bufferStart_ on
    std::uint64_t bufferStart_ = 0;
    std::uint64_t base_ = 0;   // the first byte not handed out
    std::uint64_t pos_ = 0;    // the next byte to read
    bool quietEnded_ = false;  // this quiet spell has ended the open texts
    bool holdDecided_ = false; // this quiet spell has passed the hold
    std::size_t dropped_ = 0;
    std::size_t skipCount_ = 0;
    std::vector<Skip> skips_;
    bool changed_ = false; // a reading ended or began a message, came, went or grew heavier
};

} // namespace quilmar::online
