#!/usr/bin/env bash
# Builds the Windows host and its stand-ins with MinGW-w64 (no effect on the
# Linux build). Usage: windows_build.sh <source root> <build folder>
set -euo pipefail
src="$1/host/platform/win32"
out="$2"
command -v x86_64-w64-mingw32-g++ >/dev/null || { echo "MinGW-w64 (g++-mingw-w64-x86-64) is not installed"; exit 1; }
timeout 120 cmake -G Ninja -S "$src" -B "$out" \
  -DCMAKE_TOOLCHAIN_FILE="$src/mingw-w64-x86_64.cmake" -DCMAKE_BUILD_TYPE=Release >/dev/null
timeout 480 cmake --build "$out" -j4
for f in vardelle.exe vtengine.dll vt_connectivity_plugin.dll vt_file_selector_plugin.dll \
         vt_geolocation_plugin.dll vt_url_launcher_plugin.dll vt_launch.exe data/app.so; do
  [ -f "$out/bin/$f" ] || { echo "missing $f"; exit 1; }
done
echo "Windows host built in $out/bin"
