#!/usr/bin/env bash
# Fuzzes chart import (decoding a file's bytes to text and parsing the text in
# every format) for a number of seconds, at low priority:
#   scripts/fuzz-import.sh SECONDS [libFuzzer options...]
# The seeds are the import test fixtures (fuzz/corpus/chart_import); a crash is
# kept in build-fuzz/artifacts/ and belongs in tests/fixtures/import afterwards.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if (($# < 1)); then
  echo "usage: scripts/fuzz-import.sh SECONDS [libFuzzer options...]" >&2
  exit 2
fi
seconds="$1"
shift
exec nice -n 19 "$here/scripts/fuzz.sh" chart_import "$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
  -dict="$here/fuzz/chart_import.dict" "$@"
