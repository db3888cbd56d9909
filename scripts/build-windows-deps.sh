#!/usr/bin/env bash
# Builds the static libraries that the Windows build of resizer links: Qt (Core, Gui,
# Widgets, Concurrent, Test, the windows platform and the JPEG and ICO image plug-ins),
# libjpeg-turbo, lcms2 and exiv2 with expat and zlib, all from Debian's source packages,
# for x86_64-w64-mingw32 with the posix-thread mingw-w64 toolchain.
#
# They land in one prefix under ${XDG_CACHE_HOME:-~/.cache}/pexura/windows-deps/, named
# by a hash of the pinned source versions, this script, the toolchain file and the
# compilers, so a machine builds them once (Qt alone takes about an hour on 2 cores).
# A prefix counts as finished only once its stamp file, written last, exists; a
# partial one is built anew.
#
#   scripts/build-windows-deps.sh           build the cache if needed, print its path
#   scripts/build-windows-deps.sh --prefix  print the path of a finished cache, or fail
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
toolchain=$repo/shellext/cmake/mingw-w64-x86_64.cmake
host=x86_64-w64-mingw32
jobs=${JOBS:-2}

# Source packages, pinned so that the cache's name says what is inside.
sources=(
  "zlib=1:1.2.13.dfsg-1"
  "expat=2.5.0-1+deb12u2"
  "libjpeg-turbo=1:2.1.5-2"
  "lcms2=2.14-2+deb12u1"
  "exiv2=0.27.6-1"
  "qt6-base=6.4.2+dfsg-10"
)
build_packages=(
  cmake ninja-build make nasm dpkg-dev xz-utils
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-tools
  qt6-base-dev qt6-base-dev-tools
)

sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)

install_packages() {
  local missing=() p status
  for p in "${build_packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    [[ $status == "install ok installed" ]] || missing+=("$p")
  done
  ((${#missing[@]})) || return 0
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# apt-get source needs deb-src entries; mirror the machine's own deb entries.
enable_deb_src() {
  local list=/etc/apt/sources.list.d/pexura-deb-src
  if grep -rqsE '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    return 0
  fi
  echo "Adding deb-src entries beside the machine's deb entries"
  local f
  for f in /etc/apt/sources.list.d/*.sources; do
    [[ -e $f ]] || continue
    sed -E 's/^Types:[[:space:]]*deb[[:space:]]*$/Types: deb-src/' "$f" | "${sudo[@]}" tee -a "$list.sources" >/dev/null
  done
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [[ -e $f ]] || continue
    sed -nE 's/^deb[[:space:]]/deb-src /p' "$f" | "${sudo[@]}" tee -a "$list.list" >/dev/null
  done
  "${sudo[@]}" apt-get update -qq
}

cache_key() {
  {
    printf '%s\n' "${sources[@]}"
    cat "${BASH_SOURCE[0]}" "$toolchain"
    "$host-g++-posix" --version | head -1
    dpkg-query -W -f='${Version}\n' qt6-base-dev
  } | sha256sum | cut -c1-16
}

cache_root=${PEXURA_WINDOWS_DEPS_ROOT:-${XDG_CACHE_HOME:-$HOME/.cache}/pexura/windows-deps}

# The pinned sources are Debian 12's; another release's archive does not have them.
host_is_bookworm() {
  [[ $(. /etc/os-release 2>/dev/null && echo "${VERSION_CODENAME:-}") == bookworm ]]
}

if [[ ${1:-} == --prefix ]]; then
  command -v "$host-g++-posix" >/dev/null && command -v dpkg-query >/dev/null || exit 1
  prefix=$cache_root/$(cache_key 2>/dev/null) || exit 1
  [[ -f $prefix/.complete ]] || exit 1
  echo "$prefix"
  exit 0
fi
[[ $# -eq 0 ]] || { echo "usage: $0 [--prefix]" >&2; exit 2; }
if ! host_is_bookworm; then
  echo "The Windows dependencies are built from Debian 12 (bookworm) sources: build them on a Debian 12 host." >&2
  exit 3
fi

install_packages
prefix=$cache_root/$(cache_key)
work=$prefix.work
stamp=$prefix/.complete

mkdir -p "$cache_root"
exec 9>"$cache_root/.lock"
flock 9
if [[ -f $stamp ]]; then
  echo "Windows dependencies ready: $prefix"
  exit 0
fi
rm -rf "$prefix" "$work"
mkdir -p "$prefix" "$work/src" "$work/build"
enable_deb_src

timings=()
timed() { # name command...: runs a step and keeps how long it took
  local name=$1 start=$SECONDS
  shift
  echo "== $name"
  "$@"
  timings+=("$(printf '%-14s %5d s' "$name" $((SECONDS - start)))")
}

# Unpacks a pinned source package, with Debian's patches applied, into $work/src/<name>.
fetch() {
  local package=$1 name=${1%%=*}
  (cd "$work/src" && apt-get source -qq --download-only "$package" >/dev/null)
  local dsc
  dsc=$(ls "$work/src/${name}_"*.dsc)
  dpkg-source -x --no-check "$dsc" "$work/src/$name" >/dev/null
}

fetch_all() {
  local package
  for package in "${sources[@]}"; do fetch "$package"; done
}

cmake_build() { # name source-dir cmake-options...
  local name=$1 src=$2
  shift 2
  cmake -S "$src" -B "$work/build/$name" -G Ninja --log-level=WARNING \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" "$@"
  cmake --build "$work/build/$name" -j "$jobs"
  cmake --install "$work/build/$name" >/dev/null
}

# Debian's zlib source has no Windows makefile; the static library of its CMake
# build is installed under the usual name.
build_zlib() {
  local b=$work/build/zlib
  cmake -S "$work/src/zlib" -B "$b" -G Ninja --log-level=WARNING \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix"
  cmake --build "$b" -j "$jobs" --target zlibstatic
  install -D -m644 "$b/libzlibstatic.a" "$prefix/lib/libz.a"
  install -m644 -t "$prefix/include" -D "$work/src/zlib/zlib.h" "$b/zconf.h"
  install -D -m644 "$b/zlib.pc" "$prefix/lib/pkgconfig/zlib.pc"
}

build_expat() {
  # Debian's security patches test "#if XML_DTD == 1", as autotools defines it; the
  # CMake template defines it empty.
  sed -i 's/^#cmakedefine XML_DTD$/#cmakedefine XML_DTD 1/' "$work/src/expat/expat/expat_config.h.cmake"
  cmake_build expat "$work/src/expat/expat" -DEXPAT_SHARED_LIBS=OFF -DEXPAT_BUILD_TOOLS=OFF \
    -DEXPAT_BUILD_EXAMPLES=OFF -DEXPAT_BUILD_TESTS=OFF -DEXPAT_BUILD_DOCS=OFF
}

build_libjpeg() {
  cmake_build libjpeg-turbo "$work/src/libjpeg-turbo" -DENABLE_SHARED=OFF -DENABLE_STATIC=ON \
    -DWITH_TURBOJPEG=OFF -DWITH_JAVA=OFF -DCMAKE_ASM_NASM_COMPILER=nasm
  rm -rf "$prefix/bin" "$prefix/share/man" "$prefix/share/doc"
}

# lcms2 is a flat set of C files; compiling them directly spares the autotools
# that Debian's patches would otherwise ask to run again.
build_lcms2() {
  local src=$work/src/lcms2 b=$work/build/lcms2 c
  mkdir -p "$b"
  for c in "$src"/src/*.c; do
    echo "$host-gcc-posix -O2 -I$src/include -c $c -o $b/$(basename "${c%.c}").o"
  done | xargs -P "$jobs" -I{} sh -c '{}'
  "$host-ar" rcs "$prefix/lib/liblcms2.a" "$b"/*.o
  install -m644 -t "$prefix/include" "$src/include/lcms2.h" "$src/include/lcms2_plugin.h"
  local version
  version=$(sed -n 's/^AC_INIT(lcms2, *\[\{0,1\}\([0-9.]*\).*/\1/p' "$src/configure.ac")
  cat >"$prefix/lib/pkgconfig/lcms2.pc" <<EOF
prefix=$prefix
includedir=\${prefix}/include
libdir=\${prefix}/lib

Name: lcms2
Description: LCMS Color Management Library
Version: $version
Libs: -L\${libdir} -llcms2
Cflags: -I\${includedir}
EOF
}

build_exiv2() {
  cmake_build exiv2 "$work/src/exiv2" -DBUILD_SHARED_LIBS=OFF -DEXIV2_ENABLE_XMP=ON \
    -DEXIV2_ENABLE_PNG=ON -DEXIV2_ENABLE_NLS=OFF -DEXIV2_ENABLE_PRINTUCS2=OFF \
    -DEXIV2_ENABLE_VIDEO=OFF -DEXIV2_ENABLE_WEBREADY=OFF -DEXIV2_ENABLE_CURL=OFF \
    -DEXIV2_ENABLE_SSH=OFF -DEXIV2_ENABLE_BMFF=OFF -DEXIV2_ENABLE_DYNAMIC_RUNTIME=OFF \
    -DEXIV2_BUILD_SAMPLES=OFF -DEXIV2_BUILD_EXIV2_COMMAND=OFF -DEXIV2_BUILD_UNIT_TESTS=OFF \
    -DEXIV2_BUILD_DOC=OFF -DIconv_IS_BUILT_IN=OFF \
    -DZLIB_INCLUDE_DIR="$prefix/include" -DZLIB_LIBRARY="$prefix/lib/libz.a" \
    -DEXPAT_INCLUDE_DIR="$prefix/include" -DEXPAT_LIBRARY="$prefix/lib/libexpat.a"
  rm -rf "$prefix/share/man"
  # The static library needs its XMP part and both its dependencies at link time.
  sed -i '/^Libs:/a Libs.private: -lexiv2-xmp -lexpat -lz' "$prefix/lib/pkgconfig/exiv2.pc"
}

# Qt keeps its own zlib (its symbols carry a prefix) but uses the libjpeg above: two
# copies of libjpeg's unprefixed symbols cannot share one static program.
build_qt() {
  local b=$work/build/qt
  mkdir -p "$b"
  (cd "$b" && "$work/src/qt6-base/configure" -prefix "$prefix" -release -static -static-runtime \
    -no-opengl -no-dbus -no-icu -no-feature-tabletevent -no-feature-direct2d \
    -no-feature-sql -no-feature-network -no-feature-printsupport -no-feature-xml -no-zstd \
    -qt-zlib -system-libjpeg -qt-libpng -qt-pcre -qt-freetype -qt-harfbuzz -qt-doubleconversion \
    -no-pkg-config -nomake examples -nomake tests -qt-host-path /usr \
    -- -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DJPEG_INCLUDE_DIR="$prefix/include" -DJPEG_LIBRARY="$prefix/lib/libjpeg.a" >configure.log) ||
    { tail -40 "$b/configure.log"; return 1; }
  cmake --build "$b" -j "$jobs"
  cmake --install "$b" >/dev/null
}

total_start=$SECONDS
mkdir -p "$prefix/lib/pkgconfig" "$prefix/include"
timed sources fetch_all
timed zlib build_zlib
timed expat build_expat
timed libjpeg-turbo build_libjpeg
timed lcms2 build_lcms2
timed exiv2 build_exiv2
timed qt build_qt
rm -rf "$work"
timings+=("$(printf '%-14s %5d s' total $((SECONDS - total_start)))")

{
  printf '%s\n' "${sources[@]}"
  printf '%s\n' "${timings[@]}"
} >"$stamp"
echo "Time per component:"
printf '  %s\n' "${timings[@]}"
echo "Windows dependencies ready: $prefix ($(du -sh "$prefix" | cut -f1))"
