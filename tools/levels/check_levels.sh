#!/bin/sh
# Checks that the pack is built from its source and plays every shipped
# solution (data/GamePack01/solutions/) through sortwhirl-replay: one line
# per level with how its solution ends; fails unless every one completes.
#   tools/levels/check_levels.sh [BUILD_DIR]
here=$(dirname "$0")
root=$(cd "$here/../.." && pwd)
replay=${1:-$root/build}/bin/sortwhirl-replay
python3 -B "$here/make_levels.py" --check || exit 2
status=0
for rec in "$root"/data/GamePack01/solutions/Duze*.rec; do
  lev=$root/data/GamePack01/$(basename "${rec%.rec}").lev
  out=$("$replay" "$lev" "@$rec") || { status=1; continue; }
  state=$(echo "$out" | sed -n 's/^state: //p')
  letters=$(echo "$out" | sed -n 's/^letters: //p')
  moves=$(echo "$out" | sed -n 's/^moves: //p')
  echo "$(basename "$lev") $state letters=$letters moves=$moves keys=$(sed -n 2p "$rec" | tr -d '\r\n' | wc -c)"
  [ "$state" = completed ] || status=1
done
exit $status
