#include "client/rooms/room_layouts.h"
#include "platform/program_folder.h"

#include <benchmark/benchmark.h>

#include <memory>

// Start-up reads both room layout files and sums the layout bytes before the
// log-in window takes input: this is what the player waits for.
static void BM_LoadAndCheckLayouts(benchmark::State& state)
{
    const quilmar::ProgramFolder folder(QStringLiteral(QUILMAR_CLIENT_DATA_DIR));
    auto layouts = std::make_unique<quilmar::RoomLayouts>();
    for (auto _ : state) {
        quilmar::LoadLayouts(folder, *layouts);
        const bool intact = quilmar::LayoutByteSum(*layouts) == quilmar::ExpectedLayoutSum;
        benchmark::DoNotOptimize(intact);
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
