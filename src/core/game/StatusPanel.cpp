#include "core/game/StatusPanel.h"

#include "core/game/SessionContext.h"

namespace sortwhirl {

void RefreshStatus(SessionContext& ctx) {
    ctx.view.lettersLabel = std::to_string(ctx.play.lettersLeft);
    ctx.view.movesLabel = std::to_string(ctx.play.moves);
    ctx.view.playerLeft = PlayerOffsetTwips(ctx.board.carlCol);
    ctx.view.playerTop = PlayerOffsetTwips(ctx.board.carlRow);
    ctx.view.facing = ctx.play.facing == 'w' ? 'w' : 'e';
}

void UpdateStatus(SessionContext& ctx) {
    ctx.cycle.UpdateStatus();
    RefreshStatus(ctx);
}

void SetFacing(SessionContext& ctx, char direction) {
    ctx.cycle.rules().SetFacing(direction);
    RefreshStatus(ctx);
}

}  // namespace sortwhirl
