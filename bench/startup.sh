#!/usr/bin/env bash
# Start-up beside a bare Qt program: starts startup-program (the program's main up to its shown
# main window) and startup-bare (a QApplication showing one empty QWidget) in turn, RUNS times
# each, offscreen, and prints the medians of the time from launch to the shown window and of
# the peak memory (maximum resident set size, from /usr/bin/time). The first start of each is a
# warm-up and is not counted.
#
#   bench/startup.sh [BUILD_DIR] [RUNS]        (defaults: build-bench, 21)
#
# Prints key=value lines; the last two are the ratios program/bare that the goal is about.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}
runs=${2:-21}
program=$build/bench/startup-program
bare=$build/bench/startup-bare
for exe in "$program" "$bare"; do
    [ -x "$exe" ] || { echo "missing $exe: build the benchmarks first (bench/run.sh)" >&2; exit 1; }
done
[ -x /usr/bin/time ] || { echo "missing /usr/bin/time (Debian package \"time\")" >&2; exit 1; }

export QT_QPA_PLATFORM=offscreen
# Qt wants a private runtime folder; a fresh one keeps its warning out of the output.
export XDG_RUNTIME_DIR=$(mktemp -d)
work=$(mktemp -d)
trap 'rm -rf "$work" "$XDG_RUNTIME_DIR"' EXIT

# One start: the launch moment goes in through the environment, the shown time comes back on
# stdout, the peak memory from /usr/bin/time.
start() {
    local exe=$1 out=$2
    local launch=${EPOCHREALTIME//[!0-9]/}
    ZORV_BENCH_LAUNCH_US=$launch /usr/bin/time -f 'maxrss_kb=%M' -o "$work/rss" "$exe" >"$work/out"
    local shown rss
    shown=$(sed -n 's/.*shown_us=\([0-9]*\).*/\1/p' "$work/out")
    rss=$(sed -n 's/^maxrss_kb=//p' "$work/rss")
    [ -n "$shown" ] && [ -n "$rss" ] || { echo "$exe gave no measurement" >&2; exit 1; }
    echo "$shown $rss" >>"$out"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

start "$program" /dev/null
start "$bare" /dev/null
for ((i = 0; i < runs; i++)); do
    start "$program" "$work/program"
    start "$bare" "$work/bare"
done

program_us=$(cut -d' ' -f1 "$work/program" | median)
bare_us=$(cut -d' ' -f1 "$work/bare" | median)
program_kb=$(cut -d' ' -f2 "$work/program" | median)
bare_kb=$(cut -d' ' -f2 "$work/bare" | median)
echo "runs=$runs"
echo "program_shown_ms=$(awk -v v="$program_us" 'BEGIN { printf "%.1f", v / 1000 }')"
echo "bare_shown_ms=$(awk -v v="$bare_us" 'BEGIN { printf "%.1f", v / 1000 }')"
echo "program_maxrss_kb=$program_kb"
echo "bare_maxrss_kb=$bare_kb"
echo "shown_ratio=$(awk -v a="$program_us" -v b="$bare_us" 'BEGIN { printf "%.2f", a / b }')"
echo "maxrss_ratio=$(awk -v a="$program_kb" -v b="$bare_kb" 'BEGIN { printf "%.2f", a / b }')"
