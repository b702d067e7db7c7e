# What a blind listener hears of the fields: every control of the main window read over the
# accessibility bus with the name of its label, in Polish, then in English after the switch; the
# header dialog's and the ADIF dialog's fields the same; the dupe mark a notification that names
# the repeated line, and Call 1 described by it. Orca then says Call 1's name when the field
# takes the focus, and the dupe mark when it appears.
# shellcheck source=../lib.sh
source "$(dirname "$0")/../lib.sh"

# expect_controls WINDOW-TARGET ROLE<TAB>NAME...: the controls that can take the focus in that
# window, as a screen reader reads them, in the tree's order.
expect_controls()
{
    local target=$1 want got end=$((SECONDS + WAIT_SECONDS))
    shift
    want=$(printf '%s\n' "$@")
    while :; do
        got=$(atspi controls "$target" 2>"$E2E_WORK/atspi.err")
        [[ $got == "$want" ]] && return
        ((SECONDS < end)) || break
        sleep 0.2
    done
    { set +x; } 2>/dev/null
    echo "$want" >"$E2E_WORK/controls.expected"
    echo "$got" >"$E2E_WORK/controls.read"
    diff -u "$E2E_WORK/controls.expected" "$E2E_WORK/controls.read" >&2
    cat "$E2E_WORK/atspi.err" >&2
    fail "the controls of $target are not named as expected (see the log)"
}

# expect_read TARGET FIELD VALUE: waits until `atspi show TARGET` has the line "FIELD: VALUE".
expect_read()
{
    local got end=$((SECONDS + WAIT_SECONDS))
    until got=$(atspi show "$1" 2>&1) && grep -qxF -- "$2: $3" <<<"$got"; do
        ((SECONDS < end)) || fail "$1 does not read $2: $3; read: $got"
        sleep 0.2
    done
}

t=$'\t'
main_window='filler:ZORV Contest  for SWL'
main_polish=(
    "text${t}Używany znak"
    "push button${t}Nagłówek pliku Cabrillo"
    "list${t}Plik wyjściowy"
    "combo box${t}Pasmo"
    "text${t}Data (rrrr-mm-dd)"
    "text${t}Czas UTC (gg:mm)"
    "text${t}Znak 1"
    "text${t}Znak 2"
    "text${t}Raport odebr."
    "text${t}Numer odebr."
    "push button${t}Dodaj do pliku"
    "combo box${t}Emisja"
    "push button${t}Zapisz plik Cabrillo"
    "push button${t}Eksport ADIF"
    "push button${t}Info"
    "push button${t}Koniec"
    "push button${t}Ładuj plik Cabrillo"
    "radio button${t}Polski"
    "radio button${t}English"
    "list${t}Podobne znaki"
    "push button${t}Sprawdź log"
)
main_english=(
    "text${t}Used call"
    "push button${t}Header of Cabrillo file"
    "list${t}Output file"
    "combo box${t}Band"
    "text${t}Date (yyyy-mm-dd)"
    "text${t}Time UTC (hh:mm)"
    "text${t}Call 1"
    "text${t}Call 2"
    "text${t}Report Rcvd"
    "text${t}Number Rcvd"
    "push button${t}Add to file"
    "combo box${t}Mode"
    "push button${t}Save Cabrillo file"
    "push button${t}ADIF export"
    "push button${t}Info"
    "push button${t}Exit"
    "push button${t}Load Cabrillo file"
    "radio button${t}Polski"
    "radio button${t}English"
    "list${t}Partial matches"
    "push button${t}Check log"
)

start_accessibility_bus
start_app

# The main window in Polish; the time arrows take no focus, but a reader can still press them.
expect_controls "$main_window" "${main_polish[@]}"
expect_read 'push button:Minuta później' role 'push button'
expect_read 'push button:Minuta wcześniej' role 'push button'

# English, chosen as a user does, then Polish again.
click "$MAIN" 24 400 57 17
expect_controls "$main_window" "${main_english[@]}"
expect_read 'push button:One minute later' role 'push button'
expect_read 'push button:One minute earlier' role 'push button'
click "$MAIN" 24 384 57 17
expect_controls "$main_window" "${main_polish[@]}"

# The header dialog, opened with its button and left with Cancel.
click "$MAIN" 160 16 153 33
header=
find_window header "$HEADER_TITLE"
expect_controls 'filler:Nagłówek Cabrillo' \
    "text${t}Używany znak" \
    "text${t}Imię i nazwisko" \
    "text${t}E-mail" \
    "text${t}Ulica" \
    "text${t}Miasto" \
    "text${t}Kraj" \
    "text${t}Komentarz" \
    "push button${t}Anuluj" \
    "push button${t}OK" \
    "text${t}Liczba punktów" \
    "text${t}Znaki wszystkich operatorów (oddzielone spacjami)"
click "$header" 416 384 89 41
wait_window_gone "$HEADER_TITLE"
focus "$MAIN"
click "$MAIN" 16 24 121 21 # back into the used call, where the header begins

# A report, then its Call 1 again on the same band and mode: the mark is a notification that
# names the line, and Call 1 is described by the same words.
give_header n0call 'Jan Kowalski' 'Polna 1' 'Poznań'
add_report sp5aa dl1abc 1
dupe='DUPLIKAT: już w logu, linia 13'
type_text sp5aa
expect_read notification name "$dupe"
expect_read "text:Znak 1" description "$dupe"
key BackSpace
expect_read "text:Znak 1" description ''

# The ADIF dialog, left with its back button.
click_adif
adif=
find_window adif "$ADIF_TITLE"
expect_controls 'filler:Zapis pliku ADIF' \
    "check box${t}Dodaj pole częstotliwości" \
    "text${t}Komentarz dla wszystkich rekordów" \
    "text${t}Operator" \
    "push button${t}Zapisz" \
    "push button${t}Powrót"
click "$adif" 368 64 121 25
wait_window_gone "$ADIF_TITLE"
find_window MAIN "$MAIN_TITLE"
focus "$MAIN"

# Orca: Call 1 is said by its name as it takes the focus, and the mark as it appears.
click "$MAIN" 24 144 105 21
key ctrl+a BackSpace
start_screen_reader
forget_spoken
key Tab
expect_spoken 'Znak 2'
forget_spoken
key shift+Tab
expect_spoken 'Znak 1'
forget_spoken
type_text sp5aa
expect_spoken "$dupe"

click_exit
answer_box '^Uwaga$' n
expect_exit 0
