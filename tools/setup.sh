#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any is missing, then
# configures and builds in build/. Shared by run.sh and test.sh;
# tools/package.sh uses the first half alone (CARAVAN_PACKAGES_ONLY=1).
# Liberation Sans is the window's font wherever Tahoma is missing; Xvfb and
# xdotool run the window on an X screen for tools/window_open.py.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(build-essential cmake ninja-build qt6-base-dev libstb-dev libgtest-dev libgmock-dev
          libbenchmark-dev clang libclang-rt-14-dev clang-format
          qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n
          fonts-liberation2 xvfb xdotool)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

[ "${CARAVAN_PACKAGES_ONLY:-0}" = 1 ] && exit 0

build_dir=${BUILD_DIR:-build}
# Line tables (-g1) are enough for backtraces, profiles and the sanitizers'
# reports, and cost a quarter less to compile than full debug information;
# the code made is the same. The caller's own flags, given after, win.
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" "$@" >/dev/null
cmake --build "$build_dir" -j2
