#!/usr/bin/env bash
# zuk ends by every way out a user takes while its list and remote windows are restored shown:
# Ctrl+X and ファイル→終了 in the main window (also after the focus was in the list window), the
# window manager's close (Alt+F4, as the title bar's close button) and SIGTERM (a log-out). Each
# ends the process within a few seconds and writes "zuk.ini" with both windows still marked
# shown, so that they come back, and the default playlist "zuk.zul". In the list window Ctrl+X
# is the list's own "select none" and ends nothing.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
require_window_manager
new_app "$1"

# start_restored: zuk with settings that show both windows and a playlist of one entry, whose
# bare LF ending zuk writes back as CRLF (so a written list tells itself from the one left
# alone); sets pid, main and list.
start_restored() {
  printf '"mnuSetListshow.Checked",#TRUE#\r\n"mnuSetRemote.Checked",#TRUE#\r\n' >"$app/zuk.ini"
  printf '/m/a.avi\n' >"$app/zuk.zul"
  start_zuk
  list=$(wait_window '^Tavrin MediaPlayer - List$' "$pid") || fail "the list window was not restored"
  wait_window 'ﾘﾓｺﾝ$' "$pid" >/dev/null || fail "the remote window was not restored"
}

# expect_saved WAY: the settings hold both windows shown and more than the two lines given at
# start, and the playlist was written.
expect_saved() {
  local ini
  ini=$(tr -d '\r' <"$app/zuk.ini")
  grep -qxF '"mnuSetListshow.Checked",#TRUE#' <<<"$ini" && grep -qxF '"mnuSetRemote.Checked",#TRUE#' <<<"$ini" ||
    fail "$1: zuk.ini does not keep both windows shown: $ini"
  grep -qF '"Slider1.Value"' <<<"$ini" || fail "$1: zuk.ini was not written: $ini"
  expect_file "$app/zuk.zul" '/m/a.avi\r\n' "$1: the playlist"
}

# end_by WAY: ends zuk one way; fails unless the process is gone within 5 s (a few tries for
# the key presses, which a window that has just appeared may miss); sets took to the time it
# took, in milliseconds.
end_by() {
  local status=124 start
  start=$(date +%s%N)
  for _ in $(seq 5); do
    case "$1" in
      ctrl+x) focus "$main" && xdotool key ctrl+x ;;
      # (raised first: a restored window may lie over the main window's menu bar)
      menu)
        xdotool windowactivate --sync "$main" 2>/dev/null || true
        xdotool mousemove --window "$main" 20 10 click 1 && sleep 0.5 && xdotool key x
        ;;
      alt+f4) focus "$main" && xdotool key alt+F4 ;;
      sigterm) kill -TERM "$pid" ;;
    esac
    status=0
    wait_exit "$pid" 5 || status=$?
    [ "$status" = 124 ] || break
  done
  if [ "$status" != 0 ]; then
    kill -9 "$pid" 2>/dev/null || true
    cat "$work/zuk.log" >&2
    fail "$1: zuk did not end well (status $status)"
  fi
  took=$(( ($(date +%s%N) - start) / 1000000 ))
}

for way in ctrl+x menu alt+f4 sigterm; do
  start_restored
  end_by "$way"
  expect_saved "$way"
  echo "$way: ended in $took ms, settings and playlist saved"
done

# With the focus in the list window, Ctrl+X is the list's "select none" and ends nothing.
# Shown by the list's own keys around it: Ctrl+W selects every entry, Ctrl+X none, Ctrl+C
# inverts the selection (every entry again) and Ctrl+M deletes the selected entries. Only when
# every key reached the list window and Ctrl+X selected none is the list empty when the main
# window's menu item then ends zuk (had Ctrl+X ended zuk, it would have saved the entry).
start_restored
focus "$list" || fail "the list window did not get the focus"
xdotool key ctrl+w ctrl+x ctrl+c ctrl+m
has_focus "$list" || fail "the list window lost the focus to $(xdotool getwindowfocus)"
end_by menu
expect_file "$app/zuk.zul" '' "Ctrl+W, Ctrl+X, Ctrl+C and Ctrl+M in the list window, then ファイル→終了: the playlist"
