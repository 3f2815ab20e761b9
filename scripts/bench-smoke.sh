#!/usr/bin/env bash
# Runs every benchmark binary of the build once, briefly and headless, so that
# a benchmark that hangs, crashes, asserts or stops with an error fails CI.
# The figures are printed but not judged: the machine is shared and the runs
# are too short to mean anything.
#   scripts/bench-smoke.sh [BUILD_DIR]   (default: build)
# Every executable in BUILD_DIR/bench named *_bench is run, whoever added it.
# BENCH_SMOKE_TIMEOUT: seconds each binary may take (default 300);
# BENCH_SMOKE_JOBS: how many run at once (default 3).
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build}
limit=${BENCH_SMOKE_TIMEOUT:-300}
export QT_QPA_PLATFORM=offscreen
export QT_AUDIO_BACKEND=none

shopt -s nullglob
benches=()
for bin in "$build"/bench/*_bench; do
    [[ -f "$bin" && -x "$bin" ]] && benches+=("$bin")
done
if ((${#benches[@]} == 0)); then
    echo "bench-smoke: no benchmark binary in $build/bench" >&2
    exit 1
fi

# Google Benchmark 1.8 and later take the minimum time with its unit; 1.7
# takes a bare number of seconds.
min_time=0.01s
if ! timeout 60 "${benches[0]}" --benchmark_min_time="$min_time" --benchmark_list_tests=true </dev/null >/dev/null 2>&1; then
    min_time=0.01
fi

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# Benchmarks work on their own copies of the programs' folders; one that
# writes into the build's (records, settings, a log-in file) fails the run.
folders() {
    local dir
    for dir in "$build/game" "$build/client"; do
        [[ -d $dir ]] && find "$dir" -printf '%p %s %T@\n'
    done | sort
}
folders >"$out/folders.before"

# One binary: its console output in NAME.log, its verdict in NAME.verdict.
smoke() {
    local bin=$1 name status=0 began=$SECONDS verdict=ok
    name=$(basename "$bin")
    timeout --kill-after=10 "$limit" "$bin" --benchmark_min_time="$min_time" \
        --benchmark_out="$out/$name.json" --benchmark_out_format=json \
        </dev/null >"$out/$name.log" 2>&1 || status=$?
    if ((status == 124 || status == 137)); then
        verdict="did not end within $limit s"
    elif ((status != 0)); then
        verdict="ended with status $status"
    elif [[ ! -s "$out/$name.json" ]]; then
        verdict="wrote no results"
    elif grep -q '"error_occurred": true' "$out/$name.json"; then
        verdict="reported an error"
    fi
    echo "$verdict" >"$out/$name.verdict"
    echo "$((SECONDS - began))" >"$out/$name.seconds"
}

# A few binaries at a time: most of the time goes in a few of them waiting
# (child processes, a media framework's thread), not in the processor.
jobs=${BENCH_SMOKE_JOBS:-3}
start=$SECONDS
running=0
for bin in "${benches[@]}"; do
    if ((running >= jobs)); then
        wait -n || true
        running=$((running - 1))
    fi
    smoke "$bin" &
    running=$((running + 1))
done
wait

failed=()
for bin in "${benches[@]}"; do
    name=$(basename "$bin")
    verdict=$(cat "$out/$name.verdict" 2>/dev/null || echo "did not run")
    echo "== $name ($(cat "$out/$name.seconds" 2>/dev/null || echo '?') s): $verdict"
    cat "$out/$name.log" 2>/dev/null || true
    [[ $verdict == ok ]] || failed+=("$name: $verdict")
done

echo "bench-smoke: ${#benches[@]} benchmark binaries in $((SECONDS - start)) s"
folders >"$out/folders.after"
if ! diff "$out/folders.before" "$out/folders.after" >"$out/folders.diff"; then
    cat "$out/folders.diff"
    failed+=("the build's program folders changed (above)")
fi
if ((${#failed[@]})); then
    printf 'bench-smoke: FAILED: %s\n' "${failed[@]}" >&2
    exit 1
fi
