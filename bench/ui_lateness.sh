#!/usr/bin/env bash
# How late the UI thread's timers and key presses are while the player control plays a
# 1280x720 video for 20 s (OpenGL on the software renderer, no sound device): p50, p99 and the
# maximum against the goals of p99 <= 10 ms and maximum <= 30 ms. A run in which the clip did
# not play fails. Needs the bench build (bench/run.sh makes it).
set -euo pipefail
cd "$(dirname "$0")/.."
probe=build/bench/bench/ui_lateness
[ -x "$probe" ] || { echo "ui_lateness: build the benchmarks first (cmake --build --preset bench)" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
ffmpeg -nostdin -loglevel error -f lavfi -i testsrc2=size=1280x720:rate=30:duration=10 \
  -c:v libx264 -pix_fmt yuv420p "$work/clip.mp4"
# The probe's status: 0 goals met, 1 a goal missed; anything else (or a 1 from the display
# script) is a run whose figures do not count: the clip did not play, too few samples.
status=0
ZUK_QUIET_DISPLAY=1 ./scripts/with-display.sh "$probe" "$work/clip.mp4" 2>"$work/errors" | tee "$work/out" ||
  status=$?
[ "$status" = 0 ] && exit 0
if [ "$status" = 1 ] && grep -q "GOAL MISSED" "$work/out"; then
  echo "ui_lateness: GOAL MISSED" >&2
  exit 1
fi
tail -n 5 "$work/errors" >&2
echo "ui_lateness: FAILED: the run did not measure a playing video (status $status)" >&2
exit 1
