#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test; any
# undefined behaviour stops the test that hit it, so it fails.
#   tools/sanitize.sh [gcc|clang]      (default clang; the build folder is build-asan-<compiler>)
set -euo pipefail
cd "$(dirname "$0")/.."
compiler="${1:-clang}"
case "$compiler" in
  gcc) cxx=g++ ;;
  clang) cxx=clang++ ;;
  *) echo "usage: $0 [gcc|clang]" >&2; exit 2 ;;
esac
build="build-asan-$compiler"
jobs="${JOBS:-$(nproc)}"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER="$cxx" -DBUBBLE_SANITIZE=ON \
  -DBUBBLE_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j"$jobs"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
export ASAN_OPTIONS="detect_leaks=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
cd "$build" && ctest -j"$jobs" --output-on-failure
