#!/usr/bin/env bash
# Odd media (tests/support/odd_media_corpus.sh makes it): each file in a zuk of its own plays
# to its end or fails to open, and then zuk rests: it keeps no core busy, its window fits on
# the screen and Ctrl+X ends it promptly and well (no sanitizer report, status 0; the time each
# end took is printed). Then all of them as one list with list play on: the list reaches its
# last entry. What played is read from zuk's media controls (MPRIS): once zuk rests, a file
# that played stands stopped at its end, a position past 0; a failed open, or a file of no
# length, leaves none. List repeat is off, so that a clip plays once and zuk rests after it.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
in_session_bus "$0" "$@"
require_window_manager
new_app "$1"
corpus="$work/odd media"
"$(dirname "$0")/../support/odd_media_corpus.sh" "$corpus" >"$work/corpus.txt"

read -r screen_w screen_h <<<"$(xwininfo -root | sed -n 's/^ *\(Width\|Height\): *//p' | tr '\n' ' ')"

# cpu_ticks PID: the processor time the process has used, in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# wait_rest PID: waits until the process uses less than a tenth of a core over half a second;
# false when it never does within 30 s.
wait_rest() {
  local hz before
  hz=$(getconf CLK_TCK)
  for _ in $(seq 60); do
    before=$(cpu_ticks "$1")
    sleep 0.5
    (( ($(cpu_ticks "$1") - before) * 20 < hz )) && return 0
  done
  return 1
}

# quit_timed NAME: Ctrl+X in the main window; fails unless zuk ends well within 10 s (a loaded
# machine, not a hang); sets took to the milliseconds from the key to the end.
quit_timed() {
  local start status=0
  focus "$main" || fail "$1: the main window did not take the focus"
  start=$(date +%s%N)
  xdotool key ctrl+x
  wait_exit "$pid" 10 || status=$?
  took=$(( ($(date +%s%N) - start) / 1000000 ))
  if [ "$status" != 0 ]; then
    kill -9 "$pid" 2>/dev/null || true
    cat "$work/zuk.log" >&2
    fail "$1: Ctrl+X did not end zuk well within 10 s (status $status after $took ms)"
  fi
}

# The corpus as "name<TAB>expected" lines, read before any zuk starts (none shares its input).
mapfile -t corpus_lines <"$work/corpus.txt"
worst=0
for line in "${corpus_lines[@]}"; do
  IFS=$'\t' read -r name expect <<<"$line"
  printf '"Check2.Value",0\r\n' >"$app/zuk.ini"
  : >"$work/zuk.log"
  start_zuk "$corpus/$name"
  wait_rest "$pid" || fail "$name: zuk keeps a core busy"
  position=$(mpris_get Position)
  if [ "$expect" = plays ]; then
    [[ $position =~ ^[0-9]+$ ]] && [ "$position" -gt 0 ] ||
      fail "$name: did not play to its end (position [$position])"
  else
    [ "$position" = 0 ] || fail "$name: expected no position, stands at [$position] us"
  fi
  read -r w h <<<"$(outer_size "$main")"
  (( w <= screen_w && h <= screen_h )) ||
    fail "$name: the window is ${w}x${h} on a ${screen_w}x${screen_h} screen"
  quit_timed "$name"
  (( took > worst )) && worst=$took
  echo "$name: $expect; ended $took ms after Ctrl+X"
done
echo "Ctrl+X: the slowest end took $worst ms"

# All of them as one list (zuk's own list file), list play on as a list on the command line
# sets it, a clip of its own last: the list reaches it.
cut -f1 "$work/corpus.txt" | sed "s|^|$corpus/|; s/\$/\r/" >"$work/all.m3u"
tone "$corpus/the end.wav" 1
printf '%s\r\n' "$corpus/the end.wav" >>"$work/all.m3u"
printf '"Check2.Value",0\r\n' >"$app/zuk.ini"
start_zuk "$work/all.m3u"
wait_title 'the end\.wav - Tavrin MediaPlayer$' 240
wait_rest "$pid" || fail "the list: zuk keeps a core busy at its end"
position=$(mpris_get Position)
[[ $position =~ ^[0-9]+$ ]] && [ "$position" -gt 0 ] ||
  fail "the list: its last entry did not play to its end (position [$position])"
quit_timed "the list"
echo "the list reached its end; ended $took ms after Ctrl+X"
