#!/usr/bin/env bash
# zuk as a user meets it, against the mpv player on the same clip with the same output
# (OpenGL on the software renderer, no sound device), in turns in one run, timed on the X
# display by bench/x_stopwatch:
#   - start to window mapped with no file (mpv: an idle window), and with a full default list
#     of 32,767 entries against an empty one (goal: at most 1.2 x);
#   - start to the first video frame on screen, and Ctrl+X (mpv: q) to the process's end while
#     playing (goals: frame and window no later than mpv's, quit at most 1.2 x mpv's);
#   - peak memory while playing and resident memory after the clip ended (goal: at most mpv's
#     + 15 MB), and with the full list against the empty one (at most + 10 MB);
#   - resident memory with nothing open, beside mpv's idle window, and while an MP3 plays,
#     against mpv playing it without video (goal: at most + 15 MB);
#   - the share of a core used over 20 s with nothing open (goal < 0.2 %), and with the clip
#     played to its end (stopped there) and the list window shown (goal < 1 %).
# Figures are medians over ROUNDS rounds (default 3). Needs the bench build (bench/run.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
watch=build/bench/bench/x_stopwatch
zuk=build/bench/src/zuk
[ -x "$watch" ] && [ -x "$zuk" ] || { echo "player_session: build the benchmarks first (cmake --build --preset bench)" >&2; exit 2; }
rounds="${ROUNDS:-3}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A clip of one colour that no window of either program shows otherwise.
colour=e01cc8
ffmpeg -nostdin -loglevel error -f lavfi -i "color=c=0x$colour:size=640x360:rate=30:duration=10" \
  -f lavfi -i sine=frequency=440:duration=10 -c:v libx264 -pix_fmt yuv420p -c:a aac -shortest "$work/clip.mp4"
ffmpeg -nostdin -loglevel error -f lavfi -i sine=frequency=440:duration=20 -c:a libmp3lame "$work/song.mp3"
# Entries that name no file, as a list of removed files does.
awk -v dir="$work/gone" 'BEGIN { for (i = 0; i < 32767; i++) printf "%s/Artist %d/Album/%d 曲のタイトル.mp3\r\n", dir, i % 97, i }' >"$work/full.zul"
# zuk keeps its settings and default list beside itself: one copy per list.
mkdir "$work/empty" "$work/full"
cp "$zuk" "$work/empty/zuk"
cp "$zuk" "$work/full/zuk"

run_all() {
  # bash -c starts without the options of this script: a failed run (the stopwatch's status
  # before the tag's) must end the rounds, not drop out of the medians.
  set -euo pipefail
  local mpv=(mpv --no-config --gpu-sw=yes --vo=gpu --ao=null --hwdec=no --osc=no --osd-level=0 --really-quiet)
  # Each run starts from the same files: no settings, the list as given.
  fresh() { rm -f "$work"/empty/zuk.ini "$work"/empty/zuk.zul "$work"/full/zuk.ini; cp "$work/full.zul" "$work/full/zuk.zul"; }
  tag() { sed "s/^/$1 /"; }
  for _ in $(seq "$rounds"); do
    fresh; "$watch" --mark 1000 -- "$work/empty/zuk" | tag zuk-empty
    fresh; "$watch" --mark 1000 -- "$work/full/zuk" | tag zuk-full
    "$watch" --mark 1000 -- "${mpv[@]}" --idle --force-window=yes | tag mpv-idle
    fresh; "$watch" --frame "$colour" --mark 1500 --key ctrl+x -- "$work/empty/zuk" "$work/clip.mp4" | tag zuk-play
    "$watch" --frame "$colour" --mark 1500 --key q -- "${mpv[@]}" "$work/clip.mp4" | tag mpv-play
    # Music: mpv without video has no window to wait for; it is read after as long.
    fresh; "$watch" --mark 3000 --key ctrl+x -- "$work/empty/zuk" "$work/song.mp3" | tag zuk-music
    "${mpv[@]}" --no-video "$work/song.mp3" &
    sleep 3
    echo "mark=3000 rss_kb=$(awk '/^VmRSS:/ { print $2 }' "/proc/$!/status")" | tag mpv-music
    kill "$!"
    wait "$!" || true
  done
  # The long runs once each: memory over a whole clip, and idle time. zuk repeats a list by
  # default: its list repeat box (at 10, 354 of the window) is clicked off first.
  fresh; "$watch" --frame "$colour" --mark 0,click:10:354 --mark 5000 --mark 11000,ctrl+l --mark 31000 --key ctrl+x -- \
    "$work/empty/zuk" "$work/clip.mp4" | tag zuk-long
  "$watch" --frame "$colour" --mark 5000 --mark 11000 --key q -- "${mpv[@]}" --keep-open=yes "$work/clip.mp4" | tag mpv-long
  fresh; "$watch" --mark 1000 --mark 21000 -- "$work/empty/zuk" | tag zuk-idle
}
export -f run_all
export watch work rounds colour
# Bare windows: under a window manager the stopwatch's focus goes to the frame, and the quit
# keys it sends are lost.
ZUK_WINDOW_MANAGER=none ZUK_QUIET_DISPLAY=1 ./scripts/with-display.sh bash -c run_all >"$work/results" ||
  { echo "player_session: FAILED: a run did not end as it should (x_stopwatch says why above)" >&2; exit 1; }

# The median of one figure of one kind of run (a mark's figures: "name@mark").
median() {
  local kind=$1 name=$2 mark=
  [[ $name == *@* ]] && mark=${name#*@} name=${name%@*}
  awk -v kind="$kind" -v name="$name" -v mark="$mark" '
    $1 != kind { next }
    { hit = mark == ""; for (i = 2; i <= NF; i++) if ($i == "mark=" mark) hit = 1 }
    hit { for (i = 2; i <= NF; i++) { split($i, kv, "="); if (kv[1] == name) print kv[2] } }' "$work/results" |
    sort -n | awk '{ v[NR] = $1 } END { if (NR) print v[int((NR + 1) / 2)]; else print "nan" }'
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
missed=0
goal() { # text value limit: prints and records whether value <= limit
  local ok=yes
  awk -v v="$2" -v l="$3" 'BEGIN { exit !(v <= l) }' || { ok=MISSED; missed=1; }
  printf '  %-58s %10s (goal: at most %s) %s\n' "$1" "$2" "$3" "$ok"
}

ze=$(median zuk-empty window_ms); zf=$(median zuk-full window_ms)
zec=$(median zuk-empty window_cpu_ms); zfc=$(median zuk-full window_cpu_ms)
mi=$(median mpv-idle window_ms)
zw=$(median zuk-play window_ms); zfr=$(median zuk-play frame_ms); zq=$(median zuk-play quit_ms)
mw=$(median mpv-play window_ms); mfr=$(median mpv-play frame_ms); mq=$(median mpv-play quit_ms)
printf 'zuk against mpv, median of %s rounds (ms; CPU in ms of CPU time)\n' "$rounds"
printf '  start to window, no file:        zuk %8s   mpv idle %8s\n' "$ze" "$mi"
printf '  start to window, empty list:     zuk %8s   CPU %8s\n' "$ze" "$zec"
printf '  start to window, 32,767 entries: zuk %8s   CPU %8s\n' "$zf" "$zfc"
printf '  start to window with the clip:   zuk %8s   mpv %8s\n' "$zw" "$mw"
printf '  start to first frame:            zuk %8s   mpv %8s\n' "$zfr" "$mfr"
printf '  quit while playing:              zuk %8s   mpv %8s\n' "$zq" "$mq"
goal "full list / empty list, start to window" "$(ratio "$zf" "$ze")" 1.2
goal "full list / empty list, CPU to window" "$(ratio "$zfc" "$zec")" 1.2
goal "zuk / mpv, start to window (no file)" "$(ratio "$ze" "$mi")" 1.0
goal "zuk / mpv, start to first frame" "$(ratio "$zfr" "$mfr")" 1.0
goal "zuk / mpv, quit while playing" "$(ratio "$zq" "$mq")" 1.2

zpeak=$(median zuk-long peak_kb@5000); mpeak=$(median mpv-long peak_kb@5000)
zend=$(median zuk-long rss_kb@11000); mend=$(median mpv-long rss_kb@11000)
erss=$(median zuk-empty rss_kb@1000); frss=$(median zuk-full rss_kb@1000)
zmus=$(median zuk-music rss_kb@3000); mmus=$(median mpv-music rss_kb@3000)
printf 'memory (KB): peak while playing zuk %s mpv %s; after the clip zuk %s mpv %s; idle empty list %s full %s\n' \
  "$zpeak" "$mpeak" "$zend" "$mend" "$erss" "$frss"
printf 'memory (KB): nothing open zuk %s mpv idle window %s; playing an MP3 zuk %s mpv without video %s\n' \
  "$erss" "$(median mpv-idle rss_kb@1000)" "$zmus" "$mmus"
goal "zuk - mpv, peak while playing (MB)" "$(awk -v a="$zpeak" -v b="$mpeak" 'BEGIN { printf "%.1f", (a - b) / 1024 }')" 15
goal "zuk - mpv, after the clip ended (MB)" "$(awk -v a="$zend" -v b="$mend" 'BEGIN { printf "%.1f", (a - b) / 1024 }')" 15
goal "zuk - mpv without video, playing an MP3 (MB)" "$(awk -v a="$zmus" -v b="$mmus" 'BEGIN { printf "%.1f", (a - b) / 1024 }')" 15
goal "full list - empty list (MB)" "$(awk -v a="$frss" -v b="$erss" 'BEGIN { printf "%.1f", (a - b) / 1024 }')" 10
goal "idle CPU over 20 s, nothing open (%)" "$(median zuk-idle cpu_percent@21000)" 0.2
goal "idle CPU over 20 s, clip ended, list shown (%)" "$(median zuk-long cpu_percent@31000)" 1
[ "$missed" = 0 ] || { echo "player_session: GOAL MISSED" >&2; exit 1; }
