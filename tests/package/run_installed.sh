#!/usr/bin/env bash
# The installed programs as an ordinary user (nobody, with a home in the work folder) would
# start them: /usr/bin/zuk plays a clip given on its command line (the window is titled with
# it, and its media controls on the user's session bus report it playing) and keeps its
# settings in ~/.config/zuk/; /usr/bin/bindra shows its dialog. Needs DISPLAY and root (to
# become that user); called by install_test.sh with its work folder.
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

# The user's session bus: a bus daemon of that user's, at a socket in the user's runtime folder.
# A session bus lets in its own user only; this script asks it as root, which the configuration
# lets in beside (the socket's folder keeps everyone else out).
cat >"$work/bus.conf" <<'EOF'
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <include>/usr/share/dbus-1/session.conf</include>
  <policy context="default">
    <allow user="root"/>
  </policy>
</busconfig>
EOF
chmod 644 "$work/bus.conf"
export DBUS_SESSION_BUS_ADDRESS="unix:path=$runtime/bus"
# "${as_user[@]}" PROGRAM ARGS... runs it as nobody with a clean environment. A command, not a
# function: started with & it is one process from env to the program (env and setpriv exec), so
# $! is the program's pid, which wait_window looks for; a function would run in a shell of its own.
as_user=(env -i PATH=/usr/bin:/bin HOME="$home" LANG=C.UTF-8 DISPLAY="$DISPLAY"
  XDG_RUNTIME_DIR="$runtime" DBUS_SESSION_BUS_ADDRESS="$DBUS_SESSION_BUS_ADDRESS"
  QT_QPA_PLATFORM=xcb setpriv --reuid=nobody --regid=nogroup --clear-groups)

"${as_user[@]}" dbus-daemon --config-file="$work/bus.conf" --nofork --nopidfile \
  --address="$DBUS_SESSION_BUS_ADDRESS" >"$work/bus.log" 2>&1 &
bus=$!
trap 'kill "$bus" 2>/dev/null || true' EXIT
for _ in $(seq 100); do
  dbus-send --session --dest=org.freedesktop.DBus /org/freedesktop/DBus org.freedesktop.DBus.Ping \
    2>/dev/null && break
  sleep 0.1
done
dbus-send --session --dest=org.freedesktop.DBus /org/freedesktop/DBus org.freedesktop.DBus.Ping ||
  { cat "$work/bus.log" >&2; fail "the user's session bus did not start"; }

"${as_user[@]}" /usr/bin/zuk "$clip" >"$work/zuk.log" 2>&1 &
pid=$!
main=$(wait_window 'Tavrin MediaPlayer$' "$pid") || { cat "$work/zuk.log" >&2; fail "no window of zuk"; }
title="$clip - Tavrin MediaPlayer"
for _ in $(seq 200); do
  [ "$(window_name "$main")" = "$title" ] && break
  sleep 0.1
done
[ "$(window_name "$main")" = "$title" ] || fail "zuk's title is [$(window_name "$main")], expected [$title]"
wait_playing 1 "$pid" || { cat "$work/zuk.log" >&2; fail "zuk did not play $clip"; }
press_until_exit "$pid" "$main" ctrl+x || { cat "$work/zuk.log" >&2; fail "zuk failed"; }
[ -f "$home/.config/zuk/zuk.ini" ] || fail "zuk kept no settings in ~/.config/zuk/"
echo "zuk played $clip and kept its settings in ~/.config/zuk/"

"${as_user[@]}" /usr/bin/bindra >"$work/bindra.log" 2>&1 &
pid=$!
window=$(wait_window '^TavrinMediaPlayerの関連付け$' "$pid") || { cat "$work/bindra.log" >&2; fail "no dialog of bindra"; }
press_until_exit "$pid" "$window" Escape || { cat "$work/bindra.log" >&2; fail "bindra failed"; }
echo "bindra showed its dialog"
