#include "message_cutter.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <initializer_list>
#include <utility>

namespace quilmar::online
{

namespace
{

constexpr std::uint32_t HeaderLength = 2;       // the kind and the sub-code
constexpr std::uint8_t FirstTextByte = 32;      // texts and names hold no control byte
constexpr std::uint8_t FirstIgnoredLetter = 32; // sub-codes the client ignores are control bytes
// Places 1-10, and 11, which the prize line shows without a suffix.
constexpr std::uint8_t LastPrizePlace = 11;

bool isDigit(std::uint8_t code)
{
    return code >= '0' && code <= '9';
}

// Whether the byte can be the kind of a server message; an account result
// only while an account operation waits for its answer.
bool isKind(std::uint8_t code, bool awaiting)
{
    switch (code) {
    case MsgAccountResult:
        return awaiting;
    case MsgPlayerList:
    case MsgPlayerLeft:
    case MsgPlayerJoined:
    case MsgPlayerStats:
    case MsgPlayerScore:
    case MsgPlayerCredits:
    case MsgRoomTop10Flags:
    case MsgLobbyState:
    case MsgRoomReset:
    case MsgRoomCounts:
    case MsgChatLine:
    case MsgPrivateMessage:
    case MsgNotOnline:
    case MsgChatLineAlt:
    case MsgMuteNotice:
    case MsgTop10Prize:
    case MsgWinsUpdate:
    case MsgClockSync:
    case MsgLobbyPlayerLeft:
    case MsgShutdownNotice:
        return true;
    default:
        return false;
    }
}

bool isRoomKind(std::uint8_t kind)
{
    return kind == MsgRoomReset || kind == MsgTop10Prize;
}

// The strict check of a sub-code: a result code or a count may be any byte, a
// room is 1-24, and every other sub-code (a colour class, a flag, one the
// client ignores) is a control byte.
bool subCodeFits(std::uint8_t kind, std::uint8_t sub)
{
    if (kind == MsgAccountResult || kind == MsgPlayerList)
        return true;
    if (isRoomKind(kind))
        return sub >= 1 && sub <= RoomCount;
    return sub < FirstIgnoredLetter;
}

} // namespace

enum class MessageCutter::Field : std::uint8_t { Any, Digit, NameChar, Country, Absent, Place };

namespace
{

using Field = MessageCutter::Field;

constexpr bool fieldTakes(Field field, int b)
{
    switch (field) {
    case Field::Any:
        return true;
    case Field::Digit:
        return b >= '0' && b <= '9';
    case Field::NameChar:
        return b >= FirstTextByte;
    case Field::Country:
        return b < CountryCount;
    case Field::Absent:
        return b <= 1;
    case Field::Place:
        return b >= 1 && b <= LastPrizePlace;
    }
    return false;
}

constexpr int FieldKinds = static_cast<int>(Field::Place) + 1;

// fieldTakes for every field and byte, looked up once per byte.
constexpr std::array<std::array<bool, 256>, FieldKinds> FieldTable = [] {
    std::array<std::array<bool, 256>, FieldKinds> table{};
    for (int field = 0; field < FieldKinds; ++field)
        for (int b = 0; b < 256; ++b)
            table[static_cast<std::size_t>(field)][static_cast<std::size_t>(b)] =
                fieldTakes(static_cast<Field>(field), b);
    return table;
}();

bool accepts(Field field, std::uint8_t b)
{
    return FieldTable[static_cast<std::size_t>(field)][b];
}

template <std::size_t N> constexpr std::array<Field, N> fieldRuns(std::initializer_list<std::pair<Field, int>> runs)
{
    std::array<Field, N> fields{};
    std::size_t at = 0;
    for (const auto& [field, count] : runs)
        for (int n = 0; n < count; ++n)
            fields[at++] = field;
    return fields;
}

constexpr int StatsDigits = 4 + 4 + 6; // score, credits, experience

constexpr auto RecordFields = fieldRuns<PlayerRecordLength>({{Field::NameChar, NameWidth},
                                                             {Field::Digit, StatsDigits},
                                                             {Field::Country, 1},
                                                             {Field::Digit, 5},
                                                             {Field::Absent, 1}});
constexpr auto RoomFields =
    fieldRuns<RoomRecordLength>({{Field::Digit, 4 + 2 + 4 + 4}, {Field::Any, 1}, {Field::Digit, 1}});
// A name and then digits: the heads of the name kinds are prefixes of it.
constexpr auto NameDigitFields =
    fieldRuns<NameWidth + StatsDigits>({{Field::NameChar, NameWidth}, {Field::Digit, StatsDigits}});
constexpr auto DigitFields = fieldRuns<1>({{Field::Digit, 1}});
constexpr auto PrizeFields =
    fieldRuns<Top10PrizeLength - HeaderLength>({{Field::Digit, 4}, {Field::Any, 1}, {Field::Place, 1}});

enum class Tail : std::uint8_t { None, Text, Run };

// A kind's fields from position 3: `fields` repeats every `period` bytes (0:
// no repeat) up to `fixedLength` (header included), then the tail.
struct Layout {
    const Field* fields = nullptr;
    std::uint32_t period = 0;
    std::uint32_t fixedLength = HeaderLength;
    Tail tail = Tail::None;
};

Layout layoutOf(std::uint8_t kind, std::uint8_t sub)
{
    switch (kind) {
    case MsgPlayerList:
        return {RecordFields.data(), PlayerRecordLength, HeaderLength + PlayerRecordLength * std::uint32_t{sub}};
    case MsgPlayerLeft:
    case MsgLobbyPlayerLeft:
        return {nullptr, 0, HeaderLength, Tail::Text};
    case MsgPlayerJoined:
        return {RecordFields.data(), 0, PlayerJoinedLength};
    case MsgPlayerStats:
        return {NameDigitFields.data(), 0, PlayerStatsLength};
    case MsgPlayerScore:
    case MsgPlayerCredits:
        return {NameDigitFields.data(), 0, PlayerScoreLength};
    case MsgRoomTop10Flags:
        return {nullptr, 0, HeaderLength, Tail::Run};
    case MsgLobbyState:
        return {RoomFields.data(), RoomRecordLength, LobbyStateLength - Top10DigitsLength, Tail::Run};
    case MsgRoomReset:
        return {DigitFields.data(), 1, RoomResetLength};
    case MsgRoomCounts:
        return {DigitFields.data(), 1, RoomCountsLength};
    case MsgChatLine:
    case MsgPrivateMessage:
    case MsgChatLineAlt:
    case MsgShutdownNotice:
        return {NameDigitFields.data(), 0, ChatHeadLength, Tail::Text};
    case MsgNotOnline:
    case MsgMuteNotice:
        return {NameDigitFields.data(), 0, ChatHeadLength};
    case MsgTop10Prize:
        return {PrizeFields.data(), 0, Top10PrizeLength};
    case MsgWinsUpdate:
        return {NameDigitFields.data(), 0, WinsUpdateLength};
    case MsgClockSync:
        return {DigitFields.data(), 1, ClockSyncLength};
    default: // MsgAccountResult
        return {};
    }
}

// Whether any of the eight bytes is a control byte (below 32).
bool holdsControl(std::uint64_t word)
{
    constexpr std::uint64_t Ones = 0x0101010101010101ULL;
    constexpr std::uint64_t Highs = 0x8080808080808080ULL;
    return ((word - Ones * FirstTextByte) & ~word & Highs) != 0;
}

} // namespace

bool serverMessageFits(std::string_view msg)
{
    if (msg.size() < HeaderLength || !isKind(messageKind(msg), true))
        return false;
    const Layout layout = layoutOf(messageKind(msg), messageSubCode(msg));
    return msg.size() >= layout.fixedLength + (layout.tail == Tail::Run ? Top10DigitsLength : 0);
}

MessageCutter::MessageCutter()
{
    readings_.emplace_back();
}

void MessageCutter::clear()
{
    readings_.assign(1, Reading{});
    spawned_.clear();
    buffer_.clear();
    bufferStart_ = 0;
    base_ = 0;
    pos_ = 0;
    previous_ = 0;
    quietEnded_ = false;
}

void MessageCutter::setAwaitingAnswer(bool awaiting)
{
    for (Reading& r : readings_) {
        r.awaiting = awaiting;
        r.freeUntil = 0; // a skipped run may now end at kind 1
    }
}

std::vector<MessageCutter::Skip> MessageCutter::takeSkips()
{
    std::vector<Skip> taken;
    taken.swap(skips_);
    return taken;
}

void MessageCutter::feed(std::string_view bytes, std::vector<Message>& out)
{
    if (bytes.empty())
        return;
    quietEnded_ = false;
    buffer_.append(bytes);
    const std::uint64_t end = bufferStart_ + buffer_.size();
    while (pos_ < end) {
        jumpAhead(end);
        if (pos_ < end)
            step(byteAt(pos_), out);
    }
    trim();
}

void MessageCutter::jumpAhead(std::uint64_t end)
{
    std::uint64_t until = end;
    for (Reading& r : readings_) {
        if (r.freeUntil <= pos_)
            r.freeUntil = pos_ + freeSpan(r, end);
        until = std::min(until, r.freeUntil);
    }
    if (until <= pos_)
        return;
    const std::uint64_t taken = until - pos_;
    for (Reading& r : readings_) {
        if (r.phase == Phase::Body)
            r.field = static_cast<std::uint16_t>(r.period == 0 ? r.field + taken : (r.field + taken) % r.period);
        else if (r.phase == Phase::Run)
            r.run += static_cast<std::uint32_t>(taken);
    }
    pos_ = until;
    previous_ = byteAt(pos_ - 1);
}

// How many bytes from pos_ on the reading takes as they come, up to the
// first one that may change its state (or the end of what has arrived).
std::uint64_t MessageCutter::freeSpan(const Reading& r, std::uint64_t end) const
{
    const auto* const bytes = reinterpret_cast<const unsigned char*>(buffer_.data());
    const auto data = [&](std::uint64_t at) { return bytes[at - bufferStart_]; };
    std::uint64_t at = pos_;
    switch (r.phase) {
    case Phase::Body: {
        const std::uint64_t limit = std::min(end, r.start + r.length - 1);
        for (std::uint16_t field = r.field; at < limit && accepts(r.fields[field], data(at)); ++at)
            if (++field == r.period)
                field = 0;
        break;
    }
    case Phase::Text: {
        const std::uint64_t limit = std::min(end, r.start + MaxTextLength - 1);
        constexpr std::uint64_t Word = sizeof(std::uint64_t);
        for (std::uint64_t word = 0; at + Word <= limit; at += Word) {
            std::memcpy(&word, bytes + (at - bufferStart_), Word);
            if (holdsControl(word))
                break;
        }
        while (at < limit && data(at) >= FirstTextByte)
            ++at;
        break;
    }
    case Phase::Run: {
        const std::uint64_t limit = std::min(end, r.start + MaxTextLength - 1);
        while (at < limit && isDigit(data(at)))
            ++at;
        break;
    }
    case Phase::Skip:
        while (at < end && !isKind(data(at), r.awaiting))
            ++at;
        break;
    default:
        break;
    }
    return at - pos_;
}

void MessageCutter::step(std::uint8_t b, std::vector<Message>& out)
{
    if (readings_.size() > 1) {
        // The byte settles between the readings: those whose field refuses it
        // go, unless every one does; then the preferred one reads on by widths.
        std::array<bool, MaxReadings> fit{};
        std::size_t fitting = 0;
        for (std::size_t i = 0; i < readings_.size(); ++i) {
            fit[i] = fits(readings_[i], b);
            fitting += fit[i] ? 1 : 0;
        }
        if (fitting < readings_.size())
            changed_ = true;
        if (fitting == 0) {
            keepOnly(preferredOf(false));
        } else if (fitting < readings_.size()) {
            std::size_t kept = 0;
            for (std::size_t i = 0; i < readings_.size(); ++i) {
                if (!fit[i])
                    continue;
                if (kept != i)
                    readings_[kept] = std::move(readings_[i]);
                ++kept;
            }
            readings_.resize(kept);
        }
    }
    for (Reading& r : readings_)
        advance(r, b);
    for (Reading& s : spawned_)
        readings_.push_back(std::move(s));
    spawned_.clear();
    previous_ = b;
    ++pos_;
    if (readings_.size() > 1 && pos_ - base_ > MaxUndecided) {
        keepOnly(preferredOf(false)); // hold no more: the preferred reading is taken
        changed_ = true;
    }
    if (!changed_)
        return;
    changed_ = false;
    if (readings_.size() > 1)
        mergeAndBound();
    handOut(out);
}

bool MessageCutter::fits(const Reading& r, std::uint8_t b) const
{
    switch (r.phase) {
    case Phase::Start:
        return isKind(b, r.awaiting);
    case Phase::Header:
        return subCodeFits(r.kind, b);
    case Phase::Body:
        return accepts(r.fields[r.field], b);
    case Phase::Run:
        if (isDigit(b))
            return true;
        return r.run >= static_cast<std::uint32_t>(Top10DigitsLength) &&
               isKind(b, r.awaiting && r.kind != MsgLobbyState);
    case Phase::Text:
        return b >= FirstTextByte || isKind(b, r.awaiting) || mayEndBeforeLast(r, b);
    case Phase::TextControl:
        return subCodeFits(r.pending, b);
    case Phase::Skip:
    case Phase::SkipKind:
        return true;
    }
    return false;
}

// Takes the byte, by the strict checks where they allow it, else by widths.
void MessageCutter::advance(Reading& r, std::uint8_t b)
{
    switch (r.phase) {
    case Phase::Start:
        r.start = pos_;
        r.kind = b;
        r.reject = false;
        r.phase = isKind(b, r.awaiting) ? Phase::Header : Phase::Skip;
        return;
    case Phase::Header:
        r.sub = b;
        if (!subCodeFits(r.kind, b)) {
            if (r.kind >= 128 && b >= FirstIgnoredLetter) {
                // The kind byte was a letter: no message begins there.
                r.phase = Phase::Skip;
                advance(r, b);
                return;
            }
            r.reject = isRoomKind(r.kind); // another kind ignores its sub-code
        }
        openBody(r);
        return;
    case Phase::Body: {
        const Field field = r.fields[r.field];
        if (field == Field::Place && !accepts(field, b))
            r.reject = true;
        if (++r.field == r.period)
            r.field = 0;
        if (pos_ + 1 - r.start == r.length)
            afterFixed(r, pos_ + 1);
        return;
    }
    case Phase::Run:
        if (isDigit(b)) {
            ++r.run;
            if (pos_ + 1 - r.start >= MaxTextLength)
                finish(r, pos_ + 1);
            return;
        }
        if (r.run < static_cast<std::uint32_t>(Top10DigitsLength))
            r.reject = true; // shorter than its Top 10 digits: dropped whole
        finish(r, pos_);
        advance(r, b);
        return;
    case Phase::Text: {
        if (b < FirstTextByte) {
            const bool beforeLast = mayEndBeforeLast(r, b);
            const bool here = isKind(b, r.awaiting);
            if (beforeLast) {
                Reading& next = here ? spawned_.emplace_back(r) : r;
                finish(next, pos_ - 1);
                beginAtPrevious(next, previous_, b);
            }
            if (here) {
                r.phase = Phase::TextControl;
                r.pending = b;
                return;
            }
            if (beforeLast)
                return;
            // A control byte that begins no message stays in the text.
        }
        if (pos_ + 1 - r.start >= MaxTextLength)
            finish(r, pos_ + 1);
        return;
    }
    case Phase::TextControl:
        if (subCodeFits(r.pending, b)) {
            finish(r, pos_ - 1);
            beginAtPrevious(r, r.pending, b);
            return;
        }
        r.phase = Phase::Text;
        if (pos_ - r.start >= MaxTextLength)
            finish(r, pos_);
        advance(r, b);
        return;
    case Phase::Skip:
        if (isKind(b, r.awaiting)) {
            r.phase = Phase::SkipKind;
            r.pending = b;
        }
        return;
    case Phase::SkipKind:
        if (subCodeFits(r.pending, b)) {
            endSkip(r, pos_ - 1);
            beginAtPrevious(r, r.pending, b);
            return;
        }
        r.phase = Phase::Skip;
        advance(r, b);
        return;
    }
}

// A message whose header is the byte before pos_ and `sub` at pos_.
void MessageCutter::beginAtPrevious(Reading& r, std::uint8_t kind, std::uint8_t sub)
{
    r.start = pos_ - 1;
    r.kind = kind;
    r.sub = sub;
    r.reject = false;
    openBody(r);
}

// The header (kind and sub-code) has been read.
void MessageCutter::openBody(Reading& r)
{
    const Layout layout = layoutOf(r.kind, r.sub);
    r.length = layout.fixedLength;
    r.fields = layout.fields;
    r.period = static_cast<std::uint16_t>(layout.period);
    r.field = 0;
    changed_ = true;
    if (r.length == HeaderLength)
        afterFixed(r, r.start + HeaderLength);
    else
        r.phase = Phase::Body;
}

void MessageCutter::afterFixed(Reading& r, std::uint64_t end)
{
    switch (layoutOf(r.kind, r.sub).tail) {
    case Tail::Text:
        r.length = static_cast<std::uint32_t>(end - r.start);
        r.phase = Phase::Text;
        return;
    case Tail::Run:
        r.run = 0;
        r.phase = Phase::Run;
        return;
    case Tail::None:
        finish(r, end);
        return;
    }
}

void MessageCutter::finish(Reading& r, std::uint64_t end)
{
    changed_ = true;
    r.cuts.push_back({end, r.kind, r.reject ? Outcome::SkippedMessage : Outcome::Taken});
    if (!r.reject && (r.kind == MsgAccountResult || r.kind == MsgLobbyState))
        r.awaiting = false; // the account operation has its answer
    r.reject = false;
    r.phase = Phase::Start;
}

void MessageCutter::endSkip(Reading& r, std::uint64_t end)
{
    changed_ = true;
    r.cuts.push_back({end, r.kind, Outcome::SkippedRun});
    r.phase = Phase::Start;
}

// Whether the text can end before its last byte: that byte is a kind from
// 128 up, past the text's head, and `b` a sub-code it takes.
bool MessageCutter::mayEndBeforeLast(const Reading& r, std::uint8_t b) const
{
    return previous_ >= 128 && pos_ - 1 >= r.start + r.length && isKind(previous_, false) && subCodeFits(previous_, b);
}

// The preference between readings the bytes do not decide: at the first
// message end where they differ, the earlier end wins (a message at q - 1
// over one at q), and a taken message over a skip.
bool MessageCutter::preferred(const Reading& a, const Reading& b) const
{
    const std::size_t common = std::min(a.cuts.size(), b.cuts.size());
    for (std::size_t i = 0; i < common; ++i) {
        const Cut& x = a.cuts[i];
        const Cut& y = b.cuts[i];
        if (x.end != y.end)
            return x.end < y.end;
        if (x.outcome != y.outcome)
            return x.outcome == Outcome::Taken;
    }
    // Where one reading has ended a message, the other's runs on.
    return a.cuts.size() > b.cuts.size();
}

std::size_t MessageCutter::preferredOf(bool completeOnly) const
{
    std::size_t best = readings_.size();
    for (std::size_t i = 0; i < readings_.size(); ++i) {
        if (completeOnly && readings_[i].phase != Phase::Start)
            continue;
        if (best == readings_.size() || preferred(readings_[i], readings_[best]))
            best = i;
    }
    return best;
}

void MessageCutter::keepOnly(std::size_t index)
{
    if (index != 0)
        readings_.front() = std::move(readings_[index]);
    readings_.resize(1);
}

void MessageCutter::mergeAndBound()
{
    // Readings in the same state read every later byte alike: only the
    // preferred of them can win, so the others go now.
    const auto sameFuture = [](const Reading& a, const Reading& b) {
        if (a.phase != b.phase || a.awaiting != b.awaiting)
            return false;
        if (a.phase == Phase::Start)
            return true;
        return a.start == b.start && a.kind == b.kind && a.sub == b.sub && a.length == b.length && a.run == b.run &&
               a.pending == b.pending && a.reject == b.reject;
    };
    for (std::size_t i = 0; i < readings_.size(); ++i) {
        for (std::size_t j = i + 1; j < readings_.size();) {
            if (!sameFuture(readings_[i], readings_[j])) {
                ++j;
                continue;
            }
            if (preferred(readings_[j], readings_[i]))
                readings_[i] = std::move(readings_[j]);
            readings_.erase(readings_.begin() + static_cast<std::ptrdiff_t>(j));
        }
    }
    while (readings_.size() > MaxReadings) {
        std::size_t worst = 0;
        for (std::size_t i = 1; i < readings_.size(); ++i)
            if (preferred(readings_[worst], readings_[i]))
                worst = i;
        readings_.erase(readings_.begin() + static_cast<std::ptrdiff_t>(worst));
    }
}

void MessageCutter::handOut(std::vector<Message>& out)
{
    if (readings_.size() == 1) {
        std::vector<Cut>& cuts = readings_.front().cuts;
        for (const Cut& cut : cuts)
            deliver(cut, out);
        cuts.clear();
        return;
    }
    // The message ends on which every reading agrees.
    const std::vector<Cut>& first = readings_.front().cuts;
    std::size_t agreed = first.size();
    for (std::size_t i = 1; i < readings_.size() && agreed > 0; ++i) {
        const std::vector<Cut>& cuts = readings_[i].cuts;
        std::size_t n = 0;
        while (n < agreed && n < cuts.size() && cuts[n] == first[n])
            ++n;
        agreed = n;
    }
    if (agreed == 0)
        return;
    for (std::size_t n = 0; n < agreed; ++n)
        deliver(first[n], out);
    for (Reading& r : readings_)
        r.cuts.erase(r.cuts.begin(), r.cuts.begin() + static_cast<std::ptrdiff_t>(agreed));
}

void MessageCutter::deliver(const Cut& cut, std::vector<Message>& out)
{
    const std::size_t length = static_cast<std::size_t>(cut.end - base_);
    if (cut.outcome == Outcome::Taken) {
        out.emplace_back(buffer_, static_cast<std::size_t>(base_ - bufferStart_), length);
    } else {
        skips_.push_back({length, cut.firstByte, cut.outcome == Outcome::SkippedMessage});
        ++skipCount_;
        dropped_ += length;
    }
    base_ = cut.end;
}

void MessageCutter::trim()
{
    std::uint64_t keep = base_;
    if (readings_.size() == 1 && readings_.front().cuts.empty()) {
        // A skipped run keeps none of its bytes, only a kind that may end it.
        if (readings_.front().phase == Phase::Skip)
            keep = pos_;
        else if (readings_.front().phase == Phase::SkipKind)
            keep = pos_ - 1;
    }
    if (keep > bufferStart_) {
        buffer_.erase(0, static_cast<std::size_t>(keep - bufferStart_));
        bufferStart_ = keep;
    }
}

std::int64_t MessageCutter::nextQuietStep() const
{
    bool complete = false;
    bool incomplete = false;
    bool open = false;
    for (const Reading& r : readings_) {
        switch (r.phase) {
        case Phase::Start:
            complete = true;
            break;
        case Phase::Text:
        case Phase::Skip:
        case Phase::SkipKind:
            open = true;
            break;
        case Phase::TextControl:
            (quietEnded_ ? incomplete : open) = true;
            break;
        case Phase::Run:
            (r.run >= static_cast<std::uint32_t>(Top10DigitsLength) ? open : incomplete) = true;
            break;
        case Phase::Header:
        case Phase::Body:
            incomplete = true;
            break;
        }
    }
    if (!quietEnded_)
        return open || (complete && readings_.size() > 1) ? QuietGapMs : 0;
    return complete && incomplete ? QuietGapMs + HoldMs : 0;
}

void MessageCutter::quietFor(std::int64_t quietMs, std::vector<Message>& out)
{
    if (quietMs < QuietGapMs)
        return;
    if (!quietEnded_) {
        quietEnded_ = true;
        endOpenReadings();
    }
    const bool complete =
        std::any_of(readings_.begin(), readings_.end(), [](const Reading& r) { return r.phase == Phase::Start; });
    const bool incomplete =
        std::any_of(readings_.begin(), readings_.end(), [](const Reading& r) { return r.phase != Phase::Start; });
    if (complete && (!incomplete || quietMs >= QuietGapMs + HoldMs))
        keepOnly(preferredOf(true));
    handOut(out);
    trim();
}

void MessageCutter::endOpenReadings()
{
    bool complete = false;
    const std::size_t count = readings_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Reading& r = readings_[i];
        switch (r.phase) {
        case Phase::Text:
            // A last byte that is a kind from 128 up may be the first of a
            // message whose rest is still on its way: that reading waits.
            if (previous_ >= 128 && isKind(previous_, false) && pos_ - 1 >= r.start + r.length) {
                Reading& next = spawned_.emplace_back(r);
                finish(next, pos_ - 1);
                next.start = pos_ - 1;
                next.kind = previous_;
                next.phase = Phase::Header;
            }
            finish(readings_[i], pos_);
            break;
        case Phase::Run:
            if (r.run >= static_cast<std::uint32_t>(Top10DigitsLength))
                finish(r, pos_);
            break;
        case Phase::Skip:
        case Phase::SkipKind:
            endSkip(r, pos_);
            break;
        default:
            break;
        }
        complete = complete || readings_[i].phase == Phase::Start;
    }
    for (Reading& s : spawned_)
        readings_.push_back(std::move(s));
    spawned_.clear();
    // A control byte at the very end may begin a message still on its way;
    // when no reading is complete without it, the preferred one may also
    // keep it in its text.
    if (!complete) {
        std::size_t best = readings_.size();
        for (std::size_t i = 0; i < readings_.size(); ++i)
            if (readings_[i].phase == Phase::TextControl &&
                (best == readings_.size() || preferred(readings_[i], readings_[best])))
                best = i;
        if (best != readings_.size()) {
            Reading kept = readings_[best];
            finish(kept, pos_);
            readings_.push_back(std::move(kept));
        }
    }
    if (readings_.size() > 1)
        mergeAndBound();
}

} // namespace quilmar::online
