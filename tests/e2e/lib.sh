# Helpers for the end-to-end scripts: start a program from a copy in a folder, find its window,
# act on it with xdotool, end it. Needs DISPLAY (./test.sh runs ctest under Xvfb).

fail() { echo "FAIL: $*" >&2; exit 1; }

# wait_until SECONDS COMMAND...: runs the command every tenth of a second until it succeeds
# (true) or the seconds pass (false).
# The seconds are counted on the clock: a slow command (a capture of the screen) gets fewer tries.
wait_until() {
  local end=$((${EPOCHREALTIME/./} + $1 * 1000000))
  shift
  while true; do
    "$@" && return 0
    ((${EPOCHREALTIME/./} < end)) || return 1
    sleep 0.1
  done
}

# eventually EXPECTED COMMAND...: runs the command until it prints EXPECTED (20 s at most);
# fails with what it printed last and zuk's log otherwise.
eventually() {
  local expected=$1 got=""
  shift
  for _ in $(seq 200); do
    got=$("$@" 2>/dev/null) || true
    [ "$got" = "$expected" ] && return 0
    sleep 0.1
  done
  cat "$work/zuk.log" >&2
  fail "'$*' gave [$got], expected [$expected]"
}

# settled COMMAND...: what the command prints once it prints something (30 s at most).
settled() {
  local out
  for _ in $(seq 300); do
    out=$("$@" 2>/dev/null) && [ -n "$out" ] && { echo "$out"; return 0; }
    sleep 0.1
  done
}

# expect_file FILE EXPECTED_BYTES MESSAGE
expect_file() {
  local actual
  actual=$(od -An -c "$1" 2>/dev/null || echo "<missing>")
  local expected
  expected=$(printf '%b' "$2" | od -An -c)
  [ "$actual" = "$expected" ] || fail "$3: $1 holds [$actual], expected [$expected]"
}

# wait_window NAME_REGEX [PID] [SECONDS]: prints the id of the first visible window whose name
# matches (of that process only, when PID is given and not empty: a window another test left
# behind may match too), waiting up to SECONDS (default 30: a loaded machine starts slowly).
# --all: xdotool joins --pid and --name with "or" by default, which gives any window of the
# process (the list window, when zuk restores it shown, is found before the main window).
wait_window() {
  local id="" of_pid=()
  [ -n "${2:-}" ] && of_pid=(--all --pid "$2")
  for _ in $(seq $((${3:-30} * 10))); do
    id=$(xdotool search --onlyvisible "${of_pid[@]}" --name "$1" 2>/dev/null | head -n 1) || true
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# wait_exit PID [SECONDS]: waits for the process to end (default 20 s); gives its exit status.
wait_exit() {
  for _ in $(seq $(( ${2:-20} * 10 ))); do
    kill -0 "$1" 2>/dev/null || { wait "$1"; return $?; }
    sleep 0.1
  done
  return 124
}

# press_until_exit PID WINDOW KEYS: focuses the window and presses the keys until the process
# ends (a window that has just appeared may not take keys yet); fails after 20 s.
press_until_exit() {
  local status
  for _ in $(seq 10); do
    focus "$2" || true
    xdotool key "$3"
    wait_exit "$1" 2 && return 0
    status=$?
    [ "$status" = 124 ] || return "$status"
  done
  kill -9 "$1" 2>/dev/null
  fail "process $1 did not end"
}

# focus WINDOW: gives the window the keyboard focus through the window manager (which raises
# it, as a click on it would) and waits until it has it; false when it has not within 10 s or
# is no longer on screen (a window closing as the program ends). The request is sent again
# each second: a window manager may pass over one that reaches it while it is busy.
focus() {
  local end=$((SECONDS + 10)) asked=-1
  while [ "$SECONDS" -lt "$end" ]; do
    if [ "$asked" != "$SECONDS" ]; then
      xdotool windowactivate "$1" 2>/dev/null || true
      asked=$SECONDS
    fi
    has_focus "$1" && return 0
    xwininfo -id "$1" 2>/dev/null | grep -q IsViewable || break
    sleep 0.1
  done
  local focused
  focused=$(xdotool getwindowfocus 2>/dev/null || true)
  echo "focus: window $1 ($(window_name "$1")) did not get the keyboard focus;" \
    "window ${focused:-none} ($(window_name "$focused")) has it" >&2
  return 1
}
has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }

# new_app ZUK_BINARY: a folder of its own for one test with a copy of zuk in "$app", a private
# runtime folder and configuration folder; removed at the end unless KEEP_WORK is set.
new_app() {
  work=$(mktemp -d)
  trap '[ -n "${KEEP_WORK:-}" ] || rm -rf "$work"' EXIT
  chmod 755 "$work"
  app="$work/app"
  mkdir "$app"
  cp "$1" "$app/zuk"
  export XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
}

# new_bindra_app BINDRA_BINARY ZUK_BINARY: new_app with bindra beside zuk and a private data
# folder ($XDG_DATA_HOME), where bindra puts zuk's desktop entry.
new_bindra_app() {
  new_app "$2"
  cp "$1" "$app/bindra"
  export XDG_DATA_HOME="$work/data"
}

# window_name WINDOW: the window's title, or nothing when it is gone.
window_name() { xdotool getwindowname "$1" 2>/dev/null || true; }

# press_until_window WINDOW KEYS TITLE_REGEX: focuses the window and presses the keys until a
# window whose name matches shows (the first keys may come before the window takes them);
# prints its id, or fails after ten tries of 5 s.
press_until_window() {
  local shown
  for _ in $(seq 10); do
    focus "$1" || true
    xdotool key "$2"
    shown=$(wait_window "$3" "" 5) && { echo "$shown"; return 0; }
  done
  return 1
}

# tone FILE SECONDS [ffmpeg options...]: a sine tone.
tone() {
  local file=$1 seconds=$2
  shift 2
  ffmpeg -loglevel error -y -f lavfi -i "sine=frequency=440:duration=$seconds" "$@" "$file"
}

# start_zuk ARGS...: starts "$app/zuk" (see new_app), its output going to "$work/zuk.log", and
# sets pid and main (its window, found by its first title).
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

# in_session_bus "$0" "$@": runs the calling script again inside a session bus of its own
# (dbus-run-session), which ends with it; does nothing when already inside.
in_session_bus() {
  [ -n "${ZUK_OWN_SESSION_BUS:-}" ] && return 0
  ZUK_OWN_SESSION_BUS=1 exec dbus-run-session -- "$@"
}

# pictures_differ A B [WxH+X+Y]: true when the two pictures (or the given part of each) differ
# in any pixel, false when they are the same; fails the test when they cannot be compared (a
# missing file, pictures of other sizes), so that an error never passes for a change.
pictures_differ() {
  local out status=0 part=${3:+[$3]}
  out=$(compare -metric AE "$1$part" "$2$part" null: 2>&1) || status=$?
  case "$status" in
    0) return 1 ;;
    1) return 0 ;;
    *) fail "cannot compare $1 and $2: $out" ;;
  esac
}

# frame_extents WINDOW: the left, right, top and bottom borders (pixels) that the window
# manager draws around the window, "0 0 0 0" when none frames it.
frame_extents() {
  local e
  e=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ,)
  echo "${e:-0 0 0 0}"
}

# outer_size WINDOW: "WIDTH HEIGHT" of the window with its frame, in pixels.
outer_size() {
  local l r t b geometry
  read -r l r t b < <(frame_extents "$1")
  geometry=$(xwininfo -id "$1" | sed -n 's/^ *\(Width\|Height\): *//p' | tr '\n' ' ')
  read -r w h <<<"$geometry"
  echo "$((w + l + r)) $((h + t + b))"
}

# expect_outer_size WINDOW WIDTH HEIGHT MESSAGE [SLACK]: the outer size is that (pixels, SLACK
# either way, default 1 for the rounding of twips), waiting up to 10 s for the window manager
# and the program to settle.
expect_outer_size() {
  local size w h slack=${5:-1}
  for _ in $(seq 100); do
    size=$(outer_size "$1")
    read -r w h <<<"$size"
    (( w >= $2 - slack && w <= $2 + slack && h >= $3 - slack && h <= $3 + slack )) && return 0
    sleep 0.1
  done
  fail "$4: the window is $size with its frame, expected $2 $3"
}

# screen_place WINDOW: where the window is on the screen, as an ImageMagick crop (WxH+X+Y).
screen_place() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
    /^ *Width/ { w = $NF } /^ *Height/ { h = $NF } END { printf "%dx%d+%d+%d", w, h, x, y }'
}

# full_screen_window: prints the id of zuk's ($pid's) window that the window manager shows full
# screen; false when there is none.
full_screen_window() {
  local w
  for w in $(xdotool search --all --onlyvisible --pid "$pid" --name '' 2>/dev/null); do
    xprop -id "$w" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_FULLSCREEN && { echo "$w"; return 0; }
  done
  return 1
}

# require_window_manager: fails unless a window manager runs on the display (the outer sizes
# measured would otherwise be the bare windows').
require_window_manager() {
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' ||
    fail "no window manager runs on $DISPLAY"
}

# shot NAME: a picture of the whole screen as NAME.png in the folder ZUK_SHOTS names, if any.
shot() {
  if [ -n "${ZUK_SHOTS:-}" ]; then import -window root "$ZUK_SHOTS/$1.png"; fi
}

# mpris_get PROPERTY: a property of the player interface of zuk's media controls on the session
# bus (org.mpris.MediaPlayer2.zuk), as its last word: "Playing", a number; nothing when no zuk
# is on the bus.
mpris_get() {
  dbus-send --session --print-reply=literal --dest=org.mpris.MediaPlayer2.zuk /org/mpris/MediaPlayer2 \
    org.freedesktop.DBus.Properties.Get string:org.mpris.MediaPlayer2.Player "string:$1" 2>/dev/null |
    awk '{ print $NF }'
}

# mpris_owner: the process id of the zuk that holds the name org.mpris.MediaPlayer2.zuk.
mpris_owner() {
  dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.GetConnectionUnixProcessID string:org.mpris.MediaPlayer2.zuk 2>/dev/null |
    awk '{ print $NF }'
}

# wait_playing SECONDS [PID]: waits until zuk plays for real, as the desktop's media controls
# see it: PlaybackStatus "Playing" with a Position (microseconds) past SECONDS (a decimal) and
# past the position read just before, so that a position standing still never passes. With PID,
# the name on the bus must be that process's (a zuk left over would answer otherwise). The
# window title proves nothing here: it changes with every open state, a failed open included.
# Gives up after 30 s (sanitizers on a loaded machine start slowly), saying what it saw, and
# returns 1. Needs a session bus (in_session_bus).
wait_playing() {
  local past before="" status="" position="" owner="" end=$((SECONDS + 30))
  past=$(awk -v s="$1" 'BEGIN { printf "%d", s * 1000000 }')
  while [ "$SECONDS" -lt "$end" ]; do
    [ -z "${2:-}" ] || owner=$(mpris_owner)
    if [ -z "${2:-}" ] || [ "$owner" = "$2" ]; then
      status=$(mpris_get PlaybackStatus)
      position=$(mpris_get Position)
      if [[ $position =~ ^[0-9]+$ ]]; then
        [ "$status" = Playing ] && [ "$position" -gt "$past" ] && [ -n "$before" ] &&
          [ "$position" -gt "$before" ] && return 0
        before=$position
      fi
    fi
    sleep 0.1
  done
  local held=""
  [ -z "${2:-}" ] || [ "$owner" = "$2" ] || held=", the name held by [$owner], not by $2"
  echo "zuk did not play past $1 s: status [$status], position [$position] us, before it [$before]$held" >&2
  return 1
}

# stays_in_section START END JUMPS: watches zuk's position (microseconds, over MPRIS) until it has
# jumped back JUMPS times, each jump the end of a pass, and sets lowest and highest to the lowest
# and highest position read. Fails when a reading lies further than the slack outside START and
# END (microseconds), or after 20 s. The slack is the sound output's buffer, which the engine's
# position counts from the sound already queued and which a pass's end leaves to play out (0.2 to
# 0.3 s here, 0.4 s seen right after the jump back on a busy machine), and a loaded machine's
# delay in taking a key. A pass that ran on or a jump to the file's start lies seconds outside.
stays_in_section() {
  local start=$1 end=$2 slack=500000 jumps=0 last=$2 now
  lowest=$2 highest=0
  local deadline=$((SECONDS + 20))
  while [ "$jumps" -lt "$3" ]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "only $jumps passes in 20 s (last position ${last} us)"
    now=$(mpris_get Position)
    [[ $now =~ ^[0-9]+$ ]] || fail "no position over MPRIS: [$now]"
    ((now >= start - slack && now <= end + slack)) ||
      fail "played at $now us, outside the section from $start to $end us"
    ((now < last - 500000)) && jumps=$((jumps + 1))
    ((now < lowest)) && lowest=$now
    ((now > highest)) && highest=$now
    last=$now
    sleep 0.05
  done
}
