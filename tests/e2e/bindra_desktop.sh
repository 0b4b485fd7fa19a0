#!/usr/bin/env bash
# bindra's links as the desktop sees them, under a private home: after ".mp3" and ".zul" are
# pressed and "設定", xdg-mime names zuk's desktop entry and xdg-open starts zuk with the file;
# after they are released, the application that was the default before is again.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
new_bindra_app "$1" "$2"
export HOME="$work/home" XDG_DATA_DIRS=/usr/share
mkdir -p "$HOME"
# No desktop session: xdg-utils take their generic way, which reads the files bindra writes.
unset XDG_CURRENT_DESKTOP XDG_SESSION_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID
title='^TavrinMediaPlayerの関連付け$'
media="$work/media"
mkdir "$media"
ffmpeg -loglevel error -y -f lavfi -i "sine=frequency=440:duration=20" "$media/song.mp3"
ffmpeg -loglevel error -y -f lavfi -i "sine=frequency=330:duration=20" "$media/tone.wav"
printf '%s\r\n' "$media/tone.wav" >"$media/list.zul"

# The application that handles MP3 files before bindra: it notes what it was asked to open.
other="$work/other-player"
printf '#!/bin/sh\nprintf "%%s\\n" "$1" >>"%s"\n' "$work/other.log" >"$other"
chmod +x "$other"
mkdir -p "$XDG_DATA_HOME/applications"
printf '[Desktop Entry]\nType=Application\nName=Other player\nExec=%s %%f\nMimeType=audio/mpeg;\n' \
  "$other" >"$XDG_DATA_HOME/applications/other-player.desktop"
xdg-mime default other-player.desktop audio/mpeg
[ "$(xdg-mime query default audio/mpeg)" = other-player.desktop ] || fail "the previous default was not set"

# Centres of the toggles of ".mp3" (row 2, column 5) and ".zul" (row 3, column 6), in pixels.
mp3_x=252 mp3_y=61
zul_x=306 zul_y=88

# run_bindra KEYS X Y...: starts bindra, clicks the places given, then presses KEYS.
run_bindra() {
  local keys=$1 pid window
  shift
  "$app/bindra" >"$work/bindra.log" 2>&1 &
  pid=$!
  window=$(wait_window "$title" "$pid") || { cat "$work/bindra.log" >&2; fail "no window of bindra"; }
  while [ $# -gt 0 ]; do
    focus "$window"
    xdotool mousemove --window "$window" "$1" "$2" click 1
    shift 2
  done
  press_until_exit "$pid" "$window" "$keys" || { cat "$work/bindra.log" >&2; fail "bindra failed"; }
}

# open_in_zuk FILE TITLE_REGEX: xdg-open starts zuk with the file, titled with the regex.
open_in_zuk() {
  xdg-open "$1" >>"$work/xdg-open.log" 2>&1 &
  local window pid
  window=$(wait_window "$2") || { cat "$work/xdg-open.log" >&2; fail "xdg-open did not start zuk with $1"; }
  pid=$(xdotool getwindowpid "$window")
  [ "$(readlink "/proc/$pid/exe")" = "$app/zuk" ] || fail "another program opened $1"
  # zuk is xdg-open's child, not this shell's: its end is watched, its status unknown.
  for _ in $(seq 10); do
    focus "$window"
    xdotool key ctrl+x
    for _ in $(seq 20); do
      kill -0 "$pid" 2>/dev/null || return 0
      sleep 0.1
    done
  done
  fail "zuk started by xdg-open did not end"
}

run_bindra Return $mp3_x $mp3_y $zul_x $zul_y
[ "$(xdg-mime query default audio/mpeg)" = zuk.desktop ] || fail "zuk is not the default of audio/mpeg"
[ "$(xdg-mime query filetype "$media/list.zul")" = audio/x-zuk-playlist ] || fail ".zul has no type"
[ "$(xdg-mime query default audio/x-zuk-playlist)" = zuk.desktop ] || fail "zuk is not the default of .zul"
desktop-file-validate "$XDG_DATA_HOME/applications/zuk.desktop" || fail "the entry is not valid"
grep -qxF "Exec=$app/zuk %f" "$XDG_DATA_HOME/applications/zuk.desktop" || fail "the entry runs another zuk"
open_in_zuk "$media/song.mp3" "^$media/song\\.mp3 - Tavrin MediaPlayer\$"
open_in_zuk "$media/list.zul" "^$media/tone\\.wav - Tavrin MediaPlayer\$"

# The next start shows both pressed; released, MP3 goes back to the other player.
run_bindra Return $mp3_x $mp3_y $zul_x $zul_y
[ "$(xdg-mime query default audio/mpeg)" = other-player.desktop ] || fail "the previous default did not come back"
grep -q 'zuk.desktop' "$XDG_CONFIG_HOME/mimeapps.list" && fail "zuk is still named in mimeapps.list"
xdg-open "$media/song.mp3" >>"$work/xdg-open.log" 2>&1
grep -qxF "$media/song.mp3" "$work/other.log" || fail "the other player did not get the file"
