#pragma once
// Letters that nothing can ever bring within Carl's reach, found from the
// board alone before any search.
//
// Carl takes a letter by walking into its cell from the next cell of the
// same row. A letter only ever falls straight down its column, and never
// through a wall it rests on (the bomb that could open it would have to lie
// where the letter lies). Carl never
// passes a wall: walls go only when a bomb explodes on the cell above them,
// each explosion taking one cell that is no bomb, so a level with B bombs
// loses at most B walls, and a wall under k walls needs k + 1 of them. An
// elevator ride takes Carl up or down his column past anything, but only
// into a cell that is no wall. Everything else on the board can be moved,
// lifted, broken or blown away, so it is taken as no obstacle at all: the
// reach worked out here is larger than the true one, and a letter outside
// it can never be taken.

#include "core/board/Board.h"

namespace sortwhirl::solver {

// Whether some letter on the board can never be taken by Carl (also when
// Carl is not on the board while letters are).
bool LetterOutOfReach(const Board& board);

}  // namespace sortwhirl::solver
