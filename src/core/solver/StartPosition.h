#pragma once
// The position a level starts from, as the game opens it: the board drawn
// from the level file, then StartLevel (play state reset, the letters
// counted, unsupported objects settled, Carl facing east), silently.

#include "core/board/Board.h"
#include "core/rules/PlayState.h"

namespace sortwhirl::solver {

struct StartPosition {
    Board board;
    PlayState play;
};

// `board` holds the level as read; it is started on a copy.
StartPosition StartLevelOf(const Board& board);

}  // namespace sortwhirl::solver
