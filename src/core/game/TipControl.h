#pragma once
// T for a tip, as the game plays it: the next keystroke of the kept way,
// else of the level's stored solution, else of a search that runs through a
// search runner. While a search runs the control is thinking and shows the
// positions explored so far; Escape cancels it.

#include <optional>
#include <string>

#include "core/board/Board.h"
#include "core/game/GameView.h"
#include "core/game/LevelPaths.h"
#include "core/game/Tip.h"
#include "core/port/Port.h"
#include "core/rules/PlayState.h"
#include "core/solver/SearchRunner.h"

namespace sortwhirl {

// What a tip asks of the game.
class TipHost {
public:
    virtual ~TipHost() = default;
    // One keystroke of the tip, played the way a typed one is played:
    // animated, counted, undoable, recorded while recording, and on to the
    // next level when it completes this one.
    virtual void PlayTipLetter(char letter) = 0;
    // A search has answered: the side panel shows the board as it stands.
    virtual void TipAnswered() = 0;
};

class TipControl {
public:
    // The board and the play state are the session's, read to find the
    // position; view: the side panel's tip label.
    TipControl(Port& port, GameView& view, const Board& board, const PlayState& play, TipHost& host)
        : port_(port), view_(view), board_(board), play_(play), host_(host) {}
    TipControl(const TipControl&) = delete;
    TipControl& operator=(const TipControl&) = delete;

    // Where tips are searched from now on (it must outlive the control);
    // until this is called they are searched at once.
    void SetSearchRunner(solver::SearchRunner& runner) { runner_ = &runner; }
    // The limits of a tip's search.
    void SetLimits(const solver::Limits& limits) { limits_ = limits; }

    // T on the level numbered `levelNumber` whose files `paths` finds: plays
    // the next keystroke of the kept way, or of the level's stored solution,
    // or searches for one. Nothing while a search runs.
    void Tip(const LevelPaths& paths, int levelNumber);
    // A tip is being searched.
    bool Thinking() const { return thinking_; }
    // Stops the search for a tip: nothing is played, nothing is said.
    void Cancel();

    // The rest of the last tip's way while the player follows it.
    const std::string& Letters() const { return plan_.Letters(); }
    // A way is kept: a key needs its position before and after.
    bool Following() const { return !plan_.Empty(); }
    // The position of play as a tip sees it (TipPosition).
    std::string Position() const { return TipPosition(board_, play_); }
    // A key of `letter` was played from the position `before`: following
    // the kept way moves it on, any other change drops it.
    void Played(char letter, const std::string& before) { plan_.Played(letter, before, Position()); }
    // The kept way is forgotten (a move taken back, a level opened).
    void Drop() { plan_.Drop(); }

private:
    // The search's answer.
    void Found(const solver::Result& result);
    // The rest of the level's stored solution from this position, when the
    // position lies on it.
    std::optional<std::string> StoredTip(const LevelPaths& paths, int levelNumber) const;
    // Plays the plan's next keystroke from this position, if it has one.
    void PlayNext();
    void EndThinking();

    Port& port_;
    GameView& view_;
    const Board& board_;
    const PlayState& play_;
    TipHost& host_;
    solver::SearchAtOnce searchAtOnce_;
    solver::SearchRunner* runner_ = &searchAtOnce_;
    solver::Limits limits_ = solver::kTipLimits;
    TipPlan plan_;
    bool thinking_ = false;
    unsigned search_ = 0;  // numbers the searches; a late answer of an older one is ignored
};

}  // namespace sortwhirl
