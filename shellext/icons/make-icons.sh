#!/usr/bin/env bash
# Draws the menu icons of tarvello-ext with ImageMagick.
#   tools.ico    (201): 48/32/24/16 px, each in 8-bit and in 32-bit colour
#   download.ico (203), help.ico (206), about.ico (207): 48/32/24/16 px, 32-bit
#   settings.ico (205): one 48 px image, 32-bit
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A rounded tile with a vertical gradient; the sign is drawn over it in white.
tile() { # name top-colour bottom-colour draw-commands...
    local name=$1 top=$2 bottom=$3
    shift 3
    convert -size 48x48 "gradient:$top-$bottom" \
        \( -size 48x48 xc:none -fill white -draw 'roundrectangle 2,2 45,45 9,9' \) \
        -compose CopyOpacity -composite -compose Over \
        -fill white -stroke none "$@" "$work/$name.png"
}

tile tools '#5aa0e0' '#17497a' -draw 'rectangle 11,10 36,17' -draw 'rectangle 20,10 27,38'
tile download '#6cc070' '#1f6b25' -draw 'rectangle 20,8 27,26' -draw 'polygon 11,24 36,24 23.5,38'
tile settings '#a0a0a8' '#44444c' -draw 'circle 24,24 24,10' \
    -fill '#606068' -draw 'circle 24,24 24,18'
tile help '#f0b040' '#a0600a' -draw 'roundrectangle 14,9 34,15 3,3' \
    -draw 'rectangle 28,9 34,24' -draw 'rectangle 20,20 34,26' -draw 'rectangle 20,20 26,30' \
    -draw 'rectangle 20,34 26,40'
tile about '#8080e0' '#30308a' -draw 'rectangle 20,8 27,14' -draw 'rectangle 20,19 27,40'

sizes=(48 32 24 16)

truecolour() { # name size -> 32-bit BGRA image with its own alpha
    convert "$work/$1.png" -resize "$2x$2" "PNG32:$work/$1-$2.png"
    echo "$work/$1-$2.png"
}

palette() { # name size -> 8-bit palette image over white, transparency in the mask
    convert "$work/$1.png" -resize "$2x$2" -background white -alpha remove -alpha off \
        -colors 200 -type Palette "BMP3:$work/$1-$2.bmp"
    echo "$work/$1-$2.bmp"
}

images=()
for s in "${sizes[@]}"; do images+=("$(palette tools "$s")"); done
for s in "${sizes[@]}"; do images+=("$(truecolour tools "$s")"); done
convert "${images[@]}" "$here/tools.ico"

for name in download help about; do
    images=()
    for s in "${sizes[@]}"; do images+=("$(truecolour "$name" "$s")"); done
    convert "${images[@]}" "$here/$name.ico"
done
convert "$(truecolour settings 48)" "$here/settings.ico"
