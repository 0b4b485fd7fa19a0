#!/usr/bin/env bash
# zuk starts from a copy in a folder of its own, shows its window, and at Ctrl+X writes back its
# default playlist "zuk.zul" (or keeps it: Shift held, or a read-only "zuk.ini").
set -euo pipefail
source "$(dirname "$0")/lib.sh"
new_app "$1"
# The caption alone, or the opened file's path before it once the player has reported opening.
main_title='(^| - )Tavrin MediaPlayer$'

# set_nobody_prefix: sets prefix to the command prefix that runs a program as "nobody". The
# checkout may lie under a folder only its owner can read (a home folder, a mktemp -d folder):
# the sanitizer options' suppression files get readable copies in the work folder, and the
# program starts there.
set_nobody_prefix() {
  local settings=() var value file
  for var in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do
    value=${!var:-}
    if [[ $value =~ suppressions=([^:]*) ]]; then
      file="$work/$var.supp"
      cp "${BASH_REMATCH[1]}" "$file"
      chmod 644 "$file"
      value=${value/"suppressions=${BASH_REMATCH[1]}"/suppressions=$file}
    fi
    settings+=("$var=$value")
  done
  prefix=(env -C "$work" "${settings[@]}" setpriv --reuid=nobody --regid=nogroup --clear-groups)
}

# run_zuk [--as-nobody] [ARGS...]: starts zuk, waits for its window, ends it with Ctrl+X (with
# Shift held when SHIFT=1).
run_zuk() {
  local prefix=()
  if [ "${1:-}" = --as-nobody ]; then
    set_nobody_prefix
    shift
  fi
  "${prefix[@]}" "$app/zuk" "$@" >"$work/zuk.log" 2>&1 &
  local pid=$!
  local window
  window=$(wait_window "$main_title" "$pid") || { cat "$work/zuk.log" >&2; fail "no main window"; }
  if [ "${SHIFT:-0}" = 1 ]; then
    # Through the menu, since Ctrl+Shift+X is no shortcut of the item: a click opens the file
    # menu, then Shift+X picks its "&X" item with Shift still down.
    focus "$window"
    xdotool mousemove --window "$window" 20 10 click 1
    sleep 0.5
    xdotool keydown shift
    press_until_exit "$pid" "$window" x || { xdotool keyup shift; cat "$work/zuk.log" >&2; fail "zuk failed"; }
    xdotool keyup shift
  else
    press_until_exit "$pid" "$window" ctrl+x || { cat "$work/zuk.log" >&2; fail "zuk failed"; }
  fi
}

# An empty playlist is written as an empty file.
run_zuk
expect_file "$app/zuk.zul" "" "empty playlist"

# A playlist of three lines comes back unchanged after a restart.
printf '/m/a.mp3\r\n/m/b c.wav\r\n/m/\xe6\x9b\xb2.avi\r\n' >"$app/zuk.zul"
run_zuk
run_zuk
expect_file "$app/zuk.zul" '/m/a.mp3\r\n/m/b c.wav\r\n/m/\xe6\x9b\xb2.avi\r\n' "three lines after two runs"

# A file on the command line replaces the playlist, and is saved...
run_zuk /m/new.avi
expect_file "$app/zuk.zul" '/m/new.avi\r\n' "command-line file saved"
# ...unless Shift is held while the player ends.
SHIFT=1 run_zuk /m/other.avi
expect_file "$app/zuk.zul" '/m/new.avi\r\n' "Shift held keeps the old playlist"

# A kill or a closed terminal ends zuk as Ctrl+X does: the list and the volume changed in the
# running player are in the files afterwards. The volume slider shows once a clip has opened.
# (SIGINT is left out here: a script's background job starts with it ignored, and zuk keeps a
# signal ignored that was so at start.) Playing makes the engine load drivers that leak and
# are unloaded before the leak check, which no suppression can name: leak checking is off for
# these runs (the other sanitizer checks stay on).
ffmpeg -loglevel error -y -f lavfi -i testsrc=size=160x120:rate=10:duration=30 -pix_fmt yuv420p "$work/clip.mp4"
for signal in TERM HUP; do
  printf '/m/old.avi\r\n' >"$app/zuk.zul"
  rm -f "$app/zuk.ini"
  ASAN_OPTIONS=detect_leaks=0:abort_on_error=0 "$app/zuk" "$work/clip.mp4" >"$work/zuk.log" 2>&1 &
  pid=$!
  window=$(wait_window 'clip\.mp4 - Tavrin MediaPlayer$' "$pid") || { cat "$work/zuk.log" >&2; fail "no window for the clip"; }
  sleep 1
  xdotool mousemove --window "$window" 20 241 click 1 key Home  # volume slider to its lowest
  sleep 0.5
  kill -"$signal" "$pid"
  wait_exit "$pid" || { cat "$work/zuk.log" >&2; fail "zuk did not end well on SIG$signal"; }
  grep -qF '"Slider3.Value",-2500' "$app/zuk.ini" || fail "SIG$signal: the volume was not saved: $(cat "$app/zuk.ini")"
  expect_file "$app/zuk.zul" "$work/clip.mp4\r\n" "SIG$signal: the list"
done
printf '/m/new.avi\r\n' >"$app/zuk.zul"

# A read-only settings file freezes both files, and nothing is saved elsewhere in their place
# (the folder of the settings is the program's, since it holds zuk.ini; the configuration folder
# is there for zuk to write into, should it wrongly move). zuk runs as a user whom the permission
# bits bind: root writes through them, so as root this case runs as the user nobody.
skip() {
  echo "SKIP: read-only zuk.ini: $*"
  exit 77
}
printf 'old settings\r\n' >"$app/zuk.ini"
chmod 444 "$app/zuk.ini"
mkdir -p "$XDG_CONFIG_HOME"
as_nobody=() user=()
if [ "$(id -u)" = 0 ]; then
  id nobody >/dev/null 2>&1 && getent group nogroup >/dev/null && command -v setpriv >/dev/null ||
    skip "running as root, and no user nobody (group nogroup) or no setpriv to run zuk without privileges"
  chown -R nobody:nogroup "$app" "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME"
  as_nobody=(--as-nobody)
  user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
# Otherwise the case proves nothing: zuk must be able to write the list and both folders.
"${user[@]}" test -w "$app" -a -w "$app/zuk.zul" -a -w "$XDG_CONFIG_HOME" -a ! -w "$app/zuk.ini" ||
  skip "zuk's user ($("${user[@]}" id -un)) can write zuk.ini in spite of its mode 444, or cannot write its folder, zuk.zul or $XDG_CONFIG_HOME"
run_zuk "${as_nobody[@]}" /m/changed.avi
expect_file "$app/zuk.zul" '/m/new.avi\r\n' "read-only zuk.ini keeps zuk.zul"
expect_file "$app/zuk.ini" 'old settings\r\n' "read-only zuk.ini stays"
saved_elsewhere=$(find "$XDG_CONFIG_HOME" "$app" -name 'zuk.*' ! -path "$app/zuk" ! -path "$app/zuk.ini" ! -path "$app/zuk.zul")
[ -z "$saved_elsewhere" ] || fail "read-only zuk.ini: zuk saved elsewhere: $saved_elsewhere"
