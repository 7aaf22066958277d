/*
 * Splits a level's path: the file name goes into the header's LevelFileName, the folder to
 * ReadLevelFile.
 */
#include "core/levels/LevelFileAt.h"

#include "core/levels/LevelFile.h"

namespace sortwhirl {

bool ReadLevelFileAt(const std::filesystem::path& levelFile, LevelHeader& header, Board& board) {
    header.LevelFileName = levelFile.filename().string();
    return ReadLevelFile(levelFile.parent_path(), header, board);
}

}  // namespace sortwhirl
