#!/usr/bin/env bash
# Installs what is missing, builds Headwright with its tests and runs every test.
#
#   scripts/test.sh [PRESET]   dev (the default) or sanitize
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-dev}
scripts/setup.sh --test
cmake --preset "$preset"
cmake --build --preset "$preset"
ctest --preset "$preset" -j "$(nproc)"
