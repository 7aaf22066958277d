#include "core/solver/StartPosition.h"

#include "core/rules/Effects.h"
#include "core/rules/MoveCycle.h"

namespace sortwhirl::solver {

StartPosition StartLevelOf(const Board& level) {
    Board board = level;
    StartPosition start;
    Effects silent;
    {
        MoveCycle<Board> cycle(board, start.play, silent);
        cycle.StartLevel();
    }
    start.grid = Grid::FromBoard(board);
    return start;
}

}  // namespace sortwhirl::solver
