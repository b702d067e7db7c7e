# An unsaved log is never lost without a question. The close box, Yes, then Cancel in the
# save dialog: the program stays with its log, which can then be saved for real. Exit, No:
# the program ends at once and writes nothing.
# shellcheck source=../lib.sh disable=SC2154 # find_window assigns the window ids
source "$(dirname "$0")/../lib.sh"

start_app
give_header n0call 'Jan Kowalski' 'Polna 1' 'Poznań'
add_report q1abc q2xyz 1
close_window "$MAIN"
answer_box '^Uwaga$' Return # Tak, the default
find_window dialog "$SAVE_DIALOG_TITLE"
focus "$dialog"
key Escape
wait_window_gone "$SAVE_DIALOG_TITLE"
expect_running "after the save dialog was cancelled"
expect_shown "$MAIN_TITLE"
expect_no_new_files ""

focus "$MAIN"
save_log "$E2E_WORK/n0call.cbr"
{
    header_lines N0CALL 'Jan Kowalski' 'Polna 1' 'Poznań'
    windows_lines \
        'QSO: 14000 PH 2003-04-05 1500 Q1ABC                    Q2XYZ         59       1' \
        'END-OF-LOG:'
} >"$E2E_WORK/expected.cbr"
same_file "$E2E_WORK/expected.cbr" "$E2E_WORK/n0call.cbr"
click_exit
expect_exit 0 "after Exit with the log saved"

files_before=$(written_files)
start_app
give_header n0call 'Jan Kowalski' 'Polna 1' 'Poznań'
add_report q1abc q2xyz 1
click_exit
answer_box '^Uwaga$' n # Nie
expect_exit 0 "after No to the Exit question"
expect_no_new_files "$files_before"
