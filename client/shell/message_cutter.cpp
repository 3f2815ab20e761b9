#include "message_cutter.h"

#include <algorithm>

namespace quilmar::online
{

namespace
{

constexpr int HeaderLength = 2;

bool isTextByte(char c)
{
    const auto code = static_cast<unsigned char>(c);
    return code >= 32 && code <= 126;
}

enum class TextEnd { No, Yes, Undecided };

// Whether the byte at `at`, outside 32-126, begins the next message.
TextEnd beginsMessage(const std::string& buffer, std::size_t at)
{
    const auto kind = static_cast<std::uint8_t>(buffer[at]);
    if (serverFrame(kind).rule == FrameRule::Unknown)
        return TextEnd::No;
    if (kind < 32)
        return TextEnd::Yes;
    if (at + 1 >= buffer.size())
        return TextEnd::Undecided;
    return isTextByte(buffer[at + 1]) ? TextEnd::No : TextEnd::Yes;
}

} // namespace

ServerFrame serverFrame(std::uint8_t kind)
{
    switch (kind) {
    case MsgAccountResult:
        return {FrameRule::Fixed, AccountResultLength};
    case MsgPlayerList:
        return {FrameRule::PlayerList, HeaderLength};
    case MsgPlayerJoined:
        return {FrameRule::Fixed, PlayerJoinedLength};
    case MsgPlayerStats:
        return {FrameRule::Fixed, PlayerStatsLength};
    case MsgPlayerScore:
        return {FrameRule::Fixed, PlayerScoreLength};
    case MsgPlayerCredits:
        return {FrameRule::Fixed, PlayerCreditsLength};
    case MsgLobbyState:
        return {FrameRule::Fixed, LobbyStateLength};
    case MsgRoomReset:
        return {FrameRule::Fixed, RoomResetLength};
    case MsgRoomCounts:
        return {FrameRule::Fixed, RoomCountsLength};
    case MsgNotOnline:
        return {FrameRule::Fixed, NotOnlineLength};
    case MsgMuteNotice:
        return {FrameRule::Fixed, MuteNoticeLength};
    case MsgTop10Prize:
        return {FrameRule::Fixed, Top10PrizeLength};
    case MsgWinsUpdate:
        return {FrameRule::Fixed, WinsUpdateLength};
    case MsgClockSync:
        return {FrameRule::Fixed, ClockSyncLength};
    case MsgPlayerLeft:
    case MsgRoomTop10Flags:
    case MsgLobbyPlayerLeft:
        return {FrameRule::Text, HeaderLength};
    case MsgChatLine:
    case MsgPrivateMessage:
    case MsgChatLineAlt:
    case MsgShutdownNotice:
        return {FrameRule::Text, ChatHeadLength};
    default:
        return {};
    }
}

int serverMessageMinLength(std::uint8_t kind)
{
    if (kind == MsgRoomTop10Flags)
        return RoomTop10FlagsMinLength;
    return serverFrame(kind).length;
}

bool serverMessageFits(std::string_view msg)
{
    const std::uint8_t kind = messageKind(msg);
    const int minLength = serverMessageMinLength(kind);
    if (minLength == 0 || static_cast<int>(msg.size()) < minLength)
        return false;
    if (kind == MsgPlayerList)
        return static_cast<int>(msg.size()) >= HeaderLength + PlayerRecordLength * messageSubCode(msg);
    return true;
}

void MessageCutter::feed(std::string_view bytes, std::vector<Message>& out)
{
    buffer_.append(bytes);
    cut(out);
}

void MessageCutter::endQuietGap(std::vector<Message>& out)
{
    if (!awaitingText_)
        return;
    // The waiting text message runs to the end of the buffer.
    out.push_back(std::move(buffer_));
    clear();
}

void MessageCutter::clear()
{
    buffer_.clear();
    textScanned_ = 0;
    awaitingText_ = false;
}

void MessageCutter::cut(std::vector<Message>& out)
{
    std::size_t pos = 0;
    awaitingText_ = false;
    while (pos < buffer_.size()) {
        const std::size_t available = buffer_.size() - pos;
        const ServerFrame frame = serverFrame(static_cast<std::uint8_t>(buffer_[pos]));
        std::size_t length = 0;
        if (frame.rule == FrameRule::Unknown) {
            dropped_ += available;
            pos = buffer_.size();
            break;
        }
        if (frame.rule == FrameRule::Fixed) {
            length = static_cast<std::size_t>(frame.length);
        } else if (frame.rule == FrameRule::PlayerList) {
            if (available < HeaderLength)
                break;
            length = HeaderLength + PlayerRecordLength * static_cast<unsigned char>(buffer_[pos + 1]);
        } else {
            const auto head = static_cast<std::size_t>(frame.length);
            if (available < head)
                break;
            std::size_t end = pos + std::max(head, textScanned_);
            const std::size_t limit = std::min(buffer_.size(), pos + MaxTextLength);
            TextEnd found = TextEnd::No;
            while (end < limit) {
                if (!isTextByte(buffer_[end]) && (found = beginsMessage(buffer_, end)) != TextEnd::No)
                    break;
                ++end;
            }
            const bool open = found == TextEnd::Undecided || end == buffer_.size();
            if (open && end - pos < MaxTextLength) {
                textScanned_ = end - pos; // the end has not come yet
                awaitingText_ = true;
                break;
            }
            length = end - pos;
        }
        if (available < length)
            break;
        out.emplace_back(buffer_, pos, length);
        pos += length;
        textScanned_ = 0;
    }
    buffer_.erase(0, pos);
}

} // namespace quilmar::online
