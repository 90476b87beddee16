#!/usr/bin/env bash
# Builds everything and runs every test. Window and screenshot tests get a virtual display.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/build.sh"
jobs="$(nproc 2>/dev/null || echo 2)"
cd "$root/build"
xvfb-run -a -s "-screen 0 1280x720x24" ctest --output-on-failure -j "$jobs"
