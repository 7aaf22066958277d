#pragma once
// The 15 x 20 playing field shared by the game and the editor: cells with
// their tile code, look and under-layer code, the item templates they copy
// their look from, and where Carl stands.

#include <array>
#include <string>

#include "core/board/Tiles.h"

namespace sortwhirl {

// Told about a cell before SetTile changes it (the undo history listens).
class CellChangeListener {
public:
    virtual ~CellChangeListener() = default;
    virtual void RecordCellChange(int row, int col) = 0;
};

struct Cell {
    Look look;              // code, glyph, colours, frame
    std::string under;      // "" or the container the occupant stands in: "f", "h", "i"
    bool border = false;    // editor grid line
};

// "r" + two-digit row + "c" + two-digit column, e.g. r09c10.
std::string CellName(int row, int col);
std::string PadTwo(int n);
std::string PadThree(int n);

class Board {
public:
    Board();

    // --- Module state shared by the rules and the editor ---
    int currentItem = item::Open;   // what SetTile lays down next
    int carlRow = 0, carlCol = 0;   // (0, 0) when Carl is not on the board
    bool levelChanged = false;

    // Lays currentItem into the cell and returns the cell's new tile code.
    char SetTile(int row, int col);
    // Marks the occupant of the cell as standing in a container.
    void SetUnderLayer(const std::string& code, int row, int col);
    // Draws a whole level from its two 300-character level strings.
    // The strings must hold 300 characters; tile characters outside the
    // alphabet are drawn as open space.
    void DrawLevel(const std::string& tiles, const std::string& under, const std::string& spare);
    // Back to an all open-space field with Carl off the board.
    void Clear();

    const Cell& At(int row, int col) const { return cells_[Index(row, col)]; }
    Cell& At(int row, int col) { return cells_[Index(row, col)]; }
    char Code(int row, int col) const { return At(row, col).look.code; }
    const std::string& Under(int row, int col) const { return At(row, col).under; }
    void SetUnder(int row, int col, std::string code) { At(row, col).under = std::move(code); }
    static bool Inside(int row, int col) { return row >= 1 && row <= kRows && col >= 1 && col <= kCols; }

    // The two level strings of the board (under-layer: blank for none).
    std::string TileString() const;
    std::string UnderString() const;

    // Templates Item01..Item10, Item31, Item32; their looks can be changed
    // (the game draws Carl's glyph in his ground colour, Item01 follows the
    // background colour).
    Look& Template(int item);
    const Look& Template(int item) const;

    Rgb background() const { return background_; }
    void SetBackground(Rgb c);

    void SetListener(CellChangeListener* l) { listener_ = l; }
    CellChangeListener* listener() const { return listener_; }

    // Copies what a template carries onto a cell; open space always shows
    // the background colour.
    void CopyLook(Cell& target, const Look& source) const;

private:
    static int Index(int row, int col) { return (row - 1) * kCols + (col - 1); }
    std::array<Cell, kCells> cells_{};
    std::array<Look, 12> templates_{};
    Rgb background_ = kBackground;
    CellChangeListener* listener_ = nullptr;
};

}  // namespace sortwhirl
