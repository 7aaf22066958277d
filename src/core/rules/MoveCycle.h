#pragma once
// The cycle every move key runs: map the key to a move letter, note it in the
// recording, open an undo step, apply the rule, close the step and count the
// move, then the end-of-move check. Also taking a move back, and what opening
// a level does to the play state once the level has been drawn.
//
// The board and play state are the caller's; the cycle holds references to
// them and listens to the board's SetTile while it is alive. Without an undo
// history (the solver) nothing is remembered and undo beeps.

#include <string>

#include "core/board/Board.h"
#include "core/rules/Effects.h"
#include "core/rules/PlayState.h"
#include "core/rules/Rules.h"
#include "core/rules/UndoHistory.h"

namespace sortwhirl {

// Recording of move letters (the game switches it on and writes it out).
struct KeyRecording {
    bool on = false;
    std::string keys;
    // Drops the last letter (a key that changed nothing, a move taken back).
    void Trim() {
        if (on && !keys.empty()) keys.pop_back();
    }
};

// What the game session adds to the cycle.
class SessionHooks {
public:
    virtual ~SessionHooks() = default;
    // The down arrow (the demo shows its next message).
    virtual void DownArrow() {}
    // The end-of-move check has just found no letter left: GameState is now
    // completed. The recording still holds the solution.
    virtual void LevelCompleted() {}
    // GameState is above playing at the end of the check: playback stops.
    // The recording is switched off after this returns.
    virtual void PlayEnded() {}
};

class MoveCycle : private CellChangeListener {
public:
    // `undo` may be null: no history is kept.
    MoveCycle(Board& board, PlayState& play, Effects& effects, UndoHistory* undo = nullptr);
    ~MoveCycle() override;
    MoveCycle(const MoveCycle&) = delete;
    MoveCycle& operator=(const MoveCycle&) = delete;

    // DispatchKey: a key code (37 left, 38 up, 39 right, 40 down, 88 X, or the
    // pick-up/drop key). Moves run only while playing; while Carl is not on
    // the board (blown up) a move key is refused with a beep.
    void DispatchKey(int keyCode);
    // A move letter "e", "w", "n", "x", "s", played through DispatchKey; any
    // other letter does nothing.
    void DispatchLetter(char letter);
    // The move letter a key code stands for ("e", "w", "n", "x"), 0 for none.
    char MoveLetterOf(int keyCode) const;
    // UndoMove: takes back the newest move; beeps when there is none.
    void UndoMove();

    // EndOfMoveCheck: optional recount, container code, completion.
    void EndOfMoveCheck(bool recount);
    // The part of UpdateStatus that touches the board: Carl's picture, and
    // his container code back under him after his cell was laid again.
    void UpdateStatus();

    // --- Opening a level, after its file has been drawn on the board ---
    // ResetPlayState: history emptied, playing, recording off, Carl free-handed.
    void ResetPlayState();
    // PrepareLevel: moves to 0, the board settled and its letters counted, Carl
    // in the container he stands in (if any), facing east.
    void PrepareLevel();
    // What every level opening does: ResetPlayState, EndOfMoveCheck with a
    // recount (a level without letters is completed at once), PrepareLevel.
    void StartLevel();

    Rules& rules() { return rules_; }
    const PlayState& play() const { return play_; }
    // The moves, counting the move under way when it has changed the board
    // (a message in the middle of a move shows it counted).
    int MovesSoFar() const;

    KeyRecording recording;
    SessionHooks* hooks = nullptr;
    // A key code that also means pick up or drop (PickDropChar; "x" by default).
    int pickDropKeyCode = 'x';

private:
    // Told by SetTile before it changes a cell.
    void RecordCellChange(int row, int col) override;
    void BeginMove();
    void EndMove();
    void RunMove();

    Board& board_;
    PlayState& play_;
    Effects& fx_;
    UndoHistory* undo_;
    Rules rules_;
    int changes_ = -1;  // cells changed by the open move; -1 while none is open
};

}  // namespace sortwhirl
