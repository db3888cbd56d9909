#!/usr/bin/env bash
# Draws the program icon with ImageMagick: a photo (sky, sun, hill) with a small
# copy of itself in front, for every usual hicolor size. Run again after a change.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One framed photo at 256 pixels on a transparent ground.
photo() {
  convert -size 200x160 gradient:'#4a90d9'-'#cfe6fa' \
    -fill '#ffd23f' -draw 'circle 150,48 150,70' \
    -fill '#3f8f3a' -draw 'ellipse 60,175 120,70 0,360' \
    -fill '#5fae4a' -draw 'ellipse 170,185 110,75 0,360' \
    -bordercolor white -border 10 \
    -bordercolor '#6b7280' -border 2 "$1"
}

photo "$work/photo.png"
convert "$work/photo.png" -resize 50% "$work/small.png"
convert -size 256x256 xc:none \
  "$work/photo.png" -geometry +4+20 -composite \
  \( "$work/small.png" \( +clone -background black -shadow 60x4+3+3 \) +swap \
     -background none -layers merge +repage \) -geometry +128+120 -composite \
  "$work/icon-256.png"

for size in 16 22 24 32 48 64 128 256; do
  dir="$here/hicolor/${size}x${size}/apps"
  mkdir -p "$dir"
  convert "$work/icon-256.png" -filter Lanczos -resize "${size}x${size}" \
    -depth 8 -define png:exclude-chunks=date,time -strip "$dir/resizer.png"
done
