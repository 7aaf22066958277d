#pragma once
// The 15 x 20 playing field shared by the game, the editor and the solver:
// the tile code of every cell, the container (under-layer) code its
// occupant stands in, and where Carl stands. How a cell looks is the
// window's business, worked out from these codes.
//
// A copy takes the cells, Carl and levelChanged, never the listener:
// assigning a position into a board that a MoveCycle listens to keeps it
// listening.

#include <array>
#include <string>

#include "core/board/Tiles.h"

namespace sortwhirl {

// Told about a cell before SetTile or SetUnder changes it (the undo history
// listens).
class CellChangeListener {
public:
    virtual ~CellChangeListener() = default;
    virtual void RecordCellChange(int row, int col) = 0;
};

// "r" + two-digit row + "c" + two-digit column, e.g. r09c10.
std::string CellName(int row, int col);
std::string PadTwo(int n);
std::string PadThree(int n);

class Board {
public:
    Board();
    Board(const Board& other)
        : carlRow(other.carlRow),
          carlCol(other.carlCol),
          levelChanged(other.levelChanged),
          codes_(other.codes_),
          under_(other.under_) {}
    Board& operator=(const Board& other) {
        carlRow = other.carlRow;
        carlCol = other.carlCol;
        levelChanged = other.levelChanged;
        codes_ = other.codes_;
        under_ = other.under_;
        return *this;
    }

    int carlRow = 0, carlCol = 0;  // (0, 0) when Carl is not on the board
    bool levelChanged = false;

    // Lays item n into the cell (anything but a valid item number lays open
    // space) and returns the cell's new tile code. Laying Carl takes him off
    // the cell he stood on, which becomes open space; laying anything over
    // Carl takes him off the board. The under-layer code stays as it is.
    char SetTile(int row, int col, int item);
    // Draws a whole level from its two 300-character level strings.
    // Tile characters outside the alphabet are drawn as open space, short
    // strings are filled with open space and no under-layer.
    void DrawLevel(const std::string& tiles, const std::string& under);
    // Back to an all open-space field with Carl off the board.
    void Clear();

    char Code(int row, int col) const { return codes_[Index(row, col)]; }
    // The container code ('f', 'h', 'i') the occupant of the cell stands in, 0 for none.
    char Under(int row, int col) const { return under_[Index(row, col)]; }
    // SetUnderLayer: the occupant of the cell stands in container `code` (0
    // for none). The listener is told when that changes the cell.
    void SetUnder(int row, int col, char code) {
        char& under = under_[Index(row, col)];
        if (under == code) return;
        if (listener_) listener_->RecordCellChange(row, col);
        under = code;
    }
    // Puts both codes into a cell as they are, for moving the field about
    // in the editor: no listener is told and Carl's position is the
    // caller's business.
    void SetCell(int row, int col, char code, char under) {
        codes_[Index(row, col)] = code;
        under_[Index(row, col)] = under;
    }
    static bool Inside(int row, int col) { return row >= 1 && row <= kRows && col >= 1 && col <= kCols; }

    // The two level strings of the board (under-layer: blank for none).
    std::string TileString() const;
    std::string UnderString() const;

    // Every code and under-layer code at once, in row order (top row first),
    // for storing a position compactly; FromCodes puts one back, finding
    // Carl among the codes (no listener is told).
    const std::array<char, kCells>& Codes() const { return codes_; }
    const std::array<char, kCells>& UnderCodes() const { return under_; }
    static Board FromCodes(const std::array<char, kCells>& codes, const std::array<char, kCells>& under);

    void SetListener(CellChangeListener* l) { listener_ = l; }
    CellChangeListener* listener() const { return listener_; }

    // The same cells and the same Carl.
    friend bool operator==(const Board& a, const Board& b) {
        return a.codes_ == b.codes_ && a.under_ == b.under_ && a.carlRow == b.carlRow && a.carlCol == b.carlCol;
    }

    // A cell's place (1-based row and column) in the row-by-row arrays of
    // cells, from 0.
    static int Index(int row, int col) { return (row - 1) * kCols + (col - 1); }

private:
    std::array<char, kCells> codes_;
    std::array<char, kCells> under_;
    CellChangeListener* listener_ = nullptr;
};

}  // namespace sortwhirl
