#!/usr/bin/env bash
# Writes the seed corpus of each fuzz target into fuzz/corpus/<target>/ from
# what vt-chart prints (and a slice of a phrase file). Usage:
#   fuzz/make_seeds.sh [PATH-TO-vt-chart]   (default: build/bin/vt-chart)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
chart="${1:-$here/../build/bin/vt-chart}"
out="$here/corpus"
rm -rf "$out"
mkdir -p "$out"/{chart_json,chart_reply,preferences,phrase_file,chart_import}

# A few invented births: zones on both sides of UTC, both nodes, both date forms.
births=(
  "--dob 1990-08-15 --tob 10:30 --lat 28.61 --lon 77.21"
  "--dob 15/08/1990 --tob 23:59:59 --lat -33.87 --lon 151.21 --tz 10 --node mean"
  "--dob 2026-07-01 --tob 06:05 --lat 51.5 --lon -0.12 --tz 0"
  "--dob 01-01-1901 --tob 00:00 --lat 64.1 --lon -21.9 --tz -1"
)
i=0
for b in "${births[@]}"; do
  i=$((i + 1))
  # shellcheck disable=SC2086
  "$chart" $b > "$out/chart_json/chart$i.json"
  cp "$out/chart_json/chart$i.json" "$out/chart_reply/reply$i.json"
  printf '{"data":%s}' "$(cat "$out/chart_json/chart$i.json")" > "$out/chart_reply/wrapped$i.json"
done
# shellcheck disable=SC2086
"$chart" ${births[0]} --with panchang,kp --now "2026-01-01 12:00:00" > "$out/chart_json/with.json"
printf '{"name":"Asha","dob":"1990-08-15","tob":"10:30","place":"Delhi","lat":28.61,"lon":77.21,"timezone":5.5,"birth_dob":"1990-08-15","birth_lat":1.5}' \
  > "$out/chart_json/input.json"

chart1="$(tr -d '\n' < "$out/chart_json/chart1.json")"
printf '{"app_language":"hi","last_account_scope":"guest","birth_data":{"dob":"1990-08-15","tob":"10:30","lat":28.61,"lon":77.21},"local_saved_charts_guest":[{"id":"local_1","title":"Asha","form_data":{"dob":"1990-08-15"},"chart":%s}],"launch_kundli_now":true,"n":5,"x":5.25,"t":"true"}' \
  "$chart1" > "$out/preferences/prefs.json"
printf '{"truncated": ' > "$out/preferences/truncated.json"

# Phrase files: the chart's own sign and nakshatra names, and the first lines of a real one.
grep -o '"\(sign\|nakshatra\)":"[^"]*"' "$out/chart_json/chart1.json" | sed 's/.*:"\(.*\)"/"\1":"\1"/' | sort -u |
  paste -sd, | sed 's/^/{/; s/$/}/' > "$out/phrase_file/names.json"
head -n 25 "$here/../assets/langs/hi.json" | sed '$ s/,$//' > "$out/phrase_file/hi_head.json"
echo '}' >> "$out/phrase_file/hi_head.json"

# Chart import: the import test fixtures, each after the byte that picks the
# file name the fuzzer hands them in under (pdf, jhd, txt, pld, xml, none).
for f in "$here"/../tests/fixtures/import/*; do
  case "$f" in
    *.py) continue ;;
    *.pdf) sel='\000' ;; *.jhd) sel='\001' ;; *.txt) sel='\002' ;; *.pld) sel='\003' ;; *.xml) sel='\004' ;; *) sel='\005' ;;
  esac
  { printf "$sel"; cat "$f"; } > "$out/chart_import/$(basename "$f")"
done
du -sh "$out"
