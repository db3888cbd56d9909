#!/usr/bin/env bash
# Makes the Debian package of build directory $1 (version $2) with cpack and checks
# with dpkg-deb what a package manager would install: its name, its files under
# /usr, the paths its menu entries name, and the dependencies dpkg-shlibdeps found;
# then lintian, which must report no error.
set -euo pipefail
build=$1 version=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 ||
  { cat "$out/cpack.log"; fail "cpack failed"; }
deb=$out/pexura_${version}_$(dpkg --print-architecture).deb
[[ -f $deb ]] || fail "no $(basename "$deb"): $(ls "$out")"

field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == pexura && $(field Version) == "$version" ]] ||
  fail "package $(field Package) $(field Version)"
depends=$(field Depends)
for lib in libqt6widgets6 libqt6gui6 libqt6core6 libexiv2 libjpeg62-turbo liblcms2-2 libheif1 libjxl libc6; do
  grep -q "\b$lib" <<<"$depends" || fail "Depends lacks $lib: $depends"
done

files=$(dpkg-deb -c "$deb" | awk '{print $6 ($7 == "->" ? " -> " $8 : "")}')
expected=(
  "./usr/bin/resizer -> ../lib/resizer/resizer"
  "./usr/bin/resizer-cli -> ../lib/resizer/resizer-cli"
  ./usr/bin/resizer-open
  ./usr/lib/resizer/resizer
  ./usr/lib/resizer/resizer-cli
  ./usr/lib/resizer/help/format.htm
  ./usr/lib/resizer/imageformats/libqjpeg.so
  ./usr/share/applications/resizer.desktop
  ./usr/share/icons/hicolor/48x48/apps/resizer.png
  ./usr/share/kio/servicemenus/resizer-resize-jpeg.desktop
  ./usr/share/doc/pexura/copyright
  ./usr/share/doc/pexura/LICENSE
  ./usr/share/doc/pexura/THIRD-PARTY.md
  ./usr/share/doc/pexura/changelog.Debian.gz
  ./usr/share/man/man1/resizer.1.gz
  ./usr/share/man/man1/resizer-cli.1.gz
  ./usr/share/man/man1/resizer-open.1.gz
  ./usr/share/metainfo/com.tarvello.resizer.metainfo.xml
  ./usr/share/bash-completion/completions/resizer-cli
  ./usr/share/pexura/translations/pexura_de.qm
  ./usr/share/pexura/translations/pexura_pt_BR.qm
  ./usr/lib/resizer/help/de/format.htm
)
for f in "${expected[@]}"; do
  grep -qxF -- "$f" <<<"$files" || fail "the package lacks $f"
done
# Everything lives under /usr; caches belong to the system's triggers.
outside=$( (grep -v '^\./usr/\|^\./$' <<<"$files"; grep '^\./usr/local/' <<<"$files") || true)
[[ -z $outside ]] || fail "files outside /usr or in /usr/local: $outside"
if grep -q 'mimeinfo.cache\|icon-theme.cache' <<<"$files"; then
  fail "the package carries a desktop or icon cache"
fi

dpkg-deb -x "$deb" "$out/root"
grep -qxF 'Exec="/usr/bin/resizer" %F' "$out/root/usr/share/applications/resizer.desktop" ||
  fail "the menu entry names $(grep ^Exec "$out/root/usr/share/applications/resizer.desktop")"
if grep -rq "$out\|_CPack_Packages" "$out/root/usr/share"; then
  fail "an installed file names the staging folder"
fi
# Debian's own check: no error; its warnings are printed for the log.
lintian --fail-on error --tag-display-limit 0 "$deb" >"$out/lintian.log" 2>&1 ||
  { cat "$out/lintian.log"; fail "lintian found errors"; }
grep '^W: ' "$out/lintian.log" || true
echo "debian package: $(basename "$deb") checked, Depends: $depends"
