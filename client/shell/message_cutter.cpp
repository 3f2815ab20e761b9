#include "message_cutter.h"

#include <algorithm>

namespace quilmar::online
{

namespace
{

constexpr std::size_t HeaderLength = 2;
constexpr std::size_t Unfound = std::string::npos;

std::uint8_t byteAt(std::string_view s, std::size_t at)
{
    return static_cast<std::uint8_t>(s[at]);
}

bool isControl(std::uint8_t code)
{
    return code < 32;
}

bool isDigit(std::uint8_t code)
{
    return code >= '0' && code <= '9';
}

bool isKnownKind(std::uint8_t kind)
{
    switch (kind) {
    case MsgAccountResult:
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

enum class Check { Invalid, NeedMore, Valid };

// What stands at a place in the stream: whether a valid message of a known
// kind begins there, and its length (a text kind: the length of its head).
struct Verdict {
    Check check = Check::Invalid;
    std::size_t length = 0;
    bool text = false;
};

// Walks a message's fields in order from position 3; the first byte that a
// field refuses makes the message invalid, and running out of bytes before
// that leaves it undecided.
class FieldWalk
{
  public:
    explicit FieldWalk(std::string_view s) : s_(s) {}

    template <class Accept> FieldWalk& field(std::size_t width, Accept accept)
    {
        for (std::size_t n = 0; n < width && state_ == Check::Valid; ++n, ++at_) {
            if (at_ >= s_.size())
                state_ = Check::NeedMore;
            else if (!accept(byteAt(s_, at_)))
                state_ = Check::Invalid;
        }
        return *this;
    }
    FieldWalk& name()
    {
        return field(NameWidth, [](std::uint8_t c) { return !isControl(c); });
    }
    FieldWalk& digits(std::size_t width)
    {
        return field(width, [](std::uint8_t c) { return isDigit(c) || c == ' '; });
    }
    FieldWalk& anyByte()
    {
        return field(1, [](std::uint8_t) { return true; });
    }
    FieldWalk& byteIn(std::uint8_t low, std::uint8_t high)
    {
        return field(1, [low, high](std::uint8_t c) { return c >= low && c <= high; });
    }
    FieldWalk& playerRecord() { return name().digits(4).digits(4).digits(6).anyByte().digits(5).byteIn(0, 1); }
    FieldWalk& roomRecord() { return digits(4).digits(2).digits(4).digits(4).anyByte().digits(1); }
    // The Top 10 digits that end MsgLobbyState and MsgRoomTop10Flags: at
    // least 24, running to the first byte that is not a digit (or to the end
    // of what has arrived).
    FieldWalk& top10Digits()
    {
        if (state_ != Check::Valid)
            return *this;
        const std::size_t first = at_;
        while (at_ < s_.size() && isDigit(byteAt(s_, at_)))
            ++at_;
        if (at_ - first < static_cast<std::size_t>(Top10DigitsLength))
            state_ = at_ < s_.size() ? Check::Invalid : Check::NeedMore;
        return *this;
    }

    Verdict fixed() const { return {state_, at_, false}; }
    Verdict text() const { return {state_, at_, true}; }

  private:
    std::string_view s_;
    std::size_t at_ = HeaderLength;
    Check state_ = Check::Valid;
};

// A text kind whose text is a name: a name never begins with a control byte.
Verdict nameRest(std::string_view s)
{
    if (s.size() > HeaderLength && isControl(byteAt(s, HeaderLength)))
        return {};
    return {Check::Valid, HeaderLength, true};
}

// Whether a valid message begins at the start of `s`.
Verdict checkStart(std::string_view s)
{
    if (s.empty())
        return {Check::NeedMore};
    const std::uint8_t kind = byteAt(s, 0);
    if (!isKnownKind(kind))
        return {};
    if (s.size() < HeaderLength)
        return {Check::NeedMore};
    const std::uint8_t sub = byteAt(s, 1);
    // A kind from 128 up is a letter in every code page; only a control
    // byte after it makes it a message.
    if (kind >= 128 && !isControl(sub))
        return {};
    FieldWalk walk(s);
    switch (kind) {
    case MsgAccountResult:
        // The result codes are 50 and up; a control byte is no result.
        return isControl(sub) ? Verdict{} : walk.fixed();
    case MsgPlayerList:
        for (int n = 0; n < sub; ++n)
            walk.playerRecord();
        return walk.fixed();
    case MsgPlayerLeft:
    case MsgLobbyPlayerLeft:
        return nameRest(s);
    case MsgPlayerJoined:
        return walk.playerRecord().fixed();
    case MsgPlayerStats:
        return walk.name().digits(4).digits(4).digits(6).fixed();
    case MsgPlayerScore:
    case MsgPlayerCredits:
        return walk.name().digits(4).fixed();
    case MsgRoomTop10Flags:
        return walk.top10Digits().fixed();
    case MsgLobbyState:
        for (int room = 0; room < RoomCount; ++room)
            walk.roomRecord();
        return walk.top10Digits().fixed();
    case MsgRoomReset:
        if (sub < 1 || sub > RoomCount)
            return {};
        return walk.digits(4).digits(2).fixed();
    case MsgRoomCounts:
        for (int room = 0; room < RoomCount; ++room)
            walk.digits(3);
        return walk.fixed();
    case MsgChatLine:
    case MsgPrivateMessage:
    case MsgChatLineAlt:
    case MsgShutdownNotice:
        return walk.name().text();
    case MsgNotOnline:
    case MsgMuteNotice:
        return walk.name().fixed();
    case MsgTop10Prize:
        if (sub < 1 || sub > RoomCount)
            return {};
        return walk.digits(4).anyByte().byteIn(1, 10).fixed();
    case MsgWinsUpdate:
        return walk.name().digits(5).fixed();
    case MsgClockSync:
        return walk.digits(4).fixed();
    default:
        return {};
    }
}

std::string_view from(const std::string& buffer, std::size_t at)
{
    return std::string_view(buffer).substr(at);
}

enum class Candidate { Absent, Invalid, NeedMore, Found };

// Whether a message can be taken as beginning at `at`: a whole valid message,
// and after a fixed one either nothing yet or the start of another valid one.
Candidate candidateAt(const std::string& buffer, std::size_t at, bool& text)
{
    const Verdict verdict = checkStart(from(buffer, at));
    if (verdict.check != Check::Valid)
        return verdict.check == Check::NeedMore ? Candidate::NeedMore : Candidate::Invalid;
    text = verdict.text;
    const std::size_t after = at + verdict.length;
    if (text || after >= buffer.size())
        return Candidate::Found;
    return checkStart(from(buffer, after)).check == Check::Invalid ? Candidate::Invalid : Candidate::Found;
}

// The text kinds whose text is a player's name.
bool isServerNameKind(std::uint8_t kind)
{
    return kind == MsgPlayerLeft || kind == MsgLobbyPlayerLeft;
}

bool taken(Candidate c)
{
    return c == Candidate::Found || c == Candidate::NeedMore;
}

} // namespace

bool isServerTextKind(std::uint8_t kind)
{
    switch (kind) {
    case MsgPlayerLeft:
    case MsgChatLine:
    case MsgPrivateMessage:
    case MsgChatLineAlt:
    case MsgLobbyPlayerLeft:
    case MsgShutdownNotice:
        return true;
    default:
        return false;
    }
}

bool serverMessageFits(std::string_view msg)
{
    if (msg.size() < HeaderLength)
        return false;
    const std::uint8_t kind = messageKind(msg);
    switch (kind) {
    case MsgAccountResult:
        return true;
    case MsgPlayerList:
        return msg.size() >= HeaderLength + static_cast<std::size_t>(PlayerRecordLength) * messageSubCode(msg);
    case MsgPlayerLeft:
    case MsgLobbyPlayerLeft:
        return true;
    case MsgPlayerJoined:
        return msg.size() >= static_cast<std::size_t>(PlayerJoinedLength);
    case MsgPlayerStats:
        return msg.size() >= static_cast<std::size_t>(PlayerStatsLength);
    case MsgPlayerScore:
    case MsgPlayerCredits:
        return msg.size() >= static_cast<std::size_t>(PlayerScoreLength);
    case MsgRoomTop10Flags:
        return msg.size() >= static_cast<std::size_t>(RoomTop10FlagsMinLength);
    case MsgLobbyState:
        return msg.size() >= static_cast<std::size_t>(LobbyStateLength);
    case MsgRoomReset:
        return msg.size() >= static_cast<std::size_t>(RoomResetLength);
    case MsgRoomCounts:
        return msg.size() >= static_cast<std::size_t>(RoomCountsLength);
    case MsgChatLine:
    case MsgPrivateMessage:
    case MsgChatLineAlt:
    case MsgShutdownNotice:
    case MsgNotOnline:
    case MsgMuteNotice:
        return msg.size() >= static_cast<std::size_t>(ChatHeadLength);
    case MsgTop10Prize:
        return msg.size() >= static_cast<std::size_t>(Top10PrizeLength);
    case MsgWinsUpdate:
        return msg.size() >= static_cast<std::size_t>(WinsUpdateLength);
    case MsgClockSync:
        return msg.size() >= static_cast<std::size_t>(ClockSyncLength);
    default:
        return false;
    }
}

void MessageCutter::feed(std::string_view bytes, std::vector<Message>& out)
{
    buffer_.append(bytes);
    cut(out, false);
}

void MessageCutter::endQuietGap(std::vector<Message>& out)
{
    if (awaitingText_)
        cut(out, true);
}

void MessageCutter::clear()
{
    buffer_.clear();
    textScanned_ = 0;
    awaitingText_ = false;
}

std::vector<MessageCutter::Skip> MessageCutter::takeSkips()
{
    std::vector<Skip> taken;
    taken.swap(skips_);
    return taken;
}

void MessageCutter::skipFrom(std::size_t& pos)
{
    std::size_t next = pos + 1;
    while (next < buffer_.size() && checkStart(from(buffer_, next)).check == Check::Invalid)
        ++next;
    skips_.push_back({next - pos, static_cast<std::uint8_t>(buffer_[pos])});
    ++skipCount_;
    dropped_ += next - pos;
    pos = next;
}

void MessageCutter::cut(std::vector<Message>& out, bool quiet)
{
    std::size_t pos = 0;
    awaitingText_ = false;
    while (pos < buffer_.size()) {
        const Verdict verdict = checkStart(from(buffer_, pos));
        if (verdict.check == Check::NeedMore)
            break;
        if (verdict.check == Check::Invalid) {
            skipFrom(pos);
            textScanned_ = 0;
            continue;
        }
        std::size_t end = pos + verdict.length;
        if (verdict.text) {
            // Search the text for its end, from where the last search stopped.
            const std::size_t textStart = end;
            const std::size_t limit = std::min(buffer_.size(), pos + MaxTextLength);
            std::size_t at = std::max(textStart, pos + textScanned_);
            end = Unfound;
            bool wait = false;
            bool broken = false;
            for (; at < limit && end == Unfound && !wait && !broken; ++at) {
                if (!isControl(byteAt(buffer_, at)))
                    continue;
                bool letterText = false;
                bool controlText = false;
                const Candidate letter = at > textStart && byteAt(buffer_, at - 1) >= 128
                                             ? candidateAt(buffer_, at - 1, letterText)
                                             : Candidate::Absent;
                const Candidate control = candidateAt(buffer_, at, controlText);
                if (letter == Candidate::Found && control == Candidate::Found)
                    end = letterText && !controlText ? at : at - 1;
                else if (letter == Candidate::Found && !taken(control))
                    end = at - 1;
                else if (control == Candidate::Found && !taken(letter))
                    end = at;
                else if (quiet && letter == Candidate::NeedMore && control == Candidate::Found && !controlText)
                    end = at; // nothing more is coming to make the letter a message
                else if (taken(letter) || taken(control)) {
                    // Part of what stands here has not arrived yet: even in a
                    // quiet gap the text waits, since its end is not sure.
                    textScanned_ = at - pos;
                    wait = true;
                } else if (isServerNameKind(byteAt(buffer_, pos))) {
                    broken = true; // a name holds no control byte
                }
            }
            if (broken) {
                skipFrom(pos);
                textScanned_ = 0;
                continue;
            }
            if (wait)
                break;
            if (end == Unfound) {
                if (limit == pos + MaxTextLength || quiet) {
                    end = limit;
                } else {
                    textScanned_ = limit - pos;
                    break;
                }
            }
        }
        out.emplace_back(buffer_, pos, end - pos);
        pos = end;
        textScanned_ = 0;
    }
    if (pos < buffer_.size() && isServerTextKind(byteAt(buffer_, pos)) &&
        checkStart(from(buffer_, pos)).check == Check::Valid)
        awaitingText_ = true;
    buffer_.erase(0, pos);
}

} // namespace quilmar::online
