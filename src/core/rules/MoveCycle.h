#pragma once
// The cycle every move runs: note its letter in the recording, open an undo
// step, apply the rule, close the step and count the move, then the
// end-of-move check. Also taking a move back, and what opening
// a level does to the play state once the level has been drawn.
//
// The board and play state are the caller's; the cycle holds references to
// them and listens to the board's SetTile and SetUnder while it is alive. Without an undo
// history (the solver) nothing is remembered and undo beeps.

#include <string>

#include "core/board/Board.h"
#include "core/board/Moves.h"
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

    // Plays one move. Moves run only while playing; while Carl is not on
    // the board (blown up) a move is refused with a beep.
    void Play(Move move);
    // A recorded letter played as its move; a letter that is no move does
    // nothing.
    void PlayLetter(char letter);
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
    // The last move only turned Carl.
    bool TurnOnly() const { return turnOnly_; }
    // LevelModified: a move was played since the level opened (or the
    // position came from elsewhere, a saved game).
    bool LevelModified() const { return levelModified_; }
    void SetLevelModified(bool modified) { levelModified_ = modified; }

    // The letters of the moves played while recording is on; the game
    // switches it and writes it out.
    KeyRecording& Recording() { return recording_; }
    const KeyRecording& Recording() const { return recording_; }
    // Who hears of a completed level and of the end of play (the session).
    void SetHooks(SessionHooks* hooks) { hooks_ = hooks; }

private:
    // Told by SetTile and SetUnder before they change a cell.
    void RecordCellChange(int row, int col) override;
    void BeginMove();
    void EndMove();
    void RunMove(Move move);

    Board& board_;
    PlayState& play_;
    Effects& fx_;
    UndoHistory* undo_;
    Rules rules_;
    int changes_ = -1;  // cells changed by the open move; -1 while none is open
    bool turnOnly_ = false;
    bool levelModified_ = false;
    KeyRecording recording_;
    SessionHooks* hooks_ = nullptr;
};

}  // namespace sortwhirl
