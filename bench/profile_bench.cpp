#include "game/records/high_scores.h"
#include "game/records/profile.h"

#include <benchmark/benchmark.h>

using namespace quilmar;

namespace
{

// Every place of every layout of game type 1 filled by twelve players in
// turn, so each player holds a hundred entries: the most the panel scans.
Records fullLists()
{
    Records records;
    int n = 0;
    for (int layout = 1; layout <= LayoutsPerSet; ++layout) {
        ScoreList* list = HighScoreList(records, 1, layout);
        for (int place = 1; place <= HighScorePlaces; ++place, ++n) {
            list->Name[static_cast<std::size_t>(place)] = QStringLiteral("player%1").arg(n % 12);
            list->Score[static_cast<std::size_t>(place)] = static_cast<std::int16_t>(1000 - place);
        }
    }
    return records;
}

RankPointList points()
{
    RankPointList table{};
    for (auto& layout : table)
        for (auto& place : layout)
            place = 5;
    return table;
}

// FillPlayerLists' name collection and sorted entries over 1200 entries.
void BM_PlayerListEntries(benchmark::State& state)
{
    const Records records = fullLists();
    for (auto _ : state)
        benchmark::DoNotOptimize(PlayerListEntries(records, 1));
}
BENCHMARK(BM_PlayerListEntries);

// A full redraw's figures: ten curves with their master scores.
void BM_TenCurves(benchmark::State& state)
{
    const Records records = fullLists();
    const RankPointList table = points();
    for (auto _ : state)
        for (int i = 0; i < 10; ++i)
            benchmark::DoNotOptimize(PlayerGraph(records, 1, QStringLiteral("player%1").arg(i), 1, table));
}
BENCHMARK(BM_TenCurves);

// One statistics column: the scan of rows 1 to 8 and the lowest-score layout.
void BM_StatisticsColumn(benchmark::State& state)
{
    const Records records = fullLists();
    const RankPointList table = points();
    const QString name = QStringLiteral("player3");
    for (auto _ : state) {
        benchmark::DoNotOptimize(PlayerStatsTexts(ComputePlayerStats(records, 1, name, table)));
        benchmark::DoNotOptimize(FindLowestScoreLayout(records, 1, name, 2));
    }
}
BENCHMARK(BM_StatisticsColumn);

} // namespace
