#!/usr/bin/env bash
# The user's road through the built program, once, on a private desktop with a
# window manager: type, pick, copy, save, reset, open, close.
#
#   tests/app/tst_endtoend.sh PROGRAM
set -euo pipefail
# shellcheck source=tests/support/privatedesktop.sh
source "$(dirname "$0")/../support/privatedesktop.sh"

require_tools openbox xdotool xclip xprop xwininfo prlimit
start_private_desktop
openbox --startup "touch '$scratch/managed'" >"$scratch/openbox.log" 2>&1 &
wait_until "the window manager runs" test -e "$scratch/managed"

is_active() { [ "$(xdotool getactivewindow getwindowname)" = "$1" ]; }
await_dialog() { wait_until "\"$1\" is shown" is_active "$1"; }
is_main_active() { [ "$(xdotool getactivewindow)" = "$window" ]; }
await_main() { wait_until "the main window is active" is_main_active; }
is_box_active() { is_active Headwright && ! is_main_active; }
has_ended() { ! kill -0 "$program"; }

# The texts of the window cannot be read from outside, but they can be copied.
copies() {
  xdotool key "${@:2}"
  timeout 10 xclip -selection clipboard -out | cmp - <(printf '%b' "$1")
}

enter() {
  xdotool key ctrl+a type "$1"
  xdotool key Return
}

is_centred() {
  local left right top bottom x y
  IFS=', ' read -r _ _ left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS)
  { read -r x && read -r y; } < <(xwininfo -id "$window" | sed -n 's/.*Absolute.*: *//p')
  ((top > 0 && x - left == (1280 - left - 900 - right) / 2 &&
    y - top == (1024 - top - 665 - bottom) / 2))
}

save_as() {
  xdotool key alt+s
  await_dialog "Save As"
  enter "$1"
}

block='<!-- Start of Velmora Quorin Headwright -->\r\n'
block+='<title>Fish &amp; Chips</title>\r\n'
block+='<meta name="robots" content="noindex, follow">\r\n'
block+='<!-- End of Velmora Quorin Headwright -->'

project='TPF0\x13THeadwrightSettings\x00'
project+='\x09PageTitle\x06\x0cFish & Chips'
project+='\x0cDistribution\x02\x00\x06Robots\x02\x01\x08Viewport\x02\x00'
project+='\x08IECompat\x02\x00\x05Cache\x02\x00\x00\x00'
is_saved() { cmp "$scratch/bin/site.hdw" <(printf '%b' "$project"); }

echo "start"
# The dialogs start in the program's folder, so it runs from one of the test's own.
mkdir "$scratch/bin"
cp "$1" "$scratch/bin/headwright"
"$scratch/bin/headwright" &
program=$!
await_dialog Headwright
window=$(xdotool getactivewindow)
wait_until "the window's frame is centred" is_centred

echo "type, pick and copy"
# By keyboard: a click passes through the window manager, and keys could overtake it.
xdotool key Tab Tab # Page Title
xdotool type 'Fish & Chips'
xdotool key --repeat 11 Tab # Robots.txt
xdotool key F4 Escape # closes the list, not the program
xdotool key F4 Down Return
wait_until "the head block is on the clipboard" copies "$block" alt+c

echo "save with no room for the file"
prlimit --pid "$program" --fsize=40:
save_as site
wait_until "the error box is shown" is_box_active
prlimit --pid "$program" --fsize="$(prlimit --fsize --output SOFT --noheadings --raw)":
xdotool key Return
await_main
[ "$(ls "$scratch/bin")" = headwright ] || fail "the failed save left a file behind"

echo "save"
save_as site
wait_until "site.hdw holds the project" is_saved
await_main

echo "reset"
xdotool key alt+r
await_dialog "Reset All?"
xdotool key alt+y
await_main
xdotool key --repeat 11 shift+Tab # Page Title
xdotool type 'empty'
wait_until "Page Title holds only the new text" copies empty ctrl+a ctrl+c

echo "open"
xdotool key alt+o
await_dialog Open
enter site.hdw
await_main
wait_until "the opened head block is on the clipboard" copies "$block" alt+c

echo "close"
xdotool mousemove --window "$window" 852 641 click 1 # Close; nothing has changed, so it asks nothing
wait_until "the program has ended" has_ended
wait "$program" || fail "the program ended with status $?"
echo "PASS"
