#!/usr/bin/env bash
# Makes the seed corpora of corpus/<target>/: a few small inputs each, written by
# ImageMagick, cjpeg, cwebp and exiv2 (scripts/install-deps.sh test). Run again
# only to change the seeds; what a campaign finds is merged in by scripts/fuzz.sh.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
icc=/usr/share/color/icc/ghostscript
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
src="$here/corpus/source" meta="$here/corpus/metadata"
mkdir -p "$src" "$meta" "$here/corpus/listfile" "$here/corpus/startlist" \
  "$here/corpus/cli" "$here/corpus/naming"

# Photos: every format read, with the JPEG kinds its own code walks.
convert -size 40x24 gradient:red-blue "$tmp/photo.ppm"
cjpeg -quality 80 "$tmp/photo.ppm" >"$src/baseline.jpg"
cjpeg -quality 80 -progressive "$tmp/photo.ppm" >"$src/progressive.jpg"
cjpeg -quality 80 -restart 1 -sample 1x1 "$tmp/photo.ppm" >"$src/restart.jpg"
cjpeg -quality 80 -arithmetic "$tmp/photo.ppm" >"$src/arithmetic.jpg"
cjpeg -grayscale -progressive "$tmp/photo.ppm" >"$src/grey.jpg"
convert "$tmp/photo.ppm" -colorspace CMYK -quality 80 "$src/cmyk.jpg"
convert "$tmp/photo.ppm" -resize 900x540! -quality 30 -interlace JPEG "$src/large-progressive.jpg"
cp "$src/baseline.jpg" "$src/turned.jpg"
exiv2 -q -M'set Exif.Image.Orientation 6' "$src/turned.jpg"
head -c 400 "$src/progressive.jpg" >"$src/truncated.jpg"
convert -size 20x12 gradient:'#ff000080'-'#0000ff' "$src/alpha.png"
convert -size 20x12 gradient:red-blue -depth 16 "$src/deep.png"
convert -size 20x12 gradient:red-blue -colorspace CMYK -compress lzw "$src/cmyk.tif"
convert -size 20x12 gradient:red-blue "$src/rgb.tif"
cwebp -quiet -q 50 "$src/alpha.png" -o "$src/lossy.webp"
cwebp -quiet -lossless "$src/alpha.png" -o "$src/lossless.webp"
convert "$src/alpha.png" -size 20x12 xc:blue -loop 0 "$src/frames.gif"
head -c 60 "$src/frames.gif" >"$src/truncated.gif"
cp "$here/../tests/data/heic/rotated.heic" "$src/rotated.heic"
cp "$here/../tests/data/heic/thumbnailed.heic" "$src/thumbnailed.heic"

# Metadata: every block the results carry, in the containers read.
cp "$src/baseline.jpg" "$meta/tagged.jpg"
exiv2 -q -M'set Exif.Image.Orientation 8' -M'set Exif.Photo.PixelXDimension 40' \
  -M'set Exif.GPSInfo.GPSLatitude 60/1 10/1 0/1' -M'set Exif.GPSInfo.GPSLatitudeRef N' \
  -M'set Iptc.Application2.Caption a caption' -M'set Xmp.dc.title a title' \
  -M'set Xmp.exif.GPSLongitude 24,56.0E' "$meta/tagged.jpg"
convert "$src/baseline.jpg" -profile "$icc/srgb.icc" "$meta/profiled.jpg"
convert "$src/grey.jpg" -profile "$icc/sgray.icc" "$meta/grey-profiled.jpg"
cp "$src/rgb.tif" "$meta/tagged.tif"
exiv2 -q -M'set Exif.Image.Artist someone' -M'set Exif.Image.Orientation 3' "$meta/tagged.tif"
cp "$src/alpha.png" "$meta/tagged.png"
exiv2 -q -M'set Xmp.dc.title a title' -M'set Exif.Image.Orientation 6' "$meta/tagged.png"
cp "$src/lossy.webp" "$meta/tagged.webp"
exiv2 -q -M'set Exif.Image.Orientation 6' -M'set Xmp.dc.title a title' "$meta/tagged.webp"
cp "$src/thumbnailed.heic" "$meta/thumbnailed.heic"

# Lists of paths: the local code page, UTF-8 behind its mark, CRLF, blanks.
printf '/photos/a.jpg\n  /photos/b c.jpg  \n\n/photos/\xe9t\xe9.jpg\n' >"$here/corpus/listfile/latin1.txt"
printf '\xef\xbb\xbf/photos/\xc3\xa9t\xc3\xa9.jpg\r\nC:\\photos\\b.jpg\r\n' >"$here/corpus/listfile/utf8.txt"
printf 'a.jpg' >"$here/corpus/listfile/unended.txt"
cp "$here/corpus/listfile/"* "$here/corpus/startlist/"
cp "$here/../tests/data/handoff/selection.lst" "$here/corpus/startlist/"

# resizer-cli's arguments, one a line.
printf -- '-W\n640,1280\n-H\n480,960\n--output-format\njpeg,webp\na.jpg\n' >"$here/corpus/cli/lists"
printf -- '--max-size\n1.5MiB\n--scale\n50,25\n--shrink-only\na.jpg\na.png\n' >"$here/corpus/cli/sizes"
printf -- '--long-edge\n800\n--format\nsub/%%filename%%\n-r\n.\n' >"$here/corpus/cli/folder"
printf -- '-f\nlist.txt\n--manifest\nout.json\n--pad\n#fff\n--density\n300\n-j\n2\n' >"$here/corpus/cli/list"
printf -- '--cut\nsmart\n-q\n90\n--effort\n2\n--filter\nsmooth\n-d\nsub\na.jpg\n' >"$here/corpus/cli/choices"

# Name templates: the first line the template, the second the photo's name.
printf '%%filename%%_%%width%%x%%height%%\nphoto.JPG' >"$here/corpus/naming/default"
printf '%%date%%/%%time%%-%%count%%-%%hash%%\nphoto.heic' >"$here/corpus/naming/fields"
printf 'sub/../%%filename%%.jpeg\n.hidden' >"$here/corpus/naming/climb"
printf '%%%%%%filename\nnoextension' >"$here/corpus/naming/percent"

# Gain maps: the tests' Ultra HDR fixture, turned, told by ISO 21496-1 alone, and damaged.
mkdir -p "$here/corpus/gainmap"
# shellcheck disable=SC2046
g++ -std=c++17 -fPIC -I"$here/../tests/support" $(pkg-config --cflags Qt6Gui) \
  "$here/gainmapseeds.cpp" -o "$tmp/gainmapseeds" $(pkg-config --libs Qt6Gui)
QT_QPA_PLATFORM=offscreen "$tmp/gainmapseeds" "$here/corpus/gainmap"
