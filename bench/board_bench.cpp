// Speed of the board: the move analysis on a full board, and one tile press
// that removes a pair, with the window drawing what it changed.
#include "common/random_range.h"
#include "game/board/board_rules.h"
#include "game/shell/frm_main.h"
#include "platform/event_pump.h"
#include "platform/sound_player.h"
#include "tests/support/counting_event_pump.h"
#include "tests/support/memory_records.h"
#include "tests/support/recording_sound_player.h"
#include "tests/support/standin_layouts.h"

#include <QApplication>
#include <QTest>

#include <benchmark/benchmark.h>

#include <utility>

using namespace quilmar;

namespace
{

// Layout 110 of a built-in set: 288 tiles.
LayoutState fullLayout()
{
    LayoutState layout;
    layout.LayoutNumber = 110;
    return layout;
}

void CountAvailableMovesFullBoard(benchmark::State& state)
{
    StandInLayouts layouts;
    BoardModel board;
    const LayoutState layout = fullLayout();
    layouts.ResetTileFaces(board);
    layouts.BuildLayout(board, layout);
    layouts.ShowLayoutTiles(board, layout);
    for (auto _ : state)
        benchmark::DoNotOptimize(countAvailablePairs(board));
}
BENCHMARK(CountAvailableMovesFullBoard);

// A free pair of equal faces on the board, or {0, 0}.
std::pair<int, int> freePair(const BoardModel& board)
{
    std::array<int, FaceCount + 1> waiting{};
    for (int i = 1; i <= BoardModel::TileCount; ++i) {
        if (!board.onBoard(i) || !isTileFree(board, i))
            continue;
        const int face = board.imgTile[i].face();
        if (waiting[face] != 0)
            return {waiting[face], i};
        waiting[face] = i;
    }
    return {0, 0};
}

void TilePressRemovingAPair(benchmark::State& state)
{
    SeededRandom random(7); // the same deals at every run
    RecordingSoundPlayer sound;
    CountingEventPump pump;
    Options options;
    LayoutState layout = fullLayout();
    const QString data = qEnvironmentVariable("QUILMAR_HOME", QStringLiteral(QUILMAR_BENCH_DATA_DIR));
    MemoryRecords records;
    StandInLayouts layouts;
    FrmMain frm(FrmMainServices{random, sound, pump, Timer::Mode::Manual, ProgramFolder(data), records, layouts},
                options, layout);
    frm.loadTileSheet(dataFileName(QStringLiteral("TS"), 1));
    frm.show();
    // On an X server the window is mapped and exposed some time after show(),
    // and an unexposed window paints nothing.
    if (!QTest::qWaitForWindowExposed(&frm))
        state.SkipWithError("the main window was never exposed");
    // A new deal with a free pair (a deal may have none: the next one is
    // taken then); {0, 0} when a hundred deals had none.
    const auto deal = [&] {
        for (int tries = 0; tries < 100; ++tries) {
            frm.controller().imgbutStart_MouseUp();
            frm.render();
            QApplication::processEvents();
            if (const auto pair = freePair(frm.board()); pair.first != 0)
                return pair;
        }
        return std::pair{0, 0};
    };
    deal();
    for (auto _ : state) {
        state.PauseTiming();
        auto [first, second] = freePair(frm.board());
        if (first == 0) { // won, or no free pair left: a new deal
            std::tie(first, second) = deal();
            if (first == 0) {
                state.SkipWithError("no deal had a free pair");
                break;
            }
        }
        frm.imgTile_MouseDown(first);
        QApplication::processEvents();
        sound.played.clear();
        const int tilesBefore = frm.board().TilesLeft;
        state.ResumeTiming();

        frm.imgTile_MouseDown(second); // removes the pair and draws what changed
        QApplication::processEvents(); // the repaint
        if (frm.board().TilesLeft != tilesBefore - 2) {
            state.SkipWithError("the press did not remove the pair");
            break;
        }
    }
}
BENCHMARK(TilePressRemovingAPair)->Unit(benchmark::kMicrosecond);

} // namespace
