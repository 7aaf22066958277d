/*
 * Copies, clears, pastes and moves rectangles of the field as row-major lists of tile and
 * container codes. Select and Between keep rectangles ordered and cut to the field. Take reads
 * cells out; Clear and Put write them back through PutCell, which moves or removes Carl as cells
 * land. Move is Take, Clear and Put in that order, and Paste and Move make the covered part the
 * new selection.
 */
#include "core/editor/FieldRegions.h"

#include <algorithm>

namespace sortwhirl::editor {

CellRect CellRect::Between(int row1, int col1, int row2, int col2) {
    // Corners are ordered and clamped: Between(4, 7, 2, 3) on a large enough field gives top 2,
    // left 3, bottom 4, right 7.
    CellRect r{std::max(1, std::min(row1, row2)), std::max(1, std::min(col1, col2)),
               std::min(kRows, std::max(row1, row2)), std::min(kCols, std::max(col1, col2))};
    // A rectangle wholly off the field clamps into top greater than bottom or left greater than
    // right, and becomes empty.
    if (r.top > r.bottom || r.left > r.right) return {};
    return r;
}

void FieldRegions::Select(const CellRect& rect) {
    selection_ = rect.Empty() ? CellRect{} : CellRect::Between(rect.top, rect.left, rect.bottom, rect.right);
}

FieldRegions::Cells FieldRegions::Take(const CellRect& rect) const {
    Cells cells{rect.Rows(), rect.Cols(), {}, {}};
    for (int r = rect.top; r <= rect.bottom && !rect.Empty(); ++r)
        for (int c = rect.left; c <= rect.right; ++c) {
            // Codes and container codes go into parallel vectors, row by row, the order that Put's
            // i / cols and i % cols indexing assumes.
            cells.codes.push_back(board_.Code(r, c));
            cells.under.push_back(board_.Under(r, c));
        }
    return cells;
}

void FieldRegions::Clear(const CellRect& rect) {
    for (int r = rect.top; r <= rect.bottom && !rect.Empty(); ++r)
        for (int c = rect.left; c <= rect.right; ++c) PutCell(r, c, code::Open, 0);
    board_.levelChanged = true;
}

void FieldRegions::PutCell(int row, int col, char code, char under) {
    const bool carlHere = board_.carlRow == row && board_.carlCol == col;
    // Laying Carl elsewhere turns his old cell into open space; laying anything else on his cell
    // takes him off the field.
    if (code == code::Carl) {
        if (board_.carlRow > 0 && !carlHere) board_.SetCell(board_.carlRow, board_.carlCol, code::Open, 0);
        board_.carlRow = row;
        board_.carlCol = col;
    } else if (carlHere) {
        board_.carlRow = board_.carlCol = 0;
    }
    board_.SetCell(row, col, code, under);
}

CellRect FieldRegions::Put(const Cells& cells, int row, int col) {
    // A copy holding more than one Carl (a level read with two) lays only
    // the last of those that land on the field, the others as open space.
    int carlAt = -1;
    const int count = cells.rows * cells.cols;
    for (int i = 0; i < count; ++i)
        if (cells.codes[static_cast<std::size_t>(i)] == code::Carl &&
            Board::Inside(row + i / cells.cols, col + i % cells.cols))
            carlAt = i;
    // Lays every cell but the chosen Carl, who is laid after all the others; any other Carl codes
    // become open space.
    for (int i = 0; i < count; ++i) {
        const int r = row + i / cells.cols, c = col + i % cells.cols;
        const auto k = static_cast<std::size_t>(i);
        if (!Board::Inside(r, c) || i == carlAt) continue;
        if (cells.codes[k] == code::Carl) PutCell(r, c, code::Open, 0);
        else PutCell(r, c, cells.codes[k], cells.under[k]);
    }
    if (carlAt >= 0)
        PutCell(row + carlAt / cells.cols, col + carlAt % cells.cols, code::Carl,
                cells.under[static_cast<std::size_t>(carlAt)]);
    board_.levelChanged = true;
    return CellRect::Between(row, col, row + cells.rows - 1, col + cells.cols - 1);
}

bool FieldRegions::Copy() {
    if (selection_.Empty()) return false;
    copy_ = Take(selection_);
    return true;
}

bool FieldRegions::Cut() {
    if (!Copy()) return false;
    Clear(selection_);
    return true;
}

bool FieldRegions::Delete() {
    if (selection_.Empty()) return false;
    Clear(selection_);
    return true;
}

bool FieldRegions::Paste(int row, int col) {
    if (!HasCopy() || !Board::Inside(row, col)) return false;
    selection_ = Put(copy_, row, col);
    return true;
}

bool FieldRegions::Move(ShiftDirection direction) {
    if (selection_.Empty()) return false;
    int dRow = 0, dCol = 0;
    switch (direction) {
    case ShiftDirection::Up: dRow = -1; break;
    case ShiftDirection::Down: dRow = 1; break;
    case ShiftDirection::Right: dCol = 1; break;
    case ShiftDirection::Left: dCol = -1; break;
    }
    const Cells moving = Take(selection_);
    Clear(selection_);
    // selection_ still holds the old rectangle here, since Clear leaves it as it is. Moving rows 1
    // to 3 up lays the old row 1 on row 0, where it is lost, and the new selection is rows 1 to 2.
    selection_ = Put(moving, selection_.top + dRow, selection_.left + dCol);
    return true;
}

}  // namespace sortwhirl::editor
