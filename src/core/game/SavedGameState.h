#pragma once
// The player's state kept in line 5 of a saved game: "y"/"n" for carrying,
// the container item digit, the facing and the move count, e.g. "n8w23".

#include <optional>
#include <string>

namespace sortwhirl {

struct SavedGameState {
    bool carrying = false;
    int containerItem = 0;  // 0, 6, 8 or 9
    char facing = 'e';      // 'e' or 'w'
    int moves = 0;
};

std::string FormatSavedGameState(const SavedGameState& s);
// Nothing for a line that is not a saved game's state (a level's "n", a
// damaged or foreign file), so that restoring it is refused.
std::optional<SavedGameState> ParseSavedGameState(const std::string& line);

// Whether the state can be the player's on the board of these level strings
// (tile codes and under-layer codes, 300 each): Carl on it exactly
// once and a letter left to collect; a carried object is a liftable one
// directly above him, and he carries nothing while inside a container; the
// container he is in is the one his cell's under-layer names. Container 0
// takes any under-layer, since a level may open with Carl standing in an
// elevator he has not walked into. Restoring refuses a state that does not
// fit, and the game never saves one.
bool SavedGameFitsBoard(const SavedGameState& s, const std::string& tiles, const std::string& under);

}  // namespace sortwhirl
