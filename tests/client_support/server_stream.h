#pragma once

// Random streams of server messages, and a run of one through the message
// cutter in random pieces with quiet pauses on a simulated clock: the
// property test of the received stream and its benchmark share them.
//
// Valid here means what a server written from the message tables sends:
// every kind; sub-codes the client ignores drawn from 0-31 (all 0, all 1, or
// at random); colour classes 0-7; rooms 1-24; names and texts of bytes
// 32-255, the name of a player who leaves 2 to 11 of them (no account name
// is shorter); digits fields of digits; an account result only while an
// account operation waits for its answer (each stream is one connection
// whose log-in or account operation is answered somewhere in it).
//
// Hostile streams add, where a Hostility asks for them:
// - chat texts holding raw control bytes and the whole bytes of forged
//   fixed-length messages at random places, each after a letter a-z and
//   before two (and the last before sixteen), as a changed client writes
//   them: nowhere a forged message may stand, so every such line comes back
//   whole;
// - account results that no operation awaits, after any message;
// - messages of kinds the client does not know (0, 23-149, 154-159, 254,
//   255) with any sub-code, after any message that ends by its own length
//   and does not follow a text (after a text or a run of Top 10 digits their
//   bytes are the text's or the run's, for any reader; after a text and one
//   fixed-length message they read as that message forged inside the text,
//   followed by more text, which the text keeps).
// runStream adds the quiet pauses: anywhere but inside a text.

#include "client/shell/message_cutter.h"
#include "hand_bytes.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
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
    // comes where `answer` says, and no other lobby state or account result
    // before it.
    std::vector<StreamMessage> stream(std::size_t count, AnswerAt answer = AnswerAt::First)
    {
        std::vector<StreamMessage> out;
        out.reserve(count + count / 4);
        const std::size_t answerAt = answer == AnswerAt::First ? 0 : below(count);
        for (std::size_t i = 0; i < count; ++i) {
            if (i == answerAt) {
                out.push_back(below(2) == 0 ? accountResult() : lobbyState());
            } else {
                std::uint8_t kind = 0;
                do
                    kind = Kinds[below(Kinds.size())];
                while (kind == online::MsgLobbyState && i < answerAt);
                out.push_back(message(kind));
            }
            // An unknown kind right after a text, a run of Top 10 digits, or a
            // text and one fixed-length message, reads as bytes of that text or
            // run (as a changed client's forged message followed by more text)
            // for a reader that keeps such a text whole.
            const bool ownLength = out.back().ownEnd;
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
        }
        return out;
    }

    std::mt19937& random() { return random_; }

  private:
    static constexpr std::array<std::uint8_t, 20> Kinds = {2,   3,   4,   5,   6,   7,   19,  20,  21,  22,
                                                           150, 151, 152, 153, 160, 170, 171, 210, 215, 250};
    // The fixed-length kinds a changed client may forge inside its text.
    static constexpr std::array<std::uint8_t, 12> FixedKinds = {2, 4, 5, 6, 7, 19, 21, 22, 152, 160, 170, 210};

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
            const std::string forged = message(FixedKinds[below(FixedKinds.size())]).bytes;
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
    std::string chatText() { return hostility_.rawInTexts && below(3) == 0 ? textWithRawBytes() : text(); }
    std::string leavingName()
    {
        std::string name;
        for (int i = between(2, online::NameWidth); i > 0; --i)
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
    std::string record()
    {
        return nameField() + digits(4) + digits(4) + digits(6) + byte(0, online::CountryCount - 1) + digits(5) +
               byte(0, 1);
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
        return fixed(bytes({1}) + code);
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
        switch (below(5)) {
        case 0:
            kind = 0;
            break;
        case 1:
            kind = between(23, 149);
            break;
        case 2:
            kind = between(154, 159);
            break;
        default:
            kind = between(254, 255);
            break;
        }
        StreamMessage m = fixed(bytes({kind}) + byte(0, 255));
        m.handled = false;
        return m;
    }
    StreamMessage lobbyState()
    {
        std::string lobby = bytes({20}) + ignored();
        for (int room = 0; room < online::RoomCount; ++room)
            lobby += digits(4) + digits(2) + digits(4) + digits(4) + byte(0, 255) + byte('0', '1');
        return run(lobby);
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
    StreamMessage message(std::uint8_t kind)
    {
        const std::string k = bytes({kind});
        const char colour = byte(0, 7);
        switch (kind) {
        case online::MsgPlayerList: {
            const int count = below(8) == 0 ? between(0, 40) : between(0, 12);
            std::string list = k + static_cast<char>(count);
            for (int i = 0; i < count; ++i)
                list += record();
            return fixed(list);
        }
        case online::MsgPlayerLeft:
        case online::MsgLobbyPlayerLeft:
            return withText(k + ignored(), leavingName());
        case online::MsgPlayerJoined:
            return fixed(k + ignored() + record());
        case online::MsgPlayerStats:
            return fixed(k + ignored() + nameField() + digits(4) + digits(4) + digits(6));
        case online::MsgPlayerScore:
        case online::MsgPlayerCredits:
            return fixed(k + ignored() + nameField() + digits(4));
        case online::MsgRoomTop10Flags:
            return run(k + ignored());
        case online::MsgLobbyState:
            return lobbyState();
        case online::MsgRoomReset:
            return fixed(k + byte(1, online::RoomCount) + digits(4) + digits(2));
        case online::MsgRoomCounts:
            return fixed(k + ignored() + digits(3 * online::RoomCount));
        case online::MsgChatLine:
        case online::MsgChatLineAlt:
        case online::MsgShutdownNotice:
            return withText(k + colour + nameField(), chatText());
        case online::MsgPrivateMessage:
            return withText(k + ignored() + nameField(), chatText());
        case online::MsgNotOnline:
        case online::MsgMuteNotice:
            return fixed(k + ignored() + nameField());
        case online::MsgTop10Prize:
            return fixed(k + byte(1, online::RoomCount) + digits(4) + byte(0, 255) + byte(1, 11));
        case online::MsgWinsUpdate:
            return fixed(k + ignored() + nameField() + digits(5));
        default: // MsgClockSync
            return fixed(k + ignored() + digits(4));
        }
    }

    std::mt19937 random_;
    IgnoredSubCodes mode_;
    Hostility hostility_;
};

// What came of one stream through the cutter.
struct StreamRun {
    std::vector<online::Message> out;
    std::vector<online::Message> expected; // the messages handled, as they must come out
    std::vector<online::MessageCutter::Skip> skips;
    std::vector<online::MessageCutter::Skip> expectedSkips; // the messages dropped, as they must be
    // The first message handed out that is not the one expected (out.size()
    // when all are, and as many as expected).
    std::size_t mismatch = 0;
    bool heldTooLong = false; // something stayed held past a quiet pause that should have ended it
    std::size_t holds = 0;    // quiet pauses after which a reading still waited for a message's rest
    std::size_t lent = 0;     // texts handed out with the first letter of the next message (see below)
    bool whole() const { return mismatch == out.size() && out.size() == expected.size() && skips == expectedSkips; }
};

// Feeds the stream to a new cutter (an account operation waiting for its
// answer) in random pieces of 1-300 bytes. After a piece the stream stays
// quiet now and then, for 0.1 to 5 seconds, anywhere but inside a message's
// own text or the open end of its Top 10 digits (and for less than the hold
// inside the head of a message after a text that ends in a kind letter,
// past its first byte: the hold those texts may keep); on the simulated
// clock the cutter is told of the quiet as the link's timers tell it.
//
// What must hold: every message handled comes out whole and in order, every
// dropped one is a skip of its own, and nothing else comes out (so nothing
// is forged). Between messages, nothing stays held past a quiet pause of
// the quiet gap, but for the hold of a text that ends in a letter that is
// also a kind, and the split wait where hostile bytes are held; at the end,
// once the split wait has passed, nothing at all.
// A text followed by a message whose kind is from 128 up, with a pause of
// the hold or longer inside that message's fixed part, may come out with
// the message's first byte (a letter the text may have ended in, which it
// lends to the message): the message then comes out whole as well.
inline StreamRun runStream(const std::vector<StreamMessage>& messages, std::mt19937& random)
{
    using online::MessageCutter;
    constexpr int Settled = MessageCutter::QuietGapMs + MessageCutter::HoldMs;
    constexpr int SplitWaited = Settled;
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
        // Inside the head of a message after a text that ends in a kind letter
        // (past the message's first byte), the bytes so far read as a message
        // of that letter as well: that reading, complete, may win after the
        // hold, so pauses there stay shorter.
        const bool afterKindLetter =
            !boundary && message > 0 && messages[message - 1].text &&
            static_cast<std::uint8_t>(stream[ends[message - 1] - 1]) >= 128 &&
            online::serverLayout(static_cast<std::uint8_t>(stream[ends[message - 1] - 1])) != nullptr &&
            at >= starts[message] + 2 && at <= starts[message] + online::ChatHeadLength;
        const int gap =
            std::uniform_int_distribution<int>(MessageCutter::QuietGapMs, afterKindLetter ? Settled - 1 : 5000)(random);
        // The link's timers: the quiet gap, then the hold or the split wait, while no byte comes.
        for (std::int64_t step = cutter.nextQuietStep(), told = 0; step > told && step <= gap;
             told = step, step = cutter.nextQuietStep())
            cutter.quietFor(step, run.out);
        const bool holding = cutter.nextQuietStep() == Settled;
        run.holds += holding ? 1 : 0;
        // Bytes held through the split wait: only where a hostile message
        // lies among them (a text that ends in a kind letter, then an unasked
        // answer, reads as the start of a message of that letter just as well).
        bool hostileHeld = false;
        for (std::size_t m = 0; m < message; ++m)
            hostileHeld = hostileHeld || (!messages[m].handled && ends[m] > at - cutter.buffered());
        // Inside a message whose kind is from 128 up and that follows a text:
        // past the hold the text may take the letter along.
        if (message > 0 && gap >= Settled && messages[message - 1].text && messages[message - 1].handled &&
            static_cast<std::uint8_t>(stream[starts[message]]) >= 128)
            lends[message - 1] = true;
        // Between messages only the hold may keep bytes back, and not past its
        // end; or the split wait, where a hostile message is held.
        const bool splitWaiting = cutter.nextQuietStep() == SplitWaited && hostileHeld;
        if (boundary && cutter.buffered() != 0 && (gap >= Settled || !holding) && !splitWaiting)
            run.heldTooLong = true;
    }
    for (const std::int64_t quiet : {MessageCutter::QuietGapMs, Settled, SplitWaited})
        cutter.quietFor(quiet, run.out);
    run.heldTooLong = run.heldTooLong || cutter.buffered() != 0;
    run.skips = cutter.takeSkips();
    run.mismatch = run.out.size();
    for (std::size_t i = 0; i < messages.size(); ++i) {
        const StreamMessage& m = messages[i];
        if (!m.handled) {
            run.expectedSkips.push_back({m.bytes.size(), static_cast<std::uint8_t>(m.bytes[0]), m.dropped});
            continue;
        }
        // Where the text may have lent its letter, the message must match
        // one way or the other.
        const std::size_t at = run.expected.size();
        run.expected.push_back(m.bytes);
        if (at >= run.out.size() || run.out[at] == m.bytes)
            continue;
        if (lends[i] && run.out[at] == m.bytes + stream[ends[i]]) {
            ++run.lent;
            continue;
        }
        run.mismatch = std::min(run.mismatch, at);
    }
    run.mismatch = std::min(run.mismatch, run.out.size());
    return run;
}

} // namespace quilmar::fixtures
