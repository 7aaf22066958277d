#pragma once
// The rules engine as the game session uses it, and what the rules tell the
// session while a move runs. The session owns levels, recording, playback
// and the demo; the rules own moves and undo.

#include "core/game/PlayState.h"

namespace sortwhirl {

// The session's side of a move.
class MoveListener {
public:
    virtual ~MoveListener() = default;
    // A key became the move letter ("e", "w", "n", "x"): the level counts as
    // modified and the letter goes into a running recording.
    virtual void OnMoveKey(char moveKey) = 0;
    // The move (or an undo) took a letter back out of the recording.
    virtual void TrimRecording() = 0;
    // After every move and undo: status, and completion of the level.
    virtual void EndOfMoveCheck(bool recount) = 0;
    // The Down arrow in the demonstration.
    virtual void ShowNextDemoMessage() = 0;
    // Carl's picture follows him (also during a fall).
    virtual void PlacePlayerImage() = 0;
};

class GameRules {
public:
    virtual ~GameRules() = default;
    virtual void SetMoveListener(MoveListener& listener) = 0;
    virtual PlayState& State() = 0;
    // The move of one key code while the game is being played: the move
    // letter, the undo step, the rule, the move count and EndOfMoveCheck.
    virtual void DispatchMove(int keyCode) = 0;
    // Takes back the newest move, or beeps when there is none.
    virtual void UndoMove() = 0;
    virtual void EmptyUndoHistory() = 0;
    // Lets every unsupported object fall and counts the letters.
    virtual void SettleLevel() = 0;
    // Turns Carl and redraws his cell.
    virtual void SetFacing(char direction) = 0;
    // Gives Carl's cell the look of the container he stands in.
    virtual void ShowContainerLook() = 0;
};

}  // namespace sortwhirl
