#pragma once
// Promises every board keeps, however it was made: only the twelve tile
// codes, only the three container codes below an occupant, and at most one
// Carl, whose cell CarlRow / CarlCol name (both 0 when he is not on it).

#include "FuzzSupport.h"
#include "core/board/Board.h"

namespace sortwhirl::fuzz {

inline void RequireWellFormed(const Board& board) {
    int carls = 0;
    for (int row = 1; row <= kRows; ++row) {
        for (int col = 1; col <= kCols; ++col) {
            const char c = board.Code(row, col);
            FUZZ_REQUIRE(IsTileCode(c));
            const char under = board.Under(row, col);
            FUZZ_REQUIRE(under == 0 || under == code::EmptyBox || under == code::UpElevator ||
                         under == code::DownElevator);
            if (c == code::Carl) {
                ++carls;
                FUZZ_REQUIRE(board.carlRow == row && board.carlCol == col);
            }
        }
    }
    FUZZ_REQUIRE(carls <= 1);
    if (carls == 0) FUZZ_REQUIRE(board.carlRow == 0 && board.carlCol == 0);
}

}  // namespace sortwhirl::fuzz
