#!/usr/bin/env bash
# Builds the fuzz targets with clang in build-fuzz/ and runs them side by side, each for the given
# number of seconds, then prints each one's final figures.
#   tools/fuzz/run.sh [seconds] [target ...]     (default 60 s, every target)
# Corpora stay in build-fuzz/corpus/<target>, logs in build-fuzz/logs/, crashes in build-fuzz/crashes/.
set -euo pipefail
cd "$(dirname "$0")/../.."

seconds="${1:-60}"
shift || true
build=build-fuzz
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DBUBBLE_FUZZ=ON -DBUBBLE_BUILD_TESTS=OFF -DBUBBLE_BUILD_BENCH=OFF >/dev/null
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for src in tools/fuzz/fuzz_*.cpp; do targets+=("$(basename "$src" .cpp)"); done
fi
cmake --build "$build" -j"$(nproc)" --target "${targets[@]}"

mkdir -p "$build/logs" "$build/crashes"
pids=()
for t in "${targets[@]}"; do
  corpus="$build/corpus/$t"
  mkdir -p "$corpus"
  # The first folder is where libFuzzer adds new inputs; the seeds are only read.
  args=(-max_total_time="$seconds" -print_final_stats=1 -timeout=10 -rss_limit_mb=2048
    -artifact_prefix="$build/crashes/$t-")
  [ -f "tools/fuzz/$t.dict" ] && args+=(-dict="tools/fuzz/$t.dict")
  args+=("$corpus")
  [ -d "tools/fuzz/seeds/$t" ] && args+=("tools/fuzz/seeds/$t")
  echo "== $t for ${seconds}s (log: $build/logs/$t.log)"
  "$build/tools/fuzz/$t" "${args[@]}" >"$build/logs/$t.log" 2>&1 &
  pids+=($!)
done

status=0
for i in "${!targets[@]}"; do
  t="${targets[$i]}"
  if wait "${pids[$i]}"; then result=ok; else result=FAILED; status=1; fi
  cov=$(grep -E '^#[0-9]+.*(DONE|cov:)' "$build/logs/$t.log" | tail -1 || true)
  runs=$(grep -E '^stat::number_of_executed_units' "$build/logs/$t.log" | awk '{print $2}' || true)
  echo "$t: $result, ${runs:-?} runs; $cov"
done
exit $status
