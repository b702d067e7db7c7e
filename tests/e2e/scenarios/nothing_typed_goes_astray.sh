# Nothing typed goes astray: Alt with a letter types nothing in the band and mode boxes; a
# correction stays open through questions left with Esc and through Save; a take-back and its
# Esc give back a half-typed report; the saved files compared byte for byte.
# shellcheck source=../lib.sh disable=SC2154 # find_window assigns the window ids
source "$(dirname "$0")/../lib.sh"

click_call1() { click "$MAIN" 24 144 105 21; }
click_number() { click "$MAIN" 258 144 73 21; }
click_add() { click "$MAIN" 432 72 81 103; }
# With the list scrolled to its end, its last row.
click_last_row() { click "$MAIN" 16 356 577 14; }

start_app
give_header n0call 'Jan Kowalski' 'Polna 1' 'Poznań'
add_report sp5aa dl1abc 1

# Alt+B at the end of the band's text and Alt+M at the end of the mode's: nothing is typed, the
# next report is still 20M SSB.
click "$MAIN" 152 80 73 21
key End alt+b
click "$MAIN" 240 80 73 21
key End alt+m
focus "$MAIN"
click_call1
add_report ok1xy g3zzz 2

# A report half typed, then SP5AA taken back and its Call 2 changed.
click_call1
type_text ua3
key Return
type_text yu1
click_last_row
key Up
key Return
key Return
key ctrl+a
type_text dl2abc

# Exit, closing and Load, each left with Esc on its question, and a Save: the correction stays.
click_exit
answer_box '^Uwaga$' Escape
expect_running "after Esc on the Exit question"
focus "$MAIN"
close_window "$MAIN"
answer_box '^Uwaga$' Escape
expect_running "after Esc on the closing question"
focus "$MAIN"
click_load
answer_box '^Uwaga$' Escape
focus "$MAIN"
save_log "$E2E_WORK/while-correcting.cbr"

# Replace: the corrected line takes SP5AA's place, and the half-typed report comes back.
click_add
click_number
type_text 3
key Return

# Another half-typed report, a take-back and Esc: the report comes back again.
click_call1
type_text sp9
key Return
type_text ok2
click_last_row
key Return
key Escape
click_number
type_text 4
key Return
save_log "$E2E_WORK/n0call.cbr"

header_lines N0CALL 'Jan Kowalski' 'Polna 1' 'Poznań' >"$E2E_WORK/header"
{
    cat "$E2E_WORK/header"
    windows_lines \
        'QSO: 14000 PH 2003-04-05 1500 SP5AA                    DL1ABC        59       1' \
        'QSO: 14000 PH 2003-04-05 1500 OK1XY                    G3ZZZ         59       2' \
        'END-OF-LOG:'
} >"$E2E_WORK/expected-while-correcting.cbr"
same_file "$E2E_WORK/expected-while-correcting.cbr" "$E2E_WORK/while-correcting.cbr"
{
    cat "$E2E_WORK/header"
    windows_lines \
        'QSO: 14000 PH 2003-04-05 1500 SP5AA                    DL2ABC        59       1' \
        'QSO: 14000 PH 2003-04-05 1500 OK1XY                    G3ZZZ         59       2' \
        'QSO: 14000 PH 2003-04-05 1500 UA3                      YU1           59       3' \
        'QSO: 14000 PH 2003-04-05 1500 SP9                      OK2           59       4' \
        'END-OF-LOG:'
} >"$E2E_WORK/expected.cbr"
same_file "$E2E_WORK/expected.cbr" "$E2E_WORK/n0call.cbr"
click_exit
expect_exit 0 "after Exit with the log saved"
expect_home_without_files
