#!/usr/bin/env bash
# The section keys on a playing file, pressed in the main window as a learner does: "[" at
# about 2 s and "]" at about 4 s loop the passage at once, and playback stays inside it pass
# after pass; "\" lets the file play on past its end. The position is read from zuk's media
# controls (MPRIS) on a session bus of the script's own.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
in_session_bus "$0" "$@"
new_app "$1"
tone "$work/tone.wav" 30

# position: where zuk plays, in microseconds ("" while nothing is on the bus).
position() { mpris_get Position; }
# press_at SECONDS KEY: presses the key in the main window once playback has passed the
# moment; prints the position read just before.
press_at() {
  local at
  wait_playing "$1" "$pid" || fail "playback did not reach $1 s"
  # Focused first: the key then takes effect right after the reading, not after the time
  # the window manager takes to hand over the focus on a loaded machine.
  focus "$main"
  at=$(position)
  xdotool key "$2"
  echo "$at"
}

start_zuk "$work/tone.wav"
start=$(press_at 2 bracketleft)
end=$(press_at 4 bracketright)

# Several passes: each time the position jumps back a pass has ended ("]" itself sends it back
# to the start once, so four jumps are three whole passes).
stays_in_section "$start" "$end" 4
echo "keys at $start and $end us; 3 passes read between $lowest and $highest us"

# "\": the section is gone and the file plays on past where the end mark stood.
focus "$main"
xdotool key backslash
wait_playing "$(awk -v e="$end" 'BEGIN { print e / 1000000 + 2 }')" "$pid" ||
  fail "playback did not go on past the end mark after \\"
end_zuk
