#pragma once
// Promises every board keeps, however it was made: only the twelve tile
// codes, only the three container codes below an occupant, and at most one
// Carl, whose cell CarlRow / CarlCol name (both 0 when he is not on it).

#include <array>

#include "FuzzSupport.h"
#include "core/board/Board.h"

namespace sortwhirl::fuzz {

// Tells the tile codes without a call into the core (IsTileCode), so that
// the check stays cheap enough to run after every key.
FUZZ_UNTRACED inline bool IsTileCodeFast(char c) {
    static const auto table = [] {
        std::array<bool, 256> t{};
        for (int n : kItems) t[static_cast<unsigned char>(CodeFromItem(n))] = true;
        return t;
    }();
    return table[static_cast<unsigned char>(c)];
}

FUZZ_UNTRACED inline void RequireWellFormed(const Board& board) {
    const auto& codes = board.Codes();
    const auto& under = board.UnderCodes();
    int carls = 0, carlAt = -1;
    bool codesOk = true, underOk = true;
    for (int i = 0; i < kCells; ++i) {
        codesOk &= IsTileCodeFast(codes[i]);
        const char u = under[i];
        underOk &= u == 0 || u == code::EmptyBox || u == code::UpElevator || u == code::DownElevator;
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
