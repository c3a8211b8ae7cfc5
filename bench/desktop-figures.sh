#!/bin/sh
# Measures the game under Xvfb the way a player's machine without a GPU sees it: launch to the
# first window, to the first non-blank frame and to a settled (usable) screen; CPU-s per second
# idle and while playing (one throw every 1.5 s by xdotool); drawn frames per second and the
# spread of frame times; peak RSS; threads. Five runs, medians and spread.
#   bench/desktop-figures.sh [--game build/app/bubble] [--size 540x960] [--runs 5] [--display 61] [--out DIR]
# Needs Xvfb, xdotool, a C compiler and the X11/Xext headers.
set -e
here=$(cd "$(dirname "$0")" && pwd)
out=${TMPDIR:-/tmp}/desktop-figures
for a in "$@"; do case $a in --out=*) out=${a#--out=};; esac; done
mkdir -p "$out"
cc -O2 -o "$out/xprobe" "$here/desktop/xprobe.c" -lX11 -lXext
cc -O2 -shared -fPIC -o "$out/present_log.so" "$here/desktop/present_log.c" -ldl
exec python3 "$here/desktop/figures.py" --tools "$out" "$@"
