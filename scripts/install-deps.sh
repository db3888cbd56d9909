#!/usr/bin/env bash
# Installs the Debian packages that are missing for a purpose:
#   run   what building and starting resizer needs
#   test  everything: the native build, the Windows extension under Wine, the tests
#   windows  what the Windows build of build-windows.sh needs besides its dependency cache
#   bench what bench/run.sh needs: the peers it times, their tools and the photo corpus;
#         sharp from the npm registry, at the version bench/sharp/package-lock.json pins,
#         into $BENCH_DIR/sharp (build-bench/sharp by default)
set -euo pipefail

sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)

# Those of the packages named that apt knows here: Debian 13 has libheif's codecs as
# plugins of their own, which Debian 12's libheif has built in. A new machine has no
# package lists yet, and without them nothing would be known.
apt-cache show libheif1 >/dev/null 2>&1 || "${sudo[@]}" apt-get update -qq
known() { for p; do apt-cache show "$p" >/dev/null 2>&1 && echo "$p"; done; true; }

run_packages=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools libexiv2-dev libjpeg-dev liblcms2-dev
  libtiff-dev libpng-dev libheif-dev qt6-image-formats-plugins libwebp-dev libjxl-dev $(known libheif-plugin-aomenc)
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n)
windows_packages=(cmake ninja-build g++-mingw-w64-x86-64 mingw-w64-tools libwine-dev wine wine64 nsis
  python3 imagemagick libjpeg-turbo-progs)
# The metadata tests write HEIC photos: Debian 13 has libheif's HEVC encoder as a plug-in.
# The transparency tests read results back with libwebp's and libavif's own decoders.
test_packages=(
  "${run_packages[@]}"
  "${windows_packages[@]}"
  g++-mingw-w64-x86-64 mingw-w64-tools libwine-dev wine wine64 googletest
  xvfb xauth imagemagick libjpeg-turbo-progs exiv2 libimage-exiftool-perl desktop-file-utils
  libglib2.0-bin libgs-common xdotool x11-utils libheif-examples python3 dpkg-dev file
  webp libavif-bin libjxl-tools $(known libheif-plugin-dav1d libheif-plugin-x265) parallel jq appstream lintian man-db clang libclang-rt-dev
)
bench_packages=(
  "${run_packages[@]}"
  hyperfine time libvips-tools imagemagick libjpeg-turbo-progs libbenchmark-dev mate-backgrounds
  webp libheif-examples $(known libheif-plugin-dav1d) nodejs
)
# Debian's npm; a Node.js that brings its own npm (NodeSource's) conflicts with it.
command -v npm >/dev/null 2>&1 || bench_packages+=(npm)

case "${1:-run}" in
  run) wanted=("${run_packages[@]}") ;;
  test) wanted=("${test_packages[@]}") ;;
  windows) wanted=("${windows_packages[@]}") ;;
  bench) wanted=("${bench_packages[@]}") ;;
  *) echo "usage: $0 run|test|windows|bench" >&2; exit 2 ;;
esac

missing=()
for p in "${wanted[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  # NodeSource's nodejs stands in for Debian's.
  [[ $p == nodejs ]] && command -v node >/dev/null 2>&1 && status="install ok installed"
  [[ $status == "install ok installed" ]] || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The Node.js versions that the pinned sharp declares, such as ">=20.9.0".
sharp_node_range() {
  node -p "require(require('path').resolve(process.argv[1])).packages['node_modules/sharp'].engines.node" "$1"
}

# Whether this Node.js is in such a range; a range other than ">=X.Y.Z" is left to npm.
node_is_new_enough() {
  node -e "
    const range = process.argv[1];
    if (!/^>=[0-9.]+$/.test(range)) process.exit(0);
    const want = range.slice(2).split('.').map(Number);
    const have = process.versions.node.split('.').map(Number);
    for (let i = 0; i < 3; ++i)
      if ((have[i] || 0) !== (want[i] || 0)) process.exit((have[i] || 0) > (want[i] || 0) ? 0 : 1);" "$1"
}

# sharp, at the pinned version, in the benchmark's own folder; again only when that changed.
# sharp 0.35 needs Node.js 20.9 or later (Debian 13's; Debian 12 has 18).
if [[ ${1:-run} == bench ]]; then
  top=$(cd "$(dirname "$0")/.." && pwd)
  sharp=${BENCH_DIR:-$top/build-bench}/sharp
  if ! cmp -s "$top/bench/sharp/package-lock.json" "$sharp/package-lock.json" ||
    [[ ! -d $sharp/node_modules/sharp ]]; then
    mkdir -p "$sharp"
    cp "$top/bench/sharp/package.json" "$top/bench/sharp/package-lock.json" "$sharp/"
    range=$(sharp_node_range "$sharp/package-lock.json")
    if node_is_new_enough "$range"; then
      npm ci --prefix "$sharp" --no-audit --no-fund >/dev/null
    else
      echo "sharp not installed: it needs Node.js $range, this one is $(node --version);" \
        "bench/run.sh leaves it out"
    fi
  fi
fi
