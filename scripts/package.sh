#!/usr/bin/env bash
# Builds the clock's Debian package with Debian's own tools (dpkg-buildpackage
# and debhelper, from debian/), into dist/talvoran-clock_<version>+deb<release>_<arch>.deb,
# and prints the package's path on its last line.
#
# The package is built from a copy of the tree (the files git knows, committed
# or not; every file when this is no git checkout), so that the build sees
# nothing of local build folders and writes nothing beside the tree. The
# version comes from the CMake project; the Debian changelog is written from it.
#
#   scripts/package.sh            installs the packaging tools first
#   NO_DEPS=1 scripts/package.sh  when they are known to be there
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)

if [ -z "${NO_DEPS:-}" ]; then bash scripts/install-deps.sh package; fi

VERSION=$(sed -n 's/^project(TalvoranClock VERSION \([0-9][0-9.]*\).*/\1/p' CMakeLists.txt)
if [ -z "$VERSION" ]; then
  echo "No version in CMakeLists.txt's project()" >&2
  exit 1
fi
# Each Debian release's build gets its own version: a package built on Debian
# 13 needs that release's libraries, so it must not pass for the one built on
# Debian 12 (1.0+deb12 < 1.0+deb13, and an upgrade of the system brings the
# newer one's build).
RELEASE=$( (. /etc/os-release 2>/dev/null && echo "${VERSION_ID:-}") | cut -d. -f1)
PACKAGE_VERSION=$VERSION${RELEASE:++deb$RELEASE}
ARCH=$(dpkg-architecture -qDEB_HOST_ARCH)

WORK=$(mktemp -d "${TMPDIR:-/tmp}/talvoran-package-XXXXXX")
trap 'rm -rf "$WORK"' EXIT
SOURCE="$WORK/talvoran-clock-$VERSION"
mkdir -p "$SOURCE"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z --cached --others --exclude-standard | while IFS= read -r -d '' f; do
    [ -e "$f" ] && printf '%s\0' "$f"
  done | xargs -0 cp --parents -t "$SOURCE"
  WHEN=$(git log -1 --format=%aD 2>/dev/null || date -R)
  COMMIT=$(git rev-parse --short HEAD 2>/dev/null || echo unknown)
else
  tar -C "$ROOT" --exclude='./build*' --exclude=./dist -cf - . | tar -C "$SOURCE" -xf -
  WHEN=$(date -R)
  COMMIT=unknown
fi

MAINTAINER=$(sed -n 's/^Maintainer: //p' debian/control)
cat >"$SOURCE/debian/changelog" <<CHANGELOG
talvoran-clock ($PACKAGE_VERSION) unstable; urgency=medium

  * Version $VERSION, built from commit $COMMIT.

 -- $MAINTAINER  $WHEN
CHANGELOG

# Through the compiler cache when there is one, so that a package built after
# the normal build (scripts/test.sh gives that one the same flags) compiles
# nothing again. debhelper gives the build a HOME of its own, hence the cache's
# folder named here; paths are hashed relative to the copy of the tree.
if command -v ccache >/dev/null; then
  export CCACHE_DIR=${CCACHE_DIR:-$(ccache -k cache_dir)}
  export CCACHE_BASEDIR=$SOURCE CCACHE_NOHASHDIR=1
  export CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache
fi

(cd "$SOURCE" && dpkg-buildpackage -b -us -uc -j"$(nproc)") >"$WORK/build.log" 2>&1 || {
  tail -60 "$WORK/build.log" >&2
  echo "dpkg-buildpackage failed" >&2
  exit 1
}

DEB="talvoran-clock_${PACKAGE_VERSION}_${ARCH}.deb"
mkdir -p dist
cp "$WORK/$DEB" "dist/$DEB"
echo "dist/$DEB"
