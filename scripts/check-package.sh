#!/usr/bin/env bash
# Builds the .deb, installs it with apt-get into a clean Debian 12 root made by debootstrap,
# starts the installed player under Xvfb with a clip on its command line and checks that its
# window opens the clip, then validates the installed desktop entry and AppStream file, and
# checks that the family guard installs, activates on the system bus and answers.
# Needs root and the network to the Debian archive; not part of the test suite.
#   usage: sudo bash scripts/check-package.sh
#   KORVALEN_CHECK_BASE  a debootstrapped bookworm root to copy instead of making a new one
#   KORVALEN_MIRROR      the Debian archive (default http://deb.debian.org/debian)
set -euo pipefail
root_dir="$(cd "$(dirname "$0")/.." && pwd)"
. "$root_dir/scripts/help.sh" "$@"
build="${KORVALEN_PACKAGE_BUILD_DIR:-$root_dir/build-package}"
mirror="${KORVALEN_MIRROR:-http://deb.debian.org/debian}"
[ "$(id -u)" -eq 0 ] || { echo "check-package: run as root (sudo)" >&2; exit 1; }

step() { echo "== $*"; }

step "Building the package"
cmake -S "$root_dir" -B "$build" -DCMAKE_BUILD_TYPE=Release \
    -DKORVALEN_BUILD_TESTS=OFF -DKORVALEN_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --parallel "${KORVALEN_JOBS:-4}"
(cd "$build" && cpack -G DEB >/dev/null)
deb="$(ls -t "$build"/korvalen-player_*.deb | head -1)"
dpkg-deb --info "$deb" | grep -E "Package|Version|Depends"

work="$(mktemp -d /var/tmp/korvalen-check.XXXXXX)"
chroot_dir="$work/root"
cleanup() {
    for mount in dev/pts dev proc; do umount "$chroot_dir/$mount" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

if [ -n "${KORVALEN_CHECK_BASE:-}" ]; then
    step "Copying the clean root $KORVALEN_CHECK_BASE"
    cp -a "$KORVALEN_CHECK_BASE" "$chroot_dir"
else
    step "Making a clean Debian 12 root from $mirror"
    command -v debootstrap >/dev/null || apt-get install -y -q debootstrap
    debootstrap --variant=minbase bookworm "$chroot_dir" "$mirror" >"$work/debootstrap.log" 2>&1 \
        || { tail -20 "$work/debootstrap.log" >&2; exit 1; }
fi
cp /etc/resolv.conf "$chroot_dir/etc/resolv.conf"
mount --bind /proc "$chroot_dir/proc"
mount --bind /dev "$chroot_dir/dev"
mount --bind /dev/pts "$chroot_dir/dev/pts"
in_root() { chroot "$chroot_dir" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
    DEBIAN_FRONTEND=noninteractive "$@"; }

step "Installing $(basename "$deb") with apt-get"
cp "$deb" "$chroot_dir/tmp/"
in_root apt-get update -q >/dev/null
in_root apt-get install -y -q "/tmp/$(basename "$deb")"
# Only for this check: an X server, a window lister and the validators.
in_root apt-get install -y -q --no-install-recommends xvfb xauth x11-utils \
    desktop-file-utils appstream >/dev/null

step "Starting the installed player with a clip"
ffmpeg -hide_banner -loglevel error -y -f lavfi -i "testsrc=size=320x240:rate=25:duration=30" \
    -c:v libx264 -preset ultrafast -pix_fmt yuv420p "$chroot_dir/tmp/clip.mp4"
cat >"$chroot_dir/tmp/run-player.sh" <<'RUN'
#!/bin/sh
# The window's title names the clip once the player has opened it.
export XDG_RUNTIME_DIR=/tmp/runtime QT_QPA_PLATFORM=xcb
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
korvalen-player /tmp/clip.mp4 >/tmp/player.log 2>&1 &
player=$!
for _ in $(seq 60); do
    if xwininfo -root -tree 2>/dev/null | grep -q '"clip.mp4 - Korvalen Player"'; then
        sleep 3
        if kill -0 "$player" 2>/dev/null; then
            echo "the player shows clip.mp4 and is still running"
            kill "$player"
            exit 0
        fi
    fi
    kill -0 "$player" 2>/dev/null || break
    sleep 1
done
echo "the player did not show the clip:" >&2
cat /tmp/player.log >&2
exit 1
RUN
chmod +x "$chroot_dir/tmp/run-player.sh"
in_root xvfb-run -a -s "-screen 0 1280x800x24" /tmp/run-player.sh
korvalen_version="$(in_root korvalen-player --version)"
echo "$korvalen_version"

step "Validating the installed files"
in_root desktop-file-validate /usr/share/applications/korvalen-player.desktop
in_root appstreamcli validate --no-net /usr/share/metainfo/org.korvalen.Player.metainfo.xml
in_root sh -c 'ls /usr/share/icons/hicolor/*/apps/korvalen-player.png'
in_root sh -c 'test -f /usr/share/man/man1/korvalen-player.1*'
step "The family guard on the system bus"
in_root sh -c 'getent passwd korvalen-guard >/dev/null'
test "$(in_root stat -c %a:%U /var/lib/korvalen-guard)" = "700:korvalen-guard"
in_root test -f /usr/share/dbus-1/system.d/org.korvalen.Guard1.conf
in_root test -f /usr/share/polkit-1/actions/org.korvalen.guard.policy
in_root sh -c 'test -f /usr/share/man/man8/korvalen-protect.8*'
cat >"$chroot_dir/tmp/check-guard.sh" <<'GUARD'
#!/bin/sh
# A system bus of the clean root's own; the first call activates the guard as its own user.
set -e
mkdir -p /run/dbus
bus="$(dbus-daemon --system --fork --nopidfile --print-pid=1)"
ask_bus() { dbus-send --system --print-reply=literal --dest=org.freedesktop.DBus / \
    "org.freedesktop.DBus.$1" string:org.korvalen.Guard1 | awk '{ print $2 }'; }
trap 'kill $(ask_bus GetConnectionUnixProcessID 2>/dev/null) "$bus" 2>/dev/null || true' EXIT
test "$(korvalen-protect status)" = "not protected"
test "$(ask_bus GetConnectionUnixUser)" = "$(id -u korvalen-guard)"
echo "parent's password" | korvalen-protect enable --password-stdin
test "$(korvalen-protect status)" = "protected"
# An ordinary account may ask, not change.
if echo "child's own" | setpriv --reuid=65534 --regid=65534 --clear-groups \
    korvalen-protect reset >/dev/null 2>&1; then
    echo "an ordinary account reset the password" >&2
    exit 1
fi
echo "parent's password" | korvalen-protect disable --password-stdin
test "$(korvalen-protect status)" = "not protected"
echo "the guard answers on the system bus"
GUARD
chmod +x "$chroot_dir/tmp/check-guard.sh"
in_root /tmp/check-guard.sh
step "Package check passed"
