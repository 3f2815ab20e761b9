// The game's start-up and exit as a player meets them, each run in a fresh
// process and compared with a bare Qt window (probes/bare_window.cpp):
// - FirstWindow: from starting the process to the splash's first paint,
//   against the bare window's first paint (minimum of the runs, and their ratio);
// - PeakMemory: the most memory held resident (VmHWM) once the main window
//   is up, against the bare window of the same size;
// - ExitTime: from the close label's click to the end of the process, with
//   the music playing;
// - ClientFirstWindow: from starting the online client to its log-in
//   window's first paint (after its update check, refused at once) and to
//   its event loop's first wait for input after that paint, with the
//   start-up's work done and the window drawn, both against the bare
//   window's first paint, and the peak resident memory at that wait (the
//   log-in window up).
// Other work on the machine adds to the times: the minimum of the runs is
// the figure to compare. The probes run on the platform this benchmark runs
// on (offscreen unless QT_QPA_PLATFORM says otherwise).

#include "program_folder_copy.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <limits>
#include <optional>

namespace
{

constexpr int ChildTimeoutMs = 60000;

// A throw-away program folder of the game (program_folder_copy.h).
ProgramFolderCopy gameFolderCopy()
{
    return ProgramFolderCopy(qEnvironmentVariable("QUILMAR_HOME", QStringLiteral(QUILMAR_BENCH_DATA_DIR)));
}

struct ChildRun {
    QByteArray line;      // the probe's report
    double untilLine = 0; // seconds from the start of the process to the report
    double afterLine = 0; // seconds from the report to the end of the process
};

std::optional<ChildRun> runProbe(const QString& program, const QStringList& arguments)
{
    QProcess child;
    child.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    child.start(program, arguments);
    while (!child.canReadLine())
        if (!child.waitForReadyRead(ChildTimeoutMs))
            return std::nullopt;
    ChildRun run;
    run.line = child.readLine().trimmed();
    run.untilLine = double(clock.nsecsElapsed()) * 1e-9;
    if (!child.waitForFinished(ChildTimeoutMs)) {
        child.kill();
        child.waitForFinished();
        return std::nullopt;
    }
    run.afterLine = double(clock.nsecsElapsed()) * 1e-9 - run.untilLine;
    return run;
}

// The size after the first word of a probe's report ("peak 41234"), in MiB.
double peakMiB(const QByteArray& line)
{
    return line.mid(line.indexOf(' ') + 1).toDouble() / 1024.0;
}

void FirstWindow(benchmark::State& state)
{
    ProgramFolderCopy folder = gameFolderCopy();
    double bareMin = std::numeric_limits<double>::max(), splashMin = bareMin;
    for (auto _ : state) {
        const auto bare = runProbe(QStringLiteral(BARE_WINDOW_PROBE), {QStringLiteral("shown")});
        const auto splash = runProbe(QStringLiteral(GAME_PROBE), {QStringLiteral("splash"), folder.path()});
        if (!bare || !splash) {
            state.SkipWithError("a probe did not report");
            return;
        }
        bareMin = std::min(bareMin, bare->untilLine);
        splashMin = std::min(splashMin, splash->untilLine);
        state.SetIterationTime(splash->untilLine);
    }
    state.counters["bare_min_ms"] = bareMin * 1e3;
    state.counters["splash_min_ms"] = splashMin * 1e3;
    state.counters["splash_per_bare"] = splashMin / bareMin;
}
BENCHMARK(FirstWindow)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

// A throw-away program folder of the online client (program_folder_copy.h),
// with an update server on a loopback port where nothing listens.
struct ClientFolderCopy {
    ClientFolderCopy()
    {
        QFile ini(copy.filePath(QStringLiteral("Quilmar-Online.ini")));
        if (ini.open(QIODevice::WriteOnly))
            ini.write("[Server]\nUpdateServer=http://127.0.0.1:1/\n");
    }
    ProgramFolderCopy copy{QStringLiteral(QUILMAR_BENCH_CLIENT_DIR)};
};

void ClientFirstWindow(benchmark::State& state)
{
    ClientFolderCopy client;
    double bareMin = std::numeric_limits<double>::max(), logInMin = bareMin, idleMin = bareMin;
    double idleMiB = 0;
    for (auto _ : state) {
        const auto bare = runProbe(QStringLiteral(BARE_WINDOW_PROBE), {QStringLiteral("shown")});
        const auto logIn = runProbe(QStringLiteral(CLIENT_PROBE), {QStringLiteral("login"), client.copy.path()});
        const auto idle = runProbe(QStringLiteral(CLIENT_PROBE), {QStringLiteral("idle"), client.copy.path()});
        if (!bare || !logIn || logIn->line != "shown" || !idle || !idle->line.startsWith("idle ")) {
            state.SkipWithError("a probe did not report its first window");
            return;
        }
        bareMin = std::min(bareMin, bare->untilLine);
        logInMin = std::min(logInMin, logIn->untilLine);
        idleMin = std::min(idleMin, idle->untilLine);
        idleMiB = std::max(idleMiB, peakMiB(idle->line));
        state.SetIterationTime(logIn->untilLine);
    }
    state.counters["bare_min_ms"] = bareMin * 1e3;
    state.counters["login_min_ms"] = logInMin * 1e3;
    state.counters["login_per_bare"] = logInMin / bareMin;
    state.counters["idle_min_ms"] = idleMin * 1e3;
    state.counters["idle_per_bare"] = idleMin / bareMin;
    state.counters["login_MiB"] = idleMiB;
}
BENCHMARK(ClientFirstWindow)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(15);

void PeakMemory(benchmark::State& state)
{
    ProgramFolderCopy folder = gameFolderCopy();
    for (auto _ : state) {
        const auto bare = runProbe(QStringLiteral(BARE_WINDOW_PROBE), {QStringLiteral("peak")});
        const auto game = runProbe(QStringLiteral(GAME_PROBE), {QStringLiteral("main"), folder.path()});
        if (!bare || !game || !bare->line.startsWith("peak ") || !game->line.startsWith("peak ")) {
            state.SkipWithError("a probe did not report its peak");
            return;
        }
        state.SetIterationTime(game->untilLine);
        state.counters["bare_MiB"] = peakMiB(bare->line);
        state.counters["game_MiB"] = peakMiB(game->line);
    }
}
BENCHMARK(PeakMemory)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

void ExitTime(benchmark::State& state)
{
    double exitMin = std::numeric_limits<double>::max();
    for (auto _ : state) {
        ProgramFolderCopy folder = gameFolderCopy(); // a new settings file at each run
        const auto game = runProbe(QStringLiteral(GAME_PROBE), {QStringLiteral("exit"), folder.path()});
        if (!game || game->line != "closing") {
            state.SkipWithError("the game probe did not close");
            return;
        }
        exitMin = std::min(exitMin, game->afterLine);
        state.SetIterationTime(game->afterLine);
    }
    state.counters["exit_min_ms"] = exitMin * 1e3;
}
BENCHMARK(ExitTime)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

} // namespace
