#pragma once
// Where sortwhirl-solve starts: the level's start as the game opens it, or
// the position a saved game holds (as the game's R restores it), then any
// move letters given, played as the game plays them.

#include <optional>
#include <string>

#include "core/levels/LevelFile.h"
#include "core/solver/StartPosition.h"

namespace sortwhirl::solve {

// The position, or nothing with `error` saying why: a saved game's state
// that cannot stand on its board.
std::optional<solver::StartPosition> StartFrom(const LevelContent& content, const Board& drawn, const std::string& keys,
                                               std::string& error);

}  // namespace sortwhirl::solve
