#!/usr/bin/env bash
# Both programs' start-up figures, each beside its goal, measured offscreen
# and on an X server (a private Xvfb with a 1280 x 1024 screen, where the
# game's main window comes up full screen as on a player's desktop):
#   the game: InitGame (shell_bench), the splash's first paint against a
#   bare Qt window, the peak resident memory with the main window up, and
#   the time from the close label to the end of the process (startup_bench);
#   the online client: its log-in window's first paint and its event loop's
#   first wait for input against the bare window, and the peak resident
#   memory at that wait (startup_bench).
# Usage: bench/startup_figures.sh [BUILD_DIR]   (default: build)
# Other work on the machine adds to the times; run it on a quiet machine
# and a release build (RelWithDebInfo or Release).
set -euo pipefail

build=${1:-build}
for program in shell_bench startup_bench; do
    if [[ ! -x "$build/bench/$program" ]]; then
        echo "$build/bench/$program is missing: build the benchmarks first" >&2
        exit 1
    fi
done

shell=$(QT_QPA_PLATFORM=offscreen "$build/bench/shell_bench" 2>/dev/null)
echo "$shell"
init=$(grep '^InitGameOnGeneratedData' <<<"$shell" | awk '{print $2}')
printf '\nInitGame          %7.1f ms                            goal < 100 ms      %s\n' "$init" \
    "$(awk -v v="$init" 'BEGIN { print v < 100 ? "met" : "NOT met" }')"

# The figures of one startup_bench run, beside their goals.
figures() {
    local startup=$1
    counter() { grep "^$1/" <<<"$startup" | grep -o "$2=[0-9.e+-]*" | cut -d= -f2; }
    awk -v bare="$(counter FirstWindow bare_min_ms)" -v splash="$(counter FirstWindow splash_min_ms)" \
        -v bareMiB="$(counter PeakMemory bare_MiB)" -v gameMiB="$(counter PeakMemory game_MiB)" \
        -v exit_ms="$(counter ExitTime exit_min_ms)" \
        -v cbare="$(counter ClientFirstWindow bare_min_ms)" -v login="$(counter ClientFirstWindow login_min_ms)" \
        -v idle="$(counter ClientFirstWindow idle_min_ms)" -v loginMiB="$(counter ClientFirstWindow login_MiB)" 'BEGIN {
        verdict = "met"; fail = "NOT met"
        r = bare > 0 ? splash / bare : 0
        printf "Game splash       %7.1f ms (bare %5.1f ms) x%.2f       goal <= x1.5       %s\n", splash, bare, r, r <= 1.5 ? verdict : fail
        printf "Game peak memory  %7.1f MiB (bare %4.1f MiB)             goal <= 40 MiB     %s\n", gameMiB, bareMiB, gameMiB <= 40 ? verdict : fail
        printf "Game close to end %7.1f ms                            goal: at once\n", exit_ms
        r = cbare > 0 ? login / cbare : 0
        printf "Client log-in     %7.1f ms (bare %5.1f ms) x%.2f       goal <= x1.35      %s\n", login, cbare, r, r <= 1.35 ? verdict : fail
        r = cbare > 0 ? idle / cbare : 0
        printf "Client first idle %7.1f ms (bare %5.1f ms) x%.2f       goal <= x2         %s\n", idle, cbare, r, r <= 2 ? verdict : fail
        printf "Client peak memory%7.1f MiB at the log-in window        goal <= 40 MiB     %s\n", loginMiB, loginMiB <= 40 ? verdict : fail
    }'
}

offscreen=$(QT_QPA_PLATFORM=offscreen "$build/bench/startup_bench" 2>/dev/null)
echo "$offscreen"
echo
echo "Offscreen:"
figures "$offscreen"

if command -v xvfb-run >/dev/null; then
    onX=$(xvfb-run -a -s "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb "$build/bench/startup_bench" 2>/dev/null)
    echo
    echo "$onX"
    echo
    echo "On X (Xvfb, 1280 x 1024):"
    figures "$onX"
else
    echo
    echo "On X: not measured (xvfb-run is missing: Debian's xvfb package)"
fi
