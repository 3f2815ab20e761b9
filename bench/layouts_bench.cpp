#include "game/layouts/layout_builder.h"
#include "game/layouts/layout_group.h"
#include "game/layouts/layout_tables.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace quilmar;

namespace
{

// A built-in set whose every layout fills rows of fourteen, ten rows a layer.
QByteArray gridTables()
{
    std::vector<LayoutPlaces> layouts(LayoutsPerSet + 1);
    for (int layout = 1; layout <= LayoutsPerSet; ++layout)
        for (int i = 0; i < GroupTileCount(GetLayoutGroup(layout)); ++i)
            layouts[layout].push_back({1 + 2 * (i % 14), 2 * ((i / 14) % 10), 1 + i / 140});
    return EncodeBuiltInTables(layouts);
}

} // namespace

// The deal's part of the layouts: faces, then the 288-tile build.
static void BM_ResetAndBuild288(benchmark::State& run)
{
    auto state = std::make_unique<LayoutState>();
    LoadLayoutTables(*state, 0, gridTables());
    state->LayoutNumber = 115;
    auto board = std::make_unique<BoardModel>();
    for (auto _ : run) {
        ResetTileFaces(*board);
        board->NextSlot = 1;
        board->Grid.clear();
        if (!BuildLayout(*board, *state)) {
            run.SkipWithError("layout 115 was refused");
            break;
        }
    }
}
BENCHMARK(BM_ResetAndBuild288);

// Loading and checking one built-in set's tables (124,416 bytes).
static void BM_LoadBuiltInTables(benchmark::State& run)
{
    auto state = std::make_unique<LayoutState>();
    const QByteArray bytes = gridTables();
    for (auto _ : run)
        if (const TableLoadResult result = LoadLayoutTables(*state, 1, bytes);
            !result.loaded() || result.refusedLayouts != 0) {
            run.SkipWithError("the tables were refused");
            break;
        }
}
BENCHMARK(BM_LoadBuiltInTables);
