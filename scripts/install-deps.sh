#!/usr/bin/env bash
# Installs the Debian packages the player, its tests and its benchmarks need; skips what is present.
# Calls apt-get through sudo when not run as root.
#   usage: bash scripts/install-deps.sh [--test | --bench | --ci]
#   (none) what building and running the player needs; --test also the test suite's; --bench also
#   the benchmarks' (the tests' as well); --ci the tests' and the checks' of .ci/run
set -euo pipefail
. "$(dirname "$0")/help.sh" "$@"

# libvlc-bin's trigger writes LibVLC's plug-in cache; without it every start scans all plug-ins.
packages=(
    build-essential cmake pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev libx11-dev
    qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
    libvlc-dev libvlc-bin vlc-plugin-base vlc-plugin-video-output
    libssl-dev libswscale-dev libxcb1-dev libxcb-shm0-dev libxcb-xv0-dev
    libpulse-dev
    fonts-noto-color-emoji
    libavformat-dev libavcodec-dev libswresample-dev libavutil-dev libchromaprint-dev
    # The skip-list catalog: HTTP, and Qt SQL's drivers for SQLite and PostgreSQL.
    libcpp-httplib-dev libqt6sql6-sqlite libqt6sql6-psql
    # The player keeps the catalog account's token in the system keyring.
    qtkeychain-qt6-dev
)
case "${1:-}" in
"" | --test | --bench | --ci) ;;
*) echo "install-deps.sh: unknown option '$1' (see --help)" >&2; exit 2 ;;
esac
if [ -n "${1:-}" ]; then
    packages+=(xvfb xauth ffmpeg pulseaudio pulseaudio-utils xdotool x11-utils imagemagick)
    # Speech and synthesized music for the films the sound-fitting tests and benchmark make.
    packages+=(espeak-ng sox)
    # A headless Wayland session, to check that the player still chooses X11 there.
    packages+=(weston qt6-wayland)
    # A private session bus for the media-key (MPRIS) tests.
    packages+=(dbus-daemon dbus-bin)
    # A real Secret Service for the test of the catalog token kept in the keyring.
    packages+=(gnome-keyring)
    # What a screen reader sees: the accessibility bus and its Python client.
    packages+=(at-spi2-core python3-pyatspi)
    # The validators of the desktop entry and the AppStream file.
    packages+=(desktop-file-utils appstream)
    # A private PostgreSQL server for the catalog's tests (pg_trgm is in its contrib).
    packages+=(postgresql postgresql-contrib)
fi
if [ "${1:-}" = "--ci" ]; then
    # The format and lint gates; python3 reads the compile database for the lint.
    packages+=(clang-format clang-tidy python3)
fi
if [ "${1:-}" = "--bench" ]; then
    # The peers the cost benchmark measures beside the player.
    packages+=(python3 mplayer vlc-bin mpv)
    # The catalog's load benchmark.
    packages+=(wrk)
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
# Another apt run (an update, a second checkout's script) holds the lock for a while: wait for it.
lock=(-o DPkg::Lock::Timeout=600)
$sudo apt-get "${lock[@]}" update -q
$sudo apt-get "${lock[@]}" install -y -q --no-install-recommends "${missing[@]}"
