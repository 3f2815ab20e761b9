#pragma once

// Cuts the byte stream that arrives from the game server into messages.
//
// The wire carries no length or end mark, and TCP may split one send over
// several arrivals or join several sends into one, so the client cannot take
// an arrival as a message. The cutter takes a message only where the bytes
// form a whole valid message of its kind, every field checked: digits fields
// hold digits (or blanks), names hold no control byte, a room is 1 to 24, a
// player record's absent flag is 0 or 1, and so on.
// - Fixed kinds have their table length (MsgPlayerJoined 34, ...);
//   MsgPlayerList is 2 + 32 x its count byte.
// - MsgLobbyState and MsgRoomTop10Flags end in a run of Top 10 digits that
//   may be longer than 24 (only the last 24 are read); they end at the first
//   byte that is not a digit. No kind byte is a digit.
// - Text kinds (MsgPlayerLeft, MsgChatLine, MsgPrivateMessage,
//   MsgChatLineAlt, MsgLobbyPlayerLeft, MsgShutdownNotice) have a fixed head
//   and then text that runs to where the next message begins.
//
// Where a text ends. Every server message holds a control byte (0-31) in its
// first two bytes: the kinds below 32 are control bytes, and the kinds from
// 128 up carry a sub-code below 32 (a colour class, a room, a flag, 0 where
// the client ignores it). The text a player types is never a control byte:
// this client sends only 32-126, and a letter of any code page (ú is 250,
// the shut-down notice's kind; × 215, « 171, – 150) is 128-255. So the
// cutter looks for a text's end only at a control byte c: the next message
// begins either at c (a kind below 32) or at the byte before it (a kind from
// 128 up whose sub-code is c). Each of the two is taken only when a whole
// valid message stands there and, for a fixed kind, what follows it begins
// a valid message too (or nothing follows yet); when both qualify, a fixed
// message at c wins over a text message begun by a letter at c - 1 (a text
// head proves little), else the earlier one is taken. A control byte that
// begins no valid message stays in the text (the chat log shows a line only
// up to its first byte outside 32-126).
//
// A text's end is decided only from bytes already read: when what stands at
// the control byte is not whole yet, the cutter waits for more. When the
// stream has been quiet for QuietGapMs and the connection holds nothing
// unread (the caller checks), endQuietGap ends the last text at the end of
// what has arrived when no control byte stands in it, and takes a whole
// fixed message at the control byte over a letter whose message cannot be
// completed; where a message at the control byte is still being received,
// the text keeps waiting for the bytes that settle it.
//
// What a sender of chat text can still make of it: text of bytes 32-255
// (anything typed in any code page) can never begin a message. Text holding
// raw control bytes, which only a changed client writes, can: a whole valid
// message of a text kind anywhere in it, or of a fixed kind at its very end.
// The wire has no framing, so no reader can tell those bytes from the
// server's own.
//
// Bytes that cannot be placed (no valid message begins where one must) are
// skipped to the next place where a whole valid message begins, never more;
// each skip is counted and kept for the caller to log.

#include "protocol.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quilmar::online
{

// Whether the kind is one of the server's text kinds (a head, then text up to
// the next message).
bool isServerTextKind(std::uint8_t kind);

// Whether a message is long enough for every field its kind reads; shorter
// messages are dropped before they reach a handler.
bool serverMessageFits(std::string_view msg);

class MessageCutter
{
  public:
    // The quiet gap after which a text message at the end of what arrived is
    // taken as whole (when the connection holds nothing unread).
    static constexpr int QuietGapMs = 100;
    // A text longer than this is cut here (the client sends at most 120
    // characters of chat; this bounds what a faulty stream can make us hold).
    static constexpr std::size_t MaxTextLength = 4096;

    // One run of bytes that began no whole valid message and was skipped.
    struct Skip {
        std::size_t length = 0;
        std::uint8_t firstByte = 0;
    };

    // Adds arrived bytes and appends every message now complete to `out`, in
    // the order they arrived.
    void feed(std::string_view bytes, std::vector<Message>& out);

    // True while a text message waits for its end: the caller starts the
    // quiet-gap timer and calls endQuietGap when it runs out with no new bytes.
    bool awaitingTextEnd() const { return awaitingText_; }
    // The stream stayed quiet and nothing is left unread: the waiting text
    // message ends at the first place where another can begin, or at the end.
    void endQuietGap(std::vector<Message>& out);

    // Forgets everything buffered (a new connection starts a new stream).
    void clear();

    std::size_t buffered() const { return buffer_.size(); }
    // How many bytes were skipped, and in how many runs, since the start.
    std::size_t droppedBytes() const { return dropped_; }
    std::size_t skipCount() const { return skipCount_; }
    // The skips made since the last call, oldest first.
    std::vector<Skip> takeSkips();

  private:
    void cut(std::vector<Message>& out, bool quiet);
    void skipFrom(std::size_t& pos);

    std::string buffer_;
    std::size_t textScanned_ = 0; // bytes of a waiting text message already searched for its end
    bool awaitingText_ = false;
    std::size_t dropped_ = 0;
    std::size_t skipCount_ = 0;
    std::vector<Skip> skips_;
};

} // namespace quilmar::online
