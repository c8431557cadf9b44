#!/usr/bin/env bash
# Checks the format of the C++ sources and runs clang-tidy and shellcheck.
# To mend the format: clang-format -i FILE...
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --test --lint
# clang-tidy needs the compile commands and the headers that the build generates.
cmake --preset dev >/dev/null
cmake --build --preset dev >/dev/null

find bench fuzz resources src tests \( -name '*.cpp' -o -name '*.h' \) -print0 |
  xargs -0 clang-format --dry-run --Werror
find bench resources src tests -name '*.cpp' -print0 |
  xargs -0 -n 1 -P "$(nproc)" clang-tidy -p build/dev --quiet 2>&1 |
  sed '/ warnings\? generated\.$/d'
find bench fuzz scripts tests -name '*.sh' -print0 | xargs -0 shellcheck -x .ci/run
echo "Format and lint checks passed."
