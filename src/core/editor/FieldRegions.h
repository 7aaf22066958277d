#pragma once
// Regions of the editor's field: a rectangle of cells chosen with the mouse
// or the keyboard, copied, cut, pasted elsewhere, deleted or moved a cell at
// a time. What a region carries is what a shift carries: each cell's tile
// code with its container code. Whatever would land beyond the field's edge
// is lost, as in a shift; and there is never more than one Carl: pasting or
// moving him takes him off the cell he stood on, and covering him takes him
// off the field.

#include <vector>

#include "core/board/Board.h"
#include "core/editor/FieldOperations.h"

namespace sortwhirl::editor {

// A rectangle of cells, corners included; empty when top is 0.
struct CellRect {
    int top = 0, left = 0, bottom = 0, right = 0;

    bool Empty() const { return top == 0; }
    int Rows() const { return Empty() ? 0 : bottom - top + 1; }
    int Cols() const { return Empty() ? 0 : right - left + 1; }
    bool Contains(int row, int col) const {
        return !Empty() && row >= top && row <= bottom && col >= left && col <= right;
    }
    // The rectangle between two cells, in any order, cut to the field.
    static CellRect Between(int row1, int col1, int row2, int col2);
    friend bool operator==(const CellRect&, const CellRect&) = default;
};

class FieldRegions {
public:
    explicit FieldRegions(Board& board) : board_(board) {}

    // The chosen rectangle (cut to the field); an empty one chooses none.
    void Select(const CellRect& rect);
    void SelectNone() { selection_ = {}; }
    const CellRect& selection() const { return selection_; }
    // Whether something has been copied or cut.
    bool HasCopy() const { return copy_.rows > 0; }

    // Each returns whether it did anything (there was a selection, or a copy).
    bool Copy();
    // Copy, then the selected cells become open space.
    bool Cut();
    bool Delete();
    // The copy's top left cell lands on (row, col); the pasted cells become
    // the selection.
    bool Paste(int row, int col);
    // The selected cells move one cell towards `direction`, with the
    // selection; the cells they leave become open space.
    bool Move(ShiftDirection direction);

private:
    struct Cells {
        int rows = 0, cols = 0;
        std::vector<char> codes, under;
    };
    Cells Take(const CellRect& rect) const;
    void Clear(const CellRect& rect);
    // Puts the cells with their top left on (row, col); returns the part of
    // the field they cover.
    CellRect Put(const Cells& cells, int row, int col);
    // One cell, keeping Carl unique.
    void PutCell(int row, int col, char code, char under);

    Board& board_;
    CellRect selection_;
    Cells copy_;
};

}  // namespace sortwhirl::editor
