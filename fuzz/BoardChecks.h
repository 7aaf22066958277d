#pragma once
// Promises every board keeps, however it was made: only the codes of the
// tile table, only container codes below an occupant, and at most one
// Carl, whose cell CarlRow / CarlCol name (both 0 when he is not on it).

#include <array>

#include "FuzzSupport.h"
#include "core/board/Board.h"

namespace sortwhirl::fuzz {

FUZZ_UNTRACED inline void RequireWellFormed(const Board& board) {
    const auto& codes = board.Codes();
    const auto& under = board.UnderCodes();
    int carls = 0, carlAt = -1;
    bool codesOk = true, underOk = true;
    for (int i = 0; i < kCells; ++i) {
        codesOk &= IsTileCode(codes[i]);
        const char u = under[i];
        underOk &= u == 0 || HasKind(u, kind::Container);
        if (codes[i] == code::Carl) {
            ++carls;
            carlAt = i;
        }
    }
    FUZZ_REQUIRE(codesOk);
    FUZZ_REQUIRE(underOk);
    FUZZ_REQUIRE(carls <= 1);
    if (carls == 1) FUZZ_REQUIRE(board.carlRow == carlAt / kCols + 1 && board.carlCol == carlAt % kCols + 1);
    if (carls == 0) FUZZ_REQUIRE(board.carlRow == 0 && board.carlCol == 0);
}

}  // namespace sortwhirl::fuzz
