#pragma once
// The letters of the text boards tests write levels in, from the tile
// table: "." open space, "#" wall, "@" Carl, "$" letter, the code itself
// for the other tiles. A character that writes no tile is a mistake in the
// test and stops it, rather than turning into something else.

#include <stdexcept>
#include <string>

#include "core/board/Tiles.h"

namespace sortwhirl::testing {

inline char CodeOfBoardLetter(char letter) {
    const char code = CodeFromLetter(letter);
    if (!IsTileCode(code)) throw std::invalid_argument(std::string("no tile is written '") + letter + "'");
    return code;
}

}  // namespace sortwhirl::testing
