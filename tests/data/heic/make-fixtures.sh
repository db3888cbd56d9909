#!/usr/bin/env bash
# Makes rotated.heic, a phone photo as it arrives: the pixels stored landscape
# (160x120; left half red, right half blue, top quarter white) with an 'irot'
# turning them a quarter clockwise, so upright it is 120x160 with red on top,
# blue below and white on the right. Its EXIF says orientation 6 as phones
# write it, which a reader must not apply a second time, and a date taken.
#
# Makes thumbnailed.heic too: 800x600, left half red, right half blue, top
# quarter white, with a 160x120 thumbnail of the same, as phones store one;
# and mirrored.heic, told below.
# Needs ImageMagick, exiv2, heif-enc (libheif-examples) and python3.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

convert -size 160x120 xc:blue -fill red -draw 'rectangle 0,0 79,119' \
  -fill white -draw 'rectangle 0,0 159,29' -quality 95 "$work/stored.jpg"
exiv2 -q -k \
  -M'set Exif.Image.Make Tarvello Optics' \
  -M'set Exif.Image.Orientation Short 6' \
  -M'set Exif.Photo.DateTimeOriginal 2021:07:14 09:30:00' \
  modify "$work/stored.jpg"
heif-enc -q 90 -o "$work/rotated.heic" "$work/stored.jpg"
# Three quarter turns anticlockwise: one clockwise.
python3 "$here/add-rotation.py" "$work/rotated.heic" 3

cp "$work/rotated.heic" "$here/rotated.heic"
heif-info "$here/rotated.heic"
exiv2 -pa "$here/rotated.heic"

# mirrored.heic: the same stored pixels, without EXIF, turned a quarter clockwise
# and then mirrored left to right ('imir' mode 1), so upright it is 120x160 with
# red on top, blue below and white on the left: the container alone tells.
convert -size 160x120 xc:blue -fill red -draw 'rectangle 0,0 79,119' \
  -fill white -draw 'rectangle 0,0 159,29' -quality 95 "$work/bare.jpg"
heif-enc -q 90 -o "$work/mirrored.heic" "$work/bare.jpg"
python3 "$here/add-rotation.py" "$work/mirrored.heic" 3
python3 "$here/add-rotation.py" "$work/mirrored.heic" --mirror 1
cp "$work/mirrored.heic" "$here/mirrored.heic"
heif-info "$here/mirrored.heic"

convert -size 800x600 xc:blue -fill red -draw 'rectangle 0,0 399,599' \
  -fill white -draw 'rectangle 0,0 799,149' -quality 95 "$work/large.jpg"
heif-enc -q 60 -t 160 -o "$here/thumbnailed.heic" "$work/large.jpg"
heif-info "$here/thumbnailed.heic"
