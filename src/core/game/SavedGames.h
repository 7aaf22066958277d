#pragma once
// "s" saves the level in play as its ".sav" file; "r" returns to it.

namespace sortwhirl {

struct SessionContext;
class Progression;

// Only while playing; otherwise a beep and nothing written.
void SaveGame(SessionContext& ctx);
// Recording stops; then the level's saved game is opened with its counters.
// A missing or unusable saved game only beeps and leaves the board as it was.
void RestoreGame(SessionContext& ctx, Progression& progression);

}  // namespace sortwhirl
