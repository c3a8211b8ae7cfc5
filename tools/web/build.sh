#!/usr/bin/env bash
# Builds the game for the browser (WebAssembly) into build-web/, with Debian's own emscripten and the
# libraries built here from Debian's source packages. The compiler's port system is never used: it
# downloads from the internet, and its SDL would not be the one the desktop game is tested with.
#   tools/web/build.sh          install what is missing, build, write build-web/site/
#   tools/web/build.sh serve    the same, then serve the page on http://localhost:8000/
set -euo pipefail
cd "$(dirname "$0")/../.."
root="$PWD"
out="${BUBBLE_WEB_OUT:-$root/build-web}"  # BUBBLE_WEB_OUT: another build folder
jobs="${JOBS:-$(( $(nproc) < 8 ? $(nproc) : 8 ))}"
mkdir -p "$out"
start=$(date +%s)

# --- tools -----------------------------------------------------------------------------------
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
packages=(emscripten dpkg-dev build-essential cmake pkg-config python3 fonts-dejavu-core vorbis-tools)
tools/install-missing.sh "${packages[@]}"

# Debian's emscripten ships a read-only, frozen cache; ours lives in the build folder and emcc fills
# it (the C and C++ libraries) on first use. Its tools run on Debian's node modules.
export EM_CACHE="$out/cache"
export EM_FROZEN_CACHE=""
export EM_PORTS="$out/no-ports"
export EMCC_CORES="$jobs"  # its library builds use every core otherwise
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
sysroot="$EM_CACHE/sysroot"
if [ ! -f "$EM_CACHE/sysroot_install.stamp" ] || [ ! -f "$out/.libc-ready" ]; then
  echo "Building the C and C++ libraries for the web (first run only)"
  mkdir -p "$out/probe"
  printf '#include <string>\n#include <cstdio>\nint main(){std::string s="ok";std::puts(s.c_str());}\n' >"$out/probe/probe.cpp"
  em++ -O2 "$out/probe/probe.cpp" -o "$out/probe/probe.js"
  touch "$out/.libc-ready"
fi
# The sysroot's stand-in SDL2 package would pull SDL from the port system; ours replaces it.
rm -f "$sysroot/lib/cmake/SDL2/sdl2-config.cmake"

# --- library sources, from Debian ------------------------------------------------------------
src="$out/src"
mkdir -p "$src"
sources=(libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer freetype box2d pugixml nettle simdjson)
need_fetch=()
for s in "${sources[@]}"; do
  ls -d "$src/$s"-[0-9]*/ >/dev/null 2>&1 || need_fetch+=("$s")
done
if [ ${#need_fetch[@]} -gt 0 ]; then
  if ! apt-get source --print-uris "${need_fetch[0]}" >/dev/null 2>&1; then
    echo "Adding Debian's source archive to apt (deb-src)"
    . /etc/os-release
    printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: %s %s-updates\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
      "$VERSION_CODENAME" "$VERSION_CODENAME" | "${sudo_cmd[@]}" tee /etc/apt/sources.list.d/debian-src.sources >/dev/null
    "${sudo_cmd[@]}" apt-get update -qq
  fi
  (cd "$src" && apt-get source -qq "${need_fetch[@]}")
fi
dir_of() { ls -d "$src/$1"-[0-9]*/ | head -n1; }

# --- libraries for the web -------------------------------------------------------------------
# Static libraries into the cache's sysroot, where emcc, emcmake's CMake and pkg-config look.
libs="$out/libs"
mkdir -p "$libs"
cmake_lib() {  # name source-dir cmake-args...
  local name="$1" dir="$2"
  shift 2
  # Built once for each set of options.
  [ -f "$libs/$name.done" ] && [ "$(cat "$libs/$name.done")" = "$*" ] && return 0
  echo "Building $name for the web"
  rm -rf "$libs/$name"
  emcmake cmake -S "$dir" -B "$libs/$name" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$sysroot" \
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF -DCMAKE_CXX_FLAGS=-fexceptions "$@" >"$libs/$name.log" 2>&1 ||
    { tail -n 40 "$libs/$name.log"; exit 1; }
  cmake --build "$libs/$name" -j"$jobs" >>"$libs/$name.log" 2>&1 || { tail -n 40 "$libs/$name.log"; exit 1; }
  cmake --install "$libs/$name" >>"$libs/$name.log" 2>&1 || { tail -n 40 "$libs/$name.log"; exit 1; }
  echo "$*" >"$libs/$name.done"
}

# Debian's patches leave configure.ac newer than its outputs; autoheader is not needed to build.
nettle_lib() {
  [ -f "$libs/nettle.done" ] && return 0
  echo "Building nettle for the web"
  rm -rf "$libs/nettle" && mkdir -p "$libs/nettle"
  (cd "$libs/nettle" && emconfigure "$(dir_of nettle)configure" --host=wasm32-unknown-emscripten --prefix="$sysroot" \
    --disable-shared --disable-assembler --disable-public-key --disable-openssl --disable-documentation \
    --disable-fat --disable-pic >"$libs/nettle.log" 2>&1 &&
    emmake make -j"$jobs" libnettle.a AUTOHEADER=true >>"$libs/nettle.log" 2>&1 &&
    emmake make install-headers install-static install-pkgconfig AUTOHEADER=true >>"$libs/nettle.log" 2>&1) ||
    { tail -n 40 "$libs/nettle.log"; exit 1; }
  touch "$libs/nettle.done"
}

# Each configure step runs one compiler probe at a time, so libraries that do not need each other
# are built side by side: first SDL and the libraries of their own, then SDL's companions.
together() {
  local pids=() failed=0
  for step in "$@"; do
    eval "$step" &
    pids+=($!)
  done
  for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
  [ $failed -eq 0 ] || { echo "A library failed to build (logs in $libs)" >&2; exit 1; }
}
together \
  'cmake_lib sdl2 "$(dir_of libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF' \
  'cmake_lib freetype "$(dir_of freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON' \
  'cmake_lib box2d "$(dir_of box2d)" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF' \
  'cmake_lib pugixml "$(dir_of pugixml)" -DPUGIXML_BUILD_TESTS=OFF' \
  'cmake_lib simdjson "$(dir_of simdjson)" -DSIMDJSON_ENABLE_THREADS=OFF -DSIMDJSON_DEVELOPER_MODE=OFF -DSIMDJSON_BUILD_STATIC_LIB=ON' \
  'nettle_lib'
together \
  'cmake_lib sdl2-ttf "$(dir_of libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF' \
  'cmake_lib sdl2-image "$(dir_of libsdl2-image)" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_PNG=ON' \
  'cmake_lib sdl2-mixer "$(dir_of libsdl2-mixer)" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_WAVE=ON'
# SDL's companions install CMake packages only; the game finds its libraries with pkg-config.
pc() {  # name library requires
  printf 'prefix=%s\nlibdir=${prefix}/lib\nincludedir=${prefix}/include\n\nName: %s\nDescription: %s for the web\nVersion: 0\nRequires: %s\nLibs: -L${libdir} -l%s\nCflags: -I${includedir}/SDL2\n' \
    "$sysroot" "$1" "$1" "$3" "$2" >"$sysroot/lib/pkgconfig/$1.pc"
}
pc SDL2_image SDL2_image sdl2
pc SDL2_ttf SDL2_ttf "sdl2 freetype2"
pc SDL2_mixer SDL2_mixer sdl2
# Only the web libraries: the machine's own (x86-64) ones must never be picked up.
export PKG_CONFIG_LIBDIR="$sysroot/lib/pkgconfig"
unset PKG_CONFIG_PATH
echo "Libraries ready ($(( $(date +%s) - start )) s so far)"

# --- the game's data -------------------------------------------------------------------------
# The sounds are synthesised at build time by a host tool, as in the desktop build; the font comes
# from Debian's fonts-dejavu-core, since the browser has no system fonts.
host="$out/host"
mkdir -p "$host"
sfx_sources=(tools/sfxgen/*.cpp)  # the tool and its recipe library, as tools/sfxgen/CMakeLists.txt builds them
if [ ! -x "$host/sfxgen" ] || [ -n "$(find tools/sfxgen -newer "$host/sfxgen" -name '*.[ch]*' | head -n1)" ]; then
  echo "Building the sound synthesiser for this machine"
  c++ -std=c++20 -O2 -I"$root" "${sfx_sources[@]}" -o "$host/sfxgen"
fi
data="$out/data"
mkdir -p "$data/audio" "$data/fonts"
"$host/sfxgen" "$data/audio" >/dev/null
tar -C "$root/data" --exclude='*.md' -cf - . | tar -C "$data" -xf -
cp -u /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf "$data/fonts/"
# The two music loops are most of the download as WAV (12 MB): Ogg Vorbis makes them a twentieth of
# that. The game looks for a sound as .wav, then .ogg.
for music in "$data"/audio/music_*.wav; do
  oggenc -Q -q 4 -o "${music%.wav}.ogg" "$music" && rm "$music"
done

# --- the game ----------------------------------------------------------------------------------
game="$out/game"
emcmake cmake -S "$root" -B "$game" -DCMAKE_BUILD_TYPE=Release -DBUBBLE_WEB_DATA="$data" >"$out/game-configure.log" 2>&1 ||
  { tail -n 40 "$out/game-configure.log"; exit 1; }
cmake --build "$game" -j"$jobs" --target bubble
site="$out/site"
mkdir -p "$site"
cp "$game/app/bubble.html" "$site/index.html"
cp "$game/app/bubble.js" "$game/app/bubble.wasm" "$game/app/bubble.data" "$site/"
if [ -n "$(ls -A "$EM_PORTS" 2>/dev/null)" ]; then
  echo "emscripten's port system was used ($EM_PORTS); the build must not download anything" >&2
  exit 1
fi
size() { stat -c %s "$1"; }
gz() { gzip -9 -c "$1" | wc -c; }
echo "Built in $(( $(date +%s) - start )) s: $site"
for f in bubble.wasm bubble.data bubble.js index.html; do
  printf '  %-12s %9d bytes, %9d gzipped\n' "$f" "$(size "$site/$f")" "$(gz "$site/$f")"
done

if [ "${1:-}" = "serve" ]; then
  echo "Serving on http://localhost:8000/ (Ctrl+C stops)"
  cd "$site" && exec python3 -m http.server 8000 --bind 127.0.0.1
fi
