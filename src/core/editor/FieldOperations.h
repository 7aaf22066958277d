#pragma once
// Whole-field commands of the editor: shifting the field one cell, the grid
// switch (the window draws a grid line round every flat cell while it is
// on), and clearing the field.

#include "core/board/Board.h"
#include "core/levels/LevelHeader.h"
#include "core/port/Port.h"

namespace sortwhirl::editor {

// The side the field moves towards.
enum class ShiftDirection { Up, Down, Right, Left };

class FieldOperations {
public:
    // The grid starts off, as each time the editor is started.
    FieldOperations(Board& board, LevelHeader& header, Port& port) : board_(board), header_(header), port_(port) {}

    // Moves every cell one step; the entering edge becomes open space and
    // the opposite edge is lost. A tile's container code moves with it.
    // Carl moves with the field, or leaves it over the lost edge.
    void Shift(ShiftDirection direction);

    // Switches the grid on or off and has the field drawn again.
    void ToggleGrid();
    bool gridOn() const { return gridOn_; }

    // Asks the clear question ("Sortwhirl Editor"); on Yes every cell
    // becomes open space and the level loses its number. Returns whether
    // the answer was Yes. Carl's position and levelChanged are the
    // caller's business.
    bool ClearField();

private:
    Board& board_;
    LevelHeader& header_;
    Port& port_;
    bool gridOn_ = false;
};

}  // namespace sortwhirl::editor
