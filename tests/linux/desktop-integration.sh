#!/usr/bin/env bash
# Installs build directory $1 into a scratch prefix with a blank in it,
# validates the desktop entries, asks GIO whether resizer is offered
# for each photo type it reads, and runs the installed Nautilus script against a stub program.
set -euo pipefail
build=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
prefix="$root/my prefix"
share=$prefix/share
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
[[ -x $prefix/bin/resizer ]] || fail "bin/resizer is not installed"

for file in bin/resizer-cli bin/resizer-open "share/resizer/nautilus-scripts/Resize JPEG Image(s)"; do
  [[ -x $prefix/$file ]] || fail "$file is not installed as a program"
done
for size in 16 22 24 32 48 64 128 256; do
  [[ -f $share/icons/hicolor/${size}x${size}/apps/resizer.png ]] || fail "no ${size}px icon"
done
for file in applications/resizer.desktop kio/servicemenus/resizer-resize-jpeg.desktop \
  nemo/actions/resizer-resize-jpeg.nemo_action resizer/thunar/thunar-uca.xml; do
  grep -qF "\"$prefix/bin/resizer" "$share/$file" || fail "$file does not name the installed program"
done

desktop-file-validate "$share/applications/resizer.desktop"
# A Dolphin service menu is of KDE's type Service, whose MimeType and Actions the
# validator knows only for applications; anything else it reports counts.
# Status 1 is findings; any other failure (a crash, a missing validator) is not one.
status=0
report=$(desktop-file-validate "$share/kio/servicemenus/resizer-resize-jpeg.desktop") || status=$?
((status <= 1)) || fail "desktop-file-validate failed with status $status: $report"
((status == 0)) || [[ -n $report ]] || fail "desktop-file-validate reported nothing but status 1"
errors=$(grep -v 'but the type is "Service" while this key is only valid for type "Application"' \
  <<<"$report" || true)
[[ -z $errors ]] || fail "$errors"

mkdir -p "$root/home" "$root/config"
for type in image/jpeg image/heic image/heif image/png image/webp image/tiff image/gif image/jxl; do
  offered=$(XDG_DATA_DIRS=$share:/usr/share XDG_DATA_HOME=$root/home XDG_CONFIG_HOME=$root/config \
    gio mime "$type")
  grep -q 'resizer.desktop' <<<"$offered" || fail "gio does not offer resizer for $type: $offered"
  for file in kio/servicemenus/resizer-resize-jpeg.desktop nemo/actions/resizer-resize-jpeg.nemo_action; do
    grep -q "^Mime[Tt]ypes\?=.*$type;" "$share/$file" || fail "$file does not list $type"
  done
done

# The installed Nautilus script reaches the launcher, which starts the program.
cat >"$root/stub" <<'STUB'
#!/bin/sh
printf '%s\n' "$@" > "$STUB_RECORD"
STUB
chmod +x "$root/stub"
mkdir "$root/photos"
script="$share/resizer/nautilus-scripts/Resize JPEG Image(s)"
(cd "$root/photos" && RESIZER_PROGRAM=$root/stub STUB_RECORD=$root/record "$script" "Sää 1.jpg")
[[ $(cat "$root/record") == "$root/photos/Sää 1.jpg" ]] || fail "the Nautilus script passed $(cat "$root/record")"
echo "desktop integration: all checks passed"
