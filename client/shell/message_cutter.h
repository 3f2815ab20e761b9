#pragma once

// Cuts the byte stream that arrives from the game server into messages.
//
// The wire carries no length or end mark, and TCP may split one send over
// several arrivals or join several sends into one, so the client cannot take
// an arrival as a message. Each server kind has a length that its first bytes
// decide:
// - fixed kinds: their table length (MsgLobbyState 410, MsgPlayerJoined 34, ...);
// - MsgPlayerList: 2 + 32 x its count byte;
// - text kinds (MsgPlayerLeft, MsgRoomTop10Flags, MsgChatLine, MsgPrivateMessage,
//   MsgChatLineAlt, MsgLobbyPlayerLeft, MsgShutdownNotice): a fixed head (the
//   header, plus the name field where the kind has one), then text that ends
//   where the next message begins, or, for the last message of a burst, when
//   the stream has been quiet for a short gap. Every server kind byte lies
//   outside 32-126, so the text ends at the first byte outside that range that
//   begins a message: a server kind below 32 always does; a kind from 127 up
//   only when the byte after it (its sub-code: a colour class, a room, a flag)
//   is outside 32-126 too. Players can type Latin-1 letters into a chat line
//   that the server relays ("ú" is 250, the shut-down notice's kind); followed
//   by more typed text they stay part of the line, so a chat text cannot forge
//   a message. Other bytes outside 32-126 stay in the text too; the chat log
//   shows a line only up to its first such byte, so nothing shown is lost.
//   MsgRoomTop10Flags is "at least 26" long and only its last 24 characters
//   (digits) are read: taking it as text accepts every length the server may
//   send and still reads the right 24 digits, where a fixed 26 would misread
//   a longer one.
// An incomplete message waits for its rest. A byte that begins no known kind
// drops everything buffered, since no boundary can be found after it.

#include "protocol.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quilmar::online
{

enum class FrameRule { Unknown, Fixed, PlayerList, Text };

struct ServerFrame {
    FrameRule rule = FrameRule::Unknown;
    int length = 0; // Fixed: the whole length; Text: the head; PlayerList: the header
};

// How a server message of this kind is framed.
ServerFrame serverFrame(std::uint8_t kind);

// The shortest whole message of the kind (0 for an unknown kind).
int serverMessageMinLength(std::uint8_t kind);

// Whether a message is long enough for every field its kind reads; shorter
// messages are dropped before they reach a handler.
bool serverMessageFits(std::string_view msg);

class MessageCutter
{
  public:
    // The quiet gap after which a text message without an end byte is taken
    // as whole.
    static constexpr int QuietGapMs = 100;
    // A text longer than this is cut here (the client sends at most 120
    // characters of chat; this bounds what a faulty stream can make us hold).
    static constexpr std::size_t MaxTextLength = 4096;

    // Adds arrived bytes and appends every message now complete to `out`, in
    // the order they arrived.
    void feed(std::string_view bytes, std::vector<Message>& out);

    // True while a text message waits for its end: the caller starts the
    // quiet-gap timer and calls endQuietGap when it runs out with no new bytes.
    bool awaitingTextEnd() const { return awaitingText_; }
    // The stream stayed quiet: a waiting text message is whole.
    void endQuietGap(std::vector<Message>& out);

    // Forgets everything buffered (a new connection starts a new stream).
    void clear();

    std::size_t buffered() const { return buffer_.size(); }
    // How many bytes were dropped because they began no known kind.
    std::size_t droppedBytes() const { return dropped_; }

  private:
    void cut(std::vector<Message>& out);

    std::string buffer_;
    std::size_t textScanned_ = 0; // bytes of a waiting text message already found printable
    bool awaitingText_ = false;
    std::size_t dropped_ = 0;
};

} // namespace quilmar::online
