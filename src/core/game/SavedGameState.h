#pragma once
// Whether a saved game's player state can stand on its board.

#include <string>

#include "core/levels/SavedGameFile.h"
#include "core/rules/MoveCycle.h"
#include "core/rules/PlayState.h"

namespace sortwhirl {

// Whether the state can be the player's on the board of these level strings
// (tile codes and under-layer codes, 300 each): Carl on it exactly
// once and a letter left to collect; a carried object is a liftable one
// directly above him, and he carries nothing while inside a container; the
// container he is in is the one his cell's under-layer names. Container 0
// takes any under-layer, since a level may open with Carl standing in an
// elevator he has not walked into. Restoring refuses a state that does not
// fit, and the game never saves one.
bool SavedGameFitsBoard(const SavedGameState& s, const std::string& tiles, const std::string& under);

// Puts the player back as the state was saved: what he carries, the
// container he stands in and the way he faces. The move count is the
// caller's to set.
void RestorePlayer(const SavedGameState& s, PlayState& play, MoveCycle& cycle);

}  // namespace sortwhirl
