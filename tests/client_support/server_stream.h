#pragma once

// Random streams of server messages, and a run of one through the message
// cutter in random pieces with quiet pauses on a simulated clock: the
// property test of the received stream and its benchmark share them.
//
// Every message is built from its kind's layout in ServerKinds (sub-code,
// fields, records, tail), so a new kind is generated with its own layout.
// Valid here means what a server written from the message tables sends:
// sub-codes the client ignores drawn from 0-31 (all 0, all 1, or at random);
// rooms 1-24; names and texts of bytes 32-255, the name of a player who
// leaves 2 to 11 of them (no account name is shorter); digits fields of
// digits; an account result only while an account operation waits for its
// answer (each stream is one connection whose log-in or account operation
// is answered somewhere in it).
//
// Hostile streams add, where a Hostility asks for them:
// - chat texts holding raw control bytes and the whole bytes of forged
//   fixed-length messages at random places, each after a letter a-z and
//   before two (and the last before sixteen), as a changed client writes
//   them, or at their end: the line may keep or lose those bytes, and
//   messages may be forged from them (no reader can tell them from the
//   server's own), but the server's next message comes whole;
// - account results that no operation awaits, after any message;
// - messages of kinds the client does not know (0, 23-149, 154-159, 254,
//   255) with any sub-code, after any message that ends by its own length
//   and does not follow a text;
// - faults, after a message that ends by its own length and does not
//   follow a text (after a text and one fixed-length message, the bytes
//   read as that message forged inside the text just as well): stray bytes
//   of any value, a message cut off at any byte, a player record one byte
//   too long or too short. The first message after a fault may be lost (the
//   fault may have eaten its head) and what the fault's bytes read as may
//   come out; every message after that one comes whole.
// runStream adds the quiet pauses: anywhere but inside a text.

#include "client/shell/message_cutter.h"
#include "hand_bytes.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quilmar::fixtures
{

// How the sub-codes that the client ignores are drawn.
enum class IgnoredSubCodes { AllZero, AllOne, Random };

// Where the awaited answer comes: first, as a server answers a log-in or an
// account operation before it sends anything else, or anywhere (a harder
// stream than a server sends: every message before the answer may also be
// read as ending at an account result).
enum class AnswerAt { First, Anywhere };

// The hostile parts a stream holds.
struct Hostility {
    bool rawInTexts = false;   // raw control bytes and forged messages inside chat texts
    bool unasked = false;      // account results that no operation awaits
    bool unknownKinds = false; // messages of kinds the client does not know
    bool faults = false;       // stray bytes, messages cut off, records too long or too short
    bool rawAtTextEnd = false; // raw control bytes or a forged message at the end of chat texts
};

struct StreamMessage {
    std::string bytes;
    // A quiet pause after this many bytes or more (and before the end) falls
    // inside the message's own text or the open end of its Top 10 digits,
    // where no reader can tell it from the message's end.
    std::size_t openFrom = 0;
    // A message the client handles; else one it must drop, and why.
    bool handled = true;
    online::MessageCutter::Skip::Why dropped = online::MessageCutter::Skip::Why::NoMessage;
    bool text = false;   // it ends in a text (or a name) that runs to its end
    bool ownEnd = false; // it ends by its own length (no text, no Top 10 digits)
    bool fault = false;  // the bytes of a fault: the message after it may be lost
    bool loose = false;  // a text that ends in raw bytes: it may come out cut, and its bytes may forge messages
};

class ServerStreamGenerator
{
  public:
    ServerStreamGenerator(std::uint32_t seed, IgnoredSubCodes mode, Hostility hostility = {})
        : random_(seed), mode_(mode), hostility_(hostility)
    {
    }

    // A stream of `count` messages the client handles (and the hostile ones
    // between them); the awaited answer (an account result or a lobby state)
    // comes where `answer` says, and no other answer before it.
    std::vector<StreamMessage> stream(std::size_t count, AnswerAt answer = AnswerAt::First)
    {
        std::vector<StreamMessage> out;
        out.reserve(count + count / 4);
        const std::size_t answerAt = answer == AnswerAt::First ? 0 : below(count);
        for (std::size_t i = 0; i < count; ++i) {
            if (i == answerAt) {
                out.push_back(below(2) == 0 ? accountResult() : message(kindEntry(online::MsgLobbyState)));
            } else {
                const online::ServerKind* kind = nullptr;
                do
                    kind = &Kinds[below(Kinds.size())];
                while (online::answersAccountOperation(kind->kind) && i < answerAt);
                out.push_back(message(*kind));
                if (out.back().text && hostility_.rawAtTextEnd && below(4) == 0)
                    endInRawBytes(out.back());
            }
            // An unknown kind right after a text, a run of Top 10 digits, or a
            // text and one fixed-length message, reads as bytes of that text or
            // run (as a changed client's forged message followed by more text)
            // for a reader that keeps such a text whole.
            const bool ownLength = out.back().ownEnd && !out.back().fault;
            // (An unasked result right after a text reads as that text's bytes just as well.)
            const auto textAt = [&](std::size_t back) {
                if (out.size() <= back)
                    return false;
                const StreamMessage& m = out[out.size() - 1 - back];
                return m.text || (!m.handled && m.dropped == online::MessageCutter::Skip::Why::Unasked &&
                                  out.size() > back + 1 && out[out.size() - 2 - back].text);
            };
            const bool afterText = textAt(1);
            if (i >= answerAt && hostility_.unasked && below(8) == 0)
                out.push_back(unasked());
            else if (ownLength && !afterText && hostility_.unknownKinds && below(8) == 0)
                out.push_back(unknownKind());
            else if (ownLength && !afterText && hostility_.faults && i + 1 < count && below(6) == 0)
                out.push_back(fault());
        }
        return out;
    }

    std::mt19937& random() { return random_; }

  private:
    // Every kind the server sends; the account result only as the answer.
    static constexpr auto Kinds = [] {
        std::array<online::ServerKind, online::ServerKinds.size() - 1> kinds{};
        std::size_t n = 0;
        for (const online::ServerKind& kind : online::ServerKinds)
            if (kind.kind != online::MsgAccountResult)
                kinds[n++] = kind;
        return kinds;
    }();
    // A new sort of field needs its own bytes below.
    static_assert(static_cast<int>(online::FieldBytes::Place) == 5,
                  "the stream generator draws the bytes of every sort of field: give a new one its bytes");

    static const online::ServerKind& kindEntry(std::uint8_t kind)
    {
        return *std::find_if(online::ServerKinds.begin(), online::ServerKinds.end(),
                             [&](const online::ServerKind& k) { return k.kind == kind; });
    }

    std::size_t below(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_); }
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    char byte(int low, int high) { return static_cast<char>(between(low, high)); }

    char ignored()
    {
        switch (mode_) {
        case IgnoredSubCodes::AllZero:
            return 0;
        case IgnoredSubCodes::AllOne:
            return 1;
        case IgnoredSubCodes::Random:
            break;
        }
        return byte(0, 31);
    }
    std::string digits(int width)
    {
        std::string out;
        for (int i = 0; i < width; ++i)
            out.push_back(byte('0', '9'));
        return out;
    }
    // Texts are often short, and sometimes only digits and blanks.
    std::string text()
    {
        const int length = below(4) == 0 ? between(0, 2) : between(0, 120);
        const bool digitsOnly = below(8) == 0;
        std::string out;
        for (int i = 0; i < length; ++i)
            out.push_back(digitsOnly ? (below(4) == 0 ? ' ' : byte('0', '9')) : byte(32, 255));
        return out;
    }
    // A chat text as a changed client may write it: raw control bytes and
    // forged fixed-length messages at random places, each after and before a
    // letter a-z (so no letter before it may be read as a kind, and no
    // message head stands after it), never at the end.
    std::string textWithRawBytes()
    {
        std::string out;
        for (int part = between(1, 6); part > 0; --part) {
            out += text();
            out.push_back(byte('a', 'z'));
            if (below(2) == 0)
                out.push_back(byte(0, 31));
            else
                out += forgedMessage();
            out.push_back(byte('a', 'z'));
            out.push_back(byte('a', 'z'));
        }
        // Not at the end either: a player list's count after the last raw 2
        // would otherwise have a stream that stops there wait for its records.
        for (int i = 0; i < 16; ++i)
            out.push_back(byte('a', 'z'));
        return out;
    }
    // A fixed-length message forged inside a text, with no message head
    // standing inside it (a prize's credits and place, say, can make one:
    // a forged text head, which may stand anywhere).
    std::string forgedMessage()
    {
        for (;;) {
            const online::ServerKind& kind = Kinds[below(Kinds.size())];
            if (kind.layout->tail != online::MessageTail::None)
                continue;
            const std::string forged = message(kind).bytes;
            bool headInside = false;
            for (std::size_t i = 1; i + 1 < forged.size(); ++i) {
                const online::ServerLayout* layout = online::serverLayout(static_cast<std::uint8_t>(forged[i]));
                headInside =
                    headInside ||
                    (layout != nullptr && online::subCodeHolds(layout->sub, static_cast<std::uint8_t>(forged[i + 1])));
            }
            if (!headInside)
                return forged;
        }
    }
    // A chat text that ends in raw control bytes, or in a forged
    // fixed-length message, right before the server's next message.
    void endInRawBytes(StreamMessage& m)
    {
        const online::ServerLayout* layout = online::serverLayout(static_cast<std::uint8_t>(m.bytes[0]));
        if (layout->leastText > 0 || m.bytes.size() - m.openFrom == 0)
            return; // a player's name never holds raw bytes; an empty text has no letter before them
        if (below(2) == 0) {
            for (int i = between(1, 3); i > 0; --i)
                m.bytes.push_back(byte(0, 31));
        } else {
            m.bytes += forgedMessage();
        }
        m.loose = true;
    }
    std::string chatText()
    {
        rawText_ = hostility_.rawInTexts && below(3) == 0;
        return rawText_ ? textWithRawBytes() : text();
    }
    std::string leavingName(int least)
    {
        std::string name;
        for (int i = between(least, online::NameWidth); i > 0; --i)
            name.push_back(byte(32, 255));
        return name;
    }
    std::string nameField()
    {
        std::string name;
        for (int i = between(0, online::NameWidth); i > 0; --i)
            name.push_back(byte(32, 255));
        name.resize(online::NameWidth, ' ');
        return name;
    }
    // The bytes of one field as the server sends them.
    std::string field(const online::Field& f)
    {
        using online::FieldBytes;
        switch (f.bytes) {
        case FieldBytes::Digits:
            return digits(f.width);
        case FieldBytes::Name:
            if (f.width == online::NameWidth)
                return nameField();
            break;
        default:
            break;
        }
        std::string out;
        for (int i = 0; i < f.width; ++i) {
            switch (f.bytes) {
            case FieldBytes::Any:
                out.push_back(byte(0, 255));
                break;
            case FieldBytes::Digits:
                out.push_back(byte('0', '9'));
                break;
            case FieldBytes::Name:
                out.push_back(byte(32, 255));
                break;
            case FieldBytes::Country:
                out.push_back(byte(0, online::CountryCount - 1));
                break;
            case FieldBytes::Flag:
                out.push_back(byte(0, 1));
                break;
            case FieldBytes::Place:
                out.push_back(byte(1, online::LastPrizePlace));
                break;
            }
        }
        return out;
    }
    std::string fields(std::span<const online::Field> layout)
    {
        std::string out;
        for (const online::Field& f : layout)
            out += field(f);
        return out;
    }
    std::string top10Digits()
    {
        std::string out;
        for (int i = online::Top10DigitsLength + (below(5) == 0 ? between(1, 30) : 0); i > 0; --i)
            out.push_back(below(6) == 0 ? '1' : '0');
        return out;
    }
    StreamMessage accountResult()
    {
        static constexpr std::array<int, 11> Codes = {50, 52, 53, 54, 56, 63, 64, 70, 73, 75, 0};
        const char code = below(4) == 0 ? byte(0, 255) : static_cast<char>(Codes[below(Codes.size())]);
        return fixed(bytes({online::MsgAccountResult}) + code);
    }
    StreamMessage unasked()
    {
        StreamMessage m = accountResult();
        m.handled = false;
        m.dropped = online::MessageCutter::Skip::Why::Unasked;
        return m;
    }
    StreamMessage unknownKind()
    {
        int kind = 0;
        do
            kind = between(0, 255);
        while (online::serverLayout(static_cast<std::uint8_t>(kind)) != nullptr ||
               (kind >= 'a' && kind <= 'z' && below(4) != 0));
        StreamMessage m = fixed(bytes({kind}) + byte(0, 255));
        m.handled = false;
        return m;
    }
    // The bytes of a fault: stray bytes of any value, a message cut off at
    // any byte, or a player record one byte too long or too short.
    StreamMessage fault()
    {
        std::string bad;
        switch (below(3)) {
        case 0:
            for (int i = between(1, 3); i > 0; --i)
                bad.push_back(byte(0, 255));
            break;
        case 1: {
            const std::string whole = message(Kinds[below(Kinds.size())]).bytes;
            bad = whole.substr(0, 1 + below(std::min<std::size_t>(whole.size() - 1, online::ChatHeadLength + 40)));
            break;
        }
        default: {
            const bool list = below(2) == 0;
            bad = list ? message(kindEntry(online::MsgPlayerList)).bytes
                       : message(kindEntry(online::MsgPlayerJoined)).bytes;
            if (bad.size() < 2 + online::PlayerRecordLength) {
                bad.push_back(byte(0, 255));
            } else {
                const std::size_t at = 2 + below(bad.size() - 2);
                if (below(2) == 0)
                    bad.insert(bad.begin() + static_cast<std::ptrdiff_t>(at), byte(0, 255));
                else
                    bad.erase(at, 1);
            }
            break;
        }
        }
        StreamMessage m = fixed(bad);
        m.handled = false;
        m.fault = true;
        return m;
    }
    static StreamMessage fixed(std::string bytes)
    {
        const std::size_t size = bytes.size();
        StreamMessage m{std::move(bytes), size};
        m.ownEnd = true;
        return m;
    }
    static StreamMessage withText(std::string head, std::string text)
    {
        const std::size_t openFrom = head.size();
        StreamMessage m{head + text, openFrom};
        m.text = true;
        return m;
    }
    StreamMessage run(std::string head)
    {
        const std::size_t openFrom = head.size() + online::Top10DigitsLength;
        return {head + top10Digits(), openFrom};
    }
    // A message of the kind, from its layout.
    StreamMessage message(const online::ServerKind& kind)
    {
        const online::ServerLayout& layout = *kind.layout;
        std::string head = bytes({kind.kind});
        int records = layout.recordCount;
        switch (layout.sub) {
        case online::SubCodeRule::Control:
            head.push_back(ignored());
            break;
        case online::SubCodeRule::Room:
            head.push_back(byte(1, online::RoomCount));
            break;
        case online::SubCodeRule::Any:
            if (records < 0) {
                records = below(8) == 0 ? between(0, 40) : between(0, 12);
                head.push_back(static_cast<char>(records));
            } else {
                head.push_back(byte(0, 255));
            }
            break;
        }
        head += fields(layout.fields);
        for (int i = 0; i < records; ++i)
            head += fields(layout.record);
        switch (layout.tail) {
        case online::MessageTail::None:
            return fixed(head);
        case online::MessageTail::Text: {
            rawText_ = false;
            StreamMessage m = withText(head, layout.leastText > 0 ? leavingName(layout.leastText) : chatText());
            m.loose = rawText_;
            return m;
        }
        case online::MessageTail::Top10Digits:
            return run(head);
        }
        return fixed(head);
    }

    std::mt19937 random_;
    IgnoredSubCodes mode_;
    Hostility hostility_;
    bool rawText_ = false; // the last chat text holds raw control bytes
};

// What came of one stream through the cutter.
struct StreamRun {
    std::vector<online::Message> out;
    std::vector<online::Message> expected; // the messages that must come out, in order
    std::vector<online::MessageCutter::Skip> skips;
    std::vector<online::MessageCutter::Skip> expectedSkips; // the messages dropped, as they must be
    bool exactSkips = true;                                 // no fault or loose text: every skip is known
    // The first message expected that did not come out in its place
    // (expected.size() when all did).
    std::size_t mismatch = 0;
    // A message came out that was not sent: not one expected, nor made of
    // the bytes of a fault, of the message after it, or of a loose text.
    bool forged = false;
    bool heldTooLong = false; // something stayed held past a quiet pause that should have ended it
    std::size_t holds = 0;    // quiet pauses after which a reading still waited for a message's rest
    std::size_t lent = 0;     // texts handed out with the first letter of the next message (see below)
    std::size_t excused = 0;  // messages after a fault that did not come out
    bool whole() const { return mismatch == expected.size() && !forged && (!exactSkips || skips == expectedSkips); }
};

// Feeds the stream to a new cutter (an account operation waiting for its
// answer) in random pieces of 1-300 bytes. After a piece the stream stays
// quiet now and then, for 0.1 to 60 seconds, anywhere but inside a message's
// own text or the open end of its Top 10 digits, where no reader can tell a
// pause from the message's end (and for less than the hold inside the head
// of a message after a text that ends in a kind letter, past its first byte:
// there the bytes read as a message of that letter just as well); on the
// simulated clock the cutter is told of the quiet as the link's timers tell
// it.
//
// What must hold: every message handled comes out whole and in order, but
// the first after a fault, which may be lost; nothing else comes out but
// what the bytes of a fault, of the message after it, or of a text ending in
// raw bytes make (so nothing is forged); without faults every dropped
// message is a skip of its own. Between messages, nothing stays held past a
// quiet pause of the quiet gap and the hold, but the start of a message
// after a fault, or bytes of a hostile message; at the end, nothing at all.
// A text followed by a message whose kind is from 128 up, with a pause of
// the hold or longer inside that message's fixed part, may come out with
// the message's first byte (a letter the text may have ended in, which it
// lends to the message): the message then comes out whole as well.
inline StreamRun runStream(const std::vector<StreamMessage>& messages, std::mt19937& random)
{
    using online::MessageCutter;
    constexpr int Settled = MessageCutter::QuietGapMs + MessageCutter::HoldMs;
    std::string stream;
    std::vector<std::size_t> starts;   // where each message begins
    std::vector<std::size_t> ends;     // where it ends
    std::vector<std::size_t> openFrom; // where its own text (or open digits) begins
    for (const StreamMessage& m : messages) {
        starts.push_back(stream.size());
        openFrom.push_back(stream.size() + m.openFrom);
        stream += m.bytes;
        ends.push_back(stream.size());
    }
    StreamRun run;
    std::vector<bool> lends(messages.size(), false);
    MessageCutter cutter;
    cutter.setAwaitingAnswer(true);
    std::size_t message = 0; // the message that holds the next byte
    for (std::size_t at = 0; at < stream.size();) {
        const std::size_t piece =
            std::min(stream.size() - at, std::uniform_int_distribution<std::size_t>(1, 300)(random));
        cutter.feed(std::string_view(stream).substr(at, piece), run.out);
        at += piece;
        while (message < ends.size() && ends[message] <= at)
            ++message;
        const bool boundary = message > 0 && ends[message - 1] == at;
        const bool inText = !boundary && at >= openFrom[message];
        if (inText || at == stream.size() || std::uniform_int_distribution<int>(0, 9)(random) < 7)
            continue;
        const bool afterKindLetter =
            !boundary && message > 0 && messages[message - 1].text &&
            static_cast<std::uint8_t>(stream[ends[message - 1] - 1]) >= 128 &&
            online::serverLayout(static_cast<std::uint8_t>(stream[ends[message - 1] - 1])) != nullptr &&
            at >= starts[message] + 2 && at <= starts[message] + online::ChatHeadLength;
        const int longest = afterKindLetter                                         ? Settled - 1
                            : std::uniform_int_distribution<int>(0, 3)(random) == 0 ? 60000
                                                                                    : 5000;
        const int gap = std::uniform_int_distribution<int>(MessageCutter::QuietGapMs, longest)(random);
        // The link's timers: the quiet gap, then the hold, while no byte comes.
        for (std::int64_t step = cutter.nextQuietStep(), told = 0; step > told && step <= gap;
             told = step, step = cutter.nextQuietStep())
            cutter.quietFor(step, run.out);
        const bool holding = cutter.nextQuietStep() == Settled;
        run.holds += holding ? 1 : 0;
        // Inside a message whose kind is from 128 up and that follows a text:
        // past the hold the text may take the letter along.
        if (message > 0 && gap >= Settled && messages[message - 1].text && messages[message - 1].handled &&
            static_cast<std::uint8_t>(stream[starts[message]]) >= 128)
            lends[message - 1] = true;
        // Between messages only the hold may keep bytes back, and not past its
        // end; but where a fault or a hostile message lies among them.
        bool hostileHeld = false;
        for (std::size_t m = 0; m < message; ++m)
            hostileHeld =
                hostileHeld || ((!messages[m].handled || messages[m].loose) && ends[m] + 64 > at - cutter.buffered());
        if (boundary && cutter.buffered() != 0 && (gap >= Settled || !holding) && !hostileHeld)
            run.heldTooLong = true;
    }
    for (const std::int64_t quiet : {MessageCutter::QuietGapMs, Settled})
        cutter.quietFor(quiet, run.out);
    run.heldTooLong = run.heldTooLong || cutter.buffered() != 0;
    run.skips = cutter.takeSkips();

    // Matches what came out against what was sent. `window` holds the bytes
    // whose messages may come out cut or not at all: a fault's, the message
    // after it, a loose text's.
    std::string window;
    std::size_t k = 0;
    bool afterFault = false;
    const auto tolerated = [&](const online::Message& o) {
        return !window.empty() && window.find(o) != std::string::npos;
    };
    run.mismatch = std::numeric_limits<std::size_t>::max();
    for (std::size_t i = 0; i < messages.size(); ++i) {
        const StreamMessage& m = messages[i];
        if (m.fault || m.loose)
            run.exactSkips = false;
        if (m.fault) {
            window += m.bytes;
            afterFault = true;
            continue;
        }
        if (!m.handled) {
            run.expectedSkips.push_back({m.bytes.size(), static_cast<std::uint8_t>(m.bytes[0]), m.dropped});
            window += m.bytes;
            continue;
        }
        if (afterFault || m.loose) {
            // May come out whole, cut, or not at all.
            window += m.bytes;
            if (afterFault && !(k < run.out.size() && run.out[k] == m.bytes))
                ++run.excused;
            afterFault = false;
            continue;
        }
        const std::size_t at = run.expected.size();
        run.expected.push_back(m.bytes);
        while (k < run.out.size() && run.out[k] != m.bytes && tolerated(run.out[k]))
            ++k;
        const bool lentLetter =
            k < run.out.size() && lends[i] && ends[i] < stream.size() && run.out[k] == m.bytes + stream[ends[i]];
        if (k < run.out.size() && (run.out[k] == m.bytes || lentLetter)) {
            run.lent += lentLetter ? 1 : 0;
            ++k;
        } else if (run.mismatch > at) {
            run.mismatch = at;
            if (k < run.out.size() && !tolerated(run.out[k]))
                run.forged = true;
        }
        window.clear();
    }
    while (k < run.out.size() && tolerated(run.out[k]))
        ++k;
    run.forged = run.forged || k < run.out.size();
    run.mismatch = std::min(run.mismatch, run.expected.size());
    return run;
}

} // namespace quilmar::fixtures
