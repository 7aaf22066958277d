#pragma once
// Reading a level named by its whole path, for the command-line tools: the
// folder and file name are split as the game's own reader wants them.

#include <filesystem>

#include "core/board/Board.h"
#include "core/levels/LevelHeader.h"

namespace sortwhirl {

// ReadLevelFile on the path's folder, with LevelFileName set to its file name.
bool ReadLevelFileAt(const std::filesystem::path& levelFile, LevelHeader& header, Board& board);

}  // namespace sortwhirl
