#!/bin/sh
# Rebuilds the pack and plays every shipped solution through sortwhirl-replay:
# one line per level with how its solution ends.
#   tools/levels/check_levels.sh [BUILD_DIR]
here=$(dirname "$0")
root=$(cd "$here/../.." && pwd)
replay=${1:-$root/build}/bin/sortwhirl-replay
python3 "$here/make_levels.py" || exit 2
status=0
for rec in "$root"/data/GamePack01/Duze*.rec; do
  lev=${rec%.rec}.lev
  out=$("$replay" "$lev" "@$rec") || { status=1; continue; }
  state=$(echo "$out" | sed -n 's/^state: //p')
  letters=$(echo "$out" | sed -n 's/^letters: //p')
  moves=$(echo "$out" | sed -n 's/^moves: //p')
  echo "$(basename "$lev") $state letters=$letters moves=$moves keys=$(sed -n 2p "$rec" | tr -d '\r\n' | wc -c)"
  [ "$state" = completed ] || status=1
done
exit $status
