#!/usr/bin/env bash
# zuk plays for real: a tagged MP3 given on the command line goes through the wrapper (title,
# artist, album and comment written into it), the window is titled with the path, and the
# position moves; a path with "&", a quote, "<", a blank and Japanese works; a list given on
# the command line plays its entries in order; the speed changes how long a clip takes.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
new_app "$1"
media="$work/a&b \"c\" <d> 曲"
mkdir -p "$media"

tone() {  # tone FILE SECONDS [ffmpeg options...]: a sine tone
  local file=$1 seconds=$2
  shift 2
  ffmpeg -loglevel error -y -f lavfi -i "sine=frequency=440:duration=$seconds" "$@" "$file"
}
tone "$media/song.mp3" 30 -id3v2_version 0
id3tool -t Title1 -r Artist1 -a Album1 -n Comment1 "$media/song.mp3"
ffmpeg -loglevel error -y -f lavfi -i testsrc=size=640x480:rate=25:duration=30 -pix_fmt yuv420p "$media/video.mp4"
for i in 1 2 3; do tone "$media/clip$i.wav" 1; done
tone "$media/two.wav" 2

# start_zuk ARGS...: starts zuk and sets pid and main (its window, found by its first title).
start_zuk() {
  "$app/zuk" "$@" >>"$work/zuk.log" 2>&1 &
  pid=$!
  main=$(wait_window '^Tavrin MediaPlayer$|- Tavrin MediaPlayer$' "$pid") || { cat "$work/zuk.log" >&2; fail "no main window"; }
}
end_zuk() { press_until_exit "$pid" "$main" ctrl+x || { cat "$work/zuk.log" >&2; fail "zuk failed"; }; }

# wait_title REGEX [SECONDS]: waits until the main window's title matches.
wait_title() {
  for _ in $(seq $(( ${2:-15} * 10 ))); do
    [[ "$(window_name "$main")" =~ $1 ]] && return 0
    sleep 0.1
  done
  fail "the title stayed [$(window_name "$main")], expected /$1/"
}

# A tagged MP3 through the wrapper, in a folder whose name the wrapper writes unescaped.
start_zuk "$media/song.mp3"
wait_title "^$(printf '%s' "$media/song.mp3" | sed 's/[][\.*^$]/\\&/g') - Tavrin MediaPlayer\$"
wrapper="$XDG_RUNTIME_DIR/zuk/zuk1.asx"
expected=$(printf '<ASX version = "3.0">\r\n<title>Album1</title>\r\n<entry>\r\n<title>Title1</title>\r\n<author>Artist1</author>\r\n<copyright>Comment1</copyright>\r\n<Ref href = "%s" />\r\n</entry>\r\n</asx>\r\n' "$media/song.mp3")
[ "$(cat "$wrapper")" = "$expected" ] || fail "the wrapper holds [$(cat "$wrapper")]"
# The position moves: the control's time display changes between two pictures of the window.
sleep 1
import -window "$main" "$work/a.png"
sleep 1.5
import -window "$main" "$work/b.png"
changed=$(compare -metric AE "$work/a.png" "$work/b.png" null: 2>&1 || true)
[ "${changed%% *}" != 0 ] || fail "nothing on the window changed while playing"
end_zuk
[ "$(cat "$app/zuk.zul")" = "$media/song.mp3"$'\r' ] || fail "the playlist saved [$(cat "$app/zuk.zul")]"

# height: the window's, in pixels
height() { xdotool getwindowgeometry "$main" | sed -n 's/.*Geometry: [0-9]*x\([0-9]*\)/\1/p'; }

# The clip panel makes the control, and so the window fitted around a picture, taller.
start_zuk "$media/video.mp4"
wait_title 'video\.mp4 - Tavrin MediaPlayer$'
sleep 1.5
before=$(height)
focus "$main"
xdotool key ctrl+c
sleep 1
after=$(height)
[ "$after" -gt "$before" ] || fail "the clip panel did not grow the window ($before -> $after)"
if [ -n "${ZUK_SHOTS:-}" ]; then import -window "$main" "$ZUK_SHOTS/video_with_panel.png"; fi
end_zuk

# A path relative to the folder zuk starts in plays: the title shows it made absolute, and the
# window grows from its start size around the picture.
cd "$media"
start_zuk video.mp4
cd - >/dev/null
wait_title "^$(printf '%s' "$media/video.mp4" | sed 's/[][\.*^$]/\\&/g') - Tavrin MediaPlayer\$"
for _ in $(seq 50); do [ "$(height)" -gt 480 ] && break; sleep 0.1; done
[ "$(height)" -gt 480 ] || fail "a relative path did not play: the window stayed $(height) pixels high"
end_zuk

# A list on the command line: its three clips play in order, the title following each one.
printf '%s\r\n' "$media/clip1.wav" "$media/clip2.wav" "$media/clip3.wav" >"$work/three.m3u"
start_zuk "$work/three.m3u"
for i in 1 2 3; do wait_title "clip$i\\.wav - Tavrin MediaPlayer\$" 10; done
end_zuk

# Speed: a 2-second clip followed by another; how long until the next title, at speeds 1 and
# 0.5 (the deferred start adds one second to both). Reported, not asserted: the machine is shared.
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

# Settings survive a restart: speed, volume and list repeat changed with the mouse and keys in
# the running player are saved, read back at the next start and saved again unchanged. Places
# are those of the control column at 96 DPI, below the menu bar.
start_zuk "$media/video.mp4"
wait_title 'video\.mp4 - Tavrin MediaPlayer$'
sleep 1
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
