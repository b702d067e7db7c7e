# A log opened as a file manager opens it: the desktop's own tools find the file's type (by its
# name, and by its first line when it has no .cbr) and the program for it, and the program is
# started by the desktop entry's Exec line with the file; it shows the log, saved back byte for
# byte.
# shellcheck source=../lib.sh
source "$(dirname "$0")/../lib.sh"

packaging=$(cd "$(dirname "$0")/../../../packaging" && pwd)
entry=io.github.zorvcontest.swl.desktop

# The file type and the desktop entry installed for this user alone, as the package installs
# them for all.
data=$E2E_WORK/data
mkdir -p "$data/mime/packages" "$data/applications"
cp "$packaging/io.github.zorvcontest.swl.xml" "$data/mime/packages/"
cp "$packaging/$entry" "$data/applications/"
update-mime-database "$data/mime" || fail "update-mime-database refused the file type"
update-desktop-database "$data/applications" || fail "update-desktop-database failed"
# The program on the PATH, as installed: GLib offers no entry whose program it cannot find.
mkdir -p "$E2E_WORK/bin"
ln -s "$E2E_APP" "$E2E_WORK/bin/ZORVContest_SWL"
# What a file manager asks (GIO, as GNOME's and Xfce's do), for this user's data alone.
desktop_tool()
{
    env PATH="$E2E_WORK/bin:$PATH" XDG_DATA_HOME="$data" XDG_DATA_DIRS=/usr/share \
        HOME="$E2E_WORK/home" "$@"
}

mkdir -p "$E2E_WORK/mail" "$E2E_WORK/saved"
header_lines SP9XYZ 'Jan Kowalski' 'Polna 1' 'Kraków' >"$E2E_WORK/mail/sp9xyz.cbr"
windows_lines \
    'QSO: 21000 CW 2004-05-06 0707 SP5AA                    DL1ABC        599      7' \
    'END-OF-LOG:' >>"$E2E_WORK/mail/sp9xyz.cbr"
cp "$E2E_WORK/mail/sp9xyz.cbr" "$E2E_WORK/mail/log-from-mail"

for file in sp9xyz.cbr log-from-mail; do
    type=$(desktop_tool gio info -a standard::content-type "$E2E_WORK/mail/$file" |
        sed -n 's/^ *standard::content-type: //p')
    [[ $type == text/x-cabrillo ]] || fail "$file is of type '$type', not text/x-cabrillo"
done
default=$(desktop_tool gio mime text/x-cabrillo | sed -n '1s/.*: //p')
[[ $default == "$entry" ]] || fail "the program for text/x-cabrillo is '$default', not $entry"

# The double click: the entry's Exec line with %f standing for the file.
read -r -a exec_line <<<"$(sed -n 's/^Exec=//p' "$data/applications/$entry")"
command=()
for word in "${exec_line[@]}"; do
    if [[ $word == %f ]]; then
        command+=("$E2E_WORK/mail/sp9xyz.cbr")
    else
        command+=("$word")
    fi
done
[[ ${command[*]} == "ZORVContest_SWL $E2E_WORK/mail/sp9xyz.cbr" ]] ||
    fail "the Exec line gives '${command[*]}'"
PATH="$E2E_WORK/bin:$PATH" start_command "${command[@]}"

# The log is there: Save proposes its name and writes the same bytes.
focus "$MAIN"
click_save
save_proposed "$E2E_WORK/saved"
answer_box '^Informacja$' Return
same_file "$E2E_WORK/mail/sp9xyz.cbr" "$E2E_WORK/saved/sp9xyz.cbr"
focus "$MAIN"
click_exit
expect_exit 0 "after Exit with nothing unsaved"
expect_home_without_files
