#include "client/rooms/room_careful_play.h"
#include "client/rooms/room_layouts.h"
#include "client/rooms/room_level_play.h"
#include "common/random_range.h"
#include "platform/program_folder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

// Start-up reads both room layout files and sums the layout bytes before the
// log-in window takes input: this is what the player waits for.
static void BM_LoadAndCheckLayouts(benchmark::State& state)
{
    const quilmar::ProgramFolder folder(QStringLiteral(QUILMAR_CLIENT_DATA_DIR));
    auto layouts = std::make_unique<quilmar::RoomLayouts>();
    for (auto _ : state) {
        quilmar::LoadLayouts(folder, *layouts);
        if (quilmar::LayoutByteSum(*layouts) != quilmar::ExpectedLayoutSum) {
            state.SkipWithError("the shipped room layouts are not intact");
            break;
        }
    }
}
BENCHMARK(BM_LoadAndCheckLayouts)->Unit(benchmark::kMillisecond);

static void BM_LayoutByteSum(benchmark::State& state)
{
    const quilmar::ProgramFolder folder(QStringLiteral(QUILMAR_CLIENT_DATA_DIR));
    auto layouts = std::make_unique<quilmar::RoomLayouts>();
    quilmar::LoadLayouts(folder, *layouts);
    for (auto _ : state)
        benchmark::DoNotOptimize(quilmar::LayoutByteSum(*layouts));
}
BENCHMARK(BM_LayoutByteSum)->Unit(benchmark::kMicrosecond);

// Every shipped level dealt with a fixed seed, as the room's deal does, and
// cleared by the simple player with free pairs and the Shuffle tool. Reports
// how many levels the simple player cleared and the Shuffles they took (each
// figure named for that player); a level left uncleared fails the run.
static void BM_PlayEveryShippedLevel(benchmark::State& state)
{
    const quilmar::ProgramFolder folder(QStringLiteral(QUILMAR_CLIENT_DATA_DIR));
    auto layouts = std::make_unique<quilmar::RoomLayouts>();
    quilmar::LoadLayouts(folder, *layouts);
    constexpr int MaxShuffles = 60;
    int cleared = 0, shuffles = 0, mostShuffles = 0, firstUncleared = 0;
    for (auto _ : state) {
        cleared = shuffles = mostShuffles = firstUncleared = 0;
        for (int L = 1; L <= quilmar::RoomLevelCount; ++L) {
            quilmar::SeededRandom random(static_cast<std::uint32_t>(L) * 7u + 1u);
            const quilmar::PlayedLevel played =
                quilmar::PlayDealtLevel(quilmar::LevelTiles(layouts->level(L)), random, MaxShuffles);
            if (played.cleared)
                ++cleared;
            else if (firstUncleared == 0)
                firstUncleared = L;
            shuffles += played.shuffles;
            mostShuffles = std::max(mostShuffles, played.shuffles);
        }
    }
    state.counters["simple_levels_cleared"] = cleared;
    state.counters["simple_shuffles_per_level"] = static_cast<double>(shuffles) / quilmar::RoomLevelCount;
    state.counters["simple_most_shuffles"] = mostShuffles;
    if (firstUncleared != 0)
        state.SkipWithError(("level " + std::to_string(firstUncleared) + " was not cleared").c_str());
}
BENCHMARK(BM_PlayEveryShippedLevel)->Unit(benchmark::kMillisecond)->Iterations(1);

namespace
{

// What a player meets in the shipped levels: per level, how many of its
// deals the careful player (who sees only the faces on screen) cleared
// without a Shuffle, and the Shuffles the simple player needed on the same
// deals.
struct ClearanceSurvey {
    int dealsPerLevel = 0;
    std::vector<int> cleared = std::vector<int>(quilmar::RoomLevelCount, 0);
    std::vector<int> shuffles = std::vector<int>(quilmar::RoomLevelCount, 0);
};

// The seeds of the survey's deals: none of them a deal the generator played.
constexpr std::uint32_t SurveySeed = 0xBE7C0000u;
constexpr int SimplePlayerShuffles = 60;
// The machine is shared: the survey keeps to three threads.
constexpr int SurveyThreads = 3;

ClearanceSurvey surveyShippedLevels(const quilmar::RoomLayouts& layouts, int dealsPerLevel)
{
    ClearanceSurvey survey;
    survey.dealsPerLevel = dealsPerLevel;
    std::atomic<int> next{1};
    auto work = [&] {
        for (int L = next++; L <= quilmar::RoomLevelCount; L = next++) {
            const quilmar::RoomLevel tiles = quilmar::LevelTiles(layouts.level(L));
            const quilmar::RoomLevelSight sight(tiles);
            const std::uint32_t seed = SurveySeed + static_cast<std::uint32_t>(L);
            for (int d = 0; d < dealsPerLevel; ++d) {
                quilmar::SeededRandom careful(quilmar::ClearanceDealSeed(seed, d));
                if (quilmar::PlayDealtLevelCarefully(sight, careful))
                    ++survey.cleared[static_cast<std::size_t>(L - 1)];
                quilmar::SeededRandom simple(quilmar::ClearanceDealSeed(seed, d));
                survey.shuffles[static_cast<std::size_t>(L - 1)] +=
                    quilmar::PlayDealtLevel(tiles, simple, SimplePlayerShuffles).shuffles;
            }
        }
    };
    std::vector<std::thread> helpers;
    for (int t = 1; t < SurveyThreads; ++t)
        helpers.emplace_back(work);
    work();
    for (std::thread& helper : helpers)
        helper.join();
    return survey;
}

} // namespace

// Every shipped level dealt ten times as the room deals, with seeds other
// than the generator's: the share of the deals that the careful player, who
// sees only the faces on screen, clears without a Shuffle (its mean over the
// levels, the tenth percentile and the lowest, and a histogram of the levels
// by deals cleared), and the Shuffles the simple player needs on the same
// deals; each figure is named for the player that made it. The whole pass runs once, whatever the minimum time asked
// for. A mean under KeptMeanPercent or a level under LowestPercent fails the run: the generator's rules for
// telling levels apart push it towards narrower floors, which a careful player clears less often, and a change
// that gives away part of the share shows here.
constexpr double KeptMeanPercent = 89.5;
constexpr double LowestPercent = 30;
static void BM_ClearanceOfEveryShippedLevel(benchmark::State& state)
{
    const quilmar::ProgramFolder folder(QStringLiteral(QUILMAR_CLIENT_DATA_DIR));
    auto layouts = std::make_unique<quilmar::RoomLayouts>();
    quilmar::LoadLayouts(folder, *layouts);
    ClearanceSurvey survey;
    for (auto _ : state)
        survey = surveyShippedLevels(*layouts, static_cast<int>(state.range(0)));

    const int deals = survey.dealsPerLevel;
    std::vector<int> byCleared(static_cast<std::size_t>(deals + 1), 0);
    long long cleared = 0, shuffles = 0;
    for (int L = 0; L < quilmar::RoomLevelCount; ++L) {
        ++byCleared[static_cast<std::size_t>(survey.cleared[static_cast<std::size_t>(L)])];
        cleared += survey.cleared[static_cast<std::size_t>(L)];
        shuffles += survey.shuffles[static_cast<std::size_t>(L)];
    }
    std::vector<int> sorted = survey.cleared;
    std::sort(sorted.begin(), sorted.end());
    const double share = 100.0 / deals;
    const double mean = share * static_cast<double>(cleared) / quilmar::RoomLevelCount;
    const double tenth = share * sorted[sorted.size() / 10];
    const double lowest = share * sorted.front();
    const double simpleShuffles =
        static_cast<double>(shuffles) / (static_cast<double>(quilmar::RoomLevelCount) * deals);

    std::printf("%d levels x %d deals, cleared without a Shuffle by the careful player: mean %.1f %%, "
                "10th percentile %.0f %%, lowest %.0f %%; the simple player's Shuffles: %.2f a deal\n",
                quilmar::RoomLevelCount, deals, mean, tenth, lowest, simpleShuffles);
    for (int n = deals; n >= 0; --n) {
        const int levels = byCleared[static_cast<std::size_t>(n)];
        std::printf("  careful player, %2d of %d cleared: %4d levels %s\n", n, deals, levels,
                    std::string(static_cast<std::size_t>((levels + 24) / 25), '#').c_str());
    }
    state.counters["careful_cleared_mean_pct"] = mean;
    state.counters["careful_cleared_p10_pct"] = tenth;
    state.counters["careful_cleared_lowest_pct"] = lowest;
    state.counters["simple_shuffles_per_deal"] = simpleShuffles;
    if (mean < KeptMeanPercent || lowest < LowestPercent)
        state.SkipWithError("the levels are harder than a careful player should meet");
}
BENCHMARK(BM_ClearanceOfEveryShippedLevel)->Arg(10)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
