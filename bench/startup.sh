#!/usr/bin/env bash
# Start-up to the first paint, offscreen: the game (which ends at its first
# paint when SORTWHIRL_EXIT_AT_FIRST_PAINT is set) against a bare Qt window
# of the start menu's size (bench_bare_window), run alternately. Prints the
# median and the least wall time of each and their ratios (the least is
# the run the rest of the machine disturbed least).
# usage: bench/startup.sh [BUILD_DIR (build)] [RUNS (31)]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
runs=${2:-31}
game=$build/bin/sortwhirl bare=$build/bench/bench_bare_window
for p in "$game" "$bare"; do [[ -x $p ]] || { echo "missing $p: build first" >&2; exit 1; }; done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen SORTWHIRL_EXIT_AT_FIRST_PAINT=1 XDG_CONFIG_HOME=$work/config
mkdir -p "$XDG_CONFIG_HOME"
cd "$build/bin"  # the game runs from its own folder

# Microseconds one run of a program takes (no extra process is started
# around it, so that only the program is timed).
run_us() {
    local start=$EPOCHREALTIME end
    "$1" >/dev/null 2>&1
    end=$EPOCHREALTIME
    echo $(((${end/./} - ${start/./})))
}
median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
least() { sort -n | head -1; }

run_us "$game" >/dev/null; run_us "$bare" >/dev/null  # warm the file cache
for _ in $(seq "$runs"); do
    run_us "$game" >>"$work/game"
    run_us "$bare" >>"$work/bare"
done
g=$(median <"$work/game") b=$(median <"$work/bare") gl=$(least <"$work/game") bl=$(least <"$work/bare")
awk -v g="$g" -v b="$b" -v gl="$gl" -v bl="$bl" -v n="$runs" 'BEGIN {
    printf "first paint, %d runs each: game median %.1f ms, least %.1f ms; bare Qt window median %.1f ms, least %.1f ms\n", n, g / 1000, gl / 1000, b / 1000, bl / 1000
    printf "ratio game / bare: median %.2f, least %.2f\n", g / b, gl / bl }'
