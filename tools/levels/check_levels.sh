#!/bin/sh
# Checks that the packs are built from their source and plays every shipped
# solution (data/GamePack*/solutions/) through sortwhirl-replay: one line
# per level with how its solution ends; fails unless every one completes its
# level in as many moves as the shortest solution the solver found (the
# Moves column of the pack's LEVELS.md, which make_levels.py writes from the
# solver's figures).
#   tools/levels/check_levels.sh [BUILD_DIR]
here=$(dirname "$0")
root=$(cd "$here/../.." && pwd)
replay=${1:-$root/build}/bin/sortwhirl-replay
python3 -B "$here/make_levels.py" --check || exit 2
status=0
for pack in GamePack01 GamePack02; do
  folder=$root/data/$pack
  for rec in "$folder"/solutions/Duze*.rec; do
    name=$(basename "${rec%.rec}")
    lev=$folder/$name.lev
    out=$("$replay" "$lev" "@$rec") || { status=1; continue; }
    state=$(echo "$out" | sed -n 's/^state: //p')
    letters=$(echo "$out" | sed -n 's/^letters: //p')
    moves=$(echo "$out" | sed -n 's/^moves: //p')
    number=$(echo "$name" | sed 's/^Duze0*//')
    shortest=$(sed -n "s/^| $number | [^|]* | [^|]* | [^|]* | \([0-9]*\) |.*/\1/p" "$folder/LEVELS.md")
    echo "$pack/$name.lev $state letters=$letters moves=$moves shortest=$shortest keys=$(sed -n 2p "$rec" | tr -d '\r\n' | wc -c)"
    [ "$state" = completed ] || status=1
    [ "$moves" = "$shortest" ] || { echo "$pack/$name.lev: $moves moves, the solver's shortest is ${shortest:-unknown}"; status=1; }
  done
done
exit $status
