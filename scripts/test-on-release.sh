#!/usr/bin/env bash
# Runs the test command (scripts/test.sh) of the committed tree in a fresh
# Debian system of another release, made with debootstrap, so that a change is
# checked on both releases the clock supports before it lands:
#
#   sudo scripts/test-on-release.sh trixie      # on a Debian 12 machine
#   sudo scripts/test-on-release.sh bookworm    # on a Debian 13 machine
#
# The release's base system is made once and kept (in
# $TALVORAN_RELEASES, default /var/cache/talvoran-releases/RELEASE/base); every
# run copies it, puts a clean clone of HEAD in the copy, runs the test
# command there as root (which installs what it needs from the release's own
# archive) and removes the copy. Needs root (debootstrap, chroot, mounts).
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)

RELEASE=${1:-}
case "$RELEASE" in
  bookworm | trixie) ;;
  *)
    echo "usage: $0 bookworm|trixie" >&2
    exit 2
    ;;
esac
if [ "$(id -u)" -ne 0 ]; then
  echo "$0: needs root (debootstrap, chroot and mounts): run it with sudo" >&2
  exit 2
fi
MIRROR=${DEBIAN_MIRROR:-http://deb.debian.org/debian}
CACHE=${TALVORAN_RELEASES:-/var/cache/talvoran-releases}/$RELEASE
BASE=$CACHE/base

if [ ! -x "$BASE/bin/sh" ]; then
  command -v debootstrap >/dev/null || apt-get install -y -q --no-install-recommends debootstrap
  echo "== making a $RELEASE base system in $BASE (once)"
  rm -rf "$BASE.new"
  mkdir -p "$CACHE"
  debootstrap --variant=minbase --include=ca-certificates,git "$RELEASE" "$BASE.new" "$MIRROR"
  mv "$BASE.new" "$BASE"
fi

SYSTEM=$(mktemp -d "$CACHE/run-XXXXXX")
MOUNTS=()
cleanup() {
  for ((i = ${#MOUNTS[@]} - 1; i >= 0; i--)); do umount -l "${MOUNTS[$i]}" 2>/dev/null || true; done
  rm -rf --one-file-system "$SYSTEM"
}
trap cleanup EXIT

echo "== copying the $RELEASE system and a clean clone of HEAD"
cp -a "$BASE/." "$SYSTEM/"
cp /etc/resolv.conf "$SYSTEM/etc/resolv.conf"
git clone -q "$ROOT" "$SYSTEM/src"
git -C "$SYSTEM/src" checkout -q "$(git rev-parse HEAD)"
# The release's package index; the test command's own install fetches the rest.
echo "deb $MIRROR $RELEASE main" >"$SYSTEM/etc/apt/sources.list"

mount_into() { # what, where, options...
  mkdir -p "$SYSTEM$2"
  mount "${@:3}" "$1" "$SYSTEM$2"
  MOUNTS+=("$SYSTEM$2")
}
mount_into proc /proc -t proc
mount_into sysfs /sys -t sysfs
mount_into /dev /dev --rbind
# Mounts made below the copy's /dev must not reach the machine's own.
mount --make-rslave "$SYSTEM/dev"
mount_into tmpfs /tmp -t tmpfs
mount_into tmpfs /run -t tmpfs

in_system() {
  chroot "$SYSTEM" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    HOME=/root LANG=C.UTF-8 TERM="${TERM:-dumb}" FUZZ_SECONDS="${FUZZ_SECONDS:-60}" bash -c "cd /src && $1"
}

echo "== the test command on $RELEASE"
start=$(date +%s)
status=0
# What the test command installs comes first, from the network; the command
# itself then runs in a network of its own (loopback only). X servers, sound
# servers and buses listen on abstract sockets too, which a chroot shares with
# the machine: without a network of its own, a test's display :1 in the copy
# and a display :1 of the machine would take each other's clients.
in_system "bash scripts/install-deps.sh test" || status=$?
if [ "$status" -eq 0 ]; then
  export -f in_system
  export SYSTEM
  unshare --net bash -c 'ip link set lo up && in_system "bash scripts/test.sh"' || status=$?
fi
echo "== $RELEASE: test command exit $status after $(($(date +%s) - start)) s"
exit "$status"
