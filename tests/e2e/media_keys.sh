#!/usr/bin/env bash
# The desktop's media controls drive zuk over a session bus of the test's own, as a panel or
# the media keys do (playerctl): status and play-pause, position after a seek, volume and speed
# moving their sliders, next and previous through a three-entry list, the metadata of a tagged
# MP3 with a Japanese title, a second zuk under a name of its own, and quit saving the list.
# Without a session bus zuk runs as before and says nothing about it.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
in_session_bus "$0" "$@"
new_app "$1"
media="$work/曲 folder"
mkdir -p "$media"
tone "$media/one.wav" 30
tone "$media/two.wav" 30
tone "$media/three.mp3" 30 -id3v2_version 0
id3tool -t "日本の歌" -r "歌手" -a "アルバム" -n "コメント" "$media/three.mp3"
printf '%s\r\n' "$media/one.wav" "$media/two.wav" "$media/three.mp3" >"$work/three.m3u"

pc() { playerctl -p zuk "$@"; }
# call SERVICE METHOD: a method of the root interface.
call() {
  dbus-send --session --print-reply --dest="$1" /org/mpris/MediaPlayer2 "org.mpris.MediaPlayer2.$2" >/dev/null
}
# get SERVICE INTERFACE PROPERTY: the property's value as dbus-send prints it.
get() {
  dbus-send --session --print-reply=literal --dest="$1" /org/mpris/MediaPlayer2 \
    org.freedesktop.DBus.Properties.Get "string:$2" "string:$3" | sed 's/^ *variant *//'
}
# within LOW HIGH VALUE: LOW <= VALUE <= HIGH.
within() { awk -v l="$1" -v h="$2" -v v="$3" 'BEGIN { exit !(l <= v && v <= h) }'; }
# position_within LOW HIGH: the position (seconds) lies between the two.
position_within() { within "$1" "$2" "$(pc position 2>/dev/null || echo -1)"; }
# signalled MEMBER_OR_PROPERTY: the monitor has seen a signal that names it.
signalled() { grep -q "$1" "$work/signals.log"; }

dbus-monitor --session "type='signal',path='/org/mpris/MediaPlayer2'" >"$work/signals.log" 2>&1 &
monitor=$!
trap 'kill $monitor 2>/dev/null; [ -n "${KEEP_WORK:-}" ] || rm -rf "$work"' EXIT

start_zuk "$work/three.m3u"
eventually Playing pc status
eventually one.wav pc metadata xesam:title
[ "$(pc metadata xesam:url)" = "file://$(printf '%s' "$media" | sed 's/曲/%E6%9B%B2/; s/ /%20/g')/one.wav" ] ||
  fail "the URL is [$(pc metadata xesam:url)]"
[ "$(get org.mpris.MediaPlayer2.zuk org.mpris.MediaPlayer2 Identity)" = "Tavrin MediaPlayer" ] || fail "Identity"
[ "$(get org.mpris.MediaPlayer2.zuk org.mpris.MediaPlayer2 DesktopEntry)" = zuk ] || fail "DesktopEntry"
get org.mpris.MediaPlayer2.zuk org.mpris.MediaPlayer2 SupportedMimeTypes | grep -q 'audio/mpeg' ||
  fail "SupportedMimeTypes"

# Pause and resume: the song goes on where it stood, it does not start over.
wait_until 20 position_within 2 30 || fail "the song did not pass 2 s: $(pc position)"
pc play-pause
eventually Paused pc status
paused_at=$(pc position)
sleep 1
[ "$(pc position)" = "$paused_at" ] || fail "the position moved while paused"
pc play-pause
eventually Playing pc status
moved() { [ "$(pc position)" != "$paused_at" ]; }
wait_until 10 moved || fail "the position stood at $paused_at after the resume"
within "$paused_at" $((${paused_at%.*} + 3)) "$(pc position)" || fail "resumed at $(pc position), paused at $paused_at"

# A seek reports where it went, and the desktop hears of the jump.
pc position 20
wait_until 10 position_within 20 23 || fail "after a seek to 20 the position is $(pc position)"
pc position 5-
wait_until 10 position_within 15 18 || fail "after 5 s back the position is $(pc position)"
wait_until 10 signalled 'member=Seeked' || fail "no Seeked signal"

# Volume and speed move their sliders (the settings file shows the sliders' values).
pc volume 0.5
eventually 0.500000 pc volume
dbus-send --session --print-reply --dest=org.mpris.MediaPlayer2.zuk /org/mpris/MediaPlayer2 \
  org.freedesktop.DBus.Properties.Set string:org.mpris.MediaPlayer2.Player string:Rate variant:double:1.5 >/dev/null
eventually "double 1.5" get org.mpris.MediaPlayer2.zuk org.mpris.MediaPlayer2.Player Rate
wait_until 10 signalled 'Volume' || fail "no PropertiesChanged for the volume"

# Next and previous through the list; the MP3's clip information is the metadata.
pc next
eventually two.wav pc metadata xesam:title
wait_title 'two\.wav - Tavrin MediaPlayer$'
pc next
eventually "日本の歌|歌手|アルバム|コメント" pc metadata --format '{{xesam:title}}|{{xesam:artist}}|{{xesam:album}}|{{xesam:comment}}'
length=$(settled pc metadata mpris:length)  # once the duration is known
within 29000000 31000000 "$length" || fail "length [$length]"
pc previous
eventually two.wav pc metadata xesam:title

# A second zuk takes a name of its own and ends by its own Quit.
mkdir "$work/second"
cp "$app/zuk" "$work/second/zuk"
"$work/second/zuk" >>"$work/zuk.log" 2>&1 &
second=$!
eventually "zuk.instance$second" sh -c "playerctl -l | grep -x zuk.instance$second"
playerctl -l | grep -qx zuk || fail "the first zuk lost its name"
call "org.mpris.MediaPlayer2.zuk.instance$second" Quit
wait_exit "$second" || fail "the second zuk did not end"

# Quit: the shutdown of Ctrl+X, which saves the list and the sliders.
call org.mpris.MediaPlayer2.zuk Quit
wait_exit "$pid" || { cat "$work/zuk.log" >&2; fail "zuk did not end"; }
[ "$(cat "$app/zuk.zul")" = "$(printf '%s\r\n' "$media/one.wav" "$media/two.wav" "$media/three.mp3")" ] ||
  fail "the list saved [$(cat "$app/zuk.zul")]"
for record in '"Slider3.Value",-1250' '"Slider1.Value",15'; do
  grep -qF "$record" "$app/zuk.ini" || fail "$record was not saved: $(cat "$app/zuk.ini")"
done

# No session bus: zuk plays and ends as before, silent about the bus, and no bus learns of it.
: >"$work/zuk.log"
DBUS_SESSION_BUS_ADDRESS= start_zuk "$media/one.wav"
wait_title 'one\.wav - Tavrin MediaPlayer$'
! playerctl -l 2>/dev/null | grep -q zuk || fail "zuk without a bus is on the bus"
end_zuk
! grep -qi 'dbus\|d-bus' "$work/zuk.log" || fail "zuk spoke of the bus: $(cat "$work/zuk.log")"
