#pragma once

#include "game/board/board_ports.h"
#include "game/records/history.h"
#include "game/records/records.h"
#include "platform/program_folder.h"

#include <QDate>

#include <functional>

namespace quilmar {

// The records as the play rules reach them (RecordsPort), kept in Records and
// written to the record files at once.
class BoardRecords final : public RecordsPort {
public:
    // `game` tells the game type and layout set of the game being recorded.
    BoardRecords(Records& records, const ProgramFolder& folder, std::function<RecordedGame()> game);

    // Won(n) or Lost(n) grows by one and "Won-Lost.dat" is rewritten; a
    // number outside 1 to 3000 changes and writes nothing.
    void raiseWon(int absoluteLayout) override;
    void raiseLost(int absoluteLayout) override;
    // AddHistoryEntry for the current game type and layout set.
    void AddHistoryEntry(int kind, const QString& name, const QString& rankText, int layoutNumber,
                         int score) override;
    int highScore(int gameType, int layoutNumber, int place) const override;
    // A confirmed name for a new high score: PlayerName and NewScoreRank are
    // set. With a handler set by setShowNewHighScore (the main window opening
    // the scores panel with ScoresPanel::openAfterNewHighScore, which inserts,
    // shows the new row in yellow and saves), the handler runs; without one the
    // score is inserted by the list rule and the high-score file saved here.
    void addHighScore(int gameType, int layoutNumber, int rank, const QString& name, int score) override;

    void setShowNewHighScore(std::function<void()> show) { showNewHighScore_ = std::move(show); }
    // The system date (tests fix it).
    void setToday(std::function<QDate()> today) { today_ = std::move(today); }

private:
    Records& records_;
    const ProgramFolder& folder_;
    std::function<RecordedGame()> game_;
    std::function<void()> showNewHighScore_;
    std::function<QDate()> today_ = [] { return QDate::currentDate(); };
};

} // namespace quilmar
