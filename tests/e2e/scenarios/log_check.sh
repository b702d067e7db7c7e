# The check of a log before it is sent, as a screen reader meets it: a file with planted
# problems loaded through the open dialog, F7, the problems read as the items of a list (with
# the installed hamradio-files: a call not in MASTER.SCP is a note), the notes hidden with their
# switch, then Enter on a problem: its line is selected in the main window's list, which has the
# focus, and Enter there takes the report back into the fields.
# shellcheck source=../lib.sh
source "$(dirname "$0")/../lib.sh"

[[ -s /usr/share/hamradio-files/cty.dat && -s /usr/share/hamradio-files/MASTER.SCP ]] ||
    fail "the package hamradio-files is not installed (tools/install-deps.sh installs it)"

CHECK_TITLE='^Sprawdzenie logu$'
problems='list:Problemy w logu'

# No NAME line; line 8 repeats the call of line 7 on its band and mode, line 9 has the same
# call twice and an earlier time than line 8; SP9QQQ of line 10 is in no database. The call
# data is read after the start: the check follows it when it arrives, so the items are waited
# for.
planted=(
    'START-OF-LOG: 2.0'
    'CONTEST: ZORV CONTEST'
    'CALLSIGN: N0CALL'
    'CATEGORY: SWL'
    'ADDRESS: Polna 1'
    'ADDRESS: Poznań'
    "$(qso_line 20M SSB 2003-04-05 15:00 SP9XWL DL1AB 59 1)"
    "$(qso_line 20M SSB 2003-04-05 15:05 SP9XWL SP9XWM 59 2)"
    "$(qso_line 20M CW 2003-04-05 15:03 DL1AB DL1AB 599 3)"
    "$(qso_line 40M CW 2003-04-05 15:10 SP9QQQ DL1AB 599 4)"
    'END-OF-LOG:'
)
windows_lines "${planted[@]}" >"$E2E_WORK/planted.cbr"

# wait_active TITLE: waits until the window of that title (the text, not a pattern) is the
# active one as the program sees it: a key sent before the program has taken in the focus that
# X gave it goes nowhere, F7 and Esc included.
wait_active()
{
    local end=$((SECONDS + WAIT_SECONDS))
    until atspi tree 1 2>/dev/null | grep -qF "'$1' [" &&
        atspi tree 1 2>/dev/null | grep -F "'$1' [" | grep -qw active; do
        ((SECONDS < end)) || fail "the window $1 did not become active within $WAIT_SECONDS s"
        sleep 0.2
    done
}

start_accessibility_bus
start_app
click_load
open_file "$E2E_WORK/planted.cbr"
focus "$MAIN"
wait_active 'ZORV Contest  for SWL'

key F7
check= # set by find_window
find_window check "$CHECK_TITLE"
header_problem=$(item selected,focused 'nagłówek: brak imienia i nazwiska (NAME)')
dupe=$(item - 'linia 8: duplikat linii 7 (ten sam Znak 1, pasmo i emisja)')
same_calls=$(item - 'linia 9: Znak 1 i Znak 2 są takie same')
earlier=$(item - 'linia 9: czas wcześniejszy niż w linii 8')
not_in_scp=$(item - 'linia 10: znaku SP9QQQ nie ma w bazie SCP')
expect_items "$problems" "$header_problem" "$dupe" "$same_calls" "$earlier" "$not_in_scp"
expect_object 'check box:Pokaż znaki spoza bazy SCP (tylko informacja)'

# The switch, reached with Tab, hides the note; Shift+Tab goes back to the list.
focus "$check"
key Tab space shift+Tab
expect_items "$problems" "$header_problem" "$dupe" "$same_calls" "$earlier"

# Enter on the dupe: its line (row 8, the loaded file's line 8) is selected in the main
# window's list, which has the focus; Enter there takes it back for correction.
key Down
expect_items "$problems" "$(item - 'nagłówek: brak imienia i nazwiska (NAME)')" \
    "$(item selected,focused 'linia 8: duplikat linii 7 (ten sam Znak 1, pasmo i emisja)')" \
    "$same_calls" "$earlier"
key Return
main_items=()
for line in "${planted[@]:0:10}"; do
    main_items+=("$(item - "$line")")
done
main_items[7]=$(item selected,focused "${planted[7]}")
expect_items 'list:' "${main_items[@]}"
key Return
expect_object 'label:Znak 2: Poland · EU · CQ 15'

# The check stays open beside the main window; Esc closes it.
expect_shown "$CHECK_TITLE"
focus "$check"
wait_active 'Sprawdzenie logu'
key Escape
wait_window_gone "$CHECK_TITLE"

focus "$MAIN"
click_exit
expect_exit 0
expect_home_without_files
