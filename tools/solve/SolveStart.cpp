/*
 * Builds the position the search starts from. It begins with the drawn board's level start and,
 * for a saved game, restores the player's state onto it. It then plays the --keys letters through
 * a MoveCycle and zeroes the move count.
 */
#include "SolveStart.h"

#include "core/game/SavedGameState.h"
#include "core/rules/Effects.h"
#include "core/rules/MoveCycle.h"

namespace sortwhirl::solve {

std::optional<solver::StartPosition> StartFrom(const LevelContent& content, const Board& drawn, const std::string& keys,
                                               std::string& error) {
    solver::StartPosition start = solver::StartLevelOf(drawn);
    Effects silent;
    MoveCycle cycle(start.board, start.play, silent);
    // A level's fifth line is "n"; a saved game's holds the player's state.
    if (content.state != "n") {
        const auto saved = ParseSavedGameState(content.state);
        // Failing either to parse or to fit the level's tiles and under layer sets `error` and
        // yields nothing.
        if (!saved || !SavedGameFitsBoard(*saved, content.tiles, content.under)) {
            error = "the saved game's state does not fit its board";
            return std::nullopt;
        }
        RestorePlayer(*saved, start.play, cycle);
    }
    // Letters are played in order, and empty keys play nothing.
    for (const char letter : keys) cycle.PlayLetter(letter);
    // Reset last, so moves from the saved game or the keys do not count toward the start.
    start.play.moves = 0;
    return start;
}

}  // namespace sortwhirl::solve
