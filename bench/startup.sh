#!/usr/bin/env bash
# Start-up to the first shown window, Headwright against an empty Qt main
# window built the same way, under a private Xvfb display.
#   bench/startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-20}
scripts/setup.sh --desktop
cmake --build "$build" --target headwright bench_emptywindow >/dev/null

display=:$((90 + RANDOM % 9))
Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
export DISPLAY=$display
sleep 1

# Milliseconds from the start of the process until its window is mapped.
measure() {
  local program=$1 title=$2 start end pid
  start=$(date +%s%N)
  "$program" >/dev/null 2>&1 &
  pid=$!
  # xdotool's own --sync waits in half-second steps; poll finer than that,
  # and give up on a program that ended without showing its window.
  until xdotool search --onlyvisible --name "^${title}\$" >/dev/null 2>&1; do
    if ! kill -0 "$pid" 2>/dev/null; then
      echo "startup.sh: $program ended before its window showed" >&2
      return 1
    fi
    sleep 0.002
  done
  end=$(date +%s%N)
  kill "$pid"; wait "$pid" 2>/dev/null || true
  echo $(( (end - start) / 1000000 ))
}

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

for name in empty headwright; do
  : > "/tmp/startup-$name.txt"
done
for _ in $(seq "$runs"); do
  measure "$build/bench/bench_emptywindow" "Empty Qt window" >> /tmp/startup-empty.txt
  measure "$build/src/app/headwright" "Headwright" >> /tmp/startup-headwright.txt
done
empty=$(median < /tmp/startup-empty.txt)
headwright=$(median < /tmp/startup-headwright.txt)
echo "median start-up to a mapped window over $runs runs:"
echo "  empty Qt main window: ${empty} ms"
echo "  Headwright:           ${headwright} ms"
awk -v a="$headwright" -v b="$empty" 'BEGIN { printf "  ratio:                %.2f\n", a / b }'
