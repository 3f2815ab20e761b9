#pragma once

// The chat's state: the log of display lines, the page shown, the mute list
// and the bad-language filter. One instance, part of the client's state.

#include "client/rooms/rooms_text.h"
#include "client/shell/filter_entries.h"

#include <array>
#include <string>
#include <vector>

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

struct ChatState {
    // The log, entry 1 the newest (index 0 unused). A display line's name part
    // is the sender's name and ": " on the first line of a chat line, "" on its
    // continuation lines; an empty entry has "" and colour 0.
    std::array<std::string, ChatLogSize + 1> ChatLogName;
    std::array<std::string, ChatLogSize + 1> ChatLogText;
    std::array<RgbColor, ChatLogSize + 1> ChatLogNameColor{};
    std::array<RgbColor, ChatLogSize + 1> ChatLogTextColor{};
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
