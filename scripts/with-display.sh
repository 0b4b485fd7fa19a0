#!/usr/bin/env bash
# Runs a command with an X display: the caller's own when there is one, otherwise a virtual
# Xvfb display that lives as long as the command. On that virtual display a window manager
# (openbox) frames the windows as a desktop does, unless ZUK_WINDOW_MANAGER=none.
set -euo pipefail

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$@"
fi

display_number=$(( 90 + RANDOM % 400 ))
while [ -e "/tmp/.X${display_number}-lock" ]; do display_number=$(( display_number + 1 )); done
Xvfb ":${display_number}" -screen 0 1280x1024x24 -dpi 96 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
wm_pid=""
trap 'kill $wm_pid "$xvfb_pid" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  [ -e "/tmp/.X11-unix/X${display_number}" ] && break
  sleep 0.1
done
export DISPLAY=":${display_number}"
if [ "${ZUK_WINDOW_MANAGER:-openbox}" != none ] && command -v openbox >/dev/null; then
  openbox --sm-disable >/dev/null 2>&1 &
  wm_pid=$!
  # Windows mapped before the window manager has taken over the screen would go unframed.
  for _ in $(seq 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
  done
fi
[ -n "${ZUK_QUIET_DISPLAY:-}" ] || echo "no display found: running on the virtual X display $DISPLAY (Xvfb)" >&2
"$@"
