# Date and time typed by hand: Page Up past midnight follows the calendar into the next month,
# and a badly formed date is refused with a box that gives the cursor back to the date field.
# Both show in the QSO lines of the saved file.
# shellcheck source=../lib.sh
source "$(dirname "$0")/../lib.sh"

start_app
give_header n0call 'Jan Kowalski' 'Polna 1' 'Poznań'

click_date
replace_text 2003-04-30
click_time
replace_text 23:59
key Tab # to Call 1
key Page_Up
add_report q1abc q2xyz 1

# Eight characters: the check refuses them and puts the cursor back.
click_date
replace_text 2003-4-5
key Tab
answer_box '^Błąd$' Return
focus "$MAIN"
# Typing goes into the date field again; Tab twice leads through the time field to Call 1.
replace_text 2003-05-02
key Tab Tab
add_report q3abc q4xyz 2
save_log "$E2E_WORK/n0call.cbr"

{
    header_lines N0CALL 'Jan Kowalski' 'Polna 1' 'Poznań'
    windows_lines \
        'QSO: 14000 PH 2003-05-01 0000 Q1ABC                    Q2XYZ         59       1' \
        'QSO: 14000 PH 2003-05-02 0000 Q3ABC                    Q4XYZ         59       2' \
        'END-OF-LOG:'
} >"$E2E_WORK/expected.cbr"
same_file "$E2E_WORK/expected.cbr" "$E2E_WORK/n0call.cbr"

click_exit
expect_exit 0
