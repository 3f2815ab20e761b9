#pragma once

#include "game/board/board_ports.h"

#include <QString>

#include <array>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace quilmar
{

// Records kept in memory, the fake of the tests: counts, history entries and
// high-score lists as plain values, no file written.
class MemoryRecords final : public RecordsPort
{
  public:
    struct HistoryEntry {
        int kind;
        QString name;
        QString rankText;
        int layoutNumber;
        int score;
    };

    void raiseWon(int absoluteLayout) override;
    void raiseLost(int absoluteLayout) override;
    void AddHistoryEntry(int kind, const QString& name, const QString& rankText, int layoutNumber, int score) override;
    int highScore(int gameType, int layoutNumber, int place) const override;
    void addHighScore(int gameType, int layoutNumber, int rank, const QString& name, int score) override;

    // Fills a layout's list (best first) for a test.
    void setHighScores(int gameType, int layoutNumber, std::vector<int> scores);
    // The name at a place of a list, "" for an empty place.
    QString highScoreName(int gameType, int layoutNumber, int place) const;

    std::array<std::int16_t, 3001> Won{};
    std::array<std::int16_t, 3001> Lost{};
    int saves = 0; // SaveWonLost calls
    std::vector<HistoryEntry> history;

  private:
    struct List {
        std::array<int, 11> scores{};
        std::array<QString, 11> names;
    };
    std::map<std::pair<int, int>, List> lists_;
};

} // namespace quilmar
