#!/usr/bin/env bash
# Runs a command with an X display: the caller's own when there is one, otherwise a virtual
# Xvfb display that lives as long as the command. On that virtual display a window manager
# (openbox) frames the windows as a desktop does, unless ZUK_WINDOW_MANAGER=none.
set -euo pipefail

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$@"
fi

# Xvfb picks a free display number itself and writes it once it takes connections; choosing a
# number here would race with other Xvfb servers starting at the same time.
number_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
xvfb_pid=$!
wm_pid=""
trap 'kill $wm_pid "$xvfb_pid" 2>/dev/null || true; rm -f "$number_file"' EXIT
# A loaded machine can take many seconds to start the server.
for _ in $(seq 600); do
  [ -s "$number_file" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || { echo "with-display: Xvfb did not start" >&2; exit 1; }
  sleep 0.1
done
[ -s "$number_file" ] || { echo "with-display: Xvfb did not start in 60 s" >&2; exit 1; }
export DISPLAY=":$(tr -d '[:space:]' <"$number_file")"
# wm_running: the window manager has taken over the screen (it names its check window on the
# root window once it manages windows).
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
if [ "${ZUK_WINDOW_MANAGER:-openbox}" != none ]; then
  command -v openbox >/dev/null || { echo "with-display: openbox is missing (scripts/install-deps.sh installs it)" >&2; exit 1; }
  openbox --sm-disable >/dev/null 2>&1 &
  wm_pid=$!
  # Windows mapped before the window manager has taken over the screen would go unframed; a
  # loaded machine can take many seconds to start it.
  for _ in $(seq 600); do
    wm_running && break
    kill -0 "$wm_pid" 2>/dev/null || { echo "with-display: openbox ended at its start" >&2; exit 1; }
    sleep 0.1
  done
  wm_running || { echo "with-display: openbox did not take over $DISPLAY in 60 s" >&2; exit 1; }
fi
[ -n "${ZUK_QUIET_DISPLAY:-}" ] || echo "no display found: running on the virtual X display $DISPLAY (Xvfb)" >&2
"$@"
