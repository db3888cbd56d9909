#!/usr/bin/env bash
# The AppStream entry as installed: valid by itself (appstreamcli validate),
# and with its menu entry and icon in the installed tree (validate-tree), so
# that the launchable names a desktop file that is there.
# $1: the build folder.
set -euo pipefail
build=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR=$root cmake --install "$build" --prefix /usr >"$root.log" 2>&1 || { cat "$root.log"; fail "install"; }
rm -f "$root.log"
metainfo=$(find "$root/usr/share/metainfo" -name '*.metainfo.xml')
[[ $(wc -l <<<"$metainfo") == 1 && -n $metainfo ]] || fail "metainfo files: '$metainfo'"
id=$(basename "$metainfo" .metainfo.xml)
grep -qF "<id>$id</id>" "$metainfo" || fail "$id.metainfo.xml has another id"
# The menu entry keeps its old name (resizer.desktop): users' default
# applications name it; the launchable says which one it is.
launchable=$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "$metainfo")
[[ -n $launchable && -f $root/usr/share/applications/$launchable ]] ||
  fail "no menu entry '$launchable' as the launchable names"
appstreamcli validate --no-net "$metainfo"
appstreamcli validate-tree --no-net "$root"
echo "appstream: $id valid, with its menu entry $launchable"
