# The log as a blind listener meets it, with Orca: reports typed with the keys alone, the log
# list read over the accessibility bus (an item for each line, named by its text, the current
# one selected), the cursor moved in the list and the line under it spoken, a report deleted
# with its key, a file loaded; the items read again after each change.
# shellcheck source=../lib.sh
source "$(dirname "$0")/../lib.sh"

# With the list scrolled to its end, its last row.
click_last_row() { click "$MAIN" 16 356 577 14; }

header=(
    'START-OF-LOG: 2.0'
    'CONTEST: ZORV CONTEST'
    'CALLSIGN: N0CALL'
    'CATEGORY: SWL'
    'CLAIMED-SCORE: 0'
    'NAME: Jan Kowalski'
    'E-MAIL: '
    'ADDRESS: Polna 1'
    'ADDRESS: Poznań'
    'ADDRESS: '
    'OPERATORS: '
    "SOAPBOX: Generated for ZORV Contest by TAVRIN's software"
)
sp5aa='QSO: 14000 PH 2003-04-05 1500 SP5AA                    DL1ABC        59       1'
ok1xy='QSO: 14000 PH 2003-04-05 1500 OK1XY                    G3ZZZ         59       2'
ua3abc='QSO: 14000 PH 2003-04-05 1500 UA3ABC                   YU1XYZ        59       3'
header_items=()
for line in "${header[@]}"; do
    header_items+=("$(item - "$line")")
done

start_accessibility_bus
start_app
give_header n0call 'Jan Kowalski' 'Polna 1' 'Poznań'
add_report sp5aa dl1abc 1
add_report ok1xy g3zzz 2
add_report ua3abc yu1xyz 3

# Every line is an item; the report added last is selected. The focus is still in Call 1, so no
# line has it.
expect_items list "${header_items[@]}" "$(item - "$sp5aa")" "$(item - "$ok1xy")" \
    "$(item selected "$ua3abc")"

# Orca listens from here on (it would lag behind the typing above). A click in the list says
# its line; Up moves the cursor and Orca says the line under it.
start_screen_reader
forget_spoken
click_last_row
expect_spoken "$ua3abc"
forget_spoken
key Up
expect_spoken "$ok1xy"
expect_items list "${header_items[@]}" "$(item - "$sp5aa")" "$(item selected,focused "$ok1xy")" \
    "$(item - "$ua3abc")"

# Delete OK1XY, Yes: the line that takes its place is the current one, back in the list, and
# Orca says it.
forget_spoken
key Delete
answer_box '^Uwaga$' Return
focus "$MAIN"
expect_spoken "$ua3abc"
expect_items list "${header_items[@]}" "$(item - "$sp5aa")" "$(item selected,focused "$ua3abc")"

# A file loaded (the unsaved reports dropped): its lines are the items now, but for the end
# line, which goes until the next save; the last report is selected.
loaded=(
    'START-OF-LOG: 2.0'
    'CALLSIGN: SP9XYZ'
    'QSO:  7000 CW 2004-01-01 0005 SP9XYZ                   OK2ABC        599     17'
    'QSO:  3500 PH 2004-01-01 0012 SP9XYZ                   ŁÓDŹ1         57      18'
    'END-OF-LOG:'
)
windows_lines "${loaded[@]}" >"$E2E_WORK/sp9xyz.cbr"
click_load
answer_box '^Uwaga$' n
open_file "$E2E_WORK/sp9xyz.cbr"
focus "$MAIN"
expect_items list "$(item - "${loaded[0]}")" "$(item - "${loaded[1]}")" \
    "$(item - "${loaded[2]}")" "$(item selected "${loaded[3]}")"

click_exit
expect_exit 0
expect_home_without_files
