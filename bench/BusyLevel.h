#pragma once
// A busy level and a long mixed key sequence on it for the benchmarks: Carl
// lifts and drops boxes into a pit, leaps, pushes a reel through an empty box,
// over a gap, into an elevator and into a bomb under a stack of boxes, walks
// through the box, falls, rides an elevator, climbs, and then every move is
// taken back, so the sequence can be played round and round.

#include <string>

#include "core/board/Tiles.h"

namespace sortwhirl::bench {

// Tile string rows in the letters of the tile table: "." open, "#" wall,
// "@" Carl, "$" letter, codes otherwise.
inline const char* const kBusyLevel[15] = {
    "...................$", "...................#", "....................", "....................",
    "....................", "....................", "....................", "..........d.........",
    "..........d.........", "........h.j.........", "........###.........", "........##..........",
    "........##.....d....", "@d..gf..##.d...#$...", "###.###.h###########",
};

// The 300-character tile string of the level.
inline std::string BusyTiles() {
    std::string s;
    for (const char* row : kBusyLevel)
        for (const char* c = row; *c; ++c) s += CodeFromLetter(*c);
    return s;
}

// Moves out, then all of them back (the two refused moves leave no step, so
// the last two undos find the history empty).
inline std::string BusyKeys() {
    const std::string moves = "xeexneeeeeeeennwwneexwxe";
    return moves + std::string(moves.size(), 'u');
}

}  // namespace sortwhirl::bench
