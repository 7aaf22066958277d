#pragma once
// A saved game is a level file whose fifth line holds the player's state:
// "y"/"n" for carrying, the container item digit, the facing and the move
// count, e.g. "n8w23".

#include <optional>
#include <string>

#include "core/board/Moves.h"

namespace sortwhirl {

struct SavedGameState {
    bool carrying = false;
    int containerItem = 0;  // 0, 6, 8 or 9
    Facing facing = Facing::East;
    int moves = 0;
};

std::string FormatSavedGameState(const SavedGameState& s);
// Nothing for a line that is not a saved game's state (a level's "n", a
// damaged or foreign file), so that restoring it is refused.
std::optional<SavedGameState> ParseSavedGameState(const std::string& line);

}  // namespace sortwhirl
