/*
 * Replays move letters on a private copy of the level, through the same move cycle the game uses,
 * with silent effects and no undo history. LettersCompleteLevel is SolutionMoves with the count
 * dropped.
 */
#include "core/rules/Replay.h"

#include "core/rules/Effects.h"
#include "core/rules/MoveCycle.h"
#include "core/rules/PlayState.h"

namespace sortwhirl {

bool LettersCompleteLevel(const Board& level, std::string_view letters) {
    return SolutionMoves(level, letters).has_value();
}

std::optional<int> SolutionMoves(const Board& level, std::string_view letters) {
    Board board = level;
    PlayState play;
    Effects silent;
    MoveCycle cycle(board, play, silent);
    cycle.StartLevel();
    // A level without letters is completed as it opens: nothing to play.
    if (play.gameState != GameState::Playing) return std::nullopt;
    for (const char letter : letters) {
        cycle.PlayLetter(letter);
        // Stops at the first letter that ends play, so letters after a completion or a loss are
        // never played.
        if (play.gameState != GameState::Playing) break;
    }
    if (play.gameState != GameState::Completed) return std::nullopt;
    // The count is play.moves as the cycle counted it.
    return play.moves;
}

}  // namespace sortwhirl
