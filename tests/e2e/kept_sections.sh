#!/usr/bin/env bash
# Sections kept with a file, in a real run: a section taken with the keys, added and renamed in
# the practice window, is in zuk-sections.ini at once. After a restart the file, moved to another
# folder under another name, is known again (the kept file follows it to its new path), and the
# section picked there plays inside its bounds pass after pass. The position is read from zuk's
# media controls (MPRIS) on a session bus of the script's own.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
in_session_bus "$0" "$@"
new_app "$1"
tone "$work/lesson.wav" 30
printf 'mnuSetPractice.Checked=1\r\n' >"$app/zuk-practice.ini"
kept="$app/zuk-sections.ini"
# value KEY: the value of the key's first line in the kept file.
value() { sed -n "s/^$1=\(.*\)\r\$/\1/p" "$kept" | head -n 1; }

start_zuk "$work/lesson.wav"
practice=$(wait_window '区間練習$' "$pid") || fail "the practice window saved open did not open"
for at_key in "2 bracketleft" "4 bracketright"; do
  read -r at key <<<"$at_key"
  wait_playing "$at" "$pid" || fail "playback did not reach $at s"
  focus "$main"
  xdotool key "$key"
done
focus "$practice"
xdotool key alt+a
wait_until 10 grep -qs "^\[Section\]" "$kept" || fail "the section added is not in $kept"
[ "$(value Path)" = "$work/lesson.wav" ] || fail "the kept file names [$(value Path)]"
start=$(value Start) end=$(value End)
[ "$(value Name)" = "$start - $end" ] || fail "the section is named [$(value Name)]"

# The section added is the current entry: 名前 asks for its new name.
dialog=$(press_until_window "$practice" alt+n '^区間練習 - Tavrin MediaPlayer$') ||
  fail "no box asked for the section's name"
focus "$dialog"
xdotool key ctrl+a
xdotool type greeting
xdotool key Return
wait_until 10 grep -q $'^Name=greeting\r$' "$kept" || fail "the new name is not kept: $(cat "$kept")"
end_zuk

mkdir "$work/moved"
mv "$work/lesson.wav" "$work/moved/renamed.wav"
start_zuk "$work/moved/renamed.wav"
wait_until 30 grep -qF "Path=$work/moved/renamed.wav" "$kept" ||
  fail "the moved file was not known again: $(cat "$kept")"
practice=$(wait_window '区間練習$' "$pid") || fail "no practice window after the restart"
wait_playing 1 "$pid" || fail "the moved file did not play"
# Alt+L leads to the list, whose first entry then is the current one; Enter picks it.
focus "$practice"
xdotool key alt+l Return
us() { awk -v s="$1" 'BEGIN { printf "%d", s * 1000000 }'; }
stays_in_section "$(us "$start")" "$(us "$end")" 3
echo "kept $start to $end s; after the restart 3 passes read between $lowest and $highest us"
end_zuk
[ "$(value Name)" = greeting ] && [ "$(value Start)" = "$start" ] && [ "$(value End)" = "$end" ] ||
  fail "the kept section changed: $(cat "$kept")"
