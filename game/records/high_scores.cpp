/*
 * Keeps one high-score list for each game type and layout. It finds a new score's place, inserts
 * the score with its date and turns a stored place into display texts. FindHighScoreSlot sets
 * NewScoreRank before a name is asked for. InsertNewHighScore needs that rank above 0, works out
 * the place again and then clears the rank, so a second insertion without a new FindHighScoreSlot
 * inserts nothing.
 */
#include "high_scores.h"

#include "game/layouts/layout_group.h"

namespace quilmar
{

namespace
{

// Both indexes start at 1, so index 0 of either lies outside the table.
bool inTable(int gameType, int layout)
{
    return gameType >= 1 && gameType <= ScoreGameTypes && layout >= 1 && layout <= LayoutsPerSet;
}

} // namespace

int HighScorePlace(const ScoreList& list, std::int16_t score)
{
    if (score <= 0)
        return 0;
    // Places are scanned from the top. With stored scores 900, 500, 300, a score of 500 fails at
    // places 1 and 2 and gets place 3.
    for (int p = 1; p <= HighScorePlaces; ++p)
        if (list.Score[p] < score)
            return p;
    return 0;
}

const ScoreList* HighScoreList(const Records& records, int gameType, int layout)
{
    return inTable(gameType, layout) ? &records.HighScores[gameType][layout] : nullptr;
}

ScoreList* HighScoreList(Records& records, int gameType, int layout)
{
    return inTable(gameType, layout) ? &records.HighScores[gameType][layout] : nullptr;
}

void FindHighScoreSlot(Records& records, int gameType, int layoutNumber, std::int16_t score)
{
    records.NewScoreRank = 0;
    const ScoreList* list = HighScoreList(records, gameType, layoutNumber);
    if (list && records.HighScoresSet >= 0)
        records.NewScoreRank = static_cast<std::int16_t>(HighScorePlace(*list, score));
}

int InsertNewHighScore(Records& records, int gameType, int layoutNumber, std::int16_t score, const QDate& today)
{
    // This is read before the reset, because NewScoreRank is cleared on every path below.
    const bool waiting = records.NewScoreRank > 0;
    records.NewScoreRank = 0;
    ScoreList* list = HighScoreList(records, gameType, layoutNumber);
    if (!waiting || !list)
        return 0;
    const int p = HighScorePlace(*list, score);
    if (p == 0)
        return 0;
    // The copying runs from the bottom upward, so each entry is copied before its own slot is
    // overwritten.
    for (int j = HighScorePlaces + 1; j > p; --j) {
        list->Name[j] = list->Name[j - 1];
        list->Score[j] = list->Score[j - 1];
        list->Day[j] = list->Day[j - 1];
        list->Month[j] = list->Month[j - 1];
        list->Year[j] = list->Year[j - 1];
    }
    list->Name[p] = records.PlayerName;
    list->Score[p] = score;
    list->Day[p] = static_cast<std::uint8_t>(today.day());
    list->Month[p] = static_cast<std::uint8_t>(today.month());
    list->Year[p] = static_cast<std::int16_t>(today.year());
    return p;
}

ScoreRow ScoreRowAt(const Records& records, int gameType, int layout, int place)
{
    ScoreRow row;
    const ScoreList* list = HighScoreList(records, gameType, layout);
    if (!list || place < 1 || place > HighScorePlaces || list->Score[place] <= 0)
        return row;
    row.Shown = true;
    row.Name = list->Name[place];
    row.Score = QString::number(list->Score[place]);
    row.Day = QString::number(list->Day[place]);
    row.Month = MonthText(records, list->Month[place]);
    row.Year = QString::number(list->Year[place]);
    return row;
}

int ScoresButtonPicture(int group, int layoutSet)
{
    // A group of 144 tiles gives 144 / 72 - 1 = 1.
    const int tiles = IsPackSet(layoutSet) ? 216 : GroupTileCount(group);
    return tiles / 72 - 1;
}

} // namespace quilmar
