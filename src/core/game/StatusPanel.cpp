#include "core/game/StatusPanel.h"

#include "core/game/SessionContext.h"

namespace sortwhirl {

void PlacePlayerImage(SessionContext& ctx) {
    ctx.view.playerLeft = PlayerOffsetTwips(ctx.board.carlCol);
    ctx.view.playerTop = PlayerOffsetTwips(ctx.board.carlRow);
    ctx.view.facing = ctx.play().facing == 'e' ? 'e' : 'w';
}

void UpdateStatus(SessionContext& ctx) {
    ctx.view.lettersLabel = std::to_string(ctx.play().lettersLeft);
    ctx.view.movesLabel = std::to_string(ctx.play().moves);
    PlacePlayerImage(ctx);
    if (ctx.play().containerItem != 0) ctx.rules.ShowContainerLook();
}

void SetFacing(SessionContext& ctx, char direction) {
    ctx.rules.SetFacing(direction);
    ctx.view.facing = direction == 'e' ? 'e' : 'w';
}

}  // namespace sortwhirl
