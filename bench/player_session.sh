#!/usr/bin/env bash
# zuk as a user meets it, against the mpv and VLC players on the same clips with the same output
# (OpenGL on the software renderer, no sound device), and against a bare Qt 6 Widgets window
# with a menu bar (bench/bare_window.cpp, the same compiler) as the floor of the window times,
# in turns in one run, timed on the X display by bench/x_stopwatch. It prints each figure as
# "zuk X  mpv Y  VLC Z  bare W" ("-" where a program has no such figure):
#   - start to window mapped with no file (mpv: an idle window), and with a 640x360 clip (goal
#     for both: at most 2.0 x the bare window's); start to the first video frame on screen
#     (goal: at most 0.9 x mpv's);
#   - resident memory with nothing open (goal: at most VLC's), while an MP3 plays (mpv without
#     video; goal: at most mpv's + 15 MB and at most VLC's) and while the clip plays (goal: at
#     most VLC's);
#   - the quit key (zuk and the bare window Ctrl+X, mpv q, VLC Ctrl+Q) to the process's end with
#     nothing open, while the clip plays and after a 2 s clip ended and stays on its last frame
#     (goal for each: at most 1.0 x mpv's);
#   - with a full default list of 32,767 entries against an empty one: start to window and its
#     CPU time (at most 1.2 x) and resident memory (at most + 10 MB);
#   - peak memory while playing and resident memory after the clip ended (goal: at most mpv's
#     + 15 MB);
#   - the share of a core used over 20 s with nothing open (goal < 0.2 %), and with the clip
#     played to its end (stopped there) and the list window shown (goal < 1 %).
# Figures are medians over ROUNDS rounds (default 3; the whole run takes about 3 minutes). Needs
# the bench build and VLC (bench/run.sh installs and builds both). VLC refuses to run as root:
# run as root, the script starts it as nobody, each run with a new empty home of its own.
set -euo pipefail
cd "$(dirname "$0")/.."
watch=build/bench/bench/x_stopwatch
zuk=build/bench/src/zuk
bare=build/bench/bench/bare_window
for exe in "$watch" "$zuk" "$bare"; do
  [ -x "$exe" ] || { echo "player_session: build the benchmarks first (cmake --build --preset bench)" >&2; exit 2; }
done
command -v vlc >/dev/null || { echo "player_session: VLC is missing: run scripts/install-bench-deps.sh (as root)" >&2; exit 2; }
rounds="${ROUNDS:-3}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# VLC may run as nobody: it reads the clips here (mktemp makes the folder 0700).
chmod 755 "$work"

# A clip of one colour that no window of any program shows otherwise, and a short one of it
# that ends while each program is watched.
colour=e01cc8
clip() { # seconds file
  ffmpeg -nostdin -loglevel error -f lavfi -i "color=c=0x$colour:size=640x360:rate=30:duration=$1" \
    -f lavfi -i "sine=frequency=440:duration=$1" -c:v libx264 -pix_fmt yuv420p -c:a aac -shortest "$2"
}
clip 10 "$work/clip.mp4"
clip 2 "$work/short.mp4"
ffmpeg -nostdin -loglevel error -f lavfi -i sine=frequency=440:duration=20 -c:a libmp3lame "$work/song.mp3"
chmod 644 "$work"/*.mp4 "$work/song.mp3"
# Entries that name no file, as a list of removed files does.
awk -v dir="$work/gone" 'BEGIN { for (i = 0; i < 32767; i++) printf "%s/Artist %d/Album/%d 曲のタイトル.mp3\r\n", dir, i % 97, i }' >"$work/full.zul"
# zuk keeps its settings and default list beside itself: one copy per list.
mkdir "$work/empty" "$work/full"
cp "$zuk" "$work/empty/zuk"
cp "$zuk" "$work/full/zuk"
# VLC's home, made anew for each of its runs, and its cache (Mesa's compiled shaders), kept
# through the run as zuk's and mpv's are in the caller's home.
mkdir -m 755 "$work/vlc"
mkdir -m 700 "$work/vlc/cache"
[ "$(id -u)" != 0 ] || chown nobody:nogroup "$work/vlc" "$work/vlc/cache"

run_all() {
  # bash -c starts without the options of this script: a failed run (the stopwatch's status
  # before the tag's) must end the rounds, not drop out of the medians.
  set -euo pipefail
  local mpv=(mpv --no-config --gpu-sw=yes --vo=gpu --ao=null --hwdec=no --osc=no --osd-level=0 --really-quiet)
  # VLC with its Qt interface, asking nothing at its first start, showing no title over the
  # picture (the first frame would not be of one colour), fetching no tags from the network and
  # staying paused on the last frame at the end (as mpv --keep-open). setpriv and env exec in
  # place: the stopwatch reads VLC's own process.
  local vlc=(env HOME="$work/vlc/home" XDG_CONFIG_HOME="$work/vlc/home/config"
    XDG_DATA_HOME="$work/vlc/home/data" XDG_RUNTIME_DIR="$work/vlc/home/run" XDG_CACHE_HOME="$work/vlc/cache"
    vlc -I qt --no-qt-privacy-ask --ignore-config --no-qt-recentplay --no-metadata-network-access
    --no-video-title-show --aout=adummy --avcodec-hw=none --play-and-pause)
  if [ "$(id -u)" = 0 ]; then
    # nobody cannot read the caller's cookie of the display: it gets a copy of its own (none on
    # the virtual display, which takes any local client). xhost +si:localuser:nobody is no
    # way around it: an Xvfb started with -auth ignores that entry.
    xauth extract "$work/vlc/xauth" "$DISPLAY" >/dev/null 2>&1 || true
    [ ! -e "$work/vlc/xauth" ] || chown nobody:nogroup "$work/vlc/xauth"
    vlc=(setpriv --reuid=nobody --regid=nogroup --clear-groups -- env XAUTHORITY="$work/vlc/xauth" "${vlc[@]}")
  fi
  # Each run starts from the same files: no settings, the list as given.
  fresh() { rm -f "$work"/empty/zuk.ini "$work"/empty/zuk.zul "$work"/full/zuk.ini; cp "$work/full.zul" "$work/full/zuk.zul"; }
  vfresh() {
    rm -rf "$work/vlc/home"
    mkdir -m 700 "$work/vlc/home"
    [ "$(id -u)" != 0 ] || chown nobody:nogroup "$work/vlc/home"
  }
  tag() { sed "s/^/$1 /"; }
  for _ in $(seq "$rounds"); do
    # zuk's window and the bare one come within 30-50 ms, where one start's noise is as large
    # as the differences looked for (the full list against the empty one): three starts of
    # each a round.
    for _ in 1 2 3; do
      fresh; "$watch" --mark 1000 --key ctrl+x -- "$work/empty/zuk" | tag zuk-empty
      fresh; "$watch" --mark 1000 -- "$work/full/zuk" | tag zuk-full
      "$watch" --mark 1000 --key ctrl+x -- "$bare" | tag bare
    done
    "$watch" --mark 1000 --key q -- "${mpv[@]}" --idle --force-window=yes | tag mpv-idle
    vfresh; "$watch" --mark 1000 --key ctrl+q -- "${vlc[@]}" | tag vlc-idle
    fresh; "$watch" --frame "$colour" --mark 1500 --key ctrl+x -- "$work/empty/zuk" "$work/clip.mp4" | tag zuk-play
    "$watch" --frame "$colour" --mark 1500 --key q -- "${mpv[@]}" "$work/clip.mp4" | tag mpv-play
    vfresh; "$watch" --frame "$colour" --mark 1500 --key ctrl+q -- "${vlc[@]}" "$work/clip.mp4" | tag vlc-play
    # Music: mpv without video has no window to wait for; it is read after as long.
    fresh; "$watch" --mark 3000 --key ctrl+x -- "$work/empty/zuk" "$work/song.mp3" | tag zuk-music
    "${mpv[@]}" --no-video "$work/song.mp3" &
    sleep 3
    echo "mark=3000 rss_kb=$(awk '/^VmRSS:/ { print $2 }' "/proc/$!/status")" | tag mpv-music
    kill "$!"
    wait "$!" || true
    vfresh; "$watch" --mark 3000 --key ctrl+q -- "${vlc[@]}" "$work/song.mp3" | tag vlc-music
    # The short clip played to its end; zuk repeats a list by default: its list repeat box (at
    # 10, 354 of the window) is clicked off first.
    fresh; "$watch" --frame "$colour" --mark 0,click:10:354 --mark 3000 --key ctrl+x -- \
      "$work/empty/zuk" "$work/short.mp4" | tag zuk-ended
    "$watch" --frame "$colour" --mark 3000 --key q -- "${mpv[@]}" --keep-open=yes "$work/short.mp4" | tag mpv-ended
    vfresh; "$watch" --frame "$colour" --mark 3000 --key ctrl+q -- "${vlc[@]}" "$work/short.mp4" | tag vlc-ended
  done
  # The long runs once each: memory over a whole clip, and idle time.
  fresh; "$watch" --frame "$colour" --mark 0,click:10:354 --mark 5000 --mark 11000,ctrl+l --mark 31000 --key ctrl+x -- \
    "$work/empty/zuk" "$work/clip.mp4" | tag zuk-long
  "$watch" --frame "$colour" --mark 5000 --mark 11000 --key q -- "${mpv[@]}" --keep-open=yes "$work/clip.mp4" | tag mpv-long
  vfresh; "$watch" --frame "$colour" --mark 5000 --mark 11000 --key ctrl+q -- "${vlc[@]}" "$work/clip.mp4" | tag vlc-long
  fresh; "$watch" --mark 1000 --mark 21000 -- "$work/empty/zuk" | tag zuk-idle
}
export -f run_all
export watch work rounds colour bare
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
mb_over() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f", (a - b) / 1024 }'; }
missed=0
goal() { # text value limit: prints and records whether value <= limit
  local ok=yes
  awk -v v="$2" -v l="$3" 'BEGIN { exit !(v <= l) }' || { ok=MISSED; missed=1; }
  printf '  %-58s %10s (goal: at most %s) %s\n' "$1" "$2" "$3" "$ok"
}
# The figures of the table by program and figure ("zuk,frame"); a program without one prints "-".
declare -A fig
for p in zuk mpv vlc bare; do
  case $p in zuk) idle="zuk-empty" ;; bare) idle="bare" ;; *) idle="$p-idle" ;; esac
  fig[$p,win]=$(median "$idle" window_ms)
  fig[$p,rss]=$(median "$idle" rss_kb@1000)
  fig[$p,qidle]=$(median "$idle" quit_ms)
  [ "$p" = bare ] && continue
  fig[$p,wclip]=$(median "$p-play" window_ms)
  fig[$p,frame]=$(median "$p-play" frame_ms)
  fig[$p,video]=$(median "$p-play" rss_kb@1500)
  fig[$p,qplay]=$(median "$p-play" quit_ms)
  fig[$p,music]=$(median "$p-music" rss_kb@3000)
  fig[$p,qend]=$(median "$p-ended" quit_ms)
  fig[$p,peak]=$(median "$p-long" peak_kb@5000)
  fig[$p,end]=$(median "$p-long" rss_kb@11000)
done
# The bare window opens no clip: its one window time is the floor of both window rows.
fig[bare,wclip]=${fig[bare,win]}
row() { # text figure
  printf '  %-40s zuk %9s  mpv %9s  VLC %9s  bare %9s\n' "$1:" "${fig[zuk,$2]}" "${fig[mpv,$2]}" \
    "${fig[vlc,$2]}" "${fig[bare,$2]:--}"
}
ratio_of() { ratio "${fig[$1,$3]}" "${fig[$2,$3]}"; }  # zuk mpv frame: zuk's over mpv's
mb_over_of() { mb_over "${fig[$1,$3]}" "${fig[$2,$3]}"; }

printf 'zuk against mpv, VLC and a bare Qt window, median of %s rounds (ms; memory in KB)\n' "$rounds"
row "start to window, no file (mpv idle)" win
row "start to window, with the clip" wclip
row "start to first frame" frame
row "memory, nothing open (mpv idle)" rss
row "memory, playing an MP3 (mpv: no video)" music
row "memory, playing a 640x360 video" video
row "quit, nothing open" qidle
row "quit while playing" qplay
row "quit after the clip ended" qend
row "peak memory over the clip" peak
row "memory after the clip ended" end
goal "zuk / bare window, start to window (no file)" "$(ratio_of zuk bare win)" 2.0
goal "zuk / bare window, start to window (with the clip)" "$(ratio_of zuk bare wclip)" 2.0
goal "zuk / mpv, start to first frame" "$(ratio_of zuk mpv frame)" 0.9
goal "zuk - VLC, nothing open (MB)" "$(mb_over_of zuk vlc rss)" 0
goal "zuk - mpv without video, playing an MP3 (MB)" "$(mb_over_of zuk mpv music)" 15
goal "zuk - VLC, playing an MP3 (MB)" "$(mb_over_of zuk vlc music)" 0
goal "zuk - VLC, playing a 640x360 video (MB)" "$(mb_over_of zuk vlc video)" 0
goal "zuk - mpv, peak while playing (MB)" "$(mb_over_of zuk mpv peak)" 15
goal "zuk - mpv, after the clip ended (MB)" "$(mb_over_of zuk mpv end)" 15
goal "zuk / mpv, quit with nothing open" "$(ratio_of zuk mpv qidle)" 1.0
goal "zuk / mpv, quit while playing" "$(ratio_of zuk mpv qplay)" 1.0
goal "zuk / mpv, quit after the clip ended" "$(ratio_of zuk mpv qend)" 1.0

ze=$(median zuk-empty window_ms); zf=$(median zuk-full window_ms)
zec=$(median zuk-empty window_cpu_ms); zfc=$(median zuk-full window_cpu_ms)
erss=$(median zuk-empty rss_kb@1000); frss=$(median zuk-full rss_kb@1000)
printf 'zuk with an empty list against a full one (ms; CPU in ms of CPU time; memory in KB)\n'
printf '  start to window, empty list:     zuk %8s   CPU %8s   memory %8s\n' "$ze" "$zec" "$erss"
printf '  start to window, 32,767 entries: zuk %8s   CPU %8s   memory %8s\n' "$zf" "$zfc" "$frss"
goal "full list / empty list, start to window" "$(ratio "$zf" "$ze")" 1.2
goal "full list / empty list, CPU to window" "$(ratio "$zfc" "$zec")" 1.2
goal "full list - empty list (MB)" "$(mb_over "$frss" "$erss")" 10
goal "idle CPU over 20 s, nothing open (%)" "$(median zuk-idle cpu_percent@21000)" 0.2
goal "idle CPU over 20 s, clip ended, list shown (%)" "$(median zuk-long cpu_percent@31000)" 1
[ "$missed" = 0 ] || { echo "player_session: GOAL MISSED" >&2; exit 1; }
