/*
 * MemoryRecords keeps player records in memory: win and loss counts per absolute layout, history
 * entries, and top-ten score lists keyed by game type and layout. Each win or loss that is counted
 * also raises saves by 1. Score lists use places 1 to 10, and a place never written reads as 0.
 */
#include "board_ports.h"

namespace quilmar {

namespace {
bool inRecordRange(int absoluteLayout) { return absoluteLayout >= 1 && absoluteLayout <= 3000; }
} // namespace

void MemoryRecords::raiseWon(int absoluteLayout)
{
    if (!inRecordRange(absoluteLayout))
        return;
    // saves rises only when a count actually changes, so a layout number outside 1-3000 adds no
    // save.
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

void MemoryRecords::AddHistoryEntry(int kind, const QString& name, const QString& rankText, int layoutNumber,
                                    int score)
{
    if (score == 0)
        return;
    history.push_back({kind, name, rankText, layoutNumber, score});
}

int MemoryRecords::highScore(int gameType, int layoutNumber, int place) const
{
    // find is used rather than operator[], so a lookup never creates an empty list.
    const auto found = lists_.find({gameType, layoutNumber});
    if (found == lists_.end() || place < 1 || place > 10)
        return 0;
    return found->second[place];
}

void MemoryRecords::addHighScore(int gameType, int layoutNumber, int rank, const QString&, int score)
{
    if (rank < 1 || rank > 10)
        return;
    auto& list = lists_[{gameType, layoutNumber}];
    // Places from rank down to 9 each move down one, and place 10's score is lost. With rank 3,
    // places 3-9 become 4-10. The name is not stored.
    for (int place = 10; place > rank; --place)
        list[place] = list[place - 1];
    list[rank] = score;
}

void MemoryRecords::setHighScores(int gameType, int layoutNumber, std::vector<int> scores)
{
    auto& list = lists_[{gameType, layoutNumber}];
    // Places not covered by scores read 0, and any scores after the tenth are ignored.
    list.fill(0);
    for (std::size_t i = 0; i < scores.size() && i < 10; ++i)
        list[i + 1] = scores[i];
}

} // namespace quilmar
