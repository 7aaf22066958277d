#pragma once
// The level folder as the editor sees it: which level files exist, reading
// one onto the board and writing the board back.

#include <string>

#include "core/board/Board.h"
#include "core/levels/LevelFile.h"
#include "core/levels/LevelHeader.h"

namespace sortwhirl::editor {

class LevelStore {
public:
    virtual ~LevelStore() = default;

    // Whether the level file numbered `number` exists in the level folder.
    virtual bool Exists(int number) const = 0;
    // Reads `fileName` of the level folder onto the board and into the
    // header; clears the board's levelChanged. False when the file is
    // missing or unusable.
    virtual bool Read(const std::string& fileName, Board& board, LevelHeader& header) = 0;
    // Writes the board and header as the level file numbered header.LevelNumber,
    // asking before overwriting and asking for the letter's secret message
    // (which it stores in the header). Declined: nothing written; Failed:
    // the user was told and an earlier file is unchanged.
    virtual WriteResult Write(const Board& board, LevelHeader& header) = 0;
};

}  // namespace sortwhirl::editor
