#!/usr/bin/env bash
# Makes the packages users download, into dist/:
#   tools/package.sh linux    dist/caravan-<version>-linux-x86_64.tar.gz (the
#                             portable program folder) and
#                             dist/caravan_<version>_amd64.deb
#   tools/package.sh windows  dist/caravan-<version>-windows-x64.zip, built
#                             against the Qt of tools/windows/build-qt.sh
#                             (made once, about 45 minutes, the first time)
# Each builds in a folder of its own (build-package-linux/, build-windows/)
# without tests or benchmarks.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
target=${1:-}

version() { sed -n 's/^project(Caravan VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt; }
jobs=${CARAVAN_JOBS:-2}
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)

# Installs the Debian packages among "$@" that are missing.
need() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return
  local as_root=()
  [ "$(id -u)" -ne 0 ] && as_root=(sudo)
  "${as_root[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

package_linux() {
  CARAVAN_PACKAGES_ONLY=1 tools/setup.sh # the Debian packages the build needs
  need appstream desktop-file-utils dpkg-dev
  local v build=build-package-linux
  v=$(version)
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCARAVAN_WERROR=ON -DCARAVAN_TESTS=OFF -DCARAVAN_BENCH=OFF \
    "${launcher[@]}" >/dev/null
  cmake --build "$build" -j"$jobs" --target caravan caravan-cli
  mkdir -p dist

  # The portable folder: what an install puts in <prefix>/lib/caravan.
  local stage
  stage=$(mktemp -d)
  trap 'rm -rf "$stage"' RETURN
  cmake --install "$build" --prefix "$stage/prefix" --strip >/dev/null
  # Software centres show the package only when its metainfo and menu entry validate.
  appstreamcli validate --no-net --pedantic "$stage"/prefix/share/metainfo/*.metainfo.xml
  desktop-file-validate "$stage"/prefix/share/applications/*.desktop
  mv "$stage/prefix/lib/caravan" "$stage/caravan-$v"
  tar -C "$stage" -czf "dist/caravan-$v-linux-x86_64.tar.gz" "caravan-$v"

  (cd "$build" && cpack -G DEB -B "$root/dist" >/dev/null)
  rm -rf dist/_CPack_Packages
  ls -l "dist/caravan-$v-linux-x86_64.tar.gz" "dist/caravan_${v}_amd64.deb"
}

package_windows() {
  tools/windows/build-qt.sh
  need zip qt6-translations-l10n
  local v qt build=build-windows
  v=$(version)
  qt=${CARAVAN_QT_WINDOWS:-$HOME/.cache/caravan/qt-6.4.2-mingw}
  tools/windows/configure.sh "$build" -DCARAVAN_TESTS=OFF
  cmake --build "$build" -j"$jobs" --target caravan caravan-cli

  local stage folder
  stage=$(mktemp -d)
  trap 'rm -rf "$stage"' RETURN
  folder=$stage/caravan-$v
  cmake --install "$build" --prefix "$folder" --strip >/dev/null
  tools/windows/lay_runtime.sh "$folder"
  mkdir -p "$folder/translations"
  cp /usr/share/qt6/translations/qtbase_ru.qm "$folder/translations/"
  sed "s/@VERSION@/$v/" packaging/README.txt | sed 's/$/\r/' > "$folder/README.txt"
  mkdir -p dist
  rm -f "dist/caravan-$v-windows-x64.zip"
  (cd "$stage" && zip -qr -9 "$root/dist/caravan-$v-windows-x64.zip" "caravan-$v")
  ls -l "dist/caravan-$v-windows-x64.zip"
}

case "$target" in
  linux) package_linux ;;
  windows) package_windows ;;
  *) echo "usage: tools/package.sh linux|windows" >&2; exit 2 ;;
esac
