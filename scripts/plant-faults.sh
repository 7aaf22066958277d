#!/usr/bin/env bash
# Plants one-line faults, one at a time, in a scratch copy of the project,
# builds it and runs the test suite: a fault the suite does not notice is
# "MISSED". Run by hand (not in CI):
#
#   scripts/plant-faults.sh                 # every fault in tests/faults/faults.list
#   scripts/plant-faults.sh NAME...         # only these
#   scripts/plant-faults.sh --list          # the names
#   scripts/plant-faults.sh --build-only    # prepare the scratch build, plant nothing
#
# The suite must pass on the unchanged project first, or every fault looks
# caught.
#
# Environment: PLANT_DIR (default /tmp/sortwhirl-plant) holds the scratch
# copy and its build, kept between runs so that only what a fault touches is
# rebuilt; PLANT_TESTS, a ctest -R pattern, narrows the suite (default: all);
# PLANT_JOBS (default 2); PLANT_TARGET, a build target, builds only that
# (with PLANT_TESTS, for a quick look at one test program). The copy is laid out as the project is (tree/ with
# build/ inside), so that ccache finds what the project's own build compiled.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
list="$root/tests/faults/faults.list"
work=${PLANT_DIR:-/tmp/sortwhirl-plant}
tree="$work/tree"
build="$tree/build"
jobs=${PLANT_JOBS:-2}

names=() files=() froms=() tos=()
read_list() {
  local line name="" file="" from="" to=""
  flush() {
    if [ -n "$name" ]; then
      if [ -z "$file" ] || [ -z "$from" ]; then
        echo "faults.list: fault '$name' needs file and from" >&2
        exit 2
      fi
      names+=("$name") files+=("$file") froms+=("$from") tos+=("$to")
    fi
    name="" file="" from="" to=""
  }
  while IFS= read -r line || [ -n "$line" ]; do
    case "$line" in
    '#'*) ;;
    '') flush ;;
    name:*) flush; name=${line#name:}; name=${name#"${name%%[! ]*}"} ;;
    file:*) file=${line#file:}; file=${file#"${file%%[! ]*}"} ;;
    from:*) from=${line#from:}; from=${from#"${from%%[! ]*}"} ;;
    to:*) to=${line#to:}; to=${to#"${to%%[! ]*}"} ;;
    *) echo "faults.list: cannot read: $line" >&2; exit 2 ;;
    esac
  done <"$list"
  flush
}
read_list

if [ "${1:-}" = --list ]; then
  printf '%s\n' "${names[@]}"
  exit 0
fi

chosen=()
build_only=""
if [ "${1:-}" = --build-only ]; then
  build_only=1
elif [ $# -eq 0 ]; then
  chosen=("${!names[@]}")
else
  for want in "$@"; do
    found=""
    for i in "${!names[@]}"; do [ "${names[$i]}" = "$want" ] && found=$i; done
    if [ -z "$found" ]; then
      echo "no fault named $want (see --list)" >&2
      exit 2
    fi
    chosen+=("$found")
  done
fi

# The scratch copy: the project's files as they are now, without builds. A
# file is copied only when it differs, and then gets a fresh time, so that
# the build redoes exactly what changed (whatever the files' own times).
mkdir -p "$tree"
echo "== copying the project to $tree"
(cd "$root" && find . \( -path ./build -o -path './build-*' -o -path ./.git \) -prune -o -type f -print) |
  while IFS= read -r f; do
    if ! cmp -s "$root/$f" "$tree/$f"; then
      mkdir -p "$(dirname "$tree/$f")"
      cp "$root/$f" "$tree/$f"
    fi
  done
# Files the project no longer has.
(cd "$tree" && find . \( -path ./build -o -path ./.git \) -prune -o -type f -print) |
  while IFS= read -r f; do [ -e "$root/$f" ] || rm -f "$tree/$f"; done

launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR="$work"
fi
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
if [ ! -f "$build/CMakeCache.txt" ]; then
  echo "== configuring $build"
  cmake -S "$tree" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release -DSORTWHIRL_WERROR=ON \
    "${launcher[@]}" >"$work/configure.log" 2>&1 || { echo "configure failed: $work/configure.log"; exit 2; }
fi
echo "== building the unchanged copy"
if ! cmake --build "$build" -j "$jobs" >"$work/build.log" 2>&1; then
  echo "the unchanged copy does not build: $work/build.log"
  exit 2
fi
[ -n "$build_only" ] && exit 0

# Replaces the one occurrence of $2 in file $1 by $3; fails when there is
# not exactly one.
plant() {
  local path=$1 from=$2 to=$3 content rest
  content=$(cat "$path"; printf x)
  content=${content%x}
  case "$content" in *"$from"*) ;; *) return 1 ;; esac
  rest=${content#*"$from"}
  case "$rest" in *"$from"*) return 1 ;; esac
  printf '%s' "${content%%"$from"*}$to$rest" >"$path"
}

caught=0 missed=0 broken=0
results=()
for i in "${chosen[@]}"; do
  name=${names[$i]} file=${files[$i]}
  target="$tree/$file"
  echo "== $name ($file)"
  cp "$root/$file" "$target"
  if ! plant "$target" "${froms[$i]}" "${tos[$i]}"; then
    echo "   the text to change is not found exactly once: the list needs updating"
    results+=("$name: not planted")
    broken=$((broken + 1))
    continue
  fi
  verdict=""
  target_args=()
  [ -n "${PLANT_TARGET:-}" ] && target_args=(--target "$PLANT_TARGET")
  if ! cmake --build "$build" -j "$jobs" "${target_args[@]}" >"$work/$name.build.log" 2>&1; then
    verdict="does not build (see $work/$name.build.log)"
    broken=$((broken + 1))
  else
    filter=()
    [ -n "${PLANT_TESTS:-}" ] && filter=(-R "$PLANT_TESTS")
    start=$(date +%s)
    if (cd "$build" && ctest -j "$jobs" --stop-on-failure "${filter[@]}" >"$work/$name.test.log" 2>&1); then
      verdict="MISSED"
      missed=$((missed + 1))
    else
      first=$(grep -m1 -E '\*\*\*(Failed|Timeout|Exception)' "$work/$name.test.log" |
        sed -E 's/.*Test +#[0-9]+: ([^ ]+).*/\1/' || true)
      verdict="caught in $(($(date +%s) - start)) s by ${first:-(see $work/$name.test.log)}"
      caught=$((caught + 1))
    fi
  fi
  cp "$root/$file" "$target"
  echo "   $verdict"
  results+=("$name: $verdict")
done

# Leave the copy as the project is, so the next run starts from a clean build.
cmake --build "$build" -j "$jobs" >"$work/build.log" 2>&1 || true

echo
echo "== summary"
printf '%s\n' "${results[@]}"
echo "faults: $caught caught, $missed missed, $broken not run"
[ "$missed" -eq 0 ]
