#!/usr/bin/env bash
# Configures a build folder for 64-bit Windows against the Qt that
# tools/windows/build-qt.sh made: tools/windows/configure.sh DIR [cmake options].
# Qt's own toolchain file finds that Qt and loads ours for the compilers;
# moc, rcc and the translation tools come from the host's Qt.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$1
shift
qt=${CARAVAN_QT_WINDOWS:-$HOME/.cache/caravan/qt-6.4.2-mingw}
[ -f "$qt/lib/cmake/Qt6/qt.toolchain.cmake" ] || { echo "No Qt for Windows in $qt: run tools/windows/build-qt.sh" >&2; exit 1; }
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$PWD/tools/windows/mingw-w64.cmake" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DSTB_INCLUDE_DIR=/usr/include/stb -DCARAVAN_BENCH=OFF -DCARAVAN_WERROR=ON \
  "${launcher[@]}" "$@" >/dev/null
