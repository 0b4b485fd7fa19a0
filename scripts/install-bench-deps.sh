#!/usr/bin/env bash
# Installs what the benchmarks need beyond scripts/install-deps.sh: the peers that only
# bench/player_session.sh times zuk against. Kept apart so that ./test.sh and ./run.sh do not
# pull a second media player onto the machine. Idempotent, like install-deps.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh

packages=(
  # the VLC player with its Qt interface (vlc pulls vlc-plugin-qt, built on Qt 5), the second
  # peer of bench/player_session.sh; setpriv (util-linux) runs it as nobody when the benchmark
  # runs as root, since VLC refuses to run as root
  vlc util-linux
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "install-bench-deps: missing packages: ${missing[*]}" >&2
  echo "install-bench-deps: run this script as root (or with sudo) to install them" >&2
  exit 1
fi
echo "install-bench-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq -o DPkg::Lock::Timeout=600
apt-get install -o DPkg::Lock::Timeout=600 -y -qq --no-install-recommends "${missing[@]}" >/dev/null
