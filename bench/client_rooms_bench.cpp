#include "client/rooms/room_layouts.h"
#include "client/rooms/room_level_play.h"
#include "common/random_range.h"
#include "platform/program_folder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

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
// how many levels were cleared and the Shuffles they took; a level left
// uncleared fails the run.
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
    state.counters["levels_cleared"] = cleared;
    state.counters["shuffles_per_level"] = static_cast<double>(shuffles) / quilmar::RoomLevelCount;
    state.counters["most_shuffles"] = mostShuffles;
    if (firstUncleared != 0)
        state.SkipWithError(("level " + std::to_string(firstUncleared) + " was not cleared").c_str());
}
BENCHMARK(BM_PlayEveryShippedLevel)->Unit(benchmark::kMillisecond)->Iterations(1);
