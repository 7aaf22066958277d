#pragma once
// The shortest known way through a level: the solution that lies in its game
// folder's "solutions" folder, counted in moves the way the game counts them
// (a turn is no move) by playing it on the level headless.

#include <optional>
#include <string>

#include "core/board/Board.h"
#include "core/rules/Replay.h"
#include "core/settings/GameFolders.h"

namespace sortwhirl {

// The moves of the solution of level `number` of game folder `folder`: the
// one the editor found for the player, else the one the game ships with;
// nothing when there is none, or when it does not finish the level as its
// file is now.
std::optional<int> ShortestMoves(const GameFolders& folders, const std::string& folder, const std::string& prefix,
                                 int number);

}  // namespace sortwhirl
