#!/usr/bin/env bash
# The game's start-up figures in one run, each beside its goal:
#   InitGame (shell_bench), the splash's first paint against a bare Qt
#   window, the peak resident memory with the main window up against the
#   bare window, and the time from the close label to the end of the process
#   (startup_bench).
# Usage: bench/startup_figures.sh [BUILD_DIR]   (default: build)
# Other work on the machine adds to the times; run it on a quiet machine
# and a release build (RelWithDebInfo or Release).
set -euo pipefail

build=${1:-build}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
for program in shell_bench startup_bench; do
    if [[ ! -x "$build/bench/$program" ]]; then
        echo "$build/bench/$program is missing: build the benchmarks first" >&2
        exit 1
    fi
done

shell=$("$build/bench/shell_bench" 2>/dev/null)
startup=$("$build/bench/startup_bench" 2>/dev/null)
echo "$shell"
echo "$startup"

# A counter (name=value) of a benchmark's line.
counter() { grep "^$1/" <<<"$startup" | grep -o "$2=[0-9.e+-]*" | cut -d= -f2; }
init=$(grep '^InitGameOnGeneratedData' <<<"$shell" | awk '{print $2}')

echo
awk -v init="$init" -v bare="$(counter FirstWindow bare_min_ms)" -v splash="$(counter FirstWindow splash_min_ms)" \
    -v bareMiB="$(counter PeakMemory bare_MiB)" -v gameMiB="$(counter PeakMemory game_MiB)" \
    -v exit_ms="$(counter ExitTime exit_min_ms)" 'BEGIN {
    ratio = bare > 0 ? splash / bare : 0
    printf "InitGame          %7.1f ms                      goal < 100 ms    %s\n", init, init < 100 ? "met" : "NOT met"
    printf "Splash painted    %7.1f ms (bare %5.1f ms) x%.2f goal <= x1.5      %s\n", splash, bare, ratio, ratio <= 1.5 ? "met" : "NOT met"
    printf "Peak memory       %7.1f MiB (bare %4.1f MiB)       goal <= 40 MiB   %s\n", gameMiB, bareMiB, gameMiB <= 40 ? "met" : "NOT met"
    printf "Close to end      %7.1f ms                      goal: at once\n", exit_ms
}'
