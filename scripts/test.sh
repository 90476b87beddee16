#!/usr/bin/env bash
# Builds everything and runs every test. Window and screenshot tests get a virtual display.
#   scripts/test.sh             the normal build in build/
#   scripts/test.sh --sanitize  the same suite built with AddressSanitizer and
#                               UndefinedBehaviorSanitizer in build-sanitize/ (any finding fails)
# Fails as well when a C++ file differs from .clang-format (scripts/check_format.sh).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
jobs="$(nproc 2>/dev/null || echo 2)"
if [ "${1:-}" = "--sanitize" ]; then
  "$root/scripts/setup.sh"
  build="$root/build-sanitize"
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRAGFIGHT_SANITIZE=ON -DRAGFIGHT_BENCH=OFF >/dev/null
  cmake --build "$build" -j "$jobs"
  cd "$build"
  export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
  export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$root/scripts/lsan.supp:print_suppressions=0}"
  export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
  xvfb-run -a -s "-screen 0 1280x720x24" ctest --output-on-failure -j "$jobs"
  exit 0
fi
"$root/scripts/build.sh"
format=0
"$root/scripts/check_format.sh" || format=1
cd "$root/build"
xvfb-run -a -s "-screen 0 1280x720x24" ctest --output-on-failure -j "$jobs"
exit "$format"
