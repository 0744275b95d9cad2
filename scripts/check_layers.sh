#!/usr/bin/env bash
# Fails when an include runs up or sideways across the layers:
#   screens -> widgets -> scenes -> services -> utils -> models, and reports
#   beside the views (reports -> scenes, services, utils, models).
# - models include only models and their named helpers;
# - utils and services never include a view (scenes, widgets, screens, reports);
#   utils never include services;
# - scenes never include widgets, screens or reports;
# - reports never include widgets or screens;
# - widgets never include screens;
# - the tools include no screen and no widget (vt-gallery draws the charts'
#   scenes).
# A folder of app/ or a tool source the check does not know fails too, so a
# new one is put on a layer when it is made.
# Usage: check_layers.sh [app dir [tools dir]]
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
app="${1:-$root/app}"
tools="${2:-$(dirname "$app")/tools}"
bad=0

# The folders of app/, each on its layer.
known_folders='models utils services scenes reports widgets screens'
# What models may include besides models.
model_helpers='utils/json_read.h utils/numeric.h'
# The tools.
known_tools='vt_chart.cpp vt_gallery.cpp vt_report.cpp vt_translate.cpp'

fail() { echo "$1"; bad=1; }

# "path:line:included" for each project include of the files under a folder.
includes() {
  grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]+"' "$1" --include='*.h' --include='*.cpp' 2>/dev/null |
    sed -E 's/^([^:]+):([0-9]+):[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]+)".*/\1:\2:\3/'
}

# Fails on every include of folder $1 that names a folder in the list $2.
forbid() {
  local line file included
  while IFS= read -r line; do
    included="${line##*:}"
    for top in $2; do
      [[ "$included" == "$top"/* ]] && fail "$line: $1 may not include $top/"
    done
  done < <(includes "$app/$1")
}

for dir in "$app"/*/; do
  name="$(basename "$dir")"
  [[ " $known_folders " == *" $name "* ]] || fail "$app/$name: a folder on no layer (add it to scripts/check_layers.sh)"
done

# models: models and the named helpers only.
while IFS= read -r line; do
  included="${line##*:}"
  [[ "$included" == models/* ]] && continue
  [[ " $model_helpers " == *" $included "* ]] && continue
  fail "$line: models include only models and $model_helpers"
done < <(includes "$app/models")

forbid utils 'services scenes widgets screens reports'
forbid services 'scenes widgets screens reports'
forbid scenes 'widgets screens reports'
forbid reports 'widgets screens'
forbid widgets 'screens'

# tools: no views; scenes and reports they may draw.
for src in "$tools"/*.cpp; do
  [ -e "$src" ] || continue
  name="$(basename "$src")"
  [[ " $known_tools " == *" $name "* ]] || fail "$src: a tool the layer check does not know (add it to scripts/check_layers.sh)"
  while IFS= read -r line; do
    included="${line##*:}"
    line="$src:$line"
    [[ "$included" == screens/* ]] && fail "$line: tools may not include screens/"
    [[ "$included" == widgets/* ]] && fail "$line: tools may not include widgets/ (draw the scenes)"
  done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]+"' "$src" |
             sed -E 's/^([0-9]+):[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]+)".*/\1:\2/')
done

exit $bad
