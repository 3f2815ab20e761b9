/*
 * Passes the play rules' record requests on to the Records tables. Win and loss counts, history
 * entries and high scores are changed in memory and written to their files straight away. Each
 * history entry calls the `game` callback to get the current game type and layout set.
 */
#include "board_records.h"

#include "game/records/high_scores.h"
#include "game/records/record_files.h"

namespace quilmar {

BoardRecords::BoardRecords(Records& records, const ProgramFolder& folder, std::function<RecordedGame()> game)
    : records_(records), folder_(folder), game_(std::move(game))
{
}

void BoardRecords::raiseWon(int absoluteLayout)
{
    // The file is rewritten only when CountWon reports a change, and the same holds for CountLost
    // below.
    if (CountWon(records_, absoluteLayout))
        SaveWonLost(records_, folder_);
}

void BoardRecords::raiseLost(int absoluteLayout)
{
    if (CountLost(records_, absoluteLayout))
        SaveWonLost(records_, folder_);
}

void BoardRecords::AddHistoryEntry(int kind, const QString& name, const QString& rankText, int layoutNumber,
                                   int score)
{
    // The shared routine lower-cases its name argument in place, so it gets a copy of the const
    // name.
    QString lowered = name;
    quilmar::AddHistoryEntry(records_, folder_, game_(), kind, lowered, rankText, layoutNumber,
                             static_cast<std::int16_t>(score), today_());
}

int BoardRecords::highScore(int gameType, int layoutNumber, int place) const
{
    const ScoreList* list = HighScoreList(records_, gameType, layoutNumber);
    if (!list || place < 1 || place > HighScorePlaces)
        return 0;
    return list->Score[static_cast<std::size_t>(place)];
}

void BoardRecords::addHighScore(int gameType, int layoutNumber, int rank, const QString& name, int score)
{
    // `rank` is stored so that InsertNewHighScore sees a waiting score. A rank of 0 makes it
    // insert nothing and return 0, so nothing is saved.
    records_.PlayerName = name.trimmed().toLower();
    records_.NewScoreRank = static_cast<std::int16_t>(rank);
    if (showNewHighScore_) {
        showNewHighScore_();
        return;
    }
    if (InsertNewHighScore(records_, gameType, layoutNumber, static_cast<std::int16_t>(score), today_()) > 0)
        SaveScores(records_, folder_);
}

} // namespace quilmar
