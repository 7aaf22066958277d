#!/usr/bin/env bash
# Builds the fuzz targets with clang into build-fuzz/ and runs each one from
# its committed seeds in fuzz/corpus/<name>/, for FUZZ_RUNS executions
# (default 1,000,000) or FUZZ_SECONDS (default 600), whichever comes first.
# JOBS targets run side by side (default 2, one per core). New inputs the
# fuzzer finds go to build-fuzz/corpus/<name>/; an input that crashes or
# breaks a promise goes to build-fuzz/findings/ and fails the run. A target
# that ran out of time before its executions were done is marked "short".
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${FUZZ_RUNS:-1000000}
seconds=${FUZZ_SECONDS:-600}
build=${FUZZ_BUILD_DIR:-build-fuzz}
jobs=${JOBS:-2}

if [ ! -f "$build/CMakeCache.txt" ]; then
  CC=clang CXX=clang++ cmake -S fuzz -B "$build" $(command -v ninja >/dev/null 2>&1 && echo "-G Ninja")
fi
cmake --build "$build" -j "$jobs"
mkdir -p "$build/findings"

# One target; its verdict goes to $build/<name>.result.
fuzz_one() {
  local target=$1 name
  name=$(basename "$target" _fuzz)
  mkdir -p "$build/corpus/$name"
  local log="$build/$name.log" result=clean
  # The engine targets play at most 200 keys after a 300-byte board, the
  # solver target reads a 60-byte board and 8 keys, and a saved game is a
  # few hundred bytes: longer inputs only slow them down.
  local extra=()
  case "$name" in
    engine*) extra=(-max_len=512) ;;
    solver) extra=(-max_len=68) ;;
    saved_game_restore) extra=(-max_len=1024) ;;
  esac
  if ! "$target" -runs="$runs" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
       "${extra[@]}" -artifact_prefix="$build/findings/$name-" "$build/corpus/$name" "fuzz/corpus/$name" \
       >"$log" 2>&1; then
    result=FINDING
  fi
  local done_runs
  done_runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  if [ "$result" = clean ] && [ "${done_runs:-0}" -lt "$runs" ]; then result=SHORT; fi
  local rate
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  printf '%-20s %12s %8s %8s\n' "$name" "${done_runs:-?}" "${rate:-?}" "$result" >"$build/$name.result"
}

# The slowest targets start first, so that the quick ones fill the other
# core meanwhile and the whole run ends soonest.
ordered=()
for name in solver saved_game_restore engine engine_any_board; do
  [ -x "$build/${name}_fuzz" ] && ordered+=("$build/${name}_fuzz")
done
for target in "$build"/*_fuzz; do
  case " ${ordered[*]} " in *" $target "*) ;; *) ordered+=("$target") ;; esac
done

pids=()
for target in "${ordered[@]}"; do
  fuzz_one "$target" &
  pids+=($!)
  # At most $jobs targets at once.
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
done
for pid in "${pids[@]}"; do wait "$pid" || true; done

status=0
printf '%-20s %12s %8s %8s\n' target executions exec/s result
for target in "$build"/*_fuzz; do
  name=$(basename "$target" _fuzz)
  cat "$build/$name.result"
  if grep -q ' FINDING$' "$build/$name.result"; then
    status=1
    tail -n 60 "$build/$name.log"
  fi
done
exit $status
