#!/usr/bin/env bash
# Builds everything and runs every test. Window and screenshot tests get a virtual display.
# Fails as well when a C++ file differs from .clang-format (scripts/check_format.sh).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/build.sh"
format=0
"$root/scripts/check_format.sh" || format=1
jobs="$(nproc 2>/dev/null || echo 2)"
cd "$root/build"
xvfb-run -a -s "-screen 0 1280x720x24" ctest --output-on-failure -j "$jobs"
exit "$format"
