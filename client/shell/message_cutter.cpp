#include "message_cutter.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace quilmar::online
{

// A kind as the cutter checks it: its layout, and what each byte of its
// fields and of its record holds, from position 3 on.
namespace
{
// The longest fixed fields and the longest record of any kind, from the table.
constexpr std::size_t MostFieldBytes = [] {
    std::size_t most = 0;
    for (const ServerKind& kind : ServerKinds)
        most = std::max(most, static_cast<std::size_t>(kind.layout->fieldsLength()));
    return most;
}();
constexpr std::size_t MostRecordBytes = [] {
    std::size_t most = 0;
    for (const ServerKind& kind : ServerKinds)
        most = std::max(most, static_cast<std::size_t>(kind.layout->recordLength));
    return most;
}();
} // namespace

struct MessageCutter::KindRule {
    const ServerLayout* layout = nullptr;
    std::array<FieldBytes, MostFieldBytes> fields{};
    std::array<FieldBytes, MostRecordBytes> record{};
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
    if (rule.recordLength == 0)
        return FieldBytes::Any; // past a kind's fixed part: no reading stays there, but the bound holds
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
    holdDecided_ = false;
    resynced_.clear();
    took_.clear();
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
    holdDecided_ = false;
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
    bool refusedAll = true;
    for (std::size_t i = 0; i < readings_.size(); ++i) {
        took_[i] = take(readings_[i], b);
        refusedAll = refusedAll && took_[i] == Took::Refused;
        changed_ = changed_ || took_[i] == Took::Refused;
    }
    if (refusedAll && spawned_.empty()) {
        // Nothing reads on: the preferred reading drops its open message and
        // skips to the next head.
        const std::size_t best = preferredOf(false);
        skipFrom(readings_[best], b);
        took_[best] = Took::ByWidth;
    }
    ++pos_;
    if (!spawned_.empty()) {
        for (Reading& s : spawned_)
            readings_.push_back(std::move(s));
        spawned_.clear();
        changed_ = true;
    }
    if (!changed_)
        return;
    changed_ = false;
    dropDecided();
    if (readings_.size() > 1 && pos_ - base_ > MaxUndecided)
        keepOnly(preferredOf(false)); // hold no more: the preferred reading is taken
    if (readings_.size() > 1)
        mergeAndBound();
    handOut(out);
}

// The readings the bytes have decided against go: the ones a reading read
// whole after a skipped run has left behind (the run itself, and other heads
// read after it); and, but for the preferred reading, one whose head or
// field had to stand and did not, one that weighs a fault or more than the
// lightest, and a text that keeps raw control bytes another reading has
// overtaken.
void MessageCutter::dropDecided()
{
    const auto refused = [&](std::size_t i) { return i < took_.size() && took_[i] == Took::Refused; };
    // The preferred reading that still stands always stays.
    std::size_t best = readings_.size();
    for (std::size_t i = 0; i < readings_.size(); ++i)
        if (!refused(i) && (best == readings_.size() || preferred(readings_[i], readings_[best])))
            best = i;
    const std::uint32_t lightest = best < readings_.size() ? readings_[best].weight : 0;
    const auto leftBehind = [&](const Reading& r) {
        return std::any_of(resynced_.begin(), resynced_.end(), [&](const Resynced& done) {
            return (openSkip(r) && r.start == done.run) || (r.resyncFrom == done.run && r.start != done.head);
        });
    };
    // A reading with a text that kept raw control bytes, where another
    // reading, no heavier, has read two whole messages as sent from the
    // first of them on: the server's own stream looks like that, a changed
    // client's text seldom does.
    const auto overtaken = [&](const Reading& r) {
        if (r.rawFrom == NoPosition)
            return false;
        for (std::size_t j = 0; j < readings_.size(); ++j) {
            const Reading& other = readings_[j];
            if (refused(j) || other.weight > r.weight || other.heavierAt > r.rawFrom)
                continue;
            const auto whole = std::count_if(other.cuts.begin(), other.cuts.end(), [&](const Cut& cut) {
                return cut.outcome == Outcome::Taken && cut.begin + 1 >= r.rawFrom;
            });
            if (whole >= 2)
                return true;
        }
        return false;
    };
    std::size_t kept = 0;
    for (std::size_t i = 0; i < readings_.size(); ++i) {
        Reading& r = readings_[i];
        if (leftBehind(r) || (i != best && (refused(i) || r.weight >= lightest + FaultWeight || overtaken(r)))) {
            retire(r);
            continue;
        }
        if (kept != i)
            readings_[kept] = std::move(r);
        ++kept;
    }
    readings_.resize(kept);
    resynced_.clear();
    took_.clear();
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
        r.weight += FaultWeight;
        r.heavierAt = pos_ + 1;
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
        // A kind in a skipped run: a message may begin at it if its sub-code follows.
        r.phase = Phase::SkipKind;
        r.pending = b;
        return Took::AsSent;
    case Phase::SkipKind:
        if (subCodeStands(r.pending, b)) {
            // The head is read as sent to its last byte, or the reading goes;
            // the run also goes on past it, in case it was no head.
            Reading& further = spawn(r);
            further.phase = Phase::Skip;
            take(further, b);
            const std::uint64_t run = r.start;
            endSkip(r, pos_ - 1);
            begin(r, r.pending, pos_ - 1, true);
            r.strict = true;
            r.resyncFrom = run;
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
        openBody(r);
        return Took::AsSent;
    }
    if (r.mustStand || r.strict)
        return Took::Refused;
    if (r.kind >= 128 && b >= FirstTextByte) {
        // A letter after a kind from 128 up: the kind byte was a letter too,
        // and no message begins at it.
        skipFrom(r, b);
        return Took::ByWidth;
    }
    spawnSkip(r, b);
    if (r.rule->layout->sub == SubCodeRule::Room)
        reject(r); // a room outside 1-24: read by its widths, then skipped whole
    else
        addOdd(r); // a sub-code the kind ignores
    openBody(r);
    return Took::ByWidth;
}

MessageCutter::Took MessageCutter::takeInBody(Reading& r, std::uint8_t b)
{
    const FieldBytes field = fieldAt(*r.rule, pos_ - r.start - HeaderLength);
    const bool holds = Holds[static_cast<std::size_t>(field)][b];
    if (!holds) {
        if (r.strict)
            return Took::Refused;
        if (!r.reject)
            spawnSkip(r, b);
        if (field == FieldBytes::Place)
            reject(r); // no such place: the message is skipped whole
        else
            addOdd(r, field == FieldBytes::Name ? DoubtWeight : OddWeight);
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
        if (r.strict)
            return Took::Refused;
        spawnSkip(r, b);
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
        // The control byte stays in the text: a chat text may hold one from
        // a changed client, a player's name never does.
        if (r.rule->layout->leastText > 0 && r.strict)
            return Took::Refused;
        r.rawFrom = std::min(r.rawFrom, pos_);
        if (r.rule->layout->leastText > 0)
            addOdd(r);
        else
            addDoubt(r);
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
    changed_ = true;
    return next;
}

void MessageCutter::retire(Reading& r)
{
    changed_ = true;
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
    r.strict = false;
    r.oddInMessage = false;
    r.lent = false;
    r.resyncFrom = NoPosition;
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
        outcome = Outcome::Unasked; // dropped, and weighs nothing: a server's slip, not a reading's doubt
    } else if (r.phase == Phase::Text && end - r.tailFrom < static_cast<std::uint64_t>(r.rule->layout->leastText)) {
        addOdd(r); // a leaving name shorter than any account's
    }
    if (outcome == Outcome::Taken && answersAccountOperation(r.kind))
        r.awaiting = false;
    if (outcome == Outcome::Taken && r.resyncFrom != NoPosition)
        resynced_.push_back({r.resyncFrom, r.start}); // read whole after the run: the run is over
    r.cuts.push_back({r.start, end, r.kind, outcome, r.phase == Phase::Text ? r.tailFrom : NoPosition});
    r.reject = false;
    r.mustStand = false;
    r.strict = false;
    r.oddInMessage = false;
    r.lent = false;
    r.resyncFrom = NoPosition;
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

// The open message is no message: its bytes from its first on are skipped,
// this one among them, up to the next head.
void MessageCutter::skipFrom(Reading& r, std::uint8_t b)
{
    changed_ = true;
    r.rule = nullptr;
    r.reject = false;
    r.mustStand = false;
    r.strict = false;
    r.oddInMessage = false;
    r.lent = false;
    r.resyncFrom = NoPosition;
    r.weight += FaultWeight;
    r.heavierAt = pos_ + 1;
    r.phase = Phase::Skip;
    r.plainUntil = 0;
    take(r, b);
}

// A byte the open message takes only by width: a reading of its own skips
// from the message's first byte instead.
void MessageCutter::spawnSkip(const Reading& r, std::uint8_t b)
{
    skipFrom(spawn(r), b);
}

// The stream went quiet inside the open message: its bytes are dropped. A
// reading that took every byte so far as sent waits beside this one for the
// rest, which must then read as sent.
void MessageCutter::cutOff(Reading& r)
{
    changed_ = true;
    if (!r.oddInMessage) {
        Reading& rest = spawn(r);
        rest.strict = true;
        rest.mustStand = true;
    }
    // No weight: the reading that waits is preferred only by the bytes this
    // one drops, so this one stays beside it until the rest decides.
    r.skipped += static_cast<std::uint32_t>(pos_ - r.start);
    r.cuts.push_back({r.start, pos_, r.kind, Outcome::CutOff, NoPosition});
    r.reject = false;
    r.mustStand = false;
    r.strict = false;
    r.oddInMessage = false;
    r.resyncFrom = NoPosition;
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

void MessageCutter::addOdd(Reading& r, std::uint32_t weight)
{
    changed_ = true;
    r.heavierAt = pos_ + 1;
    r.weight += weight;
    ++r.odd;
    r.oddInMessage = true;
}

void MessageCutter::addDoubt(Reading& r)
{
    changed_ = true;
    r.heavierAt = pos_ + 1;
    r.weight += DoubtWeight;
}

void MessageCutter::reject(Reading& r)
{
    changed_ = true;
    r.heavierAt = pos_ + 1;
    r.reject = true;
    r.oddInMessage = true;
    r.weight += FaultWeight;
}

// The one order of preference (the header names it): below 0 when `a` is
// preferred, above 0 when `b` is.
int MessageCutter::compare(const Reading& a, const Reading& b) const
{
    const std::array<std::uint32_t, 3> x{a.weight, skippedNow(a), a.odd};
    const std::array<std::uint32_t, 3> y{b.weight, skippedNow(b), b.odd};
    if (x != y)
        return x < y ? -1 : 1;
    // At the first stretch where they differ: the earlier end, then the
    // earlier outcome (a message taken, refused, skipped).
    const std::size_t common = std::min(a.cuts.size(), b.cuts.size());
    for (std::size_t i = 0; i < common; ++i) {
        if (a.cuts[i].end != b.cuts[i].end)
            return a.cuts[i].end < b.cuts[i].end ? -1 : 1;
        if (a.cuts[i].outcome != b.cuts[i].outcome)
            return a.cuts[i].outcome < b.cuts[i].outcome ? -1 : 1;
    }
    // Where one reading has ended a stretch, the other's runs on.
    if (a.cuts.size() != b.cuts.size())
        return a.cuts.size() > b.cuts.size() ? -1 : 1;
    return 0;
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
                   a.mustStand == b.mustStand && a.strict == b.strict && a.lent == b.lent;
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
        for (Reading& r : readings_) {
            r.cuts.erase(r.cuts.begin(), r.cuts.begin() + static_cast<std::ptrdiff_t>(agreed));
            if (r.rawFrom < base_)
                r.rawFrom = NoPosition; // the text that kept them is handed out
        }
    }
    if (readings_.size() == 1) {
        // Alone, a reading is compared with none: its counts start again.
        Reading& r = readings_.front();
        r.skipped = 0;
        r.weight = 0;
        r.odd = 0;
    }
}

void MessageCutter::deliver(const Cut& cut, std::vector<Message>& out)
{
    const std::size_t length = static_cast<std::size_t>(cut.end - cut.begin);
    if (cut.outcome == Outcome::Taken) {
        out.emplace_back(buffer_, static_cast<std::size_t>(cut.begin - bufferStart_), length);
    } else {
        Skip::Why why = Skip::Why::NoMessage;
        switch (cut.outcome) {
        case Outcome::Refused:
            why = Skip::Why::RefusedValue;
            break;
        case Outcome::Unasked:
            why = Skip::Why::Unasked;
            break;
        case Outcome::CutOff:
            why = Skip::Why::CutOff;
            break;
        default:
            break;
        }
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

std::int64_t MessageCutter::nextQuietStep() const
{
    if (!quietEnded_)
        return readings_.size() > 1 || readings_.front().phase != Phase::Start ? QuietGapMs : 0;
    return !holdDecided_ && readings_.size() > 1 ? QuietGapMs + HoldMs : 0;
}

void MessageCutter::quietFor(std::int64_t quietMs, std::vector<Message>& out)
{
    if (quietMs < QuietGapMs)
        return;
    if (!quietEnded_) {
        quietEnded_ = true;
        endOpenReadings();
    }
    if (!holdDecided_ && quietMs >= QuietGapMs + HoldMs) {
        holdDecided_ = true;
        if (readings_.size() > 1)
            decideAtHold();
    }
    handOut(out);
    trim();
}

// The hold has passed: the preferred reading wins. When that is a reading
// still inside a message, the message waits for its rest with no clock
// bound, and the reading that wins is the preferred one of those that drop
// its bytes or end a text with its first letter. Every reading still inside
// a message that the winner drops (or whose first letter it keeps) waits
// beside it; the next bytes decide between them.
void MessageCutter::decideAtHold()
{
    std::size_t open = readings_.size();
    for (std::size_t i = 0; i < readings_.size(); ++i)
        if (readings_[i].phase != Phase::Start &&
            (open == readings_.size() || preferred(readings_[i], readings_[open])))
            open = i;
    const auto waitsBeside = [&](const Reading& r, const Reading& winner) {
        return dropsOpenBytes(winner, r) || lendsLetter(r, winner);
    };
    std::size_t winner = readings_.size();
    for (std::size_t i = 0; i < readings_.size(); ++i) {
        const Reading& r = readings_[i];
        if (r.phase != Phase::Start || (winner < readings_.size() && !preferred(r, readings_[winner])))
            continue;
        if (open == readings_.size() || !preferred(readings_[open], r) || waitsBeside(readings_[open], r))
            winner = i;
    }
    if (winner == readings_.size())
        winner = open; // nothing complete: the preferred reading waits alone
    std::vector<Reading> kept;
    kept.push_back(std::move(readings_[winner]));
    for (std::size_t i = 0; i < readings_.size(); ++i) {
        Reading& r = readings_[i];
        if (i == winner || r.phase == Phase::Start || !waitsBeside(r, kept.front()))
            continue;
        if (lendsLetter(r, kept.front())) {
            // The text keeps its last letter; the message may still begin at it.
            Cut& text = r.cuts.back();
            text.end += 1;
            r.lent = true;
        }
        kept.push_back(std::move(r));
    }
    for (Reading& r : readings_)
        retire(r);
    readings_ = std::move(kept);
}

// Whether `complete` reads as `open` does up to the open message, and drops
// that message's bytes as cut off.
bool MessageCutter::dropsOpenBytes(const Reading& complete, const Reading& open) const
{
    const std::vector<Cut>& c = complete.cuts;
    return complete.phase == Phase::Start && c.size() == open.cuts.size() + 1 && c.back().outcome == Outcome::CutOff &&
           c.back().begin == open.start && std::equal(open.cuts.begin(), open.cuts.end(), c.begin());
}

// Whether `r` waits for the rest of a message that begins at the last letter
// of a text, where `winner` ends that text one byte later, after the same
// messages (the letter may then be lent: the text keeps it, and the message
// may still begin at it).
bool MessageCutter::lendsLetter(const Reading& r, const Reading& winner) const
{
    if (r.phase == Phase::Start || r.cuts.empty() || winner.cuts.size() < r.cuts.size())
        return false;
    const std::size_t n = r.cuts.size() - 1;
    const Cut& text = r.cuts[n];
    const KindRule* rule = ruleOf(text.firstByte);
    if (text.outcome != Outcome::Taken || rule == nullptr || rule->layout->tail != MessageTail::Text ||
        text.end != r.start || r.kind < 128)
        return false;
    const Cut longer{text.begin, text.end + 1, text.firstByte, Outcome::Taken, text.textFrom};
    return winner.cuts[n] == longer &&
           std::equal(r.cuts.begin(), r.cuts.begin() + static_cast<std::ptrdiff_t>(n), winner.cuts.begin());
}

// The quiet gap has passed: texts, Top 10 runs and skipped runs end at the
// end of what arrived, and a message still incomplete is cut off (beside a
// reading that waits for its rest).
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
                next.strict = true;
            }
            finish(r, pos_);
            break;
        case Phase::Digits:
            if (pos_ - r.tailFrom >= std::uint64_t{Top10DigitsLength})
                finish(r, pos_);
            else
                cutOff(r);
            break;
        case Phase::SkipKind: {
            // The kind at the end may begin a message still on its way.
            Reading& next = spawn(r);
            endSkip(next, pos_ - 1);
            begin(next, r.pending, pos_ - 1, true);
            next.strict = true;
            endSkip(r, pos_);
            break;
        }
        case Phase::Skip:
            endSkip(r, pos_);
            break;
        case Phase::Header:
            // A kind the client does not know waits for its sub-code: its
            // bytes are skipped whatever comes.
            if (r.rule != nullptr)
                cutOff(r);
            break;
        case Phase::Body:
            cutOff(r);
            break;
        case Phase::Start:
            break;
        }
    }
    for (Reading& s : spawned_)
        readings_.push_back(std::move(s));
    spawned_.clear();
    changed_ = false;
    if (readings_.size() > 1)
        mergeAndBound();
}

} // namespace quilmar::online
