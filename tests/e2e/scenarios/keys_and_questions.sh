# Keys and questions as the user's fingers expect them: Alt with a letter types nothing, AltGr
# types its Polish letter, and Esc on a question cancels the action that asked it, so an
# unsaved log is never dropped without a Yes or a No.
# shellcheck source=../lib.sh disable=SC2154 # find_window assigns the window ids
source "$(dirname "$0")/../lib.sh"

start_app
focus "$MAIN"
type_text n0call
key Tab
find_window header "$HEADER_TITLE"
focus "$header"
click "$header" 24 112 369 21 # name
type_text 'Pawe'
key ISO_Level3_Shift+l # AltGr+L on the Polish keyboard: ł
type_text ' Nowak'
key Tab Tab
type_text 'Polna 1'
click "$header" 416 320 89 41 # OK
wait_window_gone "$HEADER_TITLE"
focus "$MAIN"

# Alt+X in Call 1 types nothing.
type_text sp
key alt+x
type_text 5aa
key Return
type_text dl1abc
key Return
type_text 1
key Return

# Esc on the Exit question, on the closing question and on the Load question: the program
# stays, with its log, and Load opens no file dialog.
click_exit
answer_box '^Uwaga$' Escape
expect_running "after Esc on the Exit question"
expect_shown "$MAIN_TITLE"
close_window "$MAIN"
answer_box '^Uwaga$' Escape
expect_running "after Esc on the closing question"
expect_shown "$MAIN_TITLE"
focus "$MAIN"
click_load
answer_box '^Uwaga$' Escape
sleep 0.5
expect_not_shown "$OPEN_DIALOG_TITLE"
expect_no_new_files ""

focus "$MAIN"
save_log "$E2E_WORK/n0call.cbr"
{
    header_lines N0CALL 'Paweł Nowak' 'Polna 1' ''
    windows_lines \
        'QSO: 14000 PH 2003-04-05 1500 SP5AA                    DL1ABC        59       1' \
        'END-OF-LOG:'
} >"$E2E_WORK/expected.cbr"
same_file "$E2E_WORK/expected.cbr" "$E2E_WORK/n0call.cbr"
click_exit
expect_exit 0 "after Exit with the log saved"
expect_home_without_files
