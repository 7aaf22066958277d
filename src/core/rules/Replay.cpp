#include "core/rules/Replay.h"

#include "core/rules/Effects.h"
#include "core/rules/MoveCycle.h"
#include "core/rules/PlayState.h"

namespace sortwhirl {

bool LettersCompleteLevel(const Board& level, std::string_view letters) {
    Board board = level;
    PlayState play;
    Effects silent;
    MoveCycle cycle(board, play, silent);
    cycle.StartLevel();
    // A level without letters is completed as it opens: nothing to play.
    if (play.gameState == GameState::Completed) return false;
    for (const char letter : letters) {
        cycle.DispatchLetter(letter);
        if (play.gameState != GameState::Playing) break;
    }
    return play.gameState == GameState::Completed;
}

}  // namespace sortwhirl
