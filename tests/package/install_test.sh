#!/usr/bin/env bash
# The Debian package from end to end, on this machine as root (it installs the package "zuk"
# into the system and removes it again): builds it (cmake --workflow --preset package), checks
# it with lintian (errors fail, the rest is shown), installs it with apt-get, finds its files in
# their places and known to the desktop's caches, plays a clip with /usr/bin/zuk and shows
# bindra's dialog as an ordinary user on an X display, then removes and purges it and finds
# none of its files left. KEEP_WORK=1 keeps the work folder (logs, the user's home).
set -euo pipefail
cd "$(dirname "$0")/../.."
source tests/e2e/lib.sh

[ "$(id -u)" = 0 ] || fail "run as root: the test installs the package into the system"
installed() { dpkg-query -W -f='${Status}' zuk 2>/dev/null | grep -q 'install ok installed'; }
! installed || fail "the package zuk is installed already; remove it first (apt-get remove --purge zuk)"

work=$(mktemp -d)
chmod 755 "$work"
cleanup() {
  if installed; then apt-get remove --purge -y -qq zuk >/dev/null 2>&1 || true; fi
  [ -n "${KEEP_WORK:-}" ] || rm -rf "$work"
}
trap cleanup EXIT
export DEBIAN_FRONTEND=noninteractive

./scripts/install-deps.sh
rm -f build/package/zuk_*.deb
cmake --workflow --preset package >"$work/build.log" 2>&1 || { tail -n 40 "$work/build.log" >&2; fail "the package did not build"; }
deb=$(echo build/package/zuk_*.deb)
[ -f "$deb" ] || fail "no package in build/package"
echo "package: $deb, $(stat -c %s "$deb") bytes, installed size $(dpkg-deb -f "$deb" Installed-Size) KiB"
echo "depends: $(dpkg-deb -f "$deb" Depends)"
# zuk opens libmpv at run time, so the binaries do not show it: the package must name it.
dpkg-deb -f "$deb" Depends | grep -Eq '(^|, )libmpv[0-9]+( |,|$)' || fail "the package does not depend on libmpv"

echo "lintian:"
lintian --fail-on error "$deb" | sed 's/^/  /' || fail "lintian reports errors"

# icon_names: how often the hicolor theme's cache (binary, made where GTK is installed) holds
# the name "zuk".
icon_cache=/usr/share/icons/hicolor/icon-theme.cache
icon_names() { { grep -aoP 'zuk\x00' "$icon_cache" 2>/dev/null || true; } | wc -l; }
icon_names_before=$(icon_names)
apt-get install -y -qq "$PWD/$deb" >"$work/install.log" 2>&1 || { cat "$work/install.log" >&2; fail "apt-get install"; }
files=$(dpkg-query -L zuk)

# Each file in its standard place.
for file in /usr/bin/zuk /usr/bin/bindra /usr/share/applications/zuk.desktop \
  /usr/share/icons/hicolor/scalable/apps/zuk.svg /usr/share/mime/packages/zuk.xml \
  /usr/share/zuk/guide/index.html /usr/share/doc/zuk/copyright \
  /usr/share/man/man1/zuk.1.gz /usr/share/man/man1/bindra.1.gz \
  /usr/share/man/ja/man1/zuk.1.gz /usr/share/man/ja/man1/bindra.1.gz; do
  [ -f "$file" ] || fail "$file is not installed"
done
desktop-file-validate /usr/share/applications/zuk.desktop || fail "the desktop entry is not valid"
grep -q '^Exec=/usr/bin/zuk ' /usr/share/applications/zuk.desktop || fail "the menu entry does not start /usr/bin/zuk"
[ "$(man -w zuk)" = /usr/share/man/man1/zuk.1.gz ] || fail "man finds no zuk(1)"
[ "$(man -L ja -w bindra)" = /usr/share/man/ja/man1/bindra.1.gz ] || fail "man finds no Japanese bindra(1)"

# The file types the package defines, in the system's MIME database; the menu entry in the
# desktop's cache of handlers when it names types; the icon in the theme's cache. The caches
# are rebuilt by the triggers of the packages that own them, at installation and at removal.
mime_types=$(sed -n 's/.*<mime-type[^>]*type="\([^"]*\)".*/\1/p' /usr/share/mime/packages/zuk.xml)
[ -n "$mime_types" ] || fail "zuk.xml defines no file type"
for type in $mime_types; do
  [ -f "/usr/share/mime/$type.xml" ] || fail "the MIME database does not know $type"
done
[ ! -f "$icon_cache" ] || [ "$(icon_names)" -gt "$icon_names_before" ] || fail "the icon cache does not know zuk"
handles_types=$(grep -c '^MimeType=' /usr/share/applications/zuk.desktop || true)
if [ "$handles_types" != 0 ]; then
  grep -q 'zuk\.desktop' /usr/share/applications/mimeinfo.cache || fail "mimeinfo.cache does not name zuk.desktop"
fi

# A display of its own: the user nobody may not reach the caller's.
env -u DISPLAY -u WAYLAND_DISPLAY ZUK_QUIET_DISPLAY=1 ./scripts/with-display.sh tests/package/run_installed.sh "$work"
[ ! -e /usr/bin/zuk.ini ] && [ ! -e /usr/bin/zuk.zul ] || fail "zuk wrote into /usr/bin"

apt-get remove --purge -y -qq zuk >"$work/remove.log" 2>&1 || { cat "$work/remove.log" >&2; fail "apt-get remove --purge"; }
! installed || fail "zuk is still installed"
# What is left of the package's paths must belong to other packages (shared folders).
while read -r path; do
  [ -e "$path" ] || continue
  [ -d "$path" ] && dpkg-query -S "$path" >/dev/null 2>&1 && continue
  fail "left after removal: $path"
done <<<"$files"
for type in $mime_types; do
  [ ! -e "/usr/share/mime/$type.xml" ] || fail "the MIME database still knows $type"
done
[ "$(icon_names)" = "$icon_names_before" ] || fail "the icon cache still knows zuk"
! grep -qs 'zuk\.desktop' /usr/share/applications/mimeinfo.cache || fail "mimeinfo.cache still names zuk.desktop"
echo "install, run and removal: passed"
