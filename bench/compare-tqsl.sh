#!/usr/bin/env bash
# cbr2adi beside a general-purpose Cabrillo reader: the trustedqsl library's reader (tqsl-read,
# built here from the peers folder) only reads a file and counts its QSO records; cbr2adi reads
# the same file and writes its ADIF file. Both are timed as whole processes, in turn, in the same
# run, on a file of REPORTS QSO lines in the standard template; the medians and their ratio are
# printed. Goal: cbr2adi under 0.25 of tqsl-read's time.
#
#   bench/compare-tqsl.sh [PEERS_DIR]
#
# PEERS_DIR holds tqsl-read.c and gen-standard.py; by default the "shared/peers" folder beside
# the repository. RUNS (default 11), REPORTS (default 100000) and BUILD_DIR (default build-bench)
# come from the environment. Installs the Debian package trustedqsl when it is missing.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
peers=$(cd "${1:-$repo/../shared/peers}" && pwd)
runs=${RUNS:-11}
reports=${REPORTS:-100000}
build=${BUILD_DIR:-$repo/build-bench}
for f in tqsl-read.c gen-standard.py; do
    [ -f "$peers/$f" ] || { echo "no $f in $peers" >&2; exit 1; }
done

if ! dpkg-query -W -f='${Status}' trustedqsl 2>/dev/null | grep -q "install ok installed"; then
    sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing trustedqsl" >&2
    "${sudo[@]}" apt-get update -q >&2
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends \
        trustedqsl >&2
fi

if [ ! -x "$build/bench/cbr2adi" ]; then
    cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZORV_BUILD_BENCH=ON \
        -DZORV_BUILD_TESTS=OFF >&2
    cmake --build "$build" --target cbr2adi >&2
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cc -O2 -o "$work/tqsl-read" "$peers/tqsl-read.c" -L/usr/lib/trustedqsl -ltqsllib \
    -Wl,-rpath,/usr/lib/trustedqsl
python3 "$peers/gen-standard.py" "$reports" "$work/log.cbr"
mkdir "$work/home" # the library keeps its settings under HOME

tqsl() { HOME="$work/home" "$work/tqsl-read" "$work/log.cbr" >"$work/tqsl.out"; }
ours() { "$build/bench/cbr2adi" "$work/log.cbr" "$work/log.adi"; }

# Both must have read every record before their times mean anything.
tqsl
ours
grep -qx "records=$reports" "$work/tqsl.out" || { echo "tqsl-read: $(cat "$work/tqsl.out")" >&2; exit 1; }
records=$(grep -o "<EOR>" "$work/log.adi" | wc -l)
[ "$records" -eq "$reports" ] || { echo "cbr2adi wrote $records records" >&2; exit 1; }

elapsed_us() {
    local start=${EPOCHREALTIME//[!0-9]/}
    "$@"
    echo $((${EPOCHREALTIME//[!0-9]/} - start))
}
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

for ((i = 0; i < runs; i++)); do
    elapsed_us tqsl >>"$work/tqsl.times"
    elapsed_us ours >>"$work/ours.times"
done
tqsl_us=$(median <"$work/tqsl.times")
ours_us=$(median <"$work/ours.times")
echo "reports=$reports runs=$runs"
echo "tqsl_read_ms=$(awk -v v="$tqsl_us" 'BEGIN { printf "%.1f", v / 1000 }')"
echo "cbr2adi_ms=$(awk -v v="$ours_us" 'BEGIN { printf "%.1f", v / 1000 }')"
echo "ratio=$(awk -v a="$ours_us" -v b="$tqsl_us" 'BEGIN { printf "%.3f", a / b }')"
