#!/usr/bin/env bash
# Installs every Debian package the clock needs to build, run and be tested.
# Runs apt-get as root, through sudo otherwise. Safe to run again.
set -euo pipefail

PACKAGES=(
  # build
  build-essential cmake pkg-config clang llvm libclang-rt-14-dev
  libgtest-dev libgmock-dev clang-format
  qt6-base-dev libgl-dev libxcb1-dev
  libcanberra-dev libsndfile1-dev libpulse-dev libcanberra-pulse
  # run and test
  fonts-liberation sound-theme-freedesktop
  xvfb xauth openbox xdotool wmctrl x11-utils imagemagick
  pulseaudio pulseaudio-utils sox dbus-daemon
  faketime libfaketime python3
  wine wine64
  valgrind
  # desktop integration test, benchmarks
  desktop-file-utils libxcb-damage0-dev
)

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
