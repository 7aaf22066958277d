/*
 * Builds a level's starting position: copies the board, then runs the move cycle's StartLevel on
 * that copy and a fresh play state, with silent effects.
 */
#include "core/solver/StartPosition.h"

#include "core/rules/Effects.h"
#include "core/rules/MoveCycle.h"

namespace sortwhirl::solver {

StartPosition StartLevelOf(const Board& level) {
    StartPosition start;
    start.board = level;
    Effects silent;
    MoveCycle cycle(start.board, start.play, silent);
    cycle.StartLevel();
    return start;
}

}  // namespace sortwhirl::solver
