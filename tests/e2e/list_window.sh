#!/usr/bin/env bash
# The list window of zuk: shown from the main window's menu, a double-click on an entry gives
# it to the player (through the wrapper file, since its name holds "mp3" and the file is there),
# and the Delete key removes the selected entry, which the saved default playlist shows. The
# first entries, where the click lands, are songs; the rest of the 300 are missing.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
new_app "$1"

mkdir "$work/m"
tone "$work/m/000 song.mp3" 30
for i in $(seq -w 1 19); do cp "$work/m/000 song.mp3" "$work/m/0$i song.mp3"; done
for i in $(seq -w 0 299); do printf '%s/m/%s song.mp3\r\n' "$work" "$i"; done >"$app/zuk.zul"

"$app/zuk" >"$work/zuk.log" 2>&1 &
pid=$!
main=$(wait_window '^Tavrin MediaPlayer$') || { cat "$work/zuk.log" >&2; fail "no main window"; }
list=$(press_until_window "$main" ctrl+l '^Tavrin MediaPlayer - List$') || fail "the list window did not show"

# A double-click somewhat below the top of the list: one of the first entries plays. (Again
# while nothing has played: the list window may not take clicks yet when it has just shown.)
wrapper="$XDG_RUNTIME_DIR/zuk/zuk1.asx"
wrapped() { [ -s "$wrapper" ]; }
for _ in $(seq 10); do
  xdotool mousemove --window "$list" 60 60 click --repeat 2 --delay 80 1
  wait_until 3 wrapped && break
done
played=$(sed -n 's/^<Ref href = "\(.*\)" \/>\r$/\1/p' "$wrapper" 2>/dev/null || true)
[[ "$played" == "$work/m/00"[0-9]" song.mp3" ]] || fail "the double-click played [$played]"

# The played entry is the selected one; the Delete key, in the list window, removes it.
focus "$list" || fail "the list window did not get the focus"
xdotool key Delete
press_until_exit "$pid" "$main" ctrl+x || { cat "$work/zuk.log" >&2; fail "zuk failed"; }
grep -q "^$played"$'\r'"\$" "$app/zuk.zul" && fail "the deleted entry [$played] was saved"
[ "$(wc -l <"$app/zuk.zul")" = 299 ] || fail "expected 299 entries, found $(wc -l <"$app/zuk.zul")"
echo "played and deleted $played"
