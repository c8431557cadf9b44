# shellcheck shell=bash
# For scripts that run the real program: an X server on a free display, a
# scratch folder ($scratch) that also serves as the home folder, and waiting
# for conditions. When the sourcing script exits, its background jobs are ended
# and the folder is removed.

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

require_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || fail "$tool is missing; scripts/setup.sh --test installs it"
  done
}

# wait_until WHAT COMMAND...: repeats the command until it succeeds. The
# deadline only keeps a failure from hanging.
wait_until() {
  local what=$1 deadline=$((SECONDS + 60))
  shift
  until "$@" >/dev/null 2>&1; do
    [ "$SECONDS" -lt "$deadline" ] || fail "gave up waiting until $what"
    sleep "${poll_interval:-0.05}"
  done
}

end_private_desktop() {
  local job
  for job in $(jobs -p | tac); do
    kill "$job" 2>/dev/null || true
    wait "$job" 2>/dev/null || true
  done
  rm -rf "$scratch"
}

start_private_desktop() {
  require_tools Xvfb
  scratch=$(mktemp -d)
  trap end_private_desktop EXIT
  trap 'exit 1' HUP INT TERM

  # Nothing of the caller's own desktop may reach the program.
  unset WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS DESKTOP_SESSION SESSION_MANAGER XMODIFIERS \
    "${!QT_@}" "${!XDG_@}" "${!KDE_@}" "${!GNOME_@}"
  export HOME=$scratch XDG_RUNTIME_DIR=$scratch LC_ALL=C.UTF-8

  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset \
    3>"$scratch/display" 2>"$scratch/xvfb.log" &
  wait_until "the X server runs" test -s "$scratch/display"
  DISPLAY=:$(<"$scratch/display")
  export DISPLAY
}
