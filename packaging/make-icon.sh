#!/usr/bin/env bash
# Makes the menu icons from the program's emblem: the diamond cut free of its white background
# (a flood fill from each corner, so the white letters stay), centred on a transparent square
# of 256 pixels, and that square scaled down to the other sizes menus and panels ask for.
# Writes icons/hicolor/<size>x<size>/apps/io.github.zorvcontest.swl.png. Needs ImageMagick; run
# it again when the emblem changes and commit the results, so that a build needs no ImageMagick
# and gives the same bytes wherever it runs.
set -euo pipefail
cd "$(dirname "$0")"
emblem=../src/ui/resources/emblem.jpg
name=io.github.zorvcontest.swl
right=$(($(identify -format %w "$emblem") - 1))
bottom=$(($(identify -format %h "$emblem") - 1))
# No time chunks: the same emblem gives the same files.
png=(-strip -define 'png:exclude-chunks=date,time')

master=icons/hicolor/256x256/apps/$name.png
mkdir -p "$(dirname "$master")"
convert "$emblem" -alpha set -fuzz 12% -fill none \
    -draw "color 0,0 floodfill" -draw "color $right,0 floodfill" \
    -draw "color 0,$bottom floodfill" -draw "color $right,$bottom floodfill" \
    -resize x240 -background none -gravity center -extent 256x256 "${png[@]}" \
    "PNG32:$master"
for size in 16 32 48 64 128; do
    icon=icons/hicolor/${size}x${size}/apps/$name.png
    mkdir -p "$(dirname "$icon")"
    convert "$master" -filter Lanczos -resize "${size}x${size}" "${png[@]}" "PNG32:$icon"
done
