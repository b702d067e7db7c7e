#!/usr/bin/env bash
# Installs, through apt-get, the Debian packages that building, running and testing need and
# that are not installed yet. Runs as root, or through sudo otherwise.
#
#   tools/install-deps.sh [PACKAGE...]
#
# With PACKAGEs it installs those instead (what tools/package.sh and tools/check-package.sh
# need).
set -euo pipefail

packages=(
    # build
    cmake ninja-build g++ qt6-base-dev libbenchmark-dev dpkg-dev
    # run: Qt's own Polish texts, the fonts the windows use, the country file and call database
    qt6-translations-l10n fonts-liberation fonts-dejavu-core hamradio-files
    # end-to-end tests: a virtual display, real keys and clicks, screenshots
    xvfb xdotool x11-utils x11-xkb-utils imagemagick libx11-dev
    # what a screen reader reads: the accessibility bus, its Python client, Orca itself
    at-spi2-core dbus-x11 python3-pyatspi orca
    # how a desktop opens a log: the file types, the desktop entries, the default program
    shared-mime-info desktop-file-utils libglib2.0-bin
)
[ $# -eq 0 ] || packages=("$@")

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q -o DPkg::Lock::Timeout=300 \
    --no-install-recommends "${missing[@]}"
