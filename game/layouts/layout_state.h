#pragma once

#include "game/board/current_layout.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace quilmar
{

// Sizes of the layout tables, fixed by the table file format.
inline constexpr int LayoutsPerGroup = 12;
inline constexpr int LayoutGroups = 10;
inline constexpr int BuiltInSets = 3;          // sets 0-2, shown as "A", "B", "C"
inline constexpr int MaxLayoutSet = 24;        // the absolute numbers end at 3000
inline constexpr int MaxAbsoluteLayout = 3000; // (MaxLayoutSet + 1) x 120
inline constexpr int MaxInstalledSets = 101;   // positions 1..101 of InstalledSet

inline constexpr int Layout72Entries = 2592;   // 12 layouts x 72 tiles x 3
inline constexpr int Layout144Entries = 25920; // 60 layouts x 144 tiles x 3
inline constexpr int Layout216Entries = 23328; // 36 layouts x 216 tiles x 3
inline constexpr int Layout288Entries = 10368; // 12 layouts x 288 tiles x 3
inline constexpr int PackRecordBytes = 666;    // 216 triples of bytes + 18 reserved
inline constexpr int PackLayoutBytes = LayoutsPerSet * PackRecordBytes;

// The current layout and the layouts subsystem's module state: identity
// (the board's CurrentLayout), names and origins, the tables of the set last
// loaded, the random modes and the chooser's page. One object, passed by
// reference; index 0 of every 1-based table is unused, as in the file formats.
struct LayoutState : CurrentLayout {
    // By absolute layout number (LayoutSet x 120 + LayoutNumber), Latin-1 text.
    std::vector<std::string> LayoutName = std::vector<std::string>(MaxAbsoluteLayout + 1);
    std::vector<std::string> LayoutOrigin = std::vector<std::string>(MaxAbsoluteLayout + 1); // "XXYY", sets 0-2

    // Tables of the set last loaded; entry 0 unused, the data begins at entry 1.
    std::vector<std::int16_t> Layout72 = std::vector<std::int16_t>(Layout72Entries + 1);
    std::vector<std::int16_t> Layout144 = std::vector<std::int16_t>(Layout144Entries + 1);
    std::vector<std::int16_t> Layout216 = std::vector<std::int16_t>(Layout216Entries + 1);
    std::vector<std::int16_t> Layout288 = std::vector<std::int16_t>(Layout288Entries + 1);
    std::vector<std::uint8_t> PackLayoutData = std::vector<std::uint8_t>(PackLayoutBytes + 1);

    // Which set the four integer tables and PackLayoutData hold (-1: none
    // loaded), and which of their layouts passed the range check at load. A
    // layout that failed is refused: it is never dealt.
    std::int16_t BuiltInTablesSet = -1;
    std::array<bool, LayoutsPerSet + 1> BuiltInLayoutValid{};
    std::int16_t PackTablesSet = -1;
    std::array<bool, LayoutsPerSet + 1> PackLayoutValid{};

    // Random layout modes: 0 = the chosen LayoutNumber is played; 1-6 = every
    // deal draws it (see random_layout.h). Stored in the settings file.
    std::int16_t RandomLayoutMode = 0;
    std::array<std::int16_t, LayoutGroups> ChosenGroup{};         // 1 = marked for mode 6
    std::array<std::int16_t, LayoutGroups + 1> ChosenGroupList{}; // deal scratch

    // The chooser's page (not saved).
    std::int16_t LayoutGroup = 0;
    std::int16_t GroupClickByCode = 0;

    // The installed layout sets by list position 1, 2, ...: 0, 1, 2, then one
    // set per expansion pack found at start-up; the first unused position
    // holds 0, which the set arrows rely on to wrap. LayoutSetPos is the
    // position of LayoutSet in it (stored in the settings file).
    std::array<std::int16_t, MaxInstalledSets + 1> InstalledSet{0, 0, 1, 2};
    std::int16_t InstalledSetCount = 3;
    std::int16_t LayoutSetPos = 1;
};

} // namespace quilmar
