#pragma once

#include "game/layouts/layout_state.h"

#include <QString>

#include <array>
#include <cstdint>

namespace quilmar
{

// Sizes of the record tables. Absolute layout numbers run 1 to 3000 (the
// layouts' MaxAbsoluteLayout), that is layout sets 0 to 24 of 120 layouts
// each; sets from 25 up keep no records.
inline constexpr int RecordedLayoutSets = MaxLayoutSet + 1;
inline constexpr int HistoryEntries = 42;  // entries 1 to 42 of a history list
inline constexpr int HighScorePlaces = 10; // places 1 to 10 of a high-score list
inline constexpr int ScoreGameTypes = 6;   // game types 1 to 6 live in a high-score file
inline constexpr int HistoryViewAll = 1;
inline constexpr int HistoryViewWithoutPlace = 2;
inline constexpr int HistoryViewWithPlace = 3;

// One history list: five parallel fields, entries 1 to 42 newest first.
// Entry 43 is room for the shift and is never saved; entry 0 is never filled.
// An empty entry has empty texts and zero numbers.
struct HistoryList {
    std::array<QString, HistoryEntries + 2> Name;          // lower case, or "-"
    std::array<QString, HistoryEntries + 2> Rank;          // "1" to "10", or "-"
    std::array<std::int16_t, HistoryEntries + 2> Layout{}; // absolute layout number
    std::array<std::int16_t, HistoryEntries + 2> Score{};
    std::array<QString, HistoryEntries + 2> Date; // "ddmmyyyy"
};

// One layout's high-score list for one game type: places 1 to 10, best first.
// Place 11 is room for the shift and is never saved; place 0 is never filled.
// A score of 0 or less marks an empty place.
struct ScoreList {
    std::array<QString, HighScorePlaces + 2> Name; // trimmed, lower case
    std::array<std::int16_t, HighScorePlaces + 2> Score{};
    std::array<std::uint8_t, HighScorePlaces + 2> Day{};
    std::array<std::uint8_t, HighScorePlaces + 2> Month{};
    std::array<std::int16_t, HighScorePlaces + 2> Year{};
};

// The player records and the state of the history and scores panels. One
// object lives for the whole run; the board, the shell and the panels take it
// by reference.
struct Records {
    Records();

    // Games won and lost per absolute layout number (element 0 stays 0).
    std::array<std::int16_t, MaxAbsoluteLayout + 1> Won{};
    std::array<std::int16_t, MaxAbsoluteLayout + 1> Lost{};

    // History(game type 0 to 3, view 0 to 3); (1 to 3, 1 to 3) are used.
    std::array<std::array<HistoryList, 4>, 4> History;

    // HighScores(game type 0 to 6, layout 0 to 120) of the set in
    // HighScoresSet; (1 to 6, 1 to 120) are read and written.
    std::array<std::array<ScoreList, LayoutsPerSet + 1>, ScoreGameTypes + 1> HighScores;
    // The layout set whose file HighScores was read from, or -1 when the
    // table belongs to no file (a set without records, or nothing loaded
    // yet). Saving writes this set's file, so one set's lists can never land
    // in another set's file.
    std::int16_t HighScoresSet = -1;

    // "Jan" to "Dec" at 1 to 12; element 0 is the empty text.
    std::array<QString, 13> MonthName;

    // The name last entered for a new high score, trimmed and lower case.
    QString PlayerName;
    // The place 1 to 10 at which the finished game's score waits to enter its
    // layout's list; 0 for none.
    std::int16_t NewScoreRank = 0;

    // Scores panel: the layout (1 to 120 of the current set) and game type shown.
    std::int16_t ScoresLayout = 1;
    std::int16_t ScoresGameType = 1;

    // History panel: game type, view (1 all, 2 without a place, 3 with one),
    // page 1 to 3, and the lists (game type, view) marked to be emptied by OK.
    std::int16_t HistoryGameType = 1;
    std::int16_t HistoryView = 1;
    std::int16_t HistoryPage = 1;
    std::array<std::array<std::int16_t, 4>, 4> HistoryClearMark{};
};

// The month's short name, or the empty text for anything but 1 to 12 (a
// damaged file can hold any value).
QString MonthText(const Records& records, int month);

// Whether a layout set has room in the record tables and files (sets 0 to 24).
bool KeepsRecords(int layoutSet);

// Raise the won or lost count of an absolute layout number by one. Numbers
// outside 1 to 3000 (AbsoluteLayoutNumber gives 0 for sets from 25 up) count
// in neither; the result says whether the count changed. A count stops at
// 32767. The caller saves with SaveWonLost.
bool CountWon(Records& records, int absoluteLayout);
bool CountLost(Records& records, int absoluteLayout);

} // namespace quilmar
