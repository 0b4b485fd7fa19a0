#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over every source of src/ and tests/.
# Exits non-zero on any finding. Arguments narrow the files (a regex, as run-clang-tidy takes).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake --preset tidy >/dev/null
# Only the generated moc sources are needed, not a build.
cmake --build --preset tidy --target zuk_qt_autogen zuk_mpv_autogen >/dev/null
run-clang-tidy -quiet -p build/tidy -j "$(nproc)" "${@:-^$PWD/(src|tests)/}"
