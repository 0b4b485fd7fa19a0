#!/usr/bin/env bash
# Sets up what is missing, builds everything with AddressSanitizer and UBSan, and runs every
# test; tests that need a display run on a virtual X display. Then fuzzes each parser briefly.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake --preset asan >/dev/null
cmake --build --preset asan
# The sanitizers' settings are built into the executables, the rest of the tests' environment
# is the test preset's: `ctest --preset asan -R NAME` under a display runs a test as this does.
export ZUK_QUIET_DISPLAY=1
unset DISPLAY WAYLAND_DISPLAY
log=build/asan/ctest-summary.log
./scripts/with-display.sh ctest --preset asan -j2 "$@" | tee "$log"
# With no selection of tests, a few seconds of each fuzz target too (a clang build of its own,
# in build/fuzz); the tests' summary then closes the output again.
if [ $# -eq 0 ]; then
  ./fuzz/run.sh 5
  grep -E 'tests passed|tests failed' "$log" | tail -n 1
fi
