# Sourced by the stress scripts after they have changed to the repo's root; brings the e2e
# helpers (tests/e2e/lib.sh) along.
source tests/e2e/lib.sh

# A sanitizer build would report the sound outputs' leaks at exit, which counts as a bad exit.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"

# stress_inside NAMED SCRIPT ARGS...: unless already inside, builds the release zuk when no
# binary was NAMED (empty), then runs SCRIPT with ARGS again on the caller's display or a
# virtual one (Xvfb with openbox) and a private session bus; returns only when inside.
stress_inside() {
  [ -z "${ZUK_STRESS_INSIDE:-}" ] || return 0
  if [ -z "$1" ]; then
    ./scripts/install-deps.sh
    cmake --preset default >/dev/null
    cmake --build --preset default >/dev/null
  fi
  shift
  ZUK_STRESS_INSIDE=1 exec ./scripts/with-display.sh dbus-run-session -- "$@"
}
