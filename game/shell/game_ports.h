#pragma once

#include "game/board/board_ports.h"
#include "game/board/options.h"
#include "game/layouts/layout_state.h"
#include "game/records/records.h"
#include "platform/program_folder.h"

#include <functional>

namespace quilmar
{

// The board's view of the player records (RecordsPort) over the records
// subsystem: counts, history entries and high scores, each saved at once.
class RecordsPortAdapter final : public RecordsPort
{
  public:
    RecordsPortAdapter(Records& records, const ProgramFolder& folder, const Options& options, const LayoutState& layout)
        : records_(records), folder_(folder), options_(options), layout_(layout)
    {
    }

    void raiseWon(int absoluteLayout) override;
    void raiseLost(int absoluteLayout) override;
    void AddHistoryEntry(int kind, const QString& name, const QString& rankText, int layoutNumber, int score) override;
    int highScore(int gameType, int layoutNumber, int place) const override;
    // A confirmed name for a new high score: PlayerName and NewScoreRank are
    // set; the handler of setShowNewHighScore (the scores panel, which
    // inserts, shows the new row and saves) runs, or without one the score
    // is inserted by the list rule and the high-score file saved here.
    void addHighScore(int gameType, int layoutNumber, int rank, const QString& name, int score) override;
    void setShowNewHighScore(std::function<void()> show) { showNewHighScore_ = std::move(show); }

  private:
    Records& records_;
    ProgramFolder folder_;
    const Options& options_;
    const LayoutState& layout_;
    std::function<void()> showNewHighScore_;
};

// The board's view of the layouts (LayoutBuilder) over the layouts
// subsystem: random modes, names, groups, faces and the board builder. It
// serves the board whose current layout is `layout` itself (the board holds
// it as its CurrentLayout): the tables, names and random modes are read here.
class LayoutsPortAdapter final : public LayoutBuilder
{
  public:
    explicit LayoutsPortAdapter(LayoutState& layout) : layout_(layout) {}

    int RandomLayoutMode() const override { return layout_.RandomLayoutMode; }
    void chooseLayout(CurrentLayout& layout, RandomSource& random) override;
    QString LayoutName(int absoluteLayout) const override;
    int GetLayoutGroup(int layoutNumber) const override;
    int layoutTileCount(const CurrentLayout& layout) const override;
    void ResetTileFaces(BoardModel& board) override;
    bool BuildLayout(BoardModel& board, const CurrentLayout& layout) override;
    void ShowLayoutTiles(BoardModel& board, const CurrentLayout& layout) override;

  private:
    // The layouts' state of the board's current layout.
    LayoutState& state(const CurrentLayout& layout) const;

    LayoutState& layout_;
};

} // namespace quilmar
