#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, under the address and undefined-behaviour sanitizers,
# in build-fuzz/, and runs each for SECONDS (default 60) on a copy of its seed corpus, so the
# corpus in the repository stays as it is. Says per target how many inputs it ran and whether
# anything was found; exits non-zero when a target crashed, hung or broke one of its checks.
#
#   fuzz/run.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
targets=(fuzz_cabrillo_read fuzz_adif_record fuzz_qso_line fuzz_journal_read fuzz_cty_read
         fuzz_scp_search fuzz_log_check)

packages=(clang libclang-rt-14-dev cmake ninja-build qt6-base-dev)
missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q \
        -o DPkg::Lock::Timeout=300 --no-install-recommends "${missing[@]}"
fi

cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DZORV_BUILD_GUI=OFF -DZORV_BUILD_TESTS=OFF -DZORV_BUILD_FUZZ=ON
cmake --build build-fuzz

status=0
summary=()
for target in "${targets[@]}"; do
    work=build-fuzz/runs/$target
    rm -rf "$work"
    mkdir -p "$work/corpus" "$work/found"
    cp fuzz/corpus/"$target"/* "$work/corpus/"
    echo "Running $target for $seconds s"
    # -timeout turns an input that runs for seconds into a finding: loading must never hang.
    if build-fuzz/fuzz/"$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$work/found/" "$work/corpus" >"$work/log.txt" 2>&1; then
        result="nothing found"
    else
        result="FOUND: see $work/log.txt and $work/found/"
        status=1
    fi
    runs=$(grep -oE 'stat::number_of_executed_units: [0-9]+' "$work/log.txt" | grep -oE '[0-9]+$' ||
        grep -oE '^#[0-9]+' "$work/log.txt" | tail -n 1 | tr -d '#' || true)
    summary+=("$(printf '%-20s %12s runs  %s' "$target" "${runs:-?}" "$result")")
done

echo
printf '%s\n' "${summary[@]}"
exit $status
