#!/usr/bin/env bash
# Builds the libraries and their unit tests for 64-bit Windows on this Debian machine and runs
# the tests under Wine. Qt for Windows is built once from Debian's source of the very Qt version
# the Linux build uses, with that Qt's own moc, rcc and uic as the host tools, and kept in a
# cache outside the clone:
#
#   ${XDG_CACHE_HOME:-$HOME/.cache}/zorvcontest-swl/
#       src/qt6-base-VERSION/   the source, from apt-get source
#       qt-build/               Qt's build; an interrupted build goes on from where it stopped
#       qt-VERSION-mingw64/     the Qt for Windows that the program links
#       mingw-w64.cmake         the toolchain file Qt was built with
#       wine/                   the Wine prefix the tests run in
#
#   bash tools/windows.sh
#
# The first run builds Qt at the lowest priority and takes long; later runs build only the
# project (build-windows/ in the clone) and run its tests. Then the program is laid out with its
# DLLs as windeployqt would and packed twice, into build-windows/:
#
#   ZORVContest_SWL-VERSION-windows-x64.zip   the folder, to unpack anywhere
#   ZORVContest_SWL-VERSION-setup.exe         the NSIS installer, per user, no administrator
#
# and both are checked under Wine in a prefix of their own (packaging/windows/); the installed
# program is then driven with real keys on an Xvfb of its own (packaging/windows/e2e-wine.sh).
#
# ZORV_WINDOWS_QT=FOLDER takes the Qt for Windows in FOLDER as it is and builds none: the Qt
# build folder while the build goes on, say. Without Qt's Gui and Widgets there the windows and
# the program are left out, and a library test stands in for the program in the zip and the
# installer, which go to build-windows/stand-in/ instead. Runs as root, or with sudo for the
# installs and the source entry of apt.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/zorvcontest-swl
build=$root/build-windows
jobs=${ZORV_WINDOWS_JOBS:-2} # fewer while other builds share the machine
triplet=x86_64-w64-mingw32

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)

# Each step says how long the one before it took.
step_started=
step() {
    local now
    now=$(date +%s)
    [ -z "$step_started" ] || printf '(%d s)\n' "$((now - step_started))"
    printf '\n== %s\n' "$*"
    step_started=$now
}

step "Installing what is missing"
# What the Linux build and its end-to-end suite need (Xvfb, xdotool and the rest drive the
# Windows program too), then what the Windows build needs.
bash "$root/tools/install-deps.sh"
bash "$root/tools/install-deps.sh" cmake ninja-build perl qt6-base-dev qt6-base-dev-tools \
    dpkg-dev xz-utils g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix wine wine64 \
    qt6-translations-l10n fonts-liberation hamradio-files nsis zip unzip

# The Qt for Windows is the version of the Qt whose tools build it and the project.
qt_package_version=$(dpkg-query -W -f='${Version}' qt6-base-dev) # [epoch:]upstream-revision
qt_upstream=${qt_package_version#*:}
qt_upstream=${qt_upstream%-*}          # 6.4.2+dfsg
qt_version=${qt_upstream%%[+~]*}       # 6.4.2
host_cmake_dir=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake
qt_source=$cache/src/qt6-base-$qt_upstream
qt_build=$cache/qt-build
qt_prefix=${ZORV_WINDOWS_QT:-$cache/qt-$qt_version-mingw64}
mkdir -p "$cache"

# Writes a deb-src twin of every entry that brings Debian's own packages, read from the system's
# sources: the same mirror, suites, components and keys.
add_source_entries() {
    local entries entry file index sources='' lines=''
    # shellcheck disable=SC2016 # $(SOURCESENTRY) is apt's own field name, not the shell's
    entries=$(apt-get indextargets --format '$(SOURCESENTRY)' 'Identifier: Packages' \
        'Origin: Debian' | sort -u)
    [ -n "$entries" ] || { echo "No Debian entry in the apt sources to take a mirror from" >&2; exit 1; }
    for entry in $entries; do
        file=${entry%:*}
        index=${entry##*:}
        case $file in
        *.sources) # deb822: the index counts stanzas
            sources+=$(awk -v want="$index" '
                /^[[:space:]]*#/ { next }
                /^[[:space:]]*$/ { if (inside) { stanza++; inside = 0 } next }
                { inside = 1 }
                stanza + 1 == want { if ($1 == "Types:") print "Types: deb-src"; else print }
            ' "$file")$'\n\n' ;;
        *) # one-line style: the index counts lines
            lines+=$(sed -n "${index}s/^[[:space:]]*deb[[:space:]]/deb-src /p" "$file")$'\n' ;;
        esac
    done
    local target=/etc/apt/sources.list.d/zorvcontest-swl-src
    [ -z "$sources" ] || printf '%s' "$sources" | "${sudo[@]}" tee "$target.sources" >/dev/null
    [ -z "$lines" ] || printf '%s' "$lines" | "${sudo[@]}" tee "$target.list" >/dev/null
    "${sudo[@]}" apt-get update -q
}

if [ -z "${ZORV_WINDOWS_QT:-}" ] && [ ! -d "$qt_source" ]; then
    step "Fetching the source of Qt $qt_package_version"
    apt-cache showsrc qt6-base >/dev/null 2>&1 || add_source_entries
    rm -rf "$cache/src.partial"
    mkdir -p "$cache/src.partial" "$cache/src"
    (cd "$cache/src.partial" && apt-get source -q "qt6-base=$qt_package_version")
    mv "$cache/src.partial/qt6-base-$qt_upstream" "$qt_source"
    rm -rf "$cache/src.partial"
fi

# Qt 6.4's Windows platform plugin makes the DirectWrite font database whenever DirectWrite 3 is
# there, but Qt Gui builds that database only with Direct2D as well, which is off here, and the
# plugin then does not link. The plugin asks for it only where Qt Gui builds it, and otherwise
# takes the GDI font database, as it does on systems without DirectWrite 3.
if [ -z "${ZORV_WINDOWS_QT:-}" ]; then
    integration=$qt_source/src/plugins/platforms/windows/qwindowsintegration.cpp
    sed -i 's/^#if QT_CONFIG(directwrite3)$/#if QT_CONFIG(directwrite3) \&\& QT_CONFIG(direct2d)/' \
        "$integration"
fi

# Only the modules and plugins the program and its tests use: Core, Gui, Widgets and Test; the
# Windows and offscreen platforms, the styles, the image formats (JPEG for the emblem). Qt's own
# copies of zlib, libpng, libjpeg, FreeType, HarfBuzz and PCRE2 go in; ICU is not there at all,
# which is why the program carries its own Windows-1250 table. Tablet input needs the Wintab
# headers that Debian's source leaves out. OpenGL goes with its dynamic variant, named too:
# turning off the feature alone leaves dynamic OpenGL on for Windows (and a build folder keeps
# its first choice in its cache), and the platform plugin then does not compile.
qt_options=(
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DFEATURE_pkg_config=OFF -DFEATURE_icu=OFF -DFEATURE_zstd=OFF
    -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_printsupport=OFF -DFEATURE_dbus=OFF
    -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_vulkan=OFF
    -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_opengl_dynamic=OFF -DFEATURE_dynamicgl=OFF
    -DFEATURE_direct2d=OFF -DFEATURE_tabletevent=OFF -DFEATURE_androiddeployqt=OFF
)
qt_stamp=$(printf '%s\n' "Qt $qt_package_version" "${qt_options[@]}")

# Qt's build at the lowest priority. A compiler launcher in the environment (ccache) would
# change every compile command of a build under way, and so rebuild it all.
qt_cmake() {
    env -u CMAKE_C_COMPILER_LAUNCHER -u CMAKE_CXX_COMPILER_LAUNCHER nice -n 19 cmake "$@"
}

if [ -z "${ZORV_WINDOWS_QT:-}" ] &&
    [ "$(cat "$qt_prefix/zorv-qt-built" 2>/dev/null)" != "$qt_stamp" ]; then
    step "Building Qt $qt_version for Windows (long the first time)"
    started=$(date +%s)
    # A copy of the toolchain file, so that the installed Qt never points into this clone;
    # copied only when it changed, as a newer file makes the build configure itself again.
    cmp -s "$root/cmake/mingw-w64.cmake" "$cache/mingw-w64.cmake" ||
        cp "$root/cmake/mingw-w64.cmake" "$cache/mingw-w64.cmake"
    if [ "$(cat "$qt_build/zorv-qt-configured" 2>/dev/null)" != "$qt_stamp" ]; then
        qt_cmake -G Ninja -S "$qt_source" -B "$qt_build" \
            -DCMAKE_TOOLCHAIN_FILE="$cache/mingw-w64.cmake" \
            -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$host_cmake_dir" \
            -DCMAKE_C_COMPILER_LAUNCHER= -DCMAKE_CXX_COMPILER_LAUNCHER= \
            -DCMAKE_INSTALL_PREFIX="$qt_prefix" "${qt_options[@]}"
        printf '%s\n' "$qt_stamp" >"$qt_build/zorv-qt-configured"
    fi
    # Core and Test first: they are all the library tests need, and a build of the project with
    # CMAKE_PREFIX_PATH at the Qt build folder can run them while the rest of Qt is built.
    qt_cmake --build "$qt_build" -j "$jobs" --target Test
    qt_cmake --build "$qt_build" -j "$jobs"
    qt_cmake --install "$qt_build"
    printf '%s\n' "$qt_stamp" >"$qt_prefix/zorv-qt-built"
    echo "Qt built in $(($(date +%s) - started)) s"
fi

# The windows and the program need Qt's Gui and Widgets and the Windows platform, built: a Qt
# build folder has their CMake files long before.
gui=ON
for built in bin/Qt6Gui.dll bin/Qt6Widgets.dll plugins/platforms/qwindows.dll; do
    [ -f "$qt_prefix/$built" ] || gui=OFF
done

step "Building the project for Windows"
# A build configured with another Qt keeps that Qt's folders in its cache: it starts afresh.
if [ -f "$build/CMakeCache.txt" ] &&
    ! grep -qxF "CMAKE_PREFIX_PATH:UNINITIALIZED=$qt_prefix" "$build/CMakeCache.txt"; then
    rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
fi
nice -n 10 cmake -G Ninja -S "$root" -B "$build" \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" -DCMAKE_PREFIX_PATH="$qt_prefix" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$host_cmake_dir" \
    -DCMAKE_CROSSCOMPILING_EMULATOR=wine -DCMAKE_BUILD_TYPE=Release \
    -DZORV_BUILD_GUI=$gui -DZORV_WARNINGS_AS_ERRORS=ON
nice -n 10 cmake --build "$build" -j "$jobs"

step "Running the unit tests under Wine"
# Wine's own messages stay quiet but for a DLL that cannot be found.
export WINEPREFIX=$cache/wine WINEARCH=win64 WINEDEBUG=-all,err+module
# No .NET or HTML engine: Wine would offer to download them into a new prefix.
export WINEDLLOVERRIDES="mscoree,mshtml="
[ -f "$WINEPREFIX/system.reg" ] || wineboot --init
# One Wine server for the whole run instead of one for each test; it goes when the script ends.
wineserver -p
trap 'wineserver -k 2>/dev/null || true' EXIT
# Where the tests find Qt's DLLs and plugins and MinGW's C++ runtime.
dll_folders=("$qt_prefix/bin"
    "$(dirname "$("$triplet-g++-posix" -print-file-name=libstdc++-6.dll)")"
    "$(dirname "$("$triplet-g++-posix" -print-file-name=libwinpthread-1.dll)")")
WINEPATH=$(for folder in "${dll_folders[@]}"; do winepath -w "$folder"; done | paste -sd ';')
# Wine hands QT_PLUGIN_PATH to a Windows program only when it is set as WINEQT_PLUGIN_PATH.
WINEQT_PLUGIN_PATH=$(winepath -w "$qt_prefix/plugins")
# The windows' tests draw text offscreen, with no Windows fonts in the prefix: Debian's go in.
WINEQT_QPA_FONTDIR=$(winepath -w /usr/share/fonts/truetype/liberation)
export WINEPATH WINEQT_PLUGIN_PATH WINEQT_QPA_FONTDIR
(cd "$build" && ctest --output-on-failure)

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
if [ "$gui" = ON ]; then
    step "Laying out the program for Windows with its DLLs"
    program=$build/src/app/ZORVContest_SWL.exe
    out=$build
    program_arguments=(--version)
else
    step "Laying out a library test in the program's place (Qt has no Widgets yet)"
    program=$build/tests/log/tst_windows1250.exe
    out=$build/stand-in
    program_arguments=()
fi
mkdir -p "$out/windows"
folder=$out/windows/ZORVContest_SWL-$version
bash "$root/packaging/windows/deploy.sh" "$program" "$qt_prefix" "$folder"

step "Packing the zip"
zip_file=$out/ZORVContest_SWL-$version-windows-x64.zip
rm -f "$zip_file"
(cd "$out/windows" && zip -q -r -X -9 "$zip_file" "ZORVContest_SWL-$version")

step "Building the installer"
setup=$out/ZORVContest_SWL-$version-setup.exe
bash "$root/packaging/windows/make-installer.sh" "$folder" "$version" "$setup"

step "Checking the zip and the installer under Wine"
probe=$out/windows/layout-probe.exe
nice -n 10 "$triplet-g++-posix" -std=c++17 -O2 -DQT_NO_DEBUG -isystem "$qt_prefix/include" \
    -isystem "$qt_prefix/include/QtCore" "$root/packaging/windows/layout-probe.cpp" \
    -L"$qt_prefix/lib" -lQt6Core -o "$probe"
bash "$root/packaging/windows/check-installer.sh" "$setup" "$folder" "$zip_file" "$probe" \
    "${program_arguments[@]}"

if [ "$gui" = ON ]; then
    step "The installed program under Wine with real keys (end-to-end)"
    bash "$root/packaging/windows/e2e-wine.sh" "$setup"
fi

step "Made"
ls -l "$zip_file" "$setup"
