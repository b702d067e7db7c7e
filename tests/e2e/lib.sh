# Shared steps of the end-to-end scenarios, sourced by each of them. run.sh sets:
#   E2E_APP     the program
#   E2E_CLOSER  the helper that sends WM_DELETE_WINDOW to a window (the close box)
#   E2E_WORK    this scenario's own empty folder; the program runs in it
# and DISPLAY, an Xvfb of the suite's own with the Polish keyboard layout.
#
# A step that goes wrong calls fail: it writes the reason to $E2E_WORK/reason, keeps a
# screenshot in $E2E_WORK/failure.png and ends the scenario. Every wait is bounded, so a
# scenario fails with a screenshot instead of hanging.

set -u -o pipefail
# Every step goes to the scenario's log with its time, which is what tells where a failure was.
PS4='+ ${EPOCHREALTIME} ${BASH_SOURCE[0]##*/}:${LINENO}: '
set -x

MAIN_TITLE='^ZORV Contest  for SWL$'
HEADER_TITLE='^Nagłówek Cabrillo$'
# shellcheck disable=SC2034 # for the scenarios
ADIF_TITLE='^Zapis pliku ADIF$'
# Qt's own file dialogs, in Polish.
SAVE_DIALOG_TITLE='^Zachowaj jako$'
OPEN_DIALOG_TITLE='^Otwórz$'

TYPE_DELAY=12 # ms between typed characters; with the Polish layout every letter arrives
WAIT_SECONDS=${E2E_WAIT_SECONDS:-15}

APP_PID=
MAIN=
APP_ENV=() # more NAME=VALUE for the program's environment (start_accessibility_bus adds one)

# --- Failing -------------------------------------------------------------------------------

visible_titles()
{
    local id titles=
    for id in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
        titles+="\"$(xdotool getwindowname "$id" 2>/dev/null)\" "
    done
    printf '%s' "${titles:-none}"
}

fail()
{
    local shot="$E2E_WORK/failure.png" ended=
    import -window root "$shot" 2>/dev/null || shot="(no screenshot)"
    if [[ -n $APP_PID && $(app_state) != running ]]; then
        wait "$APP_PID"
        ended=" [the program had ended with status $?]"
        APP_PID=
    fi
    printf '%s%s [visible windows: %s] [screenshot: %s]\n' "$1" "$ended" "$(visible_titles)" \
        "$shot" >"$E2E_WORK/reason"
    echo "FAIL: $1" >&2
    exit 1
}

# Leaves no program of ours behind, whatever way the scenario ends.
stop_app_if_running()
{
    if [[ -n $APP_PID ]] && kill -0 "$APP_PID" 2>/dev/null; then
        kill "$APP_PID" 2>/dev/null
        wait "$APP_PID" 2>/dev/null
    fi
}
# The program first, then what listened to it (see the screen reader's functions below).
trap 'stop_app_if_running; stop_screen_reader; stop_accessibility_bus' EXIT

# --- The program ---------------------------------------------------------------------------

# Starts the program, with the arguments given, in the scenario's folder with a home of its own,
# and waits for the main window: MAIN holds its id.
start_app()
{
    start_command "$E2E_APP" "$@"
}

# start_command COMMAND [ARG...]: start_app for a command that starts the program, such as a
# desktop entry's Exec line.
start_command()
{
    mkdir -p "$E2E_WORK/home" "$E2E_WORK/runtime"
    chmod 700 "$E2E_WORK/runtime"
    ({ set +x; } 2>/dev/null
        cd "$E2E_WORK" &&
        exec env HOME="$E2E_WORK/home" XDG_RUNTIME_DIR="$E2E_WORK/runtime" LC_ALL=C.UTF-8 \
            "${APP_ENV[@]}" "$@") >>"$E2E_WORK/program.log" 2>&1 &
    APP_PID=$!
    find_window MAIN "$MAIN_TITLE"
}

# "running", "ended" (a zombie waiting for us) or "gone".
app_state()
{
    local stat
    stat=$(ps -o stat= -p "$APP_PID" 2>/dev/null) || {
        echo gone
        return
    }
    [[ $stat == Z* ]] && echo ended || echo running
}

# expect_exit STATUS [WHEN]: waits for the program to end by itself and checks its status.
expect_exit()
{
    local want=$1 when=${2:+ $2} end=$((SECONDS + WAIT_SECONDS)) status
    while [[ $(app_state) == running ]]; do
        ((SECONDS < end)) || fail "the program did not end within $WAIT_SECONDS s$when"
        sleep 0.1
    done
    wait "$APP_PID"
    status=$?
    APP_PID=
    [[ $status == "$want" ]] || fail "the program ended with status $status$when, expected $want"
}

expect_running()
{
    [[ $(app_state) == running ]] || fail "the program is no longer running: $1"
}

# --- Windows -------------------------------------------------------------------------------

# find_window VAR TITLE-REGEX: waits until a window of that title is shown; VAR gets its id.
find_window()
{
    local id
    id=$(timeout "$WAIT_SECONDS" xdotool search --sync --onlyvisible --name "$2" 2>/dev/null |
        tail -1)
    [[ -n $id ]] || fail "no window titled $2 appeared within $WAIT_SECONDS s"
    printf -v "$1" '%s' "$id"
}

# Waits until no window of that title is shown any more.
wait_window_gone()
{
    local end=$((SECONDS + WAIT_SECONDS))
    while xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; do
        ((SECONDS < end)) || fail "the window titled $1 did not close within $WAIT_SECONDS s"
        sleep 0.1
    done
}

expect_shown()
{
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || fail "no window titled $1 is shown"
}

expect_not_shown()
{
    ! xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 ||
        fail "a window titled $1 is shown, but should not be"
}

# Without a window manager nobody gives a window the focus back after a dialog closes: X
# focus falls to the root window, where Tab is lost. Every step that types focuses first.
focus()
{
    xdotool windowfocus --sync "$1" || fail "could not focus window $1"
}

# Sends the close box's request to a window.
close_window()
{
    "$E2E_CLOSER" "$1" || fail "could not ask window $1 to close"
}

# --- Keys and mouse ------------------------------------------------------------------------

type_text()
{
    xdotool type --delay "$TYPE_DELAY" -- "$1"
}

key()
{
    xdotool key --delay "$TYPE_DELAY" "$@"
}

# click WINDOW LEFT TOP WIDTH HEIGHT: clicks the middle of a control placed at LEFT,TOP with
# that size, in the window's client coordinates, as the layout places it.
click()
{
    xdotool mousemove --window "$1" $(($2 + $4 / 2)) $(($3 + $5 / 2)) click 1
}

# Replaces the text of the focused field.
replace_text()
{
    key ctrl+a
    type_text "$1"
}

# --- Message boxes and file dialogs --------------------------------------------------------

# answer_box TITLE-REGEX KEY: waits for the box, answers it with KEY and waits until that box
# is gone (another box of the same title may follow it).
answer_box()
{
    local box end=$((SECONDS + WAIT_SECONDS))
    find_window box "$1"
    focus "$box"
    key "$2"
    while xdotool search --onlyvisible --name "$1" 2>/dev/null | grep -qx "$box"; do
        ((SECONDS < end)) || fail "the box titled $1 did not close on $2 within $WAIT_SECONDS s"
        sleep 0.1
    done
}

# Types a full path into the name field of Qt's file dialog (the field has the focus, the
# proposed name selected) and accepts it.
choose_file()
{
    local title=$1 path=$2 dialog
    find_window dialog "$title"
    focus "$dialog"
    replace_text "$path"
    key Return
    wait_window_gone "$title"
}

save_as()
{
    choose_file "$SAVE_DIALOG_TITLE" "$1"
}

# save_proposed FOLDER: keeps the name that the save dialog proposes and only puts FOLDER in
# front of it, so that the file lands where the scenario looks and a wrong proposal shows as a
# missing file.
save_proposed()
{
    local dialog
    find_window dialog "$SAVE_DIALOG_TITLE"
    focus "$dialog"
    key Home # the proposed name is selected; Home keeps it and puts the cursor before it
    type_text "$1/"
    key Return
    wait_window_gone "$SAVE_DIALOG_TITLE"
}

open_file()
{
    choose_file "$OPEN_DIALOG_TITLE" "$1"
}

# --- The main window ----------------------------------------------------------------------

# The buttons of the main window, where the layout places them.
click_load() { click "$MAIN" 96 392 89 25; }
click_save() { click "$MAIN" 208 392 97 25; }
click_adif() { click "$MAIN" 320 392 97 25; }
click_exit() { click "$MAIN" 512 392 81 25; }
click_date() { click "$MAIN" 16 80 121 21; }
click_time() { click "$MAIN" 328 80 73 21; }

# Types the used call into the first field of a freshly started program and leaves it: the
# header dialog opens with the call; the name, street and city are typed into it and OK is
# pressed. The main window then has the focus again.
give_header()
{
    local call=$1 name=$2 street=$3 city=$4 header
    focus "$MAIN"
    type_text "$call"
    key Tab
    find_window header "$HEADER_TITLE"
    focus "$header"
    click "$header" 24 112 369 21 # name
    type_text "$name"
    key Tab Tab # past the e-mail to the street
    type_text "$street"
    key Tab
    type_text "$city"
    click "$header" 416 320 89 41 # OK
    wait_window_gone "$HEADER_TITLE"
    focus "$MAIN"
}

# One report typed with the keyboard alone, from Call 1: Call 1, Enter, Call 2, Enter, the
# number, Enter (which adds it).
add_report()
{
    type_text "$1"
    key Return
    type_text "$2"
    key Return
    type_text "$3"
    key Return
}

# Saves the log through the save dialog and confirms the box that says it is saved.
save_log()
{
    click_save
    save_as "$1"
    answer_box '^Informacja$' Return
    focus "$MAIN"
}

# --- Files ---------------------------------------------------------------------------------

# The given lines as the program writes them: Windows-1250, each ended by CR LF.
windows_lines()
{
    printf '%s\r\n' "$@" | iconv -f UTF-8 -t WINDOWS-1250
}

# The header block that give_header produces with an empty e-mail, country, operators field
# and memo: call, name, street, city.
header_lines()
{
    windows_lines 'START-OF-LOG: 2.0' 'CONTEST: ZORV CONTEST' "CALLSIGN: $1" 'CATEGORY: SWL' \
        'CLAIMED-SCORE: 0' "NAME: $2" 'E-MAIL: ' "ADDRESS: $3" "ADDRESS: $4" 'ADDRESS: ' \
        'OPERATORS: ' "SOAPBOX: Generated for ZORV Contest by TAVRIN's software"
}

# qso_line BAND MODE DATE TIME CALL-1 CALL-2 REPORT NUMBER: the QSO line of a report with
# these values as the fields show them (band 160M..10M, mode SSB or CW, time hh:mm).
qso_line()
{
    local band=$1 mode=$2 date=$3 time=$4 call1=$5 call2=$6 report=$7 number=$8 khz
    case $band in
    160M) khz=1800 ;;
    80M) khz=3500 ;;
    40M) khz=7000 ;;
    20M) khz=14000 ;;
    15M) khz=21000 ;;
    10M) khz=28000 ;;
    *) fail "qso_line: no band $band" ;;
    esac
    [[ $mode == SSB ]] && mode=PH || mode=CW
    ((${#number} > 6)) && number=${number: -6}
    # A report of two characters is followed by two blanks, one of three by one.
    printf 'QSO: %5s %s %s %s%s %-20.20s     %-14.14s%-4s%6s' "$khz" "$mode" "$date" \
        "${time:0:2}" "${time:3:2}" "$call1" "$call2" "$report" "$number"
}

# One ADIF field: tag with the value's length, the value, a blank.
adif_field()
{
    printf '<%s:%d>%s ' "$1" "${#2}" "$2"
}

# adif_record QSO-LINE WITH-FREQ COMMENT OPERATOR: the record that the ADIF export writes for
# a QSO line, read from its columns; WITH-FREQ is yes when the frequency box is checked. An
# empty COMMENT or OPERATOR gives no field.
adif_record()
{
    local line=$1 with_freq=$2 comment=$3 operator=$4 record value
    # Columns as counted in the line: column c is ${line:c-1:1}.
    record="<QSO_DATE:8>${line:14:4}${line:19:2}${line:22:2} <TIME_ON:6>${line:25:4}00 "
    case ${line:5:2} in
    ' 1') value=160M ;;
    ' 3') value=80M ;;
    ' 7') value=40M ;;
    14) value=20M ;;
    21) value=15M ;;
    28 | 29) value=10M ;;
    *) value= ;;
    esac
    [[ -z $value ]] || record+=$(adif_field BAND "$value")
    if [[ $with_freq == yes ]]; then
        if [[ ${line:5:1} == ' ' ]]; then
            value="${line:6:1}.${line:7:3}"
        else
            value="${line:5:2}.${line:7:3}"
        fi
        record+=$(adif_field FREQ "$value")
    fi
    [[ ${line:11:2} == PH ]] && value=SSB || value=CW
    record+=$(adif_field MODE "$value")
    value=${line:55:14}
    record+=$(adif_field CALL "${value// /}")
    value=${line:69:3}
    record+=$(adif_field RST_RCVD "${value/ /}")
    value=${line:73:6}
    record+=$(adif_field SRX "${value// /}")
    # Where the standard template has the sent report and number: blanks in our lines, unless
    # Call 1 is long enough to reach them.
    value=${line:44:3}
    record+=$(adif_field RST_SENT "${value/ /}")
    value=${line:48:6}
    record+=$(adif_field STX "${value// /}")
    [[ -z $comment ]] || record+=$(adif_field COMMENT "$comment")
    [[ -z $operator ]] || record+=$(adif_field OPERATOR "$operator")
    printf '%s<EOR>' "$record"
}

# same_file EXPECTED ACTUAL: byte for byte, or fail showing both.
same_file()
{
    [[ -f $2 ]] || fail "the program wrote no file $2"
    if ! cmp "$1" "$2" >&2; then
        echo "--- expected ($1)" >&2
        cat -A "$1" >&2
        echo "--- written ($2)" >&2
        cat -A "$2" >&2
        fail "$(basename "$2") differs from the file written by hand (see the log)"
    fi
}

# The log and ADIF files in the scenario's folder, the program's home included, one a line.
written_files()
{
    find "$E2E_WORK" -type f \( -name '*.cbr' -o -name '*.adi' \) -print | sort
}

# expect_no_new_files LIST: fails if the files differ from LIST, an earlier written_files.
expect_no_new_files()
{
    local now
    now=$(written_files)
    [[ $now == "$1" ]] || fail "files were written: $(comm -13 <(echo "$1") <(echo "$now"))"
}

# The program writes nothing but the files the user chose (and, while reports are unsaved, its
# recovery journal): once a run has ended with everything saved or dropped, its home holds no
# file at all, no settings of Qt's file dialogs either.
expect_home_without_files()
{
    local left
    left=$(find "$E2E_WORK/home" -type f -print 2>/dev/null)
    [[ -z $left ]] || fail "files left in the home folder: $left"
}

# --- What a screen reader reads ------------------------------------------------------------
# A scenario that listens as a screen reader does calls start_accessibility_bus before
# start_app: the program then runs with Qt's accessibility on, as on a desktop where a screen
# reader runs, and talks to a session bus and an accessibility bus of the scenario's own. (Every
# other scenario runs with no session bus at all, see run.sh.) atspi reads the program's
# accessible objects as a screen reader sees them; start_screen_reader runs Orca itself on that
# bus, and expect_spoken waits for what it says.

ATSPI_READ=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/atspi_read.py
BUS_DAEMON_PID=
BUS_LAUNCHER_PID=
READER_PID=
# The buses' and Orca's home: the program's own home stays as the other scenarios see it.
READER_HOME=$E2E_WORK/reader-home
SPOKEN_BEFORE=0

start_accessibility_bus()
{
    local vars end=$((SECONDS + WAIT_SECONDS))
    mkdir -p "$READER_HOME" "$E2E_WORK/runtime"
    chmod 700 "$E2E_WORK/runtime"
    vars=$(HOME=$READER_HOME XDG_RUNTIME_DIR=$E2E_WORK/runtime dbus-launch --sh-syntax) ||
        fail "dbus-launch could not start a session bus"
    eval "$vars"
    BUS_DAEMON_PID=$DBUS_SESSION_BUS_PID
    export DBUS_SESSION_BUS_ADDRESS
    HOME=$READER_HOME XDG_RUNTIME_DIR=$E2E_WORK/runtime \
        /usr/libexec/at-spi-bus-launcher --launch-immediately >>"$E2E_WORK/atspi.log" 2>&1 &
    BUS_LAUNCHER_PID=$!
    until dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null 2>&1; do
        ((SECONDS < end)) || fail "the accessibility bus did not start within $WAIT_SECONDS s"
        sleep 0.1
    done
    APP_ENV+=(QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1)
}

stop_accessibility_bus()
{
    # The launcher takes the accessibility bus with it, and the registry goes with its bus.
    if [[ -n $BUS_LAUNCHER_PID ]]; then
        kill "$BUS_LAUNCHER_PID" 2>/dev/null
        wait "$BUS_LAUNCHER_PID" 2>/dev/null
        BUS_LAUNCHER_PID=
    fi
    if [[ -n $BUS_DAEMON_PID ]]; then
        kill "$BUS_DAEMON_PID" 2>/dev/null
        BUS_DAEMON_PID=
    fi
}

# atspi COMMAND [ARGS]: what atspi_read.py reads of the running program (tree, show, items).
atspi()
{
    timeout "$WAIT_SECONDS" /usr/bin/python3 "$ATSPI_READ" "$APP_PID" "$@"
}

# item STATES NAME: one line of `atspi items`, as expect_items takes it. STATES is "-",
# "selected", "focused" or "selected,focused".
item()
{
    printf '%s\t%s' "$1" "$2"
}

# expect_items TARGET ITEM...: waits until the list TARGET (see atspi_read.py) holds exactly
# these items, in this order. A reader learns of a change a moment after the program made it.
expect_items()
{
    local target=$1 want got end=$((SECONDS + WAIT_SECONDS))
    shift
    want=$(printf '%s\n' "$@")
    while :; do
        got=$(atspi items "$target" 2>"$E2E_WORK/atspi.err")
        [[ $got == "$want" ]] && return
        ((SECONDS < end)) || break
        sleep 0.2
    done
    { set +x; } 2>/dev/null
    echo "$want" >"$E2E_WORK/items.expected"
    echo "$got" >"$E2E_WORK/items.read"
    diff -u "$E2E_WORK/items.expected" "$E2E_WORK/items.read" >&2
    cat "$E2E_WORK/atspi.err" >&2
    fail "the items of $target are not the ones expected (see the log)"
}

# expect_object TARGET: waits until the program shows the object TARGET (see atspi_read.py),
# such as "label:Znak 1: Poland · EU · CQ 15": a label is read by its text.
expect_object()
{
    local end=$((SECONDS + WAIT_SECONDS))
    until atspi show "$1" >/dev/null 2>"$E2E_WORK/atspi.err"; do
        ((SECONDS < end)) || {
            cat "$E2E_WORK/atspi.err" >&2
            fail "no object $1 shown within $WAIT_SECONDS s"
        }
        sleep 0.2
    done
}

# Starts Orca on the scenario's accessibility bus and waits until it speaks. Its settings are
# its own defaults, which it writes at its first start without asking anything, but for the
# echo of every key: what it says is then only what the program shows.
start_screen_reader()
{
    local prefs=$E2E_WORK/orca-prefs
    # --replace ends every Orca of this user, and the one that reads the user's own desktop
    # must never go because a test ran.
    ! pgrep -u "$(id -u)" -x orca >/dev/null ||
        fail "another Orca runs for this user; this scenario would end it"
    mkdir -p "$prefs"
    cat >"$prefs/user-settings.conf" <<'EOF_SETTINGS'
{"general": {}, "pronunciations": {}, "keybindings": {},
 "profiles": {"default": {"profile": ["Default", "default"], "enableKeyEcho": false}}}
EOF_SETTINGS
    # Orca buffers its debug file unless the file is a terminal: it runs on one of its own
    # (script), which copies every line it writes to orca.out at once.
    (
        cd "$E2E_WORK" &&
            HOME=$READER_HOME XDG_RUNTIME_DIR=$E2E_WORK/runtime exec script -qfec \
                "exec orca --replace --debug-file /dev/tty --user-prefs '$prefs'" /dev/null
    ) </dev/null >"$E2E_WORK/orca.out" 2>&1 &
    READER_PID=$!
    expect_spoken 'Screen reader on.'
}

stop_screen_reader()
{
    [[ -n $READER_PID ]] || return 0
    local orca
    orca=$(pgrep -P "$READER_PID" -x orca)
    [[ -z $orca ]] || kill "$orca" 2>/dev/null
    kill "$READER_PID" 2>/dev/null
    wait "$READER_PID" 2>/dev/null
    READER_PID=
}

# What Orca has said, one utterance a line: its debug output has each as
# SPEECH OUTPUT: 'TEXT' followed by the voice.
spoken()
{
    grep -a "SPEECH OUTPUT: '" "$E2E_WORK/orca.out" 2>/dev/null | tr -d '\r' |
        sed -E "s/^.*SPEECH OUTPUT: '//; s/' ?(voice=[a-z]+)?\{.*$//"
}

# From now on expect_spoken looks only at what Orca says next.
forget_spoken()
{
    SPOKEN_BEFORE=$(spoken | wc -l)
}

# expect_spoken TEXT: waits until Orca says TEXT (within one utterance) after forget_spoken.
expect_spoken()
{
    local end=$((SECONDS + WAIT_SECONDS))
    until spoken | tail -n +$((SPOKEN_BEFORE + 1)) | grep -qF -- "$1"; do
        if ((SECONDS >= end)); then
            echo "--- Orca said:" >&2
            spoken | tail -n +$((SPOKEN_BEFORE + 1)) >&2
            fail "Orca did not say: $1"
        fi
        sleep 0.2
    done
}
