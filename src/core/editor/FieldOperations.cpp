#include "core/editor/FieldOperations.h"

#include "core/editor/EditorTexts.h"

namespace sortwhirl::editor {

namespace {

struct Step {
    int dRow, dCol;  // where a cell takes its content from, relative to itself
};

Step SourceStep(ShiftDirection d) {
    switch (d) {
    case ShiftDirection::Up: return {1, 0};
    case ShiftDirection::Down: return {-1, 0};
    case ShiftDirection::Right: return {0, -1};
    case ShiftDirection::Left: return {0, 1};
    }
    return {0, 0};
}

}  // namespace

void FieldOperations::Shift(ShiftDirection direction) {
    const Step s = SourceStep(direction);
    // Visit the cells so that each is overwritten only after it has served
    // as a source: against the direction the content comes from.
    const bool rowsBackwards = s.dRow < 0, colsBackwards = s.dCol < 0;
    for (int i = 0; i < kRows; ++i) {
        int r = rowsBackwards ? kRows - i : i + 1;
        for (int j = 0; j < kCols; ++j) {
            int c = colsBackwards ? kCols - j : j + 1;
            int sr = r + s.dRow, sc = c + s.dCol;
            if (Board::Inside(sr, sc)) board_.SetCell(r, c, board_.Code(sr, sc), board_.Under(sr, sc));
            else board_.SetCell(r, c, code::Open, 0);
        }
    }

    if (board_.carlRow > 0 && board_.carlCol > 0) {
        int r = board_.carlRow - s.dRow, c = board_.carlCol - s.dCol;
        if (Board::Inside(r, c)) {
            board_.carlRow = r;
            board_.carlCol = c;
        } else {
            board_.carlRow = board_.carlCol = 0;
        }
    }
    board_.levelChanged = true;
    port_.Redraw();
}

void FieldOperations::ToggleGrid() {
    gridOn_ = !gridOn_;
    port_.Redraw();
}

bool FieldOperations::ClearField() {
    if (port_.MessageBox(kClearQuestion, BoxStyle::YesNoQuestion, kEditorTitle) != Answer::Yes) return false;
    for (int r = 1; r <= kRows; ++r)
        for (int c = 1; c <= kCols; ++c) board_.SetCell(r, c, code::Open, 0);
    header_.LevelNumber = 0;
    port_.Redraw();
    return true;
}

}  // namespace sortwhirl::editor
