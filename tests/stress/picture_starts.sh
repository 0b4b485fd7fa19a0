#!/usr/bin/env bash
# Starts zuk with a video again and again, each time from a fresh folder of its own (so fresh
# settings and list), and counts the starts whose play position passes 1 s within 5 s of the
# start, as the desktop's media controls read it (MPRIS Position over a private session bus).
# Every other start runs while two busy loops load two cores. A start that misses is watched
# for up to 20 s and reported with the CPU time zuk had used by then, to tell a start starved
# by a loaded machine (little CPU time) from one that is stuck (CPU enough, no progress). Prints
# the counts; fails unless every start passed.
#   tests/stress/picture_starts.sh [ZUK_BINARY] [STARTS]   (default: the release build, 200)
# Runs on the caller's display, or on a virtual one (Xvfb with openbox) when there is none.
set -euo pipefail
cd "$(dirname "$0")/../.."
zuk=$(realpath "${1:-build/release/src/zuk}")
starts=${2:-200}
if [ -z "${ZUK_STRESS_INSIDE:-}" ]; then
  if [ -z "${1:-}" ]; then
    ./scripts/install-deps.sh
    cmake --preset default >/dev/null
    cmake --build --preset default >/dev/null
  fi
  ZUK_STRESS_INSIDE=1 exec ./scripts/with-display.sh dbus-run-session -- "$0" "$zuk" "$starts"
fi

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
position() {
  dbus-send --session --print-reply=literal --dest=org.mpris.MediaPlayer2.zuk /org/mpris/MediaPlayer2 \
    org.freedesktop.DBus.Properties.Get string:org.mpris.MediaPlayer2.Player string:Position 2>/dev/null |
    awk '{ print $NF }'
}
now_ms() { date +%s%3N; }

# cpu_ms PID: the CPU time the process has used, in milliseconds.
cpu_ms() { awk -v hz="$(getconf CLK_TCK)" '{ print int(($14 + $15) * 1000 / hz) }' "/proc/$1/stat" 2>/dev/null; }

# one_start N: prints "in-time", "late" (passed 1 s only after 5 s) or "missed" (not in 20 s).
one_start() {
  local dir="$work/$1" pid t0 p="" result=missed cpu
  mkdir -p "$dir/config" "$dir/runtime"
  chmod 700 "$dir/runtime"
  cp "$zuk" "$dir/zuk"
  t0=$(now_ms)
  XDG_CONFIG_HOME="$dir/config" XDG_RUNTIME_DIR="$dir/runtime" "$dir/zuk" "$work/clip.mp4" >"$dir/log" 2>&1 &
  pid=$!
  while [ $(($(now_ms) - t0)) -lt 20000 ]; do
    p=$(position)
    if [ -n "$p" ] && [ "$p" -gt 1000000 ]; then
      if [ $(($(now_ms) - t0)) -le 5000 ]; then result=in-time; else result=late; fi
      break
    fi
    sleep 0.05
  done
  cpu=$(cpu_ms "$pid")
  # A kill ends zuk as its quit command does; one that hangs is killed for good.
  kill "$pid" 2>/dev/null || true
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  if [ "$result" != in-time ]; then
    echo "start $1: $result, the position at [${p:-none}] us after $(($(now_ms) - t0)) ms, having used ${cpu:-?} ms of CPU; its output:" >&2
    sed 's/^/  /' "$dir/log" >&2
  fi
  rm -rf "$dir"
  echo "$result"
}

declare -A count=([idle-in-time]=0 [idle-late]=0 [idle-missed]=0 [loaded-in-time]=0 [loaded-late]=0 [loaded-missed]=0)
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
passed=$((count[idle-in-time] + count[loaded-in-time]))
echo "picture_starts: $passed of $starts starts passed 1 s of position within 5 s"
echo "  without load:    ${count[idle-in-time]} in time, ${count[idle-late]} late, ${count[idle-missed]} not in 20 s (of $(((starts + 1) / 2)))"
echo "  two cores busy:  ${count[loaded-in-time]} in time, ${count[loaded-late]} late, ${count[loaded-missed]} not in 20 s (of $((starts / 2)))"
[ "$passed" = "$starts" ]
