#!/usr/bin/env bash
# Runs one fuzz target for a number of seconds:
#   scripts/fuzz.sh TARGET SECONDS [libFuzzer options...]
# TARGET is chart_json, chart_reply, preferences, phrase_file or chart_import. Builds the
# fuzz preset (clang, ASan/UBSan) first. The run grows its corpus in
# build-fuzz/corpus/TARGET from the committed seeds in fuzz/corpus/TARGET;
# a crashing input is kept in build-fuzz/artifacts/ and the exit status is
# then non-zero.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if (($# < 2)); then
  echo "usage: scripts/fuzz.sh chart_json|chart_reply|preferences|phrase_file|chart_import SECONDS [libFuzzer options...]" >&2
  exit 2
fi
target="$1" seconds="$2"
shift 2
if [ ! -d "$here/fuzz/corpus/$target" ]; then
  echo "fuzz.sh: unknown target $target" >&2
  exit 2
fi
cd "$here"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target "fuzz_$target" >/dev/null
work="$here/build-fuzz/corpus/$target"
artifacts="$here/build-fuzz/artifacts/"
mkdir -p "$work" "$artifacts"
exec "$here/build-fuzz/bin/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 \
  -artifact_prefix="$artifacts$target-" "$@" "$work" "fuzz/corpus/$target"
