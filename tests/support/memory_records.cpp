/*
 * Keeps won and lost counts, history entries and high-score lists in memory for tests, with
 * nothing written to a file. Counts are indexed directly by absolute layout. Each high-score list
 * is keyed by game type and layout number and uses places 1 to 10, leaving index 0 unused.
 * addHighScore inserts at a rank and pushes the lower places down. setHighScores replaces a whole
 * list.
 */
#include "memory_records.h"

namespace quilmar
{

namespace
{
// The range matches the 3001-entry count arrays, whose index 0 is never used.
bool inRecordRange(int absoluteLayout)
{
    return absoluteLayout >= 1 && absoluteLayout <= 3000;
}
} // namespace

void MemoryRecords::raiseWon(int absoluteLayout)
{
    // A layout outside the range changes neither its count nor saves.
    if (!inRecordRange(absoluteLayout))
        return;
    ++Won[absoluteLayout];
    ++saves;
}

void MemoryRecords::raiseLost(int absoluteLayout)
{
    if (!inRecordRange(absoluteLayout))
        return;
    ++Lost[absoluteLayout];
    ++saves;
}

void MemoryRecords::AddHistoryEntry(int kind, const QString& name, const QString& rankText, int layoutNumber, int score)
{
    // Entries with a zero score are dropped, so history holds only scored games.
    if (score == 0)
        return;
    history.push_back({kind, name, rankText, layoutNumber, score});
}

int MemoryRecords::highScore(int gameType, int layoutNumber, int place) const
{
    const auto found = lists_.find({gameType, layoutNumber});
    // A list never filled, or a place outside 1 to 10, reads as 0.
    if (found == lists_.end() || place < 1 || place > 10)
        return 0;
    return found->second.scores[place];
}

QString MemoryRecords::highScoreName(int gameType, int layoutNumber, int place) const
{
    const auto found = lists_.find({gameType, layoutNumber});
    if (found == lists_.end() || place < 1 || place > 10)
        return {};
    return found->second.names[place];
}

void MemoryRecords::addHighScore(int gameType, int layoutNumber, int rank, const QString& name, int score)
{
    if (rank < 1 || rank > 10)
        return;
    List& list = lists_[{gameType, layoutNumber}];
    // For example, rank 3 copies place 9 to 10, down to 3 to 4, then writes place 3. The old tenth
    // place is lost.
    for (int place = 10; place > rank; --place) {
        list.scores[place] = list.scores[place - 1];
        list.names[place] = list.names[place - 1];
    }
    list.scores[rank] = score;
    list.names[rank] = name;
}

void MemoryRecords::setHighScores(int gameType, int layoutNumber, std::vector<int> scores)
{
    List& list = lists_[{gameType, layoutNumber}];
    // Resetting clears the old names as well. Scores past the tenth are ignored, and missing ones
    // stay 0.
    list = List{};
    for (std::size_t i = 0; i < scores.size() && i < 10; ++i)
        list.scores[i + 1] = scores[i];
}

} // namespace quilmar
