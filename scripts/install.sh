#!/usr/bin/env bash
# Builds the clock and installs it for the current user:
#   - the program in a folder of its own, where it keeps its settings file
#     (PREFIX, default ~/.local/opt/talvoran-clock);
#   - its menu entry and icon in the user's data folder (DATA_HOME, default
#     $XDG_DATA_HOME or ~/.local/share), so that it shows in the desktop's
#     menu as "Talvoran Clock".
#
#   scripts/install.sh
#   PREFIX=~/Games/talvoran-clock scripts/install.sh
#
# Run it again to update; remove the files listed in
# build-install/install_manifest.txt to uninstall.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "$(id -u)" -eq 0 ] && [ -n "${SUDO_USER:-}" ]; then
  echo "Run this as the user who will use the clock, without sudo: the clock writes" >&2
  echo "its settings file beside itself, so that user must own its folder." >&2
  exit 1
fi

PREFIX=${PREFIX:-$HOME/.local/opt/talvoran-clock}
DATA_HOME=${DATA_HOME:-${XDG_DATA_HOME:-$HOME/.local/share}}

bash scripts/install-deps.sh run
cmake -S . -B build-install -DCMAKE_BUILD_TYPE=Release -DTALVORAN_TESTS=OFF \
  -DCMAKE_INSTALL_PREFIX="$PREFIX" -DTALVORAN_DATA_HOME="$DATA_HOME" >/dev/null
cmake --build build-install -j"$(nproc)" --target TalvoranClock
cmake --install build-install --strip

# Menus pick the entry up by themselves; refresh the caches where the tools exist.
if command -v update-desktop-database >/dev/null; then
  update-desktop-database -q "$DATA_HOME/applications" || true
fi
touch "$DATA_HOME/icons/hicolor" 2>/dev/null || true

echo "Installed: $PREFIX/TalvoranClock (settings in $PREFIX/TalvoranClock.cfg)"
echo "Menu entry: $DATA_HOME/applications/talvoran-clock.desktop"
