#!/usr/bin/env bash
# Installs the Debian 12 packages Tundrel needs, by what is to be done:
#   scripts/install-deps.sh            building and playing the game
#   scripts/install-deps.sh --tests    also the tests and the benchmarks
#   scripts/install-deps.sh --package  also checking the Debian package in a fresh Debian 12
#   scripts/install-deps.sh --audio-tools  also rendering the music and effects and measuring sound files
# Safe to run again: it asks apt only for what is missing, and refreshes the
# package lists only when something is.
set -euo pipefail

# The compiler and build tools, the libraries the game links (libvorbis reads
# the music, libogg tells a file cut short), the rounded family it writes
# every text in (Comfortaa, its regular and bold weights; OFL), and
# rsvg-convert, which renders the icon's sizes; the pack's HTTP, server and client (cpp-httplib over
# OpenSSL), and the server's two storage back ends (SQLite, PostgreSQL's libpq);
# notify-send, which shows the reminders a player turns on (from a systemd
# user timer).
packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev
  librsvg2-dev libcairo2-dev librsvg2-bin
  libbox2d-dev nlohmann-json3-dev libvorbis-dev libogg-dev
  fonts-comfortaa
  libcpp-httplib-dev libssl-dev libsqlite3-dev libpq-dev
  libnotify-bin
)
case "${1:-}" in
  "") ;;
  --tests)
    # GoogleTest and Google Benchmark; python3 reads the game's JSON in the
    # command-line tests and the feel tool; the validators of the menu entry
    # and the metainfo; clang with its runtimes (libFuzzer and the
    # sanitizers) for the fuzz targets of scripts/fuzz.sh; a PostgreSQL 15
    # server that the pack's tests start in a temporary folder, and Chromium,
    # which opens the pack's page headless; openssl makes the certificate the
    # pack's HTTPS test serves; Xvfb, an X server without a window manager,
    # on which the window's test goes full screen and back, and Xlib, which
    # asks that server where the window really is.
    packages+=(libgtest-dev libgmock-dev libbenchmark-dev python3 desktop-file-utils appstream clang libclang-rt-dev
      postgresql-15 chromium openssl xvfb libx11-dev)
    ;;
  --package)
    packages+=(dpkg-dev debootstrap)
    ;;
  --audio-tools)
    # Our synthesiser and composer are python3; FluidSynth plays the scores
    # on Debian's General MIDI soundfont, oggenc encodes them, sox filters and
    # measures them, ffmpeg measures their loudness (EBU R128).
    packages+=(python3 fluidsynth fluid-soundfont-gm vorbis-tools sox ffmpeg)
    ;;
  *)
    echo "usage: $0 [--tests | --package | --audio-tools]" >&2
    exit 2
    ;;
esac

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo_prefix=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_prefix=(sudo)
fi

echo "Installing: ${missing[*]}"
"${sudo_prefix[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo_prefix[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
