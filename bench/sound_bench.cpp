// How long the real music player holds the user-interface thread on a
// machine without a sound device: each Play and Stop call, and the events it
// leaves for the loop, for a generated track, a file that is not music and a
// missing file. The figure to look at is the longest call (max_call_ms):
// the window takes no input while a call runs.

#include "platform/mp3_player.h"
#include "platform/qt_sound_player.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>

using namespace quilmar;

namespace
{

// Runs `call` and then the events it posted, and returns the longest of the
// two in milliseconds.
template <class Call> double longestHold(Call call)
{
    QElapsedTimer clock;
    clock.start();
    call();
    const double inCall = double(clock.nsecsElapsed()) * 1e-6;
    clock.restart();
    QCoreApplication::processEvents();
    return std::max(inCall, double(clock.nsecsElapsed()) * 1e-6);
}

void MusicPlayAndStop(benchmark::State& state, const QString& path)
{
    QtMp3Player player;
    double longest = 0;
    for (auto _ : state) {
        player.setSource(path);
        longest = std::max(longest, longestHold([&] { player.Play(); }));
        longest = std::max(longest, longestHold([&] { player.Stop(); }));
    }
    state.counters["max_call_ms"] = longest;
}

QString notMusic()
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("MS0001"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write("not music at all");
    return path;
}

} // namespace

BENCHMARK_CAPTURE(MusicPlayAndStop, generated_track, QStringLiteral(QUILMAR_BENCH_DATA_DIR "/DATA/MS0001"))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK_CAPTURE(MusicPlayAndStop, not_music, notMusic())->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(MusicPlayAndStop, missing_file, QStringLiteral("/nonexistent/MS0099"))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

namespace
{

void SoundEffectPlay(benchmark::State& state, const QString& path)
{
    QtSoundPlayer effects;
    double longest = 0;
    for (auto _ : state)
        longest = std::max(longest, longestHold([&] { effects.play(path); }));
    state.counters["max_call_ms"] = longest;
}

} // namespace

BENCHMARK_CAPTURE(SoundEffectPlay, generated_sound, QStringLiteral(QUILMAR_BENCH_DATA_DIR "/DATA/FX0001"))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK_CAPTURE(SoundEffectPlay, not_a_sound, notMusic())->Unit(benchmark::kMillisecond)->Iterations(10);
