#!/usr/bin/env bash
# Builds the game and plays it: in a window when a display exists, otherwise a short headless
# run that prints where it went. Extra arguments go to the game (see README.md).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/build.sh"
exec "$root/build/ragfight" "$@"
