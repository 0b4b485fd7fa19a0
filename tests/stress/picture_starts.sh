#!/usr/bin/env bash
# Starts zuk with a video again and again, each time from a fresh folder of its own (so fresh
# settings and list), and counts the starts whose play position passes 1 s within 5 s of the
# start, as the desktop's media controls read it (MPRIS Position over a private session bus).
# Every other start runs while two busy loops load two cores. Prints the count; fails unless
# every start passed.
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

# one_start N: 0 when the position passed 1 s within 5 s of the start.
one_start() {
  local dir="$work/$1" pid t0 p="" passed=1
  mkdir -p "$dir/config" "$dir/runtime"
  chmod 700 "$dir/runtime"
  cp "$zuk" "$dir/zuk"
  t0=$(now_ms)
  XDG_CONFIG_HOME="$dir/config" XDG_RUNTIME_DIR="$dir/runtime" "$dir/zuk" "$work/clip.mp4" >"$dir/log" 2>&1 &
  pid=$!
  while [ $(($(now_ms) - t0)) -lt 5000 ]; do
    p=$(position)
    if [ -n "$p" ] && [ "$p" -gt 1000000 ]; then passed=0; break; fi
    sleep 0.05
  done
  # A kill ends zuk as its quit command does; one that hangs is killed for good.
  kill "$pid" 2>/dev/null || true
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  if [ "$passed" != 0 ]; then
    echo "start $1: the position stayed at [${p:-none}] us; its output:" >&2
    sed 's/^/  /' "$dir/log" >&2
  fi
  rm -rf "$dir"
  return "$passed"
}

idle_ok=0 loaded_ok=0
for n in $(seq "$starts"); do
  if ((n % 2 == 0)); then
    for _ in 1 2; do sh -c 'while :; do :; done' & load+=($!); done
    one_start "$n" && loaded_ok=$((loaded_ok + 1)) || true
    kill "${load[@]}" 2>/dev/null || true
    wait "${load[@]}" 2>/dev/null || true
    load=()
  else
    one_start "$n" && idle_ok=$((idle_ok + 1)) || true
  fi
done
total=$((idle_ok + loaded_ok))
echo "picture_starts: $total of $starts starts passed 1 s of position within 5 s" \
  "(without load $idle_ok of $(((starts + 1) / 2)), two cores loaded $loaded_ok of $((starts / 2)))"
[ "$total" = "$starts" ]
