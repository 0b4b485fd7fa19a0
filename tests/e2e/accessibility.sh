#!/usr/bin/env bash
# zuk as a screen reader sees it: with a list of two videos open and the list and remote windows
# shown, every control of the three windows has a name and the role it acts as, and the list
# holds the two entries as list items, read over the accessibility bus by a real client
# (accessible_tree.py says which names and roles).
set -euo pipefail
source "$(dirname "$0")/lib.sh"
in_session_bus "$0" "$@"
new_app "$1"
ffmpeg -loglevel error -y -f lavfi -i testsrc=size=320x240:rate=25:duration=60 -pix_fmt yuv420p \
  "$work/clip.mp4"
cp "$work/clip.mp4" "$work/second.mp4"
printf '%s\r\n' "$work/clip.mp4" "$work/second.mp4" >"$work/two.m3u"

# The accessibility bus of this session; Qt joins it without waiting for a screen reader to ask.
/usr/libexec/at-spi-bus-launcher --launch-immediately &
bus=$!
trap 'kill "$bus" 2>/dev/null; [ -n "${KEEP_WORK:-}" ] || rm -rf "$work"' EXIT
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

start_zuk "$work/two.m3u"
wait_title 'clip'
press_until_window "$main" ctrl+l '^Tavrin MediaPlayer - List$' >/dev/null || fail "no list window"
press_until_window "$main" ctrl+r 'ﾘﾓｺﾝ$' >/dev/null || fail "no remote window"
# Debian's own Python, which has the client library (another python3 may come first on PATH).
/usr/bin/python3 "$(dirname "$0")/accessible_tree.py" --entry "$work/clip.mp4" --entry "$work/second.mp4" \
  'Tavrin MediaPlayer$' \
  '^Tavrin MediaPlayer - List$' 'ﾘﾓｺﾝ$' || { cat "$work/zuk.log" >&2; fail "the tree is not whole"; }
end_zuk
