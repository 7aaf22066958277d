#include "core/solver/MovesLeft.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "core/rules/TileKinds.h"

namespace sortwhirl::solver {

namespace {

// The codes that may keep Carl from a letter's side cell unless moved in
// place: a wall, a reel, or anything liftable that is no container.
constexpr std::array<bool, 256> kMayBlock = [] {
    std::array<bool, 256> block{};
    for (const TileInfo& t : kTiles)
        block[static_cast<unsigned char>(t.code)] =
            (t.kinds & kind::Container) == 0 &&
            (t.code == code::Wall || t.code == code::Reel || (t.kinds & kind::Liftable) != 0);
    return block;
}();

}  // namespace

int ColumnWalk(int carl, int first, int last, bool carlOnLetter) {
    if (last < first) return 0;
    const int span = last - first;
    if (carl < first) return last - carl;
    if (carl > last) return carl - first;
    if (first < carl && carl < last) return span + std::min(carl - first, last - carl);
    if (!carlOnLetter) return span;  // at an end that holds no letter: cannot be (the ends hold letters)
    // On a letter column at one end: step out and back, then along; or go
    // along to the far end and back.
    if (span == 0) return 2;
    return std::min(2 + span, 2 * span);
}

MovesLeftGuess::MovesLeftGuess(const Board& start) {
    const auto& codes = start.Codes();
    for (int col = 0; col < kCols; ++col)
        for (int row = 0; row < kRows; ++row)
            if (codes[row * kCols + col] == code::Letter) {
                letterColumns_.push_back(col);
                break;
            }
    for (int row = 0; row < kRows; ++row)
        for (const int col : letterColumns_) {
            const int at = row * kCols + col;
            if (row + 1 == kRows || codes[at + kCols] == code::Wall) restingCells_.push_back({at, row, col});
        }
}

std::uint32_t MovesLeftGuess::Columns(const Board& board) const {
    const char* codes = board.Codes().data();
    std::uint32_t columns = 0;
    // From the bottom up: letters fall, so they mostly lie low.
    for (const int col : letterColumns_)
        for (int at = kCells - kCols + col; at >= 0; at -= kCols)
            if (codes[at] == code::Letter) {
                columns |= 1u << col;
                break;
            }
    return columns;
}

int MovesLeftGuess::Least(std::uint32_t columns, const Board& board, const PlayState& play) {
    if (play.lettersLeft <= 0) return 0;
    if (columns == 0) return play.lettersLeft;
    const int carl = board.carlCol - 1;
    const int first = std::countr_zero(columns), last = 31 - std::countl_zero(columns);
    const bool carlOnLetter = carl >= 0 && ((columns >> carl) & 1u) != 0;
    return std::max(play.lettersLeft, ColumnWalk(carl, first, last, carlOnLetter));
}

int MovesLeftGuess::InPlace(const Board& board, const PlayState& play) const {
    const char* codes = board.Codes().data();
    const char* under = board.UnderCodes().data();
    // The cell of what Carl carries (0-based); -1 for none.
    const int carriedCell = play.carrying && board.carlRow > 1 ? Board::Index(board.carlRow - 1, board.carlCol) : -1;
    const bool carriesBomb = carriedCell >= 0 && codes[carriedCell] == code::Bomb;
    // Carrying anything else, Carl has to put it down before he lifts.
    const int putDown = carriedCell >= 0 && !carriesBomb ? 1 : 0;
    // The bombs, looked for when first asked about: whether there is one,
    // and the cells of those Carl does not carry, with their columns.
    bool bombsLooked = false, anyBomb = false;
    std::uint32_t bombColumns = 0;
    std::array<int, kCells> bombCells;  // the first `bombs` hold them
    int bombs = 0;
    const auto lookForBombs = [&] {
        bombsLooked = true;
        for (const char* p = codes; (p = static_cast<const char*>(std::memchr(p, code::Bomb, codes + kCells - p)));
             ++p) {
            anyBomb = true;
            const int at = static_cast<int>(p - codes);
            if (at == carriedCell) continue;
            bombColumns |= 1u << (at % kCols);
            bombCells[bombs++] = at;
        }
    };

    // In-place moves that clear the side cell (row, col) for Carl.
    const auto sideCell = [&](int row, int col) {
        if (col < 0 || col >= kCols) return kNever;
        const int at = row * kCols + col;
        const char c = codes[at];
        if (under[at] != 0 || !kMayBlock[static_cast<unsigned char>(c)]) return 0;
        // Not resting on a wall or the bottom row: what holds it up may go,
        // and it with it, without a move in place.
        if (c != code::Wall && row + 1 < kRows && codes[at + kCols] != code::Wall) return 0;
        if (!bombsLooked) lookForBombs();
        // A bomb right on top, or one higher up that may fall onto the cell.
        bool bombOnTop = false;
        if (((bombColumns >> col) & 1u) != 0) {
            for (int k = 0; k < bombs; ++k) {
                const int above = bombCells[k];
                if (above % kCols != col || above >= at) continue;
                if (above == at - kCols) bombOnTop = true;
                else if (codes[above + kCols] != code::Wall) return 0;
            }
        }
        if (bombOnTop || carriesBomb || c == code::Bomb) return 1;   // a bomb dropped, or set off by a reel
        if (c != code::Wall && c != code::Reel) return 1 + putDown;  // lifted
        return anyBomb ? 2 + putDown : kNever;
    };

    int most = 0;
    for (const Resting& r : restingCells_) {
        const int at = r.at, row = r.row, col = r.col;
        if (codes[at] != code::Letter || (row + 1 < kRows && codes[at + kCols] != code::Wall)) continue;
        const int left = sideCell(row, col - 1);
        if (left == 0) continue;
        const int need = std::min(left, sideCell(row, col + 1));
        if (need >= kNever) return kNever;
        most = std::max(most, need);
    }
    return most;
}

int MovesLeftGuess::Moves(std::uint32_t columns, const Board& board, const PlayState& play) const {
    const int inPlace = InPlace(board, play);
    return inPlace >= kNever ? kNever : Least(columns, board, play) + inPlace;
}

int MovesLeftGuess::LeastTurns(std::uint32_t columns, const Board& board, const PlayState& play) {
    if (play.lettersLeft <= 0 || columns == 0) return 0;
    const int carl = board.carlCol - 1;
    if (carl < 0) return 0;
    // Carl's own column and those behind him.
    const std::uint32_t upToCarl = (2u << carl) - 1;
    const std::uint32_t behind = play.facing == Facing::West ? columns & ~(upToCarl >> 1) : columns & upToCarl;
    return behind != 0 ? 1 : 0;
}

}  // namespace sortwhirl::solver
