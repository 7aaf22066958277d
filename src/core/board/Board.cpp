/*
 * Keeps the board's two row-major code arrays and Carl's position in step. SetTile is the path
 * that moves Carl, and it tells the listener about each cell before changing it. DrawLevel fills
 * the board through SetTile and SetUnder, so a listener hears of every cell that changes.
 * FromCodes rebuilds a board by scanning for Carl and tells no listener. The level strings are the
 * arrays written out.
 */
#include "core/board/Board.h"

namespace sortwhirl {

std::string PadTwo(int n) {
    std::string s = std::to_string(n);
    // PadTwo(7) gives "07", and 10 or more is left as it is.
    return n < 10 ? "0" + s : s;
}

std::string PadThree(int n) {
    std::string s = std::to_string(n);
    // PadThree(5) gives "005", and PadThree(42) gives "042".
    if (n < 10) return "00" + s;
    if (n < 100) return "0" + s;
    return s;
}

// Appended piece by piece: GCC 12 warns falsely (-Wrestrict) about a literal
// added to a temporary string here.
std::string CellName(int row, int col) {
    std::string name = "r";
    name += PadTwo(row);
    name += 'c';
    name += PadTwo(col);
    return name;
}

Board::Board() { Clear(); }

void Board::Clear() {
    codes_.fill(code::Open);
    under_.fill(0);
    carlRow = carlCol = 0;
}

Board Board::FromCodes(const std::array<char, kCells>& codes, const std::array<char, kCells>& under) {
    Board b;
    b.codes_ = codes;
    b.under_ = under;
    // The first Carl in row order gives the position. Any later Carl codes stay in the array but
    // are not tracked.
    for (int i = 0; i < kCells; ++i)
        if (codes[i] == code::Carl) {
            // The inverse of Index: index i lies in row i / kCols + 1 and column i % kCols + 1.
            b.carlRow = i / kCols + 1;
            b.carlCol = i % kCols + 1;
            break;
        }
    return b;
}

char Board::SetTile(int row, int col, int item) {
    // The listener hears of the cell before anything changes, even when the new code equals the
    // old.
    if (listener_) listener_->RecordCellChange(row, col);
    char& cell = codes_[Index(row, col)];
    const int n = IsValidItem(item) ? item : item::Open;
    if (n == item::Carl) {
        // Carl's old cell is reported and opened before the new cell is written. Laying Carl on
        // his own cell opens it and then writes Carl back.
        if (carlRow > 0 && carlCol > 0) {
            if (listener_) listener_->RecordCellChange(carlRow, carlCol);
            codes_[Index(carlRow, carlCol)] = code::Open;
        }
        carlRow = row;
        carlCol = col;
    } else if (cell == code::Carl) {
        // Overwriting Carl with anything else takes him off the board, back to (0, 0).
        carlRow = carlCol = 0;
    }
    cell = CodeFromItem(n);
    // Set on every call, whether or not the code changed.
    levelChanged = true;
    return cell;
}

void Board::DrawLevel(const std::string& tiles, const std::string& under) {
    for (int row = 1; row <= kRows; ++row) {
        for (int col = 1; col <= kCols; ++col) {
            const std::size_t i = static_cast<std::size_t>(Index(row, col));
            // A cell beyond the end of a short string is drawn as open space with a blank
            // under-layer.
            const char t = i < tiles.size() ? tiles[i] : code::Open;
            const char u = i < under.size() ? under[i] : ' ';
            SetTile(row, col, IsTileCode(t) ? ItemFromCode(t) : item::Open);
            // A blank in the level string stands for no container, which is stored as 0.
            SetUnder(row, col, u == ' ' ? 0 : u);
        }
    }
}

std::string Board::TileString() const { return std::string(codes_.begin(), codes_.end()); }

std::string Board::UnderString() const {
    std::string s(kCells, ' ');
    for (int i = 0; i < kCells; ++i)
        if (under_[i] != 0) s[i] = under_[i];
    return s;
}

}  // namespace sortwhirl
