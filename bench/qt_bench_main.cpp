// The main of the benchmarks that drive Qt widgets: one application object
// for the whole run, made before the benchmarks and gone before the
// process's static objects (an application object left to the exit
// handlers is torn down after parts of Qt it needs).

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>

int main(int argc, char* argv[])
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
