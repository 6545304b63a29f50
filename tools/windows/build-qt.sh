#!/usr/bin/env bash
# Builds Qt for 64-bit Windows from Debian's qtbase source, once, with the
# MinGW-w64 cross compilers and the host's Qt 6.4 as its tools (moc, rcc,
# uic). The result goes to $CARAVAN_QT_WINDOWS, by default
# ~/.cache/caravan/qt-6.4.2-mingw; when that prefix is complete the script
# does nothing. It takes about three quarters of an hour on two idle cores,
# longer beside other work (ninja resumes where a stopped build left off).
#
# Only what Caravan uses is built: Core, Gui, Widgets, Test, the windows and
# offscreen platforms and the gif, ico and jpeg readers, with Qt's own copies
# of zlib, libpng, libjpeg, freetype, harfbuzz and pcre2, so the program
# folder needs no other libraries.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

prefix=${CARAVAN_QT_WINDOWS:-$HOME/.cache/caravan/qt-6.4.2-mingw}
work=${CARAVAN_QT_WORK:-$HOME/.cache/caravan/qt-6.4.2-work}
stamp=$prefix/caravan-qt-complete

needed_files=(bin/Qt6Core.dll bin/Qt6Gui.dll bin/Qt6Widgets.dll bin/Qt6Test.dll
              plugins/platforms/qwindows.dll plugins/platforms/qoffscreen.dll
              plugins/imageformats/qgif.dll plugins/imageformats/qico.dll plugins/imageformats/qjpeg.dll
              lib/cmake/Qt6/qt.toolchain.cmake)

prefix_complete() {
  [ -f "$stamp" ] || return 1
  local f
  for f in "${needed_files[@]}"; do [ -f "$prefix/$f" ] || return 1; done
}

if prefix_complete; then
  echo "Qt for Windows is already in $prefix"
  exit 0
fi

as_root=()
[ "$(id -u)" -ne 0 ] && as_root=(sudo)

packages=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-tools
          wine64 wine dpkg-dev cmake ninja-build
          qt6-base-dev qt6-base-dev-tools qt6-tools-dev-tools qt6-l10n-tools)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

# apt-get source needs a deb-src entry. Debian's images list only binary
# packages, so one is added with the same mirrors and suites.
sources=/etc/apt/sources.list.d/debian.sources
src_entry=/etc/apt/sources.list.d/caravan-deb-src.sources
need_update=0
if ! grep -rqsE '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  [ -f "$sources" ] || { echo "$sources: not found; add a deb-src entry for qt6-base by hand" >&2; exit 1; }
  echo "Adding $src_entry (source packages from the mirrors in $sources)"
  sed 's/^Types:.*/Types: deb-src/' "$sources" | "${as_root[@]}" tee "$src_entry" >/dev/null
  need_update=1
fi
if [ ${#missing[@]} -gt 0 ] || [ $need_update = 1 ]; then
  "${as_root[@]}" apt-get update
fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

host_qt=$(dpkg-query -W -f='${Version}' qt6-base-dev)
case "$host_qt" in
  6.4.2*) ;;
  *) echo "The host Qt is $host_qt; its tools must match the 6.4.2 source" >&2; exit 1 ;;
esac

mkdir -p "$work/src"
src=$(find "$work/src" -maxdepth 1 -type d -name 'qt6-base-6.4.2*' | head -n 1)
if [ -z "$src" ] || [ ! -f "$src/CMakeLists.txt" ]; then
  echo "Fetching Debian's qt6-base source into $work/src"
  (cd "$work/src" && apt-get source qt6-base=6.4.2+dfsg-10 || apt-get source qt6-base)
  src=$(find "$work/src" -maxdepth 1 -type d -name 'qt6-base-6.4.2*' | head -n 1)
fi
[ -n "$src" ] || { echo "No qt6-base-6.4.2 folder in $work/src after apt-get source" >&2; exit 1; }

# Debian's repacked source has no src/3rdparty/wintab, which tablet support
# needs; DirectWrite 3 links only together with Direct2D in 6.4, and GDI
# fonts are 6.4's default on Windows anyway.
features_off=(sql network dbus concurrent printsupport xml opengl vulkan direct2d directwrite
              directwrite3 tabletevent icu zstd glib
              system_zlib system_png system_jpeg system_freetype system_harfbuzz
              system_pcre2 system_doubleconversion)
features_on=(gui widgets testlib freetype png jpeg gif ico)
options=()
for f in "${features_off[@]}"; do options+=("-DFEATURE_$f=OFF"); done
for f in "${features_on[@]}"; do options+=("-DFEATURE_$f=ON"); done

# The build folder remembers its toolchain file; a copy beside it keeps a
# half-done build resumable from any checkout of Caravan.
build=$work/build
cp "$here/mingw-w64.cmake" "$work/mingw-w64.cmake"
echo "Configuring qtbase for Windows in $build"
cmake -S "$src" -B "$build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$work/mingw-w64.cmake" \
  -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DBUILD_SHARED_LIBS=ON -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
  -DINPUT_opengl=no \
  "${options[@]}"

echo "Building (nice 10, two jobs)"
nice -n 10 cmake --build "$build" -j2
cmake --install "$build"
date -u '+built %Y-%m-%dT%H:%MZ' > "$stamp"
prefix_complete || { echo "The install into $prefix lacks some of: ${needed_files[*]}" >&2; exit 1; }
du -sh "$prefix"
