# A whole log typed in one run: the used call opens the header dialog, three reports are
# typed with the keyboard alone (band and mode changed with Alt+B and Alt+M), and the log is
# saved through the real save dialog. The file must be exactly what a Polish system writes.
# shellcheck source=../lib.sh
source "$(dirname "$0")/../lib.sh"

start_app
# The used call has the focus at start; its blank goes when the header is given.
give_header 'sp9 abc' 'Łukasz Żółć' 'ul. Długa 5' 'Kraków'

add_report q1abc q2xyz 123
key alt+b # 20M -> 15M
add_report sp1a dl2b 7
key alt+m # SSB -> CW, report 599
add_report ok1abc/p g3x 1234567
save_log "$E2E_WORK/log.cbr"

{
    header_lines SP9ABC 'Łukasz Żółć' 'ul. Długa 5' 'Kraków'
    windows_lines \
        'QSO: 14000 PH 2003-04-05 1500 Q1ABC                    Q2XYZ         59     123' \
        'QSO: 21000 PH 2003-04-05 1500 SP1A                     DL2B          59       7' \
        'QSO: 21000 CW 2003-04-05 1500 OK1ABC/P                 G3X           599 234567' \
        'END-OF-LOG:'
} >"$E2E_WORK/expected.cbr"
same_file "$E2E_WORK/expected.cbr" "$E2E_WORK/log.cbr"

# Saved: Exit asks nothing.
click_exit
expect_exit 0
