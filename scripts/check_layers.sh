#!/usr/bin/env bash
# Fails when an include runs up or sideways across the layers:
#   screens -> widgets -> services -> utils -> models, and reports beside the
#   views (reports -> services, utils, models).
# - models include only models and their named helpers;
# - utils and services never include a view (widgets, screens, reports);
#   utils never include services;
# - reports never include widgets or screens (see the debt below);
# - widgets never include screens;
# - the tools include no view, except vt-gallery, which draws the chart views.
# A folder of app/ or a tool source the check does not know fails too, so a
# new one is put on a layer when it is made.
# Usage: check_layers.sh [app dir [tools dir]]
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
app="${1:-$root/app}"
tools="${2:-$(dirname "$app")/tools}"
bad=0

# The folders of app/, each on its layer.
known_folders='models utils services reports widgets screens'
# What models may include besides models.
model_helpers='utils/json_read.h utils/numeric.h'
# The debt to pay: reports that draw charts through the widgets' scene
# functions (the scene layer will take these over). Exactly these includes
# pass; any other widget include of a report fails.
report_widget_debt='
reports/dossier_chapters.cpp widgets/chart_contract.h
reports/lal_kitab_report.cpp widgets/chart_contract.h
reports/master_dossier.cpp widgets/chart_contract.h
reports/quick_print.cpp widgets/bottom_sheet.h
reports/quick_print.cpp widgets/buttons.h
reports/quick_print.cpp widgets/card.h
reports/quick_print.cpp widgets/material_icons.h
reports/quick_print.cpp widgets/snackbar.h
reports/quick_print.cpp widgets/ui_text.h
reports/report_html.cpp widgets/bengali_chart.h
reports/report_html.cpp widgets/chart_contract.h
reports/report_html.cpp widgets/north_chart.h
reports/report_html.cpp widgets/south_chart.h
reports/report_html.h widgets/chart_scene.h
'
# The tools, and the one that may include views.
known_tools='vt_chart.cpp vt_gallery.cpp vt_report.cpp vt_translate.cpp'
view_tools='vt_gallery.cpp'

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

forbid utils 'services widgets screens reports'
forbid services 'widgets screens reports'
forbid widgets 'screens'
forbid reports 'screens'

# reports: no widget include beyond the listed debt.
while IFS= read -r line; do
  included="${line##*:}"
  [[ "$included" == widgets/* ]] || continue
  file="${line%%:*}"
  rel="reports/${file#"$app/reports/"}"
  grep -qxF "$rel $included" <<<"$report_widget_debt" || fail "$line: reports may not include widgets/"
done < <(includes "$app/reports")

# tools: no views, but vt-gallery's widgets.
for src in "$tools"/*.cpp; do
  [ -e "$src" ] || continue
  name="$(basename "$src")"
  [[ " $known_tools " == *" $name "* ]] || fail "$src: a tool the layer check does not know (add it to scripts/check_layers.sh)"
  while IFS= read -r line; do
    included="${line##*:}"
    line="$src:$line"
    [[ "$included" == screens/* ]] && fail "$line: tools may not include screens/"
    if [[ "$included" == widgets/* ]] && [[ " $view_tools " != *" $name "* ]]; then
      fail "$line: only vt-gallery may include widgets/"
    fi
  done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]+"' "$src" |
             sed -E 's/^([0-9]+):[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]+)".*/\1:\2/')
done

exit $bad
