#include "core/editor/FieldPlacer.h"

#include <cmath>

#include "core/editor/EditorTexts.h"

namespace sortwhirl::editor {

void FieldPlacer::SelectItem(int item) {
    if (IsValidItem(item)) selected_ = item;
}

std::string FieldPlacer::statusText() const { return std::string(kSelectionPrefix) + ItemTip(selected_); }

std::optional<FieldCell> CellAtPoint(double x, double y) {
    if (!(x >= 0 && y >= 0)) return std::nullopt;  // also refuses NaN
    const double col = std::floor(x / kCellPoints) + 1;
    const double row = std::floor(y / kCellPoints) + 1;
    if (col > kCols || row > kRows) return std::nullopt;
    return FieldCell{static_cast<int>(row), static_cast<int>(col)};
}

bool FieldPlacer::Press(double x, double y, int shiftState) {
    const std::optional<FieldCell> cell = CellAtPoint(x, y);
    if (!cell) return false;
    const int r = cell->row, c = cell->col;

    bool single = anchor_.row == 0 || shiftState != kShiftKey || selected_ == item::Carl;
    if (single) {
        Place(r, c);
        anchor_ = {r, c};
    } else {
        Fill(r, c);
        anchor_ = {};
    }
    return true;
}

// Every cell of the rectangle between the pressed cell and the anchor,
// the pressed cell first, row by row towards the anchor.
void FieldPlacer::Fill(int row, int col) {
    int rowStep = row < anchor_.row ? 1 : -1;
    int colStep = col < anchor_.col ? 1 : -1;
    for (int r = row;; r += rowStep) {
        for (int c = col;; c += colStep) {
            Place(r, c);
            if (c == anchor_.col) break;
        }
        if (r == anchor_.row) break;
    }
}

void FieldPlacer::Place(int row, int col) {
    int oldCarlRow = board_.carlRow, oldCarlCol = board_.carlCol;
    board_.SetTile(row, col, selected_);
    // A container code belongs to the tile that stood in it: the new tile
    // and the open space Carl leaves behind stand in nothing.
    board_.SetUnder(row, col, 0);
    bool carlMoved = oldCarlRow > 0 && (oldCarlRow != board_.carlRow || oldCarlCol != board_.carlCol);
    if (carlMoved && selected_ == item::Carl) board_.SetUnder(oldCarlRow, oldCarlCol, 0);
}

}  // namespace sortwhirl::editor
