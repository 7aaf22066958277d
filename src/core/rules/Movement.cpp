// Carl's own moves: walking, climbing and leaping, lifting and dropping, and
// the sideways step that Carl and rolling reels share.

#include "core/rules/Rules.h"
#include "core/rules/TileKinds.h"

namespace sortwhirl {

Ahead Rules::LookAhead(int row, int col) const {
    const int dx = Dx();
    if ((dx < 0 && col <= 1) || (dx > 0 && col >= kCols)) return {code::Wall, code::Wall, code::Wall};
    const char front = board_.Code(row, col + dx);
    if (row <= 1) return {front, code::Wall, code::Wall};
    return {front, board_.Code(row - 1, col + dx), board_.Code(row - 1, col)};
}

void Rules::Walk() {
    const int dx = Dx();
    const Ahead ahead = LookAhead(board_.carlRow, board_.carlCol);
    if (ahead.front == code::Reel) {
        // Carl pushes the reel and stays where he is.
        RollReel(board_.carlRow, board_.carlCol + dx);
        return;
    }
    const int row = board_.carlRow, col = board_.carlCol;
    const int container = play_.containerItem;
    if (MoveSideways(row, col, item::Carl) && ahead.above != code::Open && container == 0 && row > 1) {
        // What rested on Carl's head falls into the cell he left.
        SettleColumn(row - 1, col);
    }
}

bool Rules::MoveSideways(int row, int col, int item) {
    const int dx = Dx();
    const Ahead ahead = LookAhead(row, col);
    const char f = ahead.front;
    const bool intoContainer = IsContainer(f) && !play_.carrying;
    const bool intoFree = (f == code::Open || (f == code::Letter && item == item::Carl)) &&
                          (ahead.frontAbove == code::Open || !play_.carrying);
    bool moved = false;
    if (intoContainer || intoFree) {
        moved = true;
        play_.carriedItem = ItemFromCode(ahead.above);
        play_.carriedFromRow = row - 1;
        play_.carriedFromCol = col;
        const int newCol = col + dx;
        Fall(row, newCol, item);
        board_.SetTile(play_.landingRow, newCol, item);

        // The cell left behind: a container comes back, open space may break a false floor.
        const char under = board_.Under(row, col);
        if (under != 0) {
            Put(row, col, ItemFromCode(under));
            board_.SetUnder(row, col, 0);
            play_.containerItem = 0;
        } else {
            Put(row, col, item::Open);
            CheckFalseFloor(row, col);
        }

        if (IsContainer(f)) {
            EnterContainer(play_.landingRow, newCol, f, item);
            if (f != code::EmptyBox) {
                const int target = RideElevator(play_.landingRow, newCol, f, item);
                if (item == item::Reel && target == 0) moved = false;  // the reel stops inside
            }
        }
        if (play_.carrying) {
            Put(play_.landingRow - 1, newCol, play_.carriedItem);
            Put(row - 1, col, item::Open);
        }
        if (f == code::Letter) --play_.lettersLeft;  // collected by walking into it
    } else if (item == item::Reel) {
        if (f == code::Bomb) {
            Explode(row, col + dx, true);
        } else if (f == code::Reel) {
            play_.landingCol = col + dx;  // the reel in front takes over the roll
            moved = true;
        }
    }
    if (!moved) fx_.Beep();
    return moved;
}

void Rules::Jump(int row, int col, int item) {
    const int dx = Dx();
    const Ahead ahead = LookAhead(row, col);
    bool possible = ahead.frontAbove == code::Open && (ahead.above == code::Open || play_.carrying);
    if (possible && play_.carrying) {
        // The carried object needs two more free cells on its way.
        const Ahead higher = LookAhead(row - 1, col);
        possible = higher.frontAbove == code::Open && higher.above == code::Open;
    }
    if (!possible) {
        fx_.Beep();
        return;
    }
    play_.carriedItem = ItemFromCode(ahead.above);
    play_.carriedFromRow = row - 1;
    play_.carriedFromCol = col;
    // A leap forward over open space, or a climb onto whatever stands in front.
    const int newRow = ahead.front == code::Open ? row : row - 1;
    const int newCol = col + dx;
    Fall(newRow, newCol, item);
    board_.SetTile(play_.landingRow, newCol, item);
    if (play_.carrying) {
        Put(play_.landingRow - 1, newCol, play_.carriedItem);
        Put(row - 1, col, item::Open);
    }
    CheckFalseFloor(row, col);
}

void Rules::PickUp() {
    const int dx = Dx();
    const Ahead ahead = LookAhead(board_.carlRow, board_.carlCol);
    // The object must have nothing on it and Carl needs room above his head.
    if (ahead.frontAbove != code::Open || ahead.above != code::Open || !IsLiftable(ahead.front)) {
        fx_.Beep();
        return;
    }
    const int row = board_.carlRow, col = board_.carlCol;
    Put(row - 1, col, ItemFromCode(ahead.front));
    play_.carrying = true;
    Put(row, col + dx, item::Open);
    CheckFalseFloor(row, col + dx);
}

void Rules::Drop() {
    const int dx = Dx();
    const int row = board_.carlRow, col = board_.carlCol;
    const Ahead ahead = LookAhead(row, col);
    if (ahead.frontAbove != code::Open) {
        fx_.Beep();  // Carl keeps the object
        return;
    }
    Put(row - 1, col, item::Open);
    const int object = ItemFromCode(ahead.above);
    const int startRow = ahead.front == code::Open ? row : row - 1;
    const int dropCol = col + dx;
    Fall(startRow, dropCol, object);
    if (object == item::Bomb) {
        // A dropped bomb explodes where it comes to rest, fallen or not.
        Explode(play_.landingRow, dropCol, true);
    } else {
        // A fragile box dropped a distance breaks.
        const bool broken = object == item::FragileBox && play_.landingRow > row;
        board_.SetTile(play_.landingRow, dropCol, broken ? item::Open : object);
        if (play_.landingRow > row) fx_.Play(Sound::Thunk);
    }
    play_.carrying = false;
}

void Rules::SetFacing(char direction) {
    play_.facing = direction;
    if (board_.carlRow > 0 && board_.carlCol > 0) Put(board_.carlRow, board_.carlCol, item::Carl);
}

}  // namespace sortwhirl
