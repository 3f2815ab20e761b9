// The start-up work that runs inside the splash's first one-second tick:
// InitGame on the generated data folder (main window, packs, records,
// settings, layout list and tables, tile sheet, background, dictionary), in
// a copy of the program folder so the records it writes stay there.

#include "program_folder_copy.h"

#include "game/shell/game_program.h"

#include <QCoreApplication>
#include <QPixmapCache>

#include <benchmark/benchmark.h>

#include <memory>

using namespace quilmar;

namespace
{

void InitGameOnGeneratedData(benchmark::State& state)
{
    const ProgramFolderCopy copy(qEnvironmentVariable("QUILMAR_HOME", QStringLiteral(QUILMAR_BENCH_DATA_DIR)));
    if (!copy.isValid()) {
        state.SkipWithError("no copy of the generated program folder");
        return;
    }
    const ProgramFolder folder(copy.path());
    for (auto _ : state) {
        state.PauseTiming();
        QPixmapCache::clear(); // each start draws its pictures anew, as the game's one start does
        auto program = std::make_unique<GameProgram>(folder);
        program->start(); // the splash's load
        state.ResumeTiming();
        program->startup().logoTick(); // the title, then InitGame
        state.PauseTiming();
        program.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(InitGameOnGeneratedData)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
