#!/usr/bin/env bash
# Lays beside the Windows programs in FOLDER what they need to start on a
# machine without Qt: tools/windows/lay_runtime.sh FOLDER. Qt's DLLs, the
# windows platform plugin, the image readers, the native style, the MinGW
# runtime, and a qt.conf that makes the folder Qt's prefix, so that plugins
# and translations are found there from any path.
set -euo pipefail
folder=$1
qt=${CARAVAN_QT_WINDOWS:-$HOME/.cache/caravan/qt-6.4.2-mingw}
strip=x86_64-w64-mingw32-strip

copy() { # source, destination folder
  mkdir -p "$2"
  cp "$1" "$2/"
  $strip --strip-unneeded "$2/$(basename "$1")"
}

for lib in Qt6Core Qt6Gui Qt6Widgets; do copy "$qt/bin/$lib.dll" "$folder"; done
copy "$qt/plugins/platforms/qwindows.dll" "$folder/platforms"
for plugin in "$qt"/plugins/imageformats/*.dll; do copy "$plugin" "$folder/imageformats"; done
for plugin in "$qt"/plugins/styles/*.dll; do [ -e "$plugin" ] && copy "$plugin" "$folder/styles"; done
gcc_runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
for dll in "$gcc_runtime/libgcc_s_seh-1.dll" "$gcc_runtime/libstdc++-6.dll" \
           /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll; do
  copy "$dll" "$folder"
done
printf '[Paths]\r\nPrefix = .\r\nPlugins = .\r\nTranslations = translations\r\n' > "$folder/qt.conf"
