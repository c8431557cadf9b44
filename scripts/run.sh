#!/usr/bin/env bash
# Installs what is missing, builds Headwright and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release
cmake --build --preset release
program=build/release/src/app/headwright

has_desktop() {
  if [[ ${DISPLAY:-} =~ ^:([0-9]+) ]] && [ -r /proc/net/unix ]; then
    # A local display's name can outlive its server, as in an old tmux session.
    local socket=/tmp/.X11-unix/X${BASH_REMATCH[1]}
    [ -S "$socket" ] || grep -q "@$socket\$" /proc/net/unix
  else
    [ -n "${DISPLAY:-}" ]
  fi || [ -n "${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]
}

if ! has_desktop; then
  echo "Headwright is built ($program), but it needs a desktop to run: no display was found." >&2
  exit 1
fi
exec "$program" "$@"
