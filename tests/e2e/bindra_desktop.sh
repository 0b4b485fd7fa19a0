#!/usr/bin/env bash
# bindra's links as the desktop sees them, under a private home, in a GNOME, a KDE, an XFCE
# session and without one. Another player is the default of MP3 files where that session keeps
# it (the session's own gnome-/kde-/xfce-mimeapps.list, which wins over mimeapps.list); ".mp3"
# and ".zul" are pressed and Return applies (GNOME's and XFCE's themes make Return press the
# focused toggle instead). Then xdg-mime and GLib (gio) name zuk's entry and the session's
# opener starts zuk with the file; released, the other player is the default again and the
# session's list is as it was. Without a session, every file bindra wrote is named in bindra(1).
set -euo pipefail
source "$(dirname "$0")/lib.sh"
new_bindra_app "$1" "$2"
export XDG_DATA_DIRS=/usr/share
man_pages=("$(dirname "$0")/../../doc/man/bindra.1" "$(dirname "$0")/../../doc/man/ja/bindra.1")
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

# Centres of the toggles of ".mp3" (row 2, column 5) and ".zul" (row 3, column 6), in pixels.
mp3_x=252 mp3_y=61
zul_x=306 zul_y=88

# start_session NAME: a fresh home for a session of the desktop NAME (XDG_CURRENT_DESKTOP; none
# when empty), where the other player is the default of MP3 files, kept where that session
# keeps it; sets own_list to that file.
start_session() {
  local dir="$work/session-${1:-none}"
  export HOME="$dir/home" XDG_CONFIG_HOME="$dir/config" XDG_DATA_HOME="$dir/data"
  mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME/applications"
  unset XDG_CURRENT_DESKTOP XDG_SESSION_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION KDE_SESSION_VERSION \
    GNOME_DESKTOP_SESSION_ID
  printf '[Desktop Entry]\nType=Application\nName=Other player\nExec=%s %%f\nMimeType=audio/mpeg;audio/x-wav;\n' \
    "$other" >"$XDG_DATA_HOME/applications/other-player.desktop"
  own_list="$XDG_CONFIG_HOME/mimeapps.list"
  if [ -z "$1" ]; then
    xdg-mime default other-player.desktop audio/mpeg
    return
  fi
  export XDG_CURRENT_DESKTOP=$1
  [ "$1" != KDE ] || export KDE_FULL_SESSION=true KDE_SESSION_VERSION=5
  own_list="$XDG_CONFIG_HOME/${1,,}-mimeapps.list"
  printf '[Default Applications]\naudio/mpeg=other-player.desktop;\n' >"$own_list"
}

# default_by READER TYPE: the default application of the type as xdg-utils or GLib name it.
default_by() {
  case "$1" in
    xdg-mime) xdg-mime query default "$2" ;;
    gio) LC_ALL=C.UTF-8 gio mime "$2" | sed -n 's/^Default application for .*: //p' ;;
  esac
}

# expect_default TYPE ID MESSAGE: both readers name the desktop file id as the type's default.
expect_default() {
  local reader actual
  for reader in xdg-mime gio; do
    actual=$(default_by "$reader" "$1")
    [ "$actual" = "$2" ] || fail "${XDG_CURRENT_DESKTOP:-no desktop}: $3: $reader names [$actual] for $1"
  done
}

# open_file FILE: opens the file as the session's file manager would: xdg-open, or GLib where
# xdg-open needs the desktop's own programs (KDE's kde-open5).
open_file() {
  if [ "${XDG_CURRENT_DESKTOP:-}" = KDE ]; then
    gio open "$1" >>"$work/open.log" 2>&1 &
  else
    xdg-open "$1" >>"$work/open.log" 2>&1 &
  fi
}

# run_bindra X Y...: starts bindra, clicks the places given, then presses Return until it ends.
run_bindra() {
  local pid window
  "$app/bindra" >"$work/bindra.log" 2>&1 &
  pid=$!
  window=$(wait_window "$title" "$pid") || { cat "$work/bindra.log" >&2; fail "no window of bindra"; }
  while [ $# -gt 0 ]; do
    focus "$window"
    xdotool mousemove --window "$window" "$1" "$2" click 1
    shift 2
  done
  press_until_exit "$pid" "$window" Return ||
    { cat "$work/bindra.log" >&2; fail "${XDG_CURRENT_DESKTOP:-no desktop}: Return did not apply"; }
}

# open_in_zuk FILE TITLE_REGEX: the session's opener starts zuk with the file, titled with the
# regex.
open_in_zuk() {
  open_file "$1"
  local window pid
  window=$(wait_window "$2") || { cat "$work/open.log" >&2; fail "${XDG_CURRENT_DESKTOP:-no desktop}: zuk did not open $1"; }
  pid=$(xdotool getwindowpid "$window")
  [ "$(readlink "/proc/$pid/exe")" = "$app/zuk" ] || fail "another program opened $1"
  # zuk is the opener's child, not this shell's: its end is watched, its status unknown.
  # A slow quit may close the window after the wait below gave up: focus then fails, and the
  # end is waited for again.
  for _ in $(seq 10); do
    focus "$window" && xdotool key ctrl+x
    for _ in $(seq 20); do
      kill -0 "$pid" 2>/dev/null || return 0
      sleep 0.1
    done
  done
  fail "zuk started by the opener did not end"
}

# expect_man_pages_name_written SINCE: every file under the configuration and data folders
# newer than the file SINCE is named in both bindra(1) pages, but those update-mime-database
# made, which the pages name by the program.
expect_man_pages_name_written() {
  local file name page
  while read -r file; do
    case "$file" in
      "$XDG_DATA_HOME"/mime/packages/*) name="\$XDG_DATA_HOME${file#"$XDG_DATA_HOME"}" ;;
      "$XDG_DATA_HOME"/mime/*) continue ;;
      "$XDG_DATA_HOME"/*) name="\$XDG_DATA_HOME${file#"$XDG_DATA_HOME"}" ;;
      *) name="\$XDG_CONFIG_HOME${file#"$XDG_CONFIG_HOME"}" ;;
    esac
    for page in "${man_pages[@]}" ; do
      grep -qF -- "$name" "$page" || fail "bindra wrote $name, which $page does not name"
    done
  done < <(find "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" -type f -newer "$1")
  for page in "${man_pages[@]}"; do
    grep -qF update-mime-database "$page" || fail "$page does not say that bindra runs update-mime-database"
  done
}

for desktop in "" GNOME KDE XFCE; do
  start_session "$desktop"
  if [ "$desktop" = GNOME ]; then
    # A list that starts with a byte-order mark, which GLib refuses unless bindra drops it.
    printf '\xEF\xBB\xBF[Default Applications]\naudio/x-wav=other-player.desktop;\n' \
      >"$XDG_CONFIG_HOME/mimeapps.list"
  fi
  cp "$own_list" "$work/own-list-before"
  expect_default audio/mpeg other-player.desktop "before bindra"
  touch "$work/before-link"

  run_bindra $mp3_x $mp3_y $zul_x $zul_y
  expect_default audio/mpeg zuk.desktop "linked"
  expect_default audio/x-zuk-playlist zuk.desktop "linked"
  if [ "$desktop" = GNOME ]; then
    expect_default audio/x-wav other-player.desktop "a list that started with a byte-order mark"
  fi
  if [ -z "$desktop" ]; then
    [ "$(xdg-mime query filetype "$media/list.zul")" = audio/x-zuk-playlist ] || fail ".zul has no type"
    desktop-file-validate "$XDG_DATA_HOME/applications/zuk.desktop" || fail "the entry is not valid"
    grep -qxF "Exec=$app/zuk %f" "$XDG_DATA_HOME/applications/zuk.desktop" || fail "the entry runs another zuk"
    expect_man_pages_name_written "$work/before-link"
    open_in_zuk "$media/list.zul" "^$media/tone\\.wav - Tavrin MediaPlayer\$"
  fi
  open_in_zuk "$media/song.mp3" "^$media/song\\.mp3 - Tavrin MediaPlayer\$"

  # The next start shows both pressed; released, MP3 goes back to the other player.
  run_bindra $mp3_x $mp3_y $zul_x $zul_y
  expect_default audio/mpeg other-player.desktop "released"
  cmp "$work/own-list-before" "$own_list" || fail "$own_list is not as it was"
  grep -q 'zuk.desktop' "$XDG_CONFIG_HOME/mimeapps.list" && fail "zuk is still named in mimeapps.list"
  : >"$work/other.log"
  open_file "$media/song.mp3"
  wait_until 20 grep -qxF "$media/song.mp3" "$work/other.log" ||
    fail "${XDG_CURRENT_DESKTOP:-no desktop}: the other player did not get the file"
done
