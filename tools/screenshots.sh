#!/usr/bin/env bash
# Takes the README's pictures of the real program on a virtual display: the main window with a
# header and a few reports, the header dialog and the ADIF dialog, each in Polish and English.
#
#   tools/screenshots.sh [PROGRAM]
#
# Without PROGRAM it builds the program in build/ first. Writes docs/main-pl.png,
# docs/main-en.png, docs/header-pl.png, docs/header-en.png, docs/adif-pl.png and
# docs/adif-en.png. Needs what the end-to-end suite needs (Xvfb, xdotool, setxkbmap,
# ImageMagick) and drives the program with the suite's own steps.
# shellcheck disable=SC2154 # find_window assigns the window ids
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
if [[ $# -ge 1 ]]; then
    E2E_APP=$(realpath "$1")
else
    cmake -S "$ROOT" -B "$ROOT/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build "$ROOT/build" --target ZORVContest_SWL
    E2E_APP="$ROOT/build/src/app/ZORVContest_SWL"
fi
[[ -x $E2E_APP ]] || {
    echo "no program at $E2E_APP" >&2
    exit 2
}
for tool in Xvfb xdotool setxkbmap import identify; do
    command -v "$tool" >/dev/null || {
        echo "missing tool: $tool" >&2
        exit 2
    }
done

E2E_WORK=$(mktemp -d "${TMPDIR:-/tmp}/zorv-shots.XXXXXX")
export E2E_APP E2E_WORK
DOCS="$ROOT/docs"

# The same clean surroundings as the end-to-end suite: Qt's own look, no settings of the user's.
unset QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE QT_SCALE_FACTOR \
    QT_SCREEN_SCALE_FACTORS QT_FONT_DPI XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME \
    XDG_STATE_HOME LANGUAGE WAYLAND_DISPLAY
export LC_ALL=C.UTF-8

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$E2E_WORK/display" \
    >"$E2E_WORK/xvfb.log" 2>&1 &
XVFB_PID=$!
for _ in $(seq 100); do
    [[ -s $E2E_WORK/display ]] && break
    kill -0 "$XVFB_PID" 2>/dev/null || break
    sleep 0.1
done
if [[ ! -s $E2E_WORK/display ]]; then
    kill "$XVFB_PID" 2>/dev/null
    echo "Xvfb did not start (see $E2E_WORK/xvfb.log)" >&2
    exit 2
fi
DISPLAY=":$(cat "$E2E_WORK/display")"
export DISPLAY
setxkbmap pl

# The suite's steps trace every command; that goes to a log, which a failure points to, and
# stays kept then.
LOG="$E2E_WORK/screenshots.log"
exec 3>&2 2>"$LOG"
set +e
# shellcheck source=../tests/e2e/lib.sh
source "$ROOT/tests/e2e/lib.sh"

finish()
{
    local status=$?
    stop_app_if_running
    kill "$XVFB_PID" 2>/dev/null
    wait "$XVFB_PID" 2>/dev/null
    if [[ $status -ne 0 ]]; then
        echo "screenshots failed: $(cat "$E2E_WORK/reason" 2>/dev/null || echo "status $status")" >&3
        echo "log: $LOG" >&3
    fi
}
trap finish EXIT

# shoot WINDOW NAME: docs/NAME.png of the window alone, once two shots in a row show the same
# pixels (the window is painted and no longer changing).
shoot()
{
    local shot="$E2E_WORK/$2.png" previous='' now end=$((SECONDS + WAIT_SECONDS))
    # Nothing hovered: the pointer goes where no window is.
    xdotool mousemove 1020 760
    while :; do
        import -window "$1" -strip "$shot" || fail "no screenshot of window $1"
        now=$(identify -format '%#' "$shot")
        [[ $now == "$previous" ]] && break
        ((SECONDS < end)) || fail "window $1 kept changing"
        previous=$now
        sleep 0.3
    done
    cp "$shot" "$DOCS/$2.png"
    echo "docs/$2.png ($(identify -format '%wx%h' "$shot"), $(($(stat -c %s "$shot") / 1024)) KB)"
}

click_polish() { click "$MAIN" 24 384 57 17; }
click_english() { click "$MAIN" 24 400 57 17; }
click_header() { click "$MAIN" 160 16 153 33; }

start_app
focus "$MAIN"

# The header dialog opens in Polish when the used call is left.
type_text 'sp9abc'
key Tab
find_window header "$HEADER_TITLE"
focus "$header"
click "$header" 24 112 369 21 # name
type_text 'Łukasz Żółć-Ślęzak'
key Tab
type_text 'sp9abc@example.org'
key Tab
type_text 'ul. Długa 5'
key Tab
type_text 'Kraków'
key Tab
type_text 'Polska'
key Tab
type_text 'Pierwszy nasłuch w ZORV.'
key Return
type_text 'Dziękuję, do usłyszenia!'
click "$header" 24 280 369 21 # operators
type_text 'SP9ABC'
click "$header" 24 112 369 21 # the cursor back in the name, as after opening
shoot "$header" header-pl

# Cancel keeps what was typed; the header button shows it again, in the language chosen now.
click "$header" 416 384 89 41 # Anuluj
wait_window_gone "$HEADER_TITLE"
focus "$MAIN"
click_english
click_header
find_window header '^Cabrillo Header$'
focus "$header"
shoot "$header" header-en
click "$header" 416 320 89 41 # OK
wait_window_gone '^Cabrillo Header$'
focus "$MAIN"

click_date
replace_text 2003-12-31
click_time
replace_text 23:58
key Tab
add_report sp5aa ok1abc 1
key Page_Up
add_report dl1abc sp6xyz 2
key Page_Up alt+b
add_report g4abc ea3xyz 3
key alt+m
add_report ua3abc yu1xyz 4
key Page_Up alt+b
add_report vp2v/sp9abc ha5xyz 5
shoot "$MAIN" main-en

click_adif
find_window adif '^ADIF file$'
focus "$adif"
click "$adif" 16 64 17 17 # the frequency box, checked
shoot "$adif" adif-en
click "$adif" 368 64 121 25 # Exit
wait_window_gone '^ADIF file$'
find_window MAIN "$MAIN_TITLE"
focus "$MAIN"

click_polish
focus "$MAIN"
click "$MAIN" 24 144 105 21 # the cursor back in Call 1
shoot "$MAIN" main-pl

click_adif
find_window adif "$ADIF_TITLE"
focus "$adif"
shoot "$adif" adif-pl
click "$adif" 368 64 121 25 # Powrót
wait_window_gone "$ADIF_TITLE"
find_window MAIN "$MAIN_TITLE"

# The log is only for the pictures: Exit, and No to saving it.
focus "$MAIN"
click_exit
answer_box '^Uwaga$' n
expect_exit 0
rm -rf "$E2E_WORK"
