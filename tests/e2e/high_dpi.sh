#!/usr/bin/env bash
# zuk on a screen of twice the usual density, set up as users set it up: QT_SCALE_FACTOR=2, and
# Xft.dpi 192 in the X server's resources (which Qt's default high-DPI scaling follows). In
# both, sizes in twips are logical pixels, two device pixels each: the About window is twice
# its 96-DPI size on the device and a clip at its own size takes two device pixels for each of
# its own. The picture is drawn at the device's resolution: it fills its area, and full screen
# shows each 1-pixel stripe of a clip as wide as the screen as it is, not a smudge scaled up.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
in_session_bus "$0" "$@"
require_window_manager
new_app "$1"
read -r screen_width screen_height < <(xdpyinfo | awk '/dimensions:/ { split($2, s, "x"); print s[1], s[2] }')
# Vertical stripes one pixel wide, black and white (lossless, so they reach the screen as made).
stripes() {
  ffmpeg -loglevel error -y -f lavfi \
    -i "nullsrc=size=$2:rate=10:duration=60,geq=lum='255*mod(X,2)':cb=128:cr=128" \
    -c:v libx264 -qp 0 -pix_fmt yuv420p "$work/$1"
}
stripes small.mp4 320x180
stripes wide.mp4 "${screen_width}x720"

# The X server's resources as they were, put back at the end: Xft.dpi is set for the last runs.
resources=$(xrdb -query)
trap 'if [ -n "$resources" ]; then xrdb -load <<<"$resources"; else xrdb -remove; fi
      [ -n "${KEEP_WORK:-}" ] || rm -rf "$work"' EXIT

# fills_its_area WINDOW: each quarter of the window on screen shows the stripes, grey on average
# and far from flat, so the engine drew into all of it (drawn for a logical size, it would fill
# one quarter only).
fills_its_area() {
  local w h x y shot="$work/area.png"
  IFS='x+' read -r w h x y <<<"$(screen_place "$1")"
  import -window root -crop "${w}x${h}+${x}+${y}" +repage "$shot"
  for corner in "+0+0" "+$((w / 2))+0" "+0+$((h / 2))" "+$((w / 2))+$((h / 2))"; do
    convert "$shot" -crop "$((w / 2))x$((h / 2))$corner" -colorspace gray \
      -format '%[fx:mean > 0.3 && mean < 0.7 && standard_deviation > 0.15]' info: | grep -q 1 ||
      return 1
  done
}

# crisp_rows TOP BOTTOM: each of three rows between TOP and BOTTOM across the whole screen
# alternates between dark and light from one device pixel to the next.
crisp_rows() {
  import -window root "$work/screen.png"
  for y in $(($1 + 10)) $((($1 + $2) / 2)) $(($2 - 10)); do
    convert "$work/screen.png" -crop "${screen_width}x1+0+$y" -colorspace gray -depth 8 txt:- |
      awk -F'[(),]' -v width="$screen_width" 'NR > 1 { v[n++] = $3 }
        END { for (i = 1; i < n; i++) if ((v[i] - v[i - 1]) ^ 2 < 128 ^ 2) exit 1; exit n != width }' ||
      return 1
  done
}

# picture_at [SIZE]: the id of the native window of that size (WxH, any when not given) inside
# the main window: the picture's.
picture_at() {
  local id
  id=$(xwininfo -tree -id "$main" |
    awk -v size="${1:-[0-9]+x[0-9]+}" '$0 ~ " " size "\\+" { id = $1 } END { print id }')
  [ -n "$id" ] && echo "$id"
}

# fresh_start FILE: zuk with the file and without the settings of a run before (full screen
# among them).
fresh_start() {
  rm -f "$app/zuk.ini" "$app/zuk.zul"
  start_zuk "$1"
}

# own_size SETUP: the small clip at its own size, then the About window (SETUP names the setup
# in messages and pictures).
own_size() {
  fresh_start "$work/small.mp4"
  local picture
  wait_until 30 picture_at 640x360 >/dev/null ||
    fail "$1: no picture of 640x360 device pixels for a 320x180 clip at its own size: $(xwininfo -tree -id "$main")"
  picture=$(picture_at 640x360)
  wait_until 30 fills_its_area "$picture" ||
    fail "$1: the picture does not fill its 640x360 pixels (see $work/area.png)"
  shot "$1_own_size"
  local about
  about=$(press_until_window "$main" ctrl+a 'について$') || fail "$1: no About window"
  # 5400 x 3300 twips, 360 x 220 logical pixels: the frame's odd device pixels round either way.
  expect_outer_size "$about" 720 440 "$1: About window" 3
  shot "$1_about"
  # A click on its surface closes it (zuk would wait for it at the end).
  xdotool mousemove --window "$about" 10 10 click 1
  wait_until 10 eval '! xwininfo -id "$about" 2>/dev/null | grep -q IsViewable' ||
    fail "$1: a click did not close the About window"
  end_zuk
}

# full_screen SETUP: the clip as wide as the screen, full screen.
full_screen() {
  fresh_start "$work/wide.mp4"
  local picture
  wait_until 30 picture_at >/dev/null || fail "$1: no picture window in $(xwininfo -tree -id "$main")"
  picture=$(picture_at)
  # The window focused first, and the double click tried again: on a loaded machine the two
  # clicks may reach zuk further apart than a double click's time.
  focus "$main" || fail "$1: the main window did not take the keyboard focus"
  local try
  for try in 1 2 3; do
    xdotool mousemove --window "$picture" 20 20 click --repeat 2 --delay 80 1
    wait_until 10 full_screen_window >/dev/null && break
  done
  full_screen_window >/dev/null || fail "$1: a double click on the picture did not go full screen"
  local top=$(((screen_height - 720) / 2))
  wait_until 30 crisp_rows "$top" $((top + 719)) ||
    fail "$1: full screen does not show the clip's 1-pixel stripes as they are (see $work/screen.png)"
  shot "$1_full_screen"
  focus "$(full_screen_window)" || fail "$1: the full-screen window did not take the keyboard focus"
  xdotool key Escape
  wait_until 10 eval '! full_screen_window >/dev/null' || fail "$1: Escape did not leave full screen"
  end_zuk
}

export QT_SCALE_FACTOR=2
own_size scale
full_screen scale
unset QT_SCALE_FACTOR
xrdb -merge <<<"Xft.dpi: 192"
own_size xft
full_screen xft
