#!/usr/bin/env bash
# Sets up what is missing, builds zuk (release) and starts it with the given arguments. zuk runs
# in the caller's folder, so that a relative file argument names the file the caller means.
set -euo pipefail
repo=$(cd "$(dirname "$0")" && pwd)
(
  cd "$repo"
  ./scripts/install-deps.sh
  cmake --preset default >/dev/null
  cmake --build --preset default
)
exec "$repo/scripts/with-display.sh" "$repo/build/release/src/zuk" "$@"
