#!/usr/bin/env bash
# Installs those Debian packages that a job needs and the machine lacks. Runs
# apt-get as root, or through sudo.
#
#   scripts/setup.sh          building and running the program
#   scripts/setup.sh --test   also its tests and benchmarks
#   scripts/setup.sh --fuzz   also the fuzzer
#   scripts/setup.sh --lint   also the format and lint checks
set -euo pipefail

packages=(g++ cmake ninja-build qt6-base-dev qt6-svg-dev qt6-qpa-plugins libgl-dev
          fonts-dejavu-core fonts-liberation2 xdg-utils)
if [ -n "${WAYLAND_DISPLAY:-}" ] && [ -z "${DISPLAY:-}" ]; then
  packages+=(qt6-wayland)
fi
for arg in "$@"; do
  case "$arg" in
    --test) packages+=(libbenchmark-dev xvfb openbox xdotool xclip x11-utils) ;;
    --fuzz) packages+=(clang libclang-rt-14-dev) ;;
    --lint) packages+=(clang-format clang-tidy shellcheck) ;;
    *) echo "setup.sh: unknown option $arg" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null 2>&1; then
  sudo=(sudo)
else
  echo "setup.sh: these packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
  exit 1
fi
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
