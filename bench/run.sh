#!/usr/bin/env bash
# Builds the benchmarks (Release, in build-bench) and runs every one of them: the Google
# Benchmark suites, the start-up comparison and the comparison with the trustedqsl reader. The
# raw results go to build-bench/bench-results/; the table of medians against the goals is
# printed at the end (and kept there as table.md).
#
#   bench/run.sh [REPETITIONS]        (default 5: each figure is the median of so many runs)
#
# Run it on a machine with nothing else busy: the figures are wall-clock times.
set -euo pipefail
cd "$(dirname "$0")/.."
repetitions=${1:-5}
build=build-bench
bash tools/install-deps.sh
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZORV_BUILD_BENCH=ON \
    -DZORV_BUILD_TESTS=OFF
cmake --build "$build"

out=$build/bench-results
rm -rf "$out"
mkdir -p "$out"
cat /proc/loadavg >"$out/load.txt"
export QT_QPA_PLATFORM=offscreen
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR=$runtime

gbench=(--benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true
        --benchmark_out_format=json)
"$build/bench/bench-core" "${gbench[@]}" --benchmark_out="$out/core.json"
"$build/bench/bench-calls" "${gbench[@]}" --benchmark_out="$out/calls.json"
"$build/bench/bench-window" "${gbench[@]}" --benchmark_out="$out/window.json"
"$build/bench/bench-logcheck" "${gbench[@]}" --benchmark_out="$out/logcheck.json"
bench/startup.sh "$build" 21 | tee "$out/startup.txt"
BUILD_DIR=$build bench/compare-tqsl.sh | tee "$out/tqsl.txt"

echo
python3 bench/report.py "$out" | tee "$out/table.md"
