#!/usr/bin/env bash
# Lays out the program for Windows in a folder, as windeployqt would: the program, the DLLs it
# loads that Windows does not bring (Qt's and MinGW's C++ runtime, found by following the
# imports of each file copied), the Qt plugins its modules need, Qt's Polish texts, the licences
# and the call data. Run by tools/windows.sh.
#
#   packaging/windows/deploy.sh PROGRAM.exe QT_PREFIX FOLDER
#
# PROGRAM.exe is copied as ZORVContest_SWL.exe whatever its name, so a library test can stand in
# for the program while Qt has no Gui and Widgets yet. FOLDER is made anew.
set -euo pipefail

[ $# -eq 3 ] || { echo "usage: $0 PROGRAM.exe QT_PREFIX FOLDER" >&2; exit 2; }
program=$1
qt_prefix=$2
folder=$3
triplet=x86_64-w64-mingw32
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# Where a DLL the program imports may come from; what is in none of them is Windows' own.
dll_folders=("$qt_prefix/bin"
    "$(dirname "$("$triplet-g++-posix" -print-file-name=libstdc++-6.dll)")"
    "$(dirname "$("$triplet-g++-posix" -print-file-name=libwinpthread-1.dll)")")

imports() { "$triplet-objdump" -p "$1" | sed -n 's/^[[:space:]]*DLL Name: //p'; }

find_dll() {
    local name=$1 dir found
    for dir in "${dll_folders[@]}"; do
        found=$(find "$dir" -maxdepth 1 -iname "$name" -print -quit)
        [ -z "$found" ] || { echo "$found"; return; }
    done
}

rm -rf "$folder"
mkdir -p "$folder"
cp "$program" "$folder/ZORVContest_SWL.exe"

# The plugins follow the Qt modules the program links, as windeployqt chooses them. The emblem
# is a JPEG (src/ui/resources/emblem.jpg): of the image formats only JPEG goes in.
plugins=()
if imports "$program" | grep -qix 'Qt6Gui.dll'; then
    plugins+=(platforms/qwindows.dll imageformats/qjpeg.dll)
fi
if imports "$program" | grep -qix 'Qt6Widgets.dll'; then
    plugins+=(styles/qwindowsvistastyle.dll)
fi
for plugin in "${plugins[@]}"; do
    mkdir -p "$folder/$(dirname "$plugin")"
    cp "$qt_prefix/plugins/$plugin" "$folder/$plugin"
done

# Every DLL that a copied file imports and that comes from Qt or MinGW, until none is new.
pending=("$folder/ZORVContest_SWL.exe")
for plugin in "${plugins[@]}"; do pending+=("$folder/$plugin"); done
declare -A seen=()
while [ ${#pending[@]} -gt 0 ]; do
    file=${pending[0]}
    pending=("${pending[@]:1}")
    while read -r name; do
        key=${name,,}
        [ -z "${seen[$key]:-}" ] || continue
        seen[$key]=1
        source=$(find_dll "$name")
        [ -n "$source" ] || continue
        cp "$source" "$folder/"
        pending+=("$folder/$(basename "$source")")
    done < <(imports "$file")
done

# Debian ships MinGW's runtime with its symbols (libstdc++ is 23 MB so) and Qt keeps some of
# them: a user's copy needs none.
find "$folder" -iname '*.dll' -exec "$triplet-strip" --strip-unneeded {} +
"$triplet-strip" --strip-all "$folder/ZORVContest_SWL.exe"

# Qt finds its translations folder beside the program when Qt6Core.dll lies there too.
mkdir -p "$folder/translations"
cp /usr/share/qt6/translations/qtbase_pl.qm "$folder/translations/"

cp "$root/LICENSE" "$folder/LICENSE.txt"
# The licences of what is shipped with the program: Qt (with its own copies of libjpeg, libpng,
# zlib, FreeType, HarfBuzz and PCRE2) and MinGW's runtime.
mkdir -p "$folder/licenses"
cp /usr/share/doc/libqt6core6/copyright "$folder/licenses/Qt-copyright.txt"
# The LGPL 3 adds its terms to the GPL 3: both texts go with it (Debian's copies of them).
cp /usr/share/common-licenses/LGPL-3 "$folder/licenses/LGPL-3.txt"
cp /usr/share/common-licenses/GPL-3 "$folder/licenses/GPL-3.txt"
cp /usr/share/doc/gcc-mingw-w64-x86-64-posix-runtime/copyright \
    "$folder/licenses/GCC-runtime-copyright.txt"
cp /usr/share/doc/mingw-w64-x86-64-dev/copyright "$folder/licenses/MinGW-w64-copyright.txt"

# The call data, read from a hamradio-files folder beside the program (src/calls/DataFolders.cpp).
mkdir -p "$folder/hamradio-files"
cp /usr/share/hamradio-files/cty.dat /usr/share/hamradio-files/MASTER.SCP "$folder/hamradio-files/"
cp /usr/share/doc/hamradio-files/copyright "$folder/hamradio-files/copyright.txt"
