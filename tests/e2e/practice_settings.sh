#!/usr/bin/env bash
# The practice window's settings in a real run: "zuk-practice.ini" is read at start (the
# window saved open opens again, a bad line is passed over) and written anew at the quit in
# its own form, while "zuk.ini" holds nothing of the window.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
new_app "$1"
printf 'mnuSetPractice.Checked=1\ncount.text = 5\nRest.Text=99\n\xff\xfe junk\nTopSpeed.Text=1.4\n' \
  >"$app/zuk-practice.ini"
saved='Count.Text=5\r\nRest.Text=0\r\nFirstSpeed.Text=0.5\r\nSpeedStep.Text=0.1\r\nTopSpeed.Text=1.4\r\nTrainerOn.Value=0\r\nmnuSetPractice.Checked=1\r\n'

start_zuk
wait_window '区間練習$' "$pid" >/dev/null || fail "the practice window saved open did not open"
end_zuk
expect_file "$app/zuk-practice.ini" "$saved" "the practice window's settings written at the quit"
! grep -qi practice "$app/zuk.ini" || fail "zuk.ini names the practice window: $(cat "$app/zuk.ini")"
