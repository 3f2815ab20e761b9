#!/usr/bin/env bash
# Both programs' start-up figures, each beside its goal, measured offscreen
# and on an X server (a private Xvfb with a 1280 x 1024 screen, where the
# game's main window comes up full screen as on a player's desktop):
#   the game: InitGame (shell_bench), the splash's first paint against a
#   bare Qt window, the peak resident memory with the main window up, and
#   the time from the close label to the end of the process (startup_bench);
#   the online client: its log-in window's first paint and its event loop's
#   first wait for input after that paint, against the bare window, and the
#   peak resident memory at that wait (startup_bench).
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

# The goals, each named once: the verdict and the goal printed beside it
# both come from here.
init_goal_ms=100      # InitGame, under
splash_goal=1.5       # the game's splash's first paint, at most this many bare windows
game_goal_mib=40      # the game's peak with the main window up
login_goal=1.35       # the client's log-in window's first paint, in bare windows
idle_goal=2           # the client's first wait for input after that paint, in bare windows
client_goal_mib=40    # the client's peak at the log-in window

shell=$(QT_QPA_PLATFORM=offscreen "$build/bench/shell_bench" 2>/dev/null)
echo "$shell"
init=$(grep '^InitGameOnGeneratedData' <<<"$shell" | awk '{print $2}')
awk -v v="$init" -v goal="$init_goal_ms" 'BEGIN {
    printf "\nInitGame          %7.1f ms                             goal %-12s %s\n", v, "< " goal " ms", v < goal ? "met" : "NOT met"
}'

# The figures of one startup_bench run, beside their goals.
figures() {
    local startup=$1
    counter() { grep "^$1/" <<<"$startup" | grep -o "$2=[0-9.e+-]*" | cut -d= -f2; }
    awk -v bare="$(counter FirstWindow bare_min_ms)" -v splash="$(counter FirstWindow splash_min_ms)" \
        -v bareMiB="$(counter PeakMemory bare_MiB)" -v gameMiB="$(counter PeakMemory game_MiB)" \
        -v exit_ms="$(counter ExitTime exit_min_ms)" \
        -v cbare="$(counter ClientFirstWindow bare_min_ms)" -v login="$(counter ClientFirstWindow login_min_ms)" \
        -v idle="$(counter ClientFirstWindow idle_min_ms)" -v loginMiB="$(counter ClientFirstWindow login_MiB)" \
        -v splashGoal="$splash_goal" -v gameGoal="$game_goal_mib" -v loginGoal="$login_goal" \
        -v idleGoal="$idle_goal" -v clientGoal="$client_goal_mib" '
    function verdict(ok) { return ok ? "met" : "NOT met" }
    BEGIN {
        r = bare > 0 ? splash / bare : 0
        printf "Game splash       %7.1f ms (bare %5.1f ms) x%.2f       goal %-12s %s\n", splash, bare, r, "<= x" splashGoal, verdict(bare > 0 && r <= splashGoal)
        printf "Game peak memory  %7.1f MiB (bare %4.1f MiB)            goal %-12s %s\n", gameMiB, bareMiB, "<= " gameGoal " MiB", verdict(gameMiB > 0 && gameMiB <= gameGoal)
        printf "Game close to end %7.1f ms                             goal: at once\n", exit_ms
        r = cbare > 0 ? login / cbare : 0
        printf "Client log-in     %7.1f ms (bare %5.1f ms) x%.2f       goal %-12s %s\n", login, cbare, r, "<= x" loginGoal, verdict(cbare > 0 && r <= loginGoal)
        r = cbare > 0 ? idle / cbare : 0
        printf "Client first idle %7.1f ms (bare %5.1f ms) x%.2f       goal %-12s %s\n", idle, cbare, r, "<= x" idleGoal, verdict(cbare > 0 && r <= idleGoal)
        printf "Client peak memory%7.1f MiB at the log-in window       goal %-12s %s\n", loginMiB, "<= " clientGoal " MiB", verdict(loginMiB > 0 && loginMiB <= clientGoal)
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
