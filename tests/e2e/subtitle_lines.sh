#!/usr/bin/env bash
# The subtitle lines on a playing video, as a learner steps through them in the main window:
# an SRT file beside the video has lines at 5-7 s, 12-14 s and 19-21 s. Ctrl+Right goes to the
# start of the next line, Ctrl+Left back to the one before; ";" loops the line shown, and
# playback stays inside it pass after pass. The position is read from zuk's media controls
# (MPRIS) on a session bus of the script's own.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
in_session_bus "$0" "$@"
new_app "$1"
ffmpeg -loglevel error -y -f lavfi -i "testsrc=size=320x240:rate=25:duration=25" \
  -f lavfi -i "sine=frequency=440:duration=25" -pix_fmt yuv420p "$work/lesson.mkv"
printf '1\r\n00:00:05,000 --> 00:00:07,000\r\nFirst line\r\n\r\n2\r\n00:00:12,000 --> 00:00:14,000\r\nSecond line\r\n\r\n3\r\n00:00:19,000 --> 00:00:21,000\r\nThird line\r\n' \
  >"$work/lesson.srt"

# position: where zuk plays, in microseconds.
position() {
  local at
  at=$(mpris_get Position)
  [[ $at =~ ^[0-9]+$ ]] || fail "no position over MPRIS: [$at]"
  echo "$at"
}
# within FROM TO: the position lies from FROM to TO seconds.
within() {
  awk -v at="$(position)" -v from="$1" -v to="$2" \
    'BEGIN { exit !(at >= from * 1000000 && at <= to * 1000000) }'
}
# jump KEY FROM TO: presses the key in the main window and waits until playback goes on from
# the start of a line, FROM, and lies before TO. The position reads as FROM as soon as the jump
# is asked for; past it, the engine has landed there and shows the line: the next key finds it.
# Playing on by itself would take longer than the wait to get there from where the key is
# pressed.
jump() {
  focus "$main"
  xdotool key "$1"
  wait_until 3 within "$2.1" "$3" || fail "$1 did not go to $2 s: at $(position) us"
}

start_zuk "$work/lesson.mkv"
wait_playing 0.5 "$pid" || fail "the video did not play"
jump ctrl+Right 5 6
jump ctrl+Right 12 13
jump ctrl+Left 5 6
jump ctrl+Right 12 13

# ";" in the second line: the section is the line, 12 to 14 s. Each jump back ends a pass; no
# position may lie further outside the line than the slack (the sound output's buffer and a
# loaded machine's delay in taking a key, as in section_keys.sh).
focus "$main"
xdotool key semicolon
slack=400000
passes=0 last=12000000
deadline=$((SECONDS + 20))
while [ "$passes" -lt 3 ]; do
  [ "$SECONDS" -lt "$deadline" ] || fail "only $passes passes of the line in 20 s"
  now=$(position)
  ((now >= 12000000 - slack && now <= 14000000 + slack)) ||
    fail "played at $now us, outside the line from 12 to 14 s"
  ((now < last - 500000)) && passes=$((passes + 1))
  last=$now
  sleep 0.05
done
echo "3 passes of the line from 12 to 14 s"

# Ctrl+Right leaves the loop for the next line, and playback goes on past its end.
jump ctrl+Right 19 20
wait_playing 21.5 "$pid" || fail "playback did not go on past the third line"
end_zuk
