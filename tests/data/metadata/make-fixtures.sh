#!/usr/bin/env bash
# Draws tagged.jpg: a portrait photo stored sideways (orientation 6) that carries what a
# camera and a photo library write: EXIF date taken, camera, GPS position, pixel sizes and
# a thumbnail, IPTC copyright and keywords, XMP creator and sizes, an sRGB colour profile.
# Needs ImageMagick, exiv2 and the sRGB profile of libgs-common.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
icc=/usr/share/color/icc/ghostscript/srgb.icc
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A lighthouse on a hill under a sky, 240x320 upright, stored turned a quarter to the left.
convert -size 240x320 gradient:'#7ab8e8'-'#e8f4fb' \
  -fill '#4f8a3c' -draw 'ellipse 120,330 200,90 0,360' \
  -fill white -draw 'polygon 100,250 140,250 132,110 108,110' \
  -fill '#c8302c' -draw 'rectangle 104,160 136,180 rectangle 107,200 133,220' \
  -fill '#333333' -draw 'rectangle 104,92 136,110' \
  -fill '#ffd84a' -draw 'circle 190,60 190,80' \
  -rotate -90 -strip -profile "$icc" -quality 90 "$work/tagged.jpg"
convert "$work/tagged.jpg" -strip -resize 80x60 "$work/tagged-thumb.jpg"

exiv2 -q -k \
  -M'set Exif.Image.Make Tarvello Optics' \
  -M'set Exif.Image.Model Lumo 7' \
  -M'set Exif.Image.Orientation Short 6' \
  -M'set Exif.Image.Artist Anna Pexura' \
  -M'set Exif.Photo.DateTimeOriginal 2009:06:14 17:45:02' \
  -M'set Exif.Photo.PixelXDimension Long 320' \
  -M'set Exif.Photo.PixelYDimension Long 240' \
  -M'set Exif.GPSInfo.GPSVersionID Byte 2 2 0 0' \
  -M'set Exif.GPSInfo.GPSLatitudeRef N' \
  -M'set Exif.GPSInfo.GPSLatitude 60/1 9/1 3012/100' \
  -M'set Exif.GPSInfo.GPSLongitudeRef E' \
  -M'set Exif.GPSInfo.GPSLongitude 24/1 56/1 1044/100' \
  -M'set Iptc.Application2.Copyright (c) 2009 Anna Pexura' \
  -M'add Iptc.Application2.Keywords lighthouse' \
  -M'add Iptc.Application2.Keywords coast' \
  -M'set Xmp.dc.creator XmpSeq Anna Pexura' \
  -M'set Xmp.tiff.Orientation 6' \
  -M'set Xmp.tiff.ImageWidth 320' \
  -M'set Xmp.tiff.ImageLength 240' \
  -M'set Xmp.exif.PixelXDimension 320' \
  -M'set Xmp.exif.PixelYDimension 240' \
  modify "$work/tagged.jpg"
exiv2 -q -k -it -l "$work" insert "$work/tagged.jpg"

cp "$work/tagged.jpg" "$here/tagged.jpg"
exiv2 -pa "$here/tagged.jpg"
