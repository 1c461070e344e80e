#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Regenerates every picture, the banner animation and the songs that the program ships:
# builds tools/artgen, runs it, assembles content/euro.gif and renders content/song/*.ogg.
# Needs: cmake, ninja-build, g++, qt6-base-dev, fonts-dejavu, fonts-liberation2, imagemagick,
# sox, libsox-fmt-base.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps" "$root/scripts/packages.txt" "$root/tools/packages.txt"
build=$root/build/artgen
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake -S "$root/tools/artgen" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j2
"$build/artgen" "$root" "$work"

# Skins: JPEG without chroma subsampling blurs the black cut-away edge least.
mkdir -p "$root/content/skins"
for skin in "$work"/skins/*.png; do
    name=$(basename "$skin" .png)
    convert "$skin" -strip -sampling-factor 4:4:4 -quality 85 "$root/content/skins/$name.jpg"
done

# One palette for every frame, no dithering: still parts stay identical from frame to frame,
# so the optimiser stores only what moves.
convert "$work"/frames/euro-*.png -append +dither -colors 255 -unique-colors "$work/palette.png"
convert -delay 8 -loop 0 "$work"/frames/euro-*.png +dither -remap "$work/palette.png" \
    -layers Optimize "$root/content/euro.gif"

"$root/tools/make_songs.sh" "$root/content/song"

cd "$root"
ls -l src/shell/art src/ui/art src/web/art content/skins content/euro.gif content/song
