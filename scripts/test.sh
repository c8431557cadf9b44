#!/usr/bin/env bash
# Installs what is missing, builds Headwright with its tests and benchmarks,
# and runs every test. Pass a build folder and extra CMake options to build a
# variant (the sanitizer run of .ci/run does).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
builddir=${1:-build}
shift || true
cmake -S . -B "$builddir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build "$builddir"
ctest --test-dir "$builddir" --output-on-failure -j "$(nproc)"
