#!/usr/bin/env bash
# Always on top (Ctrl+T) while a video plays, under a window manager: the window manager keeps
# the main window and its shown companions above the others (_NET_WM_STATE_ABOVE), while the
# main window and the picture inside it keep their native windows and the picture goes on
# drawing: switched on and off with the list and remote windows shown, through full screen and
# back with Escape, and restored at the next start with a video on the command line.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
in_session_bus "$0" "$@"
require_window_manager
new_app "$1"
ffmpeg -loglevel error -y -f lavfi -i testsrc=size=320x240:rate=25:duration=120 -pix_fmt yuv420p \
  "$work/clip.mp4"

above() { xprop -id "$1" _NET_WM_STATE 2>/dev/null | grep -q '_NET_WM_STATE_ABOVE'; }
not_above() { ! above "$1"; }
alive() { kill -0 "$pid" 2>/dev/null || { cat "$work/zuk.log" >&2; fail "zuk ended: $*"; }; }

# The picture's native window: the window of the clip's own size inside the main window.
picture_window() { xwininfo -tree -id "$main" | awk '/ 320x240\+/ { id = $1 } END { print id }'; }
# The ids of the main window and of every native window inside it.
native_windows() { { echo "$main"; xwininfo -tree -id "$main" | grep -o '^ *0x[0-9a-f]*'; } | tr -d ' ' | sort; }

# picture_draws WINDOW: the clip is drawn live where the window is on the screen: three
# captures in turn, each with the colours of the test picture (a black or emptied picture
# has a few) and each different from the one before (a picture that stopped drawing stands
# still). A loaded machine with a software renderer may take seconds for a frame.
picture_draws() {
  local geometry last="" shot colours
  geometry=$(screen_place "$1")
  for change in 1 2 3; do
    for _ in $(seq 100); do
      shot="$work/picture_$change.png"
      import -window root -crop "$geometry" "$shot"
      colours=$(convert "$shot" -format %k info:)
      if [ "$colours" -ge 1000 ] && { [ -z "$last" ] || pictures_differ "$last" "$shot"; }; then
        last=$shot
        continue 2
      fi
      sleep 0.1
    done
    echo "the picture at $geometry: $colours colours, change $change of 3 not seen" >&2
    return 1
  done
}

# press WINDOW KEYS: the keys, once, to the window (a toggle must not be pressed twice).
press() {
  focus "$1" || fail "window $1 did not take the keyboard focus"
  xdotool key "$2"
}

start_zuk "$work/clip.mp4"
wait_playing 1 "$pid" || { cat "$work/zuk.log" >&2; fail "the clip did not play"; }
picture=$(picture_window)
[ -n "$picture" ] || fail "no picture window in the main window: $(xwininfo -tree -id "$main")"
windows=$(native_windows)
picture_draws "$picture" || fail "the picture did not draw"
same_windows() {
  alive "$1"
  [ "$(native_windows)" = "$windows" ] ||
    fail "$1: the native windows changed from [$windows] to [$(native_windows)]"
  picture_draws "$picture" || fail "$1: the picture stopped drawing"
}

press "$main" ctrl+t
wait_until 10 above "$main" || { same_windows "on top"; fail "Ctrl+T: the main window is not kept above"; }
same_windows "on top"
shot on_top

# The companion windows take the state when shown, and change with the main window.
press "$main" ctrl+l
list=$(wait_window '^Tavrin MediaPlayer - List$' "$pid" 10) || fail "no list window"
press "$main" ctrl+r
remote=$(wait_window 'ﾘﾓｺﾝ$' "$pid" 10) || fail "no remote window"
for w in "$list" "$remote"; do
  wait_until 10 above "$w" || fail "window $w ($(window_name "$w")) shown while on top is not kept above"
done
press "$main" ctrl+t
for w in "$main" "$list" "$remote"; do
  wait_until 10 not_above "$w" || fail "on top off: window $w ($(window_name "$w")) is still kept above"
done
same_windows "on top off with the list and remote windows shown"
press "$main" ctrl+t
for w in "$main" "$list" "$remote"; do
  wait_until 10 above "$w" || fail "on top again: window $w ($(window_name "$w")) is not kept above"
done
same_windows "on top again with the list and remote windows shown"

# Full screen (a double click on the picture) while on top, and back with Escape.
focus "$main" || fail "the main window did not take the keyboard focus"
xdotool mousemove --window "$picture" 160 120 click --repeat 2 --delay 80 1
wait_until 10 full_screen_window >/dev/null || fail "a double click on the picture did not go full screen"
picture_draws "$picture" || fail "full screen: the picture did not draw"
shot full_screen
focus "$(full_screen_window)" || fail "the full-screen window did not take the keyboard focus"
xdotool key Escape
picture_back() { ! full_screen_window >/dev/null && [ "$(picture_window)" = "$picture" ]; }
wait_until 10 picture_back || fail "Escape: the picture did not come back into the main window"
same_windows "full screen and back"

# Saved on at the end, restored at the next start with the clip on the command line.
not_above "$main" && press "$main" ctrl+t
wait_until 10 above "$main" || fail "on top before the end: not kept above"
end_zuk
start_zuk "$work/clip.mp4"
wait_playing 1 "$pid" || { cat "$work/zuk.log" >&2; fail "the clip did not play at the next start"; }
wait_until 10 above "$main" || fail "on top was not restored at the start"
picture=$(picture_window)
[ -n "$picture" ] || fail "no picture window at the next start"
windows=$(native_windows)
same_windows "on top restored at the start"
shot on_top_restored
end_zuk
