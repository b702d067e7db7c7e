#!/usr/bin/env bash
# Makes the menu icon, zorvcontest-swl.png, from the program's emblem: the diamond cut free of
# its white background (a flood fill from each corner, so the white letters stay) and centred
# on a transparent 256 x 256 square. Needs ImageMagick; run it again when the emblem changes.
set -euo pipefail
cd "$(dirname "$0")"
emblem=../src/ui/resources/emblem.jpg
right=$(($(identify -format %w "$emblem") - 1))
bottom=$(($(identify -format %h "$emblem") - 1))
convert "$emblem" -alpha set -fuzz 12% -fill none \
    -draw "color 0,0 floodfill" -draw "color $right,0 floodfill" \
    -draw "color 0,$bottom floodfill" -draw "color $right,$bottom floodfill" \
    -resize x240 -background none -gravity center -extent 256x256 -strip \
    PNG32:zorvcontest-swl.png
