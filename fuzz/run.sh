#!/usr/bin/env bash
# Builds the fuzz targets with clang into build-fuzz/ and runs each one for
# FUZZ_SECONDS (default 60) from its committed seeds in fuzz/corpus/<name>/.
# New inputs the fuzzer finds go to build-fuzz/corpus/<name>/; an input that
# crashes or breaks a promise goes to build-fuzz/findings/ and fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${FUZZ_SECONDS:-60}
build=${FUZZ_BUILD_DIR:-build-fuzz}
jobs=${JOBS:-2}

if [ ! -f "$build/CMakeCache.txt" ]; then
  CC=clang CXX=clang++ cmake -S fuzz -B "$build" $(command -v ninja >/dev/null 2>&1 && echo "-G Ninja")
fi
cmake --build "$build" -j "$jobs"

status=0
mkdir -p "$build/findings"
printf '%-18s %12s %8s\n' target executions result
for target in "$build"/*_fuzz; do
  name=$(basename "$target" _fuzz)
  mkdir -p "$build/corpus/$name"
  log="$build/$name.log"
  if "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
       -artifact_prefix="$build/findings/$name-" "$build/corpus/$name" "fuzz/corpus/$name" >"$log" 2>&1; then
    result=clean
  else
    result=FINDING
    status=1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  printf '%-18s %12s %8s\n' "$name" "${runs:-?}" "$result"
  if [ "$result" != clean ]; then tail -n 60 "$log"; fi
done
exit $status
