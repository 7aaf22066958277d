#pragma once
// The side panel's counters and Carl's picture, refreshed from the play state.

namespace sortwhirl {

struct SessionContext;

// Letters and moves into their labels; Carl's picture over his cell,
// turned the way he faces.
void RefreshStatus(SessionContext& ctx);
// RefreshStatus, with Carl's cell in the look of the container he stands in.
void UpdateStatus(SessionContext& ctx);
// Turns Carl (his cell and his picture).
void SetFacing(SessionContext& ctx, char direction);

}  // namespace sortwhirl
