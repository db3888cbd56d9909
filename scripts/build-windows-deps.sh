#!/usr/bin/env bash
# Builds the static libraries that the Windows build of resizer links: Qt (Core, Gui,
# Widgets, Concurrent, Test, the windows platform with Direct2D and DirectWrite, the
# JPEG, ICO, WebP and TIFF image plug-ins), libjpeg-turbo, lcms2, exiv2 with expat and
# zlib, libwebp, libtiff, and libheif with its HEVC decoder libde265, all from Debian
# 12's source packages, for x86_64-w64-mingw32 with the posix-thread mingw-w64 toolchain.
#
# Each source package is taken at the newest version that the machine's APT sources
# offer and can deliver (bookworm and bookworm-security), so a security update comes in
# with the next run after `apt-get update`. The libraries land in one prefix under
# ${XDG_CACHE_HOME:-~/.cache}/pexura/windows-deps/, named by a hash of the fetched .dsc
# files, this script, the toolchain file and the compilers, so a machine builds them
# once per set of sources (Qt alone takes about an hour on 2 cores). A prefix counts as
# finished only once its stamp file, written last, exists; a partial one is built anew.
#
#   scripts/build-windows-deps.sh           fetch the newest sources, build if needed,
#                                           print the prefix and the versions in it
#   scripts/build-windows-deps.sh --prefix  print the path of the last finished cache
#                                           for this toolchain, or fail
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
toolchain=$repo/shellext/cmake/mingw-w64-x86_64.cmake
host=x86_64-w64-mingw32
jobs=${JOBS:-2}

# Source packages, in build order. None is pinned: the archive's newest is taken.
sources=(zlib expat libjpeg-turbo lcms2 exiv2 libwebp tiff libde265 libheif qt6-base
  qt6-imageformats)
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

# What the build depends on besides the sources: this script, the toolchain file,
# the cross compilers and the build machine's Qt tools (their upstream version only).
toolchain_key() {
  {
    cat "${BASH_SOURCE[0]}" "$toolchain"
    "$host-g++-posix" --version | head -1
    "$host-gcc-posix" --version | head -1
    dpkg-query -W -f='${Version}\n' qt6-base-dev | sed -E 's/^([0-9]+:)?([^+~-]*).*/\2/'
  } | sha256sum | cut -c1-16
}

cache_root=${PEXURA_WINDOWS_DEPS_ROOT:-${XDG_CACHE_HOME:-$HOME/.cache}/pexura/windows-deps}

# The sources are Debian 12's; another release's would not build against these scripts.
host_is_bookworm() {
  [[ $(. /etc/os-release 2>/dev/null && echo "${VERSION_CODENAME:-}") == bookworm ]]
}

# The newest finished prefix for this toolchain is named in a file of its own, so that
# finding it needs neither the network nor deb-src entries.
if [[ ${1:-} == --prefix ]]; then
  command -v "$host-g++-posix" >/dev/null && command -v dpkg-query >/dev/null || exit 1
  current=$cache_root/current-$(toolchain_key 2>/dev/null) || exit 1
  prefix=$cache_root/$(cat "$current" 2>/dev/null) || exit 1
  [[ $prefix != "$cache_root/" && -f $prefix/.complete ]] || exit 1
  echo "$prefix"
  exit 0
fi
[[ $# -eq 0 ]] || { echo "usage: $0 [--prefix]" >&2; exit 2; }
if ! host_is_bookworm; then
  echo "The Windows dependencies are built from Debian 12 (bookworm) sources: build them on a Debian 12 host." >&2
  exit 3
fi

timings=()
timed() { # name command...: runs a step and keeps how long it took
  local name=$1 start=$SECONDS
  shift
  echo "== $name"
  "$@"
  timings+=("$(printf '%-16s %5d s' "$name" $((SECONDS - start)))")
}

newest_first() { # versions...: prints them, newest first, as dpkg orders them
  local -a left=("$@")
  local best i
  while ((${#left[@]})); do
    best=0
    for i in "${!left[@]}"; do
      dpkg --compare-versions "${left[i]}" gt "${left[best]}" && best=$i
    done
    echo "${left[best]}"
    unset 'left[best]'
    left=("${left[@]}")
  done
}

# Downloads the newest version of a source package that can be fetched into
# $downloads (kept between runs: apt-get skips what it has) and records its .dsc.
# A mirror may list a security update whose files it does not have yet: the next
# version down is taken then, and the list says so.
declare -A dsc_of
versions=()
fetch() { # name
  local name=$1 version skipped=""
  local -a offered
  mapfile -t offered < <(apt-cache showsrc --only-source "$name" | sed -n 's/^Version: //p' | sort -u)
  for version in $(newest_first "${offered[@]}"); do
    if (cd "$downloads" && apt-get source -qq --download-only "$name=$version" >/dev/null 2>&1); then
      dsc_of[$name]=$downloads/${name}_${version#*:}.dsc
      versions+=("$(printf '%-16s %s%s' "$name" "$version" "${skipped:+ (offered but not fetched:$skipped)}")")
      return 0
    fi
    skipped+=" $version"
  done
  echo "No version of the source package $name could be fetched (offered:${offered[*]/#/ })" >&2
  return 1
}

# Drops downloads that no chosen .dsc names: older versions of each package.
prune_downloads() {
  local keep name file
  keep=$(for name in "${sources[@]}"; do
    basename "${dsc_of[$name]}"
    sed -n '/^Files:/,/^[^ ]/s/^ [0-9a-f]* [0-9]* //p' "${dsc_of[$name]}"
  done)
  for file in "$downloads"/*; do
    grep -qxF "$(basename "$file")" <<<"$keep" || rm -rf "$file"
  done
}

cache_key() {
  {
    toolchain_key
    local name
    for name in "${sources[@]}"; do sha256sum <"${dsc_of[$name]}"; done
  } | sha256sum | cut -c1-16
}

# Unpacks a fetched source package, with Debian's patches applied, into $work/src/<name>.
unpack_all() {
  local name
  for name in "${sources[@]}"; do
    dpkg-source -x --no-check "${dsc_of[$name]}" "$work/src/$name" >/dev/null
  done
}

cmake_build() { # name source-dir cmake-options...
  local name=$1 src=$2
  shift 2
  # pkg-config, where a library asks it, sees the prefix alone.
  PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig PKG_CONFIG_PATH= \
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

# BMFF: the metadata of HEIC photos, as Debian's exiv2 reads it on Linux.
build_exiv2() {
  cmake_build exiv2 "$work/src/exiv2" -DBUILD_SHARED_LIBS=OFF -DEXIV2_ENABLE_XMP=ON \
    -DEXIV2_ENABLE_PNG=ON -DEXIV2_ENABLE_NLS=OFF -DEXIV2_ENABLE_PRINTUCS2=OFF \
    -DEXIV2_ENABLE_VIDEO=OFF -DEXIV2_ENABLE_WEBREADY=OFF -DEXIV2_ENABLE_CURL=OFF \
    -DEXIV2_ENABLE_SSH=OFF -DEXIV2_ENABLE_BMFF=ON -DEXIV2_ENABLE_DYNAMIC_RUNTIME=OFF \
    -DEXIV2_BUILD_SAMPLES=OFF -DEXIV2_BUILD_EXIV2_COMMAND=OFF -DEXIV2_BUILD_UNIT_TESTS=OFF \
    -DEXIV2_BUILD_DOC=OFF -DIconv_IS_BUILT_IN=OFF \
    -DZLIB_INCLUDE_DIR="$prefix/include" -DZLIB_LIBRARY="$prefix/lib/libz.a" \
    -DEXPAT_INCLUDE_DIR="$prefix/include" -DEXPAT_LIBRARY="$prefix/lib/libexpat.a"
  rm -rf "$prefix/share/man"
  # The static library needs its XMP part and both its dependencies at link time.
  sed -i '/^Libs:/a Libs.private: -lexiv2-xmp -lexpat -lz' "$prefix/lib/pkgconfig/exiv2.pc"
}

build_libwebp() {
  cmake_build libwebp "$work/src/libwebp" -DBUILD_SHARED_LIBS=OFF -DWEBP_BUILD_ANIM_UTILS=OFF \
    -DWEBP_BUILD_CWEBP=OFF -DWEBP_BUILD_DWEBP=OFF -DWEBP_BUILD_GIF2WEBP=OFF -DWEBP_BUILD_IMG2WEBP=OFF \
    -DWEBP_BUILD_VWEBP=OFF -DWEBP_BUILD_WEBPINFO=OFF -DWEBP_BUILD_WEBPMUX=OFF -DWEBP_BUILD_EXTRAS=OFF
  # Its CMake package names Threads::Threads, which Qt's configure cannot make global
  # in another folder; without it Qt finds the libraries by name.
  rm -rf "$prefix/share/WebP"
}

# The codecs of Debian's libtiff that need no further library: zlib and libjpeg.
build_tiff() {
  cmake_build tiff "$work/src/tiff" -DBUILD_SHARED_LIBS=OFF -Dtiff-tools=OFF -Dtiff-tests=OFF \
    -Dtiff-contrib=OFF -Dtiff-docs=OFF -Dcxx=OFF -Dlzma=OFF -Dzstd=OFF -Dwebp=OFF -Djbig=OFF \
    -Dlerc=OFF -Dlibdeflate=OFF -Djpeg12=OFF -Dsphinx=OFF \
    -DZLIB_INCLUDE_DIR="$prefix/include" -DZLIB_LIBRARY="$prefix/lib/libz.a" \
    -DJPEG_INCLUDE_DIR="$prefix/include" -DJPEG_LIBRARY="$prefix/lib/libjpeg.a"
  rm -rf "$prefix/share/doc"
}

# The HEVC decoder only: HEIC photos are read, never written.
build_libde265() {
  cmake_build libde265 "$work/src/libde265" -DBUILD_SHARED_LIBS=OFF -DENABLE_SDL=OFF \
    -DENABLE_DECODER=OFF -DENABLE_ENCODER=OFF
}

build_libheif() {
  cmake_build libheif "$work/src/libheif" -DBUILD_SHARED_LIBS=OFF -DENABLE_PLUGIN_LOADING=OFF \
    -DWITH_LIBDE265=ON -DWITH_X265=OFF -DWITH_DAV1D=OFF -DWITH_AOM_ENCODER=OFF \
    -DWITH_AOM_DECODER=OFF -DWITH_SvtEnc=OFF -DWITH_RAV1E=OFF -DWITH_EXAMPLES=OFF \
    -DWITH_GDK_PIXBUF=OFF -DBUILD_TESTING=OFF
  grep -q 'libde265' "$prefix/lib/pkgconfig/libheif.pc" ||
    { echo "libheif was built without libde265" >&2; return 1; }
}

# Qt keeps its own zlib (its symbols carry a prefix) but uses the libjpeg above: two
# copies of libjpeg's unprefixed symbols cannot share one static program.
build_qt() {
  local b=$work/build/qt
  mkdir -p "$b"
  (cd "$b" && "$work/src/qt6-base/configure" -prefix "$prefix" -release -static -static-runtime \
    -no-opengl -no-dbus -no-icu -no-feature-tabletevent \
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

# Qt's WebP and TIFF plug-ins over the libraries above; the other formats stay out.
build_qt_imageformats() {
  cmake_build qt6-imageformats "$work/src/qt6-imageformats" \
    -DCMAKE_TOOLCHAIN_FILE="$prefix/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$toolchain" -DCMAKE_PREFIX_PATH="$prefix" \
    -DFEATURE_system_webp=ON -DFEATURE_system_tiff=ON -DFEATURE_jasper=OFF -DFEATURE_mng=OFF \
    -DINPUT_tiff=system -DINPUT_webp=system -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
  local plugin
  for plugin in qwebp qtiff; do
    [[ -f $prefix/plugins/imageformats/lib$plugin.a ]] ||
      { echo "Qt's $plugin plug-in was not built" >&2; return 1; }
  done
}

# The direct2d feature decides whether Gui carries its DirectWrite font database.
check_qt_features() {
  grep -rq 'define QT_FEATURE_direct2d 1' "$prefix/include/QtGui/" ||
    { echo "Qt was built without Direct2D: check d2d1 and dwrite in the toolchain" >&2; return 1; }
}

install_packages
mkdir -p "$cache_root"
exec 9>"$cache_root/.lock"
flock 9
enable_deb_src
downloads=$cache_root/sources
mkdir -p "$downloads"
fetch_start=$SECONDS
for name in "${sources[@]}"; do fetch "$name"; done
prune_downloads
echo "Sources (newest that the APT sources offer and deliver):"
printf '  %s\n' "${versions[@]}"
key=$(cache_key)
prefix=$cache_root/$key
work=$prefix.work
stamp=$prefix/.complete
current=$cache_root/current-$(toolchain_key)
if [[ ! -f $stamp ]]; then
  rm -rf "$prefix" "$work"
  mkdir -p "$prefix/lib/pkgconfig" "$prefix/include" "$work/src" "$work/build"
  timings+=("$(printf '%-16s %5d s' sources $((SECONDS - fetch_start)))")
  timed unpack unpack_all
  timed zlib build_zlib
  timed expat build_expat
  timed libjpeg-turbo build_libjpeg
  timed lcms2 build_lcms2
  timed exiv2 build_exiv2
  timed libwebp build_libwebp
  timed tiff build_tiff
  timed libde265 build_libde265
  timed libheif build_libheif
  timed qt build_qt
  check_qt_features
  timed qt-imageformats build_qt_imageformats
  rm -rf "$work"
  timings+=("$(printf '%-16s %5d s' total $((SECONDS - fetch_start)))")
  {
    printf '%s\n' "${versions[@]}"
    printf '%s\n' "${timings[@]}"
  } >"$stamp"
  echo "Time per component:"
  printf '  %s\n' "${timings[@]}"
fi
# The prefix this toolchain used before goes once the new one is finished.
previous=$(cat "$current" 2>/dev/null || true)
echo "$key" >"$current.new" && mv "$current.new" "$current"
[[ -z $previous || $previous == "$key" ]] || rm -rf "${cache_root:?}/$previous"
echo "Windows dependencies ready: $prefix ($(du -sh "$prefix" | cut -f1))"
