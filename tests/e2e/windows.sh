#!/usr/bin/env bash
# zuk's windows framed by a window manager, measured as it reports them: outer sizes (title
# bar and borders included) are the program's; the main window opens as its title and menu
# bar; the list window snaps to its least size; the remote window's bottom row is whole; the
# About window and the folder-add settings keep their size, and a click on the mail address
# leaves the About window open while one on the version closes it. ZUK_SHOTS=<folder> keeps a
# picture of the screen with each window.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
require_window_manager
new_app "$1"

"$app/zuk" >"$work/zuk.log" 2>&1 &
pid=$!
main=$(wait_window '^Tavrin MediaPlayer$' "$pid") || { cat "$work/zuk.log" >&2; fail "no main window"; }

# px TWIPS: the pixels of a length in twips at the display's 96 DPI.
px() { echo $(( ($1 + 7) / 15 )); }

# client_height WINDOW: the height inside the frame, in pixels.
client_height() { xwininfo -id "$1" | sed -n 's/^ *Height: *//p'; }

# The main window at start: 2760 twips wide, and only as high as its title and menu bar.
read -r _ _ top bottom < <(frame_extents "$main")
(( top > 0 )) || fail "the main window has no frame"
expect_outer_size "$main" "$(px 2760)" "$(( $(client_height "$main") + top + bottom ))" "main window at start"
inner=$(client_height "$main")
(( inner >= 18 && inner <= 30 )) || fail "the main window shows $inner pixels below its title, not only its menu bar"
shot main
echo "main window: outer $(outer_size "$main"), frame $(frame_extents "$main")"

# The list window at its own size, then dragged small: it snaps to 5805 x 1900 twips.
list=$(press_until_window "$main" ctrl+l '^Tavrin MediaPlayer - List$') || fail "no list window"
expect_outer_size "$list" "$(px 5805)" "$(px 6090)" "list window"
shot list
# (asked again while the window manager may not have taken the window over yet)
for _ in $(seq 5); do
  xdotool windowsize "$list" 100 50
  sleep 0.5
  [ "$(outer_size "$list")" != "$(px 5805) $(px 6090)" ] && break
done
expect_outer_size "$list" "$(px 5805)" "$(px 1900)" "list window made small"
echo "list window: outer $(outer_size "$list") after a resize to 100 x 50"

# The remote window: its bottom row (to 2460 twips below the client's top) is inside it.
remote=$(press_until_window "$main" ctrl+r 'ﾘﾓｺﾝ$') || fail "no remote window"
sleep 0.5
(( $(client_height "$remote") >= $(px 2460) )) ||
  fail "the remote window is $(client_height "$remote") pixels high inside, its bottom row ends at $(px 2460)"
read -r rw rh < <(outer_size "$remote")
read -r l r t b < <(frame_extents "$remote")
expect_outer_size "$remote" "$(( $(px 2820) + l + r > $(px 2895) ? $(px 2820) + l + r : $(px 2895) ))" \
  "$(( $(px 2565) + t + b > $(px 2820) ? $(px 2565) + t + b : $(px 2820) ))" "remote window"
shot remote
echo "remote window: outer $rw $rh, frame $l $r $t $b"

# The About window: fixed at 5400 x 3300 twips; the mail address and "Mail：" keep it open.
about=$(press_until_window "$main" ctrl+a 'について$') || fail "no About window"
expect_outer_size "$about" "$(px 5400)" "$(px 3300)" "About window"
xdotool windowsize "$about" 500 400
sleep 0.5
expect_outer_size "$about" "$(px 5400)" "$(px 3300)" "About window after a resize"
shot about
echo "About window: outer $(outer_size "$about")"
xdotool mousemove --window "$about" "$(px 1400)" "$(px 2300)" click 1  # "Mail："
xdotool mousemove --window "$about" "$(px 2200)" "$(px 2300)" click 1  # the address
sleep 0.5
[ -n "$(window_name "$about")" ] && xwininfo -id "$about" | grep -q IsViewable ||
  fail "a click on the mail address closed the About window"
xdotool mousemove --window "$about" "$(px 1400)" "$(px 1100)" click 1  # the version
for _ in $(seq 30); do xwininfo -id "$about" 2>/dev/null | grep -q IsViewable || break; sleep 0.1; done
xwininfo -id "$about" 2>/dev/null | grep -q IsViewable && fail "a click on the version left the About window open"

# The folder-add settings window keeps its size too.
settings=$(press_until_window "$list" ctrl+s 'フォルダ選択の設定$') || fail "no folder-add settings window"
expect_outer_size "$settings" "$(px 4815)" "$(px 3735)" "folder-add settings"
xdotool windowsize "$settings" 500 500
sleep 0.5
expect_outer_size "$settings" "$(px 4815)" "$(px 3735)" "folder-add settings after a resize"
shot folder_add_settings
echo "folder-add settings: outer $(outer_size "$settings")"
xdotool mousemove --window "$settings" "$(px 2300)" "$(px 2900)" click 1  # OK
for _ in $(seq 30); do xwininfo -id "$settings" 2>/dev/null | grep -q IsViewable || break; sleep 0.1; done

# Ended by a signal, which saves as Ctrl+X does; the run below restores the list and remote
# windows shown.
kill "$pid"
wait "$pid" 2>/dev/null || true

# Playing sound where no sound output is there (this test's own runtime folder holds no sound
# server): one line says so, and nothing of the sound libraries reaches the terminal.
ffmpeg -loglevel error -y -f lavfi -i "sine=frequency=440:duration=5" "$work/tone.mp3"
"$app/zuk" "$work/tone.mp3" >"$work/sound.log" 2>&1 &
pid=$!
main=$(wait_window 'tone\.mp3 - Tavrin MediaPlayer$' "$pid") || { cat "$work/sound.log" >&2; fail "the tone did not open"; }
sleep 1
shot main_playing_sound
press_until_exit "$pid" "$main" ctrl+x || { cat "$work/sound.log" >&2; fail "zuk failed"; }
if [ ! -e /dev/snd ] && [ "$(cat "$work/sound.log")" != "zuk: no sound output found: playing without sound" ]; then
  fail "the terminal got more than the one line: $(cat "$work/sound.log")"
fi
