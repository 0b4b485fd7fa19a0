#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing zuk need.
# Idempotent: asks apt only for what is missing and says nothing when all is present.
set -euo pipefail

packages=(
  # toolchain
  build-essential cmake ninja-build pkg-config clang clang-format clang-tidy libclang-rt-14-dev
  # libraries
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libqt6opengl6-dev libgl-dev libegl-dev
  libmpv-dev libgtest-dev libgmock-dev libbenchmark-dev
  # Qt's platform interface, which gives the Wayland display to the engine
  qt6-base-private-dev
  # Qt's SVG icon plugin, which draws the program's icon from its SVG
  libqt6svg6
  # requests to the X window manager (keeping a window on top)
  libxcb1-dev
  # Qt's own texts (dialog buttons) in Japanese
  qt6-translations-l10n
  # pressing keys as a keyboard would, for the benchmarks that time windows
  libxtst-dev
  # Qt's plugin for Wayland sessions, and a headless Wayland compositor with its screen capture
  # and key presses for the end-to-end test that runs zuk there
  qt6-wayland sway grim wtype
  # running and testing under a virtual display
  xvfb xauth xdotool x11-utils imagemagick fonts-noto-cjk libgl1-mesa-dri
  # setting Xft.dpi on the virtual display, as a desktop on a dense screen does (xrdb)
  x11-xserver-utils
  # a private session bus for the desktop media-control tests, and the client they drive zuk with
  dbus-daemon dbus-bin playerctl
  # the accessibility bus and a client that reads zuk's tree over it as a screen reader does
  at-spi2-core python3-pyatspi
  # the display that holds a client's connection in the early-kill test
  python3
  # locale data: the tests read and write numbers under a decimal-comma locale too
  locales
  # a window manager, so that the end-to-end tests see the windows framed as on a desktop
  openbox
  # the system's table of file types (/etc/mime.types), which bindra links from
  media-types
  # the desktop's side of bindra's links: the MIME database and its update tool, xdg-mime and
  # xdg-open (with mimetype, which reads that database) and desktop-file-validate; GLib's gio,
  # which reads and opens them as GNOME, XFCE and KDE sessions' programs do
  shared-mime-info xdg-utils libfile-mimeinfo-perl desktop-file-utils libglib2.0-bin
  # rendering the icon's PNG sizes from data/icons/zuk.svg (scripts/render-icons.sh)
  librsvg2-bin
  # test media, the reference player for benchmarks, timing
  ffmpeg mpv hyperfine
  # remaking the tagged media fixtures of tests/playback
  lame id3tool
  # building and checking the Debian package (dpkg-shlibdeps reads the binaries with file), and
  # reading its copyright file as Debian's tools do
  dpkg-dev file lintian desktop-file-utils python3-debian
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
# A German locale writes 2,5 for 2.5: the tests check that the program's own numbers ignore it.
locale_missing=0
locale -a 2>/dev/null | grep -qix 'de_DE.utf-\?8' || locale_missing=1
[ ${#missing[@]} -eq 0 ] && [ "$locale_missing" -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "install-deps: missing packages: ${missing[*]}" >&2
  [ "$locale_missing" -eq 0 ] || echo "install-deps: missing locale: de_DE.UTF-8" >&2
  echo "install-deps: run this script as root (or with sudo) to install them" >&2
  exit 1
fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "install-deps: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq -o DPkg::Lock::Timeout=600
  apt-get install -o DPkg::Lock::Timeout=600 -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
if [ "$locale_missing" -eq 1 ]; then
  echo "install-deps: generating the locale de_DE.UTF-8"
  localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi
