#pragma once
// The undo history: a ring of 101 slots holding up to 100 moves. While a
// move is open, every cell is remembered in the state it had just before the
// move first touched it, together with the counters and Carl's state from
// before the move. Undoing puts them back (MoveCycle does that on its board).

#include <array>
#include <cstdint>
#include <vector>

#include "core/board/Board.h"
#include "core/board/Moves.h"
#include "core/board/Tiles.h"

namespace sortwhirl {

// One remembered cell: its tile code and under-layer code (0 for none) before the move.
struct CellRecord {
    std::uint8_t row, col;
    char code, under;
};

// The counters and Carl's state before a move.
struct UndoState {
    bool carrying = false;
    int containerItem = 0;
    int lettersLeft = 0;
    Facing facing = Facing::East;
    int moves = 0;
};

class UndoHistory {
public:
    static constexpr int kLimit = 100;  // UndoLimit: the highest slot index
    static constexpr int kSlots = kLimit + 1;

    UndoHistory();

    // Emptying (a level opened, restarted or restored): the oldest slot held
    // becomes the next one to fill.
    void Clear() { oldest_ = current_; }
    bool Empty() const { return current_ == oldest_; }
    // Moves held.
    int Size() const { return (current_ - oldest_ + kSlots) % kSlots; }
    // True between BeginMove and EndMove.
    bool MoveOpen() const { return changes_ >= 0; }
    // Cells recorded so far in the open move; -1 when none is open.
    int Changes() const { return changes_; }

    // BeginMove: opens a move in the current slot.
    void BeginMove(const UndoState& before);
    // RecordCellChange: remembers the cell unless the open move already has it.
    void RecordCell(int row, int col, char code, char under) {
        if (changes_ < 0) return;
        const int i = Board::Index(row, col);
        if (seen_[i] == serial_) return;
        seen_[i] = serial_;
        Slot& slot = slots_[current_];
        slot.cells[slot.count++] = {static_cast<std::uint8_t>(row), static_cast<std::uint8_t>(col), code, under};
        ++changes_;
    }
    // EndMove: closes the open move. Returns true when it changed a cell and
    // so left a step behind; a move that changed nothing leaves none.
    bool EndMove();

    // Takes the newest step off the history; false when it is empty.
    // Its cells are listed oldest first: put them back from the last.
    struct Step {
        UndoState before;
        const CellRecord* cells;
        int count;
    };
    bool TakeNewest(Step& step);

private:
    struct Slot {
        UndoState before;
        int count = 0;
        std::array<CellRecord, kCells> cells;
    };
    std::vector<Slot> slots_;
    int current_ = 0;   // UndoCurrent: the slot the next move fills
    int oldest_ = 0;    // UndoOldest: the oldest slot held
    int changes_ = -1;  // UndoChanges
    // A cell is recorded in the open move when its stamp equals serial_.
    std::array<std::uint32_t, kCells> seen_{};
    std::uint32_t serial_ = 0;
};

}  // namespace sortwhirl
