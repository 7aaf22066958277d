#pragma once
// The side panel's counters and Carl's picture, refreshed from the play state.

#include "core/board/Board.h"
#include "core/game/GameView.h"
#include "core/rules/PlayState.h"

namespace sortwhirl {

// Letters and moves into their labels; Carl's picture over his cell,
// turned the way he faces.
void RefreshStatus(GameView& view, const PlayState& play, const Board& board);

}  // namespace sortwhirl
