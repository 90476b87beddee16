#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer into build-fuzz/ and runs one of them.
#   scripts/fuzz.sh                      list the targets
#   scripts/fuzz.sh NAME [SECONDS] [ARGS...]  run FuzzNAME (e.g. JsonAssets) for SECONDS (default 60)
# Inputs go up to 1 MB. The seeds in fuzz/corpus/NAME are copied into build-fuzz/corpus/NAME,
# which keeps what the run finds; crashes are written to build-fuzz/crashes/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh" clang libclang-rt-14-dev
build="$root/build-fuzz"
if [ $# -eq 0 ]; then
  echo "fuzz targets:"; for f in "$root"/fuzz/Fuzz*.cpp; do n="$(basename "$f" .cpp)"; echo "  ${n#Fuzz}"; done
  exit 0
fi
name="$1"; seconds="${2:-60}"; shift; [ $# -gt 0 ] && shift
jobs="$(nproc 2>/dev/null || echo 2)"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRAGFIGHT_FUZZ=ON \
  -DRAGFIGHT_TESTS=OFF -DRAGFIGHT_BENCH=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target "Fuzz$name"
corpus="$build/corpus/$name"
mkdir -p "$corpus" "$build/crashes"
[ -d "$root/fuzz/corpus/$name" ] && cp -n "$root/fuzz/corpus/$name"/* "$corpus"/ 2>/dev/null || true
cd "$build"
"$build/fuzz/Fuzz$name" -max_len=1048576 -max_total_time="$seconds" \
  -rss_limit_mb=4096 -artifact_prefix="$build/crashes/$name-" "$@" "$corpus"
