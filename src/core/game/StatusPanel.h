#pragma once
// The side panel's counters and Carl's picture.

namespace sortwhirl {

struct SessionContext;

// Letters and moves into their labels, Carl's picture over his cell, and his
// cell in the look of the container he stands in.
void UpdateStatus(SessionContext& ctx);
// Moves Carl's picture over his cell and turns it the way he faces.
void PlacePlayerImage(SessionContext& ctx);
// Turns Carl (picture and cell).
void SetFacing(SessionContext& ctx, char direction);

}  // namespace sortwhirl
