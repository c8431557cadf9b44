#!/usr/bin/env bash
# Start-up to the first shown window on a private display: Headwright against a
# yardstick, in turns. The yardstick is an empty Qt main window built the same
# way, or any other program, such as an earlier build of Headwright.
#
#   bench/startup.sh [RUNS] [YARDSTICK]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-20}
yardstick=${2:-build/dev/bench/bench_emptywindow}
scripts/setup.sh --test
cmake --preset dev >/dev/null
cmake --build --preset dev --target headwright bench_emptywindow >/dev/null

source tests/support/privatedesktop.sh
start_private_desktop
poll_interval=0.002

shows_window() { xdotool search --onlyvisible --name '^(Headwright|Empty Qt window)$'; }
shows_no_window() { ! shows_window; }

# Microseconds from the start of the process until its window is mapped.
measure() {
  local start=${EPOCHREALTIME/./}
  "$1" >/dev/null 2>&1 &
  wait_until "$1 shows its window" shows_window
  echo $((${EPOCHREALTIME/./} - start))
  kill $!
  wait $! 2>/dev/null || true
  wait_until "the window of $1 is gone" shows_no_window
}

median() { sort -n "$1" | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] / 1000 }'; }

for _ in $(seq "$runs"); do
  measure "$yardstick" >>"$scratch/yardstick"
  measure build/dev/src/app/headwright >>"$scratch/headwright"
done
awk -v runs="$runs" -v a="$(median "$scratch/yardstick")" -v b="$(median "$scratch/headwright")" \
  'BEGIN { printf "median of %d runs: yardstick %.1f ms, Headwright %.1f ms, ratio %.2f\n",
           runs, a, b, b / a }'
