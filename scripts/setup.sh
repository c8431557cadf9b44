#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Headwright
# need, but only those that are missing. Runs apt-get as root, or through sudo.
#
#   scripts/setup.sh            what the program and its tests need
#   scripts/setup.sh --ci       also the clang toolchain for the fuzzer
#   scripts/setup.sh --desktop  also Xvfb and the tools that drive it
set -euo pipefail

packages=(g++ cmake ninja-build qt6-base-dev qt6-svg-dev qt6-qpa-plugins libgl-dev
          libbenchmark-dev fonts-dejavu-core)
for arg in "$@"; do
  case "$arg" in
    --ci) packages+=(clang libclang-rt-14-dev) ;;
    --desktop) packages+=(xvfb xdotool xclip imagemagick x11-utils) ;;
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
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
