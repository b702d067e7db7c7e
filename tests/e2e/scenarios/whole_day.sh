# One whole day of use. A full header with a three-line soapbox; twenty reports typed across
# the bands and modes with Alt+B and Alt+M, the time moved with Page Up and Page Down over
# midnight of New Year's Eve, a mistyped date refused on the way; save through the dialog and
# Exit. Then a new run loads the file, goes on with five reports from where it stopped, saves
# under the proposed name and exports ADIF with the frequencies. Both files must be exactly
# what this script writes by hand from the typed values.
# shellcheck source=../lib.sh disable=SC2154 # find_window assigns the window ids
source "$(dirname "$0")/../lib.sh"

NAME='Łukasz Żółć-Ślęzak'
EMAIL='sp9abc@example.org'
STREET='ul. Długa 5'
CITY='Kraków'
COUNTRY='Polska'
OPERATORS='SP9ABC SQ9XYZ'
# Short lines: each must stay one line of the memo, without word wrap.
SOAPBOX=('Pierwszy nasłuch w ZORV.' 'Odbiornik FT-817, dipol.' 'Dziękuję, do usłyszenia!')

LOG="$E2E_WORK/sp9abc.cbr"
ADI="$E2E_WORK/sp9abc.adi"
BY_HAND="$E2E_WORK/by-hand" # the files as they must be, written by this script
mkdir -p "$BY_HAND"
LINES=() # the QSO lines the program must have built, in order

# note 'BAND MODE DATE TIME REPORT' CALL-1 CALL-2 NUMBER: the line of a report just added, from
# the values the fields should hold by now and the texts typed (in small letters: the fields
# turn them into capitals).
note()
{
    local band mode date time report
    read -r band mode date time report <<<"$1"
    LINES+=("$(qso_line "$band" "$mode" "$date" "$time" "${2^^}" "${3^^}" "$report" "${4^^}")")
}

# heard 'BAND MODE DATE TIME REPORT' CALL-1 CALL-2 NUMBER: one report with the keyboard alone,
# from Call 1 through Enter in the number field.
heard()
{
    add_report "$2" "$3" "$4"
    note "$@"
}

# Like heard, with a report of its own typed into the report field on the way (Tab from Call
# 2 leads there, and on to the number).
heard_with_report()
{
    local report
    read -r _ _ _ _ report <<<"$1"
    type_text "$2"
    key Return
    type_text "$3"
    key Tab
    replace_text "$report"
    key Tab
    type_text "$4"
    key Return
    note "$@"
}

header_block()
{
    local line
    windows_lines 'START-OF-LOG: 2.0' 'CONTEST: ZORV CONTEST' 'CALLSIGN: SP9ABC' \
        'CATEGORY: SWL' 'CLAIMED-SCORE: 0' "NAME: $NAME" "E-MAIL: $EMAIL" "ADDRESS: $STREET" \
        "ADDRESS: $CITY" "ADDRESS: $COUNTRY" "OPERATORS: $OPERATORS"
    for line in "${SOAPBOX[@]}"; do
        windows_lines "SOAPBOX: $line"
    done
    windows_lines "SOAPBOX: Generated for ZORV Contest by TAVRIN's software"
}

# --- The first run: header, twenty reports, save, Exit -------------------------------------

start_app
focus "$MAIN"
# The used call with a blank inside: leaving the field opens the header dialog with it.
type_text 'sp9 abc'
key Tab
find_window header "$HEADER_TITLE"
focus "$header"
click "$header" 24 112 369 21 # name
type_text "$NAME"
key Tab
type_text "$EMAIL"
key Tab
type_text "$STREET"
key Tab
type_text "$CITY"
key Tab
type_text "$COUNTRY"
key Tab # into the soapbox memo, where Return starts a new line
type_text "${SOAPBOX[0]}"
key Return
type_text "${SOAPBOX[1]}"
key Return
type_text "${SOAPBOX[2]}"
click "$header" 24 280 369 21 # operators
type_text "$OPERATORS"
click "$header" 416 320 89 41 # OK
wait_window_gone "$HEADER_TITLE"
focus "$MAIN"

# New Year's Eve, two minutes to midnight. The first try at the date lacks a digit: the box
# says so and the cursor is back in the date field, where the date is typed again.
click_date
replace_text 2003-12-3
key Tab
answer_box '^Błąd$' Return
focus "$MAIN"
replace_text 2003-12-31
key Tab # to the time field
replace_text 23:58
key Tab # to Call 1

heard '20M SSB 2003-12-31 23:58 59' sp5aa ok1abc 1
key Page_Up
heard '20M SSB 2003-12-31 23:59 59' dl1abc sp6xyz 2
key Page_Up alt+b # midnight: the calendar carries into the new year
heard '15M SSB 2004-01-01 00:00 59' g4abc ea3xyz 3
key Page_Down # a late note from the old year
heard '15M SSB 2003-12-31 23:59 59' ok1abc/p hb9xyz 4
key Page_Up Page_Up Page_Up alt+m
heard '15M CW 2004-01-01 00:02 599' ua3abc yu1xyz 5
heard_with_report '15M CW 2004-01-01 00:02 579' i2abc s51xyz 6
key alt+b Page_Up # the typed report stays for the next one
heard '10M CW 2004-01-01 00:03 579' vp2v/sp9abc/qrp ha5xyz 7
key alt+m alt+b # back to SSB and its 59; 10M -> 160M
heard '160M SSB 2004-01-01 00:03 59' sp9zzz om3abc '' # no number in the notes
key Page_Up Page_Up Page_Up Page_Up Page_Up alt+b
heard '80M SSB 2004-01-01 00:08 59' lz1abc yo2xyz 9
key alt+b
# Alt+B in Call 2 and Page Up in the number field work as in Call 1.
type_text 9a2abc
key Return alt+b
type_text e71xyz
key Return Page_Up
type_text 10
key Return
note '20M SSB 2004-01-01 00:09 59' 9a2abc e71xyz 10

# An hour later: the time typed by hand, the minute counter taken from it.
click_time
replace_text 01:15
key Tab
heard '20M SSB 2004-01-01 01:15 59' ja1abc w1xyz 11
key Page_Up Page_Up
heard_with_report '20M SSB 2004-01-01 01:17 57' k2abc ve3xyz 12
key Page_Up
heard '20M SSB 2004-01-01 01:18 57' pa3abc on4xyz 13
key alt+m Page_Down
heard '20M CW 2004-01-01 01:17 599' f5abc/mm ct1xyz 14
key alt+b Page_Up Page_Up Page_Up
heard '15M CW 2004-01-01 01:20 599' oh2abc es1xyz 15
heard '15M CW 2004-01-01 01:20 599' yl2abc ly1xyz 16
key alt+b alt+m Page_Up
heard '10M SSB 2004-01-01 01:21 59' zs6abc 5b4xyz 17
key alt+b alt+b Page_Up Page_Up
heard '80M SSB 2004-01-01 01:23 59' ei2abc gm3xyz 18
key alt+b alt+m
heard '40M CW 2004-01-01 01:23 599' sp2abc sp3xyz 19
key Page_Up
heard '40M CW 2004-01-01 01:24 599' dl0abc sp4xyz 20

# The call field shows SP9ABC without its blank, so the save dialog proposes sp9abc.cbr.
click_save
save_proposed "$E2E_WORK"
answer_box '^Informacja$' Return
{
    header_block
    windows_lines "${LINES[@]}" 'END-OF-LOG:'
} >"$BY_HAND/first.cbr"
same_file "$BY_HAND/first.cbr" "$LOG"

# Saved: Exit asks nothing.
focus "$MAIN"
click_exit
expect_exit 0 "after Exit of the first run"

# --- The second run: load, five reports, save, ADIF ----------------------------------------

start_app
focus "$MAIN"
click_load
open_file "$LOG"
focus "$MAIN"
# Band, mode, date and time go on from the last line; the report is the mode's default.
heard '40M CW 2004-01-01 01:24 599' sp1abc dl2xyz 21
key Page_Up alt+m
heard '40M SSB 2004-01-01 01:25 59' g0abc f6xyz 22
key alt+b Page_Up Page_Up
heard '20M SSB 2004-01-01 01:27 59' ok2abc om1xyz 23
key Page_Down
heard '20M SSB 2004-01-01 01:26 59' ha1abc s57xyz 24
key alt+b alt+m
heard '15M CW 2004-01-01 01:26 599' ur5abc ew1xyz 25

# The call field holds the loaded file's name, so the proposal is that name again.
click_save
save_proposed "$E2E_WORK"
answer_box '^Informacja$' Return
{
    header_block
    windows_lines "${LINES[@]}" 'END-OF-LOG:'
} >"$BY_HAND/second.cbr"
same_file "$BY_HAND/second.cbr" "$LOG"

focus "$MAIN"
click_adif
find_window adif "$ADIF_TITLE"
focus "$adif"
click "$adif" 16 64 17 17   # "Dodaj pole częstotliwości", on its box
click "$adif" 224 64 123 25 # Zapisz
save_proposed "$E2E_WORK"
answer_box '^Informacja$' Return

# The comment and operator presets: the contest and this year, the call as the call field
# shows it after the load (the file's name).
records=()
for line in "${LINES[@]}"; do
    records+=("$(adif_record "$line" yes "ZORV Contest $(date +%Y)" sp9abc)")
done
windows_lines 'ADIF 2.0' 'Generated by ZORVContest' '<EOH>' "${records[@]}" \
    >"$BY_HAND/export.adi"
same_file "$BY_HAND/export.adi" "$ADI"
# Two saves under the proposed name wrote one log file, and the export one more file.
written=$(written_files | grep -v "^$BY_HAND/")
[[ $written == "$ADI"$'\n'"$LOG" ]] || fail "files written: $written"

focus "$adif"
click "$adif" 368 64 121 25 # Powrót
wait_window_gone "$ADIF_TITLE"
find_window MAIN "$MAIN_TITLE"
# The export changed nothing that needs saving: Exit asks nothing.
focus "$MAIN"
click_exit
expect_exit 0 "after Exit of the second run"
expect_home_without_files
