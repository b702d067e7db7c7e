# A crash loses no typed report: the program is killed right after an Add, the next start
# offers the reports back, Save writes the file as if nothing had happened, and the start after
# that asks nothing.
# shellcheck source=../lib.sh
source "$(dirname "$0")/../lib.sh"

start_app
give_header n0call 'Jan Kowalski' 'Polna 1' 'Poznań'
add_report q1abc q2xyz 1
key alt+m
add_report sp5aa dl1abc 2
kill -9 "$APP_PID"
wait "$APP_PID" 2>/dev/null
APP_PID=

start_app
answer_box '^Uwaga$' Return # Tak: restore them
focus "$MAIN"
save_log "$E2E_WORK/n0call.cbr"
{
    header_lines N0CALL 'Jan Kowalski' 'Polna 1' 'Poznań'
    windows_lines \
        'QSO: 14000 PH 2003-04-05 1500 Q1ABC                    Q2XYZ         59       1' \
        'QSO: 14000 CW 2003-04-05 1500 SP5AA                    DL1ABC        599      2' \
        'END-OF-LOG:'
} >"$E2E_WORK/expected.cbr"
same_file "$E2E_WORK/expected.cbr" "$E2E_WORK/n0call.cbr"
click_exit
expect_exit 0 "after Exit with the restored log saved"

# Nothing is left to offer.
start_app
sleep 1
expect_not_shown '^Uwaga$'
focus "$MAIN"
click_exit
expect_exit 0 "after Exit of the run that found nothing"
expect_home_without_files
