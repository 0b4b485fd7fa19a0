#!/usr/bin/env bash
# Starts zuk with a video again and again, each time from a fresh folder of its own (so fresh
# settings and list), and counts the starts that show the video: the play position passes 1 s
# within 5 s of the start, as the desktop's media controls read it (MPRIS Position over a
# private session bus), and then the picture moves. The position alone runs on while no frame
# is drawn: two captures of the picture's window, taken after 1 s and after 1.5 s of play, must
# each show more than one flat colour and must differ (the clip has a running counter and moving
# parts). A start also misses when zuk crashes, ends with a status other than 0 at the kill that
# ends it (which it takes as its quit command), or has to be killed with SIGKILL.
# Every other start runs while two busy loops load two cores. A start that misses its 5 s is
# watched for up to 20 s and reported with the CPU time zuk had used by then, to tell a start
# starved by a loaded machine (little CPU time) from one that is stuck (CPU enough, no
# progress). Prints the counts; fails unless every start passed.
#   tests/stress/picture_starts.sh [ZUK_BINARY] [STARTS]   (default: the release build, 200)
#   tests/stress/picture_starts.sh "" 10                   (the release build, 10 starts)
# Runs on the caller's display, or on a virtual one (Xvfb with openbox) when there is none.
# ZUK_SHOTS=FOLDER keeps the two captures of each start that missed there.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tests/stress/lib.sh
zuk=$(realpath -m "${1:-build/release/src/zuk}")
starts=${2:-200}
stress_inside "${1:-}" "$0" "$zuk" "$starts"

work=$(mktemp -d)
load=()
cleanup() {
  [ ${#load[@]} -eq 0 ] || kill "${load[@]}" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
ffmpeg -nostdin -loglevel error -f lavfi -i testsrc2=size=640x360:rate=30:duration=10 \
  -f lavfi -i sine=frequency=440:duration=10 -c:v libx264 -pix_fmt yuv420p -c:a aac -shortest \
  "$work/clip.mp4"

# position: the player's position in microseconds, nothing while it is not on the bus.
position() { mpris_get Position; }
now_ms() { date +%s%3N; }

# cpu_ms PID: the CPU time the process has used, in milliseconds.
cpu_ms() { awk -v hz="$(getconf CLK_TCK)" '{ print int(($14 + $15) * 1000 / hz) }' "/proc/$1/stat" 2>/dev/null; }

# picture_window PID: the picture's own window, the largest child of zuk's main window (the
# engine draws into it; it exists once a video has opened). Nothing when there is none.
picture_window() {
  local main
  main=$(xdotool search --onlyvisible --all --pid "$1" --name 'Tavrin MediaPlayer$' 2>/dev/null | head -n 1) || return 0
  [ -n "$main" ] || return 0
  xwininfo -children -id "$main" 2>/dev/null |
    awk '/^ +0x/ { for (i = 2; i <= NF; i++) if (split($i, s, /[x+-]/) == 4 && s[1] * s[2] > best) {
                     best = s[1] * s[2]; id = $1 } }
         END { if (id) print id }'
}

# flat PICTURE: true when the picture is one colour all over (black, or the window's background).
flat() { [ "$(convert "$1" -format '%[fx:standard_deviation < 0.02]' info: 2>/dev/null)" != 0 ]; }

# wait_position MICROSECONDS UNTIL_MS: waits until the position passes the point (true), or
# until the clock reaches UNTIL_MS (false); p holds the position last read.
wait_position() {
  while [ "$(now_ms)" -lt "$2" ]; do
    p=$(position)
    [ -n "$p" ] && [ "$p" -gt "$1" ] && return 0
    sleep 0.05
  done
  return 1
}

# one_start N: prints "in-time", "late" (passed 1 s only after 5 s), "missed" (not in 20 s),
# "no-picture" (the position passed 1 s, the picture did not move) or "bad-exit" (crashed, ended
# with a status other than 0, or had to be killed with SIGKILL).
one_start() {
  local dir="$work/$1" pid t0 p="" result=missed cpu why="" picture status=0 took
  mkdir -p "$dir/config" "$dir/runtime"
  chmod 700 "$dir/runtime"
  cp "$zuk" "$dir/zuk"
  t0=$(now_ms)
  XDG_CONFIG_HOME="$dir/config" XDG_RUNTIME_DIR="$dir/runtime" "$dir/zuk" "$work/clip.mp4" >"$dir/log" 2>&1 &
  pid=$!
  if wait_position 1000000 $((t0 + 20000)); then
    took="1 s of position after $(($(now_ms) - t0)) ms"
    if [ $(($(now_ms) - t0)) -le 5000 ]; then result=in-time; else result=late; fi
  else
    took="the position at [${p:-none}] us after $(($(now_ms) - t0)) ms"
  fi
  cpu=$(cpu_ms "$pid")
  if [ "$result" != missed ]; then
    picture=$(picture_window "$pid")
    if [ -z "$picture" ]; then
      why="zuk's window has no picture window"
    elif ! import -window "$picture" "$dir/a.png" 2>"$dir/import.log"; then
      why="the picture could not be captured: $(cat "$dir/import.log")"
    elif ! wait_position $((p + 500000)) $(($(now_ms) + 10000)); then
      why="the position stood still at [$p] us"
    elif ! import -window "$picture" "$dir/b.png" 2>"$dir/import.log"; then
      why="the picture could not be captured: $(cat "$dir/import.log")"
    elif flat "$dir/a.png" || flat "$dir/b.png"; then
      why="the picture is one colour all over ($(convert "$dir/a.png" -format '%[pixel:p{0,0}]' info:) at the first capture)"
    elif ! (pictures_differ "$dir/a.png" "$dir/b.png"); then
      why="the picture stood still between the two captures (or they could not be compared)"
    fi
    [ -z "$why" ] || result=no-picture
  fi
  # A kill ends zuk as its quit command does; one that hangs is killed for good.
  if ! kill "$pid" 2>/dev/null; then
    why="${why:+$why; }it had ended by itself"
  fi
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if kill -9 "$pid" 2>/dev/null; then why="${why:+$why; }it did not end within 10 s of the kill"; fi
  wait "$pid" 2>/dev/null || status=$?
  if [ "$status" != 0 ]; then
    why="${why:+$why; }it ended with status $status"
  fi
  [ -z "$why" ] || [ "$result" = missed ] || [ "$result" = no-picture ] || result=bad-exit
  if [ "$result" != in-time ]; then
    echo "start $1: $result, $took, having used ${cpu:-?} ms of CPU${why:+; $why}; its output:" >&2
    sed 's/^/  /' "$dir/log" >&2
    if [ -n "${ZUK_SHOTS:-}" ]; then
      for f in a b; do [ ! -f "$dir/$f.png" ] || cp "$dir/$f.png" "$ZUK_SHOTS/start$1-$f.png"; done
    fi
  fi
  rm -rf "$dir"
  echo "$result"
}

results=(in-time late missed no-picture bad-exit)
declare -A count=()
for r in "${results[@]}"; do count[idle-$r]=0 count[loaded-$r]=0; done
for n in $(seq "$starts"); do
  if ((n % 2 == 0)); then
    for _ in 1 2; do sh -c 'while :; do :; done' & load+=($!); done
    result=$(one_start "$n")
    kill "${load[@]}" 2>/dev/null || true
    wait "${load[@]}" 2>/dev/null || true
    load=()
    count[loaded-$result]=$((count[loaded-$result] + 1))
  else
    result=$(one_start "$n")
    count[idle-$result]=$((count[idle-$result] + 1))
  fi
done
# counts idle|loaded: the counts of one half, in words.
counts() {
  echo "${count[$1-in-time]} in time, ${count[$1-late]} late, ${count[$1-missed]} not in 20 s," \
    "${count[$1-no-picture]} without a moving picture, ${count[$1-bad-exit]} with a bad exit"
}
passed=$((count[idle-in-time] + count[loaded-in-time]))
echo "picture_starts: $passed of $starts starts showed the moving picture, 1 s of position within 5 s, and ended well"
echo "  without load:    $(counts idle) (of $(((starts + 1) / 2)))"
echo "  two cores busy:  $(counts loaded) (of $((starts / 2)))"
[ "$passed" = "$starts" ]
