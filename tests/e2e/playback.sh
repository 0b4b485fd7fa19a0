#!/usr/bin/env bash
# zuk plays for real: a tagged MP3 given on the command line goes through the wrapper (title,
# artist, album and comment written into it), the window is titled with the path, and the
# position moves; a path with "&", a quote, "<", a blank and Japanese works; a list given on
# the command line plays its entries in order; a .pls playlist given as the file to play plays
# the WAV it names; the speed changes how long a clip takes. What plays is read from zuk's
# media controls (MPRIS) on a session bus of the script's own: the title changes on a failed
# open too.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
in_session_bus "$0" "$@"
new_app "$1"
media="$work/a&b \"c\" <d> 曲"
mkdir -p "$media"

tone "$media/song.mp3" 30 -id3v2_version 0
id3tool -t Title1 -r Artist1 -a Album1 -n Comment1 "$media/song.mp3"
ffmpeg -loglevel error -y -f lavfi -i testsrc=size=640x480:rate=25:duration=30 -pix_fmt yuv420p "$media/video.mp4"
for i in 1 2 3; do tone "$media/clip$i.wav" 3; done
tone "$media/two.wav" 2

# A tagged MP3 through the wrapper, in a folder whose name the wrapper writes unescaped.
start_zuk "$media/song.mp3"
wait_title "^$(printf '%s' "$media/song.mp3" | sed 's/[][\.*^$]/\\&/g') - Tavrin MediaPlayer\$"
wrapper="$XDG_RUNTIME_DIR/zuk/zuk1.asx"
expected=$(printf '<ASX version = "3.0">\r\n<title>Album1</title>\r\n<entry>\r\n<title>Title1</title>\r\n<author>Artist1</author>\r\n<copyright>Comment1</copyright>\r\n<Ref href = "%s" />\r\n</entry>\r\n</asx>\r\n' "$media/song.mp3")
[ "$(cat "$wrapper")" = "$expected" ] || fail "the wrapper holds [$(cat "$wrapper")]"
# The song plays, and the control's time display follows: it changes between two pictures of
# the window taken 1.5 s of play apart.
wait_playing 1 "$pid" || fail "the song did not play"
import -window "$main" "$work/a.png"
wait_playing 2.5 "$pid" || fail "the song stopped playing"
import -window "$main" "$work/b.png"
pictures_differ "$work/a.png" "$work/b.png" || fail "nothing on the window changed while playing"
end_zuk
[ "$(cat "$app/zuk.zul")" = "$media/song.mp3"$'\r' ] || fail "the playlist saved [$(cat "$app/zuk.zul")]"

# height: the window's, in pixels
height() { xdotool getwindowgeometry "$main" | sed -n 's/.*Geometry: [0-9]*x\([0-9]*\)/\1/p'; }

# The clip panel makes the control, and so the window fitted around a picture, taller.
start_zuk "$media/video.mp4"
wait_title 'video\.mp4 - Tavrin MediaPlayer$'
wait_playing 1 "$pid" || fail "the video did not play"
before=$(height)
focus "$main"
xdotool key ctrl+c
for _ in $(seq 50); do [ "$(height)" -gt "$before" ] && break; sleep 0.1; done
after=$(height)
[ "$after" -gt "$before" ] || fail "the clip panel did not grow the window ($before -> $after)"
if [ -n "${ZUK_SHOTS:-}" ]; then import -window "$main" "$ZUK_SHOTS/video_with_panel.png"; fi
end_zuk

# Without OpenGL (a display without GLX, as in some virtual machines and over remote X) the
# video plays all the same, without its picture.
QT_XCB_GL_INTEGRATION=none start_zuk "$media/video.mp4"
wait_playing 1 "$pid" || fail "the video did not play without OpenGL"
end_zuk

# A path relative to the folder zuk starts in plays: the title shows it made absolute, and the
# window grows from its start size around the picture.
cd "$media"
start_zuk video.mp4
cd - >/dev/null
wait_title "^$(printf '%s' "$media/video.mp4" | sed 's/[][\.*^$]/\\&/g') - Tavrin MediaPlayer\$"
for _ in $(seq 50); do [ "$(height)" -gt 480 ] && break; sleep 0.1; done
[ "$(height)" -gt 480 ] || fail "a relative path did not open: the window stayed $(height) pixels high"
wait_playing 1 "$pid" || fail "a relative path did not play"
end_zuk

# A list on the command line: its three clips play in order, the title following each one. A
# clip counts as played when the media controls name it before and after its position passed
# 0.3 s (a clip that fails to open would give its title for a moment all the same).
printf '%s\r\n' "$media/clip1.wav" "$media/clip2.wav" "$media/clip3.wav" >"$work/three.m3u"
start_zuk "$work/three.m3u"
entry() { playerctl -p zuk metadata xesam:title 2>&1; }
for i in 1 2 3; do
  wait_title "clip$i\\.wav - Tavrin MediaPlayer\$" 10
  for _ in $(seq 50); do [ "$(entry)" = "clip$i.wav" ] && break; sleep 0.1; done
  [ "$(entry)" = "clip$i.wav" ] && wait_playing 0.3 "$pid" && [ "$(entry)" = "clip$i.wav" ] ||
    fail "clip$i.wav did not play in its turn: the media controls name [$(entry)]"
done
end_zuk

# Speed: a 2-second clip followed by another; how long until the next title, at speeds 1 and
# 0.5 (the deferred start adds one second to both). The clip takes twice as long at 0.5; a
# loaded machine delays both runs, so the check asks for 1.5 times only.
printf '%s\r\n' "$media/two.wav" "$media/clip1.wav" >"$work/two.m3u"
span() {
  start_zuk "$work/two.m3u"
  wait_title 'two\.wav - Tavrin MediaPlayer$' 10
  local t0
  t0=$(date +%s.%N)
  wait_title 'clip1\.wav - Tavrin MediaPlayer$' 20
  awk -v a="$(date +%s.%N)" -v b="$t0" 'BEGIN { print a - b - 1 }'
  end_zuk
}
normal=$(span)
printf '"Slider1.Value",5\r\n' >"$app/zuk.ini"
slow=$(span)
grep -q '"Slider1.Value",5' "$app/zuk.ini" || fail "the speed was not kept"
awk -v s="$slow" -v n="$normal" 'BEGIN { printf "speed 0.5 took %.2f s against %.2f s at speed 1: ratio %.2f\n", s, n, s / n }'
# A clip that fails to open gives way to the next at once, at either speed.
awk -v n="$normal" 'BEGIN { exit !(n >= 0.5) }' || fail "the 2-second clip gave way after $normal s at speed 1"
awk -v s="$slow" -v n="$normal" 'BEGIN { exit !(s >= 1.5 * n) }' ||
  fail "speed 0.5 took $slow s, not 1.5 times the $normal s at speed 1"

# A playlist given as the file to play: the engine answers a .pls with its entries, and the WAV
# it names plays.
printf '[playlist]\nFile1=clip1.wav\nNumberOfEntries=1\n' >"$media/radio.pls"
start_zuk "$media/radio.pls"
wait_playing 1 "$pid" || fail "radio.pls did not play the WAV it names"
end_zuk

# Settings survive a restart: speed, volume and list repeat changed with the mouse and keys in
# the running player are saved, read back at the next start and saved again unchanged. Places
# are those of the control column at 96 DPI, below the menu bar.
start_zuk "$media/video.mp4"
wait_title 'video\.mp4 - Tavrin MediaPlayer$'
wait_playing 1 "$pid" || fail "the video did not play"
xdotool mousemove --window "$main" 20 177 click 1 key Home  # speed slider to its lowest, 0.2
xdotool mousemove --window "$main" 20 241 click 1 key Home  # volume slider to its lowest
xdotool mousemove --window "$main" 10 354 click 1           # list repeat off
sleep 0.5
end_zuk
saved=$(cat "$app/zuk.ini")
for record in '"Slider1.Value",2' '"Slider3.Value",-2500' '"Check2.Value",0'; do
  grep -qF "$record" <<<"$saved" || fail "$record was not saved: $saved"
done
start_zuk
end_zuk
[ "$(cat "$app/zuk.ini")" = "$saved" ] || fail "the settings changed over a restart: $(cat "$app/zuk.ini")"
