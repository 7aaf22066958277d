#pragma once
// Plays move letters on a position as the game does, with no window and no
// sound: for tests and fuzz targets that need a position some keys away.

#include <string_view>

#include "core/rules/Effects.h"
#include "core/rules/MoveCycle.h"

namespace sortwhirl::testing {

// Plays the letters; the moves the game counts for them.
inline int PlayLetters(Board& board, PlayState& play, std::string_view letters) {
    Effects silent;
    MoveCycle cycle(board, play, silent);
    const int before = play.moves;
    for (const char c : letters) cycle.PlayLetter(c);
    return play.moves - before;
}

}  // namespace sortwhirl::testing
