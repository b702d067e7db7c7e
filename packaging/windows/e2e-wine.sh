#!/usr/bin/env bash
# The end-to-end case of the Windows program: runs installed_program.sh through the end-to-end
# suite (tests/e2e/run.sh, an Xvfb of its own, real keys) with the program installed by SETUP.exe
# in a Wine prefix made for the run. Run by tools/windows.sh once the installer is made.
#
#   packaging/windows/e2e-wine.sh SETUP.exe
set -euo pipefail

[ $# -eq 1 ] || { echo "usage: $0 SETUP.exe" >&2; exit 2; }
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
E2E_SETUP=$(realpath "$1")
work=$(mktemp -d "${TMPDIR:-/tmp}/zorv-wine-e2e.XXXXXX")

WINEPREFIX=$work/prefix
export WINEPREFIX WINEARCH=win64 WINEDEBUG=-all,err+module WINEDLLOVERRIDES="mscoree,mshtml="
# Only the installed folder gives the program its DLLs and plugins.
unset WINEPATH WINEQT_PLUGIN_PATH WINEQT_QPA_PLATFORM WINEQT_QPA_FONTDIR
trap 'wineserver -k 2>/dev/null || true' EXIT
wineboot --init 2>/dev/null
wineserver -w

# The suite starts the program as a command: this one starts the installed one through Wine.
installed=$(winepath -w "$(winepath -u "$(wine cmd /c 'echo %LOCALAPPDATA%' 2>/dev/null |
    tr -d '\r')")/Programs/ZORVContest_SWL/ZORVContest_SWL.exe")
cat >"$work/installed-program" <<SCRIPT
#!/bin/sh
exec wine '$installed' "\$@"
SCRIPT
chmod +x "$work/installed-program"

# The suite's helper that presses a window's close box.
cc -O2 -o "$work/close-window" "$root/tests/e2e/e2e_close_window.c" -lX11

export E2E_SETUP
# Wine starts a program more slowly than Linux, the first time above all.
export E2E_WAIT_SECONDS=60 E2E_SCENARIO_SECONDS=400
bash "$root/tests/e2e/run.sh" "$work/installed-program" "$work/close-window" \
    "$here/installed_program.sh"
