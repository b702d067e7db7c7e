#!/usr/bin/env bash
# Installs and uninstalls the program under Wine, in a Wine prefix of its own made for the run,
# and checks what each leaves: the files, the Start menu entry and the registry keys. Run by
# tools/windows.sh after the unit tests.
#
#   packaging/windows/check-installer.sh SETUP.exe FOLDER ZIP PROBE.exe [ARGUMENT...]
#
# FOLDER is the folder laid out by deploy.sh that SETUP.exe and ZIP were made of. PROBE.exe
# (layout-probe.cpp) is run from the installed folder: Qt must find its Polish texts there.
# The installed program is then run with the ARGUMENTs and must end with status 0; nothing but
# the installed folder gives it its DLLs.
set -euo pipefail

[ $# -ge 4 ] || { echo "usage: $0 SETUP.exe FOLDER ZIP PROBE.exe [ARGUMENT...]" >&2; exit 2; }
setup=$1
folder=$(cd "$2" && pwd)
zip=$3
probe=$4
shift 4

failures=0
pass() { printf 'PASS   %s\n' "$*"; }
fail() { printf 'FAIL   %s\n' "$*"; failures=$((failures + 1)); }
check() { # check DESCRIPTION COMMAND...
    local description=$1
    shift
    if "$@"; then pass "$description"; else fail "$description"; fi
}

files_of() { (cd "$1" && find . -type f ! -path ./Uninstall.exe | LC_ALL=C sort); }

same_files() { # every file of the folder, byte for byte, and no other
    local from=$1 to=$2 file
    diff <(files_of "$from") <(files_of "$to") || return 1
    while IFS= read -r file; do
        cmp -s "$from/$file" "$to/$file" || { echo "differs: $file"; return 1; }
    done < <(files_of "$from")
}

zip_holds_folder() {
    diff <(files_of "$folder" | sed 's|^\./||') \
        <(unzip -Z1 "$zip" | grep -v '/$' | sed 's|^[^/]*/||' | LC_ALL=C sort)
}
check "the zip holds every file of the folder under one top folder" zip_holds_folder

WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/zorv-wine.XXXXXX")
export WINEPREFIX WINEARCH=win64 WINEDEBUG=-all,err+module WINEDLLOVERRIDES="mscoree,mshtml="
# Only the installed folder gives the program its DLLs and plugins.
unset WINEPATH WINEQT_PLUGIN_PATH
trap 'wineserver -k 2>/dev/null || true; rm -rf "$WINEPREFIX"' EXIT
wineboot --init 2>/dev/null
wineserver -w

windows_folder() { winepath -u "$(wine cmd /c "echo %$1%" 2>/dev/null | tr -d '\r')"; }
installed=$(windows_folder LOCALAPPDATA)/Programs/ZORVContest_SWL
installed_windows=$(winepath -w "$installed")
shortcut="$(windows_folder APPDATA)/Microsoft/Windows/Start Menu/Programs/ZORV Contest for SWL.lnk"
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\ZORVContest_SWL'
classes='HKCU\Software\Classes'

# The value of a registry entry, or nothing when it is not there.
registry_value() { # KEY NAME, or KEY for its default value
    local output
    if [ $# -eq 2 ]; then
        output=$(wine reg query "$1" /v "$2" 2>/dev/null) || return 0
    else
        output=$(wine reg query "$1" /ve 2>/dev/null) || return 0
    fi
    printf '%s\n' "$output" | tr -d '\r' | sed -n 's/^    [^ ].*    REG_[A-Z_]*    //p'
}
key_exists() { wine reg query "$1" >/dev/null 2>&1; }
key_gone() { ! key_exists "$1"; }
equals() { [ "$1" = "$2" ] || { printf '  got:      %s\n  expected: %s\n' "$1" "$2"; return 1; }; }
runs() { wine "$@" </dev/null; }

# Twice: the second run replaces the first through the first one's uninstaller, as an update
# would.
for run in first second; do
    check "setup /S installs ($run time)" runs "$setup" /S
    wineserver -w
done

check "every file of the folder is installed in %LOCALAPPDATA%\\Programs" \
    same_files "$folder" "$installed"
check "the uninstaller is installed with it" test -f "$installed/Uninstall.exe"
check "the Start menu entry exists" test -f "$shortcut"
check "the uninstall entry names the program" \
    equals "$(registry_value "$uninstall_key" DisplayName)" "ZORV Contest for SWL"
check "the uninstall entry runs the uninstaller" \
    equals "$(registry_value "$uninstall_key" UninstallString)" "\"$installed_windows\\Uninstall.exe\""
check "the uninstall entry has a silent form" \
    equals "$(registry_value "$uninstall_key" QuietUninstallString)" "\"$installed_windows\\Uninstall.exe\" /S"
check ".cbr files belong to the program" \
    equals "$(registry_value "$classes\\.cbr")" "ZORVContest_SWL.cbr"
check ".cbr files open with the program" \
    equals "$(registry_value "$classes\\ZORVContest_SWL.cbr\\shell\\open\\command")" \
    "\"$installed_windows\\ZORVContest_SWL.exe\" \"%1\""

probe_runs() { # from the installed folder, and gone again before the uninstaller's turn
    local status=0
    cp "$probe" "$installed/layout-probe.exe" || return 1
    runs "$installed/layout-probe.exe" || status=$?
    rm -f "$installed/layout-probe.exe"
    return "$status"
}
check "Qt finds its Polish texts in the installed folder" probe_runs
# A Windows program shows the answer to --help or --version in a message box unless told to
# write it to its standard output.
export WINEQT_COMMAND_LINE_PARSER_NO_GUI_MESSAGE_BOXES=1
check "the installed program runs from its folder${*:+ with $*}" \
    runs "$installed/ZORVContest_SWL.exe" "$@"

# A log the user saved into the program's folder is not the uninstaller's to remove.
printf 'START-OF-LOG: 3.0\r\nEND-OF-LOG:\r\n' >"$installed/own-log.cbr" || true
check "Uninstall.exe /S runs" runs "$installed/Uninstall.exe" /S
# It copies itself away and works from the copy; the copy ends with the Wine server.
wineserver -w
check "the uninstaller removes every file it installed and no other" \
    equals "$(cd "$installed" && find . | LC_ALL=C sort | paste -sd ' ')" ". ./own-log.cbr"
check "the Start menu entry is gone" test ! -e "$shortcut"
check "the uninstall entry is gone" key_gone "$uninstall_key"
check "the .cbr file type is gone" key_gone "$classes\\.cbr"
check "the program's .cbr class is gone" key_gone "$classes\\ZORVContest_SWL.cbr"

if [ "$failures" -gt 0 ]; then
    echo "$failures check(s) of the installer failed" >&2
    exit 1
fi
echo "The zip and the installer passed every check"
