#!/usr/bin/env bash
# The Windows build, tested on Linux: cross-builds the programs and the test
# programs for 64-bit Windows (against tools/windows/build-qt.sh's Qt and
# Debian's GoogleTest sources) and runs the tests under Wine through ctest.
# Then runs caravan-cli.exe from a program folder laid out as the zip, whose
# path and campaign paths hold blanks and Cyrillic letters, one campaign on
# a drive D:, and starts caravan.exe under Xvfb and Wine on the sample
# campaign for a screenshot (into the build folder; docs/ keeps one).
# ./test.sh stays the Linux suite; this one needs the Qt build once.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
cache=$HOME/.cache/caravan
qt=${CARAVAN_QT_WINDOWS:-$cache/qt-6.4.2-mingw}
gtest=${CARAVAN_GTEST_WINDOWS:-$cache/googletest-mingw}
build=${BUILD_DIR:-build-windows-tests}
jobs=${CARAVAN_JOBS:-2}

tools/windows/build-qt.sh
packages=(googletest xvfb imagemagick fonts-dejavu-core fonts-liberation2)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  as_root=()
  [ "$(id -u)" -ne 0 ] && as_root=(sudo)
  "${as_root[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

echo "== GoogleTest for Windows"
if [ ! -f "$gtest/lib/cmake/GTest/GTestConfig.cmake" ]; then
  cmake -S /usr/src/googletest -B "$cache/googletest-build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$root/tools/windows/mingw-w64.cmake" -DCMAKE_INSTALL_PREFIX="$gtest" >/dev/null
  cmake --build "$cache/googletest-build" -j"$jobs"
  cmake --install "$cache/googletest-build" >/dev/null
fi

# Wine of our own, without the Mono and Gecko installers; the DLLs come from
# Qt's and MinGW's folders; Wine hands QT_ variables to the programs only
# with a WINE prefix.
export WINEPREFIX=${CARAVAN_WINEPREFIX:-$cache/wine}
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
winpath() { printf 'Z:%s' "${1//\//\\}"; }
gcc_runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
export WINEPATH="$(winpath "$qt/bin");$(winpath "$gcc_runtime");$(winpath /usr/x86_64-w64-mingw32/lib)"
export WINEQT_QPA_PLATFORM=offscreen QT_QPA_PLATFORM=offscreen
# Qt without fontconfig reads the fonts of one folder: Liberation Sans, which
# has Arial's widths, stands in for the fonts of Windows, DejaVu for the rest.
fonts=$cache/wine-fonts
mkdir -p "$fonts"
ln -sf /usr/share/fonts/truetype/liberation2/*.ttf /usr/share/fonts/truetype/dejavu/*.ttf "$fonts/"
export WINEQT_QPA_FONTDIR=$(winpath "$fonts")
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "== Making the Wine prefix $WINEPREFIX"
  DISPLAY= wineboot -i >/dev/null 2>&1 || true
  wineserver -w
fi

echo "== Building for Windows in $build"
tools/windows/configure.sh "$build" -DCARAVAN_TESTS=ON -DQT_ADDITIONAL_PACKAGES_PREFIX_PATH="$gtest" \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v wine)" -DCMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE=PRE_TEST
nice -n 5 cmake --build "$build" -j"$jobs"

echo "== The tests under Wine"
status=0
ctest --test-dir "$build" --output-on-failure -j"$jobs" --timeout 900 || status=1
wineserver -w

echo "== caravan-cli.exe from a folder with blanks and Cyrillic letters"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
program="$work/Программы/Caravan с пробелами"
mkdir -p "$program"
cp "$build/bin/caravan.exe" "$build/bin/caravan-cli.exe" "$program/"
cp -r sample/. "$program/"
WINEPATH= tools/windows/lay_runtime.sh "$program"
campaign="$work/Моды/Мой мод"
mkdir -p "$campaign" "$work/drive_d/campaign"
cp sample/descr_regions.txt sample/map_regions.tga sample/map_features.tga sample/descr_strat.txt "$campaign/"
cp "$campaign"/* "$work/drive_d/campaign/"
ln -sfn "$work/drive_d" "$WINEPREFIX/dosdevices/d:"
cli() { WINEPATH= wine "$program/caravan-cli.exe" "$@"; }
outputs=(--print strat --print regions --check)
beside=$(cli "${outputs[@]}") || [ $? = 3 ]
for where in "$(winpath "$campaign")" 'D:\campaign'; do
  got=$(cli --campaign "$where" "${outputs[@]}") || [ $? = 3 ]
  if [ -z "$beside" ] || [ "$got" != "$beside" ]; then
    echo "FAILED: --campaign $where gives other output than the campaign beside the program"
    status=1
  else
    echo "ok: --campaign $where ($(printf '%s\n' "$got" | wc -l) lines, as beside the program)"
  fi
done
cli --campaign "$(winpath "$campaign")" --place 44,60,wine --write
if [ -f "$campaign/descr_strat.txt.bak" ] && grep -q $'wine,\t44,\t60' "$campaign/descr_strat.txt"; then
  echo "ok: --write into \"$campaign\" with its backup"
else
  echo "FAILED: --write into \"$campaign\""
  status=1
fi
wineserver -w
rm -f "$WINEPREFIX/dosdevices/d:"

echo "== caravan.exe under Xvfb and Wine"
display=90
while [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1280x860x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 2
DISPLAY=":$display" WINEQT_QPA_PLATFORM= QT_QPA_PLATFORM= WINEPATH= \
  wine "$program/caravan.exe" "$(winpath "$campaign")" >/dev/null 2>&1 &
sleep "${CARAVAN_SCREENSHOT_WAIT:-30}"
if DISPLAY=":$display" import -window root "$work/screen.png" &&
   [ "$(convert "$work/screen.png" -format '%k' info:)" -gt 50 ]; then
  cp "$work/screen.png" "$build/screenshot_windows.png"
  echo "ok: $build/screenshot_windows.png (docs/screenshot_windows.png is one such, kept)"
else
  echo "FAILED: no window to take"
  status=1
fi
wineserver -k || true

# Wine keeps no access lists: a folder is read-only by its Unix permissions
# alone, which root passes. So the program folder, laid out as the zip, is
# made read-only and caravan.exe runs as the user nobody (with a Wine prefix
# of its own); closed, it keeps its settings in that user's folder.
if [ "$(id -u)" = 0 ]; then
  echo "== A program folder the user cannot write, as the user nobody"
  ordinary=$(mktemp -d)
  chmod 755 "$ordinary"
  cp -r "$program" "$ordinary/program"
  rm -f "$ordinary/program/Options.ini"
  chmod -R a+rX,a-w "$ordinary/program"
  mkdir "$ordinary/home"
  chown nobody "$ordinary/home"
  as_nobody() {
    runuser -u nobody -- env HOME="$ordinary/home" WINEPREFIX="$ordinary/home/wine" WINEDEBUG=-all \
      WINEDLLOVERRIDES="mscoree,mshtml=" WINEPATH= WINEQT_QPA_PLATFORM= DISPLAY=":$display" "$@"
  }
  as_nobody wineboot -i >/dev/null 2>&1 || true
  as_nobody wineserver -w
  as_nobody wine "$ordinary/program/caravan.exe" >/dev/null 2>&1 &
  sleep "${CARAVAN_SCREENSHOT_WAIT:-30}"
  as_nobody wine taskkill /IM caravan.exe >/dev/null 2>&1 || true
  as_nobody wineserver -w
  settings="$ordinary/home/wine/drive_c/users/nobody/AppData/Local/caravan/Options.ini"
  if [ -f "$settings" ] && grep -q '^PathCampaign=' "$settings" && [ ! -e "$ordinary/program/Options.ini" ]; then
    echo "ok: the settings went to C:\users\nobody\AppData\Local\caravan\Options.ini"
  else
    echo "FAILED: no settings in the user's folder of nobody"
    status=1
  fi
  as_nobody wineserver -k || true
  chmod -R u+w "$ordinary"
  rm -rf "$ordinary"
fi
kill "$xvfb"
wait "$xvfb" 2>/dev/null || true
exit $status
