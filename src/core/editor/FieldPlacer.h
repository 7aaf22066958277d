#pragma once
// Laying palette items on the editor's field: the current selection and
// its status text, presses on the field, single placements and the
// Shift-press rectangle fill from the anchor.

#include <optional>
#include <string>

#include "core/board/Board.h"

namespace sortwhirl::editor {

// Shift state of a press, as flags added together.
inline constexpr int kShiftKey = 1;
inline constexpr int kCtrlKey = 2;
inline constexpr int kAltKey = 4;

// Size of one board cell in points.
inline constexpr double kCellPoints = 24.0;

// A cell of the field, 1-based.
struct FieldCell {
    int row = 1;
    int col = 1;
    friend bool operator==(const FieldCell&, const FieldCell&) = default;
};

// The cell under a point given in points from the field's top left corner;
// nothing for a point off the field (or not a number).
std::optional<FieldCell> CellAtPoint(double x, double y);

// The cell of the last single placement: the fixed corner of the next
// Shift-press fill. It outlives the editor window for the whole run of the
// program; (0, 0) means no anchor.
struct PlacementAnchor {
    int row = 0;
    int col = 0;
};

class FieldPlacer {
public:
    FieldPlacer(Board& board, PlacementAnchor& anchor) : board_(board), anchor_(anchor) {}

    // Makes item n (1..10, 31, 32) the current item; other numbers are ignored.
    void SelectItem(int item);
    int currentItem() const { return selected_; }
    // " Current Selection:  " followed by the current item's tip text.
    std::string statusText() const;

    // A press on the field with any mouse button, at (x, y) points from the
    // field's top left corner, with the Shift state (kShiftKey | ...).
    // Returns false when the point lies outside the field (nothing happens).
    bool Press(double x, double y, int shiftState);

    // Lays the current item on one cell (the editor's placing rule).
    void Place(int row, int col);

    const PlacementAnchor& anchor() const { return anchor_; }

private:
    void Fill(int row, int col);

    Board& board_;
    PlacementAnchor& anchor_;
    int selected_ = item::Open;  // the palette item the next press lays
};

}  // namespace sortwhirl::editor
