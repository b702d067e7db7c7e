# The program as a listener on Windows gets it, under Wine with real keys: setup.exe /S into a
# Wine prefix of its own, the installed program started from its folder, a header and two
# reports typed, the log saved through the real save dialog and compared byte for byte; a third
# report, the program killed, its journal's question at the next start, the log saved again;
# then the uninstaller, after which nothing of the program is left. Run by e2e-wine.sh, which
# gives E2E_SETUP (the installer) and WINEPREFIX (a prefix made for the run); E2E_APP starts
# the installed program through Wine.
# shellcheck source=../../tests/e2e/lib.sh
source "$(dirname "$0")/../../tests/e2e/lib.sh"

windows_folder() { winepath -u "$(wine cmd /c "echo %$1%" 2>/dev/null | tr -d '\r')"; }
installed=$(windows_folder LOCALAPPDATA)/Programs/ZORVContest_SWL
state=$(windows_folder LOCALAPPDATA)/zorvcontest-swl

wine "$E2E_SETUP" /S </dev/null || fail "setup.exe /S failed"
wineserver -w
[[ -f $installed/ZORVContest_SWL.exe ]] || fail "setup.exe installed no program in $installed"

# The paths the user types into the save dialog are Windows paths.
windows_path() { winepath -w "$1"; }

# The header is typed in plain ASCII: Polish letters sent by xdotool reach a Wine window only
# now and then (with both cores busy Wine took ł as l, Ł as L, even as keys sent by name). How
# the program writes them in Windows-1250 is the unit tests' to show, and they run under Wine too.
start_app
give_header 'sp9 abc' 'Lukasz Zolc' 'ul. Polna 1' 'Krakow'
add_report q1abc q2xyz 123
key alt+b # 20M -> 15M
add_report sp1a dl2b 7
save_log "$(windows_path "$E2E_WORK/log.cbr")"
first_lines=(
    'QSO: 14000 PH 2003-04-05 1500 Q1ABC                    Q2XYZ         59     123'
    'QSO: 21000 PH 2003-04-05 1500 SP1A                     DL2B          59       7'
)
{
    header_lines SP9ABC 'Lukasz Zolc' 'ul. Polna 1' 'Krakow'
    windows_lines "${first_lines[@]}" 'END-OF-LOG:'
} >"$E2E_WORK/expected.cbr"
same_file "$E2E_WORK/expected.cbr" "$E2E_WORK/log.cbr"

# A report typed after the save, and the program killed: the journal keeps it. The click on
# Save left the focus on its button; the user clicks into Call 1.
click "$MAIN" 24 144 105 21
key alt+m # SSB -> CW, report 599
add_report ok1abc/p g3x 1234567
sleep 1 # the journal is written as the report is added; the kill must not race the Add's keys
kill -9 "$APP_PID"
wait "$APP_PID" 2>/dev/null
APP_PID=
wineserver -k 2>/dev/null # what the killed process left in the Wine server goes with it
[[ -n $(find "$state" -type f 2>/dev/null) ]] || fail "no recovery journal in $state after the kill"

start_app
answer_box '^Uwaga$' Return # Tak: the unsaved reports come back
focus "$MAIN"
save_log "$(windows_path "$E2E_WORK/recovered.cbr")"
{
    header_lines SP9ABC 'Lukasz Zolc' 'ul. Polna 1' 'Krakow'
    windows_lines "${first_lines[@]}" \
        'QSO: 21000 CW 2003-04-05 1500 OK1ABC/P                 G3X           599 234567' \
        'END-OF-LOG:'
} >"$E2E_WORK/expected-recovered.cbr"
same_file "$E2E_WORK/expected-recovered.cbr" "$E2E_WORK/recovered.cbr"
click_exit
expect_exit 0 "after Exit with the recovered log saved"
wineserver -w

wine "$installed/Uninstall.exe" /S </dev/null || fail "Uninstall.exe /S failed"
wineserver -w # the uninstaller works from a copy of itself, which ends with the Wine server
[[ ! -e $installed ]] || fail "the uninstaller left $(find "$installed" | paste -sd ' ')"
[[ ! -e $state ]] || fail "the program's folder is left: $(find "$state" | paste -sd ' ')"
for key in 'HKCU\Software\QtProject' 'HKCU\Software\ZORVContest_SWL' \
    'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\ZORVContest_SWL' \
    'HKCU\Software\Classes\ZORVContest_SWL.cbr' 'HKCU\Software\Classes\.cbr'; do
    ! wine reg query "$key" >/dev/null 2>&1 || fail "the registry key $key is left"
done
