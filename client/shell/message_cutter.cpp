#include "message_cutter.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstring>
#include <utility>

namespace quilmar::online
{

// A kind as the cutter checks it: its layout, and what each byte of its
// fields and of its record holds, from position 3 on.
struct MessageCutter::KindRule {
    const ServerLayout* layout = nullptr;
    std::array<FieldBytes, LongestFields> fields{};
    std::array<FieldBytes, PlayerRecordLength> record{};
    std::uint32_t fieldsLength = 0;
    std::uint32_t recordLength = 0;
};

namespace
{

using KindRule = MessageCutter::KindRule;

constexpr std::uint64_t HeaderLength = 2; // the kind and the sub-code
constexpr std::uint64_t NoPosition = ~std::uint64_t{0};

bool isDigit(std::uint8_t b)
{
    return b >= '0' && b <= '9';
}

template <std::size_t N>
constexpr void spread(std::span<const Field> fields, int firstPosition, std::array<FieldBytes, N>& out)
{
    for (const Field& field : fields)
        for (int n = 0; n < field.width; ++n)
            out[static_cast<std::size_t>(field.position - firstPosition + n)] = field.bytes;
}

constexpr std::array<KindRule, 256> Rules = [] {
    std::array<KindRule, 256> rules{};
    for (const ServerKind& kind : ServerKinds) {
        KindRule& rule = rules[kind.kind];
        rule.layout = kind.layout;
        rule.fieldsLength = static_cast<std::uint32_t>(rule.layout->fieldsLength());
        rule.recordLength = static_cast<std::uint32_t>(rule.layout->recordLength);
        spread(rule.layout->fields, 3, rule.fields);
        spread(rule.layout->record, 1, rule.record);
    }
    return rules;
}();

// fieldHolds for every sort of field and every byte, looked up once a byte.
constexpr int FieldSorts = static_cast<int>(FieldBytes::Place) + 1;
constexpr std::array<std::array<bool, 256>, FieldSorts> Holds = [] {
    std::array<std::array<bool, 256>, FieldSorts> table{};
    for (int sort = 0; sort < FieldSorts; ++sort)
        for (int b = 0; b < 256; ++b)
            table[static_cast<std::size_t>(sort)][static_cast<std::size_t>(b)] =
                fieldHolds(static_cast<FieldBytes>(sort), static_cast<std::uint8_t>(b));
    return table;
}();

const KindRule* ruleOf(std::uint8_t kind)
{
    const KindRule& rule = Rules[kind];
    return rule.layout != nullptr ? &rule : nullptr;
}

bool isKind(std::uint8_t b)
{
    return Rules[b].layout != nullptr;
}

bool subCodeStands(std::uint8_t kind, std::uint8_t sub)
{
    return subCodeHolds(Rules[kind].layout->sub, sub);
}

std::uint64_t fixedLength(const MessageCutter::KindRule& rule, std::uint8_t sub)
{
    return static_cast<std::uint64_t>(rule.layout->fixedLength(sub));
}

// What the byte at `offset` from position 3 of a message of this kind holds.
FieldBytes fieldAt(const KindRule& rule, std::uint64_t offset)
{
    if (offset < rule.fieldsLength)
        return rule.fields[offset];
    return rule.record[(offset - rule.fieldsLength) % rule.recordLength];
}

// Whether any of the eight bytes is a control byte (below 32).
bool holdsControl(std::uint64_t word)
{
    constexpr std::uint64_t Ones = 0x0101010101010101ULL;
    constexpr std::uint64_t Highs = 0x8080808080808080ULL;
    return ((word - Ones * FirstTextByte) & ~word & Highs) != 0;
}

} // namespace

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
    quietEnded_ = false;
}

void MessageCutter::setAwaitingAnswer(bool awaiting)
{
    for (Reading& r : readings_)
        r.awaiting = awaiting;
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
    for (Reading& r : readings_)
        r.lent = false; // a lent letter waits only while the stream is quiet
    buffer_.append(bytes);
    const std::uint64_t end = bufferStart_ + buffer_.size();
    while (pos_ < end) {
        jumpAhead(end);
        if (pos_ < end)
            step(byteAt(pos_), out);
    }
    trim();
}

// --- Plain bytes -------------------------------------------------------------------
//
// Most bytes change nothing in a reading but its position: the bytes of a
// text, of a name, of a digits field. Every reading takes them at once, up to
// the first byte that may change one.

namespace
{

// Each phase's plain bytes: the test that plainByte and plainSpan share.
bool bodyPlain(const MessageCutter::KindRule& rule, std::uint64_t offset, std::uint8_t b)
{
    return Holds[static_cast<std::size_t>(fieldAt(rule, offset))][b];
}

bool digitsPlain(std::uint8_t b)
{
    return isDigit(b);
}

bool textPlain(std::uint8_t b)
{
    return b >= FirstTextByte;
}

bool skipPlain(std::uint8_t b)
{
    return !isKind(b);
}

} // namespace

bool MessageCutter::plainByte(const Reading& r, std::uint64_t at, std::uint8_t b) const
{
    switch (r.phase) {
    case Phase::Body:
        return at + 1 < r.tailFrom && bodyPlain(*r.rule, at - r.start - HeaderLength, b);
    case Phase::Digits:
        return at + 1 < r.start + MaxTextLength && digitsPlain(b);
    case Phase::Text:
        return at + 1 < r.start + MaxTextLength && textPlain(b);
    case Phase::Skip:
        return skipPlain(b);
    default:
        return false;
    }
}

// How far from pos_ the bytes are plain for the reading (up to `end`): the
// test of plainByte, a phase at a time.
std::uint64_t MessageCutter::plainSpan(const Reading& r, std::uint64_t end) const
{
    const auto* const bytes = reinterpret_cast<const unsigned char*>(buffer_.data()) - bufferStart_;
    std::uint64_t at = pos_;
    switch (r.phase) {
    case Phase::Body: {
        const std::uint64_t limit = std::min(end, r.tailFrom - 1);
        const KindRule& rule = *r.rule;
        std::uint64_t offset = at - r.start - HeaderLength;
        for (; at < limit && offset < rule.fieldsLength; ++at, ++offset)
            if (!bodyPlain(rule, offset, bytes[at]))
                return at;
        // The records, a field at a time without dividing at every byte.
        for (std::uint64_t field = at < limit ? (offset - rule.fieldsLength) % rule.recordLength : 0; at < limit;
             ++at) {
            if (!Holds[static_cast<std::size_t>(rule.record[field])][bytes[at]])
                break;
            if (++field == rule.recordLength)
                field = 0;
        }
        break;
    }
    case Phase::Digits: {
        const std::uint64_t limit = std::min(end, r.start + MaxTextLength - 1);
        while (at < limit && digitsPlain(bytes[at]))
            ++at;
        break;
    }
    case Phase::Text: {
        const std::uint64_t limit = std::min(end, r.start + MaxTextLength - 1);
        // Eight bytes at a time while none is a control byte.
        constexpr std::uint64_t Word = sizeof(std::uint64_t);
        for (std::uint64_t word = 0; at + Word <= limit; at += Word) {
            std::memcpy(&word, bytes + at, Word);
            if (holdsControl(word))
                break;
        }
        while (at < limit && textPlain(bytes[at]))
            ++at;
        break;
    }
    case Phase::Skip:
        while (at < end && skipPlain(bytes[at]))
            ++at;
        break;
    default:
        break;
    }
    return at;
}

void MessageCutter::jumpAhead(std::uint64_t end)
{
    std::uint64_t until = end;
    for (Reading& r : readings_) {
        if (r.plainUntil <= pos_)
            r.plainUntil = plainSpan(r, end);
        until = std::min(until, r.plainUntil);
    }
    pos_ = std::max(pos_, until);
}

// --- The step ------------------------------------------------------------------------

void MessageCutter::step(std::uint8_t b, std::vector<Message>& out)
{
    took_.resize(readings_.size());
    bool prune = false;
    bool refusedAll = true;
    for (std::size_t i = 0; i < readings_.size(); ++i) {
        Reading& r = readings_[i];
        took_[i] = take(r, b);
        if (took_[i] == Took::ByWidth)
            r.widthSince = std::min(r.widthSince, pos_);
        prune = prune || took_[i] != Took::AsSent;
        refusedAll = refusedAll && took_[i] == Took::Refused;
    }
    if (refusedAll && spawned_.empty()) {
        // No head stood and nothing else reads on: the preferred reading
        // takes its head by width.
        const std::size_t best = preferredOf(false);
        readings_[best].mustStand = false;
        took_[best] = take(readings_[best], b);
    }
    ++pos_;
    if (!spawned_.empty()) {
        for (Reading& s : spawned_)
            readings_.push_back(std::move(s));
        spawned_.clear();
        changed_ = true;
    }
    prune = prune || std::any_of(readings_.begin(), readings_.end(),
                                 [](const Reading& r) { return r.stoodAfter != NoPosition; });
    if (prune)
        pruneAfter(took_);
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

// The readings a byte has decided against go:
// - one whose head did not stand;
// - one that took the byte only by width (or began a skip), when another
//   reading skips fewer bytes or holds fewer doubts and has taken every byte
//   as sent since that reading's message began: nothing later can turn the
//   order back;
// - one that has taken a byte by width, when a reading that skips fewer
//   bytes or holds fewer doubts has since read a whole message with a message
//   head standing after it (a reading that will skip next has not);
// - a reading whose text holds (two or more bytes of) a message that another
//   reading, with fewer skipped bytes or doubts, has read whole, with a
//   message head standing after it: where forged bytes are followed by a
//   standing head, the text's claim on them is over.
void MessageCutter::pruneAfter(const std::vector<Took>& took)
{
    changed_ = true;
    const auto tookOf = [&](std::size_t i) { return i < took.size() ? took[i] : Took::AsSent; };
    const auto outdone = [&](std::size_t i) {
        for (std::size_t j = 0; j < readings_.size(); ++j) {
            const Reading& other = readings_[j];
            if (j != i && tookOf(j) != Took::Refused && other.lastDoubtAt <= readings_[i].start && !openSkip(other) &&
                compareDoubts(other, readings_[i]) < 0)
                return true;
        }
        return false;
    };
    // Whether a text message of reading i holds, past its own first byte,
    // two bytes or more of a message that begins inside it and that another
    // reading, with fewer skipped bytes or doubts, has read whole with a
    // message head standing after it. (A text that ends in the message's first byte, a letter that
    // is a kind, holds no more of it than any text before a message from 128
    // up; a message that begins at a text's last letter holds one byte, its
    // sub-code, of a message beginning there.)
    const auto overtaken = [&](std::size_t i) {
        const Reading& r = readings_[i];
        const auto overlap = [](std::uint64_t from, std::uint64_t to, std::uint64_t begin, std::uint64_t end) {
            return std::min(to, end) >= std::max(from, begin) + 2;
        };
        const auto holds = [&](std::uint64_t begin, std::uint64_t end) {
            if (r.phase == Phase::Text && begin > r.start && overlap(r.start + 1, pos_, begin, end))
                return true;
            return std::any_of(r.cuts.begin(), r.cuts.end(), [&](const Cut& cut) {
                return cut.textFrom != NoPosition && begin > cut.begin && overlap(cut.begin + 1, cut.end, begin, end);
            });
        };
        for (std::size_t j = 0; j < readings_.size(); ++j) {
            const Reading& other = readings_[j];
            if (j != i && other.stoodAfter != NoPosition && tookOf(j) != Took::Refused && compareDoubts(other, r) < 0 &&
                holds(other.stoodAfter, other.stoodTo))
                return true;
        }
        return false;
    };
    const auto overruled = [&](std::size_t i) {
        const Reading& r = readings_[i];
        if (r.widthSince == NoPosition)
            return false;
        for (std::size_t j = 0; j < readings_.size(); ++j) {
            const Reading& other = readings_[j];
            if (j != i && other.stoodAfter != NoPosition && tookOf(j) != Took::Refused &&
                other.stoodAfter >= r.widthSince && compareDoubts(other, r) < 0)
                return true;
        }
        return false;
    };
    std::array<bool, 3 * MaxReadings> goes{};
    assert(readings_.size() <= goes.size() && "each reading spawns two at most");
    bool anyLives = false;
    for (std::size_t i = 0; i < readings_.size(); ++i) {
        goes[i] =
            tookOf(i) == Took::Refused || (tookOf(i) == Took::ByWidth && outdone(i)) || overtaken(i) || overruled(i);
        anyLives = anyLives || !goes[i];
    }
    assert(anyLives && "a reading that no head begins always lives");
    std::size_t kept = 0;
    for (std::size_t i = 0; i < readings_.size(); ++i) {
        readings_[i].stoodAfter = NoPosition;
        if (goes[i] && anyLives) {
            retire(readings_[i]);
            continue;
        }
        if (kept != i)
            readings_[kept] = std::move(readings_[i]);
        ++kept;
    }
    readings_.resize(kept);
}

// Each phase's rule for the next byte, in one place.
MessageCutter::Took MessageCutter::take(Reading& r, std::uint8_t b)
{
    if (plainByte(r, pos_, b))
        return Took::AsSent;
    r.plainUntil = 0;
    switch (r.phase) {
    case Phase::Start:
        // Every byte between messages begins one: of a kind the client knows,
        // or of one it does not, which runs to the next head and is skipped.
        begin(r, b, pos_, false);
        if (r.rule != nullptr)
            return Took::AsSent;
        r.lastDoubtAt = pos_ + 1;
        return Took::ByWidth;
    case Phase::Header:
        return takeSubCode(r, b);
    case Phase::Body:
        return takeInBody(r, b);
    case Phase::Digits:
        return takeInDigits(r, b);
    case Phase::Text:
        return takeInText(r, b);
    case Phase::Skip:
        // A kind in a skipped run: the run ends at it if its sub-code follows.
        r.phase = Phase::SkipKind;
        r.pending = b;
        return Took::AsSent;
    case Phase::SkipKind:
        if (subCodeStands(r.pending, b)) {
            endSkip(r, pos_ - 1);
            begin(r, r.pending, pos_ - 1, true);
            return takeSubCode(r, b);
        }
        r.phase = Phase::Skip;
        return take(r, b);
    }
    return Took::Refused;
}

MessageCutter::Took MessageCutter::takeSubCode(Reading& r, std::uint8_t b)
{
    r.sub = b;
    if (r.rule == nullptr) {
        // A kind the client does not know: this is its sub-code, and its
        // message runs to the next head.
        r.phase = Phase::Skip;
        return Took::AsSent;
    }
    if (subCodeHolds(r.rule->layout->sub, b)) {
        // A 1 after a letter that ended a text may be an account result's
        // kind instead (asked for or not): reading the letter as a kind is a doubt.
        if (b == MsgAccountResult && r.kind >= 128 && r.mustStand)
            doubt(r, r.doubts);
        // A head stands after a message: see finish.
        const bool afterMessage =
            !r.cuts.empty() && r.cuts.back().end == r.start &&
            (r.cuts.back().outcome == Outcome::Taken || r.cuts.back().outcome == Outcome::Unasked);
        r.before = afterMessage ? r.cuts.back().begin : NoPosition;
        openBody(r);
        return Took::AsSent;
    }
    if (r.mustStand)
        return Took::Refused;
    if (r.kind >= 128 && b >= FirstTextByte) {
        // A letter after a kind from 128 up: the kind byte was a letter too,
        // and no message begins at it.
        r.rule = nullptr;
        r.phase = Phase::Skip;
        r.lastDoubtAt = pos_ + 1;
        take(r, b);
        return Took::ByWidth;
    }
    if (r.rule->layout->sub == SubCodeRule::Room)
        reject(r); // a room outside 1-24: read by its widths, then skipped whole
    else
        doubt(r, r.odd); // a sub-code the kind ignores
    openBody(r);
    return Took::ByWidth;
}

MessageCutter::Took MessageCutter::takeInBody(Reading& r, std::uint8_t b)
{
    const FieldBytes field = fieldAt(*r.rule, pos_ - r.start - HeaderLength);
    const bool holds = Holds[static_cast<std::size_t>(field)][b];
    if (!holds) {
        if (field == FieldBytes::Place)
            reject(r); // no such place: the message is skipped whole
        else
            doubt(r, r.odd);
    }
    if (pos_ + 1 == r.tailFrom)
        afterFixed(r);
    return holds ? Took::AsSent : Took::ByWidth;
}

MessageCutter::Took MessageCutter::takeInDigits(Reading& r, std::uint8_t b)
{
    if (isDigit(b)) {
        finish(r, pos_ + 1); // the run has reached MaxTextLength
        return Took::ByWidth;
    }
    Took took = Took::AsSent;
    if (pos_ - r.tailFrom < static_cast<std::uint64_t>(Top10DigitsLength)) {
        reject(r); // fewer than its 24 Top 10 digits: skipped whole
        took = Took::ByWidth;
    }
    finish(r, pos_);
    return take(r, b) == Took::AsSent ? took : Took::ByWidth;
}

MessageCutter::Took MessageCutter::takeInText(Reading& r, std::uint8_t b)
{
    if (b < FirstTextByte) {
        textMayEnd(r, b);
        doubt(r, r.doubts); // the control byte stays in the text
        ++r.rawKept;
    }
    if (pos_ + 1 - r.start >= MaxTextLength) {
        finish(r, pos_ + 1);
        return Took::ByWidth;
    }
    return Took::AsSent;
}

// A control byte in a text: a message may begin at it, or at the letter
// before it. Each such reading is one of its own.
void MessageCutter::textMayEnd(const Reading& r, std::uint8_t b)
{
    if (isKind(b)) {
        Reading& next = spawn(r);
        finish(next, pos_);
        begin(next, b, pos_, true);
    }
    if (letterKindBefore(r, pos_) && subCodeStands(byteAt(pos_ - 1), b)) {
        Reading& next = spawn(r);
        finish(next, pos_ - 1);
        begin(next, byteAt(pos_ - 1), pos_ - 1, true);
        takeSubCode(next, b);
    }
}

// Whether the byte before `at` is a letter in the text that is also a kind
// from 128 up.
bool MessageCutter::letterKindBefore(const Reading& r, std::uint64_t at) const
{
    if (at == 0 || at - 1 < r.tailFrom)
        return false;
    const std::uint8_t letter = byteAt(at - 1);
    return letter >= 128 && isKind(letter);
}

MessageCutter::Reading& MessageCutter::spawn(const Reading& from)
{
    if (spare_.empty()) {
        spawned_.push_back(from);
    } else {
        // A reading that went before keeps the room of its cuts: no allocation.
        spawned_.push_back(std::move(spare_.back()));
        spare_.pop_back();
        spawned_.back() = from;
    }
    Reading& next = spawned_.back();
    next.plainUntil = 0;
    return next;
}

void MessageCutter::retire(Reading& r)
{
    if (spare_.size() < MaxReadings)
        spare_.push_back(std::move(r));
}

// A message (or, for a kind the client does not know, a skipped one) begins.
void MessageCutter::begin(Reading& r, std::uint8_t kind, std::uint64_t at, bool mustStand)
{
    r.start = at;
    r.kind = kind;
    r.rule = ruleOf(kind);
    r.reject = false;
    r.mustStand = mustStand && r.rule != nullptr;
    r.lent = false;
    r.before = NoPosition;
    r.phase = Phase::Header;
    r.plainUntil = 0;
    changed_ = true;
}

// The header (kind and sub-code) has been read.
void MessageCutter::openBody(Reading& r)
{
    changed_ = true;
    r.tailFrom = r.start + fixedLength(*r.rule, r.sub);
    if (r.tailFrom == r.start + HeaderLength)
        afterFixed(r);
    else
        r.phase = Phase::Body;
}

void MessageCutter::afterFixed(Reading& r)
{
    changed_ = true;
    switch (r.rule->layout->tail) {
    case MessageTail::Text:
        r.phase = Phase::Text;
        return;
    case MessageTail::Top10Digits:
        r.phase = Phase::Digits;
        return;
    case MessageTail::None:
        finish(r, r.tailFrom);
        return;
    }
}

void MessageCutter::finish(Reading& r, std::uint64_t end)
{
    changed_ = true;
    Outcome outcome = Outcome::Taken;
    if (r.reject) {
        outcome = Outcome::Refused;
        r.skipped += static_cast<std::uint32_t>(end - r.start);
    } else if (r.kind == MsgAccountResult && !r.awaiting) {
        outcome = Outcome::Unasked;
        ++r.unasked;
    } else if (r.phase == Phase::Text && end - r.tailFrom < static_cast<std::uint64_t>(r.rule->layout->leastText)) {
        doubt(r, r.odd); // a leaving name shorter than any account's
    }
    if (outcome == Outcome::Taken && answersAccountOperation(r.kind))
        r.awaiting = false; // the account operation has its answer
    // A whole fixed-length message read as sent after a head that stood after
    // another message: a text that another reading keeps around that other
    // message has lost its claim on it (pruneAfter). (A text's end is where
    // the next head must stand, so a text proves nothing yet.)
    if (r.before != NoPosition && outcome != Outcome::Refused && r.lastDoubtAt <= r.start &&
        (r.rule == nullptr || r.rule->layout->tail == MessageTail::None)) {
        r.stoodAfter = r.before;
        r.stoodTo = r.start;
    }
    r.before = NoPosition;
    r.cuts.push_back({r.start, end, r.kind, outcome, r.phase == Phase::Text ? r.tailFrom : NoPosition});
    r.reject = false;
    r.lent = false;
    r.phase = Phase::Start;
    r.plainUntil = 0;
}

void MessageCutter::endSkip(Reading& r, std::uint64_t end)
{
    changed_ = true;
    r.skipped += static_cast<std::uint32_t>(end - r.start);
    r.cuts.push_back({r.start, end, r.kind, Outcome::Skipped, NoPosition});
    r.phase = Phase::Start;
    r.plainUntil = 0;
}

// --- The order of preference -------------------------------------------------------

// Whether the reading is inside a skipped run or a message it skips whole.
bool MessageCutter::openSkip(const Reading& r)
{
    return r.reject || r.phase == Phase::Skip || r.phase == Phase::SkipKind ||
           (r.phase == Phase::Header && r.rule == nullptr);
}

// The bytes the reading has skipped, with those of a run or a refused message
// still open.
std::uint32_t MessageCutter::skippedNow(const Reading& r) const
{
    return r.skipped + (openSkip(r) ? static_cast<std::uint32_t>(pos_ - r.start) : 0);
}

void MessageCutter::doubt(Reading& r, std::uint32_t& count) const
{
    ++count;
    r.lastDoubtAt = pos_ + 1;
}

void MessageCutter::reject(Reading& r) const
{
    r.reject = true;
    r.lastDoubtAt = pos_ + 1;
}

// Below 0 when `a` is preferred by what it has skipped and doubted, above 0
// when `b` is, 0 when they are alike: fewer skipped bytes; then fewer doubts
// and odd values together; then fewer odd values.
// The same by skipped bytes and doubts alone (odd values counted among them).
int MessageCutter::compareDoubts(const Reading& a, const Reading& b) const
{
    const std::array<std::uint32_t, 2> x{skippedNow(a), a.doubts + a.odd};
    const std::array<std::uint32_t, 2> y{skippedNow(b), b.doubts + b.odd};
    return x < y ? -1 : (y < x ? 1 : 0);
}

int MessageCutter::compareCost(const Reading& a, const Reading& b) const
{
    const std::array<std::uint32_t, 3> x{skippedNow(a), a.doubts + a.odd, a.odd};
    const std::array<std::uint32_t, 3> y{skippedNow(b), b.doubts + b.odd, b.odd};
    return x < y ? -1 : (y < x ? 1 : 0);
}

bool MessageCutter::preferred(const Reading& a, const Reading& b) const
{
    if (const int cost = compareCost(a, b); cost != 0)
        return cost < 0;
    // At the first message end where they differ, the earlier end wins.
    const std::size_t common = std::min(a.cuts.size(), b.cuts.size());
    for (std::size_t i = 0; i < common; ++i) {
        if (a.cuts[i].end != b.cuts[i].end)
            return a.cuts[i].end < b.cuts[i].end;
        if (a.cuts[i].outcome != b.cuts[i].outcome)
            return a.cuts[i].outcome < b.cuts[i].outcome;
    }
    // Where one reading has ended a message, the other's runs on.
    return a.cuts.size() > b.cuts.size();
}

// The preferred reading of all, or of the complete ones (between messages).
std::size_t MessageCutter::preferredOf(bool complete) const
{
    std::size_t best = readings_.size();
    for (std::size_t i = 0; i < readings_.size(); ++i) {
        if (complete && readings_[i].phase != Phase::Start)
            continue;
        if (best == readings_.size() || preferred(readings_[i], readings_[best]))
            best = i;
    }
    return best;
}

void MessageCutter::keepOnly(std::size_t index)
{
    if (index != 0)
        std::swap(readings_.front(), readings_[index]);
    for (std::size_t i = 1; i < readings_.size(); ++i)
        retire(readings_[i]);
    readings_.resize(1);
}

void MessageCutter::mergeAndBound()
{
    // Readings in the same state read every later byte alike: only the
    // preferred of them can win, so the others go now. Two texts are alike
    // wherever they began, unless one may still end before its last byte.
    const auto sameFuture = [this](const Reading& a, const Reading& b) {
        if (a.phase != b.phase || a.awaiting != b.awaiting)
            return false;
        switch (a.phase) {
        case Phase::Start:
        case Phase::Skip:
            return true;
        case Phase::SkipKind:
            return a.pending == b.pending;
        case Phase::Text:
            return letterKindBefore(a, pos_) == letterKindBefore(b, pos_);
        default:
            return a.start == b.start && a.kind == b.kind && a.sub == b.sub && a.reject == b.reject &&
                   a.mustStand == b.mustStand && a.lent == b.lent;
        }
    };
    for (std::size_t i = 0; i < readings_.size(); ++i) {
        for (std::size_t j = i + 1; j < readings_.size();) {
            if (!sameFuture(readings_[i], readings_[j])) {
                ++j;
                continue;
            }
            if (preferred(readings_[j], readings_[i]))
                std::swap(readings_[i], readings_[j]);
            if (readings_[i].phase == Phase::Text) {
                // The text bytes ahead that the other has found plain are plain
                // for this one too, up to its own bound.
                Reading& kept = readings_[i];
                kept.plainUntil =
                    std::max(kept.plainUntil, std::min(readings_[j].plainUntil, kept.start + MaxTextLength - 1));
            }
            retire(readings_[j]);
            readings_.erase(readings_.begin() + static_cast<std::ptrdiff_t>(j));
        }
    }
    while (readings_.size() > MaxReadings) {
        std::size_t worst = 0;
        for (std::size_t i = 1; i < readings_.size(); ++i)
            if (preferred(readings_[worst], readings_[i]))
                worst = i;
        retire(readings_[worst]);
        readings_.erase(readings_.begin() + static_cast<std::ptrdiff_t>(worst));
    }
    assert(readings_.size() <= MaxReadings);
}

// --- Handing out -----------------------------------------------------------------------

void MessageCutter::handOut(std::vector<Message>& out)
{
    // The stretches on which every reading agrees.
    const std::vector<Cut>& first = readings_.front().cuts;
    std::size_t agreed = first.size();
    for (std::size_t i = 1; i < readings_.size() && agreed > 0; ++i) {
        const std::vector<Cut>& cuts = readings_[i].cuts;
        std::size_t n = 0;
        while (n < agreed && n < cuts.size() && cuts[n] == first[n])
            ++n;
        agreed = n;
    }
    if (agreed > 0) {
        for (std::size_t n = 0; n < agreed; ++n)
            deliver(first[n], out);
        for (Reading& r : readings_)
            r.cuts.erase(r.cuts.begin(), r.cuts.begin() + static_cast<std::ptrdiff_t>(agreed));
    }
    if (readings_.size() == 1) {
        // Alone, a reading is compared with none: its counts start again.
        Reading& r = readings_.front();
        r.skipped = 0;
        r.doubts = 0;
        r.odd = 0;
        r.rawKept = 0;
        r.unasked = 0;
        r.lastDoubtAt = 0;
        r.widthSince = NoPosition;
    }
}

void MessageCutter::deliver(const Cut& cut, std::vector<Message>& out)
{
    const std::size_t length = static_cast<std::size_t>(cut.end - cut.begin);
    if (cut.outcome == Outcome::Taken) {
        out.emplace_back(buffer_, static_cast<std::size_t>(cut.begin - bufferStart_), length);
    } else {
        const Skip::Why why = cut.outcome == Outcome::Skipped   ? Skip::Why::NoMessage
                              : cut.outcome == Outcome::Refused ? Skip::Why::RefusedValue
                                                                : Skip::Why::Unasked;
        skips_.push_back({length, cut.firstByte, why});
        ++skipCount_;
        dropped_ += length;
    }
    base_ = cut.end;
}

void MessageCutter::trim()
{
    // The first byte a message still to be handed out may need.
    std::uint64_t keep = pos_;
    for (const Reading& r : readings_) {
        const auto taken =
            std::find_if(r.cuts.begin(), r.cuts.end(), [](const Cut& cut) { return cut.outcome == Outcome::Taken; });
        if (taken != r.cuts.end())
            keep = std::min(keep, taken->begin);
        switch (r.phase) {
        case Phase::Header:
        case Phase::Body:
        case Phase::Digits:
        case Phase::Text:
            keep = std::min(keep, r.start);
            break;
        case Phase::SkipKind:
            keep = std::min(keep, pos_ - 1);
            break;
        default:
            break;
        }
    }
    if (keep > bufferStart_) {
        buffer_.erase(0, static_cast<std::size_t>(keep - bufferStart_));
        bufferStart_ = keep;
    }
}

// --- Quiet -------------------------------------------------------------------------------

// Once the quiet gap has passed: the complete reading that may win, the
// incomplete one it waits for, and how long the stream must stay quiet before
// it wins: the hold, or the split wait when the incomplete reading skips
// fewer bytes, or keeps fewer raw control bytes in texts, odd values and
// unasked answers, or as many and fewer doubts.
MessageCutter::QuietDecision MessageCutter::quietDecision() const
{
    QuietDecision d{readings_.size(), readings_.size(), QuietGapMs, false};
    d.complete = preferredOf(true);
    for (std::size_t i = 0; i < readings_.size(); ++i) {
        const Reading& r = readings_[i];
        if (r.phase != Phase::Start && !r.lent && (d.waiting == readings_.size() || preferred(r, readings_[d.waiting])))
            d.waiting = i;
    }
    if (d.complete == readings_.size() || d.waiting == readings_.size())
        return d;
    // Here an account result that no operation awaited counts against the
    // complete reading (a server's mistake is no reason to cut a split
    // message short), and a 1 read after a letter does not count against the
    // incomplete one.
    const auto cost = [this](const Reading& r) {
        return std::array<std::uint32_t, 2>{skippedNow(r), r.rawKept + r.odd + r.unasked};
    };
    const Reading& waiting = readings_[d.waiting];
    const Reading& complete = readings_[d.complete];
    const bool splitWait =
        cost(waiting) < cost(complete) || (cost(waiting) == cost(complete) && compareDoubts(waiting, complete) < 0);
    d.hold = !splitWait;
    d.deadline = QuietGapMs + (splitWait ? SplitWaitMs : HoldMs);
    return d;
}

std::int64_t MessageCutter::nextQuietStep() const
{
    if (!quietEnded_) {
        if (readings_.size() > 1)
            return QuietGapMs;
        const Reading& r = readings_.front();
        const bool open = r.phase == Phase::Text || r.phase == Phase::Skip || r.phase == Phase::SkipKind ||
                          (r.phase == Phase::Digits && pos_ - r.tailFrom >= std::uint64_t{Top10DigitsLength});
        return open ? QuietGapMs : 0;
    }
    const QuietDecision d = quietDecision();
    if (d.complete < readings_.size() && d.waiting < readings_.size())
        return d.deadline;
    const bool lent = std::any_of(readings_.begin(), readings_.end(), [](const Reading& r) { return r.lent; });
    return lent ? QuietGapMs + SplitWaitMs : 0;
}

void MessageCutter::quietFor(std::int64_t quietMs, std::vector<Message>& out)
{
    if (quietMs < QuietGapMs)
        return;
    if (!quietEnded_) {
        quietEnded_ = true;
        endOpenReadings();
    }
    const QuietDecision d = quietDecision();
    if (d.complete < readings_.size() && quietMs >= d.deadline) {
        // The complete reading wins. A reading whose message began at the
        // letter that ends the winner's text may still be the right one: the
        // letter is lent to it, until its rest comes or the split wait is over.
        std::vector<Reading> kept;
        kept.push_back(std::move(readings_[d.complete]));
        for (std::size_t i = 0; i < readings_.size(); ++i) {
            if (i == d.complete)
                continue;
            Reading& r = readings_[i];
            if ((r.lent && quietMs < QuietGapMs + SplitWaitMs) || (d.hold && lend(r, kept.front())))
                kept.push_back(std::move(r));
        }
        readings_ = std::move(kept);
    }
    if (quietMs >= QuietGapMs + SplitWaitMs && readings_.size() > 1)
        std::erase_if(readings_, [](const Reading& r) { return r.lent; });
    handOut(out);
    trim();
}

// Whether `r` waits for the rest of a message that begins at the last letter
// of a text, where `winner` ends that text one byte later, after the same
// messages; if so, the letter is lent to it (its text ends where the
// winner's does).
bool MessageCutter::lend(Reading& r, const Reading& winner) const
{
    if (r.phase != Phase::Header || r.cuts.empty() || winner.cuts.size() < r.cuts.size())
        return false;
    const std::size_t n = r.cuts.size() - 1;
    const Cut& text = r.cuts[n];
    const KindRule* rule = ruleOf(text.firstByte);
    if (text.outcome != Outcome::Taken || rule == nullptr || rule->layout->tail != MessageTail::Text ||
        text.end != r.start || r.kind < 128)
        return false;
    const Cut longer{text.begin, text.end + 1, text.firstByte, Outcome::Taken, text.textFrom};
    if (winner.cuts[n] != longer ||
        !std::equal(r.cuts.begin(), r.cuts.begin() + static_cast<std::ptrdiff_t>(n), winner.cuts.begin()))
        return false;
    r.cuts[n] = longer;
    r.lent = true;
    return true;
}

void MessageCutter::endOpenReadings()
{
    const std::size_t count = readings_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Reading& r = readings_[i];
        switch (r.phase) {
        case Phase::Text:
            // A last letter that is a kind from 128 up may be the first byte
            // of a message whose rest is still on its way.
            if (letterKindBefore(r, pos_)) {
                Reading& next = spawn(r);
                finish(next, pos_ - 1);
                begin(next, byteAt(pos_ - 1), pos_ - 1, true);
            }
            finish(readings_[i], pos_);
            break;
        case Phase::Digits:
            if (pos_ - r.tailFrom >= std::uint64_t{Top10DigitsLength})
                finish(r, pos_);
            break;
        case Phase::SkipKind: {
            // The kind at the end may begin a message still on its way.
            Reading& next = spawn(r);
            endSkip(next, pos_ - 1);
            begin(next, r.pending, pos_ - 1, true);
            endSkip(readings_[i], pos_);
            break;
        }
        case Phase::Skip:
            endSkip(r, pos_);
            break;
        default:
            break;
        }
    }
    for (Reading& s : spawned_)
        readings_.push_back(std::move(s));
    spawned_.clear();
    if (readings_.size() > 1)
        mergeAndBound();
}

} // namespace quilmar::online
