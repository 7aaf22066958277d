#pragma once
// Plays move letters on a copy of a level, silently and at once, as the
// game's playback would play them from the level's start: whether they
// complete it is what decides if a solution may be offered for the level.

#include <optional>
#include <string_view>

#include "core/board/Board.h"

namespace sortwhirl {

// True when the letters ("e", "w", "n", "x"; any other letter does nothing),
// played from the start of the level on `level` (a board as its file was
// drawn, not yet settled), collect its last letter.
bool LettersCompleteLevel(const Board& level, std::string_view letters);

// The moves the game counts (a turn is no move) when the letters, played
// the same way, complete the level; nothing when they do not.
std::optional<int> SolutionMoves(const Board& level, std::string_view letters);

}  // namespace sortwhirl
