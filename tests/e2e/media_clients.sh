#!/usr/bin/env bash
# The desktop's media clients (playerctl, gdbus) as people use them, on a session bus of the
# test's own: a URI zuk cannot play is refused with an error and changes nothing, a file URL
# of this machine opens; stop ends a pause, next and previous keep a pause, play-pause with
# nothing to play is an error, volume 0 is silence; loop status and shuffle are the window's
# play count, list repeat and random order; an MP3 tagged with ID3 version 2 alone shows its
# title, artist and cover.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
in_session_bus "$0" "$@"
new_app "$1"
media="$work/曲 folder"
mkdir -p "$media"
tone "$media/one.wav" 30
tone "$media/two.wav" 30
ffmpeg -nostdin -loglevel error -y -f lavfi -i "sine=frequency=440:duration=30" \
  -f lavfi -i "color=c=red:size=64x48:duration=1" -map 0:a -map 1:v -frames:v 1 \
  -c:a libmp3lame -c:v mjpeg -id3v2_version 3 \
  -metadata title="夜の曲" -metadata artist="歌手" -metadata album="アルバム" "$media/three.mp3"
printf '%s\r\n' "$media/one.wav" "$media/two.wav" "$media/three.mp3" >"$media/three.m3u"

pc() { playerctl -p zuk "$@"; }
# player METHOD ARGS...: a method of the player interface through gdbus; its output, errors
# included, in "$work/gdbus.out"; the status of gdbus.
player() {
  local method=$1
  shift
  gdbus call --session --dest org.mpris.MediaPlayer2.zuk --object-path /org/mpris/MediaPlayer2 \
    --method "org.mpris.MediaPlayer2.Player.$method" "$@" >"$work/gdbus.out" 2>&1
}
# refused ERROR METHOD ARGS...: the method fails with that D-Bus error.
refused() {
  local error=$1
  shift
  ! player "$@" || fail "$* succeeded: $(cat "$work/gdbus.out")"
  grep -q "$error" "$work/gdbus.out" || fail "$* failed otherwise: $(cat "$work/gdbus.out")"
}
# stays_paused: paused, and the position does not move.
stays_paused() {
  local at
  eventually Paused pc status
  at=$(pc position)
  sleep 1
  [ "$(pc status)" = Paused ] && [ "$(pc position)" = "$at" ] ||
    fail "the player did not stay paused: $(pc status) at $(pc position), was at $at"
}

# Nothing to play: an empty list.
start_zuk
eventually Stopped pc status
refused org.freedesktop.DBus.Error.Failed PlayPause
[ "$(pc status)" = Stopped ] || fail "play-pause with nothing to play: $(pc status)"

# A file URL of this machine, by the name "localhost" too: the list file fills the list.
url="file://localhost$(printf '%s' "$media" | sed 's/曲/%E6%9B%B2/; s/ /%20/g')/three.m3u"
player OpenUri "$url" || fail "OpenUri $url: $(cat "$work/gdbus.out")"
wait_playing 1 || fail "the list did not play"
eventually one.wav pc metadata xesam:title

# What zuk cannot play is refused, and the list and the song go on.
for uri in spotify:track:4uLU6hMCjMI75M1A2tKUQC ftp://host/song.mp3 smb://host/share/song.mp3; do
  refused org.freedesktop.DBus.Error.NotSupported OpenUri "$uri"
done
refused org.freedesktop.DBus.Error.FileNotFound OpenUri "file://$media/gone.mp3"
[ "$(pc status)" = Playing ] && [ "$(pc metadata xesam:title)" = one.wav ] ||
  fail "a refused URI changed playback: $(pc status) $(pc metadata xesam:title)"

# Stop ends a pause; play starts again.
pc pause
eventually Paused pc status
pc stop
eventually Stopped pc status
pc play
wait_playing 0.5 || fail "play after stop did not play"

# Next and previous keep a pause.
pc pause
eventually Paused pc status
pc next
eventually two.wav pc metadata xesam:title
stays_paused
pc previous
eventually one.wav pc metadata xesam:title
stays_paused
pc play
eventually Playing pc status

# Volume 0 is silence: the window's sound switch goes off.
pc volume 0.4
eventually 0.400000 pc volume
pc volume 0
eventually 0.000000 pc volume

# Loop status and shuffle, read back as the window's controls hold them.
pc loop Track
eventually Track pc loop
pc loop Playlist
eventually Playlist pc loop
pc shuffle On
eventually On pc shuffle

# The MP3 with ID3 version 2 tags alone: its title, artist and album, and its cover as a
# picture in the private runtime folder, gone once zuk has ended.
pc shuffle Off
pc next
pc next
format='{{xesam:title}}|{{xesam:artist}}|{{xesam:album}}'
eventually "夜の曲|歌手|アルバム" pc metadata --format "$format"
cover_url=$(settled pc metadata mpris:artUrl)
[ -n "$cover_url" ] || fail "no cover: $(pc metadata)"
cover=${cover_url#file://}
[[ $cover == "$XDG_RUNTIME_DIR"/zuk/* ]] || fail "the cover is at $cover_url"
[ "$(head -c 2 "$cover" | od -An -tx1 | tr -d ' ')" = ffd8 ] || fail "the cover is no JPEG picture"

# Quit: the list saved is the list, and the window's controls hold what the clients set.
dbus-send --session --print-reply --dest=org.mpris.MediaPlayer2.zuk /org/mpris/MediaPlayer2 \
  org.mpris.MediaPlayer2.Quit >/dev/null
wait_exit "$pid" || { cat "$work/zuk.log" >&2; fail "zuk did not end"; }
[ "$(cat "$app/zuk.zul")" = "$(printf '%s\r\n' "$media/one.wav" "$media/two.wav" "$media/three.mp3")" ] ||
  fail "the list saved [$(cat "$app/zuk.zul")]"
for record in '"Check4.Value",0' '"Check1.Value",1' '"Check2.Value",1' '"Check5.Value",0' \
  '"Option4.Value",#FALSE#'; do
  grep -qF "$record" "$app/zuk.ini" || fail "$record was not saved: $(cat "$app/zuk.ini")"
done
[ ! -e "$cover" ] || fail "the cover stayed behind: $cover"
