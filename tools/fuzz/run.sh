#!/usr/bin/env bash
# Builds the fuzz targets with clang in build-fuzz/ and runs every one of them (or those named),
# each for the given number of seconds, at most FUZZ_PARALLEL at a time (default 6; the machine is
# shared), then prints each one's final figures: runs, coverage, features, crashes.
#   tools/fuzz/run.sh [seconds] [target ...]     (default 60 s, every tools/fuzz/fuzz_*.cpp)
#   JOBS=N sets the build's parallel jobs (default 6).
# Corpora stay in build-fuzz/corpus/<target>, logs in build-fuzz/logs/, crashes in build-fuzz/crashes/.
set -euo pipefail
cd "$(dirname "$0")/../.."

seconds="${1:-60}"
shift || true
parallel="${FUZZ_PARALLEL:-6}"
build=build-fuzz
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DBUBBLE_FUZZ=ON -DBUBBLE_BUILD_TESTS=OFF -DBUBBLE_BUILD_BENCH=OFF >/dev/null
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for src in tools/fuzz/fuzz_*.cpp; do targets+=("$(basename "$src" .cpp)"); done
fi
cmake --build "$build" -j"${JOBS:-6}" --target "${targets[@]}"

mkdir -p "$build/logs" "$build/crashes"

# Runs one target to its end and keeps libFuzzer's exit status (non-zero on a crash or a leak).
run_one() {
  local t="$1" corpus="$build/corpus/$1"
  mkdir -p "$corpus"
  # The first folder is where libFuzzer adds new inputs; the seeds are only read.
  local args=(-max_total_time="$seconds" -print_final_stats=1 -timeout=10 -rss_limit_mb=2048
    -artifact_prefix="$build/crashes/$t-")
  [ -f "tools/fuzz/$t.dict" ] && args+=(-dict="tools/fuzz/$t.dict")
  args+=("$corpus")
  [ -d "tools/fuzz/seeds/$t" ] && args+=("tools/fuzz/seeds/$t")
  local rc=0
  "$build/tools/fuzz/$t" "${args[@]}" >"$build/logs/$t.log" 2>&1 || rc=$?
  echo "$rc" >"$build/logs/$t.status"
}

declare -A pid_of
running=()
for t in "${targets[@]}"; do
  # Wait for a free place before starting the next one.
  while [ ${#running[@]} -ge "$parallel" ]; do
    wait -n || true
    still=()
    for r in "${running[@]}"; do kill -0 "${pid_of[$r]}" 2>/dev/null && still+=("$r"); done
    running=("${still[@]}")
  done
  rm -f "$build/logs/$t.status"
  echo "== $t for ${seconds}s (log: $build/logs/$t.log)"
  run_one "$t" &
  pid_of[$t]=$!
  running+=("$t")
done

wait
status=0
for t in "${targets[@]}"; do
  if [ "$(cat "$build/logs/$t.status" 2>/dev/null)" = 0 ]; then result=ok; else result=FAILED; status=1; fi
  log="$build/logs/$t.log"
  runs=$(awk '/^stat::number_of_executed_units/ {print $2}' "$log")
  cov=$(grep -oE 'cov: [0-9]+ ft: [0-9]+' "$log" | tail -1 || true)
  crashes=$(find "$build/crashes" -name "$t-*" | wc -l)
  echo "$t: $result, ${runs:-?} runs, ${cov:-no coverage line}, corpus $(find "$build/corpus/$t" -type f | wc -l) files, $crashes crash files"
done
exit $status
