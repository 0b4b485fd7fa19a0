#!/usr/bin/env bash
# A long day of list play: zuk plays a list of very short clips (video and sound, 0.1 to 0.3 s),
# dead entries and odd files (zero bytes, random bytes named .mp4, a cut-off clip) with list play
# and list repeat on, until it has opened OPENS media; random play is switched on and off by its
# key (Alt+R in the main window) every 100 opens. An open is a new track on the desktop's media
# controls (MPRIS Metadata over a private session bus, watched with dbus-monitor): the odd files
# count as they are announced while they open, the dead entries are passed over between two
# opens. It reads zuk's resident memory (VmRSS) at every open and its open file descriptors and
# threads (/proc) at every open of the first entry, and prints them per block of opens: the
# first 100, then each tenth of the run. Fails unless the median resident memory of the last
# block is at most 2 MB above that of the first block after the first 100 opens, the usual
# number of descriptors and of threads stays that of the first block, no open came more than
# 10 s after the one before (each such stall is printed), random play showed in the order of the
# entries exactly while it was on, and zuk ended with status 0 at the media controls' Quit. An
# open takes about a second (the list's deferred start waits 1 s): 10,000 take about three hours.
# PACE "next" pauses each file as soon as it plays and asks for the next entry, by the media
# controls' Pause and Next (Next while paused starts its entry at once, paused): files are
# dropped while they load, and 10,000 opens take about 80 minutes. Next walks the list in its
# order whether random play is on or not, so at that pace only the files that fail move on at
# random, and the order is not judged; the key is still pressed and its saved state checked.
#   tests/stress/list_opens.sh [ZUK_BINARY] [OPENS] [PACE]   (default: the release build, 10000, list)
#   tests/stress/list_opens.sh "" 300                        (the release build, 300 opens)
#   tests/stress/list_opens.sh "" 10000 next                 (10,000 opens, one after the other)
# Runs on the caller's display, or on a virtual one (Xvfb with openbox) when there is none.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tests/stress/lib.sh
zuk=$(realpath -m "${1:-build/release/src/zuk}")
opens=${2:-10000}
pace=${3:-list}
[[ $opens =~ ^[0-9]+$ ]] && [ "$opens" -ge 300 ] || { echo "list_opens: OPENS must be a number of at least 300" >&2; exit 2; }
[[ $pace = list || $pace = next ]] || { echo "list_opens: PACE must be list or next" >&2; exit 2; }
stress_inside "${1:-}" "$0" "$zuk" "$opens" "$pace"

baseline_opens=100     # memory growth counts from the block after these
allowed_growth_kb=2048
stall_s=10             # an open later than this after the one before is a stall
stuck_s=120            # no open for this long ends the run
toggle_every=100       # opens between two presses of the random key
step=$(((opens / 10 + 99) / 100 * 100))  # a table row for the first 100 opens, then every step

new_app "$zuk"
monitor=""
cleanup() {
  [ -z "$monitor" ] || kill "$monitor" 2>/dev/null || true
  [ -z "${pid:-}" ] || kill -9 "$pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# The list: its entries numbered in list order, so that an entry's number shows in its URL.
media="$work/media"
mkdir "$media"
video() { # NAME SIZE SECONDS
  ffmpeg -nostdin -loglevel error -f lavfi -i "testsrc2=size=$2:rate=30:duration=$3" \
    -f lavfi -i "sine=frequency=660:duration=$3" -c:v libx264 -pix_fmt yuv420p -c:a aac \
    -movflags +faststart "$media/$1"
}
video 01-clip.mp4 320x180 0.2
tone "$media/02-tone.flac" 0.15
video 04-clip.mkv 640x360 0.3
tone "$media/05-tone.mp3" 0.2
: >"$media/06-zero.mp4"
video 07-clip.mp4 320x240 0.1
tone "$media/09-tone.wav" 0.3
head -c 65536 /dev/urandom >"$media/10-noise.mp4"
tone "$media/11-tone.ogg" 0.1 -c:a libvorbis
video cut.mp4 640x360 0.6
head -c "$(($(stat -c %s "$media/cut.mp4") / 2))" "$media/cut.mp4" >"$media/12-cut.mp4"
rm "$media/cut.mp4"
tone "$media/14-tone.m4a" 0.2
entries=(01-clip.mp4 02-tone.flac 03-gone.mp4 04-clip.mkv 05-tone.mp3 06-zero.mp4 07-clip.mp4
  08-gone.wav 09-tone.wav 10-noise.mp4 11-tone.ogg 12-cut.mp4 13-gone.ogg 14-tone.m4a)
for e in "${entries[@]}"; do printf '%s/%s\r\n' "$media" "$e"; done >"$app/zuk.zul"
# List play on, list repeat on, random off.
printf '"Check1.Value",1\r\n"Check2.Value",1\r\n"Check5.Value",0\r\n' >"$app/zuk.ini"

# Each new track the media controls announce, as "open NUMBER ENTRY MS" (NUMBER: zuk's count of
# opens, ENTRY: the list number in the file's name, MS: the bus's time of the announcement in
# milliseconds, so that the time this script spends on a key press does not pass for a stall),
# and "closed" for an announcement of no track.
events="$work/events"
mkfifo "$events"
# announcements: dbus-monitor's text of the announcements, read line by line (awk would read
# ahead of the pipe and hold the events back).
# A track is announced once both its number and its URL have been read from one signal, in
# whichever order the dictionary holds them.
announcements() {
  local line meta=0 url=0 st=0 n="" ms="" e=""
  while IFS= read -r line; do
    case "$line" in
      *member=PropertiesChanged*)
        meta=0 url=0 st=0 n="" e="" ms=${line#*time=} ms=${ms%% *} ms=${ms/./} ms=$((10#${ms:0:-3})) ;;
      *'string "Metadata"'*) meta=1 ;;
      *'object path "/org/zuk/Track/'*) [ "$meta" = 0 ] || { n=${line##*/} n=${n%\"}; } ;;
      *'NoTrack"'*) [ "$meta" = 0 ] || echo closed ;;
      *'string "xesam:url"'*) url=$meta ;;
      *'string "PlaybackStatus"'*) st=1 ;;
      *'string "Playing"'* | *'string "Paused"'* | *'string "Stopped"'*)
        [ "$st" = 0 ] || { st=${line%\"} st=${st##*\"}; echo "status $st"; st=0; } ;;
      *'string "'*) [ "$url" = 0 ] || { e=${line##*/} e=${e:0:2} url=0; } ;;
    esac
    if [[ $n =~ ^[0-9]+$ && $e =~ ^[0-9][0-9]$ ]]; then
      echo "open $n $e $ms"
      n="" e=""
    fi
  done
}
dbus-monitor --session "type='signal',path='/org/mpris/MediaPlayer2',member='PropertiesChanged'" 2>/dev/null |
  announcements >"$events" &
monitor=$!
exec 3<"$events"

now_ms() { date +%s%3N; }
rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status"; }
fds() { ls -U "/proc/$pid/fd" | wc -l; }
threads() { ls -U "/proc/$pid/task" | wc -l; }

# next_event: reads the next event into $event; false when none came within a second. A read
# that times out keeps what it had of a line (a loaded machine can stop it mid-line), and the
# next read goes on from there: the words of an event never shift.
pending=""
next_event() {
  local part=""
  if IFS= read -r -t 1 -u 3 part; then
    event="$pending$part" pending=""
    return 0
  fi
  pending+="$part"
  return 1
}

start_zuk
# player METHOD: calls a method of the media controls' player interface; false when it failed.
player() {
  dbus-send --session --print-reply --dest=org.mpris.MediaPlayer2.zuk /org/mpris/MediaPlayer2 "org.mpris.MediaPlayer2.Player.$1" >/dev/null 2>&1
}
# The list starts at the media controls' Next (the list's own next entry); a window that has
# just come up may not be on the bus yet.
started() { player Next && next_event; }
wait_until 30 started || { cat "$work/zuk.log" >&2; fail "the list did not start"; }

t0=$(now_ms)
count=0 last_open_ms=$t0 last_entry="" stalls=0 closed=0 stuck=""
random=0 toggles=0 next_toggle=$toggle_every status_now=""
# The figures of each block of opens (the first 100, then STEP each): the resident memory at
# every open; the descriptors and threads at every open of the first entry (a video with sound),
# since the engine's threads and the file being opened come and go with the kind of file and
# the moment of the reading.
block_rss=() block_fds=() block_threads=() block_gap_ms=0 block_from=1 next_row=$baseline_opens
rows=0 base_rss="" base_block="" last_rss="" usual_fds="" usual_threads="" fd_out="" thread_out=""
# Steps from one open to the next and those of them that did not go on to a later entry of the
# list, per stretch between two presses of the random key (even stretches: random off).
stretch_steps=(0) stretch_back=(0)

# spread VALUES...: "LEAST MEDIAN MOST" of whole numbers.
spread() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[1], v[int((NR + 1) / 2)], v[NR] }'; }
# usual VALUES...: the most frequent of whole numbers (the least of equally frequent ones) and
# their range, as "USUAL (LEAST-MOST)"; "-" for none.
usual() {
  [ $# -gt 0 ] || { echo -; return; }
  printf '%s\n' "$@" | sort -n | uniq -c | sort -k1,1nr -k2,2n |
    awk '{ if (NR == 1) u = $2; if (NR == 1 || $2 < lo) lo = $2; if ($2 > hi) hi = $2 } END { printf "%d (%d-%d)", u, lo, hi }'
}
mb() { awk -v kb="$1" 'BEGIN { printf "%.1f", kb / 1024 }'; }

# row: prints the figures of the block that ends here and starts the next one. The medians
# of the blocks after the first 100 opens are what the growth counts: a single reading swings by
# several MB with the file that happens to be open and with the allocator's caches.
row() {
  local rss f t
  read -r -a rss < <(spread "${block_rss[@]}")
  f=$(usual "${block_fds[@]}") t=$(usual "${block_threads[@]}")
  printf '%6d-%-6d %7.1f   %6s %6s %6s   %-11s %-11s %7.1f\n' "$block_from" "$count" \
    "$(awk -v ms=$(($(now_ms) - t0)) 'BEGIN { print ms / 60000 }')" "$(mb "${rss[0]}")" "$(mb "${rss[1]}")" "$(mb "${rss[2]}")" \
    "$f" "$t" "$(awk -v ms="$block_gap_ms" 'BEGIN { print ms / 1000 }')"
  # The usual figures are those of the first block that opened entry 01 (at the next pace the
  # first 100 opens may pass it over).
  if [ -z "$usual_fds" ] && [ "$f" != - ]; then
    usual_fds=${f%% *} usual_threads=${t%% *}
  else
    [ "$f" = - ] || [ "${f%% *}" = "$usual_fds" ] || fd_out="${fd_out:+$fd_out, }${f%% *} up to open $count"
    [ "$t" = - ] || [ "${t%% *}" = "$usual_threads" ] || thread_out="${thread_out:+$thread_out, }${t%% *} up to open $count"
  fi
  if [ "$rows" != 0 ]; then
    [ -n "$base_rss" ] || base_rss=${rss[1]} base_block="$block_from-$count"
    last_rss=${rss[1]}
  fi
  rows=$((rows + 1)) block_rss=() block_fds=() block_threads=() block_gap_ms=0 block_from=$((count + 1))
}

echo "                   RSS MB at each open       at each open of entry 01"
echo "    opens     minutes   least median   most   fds         threads     longest gap s"
while [ "$count" -lt "$opens" ]; do
  if ! next_event; then
    kill -0 "$pid" 2>/dev/null || { cat "$work/zuk.log" >&2; fail "zuk ended after $count opens"; }
    idle_s=$((($(now_ms) - last_open_ms) / 1000))  # the bus's clock is the system's
    if [ "$idle_s" -ge "$stuck_s" ]; then
      stuck="no open for $idle_s s after open $count (entry $last_entry); the media controls say $(mpris_get PlaybackStatus)"
      break
    fi
    continue
  fi
  read -r kind n entry at_ms <<<"$event"
  if [ "$kind" = closed ]; then
    closed=$((closed + 1))
    continue
  fi
  # At the next pace a file that plays is paused, and a paused one left for the next entry, which
  # then opens paused. A clip may end before its pause: its Next waits for the deferred start.
  if [ "$kind" = status ]; then
    status_now=$n
    if [ "$pace" = next ] && [ "$count" -lt "$opens" ]; then
      case "$status_now" in Playing) player Pause || true ;; Paused) player Next || true ;; esac
    fi
    continue
  fi
  [[ $n =~ ^[0-9]+$ ]] && [ "$n" -gt "$count" ] || continue
  gap=$((at_ms - last_open_ms))
  ((gap <= block_gap_ms)) || block_gap_ms=$gap
  if ((gap > stall_s * 1000)); then
    stalls=$((stalls + 1))
    echo "stall: open $n came $(awk -v ms="$gap" 'BEGIN { print ms / 1000 }') s after open $count (entry $last_entry)" >&2
  fi
  if [ -n "$last_entry" ]; then
    stretch_steps[toggles]=$((stretch_steps[toggles] + 1))
    ((10#$entry > 10#$last_entry)) || stretch_back[toggles]=$((stretch_back[toggles] + 1))
  fi
  count=$n last_open_ms=$at_ms last_entry=$entry
  block_rss+=("$(rss_kb)")
  [ "$entry" != 01 ] || block_fds+=("$(fds)") block_threads+=("$(threads)")
  [ "$count" -lt "$next_row" ] || { row; next_row=$(((count / step + 1) * step)); }
  [ "$pace" = list ] || [ "$status_now" != Paused ] || [ "$count" -ge "$opens" ] || player Next || true
  if [ "$count" -ge "$next_toggle" ] && [ "$count" -lt "$opens" ]; then
    focus "$main" || true
    xdotool key alt+r
    random=$((1 - random)) toggles=$((toggles + 1)) next_toggle=$((next_toggle + toggle_every))
    stretch_steps[toggles]=0 stretch_back[toggles]=0
  fi
done
[ ${#block_rss[@]} = 0 ] || row

# Quit: as the desktop's media controls ask for it; zuk saves its settings on the way out.
dbus-send --session --print-reply --dest=org.mpris.MediaPlayer2.zuk /org/mpris/MediaPlayer2 org.mpris.MediaPlayer2.Quit >/dev/null 2>&1 || true
status=0
wait_exit "$pid" 20 || status=$?
[ "$status" != 124 ] || kill -9 "$pid" 2>/dev/null || true
pid=""

# The verdict.
verdict=0
bad() { echo "  FAIL: $*"; verdict=1; }
growth_kb=$((${last_rss:-0} - ${base_rss:-0}))
back_off=0 steps_off=0 back_on=0 steps_on=0
for s in "${!stretch_steps[@]}"; do
  if ((s % 2 == 0)); then
    steps_off=$((steps_off + stretch_steps[s])) back_off=$((back_off + stretch_back[s]))
  else
    steps_on=$((steps_on + stretch_steps[s])) back_on=$((back_on + stretch_back[s]))
  fi
done
echo
echo "list_opens ($pace): $count opens of $opens in $((($(now_ms) - t0) / 60000)) minutes; $closed announcements of no track (files that failed)"
echo "  resident memory (median of a block's opens): $(mb "${base_rss:-0}") MB over opens $base_block, $(mb "${last_rss:-0}") MB over the last block: growth $growth_kb kB (allowed $allowed_growth_kb kB)"
echo "  file descriptors at an open of entry 01: usually $usual_fds in the first block that opened it${fd_out:+; later blocks usually other: $fd_out}"
echo "  threads at an open of entry 01: usually $usual_threads in the first block that opened it${thread_out:+; later blocks usually other: $thread_out}"
echo "  stalls (over $stall_s s from one open to the next): $stalls"
echo "  random off: $steps_off steps, $back_off not to a later entry; random on: $steps_on steps, $back_on not to a later entry; Alt+R pressed $toggles times"
[ -z "$stuck" ] || bad "$stuck"
[ "$count" -ge "$opens" ] || bad "only $count opens"
[ -n "$base_rss" ] || bad "no figures after the first $baseline_opens opens"
[ "$growth_kb" -le "$allowed_growth_kb" ] || bad "resident memory grew by $growth_kb kB after $baseline_opens opens"
[ -z "$fd_out" ] || bad "the file descriptors changed"
[ -z "$thread_out" ] || bad "the threads changed"
[ "$stalls" = 0 ] || bad "$stalls stalls"
[ "$status" = 0 ] || bad "zuk ended with status $status at Quit"
# In list order an open goes on to a later entry except where the list starts over (once a pass
# of the 9 entries that open); at random most of the steps do not. The first step after a press
# may still be the old order's.
for s in "${!stretch_steps[@]}"; do
  [ "$pace" = list ] || break
  n=${stretch_steps[s]} b=${stretch_back[s]}
  if ((s % 2 == 0)); then
    ((b <= n / 9 + 2)) || bad "stretch $s (random off): $b of $n steps not to a later entry"
  else
    ((n < 20 || b * 4 >= n)) || bad "stretch $s (random on): only $b of $n steps not to a later entry"
  fi
done
saved=$(tr -d '\r' <"$app/zuk.ini" | sed -n 's/^"Check5.Value",//p')
[ "$saved" = "$random" ] || bad "zuk saved random play as [$saved], expected $random after $toggles presses"
if [ "$verdict" = 0 ]; then echo "  PASS"; else tail -n 20 "$work/zuk.log" | sed 's/^/  zuk: /'; fi
exit "$verdict"
