#!/usr/bin/env bash
# zuk on a Wayland desktop: under sway's headless backend with Qt's Wayland plugin, a video
# plays with its picture on screen (two screen captures that differ and are not one flat
# colour), goes full screen by a double click on the picture and back with Escape, keeps
# playing while its window is out of sight on another workspace, and saves its settings when
# Ctrl+X ends it. The compositor and zuk run as "nobody" when the test runs as root (sway
# refuses root); the whole script runs again as that user then, from copies in a work folder.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

for tool in sway grim wtype swaymsg; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps.sh installs it)"
done

if [ "$(id -u)" = 0 ]; then
  new_app "$1"
  mkdir "$work/tests"
  cp "$(dirname "$0")/wayland.sh" "$(dirname "$0")/lib.sh" "$work/tests"
  chown -R nobody:nogroup "$work"
  status=0
  env -C "$work" setpriv --reuid=nobody --regid=nogroup --clear-groups \
    env HOME="$work" KEEP_WORK=1 "$work/tests/wayland.sh" "$app/zuk" || status=$?
  exit "$status"
fi

in_session_bus "$0" "$@"
new_app "$1"
unset DISPLAY
export QT_QPA_PLATFORM=wayland WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman
# A moving picture, with sound so that the engine's clock runs as it does on a desktop.
ffmpeg -loglevel error -y -f lavfi -i "testsrc2=size=320x240:rate=25:duration=60" \
  -f lavfi -i "sine=frequency=440:duration=60" -c:v libx264 -pix_fmt yuv420p -c:a aac \
  "$work/moving.mp4"

# No XWayland: zuk must draw through Wayland itself. Windows float at their own sizes, as on
# a desktop, rather than tile.
printf 'output HEADLESS-1 resolution 1024x768\nfocus_follows_mouse no\nxwayland disable\nfor_window [title=\".\"] floating enable\n' >"$work/sway.conf"
sway -c "$work/sway.conf" >"$work/sway.log" 2>&1 &
compositor=$!
trap 'kill $compositor 2>/dev/null; [ -n "${KEEP_WORK:-}" ] || rm -rf "$work"' EXIT
compositor_up() {
  local sock
  sock=$(ls "$XDG_RUNTIME_DIR"/sway-ipc.*.sock 2>/dev/null) && SWAYSOCK=$sock swaymsg -t get_version >/dev/null 2>&1
}
wait_until 30 compositor_up || { cat "$work/sway.log" >&2; fail "sway did not start"; }
export SWAYSOCK=$(ls "$XDG_RUNTIME_DIR"/sway-ipc.*.sock)
export WAYLAND_DISPLAY=$(basename "$(ls "$XDG_RUNTIME_DIR"/wayland-* | grep -v lock | head -n 1)")

tree() { swaymsg -t get_tree; }
# zuk_node FIELD: a field of zuk's main window in the compositor's tree ("x", "fullscreen_mode").
zuk_node() {
  tree | python3 -c '
import json, sys
def walk(n):
    yield n
    for c in n.get("nodes", []) + n.get("floating_nodes", []):
        yield from walk(c)
for n in walk(json.load(sys.stdin)):
    if (n.get("name") or "").endswith("Tavrin MediaPlayer") and n.get("pid") == int(sys.argv[1]):
        print(json.dumps(n.get(sys.argv[2])) if sys.argv[2] != "rect" else
              "%d %d %d %d" % tuple(n["rect"][k] for k in ("x", "y", "width", "height")))
        break' "$pid" "$1"
}
capture() { grim "$work/$1.png"; }
# not_flat PICTURE: its pixels are not all of one colour (a black or empty window is).
not_flat() { [ "$(convert "$1" -format '%[fx:standard_deviation>0.02]' info:)" = 1 ]; }

"$app/zuk" "$work/moving.mp4" >>"$work/zuk.log" 2>&1 &
pid=$!
main_shown() { [ -n "$(zuk_node name)" ]; }
wait_until 60 main_shown ||
  { cat "$work/zuk.log" >&2; fail "no main window on the Wayland display"; }
wait_playing 1 "$pid" || { cat "$work/zuk.log" >&2; fail "the video did not play"; }

# The picture: right of the control column (1560 twips), at the top of the window, changes
# between two captures.
read -r x y w h < <(zuk_node rect)
picture_x=$((x + 104)) picture_size=200x150
picture_moves() {
  capture one && sleep 0.5 && capture two &&
    not_flat "$work/two.png" && pictures_differ "$work/one.png" "$work/two.png" "$picture_size+$picture_x+$y"
}
wait_until 20 picture_moves || fail "no moving picture under Wayland (zuk's window at $x,$y ${w}x$h)"

# Full screen by a double click on the picture, back with Escape. The window is found again
# at each try (it may have moved as it fitted the picture); a first click may only focus it.
full_screen_node() { tree | grep -q '"fullscreen_mode": 1'; }
for _ in $(seq 10); do
  read -r x y w h < <(zuk_node rect)
  swaymsg "seat - cursor set $((x + 104 + 100)) $((y + 75))" >/dev/null
  swaymsg "seat - cursor press button1, seat - cursor release button1, seat - cursor press button1, seat - cursor release button1" >/dev/null
  wait_until 3 full_screen_node && break
done
full_screen_node || fail "a double click on the picture did not go full screen"
capture full
not_flat "$work/full.png" || fail "full screen shows no picture"
wtype -k Escape
windowed() { ! full_screen_node; }
wait_until 10 windowed ||
  fail "Escape did not end full screen"

# Out of sight: zuk's workspace is left for an empty one; the video goes on.
swaymsg workspace 2 >/dev/null
hidden_at=$(mpris_get Position)
sleep_past() { [ "$(mpris_get Position)" -gt $((hidden_at + 2000000)) ]; }
wait_until 20 sleep_past || fail "the video stalled while its window was hidden: $(mpris_get Position) us after $hidden_at"
[ "$(mpris_get PlaybackStatus)" = Playing ] || fail "not playing while hidden"
swaymsg workspace 1 >/dev/null

# Ctrl+X ends zuk, which saves its settings.
rm -f "$app/zuk.ini"
# The first keys may come before the window has the keyboard again.
for _ in $(seq 10); do
  wtype -M ctrl x -m ctrl
  wait_exit "$pid" 3 && break
done
wait_exit "$pid" 20 || { cat "$work/zuk.log" >&2; fail "Ctrl+X did not end zuk"; }
[ -s "$app/zuk.ini" ] || fail "zuk.ini was not written on quit"
