#pragma once
// Boards for rule tests, written as text. Rows are given bottom-aligned (the
// last line is row 15; missing rows above are open space) and lines shorter
// than 20 characters are padded with open space. Symbols are the letters
// of the tile table: "." open space, "#" wall, "@" Carl, "$" letter; the
// other tile codes "c" to "j" stand for themselves, and so do "a" and "b".
// Under-layer rows use "." for none and "f", "h", "i".

#include <string>
#include <vector>

#include "core/board/Board.h"

namespace sortwhirl::testing {

using Rows = std::vector<std::string>;

// The 300-character level string of bottom-aligned rows.
inline std::string LevelString(const Rows& rows, char open, bool symbols) {
    std::string s(kCells, open);
    const int first = kRows - static_cast<int>(rows.size());
    for (int i = 0; i < static_cast<int>(rows.size()); ++i)
        for (int col = 0; col < kCols && col < static_cast<int>(rows[i].size()); ++col) {
            char ch = rows[i][col];
            if (!symbols) ch = ch == '.' ? ' ' : ch;
            else ch = CodeFromLetter(ch);
            s[(first + i) * kCols + col] = ch;
        }
    return s;
}

inline void DrawText(Board& board, const Rows& tiles, const Rows& under = {}) {
    board.DrawLevel(LevelString(tiles, code::Open, true), LevelString(under, ' ', false));
}

// The board as 15 rows of symbols (then 15 rows of under-layers when `under`).
inline Rows Picture(const Board& board, bool under = false) {
    Rows rows;
    for (int row = 1; row <= kRows; ++row) {
        std::string line;
        for (int col = 1; col <= kCols; ++col) {
            if (under) {
                char u = board.Under(row, col);
                line += u == 0 ? '.' : u;
            } else {
                line += LetterFromCode(board.Code(row, col));
            }
        }
        rows.push_back(line);
    }
    return rows;
}

// Bottom-aligned rows made full: 15 rows of 20 symbols.
inline Rows Full(const Rows& rows) {
    Rows full(kRows - rows.size(), std::string(kCols, '.'));
    for (std::string r : rows) {
        r.resize(kCols, '.');
        full.push_back(r);
    }
    return full;
}

// A letter resting on a wall in the top-right corner, out of every move's
// way: it keeps a test level without letters of its own in play.
inline Rows WithParkedLetter(const Rows& rows) {
    Rows full = Full(rows);
    full[0][kCols - 1] = '$';
    full[1][kCols - 1] = '#';
    return full;
}

}  // namespace sortwhirl::testing
