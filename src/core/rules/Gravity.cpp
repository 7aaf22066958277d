// Gravity: falls, stacks whose support has gone, breaking false floors and
// fragile boxes, explosions, and the settling of a level when it starts.

#include "core/rules/Rules.h"
#include "core/rules/TileKinds.h"

namespace sortwhirl {

int Rules::Fall(int row, int col, int item, const Load* load) {
    fx_.PlacePlayerImage();
    if (load) {
        // The carried object moves above the cell Carl starts falling from.
        Put(load->fromRow, load->fromCol, item::Open);
        Put(row - 1, col, load->item);
    }
    while (row < kRows && board_.Code(row + 1, col) == code::Open) {
        Put(row, col, item::Open);
        ++row;
        Put(row, col, item);
        if (item == item::Carl) {
            fx_.PlacePlayerImage();
            if (load) {
                Put(row - 1, col, load->item);
                Put(row - 2, col, item::Open);
            }
        }
        fx_.Pause(kFallPause);
    }
    return row;
}

void Rules::SettleColumn(int row, int col) {
    bool handled = false;
    for (int r = row; r >= 1 && IsMovable(board_.Code(r, col)); --r) {
        const int item = ItemFromCode(board_.Code(r, col));
        const int landedRow = Fall(r, col, item);
        // Every caller has just opened the cell below the first object, so
        // it and everything above fall at least one row. Only a play state
        // that did not know Carl stood in a container (a saved game's state
        // line) lets him walk out with the container coming back under what
        // rested on him: that object is supported and stays, with everything
        // on it, rather than being wiped from its cell.
        if (landedRow == r) break;
        if (item == item::Bomb) {
            Explode(landedRow, col, false);
        } else {
            // A fragile box that fell breaks.
            const bool broken = item == item::FragileBox && landedRow > r;
            board_.SetTile(landedRow, col, broken ? item::Open : item);
        }
        Put(r, col, item::Open);
        handled = true;
    }
    if (handled) fx_.Play(Sound::Thunk);
}

void Rules::CheckFalseFloor(int row, int col) {
    if (row < kRows && board_.Code(row + 1, col) == code::FalseFloor) Put(row + 1, col, item::Open);
}

void Rules::Explode(int row, int col, bool settle) {
    Put(row, col, item::Open);
    // The cell under the bomb is destroyed, whatever it holds; a bomb there
    // explodes too, and so on down.
    bool letterLost = false;
    char destroyed = code::Bomb;
    for (int r = row; destroyed == code::Bomb && r < kRows;) {
        ++r;
        destroyed = board_.Code(r, col);
        if (destroyed == code::Letter) letterLost = true;
        Put(r, col, item::Open);
    }
    fx_.Play(Sound::Bomb);
    if (settle) SettleColumn(row - 1, col);
    if (letterLost) {
        fx_.Beep();
        --play_.lettersLeft;
        fx_.ShowMessage(kLostLetterMessage);
        play_.gameState = GameState::Lost;
    }
}

void Rules::SettleBoard() {
    for (int row = 1; row < kRows; ++row)
        for (int col = 1; col <= kCols; ++col)
            if (IsMovable(board_.Code(row, col)) && board_.Code(row + 1, col) == code::Open) SettleColumn(row, col);
    play_.lettersLeft = CountLetters();
}

// Letters are counted by their tile code: the envelope the window draws is
// the look of that code and of no other, so this is the count of envelopes
// on the screen.
int Rules::CountLetters() const {
    int n = 0;
    for (int row = 1; row <= kRows; ++row)
        for (int col = 1; col <= kCols; ++col)
            if (board_.Code(row, col) == code::Letter) ++n;
    return n;
}

}  // namespace sortwhirl
