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
# - the tools include no screen and no widget, except vt-gallery, which draws
#   the chart views: of widgets/ it includes only the chart views named below.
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
# The tools, the one that may include views, and the chart views it draws.
known_tools='vt_chart.cpp vt_gallery.cpp vt_report.cpp vt_translate.cpp'
view_tools='vt_gallery.cpp'
chart_views='widgets/chart_contract.h widgets/north_chart.h widgets/south_chart.h widgets/bengali_chart.h
  widgets/d60_karmic_chart.h widgets/lal_kitab_chart.h widgets/ashtakvarga_chart.h widgets/transit_wheel.h
  widgets/varshphal_chart.h widgets/house_detail_bottom_sheet.h widgets/planet_table.h
  widgets/strengths_tab.h widgets/ttext.h'
# (ttext.h is where the gallery hands the views its translation service.)
# (The Strengths tab is the one module the gallery draws: its pictures left the
# test suite for `vt-gallery --view strengths`.)
chart_views="$(echo $chart_views)"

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

# tools: no views, but vt-gallery's scenes and chart views.
for src in "$tools"/*.cpp; do
  [ -e "$src" ] || continue
  name="$(basename "$src")"
  [[ " $known_tools " == *" $name "* ]] || fail "$src: a tool the layer check does not know (add it to scripts/check_layers.sh)"
  while IFS= read -r line; do
    included="${line##*:}"
    line="$src:$line"
    [[ "$included" == screens/* ]] && fail "$line: tools may not include screens/"
    [[ "$included" == widgets/* ]] || continue
    if [[ " $view_tools " != *" $name "* ]]; then
      fail "$line: only vt-gallery may include widgets/"
    elif [[ " $chart_views " != *" $included "* ]]; then
      fail "$line: of widgets/, vt-gallery includes only the chart views"
    fi
  done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]+"' "$src" |
             sed -E 's/^([0-9]+):[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]+)".*/\1:\2/')
done

exit $bad
