#!/usr/bin/env bash
# zuk on a Wayland desktop: under sway's headless backend with Qt's Wayland plugin, a video
# plays with its picture on screen, goes full screen by a double click on the picture and back
# with Escape, keeps playing while its window is out of sight on another workspace, and saves
# its settings when Ctrl+X ends it. The picture is checked where it is drawn: the clip's
# coloured quadrants, upright and at the size they should have, in zuk's window (or filling
# the screen), and a moving quadrant that changes between two captures; after full screen and
# back from the other workspace too, where the picture gets a new surface. The compositor and
# zuk run as "nobody" when the test runs as root (sway refuses root); the whole script runs
# again as that user then, from copies in a work folder.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

for tool in sway grim wtype swaymsg; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps.sh installs it)"
done

if [ "$(id -u)" = 0 ]; then
  new_app "$1"
  mkdir "$work/tests"
  cp "$(dirname "$0")"/{wayland.sh,lib.sh,held_pointer.py} "$work/tests"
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
# The clip's picture is in quadrants: red, green and blue standing still, and a moving one in
# greys (none of its pixels passes for one of the three colours). 320x240 at 25 frames a
# second, with sound so that the engine's clock runs as it does on a desktop.
quadrant=s=160x120:r=25:d=60
ffmpeg -loglevel error -y -filter_complex "color=red:$quadrant[r];color=lime:$quadrant[g];
color=blue:$quadrant[b];testsrc2=$quadrant,hue=s=0[m];[r][g]hstack[top];[b][m]hstack[bottom];
[top][bottom]vstack[v];sine=frequency=440:d=60[a]" -map '[v]' -map '[a]' \
  -c:v libx264 -pix_fmt yuv420p -c:a aac "$work/quadrants.mp4"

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
# A pointer for the compositor's clicks to come from: a headless one has none of its own.
"$(dirname "$0")/held_pointer.py" >"$work/pointer.out" &
pointer_held() { grep -q ready "$work/pointer.out"; }
wait_until 10 pointer_held || fail "no pointer on the compositor's seat"

# zuk_windows QUERY: about zuk's windows in the compositor's tree. "content": the part of the
# screen that the main window's contents take (without the compositor's title bar), as
# WxH+X+Y, nothing when it is not there; "size": the main window's size with its frame and
# title bar, "W H"; "full_screen": the compositor's id of the one that is full screen, false
# when none is.
zuk_windows() {
  swaymsg -t get_tree | python3 -c '
import json, sys
def walk(n):
    yield n
    for c in n.get("nodes", []) + n.get("floating_nodes", []):
        yield from walk(c)
mine = [n for n in walk(json.load(sys.stdin)) if n.get("pid") == int(sys.argv[1])]
if sys.argv[2] == "full_screen":
    full = [n["id"] for n in mine if n["fullscreen_mode"] == 1]
    print(*full[:1])
    sys.exit(not full)
for n in mine:
    if (n.get("name") or "").endswith("Tavrin MediaPlayer"):
        r, w, d = n["rect"], n["window_rect"], n["deco_rect"]
        if sys.argv[2] == "size":
            print(r["width"], r["height"] + d["height"])
        else:
            x, y = r["x"] + w["x"], r["y"] + w["y"]
            print("%dx%d+%d+%d" % (w["width"], w["height"], x, y))' "$pid" "$1"
}
capture() { grim "$work/$1.png"; }
# press WTYPE_ARGS...: keys from a keyboard of wtype's own, which it adds to the seat for the
# keys only; the pauses let zuk take the new keyboard's keymap before the first key, and the
# last key's release before the keyboard goes (without them a key is now and then lost).
press() { wtype -s 300 "$@" -s 300; }
# alive WHEN: zuk still runs; else the test fails with its output.
alive() { kill -0 "$pid" 2>/dev/null || { cat "$work/zuk.log" >&2; fail "zuk ended $*"; }; }
picture=""

# picture_in SHOT [WxH+X+Y]: where the clip's picture is in the capture (in that part of it
# only), found by its red quadrant: "X Y W H" in the capture's pixels, "0 0 0 0" without red.
picture_in() {
  local part=${2:-} box ox=0 oy=0
  [[ $part =~ \+([0-9]+)\+([0-9]+)$ ]] && ox=${BASH_REMATCH[1]} oy=${BASH_REMATCH[2]}
  # Red to white, all else black, in a black frame (the box of a picture without any white
  # is empty, whatever colour its corners had).
  box=$(convert "$1${part:+[$part]}" +repage -fuzz 20% -fill black +opaque red -fill white \
    -opaque red -bordercolor black -border 1 -format '%@' info: 2>/dev/null)
  [[ $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || { echo 0 0 0 0; return; }
  echo "$((BASH_REMATCH[3] - 1 + ox)) $((BASH_REMATCH[4] - 1 + oy))" \
    "$((2 * BASH_REMATCH[1])) $((2 * BASH_REMATCH[2]))"
}
# colour_at SHOT X Y: the mean colour of the 9x9 pixels around the point, "R G B" (0-255).
colour_at() {
  convert "$1[9x9+$(($2 - 4))+$(($3 - 4))]" +repage -scale '1x1!' \
    -format '%[fx:round(255*r)] %[fx:round(255*g)] %[fx:round(255*b)]' info:
}
# near TOLERANCE A... B...: each number of the first half is within TOLERANCE of its
# counterpart in the second.
near() {
  local tolerance=$1 half=$((($# - 1) / 2)) i
  shift
  local values=("$@")
  for ((i = 0; i < half; i++)); do
    local d=$((values[i] - values[i + half]))
    [ "${d#-}" -le "$tolerance" ] || return 1
  done
}
# shows_picture SHOT W H [WxH+X+Y]: the clip's picture is in the capture (in that part of it
# only) at W x H pixels (give or take the blur at its edges), upright: green right of the red
# quadrant, blue below it. Its place is left in $picture ("X Y W H").
shows_picture() {
  picture=$(picture_in "$1" "${4:-}")
  local x y w h
  read -r x y w h <<<"$picture"
  near 8 "$w" "$h" "$2" "$3" &&
    near 60 $(colour_at "$1" $((x + w * 3 / 4)) $((y + h / 4))) 0 255 0 &&
    near 60 $(colour_at "$1" $((x + w / 4)) $((y + h * 3 / 4))) 0 0 255
}
# picture_moves W H [WxH+X+Y]: the picture shows at that size (in that part of the screen) in
# two captures, one after the other, and its moving quadrant has changed between them.
picture_moves() {
  capture one && shows_picture "$work/one.png" "$@" || return 1
  local first=$picture x y w h
  read -r x y w h <<<"$picture"
  capture two && shows_picture "$work/two.png" "$@" && [ "$picture" = "$first" ] &&
    pictures_differ "$work/one.png" "$work/two.png" \
      "$((w / 2))x$((h / 2))+$((x + w / 2))+$((y + h / 2))"
}
# The picture moves in zuk's window, at the clip's own size (at scale 1).
moves_in_window() { picture_moves 320 240 "$(zuk_windows content)"; }

"$app/zuk" "$work/quadrants.mp4" >>"$work/zuk.log" 2>&1 &
pid=$!
main_shown() { [ -n "$(zuk_windows content)" ]; }
wait_until 60 main_shown ||
  { cat "$work/zuk.log" >&2; fail "no main window on the Wayland display"; }
wait_playing 1 "$pid" || { cat "$work/zuk.log" >&2; fail "the video did not play"; }
wait_until 20 moves_in_window ||
  fail "no moving picture in zuk's window at $(zuk_windows content) (found at: $picture)"

# Full screen by a double click on the picture, back with Escape; the picture fills the screen
# (1024x768, the clip's shape) and then shows in the window again. The picture is found again
# at each try (the window may have moved as it fitted the picture); a first click may only
# focus it.
full_screen() { zuk_windows full_screen >/dev/null; }
read -r width height < <(zuk_windows size)
for _ in $(seq 10); do
  capture before_full && shows_picture "$work/before_full.png" 320 240 "$(zuk_windows content)" &&
    read -r x y w h <<<"$picture" &&
    swaymsg "seat - cursor set $((x + w / 2)) $((y + h / 2))" >/dev/null &&
    swaymsg "seat - cursor press button1, seat - cursor release button1," \
      "seat - cursor press button1, seat - cursor release button1" >/dev/null &&
    wait_until 3 full_screen && break
done
alive "at the double click"
full_screen || fail "a double click on the picture did not go full screen"
wait_until 10 picture_moves 1024 768 ||
  fail "full screen shows no moving picture (found at: $picture)"
# The first keys may come before the full-screen window has the keyboard; the compositor gives
# it the focus, as a click on it would.
windowed() { ! full_screen; }
for _ in $(seq 10); do
  swaymsg "[con_id=$(zuk_windows full_screen)] focus" >/dev/null || true
  press -k Escape
  wait_until 3 windowed && break
done
alive "at the end of full screen"
windowed || fail "Escape did not end full screen"
# Sway (1.7) gives a floating window that has sized itself (to the picture) its first size
# back when another one goes full screen: the size it had is set again.
swaymsg "[pid=$pid title=\"Tavrin MediaPlayer\$\"] resize set $width $height" >/dev/null
wait_until 10 moves_in_window || fail "no moving picture after full screen (found at: $picture)"

# Out of sight: zuk's workspace is left for an empty one; the video goes on.
swaymsg workspace 2 >/dev/null
hidden_at=$(mpris_get Position)
sleep_past() { [ "$(mpris_get Position)" -gt $((hidden_at + 2000000)) ]; }
wait_until 20 sleep_past || fail "the video stalled while its window was hidden: $(mpris_get Position) us after $hidden_at"
[ "$(mpris_get PlaybackStatus)" = Playing ] || fail "not playing while hidden"
swaymsg workspace 1 >/dev/null
alive "out of sight"
wait_until 10 moves_in_window ||
  fail "no moving picture back from the other workspace (found at: $picture)"

# Ctrl+X ends zuk, which saves its settings.
rm -f "$app/zuk.ini"
# The first keys may come before the window has the keyboard again; the compositor gives it
# the focus, as a click on it would (the full-screen window that had it is gone).
for _ in $(seq 10); do
  swaymsg "[pid=$pid title=\"Tavrin MediaPlayer\$\"] focus" >/dev/null
  press -M ctrl x -m ctrl
  wait_exit "$pid" 3 && break
done
wait_exit "$pid" 20 || { cat "$work/zuk.log" >&2; fail "Ctrl+X did not end zuk"; }
[ -s "$app/zuk.ini" ] || fail "zuk.ini was not written on quit"
