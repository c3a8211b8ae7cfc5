#!/usr/bin/env bash
# Installs what the game needs on Debian 12, builds it, then plays it or runs every test.
#   ./setup.sh play    install, build, start the game
#   ./setup.sh test    install, build, run every test
set -euo pipefail
cd "$(dirname "$0")"

mode="${1:-play}"
packages=(build-essential cmake pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libfontconfig-dev fonts-dejavu-core
  libbox2d-dev libsimdjson-dev libpugixml-dev nettle-dev
  libgtest-dev libgmock-dev libbenchmark-dev)

tools/install-missing.sh "${packages[@]}"

jobs="$(nproc)"
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$jobs"

case "$mode" in
  play) exec ./build/app/bubble ;;
  test) cd build && ctest --output-on-failure -j"$jobs" ;;
  *) echo "usage: $0 play|test" >&2; exit 2 ;;
esac
