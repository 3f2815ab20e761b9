#pragma once

// Random streams of valid server messages, and a run of one through the
// message cutter in random pieces with quiet gaps on a simulated clock: the
// property test of the received stream and its benchmark share them.
//
// Valid here means what a server written from the message tables sends:
// every kind; sub-codes the client ignores drawn from 0-31 (all 0, all 1, or
// at random); colour classes 0-7; rooms 1-24; names and texts of bytes
// 32-255; digits fields of digits; an account result only while an account
// operation waits for its answer (each stream is one connection whose log-in
// or account operation is answered somewhere in it).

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

struct StreamMessage {
    std::string bytes;
    // A quiet gap after this many bytes or more (and before the end) falls
    // inside the message's own text or the open end of its Top 10 digits,
    // where no reader can tell it from the message's end.
    std::size_t openFrom = 0;
};

class ServerStreamGenerator
{
  public:
    ServerStreamGenerator(std::uint32_t seed, IgnoredSubCodes mode) : random_(seed), mode_(mode) {}

    // A stream of `count` messages; the awaited answer (an account result or
    // a lobby state) comes where `answer` says, and no other lobby state or
    // account result comes before it.
    std::vector<StreamMessage> stream(std::size_t count, AnswerAt answer = AnswerAt::First)
    {
        std::vector<StreamMessage> out;
        out.reserve(count);
        const std::size_t answerAt = answer == AnswerAt::First ? 0 : below(count);
        for (std::size_t i = 0; i < count; ++i) {
            if (i == answerAt) {
                out.push_back(below(2) == 0 ? accountResult() : lobbyState());
                continue;
            }
            std::uint8_t kind = 0;
            do
                kind = Kinds[below(Kinds.size())];
            while (kind == online::MsgLobbyState && i < answerAt);
            out.push_back(message(kind));
        }
        return out;
    }

    std::mt19937& random() { return random_; }

  private:
    static constexpr std::array<std::uint8_t, 20> Kinds = {2,   3,   4,   5,   6,   7,   19,  20,  21,  22,
                                                           150, 151, 152, 153, 160, 170, 171, 210, 215, 250};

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
    // Texts (and names that run to the end of their message) are often
    // short, and sometimes only digits and blanks.
    std::string text()
    {
        const int length = below(4) == 0 ? between(0, 2) : between(0, 120);
        const bool digitsOnly = below(8) == 0;
        std::string out;
        for (int i = 0; i < length; ++i)
            out.push_back(digitsOnly ? (below(4) == 0 ? ' ' : byte('0', '9')) : byte(32, 255));
        return out;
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
        return {std::move(bytes), size};
    }
    static StreamMessage withText(std::string head, std::string text)
    {
        const std::size_t openFrom = head.size();
        return {head + text, openFrom};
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
            return withText(k + ignored(), text());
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
            return withText(k + colour + nameField(), text());
        case online::MsgPrivateMessage:
            return withText(k + ignored() + nameField(), text());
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
};

// What came of one stream through the cutter.
struct StreamRun {
    std::vector<online::Message> out;
    bool heldTooLong = false; // something stayed held past the quiet gap and the hold
    std::size_t holds = 0;    // quiet gaps after which a reading still waited for a message's rest
};

// Feeds the stream to a new cutter (an account operation waiting for its
// answer) in random pieces of 1-300 bytes. After a piece the stream stays
// quiet now and then: on the simulated clock the cutter is told of the quiet
// as the link's timers tell it, at the quiet gap and after the hold. Gaps
// fall anywhere but inside a message's own text or the open end of its Top
// 10 digits; inside the fixed part of a message they stay shorter than the
// gap and the hold together (the most a split message may keep a complete
// reading waiting). After a gap that long or longer between messages, and
// at the end, nothing may stay held.
inline StreamRun runStream(const std::vector<StreamMessage>& messages, std::mt19937& random)
{
    using online::MessageCutter;
    constexpr int Settled = MessageCutter::QuietGapMs + MessageCutter::HoldMs;
    std::string stream;
    std::vector<std::size_t> ends;     // where each message ends
    std::vector<std::size_t> openFrom; // where its own text (or open digits) begins
    for (const StreamMessage& m : messages) {
        openFrom.push_back(stream.size() + m.openFrom);
        stream += m.bytes;
        ends.push_back(stream.size());
    }
    StreamRun run;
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
        const int pick = std::uniform_int_distribution<int>(0, 9)(random);
        int gap = 0;
        if (!inText && pick >= 7)
            gap = pick == 9 && boundary
                      ? std::uniform_int_distribution<int>(Settled, 3000)(random)
                      : std::uniform_int_distribution<int>(MessageCutter::QuietGapMs, Settled - 1)(random);
        if (gap == 0 || at == stream.size())
            continue;
        // The link's timers: the quiet gap, then the hold, while no byte comes.
        for (std::int64_t step = cutter.nextQuietStep(), told = 0; step > told && step <= gap;
             told = step, step = cutter.nextQuietStep())
            cutter.quietFor(step, run.out);
        const bool holding = cutter.nextQuietStep() == Settled;
        run.holds += holding ? 1 : 0;
        // Between messages only a hold may keep bytes back, and not past its end.
        if (boundary && cutter.buffered() != 0 && (gap >= Settled || !holding))
            run.heldTooLong = true;
    }
    cutter.quietFor(MessageCutter::QuietGapMs, run.out);
    cutter.quietFor(Settled, run.out);
    run.heldTooLong = run.heldTooLong || cutter.buffered() != 0;
    return run;
}

// The messages' bytes, in order.
inline std::vector<online::Message> messageBytes(const std::vector<StreamMessage>& messages)
{
    std::vector<online::Message> out;
    out.reserve(messages.size());
    for (const StreamMessage& m : messages)
        out.push_back(m.bytes);
    return out;
}

} // namespace quilmar::fixtures
