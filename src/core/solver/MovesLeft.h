#pragma once
// The least number of moves that may still finish a level from a position:
// never more than the true number, so a search guided by it still finds the
// shortest way.
//
// Two facts of the rules make the guess. A move takes at most one letter
// (Carl walks into it). And a move shifts Carl by at most one column
// (walks, climbs, leaps and container steps go one column; falls and
// elevator rides go straight down or up; pushing a reel leaves him where
// he is), while a letter never changes its column (it only falls) and is
// taken by Carl walking into its cell from the next column. So Carl has
// still to walk into every column that holds a letter: the shortest walk
// along the row of columns that does so is a lower bound too.
//
// The guess never drops by more than one in a move, which lets a search
// take each position once, by its shortest way.
//
// Moves that leave Carl in his column (lifting, dropping, pushing a reel)
// add to that walk. A letter resting on a wall (or on the bottom row) stays
// where it is, and Carl takes it from a side cell: when each side cell
// holds something that no walk can clear away, clearing one of them takes
// such moves first. A bomb there needs one (lifted, or set off by a reel),
// and so does a box (lifted). A reel beside a letter can never roll away
// (it would roll into the letter, or need Carl to push from the letter's
// cell), and a wall never moves: either goes only when a bomb explodes on
// top of it, which takes the bomb lifted and dropped (two moves), or one
// move when Carl already carries a bomb or one lies on top of it; never,
// when no bomb is left. Whatever Carl carries but a bomb he puts down
// before he lifts anything: one move more (not for a bomb in the side
// cell, which a reel can set off). A bomb above the side cell that could
// fall onto it (anything but a bomb resting on a wall) counts as clearing
// it for free. No walk changes any of this, so the most any letter needs
// adds to the walk, and it too drops by at most one a move.
//
// Turns have a least too, for choosing among ways of as many moves the one
// with the fewest keystrokes: Carl walks into a letter facing it, so a
// letter column behind him, or his own (which he must leave and walk back
// into), needs a turn still. Only a turn takes that need away.

#include <cstdint>
#include <vector>

#include "core/board/Board.h"
#include "core/rules/PlayState.h"

namespace sortwhirl::solver {

class MovesLeftGuess {
public:
    // For positions of the level starting at `start`: letters keep their
    // columns, so only the columns holding letters there are looked at.
    explicit MovesLeftGuess(const Board& start);

    // The columns (bit 0 for the first) holding a letter. They change only
    // when a letter is taken: a move that leaves as many letters keeps them.
    std::uint32_t Columns(const Board& board) const;
    // The least moves with the letter columns known.
    static int Least(std::uint32_t columns, const Board& board, const PlayState& play);
    // The moves in place that some letter still needs before it can be
    // taken (0 to 3), or kNever when a letter can never be taken any more.
    int InPlace(const Board& board, const PlayState& play) const;
    static constexpr int kNever = 1 << 20;
    // The whole guess: Least with InPlace added, or kNever when a letter
    // can never be taken any more.
    int Moves(std::uint32_t columns, const Board& board, const PlayState& play) const;
    // The least turns still to make (0 or 1).
    static int LeastTurns(std::uint32_t columns, const Board& board, const PlayState& play);

private:
    std::vector<int> letterColumns_;  // 0-based, each once, in order
    // The cells of those columns where a letter can rest for good: on the
    // bottom row or on a wall (walls never appear).
    struct Resting {
        int at, row, col;  // 0-based
    };
    std::vector<Resting> restingCells_;
};

// The fewest one-column steps of a walk from column `carl` that walks into
// every column from `first` to `last` (0-based) holding a letter, where
// `carlOnLetter` says whether Carl's own column is one of them (he has to
// leave it and come back). Nothing to walk into when `last` < `first`.
int ColumnWalk(int carl, int first, int last, bool carlOnLetter);

}  // namespace sortwhirl::solver
