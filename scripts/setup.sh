#!/usr/bin/env bash
# Installs what the build and the tests need (skipping what is there) and
# fetches the Poppins font files into assets/fonts/.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

packages=(
  build-essential cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-base-dev-tools libgl1-mesa-dev qcoro-qt6-dev qtkeychain-qt6-dev
  qt6-multimedia-dev qt6-positioning-dev qt6-svg-dev qt6-httpserver-dev qt6-webengine-dev
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  zlib1g-dev libgtest-dev libgmock-dev libbenchmark-dev tzdata python3
  fonts-noto-core fonts-noto-color-emoji fonts-material-design-icons-iconfont
  xvfb xauth g++-mingw-w64-x86-64 wine64
  chromium
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# npm fetches the font files; a machine may already have Node.js from elsewhere.
command -v npm >/dev/null 2>&1 || missing+=(nodejs npm)
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The fuzz targets (cmake --preset fuzz, scripts/fuzz.sh) need clang and its
# fuzzer runtime; the default build does not, so a failure here is not fatal.
fuzz_missing=()
for p in clang libclang-rt-14-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fuzz_missing+=("$p")
done
if ((${#fuzz_missing[@]})); then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  { $SUDO apt-get update -qq && DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${fuzz_missing[@]}"; } ||
    echo "clang not installed; the fuzz targets will not build."
fi

# Poppins from the npm package; a failed fetch is not fatal (the theme falls back).
fonts="$here/assets/fonts"
if ! ls "$fonts"/Poppins-*.woff2 >/dev/null 2>&1; then
  tmp="$(mktemp -d)"
  if (cd "$tmp" && npm pack --silent @fontsource/poppins@5 >/dev/null 2>&1); then
    tar -xzf "$tmp"/fontsource-poppins-*.tgz -C "$tmp"
    mkdir -p "$fonts"
    for w in 300 400 500 600 700; do
      src="$tmp/package/files/poppins-latin-$w-normal.woff2"
      [ -f "$src" ] && cp "$src" "$fonts/Poppins-$w.woff2"
      src="$tmp/package/files/poppins-latin-ext-$w-normal.woff2"
      [ -f "$src" ] && cp "$src" "$fonts/Poppins-ext-$w.woff2"
    done
  else
    echo "Poppins fonts not fetched; the program will use its fallback."
  fi
  rm -rf "$tmp"
fi
