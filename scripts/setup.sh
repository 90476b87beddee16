#!/usr/bin/env bash
# Installs everything the game and its tests need on a fresh Debian 12 machine.
# Safe to run again: apt-get skips what is already there. Extra package names given as arguments
# are installed too (scripts/fuzz.sh asks for clang and libFuzzer this way).
set -euo pipefail
packages=(
  build-essential cmake pkg-config
  libbox2d-dev libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev
  nlohmann-json3-dev libsqlite3-dev sqlite3 libcurl4-openssl-dev zlib1g-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core xvfb xauth imagemagick clang-format
  "$@"
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo_cmd apt-get update -qq
  $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
