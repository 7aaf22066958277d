/*
 * Copies the letters left, the move count, Carl's facing and his cell offsets, in twips, into the
 * view's status fields.
 */
#include "core/game/StatusPanel.h"

#include <string>

namespace sortwhirl {

void RefreshStatus(GameView& view, const PlayState& play, const Board& board) {
    view.lettersLabel = std::to_string(play.lettersLeft);
    view.movesLabel = std::to_string(play.moves);
    view.playerLeft = PlayerOffsetTwips(board.carlCol);
    view.playerTop = PlayerOffsetTwips(board.carlRow);
    view.facing = play.facing;
}

}  // namespace sortwhirl
