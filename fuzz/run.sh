#!/usr/bin/env bash
# Builds the project-file fuzzer with clang (only Qt6::Core needed) and runs
# it for SECONDS seconds over a copy of the committed seed corpus. Exits
# non-zero when the fuzzer finds a crash, a sanitizer report or a failed
# round-trip check; the input that caused it is kept in build/fuzz/artifacts/.
#
#   fuzz/run.sh [SECONDS]      default 60
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
case "$seconds" in
  ''|*[!0-9]*) echo "fuzz/run.sh: SECONDS must be a whole number, not '$seconds'" >&2; exit 2 ;;
esac

scripts/setup.sh --fuzz
cmake --preset fuzz
cmake --build --preset fuzz

# The fuzzer adds what it finds to its corpus folder: a scratch copy, so the
# committed seeds stay as they are.
corpus=build/fuzz/corpus
rm -rf "$corpus"
mkdir -p "$corpus" build/fuzz/artifacts
cp fuzz/seeds/*.hdw "$corpus"/

# The fuzzer reports every new path it finds: keep that in a log and show
# its closing figures, or the end of the log when it found something.
log=build/fuzz/fuzz.log
status=0
build/fuzz/fuzz/fuzz_settings -max_total_time="$seconds" -max_len=4096 \
  -dict=fuzz/settings.dict -artifact_prefix=build/fuzz/artifacts/ -print_final_stats=1 \
  "$corpus" >"$log" 2>&1 || status=$?
if [ "$status" -eq 0 ]; then
  grep -E '^(Done|stat::)' "$log"
else
  tail -n 80 "$log"
  echo "fuzz/run.sh: the fuzzer stopped with status $status; see $log" >&2
fi
exit "$status"
