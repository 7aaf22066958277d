#pragma once
// Walking Carl to a cell: the shortest way there by the move keys that walk,
// turn, climb and leap (right, left, up), on which nothing on the board
// changes but Carl's place (and that of what he carries). Every step is
// tried through the real move cycle on a copy of the position, so the way
// found is one the game will play exactly so.

#include <optional>
#include <vector>

#include "core/board/Board.h"
#include "core/board/Moves.h"
#include "core/rules/PlayState.h"

namespace sortwhirl {

struct Route {
    std::vector<Move> moves;  // East, West and Up, turns included
    // Carl's cell after each move, for following the route as it is played.
    struct Cell {
        int row, col;
        friend bool operator==(const Cell&, const Cell&) = default;
    };
    std::vector<Cell> cells;
};

// The route with the fewest moves (then the fewest keystrokes) that takes
// Carl from where he stands to (row, col), changing nothing else; nothing
// when there is none: the cell cannot be reached so, Carl is not on the
// board, the level is not being played, or he stands there already.
std::optional<Route> FindRoute(const Board& board, const PlayState& play, int row, int col);

}  // namespace sortwhirl
