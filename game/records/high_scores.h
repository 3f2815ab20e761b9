#pragma once

#include "game/records/records.h"

#include <QDate>
#include <QString>

#include <cstdint>

namespace quilmar
{

// The list rule: the first place 1 to 10 whose stored score is strictly lower
// than `score` (signed), so equal scores keep the older entry above; 0 when
// none qualifies. A score of 0 or less never qualifies, whatever a damaged
// file holds.
int HighScorePlace(const ScoreList& list, std::int16_t score);

// The list of a game type (1 to 6) and layout (1 to 120), or null outside
// the table.
const ScoreList* HighScoreList(const Records& records, int gameType, int layout);
ScoreList* HighScoreList(Records& records, int gameType, int layout);

// Sets NewScoreRank to the place that `score` takes in HighScores(gameType,
// layoutNumber), 0 when none; also 0 when the table belongs to no file (a
// layout set without records), so no name is asked for a score that could not
// be kept.
void FindHighScoreSlot(Records& records, int gameType, int layoutNumber, std::int16_t score);

// The insertion of a finished game's score. When NewScoreRank is above 0, the
// place is found again by the list rule in HighScores(gameType, layoutNumber);
// the entries from there down move one place (the tenth drops out) and the
// place gets PlayerName, `score` and `today`. In every case NewScoreRank
// becomes 0. Returns the place filled, 0 when nothing was inserted. The list
// changes in memory only: the caller saves with SaveScores.
int InsertNewHighScore(Records& records, int gameType, int layoutNumber, std::int16_t score,
                       const QDate& today = QDate::currentDate());

// The texts of one result row of the scores panel. A place whose score is 0
// or less is not shown. A month outside 1 to 12 shows as the empty text.
struct ScoreRow {
    bool Shown = false;
    QString Name, Score, Day, Month, Year;
};
ScoreRow ScoreRowAt(const Records& records, int gameType, int layout, int place);

// Which of the four layout-button pictures the scores panel shows for a group:
// one per tile count (72, 144, 216, 288), so 0 for group 0, 1 for groups 1 to
// 5, 2 for 6 to 8, 3 for 9; an expansion-pack set (216 tiles) always uses 2.
int ScoresButtonPicture(int group, int layoutSet);

} // namespace quilmar
