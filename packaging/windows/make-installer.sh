#!/usr/bin/env bash
# Builds the NSIS installer of a folder laid out by deploy.sh. Run by tools/windows.sh.
#
#   packaging/windows/make-installer.sh FOLDER VERSION SETUP.exe
#
# The installer names each file of FOLDER, and its uninstaller removes exactly those: both lists
# are written here from the folder itself, so they cannot disagree with what is installed.
set -euo pipefail

[ $# -eq 3 ] || { echo "usage: $0 FOLDER VERSION SETUP.exe" >&2; exit 2; }
folder=$(cd "$1" && pwd)
version=$2
setup=$(cd "$(dirname "$3")" && pwd)/$(basename "$3")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

lists=$(mktemp -d)
trap 'rm -rf "$lists"' EXIT

# NSIS reads $ as the start of a variable; a path written into the script doubles it.
nsis_text() { printf '%s' "${1//\$/\$\$}"; }
# A path inside the folder as Windows writes it below $INSTDIR.
# shellcheck disable=SC2016 # $INSTDIR is NSIS's own variable
installed() { local path=${1#.}; printf '$INSTDIR%s' "$(nsis_text "${path//\//\\}")"; }

(
    cd "$folder"
    while IFS= read -r dir; do
        printf 'SetOutPath "%s"\n' "$(installed "$dir")"
        while IFS= read -r file; do
            printf 'File "%s"\n' "$(nsis_text "$folder/${file#./}")"
        done < <(find "$dir" -mindepth 1 -maxdepth 1 -type f | LC_ALL=C sort)
    done < <(find . -type d | LC_ALL=C sort)
) >"$lists/install.nsh"

(
    cd "$folder"
    while IFS= read -r file; do
        printf 'Delete "%s"\n' "$(installed "$file")"
    done < <(find . -type f | LC_ALL=C sort)
    # The deepest folders first, each only once it is empty.
    while IFS= read -r dir; do
        printf 'RMDir "%s"\n' "$(installed "$dir")"
    done < <(find . -mindepth 1 -type d | LC_ALL=C sort -r)
) >"$lists/remove.nsh"

# Written aside first: a broken-off build must not leave a setup.exe that fails its own check
# of its data.
makensis -V2 -NOCD -DVERSION="$version" -DOUTFILE="$lists/setup.exe" \
    -DINSTALL_FILES="$lists/install.nsh" -DREMOVE_FILES="$lists/remove.nsh" \
    "$here/installer.nsi"
mv "$lists/setup.exe" "$setup"
