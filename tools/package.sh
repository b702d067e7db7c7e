#!/usr/bin/env bash
# Builds the Debian package in build-release/ and prints its path, alone on standard output
# (the build's messages go to standard error). Installs what the build needs first.
#
#   tools/package.sh
#
# The program is compiled with Debian's own flags from dpkg-buildflags, hardening included
# (stack protector, _FORTIFY_SOURCE=2, format-security errors, relro and immediate binding);
# DEB_BUILD_OPTIONS (noopt) and DEB_BUILD_MAINT_OPTIONS change them as dpkg-buildflags says.
# The same sources give the same package, byte for byte: every time stamp in it is the last
# commit's.
# Set ZORV_PACKAGE_MAINTAINER to name another maintainer in the package.
set -euo pipefail
cd "$(dirname "$0")/.."
exec 3>&1 1>&2
bash tools/install-deps.sh cmake ninja-build g++ qt6-base-dev dpkg-dev file

# Modes of the files the build writes do not depend on who builds.
umask 022

if [[ -z ${SOURCE_DATE_EPOCH:-} ]]; then
    # From a tree without git history, the date of the changelog's latest entry.
    SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null) ||
        SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l packaging/changelog -STimestamp)
fi
export SOURCE_DATE_EPOCH

export DEB_BUILD_MAINT_OPTIONS="hardening=+all${DEB_BUILD_MAINT_OPTIONS:+ $DEB_BUILD_MAINT_OPTIONS}"
# Run here, the flags map this tree's path to "." in what the compiler writes, so the tree's
# place on the disk does not reach the program.
cxxflags="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)

maintainer=()
[[ -z ${ZORV_PACKAGE_MAINTAINER:-} ]] ||
    maintainer=(-DZORV_PACKAGE_MAINTAINER="$ZORV_PACKAGE_MAINTAINER")

# Release, with the optimisation of dpkg-buildflags (-O2, or none with DEB_BUILD_OPTIONS=noopt)
# in place of CMake's own -O3.
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DZORV_BUILD_TESTS=OFF \
    -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_CXX_FLAGS_RELEASE=-DNDEBUG \
    -DCMAKE_EXE_LINKER_FLAGS="$ldflags" "${maintainer[@]}"
# rcc writes SOURCE_DATE_EPOCH into the program's resources, and ninja cannot see it change:
# a build for another commit's time stamp starts clean.
stamp=build-release/source-date-epoch
clean=()
[[ $(cat "$stamp" 2>/dev/null) == "$SOURCE_DATE_EPOCH" ]] || clean=(--clean-first)
cmake --build build-release -j2 "${clean[@]}"
echo "$SOURCE_DATE_EPOCH" >"$stamp"

log=build-release/cpack.log
if ! (cd build-release && cpack -G DEB) >"$log" 2>&1; then
    cat "$log" >&2
    exit 1
fi
deb=$(sed -n 's/^CPack: - package: \(.*\) generated\.$/\1/p' "$log")
[[ -f $deb ]] || {
    cat "$log" >&2
    echo "cpack named no package" >&2
    exit 1
}
realpath "$deb" >&3
