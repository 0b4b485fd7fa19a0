#!/usr/bin/env bash
# zuk's windows framed by a window manager, measured as it reports them: outer sizes (title
# bar and borders included) are the program's; the main window opens as its title and menu
# bar; the list window snaps to its least size; the remote window's bottom row is whole; the
# About window and the folder-add settings keep their size, and a click on the mail address
# opens the mail program and leaves the About window open while one on the version closes it.
# ZUK_SHOTS=<folder> keeps a picture of the screen with each window.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
in_session_bus "$0" "$@"
require_window_manager
new_app "$1"

# The desktop's opener, as zuk finds it on the PATH: it notes what it was asked to open.
mkdir "$work/bin"
printf '#!/bin/sh\nprintf "%%s\\n" "$*" >>"%s"\n' "$work/opened" >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
export PATH="$work/bin:$PATH"

"$app/zuk" >"$work/zuk.log" 2>&1 &
pid=$!
main=$(wait_window '^Tavrin MediaPlayer$' "$pid") || { cat "$work/zuk.log" >&2; fail "no main window"; }

# px TWIPS: the pixels of a length in twips at the display's 96 DPI.
px() { echo $(( ($1 + 7) / 15 )); }

# client_height WINDOW: the height inside the frame, in pixels.
client_height() { xwininfo -id "$1" | sed -n 's/^ *Height: *//p'; }

# resize_handled WINDOW WIDTH HEIGHT: asks the window manager to resize the window, then to
# move it by a pixel, and waits until it has moved: the window manager handles its requests in
# order, so the resize has then been dealt with (done, or refused for a window of fixed size).
resize_handled() {
  local x y
  x=$(corner "$1" X)
  y=$(corner "$1" Y)
  xdotool windowsize "$1" "$2" "$3" windowmove "$1" $((x + 1)) "$y"
  wait_until 10 moved_from "$1" "$x" || fail "the window manager did not move window $1"
}
# corner WINDOW X|Y: where the window's upper left corner is on the screen.
corner() { xwininfo -id "$1" | sed -n "s/^ *Absolute upper-left $2: *//p"; }
moved_from() { [ "$(corner "$1" X)" != "$2" ]; }
viewable() { xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }
gone() { ! viewable "$1"; }

# The main window at start: 2760 twips wide, and only as high as its title and menu bar. It
# shows before the window manager frames it, fitted to a guess of the frame, and is fitted
# again once framed.
main_at_start() {
  local w top inner
  read -r _ _ top _ < <(frame_extents "$main")
  read -r w _ < <(outer_size "$main")
  inner=$(client_height "$main")
  (( top > 0 && w >= $(px 2760) - 1 && w <= $(px 2760) + 1 && inner >= 18 && inner <= 30 ))
}
wait_until 10 main_at_start ||
  fail "main window at start: $(outer_size "$main") with its frame ($(frame_extents "$main")), $(client_height "$main") pixels high inside; expected $(px 2760) wide and only its menu bar inside"
shot main
echo "main window: outer $(outer_size "$main"), frame $(frame_extents "$main")"

# The list window at its own size, then dragged small: it snaps to 5805 x 1900 twips.
list=$(press_until_window "$main" ctrl+l '^Tavrin MediaPlayer - List$') || fail "no list window"
expect_outer_size "$list" "$(px 5805)" "$(px 6090)" "list window"
shot list
resize_handled "$list" 100 50
expect_outer_size "$list" "$(px 5805)" "$(px 1900)" "list window made small"
echo "list window: outer $(outer_size "$list") after a resize to 100 x 50"

# The remote window: its bottom row (to 2460 twips below the client's top) is inside it.
remote=$(press_until_window "$main" ctrl+r 'ﾘﾓｺﾝ$') || fail "no remote window"
holds_bottom_row() { (( $(client_height "$remote") >= $(px 2460) )); }
wait_until 10 holds_bottom_row ||
  fail "the remote window is $(client_height "$remote") pixels high inside, its bottom row ends at $(px 2460)"
read -r l r t b < <(frame_extents "$remote")
expect_outer_size "$remote" "$(( $(px 2820) + l + r > $(px 2895) ? $(px 2820) + l + r : $(px 2895) ))" \
  "$(( $(px 2565) + t + b > $(px 2820) ? $(px 2565) + t + b : $(px 2820) ))" "remote window"
shot remote
echo "remote window: outer $(outer_size "$remote"), frame $l $r $t $b"

# The About window: fixed at 5400 x 3300 twips; the mail address and "Mail：" keep it open.
about=$(press_until_window "$main" ctrl+a 'について$') || fail "no About window"
expect_outer_size "$about" "$(px 5400)" "$(px 3300)" "About window"
resize_handled "$about" 500 400
expect_outer_size "$about" "$(px 5400)" "$(px 3300)" "About window after a resize"
shot about
echo "About window: outer $(outer_size "$about")"
xdotool mousemove --window "$about" "$(px 1400)" "$(px 2300)" click 1  # "Mail："
xdotool mousemove --window "$about" "$(px 2200)" "$(px 2300)" click 1  # the address
asked_mail() { grep -q '^mailto:' "$work/opened" 2>/dev/null; }
wait_until 10 asked_mail || fail "a click on the mail address opened nothing: $(cat "$work/opened" 2>/dev/null)"
viewable "$about" || fail "a click on the mail address closed the About window"
xdotool mousemove --window "$about" "$(px 1400)" "$(px 1100)" click 1  # the version
wait_until 10 gone "$about" || fail "a click on the version left the About window open"

# The folder-add settings window keeps its size too.
settings=$(press_until_window "$list" ctrl+s 'フォルダ選択の設定$') || fail "no folder-add settings window"
expect_outer_size "$settings" "$(px 4815)" "$(px 3735)" "folder-add settings"
resize_handled "$settings" 500 500
expect_outer_size "$settings" "$(px 4815)" "$(px 3735)" "folder-add settings after a resize"
shot folder_add_settings
echo "folder-add settings: outer $(outer_size "$settings")"
xdotool mousemove --window "$settings" "$(px 2300)" "$(px 2900)" click 1  # OK
wait_until 10 gone "$settings" || fail "OK left the folder-add settings open"

# Ended by a signal, which saves as Ctrl+X does (and ends well); the run below restores the
# list and remote windows shown.
kill "$pid"
wait_exit "$pid" || { cat "$work/zuk.log" >&2; fail "zuk did not end well on SIGTERM"; }

# Playing sound where no sound output is there (this test's own runtime folder holds no sound
# server, and a machine's sound devices are hidden from zuk): one line says so, and nothing of
# the sound libraries reaches the terminal while the tone plays.
without_sound_devices=()
if [ -e /dev/snd ]; then
  [ "$(id -u)" = 0 ] || fail "the machine has sound devices (/dev/snd), which only root can hide from zuk"
  # A mount namespace of zuk's own with an empty /dev/snd; unshare and sh exec, so the
  # process started is zuk itself.
  without_sound_devices=(unshare -m --propagation private sh -c 'mount -t tmpfs none /dev/snd && exec "$0" "$@"')
fi
ffmpeg -loglevel error -y -f lavfi -i "sine=frequency=440:duration=5" "$work/tone.mp3"
"${without_sound_devices[@]}" "$app/zuk" "$work/tone.mp3" >"$work/sound.log" 2>&1 &
pid=$!
main=$(wait_window 'tone\.mp3 - Tavrin MediaPlayer$' "$pid") || { cat "$work/sound.log" >&2; fail "the tone did not open"; }
wait_playing 1 "$pid" || { cat "$work/sound.log" >&2; fail "the tone did not play"; }
shot main_playing_sound
press_until_exit "$pid" "$main" ctrl+x || { cat "$work/sound.log" >&2; fail "zuk failed"; }
[ "$(cat "$work/sound.log")" = "zuk: no sound output found: playing without sound" ] ||
  fail "the terminal got other than the one line: $(cat "$work/sound.log")"
