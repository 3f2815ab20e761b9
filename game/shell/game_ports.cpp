/*
 * Implements the board's two ports over the records and layouts functions. RecordsPortAdapter
 * turns won/lost counts, history entries and high scores into records calls and writes the
 * matching file right after a change. LayoutsPortAdapter forwards layout queries and board
 * building to the layout functions, always against the one LayoutState it was built with.
 */
#include "game_ports.h"

#include "game/layouts/layout_builder.h"
#include "game/layouts/layout_group.h"
#include "game/layouts/random_layout.h"
#include "game/records/high_scores.h"
#include "game/records/history.h"
#include "game/records/record_files.h"

namespace quilmar
{

void RecordsPortAdapter::raiseWon(int absoluteLayout)
{
    // The won/lost file is saved only when CountWon returns true, and raiseLost follows the same
    // rule with CountLost.
    if (CountWon(records_, absoluteLayout))
        SaveWonLost(records_, folder_);
}

void RecordsPortAdapter::raiseLost(int absoluteLayout)
{
    if (CountLost(records_, absoluteLayout))
        SaveWonLost(records_, folder_);
}

void RecordsPortAdapter::AddHistoryEntry(int kind, const QString& name, const QString& rankText, int layoutNumber,
                                         int score)
{
    QString entryName = name;
    // The entry is tagged with the current options' game type and the layout state's set.
    quilmar::AddHistoryEntry(records_, folder_, RecordedGame{options_.GameType, layout_.LayoutSet}, kind, entryName,
                             rankText, layoutNumber, static_cast<std::int16_t>(score));
}

int RecordsPortAdapter::highScore(int gameType, int layoutNumber, int place) const
{
    const ScoreList* list = HighScoreList(records_, gameType, layoutNumber);
    // Places run from 1 to HighScorePlaces and index Score directly. A missing list or any place
    // outside that range gives 0.
    return list && place >= 1 && place <= HighScorePlaces ? list->Score[place] : 0;
}

void RecordsPortAdapter::addHighScore(int gameType, int layoutNumber, int rank, const QString& name, int score)
{
    records_.PlayerName = name;
    records_.NewScoreRank = static_cast<std::int16_t>(rank);
    // When a handler is set, inserting and saving are left to it, and the return skips both here.
    if (showNewHighScore_) {
        showNewHighScore_();
        return;
    }
    if (InsertNewHighScore(records_, gameType, layoutNumber, static_cast<std::int16_t>(score)) > 0)
        SaveScores(records_, folder_);
}

LayoutState& LayoutsPortAdapter::state(const CurrentLayout& layout) const
{
    // In debug builds this checks that the caller's CurrentLayout is this adapter's own layout_
    // object; release builds ignore the argument.
    Q_ASSERT(&layout == static_cast<const CurrentLayout*>(&layout_));
    Q_UNUSED(layout);
    return layout_;
}

void LayoutsPortAdapter::chooseLayout(CurrentLayout& layout, RandomSource& random)
{
    LayoutState& current = state(layout);
    // A new number is drawn only when the random mode is positive; otherwise the current layout
    // number stands.
    if (current.RandomLayoutMode > 0)
        DrawLayoutNumber(current, random);
}

QString LayoutsPortAdapter::LayoutName(int absoluteLayout) const
{
    // An index outside the name table gives an empty string.
    if (absoluteLayout < 0 || absoluteLayout >= static_cast<int>(layout_.LayoutName.size()))
        return {};
    return QString::fromLatin1(layout_.LayoutName[absoluteLayout]);
}

int LayoutsPortAdapter::GetLayoutGroup(int layoutNumber) const
{
    return quilmar::GetLayoutGroup(layoutNumber);
}

int LayoutsPortAdapter::layoutTileCount(const CurrentLayout& layout) const
{
    return LayoutTileCount(layout.LayoutSet, layout.LayoutNumber);
}

void LayoutsPortAdapter::ResetTileFaces(BoardModel& board)
{
    quilmar::ResetTileFaces(board);
}

bool LayoutsPortAdapter::BuildLayout(BoardModel& board, const CurrentLayout& layout)
{
    return quilmar::BuildLayout(board, state(layout));
}

void LayoutsPortAdapter::ShowLayoutTiles(BoardModel& board, const CurrentLayout& layout)
{
    quilmar::ShowLayoutTiles(board, state(layout));
}

} // namespace quilmar
