#!/usr/bin/env bash
# The menus' Ctrl keys act after a menu was opened from the keyboard and closed with Escape,
# which leaves the keyboard focus on the menu bar; before any file is open, when the main
# window has no other control to take the focus. In the main window and in the list window.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
require_window_manager
new_app "$1"
start_zuk

# The visible windows of zuk; a drop-down menu is one of them while it is open.
windows() { xdotool search --all --onlyvisible --pid "$pid" --name '' 2>/dev/null | wc -l; }
more_windows_than() { [ "$(windows)" -gt "$1" ]; }
windows_are() { [ "$(windows)" -eq "$1" ]; }

# escape_then WINDOW MENU_KEYS CTRL_KEYS TITLE_REGEX: opens a menu of the window with its
# access key, closes it with Escape, then presses the Ctrl keys once: the window they open
# must show.
escape_then() {
  local before
  focus "$1" || fail "window $1 did not take the keyboard focus"
  before=$(windows)
  xdotool key "$2"
  wait_until 10 more_windows_than "$before" || fail "$2 opened no menu in window $1"
  xdotool key Escape
  wait_until 10 windows_are "$before" || fail "Escape did not close the menu of window $1"
  xdotool key "$3"
  wait_window "$4" "$pid" 10 || { cat "$work/zuk.log" >&2; fail "$3 after $2 and Escape opened no window /$4/"; }
}

list=$(escape_then "$main" alt+f ctrl+l '^Tavrin MediaPlayer - List$')
escape_then "$main" alt+s ctrl+r 'ﾘﾓｺﾝ$' >/dev/null
escape_then "$list" alt+a ctrl+s 'フォルダ選択の設定$' >/dev/null
! grep -q 'Ambiguous shortcut' "$work/zuk.log" || fail "Qt found shortcuts on the same keys: $(cat "$work/zuk.log")"
end_zuk
