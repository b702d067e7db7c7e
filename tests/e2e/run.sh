#!/bin/bash
# The end-to-end suite: runs every scenarios/*.sh against the real program on an Xvfb of its
# own, each in a fresh folder, and prints one line per scenario and a total.
#
#   run.sh PROGRAM CLOSE-WINDOW-HELPER [SCENARIO...]
#
# With SCENARIO names (smoke, adif_export, ...) only those run; a SCENARIO given as a path (one
# with a slash) runs that file, a scenario kept elsewhere (packaging/windows/).
# Needs Xvfb, xdotool, setxkbmap, ImageMagick (import, identify), iconv and cmp; for what a
# screen reader reads dbus-launch, the AT-SPI bus, pyatspi and Orca; for how a desktop opens a
# log GIO and the MIME and desktop-entry databases' tools. The folder
# with each scenario's files, program output and failure screenshots is kept and printed at
# the end.

set -u

if [[ $# -lt 2 ]]; then
    echo "usage: $0 PROGRAM CLOSE-WINDOW-HELPER [SCENARIO...]" >&2
    exit 2
fi
E2E_APP=$(realpath "$1")
E2E_CLOSER=$(realpath "$2")
shift 2
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
SCENARIO_SECONDS=${E2E_SCENARIO_SECONDS:-120} # longer for a slower program (under Wine)

for tool in Xvfb xdotool setxkbmap import identify iconv cmp timeout dbus-launch dbus-send \
    script orca gio update-mime-database update-desktop-database; do
    command -v "$tool" >/dev/null || {
        echo "missing tool: $tool" >&2
        exit 2
    }
done

OUT=$(mktemp -d "${TMPDIR:-/tmp}/zorv-e2e.XXXXXX")

# Nothing of the machine's desktop may reach the program: it must use xcb on our display,
# with Qt's own look and no settings of the user's.
unset QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE QT_SCALE_FACTOR \
    QT_SCREEN_SCALE_FACTORS QT_FONT_DPI XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME \
    XDG_STATE_HOME XDG_DATA_DIRS LANGUAGE WAYLAND_DISPLAY AT_SPI_BUS_ADDRESS QT_ACCESSIBILITY \
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON
export LC_ALL=C.UTF-8
# No session bus: without one, the D-Bus library would start a bus of its own for the display
# (dbus-launch --autolaunch), which outlives the program and leaves its address in the home
# folder. A scenario that needs a bus starts its own (start_accessibility_bus in lib.sh).
export DBUS_SESSION_BUS_ADDRESS=disabled:

# -displayfd picks a free display; -noreset keeps the keyboard layout set below when its
# first client leaves.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$OUT/display" \
    >"$OUT/xvfb.log" 2>&1 &
XVFB_PID=$!
trap 'kill "$XVFB_PID" 2>/dev/null; wait "$XVFB_PID" 2>/dev/null' EXIT
trap 'exit 1' INT TERM HUP
for _ in $(seq 100); do
    [[ -s $OUT/display ]] && break
    kill -0 "$XVFB_PID" 2>/dev/null || break
    sleep 0.1
done
if [[ ! -s $OUT/display ]]; then
    echo "Xvfb did not start (see $OUT/xvfb.log)" >&2
    exit 2
fi
DISPLAY=":$(cat "$OUT/display")"
export DISPLAY

# Polish letters are typed with their own keys; xdotool's remapped spare keycodes lose some.
setxkbmap pl || {
    echo "setxkbmap pl failed" >&2
    exit 2
}

export E2E_APP E2E_CLOSER
passed=0
failed=0
suite_start=$SECONDS
scenarios=()
if [[ $# -gt 0 ]]; then
    for name in "$@"; do
        if [[ $name == */* ]]; then
            scenarios+=("$(realpath "$name")")
        else
            scenarios+=("$HERE/scenarios/$name.sh")
        fi
    done
else
    scenarios=("$HERE"/scenarios/*.sh)
fi
for scenario in "${scenarios[@]}"; do
    name=$(basename "$scenario" .sh)
    export E2E_WORK="$OUT/$name"
    mkdir -p "$E2E_WORK"
    start=$SECONDS
    # timeout signals the whole process group, so a hung program goes with its scenario.
    timeout -k 10 "$SCENARIO_SECONDS" bash "$scenario" >"$E2E_WORK/scenario.log" 2>&1
    status=$?
    took=$((SECONDS - start))
    if [[ $status -eq 0 ]]; then
        passed=$((passed + 1))
        echo "PASS $name (${took} s)"
    else
        failed=$((failed + 1))
        if [[ -s $E2E_WORK/reason ]]; then
            reason=$(cat "$E2E_WORK/reason")
        elif [[ $status -eq 124 || $status -eq 137 ]]; then
            reason="killed after $SCENARIO_SECONDS s"
        else
            reason="ended with status $status"
        fi
        echo "FAIL $name (${took} s): $reason"
        echo "     log: $E2E_WORK/scenario.log, program output: $E2E_WORK/program.log"
    fi
done

echo "files: $OUT (in $((SECONDS - suite_start)) s)"
echo "$passed passed, $failed failed"
[[ $failed -eq 0 && $passed -gt 0 ]]
