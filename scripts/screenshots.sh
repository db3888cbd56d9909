#!/usr/bin/env bash
# Takes the README's screenshots under Xvfb: the main window with a list of
# photos, the preview of a result, the More Options dialog and the window with
# its choices, the window after a folder was dropped on it, and the main
# window in German. Draws its own photos, builds resizer, drives it with xdotool (the drop
# is a real one, from the small drag source of scripts/dragsource) and writes
# docs/screenshots/*.png.
# RESIZER_BUILD_DIR picks another build folder than build/.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${RESIZER_BUILD_DIR:-$top/build}
shots=$top/docs/screenshots

if [[ -z ${SCREENSHOTS_ON_XVFB:-} ]]; then
  "$top/scripts/install-deps.sh" test
  cmake -S "$top" -B "$build" -G Ninja >/dev/null
  cmake --build "$build" --target resizer drag-source resizer_translations resizer_help
  SCREENSHOTS_ON_XVFB=1 exec xvfb-run -a -s '-screen 0 1024x768x24' "$0" "$@"
fi

# A fixed folder, because the main window shows it as the output directory.
work=/tmp/pexura-screenshots
photos="$work/Pictures/Summer 2009"
spring="$work/Pictures/Spring 2010"
rm -rf "$work"
mkdir -p "$photos" "$shots"
trap 'kill ${pid:-} ${source_pid:-} 2>/dev/null; rm -rf "$work"' EXIT

draw_photos() {
  cd "$photos"
  convert -seed 7 -size 1600x1200 plasma:'#2b6cb0'-'#bee3f8' -blur 0x8 \
    -fill '#1f4e79' -draw 'rectangle 0,820 1600,1200' \
    -fill '#f6e05e' -draw 'circle 1200,300 1200,380' -quality 88 'Harbour at dawn.jpg'
  convert -size 1600x1200 gradient:'#fbd38d'-'#c05621' \
    -fill '#2f855a' -draw 'ellipse 400,1200 700,420 0,360' \
    -fill '#276749' -draw 'ellipse 1200,1250 800,500 0,360' -quality 88 'Hills in October.jpg'
  convert -seed 3 -size 1200x1600 plasma:'#9ae6b4'-'#22543d' -blur 0x4 \
    -fill '#744210' -draw 'rectangle 560,700 640,1600' \
    -fill '#2f855a' -draw 'circle 600,600 600,300' -quality 88 'Old oak.jpg'
  convert -size 1600x1067 gradient:'#90cdf4'-'#ebf8ff' \
    -fill '#e2e8f0' -draw 'polygon 200,1067 700,300 1200,1067' \
    -fill white -draw 'polygon 560,515 700,300 840,515' -quality 88 'Mountain above Sää.jpg'
  convert -seed 9 -size 1600x1200 plasma:'#fed7e2'-'#97266d' -blur 0x12 -quality 88 \
    'Evening sky.jpg'
  mkdir -p "$spring/Garden"
  convert -size 1600x1200 gradient:'#c6f6d5'-'#f0fff4' \
    -fill '#d53f8c' -draw 'circle 500,700 500,600' \
    -fill '#ecc94b' -draw 'circle 1100,650 1100,560' -quality 88 "$spring/Blossom.jpg"
  convert -seed 5 -size 1600x1200 plasma:'#68d391'-'#1c4532' -blur 0x6 -quality 88 \
    "$spring/Garden/Lawn.jpg"
  cd - >/dev/null
}

# Clicks at a point of the window, in its own coordinates.
click() { xdotool mousemove --window "$1" "$2" "$3" click "${4:-1}"; }

# Replaces a spin box's value: click into it, select all, type.
type_into() {
  click "$1" "$2" "$3"
  xdotool key --window "$1" ctrl+a
  xdotool type --window "$1" --delay 20 "$4"
  xdotool key --window "$1" Tab
}

wait_window() {
  timeout 20 xdotool search --sync --onlyvisible --name "$1" | head -1
}

draw_photos
"$build/bin/resizer" "$photos"/*.jpg &
pid=$!
main=$(wait_window '^Pexura') || { echo "the main window did not appear" >&2; exit 1; }
xdotool windowfocus --sync "$main"
sleep 1

# Points in the main window's own coordinates, read off its default layout:
# the second row of the list, the two size spin boxes, "Preview" of the result.
click "$main" 60 98
type_into "$main" 140 269 640
type_into "$main" 330 269 480
sleep 0.5
import -window "$main" "$shots/main-window.png"

click "$main" 355 330
preview=$(wait_window '^Image Preview') || {
  echo "the result preview did not open: has the main window's layout changed?" >&2
  exit 1
}
sleep 1
import -window "$preview" "$shots/result-preview.png"
xdotool key Escape
sleep 0.5

# More...: WebP, Sharp (Lanczos) and no location chosen by keyboard, then OK.
click "$main" 355 383
more=$(wait_window '^More Options') || { echo "the More Options dialog did not open" >&2; exit 1; }
sleep 0.5
for key in Down Tab Down Tab Tab Tab Tab Tab space; do
  xdotool key --window "$more" "$key"
  sleep 0.1
done
import -window "$more" "$shots/more-options.png"
xdotool key Return
sleep 1.5
import -window "$main" "$shots/more-options-chosen.png"
kill "$pid"
wait "$pid" 2>/dev/null || true

# A fresh window, and the folder Pictures dragged onto its list from another
# program through the X drag-and-drop protocol, as from a file manager.
"$build/bin/resizer" &
pid=$!
main=$(wait_window '^Pexura') || { echo "the main window did not appear" >&2; exit 1; }
"$build/bin/drag-source" "$work/Pictures" 2>"$work/drag.log" &
source_pid=$!
source=$(wait_window '^Drag source') || { echo "the drag source did not appear" >&2; exit 1; }
xdotool windowmove --sync "$source" 800 60
sleep 0.5
xdotool mousemove --window "$source" 80 40 mousedown 1
# Small steps, so the drag starts and the window hears it pass.
for step in 1 2 3 4 5 6 7 8; do
  xdotool mousemove_relative -- -$((step * 10)) $((step * 4))
  sleep 0.1
done
xdotool mousemove --window "$main" 150 100
sleep 0.3
xdotool mousemove --window "$main" 160 110
sleep 0.3
xdotool mouseup 1
sleep 2
grep -q 'dropped: copy' "$work/drag.log" || { echo "the window did not take the drop" >&2; exit 1; }
import -window "$main" "$shots/folder-dropped.png"
kill "$pid"
wait "$pid" 2>/dev/null || true

# The main window again in German, as LANG chooses it (no generated locale needed).
LC_ALL='' LC_MESSAGES='' LANGUAGE='' LANG=de_DE.UTF-8 "$build/bin/resizer" "$photos"/*.jpg &
pid=$!
main=$(wait_window '^Pexura') || { echo "the German window did not appear" >&2; exit 1; }
xdotool windowfocus --sync "$main"
sleep 1
# Only the list is clicked: the longer German labels may move the other fields.
click "$main" 60 98
sleep 0.5
import -window "$main" "$shots/main-window-de.png"
echo "written: $shots/main-window.png $shots/result-preview.png $shots/more-options.png" \
  "$shots/more-options-chosen.png $shots/folder-dropped.png $shots/main-window-de.png"
