#include "core/board/Board.h"

#include <cstdio>

namespace sortwhirl {

std::string PadTwo(int n) {
    std::string s = std::to_string(n);
    return n < 10 ? "0" + s : s;
}

std::string PadThree(int n) {
    std::string s = std::to_string(n);
    if (n < 10) return "00" + s;
    if (n < 100) return "0" + s;
    return s;
}

std::string CellName(int row, int col) { return "r" + PadTwo(row) + "c" + PadTwo(col); }

Board::Board() {
    for (std::size_t i = 0; i < kItems.size(); ++i) templates_[i] = TemplateLook(kItems[i]);
    Clear();
}

Look& Board::Template(int n) {
    int i = PaletteIndex(n);
    return templates_[i < 0 ? 0 : i];
}

const Look& Board::Template(int n) const {
    int i = PaletteIndex(n);
    return templates_[i < 0 ? 0 : i];
}

void Board::SetBackground(Rgb c) {
    background_ = c;
    Template(item::Open).back = c;
}

void Board::CopyLook(Cell& target, const Look& source) const {
    target.look = source;
    if (source.code == code::Open) target.look.back = background_;
}

void Board::Clear() {
    for (auto& c : cells_) {
        CopyLook(c, Template(item::Open));
        c.under.clear();
    }
    carlRow = carlCol = 0;
}

char Board::SetTile(int row, int col) {
    if (listener_) listener_->RecordCellChange(row, col);
    Cell& cell = At(row, col);
    int n = IsValidItem(currentItem) ? currentItem : item::Open;
    if (n == item::Carl) {
        if (carlRow > 0 && carlCol > 0) {
            if (listener_) listener_->RecordCellChange(carlRow, carlCol);
            CopyLook(At(carlRow, carlCol), Template(item::Open));
        }
        carlRow = row;
        carlCol = col;
    } else if (cell.look.code == code::Carl) {
        carlRow = carlCol = 0;
    }
    CopyLook(cell, Template(n));
    levelChanged = true;
    return cell.look.code;
}

void Board::SetUnderLayer(const std::string& code, int row, int col) {
    Cell& cell = At(row, col);
    cell.look.bump = true;
    cell.under = code;
    if (code != "f") {
        const Look& lift = Template(item::UpElevator);
        cell.look.back = lift.back;
        cell.look.fore = lift.fore;
        cell.look.opaque = lift.opaque;
    }
}

void Board::DrawLevel(const std::string& tiles, const std::string& under, const std::string&) {
    for (int row = 1; row <= kRows; ++row) {
        for (int col = 1; col <= kCols; ++col) {
            std::size_t i = static_cast<std::size_t>(Index(row, col));
            char t = i < tiles.size() ? tiles[i] : code::Open;
            char u = i < under.size() ? under[i] : ' ';
            currentItem = IsTileCode(t) ? ItemFromCode(t) : item::Open;
            SetTile(row, col);
            Cell& cell = At(row, col);
            cell.under.clear();
            if (u != ' ') SetUnderLayer(std::string(1, u), row, col);
        }
    }
}

std::string Board::TileString() const {
    std::string s;
    s.reserve(kCells);
    for (const auto& c : cells_) s += c.look.code;
    return s;
}

std::string Board::UnderString() const {
    std::string s;
    s.reserve(kCells);
    for (const auto& c : cells_) {
        auto first = c.under.find_first_not_of(' ');
        s += first == std::string::npos ? ' ' : c.under[first];
    }
    return s;
}

}  // namespace sortwhirl
