#!/usr/bin/env bash
# A kill that comes while zuk is still starting ends it as its quit command does: status 0 and
# its settings saved, not the signal's own end (status 143) with nothing saved. zuk reaches the
# X server through a display that holds its connection (tests/e2e/held_display.py) until the
# kill has been sent, so the kill lands at the same early point of the start on every run.
set -euo pipefail
here=$(dirname "$0")
source "$here/lib.sh"
new_app "$1"

gate="$work/gate" held="$work/held" number_file="$work/display"
python3 "$here/held_display.py" "$DISPLAY" "$gate" "$held" "$number_file" &
relay=$!
trap 'kill $relay 2>/dev/null || true; [ -n "${KEEP_WORK:-}" ] || rm -rf "$work"' EXIT
wait_until 10 test -s "$number_file" || fail "the holding display did not start"

DISPLAY=$(cat "$number_file") "$app/zuk" >"$work/zuk.log" 2>&1 &
pid=$!
wait_until 60 test -e "$held" || { cat "$work/zuk.log" >&2; fail "zuk never opened its display"; }
kill -TERM "$pid"
touch "$gate"
status=0
wait_exit "$pid" 60 || status=$?
[ "$status" = 0 ] || { cat "$work/zuk.log" >&2; fail "a kill during the start ended zuk with status $status"; }
[ -s "$app/zuk.ini" ] || fail "a kill during the start saved no zuk.ini"
echo "a kill during the start: status 0, zuk.ini saved"
