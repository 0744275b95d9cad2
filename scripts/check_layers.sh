#!/usr/bin/env bash
# Fails when an include runs up the layers: models and utils never include
# services, widgets or screens; services never include widgets or screens.
set -uo pipefail
app="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/app}"
bad=0
check() { # folder, forbidden pattern
  local hits
  hits=$(grep -rnE "^#include \"($2)/" "$app/$1" --include='*.h' --include='*.cpp' || true)
  if [ -n "$hits" ]; then echo "$hits"; bad=1; fi
}
check models 'services|widgets|screens'
check utils 'services|widgets|screens'
check services 'widgets|screens'
exit $bad
