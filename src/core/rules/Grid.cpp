/*
 * Builds grids from a Board or from raw code arrays and lays tiles. carlRow and carlCol are kept
 * in step with the Carl code, and the listener is told about each cell before it is overwritten.
 */
#include "core/rules/Grid.h"

#include "core/rules/CellAccess.h"

namespace sortwhirl {

Grid::Grid() {
    codes_.fill(code::Open);
    under_.fill(0);
}

Grid Grid::FromBoard(const Board& board) {
    Grid g;
    for (int row = 1; row <= kRows; ++row)
        for (int col = 1; col <= kCols; ++col) {
            g.codes_[Index(row, col)] = board.Code(row, col);
            g.under_[Index(row, col)] = sortwhirl::UnderCode(board, row, col);
        }
    g.carlRow = board.carlRow;
    g.carlCol = board.carlCol;
    g.currentItem = board.currentItem;
    return g;
}

Grid Grid::FromCodes(const std::array<char, kCells>& codes, const std::array<char, kCells>& under) {
    Grid g;
    g.codes_ = codes;
    g.under_ = under;
    for (int i = 0; i < kCells; ++i)
        if (codes[i] == code::Carl) {
            // Row-major index back to row and column: i = kCols + 2 gives row 2, column 3.
            g.carlRow = i / kCols + 1;
            g.carlCol = i % kCols + 1;
            break;
        }
    return g;
}

char Grid::SetTile(int row, int col) {
    // The listener is told before the write, so it can still read the old code.
    if (listener_) listener_->RecordCellChange(row, col);
    char& cell = codes_[Index(row, col)];
    int n = IsValidItem(currentItem) ? currentItem : item::Open;
    if (n == item::Carl) {
        // There is only one Carl: his old cell is reported and cleared before he moves to the new
        // one.
        if (carlRow > 0 && carlCol > 0) {
            if (listener_) listener_->RecordCellChange(carlRow, carlCol);
            codes_[Index(carlRow, carlCol)] = code::Open;
        }
        carlRow = row;
        carlCol = col;
    } else if (cell == code::Carl) {
        // Laying anything else over Carl takes him off the board, leaving (0, 0).
        carlRow = carlCol = 0;
    }
    cell = CodeFromItem(n);
    return cell;
}

}  // namespace sortwhirl
