#!/usr/bin/env bash
# Installs the Debian packages the clock needs, for one of three uses:
#
#   scripts/install-deps.sh run       build the clock and run it (the run command)
#   scripts/install-deps.sh package   that, and build its Debian package
#   scripts/install-deps.sh test      that, and everything the tests use (the test command)
#
# Each use installs what the one before it does, and more. Runs apt-get as
# root, through sudo otherwise. Safe to run again: asks apt-get only for what
# is missing.
set -euo pipefail

RUN=(
  # build
  build-essential cmake pkg-config
  qt6-base-dev libgl-dev libxcb1-dev libxcb-shape0-dev
  libcanberra-dev libsndfile1-dev libsystemd-dev zlib1g-dev
  # the speech module: Qt's text-to-speech, whose header includes a QML one
  qt6-speech-dev qt6-declarative-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  # run: the fonts the windows were laid out for, the sound backend and alert sound
  fonts-liberation libcanberra-pulse sound-theme-freedesktop
  # run: speech through the desktop's speech service, or flite where none runs
  qt6-speech-speechd-plugin qt6-speech-flite-plugin
  # run without a display: a virtual one with a window manager, and the screenshot
  # through the desktop harness (python3 -m desktop_harness show), which finds the
  # clock's windows through its own X connection
  xvfb xauth openbox xdotool wmctrl x11-utils imagemagick python3 python3-xlib
)
PACKAGE=(
  debhelper dpkg-dev fakeroot librsvg2-bin lintian appstream
)
TEST=(
  # unit tests, sanitizers, fuzzers, format check; one compiler cache for all their builds
  ccache
  libgtest-dev libgmock-dev clang llvm libclang-rt-dev clang-format
  # end-to-end tests: X tools, a private sound server, time from outside, the game in Wine
  pulseaudio pulseaudio-utils libpulse-dev sox
  # notifications on a private session bus; a scaled desktop (xrdb)
  dbus-daemon python3-dbusmock x11-xserver-utils
  # what a screen reader sees: the desktop's accessibility bus, read from Python
  at-spi2-core python3-pyatspi
  faketime libfaketime tzdata
  wine wine64
  valgrind
  # desktop integration test, benchmarks
  desktop-file-utils libxcb-damage0-dev
  # the other desktops players use (each on a display of its own), a compositor, the clipboard
  xfwm4 mutter i3-wm picom xclip
  # the status-bar example of the manual, which a test runs
  jq
)

# From Debian 13 on, also the Wayland desktops most players have there (KWin
# and mutter, each with its own Xwayland), whose checks skip themselves where
# they are not installed.
RELEASE=$( (. /etc/os-release 2>/dev/null && echo "${VERSION_ID:-0}") | cut -d. -f1)
if [ "${RELEASE:-0}" -ge 13 ] 2>/dev/null; then
  TEST+=(kwin-wayland xwayland)
fi

case "${1:-}" in
  run) PACKAGES=("${RUN[@]}") ;;
  package) PACKAGES=("${RUN[@]}" "${PACKAGE[@]}") ;;
  test) PACKAGES=("${RUN[@]}" "${PACKAGE[@]}" "${TEST[@]}") ;;
  *)
    echo "usage: $0 run|package|test" >&2
    exit 2
    ;;
esac

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
