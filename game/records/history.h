#pragma once

#include "game/records/records.h"
#include "platform/program_folder.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <functional>

namespace quilmar
{

// Kinds of a history entry.
inline constexpr int HistoryKindWithoutPlace = 2; // views 1 and 2, name and rank "-"
inline constexpr int HistoryKindWithPlace = 3;    // views 1 and 3, the entered name and place

// The game being recorded: what the board and the layouts know about it.
struct RecordedGame {
    std::int16_t GameType = 1;  // 1 Finesse, 2 Agility, 3 Wisdom
    std::int16_t LayoutSet = 0; // the current layout set
};

// The one way a finished or given-up game enters the history. `Name` is
// lower-cased in place, also when nothing is recorded. With a score other
// than 0 the game becomes entry 1, dated `today`, of the game type's list of
// all games and of the list of its kind (a kind other than 2 or 3 goes into
// the list of all games only); each list keeps its 42 newest entries, and
// "History.dat" is rewritten whole. The absolute layout is LayoutSet x 120 +
// `layout`. Nothing is recorded for a score of 0, a game type outside 1 to 3
// or a layout outside the record tables (sets from 25 up, layouts outside 1
// to 120). Returns whether the entry was recorded.
bool AddHistoryEntry(Records& records, const ProgramFolder& folder, const RecordedGame& game, int kind, QString& name,
                     const QString& rankText, int layout, std::int16_t score,
                     const QDate& today = QDate::currentDate());

// "ddmmyyyy" of a date.
QString HistoryDateText(const QDate& date);

// Empties entries 1 to 42 of every list (game type 1 to 3, view 1 to 3)
// marked in HistoryClearMark. The marks stay. Returns whether any list was
// emptied; the caller then saves with SaveHistory.
bool ClearMarkedHistory(Records& records);

// The texts of one row of the history panel. Shown is false for an empty
// entry, for every entry of a list marked to be emptied, and for an entry a
// damaged file left with a layout outside 0 to 3000 or a month outside 1 to
// 12; such a row is hidden and the panel goes on.
struct HistoryRow {
    bool Shown = false;
    QString Name, Rank, Layout, Score, Day, Month, Year;
};

// Row for entry `entry` (1 to 42) of History(gameType, view); `layoutName`
// gives the name of an absolute layout number 0 to 3000. Game type and view
// outside 1 to 3 give a hidden row.
HistoryRow HistoryRowAt(const Records& records, int gameType, int view, int entry,
                        const std::function<QString(int)>& layoutName);

// The first entry shown on history page `page` (1 to 3): 14 rows a page.
inline constexpr int HistoryRowsPerPage = 14;
inline constexpr int HistoryPages = 3;
inline int FirstEntryOfPage(int page)
{
    return HistoryRowsPerPage * page - (HistoryRowsPerPage - 1);
}

} // namespace quilmar
