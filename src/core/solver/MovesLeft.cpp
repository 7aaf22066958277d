#include "core/solver/MovesLeft.h"

#include <algorithm>
#include <bit>

namespace sortwhirl::solver {

int ColumnWalk(int carl, int first, int last, bool carlOnLetter) {
    if (last < first) return 0;
    const int span = last - first;
    if (carl < first) return last - carl;
    if (carl > last) return carl - first;
    if (first < carl && carl < last) return span + std::min(carl - first, last - carl);
    if (!carlOnLetter) return span;  // at an end that holds no letter: cannot be (the ends hold letters)
    // On a letter column at one end: step out and back, then along; or go
    // along to the far end and back.
    if (span == 0) return 2;
    return std::min(2 + span, 2 * span);
}

MovesLeftGuess::MovesLeftGuess(const Board& start) {
    const auto& codes = start.Codes();
    for (int col = 0; col < kCols; ++col)
        for (int row = 0; row < kRows; ++row)
            if (codes[row * kCols + col] == code::Letter) {
                letterColumns_.push_back(col);
                break;
            }
}

std::uint32_t MovesLeftGuess::Columns(const Board& board) const {
    const char* codes = board.Codes().data();
    std::uint32_t columns = 0;
    for (const int col : letterColumns_)
        for (int at = col; at < kCells; at += kCols)
            if (codes[at] == code::Letter) {
                columns |= 1u << col;
                break;
            }
    return columns;
}

int MovesLeftGuess::Least(std::uint32_t columns, const Board& board, const PlayState& play) {
    if (play.lettersLeft <= 0) return 0;
    if (columns == 0) return play.lettersLeft;
    const int carl = board.carlCol - 1;
    const int first = std::countr_zero(columns), last = 31 - std::countl_zero(columns);
    const bool carlOnLetter = carl >= 0 && ((columns >> carl) & 1u) != 0;
    return std::max(play.lettersLeft, ColumnWalk(carl, first, last, carlOnLetter));
}

int MovesLeftGuess::LeastTurns(std::uint32_t columns, const Board& board, const PlayState& play) {
    if (play.lettersLeft <= 0 || columns == 0) return 0;
    const int carl = board.carlCol - 1;
    if (carl < 0) return 0;
    // Carl's own column and those behind him.
    const std::uint32_t upToCarl = (2u << carl) - 1;
    const std::uint32_t behind = play.facing == Facing::West ? columns & ~(upToCarl >> 1) : columns & upToCarl;
    return behind != 0 ? 1 : 0;
}

}  // namespace sortwhirl::solver
