#pragma once

// The chat's state: the log of display lines, the page shown, the mute list
// and the bad-language filter. One instance, part of the client's state.

#include "client/rooms/rooms_text.h"
#include "client/shell/filter_entries.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace quilmar::online
{

inline constexpr int ChatLogSize = 111;  // entry 111 only falls out of the log
inline constexpr int ChatRowsShown = 11; // rows of the chat panel; row 1 at the bottom
inline constexpr int ChatPageCount = 10; // pages 1 (newest) to 10
inline constexpr int ChatLineWidth = 23; // characters of one display line
inline constexpr int MuteListSlots = 50;
inline constexpr int ChatBoxMaxLength = 120; // characters the chat box takes
inline constexpr int FilterMaskLength = 288;

// The mask a filtered word takes its replacement from: "!@#%&*" repeated.
inline std::string MakeFilterMask()
{
    const std::string pattern = "!@#%&*";
    std::string mask;
    while (static_cast<int>(mask.size()) < FilterMaskLength)
        mask += pattern;
    return mask;
}

// One display line of the chat log. The name part is the sender's name and
// ": " on the first line of a chat line, "" on its continuation lines; an
// empty entry has "" and colour 0.
struct ChatLogEntry {
    std::string Name;
    std::string Text;
    RgbColor NameColor = 0;
    RgbColor TextColor = 0;
};

// The chat log's ChatLogSize entries, entry 1 the newest. They stand in a
// ring: a new entry takes the place of the one that falls out, and no other
// moves, so a flood of lines costs the same for each line.
class ChatLogRing
{
  public:
    // Entry e, 1 (the newest) to ChatLogSize.
    const ChatLogEntry& operator[](int e) const { return ring_[slot(e)]; }
    // A new entry 1, every other one place older; the oldest falls out. The
    // caller fills it.
    ChatLogEntry& push()
    {
        newest_ = (newest_ + ChatLogSize - 1) % ChatLogSize;
        ++pushes_;
        return ring_[newest_];
    }
    // Every entry empty: every entry pushed so far has left the log.
    void clear()
    {
        for (ChatLogEntry& entry : ring_)
            entry = ChatLogEntry{};
        pushes_ += ChatLogSize;
    }
    // How many entries have been pushed: push number k (1 the first) is
    // entry pushes() - k + 1 while that is ChatLogSize at most. A line is
    // followed through the log by its numbers, whatever it says.
    std::uint64_t pushes() const { return pushes_; }

  private:
    std::size_t slot(int e) const { return (newest_ + static_cast<std::size_t>(e - 1)) % ChatLogSize; }

    std::array<ChatLogEntry, ChatLogSize> ring_;
    std::size_t newest_ = 0;
    std::uint64_t pushes_ = 0;
};

struct ChatState {
    ChatLogRing ChatLog;
    // The log's four values of entry e (1 the newest).
    const std::string& ChatLogName(int e) const { return ChatLog[e].Name; }
    const std::string& ChatLogText(int e) const { return ChatLog[e].Text; }
    RgbColor ChatLogNameColor(int e) const { return ChatLog[e].NameColor; }
    RgbColor ChatLogTextColor(int e) const { return ChatLog[e].TextColor; }

    int ChatPage = 1;
    // Muted names as typed, slots 1-50 (index 0 unused); "" is a free slot.
    std::array<std::string, MuteListSlots + 1> MuteList;
    bool FilterOn = true;
    std::string FilterMask = MakeFilterMask();
    // The filter words: the first FilterWordCount entries of the filter list,
    // as loaded at start-up, made ready for matching.
    FilterEntries FilterWords;
};

} // namespace quilmar::online
