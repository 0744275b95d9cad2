#!/usr/bin/env bash
# Runs the Windows host (built by windows_build.sh) under Wine on Xvfb and
# checks, through the log of our fake engine (and of our fake dwmapi.dll):
# the entry arguments arrive as UTF-8 without the program name (an unpaired
# surrogate as ""), the working folder becomes the program's folder, COM is a
# single-threaded apartment, the manifest makes the process per-monitor DPI
# aware, the five plug-ins register once each in the fixed order before the
# view is embedded, the window is created hidden at (10, 10) 1280 x 720 scaled
# by DPI / 96 (96 and 120 DPI) with title, class and icon, the title bar
# follows AppsUseLightTheme (also when it changes; a value of another type is
# ignored), the view fills the client area, the first frame shows the window
# and the view has the focus, a font change reloads the engine's fonts, a DPI
# change moves the window to the suggested rectangle with the view still over
# the client area, closing destroys the engine and exits with 0, a missing
# application library or data folder exits with 1, and the version block
# holds the product's texts.
# Usage: wine_test.sh <Windows build folder>   (the Wine prefix lives inside it)
set -uo pipefail
build="$(cd "$1" && pwd)"
bin="$build/bin"
work="$build/wine"

wine="$(command -v wine64 || true)"
[ -n "$wine" ] || wine=/usr/lib/wine/wine64
wineserver="$(command -v wineserver || true)"
[ -n "$wineserver" ] || wineserver=/usr/lib/wine/wineserver
if [ ! -x "$wine" ]; then echo "Wine (wine64) is not installed"; exit 1; fi

export WINEPREFIX="$work/prefix" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=d;dwmapi=n"
export HOME="$work/home"
mkdir -p "$work" "$HOME"

# Everything runs inside one virtual display, bounded as a whole.
if [ -z "${VT_WINE_INNER:-}" ]; then
  timeout -k 10 360 xvfb-run </dev/null -a -s "-screen 0 1600x1000x24" env VT_WINE_INNER=1 bash "$0" "$@"
  rc=$?
  [ $rc -eq 124 ] && echo "Wine test timed out"
  exit $rc
fi

exec </dev/null # Wine must not wait on a terminal
winpath() { local p="${1//\//\\}"; echo "Z:$p"; }
passed=0
failed=0
check() { # name, then a command that must succeed
  local name="$1"; shift
  if "$@"; then passed=$((passed + 1)); echo "ok - $name"; else failed=$((failed + 1)); echo "not ok - $name"; fi
}
has() { grep -qxF -- "$2" "$1"; }
lacks() { ! grep -q -- "$2" "$1"; }
# The lines matching a pattern, in order, must be exactly the expected ones.
sequence() { # log, pattern, expected lines...
  local log="$1" pattern="$2"; shift 2
  diff <(grep -E -- "$pattern" "$log") <(printf '%s\n' "$@") >/dev/null
}
before() { # log, first line, later line: both present, the first earlier
  local a b
  a=$(grep -nxF -- "$2" "$1" | head -1 | cut -d: -f1)
  b=$(grep -nxF -- "$3" "$1" | head -1 | cut -d: -f1)
  [ -n "$a" ] && [ -n "$b" ] && [ "$a" -lt "$b" ]
}
stop_wine() { timeout 30 "$wineserver" -k >/dev/null 2>&1; timeout 30 "$wineserver" -w >/dev/null 2>&1; true; }

if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "Creating the Wine prefix (first start takes a while)"
  timeout 180 "$wine" wineboot --init >"$work/wineboot.log" 2>&1
  timeout 120 "$wineserver" -w
fi
[ -f "$WINEPREFIX/system.reg" ] || { echo "Wine could not create its prefix"; cat "$work/wineboot.log"; exit 1; }

# Runs the program through the launcher from C:\windows; prints the exit code.
theme_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Themes\Personalize'
run_host() { # program folder, log file, dpi[, registry type and value of AppsUseLightTheme]
  local dir="$1" log="$2" dpi="$3" theme_type="${4:-REG_DWORD}" theme="${5:-0}"
  rm -f "$log"
  stop_wine
  timeout 60 "$wine" reg add "$theme_key" /v AppsUseLightTheme /t "$theme_type" /d "$theme" /f >/dev/null 2>&1
  if [ "$dpi" != 96 ]; then
    timeout 60 "$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
  else
    timeout 60 "$wine" reg delete 'HKCU\Control Panel\Desktop' /v LogPixels /f >/dev/null 2>&1
  fi
  stop_wine
  VT_FAKE_ENGINE_LOG="$(winpath "$log")" VT_FAKE_ENGINE_CLOSE=1 \
    timeout 120 "$wine" "$bin/vt_launch.exe" run 'C:\windows' "$(winpath "$dir/vardelle.exe")" 60000 \
    >"$log.launch" 2>/dev/null
  local rc=$?
  touch "$log"
  echo $rc
}

# A normal start at 96 DPI.
log="$work/run96.log"
rc=$(run_host "$bin" "$log" 96)
check "closing the window exits with 0" [ "$rc" = 0 ]
check "entry arguments as UTF-8, program name excluded, unpaired surrogate empty" \
  sequence "$log" '^(argc|arg) ' "argc 5" "arg 0 61" "arg 1 622063" "arg 2 c3bc" "arg 3 -" "arg 4 7a"
check "working folder is the program's folder" has "$log" "cwd $(winpath "$bin")"
check "project paths are relative to data" \
  sequence "$log" '^(assets|icu|app|entry) ' 'assets data\assets' 'icu data\icudtl.dat' 'app data\app.so' 'entry -'
check "COM is a single-threaded apartment" has "$log" "com sta"
check "manifest makes the process per-monitor DPI aware" has "$log" "dpi-awareness 2"
check "window exists hidden while the engine is created" has "$log" "host-visible-during-create 0"
check "plug-ins register once each, in order, before the view is embedded" \
  sequence "$log" '^registrar ' \
  "registrar ConnectivityPlugin view-parent Message" "registrar FileSelectorPlugin view-parent Message" \
  "registrar FirebaseCorePlugin view-parent Message" "registrar GeolocationPlugin view-parent Message" \
  "registrar UrlLauncherPlugin view-parent Message"
check "each plug-in installs its channel" \
  sequence "$log" '^handler ' "handler vt.plugins/connectivity" "handler vt.plugins/file_selector" \
  "handler vt.plugins/firebase_core" "handler vt.plugins/geolocation" "handler vt.plugins/url_launcher"
check "view is embedded after the plug-ins, then the first-frame show and a redraw" \
  sequence "$log" '^(registrar UrlLauncher|view-window-requested|next-frame-callback|redraw-forced)' \
  "registrar UrlLauncherPlugin view-parent Message" "view-window-requested" "next-frame-callback" "redraw-forced"
check "window class, title and icon" \
  sequence "$log" '^window-(class|title|icon) ' "window-class HOST_MAIN_WINDOW" "window-title Veltrana" "window-icon 1"
check "window at (10, 10), 1280 x 720 at 96 DPI" has "$log" "window-rect 10 10 1280 720"
check "view fills the client area inside the main window" \
  bash -c 'c=$(grep "^client-rect " "$1" | cut -d" " -f2-); v=$(grep "^view-rect " "$1" | cut -d" " -f2-);
           [ -n "$c" ] && [ "$c" = "$v" ] && grep -qx "view-parent HOST_MAIN_WINDOW" "$1"' _ "$log"
check "first frame finds the window shown" has "$log" "window-visible 1"
check "closing destroys the engine" before "$log" "closing" "engine-destroyed"
check "messages reach the engine first" grep -q '^hook-first-message ' "$log"
check "dark app mode gives a dark title bar, switching to light makes it light" \
  sequence "$log" '^(dwm-attribute|colorization-changed)' "dwm-attribute 20 1" "colorization-changed" "dwm-attribute 20 0"
check "the title bar is themed before the engine starts" before "$log" "dwm-attribute 20 1" "engine-created"
check "the shown window gives the view the keyboard focus" has "$log" "view-has-focus 1"
check "a font change makes the engine reload the system fonts" has "$log" "fonts-reloaded"
check "a DPI change moves and sizes the window to the suggested rectangle" \
  has "$log" "dpi-changed-window-rect 100 80 1500 850"
check "after the resize the view still fills the client area" has "$log" "dpi-changed-view-fills-client 1"

# 120 DPI: 12.5 is cut to 12.
log="$work/run120.log"
rc=$(run_host "$bin" "$log" 120 REG_SZ 0)
check "120 DPI run exits with 0" [ "$rc" = 0 ]
check "a theme value that is no 32-bit number leaves the title bar alone" \
  sequence "$log" '^(dwm-attribute|colorization-changed)' "colorization-changed" "dwm-attribute 20 0"
# Scaled, the window (12, 12) 1600 x 900 is wider than what the 1600-pixel
# screen leaves right of x = 12: it keeps its size and moves left to fit.
check "window 1600 x 900 at 120 DPI, moved to fit the screen" has "$log" "window-rect 0 12 1600 900"
check "the engine reports 120 DPI" has "$log" "monitor-dpi 120"

# Without the application library, and without the data folder at all.
for variant in no-app no-data; do
  dir="$work/$variant"
  rm -rf "$dir"
  mkdir -p "$dir"
  cp "$bin"/*.exe "$bin"/*.dll "$dir"/
  [ "$variant" = no-app ] && mkdir -p "$dir/data/assets"
  log="$work/$variant.log"
  rc=$(run_host "$dir" "$log" 96)
  check "$variant: exits with 1" [ "$rc" = 1 ]
  check "$variant: the engine did not start" has "$log" "engine-failed"
  check "$variant: nothing was shown" lacks "$log" "window-visible"
done
run_host "$bin" "$work/reset.log" 96 >/dev/null

timeout 60 "$wine" "$bin/vt_launch.exe" version "$(winpath "$bin/vardelle.exe")" 2>/dev/null | tr -d '\r' >"$work/version.txt"
check "version block" diff "$work/version.txt" <(printf '%s\n' "CompanyName: com.quelmar" "FileDescription: Veltrana" \
  "FileVersion: 2.1.6+234" "InternalName: vardelle" "OriginalFilename: vardelle.exe" "ProductName: Veltrana" \
  "ProductVersion: 2.1.6+234")

stop_wine
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
