#include "core/solver/MovesLeft.h"

#include <algorithm>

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

int MovesLeftGuess::Least(const Board& board, const PlayState& play) const {
    if (play.lettersLeft <= 0) return 0;
    const char* codes = board.Codes().data();
    int first = kCols, last = -1;
    bool carlOnLetter = false;
    const int carl = board.carlCol - 1;
    for (const int col : letterColumns_) {
        for (int at = col; at < kCells; at += kCols)
            if (codes[at] == code::Letter) {
                first = std::min(first, col);
                last = std::max(last, col);
                carlOnLetter = carlOnLetter || col == carl;
                break;
            }
    }
    return std::max(play.lettersLeft, ColumnWalk(carl, first, last, carlOnLetter));
}

}  // namespace sortwhirl::solver
