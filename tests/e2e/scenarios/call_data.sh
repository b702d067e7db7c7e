# The calls as the field's own data knows them, read through the window as a screen reader
# reads it: the country of the call being typed and its partial matches from the installed
# hamradio-files, the log's own calls first, a call in neither marked; a user's newer cty.dat
# wins over the package's; without any data the program logs as before and says what is
# missing, with no box.
# shellcheck source=../lib.sh
source "$(dirname "$0")/../lib.sh"

[[ -s /usr/share/hamradio-files/cty.dat && -s /usr/share/hamradio-files/MASTER.SCP ]] ||
    fail "the package hamradio-files is not installed (tools/install-deps.sh installs it)"

partials='list:Podobne znaki'
user_data=$E2E_WORK/home/.local/share/zorvcontest-swl

# Each start in a state folder of its own, so that a run's journal never asks at the next.
start_with_state()
{
    APP_ENV+=("XDG_STATE_HOME=$E2E_WORK/state-$1")
    start_app
    give_header n0call 'Jan Kowalski' 'Polna 1' 'Poznań'
}

exit_without_saving()
{
    click_exit
    answer_box '^Uwaga$' n
    expect_exit 0 "after Exit, No"
}

start_accessibility_bus
start_with_state package
type_text sp9xw
expect_object 'label:Znak 1: Poland · EU · CQ 15'
expect_items "$partials" "$(item - SP9XWL)" "$(item - SP9XWM)"
key Return
type_text dl1ab
expect_object 'label:Znak 2: Fed. Rep. of Germany · EU · CQ 14'
expect_items "$partials" "$(item - 'DL1AB, dokładnie ten znak')" "$(item - DL1ABR)"
key Return
type_text 1
key Return

# Added: DL1AB is now a call of the log too, and the log's calls come first.
type_text sp9qqq
expect_object 'label:SP9QQQ: poza bazą SCP'
key Return
type_text q1abc
expect_object 'label:Znak 2: kraj nieznany'
replace_text dl1ab
expect_items "$partials" "$(item - 'DL1AB, w logu, dokładnie ten znak')" "$(item - DL1ABR)"
exit_without_saving

# A newer country list where the program tells users to put it.
mkdir -p "$user_data"
printf '%s\r\n' \
    'Poland (newer list):      15:  28:  EU:   52.28:   -18.67:    -1.0:  SP:' \
    '    3Z,HF,SN,SO,SP,SQ,SR;' >"$user_data/cty.dat"
start_with_state user-copy
type_text sp9xw
expect_object 'label:Znak 1: Poland (newer list) · EU · CQ 15'
expect_items "$partials" "$(item - SP9XWL)" "$(item - SP9XWM)"
exit_without_saving

# No data at all: the panel says what is missing and where a copy goes, and a report is added
# as always.
rm "$user_data/cty.dat"
APP_ENV+=("XDG_DATA_DIRS=$E2E_WORK/no-data")
start_with_state no-data
expect_object "label:Brak pliku cty.dat: zainstaluj pakiet hamradio-files albo umieść nowszy plik w folderze $user_data."$'\n'"Brak pliku MASTER.SCP: zainstaluj pakiet hamradio-files albo umieść nowszy plik w folderze $user_data."
add_report sp9xw dl1ab 1
expect_object 'label:Znak 1: '
expect_not_shown '^Błąd|^Uwaga$'
expect_items "$partials"
exit_without_saving
