#!/usr/bin/env bash
# The installed programs as an ordinary user (nobody, with a home in the work folder) would
# start them: /usr/bin/zuk plays a clip given on its command line (the window is titled with
# it) and keeps its settings in ~/.config/zuk/; /usr/bin/bindra shows its dialog. Needs
# DISPLAY and root (to become that user); called by install_test.sh with its work folder.
set -euo pipefail
source "$(dirname "$0")/../e2e/lib.sh"
work=$1
home="$work/home"
runtime="$work/runtime"
mkdir -p "$home" "$work/media"
mkdir -m 700 "$runtime"
chown nobody:nogroup "$home" "$runtime"

clip="$work/media/clip.mp4"
ffmpeg -loglevel error -y -f lavfi -i testsrc=size=320x240:rate=25:duration=20 \
  -f lavfi -i sine=frequency=440:duration=20 -pix_fmt yuv420p -shortest "$clip"
chmod 644 "$clip"

# "${as_user[@]}" PROGRAM ARGS... runs it as nobody with a clean environment. A command, not a
# function: started with & it is one process from env to the program (env and setpriv exec), so
# $! is the program's pid, which wait_window looks for; a function would run in a shell of its own.
as_user=(env -i PATH=/usr/bin:/bin HOME="$home" LANG=C.UTF-8 DISPLAY="$DISPLAY"
  XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=xcb setpriv --reuid=nobody --regid=nogroup
  --clear-groups)

"${as_user[@]}" /usr/bin/zuk "$clip" >"$work/zuk.log" 2>&1 &
pid=$!
main=$(wait_window 'Tavrin MediaPlayer$' "$pid") || { cat "$work/zuk.log" >&2; fail "no window of zuk"; }
title="$clip - Tavrin MediaPlayer"
for _ in $(seq 200); do
  [ "$(window_name "$main")" = "$title" ] && break
  sleep 0.1
done
[ "$(window_name "$main")" = "$title" ] || fail "zuk's title is [$(window_name "$main")], expected [$title]"
press_until_exit "$pid" "$main" ctrl+x || { cat "$work/zuk.log" >&2; fail "zuk failed"; }
[ -f "$home/.config/zuk/zuk.ini" ] || fail "zuk kept no settings in ~/.config/zuk/"
echo "zuk played $clip and kept its settings in ~/.config/zuk/"

"${as_user[@]}" /usr/bin/bindra >"$work/bindra.log" 2>&1 &
pid=$!
window=$(wait_window '^TavrinMediaPlayerの関連付け$' "$pid") || { cat "$work/bindra.log" >&2; fail "no dialog of bindra"; }
press_until_exit "$pid" "$window" Escape || { cat "$work/bindra.log" >&2; fail "bindra failed"; }
echo "bindra showed its dialog"
