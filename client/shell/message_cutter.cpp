#include "message_cutter.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <optional>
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

// The costs of the order of preference (message_cutter.h).
constexpr std::uint32_t SkipRunCost = 8;   // a run of bytes skipped, once
constexpr std::uint32_t SkipCost = 4;      // and each byte of it
constexpr std::uint32_t WeakCost = 3;      // a byte read where any byte, or any letter, may stand
constexpr std::uint32_t RawCost = 64;      // a raw control byte kept in a text
constexpr std::uint32_t NameRawCost = 256; // one kept in the name field of a fixed part
constexpr std::uint32_t UnaskedCost = 6;   // an account result no operation awaits, dropped
constexpr std::uint32_t CutOffCost = 16;   // a message cut off where the stream went quiet, however long

constexpr std::uint64_t LeastTop10Digits = Top10DigitsLength;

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

// Every kind from 128 up takes a sub-code below 32: the rule that lets a text
// end only at a control byte (or the byte before it).
constexpr bool highKindsTakeControlSubCodes = [] {
    for (const ServerKind& kind : ServerKinds)
        if (kind.kind >= 128)
            for (int sub = FirstTextByte; sub < 256; ++sub)
                if (subCodeHolds(kind.layout->sub, static_cast<std::uint8_t>(sub)))
                    return false;
    return true;
}();
static_assert(highKindsTakeControlSubCodes, "a text could end at any letter");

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

bool isDigit(std::uint8_t b)
{
    return b >= '0' && b <= '9';
}

bool isControl(std::uint8_t b)
{
    return b < FirstTextByte;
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

// The first control byte in [from, to), or `to`.
const char* firstControl(const char* from, const char* to)
{
    while (to - from >= 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, from, sizeof word);
        if (holdsControl(word))
            break;
        from += 8;
    }
    while (from < to && !isControl(static_cast<std::uint8_t>(*from)))
        ++from;
    return from;
}

// A bound that must hold in every build: past it the cutter's own state is
// broken, and going on would hand out garbage.
void check(bool holds)
{
    if (!holds)
        std::abort();
}

} // namespace

MessageCutter::MessageCutter()
{
    readings_.emplace_back();
}

void MessageCutter::clear()
{
    readings_.assign(1, Reading{});
    next_.clear();
    buffer_.clear();
    bufferStart_ = 0;
    base_ = 0;
    pos_ = 0;
    quiet_ = Quiet::None;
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
    quiet_ = Quiet::None;
    buffer_.append(bytes);
    const std::uint64_t end = bufferStart_ + buffer_.size();
    while (pos_ < end) {
        const std::uint64_t plain = plainSpan(end);
        if (plain > 0) {
            passPlain(plain);
            continue;
        }
        if (plainStep(byteAt(pos_)))
            continue;
        step(byteAt(pos_));
        mergeAndBound();
        if (pos_ - base_ > MaxUndecided && readings_.size() > 1) {
            // Decided for the preferred reading: a stretch this long holds no
            // honest message that another reading could still win.
            Reading kept = std::move(readings_[preferred()]);
            readings_.clear();
            readings_.push_back(std::move(kept));
        }
        handOut(out);
    }
    trim();
}

// --- One byte through every reading ------------------------------------------

// Most bytes change no reading's state but its position: a field byte that
// holds, a letter of a text, a byte skipped. They are taken in place, which
// the general step below would do the same way.
bool MessageCutter::plainStep(std::uint8_t b)
{
    for (const Reading& r : readings_) {
        switch (r.phase) {
        case Phase::Fixed:
            if (r.fixedEnd == pos_ + 1 || !fieldHolds(r, b))
                return false;
            break;
        case Phase::Text:
            if (isControl(b) || atLengthBound(r) || nameTooLong(r))
                return false;
            break;
        case Phase::Digits:
            if (!isDigit(b) || atLengthBound(r))
                return false;
            break;
        case Phase::Between:
            if (ruleOf(b) != nullptr)
                return false;
            break;
        case Phase::Header:
            return false;
        }
    }
    for (Reading& r : readings_) {
        if (r.phase == Phase::Between)
            skipOne(r);
        else if (r.phase == Phase::Fixed)
            r.cost += fieldCost(r);
    }
    ++pos_;
    return true;
}

void MessageCutter::step(std::uint8_t b)
{
    next_.clear();
    fallback_.reset();
    for (std::size_t i = 0; i < readings_.size(); ++i)
        take(std::move(readings_[i]), b);
    if (next_.empty()) {
        // Every reading broke its message at this byte (only after the bound
        // dropped the reading that skipped): the preferred one drops what it
        // has of its open message and reads the byte anew.
        check(fallback_.has_value());
        Reading r = std::move(*fallback_);
        const std::uint64_t from = std::max(r.start, base_);
        r.phase = Phase::Between;
        r.raw = 0;
        r.split = false;
        r.skipFrom = from < pos_ ? from : NoPosition;
        r.cost += runCost(pos_ - from);
        between(std::move(r), b);
    }
    readings_.swap(next_);
    ++pos_;
}

void MessageCutter::take(Reading r, std::uint8_t b)
{
    switch (r.phase) {
    case Phase::Between:
        between(std::move(r), b);
        return;
    case Phase::Header:
        headerByte(std::move(r), b);
        return;
    case Phase::Fixed:
        fixedByte(std::move(r), b);
        return;
    case Phase::Digits:
        digitByte(std::move(r), b);
        return;
    case Phase::Text:
        textByte(std::move(r), b);
        return;
    }
}

void MessageCutter::keep(Reading&& r)
{
    next_.push_back(std::move(r));
}

void MessageCutter::drop(Reading&& r)
{
    // Of the readings that break at this byte, the first preferred one is
    // the fallback.
    if (!fallback_ || r.cost < fallback_->cost)
        fallback_ = std::move(r);
}

void MessageCutter::between(Reading r, std::uint8_t b)
{
    const KindRule* rule = ruleOf(b);
    if (rule == nullptr) {
        // A kind the client does not know: what follows may be its fields,
        // or a message; the byte is skipped and the next read anew.
        skipOne(r);
        keep(std::move(r));
        return;
    }
    // The message begun at it is listed first: where both cost the same, the
    // bytes are read as sent.
    Reading skipped = r;
    skipOne(skipped);
    closeSkip(r, pos_);
    beginAt(r, pos_);
    keep(std::move(r));
    keep(std::move(skipped));
}

bool MessageCutter::fieldHolds(const Reading& r, std::uint8_t b) const
{
    return Holds[static_cast<std::size_t>(fieldAt(*r.rule, pos_ - r.start - HeaderLength))][b];
}

// A byte that any byte, or any letter, may stand for tells little: reading
// it so costs a little, so that bytes read as digits and places, which seldom
// come by chance, weigh more than bytes read as names or text.
std::uint32_t MessageCutter::fieldCost(const Reading& r) const
{
    switch (fieldAt(*r.rule, pos_ - r.start - HeaderLength)) {
    case FieldBytes::Any:
    case FieldBytes::Name:
    case FieldBytes::Country:
        return WeakCost;
    case FieldBytes::Digits:
    case FieldBytes::Flag:
    case FieldBytes::Place:
        return 0;
    }
    return 0;
}

// The byte at pos_ brings the open message to MaxTextLength: its text or
// Top 10 run ends with it.
bool MessageCutter::atLengthBound(const Reading& r) const
{
    return pos_ + 1 - r.start >= MaxTextLength;
}

// A name may run one byte past its longest (that byte may be the kind of the
// next message, whose sub-code comes next), and no further.
bool MessageCutter::nameTooLong(const Reading& r) const
{
    const int most = r.rule->layout->mostText;
    return most != 0 && pos_ - r.fixedEnd > static_cast<std::uint64_t>(most);
}

// The text ends before its last letter, which begins the next message.
void MessageCutter::endBeforeLetter(Reading& r)
{
    finish(r, pos_ - 1);
    beginAt(r, pos_ - 1);
}

// The message whose kind is the byte at `at` begins there.
void MessageCutter::beginAt(Reading& r, std::uint64_t at) const
{
    r.phase = Phase::Header;
    r.kind = byteAt(at);
    r.rule = ruleOf(r.kind);
    r.start = at;
    r.raw = 0;
    r.split = false;
}

// Whether a text of `length` bytes may end there.
bool MessageCutter::textMayEnd(const Reading& r, std::uint64_t length)
{
    const ServerLayout& layout = *r.rule->layout;
    return length >= static_cast<std::uint64_t>(layout.leastText) &&
           (layout.mostText == 0 || length <= static_cast<std::uint64_t>(layout.mostText));
}

// Whether the text, read up to pos_, may end one byte earlier: its last
// letter is a kind from 128 up that may begin the next message.
bool MessageCutter::endsBeforeLetter(const Reading& r) const
{
    const std::uint64_t length = pos_ - r.fixedEnd;
    return length > 0 && byteAt(pos_ - 1) >= 128 && ruleOf(byteAt(pos_ - 1)) != nullptr && textMayEnd(r, length - 1);
}

// What a run of skipped bytes costs.
std::uint32_t MessageCutter::runCost(std::uint64_t length)
{
    return length == 0 ? 0 : static_cast<std::uint32_t>(SkipRunCost + SkipCost * length);
}

void MessageCutter::skipOne(Reading& r) const
{
    if (r.skipFrom == NoPosition)
        r.skipFrom = pos_;
    r.cost += runCost(pos_ + 1 - r.skipFrom) - runCost(pos_ - r.skipFrom);
}

void MessageCutter::headerByte(Reading r, std::uint8_t b)
{
    const ServerLayout& layout = *r.rule->layout;
    if (!subCodeHolds(layout.sub, b)) {
        drop(std::move(r));
        return;
    }
    r.sub = b;
    if (layout.sub == SubCodeRule::Any)
        r.cost += WeakCost; // a count or a code: any byte
    r.fixedEnd = r.start + static_cast<std::uint64_t>(layout.fixedLength(b));
    r.phase = Phase::Fixed;
    if (r.fixedEnd == pos_ + 1)
        afterFixed(r);
    keep(std::move(r));
}

void MessageCutter::fixedByte(Reading r, std::uint8_t b)
{
    if (!fieldHolds(r, b)) {
        if (fieldAt(*r.rule, pos_ - r.start - HeaderLength) != FieldBytes::Name || r.split) {
            drop(std::move(r));
            return;
        }
        // A raw control byte in a player's name, as a changed client may have
        // made it: dearer than in a text, so that a forged head does not take
        // in the server's next message as its name.
        payRaw(r, NameRawCost);
    }
    r.cost += fieldCost(r);
    if (r.fixedEnd == pos_ + 1)
        afterFixed(r);
    keep(std::move(r));
}

void MessageCutter::afterFixed(Reading& r)
{
    switch (r.rule->layout->tail) {
    case MessageTail::None:
        finish(r, pos_ + 1);
        return;
    case MessageTail::Text:
        r.phase = Phase::Text;
        return;
    case MessageTail::Top10Digits:
        r.phase = Phase::Digits;
        return;
    }
}

void MessageCutter::digitByte(Reading r, std::uint8_t b)
{
    const std::uint64_t digits = pos_ - r.fixedEnd;
    if (isDigit(b)) {
        if (atLengthBound(r) && digits + 1 >= LeastTop10Digits)
            finish(r, pos_ + 1);
        keep(std::move(r));
        return;
    }
    if (digits < LeastTop10Digits) {
        drop(std::move(r));
        return;
    }
    finish(r, pos_);
    between(std::move(r), b);
}

void MessageCutter::textByte(Reading r, std::uint8_t b)
{
    const ServerLayout& layout = *r.rule->layout;
    const std::uint64_t length = pos_ - r.fixedEnd; // the text's bytes before this one
    if (!isControl(b)) {
        if (nameTooLong(r)) {
            drop(std::move(r));
            return;
        }
        if (atLengthBound(r))
            finish(r, pos_ + 1);
        keep(std::move(r));
        return;
    }
    // A control byte: the text ends here, or one byte earlier (when that byte
    // is a kind from 128 up and this its sub-code), or keeps it raw.
    const bool endsBefore = endsBeforeLetter(r);
    const bool endsHere = textMayEnd(r, length);
    // Never where the letter before it and this byte are the head of a
    // message from 128 up, as the server writes one after a text.
    const bool keepsRaw = !endsBefore && length < MaxRawTextLength && r.raw < MaxRawInText && !atLengthBound(r) &&
                          (layout.mostText == 0 || length < static_cast<std::uint64_t>(layout.mostText));
    std::optional<Reading> here;
    std::optional<Reading> earlier;
    if (endsHere)
        here = r;
    if (endsBefore)
        earlier = r;
    if (here) {
        finish(*here, pos_);
        between(std::move(*here), b);
    }
    if (earlier) {
        endBeforeLetter(*earlier);
        headerByte(std::move(*earlier), b);
    }
    if (keepsRaw) {
        payRaw(r, RawCost);
        keep(std::move(r));
    } else if (!endsHere && !endsBefore) {
        drop(std::move(r));
    }
}

void MessageCutter::payRaw(Reading& r, std::uint32_t cost)
{
    r.cost += cost;
    r.raw = static_cast<std::uint8_t>(std::min(r.raw + 1, 255));
}

void MessageCutter::finish(Reading& r, std::uint64_t end)
{
    Outcome outcome = Outcome::Taken;
    if (r.kind == MsgAccountResult && !r.awaiting) {
        outcome = Outcome::Unasked;
        r.cost += UnaskedCost;
    } else if (answersAccountOperation(r.kind)) {
        r.awaiting = false;
    }
    r.cuts.push_back({r.start, end, outcome, r.rule->layout->tail == MessageTail::Text});
    r.phase = Phase::Between;
    r.skipFrom = NoPosition;
    r.raw = 0;
    r.split = false;
}

void MessageCutter::closeSkip(Reading& r, std::uint64_t end)
{
    if (r.skipFrom != NoPosition && end > r.skipFrom)
        r.cuts.push_back({r.skipFrom, end, Outcome::Skipped, false});
    r.skipFrom = NoPosition;
}

// --- Bytes no reading must look at one by one --------------------------------

// While every reading is inside a text or a skipped run, only a control byte
// and the byte before it can change anything: a text ends only there, and
// every kind from 128 up needs a control byte after it.
std::uint64_t MessageCutter::plainSpan(std::uint64_t end) const
{
    std::uint64_t limit = end - 1; // the last byte arrived is always read alone
    for (const Reading& r : readings_) {
        if (r.phase == Phase::Text) {
            const ServerLayout& layout = *r.rule->layout;
            if (layout.mostText != 0)
                limit = std::min(limit, r.fixedEnd + static_cast<std::uint64_t>(layout.mostText));
            limit = std::min(limit, r.start + MaxTextLength - 1);
        } else if (r.phase != Phase::Between) {
            return 0;
        }
    }
    if (limit <= pos_)
        return 0;
    const char* from = buffer_.data() + (pos_ - bufferStart_);
    const char* control = firstControl(from, buffer_.data() + (limit - bufferStart_));
    const std::uint64_t plainEnd = pos_ + static_cast<std::uint64_t>(control - from);
    // The byte before a control byte may be a kind: it is read alone.
    return plainEnd > pos_ + 1 ? plainEnd - 1 - pos_ : 0;
}

void MessageCutter::passPlain(std::uint64_t count)
{
    for (Reading& r : readings_) {
        if (r.phase != Phase::Between)
            continue;
        if (r.skipFrom == NoPosition)
            r.skipFrom = pos_;
        r.cost += runCost(pos_ + count - r.skipFrom) - runCost(pos_ - r.skipFrom);
    }
    pos_ += count;
}

// --- Comparing, merging and handing out --------------------------------------

bool MessageCutter::incomplete(const Reading& r) const
{
    switch (r.phase) {
    case Phase::Header:
    case Phase::Fixed:
        return true;
    case Phase::Digits:
        return pos_ - r.fixedEnd < LeastTop10Digits;
    case Phase::Text:
        return pos_ - r.fixedEnd < static_cast<std::uint64_t>(r.rule->layout->leastText);
    case Phase::Between:
        return false;
    }
    return false;
}

// Whether the two readings go on alike from here (but for an answer still
// awaited): the preferred one is kept.
bool MessageCutter::sameState(const Reading& a, const Reading& b)
{
    if (a.phase != b.phase)
        return false;
    switch (a.phase) {
    case Phase::Between:
        return true;
    case Phase::Header:
    case Phase::Fixed:
    case Phase::Digits:
        return a.start == b.start && a.kind == b.kind && a.sub == b.sub;
    case Phase::Text:
        // A chat text goes on the same way wherever it began; a name's
        // length bounds what it may still take.
        return a.rule->layout->mostText == 0 && b.rule->layout->mostText == 0
                   ? true
                   : a.rule == b.rule && a.fixedEnd == b.fixedEnd;
    }
    return false;
}

// The one order of preference: the lower cost, then the reading listed first.
bool MessageCutter::before(const Reading& a, std::size_t ia, const Reading& b, std::size_t ib)
{
    return a.cost != b.cost ? a.cost < b.cost : ia < ib;
}

std::size_t MessageCutter::preferred() const
{
    std::size_t best = 0;
    for (std::size_t i = 1; i < readings_.size(); ++i)
        if (before(readings_[i], i, readings_[best], best))
            best = i;
    return best;
}

void MessageCutter::mergeAndBound()
{
    const std::size_t n = readings_.size();
    if (n > 1) {
        gone_.assign(n, false);
        for (std::size_t i = 0; i < n; ++i) {
            if (gone_[i])
                continue;
            for (std::size_t j = i + 1; j < n; ++j) {
                if (gone_[j])
                    continue;
                if (sameState(readings_[i], readings_[j])) {
                    if (before(readings_[j], j, readings_[i], i)) {
                        gone_[i] = true;
                        break;
                    }
                    gone_[j] = true;
                }
            }
        }
        std::size_t kept = 0;
        for (std::size_t i = 0; i < n; ++i)
            if (!gone_[i]) {
                if (kept != i)
                    readings_[kept] = std::move(readings_[i]);
                ++kept;
            }
        readings_.resize(kept);
    }
    if (readings_.size() > MaxReadings) {
        // The least preferred go; the others keep their order.
        order_.resize(readings_.size());
        for (std::size_t i = 0; i < order_.size(); ++i)
            order_[i] = i;
        std::stable_sort(order_.begin(), order_.end(),
                         [this](std::size_t a, std::size_t b) { return before(readings_[a], a, readings_[b], b); });
        gone_.assign(readings_.size(), true);
        for (std::size_t k = 0; k < MaxReadings; ++k)
            gone_[order_[k]] = false;
        std::size_t kept = 0;
        for (std::size_t i = 0; i < readings_.size(); ++i)
            if (!gone_[i]) {
                if (kept != i)
                    readings_[kept] = std::move(readings_[i]);
                ++kept;
            }
        readings_.resize(kept);
    }
    check(!readings_.empty() && readings_.size() <= MaxReadings);
    if (readings_.size() == 1)
        readings_[0].cost = 0; // only differences between readings count
}

void MessageCutter::handOut(std::vector<Message>& out)
{
    const std::vector<Cut>& first = readings_[0].cuts;
    std::size_t agreed = first.size();
    for (std::size_t i = 1; i < readings_.size() && agreed > 0; ++i) {
        const std::vector<Cut>& cuts = readings_[i].cuts;
        std::size_t same = 0;
        while (same < agreed && same < cuts.size() && cuts[same] == first[same])
            ++same;
        agreed = same;
    }
    if (agreed == 0)
        return;
    for (std::size_t k = 0; k < agreed; ++k)
        deliver(first[k], out);
    for (Reading& r : readings_)
        r.cuts.erase(r.cuts.begin(), r.cuts.begin() + static_cast<std::ptrdiff_t>(agreed));
}

void MessageCutter::deliver(const Cut& cut, std::vector<Message>& out)
{
    const std::size_t length = static_cast<std::size_t>(cut.end - cut.begin);
    if (cut.outcome == Outcome::Taken) {
        out.emplace_back(buffer_, static_cast<std::size_t>(cut.begin - bufferStart_), length);
    } else {
        const Skip::Why why = cut.outcome == Outcome::Skipped ? Skip::Why::NoMessage : Skip::Why::Unasked;
        skips_.push_back({length, byteAt(cut.begin), why});
        ++skipCount_;
        dropped_ += length;
    }
    base_ = std::max(base_, cut.end);
}

void MessageCutter::trim()
{
    // The first byte a message still to be handed out may need: an open
    // message may begin with a letter already handed out in a text.
    std::uint64_t keep = base_;
    for (const Reading& r : readings_) {
        if (!r.cuts.empty())
            keep = std::min(keep, r.cuts.front().begin);
        else if (r.phase != Phase::Between)
            keep = std::min(keep, r.start);
    }
    if (keep > bufferStart_ && (keep == pos_ || keep - bufferStart_ >= buffer_.size() / 2)) {
        buffer_.erase(0, static_cast<std::size_t>(keep - bufferStart_));
        bufferStart_ = keep;
    }
}

// --- Quiet ---------------------------------------------------------------------

bool MessageCutter::waitsForQuiet() const
{
    const Reading& r = readings_[0];
    if (readings_.size() == 2) {
        // An open message and the reading that skips it, as the quiet leaves
        // them: only bytes decide between them.
        const bool openFirst = incomplete(r);
        const Reading& open = openFirst ? r : readings_[1];
        const Reading& other = openFirst ? readings_[1] : r;
        if (incomplete(open) && open.cuts.empty() && other.cuts.empty() && other.phase == Phase::Between &&
            other.skipFrom == std::max(open.start, base_))
            return false;
    }
    if (readings_.size() > 1)
        return true;
    if (r.phase == Phase::Between)
        return r.skipFrom != NoPosition || !r.cuts.empty();
    return !incomplete(r);
}

std::int64_t MessageCutter::nextQuietStep() const
{
    if (quiet_ == Quiet::Settled || !waitsForQuiet())
        return 0;
    return quiet_ == Quiet::None ? QuietGapMs : QuietGapMs + HoldMs;
}

void MessageCutter::quietFor(std::int64_t quietMs, std::vector<Message>& out)
{
    if (quiet_ == Quiet::None && quietMs >= QuietGapMs) {
        quiet_ = Quiet::Gap;
        if (waitsForQuiet()) {
            endOpenReadings();
            splitByQuiet();
            mergeAndBound();
            handOut(out);
        }
        // Settled at once unless a reading inside a message costs no more
        // than the preferred one with every message whole: only then may the
        // rest of a split message still be on its way.
        std::uint32_t whole = ~std::uint32_t{0};
        std::uint32_t open = ~std::uint32_t{0};
        for (const Reading& r : readings_)
            (incomplete(r) ? open : whole) = std::min(incomplete(r) ? open : whole, r.cost);
        if (whole < open) {
            settle(out);
            quiet_ = Quiet::Settled;
        }
    }
    if (quiet_ == Quiet::Gap && quietMs >= QuietGapMs + HoldMs) {
        settle(out);
        quiet_ = Quiet::Settled;
    }
    trim();
}

// The stream ends here for now: texts, Top 10 runs and skipped runs end at
// the last byte arrived. A text whose last letter is a kind from 128 up may
// also end before it, the letter beginning a message whose rest is late.
void MessageCutter::endOpenReadings()
{
    next_.clear();
    for (Reading& r : readings_) {
        switch (r.phase) {
        case Phase::Between:
            closeSkip(r, pos_);
            break;
        case Phase::Digits:
            if (!incomplete(r))
                finish(r, pos_);
            break;
        case Phase::Text: {
            const std::uint64_t length = pos_ - r.fixedEnd;
            std::optional<Reading> earlier;
            if (endsBeforeLetter(r)) {
                earlier = r;
                endBeforeLetter(*earlier);
            }
            if (textMayEnd(r, length)) {
                finish(r, pos_);
                next_.push_back(std::move(r));
            } else if (length < static_cast<std::uint64_t>(r.rule->layout->leastText)) {
                next_.push_back(std::move(r)); // a name too short to end: its rest is late
            }
            if (earlier)
                next_.push_back(std::move(*earlier));
            continue;
        }
        case Phase::Header:
        case Phase::Fixed:
            break;
        }
        next_.push_back(std::move(r));
    }
    if (!next_.empty())
        readings_.swap(next_);
    else
        readings_.assign(1, Reading{}); // cannot happen: a text that cannot end stays as it is
}

// The stream went quiet inside a message: its rest, when it comes, must read
// as sent; and beside every such reading starts one that has it cut off
// here, at the cost of one fault however long the message was, which reads
// what comes next as new messages.
void MessageCutter::splitByQuiet()
{
    const std::size_t n = readings_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Reading& r = readings_[i];
        if (!incomplete(r))
            continue;
        r.split = true;
        Reading cut;
        cut.cuts = r.cuts;
        cut.awaiting = r.awaiting;
        const std::uint64_t from = std::max(r.start, base_);
        cut.skipFrom = from < pos_ ? from : NoPosition;
        cut.cost = r.cost + CutOffCost;
        readings_.push_back(std::move(cut));
    }
}

// What the quiet can decide is decided: the preferred reading (on equal
// cost, one whose last message is whole) is handed out, all of it, or all
// but the message it is inside, which stays open for its rest with no clock
// bound. Every reading that agrees with what went out stays, and beside them
// a reading starts where the bytes end, the open message skipped, for new
// messages that come instead of the rest.
void MessageCutter::settle(std::vector<Message>& out)
{
    std::size_t w = 0;
    for (std::size_t i = 1; i < readings_.size(); ++i) {
        const Reading& r = readings_[i];
        const Reading& best = readings_[w];
        if (r.cost != best.cost ? r.cost < best.cost : incomplete(best) && !incomplete(r))
            w = i;
    }
    std::vector<Cut> handed = readings_[w].cuts;
    const Reading& won = readings_[w];
    // An open message that begins with a letter a text may have ended in:
    // the text goes out with it, and the message keeps its claim.
    if (incomplete(won) && !handed.empty() && handed.back().outcome == Outcome::Taken && handed.back().text &&
        handed.back().end == won.start && byteAt(won.start) >= FirstTextByte)
        ++handed.back().end;
    const std::uint64_t handedEnd = handed.empty() ? base_ : handed.back().end;
    const std::uint32_t wonCost = won.cost;
    // Whether a reading agrees with what goes out, and what it has left when
    // it does: the same cuts; the same but the last text one letter shorter,
    // that letter beginning its open message; or, for a reading inside a
    // message of its own, the same and more after them, its skipped run
    // perhaps running on past the one that goes out (only bytes decide it).
    const auto keepsRest = [&](Reading& r) {
        const std::size_t n = handed.size();
        if (r.cuts == handed) {
            r.cuts.clear();
            return true;
        }
        if (n == 0)
            return incomplete(r);
        if (r.cuts.size() < n || !std::equal(handed.begin(), handed.end() - 1, r.cuts.begin()))
            return false;
        const Cut& theirs = handed.back();
        Cut& mine = r.cuts[n - 1];
        if (incomplete(r) && r.cuts.size() > n && mine == theirs) {
            r.cuts.erase(r.cuts.begin(), r.cuts.begin() + static_cast<std::ptrdiff_t>(n));
            return true;
        }
        if (incomplete(r) && theirs.outcome == Outcome::Skipped && mine.outcome == Outcome::Skipped &&
            mine.begin == theirs.begin && mine.end > theirs.end) {
            mine.begin = theirs.end;
            r.cuts.erase(r.cuts.begin(), r.cuts.begin() + static_cast<std::ptrdiff_t>(n - 1));
            return true;
        }
        const bool lent = r.cuts.size() == n && r.phase != Phase::Between && theirs.text && mine.text &&
                          mine.begin == theirs.begin && mine.end + 1 == theirs.end && r.start == mine.end;
        if (lent)
            r.cuts.clear();
        return lent;
    };
    next_.clear();
    bool between = false;
    for (Reading& r : readings_) {
        if (r.phase == Phase::Between && !incomplete(r) && r.cuts != handed)
            continue;
        if (!keepsRest(r))
            continue;
        r.cost -= std::min(r.cost, wonCost);
        between = between || r.phase == Phase::Between;
        next_.push_back(std::move(r));
    }
    if (!between) {
        Reading fresh;
        fresh.awaiting = won.awaiting;
        fresh.skipFrom = handedEnd < pos_ ? handedEnd : NoPosition;
        fresh.cost = handedEnd < pos_ ? CutOffCost : 0;
        next_.push_back(std::move(fresh));
    }
    readings_.swap(next_);
    for (const Cut& cut : handed)
        deliver(cut, out);
    mergeAndBound();
}

} // namespace quilmar::online
