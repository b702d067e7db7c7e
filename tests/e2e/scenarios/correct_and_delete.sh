# A typing mistake mended without leaving the program: three reports, a dupe typed and added
# all the same, one report deleted, one corrected where it stands, one correction dropped with
# Esc; the saved file compared byte for byte.
# shellcheck source=../lib.sh
source "$(dirname "$0")/../lib.sh"

# The list box shows 12 rows of 14 pixels below its frame; with the list scrolled to its end,
# this is its last row.
click_last_row() { click "$MAIN" 16 356 577 14; }

start_app
give_header n0call 'Jan Kowalski' 'Polna 1' 'Poznań'
add_report sp5aa dl1abc 1
add_report ok1xy g3zzz 2
add_report ua3abc yu1xyz 3
# The dupe mark warns, the user adds it all the same.
add_report sp5aa ha5aaa 4

# Delete OK1XY: the last row, two up, Delete, Yes.
click_last_row
key Up Up
key Delete
answer_box '^Uwaga$' Return
focus "$MAIN"

# The list keeps the focus, on UA3ABC, which now stands where OK1XY stood: correct its number.
key Return
key Return Return # Call 1, Call 2, on to the number
key ctrl+a
type_text 33
key Return

# Take SP5AA back, change its Call 2, and drop it all with Esc.
click_last_row
key Up Up
key Return
key Return
key ctrl+a
type_text xx9xx
key Escape

# The fields are as before: the next report is added as usual.
add_report sp6x ok2y 5
save_log "$E2E_WORK/n0call.cbr"
{
    header_lines N0CALL 'Jan Kowalski' 'Polna 1' 'Poznań'
    windows_lines \
        'QSO: 14000 PH 2003-04-05 1500 SP5AA                    DL1ABC        59       1' \
        'QSO: 14000 PH 2003-04-05 1500 UA3ABC                   YU1XYZ        59      33' \
        'QSO: 14000 PH 2003-04-05 1500 SP5AA                    HA5AAA        59       4' \
        'QSO: 14000 PH 2003-04-05 1500 SP6X                     OK2Y          59       5' \
        'END-OF-LOG:'
} >"$E2E_WORK/expected.cbr"
same_file "$E2E_WORK/expected.cbr" "$E2E_WORK/n0call.cbr"
click_exit
expect_exit 0
expect_home_without_files
