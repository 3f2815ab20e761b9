#pragma once

// Random streams of server messages, with the faults a stream can hold, and a
// run of one through the message cutter in random pieces with quiet pauses on
// a simulated clock: the property tests of the received stream and its
// benchmark share them.
//
// Every message is drawn from the kind table of protocol.h (ServerKinds and
// each kind's ServerLayout): its sub-code by its SubCodeRule, each field by
// its FieldBytes, its records by their layout and count, its tail as a text
// or a run of Top 10 digits. A kind added to the table is drawn with its own
// layout; a new sort of sub-code, field or tail stops the build here (every
// switch below names every value and -Wswitch is an error in this header)
// until the generator knows how to draw it.
//
// Valid here means what a server written from the message tables sends:
// sub-codes the client ignores 0-31 (all 0, all 1, or at random), colour
// classes 0-7, rooms 1-24, names and texts of bytes 32-255, the name of a
// player who leaves 2 to 11 of them, digits fields of digits, and an account
// result only as the one awaited answer, which comes first (each stream is
// one connection whose log-in is answered before anything else).
//
// Faults are put between valid messages, each followed by a valid one (or
// at the stream's end):
// - stray bytes of any value (1-3);
// - a message cut off inside its fixed part (its rest never comes);
// - a player record one byte too long or too short, in a joined player or a
//   player list;
// - a message of a kind the client does not know, with or without a sub-code
//   and a body;
// and, as a sort of their own, chat texts holding raw control bytes and whole
// forged messages anywhere (a changed client's text the server relays), and
// account results that no operation awaits.
// A fault never begins with a byte a text could hold right after a text
// message (a byte of 32-255), nor with a digit right after a run of Top 10
// digits: those bytes would belong to the message before the fault for any
// reader.

#include "client/shell/message_cutter.h"
#include "hand_bytes.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic error "-Wswitch"
#endif

namespace quilmar::fixtures
{

// How the sub-codes that the client ignores are drawn.
enum class IgnoredSubCodes { AllZero, AllOne, Random };

// The sorts of streams: valid ones, and valid ones with one sort of fault or
// hostile part among their messages.
enum class StreamSort {
    Valid,
    StrayBytes,
    CutOff,
    RecordTooLong,
    RecordTooShort,
    UnknownKind,
    RawText,
    Unasked,
};

inline constexpr std::array<StreamSort, 8> EveryStreamSort = {
    StreamSort::Valid,          StreamSort::StrayBytes,  StreamSort::CutOff,  StreamSort::RecordTooLong,
    StreamSort::RecordTooShort, StreamSort::UnknownKind, StreamSort::RawText, StreamSort::Unasked,
};

inline const char* sortName(StreamSort sort)
{
    switch (sort) {
    case StreamSort::Valid:
        return "valid";
    case StreamSort::StrayBytes:
        return "stray bytes";
    case StreamSort::CutOff:
        return "cut-off message";
    case StreamSort::RecordTooLong:
        return "record one byte too long";
    case StreamSort::RecordTooShort:
        return "record one byte too short";
    case StreamSort::UnknownKind:
        return "unknown kind";
    case StreamSort::RawText:
        return "raw bytes in a chat text";
    case StreamSort::Unasked:
        return "unasked account result";
    }
    return "?";
}

// What an item of a stream is to the client.
enum class Role {
    Must,    // a server message the client handles: it must come out exactly
    Fault,   // bytes of a fault: the first Must after it may be lost, and messages may be forged up to it
    Hostile, // a chat text holding raw bytes: it may come out changed or not at all, and messages may be
             // forged up to the next Must, which must come out exactly
    Unasked, // an account result no operation awaits: dropped, never handed out
};

inline constexpr std::size_t NoOpenPart = static_cast<std::size_t>(-1);

struct StreamMessage {
    std::string bytes;
    Role role = Role::Must;
    // A quiet pause after this many bytes or more (and before the end) falls
    // inside the message's own text or the open end of its Top 10 digits,
    // where no reader can tell it from the message's end.
    std::size_t openFrom = NoOpenPart;
    bool text = false;       // it ends in a text (or a name) that runs to its end
    bool digitRun = false;   // it ends in a run of Top 10 digits
    bool pauseAfter = false; // the stream goes quiet right after it (a cut-off message whose rest never comes)
    std::string what;        // for reports
};

inline std::string hexBytes(std::string_view bytes, std::size_t most = 48)
{
    std::string out;
    char buffer[4];
    for (std::size_t i = 0; i < bytes.size() && i < most; ++i) {
        std::snprintf(buffer, sizeof buffer, "%02X", static_cast<unsigned>(static_cast<std::uint8_t>(bytes[i])));
        if (i > 0)
            out.push_back(' ');
        out += buffer;
    }
    if (bytes.size() > most)
        out += " ... (" + std::to_string(bytes.size()) + " bytes)";
    return out;
}

class ServerStreamGenerator
{
  public:
    ServerStreamGenerator(std::uint32_t seed, IgnoredSubCodes mode) : random_(seed), mode_(mode) {}

    std::mt19937& random() { return random_; }

    // A stream of the awaited answer and `count` more server messages, with
    // faults or hostile parts of `sort` after about one message in `every`
    // (at least one when the stream is long enough).
    std::vector<StreamMessage> stream(std::size_t count, StreamSort sort, std::size_t every = 5)
    {
        std::vector<StreamMessage> out;
        out.reserve(count + count / 2 + 2);
        out.push_back(answer());
        const std::size_t forcedAt = count > 2 ? below(count - 1) : count;
        for (std::size_t i = 0; i < count; ++i) {
            if (sort != StreamSort::Valid && (i == forcedAt || below(every) == 0))
                addHostile(out, sort, true);
            else
                out.push_back(message(serverKind()));
        }
        // Now and then the stream ends in the fault (the rest never comes).
        if (sort != StreamSort::Valid && below(4) == 0)
            addHostile(out, sort, false);
        return out;
    }

    // The awaited answer: an account result or a lobby state.
    StreamMessage answer()
    {
        std::vector<std::uint8_t> kinds;
        for (const online::ServerKind& k : online::ServerKinds)
            if (online::answersAccountOperation(k.kind))
                kinds.push_back(k.kind);
        return message(kinds[below(kinds.size())]);
    }

    // A kind the server sends once the answer is in (any but an account result).
    std::uint8_t serverKind()
    {
        for (;;) {
            const std::uint8_t kind = online::ServerKinds[below(online::ServerKinds.size())].kind;
            if (kind != online::MsgAccountResult)
                return kind;
        }
    }

    // A valid message of `kind`, drawn from its layout.
    StreamMessage message(std::uint8_t kind)
    {
        const online::ServerLayout* layout = online::serverLayout(kind);
        if (layout == nullptr)
            throw std::logic_error("no layout for kind " + std::to_string(kind));
        StreamMessage m;
        m.what = "kind " + std::to_string(kind);
        std::string& b = m.bytes;
        b.push_back(static_cast<char>(kind));
        const std::uint8_t sub = subCode(*layout);
        b.push_back(static_cast<char>(sub));
        for (const online::Field& field : layout->fields) {
            if (static_cast<int>(b.size()) != field.position - 1)
                throw std::logic_error("fields of kind " + std::to_string(kind) + " are not one after the other");
            b += fieldBytes(field);
        }
        const int records = layout->recordCount < 0 ? int{sub} : layout->recordCount;
        for (int r = 0; r < records; ++r)
            b += record(layout->record, layout->recordLength);
        if (static_cast<int>(b.size()) != layout->fixedLength(sub))
            throw std::logic_error("kind " + std::to_string(kind) + " drawn off its layout");
        switch (layout->tail) {
        case online::MessageTail::None:
            break;
        case online::MessageTail::Text:
            m.openFrom = b.size();
            m.text = true;
            b += layout->leastText > 0 ? shortName(layout->leastText) : text();
            break;
        case online::MessageTail::Top10Digits:
            m.openFrom = b.size() + online::Top10DigitsLength;
            m.digitRun = true;
            b += top10Digits();
            break;
        }
        return m;
    }

    // Stray bytes: 1-3 of any value (after `before`: see the header).
    StreamMessage strayBytes(const StreamMessage* before)
    {
        StreamMessage m;
        m.role = Role::Fault;
        m.what = "stray bytes";
        for (int n = between(1, 3); n > 0; --n)
            m.bytes.push_back(static_cast<char>(between(0, 255)));
        m.bytes[0] = static_cast<char>(firstFaultByte(before, static_cast<std::uint8_t>(m.bytes[0])));
        m.pauseAfter = below(3) == 0;
        return m;
    }

    // A message of `kind` cut off after `cut` bytes, inside its fixed part (or
    // its first 24 Top 10 digits); the rest never comes.
    StreamMessage cutOff(std::uint8_t kind, std::size_t cut, bool pauseAfter)
    {
        StreamMessage m = message(kind);
        m.bytes.resize(std::min(cut, m.bytes.size()));
        m.role = Role::Fault;
        m.openFrom = NoOpenPart;
        m.text = false;
        m.digitRun = false;
        m.pauseAfter = pauseAfter;
        m.what = "kind " + std::to_string(kind) + " cut off after " + std::to_string(cut) + " bytes";
        return m;
    }
    // The bytes a message of `kind` has before it could end: its fixed part,
    // and the 24 Top 10 digits of a run (0 for a kind drawn without them).
    static std::size_t closedLength(const std::string& whole)
    {
        const std::uint8_t kind = static_cast<std::uint8_t>(whole[0]);
        const online::ServerLayout* layout = online::serverLayout(kind);
        const std::uint8_t sub = whole.size() > 1 ? static_cast<std::uint8_t>(whole[1]) : 0;
        return static_cast<std::size_t>(layout->leastLength(sub));
    }
    StreamMessage randomCutOff(const StreamMessage* before)
    {
        for (;;) {
            const std::uint8_t kind = online::ServerKinds[below(online::ServerKinds.size())].kind;
            if (before != nullptr && firstFaultByte(before, kind) != kind)
                continue;
            const StreamMessage whole = message(kind);
            const std::size_t closed = closedLength(whole.bytes);
            if (closed < 2)
                continue;
            return cutOff(kind, 1 + below(closed - 1), below(2) == 0);
        }
    }

    // A joined player or a player list with one record one byte longer (a
    // byte of any value put anywhere in it, its end included) or shorter.
    StreamMessage recordOffByOne(bool longer)
    {
        std::vector<std::uint8_t> kinds;
        for (const online::ServerKind& k : online::ServerKinds)
            if (k.layout->recordLength == online::PlayerRecordLength)
                kinds.push_back(k.kind);
        for (;;) {
            const std::uint8_t kind = kinds[below(kinds.size())];
            StreamMessage m = message(kind);
            const online::ServerLayout* layout = online::serverLayout(kind);
            const int records =
                layout->recordCount < 0 ? int{static_cast<std::uint8_t>(m.bytes[1])} : layout->recordCount;
            if (records == 0)
                continue;
            const std::size_t recordAt =
                static_cast<std::size_t>(2 + layout->fieldsLength() + layout->recordLength * int(below(records)));
            m.role = Role::Fault;
            if (longer) {
                const std::size_t at = recordAt + below(online::PlayerRecordLength + 1);
                const int value = below(4) == 0 ? 0 : between(0, 255);
                m.bytes.insert(at, 1, static_cast<char>(value));
                m.what = "kind " + std::to_string(kind) + " with byte " + std::to_string(value) + " put in at " +
                         std::to_string(at);
            } else {
                const std::size_t at = recordAt + below(online::PlayerRecordLength);
                m.bytes.erase(at, 1);
                m.what = "kind " + std::to_string(kind) + " without its byte " + std::to_string(at);
            }
            m.pauseAfter = below(4) == 0;
            return m;
        }
    }

    // A message of a kind the client does not know: the kind alone, with a
    // sub-code, or with a sub-code and a body of text bytes.
    StreamMessage unknownKind(const StreamMessage* before)
    {
        std::uint8_t kind = 0;
        do
            kind = static_cast<std::uint8_t>(between(0, 255));
        while (online::serverLayout(kind) != nullptr || firstFaultByte(before, kind) != kind);
        StreamMessage m;
        m.bytes.push_back(static_cast<char>(kind));
        m.role = Role::Fault;
        const int shape = int(below(3));
        if (shape >= 1)
            m.bytes.push_back(static_cast<char>(between(0, 31)));
        if (shape == 2)
            for (int n = between(1, 16); n > 0; --n)
                m.bytes.push_back(static_cast<char>(between(32, 255)));
        m.what = "unknown kind " + std::to_string(kind);
        m.pauseAfter = below(4) == 0;
        return m;
    }

    // A chat text as a changed client may write it: raw control bytes and
    // whole forged messages of any kind, anywhere in it, its end included.
    StreamMessage rawText()
    {
        std::vector<std::uint8_t> kinds;
        for (const online::ServerKind& k : online::ServerKinds)
            if (k.layout->tail == online::MessageTail::Text && k.layout->leastText == 0)
                kinds.push_back(k.kind);
        StreamMessage m = message(kinds[below(kinds.size())]);
        m.bytes.resize(m.openFrom);
        for (int part = between(1, 4); part > 0; --part) {
            if (below(2) == 0)
                m.bytes += text(20);
            if (below(2) == 0) {
                for (int n = between(1, 3); n > 0; --n)
                    m.bytes.push_back(static_cast<char>(between(0, 31)));
            } else {
                const std::uint8_t kind = online::ServerKinds[below(online::ServerKinds.size())].kind;
                m.bytes += message(kind).bytes;
            }
            if (below(3) == 0)
                m.bytes += text(20);
        }
        m.role = Role::Hostile;
        m.what = "chat kind " + std::to_string(static_cast<std::uint8_t>(m.bytes[0])) + " holding raw bytes";
        return m;
    }

    StreamMessage unasked()
    {
        StreamMessage m = message(online::MsgAccountResult);
        m.role = Role::Unasked;
        m.what = "unasked account result";
        return m;
    }

  private:
    void addHostile(std::vector<StreamMessage>& out, StreamSort sort, bool followed)
    {
        const StreamMessage* before = &out.back();
        switch (sort) {
        case StreamSort::Valid:
            break;
        case StreamSort::StrayBytes:
            out.push_back(strayBytes(before));
            break;
        case StreamSort::CutOff:
            out.push_back(randomCutOff(before));
            break;
        case StreamSort::RecordTooLong:
            out.push_back(recordOffByOne(true));
            break;
        case StreamSort::RecordTooShort:
            out.push_back(recordOffByOne(false));
            break;
        case StreamSort::UnknownKind:
            out.push_back(unknownKind(before));
            break;
        case StreamSort::RawText:
            out.push_back(rawText());
            break;
        case StreamSort::Unasked:
            out.push_back(unasked());
            break;
        }
        // A fault or hostile part within the stream is followed by a server message.
        if (followed)
            out.push_back(message(serverKind()));
    }

    // The first byte of a fault after `before`: as drawn, unless a text
    // (32-255) or a Top 10 run (a digit) would take it; then a control byte.
    std::uint8_t firstFaultByte(const StreamMessage* before, std::uint8_t drawn)
    {
        if (before == nullptr)
            return drawn;
        if (before->text && drawn >= online::FirstTextByte)
            return static_cast<std::uint8_t>(between(0, online::FirstTextByte - 1));
        if (before->digitRun && drawn >= '0' && drawn <= '9')
            return static_cast<std::uint8_t>(between(0, online::FirstTextByte - 1));
        return drawn;
    }

    std::size_t below(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_); }
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    std::uint8_t ignored()
    {
        switch (mode_) {
        case IgnoredSubCodes::AllZero:
            return 0;
        case IgnoredSubCodes::AllOne:
            return 1;
        case IgnoredSubCodes::Random:
            break;
        }
        return static_cast<std::uint8_t>(between(0, online::FirstTextByte - 1));
    }

    std::uint8_t subCode(const online::ServerLayout& layout)
    {
        switch (layout.sub) {
        case online::SubCodeRule::Control: {
            // A text after a name is a chat line, whose sub-code is its colour class.
            const bool colour = layout.tail == online::MessageTail::Text && !layout.fields.empty();
            const std::uint8_t sub = ignored();
            return colour && sub > 7 ? static_cast<std::uint8_t>(between(0, 7)) : sub;
        }
        case online::SubCodeRule::Room:
            return static_cast<std::uint8_t>(between(1, online::RoomCount));
        case online::SubCodeRule::Any:
            if (layout.recordCount < 0) // a count of records
                return static_cast<std::uint8_t>(below(8) == 0 ? between(0, 40) : between(0, 12));
            return static_cast<std::uint8_t>(between(0, 255));
        }
        throw std::logic_error("a sub-code rule the generator does not know");
    }

    std::string fieldBytes(const online::Field& field)
    {
        std::string out;
        switch (field.bytes) {
        case online::FieldBytes::Any:
            for (int i = 0; i < field.width; ++i)
                out.push_back(static_cast<char>(between(0, 255)));
            break;
        case online::FieldBytes::Digits:
            for (int i = 0; i < field.width; ++i)
                out.push_back(static_cast<char>(between('0', '9')));
            break;
        case online::FieldBytes::Name:
            // A name as the server writes it: trimmed, filled with spaces to the width.
            for (int i = between(0, field.width); i > 0; --i)
                out.push_back(static_cast<char>(between(online::FirstTextByte, 255)));
            out.resize(static_cast<std::size_t>(field.width), ' ');
            break;
        case online::FieldBytes::Country:
            for (int i = 0; i < field.width; ++i)
                out.push_back(static_cast<char>(between(0, online::CountryCount - 1)));
            break;
        case online::FieldBytes::Flag:
            for (int i = 0; i < field.width; ++i)
                out.push_back(static_cast<char>(between(0, 1)));
            break;
        case online::FieldBytes::Place:
            for (int i = 0; i < field.width; ++i)
                out.push_back(static_cast<char>(between(1, online::LastPrizePlace)));
            break;
        }
        return out;
    }

    std::string record(std::span<const online::Field> layout, int length)
    {
        std::string out;
        for (const online::Field& field : layout) {
            if (static_cast<int>(out.size()) != field.position - 1)
                throw std::logic_error("record fields are not one after the other");
            out += fieldBytes(field);
        }
        if (static_cast<int>(out.size()) != length)
            throw std::logic_error("a record's fields do not fill its length");
        return out;
    }

    // Texts are often short, and sometimes only digits and blanks.
    std::string text(int longest = 120)
    {
        const int length = below(4) == 0 ? between(0, 2) : between(0, longest);
        const bool digitsOnly = below(8) == 0;
        std::string out;
        for (int i = 0; i < length; ++i)
            out.push_back(static_cast<char>(digitsOnly ? (below(4) == 0 ? ' ' : between('0', '9'))
                                                       : between(online::FirstTextByte, 255)));
        return out;
    }
    std::string shortName(int least)
    {
        std::string name;
        for (int i = between(least, online::NameWidth); i > 0; --i)
            name.push_back(static_cast<char>(between(online::FirstTextByte, 255)));
        return name;
    }
    std::string top10Digits()
    {
        std::string out;
        for (int i = online::Top10DigitsLength + (below(5) == 0 ? between(1, 30) : 0); i > 0; --i)
            out.push_back(below(6) == 0 ? '1' : '0');
        return out;
    }

    std::mt19937 random_;
    IgnoredSubCodes mode_;
};

// A quiet pause of 0.1 to 60 s, most of them short: about half below 0.4 s,
// one in four past the quiet gap and the hold, one in ten past 3 s.
inline int quietPauseMs(std::mt19937& random)
{
    const int sort = std::uniform_int_distribution<int>(0, 99)(random);
    if (sort < 45)
        return std::uniform_int_distribution<int>(100, 399)(random);
    if (sort < 75)
        return std::uniform_int_distribution<int>(400, 1099)(random);
    if (sort < 90)
        return std::uniform_int_distribution<int>(1100, 3000)(random);
    return std::uniform_int_distribution<int>(3001, 60000)(random);
}

// What came of one stream through the cutter.
struct StreamRun {
    std::vector<online::Message> out;
    std::string failure;               // empty when every check held
    std::size_t failedAt = NoOpenPart; // the stream's item where the first check failed
    std::size_t pauses = 0;            // quiet pauses told to the cutter
    std::size_t settledPauses = 0;     // of them, past the quiet gap and the hold
    std::size_t lent = 0;              // texts that came out with the next message's kind byte
    std::size_t lost = 0;              // messages lost after a fault (allowed)
    std::size_t forged = 0;            // messages that came out of faults or hostile texts (allowed)
    std::size_t tookFault = 0;         // texts that came out with the first bytes of the fault after them
    bool ok() const { return failure.empty(); }
};

// Feeds the stream to a new cutter (the log-in waiting for its answer) in
// random pieces of 1-300 bytes, cut now and then right after a kind byte and
// at a message's end as well. After a piece the stream may go quiet for
// 0.1-60 s (quietPauseMs): anywhere but inside a message's own text or the
// open end of its Top 10 digits, and always after a fault that asks for it.
// The cutter is told of the quiet as the link's timers tell it: quietFor
// for each nextQuietStep() that the pause reaches.
//
// What must hold:
// - The messages that come out are the stream's Must messages, exactly and
//   in order. After a fault the first Must may be lost, and other messages
//   may come out between the fault and that first Must (after a hostile
//   text: between it and the next Must, which must come out). A text or a
//   Top 10 run right before a fault may come out with the fault's first
//   bytes, as it runs to where the next message begins; or, when it ends in
//   a kind from 128 up, without that letter, which the fault's first byte
//   may make the head of a message. A text
//   followed by a message of a kind from 128 up, with a pause past the quiet
//   gap and the hold inside that message after its kind byte, may come out
//   with that kind byte added (it may have been the text's last letter).
// - Unasked account results come out as none, and each is a skip of its own
//   (Skip::Why::Unasked); a stream without faults or hostile texts drops no
//   other byte.
// - After any pause past the quiet gap and the hold, and at the end of the
//   stream, nothing waits on the clock (nextQuietStep() is 0) and nothing is
//   held, unless the bytes so far end inside a message's fixed part: then at
//   most that message's bytes since its start are held (one more after a
//   text: the letter it may lend); after a fault or a hostile text, up to
//   and with the end of the first message after it, the bytes since the
//   fault began.
inline StreamRun runStream(const std::vector<StreamMessage>& items, std::mt19937& random)
{
    using online::MessageCutter;
    constexpr std::int64_t Settled = MessageCutter::QuietGapMs + MessageCutter::HoldMs;
    constexpr int EndPauseMs = 60000;
    StreamRun run;
    const auto fail = [&](std::size_t at, const std::string& why) {
        if (!run.ok())
            return;
        run.failedAt = at;
        run.failure = why;
    };

    std::string stream;
    std::vector<std::size_t> starts;
    for (const StreamMessage& m : items) {
        starts.push_back(stream.size());
        stream += m.bytes;
    }
    starts.push_back(stream.size());
    // The start of the window of the fault or hostile text an item lies in or
    // ends (NoOpenPart: none): from the fault's first byte to the end of the
    // first Must after it.
    std::vector<std::size_t> windowFrom(items.size(), NoOpenPart);
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].role == Role::Fault || items[i].role == Role::Hostile)
            windowFrom[i] = starts[i];
        else if (i > 0 && windowFrom[i - 1] != NoOpenPart && items[i - 1].role != Role::Must &&
                 items[i - 1].role != Role::Unasked)
            windowFrom[i] = windowFrom[i - 1];
    }

    // Where the pieces end: random sizes, and now and then right after a kind
    // byte or at a message's end.
    std::vector<std::size_t> cuts;
    std::vector<bool> forcedPause(stream.size() + 1, false);
    for (std::size_t at = 0; at < stream.size();) {
        const bool small = std::uniform_int_distribution<int>(0, 3)(random) == 0;
        at += std::uniform_int_distribution<std::size_t>(1, small ? 8 : 300)(random);
        cuts.push_back(std::min(at, stream.size()));
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        const int pick = std::uniform_int_distribution<int>(0, 9)(random);
        if (pick == 0 && items[i].bytes.size() > 1)
            cuts.push_back(starts[i] + 1);
        else if (pick == 1)
            cuts.push_back(starts[i + 1]);
        if (items[i].pauseAfter) {
            cuts.push_back(starts[i + 1]);
            forcedPause[starts[i + 1]] = true;
        }
    }
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());

    MessageCutter cutter;
    cutter.setAwaitingAnswer(true);
    std::vector<bool> mayLend(items.size(), false);
    std::vector<std::pair<std::size_t, int>> pauses; // where, how long: for the report
    std::vector<MessageCutter::Skip> skips;

    // The item that holds the byte before `at`.
    const auto itemBefore = [&](std::size_t at) {
        return static_cast<std::size_t>(std::upper_bound(starts.begin(), starts.end() - 1, at - 1) - starts.begin()) -
               1;
    };
    const auto quiet = [&](std::size_t at, int ms) {
        ++run.pauses;
        pauses.push_back({at, ms});
        std::int64_t step = cutter.nextQuietStep();
        while (step > 0 && step <= ms) {
            cutter.quietFor(step, run.out);
            const std::int64_t next = cutter.nextQuietStep();
            if (next != 0 && next <= step) {
                fail(itemBefore(at), "nextQuietStep() stays at " + std::to_string(next) + " after quietFor(" +
                                         std::to_string(step) + ")");
                break;
            }
            step = next;
        }
        if (ms < Settled || at == 0)
            return;
        ++run.settledPauses;
        const std::size_t k = itemBefore(at);
        const std::size_t into = at - starts[k];
        const StreamMessage& m = items[k];
        const bool afterText = k > 0 && items[k - 1].text;
        std::size_t allowed = 0;
        // In a fault's window, up to and with the end of the first message
        // after it, the fault's bytes may still read as the start of a message
        // whose fixed part runs on past what came.
        if (windowFrom[k] != NoOpenPart)
            allowed = at - windowFrom[k] + (windowFrom[k] > 0 && items[itemBefore(windowFrom[k])].text ? 1 : 0);
        else if (into < m.bytes.size())
            allowed = into + (afterText ? 1 : 0);
        if (cutter.nextQuietStep() != 0)
            fail(k, "after " + std::to_string(ms) + " ms of quiet at byte " + std::to_string(into) + " of " + m.what +
                        " the cutter still waits " + std::to_string(cutter.nextQuietStep()) + " ms");
        if (cutter.buffered() > allowed)
            fail(k, "after " + std::to_string(ms) + " ms of quiet at byte " + std::to_string(into) + " of " + m.what +
                        " the cutter holds " + std::to_string(cutter.buffered()) + " bytes (at most " +
                        std::to_string(allowed) + ")");
        // A text before a message of a kind from 128 up may lend it its kind byte.
        if (afterText && into >= 1 && into < m.bytes.size() && static_cast<std::uint8_t>(m.bytes[0]) >= 128)
            mayLend[k - 1] = true;
    };

    std::size_t fed = 0;
    for (const std::size_t cut : cuts) {
        cutter.feed(std::string_view(stream).substr(fed, cut - fed), run.out);
        fed = cut;
        if (fed == stream.size())
            break;
        const std::size_t k = itemBefore(fed);
        const StreamMessage& m = items[k];
        const std::size_t into = fed - starts[k];
        const bool open = into < m.bytes.size() && m.openFrom != NoOpenPart && into >= m.openFrom;
        if (open)
            continue;
        if (forcedPause[fed] || std::uniform_int_distribution<int>(0, 9)(random) < 3)
            quiet(fed, quietPauseMs(random));
    }
    quiet(stream.size(), EndPauseMs);
    skips = cutter.takeSkips();

    // The messages that came out against the Must messages.
    std::size_t p = 0;
    bool window = false;   // other messages may come out here
    bool mayLose = false;  // the next Must may be lost
    bool quietOnly = true; // no fault and no hostile text in the stream
    std::size_t unasked = 0;
    const auto matches = [&](std::size_t out, std::size_t i) {
        if (run.out[out] == items[i].bytes)
            return true;
        if (mayLend[i] && i + 1 < items.size() && run.out[out] == items[i].bytes + items[i + 1].bytes.substr(0, 1)) {
            ++run.lent;
            return true;
        }
        // A text or a Top 10 run right before a fault runs to where the next
        // message begins: no reader can tell the fault's first bytes from it.
        if ((items[i].text || items[i].digitRun) && i + 1 < items.size() && items[i + 1].role == Role::Fault &&
            run.out[out].size() > items[i].bytes.size() && run.out[out].starts_with(items[i].bytes) &&
            std::string_view(items[i + 1].bytes)
                .starts_with(std::string_view(run.out[out]).substr(items[i].bytes.size()))) {
            ++run.tookFault;
            return true;
        }
        // Or one letter early, where that letter is a kind from 128 up and the
        // fault's first byte its sub-code: the fault may begin there.
        if (items[i].text && i + 1 < items.size() && items[i + 1].role == Role::Fault &&
            run.out[out].size() + 1 == items[i].bytes.size() && items[i].bytes.starts_with(run.out[out]) &&
            static_cast<std::uint8_t>(items[i].bytes.back()) >= 128 &&
            online::serverLayout(static_cast<std::uint8_t>(items[i].bytes.back())) != nullptr) {
            ++run.tookFault;
            return true;
        }
        return false;
    };
    const auto nextMust = [&](std::size_t i) {
        for (std::size_t j = i + 1; j < items.size(); ++j)
            if (items[j].role == Role::Must)
                return j;
        return items.size();
    };
    for (std::size_t i = 0; i < items.size() && run.ok(); ++i) {
        switch (items[i].role) {
        case Role::Fault:
            window = true;
            mayLose = true;
            quietOnly = false;
            continue;
        case Role::Hostile:
            window = true;
            quietOnly = false;
            continue;
        case Role::Unasked:
            ++unasked;
            continue;
        case Role::Must:
            break;
        }
        if (!window) {
            if (p < run.out.size() && matches(p, i)) {
                ++p;
                continue;
            }
            fail(i, p < run.out.size() ? items[i].what + " came out as " + hexBytes(run.out[p])
                                       : items[i].what + " never came out");
            break;
        }
        const std::size_t after = mayLose ? nextMust(i) : items.size();
        bool found = false;
        for (; p < run.out.size(); ++p) {
            if (matches(p, i)) {
                ++p;
                found = true;
                break;
            }
            if (after < items.size() && matches(p, after)) {
                ++run.lost; // lost; the next Must matches here
                found = true;
                break;
            }
            ++run.forged;
        }
        if (!found && mayLose && after == items.size())
            ++run.lost; // the last message of the stream, the first after a fault: it may be lost
        else if (!found)
            fail(i, items[i].what + " never came out after the fault before it");
        window = false;
        mayLose = false;
    }
    if (run.ok() && !window && p < run.out.size())
        fail(items.size() - 1, "a message came out that the stream does not hold: " + hexBytes(run.out[p]));
    if (run.ok()) {
        std::size_t unaskedSkips = 0;
        for (const MessageCutter::Skip& skip : skips)
            unaskedSkips += skip.why == MessageCutter::Skip::Why::Unasked ? 1 : 0;
        if (unaskedSkips < unasked || (quietOnly && unaskedSkips != unasked))
            fail(items.size() - 1, std::to_string(unasked) + " unasked account results, " +
                                       std::to_string(unaskedSkips) + " dropped as unasked");
        if (quietOnly && unasked == 0 && cutter.droppedBytes() != 0)
            fail(items.size() - 1, "a valid stream had " + std::to_string(cutter.droppedBytes()) + " bytes dropped");
    }
    if (!run.ok()) {
        // The stream around the failure, with the pauses in it.
        const std::size_t from = run.failedAt >= 3 ? run.failedAt - 3 : 0;
        const std::size_t to = std::min(items.size(), run.failedAt + 4);
        for (std::size_t i = from; i < to; ++i) {
            run.failure += "\n  [" + std::to_string(i) + "] " + items[i].what + ": " + hexBytes(items[i].bytes);
            for (const auto& [at, ms] : pauses)
                if (at > starts[i] && at <= starts[i + 1])
                    run.failure +=
                        "\n      quiet " + std::to_string(ms) + " ms after its byte " + std::to_string(at - starts[i]);
        }
    }
    return run;
}

// Runs `streams` streams of one sort, seeds 1..streams, and counts the failures.
struct SortRun {
    std::size_t streams = 0;
    std::size_t messages = 0;
    std::size_t failed = 0;
    std::size_t settledPauses = 0;
    std::size_t lent = 0;
    std::size_t lost = 0;
    std::size_t forged = 0;
    std::string firstFailure; // with its seed
};

inline SortRun runSort(StreamSort sort, std::size_t streams, std::size_t messagesEach, std::uint32_t firstSeed = 1)
{
    SortRun result;
    for (std::size_t n = 0; n < streams; ++n) {
        const std::uint32_t seed = firstSeed + static_cast<std::uint32_t>(n);
        ServerStreamGenerator generator(seed, static_cast<IgnoredSubCodes>(seed % 3));
        const std::vector<StreamMessage> stream = generator.stream(messagesEach, sort);
        const StreamRun run = runStream(stream, generator.random());
        ++result.streams;
        result.messages += stream.size();
        result.settledPauses += run.settledPauses;
        result.lent += run.lent;
        result.lost += run.lost;
        result.forged += run.forged;
        if (!run.ok()) {
            if (std::getenv("QUILMAR_STREAM_FAILURES") != nullptr) // every failing stream, for a closer look
                std::fprintf(stderr, "FAIL %s seed %u item %zu: %s\n", sortName(sort), seed, run.failedAt,
                             run.failure.c_str());
            if (result.failed == 0)
                result.firstFailure =
                    "seed " + std::to_string(seed) + ", item " + std::to_string(run.failedAt) + ": " + run.failure;
            ++result.failed;
        }
    }
    return result;
}

} // namespace quilmar::fixtures

#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif
