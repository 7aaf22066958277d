#pragma once
// The board as the rules see it, and nothing more: tile codes, under-layer
// codes and Carl's position, with the same SetTile contract as Board. It is
// a few hundred bytes and cheap to copy, for running the rules headless (the
// solver, the benchmark); the game itself plays on Board. A copy takes the
// cells and Carl, never the listener: assigning a position into a grid that
// a MoveCycle listens to keeps it listening.

#include <array>

#include "core/board/Board.h"
#include "core/board/Tiles.h"

namespace sortwhirl {

class Grid {
public:
    Grid();
    Grid(const Grid& other)
        : currentItem(other.currentItem), carlRow(other.carlRow), carlCol(other.carlCol),
          codes_(other.codes_), under_(other.under_) {}
    Grid& operator=(const Grid& other) {
        currentItem = other.currentItem;
        carlRow = other.carlRow;
        carlCol = other.carlCol;
        codes_ = other.codes_;
        under_ = other.under_;
        return *this;
    }
    // The codes and under-layers of a board, with Carl where the board has him.
    static Grid FromBoard(const Board& board);

    int currentItem = item::Open;   // what SetTile lays down next
    int carlRow = 0, carlCol = 0;   // (0, 0) when Carl is not on the board

    char Code(int row, int col) const { return codes_[Index(row, col)]; }
    // The container the occupant stands in ('f', 'h', 'i'), or 0 for none.
    char UnderCode(int row, int col) const { return under_[Index(row, col)]; }
    void SetUnderCode(int row, int col, char code) { under_[Index(row, col)] = code; }

    // Every code and under-layer code at once, in row order (top row first),
    // for storing a position compactly; FromCodes puts one back, finding
    // Carl among the codes (no listener is told).
    const std::array<char, kCells>& Codes() const { return codes_; }
    const std::array<char, kCells>& UnderCodes() const { return under_; }
    static Grid FromCodes(const std::array<char, kCells>& codes, const std::array<char, kCells>& under);

    // Lays currentItem into the cell, exactly as Board::SetTile does.
    char SetTile(int row, int col);

    void SetListener(CellChangeListener* l) { listener_ = l; }

    friend bool operator==(const Grid& a, const Grid& b) {
        return a.codes_ == b.codes_ && a.under_ == b.under_ && a.carlRow == b.carlRow && a.carlCol == b.carlCol;
    }

private:
    static int Index(int row, int col) { return (row - 1) * kCols + (col - 1); }
    std::array<char, kCells> codes_;
    std::array<char, kCells> under_;
    CellChangeListener* listener_ = nullptr;
};

}  // namespace sortwhirl
