#!/usr/bin/env bash
# zuk's MIME package (data/zuk-mime.xml: what the Debian package installs for every user and
# what bindra installs for one) as the desktop's readers see it once update-mime-database has
# built it: a Video CD's MPEG file is a Video CD file by its content, whatever its name, and
# every other ".dat" file keeps the type it has without the package.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
package="$(dirname "$0")/../../data/zuk-mime.xml"
work=$(mktemp -d)
trap '[ -n "${KEEP_WORK:-}" ] || rm -rf "$work"' EXIT
export HOME="$work/home" XDG_DATA_HOME="$work/data" XDG_DATA_DIRS=/usr/share
unset XDG_CURRENT_DESKTOP
mkdir -p "$HOME" "$XDG_DATA_HOME/mime/packages" "$work/files"
cp "$package" "$XDG_DATA_HOME/mime/packages/zuk-mime.xml"
update-mime-database "$XDG_DATA_HOME/mime"

f="$work/files"
# A RIFF file of form CDXA, as MPEGAV/AVSEQ01.DAT on a Video CD, under two names.
printf 'RIFF\x24\x00\x00\x00CDXAfmt \x10\x00\x00\x00\x00\x00\x00\x00\x00\x00\x15\x55data' >"$f/AVSEQ01.DAT"
head -c 2048 /dev/zero >>"$f/AVSEQ01.DAT"
cp "$f/AVSEQ01.DAT" "$f/avseq01"
printf 'name=value\r\ncount=3\r\n' >"$f/settings.dat"
printf '\x00\x01\x02\x03\xfe\xff\x80\x10binary\x00' >"$f/blob.dat"
ffmpeg -loglevel error -y -f lavfi -i "sine=frequency=440:duration=1" -f wav "$f/sound.dat"
printf '%s\r\n' "$f/sound.dat" >"$f/list.zul"

# type_by READER FILE: the file's type as GLib (gio) or the shared-mime-info tool xdg-utils use
# without a desktop session (mimetype) tells it.
type_by() {
  case "$1" in
    gio) gio info -a standard::content-type "$2" | sed -n 's/^ *standard::content-type: //p' ;;
    mimetype) mimetype --brief --dereference "$2" ;;
  esac
}

status=0
while read -r file expected; do
  for reader in gio mimetype; do
    actual=$(type_by "$reader" "$f/$file")
    if [ "$actual" != "$expected" ]; then
      echo "FAIL: $reader takes $file for [$actual], expected [$expected]" >&2
      status=1
    fi
  done
done <<'EOF'
AVSEQ01.DAT video/x-vcd-dat
avseq01 video/x-vcd-dat
settings.dat text/plain
blob.dat application/octet-stream
sound.dat audio/x-wav
list.zul audio/x-zuk-playlist
EOF
[ "$status" = 0 ] || fail "the MIME package gives files the wrong types"
