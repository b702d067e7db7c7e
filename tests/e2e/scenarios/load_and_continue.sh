# A log written earlier is loaded and continued: the last report restores band, mode, date and
# time, Page Up steps on from there, and the file saved under a new name holds the old lines
# unchanged with the new report before "END-OF-LOG:".
# shellcheck source=../lib.sh
source "$(dirname "$0")/../lib.sh"

old_lines=(
    'START-OF-LOG: 2.0'
    'CONTEST: ZORV CONTEST'
    'CALLSIGN: N0CALL'
    'CATEGORY: SWL'
    'CLAIMED-SCORE: 12'
    'NAME: Zdzisław Łoś'
    'E-MAIL: n0call@example.org'
    'ADDRESS: ul. Źródlana 3'
    'ADDRESS: Łódź'
    'ADDRESS: Polska'
    'OPERATORS: '
    "SOAPBOX: Generated for ZORV Contest by TAVRIN's software"
    'QSO:  7000 PH 2003-04-05 1459 SP5AA                    OK1XYZ        59      12'
    'QSO: 14000 CW 2003-04-05 1507 DL1ABC                   UA3DEF        599     13'
)
windows_lines "${old_lines[@]}" 'END-OF-LOG:' >"$E2E_WORK/n0call.cbr"

start_app
focus "$MAIN"
click_load
open_file "$E2E_WORK/n0call.cbr"
focus "$MAIN"

# The cursor is in Call 1; 15:07 stepped twice is 15:09, and CW brings the report 599.
key Page_Up Page_Up
add_report g4abc ve3xyz 14
save_log "$E2E_WORK/continued.cbr"

windows_lines "${old_lines[@]}" \
    'QSO: 14000 CW 2003-04-05 1509 G4ABC                    VE3XYZ        599     14' \
    'END-OF-LOG:' >"$E2E_WORK/expected.cbr"
same_file "$E2E_WORK/expected.cbr" "$E2E_WORK/continued.cbr"
cmp -s "$E2E_WORK/n0call.cbr" <(windows_lines "${old_lines[@]}" 'END-OF-LOG:') ||
    fail "the loaded file was changed"

close_window "$MAIN"
expect_exit 0
